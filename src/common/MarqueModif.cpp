#include "MarqueModif.h"

#include "AffichageFicheOutils.h"
#include "Basic.h"
#include "Videotheque.h"

namespace Videotheque {

QString TexteHorodatage(const QDateTime &moment)
{
    return QString::number(Basic::Horodatage(moment));
}

void MarqueModif(const QString &description)
{
    Dao::Recordset &rs = detail::ouvert(RsFilms);
    rs.edit();
    try {
        rs.setValue(QStringLiteral("dtmodif"), TexteHorodatage(QDateTime::currentDateTime()));
        rs.setValue(QStringLiteral("dtmodiftxt"), description);
        rs.update();
    } catch (...) {
        // A stamp that cannot be written must not leave the film's record half edited for
        // the caller's next edit.
        if (rs.editMode() != Dao::EditMode::None)
            rs.cancelUpdate();
        throw;
    }
}

void MarqueModifBis(const QString &description)
{
    MarqueModif(description);
}

} // namespace Videotheque

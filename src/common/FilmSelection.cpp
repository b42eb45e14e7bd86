#include "FilmSelection.h"

#include "AffichageFicheOutils.h"
#include "Basic.h"
#include "Videotheque.h"

namespace Videotheque {

bool FilmDansSelection()
{
    switch (ModeSelection) {
    case SelectionTous:
        return true;
    case SelectionRecherche: {
        const QString titre = Basic::Trim(detail::ouvert(RsFilms).value(QStringLiteral("titre")).toString());
        Dao::Recordset &selection = detail::ouvert(RsSelection);
        // The title is bound, so quotes in it need no doubling.
        selection.findFirst(QStringLiteral("trim(Titre) = ?"), {titre});
        return !selection.noMatch();
    }
    default:
        return false;
    }
}

} // namespace Videotheque

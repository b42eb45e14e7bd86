#pragma once

// Small pieces that the editors' writes share: a field read as trimmed text, a row found by a
// text column under the program's rule for names, and the stamp of a film.
#include "Database.h"
#include "JetErrors.h"
#include "MarqueModif.h"
#include "Recordset.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace Videotheque::editeurs {

// A field's text, a Null one as the empty text, outer blanks removed.
inline QString Texte(Dao::Recordset &rs, const QString &champ)
{
    const cv::Value v = rs.value(champ);
    return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed();
}

// A dynaset over the rows of `table` whose `colonne` the engine takes as equal to `valeur`
// (letter case and accents aside), moved to the first row that `garde` accepts; no current
// record when none does. The names of table and column are the program's own.
inline std::unique_ptr<Dao::Recordset> Ligne(Dao::Database &db, const QString &table, const QString &colonne,
                                             const QString &valeur, const std::function<bool(Dao::Recordset &)> &garde)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(table, colonne),
                               Dao::RecordsetType::Dynaset, Dao::Params{valeur});
    while (!rs->eof() && !garde(*rs))
        rs->moveNext();
    return rs;
}

// The film's row of `titre`, on its own dynaset; no current record when there is none.
inline std::unique_ptr<Dao::Recordset> LigneFilm(Dao::Database &db, const QString &titre)
{
    return Ligne(db, QStringLiteral("movie"), QStringLiteral("titre"), titre, [](Dao::Recordset &) { return true; });
}

// The film's row of `titre` that a write is about to change. A film that is no longer there
// (deleted by another program, or another window, while its editor was open) fails the write
// as a deleted record: the change would otherwise go nowhere while the editor showed it saved.
inline std::unique_ptr<Dao::Recordset> FilmAEcrire(Dao::Database &db, const QString &titre)
{
    auto film = LigneFilm(db, titre);
    if (film->eof())
        throw cv::Error(Dao::Err::EnregistrementSupprime,
                        QStringLiteral("Le film « %1 » n'est plus dans la base : il a été supprimé entre-temps, par "
                                       "un autre programme ou depuis un autre poste.")
                            .arg(titre.trimmed()),
                        QStringLiteral("DAO.Recordset"));
    return film;
}

// Sets the stamp of the film being edited on `film` (between its edit and update).
inline void Marque(Dao::Recordset &film, const QString &texte)
{
    film.setValue(QStringLiteral("dtmodif"), TexteHorodatage(QDateTime::currentDateTime()));
    film.setValue(QStringLiteral("dtmodiftxt"), texte);
}

} // namespace Videotheque::editeurs

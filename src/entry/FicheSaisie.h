#pragma once

#include "Recordset.h"
#include "Value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// The film being entered in the new-film window, as plain values: what the save writes into a
// new `movie` row with its name counters and link rows, what emptying, duplicating and the copy
// of a film found elsewhere put into the form.
namespace Newmov {

struct FicheSaisie
{
    QString titre;   // stored form (upper case, article at the end unless the option is off)
    QString titreVo;
    QString annee;
    QString duree;
    QString divers;
    QString roman;
    QString resume;
    QStringList acteurs;      // at most 8, "Nom, Prénom"
    QStringList realisateurs; // at most 2
    QStringList compositeurs; // at most 2
    QStringList genres;       // at most 2
    std::array<QString, 3> pays; // three-letter codes, empty for no country
    QString affiche = QStringLiteral("movet.bmp"); // file names in the images folder
    QString photo1;
    QString photo2;
    bool noirEtBlanc = false;
    bool muet = false;
    bool vu = false;
    QString pg = QStringLiteral("0"); // age class "0" to "5"

    bool operator==(const FicheSaisie &) const = default;
};

// Placeholders of a film whose list or field is empty.
inline const QString Inconnu = QStringLiteral("Inconnu");
inline const QString PaysInconnu = QStringLiteral("INC");
inline const QString AnneeInconnue = QStringLiteral("0000");
inline const QString AfficheVide = QStringLiteral("MOVET.BMP");

// The value a new row takes in a column that nothing names: the default of its type.
cv::Value DefautDuType(Dao::DataType type);

// The `avec` line: each actor as first name, blank, surname, joined by ", ".
QString LigneAvec(const QStringList &acteurs);

// The time of addition written in `dtajout`: whole seconds from 01/01/1970 00:00 to `moment`,
// both read as local time.
qint64 SecondesLocales(const QDateTime &moment);

// Counts one more film for a name and adds the film's link row. `zdb` is the name table
// (table recordset) sought on index `ndx1`, `zdb2` its link table. A Null or blank name
// writes nothing; otherwise `nom` is replaced by its trimmed text. The counter column is
// `nbf_` or `nbf` and the name column `abv_`, else `lib_` or `lib`, in any letter case.
void AjoutRealCompoGenre(Dao::Recordset &zdb, const QString &ndx1, Dao::Recordset &zdb2, const QString &titre,
                         cv::Value &nom);

// Counts one more film for a year on Videotheque::RsImportAnnee; a blank year writes nothing.
void AjoutAnnee(const QString &annee);

// What a save of a new film came to.
enum class ResultatAjout {
    Ajoute,
    TitreVide,     // nothing written
    TitreExistant, // the title is already in `movie`: nothing written
    TitreTropLong, // longer than the title column: nothing written
};

// The refusal of a title whose stored form is longer than the title column.
QString MessageTitreTropLong(const QString &stocke);

// Adds the film to Videotheque::BaseFilms through Videotheque::RsFilms: the title is checked
// again, then the `movie` row, its name counters, the year counter and the link rows are
// written in one transaction, so that a failure (a database error is thrown as cv::Error)
// leaves nothing behind. The current record of RsFilms does not change. Sets MajListeFilms,
// MajListeAnnees and MajListeNoms on success.
ResultatAjout AjoutFilm(const FicheSaisie &fiche, const QDateTime &moment = QDateTime::currentDateTime());

// Whether `movie` of the active base holds that title (compared as the title index does).
bool TitreExiste(const QString &titre);

// The film current in Videotheque::RsFilms as a duplicate for the form: its title in the
// displayed form followed by " (2)", names, countries, year, texts and black and white; not the
// duration, pictures, seen mark, silent mark or age class.
FicheSaisie Duplique(Dao::Recordset &rs);

// The titles of the films added last to the base at `chemin`, newest first, at most `nombre`,
// in order of the numeric time of addition. Empty when the base cannot be read.
QStringList DerniersFilms(const QString &chemin, int nombre = 20);

} // namespace Newmov

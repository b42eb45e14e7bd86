#pragma once

#include "Database.h"

#include <QString>

#include <functional>

namespace Dao {
class Recordset;
}

// The exports of a search result: a text list, a spreadsheet and a new collection base. Each
// walks the result from its first film; `progres(rang, total)` is told before each film.
namespace Videotheque::Recherche {

using Progres = std::function<void(int rang, int total)>;

// The fixed-width text list (UTF-8, CR LF): title lines, heading, underline, one line per film.
// The films are those of the result's query (a dynaset or snapshot of a statement), read again
// forward by its statement. False when the file cannot be written (the reason in `erreur`);
// a file already at `chemin` is replaced only once the list is whole.
bool EcritListeTexte(Dao::Database &base, Dao::Recordset &resultat, const QString &chemin, const Progres &progres,
                     QString *erreur = nullptr);

// The workbook: title in C1, the column names in row 4, one row per film from row 5. The
// empty text on success, else the French reason.
QString EcritClasseur(Dao::Recordset &resultat, const QString &chemin, const Progres &progres);

// What the new base receives besides the films.
struct OptionsExport
{
    bool supports = false;
    bool musiques = false;
    bool bandesAllocine = false;
    bool bandesLocales = false;
    bool notations = false;
};

// Copies the films of the result (and, when asked, their `k7` and `divx` rows) into the base
// `cible`, which holds nothing of an earlier file: its `movie`, `k7` and `divx` are emptied
// first. The whole copy is one transaction; the empty text on success, else the reason.
QString CopieVersBase(Dao::Database &source, Dao::Recordset &resultat, Dao::Database &cible,
                      const OptionsExport &options, const Progres &progres);

} // namespace Videotheque::Recherche

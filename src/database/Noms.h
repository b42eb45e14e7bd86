#pragma once

#include <QString>

namespace Dao { class Recordset; }

// How the name tables (directors, genres, composers, actors, countries, years) match a name:
// names that differ only by letter case are one name, accents count ('Comédie' and 'Comedie'
// are two genres). The columns' own rule, which folds accents too, stays for the searches
// and the indexes; these routines pick among the rows it finds equal.
namespace Videotheque {

// The key of a name under that rule (trimmed).
QString CleNom(const QString &nom);

// Whether two names are one name: they match trimmed, letter case aside.
bool MemeNom(const QString &a, const QString &b);

// The order of trimmed names under that rule (for maps keyed by name).
struct OrdreNoms
{
    bool operator()(const QString &a, const QString &b) const { return CompareNoms(a, b) < 0; }
    static int CompareNoms(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive); }
};

// Puts `rs`, a table recordset on an index led by the name column `colonne`, on the row whose
// name is `nom`; false when the table has none (it is then left on another row or past
// the end).
bool ChercheNom(Dao::Recordset &rs, const QString &colonne, const QString &nom);

} // namespace Videotheque

#pragma once

#include <QString>

#include <vector>

namespace Dao { class Database; }

// The country table `pays` of the active collection and the fixed list it is seeded from.
namespace Videotheque {

struct PaysFixe
{
    QString code; // three capitals, or two for "GB", "HK" and "NZ"
    QString nom;  // French name
};

// The 218 countries, in list order (row 1 first). "ABK", row 1, marks a base that received the
// whole list; rows 211 to 218 are the codes added to the list later.
const std::vector<PaysFixe> &ListePays();

// Brings `pays` of Videotheque::BaseFilms up to the fixed list: every row on a base that never
// received it, only the codes added later on a base that did, nothing on a current base. Rows
// are added, a row's name may be rewritten; nothing is deleted. A base opened read-only
// (BaseEnEcriture false) is never written. Leaves RsPays closed.
void MajTablePays();
// The same on another base, which every base the program makes is given.
void MajTablePays(Dao::Database &db);

// The name of a code (trimmed, in any case) of the fixed list; empty for another code. A film's
// country of the list is never unknown, whatever the base's own table holds.
QString NomPaysFixe(const QString &code);

} // namespace Videotheque

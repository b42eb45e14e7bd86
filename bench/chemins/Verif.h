#pragma once

// The « Vérification supports » line of bench_chemins: the damage its copy of the collection
// gets, the window's figures and findings, and the floor giving the same with plain SQLite.
#include <QString>
#include <QStringList>

#include <array>

struct sqlite3;
class frmVerif;

namespace BancVerif {

// What the window shows: its six lines of counts (films' flags, support rows, numbers,
// missing, isolated and unnumbered supports; columns Blu-Ray, DVD HD, DVD, DivX, K7, CDV,
// errors), the films with a support, and the lines of its three lists (missing, isolated,
// unnumbered) in the order it writes them.
struct Comptes
{
    std::array<std::array<long, 7>, 6> lignes{};
    long films = 0;
    std::array<QStringList, 3> listes;
};
// The window has no box for some figures (no film flag counts errors): -2 there.
constexpr long SansCase = -2;

// Gives the base at `chemin` (a copy of the collection of `films` films) a few hundred
// missing, isolated and unnumbered supports over every medium, and support rows whose titles
// differ from their film's by case or accents only (which are no fault).
void Abime(const QString &chemin, int films);

// The window's figures as it writes them (grouped digits; "N/A" for the video files' numbers)
// and its report files.
Comptes Lit(frmVerif &f);

// Plain SQLite giving the same figures and lists with the least reading.
Comptes Brute(sqlite3 *db);

// The differences between the window's figures and the floor's, one line each.
QStringList Ecarts(const Comptes &vus, const Comptes &bruts);

} // namespace BancVerif

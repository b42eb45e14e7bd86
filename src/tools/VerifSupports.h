#pragma once

#include <QString>

#include <array>
#include <functional>

namespace Dao {
class Database;
}

// The support check of a base: the supports the film records announce against the support
// rows that exist, counted per medium, and the three scans (missing, isolated and unnumbered
// supports) whose findings become the lines of the check reports.
namespace Tools {

// Columns of the counts: 0 Blu-Ray, 1 DVD HD, 2 DVD, 3 DivX, 4 K7, 5 CDV, 6 errors.
using Compteurs = std::array<int, 7>;
int Total(const Compteurs &c);

// A finding: the title, the medium code ("1" to "7", "8" a video file, "" none) and the reason
// (isolated: 1 no film of that title, 0 otherwise; missing: always 0).
struct Constat
{
    QString titre;
    QString code;
    int raison = 0;
};
using RecoitConstat = std::function<void(const Constat &)>;

// True when Blu-Ray (`support` 1) or DVD HD (any other value) rows are numbered in their own
// series: some row of the medium has its own number, or none is numbered in the DVD series.
bool checkNewNum(Dao::Database &db, int support);

struct ComptesSupports
{
    Compteurs references{}; // film flags
    Compteurs reels{};      // support rows
    Compteurs uniques{};    // distinct numbers (distinct titles for video files)
    int filmsAvecSupports = 0;
};
ComptesSupports CompteSupports(Dao::Database &db, bool numBR, bool numHD);

Compteurs ChercheSupportsManquants(Dao::Database &db, const RecoitConstat &constat);
Compteurs ChercheSupportsIsoles(Dao::Database &db, const RecoitConstat &constat);
// Column 3 (video files) is not counted: they have no number.
Compteurs ChercheSupportsSansNumero(Dao::Database &db, const RecoitConstat &constat);

// The report lines of the three lists.
QString LigneManquant(const Constat &c);
QString LigneIsole(const Constat &c);
QString LigneSansNumero(const Constat &c);
// Appends a line (and CR LF) to a report file.
bool AjouteLigne(const QString &fichier, const QString &ligne);

} // namespace Tools

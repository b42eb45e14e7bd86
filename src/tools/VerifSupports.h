#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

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
    qint64 ligne = 0; // the support row (k7 or divx rowid) of an isolated or unnumbered finding
};
using RecoitConstat = std::function<void(const Constat &)>;
// The share of a count or scan done, 0 to 1, heard now and then as its rows are read.
using Avance = std::function<void(double)>;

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
ComptesSupports CompteSupports(Dao::Database &db, bool numBR, bool numHD, const Avance &avance = {});

// The counts and the three scans in one reading of each table: the same figures and findings,
// in the same order, as CompteSupports and the three scans below one after the other. `etape`
// hears each part of the reading as it starts (0 the films, 1 the support rows, 2 the video
// files, 3 the films' supports looked up), `avance` the share of it done.
struct Verification
{
    ComptesSupports comptes;
    Compteurs manquants{}, isoles{}, sansNumero{};
    std::vector<Constat> listeManquants, listeIsoles, listeSansNumero;
};
Verification Verifie(Dao::Database &db, bool numBR, bool numHD, const Avance &avance = {},
                     const std::function<void(int)> &etape = {});

Compteurs ChercheSupportsManquants(Dao::Database &db, const RecoitConstat &constat, const Avance &avance = {});
Compteurs ChercheSupportsIsoles(Dao::Database &db, const RecoitConstat &constat, const Avance &avance = {});
// Column 3 (video files) is not counted: they have no number.
Compteurs ChercheSupportsSansNumero(Dao::Database &db, const RecoitConstat &constat, const Avance &avance = {});

// The report lines of the three lists.
QString LigneManquant(const Constat &c);
QString LigneIsole(const Constat &c);
QString LigneSansNumero(const Constat &c);
// Appends a line (and CR LF) to a report file.
bool AjouteLigne(const QString &fichier, const QString &ligne);
// Appends lines (each followed by CR LF) in one write; no file for none.
bool AjouteLignes(const QString &fichier, const QStringList &lignes);

// The repair of the findings. Numbers of the DVD HD and Blu-Ray supports go to their own
// series when `numHD` / `numBR` are true, to the DVD series otherwise.
struct Numerotation
{
    bool numBR = true;
    bool numHD = true;
};

// The highest number in use in the series of a medium code, 0 when none; the next free number
// is one more (numbers freed by deleted supports are not reused).
int DernierNumero(Dao::Database &db, const QString &code, Numerotation n);
// True when the film has two rows or more of the medium (code "8": video files).
bool RechercheSiSupportPresent(Dao::Database &db, const QString &titre, const QString &code);
// A new support row of code "1" to "7" with its number and the defaults of a new support.
void createSupport(Dao::Database &db, const QString &titre, const QString &code, int numero, Numerotation n);
// A new video-file row of the film.
void createSupportDivX(Dao::Database &db, const QString &titre);

// Each repairs one finding and gives the line of the repair log ("" when nothing was done).
QString RepareSupportIsole(Dao::Database &db, const Constat &c, bool supprimerIsoles, Numerotation n);
QString RepareSupportManquant(Dao::Database &db, const Constat &c, bool creerManquants, Numerotation n);
// Always in the own series of DVD HD and Blu-Ray.
QString NumeroteSupport(Dao::Database &db, const Constat &c);

// The three scans in repair mode: isolated supports first (an attached support regains its
// flag and a number), then missing, then unnumbered ones. Each scan's repairs are one
// transaction, so a failure keeps what the earlier scans repaired. Every repair appends its
// line to `journal`. The number of faults repaired.
struct ChoixReparation
{
    bool creerManquants = true;  // "Création automatique", else "Suppression dans la fiche du film"
    bool supprimerIsoles = true; // "Suppression automatique", else "Traitement automatique"
};
// `etape` hears 0, 1 and 2 as each scan starts.
int RepareSupports(Dao::Database &db, ChoixReparation choix, Numerotation n, const QString &journal,
                   const std::function<void(int)> &etape = {});

} // namespace Tools

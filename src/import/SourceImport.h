#pragma once

#include "Value.h"

#include <QString>
#include <QStringList>

#include <vector>

// The base films are imported from, read once into memory: a base of this program or an
// Access (.mdb) file read through mdbtools. The source is never written; what a run needs to
// note about its supports is kept beside these rows.
namespace Importation {

// The rows of one table of the source, in the table's order.
struct TableSource
{
    QString nom;
    bool existe = false;
    QStringList colonnes; // in the source's column order
    std::vector<std::vector<cv::Value>> lignes;

    // Column number of `nom`, without regard to case; -1 when the table has none.
    int colonne(const QString &nom) const;
    bool aColonne(const QString &nom) const { return colonne(nom) >= 0; }
    // The value of a row, Null when the table has no such column.
    cv::Value valeur(size_t ligne, const QString &nom) const;
    // Trimmed text of a value, empty for Null.
    QString texte(size_t ligne, const QString &nom) const;
};

struct Source
{
    QString chemin;
    // Older layout: `movie` has no column DVD; supports are told by their number columns.
    bool ancienneVersion = true;
    bool avecDivX = false, avecK7 = false, avecPrets = false, avecNotes = false, avecVu = false;
    bool avecReal2 = false, avecPays2 = false, avecPays3 = false, avecGenre2 = false, avecCompo2 = false;
    bool avecDtAjout = false, avecDtModif = false, avecDtModifTxt = false;
    bool avecPG = false, avecYT = false, avecMuet = false;
    // The source numbers its Blu-Ray (DVD HD) discs in a series of their own.
    bool numBluRaySepares = false;
    bool numDVDHDSepares = false;

    TableSource movie, k7, divx, histopret, adresse;

    int nbFilms() const { return int(movie.lignes.size()); }
    QString titre(int film) const { return movie.texte(size_t(film), QStringLiteral("titre")); }
};

// Jet's ceiling for a text field: a text longer than that fits no text field of the
// collection (a title holds 50). A source row holding one is left out as it is read, before
// anything lists it: a source whose titles ran to a million characters each took minutes and
// gigabytes to list.
inline constexpr int LongueurTexteMax = 255;

// The rows of one table left out for a text far too long.
struct RefusTable
{
    int lignes = 0;
    QStringList debuts; // the start of the first few rows' titles, as the message shows them
};

// What opening a source came to: a source, or the French message that says why not.
struct OuvertureSource
{
    bool ok = false;
    QString message; // "Base de données vide !", "Base de données illisible !" ...
    Source source;
    RefusTable filmsRefuses, supportsRefuses, divxRefuses, pretsRefuses, adressesRefusees;
    // The French text that tells the rows left out (films, supports, video files, loans,
    // borrowers, each with the start of a few titles or names), empty when none was.
    QString texteRefus() const;
};

// Reads the base at `chemin` (any file name): its films in title order, its supports, video
// files, loans and borrowers, and its layout from its tables and columns. The file is opened
// read-only and left as it was.
OuvertureSource LitSource(const QString &chemin);

// Whether two paths name the same file on disk, whatever links or letter case lead to it.
bool MemeFichier(const QString &a, const QString &b);

// The refusal of a chosen file as a source: the active base (Videotheque::RepData +
// FichierBase) or the template "BDD_Default.mdb" of the data folder, however the path is
// spelt. Empty when the file may be used.
QString RefusSource(const QString &chemin);

} // namespace Importation

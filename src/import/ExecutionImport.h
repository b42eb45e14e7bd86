#pragma once

#include "Database.h"
#include "SourceImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One import of films from a source into the active base (Videotheque::BaseFilms): the films
// with their names, years and countries, and, as asked, their supports placed in the base's
// numbering, their video files, their loans and the borrowers those name.
namespace Importation {

struct OptionsImport
{
    bool supports = false; // "Importation des Supports"
    bool divx = false;     // "Importation des DivX"
    bool prets = false;    // "Importation des Prêts"
    bool notes = false;    // "Importation des Notations"
    bool vu = false;       // "Importation statut 'vu' - 'non vu'"
    bool ignoreDoublons = true;      // "Ignorer les films déjà présents"
    bool queAvecSupports = false;    // "Importer seulement les films avec supports"
    bool renumeroteCourante = false; // on a clash of numbers, the base's own support moves
    bool vider = false;              // the collection is emptied first
};

struct CompteursImport
{
    int films = 0;
    int supports = 0;
    int divx = 0;
    int prets = 0;
    int ignores = 0;
    bool operator==(const CompteursImport &) const = default;
    CompteursImport operator+(const CompteursImport &o) const
    {
        return {films + o.films, supports + o.supports, divx + o.divx, prets + o.prets, ignores + o.ignores};
    }
};

// What became of one film.
enum class DevenirFilm {
    Ajoute,      // under its own title, with what the run imports
    Renomme,     // under a numbered title, without supports, video file or loans
    Ignore,      // its title is already in the base
    SansSupport, // only films with supports were asked for
    Refuse,      // no title, or one too long for the base, or a row the base refused
};

struct ResultatImport
{
    bool termine = false;       // committed
    bool annule = false;        // stopped by the user: the base is as it was
    QString erreur;             // the French message of a failure: the base is as it was
    QString copieSauvegarde;    // the copy of the base made before emptying it
    CompteursImport compteurs;
    QStringList titresAjoutes;  // as stored
    std::vector<DevenirFilm> devenirs; // one per film asked, in order
};

// Told before each film: its place (0-based), the number of films, the source title and what
// the films before it came to. False stops the run and undoes everything it wrote.
using SuiviImport = std::function<bool(int rang, int total, const QString &titre, const CompteursImport &faits)>;

// Imports the films `films` (places in source.movie, in that order) into Videotheque::BaseFilms.
// The whole run, the emptying included, is one transaction: a failure or a stop leaves the
// base as it was. Emptying first makes a copy of the base beside it. Both logs of the user
// folder are restarted; films left out as already present are appended to "ImportIgnores.txt".
// Sets MajListeFilms, MajListeAnnees and MajListeNoms when films were added, and moves
// RsFilms (when open) to the first film in title order.
ResultatImport ImporteFilms(const Source &source, const OptionsImport &options, const std::vector<int> &films,
                            const SuiviImport &suivi = {});

// The films of the source that have a support by the rule of "Importer seulement les films
// avec supports".
bool FilmAvecSupport(const Source &source, int film);

// Empties the catalogue tables of `db` (films, names and links, supports, video files, loans,
// borrowers, linked films, print scratch table) and sets every country's count to 0; the
// country list, rating labels and stored queries stay. Any failure is thrown.
void VideMdb(Dao::Database &db);

// Seconds from 01/01/1970 00:00 to the first day of a purchase month ("Mars 2005"); empty
// when the text is no such date.
QString SecondesMoisAchat(const QString &achat);

} // namespace Importation

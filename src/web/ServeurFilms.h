#pragma once

#include "RechercheTitre.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The film server of the program's web site: the search query, a film of the server (a record
// page or a line of the new-films list) written into the active base, the new-films list, and
// the comparison of program versions.
namespace ServeurFilms {

// The query of the multi-criteria search: "filmscomprend=" (title in capitals), "filmsreal="
// (the director as first name then family name), "filmsgenre=", "filmsact=", the non-empty
// ones joined by "&", every value URL-encoded. Empty when nothing was typed.
QString RequeteMultiCriteres(const QString &titre, const QString &realisateur, const QString &genre,
                             const QString &acteur);

// The lines of the found list: title, directors ("Prénom Nom et Prénom Nom") and year of each
// film of a search answer; in a full analysis the films whose exact title the active base
// holds are left out.
struct LigneTrouvee
{
    QString titre;
    QString realisateurs;
    QString annee;
    bool operator==(const LigneTrouvee &) const = default;
};
QList<LigneTrouvee> FilmsAAfficher(const std::optional<QStringList> &champs, bool analyseComplete);

// A film of the server as the `movie` row takes it: column names with their texts, in the
// order they are written.
struct FilmServeur
{
    QString titre;
    QString annee;
    std::vector<std::pair<QString, QString>> colonnes; // titre included
};

// The record page's slots (slot 0 unused, 1 to 33); missing slots are empty.
FilmServeur DepuisFiche(const QStringList &champs);
// A line of the new-films list (fields 0 to 33; field 30, the thumbnail, is not written).
FilmServeur DepuisLigneNouveautes(const QStringList &champs);

// What to do when the title is taken.
enum class TitrePris {
    Ignorer,        // the film is left out
    AnneeApres,     // "TITRE (LE) (1999)"
    AnneeAvantArticle, // "TITRE (1999) (LE)"
};

enum class Devenir { Ajoute, Ignore, Refuse };

struct ResultatFilm
{
    Devenir devenir = Devenir::Refuse;
    QString titre;         // as stored
    QStringList images;    // the poster and photo names written
    QString erreur;        // why a film was refused
};

// Writes the film into Videotheque::BaseFilms in one transaction, through the import
// recordsets (Videotheque::OuvreTablesImport, opened by the caller): the row, its name, year
// and link rows, its pictures downloaded first (names from the server only when plain file
// names). A title taken gets a free one within 50 characters, or the film is left out; a film
// without title or with one too long is refused. Nothing is written for a film not added.
// `vuAZero` writes "0" into `vu` (the new-films list) instead of leaving the table's default.
ResultatFilm EcritFilm(const FilmServeur &film, TitrePris regle, bool vuAZero = false);

// The new-films list (Windows-1252, lines ending CR LF): line 0 is a heading and is left
// out; at most 100 films and 41 fields a line are kept, further lines and fields left out.
struct ListeNouveautes
{
    QList<QStringList> films; // each of 41 fields, missing ones empty
    int lignesEnTrop = 0;     // film lines beyond the 100 kept
};
ListeNouveautes LitListeNouveautes(const QByteArray &octets);

// A thumbnail address of the list is fetched only when it is an http(s) address of the film
// server's own host (Videotheque::AdresseServeur).
bool AdresseDuServeur(const QString &adresse);

// The setup file of a version: its parts joined by "_", so that no two versions share a name
// ("6.2.3" and "62.3" differ).
QString NomInstallation(const QString &version);

} // namespace ServeurFilms

#pragma once

#include "Database.h"
#include "Noms.h"

#include <QString>
#include <QStringList>

#include <functional>

// The four reference name lists (actors, directors, composers, genres): their tables, and the
// changes that keep a name table, its link table, the names' film counters and the name
// fields of the films in step. Each change runs in one transaction: it is written whole or,
// when any statement fails, not at all (the engine's cv::Error then reaches the caller).
namespace Videotheque {

// One mode of the name editor (TypeListe 1 to 4).
struct ModeListe
{
    qint16 mode;
    QString tableNoms;   // acteur, real, composit, genre
    QString indexNoms;
    QString libelle;     // lib_ or lib
    QString compteur;    // nbf_ or nbf
    QString tableLiens;  // listact, lstreal, lstcompo, lstgenre
    QString indexLiens;
    QString nom;         // the noun of the captions: "acteur", "réalisateur" ...
    QStringList champs;  // the film fields, in order
    QString separateur;  // how the film's names are joined for display
    QString marque;      // text of the film's modification stamp
    int nbNoms() const { return int(champs.size()); }
};

// The mode of `typeListe`; anything outside 1 to 4 is taken as 1.
const ModeListe &ModeDeListe(qint16 typeListe);

// The stored label of `nom` in the name table (the same name, see MemeNom), or the empty
// text when the table lacks it.
QString NomStocke(Dao::Database &db, const ModeListe &m, const QString &nom);
// A stored name that equals `nom` once both lose their accents (trimmed, upper case), looked
// for among the names that begin with its first letter and the first one after them; empty
// when none does.
QString NomSansAccents(Dao::Database &db, const ModeListe &m, const QString &nom);
// The counter of a stored name; a missing or negative counter counts 0.
long CompteurNom(Dao::Database &db, const ModeListe &m, const QString &nom);
// Every label of the name table in index order.
QStringList NomsDeListe(Dao::Database &db, const ModeListe &m);
// Titles linked to `nom` in the link table, in index order.
QStringList FilmsDuNom(Dao::Database &db, const ModeListe &m, const QString &nom);

// A new name with the counter 0.
void AjouteNom(Dao::Database &db, const ModeListe &m, const QString &nom);

// Renames `ancien` to `nouveau`, or merges it into `nouveau` when that name exists: the link
// rows move to the new name, the films that name the old one take the new one in its place
// (without being stamped), the counters follow and, in a merge, the old row goes. A film
// that holds both names keeps the new one once: its duplicate link row is deleted and not
// counted. `progression` hears each film moved. Nothing is changed when `ancien` is not in
// the table. The number of films moved is returned (-1 when `ancien` is missing).
long RenommeNom(Dao::Database &db, const ModeListe &m, const QString &ancien, const QString &nouveau,
                const std::function<void()> &progression = {});

enum class Suppression { Introuvable, Reference, Supprime };
// Deletes a name whose counter is 0; `compteur` receives the counter of a name that stays.
Suppression SupprimeNom(Dao::Database &db, const ModeListe &m, const QString &nom, long *compteur = nullptr);

// The film's names of the mode, as stored: every field in order, blank ones included as the
// empty text, a Null field as the empty text.
QStringList NomsStockesFilm(Dao::Database &db, const ModeListe &m, const QString &titre);

// What writing a film's names gives the main window.
struct NomsEcrits
{
    bool trouve = false;  // the film exists
    bool marque = false;  // the film was stamped
    QString affichage;    // the names turned and joined for the record's label
};

// Writes `liste` into the film `titre`: names no longer listed lose the film (counter and
// link row), new ones gain it, the fields take the list in order (and `avec` for actors),
// and the film is stamped when the list, trimmed and joined, differs from `nomsInitiaux`.
NomsEcrits EcritNomsFilm(Dao::Database &db, const ModeListe &m, const QString &titre, const QStringList &liste,
                         const QString &nomsInitiaux);

// The names turned first name first and joined by the mode's separator.
QString NomsAffiches(const ModeListe &m, const QStringList &noms);

} // namespace Videotheque

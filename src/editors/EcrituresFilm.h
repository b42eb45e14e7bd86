#pragma once

#include "Database.h"

#include <QString>
#include <QStringList>

#include <array>

// The writes of the field editors on one film, each in one transaction: whole, or, when a
// statement fails, not at all (the engine's cv::Error reaches the caller, the base as it was).
// A film is named by its stored title; a film that is no longer there fails the write with
// the engine's error for a deleted record (3167), as the film's other writes do (`FilmAEcrire`).
namespace Videotheque {

// --- Title, title in the language of origin, silent flag -------------------------------------

// True when another film than `ancien` bears `nouveau` (the title index ignores letter case
// and accents, so the film itself found under another spelling is no other film).
bool TitrePrisParAutreFilm(Dao::Database &db, const QString &nouveau, const QString &ancien);

// The kind of the last change a confirmation made: 1 title, 2 VO title, 3 silent flag.
inline constexpr qint16 ChangementAucun = 0;
inline constexpr qint16 ChangementTitreFilm = 1;
inline constexpr qint16 ChangementTitreVo = 2;
inline constexpr qint16 ChangementMuet = 3;
// The stamp text of a change code ("Titre du film", "Titre Vo du film", "Muet").
QString TexteChangementTitre(qint16 code);

// The loan history of film `ancien` put under the title `nouveau`, whole or not at all.
void RenommePrets(Dao::Database &db, const QString &ancien, const QString &nouveau);

// What the title editor confirms. The title is renamed in `movie` and in every table that
// holds it (supports, video file, linked films both ways, loans, the four name links and
// the countries) when `nouveau` differs from `ancien` (exact comparison); the VO title and
// the silent flag are written when they changed; the film is stamped by the last kind of
// change. Returns that kind (ChangementAucun: nothing written).
qint16 ValideTitreFilm(Dao::Database &db, const QString &ancien, const QString &nouveau, const QString &voAvant,
                       const QString &vo, const QString &muet);

// --- One text field ------------------------------------------------------------------------

// The free-text fields the one-field editors write.
enum class ChampTexte { Divers, Roman, Duree, Resume };
QString NomChamp(ChampTexte champ);
// Writes the trimmed `valeur` and stamps the film with `marque` when it differs from
// `avant` (trimmed). True when stamped.
bool EcritChampTexte(Dao::Database &db, const QString &titre, ChampTexte champ, const QString &valeur,
                     const QString &avant, const QString &marque);

// --- Rating ------------------------------------------------------------------------------

// `note` from 0 to 5 ("0" is a rating), stamped "Notation".
void EcritNote(Dao::Database &db, const QString &titre, int note);
// No rating: `note` empty, the stamp left as it was.
void SupprimeNote(Dao::Database &db, const QString &titre);

// --- Linked films -------------------------------------------------------------------------

// The titles linked to the film, in the order of its link rows.
QStringList FilmsLiesDe(Dao::Database &db, const QString &titre);
// The film's links become exactly `liens`, each stored both ways; entries that name no film
// of the base, the film itself and repeats are left out. The film is stamped "Films liés".
// Returns the titles linked.
QStringList EnregistreFilmsLies(Dao::Database &db, const QString &titre, const QStringList &liens);

// --- Countries ----------------------------------------------------------------------------

// The film's country codes `pays`, `pays2`, `pays3`, trimmed, a Null as the empty text.
std::array<QString, 3> PaysDuFilm(Dao::Database &db, const QString &titre);
// The film's countries become `codes` (at most three, in order): a country dropped loses the
// film (counter and `lstpays` row), a new one gains it, the three fields are written and the
// film is stamped "Pays" when the codes joined changed. True when stamped.
bool EcritPaysFilm(Dao::Database &db, const QString &titre, const QStringList &codes);

} // namespace Videotheque

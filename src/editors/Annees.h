#pragma once

#include "Database.h"

#include <QString>
#include <QStringList>

#include <functional>

// The reference list of years (table `annee`: the year `lib_` and its film counter `nbf_`)
// and the year of a film. Each change runs in one transaction.
namespace Videotheque {

// Every year of the list, in text order.
QStringList ListeAnnees(Dao::Database &db);
// True when the list holds the year.
bool AnneeExiste(Dao::Database &db, const QString &annee);
// The year's counter; a missing or negative one counts 0, a year not listed -1.
long CompteurAnnee(Dao::Database &db, const QString &annee);
// A new year with the counter 0.
void AjouteAnnee(Dao::Database &db, const QString &annee);
// The year `ancienne` becomes `nouvelle` in the list (its counter kept) and in every film
// that carries it, none of them stamped; `progression` hears each film. The number of films
// renamed, -1 when `ancienne` is not listed.
long RenommeAnnee(Dao::Database &db, const QString &ancienne, const QString &nouvelle,
                  const std::function<void()> &progression = {});
enum class SuppressionAnnee { Introuvable, Reference, Supprimee };
SuppressionAnnee SupprimeAnnee(Dao::Database &db, const QString &annee, long *compteur = nullptr);
// The titles of the films of a year, in title order.
QStringList FilmsDeLAnnee(Dao::Database &db, const QString &annee);
// Gives the film `titre` the year `annee` (stamped "Année") and moves one film from the
// counter of `initiale` to that of `annee`, adding the year to the list when missing. Nothing
// is written when `annee` is empty or equals `initiale`; false then.
bool ValideAnneeFilm(Dao::Database &db, const QString &titre, const QString &initiale, const QString &annee);

} // namespace Videotheque

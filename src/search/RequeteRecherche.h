#pragma once

#include "Criteres.h"

#include "Database.h"

#include <QString>

// The query of the multi-criteria search: one SELECT over `movie` with every value the user
// typed, chose or restored bound to a `?`.
namespace Videotheque::Recherche {

struct Requete
{
    QString sql;
    Dao::Params parametres;
    // Not empty when a criterion cannot be read (a date that is no day, a number range that
    // holds something else than digits): the French message to show, and no query.
    QString erreur;
};

// The number series the Blu-Ray and DVD HD ranges are read in (own column or "numdvd").
struct Series
{
    QString colonneBluRay = QStringLiteral("numdvd");
    QString colonneDvdHd = QStringLiteral("numdvd");
};

Requete ConstruitRequete(const Criteres &c, const Series &series = {});

// The closing clause of an order: " ORDER BY TITRE" ...
QString ClauseTri(Tri tri);
// The query with its closing clause replaced by the one of `tri`.
QString ChangeTri(const QString &sql, Tri tri);

// A day written dd/mm/yyyy as the seconds from 01/01/1970 00:00 (local time); nothing when the
// text is no such day.
std::optional<qint64> SecondesDuJour(const QString &texte);

} // namespace Videotheque::Recherche

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Dao {
class Database;
}

// The films of the reference bases delivered with the program: well-known films whose facts
// are public, enough for the look-ups of other collections to find something.
namespace BasesDepart {

struct FilmReference
{
    const char *titre;    // stored form: capitals, article at the end in parentheses
    const char *titreVo;
    const char *annee;
    const char *duree;    // minutes
    QStringList realisateurs;
    QStringList pays;     // codes of the country table
    QStringList genres;
};

const std::vector<FilmReference> &FilmsTessel();
const std::vector<FilmReference> &FilmsBrume();

// Adds the films with their name and link rows, in one transaction.
void AjouteFilms(Dao::Database &db, const std::vector<FilmReference> &films);

} // namespace BasesDepart

#pragma once

// The rating statistics panel `StatEtoiles` of the main window: how the rated films spread over
// the six ratings, 0 to 5 stars.

#include <QString>

#include <array>

namespace Dao {
class Database;
}
namespace Forms {
class Form;
}

namespace StatsNotes {

struct Comptes
{
    std::array<qint32, 6> parNote{}; // films per rating 0 to 5
    qint32 total = 0;                // films with one of the six ratings
    qint32 horsBornes = 0;           // films rated with anything else, counted in no row
};

// Counts the ratings of `movie.note`; a rating other than "0" to "5" goes to `horsBornes`.
Comptes Compte(Dao::Database &base);
// The share written in a bar: the whole percent of c over t, "0%" when c is 0.
QString Pourcentage(qint32 c, qint32 t);

// Counts, builds and shows the panel over the record's stars, or says that no film is rated.
void StatsEtoiles(Forms::Form &fenetre);
// Removes the panel's run-time controls and hides it; harmless when it is not open.
void StatsEtoilesFerme(Forms::Form &fenetre);

} // namespace StatsNotes

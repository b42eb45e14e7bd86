#pragma once

#include <QString>

namespace Sheet { class Classeur; }

// The cells of the spreadsheet exports of films: each column of the film tables is written as
// what it holds, so that a spreadsheet sorts and sums it.
namespace Videotheque {

enum class NatureColonne {
    Texte,
    Nombre,   // years, durations, ratings, counts and support numbers
    Horodatage, // times kept as seconds (`dtajout`, `dtmodif`)
    Date,     // "dd/mm/yyyy" texts (purchase dates); a month in words stays a text
};

// The nature of a column of the film tables, by its name in any case.
NatureColonne NatureDe(const QString &colonne);

// Writes `texte`, the value of column `colonne`, as a number or a date cell when it reads as
// one, else as a text cell (an empty text leaves the cell empty).
void EcritCelluleFilm(Sheet::Classeur &classeur, int ligne, int numeroColonne, const QString &colonne,
                      const QString &texte);
// The same for a column whose nature is known (a whole export asks it once a column).
void EcritCelluleFilm(Sheet::Classeur &classeur, int ligne, int numeroColonne, NatureColonne nature, const QString &texte);

} // namespace Videotheque

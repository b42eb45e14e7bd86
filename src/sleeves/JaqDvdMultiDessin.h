#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

// The sleeve of a disc of video files of two to six films ("DVD DivX Multi-titres"), for a CD
// jewel case or a DVD keep case: the disc name on the front, the back and the spines, one row
// per film on the back (poster, title, data, first cast line), the posters on the front in
// the layout chosen on the window's diagram.
namespace Jaquettes {

class Surface;

// The films of a disc: at most six are kept and drawn.
inline constexpr int FilmsDisqueMax = 6;

// One film of the disc, from its `movie` row (or the file's title alone when it has none).
struct FilmDisque
{
    QString affiche; // poster file name
    QString titre;   // display form
    QString pays, annee, duree, real, avec, real2, pays2, pays3;
};

struct DonneesMultiDivX
{
    QString titreDisque;            // d_titre_dvd as stored
    std::vector<FilmDisque> films;  // in disc order, at most six
    int disposition = 0;            // 0, 30..32, 40..41, 50..51
    std::array<qint64, 21> couleurs{}; // slots 3 to 10
    QString police = QStringLiteral("Arial");
    bool utilisateur = false;
    QString nomUtilisateur;
    // Posters by file name; a missing one gives the placeholder (Videotheque::CheminImage).
    std::vector<QImage> affiches;   // one per film, null when none could be read
};

// Cells of the layout diagram shown for a film count and a layout code; empty when none.
std::vector<int> CasesDisposition(int nbFilms, int code);
// The cell of each film on the front, by count and code (0 the first layout of the count);
// -1 for a film without a place.
std::vector<int> CasesFilms(int nbFilms, int code);

// The CD jewel case sleeve (27 × 12 cm) centred on a page of `page` twips.
void ImprimJaquetteCD(Surface &s, const DonneesMultiDivX &d, const QSizeF &page);
// The DVD keep case sleeve (272 × 182 mm, 13 mm spine) from the page's top left corner.
void ImprimJaquetteDVDMulti(Surface &s, const DonneesMultiDivX &d);

// The twips of the DVD sheet.
inline constexpr double LargeurFeuilleDVD = 272.0 * 1440.0 / 25.4;
inline constexpr double HauteurFeuilleDVD = 182.0 * 1440.0 / 25.4;
inline constexpr double TrancheDVD = 13.0 * 1440.0 / 25.4;

} // namespace Jaquettes

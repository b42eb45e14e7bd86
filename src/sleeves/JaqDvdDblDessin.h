#pragma once

#include "JaqDblFilms.h"

#include <QImage>
#include <QString>

#include <array>

// The drawings of the two-film disc sleeve: the ordinary sleeve (a frame with title, record and
// poster for each film, both titles on the spine) and the sleeve made of the two posters alone.
// Both lay the unfolded sleeve down a portrait sheet from the surface's top-left corner, in
// twips times the zoom: the upper panel holds the "upper" film, the spine the middle, the lower
// panel the "lower" film.
namespace Jaquettes {

class Surface;

// Case formats of the disc sleeve, in the order of the window's options.
enum class FormatBoitier { DVD = 0, DVDSlim = 1, BluRay = 2, BluRaySlim = 3 };

struct GeometrieDvdDbl {
    double hMm, wMm, sMm; // case height, unfolded width, spine (millimetres)
    int colonneTexte;     // width of the record column (twips)
    int afficheL, afficheH; // bounds of the large poster (twips)
    double policeFiche;   // record font size (points)
};
GeometrieDvdDbl GeometrieDvdDblDe(FormatBoitier format);

struct OptionsJaqDvdDbl {
    FormatBoitier format = FormatBoitier::DVD;
    int iType = 1;                     // 1 DVD, 2 DVD HD, 3 Blu-Ray
    QString sSupport = QStringLiteral("DVD");
    bool personnalisee = false;        // a sleeve of the custom chooser: no disc number, no support line
    std::array<qint64, 25> couleurs{}; // the window's slots: colours 0 to 12, options 15 to 24
    QString police = QStringLiteral("Arial");
    int trait = 1;                     // line width on paper, in printer pixels
    QImage medium;                     // the medium picture of the DVD spine
};

// The zooms of the drawings: on paper, and in the preview.
inline constexpr double ZoomPapier = 1.0;
inline constexpr double ZoomApercu = 44.0 / 100.0;

// Where the rotated disc number stands from the sleeve's left edge: 10 pixels of the preview,
// or about 7.2 mm on paper whatever the printer's resolution.
double DecalageNumeroTwips(bool papier, double zoom, double dpi);

// Draws the ordinary sleeve. `haut` is the film of the upper panel, `bas` that of the lower one.
// `papier` says whether the surface is paper (line width, disc number offset).
void ImprimJaquetteHor(Surface &s, const OptionsJaqDvdDbl &o, const FilmJaquette &haut,
                       const FilmJaquette &bas, double zoom, bool papier);

// Draws the sleeve of posters: `premier` is the film of the second panel (the window's list
// entry 0), `second` that of the first panel (entry 1); the spine titles list `premier` first.
void ImprimJaquetteAffiche(Surface &s, const OptionsJaqDvdDbl &o, const FilmJaquette &premier,
                           const FilmJaquette &second, double zoom, bool papier);

} // namespace Jaquettes

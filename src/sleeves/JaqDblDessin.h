#pragma once

#include "JaqDblFilms.h"

#include <QImage>
#include <QString>

#include <array>

// The drawings of the two-film tape sleeve: "Horizontale", a landscape sheet with one film on
// each face of the case and both titles written upwards on the spine between them (or each
// face made of its poster alone), and "Verticale", a portrait sheet with one film above a
// horizontal spine band and the other below it. Lengths are twips at full size times the
// zoom: the case percentage on paper, 0.30 in the preview.
namespace Jaquettes {

class Surface;

struct OptionsJaqDbl {
    std::array<qint64, 23> couleurs{}; // colours 0 to 12, options 13 to 22 of the window
    QString police = QStringLiteral("Arial");
    int trait = 1;                     // line width on paper, in printer pixels
    QString utilisateur;               // printed beside or under each film
    bool affichesSeules = false;       // "Jaquette avec Affiches seulement" (landscape only)
    bool resumeInfos = false;          // year, country and duration under each poster
    bool personnalisee = false;        // a sleeve of the custom chooser: no tape number, no tape text
    QImage bobine;                     // the reel shown when no tape number is printed
};

inline constexpr double ZoomApercuK7 = 0.30;

// Landscape sleeve: `droite` is the film of list entry 0 (right-hand face), `gauche` that of
// entry 1. On paper the whole summary is printed, in the preview its first eleven lines.
void ImprimJaquetteK7Paysage(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &droite,
                             const FilmJaquette &gauche, double zoom, bool papier);

// Portrait sleeve: `bas` is the film of list entry 0 (lower panel), `haut` that of entry 1.
void ImprimJaquetteK7Portrait(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &bas,
                              const FilmJaquette &haut, double zoom, bool papier);

} // namespace Jaquettes

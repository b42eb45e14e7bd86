#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <cmath>

// What the two-film sleeve drawings share: the rounding of their figures, the title fitting,
// pictures fitted into a box (and laid on their side), and the writing of a record's headings
// and values.
namespace Jaquettes {

class Surface;

// The largest whole number not above v, and the nearest one (a half to the even neighbour).
inline double Int(double v)
{
    return std::floor(v);
}
inline double Arrondi(double v)
{
    return std::nearbyint(v);
}

// Sets the title's font size to `depart` points, then takes one point off while the title is
// wider than `largeur`, then while it is taller than `hauteur`, never below one point; the
// size reached stays on the surface and is returned.
double AjusteTitre(Surface &s, const QString &titre, double depart, double largeur, double hauteur);

// A picture (file or image) and the size it takes in a box, proportions kept; an empty size
// when the picture cannot be read.
struct ImageAjustee {
    QImage image;
    QSizeF taille;
    bool valide() const { return !image.isNull() && !taille.isEmpty(); }
};
ImageAjustee Ajuste(const QString &fichier, double wmax, double hmax);
ImageAjustee Ajuste(const QImage &image, double wmax, double hmax);

// The picture file fitted into `wmax` x `hmax`, then turned a quarter turn clockwise in memory
// at the surface's resolution; `taille` is the fitted size with width and height exchanged.
ImageAjustee AjusteEtTourne(const Surface &s, const QString &fichier, double wmax, double hmax);

// The headings (bold) and values (regular) of a film's record, each in its colour.
class Ecriture
{
public:
    Ecriture(Surface &s, const QColor &rubrique, const QColor &donnee) : m_s(s), m_rubrique(rubrique), m_donnee(donnee) {}
    void rubrique(const QString &texte, bool finLigne = false);
    void donnee(const QString &texte, bool finLigne = true);
    // The value's colour, bold, as the version line is written.
    void donneeGrasse(const QString &texte);
    double largeurGras(const QString &texte);

private:
    Surface &m_s;
    QColor m_rubrique, m_donnee;
};

} // namespace Jaquettes

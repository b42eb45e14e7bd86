#include "JaqDblCommun.h"

#include "Decoupage.h"
#include "JaqDblRoutines.h"
#include "LecteurImages.h"
#include "Surface.h"

namespace Jaquettes {

namespace {

constexpr double TaillePlancher = 1;
constexpr double TwipsEcran = 15; // twips a pixel of the screen, to read a picture's natural size

} // namespace

double AjusteTitre(Surface &s, const QString &titre, double depart, double largeur, double hauteur)
{
    s.setFontSize(std::max(depart, TaillePlancher));
    ReduitPolice(s, 1, TaillePlancher, [&] { return s.textWidth(titre) > largeur; });
    return ReduitPolice(s, 1, TaillePlancher, [&] { return s.textHeight(titre) > hauteur; });
}

ImageAjustee Ajuste(const QImage &image, double wmax, double hmax)
{
    ImageAjustee r;
    r.image = image;
    if (!image.isNull())
        r.taille = TauxW(QSizeF(image.width(), image.height()) * TwipsEcran, wmax, hmax);
    return r;
}

ImageAjustee Ajuste(const QString &fichier, double wmax, double hmax)
{
    if (fichier.isEmpty())
        return {};
    return Ajuste(Images::Lit(fichier).image, wmax, hmax);
}

ImageAjustee AjusteEtTourne(const Surface &s, const QString &fichier, double wmax, double hmax)
{
    const ImageAjustee a = Ajuste(fichier, wmax, hmax);
    if (!a.valide())
        return {};
    // At the surface's resolution, but never more pixels than the picture has: the painter
    // stretches it to its box anyway, and a poster blown up to a fine printer's dots would
    // only cost memory.
    const double echelle = std::min(1.0, a.taille.width() * s.dpi() / 1440.0 / a.image.width());
    const auto px = [echelle](int n) { return std::max(1, static_cast<int>(std::lround(n * echelle))); };
    ImageAjustee r;
    r.image = quartDeTourAjuste(a.image, px(a.image.width()), px(a.image.height()));
    r.taille = a.taille.transposed();
    return r;
}

void Ecriture::rubrique(const QString &texte, bool finLigne)
{
    m_s.setFontBold(true);
    m_s.setForeColor(m_rubrique);
    if (finLigne)
        m_s.print(texte);
    else
        m_s.printInline(texte);
}

void Ecriture::donnee(const QString &texte, bool finLigne)
{
    m_s.setFontBold(false);
    m_s.setForeColor(m_donnee);
    if (finLigne)
        m_s.print(texte);
    else
        m_s.printInline(texte);
}

void Ecriture::donneeGrasse(const QString &texte)
{
    m_s.setFontBold(true);
    m_s.setForeColor(m_donnee);
    m_s.print(texte);
}

double Ecriture::largeurGras(const QString &texte)
{
    m_s.setFontBold(true);
    return m_s.textWidth(texte);
}

} // namespace Jaquettes

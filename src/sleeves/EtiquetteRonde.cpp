/*
 * Draws the round disc label on a Surface, in twips, from the square corner given in
 * DonneesEtiquette. DessineEtiquetteRonde lays down the background and the circles, then the films
 * below the hole with their posters in the ring, and last the lines above the hole, so later parts
 * paint over earlier ones. Text flows through the surface's current position, font and colour; the
 * helpers leave these changed, so the order of calls decides where and how the next line is
 * printed. A disc with too many films to name gets a heading, a count and one shared picture
 * instead.
 */
#include "EtiquetteRonde.h"

#include "Decoupage.h"
#include "Surface.h"

#include <QtMath>

#include <initializer_list>
#include <utility>

namespace Jaquettes {

namespace {

constexpr double D = DiametreEtiquette;
constexpr double Hd = DiametreTrou;
constexpr double PlusPetite = 1.0; // the fitting loops stop there

QColor Couleur(const DonneesEtiquette &d, int slot) { return Surface::couleurWindows(d.couleurs[size_t(slot)]); }

// Lowers the size by half points while the text is wider than `largeur`.
double Ajuste(Surface &s, const QString &texte, double taille, double largeur)
{
    // The width is measured in the surface's current font, so the size has to be set before each
    // measure. A text still too wide at 1 point keeps that size and overflows.
    s.setFontSize(taille);
    while (s.textWidth(texte) > largeur && taille - 0.5 >= PlusPetite) {
        taille -= 0.5;
        s.setFontSize(taille);
    }
    // The surface stays at this size; callers print at once and derive smaller sizes from the
    // result.
    return taille;
}

// A line made of pieces of several colours, centred on the label as a whole.
void LigneCentree(Surface &s, const DonneesEtiquette &d, std::initializer_list<std::pair<QString, int>> morceaux)
{
    // The whole line is measured first, in the one font all the pieces share, because centring
    // each piece alone would overlap them.
    QString tout;
    for (const auto &m : morceaux)
        tout += m.first;
    s.setCurrentX(d.gauche + (D - s.textWidth(tout)) / 2);
    for (const auto &m : morceaux) {
        s.setForeColor(Couleur(d, m.second));
        s.printInline(m.first);
    }
    // Ends the line that the inline pieces left open.
    s.print(QString());
}

void Centre(Surface &s, const DonneesEtiquette &d, const QString &texte)
{
    s.setCurrentX(d.gauche + (D - s.textWidth(texte)) / 2);
    s.print(texte);
}

// Landmarks along the horizontal axis: the ring runs from l0 to l1 left of the hole and from r1 to
// r0 right of it, about 2154 twips each ((6576 - 2268) / 2), and ml and mr cut each side into
// halves of about 1077. The methods return the left edge of a picture w wide: intG(850) leaves
// about 114 twips free on both sides of it.
struct Places
{
    double l0, l1, r1, r0, ml, mr;
    double anneauG(double w) const { return l0 + ((l1 - l0) - w) / 2; }
    double anneauD(double w) const { return r1 + ((r0 - r1) - w) / 2; }
    double extG(double w) const { return ml - w; }
    double intG(double w) const { return ml + ((l1 - ml) - w) / 2; }
    double intD(double w) const { return r1 + ((mr - r1) - w) / 2; }
    double extD(double) const { return mr; }
};

enum class Hauteur { Axe, Haut, Bas, Monte, Descend };

// Gives the top edge of a picture ph high. Haut and Bas leave 200 twips between two stacked
// pictures, whatever their heights; Monte and Descend shift a centred one by a quarter of its
// height.
double EnY(const DonneesEtiquette &d, Hauteur h, double ph)
{
    const double axe = d.haut + (D - ph) / 2;
    switch (h) {
    case Hauteur::Haut:
        return d.haut + D / 2 - 100 - ph;
    case Hauteur::Bas:
        return d.haut + D / 2 + 100;
    case Hauteur::Monte:
        return axe - ph / 4;
    case Hauteur::Descend:
        return axe + ph / 4;
    case Hauteur::Axe:
        break;
    }
    return axe;
}

// Width a title loses for each rank, because the disc narrows towards the bottom: with six films
// on a DivX label the first title may take about 5776 twips (6576 - 800) and the sixth 1776.
double Pas(GenreEtiquette g, int n)
{
    if (n == 1)
        return 1200;
    return g == GenreEtiquette::DivX ? 800 : 900;
}

double LargeurAffiche(const DonneesEtiquette &d, int n)
{
    if (n <= 2)
        return 1200;
    if (d.genre == GenreEtiquette::Disque)
        return 850;
    if (n == 3)
        return d.aligner ? 850 : 750;
    return n == 4 ? 850 : 750;
}

// Paints the poster of film i, counted from 1, among n films. Small counts repeat a poster on both
// sides of the hole to fill the ring; from four films on each poster appears once. An image
// without size paints nothing.
void Affiches(Surface &s, const DonneesEtiquette &d, const Places &p, int n, int i, const QImage &image)
{
    const double w = LargeurAffiche(d, n);
    const QSizeF taille = TauxW(QSizeF(image.width(), image.height()), qRound(w), 3800);
    if (taille.isEmpty())
        return;
    auto peint = [&](double x, Hauteur h) {
        s.paintPicture(image, x, EnY(d, h, taille.height()), taille.width(), taille.height());
    };
    // Only three and four films have an aligned layout; the flag has no effect on other counts.
    const bool aligne = d.aligner && n >= 3 && n <= 4;
    switch (n) {
    case 1:
        peint(p.anneauG(w), Hauteur::Axe);
        peint(p.anneauD(w), Hauteur::Axe);
        break;
    case 2:
        peint(i == 1 ? p.anneauG(w) : p.anneauD(w), Hauteur::Axe);
        break;
    case 3:
        if (aligne) {
            peint(i == 1 ? p.extG(w) : i == 2 ? p.intG(w) : p.anneauD(w), Hauteur::Axe);
        } else if (i == 1) {
            // Film 1 takes the outer halves on both sides, films 2 and 3 the inner halves, one
            // above the axis and the other below.
            peint(p.extD(w), Hauteur::Axe);
            peint(p.extG(w), Hauteur::Axe);
        } else {
            const Hauteur h = i == 2 ? Hauteur::Haut : Hauteur::Bas;
            peint(p.intD(w), h);
            peint(p.intG(w), h);
        }
        break;
    case 4: {
        const double x = i == 1 ? p.extG(w) : i == 2 ? p.intG(w) : i == 3 ? p.intD(w) : p.extD(w);
        // Unaligned, films 1 and 3 are raised and 2 and 4 lowered, which staggers neighbours.
        peint(x, aligne ? Hauteur::Axe : (i % 2 == 1 ? Hauteur::Monte : Hauteur::Descend));
        break;
    }
    case 5: {
        const double x[] = {p.extG(w), p.intG(w), p.intG(w), p.intD(w), p.extD(w)};
        const Hauteur h[] = {Hauteur::Axe, Hauteur::Haut, Hauteur::Bas, Hauteur::Axe, Hauteur::Axe};
        peint(x[i - 1], h[i - 1]);
        break;
    }
    default: {
        // Films 1 to 3 fill the left side and 4 to 6 mirror them on the right: the first of each
        // trio outside on the axis, the other two stacked inside.
        const double x[] = {p.extG(w), p.intG(w), p.intG(w), p.extD(w), p.intD(w), p.intD(w)};
        const Hauteur h[] = {Hauteur::Axe, Hauteur::Haut, Hauteur::Bas, Hauteur::Axe, Hauteur::Haut, Hauteur::Bas};
        if (i <= 6)
            peint(x[i - 1], h[i - 1]);
        break;
    }
    }
}

void Film(Surface &s, const DonneesEtiquette &d, const Places &p, int n, int i, const FilmEtiquette &f)
{
    s.setForeColor(Couleur(d, 0));
    const double taille = Ajuste(s, f.titre, TailleTitreEtiquette(d.genre, n), D - i * Pas(d.genre, n));
    // Taken before the font shrinks for the facts, since the shift further down is a fraction of
    // the title's own height.
    const double hTitre = s.textHeight(f.titre);
    Centre(s, d, f.titre);
    if (n <= 2) {
        s.setFontSize(std::max(PlusPetite, taille - 4));
        if (n == 1 && !f.titreVo.trimmed().isEmpty()) {
            s.setForeColor(Couleur(d, 1));
            Centre(s, d, QStringLiteral("(") + f.titreVo.trimmed() + QStringLiteral(")"));
        }
        LigneCentree(s, d, {{QStringLiteral("de "), 2}, {f.realisateurs, 1}});
        LigneCentree(s, d,
                     {{f.annee, 1}, {QStringLiteral(" - "), 2}, {f.pays, 1}, {QStringLiteral(" - "), 2},
                      {f.duree, 1}, {QStringLiteral(" mn"), 2}});
    } else {
        // Pulls the facts up towards their title, to save height when three or more films share
        // the space.
        s.setCurrentY(s.currentY() - hTitre / 5);
        s.setFontSize(std::max(PlusPetite, taille - (d.genre == GenreEtiquette::DivX ? 2 : 4)));
        LigneCentree(s, d,
                     {{QStringLiteral("("), 2}, {f.annee, 1}, {QStringLiteral(" - "), 2}, {f.real.trimmed(), 1},
                      {QStringLiteral(")"), 2}});
    }
    Affiches(s, d, p, n, i, f.affiche);
}

} // namespace

double TailleTitreEtiquette(GenreEtiquette genre, int n)
{
    static const double divx[] = {16, 14, 12, 11, 10, 9};
    static const double disque[] = {16, 14, 12, 12};
    if (n < 1)
        return 16;
    // Counts beyond the table use its last entry: a DivX label of three films starts at 12 points,
    // one of six or more at 9.
    if (genre == GenreEtiquette::DivX)
        return divx[std::min(n, 6) - 1];
    return disque[std::min(n, 4) - 1];
}

void DessineEtiquetteRonde(Surface &s, const DonneesEtiquette &d)
{
    s.setUnite(Surface::Unite::Twips);
    const double cx = d.gauche + D / 2, cy = d.haut + D / 2;
    Places p{};
    p.l0 = cx - D / 2;
    p.l1 = cx - Hd / 2;
    p.r1 = cx + Hd / 2;
    p.r0 = cx + D / 2;
    p.ml = p.l0 + (p.l1 - p.l0) / 2;
    p.mr = p.r1 + (p.r0 - p.r1) / 2;

    if (!d.fond.isNull())
        s.paintPicture(d.fond, d.gauche, d.haut, D, D);
    if (d.cercles) {
        s.circle(cx, cy, D / 2, Couleur(d, 5));
        s.circle(cx, cy, Hd / 2, Couleur(d, 5));
    }
    s.setFontName(d.police.trimmed().isEmpty() ? QStringLiteral("Arial") : d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(16);

    const int n = int(d.films.size());
    // Text starts 100 twips below the hole; the x given here is replaced by each centred line.
    s.moveTo(0, cy + Hd / 2 + 100);
    // One small empty line lowers the text of these two counts.
    if (n == 1 || n == 3) {
        s.setFontSize(8);
        s.print(QString());
    }
    const int nommes = d.genre == GenreEtiquette::DivX ? 6 : 4;
    if (n > nommes) {
        s.setForeColor(Couleur(d, 0));
        // The heading is fitted at up to 18 points in the disc's width less 3600 twips, about
        // 2976, and the count follows 4 points smaller.
        const double t = Ajuste(s, d.entete, 18, D - 3600);
        s.print(QString());
        Centre(s, d, d.entete);
        s.setFontSize(std::max(PlusPetite, t - 4));
        s.setForeColor(Couleur(d, 2));
        Centre(s, d, QStringLiteral("(%1 films)").arg(n));
        const QSizeF taille = TauxW(QSizeF(d.afficheMulti.width(), d.afficheMulti.height()), 1400, 3800);
        if (!taille.isEmpty())
            for (double x : {p.anneauG(1400), p.anneauD(1400)})
                s.paintPicture(d.afficheMulti, x, EnY(d, Hauteur::Axe, taille.height()), taille.width(),
                               taille.height());
    } else {
        // A title without a row is skipped but keeps its rank, so the other films stay at the
        // places and sizes meant for n films.
        for (int i = 1; i <= n; ++i)
            if (d.films[size_t(i - 1)].trouve)
                Film(s, d, p, n, i, d.films[size_t(i - 1)]);
    }

    s.moveTo(0, d.haut + d.hautLignes);
    // Remembered because a line may bring its own font; the next line without one must return to
    // the label's font.
    const QString police = s.fontName();
    for (const LigneEtiquette &l : d.lignes) {
        s.setFontName(l.police.isEmpty() ? police : l.police);
        s.setFontBold(l.gras);
        s.setFontSize(l.taille);
        s.setForeColor(l.couleur);
        Centre(s, d, l.texte);
    }
    if (d.texteLibre) {
        s.print(QString());
        s.print(QString());
        s.setFontName(d.libre.police.isEmpty() ? police : d.libre.police);
        s.setFontBold(d.libre.gras);
        s.setFontSize(d.libre.taille);
        s.setForeColor(d.libre.couleur);
        Centre(s, d, d.libre.texte.trimmed());
        s.setFontBold(false);
    }
}

} // namespace Jaquettes

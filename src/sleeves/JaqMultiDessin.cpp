// The sleeve of five to twelve films on one disc: a column of up to six film cells on each
// cover (films 1 to 6 on the front, 7 to 12 on the back), the disc's caption at the top of
// both covers and along the spine; and the pictures the windows of these sleeves hand over.
#include "JaqMultiDessin.h"

#include "Basic.h"
#include "Decoupage.h"
#include "JaqDblCommun.h"
#include "JaqMultiDessinCommun.h"
#include "Pictures.h"
#include "Surface.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Jaquettes {

namespace {

// The integer fields are twips at zoom 1; the drawing multiplies them by its zoom.
struct FormatMulti {
    double w, h, s;      // sheet and spine, millimetres
    int colonne;         // x of the front column
    int premiere, pas;   // y of the first row, row pitch
    int afficheL, afficheH;
};

// The table is static, so the returned reference stays valid after the call. An index outside 0 to
// 3 is brought to the nearest row: -1 reads the first, 9 the last.
const FormatMulti &FormatDe(int iBoitier)
{
    static const FormatMulti formats[] = {
        {272, 182, 13, 8200, 100, 1500, 1200, 1400},
        {266, 183, 6, 7700, 100, 1500, 1200, 1400},
        {268, 148, 10, 8000, 20, 1200, 1000, 1100},
        {264, 147, 6, 7600, 20, 1200, 1000, 1100},
    };
    return formats[std::clamp(iBoitier, 0, 3)];
}

// Sets both the split between the covers and the limit on films, twice this number.
constexpr int FilmsParColonne = 6;
// A title of 38 characters stays whole; one of 39 is cut to its first 37 plus three dots, 40
// characters in all.
constexpr qsizetype TitreMax = 38;

// The number shows when it is not blank and bPerso is off: "DVD" with "12" gives "DVD n°12
// (multi-titres)", otherwise "DVD multi-titres".
QString Legende(const EtatJaqMulti &e, const QString &numero)
{
    if (!Basic::Trim(numero).isEmpty() && !e.bPerso)
        return e.sSupport + QStringLiteral(" n°") + numero + QStringLiteral(" (multi-titres)");
    return e.sSupport + QStringLiteral(" multi-titres");
}

// One film's cell: poster, then title, year line, directors and cast beside it.
void Cellule(Surface &s, const EtatJaqMulti &e, const FormatMulti &f, double z, const FilmJaquette &film, double x0,
             double y0, int slotTitre, int slotRubrique, int slotDonnee)
{
    QString titre = film.titre;
    if (titre.size() > TitreMax)
        titre = titre.left(TitreMax - 1) + QStringLiteral("...");

    const ImageAjustee a = Ajuste(film.affiche, Int(f.afficheL * z), Int(f.afficheH * z));
    // Position used when there is no usable poster: the centre of the poster's area, with no
    // width. In the first format at zoom 1 that is x0 + 800, y0 + 1600, and the text starts there.
    double px = Int((z * (f.afficheL + 200)) / 2 + z * 100) + x0;
    double py = Int((z * (f.afficheH + 200)) / 2 + z * 800) + y0;
    double pw = 0;
    if (a.valide()) {
        pw = a.taille.width();
        // Centres the poster in an area 200 twips larger each way than its maximum size. In the
        // first format at zoom 1, a poster 900 wide lands at x0 + (1400 - 900) / 2 + 100 = x0 +
        // 350.
        px = Int((z * (f.afficheL + 200) - pw) / 2 + z * 100) + x0;
        py = Int((z * (f.afficheH + 200) - a.taille.height()) / 2 + z * 800) + y0;
        s.paintPicture(a.image, px, py, pw, a.taille.height());
    }

    // The text follows the poster's real width and its top edge, so its left margin varies from
    // film to film: a poster at 350, 900 wide, puts the text at 1350.
    const double tx = px + pw + Int(z * 100);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(false);
    s.setFontSize(z * 12);
    s.setForeColor(CouleurSlot(e, slotTitre));
    s.moveTo(tx, py);
    s.print(titre);

    const QColor rubrique = CouleurSlot(e, slotRubrique), donnee = CouleurSlot(e, slotDonnee);
    s.setFontSize(z * 9);
    // From here just x is set again; y comes from the line end that print makes, while printInline
    // leaves the cursor on the line.
    s.setCurrentX(tx);
    s.setForeColor(donnee);
    s.printInline(film.annee);
    s.print(QStringLiteral(" ") + film.pays + QStringLiteral(" ") + film.duree + QStringLiteral("mn ") + film.genres);

    s.setCurrentX(tx);
    s.setForeColor(rubrique);
    // The plural is read from the text itself: a list holding ", " names several directors.
    s.printInline(QStringLiteral("Réalisateur") + (film.realisateurs.contains(QStringLiteral(", ")) ? QStringLiteral("s") : QString())
                  + QStringLiteral(" : "));
    s.setForeColor(donnee);
    s.print(film.realisateurs);

    // The first cast line shares its room with the heading, the next ones start at tx and get
    // more. Both widths are measured in the 9-point data font, so this has to follow the size set
    // above.
    const double lmax1 = z * 6200 - (s.textWidth(QStringLiteral("Avec : ")) + Int(z * 200)) - s.textWidth(QStringLiteral("MM"));
    const double lmax2 = z * 6500 - s.textWidth(QStringLiteral("MMM"));
    s.setCurrentX(tx);
    s.setForeColor(rubrique);
    s.printInline(QStringLiteral("Avec : "));
    s.setForeColor(donnee);
    // The cut works on a local copy, which leaves the film's own cast text as read.
    QString acp = film.avec;
    LignesAvec4 avec;
    const int n = CoupeAvec(s, acp, lmax1, lmax2, avec);
    // With no cast an empty text is still printed, which ends the heading's line; avec[0] is read
    // when at least one line was cut.
    s.print(n == 0 ? QString() : avec[0].trimmed());
    for (int k = 1; k < n; ++k) {
        s.setCurrentX(tx);
        s.print(avec[static_cast<size_t>(k)].trimmed());
    }
}

} // namespace

// Takes its sizes from the same table as the drawing, so a preview centred with it matches what is
// drawn: 272 mm is about 15420 twips, or 4626 at zoom 0.30.
QSizeF FeuilleBrMulti(int iBoitier, double zoom)
{
    const FormatMulti &f = FormatDe(iBoitier);
    return QSizeF(Surface::mmVersTwips(f.w), Surface::mmVersTwips(f.h)) * zoom;
}

// Measures the spine caption first, then draws the cover captions, the film cells, the spine
// caption and the spine frame. The result carries the support data of the last film found, because
// each cell's film overwrites it.
ResultatJaqMulti ImprimJaquetteBrMulti(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier)
{
    const FormatMulti &f = FormatDe(e.iBoitier);
    // Clamped as in FormatDe, so a value below 0 counts as the DVD case here as well.
    const bool dvd = std::clamp(e.iBoitier, 0, 3) == 0;
    const double z = ZoomMulti(papier);
    const double w = Surface::mmVersTwips(f.w), h = Surface::mmVersTwips(f.h), st = Surface::mmVersTwips(f.s);
    // Spine edges in twips at zoom 1; each use multiplies them by z.
    const double gauche = w / 2 - st / 2, droite = w / 2 + st / 2;
    ResultatJaqMulti r;
    r.zoom = z;

    PrepareSurfaceMulti(s, e, papier);
    s.box(0, 0, z * w, z * h, Qt::black);

    const int nb = NombreFilmsMulti(e, 2 * FilmsParColonne);
    // The first film is read ahead because its support number goes into the caption, and the loop
    // below reuses it instead of reading it again. The test on nb keeps at(0) off an empty list.
    const FilmJaquette premier = nb > 0 ? LitFilmMulti(base, e, e.titres.at(0), false) : FilmJaquette{};
    const QString legende = Legende(e, premier.trouve ? premier.numSupport : QString());

    // The spine's size: the caption within 4000 twips along it and the band across it.
    s.setFontName(e.police);
    s.setFontBold(false);
    // On the 13 mm spine the caption gets half the width, about 368 twips at zoom 1; the narrower
    // spines give it their full width.
    const double bande = dvd ? z * st / 2 : z * st;
    const double tailleTranche = std::min(AjusteTitre(s, legende, Int(z * 40), Int(z * 4000), bande), 100.0);
    s.setFontSize(tailleTranche);
    // Size and line height are taken now and kept, since the captions and the cells change the
    // surface's font before the spine is drawn.
    const double ligneTranche = s.textHeight(QStringLiteral("TEST"));

    const double colonneAvant = Int(z * f.colonne);
    const double premiereLigne = z * f.premiere;
    const double pas = Int(z * f.pas);

    // The caption at the top of each cover.
    s.setFontName(e.police);
    s.setFontBold(false);
    // The returned size is not used: the measures that follow rely on the font the call leaves on
    // the surface.
    AjusteTitre(s, legende, z * 40, Int(z * 6000), Int(z * 500));
    const double lw = s.textWidth(legende), lhaut = s.textHeight(legende);
    const double ly = Arrondi(z * 100) + Int((z * 550 - lhaut) / 2 + z * 200);
    // Centres the caption over 6500 twips starting at 100: at zoom 1 a width of 2500 gives (6500 -
    // 2500) / 2 + 100 = 2100. The front caption is the same point moved by the front column's x.
    const double lx = Int((z * 6500 - lw) / 2 + z * 100);
    s.setForeColor(CouleurSlot(e, 1));
    s.moveTo(lx, ly);
    s.print(legende);
    s.setForeColor(CouleurSlot(e, 3));
    s.moveTo(lx + colonneAvant, ly);
    s.print(legende);

    for (int i = 1; i <= nb; ++i) {
        const bool avant = i <= FilmsParColonne;
        // Film 8 goes to the back at rank 2; in the first format on paper its y is 2 × 1500 + 100
        // - 1500 = 1600.
        const int rang = avant ? i : i - FilmsParColonne;
        // The back column's margin is given directly for paper and preview, not multiplied by z.
        const double x0 = avant ? colonneAvant : (papier ? 100 : 50);
        const double y0 = Arrondi(rang * pas + premiereLigne - pas);
        const FilmJaquette film = i == 1 ? premier : LitFilmMulti(base, e, e.titres.at(i - 1), false);
        // The rank comes from i, so the films after a missing one keep their own rows.
        if (!film.trouve)
            continue;
        RetientSupport(r, film);
        if (avant)
            Cellule(s, e, f, z, film, x0, y0, 9, 11, 12);
        else
            Cellule(s, e, f, z, film, x0, y0, 6, 7, 8);
    }

    // The caption along the spine, from near its foot upwards.
    s.setFontName(e.police);
    s.setFontBold(false);
    s.setFontSize(Arrondi(tailleTranche));
    s.setForeColor(CouleurSlot(e, 5));
    // Centres the line across the spine, using the height measured earlier.
    const double tx = z * gauche + (z * st - ligneTranche) / 2;
    // On paper the 250 dots are 300 twips, so the text starts 400 twips above the foot of the
    // sheet.
    const double ty = z * h - z * 700 + PixelsMulti(papier ? z * 250 : z * 30, papier);
    TexteMontant(s, AuPixel(s, tx), AuPixel(s, ty), legende);

    // Drawn last so that the frame lies over whatever the cells and the caption put at the spine's
    // edges.
    s.box(z * gauche, 0, z * droite, z * h, CouleurSlot(e, 0));
    return r;
}

// The centres are listed bottom reels first, so the top one, painted last, overlaps both.
QImage ImageBobines()
{
    // A stack of three reels.
    QImage i(90, 61, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centres[] = {{24, 40}, {66, 40}, {45, 20}};
    for (const QPointF &c : centres) {
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(110, 110, 110));
        p.drawEllipse(c, 19, 19);
        p.setBrush(Qt::white);
        for (int k = 0; k < 5; ++k) {
            // Five holes, one every 72 degrees; at distance 10 and radius 4 they reach 14, inside
            // the reel's radius of 19.
            const double a = k * 2 * 3.14159265 / 5;
            p.drawEllipse(c + QPointF(10 * std::cos(a), 10 * std::sin(a)), 4, 4);
        }
        p.drawEllipse(c, 2.5, 2.5);
    }
    return i;
}

namespace {

// A film reel with its strip running off.
QImage Bobine()
{
    QImage i(160, 120, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(60, 60), 54, 54);
    p.setBrush(Qt::white);
    for (int k = 0; k < 6; ++k) {
        // Six holes, one every 60 degrees, spanning 20 to 44 from the centre: clear of the hub (7)
        // and of the rim (54).
        const double a = k * 3.14159265 / 3;
        p.drawEllipse(QPointF(60 + 32 * std::cos(a), 60 + 32 * std::sin(a)), 12, 12);
    }
    p.drawEllipse(QPointF(60, 60), 7, 7);
    p.setPen(QPen(QColor(40, 40, 40), 6));
    p.drawLine(QPointF(110, 80), QPointF(156, 116));
    return i;
}

// A clapperboard: a dark board with two white rules, under a raised striped bar.
QImage Clap()
{
    QImage i(140, 140, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(10, 50, 120, 84));
    // The bar is drawn in its own turned coordinates; restore then brings back the position, pen
    // and brush for the board's rules.
    p.save();
    p.translate(10, 48);
    // Qt turns clockwise for positive angles, so -18 lifts the right end while the left one stays
    // at (10, 48).
    p.rotate(-18);
    p.drawRect(QRectF(0, -24, 124, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The stripes are 12 wide and 24 apart; the last one ends at 8 + 96 + 12 = 116, within the
    // bar's 124.
    for (int k = 0; k < 5; ++k)
        p.drawPolygon(QPolygonF({QPointF(8 + k * 24, -22), QPointF(20 + k * 24, -22), QPointF(12 + k * 24, -2),
                                 QPointF(0 + k * 24, -2)}));
    p.restore();
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(16, 80), QPointF(124, 80));
    p.drawLine(QPointF(16, 106), QPointF(124, 106));
    return i;
}

// A camera on its stand: two reels on the body, the lens, three legs.
QImage Camera()
{
    QImage i(99, 76, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(50, 50, 50));
    p.drawEllipse(QPointF(30, 14), 12, 12);
    p.drawEllipse(QPointF(56, 14), 12, 12);
    p.drawRect(QRectF(20, 26, 46, 22));
    QPainterPath objectif;
    // The lens widens from 12 at the body (31 to 43) to 24 at its front (25 to 49).
    objectif.addPolygon(QPolygonF({QPointF(66, 31), QPointF(84, 25), QPointF(84, 49), QPointF(66, 43)}));
    p.drawPath(objectif);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    // The legs meet at x 43, the middle of the body's lower edge (20 to 66).
    p.drawLine(QPointF(43, 48), QPointF(25, 74));
    p.drawLine(QPointF(43, 48), QPointF(43, 74));
    p.drawLine(QPointF(43, 48), QPointF(61, 74));
    return i;
}

} // namespace

QImage ImageCentreJaqMulti(int choix)
{
    switch (choix) {
    case 0:
        return Bobine();
    case 1:
        return Clap();
    case 2:
        return Camera();
    default:
        return {};
    }
}

QImage LogoSupportJaqMulti(int iType)
{
    // Types count from 1 and the pictures from 0, so the range is checked before the subtraction.
    if (iType < 1 || iType > 3)
        return {};
    return Forms::Pays().picture(QStringLiteral("Image3"), iType - 1).toImage();
}

} // namespace Jaquettes

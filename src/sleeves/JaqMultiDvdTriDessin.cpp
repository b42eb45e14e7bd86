// The sleeve of three or four films on one disc: two film blocks on the front cover (right),
// one or two on the back (left), the spine between them with the titles (DVD case) or one line
// naming the disc (the narrower cases).
#include "Basic.h"
#include "Decoupage.h"
#include "JaqDblCommun.h"
#include "JaqMultiDessin.h"
#include "JaqMultiDessinCommun.h"
#include "Surface.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Jaquettes {

namespace {

// Positions and poster sizes are twips at zoom 1, counted from the block's corner for bas and from
// the sheet's for the others.
struct FormatTri {
    double w, h, s;    // sheet and spine, millimetres
    int avantX;        // x of the front blocks
    int hautY, basY;   // y of the upper and lower blocks
    int bas;           // bottom of a block's record frame
    int afficheL, afficheH;
    int lignesApercu, lignesPapier; // summary lines shown; 0 on paper: all
    int decalage;      // right shift of the one-line spine text on paper, printer dots
};

// An index outside 0 to 3 falls on the nearest row. The first row's spine shift of 0 goes unused,
// as that case prints titles instead of the single line.
const FormatTri &FormatDe(int iBoitier)
{
    static const FormatTri formats[] = {
        {272, 182, 13, 8500, 100, 5000, 4900, 2400, 3800, 9, 0, 0},
        {266, 183, 6, 8000, 100, 5000, 4900, 2400, 3800, 9, 0, 50},
        {268, 148, 10, 8200, 20, 4100, 4100, 2000, 3000, 5, 7, 100},
        {264, 147, 6, 7900, 20, 4100, 4100, 2000, 3000, 5, 7, 50},
    };
    return formats[std::clamp(iBoitier, 0, 3)];
}

// Apart from z, the fields are twips at zoom 1: each use has to multiply them by the zoom.
struct Feuille {
    double z, wt, ht, st, gauche, droite;
};

Feuille FeuilleDe(const FormatTri &f, double z)
{
    Feuille r{z, Surface::mmVersTwips(f.w), Surface::mmVersTwips(f.h), Surface::mmVersTwips(f.s), 0, 0};
    r.gauche = r.wt / 2 - r.st / 2;
    r.droite = r.wt / 2 + r.st / 2;
    return r;
}

// The line that names the disc on the narrow spines.
QString LigneDisque(const EtatJaqMulti &e, const QString &numero)
{
    // A blank number or bPerso gives the short form, without "n°".
    if (!e.bPerso && !Basic::Trim(numero).isEmpty())
        return e.sSupport + QStringLiteral(" n°") + numero + QStringLiteral(" (multi-titres)");
    return e.sSupport + QStringLiteral(" multi-titres");
}

// One film's block: title in its frame, poster, record and support line.
void Bloc(Surface &s, const EtatJaqMulti &e, const FormatTri &f, double z, bool papier, const FilmJaquette &film,
          double x, double y, const CouleursPlace &c)
{
    // The record's frame runs from 900 below the block's corner, under the title's frame that ends
    // at 800, down to the format's bas.
    s.box(x + Int(100 * z), y + Int(900 * z), x + Int(6600 * z), y + Int(f.bas * z), CouleurSlot(e, c.cadreFiche));

    s.setFontName(e.police);
    s.setFontBold(false);
    // Fits the title in 6000 × 500 twips, a little less than its 6500 × 550 frame. The centring
    // below measures the text in the font this call leaves.
    AjusteTitre(s, film.titre, 40 * z, Int(6000 * z), Int(500 * z));
    s.setForeColor(CouleurSlot(e, c.titre));
    s.moveTo(x + Int((6500 * z - s.textWidth(film.titre)) / 2 + 100 * z),
             y + Int((550 * z - s.textHeight(film.titre)) / 2 + 250 * z));
    s.print(film.titre);
    s.box(x + Int(100 * z), y + Int(250 * z), x + Int(6600 * z), y + Int(800 * z), CouleurSlot(e, c.cadreTitre));

    // The poster is centred in an area 200 twips larger than its limits. In the first format at
    // zoom 1, one of 2400 × 3000 lands at x + 100 + 100 and y + 800 + 500.
    const ImageAjustee a = Ajuste(film.affiche, Int(f.afficheL * z), Int(f.afficheH * z));
    if (a.valide())
        s.paintPicture(a.image, x + Int(100 * z + ((f.afficheL + 200) * z - a.taille.width()) / 2),
                       y + Int(800 * z + ((f.afficheH + 200) * z - a.taille.height()) / 2), a.taille.width(),
                       a.taille.height());

    // The text column depends on the format's poster width, not on the real one, so it stays in
    // place for narrow or missing posters: x + 2600 in the first format at zoom 1, with the lines
    // starting at 2800.
    const double xt = Arrondi(x + (f.afficheL + 200) * z);
    const double m = xt + Int(200 * z);
    const double colonne = Int(4100 * z);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(8 * z);
    s.setCurrentY(y + Int(1100 * z));
    Ecriture w(s, CouleurSlot(e, c.rubrique), CouleurSlot(e, c.donnee));
    // The version and the original title take no line when empty; the lines after them move up.
    if (!film.version.isEmpty()) {
        s.setCurrentX(xt + (colonne - w.largeurGras(film.version)) / 2);
        w.donneeGrasse(film.version);
    }
    if (!film.titreVo.isEmpty()) {
        s.setCurrentX(m);
        w.rubrique(QStringLiteral("Titre Vo : "));
        w.donnee(film.titreVo);
    }
    EcritLignesFiche(s, w, {film.genres, film.realisateurs, film.compositeurs, film.annee, film.pays, film.duree}, m, m,
                     QStringLiteral(" "));

    // Cast: up to four lines, measured in the regular font.
    s.setFontBold(false);
    // The first line's room is reduced by the width of "Année : ", not of "Avec : ", because the
    // cast heading is shifted right to end where "Année : " ends.
    const double lAvec1 = colonne - (s.textWidth(QStringLiteral("Année : ")) + Int(200 * z)) - s.textWidth(QStringLiteral("MM"));
    const double lAvec2 = colonne - s.textWidth(QStringLiteral("MMM"));
    s.setCurrentX(m + w.largeurGras(QStringLiteral("Année : ")) - w.largeurGras(QStringLiteral("Avec : ")));
    w.rubrique(QStringLiteral("Avec : "));
    s.setFontBold(false);
    QString acp = film.avec;
    LignesAvec4 avec;
    const int n = CoupeAvec(s, acp, lAvec1, lAvec2, avec);
    // Without a cast an empty text is written in place of the first line, so avec[0] is not read.
    w.donnee(n == 0 ? QString() : avec[0].trimmed());
    for (int k = 1; k < n; ++k) {
        s.setCurrentX(m);
        w.donnee(avec[static_cast<size_t>(k)].trimmed());
    }

    // Novel: its first line only, cut as measured in bold.
    const double lRoman1 = colonne - (w.largeurGras(QStringLiteral("Scénario : ")) + Int(200 * z));
    const double lSuite = colonne - w.largeurGras(QStringLiteral("MMM"));
    LignesHis lignes;
    QString roman = film.roman;
    CoupeHis(s, roman, lRoman1, lSuite, lignes);
    s.setCurrentX(m);
    w.rubrique(QStringLiteral("Scénario : "));
    // The lines from CoupeHis count from 1, unlike those of CoupeAvec, which start at 0.
    w.donnee(lignes[1]);

    // Summary: as many lines as the case allows.
    const double lResume1 = colonne - (w.largeurGras(QStringLiteral("Résumé : ")) + Int(200 * z));
    s.setCurrentX(m);
    w.rubrique(QStringLiteral("Résumé : "));
    s.setFontBold(false);
    QString resume = film.resume;
    // Refills the array used for the novel, whose line has already been printed.
    const int nResume = CoupeHis(s, resume, lResume1, lSuite, lignes);
    // The summary stops at the record's frame, above the support line when there is one.
    const double basCadre = y + Int(f.bas * z);
    // The support line sits 200 twips above the frame's bottom: 4700 below the corner for a bas of
    // 4900.
    const double yLigneDuBas = y + Int((f.bas - 200) * z);
    // For a summary cut into 12 lines, paper asks for 12 in the two tall formats and 7 in the two
    // short ones, the preview for 9 and 5. The lower limit may stop it sooner, and without a
    // support line it reaches down to the frame.
    ImprimeLignes(s, w, lignes, papier ? (f.lignesPapier == 0 ? nResume : std::min(nResume, f.lignesPapier)) : f.lignesApercu,
                  m, true, e.bPerso ? basCadre : yLigneDuBas);

    // Support line, centred under the block, narrowed to the block's width.
    if (e.bPerso)
        return;
    LigneDuBas(s, e, z, film.infosSupport, x, yLigneDuBas);
}

} // namespace

// FeuilleDe just stores the zoom and leaves the sizes unscaled, so they are multiplied here.
QSizeF FeuilleDvdTri(int iBoitier, double zoom)
{
    const Feuille f = FeuilleDe(FormatDe(iBoitier), zoom);
    return {f.wt * zoom, f.ht * zoom};
}

// Loads the films, settles one spine text size, draws the blocks, then fills the spine. The spine
// comes after the blocks because its support number is the one kept from the last film found.
ResultatJaqMulti ImprimJaquetteDvdTri(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier)
{
    const FormatTri &f = FormatDe(e.iBoitier);
    const double z = ZoomMulti(papier);
    const Feuille g = FeuilleDe(f, z);
    const bool dvd = std::clamp(e.iBoitier, 0, 3) == 0;
    ResultatJaqMulti r;
    r.zoom = z;

    PrepareSurfaceMulti(s, e, papier);
    s.box(0, 0, z * g.wt, z * g.ht, Qt::black);

    // The limit of 4 keeps k within the tables of places and spine points below.
    const FilmsMulti films = LitFilmsMulti(base, e, 4, false);
    const int nb = static_cast<int>(films.size());

    // One size for every spine text: the smallest at which each fits.
    s.setFontName(e.police);
    s.setFontBold(false);
    const double lh = dvd ? z * g.st / 2 : z * g.st;
    // Both the starting value and the ceiling: titles that fit at 14, 11 and 18 are all printed at
    // 11.
    double plusPetite = 100;
    QString ligneDisque;
    if (dvd) {
        for (const auto &film : films)
            if (film)
                plusPetite = std::min(plusPetite, AjusteTitre(s, film->titre, Int(40 * z), Int(4000 * z), lh));
    } else {
        // The empty list is tested before front() is read, then the first film itself, which may
        // be missing.
        ligneDisque = LigneDisque(e, films.empty() || !films.front() ? QString() : films.front()->numSupport);
        plusPetite = std::min(plusPetite, AjusteTitre(s, ligneDisque, Int(40 * z), Int(4000 * z), lh));
    }
    s.setFontSize(plusPetite);
    // The size and the line height are kept here because the blocks change the surface's font
    // before the spine texts are printed.
    const double taille = Arrondi(plusPetite);
    const double h = s.textHeight(QStringLiteral("TEST"));

    const double avantX = Int(z * f.avantX);
    const double dosX = papier ? 200 : 100;
    const double hautY = Arrondi(z * f.hautY);
    const double basY = Int(z * f.basY);
    // Front top, front bottom, back top, back bottom: the order of SlotsPlaces, so one index gives
    // a film both its place and its colours.
    const double places[4][2] = {{avantX, hautY}, {avantX, basY}, {dosX, hautY}, {dosX, basY}};
    for (int k = 0; k < nb; ++k) {
        // A missing film leaves its place empty and the next ones do not move: the fourth stays at
        // the bottom of the back.
        if (!films[static_cast<size_t>(k)])
            continue;
        const FilmJaquette &film = *films[static_cast<size_t>(k)];
        Bloc(s, e, f, z, papier, film, places[k][0], places[k][1], SlotsPlaces[static_cast<size_t>(k)]);
        RetientSupport(r, film);
    }

    const double gauche = z * g.gauche, droite = z * g.droite;
    if (dvd) {
        const ImageAjustee logo = Ajuste(e.logoSupport, Int(600 * z), Int(600 * z));
        if (logo.valide()) {
            const double lx = gauche + (droite - gauche - logo.taille.width()) / 2;
            s.paintPicture(logo.image, lx, 100 * z, logo.taille.width(), logo.taille.height());
            s.paintPicture(logo.image, lx, z * g.ht - 600 * z, logo.taille.width(), logo.taille.height());
        }
        // A number that evaluates to zero is not printed. It goes 250 twips above the foot, over
        // the lower logo's area, which starts at 600.
        if (!e.bPerso && Basic::Val(r.sNumSupport) != 0) {
            const QString numero = Basic::Trim(r.sNumSupport);
            s.setFontName(QStringLiteral("Arial"));
            s.setFontBold(false);
            s.setFontSize(8 * z);
            s.setForeColor(CouleurSlot(e, SlotJaqMulti::Utilisateur));
            s.moveTo(gauche + (droite - gauche - s.textWidth(numero)) / 2, z * g.ht - 250 * z);
            s.print(numero);
        }
    }

    // Texts turned along the spine.
    s.setFontName(e.police);
    s.setFontBold(false);
    s.setFontSize(taille);
    s.setForeColor(CouleurSlot(e, SlotJaqMulti::TexteTranche));
    // Each half of the spine holds one line, centred across it: a half of 368 with a line height
    // of 200 leaves 84 on each side.
    const double moitie = (droite - gauche) / 2;
    const double colG = gauche + (moitie - h) / 2;
    const double colD = gauche + moitie + (moitie - h) / 2;
    const double yBas = z * g.ht - 700 * z;
    // The texts run upwards, so these are their starting points. On the DVD sheet at zoom 1, a
    // text of 4000 twips starting 700 above the foot ends at 4700, short of the middle at about
    // 5159.
    const double yHaut = z * (g.ht / 2) - 100 * z;
    if (dvd) {
        // Films 1 and 2 share the lower half of the spine, films 3 and 4 the upper one.
        const double points[4][2] = {{colG, yBas}, {colD, yBas}, {colG, yHaut}, {colD, yHaut}};
        for (int k = 0; k < nb; ++k)
            if (films[static_cast<size_t>(k)])
                TexteMontant(s, AuPixel(s, points[k][0]), AuPixel(s, points[k][1]), films[static_cast<size_t>(k)]->titre);
    } else {
        // The shift is counted in device pixels: 50 dots on paper are 60 twips. The 400 dots of dy
        // are 480 twips downwards, so the line starts 220 above the foot.
        const double dx = papier ? PixelsMulti(z * f.decalage, true) : PixelsMulti(5 * z, false);
        const double dy = papier ? PixelsMulti(400 * z, true) : PixelsMulti(30 * z, false);
        TexteMontant(s, AuPixel(s, colG + dx), AuPixel(s, yBas + dy), ligneDisque);
    }

    // Frame and middle line come after the texts, so they are drawn over them where they meet.
    s.box(gauche, 0, droite, z * g.ht, CouleurSlot(e, SlotJaqMulti::CadreTranche));
    if (dvd)
        s.line(gauche, z * (g.ht / 2), droite, z * (g.ht / 2), CouleurSlot(e, SlotJaqMulti::CadreTranche));
    return r;
}

} // namespace Jaquettes

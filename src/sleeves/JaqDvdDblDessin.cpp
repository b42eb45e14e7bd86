/*
 * Draws the sleeve of a two-film disc on a Surface, either with a record for each film or with
 * posters alone. The sheet lies on its side: x runs along the height of the case and y across its
 * unfolded width, so the spine is a horizontal band between the two panels. Both entry points
 * compute the measures, prepare the surface and draw the cutting lines, write the spine, fill the
 * two panels, and on the DVD case finish the spine with medium picture and number. Font, colour
 * and position are state of the shared surface, so a step sets what it needs before it measures or
 * prints.
 */
#include "JaqDvdDblDessin.h"

#include "Decoupage.h"
#include "JaqDblCommun.h"
#include "Surface.h"

#include <cmath>

namespace Jaquettes {

namespace {

// Paper twips of the layout's fixed lengths.
constexpr double HautCadre = 6500;
// Width left to the spine titles when the small posters take the far end of the spine.
constexpr double LimiteTitresAffichettes = 7000;
constexpr double HautTitreTranche = 300;
constexpr double TaillePoliceTitre = 40;

// Apart from the zoom Z, these are unscaled paper twips, and each use multiplies them by Z. The
// spine lies between P and E; F is the frame length, 96 % of H.
struct Cotes {
    double Z, H, L, S, P, E, F;
    GeometrieDvdDbl g;
};

Cotes CotesDe(const OptionsJaqDvdDbl &o, double zoom)
{
    Cotes c{};
    c.Z = zoom;
    c.g = GeometrieDvdDblDe(o.format);
    c.H = Surface::mmVersTwips(c.g.hMm);
    c.L = Surface::mmVersTwips(c.g.wMm);
    c.S = Surface::mmVersTwips(c.g.sMm);
    // For the DVD case, 272 mm wide with a 13 mm spine, P is about 7342 and E about 8079.
    c.P = c.L / 2 - c.S / 2;
    c.E = c.L / 2 + c.S / 2;
    c.F = c.H - c.H * 4 / 100;
    return c;
}

QColor couleur(const OptionsJaqDvdDbl &o, int slot)
{
    // The options array mixes colours with switches: slots 16 and 20 are compared with 0 or 1
    // elsewhere and are not meant for this function.
    return Surface::couleurWindows(o.couleurs.at(static_cast<size_t>(slot)));
}

void Preparation(Surface &s, const OptionsJaqDvdDbl &o, const Cotes &c, bool papier)
{
    s.setUnite(Surface::Unite::Twips);
    // The chosen thickness counts on paper only; the preview keeps lines of width 1.
    if (papier)
        s.setDrawWidth(std::clamp(o.trait, 1, 15));
    else
        s.setDrawWidth(1);
    s.setFontItalic(false);
    s.setFontUnderline(false);
    // The cutting line of the sleeve, then the folds of the spine.
    s.box(0, 0, c.Z * c.H, c.Z * c.L, Qt::black);
    s.box(0, c.Z * c.P, c.Z * c.H, c.Z * c.E, couleur(o, 0));
}

// The spine's texts: both titles on the DVD case, one line of support text on the narrow ones.
// `ligne1` is the title of the first line, `numero` the disc number of the narrow spines.
void Tranche(Surface &s, const OptionsJaqDvdDbl &o, const Cotes &c, const QString &ligne1,
             const QString &ligne2, const QString &numero)
{
    const double Z = c.Z;
    // Slot 20 at 1 lets the titles use the whole frame length; otherwise they stop at the limit
    // kept for the small posters.
    const double limite = o.couleurs[20] == 1 ? c.F : LimiteTitresAffichettes;
    s.setFontName(o.police);
    s.setFontBold(false);
    const double t1 = AjusteTitre(s, ligne1, Int(Z * TaillePoliceTitre), Int(Z * limite), Int(Z * HautTitreTranche));
    const double t2 = AjusteTitre(s, ligne2, Int(Z * TaillePoliceTitre), Int(Z * limite), Int(Z * HautTitreTranche));
    // Each title is fitted alone, then both take the smaller size so that the two lines match: 28
    // and 20 give 20. The narrow spines use that size for their support text.
    s.setFontSize(std::min(t1, t2));
    s.setForeColor(couleur(o, 5));
    if (o.format == FormatBoitier::DVD) {
        const double x0 = Arrondi(Z * 1000), y0 = Arrondi(Z * 50);
        s.setCurrentX(x0 - 50);
        s.setCurrentY(y0 + Int(Z * 7000) + (Z * 1300 - 2 * s.textHeight(QStringLiteral("TT"))) / 2);
        s.print(ligne1);
        s.setCurrentX(x0 - 50);
        s.print(ligne2);
    } else {
        s.setCurrentX(100);
        s.setCurrentY(Z * c.P + (Z * c.E - Z * c.P - s.textHeight(QStringLiteral("TT"))) / 2);
        // With a number 12 the line ends in "n°12 (multi-titres)"; a blank number or a
        // personalised sleeve gives the plain "multi-titres".
        if (!numero.trimmed().isEmpty() && !o.personnalisee)
            s.print(o.sSupport + QStringLiteral(" n°") + numero + QStringLiteral(" (multi-titres)"));
        else
            s.print(o.sSupport + QStringLiteral(" multi-titres"));
    }
}

// A small poster laid on its side at the far end of the DVD spine; `rang` 0 is the outermost
// cell, 1 the one beside it.
void PetiteAffiche(Surface &s, const Cotes &c, const QString &fichier, int rang)
{
    const double Z = c.Z;
    const ImageAjustee t = AjusteEtTourne(s, fichier, Int(Z * 1000), Int(Z * 900));
    // Without a usable picture the cell stays empty and the other poster does not move.
    if (!t.valide())
        return;
    const double cellule = Z * 1000;
    // At zoom 1 on a DVD sleeve, rank 0 has its right edge at 10268 and rank 1 at 9268. A picture
    // 900 wide is centred in its cell, so at rank 0 it starts at 9318.
    const double droite = Int(Z * c.H) - Z * 50 - rang * cellule;
    const double x = droite - (cellule - t.taille.width()) / 2 - t.taille.width();
    const double y = Z * 50 + Int(Z * 7160) + (cellule - t.taille.height()) / 2;
    s.paintPicture(t.image, x, y, t.taille.width(), t.taille.height());
}

// The medium picture and the turned disc number of the DVD spine.
void FinTrancheDVD(Surface &s, const OptionsJaqDvdDbl &o, const Cotes &c, const QString &numero, bool papier)
{
    const double Z = c.Z;
    const ImageAjustee m = Ajuste(o.medium, Int(Z * 600), Int(Z * 600));
    // Centred in the first 1200 twips: a picture 600 wide covers 300 to 900 and ends before the
    // titles, which start at 950.
    if (m.valide())
        s.paintPicture(m.image, (Arrondi(Z * 1200) - m.taille.width()) / 2,
                       Z * 50 + Int(Z * 7000) + (Z * 1300 - m.taille.height()) / 2, m.taille.width(),
                       m.taille.height());
    // On the DVD case the number is always printed when the disc has one; the window's own
    // "Imprimer n° DVD" choice is left as the user set it.
    bool ok = false;
    // Only a number other than zero is printed: "12" passes, while an empty text, "0" and "12A" do
    // not.
    const double n = numero.trimmed().toDouble(&ok);
    if (o.personnalisee || !ok || n == 0)
        return;
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(false);
    s.setFontSize(Z * 10);
    s.setForeColor(couleur(o, 10));
    // The number is turned, so its width runs down the sheet and is what gets centred in the 1300
    // band: 300 wide, it starts at 7550 at zoom 1.
    const double largeur = s.textWidth(numero);
    s.setCurrentX(DecalageNumeroTwips(papier, Z, s.dpi()));
    s.setCurrentY(Z * 50 + Int(Z * 7000) + (Int(Z * 1300) - largeur) / 2);
    s.printRotated(numero, 270);
}

// The film's frame with its title, record, support line, large poster and small spine poster.
void Fiche(Surface &s, const OptionsJaqDvdDbl &o, const Cotes &c, const FilmJaquette &f, double fy,
           int slotBoite, int slotCadre, int slotTitre, int slotRubrique, int slotDonnee, int rangAffichette)
{
    const double Z = c.Z;
    const GeometrieDvdDbl &g = c.g;
    // Half of the 4 % that F leaves out of H, about 206 twips on the DVD case, is the margin at
    // each end.
    const double fx = Arrondi((Z * c.H - Z * c.F) / 2);
    s.box(fx, fy, fx + Int(Z * c.F), fy + Z * HautCadre, couleur(o, slotCadre));
    if (o.format == FormatBoitier::DVD && o.couleurs[20] == 0 && !f.affiche.isEmpty())
        PetiteAffiche(s, c, f.affiche, rangAffichette);

    // Title in its box.
    s.box(fx + Z * 100, fy + Z * 100, fx + Z * 100 + Z * (c.F - 200), fy + Z * 800, couleur(o, slotBoite));
    s.setFontName(o.police);
    s.setFontBold(false);
    // The returned size is not needed: the lines below measure and print with the font size left
    // on the surface.
    AjusteTitre(s, f.titre, Int(Z * TaillePoliceTitre), Int(Z * (c.F - 200)), Int(Z * 500));
    s.setForeColor(couleur(o, slotTitre));
    s.setCurrentX(fx + Int(Z * 100) + (Z * (c.F - 200) - s.textWidth(f.titre)) / 2);
    s.setCurrentY(fy + Z * 100 + (Z * 700 - s.textHeight(f.titre)) / 2);
    s.print(f.titre);

    // A title the film table does not hold keeps its frame and title, and nothing else.
    if (!f.trouve)
        return;

    // The record, right of the poster column.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(Z * g.policeFiche);
    // The text column starts just past the poster column, whose width depends on the case format.
    const double dx = Arrondi(fx + Z * (g.afficheL + 50));
    const double Tz = Int(Z * g.colonneTexte);
    s.setCurrentY(fy + Int(Z * 1200));
    Ecriture e(s, couleur(o, slotRubrique), couleur(o, slotDonnee));
    auto rubrique = [&e](const QString &t) { e.rubrique(t); };
    auto donnee = [&e](const QString &t, bool finLigne) { e.donnee(t, finLigne); };
    auto largeurGras = [&e](const QString &t) { return e.largeurGras(t); };
    const QString genre = QStringLiteral("Genre : ");
    if (!f.titreVo.isEmpty()) {
        // The start is shifted by the difference between the two label widths, so both labels end
        // at the same x. With "Genre : " 600 wide and "Titre Vo : " 800, the latter starts at 100
        // instead of 300 and both end at 900.
        s.setCurrentX(dx + Int(Z * 300) + largeurGras(genre) - largeurGras(QStringLiteral("Titre Vo : ")));
        rubrique(QStringLiteral("Titre Vo : "));
        donnee(f.titreVo, true);
    }
    s.setCurrentX(dx + Int(Z * 300));
    rubrique(genre);
    donnee(f.genres + QStringLiteral(" en ") + f.couleur, true);
    s.setCurrentX(dx + Int(Z * 300));
    rubrique(QStringLiteral("Réalisateur : "));
    donnee(f.realisateurs, true);
    s.setFontBold(false);
    s.setCurrentX(dx + Int(Z * 300) + s.textWidth(QStringLiteral("Réalisateur : ")) - s.textWidth(QStringLiteral("Musique : ")));
    rubrique(QStringLiteral("Musique : "));
    donnee(f.compositeurs, true);
    s.setCurrentX(dx + Int(Z * 350));
    rubrique(QStringLiteral("Année : "));
    // False keeps the line open so that country and length follow on it; the closing " mn" ends
    // it.
    donnee(f.annee, false);
    rubrique(QStringLiteral("    Pays : "));
    donnee(f.pays, false);
    rubrique(QStringLiteral("    Durée : "));
    donnee(f.duree, false);
    e.rubrique(QStringLiteral(" mn"), true);

    // Actors: up to three lines.
    const double lAnnee = largeurGras(QStringLiteral("Année : "));
    // The first line loses the room of its indent and label, so it is cut shorter than the
    // following ones.
    const double lmax1Avec = Tz - (Int(Z * 350) + largeurGras(QStringLiteral("Année : M")));
    const double lmaxSuite = Tz - largeurGras(QStringLiteral("MM"));
    s.setCurrentX(dx + Int(Z * 350) + lAnnee - largeurGras(QStringLiteral("Avec : ")));
    rubrique(QStringLiteral("Avec : "));
    // The plain weight is set before the cut, which is given this surface to work with.
    s.setFontBold(false);
    QString acteurs = f.avec;
    LignesAvec avec;
    const int n = CoupeAvec(s, acteurs, lmax1Avec, lmaxSuite, avec);
    // Even without actors an empty text is written, to end the line the label opened.
    donnee(n >= 1 ? avec[0] : QString(), true);
    for (const QString &ligne : {avec[1], avec[2]}) {
        if (ligne.isEmpty())
            continue;
        s.setCurrentX(dx + Int(Z * 200));
        donnee(ligne, true);
    }
    s.setCurrentX(dx + Int(Z * 200));
    rubrique(QStringLiteral("Scénario : "));
    donnee(f.roman, true);

    // Summary: up to twelve lines.
    const double lmax1His = Tz - (largeurGras(QStringLiteral("Résumé : M")) + Z * 200);
    s.setCurrentX(dx + Int(Z * 200));
    rubrique(QStringLiteral("Résumé : "));
    s.setFontBold(false);
    QString resume = f.resume;
    LignesHis lignes;
    CoupeHis(s, resume, lmax1His, lmaxSuite, lignes, 12);
    // The summary lines are read from index 1, unlike the actors, which start at 0. An empty line
    // is skipped and leaves no gap.
    for (int i = 1; i <= 12; ++i) {
        const QString ligne = lignes.at(static_cast<size_t>(i)).trimmed();
        if (ligne.isEmpty())
            continue;
        // The first line goes on after the label, so only the later ones return to the indent.
        if (i > 1)
            s.setCurrentX(dx + Int(Z * 200));
        donnee(ligne, true);
    }

    // The support line, centred near the bottom of the frame.
    if (o.couleurs[16] == 1 && !o.personnalisee && !f.infosSupport.isEmpty()) {
        s.setFontBold(false);
        s.setForeColor(couleur(o, 10));
        s.setCurrentX(Z * 200 + (Z * c.F - s.textWidth(f.infosSupport)) / 2);
        // Placed upwards from the bottom of the frame: a text 200 high starts 250 twips above it
        // at zoom 1, whatever the length of the summary.
        s.setCurrentY(fy + Z * HautCadre - s.textHeight(f.infosSupport) - Z * 50);
        s.print(f.infosSupport);
    }

    // The large poster, centred in its column, its top fixed below the title.
    const ImageAjustee a = Ajuste(f.affiche, Int(Z * g.afficheL), Int(Z * g.afficheH));
    // A missing poster leaves its column blank; the text keeps its place.
    if (a.valide())
        s.paintPicture(a.image, Z * 250 + (Z * (g.afficheL + 200) - a.taille.width()) / 2, fy + Z * 950,
                       a.taille.width(), a.taille.height());
}

} // namespace

GeometrieDvdDbl GeometrieDvdDblDe(FormatBoitier format)
{
    switch (format) {
    case FormatBoitier::DVDSlim:
        return {183, 266, 6, 6000, 3800, 5000, 11};
    case FormatBoitier::BluRay:
        return {148, 268, 10, 5000, 3000, 4000, 9};
    case FormatBoitier::BluRaySlim:
        return {147, 264, 6, 5000, 3000, 4000, 9};
    case FormatBoitier::DVD:
        break;
    }
    // DVD leaves the switch to land here, and so does any value without a case of its own.
    return {182, 272, 13, 6000, 3800, 5000, 11};
}

double DecalageNumeroTwips(bool papier, double zoom, double dpi)
{
    // 340 dots at 1200 dots an inch: the same 408 twips on any printer.
    if (papier)
        return zoom * 340 * 1440.0 / 1200.0;
    // Ten pixels of the preview, whatever its scale: 150 twips at 96 dots per inch, 300 at 48. A
    // resolution of 0 counts as 96 to avoid a division by zero.
    return 10 * 1440.0 / (dpi > 0 ? dpi : 96);
}

void ImprimJaquetteHor(Surface &s, const OptionsJaqDvdDbl &o, const FilmJaquette &haut,
                       const FilmJaquette &bas, double zoom, bool papier)
{
    const Cotes c = CotesDe(o, zoom);
    Preparation(s, o, c, papier);
    // The number passed here appears on the narrow spines only; on the DVD case FinTrancheDVD
    // prints one.
    Tranche(s, o, c, bas.titre, haut.titre, haut.numSupport);
    const double Z = c.Z;
    // The frame is centred in the upper panel, then repeated below the spine at the same distance.
    // On the DVD case the frames start at 421 and 8500, and the second ends 420 twips before the
    // edge.
    const double fyHaut = Arrondi((Z * c.P - Z * HautCadre) / 2);
    const double fyBas = Arrondi(fyHaut + Z * c.E);
    // The numbers are colour slots for title box, frame, title, labels and data, a separate set
    // for each film; the last one is the spine cell of the small poster.
    Fiche(s, o, c, haut, fyHaut, 1, 2, 6, 7, 8, 1);
    Fiche(s, o, c, bas, fyBas, 3, 4, 9, 11, 12, 0);
    if (o.format == FormatBoitier::DVD)
        FinTrancheDVD(s, o, c, bas.numSupport, papier);
}

void ImprimJaquetteAffiche(Surface &s, const OptionsJaqDvdDbl &o, const FilmJaquette &premier,
                           const FilmJaquette &second, double zoom, bool papier)
{
    const Cotes c = CotesDe(o, zoom);
    Preparation(s, o, c, papier);
    Tranche(s, o, c, premier.titre, second.titre, second.numSupport);
    const double Z = c.Z;
    const double fx = Arrondi((Z * c.H - Z * c.F) / 2);
    const double fy1 = Arrondi((Z * c.P - Z * HautCadre) / 2);
    const double fy2 = Arrondi(Z * c.E + fy1);
    // The box is given as the poster stands before its turn: bw becomes the extent down the panel
    // and bh the one along it. On the DVD case that is 6974 by 9802. A poster 6974 high exceeds
    // the 6500 frame, and centring starts it 237 above fy, still inside the panel.
    const double bw = Int(Z * 95 * c.P / 100), bh = Int(Z * 95 * c.H / 100);
    const struct {
        const FilmJaquette &film;
        double fy;
        // The second film takes the upper panel and the inner spine cell, the first film the lower
        // panel and the outermost cell.
        int rang;
    } passes[] = {{second, fy1, 1}, {premier, fy2, 0}};
    for (const auto &p : passes) {
        // Without a poster file the film leaves both its panel and its spine cell empty.
        if (p.film.affiche.isEmpty())
            continue;
        if (o.format == FormatBoitier::DVD && o.couleurs[20] == 0)
            PetiteAffiche(s, c, p.film.affiche, p.rang);
        const ImageAjustee t = AjusteEtTourne(s, p.film.affiche, bw, bh);
        if (t.valide())
            s.paintPicture(t.image, fx + (Z * c.F - t.taille.width()) / 2, p.fy + (Z * HautCadre - t.taille.height()) / 2,
                           t.taille.width(), t.taille.height());
    }
    if (o.format == FormatBoitier::DVD)
        FinTrancheDVD(s, o, c, second.numSupport, papier);
}

} // namespace Jaquettes

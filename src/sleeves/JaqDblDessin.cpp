/*
 * Draws the two-film sleeve on a Surface from two film records already read and one set of
 * options, as a landscape or a portrait sheet. Each entry point sets the unit and the pen, fits
 * the spine titles, draws each film through Face or Panneau, and fills the number or reel place.
 * Face and Panneau both hand the film's record to BlocFiche, which writes downwards from the
 * cursor they have set. Font, colour and cursor are state of the surface that the routines share,
 * so text has to be measured in the font and weight it will be printed in.
 */
#include "JaqDblDessin.h"

#include "Decoupage.h"
#include "JaqDblCommun.h"
#include "Surface.h"

namespace Jaquettes {

namespace {

// `slot` is an index into the options' 23 entries; at() throws on an index outside 0 to 22 instead
// of reading past the array.
QColor couleur(const OptionsJaqDbl &o, int slot)
{
    return Surface::couleurWindows(o.couleurs.at(static_cast<size_t>(slot)));
}

// These are indices for couleur(), not colours. Slots 0, 5 and 10 are common to both films and are
// read directly where they are needed.
struct Emplacements {
    int boite, bande, titre, rubrique, donnee;
};
// The upper portrait panel takes Gauche and the lower one Droite, so list entry 0 keeps the Droite
// colours in both layouts.
constexpr Emplacements Gauche{2, 1, 6, 7, 8};
constexpr Emplacements Droite{4, 3, 9, 11, 12};

void Preparation(Surface &s, const OptionsJaqDbl &o, bool papier)
{
    s.setUnite(Surface::Unite::Twips);
    // The preview ignores the chosen width and draws with 1; on paper 0 becomes 1 and 40 becomes
    // 15.
    s.setDrawWidth(papier ? std::clamp(o.trait, 1, 15) : 1);
    // The drawing below changes bold as it goes but sets neither italic nor underline, so a style
    // left on the surface would run through the sheet.
    s.setFontItalic(false);
    s.setFontUnderline(false);
}

// The number must parse as a whole: "12" is printed, while "12b", an empty text and "0" are not.
// "0" is also what the cassette reader stores for a null number.
bool NumeroImprime(const OptionsJaqDbl &o, const QString &numero)
{
    bool ok = false;
    const double n = numero.trimmed().toDouble(&ok);
    return o.couleurs[15] == 1 && !o.personnalisee && ok && n != 0;
}

// Both spine titles fitted apart, from 40 points at the zoom; they share the smaller size.
double TailleTranche(Surface &s, const OptionsJaqDbl &o, const QString &t0, const QString &t1, double largeur, double z)
{
    // The font has to be in place before the fitting, which measures the titles with it.
    s.setFontName(o.police);
    s.setFontBold(false);
    // Each title may take half of the 1500 twip spine. At zoom 0.30 the fitting starts at 12
    // points, with 225 twips as the height limit.
    const double a = AjusteTitre(s, t0, Int(40 * z), Int(largeur * z), Int(750 * z));
    const double b = AjusteTitre(s, t1, Int(40 * z), Int(largeur * z), Int(750 * z));
    // The surface is left at the second title's size, which may be the larger one, so the caller
    // must set the returned size itself.
    return std::min(a, b);
}

// The row of year, country and duration, from the cursor's x.
void LigneAnnee(Ecriture &e, const FilmJaquette &f, const QString &pays, const QString &duree)
{
    // The pieces follow one another on the same row; only the final " mn" ends the line.
    e.rubrique(QStringLiteral("Année : "));
    e.donnee(f.annee, false);
    e.rubrique(pays);
    e.donnee(f.premierPays, false);
    e.rubrique(duree);
    e.donnee(f.duree, false);
    e.rubrique(QStringLiteral(" mn"), true);
}

// The record block of a film from the cursor's y: `xc` is the column's left edge, `colonne` its
// width for the cutting, `decalage` the indent of the headings (500 on the landscape faces and
// the portrait panels alike), `lignesResume` the summary lines shown.
struct Bloc {
    // `xc` and `centrage` arrive already multiplied by the zoom, `centrage` being counted from
    // `xc`; `colonne` is at full size and is multiplied in BlocFiche.
    double xc, colonne, centrage, z;
    int lignesResume;
    QString genre, pays, duree;
};

// Only x is set here: y moves on with each value that ends its line. The caller sets the font, its
// size and the starting y beforehand.
void BlocFiche(Surface &s, Ecriture &e, const FilmJaquette &f, const Bloc &b)
{
    const double z = b.z;
    if (!f.version.trimmed().isEmpty()) {
        s.setCurrentX(b.xc + Int(b.centrage - e.largeurGras(f.version) / 2));
        e.donneeGrasse(f.version);
    }
    if (!f.titreVo.isEmpty()) {
        // Shifts the heading by the difference of the two widths so that its colon falls under
        // that of "Genre : ". With widths of 600 and 800, it starts 200 twips left of the indent.
        s.setCurrentX(b.xc + Int(500 * z) + e.largeurGras(QStringLiteral("Genre : ")) - e.largeurGras(QStringLiteral("Titre Vo : ")));
        e.rubrique(QStringLiteral("Titre Vo : "));
        e.donnee(f.titreVo);
    }
    s.setCurrentX(b.xc + Int(500 * z));
    e.rubrique(QStringLiteral("Genre : "));
    e.donnee(b.genre);
    s.setCurrentX(b.xc + Int(500 * z));
    e.rubrique(QStringLiteral("Réalisateur : "));
    e.donnee(f.realisateur);
    // Same alignment on the colon, this time against "Réalisateur : ".
    s.setCurrentX(b.xc + Int(500 * z) + e.largeurGras(QStringLiteral("Réalisateur : ")) - e.largeurGras(QStringLiteral("Musique : ")));
    e.rubrique(QStringLiteral("Musique : "));
    e.donnee(f.compositeur);
    s.setCurrentX(b.xc + Int(350 * z));
    LigneAnnee(e, f, b.pays, b.duree);

    // The first row of actors loses the heading, its 350 indent and one M of margin. "Année : " is
    // measured because "Avec : " is placed to end at the same x.
    const double lmax1 = Int(b.colonne * z) - (e.largeurGras(QStringLiteral("Année : M")) + Int(350 * z));
    const double lmax2 = Int(b.colonne * z) - e.largeurGras(QStringLiteral("MM"));
    s.setCurrentX(b.xc + Int(350 * z) + e.largeurGras(QStringLiteral("Année : ")) - e.largeurGras(QStringLiteral("Avec : ")));
    e.rubrique(QStringLiteral("Avec : "));
    // rubrique has just left bold on, while the names are printed in regular; cutting in bold
    // would give wrong widths.
    s.setFontBold(false);
    QString acteurs = f.avec;
    LignesAvec avec;
    const int n = CoupeAvec(s, acteurs, lmax1, lmax2, avec);
    // An empty value is written even when no row was cut, because it ends the heading's line;
    // without it "Scénario : " would land on the same row.
    e.donnee(n >= 1 ? avec[0] : QString());
    for (const QString &ligne : {avec[1], avec[2]}) {
        if (ligne.isEmpty())
            continue;
        s.setCurrentX(b.xc + Int(200 * z));
        e.donnee(ligne);
    }
    s.setCurrentX(b.xc + Int(200 * z));
    e.rubrique(QStringLiteral("Scénario : "));
    e.donnee(f.roman);

    s.setCurrentX(b.xc + Int(200 * z));
    e.rubrique(QStringLiteral("Résumé : "));
    // As for the actors, the first summary row gives up the heading, the indent and one M; the
    // following rows use lmax2.
    const double lmaxR = Int(b.colonne * z) - (e.largeurGras(QStringLiteral("Résumé : M")) + Int(200 * z));
    s.setFontBold(false);
    QString resume = f.resume;
    LignesHis lignes;
    CoupeHis(s, resume, lmaxR, lmax2, lignes, std::min(b.lignesResume, LignesHisMax));
    // The summary rows are read from index 1, unlike the actors' rows, which start at 0. The bound
    // matches the one given to CoupeHis.
    for (int i = 1; i <= std::min(b.lignesResume, LignesHisMax); ++i) {
        const QString ligne = lignes.at(static_cast<size_t>(i)).trimmed();
        if (ligne.isEmpty())
            continue;
        // Row 1 continues after the heading; later rows go back to the indent.
        if (i > 1)
            s.setCurrentX(b.xc + Int(200 * z));
        e.donnee(ligne);
    }
}

// The leading spaces let the result be appended to the genre. A colourised copy wins over the
// stored colour: a silent one gives " muet colorisé", whatever f.couleur holds.
QString TexteCouleurPaysage(const FilmJaquette &f)
{
    QString t = f.muet ? QStringLiteral(" muet") : QString();
    if (f.colorise)
        return t + QStringLiteral(" colorisé");
    return t + (f.couleur == QLatin1String("noir et blanc") ? QStringLiteral(" en noir et blanc") : QStringLiteral(" en couleurs"));
}

// One face of the landscape sleeve.
void Face(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &f, double x0, double y0, const Emplacements &em,
          bool gauche, double z, bool papier)
{
    s.box(x0 + Int(100 * z), y0 + Int(1200 * z), x0 + Int(6600 * z), y0 + Int(10400 * z), couleur(o, em.boite));

    s.setFontName(o.police);
    s.setFontBold(false);
    // The returned size is not needed, as it stays on the surface for the centring and the
    // printing below.
    AjusteTitre(s, f.titre, Int(40 * z), Int(6000 * z), Int(800 * z));
    s.setForeColor(couleur(o, em.titre));
    // Centres the fitted title over the 6500 twip face: at zoom 1 a title 4500 wide starts at x0 +
    // 1100.
    s.setCurrentX(x0 + Int(100 * z + (6500 * z - s.textWidth(f.titre)) / 2));
    s.setCurrentY(y0 + Int(250 * z + (900 * z - s.textHeight(f.titre)) / 2));
    s.print(f.titre);
    const QColor bande = couleur(o, em.bande);
    const double g = x0 + Int(100 * z), d = x0 + Int(6600 * z), h = y0 + Int(250 * z), b = y0 + Int(1100 * z);
    s.line(g, h, d, h, bande);
    s.line(g, h, g, b, bande);
    s.line(d, h, d, b, bande);
    s.line(g, b, d, b, bande);

    // Option 20 at 0 puts a small poster of each film at the head of the spine. x is therefore
    // absolute rather than counted from x0, and the left film's poster goes 1450 twips below the
    // right one's.
    if (o.couleurs[20] == 0 && !f.affiche.isEmpty()) {
        const ImageAjustee a = Ajuste(f.affiche, Int(1500 * z), Int(1400 * z));
        if (a.valide())
            s.paintPicture(a.image, 7050 * z + (1500 * z - a.taille.width()) / 2,
                           (Int(1400 * z) - a.taille.height()) / 2 + (gauche ? 1500 * z : 50 * z), a.taille.width(),
                           a.taille.height());
    }

    // The title used the chosen font; the record goes back to Arial, and its size follows the zoom
    // unrounded, 3.6 points at 0.30.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12 * z);
    Ecriture e(s, couleur(o, em.rubrique), couleur(o, em.donnee));
    if (o.affichesSeules) {
        const ImageAjustee a = Ajuste(f.affiche, Int(6100 * z), Int(8700 * z));
        if (a.valide())
            s.paintPicture(a.image, x0 + Int(200 * z + (6300 * z - a.taille.width()) / 2),
                           y0 + Int(1300 * z + (8800 * z - a.taille.height()) / 2), a.taille.width(), a.taille.height());
        // At zoom 1 the tallest poster ends at y0 + 10050, so this row at 10100 stays clear of it.
        if (o.resumeInfos) {
            s.setCurrentX(x0 + Int(500 * z));
            s.setCurrentY(10100 * z + y0);
            LigneAnnee(e, f, QStringLiteral("          Pays : "), QStringLiteral("         Durée : "));
        }
    } else {
        // Counts the photo names. With none the poster may spread over the face; with one or two
        // it keeps to the left half.
        const int photos = (f.photo1.isEmpty() ? 0 : 1) + (f.photo2.isEmpty() ? 0 : 1);
        const double wp = photos == 0 ? 6400 : 3100;
        const ImageAjustee a = Ajuste(f.affiche, Int(wp * z), Int(3000 * z));
        if (a.valide())
            s.paintPicture(a.image, x0 + Int(100 * z + ((wp + 200) * z - a.taille.width()) / 2),
                           y0 + Int(1300 * z + (3000 * z - a.taille.height()) / 2), a.taille.width(), a.taille.height());
        // A first photo that is alone gets the full height. With two, at zoom 1, they sit within
        // 1300 to 2800 and 2900 to 4400 below y0.
        const double hp = photos == 1 ? 3000 : 1500;
        const ImageAjustee p1 = Ajuste(f.photo1, Int(3000 * z), Int(hp * z));
        if (p1.valide())
            s.paintPicture(p1.image, x0 + Int(3400 * z + (3100 * z - p1.taille.width()) / 2),
                           y0 + Int(1300 * z + (hp * z - p1.taille.height()) / 2), p1.taille.width(), p1.taille.height());
        const ImageAjustee p2 = Ajuste(f.photo2, Int(3000 * z), Int(1500 * z));
        if (p2.valide())
            s.paintPicture(p2.image, x0 + Int(3400 * z + (3100 * z - p2.taille.width()) / 2),
                           y0 + Int(2900 * z + (1500 * z - p2.taille.height()) / 2), p2.taille.width(), p2.taille.height());
        // Starts the record below the picture zone, before BlocFiche writes its first row.
        s.setCurrentY(Int(4500 * z) + y0);
        const Bloc bloc{x0, 6600, 100 * z + 6500 * z / 2, z, papier ? LignesHisMax : 11,
                  f.premierGenre + TexteCouleurPaysage(f), QStringLiteral("          Pays : "), QStringLiteral("         Durée : ")};
        // A title the film table does not hold keeps its face and title, and no record.
        if (f.trouve)
            BlocFiche(s, e, f, bloc);
    }

    // Under the face: the user's name, or the tape's text on two lines.
    s.setFontBold(false);
    s.setForeColor(couleur(o, 10));
    // The user's name is the default; a tape text replaces it and is not added to it.
    QString premiere = o.utilisateur, seconde;
    bool deux = false;
    if (o.couleurs[16] == 1 && !o.personnalisee && !f.infosSupport.trimmed().isEmpty()) {
        const QString t = f.infosSupport.trimmed();
        // The "!" is the separator put in by the cassette reader when a line break was asked for:
        // "a - b!c" gives "a - b" above "c".
        const qsizetype i = t.indexOf(QLatin1Char('!'));
        deux = i >= 0;
        premiere = deux ? t.left(i) : t;
        seconde = deux ? t.mid(i + 1) : QString();
    }
    s.setCurrentX(x0 + Int(100 * z + (6500 * z - s.textWidth(premiere)) / 2));
    s.setCurrentY(Int(10500 * z) + y0);
    // Measured before printing, since the second row is placed from the first one's top plus this
    // height.
    const double hauteur = s.textHeight(premiere);
    s.print(premiere);
    if (deux) {
        s.setCurrentX(x0 + Int(100 * z + (6500 * z - s.textWidth(seconde)) / 2));
        s.setCurrentY(Int(10500 * z) + y0 + hauteur);
        s.print(seconde);
    }
}

// One panel of the portrait sleeve.
void Panneau(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &f, double y0, const Emplacements &em,
             bool haut, double z)
{
    const double x0 = Arrondi(1000 * z);
    s.box(x0, y0, x0 + Int(10000 * z), y0 + 6500 * z, couleur(o, em.boite));
    if (o.couleurs[20] == 0 && !f.affiche.isEmpty()) {
        const ImageAjustee t = AjusteEtTourne(s, f.affiche, Int(1500 * z), Int(1400 * z));
        if (t.valide()) {
            // Right edge of this film's slot on the spine. At zoom 1 it is 11350 for the lower
            // panel and 9850 for the upper one, so the two posters stand side by side, each in a
            // slot 1500 wide.
            const double r = Int(11400 * z) - 50 * z - (haut ? 1500 * z : 0);
            s.paintPicture(t.image, r - (1500 * z - t.taille.width()) / 2 - t.taille.width(),
                           50 * z + Int(7000 * z) + (1500 * z - t.taille.height()) / 2, t.taille.width(), t.taille.height());
        }
    }
    s.box(x0 + 100 * z, y0 + 100 * z, x0 + 100 * z + 9800 * z, y0 + 800 * z, couleur(o, em.bande));
    s.setFontName(o.police);
    s.setFontBold(false);
    AjusteTitre(s, f.titre, Int(40 * z), Int(9600 * z), Int(600 * z));
    s.setForeColor(couleur(o, em.titre));
    s.setCurrentX(Int(100 * z) + x0 + (9800 * z - s.textWidth(f.titre)) / 2);
    s.setCurrentY((700 * z - Arrondi(s.textHeight(f.titre))) / 2 + 100 * z + y0);
    s.print(f.titre);

    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(Int(12 * z));
    Ecriture e(s, couleur(o, em.rubrique), couleur(o, em.donnee));
    // The poster's area ends at 5050 at zoom 1; this column starts at 4850, and BlocFiche's 200
    // indent brings the continuation rows to that same 5050.
    const double xc = Arrondi(x0 + 3850 * z);
    s.setCurrentY(Int(1200 * z) + y0);
    // The summary keeps six rows on paper and in the preview alike, and the colour text leaves out
    // silent and colourised copies.
    const Bloc bloc{xc, 6000, 6500 * z / 2 + 100 * z, z, 6, f.premierGenre + QStringLiteral(" en ") + f.couleur,
              QStringLiteral("         Pays : "), QStringLiteral("        Durée : ")};
    if (f.trouve)
        BlocFiche(s, e, f, bloc);

    // Written on one row: unlike Face, this does not split the text at a "!".
    if (o.couleurs[16] == 1 && !o.personnalisee && !f.infosSupport.isEmpty()) {
        s.setFontBold(false);
        s.setForeColor(couleur(o, 10));
        s.setCurrentX(1000 * z + (10000 * z - s.textWidth(f.infosSupport)) / 2);
        // Placed from the panel's bottom edge upwards, 50 twips above it, so the text's height has
        // to be known first.
        s.setCurrentY(y0 + 6500 * z - s.textHeight(f.infosSupport) - 50 * z);
        s.print(f.infosSupport);
    }
    const ImageAjustee a = Ajuste(f.affiche, Int(3800 * z), Int(5000 * z));
    if (a.valide())
        s.paintPicture(a.image, (1000 * z + 50 * z) + (4000 * z - a.taille.width()) / 2,
                       y0 + 800 * z + (5700 * z - a.taille.height()) / 2, a.taille.width(), a.taille.height());
}

} // namespace

void ImprimJaquetteK7Paysage(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &droite,
                             const FilmJaquette &gauche, double zoom, bool papier)
{
    const double z = zoom;
    Preparation(s, o, papier);
    const double y0 = Arrondi(100 * z);
    // Top of the spine frame: with posters it starts at 3000, below their two slots.
    const double hautBoite = o.couleurs[20] == 0 ? 3000 : 250;
    s.box(0, 0, 15750 * z, 11400 * z, Qt::black);
    // Fitted now but applied only before the spine titles, because the faces change the font. The
    // titles rise from 10350, so 6480 stops them at 3870, under the posters, and 9000 at 1350.
    const double taille = TailleTranche(s, o, droite.titre, gauche.titre, o.couleurs[20] == 0 ? 6480 : 9000, z);

    Face(s, o, gauche, 0, y0, Gauche, true, z, papier);
    Face(s, o, droite, Int(8900 * z), y0, Droite, false, z, papier);

    // The spine's foot: the tape number in a black box, or the reel.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12 * z);
    // The spine shows a single number, that of list entry 0; the reel takes its place when there
    // is none to print.
    if (NumeroImprime(o, droite.numSupport)) {
        s.setFontBold(true);
        s.setForeColor(Qt::black);
        const double th = s.textHeight(droite.numSupport), tw = s.textWidth(droite.numSupport);
        s.box(7050 * z, 10500 * z + y0, 8550 * z, y0 + 10500 * z + 100 * z + th, Qt::black);
        s.setCurrentX(Int(7050 * z) + Int((1500 * z - tw) / 2));
        s.setCurrentY(Int(10500 * z) + y0 + 50 * z);
        s.print(droite.numSupport);
    } else {
        const ImageAjustee b = Ajuste(o.bobine, Int(800 * z), Int(600 * z));
        if (b.valide())
            s.paintPicture(b.image, Int(7050 * z) + (1500 * z - b.taille.width()) / 2, 10500 * z + y0, b.taille.width(),
                           b.taille.height());
    }

    // The two titles written upwards side by side, entry 0 in the first column.
    s.setFontName(o.police);
    s.setFontBold(false);
    s.setFontSize(taille);
    s.setForeColor(couleur(o, 5));
    // The row height comes from a fixed text, so both columns have the same width whatever the
    // titles are.
    const double colonne = s.textHeight(QStringLiteral("TT"));
    // Centres the two columns in the spine: with columns of 500 at zoom 1 they start at 7300 and
    // 7800.
    const double xA = Arrondi(7050 * z + (1500 * z - 2 * colonne) / 2);
    s.setCurrentX(xA);
    s.setCurrentY(Int(10350 * z) + y0);
    s.printRotated(droite.titre, 90);
    s.setCurrentX(Arrondi(xA + colonne));
    s.setCurrentY(Int(10350 * z) + y0);
    s.printRotated(gauche.titre, 90);

    const QColor c0 = couleur(o, 0);
    const double g = Int(7050 * z), d = Int(8550 * z), h = Int(hautBoite * z) + y0, b = Int(10400 * z) + y0;
    s.line(g, h, d, h, c0);
    s.line(g, h, g, b, c0);
    s.line(d, h, d, b, c0);
    s.line(g, b, d, b, c0);
}

void ImprimJaquetteK7Portrait(Surface &s, const OptionsJaqDbl &o, const FilmJaquette &bas,
                              const FilmJaquette &haut, double zoom, bool papier)
{
    const double z = zoom;
    Preparation(s, o, papier);
    // At zoom 1 the upper panel covers 50 to 6550, the spine 7050 to 8550 and the lower panel 9050
    // to 15550.
    const double X0 = Arrondi(1000 * z), Y0 = Arrondi(50 * z), Ys = Y0 + Int(7000 * z);
    s.box(0, 0, 11400 * z, 15750 * z, Qt::black);

    // With the posters on the spine, the frame ends at 8200 at zoom 1, just before the upper
    // film's slot, which starts at 8350.
    const double W = o.couleurs[20] == 1 ? 10000 : 7000;
    s.setFontSize(TailleTranche(s, o, bas.titre, haut.titre, W, z));
    s.setForeColor(couleur(o, 5));
    s.setCurrentX(X0 + 50);
    // Centres two rows in the band; printing the first title moves y down, so the second one only
    // needs its x set again.
    s.setCurrentY(Ys + (1500 * z - 2 * s.textHeight(QStringLiteral("TT"))) / 2);
    s.print(bas.titre);
    s.setCurrentX(X0 + 50);
    s.print(haut.titre);
    const QColor c0 = couleur(o, 0);
    const double E = X0 + Int((W + 200) * z), F = Ys + Int(1500 * z);
    s.line(X0, Ys, X0, F, c0);
    s.line(X0, Ys, E, Ys, c0);
    s.line(E, Ys, E, F, c0);
    s.line(X0, F, E, F, c0);

    Panneau(s, o, haut, Y0, Gauche, true, z);
    Panneau(s, o, bas, Arrondi(9000 * z + 50 * z), Droite, false, z);

    // Decided once, because the box here and the text at the end must agree.
    const bool numero = NumeroImprime(o, bas.numSupport);
    if (numero) {
        s.box(X0 - 800 * z, Ys, X0 - 100 * z, Ys + Int(1500 * z), c0);
    } else {
        const ImageAjustee b = Ajuste(o.bobine, Int(600 * z), Int(800 * z));
        if (b.valide())
            s.paintPicture(b.image, (Arrondi(1200 * z) - b.taille.width()) / 2,
                           Int(7000 * z) + 50 * z + (1500 * z - b.taille.height()) / 2, b.taille.width(), b.taille.height());
    }

    // Written downwards in the left margin: the user's name beside each panel, the tape number
    // in its box.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(false);
    s.setFontSize(12 * z);
    s.setForeColor(couleur(o, 10));
    const QString utilisateur = o.utilisateur.trimmed();
    // Measured after the font is set. The text runs down the page, so its width is what centres it
    // vertically: 2500 wide at zoom 1, it starts at 2050 and 11050.
    const double u = s.textWidth(utilisateur), n = s.textWidth(bas.numSupport);
    if (!utilisateur.isEmpty()) {
        s.setCurrentX(Arrondi(800 * z));
        s.setCurrentY(50 * z + (6500 * z - u) / 2);
        s.printRotated(utilisateur, 270);
        s.setCurrentX(Arrondi(800 * z));
        s.setCurrentY(9000 * z + 50 * z + (6500 * z - u) / 2);
        s.printRotated(utilisateur, 270);
    }
    if (numero) {
        s.setCurrentX(Arrondi(800 * z));
        s.setCurrentY(Int(7000 * z) + 50 * z + (Int(1500 * z) - n) / 2);
        s.printRotated(bas.numSupport, 270);
    }
}

} // namespace Jaquettes

/*
 * Draws a tape's whole sleeve on one surface: back at the left, spine in the middle, front at the
 * right, every position given in full-size twips and multiplied by one scale. The spine title is
 * measured first, because its layout goes out through `etat`, but it is painted last, so its font
 * size is kept in between. The record block prints downwards from a moving pen, and where that pen
 * stops decides how much height the photos get. Font, weight and colour are state of the surface
 * shared by the local helpers, so the order of calls matters.
 */
#include "Decoupage.h"
#include "JaquetteDisque.h"
#include "Surface.h"

#include <cmath>

namespace Jaquettes {

namespace {

// Rounds down, while Rd rounds to the nearest integer, a half going to the even one in the default
// rounding mode: Rd(2.5) is 2.
double I(double v) { return std::floor(v); }
double Rd(double v) { return std::nearbyint(v); }

// A blank name or MOVET.BMP, in upper or lower case, counts as no photo.
bool EstPhoto(const QString &fichier)
{
    const QString f = fichier.trimmed();
    return !f.isEmpty() && f.compare(QStringLiteral("MOVET.BMP"), Qt::CaseInsensitive) != 0;
}

} // namespace

// `tit1` and `tit2` are rewritten only for a title on two lines, so they are current only when
// `coupe1` is true.
void DessineJaquetteK7(Surface &s, const DonneesJaquette &d, EtatTranche &etat)
{
    const bool imp = d.impression;
    // The preview ignores `echelle`; when printing, a zero or negative scale falls back to 1.
    const double z = imp ? (d.echelle > 0 ? d.echelle : 1.0) : 0.30;
    etat.zoom = z;
    const double m = Rd(z * 100); // every vertical position lies one top margin lower
    // The margin is added after the rounding: at 0.30, Y(200) is 60 + 30 = 90. Horizontal
    // positions take no such shift.
    auto Y = [&](double c) { return I(z * c) + m; };
    auto couleur = [&d](int slot) { return Surface::couleurWindows(d.couleurs[size_t(slot)]); };
    const FicheJaquette &f = d.fiche;

    s.setUnite(Surface::Unite::Twips);
    if (imp) {
        s.setDrawWidthPoints(d.trait);
        s.setMonochrome(d.noirEtBlanc);
    } else {
        // The preview resets both settings, so it stays in colour even when grey printing is
        // chosen.
        s.setDrawWidth(1);
        s.setMonochrome(false);
    }
    s.box(0, 0, 15750 * z, 11400 * z, Qt::black);

    // The spine title's size, and its two halves when it needs two lines.
    const QString titre = TitreJaquette(f.titre, f.anneeFilm, d.options.sansAnnee);
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    double taille = std::max(1.0, I(40 * z));
    s.setFontSize(taille);
    etat.uneligne = true;
    const double limite = I(z * (imp ? 8200 : 7200));
    // At scale 1 the size falls from 40 one by one; reaching 25, below the threshold of 26,
    // switches to two lines. In the preview it starts at 12 and switches at 6.
    while (s.textWidth(titre) > limite && taille - 1 >= 1) {
        taille -= 1;
        s.setFontSize(taille);
        if (taille < I(26 * z)) {
            etat.uneligne = false;
            break;
        }
    }
    const int lignes = etat.uneligne ? 1 : 2;
    // The spine is 1500 wide: one line may be 1400 high, two lines at most 750 each.
    taille = ReduitPolice(s, 1, 1, [&] {
        return s.textHeight(titre) > I(1400 * z) || lignes * s.textHeight(titre) > 1500 * z;
    });
    etat.coupe1 = false;
    if (!etat.uneligne) {
        etat.tit1.clear();
        etat.tit2.clear();
        const qsizetype n = titre.size();
        // Looks for the first space from about the middle: "Le Grand Bleu" gives "Le Grand" and
        // "Bleu". The floor of 0 matters because Qt counts a negative start from the end of the
        // string.
        qsizetype blanc = titre.indexOf(QLatin1Char(' '), std::max<qsizetype>(0, n / 2 - 1));
        // A second search starts a third of the way in; with no space there either, the title is
        // cut in mid-word at half its length.
        if (blanc < 0)
            blanc = titre.indexOf(QLatin1Char(' '), std::max<qsizetype>(0, n / 3 - 1));
        if (blanc >= 0) {
            etat.tit1 = titre.left(blanc);
            etat.tit2 = titre.mid(blanc + 1);
        } else {
            etat.tit1 = titre.left(n / 2);
            etat.tit2 = titre.mid(n / 2);
        }
        etat.coupe1 = true;
        // Each half must stay on the spine as a whole title would.
        taille = ReduitPolice(s, 1, 1, [&] {
            return std::max(s.textWidth(etat.tit1), s.textWidth(etat.tit2)) > limite;
        });
    }
    // Kept because the fonts set below replace it before the spine title is printed.
    const double tailleTranche = taille;

    // Top band of the back: reel, clapperboard and the program's name between them.
    const QSizeF bobine = TauxW(QSizeF(d.images.bobine.size()), I(1200 * z), I(1000 * z));
    if (!bobine.isEmpty())
        s.paintPicture(d.images.bobine, 50 * z, Y(200), bobine.width(), bobine.height());
    const QSizeF clap = TauxW(QSizeF(d.images.clap.size()), I(1200 * z), I(1200 * z));
    if (!clap.isEmpty())
        s.paintPicture(d.images.clap, I(5600 * z), Y(100), clap.width(), clap.height());
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(true);
    s.setFontSize(16 * z);
    const QString appli = d.options.titreAppli;
    // The name has to fit between the two pictures, so their widths come off the 6000 available.
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(appli) > I(6000 * z) - (bobine.width() + clap.width()); });
    s.setForeColor(Qt::black);
    s.moveTo(I(100 * z + (6500 * z - s.textWidth(appli)) / 2), I((1000 * z - s.textHeight(appli)) / 2 + 200 * z) + m);
    s.print(appli);

    s.box(I(100 * z), Y(2600), I(6600 * z), Y(10400), couleur(3));

    // The two horizontal titles and their boxes.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontSize(36 * z);
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(titre) > I(6000 * z); });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(titre) > I(900 * z); });
    // Measured once, after both reductions, as the back and the front print the title at the same
    // size in boxes of equal size.
    const double tw = s.textWidth(titre), th = s.textHeight(titre);
    s.setForeColor(couleur(6));
    s.moveTo(I(100 * z + (6500 * z - tw) / 2), I((900 * z - th) / 2 + 1600 * z) + m);
    s.print(titre);
    s.setForeColor(couleur(7));
    s.moveTo(I(9000 * z + (6500 * z - tw) / 2), I((900 * z - th) / 2 + 250 * z) + m);
    s.print(titre);
    // Takes unscaled design coordinates and does the scaling itself; callers must not multiply by
    // z.
    auto cadre = [&](double x1, double y1, double x2, double y2, const QColor &c) {
        s.line(I(x1 * z), Y(y1), I(x2 * z), Y(y1), c);
        s.line(I(x1 * z), Y(y2), I(x2 * z), Y(y2), c);
        s.line(I(x1 * z), Y(y1), I(x1 * z), Y(y2), c);
        s.line(I(x2 * z), Y(y1), I(x2 * z), Y(y2), c);
    };
    cadre(100, 1600, 6600, 2500, couleur(1));
    cadre(9000, 250, 15500, 1150, couleur(2));

    // The record block.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12 * z);
    // Captions print in bold, so their width is taken in bold; the former weight is put back for
    // the caller.
    auto largeurGras = [&](const QString &t) {
        const bool avant = s.fontBold();
        s.setFontBold(true);
        const double l = s.textWidth(t);
        s.setFontBold(avant);
        return l;
    };
    // Leaves the surface in bold, as `donnee` leaves it in regular weight; text measured
    // afterwards depends on which ran last.
    auto rubrique = [&](const QString &t) {
        s.setFontBold(true);
        s.setForeColor(couleur(8));
        s.printInline(t);
    };
    auto donnee = [&](const QString &t) {
        s.setFontBold(false);
        s.setForeColor(couleur(9));
        s.printInline(t);
    };
    auto fin = [&] { s.print(QString()); };
    const double A = I(500 * z), B = I(350 * z), C = I(200 * z);
    // Only blank names count here, so MOVET.BMP suppresses the extra blank lines although EstPhoto
    // refuses to paint it.
    const bool sansPhotos = f.fichiers[1].trimmed().isEmpty() && f.fichiers[2].trimmed().isEmpty();
    s.setCurrentY(Y(2700));
    const QString v = f.versionK7.trimmed();
    if (v == QLatin1String("3") || v == QLatin1String("4") || v == QLatin1String("6")) {
        const QString vo = QStringLiteral("Version Originale");
        s.setFontBold(true);
        s.setForeColor(Qt::black);
        s.setCurrentX(I(100 * z + (6500 * z - s.textWidth(vo)) / 2));
        s.print(vo);
    }
    // Drops the first and last characters, the parentheses: "(Jaws)" becomes "Jaws". Under three
    // characters nothing would remain, and the line is left out.
    const QString titreVo = (f.titreVo.size() < 3 ? QString() : f.titreVo.mid(1, f.titreVo.size() - 2)).trimmed();
    if (!titreVo.isEmpty()) {
        // Starting at the difference of the two widths makes both captions end at the same x, so
        // the values line up.
        s.setCurrentX(A + largeurGras(QStringLiteral("Genre : ")) - largeurGras(QStringLiteral("Titre Vo : ")));
        rubrique(QStringLiteral("Titre Vo : "));
        donnee(titreVo);
        fin();
    }
    QString genres = f.genres;
    if (f.muet)
        genres += QStringLiteral(" muet");
    // The colourised flag wins over black and white; a silent film may read "Drame muet en noir et
    // blanc".
    genres += d.options.repaint == QLatin1String("1") ? QStringLiteral(" colorisé")
              : f.noirEtBlanc                          ? QStringLiteral(" en noir et blanc")
                                                       : QStringLiteral(" en couleurs");
    s.setCurrentX(A);
    rubrique(QStringLiteral("Genre : "));
    donnee(genres);
    fin();
    s.setCurrentX(A);
    rubrique(QStringLiteral("Réalisateur : "));
    donnee(f.realisateurs);
    fin();
    s.setCurrentX(A + largeurGras(QStringLiteral("Réalisateur : ")) - largeurGras(QStringLiteral("Musique : ")));
    rubrique(QStringLiteral("Musique : "));
    donnee(f.compositeurs);
    fin();
    s.setCurrentX(B);
    rubrique(QStringLiteral("Année : "));
    donnee(f.annee);
    rubrique(QStringLiteral("          Pays : "));
    donnee(f.pays[0]);
    rubrique(QStringLiteral("         Durée : "));
    donnee(f.duree);
    rubrique(QStringLiteral(" mn"));
    fin();
    if (sansPhotos)
        fin();
    // The cast starts under the year's value: w1 is the room from there to the right edge, w2 the
    // room for the following lines, which start at C.
    const double finAnnee = B + largeurGras(QStringLiteral("Année : "));
    const double w1 = I(6600 * z) - finAnnee;
    const double w2 = I(6600 * z) - largeurGras(QStringLiteral("MMMM"));
    s.setCurrentX(finAnnee - largeurGras(QStringLiteral("Avec : ")));
    rubrique(QStringLiteral("Avec : "));
    // The caption left the surface in bold, but the cast is cut to the widths of regular text.
    s.setFontBold(false);
    LignesAvec avec;
    QString acp = f.avec;
    const int n = CoupeAvec(s, acp, w1, w2, avec);
    // Runs at least once, so that an empty cast still ends the caption's line.
    for (int i = 0; i < std::max(n, 1); ++i) {
        if (i > 0)
            s.setCurrentX(C);
        donnee(avec[size_t(i)]);
        fin();
    }
    if (sansPhotos)
        fin();
    s.setCurrentX(C);
    rubrique(QStringLiteral("Scénario : "));
    donnee(f.roman);
    fin();
    s.setCurrentX(C);
    rubrique(QStringLiteral("Résumé : "));
    const double h1 = I(6600 * z) - (C + largeurGras(QStringLiteral("Résumé : ")));
    const double h2 = I(6600 * z) - largeurGras(QStringLiteral("MM"));
    s.setFontBold(false);
    LignesHis lignesResume;
    QString resume = f.resume;
    // Summary lines are read from index 1, unlike the cast's from 0, and capped at 11 in print and
    // 9 in the preview.
    const int nb = std::min(CoupeHis(s, resume, h1, h2, lignesResume), imp ? 11 : 9);
    bool ligneRubrique = true;
    for (int i = 1; i <= nb; ++i) {
        if (lignesResume[size_t(i)].trimmed().isEmpty())
            continue;
        if (i > 1) {
            // True until some text is printed: if entry 1 is blank, the pen is still beside the
            // caption and must leave that line first.
            if (ligneRubrique)
                fin();
            s.setCurrentX(C);
        }
        donnee(lignesResume[size_t(i)]);
        fin();
        ligneRubrique = false;
    }
    double haut = s.currentY() + 100 * z;

    // Foot of the back: the user's name, or the tape's information on two lines.
    s.setFontBold(false);
    // "A!B" prints A above B; without "!" the whole text goes on the first line.
    const qsizetype bang = d.infosK7.indexOf(QLatin1Char('!'));
    auto centreDos = [&](const QString &t, double y) {
        s.moveTo(I(100 * z + (6500 * z - s.textWidth(t)) / 2), y);
        s.print(t);
    };
    if (d.options.infosSupport && !d.infosK7.trimmed().isEmpty()) {
        const QString premiere = bang < 0 ? d.infosK7 : d.infosK7.left(bang);
        const QString seconde = bang < 0 ? QString() : d.infosK7.mid(bang + 1);
        s.setForeColor(Qt::black);
        centreDos(premiere, Y(10500));
        centreDos(seconde, Y(10500) + s.textHeight(premiere));
    } else {
        s.setForeColor(couleur(10));
        centreDos(d.options.nomUtilisateur, Y(10500));
    }

    cadre(7050, 2000, 8550, 10400, couleur(0));
    s.box(I(9300 * z), Y(1650), I(15200 * z), Y(10400), couleur(4));

    // Posters: small on the spine, large on the front.
    if (!f.fichiers[0].trimmed().isEmpty()) {
        const QSizeF p = TauxW(QSizeF(f.affiche.size()), I(1500 * z), I(1800 * z));
        if (!p.isEmpty())
            s.paintPicture(f.affiche, I(7050 * z) + (1500 * z - p.width()) / 2,
                           I(50 * z) + I((1800 * z - p.height()) / 2) + m, p.width(), p.height());
        const QSizeF g = TauxW(QSizeF(f.affiche.size()), I(5700 * z), I(8700 * z));
        if (!g.isEmpty())
            s.paintPicture(f.affiche, I(9300 * z + (5900 * z - g.width()) / 2),
                           I(1650 * z + (8750 * z - g.height()) / 2) + m, g.width(), g.height());
    }

    // Photos in the room left under the summary.
    double hauteur;
    // At scale 1, text ending at 8000 leaves 10500 - 8000 - 100 = 2400 for the photos. Shorter
    // text gives them a fixed top and a height of 2900.
    if (haut >= Y(7400)) {
        hauteur = Y(10400) - haut - 100 * z;
    } else {
        hauteur = I(3000 * z) - 100 * z;
        haut = Y(7400) - 100 * z;
    }
    hauteur = Rd(hauteur);
    // A text reaching the foot of the box leaves no height, and the photos are dropped.
    if (hauteur > 0) {
        if (EstPhoto(f.fichiers[1])) {
            // Alone, photo 1 may span 6400; a name for photo 2 halves that, its own column
            // starting at 3500.
            const double w = f.fichiers[2].trimmed().isEmpty() ? 6400 : 3100;
            const QSizeF t = TauxW(QSizeF(f.photo1.size()), I(w * z), hauteur);
            if (!t.isEmpty())
                s.paintPicture(f.photo1, I(200 * z + (w * z - t.width()) / 2), haut + (hauteur - t.height()) / 2,
                               t.width(), t.height());
        }
        if (EstPhoto(f.fichiers[2])) {
            const QSizeF t = TauxW(QSizeF(f.photo2.size()), I(3000 * z), hauteur);
            if (!t.isEmpty())
                s.paintPicture(f.photo2, I(3500 * z + (3100 * z - t.width()) / 2), haut + (hauteur - t.height()) / 2,
                               t.width(), t.height());
        }
    }

    // Under the spine: the tape number in its box, or a small reel.
    bool okNumero = false;
    const int numero = d.numK7.trimmed().toInt(&okNumero);
    // Text that is no integer, or zero, gives the reel instead. The text itself is printed, so
    // "007" keeps its zeros.
    if (d.options.numero && okNumero && numero != 0) {
        s.setFontBold(true);
        s.setForeColor(Qt::black);
        const QString num = d.numK7.trimmed();
        s.box(7050 * z, 10500 * z + m, 8550 * z, 10500 * z + 100 * z + s.textHeight(num) + m, Qt::black);
        s.moveTo(I(7050 * z) + I((1500 * z - s.textWidth(num)) / 2), I(10500 * z) + 50 * z + m);
        s.print(num);
    } else {
        const QSizeF b = TauxW(QSizeF(d.images.bobine.size()), I(800 * z), I(600 * z));
        if (!b.isEmpty())
            s.paintPicture(d.images.bobine, I(7050 * z) + (1500 * z - b.width()) / 2, 10500 * z + m, b.width(),
                           b.height());
    }

    // The user's name on the front, in the weight the number left.
    s.setFontSize(12 * z);
    s.setForeColor(couleur(10));
    s.moveTo(I(9000 * z + (6500 * z - s.textWidth(d.options.nomUtilisateur)) / 2), Y(10500));
    s.print(d.options.nomUtilisateur);

    // The spine title, upwards from its lower end.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontSize(tailleTranche);
    s.setForeColor(couleur(5));
    const double h = s.textHeight(titre);
    const double bas = Y(10350);
    if (etat.uneligne) {
        s.moveTo(Rd(7050 * z + (1500 * z - h) / 2), bas);
        s.printRotated(titre, 90);
    } else {
        // Centres the pair: with h = 700 at scale 1, the halves start at 7100 and 7800 and end at
        // 8500, inside the box's 8550.
        const double x = Rd(7050 * z + (1500 * z - 2 * h) / 2);
        s.moveTo(x, bas);
        s.printRotated(etat.tit1, 90);
        s.moveTo(Rd(x + h), bas);
        s.printRotated(etat.tit2, 90);
    }
}

} // namespace Jaquettes

/*
 * Draws the sleeves of a disc holding several films, for a CD case and for a DVD case. Both fit
 * the disc's title, then list the films down the back with a small poster each, the pen's height
 * carrying from one row to the next, and lay larger posters on the front. The front's places come
 * from a table of fifteen cells, from which the number of films and the layout code choose. Font
 * and pen belong to the surface, so each text is measured straight after its font is set.
 */
#include "JaqDvdMultiDessin.h"

#include "ArticlesTitres.h"
#include "Decoupage.h"
#include "JaqDivXCommun.h"
#include "Surface.h"

#include <QColor>

namespace Jaquettes {

namespace {

QColor Couleur(const DonneesMultiDivX &d, int slot) { return Surface::couleurWindows(d.couleurs[size_t(slot)]); }

// Sets every font attribute, including turning bold and italic off, so the rows do not depend on
// what was drawn before.
void Police(Surface &s, const QString &nom, double taille, const QColor &couleur)
{
    s.setFontName(nom);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(taille);
    s.setForeColor(couleur);
}

// Films beyond FilmsDisqueMax are ignored, on the back and on the front alike, because both loops
// use this count.
int NbFilms(const DonneesMultiDivX &d) { return int(std::min<size_t>(d.films.size(), FilmsDisqueMax)); }

// The posters on the front: cells of the diagram laid from `base`, each poster reduced (never
// enlarged) into its box, left-aligned and centred down the box.
void AffichesFace(Surface &s, const DonneesMultiDivX &d, double baseX, double baseY, double extra41)
{
    const int n = NbFilms(d);
    const bool deux = n == 2;
    // This must stay the same test as the four-film case of CasesFilms. Those layouts use columns
    // 0 and 2, and the narrower step of 2.4 cm puts them at 0 and 4.8 cm; with the usual 3.75 cm
    // step they would stand at 0 and 7.5 cm.
    const bool quatre41 = n == 4 && d.disposition != 0 && d.disposition != 40;
    const double largeur = deux ? Cm(5) : Cm(3.2);
    const double hauteur = deux ? Cm(10) : Cm(5);
    const double pas = deux ? Cm(12) / 2.2 : quatre41 ? Cm(12) / 5 : Cm(12) / 3.2;
    // Two rows of 5 cm posters, whatever the page's margins.
    const double rang = Cm(5);
    // Cells 0 to 2 are the upper row and 3 to 5 the lower one. Cells 6, 7 and 8 are the middle,
    // left and right columns at half a row down. 9 and 10 are the two-film pair, 11 to 14 a square
    // of two columns by two rows. The same index reads both arrays, so they must change together.
    const double cx[15] = {0, pas, 2 * pas, 0, pas, 2 * pas, pas, 0, 2 * pas, 0, pas, 0, pas, 0, pas};
    const double cy[15] = {0, 0, 0, rang, rang, rang, rang / 2, rang / 2, rang / 2, 0, 0, 0, 0, rang, rang};
    const std::vector<int> cases = CasesFilms(n, d.disposition);
    for (int k = 0; k < n && k < int(cases.size()); ++k) {
        const int c = cases[size_t(k)];
        // A cell of -1 means that the layout gives this film no place. The poster list may be
        // shorter than the film list, so its size is checked apart.
        if (c < 0 || size_t(k) >= d.affiches.size())
            continue;
        const QImage &image = d.affiches[size_t(k)];
        const QSizeF taille = TailleReduite(TailleNaturelle(image), largeur, hauteur);
        if (taille.isEmpty())
            continue;
        const double x = baseX + cx[c] + (quatre41 ? extra41 : 0);
        // A poster 4 cm high in a 5 cm box starts 0.5 cm below the top of its cell.
        const double y = baseY + cy[c] + (hauteur - taille.height()) / 2;
        s.paintPicture(image, x, y, taille.width(), taille.height());
    }
}

// Returns an empty size when the film has no entry in the poster list. Callers test for it before
// they index `affiches`, so the test also guards that access.
QSizeF AfficheDos(const DonneesMultiDivX &d, int k, double wmax, double hmax)
{
    if (size_t(k) >= d.affiches.size())
        return {};
    return TauxW(TailleNaturelle(d.affiches[size_t(k)]), wmax, hmax);
}

// Only the first cut line is kept; the rest of the cast is dropped, so each film takes a single
// "Avec" line.
QString PremiereLigneAvec(Surface &s, const QString &avec, double l1, double l2)
{
    LignesAvec lignes;
    QString reste = avec;
    CoupeAvec(s, reste, l1, l2, lignes);
    return lignes[0];
}

} // namespace

// Lists the cells a layout occupies, in rising order and not film by film; CasesFilms gives the
// order of the films. An unknown code falls back to the first layout of its count, and a count
// outside 2 to 6 gives an empty list.
std::vector<int> CasesDisposition(int nbFilms, int code)
{
    switch (nbFilms) {
    case 2:
        return {9, 10};
    case 3:
        return code == 31 ? std::vector<int>{2, 3, 6} : code == 32 ? std::vector<int>{6, 7, 8} : std::vector<int>{0, 5, 6};
    case 4:
        return code == 41 ? std::vector<int>{11, 12, 13, 14} : std::vector<int>{0, 1, 2, 3};
    case 5:
        return code == 51 ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 2, 3, 5, 6};
    case 6:
        return {0, 1, 2, 3, 4, 5};
    default:
        return {};
    }
}

// Entry k is the cell of film k. Three films with code 31 give 2, 6, 3: a diagonal from top right
// through the middle to bottom left. Code 32 gives 7, 6, 8, one row from left to right at half
// height. Five films with code 0 put the third one in the centre.
std::vector<int> CasesFilms(int nbFilms, int code)
{
    switch (nbFilms) {
    case 2:
        return {9, 10};
    case 3:
        if (code == 0 || code == 30)
            return {0, 6, 5};
        if (code == 31)
            return {2, 6, 3};
        if (code == 32)
            return {7, 6, 8};
        // An unknown code for three films places none of them, whereas four and five films take
        // their second layout for any other code.
        return {-1, -1, -1};
    case 4:
        return code == 0 || code == 40 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2, 3, 5};
    case 5:
        return code == 0 || code == 50 ? std::vector<int>{0, 2, 6, 3, 5} : std::vector<int>{0, 1, 2, 3, 4};
    case 6:
        return {0, 1, 2, 3, 4, 5};
    default:
        // One film, or more than six, gets no cell on the front. The lower bound of 0 keeps a
        // negative count from turning into a huge size.
        return std::vector<int>(size_t(std::max(0, nbFilms)), -1);
    }
}

void ImprimJaquetteCD(Surface &s, const DonneesMultiDivX &d, const QSizeF &page)
{
    s.setUnite(Surface::Unite::Twips);
    const FeuilleCD f(page);
    const QString t = Videotheque::ArticleDevant(d.titreDisque).trimmed();
    const QColor cadreDos = Couleur(d, 4);
    s.box(f.x0, f.y0, f.x0 + Cm(12), f.y0 + Cm(12), Couleur(d, 3));

    // The disc name on the front, fitted to 12 cm; the back's size apart, fitted to 13.8 cm.
    Police(s, d.police, 24, Couleur(d, 6));
    TouveTaille(s, t, 24, Cm(12));
    ImprimeCentre(s, t, f.x0, Cm(12), f.y0 + Cm(0.2));
    Police(s, d.police, 24, Couleur(d, 7));
    // The fitted size is kept because the back's title is printed only near the end, after the
    // rows have changed the font. Its height is needed now, to know where the rows start.
    const double tailleDos = TouveTaille(s, t, 24, Cm(13.8));
    const double hDos = s.textHeight(t);

    // One blank line in the data font, then the rows 0.2 cm lower.
    Police(s, QStringLiteral("Arial"), 10, Couleur(d, 9));
    TouveTaille(s, t, 10, Cm(13.8));
    s.moveTo(0, f.y0 + Cm(0.2) + hDos);
    s.print(QStringLiteral(" "));
    s.setCurrentY(s.currentY() + Cm(0.2));
    const double dispo = Cm(15) - 1500;
    const double l1 = dispo - s.textWidth(QStringLiteral("Année : ")) - 350;
    const double l2 = dispo - s.textWidth(QStringLiteral("MMMM"));
    // The text starts 1200 twips from the fold. The small poster starts at 200 and is at most 600
    // wide, so 400 twips stay free between them.
    const double xTexte = f.dos() + 700 + 500;
    for (int k = 0; k < NbFilms(d); ++k) {
        const FilmDisque &film = d.films[size_t(k)];
        const QSizeF p = AfficheDos(d, k, 600, 800);
        // Painted before the row's text, while the pen is still at the top of the row.
        if (!p.isEmpty())
            s.paintPicture(d.affiches[size_t(k)], f.dos() + 200, s.currentY(), p.width(), p.height());
        Police(s, QStringLiteral("Arial"), 11, Couleur(d, 8));
        s.setCurrentX(xTexte);
        s.print(QStringLiteral(" - ") + film.titre);
        Police(s, QStringLiteral("Arial"), 9, Couleur(d, 9));
        s.setCurrentX(xTexte);
        s.print(film.pays + QStringLiteral(" - ") + film.annee + QStringLiteral(" - ") + film.duree
                + QStringLiteral(" mn   Réalisateur : ") + film.real);
        s.setCurrentX(xTexte);
        s.print(QStringLiteral("Avec : ") + PremiereLigneAvec(s, film.avec, l1, l2));
        // The printed lines set the row's height, not the poster. One line of 11 points and three
        // of 9 make 38 points, or 760 twips before line spacing, for a poster of up to 800.
        // Dropping this empty line would let posters run into the next row.
        s.print(QString());
    }

    s.box(f.x0 + Cm(12), f.y0, f.x0 + Cm(27), f.bas(), cadreDos);
    s.line(f.x0 + Cm(26.4), f.y0, f.x0 + Cm(26.4), f.bas(), cadreDos);
    if (d.utilisateur) {
        Police(s, QStringLiteral("Arial"), 10, Couleur(d, 10));
        TouveTaille(s, d.nomUtilisateur, 10, Cm(13.8));
        ImprimeCentre(s, d.nomUtilisateur, f.dos(), Cm(13.8), f.bas() - Cm(0.2) - s.textHeight(d.nomUtilisateur));
    }
    // Three columns span 2 × 3.75 + 3.2 = 10.7 cm. With the 400 twips of margin, about 0.7 cm,
    // they end near 11.4 cm, inside the 12 cm front.
    AffichesFace(s, d, f.x0 + 400, f.y0 + 800, 500);
    s.line(f.dos(), f.y0, f.dos(), f.bas(), cadreDos);
    // Takes up the size fitted before the rows, so the title fills the height reserved for it
    // above them.
    Police(s, d.police, tailleDos, Couleur(d, 7));
    ImprimeCentre(s, t, f.dos(), Cm(13.8), f.y0 + Cm(0.2));
    TitresTranchesCD(s, f, t, 10, Couleur(d, 5));
}

void ImprimJaquetteDVDMulti(Surface &s, const DonneesMultiDivX &d)
{
    s.setUnite(Surface::Unite::Twips);
    const double ws = LargeurFeuilleDVD, hs = HauteurFeuilleDVD;
    // The back runs from 0 to `b`, the spine from `b` to `fr`, the front from `fr` to the right
    // edge. Both panels are `b` wide, which is why `b` also serves as the front's width when text
    // is centred there.
    const double b = ws / 2 - TrancheDVD / 2;
    const double fr = ws / 2 + TrancheDVD / 2;
    const QString t = Videotheque::ArticleDevant(d.titreDisque).trimmed();
    s.box(0, 0, ws, hs, Qt::black);
    // The fold lines in the window's own "Affiche" colour, as on the CD sleeve.
    s.line(b, 0, b, hs, Couleur(d, 4));
    s.line(fr, 0, fr, hs, Couleur(d, 4));
    s.box(100, 250, b - 150, 1150, Couleur(d, 4));
    s.box(fr + 150, 250, ws - 150, 1150, Couleur(d, 3));

    Police(s, d.police, 24, Couleur(d, 6));
    // One fit serves both titles. The limit of `b` - 400 leaves 200 twips on each side of a panel,
    // inside both frames, whose edges lie 100 to 150 twips from the panel's.
    const double taille = TouveTaille(s, t, 24, (b - 150) - 250);
    // The title bands are 900 twips high, from 250 to 1150: a title 500 high starts at 450.
    const double y = 250 + (900 - s.textHeight(t)) / 2;
    ImprimeCentre(s, t, 0, b, y);
    Police(s, d.police, taille, Couleur(d, 7));
    ImprimeCentre(s, t, fr, b, y);

    Police(s, QStringLiteral("Arial"), 10, Couleur(d, 9));
    TouveTaille(s, t, 10, Cm(13.8));
    s.moveTo(200, 1150 + Cm(0.2));
    s.print(QStringLiteral(" "));
    // The small poster starts at 350 and is at most 800 wide, so it ends by 1150, just before the
    // film's title at 1200.
    const double r = 250, c = r + 700;
    const double dispo = (b - 150) - (c + 200);
    const double l1 = dispo - (s.textWidth(QStringLiteral("Année : ")) + 350);
    const double l2 = dispo - s.textWidth(QStringLiteral("MMMM"));
    for (int k = 0; k < NbFilms(d); ++k) {
        const FilmDisque &film = d.films[size_t(k)];
        const QSizeF p = AfficheDos(d, k, 800, 1000);
        if (!p.isEmpty())
            s.paintPicture(d.affiches[size_t(k)], r + 100, s.currentY(), p.width(), p.height());
        Police(s, QStringLiteral("Arial"), 11, Couleur(d, 8));
        s.setCurrentX(c + 250);
        s.print(QStringLiteral(" ") + film.titre);
        Police(s, QStringLiteral("Arial"), 9, Couleur(d, 9));
        // A second director adds the plural "s" and the comma; a blank one leaves the label in the
        // singular.
        const bool deuxReal = !film.real2.trimmed().isEmpty();
        s.setCurrentX(c + 500);
        // The second and third countries are joined and then trimmed, so a missing one leaves no
        // stray space between the names.
        s.print(film.pays + QStringLiteral(" ") + (film.pays2 + QStringLiteral(" ") + film.pays3).trimmed()
                + QStringLiteral(" - ") + film.annee + QStringLiteral(" - ") + film.duree + QStringLiteral(" mn   "));
        s.setCurrentX(c + 500);
        s.print(QStringLiteral("Réalisateur") + (deuxReal ? QStringLiteral("s") : QString()) + QStringLiteral(" : ")
                + film.real + (deuxReal ? QStringLiteral(", ") + film.real2 : QString()));
        s.setCurrentX(c + 500);
        s.print(QStringLiteral("Avec : ") + PremiereLigneAvec(s, film.avec, l1, l2));
        s.print(QString());
        // The second empty line makes room for the taller poster: 11 points and five times 9 make
        // 56 points, or 1120 twips, against at most 1000.
        s.print(QString());
    }
    if (d.utilisateur) {
        Police(s, QStringLiteral("Arial"), 10, Couleur(d, 10));
        TouveTaille(s, d.nomUtilisateur, 10, Cm(13.8));
        ImprimeCentre(s, d.nomUtilisateur, 0, b, hs - 500);
    }
    // The two rows of posters centred down the front, below its title band.
    AffichesFace(s, d, fr + 500, 1150 + (hs - 1150 - Cm(10)) / 2, 600);

    Police(s, QStringLiteral("Arial"), 14, Couleur(d, 5));
    const double longueur = s.textWidth(t);
    // The title reads upwards, so the pen starts at its lower end. A title 4000 long on a sheet
    // 10000 high starts at 7000 and ends at 3000, with equal space at both ends. Across the spine,
    // the text's height is centred in its width.
    s.moveTo(b + (TrancheDVD - s.textHeight(t)) / 2, hs - (hs - longueur) / 2);
    s.printRotated(t, 90);
}

} // namespace Jaquettes

/*
 * Draws the one-film CD case sleeve in twips and builds the lines of facts that can go into its
 * user's line. The drawing runs from top to bottom: the printed record moves the surface's pen,
 * and the pen's height afterwards fixes how much room the photos get above the foot line. The
 * font, colour and pen are state shared through the surface, so a width or height counts only for
 * the font set just before it. The two line builders draw nothing: they turn stored text codes
 * into words.
 */
#include "JaqDvdDessin.h"

#include "ArticlesTitres.h"
#include "Decoupage.h"
#include "JaqDivXCommun.h"
#include "Surface.h"
#include "Vocabulaire.h"

namespace Jaquettes {

namespace {

// The slot is not checked against the array's 36 entries, so callers pass constants; the drawing
// here uses 3 to 10.
QColor Couleur(const DonneesJaqDvd &d, int slot) { return Surface::couleurWindows(d.couleurs[size_t(slot)]); }

// Sets every font attribute at once, so nothing carries over from the previous text. Call it
// before measuring as well as before printing.
void Police(Surface &s, const QString &nom, double taille, bool gras, const QColor &couleur)
{
    s.setFontName(nom);
    s.setFontBold(gras);
    s.setFontItalic(false);
    s.setFontSize(taille);
    s.setForeColor(couleur);
}

// A code read as a whole number, -1 when it is not one.
int Code(const QString &texte)
{
    // toInt also reports failure on a number too large for an int, so that case gives -1 like
    // blank or non-numeric text.
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    return ok ? v : -1;
}

// Blank text, words, 0 and negative numbers all count as "no".
bool Positif(const QString &texte) { return Code(texte) > 0; }

// The word of entry base + code when the code lies within 0 and `dernier`.
QString Ressource(int base, const QString &code, int dernier)
{
    const int c = Code(code);
    return c >= 0 && c <= dernier ? Chaine(base + c) : QString();
}

// Label in bold in the headings' colour at x, then its value on the same line.
void Rubrique(Surface &s, const DonneesJaqDvd &d, double x, const QString &libelle, const QString &valeur,
              bool finLigne = true)
{
    // On return the font is Arial 10 regular in slot 9, not bold. A caller that measures its next
    // label must set bold again first, or the colons no longer line up. With `finLigne` false the
    // pen stays behind the value, and the next label can start at currentX().
    s.setCurrentX(x);
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    s.printInline(libelle);
    Police(s, QStringLiteral("Arial"), 10, false, Couleur(d, 9));
    if (finLigne)
        s.print(valeur);
    else
        s.printInline(valeur);
}

// Measures in bold whatever weight is current, then restores that weight, so the caller's font is
// unchanged.
double LargeurGras(Surface &s, const QString &t)
{
    const bool gras = s.fontBold();
    s.setFontBold(true);
    const double w = s.textWidth(t);
    s.setFontBold(gras);
    return w;
}

} // namespace

QString LigneInfosK7(const QString &system, const QString &formats, const QString &stereo, const QString &zone)
{
    // The two " - " separators are written even when a code is outside its table and its word is
    // empty; the final trim only removes spaces at the ends.
    QString t = Ressource(50, system, 2) + QStringLiteral(" - ") + Ressource(53, formats, 1) + QStringLiteral(" - ")
                + Ressource(55, stereo, 6);
    if (!zone.trimmed().isEmpty())
        t += QStringLiteral(" - Zone n°") + zone.trimmed();
    return t.trimmed();
}

// With nbcd "1", tcd1 "1", aq "4" and vo "0", the parts are "1 CD 700 Mo", "Bonne qualité - " and
// "Langue : VF". The words "Langue : " stay even when the language code has no entry.
QString LigneInfosDivX(const CodesDivX &c)
{
    static const char *const qualites[] = {"Très mauvaise qualité", "Mauvaise qualité", "Qualité moyenne",
                                           "Bonne qualité", "Très bonne qualité"};
    static const char *const langues[] = {"VF", "Multi", "VO", "VO/ST"};
    static const char *const resolutions[] = {"480", "720", "1080", "2160"};
    // aq and hd count from 1 and are lowered by one to index their tables, while vo, tcd1 and tcd2
    // count from 0. An unreadable code is -1 and fails each range test.
    const int aq = Code(c.aq), vo = Code(c.vo), hd = Code(c.hd);
    const QString qualite =
        aq >= 1 && aq <= 5 ? QString::fromUtf8(qualites[aq - 1]) + QStringLiteral(" - ") : QString();
    const QString langue = QStringLiteral("Langue : ") + (vo >= 0 && vo <= 3 ? QString::fromUtf8(langues[vo]) : QString());
    QString disques;
    const int t1 = Code(c.tcd1), t2 = Code(c.tcd2);
    // An unreadable disc count is -1 and so is treated as one disc. Any count above 1 uses the
    // table of pairs.
    if (Code(c.nbcd) <= 1) {
        static const char *const un[] = {"CD 650 Mo", "CD 700 Mo", "DVD"};
        if (t1 >= 0 && t1 <= 2)
            disques = QStringLiteral("1 ") + QString::fromUtf8(un[t1]);
    } else {
        // The row is the first disc's code, the column the second's: 0 then 2 gives "1 CD (650 Mo)
        // & 1 DVD". Both codes must be in range, otherwise the disc part stays empty.
        static const char *const deux[3][3] = {
            {"2 CD (650 Mo)", "2 CD (650 & 700 Mo)", "1 CD (650 Mo) & 1 DVD"},
            {"2 CD (700 & 650 Mo)", "2 CD (700 Mo)", "1 CD (700 Mo) & 1 DVD"},
            {"1 DVD & 1 CD (650 Mo)", "1 DVD & 1 CD (700 Mo)", "2 DVD"},
        };
        if (t1 >= 0 && t1 <= 2 && t2 >= 0 && t2 <= 2)
            disques = QString::fromUtf8(deux[t1][t2]);
    }
    // A high-definition file replaces the disc words found above. Each later test overwrites the
    // tag, so the order is a priority: 4KLight, then 4K, HDLight, HD. hd "2" with hdlight "1"
    // gives "DivX HDLight 720"; hd "0" with en4K "1" gives "DivX 4K 2160". hdlight or en4KLight
    // alone does not enter this block.
    if (Positif(c.hd) || Positif(c.en4K)) {
        QString tag;
        if (Positif(c.hd))
            tag = QStringLiteral("HD ");
        if (Positif(c.hdlight))
            tag = QStringLiteral("HDLight ");
        if (Positif(c.en4K))
            tag = QStringLiteral("4K ");
        if (Positif(c.en4KLight))
            tag = QStringLiteral("4KLight ");
        disques = QStringLiteral("DivX ") + tag
                  + (hd >= 1 && hd <= 4 ? QString::fromLatin1(resolutions[hd - 1])
                     : hd > 4           ? QString()
                                        : QStringLiteral("2160"));
    }
    return (disques.isEmpty() ? QString() : disques + QStringLiteral(" - ")) + qualite + langue;
}

void ImprimJaquetteDvd(Surface &s, const DonneesJaqDvd &d, const QSizeF &page)
{
    s.setUnite(Surface::Unite::Twips);
    const FicheJaquette &f = d.fiche;
    const QString vo = f.titreVo.trimmed();
    QString couleur = f.noirEtBlanc ? QStringLiteral(" en noir et blanc") : QStringLiteral(" en couleurs");
    // A colorised film overrides the black and white flag, so this test must come after it.
    if (d.colorise == QLatin1String("1"))
        couleur = QStringLiteral(" colorisé");
    const QString muet = f.muet ? QStringLiteral(" muet") : QString();
    const QString titre = Videotheque::ArticleDevant(TitreJaquette(d.titreEnCours, f.anneeFilm, d.sansAnnee));

    const FeuilleCD g(page);
    const double xb = g.dos(), xt = xb + 300;
    s.box(g.x0, g.y0, g.x0 + Cm(12), g.y0 + Cm(12), Couleur(d, 3));
    Police(s, d.police, 24, false, Couleur(d, 6));
    // The title is fitted twice from 24 points because the front offers 12 cm and the tray card
    // 13.8 cm; the two sizes can differ.
    TouveTaille(s, titre, 24, Cm(12));
    ImprimeCentre(s, titre, g.x0, Cm(12), g.y0 + Cm(0.2));
    Police(s, d.police, 24, false, Couleur(d, 7));
    TouveTaille(s, titre, 24, Cm(13.8));
    ImprimeCentre(s, titre, xb, Cm(13.8), g.y0 + Cm(0.2));
    // Read while the title's font is still current. After the next Police call it would give the
    // height of 10-point text, and the record would start too high.
    const double h1 = s.textHeight(titre);
    Police(s, QStringLiteral("Arial"), 10, false, Couleur(d, 9));
    TouveTaille(s, vo, 10, Cm(13.8));
    // Printing a space only moves the pen down one line, keeping room for the title of origin.
    // That title is printed near the end, at this same height and fitted to the same width.
    s.moveTo(0, g.y0 + Cm(0.2) + h1);
    s.print(QStringLiteral(" "));
    const double y1 = s.currentY();
    s.box(g.x0 + Cm(12), g.y0, g.x0 + Cm(27), g.bas(), Couleur(d, 4));
    s.line(g.x0 + Cm(26.4), g.y0, g.x0 + Cm(26.4), g.bas(), Couleur(d, 4));

    // The record, its labels aligned on their colons.
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    const QString libReal = f.realisateurs.contains(QStringLiteral(" et ")) ? QStringLiteral("Réalisateurs : ")
                                                                             : QStringLiteral("Réalisateur : ");
    const QString libGenre = f.genres.contains(QStringLiteral(", ")) ? QStringLiteral("Genres : ")
                                                                     : QStringLiteral("Genre : ");
    // `finReal` is where the director label's colon ends. Shorter labels start at `finReal` minus
    // their own width, which lines up their colons. These widths need the bold font set above.
    const double finReal = xt + s.textWidth(libReal);
    const double finAnnee = xt + s.textWidth(QStringLiteral("Année : "));
    const double xResume = std::round(xt) + 200;
    const double finResume = xResume + s.textWidth(QStringLiteral("Résumé : "));
    const double colonne = Cm(15) - 1000;
    s.moveTo(0, y1 + Cm(0.2));
    Rubrique(s, d, finReal - s.textWidth(libGenre), libGenre, f.genres + muet + couleur);
    Rubrique(s, d, xt, libReal, f.realisateurs);
    // Rubrique left the regular font, and the next line measures its label before printing it, so
    // bold is set here. The same reset comes before the later aligned labels.
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    Rubrique(s, d, finReal - s.textWidth(QStringLiteral("Musique : ")), QStringLiteral("Musique : "), f.compositeurs);
    QString pays;
    for (int i = 0; i < 3; ++i)
        if (!f.pays[size_t(i)].trimmed().isEmpty())
            pays += (i == 0 ? QString() : QStringLiteral(", ")) + f.pays[size_t(i)];
    // Year, countries and duration share one line: each value is printed inline and the next label
    // starts where the pen stopped. The closing " mn" ends the line.
    Rubrique(s, d, xt, QStringLiteral("Année : "), f.annee, false);
    Rubrique(s, d, s.currentX(), QStringLiteral("          Pays : "), pays, false);
    Rubrique(s, d, s.currentX(), QStringLiteral("         Durée : "), f.duree, false);
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    s.print(QStringLiteral(" mn"));

    // The first line of the cast is shorter than the following ones because it shares its line
    // with the label.
    const double l1Avec = colonne - LargeurGras(s, QStringLiteral("Année : ")) - 350;
    const double l2Avec = colonne - LargeurGras(s, QStringLiteral("MMMM"));
    // The cast is cut in the regular font it is printed in; cutting it in bold would measure wider
    // words.
    Police(s, QStringLiteral("Arial"), 10, false, Couleur(d, 9));
    LignesAvec avec;
    QString reste = f.avec;
    const int nAvec = CoupeAvec(s, reste, l1Avec, l2Avec, avec);
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    Rubrique(s, d, finAnnee - s.textWidth(QStringLiteral("Avec : ")), QStringLiteral("Avec : "),
             nAvec == 0 ? QString() : avec[0]);
    // At most three lines of the cast are shown, the first beside its label.
    for (int i = 1; i < nAvec && i < 3; ++i) {
        s.setCurrentX(std::round(xt) + 200);
        s.print(avec[size_t(i)]);
    }
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    Rubrique(s, d, finResume - s.textWidth(QStringLiteral("Scénario : ")), QStringLiteral("Scénario : "), f.roman);
    Police(s, QStringLiteral("Arial"), 10, true, Couleur(d, 8));
    const double l1His = colonne - s.textWidth(QStringLiteral("Résumé : ")) - 200;
    const double l2His = colonne - s.textWidth(QStringLiteral("MM"));
    s.setCurrentX(xResume);
    s.printInline(QStringLiteral("Résumé : "));
    Police(s, QStringLiteral("Arial"), 10, false, Couleur(d, 9));
    LignesHis lignes;
    QString resume = f.resume;
    CoupeHis(s, resume, l1His, l2His, lignes, LignesResumeJaqDvd);
    bool premiere = true;
    // The summary's lines are numbered from 1. Blank ones are skipped, and the first one printed
    // continues behind "Résumé : " whatever its index; the others start at the indent.
    for (int i = 1; i <= LignesResumeJaqDvd; ++i) {
        if (lignes[size_t(i)].trimmed().isEmpty())
            continue;
        if (!premiere)
            s.setCurrentX(std::round(xt) + 200);
        s.print(lignes[size_t(i)]);
        premiere = false;
    }
    // Without any summary line the pen is still behind the label, so an empty print ends that line
    // before the spacing line below.
    if (premiere)
        s.print(QString());
    s.print(QString());
    const double y2 = s.currentY();

    // The user's line at the foot of the tray card, the photos between it and the record.
    QString ligne = d.utilisateur;
    if (d.infosDivX || d.infosSupport)
        ligne += QStringLiteral(" - ") + d.infos;
    if (d.numero)
        ligne += QStringLiteral(" - DVD n°") + d.numDVD;
    Police(s, QStringLiteral("Arial"), 10, false, Couleur(d, 10));
    TouveTaille(s, ligne, 10, Cm(13.8));
    const double hLigne = s.textHeight(ligne);
    const double hautLigne = g.bas() - Cm(0.2) - hLigne;
    ImprimeCentre(s, ligne, xb, Cm(13.8), hautLigne);
    // One line's height is kept free between the photos' band and the user's line.
    const double y3 = hautLigne - hLigne;

    // The poster is held to 11 × 10 cm and centred in the 12 cm square, then lowered by 0.5 cm to
    // clear the title. One 10 cm high runs from 1.5 to 11.5 cm below the top.
    const QSizeF affiche = TailleReduite(TailleNaturelle(f.affiche), Cm(11), Cm(10));
    if (!affiche.isEmpty())
        s.paintPicture(f.affiche, g.x0 + (Cm(12) - affiche.width()) / 2,
                       g.y0 + Cm(0.5) + (Cm(12) - affiche.height()) / 2, affiche.width(), affiche.height());
    // A photo takes the card's full 13.8 cm when no second file is named, otherwise each gets a
    // 6.9 cm half.
    const double largeur = f.fichiers[2].isEmpty() ? Cm(13.8) : Cm(6.9);
    const auto photo = [](const QString &nom) {
        // The file name MOVET.BMP, in any case, counts as no photo.
        return !nom.isEmpty() && nom.compare(QStringLiteral("MOVET.BMP"), Qt::CaseInsensitive) != 0;
    };
    // A record that fills the card leaves no band: no photo then.
    if (y3 - y2 > 0) {
        const QImage *photos[] = {&f.photo1, &f.photo2};
        for (int i = 0; i < 2; ++i) {
            if (!photo(f.fichiers[size_t(i + 1)]))
                continue;
            // The 200 twips taken off leave at least 100 on each side of the photo. The second
            // photo keeps the right half even when the first is skipped.
            const QSizeF p = TauxW(TailleNaturelle(*photos[i]), int(largeur - 200), int(y3 - y2));
            if (p.isEmpty())
                continue;
            s.paintPicture(*photos[i], xb + i * largeur + (largeur - p.width()) / 2, y2 + (y3 - y2 - p.height()) / 2,
                           p.width(), p.height());
        }
    }
    // Drawn after the photos, so that this line stays on top of them.
    s.line(xb, g.y0, xb, g.bas(), Couleur(d, 4));
    Police(s, d.police, 10, false, Couleur(d, 9));
    TouveTaille(s, vo, 10, Cm(13.8));
    ImprimeCentre(s, vo, xb, Cm(13.8), g.y0 + Cm(0.2) + h1);
    TitresTranchesCD(s, g, titre, 10, Couleur(d, 5));

    // Blank or unreadable text is -1 and becomes 0; numbers above 5 become 5. Classes 0 and 1 take
    // their picture from `pgblanc`, 2 to 5 from `pg`, so "3" shows pg[3].
    const int classe = std::clamp(Code(f.pg), 0, 5);
    const QImage &age = classe <= 1 ? d.images.pgblanc[size_t(classe)] : d.images.pg[size_t(classe)];
    if (!age.isNull())
        s.paintPicture(age, xt - 250, g.bas() - 350 - 20, 350, 350);
}

} // namespace Jaquettes

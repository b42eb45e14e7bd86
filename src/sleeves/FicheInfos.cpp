/*
 * Draws the information sheet of a tape on a Surface, as a card and a title strip, either for one
 * film or with one horizontal band per film. The drawing functions switch the surface to
 * centimetres first, then place frames, posters and text relative to the origin held in the data.
 * The surface keeps the font, colour and pen position between calls, and a text is measured in
 * whatever font is set, so the order of font changes, measurements and prints matters throughout.
 * Titles are set, shrunk and only then centred; record lines go through a small writer that
 * switches between bold captions and regular values.
 */
#include "FicheInfos.h"

#include "Decoupage.h"
#include "Etiquettes.h"
#include "Surface.h"

#include <algorithm>

namespace Jaquettes {

namespace {

// What a record line leaves free before the card's right edge, in centimetres.
constexpr double MargeDroiteFiche = 0.1;

// A template because the two kinds of sheet hold option arrays of different sizes, 21 and 51
// entries. The slot is not checked, so the caller must keep it inside the array: with four films
// the highest film slot is 10 × 4 + 3 = 43.
template<typename Donnees>
QColor Couleur(const Donnees &d, int slot)
{
    return Surface::couleurWindows(d.options[size_t(slot)]);
}

// The year line's pieces, each with whether it is a caption.
QList<std::pair<QString, bool>> MorceauxAnnee(const FilmInfos &f)
{
    // The same list serves to draw the line and to measure it, so the width test for a shared line
    // stays in step with what is printed. The first piece must be a caption, because only a
    // caption moves the pen to the start position.
    return {{QStringLiteral("Année : "), true},     {f.annee, false},
            {QStringLiteral("    Pays : "), true},  {f.pays, false},
            {QStringLiteral("    Durée : "), true}, {f.duree, false},
            {QStringLiteral(" mn"), true}};
}

// The record lines of a card in Arial at the surface's size: captions in bold and their
// colour, values in regular and theirs, a caption at the column or aligned so that it ends
// where another would.
class Ecriture
{
public:
    // Sets the font name and slant once, but not the size: the caller sets that beforehand.
    // Changing the font name on the surface while this object is in use would change its later
    // lines too.
    Ecriture(Surface &s, QColor rubriques, QColor donnees, double colonne)
        : m_s(s), m_rubriques(std::move(rubriques)), m_donnees(std::move(donnees)), m_colonne(colonne)
    {
        m_s.setFontName(QStringLiteral("Arial"));
        m_s.setFontItalic(false);
    }
    double colonne() const { return m_colonne; }
    // Measuring a caption leaves the surface in bold, so code that goes on to measure or cut value
    // text must set regular again.
    double largeurRubrique(const QString &t)
    {
        m_s.setFontBold(true);
        return m_s.textWidth(t);
    }
    void rubrique(const QString &t, double x)
    {
        m_s.setFontBold(true);
        m_s.setForeColor(m_rubriques);
        m_s.setCurrentX(x);
        m_s.printInline(t);
    }
    void rubrique(const QString &t) { rubrique(t, m_s.currentX()); }
    // Right-aligns the colon of one caption with that of another. If `sur` is 1.2 cm wide and `t`
    // 0.8, the caption starts 0.4 cm right of the column; a caption wider than its reference
    // starts left of the column.
    void alignee(const QString &t, const QString &sur)
    {
        rubrique(t, m_colonne + largeurRubrique(sur) - largeurRubrique(t));
    }
    void donnee(const QString &t)
    {
        m_s.setFontBold(false);
        m_s.setForeColor(m_donnees);
        m_s.printInline(t);
    }
    // A value line under the caption's, at the column.
    void suite(const QString &t)
    {
        m_s.setCurrentX(m_colonne);
        donnee(t);
        fin();
    }
    double largeurDonnee(const QString &t)
    {
        m_s.setFontBold(false);
        return m_s.textWidth(t);
    }
    // The inline prints leave the line open; printing an empty string ends it.
    void fin() { m_s.print(QString()); }
    // "Année : ", the year, the country and the duration on one line from `x`.
    void ligneAnnee(const FilmInfos &f, double x)
    {
        // A value is printed where the pen stands, while a caption is given its place, so x is
        // read back from the surface after each piece.
        for (const auto &[texte, estRubrique] : MorceauxAnnee(f)) {
            if (estRubrique)
                rubrique(texte, x);
            else
                donnee(texte);
            x = m_s.currentX();
        }
        fin();
    }
    double largeurLigneAnnee(const FilmInfos &f)
    {
        // Each piece is measured in the weight it will be drawn in, since bold and regular widths
        // differ. The font is left as the last piece needed it.
        double l = 0;
        for (const auto &[texte, estRubrique] : MorceauxAnnee(f))
            l += estRubrique ? largeurRubrique(texte) : largeurDonnee(texte);
        return l;
    }


private:
    Surface &m_s;
    QColor m_rubriques, m_donnees;
    double m_colonne;
};

QString Couleurs(bool noirEtBlanc)
{
    return noirEtBlanc ? QStringLiteral("noir et blanc") : QStringLiteral("couleurs");
}

// The film's tape flag that says the tape holds the version of origin.
bool VersionOriginale(const QString &versionK7)
{
    // Compares the whole trimmed text, so "3" counts while "13" does not.
    const QString v = versionK7.trimmed();
    return v == QLatin1String("3") || v == QLatin1String("4") || v == QLatin1String("6");
}

// The cast caption aligned on "Année : " and the cast cut into at most `lignes` lines, the
// first after the caption; the limits are measured in the caption font.
void Distribution(Surface &s, Ecriture &e, const QString &avec, double largeur, const QString &marge1,
                  const QString &marge2, int lignes)
{
    // `marge1` and `marge2` are never printed: their bold width is taken off the room for the
    // first line and for the following ones. With 5 cm of room and a margin text 1.5 cm wide, 3.5
    // cm remain.
    const double avec1 = largeur - e.largeurRubrique(marge1);
    const double avec2 = largeur - e.largeurRubrique(marge2);
    e.alignee(QStringLiteral("Avec : "), QStringLiteral("Année : "));
    // The caption just printed left the font bold, and the cut has to measure in the font the
    // values are printed in.
    s.setFontBold(false);
    LignesAvec coupe;
    // The text received is const, so the cutting function gets a copy to work on.
    QString acp = avec;
    const int n = std::min(CoupeAvec(s, acp, avec1, avec2, coupe), lignes);
    // Printed whatever the number of lines, so the caption's line is ended even for an empty cast.
    // With n = 3, the loop below adds entries 1 and 2.
    e.donnee(coupe[0]);
    e.fin();
    for (int i = 1; i < n; ++i)
        e.suite(coupe[size_t(i)]);
}

} // namespace

QPointF PositionEtiquetteInfos(int numero, double margeGaucheMm, double margeHautMm)
{
    // The label's rectangle is in millimetres, hence the division: a corner at 25 mm becomes 2.5
    // cm.
    return Videotheque::impression::RectEtiquette(Videotheque::impression::FeuilleInfos(), numero, margeGaucheMm, margeHautMm)
               .topLeft()
        / 10;
}

QPointF PositionEtiquetteTitre(int numero, double margeGaucheMm, double margeHautMm)
{
    return Videotheque::impression::RectEtiquette(Videotheque::impression::FeuilleTitres(), numero, margeGaucheMm, margeHautMm)
               .topLeft()
        / 10;
}

void DessineFiche(Surface &s, const DonneesInfos &d, double w, double h)
{
    using namespace SlotsInfos;
    s.setUnite(Surface::Unite::Centimetres);
    const double x0 = d.origineFiche.x(), y0 = d.origineFiche.y();
    if (d.cadreFiche) {
        s.box(x0, y0, x0 + w, y0 + h, Couleur(d, CadreFiche));
        // Separates the support strip, 0.3 cm high, from the rest of the card. The same 0.3 is
        // used at the end to centre the support text, so both must change together.
        s.line(x0, y0 + h - 0.3, x0 + w, y0 + h - 0.3, Couleur(d, LigneSupport));
    }
    // The poster, 0.2 cm from the left edge, centred on the label's height.
    double gauche = 0.3;
    if (d.options[Affichette] != 0) {
        // The fitting is done in whole twips and brought back to centimetres afterwards. At about
        // 567 twips to the centimetre, the 2.5 cm limit becomes 1417.
        const double twipsParCm = Surface::twipsParUnite(Surface::Unite::Centimetres);
        const QSizeF t = TauxW(QSizeF(d.affiche.size()), int(2.5 * twipsParCm), int(3.5 * twipsParCm));
        // A film without a usable picture gives an empty size: nothing is painted and the text
        // keeps its 0.3 cm indent.
        if (!t.isEmpty()) {
            const double l = t.width() / twipsParCm, ht = t.height() / twipsParCm;
            s.paintPicture(d.affiche, x0 + 0.2, y0 + (4.64 - ht) / 2, l, ht);
            // The 0.2 cm before the poster plus as much after it: a poster 2.5 cm wide puts the
            // text column at 2.9 cm.
            gauche = l + 0.4;
        }
    }
    // The title, shrunk until it fits the card's width and 0.4 cm.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(10);
    // The width is settled first and the height test goes on from the size reached. Centring has
    // to wait for both, as it measures the title at its final size.
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(d.titre) > w; });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(d.titre) > 0.4; });
    s.setForeColor(Couleur(d, TitreFiche));
    s.moveTo(x0 + (w - s.textWidth(d.titre)) / 2, y0 + 0.1);
    s.print(d.titre);

    // The record, line after line at 6 points.
    s.setFontSize(6);
    Ecriture e(s, Couleur(d, Rubriques), Couleur(d, Donnees), x0 + gauche);
    // A fixed start, so the record does not move up or down with the size the title ended at.
    s.setCurrentY(y0 + 0.6);
    // A blank original title takes no line, and the rest of the record moves up.
    if (!d.titreVo.trimmed().isEmpty()) {
        e.alignee(QStringLiteral("Titre Vo : "), QStringLiteral("Genre : "));
        e.donnee(d.titreVo.trimmed());
        e.fin();
    }
    e.rubrique(QStringLiteral("Genre : "), e.colonne());
    e.donnee(d.genre + QStringLiteral(" en ") + Couleurs(d.noirEtBlanc)
             + (VersionOriginale(d.versionK7) ? QStringLiteral(" et en vo") : QString()));
    e.fin();
    e.rubrique(QStringLiteral("Réalisateur : "), e.colonne());
    e.donnee(d.realisateurs);
    e.fin();
    e.alignee(QStringLiteral("Musique : "), QStringLiteral("Réalisateur : "));
    e.donnee(d.compositeurs);
    e.fin();
    e.ligneAnnee(d, e.colonne());

    // Cast and summary, cut in the value font with limits measured in the heading font.
    Distribution(s, e, d.avec, w - gauche, QStringLiteral("Année : MM"), QStringLiteral("MMM"), 3);
    const double resume1 = w - gauche - e.largeurRubrique(QStringLiteral("Résumé : MM"));
    const double resume2 = w - gauche - e.largeurRubrique(QStringLiteral("MM"));
    e.rubrique(QStringLiteral("Résumé : "), e.colonne());
    // Both the limits and the caption above left the font bold; the summary is cut and printed in
    // regular.
    s.setFontBold(false);
    LignesHis lignes;
    QString resume = d.resume;
    const int nb = CoupeHis(s, resume, resume1, resume2, lignes);
    // The summary's lines are read from index 1, unlike the cast's, which start at 0. Seven fit on
    // paper and six on screen: a summary of nine lines prints 1 to 7, the seventh ending in "...",
    // while the screen stops at 6 without dots.
    const int dernier = std::min(nb, d.impression ? 7 : 6);
    bool ligneRubrique = true;
    for (int i = 1; i <= dernier; ++i) {
        QString ligne = lignes[size_t(i)];
        if (ligne.trimmed().isEmpty())
            continue;
        if (i > 1) {
            if (ligneRubrique)
                e.fin();
            s.setCurrentX(e.colonne());
        }
        if (i == 7 && nb > 7)
            ligne += QStringLiteral("...");
        e.donnee(ligne);
        e.fin();
        ligneRubrique = false;
    }

    // The support strip at the card's foot.
    QString support = d.infosK7;
    if (d.options[Utilisateur] != 0) {
        QString nom = d.utilisateur + QStringLiteral("  ");
        // Leading spaces are removed after the separator is added, so a blank name disappears with
        // its two spaces and the technical line stands alone.
        while (nom.startsWith(QLatin1Char(' ')))
            nom.remove(0, 1);
        support = nom + d.infosK7;
    }
    s.setFontBold(false);
    s.setFontSize(6);
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(support) > w; });
    s.setForeColor(Couleur(d, TexteSupport));
    s.moveTo(x0 + (w - s.textWidth(support)) / 2, y0 + (h - 0.3) + (0.3 - s.textHeight(support)) / 2);
    s.print(support);
}

void DessineBande(Surface &s, const DonneesInfos &d, double w, double h)
{
    using namespace SlotsInfos;
    s.setUnite(Surface::Unite::Centimetres);
    const double x = d.origineBande.x(), y = d.origineBande.y();
    if (d.cadreBande)
        s.box(x, y, x + w, y + h, Couleur(d, CadreTitre));
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(d.impression ? 24 : 12);
    // Leaves 0.1 cm free on each side: on a strip of 14.5 × 1.7 cm the title may take 14.3 × 1.5.
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(d.titre) > w - 0.2; });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(d.titre) > h - 0.2; });
    s.setForeColor(Couleur(d, TitreBande));
    s.moveTo(x + (w - s.textWidth(d.titre)) / 2, y + (h - s.textHeight(d.titre)) / 2);
    s.print(d.titre);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(d.impression ? 8 : 6);
    s.setForeColor(Couleur(d, UtilisateurBande));
    bool ok = false;
    const int numero = d.numK7.trimmed().toInt(&ok);
    // The tape number must read as a non-zero integer: "A12" and "0" print nothing. What is
    // printed is the text as entered, so "007" keeps its zeros.
    if (d.options[Numero] != 0 && ok && numero != 0) {
        const QString texte = QStringLiteral("K7 n°") + d.numK7.trimmed();
        s.moveTo(x + 0.1, y + h - s.textHeight(texte) - 0.05);
        s.print(texte);
    }
    if (d.options[Utilisateur] != 0) {
        const QString nom = d.utilisateur.trimmed();
        s.moveTo(x + w - s.textWidth(nom) - 0.1, y + h - s.textHeight(nom) - 0.05);
        s.print(nom);
    }
}

void DessineFicheMulti(Surface &s, const DonneesInfosMulti &d)
{
    using namespace SlotsInfosMulti;
    const int n = int(d.films.size());
    s.setUnite(Surface::Unite::Centimetres);
    // Leaves before the height is divided by the number of films; an empty card gets no frame
    // either.
    if (n == 0)
        return;
    const double w = LargeurFiche, h = HauteurFicheMulti, bande = h / n;
    const double x0 = d.origineFiche.x(), y0 = d.origineFiche.y();
    if (d.cadreFiche)
        s.box(x0, y0, x0 + w, y0 + h, Couleur(d, CadreFiche));
    const bool affiches = d.options[Affichettes] != 0;
    // Keeps a poster inside its band: four films give bands of 4.64 / 4 = 1.16 cm for posters of
    // at most 1 cm, three give about 1.55 cm for 1.5.
    const double hauteurAffiche = n <= 2 ? 2 : n == 3 ? 1.5 : 1;
    const double twipsParCm = Surface::twipsParUnite(Surface::Unite::Centimetres);
    // The titles start at 10 points; each film starts from the size the one above ended with.
    double tailleTitre = 10;
    for (int k = 1; k <= n; ++k) {
        const FilmInfos &f = d.films[size_t(k - 1)];
        const double haut = y0 + (k - 1) * bande;
        double gauche = 0.2;
        if (affiches) {
            const QSizeF t = TauxW(QSizeF(f.affiche.size()), int(1.5 * twipsParCm), int(hauteurAffiche * twipsParCm));
            if (!t.isEmpty()) {
                const double l = t.width() / twipsParCm, v = t.height() / twipsParCm;
                s.paintPicture(f.affiche, x0 + 0.2, haut + (bande - v) / 2, l, v);
                gauche = 0.2 + l + 0.2;
            }
        }
        const double place = w - gauche;
        s.setFontName(d.police);
        s.setFontBold(false);
        s.setFontItalic(false);
        s.setFontSize(tailleTitre);
        ReduitPolice(s, 1, 1, [&] { return s.textWidth(f.titre) > place; });
        // Only this second result is kept, as it already includes the reduction for width. A title
        // ending at 8 points makes the next film start at 8, so sizes can only go down the card.
        tailleTitre = ReduitPolice(s, 1, 1, [&] { return s.textHeight(f.titre) > 0.4; });
        s.setForeColor(Couleur(d, 10 * k + TitreFiche));
        s.moveTo(x0 + gauche + (place - s.textWidth(f.titre)) / 2, haut + 0.05);
        s.print(f.titre);

        s.setFontSize(6);
        Ecriture e(s, Couleur(d, 10 * k + Rubriques), Couleur(d, 10 * k + Donnees), x0 + gauche);
        if (n <= 2) {
            e.rubrique(QStringLiteral("Genre : "), e.colonne());
            e.donnee(f.genre + QStringLiteral(" en ") + Couleurs(f.noirEtBlanc) + QStringLiteral("  ")
                     + (VersionOriginale(f.versionK7) ? QStringLiteral("en Vo") : QString()));
            e.fin();
        }
        // Without posters the directors and the year share a line, as long as it stays within
        // the card; else the year starts the next line, as with posters, and a three-film band
        // keeps one line of cast for it.
        bool partage = false;
        if (n <= 3) {
            e.rubrique(QStringLiteral("Réalisateur : "), e.colonne());
            e.donnee(f.realisateurs + QStringLiteral("   "));
            // The pen now stands after the directors. With the card at 0 the limit is 7.52 cm:
            // directors ending at 3 leave room for a year line of 4.4 cm but not of 4.6.
            partage = !affiches && s.currentX() + e.largeurLigneAnnee(f) <= x0 + w - MargeDroiteFiche;
            if (!partage)
                e.fin();
        }
        // With four films there is no directors' line, `partage` stays false and the year starts
        // at the column.
        e.ligneAnnee(f, partage ? s.currentX() : e.colonne());
        const int lignesAvec = n <= 2 ? 3 : (n == 3 && partage) ? 2 : 1;
        Distribution(s, e, f.avec, place, QStringLiteral("Année : M"), QStringLiteral("M"), lignesAvec);

        // The technical line at the band's foot, kept within the text column.
        s.setFontBold(false);
        s.setFontSize(6);
        ReduitPolice(s, 1, 1, [&] { return s.textWidth(f.infosK7) > place; });
        s.setForeColor(Couleur(d, Support));
        // Measured up from the foot of band k, so it holds its place however many lines the record
        // took.
        s.moveTo(x0 + gauche + (place - s.textWidth(f.infosK7)) / 2, y0 + k * bande - s.textHeight(f.infosK7) - 0.05);
        s.print(f.infosK7);
    }
    for (int j = 1; j < n; ++j)
        s.line(x0, y0 + j * bande, x0 + w, y0 + j * bande, Couleur(d, Separation));
}

void DessineBandeMulti(Surface &s, const DonneesInfosMulti &d, double w, double h)
{
    using namespace SlotsInfosMulti;
    const int n = int(d.films.size());
    s.setUnite(Surface::Unite::Centimetres);
    const double x = d.origineBande.x(), y = d.origineBande.y();
    // Drawn before the test for films, so a strip without films still shows its frame, unlike the
    // card.
    if (d.cadreBande)
        s.box(x, y, x + w, y + h, Couleur(d, CadreBande));
    if (n == 0)
        return;
    const double bande = h / n;
    for (int k = 1; k <= n; ++k) {
        const QString &titre = d.films[size_t(k - 1)].titre;
        s.setFontName(d.police);
        s.setFontBold(false);
        s.setFontItalic(false);
        // Each title starts again from the full size, so a long one does not shrink those below
        // it.
        s.setFontSize(d.impression ? 24 : 12);
        ReduitPolice(s, 1, 1, [&] { return s.textWidth(titre) > w - 0.2; });
        // Four films on a strip of 1.7 cm have bands of 0.425 cm, which leaves 0.325 for the
        // title, starting 0.05 below the band's top.
        ReduitPolice(s, 1, 1, [&] { return s.textHeight(titre) > bande - 0.1; });
        s.setForeColor(Couleur(d, 10 * k + TitreBande));
        s.moveTo(x + (w - s.textWidth(titre)) / 2, y + 0.05 + (k - 1) * bande);
        s.print(titre);
    }
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(d.impression ? 8 : 6);
    // Any number that is not blank is printed, even one that does not read as an integer, unlike
    // on the strip of a single film.
    if (d.options[Numero] != 0 && !d.numK7.trimmed().isEmpty()) {
        const QString texte = QStringLiteral("K7 n°") + d.numK7.trimmed();
        s.setForeColor(Couleur(d, Support));
        s.moveTo(x + 0.1, y + h - s.textHeight(texte) - 0.05);
        s.print(texte);
    }
    if (d.options[Utilisateur] != 0) {
        const QString nom = d.utilisateur.trimmed();
        s.setForeColor(Couleur(d, UtilisateurBande));
        s.moveTo(x + w - s.textWidth(nom) - 0.1, y + h - s.textHeight(nom) - 0.05);
        s.print(nom);
    }
}

} // namespace Jaquettes

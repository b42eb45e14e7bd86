/*
 * Draws the sleeve of a single disc film, back cover, spine and front, on a Surface, at full size
 * for paper or at 0.30 for the preview. DessineJaquetteDisque takes the case measures from
 * GeometrieDe, fits the titles, hands the back cover's text to a Panneau and places the pictures.
 * Panneau::texte has to run before the other Panneau methods: the height where its text ends fixes
 * the room left for the photos, and support writes with the font it leaves. The layout is in
 * twips, with z as its scale. The decisions about the spine title go back to the caller through
 * EtatTranche.
 */
#include "JaquetteDisque.h"

#include "Decoupage.h"
#include "Surface.h"
#include "Vocabulaire.h"

#include <cmath>

namespace Jaquettes {

namespace {

// Int() of Basic: the largest whole number not above; Round(): halves to the even neighbour.
double I(double v) { return std::floor(v); }
// nearbyint follows the rounding mode in force; the default one gives 2 for 2.5 and 4 for 3.5.
double Rd(double v) { return std::nearbyint(v); }

// An inch is 1440 twips or 25.4 mm, so a millimetre is about 56.69 twips and a 13 mm spine rounds
// to 737.
constexpr double TwipsParMm = 1440.0 / 25.4;

// A name counts as a photo only when it is filled and is not MOVET.BMP, in whatever letter case.
// This looks at the name alone; whether the image itself has a size is tested when it is painted.
bool EstPhoto(const QString &fichier)
{
    const QString f = fichier.trimmed();
    return !f.isEmpty() && f.compare(QStringLiteral("MOVET.BMP"), Qt::CaseInsensitive) != 0;
}

// The caption of the title of origin without the parentheses around it.
QString SansEncadrement(const QString &texte)
{
    // The first and last characters go, whatever they are: "(Alien)" gives "Alien". Under three
    // characters, as in "()", nothing would be left between them.
    return texte.size() < 3 ? QString() : texte.mid(1, texte.size() - 2);
}

// The position in this table is the code that TypeDVD looks up, so the order must not change and a
// new entry also needs the bound of 8 raised there.
const char *const TypesDVD[] = {"Original",    "Copie",          "Source DivX", "Source ADSL",
                                "Source TNT",  "Source TNT Sat", "Source Sat",  "Source Câble"};

QString TypeDVD(const QString &code)
{
    bool ok = false;
    // Text that is not a number leaves ok false and, like a code outside 0 to 7, gives an empty
    // string instead of an index outside the table.
    const int c = code.trimmed().toInt(&ok);
    return ok && c >= 0 && c < 8 ? QString::fromLatin1(TypesDVD[c]) : QString();
}

// The record block of the back cover: the DVD sizes' panel and the Blu-Ray sizes' block
// differ in a few texts and places, told by `br`.
class Panneau
{
public:
    Panneau(Surface &s, const DonneesJaquette &d, bool br, double z)
        : m_s(s), m_d(d), m_br(br), m_z(z)
    {
    }

    // Writes the record text and returns the top of the photo band.
    double texte();
    void support(double y);
    void numero(double y);
    void photos(double haut, double hauteur);

private:
    QColor couleur(int slot) const { return Surface::couleurWindows(m_d.couleurs[size_t(slot)]); }
    // Measures in bold whatever the current weight is and then restores it, so a heading's width
    // can be asked for at any point without changing how the next text is printed.
    double largeurGras(const QString &t)
    {
        const bool avant = m_s.fontBold();
        m_s.setFontBold(true);
        const double l = m_s.textWidth(t);
        m_s.setFontBold(avant);
        return l;
    }
    // Leaves the pen on the same line, so that headings and data can follow one another; finLigne
    // is what moves down. The heading sets weight and colour itself, as donnee does, so neither
    // depends on what was printed before.
    void rubrique(const QString &t, bool gras = true)
    {
        m_s.setFontBold(gras);
        m_s.setForeColor(couleur(8));
        m_s.printInline(t);
    }
    void donnee(const QString &t)
    {
        m_s.setFontBold(false);
        m_s.setForeColor(couleur(9));
        m_s.printInline(t);
    }
    void finLigne() { m_s.print(QString()); }
    // Any value other than 2 or 3 is treated as 1, the plain DVD, so the callers have no unknown
    // medium to handle.
    int type() const
    {
        const int t = m_d.options.type;
        return t == 2 || t == 3 ? t : 1;
    }

    // The surface and the data are held by reference and must outlive the panel;
    // DessineJaquetteDisque keeps it as a local for the length of one drawing.
    Surface &m_s;
    const DonneesJaquette &m_d;
    bool m_br;
    double m_z;
};

// Writes downwards from 2100 twips, letting each ended line move the pen, so the height used
// depends on the film's texts. Headings are lined up on their right ends: one starts at the
// reference column plus the reference heading's width minus its own. All the widths are measured
// at the size set here, so that size must come first.
double Panneau::texte()
{
    const FicheJaquette &f = m_d.fiche;
    const double z = m_z;
    m_s.setFontName(QStringLiteral("Arial"));
    m_s.setFontSize((m_br ? 9 : 12) * z);
    m_s.setFontBold(true);
    m_s.setFontItalic(false);
    m_s.setCurrentY(I(z * 2100));
    const QString rGenre = f.genres.contains(QStringLiteral(", ")) ? QStringLiteral("Genres : ")
                                                                  : QStringLiteral("Genre : ");
    const QString rReal = f.realisateurs.contains(QStringLiteral(" et "))
                              ? QStringLiteral("Réalisateurs : ")
                              : QStringLiteral("Réalisateur : ");
    // Entries 1 and 2 are the photos and entry 0 the poster, which does not count here. With both
    // names empty the text is spread out by two blank lines, one after the year line and one after
    // the cast.
    const bool sansPhotos = f.fichiers[1].trimmed().isEmpty() && f.fichiers[2].trimmed().isEmpty();

    // The version mark: the tape flags 3, 4 and 6 stand for the version of origin.
    const QString v = f.versionK7.trimmed();
    if (v == QLatin1String("3") || v == QLatin1String("4") || v == QLatin1String("6")) {
        const QString vo = QStringLiteral("Version Originale");
        m_s.setFontBold(true);
        m_s.setForeColor(Qt::black);
        m_s.setCurrentX(I((z * 7150 - m_s.textWidth(vo)) / 2 + z * 100));
        m_s.print(vo);
    }
    const QString titreVo = SansEncadrement(f.titreVo).trimmed();
    if (!titreVo.isEmpty()) {
        const QString r = QStringLiteral("Titre Vo : ");
        // With headings 600 wide for the genre and 500 for this one, it starts at 600 and ends at
        // 1100 on paper, 300 twips to the right of the genre heading, which runs from 200 to 800.
        m_s.setCurrentX(I(z * 500) + largeurGras(rGenre) - largeurGras(r));
        rubrique(r);
        donnee(titreVo);
        finLigne();
    }
    QString genres = f.genres;
    if (f.muet)
        genres += QStringLiteral(" muet");
    // A colourised copy takes precedence: a black and white film with the flag "1" prints only the
    // colourised mention. The mention of a silent film is added before either one.
    if (m_d.options.repaint == QLatin1String("1"))
        genres += QStringLiteral(" colorisé");
    else if (f.noirEtBlanc)
        genres += QStringLiteral(" en noir et blanc");
    m_s.setCurrentX(I(z * 200));
    rubrique(rGenre);
    donnee(genres);
    finLigne();
    m_s.setCurrentX(I(z * 200));
    rubrique(rReal);
    donnee(f.realisateurs);
    finLigne();
    const QString rMusique = QStringLiteral("Musique : ");
    m_s.setCurrentX(I(z * 200) + largeurGras(rReal) - largeurGras(rMusique));
    rubrique(rMusique);
    donnee(f.compositeurs);
    finLigne();

    QString pays = f.pays[0].trimmed();
    for (int i = 1; i < 3; ++i)
        if (!f.pays[size_t(i)].trimmed().isEmpty())
            pays += QStringLiteral(", ") + f.pays[size_t(i)].trimmed();
    m_s.setCurrentX(I(z * 350));
    rubrique(QStringLiteral("Année : "));
    donnee(f.annee);
    rubrique(QStringLiteral("    Pays : "));
    donnee(pays);
    rubrique(QStringLiteral("    Durée : "));
    donnee(f.duree);
    rubrique(QStringLiteral(" mn"));
    finLigne();
    if (sansPhotos)
        finLigne();

    // The cast, on at most three lines.
    const double finAnnee = largeurGras(QStringLiteral("Année : ")) + I(z * 350);
    // The first cast line has only what remains to the right of its heading, while the following
    // ones start at 200 twips and have nearly the full width, less a margin of four bold M.
    const double w1 = I(z * 7150) - finAnnee;
    const double w2 = I(z * 7150) - largeurGras(QStringLiteral("MMMM"));
    m_s.setCurrentX(finAnnee - largeurGras(QStringLiteral("Avec : ")));
    rubrique(QStringLiteral("Avec : "));
    // The cutting must measure with the weight that donnee prints in; in bold the lines would be
    // cut too short.
    m_s.setFontBold(false);
    LignesAvec avec;
    // The cutting works on a copy, which keeps the record's own text untouched.
    QString acp = f.avec;
    const int n = CoupeAvec(m_s, acp, w1, w2, avec);
    // At least one pass is made even when the cut gives no line, so that the heading's line is
    // still ended and the screenplay starts below it.
    for (int i = 0; i < std::max(n, 1); ++i) {
        if (i > 0)
            m_s.setCurrentX(I(z * 200));
        donnee(avec[size_t(i)]);
        finLigne();
    }
    if (sansPhotos)
        finLigne();

    // The screenplay source: its first line only on the DVD sizes.
    const QString rScenario = QStringLiteral("Scénario : ");
    m_s.setCurrentX(I(z * 200));
    rubrique(rScenario);
    if (m_br) {
        donnee(f.roman);
    } else {
        // LignesHis is read from index 1, unlike the cast lines, which start at 0. On the Blu-Ray
        // sizes the text is printed uncut.
        LignesHis lignes;
        QString roman = f.roman;
        CoupeHis(m_s, roman, I(z * 7150) - (largeurGras(rScenario) + I(z * 200)),
                 I(z * 7150) - largeurGras(QStringLiteral("MM")), lignes);
        donnee(lignes[1]);
    }
    finLigne();

    // The summary: every line when printing, the first nine on the preview.
    const QString rResume = QStringLiteral("Résumé : ");
    m_s.setCurrentX(I(z * 200));
    rubrique(rResume);
    const double h1 = I(z * 7150) - (largeurGras(rResume) + I(z * 200));
    const double h2 = I(z * 7150) - largeurGras(QStringLiteral("MM"));
    // Measured in normal weight because the summary is printed that way; the two widths above were
    // taken in bold, as their headings are.
    m_s.setFontBold(false);
    LignesHis lignes;
    QString resume = f.resume;
    const int nb = CoupeHis(m_s, resume, h1, h2, lignes);
    const int dernier = m_d.impression ? nb : std::min(nb, 9);
    bool ligneRubrique = true; // the heading's line is still open
    for (int i = 1; i <= dernier; ++i) {
        // Empty lines are skipped without moving the pen, so they leave no gap in the summary.
        if (lignes[size_t(i)].trimmed().isEmpty())
            continue;
        if (i > 1) {
            // A first line left empty (its word too wide) must not put line 2 over the heading.
            if (ligneRubrique)
                finLigne();
            m_s.setCurrentX(I(z * 200));
        }
        donnee(lignes[size_t(i)]);
        finLigne();
        ligneRubrique = false;
    }
    m_s.setFontBold(false);
    m_s.setForeColor(couleur(10));
    // The gap of 100 twips separates the photo band from the last line; the caller subtracts this
    // value from the frame's bottom to get the band's height.
    return m_s.currentY() + z * 100;
}

// Writes three lines at y: the technical data, the languages and the subtitles. It prints nothing
// unless the option is on and the disc was found with a number other than "0". Name and size of
// the font are those left by texte, and the headings are in normal weight here.
void Panneau::support(double y)
{
    const SupportDisque &k = m_d.support;
    if (!m_d.options.numeroActif || !k.trouve || k.numero.trimmed().isEmpty()
        || k.numero.trimmed() == QLatin1String("0"))
        return;
    const double z = m_z;
    const bool dvd = type() == 1;
    m_s.setFontBold(false);
    m_s.moveTo(I(z * 200), y);
    rubrique(QStringLiteral("Zone : "), false);
    donnee(k.zone);
    if (m_br) {
        if (dvd) {
            rubrique(QStringLiteral("   Son : "), false);
            donnee(Mot(Liste::SonDVD, k.stereo));
            rubrique(QStringLiteral("   System : "), false);
            donnee(Mot(Liste::SystemeDVD, k.system));
            rubrique(QStringLiteral("   Format : "), false);
            donnee(Mot(Liste::FormatDVD, k.formats));
        } else {
            rubrique(QStringLiteral("     Son : "), false);
            donnee(Mot(Liste::SonHD, k.stereo));
            rubrique(QStringLiteral("     Résolution : "), false);
            donnee(Mot(Liste::ResolutionHD, k.face));
            donnee(QStringLiteral("  ") + Mot(Liste::FormatHD, k.formats));
        }
    } else if (dvd) {
        rubrique(QStringLiteral("   Son : "), false);
        donnee(Mot(Liste::SonDVD, k.stereo));
        // The meaning of face depends on the medium: a type code looked up by TypeDVD for a DVD, a
        // resolution code for the two HD media. The heading is left out when a DVD has no code.
        if (!k.face.trimmed().isEmpty()) {
            rubrique(QStringLiteral("   Type : "), false);
            donnee(TypeDVD(k.face));
        }
    } else {
        rubrique(QStringLiteral("     Son : "), false);
        donnee(Mot(Liste::SonHD, k.stereo));
        rubrique(QStringLiteral("     Résolution : "), false);
        donnee(Mot(Liste::ResolutionHD, k.face));
    }
    finLigne();
    m_s.setCurrentX(I(z * 200));
    rubrique(QStringLiteral("Langues : "), false);
    donnee(Langues(k.langues));
    finLigne();
    m_s.setCurrentX(I(z * 200));
    rubrique(QStringLiteral("Sous-Titres : "), false);
    donnee(Langues(k.soustitres));
    finLigne();
}

// Prints one centred line made of the number, the user's name, or both joined by a dash, as in
// "DVD n° 12 - " followed by the name. A disc that was not found leaves the number blank but keeps
// the words before it. The width is measured after bold is switched off, otherwise the line would
// sit off centre.
void Panneau::numero(double y)
{
    const OptionsDisque &o = m_d.options;
    QString ligne;
    if (o.numero)
        ligne = MotNumero(type()) + QStringLiteral(" n° ")
                + (m_d.support.trouve ? m_d.support.numero.trimmed() : QString());
    if (o.utilisateur)
        ligne += (o.numero ? QStringLiteral(" - ") : QString()) + o.nomUtilisateur;
    m_s.setFontBold(false);
    m_s.setForeColor(couleur(10));
    m_s.moveTo(I((m_z * 7150 - m_s.textWidth(ligne)) / 2 + m_z * 100), y);
    m_s.print(ligne);
}

// Places up to two photos in the band that texte left free, each centred in its own area and kept
// 100 twips lower than the band in height. The second one always has the right-hand area, starting
// at 3700 twips.
void Panneau::photos(double haut, double hauteur)
{
    const FicheJaquette &f = m_d.fiche;
    const double z = m_z;
    const double boite = I(hauteur - z * 100);
    if (boite <= 0)
        return; // a summary down to the frame's edge leaves no room for photos
    if (EstPhoto(f.fichiers[1])) {
        // The first photo gets 6400 twips when it has no neighbour and 3500 otherwise. A second
        // name of MOVET.BMP is still a filled name, so it keeps the first photo in the left half
        // although nothing is painted beside it.
        const double c = f.fichiers[2].trimmed().isEmpty() ? 6400 : 3500;
        const QSizeF t = TauxW(QSizeF(f.photo1.size()), I(z * c), boite);
        if (!t.isEmpty())
            m_s.paintPicture(f.photo1, I((z * c - t.width()) / 2 + z * 200),
                             (hauteur - t.height()) / 2 + I(haut), t.width(), t.height());
    }
    if (EstPhoto(f.fichiers[2])) {
        const QSizeF t = TauxW(QSizeF(f.photo2.size()), I(z * 3400), boite);
        if (!t.isEmpty())
            m_s.paintPicture(f.photo2, I((z * 3500 - t.width()) / 2 + z * 3700),
                             (hauteur - t.height()) / 2 + I(haut), t.width(), t.height());
    }
}

} // namespace

// Gives the open sleeve's width and height and the spine's width, in twips at full size. Only the
// spine is rounded to a whole twip: 13 mm gives 737, 10 mm gives 567 and 6 mm gives 340.
Geometrie GeometrieDe(Format format)
{
    switch (format) {
    case Format::DVDSlim:
        return {266 * TwipsParMm, 183 * TwipsParMm, Rd(6 * TwipsParMm)};
    case Format::BRNormal:
        return {268 * TwipsParMm, 148 * TwipsParMm, Rd(10 * TwipsParMm)};
    case Format::BRSlim:
        return {264 * TwipsParMm, 147 * TwipsParMm, Rd(6 * TwipsParMm)};
    case Format::DVDNormal:
        // The standard DVD leaves the switch and shares the final return with any value that is
        // not one of the cases.
        break;
    }
    return {272 * TwipsParMm, 182 * TwipsParMm, Rd(13 * TwipsParMm)};
}

QString MotNumero(int type)
{
    switch (type) {
    case 2:
        return QStringLiteral("DVD HD");
    case 3:
        return QStringLiteral("Blu-Ray");
    default:
        return QStringLiteral("DVD");
    }
}

// Draws in layers, later ones covering earlier ones: outline, logos and frames, texts, fold lines,
// pictures, spine title, fold lines again. The spine title is measured near the start but printed
// near the end, because its place depends on the small poster and on the age class below it;
// meanwhile the font changes several times, so its size is kept in tailleTranche.
void DessineJaquetteDisque(Surface &s, const DonneesJaquette &d, Format format, EtatTranche &etat)
{
    const bool br = format == Format::BRNormal || format == Format::BRSlim;
    const bool slim = format == Format::DVDSlim || format == Format::BRSlim;
    const Geometrie g = GeometrieDe(format);
    const double W = g.largeur, H = g.hauteur, S = g.tranche, L = g.gauche(), R = g.droite();
    const bool imp = d.impression;
    // Positions are written as full-size twips and multiplied by z, so 7200 on paper becomes 2160
    // on the preview. Font sizes are scaled in the same way.
    const double z = imp ? 1.0 : 0.30;
    etat.zoom = z;
    auto couleur = [&d](int slot) { return Surface::couleurWindows(d.couleurs[size_t(slot)]); };

    s.setUnite(Surface::Unite::Twips);
    // The chosen line width and black and white printing apply to paper only; the preview resets
    // both, so that nothing from an earlier drawing on the surface remains.
    if (imp) {
        s.setDrawWidthPoints(d.trait);
        s.setMonochrome(d.noirEtBlanc);
    } else {
        s.setDrawWidth(1);
        s.setMonochrome(false);
    }

    // Cut outline; on the preview the spine as a box, on paper its two fold lines.
    s.box(0, 0, z * W, z * H, Qt::black);
    if (!imp)
        s.box(z * L, 0, z * R, z * H, couleur(0));
    // Does nothing on the preview, where the spine is already drawn as a box.
    auto plis = [&] {
        if (!imp)
            return;
        s.line(z * L, 0, z * L, z * H, couleur(0));
        s.line(z * R, 0, z * R, z * H, couleur(0));
    };

    // The title and the fitting of the spine title (measured only).
    const QString titre = TitreJaquette(d.fiche.titre, d.fiche.anneeFilm, d.options.sansAnnee);
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    double taille = I(z * 40);
    s.setFontSize(taille);
    etat.uneligne = true;
    const double limite = I(z * (imp ? (br ? 7000 : 8500) : 7500));
    // On paper the size goes down from 40 by half points, and a title that is still too long at 8
    // gives up at 7.5 and is set on two lines. On the preview the same search runs from 12 down to
    // 2.
    while (s.textWidth(titre) > limite) {
        taille -= 0.5;
        s.setFontSize(taille);
        if (taille < I(z * 8)) {
            etat.uneligne = false;
            break;
        }
    }
    // Set on each drawing because tit1 and tit2 are written only when the title is cut; while this
    // is false they may still hold the halves of an earlier title.
    etat.coupe1 = false;
    if (!etat.uneligne) {
        // Cut at the first blank from the middle on; without one the whole title stays on
        // one line, shrunk further until it fits the spine.
        const qsizetype blanc =
            titre.indexOf(QLatin1Char(' '), std::max<qsizetype>(0, titre.size() / 2 - 1));
        // In "Le Grand Bleu", 13 characters long, the search starts at 13 / 2 - 1 = 5 and finds
        // the blank at 8, which gives "Le Grand" and "Bleu". The blank itself belongs to neither
        // half.
        if (blanc >= 0) {
            etat.tit1 = titre.left(blanc);
            etat.tit2 = titre.mid(blanc + 1);
            etat.coupe1 = true;
            // Each half must stay on the spine as a whole title would.
            taille = ReduitPolice(s, 0.5, 1, [&] {
                return std::max(s.textWidth(etat.tit1), s.textWidth(etat.tit2)) > limite;
            });
        } else {
            etat.uneligne = true;
            taille = ReduitPolice(s, 0.5, 1, [&] { return s.textWidth(titre) > limite; });
        }
    }
    // The line must fit across the spine; two lines side by side as well.
    const int lignesTranche = etat.uneligne ? 1 : 2;
    // On paper a 13 mm spine has 737 twips, so a single line may be 737 high but each of two lines
    // only 368. The height does not depend on how the title was cut, so the whole title serves for
    // measuring.
    taille = ReduitPolice(s, 1, 1, [&] { return lignesTranche * s.textHeight(titre) > I(z * S); });
    const double largeurTranche = s.textWidth(titre);
    // Whole points; rounded up only while the lines still fit across the spine.
    double tailleTranche = std::max(1.0, Rd(taille));
    s.setFontSize(tailleTranche);
    // A fitted size of 9.5 rounds to 10; if the lines are then too high for the spine, it falls
    // back to 9. The size never goes under 1.
    if (tailleTranche > taille && lignesTranche * s.textHeight(titre) > I(z * S))
        tailleTranche = std::max(1.0, std::floor(taille));

    // The medium logo twice, the program's name between them.
    const QImage &logo = d.images.logo;
    const QSizeF l1 = TauxW(QSizeF(logo.size()), I(z * 1200), I(z * 1200));
    const QSizeF l2 = l1;
    s.paintPicture(logo, br ? z * 50 : I(z * 50), I(z * 100), l1.width(), l1.height());
    s.paintPicture(logo, br ? I(z * L) - 50 - l2.width() : I(z * 6100), I(z * 100), l2.width(),
                   l2.height());
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(true);
    s.setFontSize(16 * z);
    // The name gets what the two logos leave of 6000 twips: with logos 1200 wide, 3600 on paper.
    const double placeNom = I(z * 6000) - (l1.width() + l2.width());
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(d.options.titreAppli) > placeNom; });
    s.setForeColor(Qt::black);
    s.moveTo(I((z * 7300 - s.textWidth(d.options.titreAppli)) / 2 + z * 50),
             I((z * 800 - s.textHeight(d.options.titreAppli)) / 2 + z * 100));
    s.print(d.options.titreAppli);

    // The record block's frame.
    const double basFiche = br ? Rd(z * H - z * 1000) : I(z * 9000);
    s.box(I(z * 100), I(z * 2000), I(z * 7200), basFiche, couleur(3));

    // Back and front titles, one size for both.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontSize(36 * z);
    // The width is settled first and the height second; since the second pass can only shrink
    // further, the first condition still holds. The measures below are taken after both, and serve
    // to centre the title on the back and on the front.
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(titre) > I(z * 7000); });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(titre) > I(z * 900); });
    const double tw = s.textWidth(titre);
    const double th = s.textHeight(titre);
    s.setForeColor(couleur(6));
    s.moveTo(I((z * 7150 - tw) / 2 + z * 100), I((z * 900 - th) / 2 + z * 1000));
    s.print(titre);
    const double bande = I(z * (W - 150)) - I(z * (R + 150));
    s.setForeColor(couleur(7));
    s.moveTo((bande - tw) / 2 + I(z * (R + 150)), I((z * 900 - th) / 2 + z * 250));
    s.print(titre);
    s.line(I(z * 100), I(z * 1000), I(z * 7200), I(z * 1000), couleur(1));
    s.line(I(z * 100), I(z * 1000), I(z * 100), I(z * 1900), couleur(1));
    s.line(I(z * 7200), I(z * 1000), I(z * 7200), I(z * 1900), couleur(1));
    s.line(I(z * 100), I(z * 1900), I(z * 7200), I(z * 1900), couleur(1));
    s.box(I(z * (R + 150)), I(z * 250), I(z * (W - 150)), I(z * 1150), couleur(2));

    // The record text, the support block and the number line.
    Panneau panneau(s, d, br, z);
    // This must come before the photos, since the bottom of the text is known only once it has
    // been written.
    const double hautPhotos = panneau.texte();
    const double hauteurPhotos = basFiche - hautPhotos;
    if (br) {
        panneau.support(z * 50 + basFiche);
        s.setFontSize(9 * z);
        panneau.numero(I(z * H) - z * 50 - s.textHeight(QStringLiteral("T")));
    } else {
        panneau.support(I(z * 9100));
        panneau.numero(I(z * 10000));
    }

    // Poster frame, then the fold lines under the pictures.
    s.box(I(z * (R + 400)), I(z * (br ? 1350 : 1650)), I(z * (W - 400)),
          I(z * (br ? H - 200 : 10100)), couleur(4));
    plis();

    // Posters: a small one at the top of the spine, the large one on the front.
    double hautTitre = 0;
    const QImage &affiche = d.fiche.affiche;
    if (!d.fiche.fichiers[0].trimmed().isEmpty() && !affiche.isNull()) {
        // The small poster's area is lower on narrow or Blu-Ray spines: 500 twips on both slim
        // cases, 800 on the normal Blu-Ray and 1000 on the normal DVD.
        const double c = slim ? 500 : (br ? 800 : 1000);
        const QSizeF p = TauxW(QSizeF(affiche.size()), I(z * S - z * 50), I(z * c));
        if (!p.isEmpty()) {
            s.paintPicture(affiche, (z * S - p.width()) / 2 + (br ? I(z * L) : z * L),
                           I(z * 50) + I((z * c - p.height()) / 2), p.width(), p.height());
            // Where the spine title's area begins, just under the poster; it stays 0 without one.
            // On paper, a poster 687 by 687 on the normal DVD spine gives 50 + 181 + 687 + 50 =
            // 968.
            hautTitre = I(z * 50) + I((z * (c + 50) - p.height()) / 2) + p.height() + z * 50;
        }
        if (br) {
            const double haut = I(z * (H - 200)) - I(z * 1350);
            const QSizeF a = TauxW(QSizeF(affiche.size()), I(z * 5700), Rd(haut - z * 200));
            if (!a.isEmpty())
                s.paintPicture(affiche, I((z * 6500 - a.width()) / 2 + z * (R + 400)),
                               I((haut - a.height()) / 2 + z * 1350), a.width(), a.height());
        } else {
            const QSizeF a = TauxW(QSizeF(affiche.size()), z * 5700, z * 8200);
            if (!a.isEmpty())
                s.paintPicture(affiche, z * (R + 400) + (z * 6500 - a.width()) / 2,
                               z * 1650 + (z * 8500 - a.height()) / 2, a.width(), a.height());
        }
    }
    panneau.photos(hautPhotos, hauteurPhotos);

    // Spine logo and age class in the bottom corner of the back cover.
    const QSizeF sl = TauxW(QSizeF(logo.size()), I(z * (S - 50)), I(z * 400));
    if (!sl.isEmpty())
        s.paintPicture(logo, (z * S - sl.width()) / 2 + I(z * L),
                       br ? z * H - sl.height() - z * 20 : I(z * 10290) - sl.height(), sl.width(),
                       sl.height());
    // The side of the age class picture, given directly for each mode and therefore not multiplied
    // by z. It is also used below to keep the spine title above that corner, even when no class is
    // drawn.
    const double cote = imp ? (br ? 350 : 400) : (br ? 90 : (slim ? 120 : 90));
    bool okClasse = false;
    const int classe = d.fiche.pg.trimmed().toInt(&okClasse);
    // An empty or non-numeric class, or one outside 0 to 5, draws nothing and keeps the index
    // within the arrays. Classes 0 and 1 take their picture from pgblanc, 2 to 5 from pg.
    if (okClasse && classe >= 0 && classe <= 5) {
        const QImage &image = classe <= 1 ? d.images.pgblanc[size_t(classe)] : d.images.pg[size_t(classe)];
        s.paintPicture(image, z * 50, br ? z * H - cote - z * 20 : z * 10290 - cote, cote, cote);
    }

    // The spine title, written upwards from its lower end.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontSize(tailleTranche);
    s.setForeColor(couleur(5));
    const double ligne = s.textHeight(titre);
    const double bas = br ? I(z * H) - cote - z * 100 : I(z * 10290) - cote - 50;
    if (etat.uneligne) {
        const double x = br ? Rd((z * S - ligne) / 2 + I(z * L)) : z * L + (z * S - ligne) / 2;
        // The text runs upwards, so y is its lower end. On a DVD sleeve on paper bas is 10290 -
        // 400 - 50 = 9840; with the poster ending at 968 and a title 5000 long, y is 9840 - 1936 =
        // 7904, leaving 1936 twips free at both ends.
        const double y = d.options.centrer ? bas - ((bas - hautTitre) - largeurTranche) / 2 : bas;
        s.moveTo(x, y);
        s.printRotated(titre, 90);
    } else {
        // Both lines start where a one-line title does, so they stay on the sleeve.
        const double x1 = br ? Rd((z * S - 2 * ligne) / 2 + I(z * L)) : z * L + (z * S - 2 * ligne) / 2;
        // The pair is centred across the spine, the first half on the left and the second one line
        // height to its right. The centring option along the spine is not applied to a title on
        // two lines.
        s.moveTo(x1, bas);
        s.printRotated(etat.tit1, 90);
        s.moveTo(x1 + (br ? Rd(ligne) : ligne), bas);
        s.printRotated(etat.tit2, 90);
    }
    // Drawn a second time because the posters, the logo and the spine title were painted after the
    // first pass and may cover the folds.
    plis();
}

} // namespace Jaquettes

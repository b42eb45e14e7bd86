// The single-film disc sleeve drawn on the recording surface and checked against its
// figures in twips: outline, spine and fold lines of the four case formats, the spine title,
// the record block with its support details and number line, pictures and age class.
#include "JaquetteDisque.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

// A picture filled with one colour. Its size also serves as its name: the recorded operation keeps
// the size of the image drawn, and imagesEtClasse() tells poster, photos, logo and age class apart
// by it.
QImage Image(int l, int h, QColor c = Qt::darkBlue)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// A film as the main window shows it, on a DVD numbered 42.
DonneesJaquette Film()
{
    // The support and option fields are preset so that a test changes just the fields its rows are
    // about; a new default here is seen by every test below.
    DonneesJaquette d;
    // Slot 0 gets 0x10, slot 1 gets 0x20 and so on up to 0xB0 for slot 10. As no two slots share a
    // shade, a recorded colour proves which slot was used.
    for (int i = 0; i <= 10; ++i)
        d.couleurs[size_t(i)] = 0x000010 * (i + 1); // one red shade per slot, to tell them apart
    FicheJaquette &f = d.fiche;
    f.titre = QStringLiteral("LE CERCLE ROUGE");
    f.titreVo = QStringLiteral("(THE RED CIRCLE)");
    f.genres = QStringLiteral("Policier");
    // The empty third country must leave no trailing separator: blocFiche() expects "FRA, ITA".
    f.pays = {QStringLiteral("FRA"), QStringLiteral("ITA"), QString()};
    f.annee = QStringLiteral("1970");
    f.anneeFilm = QStringLiteral("1970");
    f.duree = QStringLiteral("140");
    f.realisateurs = QStringLiteral("Jean-Pierre Melville");
    f.compositeurs = QStringLiteral("Eric Demarsan");
    f.avec = QStringLiteral("Alain Delon, Bourvil, Yves Montand, Gian Maria Volonté");
    f.roman = QStringLiteral("Scénario original");
    f.resume = QStringLiteral("Un truand évadé et un ancien policier montent un casse.");
    f.pg = QStringLiteral("2");
    f.fichiers = {QStringLiteral("cercle.jpg"), QStringLiteral("photo1.jpg"), QString()};
    // 300 x 450 differs from the sizes of the photos, the logo and the age class, which the image
    // counts rely on.
    f.affiche = Image(300, 450);
    f.photo1 = Image(400, 300, Qt::darkGreen);
    d.support.trouve = true;
    d.support.numero = QStringLiteral("42");
    d.support.zone = QStringLiteral("2");
    d.support.stereo = QStringLiteral("1");
    d.support.face = QStringLiteral("0");
    // Two digits per language: "0001" is expected as "Français, Anglais", and "00" in the
    // subtitles as "Français".
    d.support.langues = QStringLiteral("0001");
    d.support.soustitres = QStringLiteral("00");
    d.options.type = 1;
    d.options.numeroActif = true;
    d.options.nomUtilisateur = QStringLiteral("Claude");
    d.images.logo = Image(120, 60, Qt::black);
    for (auto &i : d.images.pg)
        i = Image(20, 20, Qt::red);
    for (auto &i : d.images.pgblanc)
        i = Image(20, 20, Qt::white);
    return d;
}

// One drawing and its result: the recorded operations and the spine state (zoom, one or two lines,
// the two halves of the title). The tests take a fresh one for each sleeve, so that counts and
// positions in the list belong to a single drawing.
struct Dessin
{
    SurfaceEnregistree s;
    EtatTranche etat;
};

// Argument order differs from DessineJaquetteDisque(): the surface comes first there and the state
// last, both taken here from r.
void Dessine(Dessin &r, const DonneesJaquette &d, Format f) { DessineJaquetteDisque(r.s, d, f, r.etat); }

// The texts drawn by the record block, joined line by line (same top, same line).
QString LigneDe(const SurfaceEnregistree &s, const QString &debut)
{
    // The text found for debut anchors the line; its top and left edge decide which other pieces
    // belong to it. Null means the line was not drawn, and the result is then an empty string.
    const OperationDessin *premier = s.texte(debut);
    if (premier == nullptr)
        return QString();
    QString ligne;
    // Pieces are joined in drawing order, not sorted by position, so a heading has to be recorded
    // before its data. Pieces left of the anchor are skipped, as is turned text. The 7300 limit
    // keeps out the spine and the front cover: the leftmost fold of the four formats is at
    // 7313.35.
    for (const OperationDessin &op : s.operations())
        if (op.genre == Genre::Texte && qAbs(op.twips.top() - premier->twips.top()) < 0.5
            && op.degres == 0 && op.twips.left() >= premier->twips.left() - 0.5
            && op.twips.left() < 7300)
            ligne += op.texte;
    return ligne;
}

// The bound is inclusive. The default of 0.6 twip accepts a figure rounded to a whole twip, which
// is off by 0.5 at most; exact geometry is checked with a tighter tolerance such as 0.05.
bool Proche(double a, double b, double tolerance = 0.6) { return qAbs(a - b) <= tolerance; }

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data: that one builds the
// table, then the test runs once per row. Renaming one of a pair without the other breaks the
// link.
class TestJaquetteDisque : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoupeEtPlis_data();
    void decoupeEtPlis();
    void titreDeTranche_data();
    void titreDeTranche();
    void titresDesFaces_data();
    void titresDesFaces();
    void blocFiche_data();
    void blocFiche();
    void blocSupport_data();
    void blocSupport();
    void ligneNumero_data();
    void ligneNumero();
    void resume_data();
    void resume();
    void imagesEtClasse_data();
    void imagesEtClasse();
};

// Expected sizes and fold positions for each format, written out as numbers so that the drawing
// isn't checked against its own geometry.
void TestJaquetteDisque::decoupeEtPlis_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<double>("gauche");
    QTest::addColumn<double>("droite");
    // A millimetre is 1440 / 25.4 = 56.693 twips, so 272 mm gives 15420.47. The spine is a whole
    // number of twips, 13 mm making 737, and sits in the middle: (15420.47 - 737) / 2 = 7341.73
    // for the left fold, and 737 more for the right one. The 6 and 10 mm spines are 340 and 567
    // twips.
    QTest::newRow("DVD Normal 272 x 182, tranche 13 mm") << int(Format::DVDNormal) << 15420.47
                                                          << 10318.11 << 7341.73 << 8078.73;
    QTest::newRow("DVD Slim 266 x 183, tranche 6 mm") << int(Format::DVDSlim) << 15080.31
                                                       << 10374.80 << 7370.16 << 7710.16;
    QTest::newRow("BR/HD Normal 268 x 148, tranche 10 mm") << int(Format::BRNormal) << 15193.70
                                                            << 8390.55 << 7313.35 << 7880.35;
    QTest::newRow("BR/HD Slim 264 x 147, tranche 6 mm") << int(Format::BRSlim) << 14966.93
                                                         << 8333.86 << 7313.46 << 7653.46;
}

// Draws the same sleeve twice, printed and then previewed, because the spine is shown by fold
// lines in one case and by a box in the other.
void TestJaquetteDisque::decoupeEtPlis()
{
    QFETCH(int, format);
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(double, gauche);
    QFETCH(double, droite);
    DonneesJaquette d = Film();
    // Colours have red in the low byte, so 0x0000FF is pure red. The other slots stop at 0xB0, so
    // Qt::red identifies the spine's own operations in both drawings.
    d.couleurs[0] = 0x0000FF; // spine in red

    // Printing: outline in black at full size, two fold lines before the pictures and again
    // over everything at the end; no spine box.
    d.impression = true;
    // The pen width is given in points and recorded in twips, 20 to the point: 3 becomes 60.
    d.trait = 3;
    Dessin p;
    Dessine(p, d, Format(format));
    QCOMPARE(p.etat.zoom, 1.0);
    // The outline has to be the first operation recorded; the checks on size, colour and pen all
    // read it from there.
    const OperationDessin contour = p.s.operations().first();
    QCOMPARE(int(contour.genre), int(Genre::Rectangle));
    QVERIFY2(Proche(contour.twips.width(), largeur, 0.05) && Proche(contour.twips.height(), hauteur, 0.05),
             qPrintable(contour.enClair()));
    QCOMPARE(contour.couleur, QColor(Qt::black));
    QCOMPARE(contour.trait, 60.0); // 3 points
    // Keeps the red lines that run the full height, from 0 to hauteur, in drawing order. Two
    // passes therefore give left, right, left, right.
    QList<double> plis;
    for (const OperationDessin &op : p.s.du(Genre::Ligne))
        if (op.couleur == QColor(Qt::red) && Proche(op.twips.top(), 0) && Proche(op.twips.bottom(), hauteur, 0.05))
            plis.append(op.twips.left());
    // The count comes first because a failed QCOMPARE leaves the test, which protects the four
    // indexed reads that follow.
    QCOMPARE(plis.size(), 4);
    QVERIFY(Proche(plis[0], gauche, 0.05) && Proche(plis[1], droite, 0.05));
    QVERIFY(Proche(plis[2], gauche, 0.05) && Proche(plis[3], droite, 0.05));
    // Ties the table to GeometrieDe(): the distance between the folds must be the spine width the
    // other tests compute with.
    QVERIFY(Proche(droite - gauche, GeometrieDe(Format(format)).tranche, 0.01));
    // The last operations are the fold lines, over the spine title.
    const int n = int(p.s.operations().size());
    // With two fold lines closing the list, the last text drawn, the spine title, is third from
    // the end.
    QCOMPARE(int(p.s.operations().at(n - 1).genre), int(Genre::Ligne));
    QCOMPARE(int(p.s.operations().at(n - 3).genre), int(Genre::Texte));

    // Preview: 30 %, one-pixel lines, the spine as a box and no fold lines.
    d.impression = false;
    Dessin a;
    Dessine(a, d, Format(format));
    QCOMPARE(a.etat.zoom, 0.30);
    // Order matters here too: the outline is the first rectangle and the spine box the second. For
    // the normal DVD the box runs from 0.3 x 7341.73 = 2202.52 to 0.3 x 8078.73 = 2423.62.
    const QList<OperationDessin> cadres = a.s.du(Genre::Rectangle);
    QVERIFY(Proche(cadres.at(0).twips.width(), 0.3 * largeur, 0.05));
    // An inch is 1440 twips, so one pixel is 1440 / dpi: 15 twips on a 96 dpi device. The pen
    // width of 3 points set above has no effect on the preview.
    QCOMPARE(cadres.at(0).trait, 1440.0 / a.s.dpi()); // one pixel of the device
    QVERIFY(Proche(cadres.at(1).twips.left(), 0.3 * gauche, 0.05));
    QVERIFY(Proche(cadres.at(1).twips.right(), 0.3 * droite, 0.05));
    QCOMPARE(cadres.at(1).couleur, QColor(Qt::red));
    // Other lines are allowed, such as those of the title band; it is the red ones that would be
    // folds.
    for (const OperationDessin &op : a.s.du(Genre::Ligne))
        QVERIFY2(op.couleur != QColor(Qt::red), qPrintable(op.enClair()));
}

void TestJaquetteDisque::titreDeTranche_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("centrer");
    QTest::addColumn<bool>("uneLigne");
    QTest::addColumn<double>("bas"); // lower end of a title that is not centred
    QTest::newRow("DVD: un titre court au-dessus de la classe d'âge")
        << int(Format::DVDNormal) << "LE CERCLE ROUGE" << false << true << 9840.0;
    QTest::newRow("DVD: centré entre l'affiche et la classe d'âge")
        << int(Format::DVDNormal) << "LE CERCLE ROUGE" << true << true << 9840.0;
    QTest::newRow("BR: un titre court") << int(Format::BRNormal) << "LE CERCLE ROUGE" << false
                                        << true << 7940.0;
    QTest::newRow("DVD: titre trop long, deux lignes restent sur la jaquette")
        << int(Format::DVDNormal)
        << "LE BON, LA BRUTE ET LE TRUAND ET LES SEPT MERCENAIRES DANS L'OUEST SAUVAGE DU FAR WEST AMERICAIN DE 1860"
        << false << false << 9840.0;
    QTest::newRow("BR Slim: deux lignes") << int(Format::BRSlim)
        << "LE BON, LA BRUTE ET LE TRUAND ET LES SEPT MERCENAIRES DANS L'OUEST SAUVAGE DU FAR WEST AMERICAIN DE 1860"
        << false << false << 7883.0;
    // The one blank comes after "LE", well before the middle, so there is nowhere to split. The
    // title has to stay whole and be shrunk instead, hence uneLigne is true in spite of its
    // length.
    QTest::newRow("sans blanc après le milieu: une seule ligne réduite")
        << int(Format::DVDNormal)
        << "LE XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
        << false << true << 9840.0;
}

void TestJaquetteDisque::titreDeTranche()
{
    QFETCH(int, format);
    QFETCH(QString, titre);
    QFETCH(bool, centrer);
    QFETCH(bool, uneLigne);
    QFETCH(double, bas);
    DonneesJaquette d = Film();
    d.impression = true;
    d.fiche.titre = titre;
    d.options.centrer = centrer;
    d.couleurs[5] = 0x00FF00; // spine title in green
    Dessin r;
    Dessine(r, d, Format(format));
    const Geometrie g = GeometrieDe(Format(format));
    // The spine title is the text turned by 90 degrees. The same words also stand on both covers,
    // so the angle, not the wording, selects it.
    QList<OperationDessin> tranche;
    for (const OperationDessin &op : r.s.du(Genre::Texte))
        if (op.degres == 90)
            tranche.append(op);
    QCOMPARE(r.etat.uneligne, uneLigne);
    QCOMPARE(tranche.size(), uneLigne ? 1 : 2);
    // For turned text the recorded rectangle is not the area covered on paper. Its top left is the
    // lower end where the text starts; width is the length running upwards, height the band across
    // the spine. The text thus covers top - width to top vertically, and left to left + height
    // horizontally.
    for (const OperationDessin &op : tranche) {
        QCOMPARE(op.couleur, QColor(0, 255, 0));
        // The band of the text lies across the spine, between the fold lines.
        QVERIFY2(op.twips.left() >= g.gauche() - 1 && op.twips.left() + op.twips.height() <= g.droite() + 1,
                 qPrintable(op.enClair()));
        // Upwards from its lower end, never past the sleeve's edges.
        QVERIFY2(op.twips.top() <= g.hauteur && op.twips.top() - op.twips.width() >= 0,
                 qPrintable(op.enClair()));
        // Shrinking an overlong title must stop at a usable size, one point at the least.
        QVERIFY(op.taille >= 1);
    }
    if (uneLigne) {
        const OperationDessin &op = tranche.first();
        QCOMPARE(op.texte, titre);
        // The margins on both sides of the band are equal: a band 300 twips high in a 737 twip
        // spine would start 218.5 to the right of the left fold.
        QVERIFY2(Proche(op.twips.left(), g.gauche() + (g.tranche - op.twips.height()) / 2, 1),
                 qPrintable(op.enClair()));
        if (!centrer) {
            QVERIFY2(Proche(op.twips.top(), bas, 1), qPrintable(op.enClair()));
        } else {
            // Centred between the spine poster's lower edge and the lower end.
            const OperationDessin affiche = r.s.du(Genre::Image).at(2);
            // The poster was taken as the third image recorded, so a picture added to the drawing
            // before it would shift that index.
            QVERIFY(op.twips.top() < bas);
            // The title's upper end is top - width, so this is the gap between it and the poster;
            // the next line takes the gap below. A difference under 120 means the title is less
            // than 60 twips off centre.
            const double espaceHaut = op.twips.top() - op.twips.width() - affiche.twips.bottom();
            const double espaceBas = bas - op.twips.top();
            QVERIFY2(qAbs(espaceHaut - espaceBas) < 120, qPrintable(op.enClair()));
        }
    } else {
        // The split uses up exactly one blank: joining the halves with one must give the title
        // back, with nothing lost or doubled.
        QCOMPARE(r.etat.tit1 + QLatin1Char(' ') + r.etat.tit2, titre);
        // The cut is not made before the middle. The long title has 104 characters, so tit1 needs
        // at least 51; the first blank from the middle on comes after "MERCENAIRES", which makes
        // 53.
        QVERIFY(r.etat.tit1.size() >= titre.size() / 2 - 1);
        QCOMPARE(tranche[0].texte, r.etat.tit1);
        QCOMPARE(tranche[1].texte, r.etat.tit2);
        // Text reading upwards has its next line to the right, so the second half starts one band
        // height further from the left fold.
        QVERIFY(Proche(tranche[1].twips.left() - tranche[0].twips.left(), tranche[0].twips.height(), 1));
        QVERIFY2(Proche(tranche[0].twips.top(), bas, 1), qPrintable(tranche[0].enClair()));
        QVERIFY(tranche[0].taille <= 8.0); // shrunk down to the split size when printing
    }
}

// imprime is what the covers must show for the title in legende: a leading "ZZ " is dropped, and
// the year in brackets goes when sansAnnee is set.
void TestJaquetteDisque::titresDesFaces_data()
{
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("sansAnnee");
    QTest::addColumn<QString>("imprime");
    QTest::newRow("titre ordinaire") << "LE CERCLE ROUGE" << false << "LE CERCLE ROUGE";
    QTest::newRow("ZZ devant") << "ZZ CERCLE" << false << "CERCLE";
    QTest::newRow("année retirée") << "LE CERCLE ROUGE (1970)" << true << "LE CERCLE ROUGE";
    QTest::newRow("titre très long réduit")
        << "IL ETAIT UNE FOIS DANS L'OUEST ET LA REVOLUTION ET L'AMERIQUE" << false
        << "IL ETAIT UNE FOIS DANS L'OUEST ET LA REVOLUTION ET L'AMERIQUE";
}

void TestJaquetteDisque::titresDesFaces()
{
    QFETCH(QString, legende);
    QFETCH(bool, sansAnnee);
    QFETCH(QString, imprime);
    DonneesJaquette d = Film();
    d.impression = true;
    d.fiche.titre = legende;
    d.options.sansAnnee = sansAnnee;
    Dessin r;
    Dessine(r, d, Format::DVDNormal);
    const Geometrie g = GeometrieDe(Format::DVDNormal);
    // Matches the printed wording exactly and leaves out the turned spine title. The back cover is
    // drawn before the front, which gives the two entries their meaning.
    QList<OperationDessin> faces;
    for (const OperationDessin &op : r.s.du(Genre::Texte))
        if (op.texte == imprime && op.degres == 0)
            faces.append(op);
    QCOMPARE(faces.size(), 2);
    const OperationDessin &dos = faces[0];
    const OperationDessin &face = faces[1];
    QCOMPARE(dos.couleur, Surface::couleurWindows(d.couleurs[6]));
    QCOMPARE(face.couleur, Surface::couleurWindows(d.couleurs[7]));
    // 36 points is the upper limit; both covers have the same room for the title, so they must
    // arrive at the same size.
    QVERIFY(dos.taille <= 36 && dos.taille == face.taille);
    // Within their limits: 7000 twips wide, 900 high; centred in their bands.
    QVERIFY(dos.twips.width() <= 7000 && dos.twips.height() <= 900);
    // The back band runs from 100 to 7250, so its middle is at 3675.
    QVERIFY2(Proche(dos.twips.center().x(), 100 + 7150 / 2.0, 1), qPrintable(dos.enClair()));
    QVERIFY(Proche(dos.twips.center().y(), 1000 + 450, 1));
    // The edges of the front band are cut to whole twips before the middle is taken: 15270.47
    // becomes 15270 and 8228.73 becomes 8228, which gives a width of 7042 and a centre at 11749.
    // Using the uncut edges would shift the expected box below.
    const double bande = std::floor(g.largeur - 150) - std::floor(g.droite() + 150);
    QVERIFY2(Proche(face.twips.center().x(), std::floor(g.droite() + 150) + bande / 2, 1),
             qPrintable(face.enClair()));
    QVERIFY(Proche(face.twips.center().y(), 250 + 450, 1));
    // A size under 36 has to be the largest that fits, not merely one that fits. The text is
    // measured again on a separate surface, so the recorded drawing is left alone.
    if (dos.taille < 36) {
        // One point more would not have fitted.
        SurfaceEnregistree m;
        m.setFontName(QStringLiteral("Arial"));
        m.setFontSize(dos.taille + 1);
        QVERIFY(m.textWidth(imprime) > 7000 || m.textHeight(imprime) > 900);
    }
    // The two title bands: four lines in slot 1, a box in slot 2.
    int lignesBande = 0;
    // Counting by colour works because slot 1 has a shade of its own; the lines of other slots
    // don't enter the count.
    for (const OperationDessin &op : r.s.du(Genre::Ligne))
        if (op.couleur == Surface::couleurWindows(d.couleurs[1]))
            ++lignesBande;
    QCOMPARE(lignesBande, 4);
    bool cadreFace = false;
    // Built from two corners, not from a corner and a size: 250 to 1150 is the 900 twip height the
    // title must fit in.
    for (const OperationDessin &op : r.s.du(Genre::Rectangle))
        cadreFace = cadreFace
                    || (op.couleur == Surface::couleurWindows(d.couleurs[2])
                        && op.twips == QRectF(QPointF(std::floor(g.droite() + 150), 250),
                                              QPointF(std::floor(g.largeur - 150), 1150)));
    QVERIFY(cadreFace);
}

// The headings follow the data: a comma in the genres gives "Genres", and " et " between two names
// gives "Réalisateurs". repaint "1" means colourised and replaces "en noir et blanc", while "0"
// and an empty value leave it; "muet" is added independently.
void TestJaquetteDisque::blocFiche_data()
{
    QTest::addColumn<QString>("genres");
    QTest::addColumn<QString>("realisateurs");
    QTest::addColumn<bool>("muet");
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<QString>("repaint");
    QTest::addColumn<QString>("ligneGenre");
    QTest::addColumn<QString>("ligneReal");
    QTest::newRow("un genre, un réalisateur") << "Policier" << "Jean-Pierre Melville" << false
        << false << "0" << "Genre : Policier" << "Réalisateur : Jean-Pierre Melville";
    QTest::newRow("deux genres, deux réalisateurs") << "Comédie, Drame" << "Ettore Scola et Dino Risi"
        << false << false << "" << "Genres : Comédie, Drame"
        << "Réalisateurs : Ettore Scola et Dino Risi";
    QTest::newRow("noir et blanc") << "Drame" << "Marcel Carné" << false << true << "0"
                                   << "Genre : Drame en noir et blanc" << "Réalisateur : Marcel Carné";
    QTest::newRow("muet et colorisé: colorisé l'emporte") << "Burlesque" << "Buster Keaton" << true
        << true << "1" << "Genre : Burlesque muet colorisé" << "Réalisateur : Buster Keaton";
}

void TestJaquetteDisque::blocFiche()
{
    QFETCH(QString, genres);
    QFETCH(QString, realisateurs);
    QFETCH(bool, muet);
    QFETCH(bool, noirEtBlanc);
    QFETCH(QString, repaint);
    QFETCH(QString, ligneGenre);
    QFETCH(QString, ligneReal);
    // Both families are drawn because the text size differs, 12 points on DVD and 9 on BR, while
    // wording, colours and alignment must stay the same.
    for (Format f : {Format::DVDNormal, Format::BRNormal}) {
        DonneesJaquette d = Film();
        d.impression = true;
        d.fiche.genres = genres;
        d.fiche.realisateurs = realisateurs;
        d.fiche.muet = muet;
        d.fiche.noirEtBlanc = noirEtBlanc;
        d.options.repaint = repaint;
        Dessin r;
        Dessine(r, d, f);
        // Rebuilds the heading from the expected line: the part before the colon keeps its blank,
        // so "Genre : Policier" gives "Genre " and then "Genre : ".
        const QString rGenre = ligneGenre.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + QLatin1Char(' ');
        QCOMPARE(LigneDe(r.s, rGenre), ligneGenre);
        const QString rReal = ligneReal.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": ");
        QCOMPARE(LigneDe(r.s, rReal), ligneReal);
        // Headings bold in slot 8, data regular in slot 9.
        const OperationDessin *rubrique = r.s.texte(rGenre);
        QVERIFY(rubrique->gras);
        QCOMPARE(rubrique->couleur, Surface::couleurWindows(d.couleurs[8]));
        QCOMPARE(rubrique->taille, f == Format::DVDNormal ? 12.0 : 9.0);
        QCOMPARE(Proche(rubrique->twips.left(), 200), true);
        const OperationDessin *donnee = nullptr;
        // The data is an operation of its own, apart from the heading. The prefix test lets it
        // carry more words after the genres, and the first match is kept.
        for (const OperationDessin &op : r.s.operations())
            if (op.genre == Genre::Texte && op.texte.startsWith(genres) && donnee == nullptr)
                donnee = &op;
        QVERIFY(donnee != nullptr && !donnee->gras);
        QCOMPARE(donnee->couleur, Surface::couleurWindows(d.couleurs[9]));
        // "Musique : " ends where the directors' heading ends; the title of origin's heading
        // ends 300 twips right of the genre heading's end.
        const OperationDessin *musique = r.s.texte(QStringLiteral("Musique : "));
        const OperationDessin *real = r.s.texte(rReal);
        // These headings are aligned on their right edge, so their left edges differ with the
        // length of the word; "Réalisateurs : " moves the music heading along with it.
        QVERIFY(Proche(musique->twips.right(), real->twips.right(), 1));
        const OperationDessin *vo = r.s.texte(QStringLiteral("Titre Vo : "));
        QVERIFY(Proche(vo->twips.right(), rubrique->twips.right() + 300, 1));
        // The film holds "(THE RED CIRCLE)"; the text is looked up without its brackets.
        QVERIFY(r.s.texte(QStringLiteral("THE RED CIRCLE")) != nullptr);
        // The whole line is compared, including the four blanks between entries and the unit added
        // to the bare "140".
        QCOMPARE(LigneDe(r.s, QStringLiteral("Année : ")),
                 QStringLiteral("Année : 1970    Pays : FRA, ITA    Durée : 140 mn"));
        QVERIFY(Proche(r.s.texte(QStringLiteral("Année : "))->twips.left(), 350));
    }
}

// The sound code is read against a list that depends on the type: "0" on type 3 is Dolby TrueHD,
// "1" on type 1 is Dolby Digital 5.1. face gives the type of a DVD or the resolution of a Blu-ray,
// and an empty one drops that entry. Entries are three blanks apart for a DVD, five for a Blu-ray.
void TestJaquetteDisque::blocSupport_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("stereo");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("premiere"); // empty: no block
    QTest::newRow("DVD: son 1, type 0, langues 0001") << int(Format::DVDNormal) << 1 << true << "42"
        << "1" << "0" << "Zone : 2   Son : Dolby Digital 5.1   Type : Original";
    QTest::newRow("DVD sans type") << int(Format::DVDNormal) << 1 << true << "42" << "1" << ""
                                   << "Zone : 2   Son : Dolby Digital 5.1";
    QTest::newRow("Blu-ray sur format DVD: résolution 6") << int(Format::DVDNormal) << 3 << true
        << "7" << "0" << "6" << "Zone : 2     Son : Dolby TrueHD     Résolution : 2160p";
    QTest::newRow("format BR, DVD") << int(Format::BRNormal) << 1 << true << "42" << "5" << "0"
        << "Zone : 2   Son : Mono   System : Pal   Format : 16/9 compatible 4/3";
    QTest::newRow("format BR, Blu-Ray") << int(Format::BRNormal) << 3 << true << "7" << "0" << "6"
        << "Zone : 2     Son : Dolby TrueHD     Résolution : 2160p  16/9";
    QTest::newRow("code de son hors liste: rien plutôt qu'un autre mot") << int(Format::DVDNormal)
        << 1 << true << "42" << "7" << "" << "Zone : 2   Son : ";
    QTest::newRow("case du numéro désactivée: pas de bloc") << int(Format::DVDNormal) << 1 << false
                                                             << "42" << "1" << "0" << "";
    // A number of "0" counts as no number, which suppresses the block just as the disabled box
    // does.
    QTest::newRow("numéro 0: pas de bloc") << int(Format::DVDNormal) << 1 << true << "0" << "1"
                                           << "0" << "";
}

void TestJaquetteDisque::blocSupport()
{
    QFETCH(int, format);
    QFETCH(int, type);
    QFETCH(bool, actif);
    QFETCH(QString, numero);
    QFETCH(QString, stereo);
    QFETCH(QString, face);
    QFETCH(QString, premiere);
    DonneesJaquette d = Film();
    d.impression = true;
    d.options.type = type;
    d.options.numeroActif = actif;
    d.support.numero = numero;
    d.support.stereo = stereo;
    d.support.face = face;
    // Set for every row, though of the expected lines it is the BR format's line for a DVD that
    // spells out the system.
    d.support.system = QStringLiteral("1");
    d.support.formats = QStringLiteral("1");
    d.support.langues = QStringLiteral("0001");
    Dessin r;
    Dessine(r, d, Format(format));
    const OperationDessin *zone = r.s.texte(QStringLiteral("Zone : "));
    // Checks the first and the language line, so that no half of the block is left behind, and
    // returns before zone is read.
    if (premiere.isEmpty()) {
        QVERIFY(zone == nullptr);
        QVERIFY(r.s.texte(QStringLiteral("Langues : ")) == nullptr);
        return;
    }
    QVERIFY(zone != nullptr);
    QCOMPARE(LigneDe(r.s, QStringLiteral("Zone : ")), premiere);
    QVERIFY(!zone->gras);
    QCOMPARE(zone->couleur, Surface::couleurWindows(d.couleurs[8]));
    // Below the record block's frame.
    const double bas = format == int(Format::DVDNormal)
                           ? 9100
                           : std::nearbyint(GeometrieDe(Format(format)).hauteur - 1000) + 50;
    // On a DVD sleeve the block starts at 9100. On the others it hangs from the lower edge:
    // 8390.55 - 1000 rounds to 7391, plus 50 makes 7441.
    QVERIFY2(Proche(zone->twips.top(), bas, 1), qPrintable(zone->enClair()));
    QVERIFY(Proche(zone->twips.left(), 200));
    QCOMPARE(LigneDe(r.s, QStringLiteral("Langues : ")), QStringLiteral("Langues : Français, Anglais"));
    QCOMPARE(LigneDe(r.s, QStringLiteral("Sous-Titres : ")), QStringLiteral("Sous-Titres : Français"));
    const OperationDessin *langues = r.s.texte(QStringLiteral("Langues : "));
    // The lines are stacked without a gap: the languages begin where the first line ends.
    QVERIFY(Proche(langues->twips.top(), zone->twips.bottom(), 1));
}

// The two boxes are independent, and the " - " appears when both parts are there. Types 1, 2 and 3
// give "DVD", "DVD HD" and "Blu-Ray"; 20 is worded like 1.
void TestJaquetteDisque::ligneNumero_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<bool>("utilisateur");
    QTest::addColumn<bool>("trouve");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("les deux") << 1 << true << true << true << "DVD n° 42 - Claude";
    QTest::newRow("numéro seul, DVD HD") << 2 << true << false << true << "DVD HD n° 42";
    QTest::newRow("utilisateur seul") << 3 << false << true << true << "Claude";
    // Film() still carries the number 42 here; trouve being false is what must keep it off the
    // sleeve, leaving the label with nothing after it.
    QTest::newRow("sans support: numéro vide") << 3 << true << false << false << "Blu-Ray n° ";
    QTest::newRow("film sans support (20) compté DVD") << 20 << true << false << true << "DVD n° 42";
    QTest::newRow("aucune case") << 1 << false << false << true << "";
}

void TestJaquetteDisque::ligneNumero()
{
    QFETCH(int, type);
    QFETCH(bool, numero);
    QFETCH(bool, utilisateur);
    QFETCH(bool, trouve);
    QFETCH(QString, ligne);
    for (Format f : {Format::DVDNormal, Format::BRSlim}) {
        DonneesJaquette d = Film();
        d.impression = true;
        d.options.type = type;
        d.options.numero = numero;
        d.options.utilisateur = utilisateur;
        d.support.trouve = trouve;
        Dessin r;
        Dessine(r, d, f);
        // Slot 10 colours this line and no other text, so a search by colour also catches a line
        // with the wrong wording.
        const QColor c10 = Surface::couleurWindows(d.couleurs[10]);
        QList<OperationDessin> lignes;
        for (const OperationDessin &op : r.s.du(Genre::Texte))
            if (op.couleur == c10)
                lignes.append(op);
        if (ligne.isEmpty()) {
            QVERIFY(lignes.isEmpty());
            // Goes on to the next format instead of returning, so that the absence is checked on
            // both.
            continue;
        }
        QCOMPARE(lignes.size(), 1);
        QCOMPARE(lignes[0].texte, ligne);
        QVERIFY2(Proche(lignes[0].twips.center().x(), 100 + 7150 / 2.0, 1), qPrintable(lignes[0].enClair()));
        const double y = f == Format::DVDNormal
                             ? 10000
                             : std::floor(GeometrieDe(f).hauteur) - 50 - lignes[0].twips.height();
        // The DVD line has a fixed top at 10000. The BR one is placed from below: its lower edge
        // is 50 twips above the height cut to a whole twip, 8333 - 50 = 8283 on the slim sleeve.
        QVERIFY2(Proche(lignes[0].twips.top(), y, 2), qPrintable(lignes[0].enClair()));
    }
}

// The same twelve lines are asked for on paper and in the preview, which stops after nine. With no
// words the list joins to an empty summary.
void TestJaquetteDisque::resume_data()
{
    QTest::addColumn<bool>("impression");
    QTest::addColumn<int>("mots");
    QTest::addColumn<int>("lignes");
    QTest::newRow("papier: douze lignes") << true << 12 << 12;
    QTest::newRow("aperçu: les neuf premières") << false << 12 << 9;
    QTest::newRow("résumé vide: la rubrique seule") << true << 0 << 0;
}

// Two words never fit one line of the summary, one always does: n words are n lines.
void TestJaquetteDisque::resume()
{
    QFETCH(bool, impression);
    QFETCH(int, mots);
    QFETCH(int, lignes);
    DonneesJaquette d = Film();
    d.impression = impression;
    QStringList liste;
    // Each word has 25 characters: "Mot", the index padded to two digits and twenty "m". The
    // common prefix makes the lines easy to find, and the width forces a break after each word.
    for (int i = 0; i < mots; ++i)
        liste.append(QStringLiteral("Mot%1%2").arg(i, 2, 10, QLatin1Char('0')).arg(QString(20, QLatin1Char('m'))));
    d.fiche.resume = liste.join(QLatin1Char(' '));
    Dessin r;
    Dessine(r, d, Format::DVDNormal);
    int ecrites = 0;
    // Starts below zero so that a first line at the very top would pass. From then on each top
    // must be greater than the last, which fails if two words share a line or come out of order.
    double dernierHaut = -1;
    for (const OperationDessin &op : r.s.du(Genre::Texte)) {
        if (!op.texte.startsWith(QLatin1String("Mot")))
            continue;
        ++ecrites;
        QVERIFY2(op.twips.top() > dernierHaut, qPrintable(op.enClair())); // one line each
        dernierHaut = op.twips.top();
    }
    QCOMPARE(ecrites, lignes);
    QVERIFY(r.s.texte(QStringLiteral("Résumé : ")) != nullptr);
}

// The film's pictures stay loaded in every row; the file names decide what is drawn. An empty name
// means no picture, and "movet.bmp" counts as none in either case of letters.
void TestJaquetteDisque::imagesEtClasse_data()
{
    QTest::addColumn<QString>("pg");
    QTest::addColumn<QColor>("classe"); // the picture's colour; invalid when none
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<int>("photos");
    QTest::newRow("classe 0: image blanche") << "0" << QColor(Qt::white)
        << QStringList{"a.jpg", "p1.jpg", "p2.jpg"} << 2;
    QTest::newRow("classe 2: image de couleur, une photo") << "2" << QColor(Qt::red)
        << QStringList{"a.jpg", "p1.jpg", ""} << 1;
    QTest::newRow("classe hors liste: rien") << "7" << QColor() << QStringList{"a.jpg", "", ""} << 0;
    QTest::newRow("classe vide: rien") << "" << QColor() << QStringList{"a.jpg", "", ""} << 0;
    QTest::newRow("photos MOVET.BMP: laissées") << "1" << QColor(Qt::white)
        << QStringList{"a.jpg", "movet.bmp", "MOVET.BMP"} << 0;
    QTest::newRow("sans affiche") << "3" << QColor(Qt::red) << QStringList{"", "", ""} << 0;
}

void TestJaquetteDisque::imagesEtClasse()
{
    QFETCH(QString, pg);
    QFETCH(QColor, classe);
    QFETCH(QStringList, fichiers);
    QFETCH(int, photos);
    DonneesJaquette d = Film();
    d.impression = true;
    d.fiche.pg = pg;
    d.fiche.fichiers = {fichiers[0], fichiers[1], fichiers[2]};
    // Film() loads no second photo. It is given a size of its own, so that an absent photo in a
    // row is due to its name and not to a missing picture.
    d.fiche.photo2 = Image(300, 400, Qt::darkGreen);
    Dessin r;
    Dessine(r, d, Format::DVDNormal);
    const Geometrie g = GeometrieDe(Format::DVDNormal);
    int affiches = 0, vues = 0, classes = 0, logos = 0;
    for (const OperationDessin &op : r.s.du(Genre::Image)) {
        // The size of the source image tells which picture this is, whatever size it is drawn at.
        // Two pictures of the same size in Film() would be counted together.
        if (op.image == QSize(300, 450)) {
            ++affiches;
        } else if (op.image == QSize(400, 300) || op.image == QSize(300, 400)) {
            ++vues;
            // Photos lie in the record block, below the summary.
            QVERIFY2(op.twips.left() >= 200 && op.twips.right() <= 7200 && op.twips.bottom() <= 9000,
                     qPrintable(op.enClair()));
        } else if (op.image == QSize(20, 20)) {
            ++classes;
            // A square of 400 twips from 9890 to 10290, which ends about 28 twips above the lower
            // edge of the DVD sleeve at 10318.11.
            QCOMPARE(op.twips, QRectF(50, 10290 - 400, 400, 400));
        } else if (op.image == QSize(120, 60)) {
            ++logos;
        }
    }
    QCOMPARE(logos, 3); // twice on the back cover, once at the foot of the spine
    // Once on the spine and once on the front cover. An empty name must remove both, though the
    // image itself is still there.
    QCOMPARE(affiches, fichiers[0].isEmpty() ? 0 : 2);
    QCOMPARE(vues, photos);
    QCOMPARE(classes, classe.isValid() ? 1 : 0);
    // The poster frame is drawn even without a poster.
    bool cadreAffiche = false;
    // Any rectangle with the right corners will do, whatever its place in the order. The sides are
    // cut to whole twips: 8478.73 becomes 8478 and 15020.47 becomes 15020.
    for (const OperationDessin &op : r.s.du(Genre::Rectangle))
        cadreAffiche = cadreAffiche
                       || op.twips == QRectF(QPointF(std::floor(g.droite() + 400), 1650),
                                             QPointF(std::floor(g.largeur - 400), 10100));
    QVERIFY(cadreAffiche);
}

// The generated moc code is included at the end because the class is declared in this source and
// must be complete before it.
CV_TEST_MAIN(TestJaquetteDisque)
#include "tst_jaquettedisque.moc"

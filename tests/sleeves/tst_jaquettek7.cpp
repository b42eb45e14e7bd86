// The tape sleeve of one film drawn on the recording surface, checked against its figures in
// twips: outline at each case scale, the top margin, title boxes, spine title, the record
// block's lines, the tape number or the reel under the spine, the foot of the back.
#include "JaquetteDisque.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

#include <cmath>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

// A picture of plain colour. The sizes matter more than the colours, because the recording keeps
// each picture's size and a test can tell pictures apart by it.
QImage Image(int l, int h, QColor c)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// The base case of every test. Each test takes its own copy and changes a few fields, so a new
// value here shifts what the other tests expect: the name "Claude", the number "17" and the 64 by
// 48 reel are all looked for by value.
DonneesJaquette Film()
{
    DonneesJaquette d;
    // Each of the eleven entries gets its own value, from 0x000010 at index 0 to 0x0000B0 at index
    // 10, so no two colours of the sleeve are equal.
    for (int i = 0; i <= 10; ++i)
        d.couleurs[size_t(i)] = 0x000010 * (i + 1);
    // Printing makes the zoom follow the case scale. With false the drawing shrinks to 30 %, and
    // the full-size twips used by most tests would no longer match.
    d.impression = true;
    FicheJaquette &f = d.fiche;
    f.titre = QStringLiteral("LES TONTONS FLINGUEURS");
    f.genres = QStringLiteral("Comédie");
    f.pays = {QStringLiteral("FRA"), QString(), QString()};
    f.annee = QStringLiteral("1963");
    f.anneeFilm = QStringLiteral("1963");
    f.duree = QStringLiteral("105");
    f.realisateurs = QStringLiteral("Georges Lautner");
    f.compositeurs = QStringLiteral("Michel Magne");
    f.avec = QStringLiteral("Lino Ventura, Bernard Blier, Francis Blanche");
    f.resume = QStringLiteral("Un truand rangé hérite d'une affaire et d'une nièce.");
    f.fichiers = {QStringLiteral("tontons.jpg"), QString(), QString()};
    f.affiche = Image(300, 450, Qt::darkBlue);
    d.options.nomUtilisateur = QStringLiteral("Claude");
    d.images.bobine = Image(64, 48, Qt::gray);
    d.images.clap = Image(50, 50, Qt::darkGray);
    // The "!" marks the line break at the foot of the back and is not printed itself.
    d.infosK7 = QStringLiteral("Originale - Pal - VHS - Hifi Stéréo - VN!E-240 12 € 05/1998");
    d.numK7 = QStringLiteral("17");
    return d;
}

// True up to and including the tolerance, in twips. The default of 0.6 absorbs a position rounded
// to a whole twip, which can be off by half a twip.
bool Proche(double a, double b, double t = 0.6) { return std::abs(a - b) <= t; }

} // namespace

// Each test draws one sleeve on a fresh surface, then searches the log of operations by kind,
// text, angle or position. Apart from the outer border, taken as the first operation, the checks
// do not depend on the overall drawing order.
class TestJaquetteK7 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void echelles_data();
    void echelles();
    void titreDeTranche_data();
    void titreDeTranche();
    void piedDuDos_data();
    void piedDuDos();
    void sousLaTranche_data();
    void sousLaTranche();
    void ligneDuGenre_data();
    void ligneDuGenre();
};

void TestJaquetteK7::echelles_data()
{
    QTest::addColumn<bool>("impression");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Grand Boitier 100 %") << true << 1.0 << 1.0;
    QTest::newRow("Boitier Moyen 96 %") << true << 0.96 << 0.96;
    QTest::newRow("Petit Boitier 92 %") << true << 0.92 << 0.92;
    QTest::newRow("Personnalisée 84 %") << true << 0.84 << 0.84;
    // The case scale is deliberately not 1 here, which shows that the preview ignores it: 0.92
    // goes in and 0.30 comes out.
    QTest::newRow("aperçu toujours à 30 %") << false << 0.92 << 0.30;
}

void TestJaquetteK7::echelles()
{
    QFETCH(bool, impression);
    QFETCH(double, echelle);
    QFETCH(double, zoom);
    DonneesJaquette d = Film();
    d.impression = impression;
    d.echelle = echelle;
    SurfaceEnregistree s;
    EtatTranche etat;
    DessineJaquetteK7(s, d, etat);
    QCOMPARE(etat.zoom, zoom);
    // The border has to be the first thing drawn. At 92 % it measures 14490 by 10488 twips.
    const OperationDessin bord = s.operations().first();
    QVERIFY2(Proche(bord.twips.width(), 15750 * zoom, 0.01) && Proche(bord.twips.height(), 11400 * zoom, 0.01),
             qPrintable(bord.enClair()));
    QCOMPARE(bord.twips.topLeft(), QPointF(0, 0)); // the border takes no margin
    // The record frame and the poster frame, shifted down by the top margin.
    const double m = std::nearbyint(zoom * 100);
    // Coordinates are cut down to whole twips after scaling, and the margin is added afterwards.
    // The comparison below has no tolerance of its own, so the order of these steps counts.
    auto I = [](double v) { return std::floor(v); };
    bool fiche = false, affiche = false;
    for (const OperationDessin &op : s.du(Genre::Rectangle)) {
        // At 92 % the record frame runs from (92, 2392 + 92 = 2484) to (6072, 9568 + 92 = 9660).
        // Once a match is found the flag stays set, whatever rectangles follow.
        fiche = fiche || op.twips == QRectF(QPointF(I(100 * zoom), I(2600 * zoom) + m), QPointF(I(6600 * zoom), I(10400 * zoom) + m));
        affiche = affiche || op.twips == QRectF(QPointF(I(9300 * zoom), I(1650 * zoom) + m), QPointF(I(15200 * zoom), I(10400 * zoom) + m));
    }
    QVERIFY(fiche);
    QVERIFY(affiche);
    // No fold line: the only lines are the three boxes of four lines.
    QCOMPARE(s.du(Genre::Ligne).size(), 12);
}

void TestJaquetteK7::titreDeTranche_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("uneLigne");
    QTest::addColumn<QString>("tit1");
    QTest::newRow("court") << "LES TONTONS FLINGUEURS" << true << "";
    // The title has 77 characters, so its middle falls inside FLINGUEURS. The next blank is the
    // 44th character, which leaves the first 43 for the first line.
    QTest::newRow("long: coupé au premier blanc après le milieu")
        << "LA GRANDE VADROUILLE DES TONTONS FLINGUEURS A TRAVERS TOUTE LA FRANCE OCCUPEE" << false
        << "LA GRANDE VADROUILLE DES TONTONS FLINGUEURS";
    QTest::newRow("long sans blanc: coupé à la moitié") << QString(60, QLatin1Char('W')) << false
                                                         << QString(30, QLatin1Char('W'));
}

void TestJaquetteK7::titreDeTranche()
{
    QFETCH(QString, titre);
    QFETCH(bool, uneLigne);
    QFETCH(QString, tit1);
    DonneesJaquette d = Film();
    d.fiche.titre = titre;
    // Entry 5 colours the spine title. Pure green stands out from the other entries, which leave
    // the green byte at zero.
    d.couleurs[5] = 0x00FF00;
    SurfaceEnregistree s;
    EtatTranche etat;
    DessineJaquetteK7(s, d, etat);
    QCOMPARE(etat.uneligne, uneLigne);
    QList<OperationDessin> tranche;
    // The quarter turn is what identifies a spine title among all the texts.
    for (const OperationDessin &op : s.du(Genre::Texte))
        if (op.degres == 90)
            tranche.append(op);
    QCOMPARE(tranche.size(), uneLigne ? 1 : 2);
    for (const OperationDessin &op : tranche) {
        QCOMPARE(op.couleur, QColor(0, 255, 0));
        // The title reads upwards, so its starting corner is at the low end of the spine: 10350
        // plus the margin of 100 at full scale.
        QVERIFY2(Proche(op.twips.top(), 10350 + 100, 0.01), qPrintable(op.enClair()));
        // Across the spine band and inside the sleeve.
        QVERIFY2(op.twips.left() >= 7050 - 1 && op.twips.left() + op.twips.height() <= 8550 + 1, qPrintable(op.enClair()));
        // The recorded box is that of the text before turning. Its width therefore runs up the
        // sleeve from the top coordinate, and its height runs across the spine.
        QVERIFY2(op.twips.top() - op.twips.width() >= 0, qPrintable(op.enClair()));
    }
    if (!uneLigne) {
        QCOMPARE(etat.tit1, tit1);
        QCOMPARE(tranche[0].texte, etat.tit1);
        QCOMPARE(tranche[1].texte, etat.tit2);
        // A title on two lines has to be set in less than 26 points.
        QVERIFY(tranche[0].taille < 26);
    } else {
        QCOMPARE(tranche[0].texte, titre);
        // A single line is centred in the band of 1500 twips that starts at 7050. A text 600 high
        // would start at 7050 + 450 = 7500.
        QVERIFY(Proche(tranche[0].twips.left(), std::nearbyint(7050 + (1500 - tranche[0].twips.height()) / 2), 0.01));
    }
}

void TestJaquetteK7::piedDuDos_data()
{
    QTest::addColumn<bool>("infos");
    QTest::addColumn<QString>("infosK7");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("utilisateur") << false << "Originale - Pal!E-240" << QStringList{"Claude"};
    QTest::newRow("infos du support sur deux lignes") << true
        << "Originale - Pal - VHS - Hifi Stéréo - VN!E-240 12 € 05/1998"
        << QStringList{"Originale - Pal - VHS - Hifi Stéréo - VN", "E-240 12 € 05/1998"};
    // With the option ticked but nothing to print, the foot falls back to the user's name.
    QTest::newRow("infos vides: l'utilisateur") << true << "" << QStringList{"Claude"};
}

void TestJaquetteK7::piedDuDos()
{
    QFETCH(bool, infos);
    QFETCH(QString, infosK7);
    QFETCH(QStringList, lignes);
    DonneesJaquette d = Film();
    d.options.infosSupport = infos;
    d.infosK7 = infosK7;
    SurfaceEnregistree s;
    EtatTranche etat;
    DessineJaquetteK7(s, d, etat);
    QStringList pied;
    double y = -1;
    // The position limits keep only the foot of the back. The user's name is also printed on the
    // front, beyond 9000, and would otherwise be collected too.
    for (const OperationDessin &op : s.du(Genre::Texte))
        if (op.twips.top() >= 10600 - 1 && op.twips.right() < 6700 && op.degres == 0) {
            pied.append(op.texte);
            // Each line is centred on 3350, the middle of a block 6500 wide that starts at 100.
            QVERIFY2(Proche(op.twips.center().x(), 100 + 3250, 1), qPrintable(op.enClair()));
            QVERIFY(op.twips.top() > y);
            y = op.twips.top();
        }
    QCOMPARE(pied, lignes);
    // The comparison above returns on failure, so this text is known to have been drawn before the
    // pointer is used.
    QVERIFY(Proche(s.texte(lignes.first())->twips.top(), 10600, 0.01));
}

void TestJaquetteK7::sousLaTranche_data()
{
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("num");
    QTest::addColumn<bool>("chiffre");
    QTest::newRow("numéro imprimé") << true << "17" << true;
    // A number of "0" counts as no number, even with the option ticked.
    QTest::newRow("numéro 0: la bobine") << true << "0" << false;
    QTest::newRow("case décochée: la bobine") << false << "17" << false;
}

void TestJaquetteK7::sousLaTranche()
{
    QFETCH(bool, numero);
    QFETCH(QString, num);
    QFETCH(bool, chiffre);
    DonneesJaquette d = Film();
    d.options.numero = numero;
    d.numK7 = num;
    SurfaceEnregistree s;
    EtatTranche etat;
    DessineJaquetteK7(s, d, etat);
    const OperationDessin *n = s.texte(num);
    int bobines = 0;
    for (const OperationDessin &op : s.du(Genre::Image))
        if (op.image == QSize(64, 48) && op.twips.top() >= 10600 - 1)
            ++bobines;
    QCOMPARE(n != nullptr, chiffre);
    QCOMPARE(bobines, chiffre ? 0 : 1);
    // The user's name on the front is bold exactly when the number was printed.
    const QList<OperationDessin> textes = s.du(Genre::Texte);
    const OperationDessin *face = nullptr;
    for (const OperationDessin &op : textes)
        if (op.texte == QLatin1String("Claude") && op.twips.left() > 9000)
            face = &op;
    QVERIFY(face != nullptr);
    QCOMPARE(face->gras, chiffre);
    if (chiffre) {
        QVERIFY(n->gras);
        // 7800 is the middle of the spine band, 7050 + 750.
        QVERIFY(Proche(n->twips.center().x(), 7800, 1));
    }
}

void TestJaquetteK7::ligneDuGenre_data()
{
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<bool>("muet");
    QTest::addColumn<QString>("repaint");
    QTest::addColumn<QString>("genre");
    QTest::newRow("en couleurs") << false << false << "0" << "Comédie en couleurs";
    QTest::newRow("noir et blanc") << true << false << "0" << "Comédie en noir et blanc";
    // With repaint at "1" a black and white film is described as "colorisé" in place of "en noir
    // et blanc", and "muet" comes before it.
    QTest::newRow("muet colorisé") << true << true << "1" << "Comédie muet colorisé";
}

void TestJaquetteK7::ligneDuGenre()
{
    QFETCH(bool, noirEtBlanc);
    QFETCH(bool, muet);
    QFETCH(QString, repaint);
    QFETCH(QString, genre);
    DonneesJaquette d = Film();
    d.fiche.noirEtBlanc = noirEtBlanc;
    d.fiche.muet = muet;
    d.options.repaint = repaint;
    SurfaceEnregistree s;
    EtatTranche etat;
    DessineJaquetteK7(s, d, etat);
    const OperationDessin *r = s.texte(QStringLiteral("Genre : "));
    QVERIFY(r != nullptr);
    QVERIFY(Proche(r->twips.left(), 500));
    QVERIFY(s.texte(genre) != nullptr);
    // The label and its value are two separate texts, so equal tops are what prove they share a
    // line.
    QVERIFY(Proche(s.texte(genre)->twips.top(), r->twips.top(), 0.01));
}

CV_TEST_MAIN(TestJaquetteK7)
#include "tst_jaquettek7.moc"

/*
 * Checks three window helpers: the poster slideshow, the masks cut along a key colour, and the
 * handing of wheel turns to a window. The slideshow tests fill a folder, set the global settings,
 * then build a Diaporama around the callback of a Cadre, which records what it is offered and
 * decides whether it is shown. Most of them call m_t2_ThatTime directly instead of waiting for the
 * timer, and several replace Tirage to make the draw predictable. Wheel tests send made-up events
 * to a FenetreMolette and read what its MouseWheel recorded. Since the settings are globals, init
 * puts them back before each test.
 */
#include "Diaporama.h"
#include "FichiersImages.h"
#include "Form.h"
#include "FormeFenetre.h"
#include "Molette.h"
#include "PlafondMemoire.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Timer.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QWheelEvent>

using namespace Videotheque;

class TestUtilitairesFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void hauteurAffichette_data();
    void hauteurAffichette();
    void tirageSansAssezDImages_data();
    void tirageSansAssezDImages();
    void tirageMontreUneAffichette();
    void portraitsSeulementEpuiseLesTentatives();
    void affichetteTropHauteRefuseeEtRetiree();
    void affichetteUnique();
    void grandeImageDecodeeALaTailleDuCadre_data();
    void grandeImageDecodeeALaTailleDuCadre();
    void affichetteUniqueDisparue();
    void minuterieParcourtLesAffichettes();
    void periodeDesReglages_data();
    void periodeDesReglages();
    void seulesLesPremieresImagesParticipent();

    void regionSansCouleur_data();
    void regionSansCouleur();
    void formeSelonCouleur();
    void surCouleurCle();

    void pointDansFenetre_data();
    void pointDansFenetre();
    void moletteDeLaFenetre_data();
    void moletteDeLaFenetre();
    void moletteDuControle_data();
    void moletteDuControle();
    void decrochage();
};

namespace {

const QColor Magenta(255, 0, 255);

QString DossierImages(const QString &nom)
{
    const QString chemin = QDir(cvtest::homePath()).filePath(QStringLiteral("images/") + nom);
    // Leftovers of an earlier run or row would change the number of pictures found, so the folder
    // is emptied first. The path returned ends in a slash, which lets callers append a file name
    // directly.
    QDir(chemin).removeRecursively();
    QDir().mkpath(chemin);
    return chemin + QLatin1Char('/');
}

void EcritImage(const QString &chemin, QSize taille, QColor couleur = QColor(180, 60, 40))
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    // The format follows the extension of the path. QVERIFY leaves only this helper when it fails;
    // the calling test still goes on to its next line.
    QVERIFY(image.save(chemin));
}

// The poster frame as the menu's OkBmp sees it: records each picture offered and refuses the
// too tall ones.
struct Cadre
{
    QStringList offertes;
    QStringList montrees;
    QSize plusGrande; // the largest picture offered, as decoded
    // The function returned keeps a pointer to this Cadre, so each test declares the Cadre before
    // the Diaporama, which is then destroyed first. Its answer is true for a refused picture and
    // false for one now on show, which ends the draw.
    Diaporama::Montre montre()
    {
        return [this](const QImage &image, QSize naturelle, const QString &nom) {
            offertes << nom;
            plusGrande = plusGrande.expandedTo(image.size());
            // The height is judged from the natural size, since the decoded image may already have
            // been reduced.
            if (!HauteurAffichette(naturelle))
                return true;
            montrees << nom;
            return false;
        };
    }
};

// A window whose MouseWheel records what it hears.
class FenetreMolette : public Forms::Form
{
public:
    struct Tour
    {
        int rotation, x, y;
    };
    FenetreMolette() : Form(Forms::FormSpec{"frmEssaiMolette", "Essai", 6000, 4500}, {})
    {
        liste = new QListWidget(this);
        liste->setObjectName(QStringLiteral("List1"));
        liste->setGeometry(20, 20, 150, 120);
        for (int i = 0; i < 100; ++i)
            liste->addItem(QStringLiteral("Film %1").arg(i));
        combo = new QComboBox(this);
        combo->setGeometry(200, 20, 150, 24);
        combo->addItems({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
        // The middle choice leaves room both ways, so a turn that reaches the combo box would show
        // in its index.
        combo->setCurrentIndex(1);
    }
    QList<Tour> tours;
    QListWidget *liste;
    QComboBox *combo;

protected:
    bool MouseWheel(Qt::MouseButtons, int rotation, int xpos, int ypos) override
    {
        tours.append({rotation, xpos, ypos});
        return false;
    }
};

void Tourne(QWidget *cible, int rotation, QPoint global)
{
    // The position is given both ways: relative to cible, and on the screen, as MouseWheel is
    // expected to receive it. sendEvent delivers before returning, so the tests can read the
    // recorded turns straight after.
    QWheelEvent ev(cible->mapFromGlobal(global), global, QPoint(), QPoint(0, rotation), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    // Static, so each event carries a later time than the one before and none looks like a repeat.
    static quint64 horloge = 1;
    ev.setTimestamp(++horloge);
    QApplication::sendEvent(cible, &ev);
}

} // namespace

void TestUtilitairesFenetres::init()
{
    // Mode 0 draws from the whole folder, here a new empty RepImages. Qt Test runs this before
    // each row as well, which matters because some tests change these globals and the slideshow
    // itself may rewrite AffichetteMnu.
    AffichetteMnu = QStringLiteral("0");
    AffichetteMnuRep.clear();
    AffichetteMnuSecondes = QStringLiteral("2");
    RepImages = DossierImages(QStringLiteral("essai"));
}

void TestUtilitairesFenetres::hauteurAffichette_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("hauteur"); // -1: refused

    // The picture is brought to a width of 1300 and its height follows, with 2200 as the last
    // height accepted: 260 x 390 gives 390 * 1300 / 260 = 1950. Small pictures are enlarged the
    // same way, so 87 x 87 gives 1300.
    QTest::newRow("1300 x 2200 is shown") << QSize(1300, 2200) << 2200;
    QTest::newRow("1300 x 2201 is refused") << QSize(1300, 2201) << -1;
    QTest::newRow("portrait poster at frame width") << QSize(260, 390) << 1950;
    QTest::newRow("landscape picture") << QSize(400, 200) << 650;
    QTest::newRow("square picture") << QSize(87, 87) << 1300;
    // A width of zero has no proportion to scale by and has to be refused before any division.
    QTest::newRow("a picture of no size") << QSize(0, 0) << -1;
}

void TestUtilitairesFenetres::hauteurAffichette()
{
    QFETCH(QSize, taille);
    QFETCH(int, hauteur);
    QCOMPARE(HauteurAffichette(taille).value_or(-1), hauteur);
}

void TestUtilitairesFenetres::tirageSansAssezDImages_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<bool>("dossierPresent");
    QTest::newRow("empty folder") << 0 << true;
    // Three is the most that still draws nothing; the tests below that expect a poster from the
    // folder have at least four files.
    QTest::newRow("three pictures") << 3 << true;
    QTest::newRow("folder that cannot be listed") << 0 << false;
}

void TestUtilitairesFenetres::tirageSansAssezDImages()
{
    QFETCH(int, nombre);
    QFETCH(bool, dossierPresent);
    for (int i = 0; i < nombre; ++i)
        EcritImage(RepImages + QStringLiteral("a%1.jpg").arg(i), QSize(100, 150));
    if (!dossierPresent)
        RepImages = QDir(cvtest::homePath()).filePath(QStringLiteral("nulle part/"));
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.m_t2_ThatTime();
    // xcpt still gives the number of files found, but the draw gives up before loading one.
    QCOMPARE(d.xcpt, nombre);
    QCOMPARE(d.ChargementsDernierTirage(), 0);
    QVERIFY(cadre.offertes.isEmpty());
}

void TestUtilitairesFenetres::tirageMontreUneAffichette()
{
    for (const char *nom : {"b.jpg", "A.JPG", "c.bmp", "d.jpg", "e.png"})
        EcritImage(RepImages + QString::fromLatin1(nom), QSize(100, 150));
    QFile notes(RepImages + QStringLiteral("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    Cadre cadre;
    Diaporama d(cadre.montre());
    // Tirage gets the number of pictures and returns a position from 0. With four names it returns
    // 3, which is d.jpg.
    d.Tirage = [](int n) { return n - 1; };
    d.m_t2_ThatTime();
    // The list holds the bitmaps and JPEG pictures whatever the case of their extension, by
    // name; the tooltip is the bare file name.
    QCOMPARE(d.File1, QStringList({"A.JPG", "b.jpg", "c.bmp", "d.jpg"}));
    QCOMPARE(d.RepListe, RepImages);
    QCOMPARE(cadre.montrees, QStringList{"d.jpg"});
}

void TestUtilitairesFenetres::portraitsSeulementEpuiseLesTentatives()
{
    for (int i = 0; i < 5; ++i)
        EcritImage(RepImages + QStringLiteral("paysage%1.jpg").arg(i), QSize(300, 200));
    // In mode 1 only portraits count. A 300 x 200 file is loaded, then dropped without being
    // offered, until the tries run out at TentativesTirage - 1 loads.
    AffichetteMnu = QStringLiteral("1");
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.m_t2_ThatTime();
    QCOMPARE(d.ChargementsDernierTirage(), TentativesTirage - 1);
    QVERIFY(cadre.offertes.isEmpty());

    // The same folder in the whole-folder mode shows one at the first try.
    AffichetteMnu = QStringLiteral("0");
    d.m_t2_ThatTime();
    QCOMPARE(d.ChargementsDernierTirage(), 1);
    QCOMPARE(cadre.montrees.size(), 1);
}

void TestUtilitairesFenetres::affichetteTropHauteRefuseeEtRetiree()
{
    // Position 0 is too tall, 1 cannot be read, 2 is a proper poster.
    EcritImage(RepImages + QStringLiteral("a_haute.jpg"), QSize(100, 300));
    QFile abimee(RepImages + QStringLiteral("b_abimee.jpg"));
    QVERIFY(abimee.open(QIODevice::WriteOnly));
    abimee.write("pas une image");
    abimee.close();
    EcritImage(RepImages + QStringLiteral("c_bonne.jpg"), QSize(100, 150));
    EcritImage(RepImages + QStringLiteral("d_bonne.jpg"), QSize(100, 150));
    Cadre cadre;
    Diaporama d(cadre.montre());
    int tour = 0;
    // Returns 0, 1, 2 whatever the number of pictures. A refused picture does not shift the
    // positions of the others: 0 is a_haute, whose 300 * 1300 / 100 = 3900 passes 2200, 1 is
    // b_abimee and 2 is c_bonne.
    d.Tirage = [&tour](int) { return tour++; };
    d.m_t2_ThatTime();
    QCOMPARE(cadre.offertes, QStringList({"a_haute.jpg", "c_bonne.jpg"}));
    QCOMPARE(cadre.montrees, QStringList{"c_bonne.jpg"});
    QCOMPARE(d.ChargementsDernierTirage(), 3);
}

// A photo of 16000 x 16000 pixels among the posters, drawn or chosen as the single poster: it
// comes decoded to the frame's size, with its own proportions, in a bounded memory (whole, it
// would take a gigabyte).
void TestUtilitairesFenetres::grandeImageDecodeeALaTailleDuCadre_data()
{
    QTest::addColumn<QString>("contenu");
    QTest::addColumn<bool>("unique");
    QTest::newRow("JPEG, drawn") << "grande.jpg" << false;
    // Here the extension does not tell the format, so the decoder has to go by the contents of the
    // file.
    QTest::newRow("PNG under a JPEG name, drawn") << "grande.png" << false;
    QTest::newRow("JPEG, the single poster") << "grande.jpg" << true;
}

void TestUtilitairesFenetres::grandeImageDecodeeALaTailleDuCadre()
{
    QFETCH(QString, contenu);
    QFETCH(bool, unique);
    const QString chemin = RepImages + QStringLiteral("grande.jpg");
    // Written under the other name, then given the one the list takes.
    QVERIFY(cvtest::ImageGeante(RepImages + contenu, 16000, 16000));
    if (contenu != QLatin1String("grande.jpg"))
        QVERIFY(QFile::rename(RepImages + contenu, chemin));
    // Three small posters make four files with the large one, and grande.jpg comes first by name,
    // so the draw of position 0 below picks it.
    for (int i = 0; i < 3; ++i)
        EcritImage(RepImages + QStringLiteral("petite%1.jpg").arg(i), QSize(100, 150));
    if (unique) {
        // A mode that is a file name, rather than a digit, asks for that single file in
        // AffichetteMnuRep.
        AffichetteMnu = QStringLiteral("grande.jpg");
        AffichetteMnuRep = RepImages;
    }
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.Tirage = [](int) { return 0; };
    {
        // 16000 x 16000 pixels at 4 bytes make 1,024,000,000 bytes, far over this limit of 400
        // MiB. The block ends the limit before the results are compared.
        cvtest::PlafondMemoire plafond(400LL << 20);
        d.m_t2_ThatTime();
    }
    QCOMPARE(cadre.montrees, QStringList{unique ? chemin : QStringLiteral("grande.jpg")});
    QVERIFY2(cadre.plusGrande.width() <= BoiteAffichette.width() && cadre.plusGrande.height() <= BoiteAffichette.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(cadre.plusGrande.width()).arg(cadre.plusGrande.height())));
}

void TestUtilitairesFenetres::affichetteUnique()
{
    // The folder is apart from RepImages, which stays empty: a single poster isn't held to the
    // four file minimum.
    const QString dossier = DossierImages(QStringLiteral("unique"));
    EcritImage(dossier + QStringLiteral("seule.jpg"), QSize(100, 150));
    AffichetteMnu = QStringLiteral("seule.jpg");
    AffichetteMnuRep = dossier;
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.Demarre(true);
    QVERIFY(d.m_t2().isRunning());
    d.m_t2_ThatTime();
    // Shown with its full path, then the timer stops: the poster stays.
    QCOMPARE(cadre.montrees, QStringList{dossier + "seule.jpg"});
    QVERIFY(!d.m_t2().isRunning());

    // Too tall: never shown, and the timer stops all the same.
    EcritImage(dossier + QStringLiteral("haute.jpg"), QSize(100, 170));
    // 170 * 1300 / 100 = 2210, just over 2200. The same Cadre is kept, so a count still at 1 means
    // nothing more was shown.
    AffichetteMnu = QStringLiteral("haute.jpg");
    d.Demarre(true);
    d.m_t2_ThatTime();
    QCOMPARE(cadre.montrees.size(), 1);
    QVERIFY(!d.m_t2().isRunning());
}

void TestUtilitairesFenetres::affichetteUniqueDisparue()
{
    for (int i = 0; i < 4; ++i)
        EcritImage(RepImages + QStringLiteral("p%1.jpg").arg(i), QSize(100, 150));
    // The folder exists but partie.jpg does not. The first event only turns the mode to 0 and
    // shows nothing, while the four files in RepImages wait for the second.
    const QString dossier = DossierImages(QStringLiteral("disparue"));
    AffichetteMnu = QStringLiteral("partie.jpg");
    AffichetteMnuRep = dossier;
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.m_t2_ThatTime();
    // The mode falls back to the whole folder for the run, without a word; the next event draws.
    QCOMPARE(AffichetteMnu, QStringLiteral("0"));
    QVERIFY(cadre.offertes.isEmpty());
    d.m_t2_ThatTime();
    QCOMPARE(cadre.montrees.size(), 1);
    QVERIFY(!cadre.montrees.first().contains(QLatin1Char('/')));
}

void TestUtilitairesFenetres::minuterieParcourtLesAffichettes()
{
    for (int i = 0; i < 6; ++i)
        EcritImage(RepImages + QStringLiteral("f%1.jpg").arg(i), QSize(100, 150));
    AffichetteMnuSecondes = QStringLiteral("1");
    Cadre cadre;
    Diaporama d(cadre.montre());
    int tour = 0;
    d.Tirage = [&tour](int n) { return tour++ % n; };
    d.Demarre(true);
    QCOMPARE(d.m_t1().interval(), PeriodeVeilleMs);
    // This wait runs the event loop, without which no timer would fire. At one second a poster,
    // three take about 3 s of the 5 allowed; a fourth may slip in, so only the first three are
    // compared.
    QTRY_VERIFY_WITH_TIMEOUT(cadre.montrees.size() >= 3, 5000);
    QCOMPARE(cadre.montrees.mid(0, 3), QStringList({"f0.jpg", "f1.jpg", "f2.jpg"}));
    d.Arrete();
    QVERIFY(!d.m_t1().isRunning());
    QVERIFY(!d.m_t2().isRunning());
}

void TestUtilitairesFenetres::periodeDesReglages_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("secondes");
    QTest::addColumn<bool>("selonMode");
    QTest::addColumn<int>("intervalle"); // -1: stopped

    QTest::newRow("two seconds") << "0" << "2" << true << 2000;
    QTest::newRow("thirty seconds, portraits") << "1" << "30" << true << 30000;
    QTest::newRow("damaged period") << "0" << "abc" << true << 2000;
    // Mode 2 keeps the timer stopped only when Demarre is told to heed the mode. With false, the
    // same settings start it at 5 * 1000 ms.
    QTest::newRow("mode 2 at the first activation") << "2" << "5" << true << -1;
    QTest::newRow("mode 2 after the main window") << "2" << "5" << false << 5000;
}

void TestUtilitairesFenetres::periodeDesReglages()
{
    QFETCH(QString, mode);
    QFETCH(QString, secondes);
    QFETCH(bool, selonMode);
    QFETCH(int, intervalle);
    AffichetteMnu = mode;
    AffichetteMnuSecondes = secondes;
    Cadre cadre;
    Diaporama d(cadre.montre());
    d.Demarre(selonMode);
    QCOMPARE(d.m_t2().isRunning(), intervalle > 0);
    if (intervalle > 0)
        QCOMPARE(d.m_t2().interval(), intervalle);
}

void TestUtilitairesFenetres::seulesLesPremieresImagesParticipent()
{
    // Empty files do: the list is made from the names.
    constexpr int Nombre = 40000;
    for (int i = 0; i < Nombre; ++i) {
        // Padding to five digits makes the order by name the order of creation. Each file is
        // closed as f goes out of scope, so the loop holds one open at a time.
        QFile f(RepImages + QStringLiteral("i%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Cadre cadre;
    Diaporama d(cadre.montre());
    int borne = 0;
    // Records the number handed to the draw, which has to be the capped one and not the 40000
    // listed.
    d.Tirage = [&borne](int n) {
        borne = n;
        return n - 1;
    };
    d.m_t2_ThatTime();
    QCOMPARE(d.File1.size(), Nombre);
    QCOMPARE(d.xcpt, ImagesTirageMax);
    QCOMPARE(borne, ImagesTirageMax);
}

void TestUtilitairesFenetres::regionSansCouleur_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QList<QPoint>>("gardes"); // pixels not of the key colour
    QTest::addColumn<QList<QRect>>("attendu");

    QTest::newRow("all of the key colour") << QSize(8, 4) << QList<QPoint>{} << QList<QRect>{};
    QTest::newRow("one pixel in a row of key colour") << QSize(8, 3) << QList<QPoint>{{3, 1}}
                                                      << QList<QRect>{{3, 1, 1, 1}};
    // The last column is never part of the region: with a width of 6, pixels at x = 5 are left out
    // even though they aren't of the key colour.
    QTest::newRow("only the last column") << QSize(6, 3) << QList<QPoint>{{5, 0}, {5, 1}, {5, 2}}
                                          << QList<QRect>{};
    QTest::newRow("one pixel wide") << QSize(1, 4) << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}
                                    << QList<QRect>{};
    QTest::newRow("a run up to the last column stops before it")
        << QSize(5, 1) << QList<QPoint>{{1, 0}, {2, 0}, {3, 0}, {4, 0}} << QList<QRect>{{1, 0, 3, 1}};
    QTest::newRow("two runs in a row") << QSize(7, 1) << QList<QPoint>{{0, 0}, {1, 0}, {4, 0}}
                                       << QList<QRect>{{0, 0, 2, 1}, {4, 0, 1, 1}};
}

void TestUtilitairesFenetres::regionSansCouleur()
{
    QFETCH(QSize, taille);
    QFETCH(QList<QPoint>, gardes);
    QFETCH(QList<QRect>, attendu);
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Magenta);
    for (const QPoint pt : gardes)
        image.setPixelColor(pt, QColor(20, 90, 160));
    QRegion voulue;
    for (const QRect &r : attendu)
        voulue += r;
    const QRegion region = modGDI::RegionSansCouleur(image, Magenta);
    QCOMPARE(region, voulue);
    QCOMPARE(region.isEmpty(), attendu.isEmpty());
}

void TestUtilitairesFenetres::formeSelonCouleur()
{
    // An icon: a blue disc on magenta, smaller than its picture box, which shows magenta
    // around it.
    QPixmap icone(20, 20);
    icone.fill(Magenta);
    {
        QPainter p(&icone);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 200));
        p.drawEllipse(QRect(2, 2, 16, 16));
    }
    Forms::PictureBox boite;
    boite.resize(30, 30);
    boite.setPicture(icone);
    QVERIFY(modGDI::FormeSelonCouleur(&boite, Magenta));
    const QRegion forme = boite.mask();
    QVERIFY(forme.contains(QPoint(10, 10)));
    QVERIFY(!forme.contains(QPoint(0, 0)));
    QVERIFY(!forme.contains(QPoint(25, 25))); // beyond the picture: key colour
    QVERIFY(forme.boundingRect().width() <= 16);

    // A picture all of the key colour gives the whole box back.
    QPixmap vide(20, 20);
    vide.fill(Magenta);
    boite.setPicture(vide);
    QVERIFY(modGDI::FormeSelonCouleur(&boite, Magenta));
    // An empty mask means no mask for a Qt widget, so the box shows whole again rather than
    // vanishing.
    QVERIFY(boite.mask().isEmpty());
}

// A soft-edged disc laid on the key colour: its edge keeps the disc's own colour or becomes
// the key colour, never a blend of the two; a kept pixel of the very key colour is moved off it.
void TestUtilitairesFenetres::surCouleurCle()
{
    QImage disque(20, 20, QImage::Format_ARGB32_Premultiplied);
    disque.fill(Qt::transparent);
    {
        QPainter p(&disque);
        // Antialiasing gives the edge partly transparent pixels, the ones that have to be settled
        // one way or the other.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 200));
        p.drawEllipse(QRectF(2.3, 2.3, 15.4, 15.4));
    }
    disque.setPixelColor(10, 0, Magenta); // an opaque pixel that happens to be magenta
    const QImage pose = modGDI::SurCouleurCle(disque, Magenta);
    // The disc's colour, give or take the rounding of its soft edge's alpha.
    const auto duDisque = [](const QColor &c) {
        return std::abs(c.red() - 30) <= 3 && std::abs(c.green() - 60) <= 3 && std::abs(c.blue() - 200) <= 3;
    };
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = pose.pixelColor(x, y);
            // (10, 0) is let through here because its new colour is neither, and is checked on its
            // own below.
            QVERIFY2(c == Magenta || duDisque(c) || (x == 10 && y == 0),
                     qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(c.name())));
        }
    QCOMPARE(pose.pixelColor(0, 0), Magenta);
    QCOMPARE(pose.pixelColor(10, 10), QColor(30, 60, 200));
    QVERIFY(pose.pixelColor(10, 0) != Magenta);
    QVERIFY(modGDI::RegionSansCouleur(pose, Magenta).contains(QPoint(10, 0)));
}

void TestUtilitairesFenetres::pointDansFenetre_data()
{
    QTest::addColumn<QPoint>("decalage"); // from the window's top-left corner on screen
    QTest::addColumn<bool>("dedans");
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    // Edges count as inside, so a window 200 wide takes offsets 0 to 200, one more than its
    // pixels.
    QTest::newRow("right edge") << QPoint(200, 50) << true;
    QTest::newRow("bottom-right corner") << QPoint(200, 100) << true;
    QTest::newRow("one past the right edge") << QPoint(201, 50) << false;
    QTest::newRow("one above") << QPoint(10, -1) << false;
}

void TestUtilitairesFenetres::pointDansFenetre()
{
    QFETCH(QPoint, decalage);
    QFETCH(bool, dedans);
    QWidget w;
    w.setGeometry(100, 80, 200, 100);
    w.show();
    const QPoint pt = w.mapToGlobal(QPoint(0, 0)) + decalage;
    QCOMPARE(wheel::PointDansFenetre(&w, pt.x(), pt.y()), dedans);
}

void TestUtilitairesFenetres::moletteDeLaFenetre_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPoint>("ecran");
    QTest::newRow("away from the user") << 120 << QPoint(40, 40);
    QTest::newRow("towards the user") << -120 << QPoint(40, 40);
    QTest::newRow("second monitor on the left") << 120 << QPoint(-300, 40);
}

void TestUtilitairesFenetres::moletteDeLaFenetre()
{
    QFETCH(int, rotation);
    QFETCH(QPoint, ecran);
    FenetreMolette f;
    f.showModeless();
    wheel::ActiveMolette(&f);
    wheel::ActiveMolette(&f); // hooking twice does no harm
    QCOMPARE(wheel::FormeParHandle(&f), &f);
    QCOMPARE(wheel::FormeParHandle(f.liste), nullptr);
    // The turn goes to the viewport, deep inside the window, yet the window hears it. One record
    // also shows that the second hook did not double it.
    Tourne(f.liste->viewport(), rotation, ecran);
    QCOMPARE(f.tours.size(), 1);
    QCOMPARE(f.tours.first().rotation, rotation);
    QCOMPARE(f.tours.first().x, ecran.x());
    QCOMPARE(f.tours.first().y, ecran.y());
}

void TestUtilitairesFenetres::moletteDuControle_data()
{
    QTest::addColumn<QString>("ou");
    QTest::addColumn<bool>("transmis");
    QTest::newRow("pointer elsewhere in the window") << "fenetre" << true;
    QTest::newRow("pointer over the control") << "controle" << false;
    QTest::newRow("pointer outside the window") << "dehors" << false;
}

void TestUtilitairesFenetres::moletteDuControle()
{
    QFETCH(QString, ou);
    QFETCH(bool, transmis);
    FenetreMolette f;
    f.showModeless();
    // Only the combo box is hooked here, so a turn reaches the window just when the pointer is in
    // the window but off the combo box.
    wheel::ActiveMolette(f.combo);
    QVERIFY(wheel::EstAccrochee(f.combo));
    const QPoint coin = f.mapToGlobal(QPoint(0, 0));
    const QPoint pt = ou == QLatin1String("fenetre")    ? coin + QPoint(300, 200)
                      : ou == QLatin1String("controle") ? f.combo->mapToGlobal(QPoint(5, 5))
                                                        : coin + QPoint(-50, -50);
    Tourne(f.combo, -120, pt);
    QCOMPARE(f.tours.size(), transmis ? 1 : 0);
    if (transmis) {
        // Taken by the window: the combo box keeps its choice.
        QCOMPARE(f.combo->currentIndex(), 1);
        QCOMPARE(f.tours.first().rotation, -120);
    }
}

void TestUtilitairesFenetres::decrochage()
{
    FenetreMolette f;
    f.showModeless();
    wheel::ActiveMolette(&f);
    wheel::ActiveMolette(f.combo);
    wheel::DesactiveMolette(&f);
    wheel::DesactiveMolette(f.combo);
    QVERIFY(!wheel::EstAccrochee(&f));
    QVERIFY(!wheel::EstAccrochee(f.combo));
    // Both turns would be recorded if a hook were left: the first through the window, the second
    // through the combo box, at the pointer position that passes it on.
    Tourne(f.liste->viewport(), 120, f.liste->mapToGlobal(QPoint(5, 5)));
    Tourne(f.combo, 120, f.mapToGlobal(QPoint(300, 200)));
    QVERIFY(f.tours.isEmpty());
}

CV_TEST_MAIN(TestUtilitairesFenetres)
#include "tst_utilitaires_fenetres.moc"

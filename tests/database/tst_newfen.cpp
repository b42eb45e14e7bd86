/*
 * Checks the window frame, the placing and enlarging of windows, the tiled background and the
 * sounds, on real Form objects built from small control tables. Where a window is both centred and
 * framed, CentreFenetre() comes before HabilleFenetre(), since the frame puts back a saved
 * position over the centring. Geometry, pictures, child order, mask and rendered pixels are then
 * read from the window. Settings live in globals of Videotheque and in a registry file, so init()
 * resets them before each test row. One test starts this program again as a child, because the
 * screen scaling is fixed when the application starts.
 */
#include "Bruitage.h"
#include "Ctl.h"
#include "Form.h"
#include "Forms.h"
#include "Media.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "WindowServices.h"
#include "Widgets.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>

#include <memory>

using namespace Forms;

namespace {

// Control tables and FormSpec sizes are in twips, while Qt geometry is in pixels: a width written
// 450 * Px is read back as 450.
constexpr int Px = TwipsPerPixel;
// A child run of this test program answers well within this.
constexpr int DelaiEnfantMs = 60000;
// Set in the child run of ecranA120Dpi(), where it tells the test to measure instead of starting
// another child.
const char *const Ecran120 = "CV_ECRAN_120";

constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr FontSpec PoliceTitre{"Arial", 9.75, true};

// The controls every framed window carries, then a small year editor's own controls.
const ControlSpec Cadre[] = {
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, 450 * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleRight", -1, 450 * Px, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleHelp", -1, 380 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Image, "imgTitleMinimize", -1, 400 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Image, "imgTitleMaxRestore", -1, 420 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Image, "imgTitleClose", -1, 440 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 0, 0, 100 * Px, 16 * Px, "lblTitle", PoliceTitre,
     {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label1", -1, 30 * Px, 62 * Px, 150 * Px, 17 * Px, "Année de sortie du film :"},
    {Kind::TextBox, "Text1", -1, 190 * Px, 58 * Px, 80 * Px, 22 * Px, "1954"},
    {Kind::CheckBox, "Check1", -1, 30 * Px, 96 * Px, 260 * Px, 20 * Px, "Ajouter l'année au titre"},
    {Kind::CommandButton, "Command1", -1, 330 * Px, 150 * Px, 110 * Px, 30 * Px, "Valider"},
    {Kind::CommandButton, "Command2", -1, 460 * Px, 150 * Px, 110 * Px, 30 * Px, "Annuler"},
};

// Takes pixels and converts them. Every window made here gets the same Cadre table, so the
// starting place of a control is known, such as imgTitleHelp at (380, 8).
std::unique_ptr<Form> fenetre(const char *classe, int largeurPx, int hauteurPx,
                              const char *titre = "Année de sortie")
{
    return std::make_unique<Form>(FormSpec{classe, titre, largeurPx * Px, hauteurPx * Px}, Cadre);
}

QPoint pos(const Form &f, const char *nom) { return f.control(QString::fromLatin1(nom))->pos(); }

// Pixmaps may be stored in different formats, so both are brought to ARGB32 before the pixels are
// compared. A null first picture is refused: two missing pictures must not pass for a match.
bool memeImage(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                              b.toImage().convertToFormat(QImage::Format_ARGB32);
}

QPixmap image(const Form &f, const char *nom) { return f.ctl<PictureBox>(QString::fromLatin1(nom))->picture(); }

// Duration in milliseconds of a PCM WAV file; -1 when it is not one.
int dureeWav(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray d = f.readAll();
    if (d.size() < 44 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return -1;
    QDataStream s(d);
    s.setByteOrder(QDataStream::LittleEndian);
    quint32 octetsParSeconde = 0, taille = 0;
    qsizetype i = 12;
    // Walks the chunks from byte 12, after the RIFF header; each has a 4-byte name and a 4-byte
    // size before its content. Chunks of other names are stepped over.
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        s.device()->seek(i + 4);
        s >> taille;
        if (id == "fmt ") {
            // The byte rate lies 8 bytes into the chunk's content, hence 16 from its start: after
            // the format, the channels and the sample rate.
            s.device()->seek(i + 16);
            s >> octetsParSeconde;
        } else if (id == "data" && octetsParSeconde > 0) {
            // 44100 bytes at 88200 bytes per second give 500 ms. The product is taken in 64 bits,
            // as times 1000 a size above about 4.29 million bytes would overflow 32.
            return int(qint64(taille) * 1000 / octetsParSeconde);
        }
        // Chunks start on even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        i += 8 + taille + (taille & 1);
    }
    return -1;
}

} // namespace

class TestNewFen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Without the file no saved position is left from an earlier test; OuvreCles() has to come
        // after the removal. The three switches are turned on again because some tests turn them
        // off.
        QFile::remove(cv::RegKey::defaultFile());
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        Videotheque::SauvePositionsFenetres = true;
        Videotheque::BruitageActif = true;
        Videotheque::MusiqueIntroActive = true;
    }

    void disposition_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("aide");
        QTest::addColumn<bool>("agrandir");
        QTest::addColumn<bool>("reduire");
        QTest::newRow("640 wide, no options") << 640 << false << false << false;
        QTest::newRow("640 wide, every option") << 640 << true << true << true;
        QTest::newRow("300 wide, minimise only") << 300 << false << false << true;
        QTest::newRow("1024 wide, help only") << 1024 << true << false << false;
    }
    void disposition()
    {
        QFETCH(int, largeur);
        QFETCH(bool, aide);
        QFETCH(bool, agrandir);
        QFETCH(bool, reduire);
        auto f = fenetre("frmannee", largeur, 200);
        // An option that is not asked for must leave its picture where the table put it, so the
        // places are noted before the frame is set.
        const QPoint aideAvant = pos(*f, "imgTitleHelp");
        const QPoint agrandirAvant = pos(*f, "imgTitleMaxRestore");
        const QPoint reduireAvant = pos(*f, "imgTitleMinimize");
        NewFen::HabilleFenetre(f.get(), false, aide, agrandir, reduire, false);

        const int w = largeur;
        // The pieces follow the window's width: at 640, the right end is at 621 and the close
        // button at 618, then the others every 17 pixels, at 601, 584 and 567. Each button has a
        // fixed slot: with minimise alone in a window 300 wide, it is at 244 and the empty slots
        // are not closed up.
        QCOMPARE(f->control(u"imgTitleLeft")->geometry(), QRect(0, 0, 19, 30));
        // The middle runs to the window's right edge, under the right end, hence w - 19 and not w
        // - 38.
        QCOMPARE(f->control(u"imgTitleMain")->geometry(), QRect(19, 0, w - 19, 30));
        QCOMPARE(f->control(u"imgTitleRight")->geometry(), QRect(w - 19, 0, 19, 30));
        QCOMPARE(f->control(u"imgTitleClose")->geometry(), QRect(w - 22, 8, 13, 13));
        QCOMPARE(pos(*f, "imgTitleMaxRestore"), agrandir ? QPoint(w - 39, 8) : agrandirAvant);
        QCOMPARE(pos(*f, "imgTitleMinimize"), reduire ? QPoint(w - 56, 8) : reduireAvant);
        QCOMPARE(pos(*f, "imgTitleHelp"), aide ? QPoint(w - 73, 8) : aideAvant);
        QCOMPARE(image(*f, "imgTitleMaxRestore").isNull(), !agrandir);
        QCOMPARE(image(*f, "imgTitleMinimize").isNull(), !reduire);
        QCOMPARE(image(*f, "imgTitleHelp").isNull(), !aide);
        QVERIFY(memeImage(image(*f, "imgTitleLeft"), Pays().picture(QStringLiteral("imgTitleLeft"))));
        QVERIFY(memeImage(image(*f, "imgTitleClose"), Pays().picture(QStringLiteral("imgTitleClose"))));

        auto *titre = f->ctl<QLabel>(u"lblTitle");
        QCOMPARE(titre->text(), QStringLiteral("Année de sortie"));
        QCOMPARE(titre->pos(), QPoint(16, 7));
        QCOMPARE(titre->size(), titre->sizeHint());
        QCOMPARE(f->faceColour(), QColor(207, 207, 207));
        QCOMPARE(f->size(), QSize(largeur, 200)); // the frame never resizes the window

        // The caption and buttons lie over the title pictures, the ends over the middle.
        const QObjectList ordre = f->children();
        // Sibling widgets are painted in the order of the child list, so a higher rank lies above
        // a lower one.
        auto rang = [&](const char *nom) { return ordre.indexOf(f->control(QString::fromLatin1(nom))); };
        QVERIFY(rang("imgTitleMain") < rang("imgTitleLeft"));
        QVERIFY(rang("imgTitleMain") < rang("imgTitleRight"));
        QVERIFY(rang("imgTitleRight") < rang("imgTitleClose"));
        QVERIFY(rang("imgTitleClose") < rang("lblTitle"));
    }

    void titreRouge()
    {
        auto f = fenetre("Newmov", 640, 200);
        NewFen::HabilleFenetre(f.get(), false, true, true, true, true);
        for (const char *piece : {"imgTitleLeft", "imgTitleMain", "imgTitleRight", "imgTitleClose"})
            QVERIFY2(memeImage(image(*f, piece), Pays().picture(QString::fromLatin1(piece) + QStringLiteral("Red"))), piece);
        // With red no option button is set, whatever the other flags say.
        for (const char *option : {"imgTitleHelp", "imgTitleMaxRestore", "imgTitleMinimize"})
            QVERIFY2(image(*f, option).isNull(), option);
        // Help was asked for and red overrides it, so the button is still at its place in the
        // table, not at 567.
        QCOMPARE(pos(*f, "imgTitleHelp"), QPoint(380, 8));

        // Framed again without red, the window gets the normal set back.
        NewFen::HabilleFenetre(f.get(), false, false, false, false, false);
        QVERIFY(memeImage(image(*f, "imgTitleMain"), Pays().picture(QStringLiteral("imgTitleMain"))));
    }

    void reHabillageApresRedimension()
    {
        auto f = fenetre("Newmov", 640, 200);
        NewFen::HabilleFenetre(f.get(), false, false, false, false, true);
        // The places come from the size at the time of the call: after going from 640 to 900, a
        // new framing gives 900 - 19 = 881 and 900 - 22 = 878.
        f->setClientSize(900 * Px, 400 * Px);
        NewFen::HabilleFenetre(f.get(), false, false, false, false, true);
        QCOMPARE(pos(*f, "imgTitleRight"), QPoint(881, 0));
        QCOMPARE(f->control(u"imgTitleMain")->width(), 881);
        QCOMPARE(pos(*f, "imgTitleClose"), QPoint(878, 8));
    }

    void coins_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("coin");
        QTest::newRow("start menu") << QStringLiteral("frmMnu1") << 70;
        QTest::newRow("launcher") << QStringLiteral("frmMnu2") << 70;
        QTest::newRow("other window") << QStringLiteral("frmannee") << 24;
        QTest::newRow("main window") << QStringLiteral("Form2") << 24;
        QTest::newRow("name test is case-sensitive") << QStringLiteral("FRMMNU1") << 24;
        QTest::newRow("no prefix match") << QStringLiteral("frmMnu10") << 24;
    }
    void coins()
    {
        QFETCH(QString, classe);
        QFETCH(int, coin);
        auto f = fenetre(classe.toLatin1().constData(), 400, 300);
        NewFen::HabilleFenetre(f.get(), false, false, false, false, false);
        QCOMPARE(roundedCorners(f.get()), coin);
        QVERIFY(!f->mask().contains(QPoint(0, 0)));
        QVERIFY(!f->mask().contains(QPoint(399, 299)));
        QVERIFY(f->mask().contains(QPoint(200, 150)));
        // A corner point that the small curve keeps and the large one cuts.
        QCOMPARE(f->mask().contains(QPoint(6, 6)), coin == 24);
    }

    void titreGlisseLaFenetre()
    {
        auto f = fenetre("frmannee", 400, 300);
        NewFen::HabilleFenetre(f.get(), false, false, false, false, false);
        f->move(100, 100);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QWidget *titre = f->control(u"imgTitleMain");
        // Plays a whole drag by sending the events straight to the title. Local places are worked
        // out from the global ones just before each event, since the window moves under the
        // pointer in between.
        auto glisse = [&](QPoint de, QPoint vers) {
            QMouseEvent presse(QEvent::MouseButtonPress, titre->mapFromGlobal(de), de, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(titre, &presse);
            QMouseEvent bouge(QEvent::MouseMove, titre->mapFromGlobal(vers), vers, Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(titre, &bouge);
            QMouseEvent lache(QEvent::MouseButtonRelease, titre->mapFromGlobal(vers), vers, Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(titre, &lache);
        };
        const QPoint depart = f->pos();
        const QPoint prise = titre->mapToGlobal(QPoint(100, 10));
        glisse(prise, prise + QPoint(30, 20));
        QCOMPARE(f->pos(), depart + QPoint(30, 20));

        // Maximised, the window must refuse to move: DeplaceFenetre() says so with false, and a
        // drag of 60 by 30 leaves it in place.
        f->setWindowState(Qt::WindowMaximized);
        QVERIFY(f->isMaximized());
        QVERIFY(!NewFen::DeplaceFenetre(f.get()));
        const QPoint maximisee = f->pos();
        glisse(titre->mapToGlobal(QPoint(100, 10)), titre->mapToGlobal(QPoint(160, 40)));
        QCOMPARE(f->pos(), maximisee);
    }

    void imageFermerFermeLaFenetre()
    {
        auto f = fenetre("frmannee", 400, 300);
        NewFen::HabilleFenetre(f.get(), false, false, false, false, false);
        // A window may be framed several times. If each framing hooked up its own click, one click
        // could end the window twice; the count of 1 rules that out.
        NewFen::HabilleFenetre(f.get(), false, false, false, false, false); // framed twice, one close
        int fermetures = 0;
        QObject::connect(f.get(), &QDialog::finished, f.get(), [&] { ++fermetures; });
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QTest::mouseClick(f->control(u"imgTitleClose"), Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QVERIFY(!f->isLoaded());
        QCOMPARE(fermetures, 1);
    }

    void centrage_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("small window") << QSize(400, 300);
        QTest::newRow("odd sizes") << QSize(401, 301);
        // Nothing holds the window on the screen: on a screen 1920 wide, (1920 - 5000) / 2 puts
        // its left edge at -1540, so both sides stick out equally.
        QTest::newRow("wider than the screen") << QSize(5000, 200);
    }
    void centrage()
    {
        QFETCH(QSize, taille);
        auto f = fenetre("frmannee", taille.width(), taille.height());
        Videotheque::CentreFenetre(f.get());
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(f->pos(), QPoint(ecran.x() + (ecran.width() - taille.width()) / 2,
                                  ecran.y() + (ecran.height() - taille.height()) / 2));
    }

    // A window centres itself, then puts on its frame: a saved position wins; closing saves it.
    void positionSauveeGagneSurLeCentrage()
    {
        auto premiere = fenetre("frmannee", 400, 300);
        Videotheque::CentreFenetre(premiere.get());
        NewFen::HabilleFenetre(premiere.get(), false, false, false, false, false);
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(premiere->pos(), QPoint((ecran.width() - 400) / 2, (ecran.height() - 300) / 2));
        premiere->move(37, 53);
        // Saving is explicit here and has to follow the move; the next window of the same class
        // then picks up (37, 53).
        RegistreVideotheque::SauvePosition(premiere.get());

        auto seconde = fenetre("frmannee", 400, 300);
        Videotheque::CentreFenetre(seconde.get());
        NewFen::HabilleFenetre(seconde.get(), false, false, false, false, false);
        QCOMPARE(seconde->pos(), QPoint(37, 53));

        // The tools' frame keeps the centring.
        auto outils = fenetre("frmannee", 400, 300);
        Videotheque::CentreFenetre(outils.get());
        // (37, 53) is still saved at this point, yet this frame does not apply it. Its last flag
        // sets the minimise picture.
        NewFen::HabilleFenetreOutils(outils.get(), false, false, false, true);
        QCOMPARE(outils->pos(), QPoint((ecran.width() - 400) / 2, (ecran.height() - 300) / 2));
        QVERIFY(!image(*outils, "imgTitleMinimize").isNull());

        // With the setting off, the saved place is ignored although nothing has erased it, and the
        // window stays where it was moved.
        Videotheque::SauvePositionsFenetres = false;
        auto troisieme = fenetre("frmannee", 400, 300);
        troisieme->move(5, 5);
        NewFen::HabilleFenetre(troisieme.get(), false, false, false, false, false);
        QCOMPARE(troisieme->pos(), QPoint(5, 5));
    }

    // The finished look: the window is rendered and saved for a look at it.
    void apercu()
    {
        auto f = fenetre("frmannee", 600, 200, "Année de sortie du film");
        Videotheque::CentreFenetre(f.get());
        NewFen::HabilleFenetre(f.get(), false, true, false, true, false);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // render() does not apply the window's own mask, so the painter is clipped to it over a
        // transparent image; otherwise the corners would be painted and the alpha check below
        // would fail.
        QImage rendu(f->size(), QImage::Format_ARGB32);
        rendu.fill(Qt::transparent);
        {
            QPainter p(&rendu);
            p.setClipRegion(f->mask());
            f->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        QVERIFY(rendu.save(QStringLiteral("/tmp/cv_newfen_cadre.png")));
        // The lowest controls end at 150 + 30 = 180, so a point at height 190 shows the bare face.
        QCOMPARE(QColor(rendu.pixel(300, 190)), QColor(207, 207, 207));
        QCOMPARE(qAlpha(rendu.pixel(0, 0)), 0); // the cut corner
        // The caption is written in white over the title bar.
        const QRect caption = f->control(u"lblTitle")->geometry();
        // One nearly white pixel is enough: edges are smoothed and the shapes of the letters
        // depend on the font.
        bool blanc = false;
        for (int x = caption.left(); x <= caption.right() && !blanc; ++x)
            for (int y = caption.top(); y <= caption.bottom() && !blanc; ++y)
                blanc = QColor(rendu.pixel(x, y)).lightness() > 240;
        QVERIFY(blanc);

        auto rouge = fenetre("Newmov", 600, 200, "Nouveau film");
        NewFen::HabilleFenetre(rouge.get(), false, false, false, false, true);
        QVERIFY(rouge->grab().save(QStringLiteral("/tmp/cv_newfen_cadre_rouge.png")));
    }

    void mosaique_data()
    {
        QTest::addColumn<QSize>("controle");
        QTest::addColumn<QSize>("imageTuile");
        // The step between tiles is the control's size, 100 x 80, in all three rows; the picture's
        // size changes what is seen between the corners.
        QTest::newRow("tile as large as its picture") << QSize(100, 80) << QSize(100, 80);
        QTest::newRow("control smaller than its picture") << QSize(100, 80) << QSize(130, 95);
        QTest::newRow("control larger than its picture") << QSize(100, 80) << QSize(60, 50);
    }
    void mosaique()
    {
        QFETCH(QSize, controle);
        QFETCH(QSize, imageTuile);
        // The picture: green with a red corner, so each tile's origin shows.
        QPixmap motif(imageTuile);
        motif.fill(Qt::green);
        {
            QPainter p(&motif);
            p.fillRect(0, 0, 4, 4, Qt::red);
        }
        auto f = fenetre("frmannee", 300, 160);
        f->setFaceColour(QColor(207, 207, 207));
        auto *tuile = f->ctl<PictureBox>(u"imgTitleHelp");
        tuile->setPicture(motif);
        tuile->resize(controle);
        tuile->hide();
        // With every control hidden, the grab shows the face alone.
        for (const char *nom : {"imgTitleMain", "imgTitleLeft", "imgTitleRight", "imgTitleClose", "lblTitle",
                                "imgTitleMinimize", "imgTitleMaxRestore", "Label1", "Text1", "Check1", "Command1",
                                "Command2"})
            f->control(QString::fromLatin1(nom))->hide();
        Videotheque::MosaiqueFond(f.get(), tuile);
        const QImage rendu = f->grab().toImage();
        const auto couleur = [&](int x, int y) { return QColor(rendu.pixel(x, y)); };
        // A red corner is expected at x = 0, 100, 200 and y = 0, 80, read one pixel in. With the
        // picture of 130 x 95, each one could reach 30 pixels into the next tile, so the later
        // tile has to be on top for its corner to show.
        for (int x = 0; x < 300; x += 100)
            for (int y = 0; y < 160; y += 80)
                QCOMPARE(couleur(x + 1, y + 1), QColor(Qt::red));
        QCOMPARE(couleur(50, 20), QColor(Qt::green));
        // Where the control is larger than its picture, the face shows between the pictures.
        const QColor entre = imageTuile.width() < controle.width() ? QColor(207, 207, 207) : QColor(Qt::green);
        // 80 is past the 60 pixels of the small picture and short of the next tile at 100.
        QCOMPARE(couleur(80, 20), entre);
    }

    void mosaiqueSansTaille()
    {
        auto f = fenetre("frmannee", 300, 160);
        auto *tuile = f->ctl<PictureBox>(u"imgTitleHelp");
        QPixmap motif(10, 10);
        motif.fill(Qt::red);
        tuile->setPicture(motif);
        // With a width of 0 the step from tile to tile would be 0 and a loop over them would not
        // end, so such a size has to give no tiles.
        tuile->resize(0, 10);
        Videotheque::MosaiqueFond(f.get(), tuile); // must end, and paints nothing
        QVERIFY(f->facePicture().isNull());
        QVERIFY(tilePositions(QSize(300, 160), QSize(0, 10)).isEmpty());
    }

    void agrandit_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QSize>("taille");
        // The factor is the smaller of width / 800 and height / 640, and nothing is shrunk: 1200 /
        // 800 = 1.5 and 900 / 640 = 1.40625 give 1.40625; 1000 / 800 = 1.25 and 1000 / 640 =
        // 1.5625 give 1.25; at 640 x 480 both fall below 1 and the controls stay.
        QTest::addColumn<double>("facteur");
        QTest::newRow("1200 x 900: the height decides") << QStringLiteral("frmannee") << QSize(1200, 900) << 1.40625;
        QTest::newRow("1000 x 1000: the width decides") << QStringLiteral("frmannee") << QSize(1000, 1000) << 1.25;
        QTest::newRow("800 wide: unchanged") << QStringLiteral("frmannee") << QSize(800, 900) << 1.0;
        QTest::newRow("narrower: unchanged") << QStringLiteral("frmannee") << QSize(640, 480) << 1.0;
        QTest::newRow("search window") << QStringLiteral("frmrecherche") << QSize(1200, 900) << 1.40625;
    }
    void agrandit()
    {
        QFETCH(QString, classe);
        QFETCH(QSize, taille);
        QFETCH(double, facteur);
        // Places and sizes are multiples of 32, so 1.40625 and 1.25 give whole pixels, 45 and 40
        // for 32, and rounding cannot blur the comparison.
        const ControlSpec table[] = {
            {Kind::Image, "imgTitleMain", -1, 32 * Px, 0, 640 * Px, 32 * Px},
            {Kind::Label, "Label1", -1, 64 * Px, 32 * Px, 128 * Px, 64 * Px, "Titre"},
            {Kind::Label, "Label2", -1, 0, 96 * Px, 64 * Px, 32 * Px, "Au bord"},
            {Kind::Label, "Label3", -1, -32 * Px, 160 * Px, 64 * Px, 32 * Px, "Hors champ"},
            {Kind::Panel3D, "SSPanel9", -1, 320 * Px, 64 * Px, 128 * Px, 64 * Px, "Panneau"},
            {Kind::Label, "Label4", -1, 32 * Px, 32 * Px, 64 * Px, 32 * Px, "Dedans", {}, {.container = "SSPanel9"}},
            {Kind::Timer, "Timer1", -1},
        };
        const QByteArray nomClasse = classe.toLatin1();
        Form f(FormSpec{nomClasse.constData(), "Recherche", taille.width() * Px, taille.height() * Px}, table);
        const bool recherche = classe == QLatin1String("frmrecherche");
        // A twin that is never enlarged gives the starting geometry.
        Form etalon(FormSpec{"x", "Recherche", taille.width() * Px, taille.height() * Px}, table);
        Videotheque::AgranditControles(&f);
        QCOMPARE(f.size(), taille);
        const auto attendu = [&](const char *nom, bool garde) {
            const QRect r = etalon.control(QString::fromLatin1(nom))->geometry();
            if (garde)
                return r;
            // x is scaled when positive: Label3 keeps its -32 although its width goes from 64 to
            // 90 at 1.40625.
            return QRect(r.x() > 0 ? qRound(r.x() * facteur) : r.x(), qRound(r.y() * facteur),
                         qRound(r.width() * facteur), qRound(r.height() * facteur));
        };
        QCOMPARE(f.control(u"Label1")->geometry(), attendu("Label1", false));
        QCOMPARE(f.control(u"Label2")->geometry(), attendu("Label2", false));
        QCOMPARE(f.control(u"Label3")->geometry(), attendu("Label3", false));
        // Label4 lies in SSPanel9 and its place is relative to it; it is scaled even in the search
        // window, where the panel itself is not.
        QCOMPARE(f.control(u"Label4")->geometry(), attendu("Label4", false));
        QCOMPARE(f.control(u"imgTitleMain")->geometry(), attendu("imgTitleMain", recherche));
        QCOMPARE(f.control(u"SSPanel9")->geometry(), attendu("SSPanel9", recherche));
        QCOMPARE(f.control(u"Label1")->font(), etalon.control(u"Label1")->font());
    }

    // On a 120-dpi screen the screen test fails and nothing is enlarged, whatever the
    // window's size. Qt scales such a screen to 96 logical dpi unless told not to: the test
    // runs again in a child run of this program that turns the scaling off.
    void ecranA120Dpi()
    {
        // The variable is what stops the recursion: unset, the test starts the child; set, it goes
        // on to the measures. Qt reads the two scaling variables when the application starts, so
        // the parent cannot apply them to itself.
        if (!qEnvironmentVariableIsSet(Ecran120)) {
            QProcess enfant;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(Ecran120), QStringLiteral("1"));
            env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
            env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("120"));
            enfant.setProcessEnvironment(env);
            enfant.setProcessChannelMode(QProcess::MergedChannels);
            enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("ecranA120Dpi")});
            QVERIFY(enfant.waitForFinished(DelaiEnfantMs));
            QVERIFY2(enfant.exitCode() == 0, enfant.readAll().constData());
            return;
        }
        // Zeroed so that the 120 checked below has to come from PolicesNormales() itself.
        Videotheque::PixelsParPouce = 0;
        QVERIFY(!RegistreVideotheque::PolicesNormales());
        QCOMPARE(Videotheque::PixelsParPouce, 120L);
        // agrandit() expects this same size to be enlarged by 1.40625, so unchanged controls here
        // are due to the screen.
        auto f = fenetre("frmannee", 1200, 900);
        const QRect avant = f->control(u"Command1")->geometry();
        Videotheque::AgranditControles(f.get());
        QCOMPARE(f->control(u"Command1")->geometry(), avant);
    }

    void fichierBruitage_data()
    {
        QTest::addColumn<bool>("effets");
        QTest::addColumn<bool>("intro");
        // Two switches are at work: number 0 follows the intro music, 1 to 8 the effects. 9 and -1
        // give an empty name even with both on.
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("joue");
        QTest::newRow("effect 1 on") << true << false << 1 << true;
        QTest::newRow("effect 4 on") << true << false << 4 << true;
        QTest::newRow("effect 8 on") << true << false << 8 << true;
        QTest::newRow("effects off") << false << true << 6 << false;
        QTest::newRow("music on, effects off: 0 plays") << false << true << 0 << true;
        QTest::newRow("music off: 0 silent") << true << false << 0 << false;
        QTest::newRow("both off") << false << false << 0 << false;
        QTest::newRow("9 never plays") << true << true << 9 << false;
        QTest::newRow("-1 never plays") << true << true << -1 << false;
    }
    void fichierBruitage()
    {
        QFETCH(bool, effets);
        QFETCH(bool, intro);
        QFETCH(int, numero);
        QFETCH(bool, joue);
        Videotheque::BruitageActif = effets;
        Videotheque::MusiqueIntroActive = intro;
        Videotheque::RepLib = QStringLiteral("/opt/cv/Lib/");
        const QString fichier = Videotheque::FichierBruitage(numero);
        // Cleared before the check, because a failed QCOMPARE returns at once and would leave the
        // made-up folder for the tests that follow.
        Videotheque::RepLib.clear();
        QCOMPARE(fichier, joue ? QStringLiteral("/opt/cv/Lib/sounds/cine_%1.wav").arg(numero) : QString());
    }

    void sonsLivres()
    {
        for (int n = 0; n <= 8; ++n) {
            const QString fichier = Videotheque::FichierBruitage(n);
            QVERIFY2(QFile::exists(fichier), qPrintable(fichier));
            const int duree = dureeWav(fichier);
            // dureeWav() gives -1 for a file it cannot read as WAV, and the lower bound of 30 ms
            // catches that too. Number 0 may last 2500 ms, the others 1000.
            QVERIFY2(duree > 30 && duree <= (n == 0 ? 2500 : 1000), qPrintable(QStringLiteral("%1: %2 ms").arg(fichier).arg(duree)));
        }
    }

    // Without a sound device (or with one) every effect returns, the waited one within its bound.
    void bruitageSansDanger()
    {
        Videotheque::RepLib = QStringLiteral("/nulle/part/");
        Videotheque::Bruitage(3); // a missing file plays nothing
        Videotheque::RepLib.clear();
        QElapsedTimer t;
        t.start();
        for (int n = -1; n <= 9; ++n)
            Videotheque::Bruitage(n);
        // The bound allows for one sound played to its longest plus 2 seconds, for all eleven
        // calls together. With no device there is nothing to wait for, hence 2 seconds in all.
        QVERIFY(t.elapsed() < Media::DureeMaxSonMs + 2000);
        if (!Media::PeripheriqueAudioPresent())
            QVERIFY(t.elapsed() < 2000);
    }
};

CV_TEST_MAIN(TestNewFen)
#include "tst_newfen.moc"

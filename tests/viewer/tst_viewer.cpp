/*
 * Tests the picture viewer at three levels: the calculations of Imavu on plain sizes and names,
 * the Img1 window driven by its methods and by mouse events, and the component loaded from its
 * library. Most window tests go through voir(), which opens a picture, runs a lambda while the
 * modal window is up, closes it and returns the new name, empty without a rename. The tests share
 * one temporary pictures folder, emptied before each of them. Replies to message boxes are queued
 * in a Dialogues::Script before the call that asks, and Imavu::Etat() exposes the viewer's state.
 */
#include "Class1.h"
#include "Dialogues.h"
#include "Imavu.h"
#include "Img1.h"
#include "Ctl.h"
#include "RegKey.h"
#include "Widgets.h"

#include "FichiersImages.h"
#include "FormRunner.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using Imavu::Verdict;
using Dialogues::Question;

namespace {

// A picture whose every pixel tells where it is: red is x, green is y (both modulo 256).
QImage mire(QSize taille)
{
    // The format has no transparency, so pixel() gives back exactly what qRgb() made, and whole
    // values can be compared. Colours repeat every 256 pixels: x = 300 has the same red as x = 44.
    QImage i(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            i.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return i;
}

// Controls are found by object name, so renaming one in the window breaks these tests at run time
// and not at compile time.
QString texte(QWidget *fenetre, const char *nom)
{
    return Forms::text(fenetre->findChild<QWidget *>(QString::fromLatin1(nom)));
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_dossier; // the pictures folder, with its final separator

    // The extension in `nom` picks the file format. JPEG loses detail, so the tests that compare
    // pixels write PNG or BMP. A failed QVERIFY leaves only this helper: the calling test is
    // marked as failed but goes on.
    void ecrit(const QString &nom, QSize taille) { QVERIFY(mire(taille).save(m_dossier + nom)); }

    // Shows `fichier` through a new viewer object and runs `pendant` on the open window.
    QString voir(const QString &fichier, const std::function<void(Img1 &)> &pendant)
    {
        // The token and the folder have to be set before VoirImage(), which otherwise shows a
        // refusal and opens no window.
        Imavu::VisionneuseComposant visionneuse;
        visionneuse.ChkVideotheque = QStringLiteral("OV");
        visionneuse.RepertoireFichiersImages = m_dossier;
        visionneuse.FichierImage = fichier;
        visionneuse.NouveauNom.clear();
        bool vu = false;
        // The callback is registered first because VoirImage() returns only once the window is
        // closed; `pendant` therefore runs inside that call.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            auto *fenetre = qobject_cast<Img1 *>(w);
            // A failed check here returns from the lambda alone. `vu` then stays false and the
            // check after VoirImage() fails as well.
            QVERIFY(fenetre);
            vu = true;
            pendant(*fenetre);
            // `pendant` may have closed the window itself. Otherwise Command4 closes it, provided
            // no rename is in progress, when the same button validates the name instead.
            if (fenetre->isVisible())
                fenetre->Command4_Click();
        });
        visionneuse.VoirImage();
        // QVERIFY2 contains a bare return, which does not compile in a function returning a
        // QString, hence the small void lambda around it.
        [&] { QVERIFY2(vu, "the window did not open"); }();
        return visionneuse.NouveauNom;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // The final slash is part of the value: the component refuses a folder without it, and the
        // tests append file names directly.
        m_dossier = m_tmp.path() + QStringLiteral("/images/");
        QVERIFY(QDir().mkpath(m_dossier));
    }

    // Runs before each data row as well, so a row never sees the pictures of the one before. Only
    // files of the pictures folder go; what tests write beside it stays until the end of the run.
    void init()
    {
        for (const QString &f : QDir(m_dossier).entryList(QDir::Files))
            QFile::remove(m_dossier + f);
    }

    // --- Layout, scrolling, magnifier, selection ----------------------------------------

    void disposition_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("dispo");
        // The viewport includes its frame on both sides: a picture of 200 pixels gives 202.
        QTest::addColumn<QRect>("vue");
        QTest::addColumn<QPoint>("panneau1");
        QTest::addColumn<QPoint>("panneau2");
        QTest::addColumn<bool>("defilante");
        // Screen 1024 x 768, panels 257 x 210, a viewport frame of 1 pixel.
        // Layout 1: max height 738, max width round(1024/3*2 - 20) = 663.
        QTest::newRow("small square fits, picture on the left")
            << QSize(200, 200) << 1 << QRect(240, 283, 202, 202) << QPoint(604, 116) << QPoint(604, 442) << false;
        // The height stops at 738 and is centred: (768 - 738) / 2 = 15. The two panels are stacked
        // with equal gaps: (768 - 2 x 210) / 3 = 116, so the second starts at 116 + 210 + 116 =
        // 442.
        QTest::newRow("tall picture higher than the screen scrolls")
            << QSize(300, 2000) << 1 << QRect(190, 15, 302, 738) << QPoint(629, 116) << QPoint(629, 442) << true;
        // The width stops at 984, leaving 20 on each side. The panels stand side by side with
        // equal gaps: (1024 - 2 x 257) / 3 = 170. Of the free height, 768 - 402 - 210 = 156, half
        // is above the picture (78) and a quarter between picture and panels: 78 + 402 + 39 = 519.
        QTest::newRow("wide picture on top, panels below")
            << QSize(3000, 400) << 2 << QRect(20, 78, 984, 402) << QPoint(170, 519) << QPoint(597, 519) << true;
        // Same sharing with a free height of 256: 128 above, then 128 + 302 + 64 = 494 for the
        // panels. Horizontally, (1024 - 602) / 2 = 211.
        QTest::newRow("wide picture that fits")
            << QSize(600, 300) << 2 << QRect(211, 128, 602, 302) << QPoint(170, 494) << QPoint(597, 494) << false;
    }
    void disposition()
    {
        QFETCH(QSize, image);
        QFETCH(int, dispo);
        QFETCH(QRect, vue);
        QFETCH(QPoint, panneau1);
        QFETCH(QPoint, panneau2);
        QFETCH(bool, defilante);
        // The arguments are the picture, the screen, one panel and the frame's thickness, so the
        // result does not depend on the screen of the machine running the test.
        const Imavu::Disposition d = Imavu::CalculeDisposition(image, {1024, 768}, {257, 210}, 1);
        QCOMPARE(d.disposition, dispo);
        QCOMPARE(d.vue, vue);
        QCOMPARE(d.panneau1, panneau1);
        QCOMPARE(d.panneau2, panneau2);
        QCOMPARE(d.ImageDefilante, defilante);
    }

    void defilement_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("vue");
        // The pointer is measured from the picture's own edge, not from the viewport's; the
        // present offset is needed to convert one into the other.
        QTest::addColumn<int>("pointeur");
        QTest::addColumn<int>("decalage");
        QTest::addColumn<int>("attendu");
        QTest::newRow("left edge shows the left edge") << 1000 << 500 << 0 << 0 << 0;
        QTest::newRow("right edge shows the right edge") << 1000 << 500 << 500 << 0 << -500;
        // The hidden part is 1000 - 500 = 500 pixels. Halfway across the viewport, half of it has
        // gone by, hence -250.
        QTest::newRow("middle of the viewport") << 1000 << 500 << 250 << 0 << -250;
        // Position 600 on a picture already shifted by -200 is 400 in the viewport, and 400 / 500
        // of the 500 hidden pixels gives -400. Without that conversion the result would go past
        // the picture's edge.
        QTest::newRow("pointer read through the present offset") << 1000 << 500 << 600 << -200 << -400;
        // With 300 pixels in a viewport of 500 nothing is hidden, and the offset stays 0 wherever
        // the pointer is.
        QTest::newRow("a picture that fits never moves") << 300 << 500 << 200 << 0 << 0;
    }
    void defilement()
    {
        QFETCH(int, image);
        QFETCH(int, vue);
        QFETCH(int, pointeur);
        QFETCH(int, decalage);
        QFETCH(int, attendu);
        QCOMPARE(Imavu::Defilement(image, vue, pointeur, decalage), attendu);
    }

    void loupe_data()
    {
        QTest::addColumn<int>("facteur");
        QTest::addColumn<QPoint>("pointeur");
        QTest::addColumn<QRect>("source");
        // Zoom window 227 x 131 over a picture of 800 x 600.
        QTest::newRow("x1 in the middle") << 1 << QPoint(400, 300) << QRect(287, 235, 227, 131);
        // The source is the zoom window divided by the factor, rounded down: 227 / 2 = 113 and 131
        // / 2 = 65. It is centred on the pointer: 400 - 56 = 344 and 300 - 32 = 268.
        QTest::newRow("x2 in the middle") << 2 << QPoint(400, 300) << QRect(344, 268, 113, 65);
        // Centring 75 pixels on x = 5 would start at -32, so the part is pushed back to 0 and
        // keeps its full size.
        QTest::newRow("top left starts at 0") << 3 << QPoint(5, 5) << QRect(0, 0, 75, 43);
        QTest::newRow("right and bottom edges hold the part inside") << 5 << QPoint(799, 599) << QRect(755, 573, 45, 26);
    }
    void loupe()
    {
        QFETCH(int, facteur);
        QFETCH(QPoint, pointeur);
        QFETCH(QRect, source);
        const QRect r = Imavu::SourceLoupe({227, 131}, facteur, pointeur, {800, 600});
        QCOMPARE(r, source);
        // Checked apart from the exact values: whatever the factor and the pointer, the part read
        // must lie inside the picture.
        QVERIFY(QRect(0, 0, 800, 600).contains(r));
    }

    void selection_data()
    {
        QTest::addColumn<QPoint>("debut");
        QTest::addColumn<QPoint>("fin");
        QTest::addColumn<QRect>("attendu");
        // The end point is exclusive: from 10 to 60 the width is 50, not 51.
        QTest::newRow("top left to bottom right") << QPoint(10, 20) << QPoint(60, 50) << QRect(10, 20, 50, 30);
        QTest::newRow("bottom right to top left") << QPoint(60, 50) << QPoint(10, 20) << QRect(10, 20, 50, 30);
        // In a picture of 200 x 100 the release point becomes (200, 0). The width is then 200 -
        // 150 = 50 and the height 80 - 0 = 80.
        QTest::newRow("released outside, clamped") << QPoint(150, 80) << QPoint(500, -40) << QRect(150, 0, 50, 80);
        // An empty rectangle is the form "nothing selected" takes; sauvegardeRefusee() makes one
        // the same way to get the message.
        QTest::newRow("click without movement") << QPoint(30, 30) << QPoint(30, 30) << QRect(30, 30, 0, 0);
    }
    void selection()
    {
        QFETCH(QPoint, debut);
        QFETCH(QPoint, fin);
        QFETCH(QRect, attendu);
        QCOMPARE(Imavu::Selection(debut, fin, {200, 100}), attendu);
    }

    void agrandissement()
    {
        const QImage source = mire({100, 80});
        const QImage x3 = Imavu::Agrandissement(source, QRect(10, 20, 5, 4), 3);
        QCOMPARE(x3.size(), QSize(15, 12));
        QCOMPARE(x3.pixel(0, 0), source.pixel(10, 20));
        // Each source pixel becomes a block of 3 x 3, so (14, 11) comes from (14 / 3, 11 / 3) =
        // (4, 3) in the part, which is (14, 23) in the picture.
        QCOMPARE(x3.pixel(14, 11), source.pixel(14, 23));
        // Two cases give a null image: an empty part, and a part that leaves the picture, here 90
        // + 20 = 110 for a width of 100. The part is not trimmed to fit.
        QVERIFY(Imavu::Agrandissement(source, QRect(10, 20, 0, 0), 3).isNull());
        QVERIFY(Imavu::Agrandissement(source, QRect(90, 70, 20, 20), 1).isNull());
    }

    // --- Names ---------------------------------------------------------------------------

    void nouveauNom_data()
    {
        QTest::addColumn<QString>("actuel");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("nom");
        // The verdicts travel as int because an int column needs no metatype declaration for the
        // enum.
        const int ok = int(Verdict::Accepte), ext = int(Verdict::Extension), existe = int(Verdict::Existe),
                  simple = int(Verdict::PasUnNomSimple), reserve = int(Verdict::Reserve);
        QTest::newRow("no dot: the extension is added") << "affiche.jpg" << "nouvelle" << ok << "nouvelle.jpg";
        QTest::newRow("another three-letter extension") << "affiche.jpg" << "nouvelle.png" << ok << "nouvelle.png";
        // The refused name is still returned as typed. The same extension is accepted further
        // down, when the current file is itself a .jpeg.
        QTest::newRow("four-letter extension refused") << "affiche.jpg" << "nouvelle.jpeg" << ext << "nouvelle.jpeg";
        // The dot counts even in so short a name: "a.b" is taken as having an extension, a wrong
        // one, and does not become "a.b.jpg".
        QTest::newRow("three characters with a dot") << "affiche.jpg" << "a.b" << ext << "a.b";
        QTest::newRow("blanks around are trimmed") << "affiche.jpg" << "  nouvelle.jpg  " << ok << "nouvelle.jpg";
        QTest::newRow("jpeg file, name without dot") << "affiche.jpeg" << "nouvelle" << ok << "nouvelle.jpeg";
        QTest::newRow("jpeg file, full name") << "affiche.jpeg" << "nouvelle.jpeg" << ok << "nouvelle.jpeg";
        // The file being viewed is in the folder too, so giving it its own name counts as an
        // existing file.
        QTest::newRow("the current name") << "affiche.jpg" << "affiche.jpg" << existe << "affiche.jpg";
        // The folder holds "autre.jpg": names are compared without regard to case, as Windows
        // does, even where the file system tells them apart.
        QTest::newRow("another file, other case") << "affiche.jpg" << "AUTRE.JPG" << existe << "AUTRE.JPG";
        QTest::newRow("a folder above") << "affiche.jpg" << "../evade.jpg" << simple << "../evade.jpg";
        QTest::newRow("a sub-folder") << "affiche.jpg" << "sous/evade.jpg" << simple << "sous/evade.jpg";
        QTest::newRow("Windows separator") << "affiche.jpg" << "..\\evade.jpg" << simple << "..\\evade.jpg";
        // Trimming leaves nothing, and the name comes back empty, without the extension that a
        // name lacking a dot normally receives.
        QTest::newRow("blanks only") << "affiche.jpg" << "   " << simple << "";
        // The extension is added before the comparison with the reserved names: "MOVET" becomes
        // "MOVET.bmp", which matches whatever its case.
        QTest::newRow("the shared no-poster picture's name") << "affiche.bmp" << "MOVET" << reserve << "MOVET.bmp";
        QTest::newRow("the shared no-photo picture's name") << "affiche.bmp" << "movet1.bmp" << reserve << "movet1.bmp";
    }
    void nouveauNom()
    {
        QFETCH(QString, actuel);
        QFETCH(QString, saisie);
        QFETCH(int, verdict);
        QFETCH(QString, nom);
        // Both files must be on disk before the call, as the "existing" verdicts come from the
        // folder's content.
        ecrit(actuel, {4, 4});
        ecrit(QStringLiteral("autre.jpg"), {4, 4});
        const Imavu::Candidat c = Imavu::VerifieNouveauNom(saisie, Imavu::Extension(actuel), m_dossier);
        QCOMPARE(int(c.verdict), verdict);
        QCOMPARE(c.nom, nom);
    }

    void dossier_data()
    {
        QTest::addColumn<QString>("sousDossier");
        QTest::addColumn<bool>("separateur");
        QTest::addColumn<QString>("nomActuel");
        QTest::addColumn<bool>("valide");
        // An empty current name means that no particular file is required; the folder then only
        // has to exist, end with a separator and hold a file.
        QTest::newRow("folder with a file") << "images" << true << "" << true;
        QTest::newRow("without its final separator") << "images" << false << "" << false;
        QTest::newRow("empty folder") << "vide" << true << "" << false;
        QTest::newRow("missing folder") << "absent" << true << "" << false;
        // The file on disk is "autre.jpg", so the current name is also looked up without regard to
        // case.
        QTest::newRow("current name present") << "images" << true << "AUTRE.jpg" << true;
        QTest::newRow("current name gone") << "images" << true << "parti.jpg" << false;
    }
    void dossier()
    {
        QFETCH(QString, sousDossier);
        QFETCH(bool, separateur);
        QFETCH(QString, nomActuel);
        QFETCH(bool, valide);
        ecrit(QStringLiteral("autre.jpg"), {4, 4});
        // "vide" is created here and stays empty; "absent" must not be created by any test, as
        // echecsDuSysteme() also needs it missing.
        QDir().mkpath(m_tmp.path() + QStringLiteral("/vide"));
        const QString d = m_tmp.path() + QLatin1Char('/') + sousDossier + (separateur ? QStringLiteral("/") : QString());
        QCOMPARE(Imavu::DossierValide(d, nomActuel), valide);
    }

    // --- The component's interface ---------------------------------------------------------

    void refus_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << "" << "affiche.jpg" << "Vous devez renseigner Repertoire Bmp";
        QTest::newRow("folder without separator") << "sans" << "affiche.jpg" << "Vous devez renseigner Repertoire Bmp";
        QTest::newRow("missing picture") << "images" << "absente.jpg"
                                         << "Impossible d'afficher l'image 'absente.jpg' :\n"
                                            "le fichier n'existe pas dans le dossier des images.";
        // %1 stands for the pictures folder, whose path is known only once the temporary folder
        // exists; refus() fills it in.
        QTest::newRow("unreadable picture") << "images" << "abimee.jpg"
                                            << "Impossible d'afficher l'image 'abimee.jpg' :\n"
                                               "ce fichier n'est pas une image lisible.\n"
                                               "Le fichier « %1abimee.jpg » n'est pas une image d'un format connu.";
    }
    void refus()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, fichier);
        QFETCH(QString, message);
        ecrit(QStringLiteral("affiche.jpg"), {20, 20});
        // Plain text under a .jpg name: the file is found but cannot be decoded, which separates
        // this case from the missing picture. It is closed before the viewer reads it, so that its
        // content is on disk.
        QFile abimee(m_dossier + QStringLiteral("abimee.jpg"));
        QVERIFY(abimee.open(QIODevice::WriteOnly));
        abimee.write("pas une image");
        abimee.close();
        Dialogues::Script script;
        // One reply and no modal callback: a refusal shows a single message box and never reaches
        // the window.
        script.repond(Dialogues::vbOK);
        Imavu::VisionneuseComposant visionneuse;
        visionneuse.ChkVideotheque = QStringLiteral("OV");
        // An empty `dossier` leaves the property unset; "sans" gives the real folder less its
        // final slash.
        if (dossier == QLatin1String("images"))
            visionneuse.RepertoireFichiersImages = m_dossier;
        else if (dossier == QLatin1String("sans"))
            visionneuse.RepertoireFichiersImages = m_dossier.chopped(1);
        visionneuse.FichierImage = fichier;
        visionneuse.VoirImage();
        QCOMPARE(script.questions().size(), 1);
        const Question &q = script.questions().first();
        // arg() is called only on a text that has a %1, since Qt prints a warning when there is
        // nothing to replace.
        QCOMPARE(q.texte, message.contains(QLatin1String("%1")) ? message.arg(m_dossier) : message);
        QCOMPARE(q.titre, QStringLiteral("Image Taille Réelle"));
        QCOMPARE(q.icone, int(Dialogues::vbCritical));
        QVERIFY(visionneuse.NouveauNom.isEmpty());
    }

    // Only a caller that gives the installation's token, to the letter, gets the window: the
    // token is a setting, the installation's default standing in while it is empty.
    void jeton_data()
    {
        QTest::addColumn<QString>("reglage"); // "Jeton Visionneuse"
        QTest::addColumn<QString>("donne");   // what the caller hands over
        QTest::addColumn<bool>("ouvre");
        QTest::newRow("the installation's token") << "" << "OV" << true;
        QTest::newRow("another letter case") << "" << "ov" << false;
        QTest::newRow("no token") << "" << "" << false;
        QTest::newRow("a longer text") << "" << "OVX" << false;
        QTest::newRow("the token of the settings") << "K7" << "K7" << true;
        QTest::newRow("the default, once the setting has its own") << "K7" << "OV" << false;
    }
    void jeton()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, donne);
        QFETCH(bool, ouvre);
        const cv::RegKey cle = cv::RegKey::currentUser().create(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
        cle.setValue(QStringLiteral("Jeton Visionneuse"), reglage);
        // A failed check returns early, so the setting is removed by a guard; left behind, it
        // would change the token expected by the tests that follow.
        const auto remet = qScopeGuard([&] { cle.deleteValue(QStringLiteral("Jeton Visionneuse")); });
        ecrit(QStringLiteral("affiche.jpg"), {20, 20});
        Dialogues::Script script;
        // A reply is queued only for a refusal and a window callback only for an opening, so each
        // outcome has its own way to end VoirImage().
        if (!ouvre)
            script.repond(Dialogues::vbOK);
        bool vu = false;
        if (ouvre) {
            cvtest::FormRunner::whenModal([&](QWidget *w) {
                vu = true;
                if (auto *fenetre = qobject_cast<Img1 *>(w))
                    fenetre->Command4_Click();
            });
        }
        Imavu::VisionneuseComposant visionneuse;
        visionneuse.ChkVideotheque = donne;
        visionneuse.RepertoireFichiersImages = m_dossier;
        visionneuse.FichierImage = QStringLiteral("affiche.jpg");
        visionneuse.VoirImage();
        QCOMPARE(vu, ouvre);
        QCOMPARE(script.questions().size(), ouvre ? 0 : 1);
        if (!ouvre) {
            const Question &q = script.questions().first();
            QCOMPARE(q.texte, QStringLiteral("Cette DLL ne fonctionne pas en autonome"));
            QCOMPARE(q.titre, QStringLiteral("Image Taille Réelle"));
            QCOMPARE(q.icone, int(Dialogues::vbCritical));
            QVERIFY(visionneuse.NouveauNom.isEmpty());
        }
    }

    // A new object forgets the folder of the previous one; an empty property keeps the value.
    void nouvelObjetOublieLeDossier()
    {
        ecrit(QStringLiteral("affiche.jpg"), {20, 20});
        // A first, complete viewing is needed so that there is a folder to forget; it also shows
        // that closing without a rename returns an empty name.
        QVERIFY(voir(QStringLiteral("affiche.jpg"), [](Img1 &) {}).isEmpty());
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        // The folder is left unset on purpose. Were it kept from the earlier viewing, the window
        // would open and no question would be recorded.
        Imavu::VisionneuseComposant suivante;
        suivante.ChkVideotheque = QStringLiteral("OV");
        suivante.FichierImage = QStringLiteral("affiche.jpg");
        suivante.VoirImage();
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte, QStringLiteral("Vous devez renseigner Repertoire Bmp"));
    }

    // The window as it opens: sizes, name, automatic mode, hints.
    void fenetreOuverte_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("defilante");
        QTest::newRow("small picture") << QSize(120, 90) << false;
        QTest::newRow("picture larger than the screen") << QSize(2400, 1800) << true;
    }
    void fenetreOuverte()
    {
        QFETCH(QSize, taille);
        QFETCH(bool, defilante);
        ecrit(QStringLiteral("Affiche.PNG"), taille);
        // The record's name differs in case from the file's, as names from Windows do.
        voir(QStringLiteral("affiche.png"), [&](Img1 &f) {
            QCOMPARE(texte(&f, "Label5"), QString::number(taille.width()));
            QCOMPARE(texte(&f, "Label3"), QString::number(taille.height()));
            // The name shown is the one found on disk, not the one asked for, so a later rename
            // starts from the real file.
            QCOMPARE(texte(&f, "Text1"), QStringLiteral("Affiche.PNG"));
            QVERIFY(f.findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
            QVERIFY(Imavu::Etat().ZoomAuto);
            // The two ways to set the factor exclude each other: the spin box serves the automatic
            // mode, PicButtn1 the manual one.
            QVERIFY(f.findChild<QSpinBox *>(QStringLiteral("UpDown1"))->isEnabled());
            QVERIFY(!f.findChild<QWidget *>(QStringLiteral("PicButtn1"))->isEnabled());
            QCOMPARE(Imavu::Etat().ImageDefilante, defilante);
            QCOMPARE(Forms::isVisible(f.findChild<QWidget *>(QStringLiteral("Label6"))), defilante);
            QCOMPARE(texte(&f, "Label1"), QStringLiteral("clic droit sur l'image = choix zoom"));
            // A scrolling picture's viewport depends on the screen, so its size is compared only
            // when the whole picture is shown.
            if (!defilante)
                QCOMPARE(f.tailleVue(), taille);
            // Moving to the far corner scrolls the picture's far corner into view.
            f.Picture2_MouseMove(QPoint(f.tailleVue().width(), f.tailleVue().height()));
            // At the far corner the offset is viewport minus picture: a viewport of 900 over 2400
            // pixels would give -1500. A picture that fits stays at 0.
            const QPoint attendu = defilante ? QPoint(f.tailleVue().width() - taille.width(),
                                                      f.tailleVue().height() - taille.height())
                                             : QPoint(0, 0);
            QCOMPARE(f.decalage(), attendu);
            // A click on the window outside the picture brings the view back to its origin.
            f.Form_Click();
            QCOMPARE(f.decalage(), QPoint(0, 0));
        });
    }

    // Pictures made elsewhere: a photo past Qt's own limit, PCX, first-version TGA; the window
    // opens on them with their own size.
    void imagesVenuesDAilleurs_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QSize>("taille");
        // Decoded at four bytes a pixel, this picture takes 400 million bytes, which is what puts
        // it over the limit.
        QTest::newRow("10000 x 10000 JPEG") << "grande.jpg" << QSize(10000, 10000);
        QTest::newRow("PCX") << "dessin.pcx" << QSize(40, 20);
        QTest::newRow("TGA of the first version") << "vieux.tga" << QSize(40, 20);
    }
    void imagesVenuesDAilleurs()
    {
        QFETCH(QString, fichier);
        QFETCH(QSize, taille);
        // ecrit() cannot serve here, as QImage::save() has no writer for PCX or TGA.
        QVERIFY(cvtest::EcritImageParSonNom(m_dossier + fichier, taille.width(), taille.height()));
        Dialogues::Script script;
        voir(fichier, [&](Img1 &f) {
            QCOMPARE(texte(&f, "Label5"), QString::number(taille.width()));
            QCOMPARE(texte(&f, "Label3"), QString::number(taille.height()));
        });
        // No reply was queued, so any message is a failure and its text is reported. value(0)
        // gives a default Question when the list is empty.
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
    }

    // Automatic mode: the magnifier shows the picture's own pixels around the pointer.
    void loupeAutomatique()
    {
        ecrit(QStringLiteral("photo.bmp"), {640, 480});
        const QImage source = mire({640, 480});
        voir(QStringLiteral("photo.bmp"), [&](Img1 &f) {
            // Menu items count from 0 and factors from 1: item 1 is x2. The spin box follows the
            // item's index, which is why it reads 1 below.
            f.menus().z2(1)->trigger(); // "Zoom x2"
            QCOMPARE(Imavu::Etat().FacteurZoom, 2);
            QVERIFY(f.menus().z2(1)->isChecked());
            QVERIFY(!f.menus().z2(0)->isChecked());
            QCOMPARE(f.findChild<QSpinBox *>(QStringLiteral("UpDown1"))->value(), 1);
            // A real pointer movement over the picture.
            QTest::mouseMove(f.findChild<QWidget *>(QStringLiteral("Picture2")), QPoint(200, 150));
            // The expected part comes from the function checked in loupe(), so this test is about
            // what the window draws, not about the calculation.
            const QRect src = Imavu::SourceLoupe(f.tailleLoupe(), 2, QPoint(200, 150), {640, 480});
            const QImage z = f.zoom();
            QCOMPARE(z.size(), f.tailleLoupe());
            QCOMPARE(z.pixel(0, 0), source.pixel(src.topLeft()));
            // At x2 a source pixel covers 2 x 2, so (3, 5) in the magnifier comes from (3 / 2, 5 /
            // 2) = (1, 2) in the part.
            QCOMPARE(z.pixel(3, 5), source.pixel(src.x() + 1, src.y() + 2));
        });
    }

    // Manual mode: a drag selects a part, the zoom buttons enlarge it, saving writes it.
    void selectionZoomEtSauvegarde()
    {
        ecrit(QStringLiteral("photo.png"), {300, 200});
        const QImage source = mire({300, 200});
        const QString zoomBmp = m_tmp.path() + QStringLiteral("/zoom.bmp");
        const QString selPng = m_tmp.path() + QStringLiteral("/sel.png");
        voir(QStringLiteral("photo.png"), [&](Img1 &f) {
            // Item 7 is the switch to manual mode and not a factor; the mouse then selects a part
            // instead of moving the magnifier.
            f.menus().z2(7)->trigger(); // "Zoom manuel"
            QVERIFY(!Imavu::Etat().ZoomAuto);
            QVERIFY(f.findChild<QWidget *>(QStringLiteral("PicButtn1"))->isEnabled());
            QCOMPARE(texte(&f, "Label1"), QStringLiteral("un clic sur l'image = début sélection pour zoom"));
            // From bottom right to top left, released beyond the picture's top.
            // A real drag with the mouse.
            QWidget *image = f.findChild<QWidget *>(QStringLiteral("Picture2"));
            // The events have to come as press, move, release: the state is read between the last
            // two, while the drag is still open.
            QTest::mousePress(image, Qt::LeftButton, {}, QPoint(60, 40));
            QTest::mouseMove(image, QPoint(30, 10));
            QVERIFY(Imavu::Etat().SelEnCours);
            QCOMPARE(QPoint(Imavu::Etat().DernierX, Imavu::Etat().DernierY), QPoint(30, 10));
            QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(20, -30));
            // The release at (20, -30) is clamped to (20, 0). From (60, 40) this gives 60 - 20 =
            // 40 in width and 40 - 0 = 40 in height.
            QCOMPARE(Imavu::Etat().selection(), QRect(20, 0, 40, 40));
            QCOMPARE(f.zoom().pixel(0, 0), source.pixel(20, 0));
            // After the release the factor is 1, so the last pixel of the zoom is the last of the
            // selection: 20 + 39 = 59.
            QCOMPARE(f.zoom().pixel(39, 39), source.pixel(59, 39));
            // Four clicks lead from 1 to 5; the fifth shows that the factor stops there.
            for (int i = 0; i < 5; ++i)
                f.PicButtn1_Click();
            QCOMPARE(Imavu::Etat().FacteurZoom, 5);
            QCOMPARE(texte(&f, "Label9"), QStringLiteral("5"));
            // At x5, 9 / 5 = 1: the pixel comes from (20 + 1, 0 + 1).
            QCOMPARE(f.zoom().pixel(9, 9), source.pixel(21, 1));
            f.PicButtn2_Click();
            QCOMPARE(Imavu::Etat().FacteurZoom, 4);

            Dialogues::Script script;
            // These replies are file names, used in the order of the two saves; the second has
            // another extension than the proposed name and is written as PNG.
            script.repondTexte(zoomBmp).repondTexte(selPng);
            // Item 0 saves the enlarged image, item 2 the selection at its own size.
            f.SaveImage(0);
            f.SaveImage(2);
            QCOMPARE(script.questions().size(), 2);
            QCOMPARE(QFileInfo(script.questions().at(0).defaut).fileName(), QStringLiteral("Vidéothèque zoom.bmp"));
            QCOMPARE(QFileInfo(script.questions().at(1).defaut).fileName(),
                     QStringLiteral("Vidéothèque selection.bmp"));
        });
        const QImage zoom(zoomBmp, "BMP");
        // The factor was 4 when the file was saved: 40 x 4 = 160. Its last pixel comes from 159 /
        // 4 = 39, again (59, 39) in the source.
        QCOMPARE(zoom.size(), QSize(160, 160));
        QCOMPARE(zoom.pixel(159, 159), source.pixel(59, 39));
        const QImage sel(selPng, "PNG");
        QCOMPARE(sel.size(), QSize(40, 40));
        QCOMPARE(sel.pixel(0, 0), source.pixel(20, 0));
    }

    // Saving asks before replacing a file, and says so when nothing is selected.
    void sauvegardeRefusee()
    {
        ecrit(QStringLiteral("photo.png"), {50, 50});
        const QString cible = m_tmp.path() + QStringLiteral("/existant.bmp");
        QFile f0(cible);
        QVERIFY(f0.open(QIODevice::WriteOnly));
        // A short text, not an image, makes the least change to the file visible at the end.
        f0.write("garde");
        f0.close();
        voir(QStringLiteral("photo.png"), [&](Img1 &f) {
            f.ZoomManuel(true);
            // Press and release at the same point leave an empty selection, so the save stops at a
            // message and asks for no file name.
            f.Picture2_MouseDown(Qt::LeftButton, QPoint(5, 5));
            f.Picture2_MouseUp(Qt::LeftButton, QPoint(5, 5));
            Dialogues::Script script;
            script.repond(Dialogues::vbOK);                  // empty selection
            f.SaveImage(2);
            f.Picture2_MouseDown(Qt::LeftButton, QPoint(5, 5));
            f.Picture2_MouseUp(Qt::LeftButton, QPoint(25, 25));
            // Replies can be added to a script already in use. They serve the second save: the
            // name, then the refusal to replace, which makes three questions with the earlier
            // message.
            script.repondTexte(cible).repond(Dialogues::vbNo); // do not replace
            f.SaveImage(2);
            QCOMPARE(script.questions().size(), 3);
            QCOMPARE(script.questions().at(0).texte, QStringLiteral("Sélectionnez d'abord une partie de l'image."));
            QCOMPARE(script.questions().at(2).texte,
                     QStringLiteral("Le fichier 'existant.bmp' existe déjà.\nVoulez-vous le remplacer ?"));
        });
        QFile f1(cible);
        QVERIFY(f1.open(QIODevice::ReadOnly));
        QCOMPARE(f1.readAll(), QByteArray("garde"));
    }

    // In automatic mode both items save what the magnifier shows.
    void sauvegardeAutomatique()
    {
        ecrit(QStringLiteral("photo.png"), {400, 300});
        const QStringList chemins{m_tmp.path() + QStringLiteral("/z0.bmp"), m_tmp.path() + QStringLiteral("/z2.bmp")};
        // Declared outside the lambda because the comparison takes place once the window is
        // closed.
        QImage loupe;
        voir(QStringLiteral("photo.png"), [&](Img1 &f) {
            // Item 2 is x3. The pointer then has to move over the picture so that the magnifier
            // has a part to show.
            f.menus().z2(2)->trigger();
            f.Picture2_MouseMove(QPoint(100, 100));
            loupe = f.zoom();
            Dialogues::Script script;
            script.repondTexte(chemins.at(0)).repondTexte(chemins.at(1));
            // The saves go through the menu items here, not through SaveImage(), which also checks
            // that the items are connected.
            f.menus().sav(0)->trigger();
            f.menus().sav(2)->trigger();
            QCOMPARE(script.questions().size(), 2);
        });
        for (const QString &c : chemins) {
            const QImage ecrite(c, "BMP");
            QCOMPARE(ecrite.size(), loupe.size());
            QCOMPARE(ecrite.pixel(10, 10), loupe.pixel(10, 10));
        }
    }

    // A file that cannot be written, or a rename the file system refuses, is told and nothing
    // else changes.
    void echecsDuSysteme()
    {
        ecrit(QStringLiteral("photo.png"), {60, 40});
        Dialogues::Script script;
        // The folder "absent" does not exist, so the write fails after the name is given. The
        // replies follow the order of events: the name, the write error, then the rename error.
        script.repondTexte(m_tmp.path() + QStringLiteral("/absent/sel.bmp")).repond(Dialogues::vbOK);
        script.repond(Dialogues::vbOK);
        const QString nouveau = voir(QStringLiteral("photo.png"), [&](Img1 &f) {
            f.ZoomManuel(true);
            f.Picture2_MouseDown(Qt::LeftButton, QPoint(1, 1));
            f.Picture2_MouseUp(Qt::LeftButton, QPoint(11, 11));
            f.SaveImage(2);
            // The picture goes away behind the window's back.
            QVERIFY(QFile::remove(m_dossier + QStringLiteral("photo.png")));
            // Command3 unlocks the name field and turns Command4 from "close" into "validate"; the
            // name is typed only after that.
            f.Command3_Click();
            f.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("neuve"));
            f.Command4_Click();
            QCOMPARE(texte(&f, "Command4"), QStringLiteral("Valider   "));
            // After the failed rename the window is still in rename mode. This click cancels it
            // and gives Command4 back its closing role, without which voir() could not close the
            // window.
            f.Command3_Click();
        });
        QVERIFY(nouveau.isEmpty());
        QCOMPARE(script.questions().size(), 3);
        QVERIFY(script.questions().at(1).texte.startsWith(QStringLiteral("Impossible d'enregistrer l'image '")));
        QCOMPARE(script.questions().at(2).texte,
                 QStringLiteral("Impossible de renommer le fichier 'photo.png' en 'neuve.png'."));
        QVERIFY(!QFile::exists(m_dossier + QStringLiteral("neuve.png")));
    }

    // Renaming: refusals leave everything, a success renames the file and tells the caller.
    void renommage()
    {
        ecrit(QStringLiteral("affiche.jpg"), {40, 30});
        ecrit(QStringLiteral("autre.jpg"), {4, 4});
        Dialogues::Script script;
        // Four messages are acknowledged: three refusals, then the one announcing the success.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        const QString nouveau = voir(QStringLiteral("affiche.jpg"), [&](Img1 &f) {
            cvtest::FormRunner r(&f, false);
            auto *texteNom = r.find<QLineEdit>(QStringLiteral("Text1"));
            QVERIFY(!texteNom->isEnabled());
            r.click(QStringLiteral("Command3"));
            QCOMPARE(texte(&f, "Command3"), QStringLiteral("Annuler   "));
            QCOMPARE(texte(&f, "Command4"), QStringLiteral("Valider   "));
            // Validation stays disabled until the text changes, as the unchanged name could only
            // be refused.
            QVERIFY(!r.find(QStringLiteral("Command4"))->isEnabled());
            QVERIFY(texteNom->isEnabled());
            texteNom->setText(QStringLiteral("Autre.JPG"));
            QVERIFY(r.find(QStringLiteral("Command4"))->isEnabled());
            f.Command4_Click(); // exists
            texteNom->setText(QStringLiteral("../dehors"));
            f.Command4_Click(); // not a plain name
            texteNom->setText(QStringLiteral("nouvelle.jpeg"));
            f.Command4_Click(); // wrong extension
            // A refusal does not leave rename mode: the user can correct the name at once, and the
            // file is still "affiche.jpg".
            QCOMPARE(texte(&f, "Command4"), QStringLiteral("Valider   "));
            texteNom->setText(QStringLiteral("nouvelle"));
            f.Command4_Click();
            QCOMPARE(texte(&f, "Command4"), QStringLiteral("Fermer   "));
            // The field shows the name actually given, extension included, and not the text typed.
            QCOMPARE(texte(&f, "Text1"), QStringLiteral("nouvelle.jpg"));
            QVERIFY(!texteNom->isEnabled());
        });
        QCOMPARE(nouveau, QStringLiteral("nouvelle.jpg"));
        QVERIFY(QFile::exists(m_dossier + QStringLiteral("nouvelle.jpg")));
        QVERIFY(!QFile::exists(m_dossier + QStringLiteral("affiche.jpg")));
        // This is where "../dehors" would have landed, one level above the pictures folder, had
        // the name been joined to the path.
        QVERIFY(!QFile::exists(m_tmp.path() + QStringLiteral("/dehors.jpg")));
        QCOMPARE(script.questions().size(), 4);
        QCOMPARE(script.questions().at(0).texte, QStringLiteral("Ce fichier existe déjà !!!"));
        // The title repeats the name as typed, although the file it collides with is "autre.jpg".
        QCOMPARE(script.questions().at(0).titre, QStringLiteral("Autre.JPG"));
        QCOMPARE(script.questions().at(2).texte, QStringLiteral("Vérifiez l'extension du fichier !!!"));
        QCOMPARE(script.questions().at(2).titre, QStringLiteral("Extension : .jpg"));
        QCOMPARE(script.questions().at(3).texte, QStringLiteral("Fichier 'affiche.jpg' renommé en 'nouvelle.jpg'"));
    }

    // The pictures shown for every film without its own keep their names: the rename is
    // refused before any name is asked, and nothing reaches the caller.
    void imagesPartageesNonRenommees_data()
    {
        // `fichier` is the name on disk and `vu` the one handed to the viewer; they differ in the
        // last row to check that case does not get round the refusal.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("vu");
        QTest::newRow("no poster") << "movet.bmp" << "movet.bmp";
        QTest::newRow("no photo") << "movet1.bmp" << "movet1.bmp";
        QTest::newRow("no poster, other case") << "Movet.BMP" << "MOVET.bmp";
    }
    void imagesPartageesNonRenommees()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, vu);
        ecrit(fichier, {30, 40});
        Dialogues::Script script;
        // A single reply suffices: the refusal comes on the click itself, before the name field is
        // unlocked.
        script.repond(Dialogues::vbOK);
        const QString nouveau = voir(vu, [&](Img1 &f) {
            cvtest::FormRunner r(&f, false);
            r.click(QStringLiteral("Command3"));
            QCOMPARE(texte(&f, "Command3"), QStringLiteral("Renommer "));
            // The captions still have their opening text. After a rename the closing button reads
            // the same word with three spaces instead of two, so the padding matters in these
            // comparisons.
            QCOMPARE(texte(&f, "Command4"), QStringLiteral("Fermer  "));
            QVERIFY(!r.find<QLineEdit>(QStringLiteral("Text1"))->isEnabled());
        });
        QCOMPARE(nouveau, QString());
        // The list must hold exactly this name, letter case included. That works because init()
        // has emptied the folder.
        QCOMPARE(QDir(m_dossier).entryList(QDir::Files), QStringList{fichier});
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().at(0).texte, Imavu::MessageImagePartagee);
    }

    // Two renames in one viewing give the second name; a cancel after a refusal keeps none.
    void renommagesSuccessifs()
    {
        ecrit(QStringLiteral("a.jpg"), {10, 10});
        Dialogues::Script script;
        // The script lives through both viewings: two replies are for the successes of the first,
        // the third for the refusal in the second.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        const QString deux = voir(QStringLiteral("a.jpg"), [&](Img1 &f) {
            auto *texteNom = f.findChild<QLineEdit *>(QStringLiteral("Text1"));
            // The second pass starts from "b.jpg", so it works only if the window has taken the
            // first new name as its current one.
            for (const char *nom : {"b", "c"}) {
                f.Command3_Click();
                texteNom->setText(QString::fromLatin1(nom));
                f.Command4_Click();
            }
        });
        QCOMPARE(deux, QStringLiteral("c.jpg"));
        const QString aucun = voir(QStringLiteral("c.jpg"), [&](Img1 &f) {
            auto *texteNom = f.findChild<QLineEdit *>(QStringLiteral("Text1"));
            f.Command3_Click();
            // Three characters with a dot count as a name with a wrong extension, so the rename is
            // refused.
            texteNom->setText(QStringLiteral("x.y"));
            f.Command4_Click(); // refused
            f.Command3_Click(); // cancel
            // Cancelling puts the real name back in the field in place of the refused text.
            QCOMPARE(texteNom->text(), QStringLiteral("c.jpg"));
        });
        QVERIFY(aucun.isEmpty());
        QVERIFY(QFile::exists(m_dossier + QStringLiteral("c.jpg")));
    }

    // The window as the user sees it, kept for a look.
    void capture()
    {
        ecrit(QStringLiteral("grande.png"), {1600, 1100});
        voir(QStringLiteral("grande.png"), [&](Img1 &f) {
            // The pointer is moved first so that the magnifier has something to show in the
            // screenshot.
            f.Picture2_MouseMove(QPoint(400, 300));
            cvtest::FormRunner r(&f, false);
            // Written to the system's temporary folder and not to m_tmp, which is deleted at the
            // end of the run; the next run uses the same name.
            const QString chemin = QDir(QDir::tempPath()).filePath(QStringLiteral("cv-viewer-img1.png"));
            QVERIFY(r.saveScreenshot(chemin));
        });
    }

    // The built component, loaded as the main program loads it.
    void composant()
    {
        ecrit(QStringLiteral("affiche.png"), {64, 48});
        // CNRAVIMAVU_FILE is a macro that must expand to a string literal, as QStringLiteral
        // accepts nothing else. QLibrary does not unload the library when destroyed, so the
        // object's code outlives this variable.
        QLibrary bibliotheque(QStringLiteral(CNRAVIMAVU_FILE));
        using Fabrique = Imavu::Class1 *(*)();
        // The cast checks nothing: this type has to follow the signature of the exported function.
        // resolve() gives null when the library or the symbol is not found, and errorString() then
        // tells why.
        auto fabrique = reinterpret_cast<Fabrique>(bibliotheque.resolve("cnravimavu_create"));
        QVERIFY2(fabrique, qPrintable(bibliotheque.errorString()));
        // The caller owns the object made by the factory; it is deleted through the Class1
        // interface, also when a check returns early.
        std::unique_ptr<Imavu::Class1> visionneuse(fabrique());
        visionneuse->ChkVideotheque = QStringLiteral("OV"); // the installation's token
        visionneuse->RepertoireFichiersImages = m_dossier;
        visionneuse->FichierImage = QStringLiteral("affiche.png");
        visionneuse->NouveauNom.clear();
        QString hauteur;
        // The window is handled as a plain QWidget, by object names and a mouse click, so the test
        // needs nothing from the library beyond the Class1 interface.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            hauteur = texte(w, "Label3");
            QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("Command4")), Qt::LeftButton);
        });
        visionneuse->VoirImage();
        QCOMPARE(hauteur, QStringLiteral("48"));
        QVERIFY(visionneuse->NouveauNom.isEmpty());
    }
};

CV_TEST_MAIN(TestViewer)
#include "tst_viewer.moc"

/*
 * Tests the registry layer: opening the program's keys, reading and writing text values, saving
 * and restoring window positions, and the helpers for the trash, the screen resolution and the
 * sound mixer. The keys are global handles that OuvreCles or OuvreClesOutils must open before
 * EcritValeur, LitValeur, SauvePosition or RestaurePosition can use them. Reads and writes leave
 * their result in the global DernierStatut, where 0 means success. The init slot deletes the
 * registry file and opens the keys again, so no stored value passes from one test to the next.
 */
#include "Forms.h"
#include "Ctl.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

using namespace RegistreVideotheque;

namespace {

// A started program writes its marker well within this.
constexpr int DelaiMixeurMs = 10000;

// Joins the subkey names into one text, so that a single comparison covers their number, their
// spelling and their order.
QString nomsStockes(const Cle &cle) { return cle.subKeyNames().join(QLatin1Char('|')); }

} // namespace

class TestRegistre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The file has to go before OuvreCles runs, which then creates the keys afresh. The flag
        // is set again because sansSauvegardeRienNestLuNiEcrit turns it off.
        QFile::remove(cv::RegKey::defaultFile());
        Videotheque::SauvePositionsFenetres = true;
        QCOMPARE(OuvreCles(), 1);
    }

    void ouvreCreeToutesLesCles()
    {
        QCOMPARE(DernierStatut, 0L);
        // The product key is opened here by its path, apart from the global handles, so the
        // subkeys are checked as stored and not as OuvreCles reports them.
        const Cle produit = Cle::currentUser().open(cv::RegKey::ProgramKeyPath);
        QVERIFY(!produit.isNull());
        const QStringList stockes = produit.subKeyNames();
        for (const QString &nom : NomsSousCles())
            QVERIFY2(stockes.contains(nom), qPrintable(nom));
        QCOMPARE(NomsSousCles().size(), 17);
        QCOMPARE(NomsSousCles().first(), QStringLiteral("Cinaria"));
        QCOMPARE(NomsSousCles().last(), QStringLiteral("FenetrePos"));
        for (const Cle *c : {&CleSoftware, &CleEditeur, &CleProduit, &CleReglages, &CleJaquetteBRMulti, &CleFiche,
                             &CleFenetrePos})
            QVERIFY(!c->isNull());
        QCOMPARE(CleJaquetteDVDTroisQuatre.path(), QStringLiteral("SOFTWARE\\Ovrin\\Cinaria Velta\\Jaquette DVD TroisQuatre"));

        // Opening again keeps what is stored.
        QCOMPARE(EcritValeur(CleReglages, QStringLiteral("Musique Intro"), QStringLiteral("1")), 0L);
        // Opening a second time must neither clear values nor add subkeys.
        QCOMPARE(OuvreCles(), 1);
        // Written as "Musique Intro" and read in lower case: value names are matched without
        // regard to case.
        QCOMPARE(LitValeur(CleReglages, QStringLiteral("musique intro")), QStringLiteral("1"));
        QCOMPARE(nomsStockes(produit), nomsStockes(CleProduit));
    }

    void ouvreClesOutilsOuvreDouzeSousCles()
    {
        // init has already opened the main program's keys, so the null handles checked below show
        // that this call also closes those the tool does not use.
        QCOMPARE(OuvreClesOutils(QStringLiteral("Rarozo Cinaria")), 1);
        QCOMPARE(CleReglagesOutils.path(), CleReglages.path());
        QVERIFY(!CleFenetrePos.isNull());
        QVERIFY(!CleJaquetteDVD2.isNull());
        // The sleeve subkeys after "Jaquette DVD2" belong to the main program only.
        QVERIFY(CleJaquetteDVDDivX.isNull());
        QVERIFY(CleJaquetteBRMulti.isNull());
        QVERIFY(CleProduit.subKeyNames().contains(QStringLiteral("Rarozo Cinaria")));
        // Both programs read the same values.
        QCOMPARE(EcritValeur(CleReglagesOutils, QStringLiteral("Repertoire Exportation"), QStringLiteral("/tmp")), 0L);
        // The value was written through the tool's handle; reading it through CleReglages after a
        // fresh opening shows that it reached the shared key.
        QCOMPARE(OuvreCles(), 1);
        QCOMPARE(LitValeur(CleReglages, QStringLiteral("Repertoire Exportation")), QStringLiteral("/tmp"));
    }

    void litCeQuiEstEcrit_data()
    {
        QTest::addColumn<QString>("texte");
        // A null QString compares equal to an empty one, so this row passes whichever of the two
        // the read gives.
        QTest::newRow("empty text") << QString();
        QTest::newRow("one character") << QStringLiteral("1");
        // The y at position 150 replaces one x, so the length stays 300 and a cut or shifted text
        // would not compare equal.
        QTest::newRow("300 characters") << QString(300, QLatin1Char('x')).replace(150, 1, QLatin1Char('y'));
        QTest::newRow("blanks kept") << QStringLiteral("  Jaquette  ");
        QTest::newRow("accents") << QStringLiteral("Message Jaquettes Personnalisées é à ç Œ");
        // Equals sign, semicolon, backslash, percent sequence, quotes and brackets have to come
        // back unchanged, with no escape signs left in the text.
        QTest::newRow("signs of the file format") << QStringLiteral("a=b;c/d\\e %25 \"q\" [g]");
        QTest::newRow("windows path") << QStringLiteral("C:\\Program Files\\Cinaria Velta\\");
        QTest::newRow("beyond the 8-bit code page") << QStringLiteral("東京 ★");
    }
    // Each text makes the full trip through EcritValeur and LitValeur, and the status must be 0
    // after the write and again after the read.
    void litCeQuiEstEcrit()
    {
        QFETCH(QString, texte);
        const QString nom = QStringLiteral("Sauve Positions Fenetres");
        QCOMPARE(EcritValeur(CleReglages, nom, texte), 0L);
        QCOMPARE(DernierStatut, 0L);
        QCOMPARE(LitValeur(CleReglages, nom), texte);
        QCOMPARE(DernierStatut, 0L);
    }

    void valeurManquanteDonneTexteVide()
    {
        // Gives the key one value, so that the failure below is about the name asked for and not
        // about an empty key.
        EcritValeur(CleReglages, QStringLiteral("autre"), QStringLiteral("x"));
        QCOMPARE(LitValeur(CleReglages, QStringLiteral("absente")), QString());
        // The returned text alone cannot tell a missing value from a stored empty one;
        // DernierStatut can.
        QCOMPARE(DernierStatut, long(cv::RegKey::NotFound));
        // A read after a failure starts afresh.
        QCOMPARE(LitValeur(CleReglages, QStringLiteral("autre")), QStringLiteral("x"));
        QCOMPARE(DernierStatut, 0L);
    }

    void clesFermeesEchouent()
    {
        // A default-built Cle was never opened. Writing through it returns the error and also
        // leaves it in DernierStatut.
        const Cle nulle;
        QCOMPARE(EcritValeur(nulle, QStringLiteral("x"), QStringLiteral("y")), long(cv::RegKey::InvalidHandle));
        QCOMPARE(DernierStatut, long(cv::RegKey::InvalidHandle));
        QCOMPARE(LitValeur(nulle, QStringLiteral("x")), QString());
        // For a read, the test asks for some failure status without fixing which one.
        QVERIFY(DernierStatut != 0);
    }

    // The settings window deletes FenetrePos to forget every position: the kept handle is dead
    // until the next start opens the key again.
    void fenetrePosSupprimee()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("frmannee"));
        w.move(10, 20);
        SauvePosition(&w);
        // Deletes the key underneath CleFenetrePos, which still holds its handle.
        QCOMPARE(CleProduit.deleteKey(QStringLiteral("FenetrePos")), 0L);
        // The save does not stop the program when the key is gone; the failure shows in
        // DernierStatut alone.
        SauvePosition(&w);
        QCOMPARE(DernierStatut, long(cv::RegKey::KeyDeleted));
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Top")), QString());
        w.move(50, 60);
        // With no position to be read, the window stays where it was just put.
        RestaurePosition(&w);
        QCOMPARE(w.pos(), QPoint(50, 60));

        QCOMPARE(OuvreCles(), 1);
        SauvePosition(&w);
        // The window stands at y = 60 and a pixel is 15 twips, so 900 is stored once the key has
        // been opened again.
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Top")), QStringLiteral("900"));
    }

    void sauvePositionEcritLesTwips()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("frmannee"));
        w.move(40, 30);
        SauvePosition(&w);
        // Positions are stored in twips, 15 to a pixel: 30 pixels from the top give 450, 40 from
        // the left give 600.
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Top")), QStringLiteral("450"));
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Left")), QStringLiteral("600"));
        QStringList noms = CleFenetrePos.valueNames();
        // Sorted first, so the test does not depend on the order in which valueNames lists them.
        // Exactly two values may exist: the size is not saved.
        noms.sort();
        QCOMPARE(noms, QStringList({QStringLiteral("frmannee_Left"), QStringLiteral("frmannee_Top")}));

        QWidget autre;
        // Positions are filed under the object name, so another window of the same name takes over
        // the saved place.
        autre.setObjectName(QStringLiteral("frmannee"));
        autre.resize(100, 100);
        autre.move(300, 200);
        RestaurePosition(&autre);
        QCOMPARE(autre.pos(), QPoint(40, 30));
    }

    void restaurePosition_data()
    {
        // Values as stored (a null text: no value at all), the window's size in pixels, and
        // the twips expected.
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("topAttendu");
        QTest::addColumn<int>("leftAttendu");
        // The same spot as w.move(100, 50) in the test: 50 * 15 = 750 and 100 * 15 = 1500.
        const int top0 = 750, left0 = 1500; // where the window stands before
        const QSize petite(100, 100);
        QTest::newRow("both set") << QStringLiteral("3000") << QStringLiteral("4500") << petite << 3000 << 4500;
        // A stored 0 counts as no position, so the edge is not moved to the screen's border.
        QTest::newRow("zero keeps the edge") << QStringLiteral("0") << QStringLiteral("0") << petite << top0 << left0;
        // -120 twips are 8 pixels off the screen, and the window is pulled back to 0. Unlike 0, a
        // negative number is taken as a position.
        QTest::newRow("negative edge: back on the screen") << QStringLiteral("-120") << QStringLiteral("-120") << petite
                                                           << 0 << 0;
        QTest::newRow("empty text keeps the edge") << QStringLiteral("") << QStringLiteral("") << petite << top0 << left0;
        QTest::newRow("missing values keep the edge") << QString() << QString() << petite << top0 << left0;
        // The number is read up to the comma, giving 1234 and not 12345 or a failure.
        QTest::newRow("decimal comma ends the number")
            << QStringLiteral("1234,5") << QStringLiteral("1234,5") << petite << 1234 << 1234;
        QTest::newRow("not a number keeps the edge")
            << QStringLiteral("haut") << QStringLiteral("gauche") << petite << top0 << left0;
        QTest::newRow("edges decided apart") << QStringLiteral("0") << QStringLiteral("3000") << petite << top0 << 3000;
        QTest::newRow("only top stored") << QStringLiteral("2250") << QString() << petite << 2250 << left0;
        // Saved on a larger screen: the whole window comes back inside, its far edges on the
        // screen's.
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        // The stored edges are half the screen. With a height of 800 from 0, 800 * 15 / 2 = 6000
        // twips, or 400 pixels; a window 500 high would end at 900, so its top is expected at 300
        // pixels, 4500 twips. The window overflows as long as the screen is under 1200 by 1000.
        // QRect::bottom() is the last row inside, hence the + 1.
        QTest::newRow("saved on a larger screen") << QString::number(ecran.height() * 15 / 2)
                                                  << QString::number(ecran.width() * 15 / 2) << QSize(600, 500)
                                                  << (ecran.bottom() + 1 - 500) * 15 << (ecran.right() + 1 - 600) * 15;
        // 90000 twips are 6000 pixels, so both edges are pulled in until the window ends with the
        // screen.
        QTest::newRow("far beyond the screen") << QStringLiteral("90000") << QStringLiteral("90000") << petite
                                               << (ecran.bottom() + 1 - 100) * 15 << (ecran.right() + 1 - 100) * 15;
        // Larger than the screen (the settings dialog on a small one): centred, both edges
        // showing as far as they can.
        QTest::newRow("larger than the screen: centred")
            << QStringLiteral("2505") << QStringLiteral("2250") << ecran.size() + QSize(180, 90)
            << (ecran.top() - 45) * 15 << (ecran.left() - 90) * 15;
    }
    // Stores the given edges, restores a window standing at (100, 50) and compares in twips. In
    // the last row the window is 180 pixels wider and 90 higher than the screen, so centring puts
    // its left edge 90 and its top edge 45 pixels outside, whatever was stored.
    void restaurePosition()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QSize, taille);
        QFETCH(int, topAttendu);
        QFETCH(int, leftAttendu);
        // A null text means that nothing is stored, while an empty text is written as a value; the
        // two rows with such texts differ in just this.
        if (!top.isNull())
            EcritValeur(CleFenetrePos, QStringLiteral("frmannee_Top"), top);
        if (!left.isNull())
            EcritValeur(CleFenetrePos, QStringLiteral("frmannee_Left"), left);
        QWidget w;
        w.setObjectName(QStringLiteral("frmannee"));
        w.resize(taille);
        w.move(100, 50);
        RestaurePosition(&w);
        // Windows stand on whole pixels of 15 twips.
        QCOMPARE(Forms::top(&w), Forms::toTwips(Forms::toPixels(topAttendu)));
        QCOMPARE(Forms::left(&w), Forms::toTwips(Forms::toPixels(leftAttendu)));
    }

    void sansSauvegardeRienNestLuNiEcrit()
    {
        // Written directly, since SauvePosition does nothing once the flag is off. 3000 twips
        // would put the window at y = 200 if they were read.
        EcritValeur(CleFenetrePos, QStringLiteral("frmannee_Top"), QStringLiteral("3000"));
        Videotheque::SauvePositionsFenetres = false;
        QWidget w;
        w.setObjectName(QStringLiteral("frmannee"));
        w.move(100, 50);
        RestaurePosition(&w);
        QCOMPARE(w.pos(), QPoint(100, 50));
        SauvePosition(&w);
        // A save would have replaced 3000 by 750 and added a Left value.
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Top")), QStringLiteral("3000"));
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmannee_Left")), QString());
    }

    void corbeille_data()
    {
        QTest::addColumn<bool>("dossier");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void corbeille()
    {
        QFETCH(bool, dossier);
        // The directory lies under the test's home because, on Linux, a file from another volume
        // can go to that volume's own trash instead of the one looked at below.
        QTemporaryDir tmp(QDir(cvtest::homePath()).filePath(QStringLiteral("aJeterXXXXXX")));
        QString chemin = tmp.filePath(QStringLiteral("affiche é.jpg"));
        if (dossier) {
            chemin = tmp.filePath(QStringLiteral("Musiques du film"));
            // The folder has a subfolder, so a removal that works on empty folders alone would not
            // pass.
            QVERIFY(QDir().mkpath(chemin + QStringLiteral("/piste")));
        } else {
            // The file object ends with this block, so the file is closed before it is sent to the
            // trash.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("image");
        }
        QCOMPARE(SupprimeCorbeille(chemin), 0L);
        QVERIFY(!QFileInfo::exists(chemin));
        const QString corbeille =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Trash/files"));
        QVERIFY2(!QDir(corbeille).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(), qPrintable(corbeille));
    }

    void corbeilleSansFichier()
    {
        QCOMPARE(SupprimeCorbeille(QDir(cvtest::homePath()).filePath(QStringLiteral("absent.jpg"))), ErreurFichierIntrouvable);
        // An empty path gives the same error as a file that does not exist.
        QCOMPARE(SupprimeCorbeille(QString()), ErreurFichierIntrouvable);
    }

    // The test screen runs at 96 dpi; the 120-dpi case runs in tst_newfen's child run.
    void policesNormales()
    {
        // Cleared first, so the 96 checked below can come from nowhere but this call.
        Videotheque::PixelsParPouce = 0;
        QVERIFY(PolicesNormales());
        QCOMPARE(Videotheque::PixelsParPouce, 96L);
    }

    // A mixer on the PATH is started, with its arguments and no shell between.
    void ouvreVolumeLanceLeMixeur()
    {
        // The script stands in for the mixer: it writes the number of its arguments to the marker
        // file, which is how the test learns that it ran.
        QTemporaryDir bin;
        const QString marque = bin.filePath(QStringLiteral("lance"));
        const QString script = bin.filePath(QStringLiteral("pavucontrol"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$# arguments\" > '%1'\n").arg(marque).toUtf8());
        // The script has to be closed before it is started, as Linux refuses to run a file that is
        // still open for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QByteArray ancien = qgetenv("PATH");
        // With this directory alone on the PATH, a mixer installed on the machine cannot be
        // started instead.
        qputenv("PATH", bin.path().toLocal8Bit());
        OuvreVolume();
        // Put back before the comparison, which leaves the function when it fails.
        qputenv("PATH", ancien);
        // Gives an empty text while the marker does not exist yet, so the comparison below keeps
        // asking until the started script has written it.
        const auto lu = [&marque] {
            QFile ecrit(marque);
            return ecrit.open(QIODevice::ReadOnly) ? ecrit.readAll().trimmed() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lu(), QByteArray("0 arguments"), DelaiMixeurMs);
    }

    void ouvreVolumeSansMixeur()
    {
        QTemporaryDir vide;
        const QByteArray ancien = qgetenv("PATH");
        // The PATH holds one empty directory, so the search for a mixer finds none and the call
        // has to return quietly.
        qputenv("PATH", vide.path().toLocal8Bit());
        OuvreVolume(); // nothing to start, nothing shown
        qputenv("PATH", ancien);
        QVERIFY(QDir(vide.path()).isEmpty());
    }
};

CV_TEST_MAIN(TestRegistre)
#include "tst_registre.moc"

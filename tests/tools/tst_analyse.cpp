/*
 * Checks how a base's picture and music references are compared with the files in the folders,
 * first through Tools::AnalyseRepertoire, then through the FrmAnalys window. Qt Test runs init
 * before each test function; it rebuilds the installation, the base and both folders, so deleting
 * a file or rewriting the base in one test does not reach the next. The expected counts derive
 * from the four films and eleven files written there, and adding one means recounting them. The
 * window tests queue their answers in a Dialogues::Script before the call that asks.
 */
#include "Analyse.h"
#include "Dialogues.h"
#include "FrmAnalys.h"
#include "OutilsTest.h"

#include <QLabel>
#include <QListWidget>

using namespace Videotheque;
using namespace outilstest;

// The folder analysis on a folder of mixed-case files: what is listed as unreferenced, what is
// kept as missing, and the window's messages.
class TestAnalyse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void images();
    void musiques();
    void sansReference();
    void fenetre();
    void titreEntier();
    void listageCoupe();

private:
    QString m_base;
};

void TestAnalyse::init()
{
    Installe();
    // The path is built after Installe, which empties the folder and reads the settings again.
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
    {
        // The block ends the builder's life before the base is listed and opened.
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A"), {{QStringLiteral("affiche"), QStringLiteral("Alien.JPG")},
                                     {QStringLiteral("photo1"), QStringLiteral("  ")},
                                     {QStringLiteral("photo2"), QStringLiteral("photo.jpeg")}});
        // The other case and the trailing blank must still give the same reference as film A's
        // poster.
        b.film(QStringLiteral("B"), {{QStringLiteral("affiche"), QStringLiteral("alien.jpg ")},
                                     {QStringLiteral("photo1"), QStringLiteral("Dossier\\brazil.jpg")}});
        // The plain movet.bmp counts as no picture, while the one with a leading blank counts as a
        // reference. With alien.jpg, photo.jpeg, Dossier\brazil.jpg and absente.gif, that makes
        // the five distinct names.
        b.film(QStringLiteral("C"), {{QStringLiteral("affiche"), QStringLiteral("movet.bmp")},
                                     {QStringLiteral("photo1"), QStringLiteral(" movet.bmp")},
                                     {QStringLiteral("wavefic"), QStringLiteral("Theme.MP3")}});
        b.film(QStringLiteral("D"), {{QStringLiteral("affiche"), QStringLiteral("absente.gif")}});
    }
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    QVERIFY(ChargeTableBases());
    NomBaseOutils = QStringLiteral("Films");
    // Six of these eight are counted as pictures: note.txt has another extension and xJPG has no
    // dot.
    for (const char *n : {"ALIEN.jpg", "PHOTO.JPEG", "brazil.jpg", "Orphelin.Bmp", "movet.bmp", "MOVET1.BMP", "note.txt",
                          "xJPG"})
        EcritFichier(RepImagesOutils + QString::fromLatin1(n), "x");
    for (const char *n : {"theme.mp3", "seul.mp3", "MOVETtheme.wav"})
        EcritFichier(RepMusiquesOutils + QString::fromLatin1(n), "x");
}

void TestAnalyse::images()
{
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    const Tools::ResultatAnalyse r = Tools::AnalyseRepertoire(*db, Tools::ModeAnalyse::Images, RepImagesOutils, true);
    // Two spellings of one poster are one reference, found in the folder whatever its case; the
    // ".jpeg" photo is found too; a name with a folder part and a blank-led no-picture name stay
    // missing; the no-picture files are never listed.
    QCOMPARE(r.distinctes, 5);
    // Of the six pictures, two are referenced and two are no-picture files, which leaves two. The
    // order ignores case: by character code, Orphelin would come before brazil.
    QCOMPARE(r.nonReferences, (QStringList{QStringLiteral("brazil.jpg"), QStringLiteral("Orphelin.Bmp")}));
    // Five distinct references less the two found, alien and photo, leave three.
    QCOMPARE(r.manquantes, (QStringList{QStringLiteral("absente.gif"), QStringLiteral("Dossier\\brazil.jpg"),
                                        QStringLiteral("movet.bmp")}));
    QCOMPARE(Tools::CompteFichiersAnalyse(Tools::ModeAnalyse::Images, RepImagesOutils), 6);
}

void TestAnalyse::musiques()
{
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    const Tools::ResultatAnalyse r = Tools::AnalyseRepertoire(*db, Tools::ModeAnalyse::Musiques, RepMusiquesOutils, true);
    // Theme.MP3 is the only music reference, and theme.mp3 answers it despite the case.
    QCOMPARE(r.distinctes, 1);
    QCOMPARE(r.manquantes, QStringList());
    // A music file beginning with MOVET is listed.
    QCOMPARE(r.nonReferences, (QStringList{QStringLiteral("MOVETtheme.wav"), QStringLiteral("seul.mp3")}));
}

void TestAnalyse::sansReference()
{
    {
        // Building again on the same path replaces the four films of init with this single one.
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A"), {{QStringLiteral("affiche"), QStringLiteral("MOVET.BMP")}});
    }
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    const Tools::ResultatAnalyse r = Tools::AnalyseRepertoire(*db, Tools::ModeAnalyse::Images, RepImagesOutils, true);
    QCOMPARE(r.references, 0);
    // The folder still holds brazil.jpg and Orphelin.Bmp, yet a base without references lists
    // nothing as unreferenced.
    QVERIFY(r.nonReferences.isEmpty());
}

void TestAnalyse::fenetre()
{
    FrmAnalys f;
    f.load();
    QCOMPARE(f.LnbAffAnalyse, 6);
    Dialogues::Script script;
    // One answer for the unreferenced files, one for the missing ones, in that order.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    f.AnalyseRepertoire();
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().at(0).texte,
             QStringLiteral("Il y a 2 fichiers, du répertoire 'Images', non référencés dans la base de données"));
    QCOMPARE(script.questions().at(1).texte,
             QStringLiteral("Il manque 3 fichiers dans le répertoire 'Images'\npour la base de données : Films"));
    QCOMPARE(script.questions().at(1).titre, QStringLiteral("Vérification du répertoire Images"));
    QCOMPARE(f.ctl<QLabel>(u"Label7")->text(), QStringLiteral("2"));
    QCOMPARE(f.ctl<QListWidget>(u"L2")->count(), 3);
    // The Delete key moves the selected file to the trash and takes it off the list.
    auto *l1 = f.ctl<QListWidget>(u"L1");
    // Row 1 is Orphelin.Bmp, since the list starts with brazil.jpg.
    l1->setCurrentRow(1);
    f.SupprimeSelection();
    QCOMPARE(l1->count(), 1);
    QVERIFY(!QFile::exists(RepImagesOutils + QStringLiteral("Orphelin.Bmp")));
}

// The title bar names the folder analysed, whole, in either mode.
void TestAnalyse::titreEntier()
{
    FrmAnalys f;
    f.load();
    auto *titre = f.ctl<QLabel>(u"lblTitle");
    // Going back to 2 after 1 checks that the label widens again for the longer title once it has
    // shown the shorter one.
    for (int mode : {2, 1, 2}) {
        f.ChoixRep(mode);
        const QString attendu = mode == 2 ? QStringLiteral("Vérification du répertoire 'Musiques'")
                                          : QStringLiteral("Vérification du répertoire 'Images'");
        QCOMPARE(titre->text(), attendu);
        QVERIFY2(titre->width() >= titre->fontMetrics().horizontalAdvance(attendu),
                 qPrintable(QString::number(titre->width())));
    }
}

void TestAnalyse::listageCoupe()
{
    FrmAnalys f;
    f.load();
    // With listing off, the unreferenced files are neither announced nor listed, so a single
    // answer is enough; the missing files are still reported.
    f.listage = false;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    f.AnalyseRepertoire();
    QCOMPARE(script.questions().size(), 1);
    QVERIFY(script.questions().first().texte.startsWith(QStringLiteral("Il manque 3 fichiers")));
    QCOMPARE(f.ctl<QListWidget>(u"L1")->count(), 0);
}

CV_TEST_MAIN(TestAnalyse)
#include "tst_analyse.moc"

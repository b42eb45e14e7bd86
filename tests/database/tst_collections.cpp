// The list of collections of the settings window and of the new-film window.
#include "BaseBuilder.h"
#include "Collections.h"
#include "PlafondMemoire.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace Videotheque;

namespace {

// The name is joined straight to RepData, which therefore has to end with a slash. The file is
// closed on return, so the content is there for the code that reads it next. A QVERIFY that fails
// here marks the test as failed but leaves only this helper, not the test that called it.
void ecrit(const QString &nom, const QByteArray &contenu)
{
    QFile f(RepData + nom);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

// A collection: its descriptor and its base of `films` films.
void collection(const QString &fichier, const QByteArray &descripteur, int films)
{
    // Descriptor and base share their name up to the extension, which is how the two are paired.
    ecrit(fichier + QStringLiteral(".dat"), descripteur);
    // The builder is local, so it is gone before ListeBases reads the file.
    cvtest::BaseBuilder b(RepData + fichier + QStringLiteral(".mdb"));
    for (int i = 0; i < films; ++i)
        b.film(QStringLiteral("FILM %1").arg(i));
}

// The expected list item, spelled out here rather than taken from ElementBase. It has four fields
// between three bars: the name with 30 blanks, the count, the date with 50 blanks, and the file
// name directly after the last bar.
QString element(const QString &nom, const QString &compte, const QString &date, const QString &fichier)
{
    return nom + QString(30, QLatin1Char(' ')) + QStringLiteral("  |  ") + compte + QStringLiteral("  |  Sauvegarde : ")
           + date + QString(50, QLatin1Char(' ')) + QLatin1Char('|') + fichier;
}

} // namespace

// Qt Test runs these slots in the order of this list, not of the definitions below, with init()
// and cleanup() around each data row. A slot ending in _data supplies the rows of the slot it is
// named after.
class TestCollections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void descripteurSansFin();
    void elementPluriel_data();
    void elementPluriel();
    void enColonnes();
    void descripteur_data();
    void descripteur();
    void reglages();
    void nomCommencantPareil();
    void nouveauFilm();
    void basesReferenceDansLesReglages();
    void basesManquantesOuIllisibles();
    void avisBasesReference();
};

void TestCollections::init()
{
    RepData = cvtest::DossierDonnees();
    // The active collection, which decides the item chosen in a list. It is set again each time
    // because nomCommencantPareil() changes it.
    NomBase = QStringLiteral("Principale");
}

void TestCollections::cleanup()
{
    // The lists show the bases found in this folder, so one test's files must not remain for the
    // next. Whatever RepData names at this point is deleted: a test has to leave it on its own
    // folder.
    QDir(RepData).removeRecursively();
}

void TestCollections::elementPluriel_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QString>("compte");
    // Zero takes the singular, as in French; the plural starts at two.
    QTest::newRow("no film") << 0 << false << "0 film";
    QTest::newRow("one film") << 1 << false << "1 film";
    QTest::newRow("two films") << 2 << false << "2 films";
    // For a reference base the word stays plural, even for one film.
    QTest::newRow("reference base, one film") << 1 << true << "1 films";
    // A count of -1 stands for a base that could not be read, and the item says so in place of a
    // number.
    QTest::newRow("unreadable") << -1 << false << "base illisible";
}

void TestCollections::elementPluriel()
{
    QFETCH(int, films);
    QFETCH(bool, reference);
    QFETCH(QString, compte);
    QCOMPARE(ElementBase(QStringLiteral("Principale"), films, QStringLiteral("03/05/2012"),
                         QStringLiteral("BDD_Principale.mdb"), reference),
             element(QStringLiteral("Principale"), compte, QStringLiteral("03/05/2012"),
                     QStringLiteral("BDD_Principale.mdb")));
}

// The import tab's list in fixed-pitch letters: the "|" of every line one under the other, the
// fields unchanged once trimmed.
void TestCollections::enColonnes()
{
    // Names and counts of unequal length, from "1 film" to "base illisible", so that the bars line
    // up only if the fields are padded.
    const QStringList elements{
        ElementBase(QStringLiteral("Principale"), 1200, QStringLiteral("03/05/2012"),
                    QStringLiteral("BDD_Principale.mdb")),
        ElementBase(QStringLiteral("Films de la famille Martin"), 1, QStringLiteral("00/00/0000"),
                    QStringLiteral("BDD_Martin.mdb")),
        ElementBase(QStringLiteral("Vieux"), -1, QStringLiteral("01/02/2020"), QStringLiteral("BDD_Vieux.mdb"))};
    const QStringList lignes = EnColonnes(elements);
    QCOMPARE(lignes.size(), elements.size());
    // The position of each bar in a line; indexOf returns -1 after the last one, which ends the
    // loop.
    const auto barres = [](const QString &ligne) {
        QList<qsizetype> places;
        for (qsizetype i = ligne.indexOf(QLatin1Char('|')); i >= 0; i = ligne.indexOf(QLatin1Char('|'), i + 1))
            places << i;
        return places;
    };
    // Checked first, because lines without any bar would also agree with one another below.
    QCOMPARE(barres(lignes.at(0)).size(), 3);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QCOMPARE(barres(lignes.at(i)), barres(lignes.at(0)));
        // Trimming both sides leaves the padding out of the comparison, but a field that was cut
        // short or moved would still show.
        QStringList avant = elements.at(i).split(QLatin1Char('|')), apres = lignes.at(i).split(QLatin1Char('|'));
        for (QString &c : avant)
            c = c.trimmed();
        for (QString &c : apres)
            c = c.trimmed();
        QCOMPARE(apres, avant);
    }
}

void TestCollections::descripteur_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("date");
    QTest::newRow("two lines") << QByteArray("Principale\r\n03/05/2012\r\n") << "Principale" << "03/05/2012";
    // Both values can stand on one line, and a comma between quotes belongs to the name instead of
    // ending it.
    QTest::newRow("quoted, a comma inside") << QByteArray("\"Films, suite\",\"01/02/2020\"\r\n") << "Films, suite"
                                            << "01/02/2020";
    QTest::newRow("several pairs: the last counts")
        << QByteArray("Ancienne\r\n01/01/2001\r\nPrincipale\r\n03/05/2012\r\n") << "Principale" << "03/05/2012";
    // The name has é as the single byte E9 and must come back as proper text. The escape ends at
    // the "r"; a letter from a to f in that place would be read as part of it.
    QTest::newRow("written on Windows") << QByteArray("S\xe9ries\r\n00/00/0000\r\n") << "Séries" << "00/00/0000";
}

void TestCollections::descripteur()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nom);
    QFETCH(QString, date);
    ecrit(QStringLiteral("BDD_X.dat"), contenu);
    const auto d = LitDescripteur(RepData + QStringLiteral("BDD_X.dat"));
    // Tested before the arrows below, since LitDescripteur may give back nothing.
    QVERIFY(d);
    QCOMPARE(d->nom, nom);
    QCOMPARE(d->sauvegarde, date);
}

// A descriptor that is a link to an endless device, or a sparse file of 10 GB, is not read:
// the base is listed under its file name.
void TestCollections::descripteurSansFin()
{
    // Reading from this link never reaches an end of file, so a reader waiting for one would not
    // return.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), RepData + QStringLiteral("BDD_X.dat")));
    {
        QFile f(RepData + QStringLiteral("BDD_Y.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing the file by resize writes no data, so its 10 GB hardly use the disk. The LL
        // suffix matters: 10 << 30 does not fit in an int.
        QVERIFY(f.resize(10LL << 30));
    }
    {
        // With memory capped at 1 GB inside this block, a reader that loaded the 10 GB file whole
        // would run out instead of passing slowly.
        cvtest::PlafondMemoire plafond(1LL << 30);
        QVERIFY(!LitDescripteur(RepData + QStringLiteral("BDD_X.dat")));
        QVERIFY(!LitDescripteur(RepData + QStringLiteral("BDD_Y.dat")));
    }
    // Removing the link takes away the link itself, not the device it points to.
    QFile::remove(RepData + QStringLiteral("BDD_X.dat"));
    QFile::remove(RepData + QStringLiteral("BDD_Y.dat"));
}

void TestCollections::reglages()
{
    // Created in the opposite order to the expected list, which follows the file names: "BDD_Films
    // 2" comes before "BDD_Principale".
    collection(QStringLiteral("BDD_Principale"), "Principale\r\n03/05/2012\r\n", 2);
    collection(QStringLiteral("BDD_Films 2"), "Films 2\r\n01/01/2020\r\n", 1);
    const ListeDeBases liste = ListeBases(FenetreBases::Config);
    QCOMPARE(liste.elements,
             (QStringList{element(QStringLiteral("Films 2"), QStringLiteral("1 film"), QStringLiteral("01/01/2020"),
                                  QStringLiteral("BDD_Films 2.mdb")),
                          element(QStringLiteral("Principale"), QStringLiteral("2 films"),
                                  QStringLiteral("03/05/2012"), QStringLiteral("BDD_Principale.mdb"))}));
    // Principale, the active collection set by init(), is the second item.
    QCOMPARE(liste.choisi, 1);
}

void TestCollections::nomCommencantPareil()
{
    // Both items begin with "Films" and a blank: "Films anciens" through its second word, "Films"
    // through the padding after the name. BDD_A comes first in the list, so it is the one chosen.
    NomBase = QStringLiteral("Films");
    collection(QStringLiteral("BDD_A"), "Films anciens\r\n01/01/2020\r\n", 1);
    collection(QStringLiteral("BDD_B"), "Films\r\n01/01/2020\r\n", 1);
    const ListeDeBases liste = ListeBases(FenetreBases::Config);
    QCOMPARE(liste.elements.size(), 2);
    // The first item that begins with the name and a blank: here the older collection.
    QCOMPARE(liste.choisi, 0);
}

void TestCollections::nouveauFilm()
{
    collection(QStringLiteral("BDD_Principale"), "Principale\r\n03/05/2012\r\n", 2);
    collection(QStringLiteral("BDD_Autre"), "Autre\r\n01/01/2020\r\n", 3);
    {
        // The odd letter case is deliberate: the reference bases must be found whatever the case
        // of their file name, and the item keeps the name as it is on disk.
        cvtest::BaseBuilder tessel(RepData + QStringLiteral("BDD_TESSEL.MDB"));
        tessel.film("A");
    }
    // The temporary builder ends with this statement, which does for Brume what the braces above
    // do for Tessel.
    cvtest::BaseBuilder{RepData + QStringLiteral("bdd_brume.mdb")}.film("B").film("C");
    const ListeDeBases liste = ListeBases(FenetreBases::Newmov);
    // Described collections come first, then Tessel and Brume under fixed names, with 00/00/0000
    // for want of a descriptor. Tessel shows "1 films", the wording for a reference base.
    // Principale is active and does not appear in this window.
    QCOMPARE(liste.elements,
             (QStringList{element(QStringLiteral("Autre"), QStringLiteral("3 films"), QStringLiteral("01/01/2020"),
                                  QStringLiteral("BDD_Autre.mdb")),
                          element(QStringLiteral("Tessel"), QStringLiteral("1 films"), QStringLiteral("00/00/0000"),
                                  QStringLiteral("BDD_TESSEL.MDB")),
                          element(QStringLiteral("Brume"), QStringLiteral("2 films"), QStringLiteral("00/00/0000"),
                                  QStringLiteral("bdd_brume.mdb"))}));
    // With the active base not in the list, the first item is chosen.
    QCOMPARE(liste.choisi, 0);
}

// The reference bases have no descriptor: the settings list them all the same, so that the
// user can make one active as the first-use notice says; one that got a descriptor (it was
// active once) is listed once, in either window.
void TestCollections::basesReferenceDansLesReglages()
{
    collection(QStringLiteral("BDD_Principale"), "Principale\r\n03/05/2012\r\n", 2);
    cvtest::BaseBuilder{RepData + QStringLiteral("BDD_Tessel.mdb")}.film("A");
    cvtest::BaseBuilder{RepData + QStringLiteral("BDD_Brume.mdb")}.film("B").film("C");
    const ListeDeBases liste = ListeBases(FenetreBases::Config);
    // The settings window includes the active base and counts Tessel as "1 film", where the
    // new-film window has "1 films".
    QCOMPARE(liste.elements,
             (QStringList{element(QStringLiteral("Principale"), QStringLiteral("2 films"), QStringLiteral("03/05/2012"),
                                  QStringLiteral("BDD_Principale.mdb")),
                          element(QStringLiteral("Tessel"), QStringLiteral("1 film"), QStringLiteral("00/00/0000"),
                                  QStringLiteral("BDD_Tessel.mdb")),
                          element(QStringLiteral("Brume"), QStringLiteral("2 films"), QStringLiteral("00/00/0000"),
                                  QStringLiteral("BDD_Brume.mdb"))}));
    QCOMPARE(liste.choisi, 0);

    // From here Tessel can be found in two ways, by its descriptor and as a reference base, and
    // must still give one item.
    ecrit(QStringLiteral("BDD_Tessel.dat"), "Tessel\r\n01/02/2026\r\n");
    for (const FenetreBases fenetre : {FenetreBases::Config, FenetreBases::Newmov}) {
        const QStringList elements = ListeBases(fenetre).elements;
        // The bar in the filter ties the match to the start of the file name field.
        QCOMPARE(elements.filter(QStringLiteral("|BDD_Tessel.mdb")).size(), 1);
        QCOMPARE(elements.filter(QStringLiteral("|BDD_Brume.mdb")).size(), 1);
    }
}

void TestCollections::basesManquantesOuIllisibles()
{
    collection(QStringLiteral("BDD_Principale"), "Principale\r\n03/05/2012\r\n", 1);
    ecrit(QStringLiteral("BDD_Partie.dat"), "Partie\r\n01/01/2020\r\n"); // its base is gone
    // This name is written in UTF-8, while descripteur_data() has a single-byte accent: the reader
    // must accept both.
    ecrit(QStringLiteral("BDD_Abimee.dat"), "Abîmée\r\n01/01/2020\r\n");
    ecrit(QStringLiteral("BDD_Abimee.mdb"), QByteArray("pas une base").repeated(20));
    // An empty descriptor gives neither name nor date, so the item falls back on the file name
    // without its extension and leaves the date blank.
    ecrit(QStringLiteral("BDD_Vide.dat"), "");
    // A base without films is still listed, as "0 film", unlike the damaged one, which reads "base
    // illisible".
    cvtest::BaseBuilder{RepData + QStringLiteral("BDD_Vide.mdb")};
    const QByteArray avant = QByteArray("pas une base").repeated(20);
    const ListeDeBases liste = ListeBases(FenetreBases::Config);
    QCOMPARE(liste.elements,
             (QStringList{element(QStringLiteral("Abîmée"), QStringLiteral("base illisible"),
                                  QStringLiteral("01/01/2020"), QStringLiteral("BDD_Abimee.mdb")),
                          element(QStringLiteral("Principale"), QStringLiteral("1 film"),
                                  QStringLiteral("03/05/2012"), QStringLiteral("BDD_Principale.mdb")),
                          element(QStringLiteral("BDD_Vide"), QStringLiteral("0 film"), QString(),
                                  QStringLiteral("BDD_Vide.mdb"))}));
    // Listing must not repair or overwrite a file it cannot read: the same 240 bytes have to be
    // there afterwards.
    QFile abimee(RepData + QStringLiteral("BDD_Abimee.mdb"));
    QVERIFY(abimee.open(QIODevice::ReadOnly));
    QCOMPARE(abimee.readAll(), avant);
}

void TestCollections::avisBasesReference()
{
    using RegistreVideotheque::CleReglages;
    // The keys are opened before any value is written or read; 1 is the result for success.
    QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
    // "2" marks a reference base that was copied but not yet announced, and "1" one whose notice
    // has been shown.
    RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Base Tessel"), QStringLiteral("2"));
    RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Base Brume"), QStringLiteral("2"));
    // Brume alone gets a file; Tessel is marked as copied without one, for the second half of the
    // test.
    cvtest::BaseBuilder{RepData + QStringLiteral("BDD_Brume.mdb")}.film("A").film("B");
    // Both just copied: Brume is announced now, Tessel at the next start.
    {
        BDDTesselBrume avis;
        avis.load();
        QCOMPARE(avis.baseAnnoncee(), QStringLiteral("Brume"));
        QCOMPARE(avis.ctl<QLabel>("lblNomBase")->text(), QStringLiteral("Brume"));
        QCOMPARE(avis.ctl<QLabel>("lblNbFilms")->text(), QStringLiteral("2"));
        QCOMPARE(avis.ctl<QLabel>("lblMessage")->text(),
                 QStringLiteral("La base de données 'Brume' a été ajoutée à la liste de vos bases disponibles.")
                     + QStringLiteral("\n\n")
                     + QStringLiteral("Utilisez le module d'importation pour ajouter tout ou partie des nouveaux "
                                      "films à votre propre base."));
        QCOMPARE(avis.caption(), QStringLiteral("Détection Base de données Tessel/Brume"));
        QVERIFY(avis.unload());
    }
    // One notice settles one base: Brume has moved from "2" to "1" while Tessel still waits at
    // "2".
    QCOMPARE(RegistreVideotheque::LitValeur(CleReglages, QStringLiteral("Base Brume")), QStringLiteral("1"));
    QCOMPARE(RegistreVideotheque::LitValeur(CleReglages, QStringLiteral("Base Tessel")), QStringLiteral("2"));
    // Tessel's file was removed since it was copied: the notice still opens and closes.
    BDDTesselBrume suivant;
    suivant.load();
    QCOMPARE(suivant.baseAnnoncee(), QStringLiteral("Tessel"));
    // Without a file there is no count, so the label takes the same wording as the lists.
    QCOMPARE(suivant.ctl<QLabel>("lblNbFilms")->text(), QStringLiteral("base illisible"));
    QVERIFY(suivant.unload());
    // Tessel is marked as announced even though its file is missing, otherwise the notice would
    // come back at each start.
    QCOMPARE(RegistreVideotheque::LitValeur(CleReglages, QStringLiteral("Base Tessel")), QStringLiteral("1"));
    // With both values at "1" no name is left to announce, and the empty string says so.
    QCOMPARE(Videotheque::BaseReferenceAAnnoncer(), QString());
}

CV_TEST_MAIN(TestCollections)
#include "tst_collections.moc"

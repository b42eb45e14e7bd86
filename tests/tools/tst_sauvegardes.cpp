/*
 * Drives the backup code on an installation that Installe sets up anew before every test. Base and
 * EcritFichier put bases, descriptors and archives in the folders named by RepDataOutils and
 * RepSauvegardesOutils; the tests then call the Tools functions directly, or run the whole program
 * with LanceOutils, and check the files, settings and messages left behind. Those folders and
 * values such as SauvegardesAGarderOutils are globals shared with the code under test, so a test
 * sets them before its call. Functions that can fail return an error text, empty on success, which
 * is why many checks compare with QString().
 */
#include "Archive.h"
#include "Dialogues.h"
#include "Horloge.h"
#include "OutilsTest.h"
#include "Sauvegardes.h"
#include "Demarrage.h"
#include "FrmSauveTout.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <zip.h>

using namespace Videotheque;
using namespace outilstest;

// The backups of the bases: archives made, checked by Info-ZIP, pruned, listed and restored on
// a data folder of the test; the table of bases from the descriptors; the unattended backup
// run through the maintenance program itself.
class TestSauvegardes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function and again before each data row, so no row sees
    // the files of the row before. A slot ending in _data only fills the table of the slot named
    // without that ending.
    void init();
    void commandes_data();
    void commandes();
    void sansInstallation_data();
    void sansInstallation();
    void garder_data();
    void garder();
    void descripteurs_data();
    void descripteurs();
    void appartenance_data();
    void appartenance();
    void sauvegardeEtElagage_data();
    void sauvegardeEtElagage();
    void baseAbsenteNeTouchePasAuxArchives();
    void nomApresSauvegarde_data();
    void nomApresSauvegarde();
    void descripteurVideRepare();
    void listeDesArchives();
    void restauration();
    void restaurationRefusee_data();
    void restaurationRefusee();
    void restaurationRefuseeBaseOuverte();
    void restesDesOperationsCoupees();
    void sauvegardeGenerale();
    void sauvegardeGeneraleSansPlace();
    void sauvegardeSansCommande();
    void dossierSauvegardesAbsent();

private:
    // Root folder of the current installation, replaced at each init. Tests use it for files that
    // belong neither with the bases nor with the backups.
    QString m_racine;
};

void TestSauvegardes::init()
{
    m_racine = Installe();
}

void TestSauvegardes::commandes_data()
{
    // The whole argument list is judged, not only its first word: blanks around the word are
    // dropped, its letter case counts, and a second argument cancels the command. So "  ovrinsav "
    // is a backup, while "OVRINSAV" and the pair "ovrinsav", "x" give Aucune.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("commande");
    QTest::newRow("backup") << QStringList{QStringLiteral("ovrinsav")} << int(Tools::Commande::Sauvegarde);
    QTest::newRow("backup with blanks") << QStringList{QStringLiteral("  ovrinsav ")} << int(Tools::Commande::Sauvegarde);
    QTest::newRow("regeneration") << QStringList{QStringLiteral("ovrinregen")} << int(Tools::Commande::Regeneration);
    QTest::newRow("export") << QStringList{QStringLiteral("ovrinexport")} << int(Tools::Commande::Exportation);
    QTest::newRow("capitals") << QStringList{QStringLiteral("OVRINSAV")} << int(Tools::Commande::Aucune);
    QTest::newRow("another word after") << QStringList{QStringLiteral("ovrinsav"), QStringLiteral("x")}
                                        << int(Tools::Commande::Aucune);
    QTest::newRow("nothing") << QStringList{} << int(Tools::Commande::Aucune);
}

void TestSauvegardes::commandes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, commande);
    QCOMPARE(int(Tools::CommandeDe(arguments)), commande);
}

// Started on a home where the main program never ran: by hand, the program says what to start
// first before it ends; an unattended run has no one to tell.
void TestSauvegardes::sansInstallation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("avis");
    QTest::newRow("started by hand") << QStringList{} << true;
    QTest::newRow("backup command") << QStringList{QStringLiteral("ovrinsav")} << false;
    QTest::newRow("regeneration command") << QStringList{QStringLiteral("ovrinregen")} << false;
}

void TestSauvegardes::sansInstallation()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, avis);
    // An empty "Repertoire" setting stands for a home where the main program never ran. Reglage
    // writes when given two arguments and reads when given one.
    Reglage(QStringLiteral("Repertoire"), QString());
    Dialogues::Script script;
    // The answer is prepared for the unattended rows too. There the script must end with no
    // question recorded, which shows that the message was not displayed at all.
    script.repond(Dialogues::vbOK);
    // The exit code is 0 in both cases: a missing installation is not reported as a failure, even
    // to a scheduled run.
    QCOMPARE(Tools::Demarre(arguments), 0);
    QCOMPARE(script.questions().size(), avis ? 1 : 0);
    if (avis) {
        const Dialogues::Question &q = script.questions().constFirst();
        QCOMPARE(q.titre, QStringLiteral("Rarozo Cinaria"));
        QVERIFY2(q.texte.contains(QStringLiteral("Lancez d'abord Cinaria Velta")), qPrintable(q.texte));
        QVERIFY2(q.texte.contains(QStringLiteral("Rarozo Cinaria")), qPrintable(q.texte));
    }
}

void TestSauvegardes::garder_data()
{
    // The setting is free text. Empty means the default of 10, a fraction is rounded (2.6 gives
    // 3), and text that is no number gives 0, which pruning takes as "keep everything".
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");
    QTest::newRow("empty") << QString() << 10;
    QTest::newRow("number") << QStringLiteral("3") << 3;
    QTest::newRow("rounded") << QStringLiteral("2.6") << 3;
    QTest::newRow("not a number") << QStringLiteral("beaucoup") << 0;
}

void TestSauvegardes::garder()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    QCOMPARE(int(SauvegardesAGarder(texte)), nombre);
}

void TestSauvegardes::descripteurs_data()
{
    // Each row gives a descriptor before loading and the bytes expected after it. The normal form
    // is two lines, name then date; a missing date becomes 01/01/1980, lines past the second are
    // dropped, and a date already there is kept as written, even in the short form 1/1/2020.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("well formed, untouched") << "BDD_Films.dat" << QByteArray("Films\r\n12/03/2021\r\n") << "Films"
                                            << QByteArray("Films\r\n12/03/2021\r\n");
    QTest::newRow("one line") << "BDD_Films.dat" << QByteArray("Films\r\n") << "Films" << QByteArray("Films\r\n01/01/1980\r\n");
    QTest::newRow("empty") << "BDD_Films.dat" << QByteArray() << "Films" << QByteArray("Films\r\n01/01/1980\r\n");
    QTest::newRow("three lines") << "BDD_Films.dat" << QByteArray("Films\r\n12/03/2021\r\nen trop\r\n") << "Films"
                                 << QByteArray("Films\r\n12/03/2021\r\n");
    QTest::newRow("short date") << "BDD_Films.dat" << QByteArray("Films\r\n1/1/2020\r\n") << "Films"
                                << QByteArray("Films\r\n1/1/2020\r\n");
    // With no name inside, the name comes from the file name without its extension and its first
    // four characters. "BDD_Films" gives "Films", and "Films", which has no prefix, gives "s".
    QTest::newRow("name from a short file name") << "Films.dat" << QByteArray("\r\n") << "s" << QByteArray("s\r\n01/01/1980\r\n");
    // Quotes tell the one-line form from a plain name: the quoted pair is split at its comma and
    // rewritten on two lines, while an unquoted name holding a comma, as in the last row, stays
    // whole.
    QTest::newRow("comma form") << "BDD_FilmsAnciens.dat" << QByteArray("\"Films anciens\",\"15/06/2019\"\r\n")
                                << "Films anciens" << QByteArray("Films anciens\r\n15/06/2019\r\n");
    QTest::newRow("comma form without a line end") << "BDD_FilmsAnciens.dat" << QByteArray("\"Films anciens\",\"15/06/2019\"")
                                                   << "Films anciens" << QByteArray("Films anciens\r\n15/06/2019\r\n");
    QTest::newRow("name holding a comma") << "BDD_Films.dat" << QByteArray("Films, anciens\r\n12/03/2021\r\n")
                                          << "Films, anciens" << QByteArray("Films, anciens\r\n12/03/2021\r\n");
}

void TestSauvegardes::descripteurs()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nom);
    QFETCH(QByteArray, apres);
    EcritFichier(RepDataOutils + fichier, contenu);
    // No .mdb file is written here, so the table is filled from the descriptors alone; a base
    // whose file is missing still gets its entry.
    QVERIFY(ChargeTableBases());
    QCOMPARE(NomsBases(), QStringList{nom});
    // The base file is found by name only: the four characters of ".dat" give way to ".mdb", so
    // BDD_FilmsAnciens.dat leads to BDD_FilmsAnciens.mdb.
    QCOMPARE(TableBasesOutils[0].fichier, fichier.left(fichier.size() - 4) + QStringLiteral(".mdb"));
    QCOMPARE(LitFichier(RepDataOutils + fichier), apres);
}

void TestSauvegardes::appartenance_data()
{
    // An archive belongs to a base when its name is the stem, an underscore, digits alone and
    // ".sav". For BDD_Films_2_1700000000.sav the stem BDD_Films leaves "2_1700000000", which is
    // not a plain number, so the file goes to BDD_Films_2. A simple prefix test would let one base
    // prune the other's archives.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("aFilms");
    QTest::addColumn<bool>("aFilms2");
    QTest::newRow("archive of the base") << "BDD_Films_1700000000.sav" << true << false;
    QTest::newRow("letter case of the stem") << "bdd_films_1700000000.sav" << true << false;
    QTest::newRow("base whose stem holds an underscore") << "BDD_Films_2_1700000000.sav" << false << true;
    QTest::newRow("older name form") << "BDD_Films_Sauve.sav" << false << false;
    QTest::newRow("marker") << "ok.sav" << false << false;
}

void TestSauvegardes::appartenance()
{
    QFETCH(QString, fichier);
    QFETCH(bool, aFilms);
    QFETCH(bool, aFilms2);
    QCOMPARE(Tools::EstArchiveDe(fichier, QStringLiteral("BDD_Films")), aFilms);
    QCOMPARE(Tools::EstArchiveDe(fichier, QStringLiteral("BDD_Films_2")), aFilms2);
}

void TestSauvegardes::sauvegardeEtElagage_data()
{
    // The new archive counts among those kept. With 3 to keep and 5 old ones there are 6, so 3 go
    // and 3 remain. One backup removes no more files than the number kept: with 2 to keep and 5
    // old ones, 6 less 2 leaves 4, and later backups bring the rest down.
    QTest::addColumn<int>("garder");
    QTest::addColumn<int>("anciennes");
    QTest::addColumn<int>("restantes");
    QTest::newRow("room left") << 10 << 3 << 4;
    QTest::newRow("pruned to the number kept") << 3 << 5 << 3;
    QTest::newRow("exactly full") << 3 << 3 << 3;
    QTest::newRow("keep one") << 1 << 2 << 2;
    QTest::newRow("keep one, three there") << 1 << 3 << 3;
    // At most the number kept goes in one backup.
    QTest::newRow("twice the number kept and one") << 2 << 5 << 4;
    QTest::newRow("many more than kept") << 3 << 12 << 10;
    // Zero turns pruning off: the 4 old archives and the new one make 5.
    QTest::newRow("zero keeps everything") << 0 << 4 << 5;
}

void TestSauvegardes::sauvegardeEtElagage()
{
    QFETCH(int, garder);
    QFETCH(int, anciennes);
    QFETCH(int, restantes);
    SauvegardesAGarderOutils = qint16(garder);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Mes films"), 3);
    Base(QStringLiteral("BDD_Films_2"), QStringLiteral("Autres"), 1);
    QStringList vieilles;
    // The numbers rise by one and have the same count of digits, so the order of creation, of time
    // and of name is the same, and the checks below can tell which archives went.
    for (int i = 0; i < anciennes; ++i) {
        vieilles << Tools::NomArchive(QStringLiteral("BDD_Films"), 1600000000 + i);
        EcritFichier(RepSauvegardesOutils + vieilles.last(), "ancienne");
    }
    // Another base's archive and a file of another form are never pruned.
    const QString autre = Tools::NomArchive(QStringLiteral("BDD_Films_2"), 1500000000);
    // Its number, 1500000000, is lower than that of any BDD_Films archive made here. If pruning
    // took it for one of theirs, it would be the first to go.
    EcritFichier(RepSauvegardesOutils + autre, "autre");
    EcritFichier(RepSauvegardesOutils + QStringLiteral("Films_Sauve_0001.sav"), "vieux format");

    // Brackets the backup in time, because the descriptor receives the day of the backup. The
    // comparison at the end builds its expected text from a moment m rather than from a fixed
    // date.
    cvtest::Horloge horloge;
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    horloge.arrete();
    QCOMPARE(s.erreur, QString());
    QCOMPARE(s.nom, QStringLiteral("Mes films"));
    QVERIFY(Tools::EstArchiveDe(s.archive, QStringLiteral("BDD_Films")));
    // Info-ZIP's test returns an empty text when it finds nothing to report, so the archive is
    // checked by a reader other than the program itself.
    QCOMPARE(UnzipTest(RepSauvegardesOutils + s.archive), QString());

    // ArchivesDe returns the oldest first, so the archive just made must be the last of the list.
    const QStringList apres = Tools::ArchivesDe(RepSauvegardesOutils, QStringLiteral("BDD_Films"));
    QCOMPARE(apres.size(), restantes);
    QCOMPARE(apres.last(), s.archive);
    // The oldest went first.
    QCOMPARE(apres.mid(0, apres.size() - 1), vieilles.mid(vieilles.size() - (restantes - 1)));
    QVERIFY(QFile::exists(RepSauvegardesOutils + autre));
    QVERIFY(QFile::exists(RepSauvegardesOutils + QStringLiteral("Films_Sauve_0001.sav")));
    CV_COMPARE_HORLOGE(QString::fromUtf8(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"))), horloge,
                       [](const QDateTime &m) {
                           return QStringLiteral("Mes films\r\n") + cvtest::JourTexte(m) + QStringLiteral("\r\n");
                       });
}

void TestSauvegardes::baseAbsenteNeTouchePasAuxArchives()
{
    // With one archive to keep and one already there, pruning would delete the only copy of a base
    // whose file is gone. A backup that fails must therefore stop before it prunes and before it
    // writes a new date in the descriptor.
    SauvegardesAGarderOutils = 1;
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    const QString vieille = Tools::NomArchive(QStringLiteral("BDD_Films"), 1600000000);
    EcritFichier(RepSauvegardesOutils + vieille, "ancienne");
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    QVERIFY(!s.erreur.isEmpty());
    QVERIFY(s.archive.isEmpty());
    QCOMPARE(Tools::ArchivesDe(RepSauvegardesOutils, QStringLiteral("BDD_Films")), QStringList{vieille});
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.dat")), QByteArray("Films\r\n01/01/1980\r\n"));
}

// The name a backup keeps and writes back in two lines, whatever form the descriptor had.
void TestSauvegardes::nomApresSauvegarde_data()
{
    // These rows go through SauvegardeBase without loading the table first, so the backup has to
    // read both descriptor forms by itself. Blanks around the quoted parts are not part of the
    // name.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nom");
    QTest::newRow("two lines") << QByteArray("Films anciens\r\n15/06/2019\r\n") << "Films anciens";
    QTest::newRow("comma form") << QByteArray("\"Films anciens\",\"15/06/2019\"\r\n") << "Films anciens";
    QTest::newRow("comma form, blanks before") << QByteArray("  \"Films anciens\" , \"15/06/2019\"") << "Films anciens";
    QTest::newRow("name holding a comma") << QByteArray("Films, anciens\r\n15/06/2019\r\n") << "Films, anciens";
}

void TestSauvegardes::nomApresSauvegarde()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nom);
    Base(QStringLiteral("BDD_FilmsAnciens"), QStringLiteral("x"), 2);
    // Comes after Base, which writes a descriptor of its own with the name "x"; in the other order
    // the row's content would be lost.
    EcritFichier(RepDataOutils + QStringLiteral("BDD_FilmsAnciens.dat"), contenu);
    cvtest::Horloge horloge;
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_FilmsAnciens.dat"));
    horloge.arrete();
    QCOMPARE(s.erreur, QString());
    QCOMPARE(s.nom, nom);
    CV_COMPARE_HORLOGE(QString::fromUtf8(LitFichier(RepDataOutils + QStringLiteral("BDD_FilmsAnciens.dat"))), horloge,
                       [&](const QDateTime &m) { return nom + QStringLiteral("\r\n") + cvtest::JourTexte(m) + QStringLiteral("\r\n"); });
}

void TestSauvegardes::descripteurVideRepare()
{
    Base(QStringLiteral("BDD_Films"), QStringLiteral("x"));
    // Blanks count as no name. The name is then taken from the file name, "Films", and not from
    // the "x" that stood in the descriptor before.
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "   \r\n");
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    QCOMPARE(s.nom, QStringLiteral("Films"));
    // Only the name line is compared, since the second line carries the day of the run.
    QVERIFY(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.dat")).startsWith("Films\r\n"));
}

void TestSauvegardes::listeDesArchives()
{
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"));
    Base(QStringLiteral("BDD_Zoo"), QStringLiteral("Zoo"));
    // BDD_Perdue has no descriptor and so no entry in the table loaded here; its archive has no
    // base to be listed under.
    QVERIFY(ChargeTableBases());
    for (const QString &n : {QStringLiteral("BDD_Films_86400.sav"), QStringLiteral("BDD_Films_90000.sav"),
                             QStringLiteral("BDD_Zoo_100.sav"), QStringLiteral("BDD_Perdue_5.sav"),
                             QStringLiteral("sansnumero.sav")})
        EcritFichier(RepSauvegardesOutils + n, "x");
    int total = 0;
    const QList<Tools::ArchiveListee> toutes = Tools::ListeArchives(QString(), &total);
    // The total counts the .sav files looked at, the list only those tied to a known base. Of the
    // five files, BDD_Perdue_5.sav has no base and sansnumero.sav no number, which leaves three.
    QCOMPARE(total, 5);
    QCOMPARE(toutes.size(), 3);
    QCOMPARE(toutes.at(0).fichier, QStringLiteral("BDD_Zoo_100.sav"));
    // The number in the file name is a count of seconds since 1970. 90000 is one day (86400) and
    // one hour (3600), hence 02/01/1970 01:00:00. Within a base the newest comes first, and the
    // expected texts include no time zone offset.
    QCOMPARE(toutes.at(1).libelle, QStringLiteral("Films (02/01/1970 01:00:00)"));
    const QList<Tools::ArchiveListee> films = Tools::ListeArchives(QStringLiteral("BDD_Films"), &total);
    // With a stem given, the total too is limited to that base: 2 instead of 5.
    QCOMPARE(total, 2);
    QCOMPARE(films.size(), 2);
    QCOMPARE(films.at(1).libelle, QStringLiteral("Films (02/01/1970 00:00:00)"));
}

void TestSauvegardes::restauration()
{
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 5);
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    QCOMPARE(s.erreur, QString());
    {
        // The base changes after its backup.
        cvtest::BaseBuilder b(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
        b.film(QStringLiteral("SEUL"));
    }
    // The block above has closed its builder by now. A base still open makes the restore refuse,
    // as restaurationRefuseeBaseOuverte shows.
    QCOMPARE(Tools::RestaureArchive(RepSauvegardesOutils + s.archive), QString());
    auto db = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
    auto rs = db->openRecordset(QStringLiteral("SELECT titre FROM movie ORDER BY titre"), Dao::RecordsetType::Snapshot);
    // As in DAO, the count of a snapshot is complete only once its last record has been reached,
    // so the move comes before recordCount. Five films means that the content of the backup is
    // back, without the later change.
    rs->moveLast();
    QCOMPARE(rs->recordCount(), 5L);
    // The restore works through a file of this name beside the base; none may remain after a
    // success.
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films_restauration.mdb")));
}

void TestSauvegardes::restaurationRefusee_data()
{
    // An empty contenu means that the entry holds a real base, so those rows can be refused only
    // for their names or for the number of entries. An empty montre means that just the refusal is
    // checked, not the text of the message.
    QTest::addColumn<QList<QByteArray>>("noms");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("utf8");    // the names marked as UTF-8 in the archive
    QTest::addColumn<QString>("montre"); // what the message shows of the name
    QTest::newRow("parent folder") << QList<QByteArray>{"../BDD_Films.mdb"} << QByteArray() << true << QString();
    QTest::newRow("folder part") << QList<QByteArray>{"Data/BDD_Films.mdb"} << QByteArray() << true << QString();
    QTest::newRow("absolute path") << QList<QByteArray>{"/tmp/BDD_Films.mdb"} << QByteArray() << true << QString();
    QTest::newRow("line break in the name") << QList<QByteArray>{"BDD_Films\n.mdb"} << QByteArray() << true << "BDD_Films<U+000A>.mdb";
    // The literal is cut in two because a hexadecimal escape takes every hexadecimal digit after
    // it: the F of "Films" would otherwise be read as part of \x07.
    QTest::newRow("control character in the name") << QList<QByteArray>{"BDD_\x07" "Films.mdb"} << QByteArray() << false
                                                    << "BDD_<U+0007>Films.mdb";
    QTest::newRow("control character, name not marked UTF-8") << QList<QByteArray>{"BDD_Films\x01.mdb"} << QByteArray()
                                                              << false << "BDD_Films<U+0001>.mdb";
    QTest::newRow("last C0 character, not marked") << QList<QByteArray>{"BDD_Films\x1f.mdb"} << QByteArray() << false
                                                   << "BDD_Films<U+001F>.mdb";
    QTest::newRow("delete character, not marked") << QList<QByteArray>{"BDD_Films\x7f.mdb"} << QByteArray() << false
                                                  << "BDD_Films<U+007F>.mdb";
    // The length is given because a zero byte would end the literal early: 9 characters for
    // BDD_Films, 1 for the zero and 4 for .mdb make 14.
    QTest::newRow("zero byte") << QList<QByteArray>{QByteArray("BDD_Films\0.mdb", 14)} << QByteArray() << false
                               << "BDD_Films<U+0000>.mdb";
    // From here on the names hold invisible or direction-changing characters, given as their UTF-8
    // bytes. The message must show them as code points, so that the user sees why a name that
    // looks right is refused.
    QTest::newRow("zero-width space") << QList<QByteArray>{"BDD_Films\xe2\x80\x8b.mdb"} << QByteArray() << true
                                      << "BDD_Films<U+200B>.mdb";
    QTest::newRow("right-to-left mark") << QList<QByteArray>{"BDD_Films\xe2\x80\x8f.mdb"} << QByteArray() << true
                                        << "BDD_Films<U+200F>.mdb";
    QTest::newRow("line separator") << QList<QByteArray>{"BDD_Films\xe2\x80\xa8.mdb"} << QByteArray() << true
                                    << "BDD_Films<U+2028>.mdb";
    QTest::newRow("paragraph separator") << QList<QByteArray>{"BDD_Films\xe2\x80\xa9.mdb"} << QByteArray() << true
                                         << "BDD_Films<U+2029>.mdb";
    QTest::newRow("right-to-left override") << QList<QByteArray>{"BDD_Films\xe2\x80\xae.mdb"} << QByteArray() << true
                                            << "BDD_Films<U+202E>.mdb";
    QTest::newRow("first isolate") << QList<QByteArray>{"BDD_Films\xe2\x81\xa6.mdb"} << QByteArray() << true
                                   << "BDD_Films<U+2066>.mdb";
    QTest::newRow("pop isolate") << QList<QByteArray>{"BDD_Films\xe2\x81\xa9.mdb"} << QByteArray() << true
                                 << "BDD_Films<U+2069>.mdb";
    // The archive is named after BDD_Films, so an entry for another base is refused even though
    // its name is well formed; accepting it would write over a base the user did not choose.
    QTest::newRow("another base's name") << QList<QByteArray>{"BDD_Autre.mdb"} << QByteArray() << true << "BDD_Autre.mdb";
    QTest::newRow("two entries") << QList<QByteArray>{"BDD_Films.mdb", "BDD_Autre.mdb"} << QByteArray() << true << QString();
    QTest::newRow("not a base") << QList<QByteArray>{"BDD_Films.mdb"} << QByteArray("ceci n'est pas une base") << true
                                << QString();
}

void TestSauvegardes::restaurationRefusee()
{
    QFETCH(QList<QByteArray>, noms);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, utf8);
    QFETCH(QString, montre);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    // Kept to prove at the end that a refused restore left the base unchanged to the byte.
    const QByteArray avant = LitFichier(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
    const QByteArray base = contenu.isEmpty() ? avant : contenu;
    const QString archive = RepSauvegardesOutils + QStringLiteral("BDD_Films_1700000000.sav");
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(z);
    // The last argument 0 of zip_source_buffer leaves the buffer with the caller, and libzip reads
    // it only in zip_close, so base must live until then. Names are passed as C strings, which end
    // at a zero byte; a Z holds its place for now.
    for (const QByteArray &n : noms)
        QVERIFY(zip_file_add(z, QByteArray(n).replace('\0', 'Z').constData(), zip_source_buffer(z, base.constData(), zip_uint64_t(base.size()), 0),
                             utf8 ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_GUESS) >= 0);
    QCOMPARE(zip_close(z), 0);

    // A zero byte in a name: written over the name's last byte of a letter, in the local
    // header and in the central directory alike.
    if (noms.first().endsWith(".mdb") && noms.first().contains('\0')) {
        QFile f(archive);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray octets = f.readAll();
        // Both texts have the same length, so the offsets and sizes stored in the archive still
        // hold and the file can be written over in place. The checksum of an entry covers its
        // data, not its name, and needs no change.
        octets.replace(QByteArray(noms.first()).replace('\0', 'Z'), noms.first());
        f.seek(0);
        f.write(octets);
    }
    const QString erreur = Tools::RestaureArchive(archive);
    QVERIFY(!erreur.isEmpty());
    if (!montre.isEmpty())
        QVERIFY2(erreur.contains(QLatin1Char('\'') + montre + QLatin1Char('\'')), qPrintable(erreur));
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.mdb")), avant);
    // An entry "../BDD_Films.mdb" followed from the data folder would land one level up, here.
    QVERIFY(!QFile::exists(m_racine + QStringLiteral("BDD_Films.mdb")));
    // The /tmp folder is shared with the rest of the machine, so a file found there counts only in
    // the row that names that very path.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/BDD_Films.mdb")) || noms.first() != "/tmp/BDD_Films.mdb");
    // Hidden and system files are listed too, so that a working file left by the refused restore
    // would show.
    QCOMPARE(QDir(RepDataOutils).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("BDD_Films.dat"), QStringLiteral("BDD_Films.mdb")}));
}

void TestSauvegardes::restaurationRefuseeBaseOuverte()
{
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    auto ouverte = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
    QVERIFY(!Tools::RestaureArchive(RepSauvegardesOutils + s.archive).isEmpty());
    // Closing the base is the only change between the two calls. The same archive is then
    // accepted, which shows that the first refusal came from the open base and not from the
    // archive.
    ouverte.reset();
    QCOMPARE(Tools::RestaureArchive(RepSauvegardesOutils + s.archive), QString());
}

namespace {

// A file last written `secondes` ago.
void Fichier(const QString &chemin, qint64 secondes)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'p'));
    // The content is flushed before the time is set; bytes still in the buffer would be written at
    // closing and bring the modification time back to now.
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondes), QFileDevice::FileModificationTime));
}

} // namespace

// A backup or restore killed midway leaves its files behind; the next backup or restore
// removes those of its own names that were last written well before it began, and nothing else.
void TestSauvegardes::restesDesOperationsCoupees()
{
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    Base(QStringLiteral("BDD_Vrai_restauration"), QStringLiteral("Une base de ce nom"), 1);
    // One hour is old enough to be removed, 5 seconds is not. The limit used by the program lies
    // somewhere between the two, and this test does not fix it.
    const qint64 heure = 3600;
    struct Cas
    {
        QString dossier;
        QString nom;
        qint64 age;
        // True when the file must be gone once both the backup and the restore have run. Files in
        // the data folder are the restore's to remove, those in the backups folder the backup's.
        bool retire;
    };
    const QList<Cas> cas = {
        {RepSauvegardesOutils, QStringLiteral("BDD_Films_1600000000.sav.part"), heure, true},
        {RepSauvegardesOutils, QStringLiteral("BDD_Films_1600000000.sav.part.Ab12Cd"), heure, true},
        {RepSauvegardesOutils, QStringLiteral("BDD_Autre_1600000001.sav.part"), heure, true},
        // Another program's backup under way.
        {RepSauvegardesOutils, QStringLiteral("BDD_Films_1700000000.sav.part.Xy34Zt"), 5, false},
        {RepSauvegardesOutils, QStringLiteral("BDD_Films_1500000000.sav"), heure, false},
        {RepSauvegardesOutils, QStringLiteral("notes.part"), heure, false},
        {RepSauvegardesOutils, QStringLiteral("BDD_Films.sav.part"), heure, false},
        {RepDataOutils, QStringLiteral("BDD_Films_restauration.mdb"), heure, true},
        {RepDataOutils, QStringLiteral("BDD_Films_restauration.ldb"), heure, true},
        {RepDataOutils, QStringLiteral("BDD_Zoo_restauration.mdb-journal"), heure, true},
        {RepDataOutils, QStringLiteral("BDD_Zoo_restauration.mdb"), 5, false},
        {RepDataOutils, QStringLiteral("BDD_Vrai_restauration.ldb"), heure, false},
        {RepDataOutils, QStringLiteral("BDD_Films_sauvegarde.mdb"), heure, false},
    };
    for (const Cas &c : cas)
        Fichier(c.dossier + c.nom, c.age);
    // The base described under the restore's name keeps its own file.
    {
        QFile vraie(RepDataOutils + QStringLiteral("BDD_Vrai_restauration.mdb"));
        // ReadWrite opens the file without emptying it, so only its time changes. Made an hour
        // old, it matches the leftovers in both name and age, and its descriptor alone tells it
        // apart.
        QVERIFY(vraie.open(QIODevice::ReadWrite));
        QVERIFY(vraie.setFileTime(QDateTime::currentDateTime().addSecs(-heure), QFileDevice::FileModificationTime));
    }

    // A backup of BDD_Films also removes the old partial archive of BDD_Autre: the form of the
    // name and the age decide, not the base. The finished archive numbered 1500000000 is no
    // leftover and must outlast this call.
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Films.dat"));
    QCOMPARE(s.erreur, QString());
    for (const Cas &c : cas)
        if (c.dossier == RepSauvegardesOutils)
            QVERIFY2(QFile::exists(c.dossier + c.nom) != c.retire, qPrintable(c.nom));
    // A backup leaves the restore's files alone.
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Films_restauration.mdb")));

    QCOMPARE(Tools::RestaureArchive(RepSauvegardesOutils + s.archive), QString());
    // All cases are checked again, since the restore must remove its own leftovers, those of
    // BDD_Zoo included, without touching the files in the backups folder that the backup had
    // spared.
    for (const Cas &c : cas)
        QVERIFY2(QFile::exists(c.dossier + c.nom) != c.retire, qPrintable(c.nom));
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Vrai_restauration.mdb")));
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.mdb")));
}

void TestSauvegardes::sauvegardeGenerale()
{
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"), 3);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Series.dat"), "Séries\r\n01/01/1980\r\n"); // no base file
    // An earlier marker with other content, to show that the run replaces it instead of adding to
    // it.
    EcritFichier(RepSauvegardesOutils + QStringLiteral("ok.sav"), "99\r\nvieux\r\n");

    // A base not saved is the run's failure.
    QCOMPARE(LanceOutils({QStringLiteral("ovrinsav")}), 1);

    // Two archives made (the third base has no file), each checked by Info-ZIP.
    const QStringList archives = QDir(RepSauvegardesOutils).entryList({QStringLiteral("BDD_*.sav")}, QDir::Files);
    QCOMPARE(archives.size(), 2);
    for (const QString &a : archives)
        QCOMPARE(UnzipTest(RepSauvegardesOutils + a), QString());
    // The setting lists the names of the bases saved, separated by a comma, and leaves out the one
    // that failed.
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Bases")), QStringLiteral("Films, Principale"));
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("BDD_Series.dat")), QByteArray("Séries\r\n01/01/1980\r\n"));
    // The base not saved is named, and the next start tries again.
    QCOMPARE(LitFichier(RepSauvegardesOutils + QStringLiteral("ok.sav")),
             "2\r\nSéries : La base 'Séries' est introuvable : " + QDir::toNativeSeparators(RepDataOutils).toUtf8()
                 + "BDD_Series.mdb\r\n");
    // The date stays unset after a partial success too: two bases out of three are not enough for
    // the day to count as done.
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Date")), QString());
}

// On a disk with too little room: no archive, every base told by name and why in the marker,
// the program's failure in its exit code, and the last general backup's day left as it was so
// that the next start tries again.
void TestSauvegardes::sauvegardeGeneraleSansPlace()
{
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"), 400);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 400);
    Reglage(QStringLiteral("Sauvegardes Date"), QStringLiteral("20000"));
    Reglage(QStringLiteral("Sauvegardes Bases"), QStringLiteral("Films, Principale"));
    // Room for the settings and the marker, not for half an archive.
    const QString essai = m_racine + QStringLiteral("essai.sav");
    // A trial archive of one of the bases gives the real compressed size, and half of it is the
    // room granted to the run. An archive of 60000 bytes would give 30000. The trial is removed
    // before the run.
    QCOMPARE(Archive::CreeArchive(essai, RepDataOutils + QStringLiteral("BDD_Films.mdb")), QString());
    const qint64 place = QFileInfo(essai).size() / 2;
    QFile::remove(essai);
    // Checks the premise of the test: if the settings file itself did not fit in that room, the
    // run would fail for another reason than the archives.
    QVERIFY2(place > 3 * QFileInfo(cv::RegKey::defaultFile()).size(), qPrintable(QString::number(place)));
    QCOMPARE(LanceOutils({QStringLiteral("ovrinsav")}, 120000, place), 1);

    // The pattern has no extension, so a partial archive left behind would be found as well as a
    // finished one.
    QCOMPARE(QDir(RepSauvegardesOutils).entryList({QStringLiteral("BDD_*")}, QDir::Files), QStringList());
    const QList<QByteArray> lignes = LitFichier(RepSauvegardesOutils + QStringLiteral("ok.sav")).split('\n');
    // The text is split at the line feed alone, so each line keeps its carriage return. value()
    // gives an empty line instead of going out of range if the marker is shorter than expected.
    QCOMPARE(lignes.value(0), QByteArray("0\r"));
    QVERIFY2(lignes.value(1).startsWith("Films : ") && lignes.value(1).contains("taille permise"), lignes.value(1).constData());
    QVERIFY2(lignes.value(2).startsWith("Principale : "), lignes.value(2).constData());
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Date")), QStringLiteral("20000"));
    // The list of saved bases is emptied although the date is kept: it describes this run, in
    // which no base was saved.
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Bases")), QString());
    // The descriptor still has the date written by Base, since the day of a backup goes in only
    // when the archive has been made.
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.dat")), QByteArray("Films\r\n01/01/1980\r\n"));
}

void TestSauvegardes::sauvegardeSansCommande()
{
    // Without "Repertoire" the program ends at once, without a window and without a marker.
    Reglage(QStringLiteral("Repertoire"), QString());
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"));
    QCOMPARE(LanceOutils({QStringLiteral("ovrinsav")}), 0);
    QVERIFY(!QFile::exists(RepSauvegardesOutils + QStringLiteral("ok.sav")));
}

void TestSauvegardes::dossierSauvegardesAbsent()
{
    // Without a backups folder: the message, no archive, no registry value and no marker.
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"));
    // Removed after the installation is set up, so the path in RepSauvegardesOutils is still set
    // but leads nowhere.
    QDir(RepSauvegardesOutils).removeRecursively();
    // Puts the window in the unattended mode within the test's own process, where the script can
    // answer the message. The flag is global, hence its return to false after the run.
    SauvegardeAutoOutils = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    frmsauvetout fenetre;
    QVERIFY(!fenetre.Lance());
    SauvegardeAutoOutils = false;
    QCOMPARE(script.questions().size(), 1);
    QVERIFY(script.questions().first().texte.startsWith(QStringLiteral("Dossier des sauvegardes non trouvé !")));
    // The run must not create the missing folder by itself.
    QVERIFY(!QFileInfo::exists(RepSauvegardesOutils));
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Date")), QString());
}

// The class carries Q_OBJECT and is defined in a source file instead of a header, so the code
// generated by moc has to be included after it, at the end.
CV_TEST_MAIN(TestSauvegardes)
#include "tst_sauvegardes.moc"

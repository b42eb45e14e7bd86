/*
 * Checks what the first start leaves in the Data folder, in the settings and in the shared globals
 * when it meets an empty folder, a missing active base or a damaged descriptor. Each test starts
 * from small folders and globals that init() lays out, changes one thing, then calls
 * InstalleBasesDepart(), LitFichierBase() or both in that order. The reference base notice is
 * replaced by a lambda that records its calls, so a test can tell how often and for which base it
 * was shown. The last test leaves those folders aside and opens the real bases the build produced.
 */
#include "Collections.h"
#include "Descripteur.h"
#include "Dialogues.h"
#include "Engine.h"
#include "Systeme.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "TestMain.h"

#include <QDate>
#include <QDir>
#include <QFile>

using namespace Dialogues;
using namespace Videotheque;

// The first start's copies from the Lib folder, the fall-back to the first-use base and the
// descriptor of the active base.
class TestPremierDemarrage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before each test function and again before each data row, so no test
    // inherits files or globals from another.
    void init();
    void dataVideRecoitLaBasePrincipale();
    void baseActiveSupprimeeRevientALaPrincipale();
    void principaleSupprimeeDescripteurEnQuatreLignes();
    void descripteurRefaitSansSauvegarde();
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row added there.
    void descripteurIncomplet_data();
    void descripteurIncomplet();
    void basesReferenceCopieesPuisConnues();
    void basesLivreesParLaConstruction_data();
    void basesLivreesParLaConstruction();

private:
    // Gives an empty string for a missing file as well as for an empty one, so compare with a full
    // text when existence matters.
    static QString Contenu(const QString &chemin);
    // Counts the calls themselves, including those of a notice that names no base; it can
    // therefore run ahead of m_annoncees.
    int m_annonces = 0;
    QStringList m_annoncees; // the bases the notice told of, in order
};

QString TestPremierDemarrage::Contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TestPremierDemarrage::init()
{
    shelltest::EffaceReglages();
    RepLib = shelltest::DossierVide(QStringLiteral("lib"));
    RepData = shelltest::DossierVide(QStringLiteral("data"));
    RepUtilisateur = shelltest::DossierVide(QStringLiteral("utilisateur"));
    for (const char *base : {"BDD_Principale.mdb", "BDD_Tessel.mdb", "BDD_Brume.mdb"}) {
        QFile f(RepLib + QString::fromLatin1(base));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(base);
    }
    // The globals outlive a test, so they go back to the main base here; a test that needs another
    // active base sets it after this.
    FichierBase = QString::fromLatin1(BasePrincipale);
    NomBase = QString::fromLatin1(NomBasePrincipale);
    DateSauveBase.clear();
    m_annonces = 0;
    m_annoncees.clear();
    // As the notice does: it tells of one base and marks it known.
    AnnonceBasesReference = [this] {
        ++m_annonces;
        // Asked before the setting is written below, since marking the base known changes which
        // one is due next.
        const QString base = BaseReferenceAAnnoncer();
        m_annoncees << base;
        // With no base due there is no name to complete the setting's key, so nothing is marked.
        if (!base.isEmpty())
            EcritReglage(QStringLiteral("Base ") + base, QStringLiteral("1"));
    };
}

void TestPremierDemarrage::dataVideRecoitLaBasePrincipale()
{
    // No reply is prepared: the copy on an empty Data folder must go through without asking
    // anything.
    Script script;
    InstalleBasesDepart();
    LitFichierBase();
    QVERIFY(script.questions().isEmpty());
    QVERIFY(QFile::exists(RepData + QStringLiteral("BDD_Principale.mdb")));
    // Being there is not enough, since the program has to write into this copy.
    QVERIFY(QFileInfo(RepData + QStringLiteral("BDD_Principale.mdb")).isWritable());
    // A descriptor is a name line and a last backup line, each ended by CR LF; 00/00/0000 stands
    // for a base never backed up.
    QCOMPARE(Contenu(RepData + QStringLiteral("BDD_Principale.dat")), QStringLiteral("Principale\r\n00/00/0000\r\n"));
    QCOMPARE(NomBase, QStringLiteral("Principale"));
    QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
}

void TestPremierDemarrage::baseActiveSupprimeeRevientALaPrincipale()
{
    // This file exists in neither the Lib nor the Data folder, which makes the active base a
    // missing one.
    FichierBase = QStringLiteral("BDD_Disparue.mdb");
    NomBase = QStringLiteral("Disparue");
    Script script;
    // The reply has to be queued before the call that raises the message.
    script.repond(vbOK);
    InstalleBasesDepart();
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.texte, QStringLiteral("Base Disparue introuvable !!!!\nLa base Principale sera sélectionnée par défaut."));
    QCOMPARE(q.titre, QStringLiteral("ERREUR"));
    QCOMPARE(q.icone, int(vbCritical));
    QCOMPARE(FichierBase, QStringLiteral("BDD_Principale.mdb"));
    QCOMPARE(NomBase, QStringLiteral("Principale"));
    // The choice must also reach the settings, or the next start would look for the missing base
    // again.
    QCOMPARE(LitReglage(QStringLiteral("Data BDD")), FichierBase);
    QCOMPARE(LitReglage(QStringLiteral("Data Name")), NomBase);
}

void TestPremierDemarrage::principaleSupprimeeDescripteurEnQuatreLignes()
{
    // A descriptor left behind without its base: the Data folder holds no .mdb at this point.
    QFile ancien(RepData + QStringLiteral("BDD_Principale.dat"));
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("Mes films\r\n03/11/2026\r\n");
    ancien.close();
    InstalleBasesDepart();
    LitFichierBase();
    // The old pair is kept and the default pair added behind it. Reading the four lines then gives
    // the second pair, hence Principale and 00/00/0000 below, not Mes films and its date.
    QCOMPARE(Contenu(ancien.fileName()),
             QStringLiteral("Mes films\r\n03/11/2026\r\nPrincipale\r\n00/00/0000\r\n"));
    QCOMPARE(NomBase, QStringLiteral("Principale"));
    QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
}

// The descriptor made again once claimed a backup of the day: the maintenance program and the
// side bar then believed the base safe when it had never been saved.
void TestPremierDemarrage::descripteurRefaitSansSauvegarde()
{
    // Only the base is copied, without a .dat beside it, so LitFichierBase() has to write the
    // descriptor from NomBase.
    QFile::copy(RepLib + QStringLiteral("BDD_Principale.mdb"), RepData + QStringLiteral("BDD_Films.mdb"));
    FichierBase = QStringLiteral("BDD_Films.mdb");
    NomBase = QStringLiteral("Films");
    LitFichierBase();
    QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
    QCOMPARE(Contenu(RepData + QStringLiteral("BDD_Films.dat")), QStringLiteral("Films\r\n00/00/0000\r\n"));
    QVERIFY(!Contenu(RepData + QStringLiteral("BDD_Films.dat")).contains(QDate::currentDate().toString(Qt::ISODate)));
}

void TestPremierDemarrage::descripteurIncomplet_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("date");
    QTest::newRow("two lines") << QByteArray("Séries\r\n01/02/2026\r\n") << "Séries" << "01/02/2026";
    QTest::newRow("name only") << QByteArray("Séries\r\n") << "Séries" << "";
    // Nothing can be read here, so the name set beforehand, Registre, stays and the date is empty.
    QTest::newRow("empty file") << QByteArray() << "Registre" << "";
    QTest::newRow("three lines take the first pair") << QByteArray("A\r\n01/01/2026\r\nB\r\n") << "A" << "01/01/2026";
    // The comma belongs to the name: fields are split by line, and a lone LF ends a line too.
    QTest::newRow("name with a comma") << QByteArray("Films, séries\n05/05/2026\n") << "Films, séries" << "05/05/2026";
    // Byte E9 followed by a plain letter is not valid UTF-8, so the text must be read as
    // Windows-1252. The literal is cut in two because the hex escape would otherwise take the next
    // "e" as one more digit.
    QTest::newRow("Windows-1252 text") << QByteArray("Ann\xe9" "es 50\r\n00/00/0000\r\n") << "Années 50" << "00/00/0000";
}

void TestPremierDemarrage::descripteurIncomplet()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nom);
    QFETCH(QString, date);
    FichierBase = QStringLiteral("BDD_Series.mdb");
    // A name found in no other row, to tell a name that was kept from one that was read.
    NomBase = QStringLiteral("Registre");
    QFile f(RepData + QStringLiteral("BDD_Series.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    LitFichierBase();
    QCOMPARE(NomBase, nom);
    QCOMPARE(DateSauveBase, date);
}

// The steps build on each other's files and settings, so their order matters. The count of notices
// goes 2, 2, 3, 4 and stays at 4.
void TestPremierDemarrage::basesReferenceCopieesPuisConnues()
{
    // Both copied at this start: each is announced once, Brume first, and both are then known.
    InstalleBasesDepart();
    QCOMPARE(m_annoncees, (QStringList{"Brume", "Tessel"}));
    QCOMPARE(LitReglage(QStringLiteral("Base Tessel")), QStringLiteral("1"));
    QCOMPARE(LitReglage(QStringLiteral("Base Brume")), QStringLiteral("1"));
    QVERIFY(QFile::exists(RepData + QStringLiteral("BDD_Tessel.mdb")));
    QVERIFY(QFile::exists(RepData + QStringLiteral("BDD_Brume.mdb")));

    // The next start finds both bases in place and tells nothing.
    InstalleBasesDepart();
    QCOMPARE(m_annonces, 2);
    QCOMPARE(LitReglage(QStringLiteral("Base Tessel")), QStringLiteral("1"));

    // A base copied at an earlier start and never announced (the program ended first) stays
    // due: the next start announces it instead of marking it known.
    EcritReglage(QStringLiteral("Base Tessel"), QStringLiteral("2"));
    InstalleBasesDepart();
    // Setting "2" means copied but not yet announced; only Tessel was put back to it, so only
    // Tessel is told again.
    QCOMPARE(m_annoncees, (QStringList{"Brume", "Tessel", "Tessel"}));
    QCOMPARE(LitReglage(QStringLiteral("Base Tessel")), QStringLiteral("1"));

    // A notice that cannot mark its base is not shown over and over.
    AnnonceBasesReference = [this] { ++m_annonces; };
    EcritReglage(QStringLiteral("Base Brume"), QStringLiteral("2"));
    InstalleBasesDepart();
    // One more call, 3 + 1 = 4, although Brume is still due after it: the loop must stop when a
    // notice changes nothing.
    QCOMPARE(m_annonces, 4);
    EcritReglage(QStringLiteral("Base Brume"), QStringLiteral("1"));

    // A reference base the Lib folder does not deliver is left alone.
    QFile::remove(RepLib + QStringLiteral("BDD_Brume.mdb"));
    // Also removed from Data, where the copy made by the first step would make the check below
    // fail.
    QFile::remove(RepData + QStringLiteral("BDD_Brume.mdb"));
    InstalleBasesDepart();
    QVERIFY(!QFile::exists(RepData + QStringLiteral("BDD_Brume.mdb")));
    QCOMPARE(m_annonces, 4);
}

void TestPremierDemarrage::basesLivreesParLaConstruction_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("films");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("realisateur");
    QTest::newRow("first-use base") << "BDD_Principale.mdb" << 1 << "CINARIA VELTA" << "";
    QTest::newRow("Tessel") << "BDD_Tessel.mdb" << 8 << "QUAI DES BRUMES (LE)" << "Marcel Carné";
    QTest::newRow("Brume") << "BDD_Brume.mdb" << 8 << "SEPT SAMOURAIS (LES)" << "Akira Kurosawa";
}

// The bases the build writes into the Lib folder open as collections, with their films and
// the name and link rows the look-ups of other collections read.
void TestPremierDemarrage::basesLivreesParLaConstruction()
{
    QFETCH(QString, base);
    QFETCH(int, films);
    QFETCH(QString, titre);
    QFETCH(QString, realisateur);
    auto db = Dao::Database::open(Systeme::DossierLib() + QLatin1Char('/') + base, Dao::OpenMode::ReadOnly);
    auto compte = db->openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM movie"), Dao::RecordsetType::Snapshot);
    QCOMPARE(compte->value(QStringLiteral("n")).toString(), QString::number(films));
    auto film = db->openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                                  {titre});
    QVERIFY(!film->eof());
    QCOMPARE(film->value(QStringLiteral("real")).toString(), realisateur);
    // The film of the first-use base has no director, so there is no link or name row to look for.
    if (realisateur.isEmpty())
        return;
    auto lien = db->openRecordset(QStringLiteral("SELECT nom FROM lstreal WHERE titre = ?"),
                                  Dao::RecordsetType::Snapshot, {titre});
    QVERIFY(!lien->eof());
    QCOMPARE(lien->value(QStringLiteral("nom")).toString(), realisateur);
    auto nom = db->openRecordset(QStringLiteral("SELECT nbf FROM real WHERE lib = ?"), Dao::RecordsetType::Snapshot,
                                 {realisateur});
    QVERIFY(!nom->eof());
    // Only a lower bound: the row tells one film of this director, not how many of the base's
    // films are his.
    QVERIFY(nom->value(QStringLiteral("nbf")).toString().toInt() >= 1);
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included at the end, as below, or
// the program does not link.
CV_TEST_MAIN(TestPremierDemarrage)
#include "tst_premierdemarrage.moc"

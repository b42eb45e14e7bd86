// Taking the active base into use: the opening, the empty base, the open-error dialog, the
// recreation from the template and the regeneration by the maintenance program.
#include "Base.h"
#include "BaseBuilder.h"
#include "CacheAgrandi.h"
#include "Dialogues.h"
#include "Historique.h"
#include "Maintenance.h"
#include "RegistreVideotheque.h"
#include "Scalaire.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Videotheque;
using Dialogues::vbNo;
using Dialogues::vbOK;
using Dialogues::vbYes;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Gives the SHA-1 digest of the whole file, so a test can tell whether a single byte changed. A
// file that cannot be opened gives an empty array, which never equals a real 20-byte digest.
QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// Built afresh at each call from the two globals, so it follows whatever init() set. They are
// joined with no separator, so RepData must end with a slash.
QString cheminBase()
{
    return RepData + FichierBase;
}

// Replaces the file's content. QVERIFY expands to a bare return, which is why this helper has to
// return void; on failure it marks the running test as failed and leaves only this function.
void ecrit(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

// A stand-in for the maintenance program: a script that runs `corps` with the command word as $1.
void programmeMaintenance(const QByteArray &corps)
{
    const QString chemin = RepProgramme + QString::fromLatin1(ProgrammeMaintenance);
    ecrit(chemin, "#!/bin/sh\n" + corps + "\n");
    // The owner's execute right has to be added by hand, because a file written through QFile is
    // not executable and the script could not be started as a program.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The text of the recreation question for a given error number. arg() binds tighter than +, so it
// fills only the %1 of the first literal; the base names quoted there must match those set in
// init().
QString questionRecreer(long numero)
{
    return QStringLiteral("Erreur n°(%1) pendant l'ouverture de la base de données : Test (BDD_Test.mdb). ").arg(numero)
           + CrLf + CrLf + QStringLiteral("Voulez-vous recréer cette base ?") + CrLf
           + QStringLiteral("ATTENTION, Toutes les données seront effacées !!!");
}

} // namespace

// Every private slot is a test run between init() and cleanup(), except those two and the slots
// ending in _data, which supply the rows for the test of the same name. The tests talk to the
// application through the globals of Videotheque, so one that changes a global relies on the next
// init() to put it back.
class TestOuverture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ouvertureReussie();
    void titreCourantApresChangementDeBase();
    void baseVideRecreee();
    void baseVideRefusee();
    void baseVideEnLectureSeule();
    void lectureSeuleNEcritRien();
    void historiqueInutilisable();
    void baseIllisible_data();
    void baseIllisible();
    void recreationGardeLAncienFichier();
    void baseAbsente();
    void baseVerrouillee();
    void regenerationApresErreur();
    void regenerationEchoueeDite();
    void regenerationBornee_data();
    void regenerationBornee();
    void marqueurAncienIgnore();
    void cacheDeLaBase();
    void cacheTenu();

private:
    int m_fins = 0; // ends at once asked
};

// Runs before each test and again before each data row, so no case depends on what an earlier one
// left behind.
void TestOuverture::init()
{
    m_fins = 0;
    // Counts the requests to end the program instead of obeying them; otherwise refusing an empty
    // base would stop the test run itself.
    Systeme::RemplaceFinImmediate([this] { ++m_fins; });
    // Closes what may still be open before the directories and the file name change under it.
    FermeBase();
    RepData = cvtest::DossierDonnees();
    RepProgramme = cvtest::DossierDonnees(QStringLiteral("Programme"));
    // The library directory comes from the environment and gets its slash here, since the
    // template's name is appended to it directly.
    RepLib = qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/');
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Test");
    BaseEnEcriture = true;
    // With this set, opening leaves TitreEnCours empty; the tests that want a current title clear
    // it first.
    PremierAffichage = true;
    TitreEnCours.clear();
    // These three flags are cleared because opening or regenerating raises them, and a value left
    // from an earlier test would make the checks on them meaningless.
    ConseilRegen = false;
    MajListeFilms = false;
    RelireSelection = false;
    QFile::remove(cheminBase());
    QFile::remove(FichierHistorique());
}

// Runs even when a test stopped halfway at a failed check. The base is closed before its directory
// is deleted.
void TestOuverture::cleanup()
{
    FermeBase();
    QDir(RepData).removeRecursively();
    QDir(RepProgramme).removeRecursively();
}

void TestOuverture::ouvertureReussie()
{
    // The films are added out of alphabetical order, so finding ALIEN current further down proves
    // that the index on the title is in force and not the order of insertion. The builder is a
    // temporary, gone by the end of this statement and so before the base is opened.
    cvtest::BaseBuilder(cheminBase()).film("CHARLOT").film("ALIEN").film("BRAZIL");
    Historique[1][HistoriqueTitre] = QStringLiteral("GARDE");
    // Takes the place of the user for as long as it lives: it records the questions asked and
    // hands out the answers given to repond() in order. Without an answer queued, as here, the
    // test expects no question at all.
    Dialogues::Script script;
    QVERIFY(OuvreBase());
    QVERIFY(script.questions().isEmpty());
    QCOMPARE(NbFilms, 3L);
    QCOMPARE(NbFilmsSelection, NbFilms);
    QVERIFY(RelireSelection);
    QVERIFY(MajListeFilms);
    QCOMPARE(RsFilms->index(), QStringLiteral("titre"));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
    QCOMPARE(RsSelection->type(), Dao::RecordsetType::Snapshot);
    QVERIFY(!BaseFilms->isReadOnly());
    // No history file yet: one is made with a single blank, the title history left as it was.
    QFile hst(FichierHistorique());
    QVERIFY(hst.open(QIODevice::ReadOnly));
    QCOMPARE(hst.readAll(), QByteArray(" \r\n"));
    QCOMPARE(Historique[1][HistoriqueTitre], QStringLiteral("GARDE"));
    QVERIFY(TitreEnCours.isEmpty());
}

void TestOuverture::titreCourantApresChangementDeBase()
{
    cvtest::BaseBuilder(cheminBase()).film("ZORRO").film("BATMAN");
    // Past the first display, opening sets the current title to the first film in title order:
    // BATMAN, though ZORRO was added first.
    PremierAffichage = false;
    QVERIFY(OuvreBase());
    QCOMPARE(TitreEnCours, QStringLiteral("BATMAN"));
}

void TestOuverture::baseVideRecreee()
{
    // An address but no film: the base still counts as empty, so it is the films that decide. The
    // row also makes the file differ from a bare one when the copy is compared.
    cvtest::BaseBuilder(cheminBase()).ligne(QStringLiteral("adresse"), {{"a_nom", "Dupont, Jean"}});
    // Taken before the opening, since afterwards this path holds the recreated base.
    const QByteArray avant = empreinte(cheminBase());
    Dialogues::Script script;
    script.repond(vbYes);
    QVERIFY(OuvreBase());
    QCOMPARE(script.questions().size(), 1);
    const Dialogues::Question q = script.questions().at(0);
    QCOMPARE(q.texte, QStringLiteral("La base est vide. Voulez-vous récréer la base 'Test' ?"));
    QCOMPARE(q.titre, QStringLiteral("Base Vide"));
    QCOMPARE(q.boutons, int(Dialogues::vbYesNo));
    QCOMPARE(q.icone, int(Dialogues::vbCritical));
    // The second of Yes and No is No, so pressing Enter by reflex does not replace the base.
    QCOMPARE(q.boutonParDefaut, 2);
    // The recreated base is not empty: it comes with one film, so a second opening would not ask
    // again.
    QCOMPARE(NbFilms, 1L);
    // The base that was replaced is kept aside, whole.
    QCOMPARE(empreinte(RepData + QStringLiteral("BDD_Test_remplacee_001.mdb")), avant);
}

void TestOuverture::baseVideRefusee()
{
    // The braces matter. With parentheses this statement would be read as the declaration of a
    // local function named cheminBase, and no base would be made.
    cvtest::BaseBuilder{cheminBase()};
    const QByteArray avant = empreinte(cheminBase());
    Dialogues::Script script;
    // No to the recreation, then OK to each of the two messages that follow.
    script.repond(vbNo).repond(vbOK).repond(vbOK);
    QCOMPARE(m_fins, 0);
    // The result is kept because it carries two things: it converts to false when the opening
    // fails, and its baseVideRefusee field tells this refusal from other failures.
    const OuvertureBase o = OuvreBase();
    QVERIFY(!o);
    QVERIFY(o.baseVideRefusee);
    // The program ends once the two messages are closed, nothing saved.
    QCOMPARE(m_fins, 1);
    QCOMPARE(script.questions().size(), 3);
    QCOMPARE(script.questions().at(1).texte, QStringLiteral("Cinaria ne peut pas démarrer avec une base vide !") + CrLf
                                                 + QStringLiteral("Le programme va être fermé."));
    QCOMPARE(script.questions().at(1).titre, QStringLiteral("Base Vide"));
    QCOMPARE(script.questions().at(2).texte,
             QStringLiteral("Essayez les méthodes suivantes : ") + CrLf
                 + QStringLiteral("   1) Tentez de régénérer la base avec l'utilitaire 'Rarozo Cinaria'  ") + CrLf
                 + QStringLiteral("   2) Restaurez la dernière sauvegarde"));
    QCOMPARE(script.questions().at(2).titre, QStringLiteral("Erreur ouverture base de données"));
    QCOMPARE(script.questions().at(2).icone, int(Dialogues::vbInformation));
    QVERIFY(!BaseFilms);
    QCOMPARE(empreinte(cheminBase()), avant);
}

// A base opened for reading only cannot be recreated, so the first dialog has just an OK button.
// That makes two dialogs, against three when the user is asked and refuses.
void TestOuverture::baseVideEnLectureSeule()
{
    cvtest::BaseBuilder{cheminBase()};
    const QByteArray avant = empreinte(cheminBase());
    BaseEnEcriture = false;
    Dialogues::Script script;
    script.repond(vbOK).repond(vbOK);
    QVERIFY(!OuvreBase());
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().at(0).boutons, int(Dialogues::vbOKOnly));
    QCOMPARE(empreinte(cheminBase()), avant);
}

void TestOuverture::lectureSeuleNEcritRien()
{
    cvtest::BaseBuilder(cheminBase()).film("ALIEN").film("BRAZIL");
    const QByteArray avant = empreinte(cheminBase());
    // Kept besides the digest, because a write that puts back the same bytes would change the time
    // but not the content.
    const QDateTime modifiee = QFileInfo(cheminBase()).lastModified();
    BaseEnEcriture = false;
    // Makes the opening also go through the choice of a current title, so that this path is
    // covered by the check that nothing is written.
    PremierAffichage = false;
    QVERIFY(OuvreBase());
    QVERIFY(BaseFilms->isReadOnly());
    try {
        RsFilms->edit();
        RsFilms->setValue(QStringLiteral("vu"), QStringLiteral("1"));
        RsFilms->update();
        // Reached only if none of the three calls above throws. The test does not say which one
        // must refuse, only that the change fails with error 3027.
        QFAIL("a read-only base took a change");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3027L);
    }
    // Closed before the comparison, so that anything written at closing time would be seen too.
    FermeBase();
    QCOMPARE(empreinte(cheminBase()), avant);
    QCOMPARE(QFileInfo(cheminBase()).lastModified(), modifiee);
}

void TestOuverture::historiqueInutilisable()
{
    // A history file that cannot be read or made is no reason to offer recreating the base.
    cvtest::BaseBuilder(cheminBase()).film("ALIEN");
    // A directory bearing the history file's name can neither be read as a file nor be replaced by
    // one, which blocks both the reading and the creation.
    QVERIFY(QDir().mkpath(FichierHistorique()));
    Dialogues::Script script;
    QVERIFY(OuvreBase());
    QVERIFY(script.questions().isEmpty());
    // Removed here because the QFile::remove() in init() does not delete directories.
    QDir(FichierHistorique()).removeRecursively();
}

void TestOuverture::baseIllisible_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("a text file") << QByteArray("Ceci n'est pas une base de données.\r\n").repeated(40);
    QTest::newRow("zeros") << QByteArray(8192, '\0');
    QByteArray debut;
    {
        // The block limits the life of the temporary directory, which is deleted at its end; the
        // bytes needed later are already copied into debut.
        QTemporaryDir dir;
        const QString chemin = dir.filePath(QStringLiteral("BDD_Complete.mdb"));
        cvtest::BaseBuilder b(chemin);
        // 200 films with a 400-character summary each make the base large enough for a third of it
        // to be a substantial piece.
        for (int i = 0; i < 200; ++i)
            b.film(QStringLiteral("FILM %1").arg(i), {{"resume", QString(400, QLatin1Char('x'))}});
        // The builder is closed before the file is read, so that the file is complete on disk.
        b.ferme();
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first third begins exactly like a real base and then stops, so unlike the other two
        // rows it cannot be rejected on its first bytes.
        debut = f.read(f.size() / 3);
    }
    QTest::newRow("a truncated base") << debut;
}

void TestOuverture::baseIllisible()
{
    QFETCH(QByteArray, contenu);
    ecrit(cheminBase(), contenu);
    Dialogues::Script script;
    // One No for the recreation and one for the regeneration offered after it.
    script.repond(vbNo).repond(vbNo);
    QVERIFY(!OuvreBase());
    QCOMPARE(script.questions().size(), 2);
    // Only the start of the message is checked, because the error number may differ from one kind
    // of damage to another.
    QVERIFY2(script.questions().at(0).texte.startsWith(QStringLiteral("Erreur n°(")),
             qPrintable(script.questions().at(0).texte));
    QCOMPARE(script.questions().at(0).boutonParDefaut, 2);
    // Declining the regeneration is a real answer: a question with Yes and No.
    const Dialogues::Question regen = script.questions().at(1);
    QCOMPARE(regen.texte, QStringLiteral("Voulez-vous essayez de régénérer la base : Test (BDD_Test.mdb) ?"));
    QCOMPARE(regen.boutons, int(Dialogues::vbYesNo));
    QVERIFY(!ConseilRegen);
    // The expected digest is computed from the bytes of the data row, which shows that after two
    // refusals the damaged file is still exactly what was written.
    QCOMPARE(empreinte(cheminBase()), QCryptographicHash::hash(contenu, QCryptographicHash::Sha1));
    QVERIFY(!BaseFilms);
}

void TestOuverture::recreationGardeLAncienFichier()
{
    const QByteArray illisible = QByteArray("pas une base").repeated(100);
    ecrit(cheminBase(), illisible);
    Dialogues::Script script;
    // Yes to the recreation, then OK to the message that tells where the old file was kept.
    script.repond(vbYes).repond(vbOK);
    QVERIFY(OuvreBase());
    QCOMPARE(script.questions().at(0).texte, questionRecreer(3343));
    QCOMPARE(NbFilms, 1L);
    const QString copie = RepData + QStringLiteral("BDD_Test_remplacee_001.mdb");
    QCOMPARE(empreinte(copie), QCryptographicHash::hash(illisible, QCryptographicHash::Sha1));
    // The message shows the path in the platform's own form, so the expected path is converted
    // before the search.
    QVERIFY(script.questions().at(1).texte.contains(QDir::toNativeSeparators(copie)));
}

// init() has already removed the file, so nothing needs preparing. A missing base is only
// reported: no recreation is offered.
void TestOuverture::baseAbsente()
{
    Dialogues::Script script;
    script.repond(vbOK);
    QVERIFY(!OuvreBase());
    QCOMPARE(script.questions().size(), 1);
    QVERIFY(script.questions().at(0).texte.contains(QStringLiteral("introuvable")));
    QCOMPARE(script.questions().at(0).boutons, int(Dialogues::vbOKOnly));
    // The failed attempt must not leave a new file behind, or the next start would find a base
    // where there was none.
    QVERIFY(!QFileInfo::exists(cheminBase()));
}

void TestOuverture::baseVerrouillee()
{
    cvtest::BaseBuilder(cheminBase()).film("ALIEN");
    // A second connection holding the base exclusively plays the other program. It has to stay
    // open until OuvreBase() has returned.
    auto autre = Dao::Database::open(cheminBase(), Dao::OpenMode::Exclusive);
    const QByteArray avant = empreinte(cheminBase());
    Dialogues::Script script;
    script.repond(vbOK);
    QVERIFY(!OuvreBase());
    // A single dialog: a base that is merely in use is not damaged, so neither recreation nor
    // regeneration is proposed.
    QCOMPARE(script.questions().size(), 1);
    QVERIFY2(script.questions().at(0).texte.contains(QStringLiteral("utilisée par un autre programme")),
             qPrintable(script.questions().at(0).texte));
    autre->close();
    QCOMPARE(empreinte(cheminBase()), avant);
}

void TestOuverture::regenerationApresErreur()
{
    ecrit(cheminBase(), QByteArray("endommagée").repeated(50));
    // The stand-in repairs the base from the template and says so with the marker.
    programmeMaintenance("[ \"$1\" = ovrinregen ] || exit 3\n"
                         "cp '" + (RepLib + QString::fromLatin1(NomGabarit)).toUtf8() + "' '" + cheminBase().toUtf8()
                         + "'\nchmod u+w '" + cheminBase().toUtf8() + "'\necho ok > '" + RepData.toUtf8()
                         + "okregen.sav'");
    Dialogues::Script script;
    // No to the recreation leads to the offer of a regeneration, which is accepted; the base is
    // then opened again within the same call to OuvreBase().
    script.repond(vbNo).repond(vbYes);
    QVERIFY(OuvreBase());
    QVERIFY(ConseilRegen);
    QCOMPARE(NbFilms, 1L);
    // The marker is consumed once read, so it cannot be taken for the answer of a later run.
    QVERIFY(!QFileInfo::exists(RepData + QStringLiteral("okregen.sav")));
}

// A repair the maintenance program reports as failed is told, with its reason, and is not taken
// for done; the request and the mark of an unfinished run are cleared, so no start repeats it.
void TestOuverture::regenerationEchoueeDite()
{
    ecrit(cheminBase(), QByteArray("endommagée").repeated(50));
    // Sets up the state a run cut short would leave: this mark, and the request in the settings
    // below. Both must be gone at the end even though the repair fails.
    ecrit(MarqueRegeneration(cheminBase()), "2026-12-17T10:00:00\r\n");
    RegistreVideotheque::OuvreCles();
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Regeneration Base"),
                                     QStringLiteral("1"));
    // The doubled backslashes reach the shell as \r\n, which printf turns into a line ending. The
    // marker exists but starts with "erreur :" instead of ok, so its presence alone does not mean
    // success.
    programmeMaintenance("printf 'erreur : la table des films est illisible (erreur 3343)\\r\\n' > '" + RepData.toUtf8()
                         + "okregen.sav'");
    Dialogues::Script script;
    // No to the recreation, Yes to the regeneration, OK to the report of its failure.
    script.repond(vbNo).repond(vbYes).repond(vbOK);
    QVERIFY(!OuvreBase());
    QCOMPARE(script.questions().size(), 3);
    const Dialogues::Question echec = script.questions().at(2);
    QVERIFY2(echec.texte.startsWith(QStringLiteral("La régénération de la base 'Test' a échoué :")), qPrintable(echec.texte));
    QVERIFY2(echec.texte.contains(QStringLiteral("la table des films est illisible (erreur 3343)")), qPrintable(echec.texte));
    QCOMPARE(echec.icone, int(Dialogues::vbCritical));
    QVERIFY(!ConseilRegen);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Regeneration Base")),
             QStringLiteral("0"));
    QVERIFY(!RegenerationInachevee(cheminBase()));
    QVERIFY(!QFileInfo::exists(RepData + QStringLiteral("okregen.sav")));
    QVERIFY(!BaseFilms);
}

void TestOuverture::regenerationBornee_data()
{
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QString>("message");
    // The script sleeps longer than the 1.5 seconds allowed by the test, so the wait has to give
    // up by itself.
    QTest::newRow("never answers") << QByteArray("sleep 5") << QStringLiteral("n'a pas répondu dans le délai prévu");
    // Here the program is over almost at once, and the message must say so instead of blaming the
    // delay.
    QTest::newRow("ends without the marker") << QByteArray("exit 1") << QStringLiteral("s'est terminé sans achever");
}

void TestOuverture::regenerationBornee()
{
    QFETCH(QByteArray, corps);
    QFETCH(QString, message);
    programmeMaintenance(corps);
    Dialogues::Script script;
    script.repond(vbOK);
    QElapsedTimer chrono;
    chrono.start();
    // Called directly, without a base, to test the wait alone. The limit is in milliseconds.
    QVERIFY(!LanceRegeneration(1500));
    // Well above the limit of 1500 but below the 5 seconds of the sleeping script, so passing
    // proves that the wait was cut off and did not simply last as long as the program.
    QVERIFY(chrono.elapsed() < 4000);
    QCOMPARE(script.questions().size(), 1);
    QVERIFY2(script.questions().at(0).texte.contains(message), qPrintable(script.questions().at(0).texte));
}

void TestOuverture::marqueurAncienIgnore()
{
    // A marker left from an earlier run must not end this wait before the program has run.
    ecrit(RepData + QStringLiteral("okregen.sav"), "ok");
    // The script waits a second, writes "fait", and only then the marker. Had the old marker ended
    // the wait, "fait" would not exist yet when it is looked for below.
    programmeMaintenance("sleep 1\necho ok > '" + RepData.toUtf8() + "fait'\necho ok > '" + RepData.toUtf8()
                         + "okregen.sav'");
    QVERIFY(LanceRegeneration(10000));
    QVERIFY(QFileInfo::exists(RepData + QStringLiteral("fait")));
    QVERIFY(!QFileInfo::exists(RepData + QStringLiteral("okregen.sav")));
}

// The two tests defined below still run: the list of slots comes from the class declaration, not
// from where the bodies stand.
CV_TEST_MAIN(TestOuverture)
// The base in use reads with the engine's page cache; a long transaction's larger one gives
// it back when it ends, even when that transaction fails.
void TestOuverture::cacheDeLaBase()
{
    cvtest::BaseBuilder(cheminBase()).film("ALIEN");
    Dialogues::Script script;
    QVERIFY(OuvreBase());
    // Asks the connection afresh at each call. SQLite gives a cache size set in KiB as a negative
    // number, a positive one being a count of pages, hence the minus signs in the comparisons.
    const auto taille = [] { return cvtest::scalar(BaseFilms->handle(), "PRAGMA cache_size"); };
    QCOMPARE(taille(), qint64(-Dao::Database::PageCacheKiB));
    {
        const CacheAgrandi cache(*BaseFilms);
        QCOMPARE(taille(), qint64(-CacheAgrandi::Ko));
    }
    QCOMPARE(taille(), qint64(-Dao::Database::PageCacheKiB));
    try {
        // Declared inside the try block so that the exception destroys it on the way out; the size
        // is therefore already restored when it is read after the catch.
        const CacheAgrandi cache(*BaseFilms);
        BaseFilms->execute(QStringLiteral("INSERT INTO inconnue (x) VALUES (1)"));
        QFAIL("an unknown table is written");
    } catch (const cv::Error &) {
    }
    QCOMPARE(taille(), qint64(-Dao::Database::PageCacheKiB));
}

// A printout's cache held at its size: a walk of a table four times the connection's bound
// leaves it about where it was (it filled the bound), the pages a transaction changes are kept
// to the commit rather than written out before it, and the connection's own settings return.
void TestOuverture::cacheTenu()
{
    cvtest::BaseBuilder(cheminBase()).film("ALIEN");
    Dialogues::Script script;
    QVERIFY(OuvreBase());
    sqlite3 *db = BaseFilms->handle();
    const auto valeur = [db](const char *sql) { return cvtest::scalar(db, sql); };
    // The bytes SQLite now holds in page caches for this connection. The high-water value is
    // required by the call but not used, and the final 0 asks for no reset.
    const auto tenu = [db] {
        int octets = 0, plus = 0;
        sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &octets, &plus, 0);
        return qint64(octets);
    };
    // 32000 blobs of 2000 bytes make 64,000,000 bytes, just over the 62,914,560 that the sums
    // below must exceed. Random content keeps the rows from being alike.
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TABLE grand (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32000) "
                          "INSERT INTO grand SELECT randomblob(2000) FROM n",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const qint64 taille = valeur("PRAGMA cache_size"), debord = valeur("PRAGMA cache_spill");
    const qint64 borne = qint64(Dao::Database::PageCacheKiB) * 1024;
    // Drops the pages left by the insertion, so that what is measured next comes from the walk
    // alone.
    sqlite3_db_release_memory(db);
    QVERIFY(valeur("SELECT sum(length(x)) FROM grand") > 60 * 1024 * 1024);
    // The reference case: with the ordinary settings the walk fills at least three quarters of the
    // bound. Without it, the small figure measured later would prove nothing.
    QVERIFY2(tenu() > borne * 3 / 4, qPrintable(QString::number(tenu())));
    // Emptied again, otherwise the pages of this first walk would be counted against the held
    // cache.
    sqlite3_db_release_memory(db);
    const QString fichier = cheminBase();
    {
        const CacheTenu cache(*BaseFilms);
        QVERIFY(valeur("SELECT sum(length(x)) FROM grand") > 60 * 1024 * 1024);
        // A quarter above the minimum is tolerated, since the cache does not stop exactly at its
        // nominal size.
        QVERIFY2(tenu() < qint64(CacheTenu::KoMinimum) * 1024 * 5 / 4, qPrintable(QString::number(tenu())));
        const qint64 avant = QFileInfo(fichier).size();
        // The transaction is left open on purpose: 4000 blobs of 2000 bytes, 8,000,000 in all, are
        // changed but not committed.
        QCOMPARE(sqlite3_exec(db,
                              "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                              "INSERT INTO grand SELECT randomblob(2000) FROM n",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The file has not grown, so no new page was written out ahead of the commit, although the
        // changes are larger than 7 MiB.
        QCOMPARE(QFileInfo(fichier).size(), avant);
        QCOMPARE(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        // The commit writes them all at once: 8,000,000 bytes of blobs exceed the 7,340,032 asked
        // for here.
        QVERIFY(QFileInfo(fichier).size() > avant + 7 * 1024 * 1024);
    }
    // Read after the block, once the destructor of the held cache has run; both settings must be
    // back to the values noted before it.
    QCOMPARE(valeur("PRAGMA cache_size"), taille);
    QCOMPARE(valeur("PRAGMA cache_spill"), debord);
}

#include "tst_ouverture.moc"

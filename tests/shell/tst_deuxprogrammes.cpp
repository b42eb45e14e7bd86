// Two programs on one computer: the main program started again for another user of the same
// computer (another runtime folder, the same data folder) must not write over the first one's
// saves. The first is the real program, started on this test's home; the second is this test,
// through the start-up's schema check.
#include "Base.h"
#include "Dialogues.h"
#include "Horloge.h"
#include "Ldb.h"
#include "LockFile.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Upgrade.h"
#include "Videotheque.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Videotheque;

namespace {

// The real main program, run for another user of this computer: a runtime folder of its own,
// so that the single-instance check does not see this test.
class AutreProgramme
{
public:
    AutreProgramme()
    {
        QProcessEnvironment env = shelltest::EnvironnementProgramme();
        const QString runtime = QDir(cvtest::homePath()).filePath(QStringLiteral("runtime-autre"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // It notes when its main window shows a film (having pressed "Films" on its menu).
        m_chrono = QDir(cvtest::homePath()).filePath(QStringLiteral("chrono-autre.txt"));
        QFile::remove(m_chrono);
        env.insert(QStringLiteral("CINARIA_CHRONO"), m_chrono);
        m_programme.setProcessEnvironment(env);
        m_programme.setProcessChannelMode(QProcess::ForwardedChannels);
        m_programme.start(QCoreApplication::applicationDirPath() + QStringLiteral("/cinaria-velta"), {});
    }
    ~AutreProgramme() { arrete(); }

    // True once its main window shows a film of the base it holds open.
    bool attendFiche(const QString &verrou)
    {
        QDeadlineTimer attente(30000);
        while (!attente.hasExpired() && m_programme.state() != QProcess::NotRunning) {
            QFile f(m_chrono);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("fiche ") && Dao::LockFile::inUse(verrou))
                return true;
            QTest::qWait(20);
        }
        return false;
    }
    void arrete()
    {
        if (m_programme.state() == QProcess::NotRunning)
            return;
        m_programme.kill();
        m_programme.waitForFinished(10000);
    }

private:
    QProcess m_programme;
    QString m_chrono;
};

QString Verrou() { return LireLDB::FichierVerrou(); }

} // namespace

class TestDeuxProgrammes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { BaseEnEcriture = true; }
    void memeOrdinateur();
    void maintenanceAttendue_data();
    void maintenanceAttendue();
};

// The first program has the base open: the second is read-only for its whole run and says so,
// naming this computer; once the first is gone (killed, its lock file left), it writes again.
void TestDeuxProgrammes::memeOrdinateur()
{
    shelltest::DejaUtilise();
    QVERIFY(ChargeReglages());
    QVERIFY(QFileInfo::exists(RepData + FichierBase));
    AutreProgramme premier;
    QVERIFY2(premier.attendFiche(Verrou()), "the first program never showed a film");
    {
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        QVERIFY(MiseANiveauBase());
        QVERIFY(!BaseEnEcriture);
        QCOMPARE(script.questions().size(), 1);
        const Dialogues::Question avis = script.questions().at(0);
        QCOMPARE(avis.titre, QStringLiteral("Cinaria Velta - Informations Base de données"));
        QVERIFY2(avis.texte.contains(QStringLiteral("\r\n- ") + Dao::LockFile::computerName()
                                     + QStringLiteral(" (ce PC)\r\n")),
                 qPrintable(avis.texte));
        QVERIFY2(avis.texte.contains(QStringLiteral("en lecture seule")), qPrintable(avis.texte));
    }
    // The run opens the base read-only: no save of this run can reach the first one's rows.
    QVERIFY(OuvreBase());
    QVERIFY(RsFilms);
    FermeBase();

    premier.arrete();
    QVERIFY(QFile::exists(Verrou()));
    QVERIFY(!Dao::LockFile::inUse(Verrou()));
    {
        Dialogues::Script script;
        QVERIFY(MiseANiveauBase());
        QVERIFY(BaseEnEcriture);
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
    }
}

// The maintenance program this program starts and waits for at its start (the regeneration
// asked at the last exit, the backup that is due) is no other user: the schema check that
// follows leaves the base writable.
void TestDeuxProgrammes::maintenanceAttendue_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("apres"); // empty: the number of the day of the start
    QTest::newRow("regeneration") << "Regeneration Base" << "1" << "0";
    QTest::newRow("backup") << "Sauvegardes Date" << "0" << "";
}

void TestDeuxProgrammes::maintenanceAttendue()
{
    QFETCH(QString, reglage);
    QFETCH(QString, valeur);
    QFETCH(QString, apres);
    shelltest::DejaUtilise();
    EcritReglage(reglage, valeur);
    cvtest::Horloge horloge;
    {
        Dialogues::Script script;
        QVERIFY(ChargeReglages());
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
    }
    horloge.arrete();
    // Done by the maintenance program itself.
    if (apres.isEmpty())
        CV_COMPARE_HORLOGE(LitReglage(reglage), horloge, cvtest::NumeroJourTexte);
    else
        QCOMPARE(LitReglage(reglage), apres);
    Dialogues::Script script;
    QVERIFY(MiseANiveauBase());
    QVERIFY(BaseEnEcriture);
    QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
}

CV_TEST_MAIN(TestDeuxProgrammes)
#include "tst_deuxprogrammes.moc"

/*
 * Runs the backup and regeneration routines against a shell script put where they expect the
 * maintenance program, then checks the messages, globals, settings and files they leave.
 * EcritProgramme() writes that script: it first records its arguments in the trace file, then runs
 * the body a test gives, which writes a marker or fails to. The trace tells whether the program
 * was started and with what argument, while the marker tells the routines how it went.
 * VerrouAbandonne() and real locks stand for bases open elsewhere. init() must have set the
 * folders first, since the script and the trace take their paths from them.
 */
#include "Base.h"
#include "Basic.h"
#include "Dialogues.h"
#include "Horloge.h"
#include "LockFile.h"
#include "Maintenance.h"
#include "Reglages.h"
#include "Sauvegarde.h"
#include "ShellTest.h"
#include "TestMain.h"

#include <QDate>
#include <QDir>
#include <QFile>

using namespace Dialogues;
using namespace Videotheque;

// The backups and regenerations asked of the maintenance program, with a stand-in program: a
// small script at the maintenance program's place that writes, or never writes, its marker.
class TestSauvegardeAuto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sauvegardeGenerale_data();
    void sauvegardeGenerale();
    void basesNonSauvees_data();
    void basesNonSauvees();
    void dossierSauvegardesAbsent();
    void sauvegardeDue_data();
    void sauvegardeDue();
    void baseOuverteRetardeLaSauvegarde();
    void regenerationRefuseeSurBaseOuverte();
    void regenerationInachevee_data();
    void regenerationInachevee();
    void demandeRegeneration_data();
    void demandeRegeneration();
    void dateProchaineSauvegarde();

private:
    void EcritProgramme(const QString &corps);
    void VerrouAbandonne(const QString &base);
    QString m_trace; // a file the stand-in writes to show it ran
};

// Must be called after init() and before the routine under test, because the paths are written
// into the script as they are now.
void TestSauvegardeAuto::EcritProgramme(const QString &corps)
{
    QFile f(RepProgramme + QString::fromLatin1(ProgrammeMaintenance));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The arguments are recorded before the body runs, so even a body that exits at once leaves a
    // trace. The three values go in through one arg() call, which replaces them in a single pass:
    // a percent sign inside a path or a body is not taken for a place to fill.
    f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nMARQUEUR='%2'\n%3\n")
                .arg(m_trace, RepSauvegardes + QString::fromLatin1(MarqueurSauvegarde), corps)
                .toUtf8());
    f.close();
    // A file made by QFile is not executable by default, and without this bit the start itself
    // would fail, as in the row with no program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// The lock file a program killed while it had `base` open leaves: its entry written, no byte
// of it held.
void TestSauvegardeAuto::VerrouAbandonne(const QString &base)
{
    const QString chemin = Dao::LockFile::pathFor(base);
    QByteArray octets;
    {
        // The bytes are read while the lock is held, when the entry is sure to be in the file. The
        // lock goes at the end of this block, and the file is then written anew by a handle that
        // locks nothing.
        auto tenu = Dao::LockFile::acquire(base, false);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        octets = f.readAll();
    }
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
    f.close();
    // Exactly one entry: a single program had the base open.
    QCOMPARE(octets.size(), qsizetype(Dao::LockFile::kEntrySize));
    // Checks the helper's own result, since the tests using it mean nothing if the file still
    // counts as held.
    QVERIFY(!Dao::LockFile::inUse(chemin));
}

void TestSauvegardeAuto::init()
{
    shelltest::EffaceReglages();
    RepProgramme = shelltest::DossierVide(QStringLiteral("programme"));
    RepSauvegardes = shelltest::DossierVide(QStringLiteral("sauvegardes"));
    RepData = shelltest::DossierVide(QStringLiteral("data"));
    // Built from RepProgramme, so it has to come after it. The trace lies outside the backup
    // folder, which one test deletes.
    m_trace = RepProgramme + QStringLiteral("trace.txt");
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NomBase = QStringLiteral("Principale");
    // The routines write these globals, which outlive a test. The failure rows rely on the values
    // set here to show that nothing was changed.
    NbFichiersSauves = 0;
    DateSauveBase = QStringLiteral("00/00/0000");
    SauvegardeFaite = false;
    SauvegardesBases.clear();
}

void TestSauvegardeAuto::sauvegardeGenerale_data()
{
    QTest::addColumn<QString>("corps");
    QTest::addColumn<bool>("marqueurAncien");
    QTest::addColumn<int>("delaiMs");
    QTest::addColumn<bool>("faite");
    QTest::addColumn<int>("fichiers");
    QTest::addColumn<QString>("message");

    // Twenty seconds, far more than the scripts need, so that a slow machine does not turn a good
    // row into a timeout.
    const int large = 20000;
    // The doubled backslashes reach the shell as \r\n, which printf turns into CR LF; the count
    // read must be 3 despite the line end.
    QTest::newRow("marker written") << "printf '3\\r\\n' > \"$MARQUEUR\"" << false << large << true << 3 << "";
    // The script gives up with code 3 if it finds a marker, so this row passes only when the old
    // one is deleted before the start, not after.
    QTest::newRow("stale marker deleted before the start")
        << "[ -e \"$MARQUEUR\" ] && exit 3\nprintf '2' > \"$MARQUEUR\"" << true << large << true << 2 << "";
    // The marker being there is what makes the backup done; a text that is no number only brings
    // the count to 0.
    QTest::newRow("marker that is no number") << "printf 'ok' > \"$MARQUEUR\"" << false << large << true << 0 << "";
    // The script goes on for three seconds after its marker, and the backup still counts as done
    // with its 4 files.
    QTest::newRow("marker written, program still running")
        << "printf '4' > \"$MARQUEUR\"\nsleep 3" << false << large << true << 4 << "";
    // An exit code of 0 proves nothing by itself: without a marker the backup has failed.
    QTest::newRow("program ends without a marker")
        << "exit 0" << false << large << false << 0
        << "Le programme de maintenance 'Rarozo Cinaria' s'est terminé sans achever la sauvegarde.";
    // The wait ends after 500 ms, long before the script's five seconds. The message counts in
    // minutes and must say 1 here, not 0.
    QTest::newRow("program never ends") << "sleep 5" << false << 500 << false << 0
                                        << "La sauvegarde n'est pas terminée après 1 minute(s)";
    // An empty body means that no script is written at all, so it is the start that fails.
    QTest::newRow("no program") << "" << false << large << false << 0
                                << "Le programme de maintenance 'Rarozo Cinaria' n'a pas pu être lancé";
}

void TestSauvegardeAuto::sauvegardeGenerale()
{
    QFETCH(QString, corps);
    QFETCH(bool, marqueurAncien);
    QFETCH(int, delaiMs);
    QFETCH(bool, faite);
    QFETCH(int, fichiers);
    QFETCH(QString, message);

    if (!corps.isEmpty())
        EcritProgramme(corps);
    const QString marqueur = RepSauvegardes + QString::fromLatin1(MarqueurSauvegarde);
    if (marqueurAncien) {
        QFile f(marqueur);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // No row expects 9 files, so a count read from the old marker would show at once.
        f.write("9");
    }
    // On success this list is copied to SauvegardesBases, which is checked below; on failure that
    // global must stay empty.
    EcritReglage(QStringLiteral("Sauvegardes Bases"), QStringLiteral("Principale, Tessel"));

    Script script;
    if (!message.isEmpty())
        script.repond(vbOK);
    // Started before the call and stopped after it, to cover the moment the routine reads the
    // date, even around midnight.
    cvtest::Horloge horloge;
    QCOMPARE(SauvegardeGenerale(delaiMs), faite);
    horloge.arrete();
    // Holds for success and failure alike, the old marker included.
    QVERIFY(!QFile::exists(marqueur));
    if (faite) {
        QVERIFY(script.questions().isEmpty());
        // QCOMPARE wants the same type on both sides, hence the conversion to qint16.
        QCOMPARE(NbFichiersSauves, qint16(fichiers));
        CV_COMPARE_HORLOGE(DateSauveBase, horloge, cvtest::JourTexte);
        QVERIFY(SauvegardeFaite);
        QCOMPARE(SauvegardesBases, QStringLiteral("Principale, Tessel"));
        // A missing trace gives an empty text and so fails the comparison; trimmed() takes off the
        // line end that echo adds.
        QCOMPARE(QString::fromUtf8([this] {
                     QFile f(m_trace);
                     return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
                 }()),
                 QStringLiteral("ovrinsav"));
        return;
    }
    QCOMPARE(script.questions().size(), 1);
    // Only the start and the end of the message are compared, which leaves room for details
    // between them.
    QVERIFY2(script.questions().constFirst().texte.startsWith(message), qPrintable(script.questions().constFirst().texte));
    QVERIFY(script.questions().constFirst().texte.endsWith(
        QStringLiteral("La sauvegarde générale n'a pas été effectuée !\nElle sera retentée au prochain démarrage du "
                       "logiciel.")));
    // Nothing claims a backup that did not happen.
    QCOMPARE(NbFichiersSauves, qint16(0));
    QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
    QVERIFY(!SauvegardeFaite);
    QVERIFY(SauvegardesBases.isEmpty());
}

// The marker names, after its number, the bases the maintenance program could not save: each
// is told with why, and the backup is not announced as done.
void TestSauvegardeAuto::basesNonSauvees_data()
{
    QTest::addColumn<QString>("corps");
    QTest::addColumn<QStringList>("lignes");
    // Whether the base in use was saved, which decides if its date moves to today even though the
    // whole backup counts as failed.
    QTest::addColumn<bool>("activeSauvee");
    QTest::newRow("one base")
        << "printf '1\\r\\nFilms : le disque est plein\\r\\n' > \"$MARQUEUR\""
        << QStringList{QStringLiteral("Cette base n'a pas été sauvegardée :"), QStringLiteral("- Films : le disque est plein")}
        << true;
    // The count is 0 and the lines end with LF alone; the heading must turn to the plural for two
    // bases.
    QTest::newRow("two bases, lines ended by LF")
        << "printf '0\\nFilms : le disque est plein\\nSéries : introuvable\\n' > \"$MARQUEUR\""
        << QStringList{QStringLiteral("Ces bases n'ont pas été sauvegardées :"), QStringLiteral("- Films : le disque est plein"),
                       QStringLiteral("- Séries : introuvable")}
        << true;
    // Principale is the name init() gives the base in use, so its date must not move.
    QTest::newRow("the active base among them")
        << "printf '1\\r\\nPrincipale : le disque est plein\\r\\n' > \"$MARQUEUR\""
        << QStringList{QStringLiteral("Cette base n'a pas été sauvegardée :"), QStringLiteral("- Principale : le disque est plein")}
        << false;
}

void TestSauvegardeAuto::basesNonSauvees()
{
    QFETCH(QString, corps);
    QFETCH(QStringList, lignes);
    QFETCH(bool, activeSauvee);
    EcritProgramme(corps);
    Script script;
    script.repond(vbOK);
    cvtest::Horloge horloge;
    // False although the marker was written and starts with a number: one base named after it is
    // enough to make the backup a failure.
    QVERIFY(!SauvegardeGenerale(20000));
    horloge.arrete();
    // The base in use shows the day of its own last backup.
    if (activeSauvee)
        CV_COMPARE_HORLOGE(DateSauveBase, horloge, cvtest::JourTexte);
    else
        QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.icone, int(vbCritical));
    QCOMPARE(q.texte, lignes.join(QLatin1Char('\n'))
                          + QStringLiteral("\n\nLa sauvegarde générale sera retentée au prochain démarrage du logiciel."));
    // The marker must go here too, although the backup is to be tried again.
    QVERIFY(!QFile::exists(RepSauvegardes + QString::fromLatin1(MarqueurSauvegarde)));
}

void TestSauvegardeAuto::dossierSauvegardesAbsent()
{
    EcritProgramme(QStringLiteral("printf '1' > \"$MARQUEUR\""));
    // Removed after the script is written. The script would work if started, so only the missing
    // folder can stop the backup.
    QDir(RepSauvegardes).removeRecursively();
    Script script;
    script.repond(vbOK);
    QVERIFY(!SauvegardeGenerale());
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().constFirst().texte,
             QStringLiteral("Le dossier des 'Sauvegardes' est introuvable.\n") + RepSauvegardes
                 + QStringLiteral("\n\nAttention !!! Il n'a pas été possible de sauvegarder vos bases de données !"));
    QCOMPARE(script.questions().constFirst().titre, QStringLiteral("Cinaria Velta - Erreur dossier"));
    // The trace would go to the program folder, which still exists, so its absence shows that the
    // program was never started.
    QVERIFY(!QFile::exists(m_trace));
}

void TestSauvegardeAuto::sauvegardeDue_data()
{
    QTest::addColumn<int>("periode");
    QTest::addColumn<int>("ecart"); // days since the last backup, -1 for none on record
    QTest::addColumn<bool>("due");
    QTest::newRow("never backed up") << 5 << -1 << true;
    // The limit is included: with a period of 5, a gap of 4 days is too short while 5 is enough.
    // In the last row the gap 0 is below the period 1.
    QTest::newRow("day D+4") << 5 << 4 << false;
    QTest::newRow("day D+5") << 5 << 5 << true;
    QTest::newRow("day D+6") << 5 << 6 << true;
    QTest::newRow("backed up today, period 1") << 1 << 0 << false;
}

void TestSauvegardeAuto::sauvegardeDue()
{
    QFETCH(int, periode);
    QFETCH(int, ecart);
    QFETCH(bool, due);
    // Read once and used for both the last backup and the day asked about, so a change of day in
    // between cannot alter the gap.
    const qint64 aujourdhui = Basic::NumeroJour();
    PeriodeSauvegardes = qint16(periode);
    // Day number 0 stands for no backup on record. Otherwise a gap of 4 stores today's number less
    // 4.
    JourSauvegardes = ecart < 0 ? 0 : qint32(aujourdhui - ecart);
    QCOMPARE(SauvegardeDue(aujourdhui), due);
}

void TestSauvegardeAuto::baseOuverteRetardeLaSauvegarde()
{
    EcritProgramme(QStringLiteral("printf '1' > \"$MARQUEUR\""));
    // With no backup on record one is due, so only an open base can hold it back.
    PeriodeSauvegardes = 5;
    JourSauvegardes = 0;
    // A lock file that nobody holds (its program was killed) is no base open: the backup runs.
    VerrouAbandonne(RepData + QStringLiteral("BDD_Morte.mdb"));
    {
        // Kept in its own block so that this Script is gone before the next one is created.
        Script script;
        SauvegardeAuDemarrage();
        // value(0) rather than constFirst(), because the list is empty when all goes well.
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
        QVERIFY(QFile::exists(m_trace));
        QVERIFY(SauvegardeFaite);
    }
    // The trace and the flag of the first run would otherwise answer for the second.
    QFile::remove(m_trace);
    SauvegardeFaite = false;

    // Not the active base but another one in the Data folder: one base held there is enough to put
    // off the backup.
    auto verrou = Dao::LockFile::acquire(RepData + QStringLiteral("BDD_Autre.mdb"), false);
    Script script;
    script.repond(vbOK);
    SauvegardeAuDemarrage();
    QCOMPARE(script.questions().size(), 1);
    // A backup put off is told as information, not as an error.
    QCOMPARE(script.questions().constFirst().icone, int(vbInformation));
    QVERIFY(!QFile::exists(m_trace));
    QVERIFY(!SauvegardeFaite);

    // With the lock released, the same call goes through. The Script has no reply left, as no
    // second message is expected.
    verrou.reset();
    SauvegardeAuDemarrage();
    QVERIFY(QFile::exists(m_trace));
    QVERIFY(SauvegardeFaite);
    QCOMPARE(NbFichiersSauves, qint16(1));
}

void TestSauvegardeAuto::regenerationRefuseeSurBaseOuverte()
{
    // The regeneration has its own marker, okregen.sav in the Data folder, so this body does not
    // use the script's MARQUEUR variable.
    EcritProgramme(QStringLiteral("printf 'ok' > '%1okregen.sav'").arg(RepData));
    ConseilRegen = true;
    auto verrou = Dao::LockFile::acquire(RepData + FichierBase, false);
    Script script;
    RegenerationAuDemarrage();
    // Unlike the backup, the regeneration gives way without a message, and the request stays set
    // for a later start.
    QVERIFY(script.questions().isEmpty());
    QVERIFY(!QFile::exists(m_trace));
    QVERIFY(ConseilRegen);

    // Its program killed, the lock file stays and nobody holds it: the regeneration runs.
    verrou.reset();
    // The lock above must be released first: this helper takes the same lock itself, then checks
    // that nobody holds it.
    VerrouAbandonne(RepData + FichierBase);
    RegenerationAuDemarrage();
    QCOMPARE(QString::fromUtf8([this] {
                 QFile f(m_trace);
                 return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
             }()),
             QStringLiteral("ovrinregen"));
}

// A start runs the regeneration asked for at the last exit, or one cut short between its steps
// (its mark beside the base); a failure the maintenance program reports is told once, and the
// next start does not run it again.
void TestSauvegardeAuto::regenerationInachevee_data()
{
    QTest::addColumn<bool>("demandee");
    // The mark is a file beside the base that shows a regeneration was cut short; it calls for a
    // new run even when none was asked for.
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QByteArray>("reponse"); // what the stand-in writes in its marker
    QTest::addColumn<bool>("lancee");
    // The script would succeed, so a missing trace can only mean that it was not started.
    QTest::newRow("nothing asked, no mark") << false << false << QByteArray("ok") << false;
    QTest::newRow("cut short, finished") << false << true << QByteArray("ok") << true;
    QTest::newRow("asked at exit, finished") << true << false << QByteArray("ok") << true;
    QTest::newRow("cut short, fails again") << false << true << QByteArray("erreur : disque plein") << true;
    QTest::newRow("asked at exit, fails") << true << false << QByteArray("erreur : disque plein") << true;
}

void TestSauvegardeAuto::regenerationInachevee()
{
    QFETCH(bool, demandee);
    QFETCH(bool, marque);
    QFETCH(QByteArray, reponse);
    QFETCH(bool, lancee);
    const QString base = RepData + FichierBase;
    // Needed before the script is written, since a script that succeeds deletes this very file.
    const QString marqueEnCours = MarqueRegeneration(base);
    // The stand-in finishes as the maintenance program does: the mark goes only with a success.
    EcritProgramme(QStringLiteral("%1printf '%2\\r\\n' > '%3okregen.sav'")
                       .arg(reponse == "ok" ? QStringLiteral("rm -f '%1'\n").arg(marqueEnCours) : QString(),
                            QString::fromUtf8(reponse), RepData));
    // What the last exit would have left in the settings.
    EcritReglage(QStringLiteral("Regeneration Base"), demandee ? QStringLiteral("1") : QStringLiteral("0"));
    if (marque) {
        // Left empty, as it is the file's presence that matters.
        QFile f(marqueEnCours);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const bool echec = reponse.startsWith("erreur");
    // A failure is started again to see that the second start lets it be.
    for (int demarrage = 0; demarrage < (echec ? 2 : 1); ++demarrage) {
        // Each start must be judged by its own trace.
        QFile::remove(m_trace);
        // Read again from the setting, as a real start would, so the second round sees what the
        // first one left there.
        ConseilRegen = LitReglage(QStringLiteral("Regeneration Base")) == QLatin1String("1");
        Script script;
        if (echec && demarrage == 0)
            script.repond(vbOK);
        RegenerationAuDemarrage();
        // The second start finds nothing to do: done, or told and dropped.
        QCOMPARE(QFile::exists(m_trace), lancee && demarrage == 0);
        // On a failure the first start shows one message and the second none: a question at the
        // second start would mean that the failure was kept as a request.
        QCOMPARE(script.questions().size(), echec && demarrage == 0 ? 1 : 0);
        if (echec && demarrage == 0)
            QVERIFY2(script.questions().at(0).texte.contains(QStringLiteral("a échoué :\r\ndisque plein")),
                     qPrintable(script.questions().at(0).texte));
        // Once the program has run, the mark must be gone. The script deletes it only on success,
        // so after a failure the start routine itself has to remove it, or the next start would
        // take it for a run cut short.
        QVERIFY(!QFile::exists(marqueEnCours) || !lancee);
        QVERIFY(!QFile::exists(RepData + QStringLiteral("okregen.sav")));
    }
    if (echec) {
        // The request is dropped both in memory and in the settings; with either left, the
        // regeneration would be asked for again.
        QVERIFY(!ConseilRegen);
        QCOMPARE(LitReglage(QStringLiteral("Regeneration Base")), QStringLiteral("0"));
    }
}

void TestSauvegardeAuto::demandeRegeneration_data()
{
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<int>("films");
    QTest::addColumn<QString>("attendu");
    // With 1000 films, 5000001 bytes ask for a regeneration and 5000000 do not: the size must be
    // above the threshold, not equal to it.
    QTest::newRow("one byte over the threshold") << qint64(5000001) << 1000 << "1";
    QTest::newRow("exactly the threshold") << qint64(5000000) << 1000 << "";
    QTest::newRow("empty base, small file") << qint64(400000) << 0 << "";
    // With no film counted nothing is asked, whatever the size in these rows.
    QTest::newRow("no film counted, large file") << qint64(500001) << 0 << "";
    // A size of -1 tells the test to create no file.
    QTest::newRow("no base file") << qint64(-1) << 0 << "";
}

void TestSauvegardeAuto::demandeRegeneration()
{
    QFETCH(qint64, taille);
    QFETCH(int, films);
    QFETCH(QString, attendu);
    if (taille >= 0) {
        QFile base(RepData + FichierBase);
        QVERIFY(base.open(QIODevice::WriteOnly));
        // Sets the length without writing any content, which is enough because the size is what
        // the rows vary. The file is closed at the end of this block, before the routine looks at
        // it.
        QVERIFY(base.resize(taille));
    }
    NbFilms = films;
    DemandeRegeneration();
    // init() has cleared the settings, so an empty text means that no request was written, which
    // differs from a stored "0".
    QCOMPARE(LitReglage(QStringLiteral("Regeneration Base")), attendu);
}

void TestSauvegardeAuto::dateProchaineSauvegarde()
{
    EcritReglage(QStringLiteral("Sauvegardes Periode"), QStringLiteral("5"));
    // The setting and the day expected from one reading of the clock: five days after a backup
    // made ten days before, the same day whichever day the program reads meanwhile.
    const QDate aujourdhui = QDate::currentDate();
    EcritReglage(QStringLiteral("Sauvegardes Date"), QString::number(Basic::NumeroJour(aujourdhui) - 10));
    // Ten days back plus the period of 5 gives the day five days ago. The date is already past,
    // and it must be told as it is, not moved to today.
    const QDate jour = aujourdhui.addDays(-5);
    const QString texte = DateProchaineSauvegarde();
    // The call also loads the period from the settings into the global.
    QCOMPARE(PeriodeSauvegardes, qint16(5));
    // A capital to each word: "Mardi 15 Décembre 2026", "Vendredi 1er Août 2025".
    const QStringList mots = texte.split(QLatin1Char(' '));
    // Weekday, day, month and year; the checks below take them by position.
    QCOMPARE(mots.size(), 4);
    QVERIFY2(mots.at(0).at(0).isUpper() && mots.at(2).at(0).isUpper(), qPrintable(texte));
    QCOMPARE(mots.at(1), jour.day() == 1 ? QStringLiteral("1er") : QString::number(jour.day()));
    // Compared in lower case, as the capital has already been checked on its own.
    QCOMPARE(mots.at(2).toLower(), Basic::MoisFrancais(jour.month()).toLower());
    QCOMPARE(mots.at(3), QString::number(jour.year()));

    // A setting that is no number must not bring the period to 0: it is still 5 after the call.
    EcritReglage(QStringLiteral("Sauvegardes Periode"), QStringLiteral("jamais"));
    DateProchaineSauvegarde();
    QCOMPARE(PeriodeSauvegardes, qint16(5));
}

CV_TEST_MAIN(TestSauvegardeAuto)
#include "tst_sauvegardeauto.moc"

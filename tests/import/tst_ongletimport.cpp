// The import tab of the new-film window, driven as a user does: another base chosen, its
// films listed with the options its layout allows, a run with its questions and its report.
#include "BaseBuilder.h"
#include "Ctl.h"
#include "FicheEtat.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "Forms.h"
#include "Newmov.h"
#include "OngletImport.h"
#include "RegistreVideotheque.h"
#include "Base.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>
#include <QTimer>

using namespace Videotheque;

// Each test gets a fresh active base from init(), then calls ouvre() and, through choisit(),
// queues the answers to the dialogs before the clicks that raise them. The source bases built in
// initTestCase() are shared by the tests, and their contents explain the counts checked below.
class TestOngletImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<Newmov::Fenetre> m_fenetre;
    // Built on the raw pointer of m_fenetre, so it must go first: cleanup() resets it before the
    // window, and being declared second it is also destroyed first.
    std::unique_ptr<cvtest::FormRunner> m_runner;

    Newmov::Fenetre &f() { return *m_fenetre; }
    // The index picks one control among several of the same name; -1 stands for a name given
    // without an index.
    QString texte(const char *nom, int index = -1) { return Forms::text(f().control(nom, index)); }
    QStringList liste(const char *nom)
    {
        QStringList e;
        auto *l = f().ctl<QListWidget>(nom);
        for (int k = 0; k < l->count(); ++k)
            e << l->item(k)->text();
        return e;
    }
    bool actif(const char *nom, int index = -1) { return f().control(nom, index)->isEnabled(); }
    bool coche(const char *nom) { return f().ctl<QCheckBox>(nom)->isChecked(); }

    // Called by the tests rather than by init(), so a test can prepare its own source file before
    // the window exists. The global FormeAppelante is set before the window is constructed, and
    // the tab is changed once the window is active.
    void ouvre()
    {
        FormeAppelante = 2;
        m_fenetre = std::make_unique<Newmov::Fenetre>();
        m_runner = std::make_unique<cvtest::FormRunner>(m_fenetre.get());
        QApplication::setActiveWindow(m_fenetre.get());
        QTRY_VERIFY(m_fenetre->isActiveWindow());
        f().ChangeOnglet(1);
    }

    // The other base chosen through the file chooser.
    void choisit(const QString &chemin, Dialogues::Script &script, bool message = false)
    {
        // The dialogs run inside the click on Command3, so their answers have to be queued
        // beforehand, in the order the dialogs come: the path for the chooser, then OK if the
        // choice is expected to raise a message.
        script.repondTexte(chemin);
        if (message)
            script.repond(Dialogues::vbOK);
        m_runner->click(QStringLiteral("Option1"), 1);
        m_runner->click(QStringLiteral("Command3"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        // DossierDonnees() gives a path that already ends with its separator: file names are
        // appended to it directly here and in the tests.
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        BruitageActif = false;
        // Done once, ahead of the first window, because the tests reach the import controls
        // through the window itself.
        Importation::EnregistreOngletImport();
        const QString ailleurs = cvtest::DossierDonnees(QStringLiteral("Ailleurs"));
        // ALIEN is also in the active base, so one film of the three is a duplicate. BRAZIL alone
        // has a support row, and its director and year are what importTout() reads back from the
        // labels. CUBE has nothing but a title.
        cvtest::BaseBuilder(ailleurs + QStringLiteral("BDD_Autre.mdb"))
            .film(QStringLiteral("ALIEN"), {{"real", cv::Value("Scott, Ridley")}})
            .film(QStringLiteral("BRAZIL"), {{"real", cv::Value("Gilliam, Terry")}, {"annee", cv::Value("1985")},
                                             {"dvd", cv::Value("1")}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 4)
            .film(QStringLiteral("CUBE"));
        // Without the k7 and histopret tables this base still lists its film, but the options that
        // need supports or loans have to be greyed; autresFichiers() checks which ones.
        cvtest::BaseBuilder(ailleurs + QStringLiteral("BDD_Seul.mdb"))
            .film(QStringLiteral("DUNE"))
            .retireTable(QStringLiteral("k7"))
            .retireTable(QStringLiteral("histopret"));
        QFile texte(ailleurs + QStringLiteral("Texte.mdb"));
        QVERIFY(texte.open(QIODevice::WriteOnly));
        // 4096 identical bytes under a database extension: the file exists and is not empty, so
        // the refusal comes from its content and not from a missing file.
        texte.write(QByteArray(4096, 'x'));
    }

    void init()
    {
        // The base is closed before BaseBuilder writes the same path again, so that no handle is
        // left on the file being rebuilt.
        FermeBase();
        // This setting outlives a window, so it is emptied before each test to keep one test's
        // folder from reaching the next.
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire Importation MDB"),
                                         QString());
        cvtest::BaseBuilder(RepData + FichierBase).film(QStringLiteral("ALIEN"));
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        // With the titre index set, moveFirst() lands on ALIEN, the one film of this base.
        // importTout() expects that title to be the current one after its run.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->moveFirst();
    }

    void cleanup()
    {
        // A test may end with the window still loaded, even after a failed check. It is unloaded
        // and destroyed before FermeBase(), so the base is still open while the window shuts down.
        if (m_fenetre && m_fenetre->isLoaded())
            m_fenetre->unload();
        m_runner.reset();
        m_fenetre.reset();
        FermeBase();
    }

    // A base of the program chosen in the chooser: its films, the options its tables allow,
    // a run of every film with its closing report, and the tab usable again afterwards.
    void importTout()
    {
        ouvre();
        Dialogues::Script script;
        choisit(RepData + QStringLiteral("../Ailleurs/BDD_Autre.mdb"), script);
        QCOMPARE(liste("DBList1"), (QStringList{"ALIEN", "BRAZIL", "CUBE"}));
        QCOMPARE(f().ctl<QGroupBox>(u"Frame3")->title(), QStringLiteral("Liste des 3 films disponibles"));
        for (const char *c : {"ImportSupport", "ImportDivX", "ImportPrets", "ImportNotes", "ImportVu", "ImportDoublons"})
            QVERIFY2(coche(c) && actif(c), c);
        // This option is offered but starts unticked, unlike the six above.
        QVERIFY(!coche("ImportQueSupport") && actif("ImportQueSupport"));
        QVERIFY(actif("ImportFilms"));
        m_runner->click(QStringLiteral("DBList1"));
        // Row 1 is BRAZIL, whose director and year exist only in the source base: the labels must
        // therefore be filled from there, not from the active base.
        f().ctl<QListWidget>(u"DBList1")->setCurrentRow(1);
        QCOMPARE(texte("Label4", 4), QStringLiteral("Gilliam, Terry"));
        QCOMPARE(texte("Label2"), QStringLiteral("1985"));
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("captures"));
        QVERIFY(m_runner->saveScreenshot(QCoreApplication::applicationDirPath() + QStringLiteral("/captures/ongletimport.png")));

        // Two answers for the run: the second one is for the question about ignored films, which
        // comes because ALIEN is a duplicate. The script also counts the file chooser as a
        // question, hence 1 + 2 = 3 below and the closing question at position 2.
        script.repond(Dialogues::vbNo).repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("ImportFilms"));
        QCOMPARE(script.questions().size(), 3);
        QCOMPARE(script.questions().at(2).texte, QStringLiteral("1 Film a été ignoré. Voulez-vous voir lequel ?"));
        // Of the three films, BRAZIL and CUBE are added (counter 0 shows 2), BRAZIL brings one
        // support (counter 1 shows 1) and ALIEN is skipped (counter 4 shows 1).
        QCOMPARE(texte("Label21", 0), QStringLiteral("2"));
        QCOMPARE(texte("Label21", 1), QStringLiteral("1"));
        QCOMPARE(texte("Label21", 4), QStringLiteral("1"));
        QCOMPARE(liste("List3"), (QStringList{"BRAZIL", "CUBE"}));
        // The run must give back the controls it needs for another one, and hide its stop button;
        // the two runs below depend on it.
        for (const char *c : {"ImportFilms", "DBList1", "Command3", "ImportDoublons"})
            QVERIFY2(actif(c), c);
        QVERIFY(!f().control(u"ArretImport")->isVisible());
        QCOMPARE(TitreEnCours, QStringLiteral("ALIEN"));

        // A second run of one film by a double-click: already there now.
        script.repond(Dialogues::vbOK);
        f().ctl<QListWidget>(u"DBList1")->setCurrentRow(1);
        // The Return key on the list starts the run for the current row alone. BRAZIL came in with
        // the first run, so it is refused with a message naming it.
        m_runner->key(QStringLiteral("DBList1"), Qt::Key_Return);
        QCOMPARE(script.questions().last().texte, QStringLiteral("Le film 'BRAZIL' est déjà présent dans la base."));
        QCOMPARE(texte("Label21", 4), QStringLiteral("2"));

        // A third run of every film, all there now: the closing question gives the number the
        // counter shows.
        script.repond(Dialogues::vbNo).repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("ImportFilms"));
        // The counters carry on from one run to the next in the same window: 1 after the first
        // run, 2 after BRAZIL alone, then 2 + 3 = 5. The closing question quotes that total, not
        // the 3 of this run.
        QCOMPARE(texte("Label21", 4), QStringLiteral("5"));
        QCOMPARE(script.questions().last().texte,
                 QStringLiteral("5 Films ont été ignorés. Voulez-vous voir la liste de ces films ?"));
    }

    // Other files: refused, unreadable, or of a layout that offers fewer options.
    void autresFichiers_data()
    {
        // Paths are relative to RepData. An empty message means that the choice must raise no
        // dialog after the chooser; otherwise choisit() queues an OK for it.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("films");
        QTest::newRow("the active base") << "BDD_Active.mdb"
                                         << "Cette base est la base active. Vous ne pouvez pas l'utiliser." << 0;
        QTest::newRow("not a database") << "../Ailleurs/Texte.mdb" << "Base de données illisible !" << 0;
        QTest::newRow("no supports nor loans") << "../Ailleurs/BDD_Seul.mdb" << QString() << 1;
    }

    void autresFichiers()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, message);
        QFETCH(int, films);
        ouvre();
        Dialogues::Script script;
        choisit(RepData + fichier, script, !message.isEmpty());
        // No answer may be left over: this proves that the expected message really appeared and
        // took its OK.
        QCOMPARE(script.reponsesRestantes(), 0);
        if (!message.isEmpty())
            QCOMPARE(script.questions().last().texte, message);
        QCOMPARE(liste("DBList1").size(), films);
        QCOMPARE(actif("ImportFilms"), films > 0);
        if (films == 1) {
            // One film gives the singular title, without a number. The options tied to the two
            // removed tables are disabled, as are both Option2 buttons, while ImportDivX stays
            // available.
            QCOMPARE(f().ctl<QGroupBox>(u"Frame3")->title(), QStringLiteral("Film disponible"));
            QVERIFY(!actif("ImportSupport") && !actif("ImportPrets") && !actif("ImportQueSupport"));
            QVERIFY(!actif("Option2", 0) && !actif("Option2", 1));
            QVERIFY(actif("ImportDivX"));
        }
    }

    // A source whose titles run to a million characters each: the rows are left out as they are
    // read, the tab answers at once with the films that can be imported, and says what it left.
    void titresDemesures()
    {
        const QString source = cvtest::DossierDonnees(QStringLiteral("Ailleurs")) + QStringLiteral("BDD_Demesure.mdb");
        constexpr int Demesures = 30;
        {
            // The block closes the builder, then the raw connection, before the window opens the
            // same file. The two ordinary films are what the tab should still list.
            cvtest::BaseBuilder b(source);
            for (int i = 0; i < Demesures; ++i)
                b.film(QStringLiteral("LONG %1").arg(i, 4, 10, QLatin1Char('0')))
                    .k7(QStringLiteral("LONG %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("5"), 100 + i);
            b.film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL"));
            b.ferme();
            // Written past the rules, as another program could have.
            auto db = Dao::Database::open(source);
            // Triggers are switched off for this connection, so a length rule held by one could
            // not stop the update.
            sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
            // hex() writes two characters per byte, so 500000 zero bytes add 1000000 characters
            // '0' to a title. Both tables get the same suffix, which keeps each support matched to
            // its film; ALIEN and BRAZIL do not start with "LONG " and stay short.
            for (const char *table : {"movie", "k7"})
                QCOMPARE(sqlite3_exec(db->handle(),
                                      QByteArray("UPDATE ").append(table).append(" SET titre = titre || ' ' || "
                                                                                 "hex(zeroblob(500000)) WHERE "
                                                                                 "substr(titre, 1, 5) = 'LONG '")
                                          .constData(),
                                      nullptr, nullptr, nullptr),
                         SQLITE_OK);
        }
        // Checks the premise before timing anything: 30 titles of a million characters must weigh
        // more than 30 MB, otherwise a quick answer would prove nothing.
        QVERIFY(QFileInfo(source).size() > qint64(Demesures) * 1000000);
        ouvre();
        Dialogues::Script script;
        QElapsedTimer chrono;
        chrono.start();
        // The measured time covers the clicks, the chooser, the reading of the base and the
        // notice, which is answered without waiting.
        choisit(source, script, true);
        const qint64 duree = chrono.elapsed();
        qInfo("%d titles of a million characters: the tab answered in %lld ms", Demesures, duree);
        QVERIFY2(duree < 2000, qPrintable(QString::number(duree)));
        QCOMPARE(liste("DBList1"), (QStringList{"ALIEN", "BRAZIL"}));
        QCOMPARE(script.questions().size(), 2);
        const Dialogues::Question avis = script.questions().at(1);
        QCOMPARE(avis.titre, QStringLiteral("Ouverture base de données"));
        QVERIFY2(avis.texte.startsWith(QStringLiteral("Des textes de cette base sont bien trop longs pour les champs de "
                                                      "Cinaria Velta (plus de 255 caractères).")),
                 qPrintable(avis.texte));
        // The sample title is cut to 40 characters before the ellipsis: the 10 of "LONG 0000 " and
        // 30 zeros. The size limit below makes sure that no title is quoted whole.
        QVERIFY2(avis.texte.contains(QStringLiteral("\n- 30 films\n      « LONG 0000 ") + QString(30, QLatin1Char('0'))
                                     + QStringLiteral("… »")),
                 qPrintable(avis.texte));
        QVERIFY2(avis.texte.contains(QStringLiteral("\n- 30 supports")), qPrintable(avis.texte));
        QVERIFY(avis.texte.size() < 2000);
        QVERIFY(actif("ImportFilms"));
    }

    // The counters follow the run film by film, from what they showed before it.
    void compteursPendantLImport()
    {
        // Thirty films, FILM 00 to FILM 29, each with one support and none in the active base:
        // both counters should move in step, one by one, and nobody is skipped.
        const QString source = cvtest::DossierDonnees(QStringLiteral("Ailleurs")) + QStringLiteral("BDD_Trente.mdb");
        {
            cvtest::BaseBuilder b(source);
            for (int i = 0; i < 30; ++i)
                b.film(QStringLiteral("FILM %1").arg(i, 2, 10, QLatin1Char('0')), {{"dvd", cv::Value("1")}})
                    .k7(QStringLiteral("FILM %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("5"), 10 + i);
        }
        ouvre();
        Dialogues::Script script;
        choisit(source, script);
        QCOMPARE(liste("DBList1").size(), 30);
        QCOMPARE(texte("Label21", 0), QStringLiteral("0"));
        // What the window shows each time it paints during the run.
        QStringList vus;
        // A zero-interval timer fires whenever the event loop runs. The click below returns after
        // the import has ended, so readings taken during the run exist only if the import lets
        // events through.
        QTimer releve;
        QObject::connect(&releve, &QTimer::timeout, this, [&] {
            const QString progression = texte("LabelProgression");
            // Nothing is recorded while the progress label is empty. The text before its first
            // colon is kept, with the film and support counters after it.
            if (!progression.isEmpty())
                vus << progression.section(QLatin1Char(':'), 0, 0).trimmed() + QStringLiteral(" = ")
                           + texte("Label21", 0) + QLatin1Char('/') + texte("Label21", 1);
        });
        releve.start(0);
        // One answer is enough here, against two in importTout(), because no film is ignored.
        script.repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("ImportFilms"));
        releve.stop();
        // While film 30 is in progress the counters still show the 29 finished before it; the
        // thirtieth appears in them once the run is over.
        QVERIFY2(vus.contains(QStringLiteral("Film 30 / 30 = 29/29")), qPrintable(vus.join(QLatin1String(", "))));
        QCOMPARE(texte("Label21", 0), QStringLiteral("30"));
        QCOMPARE(texte("Label21", 1), QStringLiteral("30"));
    }

    // Unticking "Ignorer les films déjà présents" warns; ticking it again is silent.
    void doublons()
    {
        ouvre();
        Dialogues::Script script;
        choisit(RepData + QStringLiteral("../Ailleurs/BDD_Autre.mdb"), script);
        script.repond(Dialogues::vbOK);
        f().ctl<QCheckBox>(u"ImportDoublons")->click();
        QVERIFY(!coche("ImportDoublons"));
        QVERIFY(script.questions().last().texte.startsWith(QStringLiteral("Si le film existe déjà")));
        // No answer is queued for the second click. The unchanged number of questions is what
        // shows that ticking the box again raised no dialog.
        const auto n = script.questions().size();
        f().ctl<QCheckBox>(u"ImportDoublons")->click();
        QVERIFY(coche("ImportDoublons"));
        QCOMPARE(script.questions().size(), n);
    }
};

CV_TEST_MAIN(TestOngletImport)
#include "tst_ongletimport.moc"

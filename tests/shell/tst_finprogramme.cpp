/*
 * Checks what ending the program leaves behind: settings written, temporary files and folder
 * removed, and a request to regenerate the base when its file is too large for its film count.
 * Each test fills the global settings, calls FinProgramme and reads the result back through
 * LitReglage, QSettings or the disk. init() resets those globals and the stored settings first,
 * because FinProgramme reads the state a previous test would have left. The last test also counts
 * writes of the settings file, with and without an open window.
 */
#include "Dialogues.h"
#include "FinProgramme.h"
#include "Form.h"
#include "RegKey.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Videotheque;

namespace {

// How many times the settings file was put in place while `travail` ran: each save writes
// the whole file under another name and moves it over the old one (or creates it).
int SauvegardesPendant(const std::function<void()> &travail)
{
    const QFileInfo fichier(cv::RegKey::defaultFile());
    // Non-blocking, so that the reading loop ends once the queue is empty instead of waiting for
    // another event.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The folder is watched, not the file, since a replaced file is a new inode. The -1 returned
    // on failure matches neither expected count (1 or 2), so a missing watch fails the test.
    if (fd < 0 || inotify_add_watch(fd, QFile::encodeName(fichier.absolutePath()).constData(), IN_MOVED_TO | IN_CREATE) < 0)
        return -1;
    // The watch is already in place here; the kernel queues the events while the work runs, and
    // they are counted afterwards.
    travail();
    int sauvegardes = 0;
    alignas(inotify_event) char tampon[1 << 16];
    for (ssize_t lu; (lu = ::read(fd, tampon, sizeof tampon)) > 0;) {
        for (const char *p = tampon; p < tampon + lu;) {
            const auto *e = reinterpret_cast<const inotify_event *>(p);
            // The temporary name used during a save also raises events; comparing with the final
            // name leaves one count per save. An event without a name has a len of 0.
            if (e->len > 0 && QFile::decodeName(e->name) == fichier.fileName())
                ++sauvegardes;
            // Records vary in length: the fixed header is followed by len bytes of padded name, so
            // the step must include both.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    return sauvegardes;
}

// A window that keeps its place when it is unloaded, as the program's windows do.
class FenetrePlacee : public Forms::Form
{
public:
    FenetrePlacee() : Form(Forms::FormSpec{"frmEssaiPlace", "Essai", 6000, 4500}, {}) {}
    // This write happens at unload, apart from the one for the settings, which is why the row with
    // a window expects 2.
    void Form_Unload(bool &) override { RegistreVideotheque::SauvePosition(this); }
};

} // namespace

class TestFinProgramme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void reglagesEcritsEnMode0();
    void fichiersTemporairesSupprimes();
    void regenerationDemandeeALaSortie();
    void uneSeuleSauvegardeDesReglages_data();
    void uneSeuleSauvegardeDesReglages();
};

void TestFinProgramme::init()
{
    shelltest::EffaceReglages();
    RepData = shelltest::DossierVide(QStringLiteral("data"));
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NbFilms = 0;
}

void TestFinProgramme::reglagesEcritsEnMode0()
{
    TitreEnCours = QStringLiteral("QUAI DES BRUMES (LE)");
    InfosBullesImages = false;
    AstucesAuDemarrage = true;
    TraitJaquette = 4;
    CouleurLed = 2;
    PleinEcran = true;
    BruitageActif = false;
    PanneauDetail = false;
    PanneauDetailMobile = true;
    PanneauDetailY = 312.5f;
    TypeBarMemo = 2;
    PoliceNom = QStringLiteral("Verdana");
    PoliceTaille = 16;
    PoliceGras = false;
    PoliceInterligne = 150;

    // No answer is queued, so this also proves that the program ends without asking anything.
    Dialogues::Script script;
    FinProgramme(0);
    QVERIFY(script.questions().isEmpty());
    // Settings are compared as text: true is stored as "1", false as "0", and 312.5f as "312.5"
    // with a point.
    const QList<std::pair<const char *, QString>> attendus = {
        {"Dernier Film", QStringLiteral("QUAI DES BRUMES (LE)")},
        {"Infos Bulles Images", QStringLiteral("0")},
        {"Astuces du jour", QStringLiteral("1")},
        {"TraitJaquette", QStringLiteral("4")},
        {"CouleurLed", QStringLiteral("2")},
        {"Plein Ecran", QStringLiteral("1")},
        {"Bruitage", QStringLiteral("0")},
        {"Panneau detail", QStringLiteral("0")},
        {"Panneau detail mobile", QStringLiteral("1")},
        {"Panneau detail Y", QStringLiteral("312.5")},
        {"Bar Memo", QStringLiteral("2")},
        {"FontName", QStringLiteral("Verdana")},
        {"FontSize", QStringLiteral("16")},
        {"FontBold", QStringLiteral("0")},
        {"FontInterligne", QStringLiteral("150")},
    };
    for (const auto &[nom, valeur] : attendus)
        QCOMPARE(LitReglage(QString::fromLatin1(nom)), valeur);
    QVERIFY(!LitReglage(QStringLiteral("Derniere Utilisation")).isEmpty());
}

void TestFinProgramme::fichiersTemporairesSupprimes()
{
    const QDir temp(Systeme::DossierTemp());
    QFile fichier(temp.filePath(QString::fromLatin1(FichierTempSiteFilms)));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    // A file inside a nested folder makes the removal recursive: a plain rmdir of cnravmc would
    // fail and leave it there.
    QVERIFY(temp.mkpath(QStringLiteral("cnravmc/pages")));
    QFile page(temp.filePath(QStringLiteral("cnravmc/pages/p.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    FinProgramme(0);
    QVERIFY(!fichier.exists());
    QVERIFY(!temp.exists(QStringLiteral("cnravmc")));
    // Nothing there: the next quit goes through silently.
    Dialogues::Script script;
    FinProgramme(0);
    QVERIFY(script.questions().isEmpty());
}

void TestFinProgramme::regenerationDemandeeALaSortie()
{
    QFile base(RepData + FichierBase);
    QVERIFY(base.open(QIODevice::WriteOnly));
    QVERIFY(base.resize(600000));
    base.close();
    // The two thresholds fit 500000 bytes plus 4500 per film: 100 films give 950000, above the
    // 600000 of the file, so nothing is asked; 10 films give 545000, which the file exceeds.
    NbFilms = 100; // threshold 950000
    FinProgramme(0);
    QVERIFY(LitReglage(QStringLiteral("Regeneration Base")).isEmpty());
    NbFilms = 10; // threshold 545000
    FinProgramme(0);
    QCOMPARE(LitReglage(QStringLiteral("Regeneration Base")), QStringLiteral("1"));
}

void TestFinProgramme::uneSeuleSauvegardeDesReglages_data()
{
    // The column type must match QFETCH exactly, hence the short(...) casts in the rows.
    QTest::addColumn<short>("mode");
    QTest::addColumn<bool>("fenetre");
    QTest::addColumn<int>("sauvegardesAttendues");
    QTest::newRow("réglages seuls") << short(0) << false << 1;
    // The settings, then the windows' places as they unload.
    QTest::newRow("fin du programme, une fenêtre ouverte") << short(-1) << true << 2;
}

// A first run ends with every value new to the file: each one saved apart forced the disk
// some thirty times, and "Quitter" waited seconds for it on a busy disk.
void TestFinProgramme::uneSeuleSauvegardeDesReglages()
{
    QFETCH(short, mode);
    QFETCH(bool, fenetre);
    QFETCH(int, sauvegardesAttendues);
    EcritReglage(QStringLiteral("PU"), QStringLiteral("1")); // the file exists, the values not yet
    TitreEnCours = QStringLiteral("ATALANTE (L')");
    TraitJaquette = 3;
    PoliceNom = QStringLiteral("Georgia");
    // Stays empty in the row without a window; otherwise the window lives until the end of the
    // test, after its unloading has been checked.
    std::optional<FenetrePlacee> ouverte;
    if (fenetre) {
        ouverte.emplace();
        ouverte->load();
        ouverte->show();
    }
    // The wait for the unload belongs inside the measured work: the window may unload after
    // FinProgramme returns, and its save must be queued before the events are read.
    const int sauvegardes = SauvegardesPendant([&] {
        FinProgramme(mode);
        if (ouverte)
            QTRY_VERIFY(!ouverte->isLoaded());
    });
    QCOMPARE(sauvegardes, sauvegardesAttendues);
    // Nothing held back once the program has ended its run.
    const QSettings disque(cv::RegKey::defaultFile(), QSettings::IniFormat);
    // Read directly from the file, the keys carry their group name, which LitReglage callers leave
    // out.
    QCOMPARE(disque.value(QStringLiteral("Cinaria/Dernier Film")).toString(), QStringLiteral("ATALANTE (L')"));
    QCOMPARE(disque.value(QStringLiteral("Cinaria/TraitJaquette")).toString(), QStringLiteral("3"));
    QCOMPARE(disque.value(QStringLiteral("Cinaria/FontName")).toString(), QStringLiteral("Georgia"));
    QVERIFY(!disque.value(QStringLiteral("Cinaria/Derniere Utilisation")).toString().isEmpty());
    if (fenetre)
        QVERIFY(!disque.value(QStringLiteral("FenetrePos/frmEssaiPlace_Left")).toString().isEmpty());
}

CV_TEST_MAIN(TestFinProgramme)
#include "tst_finprogramme.moc"

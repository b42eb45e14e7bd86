/*
 * Runs ChargeReglages(), the reading of the settings at program start, on prepared settings files
 * and compares the Videotheque globals it fills with the expected values. A test first erases the
 * settings, then writes its own, takes a lock file where a backup or regeneration must not run,
 * and queues in a Script the answers to the messages it expects. The cases go from no settings at
 * all, through a file too large or unreadable, to a complete file that must come out unchanged and
 * single damaged values. The settings keys and the globals are shared by all the tests, so what
 * one leaves behind is there for the next.
 */
#include "Basic.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "LockFile.h"
#include "Media.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RequetesSiteFilms.h"
#include "ServicesWeb.h"
#include "BandeAnnonce.h"
#include "Descripteur.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>

using namespace Dialogues;
using namespace Videotheque;

// There is no init() slot here: a test that loads the settings has to erase them itself first, or
// it would read those of the test before.
class TestChargeReglages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reglagesVides();
    void fichierMisDeCote_data();
    void fichierMisDeCote();
    void fichierCompletRelu();
    void valeursAbimees_data();
    void valeursAbimees();
    void lectureDesNombres_data();
    void lectureDesNombres();
    void sonDisponible();

private:
    static QMap<QString, QString> ValeursPrincipales();
    static QString DossierData();
    static void PrepareReglagesDeBase();
};

// Takes a copy of the main settings key, name to text. Comparing two copies shows a value added,
// removed or rewritten in between. Subkeys such as CleFilmsDivX are not part of it.
QMap<QString, QString> TestChargeReglages::ValeursPrincipales()
{
    QMap<QString, QString> valeurs;
    for (const QString &nom : RegistreVideotheque::CleReglages.valueNames())
        valeurs.insert(nom, LitReglage(nom));
    return valeurs;
}

// The closing slash is needed, as file names are appended directly. This is the folder a first
// start chooses, so a lock or base put here is met by the load.
QString TestChargeReglages::DossierData()
{
    return Systeme::DossierDocuments() + QStringLiteral("/Cinaria Velta/Data/");
}

// The settings of a computer where the program already ran: nothing due, bases announced.
void TestChargeReglages::PrepareReglagesDeBase()
{
    // The erasing comes first, since it deletes the file the two calls after it write to.
    // DejaDemarre() dates the backup to today and marks both reference bases as announced, which
    // keeps ChargeReglages() from asking anything.
    shelltest::EffaceReglages();
    shelltest::ServicesInjoignables();
    shelltest::DejaDemarre(DossierData());
}

// A first start: apart from the service addresses nothing is set, so the globals must come out at
// their defaults and the folders and main base must be created.
void TestChargeReglages::reglagesVides()
{
    shelltest::EffaceReglages();
    shelltest::ServicesInjoignables();
    // A base open in the data folder keeps the first start's backup from running.
    QDir().mkpath(DossierData());
    auto verrou = Dao::LockFile::acquire(DossierData() + QStringLiteral("autre.mdb"), false);

    int annonces = 0;
    // Stands in for the notice about the reference bases and counts its calls; one announcement is
    // expected for the two bases together.
    AnnonceBasesReference = [&annonces] { ++annonces; };
    Script script;
    script.repond(vbOK);
    QVERIFY(ChargeReglages());
    // The callback holds a reference to the local counter, so it is taken down before that counter
    // goes out of scope.
    AnnonceBasesReference = nullptr;
    QCOMPARE(annonces, 1);
    // The single message is the refused backup, which shows that the lock was noticed and that the
    // rest of a first start asks nothing.
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte,
             QStringLiteral("Au moins une base de données est actuellement ouverte.\nLa sauvegarde générale n'a pas "
                            "été effectuée !\nElle sera retentée au prochain démarrage du logiciel."));
    QCOMPARE(script.questions().at(0).titre, QStringLiteral("Cinaria Velta - Sauvegarde générale"));
    verrou.reset();
    // The look-ups that follow the start menu find no service.
    ConsultationsWebDemarrage(Echeance(DelaiWebDemarrageMs));

    // The sound defaults follow the machine: on where an audio device is present, off elsewhere.
    // The expected value is therefore measured rather than written down.
    const bool son = Media::PeripheriqueAudioPresent();
    QVERIFY(PremiereUtilisation);
    // The defaults checked from here on are also what the damaged values of valeursAbimees_data()
    // fall back to, for instance 14 for the font size and 10 for the archives kept. A default that
    // changes must be changed in both places.
    QCOMPARE(CouleurDegrade, 12632319);
    QCOMPARE(TraitJaquette, qint16(1));
    QVERIFY(AstucesAuDemarrage);
    QVERIFY(!PleinEcran);
    QVERIFY(SauvePositionsFenetres);
    QVERIFY(PanneauDetail);
    QVERIFY(PanneauDetailMobile);
    QVERIFY(!PostitVisible);
    QCOMPARE(TypeBarMemo, qint16(1));
    QCOMPARE(PoliceNom, QStringLiteral("Times New Roman"));
    QCOMPARE(PoliceTaille, qint16(14));
    QVERIFY(PoliceGras);
    QCOMPARE(PoliceInterligne, 0);
    QCOMPARE(CouleurLed, qint16(1));
    QCOMPARE(LecteurBA, QStringLiteral("0"));
    QVERIFY(!InfosBullesImages);
    QCOMPARE(BruitageActif, son);
    QCOMPARE(MusiqueIntroActive, son);
    QCOMPARE(PeriodeSauvegardes, qint16(5));
    QCOMPARE(SauvegardesAGarder, qint16(10));
    QCOMPARE(AffichetteMnu, QStringLiteral("0"));
    QCOMPARE(AffichetteMnuSecondes, QStringLiteral("2"));
    QVERIFY(VuNouveauSupport);
    QVERIFY(DivXDansVideotheque);
    // The start look-ups have already run by now, against a closed port, so neither online source
    // may count as active.
    QVERIFY(!TMDBActif);
    QVERIFY(!EnLigneActif);
    QCOMPARE(LecteurCD, QStringLiteral("  "));
    QCOMPARE(FichierBase, QStringLiteral("BDD_Principale.mdb"));
    QCOMPARE(NomBase, QStringLiteral("Principale"));
    QCOMPARE(DateSauveBase, QStringLiteral("00/00/0000"));
    // The load also has to put files in place: the main base in the data folder and the two
    // pictures in the images folder.
    QVERIFY(QFile::exists(DossierData() + QStringLiteral("BDD_Principale.mdb")));
    QVERIFY(QFile::exists(RepImages + QStringLiteral("movet.bmp")));
    QVERIFY(QFile::exists(RepImages + QStringLiteral("movet1.bmp")));

    const QString partage = Systeme::DossierDocumentsPartages() + QStringLiteral("/Cinaria Velta Partage/");
    const QString utilisateur = Systeme::DossierDocuments() + QStringLiteral("/Cinaria Velta/");
    // What a first start writes back to the settings. The media folders go under the shared
    // documents, while data and backups go under the user's own. The two reference bases end at
    // "2" here, unlike the "1" that DejaDemarre() writes.
    const QMap<QString, QString> attendues = {
        {QStringLiteral("Repertoire Images"), partage + QStringLiteral("Images/")},
        {QStringLiteral("Repertoire Musiques"), partage + QStringLiteral("Musiques/")},
        {QStringLiteral("Repertoire Bandes Annonces"), partage + QStringLiteral("Bandes Annonces/")},
        {QStringLiteral("Repertoire DivX"), partage + QStringLiteral("DivX/")},
        {QStringLiteral("Repertoire Sauvegardes"), utilisateur + QStringLiteral("Sauvegardes/")},
        {QStringLiteral("Data Repertoire"), utilisateur + QStringLiteral("Data/")},
        {QStringLiteral("Repertoire User"), utilisateur},
        {QStringLiteral("Repertoire"), Systeme::DossierProgramme() + QLatin1Char('/')},
        {QStringLiteral("Data BDD"), QStringLiteral("BDD_Principale.mdb")},
        {QStringLiteral("Data Name"), QStringLiteral("Principale")},
        {QStringLiteral("Articles"), QStringLiteral("0")},
        {QStringLiteral("Programme"), QStringLiteral("0")},
        {QStringLiteral("Message Jaquettes Personnalisées"), QStringLiteral("0")},
        {QStringLiteral("Utilisateur"), QStringLiteral("Utilisateur")},
        {QStringLiteral("Version"), VersionProgramme()},
        {QStringLiteral("Base Tessel"), QStringLiteral("2")},
        {QStringLiteral("Base Brume"), QStringLiteral("2")},
    };
    for (auto it = attendues.cbegin(); it != attendues.cend(); ++it)
        QCOMPARE(LitReglage(it.key()), it.value());
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleFilmsDivX, QStringLiteral("videotheque")),
             QStringLiteral("1"));
    // These defaults live in the globals alone and are not written back: CouleurDegrade holds
    // 12632319 above while its setting still reads as empty. "Sauvegardes Date" is unset too, the
    // backup having been refused.
    for (const char *absent : {"PU", "CouleurDegrade", "TraitJaquette", "Astuces du jour", "Plein Ecran", "FontName",
                               "FontSize", "Bar Memo", "Sauvegardes Periode", "Sauvegardes Date", "Lecteur BA"})
        QVERIFY2(LitReglage(QString::fromLatin1(absent)).isEmpty(), absent);
}

// A settings file hundreds of times larger than a real one, or random bytes: put aside unread,
// the start goes on with the defaults and says so once.
void TestChargeReglages::fichierMisDeCote_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("suffixe");
    QTest::addColumn<QString>("debut");
    // The beginning is a well-formed settings file, so that the size alone is the ground for
    // putting it aside.
    QByteArray gros = "[Cinaria]\n%25%25=mark\nPU=1\nUtilisateur=Marcel\n";
    // The filler by itself has the maximum length; with the lines before it the file is certain to
    // exceed the limit.
    gros += "Remplissage=" + QByteArray(int(cv::RegKey::MaxFileSize), 'z') + "\n";
    QTest::newRow("oversized") << gros << QStringLiteral(".trop-grand")
                               << QStringLiteral("Le fichier des réglages faisait 256 Ko, bien plus");
    // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
    QRandomGenerator hasard(61);
    QByteArray octets(8192, '\0');
    for (char &c : octets)
        c = char(hasard.bounded(256));
    QTest::newRow("random bytes") << octets << QStringLiteral(".illisible")
                                  << QStringLiteral("Le fichier des réglages est illisible");
    // Readable settings come first here, yet the whole file must be given up: the test expects the
    // default user name and not "Marcel", and a first use in spite of PU=1.
    QTest::newRow("settings then random bytes")
        << QByteArray("[Cinaria]\nPU=1\nUtilisateur=Marcel\n") + octets << QStringLiteral(".illisible")
        << QStringLiteral("Le fichier des réglages est illisible");
}

void TestChargeReglages::fichierMisDeCote()
{
    QFETCH(QByteArray, texte);
    QFETCH(QString, suffixe);
    QFETCH(QString, debut);
    shelltest::EffaceReglages();
    const QString fichier = cv::RegKey::defaultFile();
    // Two rows share the suffix ".illisible", so the copy set aside by one must be gone before the
    // next looks for its own.
    QFile::remove(fichier + suffixe);
    {
        // The inner block closes the file, which puts its content on disk before the load. The
        // keys were opened while no file existed, so the bad content has to be discovered during
        // ChargeReglages().
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(texte), texte.size());
    }
    // A base open in the data folder keeps the first start's backup from running.
    QDir().mkpath(DossierData());
    auto verrou = Dao::LockFile::acquire(DossierData() + QStringLiteral("autre.mdb"), false);
    AnnonceBasesReference = [] {};
    Script script;
    // Two answers: one for the notice about the settings file, one for the backup refused because
    // of the lock. The notice must come first, and it is the one examined.
    script.repond(vbOK).repond(vbOK);
    QVERIFY(ChargeReglages());
    AnnonceBasesReference = nullptr;
    verrou.reset();
    QVERIFY(!script.questions().isEmpty());
    const Question avis = script.questions().at(0);
    QVERIFY2(avis.texte.startsWith(debut), qPrintable(avis.texte));
    // The notice has to name the file set aside, with the separators of the platform, so that the
    // user can find it.
    QVERIFY2(avis.texte.contains(QDir::toNativeSeparators(fichier + suffixe)), qPrintable(avis.texte));
    QVERIFY2(avis.texte.endsWith(QStringLiteral("Le programme démarre avec les réglages par défaut.")), qPrintable(avis.texte));
    QCOMPARE(avis.icone, int(vbExclamation));
    QVERIFY(PremiereUtilisation);
    QCOMPARE(Utilisateur, QStringLiteral("Utilisateur"));
    {
        QFile garde(fichier + suffixe);
        // The old file must be kept byte for byte, for nothing the user had is to be lost.
        QVERIFY(garde.open(QIODevice::ReadOnly));
        QCOMPARE(garde.readAll(), texte);
    }
    // The load has written a new, small settings file under the usual name; the 64 KB bound tells
    // it from the oversized one.
    QVERIFY(QFileInfo(fichier).size() < 64 * 1024);
    // Told once: the next start reads the fresh file.
    RegistreVideotheque::OuvreCles();
    QCOMPARE(RegistreVideotheque::AvisReglagesMisDeCote(), QString());
}

// A complete, valid file must be taken over as it is: the globals follow it, no message appears
// and not one main setting is rewritten.
void TestChargeReglages::fichierCompletRelu()
{
    PrepareReglagesDeBase();
    const QString perso = Systeme::DossierDocuments() + QStringLiteral("/Perso/");
    // The folders and bases named by the settings are created beforehand. Should the load replace
    // a path by its default, the comparison of the two copies below would show it.
    for (const char *sous : {"Images", "Musiques", "BA", "Films", "Sauvegardes", "Data"})
        QVERIFY(QDir().mkpath(perso + QString::fromLatin1(sous)));
    const QString data = perso + QStringLiteral("Data/");
    const QString lib = Systeme::DossierLib() + QLatin1Char('/');
    for (const char *base : {"BDD_Tessel.mdb", "BDD_Brume.mdb", "BDD_Principale.mdb"})
        QVERIFY(QFile::copy(lib + QString::fromLatin1(base), data + QString::fromLatin1(base)));
    // A base with a name of its own, so that FichierBase cannot match by falling back to
    // BDD_Principale.mdb.
    QVERIFY(QFile::copy(lib + QStringLiteral("BDD_Principale.mdb"), data + QStringLiteral("BDD_Perso.mdb")));
    QFile descripteur(data + QStringLiteral("BDD_Perso.dat"));
    QVERIFY(descripteur.open(QIODevice::WriteOnly));
    // The descriptor goes with the base of the same name: its first line is the name to display,
    // its second the date of the last save, with CR LF line ends.
    descripteur.write("Ma collection\r\n12/12/2026\r\n");
    descripteur.close();

    const QString utilisateur = Systeme::DossierDocuments() + QStringLiteral("/Cinaria Velta/");
    // The values are chosen away from the defaults where a mix-up could hide: line width 3 against
    // 1, font size 12 against 14, backup period 7 against 5. A setting the load ignored would show
    // its default in the checks below.
    const QMap<QString, QString> complet = {
        {QStringLiteral("PU"), QStringLiteral("1")},
        {QStringLiteral("CouleurDegrade"), QStringLiteral("16711680")},
        {QStringLiteral("Utilisateur"), QStringLiteral("Hélène")},
        {QStringLiteral("WebNbFilms"), QStringLiteral("1234")},
        {QStringLiteral("WebDerMaj"), QStringLiteral("01/12/2026")},
        {QStringLiteral("Version"), VersionProgramme()},
        {QStringLiteral("TraitJaquette"), QStringLiteral("3")},
        {QStringLiteral("Repertoire"), Systeme::DossierProgramme() + QLatin1Char('/')},
        {QStringLiteral("Repertoire Images"), perso + QStringLiteral("Images/")},
        {QStringLiteral("Repertoire Musiques"), perso + QStringLiteral("Musiques/")},
        {QStringLiteral("Repertoire Bandes Annonces"), perso + QStringLiteral("BA/")},
        {QStringLiteral("Repertoire DivX"), perso + QStringLiteral("Films/")},
        {QStringLiteral("Repertoire Sauvegardes"), perso + QStringLiteral("Sauvegardes/")},
        {QStringLiteral("Data Repertoire"), data},
        {QStringLiteral("Data BDD"), QStringLiteral("BDD_Perso.mdb")},
        {QStringLiteral("Data Name"), QStringLiteral("Perso")},
        {QStringLiteral("Articles"), QStringLiteral("1")},
        {QStringLiteral("Repertoire User"), utilisateur},
        {QStringLiteral("Base Tessel"), QStringLiteral("1")},
        {QStringLiteral("Base Brume"), QStringLiteral("1")},
        {QStringLiteral("Dernier Film"), QStringLiteral("CASABLANCA")},
        {QStringLiteral("Astuces du jour"), QStringLiteral("0")},
        {QStringLiteral("Plein Ecran"), QStringLiteral("1")},
        {QStringLiteral("Fond Ecran"), QStringLiteral("fond.jpg")},
        {QStringLiteral("Fond Ecran Rep"), QStringLiteral("/srv/fonds/")},
        {QStringLiteral("Sauve Positions Fenetres"), QStringLiteral("0")},
        {QStringLiteral("AffichetteMnu"), QStringLiteral("affiche.jpg")},
        {QStringLiteral("AffichetteMnuRep"), QStringLiteral(" /srv/affiches/ ")},
        {QStringLiteral("AffichetteMnuSecondes"), QStringLiteral("5")},
        {QStringLiteral("AfficheUtilisateur"), QStringLiteral("1")},
        {QStringLiteral("Programme"), QStringLiteral("1")},
        {QStringLiteral("Sauvegardes Periode"), QStringLiteral("7")},
        {QStringLiteral("Sauvegardes a garder"), QStringLiteral("4")},
        {QStringLiteral("Sauvegardes Date"), QString::number(Basic::NumeroJour())},
        {QStringLiteral("Sauvegardes Bases"), QStringLiteral("Perso, Tessel")},
        {QStringLiteral("Panneau detail"), QStringLiteral("0")},
        {QStringLiteral("Panneau detail mobile"), QStringLiteral("0")},
        {QStringLiteral("Panneau detail Y"), QStringLiteral("240")},
        {QStringLiteral("Postit Visible"), QStringLiteral("1")},
        {QStringLiteral("Bar Memo"), QStringLiteral("3")},
        {QStringLiteral("Regeneration Base"), QStringLiteral("0")},
        {QStringLiteral("FontName"), QStringLiteral("Verdana")},
        {QStringLiteral("FontSize"), QStringLiteral("12")},
        {QStringLiteral("FontBold"), QStringLiteral("0")},
        {QStringLiteral("FontInterligne"), QStringLiteral("100")},
        {QStringLiteral("Vu new support"), QStringLiteral("0")},
        {QStringLiteral("Allocine Search"), QStringLiteral("http://127.0.0.1:1/recherche")},
        {QStringLiteral("Allocine Movie"), QStringLiteral("http://127.0.0.1:1/film")},
        {QStringLiteral("Allocine Video"), QStringLiteral("http://127.0.0.1:1/video")},
        {QStringLiteral("Allocine Partner"), QStringLiteral("0123456789AB")},
        {QStringLiteral("Allocine Partner SecretKey"), QStringLiteral("0123456789abcdef0123456789abcdef")},
        {QStringLiteral("TheMovieDB Search"), QStringLiteral("http://127.0.0.1:1/search")},
        {QStringLiteral("TheMovieDB ApiKey"), QStringLiteral("cle-de-test")},
        {QStringLiteral("CouleurLed"), QStringLiteral("2")},
        {QStringLiteral("Lecteur BA"), QStringLiteral("1")},
        {QStringLiteral("Infos Bulles Images"), QStringLiteral("1")},
        {QStringLiteral("Musique Intro"), QStringLiteral("0")},
        {QStringLiteral("Bruitage"), QStringLiteral("0")},
        {QStringLiteral("Lecteur CD-Rom"), QStringLiteral("E:")},
        {QStringLiteral("Message Jaquettes Personnalisées"), QStringLiteral("1")},
    };
    for (auto it = complet.cbegin(); it != complet.cend(); ++it)
        EcritReglage(it.key(), it.value());
    // This flag sits in a subkey of its own, out of reach of EcritReglage() and of the copy taken
    // next.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleFilmsDivX, QStringLiteral("videotheque"),
                                     QStringLiteral("0"));
    // Taken after the last write and before the load, so any difference found later comes from
    // ChargeReglages().
    const QMap<QString, QString> avant = ValeursPrincipales();

    Script script;
    QVERIFY(ChargeReglages());
    // No answer was queued because none may be needed: the backup is dated today and the reference
    // bases are marked as announced.
    QVERIFY(script.questions().isEmpty());
    QCOMPARE(ValeursPrincipales(), avant);

    QVERIFY(!PremiereUtilisation);
    QCOMPARE(CouleurDegrade, 16711680);
    QCOMPARE(Utilisateur, QStringLiteral("Hélène"));
    QCOMPARE(WebNbFilmsDemarrage, QStringLiteral("1234"));
    QCOMPARE(TraitJaquette, qint16(3));
    QCOMPARE(RepImages, perso + QStringLiteral("Images/"));
    QCOMPARE(RepDivX, perso + QStringLiteral("Films/"));
    QCOMPARE(RepData, data);
    QCOMPARE(FichierBase, QStringLiteral("BDD_Perso.mdb"));
    // The name in the descriptor wins over the "Data Name" setting, which says "Perso".
    QCOMPARE(NomBase, QStringLiteral("Ma collection"));
    QCOMPARE(DateSauveBase, QStringLiteral("12/12/2026"));
    QCOMPARE(TitreEnCours, QStringLiteral("CASABLANCA"));
    QVERIFY(!AstucesAuDemarrage);
    QVERIFY(PleinEcran);
    QCOMPARE(FondEcran, QStringLiteral("fond.jpg"));
    QVERIFY(!SauvePositionsFenetres);
    QCOMPARE(AffichetteMnu, QStringLiteral("affiche.jpg"));
    // The blanks around the stored folder are trimmed in the global, while the setting keeps its
    // text, as the comparison of the copies has just shown.
    QCOMPARE(AffichetteMnuRep, QStringLiteral("/srv/affiches/"));
    QCOMPARE(AffichetteMnuSecondes, QStringLiteral("5"));
    QVERIFY(AfficheUtilisateur);
    QCOMPARE(PeriodeSauvegardes, qint16(7));
    QCOMPARE(SauvegardesAGarder, qint16(4));
    QCOMPARE(SauvegardesBases, QStringLiteral("Perso, Tessel"));
    QVERIFY(!PanneauDetail);
    QVERIFY(!PanneauDetailMobile);
    QCOMPARE(PanneauDetailY, 240.0f);
    QVERIFY(PostitVisible);
    QCOMPARE(TypeBarMemo, qint16(3));
    QVERIFY(!ConseilRegen);
    QCOMPARE(PoliceNom, QStringLiteral("Verdana"));
    QCOMPARE(PoliceTaille, qint16(12));
    QVERIFY(!PoliceGras);
    QCOMPARE(PoliceInterligne, 100);
    QVERIFY(!VuNouveauSupport);
    QCOMPARE(SiteFilmsUrlRecherche, QStringLiteral("http://127.0.0.1:1/recherche"));
    QCOMPARE(SiteFilmsPartenaire, QStringLiteral("0123456789AB"));
    // With a key and an address in the settings the service counts as active after the load alone;
    // the start look-ups are not run in this test.
    QVERIFY(TMDBActif);
    QCOMPARE(CouleurLed, qint16(2));
    QCOMPARE(LecteurBA, QStringLiteral("1"));
    QVERIFY(InfosBullesImages);
    QVERIFY(!MusiqueIntroActive);
    QVERIFY(!BruitageActif);
    QVERIFY(!DivXDansVideotheque);
}

// Each row writes one raw text under a setting name and gives the global to look at and its
// expected value as text. The two names are separate columns because they often differ: "FontSize"
// fills PoliceTaille.
void TestChargeReglages::valeursAbimees_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("line width not a number") << "TraitJaquette" << "épais" << "TraitJaquette" << "1";
    QTest::newRow("line width 0") << "TraitJaquette" << "0" << "TraitJaquette" << "1";
    // A number out of range gives the default and is not brought to the nearest bound: 40 becomes
    // 1, whereas 15 is accepted.
    QTest::newRow("line width out of range") << "TraitJaquette" << "40" << "TraitJaquette" << "1";
    QTest::newRow("line width kept") << "TraitJaquette" << "15" << "TraitJaquette" << "15";
    QTest::newRow("memo bar out of range") << "Bar Memo" << "9" << "TypeBarMemo" << "1";
    QTest::newRow("memo bar not a number") << "Bar Memo" << "argent" << "TypeBarMemo" << "1";
    QTest::newRow("font size not a number") << "FontSize" << "grand" << "PoliceTaille" << "14";
    QTest::newRow("font size 0") << "FontSize" << "0" << "PoliceTaille" << "14";
    QTest::newRow("font size huge") << "FontSize" << "500" << "PoliceTaille" << "14";
    // Decimals are rounded, not cut: 11.6 gives 12.
    QTest::newRow("font size with decimals") << "FontSize" << "11.6" << "PoliceTaille" << "12";
    QTest::newRow("bold 0 is regular") << "FontBold" << "0" << "PoliceGras" << "0";
    // Bold does not follow the usual rule for damaged values. Text that is no number reads as 0,
    // hence regular, and only an empty setting gives the default, bold; any number other than 0,
    // such as 2, is bold.
    QTest::newRow("bold not a number is regular") << "FontBold" << "abc" << "PoliceGras" << "0";
    QTest::newRow("bold empty is the default") << "FontBold" << "" << "PoliceGras" << "1";
    QTest::newRow("bold 2 is bold") << "FontBold" << "2" << "PoliceGras" << "1";
    QTest::newRow("LED colour trimmed") << "CouleurLed" << " 2 " << "CouleurLed" << "2";
    QTest::newRow("LED colour out of range") << "CouleurLed" << "5" << "CouleurLed" << "1";
    QTest::newRow("LED colour not a number") << "CouleurLed" << "rouge" << "CouleurLed" << "1";
    QTest::newRow("trailer player 2 reads 0") << "Lecteur BA" << "2" << "LecteurBA" << "0";
    QTest::newRow("backup period damaged") << "Sauvegardes Periode" << "hebdo" << "PeriodeSauvegardes" << "5";
    QTest::newRow("backup period negative") << "Sauvegardes Periode" << "-3" << "PeriodeSauvegardes" << "5";
    QTest::newRow("archives kept damaged") << "Sauvegardes a garder" << "x" << "SauvegardesAGarder" << "10";
    QTest::newRow("panel position negative") << "Panneau detail Y" << "-5" << "PanneauDetailY" << "0";
    QTest::newRow("panel position kept") << "Panneau detail Y" << "120.5" << "PanneauDetailY" << "120.5";
    QTest::newRow("gradient colour damaged") << "CouleurDegrade" << "bleu" << "CouleurDegrade" << "12632319";
    // The largest colour of three bytes is 16777215, so 99999999 cannot be one and the default is
    // used.
    QTest::newRow("gradient colour beyond RGB") << "CouleurDegrade" << "99999999" << "CouleurDegrade" << "12632319";
    // For this switch an unknown text means off, although the default for an absent setting is on.
    QTest::newRow("tips other text is off") << "Astuces du jour" << "oui" << "AstucesAuDemarrage" << "0";
    QTest::newRow("full screen other text is off") << "Plein Ecran" << "oui" << "PleinEcran" << "0";
    QTest::newRow("wallpaper 'rien' is none") << "Fond Ecran" << "rien" << "FondEcran" << "";
    QTest::newRow("menu seconds 0") << "AffichetteMnuSecondes" << "0" << "AffichetteMnuSecondes" << "2";
    QTest::newRow("menu seconds not a number") << "AffichetteMnuSecondes" << "vite" << "AffichetteMnuSecondes" << "2";
    // The setting must be the plain name of a base in the data folder; a path leading out of it is
    // replaced by the main base, as is a file of another type in the next row.
    QTest::newRow("base file outside the data folder") << "Data BDD" << "../ailleurs.mdb" << "FichierBase"
                                                       << "BDD_Principale.mdb";
    QTest::newRow("base file that is no base") << "Data BDD" << "notes.txt" << "FichierBase" << "BDD_Principale.mdb";
    QTest::newRow("relative images folder") << "Repertoire Images" << "Images" << "RepImagesParDefaut" << "1";
    // The test writes a poster folder for every row; with "1" as the poster, that folder must be
    // dropped.
    QTest::newRow("menu poster 1 has no folder") << "AffichetteMnu" << "1" << "AffichetteMnuRep" << "";
    QTest::newRow("spacing negative") << "FontInterligne" << "-50" << "PoliceInterligne" << "0";
    // The one row that asks for a regeneration. The test holds a lock on the main base, so the
    // request is recorded in ConseilRegen without being carried out.
    QTest::newRow("regeneration asked") << "Regeneration Base" << "1" << "ConseilRegen" << "1";
}

void TestChargeReglages::valeursAbimees()
{
    QFETCH(QString, reglage);
    QFETCH(QString, texte);
    QFETCH(QString, variable);
    QFETCH(QString, attendu);

    PrepareReglagesDeBase();
    // Cleared so that a position left by an earlier test, such as the 240 of fichierCompletRelu(),
    // cannot pass for the result of this load.
    PanneauDetailY = 0;
    // Written after the base settings, which begin by erasing everything.
    EcritReglage(reglage, texte);
    EcritReglage(QStringLiteral("AffichetteMnuRep"), QStringLiteral("/srv/affiches/"));
    // The base counts as open, so that a requested regeneration is not started.
    QDir().mkpath(DossierData());
    auto verrou = Dao::LockFile::acquire(DossierData() + QStringLiteral("BDD_Principale.mdb"), false);

    Script script;
    QVERIFY(ChargeReglages());
    verrou.reset();
    // A damaged value is replaced silently: the user gets no message about it.
    QVERIFY(script.questions().isEmpty());

    // The globals have different types, so they are turned into text to be compared with one
    // column. Booleans become 0 or 1. RepImagesParDefaut is no global: it tells whether the images
    // folder is the default one under RepPartage.
    const QMap<QString, QString> valeurs = {
        {QStringLiteral("TraitJaquette"), QString::number(TraitJaquette)},
        {QStringLiteral("TypeBarMemo"), QString::number(TypeBarMemo)},
        {QStringLiteral("PoliceTaille"), QString::number(PoliceTaille)},
        {QStringLiteral("PoliceGras"), QString::number(int(PoliceGras))},
        {QStringLiteral("CouleurLed"), QString::number(CouleurLed)},
        {QStringLiteral("LecteurBA"), LecteurBA},
        {QStringLiteral("PeriodeSauvegardes"), QString::number(PeriodeSauvegardes)},
        {QStringLiteral("SauvegardesAGarder"), QString::number(SauvegardesAGarder)},
        {QStringLiteral("PanneauDetailY"), QString::number(double(PanneauDetailY))},
        {QStringLiteral("CouleurDegrade"), QString::number(CouleurDegrade)},
        {QStringLiteral("AstucesAuDemarrage"), QString::number(int(AstucesAuDemarrage))},
        {QStringLiteral("PleinEcran"), QString::number(int(PleinEcran))},
        {QStringLiteral("FondEcran"), FondEcran},
        {QStringLiteral("AffichetteMnuSecondes"), AffichetteMnuSecondes},
        {QStringLiteral("AffichetteMnuRep"), AffichetteMnuRep},
        {QStringLiteral("PoliceInterligne"), QString::number(PoliceInterligne)},
        {QStringLiteral("ConseilRegen"), QString::number(int(ConseilRegen))},
        {QStringLiteral("FichierBase"), FichierBase},
        {QStringLiteral("RepImagesParDefaut"),
         QString::number(int(RepImages == RepPartage + QStringLiteral("Images/")))},
    };
    // Catches a misspelt name in the table. value() returns an empty string for an unknown key,
    // which would let a row expecting an empty text pass for nothing.
    QVERIFY2(valeurs.contains(variable), qPrintable(variable));
    QCOMPARE(valeurs.value(variable), attendu);
}

// Covers how a number is read from free text: leading blanks are skipped, text after the number is
// ignored, and whatever gives no number in range returns the fallback of -1.
void TestChargeReglages::lectureDesNombres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("attendu");

    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("leading blanks") << "   7" << 7;
    QTest::newRow("trailing text") << "12 jours" << 12;
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where ordinary rounding
    // would give 3 for the first.
    QTest::newRow("half to even down") << "2.5" << 2;
    QTest::newRow("half to even up") << "3.5" << 4;
    QTest::newRow("no number") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    // One above the upper bound of 99999: the fallback is returned, not the bound.
    QTest::newRow("beyond the range") << "100000" << -1;
    // Four hundred nines exceed the largest double, about 1.8e308, so the reading has to cope with
    // an overflow before the range is even looked at.
    QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << -1;
}

void TestChargeReglages::lectureDesNombres()
{
    QFETCH(QString, texte);
    QFETCH(int, attendu);
    // The fallback of -1 lies outside the range 0 to 99999, so it cannot be confused with a number
    // that was read.
    QCOMPARE(Lecture::Entier(texte, -1, 0, 99999), attendu);
}

// An empty setting and "1" both follow the audio device, while "0" and any unknown text such as
// "oui" turn the sound off. On a machine without audio all four give false.
void TestChargeReglages::sonDisponible()
{
    const bool son = Media::PeripheriqueAudioPresent();
    QCOMPARE(SonDisponible(QString()), son);
    QCOMPARE(SonDisponible(QStringLiteral("1")), son);
    QVERIFY(!SonDisponible(QStringLiteral("0")));
    QVERIFY(!SonDisponible(QStringLiteral("oui")));
}

CV_TEST_MAIN(TestChargeReglages)
#include "tst_chargereglages.moc"

/*
 * Exercises the online, picture, music and trailer functions of Videotheque, with a local HTTP
 * server in place of the remote sites and a temporary folder as poster directory. A test registers
 * a response or writes files, calls one function, then compares its result with the files,
 * settings and globals it left behind. Much of the state passes through globals of Videotheque and
 * through stored settings, so a test sets the values it depends on before the call. Message boxes
 * are answered by a Script, whose answers are queued before the call and whose recorded questions
 * are checked afterwards. The _data methods supply the rows for the test method of the same name.
 */
#include "BandeAnnonce.h"
#include "Basic.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "HttpServer.h"
#include "Horloge.h"
#include "Images.h"
#include "Lecteur.h"
#include "Media.h"
#include "Musique.h"
#include "PageWeb.h"
#include "RequetesSiteFilms.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

using cvtest::HttpServer;
using Dialogues::Script;

namespace {

// Short bounds for the answers that come too late: the real ones are tens of seconds.
constexpr int DelaiCourtMs = 300;
// Must stay well above DelaiCourtMs. With 1500 against 300 the answer comes 1200 ms after the
// bound, so a slow machine does not turn a late answer into one that is in time.
constexpr int ReponseLenteMs = 1500;

// Draws and encodes the picture in memory. Equal sizes give equal bytes, so a test can serve one
// Png() and compare the saved file with a second call; another size, such as Png(5, 5), gives
// bytes that can be told apart.
QByteArray Png(int largeur = 8, int hauteur = 6)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray octets;
    // The buffer writes straight into octets, which is declared first and therefore outlives it.
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// Replaces earlier content, since WriteOnly truncates. The file is closed when f goes out of
// scope, so the bytes are in place once the helper returns. A failed QVERIFY here leaves this
// helper alone: the test is marked as failed, but its caller goes on.
void EcritFichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// A file that cannot be opened and an empty file both give an empty array, so tests that care
// about presence ask QFile::exists instead.
QByteArray LitFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names the format found in the bytes, whatever the file is called: PNG data stored as a.jpg gives
// "png". Without the decision from content, the file extension could steer the answer and a
// conversion could not be proved.
QByteArray FormatContenu(const QString &chemin)
{
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    return lecteur.format();
}

// Reads the stored setting and not the matching global of Videotheque, so a test can check
// separately what was persisted and what the running program holds.
QString Reglage(const QString &nom)
{
    return Secrets::CleReglages().value(nom);
}

// Apart from the site addresses, init does not put settings back. A test that depends on one has
// to write it first, or it sees what an earlier row stored.
void FixeReglage(const QString &nom, const QString &valeur)
{
    Secrets::CleReglages().setValue(nom, valeur);
}

// Wraps the text in a complete page with a title of its own, so the page readers have to take out
// the body text: the title must not turn up in a version number or in the first field of a film
// page.
QByteArray PageHtml(const QByteArray &corps)
{
    return "<html><head><title>Cinaria</title></head><body>" + corps + "</body></html>";
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init and cleanup around
// each data row. The globals of Videotheque outlive a row; what init does not reset keeps the
// value the previous test gave it.
class TstCommonWeb : public QObject
{
    Q_OBJECT

private:
    // Created anew by init for each row, so responses and recorded requests do not carry over. The
    // port belongs to this instance: build addresses with url() inside the test and do not keep
    // them.
    std::unique_ptr<HttpServer> m_serveur;
    // Deleting the object removes the folder with its content, so a poster or backup left by one
    // row cannot cause a name clash in the next.
    std::unique_ptr<QTemporaryDir> m_dossier;

    // A port on which nothing listens.
    static quint16 PortFerme()
    {
        // With no port given, the system picks a free one. The number is read while s is still
        // listening; the destructor then closes the socket, and a connection to that port is
        // refused.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        return s.serverPort();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // No desktop session here: the secrets go to the settings file at once.
        Secrets::UtiliseTrousseau(false);
        // VersionProgramme turns this into "2.79", the version that the rows of derniereVersion
        // are built around. Changing it means changing those rows too.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.7.9"));
    }

    // The order matters: the server has to listen before its port can go into an address, and the
    // settings have to be written before they are loaded.
    void init()
    {
        m_serveur = std::make_unique<HttpServer>();
        m_dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(m_serveur->isListening());
        // Each address setting gets the root of the local server, so the paths the functions
        // append, such as /data/ or /affiches/, arrive there and not at a real site.
        for (const Videotheque::ReglageAdresse &r : Videotheque::ReglagesAdresses())
            FixeReglage(r.reglage, m_serveur->url(QStringLiteral("/")));
        // The functions work from globals such as AdresseTMDB, so the addresses just stored take
        // effect through this call.
        Videotheque::ChargeAdressesWeb();
        Videotheque::EnLigneActif = true;
        Videotheque::ServeurAccessible = false;
        Videotheque::AfficheTelechargee = false;
        Videotheque::AffichesDansRepTemp = false;
        // QTemporaryDir gives its path without a closing slash, while file names are appended
        // directly to the folder globals, so the slash has to be added here.
        Videotheque::RepImages = m_dossier->path() + QLatin1Char('/');
        Videotheque::RepImagesTemp.clear();
        // derniereVersion installs a callback that refers to one of its local variables. Clearing
        // it here keeps a later test from calling it after that variable is gone.
        Videotheque::OuvreFenetreMaj = nullptr;
    }

    // Qt Test calls this even when a check has ended the test early, so the server and the folder
    // go away on failure as well.
    void cleanup()
    {
        m_serveur.reset();
        m_dossier.reset();
    }

    // --- Downloads ---------------------------------------------------------------------------

    void telechargeFichier_data()
    {
        // attente is the delay of the server's answer in milliseconds and ecrit the expected
        // return value. The last row answers 200 with a body, but after 1500 ms against a bound of
        // 300, so the time alone makes it fail.
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<int>("attente");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("200 writes the file") << 200 << QByteArray("contenu") << 0 << true;
        QTest::newRow("404 with an HTML body is no file") << 404 << PageHtml("Not Found") << 0 << false;
        QTest::newRow("500 is no file") << 500 << QByteArray("erreur") << 0 << false;
        QTest::newRow("slow answer past the bound") << 200 << QByteArray("tard") << ReponseLenteMs << false;
    }
    void telechargeFichier()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(int, attente);
        QFETCH(bool, ecrit);
        HttpServer::Response reponse(statut, corps, "text/html");
        reponse.delayMs = attente;
        m_serveur->setResponse("/f.txt", reponse);
        const QString cible = m_dossier->filePath(QStringLiteral("f.txt"));
        // The target exists beforehand, which lets one comparison cover both outcomes: a good
        // answer must replace "ancien" with the body, and a refused or late one must leave
        // "ancien" there, neither emptied nor removed.
        EcritFichier(cible, "ancien");
        QCOMPARE(Videotheque::TelechargeFichier(m_serveur->url(QStringLiteral("/f.txt")), cible, DelaiCourtMs), ecrit);
        // A failure leaves the file as it was.
        QCOMPARE(LitFichier(cible), ecrit ? corps : QByteArray("ancien"));
    }

    // presents lists the files already in the poster folder and nom is the name asked of the
    // server. In the second row film.jpg is taken, so the suffix gives "film (1999).jpg"; that is
    // taken too, and a second suffix gives "film (1999) (1999).jpg".
    void telechargeAffiche_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("free name") << QStringList() << "film.jpg" << "film.jpg";
        QTest::newRow("two clashes insert the suffix twice")
            << QStringList{"film.jpg", "film (1999).jpg"} << "film.jpg" << "film (1999) (1999).jpg";
        // On a file system that tells case apart, FILM.JPG and film.jpg could live side by side.
        // The expected suffix shows that they count as one name all the same.
        QTest::newRow("clash found without regard to case") << QStringList{"FILM.JPG"} << "film.jpg"
                                                            << "film (1999).jpg";
    }
    void telechargeAffiche()
    {
        QFETCH(QStringList, presents);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        for (const QString &p : presents)
            EcritFichier(m_dossier->filePath(p), "autre");
        m_serveur->setResponse("/affiches/film.jpg", HttpServer::Response(200, Png(), "image/jpeg"));
        // The argument goes in as the server's name and comes back as the local one, so it needs a
        // variable of its own. The function returns that same name, and both are checked because a
        // caller may use either.
        QString argument = nom;
        QCOMPARE(Videotheque::TelechargeAfficheServeur(argument, QStringLiteral(" (1999)")), attendu);
        QCOMPARE(argument, attendu);
        // init sets this flag to false, so true can only come from this download.
        QVERIFY(Videotheque::AfficheTelechargee);
        QCOMPARE(LitFichier(m_dossier->filePath(attendu)), Png());
        // The remote name never carries the suffix.
        QVERIFY(m_serveur->requests().last().path.startsWith("/affiches/film.jpg"));
    }

    // A poster name is one segment of the address, whatever characters it holds.
    void telechargeAfficheNomEncode_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("chemin");
        // Left as it is, # would start a fragment and the server would be asked for "frag"; in the
        // next row ? would start a query and cut the path to "quoi".
        QTest::newRow("hash") << "frag#x.jpg" << QByteArray("/affiches/frag%23x.jpg");
        QTest::newRow("question mark") << "quoi?.jpg" << QByteArray("/affiches/quoi%3F.jpg");
        // The percent sign has to be encoded itself, as %25, or it would be read as the start of
        // an escape sequence.
        QTest::newRow("percent and blank") << "100% pur.jpg" << QByteArray("/affiches/100%25%20pur.jpg");
        // The accent is encoded from its UTF-8 bytes: é is C3 A9, so the two of them in "été" take
        // twelve characters in the address.
        QTest::newRow("accent") << "été.jpg" << QByteArray("/affiches/%C3%A9t%C3%A9.jpg");
    }
    void telechargeAfficheNomEncode()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, chemin);
        m_serveur->setResponse(chemin, HttpServer::Response(200, Png(), "image/jpeg"));
        QString argument = nom;
        // Encoding concerns the address alone: the returned name and the file on disk keep the
        // original characters, and no suffix is added because the folder is empty.
        QCOMPARE(Videotheque::TelechargeAfficheServeur(argument, QStringLiteral(" (1999)")), nom);
        QCOMPARE(m_serveur->requests().last().path, chemin);
        QCOMPARE(LitFichier(m_dossier->filePath(nom)), Png());
    }

    // With AffichesDansRepTemp set, both the search for a clash and the writing move to
    // RepImagesTemp. The clashing film.jpg exists in that folder alone, so a lookup in RepImages
    // would find the name free and return "film.jpg" without the suffix.
    void telechargeAfficheDossierTemporaire()
    {
        QTemporaryDir autre;
        EcritFichier(autre.filePath(QStringLiteral("film.jpg")), "autre");
        Videotheque::AffichesDansRepTemp = true;
        Videotheque::RepImagesTemp = autre.path() + QLatin1Char('/');
        m_serveur->setResponse("/affiches/film.jpg", HttpServer::Response(200, Png(), "image/jpeg"));
        QString nom = QStringLiteral("film.jpg");
        QCOMPARE(Videotheque::TelechargeAfficheServeur(nom, QStringLiteral(" (1999)")), QStringLiteral("film (1999).jpg"));
        QVERIFY(QFile::exists(autre.filePath(QStringLiteral("film (1999).jpg"))));
        QVERIFY(!QFile::exists(m_dossier->filePath(QStringLiteral("film.jpg"))));
    }

    // A failed poster download gave its name all the same, and the film then pointed at a
    // file that does not exist.
    void telechargeAfficheRefusee_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("suffixe");
        QTest::newRow("404 with an HTML body") << "absent.jpg" << " (1999)";
        QTest::newRow("server name climbing out of the folder") << "../evil.jpg" << " (1999)";
        QTest::newRow("server name with a folder") << "sous/evil.jpg" << "";
        // The suffix comes into play on a clash, and the test places film.jpg to cause one. Joined
        // without a check it would give "film/../x.jpg", a path and no longer a plain file name.
        QTest::newRow("suffix with a slash on a clash") << "film.jpg" << "/../x";
    }
    void telechargeAfficheRefusee()
    {
        QFETCH(QString, nom);
        QFETCH(QString, suffixe);
        // Serves two purposes: it causes the clash for the last row, and it is the one file that
        // may be in the folder at the end.
        EcritFichier(m_dossier->filePath(QStringLiteral("film.jpg")), "autre");
        m_serveur->setResponse("/affiches/absent.jpg", HttpServer::Response(404, PageHtml("Not Found"), "text/html"));
        m_serveur->serveFolder(m_dossier->path());
        QString argument = nom;
        // The result and the argument both come back empty, so a caller that stores either of them
        // does not record a poster that was not saved.
        QCOMPARE(Videotheque::TelechargeAfficheServeur(argument, suffixe), QString());
        QCOMPARE(argument, QString());
        QVERIFY(!Videotheque::AfficheTelechargee);
        QVERIFY(!QFile::exists(QDir(m_dossier->path()).filePath(QStringLiteral("../evil.jpg"))));
        // Listing the whole folder also catches a partial or oddly named file that a check on one
        // expected name would miss.
        QCOMPARE(QDir(m_dossier->path()).entryList(QDir::Files), QStringList{QStringLiteral("film.jpg")});
    }

    // An empty name and the placeholder name, in either case, mean that there is no poster to
    // fetch. They are handed back exactly as given, "MOVET.BMP" included, without a suffix and
    // without a request.
    void telechargeAfficheSansTelechargement_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("empty") << "";
        QTest::newRow("placeholder") << "Movet.bmp";
        QTest::newRow("placeholder upper case") << "MOVET.BMP";
    }
    void telechargeAfficheSansTelechargement()
    {
        QFETCH(QString, nom);
        QString argument = nom;
        QCOMPARE(Videotheque::TelechargeAfficheServeur(argument, QStringLiteral(" (1999)")), nom);
        QCOMPARE(argument, nom);
        QVERIFY(!Videotheque::AfficheTelechargee);
        // The untouched name alone would not prove this, since a failed request could be
        // swallowed; the server's own record shows that it was not contacted.
        QVERIFY(m_serveur->requests().isEmpty());
    }

    // --- Reachability --------------------------------------------------------------------------

    void accessibilite()
    {
        // init has pointed the addresses at the running server, so these pings succeed without
        // further setup. The failing cases below change one address global each and leave the
        // stored settings alone.
        QVERIFY(Videotheque::PingServeur());
        QVERIFY(Videotheque::PingSiteJaquettes());
        QVERIFY(Videotheque::SiteJaquettesAccessible);

        // Nothing listens: not reachable, and the flag says so.
        Videotheque::AdresseTMDB = QStringLiteral("http://127.0.0.1:%1/").arg(PortFerme());
        QVERIFY(!Videotheque::PingTMDB());
        QVERIFY(!Videotheque::TMDBAccessible);

        // A test that cannot be made (no such host) counted as reachable.
        Videotheque::AdresseSiteFilms = QStringLiteral("http://hote.invalid/");
        // The ending .invalid is reserved and does not resolve, so this fails at the name lookup,
        // whereas the closed port above fails at the connection.
        QVERIFY(!Videotheque::PingSiteFilms());
    }

    // The server is up and would answer, and the flag starts as true. The false result therefore
    // comes from EnLigneActif, and the ping has to lower the flag itself and not just return
    // early.
    void accessibiliteHorsLigne()
    {
        Videotheque::EnLigneActif = false;
        Videotheque::ServeurAccessible = true;
        QVERIFY(!Videotheque::PingServeur());
        QVERIFY(!Videotheque::ServeurAccessible);
    }

    // --- Versions and the online check ------------------------------------------------------------

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("attendu"); // 2 = no comparison
        // The parts are compared as whole numbers, not as decimals or text: 2.710 beats 2.79
        // because 710 is greater than 79, although 2.71 would be the smaller decimal, and 2.100
        // beats 2.99 in the same way.
        QTest::newRow("2.80 newer than 2.79") << "2.80" << "2.79" << 1;
        QTest::newRow("2.100 newer than 2.99") << "2.100" << "2.99" << 1;
        QTest::newRow("2.710 newer than 2.79") << "2.710" << "2.79" << 1;
        // Blanks and line ends around a version are ignored, as a version read from a page may
        // carry them. In the next row the part 079 counts as 79.
        QTest::newRow("same") << "2.79" << " 2.79\n" << 0;
        QTest::newRow("leading zeros") << "2.079" << "2.79" << 0;
        QTest::newRow("major counts first") << "3.0" << "2.999" << 1;
        QTest::newRow("older") << "2.79" << "2.80" << -1;
        // When the common parts are equal, the version with one more part is the newer.
        QTest::newRow("extra part") << "2.79.1" << "2.79" << 1;
        QTest::newRow("empty") << "" << "2.79" << 2;
        QTest::newRow("an error page") << "<html>404</html>" << "2.79" << 2;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, attendu);
        // The function returns an empty optional when one side is not a version. The number 2 lies
        // outside its results -1, 0 and 1, so it can stand for that case in the table.
        QCOMPARE(Videotheque::CompareVersions(a, b).value_or(2), attendu);
    }

    void derniereVersion_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("ignoree");
        QTest::addColumn<bool>("fenetre");
        QTest::newRow("newer") << 200 << QByteArray("2.80") << "" << true;
        QTest::newRow("newer by number") << 200 << QByteArray("2.100") << "" << true;
        // An ignored version acts as a second threshold: 2.80 on the page is not newer than the
        // ignored 2.80, so no window opens. In the next row the ignored 2.5 lies below the
        // program's 2.79, since 5 is less than 79, and 2.80 is announced.
        QTest::newRow("ignored by the user") << 200 << QByteArray("2.80") << "2.80" << false;
        QTest::newRow("older ignored version counts as ours") << 200 << QByteArray("2.80") << "2.5" << true;
        QTest::newRow("same as ours") << 200 << QByteArray("2.79") << "" << false;
        QTest::newRow("empty page") << 200 << QByteArray("") << "" << false;
        // The page holds a version that would count as newer, so the 404 status alone has to keep
        // the window closed.
        QTest::newRow("error page") << 404 << QByteArray("3.00") << "" << false;
    }
    void derniereVersion()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, page);
        QFETCH(QString, ignoree);
        QFETCH(bool, fenetre);
        // Guards the table: the rows are written around 2.79, and if the program's version changed
        // they would fail for reasons that are hard to see.
        QCOMPARE(Videotheque::VersionProgramme(), QStringLiteral("2.79"));
        // The global survives from row to row; without clearing, a version read by an earlier row
        // could still be there.
        Videotheque::DerniereVersion.clear();
        FixeReglage(QStringLiteral("WebDerVer"), ignoree);
        m_serveur->setResponse("/data/derniereversion.htm", HttpServer::Response(statut, PageHtml(page), "text/html"));
        bool ouverte = false;
        // The callback takes the place of the real update window and notes that it was called. It
        // refers to a local variable, which works because the call comes while
        // ChargeDerniereVersion is still running.
        Videotheque::OuvreFenetreMaj = [&] { ouverte = true; };
        Videotheque::ChargeDerniereVersion();
        QCOMPARE(ouverte, fenetre);
        // A query is added to the address, so the recorded path is compared by its beginning and
        // the value after "temps=" is left open.
        QVERIFY(m_serveur->requests().last().path.startsWith("/data/derniereversion.htm?temps="));
    }

    void listeMaj()
    {
        // The count of the previous visit. After the call it has to turn up in
        // WebNbFilmsPrecedent, while the page's 1520 takes its place in WebNbFilms and in the
        // stored setting.
        FixeReglage(QStringLiteral("WebNbFilms"), QStringLiteral("1500"));
        Videotheque::WebNbFilmsPrecedent = 0;
        m_serveur->setResponse("/data/listemaj.htm",
                               HttpServer::Response(200,
                                                    PageHtml("<p>Total : 1520</p><p>Date : 2026/12/01 ajouts : 20</p>"
                                                             "<p>Date : 2026/11/01 ajouts : 5</p>"),
                                                    "text/html"));
        // The stored day number depends on the moment of the call, so the time is noted on both
        // sides of it. A run across midnight can then be judged against both days.
        cvtest::Horloge horloge;
        Videotheque::ChargeListeMaj();
        horloge.arrete();
        QVERIFY(Videotheque::ServeurAccessible);
        QCOMPARE(Videotheque::WebNbFilms, QStringLiteral("1520"));
        QCOMPARE(Videotheque::WebDerMaj, QStringLiteral("2026/12/01"));
        // The dated lines are kept in page order from index 1, newest first as the page has them.
        // The page has two, so index 3 has to be empty and not hold the rest of an earlier list.
        QVERIFY(Videotheque::LignesListeMaj[1].startsWith(QStringLiteral("Date : 2026/12/01")));
        QVERIFY(Videotheque::LignesListeMaj[2].startsWith(QStringLiteral("Date : 2026/11/01")));
        QVERIFY(Videotheque::LignesListeMaj[3].isEmpty());
        QVERIFY(Videotheque::NouveauxFilmsWeb);
        // The page agrees with itself here: 1520 less the stored 1500 is 20, and its newest line
        // also announces 20. Keep the two in step when changing these figures.
        QCOMPARE(Videotheque::NbNouveauxFilmsWeb, qint16(20));
        QCOMPARE(Videotheque::WebNbFilmsPrecedent, 1500);
        QCOMPARE(Reglage(QStringLiteral("WebNbFilms")), QStringLiteral("1520"));
        CV_COMPARE_HORLOGE(Reglage(QStringLiteral("WebOnLine")), horloge, cvtest::NumeroJourTexte);
    }

    // A page without its markers, or an error status, left the page window open until its
    // time limit ended the program.
    void listeMajIllisible_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("page without its markers") << 200 << PageHtml("Maintenance en cours");
        // This body does carry the markers Total and Date, so it would be readable; the refusal
        // has to come from the status.
        QTest::newRow("404 with an HTML body") << 404 << PageHtml("Total : 3 Date : 2026/01/01");
    }
    void listeMajIllisible()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, page);
        FixeReglage(QStringLiteral("WebNbFilms"), QStringLiteral("1500"));
        m_serveur->setResponse("/data/listemaj.htm", HttpServer::Response(statut, page, "text/html"));
        Videotheque::ChargeListeMaj();
        QVERIFY(!Videotheque::ServeurAccessible);
        // A failed check stores 0 where a good one stores the day number, and leaves the film
        // count alone: the 1500 written before the call must still be there.
        QCOMPARE(Reglage(QStringLiteral("WebOnLine")), QStringLiteral("0"));
        QCOMPARE(Reglage(QStringLiteral("WebNbFilms")), QStringLiteral("1500"));
    }

    void pageServeurHorsDelai()
    {
        HttpServer::Response lente(200, PageHtml("Total : 1 Date : 2026/01/01"), "text/html");
        lente.delayMs = ReponseLenteMs;
        m_serveur->setResponse("/data/lente.htm", lente);
        // ChargePageServeur takes its address and the kind of page from globals, not from
        // parameters, so both are set before the call.
        Videotheque::UrlWeb = m_serveur->url(QStringLiteral("/data/lente.htm"));
        Videotheque::TypePageServeur = Videotheque::PageListeMaj;
        // Starts as true so that the false at the end is the work of the timeout and not the value
        // left by init.
        Videotheque::ServeurAccessible = true;
        Script script;
        // The answer has to be queued beforehand: the message box opens inside ChargePageServeur,
        // which does not return until it has been dealt with.
        script.repond(Dialogues::vbOK);
        Videotheque::ChargePageServeur(DelaiCourtMs);
        // The wait ends with the message; the program goes on.
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().at(0).texte, Videotheque::MessageTimeoutPage);
        QCOMPARE(script.questions().at(0).icone, int(Dialogues::vbCritical));
        QVERIFY(!Videotheque::ServeurAccessible);
    }

    // A window opened above the wait (the tip of the day) runs its own loop: the bound is told
    // while it is there, the strip gone, and not a second time once it closes.
    void pageServeurHorsDelaiSousUneFenetre()
    {
        HttpServer::Response lente(200, PageHtml("Total : 1 Date : 2026/01/01"), "text/html");
        lente.delayMs = 20000; // far past the bound and the window's own end
        m_serveur->setResponse("/data/lente.htm", lente);
        Videotheque::UrlWeb = m_serveur->url(QStringLiteral("/data/lente.htm"));
        Videotheque::TypePageServeur = Videotheque::PageListeMaj;
        Script script;
        script.repond(Dialogues::vbOK);
        // Both flags start with the value that fails the test, so it can pass only if the probe
        // below has really run while the window was open.
        bool ditSousLaFenetre = false;
        bool bandeauVisible = true;
        // The timer cannot fire until an event loop runs, which is the wait inside
        // ChargePageServeur. At 50 ms the window opens well before the bound of 300 ms, so the
        // bound falls while the window's own loop is in charge.
        QTimer::singleShot(50, [&] {
            QDialog astuce;
            QTimer sonde;
            // Looks every 20 ms and does nothing until the timeout message has been recorded. It
            // then notes whether the strip is still on screen and closes the window, which lets
            // the outer wait go on.
            QObject::connect(&sonde, &QTimer::timeout, &astuce, [&] {
                if (script.questions().isEmpty())
                    return;
                ditSousLaFenetre = true;
                bandeauVisible = false;
                // The strip is a window of its own inside the tested code, so it is found among
                // the top-level widgets by its object name.
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("FrmIE") && w->isVisible())
                        bandeauVisible = true;
                astuce.accept();
            });
            sonde.start(20);
            // Closes the window after 15 s if the message does not come, so that the test fails on
            // its flag instead of hanging. The 20 s answer is later still and cannot end the wait
            // first. Tying the timer to astuce cancels it once the window is gone.
            QTimer::singleShot(15000, &astuce, &QDialog::reject);
            astuce.exec();
        });
        Videotheque::ChargePageServeur(DelaiCourtMs);
        QVERIFY(ditSousLaFenetre);
        QVERIFY(!bandeauVisible);
        // One question in total: the outer wait, resumed after the window has closed, must not
        // report the same timeout again.
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().at(0).texte, Videotheque::MessageTimeoutPage);
        QVERIFY(!Videotheque::ServeurAccessible);
    }

    void verifieEnLigneRecente()
    {
        cvtest::Horloge horloge;
        // Stores yesterday's day number as the last good check, that is n - 1 when today is day n.
        // That is recent enough for VerifieEnLigne to rely on the stored results.
        FixeReglage(QStringLiteral("WebOnLine"), QString::number(Basic::NumeroJour(horloge.avant().date()) - 1));
        FixeReglage(QStringLiteral("WebNbFilms"), QStringLiteral("42"));
        FixeReglage(QStringLiteral("WebDerMaj"), QStringLiteral("2026/10/10"));
        Videotheque::VerifieEnLigne();
        horloge.arrete();
        // Yesterday's check is two days old once the day turns: the program rightly checks again.
        if (horloge.apres().date() != horloge.avant().date())
            QSKIP("The day turned during the check.");
        // init sets this to false, so it was raised from the stored record: the empty list of
        // requests below shows that the server was not asked. The count and date likewise come
        // from the settings written above.
        QVERIFY(Videotheque::ServeurAccessible);
        QCOMPARE(Videotheque::WebNbFilms, QStringLiteral("42"));
        QCOMPARE(Videotheque::WebDerMaj, QStringLiteral("2026/10/10"));
        QVERIFY(m_serveur->requests().isEmpty());
    }

    // --- Film server pages ---------------------------------------------------------------------

    void litPageRecherche_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QStringList>("champs");
        // The fields are separated by a vertical bar, and an empty one at the end is kept: "a|b|"
        // gives three fields, not two. Dropping it would change the number of fields the caller
        // receives.
        QTest::newRow("fields with an empty last one") << QByteArray("a|b|") << QStringList{"a", "b", ""};
        // A page with nothing but blanks gives four empty fields and not one, so code that reads
        // the first four finds them there.
        QTest::newRow("blank page gives four empty slots") << QByteArray("  ") << QStringList{"", "", "", ""};
        QTest::newRow("accents of a UTF-8 page") << QByteArray("Été|Noël") << QStringList{"Été", "Noël"};
    }
    void litPageRecherche()
    {
        QFETCH(QByteArray, corps);
        QFETCH(QStringList, champs);
        m_serveur->setResponse("/film.php", HttpServer::Response(200, PageHtml(corps), "text/html; charset=utf-8"));
        // The global is emptied first so that the fields of an earlier row cannot pass for the
        // result. With "rien" as the fallback in the comparison, fields that were not set differ
        // from every expected list.
        Videotheque::ChampsPageWeb.reset();
        QVERIFY(Videotheque::ChargePageRecherche(m_serveur->url(QStringLiteral("/film.php"))));
        QVERIFY(Videotheque::PageWebChargee);
        QCOMPARE(Videotheque::ChampsPageWeb.value_or(QStringList{"rien"}), champs);
    }

    void pageRechercheEnEchec_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<int>("attente");
        QTest::newRow("404 with an HTML body") << 404 << 0;
        // The answer would be good, but comes after 1500 ms against the 300 ms passed to the call.
        // Both rows must end with the same message and the same state.
        QTest::newRow("no answer in time") << 200 << ReponseLenteMs;
    }
    void pageRechercheEnEchec()
    {
        QFETCH(int, statut);
        QFETCH(int, attente);
        HttpServer::Response reponse(statut, PageHtml("x|y"), "text/html");
        reponse.delayMs = attente;
        m_serveur->setResponse("/film.php", reponse);
        // A failed load must leave the previous fields as they were, so callers have to go by the
        // return value or PageWebChargee; the presence of fields does not tell them that this page
        // was loaded.
        Videotheque::ChampsPageWeb = QStringList{"avant"};
        Script script;
        script.repond(Dialogues::vbOK);
        QVERIFY(!Videotheque::ChargePageRecherche(m_serveur->url(QStringLiteral("/film.php")), DelaiCourtMs));
        QVERIFY(!Videotheque::PageWebChargee);
        QCOMPARE(Videotheque::ChampsPageWeb.value_or(QStringList()), QStringList{"avant"});
        QCOMPARE(script.questions().at(0).texte,
                 QStringLiteral("Le site Cinaria est actuellement indisponible.\nMerci de réessayer ultérieurement."));
        QCOMPARE(script.questions().at(0).titre, QStringLiteral("Accès Cinaria"));
    }

    // --- Web-service settings files ---------------------------------------------------------------

    void elementsTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("elements");
        // Windows and Unix line ends may be mixed in one file, and the carriage return must not
        // stay attached to an item.
        QTest::newRow("lines") << "a\r\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("commas end an item") << "a,b\nc" << QStringList{"a", "b", "c"};
        // Quotes protect a comma inside an item and are themselves removed. Addresses in the
        // settings files can hold commas, as accesSiteFilms shows.
        QTest::newRow("quoted item keeps its comma") << "\"a,b\",c" << QStringList{"a,b", "c"};
        QTest::newRow("blanks before an item skipped") << "  a\n   b" << QStringList{"a", "b"};
        // An empty line still counts as an item. The settings files are read by position, so
        // skipping it would move the following values into the wrong settings.
        QTest::newRow("empty first line") << "\nb" << QStringList{"", "b"};
    }
    void elementsTexte()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, elements);
        QCOMPARE(Videotheque::LitElementsTexte(texte), elements);
    }

    // A complete file has five items by position: the search, film and video addresses, the
    // partner code and the key. Settings and globals have separate columns because one row changes
    // the globals and leaves the settings alone.
    void accesSiteFilms_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<bool>("reglagesEcrits");
        QTest::addColumn<bool>("globalesChangees");
        const QByteArray cle = "0123456789abcdef0123456789abcdef";
        QTest::newRow("good file") << "http://s/search?q=xxxxx\nhttp://s/movie\nhttp://s/video\n100043982026\n" + cle
                                   << true << true;
        QTest::newRow("quoted item with a comma")
            << "\"http://s/search?a=1,2\"\nhttp://s/movie\nhttp://s/video\n100043982026\n" + cle << true << true;
        // The empty search address keeps the checked settings from being written, while the film
        // address and partner code still reach the globals for the running program.
        QTest::newRow("empty first line") << "\nhttp://s/movie\nhttp://s/video\n100043982026\n" + cle << false << true;
        QTest::newRow("short file") << QByteArray("http://s/search\nhttp://s/movie") << false << false;
        QTest::newRow("garbage") << PageHtml("<h1>Erreur</h1>, plus rien") << false << false;
        // Five items, so the count is right; the values XYZ and abc have to be refused for their
        // form, and then nothing changes.
        QTest::newRow("key of the wrong shape") << QByteArray("http://s/search\nhttp://s/movie\nhttp://s/video\nXYZ\nabc")
                                                << false << false;
    }
    void accesSiteFilms()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(bool, reglagesEcrits);
        QFETCH(bool, globalesChangees);
        // Settings and globals start with known old values, so an update that was refused can be
        // told from one that stored something.
        Secrets::Ecrit(Secrets::ReglagePartenaire, QStringLiteral("AAAAAAAAAAAA"));
        FixeReglage(QStringLiteral("Allocine Search"), QStringLiteral("ancienne"));
        Videotheque::SiteFilmsPartenaire = QStringLiteral("AAAAAAAAAAAA");
        Videotheque::SiteFilmsUrlFilm = QStringLiteral("ancien");
        m_serveur->setResponse("/data/allocinenew.txt", HttpServer::Response(200, fichier));
        Videotheque::MajAccesSiteFilms();
        QCOMPARE(Secrets::Lit(Secrets::ReglagePartenaire),
                 reglagesEcrits ? QStringLiteral("100043982026") : QStringLiteral("AAAAAAAAAAAA"));
        QCOMPARE(Reglage(QStringLiteral("Allocine Search")) != QStringLiteral("ancienne"), reglagesEcrits);
        // The comparison is made first and its outcome checked against the column, so the same
        // line demands the new value in some rows and its absence in the others.
        QCOMPARE(Videotheque::SiteFilmsUrlFilm == QStringLiteral("http://s/movie"), globalesChangees);
        QCOMPARE(Videotheque::SiteFilmsPartenaire == QStringLiteral("100043982026"), globalesChangees);
    }

    // Without the quotes, the comma would cut the search address in two and give six items, with
    // the key sixth. Checking the first and the last item shows that the address stayed whole,
    // lost its quotes and moved nothing behind it.
    void accesSiteFilmsGuillemets()
    {
        m_serveur->setResponse("/data/allocinenew.txt",
                               HttpServer::Response(200, "\"http://s/search?a=1,2\"\nhttp://s/movie\nhttp://s/video\n"
                                                         "100043982026\n0123456789abcdef0123456789abcdef"));
        Videotheque::MajAccesSiteFilms();
        QCOMPARE(Reglage(QStringLiteral("Allocine Search")), QStringLiteral("http://s/search?a=1,2"));
        QCOMPARE(Videotheque::SiteFilmsCleSecrete, QStringLiteral("0123456789abcdef0123456789abcdef"));
    }

    // The server holds an answer that would replace the film address. With EnLigneActif off the
    // old value has to stay, and the empty list of requests shows that the file was not even asked
    // for.
    void accesSiteFilmsServeurEteint()
    {
        Videotheque::EnLigneActif = false;
        Videotheque::SiteFilmsUrlFilm = QStringLiteral("ancien");
        m_serveur->setResponse("/data/allocinenew.txt", HttpServer::Response(200, "http://a\nhttp://b\nhttp://c\n"));
        Videotheque::MajAdressesSiteFilms();
        QCOMPARE(Videotheque::SiteFilmsUrlFilm, QStringLiteral("ancien"));
        QVERIFY(m_serveur->requests().isEmpty());
    }

    void reglagesTMDB_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("infos");
        QTest::addColumn<QString>("cle");
        // The file has eight items read by position: two in debut, the film information address,
        // four in fin and the key. The rows put these parts together to empty or drop a chosen
        // item.
        const QByteArray debut = "http://t/search?k=KKKKK\nhttp://t/page=PPPPP\n";
        const QByteArray fin = "http://t/credits\nhttp://t/daily/DDDDD\nhttp://i/w92\nhttp://i/original\n";
        QTest::newRow("good file") << debut + "http://t/movie/MMMMM\n" + fin + "cle-neuve" << "http://t/movie/MMMMM"
                                   << "cle-neuve";
        // The extra line end makes the third item empty. Its setting keeps the old value, yet the
        // key in eighth place is still taken over.
        QTest::newRow("empty third item keeps its setting") << debut + "\n" + fin + "cle-neuve" << "ancienne"
                                                            << "cle-neuve";
        // fin already ends its line, so the added line end makes an eighth item that is present
        // but empty, and this clears the key. In the next row the file stops after two items, and
        // the key that is missing altogether stays as it was.
        QTest::newRow("empty key item clears the key") << debut + "http://t/movie/MMMMM\n" + fin + "\n"
                                                       << "http://t/movie/MMMMM" << "";
        QTest::newRow("short file leaves the key") << debut << "ancienne" << "cle-ancienne";
        QTest::newRow("garbage") << PageHtml("Oups") << "ancienne" << "cle-ancienne";
    }
    void reglagesTMDB()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, infos);
        QFETCH(QString, cle);
        FixeReglage(QStringLiteral("TheMovieDB Infos"), QStringLiteral("ancienne"));
        Secrets::Ecrit(Secrets::ReglageCleTMDB, QStringLiteral("cle-ancienne"));
        m_serveur->setResponse("/data/themoviedb.txt", HttpServer::Response(200, fichier));
        Videotheque::MajReglagesTMDB();
        QCOMPARE(Reglage(QStringLiteral("TheMovieDB Infos")), infos);
        QCOMPARE(Secrets::Lit(Secrets::ReglageCleTMDB), cle);
        // The service is active exactly when a key remains. It therefore stays on after a short or
        // unreadable file, which leaves the old key, and goes off with an empty one.
        QCOMPARE(Videotheque::TMDBActif, !cle.isEmpty());
    }

    // A notice is a number, a bar and a text. vu is the last number shown according to the
    // settings before the call, and vuApres the one stored after it.
    void notification_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("vu");
        QTest::addColumn<bool>("attend");
        QTest::addColumn<QString>("vuApres");
        // 3 is newer than 2, so the notice stays pending. The setting keeps 2, because this call
        // does not show the notice.
        QTest::newRow("newer notice waits") << 200 << QByteArray("3|Nouvelle version") << "2" << true << "2";
        QTest::newRow("notice already shown") << 200 << QByteArray("3|Nouvelle version") << "3" << false << "3";
        QTest::newRow("empty counts as 1") << 200 << QByteArray("1|Bienvenue") << "" << false << "";
        // The empty setting counts as 1, so 2 would be newer; this number is nevertheless recorded
        // at once and not left waiting. The second line of the file plays no part in the number.
        QTest::newRow("notice 2 recorded as shown") << 200 << QByteArray("2|x\r\nsuite") << "" << false << "2";
        QTest::newRow("error page is no notice") << 404 << QByteArray("5|x") << "1" << false << "1";
        // The body holds "0|x", and 0 is the number that switches the online functions off. Inside
        // a page of HTML it must not be taken for one, which the check of EnLigneActif in the test
        // confirms.
        QTest::newRow("garbage is no notice") << 200 << PageHtml("0|x") << "1" << false << "1";
    }
    void notification()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, ligne);
        QFETCH(QString, vu);
        QFETCH(bool, attend);
        QFETCH(QString, vuApres);
        FixeReglage(QStringLiteral("Infos Ovrin"), vu);
        // Starts as true, so the rows that expect false show that the call withdraws the flag
        // itself.
        Videotheque::InfoUrgenteAAfficher = true;
        m_serveur->setResponse("/cinariavelta/cnranotification.txt", HttpServer::Response(statut, ligne));
        Videotheque::NotificationUrgente();
        QCOMPARE(Videotheque::InfoUrgenteAAfficher, attend);
        QCOMPARE(Reglage(QStringLiteral("Infos Ovrin")), vuApres);
        QVERIFY(Videotheque::EnLigneActif);
    }

    // Number 0 is handled on the spot: the message appears during the call and EnLigneActif goes
    // off, after which a ping fails without contacting the server. init switches it on again for
    // the next test.
    void notificationHorsService()
    {
        m_serveur->setResponse("/cinariavelta/cnranotification.txt", HttpServer::Response(200, "0|Fermé"));
        Script script;
        script.repond(Dialogues::vbOK);
        Videotheque::NotificationUrgente();
        QCOMPARE(script.questions().size(), 1);
        QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Notification urgente !\n\nSuite à un problème")));
        QCOMPARE(script.questions().at(0).titre, QStringLiteral("Cinaria Velta"));
        QVERIFY(!Videotheque::EnLigneActif);
        // The notice itself was fetched from this server, so the record is emptied to let the last
        // check speak for the ping alone.
        m_serveur->clearRequests();
        QVERIFY(!Videotheque::PingServeur());
        QVERIFY(m_serveur->requests().isEmpty());
    }

    // --- Secrets -------------------------------------------------------------------------------------

    void secrets()
    {
        const QString cle = QStringLiteral("0123456789abcdef0123456789abcdef");
        QVERIFY(Secrets::Ecrit(Secrets::ReglageCleSecrete, cle));
        QCOMPARE(Secrets::Lit(Secrets::ReglageCleSecrete), cle);
        // Kept in the settings file: nobody but its owner may read it.
        const QFileDevice::Permissions droits = QFile::permissions(Secrets::CleReglages().fileName());
        QVERIFY(!(droits & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // The mask may show the first four characters, but the other 28 must not appear in it as
        // they are. A secret of two characters must give a mask of at most two.
        QVERIFY(!Secrets::Masque(cle).contains(cle.mid(4)));
        QVERIFY(Secrets::Masque(QStringLiteral("ab")).size() < 3);

        // The stored secret reaches the global used by the running program through this call;
        // Ecrit and Lit work on the store.
        Videotheque::ChargeSecrets();
        QCOMPARE(Videotheque::SiteFilmsCleSecrete, cle);
    }

    void secretsDefautInstallation()
    {
        QTemporaryDir lib;
        EcritFichier(lib.filePath(QStringLiteral("installation.ini")),
                     "# secrets de l'installation\nAllocine Partner = 100043982026\n");
        // The environment belongs to the whole process, so the value is kept and put back for the
        // tests that follow.
        const QByteArray avant = qgetenv("CINARIA_LIB");
        qputenv("CINARIA_LIB", lib.path().toLocal8Bit());
        // Earlier tests store a partner code. It has to go, so that Lit finds nothing stored and
        // falls back on the installation file.
        Secrets::CleReglages().deleteValue(Secrets::ReglagePartenaire);
        const QString lu = Secrets::Lit(Secrets::ReglagePartenaire);
        // Put back before the comparison: a failing QCOMPARE leaves the method at once and would
        // skip this line.
        qputenv("CINARIA_LIB", avant);
        QCOMPARE(lu, QStringLiteral("100043982026"));
    }

    // --- Pictures -------------------------------------------------------------------------------------

    void verifieImage_data()
    {
        // resultat is the number behind the returned value, 0 for a readable picture and 1 for an
        // unreadable one. inchange tells whether the file must still hold its first bytes.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("inchange");
        QTest::newRow("good picture") << "a.png" << Png() << 0 << true;
        // The PNG signature and header chunk take 33 bytes, so cutting at 40 leaves a file that
        // announces itself as a 64 by 64 picture but lacks the pixel data. A check of the header
        // alone would accept it.
        QTest::newRow("truncated picture") << "a.png" << Png(64, 64).left(40) << 1 << true;
        QTest::newRow("not a picture") << "a.jpg" << QByteArray("<html>404</html>") << 1 << true;
        QTest::newRow("PNG named .jpg is rewritten") << "a.jpg" << Png() << 0 << false;
    }
    void verifieImage()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(int, resultat);
        QFETCH(bool, inchange);
        const QString chemin = m_dossier->filePath(nom);
        EcritFichier(chemin, contenu);
        QCOMPARE(int(Videotheque::VerifieImage(chemin)), resultat);
        QCOMPARE(LitFichier(chemin) == contenu, inchange);
        // A repair is recognised by its two traces, the backup and the real JPEG content. A file
        // that was fine or unreadable must have no backup, or the folder would fill with copies.
        if (!inchange) {
            // The repair kept the first content beside the file.
            QCOMPARE(LitFichier(chemin + QStringLiteral(".original")), contenu);
            QCOMPARE(FormatContenu(chemin), QByteArray("jpeg"));
        } else {
            QVERIFY(!QFile::exists(chemin + QStringLiteral(".original")));
        }
    }

    // The first repair leaves b.jpg.original. The second finds that name in use and numbers its
    // backup .original2. The pictures differ in size, so their bytes show which content went
    // where.
    void verifieImageDeuxFois()
    {
        const QString chemin = m_dossier->filePath(QStringLiteral("b.jpg"));
        EcritFichier(chemin, Png());
        QCOMPARE(Videotheque::VerifieImage(chemin), Videotheque::ImageLisible);
        EcritFichier(chemin, Png(5, 5));
        QCOMPARE(Videotheque::VerifieImage(chemin), Videotheque::ImageLisible);
        QCOMPARE(LitFichier(chemin + QStringLiteral(".original2")), Png(5, 5));
    }

    void convertitImage()
    {
        const QString source = m_dossier->filePath(QStringLiteral("scan.png"));
        EcritFichier(source, Png());
        // The target path is passed as a variable because the function may change it. Here the
        // conversion works and it stays the same; with the unknown ending .xyz below it becomes
        // the path of the source, still with ImageLisible as the result.
        QString cible = m_dossier->filePath(QStringLiteral("scan.jpg"));
        QCOMPARE(Videotheque::ConvertitImage(source, cible), Videotheque::ImageLisible);
        QCOMPARE(cible, m_dossier->filePath(QStringLiteral("scan.jpg")));
        QCOMPARE(FormatContenu(cible), QByteArray("jpeg"));
        QCOMPARE(LitFichier(source), Png());

        // A target that names no picture format: the caller goes on with the source.
        QString autre = m_dossier->filePath(QStringLiteral("scan.xyz"));
        QCOMPARE(Videotheque::ConvertitImage(source, autre), Videotheque::ImageLisible);
        QCOMPARE(autre, source);

        const QString texte = m_dossier->filePath(QStringLiteral("note.png"));
        EcritFichier(texte, "pas une image");
        QString cible2 = m_dossier->filePath(QStringLiteral("note.jpg"));
        // The name ends in .png but the content is text, so the decoding fails; no half-made
        // target may remain.
        QCOMPARE(Videotheque::ConvertitImage(texte, cible2), Videotheque::ImageIllisible);
        QVERIFY(!QFile::exists(cible2));
    }

    // --- Music ---------------------------------------------------------------------------------------

    void typeMusique_data()
    {
        // type is the kind of device that plays the file and icone the name of the picture shown.
        // They do not go in pairs: wma shares its device with mp3 but takes the wav icon. The
        // letter case of the ending does not matter.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icone");
        QTest::newRow("mp3") << "theme.mp3" << "mpegvideo" << "mp3";
        QTest::newRow("Wav in mixed case") << "theme.Wav" << "WaveAudio" << "wav";
        QTest::newRow("m4a") << "theme.m4a" << "mpegvideo" << "mp3";
        QTest::newRow("wma") << "theme.WMA" << "mpegvideo" << "wav";
        QTest::newRow("midi") << "theme.mid" << "Sequencer" << "mid";
        QTest::newRow("ogg unknown") << "theme.ogg" << "" << "";
    }
    void typeMusique()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, type);
        QFETCH(QString, icone);
        const auto t = Videotheque::TypeFichierMusique(fichier);
        // An unknown ending gives no value at all, which the table writes as two empty texts.
        QCOMPARE(t ? t->typePeripherique : QString(), type);
        QCOMPARE(t ? t->icone : QString(), icone);
    }

    void prepareLecteur()
    {
        QWidget fenetre;
        // The tested function gets just the window and finds its controls by object name, so the
        // names must match exactly, including the small l of "label3" beside "Label5". The window
        // owns its children and frees them at the end of the test.
        auto *temps = new QLabel(QStringLiteral("01:12"), &fenetre);
        temps->setObjectName(QStringLiteral("label3"));
        auto *duree = new QLabel(QStringLiteral("03:40"), &fenetre);
        duree->setObjectName(QStringLiteral("Label5"));
        auto *barre = new QProgressBar(&fenetre);
        barre->setObjectName(QStringLiteral("Bar1"));
        // The bar and both captions start away from zero, since a reset could not be seen
        // otherwise.
        barre->setValue(40);
        auto *image = new QLabel(&fenetre);
        image->setObjectName(QStringLiteral("Image1"));
        auto *lecteur = new Media::Lecteur(true, &fenetre);
        lecteur->setObjectName(QStringLiteral("MMControl1"));

        Videotheque::PrepareLecteurMCI(QStringLiteral("theme.mp3"), &fenetre);
        QCOMPARE(temps->text(), QStringLiteral("00:00"));
        QCOMPARE(duree->text(), QStringLiteral("00:00"));
        QCOMPARE(barre->value(), 0);
        QCOMPARE(lecteur->property("DeviceType").toString(), QStringLiteral("mpegvideo"));
        QVERIFY(!image->pixmap().isNull());

        // An unknown ending keeps the previous kind; the captions are reset all the same.
        temps->setText(QStringLiteral("00:09"));
        Videotheque::PrepareLecteurMCI(QStringLiteral("theme.ogg"), &fenetre);
        QCOMPARE(lecteur->property("DeviceType").toString(), QStringLiteral("mpegvideo"));
        QCOMPARE(temps->text(), QStringLiteral("00:00"));
        QCOMPARE(lecteur->property("TimeFormat").toInt(), 0);
    }

    void ouvreMusiqueRefusee()
    {
        QWidget fenetre;
        auto *lecteur = new Media::Lecteur(true, &fenetre);
        lecteur->setObjectName(QStringLiteral("MMControl1"));
        // A missing file is refused with its name.
        {
            // The inner block ends this script before the second one begins, so question 0 further
            // down belongs to the second call.
            Script script;
            script.repond(Dialogues::vbOK);
            QVERIFY(!Videotheque::OuvreMusique(m_dossier->filePath(QStringLiteral("absent.mid")), &fenetre));
            QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Fichier introuvable")));
            QCOMPARE(script.questions().at(0).titre, Videotheque::TitreMusiques);
        }
        // On a machine with a sound device the rest does not apply, and the test ends here as
        // passed.
        if (Media::PeripheriqueAudioPresent())
            return;
        // Without a sound device the call is harmless and says why.
        const QString wav = m_dossier->filePath(QStringLiteral("theme.wav"));
        // The file has to exist, or the refusal would be for a missing file as above. Its content
        // is no playable sound, but the call is expected to stop at the missing device.
        EcritFichier(wav, "RIFF");
        Script script;
        script.repond(Dialogues::vbOK);
        QVERIFY(!Videotheque::OuvreMusique(wav, &fenetre));
        QCOMPARE(script.questions().at(0).texte, Media::MessageSansPeripherique);
    }

    void fichiersMusique()
    {
        const QString rep = m_dossier->path() + QLatin1Char('/');
        EcritFichier(rep + QStringLiteral("Un.mp3"), "1");
        EcritFichier(rep + QStringLiteral("trois.mp3"), "3");
        {
            // A blank first file: nothing, without a word.
            Script script;
            // The first place decides: it holds blanks, so the result has no value, although the
            // second names a file that does exist under another case.
            const auto rien = Videotheque::FichiersMusiqueFilm(
                {cv::Value(QStringLiteral("  ")), cv::Value(QStringLiteral("un.mp3")), cv::Value::null(),
                 cv::Value::null(), cv::Value::null()},
                rep);
            QVERIFY(!rien);
            QVERIFY(script.questions().isEmpty());
        }
        {
            Script script;
            script.repond(Dialogues::vbOK);
            const auto manquant = Videotheque::FichiersMusiqueFilm(
                {cv::Value(QStringLiteral("absent.mp3")), cv::Value(), cv::Value(), cv::Value(), cv::Value()}, rep);
            // A missing first file gives a value that holds an empty list, unlike the blank first
            // file, which gives no value. Callers can thus tell a failure already reported to the
            // user from a film without music.
            QVERIFY(manquant && manquant->isEmpty());
            QCOMPARE(script.questions().at(0).texte, QStringLiteral("Fichier introuvable !"));
            QCOMPARE(script.questions().at(0).titre, QStringLiteral("Musiques de films"));
            QCOMPARE(script.questions().at(0).icone, int(Dialogues::vbCritical));
        }
        // Only the first is looked up; the missing second goes to the player all the same.
        const auto fichiers = Videotheque::FichiersMusiqueFilm(
            {cv::Value(QStringLiteral(" un.mp3 ")), cv::Value(QStringLiteral("deux.mp3")), cv::Value::null(),
             cv::Value(QStringLiteral("trois.mp3")), cv::Value(QStringLiteral(" "))},
            rep);
        // Traced through the five places: " un.mp3 " is trimmed and takes the spelling on disk,
        // Un.mp3; deux.mp3 is kept though absent; the null is skipped; trois.mp3 is kept; the
        // blank is skipped. Three paths remain, in order.
        QCOMPARE(fichiers.value_or(QStringList()),
                 (QStringList{rep + "Un.mp3", rep + "deux.mp3", rep + "trois.mp3"}));
    }

    // --- Trailers ------------------------------------------------------------------------------------

    void sourcesBandeAnnonce_data()
    {
        QTest::addColumn<QString>("repDvd");
        QTest::addColumn<bool>("siteFilms");
        QTest::newRow("active link") << "1" << true;
        QTest::newRow("inactive link") << "0" << false;
        QTest::newRow("empty link") << "" << false;
    }
    void sourcesBandeAnnonce()
    {
        QFETCH(QString, repDvd);
        QFETCH(bool, siteFilms);
        // The blank first value does not count as a file and the nulls give no video site. The
        // code is trimmed and kept even when the link is inactive, so a caller has to look at
        // siteFilms and not at whether there is a code.
        const auto s = Videotheque::SourcesDuFilm(cv::Value(QStringLiteral(" ")), cv::Value(QStringLiteral(" 12345 ")),
                                                  cv::Value(repDvd), cv::Value::null(), cv::Value::null());
        QCOMPARE(s.siteFilms, siteFilms);
        QVERIFY(!s.fichier);
        QVERIFY(!s.sitePartage);
        QCOMPARE(s.codeSiteFilms, QStringLiteral("12345"));
    }

    void choixBandeAnnonce_data()
    {
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<bool>("siteFilms");
        QTest::addColumn<bool>("partage");
        // The answers in the order in which the questions are put. With three sources the first
        // asks about the film site and the second about the video site, so Yes ends at the first
        // and No, Yes at the second.
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<int>("source");
        using S = Videotheque::SourceBA;
        const int oui = Dialogues::vbYes;
        const int non = Dialogues::vbNo;
        QTest::newRow("three, film site") << true << true << true << QList<int>{oui} << int(S::SiteFilms);
        QTest::newRow("three, video site") << true << true << true << QList<int>{non, oui} << int(S::SitePartage);
        // The file is what remains when both sites have been declined. With two sources one
        // question is enough, and No selects the other one.
        QTest::newRow("three, No then No plays the file") << true << true << true << QList<int>{non, non}
                                                          << int(S::Fichier);
        QTest::newRow("file and film site, No") << true << true << false << QList<int>{non} << int(S::Fichier);
        QTest::newRow("file and video site, Yes") << true << false << true << QList<int>{oui} << int(S::SitePartage);
        QTest::newRow("both sites, No") << false << true << true << QList<int>{non} << int(S::SitePartage);
        QTest::newRow("video site alone, no question") << false << false << true << QList<int>{} << int(S::SitePartage);
        // With no source the file is still chosen, so the step that looks for it also has to cope
        // with there being none.
        QTest::newRow("nothing at all plays the file") << false << false << false << QList<int>{} << int(S::Fichier);
    }
    void choixBandeAnnonce()
    {
        QFETCH(bool, fichier);
        QFETCH(bool, siteFilms);
        QFETCH(bool, partage);
        QFETCH(QList<int>, reponses);
        QFETCH(int, source);
        Videotheque::SourcesBandeAnnonce s;
        s.fichier = fichier;
        s.siteFilms = siteFilms;
        s.sitePartage = partage;
        Script script;
        for (int r : reponses)
            script.repond(r);
        QCOMPARE(int(Videotheque::ChoisitSourceBandeAnnonce(s, 0)), source);
        // Unused answers would mean that fewer questions were put than the row expects, even if
        // the chosen source happened to be right.
        QCOMPARE(script.reponsesRestantes(), 0);
        for (const Dialogues::Question &q : script.questions())
            QCOMPARE(q.titre, QStringLiteral("Bande-annonce"));
        // Any mode other than 0 considers the file alone.
        Script aucune;
        QCOMPARE(Videotheque::ChoisitSourceBandeAnnonce(s, 1), Videotheque::SourceBA::Fichier);
    }

    void fichierBandeAnnonce()
    {
        QTemporaryDir rep;
        EcritFichier(rep.filePath(QStringLiteral("ba.avi")), "video");
        // The stored path is a Windows one whose folder does not exist here. The name after the
        // last backslash, ba.avi, is looked up in the trailer folder passed to the call, and the
        // global is replaced by the path found.
        Videotheque::FichierVideo = QStringLiteral("D:\\Films\\ba.avi");
        Videotheque::TitreCDVideo = QStringLiteral("DVD 12");
        QVERIFY(Videotheque::TrouveFichierBandeAnnonce(rep.path() + QLatin1Char('/')));
        QCOMPARE(Videotheque::FichierVideo, rep.filePath(QStringLiteral("ba.avi")));
        // The label the trailer windows store in `titre_cd`, never a variant of it.
        QCOMPARE(Videotheque::TitreCDVideo, QStringLiteral("[Répertoires des Bandes Annonces]"));
    }

    // A path stored on a system that ignores case: the file of another case is the trailer.
    void fichierBandeAnnonceDUneAutreCasse()
    {
        // Folder and file both differ in case from the stored path, so each part has to be
        // matched. rep stays empty, which rules out a find by name in the trailer folder.
        QTemporaryDir rep, ailleurs;
        QVERIFY(QDir(ailleurs.path()).mkpath(QStringLiteral("films")));
        EcritFichier(ailleurs.filePath(QStringLiteral("films/ba.avi")), "video");
        Videotheque::FichierVideo = ailleurs.filePath(QStringLiteral("Films/BA.AVI"));
        // No answer is queued, because the file should be found without a question.
        Script aucune;
        QVERIFY(Videotheque::TrouveFichierBandeAnnonce(rep.path() + QLatin1Char('/')));
        QCOMPARE(Videotheque::FichierVideo, ailleurs.filePath(QStringLiteral("films/ba.avi")));
    }

    void lectureBandeAnnonceLocale()
    {
        QTemporaryDir rep;
        EcritFichier(rep.filePath(QStringLiteral("ba.avi")), "video");
        Videotheque::RepBandesAnnonces = rep.path() + QLatin1Char('/');
        Videotheque::FichierVideo = QStringLiteral("E:\\BA\\ba.avi");
        Videotheque::LecteurBA = QStringLiteral("0");
        QString joue;
        int genre = 0;
        // Records the request in place of opening a player. It refers to local variables, so it is
        // taken out again right after the call, before a failing check could leave the method with
        // it still installed.
        Videotheque::ChargeLecteurBA = [&](const QString &fichier, int g) {
            joue = fichier;
            genre = g;
        };
        // No film open and no sound device: the file still plays in the program's player.
        Videotheque::LitBandeAnnonce(0);
        Videotheque::ChargeLecteurBA = nullptr;
        QCOMPARE(joue, rep.filePath(QStringLiteral("ba.avi")));
        QCOMPARE(genre, 1);
    }

    void trousseauSansService()
    {
        // With a session bus a real secret store could answer, and the test would write its key
        // there.
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("A desktop session runs here: its secret store is not the test's to write");
        Secrets::UtiliseTrousseau(true);
        QElapsedTimer chrono;
        chrono.start();
        const bool ecrit = Secrets::Ecrit(Secrets::ReglageCleTMDB, QStringLiteral("cle-de-test"));
        const QString lu = Secrets::Lit(Secrets::ReglageCleTMDB);
        // Switched back before the first check, since a failure would leave the method and the
        // later tests would go on with the secret store enabled.
        Secrets::UtiliseTrousseau(false);
        QVERIFY(ecrit);
        QCOMPARE(lu, QStringLiteral("cle-de-test"));
        // A write and a read may each wait up to DelaiTrousseauMs for the service that does not
        // answer, hence twice the bound, with one second to spare for a slow machine.
        QVERIFY(chrono.elapsed() < 2 * Secrets::DelaiTrousseauMs + 1000);
    }

    void fichierBandeAnnonceAbsent_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QList<int>>("reponses");
        // OK makes the function look again; the file is still missing, so it asks a second time
        // and Cancel ends the search with two questions. In the next row the path ends in a
        // backslash, there is no name to look for, and even OK leads to no second try.
        QTest::newRow("OK looks again, Cancel stops") << "D:\\Films\\absent.avi"
                                                      << QList<int>{Dialogues::vbOK, Dialogues::vbCancel};
        QTest::newRow("no file name: asked once") << "D:\\Films\\" << QList<int>{Dialogues::vbOK};
    }
    void fichierBandeAnnonceAbsent()
    {
        QFETCH(QString, fichier);
        QFETCH(QList<int>, reponses);
        Videotheque::FichierVideo = fichier;
        Script script;
        for (int r : reponses)
            script.repond(r);
        QVERIFY(!Videotheque::TrouveFichierBandeAnnonce(m_dossier->path() + QLatin1Char('/')));
        // As many questions as answers: fewer would mean giving up early, more would mean a
        // further round after Cancel.
        QCOMPARE(script.questions().size(), reponses.size());
        const Dialogues::Question &q = script.questions().at(0);
        QCOMPARE(q.texte, QStringLiteral("Impossible de trouver le fichier vidéo. Vérifier sa présence puis ré-essayez"));
        QCOMPARE(q.titre, QStringLiteral("Fichier vidéo introuvable"));
        QCOMPARE(q.boutonParDefaut, 2);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included at the end, after the class is complete. Without it the test
// class would have no meta-object and the program would not link.
CV_TEST_MAIN(TstCommonWeb)
#include "tst_commonweb.moc"

// The trailer windows' exchanges with the two sites against a loopback server (answers of
// their real shapes), the download of a trailer file, and the trailer editor's writes on a
// real base.
#include "Base.h"
#include "BaseBuilder.h"
#include "BandeAnnonce.h"
#include "BandesAnnonces.h"
#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormatsTexte.h"
#include "HttpServer.h"
#include "Horloge.h"
#include "FormRunner.h"
#include "LecteurVideo.h"
#include "Lecteurs.h"
#include "RecVid.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RequetesSiteFilms.h"
#include "Riff.h"
#include "SaisieX.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "ServeurMuet.h"
#include "Videos.h"
#include "Timer.h"
#include "Widgets.h"

#include <QWindow>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QRegularExpression>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QStandardPaths>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QCheckBox>
#include <QScopeGuard>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::ba;
using Reponse = cvtest::HttpServer::Response;

namespace {

// One film of a search answer; an empty text leaves its key out.
QByteArray ficheFilm(int code, const QString &titre, const QString &vo, const QString &annee = QStringLiteral("2001"))
{
    // The object is built by hand, key by key: ficheFilm(7, {}, "Alien") gives
    // {"code":7,"originalTitle":"Alien","productionYear":2001,...} with no "title" key. The texts
    // go in without JSON escaping, so a title holding a quote or a backslash would break the
    // answer, and `annee` stands unquoted, so it must be a number's digits.
    QString f = QStringLiteral("{\"code\":%1,").arg(code);
    if (!vo.isEmpty())
        f += QStringLiteral("\"originalTitle\":\"%1\",").arg(vo);
    if (!titre.isEmpty())
        f += QStringLiteral("\"title\":\"%1\",").arg(titre);
    // The directors and the actors are the same for every film, so the expected labels of
    // rechercheSite differ by their titles alone. Both pieces of text are one literal: %1 is the
    // year and %2 the code, which also ends the film's link.
    f += QStringLiteral("\"productionYear\":%1,\"castingShort\":{\"directors\":\"Jean-Pierre Jeunet\",\"actors\":"
                        "\"Audrey Tautou, Mathieu Kassovitz\"},\"link\":[{\"rel\":\"aco:web\",\"href\":\"http://x/%2\"}]}")
             .arg(annee)
             .arg(code);
    return f.toUtf8();
}

// Wraps the films in the site's "feed" object. The number of films is written twice, under
// "results" and under "count", from the same list, so the two agree; rechercheSite relies on that
// number being the size of the whole list even when fewer lines are shown (35 announced, 30
// listed).
QByteArray reponseRecherche(const QList<QByteArray> &films)
{
    QByteArray r = "{\"feed\":{\"page\":1,\"results\":[{\"type\":\"movie\",\"$\":" + QByteArray::number(films.size())
                   + "}],\"movie\":[";
    for (int i = 0; i < films.size(); ++i)
        r += (i ? "," : "") + films.at(i);
    return r + "],\"count\":" + QByteArray::number(films.size()) + "}}";
}

// One entry of a film's "media" list. The type's label reads "Bande-annonce" whatever the type, so
// a reader that went by the label instead of the code would take an extract (31004) for a trailer
// (31003), and bandesAnnonces would catch it.
QByteArray media(int code, int type, const QString &titre, const QString &version)
{
    // The last call passes the title and the version together, so both marks are replaced in one
    // pass: a title that itself held "%4" would stay as it is. The two numbers before it can be
    // replaced one after the other without that risk.
    return QStringLiteral("{\"class\":\"video\",\"code\":%1,\"type\":{\"code\":%2,\"$\":\"Bande-annonce\"},\"title\":\"%3\","
                          "\"version\":{\"code\":6001,\"$\":\"%4\"}}")
        .arg(code)
        .arg(type)
        .arg(titre, version)
        .toUtf8();
}

// The film's answer with its media list. The film's own code is 5, the value the tests put in the
// field "titraf" of a linked film. An empty list gives "media":[], still a well formed answer.
QByteArray reponseFilm(const QList<QByteArray> &medias)
{
    QByteArray r = "{\"movie\":{\"code\":5,\"title\":\"AMELIE\",\"media\":[";
    for (int i = 0; i < medias.size(); ++i)
        r += (i ? "," : "") + medias.at(i);
    return r + "]}}";
}

// `total` is given apart from the items, because the service announces more results than it sends:
// the row "mixed kinds" announces 120 and sends 4. The first text of a pair is the kind of the
// result, the second its identifier.
QByteArray reponsePartage(qint64 total, const QList<std::pair<QByteArray, QByteArray>> &items)
{
    QByteArray r = "{\"kind\":\"youtube#searchListResponse\",\"pageInfo\":{\"totalResults\":" + QByteArray::number(total)
                   + ",\"resultsPerPage\":10},\"items\":[";
    // Each item carries its identifier under "videoId", channels and playlists included, so a
    // reader has to look at the kind to keep the videos alone. The title is made from the
    // identifier ("v1" gives "Titre v1"), which lets a test check that the two were read from the
    // same item. The thumbnails point at port 1 of the loopback address, not at the test server,
    // so they add nothing to its list of requests.
    for (int i = 0; i < items.size(); ++i) {
        const auto &[genre, id] = items.at(i);
        r += (i ? "," : "") + QByteArray("{\"id\":{\"kind\":\"") + genre + "\",\"videoId\":\"" + id
             + "\"},\"snippet\":{\"title\":\"Titre " + id + "\",\"thumbnails\":{\"medium\":{\"url\":\"http://127.0.0.1:1/"
             + id + ".jpg\"}}}}";
    }
    return r + "]}";
}

// `taille` bytes that start as an MP4 file does (its "ftyp" box).
QByteArray corpsVideo(qsizetype taille)
{
    // The length 24 is given because the text holds zero bytes, at which a plain C string would
    // stop. It is also the length the box announces in its first four bytes (0x18 = 24). The
    // literal is cut before "ftyp" because 'f' is a hexadecimal digit: written in one piece,
    // "\x18f" would be read as one longer escape.
    QByteArray c("\x00\x00\x00\x18" "ftypisom\x00\x00\x02\x00" "isomiso2", 24);
    // Filled up with 'v' to the size asked, so corpsVideo(5000) is 24 bytes of header and 4976 of
    // filling. `taille` has to be at least 24 for the result to have that size.
    c.append(QByteArray(taille - c.size(), 'v'));
    return c;
}

QString texte(const cv::Value &v)
{
    // A null field gives a null text. QString compares a null text and an empty one as equal, so a
    // test that expects QString() accepts a field left null and a field emptied alike.
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// One loopback server serves the whole run, and the windows are driven through the program's own
// globals (base, record set, current film, chosen file, settings). A test therefore sets its
// answers, its settings and its globals first, opens the base, and creates the window last, since
// the window reads them as it opens. cleanup() empties the request list and closes the base after
// every row; a setting changed by a test is put back by that test.
class TestBandesAnnonces : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::HttpServer> m_serveur;
    // Valid from initTestCase on, which creates the server; before that the pointer is null.
    cvtest::HttpServer &s() { return *m_serveur; }

    // Gives a test a fresh base of two films and leaves the program as if the user had chosen the
    // first one. `champs` goes to that first film alone; ALIEN is there as a second record without
    // fields. Whatever base was open is closed first, so a test may call this after another one.
    void ouvreBase(const cvtest::Champs &champs = {})
    {
        FermeBase();
        {
            // The builder lives in a block of its own so that it is destroyed, and has let go of
            // the file, before the line after the block opens the same file.
            cvtest::BaseBuilder b(RepData + FichierBase);
            b.film(QStringLiteral("FABULEUX DESTIN D'AMELIE POULAIN (LE)"), champs).film(QStringLiteral("ALIEN"));
        }
        // The order matters: a DAO record set must have its index chosen before a seek, and the
        // seek leaves RsFilms on the film named by TitreEnCours, which is the record the windows
        // read and write.
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        RsFilms->setIndex(QStringLiteral("titre"));
        TitreEnCours = QStringLiteral("FABULEUX DESTIN D'AMELIE POULAIN (LE)");
        RsFilms->seek(QStringLiteral("="), {cv::Value(TitreEnCours)});
        // Marks the base as open for writing; the editor's tests write to it through "Valider".
        BaseEnEcriture = true;
    }
    // The video site's tab of `f` opened, the window repainted every 200 ms meanwhile: how long
    // the tab took, and how many times the window painted.
    struct Attente
    {
        qint64 duree = 0;
        int peint = 0;
    };
    // Choosing the tab runs its look-up inside setCurrentIndex, so the elapsed time read
    // afterwards is the time of the whole look-up. The timer can fire during that call only if the
    // wait lets events through: a wait that blocked the window would leave `peint` at 0.
    Attente ouvrePartage(RecVid &f)
    {
        f.showModeless();
        int peint = 0;
        QTimer pendant;
        connect(&pendant, &QTimer::timeout, &f, [&] {
            f.repaint();
            ++peint;
        });
        pendant.start(200);
        QElapsedTimer t;
        t.start();
        // The line under measure. The duration is read as soon as it returns, and the timer stops
        // with the function, so paintings made later are not counted.
        f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
        return {t.elapsed(), peint};
    }
    // A film whose recorded video's thumbnail lies at `vignette`.
    static cvtest::Champs champsVignette(const QString &vignette)
    {
        return {{"yt_idvideo", cv::Value("abc123")},
                {"yt_title", cv::Value("Bande-annonce")},
                {"yt_image", cv::Value(vignette)}};
    }
    // Reads a field of the current film through a new snapshot, not through RsFilms, so the value
    // comes from the base and not from a record being edited. It looks the film up by
    // TitreEnCours: a test that changes that global reads another film.
    QString champ(const char *nom)
    {
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"),
                                           Dao::RecordsetType::Snapshot, {cv::Value(TitreEnCours)});
        return texte(rs->value(QString::fromLatin1(nom)));
    }

    // The small video every web test serves, made once.
    QByteArray videoMp4()
    {
        // The bytes are kept for the whole run, since making the video takes an encoder and a
        // temporary folder. When the encoding fails they stay empty and the next call tries again;
        // the tests that play the video therefore check first that it is not empty, so that a
        // missing encoder is not reported as a player that does not play.
        static QByteArray octets;
        if (octets.isEmpty()) {
            QTemporaryDir d;
            const QString mp4 = d.filePath(QStringLiteral("film.mp4"));
            if (cvtest::EcritMp4(mp4, QSize(320, 240), 50)) {
                QFile f(mp4);
                if (f.open(QIODevice::ReadOnly))
                    octets = f.readAll();
            }
        }
        return octets;
    }

    // The film site: the linked film's trailer list (one French trailer, code 13) and its
    // video page, which names the video file on the same server.
    void siteAvecVideo()
    {
        // Three answers that follow one another: the list gives code 13, the code goes into the
        // page's address, and the page gives the file. A test that wants one of the steps to fail
        // calls this first and then replaces that single answer, as telechargementRefuse does.
        s().setResponse("/rest/v3/movie",
                        Reponse(200, reponseFilm({media(13, 31003, QStringLiteral("Bande-annonce VF"), QStringLiteral("Français"))}),
                                "application/json"));
        // Written as the site writes it inside an attribute: quotes as entities and slashes
        // escaped. The port is the one the server got for this run, so the text cannot be a
        // constant.
        const QByteArray adresse = "&quot;http:\\/\\/127.0.0.1:" + QByteArray::number(s().port()) + "\\/ba\\/film.mp4&quot;";
        // The page holds no carriage return: PageVideo stops at the first one, and an address
        // after it would be lost.
        s().setResponse("/_video/iblogvision.aspx", Reponse(200, "<html><div data-model=\"" + adresse + "\"></div>", "text/html"));
        s().setResponse("/ba/film.mp4", Reponse(200, videoMp4(), "video/mp4"));
    }

    // The player plays the 320 x 240 video: its time moves, its picture has that size, and
    // under a real display the screen shows the pictures' colour (red 200, blue 60) at the
    // player's centre, drawn by the video layer outside the widgets' own painting.
    static void verifieLecture(Media::LecteurVideo *lecteur)
    {
        // The checks return from this helper, not from the test that called it. A failure is still
        // recorded, but the caller goes on with its next line, so it must not count on the player
        // being good after this call.
        QVERIFY(lecteur);
        // The time is looked at first: once it has moved the player has really begun, and a
        // picture of the wrong size is then a fault of the picture and not of a video that has not
        // started. Each wait has its own 15 seconds, which leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(lecteur->lecteur().position() > 0, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(lecteur->tailleImage(), QSize(320, 240), 15000);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        // Declared outside the check so that the failure message can name the last colour read.
        // The bounds are strict: red from 161 to 239 and blue from 21 to 99 pass, which leaves
        // room for the loss of the video's compression.
        QColor teinte;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                teinte = cvtest::CouleurEcran(lecteur->surface());
                return teinte.isValid() && std::abs(teinte.red() - 200) < 40 && std::abs(teinte.blue() - 60) < 40;
            }(),
            qPrintable(QStringLiteral("the player's centre shows %1").arg(teinte.name())), 15000);
    }

    // Runs `etapes` on the next modal window, a `F`, and closes it afterwards whatever they did.
    template<class F> static void dansLaFenetre(bool &vu, std::function<void(F *)> etapes)
    {
        // To be called before the line that opens the window, because ChargeFrm and ChargeBa
        // return only once the window is closed; the steps run inside that call. `vu` stays false
        // when no window of type F came, which is why the callers check it afterwards. The steps
        // are copied into the callback while `vu` is held by reference, so it must outlive the
        // window.
        cvtest::FormRunner::whenModal([&vu, etapes](QWidget *w) {
            auto *f = dynamic_cast<F *>(w);
            QVERIFY(f);
            vu = true;
            // Closes the window when the callback ends, an exception included. Without it, steps
            // that stopped at a failed check would leave the modal window open and the test
            // waiting in its loop.
            const struct Fermeture
            {
                F *f;
                ~Fermeture()
                {
                    // Many steps end by closing the window themselves, with "Fermer" for instance;
                    // it is then already unloaded and is not unloaded a second time.
                    if (f->isLoaded())
                        f->unload();
                }
            } fermeture{f};
            etapes(f);
        });
    }

    // The screen's pixel at `p` is one of the test videos' pictures (red 200, blue 60).
    static bool videoEn(QScreen *ecran, QPoint p)
    {
        // Window 0 is the whole screen, so the pixel is what a user would see there, whichever
        // window drew it. An empty grab gives an invalid colour and therefore false, and a caller
        // that expects the video keeps waiting.
        const QImage image = ecran->grabWindow(0, p.x(), p.y(), 1, 1).toImage();
        const QColor c = image.isNull() ? QColor() : image.pixelColor(0, 0);
        return c.isValid() && std::abs(c.red() - 200) < 40 && std::abs(c.blue() - 60) < 40;
    }

    // Does nothing unless CV_CAPTURES is set; its value is then the folder that receives the
    // pictures, one per name, of the whole screen and not of the window alone.
    static void capture(QWidget *f, const QString &nom)
    {
        if (!qEnvironmentVariableIsSet("CV_CAPTURES"))
            return;
        QTest::qWait(300); // painted
        f->screen()->grabWindow(0).save(qEnvironmentVariable("CV_CAPTURES") + QLatin1Char('/') + nom + QStringLiteral(".png"));
    }

private Q_SLOTS:
    // Runs once before the tests. The server is created before the addresses, because they contain
    // the port it was given. The two site addresses and the video page's address all lead to it,
    // so the windows reach no outside service through them.
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        Secrets::UtiliseTrousseau(false);
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepBandesAnnonces = cvtest::DossierDonnees(QStringLiteral("Bandes Annonces"));
        RepDivX = cvtest::DossierDonnees(QStringLiteral("DivX"));
        m_serveur = std::make_unique<cvtest::HttpServer>();
        AdresseSiteFilms = s().url(QStringLiteral("/"));
        SiteFilmsAdresseApi = s().url(QStringLiteral("/"));
        // "xxxxx" marks the place of the trailer's code: pageVideo checks that
        // PageVideo("19534890") asks for "?cmedia=19534890".
        SiteFilmsUrlVideo = s().url(QStringLiteral("/_video/iblogvision.aspx?cmedia=xxxxx"));
        SiteFilmsPartenaire = QStringLiteral("100043982026");
        SiteFilmsCleSecrete = QStringLiteral("290895ecd7140e0076e32a220b96d429");
        // The hosts from which the film site's videos are accepted. adresseMp4 leans on this
        // value: fr.vid.web.acsta.net is admitted under it, acsta.net.evil.example is not.
        Secrets::CleReglages().setValue(QStringLiteral("Hotes Site Films"), QStringLiteral("acsta.net"));
    }

    // Runs after every test row. The request list has to be emptied, as many tests count the
    // requests or look at the first one. The base is closed here and ouvreBase closes it again
    // before building, so FermeBase must accept being called with no base open.
    void cleanup()
    {
        s().clearRequests();
        FermeBase();
    }

    // The film site's search answers, read between their markers.
    void rechercheSite_data()
    {
        // When `trouve` is false the test expects the message "Aucun film trouvé !" and does not
        // look at the caption or the labels. `premiere` is the text of the first line shown,
        // `libelle` the shorter label kept with the film, without its actors.
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<bool>("trouve");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("libelle");

        // Begins with a space and is added to a title that ends with one, so the expected label
        // has two spaces before the dash: "Amélie " and " - 2001 - ..." give "Amélie  - 2001 -
        // ...".
        const QString suite = QStringLiteral(" - 2001 - de Jean-Pierre Jeunet");
        QTest::newRow("one record") << reponseRecherche({ficheFilm(1, QStringLiteral("Amélie"), {})}) << true
                                    << "1 Film trouvé" << 1
                                    << QStringLiteral("Amélie  - 2001 - de Jean-Pierre Jeunet avec Audrey Tautou, Mathieu Kassovitz")
                                    << QStringLiteral("Amélie ") + suite;
        // 35 films for a list that stops at 30: the caption must give the number found, and the
        // list the number shown.
        QList<QByteArray> trenteCinq;
        for (int i = 1; i <= 35; ++i)
            trenteCinq << ficheFilm(i, QStringLiteral("Film %1").arg(i), {});
        QTest::newRow("35 records, 30 listed") << reponseRecherche(trenteCinq) << true
                                               << "35 Films trouvés (seulement les 30 premiers sont affichés)" << 30
                                               << QStringLiteral("Film 1  - 2001 - de Jean-Pierre Jeunet avec Audrey Tautou, Mathieu Kassovitz")
                                               << QStringLiteral("Film 1 ") + suite;
        QTest::newRow("title missing, title of origin listed")
            << reponseRecherche({ficheFilm(7, {}, QStringLiteral("Alien"))}) << true << "1 Film trouvé" << 1
            << QStringLiteral("Alien  - 2001 - de Jean-Pierre Jeunet avec Audrey Tautou, Mathieu Kassovitz")
            << QStringLiteral("Alien ") + suite;
        QTest::newRow("both titles")
            << reponseRecherche({ficheFilm(7, QStringLiteral("Le Huitième Passager"), QStringLiteral("Alien"))}) << true
            << "1 Film trouvé" << 1
            << QStringLiteral("Le Huitième Passager (Alien)  - 2001 - de Jean-Pierre Jeunet avec Audrey Tautou, Mathieu Kassovitz")
            << QStringLiteral("Le Huitième Passager (Alien) ") + suite;
        // The count and the list part here: film 8 has neither title, so it counts in "2 Films
        // trouvés" but gets no line, and Brazil, second in the answer, is the first line.
        QTest::newRow("no title at all: counted, not listed")
            << reponseRecherche({ficheFilm(8, {}, {}), ficheFilm(9, QStringLiteral("Brazil"), {})}) << true
            << "2 Films trouvés" << 1
            << QStringLiteral("Brazil  - 2001 - de Jean-Pierre Jeunet avec Audrey Tautou, Mathieu Kassovitz")
            << QStringLiteral("Brazil ") + suite;
        // Two answers with nothing to list: one of blanks alone, one well formed but without any
        // film record. Both must end in the same message as an ordinary empty search.
        QTest::newRow("blank answer") << QByteArray("   \r\n") << false << QString() << 0 << QString() << QString();
        QTest::newRow("no record end") << QByteArray("{\"feed\":{\"totalResults\":0}}") << false << QString() << 0
                                       << QString() << QString();
    }
    void rechercheSite()
    {
        QFETCH(QByteArray, reponse);
        QFETCH(bool, trouve);
        QFETCH(QString, legende);
        QFETCH(int, lignes);
        QFETCH(QString, premiere);
        QFETCH(QString, libelle);
        // Each row sets the whole answer of the search and runs the search directly, on a window
        // that is loaded but not shown. Exactly one request is expected whatever the answer: an
        // unreadable one is not asked for again.
        s().setResponse("/rest/v3/search", Reponse(200, reponse, "application/json"));
        ouvreBase();
        RecVid f;
        f.load();
        f.ctl<QLineEdit>(u"Text1")->setText(QStringLiteral("Amélie Poulain"));
        Dialogues::Script script;
        if (!trouve)
            script.repond(Dialogues::vbOK);
        f.Rechercher();
        QCOMPARE(s().requests().size(), 1);
        // The request is signed and carries the text without its accents.
        const QUrlQuery q(QUrl(QString::fromUtf8(s().requests().first().path)).query());
        // Looked for in the raw path and not through the query, which would decode it: the text
        // must leave as "Amelie%20Poulain", the accent dropped and the blank written as %20. The
        // signs on both sides make sure that it is the whole value.
        QVERIFY2(s().requests().first().path.contains("&q=Amelie%20Poulain&"), s().requests().first().path.constData());
        QCOMPARE(q.queryItemValue(QStringLiteral("partner")), SiteFilmsPartenaire);
        // The signature is checked for being there, not for its value.
        QVERIFY(!q.queryItemValue(QStringLiteral("sig")).isEmpty());
        auto *liste = f.ctl<QListWidget>(u"List1");
        QCOMPARE(liste->count(), lignes);
        QCOMPARE(f.modeListe(), RecVid::ModeListe::Films);
        // On an empty search the list has already been compared to 0 lines above; what remains is
        // that one message was shown, and the caption is not looked at.
        if (!trouve) {
            QCOMPARE(script.questions().size(), 1);
            QCOMPARE(script.questions().first().texte, QStringLiteral("Aucun film trouvé !"));
            return;
        }
        QCOMPARE(f.ctl<QGroupBox>(u"Frame2")->title(), legende);
        QCOMPARE(liste->item(0)->text(), premiere);
        // The first film found is the first line of the list. With a film left out for want of a
        // title, it is the one after it, so the index of a line and the index in filmsTrouves stay
        // the same.
        QCOMPARE(f.filmsTrouves().first().libelle, libelle);
    }

    // The trailers of a film answer: the type 31003 alone, French first in the site's window.
    void bandesAnnonces_data()
    {
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<QStringList>("editeur");   // codes in the editor's list
        QTest::addColumn<QStringList>("fenetre");   // codes in the site window's list
        // Code 12 has another type and is in neither list. The editor keeps the site's order (11,
        // then 13), while the site's window puts the French one first (13, then 11).
        QTest::newRow("mixed types")
            << reponseFilm({media(11, 31003, QStringLiteral("Bande-annonce VO"), QStringLiteral("Original")),
                            media(12, 31004, QStringLiteral("Extrait"), QStringLiteral("Français")),
                            media(13, 31003, QStringLiteral("Bande-annonce VF"), QStringLiteral("Français"))})
            << QStringList{"11", "13"} << QStringList{"13", "11"};
        QTest::newRow("no trailer") << reponseFilm({media(12, 31004, QStringLiteral("Extrait"), QStringLiteral("Français"))})
                                    << QStringList{} << QStringList{};
        // A title written before its type must not make the scan find the same mark again.
        QTest::newRow("title before type")
            << QByteArray("{\"media\":[{\"code\":21,\"title\":\"BA\",\"version\":{\"$\":\"Français\"},\"type\":{\"code\":31003}},"
                          "{\"code\":22,\"title\":\"BA2\",\"version\":{\"$\":\"Français\"},\"type\":{\"code\":31003}}]}")
            << QStringList{"21", "22"} << QStringList{"21", "22"};
        // 40 trailers against the two bounds used below: 101 for the editor, which keeps the 40,
        // and 31 for the window, which stops at code 130. All are French, so putting the French
        // ones first changes nothing here.
        QList<QByteArray> quarante;
        QStringList codes;
        for (int i = 0; i < 40; ++i) {
            quarante << media(100 + i, 31003, QStringLiteral("BA %1").arg(i), QStringLiteral("Français"));
            codes << QString::number(100 + i);
        }
        QTest::newRow("40 trailers: the window keeps 31") << reponseFilm(quarante) << codes << codes.mid(0, 31);
    }
    void bandesAnnonces()
    {
        QFETCH(QByteArray, reponse);
        QFETCH(QStringList, editeur);
        QFETCH(QStringList, fenetre);
        // Reduces a list to its codes, in order, so that one comparison checks what was kept and
        // how it was sorted.
        const auto codes = [](const QList<BandeAnnonceSite> &l) {
            QStringList c;
            for (const auto &b : l)
                c << b.code;
            return c;
        };
        // The answer goes through the same two steps as a real one: its first line is taken while
        // it is still bytes, then decoded. "Français" is compared as text, so a wrong decoding
        // would show in the order of the list.
        const QString ligne = DecodeUtf8(PremiereLigne(reponse)).toString();
        QCOMPARE(codes(LitBandesAnnoncesSite(ligne, 101, false)), editeur);
        // The list is cut at 31 before it is sorted, so FrancaisDabord works on what the cut has
        // left: a French trailer beyond the bound is not brought forward.
        QCOMPARE(codes(FrancaisDabord(LitBandesAnnoncesSite(ligne, 31, true))), fenetre);
        // The plural begins at two: an empty list gives "0 Bande-Annonce", one trailer "1
        // Bande-Annonce", two "2 Bandes-Annonces".
        QCOMPARE(LegendeBandesAnnonces(int(editeur.size())),
                 editeur.size() > 1 ? QStringLiteral("%1 Bandes-Annonces").arg(editeur.size())
                                    : QStringLiteral("%1 Bande-Annonce").arg(editeur.size()));
    }

    // The editor's trailer list of a linked film, loaded from the signed "movie" request.
    void listeEditeur()
    {
        s().setResponse("/rest/v3/movie",
                        Reponse(200, reponseFilm({media(11, 31003, QStringLiteral("Bande-annonce VO"), QStringLiteral("Original")),
                                                  media(13, 31003, QStringLiteral("Bande-annonce VF"), QStringLiteral("Français"))}),
                                "application/json"));
        // "titraf" holds the film's code on the site. The base must be opened with it before the
        // window is loaded, as the request below takes its "code" from the film.
        ouvreBase({{"titraf", cv::Value("5")}});
        RecVid f;
        f.load();
        f.ChercheBandeAnnonceAllocine(0);
        const QUrlQuery q(QUrl(QString::fromUtf8(s().requests().first().path)).query());
        QCOMPARE(q.queryItemValue(QStringLiteral("code")), QStringLiteral("5"));
        QCOMPARE(f.nbBandesAnnoncesSite(), 2);
        QCOMPARE(f.ctl<QGroupBox>(u"Frame2")->title(), QStringLiteral("2 Bandes-Annonces"));
        QCOMPARE(f.ctl<QListWidget>(u"List1")->item(1)->text(), QStringLiteral("Bande-annonce VF"));
        // "Valider" on the film site's tab records the count.
        f.ctl<QTabBar>(u"SSTab1")->blockSignals(true);
        // With the tab bar's signals blocked, the tab changes without its own loading being run.
        // "Valider" goes by the tab shown, so the count it records is that of the list loaded
        // above.
        f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::SiteFilms);
        f.Valider();
        QCOMPARE(champ("rep_dvd"), QStringLiteral("2"));
        QCOMPARE(champ("dtmodiftxt"), QStringLiteral("Bande-Annonce Allociné"));
    }

    // The address of a video file in a page: escaped slashes, the last one, and only on the
    // site's own hosts.
    void adresseMp4_data()
    {
        // Two things are checked apart: `adresse` is what is read from the line, `admise` whether
        // it may be used. A refused address is still expected to be read whole, so the refusal
        // comes from the address itself and not from a failed reading.
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("admise");
        // The site's own writing: an entity for the quote and a backslash before each slash. The
        // expected addresses have neither.
        const QString a = QStringLiteral("&quot;http:\\/\\/fr.vid.web.acsta.net\\/nmedia\\/33\\/19\\/");
        // The last address is the wanted one; here the page lists low, medium and high in that
        // order, so the last is c_hd.mp4.
        QTest::newRow("three addresses: the last") << QStringLiteral("<div data-model=\"{&quot;sources&quot;:{&quot;low&quot;:") + a
                                                          + QStringLiteral("a_low.mp4&quot;,&quot;medium&quot;:") + a
                                                          + QStringLiteral("b_med.mp4&quot;,&quot;high&quot;:") + a
                                                          + QStringLiteral("c_hd.mp4&quot;}}\">")
                                                   << "http://fr.vid.web.acsta.net/nmedia/33/19/c_hd.mp4" << true;
        // With no address the text is empty, and an empty address is refused like a foreign one.
        QTest::newRow("no address") << QStringLiteral("<html><body>rien</body></html>") << QString() << false;
        QTest::newRow("other host refused") << QStringLiteral("x=&quot;https:\\/\\/evil.example\\/v.mp4&quot;")
                                            << "https://evil.example/v.mp4" << false;
        // The site's name is there, but at the front: the host ends in evil.example. A test that
        // merely looked for "acsta.net" inside the host would accept it.
        QTest::newRow("look-alike host refused") << QStringLiteral("x=&quot;http:\\/\\/acsta.net.evil.example\\/v.mp4&quot;")
                                                 << "http://acsta.net.evil.example/v.mp4" << false;
        QTest::newRow("file address refused") << QStringLiteral("x=&quot;file:\\/\\/\\/etc\\/passwd.mp4&quot;")
                                              << "file:///etc/passwd.mp4" << false;
        // An address is taken only after the entity of a quote, as it stands in the page's
        // attribute; bare in the text, it is not one.
        QTest::newRow("no entity before it") << QStringLiteral("http://fr.vid.web.acsta.net/v.mp4") << QString() << false;
        QTest::newRow("data address refused") << QStringLiteral("x=&quot;data:video\\/mp4;base64,AAAA.mp4&quot;")
                                              << "data:video/mp4;base64,AAAA.mp4" << false;
        QTest::newRow("javascript address refused") << QStringLiteral("x=&quot;javascript:alert(1).mp4&quot;")
                                                    << "javascript:alert(1).mp4" << false;
        // Right host and right form, refused for its length alone. It is still read whole before
        // being refused.
        const QString long_(20000, QLatin1Char('a'));
        QTest::newRow("20,000 characters refused") << QStringLiteral("x=&quot;http:\\/\\/fr.vid.web.acsta.net\\/") + long_
                                                           + QStringLiteral(".mp4&quot;")
                                                    << QStringLiteral("http://fr.vid.web.acsta.net/") + long_ + QStringLiteral(".mp4")
                                                    << false;
    }
    void adresseMp4()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, adresse);
        QFETCH(bool, admise);
        QCOMPARE(AdresseMp4(ligne), adresse);
        QCOMPARE(AdresseSiteAdmise(AdresseMp4(ligne), HotesSiteFilms()), admise);
    }

    // The page is read up to its first carriage return only.
    void pageVideo_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("trouvee");
        // The address stands on the second line in both rows. After a bare line feed it is found;
        // after "\r\n" the reading has stopped before it.
        const QByteArray adresse = "&quot;http:\\/\\/127.0.0.1\\/ba\\/film.mp4&quot;";
        QTest::newRow("one line") << QByteArray("<html>\n<div>" + adresse + "</div>") << true;
        QTest::newRow("carriage return before") << QByteArray("<html>\r\n<div>" + adresse + "</div>") << false;
    }
    void pageVideo()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, trouvee);
        s().setResponse("/_video/iblogvision.aspx", Reponse(200, page, "text/html"));
        // PageVideo builds the address from the code and VideoDeLaPage fetches it and reads the
        // video's address. The request checked just after shows that the code has replaced the
        // mark in the setting.
        QCOMPARE(VideoDeLaPage(PageVideo(QStringLiteral("19534890"))),
                 trouvee ? QStringLiteral("http://127.0.0.1/ba/film.mp4") : QString());
        QCOMPARE(s().requests().first().path, QByteArray("/_video/iblogvision.aspx?cmedia=19534890"));
    }

    // The video site's search with its three keys.
    void recherchePartage_data()
    {
        // `reponses` holds the answer for the first key, the second and so on. `cle` is the
        // number, from 1, of the key whose answer was kept, 0 when none was; `requetes` tells how
        // many keys were tried.
        QTest::addColumn<QList<Reponse>>("reponses"); // one per key
        QTest::addColumn<int>("issue");
        QTest::addColumn<int>("cle");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("requetes");
        const Reponse quota(403, "{\"error\":{\"code\":403,\"message\":\"quotaExceeded\"}}", "application/json");
        const Reponse zero(200, reponsePartage(0, {}), "application/json");
        // Four items, two of them videos: the channel and the playlist are dropped and the order
        // is kept. The first key has answered, so the other two are not used.
        QTest::newRow("mixed kinds")
            << QList<Reponse>{Reponse(200,
                                      reponsePartage(120, {{"youtube#channel", "c1"}, {"youtube#video", "v1"},
                                                           {"youtube#playlist", "p1"}, {"youtube#video", "v2"}}),
                                      "application/json")}
            << int(RecherchePartage::Issue::Trouve) << 1 << QStringList{"v1", "v2"} << 1;
        // An answer announcing a total of 0 does not end the search: the next key is tried, three
        // requests in all, and no key is kept (0).
        QTest::newRow("zero results on every key") << QList<Reponse>{zero, zero, zero}
                                                   << int(RecherchePartage::Issue::Aucune) << 0 << QStringList{} << 3;
        QTest::newRow("quota on key 1, key 2 answers")
            << QList<Reponse>{quota, Reponse(200, reponsePartage(1, {{"youtube#video", "v9"}}), "application/json")}
            << int(RecherchePartage::Issue::Trouve) << 2 << QStringList{"v9"} << 2;
        QTest::newRow("quota on every key") << QList<Reponse>{quota, quota, quota} << int(RecherchePartage::Issue::Erreur)
                                            << 0 << QStringList{} << 3;
        // An answer that cannot be read, whether its status is 200 or 502, is treated like a spent
        // quota: the next key is tried, and the outcome is an error once the three have failed.
        QTest::newRow("not JSON") << QList<Reponse>{Reponse(200, "<html>Service indisponible</html>", "text/html"),
                                                    Reponse(200, "<html>Service indisponible</html>", "text/html"),
                                                    Reponse(502, "Bad gateway")}
                                  << int(RecherchePartage::Issue::Erreur) << 0 << QStringList{} << 3;
        // The counterpart of the zero total. Here the service announces 3 results, so the first
        // key's answer is kept (key 1, one request), and the outcome is still "none" because no
        // item is a video.
        QTest::newRow("channels only") << QList<Reponse>{Reponse(200, reponsePartage(3, {{"youtube#channel", "c1"}}),
                                                                 "application/json")}
                                       << int(RecherchePartage::Issue::Aucune) << 1 << QStringList{} << 1;
    }
    void recherchePartage()
    {
        QFETCH(QList<Reponse>, reponses);
        QFETCH(int, issue);
        QFETCH(int, cle);
        QFETCH(QStringList, ids);
        QFETCH(int, requetes);
        const QStringList cles{QStringLiteral("CLE-UN"), QStringLiteral("CLE-DEUX"), QStringLiteral("CLE-TROIS")};
        // The answer is chosen by the key found in the request, not by the order of arrival, so a
        // search that sent the same key twice would get the same answer twice. A key that is
        // unknown, or beyond the row's list, gets a 400; the count of requests below shows it.
        s().setHandler("/youtube/v3/search", [&](const cvtest::HttpServer::Request &r) {
            const QUrlQuery q(QUrl(QString::fromUtf8(r.path)).query());
            const int i = int(cles.indexOf(q.queryItemValue(QStringLiteral("key"))));
            return i >= 0 && i < reponses.size() ? reponses.at(i) : Reponse(400, "{}", "application/json");
        });
        // The text has a capital accent and an "&" on purpose; see the check of "q" further down.
        const RecherchePartage r =
            ChercheVideos(QStringLiteral("Bande-Annonce trailer AMÉLIE & co"), s().url(QStringLiteral("/")), cles);
        QCOMPARE(int(r.issue), issue);
        QCOMPARE(r.cle, cle);
        QStringList trouves;
        for (const auto &v : r.videos)
            trouves << v.id;
        QCOMPARE(trouves, ids);
        QCOMPARE(s().requests().size(), requetes);
        // The first request is checked whatever the outcome, since every search begins with the
        // first key and the same headers and parameters.
        const cvtest::HttpServer::Request premiere = s().requests().first();
        QCOMPARE(premiere.header("User-Agent"), QByteArray("Mozilla/5.0 (Windows NT 6.1; rv:2.0b7pre) Gecko/20100921 Firefox/4.0b7pre"));
        QCOMPARE(premiere.header("Content-Type"), QByteArray("application/json"));
        const QUrlQuery q(QUrl(QString::fromUtf8(premiere.path)).query());
        QCOMPARE(q.queryItemValue(QStringLiteral("part")), QStringLiteral("snippet"));
        QCOMPARE(q.queryItemValue(QStringLiteral("maxResults")), QStringLiteral("10"));
        // Read fully decoded. The "&" has to travel encoded, otherwise the query would be cut
        // there and "q" would end at "AMÉLIE ". Unlike the film site's search, this one keeps the
        // accents.
        QCOMPARE(q.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("Bande-Annonce trailer AMÉLIE & co"));
        if (!r.videos.isEmpty())
            QCOMPARE(r.videos.first().titre, QStringLiteral("Titre ") + ids.first());
    }

    // The built-in keys are settings, read as secrets, with their installation defaults.
    void clesPartage()
    {
        // Three keys are expected even when no setting is written, since the installation's own
        // values then serve.
        QCOMPARE(ClesPartage().size(), 3);
        for (const QString &c : ClesPartage())
            QCOMPARE(c.size(), 39);
        QVERIFY(Secrets::EstSecret(ReglageCle(2)));
        // The settings are numbered from 1 and the list from 0, so the setting of key 2 is found
        // at index 1. Deleting it afterwards brings the default back for the tests that follow.
        QVERIFY(Secrets::Ecrit(ReglageCle(2), QStringLiteral("AUTRE")));
        QCOMPARE(ClesPartage().at(1), QStringLiteral("AUTRE"));
        Secrets::CleReglages().deleteValue(ReglageCle(2));
    }

    // A trailer file: written whole, or not at all.
    void telechargement_data()
    {
        // `taille` is the size of the file afterwards, -1 when there must be none. `refus` stays
        // empty where the wording is not checked. A row with `avant` set begins with a good
        // trailer already in place: when the download fails, `taille` is the size of that older
        // file.
        QTest::addColumn<Reponse>("reponse");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("refus"); // the start of the error told, when there is one to check
        QTest::addColumn<qint64>("avant");  // the size of a good trailer there before, 0 for none
        // Fills in the row, with no file before it unless a size is given, so that the rows below
        // show only what sets them apart.
        const auto ligne = [](const char *nom, const Reponse &r, bool ok, qint64 taille, const QString &refus,
                              qint64 avant = 0) { QTest::newRow(nom) << r << ok << taille << refus << avant; };
        // Without an announced length the end of the connection is the only sign of the end of the
        // file, and the download must still succeed.
        Reponse sansLongueur(200, corpsVideo(5000), "video/mp4");
        sansLongueur.noLength = true;
        ligne("no Content-Length", sansLongueur, true, 5000, {});
        // A size that falls exactly on a block's edge, the last block being full.
        ligne("a multiple of 1024 bytes", Reponse(200, corpsVideo(8 * 1024), "video/mp4"), true, 8 * 1024, {});
        ligne("HTTP error body", Reponse(404, "<html>Not found</html>", "text/html"), false, -1, {});
        // 3000 bytes arrive out of the 10000 announced: the beginning is that of a good video, so
        // it is the length that has to give the cut away.
        Reponse coupe(200, corpsVideo(3000), "video/mp4");
        coupe.announcedLength = 10000;
        ligne("shorter than announced", coupe, false, -1, {});
        // What the server sends is kept only when it is a video, within the bound of the setting
        // (here 1 MB).
        const QString pasVideo = QStringLiteral("Le fichier reçu n'est pas une vidéo");
        // The declared type is right but the bytes are not: the check goes by the content. Here
        // the whole body is the letter 'a', without the box that begins an MP4 file.
        ligne("not a video, announced as one", Reponse(200, QByteArray(300 * 1024, 'a'), "video/mp4"), false, -1, pasVideo);
        const Reponse page(200, "<html><body>" + QByteArray(5000, 'x') + "</body></html>", "text/html");
        ligne("a web page", page, false, -1, pasVideo);
        ligne("empty answer", Reponse(200, QByteArray(), "video/mp4"), false, -1, pasVideo);
        const QString tropGrand = QStringLiteral("La Bande-Annonce dépasse la taille admise (1 Mo, réglage « Taille Max "
                                                 "Bande-Annonce »)");
        // The same 2 MB twice: once refused on the announced length, once, below, where nothing is
        // announced and the excess shows only as the bytes come in.
        ligne("over the bound, announced", Reponse(200, corpsVideo(2 * 1024 * 1024), "video/mp4"), false, -1, tropGrand);
        Reponse sansLongueurGrand(200, corpsVideo(2 * 1024 * 1024), "video/mp4");
        sansLongueurGrand.noLength = true;
        ligne("over the bound, no length announced", sansLongueurGrand, false, -1, tropGrand);
        // 1000 x 1024 = 1,024,000 bytes are accepted under a bound of 1 MB. A bound counted as
        // 1,000,000 bytes would refuse them, so the row also fixes how the megabyte is counted.
        ligne("within the bound", Reponse(200, corpsVideo(1000 * 1024), "video/mp4"), true, 1000 * 1024, {});
        // A trailer downloaded before stays until the new one has passed the check.
        ligne("a web page over a trailer", page, false, 7000, pasVideo, 7000);
        ligne("HTTP error over a trailer", Reponse(404, "<html>Not found</html>", "text/html"), false, 7000, {}, 7000);
        ligne("over the bound, over a trailer", sansLongueurGrand, false, 7000, tropGrand, 7000);
        // The one row in which the older file goes: 7000 bytes before, 5000 after, so the new
        // video takes its place and is not added to it.
        ligne("a video over a trailer", Reponse(200, corpsVideo(5000), "video/mp4"), true, 5000, {}, 7000);
    }
    void telechargement()
    {
        QFETCH(Reponse, reponse);
        QFETCH(bool, ok);
        QFETCH(qint64, taille);
        QFETCH(QString, refus);
        // Bounds every row at 1 MB, the value quoted in the expected message, and is deleted at
        // the end so that the later downloads get the default back.
        Secrets::CleReglages().setValue(QStringLiteral("Taille Max Bande-Annonce"), QStringLiteral("1"));
        s().setResponse("/ba.mp4", reponse);
        QFETCH(qint64, avant);
        const QString cible = QDir(RepBandesAnnonces).filePath(QStringLiteral("Essai.mp4"));
        // A file left by the row before would pass for an older trailer, so it is removed before
        // the row's own one is written.
        QFile::remove(cible);
        const QByteArray ancien = avant ? corpsVideo(avant) : QByteArray();
        if (avant) {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        // The percentages told while the file comes in. The last one must be 100 on success, also
        // in the row without a length, where no percentage can be worked out along the way.
        QList<int> pourcents;
        const Transfert t = TelechargeBandeAnnonce(s().url(QStringLiteral("/ba.mp4")), cible,
                                                   [&](int p, qint64) { pourcents << p; });
        QCOMPARE(t.ok, ok);
        // An absent file counts as -1, which tells it from an empty file that would have been left
        // behind.
        QCOMPARE(QFileInfo(cible).exists() ? QFileInfo(cible).size() : qint64(-1), taille);
        if (ok)
            QCOMPARE(pourcents.last(), 100);
        else
            QVERIFY(!t.erreur.isEmpty());
        if (!refus.isEmpty())
            QVERIFY2(t.erreur.startsWith(refus), qPrintable(t.erreur));
        // The size has been compared above; the bytes are compared here too, because a new file of
        // the same length would otherwise pass for the old one.
        if (!ok && avant) {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), ancien);
        }
        // Nothing half written stays beside it either.
        QCOMPARE(QDir(RepBandesAnnonces).entryList({QStringLiteral("Essai*")}, QDir::Files | QDir::Hidden),
                 ok || avant ? QStringList{QStringLiteral("Essai.mp4")} : QStringList{});
        Secrets::CleReglages().deleteValue(QStringLiteral("Taille Max Bande-Annonce"));
    }

    // « Télécharger » in frmAllocine with a server that sends no video: the window says what
    // was refused, under its failure message, records nothing, and leaves no file, or the
    // trailer downloaded before as it was, still named by the film.
    void telechargementRefuse_data()
    {
        QTest::addColumn<bool>("avant");
        QTest::newRow("first download") << false;
        QTest::newRow("downloaded again") << true;
    }
    void telechargementRefuse()
    {
        QFETCH(bool, avant);
        // The page and the list stay good; the answer for the file is replaced on the next line by
        // 200 KB that are no video, so the refusal comes at the very last step.
        siteAvecVideo();
        s().setResponse("/ba/film.mp4", Reponse(200, QByteArray(200 * 1024, 'a'), "video/mp4"));
        // The name the window gives the file: the film's title in small letters with capitals at
        // the start of words, and the year before the article, by the rule that nomFichier checks.
        const QString fichier =
            QDir(RepBandesAnnonces).filePath(QStringLiteral("Fabuleux Destin D'amelie Poulain (2001) (le).mp4"));
        QFile::remove(fichier);
        const QByteArray ancien = corpsVideo(7000);
        cvtest::Champs champs{{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("1")}, {"annee", cv::Value("2001")}};
        if (avant) {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ancien);
            // On a second download the film already names the file, and it must still name it
            // after the refusal.
            champs.emplace_back(QStringLiteral("rep_ima"), cv::Value(fichier));
        }
        ouvreBase(champs);
        LecteurBA = QStringLiteral("0");
        // Put to false so that the end of the test can tell whether the window asked for the list
        // of films to be refreshed, which a failed download must not do.
        MajListeFilms = false;
        Dialogues::Script script;
        // The answers are used in the order in which the questions come: the confirmation, the
        // second one when the file exists, then the failure message. That makes two questions or
        // three, which is the count checked below.
        script.repond(Dialogues::vbYes);
        if (avant)
            script.repond(Dialogues::vbYes); // « Voulez-vous le retélécharger ? »
        script.repond(Dialogues::vbOK);
        {
            // Loaded, not shown: its player does not fetch the file meanwhile.
            FrmAllocine f;
            f.load();
            QCOMPARE(f.bandesAnnonces().size(), 1);
            f.Telecharge();
            // The window closes after a failure too, once its message has been answered.
            QVERIFY(!f.isLoaded());
        }
        QCOMPARE(script.questions().size(), avant ? 3 : 2);
        QCOMPARE(script.questions().last().texte, QStringLiteral("Erreur lors du chargement de la Bande-Annonce!\r\n"
                                                                 "Le fichier reçu n'est pas une vidéo : il n'a pas été gardé."));
        QCOMPARE(QFileInfo::exists(fichier), avant);
        if (avant) {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), ancien);
        }
        QCOMPARE(champ("rep_ima"), avant ? fichier : QString());
        // No stamp: nothing was recorded, so the film does not count as changed.
        QCOMPARE(champ("dtmodiftxt"), QString());
        QVERIFY(!MajListeFilms);
        QFile::remove(fichier);
    }

    // `titre` is the title as the base stores it, with the article at the end, `affiche` the title
    // as shown, with the article in front. The year comes from its own field and may be empty.
    void nomFichier_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("annee");
        QTest::addColumn<QString>("nom");
        QTest::newRow("year added") << "ALIEN" << "ALIEN" << "1979" << "Alien (1979)";
        // The title shown already ends in (1993), so the year is not added a second time and the
        // article stays where the base has it.
        QTest::newRow("year already in the title") << "VISITEURS (LES) (1993)" << "LES VISITEURS (1993)" << "1993"
                                                   << "Visiteurs (les) (1993)";
        QTest::newRow("no year") << "L'HOMME (L')" << "L'HOMME" << "" << "L'homme (l')";
        // The year goes between the title and the article: "Visiteurs", "(1993)", "(les)". The
        // article in brackets stays in small letters.
        QTest::newRow("article back at the end after the year") << "VISITEURS (LES)" << "LES VISITEURS" << "1993"
                                                                << "Visiteurs (1993) (les)";
        // The slash becomes a dash, since it would separate folders in a path. The letter after
        // the dash is not raised, as the capitals follow the blanks: "Ac-dc Live".
        QTest::newRow("a slash cannot make a folder") << "AC/DC LIVE" << "AC/DC LIVE" << "" << "Ac-dc Live";
    }
    void nomFichier()
    {
        QFETCH(QString, titre);
        QFETCH(QString, affiche);
        QFETCH(QString, annee);
        QFETCH(QString, nom);
        QCOMPARE(NomBandeAnnonce(titre, affiche, annee), nom);
    }

    // The halves go to the even neighbour: 1 of 200 is 0.5 and gives 0, 3 of 200 is 1.5 and gives
    // 2. With a total of 0 there is nothing to divide by and the result is -1, which tells
    // "unknown" from 0 %.
    void pourcentage_data()
    {
        QTest::addColumn<qint64>("recu");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("pourcent");
        QTest::newRow("half to even, down") << qint64(1) << qint64(200) << 0;
        QTest::newRow("half to even, up") << qint64(3) << qint64(200) << 2;
        QTest::newRow("whole") << qint64(1024) << qint64(1024) << 100;
        QTest::newRow("no length") << qint64(10) << qint64(0) << -1;
    }
    void pourcentage()
    {
        QFETCH(qint64, recu);
        QFETCH(qint64, total);
        QFETCH(int, pourcent);
        QCOMPARE(Pourcentage(recu, total), pourcent);
    }

    // "Valider" writes the fields of the tab shown with the film's stamp; refusals write nothing.
    void valider_data()
    {
        // Case 0 records the file found, case 1 asks for no video first. "fichier" in `repIma`
        // means the path of the file the test creates, which is not known yet when the rows are
        // written.
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("disque");
        QTest::addColumn<QString>("repIma");
        QTest::addColumn<QString>("titreCd");
        QTest::addColumn<QString>("marque");
        QTest::addColumn<QString>("message");
        QTest::newRow("local file") << 0 << "DISQUE 1" << "fichier" << "DISQUE 1" << "Bande-Annonce" << QString();
        // One character over the 40 allowed. The message is the only thing that may happen: the
        // other columns are empty because nothing is written.
        QTest::newRow("label too long") << 0 << QString(41, QLatin1Char('D')) << "" << "" << ""
                                        << "Le titre du CD-Rom est trop long (40 caractères max)";
        QTest::newRow("label missing") << 0 << "" << "" << "" << "" << "Vous devez saisir un titre de CD-Rom";
        // The disc label is filled in, yet both the file and the label end up empty: without a
        // video the label has no meaning. The film is stamped all the same, as its trailer has
        // been decided on.
        QTest::newRow("no video") << 1 << "DISQUE 1" << "" << "" << "Bande-Annonce" << QString();
    }
    void valider()
    {
        QFETCH(int, cas);
        QFETCH(QString, disque);
        QFETCH(QString, repIma);
        QFETCH(QString, titreCd);
        QFETCH(QString, marque);
        QFETCH(QString, message);
        // An empty file is enough: the editor looks for its presence, and with automatic play off
        // it is not played.
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("ba.mp4"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ouvreBase();
        // The globals come before the window, which reads the file as it opens; the picture's tag
        // "1" checked below says that it was found.
        FichierVideo = fichier;
        TitreCDVideo.clear();
        DernierCDVideo.clear();
        MajListeFilms = false;
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("0"));
        RecVid w;
        w.showModeless();
        QCOMPARE(Forms::tag(w.control(u"ImgDivXChk")), QStringLiteral("1"));
        w.ctl<QComboBox>(u"combocd")->setEditText(disque);
        // Called after the label has been typed, so the row shows that the choice of no video wins
        // over the text in the box.
        if (cas == 1)
            w.PasDeVideo();
        Dialogues::Script script;
        if (!message.isEmpty())
            script.repond(Dialogues::vbOK);
        // Notes the time before and after "Valider", so the stamp can be compared with the two
        // ends without knowing the exact second.
        cvtest::Horloge horloge;
        w.Valider();
        horloge.arrete();
        QCOMPARE(script.questions().size(), message.isEmpty() ? 0 : 1);
        // After a refusal the window must still be open with the base untouched, which is why this
        // branch closes it itself.
        if (!message.isEmpty()) {
            QCOMPARE(script.questions().first().texte, message);
            QVERIFY(w.isVisible());
            QCOMPARE(champ("dtmodiftxt"), QString());
            w.unload();
            return;
        }
        QCOMPARE(champ("rep_ima"), repIma == QLatin1String("fichier") ? fichier : repIma);
        QCOMPARE(champ("titre_cd"), titreCd);
        QCOMPARE(champ("dtmodiftxt"), marque);
        // The stamp is the local clock's, whatever the time zone.
        const qint64 stamp = champ("dtmodif").toLongLong();
        QVERIFY2(stamp >= Basic::Horodatage(horloge.avant()) && stamp <= Basic::Horodatage(horloge.apres()),
                 qPrintable(champ("dtmodif")));
        // The counterpart of the refusals: a record that was written asks for the list of films to
        // be refreshed and closes the window.
        QVERIFY(MajListeFilms);
        QVERIFY(!w.isVisible());
    }

    // Without network the recorded video stays chosen: "Valider" keeps it.
    void partageSansReseau()
    {
        // The thumbnail's address is refused at once, so the tab opens without a picture. What is
        // checked is that this failure does not take the recorded video away, as "Valider" would
        // then erase it from the film.
        ouvreBase({{"yt_idvideo", cv::Value("dQw4w9WgXcQ")},
                   {"yt_title", cv::Value("Bande-annonce")},
                   {"yt_image", cv::Value("http://127.0.0.1:1/vignette.jpg")}});
        FichierVideo.clear();
        RecVid w;
        w.showModeless();
        w.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
        QCOMPARE(w.videoChoisie().id, QStringLiteral("dQw4w9WgXcQ"));
        QVERIFY(s().requests().isEmpty()); // no search was run
        // Records again what was already there, but with the stamp of the video site, since that
        // is the tab shown.
        w.Valider();
        QCOMPARE(champ("yt_idvideo"), QStringLiteral("dQw4w9WgXcQ"));
        QCOMPARE(champ("yt_title"), QStringLiteral("Bande-annonce"));
        QCOMPARE(champ("dtmodiftxt"), QStringLiteral("Bande-Annonce YouTube"));
    }

    // A failed automatic search says why: no answer at all is told as such (one request,
    // the other keys cannot reach the service either), an exceeded quota on every key as the
    // spent quota.
    void echecPartage_data()
    {
        QTest::addColumn<bool>("joignable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requetes");
        // The service's address is that of a server already closed, so the loopback server, whose
        // requests are counted, sees none; the quota row sees one request per key.
        QTest::newRow("connection refused")
            << false
            << "Erreur de récupération !\r\nYouTube ne répond pas : Connexion refusée par le serveur.\r\n"
               "Vérifiez la connexion à Internet, puis réessayez."
            << 0;
        QTest::newRow("quota on every key") << true
                                            << "Erreur de récupération !\r\nNombre de demandes dépassé, veuillez réessayer demain."
                                            << 3;
    }
    void echecPartage()
    {
        QFETCH(bool, joignable);
        QFETCH(QString, message);
        QFETCH(int, requetes);
        // Opened only to be given a free port, then closed: its address is well formed and nothing
        // listens there, so the connection is refused at once instead of being waited for.
        cvtest::HttpServer ferme;
        const QString adresseFermee = ferme.url(QStringLiteral("/"));
        ferme.close();
        s().setResponse("/youtube/v3/search",
                        Reponse(403, "{\"error\":{\"code\":403,\"errors\":[{\"reason\":\"quotaExceeded\"}]}}", "application/json"));
        Secrets::CleReglages().setValue(ReglageApiPartage, joignable ? s().url(QStringLiteral("/")) : adresseFermee);
        ouvreBase();
        FichierVideo.clear();
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("0"));
        RecVid w;
        w.showModeless();
        // Set up before the tab is chosen, since the message comes from inside setCurrentIndex and
        // needs its answer ready.
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        w.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage); // no recorded video: the search runs
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte, message);
        QCOMPARE(script.questions().first().titre, QStringLiteral("Accès Youtube"));
        QCOMPARE(s().requests().size(), requetes);
        // After the message the "please wait" state must be over and no video chosen, so that
        // "Valider" has nothing to record.
        QVERIFY(!Forms::isVisible(w.control(u"Picture3")));
        QVERIFY(w.videoChoisie().id.isEmpty());
        w.unload();
        Secrets::CleReglages().deleteValue(ReglageApiPartage);
    }

    // Enter typed in a tab's search box runs that tab's search, as its button does, and goes no
    // further (the box keeps its text).
    void entreeCherche_data()
    {
        // The two boxes have the same behaviour but not the same search: `chemin` is the address
        // that must be asked for, so a key press that ran the other tab's search would be seen.
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QByteArray>("chemin");
        QTest::newRow("the film site's box") << int(RecVid::SiteFilms) << "Text1" << QByteArray("/rest/v3/search");
        QTest::newRow("the video site's box") << int(RecVid::Partage) << "Text2" << QByteArray("/youtube/v3/search");
    }
    void entreeCherche()
    {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QByteArray, chemin);
        // An empty result for the film site, one video for the other. The first one brings up the
        // message that no film was found, which is why the script below answers by default.
        s().setResponse("/rest/v3/search", Reponse(200, "{\"feed\":{\"totalResults\":0}}", "application/json"));
        s().setResponse("/youtube/v3/search",
                        Reponse(200, reponsePartage(1, {{"youtube#video", "v1"}}), "application/json"));
        Secrets::CleReglages().setValue(ReglageApiPartage, s().url(QStringLiteral("/")));
        // Deletes the setting on every way out, a failed check included, so that the later tests
        // do not go on using this address.
        const auto remet = qScopeGuard([] { Secrets::CleReglages().deleteValue(ReglageApiPartage); });
        ouvreBase();
        FichierVideo.clear();
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("0"));
        Dialogues::Script script;
        script.parDefaut();
        RecVid w;
        w.showModeless();
        // The key goes to the window that has the keyboard, so the window must be active before
        // its box can take the focus.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(onglet);
        if (QCheckBox *auto_ = w.ctlIfAny<QCheckBox>(u"Check1"))
            auto_->setChecked(false);
        // Opening the video site's tab on a film without a recorded video has already run a search
        // by itself. Without this line that request would be counted with the one of the Enter
        // key.
        s().clearRequests();
        auto *texte = w.ctl<QLineEdit>(boite);
        texte->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), texte);
        texte->setText(QStringLiteral("Brazil"));
        // Sent to the window and not to the box, so it goes through the usual path of a key. A
        // default button that took the key as well would show as a second request or as a closed
        // window.
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(s().requests().size(), 1);
        QVERIFY2(s().requests().first().path.startsWith(chemin), s().requests().first().path.constData());
        QVERIFY2(s().requests().first().path.contains("Brazil"), s().requests().first().path.constData());
        QCOMPARE(texte->text(), QStringLiteral("Brazil"));
        QVERIFY(w.isVisible());
        w.unload();
    }

    // "Désélectionner" drops the chosen video and keeps what the search found; on a film without
    // recorded video nothing stays chosen.
    void deselectionPartage()
    {
        // Two results and a film without a recorded video: choosing the tab runs the search by
        // itself and fills the list.
        s().setResponse("/youtube/v3/search",
                        Reponse(200, reponsePartage(2, {{"youtube#video", "v1"}, {"youtube#video", "v2"}}), "application/json"));
        Secrets::CleReglages().setValue(ReglageApiPartage, s().url(QStringLiteral("/")));
        ouvreBase();
        FichierVideo.clear();
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("0"));
        RecVid w;
        w.showModeless();
        w.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
        QCOMPARE(w.videosTrouvees().size(), 2);
        // The index counts from 0, so this is "v2". From here the button offers to undo the
        // choice; without one its caption is "Pas de vidéo", which is how the two states are told
        // apart.
        w.ChoisitVideo(1);
        QCOMPARE(Forms::text(w.control(u"Command6")), QStringLiteral("Désélectionner"));
        QMetaObject::invokeMethod(w.control(u"Command6"), "click");
        QCOMPARE(w.videoChoisie().id, QString());
        QCOMPARE(Forms::text(w.control(u"Label7")), QString());
        // Both results are still there in their order: undoing the choice must not swap the chosen
        // video with the recorded one, of which there is none here.
        QCOMPARE(w.videosTrouvees().at(0).id, QStringLiteral("v1"));
        QCOMPARE(w.videosTrouvees().at(1).id, QStringLiteral("v2"));
        QCOMPARE(w.ctl<QGroupBox>(u"SSFrame3")->title(), QStringLiteral("Référencée"));
        QCOMPARE(Forms::text(w.control(u"Command6")), QStringLiteral("Pas de vidéo"));
        // With nothing chosen, "Valider" must leave the field empty and not bring back the video
        // that was dropped.
        w.Valider();
        QCOMPARE(champ("yt_idvideo"), QString());
        w.unload();
        Secrets::CleReglages().deleteValue(ReglageApiPartage);
    }

    // "Valider" on a found video: one the player would refuse, or whose id the field cannot
    // hold whole, is refused in French and nothing is written; the window stays open.
    void validerPartage_data()
    {
        // `message` is the beginning of what is told, empty when the video is to be recorded. The
        // bound of the field lies between two rows: 30 characters are written, 31 are refused, as
        // a shortened identifier would name another video or none.
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("message"); // its start; empty: written
        const QString lien = QStringLiteral("L'adresse de la Bande-Annonce « ");
        QTest::newRow("a video") << QByteArray("v1") << QString();
        QTest::newRow("an id of the field's length") << QByteArray(30, 'x') << QString();
        // The service's answer is not taken at its word: an identifier that is itself an address
        // of another kind is refused when it is about to be recorded, with the same words as a
        // refused link.
        QTest::newRow("data: and a blank") << QByteArray("data:text/html,x http://127.0.0.1/") << lien;
        QTest::newRow("an id longer than the field") << QByteArray(31, 'x')
                                                     << QStringLiteral("L'identifiant de la vidéo YouTube");
    }
    void validerPartage()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, message);
        s().setResponse("/youtube/v3/search", Reponse(200, reponsePartage(1, {{"youtube#video", id}}), "application/json"));
        Secrets::CleReglages().setValue(ReglageApiPartage, s().url(QStringLiteral("/")));
        const auto remet = qScopeGuard([] { Secrets::CleReglages().deleteValue(ReglageApiPartage); });
        ouvreBase();
        FichierVideo.clear();
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("0"));
        RecVid w;
        w.showModeless();
        w.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage); // no recorded video: the search runs
        QCOMPARE(w.videosTrouvees().size(), 1);
        // The choice itself is accepted whatever the identifier; the refusal comes with "Valider".
        // So the window still holds the video when the message appears.
        w.ChoisitVideo(0);
        QCOMPARE(w.videoChoisie().id, QString::fromUtf8(id));
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        w.Valider();
        // The answer prepared above is not used here: a video that is accepted asks nothing, and
        // the window closes.
        if (message.isEmpty()) {
            QCOMPARE(script.questions().size(), 0);
            QCOMPARE(champ("yt_idvideo"), QString::fromUtf8(id));
            QCOMPARE(champ("yt_title"), QStringLiteral("Titre ") + QString::fromUtf8(id));
            QVERIFY(!w.isVisible());
            return;
        }
        QCOMPARE(script.questions().size(), 1);
        QVERIFY2(script.questions().first().texte.startsWith(message), qPrintable(script.questions().first().texte));
        QCOMPARE(champ("yt_idvideo"), QString());
        QCOMPARE(champ("yt_title"), QString());
        QCOMPARE(champ("dtmodiftxt"), QString());
        QVERIFY(w.isVisible());
        w.unload();
    }

    // Unlinking empties the code and the count, with its own stamp.
    void desactiveLiaison()
    {
        // A linked film with its recorded count. The window is loaded but not shown, as the
        // command needs nothing of its display.
        ouvreBase({{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("3")}});
        FichierVideo.clear();
        RecVid w;
        w.load();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        w.DesactiveLiaison();
        QCOMPARE(script.questions().first().texte, QStringLiteral("Liaison Allociné désactivée !"));
        // Both fields go together: a count left behind would tell of trailers on a site the film
        // is no longer linked to.
        QCOMPARE(champ("titraf"), QString());
        QCOMPARE(champ("rep_dvd"), QString());
        QCOMPARE(champ("dtmodiftxt"), QStringLiteral("Bande-Annonce (Liaison désactivée)"));
    }

    // The local player's caption by kind.
    void legendeLecteur_data()
    {
        // 2 gives the caption of a video file, 1 that of a trailer, and 0, for a window shown
        // without its usual entry, falls back on the trailer's.
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("legende");
        QTest::newRow("trailer") << 1 << "Bande-Annonce : LES VISITEURS";
        QTest::newRow("video file") << 2 << "DivX : LES VISITEURS";
        QTest::newRow("shown without its entry") << 0 << "Bande-Annonce : LES VISITEURS";
    }
    void legendeLecteur()
    {
        QFETCH(int, genre);
        QFETCH(QString, legende);
        QCOMPARE(FrmBA::Legende(genre, QStringLiteral("LES VISITEURS")), legende);
    }

    // The local player plays a video file and gives its picture size, its duration and its
    // file size.
    void lecteurLocal()
    {
        QTemporaryDir dossier;
        const QString avi = dossier.filePath(QStringLiteral("Les Visiteurs (1993).avi"));
        QVERIFY(cvtest::EcritAviMjpeg(avi, QSize(320, 240), 50));
        TitreEnCours = QStringLiteral("VISITEURS (LES)");
        // The window used again shows its picture as the first did (under a real display the
        // media library's video windows played nothing from the second one on, now and
        // then: three windows make that show).
        for (int fois = 1; fois <= 3; ++fois) {
        // The values are taken out of the window while it is open, and checked once ChargeFrm has
        // returned, when the window's own controls are no longer to be read.
        QString ligne;
        QSize image;
        bool vu = false;
        dansLaFenetre<FrmBA>(vu, [&](FrmBA *f) {
            verifieLecture(f->lecteur());
            // The line under the player is filled in once the video has told its size, so it is
            // waited for and not read at once.
            QTRY_VERIFY2_WITH_TIMEOUT(Forms::text(f->control(u"Label5")).contains(QStringLiteral("320x240")),
                                      qPrintable(Forms::text(f->control(u"Label5"))), 15000);
            ligne = Forms::text(f->control(u"Label5"));
            image = f->lecteur()->tailleImage();
            capture(f, QStringLiteral("frmBA_%1").arg(fois));
            // Closed as the user does, by "Fermer".
            QTest::mouseClick(f->control(u"ButtonEx1", 0), Qt::LeftButton);
        });
        // Opens the window and returns when the steps above have closed it.
        FrmBA::ChargeFrm(avi, 1);
        QVERIFY(vu);
        QCOMPARE(image, QSize(320, 240));
        // The 50 pictures of the file show as two seconds. The file's size comes last and depends
        // on the encoder, so the next check looks at its form alone.
        QVERIFY2(ligne.startsWith(QStringLiteral("Résolution : 320x240 - Durée : 00:02 - Taille : ")), qPrintable(ligne));
        // The size in French: a decimal comma.
        QVERIFY2(QRegularExpression(QStringLiteral("- Taille : \\d+(,\\d{1,2})? Ko$")).match(ligne).hasMatch(), qPrintable(ligne));
        }
    }

    // The film site's trailer plays in the program, with the internal player chosen: in
    // frmAllocine when it opens (« Plein écran » puts it over the screen), and in the editor
    // by a double click on the trailer of its list.
    void siteFilmsJoue_data()
    {
        QTest::addColumn<bool>("editeur");
        QTest::newRow("frmAllocine") << false;
        QTest::newRow("RecVid") << true;
    }
    void siteFilmsJoue()
    {
        QFETCH(bool, editeur);
        QVERIFY(!videoMp4().isEmpty());
        siteAvecVideo();
        // "titraf" links the film and "rep_dvd" says that it has one trailer, which matches the
        // one sent by siteAvecVideo.
        ouvreBase({{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("1")}});
        LecteurBA = QStringLiteral("0");
        if (editeur) {
            RecVid f;
            f.showModeless();
            f.ChercheBandeAnnonceAllocine(0);
            QCOMPARE(f.ctl<QListWidget>(u"List1")->count(), 1);
            // Fetches the page of code 13, reads the file's address in it and hands it to the
            // player, which names the entry after the trailer and not after its address.
            f.DoubleClicListe();
            verifieLecture(f.lecteur());
            QCOMPARE(f.lecteur()->lecteur().nomElement(f.lecteur()->lecteur().elementCourant()),
                     QStringLiteral("Bande-annonce VF"));
            capture(&f, QStringLiteral("RecVid_allocine"));
            f.Annuler();
            return;
        }
        // Shown modeless: a modal showing would run the test's steps inside the window's own
        // page request.
        FrmAllocine f;
        // The window asks for its list and its page as it is shown, so the player already has its
        // video on the next lines.
        f.showModeless();
        QCOMPARE(Forms::text(f.control(u"ButtonEx1", 1)), QStringLiteral("Plein écran"));
        verifieLecture(f.lecteur());
        capture(&f, QStringLiteral("frmAllocine"));
        // The same button index as checked above by its caption. The player must go on playing
        // after each change, since the picture moves to another window.
        QTest::mouseClick(f.control(u"ButtonEx1", 1), Qt::LeftButton);
        QVERIFY(f.lecteur()->pleinEcran());
        verifieLecture(f.lecteur());
        capture(&f, QStringLiteral("frmAllocine_plein_ecran"));
        // Taken back by the program here; the ways a user has to leave the full screen are the
        // matter of pleinEcran.
        f.lecteur()->setPleinEcran(false);
        QVERIFY(!f.lecteur()->pleinEcran());
        QTest::mouseClick(f.control(u"ButtonEx1", 0), Qt::LeftButton);
        QVERIFY(!f.isLoaded());
    }

    // With automatic play ticked, the film site's tab loads its list and plays the trailer chosen
    // in it two seconds later; unticked, it plays nothing.
    void siteFilmsAuto_data()
    {
        QTest::addColumn<bool>("auto_");
        QTest::newRow("automatic play") << true;
        QTest::newRow("no automatic play") << false;
    }
    void siteFilmsAuto()
    {
        // The setting is written before the window is created. The list is loaded in both rows;
        // only what follows differs.
        QFETCH(bool, auto_);
        QVERIFY(!videoMp4().isEmpty());
        siteAvecVideo();
        ouvreBase({{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("1")}});
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), auto_ ? QStringLiteral("1") : QStringLiteral("0"));
        RecVid f;
        f.showModeless();
        f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::SiteFilms);
        QCOMPARE(f.ctl<QListWidget>(u"List1")->count(), 1);
        // The timer is the delay before playing. It is read right after the tab was chosen, long
        // before it can fire, and with automatic play off it must not have been started at all.
        QCOMPARE(f.timer(u"Timer2")->isEnabled(), auto_);
        Media::Lecteur &l = f.lecteur()->lecteur();
        if (auto_) {
            QTRY_VERIFY_WITH_TIMEOUT(l.position() > 0, 15000);
            QCOMPARE(l.nomElement(l.elementCourant()), QStringLiteral("Bande-annonce VF"));
        } else {
            // Not merely stopped: nothing was put in the player's list.
            QCOMPARE(l.nbElements(), 0);
        }
        f.Annuler();
        // Left ticked for the tests that follow, whichever row ran.
        Secrets::CleReglages().setValue(QStringLiteral("Lecture auto BA"), QStringLiteral("1"));
    }

    // The local tab shows each format's name under its picture, and the player its tool bar.
    void ongletLocal()
    {
        ouvreBase();
        RecVid f;
        f.showModeless();
        // The order of the names is that of the control array, index 0 to 7.
        const QStringList noms{"AVI", "MOV", "MPEG", "WMV", "DivX", "MPG", "MKV", "MP4"};
        QSet<QRgb> teintes;
        for (int i = 0; i < noms.size(); ++i) {
            QCOMPARE(Forms::text(f.control(u"Label3", i)), noms.at(i));
            auto *image = f.ctl<Forms::PictureBox>(u"ImgFormat", i);
            QVERIFY(image && image->isVisible());
            const QImage picture = image->picture().toImage();
            QVERIFY(!picture.isNull());
            // The colour at the centre stands for the picture. A set keeps one of each, so two
            // formats sharing a picture leave fewer colours than names, and the count after the
            // loop fails.
            teintes.insert(picture.pixel(picture.width() / 2, picture.height() / 2));
            // The picture must begin left of the end of its caption and end above it, so that the
            // name is read as belonging to the picture.
            QVERIFY(Forms::left(image) < Forms::left(f.control(u"Label3", i)) + Forms::width(f.control(u"Label3", i)));
            QVERIFY(Forms::top(image) + Forms::height(image) <= Forms::top(f.control(u"Label3", i)));
        }
        QCOMPARE(teintes.size(), noms.size());
        QVERIFY(f.lecteur()->barre()->isVisible());
        capture(&f, QStringLiteral("RecVid_local"));
        f.Annuler();
    }

    // "Voir la Vidéo" adds the file to the player's list, named after the film, without
    // emptying it: twice, the list holds it twice and the second plays.
    void voirLaVideoDeuxFois()
    {
        ouvreBase();
        const QString avi = QDir(RepBandesAnnonces).filePath(QStringLiteral("Amelie.avi"));
        QVERIFY(cvtest::EcritAviMjpeg(avi, QSize(160, 120), 25));
        // Given before the window opens: the button "Voir la Vidéo" is enabled because the file is
        // there.
        FichierVideo = avi;
        RecVid f;
        f.showModeless();
        QVERIFY(f.control(u"Command3")->isEnabled());
        QTest::mouseClick(f.control(u"Command3"), Qt::LeftButton);
        QTest::mouseClick(f.control(u"Command3"), Qt::LeftButton);
        Media::Lecteur &l = f.lecteur()->lecteur();
        // The entries count from 0: after two clicks there are two, and the current one is index
        // 1, the second. A command that replaced the list would leave one entry, at index 0.
        QCOMPARE(l.nbElements(), 2);
        QCOMPARE(l.elementCourant(), 1);
        QCOMPARE(l.nomElement(1), TitreEnCours);
        QCOMPARE(l.fichier(), QUrl::fromLocalFile(avi).toString());
        QTRY_VERIFY_WITH_TIMEOUT(l.position() > 0, 15000);
        f.Annuler();
        // The file lies in the shared trailer folder, which later tests use too, so it is removed
        // and the global naming it is cleared.
        QFile::remove(avi);
        FichierVideo.clear();
    }

    // The video site's link (the short-link address, here on the loopback server, followed by
    // the id) plays in the editor on a double click on the video, and in frmBAYoutube.
    void partageJoue_data()
    {
        QTest::addColumn<bool>("editeur");
        QTest::newRow("frmBAYoutube") << false;
        QTest::newRow("RecVid") << true;
    }
    void partageJoue()
    {
        QFETCH(bool, editeur);
        QVERIFY(!videoMp4().isEmpty());
        // The link is the setting followed by the identifier: "/court/" and "abc123" give
        // "/court/abc123", the path answered just below.
        Secrets::CleReglages().setValue(ReglageLienCourt, s().url(QStringLiteral("/court/")));
        s().setResponse("/court/abc123", Reponse(200, videoMp4(), "video/mp4"));
        // No thumbnail: its failure must not keep the video from being played.
        s().setResponse("/vignette.jpg", Reponse(404, "non"));
        ouvreBase({{"yt_idvideo", cv::Value("abc123")},
                   {"yt_title", cv::Value("Bande-annonce officielle")},
                   {"yt_image", cv::Value(s().url(QStringLiteral("/vignette.jpg")))}});
        if (editeur) {
            RecVid f;
            f.showModeless();
            f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
            QTest::mouseDClick(f.control(u"ImgYoutube1", 0), Qt::LeftButton);
            verifieLecture(f.lecteur());
            QCOMPARE(f.lecteur()->lecteur().fichier(), s().url(QStringLiteral("/court/abc123")));
            capture(&f, QStringLiteral("RecVid_youtube"));
            f.Annuler();
            return;
        }
        TitreEnCours = QStringLiteral("FABULEUX DESTIN D'AMELIE POULAIN (LE)");
        bool vu = false;
        dansLaFenetre<FrmBAYoutube>(vu, [&](FrmBAYoutube *f) {
            // The caption shows the title with its article back in front, while the base stores it
            // at the end.
            QCOMPARE(f->caption(), QStringLiteral("Bande-Annonce YouTube : LE FABULEUX DESTIN D'AMELIE POULAIN"));
            QCOMPARE(Forms::text(f->control(u"Label3")), QStringLiteral("Titre vidéo : "));
            // This title is the one passed to ChargeBa and differs from the one in the base
            // ("Bande-annonce officielle"), which shows which of the two the window uses.
            QCOMPARE(Forms::text(f->control(u"Label5")), QStringLiteral("Un titre donné"));
            QCOMPARE(Forms::text(f->control(u"ButtonEx1", 1)), QStringLiteral("Plein écran"));
            QCOMPARE(f->lien(), s().url(QStringLiteral("/court/abc123")));
            verifieLecture(f->lecteur());
            capture(f, QStringLiteral("frmBAYoutube"));
            QTest::mouseClick(f->control(u"ButtonEx1", 0), Qt::LeftButton);
        });
        FrmBAYoutube::ChargeBa(QStringLiteral("abc123"), QStringLiteral("Un titre donné"));
        QVERIFY(vu);
        // A full link is used as it is.
        QCOMPARE(LienVideo(s().url(QStringLiteral("/court/abc123"))), s().url(QStringLiteral("/court/abc123")));
    }

    // The video-site window opened from a modal window's command, as the main window's are,
    // closes by the user's own input (the X server's): « Fermer » while the video plays, after its end, or while a link
    // waits for a server that does not answer; the title bar's close picture; Escape. The window
    // behind it takes a click afterwards.
    void fermeturePartage_data()
    {
        // `facon` is the name of the control to click, or "Escape" for the key. `moment` is the
        // state in which the window is closed: playing, ended, or waiting for a link.
        QTest::addColumn<QString>("facon");
        QTest::addColumn<QString>("moment");
        QTest::newRow("Fermer, playing") << QStringLiteral("ButtonEx1_0") << QStringLiteral("lecture");
        QTest::newRow("Fermer, after the end") << QStringLiteral("ButtonEx1_0") << QStringLiteral("fin");
        QTest::newRow("Fermer, link that never plays") << QStringLiteral("ButtonEx1_0") << QStringLiteral("attente");
        QTest::newRow("close picture, playing") << QStringLiteral("imgTitleClose") << QStringLiteral("lecture");
        QTest::newRow("Escape, playing") << QStringLiteral("Escape") << QStringLiteral("lecture");
    }
    void fermeturePartage()
    {
        // The input goes through the X server, as a user's does, so that the modal state of the
        // windows and the video's own window take part; events made inside the program would pass
        // them by.
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        QFETCH(QString, facon);
        QFETCH(QString, moment);
        QVERIFY(!videoMp4().isEmpty());
        Secrets::CleReglages().setValue(ReglageLienCourt, s().url(QStringLiteral("/court/")));
        Reponse video(200, videoMp4(), "video/mp4");
        // 20 seconds of silence, well beyond the half second before the click and the 5 seconds
        // allowed for closing, so the link cannot begin to play meanwhile.
        if (moment == QLatin1String("attente"))
            video.delayMs = 20000;
        s().setResponse("/court/abc123", video);
        ouvreBase();
        // The opener is itself a modal window, as the main window is.
        QDialog derriere;
        // The opener blocks the other windows as the main window does. The player window has to
        // come over that, and to hand the input back to it when it closes.
        derriere.setWindowModality(Qt::ApplicationModal);
        auto *bouton = new QPushButton(QStringLiteral("Derrière"), &derriere);
        bouton->resize(200, 60);
        derriere.setGeometry(20, 20, 240, 100);
        derriere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&derriere));
        int clics = 0;
        connect(bouton, &QPushButton::clicked, &derriere, [&] { ++clics; });
        bool vu = false;
        bool ferme = false;
        dansLaFenetre<FrmBAYoutube>(vu, [&](FrmBAYoutube *f) {
            QVERIFY(QTest::qWaitForWindowExposed(f));
            Media::Lecteur &l = f->lecteur()->lecteur();
            if (moment != QLatin1String("attente"))
                QTRY_VERIFY_WITH_TIMEOUT(l.position() > 0, 15000);
            else
                QTest::qWait(500);
            // The video is let run to its end, so the click meets a player that has stopped by
            // itself.
            if (moment == QLatin1String("fin"))
                QTRY_VERIFY_WITH_TIMEOUT(l.etat() == Media::EtatLecture::Arrete, 20000);
            if (facon == QLatin1String("Escape"))
                cvtest::saisiex::touche(cvtest::saisiex::Echap);
            else
                cvtest::saisiex::cliqueSur(f->findChild<QWidget *>(facon));
            // The answer to real input takes the way through the X server, so the closing is
            // waited for instead of being read at once.
            QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), 5000);
            // Reached only when the checks above have held, as a failed one leaves the steps
            // early. It proves that the user's input closed the window and not the helper that
            // closes it afterwards.
            ferme = true;
        });
        FrmBAYoutube::ChargeBa(QStringLiteral("abc123"), QStringLiteral("Un titre"));
        QVERIFY(vu);
        QVERIFY(ferme);
        // A window that had kept the input to itself would swallow this click and leave the count
        // at 0.
        cvtest::saisiex::cliqueSur(bouton);
        QTRY_COMPARE(clics, 1);
    }

    // « Plein écran » in a player window opened from a modal window: the picture fills the
    // screen with nothing of the player window over it, and comes back into the window by
    // Escape, a double click on it, or the player's screen button, each by the user's own
    // input, or by the window manager's close; « Fermer » then closes the window, and once it is closed the screen shows nothing
    // of the video. Closing while the picture is over the screen takes it away too.
    void pleinEcran_data()
    {
        // Five ways out. The first four bring the picture back into its window; the last closes
        // the window while the picture is still over the screen.
        QTest::addColumn<QString>("sortie");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("double click") << QStringLiteral("double");
        QTest::newRow("screen button") << QStringLiteral("bouton");
        QTest::newRow("window manager's close") << QStringLiteral("gestionnaire");
        QTest::newRow("closed over the screen") << QStringLiteral("fermeture");
    }
    void pleinEcran()
    {
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        QFETCH(QString, sortie);
        QTemporaryDir dossier;
        const QString avi = dossier.filePath(QStringLiteral("film.avi"));
        // By the measure of lecteurLocal, where 50 pictures make two seconds, 250 make ten: the
        // video has to be still on the screen while the checks look for its colour.
        QVERIFY(cvtest::EcritAviMjpeg(avi, QSize(320, 240), 250));
        TitreEnCours = QStringLiteral("VISITEURS (LES)");
        QDialog derriere;
        derriere.setWindowModality(Qt::ApplicationModal);
        derriere.setGeometry(10, 10, 100, 60);
        derriere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&derriere));
        QScreen *ecran = derriere.screen();
        const QRect tout = ecran->geometry();
        const auto couleurEn = [ecran](QPoint p) {
            const QImage image = ecran->grabWindow(0, p.x(), p.y(), 1, 1).toImage();
            return image.isNull() ? QColor() : image.pixelColor(0, 0);
        };
        const auto estVideo = [](const QColor &c) {
            return c.isValid() && std::abs(c.red() - 200) < 40 && std::abs(c.blue() - 60) < 40;
        };
        // The middle of the screen, and a point of the picture near the bottom of the screen,
        // below the player window.
        const QPoint milieu = tout.center();
        // 80 pixels above the bottom edge, away from the border of the screen. The middle alone
        // would not do: the player in its own window may well lie there, while this point shows
        // the video only when it covers the screen.
        const QPoint bas(tout.center().x(), tout.bottom() - 80);
        bool vu = false;
        dansLaFenetre<FrmBA>(vu, [&](FrmBA *f) {
            QVERIFY(QTest::qWaitForWindowExposed(f));
            Media::LecteurVideo *lecteur = f->lecteur();
            // Remembered so that the way back can be checked: the player must return to this very
            // parent and not stay a window of its own.
            QWidget *panneau = lecteur->parentWidget();
            QTRY_VERIFY_WITH_TIMEOUT(lecteur->lecteur().position() > 0, 15000);
            cvtest::saisiex::cliqueSur(f->control(u"ButtonEx1", 1));
            QTRY_VERIFY(lecteur->pleinEcran());
            QTRY_COMPARE(lecteur->geometry(), tout);
            QTRY_VERIFY2_WITH_TIMEOUT(estVideo(couleurEn(milieu)) && estVideo(couleurEn(bas)),
                                      qPrintable(couleurEn(milieu).name()), 10000);
            // The window is unloaded with its picture over the screen. What is then expected is
            // common to all rows and is checked after ChargeFrm: no video on the screen and no
            // player left.
            if (sortie == QLatin1String("fermeture")) {
                cvtest::saisiex::touche(cvtest::saisiex::Tab);
                f->unload();
                return;
            }
            if (sortie == QLatin1String("Escape"))
                cvtest::saisiex::touche(cvtest::saisiex::Echap);
            else if (sortie == QLatin1String("gestionnaire"))
                lecteur->window()->windowHandle()->close();
            else if (sortie == QLatin1String("double"))
                cvtest::saisiex::clique(milieu, true);
            else
                cvtest::saisiex::cliqueSur(lecteur->barre()->findChildren<QToolButton *>().constLast());
            // The picture is out of the way when the state has changed, the old parent is back,
            // and the player is shown inside it without being a window itself.
            QTRY_VERIFY(!lecteur->pleinEcran());
            QCOMPARE(lecteur->parentWidget(), panneau);
            QVERIFY(lecteur->isVisible());
            QVERIFY(!lecteur->isWindow());
            // Back in the window, whose own input works again.
            QVERIFY(f->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!estVideo(couleurEn(bas)), 5000);
            // A click, not the third of the double click.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            cvtest::saisiex::cliqueSur(f->control(u"ButtonEx1", 0));
            QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), 5000);
        });
        FrmBA::ChargeFrm(avi, 1);
        QVERIFY(vu);
        // Hidden first, so that the two points show what lies under the test's own windows. The
        // pause gives the screen time to be painted again.
        derriere.hide();
        QTest::qWait(300);
        for (const QPoint p : {milieu, bas})
            QTRY_VERIFY2(!estVideo(couleurEn(p)), qPrintable(couleurEn(p).name()));
        // The pixels could miss a player that is small or black, so the program's own windows are
        // gone through as well.
        const QList<QWidget *> fenetres = QApplication::topLevelWidgets();
        for (QWidget *w : fenetres)
            QVERIFY2(!w->isVisible() || !qobject_cast<Media::LecteurVideo *>(w), "a player left on the screen");
    }

    // A paused video put over the screen shows its picture where it was paused and stays paused;
    // back in its window likewise; played again it goes on from there. In the local player and
    // in the editor, the picture's pixels read from the screen and the place read from the player.
    void pleinEcranEnPause_data()
    {
        QTest::addColumn<bool>("editeur");
        QTest::newRow("frmBA") << false;
        QTest::newRow("RecVid") << true;
    }
    void pleinEcranEnPause()
    {
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        QFETCH(bool, editeur);
        QTemporaryDir dossier;
        const QString avi = dossier.filePath(QStringLiteral("film.avi"));
        QVERIFY(cvtest::EcritAviMjpeg(avi, QSize(320, 240), 250));
        TitreEnCours = QStringLiteral("VISITEURS (LES)");
        // The same steps serve both windows, since each hands over the same kind of player.
        const auto etapes = [](Media::LecteurVideo *lecteur) {
            Media::Lecteur &l = lecteur->lecteur();
            QScreen *ecran = lecteur->screen();
            const auto estVideo = [ecran](QPoint p) { return videoEn(ecran, p); };
            // The button is found by its tool tip, which changes with the state: "Pause" while
            // playing, "Lecture" while paused. It is therefore looked up again each time, and a
            // null answer means that the player is not in the state expected.
            const auto bouton = [lecteur](const QString &bulle) -> QToolButton * {
                for (QToolButton *b : lecteur->barre()->findChildren<QToolButton *>()) {
                    if (b->toolTip() == bulle)
                        return b;
                }
                return nullptr;
            };
            // Worked out anew at each call, since the player changes place and size between its
            // window and the screen. The point lies 20 pixels above the centre.
            const auto image = [lecteur] { return lecteur->mapToGlobal(QRect(QPoint(), lecteur->size()).center() - QPoint(0, 20)); };
            // More than two seconds in, so that a video started over from 0 would be far outside
            // the 400 ms allowed below.
            QTRY_VERIFY_WITH_TIMEOUT(l.position() > 2000, 15000);
            QVERIFY(bouton(QStringLiteral("Pause")));
            cvtest::saisiex::cliqueSur(bouton(QStringLiteral("Pause")));
            QTRY_COMPARE(l.etat(), Media::EtatLecture::EnPause);
            const qint64 place = l.position();
            QVERIFY(place > 2000);
            // Over the screen, then back in the window.
            for (const bool dessus : {true, false}) {
                if (dessus)
                    cvtest::saisiex::cliqueSur(lecteur->barre()->findChildren<QToolButton *>().constLast());
                else
                    cvtest::saisiex::touche(cvtest::saisiex::Echap);
                QTRY_COMPARE(lecteur->pleinEcran(), dessus);
                // The point of the test: a paused player gets no new picture by itself, so after
                // the change of window the one it had must be drawn again, or the place stays
                // black.
                QTRY_VERIFY2_WITH_TIMEOUT(estVideo(image()), dessus ? "black over the screen" : "black in the window", 10000);
                QCOMPARE(l.etat(), Media::EtatLecture::EnPause);
                // A change of window may cost a few pictures but not the place: with a pause at
                // 2100 ms, anything from 1701 to 2499 passes.
                QVERIFY2(std::abs(l.position() - place) < 400,
                         qPrintable(QStringLiteral("%1 ms, paused at %2 ms").arg(l.position()).arg(place)));
            }
            cvtest::saisiex::cliqueSur(bouton(QStringLiteral("Lecture")));
            QTRY_COMPARE(l.etat(), Media::EtatLecture::EnLecture);
            // Read as soon as it plays again, to show that it did not start over; the next line
            // then shows that the time really moves on.
            QVERIFY2(l.position() > place - 400, qPrintable(QString::number(l.position())));
            QTRY_VERIFY_WITH_TIMEOUT(l.position() > place + 300, 15000);
        };
        if (editeur) {
            ouvreBase();
            FichierVideo = avi;
            RecVid f;
            f.showModeless();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.control(u"Command3")->isEnabled());
            QTest::mouseClick(f.control(u"Command3"), Qt::LeftButton);
            etapes(f.lecteur());
            f.Annuler();
            return;
        }
        bool vu = false;
        dansLaFenetre<FrmBA>(vu, [&](FrmBA *f) {
            QVERIFY(QTest::qWaitForWindowExposed(f));
            etapes(f->lecteur());
        });
        FrmBA::ChargeFrm(avi, 1);
        QVERIFY(vu);
    }

    // Over the screen and back again and again, each way: each time the X server shows the
    // windows it showed before (nothing left behind, such as a bare player at the top left) and
    // the picture plays in its window.
    void pleinEcranAllersRetours_data()
    {
        QTest::addColumn<QString>("sortie");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("double click") << QStringLiteral("double");
        QTest::newRow("screen button") << QStringLiteral("bouton");
    }
    void pleinEcranAllersRetours()
    {
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        QFETCH(QString, sortie);
        QTemporaryDir dossier;
        const QString avi = dossier.filePath(QStringLiteral("film.avi"));
        // Ten times as long as in the tests before: the same video has to last through ten trips
        // with their waits.
        QVERIFY(cvtest::EcritAviMjpeg(avi, QSize(320, 240), 2500));
        TitreEnCours = QStringLiteral("VISITEURS (LES)");
        // Turns the pile of windows into one line of text, with title, place and size in order.
        // Comparing two such lines shows a window that stayed, moved or changed its rank, and the
        // failure message prints both.
        const auto decrit = [](const QList<cvtest::saisiex::FenetreX> &pile) {
            QStringList d;
            for (const cvtest::saisiex::FenetreX &f : pile)
                d << QStringLiteral("%1 %2,%3 %4x%5").arg(f.titre).arg(f.place.x()).arg(f.place.y()).arg(f.place.width()).arg(f.place.height());
            return d.join(QLatin1String(" | "));
        };
        bool vu = false;
        dansLaFenetre<FrmBA>(vu, [&](FrmBA *f) {
            QVERIFY(QTest::qWaitForWindowExposed(f));
            Media::LecteurVideo *lecteur = f->lecteur();
            QScreen *ecran = lecteur->screen();
            const auto estVideo = [ecran](QPoint p) { return videoEn(ecran, p); };
            // Fixed once, since the window must come back to the same place each time; a player
            // that returned elsewhere would show another colour here.
            const QPoint image = lecteur->mapToGlobal(QRect(QPoint(), lecteur->size()).center() - QPoint(0, 20));
            QTRY_VERIFY_WITH_TIMEOUT(lecteur->lecteur().position() > 0, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(estVideo(image), 10000);
            // Taken once the video plays, before the first trip. Every trip is compared to this
            // one, so small changes cannot add up unseen.
            const QString avant = decrit(cvtest::saisiex::pile());
            for (int fois = 0; fois < 10; ++fois) {
                // The screen button is the last tool button of the player's bar, both in the
                // window and over the screen.
                cvtest::saisiex::cliqueSur(lecteur->barre()->findChildren<QToolButton *>().constLast());
                QTRY_VERIFY(lecteur->pleinEcran());
                QTRY_VERIFY_WITH_TIMEOUT(estVideo(ecran->geometry().center()), 10000);
                if (sortie == QLatin1String("Escape")) {
                    // Typed once the window over the screen has the keyboard, as a user sees it
                    // first (a busy machine may give it later than its picture).
                    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == lecteur->window()->windowHandle(),
                                             10000);
                    cvtest::saisiex::touche(cvtest::saisiex::Echap);
                } else if (sortie == QLatin1String("double"))
                    cvtest::saisiex::clique(ecran->geometry().center(), true);
                else
                    cvtest::saisiex::cliqueSur(lecteur->barre()->findChildren<QToolButton *>().constLast());
                QTRY_VERIFY(!lecteur->pleinEcran());
                // Waited for, because the window manager takes its own time to remove the window
                // that was over the screen.
                QTRY_COMPARE_WITH_TIMEOUT(decrit(cvtest::saisiex::pile()), avant, 10000);
                QTRY_VERIFY_WITH_TIMEOUT(estVideo(image), 10000);
                // The next click is not the third of a double click.
                QTest::qWait(QApplication::doubleClickInterval() + 100);
            }
        });
        FrmBA::ChargeFrm(avi, 1);
        QVERIFY(vu);
    }

    // A video-site link made of the short-link setting and the film's id that is no web address
    // (a local file, "data:", "javascript:", or beyond the length bound) or that names a user or
    // a password is refused in French and not handed to the player, in frmBAYoutube and in the
    // editor; nothing is requested, and no password is shown.
    void lienRefuse_data()
    {
        // `court` is the setting, `id` the film's identifier; the link is one followed by the
        // other. The forms beginning with "@" are completed in the test, as the server's port is
        // known only there.
        QTest::addColumn<QString>("court");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("editeur");
        const QString long_ = QString(20000, QLatin1Char('a')) + QLatin1Char('/');
        // Seven links in two windows make 14 rows, the same refusal being expected from both.
        for (bool editeur : {false, true}) {
            const char *ou = editeur ? ", editor" : "";
            QTest::addRow("file:%s", ou) << QStringLiteral("file:///etc/") << QStringLiteral("passwd") << editeur;
            QTest::addRow("data:%s", ou) << QStringLiteral("data:video/mp4;base64,") << QStringLiteral("AAAA") << editeur;
            QTest::addRow("javascript:%s", ou) << QStringLiteral("javascript:") << QStringLiteral("alert(1)") << editeur;
            QTest::addRow("20,000 characters%s", ou) << QStringLiteral("@") + long_ << QStringLiteral("abc123") << editeur;
            QTest::addRow("user and password%s", ou) << QStringLiteral("@user:secret") << QStringLiteral("abc123") << editeur;
            QTest::addRow("password alone%s", ou) << QStringLiteral("@:secret") << QStringLiteral("abc123") << editeur;
            QTest::addRow("user and password, 20,000 characters%s", ou)
                << QStringLiteral("@user:secret") + long_ << QStringLiteral("abc123") << editeur;
        }
    }
    void lienRefuse()
    {
        QFETCH(QString, court);
        QFETCH(QString, id);
        QFETCH(bool, editeur);
        // "@" stands for the loopback server's short-link address; "@user:secret" for the same
        // with these credentials before its host.
        if (court.startsWith(QLatin1String("@user:secret")) || court.startsWith(QLatin1String("@:secret"))) {
            // `fin` is the place just after "secret". For "@user:secret" it is 6 + 6 = 12, and
            // mid(1, 11) gives "user:secret", which goes in front of the host with an "@"; what
            // lies beyond `fin`, the 20,000 letters in one row, is added at the end.
            const qsizetype fin = court.indexOf(QLatin1String("secret")) + 6;
            court = s().url(QStringLiteral("/court/")).replace(QStringLiteral("://"), QStringLiteral("://") + court.mid(1, fin - 1) + QLatin1Char('@'))
                    + court.mid(fin);
        } else if (court.startsWith(QLatin1Char('@'))) {
            court = s().url(QStringLiteral("/court/")) + court.mid(1);
        }
        Secrets::CleReglages().setValue(ReglageLienCourt, court);
        s().setResponse("/vignette.jpg", Reponse(404, "non"));
        ouvreBase({{"yt_idvideo", cv::Value(id)},
                   {"yt_title", cv::Value("Bande-annonce")},
                   {"yt_image", cv::Value(s().url(QStringLiteral("/vignette.jpg")))}});
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        Media::Lecteur *lecteur = nullptr;
        if (editeur) {
            RecVid f;
            f.showModeless();
            f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
            QTest::mouseDClick(f.control(u"ImgYoutube1", 0), Qt::LeftButton);
            // An empty name means that the link was not handed to the player at all, which is more
            // than a player that tried it and stopped.
            QCOMPARE(f.lecteur()->lecteur().fichier(), QString());
            QCOMPARE(f.lecteur()->lecteur().etat(), Media::EtatLecture::Arrete);
            f.Annuler();
        } else {
            bool vu = false;
            dansLaFenetre<FrmBAYoutube>(vu, [&](FrmBAYoutube *f) {
                // Inside the window's modal loop the message may come a little after the steps
                // begin, so it is waited for before the player is looked at.
                QTRY_COMPARE(script.questions().size(), 1);
                lecteur = &f->lecteur()->lecteur();
                QCOMPARE(lecteur->fichier(), QString());
                QCOMPARE(lecteur->etat(), Media::EtatLecture::Arrete);
            });
            FrmBAYoutube::ChargeBa(id, QStringLiteral("Titre"));
            QVERIFY(vu);
        }
        // One message in both windows, so a refusal that is repeated would be seen.
        QCOMPARE(script.questions().size(), 1);
        const QString texte = script.questions().first().texte;
        QVERIFY2(texte.startsWith(QStringLiteral("L'adresse de la Bande-Annonce « ")) && texte.endsWith(QStringLiteral("elle n'est pas lue.")),
                 qPrintable(texte.left(300)));
        // Short even for the 20,000 letters: the address is cut in the message, which must fit in
        // a dialogue. The end of the sentence is still there, as the check above requires.
        QVERIFY(texte.size() < 400);
        QVERIFY2(!texte.contains(QLatin1String("secret")), qPrintable(texte.left(300)));
        // A link that was refused must not have been tried first.
        for (const auto &r : s().requests())
            QVERIFY(!r.path.startsWith("/court/"));
        Secrets::CleReglages().setValue(ReglageLienCourt, s().url(QStringLiteral("/court/")));
    }

    // A video site's link that the player cannot open (here the short link serves a page that
    // names its video in a <video> element, as the site's pages do for the tool's generic
    // reader) plays through the stream address that "yt-dlp" gives, in the same window; the
    // tool absent from the PATH, or finding no video, is told once, in French.
    void outilFlux_data()
    {
        // "joue": the tool finds the video; "rien": the page has none; "perdu": there is no page;
        // "absent": the tool is not there. In the last case `raison` stays empty, as the message
        // is then another one.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("editeur");
        QTest::addColumn<QString>("raison"); // told in French when the tool fails
        QTest::newRow("yt-dlp gives the video") << QStringLiteral("joue") << false << QString();
        QTest::newRow("yt-dlp gives the video, editor") << QStringLiteral("joue") << true << QString();
        QTest::newRow("yt-dlp finds no video") << QStringLiteral("rien") << false
                                               << QStringLiteral("la page ne contient aucune vidéo");
        QTest::newRow("yt-dlp finds no page") << QStringLiteral("perdu") << false << QStringLiteral("la page est introuvable");
        QTest::newRow("yt-dlp absent from the PATH") << QStringLiteral("absent") << false << QString();
    }
    void outilFlux()
    {
        QFETCH(QString, cas);
        QFETCH(bool, editeur);
        QFETCH(QString, raison);
        // The row "absent" needs no tool and runs everywhere; the others use the real one.
        if (cas != QLatin1String("absent") && QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty())
            QSKIP("yt-dlp is not installed (tools/deps.sh installs it)");
        QVERIFY(!videoMp4().isEmpty());
        Secrets::CleReglages().setValue(ReglageLienCourt, s().url(QStringLiteral("/court/")));
        // The short link gives a web page and not a video, so the player alone can do nothing with
        // it. In the row "rien" the page holds a paragraph in place of the video element.
        const QByteArray page = cas == QLatin1String("rien")
                                    ? QByteArray("<html><head><title>Rien</title></head><body><p>Aucune vidéo.</p></body></html>")
                                    : "<html><head><title>Bande-annonce</title></head><body><video src=\""
                                          + s().url(QStringLiteral("/v/film.mp4")).toUtf8() + "\"></video></body></html>";
        s().setResponse("/court/page", cas == QLatin1String("perdu") ? Reponse(404, "non") : Reponse(200, page, "text/html"));
        s().setResponse("/v/film.mp4", Reponse(200, videoMp4(), "video/mp4"));
        s().setResponse("/vignette.jpg", Reponse(404, "non"));
        ouvreBase({{"yt_idvideo", cv::Value("page")},
                   {"yt_title", cv::Value("Bande-annonce")},
                   {"yt_image", cv::Value(s().url(QStringLiteral("/vignette.jpg")))}});
        const QString lien = s().url(QStringLiteral("/court/page"));
        // Kept to be put back at the end. In the row "absent" the path is reduced to an empty
        // folder, so no tool can be found whatever the machine has.
        const QByteArray chemin = qgetenv("PATH");
        QTemporaryDir vide;
        if (cas == QLatin1String("absent"))
            qputenv("PATH", QFile::encodeName(vide.path()));
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        // In the row "joue" the video has to play and no message may come. In the others the
        // message comes first, then the tool's process must have ended and the player stand still.
        // The minute allowed is for the tool, which may be slow to start.
        const auto verifie = [&](Media::Lecteur &l) {
            if (cas == QLatin1String("joue")) {
                QTRY_VERIFY_WITH_TIMEOUT(l.position() > 0, 60000);
                // The player goes on naming the page's link, although what it plays is the address
                // the tool gave.
                QCOMPARE(l.fichier(), lien);
                QVERIFY(script.questions().isEmpty());
                return;
            }
            QTRY_COMPARE_WITH_TIMEOUT(script.questions().size(), 1, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(!l.outilEnCours(), 5000);
            QCOMPARE(l.etat(), Media::EtatLecture::Arrete);
        };
        if (editeur) {
            RecVid f;
            f.showModeless();
            f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(RecVid::Partage);
            QTest::mouseDClick(f.control(u"ImgYoutube1", 0), Qt::LeftButton);
            verifie(f.lecteur()->lecteur());
            f.Annuler();
        } else {
            bool vu = false;
            dansLaFenetre<FrmBAYoutube>(vu, [&](FrmBAYoutube *f) { verifie(f->lecteur()->lecteur()); });
            FrmBAYoutube::ChargeBa(QStringLiteral("page"), QStringLiteral("Titre"));
            QVERIFY(vu);
        }
        qputenv("PATH", chemin);
        if (cas == QLatin1String("joue")) {
            bool demandee = false;
            // The video's own file was asked for on the server, which is what shows that the
            // picture came through the page and not from elsewhere.
            for (const auto &r : s().requests())
                demandee = demandee || r.path == "/v/film.mp4";
            QVERIFY(demandee);
            return;
        }
        QCOMPARE(script.questions().size(), 1);
        const QString texte = script.questions().first().texte;
        if (cas == QLatin1String("absent"))
            QCOMPARE(texte, Media::MessageSansOutilFlux(lien));
        else
            QCOMPARE(texte, QStringLiteral("Le lien « ") + lien + QStringLiteral(" » ne peut pas être lu : l'outil « yt-dlp » "
                                                                                "n'en a pas donné la vidéo (")
                                + raison + QStringLiteral(")."));
    }

    // A link that gives nothing to play (nor a stream through the tool, or without it) is told
    // once, naming it; the window still closes.
    void partageIllisible()
    {
        // The message is not compared whole, since its end depends on whether the tool is
        // installed; its beginning, with the link, is the same in both cases.
        Secrets::CleReglages().setValue(ReglageLienCourt, s().url(QStringLiteral("/court/")));
        s().setResponse("/court/perdu", Reponse(404, "non"));
        ouvreBase();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            auto *f = dynamic_cast<FrmBAYoutube *>(w);
            QVERIFY(f);
            // Closed by its button and not by the helper of the other tests, because the button
            // working after a failed link is part of what is checked.
            QTRY_COMPARE_WITH_TIMEOUT(script.questions().size(), 1, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(!f->lecteur()->lecteur().outilEnCours(), 5000);
            QTest::mouseClick(f->control(u"ButtonEx1", 0), Qt::LeftButton);
        });
        FrmBAYoutube::ChargeBa(QStringLiteral("perdu"), QStringLiteral("Perdu"));
        QCOMPARE(script.questions().size(), 1);
        const QString texte = script.questions().first().texte;
        QVERIFY2(texte.startsWith(QStringLiteral("Le lien « ") + s().url(QStringLiteral("/court/perdu"))
                                  + QStringLiteral(" » ne peut pas être lu")),
                 qPrintable(texte));
    }

    // With the system player chosen, frmAllocine hands the trailer's page to the desktop
    // (here a stub launcher in the PATH) and closes; with no browser at all, it says so.
    void lecteurSysteme()
    {
        siteAvecVideo();
        ouvreBase({{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("1")}});
        // "1" chooses the system's player, "0" the program's own.
        LecteurBA = QStringLiteral("1");
        const QByteArray chemin = qgetenv("PATH");
        QTemporaryDir bin;
        const QString page = PageVideo(QStringLiteral("13"));
        {
            // The path holds an empty folder alone, so the launcher is not found and the hand-off
            // has to fail with its message.
            qputenv("PATH", QFile::encodeName(bin.path()));
            Dialogues::Script script;
            script.repond(Dialogues::vbOK);
            FrmAllocine::Affiche();
            // One message, the hand-off's, naming the page and why it could not be opened.
            QCOMPARE(script.questions().size(), 1);
            QVERIFY(script.questions().first().texte.contains(page));
            QVERIFY(script.questions().first().texte.contains(QStringLiteral("xdg-open")));
        }
        // The stub writes what it was given into this file, so the test can read the address
        // handed to the desktop.
        const QString dit = bin.filePath(QStringLiteral("adresse"));
        {
            // The block closes the file before it is run: Linux refuses to run a file that is
            // still open for writing.
            QFile lanceur(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(lanceur.open(QIODevice::WriteOnly));
            lanceur.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(dit).toUtf8());
        }
        QFile::setPermissions(bin.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stub's folder comes first, so it is found before a launcher the machine may have.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + chemin);
        FrmAllocine::Affiche();
        qputenv("PATH", chemin);
        LecteurBA = QStringLiteral("0");
        // The launcher is a process of its own, so its file may appear after Affiche has returned.
        QTRY_VERIFY(QFileInfo::exists(dit));
        QFile f(dit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), page);
        // No video was asked for.
        for (const auto &r : s().requests())
            QVERIFY(!r.path.startsWith("/ba/"));
    }

    // A server that takes the connection and never answers holds the video site's tab within
    // the trailer windows' bound (three attempts at the thumbnail), and the window repaints
    // meanwhile.
    void serveurMuet()
    {
        // Unlike a closed port, this server lets the connection be made, so the failure can come
        // only from the bound on the silence.
        cvtest::ServeurMuet muet;
        QVERIFY(muet.isListening());
        const QString vignette = muet.url(QStringLiteral("/vignette.jpg"));
        ouvreBase(champsVignette(vignette));
        RecVid f;
        const auto [duree, peint] = ouvrePartage(f);
        // Two bounds: the whole wait allowed to the windows, and three silences, one per attempt,
        // with three seconds of margin for the rest of the tab's work.
        QVERIFY2(duree < DelaiWebMs && duree < 3 * SilenceWebMs + 3000, qPrintable(QString::number(duree)));
        QCOMPARE(muet.connexions(), 3);
        // A painting is due every 200 ms; half of them are enough, so 6000 ms ask for 15. The
        // margin is for a busy machine.
        QVERIFY2(peint >= duree / 400, qPrintable(QStringLiteral("%1 paintings in %2 ms").arg(peint).arg(duree)));
        // The recorded video stays chosen, shown with the placeholder.
        QCOMPARE(f.videoChoisie().id, QStringLiteral("abc123"));
        f.Annuler();
    }

    // A server that sends the thumbnail slowly, its headers too, but never keeps silent for
    // SilenceWebMs is waited for within DelaiWebMs: the thumbnail comes, on the first attempt,
    // and the window repaints meanwhile.
    void serveurLent()
    {
        // A single colour, sent as PNG, which loses nothing: the picture shown can be compared
        // with pure red and no tolerance.
        QImage rouge(16, 9, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QByteArray png;
        QBuffer tampon(&png);
        QVERIFY(tampon.open(QIODevice::WriteOnly) && rouge.save(&tampon, "PNG"));
        // The filling of 600 letters makes the headers long enough to be cut into many pieces.
        const QByteArray entetes = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                                   + QByteArray::number(png.size()) + "\r\nConnection: close\r\nX-Commentaire: "
                                   + QByteArray(600, 'a') + "\r\n\r\n";
        // A piece every 100 ms: the headers alone take SilenceWebMs and a half.
        const int parGoutte = int(qMax<qsizetype>(1, entetes.size() * 100 / (SilenceWebMs * 3 / 2)));
        const QByteArray reponse = entetes + png;
        // The size of a piece makes the headers last one silence and a half. Were the silence 2000
        // ms and the headers 750 bytes, that would be 750 x 100 / 3000 = 25 bytes a piece, so 30
        // pieces in 3 seconds, with no gap longer than 100 ms.
        cvtest::ServeurGoutte goutte(reponse, 100, parGoutte);
        QVERIFY(goutte.isListening());
        const QString vignette = goutte.url(QStringLiteral("/vignette.png"));
        ouvreBase(champsVignette(vignette));
        RecVid f;
        const auto [duree, peint] = ouvrePartage(f);
        // Longer than one silence and yet successful: the bound on the silence starts again with
        // each piece, while DelaiWebMs limits the whole.
        QVERIFY2(duree > SilenceWebMs && duree < DelaiWebMs, qPrintable(QString::number(duree)));
        QVERIFY2(peint >= duree / 400, qPrintable(QStringLiteral("%1 paintings in %2 ms").arg(peint).arg(duree)));
        const QImage vue = f.ctl<Forms::PictureBox>(u"Image7")->picture().toImage();
        QVERIFY(!vue.isNull());
        QCOMPARE(vue.pixelColor(vue.width() / 2, vue.height() / 2), QColor(Qt::red));
        f.Annuler();
    }

    // While the tab waits on that server (for the recorded video's thumbnail, or for the
    // search of a film without one), or the film site's tab on a host that does not answer the
    // connection, a click on the window's close button (the title bar's, « Annuler ») is taken
    // at once: the look-up gives up, no later attempt is made (another key, another
    // thumbnail), no message is shown, the window closes within a second, and nothing is
    // written.
    void fermetureMuet_data()
    {
        // `bouton` is the name of the control clicked. `modale` opens the window as the program
        // does. `cas` says what the tab waits for: "vignette", "recherche" or "site".
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("modale");
        QTest::addColumn<QString>("cas");
        const QString vignette = QStringLiteral("vignette");
        QTest::newRow("title bar") << QStringLiteral("imgTitleClose") << false << vignette;
        QTest::newRow("Annuler") << QStringLiteral("ButtonEx1_1") << false << vignette;
        QTest::newRow("title bar, modal window") << QStringLiteral("imgTitleClose") << true << vignette;
        QTest::newRow("search, Annuler") << QStringLiteral("ButtonEx1_1") << false << QStringLiteral("recherche");
        QTest::newRow("film site's tab, title bar") << QStringLiteral("imgTitleClose") << false << QStringLiteral("site");
    }
    void fermetureMuet()
    {
        QFETCH(QString, bouton);
        QFETCH(bool, modale);
        QFETCH(QString, cas);
        const bool recherche = cas == QLatin1String("recherche");
        const bool site = cas == QLatin1String("site");
        cvtest::ServeurMuet muet;
        QVERIFY(muet.isListening());
        // Its waiting line is full, so a connection is neither accepted nor refused. That is an
        // earlier kind of silence than the other server's, which does take the connection.
        cvtest::ServeurPlein plein;
        const QString avantSite = AdresseSiteFilms;
        if (site) {
            if (!plein.bouche())
                QSKIP("the system takes connections beyond a full waiting line");
            AdresseSiteFilms = plein.url();
            ouvreBase();
        } else if (recherche) {
            Secrets::CleReglages().setValue(ReglageApiPartage, muet.url(QStringLiteral("/")));
            ouvreBase();
        } else {
            ouvreBase({{"yt_idvideo", cv::Value("abc123")},
                       {"yt_title", cv::Value("Bande-annonce")},
                       {"yt_image", cv::Value(muet.url(QStringLiteral("/vignette.jpg")))}});
        }
        // The file in which the thumbnail is kept on its way. It is removed first, so that finding
        // it at the end would mean that the abandoned look-up had written it.
        const QString vignette = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("movieyt.jpg"));
        QFile::remove(vignette);
        // A value that nothing else sets: finding it unchanged shows that closing the window left
        // the chosen file alone.
        FichierVideo = QStringLiteral("/avant.mp4");
        Dialogues::Script script;
        RecVid f;
        QElapsedTimer t;
        qint64 clic = -1;
        qint64 retour = -1;
        bool cliquable = false;
        // The tab is chosen; half a second into its wait, the button is clicked.
        const auto onglet = [&] {
            // Chooses the tab and stays in that call for as long as the look-up lasts. A button
            // that is missing or hidden ends the steps early, and the check of `cliquable` then
            // gives the reason.
            QWidget *cible = f.findChild<QWidget *>(bouton);
            cliquable = cible && cible->isVisible();
            if (!cliquable)
                return;
            const QPoint point = cible->mapTo(&f, cible->rect().center());
            // Fires while setCurrentIndex below is still waiting, so the click can be handled only
            // by events the wait lets through. `clic` is noted after the click has been delivered.
            QTimer::singleShot(500, &f, [&, point] {
                QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, point);
                clic = t.elapsed();
            });
            t.start();
            f.ctl<QTabBar>(u"SSTab1")->setCurrentIndex(site ? RecVid::SiteFilms : RecVid::Partage);
            // The time at which the tab's wait came back; less than a second may lie between it
            // and the click.
            retour = t.elapsed();
        };
        if (modale) {
            // The steps run inside the window's own modal loop, as the user's clicks do.
            QTimer::singleShot(200, &f, onglet);
            // Returns when the window is closed, so the checks below see the finished state in
            // both ways of opening.
            f.showModal();
        } else {
            f.showModeless();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            onglet();
        }
        QVERIFY(cliquable);
        QVERIFY(clic >= 0);
        QVERIFY2(retour - clic < 1000, qPrintable(QStringLiteral("%1 ms after the click").arg(retour - clic)));
        QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 1000);
        QVERIFY2(t.elapsed() - clic < 1000, qPrintable(QStringLiteral("closed %1 ms after the click").arg(t.elapsed() - clic)));
        AdresseSiteFilms = avantSite;
        // One connection means that nothing was tried again after the click: no second key, no
        // second attempt at the thumbnail. The film site's case uses the other server and leaves
        // this one at 0.
        QCOMPARE(muet.connexions(), site ? 0 : 1);
        QVERIFY(script.questions().isEmpty());
        QCOMPARE(champ("yt_idvideo"), cas == QLatin1String("vignette") ? QStringLiteral("abc123") : QString());
        QCOMPARE(champ("dtmodiftxt"), QString());
        QCOMPARE(FichierVideo, QStringLiteral("/avant.mp4"));
        QVERIFY(!QFileInfo::exists(vignette));
        Secrets::CleReglages().deleteValue(ReglageApiPartage);
    }

    // frmAllocine waiting on a server that takes the connection and does not answer (its
    // video page as it opens, the trailer file being downloaded): a click on its close button
    // ends the wait at once, the window closes without a message, and no file is written.
    // « Fermer » is disabled during the download, as the window's other buttons.
    void fermetureSiteFilms_data()
    {
        // The two moments at which this window waits: for the video's page while it opens, and for
        // the file during a download.
        QTest::addColumn<bool>("telechargement");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("page, Fermer") << false << QStringLiteral("ButtonEx1_0");
        QTest::newRow("page, title bar") << false << QStringLiteral("imgTitleClose");
        QTest::newRow("download, title bar") << true << QStringLiteral("imgTitleClose");
    }
    void fermetureSiteFilms()
    {
        QFETCH(bool, telechargement);
        QFETCH(QString, bouton);
        siteAvecVideo();
        Reponse muette(200, "<html></html>", "text/html");
        // Four times the silence allowed, so an answer cannot end the wait before the click does.
        muette.delayMs = 4 * SilenceWebMs;
        if (!telechargement)
            s().setResponse("/_video/iblogvision.aspx", muette);
        else
            s().setResponse("/ba/film.mp4", muette);
        ouvreBase({{"titraf", cv::Value("5")}, {"rep_dvd", cv::Value("1")}, {"annee", cv::Value("2001")}});
        LecteurBA = QStringLiteral("0");
        const QString fichier =
            QDir(RepBandesAnnonces).filePath(QStringLiteral("Fabuleux Destin D'amelie Poulain (2001) (le).mp4"));
        QFile::remove(fichier);
        Dialogues::Script script;
        FrmAllocine f;
        QElapsedTimer t;
        qint64 clic = -1;
        bool cliquable = false;
        // Arms the click for half a second later and starts the clock. The button is looked up at
        // the time of the click and not before, because its state is that of the window at work: a
        // disabled button would make the row fail.
        const auto clique = [&] {
            QTimer::singleShot(500, &f, [&] {
                QWidget *cible = f.findChild<QWidget *>(bouton);
                cliquable = cible && cible->isVisible() && cible->isEnabled();
                if (cliquable)
                    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, cible->mapTo(&f, cible->rect().center()));
                clic = t.elapsed();
            });
            t.start();
        };
        // The page is asked for while the window is being shown, so the click has to be armed
        // before that. For the download the window opens normally and the click is armed just
        // before the transfer.
        if (!telechargement) {
            f.load();
            clique();
            f.showModeless();
        } else {
            f.showModeless();
            QCOMPARE(f.bandesAnnonces().size(), 1);
            script.repond(Dialogues::vbYes);
            clique();
            f.Telecharge();
        }
        const qint64 retour = t.elapsed();
        QVERIFY(clic >= 0);
        QVERIFY(cliquable);
        QVERIFY2(retour - clic < 1000, qPrintable(QStringLiteral("%1 ms after the click").arg(retour - clic)));
        QTRY_VERIFY_WITH_TIMEOUT(!f.isLoaded(), 1000);
        QVERIFY(!f.isVisible());
        // The one question of the download row is its confirmation, answered with yes; the
        // abandoned transfer adds no failure message.
        QCOMPARE(script.questions().size(), telechargement ? 1 : 0);
        QVERIFY(!QFileInfo::exists(fichier));
        QCOMPARE(champ("rep_ima"), QString());
    }

    // The player's script for the video site: copied from the Lib folder into the user's
    // script folder of the player, left alone when up to date, and said not done when the
    // Lib folder holds none.
    void scriptLecteur()
    {
        // Two temporary folders: one takes the place of the Lib folder, the other that of the
        // user's data folder, through XDG_DATA_HOME. The player's real script folder is not
        // touched.
        QTemporaryDir lib;
        QTemporaryDir donnees;
        qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
        const QString avant = RepLib;
        RepLib = lib.path() + QLatin1Char('/');
        ouvreBase();
        RecVid f;
        f.load();
        const QString cible = QDir(donnees.path()).filePath(QStringLiteral("vlc/lua/playlist/youtube.lua"));
        // Each call is one double click on the picture and gives back the message shown, so the
        // three calls below are three updates one after the other.
        const auto message = [&] {
            Dialogues::Script script;
            script.repond(Dialogues::vbOK);
            QTest::mouseDClick(f.control(u"ImageYT"), Qt::LeftButton);
            return script.questions().isEmpty() ? QString() : script.questions().first().texte;
        };
        // The Lib folder is still empty: the message says so, and no empty file may be left at the
        // place of the script.
        QVERIFY(message().startsWith(QStringLiteral("Mise à jour VLC non effectuée.\r\n")));
        QVERIFY(!QFileInfo::exists(cible));
        {
            QFile source(lib.filePath(QStringLiteral("youtube.lua")));
            QVERIFY(source.open(QIODevice::WriteOnly));
            source.write("-- script\n");
        }
        // First update with a script to copy. The copy must have the 10 bytes of "-- script" and
        // its line feed.
        QCOMPARE(message(), QStringLiteral("VLC est à jour."));
        QCOMPARE(QFileInfo(cible).size(), 10);
        // The same command again, with nothing changed in between: the other wording shows that
        // the two files were compared and the copy was not made a second time.
        QCOMPARE(message(), QStringLiteral("VLC est déjà à jour."));
        RepLib = avant;
        qunsetenv("XDG_DATA_HOME");
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code Qt
// generates for it has to be included here, after the class; without it the test's slots would not
// be linked.
CV_TEST_MAIN(TestBandesAnnonces)
#include "tst_bandesannonces.moc"

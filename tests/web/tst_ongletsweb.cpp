// The two web tabs of the new-film window as a user drives them, against a loopback server:
// typing, searching, fetching a film onto the card, the found marker, the poster's menu and the
// import button.
#include "Base.h"
#include "BaseBuilder.h"
#include "FicheEtat.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FilmWeb.h"
#include "FormRunner.h"
#include "HttpServer.h"
#include "ReponsesWeb.h"
#include "Newmov.h"
#include "OngletsWeb.h"
#include "PageWeb.h"
#include "RegistreVideotheque.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "SourceMovieCovers.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>

using namespace Videotheque;
using Reponse = cvtest::HttpServer::Response;

namespace {


// Flattens the dialogs a script has recorded to their wording, in list order, so a test can
// compare the whole list, which also proves nothing else was asked, or just its last entry.
QStringList textes(const QList<Dialogues::Question> &questions)
{
    QStringList t;
    for (const auto &q : questions)
        t << q.texte;
    return t;
}

// The folder is fixed when the program is built; with an empty one no picture is written. The
// result of the save is not checked, so captures never decide whether a test passes.
void garde(const QImage &image, const QString &nom)
{
    const QString dossier = QStringLiteral(CV_CAPTURES_DIR);
    if (!dossier.isEmpty())
        image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test. The helpers above them are not slots, so they are not run as tests. The server
// and the settings last for the whole run, while the window and the film base are made afresh for
// each test, so a test that changes a reply or a setting has to put it back.
class TestOngletsWeb : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::HttpServer> m_serveur;
    std::unique_ptr<Newmov::Fenetre> m_fenetre;
    // Works on the window through a raw pointer. Being declared after m_fenetre it is also
    // destroyed before it, the same order cleanup() follows.
    std::unique_ptr<cvtest::FormRunner> m_runner;

    QString texte(const char *nom, int index = -1) { return Forms::text(m_fenetre->control(nom, index)); }
    // The found mark and its words stand in the middle of the record's frame: as much room on
    // the left of the mark as on the right of the words' last letter.
    void marqueCentree(const char *marque, const char *libelle, const char *cadre)
    {
        QWidget *m = m_fenetre->control(marque), *l = m_fenetre->control(libelle), *f = m_fenetre->control(cadre);
        QCOMPARE(m->parentWidget(), f);
        const int gauche = m->x();
        // Measures to the end of the drawn text, not of the label, which may be wider. In a frame
        // 300 wide, with the mark at 60 and words 150 wide starting at 90, the right margin is 300
        // - (90 + 150) = 60, equal to the left one. Up to 6 pixels of difference are accepted.
        const int droite = f->width() - (l->x() + l->fontMetrics().horizontalAdvance(Forms::text(l)));
        QVERIFY2(std::abs(gauche - droite) <= 6, qPrintable(QStringLiteral("%1 px left, %2 px right").arg(gauche).arg(droite)));
        QVERIFY(l->x() > m->x() + m->width());
    }
    bool actif(const char *nom, int index = -1) { return m_fenetre->control(nom, index)->isEnabled(); }

    // Choosing the tab is what sets its web work going, so replies, settings and server addresses
    // must be in place before this call. The tab is changed only once the window is loaded and
    // shown, and the pending events are then run so that the first checks see the result.
    void ouvre(int onglet)
    {
        FormeAppelante = 2;
        m_fenetre = std::make_unique<Newmov::Fenetre>();
        m_runner = std::make_unique<cvtest::FormRunner>(m_fenetre.get());
        m_fenetre->load();
        m_fenetre->show();
        m_fenetre->ChangeOnglet(onglet);
        QApplication::processEvents();
    }

    // Sends real key presses instead of setting the text, so the field's own handling runs:
    // "matrix" typed in Text2 reads back as "MATRIX", and the search button becomes enabled.
    void tape(const char *nom, const QString &t)
    {
        auto *e = m_fenetre->ctl<QLineEdit>(nom);
        e->setFocus();
        QTest::keyClicks(e, t);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        Secrets::UtiliseTrousseau(false);
        BruitageActif = false;
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        QVERIFY(QImage(QSize(60, 90), QImage::Format_RGB32).save(RepImages + QStringLiteral("movet1.bmp")));
        m_serveur = std::make_unique<cvtest::HttpServer>();
        auto &s = *m_serveur;
        // Replies are set by path alone, while the addresses written to the settings further down
        // also carry a query.
        s.setResponse("/3/search/movie",
                      Reponse(200, ReponsesWeb::MatrixRecherche,
                              "application/json"));
        s.setResponse("/3/movie/603/credits",
                      Reponse(200, ReponsesWeb::MatrixCredits,
                              "application/json"));
        s.setResponse("/3/movie/603", Reponse(200, ReponsesWeb::MatrixDetails,
                                              "application/json"));
        s.setResponse("/w92/mat.jpg", Reponse(200, ReponsesWeb::ImageJpeg({92, 138}), "image/jpeg"));
        s.setResponse("/original/mat.jpg", Reponse(200, ReponsesWeb::ImageJpeg({500, 750}), "image/jpeg"));
        const auto reglage = [](const char *nom, const QString &v) {
            RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom), v);
        };
        // The runs of capitals are placeholders filled in for each request: /3/movie/MMMMM has to
        // become /3/movie/603 to meet the reply set above. The addresses come from the running
        // server, so they can only be written once it exists.
        reglage("TheMovieDB SearchParPage", s.url("/3/search/movie?api_key=KKKKK&page=PPPPP&query="));
        reglage("TheMovieDB Infos", s.url("/3/movie/MMMMM?api_key=KKKKK"));
        reglage("TheMovieDB Credits", s.url("/3/movie/MMMMM/credits?api_key=KKKKK"));
        reglage("TheMovieDB IMGsmall", s.url("/w92"));
        reglage("TheMovieDB IMG Original", s.url("/original"));
        reglage("TheMovieDB NbFilms", QStringLiteral("1234567"));
        // Counted back from today, so the date is two days old whenever the tests are run.
        reglage("TheMovieDB DerMaj", QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(Secrets::Ecrit(Secrets::ReglageCleTMDB, QStringLiteral("cle")));
        TMDBActif = true;
        AdresseTMDB = s.url("/");
        AdresseSiteJaquettes = s.url("/");
        const QString date = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        // The first line is the date and each following line one title. The tab shows 3 films for
        // this reply, so the date line must not be counted.
        s.setResponse("/DATA/movies.txt", Reponse(200, date.toLatin1() + "\r\nMatrix\r\nMatrix Reloaded\r\nAlien\r\n", "text/plain"));
        // Matrix is the only title given a poster here; erreurDAfficheSansPanneau() relies on
        // there being none for Alien.
        s.setResponse("/getjpg.html/MATRIX.jpg", Reponse(200, ReponsesWeb::ImageJpeg({400, 600}), "image/jpeg"));
        // One field per line, with "/" between directors and ";" between actors. The accent is
        // sent as the single byte E9, so the page must not be read as UTF-8.
        s.setResponse("/getfilm.html", Reponse(200, "MATRIX\r\nLana WACHOWSKI/Lilly WACHOWSKI\r\n1999\r\nAm\xe9ricain\r\nAction, Science Fiction\r\n2H16\r\n"
                                                    "Keanu REEVES;Laurence FISHBURNE\r\nUn pirate.\r\n\r\nTHE MATRIX",
                                               "text/html"));
        FilmWeb::OngletWeb::Enregistre();
    }

    // The base is closed before its file is built again. MATRIX (1999) is there so that the
    // fetched film is recognised as already owned, and ALIEN is the current record when the window
    // opens.
    void init()
    {
        FermeBase();
        cvtest::BaseBuilder(RepData + FichierBase).film(QStringLiteral("ALIEN")).film(QStringLiteral("MATRIX (1999)"));
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        // The index has to be chosen before seek(), which searches through it.
        RsFilms->setIndex(QStringLiteral("titre"));
        TitreEnCours = QStringLiteral("ALIEN");
        RsFilms->seek(QStringLiteral("="), {cv::Value(TitreEnCours)});
    }

    // Also runs after a failed test, perhaps before any window was made, hence the null check. The
    // runner goes before the window it points to, and the base is closed last, once no window is
    // using it.
    void cleanup()
    {
        if (m_fenetre && m_fenetre->isLoaded())
            m_fenetre->unload();
        m_runner.reset();
        m_fenetre.reset();
        FermeBase();
    }

    void cleanupTestCase() { m_serveur.reset(); }

    void ongletDuServiceDeFilms()
    {
        ouvre(4);
        QCOMPARE(texte("Label43"), QStringLiteral("En ligne"));
        QCOMPARE(texte("Label41"), QStringLiteral("1 234 567"));
        QVERIFY(actif("Text2"));
        QVERIFY(!actif("chameleonButton7", 0));
        tape("Text2", QStringLiteral("matrix"));
        QCOMPARE(texte("Text2"), QStringLiteral("MATRIX"));
        QVERIFY(actif("chameleonButton7", 0));
        Dialogues::Script script;
        m_runner->click(QStringLiteral("chameleonButton7"), 0);
        auto *liste = m_fenetre->ctl<QListWidget>(u"List7");
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("MATRIX - 1999"));
        QCOMPARE(texte("SSFrame9"), QStringLiteral("1 film trouvé"));
        // No row is selected by the test: Enter must act on the single result straight after the
        // search.
        m_runner->key(QStringLiteral("List7"), Qt::Key_Return);
        QCOMPARE(texte("tmdb_Titre"), QStringLiteral("MATRIX"));
        QCOMPARE(texte("tmdb_Real"), QStringLiteral("Lana Wachowski"));
        QCOMPARE(texte("tmdb_Divers"), QStringLiteral("1999  -  136mn  -  USA  -  Action"));
        QCOMPARE(texte("lblImgOKTMDB"), QStringLiteral("Trouvé dans la base"));
        marqueCentree("ImgOKTMDB", "lblImgOKTMDB", "SSFrame8");
        QCOMPARE(Forms::tag(m_fenetre->control(u"ImgOKTMDB")), QStringLiteral("1"));
        QVERIFY(m_fenetre->control(u"AfficheTMDB")->isVisible());
        QVERIFY(actif("chameleonButton7", 1));
        QVERIFY(actif("chameleonButton7", 2));
        auto *tab = FilmWeb::OngletWeb::De(*m_fenetre, 4);
        QVERIFY(tab);
        // Each entry pairs the wording with whether it can be chosen.
        const auto menu = tab->ElementsMenu();
        QCOMPARE(menu.size(), 5);
        QCOMPARE(menu.at(1).first, QStringLiteral("Importer seulement l'affiche du film The MovieDB"));
        QVERIFY(menu.at(1).second && menu.at(2).second);
        garde(m_runner->grab(), QStringLiteral("Newmov_TheMovieDB"));

        // Imported with the year, since the film was found.
        script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
        m_runner->click(QStringLiteral("chameleonButton7"), 1);
        QCOMPARE(textes(script.questions()).last(), QStringLiteral("Film importé."));
        // The new film is expected as a second record beside the MATRIX (1999) that init() put in
        // the base, under that title with the year added once more. Its poster file is in lower
        // case and has the year once.
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT affiche FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                                           {cv::Value("MATRIX (1999) (1999)")});
        QVERIFY(!rs->eof());
        QCOMPARE(rs->value(QStringLiteral("affiche")).toString(), QStringLiteral("matrix (1999).jpg"));
        // The import empties the card: the poster is hidden and the import button disabled again.
        QVERIFY(!m_fenetre->control(u"AfficheTMDB")->isVisible());
        QVERIFY(!actif("chameleonButton7", 1));
    }

    // The film database's card names the first two production countries, between the line's
    // wide separators; the third one is kept for the import.
    void carteDuServiceDeFilmsDeuxPays()
    {
        m_serveur->setResponse("/3/movie/603",
                               Reponse(200,
                                       "{\"runtime\":136,\"genres\":[{\"name\":\"Action\"}],\"production_countries\":"
                                       "[{\"iso_3166_1\":\"FR\"},{\"iso_3166_1\":\"XK\"},{\"iso_3166_1\":\"DE\"}]}",
                                       "application/json"));
        // The server is shared by all the tests, so the usual reply is put back even when a check
        // fails and leaves the function early.
        const auto remet = qScopeGuard([this] {
            m_serveur->setResponse("/3/movie/603", Reponse(200, ReponsesWeb::MatrixDetails, "application/json"));
        });
        ouvre(4);
        tape("Text2", QStringLiteral("matrix"));
        Dialogues::Script script;
        m_runner->click(QStringLiteral("chameleonButton7"), 0);
        m_runner->key(QStringLiteral("List7"), Qt::Key_Return);
        QCOMPARE(textes(script.questions()), QStringList{});
        // FR gives FRA, and XK, which gets no country name of its own, gives DIV. DE does not
        // appear on the card but is found as ALL in field 8.
        QCOMPARE(texte("tmdb_Divers"), QStringLiteral("1999  -  136mn  -  FRA/DIV  -  Action"));
        QCOMPARE(ChampsPageWeb->value(8), QStringLiteral("ALL"));
    }

    // The maker's server out of reach and no film count known yet: entering the tab tries one
    // refresh, which says once why it could not be made.
    void ongletSansServeurDuFabricant()
    {
        const auto lit = [](const char *nom) {
            return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom));
        };
        const QString nb = lit("TheMovieDB NbFilms");
        const QString adresse = AdresseServeur;
        const auto remet = qScopeGuard([&] {
            RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("TheMovieDB NbFilms"), nb);
            AdresseServeur = adresse;
            EnLigneActif = true;
        });
        {
            // Listening without naming a port lets the system pick a free one. The socket is
            // closed at the end of this block, leaving an address on which nothing answers, so the
            // connection is refused at once instead of waiting for a time-out.
            QTcpServer ferme;
            QVERIFY(ferme.listen(QHostAddress::LocalHost));
            AdresseServeur = QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
        }
        EnLigneActif = true;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("TheMovieDB NbFilms"), QString());
        Dialogues::Script script;
        // Two answers are ready though one message is expected: a repeated message would be
        // answered, then show up in the list compared below.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        ouvre(4);
        QCOMPARE(textes(script.questions()), QStringList{QStringLiteral("Problème d'accès au site Cinaria Velta.")});
        QCOMPARE(texte("Label43"), QStringLiteral("En ligne"));
        QCOMPARE(texte("Label41"), QStringLiteral("Inconnu"));
        QCOMPARE(texte("Label42"), QStringLiteral("Inconnue"));
    }

    // A refresh of the access data whose daily export cannot be had: the film shown stays, and
    // the count and date say "Mise à jour" until the tab is chosen again.
    void rafraichissementEnEchec()
    {
        const QString adresse = AdresseServeur;
        const auto remet = qScopeGuard([&] { AdresseServeur = adresse; });
        AdresseServeur = m_serveur->url(QStringLiteral("/"));
        ouvre(4);
        tape("Text2", QStringLiteral("matrix"));
        Dialogues::Script script;
        m_runner->click(QStringLiteral("chameleonButton7"), 0);
        m_runner->key(QStringLiteral("List7"), Qt::Key_Return);
        QCOMPARE(texte("tmdb_Titre"), QStringLiteral("MATRIX"));
        // Queued only after the film has been fetched, so these answers are there for the refresh
        // started by the click on Image23.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        m_runner->click(QStringLiteral("Image23"));
        QCOMPARE(textes(script.questions()).last(), QStringLiteral("Problème d'accès au site The Movie DB."));
        QCOMPARE(texte("Label41"), QStringLiteral("Mise à jour"));
        QCOMPARE(texte("Label42"), QStringLiteral("Mise à jour"));
        QCOMPARE(texte("tmdb_Titre"), QStringLiteral("MATRIX"));
        QVERIFY(m_fenetre->control(u"AfficheTMDB")->isVisible());
    }

    void ongletDuSiteDeJaquettes()
    {
        ouvre(3);
        QCOMPARE(texte("Label5"), QStringLiteral("En ligne"));
        QCOMPARE(texte("Label12"), QStringLiteral("3"));
        tape("Text1", QStringLiteral("matr"));
        Dialogues::Script script;
        // Enter in the field starts the search without the button. "matr" matches Matrix and
        // Matrix Reloaded but not Alien, hence two results.
        m_runner->key(QStringLiteral("Text1"), Qt::Key_Return);
        auto *liste = m_fenetre->ctl<QListWidget>(u"List6");
        QCOMPARE(liste->count(), 2);
        QCOMPARE(texte("SSFrame6"), QStringLiteral("Liste des 2 films trouvés"));
        liste->setCurrentRow(0);
        m_runner->key(QStringLiteral("List6"), Qt::Key_Return);
        QCOMPARE(texte("mcTitre"), QStringLiteral("MATRIX"));
        QCOMPARE(texte("mcReal"), QStringLiteral("Lana Wachowski et Lilly Wachowski"));
        // The running time is converted from 2H16: 2 x 60 + 16 = 136 minutes. "Américain" becomes
        // USA, and "Science Fiction" gains its hyphen.
        QCOMPARE(texte("MC_Divers"), QStringLiteral("1999  -  136mn  -  USA  -  Action, Science-Fiction"));
        QCOMPARE(texte("Label38"), QStringLiteral("Keanu Reeves, Laurence Fishburne"));
        QCOMPARE(texte("lblImgOK"), QStringLiteral("Trouvé dans la base"));
        marqueCentree("imgOK", "lblImgOK", "SSFrame7");
        QVERIFY(actif("chameleonButton6", 2));
        garde(m_runner->grab(), QStringLiteral("Newmov_MovieCovers"));
        QCOMPARE(textes(script.questions()), QStringList{});
    }

    // A poster the site does not give: the transfer panel is gone before the message says so.
    void erreurDAfficheSansPanneau()
    {
        ouvre(3);
        tape("Text1", QStringLiteral("alien"));
        {
            // The script ends with this block, so it covers the search only and the error message
            // later opens as a real box for whenModal() to catch.
            Dialogues::Script script;
            m_runner->key(QStringLiteral("Text1"), Qt::Key_Return);
        }
        auto *liste = m_fenetre->ctl<QListWidget>(u"List6");
        QCOMPARE(liste->count(), 1);
        liste->setCurrentRow(0);
        QString message;
        // Starts as true so that the test fails if no message ever opens.
        bool panneau = true;
        // Has to be set up before the key press, which does not return until the box is closed.
        // The panel is looked at while the box is still open, since checking it afterwards would
        // not show which came first.
        cvtest::FormRunner::whenModal([&](QWidget *boite) {
            message = Forms::text(boite);
            if (auto *b = qobject_cast<QMessageBox *>(boite))
                message = b->text();
            panneau = m_fenetre->control(u"SSPanel8")->isVisible();
            boite->close();
        });
        m_runner->key(QStringLiteral("List6"), Qt::Key_Return);
        QVERIFY2(message.startsWith(QStringLiteral("Erreur récupération des infos\n")), qPrintable(message));
        QVERIFY(!panneau);
        QVERIFY(!m_fenetre->control(u"SSPanel8")->isVisible());
        QVERIFY(!actif("chameleonButton6", 1));
    }
};

// The class is declared in a .cpp file, so the moc output included below is needed to supply its
// meta-object.
CV_TEST_MAIN(TestOngletsWeb)
#include "tst_ongletsweb.moc"

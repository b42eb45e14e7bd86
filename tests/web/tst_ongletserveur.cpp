// The film server tab of the new-film window as a user drives it, against a loopback server:
// the server's figures and update dates, the searches and the queries they send, the check
// marks and the import list, and the import checked row by row on a small base.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "FicheEtat.h"
#include "FormRunner.h"
#include "HttpServer.h"
#include "JournauxImport.h"
#include "Newmov.h"
#include "OngletServeur.h"
#include "PageWeb.h"
#include "RegistreVideotheque.h"
#include "ReponsesWeb.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

using namespace Videotheque;
using Reponse = cvtest::HttpServer::Response;

namespace {

// A search answer: 11 fields a film after the text before the first "|".
QByteArray Recherche(const QList<QStringList> &films)
{
    // The text before the first bar takes index 0, so the fields of film n, counted from 0, start
    // at index 1 + 11 * n.
    QStringList champs{QStringLiteral("Résultats")};
    for (QStringList f : films) {
        // Short rows are filled up to 11 fields; otherwise the fields of the following film would
        // slide into this one. The loop works on a copy, so the constants below stay as they are.
        while (f.size() < 11)
            f << QString();
        champs << f;
    }
    return (champs.join(QLatin1Char('|')) + QLatin1Char('|')).toUtf8();
}

// A film record page: slots 1 to 33.
QByteArray Fiche(const QHash<int, QString> &slots)
{
    // The empty first entry makes the index in the split page equal to the slot number: slot 1 is
    // the second piece and slot 33 the last.
    QStringList champs{QString()};
    for (int i = 1; i <= 33; ++i)
        champs << slots.value(i);
    return champs.join(QLatin1Char('|')).toUtf8();
}

// Search rows as the server sends them: title, two directors, year, duration, then genres,
// countries and an actor. Directors are stored surname first, whereas the list in the window shows
// them given name first, joined by "et".
const QList<QStringList> Matrix = {{"MATRIX", "Wachowski, Lana", "Wachowski, Lilly", "1999", "136", "Action", "", "USA", "", "", "Keanu Reeves"}};
const QList<QStringList> Cube = {{"CUBE", "Natali, Vincenzo", "", "1997", "90", "Horreur", "", "CAN", "", "", "Nicole de Boer"}};
const QList<QStringList> Alien = {{"ALIEN", "Scott, Ridley", "", "1979", "117", "Science-Fiction", "", "USA", "GBR", "", "Sigourney Weaver"}};

// Flattens the first three columns into one string for each film, so a single comparison covers
// the content and the order of the whole list.
QStringList lignes(const QTreeWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = l->topLevelItem(i);
        t << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return t;
}

QStringList elements(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Keeps the message boxes only. Other dialogues, such as the choice of a folder, also pass through
// the script but would upset a comparison of messages.
QStringList textes(const Dialogues::Script &s)
{
    QStringList t;
    for (const auto &q : s.questions())
        if (q.genre == Dialogues::Genre::MsgBox)
            t << q.texte;
    return t;
}

// A file that cannot be opened gives an empty list, so the comparison in the calling test reports
// it. Empty pieces are removed, among them the one left after the final CR LF.
QStringList lignesFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList t = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    t.removeAll(QString());
    return t;
}

} // namespace

// Each test opens the window with ouvre(), acts on it through m_runner, then compares the
// controls, the queries received and the base. The server lives for the whole run and its handlers
// read m_muets and write m_requetes, which init empties so that tests do not see each other's
// traffic.
class TestOngletServeur : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::HttpServer> m_serveur;
    std::unique_ptr<Newmov::Fenetre> m_fenetre;
    // Built on the raw pointer of the window, so it must go first. Its place after m_fenetre gives
    // that order when the members are destroyed, and cleanup() keeps to it by hand.
    std::unique_ptr<cvtest::FormRunner> m_runner;
    QStringList m_requetes;  // the queries of the search page, in order
    QSet<QString> m_muets;   // record titles the server fails on

    // Dereferences both the window and the tab found for it, so it can be used only after ouvre().
    ServeurFilms::OngletServeur &onglet() { return *ServeurFilms::OngletServeur::De(*m_fenetre); }
    QString texte(const char *nom, int index = -1) { return Forms::text(m_fenetre->control(nom, index)); }
    bool actif(const char *nom, int index = -1) { return m_fenetre->control(nom, index)->isEnabled(); }
    QTreeWidget *lv1() { return m_fenetre->ctl<QTreeWidget>(u"LV1"); }
    QListWidget *liste(const char *nom) { return m_fenetre->ctl<QListWidget>(nom); }

    void ouvre()
    {
        // Set before the window is built, like the other globals it depends on.
        FormeAppelante = 2;
        m_fenetre = std::make_unique<Newmov::Fenetre>();
        m_runner = std::make_unique<cvtest::FormRunner>(m_fenetre.get());
        m_fenetre->load();
        m_fenetre->show();
        QApplication::setActiveWindow(m_fenetre.get());
        // Entering the tab is what questions the server. The tests read the figures, or put the
        // server address back, right after ouvre() returns, so they count on the answer having
        // been handled by then.
        m_fenetre->ChangeOnglet(2);
        QApplication::processEvents();
        onglet().delaiMs = 3000;
    }

    void tape(const char *nom, const QString &t)
    {
        // Sends real key presses instead of setting the text, so that what the box does during
        // typing, such as Text3 turning letters into capitals, is tested too.
        auto *e = m_fenetre->ctl<QLineEdit>(nom);
        e->setFocus();
        QTest::keyClicks(e, t);
    }

    // Finds a film by the exact text of its first column and gives a null pointer when it is not
    // listed. The tests use the result directly, so they ask only for titles they expect to see.
    QTreeWidgetItem *trouve(const QString &titre)
    {
        for (int i = 0; i < lv1()->topLevelItemCount(); ++i)
            if (lv1()->topLevelItem(i)->text(0) == titre)
                return lv1()->topLevelItem(i);
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        BruitageActif = false;
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        m_serveur = std::make_unique<cvtest::HttpServer>();
        auto &s = *m_serveur;
        // The page that fills the tab on entry. The total 1520 is displayed as "1 520", and the
        // first date line gives both the last update shown and the line checked by default.
        s.setResponse("/data/listemaj.htm",
                      Reponse(200, "<html><body><p>Total : 1520</p><p>Date : 2026-12-01 : 2 films</p>"
                                   "<p>Date : 2026-11-15 : 1 film</p></body></html>",
                              "text/html; charset=utf-8"));
        s.setHandler("/rechfilms.php", [this](const cvtest::HttpServer::Request &r) {
            // Keeps what follows the question mark. A path ending in "?" gives an empty query,
            // which is how the complete analysis asks for everything; without any "?" the whole
            // path would remain, because indexOf gives -1 and mid starts at 0.
            const QString requete = QString::fromUtf8(r.path.mid(r.path.indexOf('?') + 1));
            // Stored before it is decoded, so the tests can check the percent encoding as it was
            // sent.
            m_requetes << requete;
            if (requete == QLatin1String("filmscomprend=MATRIX"))
                return Reponse(200, Recherche(Matrix), "text/html; charset=utf-8");
            if (requete.startsWith(QLatin1String("filmsreal=")))
                return Reponse(200, Recherche(Cube), "text/html; charset=utf-8");
            if (requete == QLatin1String("dermaj=2026-11-15"))
                return Reponse(200, Recherche(Alien), "text/html; charset=utf-8");
            if (requete.isEmpty())
                return Reponse(200, Recherche(Alien + Matrix + Cube), "text/html; charset=utf-8");
            // Any other query gets bars with nothing between them, which the window has to take as
            // no film found.
            return Reponse(200, "|||", "text/html; charset=utf-8");
        });
        s.setHandler("/fichefilmdataavecpg.php", [this](const cvtest::HttpServer::Request &r) {
            // The 10 skips the length of "titrefilm=", and the title is decoded before it is
            // compared.
            const QString titre = QUrl::fromPercentEncoding(r.path.mid(r.path.indexOf("titrefilm=") + 10));
            // Two different failures: a title in m_muets gets an error 500, which ends an import,
            // while an unknown title further down gets a normal but empty page, which only makes
            // the import ignore that film.
            if (m_muets.contains(titre))
                return Reponse(500, "erreur");
            // This record is the one whose fields are checked after an import: slot 14 names the
            // poster, slot 19 ends up in coulnb and slot 33 in pg.
            if (titre == QLatin1String("MATRIX"))
                return Reponse(200, Fiche({{1, "MATRIX"}, {2, "THE MATRIX"}, {3, "Wachowski, Lana"}, {4, "Wachowski, Lilly"},
                                           {5, "1999"}, {6, "136"}, {7, "Action"}, {9, "USA"}, {14, "matrix.jpg"},
                                           {19, "0"}, {20, "Reeves, Keanu"}, {28, "Un pirate."}, {33, "2"}}),
                               "text/html; charset=utf-8");
            if (titre == QLatin1String("ALIEN"))
                return Reponse(200, Fiche({{1, "ALIEN"}, {3, "Scott, Ridley"}, {5, "1979"}, {7, "Science-Fiction"},
                                           {14, "movet.bmp"}, {19, "1"}}),
                               "text/html; charset=utf-8");
            return Reponse(200, "", "text/html; charset=utf-8");
        });
        s.setResponse("/affiches/matrix.jpg", Reponse(200, ReponsesWeb::ImageJpeg({40, 60}), "image/jpeg"));
        AdresseServeur = s.url("/");
        // Done once, and before the first window, since ouvre() expects to find the tab in the
        // window it builds.
        ServeurFilms::OngletServeur::Enregistre();
    }

    void init()
    {
        FermeBase();
        // The base starts with ALIEN alone, a title the server also offers. The tests on
        // duplicates and on films already present depend on it.
        cvtest::BaseBuilder(RepData + FichierBase).film(QStringLiteral("ALIEN"));
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        // The movie table is opened again on the new base and set on its title index, because the
        // previous recordset belonged to the file just replaced.
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        RsFilms->setIndex(QStringLiteral("titre"));
        m_requetes.clear();
        m_muets.clear();
        // Poster files are removed between tests, so that finding one proves the current import
        // wrote it.
        QDir(RepImages).removeRecursively();
        QDir().mkpath(RepImages);
    }

    void cleanup()
    {
        // Also runs after a test that failed early, so the window may not exist or may be closed
        // already. The runner goes before the window it points to, and the base is closed once
        // neither can use it.
        if (m_fenetre && m_fenetre->isLoaded())
            m_fenetre->unload();
        m_runner.reset();
        m_fenetre.reset();
        FermeBase();
    }

    void cleanupTestCase() { m_serveur.reset(); }

    void entree()
    {
        ouvre();
        QCOMPARE(texte("Label22"), QStringLiteral("En ligne"));
        QCOMPARE(texte("Label25"), QStringLiteral("1 520"));
        QCOMPARE(texte("Label26"), QStringLiteral("01/12/2026"));
        QCOMPARE(elements(liste("List5")), (QStringList{"Date : 2026-12-01 : 2 films", "Date : 2026-11-15 : 1 film"}));
        QCOMPARE(liste("List5")->item(0)->checkState(), Qt::Checked);
        // The caption repeats the checked date, which the user is about to ask for. It must follow
        // each change of the check mark, as tested further down.
        QCOMPARE(texte("chameleonButton2", 1), QStringLiteral("Récupération liste des films du 2026-12-01"));
        QCOMPARE(texte("lblRepBmp"), QStringLiteral("[Répertoire par défaut des affiches]"));
        QVERIFY(actif("Text3") && actif("chameleonButton2", 3) && actif("SSTab2"));
        // Nothing has been searched or listed yet, so neither the import nor the marking of films
        // is offered.
        QVERIFY(!actif("chameleonButton1") && !actif("chameleonButton5", 0));
        QCOMPARE(actif("ButtonEx1", 0), false);
        QCOMPARE(actif("ButtonEx1", 1), true);
        QCOMPARE(actif("ButtonEx1", 2), false);
        QVERIFY(!m_fenetre->control(u"LabelOnglet", 2)->isVisible());
        const QImage image = m_runner->grab();
        QDir().mkpath(QStringLiteral(CV_CAPTURES_DIR));
        image.save(QStringLiteral(CV_CAPTURES_DIR "/Newmov_SiteCinaria.png"));

        // Checking a line unchecks the others; unchecking the only one checks the first again.
        liste("List5")->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(liste("List5")->item(0)->checkState(), Qt::Unchecked);
        // RecupDtMaj gives the date of the checked line in the form the query needs, year first,
        // and not the text of the line.
        QCOMPARE(onglet().RecupDtMaj(), QStringLiteral("2026-11-15"));
        QCOMPARE(texte("chameleonButton2", 1), QStringLiteral("Récupération liste des films du 2026-11-15"));
        liste("List5")->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(liste("List5")->item(0)->checkState(), Qt::Checked);
        QCOMPARE(onglet().RecupDtMaj(), QStringLiteral("2026-12-01"));
    }

    void serveurInaccessible()
    {
        const QString adresse = AdresseServeur;
        {
            // Listening without a fixed port lets the system pick a free one. The server closes at
            // the end of the block, so the address points to a port where nobody answers and the
            // connection is refused at once.
            QTcpServer ferme;
            QVERIFY(ferme.listen(QHostAddress::LocalHost));
            AdresseServeur = QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
        }
        ouvre();
        // Put back before the first check: a failing check leaves the test immediately, and the
        // tests after it would otherwise use the closed port.
        AdresseServeur = adresse;
        for (const char *nom : {"Label22", "Label25", "Label26"})
            QCOMPARE(texte(nom), QStringLiteral("Inaccessible"));
        // Without the server the search boxes, the lists and the import are all disabled. The
        // second argument of QVERIFY2 names the control at fault, which the loop would otherwise
        // hide.
        for (const char *nom : {"SSTab2", "Text3", "Text7", "LV1", "List2", "Check4", "Command4", "chameleonButton1"})
            QVERIFY2(!actif(nom), nom);
        QVERIFY(!actif("chameleonButton2", 0) && !actif("chameleonButton2", 3));
    }

    void recherches_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("real");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("acteur");
        // Chooses how the search is started: 0 fills the boxes and presses Enter in the last one,
        // 1 and 3 click the button of that index.
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("requete");
        QTest::addColumn<QStringList>("trouves");
        QTest::addColumn<QString>("cadre");

        QTest::newRow("titre en capitales, deux réalisateurs")
            << "matrix" << "" << "" << "" << 0 << "filmscomprend=MATRIX"
            << QStringList{"MATRIX|Lana Wachowski et Lilly Wachowski|1999"} << "Film trouvé";
        // The name typed surname first is turned round before it is sent, and its blank is
        // encoded: "Natali, Vincenzo" leaves as Vincenzo%20Natali.
        QTest::newRow("réalisateur retourné et encodé")
            << "" << "Natali, Vincenzo" << "" << "" << 0 << "filmsreal=Vincenzo%20Natali"
            << QStringList{"CUBE|Vincenzo Natali|1997"} << "Film trouvé";
        QTest::newRow("genre seul, page vide") << "" << "" << "Horreur" << "" << 0 << "filmsgenre=Horreur" << QStringList{}
                                                << "Films trouvés";
        // The bare "&" joins the two criteria, while the one typed inside the actor's name is sent
        // as %26 so that it does not split the query.
        QTest::newRow("titre et acteur joints") << "cube" << "" << "" << "Nicole & Co" << 0
                                                 << "filmscomprend=CUBE&filmsact=Nicole%20%26%20Co" << QStringList{} << "Films trouvés";
        // The list of an update keeps ALIEN although the base has it, whereas the complete
        // analysis below receives three films and shows two, because it leaves out those already
        // present.
        QTest::newRow("films d'une mise à jour, présents compris")
            << "" << "" << "" << "" << 1 << "dermaj=2026-11-15" << QStringList{"ALIEN|Ridley Scott|1979"} << "Film trouvé";
        QTest::newRow("analyse complète sans les films de la base")
            << "" << "" << "" << "" << 3 << ""
            << QStringList{"MATRIX|Lana Wachowski et Lilly Wachowski|1999", "CUBE|Vincenzo Natali|1997"} << "2 films trouvés";
    }

    void recherches()
    {
        QFETCH(QString, titre);
        QFETCH(QString, real);
        QFETCH(QString, genre);
        QFETCH(QString, acteur);
        QFETCH(int, bouton);
        QFETCH(QString, requete);
        QFETCH(QStringList, trouves);
        QFETCH(QString, cadre);
        ouvre();
        if (bouton == 0) {
            // The criteria boxes are on the second page of the inner tabs and have to be visible
            // to take the focus and the keys.
            m_fenetre->ctl<QTabBar>(u"SSTab2")->setCurrentIndex(1);
            QVERIFY(m_fenetre->control(u"Text3")->isVisible());
            tape("Text3", titre);
            QCOMPARE(texte("Text3"), titre.toUpper());
            tape("Text4", real);
            tape("Text5", genre);
            tape("Text7", acteur);
        } else if (bouton == 1) {
            liste("List5")->item(1)->setCheckState(Qt::Checked);
        }
        Dialogues::Script script;
        // Only the complete analysis asks for confirmation, and only an empty result raises a
        // message. The script gets just the answers that the row will use, in the order of the
        // questions.
        if (bouton == 3)
            script.repond(Dialogues::vbYes);
        if (trouves.isEmpty())
            script.repond(Dialogues::vbOK);
        if (bouton == 0)
            m_runner->key(QStringLiteral("Text7"), Qt::Key_Return);
        else
            m_runner->click(QStringLiteral("chameleonButton2"), bouton);
        // Compares the whole list of queries, so a search sent twice fails as well as a wrong one.
        QCOMPARE(m_requetes, QStringList{requete});
        QCOMPARE(lignes(lv1()), trouves);
        QCOMPARE(texte("Frame7"), cadre);
        QCOMPARE(actif("chameleonButton5", 0), !trouves.isEmpty());
        if (trouves.isEmpty())
            QCOMPARE(textes(script), QStringList{"Aucun film trouvé !"});
        if (bouton == 3) {
            QCOMPARE(script.questions().first().titre, QStringLiteral("Analyse du site Web Cinaria"));
            QCOMPARE(script.questions().first().boutonParDefaut, 2);
        }
        // The answer's fields are emptied once listed.
        QVERIFY(ChampsPageWeb);
        // Starts at 1 because index 0 is the text before the first bar, which belongs to no film.
        for (qsizetype i = 1; i < ChampsPageWeb->size(); ++i)
            QVERIFY(ChampsPageWeb->at(i).isEmpty());
        QVERIFY(!m_fenetre->control(u"SSPanel7")->isVisible());
    }

    // Enter moves from box to box; nothing typed sends nothing; the analysis declined sends nothing.
    void sansRequete()
    {
        ouvre();
        m_fenetre->ctl<QTabBar>(u"SSTab2")->setCurrentIndex(1);
        // Enter in the first box only moves the focus on, whereas in Text7 it starts the search.
        // With all boxes empty that second Enter must not reach the server.
        m_runner->key(QStringLiteral("Text3"), Qt::Key_Return);
        QCOMPARE(m_fenetre->focusWidget(), m_fenetre->control(u"Text4"));
        m_runner->key(QStringLiteral("Text7"), Qt::Key_Return);
        Dialogues::Script script;
        script.repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("chameleonButton2"), 3);
        QVERIFY(m_requetes.isEmpty());
        // The one question is the confirmation of the analysis, so the empty search before it
        // raised no message.
        QCOMPARE(script.questions().size(), 1);
    }

    void marquesEtListe()
    {
        ouvre();
        Dialogues::Script script;
        script.repond(Dialogues::vbYes);
        m_runner->click(QStringLiteral("chameleonButton2"), 3);
        // The server sends three films, but ALIEN is in the base, so CUBE and MATRIX remain.
        QCOMPARE(lv1()->topLevelItemCount(), 2);

        // A check by the user lists the title; unchecking removes it.
        trouve(QStringLiteral("CUBE"))->setCheckState(0, Qt::Checked);
        QCOMPARE(elements(liste("List2")), QStringList{"CUBE"});
        // The caption counts the titles: one gives the singular, none goes back to the general
        // heading, and from two on the number is written in.
        QCOMPARE(texte("SSFrame1", 0), QStringLiteral("Film à importer"));
        QVERIFY(actif("chameleonButton1"));
        QVERIFY(trouve(QStringLiteral("CUBE"))->isSelected());
        trouve(QStringLiteral("CUBE"))->setCheckState(0, Qt::Unchecked);
        QVERIFY(elements(liste("List2")).isEmpty());
        QCOMPARE(texte("SSFrame1", 0), QStringLiteral("Liste des films à importer"));
        QVERIFY(!actif("chameleonButton1"));

        // A title dropped before: checking it warns and keeps one line.
        onglet().AjoutAct(QStringLiteral("  MATRIX "));
        QCOMPARE(trouve(QStringLiteral("MATRIX"))->checkState(0), Qt::Checked);
        onglet().AjoutAct(QStringLiteral("AUTRE"));
        QCOMPARE(elements(liste("List2")), (QStringList{"MATRIX", "AUTRE"}));
        QCOMPARE(texte("SSFrame1", 0), QStringLiteral("Liste des 2 films à importer"));
        script.repond(Dialogues::vbOK);
        // Asks again for a title already listed. The warning uses up the answer queued above, and
        // the list keeps its two lines in their order.
        onglet().Up_List(QStringLiteral("MATRIX"), 1);
        QCOMPARE(textes(script).last(), QStringLiteral(" ' MATRIX '  est déjà dans la liste "));
        QCOMPARE(elements(liste("List2")), (QStringList{"MATRIX", "AUTRE"}));

        // Double click flips the mark of the film clicked.
        const QRect rect = lv1()->visualItemRect(trouve(QStringLiteral("CUBE")));
        QTest::mouseClick(lv1()->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(30, 0));
        QTest::mouseDClick(lv1()->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(30, 0));
        QCOMPARE(trouve(QStringLiteral("CUBE"))->checkState(0), Qt::Checked);
        QCOMPARE(elements(liste("List2")), (QStringList{"MATRIX", "AUTRE", "CUBE"}));

        // All and none: the import list follows the found list, dropped titles included.
        m_runner->click(QStringLiteral("chameleonButton5"), 1);
        QVERIFY(elements(liste("List2")).isEmpty());
        QCOMPARE(trouve(QStringLiteral("MATRIX"))->checkState(0), Qt::Unchecked);
        m_runner->click(QStringLiteral("chameleonButton5"), 0);
        // AUTRE does not come back: the list is rebuilt from the films found, in their order.
        QCOMPARE(elements(liste("List2")), (QStringList{"MATRIX", "CUBE"}));

        // One direction for all columns: up on the first click, down on the next.
        const auto colonne = [&](int c) {
            QStringList t;
            for (int i = 0; i < lv1()->topLevelItemCount(); ++i)
                t << lv1()->topLevelItem(i)->text(c);
            return t;
        };
        // Emits the header's signal directly, which spares the test from working out where each
        // column title lies on the screen.
        QMetaObject::invokeMethod(lv1()->header(), "sectionClicked", Q_ARG(int, 0));
        QCOMPARE(colonne(0), (QStringList{"CUBE", "MATRIX"}));
        QMetaObject::invokeMethod(lv1()->header(), "sectionClicked", Q_ARG(int, 2));
        QCOMPARE(colonne(2), (QStringList{"1999", "1997"}));
    }

    void importe_data()
    {
        QTest::addColumn<bool>("ignorer");
        QTest::addColumn<bool>("dossierChoisi");
        // Titles of the base after the import, sorted. They include the ALIEN put there by init,
        // so the number of films added is the size of this list less one.
        QTest::addColumn<QStringList>("titresBase");
        QTest::addColumn<QStringList>("ignores");
        QTest::addColumn<QStringList>("messages");

        // ALIEN is in the base, so the new copy takes the year from its record and becomes "ALIEN
        // (1979)". INCONNU receives an empty record and is ignored whatever the option says.
        QTest::newRow("déjà présent renommé avec l'année")
            << false << false << QStringList{"ALIEN", "ALIEN (1979)", "MATRIX"} << QStringList{"INCONNU"}
            << QStringList{"1 Film a été ignoré. Voulez-vous voir lequel ?",
                           "2 Films ont été ajoutés. Voulez-vous voir la liste de ces films ?"};
        // With the option on, ALIEN joins INCONNU among the ignored films: 2 ignored and 1 added,
        // so plural and singular change places in the messages.
        QTest::newRow("déjà présent ignoré, affiches dans le dossier choisi")
            << true << true << QStringList{"ALIEN", "MATRIX"} << QStringList{"ALIEN", "INCONNU"}
            << QStringList{"2 Films ont été ignorés. Voulez-vous voir la liste de ces films ?",
                           "1 Film a été ajouté. Voulez-vous voir lequel ?"};
    }

    void importe()
    {
        QFETCH(bool, ignorer);
        QFETCH(bool, dossierChoisi);
        QFETCH(QStringList, titresBase);
        QFETCH(QStringList, ignores);
        QFETCH(QStringList, messages);
        ouvre();
        const QString choisi = cvtest::DossierDonnees(QStringLiteral("Choisi"));
        // The chosen folder is emptied too, because both the folder and its poster could remain
        // from an earlier run.
        QDir(choisi).removeRecursively();
        QDir().mkpath(choisi);
        Dialogues::Script script;
        if (dossierChoisi) {
            // Answers the folder dialogue opened by the click. The label then shows the path with
            // a slash at its end, whether or not the answer had one.
            script.repondTexte(choisi);
            m_runner->click(QStringLiteral("Command4"));
            QCOMPARE(texte("lblRepBmp"), choisi.endsWith(QLatin1Char('/')) ? choisi : choisi + QLatin1Char('/'));
        }
        m_fenetre->ctl<QCheckBox>(u"Check4")->setChecked(ignorer);
        for (const char *t : {"MATRIX", "ALIEN", "INCONNU"})
            onglet().AjoutAct(QString::fromLatin1(t));
        // One refusal for each of the two closing questions, first about the ignored films and
        // then about those added, so neither list is opened.
        script.repond(Dialogues::vbNo).repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("chameleonButton1"));
        QCOMPARE(textes(script), messages);

        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT titre, real, annee, affiche, coulnb, pg FROM movie ORDER BY titre"),
                                           Dao::RecordsetType::Snapshot);
        QStringList titres;
        for (; !rs->eof(); rs->moveNext()) {
            titres << rs->value(QStringLiteral("titre")).toString();
            // Only the new film is checked field by field; the ALIEN created by init has no such
            // data.
            if (titres.last() == QLatin1String("MATRIX")) {
                QCOMPARE(rs->value(QStringLiteral("real")).toString(), QStringLiteral("Wachowski, Lana"));
                QCOMPARE(rs->value(QStringLiteral("affiche")).toString(), QStringLiteral("matrix.jpg"));
                QCOMPARE(rs->value(QStringLiteral("coulnb")).toBool(), false);
                QCOMPARE(rs->value(QStringLiteral("pg")).toString(), QStringLiteral("2"));
            }
        }
        QCOMPARE(titres, titresBase);
        const QString poster = (dossierChoisi ? choisi + QLatin1Char('/') : RepImages) + QStringLiteral("matrix.jpg");
        // The chosen folder may already end with a slash, so the path is cleaned of a double one
        // before the file is looked for.
        QVERIFY2(QFile::exists(QDir::cleanPath(poster)), qPrintable(poster));
        // The poster must be in one folder only: with a folder chosen, the default one receives
        // nothing.
        QCOMPARE(QFile::exists(RepImages + QStringLiteral("matrix.jpg")), !dossierChoisi);
        QVERIFY(!AffichesDansRepTemp);

        QCOMPARE(elements(liste("List4")), ignores);
        QCOMPARE(texte("Frame10"), ignores.size() == 1 ? QStringLiteral(" 1 film ignoré")
                                                       : QStringLiteral(" %1 films ignorés").arg(ignores.size()));
        // One less than the rows in the base, for the film that was there before the import.
        QCOMPARE(texte("Label21", 6), QString::number(titresBase.size() - 1));
        QCOMPARE(texte("Label21", 5), QString::number(ignores.size()));
        // The user folder is not emptied between the rows of this test, so an exact match on the
        // second row also shows that each import starts the file afresh instead of adding to it.
        QCOMPARE(lignesFichier(RepUtilisateur + Newmov::FichierImportIgnores), ignores);
        const QStringList ok = lignesFichier(RepUtilisateur + Newmov::FichierImportOk);
        QCOMPARE(ok.size(), titresBase.size() - 1);
        // The log line is built with the program's own function, so the test does not repeat its
        // separators.
        QVERIFY(ok.contains(Newmov::LigneZones(QStringLiteral("MATRIX"), QStringLiteral("matrix.jpg"), QString(), QString())));
        QVERIFY(elements(liste("List2")).isEmpty());
        QVERIFY(!actif("chameleonButton1"));
        QVERIFY(actif("ButtonEx1", 1) && !actif("ButtonEx1", 0) && !actif("ButtonEx1", 2));
        QVERIFY(actif("Text3"));
        QVERIFY(MajListeFilms);
    }

    // A server that stops answering ends the import; the titles not asked stay listed.
    void serveurMuetPendantImport()
    {
        ouvre();
        m_muets.insert(QStringLiteral("ALIEN"));
        // The order matters: MATRIX succeeds, ALIEN gets the error and CUBE is not reached, which
        // covers the three states a title can be in when the server stops.
        for (const char *t : {"MATRIX", "ALIEN", "CUBE"})
            onglet().AjoutAct(QString::fromLatin1(t));
        Dialogues::Script script;
        // OK closes the error message; the No answers the question about the one film added, which
        // is still asked after the stop.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbNo);
        m_runner->click(QStringLiteral("chameleonButton1"));
        QCOMPARE(textes(script).size(), 2);
        QVERIFY(textes(script).first().startsWith(QStringLiteral("Le site Cinaria ne répond plus")));
        // The title that failed stays in the list with those not asked, and the import button
        // stays enabled, so the user can start again with just the films that remain.
        QCOMPARE(elements(liste("List2")), (QStringList{"ALIEN", "CUBE"}));
        QVERIFY(actif("chameleonButton1"));
        QCOMPARE(texte("Label21", 6), QStringLiteral("1"));
        // A film that met the error is not counted as ignored.
        QCOMPARE(texte("Label21", 5), QStringLiteral("0"));
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT count(*) AS n FROM movie"), Dao::RecordsetType::Snapshot);
        // Two rows: ALIEN from init and MATRIX, imported before the error. What was written before
        // the stop is kept.
        QCOMPARE(rs->value(QStringLiteral("n")).toLongLong(), 2LL);
    }
};

CV_TEST_MAIN(TestOngletServeur)
#include "tst_ongletserveur.moc"

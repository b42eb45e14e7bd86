// The new-version notice against a loopback server: its page, and its three choices with
// what they leave in the settings.
#include "Dialogues.h"
#include "EnLigne.h"
#include "FenetreMaj.h"
#include "Form.h"
#include "FormRunner.h"
#include "HttpServer.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Ouvreur.h"
#include "TestMain.h"

#include <QDir>
#include <QTest>
#include <QTextBrowser>

using namespace Videotheque;

// Each test builds its own frmMaj and drives it through a FormRunner. The server, the settings and
// the exit counter are shared by all rows, so init() must put them back each time.
class TestFenetreMaj : public QObject
{
    Q_OBJECT

    cvtest::HttpServer m_serveur;
    // Raised by the handler that initTestCase() installs, so a row can check whether the choice
    // asked for the program to end.
    int m_fins = 0;

    // Opens the key anew on each call, so it reads what is stored now and not a value kept from
    // before the click.
    QString reglage(const char *nom) { return Secrets::CleReglages().value(QString::fromLatin1(nom)); }

private Q_SLOTS:
    void initTestCase()
    {
        // Must succeed before init() writes to the settings; a failure here makes Qt Test skip all
        // the test functions.
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        AdresseServeur = m_serveur.url(QStringLiteral("/"));
        Systeme::RemplaceFinImmediate([this] { ++m_fins; });
    }

    // Runs before every data row. The globals and the stored settings get different values on
    // purpose (20400 against 20439, 1200 against 1300), so that a value put back can be told from
    // one left alone.
    void init()
    {
        m_fins = 0;
        DerniereVersion = QStringLiteral("10.0");
        JourVerifEnLigne = 20400;
        WebNbFilmsDemarrage = QStringLiteral("1200");
        WebDerMajDemarrage = QStringLiteral("2026-12-01");
        cv::RegKey cle = Secrets::CleReglages();
        cle.setValue(QStringLiteral("WebOnLine"), QStringLiteral("20439"));
        cle.setValue(QStringLiteral("WebNbFilms"), QStringLiteral("1300"));
        cle.setValue(QStringLiteral("WebDerMaj"), QStringLiteral("2026-12-17"));
        cle.setValue(QStringLiteral("WebDerVer"), QString());
        // Set again each time because other tests replace this answer with a 404. The accented
        // letter is written as its two UTF-8 bytes, matching the declared charset.
        m_serveur.setResponse("/data/frmmajhtm/cnrav_maj.htm",
                              {200, "<html><body><h1>Version 10.0</h1><p>Nouveaut\xc3\xa9s</p></body></html>",
                               "text/html; charset=utf-8"});
    }

    // The page is shown once it came; the choices and what each leaves behind.
    void choix_data()
    {
        // Index of the button within the ButtonEx1 array.
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("reponse"); // the answer to "Ignorer"'s question
        QTest::addColumn<QString>("ignoree");
        QTest::addColumn<bool>("remis");  // the online check's values put back
        QTest::addColumn<int>("fins");
        QTest::addColumn<QStringList>("adresses");
        QTest::newRow("ignore, then cancel") << 0 << int(Dialogues::vbCancel) << "" << false << 0 << QStringList{};
        QTest::newRow("ignore, then OK") << 0 << int(Dialogues::vbOK) << "10.0" << true << 0 << QStringList{};
        QTest::newRow("quit") << 1 << 0 << "" << true << 1 << QStringList{};
        // The dot of version 10.0 becomes an underscore in the file name, giving 10_0.
        QTest::newRow("the release page")
            << 2 << 0 << "" << true << 1 << QStringList{"versions/?fichier=cinariaupdate10_0.exe"};
    }

    void choix()
    {
        QFETCH(int, bouton);
        QFETCH(int, reponse);
        QFETCH(QString, ignoree);
        QFETCH(bool, remis);
        QFETCH(int, fins);
        QFETCH(QStringList, adresses);
        // Must exist before the click, so that it can record the addresses handed over.
        cvtest::Ouvreur navigateur; // the desktop's browser
        frmMaj f;
        cvtest::FormRunner r(&f);
        QApplication::setActiveWindow(&f);
        // The page arrives through the event loop, so this waits and retries instead of checking
        // once.
        QTRY_VERIFY(f.findChild<QTextBrowser *>(QStringLiteral("Web1"))->isVisible());
        QVERIFY(f.findChild<QTextBrowser *>(QStringLiteral("Web1"))->toPlainText().contains(QStringLiteral("Nouveautés")));
        QCOMPARE(f.windowTitle(), QStringLiteral("Cinaria Velta - Nouvelle version 10.0"));
        // True for one row only, so the picture is taken once, before the click changes anything.
        if (bouton == 0 && reponse == Dialogues::vbCancel) {
            QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("captures"));
            r.saveScreenshot(QCoreApplication::applicationDirPath() + QStringLiteral("/captures/frmmaj.png"));
        }
        // The answer must be queued before the click. Only button 0 gets one; for the other rows
        // reponse is an unused 0.
        Dialogues::Script script;
        if (bouton == 0)
            script.repond(reponse);
        r.click(QStringLiteral("ButtonEx1"), bouton);
        QCOMPARE(reglage("WebDerVer"), ignoree);
        // With remis true the stored 20439 must have become the global's 20400; after a cancel it
        // must still be 20439.
        QCOMPARE(reglage("WebOnLine"), remis ? QStringLiteral("20400") : QStringLiteral("20439"));
        QCOMPARE(reglage("WebNbFilms"), remis ? QStringLiteral("1200") : QStringLiteral("1300"));
        QCOMPARE(reglage("WebDerMaj"), remis ? QStringLiteral("2026-12-01") : QStringLiteral("2026-12-17"));
        QCOMPARE(m_fins, fins);
        // Comparing sizes first ends the test on a mismatch, so the loop below cannot index past
        // the end.
        QCOMPARE(navigateur.remises().size(), adresses.size());
        for (int i = 0; i < adresses.size(); ++i)
            QCOMPARE(QUrl(navigateur.remises().at(i)).toString(), AdresseServeur + adresses.at(i));
        // Ignoring with OK must unload the form, while a cancel must leave it on screen. Rows that
        // end the program are held to neither.
        if (bouton == 0 && reponse == Dialogues::vbOK)
            QVERIFY(!f.isLoaded());
        if (f.isLoaded() && fins == 0)
            QVERIFY(f.isVisible());
    }

    // A page that never comes leaves the notice blinking, the choices still there.
    void pageAbsente()
    {
        // Overrides the page set by init(), which restores it before the next row.
        m_serveur.setResponse("/data/frmmajhtm/cnrav_maj.htm", {404, "absent"});
        frmMaj f;
        cvtest::FormRunner r(&f);
        // Called directly, without activating the window first as the other tests do.
        f.ChargePage();
        QVERIFY(!f.findChild<QTextBrowser *>(QStringLiteral("Web1"))->isVisible());
        QVERIFY(f.control(u"Label2")->isVisible());
        QVERIFY(f.control(u"ButtonEx1", 1)->isEnabled());
    }

    // The page missing or on its way: another window of the start (the tip of the day) taken
    // in front and closed again leaves the choices working, whether the desktop gives the
    // notice its activation back or not; « Ignorer » lets the start go on.
    void choixApresUneAutreFenetre_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<bool>("reactivee");
        QTest::newRow("page missing, activation not given back") << 404 << false;
        QTest::newRow("page missing, activation given back") << 404 << true;
        QTest::newRow("page shown, activation not given back") << 200 << false;
    }

    void choixApresUneAutreFenetre()
    {
        QFETCH(int, statut);
        QFETCH(bool, reactivee);
        // The 200 row keeps the page that init() has just set.
        if (statut != 200)
            m_serveur.setResponse("/data/frmmajhtm/cnrav_maj.htm", {statut, "absent"});
        // Drops requests from earlier rows, so that a non-empty list further down proves this form
        // asked for the page.
        m_serveur.clearRequests();
        frmMaj f;
        cvtest::FormRunner r(&f);
        QApplication::setActiveWindow(&f);
        // In the 404 rows the page is hidden from the start, so the next check alone could pass
        // before any request was made.
        QTRY_VERIFY(!m_serveur.requests().isEmpty());
        QTRY_VERIFY(f.findChild<QTextBrowser *>(QStringLiteral("Web1"))->isVisible() == (statut == 200));
        {
            // The inner block sets this window's lifetime: it is destroyed at the closing brace,
            // before the notice is used again.
            Forms::Form autre({"frmEssai", "Astuce", 1500, 1500}, {});
            autre.show();
            QApplication::setActiveWindow(&autre);
            QTRY_VERIFY(QApplication::activeWindow() == &autre);
        }
        // In the other rows nothing reactivates the notice, and its buttons must work all the
        // same.
        if (reactivee)
            QApplication::setActiveWindow(&f);
        for (int i = 0; i <= 2; ++i)
            QVERIFY(f.control(u"ButtonEx1", i)->isEnabled());
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("ButtonEx1"), 0);
        // Exactly one question: a click handled twice, or not at all, would show here.
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(reglage("WebDerVer"), QStringLiteral("10.0"));
        QVERIFY(!f.isLoaded());
        QCOMPARE(m_fins, 0);
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source and not
// in a header.
CV_TEST_MAIN(TestFenetreMaj)
#include "tst_fenetremaj.moc"

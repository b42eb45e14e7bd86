// The new films of the film server against a loopback server: the list and its thumbnails,
// the choice of films, and the import checked row by row on a small base.
#include "Base.h"
#include "BaseBuilder.h"
#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "FenetreNouveautes.h"
#include "FormRunner.h"
#include "HttpServer.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QTest>

using namespace Videotheque;

namespace {

// Encodes a plain 40 x 60 picture in memory, so the server can hand out a real JPEG without a file
// on disk. The buffer writes straight into the array that is returned.
QByteArray Jpeg()
{
    QImage i(40, 60, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG");
    return octets;
}

} // namespace

// The window takes its server address, folders and base from global variables. initTestCase sets
// the lasting ones once, and init rebuilds the base and the served list before each test, so a
// test may change either without disturbing the next.
class TestNouveautes : public QObject
{
    Q_OBJECT

    cvtest::HttpServer m_serveur;

    QString texte(majWeb &f, const char *nom) { return Forms::text(f.control(nom)); }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        // Points the program at the loopback server before any window is built, since a window
        // asks for its list by itself.
        AdresseServeur = m_serveur.url(QStringLiteral("/"));
        WebNbFilms = QStringLiteral("1234");
        WebDerMaj = QStringLiteral("2026-12-01");
        m_serveur.setResponse("/small/1.jpg", {200, Jpeg(), "image/jpeg"});
    }

    void init()
    {
        // The base is closed first because its file is about to be rebuilt. The builder is a
        // temporary that is gone at the end of its statement, before the next one opens the file.
        FermeBase();
        cvtest::BaseBuilder(RepData + FichierBase).film(QStringLiteral("VISITEURS (LES)"));
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        // Builds one list line of 34 fields from the few that matter: value() gives an empty
        // string for a key not set, so the positions stay right. Lines are sent in code page 1252
        // and end with CR LF.
        const auto ligne = [](const QHash<int, QString> &champs) {
            QStringList l;
            for (int i = 0; i < 34; ++i)
                l << champs.value(i);
            return Basic::VersCp1252(l.join(QLatin1Char('|'))) + "\r\n";
        };
        QByteArray liste = "Nouveaut\xe9s du 01/12/2026\r\n";
        liste += ligne({{0, "VISITEURS (LES)"}, {1, "THE VISITORS"}, {2, "Poiré, Jean-Marie"}, {4, "1993"}, {5, "107"},
                        {6, "Comédie"}, {8, "FRA"}, {13, "movet.bmp"}, {18, "0"}, {29, "0"},
                        {30, m_serveur.url(QStringLiteral("/small/1.jpg"))}, {33, "0"}});
        // The thumbnail address lies under the reserved invalid domain, which does not resolve.
        // The film must still be listed, only without its 2.jpg.
        liste += ligne({{0, "CUBE"}, {2, "Natali, Vincenzo"}, {4, "1997"}, {6, "Horreur"}, {8, "CAN"},
                        {30, "http://exemple.invalid/2.jpg"}});
        m_serveur.setResponse("/data/listemajtxtpg.txt", {200, liste, "text/plain"});
    }

    void cleanup() { FermeBase(); }

    // The list, the choice, and an import of the chosen film only.
    void importe()
    {
        majWeb f;
        cvtest::FormRunner r(&f);
        QApplication::setActiveWindow(&f);
        // Waits with the event loop running until both films are counted; the plain comparisons
        // that follow rely on this wait.
        QTRY_COMPARE(texte(f, "lblnbajout"), QStringLiteral("2"));
        QCOMPARE(texte(f, "Label3"), QStringLiteral("2"));
        QCOMPARE(texte(f, "Label7"), QStringLiteral("Mardi 1er Décembre 2026"));
        QCOMPARE(texte(f, "lblnbtotal"), QStringLiteral("1234"));
        QVERIFY(QFile::exists(majWeb::RepVignettes() + QStringLiteral("/1.jpg")));
        QVERIFY(!QFile::exists(majWeb::RepVignettes() + QStringLiteral("/2.jpg")));
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("captures"));
        r.saveScreenshot(QCoreApplication::applicationDirPath() + QStringLiteral("/captures/majweb.png"));

        // Button 1 of this group unmarks both films: the count to add goes from 2 to 0, the
        // ignored count to 2, and the import button is disabled until a film is marked again.
        r.click(QStringLiteral("chameleonButton5"), 1);
        QCOMPARE(texte(f, "lblnbajout"), QStringLiteral("0"));
        QCOMPARE(texte(f, "lblnbignores"), QStringLiteral("2"));
        QVERIFY(!f.control(u"chameleonButton1")->isEnabled());
        f.findChild<QCheckBox *>(QStringLiteral("Image2_1"))->click();
        QCOMPARE(texte(f, "lblnbajout"), QStringLiteral("1"));
        QVERIFY(f.control(u"chameleonButton1")->isEnabled());

        Dialogues::Script script;
        // The answer has to be queued before the click, as the message appears while the click is
        // still being handled.
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("chameleonButton1"));
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().at(0).texte, QStringLiteral("1 films importés avec succès."));
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT titre, titre_vo, real, annee, genre, vu FROM movie ORDER BY titre"),
                                           Dao::RecordsetType::Snapshot);
        QStringList lignes;
        for (; !rs->eof(); rs->moveNext())
            lignes << rs->value(QStringLiteral("titre")).toString() + QLatin1Char('|') + rs->value(QStringLiteral("real")).toString()
                          + QLatin1Char('|') + rs->value(QStringLiteral("genre")).toString() + QLatin1Char('|')
                          + rs->value(QStringLiteral("vu")).toString();
        // The base already holds this title, so the import puts the year before the bracketed
        // article and adds a second row. The old row keeps its empty fields, and the unmarked CUBE
        // is not there.
        QCOMPARE(lignes, (QStringList{"VISITEURS (1993) (LES)|Poiré, Jean-Marie|Comédie|0", "VISITEURS (LES)|||0"}));
        QVERIFY(!f.isLoaded());
    }

    // No list: no entry, the window still closes, and closing removes the news folder.
    void sansListe()
    {
        // Replaces the list that init has just published; init puts it back before the next test.
        m_serveur.setResponse("/data/listemajtxtpg.txt", {404, "absent"});
        majWeb f;
        cvtest::FormRunner r(&f);
        QCOMPARE(texte(f, "Label3"), QStringLiteral("0"));
        QCOMPARE(f.NbNouveautes(), 0);
        QVERIFY(!f.control(u"chameleonButton1")->isEnabled());
        QVERIFY(f.control(u"ButtonEx1", 1)->isEnabled());
        QVERIFY(QDir(majWeb::RepNouveautes()).exists());
        r.click(QStringLiteral("ButtonEx1"), 1);
        QVERIFY(!QDir(majWeb::RepNouveautes()).exists());
        QVERIFY(!NotifNouveautes);
    }
};

CV_TEST_MAIN(TestNouveautes)
#include "tst_nouveautes.moc"

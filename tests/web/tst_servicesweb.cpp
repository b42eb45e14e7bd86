// The two web services against a loopback server with answers of their real shapes, and the
// imports of what they gave on real bases.
#include "Base.h"
#include "BaseBuilder.h"
#include "FicheEtat.h"
#include "Dialogues.h"
#include "FicheEtat.h"
#include "FilmWeb.h"
#include "Fenetres.h"
#include "HttpServer.h"
#include "ReponsesWeb.h"
#include "ImportFilmWeb.h"
#include "Newmov.h"
#include "PageWeb.h"
#include "RegistreVideotheque.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "SourceMovieCovers.h"
#include "SourceTMDB.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrlQuery>
#include <QtTest>

using namespace FilmWeb;
using namespace Videotheque;
using Reponse = cvtest::HttpServer::Response;

namespace {

// Keeps just the texts of the questions that a Script recorded, in the order they were asked, for
// comparison with a list.
QStringList textes(const QList<Dialogues::Question> &questions)
{
    QStringList t;
    for (const auto &q : questions)
        t << q.texte;
    return t;
}


} // namespace

// The tests share the loopback server, the registry settings that point the program at it, and the
// program's globals: the open base, the current film and the numbered slots of the fetched record.
// init() renews the base for each row; a test that changes another global puts it back itself.
class TestServicesWeb : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::HttpServer> m_serveur;
    // The search page that answers with m_erreur. At 0 both pages answer normally, because the
    // pages asked for are numbered from 1.
    int m_pageEnErreur = 0;
    Reponse m_erreur;

    cvtest::HttpServer &s() { return *m_serveur; }
    // Writes one setting where the program reads its own. The tests steer addresses, User-Agent
    // and the stored film count this way.
    static void reglage(const char *nom, const QString &valeur)
    {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom), valeur);
    }
    // Takes a request's path with its query and gives one parameter fully decoded, so
    // "les%20visiteurs" compares as "les visiteurs".
    QString valeur(const QString &requete, const QString &cle)
    {
        return QUrlQuery(QUrl(requete).query()).queryItemValue(cle, QUrl::FullyDecoded);
    }
    // Gives how many films a catalogue table counts for one name. The counter column is nbf in
    // real and composit and nbf_ in the other tables. A name that is not there gives 0, the same
    // as a name with no film.
    long compteur(const QString &table, const QString &colonne, const QString &nom)
    {
        const QString nbf = table == QLatin1String("real") || table == QLatin1String("composit") ? QStringLiteral("nbf")
                                                                                                : QStringLiteral("nbf_");
        // Table and column names cannot be parameters and are put into the text; the name searched
        // for is passed as a value, so a quote in it does no harm.
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ?").arg(table, colonne, nbf),
                                           Dao::RecordsetType::Snapshot, {cv::Value(nom)});
        return rs->eof() ? 0 : long(rs->value(nbf).toLongLong());
    }
    // Reads one field of the film with that title, or null when there is no such film. A wrong
    // title therefore shows up as a failed comparison, not as a read past the end.
    cv::Value film(const QString &titre, const char *champ)
    {
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"),
                                           Dao::RecordsetType::Snapshot, {cv::Value(titre)});
        return rs->eof() ? cv::Value::null() : rs->value(QString::fromLatin1(champ));
    }
    long films()
    {
        // A count query gives a row even for an empty table, so there is no test for the end here.
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT count(*) AS n FROM movie"), Dao::RecordsetType::Snapshot);
        return long(rs->value(QStringLiteral("n")).toLongLong());
    }

    // Builds the three films that the tests rely on and makes ALIEN the current one. ALIEN has a
    // year and a summary to be replaced, the second film is stored under a title with its year,
    // and the third has a title of 50 characters, which leaves no room for a suffix.
    void ouvreBase()
    {
        FermeBase();
        {
            // The block ends the builder before the file it wrote is opened as the program's base.
            cvtest::BaseBuilder b(RepData + FichierBase);
            b.film(QStringLiteral("ALIEN"), {{"annee", cv::Value("1979")}, {"resume", cv::Value("Ancien.")}})
                .film(QStringLiteral("VISITEURS (LES) (1993)"))
                .film(QString(50, QLatin1Char('Z')));
        }
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        // A seek works on the recordset's current index, so the index is chosen before the seek on
        // the title.
        RsFilms->setIndex(QStringLiteral("titre"));
        TitreEnCours = QStringLiteral("ALIEN");
        RsFilms->seek(QStringLiteral("="), {cv::Value(TitreEnCours)});
        // Set again for each row because the read-only case of importDuSiteDeJaquettes turns it
        // off.
        BaseEnEcriture = true;
    }

    // A film database film fetched into the record.
    void recupereVisiteurs(SourceTMDB &tmdb)
    {
        // The script holds no answer, as a normal fetch should ask nothing; the last check
        // confirms it. A check that fails in this helper leaves the helper only, and the calling
        // test goes on.
        Dialogues::Script script;
        QCOMPARE(tmdb.Cherche(QStringLiteral("visiteurs")).size(), 4);
        QVERIFY(tmdb.Recupere(QStringLiteral("VISITEURS (LES) - 1993")));
        QCOMPARE(textes(script.questions()), QStringList{});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The registry keys must be open before reglage() writes the addresses below.
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        // The keyring is switched off before the key is stored further down.
        Secrets::UtiliseTrousseau(false);
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        m_serveur = std::make_unique<cvtest::HttpServer>();
        // The handler reads m_pageEnErreur and m_erreur at each request, so a row changes the
        // answer by setting the two members and need not register anything.
        s().setHandler("/3/search/movie", [this](const cvtest::HttpServer::Request &r) {
            const int page = valeur(QString::fromUtf8(r.path), QStringLiteral("page")).toInt();
            if (page == m_pageEnErreur)
                return m_erreur;
            return Reponse(200, page == 2 ? ReponsesWeb::Page2 : ReponsesWeb::Page1, "application/json;charset=utf-8");
        });
        // Only film 11370 has credits and details here. Fetching another film, such as ALIEN, runs
        // into errors, which afficheQuiNEstPasUneImage uses.
        s().setResponse("/3/movie/11370/credits", Reponse(200, ReponsesWeb::Credits, "application/json"));
        s().setResponse("/3/movie/11370", Reponse(200, ReponsesWeb::Details, "application/json"));
        s().setResponse("/w92/vis.jpg", Reponse(200, ReponsesWeb::ImageJpeg({92, 138}), "image/jpeg"));
        // The status is 200 but the body is a web page, so the program has to look at the content
        // to see that it is no picture.
        s().setResponse("/w92/alien.jpg", Reponse(200, "<html><body>Not found</body></html>", "text/html"));
        s().setResponse("/original/vis.jpg", Reponse(200, ReponsesWeb::ImageJpeg({1000, 2000}), "image/jpeg"));
        // The program replaces the runs of capitals in these addresses: the key for KKKKK, the
        // page for PPPPP, the film's number for MMMMM and the date for DDDDD. The search text is
        // added at the end, which is why query= comes last.
        reglage("TheMovieDB SearchParPage", s().url("/3/search/movie?api_key=KKKKK&page=PPPPP&query="));
        reglage("TheMovieDB Infos", s().url("/3/movie/MMMMM?api_key=KKKKK&language=fr"));
        // The callback parameter is there to be removed: ficheDuServiceDeFilms checks that it is
        // not sent.
        reglage("TheMovieDB Credits", s().url("/3/movie/MMMMM/credits?api_key=KKKKK&callback=test"));
        reglage("TheMovieDB IMGsmall", s().url("/w92"));
        reglage("TheMovieDB IMG Original", s().url("/original"));
        reglage("TheMovieDB DailyReports", s().url("/p/exports/movie_ids_DDDDD.json.gz"));
        QVERIFY(Secrets::Ecrit(Secrets::ReglageCleTMDB, QStringLiteral("cle-essai-123")));
        AdresseSiteJaquettes = s().url("/");
        Newmov::FichierImageTemp = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("imgtmp.jpg"));
    }

    void init()
    {
        ouvreBase();
        m_pageEnErreur = 0;
        // recherche() looks at the first request received, which must be one of its own row and
        // not of an earlier one.
        s().clearRequests();
        // The list is kept in the cache folder and would otherwise carry over from one test to the
        // next.
        QFile::remove(SourceMovieCovers::FichierListe());
    }

    void cleanupTestCase()
    {
        FermeBase();
        m_serveur.reset();
    }

    void recherche_data()
    {
        QTest::addColumn<int>("pageEnErreur");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QStringList>("messages");
        // The four lines come from both pages. A film without a year keeps the " - ", and this
        // exact text is what Recupere() is given later.
        const QStringList tout{"VISITEURS (LES) - 1993", "AMELIE & NINO - ", "ALIEN - ", "VISITEURS (LES) - 1998"};
        const QString liste = QStringLiteral("Erreur de récupération de la liste\n\n");
        QTest::newRow("two pages, nulls") << 0 << 200 << QByteArray() << tout << "Liste des 4 films trouvés" << QStringList{};
        QTest::newRow("nothing found") << 1 << 200 << ReponsesWeb::PageVide << QStringList{}
                                       << "Aucun film trouvé" << QStringList{"Aucun film trouvé."};
        // An object without a results list counts as an empty answer, not as an error.
        QTest::newRow("no results list") << 1 << 200 << QByteArray("{}") << QStringList{} << "Aucun film trouvé"
                                         << QStringList{"Aucun film trouvé."};
        // For a refused key the sentence also quotes the message that the service sent in its
        // body.
        QTest::newRow("key refused") << 1 << 401 << ReponsesWeb::Corps401 << QStringList{} << ""
                                     << QStringList{liste + "Le site The Movie DB a répondu par une erreur (HTTP 401) : la clé "
                                                            "d'accès a été refusée (« Invalid API key: You must be granted a "
                                                            "valid key. »)."};
        QTest::newRow("too many requests") << 1 << 429 << QByteArray("{}") << QStringList{} << ""
                                           << QStringList{liste + "Le site The Movie DB a répondu par une erreur (HTTP 429) : "
                                                                  "trop de demandes, ressayez dans quelques instants."};
        QTest::newRow("server error") << 1 << 503 << QByteArray("<html>down</html>") << QStringList{} << ""
                                      << QStringList{liste + "Le site The Movie DB a répondu par une erreur (HTTP 503) : le "
                                                             "site rencontre une erreur."};
        QTest::newRow("not JSON") << 1 << 200 << QByteArray("<html>maintenance</html>") << QStringList{} << ""
                                  << QStringList{liste + "La réponse du site The Movie DB n'est pas au format attendu (JSON)."};
        // An empty body with status 200 is no JSON either, so it must not pass for "nothing
        // found".
        QTest::newRow("blank answer") << 1 << 200 << QByteArray() << QStringList{} << ""
                                      << QStringList{liste + "La réponse du site The Movie DB n'est pas au format attendu (JSON)."};
        // The first page was good, yet no line is given: half a list would look like a complete
        // one.
        QTest::newRow("second page fails") << 2 << 500 << QByteArray() << QStringList{} << ""
                                           << QStringList{liste + "Le site The Movie DB a répondu par une erreur (HTTP 500) : "
                                                                  "le site rencontre une erreur."};
    }
    void recherche()
    {
        QFETCH(int, pageEnErreur);
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(QStringList, lignes);
        QFETCH(QString, legende);
        QFETCH(QStringList, messages);
        m_pageEnErreur = pageEnErreur;
        m_erreur = Reponse(statut, corps, "application/json");
        Dialogues::Script script;
        // One OK is queued for each message expected, before the search that shows them.
        for (int i = 0; i < messages.size(); ++i)
            script.repond(Dialogues::vbOK);
        SourceTMDB tmdb;
        QCOMPARE(tmdb.Cherche(QStringLiteral("  les visiteurs ")), lignes);
        QCOMPARE(tmdb.LegendeListe(), legende);
        QCOMPARE(textes(script.questions()), messages);
        // The text goes without its outer blanks, encoded; the key as the address asks.
        const QString premiere = QString::fromUtf8(s().requests().first().path);
        QCOMPARE(valeur(premiere, "query"), QStringLiteral("les visiteurs"));
        QCOMPARE(valeur(premiere, "api_key"), QStringLiteral("cle-essai-123"));
        // The rows without films end here, as the checks below index into the results.
        if (lignes.isEmpty())
            return;
        QCOMPARE(tmdb.resultats().at(1).titreVo, QStringLiteral("LE FABULEUX DESTIN D'AMELIE POULAIN"));
        QCOMPARE(tmdb.resultats().at(2).titreVo, QString()); // ALIEN and Alien are one title
        QCOMPARE(tmdb.resultats().at(0).affiche, QStringLiteral("/vis.jpg"));
        QCOMPARE(tmdb.resultats().at(1).affiche, QString());
        // Just the first 13 characters are compared, so what follows the name may change.
        QCOMPARE(s().requests().first().header("User-Agent").left(13), QByteArray("Cinaria Velta"));
    }

    // Compares the whole record slot by slot. Names are turned to "Surname, First name" in the
    // director, actor and composer slots, while the slot of the cast as one text keeps "Jean Reno,
    // Christian Clavier".
    void ficheDuServiceDeFilms()
    {
        SourceTMDB tmdb;
        recupereVisiteurs(tmdb);
        QStringList slots;
        // Slots are numbered from 1, so slot i ends up at index i - 1 of the list.
        for (int i = 1; i <= DernierSlotTMDB; ++i)
            slots << Champ(i);
        const QStringList attendu{
            "VISITEURS (LES)", "", "Poiré, Jean-Marie", "Palma, Brian De", "1993", "FRA", "ITA", "DIV",
            "Comédie", "Science-Fiction", "", // a null runtime: "0" below
            "Reno, Jean", "Clavier, Christian", "", "", "", "", "", "", "Un chevalier du XIIe siècle.",
            "Levi, Eric", "", "Jean Reno, Christian Clavier", "", "/vis.jpg"};
        // The missing runtime has to read "0". It is swapped for an empty text to fit the expected
        // list, and another value becomes a mark that makes the comparison fail visibly.
        slots[Duree - 1] = slots[Duree - 1] == QLatin1String("0") ? QString() : QStringLiteral("<not 0>");
        QCOMPARE(slots, attendu);
        QVERIFY(tmdb.AfficheDisponible());
        QCOMPARE(tmdb.ImageAffichee(), Newmov::FichierImageTemp);
        // Found through the title with its year.
        QVERIFY(tmdb.Trouve());
        // The credits' address lost its callback; the key was sent.
        bool credits = false;
        for (const auto &r : s().requests())
            if (r.path.contains("/credits")) {
                credits = true;
                QVERIFY(!r.path.contains("callback"));
                QCOMPARE(valeur(QString::fromUtf8(r.path), "api_key"), QStringLiteral("cle-essai-123"));
            }
        QVERIFY(credits);
    }

    void afficheQuiNEstPasUneImage()
    {
        SourceTMDB tmdb;
        Dialogues::Script script;
        tmdb.Cherche(QStringLiteral("alien"));
        // The credits and the details each show one message, so two answers are needed. Recupere()
        // still returns true, since the title alone makes a record.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        QVERIFY(tmdb.Recupere(QStringLiteral("ALIEN - ")));
        // The page received in place of the picture must not stay on disk under the picture's
        // name; the default image is shown.
        QVERIFY(!tmdb.AfficheDisponible());
        QVERIFY(!QFile::exists(Newmov::FichierImageTemp));
        QVERIFY(tmdb.ImageAffichee().endsWith(QLatin1String("movet1.bmp")));
        // No credits nor details for that film: told, the fetch goes on.
        QCOMPARE(textes(script.questions()).size(), 2);
        QVERIFY(textes(script.questions()).at(0).startsWith(QStringLiteral("Erreur de récupération du générique du film\n\n")));
        QVERIFY(textes(script.questions()).at(1).startsWith(QStringLiteral("Erreur de récupération infos film\n\n")));
    }

    void exportQuotidien_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<int>("statut");
        QTest::addColumn<qint64>("compte"); // -1: failure
        QTest::addColumn<QString>("erreur");
        // Three films, but two line feeds. The count goes by line feeds, so the same text gives 3
        // with a final one and 2 without.
        const QByteArray lignes = "{\"id\":2,\"original_title\":\"Ariel\"}\n{\"id\":3}\n{\"id\":5}";
        const QString illisible = QStringLiteral("La liste des films du site The Movie DB est illisible ou incomplète ; "
                                                 "le nombre de films n'a pas été mis à jour.");
        QTest::newRow("final line feed") << cvtest::HttpServer::gzip(lignes + "\n") << 200 << qint64(3) << "";
        QTest::newRow("no final line feed") << cvtest::HttpServer::gzip(lignes) << 200 << qint64(2) << "";
        QTest::newRow("empty") << cvtest::HttpServer::gzip("") << 200 << qint64(0) << "";
        // Two gzip streams one after the other form a valid file. Stopping at the end of the first
        // would give 1 in place of 1 + 2 = 3.
        QTest::newRow("two members") << cvtest::HttpServer::gzip("a\n") + cvtest::HttpServer::gzip("b\nc\n") << 200 << qint64(3) << "";
        // The only line feed sits at index 99999, the last byte of the first 100000, where reading
        // in blocks could lose it or count it twice.
        QTest::newRow("large") << cvtest::HttpServer::gzip(QByteArray(250000, 'x').replace(99999, 1, "\n")) << 200 << qint64(1) << "";
        QTest::newRow("corrupt") << QByteArray("\x1f\x8b\x08\x00garbage-garbage-garbage") << 200 << qint64(-1) << illisible;
        // The stream starts well and ends too early. A partial count must not be stored as if it
        // were the total.
        QTest::newRow("cut short") << cvtest::HttpServer::gzip(lignes.repeated(50)).left(40) << 200 << qint64(-1) << illisible;
        QTest::newRow("not gzip") << QByteArray("plain\n") << 200 << qint64(-1) << illisible;
        // A refused download has its own message, apart from the one for a file that cannot be
        // read.
        QTest::newRow("no export") << QByteArray() << 404 << qint64(-1) << "Problème d'accès au site The Movie DB.";
    }
    void exportQuotidien()
    {
        QFETCH(QByteArray, corps);
        QFETCH(int, statut);
        QFETCH(qint64, compte);
        QFETCH(QString, erreur);
        // Values from an earlier update, which a failed one must leave as they are.
        reglage("TheMovieDB NbFilms", QStringLiteral("777"));
        reglage("TheMovieDB DerMaj", QStringLiteral("01/12/2024"));
        // Asked on 1 January 2025, the program fetches the export of the day before. The address
        // has the month first, 12_31_2024, while the stored setting has the day first, 31/12/2024.
        s().setResponse("/p/exports/movie_ids_12_31_2024.json.gz", Reponse(statut, corps, "application/octet-stream"));
        QString raison;
        const auto n = SourceTMDB::ActualiseNbFilms(QDate(2025, 1, 1), &raison);
        const auto lit = [](const char *nom) {
            return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom));
        };
        // On failure there is no number, a reason is given, and both settings still hold their
        // earlier values.
        if (compte < 0) {
            QVERIFY(!n);
            QCOMPARE(raison, erreur);
            QCOMPARE(lit("TheMovieDB NbFilms"), QStringLiteral("777"));
            QCOMPARE(lit("TheMovieDB DerMaj"), QStringLiteral("01/12/2024"));
        } else {
            // A count is never negative, so -1 cannot be mistaken for one when the value is
            // missing.
            QCOMPARE(n.value_or(-1), compte);
            QCOMPARE(lit("TheMovieDB NbFilms"), QString::number(compte));
            QCOMPARE(lit("TheMovieDB DerMaj"), QStringLiteral("31/12/2024"));
        }
        // The downloaded file must be gone after a failure as well as after a success.
        QVERIFY(!QFile::exists(QDir(Systeme::DossierTemp()).filePath(QStringLiteral("tmdbdaily.gz"))));
    }

    void compteParBlocs_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<qint64>("compte");
        // One line feed in every ten bytes gives 10000 for 100000 bytes. The next row adds a
        // single byte, a line feed at index 100000, so a last block of one byte must still be
        // read.
        QTest::newRow("100000 bytes") << 100000 << qint64(100000 / 10);
        QTest::newRow("100001 bytes") << 100001 << qint64(100000 / 10 + 1);
        QTest::newRow("empty") << 0 << qint64(0);
    }
    void compteParBlocs()
    {
        QFETCH(int, taille);
        QFETCH(qint64, compte);
        QByteArray octets(taille, 'a');
        for (int i = 9; i < taille; i += 10)
            octets[i] = '\n';
        // Only the size 100001 meets this condition; the loop above stops at index 99999.
        if (taille % 10 == 1)
            octets[taille - 1] = '\n';
        const QString chemin = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("ids.json"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
        // Closing writes out what is still buffered before the function opens the file by its
        // name.
        f.close();
        QCOMPARE(SourceTMDB::TMDB_NbFilms(chemin).value_or(-1), compte);
        // A file that is not there gives no value, which differs from the 0 of an empty file.
        QVERIFY(!SourceTMDB::TMDB_NbFilms(chemin + QStringLiteral(".absent")));
    }

    void importDuServiceDeFilms_data()
    {
        QTest::addColumn<bool>("marque");
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<QString>("titre"); // empty: nothing imported
        QTest::addColumn<QStringList>("messages");
        const QString question = QStringLiteral("Attention, le film est peut-être déjà présent dans votre base de données.\r\n"
                                                "Voulez-vous quand même l'importer ?\r\nSi oui, l'année sera ajoutée au titre du film.");
        QTest::newRow("new title") << false << QList<int>{Dialogues::vbOK} << "VISITEURS (LES)" << QStringList{"Film importé."};
        // The mark alone brings the question; the bare title is free in this base. After a yes the
        // year goes before the article, giving "VISITEURS (1993) (LES)".
        QTest::newRow("marked found, yes") << true << QList<int>{Dialogues::vbYes, Dialogues::vbOK} << "VISITEURS (1993) (LES)"
                                           << QStringList{question, "Film importé."};
        QTest::newRow("marked found, no") << true << QList<int>{Dialogues::vbNo} << "" << QStringList{question};
    }
    // Fetches the film, imports it and follows its traces: the record, the counters of the
    // catalogue tables, the poster file and the current film.
    void importDuServiceDeFilms()
    {
        QFETCH(bool, marque);
        QFETCH(QList<int>, reponses);
        QFETCH(QString, titre);
        QFETCH(QStringList, messages);
        SourceTMDB tmdb;
        recupereVisiteurs(tmdb);
        // Taken after the fetch, so the difference is the work of the import alone.
        const long avant = films();
        Dialogues::Script script;
        for (int r : reponses)
            script.repond(r);
        const IssueImport issue = MC_Import(tmdb, marque, QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
        QCOMPARE(textes(script.questions()), messages);
        // After a no, nothing may have been written, and the checks on the record would have no
        // film to read.
        if (titre.isEmpty()) {
            QCOMPARE(issue, IssueImport::Refuse);
            QCOMPARE(films(), avant);
            return;
        }
        QCOMPARE(issue, IssueImport::Importe);
        QCOMPARE(films(), avant + 1);
        QCOMPARE(film(titre, "real").toString(), QStringLiteral("Poiré, Jean-Marie"));
        QCOMPARE(film(titre, "real2").toString(), QStringLiteral("Palma, Brian De"));
        QCOMPARE(film(titre, "compositeur").toString(), QStringLiteral("Levi, Eric"));
        QCOMPARE(film(titre, "avec").toString(), QStringLiteral("Jean Reno, Christian Clavier"));
        QCOMPARE(film(titre, "pays").toString(), QStringLiteral("FRA"));
        QCOMPARE(film(titre, "duree").toString(), QStringLiteral("0"));
        QCOMPARE(film(titre, "coulnb").toBool(), false);
        // The file name is the title in lower case without its article, followed by the year.
        QCOMPARE(film(titre, "affiche").toString(), QStringLiteral("visiteurs (1993).jpg"));
        for (const char *cd : {"audio_piste", "audio_chksum", "audio_compl"})
            QCOMPARE(film(titre, cd).toString(), QStringLiteral("0"));
        // The base is new for each row, so a counter at 1 means that this import counted the name,
        // and counted it once.
        QCOMPARE(compteur("acteur", "lib_", "Reno, Jean"), 1L);
        QCOMPARE(compteur("real", "lib", "Palma, Brian De"), 1L);
        QCOMPARE(compteur("pays", "abv_", "DIV"), 1L); // a country the catalogue has no code for
        QCOMPARE(compteur("annee", "lib_", "1993"), 1L);
        // The full-size poster, scaled into its box; the temporary file gone.
        QCOMPARE(QImage(RepImages + QStringLiteral("visiteurs (1993).jpg")).size(), QSize(600, 1200));
        QVERIFY(!QFile::exists(Newmov::FichierImageTemp));
        QVERIFY(MajListeFilms);
        // The import adds a record, but the recordset must stand on the user's current film again
        // afterwards.
        QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
        // The next row expects the same file name, which has to be free by then.
        QFile::remove(RepImages + QStringLiteral("visiteurs (1993).jpg"));
    }

    void titreSansPlaceLibre()
    {
        // Lays out a new record for the cover site, so no slot filled by an earlier test is left.
        // The tests below that skip the fetch begin in the same way.
        Cree(DernierSlotMC);
        // This title is in the base and already has 50 characters, so adding the year cannot make
        // it different.
        EcritChamp(Titre, QString(50, QLatin1Char('Z')));
        EcritChamp(Annee, QStringLiteral("2001"));
        EcritChamp(AfficheMC, QString());
        SourceMovieCovers mc;
        const long avant = films();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        QCOMPARE(MC_Import(mc, false), IssueImport::TitrePris);
        QCOMPARE(textes(script.questions()), QStringList{"Impossible d'ajouter le film. Vérifier le titre."});
        QCOMPARE(films(), avant);
        // The counters must not move when the film itself is refused.
        QCOMPARE(compteur("annee", "lib_", "2001"), 0L);
    }

    void siteDeJaquettes()
    {
        // The list: date line, CR and CR LF line ends, an empty line, a line that is no film.
        const QString date = QDate::currentDate().addDays(-7).toString(QStringLiteral("dd-MM-yyyy"));
        QByteArray liste = date.toLatin1() + "\r\nVisiteurs (Les)\r\nAmélie\rvisiteurs du soir (les)\r\n\r\n"
                                             " Visiteurs blancs\r\nVISITEURS 2 (LES)\r\n";
        // The source text is UTF-8 but the site sends Latin-1, so the accented letter is put in as
        // its single byte.
        liste.replace("Amélie", QByteArray("Am\xe9lie"));
        s().setResponse("/DATA/movies.txt", Reponse(200, liste, "text/plain"));
        SiteJaquettesAccessible = true;
        bool verifiee = false;
        const EtatListe etat = SourceMovieCovers::MC_Infos(verifiee);
        QVERIFY(etat.utilisable);
        QCOMPARE(etat.films, qint64(4)); // the empty line counts, the lower-case and blank-led lines do not
        QCOMPARE(etat.date, date);

        SourceMovieCovers mc;
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        // Capitals and outer blanks do not matter in a search, but accents do: "amelie" finds
        // nothing where "amélie" finds its film.
        QCOMPARE(mc.Cherche(QStringLiteral(" visiteurs ")), (QStringList{"Visiteurs (Les)", "VISITEURS 2 (LES)"}));
        QCOMPARE(mc.LegendeListe(), QStringLiteral("Liste des 2 films trouvés"));
        QCOMPARE(mc.Cherche(QStringLiteral("amelie")), QStringList{});
        QCOMPARE(mc.LegendeListe(), QStringLiteral("Pas de film trouvé"));
        QCOMPARE(mc.Cherche(QString::fromUtf8("amélie")), QStringList{QString::fromUtf8("Amélie")});
        QCOMPARE(textes(script.questions()), QStringList{"Aucun film trouvé."});

        // The record, Latin-1, and its poster.
        const QByteArray fiche = "LES VISITEURS\r\nJean-Marie POIR\xc9\r\n1993\r\nFran\xe7" "ais/Italien\r\n"
                                 "Com\xe9" "die, Fantastique\r\n1H47\r\nJean RENO;Christian CLAVIER\r\nUn chevalier.\r\n\r\nTHE VISITORS";
        s().setResponse("/getfilm.html", Reponse(200, fiche, "text/html; charset=iso-8859-1"));
        // The list says "Visiteurs (Les)" but the site knows the film as "LES VISITEURS", so the
        // article moves to the front and the blank is encoded.
        s().setResponse("/getjpg.html/LES%20VISITEURS.jpg", Reponse(200, ReponsesWeb::ImageJpeg({92, 138}), "image/jpeg"));
        QVERIFY(mc.Recupere(QStringLiteral("Visiteurs (Les)")));
        QCOMPARE(Champ(Titre), QStringLiteral("LES VISITEURS"));
        QCOMPARE(Champ(Real1), QString::fromUtf8("Poiré, Jean-Marie"));
        QCOMPARE(Champ(Pays1) + Champ(Pays2), QStringLiteral("FRAITA"));
        QCOMPARE(Champ(Genre1) + '|' + Champ(Genre2), QString::fromUtf8("Comédie|Fantastique"));
        // 1H47 is 60 + 47 = 107 minutes.
        QCOMPARE(Champ(Duree), QStringLiteral("107"));
        QCOMPARE(Champ(AvecMC), QStringLiteral("Jean Reno, Christian Clavier"));
        QCOMPARE(Champ(TitreVo), QStringLiteral("THE VISITORS"));
        QCOMPARE(Champ(AfficheMC), SourceMovieCovers::FichierAffiche());
        QVERIFY(mc.Trouve()); // stored with its year in the catalogue
        // The last request received must be the one for the record, sent as a POST with the title
        // as its key.
        const auto post = s().requests().last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.body, QByteArray("idmc=LES VISITEURS"));

        // A poster answer that is an HTML page: nothing fetched, told.
        s().setResponse("/getjpg.html/LES%20VISITEURS.jpg", Reponse(200, "<html>erreur</html>", "text/html"));
        // The script already gave its first answer to the empty search; this one is for the error
        // message.
        script.repond(Dialogues::vbOK);
        QVERIFY(!mc.Recupere(QStringLiteral("Visiteurs (Les)")));
        QVERIFY2(textes(script.questions()).last().startsWith(QStringLiteral("Erreur récupération des infos\n")),
                 qPrintable(textes(script.questions()).join(QLatin1Char('|'))));
        // After a failed fetch the record is emptied, so the film fetched before it cannot be
        // imported by mistake.
        QCOMPARE(Champ(Titre), QString());

        // The list outlives the run: it is kept in the cache folder, not the run's own.
        QCOMPARE(QFileInfo(SourceMovieCovers::FichierListe()).absolutePath(), Systeme::DossierCache());

        // A list too old is fetched again; when the site does not answer the old list stays.
        QFile vieille(SourceMovieCovers::FichierListe());
        QVERIFY(vieille.open(QIODevice::WriteOnly));
        vieille.write(QDate::currentDate().addDays(-8).toString(QStringLiteral("dd-MM-yyyy")).toLatin1() + "\r\nANCIEN\r\n");
        vieille.close();
        // The list on disk is out of date and the site answers 503: the site is marked as out of
        // reach, and the old list with its one film is still usable.
        s().setResponse("/DATA/movies.txt", Reponse(503, "busy"));
        verifiee = false;
        const EtatListe garde = SourceMovieCovers::MC_Infos(verifiee);
        QVERIFY(!SiteJaquettesAccessible);
        QVERIFY(garde.utilisable);
        QCOMPARE(garde.films, qint64(1));
        // Put back for the tests that follow, since this global is not renewed by init().
        SiteJaquettesAccessible = true;
    }

    // The site reads the key as sent after "idmc=" and answers only the browser it knows: a
    // key sent encoded, or another User-Agent, gets an empty answer and an empty record.
    void requeteDeLaFiche_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QByteArray>("affiche");
        // The article goes to the front and the title into capitals, both in the body and in the
        // poster's address.
        QTest::newRow("article devant") << "Grand Bleu (Le)" << QByteArray("idmc=LE GRAND BLEU")
                                        << QByteArray("/getjpg.html/LE%20GRAND%20BLEU.jpg");
        // The same characters travel in two forms: bare in the body of the request,
        // percent-encoded in the path of the poster.
        QTest::newRow("esperluette et égal") << "TOM & JERRY = 2" << QByteArray("idmc=TOM & JERRY = 2")
                                             << QByteArray("/getjpg.html/TOM%20%26%20JERRY%20%3D%202.jpg");
        // The "é" is one Latin-1 byte in the body and two UTF-8 bytes, %C3%A9, in the path.
        QTest::newRow("lettre accentuée") << "amélie" << QByteArray("idmc=am\xe9lie")
                                          << QByteArray("/getjpg.html/am%C3%A9lie.jpg");
    }

    void requeteDeLaFiche()
    {
        QFETCH(QString, ligne);
        QFETCH(QByteArray, corps);
        QFETCH(QByteArray, affiche);
        const QByteArray navigateur = "Mozilla/5.0 (Windows NT 6.1; rv:2.0b7pre) Gecko/20100921 Firefox/4.0b7pre";
        // Empties the work folder so that a file left by an earlier fetch cannot be used in place
        // of a new one.
        QDir(SourceMovieCovers::DossierTravail()).removeRecursively();
        // Plays the strict site: a request that differs in method, body, User-Agent or content
        // type gets an empty answer. The lambda refers to locals of this test, so a later test
        // that asks for this page must register its own answer first.
        s().setHandler("/getfilm.html", [&](const cvtest::HttpServer::Request &r) {
            if (r.method != "POST" || r.body != corps || r.header("User-Agent") != navigateur
                || r.header("Content-Type") != "text/html;charset=iso-8859-1")
                return Reponse(200, "", "text/html");
            return Reponse(200, "LE GRAND BLEU\r\nLuc BESSON\r\n1988\r\nFran\xe7" "ais\r\nDrame\r\n2H12\r\n"
                                "Jean RENO;Rosanna ARQUETTE\r\nDeux plongeurs.\r\n\r\nTHE BIG BLUE",
                           "text/html; charset=iso-8859-1");
        });
        s().setResponse(affiche, Reponse(200, ReponsesWeb::ImageJpeg({92, 138}), "image/jpeg"));
        SourceMovieCovers mc;
        QVERIFY(mc.Recupere(ligne));
        QCOMPARE(Champ(Titre), QStringLiteral("LE GRAND BLEU"));
        QCOMPARE(Champ(Real1), QStringLiteral("Besson, Luc"));
        QCOMPARE(Champ(Duree), QStringLiteral("132"));
        QCOMPARE(s().requests().last().body, corps);

        // The User-Agent is a setting, the browser the site knows when it is empty.
        reglage("Agent Site Jaquettes", QStringLiteral("Autre/1.0"));
        QDir(SourceMovieCovers::DossierTravail()).removeRecursively();
        // The fetch succeeds although the answer is empty; the wrong browser shows only in the
        // empty title.
        QVERIFY(mc.Recupere(ligne));
        QCOMPARE(s().requests().last().header("User-Agent"), QByteArray("Autre/1.0"));
        QCOMPARE(Champ(Titre), QString());
        // A setting that cannot be sent is said once; the browser the site knows goes instead.
        reglage("Agent Site Jaquettes", QStringLiteral("Autre/1.0\nX-Injecte: 1"));
        {
            Dialogues::Script script;
            script.repond(Dialogues::vbOK);
            // Fetching twice shows that the message comes once only, while both requests use the
            // known browser.
            for (int fois = 0; fois < 2; ++fois) {
                QDir(SourceMovieCovers::DossierTravail()).removeRecursively();
                QVERIFY(mc.Recupere(ligne));
                QCOMPARE(s().requests().last().header("User-Agent"), navigateur);
                QCOMPARE(Champ(Titre), QStringLiteral("LE GRAND BLEU"));
            }
            QCOMPARE(script.questions().size(), 1);
            QVERIFY(script.questions().first().texte.startsWith(
                QStringLiteral("Le réglage « Agent Site Jaquettes » n'est pas utilisable")));
        }
        // The setting is stored in the registry and would otherwise change the requests of the
        // later tests.
        reglage("Agent Site Jaquettes", QString());
    }

    // Links a poster from the cover site to the current film, then replaces its summary. Neither
    // step imports a film; both work on ALIEN, which ouvreBase() made current.
    void afficheSeuleEtResume()
    {
        // A cover-site film whose poster goes alone to the current film, years reconciled.
        Cree(DernierSlotMC);
        EcritChamp(Titre, QStringLiteral("ALIEN"));
        // The base says 1979 for ALIEN. The difference brings up the two questions about the year.
        EcritChamp(Annee, QStringLiteral("1980"));
        EcritChamp(Resume, QStringLiteral("  Nouveau résumé. "));
        QDir().mkpath(SourceMovieCovers::DossierTravail());
        QFile poster(SourceMovieCovers::FichierAffiche());
        QVERIFY(poster.open(QIODevice::WriteOnly));
        poster.write(ReponsesWeb::ImageJpeg({1600, 1200}));
        poster.close();
        EcritChamp(AfficheMC, SourceMovieCovers::FichierAffiche());
        {
            Dialogues::Script script;
            // The answers in order: the poster is imported, yes to the link, no to renaming the
            // file, yes to taking the site's year. That is why both the file name and the record
            // end up with 1980.
            script.repond(Dialogues::vbOK).repond(Dialogues::vbYes).repond(Dialogues::vbNo).repond(Dialogues::vbYes);
            ImportAfficheMoviecovers(2, NumMovieCovers);
            QCOMPARE(textes(script.questions()),
                     (QStringList{"Affiche 'alien (1980).jpg' importée !.", "Voulez-vous lier cette affiche au film actif 'ALIEN' ?",
                                  "Attention ... Années différentes !\r\nVoulez-vous remplacer l'année du nom du fichier par "
                                  "celle de la fiche du film ?\r\nAncien nom : alien (1980).jpg\r\nNouveau nom : alien (1979).jpg",
                                  "Voulez-vous remplacer l'année de la fiche du film par celle de MovieCovers ?"}));
        }
        QCOMPARE(film("ALIEN", "affiche").toString(), QStringLiteral("alien (1980).jpg"));
        QCOMPARE(film("ALIEN", "annee").toString(), QStringLiteral("1980"));
        QCOMPARE(film("ALIEN", "dtmodiftxt").toString(), QStringLiteral("Affiche MovieCovers"));
        // 1600 by 1200 is halved, so the shape is kept here too.
        QCOMPARE(QImage(RepImages + QStringLiteral("alien (1980).jpg")).size(), QSize(800, 600));
        QCOMPARE(FichiersImages[0], QStringLiteral("alien (1980).jpg"));
        // The fetched poster is moved out of the work folder, not left there as a second copy.
        QVERIFY(!QFile::exists(SourceMovieCovers::FichierAffiche()));
        QVERIFY(AfficheTelechargee);

        // The block above has ended the first script, so this one starts with no recorded
        // questions.
        Dialogues::Script script;
        script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
        QVERIFY(ImportationResume(NumMovieCovers));
        QCOMPARE(textes(script.questions()),
                 (QStringList{"Voulez-vous vraiment remplacer le résumé du film actif ('ALIEN') par le résumé du film de "
                              "MovieCovers ?",
                              "Résumé importé."}));
        // The outer blanks of the fetched summary are dropped before it is stored.
        QCOMPARE(film("ALIEN", "resume").toString(), QString::fromUtf8("Nouveau résumé."));
        // After a no the function returns false, and the summary stored just before stays.
        script.repond(Dialogues::vbNo);
        EcritChamp(Resume, QStringLiteral("Autre."));
        QVERIFY(!ImportationResume(NumTMDB));
        QCOMPARE(film("ALIEN", "resume").toString(), QString::fromUtf8("Nouveau résumé."));
    }

    // A cover-site film imported whole: black and white up to 1954, no composer, the year
    // counted only when there is one; a read-only base refuses the import and writes nothing.
    void importDuSiteDeJaquettes_data()
    {
        QTest::addColumn<QString>("annee");
        QTest::addColumn<bool>("lectureSeule");
        QTest::addColumn<bool>("noirEtBlanc");
        QTest::addColumn<QStringList>("messages");
        // In coulnb, true stands for black and white. The limit lies between this row and the
        // next, and a film without a year falls on the black and white side.
        QTest::newRow("1954 en noir et blanc") << "1954" << false << true << QStringList{"Film importé."};
        QTest::newRow("1955 en couleur") << "1955" << false << false << QStringList{"Film importé."};
        QTest::newRow("sans année") << "" << false << true << QStringList{"Film importé."};
        QTest::newRow("base en lecture seule")
            << "1954" << true << false
            << QStringList{"Importation impossible.\n\nLa base de données '" + NomBase + "' est en lecture seule."};
    }
    void importDuSiteDeJaquettes()
    {
        QFETCH(QString, annee);
        QFETCH(bool, lectureSeule);
        QFETCH(bool, noirEtBlanc);
        QFETCH(QStringList, messages);
        Cree(DernierSlotMC);
        EcritChamp(Titre, QStringLiteral("PLEIN SOLEIL"));
        EcritChamp(Annee, annee);
        EcritChamp(Real1, QStringLiteral("Clément, René"));
        EcritChamp(Genre1, QStringLiteral("Policier"));
        EcritChamp(Pays1, QStringLiteral("FRA"));
        EcritChamp(Acteur1, QStringLiteral("Delon, Alain"));
        EcritChamp(AvecMC, QStringLiteral("Alain Delon"));
        EcritChamp(AfficheMC, QString());
        SourceMovieCovers mc;
        BaseEnEcriture = !lectureSeule;
        const long avant = films();
        // Taken before the import so that the checks below compare a difference and do not rely on
        // the table being empty.
        const long reals = compteur("real", "lib", "Clément, René");
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        const IssueImport issue = MC_Import(mc, false);
        // Put back before the first check, because a failing check leaves the function at once.
        BaseEnEcriture = true;
        QCOMPARE(textes(script.questions()), messages);
        if (lectureSeule) {
            QCOMPARE(issue, IssueImport::Refuse);
            QCOMPARE(films(), avant);
            // A refusal for a read-only base has to come before the counters are touched, not only
            // before the film is added.
            QCOMPARE(compteur("real", "lib", "Clément, René"), reals);
            return;
        }
        QCOMPARE(issue, IssueImport::Importe);
        QCOMPARE(films(), avant + 1);
        const QString t = QStringLiteral("PLEIN SOLEIL");
        QCOMPARE(film(t, "coulnb").toBool(), noirEtBlanc);
        QCOMPARE(film(t, "annee").toString(), annee);
        QCOMPARE(film(t, "compositeur").toString(), QString());
        QCOMPARE(film(t, "compo2").toString(), QString());
        QCOMPARE(film(t, "avec").toString(), QStringLiteral("Alain Delon"));
        QCOMPARE(film(t, "affiche").toString(), SansAffiche);
        QCOMPARE(compteur("real", "lib", "Clément, René"), reals + 1);
        // An empty year must not create or raise a counter under an empty name.
        QCOMPARE(compteur("annee", "lib_", annee), annee.isEmpty() ? 0L : 1L);
    }

    // The poster alone, the link to the current film declined: the picture stays in the images
    // folder, the current film keeps its poster, the tab is emptied and the window closes.
    void afficheSeuleSansLien()
    {
        Cree(DernierSlotMC);
        EcritChamp(Titre, QStringLiteral("ALIEN"));
        EcritChamp(Annee, QStringLiteral("1979"));
        QDir().mkpath(SourceMovieCovers::DossierTravail());
        QFile poster(SourceMovieCovers::FichierAffiche());
        QVERIFY(poster.open(QIODevice::WriteOnly));
        poster.write(ReponsesWeb::ImageJpeg({400, 600}));
        poster.close();
        EcritChamp(AfficheMC, SourceMovieCovers::FichierAffiche());
        const cv::Value avant = film(QStringLiteral("ALIEN"), "affiche");
        // The callback passed to the import sets this flag; it is how the test sees that the tab
        // was emptied.
        bool vide = false;
        Dialogues::Script script;
        // Only two answers are needed: with the link declined, no question about the years
        // follows.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbNo);
        ImportAfficheMoviecovers(2, NumMovieCovers, [&] { vide = true; });
        QCOMPARE(textes(script.questions()),
                 (QStringList{"Affiche 'alien (1979).jpg' importée !.", "Voulez-vous lier cette affiche au film actif 'ALIEN' ?"}));
        QVERIFY(vide);
        QCOMPARE(film(QStringLiteral("ALIEN"), "affiche"), avant);
        // 400 by 600 is stored at its own size; a small poster is not enlarged.
        QCOMPARE(QImage(RepImages + QStringLiteral("alien (1979).jpg")).size(), QSize(400, 600));
        QVERIFY(!QFile::exists(SourceMovieCovers::FichierAffiche()));
        QFile::remove(RepImages + QStringLiteral("alien (1979).jpg"));
    }

    // A film database film without a poster path: asking for its poster fetches nothing and
    // leaves the slot empty; the whole film is imported with the placeholder.
    void filmDeLaBaseSansAffiche()
    {
        SourceTMDB tmdb;
        recupereVisiteurs(tmdb);
        // Clearing the path after the fetch gives the same record as a film for which the service
        // has no poster.
        EcritChamp(CheminTMDB, QString());
        QFile::remove(Newmov::FichierImageTemp);
        // Forgets the requests made by the fetch, so that an empty list below proves the poster
        // call sent none.
        s().clearRequests();
        Dialogues::Script script;
        SourceTMDB::TMDB_ImportAffiche();
        QCOMPARE(Champ(AfficheTMDB), QString());
        QVERIFY(s().requests().isEmpty());
        script.repond(Dialogues::vbOK);
        // The film is not marked as found and its bare title is free, so a single OK is enough.
        QCOMPARE(MC_Import(tmdb, false), IssueImport::Importe);
        QCOMPARE(textes(script.questions()), QStringList{"Film importé."});
        QCOMPARE(film(QStringLiteral("VISITEURS (LES)"), "affiche").toString(), SansAffiche);
        QVERIFY(!QFile::exists(RepImages + QStringLiteral("visiteurs (1993).jpg")));
    }

    // Nine actors or more on a cover-site record: the chooser is opened and the eight it keeps
    // become the film's actors; eight actors need no choice.
    void choixDesActeurs_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<bool>("choix");
        QTest::newRow("huit acteurs") << 8 << false;
        QTest::newRow("neuf acteurs") << 9 << true;
    }
    void choixDesActeurs()
    {
        QFETCH(int, nombre);
        QFETCH(bool, choix);
        // The surnames are in alphabetical order, so the first and last slot show which actors
        // were kept.
        static const char *const Familles[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL", "INDIA"};
        QStringList noms;
        for (int i = 0; i < nombre; ++i)
            noms << QStringLiteral("Jean ") + QString::fromLatin1(Familles[i]);
        const QByteArray fiche = "CHOIX\r\nJean DUPONT\r\n2001\r\nFran\xe7" "ais\r\nDrame\r\n1H30\r\n" + noms.join(QLatin1Char(';')).toLatin1()
                                 + "\r\nR\xe9sum\xe9.\r\n\r\nCHOICE";
        s().setResponse("/getfilm.html", Reponse(200, fiche, "text/html; charset=iso-8859-1"));
        s().setResponse("/getjpg.html/CHOIX.jpg", Reponse(200, ReponsesWeb::ImageJpeg({92, 138}), "image/jpeg"));
        int ouvertures = 0;
        QString recu;
        // Registers a function under the chooser's window name, to be called during Recupere(). It
        // finds the whole list in the first actor slot, separated by semicolons, and leaves its
        // choice there in the same form.
        EnregistreFenetre(QStringLiteral("frmMCAct"), [&] {
            ++ouvertures;
            recu = Champ(Acteur1);
            // The chooser keeps the last eight, in list order.
            EcritChamp(Acteur1, noms.mid(1).join(QLatin1Char(';')));
        });
        SourceMovieCovers mc;
        QVERIFY(mc.Recupere(QStringLiteral("Choix")));
        // The function refers to locals of this test, so it is withdrawn as soon as the fetch is
        // over.
        RetireFenetre(QStringLiteral("frmMCAct"));
        QCOMPARE(ouvertures, choix ? 1 : 0);
        QCOMPARE(mc.choixActeurs(), choix);
        if (choix)
            QCOMPARE(recu, noms.join(QLatin1Char(';')));
        // With nine actors the choice drops ALPHA, so BRAVO comes first and INDIA eighth. With
        // eight the list is used as it came, from ALPHA to HOTEL.
        QCOMPARE(Champ(Acteur1), choix ? QStringLiteral("Bravo, Jean") : QStringLiteral("Alpha, Jean"));
        // The actor slots follow one another, so the first plus 7 is the eighth and last.
        QCOMPARE(Champ(Acteur1 + 7), choix ? QStringLiteral("India, Jean") : QStringLiteral("Hotel, Jean"));
    }
};

CV_TEST_MAIN(TestServicesWeb)
#include "tst_servicesweb.moc"

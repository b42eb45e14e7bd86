// The film server of the program's web site against a loopback server: the search query and
// answers, film records and new-films lines written row by row into a small base, the
// new-films list in Windows-1252, and the versions of the program.
#include "Base.h"
#include "BaseBuilder.h"
#include "Basic.h"
#include "HttpServer.h"
#include "Import.h"
#include "PageWeb.h"
#include "RechercheTitre.h"
#include "Recordset.h"
#include "ServeurFilms.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Telechargement.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QBuffer>
#include <QTest>

using namespace Videotheque;
using ServeurFilms::Devenir;
using ServeurFilms::TitrePris;

// QTest::addColumn and QFETCH carry their values in a QVariant, so the two types used as columns
// in titres_data must be known to the meta-type system.
Q_DECLARE_METATYPE(ServeurFilms::Devenir)
Q_DECLARE_METATYPE(ServeurFilms::TitrePris)

namespace {

// Encodes an 8 by 8 red picture in memory. fiche() decodes what the program downloaded, so the
// bytes have to be a real JPEG and not just text under a picture's name.
QByteArray Jpeg()
{
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::red);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG");
    return octets;
}

// A record page of 33 slots, some given by name.
QByteArray Fiche(const QHash<int, QString> &slots, int nombre = 33)
{
    // The leading "<html>" fills place 0 of the split page, which puts slot 1 at index 1. A slot
    // that is not in the hash still adds an empty text, so the slots after it keep their numbers.
    // With nombre at 8 the page ends after slot 8.
    QStringList s{QStringLiteral("<html>")};
    for (int i = 1; i <= nombre; ++i)
        s << slots.value(i);
    return s.join(QLatin1Char('|')).toUtf8();
}

// Runs a query and gives one text per row, its fields joined by bars in the order of the SELECT. A
// column without text leaves nothing between two bars, as in "BRAZIL|Gilliam, Terry||1985". The
// values in p fill the question marks of the query.
QStringList Lignes(const QString &sql, const Dao::Params &p = {})
{
    QStringList out;
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList champs;
        for (int i = 0; i < rs->fieldCount(); ++i)
            champs << rs->field(i).value().toString();
        out << champs.join(u'|');
    }
    return out;
}

} // namespace

// The tests share one loopback server and the program's global base. Those that read or write
// films call base() first, so no row depends on films written by the row before.
class TestServeurFilms : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::HttpServer> m_serveur;

    // Builds a base with one film per title, then opens it with the import tables. The tables are
    // closed before the base they belong to and opened only after it. The first call finds nothing
    // open, so both closing functions have to accept that.
    void base(const QStringList &titres)
    {
        FermeTablesImport();
        FermeBase();
        {
            // The builder lives in its own block so that it is gone before the same file is opened
            // through Dao.
            cvtest::BaseBuilder b(RepData + FichierBase);
            for (const QString &t : titres)
                b.film(t);
            // The country goes under the first title, or under "ZZ" when the list is empty.
            // fiche() starts from an empty list and leaves "ZZ" out when it reads the link tables.
            b.pays(titres.value(0, QStringLiteral("ZZ")), QStringLiteral("USA"), QStringLiteral("Etats-Unis"));
        }
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        OuvreTablesImport();
    }

private Q_SLOTS:
    void initTestCase()
    {
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        m_serveur = std::make_unique<cvtest::HttpServer>();
        // The program builds its requests on this global, so it is pointed at the loopback server
        // before a test fetches a page. The two pictures are served under /affiches/, while the
        // records name them without a folder.
        AdresseServeur = m_serveur->url(QStringLiteral("/"));
        m_serveur->setResponse("/affiches/alien.jpg", {200, Jpeg(), "image/jpeg"});
        m_serveur->setResponse("/affiches/photo.jpg", {200, Jpeg(), "image/jpeg"});
    }

    // Qt Test runs this after each row, also when a failed check left the test early, and after
    // tests that opened no base.
    void cleanup()
    {
        FermeTablesImport();
        FermeBase();
    }

    void requete_data()
    {
        QTest::addColumn<QStringList>("criteres"); // title, director, genre, actor
        QTest::addColumn<QString>("attendue");
        // Only criteria with text become parameters, and "&" stands between them, so a criterion
        // alone has none.
        QTest::newRow("genre alone, no &") << QStringList{"", "", "Drame", ""} << "filmsgenre=Drame";
        QTest::newRow("title in capitals, then genre")
            << QStringList{"alien", "", "Science-fiction", ""} << "filmscomprend=ALIEN&filmsgenre=Science-fiction";
        // "Scott, Ridley" is asked for as "Ridley Scott", while the actor keeps the form typed.
        QTest::newRow("director turned, actor as typed")
            << QStringList{"", "Scott, Ridley", "", "Weaver"} << "filmsreal=Ridley%20Scott&filmsact=Weaver";
        // A bare "&" would start another parameter and a bare "#" would end the query, hence %26
        // and %23. The "ë" travels as its two UTF-8 bytes.
        QTest::newRow("characters of an address encoded")
            << QStringList{"tom & jerry #1", "", "", "Noël"} << "filmscomprend=TOM%20%26%20JERRY%20%231&filmsact=No%C3%ABl";
        QTest::newRow("nothing typed") << QStringList{" ", "", "", ""} << QString();
    }

    void requete()
    {
        QFETCH(QStringList, criteres);
        QFETCH(QString, attendue);
        QCOMPARE(ServeurFilms::RequeteMultiCriteres(criteres[0], criteres[1], criteres[2], criteres[3]), attendue);
    }

    // Search answers of 11 slots a film over HTTP: the found list, the full analysis leaving
    // out the films of the base, the empty page.
    void recherche_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("analyse");
        QTest::addColumn<QStringList>("attendu");
        // The text before the first bar is place 0; ALIEN then takes places 1 to 11 and BRAZIL 12
        // to 22. Empty places count, so one bar less would shift everything after it.
        const QByteArray deux = "<b>|ALIEN|Scott, Ridley||1979|117|Horreur||USA|||Weaver"
                                "|BRAZIL|Gilliam, Terry|Stoppard, Tom|1985|142|Comedie||GBR|||Pryce|";
        QTest::newRow("two films") << deux << false
                                   << QStringList{"ALIEN|Ridley Scott|1979", "BRAZIL|Terry Gilliam et Tom Stoppard|1985"};
        QTest::newRow("full analysis leaves out the base's films")
            << deux << true << QStringList{"BRAZIL|Terry Gilliam et Tom Stoppard|1985"};
        QTest::newRow("the empty page") << QByteArray("|||") << false << QStringList{};
        QTest::newRow("a last film cut short is left out") << QByteArray("|CUBE|Natali, Vincenzo") << false
                                                           << QStringList{};
    }

    void recherche()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, analyse);
        QFETCH(QStringList, attendu);
        // ALIEN is in the base for every row, yet the row "two films" still lists it: the base
        // matters only when analyse is true.
        base({QStringLiteral("ALIEN")});
        m_serveur->setResponse("/rechfilms.php", {200, page});
        // The search leaves the split page in ChampsPageWeb, which FilmsAAfficher reads below, so
        // the answer must be registered and the search done first.
        Newmov::RechercheWeb(QStringLiteral("x"), 5000);
        QStringList lignes;
        for (const auto &l : ServeurFilms::FilmsAAfficher(ChampsPageWeb, analyse))
            lignes << l.titre + QLatin1Char('|') + l.realisateurs + QLatin1Char('|') + l.annee;
        QCOMPARE(lignes, attendu);
    }

    // A record page fetched over HTTP and written: every column, the name and link rows, the
    // pictures downloaded under free names, names from the server used only as plain names.
    void fiche_data()
    {
        QTest::addColumn<QByteArray>("page");
        // The pictures come from slots 14, 15 and 16. coulnb reads Faux for the record that gives
        // its flags as "0" and Vrai for the two that give none.
        QTest::addColumn<QStringList>("attendu"); // titre|real|real2|annee|pays|coulnb|affiche|photo1|photo2|pg|muet
        // The order is that of the table loop in fiche(), then by name within a table.
        QTest::addColumn<QStringList>("noms");    // link rows "table:nom"
        QTest::newRow("a full record")
            << Fiche({{1, "ALIEN"}, {2, "ALIEN"}, {3, "Scott, Ridley"}, {5, "1979"}, {6, "117"}, {7, "Horreur"},
                      {9, "USA"}, {14, "alien.jpg"}, {15, "photo.jpg"}, {16, "movet.bmp"}, {19, "0"},
                      {20, "Weaver, Sigourney"}, {29, "Sigourney Weaver"}, {30, "0"}, {33, "3"}})
            << QStringList{"ALIEN|Scott, Ridley||1979|USA|Faux|alien.jpg|photo.jpg|movet.bmp|3|0"}
            << QStringList{"lstreal:Scott, Ridley", "lstgenre:Horreur", "lstpays:USA", "listact:Weaver, Sigourney"};
        QTest::newRow("a short record, black and white when the flag is empty")
            << Fiche({{1, "BRAZIL"}, {3, "Gilliam, Terry"}, {5, "1985"}}, 8)
            << QStringList{"BRAZIL|Gilliam, Terry||1985||Vrai||||0|"} << QStringList{"lstreal:Gilliam, Terry"};
        // A name holding a folder, a drive or a parent path leaves its column empty, but the film
        // itself is still added.
        QTest::newRow("picture names that are no plain names are not used")
            << Fiche({{1, "CUBE"}, {5, "1997"}, {14, "../../etc/passwd"}, {15, "C:\\x.jpg"}, {16, "/tmp/y.jpg"}})
            << QStringList{"CUBE|||1997||Vrai||||0|"} << QStringList{};
    }

    void fiche()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, attendu);
        QFETCH(QStringList, noms);
        base({});
        // Pictures left by the previous row would count as taken names and change the names given
        // in this one.
        for (const QString &f : QDir(RepImages).entryList(QDir::Files))
            QFile::remove(RepImages + f);
        {
            // Puts a file where the server's photo.jpg would go, so the full record meets a taken
            // name. The block closes the file before the film is written.
            QFile pris(RepImages + QStringLiteral("photo.jpg"));
            QVERIFY(pris.open(QIODevice::WriteOnly));
            pris.write("deja la");
        }
        m_serveur->setResponse("/fichefilmdataavecpg.php", {200, page});
        QVERIFY(Newmov::RechercheWebData(QStringLiteral("X"), 5000));
        // The optional is dereferenced on the next line, so a missing page has to stop the test
        // here.
        QVERIFY(ChampsPageWeb.has_value());
        const auto r = ServeurFilms::EcritFilm(ServeurFilms::DepuisFiche(*ChampsPageWeb), TitrePris::Ignorer);
        QVERIFY2(r.devenir == Devenir::Ajoute, qPrintable(r.erreur));
        QStringList lignes = Lignes(QStringLiteral("SELECT titre, real, real2, annee, pays, coulnb, affiche, photo1, photo2, "
                                                   "pg, muet FROM movie"));
        // A photo whose name was taken is stored under the year's suffix.
        lignes.replaceInStrings(QStringLiteral("photo (1979).jpg"), QStringLiteral("photo.jpg"));
        QCOMPARE(lignes, attendu);
        QStringList liens;
        for (const char *t : {"lstreal", "lstgenre", "lstpays", "lstcompo", "listact"}) {
            // The condition drops the country row that base() stored under "ZZ"; without it each
            // record would show one more country.
            for (const QString &n : Lignes(QStringLiteral("SELECT nom FROM %1 WHERE titre <> 'ZZ' ORDER BY nom").arg(QLatin1String(t))))
                liens << QLatin1String(t) + QLatin1Char(':') + n;
        }
        QCOMPARE(liens, noms);
        // An empty entry is a picture that was not used, and movet.bmp is kept as a name without
        // asking for a file. The others must decode, which proves more than that the file exists.
        for (const QString &image : r.images) {
            if (!image.isEmpty() && image != QLatin1String("movet.bmp"))
                QVERIFY2(!QImage(RepImages + image).isNull(), qPrintable(image));
        }
        // With the suffixed name in use, the file that was there before must still hold its own
        // bytes.
        if (r.images.value(1) == QLatin1String("photo (1979).jpg")) {
            QFile ancien(RepImages + QStringLiteral("photo.jpg"));
            QVERIFY(ancien.open(QIODevice::ReadOnly));
            QCOMPARE(ancien.readAll(), QByteArray("deja la"));
        }
    }

    // Titles taken: left out, or a free title within 50 characters, however long the title and
    // however often the film comes again.
    void titres_data()
    {
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<TitrePris>("regle");
        QTest::addColumn<Devenir>("devenir");
        QTest::addColumn<QString>("attendu");
        // The sentence has 49 letters and blanks, of which 48 are kept. Adding " (1993)" makes 55,
        // so the cut at 50 leaves the title followed by " (".
        const QString t48 = QStringLiteral("UN TITRE QUI COMPTE QUARANTE HUIT LETTRES EN TOUT").left(48);
        // This text already has 53 characters, and 56 once its row adds "XYZ". A title that is too
        // long by itself is refused, whereas one that only grows too long through the year is cut.
        const QString t50 = QStringLiteral("ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFG (");
        QTest::newRow("left out") << QStringList{"ALIEN"} << "ALIEN" << TitrePris::Ignorer << Devenir::Ignore << "ALIEN";
        QTest::newRow("year after the title")
            << QStringList{"VISITEURS (LES)"} << "VISITEURS (LES)" << TitrePris::AnneeApres << Devenir::Ajoute
            << "VISITEURS (LES) (1993)";
        // The first candidate, with one year, is in the base as well, so the year is added once
        // more to that candidate.
        QTest::newRow("year again when taken")
            << QStringList{"VISITEURS (LES)", "VISITEURS (LES) (1993)"} << "VISITEURS (LES)" << TitrePris::AnneeApres
            << Devenir::Ajoute << "VISITEURS (LES) (1993) (1993)";
        QTest::newRow("year before the article")
            << QStringList{"VISITEURS (LES)"} << "VISITEURS (LES)" << TitrePris::AnneeAvantArticle << Devenir::Ajoute
            << "VISITEURS (1993) (LES)";
        QTest::newRow("48 characters cut to 50")
            << QStringList{t48} << t48 << TitrePris::AnneeApres << Devenir::Ajoute << (t48 + QStringLiteral(" (1993)")).left(50);
        // A title cut at 50 would come out the same on every turn, so a number has to make it
        // differ. " (1993 2)" takes 9 characters, which leaves 41 for the title.
        QTest::newRow("a 50-character candidate taken: the loop ends with a number")
            << QStringList{t48, (t48 + QStringLiteral(" (1993)")).left(50)} << t48 << TitrePris::AnneeApres
            << Devenir::Ajoute << t48.left(41).trimmed() + QStringLiteral(" (1993 2)");
        QTest::newRow("a title too long for the base") << QStringList{} << t50 + QStringLiteral("XYZ")
                                                       << TitrePris::AnneeApres << Devenir::Refuse << QString();
        QTest::newRow("no title") << QStringList{} << "" << TitrePris::AnneeApres << Devenir::Refuse << QString();
    }

    void titres()
    {
        QFETCH(QStringList, existants);
        QFETCH(QString, titre);
        QFETCH(TitrePris, regle);
        QFETCH(Devenir, devenir);
        QFETCH(QString, attendu);
        base(existants);
        // The line counts from 0 where a record page counts from 1: title, director and year are
        // at 0, 2 and 4 here, in slots 1, 3 and 5 there.
        QStringList ligne(34);
        ligne[0] = titre;
        ligne[4] = QStringLiteral("1993");
        ligne[2] = QStringLiteral("Poiré, Jean-Marie");
        const auto r = ServeurFilms::EcritFilm(ServeurFilms::DepuisLigneNouveautes(ligne), regle, true);
        QCOMPARE(r.devenir, devenir);
        QCOMPARE(Lignes(QStringLiteral("SELECT count(*) FROM movie")),
                 QStringList{QString::number(existants.size() + (devenir == Devenir::Ajoute ? 1 : 0))});
        // A film left out or refused must leave no director row behind; the films made by base()
        // have none, so the count is 0.
        if (devenir != Devenir::Ajoute) {
            QCOMPARE(Lignes(QStringLiteral("SELECT count(*) FROM lstreal")), QStringList{"0"});
            return;
        }
        QCOMPARE(r.titre, attendu);
        QVERIFY(attendu.size() <= 50);
        QCOMPARE(Lignes(QStringLiteral("SELECT vu, real FROM movie WHERE titre = ?"), {cv::Value(attendu)}),
                 QStringList{"0|Poiré, Jean-Marie"});
        // The link row must carry the title finally given, since that is what ties it to the film.
        QCOMPARE(Lignes(QStringLiteral("SELECT titre FROM lstreal")), QStringList{attendu});
    }

    // The new-films list: Windows-1252, heading left out, short lines filled, long ones cut, at
    // most 100 films; each line written as a film.
    void nouveautes()
    {
        // The bytes \xe9 and \xc9 are "é" and "É" in Windows-1252; read as UTF-8 they would be
        // invalid.
        QByteArray liste = "Liste des nouveaut\xe9s|du 01/12/2026\r\n";
        QStringList long41;
        // The fields c0 to c44 are four more than the 41 kept, so c40 must be the last one left.
        for (int i = 0; i < 45; ++i)
            long41 << QStringLiteral("c%1").arg(i);
        long41[0] = QStringLiteral("ENFANTS DU PARADIS (LES)");
        long41[4] = QStringLiteral("1945");
        long41[8] = QStringLiteral("FRA");
        long41[18] = long41[29] = QStringLiteral("0");
        long41[32] = QStringLiteral("1");
        long41[33] = QStringLiteral("2");
        liste += Basic::VersCp1252(long41.join(u'|')) + "\r\n";
        liste += "CIT\xc9 DES ENFANTS PERDUS (LA)|||Jeunet, Jean-Pierre|1995\r\n";
        // With the two lines above this makes 107 films: 100 are kept and 7 are counted as too
        // many. The blank last line adds nothing to either number.
        for (int i = 0; i < 105; ++i)
            liste += "FILM " + QByteArray::number(i) + "\r\n";
        liste += "\r\n";
        m_serveur->setResponse("/data/listemajtxtpg.txt", {200, liste, "text/plain; charset=windows-1252"});
        const QString fichier = RepData + QStringLiteral("listemajtxt.txt");
        QVERIFY(TelechargeFichier(AdresseServeur + QStringLiteral("data/listemajtxtpg.txt?temps=1"), fichier));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto l = ServeurFilms::LitListeNouveautes(f.readAll());
        QCOMPARE(l.films.size(), 100);
        QCOMPARE(l.lignesEnTrop, 7);
        for (const QStringList &film : l.films)
            QCOMPARE(film.size(), 41);
        QCOMPARE(l.films.at(0).at(40), QStringLiteral("c40"));
        QCOMPARE(l.films.at(1).at(0), QStringLiteral("CITÉ DES ENFANTS PERDUS (LA)"));
        QCOMPARE(l.films.at(1).at(3), QStringLiteral("Jeunet, Jean-Pierre"));
        QCOMPARE(l.films.at(1).at(30), QString());

        // The first film's title is taken in this base, so its year, 1945, goes in before the
        // article.
        base({QStringLiteral("ENFANTS DU PARADIS (LES)")});
        int ecrits = 0;
        for (int i = 0; i < 3; ++i)
            ecrits += ServeurFilms::EcritFilm(ServeurFilms::DepuisLigneNouveautes(l.films.at(i)),
                                              TitrePris::AnneeAvantArticle, true).devenir == Devenir::Ajoute;
        QCOMPARE(ecrits, 3);
        QCOMPARE(Lignes(QStringLiteral("SELECT titre, annee, pays, real2, titraf FROM movie ORDER BY titre")),
                 (QStringList{"CITÉ DES ENFANTS PERDUS (LA)|1995||Jeunet, Jean-Pierre|", "ENFANTS DU PARADIS (1945) (LES)|1945|FRA|c3|c31",
                              "ENFANTS DU PARADIS (LES)||||", "FILM 0||||"}));
    }

    void adresses_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("sure");
        // The empty text and "user@" are marks that adresses() turns into addresses on the running
        // server.
        QTest::newRow("on the server") << "" << true;
        QTest::newRow("another host") << "http://exemple.invalid/small/1.jpg" << false;
        // The host is the server's own, so comparing hosts alone would not be enough.
        QTest::newRow("another port") << "http://127.0.0.1:1/small/1.jpg" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("with a user") << "user@" << false;
    }

    void adresses()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, sure);
        const QString serveur = m_serveur->url(QStringLiteral("/"));
        if (adresse.isEmpty())
            adresse = serveur + QStringLiteral("small/1.jpg");
        else if (adresse == QLatin1String("user@"))
            adresse = QString(serveur).replace(QStringLiteral("http://"), QStringLiteral("http://x@")) + QStringLiteral("1.jpg");
        QCOMPARE(ServeurFilms::AdresseDuServeur(adresse), sure);
    }

    void nomsInstallation()
    {
        QCOMPARE(ServeurFilms::NomInstallation(QStringLiteral("6.3")), QStringLiteral("cinariaupdate6_3.exe"));
        // Dropping the dots would turn 6.2.3, 6.23 and 62.3 all into 623, and one version's file
        // could pass for another's.
        QVERIFY(ServeurFilms::NomInstallation(QStringLiteral("6.2.3")) != ServeurFilms::NomInstallation(QStringLiteral("62.3")));
        QVERIFY(ServeurFilms::NomInstallation(QStringLiteral("6.23")) != ServeurFilms::NomInstallation(QStringLiteral("62.3")));
        // A text that is no version number gives an empty name, so no path can slip into the file
        // name.
        QCOMPARE(ServeurFilms::NomInstallation(QStringLiteral("../x")), QString());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
CV_TEST_MAIN(TestServeurFilms)
#include "tst_serveurfilms.moc"

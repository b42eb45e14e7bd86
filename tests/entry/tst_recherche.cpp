// The look-up of a typed title in the other collections (a base of this program and a real
// Access file of an older layout) and on a loopback film server, the reading of a found film
// into the form, and the import logs.
#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "HttpServer.h"
#include "JetFile.h"
#include "JournauxImport.h"
#include "PageWeb.h"
#include "RechercheTitre.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;
using Newmov::FilmTrouve;

Q_DECLARE_METATYPE(FilmTrouve)

namespace {

// Keeps the order and any duplicates of the list, so the comparisons built on it also check the
// order in which films are returned.
QStringList titres(const QList<FilmTrouve> &films)
{
    QStringList t;
    for (const FilmTrouve &f : films)
        t << f.titre;
    return t;
}

// A collection saved by an older Access version: fewer columns, no title in the language of
// origin, no second director or genre.
void ecritAncienneBase(const QString &chemin)
{
    using T = cvtest::JetFile::Type;
    cvtest::JetFile jet(cvtest::JetFile::Version::Jet4);
    // The rows are positional, one value per declared column. The second film fills only its title
    // and director and leaves the other seven columns Null. There is no titre_vo, real2, genre2 or
    // coulnb column, so a reader that assumes the newer layout would trip here.
    jet.addTable(QStringLiteral("movie"),
                 {{QStringLiteral("titre"), T::Text, 50},
                  {QStringLiteral("real"), T::Text, 50},
                  {QStringLiteral("annee"), T::Text, 4},
                  {QStringLiteral("duree"), T::Text, 3},
                  {QStringLiteral("genre"), T::Text, 50},
                  {QStringLiteral("pays"), T::Text, 3},
                  {QStringLiteral("avec"), T::Text, 255},
                  {QStringLiteral("acteur1"), T::Text, 50},
                  {QStringLiteral("affiche"), T::Text, 255}},
                 {{QStringLiteral("GRAND BLEU (LE)"), QStringLiteral("Besson, Luc"), QStringLiteral("1988"),
                   QStringLiteral("168"), QStringLiteral("Aventure"), QStringLiteral("FRA"),
                   QStringLiteral("Jean-Marc Barr"), QStringLiteral("Barr, Jean-Marc"), QStringLiteral("bleu.jpg")},
                  {QStringLiteral("BLEU COMME L'ENFER"), QStringLiteral("Boisset, Yves"), QVariant(), QVariant(),
                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    // QVERIFY leaves the function with a plain return, which is why this helper returns void. A
    // failure is recorded, but initTestCase goes on after the call.
    QVERIFY(jet.write(chemin));
}

} // namespace

// Qt Test runs initTestCase first, then the slots in declaration order, each once per row of its
// _data twin. The collections written at the start are shared by the later slots, and so are the
// program's globals (RepData, AdresseServeur, ChampsPageWeb, BaseFilms), so a slot sets those it
// depends on before calling the code under test.
class TestRecherche : public QObject
{
    Q_OBJECT

    QString m_dossier;

private Q_SLOTS:
    void initTestCase()
    {
        // File names are appended to these folders with no separator, so the paths returned must
        // already end with one.
        m_dossier = cvtest::DossierDonnees(QStringLiteral("Recherche"));
        RepData = m_dossier;
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        // The active base holds the searched title as well. The rows of bases() list no node for
        // it, so a look-up that failed to skip FichierBase would show up as an extra node.
        cvtest::BaseBuilder(m_dossier + FichierBase).film(QStringLiteral("GRAND BLEU (LE)"));
        // The first film is built around gaps: actors in slots 1 and 4 only, an empty third
        // country, and a photo1 whose file is never created. The next two differ in their year,
        // Null for one and an empty string for the other, which lignesDetail tells apart. BIG BLUE
        // is stored after GRAND BLEU (LE) but expected before it, so results must come sorted by
        // title rather than in storage order.
        cvtest::BaseBuilder(m_dossier + QStringLiteral("BDD_Paul.mdb"))
            .film(QStringLiteral("GRAND BLEU (LE)"),
                  {{"real", cv::Value("RURARUZUZ, Riruda")}, {"real2", cv::Value("RADIV, Zarazu")},
                   {"annee", cv::Value("1988")}, {"duree", cv::Value("118")}, {"genre", cv::Value("Aventure")},
                   {"genre2", cv::Value("Drame")}, {"pays", cv::Value("USA")}, {"pays2", cv::Value("GBR")},
                   {"pays3", cv::Value("")}, {"avec", cv::Value("Jean Reno")}, {"acteur1", cv::Value("Reno, Jean")},
                   {"acteur4", cv::Value("Barr, Jean-Marc")}, {"compositeur", cv::Value("Serra, Eric")},
                   {"affiche", cv::Value("bleu.jpg")}, {"photo1", cv::Value("absente.jpg")}, {"coulnb", cv::Value(true)}})
            .film(QStringLiteral("BIG BLUE"), {{"titre_vo", cv::Value("LE GRAND BLEU ORIGINAL")}, {"annee", cv::Value::null()}})
            .film(QStringLiteral("HOMME PRESSE (L')"), {{"annee", cv::Value("")}})
            .film(QStringLiteral("AUTRE"));
        QFile dat(m_dossier + QStringLiteral("BDD_Paul.dat"));
        QVERIFY(dat.open(QIODevice::WriteOnly));
        // The display name is the first line up to the comma: "Collection de Paul, 2010" is shown
        // as "Base Collection de Paul".
        dat.write("Collection de Paul, 2010\r\n12/03/2020\r\n");
        dat.close();
        ecritAncienneBase(m_dossier + QStringLiteral("BDD_Tessel.mdb"));
        // The template also contains the searched title, so it would appear in bases() if it were
        // not left out of the look-up.
        cvtest::BaseBuilder(m_dossier + QStringLiteral("BDD_Default.mdb")).film(QStringLiteral("GRAND BLEU (LE)"));
        // Has the extension of a base but plain text inside. It stays in the folder that bases()
        // searches, and filmAutreBase opens it directly to check that an unreadable base gives no
        // film.
        QFile damaged(m_dossier + QStringLiteral("Abimee.mdb"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("ceci n'est pas une base");
        damaged.close();
        // Only the existence of this file matters: its three bytes are no picture, but they let
        // filmAutreBase keep "bleu.jpg" as the poster, while "absente.jpg" is dropped.
        QFile bleu(RepImages + QStringLiteral("bleu.jpg"));
        QVERIFY(bleu.open(QIODevice::WriteOnly));
        bleu.write("jpg");
    }

    void bases_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("noeuds"); // "node text: titles"
        QTest::newRow("stored form with article, both layouts")
            << QStringLiteral("GRAND BLEU (LE)")
            << QStringList{"Base Collection de Paul: GRAND BLEU (LE)", "Base Cinaria Tessel: GRAND BLEU (LE)"};
        // BIG BLUE is found through its titre_vo, "LE GRAND BLEU ORIGINAL", so the text may match
        // in the middle of a field and in any case. The older base lacks that column and must
        // still be searched by titre alone.
        QTest::newRow("title in the language of origin, any case")
            << QStringLiteral("grand bleu")
            << QStringList{"Base Collection de Paul: BIG BLUE|GRAND BLEU (LE)", "Base Cinaria Tessel: GRAND BLEU (LE)"};
        // The apostrophe must be taken as an ordinary character of the title; treated as a string
        // delimiter in a query, it would make the look-up fail instead of finding one film in each
        // base.
        QTest::newRow("quote in the text") << QStringLiteral("L'")
                                           << QStringList{"Base Collection de Paul: HOMME PRESSE (L')",
                                                          "Base Cinaria Tessel: BLEU COMME L'ENFER"};
        // A base without a match gives no node at all, rather than a node with an empty film list.
        QTest::newRow("nothing found") << QStringLiteral("INTROUVABLE") << QStringList{};
    }
    void bases()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, noeuds);
        QStringList obtenus;
        for (const Newmov::SourceTrouvee &s : Newmov::ChercheDansBases(RepData, FichierBase, texte))
            obtenus << s.texte + QStringLiteral(": ") + titres(s.films).join(QLatin1Char('|'));
        QCOMPARE(obtenus, noeuds);
    }

    void nomsDesBases_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("nom"); // "<none>" when not listed
        QTest::newRow("descriptor") << QStringLiteral("BDD_Paul.mdb") << QStringLiteral("Base Collection de Paul");
        // The file name is recognised whatever its case.
        QTest::newRow("Tessel") << QStringLiteral("bdd_tessel.MDB") << QStringLiteral("Base Cinaria Tessel");
        QTest::newRow("Brume") << QStringLiteral("BDD_Brume.mdb") << QStringLiteral("Base Cinaria Brume");
        QTest::newRow("template") << QStringLiteral("BDD_Default.mdb") << QStringLiteral("<none>");
        // With no descriptor beside it, the file name itself serves as the display name. Neither
        // this base nor BDD_Brume.mdb is created by the set-up, so naming must not depend on
        // opening the file.
        QTest::newRow("other") << QStringLiteral("BDD_Films2.mdb") << QStringLiteral("BDD_Films2.mdb");
    }
    void nomsDesBases()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, nom);
        // The marker keeps a base that must not be listed distinct from one whose name is empty.
        QCOMPARE(Newmov::NomAffichageBase(m_dossier, fichier).value_or(QStringLiteral("<none>")), nom);
    }

    void lignesDetail_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("lignes");
        // Names stored as "Surname, First name" are turned round for display, labels take the
        // plural when there are two values, and the empty third country adds no trailing comma.
        QTest::newRow("two directors, two genres, two countries")
            << QStringLiteral("GRAND BLEU (LE)")
            << QStringList{"Réalisateurs : Riruda RURARUZUZ et Zarazu RADIV", "Année : 1988", "Durée : 118mn",
                           "Genres : Aventure et Drame", "Pays : USA, GBR", "Avec : Jean Reno"};
        // Columns not given are Null: their lines are left out, the director's line never is.
        QTest::newRow("Null year left out") << QStringLiteral("BIG BLUE") << QStringList{"Réalisateur : "};
        QTest::newRow("empty year kept") << QStringLiteral("HOMME PRESSE (L')")
                                         << QStringList{"Réalisateur : ", "Année : "};
    }
    void lignesDetail()
    {
        QFETCH(QString, titre);
        QFETCH(QStringList, lignes);
        const auto films = Newmov::ChercheDansBase(m_dossier + QStringLiteral("BDD_Paul.mdb"), titre);
        // The result is tested before it is dereferenced, and the list before first(), which must
        // not be called on an empty list.
        QVERIFY(films && !films->isEmpty());
        QCOMPARE(Newmov::LignesDetail(films->first()), lignes);
    }

    void reponsesDuServeur_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("titres");
        // Slot 0 is skipped and each film takes 11 slots, with its title first: 12 slots are 1 +
        // 11, one film. In the next row 23 slots are 1 + 2 x 11, with titles in slots 1 and 12,
        // and the blanks around ALIEN are trimmed.
        QTest::newRow("12 slots, one film")
            << QByteArray("|TITANIC|Cameron, James||1997|194|Drame||USA|||DiCaprio, Leonardo") << QStringList{"TITANIC"};
        QTest::newRow("23 slots, two films")
            << QByteArray("x| ALIEN |Scott, Ridley||1979|117|SF||USA|GBR||Sigourney Weaver|ALIENS|Cameron, James||1986|137|SF|"
                          "|USA|||Sigourney Weaver")
            << QStringList{"ALIEN", "ALIENS"};
        // 14 slots: A fills 1 to 11, then B has only two of its 11 and is dropped as incomplete.
        QTest::newRow("left-over slots ignored") << QByteArray("|A|b||1|2|g||FRA|||x|B|c") << QStringList{"A"};
        QTest::newRow("empty page") << QByteArray("|||") << QStringList{};
        QTest::newRow("blank page") << QByteArray("   ") << QStringList{};
        // The block is complete, but a film without a title is not kept.
        QTest::newRow("empty first title") << QByteArray("||Cameron, James||1997|194|Drame||USA|||x") << QStringList{};
    }
    void reponsesDuServeur()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, titres);
        // A new server for each row starts with an empty request log, which the count of exactly
        // one request below relies on. It is declared after page, so it is destroyed before the
        // data its handler captures by reference.
        cvtest::HttpServer serveur;
        serveur.setHandler("/rechfilms.php", [&](const auto &) { return cvtest::HttpServer::Response{200, page}; });
        AdresseServeur = serveur.url(QStringLiteral("/"));
        QVERIFY(Newmov::RechercheWeb(QStringLiteral("l'homme bleu")));
        QCOMPARE(serveur.requests().size(), 1);
        // The title is put in upper case, then percent-encoded: the apostrophe becomes %27 and the
        // space %20.
        QCOMPARE(serveur.requests().first().path, QByteArray("/rechfilms.php?filmscomprend=L%27HOMME%20BLEU"));
        // The fetched column is also called titres and hides the helper, hence the leading "::".
        // The slots travel from RechercheWeb to FilmsDuServeur through the global ChampsPageWeb.
        QCOMPARE(::titres(Newmov::FilmsDuServeur(ChampsPageWeb)), titres);
    }

    // An error page or a server that does not answer in time gives no slots and asks nothing.
    void serveurSansReponse_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<int>("attente");
        QTest::newRow("error page") << 500 << 0;
        QTest::newRow("page not found") << 404 << 0;
        // The status and body are good here; only the 3000 ms delay, against the 500 ms allowed by
        // the call, makes the look-up fail.
        QTest::newRow("timeout") << 200 << 3000;
    }
    void serveurSansReponse()
    {
        QFETCH(int, statut);
        QFETCH(int, attente);
        cvtest::HttpServer serveur;
        cvtest::HttpServer::Response r{statut, "|TITANIC|Cameron, James||1997|194|Drame||USA|||x"};
        r.delayMs = attente;
        serveur.setResponse("/fichefilmdataavecpg.php", r);
        AdresseServeur = serveur.url(QStringLiteral("/"));
        // Slots left by an earlier look-up. A failed one must clear them, otherwise the previous
        // film would be taken for the new answer.
        ChampsPageWeb = QStringList{QString(), QStringLiteral("ANCIEN")};
        Dialogues::Script script;
        QVERIFY(!Newmov::RechercheWebData(QStringLiteral("Titanic"), 500));
        QVERIFY(!ChampsPageWeb.has_value());
        QVERIFY(Newmov::FilmsDuServeur(ChampsPageWeb).isEmpty());
        QCOMPARE(script.questions().size(), 0);
    }

    // Unlike an error page or a timeout, a refused connection is reported to the user, in exactly
    // one message. The address is read before close() so that it points to a port where nothing
    // listens any more.
    void serveurInjoignable()
    {
        cvtest::HttpServer serveur;
        AdresseServeur = serveur.url(QStringLiteral("/"));
        serveur.close();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        QVERIFY(!Newmov::RechercheWeb(QStringLiteral("TITANIC"), 2000));
        QVERIFY(!ChampsPageWeb.has_value());
        QCOMPARE(script.questions().size(), 1);
        QVERIFY(script.questions().first().texte.startsWith(QLatin1String("Le site Cinaria est actuellement indisponible.")));
    }

    void filmAutreBase_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("attendu"); // acteurs | réalisateurs | genres | compositeurs | affiche | photo1 | nb
        // Actors from slots 1 and 4 come out as a list without holes. A poster whose file exists
        // keeps its name; a photo whose file is missing becomes an empty string.
        QTest::newRow("gap in actors, existing poster, missing photo")
            << QStringLiteral("BDD_Paul.mdb") << QStringLiteral("GRAND BLEU (LE)")
            << QStringList{"Reno, Jean;Barr, Jean-Marc", "RURARUZUZ, Riruda;RADIV, Zarazu", "Aventure;Drame", "Serra, Eric", "bleu.jpg", "", "1"};
        QTest::newRow("older layout, missing columns skipped")
            << QStringLiteral("BDD_Tessel.mdb") << QStringLiteral("GRAND BLEU (LE)")
            << QStringList{"Barr, Jean-Marc", "Besson, Luc", "Aventure", "", "bleu.jpg", "", "0"};
        QTest::newRow("poster absent from the images folder")
            << QStringLiteral("BDD_Paul.mdb") << QStringLiteral("AUTRE") << QStringList{"", "", "", "", "MOVET.BMP", "", "0"};
    }
    void filmAutreBase()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, titre);
        QFETCH(QStringList, attendu);
        const auto f = Newmov::FilmAutreBase(m_dossier + fichier, titre, RepImages);
        QVERIFY(f.has_value());
        QCOMPARE(f->titre, titre);
        const QStringList obtenu{f->acteurs.join(QLatin1Char(';')), f->realisateurs.join(QLatin1Char(';')),
                                 f->genres.join(QLatin1Char(';')), f->compositeurs.join(QLatin1Char(';')),
                                 f->affiche, f->photo1, f->noirEtBlanc ? "1" : "0"};
        QCOMPARE(obtenu, attendu);
        // An unknown title and an unreadable file both give no value, so the caller cannot tell
        // one from the other by the result.
        QVERIFY(!Newmov::FilmAutreBase(m_dossier + fichier, QStringLiteral("PAS LA"), RepImages).has_value());
        QVERIFY(!Newmov::FilmAutreBase(m_dossier + QStringLiteral("Abimee.mdb"), titre, RepImages).has_value());
    }

    void filmDuServeur_data()
    {
        QTest::addColumn<QStringList>("champs");
        QTest::addColumn<QStringList>("attendu"); // titre | réals | genres | pays | affiche | photos | acteurs | nb | pg
        // A single film's record is numbered differently from the search list: 34 slots, with
        // directors from 3, genres from 7, countries from 9, poster in 14, photos in 15 and 16,
        // actors from 20. Blank slots such as 4 and 21 are dropped from the lists.
        QStringList complet(34);
        complet[1] = " TITANIC ";
        complet[3] = "Cameron, James";
        complet[4] = "  ";
        complet[5] = "1997";
        complet[7] = "Drame";
        complet[8] = "Romance";
        complet[9] = "USA";
        complet[14] = "titanic.jpg";
        // A name containing folders is refused and photo1 stays empty. The next photo does not
        // move up: the expected ";t2.jpg" shows it still in photo2.
        complet[15] = "../../etc/passwd";
        complet[16] = "t2.jpg";
        // "-1" is the way Access stores True and means black and white here; the following row
        // uses "0" for colour.
        complet[19] = "-1";
        complet[20] = " DiCaprio, Leonardo ";
        complet[22] = "Winslet, Kate";
        complet[33] = "3";
        QTest::newRow("whole record") << complet
                                      << QStringList{"TITANIC", "Cameron, James", "Drame;Romance", "USA,,", "titanic.jpg",
                                                     ";t2.jpg", "DiCaprio, Leonardo;Winslet, Kate", "1", "3"};
        QStringList couleur = complet;
        couleur[19] = "0";
        // A class outside the known list falls back to "0", as it does when the slot is missing.
        couleur[33] = "9";
        QTest::newRow("colour film, class out of the list") << couleur
            << QStringList{"TITANIC", "Cameron, James", "Drame;Romance", "USA,,", "titanic.jpg", ";t2.jpg",
                           "DiCaprio, Leonardo;Winslet, Kate", "0", "0"};
        QTest::newRow("short record") << QStringList{"", "COURT", "", "Nom, Prénom"}
                                      << QStringList{"COURT", "Nom, Prénom", "", ",,", "movet.bmp", ";", "", "0", "0"};
    }
    void filmDuServeur()
    {
        QFETCH(QStringList, champs);
        QFETCH(QStringList, attendu);
        const Newmov::FicheSaisie f = Newmov::FilmDuServeur(champs);
        // Countries and photos have fixed positions, so they are joined with their empty entries,
        // while the other lists hold only filled values.
        const QStringList obtenu{f.titre, f.realisateurs.join(';'), f.genres.join(';'),
                                 f.pays[0] + ',' + f.pays[1] + ',' + f.pays[2], f.affiche, f.photo1 + ';' + f.photo2,
                                 f.acteurs.join(';'), f.noirEtBlanc ? "1" : "0", f.pg};
        QCOMPARE(obtenu, attendu);
    }

    void journaux()
    {
        QFile::remove(RepUtilisateur + Newmov::FichierImportIgnores);
        // Exactly "1" is a command that deletes the log, not a title; with no log present it must
        // not create one. "1 " with a trailing space is written as an ordinary title.
        Newmov::FicAjoutIgnore(QStringLiteral("1"));
        QVERIFY(!QFile::exists(RepUtilisateur + Newmov::FichierImportIgnores));
        Newmov::FicAjoutIgnore(QStringLiteral("ÉTÉ MEURTRIER (L')"));
        Newmov::FicAjoutIgnore(QStringLiteral("1 "));
        QFile ignores(RepUtilisateur + Newmov::FichierImportIgnores);
        QVERIFY(ignores.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ignores.readAll()), QStringLiteral("ÉTÉ MEURTRIER (L')\r\n1 \r\n"));
        // Windows refuses to delete an open file, so the log is closed before the next call
        // removes it.
        ignores.close();
        Newmov::FicAjoutIgnore(QStringLiteral("1"));
        QVERIFY(!QFile::exists(RepUtilisateur + Newmov::FichierImportIgnores));

        // 17 slots are the fewest that reach index 16, the second photo. Slot 15 is left empty to
        // check that it still takes up its column.
        ChampsPageWeb = QStringList(17);
        (*ChampsPageWeb)[14] = QStringLiteral("a.jpg");
        (*ChampsPageWeb)[16] = QStringLiteral("c.jpg");
        Newmov::FicAjoutOk(QStringLiteral("1"));
        Newmov::FicAjoutOk(QStringLiteral("TITANIC"));
        Newmov::FicAjoutOk(QStringLiteral("UN TITRE DE QUATORZE+"));
        QFile ok(RepUtilisateur + Newmov::FichierImportOk);
        QVERIFY(ok.open(QIODevice::ReadOnly));
        // Fields start at multiples of 14 characters. TITANIC is padded to 14, a.jpg follows, the
        // empty photo fills the zone at 28 and c.jpg starts at 42. The 21-character title runs
        // past the first zone, so everything after it moves on by 14.
        QCOMPARE(QString::fromUtf8(ok.readAll()),
                 QStringLiteral("TITANIC       a.jpg                       c.jpg\r\n"
                                "UN TITRE DE QUATORZE+       a.jpg                       c.jpg\r\n"));
    }

    void libellePays_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nom");
        QTest::newRow("known") << QStringLiteral("FRA") << QStringLiteral("France");
        QTest::newRow("unknown") << QStringLiteral("XYZ") << QString();
        QTest::newRow("blank") << QStringLiteral("   ") << QString();
    }
    void libellePays()
    {
        QFETCH(QString, code);
        QFETCH(QString, nom);
        // Closes whatever base is still open, including one left by a previous row: a failing
        // QCOMPARE returns before the FermeBase at the end.
        FermeBase();
        const QString chemin = cvtest::DossierDonnees() + QStringLiteral("BDD_Pays.mdb");
        cvtest::BaseBuilder(chemin).film(QStringLiteral("F")).pays(QStringLiteral("F"), QStringLiteral("FRA"), QStringLiteral("France"));
        BaseFilms = Dao::Database::open(chemin);
        // An unknown or blank code gives an empty name. QCOMPARE treats a null and an empty
        // QString as equal, so either passes.
        QCOMPARE(Newmov::RechercheLibellePays(code), nom);
        FermeBase();
    }
};

CV_TEST_MAIN(TestRecherche)
#include "tst_recherche.moc"

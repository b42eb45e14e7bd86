// The film record of a new film: the row, its name counters and link rows, the transaction
// that keeps a failed save from leaving anything behind, duplicating, and the last films.
#include "Base.h"
#include "BaseBuilder.h"
#include "FicheSaisie.h"
#include "Form2Etat.h"
#include "Import.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;
using Newmov::FicheSaisie;

// Runs the film-entry code against small databases built on disk for the occasion, then reads the
// tables back with SQL. Most tests call ouvre, which rebuilds the file around one seeded film and
// reopens the shared globals BaseFilms and RsFilms; they then save or duplicate a FicheSaisie and
// compare rows, counters and links with the seeded values. Expected numbers therefore depend on
// the seed: a counter of 2 can mean one seeded use plus one save. The metatype declaration lets a
// FicheSaisie travel through QtTest's data columns into QFETCH.
Q_DECLARE_METATYPE(FicheSaisie)

namespace {

using Colonnes = QMap<QString, QString>;

// Counter of a name in its table, -1 when the name is not there.
long compteur(const QString &table, const QString &colonne, const QString &nom)
{
    // The counter column depends on the table: real and composit spell it nbf, the others read
    // here spell it nbf_. Adding a table to the tests means checking which spelling it uses.
    const QString compte = table.compare(QLatin1String("real"), Qt::CaseInsensitive) == 0
                                   || table.compare(QLatin1String("composit"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("nbf")
                               : QStringLiteral("nbf_");
    // Table and column names cannot be bound as parameters, so they are formatted into the text;
    // the name itself is bound, which spares any quoting of apostrophes.
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(compte, table, colonne),
                                       Dao::RecordsetType::Snapshot, {cv::Value(nom)});
    // The -1 keeps "no row" apart from a row whose counter is 0, so a test can prove that a name
    // was not written.
    return rs->eof() ? -1 : long(rs->value(compte).toLongLong());
}

// Counts the rows a query returns, with optional bound parameters.
long lignes(const QString &sql, const Dao::Params &params = {})
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, params);
    // In DAO a snapshot's recordCount covers the records reached so far, so the cursor goes to the
    // end first. This also runs on an empty result, which the next line turns into 0.
    rs->moveLast();
    return rs->eof() && rs->bof() ? 0 : rs->recordCount();
}

// Reads one column of a film as text. A missing film and a Null column come back as two distinct
// markers, so neither can pass for an empty string in an expected value.
QString colonneFilm(const QString &titre, const QString &colonne)
{
    // The title is matched as stored, so callers pass it already trimmed. All columns are selected
    // because the wanted one is picked by name afterwards.
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                                       {cv::Value(titre)});
    if (rs->eof())
        return QStringLiteral("<absent>");
    const cv::Value v = rs->value(colonne);
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

// Sample card shared by several tests. Blanks are left on purpose around the original title,
// divers, the second actor and the first photo, so that the stored values show the trimming.
FicheSaisie complete()
{
    FicheSaisie f;
    f.titre = QStringLiteral("VISITEURS (LES)");
    f.titreVo = QStringLiteral("  THE VISITORS ");
    f.annee = QStringLiteral("1993");
    f.duree = QStringLiteral("107");
    f.divers = QStringLiteral(" César ");
    f.roman = QStringLiteral("Scénario original");
    f.resume = QStringLiteral("Un chevalier du Moyen Âge ...");
    f.acteurs = {QStringLiteral("Reno, Jean"), QStringLiteral("  Clavier, Christian  "), QStringLiteral("Lemercier, Valérie")};
    f.realisateurs = {QStringLiteral("Poiré, Jean-Marie")};
    f.compositeurs = {QStringLiteral("Levy, Eric")};
    f.genres = {QStringLiteral("Comédie"), QStringLiteral("Fantastique")};
    // Three cases in one list: FRA is in the seeded country table, ZZZ is not, and the empty third
    // slot must give an empty pays3 and no link, hence two rows expected in lstpays.
    f.pays = {QStringLiteral("FRA"), QStringLiteral("ZZZ"), QString()};
    f.affiche = QStringLiteral("visiteurs.jpg");
    f.photo1 = QStringLiteral(" v1.jpg ");
    f.noirEtBlanc = true;
    f.muet = true;
    f.vu = true;
    f.pg = QStringLiteral("3");
    return f;
}

} // namespace

// QtTest runs a slot once per row of its matching _data slot. Since the tests write to the base,
// those that save through the globals call ouvre first, so no row sees what an earlier one saved.
class TestFicheSaisie : public QObject
{
    Q_OBJECT

    QString m_chemin;

    // Rebuilds the base and points the globals at it. The optional callback adds tables or films
    // through the builder before the file is opened by the code under test.
    void ouvre(const std::function<void(cvtest::BaseBuilder &)> &construit = {})
    {
        // The previous base is closed before the globals describing its location change and the
        // file is built again.
        FermeBase();
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Saisie.mdb");
        m_chemin = RepData + FichierBase;
        {
            // The inner block ends the builder's life before Database::open is called on the same
            // path.
            cvtest::BaseBuilder b(m_chemin);
            // The seed behind the expected counts: Comédie and FRA are each used once, by ALIEN,
            // and the year 1993 is written directly with a counter of 4. Saving a 1993 comedy from
            // FRA must then give 2, 2 and 5.
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dtajout"), cv::Value("300000000")}})
                .realisateur(QStringLiteral("ALIEN"), QStringLiteral("Scott, Ridley"))
                .genre(QStringLiteral("ALIEN"), QStringLiteral("Comédie"))
                .pays(QStringLiteral("ALIEN"), QStringLiteral("FRA"), QStringLiteral("France"))
                .ligne(QStringLiteral("annee"), {{QStringLiteral("lib_"), cv::Value("1993")}, {QStringLiteral("nbf_"), cv::Value(4)}});
            // The default argument is an empty std::function, which tests false; calling it would
            // throw std::bad_function_call.
            if (construit)
                construit(b);
        }
        BaseFilms = Dao::Database::open(m_chemin);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        // A DAO seek works on the current index, so this must be set before any test seeks a title
        // in RsFilms.
        RsFilms->setIndex(QStringLiteral("titre"));
        // The save raises these flags. Clearing them here lets a test attribute their state to its
        // own save.
        MajListeFilms = MajListeAnnees = MajListeNoms = false;
    }

private Q_SLOTS:
    // QtTest calls this after each data row, including when a failed QCOMPARE has left the test
    // early, so the base does not stay open.
    void cleanup() { FermeBase(); }

    // Each row pairs a card with the columns to check. A column missing from the map is not
    // checked, so a new column needs its own entry.
    void ligneDuFilm_data()
    {
        QTest::addColumn<FicheSaisie>("fiche");
        QTest::addColumn<Colonnes>("attendues");
        FicheSaisie titreSeul;
        // The blanks around the title check that the row is stored under the trimmed title.
        titreSeul.titre = QStringLiteral("  PETIT FILM ");
        // Flags do not all read back alike: coulnb gives the words Vrai or Faux, while muet, vu
        // and the media columns give 1 or 0.
        QTest::newRow("title only: placeholders") << titreSeul << Colonnes{
            {"titre", "PETIT FILM"}, {"real", "Inconnu"}, {"real2", ""}, {"genre", "Inconnu"}, {"genre2", ""},
            {"compositeur", ""}, {"compo2", ""}, {"pays", "INC"}, {"pays2", ""}, {"annee", "0000"},
            {"affiche", "movet.bmp"}, {"photo1", ""}, {"acteur1", ""}, {"acteur8", ""}, {"avec", ""},
            {"coulnb", "Faux"}, {"muet", "0"}, {"vu", "0"}, {"pg", "0"}, {"note", ""}, {"k7", "0"}, {"cdv", "0"},
            {"dvd", "0"}, {"dvdhd", "0"}, {"dvdbr", "0"}, {"divx", "0"}, {"pret", "0"}, {"dtmodif", ""},
            {"dtmodiftxt", ""}, {"yt_idvideo", ""}, {"titre_cd", ""}, {"wavefic", ""}};
        QTest::newRow("every field, trimmed") << complete() << Colonnes{
            {"titre", "VISITEURS (LES)"}, {"titre_vo", "THE VISITORS"}, {"real", "Poiré, Jean-Marie"}, {"real2", ""},
            {"genre", "Comédie"}, {"genre2", "Fantastique"}, {"compositeur", "Levy, Eric"}, {"pays", "FRA"},
            {"pays2", "ZZZ"}, {"pays3", ""}, {"annee", "1993"}, {"duree", "107"}, {"divers", "César"},
            {"acteur1", "Reno, Jean"}, {"acteur2", "Clavier, Christian"}, {"acteur4", ""},
            {"avec", "Jean Reno, Christian Clavier, Valérie Lemercier"}, {"affiche", "visiteurs.jpg"},
            {"photo1", "v1.jpg"}, {"photo2", ""}, {"coulnb", "Vrai"}, {"muet", "1"}, {"vu", "1"}, {"pg", "3"}};
        FicheSaisie affiche = titreSeul;
        // An untouched card stores movet.bmp, but one whose poster was emptied stores MOVET.BMP.
        // The comparison is case-sensitive, so the two spellings are distinct expectations.
        affiche.affiche.clear();
        QTest::newRow("empty poster slot") << affiche << Colonnes{{"affiche", "MOVET.BMP"}};
        FicheSaisie huit = titreSeul;
        for (int i = 1; i <= 8; ++i)
            huit.acteurs << QStringLiteral("Nom%1, Prénom%1").arg(i);
        // A ninth actor, one more than the eight columns. The expected cast line stops after eight
        // names, so this one must be dropped.
        huit.acteurs << QStringLiteral("Madonna");
        // Index 7 is the eighth slot: Nom8 gives way to a name without a comma, which must appear
        // unchanged in both acteur8 and the cast line.
        huit.acteurs.replace(7, QStringLiteral("Madonna"));
        QTest::newRow("eight actors, one without comma") << huit << Colonnes{
            {"acteur1", "Nom1, Prénom1"}, {"acteur8", "Madonna"},
            {"avec", "Prénom1 Nom1, Prénom2 Nom2, Prénom3 Nom3, Prénom4 Nom4, Prénom5 Nom5, Prénom6 Nom6, "
                     "Prénom7 Nom7, Madonna"}};
    }
    // Saves the card and compares the listed columns, then checks the date added and what the save
    // leaves in the shared state.
    void ligneDuFilm()
    {
        QFETCH(FicheSaisie, fiche);
        QFETCH(Colonnes, attendues);
        ouvre();
        // Puts the shared recordset on a known film, so the check after the save can tell whether
        // adding a row moved it.
        RsFilms->seek(QStringLiteral("="), {cv::Value("ALIEN")});
        // The clock is read on both sides of the save; the stored date must fall between the two.
        const QDateTime avant = QDateTime::currentDateTime();
        QCOMPARE(Newmov::AjoutFilm(fiche), Newmov::ResultatAjout::Ajoute);
        const QDateTime apres = QDateTime::currentDateTime();
        // The row is looked up by its stored title, which has lost the blanks of the card.
        const QString titre = fiche.titre.trimmed();
        for (auto it = attendues.cbegin(); it != attendues.cend(); ++it)
            QVERIFY2(colonneFilm(titre, it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + colonneFilm(titre, it.key())));
        const qint64 stamp = colonneFilm(titre, QStringLiteral("dtajout")).toLongLong();
        // Both bounds are inclusive because the values are in seconds: a quick save often has the
        // same second before, during and after.
        QVERIFY(stamp >= Newmov::SecondesLocales(avant) && stamp <= Newmov::SecondesLocales(apres));
        // The current film stays the one it was; the readers are told.
        QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
        QVERIFY(MajListeFilms && MajListeAnnees && MajListeNoms);
    }

    // Follows two saves in one base, a full card and then a title alone, through the name tables
    // and the link tables.
    void compteursEtLiens()
    {
        ouvre();
        QCOMPARE(Newmov::AjoutFilm(complete()), Newmov::ResultatAjout::Ajoute);
        const QString t = QStringLiteral("VISITEURS (LES)");
        QCOMPARE(compteur(QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("Poiré, Jean-Marie")), 1L);
        // One use from ALIEN plus this save; Fantastique, which the seed lacks, starts at 1.
        QCOMPARE(compteur(QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("Comédie")), 2L);
        QCOMPARE(compteur(QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("Fantastique")), 1L);
        QCOMPARE(compteur(QStringLiteral("composit"), QStringLiteral("lib"), QStringLiteral("Levy, Eric")), 1L);
        // The card has blanks around this name. Finding it without them shows that the actor table
        // holds the trimmed form, and the listact check further down shows the same for the link.
        QCOMPARE(compteur(QStringLiteral("acteur"), QStringLiteral("lib_"), QStringLiteral("Clavier, Christian")), 1L);
        QCOMPARE(compteur(QStringLiteral("pays"), QStringLiteral("abv_"), QStringLiteral("FRA")), 2L);
        // A code the country table lacks gets its row, without a name.
        QCOMPARE(compteur(QStringLiteral("pays"), QStringLiteral("abv_"), QStringLiteral("ZZZ")), 1L);
        QCOMPARE(colonneFilm(t, QStringLiteral("pays2")), QStringLiteral("ZZZ"));
        // The seeded 4 plus one, which shows that the existing year row was updated.
        QCOMPARE(compteur(QStringLiteral("annee"), QStringLiteral("lib_"), QStringLiteral("1993")), 5L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM listact WHERE titre = ?"), {cv::Value(t)}), 3L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM listact WHERE nom = ?"), {cv::Value("Clavier, Christian")}), 1L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstgenre WHERE titre = ?"), {cv::Value(t)}), 2L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstpays WHERE titre = ?"), {cv::Value(t)}), 2L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstreal WHERE titre = ?"), {cv::Value(t)}), 1L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstcompo WHERE titre = ?"), {cv::Value(t)}), 1L);

        // A title only: the placeholders are counted and linked, no composer is.
        FicheSaisie seul;
        // The other fields keep their defaults, so the save itself has to supply Inconnu, INC and
        // 0000.
        seul.titre = QStringLiteral("SEUL");
        QCOMPARE(Newmov::AjoutFilm(seul), Newmov::ResultatAjout::Ajoute);
        QCOMPARE(compteur(QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("Inconnu")), 1L);
        QCOMPARE(compteur(QStringLiteral("pays"), QStringLiteral("abv_"), QStringLiteral("INC")), 1L);
        QCOMPARE(compteur(QStringLiteral("annee"), QStringLiteral("lib_"), QStringLiteral("0000")), 1L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstcompo WHERE titre = ?"), {cv::Value("SEUL")}), 0L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstgenre WHERE titre = ?"), {cv::Value("SEUL")}), 1L);
    }

    // A save that is refused or fails writes nothing at all: no row, no counter, no link.
    void rienSansEnregistrement_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("titreVo");
        // An int column rather than the enum leaves room for the exception case next to the result
        // codes.
        QTest::addColumn<int>("attendu"); // ResultatAjout, or -1 for a database error
        const QString vo = QStringLiteral("THE VISITORS");
        QTest::newRow("blank title") << QStringLiteral("   ") << vo << int(Newmov::ResultatAjout::TitreVide);
        QTest::newRow("same title") << QStringLiteral("ALIEN") << vo << int(Newmov::ResultatAjout::TitreExistant);
        QTest::newRow("same title, other case") << QStringLiteral("alien") << vo << int(Newmov::ResultatAjout::TitreExistant);
        QTest::newRow("title too long for its column") << QString(60, QLatin1Char('X')) << vo
                                                       << int(Newmov::ResultatAjout::TitreTropLong);
        // Fifty X and one more character make 51, the shortest title that must be refused; the row
        // above tests a length well beyond the limit.
        QTest::newRow("title one past its column") << QString(50, QLatin1Char('X')) + QStringLiteral("(") << vo
                                                   << int(Newmov::ResultatAjout::TitreTropLong);
        // The title is acceptable here, so the 60-character original title gets past the title
        // checks and the failure surfaces as a cv::Error instead of a result code.
        QTest::newRow("a column refuses its value") << QStringLiteral("NOUVEAU") << QString(60, QLatin1Char('V')) << -1;
    }
    // Attempts the save, then compares the tables with the seed, whichever way the save was
    // stopped.
    void rienSansEnregistrement()
    {
        QFETCH(QString, titre);
        QFETCH(QString, titreVo);
        QFETCH(int, attendu);
        ouvre();
        // The rest of the card is valid and full, so a partial write would show up in the genre,
        // year, actor or link tables.
        FicheSaisie f = complete();
        f.titre = titre;
        f.titreVo = titreVo;
        int obtenu = -1;
        try {
            obtenu = int(Newmov::AjoutFilm(f));
        } catch (const cv::Error &) {
            obtenu = -1;
        }
        QCOMPARE(obtenu, attendu);
        // The one remaining row is ALIEN. Likewise 1 for Comédie, 4 for 1993 and the single
        // lstgenre link are the seed's own values.
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM movie")), 1L);
        QCOMPARE(compteur(QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("Comédie")), 1L);
        QCOMPARE(compteur(QStringLiteral("annee"), QStringLiteral("lib_"), QStringLiteral("1993")), 4L);
        // The actor is absent from the seed, so -1 means that not even a row with a zero counter
        // was left.
        QCOMPARE(compteur(QStringLiteral("acteur"), QStringLiteral("lib_"), QStringLiteral("Reno, Jean")), -1L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM listact")), 0L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstgenre")), 1L);
        // A depth of 0 shows that the failed save left no transaction open, which would otherwise
        // enclose the next one.
        QCOMPARE(BaseFilms->transactionDepth(), 0);
        QVERIFY(!MajListeFilms);
        // The base still takes the next film.
        f.titre = QStringLiteral("APRES");
        // The overlong original title must go, or the last data row would fail again for the same
        // reason.
        f.titreVo.clear();
        QCOMPARE(Newmov::AjoutFilm(f), Newmov::ResultatAjout::Ajoute);
    }

    // Expected results of the name writer. Repeating a name for one film is not filtered: two
    // calls give a counter of 2 and two links. A blank or Null name writes nothing and comes back
    // untouched, while a padded one comes back trimmed.
    void ecrivainsDeNoms_data()
    {
        QTest::addColumn<QStringList>("noms"); // "<Null>" for a Null name
        QTest::addColumn<long>("compte");
        QTest::addColumn<long>("liens");
        QTest::addColumn<QString>("rendu"); // the caller's variable after the last call
        QTest::newRow("new name") << QStringList{"Nolan, Chris"} << 1L << 1L << QStringLiteral("Nolan, Chris");
        QTest::newRow("twice for one film") << QStringList{"Nolan, Chris", "Nolan, Chris"} << 2L << 2L
                                            << QStringLiteral("Nolan, Chris");
        QTest::newRow("blanks around") << QStringList{"  Nolan, Chris  "} << 1L << 1L << QStringLiteral("Nolan, Chris");
        QTest::newRow("blank name") << QStringList{"   "} << -1L << 0L << QStringLiteral("   ");
        QTest::newRow("Null name") << QStringList{"<Null>"} << -1L << 0L << QStringLiteral("<Null>");
    }
    // Calls the name writer directly on the import recordsets, without going through a whole film
    // save.
    void ecrivainsDeNoms()
    {
        QFETCH(QStringList, noms);
        QFETCH(long, compte);
        QFETCH(long, liens);
        QFETCH(QString, rendu);
        ouvre();
        OuvreTablesImport();
        // Declared outside the loop because the writer changes it: its content after the last call
        // is part of what is checked.
        cv::Value v;
        for (const QString &n : noms) {
            v = n == QLatin1String("<Null>") ? cv::Value::null() : cv::Value(n);
            // F is just a title for the link row; no such film exists in movie, and the writer
            // does not need one.
            Newmov::AjoutRealCompoGenre(*RsImportReal, QStringLiteral("real"), *RsImportLstReal, QStringLiteral("F"), v);
        }
        // The import tables are closed before the results are read back through new recordsets.
        FermeTablesImport();
        QCOMPARE(v.isNull() ? QStringLiteral("<Null>") : v.toString(), rendu);
        QCOMPARE(compteur(QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("Nolan, Chris")), compte);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM lstreal WHERE titre = 'F'")), liens);
    }

    // A name table spelled in capitals is found by its column names all the same.
    void colonnesEnMajuscules()
    {
        // The extra tables are created while the builder is still open. The name table uses LIB
        // and NBF where real has lib and nbf, and its index bears the table's own name.
        ouvre([](cvtest::BaseBuilder &b) {
            Dao::TableDef t{QStringLiteral("noms"), {Dao::FieldDef::text(QStringLiteral("LIB"), 50),
                                                     Dao::FieldDef::of(QStringLiteral("NBF"), Dao::DataType::Long)},
                            {Dao::IndexDef{QStringLiteral("noms"), {{QStringLiteral("LIB"), false}}}}};
            b.db().createTable(t);
            b.db().createTable({QStringLiteral("liens"), {Dao::FieldDef::text(QStringLiteral("titre"), 50),
                                                          Dao::FieldDef::text(QStringLiteral("nom"), 50)}, {}});
        });
        auto noms = BaseFilms->openRecordset(QStringLiteral("noms"));
        auto liens = BaseFilms->openRecordset(QStringLiteral("liens"));
        // The first pass adds the name, the second must find it again. A fresh value is made each
        // time because the writer may alter its argument.
        for (int i = 0; i < 2; ++i) {
            cv::Value v(QStringLiteral("Kubrick, Stanley"));
            Newmov::AjoutRealCompoGenre(*noms, QStringLiteral("noms"), *liens, QStringLiteral("F"), v);
        }
        noms.reset();
        liens.reset();
        // Asking for NBF = 2 and expecting one row rules out two separate rows with a counter of
        // 1, which is what a failed lookup would leave.
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM noms WHERE LIB = 'Kubrick, Stanley' AND NBF = 2")), 1L);
        QCOMPARE(lignes(QStringLiteral("SELECT * FROM liens")), 2L);
    }

    // A name is turned around at its comma, so "Gabin, Jean" gives "Jean Gabin"; without a comma
    // it is kept as it is. Letter case does not change, and an empty list gives an empty line.
    void ligneAvec_data()
    {
        QTest::addColumn<QStringList>("acteurs");
        QTest::addColumn<QString>("avec");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one") << QStringList{"RURARUZUZ, Riruda"} << QStringLiteral("Riruda RURARUZUZ");
        QTest::newRow("no comma") << QStringList{"Arletty", "Gabin, Jean"} << QStringLiteral("Arletty, Jean Gabin");
    }
    // Works on the list alone, so no base is opened.
    void ligneAvec()
    {
        QFETCH(QStringList, acteurs);
        QFETCH(QString, avec);
        QCOMPARE(Newmov::LigneAvec(acteurs), avec);
    }

    // Each row gives the columns of a stored film and the card its duplicate must equal. Fields
    // left unset in the expected card must come back with their defaults.
    void duplique_data()
    {
        QTest::addColumn<cvtest::Champs>("champs");
        QTest::addColumn<FicheSaisie>("attendue");
        // The source literals hold accented UTF-8 text, so they are decoded explicitly before
        // being wrapped as database values.
        const auto v = [](const char *s) { return cv::Value(QString::fromUtf8(s)); };
        FicheSaisie complet;
        // From "VISITEURS (LES)" the article moves back to the front and "(2)" is added, which
        // also keeps the copy from clashing with its source when saved.
        complet.titre = QStringLiteral("LES VISITEURS (2)");
        complet.titreVo = QStringLiteral("THE VISITORS");
        complet.realisateurs = {QStringLiteral("Poiré, Jean-Marie"), QStringLiteral("Autre, Réal")};
        complet.genres = {QStringLiteral("Comédie")};
        complet.pays = {QStringLiteral("FRA"), QStringLiteral("BEL"), QStringLiteral("ITA")};
        complet.annee = QStringLiteral("1993");
        complet.resume = QStringLiteral("Résumé");
        // The source fills acteur1 and acteur3 but not acteur2: the copy closes the gap and keeps
        // the order.
        complet.acteurs = {QStringLiteral("Reno, Jean"), QStringLiteral("Clavier, Christian")};
        // Set from coulnb. The source's vu, pg and muet are filled too, but the expected card
        // leaves them at their defaults, as it does the duration and the poster.
        complet.noirEtBlanc = true;
        QTest::newRow("whole film, duration and pictures not copied")
            << cvtest::Champs{{"titre_vo", v("THE VISITORS")}, {"real", v("Poiré, Jean-Marie")}, {"real2", v("Autre, Réal")},
                              {"genre", v("Comédie")}, {"pays", v("FRA")}, {"pays2", v("BEL")}, {"pays3", v("ITA")},
                              {"annee", v("1993")}, {"duree", v("107")}, {"resume", v("Résumé")},
                              {"acteur1", v("Reno, Jean")}, {"acteur3", v("Clavier, Christian")}, {"coulnb", cv::Value(true)},
                              {"affiche", v("v.jpg")}, {"vu", v("1")}, {"pg", v("2")}, {"muet", v("1")}}
            << complet;
        FicheSaisie troisSansDeux;
        troisSansDeux.titre = QStringLiteral("LES VISITEURS (2)");
        // With pays2 empty, the GBR held in pays3 is not taken over: the copy keeps USA and two
        // empty slots.
        troisSansDeux.pays = {QStringLiteral("USA"), QString(), QString()};
        QTest::newRow("third country without a second")
            << cvtest::Champs{{"pays", v("USA")}, {"pays3", v("GBR")}} << troisSansDeux;
    }
    // Stores the source film, duplicates it from the current record and then saves the copy beside
    // it.
    void duplique()
    {
        QFETCH(cvtest::Champs, champs);
        QFETCH(FicheSaisie, attendue);
        ouvre([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("VISITEURS (LES)"), champs); });
        // Duplique reads the record the recordset stands on, so the film must be found first.
        RsFilms->seek(QStringLiteral("="), {cv::Value("VISITEURS (LES)")});
        const FicheSaisie copie = Newmov::Duplique(*RsFilms);
        // Fields are compared one at a time before the whole card, so a failure points at the
        // field that differs.
        QCOMPARE(copie.titre, attendue.titre);
        QCOMPARE(copie.titreVo, attendue.titreVo);
        QCOMPARE(copie.realisateurs, attendue.realisateurs);
        QCOMPARE(copie.genres, attendue.genres);
        QCOMPARE(copie.compositeurs, attendue.compositeurs);
        QVERIFY(copie.pays == attendue.pays);
        QCOMPARE(copie.acteurs, attendue.acteurs);
        QVERIFY(copie == attendue);
        // Saved as it stands, the copy is a film of its own.
        QCOMPARE(Newmov::AjoutFilm(copie), Newmov::ResultatAjout::Ajoute);
        // The expected value is an empty text. A Null column would read as "<Null>" and fail here.
        QCOMPARE(colonneFilm(QStringLiteral("LES VISITEURS (2)"), QStringLiteral("duree")), QString());
    }

    // Films are numbered in order of date added, so the highest number is the newest. The rows
    // cover none, fewer than the limit and more than the limit.
    void derniersFilms_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("empty collection") << 0 << QStringList{};
        QTest::newRow("seven films, newest first")
            << 7 << QStringList{"F7", "F6", "F5", "F4", "F3", "F2", "F1"};
        QStringList vingt;
        // Counts from 25 down to 6, which makes exactly twenty titles; F5 to F1 are the oldest and
        // must be left out.
        for (int i = 25; i > 5; --i)
            vingt << QStringLiteral("F%1").arg(i);
        QTest::newRow("twenty of twenty-five") << 25 << vingt;
    }
    // Builds its own file instead of calling ouvre, because DerniersFilms takes a path and does
    // not need the shared globals.
    void derniersFilms()
    {
        QFETCH(int, nombre);
        QFETCH(QStringList, attendus);
        FermeBase();
        const QString chemin = cvtest::DossierDonnees() + QStringLiteral("BDD_Derniers.mdb");
        {
            // The dates step by 3 across the change from nine to ten digits: F4 gets 999999999 and
            // F5 gets 1000000002. A text sort would place F4 ahead of F7, so the seven-film row
            // fails unless dates are compared as numbers.
            cvtest::BaseBuilder b(chemin);
            // Times before 2001 have nine digits: as text "999999990" would sort above "1000000000".
            for (int i = 1; i <= nombre; ++i)
                b.film(QStringLiteral("F%1").arg(i),
                       {{QStringLiteral("dtajout"), cv::Value(QString::number(999999990LL + (i - 1) * 3))}});
        }
        QCOMPARE(Newmov::DerniersFilms(chemin), attendus);
        // A path with no file behind it must give an empty list, not an exception.
        QCOMPARE(Newmov::DerniersFilms(chemin + QStringLiteral(".absente")), QStringList{});
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp; without it
// the meta-object code would be missing at link time.
CV_TEST_MAIN(TestFicheSaisie)
#include "tst_fichesaisie.moc"

// The collection layout built from code, compared with the layout the program reads and writes.
#include "BaseBuilder.h"
#include "Error.h"
#include "Pays.h"
#include "Schema.h"
#include "TestMain.h"

#include <QtTest>

using Dao::DataType;

namespace {

// Path of the template base, under the directory named by the environment variable CINARIA_LIB. If
// the variable is not set, the path becomes /BDD_Default.mdb. The tests that use it open it
// read-only, so the template stays as it is.
QString gabarit()
{
    return qEnvironmentVariable("CINARIA_LIB") + QStringLiteral("/BDD_Default.mdb");
}

// Collects one column in the order the source gives it. The source can be a stored query's name or
// an SQL text. Nothing is sorted and duplicates are kept, so comparing the result with a list also
// checks the query's order and that no film comes twice.
QStringList titres(Dao::Database &db, const QString &source, const QString &colonne = QStringLiteral("titre"))
{
    QStringList liste;
    auto rs = db.openRecordset(source, Dao::RecordsetType::Snapshot);
    while (!rs->eof()) {
        liste << rs->value(colonne).toString();
        rs->moveNext();
    }
    return liste;
}

} // namespace

// Works on two kinds of base. The files found through CINARIA_LIB are opened read-only and checked
// for columns, indexes, queries and fixed rows, while rules that need writing are tried on
// temporary bases built by BaseBuilder or from the SQL that Schema produces. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once for each row given there.
class TestSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colonnes_data();
    void colonnes();
    void index_data();
    void index();
    void requetesStockees_data();
    void requetesStockees();
    void titreCle();
    void colonnesObligatoires();
    void gabaritTientUnFilm();
    void basesLivreesGarnies_data();
    void basesLivreesGarnies();
    void instructionsJet();
};

// One row for each column checked. A width above 0 must match exactly; 0 leaves the width open for
// a text and has no bearing on other types.
void TestSchema::colonnes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("largeur"); // 0: a text whose width the template fixes, at least 1

    const int texte = int(DataType::Text);
    const int memo = int(DataType::Memo);
    const int entier = int(DataType::Integer);
    const int longue = int(DataType::Long);
    const int date = int(DataType::Date);
    const int ouiNon = int(DataType::Boolean);
    // Plain C strings keep the table compact. They are read as Latin-1 further down, so names are
    // to be kept to ASCII.
    struct Ligne { const char *table; const char *colonne; int type; int largeur; };
    const Ligne lignes[] = {
        {"movie", "titre", texte, 50}, {"movie", "titre_vo", texte, 50}, {"movie", "real", texte, 0},
        {"movie", "real2", texte, 0}, {"movie", "genre", texte, 0}, {"movie", "genre2", texte, 0},
        {"movie", "pays", texte, 3}, {"movie", "pays2", texte, 3}, {"movie", "pays3", texte, 3},
        {"movie", "compositeur", texte, 0}, {"movie", "compo2", texte, 0}, {"movie", "acteur1", texte, 0},
        {"movie", "acteur8", texte, 0}, {"movie", "avec", texte, 0}, {"movie", "annee", texte, 0},
        {"movie", "duree", texte, 3}, {"movie", "resume", memo, 0}, {"movie", "roman", texte, 50},
        {"movie", "divers", texte, 50}, {"movie", "affiche", texte, 0}, {"movie", "photo1", texte, 0},
        {"movie", "photo2", texte, 0}, {"movie", "coulnb", ouiNon, 0}, {"movie", "muet", texte, 1},
        {"movie", "note", texte, 1}, {"movie", "vu", texte, 1}, {"movie", "pg", texte, 1},
        {"movie", "k7", texte, 1}, {"movie", "cdv", texte, 1}, {"movie", "dvd", texte, 1},
        {"movie", "dvdhd", texte, 1}, {"movie", "dvdbr", texte, 1}, {"movie", "divx", texte, 1},
        {"movie", "pret", texte, 1}, {"movie", "numk7", texte, 0}, {"movie", "dtajout", texte, 0},
        {"movie", "dtmodif", texte, 20}, {"movie", "dtmodiftxt", texte, 50}, {"movie", "titre_cd", texte, 40},
        {"movie", "rep_ima", texte, 0}, {"movie", "titraf", texte, 0}, {"movie", "rep_dvd", texte, 0},
        {"movie", "yt_idvideo", texte, 30}, {"movie", "yt_title", texte, 100}, {"movie", "yt_image", texte, 100},
        {"movie", "audio_titre", texte, 40}, {"movie", "audio_piste", texte, 0},
        {"movie", "audio_chksum", texte, 0}, {"movie", "audio_compl", texte, 0}, {"movie", "ext_mus", texte, 0},
        {"movie", "wavefic", texte, 50}, {"movie", "wavefic2", texte, 50}, {"movie", "wavefic5", texte, 50},
        {"k7", "titre", texte, 50}, {"k7", "id", texte, 1}, {"k7", "num", entier, 0},
        {"k7", "numcdv", entier, 0}, {"k7", "numdvd", entier, 0}, {"k7", "numdvdhd", entier, 0},
        {"k7", "numdvdbr", entier, 0}, {"k7", "ordre", longue, 0}, {"k7", "zone", texte, 0},
        {"k7", "source", texte, 0}, {"k7", "type_k7", texte, 0}, {"k7", "prix", texte, 0},
        {"k7", "achat", texte, 0}, {"k7", "Bonus1", texte, 0}, {"k7", "Bonus2", texte, 0},
        {"k7", "langues", texte, 0}, {"k7", "soustitres", texte, 0}, {"k7", "coffret", texte, 1},
        {"k7", "coffret_nb", texte, 2}, {"k7", "face", texte, 1}, {"k7", "repaint", texte, 1},
        {"k7", "en3D", texte, 1}, {"k7", "en4K", texte, 1}, {"k7", "notec", texte, 2},
        {"k7", "dtajout", texte, 20},
        {"divx", "d_titre", texte, 50}, {"divx", "d_path", texte, 50}, {"divx", "d_ficname", texte, 0},
        {"divx", "d_tfic", texte, 10}, {"divx", "d_nbcd", longue, 0}, {"divx", "d_tcd1", longue, 0},
        {"divx", "d_tcd2", longue, 0}, {"divx", "d_divers", texte, 40}, {"divx", "d_dt", texte, 15},
        {"divx", "d_aq", texte, 0}, {"divx", "d_vo", texte, 0}, {"divx", "d_titre_dvd", texte, 0},
        {"divx", "hd", texte, 1}, {"divx", "hdLight", texte, 1}, {"divx", "en4K", texte, 1},
        {"divx", "en4kLight", texte, 1}, {"divx", "repaint", texte, 1}, {"divx", "dtajout", texte, 20},
        {"histopret", "h_titre", texte, 50}, {"histopret", "h_nom", texte, 30}, {"histopret", "h_date", date, 0},
        {"histopret", "h_date_retour", date, 0}, {"histopret", "h_type_support", texte, 1},
        {"histopret", "h_encours", texte, 1},
        {"adresse", "a_nom", texte, 30}, {"adresse", "a_adr1", texte, 30}, {"adresse", "a_cpville", texte, 30},
        {"adresse", "a_tel3", texte, 30},
        {"acteur", "lib_", texte, 0}, {"acteur", "nbf_", longue, 0}, {"real", "lib", texte, 0},
        {"real", "nbf", longue, 0}, {"composit", "lib", texte, 0}, {"composit", "nbf", longue, 0},
        {"genre", "lib_", texte, 0}, {"genre", "nbf_", longue, 0}, {"pays", "lib_", texte, 0},
        {"pays", "abv_", texte, 3}, {"pays", "nbf_", longue, 0}, {"annee", "lib_", texte, 0},
        {"listact", "titre", texte, 50}, {"listact", "nom", texte, 0}, {"lstreal", "nom", texte, 0},
        {"lstcompo", "nom", texte, 0}, {"lstgenre", "nom", texte, 0}, {"lstpays", "nom", texte, 3},
        {"FilmsLies", "titre", texte, 50}, {"FilmsLies", "titrelies", texte, 50},
        {"stars", "id", texte, 1}, {"stars", "lib", texte, 25},
        {"infostat", "datestat", texte, 0}, {"infostat", "heurestat", texte, 0}, {"infostat", "nbfi", longue, 0},
        {"infostat", "NBK7", longue, 0}, {"infostat", "nbdivx", longue, 0}, {"infostat", "star5", longue, 0},
        {"jaquette", "titre", texte, 50}, {"jaquette", "compo", texte, 25}, {"jaquette", "champindex", texte, 0},
        {"jaquette", "divxtxt", texte, 80},
        {"infosed", "txted", texte, 0}, {"infosed", "util", texte, 0},
    };
    // The row is named after its table and column, such as movie.titre, so a failure points at the
    // column and a single row can be run by that name.
    for (const Ligne &l : lignes)
        QTest::addRow("%s.%s", l.table, l.colonne)
            << QString::fromLatin1(l.table) << QString::fromLatin1(l.colonne) << l.type << l.largeur;
}

// Checks one column of the template: that it exists, its exact name, its type, its width and
// whether it takes an empty text.
void TestSchema::colonnes()
{
    QFETCH(QString, table);
    QFETCH(QString, colonne);
    QFETCH(int, type);
    QFETCH(int, largeur);
    auto db = Dao::Database::open(gabarit(), Dao::OpenMode::ReadOnly);
    // The field pointer taken next points into this definition, which therefore has to stay alive
    // until the end of the test.
    const Dao::TableDef def = db->tableDef(table);
    const Dao::FieldDef *f = def.field(colonne);
    // Stops the test when the column is missing, before the pointer is used.
    QVERIFY2(f, qPrintable(table + QLatin1Char('.') + colonne));
    // Compares the stored spelling, capitals included, so k7.Bonus1 written as bonus1 would fail
    // here even if the lookup had found it.
    QCOMPARE(f->name, colonne);
    QCOMPARE(int(f->type), type);
    // divx.d_tfic is listed with 10 and must have exactly that size. movie.real is listed with 0
    // and passes with any size from 1 to 255, the longest a Jet text column can be.
    if (largeur > 0)
        QCOMPARE(f->size, largeur);
    else if (type == int(DataType::Text))
        QVERIFY(f->size >= 1 && f->size <= 255);
    // Text columns must accept the empty text, except vu and pg, which refuse it;
    // colonnesObligatoires shows that refusal for vu.
    if (type == int(DataType::Text) && colonne.compare(QLatin1String("vu")) != 0
        && colonne.compare(QLatin1String("pg")) != 0)
        QVERIFY(f->allowZeroLength);
}

// One row for each index, with its fields in order, separated by blanks. For example "-nbf_ lib_"
// sorts by falling film count and then by name.
void TestSchema::index_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("champs"); // "-" marks a descending field

    // Index names belong to their table: pays is an index on the country column in movie, and on
    // the country's name in the table pays.
    struct Ligne { const char *table; const char *index; const char *champs; };
    const Ligne lignes[] = {
        {"movie", "titre", "titre"}, {"movie", "divx", "divx titre"}, {"movie", "pret", "pret titre"},
        {"movie", "ext_mus", "ext_mus"}, {"movie", "Genre", "genre"}, {"movie", "Real", "real"},
        {"movie", "compo", "compositeur"}, {"movie", "pays", "pays"}, {"movie", "annee", "annee"},
        {"movie", "titre_cd", "titre_cd"}, {"movie", "audio_titre", "audio_titre"}, {"movie", "note", "note"},
        {"movie", "k7", "k7 titre"}, {"movie", "cdv", "cdv titre"}, {"movie", "dvd", "dvd titre"},
        {"movie", "dvdhd", "dvdhd titre"}, {"movie", "dvdbr", "dvdbr titre"},
        {"k7", "titre", "titre"}, {"k7", "k7", "num"}, {"k7", "cdv", "numcdv"}, {"k7", "dvd", "numdvd"},
        {"k7", "idtitre", "id titre"}, {"k7", "k7ordre", "num ordre"}, {"k7", "dvdordre", "numdvd ordre"},
        {"k7", "dvdbrordre", "numdvdbr ordre"}, {"k7", "dvdhdordre", "numdvdhd ordre"},
        {"k7", "dvdbr", "numdvdbr titre"}, {"k7", "dvdhd", "numdvdhd titre"},
        {"divx", "divxtitre", "d_titre"}, {"divx", "titredvd", "d_titre_dvd"},
        {"histopret", "histotitre", "h_titre"}, {"histopret", "histosupport", "h_titre h_type_support h_encours"},
        {"histopret", "histonom", "h_nom h_titre"}, {"adresse", "nom", "a_nom"},
        {"acteur", "acteur", "lib_"}, {"acteur", "nbfilms", "-nbf_ lib_"}, {"real", "real", "lib"},
        {"real", "nbfilms", "-nbf lib"}, {"composit", "composit", "lib"}, {"composit", "nbfilms", "-nbf lib"},
        {"genre", "genre", "lib_"}, {"genre", "nbfilms", "-nbf_ lib_"}, {"pays", "abv", "abv_"},
        {"pays", "pays", "lib_"}, {"pays", "nbfilms", "-nbf_ lib_"}, {"annee", "annee", "lib_"},
        {"listact", "acteur", "nom titre"}, {"lstreal", "real", "nom titre"}, {"lstcompo", "compo", "nom titre"},
        {"lstgenre", "genre", "nom titre"}, {"lstpays", "pays", "nom titre"},
        {"FilmsLies", "titrendx", "titre"}, {"FilmsLies", "titreliesndx", "titre titrelies"},
    };
    // The field list is split at the blanks, so "h_titre h_type_support h_encours" becomes three
    // fields; a field name cannot contain a blank here.
    for (const Ligne &l : lignes)
        QTest::addRow("%s.%s", l.table, l.index) << QString::fromLatin1(l.table) << QString::fromLatin1(l.index)
                                                 << QString::fromLatin1(l.champs).split(QLatin1Char(' '));
}

// Checks one index of the template: its exact name, then its fields with their order and
// direction.
void TestSchema::index()
{
    QFETCH(QString, table);
    QFETCH(QString, index);
    QFETCH(QStringList, champs);
    auto db = Dao::Database::open(gabarit(), Dao::OpenMode::ReadOnly);
    const Dao::TableDef def = db->tableDef(table);
    const Dao::IndexDef *i = def.index(index);
    // A missing index ends the test here, before the pointer is followed.
    QVERIFY2(i, qPrintable(table + QLatin1Char('.') + index));
    QCOMPARE(i->name, index);
    // Writes the index found in the notation of the data rows: a descending nbf_ followed by lib_
    // gives "-nbf_" and "lib_". One comparison then covers number, order and direction of the
    // fields.
    QStringList trouves;
    for (const Dao::IndexField &f : i->fields)
        trouves << (f.descending ? QStringLiteral("-") : QString()) + f.name;
    QCOMPARE(trouves, champs);
}

// Gives the titles that each stored query must return for the films A to K seeded in
// requetesStockees. The second argument given to k7 there decides which of the reck queries a film
// belongs to.
void TestSchema::requetesStockees_data()
{
    QTest::addColumn<QString>("requete");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QStringList>("attendus");

    // Turns "A B C" into a list of three titles. Empty parts are skipped, so an empty text would
    // mean that no row is expected.
    auto l = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    const QString titre = QStringLiteral("titre");
    QTest::newRow("titres: every film") << "titres" << titre << l("A B C D E F G H I J K");
    QTest::newRow("avec affiche: not blank, not movet.bmp") << "avec affiche" << titre << l("J");
    QTest::newRow("avec ba: a trailer file") << "avec ba" << titre << l("I");
    // The two films qualify in different ways: J through wavefic, K through audio_titre.
    QTest::newRow("avec mus: music files or audio CD") << "avec mus" << titre << l("J K");
    QTest::newRow("titre cd") << "titre cd" << "titre_cd" << l("ROM1");
    QTest::newRow("audio titre") << "audio titre" << "audio_titre" << l("CD1");
    // A to G have at least one row in k7. H has a row in divx alone, so it is missing here and
    // appears in reck701.
    QTest::newRow("reck70: any physical support") << "reck70" << titre << l("A B C D E F G");
    QTest::newRow("reck701: supports and video files") << "reck701" << titre << l("A B C D E F G H");
    QTest::newRow("reck71: tape in French") << "reck71" << titre << l("A");
    // A has a k7 row with "1" and another with "2", so it belongs to this query as well as to
    // reck71; B has just the "2".
    QTest::newRow("reck73: tape original version") << "reck73" << titre << l("A B");
    // A matches with both of its rows and must still be listed once.
    QTest::newRow("reck713: tape both") << "reck713" << titre << l("A B");
    QTest::newRow("reck72: video CD French") << "reck72" << titre << l("C");
    QTest::newRow("reck74: video CD original") << "reck74" << titre << l("D");
    QTest::newRow("reck724: video CD both") << "reck724" << titre << l("C D");
    // Asked for in capitals, unlike the other reck queries: the name of a stored query is found
    // whatever its case. E has two rows with "5", one of them with face set, and must come out
    // once.
    QTest::newRow("reck75: DVD, copies included") << "RECK75" << titre << l("E");
    QTest::newRow("reck76: DVD HD") << "reck76" << titre << l("F");
    QTest::newRow("reck77: Blu-Ray") << "reck77" << titre << l("G");
    // Joins the three disc queries above it: E has "5", F has "6" and G has "7".
    QTest::newRow("reck756: DVD, DVD HD, Blu-Ray") << "reck756" << titre << l("E F G");
}

// Builds a base with eleven films, runs one stored query on it and compares the chosen column with
// the expected list, order included.
void TestSchema::requetesStockees()
{
    QFETCH(QString, requete);
    QFETCH(QString, colonne);
    QFETCH(QStringList, attendus);
    // Declared before the builder, so it is destroyed after it: the base is closed by the time its
    // directory is removed.
    QTemporaryDir dir;
    cvtest::BaseBuilder b(dir.filePath(QStringLiteral("BDD_Test.mdb")));
    // Inserted out of order: every query sorts by title.
    b.film("K", {{"audio_titre", "CD1"}, {"titre_cd", "ROM1"}})
        .film("A").film("B").film("C").film("D").film("E").film("F").film("G").film("H")
        .film("I", {{"affiche", "MOVET.BMP"}, {"rep_ima", "ba.avi"}})
        .film("J", {{"affiche", "j.jpg"}, {"wavefic", "j.mp3"}})
        .k7("A", "1", 1).k7("A", "2", 2).k7("B", "2", 3).k7("C", "3", 1).k7("D", "4", 2)
        .k7("E", "5", 1, {{"face", "1"}}).k7("E", "5", 2).k7("F", "6", 3).k7("G", "7", 4).divx("H");
    QCOMPARE(titres(b.db(), requete, colonne), attendus);
    // The data slot has 18 rows, one for each stored query. A query added to the schema makes this
    // fail until it gets a row of its own.
    QCOMPARE(int(Schema::Requetes().size()), 18);
}

// The title is the key of movie and ignores case, so ALIEN and alien cannot both be stored.
void TestSchema::titreCle()
{
    QTemporaryDir dir;
    cvtest::BaseBuilder b(dir.filePath(QStringLiteral("BDD_Test.mdb")));
    b.film("ALIEN");
    try {
        b.film("alien");
        // Reached when the second insert goes through; QFAIL then ends the test as failed.
        QFAIL("a second film of the same title, in another case, was stored");
    } catch (const cv::Error &e) {
        // 3022 is the Jet error for a duplicate value in a unique index. Checking the number keeps
        // another failure from passing for this one.
        QCOMPARE(e.number(), 3022L);
    }
}

// Shows that columns which must not be empty fill themselves: a row inserted with its title alone
// gets "0" in them.
void TestSchema::colonnesObligatoires()
{
    QTemporaryDir dir;
    cvtest::BaseBuilder b(dir.filePath(QStringLiteral("BDD_Test.mdb")));
    // FailOnError makes a refused insert raise an error here, instead of leaving an empty table
    // for the reads below.
    b.db().execute(QStringLiteral("INSERT INTO movie (titre) VALUES ('X')"), {}, Dao::FailOnError);
    b.db().execute(QStringLiteral("INSERT INTO divx (d_titre) VALUES ('X')"), {}, Dao::FailOnError);
    // The table holds one row and a fresh recordset stands on its first, so the values are read
    // without any move.
    auto rs = b.db().openRecordset(QStringLiteral("SELECT vu, pg FROM movie"), Dao::RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("vu")).toString(), QStringLiteral("0"));
    QCOMPARE(rs->value(QStringLiteral("pg")).toString(), QStringLiteral("0"));
    auto d = b.db().openRecordset(QStringLiteral("SELECT hdLight, en4K, en4kLight FROM divx"),
                                  Dao::RecordsetType::Snapshot);
    // The three columns are compared as text: the default is the character 0, not a null or an
    // empty text.
    for (const char *c : {"hdLight", "en4K", "en4kLight"})
        QCOMPARE(d->value(QString::fromLatin1(c)).toString(), QStringLiteral("0"));
    try {
        // The default covers a column that is left out; an empty text given openly has to be
        // refused.
        b.db().execute(QStringLiteral("UPDATE movie SET vu = ''"), {}, Dao::FailOnError);
        QFAIL("the empty text was stored in vu");
    } catch (const cv::Error &e) {
        // 3315 is the Jet error for a field that cannot be a zero-length string.
        QCOMPARE(e.number(), 3315L);
    }
}

// Checks the contents of the template: one film, six rating labels, every stored query of the
// schema and no table beyond those of the schema.
void TestSchema::gabaritTientUnFilm()
{
    auto db = Dao::Database::open(gabarit(), Dao::OpenMode::ReadOnly);
    auto rs = db->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    QCOMPARE(rs->recordCount(), 1L);
    auto stars = db->openRecordset(QStringLiteral("select * from stars order by id"), Dao::RecordsetType::Snapshot);
    // In DAO a snapshot counts the rows visited so far, so the count is asked for after going to
    // the last one. The same move puts the cursor on the highest rating, whose label is read next.
    // The table recordset above needs no such move.
    stars->moveLast();
    QCOMPARE(stars->recordCount(), 6L);
    QCOMPARE(stars->value(QStringLiteral("lib")).toString(), QStringLiteral("le Top du Top"));
    // Each query is looked up by name, so a failure tells which one is missing.
    for (const Schema::Requete &r : Schema::Requetes())
        QVERIFY2(db->hasQuery(r.nom), qPrintable(r.nom));
    // Comparing the numbers also catches a table that is in the template but not in the schema,
    // which the checks by name in colonnes would not notice.
    QCOMPARE(int(db->tableDefs().size()), int(Schema::Tables().size()));
}

// Every base the program delivers carries the fixed countries and the six rating labels: a
// film's country is never lost to a later regeneration, a rating never shows without a label.
void TestSchema::basesLivreesGarnies_data()
{
    QTest::addColumn<QString>("fichier");
    // The file name serves as the row name too, so a failure says which of the four bases is at
    // fault.
    for (const char *f : {"BDD_Default.mdb", "BDD_Principale.mdb", "BDD_Tessel.mdb", "BDD_Brume.mdb"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestSchema::basesLivreesGarnies()
{
    QFETCH(QString, fichier);
    // Opened read-only, so checking a delivered base cannot change it.
    auto db = Dao::Database::open(qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/') + fichier,
                                  Dao::OpenMode::ReadOnly);
    auto pays = db->openRecordset(QStringLiteral("select abv_, lib_, nbf_ from pays order by abv_"),
                                  Dao::RecordsetType::Snapshot);
    // Filled by code, so two rows with one code would count once. The size compared below is
    // therefore the number of distinct codes.
    QHash<QString, QString> noms;
    for (; !pays->eof(); pays->moveNext())
        noms.insert(pays->value(QStringLiteral("abv_")).toString(), pays->value(QStringLiteral("lib_")).toString());
    QCOMPARE(noms.size(), int(Videotheque::ListePays().size()));
    // A few countries are compared by name, among them ABK, the first of the list, IDM, the last,
    // and GB with its code of two letters.
    for (const auto &[code, nom] : {std::pair{"ABK", "Abkhazie"}, {"FRA", "France"}, {"USA", "Etats-Unis"},
                                    {"INC", "Inconnu"}, {"GB", "Grande-Bretagne"}, {"IDM", "Ile De Man"}})
        QCOMPARE(noms.value(QString::fromLatin1(code)), QString::fromUtf8(nom));
    // Sorted by id, the labels run from the lowest rating to the highest, so the comparison also
    // checks that each label belongs to its rating.
    QCOMPARE(titres(*db, QStringLiteral("select lib from stars order by id"), QStringLiteral("lib")),
             (QStringList{"Aucun intérêt", "pas trop mal", "pas mal !", "Bon film", "Excellent film", "le Top du Top"}));
}

// Runs the SQL text that Schema produces for one table on a new, empty base, then reads the
// table's definition back from that base.
void TestSchema::instructionsJet()
{
    QTemporaryDir dir;
    auto db = Dao::Database::create(dir.filePath(QStringLiteral("BDD_Ddl.mdb")));
    // Asked for as K7 here and as k7 further down, so the case of a table's name must not matter.
    const Dao::TableDef *k7 = Schema::Table(QStringLiteral("K7"));
    QVERIFY(k7);
    // The table comes first, as the index statements refer to it and to its columns.
    db->execute(Schema::InstructionTable(*k7));
    for (const QString &i : Schema::InstructionsIndex(*k7))
        db->execute(i);
    const Dao::TableDef cree = db->tableDef(QStringLiteral("k7"));
    // The number of columns is compared with the schema, and then one text width and one number
    // type are sampled. The width of 2 for coffret_nb is the one colonnes_data expects of the
    // template.
    QCOMPARE(cree.fields.size(), k7->fields.size());
    QCOMPARE(cree.field(QStringLiteral("coffret_nb"))->size, 2);
    QCOMPARE(cree.field(QStringLiteral("num"))->type, DataType::Integer);
    // An index on two columns, numdvdhd and ordre, stands for the others: finding it shows that
    // the index statements took effect.
    QVERIFY(cree.index(QStringLiteral("dvdhdordre")));
}

CV_TEST_MAIN(TestSchema)
#include "tst_schema.moc"

// Imports between real bases: this program's layout, an older layout with columns and tables
// missing, real Access files read through libmdb, and an import killed mid-way.
#include "BaseBuilder.h"
#include "ExecutionImport.h"
#include "Import.h"
#include "JetFile.h"
#include "JournauxImport.h"
#include "Recordset.h"
#include "SourceImport.h"
#include "TestMain.h"
#include "Upgrade.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sqlite3.h>

#include <numeric>

using namespace Videotheque;
using Importation::DevenirFilm;
using Importation::OptionsImport;

// Lets film_data hold the expected outcome in a QTest column and film fetch it back. It stands at
// global scope, ahead of the test class, as the macro requires.
Q_DECLARE_METATYPE(Importation::DevenirFilm)

namespace {

// "TITRE|id|colonne=valeur|..." : one support row, its film made with the kind's flag.
void Supports(cvtest::BaseBuilder &b, const QStringList &lignes)
{
    // Gives each support kind the column of movie that flags it and the value it takes. Kinds 1
    // and 2 share k7, and kinds 3 and 4 share cdv, told apart by the value 1 or 2.
    static const QHash<QString, QPair<QString, QString>> drapeaux{
        {"1", {"k7", "1"}}, {"2", {"k7", "2"}}, {"3", {"cdv", "1"}}, {"4", {"cdv", "2"}},
        {"5", {"dvd", "1"}}, {"6", {"dvdhd", "1"}}, {"7", {"dvdbr", "1"}}};
    // Titles already made, so that a second line for the same title adds a support and not a
    // second film.
    QSet<QString> films;
    for (const QString &l : lignes) {
        const QStringList p = l.split(u'|');
        const QString titre = p.at(0);
        const auto d = drapeaux.value(p.at(1));
        if (!films.contains(titre)) {
            b.film(titre, {{d.first, cv::Value(d.second)}});
            films.insert(titre);
        } else {
            // A column name cannot be a bound parameter, so it goes into the text of the query;
            // the two values are bound.
            b.db().execute(QStringLiteral("UPDATE movie SET [%1] = ? WHERE titre = ?").arg(d.first), {d.second, titre});
        }
        cvtest::Champs champs;
        for (int i = 2; i < p.size(); ++i) {
            // The text is cut at the first equals sign, so a value may hold others.
            const QString nom = p.at(i).section(u'=', 0, 0);
            const QString valeur = p.at(i).section(u'=', 1);
            bool nombre = false;
            const int n = valeur.toInt(&nombre);
            // Whole numbers are stored as numbers, so "numdvd=3" gives 3. The column achat stays
            // text even when its value is all digits.
            champs.emplace_back(nom, nombre && nom != QLatin1String("achat") ? cv::Value(n) : cv::Value(valeur));
        }
        // The number passed here is 0; the real ones come from the number columns in champs, such
        // as numdvd or numdvdbr.
        b.k7(titre, p.at(1), 0, champs);
    }
}

// Gives each record as its fields joined by a bar, so that a whole table compares as a list of
// strings. The order is that of the query, so queries that may give several rows sort them.
QStringList Lignes(Dao::Database &db, const QString &sql, const Dao::Params &p = {})
{
    QStringList out;
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList champs;
        for (int i = 0; i < rs->fieldCount(); ++i)
            champs << rs->field(i).value().toString();
        out << champs.join(u'|');
    }
    return out;
}

// What a base file holds at one moment, kept as plain text. Two states are equal when both the
// integrity report and the contents of the tables are, which is how the tests show that a run
// changed nothing.
struct Etat
{
    QString integrite;
    QStringList contenu;
    bool operator==(const Etat &) const = default;
};

// Opens the base with the engine first (which undoes an interrupted write), then reads it all.
Etat Lit(const QString &chemin)
{
    Etat e;
    try {
        auto db = Dao::Database::open(chemin);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            e.integrite += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        // The statement is ended before the tables are read through the engine.
        sqlite3_finalize(st);
        for (const Dao::TableDef &t : db->tableDefs()) {
            QStringList lignes = Lignes(*db, QStringLiteral("SELECT * FROM [%1]").arg(t.name));
            // The query has no order of its own, so the rows are sorted: a table whose rows merely
            // lie in another order counts as unchanged.
            std::sort(lignes.begin(), lignes.end());
            e.contenu << t.name + QStringLiteral(": ") + lignes.join(u'\n');
        }
    } catch (const cv::Error &err) {
        // A base that cannot be opened becomes a state too. It is unlike "ok", so the comparison
        // in the test fails and shows the reason, instead of an exception leaving the test.
        e.integrite = QStringLiteral("ouverture refusée : %1").arg(err.description());
    }
    return e;
}

// An old collection: no DVD column nor any later column in `movie`, supports told by their
// number columns, paths whole in `divx`, loans coded the old way.
struct TableAncienne
{
    // One table described apart from any file format, so that the SQLite and Access writers below
    // produce the same collection and ancienneVersion can expect the same result from both.
    QString nom;
    QList<cvtest::JetFile::Column> colonnes;
    QList<QVariantList> lignes;
};

QList<TableAncienne> CollectionAncienne()
{
    using T = cvtest::JetFile::Type;
    const auto texte = [](const char *n, int taille) { return cvtest::JetFile::Column{QString::fromLatin1(n), T::Text, taille}; };
    const auto entier = [](const char *n) { return cvtest::JetFile::Column{QString::fromLatin1(n), T::Integer, 0}; };
    QList<TableAncienne> t;
    // An empty QVariant stands for a null: CUBE has neither director, country nor rating. Its k7
    // flag is "0" although a row of the k7 table exists for it, which the import has to cope with.
    t << TableAncienne{QStringLiteral("movie"),
                       {texte("titre", 50), texte("real", 50), texte("annee", 10), texte("pays", 3), texte("note", 1),
                        texte("k7", 1), texte("divx", 1), texte("pret", 1)},
                       {{"ALIEN", "Scott, Ridley", "1979", "USA", "4", "2", "0", "0"},
                        {"BRAZIL", "Gilliam, Terry", "1985", "GBR", "5", "3", "0", "1"},
                        {"CUBE", QVariant(), "1997", QVariant(), QVariant(), "0", "0", "0"},
                        {"DUNE", "Lynch, David", "1984", "USA", "3", "0", "1", "0"}}};
    t << TableAncienne{QStringLiteral("k7"),
                       {texte("titre", 50), entier("num"), entier("numcdv"), entier("numdvd"), texte("achat", 20)},
                       {{"ALIEN", 0, 4, 0, "Mars 2005"}, {"BRAZIL", 12, 0, 0, QVariant()}, {"CUBE", 0, 0, 5, "Mai 2001"}}};
    // The old table keeps folder and file name in one column; the import has to split them.
    t << TableAncienne{QStringLiteral("divx"),
                       {texte("d_titre", 50), texte("d_path", 50), texte("d_dt", 15)},
                       {{"DUNE", "C:\\Films\\Dune.avi", "Novembre 2012"}}};
    // The support codes 1, 7 and 5 are in the old numbering. DUNE and CUBE have a past loan
    // although their films are not marked lent, while BRAZIL's loan is still open.
    t << TableAncienne{QStringLiteral("histopret"),
                       {texte("h_titre", 50), texte("h_nom", 30), texte("h_type_support", 1), texte("h_encours", 1)},
                       {{"BRAZIL", "Martin", "1", "1"}, {"DUNE", "Martin", "7", "0"}, {"CUBE", "Martin", "5", "0"}}};
    t << TableAncienne{QStringLiteral("adresse"), {texte("a_nom", 30), texte("a_adr1", 30)}, {{"Martin", "1 rue des Lilas"}}};
    return t;
}

// Writes the old collection with the engine itself. The file is removed first, so that nothing of
// an earlier run remains in it.
void EcritAncienneSqlite(const QString &chemin)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    for (const TableAncienne &t : CollectionAncienne()) {
        QStringList colonnes;
        QStringList marques;
        for (const auto &c : t.colonnes) {
            // The column types are declared as TEXT with its length or SHORT, matching the two
            // types the collection uses.
            colonnes << c.name + (c.type == cvtest::JetFile::Type::Text ? QStringLiteral(" TEXT(%1)").arg(c.size)
                                                                        : QStringLiteral(" SHORT"));
            marques << QStringLiteral("?");
        }
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nom, colonnes.join(u',')));
        for (const QVariantList &l : t.lignes) {
            // Each row is bound value by value: an empty QVariant as null, an int as a number,
            // anything else as text. Binding "1979" as text keeps the year the text column it is
            // in the old layout.
            Dao::Params p;
            for (const QVariant &v : l)
                p.push_back(!v.isValid() ? cv::Value::null()
                            : v.typeId() == QMetaType::Int ? cv::Value(v.toInt()) : cv::Value(v.toString()));
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(t.nom, marques.join(u',')), p, Dao::FailOnError);
        }
    }
}

// Writes the same tables as a real Access file of the version asked for. It returns nothing so
// that QVERIFY can be used in it.
void EcritAncienneAccess(const QString &chemin, cvtest::JetFile::Version version)
{
    cvtest::JetFile f(version);
    for (const TableAncienne &t : CollectionAncienne())
        f.addTable(t.nom, t.colonnes, t.lignes);
    QVERIFY(f.write(chemin));
}

// Seconds since 1970 of the first of the month at midnight UTC: March 2005 gives 1109635200. The
// expected addition times are worked out with it from the month and year of a purchase or file
// date.
QString SecondesDu(int annee, int mois)
{
    return QString::number(QDateTime(QDate(annee, mois, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

// One bit per import option, so that a data row can hold a combination in an int column. Tout is
// 63 and leaves out RenumeroteCourante and QueAvecSupports, which change the numbering and the
// choice of films. Supports_ has its underscore because the function Supports already bears the
// plain name.
enum Option : int {
    Supports_ = 1, DivX = 2, Prets = 4, Notes = 8, Vu = 16, IgnoreDoublons = 32, RenumeroteCourante = 64,
    QueAvecSupports = 128, Tout = Supports_ | DivX | Prets | Notes | Vu | IgnoreDoublons,
};

// Spreads the bits over the fields of OptionsImport. Emptying the base has no bit here; importe
// and vidage set vider themselves.
OptionsImport Options(int o)
{
    OptionsImport r;
    r.supports = o & Supports_;
    r.divx = o & DivX;
    r.prets = o & Prets;
    r.notes = o & Notes;
    r.vu = o & Vu;
    r.ignoreDoublons = o & IgnoreDoublons;
    r.renumeroteCourante = o & RenumeroteCourante;
    r.queAvecSupports = o & QueAvecSupports;
    return r;
}

// Films are picked by their rank in the source, from 0: a source of three films gives 0, 1, 2.
std::vector<int> Tous(const Importation::Source &s)
{
    std::vector<int> films(size_t(s.nbFilms()));
    std::iota(films.begin(), films.end(), 0);
    return films;
}

} // namespace

// A test builds a target and a source base, opens the target into the globals the import works on,
// runs the import and reads the tables back by SQL. The builders stand in blocks of their own so
// that they are gone before the files are opened for the run. cleanup closes the target after each
// data row.
class TestImport : public QObject
{
    Q_OBJECT

    QString cible() const { return RepData + FichierBase; }
    QString autre(const QString &nom) const { return RepData + QStringLiteral("Sources/") + nom; }

    // Sets the shared state the import relies on: the open base and its film recordset, placed on
    // the titre index. It must come after the target's builder is gone and before importe or
    // lignes.
    void ouvreCible()
    {
        BaseFilms = Dao::Database::open(cible());
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        RsFilms->setIndex(QStringLiteral("titre"));
    }

    // Lets go in reverse order of dependence: the import's own tables, then the film recordset,
    // then the base. Tests that read the file again call it themselves and cleanup calls it once
    // more, so it has to bear being repeated.
    static void fermeCible()
    {
        FermeTablesImport();
        RsFilms.reset();
        BaseFilms.reset();
    }

    // An unreadable source gives just a warning with its message. Tests about refused sources call
    // LitSource directly to look at the result.
    Importation::Source litSource(const QString &chemin)
    {
        auto o = Importation::LitSource(chemin);
        if (!o.ok)
            qWarning("source illisible : %s", qPrintable(o.message));
        return o.source;
    }

    // Reads the source, turns the bits into options and imports all its films, without a progress
    // callback; vidage calls ImporteFilms itself to pass one.
    Importation::ResultatImport importe(const QString &source, int options, bool vider = false)
    {
        const Importation::Source s = litSource(source);
        OptionsImport o = Options(options);
        o.vider = vider;
        return Importation::ImporteFilms(s, o, Tous(s));
    }

    // Reads the target through the global base, so it needs ouvreCible first.
    QStringList lignes(const QString &sql, const Dao::Params &p = {}) { return Lignes(*BaseFilms, sql, p); }

private Q_SLOTS:
    // Sets the folders and the base name once for all tests. Sources is a subfolder of the data
    // folder, so a source never has the path of the active base unless a test means it to.
    void initTestCase()
    {
        RepData = cvtest::DossierDonnees();
        QDir(RepData).mkpath(QStringLiteral("Sources"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        FichierBase = QStringLiteral("BDD_Active.mdb");
    }

    // Runs after each data row, even a failed one, so that the next row can build its target while
    // no connection holds the old one.
    void cleanup() { fermeCible(); }

    // Numbers of supports: kept when free, moved on a clash as chosen, shared discs kept
    // together, each side's own series of Blu-Ray discs respected.
    void supports_data()
    {
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("attendu"); // titre|id|num|numcdv|numdvd|numdvdhd|numdvdbr|ordre

        // Tapes and video CDs are numbered apart from discs: BRAZIL keeps tape 2 beside ZOB's tape
        // 1, and CUBE keeps video CD 7.
        QTest::newRow("free numbers kept, tapes and video CDs in their series")
            << QStringList{"ZED|5|numdvd=1", "ZOB|1|num=1"}
            << QStringList{"ALIEN|5|numdvd=3", "BRAZIL|2|num=2", "CUBE|4|numcdv=7"} << int(Supports_)
            << QStringList{"ALIEN|5|0|0|3|0|0|1", "BRAZIL|2|2|0|0|0|0|1", "CUBE|4|0|7|0|0|0|1",
                           "ZED|5|0|0|1|0|0|1", "ZOB|1|1|0|0|0|0|1"};
        // DVD 3 is taken and the highest number is 7, so the imported disc becomes 8. Both its
        // films go there and keep their order 1 and 2.
        QTest::newRow("clash: the imported disc takes the next number, its films together")
            << QStringList{"ZED|5|numdvd=3", "ZIG|5|numdvd=7"}
            << QStringList{"ALIEN|5|numdvd=3|ordre=1", "BRAZIL|5|numdvd=3|ordre=2"} << int(Supports_)
            << QStringList{"ALIEN|5|0|0|8|0|0|1", "BRAZIL|5|0|0|8|0|0|2", "ZED|5|0|0|3|0|0|1", "ZIG|5|0|0|7|0|0|1"};
        // The same clash solved the other way: the imported disc keeps 3, and the base's disc 3
        // goes to 8, one above ZIG's 7, with both ZED and ZOO.
        QTest::newRow("clash: the base's own disc moves")
            << QStringList{"ZED|5|numdvd=3|ordre=1", "ZOO|5|numdvd=3|ordre=2", "ZIG|5|numdvd=7"}
            << QStringList{"ALIEN|5|numdvd=3|ordre=1", "BRAZIL|5|numdvd=3|ordre=2"} << int(Supports_ | RenumeroteCourante)
            << QStringList{"ALIEN|5|0|0|3|0|0|1", "BRAZIL|5|0|0|3|0|0|2", "ZED|5|0|0|8|0|0|1",
                           "ZIG|5|0|0|7|0|0|1", "ZOO|5|0|0|8|0|0|2"};
        // C1 and C3 share DVD 8; the Blu-Ray 8 of the source's own series lands between them
        // and moves the disc C1 already took: C3 must follow C1.
        QTest::newRow("a disc imported earlier in the run is never split")
            << QStringList{"ZED|7|numdvd=2"}
            << QStringList{"C1|5|numdvd=8|ordre=1", "C2|7|numdvdbr=8", "C3|5|numdvd=8|ordre=2"}
            << int(Supports_ | RenumeroteCourante)
            << QStringList{"C1|5|0|0|9|0|0|1", "C2|7|0|0|8|0|0|1", "C3|5|0|0|9|0|0|2", "ZED|7|0|0|2|0|0|1"};
        // ZED shows that the base writes Blu-Ray numbers in numdvd, so the source's numbers go to
        // that column. ALIEN keeps 4; BRAZIL's 2 is ZED's and becomes 5, one above the highest.
        QTest::newRow("source numbers its Blu-Ray apart, the base with the DVDs")
            << QStringList{"ZED|7|numdvd=2"} << QStringList{"ALIEN|7|numdvdbr=4", "BRAZIL|7|numdvdbr=2"}
            << int(Supports_)
            << QStringList{"ALIEN|7|0|0|4|0|0|1", "BRAZIL|7|0|0|5|0|0|1", "ZED|7|0|0|2|0|0|1"};
        // Here the base has a Blu-Ray series of its own, so ALIEN's 5 moves from numdvd to
        // numdvdbr. BRAZIL is of kind 6 and gets numdvdhd 2, which does not clash with ZED's
        // Blu-Ray 2, as the series are apart.
        QTest::newRow("the base numbers its Blu-Ray apart, the source with the DVDs")
            << QStringList{"ZED|7|numdvdbr=2"} << QStringList{"ALIEN|7|numdvd=5", "BRAZIL|6|numdvd=2"}
            << int(Supports_)
            << QStringList{"ALIEN|7|0|0|0|0|5|1", "BRAZIL|6|0|0|0|2|0|1", "ZED|7|0|0|0|0|2|1"};
        // The number 0 means that there is none. It is never a clash, and the disc is not given a
        // number in its place.
        QTest::newRow("a disc without number stays without, the base's unnumbered rows untouched")
            << QStringList{"ZED|1|num=4"} << QStringList{"ALIEN|5|numdvd=0"} << int(Supports_)
            << QStringList{"ALIEN|5|0|0|0|0|0|1", "ZED|1|4|0|0|0|0|1"};
        // With no option set the film comes without its support, so the k7 table still holds just
        // the base's own row.
        QTest::newRow("supports not asked for")
            << QStringList{"ZED|5|numdvd=3"} << QStringList{"ALIEN|5|numdvd=3"} << 0
            << QStringList{"ZED|5|0|0|3|0|0|1"};
    }

    void supports()
    {
        QFETCH(QStringList, existants);
        QFETCH(QStringList, source);
        QFETCH(int, options);
        QFETCH(QStringList, attendu);
        {
            // The builder is gone at the closing brace, before the same file is opened as the
            // target.
            cvtest::BaseBuilder b(cible());
            Supports(b, existants);
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Source.mdb")));
            Supports(b, source);
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_Source.mdb")), options);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        QCOMPARE(lignes(QStringLiteral("SELECT titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, ordre FROM k7 "
                                       "ORDER BY titre")),
                 attendu);
        // Each source line is one support, so the counter must equal the number of lines when
        // supports are imported.
        QCOMPARE(r.compteurs.supports, (options & Supports_) ? source.size() : 0);
        // Each film carries the flag of what it was given, and nothing when supports stay behind.
        for (const QString &l : source) {
            const QStringList p = l.split(u'|');
            // The flag column expected for the kind. Kind 3 is missing because no source row of
            // supports_data uses it.
            const QString colonne = QHash<QString, QString>{{"1", "k7"}, {"2", "k7"}, {"4", "cdv"}, {"5", "dvd"},
                                                            {"6", "dvdhd"}, {"7", "dvdbr"}}
                                        .value(p.at(1));
            // Kinds 2 and 4 carry the value 2 in the column they share with 1 and 3; the others
            // carry 1. Without the supports the film must not claim to have any, so the flag is 0.
            const QString attenduDrapeau =
                !(options & Supports_) ? QStringLiteral("0") : p.at(1) == QLatin1String("2") || p.at(1) == QLatin1String("4") ? QStringLiteral("2") : QStringLiteral("1");
            QCOMPARE(lignes(QStringLiteral("SELECT [%1] FROM movie WHERE titre = '%2'").arg(colonne, p.at(0))),
                     QStringList{attenduDrapeau});
        }
    }

    // One film's copy: titles already present, numbered titles, countries, ratings and seen
    // marks as the options say, the time of addition.
    void film_data()
    {
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("champs");
        QTest::addColumn<int>("options");
        QTest::addColumn<DevenirFilm>("devenir");
        QTest::addColumn<QString>("titreAttendu");
        QTest::addColumn<QStringList>("attendus"); // colonne=valeur of the row written

        // A title of 48 characters, which leaves no room for a number behind it within the limit
        // of 50.
        const QString long48 = QStringLiteral("HISTOIRE TRES LONGUE QUI NE FINIT JAMAIS BIEN OK");
        // Tout holds IgnoreDoublons, so the film already there makes the import leave this one out
        // and note its title in a log.
        QTest::newRow("title present, left out") << QStringList{"ALIEN"} << "ALIEN" << QStringList{}
                                                 << int(Tout) << DevenirFilm::Ignore << QString() << QStringList{};
        // The number goes before the article, which stays last in its brackets. The support, loan
        // and file marks fall to 0, since those rows belong to the original title.
        QTest::newRow("title present, numbered behind its article")
            << QStringList{"VISITEURS (LES)"} << "VISITEURS (LES)" << QStringList{"dvd=1", "pret=1", "divx=1"}
            << int(Tout & ~IgnoreDoublons) << DevenirFilm::Renomme << "VISITEURS (1) (LES)"
            << QStringList{"dvd=0", "pret=0", "divx=0"};
        // Numbers are tried in turn: "ALIEN (1)" is in the base, so the film becomes "ALIEN (2)".
        QTest::newRow("first number taken, second given")
            << QStringList{"ALIEN", "ALIEN (1)"} << "ALIEN" << QStringList{} << int(Supports_) << DevenirFilm::Renomme
            << "ALIEN (2)" << QStringList{};
        // The first 43 characters end in "BI"; with " (1)" the new title has 47, within the limit
        // of 50.
        QTest::newRow("long title numbered from its first 43 characters")
            << QStringList{long48} << long48 << QStringList{} << 0 << DevenirFilm::Renomme
            << long48.left(43).trimmed() + QStringLiteral(" (1)") << QStringList{};
        // film() puts FRA, and no other country, in the target's list, so ZZZ is unknown there and
        // becomes INC while FRA stays.
        QTest::newRow("unknown country becomes INC, known one kept")
            << QStringList{} << "ALIEN" << QStringList{"pays=ZZZ", "pays2=FRA"} << int(Tout) << DevenirFilm::Ajoute
            << "ALIEN" << QStringList{"pays=INC", "pays2=FRA"};
        // Without Notes and Vu the rating must arrive empty and the seen mark as 0, whatever the
        // source says.
        QTest::newRow("ratings and seen marks left behind")
            << QStringList{} << "ALIEN" << QStringList{"note=4", "vu=1"} << int(Supports_) << DevenirFilm::Ajoute
            << "ALIEN" << QStringList{"note=", "vu=0"};
        QTest::newRow("ratings and seen marks brought")
            << QStringList{} << "ALIEN" << QStringList{"note=4", "vu=1", "real=Scott, Ridley"} << int(Notes | Vu)
            << DevenirFilm::Ajoute << "ALIEN" << QStringList{"note=4", "vu=1", "real=Scott, Ridley"};
        // Without the loans, a film marked lent would point to a loan the base does not have, so
        // the mark is dropped.
        QTest::newRow("lent mark without the loans")
            << QStringList{} << "ALIEN" << QStringList{"pret=1"} << int(Supports_) << DevenirFilm::Ajoute << "ALIEN"
            << QStringList{"pret=0"};
    }

    void film()
    {
        QFETCH(QStringList, existants);
        QFETCH(QString, titre);
        QFETCH(QStringList, champs);
        QFETCH(int, options);
        QFETCH(DevenirFilm, devenir);
        QFETCH(QString, titreAttendu);
        QFETCH(QStringList, attendus);
        {
            cvtest::BaseBuilder b(cible());
            for (const QString &t : existants)
                b.film(t);
            // The country needs a title to hang on. When the row has no existing film ZZ serves,
            // and the delete below makes sure that no film of that name stays to upset the counts.
            b.pays(existants.value(0, QStringLiteral("ZZ")), QStringLiteral("FRA"), QStringLiteral("France"));
            b.db().execute(QStringLiteral("DELETE FROM movie WHERE titre = 'ZZ'"));
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Film.mdb")));
            // Two times easy to recognise: the import must replace the addition time 12 by its own
            // and leave the change time empty, so neither may be found in the target.
            cvtest::Champs c{{QStringLiteral("dtajout"), cv::Value(QStringLiteral("12"))},
                             {QStringLiteral("dtmodif"), cv::Value(QStringLiteral("13"))}};
            for (const QString &ch : champs)
                c.emplace_back(ch.section(u'=', 0, 0), cv::Value(ch.section(u'=', 1)));
            b.film(titre, c);
            // The source film has a support, a video file and a loan in each row, so that the
            // numbered case can show that none of them followed it.
            b.k7(titre, QStringLiteral("5"), 3).divx(titre).pret(titre, QStringLiteral("Martin"), QStringLiteral("3"));
        }
        ouvreCible();
        // 26 hours before now. The margin is wider than any time zone offset, yet the source's 12
        // is far below it and would be caught.
        const qint64 avant = QDateTime::currentSecsSinceEpoch() - 3600 * 26;
        const auto r = importe(autre(QStringLiteral("BDD_Film.mdb")), options);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        QCOMPARE(r.devenirs, std::vector<DevenirFilm>{devenir});
        // A film left out adds no row: its title goes into the log in the user folder, and the
        // target has as many films as before.
        if (devenir == DevenirFilm::Ignore) {
            QCOMPARE(r.compteurs.ignores, 1);
            QCOMPARE(r.compteurs.films, 0);
            QFile log(RepUtilisateur + Newmov::FichierImportIgnores);
            QVERIFY(log.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(), titre);
            QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM movie")), QStringList{QString::number(existants.size())});
            return;
        }
        QCOMPARE(r.titresAjoutes, QStringList{titreAttendu});
        // Holds for the numbered titles too, as the number must fit inside the limit and not be
        // added beyond it.
        QVERIFY(titreAttendu.size() <= 50);
        for (const QString &a : attendus) {
            QCOMPARE(lignes(QStringLiteral("SELECT [%1] FROM movie WHERE titre = ?").arg(a.section(u'=', 0, 0)),
                            {cv::Value(titreAttendu)}),
                     QStringList{a.section(u'=', 1)});
        }
        const QStringList temps =
            lignes(QStringLiteral("SELECT dtajout, dtmodif FROM movie WHERE titre = ?"), {cv::Value(titreAttendu)});
        QCOMPARE(temps.size(), 1);
        QVERIFY2(temps.first().section(u'|', 0, 0).toLongLong() > avant, qPrintable(temps.first()));
        // The change time must come out empty, although the source had 13.
        QCOMPARE(temps.first().section(u'|', 1), QString());
        // A numbered film brings nothing of what belongs to its title elsewhere.
        if (devenir == DevenirFilm::Renomme) {
            QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM k7 WHERE titre = ?"), {cv::Value(titreAttendu)}),
                     QStringList{"0"});
            QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM histopret")), QStringList{"0"});
            QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM divx")), QStringList{"0"});
        }
    }

    // An older layout, from this program's SQLite file and from real Access files.
    void ancienneVersion_data()
    {
        // One collection in three file formats; the expectations of the test are the same for all
        // of them.
        QTest::addColumn<int>("genre");
        QTest::newRow("SQLite base of the older layout") << 0;
        QTest::newRow("Access 97 file") << 1;
        QTest::newRow("Access 2000 file") << 2;
    }

    void ancienneVersion()
    {
        QFETCH(int, genre);
        const QString chemin = autre(QStringLiteral("Ancienne%1.mdb").arg(genre));
        if (genre == 0)
            EcritAncienneSqlite(chemin);
        else
            EcritAncienneAccess(chemin, genre == 1 ? cvtest::JetFile::Version::Jet3 : cvtest::JetFile::Version::Jet4);
        // The bytes of the source before the run, compared again at the end. A file that cannot be
        // read gives an empty array, which the written source cannot match.
        const QByteArray avant = [&] {
            QFile f(chemin);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        {
            // USA is the one country the target knows. That is why BRAZIL's GBR comes out as INC
            // below, while ALIEN and DUNE keep theirs.
            cvtest::BaseBuilder b(cible());
            b.film(QStringLiteral("ZED")).pays(QStringLiteral("ZED"), QStringLiteral("USA"), QStringLiteral("Etats-Unis"));
        }
        ouvreCible();
        const auto o = Importation::LitSource(chemin);
        QVERIFY2(o.ok, qPrintable(o.message));
        // The flags tell what LitSource found in the layout: supports, files, loans and ratings
        // are there, while the columns for seen marks, PG, video link and second director are not.
        QVERIFY(o.source.ancienneVersion);
        QVERIFY(o.source.avecK7 && o.source.avecDivX && o.source.avecPrets && o.source.avecNotes);
        QVERIFY(!o.source.avecVu && !o.source.avecPG && !o.source.avecYT && !o.source.avecReal2);
        QCOMPARE(o.source.nbFilms(), 4);
        const auto r = Importation::ImporteFilms(o.source, Options(Tout), Tous(o.source));
        QVERIFY2(r.termine, qPrintable(r.erreur));
        // Three loans came, of one film marked lent (BRAZIL).
        QCOMPARE(r.compteurs, (Importation::CompteursImport{4, 3, 1, 1, 0}));

        // The old k7 flag is translated: 2 with ALIEN gives cdv 1, 3 with BRAZIL gives k7 2, and 0
        // with CUBE, which has a support row, gives k7 1. Columns the source lacks come out as 0
        // or empty, and CUBE's missing country stays empty instead of becoming INC.
        QCOMPARE(lignes(QStringLiteral("SELECT titre, k7, cdv, dvd, dvdhd, dvdbr, divx, pret, pg, muet, vu, note, pays, "
                                       "real2, yt_idvideo FROM movie WHERE titre <> 'ZED' ORDER BY titre")),
                 (QStringList{"ALIEN|0|1|0|0|0|0|0|0|0|0|4|USA||", "BRAZIL|2|0|0|0|0|0|1|0|0|0|5|INC||",
                              "CUBE|1|0|0|0|0|0|0|0|0|0||||", "DUNE|0|0|0|0|0|1|0|0|0|0|3|USA||"}));
        // The kinds follow the same translation, but the numbers stay in their own columns: CUBE
        // is of kind 1 and keeps numdvd 5. The addition time comes from the purchase month; BRAZIL
        // has none and gets January 1980.
        QCOMPARE(lignes(QStringLiteral("SELECT titre, id, num, numcdv, numdvd, achat, dtajout FROM k7 ORDER BY titre")),
                 (QStringList{"ALIEN|3|0|4|0|Mars 2005|" + SecondesDu(2005, 3),
                              "BRAZIL|2|12|0|0|Janvier 1980|" + SecondesDu(1980, 1),
                              "CUBE|1|0|0|5|Mai 2001|" + SecondesDu(2001, 5)}));
        // The path is split after its last backslash, so the folder keeps that sign and the file
        // name has none. The addition time is taken from the text "Novembre 2012".
        QCOMPARE(lignes(QStringLiteral("SELECT d_titre, d_path, d_ficname, hd, hdLight, en4K, en4KLight, d_dt, dtajout "
                                       "FROM divx")),
                 QStringList{"DUNE|C:\\Films\\|Dune.avi|0|0|0|0|Novembre 2012|" + SecondesDu(2012, 11)});
        // Old loan codes: 7 is a video file, the Blu-Ray code 5 of old was a DVD; CUBE's loan
        // comes along although its only support now is a tape.
        QCOMPARE(lignes(QStringLiteral("SELECT h_titre, h_nom, h_type_support, h_encours FROM histopret ORDER BY h_titre")),
                 (QStringList{"BRAZIL|Martin|1|1", "CUBE|Martin|3|0", "DUNE|Martin|6|0"}));
        QCOMPARE(lignes(QStringLiteral("SELECT a_nom, a_adr1 FROM adresse")), QStringList{"Martin|1 rue des Lilas"});
        // The list of years is filled along with the films, each year counted once here, as ZED
        // has no year.
        QCOMPARE(lignes(QStringLiteral("SELECT lib_, nbf_ FROM annee ORDER BY lib_")),
                 (QStringList{"1979|1", "1984|1", "1985|1", "1997|1"}));
        QCOMPARE(lignes(QStringLiteral("SELECT nom FROM lstreal WHERE titre = 'DUNE'")), QStringList{"Lynch, David"});
        // The source is read, never written.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == avant);
    }

    // Every loan of an imported film comes along, whatever support it was of, as soon as the
    // supports or the video files come too; borrowers once, an address already known kept; the
    // film's lent mark stays the source's.
    void prets_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("prets");
        QTest::addColumn<QStringList>("adresses");
        QTest::addColumn<QStringList>("pretes");
        // The loans as they must come out, sorted by title and then by support code, the order of
        // the query in prets().
        const QStringList tous{"ALIEN|Dupont|3|0", "ALIEN|Durand|5|1", "ALIEN|Durand|6|0", "BRAZIL|Durand|3|1"};
        // Dupont is in the target already and keeps its address there; Durand is new and brings
        // the one of the source.
        const QStringList adresses{"Dupont|ancienne", "Durand|source Durand"};
        QTest::newRow("supports and video files") << int(Supports_ | DivX | Prets) << tous << adresses
                                                  << QStringList{"ALIEN|1", "BRAZIL|1"};
        QTest::newRow("supports only") << int(Supports_ | Prets) << tous << adresses
                                       << QStringList{"ALIEN|1", "BRAZIL|1"};
        QTest::newRow("video files only") << int(DivX | Prets) << tous << adresses
                                          << QStringList{"ALIEN|1", "BRAZIL|1"};
        // Loans asked for on their own bring nothing: no history, no borrower, and the lent marks
        // fall to 0.
        QTest::newRow("loans without supports nor files") << int(Prets) << QStringList{} << QStringList{"Dupont|ancienne"}
                                                          << QStringList{"ALIEN|0", "BRAZIL|0"};
        QTest::newRow("supports and files without loans") << int(Supports_ | DivX) << QStringList{}
                                                          << QStringList{"Dupont|ancienne"}
                                                          << QStringList{"ALIEN|0", "BRAZIL|0"};
    }

    void prets()
    {
        QFETCH(int, options);
        QFETCH(QStringList, prets);
        QFETCH(QStringList, adresses);
        QFETCH(QStringList, pretes);
        {
            cvtest::BaseBuilder b(cible());
            // The loan is made just to have Dupont among the addresses. Its address then gets a
            // text of its own to be recognised by, and the loan is deleted so that it does not
            // count among the expected ones.
            b.film(QStringLiteral("ZED")).pret(QStringLiteral("ZED"), QStringLiteral("Dupont"), QStringLiteral("1"));
            b.db().execute(QStringLiteral("UPDATE adresse SET a_adr1 = 'ancienne'"));
            b.db().execute(QStringLiteral("DELETE FROM histopret"));
        }
        {
            // ALIEN brought a DVD and a video file; its open loan of a Blu-Ray it no longer has
            // is history all the same.
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Prets.mdb")));
            // The last argument of pret, when false, makes a loan that is over, read back as
            // h_encours 0; left out, the loan is open and reads 1. The loans are not added in the
            // expected order, so the query has to sort them.
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dvd"), cv::Value("1")}, {QStringLiteral("divx"), cv::Value("1")}})
                .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 1)
                .divx(QStringLiteral("ALIEN"))
                .film(QStringLiteral("BRAZIL"), {{QStringLiteral("dvd"), cv::Value("1")}})
                .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 2)
                .pret(QStringLiteral("ALIEN"), QStringLiteral("Dupont"), QStringLiteral("3"), false)
                .pret(QStringLiteral("ALIEN"), QStringLiteral("Durand"), QStringLiteral("6"), false)
                .pret(QStringLiteral("ALIEN"), QStringLiteral("Durand"), QStringLiteral("5"))
                .pret(QStringLiteral("BRAZIL"), QStringLiteral("Durand"), QStringLiteral("3"));
            // Gives each borrower of the source an address unlike the target's: "source Dupont"
            // must not arrive, "source Durand" must.
            b.db().execute(QStringLiteral("UPDATE adresse SET a_adr1 = 'source ' & a_nom"));
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_Prets.mdb")), options);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        QCOMPARE(lignes(QStringLiteral("SELECT h_titre, h_nom, h_type_support, h_encours FROM histopret "
                                       "ORDER BY h_titre, h_type_support")),
                 prets);
        QCOMPARE(lignes(QStringLiteral("SELECT a_nom, a_adr1 FROM adresse ORDER BY a_nom")), adresses);
        QCOMPARE(lignes(QStringLiteral("SELECT titre, pret FROM movie WHERE titre <> 'ZED' ORDER BY titre")), pretes);
        // The expected counter is the number of films whose row ends in a lent mark: 2 in the
        // first three rows of the data, 0 in the others.
        QCOMPARE(r.compteurs.prets, pretes.filter(QStringLiteral("|1")).size()); // films lent
    }

    // "Nb de prêts importés" counts the films lent that came in, not their loans: a film of
    // two loans counts once, a film never lent not at all, nor a lent film stored under a
    // numbered title (its loans stay behind).
    void compteurPrets_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<int>("compteur");
        QTest::addColumn<QStringList>("prets");
        // PRETE has two loans, one over and one open, and counts once. RESTEE has none and does
        // not count.
        QTest::newRow("a film of two loans, a film of none")
            << int(Supports_ | Prets) << QStringList{} << 1 << QStringList{"PRETE|Dupont|0", "PRETE|Durand|1"};
        QTest::newRow("loans not imported") << int(Supports_) << QStringList{} << 0 << QStringList{};
        // The title is in the target and IgnoreDoublons is not set, so the film is stored under a
        // numbered title and its loans stay behind.
        QTest::newRow("the lent film retitled") << int(Supports_ | Prets) << QStringList{"PRETE"} << 0 << QStringList{};
    }

    void compteurPrets()
    {
        QFETCH(int, options);
        QFETCH(QStringList, existants);
        QFETCH(int, compteur);
        QFETCH(QStringList, prets);
        {
            cvtest::BaseBuilder b(cible());
            for (const QString &t : existants)
                b.film(t);
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_CompteurPrets.mdb")));
            b.film(QStringLiteral("PRETE"), {{QStringLiteral("dvd"), cv::Value("1")}})
                .k7(QStringLiteral("PRETE"), QStringLiteral("5"), 1)
                .pret(QStringLiteral("PRETE"), QStringLiteral("Dupont"), QStringLiteral("5"), false)
                .pret(QStringLiteral("PRETE"), QStringLiteral("Durand"), QStringLiteral("5"))
                .film(QStringLiteral("RESTEE"), {{QStringLiteral("dvd"), cv::Value("1")}})
                .k7(QStringLiteral("RESTEE"), QStringLiteral("5"), 2);
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_CompteurPrets.mdb")), options);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        // Both films are added in each row, so a difference in the loan counter does not come from
        // a film left out.
        QCOMPARE(r.compteurs.films, 2);
        QCOMPARE(r.compteurs.prets, compteur);
        QCOMPARE(lignes(QStringLiteral("SELECT h_titre, h_nom, h_encours FROM histopret ORDER BY h_nom")), prets);
    }

    // Sources that cannot be read, and the bases that may not be one.
    void sourcesRefusees_data()
    {
        // The case name chooses what the test puts in the file and also names the file.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::newRow("no film") << "vide" << "Base de données vide !";
        QTest::newRow("no movie table") << "sansmovie" << "Base de données vide !";
        QTest::newRow("not a database") << "texte" << "Base de données illisible !";
        // A missing file gets the same message as an empty base, not the one for an unreadable
        // file.
        QTest::newRow("missing file") << "absent" << "Base de données vide !";
        QTest::newRow("an empty Access file") << "accessvide" << "Base de données vide !";
    }

    void sourcesRefusees()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        const QString chemin = autre(cas + QStringLiteral(".mdb"));
        // The case "absent" writes nothing afterwards and relies on this removal; the others start
        // from a new file.
        QFile::remove(chemin);
        if (cas == QLatin1String("vide")) {
            // A base with all its tables and no film: the builder makes it, and is gone at the end
            // of this block.
            cvtest::BaseBuilder b(chemin);
        } else if (cas == QLatin1String("sansmovie")) {
            cvtest::BaseBuilder(chemin).retireTable(QStringLiteral("movie"));
        } else if (cas == QLatin1String("texte")) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The line repeated 200 times gives a file of several thousand bytes, so it is refused
            // for what it holds and not for being too short.
            f.write(QByteArray("Ceci n'est pas une base de données.\n").repeated(200));
        } else if (cas == QLatin1String("accessvide")) {
            cvtest::JetFile f;
            // A movie table with its title column and no row, so the file reads well but has no
            // film.
            f.addTable(QStringLiteral("movie"), {{QStringLiteral("titre"), cvtest::JetFile::Type::Text, 50}}, {});
            QVERIFY(f.write(chemin));
        }
        const auto o = Importation::LitSource(chemin);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, message);
    }

    void baseActiveRefusee_data()
    {
        // The path is relative to the data folder. An empty message means that the base may be
        // used as a source.
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("message");
        const QString active = QStringLiteral("Cette base est la base active. Vous ne pouvez pas l'utiliser.");
        QTest::newRow("the active base itself") << "BDD_Active.mdb" << active;
        QTest::newRow("through a link") << "Sources/lien.mdb" << active;
        QTest::newRow("through a folder link") << "Lien/BDD_Active.mdb" << active;
        // Names that differ just by letter case count as the same base.
        QTest::newRow("spelt in other letters") << "bdd_active.MDB" << active;
        QTest::newRow("the template of the data folder")
            << "BDD_Default.mdb" << "Cette base est la base 'Défaut'. Vous ne pouvez pas l'utiliser.";
        // The same file name in another folder is accepted: the refusal is for the template of the
        // data folder and not for the name.
        QTest::newRow("a template elsewhere") << "Sources/BDD_Default.mdb" << QString();
    }

    void baseActiveRefusee()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, message);
        {
            cvtest::BaseBuilder b(cible());
            b.film(QStringLiteral("ALIEN"));
        }
        // A link left from an earlier row would make QFile::link fail, so it is removed first.
        QFile::remove(autre(QStringLiteral("lien.mdb")));
        QVERIFY(QFile::link(cible(), autre(QStringLiteral("lien.mdb"))));
        QFile::remove(RepData + QStringLiteral("Lien"));
        // The data folder links to itself, so Lien/BDD_Active.mdb is the active base under another
        // path.
        QVERIFY(QFile::link(RepData, RepData + QStringLiteral("Lien")));
        cvtest::BaseBuilder(autre(QStringLiteral("BDD_Default.mdb"))).film(QStringLiteral("X"));
        cvtest::BaseBuilder(RepData + QStringLiteral("BDD_Default.mdb")).film(QStringLiteral("X"));
        // The answer is first asked for the path alone; the rest of the test then tries a real run
        // with the same path.
        QCOMPARE(Importation::RefusSource(RepData + chemin), message);
        if (message.isEmpty())
            return;
        // Even when asked, a run never reads the active base into itself.
        ouvreCible();
        const Etat avant = Lit(cible());
        const auto o = Importation::LitSource(RepData + chemin);
        // A path may name no file where the file system tells letter cases apart, as with
        // bdd_active.MDB, and then there is nothing to run. The template rows also end here, since
        // the rest concerns the active base.
        if (!o.ok || chemin.contains(QLatin1String("Default")))
            return;
        // Duplicates are not ignored here: were the run to start, it would add every film a second
        // time under a numbered title, and the comparison of states would show it.
        const auto r = Importation::ImporteFilms(o.source, Options(Tout & ~IgnoreDoublons), Tous(o.source));
        QVERIFY(!r.termine);
        QCOMPARE(r.erreur, message);
        // The connections are closed before the file is read again and compared with its state
        // before the run.
        fermeCible();
        QCOMPARE(Lit(cible()), avant);
    }

    // Emptying first: a copy of the base is made, the reference tables stay, and a run stopped
    // midway gives back the base as it was, emptying included.
    void vidage_data()
    {
        // The rank, from 0, of the film at which the callback asks to stop. -1 equals no rank, so
        // the run goes on to its end.
        QTest::addColumn<int>("arretAvant"); // -1: the run goes to its end
        QTest::newRow("run to its end") << -1;
        QTest::newRow("stopped at the second film") << 1;
        QTest::newRow("stopped before the first film") << 0;
    }

    void vidage()
    {
        QFETCH(int, arretAvant);
        {
            cvtest::BaseBuilder b(cible());
            // The target gets rows in many tables: supports, files, actors, countries, loans,
            // linked films and ratings. The test can thus tell the tables that are emptied from
            // the reference tables that stay.
            b.film(QStringLiteral("ZED")).film(QStringLiteral("ZOO"));
            b.k7(QStringLiteral("ZED"), QStringLiteral("5"), 3).divx(QStringLiteral("ZOO"));
            b.acteur(QStringLiteral("ZED"), QStringLiteral("Reno, Jean")).pays(QStringLiteral("ZED"), QStringLiteral("FRA"), QStringLiteral("France"));
            b.pays(QStringLiteral("ZOO"), QStringLiteral("ITA"), QStringLiteral("Italie"));
            b.pret(QStringLiteral("ZED"), QStringLiteral("Dupont"), QStringLiteral("3")).lie(QStringLiteral("ZED"), QStringLiteral("ZOO"));
            b.ligne(QStringLiteral("stars"), {{QStringLiteral("id"), cv::Value("1")}, {QStringLiteral("lib"), cv::Value("Bof")}});
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Vidage.mdb")));
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dvd"), cv::Value("1")}, {QStringLiteral("pays"), cv::Value("FRA")}})
                .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 3);
            b.pays(QStringLiteral("ALIEN"), QStringLiteral("FRA"), QStringLiteral("France"));
            b.film(QStringLiteral("BRAZIL")).film(QStringLiteral("CUBE"));
        }
        // Backup copies of an earlier row are removed, so that the copy of this run gets number 1,
        // the name expected below.
        for (const QString &f : QDir(RepData).entryList({QStringLiteral("*sauve*")}))
            QFile::remove(RepData + f);
        // Read before ouvreCible, so this is the state that both the stopped run and the backup
        // copy must match.
        const Etat avant = Lit(cible());
        ouvreCible();
        const Importation::Source s = litSource(autre(QStringLiteral("BDD_Vidage.mdb")));
        OptionsImport o = Options(Tout);
        o.vider = true;
        QStringList vus;
        // Each film is told with what the films before it came to.
        const auto suivi = [&](int rang, int total, const QString &titre, const Importation::CompteursImport &faits) {
            // Keeps the rank, total, title and the films added so far: "1/3 BRAZIL 1" says that
            // one film was done when BRAZIL came up.
            vus << QStringLiteral("%1/%2 %3 %4").arg(rang).arg(total).arg(titre).arg(faits.films);
            // Returning false stops the run before the film just told is imported.
            return rang != arretAvant;
        };
        const auto r = Importation::ImporteFilms(s, o, Tous(s), suivi);
        const QString copie = RepData + NomCopieSauvegarde(FichierBase, 1);
        // The copy is named in the result whether the run ends or is stopped.
        QCOMPARE(r.copieSauvegarde, copie);
        fermeCible();
        if (arretAvant >= 0) {
            QVERIFY(r.annule && !r.termine);
            // The film at which the run stops has been told too, so a stop at rank 1 leaves two
            // entries.
            QCOMPARE(vus.size(), arretAvant + 1);
            QCOMPARE(Lit(cible()), avant);
        } else {
            QVERIFY2(r.termine, qPrintable(r.erreur));
            QCOMPARE(vus, (QStringList{"0/3 ALIEN 0", "1/3 BRAZIL 1", "2/3 CUBE 2"}));
            ouvreCible();
            QCOMPARE(lignes(QStringLiteral("SELECT titre FROM movie ORDER BY titre")), (QStringList{"ALIEN", "BRAZIL", "CUBE"}));
            QCOMPARE(lignes(QStringLiteral("SELECT titre, numdvd FROM k7")), QStringList{"ALIEN|3"});
            // The source has no rows for these tables, so a row found here would be one that the
            // emptying missed.
            for (const char *t : {"divx", "histopret", "adresse", "filmslies", "acteur", "listact"})
                QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM [%1]").arg(QString::fromLatin1(t))), QStringList{"0"});
            // The countries stay but are counted anew: ALIEN makes FRA 1, and ITA stays in the
            // list with 0 films.
            QCOMPARE(lignes(QStringLiteral("SELECT abv_, nbf_ FROM pays ORDER BY abv_")), (QStringList{"FRA|1", "ITA|0"}));
            QCOMPARE(lignes(QStringLiteral("SELECT id, lib FROM stars")), QStringList{"1|Bof"});
            // The current title was that of a film now gone; it must name one that exists, and the
            // list of films is marked to be read again.
            QCOMPARE(TitreEnCours, QStringLiteral("ALIEN"));
            QVERIFY(MajListeFilms);
            fermeCible();
        }
        // The copy is the base before the run.
        QCOMPARE(Lit(copie), avant);
    }

    // Only films with supports, when asked.
    void queAvecSupports()
    {
        {
            cvtest::BaseBuilder b(cible());
            b.film(QStringLiteral("ZED"));
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_QueSup.mdb")));
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dvd"), cv::Value("1")}}).k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 3);
            // BRAZIL has a past with a borrower but no support and no file, so it is left out and
            // its loan with it.
            b.film(QStringLiteral("BRAZIL")).pret(QStringLiteral("BRAZIL"), QStringLiteral("Dupont"), QStringLiteral("3"));
            // CUBE has just a video file, which is enough to count as a support here.
            b.film(QStringLiteral("CUBE"), {{QStringLiteral("divx"), cv::Value("1")}}).divx(QStringLiteral("CUBE"));
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_QueSup.mdb")), Tout | QueAvecSupports);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        // One outcome per film in source order; the film left out keeps its place in the list.
        QCOMPARE(r.devenirs, (std::vector<DevenirFilm>{DevenirFilm::Ajoute, DevenirFilm::SansSupport, DevenirFilm::Ajoute}));
        QCOMPARE(lignes(QStringLiteral("SELECT titre FROM movie ORDER BY titre")), (QStringList{"ALIEN", "CUBE", "ZED"}));
        QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM histopret")), QStringList{"0"});
    }

    // A refused film gives back the numbers its supports took, and the base's disc it moved
    // is back at its number: a later film of the run finds them free, or taken, as the base
    // holds them.
    void numerosApresRefus_data()
    {
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<QStringList>("source"); // the film named in `refuse` is refused
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("attendu"); // titre|numdvd|ordre

        // ALIEN's 3 is ZED's, so it takes 4. BRAZIL takes 9 and is refused. CUBE's 4 is now
        // ALIEN's, and the next number is 5; it would be 10 if BRAZIL's 9 still counted. DUNE then
        // finds 9 free.
        QTest::newRow("a free number taken, then given back")
            << QStringList{"ZED|5|numdvd=3"}
            << QStringList{"ALIEN|5|numdvd=3", "BRAZIL|5|numdvd=9", "CUBE|5|numdvd=4", "DUNE|5|numdvd=9"}
            << QStringLiteral("BRAZIL") << int(Supports_)
            << QStringList{"ALIEN|4|1", "CUBE|5|1", "DUNE|9|1", "ZED|3|1"};
        // ALIEN's 3 clashes and it would take 4, but it is refused. BRAZIL must find its own 4
        // free and keep it instead of being moved to 5.
        QTest::newRow("the next number taken, then given back")
            << QStringList{"ZED|5|numdvd=3"}
            << QStringList{"ALIEN|5|numdvd=3", "BRAZIL|5|numdvd=4", "CUBE|5|numdvd=9"}
            << QStringLiteral("ALIEN") << int(Supports_)
            << QStringList{"BRAZIL|4|1", "CUBE|9|1", "ZED|3|1"};
        // ALIEN takes 3 and pushes ZED to 4, but is refused, so ZED returns to 3. BRAZIL keeps 4,
        // now free. CUBE then claims 3 in its turn and ZED goes to 5, one above BRAZIL.
        QTest::newRow("the base's disc moved, then back at its number")
            << QStringList{"ZED|5|numdvd=3"}
            << QStringList{"ALIEN|5|numdvd=3", "BRAZIL|5|numdvd=4", "CUBE|5|numdvd=3"}
            << QStringLiteral("ALIEN") << int(Supports_ | RenumeroteCourante)
            << QStringList{"BRAZIL|4|1", "CUBE|3|1", "ZED|5|1"};
    }

    void numerosApresRefus()
    {
        QFETCH(QStringList, existants);
        QFETCH(QStringList, source);
        QFETCH(QString, refuse);
        QFETCH(int, options);
        QFETCH(QStringList, attendu);
        {
            cvtest::BaseBuilder b(cible());
            Supports(b, existants);
        }
        const QString chemin = autre(QStringLiteral("BDD_Refus.mdb"));
        {
            cvtest::BaseBuilder b(chemin);
            Supports(b, source);
        }
        {
            // A trailer title too long for the base: the film is refused when its row is
            // written, after its supports. Written past the source's own check.
            sqlite3 *db = nullptr;
            // A direct SQLite connection, opened once the builder is gone, makes the change that
            // the engine would not accept.
            QCOMPARE(sqlite3_open(QFile::encodeName(chemin).constData(), &db), SQLITE_OK);
            // The trigger that checks updates is dropped first. Joining an empty text to titre
            // makes it an expression, which SQLite compares byte by byte without the column's own
            // collation or index.
            const QByteArray sql = "DROP TRIGGER msys_cv_upd_movie; UPDATE movie SET titraf = '" + QByteArray(60, 'x')
                                   + "' WHERE titre || '' = '" + refuse.toUtf8() + "'";
            char *erreur = nullptr;
            const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &erreur);
            // The message is copied before SQLite's own buffer is freed, and the connection is
            // closed before the check, which may leave the test.
            const QString message = QString::fromUtf8(erreur ? erreur : "");
            sqlite3_free(erreur);
            sqlite3_close(db);
            QVERIFY2(rc == SQLITE_OK, qPrintable(message));
        }
        ouvreCible();
        const auto r = importe(chemin, options);
        // A refused film does not stop the run: it goes to its end, and the film is counted among
        // those left out.
        QVERIFY2(r.termine, qPrintable(r.erreur));
        QCOMPARE(r.compteurs.ignores, 1);
        QCOMPARE(lignes(QStringLiteral("SELECT titre, numdvd, ordre FROM k7 ORDER BY titre")), attendu);
    }

    // Each name counts the films that name it, however it is spelt and whatever the base held
    // before; a refused film takes back the names it added, so that a later film adds them
    // again.
    void comptesDesNoms()
    {
        {
            cvtest::BaseBuilder b(cible());
            b.film(QStringLiteral("EXISTANT")).realisateur(QStringLiteral("EXISTANT"), QStringLiteral("Scott, Ridley"));
            b.pays(QStringLiteral("EXISTANT"), QStringLiteral("FRA"), QStringLiteral("France"));
            // The base starts with a count of 2 for 1979 although its one film has no year. The
            // import must add to the count it finds, and not count the films again.
            b.ligne(QStringLiteral("annee"), {{QStringLiteral("lib_"), QStringLiteral("1979")}, {QStringLiteral("nbf_"), 2}});
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Noms.mdb")));
            // Makes a film from pairs of column and value; it does not touch the name lists of the
            // source, as the import builds the counts from the films' own columns.
            const auto f = [&](const char *titre, std::initializer_list<std::pair<const char *, QString>> champs) {
                cvtest::Champs c;
                for (const auto &[col, val] : champs)
                    c.emplace_back(QString::fromLatin1(col), cv::Value(val));
                b.film(QString::fromLatin1(titre), c);
            };
            // The same director is spelt three ways over the base and the source, one with a blank
            // behind, and must stay one name.
            f("ALIEN", {{"real", "scott, ridley"}, {"pays", "FRA"}, {"annee", "1979"}, {"acteur1", "Weaver, Sigourney"}});
            f("BLADE RUNNER", {{"real", "SCOTT, Ridley "}, {"annee", "1982"}, {"acteur1", "Ford, Harrison"},
                               {"acteur2", "Hauer, Rutger"}, {"pays", "ZZZ"}});
            f("CUBE", {{"real", "Natali, Vincenzo"}, {"acteur1", "Weaver, Sigourney"}});
            f("DUNE", {{"real", "Natali, Vincenzo"}, {"annee", "1982"}, {"pays", "INC"}});
        }
        {
            // CUBE is refused: its second actor, too long for the base, comes after its director
            // was added. Written past the source's own check.
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(autre(QStringLiteral("BDD_Noms.mdb"))).constData(), &db), SQLITE_OK);
            // CUBE was the third film added, so its rowid is 3. The 60 letters go past what the
            // base accepts for a name.
            const QByteArray sql = "DROP TRIGGER msys_cv_upd_movie; UPDATE movie SET acteur2 = '" + QByteArray(60, 'x')
                                   + "' WHERE rowid = 3";
            const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
            QCOMPARE(rc, SQLITE_OK);
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_Noms.mdb")), 0);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        // Films after the refused one go on being imported, which the counts below depend on.
        QCOMPARE(r.devenirs, (std::vector<DevenirFilm>{DevenirFilm::Ajoute, DevenirFilm::Ajoute, DevenirFilm::Refuse,
                                                       DevenirFilm::Ajoute}));
        // Scott has EXISTANT, ALIEN and BLADE RUNNER, so 3, under the spelling the base had first.
        // Natali was added for CUBE and taken back, then added again for DUNE, so 1 and not 2.
        QCOMPARE(lignes(QStringLiteral("SELECT lib, nbf FROM real ORDER BY rowid")),
                 (QStringList{"Scott, Ridley|3", "Natali, Vincenzo|1"}));
        // ALIEN alone counts for Weaver, because CUBE, which names her too, was refused.
        QCOMPARE(lignes(QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY rowid")),
                 (QStringList{"Weaver, Sigourney|1", "Ford, Harrison|1", "Hauer, Rutger|1"}));
        // 1979 goes from 2 to 3 with ALIEN; 1982 is new and has BLADE RUNNER and DUNE.
        QCOMPARE(lignes(QStringLiteral("SELECT lib_, nbf_ FROM annee ORDER BY rowid")), (QStringList{"1979|3", "1982|2"}));
        // BLADE RUNNER's unknown ZZZ is counted under INC, together with DUNE, which had INC from
        // the start.
        QCOMPARE(lignes(QStringLiteral("SELECT abv_, nbf_ FROM pays WHERE nbf_ > 0 ORDER BY abv_")),
                 (QStringList{"FRA|2", "INC|2"}));
        // The list by film keeps each film's own spelling, less the blank at the end, while the
        // counting table has one row for all of them.
        QCOMPARE(lignes(QStringLiteral("SELECT titre, nom FROM lstreal ORDER BY rowid")),
                 (QStringList{"EXISTANT|Scott, Ridley", "ALIEN|scott, ridley", "BLADE RUNNER|SCOTT, Ridley",
                              "DUNE|Natali, Vincenzo"}));
    }

    // Names that differ only by accents are two names, those that differ only by letter case
    // one: a film counts under the row of its own letters, even where the base already holds
    // both spellings; the base stays sound.
    void nomsAccentues()
    {
        {
            cvtest::BaseBuilder b(cible());
            // The existing film has both spellings of the genre, so the base holds two rows that
            // differ by an accent and the import has to choose the right one.
            b.film(QStringLiteral("EXISTANT"), {{QStringLiteral("genre"), QStringLiteral("Comédie")},
                                                {QStringLiteral("genre2"), QStringLiteral("Comedie")}});
            b.genre(QStringLiteral("EXISTANT"), QStringLiteral("Comédie"));
            // The second spelling is added by hand, in the counting table and in the list by film,
            // beside the one made by genre().
            b.ligne(QStringLiteral("genre"), {{QStringLiteral("lib_"), QStringLiteral("Comedie")}, {QStringLiteral("nbf_"), 1}});
            b.ligne(QStringLiteral("lstgenre"), {{QStringLiteral("titre"), QStringLiteral("EXISTANT")},
                                                 {QStringLiteral("nom"), QStringLiteral("Comedie")}});
            b.realisateur(QStringLiteral("EXISTANT"), QStringLiteral("Eric, Jean"));
        }
        {
            cvtest::BaseBuilder b(autre(QStringLiteral("BDD_Accents.mdb")));
            // This film has the plain genre in lower case and an accented director; the next one
            // has them the other way round.
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("genre"), QStringLiteral("comedie")},
                                             {QStringLiteral("real"), QStringLiteral("Éric, Jean")},
                                             {QStringLiteral("acteur1"), QStringLiteral("ÄÄÄ, Anna")}});
            b.film(QStringLiteral("BRAZIL"), {{QStringLiteral("genre"), QStringLiteral("COMÉDIE")},
                                              {QStringLiteral("real"), QStringLiteral("ERIC, JEAN")},
                                              {QStringLiteral("acteur1"), QStringLiteral("AAA, Anna")},
                                              {QStringLiteral("acteur2"), QStringLiteral("äää, anna")}});
        }
        ouvreCible();
        const auto r = importe(autre(QStringLiteral("BDD_Accents.mdb")), 0);
        QVERIFY2(r.termine, qPrintable(r.erreur));
        QCOMPARE(r.devenirs, (std::vector<DevenirFilm>{DevenirFilm::Ajoute, DevenirFilm::Ajoute}));
        // "comedie" is counted with Comedie and "COMÉDIE" with Comédie, so each goes from 1 to 2.
        // Folding the case must work on accented letters too.
        QCOMPARE(lignes(QStringLiteral("SELECT lib_, nbf_ FROM genre ORDER BY rowid")),
                 (QStringList{"Comédie|2", "Comedie|2"}));
        // "Éric, Jean" is a new name beside the base's "Eric, Jean", which "ERIC, JEAN" joins.
        QCOMPARE(lignes(QStringLiteral("SELECT lib, nbf FROM real ORDER BY rowid")),
                 (QStringList{"Eric, Jean|2", "Éric, Jean|1"}));
        // BRAZIL names both spellings: "äää, anna" counts with ALIEN's "ÄÄÄ, Anna", while "AAA,
        // Anna" gets a row of its own.
        QCOMPARE(lignes(QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY rowid")),
                 (QStringList{"ÄÄÄ, Anna|2", "AAA, Anna|1"}));
        QCOMPARE(lignes(QStringLiteral("SELECT titre, nom FROM lstgenre ORDER BY rowid")),
                 (QStringList{"EXISTANT|Comédie", "EXISTANT|Comedie", "ALIEN|comedie", "BRAZIL|COMÉDIE"}));
        // The base is closed, then opened anew for the integrity check, which would report an
        // index that no longer agrees with its table.
        fermeCible();
        QCOMPARE(Lit(cible()).integrite, QStringLiteral("ok"));
    }

    // An import killed at any disk write leaves a base that passes the integrity check and is
    // the base before the run (or, once committed, after it).
    void interrompue()
    {
        const QString source = autre(QStringLiteral("BDD_Grosse.mdb"));
        {
            cvtest::BaseBuilder b(source);
            for (int i = 0; i < 40; ++i) {
                const QString t = QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0'));
                // The long summaries make the base grow, so the import needs many disk writes and
                // there are many points at which to stop it.
                b.film(t, {{QStringLiteral("dvd"), cv::Value("1")}, {QStringLiteral("resume"), cv::Value(QString(800, u'r'))}});
                // Two films share each disc: films 0 and 1 are on disc 1 as order 1 and 2, and
                // film 39 is second on disc 20.
                b.k7(t, QStringLiteral("5"), i / 2 + 1, {{QStringLiteral("ordre"), i % 2 + 1}});
                b.acteur(t, QStringLiteral("Acteur %1").arg(i % 7));
                b.pret(t, QStringLiteral("Emprunteur %1").arg(i % 3), QStringLiteral("3"));
            }
        }
        // The target as it is before each run. It is kept apart and copied, because a killed run
        // leaves its target in an unfinished state.
        const QString modele = RepData + QStringLiteral("Modele.mdb");
        {
            cvtest::BaseBuilder b(modele);
            b.film(QStringLiteral("ZED")).k7(QStringLiteral("ZED"), QStringLiteral("5"), 1).acteur(QStringLiteral("ZED"), QStringLiteral("Reno, Jean"));
        }
        const Etat avant = Lit(modele);
        // Runs the child program on a fresh copy of the target and says whether it died instead of
        // ending. tueAvant is the rank of the disk write before which it is killed; 0 lets it go
        // to the end.
        const auto lance = [&](long tueAvant, QString &sortie) {
            QFile::remove(cible());
            // Journals, lock files and backup copies of the run before must go too: a journal left
            // behind would be played back into the fresh copy.
            for (const QString &f : QDir(RepData).entryList({QStringLiteral("*sauve*"), QStringLiteral("*-journal"), QStringLiteral("*.ldb")}))
                QFile::remove(RepData + f);
            QFile::copy(modele, cible());
            QProcess p;
            // A separate process is needed, since the kill ends the whole program without any
            // cleaning up.
            p.start(QStringLiteral(CV_IMPORT_CHILD), {cible(), source, QString::number(tueAvant)});
            if (!p.waitForFinished(120000)) {
                p.kill();
                p.waitForFinished();
            }
            // The output carries the number of writes; the errors are added so that a failed check
            // shows them.
            sortie = QString::fromLatin1(p.readAllStandardOutput()).trimmed() + QString::fromLocal8Bit(p.readAllStandardError());
            return p.exitStatus() == QProcess::CrashExit;
        };
        QString sortie;
        // The first run is not killed. It tells how many writes a whole import takes and leaves
        // the finished base to compare with.
        QVERIFY(!lance(0, sortie));
        QVERIFY2(sortie.startsWith(QLatin1String("ecritures=")), qPrintable(sortie));
        // Skips the 10 characters of "ecritures=" and reads the rest of the first line as a
        // number.
        const long total = sortie.mid(10).section(u'\n', 0, 0).toLong();
        // With fewer writes the points below would fall on each other and test little.
        QVERIFY(total > 10);
        const Etat apres = Lit(cible());
        QCOMPARE(apres.integrite, QStringLiteral("ok"));
        // The finished state must differ from the first one, or the comparisons below would prove
        // nothing.
        QVERIFY(apres != avant);
        // Six points over the whole run: with 100 writes they are 1, 25, 50, 75, 99 and 100.
        for (const long point : {1L, total / 4, total / 2, total * 3 / 4, total - 1, total}) {
            QVERIFY2(lance(point, sortie), qPrintable(QStringLiteral("point %1: %2").arg(point).arg(sortie)));
            // Lit opens the base with the engine, which undoes the write that was cut off; the
            // state read is the one a user would find at the next start.
            const Etat e = Lit(cible());
            QCOMPARE(e.integrite, QStringLiteral("ok"));
            // Up to half of the writes the import must not be committed yet, so the base has to be
            // the first one. Later the kill may fall on either side of the commit, and both whole
            // states are accepted, but no mixture of them.
            if (point <= total / 2)
                QVERIFY2(e == avant, qPrintable(QStringLiteral("point %1").arg(point)));
            else
                QVERIFY2(e == avant || e == apres, qPrintable(QStringLiteral("point %1").arg(point)));
        }
    }
};

// As the class with Q_OBJECT is defined in this source file, its moc code has to be included after
// it.
CV_TEST_MAIN(TestImport)
#include "tst_importation.moc"

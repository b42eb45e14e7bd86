// The loan records: lending and returning keep one open row per film and medium and the film's
// flag in step; the address book's renames, merges and deletions keep the history; a loan's
// item text reads back to its film and medium.
#include "BaseBuilder.h"
#include "Prets.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque::prets;

namespace {

// Fixed days keep every expected text and date independent of the clock: loans are lent on Jour
// and come back on Retour, seventeen days later.
const QDate Jour(2025, 6, 14), Retour(2025, 7, 1);

// One histopret row cut down to the columns the tests compare. encours holds "1" while the medium
// is out and "0" once it is back; retour is an invalid date when the column gives no date.
struct Ligne
{
    QString nom, encours, type;
    QDate retour;
};

// Rows come back sorted by medium, then borrower, so their order does not depend on the order of
// insertion. An unknown title gives an empty vector, so callers check the size or know that a loan
// exists before they use front().
std::vector<Ligne> lignes(Dao::Database &db, const QString &titre)
{
    std::vector<Ligne> out;
    // The title is bound as a parameter, so the apostrophe of ARNAQUE (L') needs no escaping.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM histopret WHERE h_titre = ? ORDER BY h_type_support, h_nom"),
                               Dao::RecordsetType::Snapshot, {titre});
    for (; rs->hasCurrent(); rs->moveNext())
        out.push_back({rs->value(QStringLiteral("h_nom")).toString(), rs->value(QStringLiteral("h_encours")).toString(),
                       rs->value(QStringLiteral("h_type_support")).toString(),
                       rs->value(QStringLiteral("h_date_retour")).toDateTime().date()});
    return out;
}

// Reads the first row without testing that there is one, so the title must be a film built by
// init(). The "alien" case of prete() also relies on this comparison finding ALIEN whatever the
// case of the letters.
QString drapeau(Dao::Database &db, const QString &titre)
{
    return db.openRecordset(QStringLiteral("SELECT pret FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot, {titre})
        ->value(QStringLiteral("pret"))
        .toString();
}

// Returns the first field of the first row, which suits a Count(*). The result is a long because
// QCOMPARE needs both sides to have the same type, hence the 1L and 2L in the tests.
long compte(Dao::Database &db, const QString &sql, const Dao::Params &p = {})
{
    return long(db.openRecordset(sql, Dao::RecordsetType::Snapshot, p)->field(0).value().toLongLong());
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so no loan
// made by one case is seen by the next.
class TestPrets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void elements_data();
    void elements();
    void prete_data();
    void prete();
    void retours();
    void lecteursPartentDuDrapeau();
    void emprunteurs();
    void historique();

private:
    // Declared before m_b and therefore destroyed after it: the base is released before its folder
    // is removed.
    QTemporaryDir m_dossier;
    std::unique_ptr<cvtest::BaseBuilder> m_b;
    // The reference is good only between init() and cleanup(), as m_b owns the database.
    Dao::Database &db() { return m_b->db(); }
};

// ALIEN has three media, codes 1 (k7), 3 (dvd) and 6 (divx); ARNAQUE (L') has only 5 and BRAZIL
// only 2. The expected lists of free and lent media below follow from these, so a change here must
// be carried into them.
void TestPrets::init()
{
    // The path is the same for each test, and the row counts below hold only if the builder starts
    // again from an empty base.
    m_b = std::make_unique<cvtest::BaseBuilder>(m_dossier.filePath(QStringLiteral("BDD_Test.mdb")));
    m_b->film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"divx", "1"}, {"k7", "2"}})
        .film(QStringLiteral("ARNAQUE (L')"), {{"dvdbr", "1"}})
        .film(QStringLiteral("BRAZIL"), {{"cdv", "1"}})
        .ligne(QStringLiteral("adresse"), {{"a_nom", "Martin, Paul"}, {"a_tel1", "01 02 03 04 05"}})
        .ligne(QStringLiteral("adresse"), {{"a_nom", "D'Artagnan, Charles"}});
}

void TestPrets::cleanup()
{
    m_b.reset();
}

void TestPrets::elements_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("code");
    // {DVDHD} begins with the letters of {DVD}: matching on the start of the tag would give 3
    // instead of 4.
    QTest::newRow("DVD HD is not DVD") << "ALIEN {DVDHD}" << "ALIEN" << 4;
    QTest::newRow("video file") << "ALIEN {DivX}" << "ALIEN" << 6;
    // The parentheses belong to the title; only the part in braces is the medium.
    QTest::newRow("article at the end") << "VISITEURS (LES) {DVD}" << "VISITEURS (LES)" << 3;
    QTest::newRow("lower case, blanks") << "  ALIEN   {k7}" << "ALIEN" << 1;
    QTest::newRow("Blu-Ray") << "ARNAQUE (L') {DVDBR}" << "ARNAQUE (L')" << 5;
    // Code 0 marks a text that must give no result; the empty title is then never compared.
    QTest::newRow("no tag") << "ALIEN" << "" << 0;
}

void TestPrets::elements()
{
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(int, code);
    const auto e = LitElement(texte);
    QCOMPARE(e.has_value(), code != 0);
    if (e) {
        QCOMPARE(e->titre, titre);
        QCOMPARE(e->code, code);
        // What the lists show reads back to the same loan.
        const auto relu = LitElement(TexteElement(e->titre, e->code));
        // QVERIFY leaves the function when it fails, so relu is dereferenced below only when it
        // holds a value.
        QVERIFY(relu);
        QCOMPARE(relu->code, code);
        QCOMPARE(relu->titre, titre);
    }
}

// The expected result travels as an int, which QTest can store and print without registering the
// enumeration. lignesOuvertes serves twice: as the number of open rows and as the number of films
// flagged as lent.
void TestPrets::prete_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<int>("lignesOuvertes");
    QTest::newRow("DVD") << "ALIEN" << 3 << int(ResultatPret::Ajoute) << 1;
    QTest::newRow("tape, original version") << "ALIEN" << 1 << int(ResultatPret::Ajoute) << 1;
    QTest::newRow("title with an apostrophe") << "ARNAQUE (L')" << 5 << int(ResultatPret::Ajoute) << 1;
    QTest::newRow("title in other letters") << "alien" << 6 << int(ResultatPret::Ajoute) << 1;
    // Code 5 is a valid medium, but ALIEN has only 1, 3 and 6.
    QTest::newRow("medium the film has not") << "ALIEN" << 5 << int(ResultatPret::SansSupport) << 0;
    QTest::newRow("unknown film") << "SOLARIS" << 3 << int(ResultatPret::FilmInconnu) << 0;
    QTest::newRow("code out of range") << "ALIEN" << 7 << int(ResultatPret::SansSupport) << 0;
}

void TestPrets::prete()
{
    QFETCH(QString, titre);
    QFETCH(int, code);
    QFETCH(int, attendu);
    QFETCH(int, lignesOuvertes);
    // The blanks around the name are deliberate: the row read back below must hold the name
    // without them.
    QCOMPARE(int(Prete(db(), titre, code, QStringLiteral("  Martin, Paul "), Jour)), attendu);
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret WHERE h_encours = '1'")), long(lignesOuvertes));
    // The count covers the whole movie table, so a flag raised on the wrong film, or raised by a
    // refused loan, is caught as well.
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM movie WHERE pret = '1'")), long(lignesOuvertes));
    // A refused loan leaves no row, and front() on the empty vector below would be undefined.
    if (lignesOuvertes == 0)
        return;
    const auto l = lignes(db(), titre);
    QCOMPARE(l.front().nom, QStringLiteral("Martin, Paul")); // stored trimmed
    QVERIFY(PretEnCours(db(), titre, code));
    QCOMPARE(PretEnCours(db(), titre, code)->date, Jour);

    // The medium stays with its first borrower; the flag is set again.
    db().execute(QStringLiteral("UPDATE movie SET pret = '0'"));
    // The second borrower is refused and no row is added, yet the call must still repair the flag
    // just lowered by hand: drapeau() goes from "0" back to "1". A Prete that returned as soon as
    // it found the open row would fail here.
    QCOMPARE(Prete(db(), titre, code, QStringLiteral("D'Artagnan, Charles"), Retour), ResultatPret::DejaSorti);
    QCOMPARE(lignes(db(), titre).size(), size_t(1));
    QCOMPARE(PretEnCours(db(), titre, code)->nom, QStringLiteral("Martin, Paul"));
    QCOMPARE(drapeau(db(), titre), QStringLiteral("1"));
}

void TestPrets::retours()
{
    QCOMPARE(Prete(db(), QStringLiteral("ALIEN"), 3, QStringLiteral("Martin, Paul"), Jour), ResultatPret::Ajoute);
    QCOMPARE(Prete(db(), QStringLiteral("ALIEN"), 6, QStringLiteral("D'Artagnan, Charles"), Jour), ResultatPret::Ajoute);
    QCOMPARE(SupportsSortis(db(), QStringLiteral("ALIEN")), (std::vector<int>{3, 6}));
    // ALIEN's media are 1, 3 and 6; with 3 and 6 out, only the tape is left.
    QCOMPARE(SupportsLibres(db(), QStringLiteral("ALIEN")), (std::vector<int>{1}));

    // One of two: still on loan.
    QVERIFY(Rend(db(), QStringLiteral("ALIEN"), 3, Retour));
    QCOMPARE(drapeau(db(), QStringLiteral("ALIEN")), QStringLiteral("1"));
    QVERIFY(!Rend(db(), QStringLiteral("ALIEN"), 3, Retour)); // no longer out: nothing written
    // The last one: at home again; the rows stay as history with their return date.
    QVERIFY(Rend(db(), QStringLiteral("ALIEN"), 6, Retour));
    QCOMPARE(drapeau(db(), QStringLiteral("ALIEN")), QStringLiteral("0"));
    const auto l = lignes(db(), QStringLiteral("ALIEN"));
    QCOMPARE(l.size(), size_t(2));
    for (const Ligne &x : l) {
        QCOMPARE(x.encours, QStringLiteral("0"));
        QCOMPARE(x.retour, Retour);
    }
    QCOMPARE(NombrePretsEnCours(db()), 0L);
    QVERIFY(!UnFilmEnPret(db()));

    // An open row left over while the flag says "at home" can still be returned.
    m_b->pret(QStringLiteral("BRAZIL"), QStringLiteral("Martin, Paul"), QStringLiteral("2"));
    db().execute(QStringLiteral("UPDATE movie SET pret = '0' WHERE titre = 'BRAZIL'"));
    // Rend must find the loan by its histopret row, since the flag has just been set to "0".
    QVERIFY(Rend(db(), QStringLiteral("BRAZIL"), 2, Retour));
    QCOMPARE(NombrePretsEnCours(db()), 0L);
}

// The flag is read first: a flag without an open row shows nothing out, an open row without
// the flag is not seen by the lending side.
void TestPrets::lecteursPartentDuDrapeau()
{
    db().execute(QStringLiteral("UPDATE movie SET pret = '1' WHERE titre = 'BRAZIL'"));
    QVERIFY(SupportsSortis(db(), QStringLiteral("BRAZIL")).empty());
    // With no open row behind the flag, the film's only medium still counts as free.
    QCOMPARE(SupportsLibres(db(), QStringLiteral("BRAZIL")), (std::vector<int>{2}));
    m_b->pret(QStringLiteral("ALIEN"), QStringLiteral("Martin, Paul"), QStringLiteral("3"));
    db().execute(QStringLiteral("UPDATE movie SET pret = '0' WHERE titre = 'ALIEN'"));
    QVERIFY(SupportsSortis(db(), QStringLiteral("ALIEN")).empty());
    // Medium 3 is listed as free despite its open row, because the lowered flag makes these
    // readers ignore histopret.
    QCOMPARE(SupportsLibres(db(), QStringLiteral("ALIEN")), (std::vector<int>{1, 3, 6}));
    QVERIFY(PretEnCours(db(), QStringLiteral("ALIEN"), 3)); // the row itself is there
}

// One long scenario in which each step works on the state left by the one before: rename, merge,
// refused deletion, clearing of the history, return, deletion. The steps cannot be reordered on
// their own.
void TestPrets::emprunteurs()
{
    // One loan stays open and the other is closed, so the counts of 2 below show that renaming and
    // merging carry both kinds of row.
    QCOMPARE(Prete(db(), QStringLiteral("ALIEN"), 3, QStringLiteral("Martin, Paul"), Jour), ResultatPret::Ajoute);
    QCOMPARE(Prete(db(), QStringLiteral("BRAZIL"), 2, QStringLiteral("Martin, Paul"), Jour), ResultatPret::Ajoute);
    QVERIFY(Rend(db(), QStringLiteral("BRAZIL"), 2, Retour));

    // A new name keeps the whole history.
    RenommeEmprunteur(db(), QStringLiteral("Martin, Paul "), QStringLiteral("Martin, Pierre"));
    QVERIFY(!EmprunteurExiste(db(), QStringLiteral("Martin, Paul")));
    QVERIFY(EmprunteurExiste(db(), QStringLiteral(" Martin, Pierre")));
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret WHERE h_nom = 'Martin, Pierre'")), 2L);
    // The telephone number survives, so the entry kept its other fields when its name changed.
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM adresse WHERE a_tel1 = '01 02 03 04 05'")), 1L);

    // A name already in the book: the two become one (the caller asked first).
    RenommeEmprunteur(db(), QStringLiteral("Martin, Pierre"), QStringLiteral("D'Artagnan, Charles"));
    // The book had two entries; the merge leaves one, and the two loans now stand under the
    // remaining name.
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM adresse")), 1L);
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret WHERE h_nom = ?"), {QStringLiteral("D'Artagnan, Charles")}),
             2L);

    // Not deleted with a medium out; clearing the history keeps the open loan.
    QVERIFY(!SupprimeEmprunteur(db(), QStringLiteral("D'Artagnan, Charles")));
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM adresse")), 1L);
    EffaceHistorique(db(), QStringLiteral("D'Artagnan, Charles"));
    // Of the two rows, the returned BRAZIL loan goes and the open ALIEN loan stays.
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret")), 1L);
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret WHERE h_encours = '1'")), 1L);

    QVERIFY(Rend(db(), QStringLiteral("ALIEN"), 3, Retour));
    // With nothing out any more the deletion is accepted, and it takes the borrower's remaining
    // history row along with the address.
    QVERIFY(SupprimeEmprunteur(db(), QStringLiteral("D'Artagnan, Charles")));
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM adresse")), 0L);
    QCOMPARE(compte(db(), QStringLiteral("SELECT Count(*) FROM histopret")), 0L);
}

void TestPrets::historique()
{
    QCOMPARE(Prete(db(), QStringLiteral("BRAZIL"), 2, QStringLiteral("Martin, Paul"), QDate(2025, 1, 5)), ResultatPret::Ajoute);
    QVERIFY(Rend(db(), QStringLiteral("BRAZIL"), 2, QDate(2025, 2, 9)));
    QCOMPARE(Prete(db(), QStringLiteral("ALIEN"), 6, QStringLiteral("Martin, Paul"), Jour), ResultatPret::Ajoute);
    // The latest loan comes first: 14 June before 5 January, though BRAZIL was lent first. An open
    // loan shows "(en cours)" where a closed one shows its return date.
    QCOMPARE(HistoriqueEmprunteur(db(), QStringLiteral("Martin, Paul")),
             (QStringList{QStringLiteral("14/06/2025 - (en cours) - ALIEN {DivX}"),
                          QStringLiteral("05/01/2025 au 09/02/2025 - BRAZIL {CDV}")}));
    QVERIFY(HistoriqueEmprunteur(db(), QStringLiteral("Personne")).isEmpty());
}

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included here,
// after the declaration.
CV_TEST_MAIN(TestPrets)
#include "tst_prets.moc"

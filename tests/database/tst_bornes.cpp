/*
 * Checks BornesRecherche, which writes the lowest and highest number or date of a kind of support,
 * or of the films, into pairs of boxes on the search window. A test first adds rows with film()
 * and support(), then calls ouvre(), which closes the builder and opens the same file as the
 * global BaseFilms. It then builds a Fenetre, calls the routine with a criterion number and reads
 * back the text, the tags and the check boxes. The two series switches are globals too, so they
 * are set before the call and put back in cleanup().
 */
#include "Bornes.h"
#include "LignesLues.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "Basic.h"
#include "Database.h"
#include "Ctl.h"
#include "Form.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDateTime>

#include <sqlite3.h>

#include <memory>

#include <vector>

using namespace Videotheque;

namespace {

// The range boxes and switch boxes of the search window, as the routine reaches them.
std::vector<Forms::ControlSpec> controlesRecherche()
{
    // Text1 is one array of 14 date boxes used in pairs, an even index for the low bound and the
    // next for the high one: 0 for films, 2 for DVD, 4 for Blu-Ray, 6 for DVD HD, 8 for tapes, 10
    // for video CD and 12 for video files.
    std::vector<Forms::ControlSpec> c;
    for (int i = 0; i < 14; ++i)
        c.push_back({Forms::Kind::TextBox, "Text1", i, 0, i * 300, 1200, 285});
    int y = 0;
    // Number boxes have one array per kind instead, with index 0 for the low bound and index 1 for
    // the high one.
    for (const char *nom : {"NumDVD", "NUMDVDBR", "NUMDVDHD", "NumK7", "NumCDV"}) {
        c.push_back({Forms::Kind::TextBox, nom, 0, 1500, y, 600, 285});
        c.push_back({Forms::Kind::TextBox, nom, 1, 2200, y, 600, 285});
        y += 300;
    }
    y = 0;
    // Switch boxes stand alone, with -1 in place of an array index, and the tests reach them by
    // name.
    for (const char *nom : {"DVD", "DVDBR", "DVDHD", "K7", "CDV", "FilmsDivX"}) {
        Forms::ControlSpec s{Forms::Kind::CheckBox, nom, -1, 3000, y, 1500, 285, nom};
        // Ticked from the start, so that a test can tell a kind the routine switched off from one
        // it left alone.
        s.props.value = 1;
        c.push_back(s);
        y += 300;
    }
    return c;
}

class Fenetre : public Forms::Form
{
public:
    // The class name is a parameter because the routine looks at it: sansEffet() passes another
    // one and expects nothing to change.
    explicit Fenetre(const char *classe)
        : Forms::Form(Forms::FormSpec{classe, "Recherche", 6000, 5000}, table())
    {
    }

private:
    static Forms::ControlTable table()
    {
        // Static, so the specs are built once and live until the program ends, longer than the
        // windows made from them.
        static const std::vector<Forms::ControlSpec> t = controlesRecherche();
        return t;
    }
};

QString texte(Forms::Form &f, const char *nom, int index)
{
    return Forms::text(f.control(QString::fromLatin1(nom), index));
}

// Where the routine sets a bound, the tests expect the tag to repeat the text of the box; where it
// empties the boxes or does not act, the tag stays empty.
QString tag(Forms::Form &f, const char *nom, int index)
{
    return Forms::tag(f.control(QString::fromLatin1(nom), index));
}

} // namespace

class TestBornes : public QObject
{
    Q_OBJECT

    std::unique_ptr<cvtest::BaseBuilder> m_base;

    // Times are given as text, in seconds since 1 January 1970: "86400" shows as 02/01/1970.
    // Without a second argument the film has no time of change.
    void film(const QString &titre, const QString &dtajout, const QString &dtmodif = {})
    {
        m_base->film(titre, {{QStringLiteral("dtajout"), dtajout}, {QStringLiteral("dtmodif"), dtmodif}});
    }

    // `id` is the kind of support: 5 for DVD, 6 for DVD HD, 7 for Blu-Ray, 1 and 2 for tapes, 3
    // for video CD. `colonne` says which number column takes `numero`, and `autres` can fill
    // further columns of the same row.
    void support(const QString &titre, const QString &id, const QString &colonne, int numero,
                 const QString &dtajout = {}, const cvtest::Champs &autres = {})
    {
        cvtest::Champs champs{{colonne, numero}, {QStringLiteral("dtajout"), dtajout}};
        champs.insert(champs.end(), autres.begin(), autres.end());
        m_base->k7(titre, id, 0, champs);
    }

    // The rows are in: the routine may read the base.
    void ouvre()
    {
        // The builder lets go of the file before the engine opens it, so film() and support()
        // belong before this call.
        m_base->ferme();
        BaseFilms = Dao::Database::open(m_base->chemin());
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each data row as well as before each plain test, so rows of
        // one case are not seen by the next.
        m_base = std::make_unique<cvtest::BaseBuilder>(cvtest::DossierDonnees() + QStringLiteral("BDD_Bornes.mdb"));
    }

    void cleanup()
    {
        // The engine's base is closed before the builder that made the file goes away.
        BaseFilms.reset();
        m_base.reset();
        // These globals outlive a test. Left on, the Blu-Ray switch set by bluRaySelonLaSerie()
        // would change the column read by the tests that follow.
        NumBluRaySepares = false;
        NumDVDHDSepares = false;
    }

    void numerosDVD()
    {
        // Number 0 is a real bound, not a missing one: the low box must show "0".
        support(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("numdvd"), 0);
        for (int n = 1; n <= 57; ++n)
            support(QStringLiteral("F%1").arg(n), QStringLiteral("5"), QStringLiteral("numdvd"), n);
        // The Blu-Ray shares the numdvd column, so the highest number of the whole column would be
        // 80 where the DVDs end at 57.
        support(QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("numdvd"), 80);
        ouvre();
        Fenetre f("frmrecherche");
        BornesRecherche(f, 3);
        QCOMPARE(texte(f, "NumDVD", 0), QStringLiteral("0"));
        QCOMPARE(texte(f, "NumDVD", 1), QStringLiteral("57"));
        QCOMPARE(tag(f, "NumDVD", 0), QStringLiteral("0"));
        QCOMPARE(tag(f, "NumDVD", 1), QStringLiteral("57"));
        QVERIFY(f.ctl<QCheckBox>(u"DVD")->isChecked());
    }

    void deuxLignesSeulement_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("bas");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("derniere");
        QTest::newRow("DVD numbers") << 3 << "NumDVD" << 0 << "1" << "57";
        // Support n is dated n days after 01/01/1970, so 1 gives 02/01/1970 and 57 gives
        // 27/02/1970.
        QTest::newRow("DVD dates") << 4 << "Text1" << 2 << "02/01/1970" << "27/02/1970";
        QTest::newRow("Blu-Ray numbers, a rare kind") << 5 << "NUMDVDBR" << 0 << "80" << "80";
    }

    // The bounds of a large collection are its two ends, not every support handed over.
    void deuxLignesSeulement()
    {
        QFETCH(int, critere);
        QFETCH(QString, boite);
        QFETCH(int, bas);
        QFETCH(QString, premiere);
        QFETCH(QString, derniere);
        // Added from 57 down to 1, so that the order of the rows cannot pass for the order of the
        // numbers or dates.
        for (int n = 57; n >= 1; --n)
            support(QStringLiteral("F%1").arg(n), QStringLiteral("5"), QStringLiteral("numdvd"), n,
                    QString::number(n * 86400));
        // One Blu-Ray among 58 supports, above the DVDs in both number and date: it must give both
        // of its own bounds and neither of theirs.
        support(QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("numdvd"), 80, QStringLiteral("900000000"));
        ouvre();
        Fenetre f("frmrecherche");
        // Made after ouvre(), since it needs the open handle, and before the call whose reads of
        // k7 it counts. Handing over the 58 supports would go far past the limit of 4.
        cvtest::LignesLues lues(BaseFilms->handle(), "k7");
        BornesRecherche(f, short(critere));
        QCOMPARE(texte(f, boite.toLatin1().constData(), bas), premiere);
        QCOMPARE(texte(f, boite.toLatin1().constData(), bas + 1), derniere);
        // At most two counts and the two ends.
        QVERIFY2(lues.lignes() <= 4, qPrintable(QString::number(lues.lignes())));
    }

    void genreMoyen_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<QStringList>("genres");
        QTest::newRow("Blu-Ray numbered with the DVDs") << 5 << "NUMDVDBR" << "numdvd" << QStringList{"7"};
        // Tapes cover two kinds. The loop below alternates them, so 109 falls to kind 1 and 100 to
        // kind 2: looking at one kind alone would miss an end.
        QTest::newRow("tapes, two kinds") << 9 << "NumK7" << "num" << QStringList{"1", "2"};
    }

    // A kind between a seventh and half of the supports: its own rows give the bounds, the
    // numbers of the other supports, below and above them in the same column, none.
    void genreMoyen()
    {
        QFETCH(int, critere);
        QFETCH(QString, boite);
        QFETCH(QString, colonne);
        QFETCH(QStringList, genres);
        // Thirty DVDs take 1 to 15 and 201 to 215, and the ten supports of the tested kind take
        // 100 to 109, a quarter of the 40. Bounds of the column without regard to kind would be 1
        // and 215.
        for (int n = 1; n <= 15; ++n) {
            support(QStringLiteral("D%1").arg(n), QStringLiteral("5"), colonne, n);
            support(QStringLiteral("E%1").arg(n), QStringLiteral("5"), colonne, 200 + n);
        }
        for (int n = 0; n < 10; ++n)
            support(QStringLiteral("G%1").arg(n), genres[n % genres.size()], colonne, 109 - n);
        ouvre();
        Fenetre f("frmrecherche");
        BornesRecherche(f, short(critere));
        QCOMPARE(texte(f, boite.toLatin1().constData(), 0), QStringLiteral("100"));
        QCOMPARE(texte(f, boite.toLatin1().constData(), 1), QStringLiteral("109"));
    }

    // Discs of the kind without numbers: the boxes show no bound, the kind stays on.
    void numerosAbsents()
    {
        m_base->k7(QStringLiteral("A"), QStringLiteral("1"), 0, {{QStringLiteral("num"), cv::Value::null()}});
        ouvre();
        Fenetre f("frmrecherche");
        // Filled beforehand, so that an empty box afterwards shows the routine cleared it.
        Forms::setText(f.control(u"NumK7", 0), QStringLiteral("12"));
        BornesRecherche(f, 9);
        QCOMPARE(texte(f, "NumK7", 0), QString());
        QCOMPARE(texte(f, "NumK7", 1), QString());
        QVERIFY(f.ctl<QCheckBox>(u"K7")->isEnabled());
    }

    void bluRaySelonLaSerie_data()
    {
        QTest::addColumn<bool>("separes");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("haut");
        QTest::newRow("numbered with the DVDs") << false << "3" << "40";
        QTest::newRow("own series") << true << "1" << "2";
    }

    void bluRaySelonLaSerie()
    {
        QFETCH(bool, separes);
        QFETCH(QString, bas);
        QFETCH(QString, haut);
        // Each row carries both numbers; the series in use says which one counts.
        const QString bluRay = QStringLiteral("7"), dvd = QStringLiteral("numdvd"), br = QStringLiteral("numdvdbr");
        support(QStringLiteral("A"), bluRay, dvd, 40, {}, {{br, 2}});
        support(QStringLiteral("B"), bluRay, dvd, 3, {}, {{br, 1}});
        // With the switch off the numdvd column counts and gives 3 and 40; with it on, numdvdbr
        // gives 1 and 2.
        NumBluRaySepares = separes;
        ouvre();
        Fenetre f("frmrecherche");
        BornesRecherche(f, 5);
        QCOMPARE(texte(f, "NUMDVDBR", 0), bas);
        QCOMPARE(texte(f, "NUMDVDBR", 1), haut);
    }

    // A kind the collection lacks is switched off as the user would: its click handler runs.
    void genreAbsent_data()
    {
        // Criteria go by kind, numbers before dates: 5 and 6 for Blu-Ray, 7 and 8 for DVD HD, 9
        // and 10 for tapes. Video files have 13, for their dates.
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("interrupteur");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("bas");
        QTest::newRow("blu-ray numbers") << 5 << "DVDBR" << "NUMDVDBR" << 0;
        QTest::newRow("blu-ray dates") << 6 << "DVDBR" << "Text1" << 4;
        QTest::newRow("DVD HD numbers") << 7 << "DVDHD" << "NUMDVDHD" << 0;
        QTest::newRow("tape numbers") << 9 << "K7" << "NumK7" << 0;
        QTest::newRow("video CD dates") << 12 << "CDV" << "Text1" << 10;
        QTest::newRow("video file dates") << 13 << "FilmsDivX" << "Text1" << 12;
    }

    void genreAbsent()
    {
        QFETCH(int, critere);
        QFETCH(QString, interrupteur);
        QFETCH(QString, boite);
        QFETCH(int, bas);
        // The base holds one DVD and nothing else, so each kind in the data rows is absent.
        support(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("numdvd"), 1, QStringLiteral("1000000000"));
        ouvre();
        Fenetre f("frmrecherche");
        int clics = 0;
        // Starts as true, so the check below passes only if the handler ran and found the box
        // already unticked.
        bool cocheAuClic = true;
        f.onClick(interrupteur, [&](int) {
            ++clics;
            cocheAuClic = f.ctl<QCheckBox>(interrupteur)->isChecked();
        });
        // Both boxes hold text first, so that finding them empty proves they were cleared.
        Forms::setText(f.control(boite, bas), QStringLiteral("12"));
        Forms::setText(f.control(boite, bas + 1), QStringLiteral("34"));
        BornesRecherche(f, short(critere));
        auto *c = f.ctl<QCheckBox>(interrupteur);
        QVERIFY(!c->isChecked());
        QVERIFY(!c->isEnabled());
        // One click for the kind, although two boxes are emptied.
        QCOMPARE(clics, 1);
        QVERIFY(!cocheAuClic);
        QCOMPARE(Forms::text(f.control(boite, bas)), QString());
        QCOMPARE(Forms::text(f.control(boite, bas + 1)), QString());
        QCOMPARE(Forms::tag(f.control(boite, bas)), QString());
    }

    // A kind the collection holds without any date of addition keeps its box, ticked and
    // usable; only its date bounds are left empty.
    void genreSansDates_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<QString>("interrupteur");
        QTest::addColumn<int>("bas");
        QTest::newRow("DVD") << 4 << "5" << "numdvd" << "DVD" << 2;
        QTest::newRow("Blu-Ray") << 6 << "7" << "numdvdbr" << "DVDBR" << 4;
        QTest::newRow("DVD HD") << 8 << "6" << "numdvdhd" << "DVDHD" << 6;
        QTest::newRow("tapes") << 10 << "2" << "num" << "K7" << 8;
        QTest::newRow("video CD") << 12 << "3" << "numcdv" << "CDV" << 10;
        QTest::newRow("video files") << 13 << "" << "" << "FilmsDivX" << 12;
    }

    void genreSansDates()
    {
        QFETCH(int, critere);
        QFETCH(QString, id);
        QFETCH(QString, colonne);
        QFETCH(QString, interrupteur);
        QFETCH(int, bas);
        // An empty id marks the video files, which are rows of the divx table under a film and not
        // supports in k7.
        if (id.isEmpty()) {
            m_base->film(QStringLiteral("A"), {});
            m_base->divx(QStringLiteral("A"), {{QStringLiteral("dtajout"), QString()}});
        } else {
            // The second row has the time "0" and the other two an empty one: both must count as
            // no date, otherwise 01/01/1970 would appear as a bound.
            for (int n = 1; n <= 3; ++n)
                support(QStringLiteral("F%1").arg(n), id, colonne, n, n == 2 ? QStringLiteral("0") : QString());
        }
        ouvre();
        Fenetre f("frmrecherche");
        int clics = 0;
        f.onClick(interrupteur, [&](int) { ++clics; });
        Forms::setText(f.control(u"Text1", bas), QStringLiteral("01/01/1980"));
        BornesRecherche(f, short(critere));
        auto *c = f.ctl<QCheckBox>(interrupteur);
        QVERIFY(c->isChecked());
        QVERIFY(c->isEnabled());
        // The box keeps its state, so its click handler must not run, unlike in genreAbsent().
        QCOMPARE(clics, 0);
        QCOMPARE(texte(f, "Text1", bas), QString());
        QCOMPARE(texte(f, "Text1", bas + 1), QString());
        QCOMPARE(tag(f, "Text1", bas), QString());
    }

    void dates_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<int>("bas");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("derniere");
        QTest::newRow("films added") << 1 << 0 << "01/01/1980" << "09/09/2001";
        QTest::newRow("films changed") << 2 << 0 << "02/01/1970" << "09/09/2001";
        QTest::newRow("DVD added") << 4 << 2 << "01/01/1980" << "09/09/2001";
    }

    // Times are compared as numbers: a 9-digit time comes before a 10-digit one.
    void dates()
    {
        QFETCH(int, critere);
        QFETCH(int, bas);
        QFETCH(QString, premiere);
        QFETCH(QString, derniere);
        // As text "1000000000" sorts before "315532800", which would swap the two ends; as numbers
        // they give 01/01/1980 and 09/09/2001.
        film(QStringLiteral("A"), QStringLiteral("315532800"), QStringLiteral("1000000000"));
        // A time of 0 means no date of addition, so this film does not pull the low bound back to
        // 1970. Its time of change, 86400, is the low bound of criterion 2.
        film(QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("86400"));
        film(QStringLiteral("C"), QStringLiteral("1000000000 s"), QString()); // its leading number counts
        support(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("numdvd"), 1, QStringLiteral("315532800"));
        support(QStringLiteral("B"), QStringLiteral("5"), QStringLiteral("numdvd"), 2, QStringLiteral("1000000000"));
        ouvre();
        Fenetre f("frmrecherche");
        BornesRecherche(f, short(critere));
        QCOMPARE(texte(f, "Text1", bas), premiere);
        QCOMPARE(texte(f, "Text1", bas + 1), derniere);
        QCOMPARE(tag(f, "Text1", bas + 1), derniere);
    }

    // The films' times of addition: their two ends along the index of their value, not a pass
    // over every film (at 100,000 films a third of the search window's opening).
    void ajoutsDesFilmsSurIndex()
    {
        // One film a day, from 02/01/1980 to 27/10/1980.
        for (int n = 1; n <= 300; ++n)
            film(QStringLiteral("F%1").arg(n), QString::number(315532800 + qint64(n) * 86400));
        ouvre();
        Fenetre f("frmrecherche");
        int pas = 0;
        // SQLite calls the profile hook as a statement finishes and hands it that statement; the
        // steps it made in full table scans are added to `pas`.
        sqlite3_trace_v2(
            BaseFilms->handle(), SQLITE_TRACE_PROFILE,
            [](unsigned, void *n, void *st, void *) {
                *static_cast<int *>(n) += sqlite3_stmt_status(static_cast<sqlite3_stmt *>(st), SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
                return 0;
            },
            &pas);
        BornesRecherche(f, 1);
        // The hook is taken off while `pas` still exists, since BaseFilms stays open until
        // cleanup().
        sqlite3_trace_v2(BaseFilms->handle(), 0, nullptr, nullptr);
        const auto jour = [](qint64 s) { return Basic::DepuisHorodatage(s).date().toString(QStringLiteral("dd/MM/yyyy")); };
        QCOMPARE(texte(f, "Text1", 0), jour(315532800 + 86400));
        QCOMPARE(texte(f, "Text1", 1), jour(315532800 + 300 * 86400));
        // A scan of the table would take about 300 steps, one for each film, while finding both
        // ends by index takes next to none.
        QVERIFY2(pas < 20, qPrintable(QString::number(pas)));
    }

    void datesAbsentesGardentLesBoites()
    {
        film(QStringLiteral("A"), QString());
        ouvre();
        Fenetre f("frmrecherche");
        // For the films a lack of dates keeps what the boxes hold, whereas genreSansDates()
        // expects a support's boxes to be emptied.
        Forms::setText(f.control(u"Text1", 0), QStringLiteral("01/01/1980"));
        Forms::setText(f.control(u"Text1", 1), QStringLiteral("31/12/2014"));
        BornesRecherche(f, 1);
        QCOMPARE(texte(f, "Text1", 0), QStringLiteral("01/01/1980"));
        QCOMPARE(texte(f, "Text1", 1), QStringLiteral("31/12/2014"));
        // The tags were not set here: the routine copies the kept text into them.
        QCOMPARE(tag(f, "Text1", 0), QStringLiteral("01/01/1980"));
        QCOMPARE(tag(f, "Text1", 1), QStringLiteral("31/12/2014"));
    }

    void sansEffet_data()
    {
        QTest::addColumn<QByteArray>("classe");
        QTest::addColumn<int>("critere");
        QTest::newRow("criterion 0") << QByteArray("frmrecherche") << 0;
        // 0 and 14 lie just outside the criteria, 1 to 13. The third row has a valid criterion but
        // a window of another class.
        QTest::newRow("criterion 14") << QByteArray("frmrecherche") << 14;
        QTest::newRow("another window") << QByteArray("Form2") << 3;
    }

    void sansEffet()
    {
        QFETCH(QByteArray, classe);
        QFETCH(int, critere);
        support(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("numdvd"), 7);
        ouvre();
        Fenetre f(classe.constData());
        // A call that took effect would replace this by 7, the number of the one DVD.
        Forms::setText(f.control(u"NumDVD", 0), QStringLiteral("x"));
        BornesRecherche(f, short(critere));
        QCOMPARE(texte(f, "NumDVD", 0), QStringLiteral("x"));
        QCOMPARE(tag(f, "NumDVD", 0), QString());
    }
};

CV_TEST_MAIN(TestBornes)
#include "tst_bornes.moc"

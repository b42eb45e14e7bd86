/*
 * Runs MajTablePays against small bases made for each case and compares the table pays with the
 * fixed list from ListePays. A test seeds its rows through nouvelleBase, which reopens the
 * finished file as the global BaseFilms, then calls MajTablePays and reads the outcome back with
 * lignes or ligne. BaseFilms, RsPays and BaseEnEcriture are globals shared with the code under
 * test, so cleanup puts them back after every test.
 */
#include "Pays.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "TestMain.h"

#include <QSet>

using namespace Videotheque;

namespace {

// A row of `pays`: code, name, flag number, film counter.
struct LignePays
{
    QString code;
    QString nom;
    int ico = 0;
    int nbf = 0;
};

} // namespace

class TestPays : public QObject
{
    Q_OBJECT

    QString m_chemin;

    void nouvelleBase(const QList<LignePays> &lignes)
    {
        // The file name is the same in every test, so the base left from an earlier call is let go
        // before the builder works on that name.
        BaseFilms.reset();
        cvtest::BaseBuilder b(cvtest::DossierDonnees() + QStringLiteral("BDD_Pays.mdb"));
        b.db().beginTrans();
        for (const LignePays &l : lignes) {
            b.ligne(QStringLiteral("pays"), {{QStringLiteral("abv_"), l.code},
                                             {QStringLiteral("lib_"), l.nom},
                                             {QStringLiteral("ico_"), l.ico},
                                             {QStringLiteral("nbf_"), l.nbf}});
        }
        b.db().commitTrans();
        // The builder gives up its own connection before the file is opened again, so MajTablePays
        // works on committed rows through BaseFilms alone.
        b.ferme();
        m_chemin = b.chemin();
        BaseFilms = Dao::Database::open(m_chemin);
        // Set here as the normal case; a test that wants a base it may not write clears the flag
        // after this call.
        BaseEnEcriture = true;
    }

    // Every list row, with the names the user may have given them.
    static QList<LignePays> listeComplete()
    {
        QList<LignePays> l;
        // Only code and name are filled in, so ico and nbf keep their default of 0.
        for (const PaysFixe &p : ListePays())
            l << LignePays{p.code, p.nom};
        return l;
    }

    // The rows in the order they were added.
    QList<LignePays> lignes()
    {
        // No index is chosen on the table recordset. codesTardifs relies on the resulting order:
        // it takes the rows past the seeded count for the added ones.
        auto rs = BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
        QList<LignePays> l;
        for (; !rs->eof(); rs->moveNext()) {
            l << LignePays{rs->value(QStringLiteral("abv_")).toString(), rs->value(QStringLiteral("lib_")).toString(),
                           int(rs->value(QStringLiteral("ico_")).toLongLong()),
                           int(rs->value(QStringLiteral("nbf_")).toLongLong())};
        }
        return l;
    }

    // Gives nullopt when no row has the code. Tests that dereference the result at once count on
    // the row being there.
    std::optional<LignePays> ligne(const QString &code)
    {
        for (const LignePays &l : lignes()) {
            if (l.code == code)
                return l;
        }
        return std::nullopt;
    }

    static QStringList codes(const QList<LignePays> &l)
    {
        QStringList c;
        for (const LignePays &p : l)
            c << p.code;
        return c;
    }

private Q_SLOTS:
    void cleanup()
    {
        // codesDeDeuxLettres leaves RsPays open, so the recordset goes before the base it was
        // opened on.
        RsPays.reset();
        BaseFilms.reset();
        BaseEnEcriture = true;
    }

    void listeFixe()
    {
        const auto &liste = ListePays();
        QCOMPARE(liste.size(), size_t(218));
        QSet<QString> vus;
        for (const PaysFixe &p : liste) {
            QVERIFY2(!vus.contains(p.code), qPrintable(p.code));
            vus.insert(p.code);
            QVERIFY(p.code.size() == 3 || p.code == "GB" || p.code == "HK" || p.code == "NZ");
        }
        // These positions pin the order of the list, counted from 0: 217 is the last of the 218
        // rows.
        QCOMPARE(liste[0].code, QStringLiteral("ABK"));
        QCOMPARE(liste[157].code, QStringLiteral("ZIM"));
        QCOMPARE(liste[209].code, QStringLiteral("RUS"));
        QCOMPARE(liste[211].nom, QStringLiteral("Macédoine du Nord"));
        QCOMPARE(liste[217].code, QStringLiteral("IDM"));
    }

    void tableVideRecoitToutLaListe()
    {
        nouvelleBase({});
        MajTablePays();
        // The refresh must not leave its recordset open in the global.
        QVERIFY(!RsPays);
        const QList<LignePays> l = lignes();
        QCOMPARE(codes(l), codes(listeComplete()));
        for (const LignePays &p : l) {
            QCOMPARE(p.ico, 0);
            QCOMPARE(p.nbf, 0);
        }
        QCOMPARE(ligne("COT")->nom, QStringLiteral("Côte d'Ivoire"));

        // A current base gets no write: a name the user changed stays.
        BaseFilms->execute(QStringLiteral("UPDATE pays SET lib_ = 'Francia' WHERE abv_ = 'FRA'"), {}, Dao::FailOnError);
        // Every code is present and MAC bears its current name, so this second run finds nothing
        // to do and Francia survives.
        MajTablePays();
        QCOMPARE(ligne("FRA")->nom, QStringLiteral("Francia"));
        QCOMPARE(lignes().size(), 218);
    }

    void sansABKToutEstRemisAuxNomsDeLaListe()
    {
        // ABK stands first in the list, so mid(1) drops exactly that row. Its absence is what
        // makes MajTablePays go over the whole table again.
        QList<LignePays> l = listeComplete().mid(1);
        for (LignePays &p : l) {
            if (p.code == "FRA")
                p = {"FRA", "Francia", 12, 40};
        }
        l << LignePays{"XYZ", "Pays inventé", 3, 2};
        nouvelleBase(l);
        MajTablePays();
        QCOMPARE(ligne("ABK")->nom, QStringLiteral("Abkhazie"));
        const LignePays fra = *ligne("FRA");
        // The name goes back to the list's, while ico 12 and nbf 40 stay as they were seeded.
        QCOMPARE(fra.nom, QStringLiteral("France"));
        QCOMPARE(fra.ico, 12);
        QCOMPARE(fra.nbf, 40);
        const LignePays autre = *ligne("XYZ");
        QCOMPARE(autre.nom, QStringLiteral("Pays inventé"));
        QCOMPARE(autre.nbf, 2);
        // 217 list rows and XYZ were seeded; ABK makes 219, so a row unknown to the list is kept.
        QCOMPARE(lignes().size(), 219);
    }

    void codesTardifs_data()
    {
        QTest::addColumn<QStringList>("absents");
        QTest::addColumn<QStringList>("ajoutes"); // in the order they are added
        QTest::newRow("GEO and IDM missing") << QStringList{"GEO", "IDM"} << QStringList{"GEO", "IDM"};
        // The order of the absent codes has no effect: the same four are added as GEO, MAO, MAC,
        // IDM.
        QTest::newRow("MAC comes after MAO") << QStringList{"IDM", "MAC", "MAO", "GEO"}
                                             << QStringList{"GEO", "MAO", "MAC", "IDM"};
        QTest::newRow("a list row that is no later code stays missing") << QStringList{"FRA"} << QStringList{};
    }

    void codesTardifs()
    {
        QFETCH(QStringList, absents);
        QFETCH(QStringList, ajoutes);
        QList<LignePays> l;
        for (const LignePays &p : listeComplete()) {
            if (!absents.contains(p.code))
                l << p;
        }
        nouvelleBase(l);
        MajTablePays();
        const QList<LignePays> apres = lignes();
        // The rows past the seeded ones are the added ones. With four codes missing, 214 rows are
        // seeded and mid(214) gives those four.
        QCOMPARE(codes(apres.mid(l.size())), ajoutes);
        QCOMPARE(ligne("FRA").has_value(), !absents.contains("FRA"));
    }

    void nomDeMAC_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("former name is replaced") << "Macédoine" << "Macédoine du Nord";
        QTest::newRow("accents count") << "Macedoine du Nord" << "Macédoine du Nord";
        // The stored name keeps its three blanks, which shows that the row was not rewritten.
        QTest::newRow("trailing blanks are no change") << "Macédoine du Nord   " << "Macédoine du Nord   ";
    }

    void nomDeMAC()
    {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QList<LignePays> l = listeComplete();
        for (LignePays &p : l) {
            if (p.code == "MAC")
                p.nom = nom;
        }
        nouvelleBase(l);
        MajTablePays();
        QCOMPARE(ligne("MAC")->nom, attendu);
        QCOMPARE(lignes().size(), 218);
    }

    void codesDeDeuxLettres()
    {
        nouvelleBase({});
        MajTablePays();
        RsPays = BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
        RsPays->setIndex(QStringLiteral("abv"));
        for (const char *code : {"GB", "HK", "NZ"}) {
            // The seek goes through the index abv with the bare two letters; the value read back
            // must have no padding either.
            RsPays->seek(QStringLiteral("="), {QString::fromLatin1(code)});
            QVERIFY2(!RsPays->noMatch(), code);
            QCOMPARE(RsPays->value(QStringLiteral("abv_")).toString(), QString::fromLatin1(code));
        }
    }

    // Another computer has the base open: the refresh must not write it.
    void baseEnLectureSeule()
    {
        nouvelleBase({});
        BaseEnEcriture = false;
        MajTablePays();
        QVERIFY(!RsPays);
        // An empty table would get 218 rows if writing were allowed, so 0 rows shows that the flag
        // alone held the refresh back.
        QCOMPARE(lignes().size(), 0);
    }
};

CV_TEST_MAIN(TestPays)
#include "tst_pays.moc"

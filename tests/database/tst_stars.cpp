#include "Stars.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "Error.h"
#include "TestMain.h"

using namespace Videotheque;

namespace {

using Ligne = std::pair<QString, QVariant>; // id, label (invalid: Null)

} // namespace

class TestStars : public QObject
{
    Q_OBJECT

    QString m_chemin;

    void nouvelleBase(const QList<Ligne> &lignes, int largeurLibelle = 25)
    {
        BaseFilms.reset();
        cvtest::BaseBuilder b(cvtest::DossierDonnees() + QStringLiteral("BDD_Stars.mdb"));
        if (largeurLibelle != 25) {
            b.retireColonne(QStringLiteral("stars"), QStringLiteral("lib"));
            b.db().appendField(QStringLiteral("stars"), Dao::FieldDef::text(QStringLiteral("lib"), largeurLibelle));
        }
        for (const auto &[id, lib] : lignes) {
            b.ligne(QStringLiteral("stars"),
                    {{QStringLiteral("id"), id},
                     {QStringLiteral("lib"), lib.isValid() ? cv::Value(lib.toString()) : cv::Value::null()}});
        }
        b.ferme();
        m_chemin = b.chemin();
        BaseFilms = Dao::Database::open(m_chemin);
        BaseEnEcriture = true;
    }

    QStringList table()
    {
        auto rs = BaseFilms->openRecordset(QStringLiteral("select id, lib from stars order by id"),
                                           Dao::RecordsetType::Snapshot);
        QStringList l;
        for (; !rs->eof(); rs->moveNext())
            l << rs->value(QStringLiteral("id")).toString() + QLatin1Char('=') + rs->value(QStringLiteral("lib")).toString();
        return l;
    }

    static QStringList parDefaut()
    {
        return {"0=Aucun intérêt", "1=pas trop mal", "2=pas mal !", "3=Bon film", "4=Excellent film", "5=le Top du Top"};
    }

private Q_SLOTS:
    void init() { LibellesEtoiles.fill(QStringLiteral("avant")); }

    void cleanup()
    {
        BaseFilms.reset();
        BaseEnEcriture = true;
    }

    void chargeEtoiles_data()
    {
        QTest::addColumn<QList<Ligne>>("lignes");
        QTest::addColumn<QStringList>("attendu"); // entries 0 to 5
        QTest::newRow("labels trimmed")
            << QList<Ligne>{{"0", "  Nul  "}, {"1", "Bof"}, {"2", "Moyen"}, {"3", "Bien"}, {"4", "Très bien"},
                            {"5", "Chef-d'œuvre"}}
            << QStringList{"Nul", "Bof", "Moyen", "Bien", "Très bien", "Chef-d'œuvre"};
        QTest::newRow("Null, empty and blank labels take the default")
            << QList<Ligne>{{"0", QVariant()}, {"1", ""}, {"2", "   "}, {"3", "x"}, {"4", "y"}, {"5", "z"}}
            << QStringList{"Aucun intérêt", "pas trop mal", "pas mal !", "x", "y", "z"};
        // A rating without its row never shows the previous collection's label nor none.
        QTest::newRow("a missing row takes the default")
            << QList<Ligne>{{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}}
            << QStringList{"a", "b", "c", "d", "e", "le Top du Top"};
        QTest::newRow("empty table gives every default")
            << QList<Ligne>{} << QStringList{"Aucun intérêt", "pas trop mal", "pas mal !", "Bon film", "Excellent film", "le Top du Top"};
        QTest::newRow("ids beyond the ratings are passed over")
            << QList<Ligne>{{"6", "six"}, {"9", "neuf"}, {"5", "cinq"}}
            << QStringList{"Aucun intérêt", "pas trop mal", "pas mal !", "Bon film", "Excellent film", "cinq"};
    }

    void chargeEtoiles()
    {
        QFETCH(QList<Ligne>, lignes);
        QFETCH(QStringList, attendu);
        nouvelleBase(lignes);
        ChargeEtoiles();
        QCOMPARE(QStringList(LibellesEtoiles.begin(), LibellesEtoiles.end()), attendu);
    }

    void recreeEtoiles_remplaceLaTable()
    {
        nouvelleBase({{"0", "Nul"}, {"3", "Bien"}, {"7", "sept"}});
        RecreeEtoiles();
        QCOMPARE(table(), parDefaut());
        // The array waits for the next load.
        QCOMPARE(LibellesEtoiles[0], QStringLiteral("avant"));
        ChargeEtoiles();
        QCOMPARE(LibellesEtoiles[5], QStringLiteral("le Top du Top"));
    }

    // A failure part way (here a label too long for an older, narrower column) must not leave
    // the table emptied: the user's labels stay.
    void recreeEtoiles_toutOuRien()
    {
        nouvelleBase({{"0", "Nul"}, {"1", "Bof"}}, 10);
        QVERIFY_THROWS_EXCEPTION(cv::Error, RecreeEtoiles());
        QCOMPARE(table(), QStringList({"0=Nul", "1=Bof"}));
    }

    void recreeEtoiles_baseEnLectureSeule()
    {
        nouvelleBase({{"0", "Nul"}});
        BaseEnEcriture = false;
        RecreeEtoiles();
        QCOMPARE(table(), QStringList({"0=Nul"}));
    }
};

CV_TEST_MAIN(TestStars)
#include "tst_stars.moc"

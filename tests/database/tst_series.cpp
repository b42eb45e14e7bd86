#include "Series.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "TestMain.h"

using namespace Videotheque;

namespace {

// One support row: title, CodeSupport, number column and value, place.
struct Support
{
    QString titre;
    QString id;
    QString colonne;
    int numero;
    QVariant ordre; // invalid: Null
};

} // namespace

Q_DECLARE_METATYPE(Support)

class TestSeries : public QObject
{
    Q_OBJECT

    void nouvelleBase(const QList<Support> &supports)
    {
        RsFilms.reset();
        BaseFilms.reset();
        cvtest::BaseBuilder b(cvtest::DossierDonnees() + QStringLiteral("BDD_Series.mdb"));
        for (const Support &s : supports) {
            b.k7(s.titre, s.id, 0,
                 {{s.colonne, s.numero}, {QStringLiteral("ordre"), s.ordre.isValid() ? cv::Value(s.ordre.toInt())
                                                                                    : cv::Value::null()}});
        }
        b.ferme();
        BaseFilms = Dao::Database::open(b.chemin());
        BaseEnEcriture = true;
    }

    // "TITRE:ordre" of every row of `id` on number `numero` of `colonne`, by title.
    QStringList places(const QString &colonne, int numero, const QString &id)
    {
        auto rs = BaseFilms->openRecordset(
            QStringLiteral("select titre, ordre from k7 where %1 = ? and id = ? order by titre").arg(colonne),
            Dao::RecordsetType::Snapshot, {numero, id});
        QStringList l;
        for (; !rs->eof(); rs->moveNext()) {
            const cv::Value o = rs->value(QStringLiteral("ordre"));
            l << rs->value(QStringLiteral("titre")).toString() + QLatin1Char(':') +
                     (o.isNull() ? QStringLiteral("Null") : o.toString());
        }
        return l;
    }

private Q_SLOTS:
    void cleanup()
    {
        RsFilms.reset();
        BaseFilms.reset();
        TitreEnCours.clear();
        BaseEnEcriture = true;
    }

    void seriePropre_data()
    {
        QTest::addColumn<QList<Support>>("supports");
        QTest::addColumn<bool>("bluRay");
        QTest::addColumn<bool>("dvdHd");
        QTest::newRow("no disc of either kind starts its own series") << QList<Support>{} << true << true;
        QTest::newRow("blu-ray numbered with the DVDs")
            << QList<Support>{{"A", "7", "numdvd", 3, 1}, {"B", "7", "numdvd", 4, 1}} << false << true;
        QTest::newRow("one blu-ray of its own series is enough")
            << QList<Support>{{"A", "7", "numdvd", 3, 1}, {"B", "7", "numdvdbr", 1, 1}} << true << true;
        QTest::newRow("DVD HD numbered with the DVDs, blu-ray unnumbered")
            << QList<Support>{{"A", "6", "numdvd", 8, 1}, {"B", "7", "numdvd", 0, 1}} << true << false;
        QTest::newRow("a plain DVD says nothing of the other kinds")
            << QList<Support>{{"A", "5", "numdvd", 8, 1}} << true << true;
    }

    void seriePropre()
    {
        QFETCH(QList<Support>, supports);
        QFETCH(bool, bluRay);
        QFETCH(bool, dvdHd);
        nouvelleBase(supports);
        QCOMPARE(SeriePropre(1), bluRay);
        QCOMPARE(SeriePropre(2), dvdHd);
        QCOMPARE(SeriePropre(6), dvdHd); // any kind but 1 is DVD HD
    }

    void colonneNumero_data()
    {
        QTest::addColumn<short>("genre");
        QTest::addColumn<bool>("separes");
        QTest::addColumn<QString>("colonne");
        QTest::newRow("blu-ray 1, own series") << short(1) << true << "numdvdbr";
        QTest::newRow("blu-ray 7, DVD series") << short(7) << false << "numdvd";
        QTest::newRow("DVD HD 2, own series") << short(2) << true << "numdvdhd";
        QTest::newRow("DVD HD 6, DVD series") << short(6) << false << "numdvd";
        QTest::newRow("DVD 5 has no column here") << short(5) << true << "";
        QTest::newRow("kind 0") << short(0) << false << "";
    }

    void colonneNumero()
    {
        QFETCH(short, genre);
        QFETCH(bool, separes);
        QFETCH(QString, colonne);
        NumBluRaySepares = separes;
        NumDVDHDSepares = separes;
        QCOMPARE(ColonneNumero(genre), colonne);
    }

    void renumeroteOrdre_data()
    {
        QTest::addColumn<QList<Support>>("supports");
        QTest::addColumn<short>("numero");
        QTest::addColumn<short>("depart");
        QTest::addColumn<short>("genre");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<QString>("id");
        QTest::addColumn<short>("lu"); // the support whose places are checked
        QTest::addColumn<QStringList>("attendu");

        const QList<Support> dvd12 = {{"A", "5", "numdvd", 12, 1}, {"B", "5", "numdvd", 12, 2},
                                      {"C", "5", "numdvd", 12, 3}, {"X", "5", "numdvd", 12, 2},
                                      {"D", "5", "numdvd", 13, 2}};
        QTest::newRow("film placed second on DVD 12")
            << dvd12 << short(12) << short(2) << RenumDVD << "numdvd" << "5" << short(12)
            << QStringList{"A:1", "B:3", "C:4", "X:2"};
        QList<Support> trou = dvd12;
        trou[2].ordre = 5;
        QTest::newRow("a gap closes up") << trou << short(12) << short(2) << RenumDVD << "numdvd" << "5" << short(12)
            << QStringList{"A:1", "B:3", "C:4", "X:2"};
        QTest::newRow("start 0 numbers the others from 1")
            << QList<Support>{{"A", "5", "numdvd", 12, 2}, {"B", "5", "numdvd", 12, 4}, {"X", "5", "numdvd", 12, 1}}
            << short(12) << short(0) << RenumDVD << "numdvd" << "5" << short(12) << QStringList{"A:1", "B:2", "X:1"};
        QTest::newRow("a number no row carries changes nothing")
            << dvd12 << short(14) << short(1) << RenumDVD << "numdvd" << "5" << short(12)
            << QStringList{"A:1", "B:2", "C:3", "X:2"};
        QTest::newRow("a row without place is passed over")
            << QList<Support>{{"A", "5", "numdvd", 12, QVariant()}, {"B", "5", "numdvd", 12, 1}}
            << short(12) << short(1) << RenumDVD << "numdvd" << "5" << short(12) << QStringList{"A:Null", "B:2"};
        QTest::newRow("tapes of both versions share the tape")
            << QList<Support>{{"A", "1", "num", 4, 1}, {"B", "2", "num", 4, 2}, {"X", "1", "num", 4, 1}}
            << short(4) << short(1) << RenumK7 << "num" << "1" << short(4) << QStringList{"A:2", "X:1"};
        QTest::newRow("blu-ray of its own series")
            << QList<Support>{{"A", "7", "numdvdbr", 2, 1}, {"B", "7", "numdvdbr", 2, 2}}
            << short(2) << short(1) << RenumBluRay << "numdvdbr" << "7" << short(2) << QStringList{"A:2", "B:3"};
        QTest::newRow("DVD HD of its own series")
            << QList<Support>{{"A", "6", "numdvdhd", 2, 1}} << short(2) << short(1) << RenumDVDHD << "numdvdhd"
            << "6" << short(2) << QStringList{"A:2"};
        QTest::newRow("a blu-ray numbered with the DVDs is no DVD")
            << QList<Support>{{"A", "5", "numdvd", 12, 1}, {"B", "7", "numdvd", 12, 1}}
            << short(12) << short(1) << RenumDVD << "numdvd" << "7" << short(12) << QStringList{"B:1"};
    }

    void renumeroteOrdre()
    {
        QFETCH(QList<Support>, supports);
        QFETCH(short, numero);
        QFETCH(short, depart);
        QFETCH(short, genre);
        QFETCH(QString, colonne);
        QFETCH(QString, id);
        QFETCH(short, lu);
        QFETCH(QStringList, attendu);
        nouvelleBase(supports);
        TitreEnCours = QStringLiteral("X");
        RenumeroteOrdre(numero, depart, TitreEnCours, genre);
        QCOMPARE(places(colonne, lu, id), attendu);
    }

    // The routine had room for 12 films; a support filled beyond that by another tool must
    // neither overrun nor be left half renumbered.
    void renumeroteOrdre_auDelaDeDouze()
    {
        QList<Support> supports;
        QStringList attendu;
        for (int i = 1; i <= 15; ++i) {
            const QString titre = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
            supports << Support{titre, "7", "numdvdbr", 9, i};
            attendu << titre + QLatin1Char(':') + QString::number(i + 1);
        }
        nouvelleBase(supports);
        TitreEnCours = QStringLiteral("X");
        RenumeroteOrdre(9, 1, TitreEnCours, RenumBluRay);
        QCOMPARE(places(QStringLiteral("numdvdbr"), 9, QStringLiteral("7")), attendu);
    }

    // The new place is the film's place on this support: its row on another tape keeps its own.
    void renumeroteOrdre_autreSupportDuFilm()
    {
        nouvelleBase({{"A", "1", "num", 4, 1}, {"A", "2", "num", 7, 1}, {"X", "1", "num", 4, 1}});
        TitreEnCours = QStringLiteral("X");
        RenumeroteOrdre(4, 1, TitreEnCours, RenumK7);
        QCOMPARE(places(QStringLiteral("num"), 4, QStringLiteral("1")), QStringList({"A:2", "X:1"}));
        QCOMPARE(places(QStringLiteral("num"), 7, QStringLiteral("2")), QStringList({"A:1"}));
    }

    void renumeroteOrdre_baseEnLectureSeule()
    {
        nouvelleBase({{"A", "5", "numdvd", 12, 1}, {"B", "5", "numdvd", 12, 2}});
        BaseEnEcriture = false;
        TitreEnCours = QStringLiteral("X");
        RenumeroteOrdre(12, 1, TitreEnCours, RenumDVD);
        QCOMPARE(places(QStringLiteral("numdvd"), 12, QStringLiteral("5")), QStringList({"A:1", "B:2"}));
    }

    void renumeroteOrdre_tableVide()
    {
        nouvelleBase({});
        TitreEnCours = QStringLiteral("X");
        RenumeroteOrdre(12, 1, TitreEnCours, RenumDVD);
        QCOMPARE(places(QStringLiteral("numdvd"), 12, QStringLiteral("5")), QStringList());
    }
};

CV_TEST_MAIN(TestSeries)
#include "tst_series.moc"

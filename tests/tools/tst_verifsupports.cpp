#include "OutilsTest.h"
#include "VerifSupports.h"
#include "Dialogues.h"
#include "FrmVerif.h"

#include <QLabel>

using namespace Videotheque;
using namespace outilstest;

// The support scans on bases with one known damage each: the counter it raises and the report
// line it gives.
class TestVerifSupports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void scans_data();
    void scans();
    void numerotation_data();
    void numerotation();
    void comptes();
    void fenetre();

private:
    QString m_base;
};

void TestVerifSupports::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
}

void TestVerifSupports::scans_data()
{
    QTest::addColumn<QString>("flag");     // film field=value, "" a film without flags
    QTest::addColumn<QString>("ligne");    // k7 row "id:numero", "divx", "" none
    QTest::addColumn<QString>("titreLigne");
    QTest::addColumn<int>("scan");         // 0 missing, 1 isolated, 2 unnumbered
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("rapport");

    QTest::newRow("DVD flag without row") << "dvd=1" << "" << "" << 0 << 2
                                          << "Support DVD détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    QTest::newRow("original-language tape with a French tape row, missing") << "k7=2" << "1:4" << "FILM" << 0 << 4
        << "Support K7 détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    QTest::newRow("original-language tape with a French tape row, isolated") << "k7=2" << "1:4" << "FILM" << 1 << 4
        << "Support K7 détecté pour 'FILM' mais non referencé dans la fiche du film !";
    QTest::newRow("video CD of code 4 for cdv 1") << "cdv=1" << "4:2" << "FILM" << 1 << 5
                                                   << "Support CDV détecté pour 'FILM' mais non referencé dans la fiche du film !";
    QTest::newRow("row of no film") << "" << "5:3" << "PERDU" << 1 << 6
                                    << "Support DVD détecté pour 'PERDU' mais film introuvable !";
    QTest::newRow("video file of a film without the flag") << "" << "divx" << "FILM" << 1 << 3
                                                           << "Support DivX détecté pour 'FILM' mais non referencé dans la fiche du film !";
    QTest::newRow("video file flag without row") << "divx=1" << "" << "" << 0 << 3
        << "Support DivX détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    QTest::newRow("unnumbered DVD") << "dvd=1" << "5:0" << "FILM" << 2 << 2 << "Support DVD sans n° détecté pour 'FILM' !";
    QTest::newRow("unnumbered tape of code 2") << "k7=2" << "2:0" << "FILM" << 2 << 4 << "Support K7 sans n° détecté pour 'FILM' !";
    QTest::newRow("unknown medium code") << "" << "0:5" << "FILM" << 2 << 6 << "Support  sans n° détecté pour 'FILM' !";
}

void TestVerifSupports::scans()
{
    QFETCH(QString, flag);
    QFETCH(QString, ligne);
    QFETCH(QString, titreLigne);
    QFETCH(int, scan);
    QFETCH(int, colonne);
    QFETCH(QString, rapport);
    {
        cvtest::BaseBuilder b(m_base);
        cvtest::Champs c;
        if (!flag.isEmpty())
            c.emplace_back(flag.section(QLatin1Char('='), 0, 0), flag.section(QLatin1Char('='), 1));
        b.film(QStringLiteral("FILM"), c);
        if (ligne == QLatin1String("divx"))
            b.divx(titreLigne);
        else if (!ligne.isEmpty())
            b.k7(titreLigne, ligne.section(QLatin1Char(':'), 0, 0), ligne.section(QLatin1Char(':'), 1).toInt());
    }
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    QStringList lignes;
    Tools::Compteurs n;
    if (scan == 0)
        n = Tools::ChercheSupportsManquants(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneManquant(c); });
    else if (scan == 1)
        n = Tools::ChercheSupportsIsoles(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneIsole(c); });
    else
        n = Tools::ChercheSupportsSansNumero(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneSansNumero(c); });
    QCOMPARE(lignes, QStringList{rapport});
    QCOMPARE(Tools::Total(n), 1);
    QCOMPARE(n[size_t(colonne)], 1);
}

void TestVerifSupports::numerotation_data()
{
    QTest::addColumn<QString>("lignes"); // Blu-Ray rows "numdvd:numdvdbr", comma-separated
    QTest::addColumn<bool>("propre");
    QTest::newRow("no Blu-Ray row") << "" << true;
    QTest::newRow("numbered with the DVDs") << "12:0" << false;
    QTest::newRow("one own number is enough") << "12:0,0:3" << true;
}

void TestVerifSupports::numerotation()
{
    QFETCH(QString, lignes);
    QFETCH(bool, propre);
    {
        cvtest::BaseBuilder b(m_base);
        int i = 0;
        for (const QString &l : lignes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("F%1").arg(++i)},
                                           {QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("numdvd"), l.section(QLatin1Char(':'), 0, 0).toInt()},
                                           {QStringLiteral("numdvdbr"), l.section(QLatin1Char(':'), 1).toInt()}});
    }
    auto db = Dao::Database::open(m_base);
    QCOMPARE(Tools::checkNewNum(*db, 1), propre);
}

void TestVerifSupports::comptes()
{
    {
        cvtest::BaseBuilder b(m_base);
        for (const char *t : {"A", "B", "C"}) {
            b.film(QString::fromLatin1(t), {{QStringLiteral("dvdbr"), QStringLiteral("1")}});
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QString::fromLatin1(t)}, {QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("numdvdbr"), 12}});
        }
        b.film(QStringLiteral("D"), {{QStringLiteral("dvdbr"), QStringLiteral("1")}, {QStringLiteral("dvd"), QStringLiteral("1")}});
        b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("D")}, {QStringLiteral("id"), QStringLiteral("7")},
                                       {QStringLiteral("numdvdbr"), 0}});
    }
    auto db = Dao::Database::open(m_base);
    const Tools::ComptesSupports c = Tools::CompteSupports(*db, Tools::checkNewNum(*db, 1), true);
    QCOMPARE(c.reels[0], 4);
    QCOMPARE(c.uniques[0], 2);
    QCOMPARE(Tools::Total(c.references), 5);
    QCOMPARE(c.filmsAvecSupports, 4);
}

void TestVerifSupports::fenetre()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A"), {{QStringLiteral("dvd"), QStringLiteral("1")}});
        b.film(QStringLiteral("B"), {{QStringLiteral("dvd"), QStringLiteral("1")}});
        b.k7(QStringLiteral("B"), QStringLiteral("5"), 0);
        b.k7(QStringLiteral("PERDU"), QStringLiteral("1"), 3);
    }
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    QVERIFY(ChargeTableBases());
    NomBaseOutils = QStringLiteral("Films");
    frmVerif f;
    f.load();
    f.RepDest = RepDataOutils;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    f.ChoisitBase(QStringLiteral("Films"));
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Il subsiste quelques problèmes.")));
    QCOMPARE(f.ctl<QLabel>(u"label6", 2)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label7", 6)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label8", 7)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label4", 7)->text(), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.control(u"Command2", i)->isEnabled());
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("Films_SupportsManquants.txt")),
             QStringLiteral("Support DVD détecté dans la fiche du film 'A' mais introuvable dans la table des supports !\r\n").toUtf8());
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("Films_SupportsSansNum.txt")),
             QStringLiteral("Support DVD sans n° détecté pour 'B' !\r\n").toUtf8());
}

CV_TEST_MAIN(TestVerifSupports)
#include "tst_verifsupports.moc"

// The main window's film selection: all films, the search result, and the empty cases.
#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "Error.h"
#include "Selection.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

namespace {

QStringList titresDe(Dao::Recordset &rs)
{
    QStringList l;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        l << rs.value(QStringLiteral("titre")).toString();
    return l;
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void modes_data();
    void modes();
    void rechercheVideDemandee();
    void rechercheVideApresChangements();
    void baseSansFilmNeBouclePas();
    void requeteFautive();

private:
    void ouvre(const QStringList &films);
    QList<Dao::Recordset *> m_liees;
};

void TestSelection::init()
{
    FermeBase();
    RepData = cvtest::DossierDonnees();
    FichierBase = QStringLiteral("BDD_Test.mdb");
    ModeSelection = SelectionTous;
    SQLSelection.clear();
    LibelleSelection.clear();
    MajListeFilms = false;
    RelireSelection = false;
    NbFilmsSelection = -1;
    m_liees.clear();
    LieSelection = [this](Dao::Recordset *rs) { m_liees << rs; };
}

void TestSelection::cleanup()
{
    FermeBase();
    LieSelection = nullptr;
}

void TestSelection::ouvre(const QStringList &films)
{
    {
        cvtest::BaseBuilder b(RepData + FichierBase);
        for (const QString &t : films)
            b.film(t, {{"affiche", t == QLatin1String("BRAZIL") ? "brazil.jpg" : ""},
                       {"rep_ima", t == QLatin1String("CHARLOT") ? "charlot.avi" : ""}});
    }
    BaseFilms = Dao::Database::open(RepData + FichierBase);
}

void TestSelection::modes_data()
{
    QTest::addColumn<short>("mode");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QString>("libelle");
    QTest::newRow("all films") << SelectionTous << QString()
                               << QStringList{"ALIEN", "BRAZIL", "CHARLOT", "DUNE"} << "Tous les films";
    QTest::newRow("search result of 3 films")
        << SelectionRecherche << "select * from movie where titre <> 'BRAZIL' order by titre"
        << QStringList{"ALIEN", "CHARLOT", "DUNE"} << "Ma recherche";
    QTest::newRow("films with a poster") << SelectionAvecAffiche << QString() << QStringList{"BRAZIL"}
                                         << "Ma recherche";
    QTest::newRow("films with a trailer file") << SelectionAvecBA << QString() << QStringList{"CHARLOT"}
                                               << "Ma recherche";
}

void TestSelection::modes()
{
    QFETCH(short, mode);
    QFETCH(QString, sql);
    QFETCH(QStringList, attendus);
    QFETCH(QString, libelle);
    ouvre({"DUNE", "ALIEN", "CHARLOT", "BRAZIL"});
    ModeSelection = mode;
    SQLSelection = sql;
    LibelleSelection = QStringLiteral("Ma recherche");
    Dialogues::Script script;
    OuvreSelectionFilms();
    QVERIFY(script.questions().isEmpty());
    QCOMPARE(NbFilmsSelection, long(attendus.size()));
    QVERIFY(RelireSelection);
    QCOMPARE(LibelleSelection, libelle);
    QCOMPARE(RsSelection->type(), Dao::RecordsetType::Snapshot);
    QCOMPARE(m_liees.size(), 1);
    QCOMPARE(m_liees.last(), RsSelection.get());
    QCOMPARE(titresDe(*RsSelection), attendus);
}

void TestSelection::rechercheVideDemandee()
{
    ouvre({"ALIEN", "BRAZIL"});
    OuvreSelectionFilms();
    Dao::Recordset *avant = RsSelection.get();
    m_liees.clear();
    ModeSelection = SelectionRecherche;
    SQLSelection = QStringLiteral("select * from movie where titre = 'ZORRO'");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    OuvreSelectionFilms();
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte, QStringLiteral("Aucun film sélectionné"));
    QCOMPARE(script.questions().at(0).titre, QStringLiteral("Sélection des films"));
    QCOMPARE(script.questions().at(0).icone, int(Dialogues::vbExclamation));
    QVERIFY(!RelireSelection);
    // The list keeps its selection: same recordset, same count, nothing bound.
    QCOMPARE(RsSelection.get(), avant);
    QCOMPARE(NbFilmsSelection, 2L);
    QVERIFY(m_liees.isEmpty());
    QCOMPARE(ModeSelection, SelectionRecherche);
}

void TestSelection::rechercheVideApresChangements()
{
    ouvre({"ALIEN", "BRAZIL"});
    ModeSelection = SelectionRecherche;
    SQLSelection = QStringLiteral("select * from movie where titre = 'ZORRO'");
    MajListeFilms = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    OuvreSelectionFilms();
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte,
             QStringLiteral("Aucun film sélectionné. La nouvelle sélection sera 'Tous les films'."));
    QCOMPARE(ModeSelection, SelectionTous);
    QCOMPARE(LibelleSelection, QStringLiteral("Tous les films"));
    QCOMPARE(NbFilmsSelection, 2L);
    QVERIFY(RelireSelection);
}

void TestSelection::baseSansFilmNeBouclePas()
{
    ouvre({});
    ModeSelection = SelectionRecherche;
    SQLSelection = QStringLiteral("select * from movie where titre = 'ZORRO'");
    MajListeFilms = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    OuvreSelectionFilms();
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().at(1).texte, QStringLiteral("La base ne contient plus aucun film."));
    QCOMPARE(ModeSelection, SelectionTous);
    QCOMPARE(NbFilmsSelection, 0L);
    QVERIFY(RelireSelection);
    QCOMPARE(m_liees.last(), RsSelection.get());
}

void TestSelection::requeteFautive()
{
    ouvre({"ALIEN"});
    ModeSelection = SelectionRecherche;
    SQLSelection = QStringLiteral("select * from film_inconnu");
    QVERIFY_THROWS_EXCEPTION(cv::Error, OuvreSelectionFilms());
}

CV_TEST_MAIN(TestSelection)
#include "tst_selection.moc"

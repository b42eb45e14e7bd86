/*
 * Runs print requests against the fixed film base and compares what comes out with expected rows,
 * headers and PDF text. The list tests fill a request, build it with RemplitNoms or RemplitStat,
 * then read the jaquette and infosed tables back from BaseFilms. The later tests go through
 * DonneesStatGen, the ImpStat window and the PDF files written to the documents folder. The tests
 * share globals such as TypeListe, ActeursFilm and the ImpStat statics, so each one sets those it
 * depends on before it opens a window.
 */
#include "Apercu.h"
#include "BaseImpression.h"
#include "Brouillon.h"
#include "Dialogues.h"
#include "FicheEtat.h"
#include "Impact.h"
#include "FormRunner.h"
#include "ImpStat.h"
#include "ListesEtat.h"
#include "OutilsImpression.h"
#include "Sortie.h"
#include "Statistiques.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QListWidget>
#include <QRadioButton>

using namespace Videotheque;
using namespace Videotheque::impression;

// The films-by-names and statistics printouts on the small fixed base: the rows and headers
// written, the SQL built from the criteria (bounds with quotes, the years by supports), the
// general statistics report, and the statistics window that prints again only rows it built.
class TestStatsImpression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the others, then runs the slots in the order declared here;
    // noms and stats run once per row of the _data slot bearing their name.
    void initTestCase();
    void noms_data();
    void noms();
    void entreesDuFilm();
    void stats_data();
    void stats();
    void statsGenerales();
    void listeVideNonPrete();
    void echapTenueDansLApercu();

private:
    static QStringList Jaquette(int colonnes = 4);
    static QStringList Entete();
};

QStringList TestStatsImpression::Jaquette(int colonnes)
{
    QStringList r;
    // The rows are read in rowid order, so a comparison checks the order in which they were
    // written as well as their content. Each row becomes one text, such as "ALIEN|1| |Sigourney
    // Weaver" for titre, real, compo and champindex.
    for (const QStringList &l : cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT titre, real, compo, champindex FROM jaquette ORDER BY rowid")))
        r << l.mid(0, colonnes).join(QLatin1Char('|'));
    return r;
}

QStringList TestStatsImpression::Entete()
{
    const auto l = cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT txted, txted2 FROM infosed"));
    // With no row in infosed the list comes back empty, so the comparison with the two expected
    // texts fails cleanly instead of first() being called on an empty list.
    return l.isEmpty() ? QStringList() : l.first();
}

void TestStatsImpression::initTestCase()
{
    cvtest::PrepareImpression();
    // Gives the six ratings, 0 to 5, the labels that the expected texts rely on: "4 (Note 4)" in
    // the names list and "4 - Note 4" in the general report.
    for (int i = 0; i <= 5; ++i)
        LibellesEtoiles[std::size_t(i)] = QStringLiteral("Note %1").arg(i);
}

void TestStatsImpression::noms_data()
{
    // Disposition 0 puts the running number in real and a space in compo; disposition 1 puts the
    // director and the composer there, with a space when there is no composer. A name asked for as
    // "Scott, Ridley" comes back in champindex as "Ridley Scott".
    QTest::addColumn<int>("genre");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<int>("disposition");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("txted");
    // A name that only differs by case ("weaver, sigourney") finds nothing; an empty entry is
    // never printed; the number starts again at 1 for each name.
    QTest::newRow("acteurs") << 1 << QStringList{"Weaver, Sigourney", "", "Ford, Harrison", "weaver, sigourney"} << 0
                             << QStringList{"ALIEN|1| |Sigourney Weaver", "ZORRO|2| |Sigourney Weaver",
                                            "BLADE RUNNER|1| |Harrison Ford"}
                             << "de l'acteur :";
    QTest::newRow("realisateurs en fiches") << 2 << QStringList{"Scott, Ridley"} << 1
                                            << QStringList{"ALIEN|Ridley Scott|Jerry Goldsmith|Ridley Scott",
                                                           "BLADE RUNNER|Ridley Scott| |Ridley Scott"}
                                            << "du réalisateur :";
    // The names are handled in the order given, not sorted: rating 0 finds no film, 4 gives rows 1
    // and 2, then 2 starts again at 1.
    QTest::newRow("notations") << 6 << QStringList{"0", "4", "2"} << 0
                               << QStringList{"ALIEN|1| |4 (Note 4)", "BLADE RUNNER|2| |4 (Note 4)", "GLADIATOR|1| |2 (Note 2)"}
                               << "avec la note :";
    // With no name at all the header is still written. The expected empty table also means that a
    // build has to clear the rows left by the one before it.
    QTest::newRow("rien de coche") << 3 << QStringList{} << 0 << QStringList{} << "du compositeur :";
}

void TestStatsImpression::noms()
{
    QFETCH(int, genre);
    QFETCH(QStringList, noms);
    QFETCH(int, disposition);
    QFETCH(QStringList, lignes);
    QFETCH(QString, txted);
    DemandeNoms d;
    d.genre = genre;
    d.noms = noms;
    d.disposition = Disposition(disposition);
    d.infosSupport = false;
    ResultatListe r;
    {
        // The Brouillon lives just for the build; its destructor has run before the tables are
        // read back below.
        Brouillon b;
        r = RemplitNoms(d, b);
    }
    QCOMPARE(Jaquette(), lignes);
    QCOMPARE(Entete(), (QStringList{txted, QString()}));
    QCOMPARE(r.lignes, long(lignes.size()));
    // The message for an empty list is filled in even when rows were found, so a caller has to
    // look at r.lignes to know whether to show it.
    QCOMPARE(r.messageVide, QStringLiteral("Aucun film sélectionné !"));
}

void TestStatsImpression::entreesDuFilm()
{
    // Entrees works on the current film, so ALIEN has to be placed first.
    QVERIFY(PlaceFilm(QStringLiteral("ALIEN")));
    // The first field is listed even when empty, the second only when it is not.
    QCOMPARE(Impact::Entrees(2), QStringList{QStringLiteral("Scott, Ridley")});
    QCOMPARE(Impact::Entrees(4), QStringList{QStringLiteral("SCIENCE-FICTION")});
    QCOMPARE(Impact::Entrees(5), QStringList{QString()});
    QCOMPARE(Impact::Entrees(6).size(), 6);
    // The cast is set in memory, with a gap at index 2: Entrees(1) skips the empty place and keeps
    // the order of the others.
    ActeursFilm[1] = QStringLiteral("Weaver, Sigourney");
    ActeursFilm[3] = QStringLiteral("Skerritt, Tom");
    QCOMPARE(Impact::Entrees(1), (QStringList{QStringLiteral("Weaver, Sigourney"), QStringLiteral("Skerritt, Tom")}));

    // The window: every entry ticked, "Titres simples" chosen, the kind's word in the caption.
    TypeListe = 1;
    // The window takes its kind from TypeListe, which must therefore be set before load; its two
    // entries are the actors put in ActeursFilm above.
    Impact w;
    w.load();
    QCOMPARE(w.caption(), QStringLiteral("Impression des films par Acteurs"));
    const DemandeNoms d = w.Demande();
    QCOMPARE(d.noms.size(), 2);
    QCOMPARE(d.disposition, Disposition::TitresSimples);
    QVERIFY(d.infosSupport);
    // Demande reads the ticks at each call, so unticking the first entry leaves Skerritt alone in
    // the next request.
    w.ctl<QListWidget>(u"List1")->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(w.Demande().noms, QStringList{QStringLiteral("Skerritt, Tom")});
}

void TestStatsImpression::stats_data()
{
    // Expected rows hold titre, real and champindex: the name, its number of films and, in
    // brackets, how many names the list holds. That total is taken after the criteria are applied,
    // and its word stays plural even for 1.
    QTest::addColumn<int>("famille");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tous");
    QTest::addColumn<int>("mini");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("supports");
    QTest::addColumn<bool>("parNombre");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("infosed");
    const QString r3 = QStringLiteral("(3 Réalisateurs)");
    QTest::newRow("tous par nom") << 1 << 1 << true << 0 << "" << "" << false << false
                                  << QStringList{"Chaplin, Charlie|1|" + r3, "Niblo, Fred|1|" + r3, "Scott, Ridley|2|" + r3}
                                  << QStringList{"Liste des Statistiques 'Réalisateurs'", ""};
    QTest::newRow("par nombre puis nom") << 1 << 1 << true << 0 << "" << "" << false << true
                                         << QStringList{"Scott, Ridley|2|" + r3, "Chaplin, Charlie|1|" + r3, "Niblo, Fred|1|" + r3}
                                         << QStringList{"Liste des Statistiques 'Réalisateurs'", ""};
    QTest::newRow("minimum 2") << 1 << 1 << false << 2 << "" << "" << false << false
                               << QStringList{"Scott, Ridley|2|(1 Réalisateurs)"}
                               << QStringList{"Liste des Statistiques 'Réalisateurs'", "Critères : Nb films >=2"};
    // The upper bound is compared as plain text: "Niblo, Fred" sorts after "N" and is left out.
    // With no lower bound the header has no "De" part.
    QTest::newRow("borne haute d'une lettre") << 1 << 1 << false << 0 << "" << "N" << false << false
                                              << QStringList{"Chaplin, Charlie|1|(1 Réalisateurs)"}
                                              << QStringList{"Liste des Statistiques 'Réalisateurs'", "Critères : Nb films >=0 à 'N'"};
    // The spaces around B are trimmed, as the header shows, and the apostrophe in O'Hara must
    // reach the SQL without ending the text there. Chaplin and Niblo fall between the two bounds,
    // Scott after them.
    QTest::newRow("bornes avec apostrophe") << 1 << 1 << false << 0 << " B " << "O'Hara" << false << false
                                            << QStringList{"Chaplin, Charlie|1|(2 Réalisateurs)", "Niblo, Fred|1|(2 Réalisateurs)"}
                                            << QStringList{"Liste des Statistiques 'Réalisateurs'",
                                                           "Critères : Nb films >=0 De 'B' à 'O'Hara'"};
    // Counting by supports drops Niblo, so the total goes down to 2, and the header takes another
    // title.
    QTest::newRow("par supports") << 1 << 1 << true << 0 << "" << "" << true << false
                                  << QStringList{"Chaplin, Charlie|1|(2 Réalisateurs)", "Scott, Ridley|2|(2 Réalisateurs)"}
                                  << QStringList{"Statistiques supports par 'Réalisateurs'", ""};
    QTest::newRow("acteurs par supports et par nombre") << 1 << 3 << true << 0 << "" << "" << true << true
                                                        << QStringList{"Ford, Harrison|1|(3 Acteurs)", "Skerritt, Tom|1|(3 Acteurs)",
                                                                       "Weaver, Sigourney|1|(3 Acteurs)"}
                                                        << QStringList{"Statistiques supports par 'Acteurs'", ""};
    // The years have no link table: the counters are read.
    QTest::newRow("annees par supports") << 1 << 6 << true << 0 << "" << "" << true << false
                                         << QStringList{"1979|1|(2 Années)", "1982|1|(2 Années)"}
                                         << QStringList{"Liste des Statistiques 'Années'", ""};
    QTest::newRow("CD-ROM") << 3 << 1 << true << 0 << "" << "" << false << true << QStringList{"CD1|2|(1 CD-Rom)"}
                            << QStringList{"Liste des Statistiques 'CD-Rom'", ""};
    // An empty list still writes its header, as for the names.
    QTest::newRow("CD audio vide") << 3 << 2 << true << 0 << "" << "" << false << false << QStringList{}
                                   << QStringList{"Liste des Statistiques 'CD-Audio'", ""};
}

void TestStatsImpression::stats()
{
    QFETCH(int, famille);
    QFETCH(int, type);
    QFETCH(bool, tous);
    QFETCH(int, mini);
    QFETCH(QString, de);
    QFETCH(QString, a);
    QFETCH(bool, supports);
    QFETCH(bool, parNombre);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, infosed);
    DemandeStat d;
    d.famille = famille;
    d.type = type;
    d.tousLesNoms = tous;
    d.nbMini = mini;
    d.borneDe = de;
    d.borneA = a;
    d.parSupports = supports;
    d.parNombre = parNombre;
    ResultatListe r;
    {
        Brouillon b;
        r = RemplitStat(d, b);
    }
    // The compo column is left out of the comparison: fields 0 and 1 are kept, then field 3, which
    // gives "CD1|2|(1 CD-Rom)".
    QStringList vues;
    for (const QString &l : Jaquette())
        vues << l.section(QLatin1Char('|'), 0, 1) + QLatin1Char('|') + l.section(QLatin1Char('|'), 3, 3);
    QCOMPARE(vues, lignes);
    QCOMPARE(Entete(), infosed);
    QCOMPARE(r.modele, famille == 3 ? ModeleCD : ModeleStat);
}

void TestStatsImpression::statsGenerales()
{
    const Impression::Donnees d = DonneesStatGen();
    QCOMPARE(d.entete.value(QStringLiteral("films")), QStringLiteral("5"));
    QCOMPARE(d.entete.value(QStringLiteral("films_k7")), QStringLiteral("2"));
    QCOMPARE(d.entete.value(QStringLiteral("vus")), QStringLiteral("2"));
    QCOMPARE(d.entete.value(QStringLiteral("fichiers")), QStringLiteral("2"));
    // One line per rating from 0 to 5, so index 4 is rating 4, held by two films: ALIEN and BLADE
    // RUNNER.
    QCOMPARE(d.lignes.size(), 6);
    QCOMPARE(d.lignes.at(4).value(QStringLiteral("real")), QStringLiteral("2"));
    Dialogues::Script script;
    // The answer is queued before printing, ready for the message box that opens during the call.
    script.repond(Dialogues::vbOK);
    QVERIFY(ImprimeDonnees(ModeleStatGen, d, false));
    const QString t = cvtest::TextePdf(Systeme::DossierDocuments() + QStringLiteral("/Statistiques générales.pdf"));
    QVERIFY2(t.contains(QStringLiteral("Films de la collection")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("4 - Note 4")));
    QVERIFY(t.contains(QStringLiteral("Films par notation")));
}

void TestStatsImpression::listeVideNonPrete()
{
    // A CD-Audio list finds nothing: told, and nothing is "ready" for the next print, which
    // builds the rows again (and tells again) instead of printing an empty report.
    ImpStat::FamilleStat = 3;
    ImpStat::TypeStat = 2;
    ImpStat::ListePrete = false;
    // FamilleStat, TypeStat and ListePrete are statics, set before Prepare so that nothing is kept
    // from an earlier list.
    auto w = ImpStat::Prepare(QStringLiteral("essai"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    w->Imprime(true);
    QVERIFY(!ImpStat::ListePrete);
    w->Imprime(false);
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().at(1).texte, QStringLiteral("Aucun film sélectionné"));
    // Rows built are printed again without a new build.
    ImpStat::TypeStat = 1;
    // ListePrete is still false after the empty list, so this print builds the CD-Rom rows in the
    // same window and then sets the flag. The box is recorded by script2, although the first
    // script is still in scope.
    Dialogues::Script script2;
    script2.repond(Dialogues::vbOK);
    w->Imprime(false);
    QVERIFY(ImpStat::ListePrete);
    QCOMPARE(script2.questions().size(), 1); // where the PDF went
    const QString t = cvtest::TextePdf(Systeme::DossierDocuments() + QStringLiteral("/Liste des CD.pdf"));
    QVERIFY2(t.contains(QStringLiteral("CD1")), qPrintable(t));
}

// Escape closes the preview on its press; held down, it goes on repeating in the statistics
// window under it, which stays open (its own Escape closes it).
void TestStatsImpression::echapTenueDansLApercu()
{
    // The CD-Rom list has one row, so there is something to preview; the CD-Audio list would stop
    // at its message.
    ImpStat::FamilleStat = 3;
    ImpStat::TypeStat = 1;
    ImpStat::ListePrete = false;
    auto w = ImpStat::Prepare(QStringLiteral("Impression Statistiques 'CD-Rom'"));
    cvtest::FormRunner run(w.get());
    // The preview is driven once it shows, however long its pages take on a busy machine.
    bool apercu = false, fermeALaPression = false;
    QString focus; // where the key went, told if it did not close the preview
    // Registered before the click that opens the preview. The lambda captures local variables by
    // reference, so it has to run before this test returns.
    cvtest::FormRunner::whenShown<Impression::Apercu>([&](Impression::Apercu *d) {
        apercu = true;
        QWidget *cible = d->focusWidget() ? d->focusWidget() : d;
        const auto nom = [](const QObject *o) { return o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("-"); };
        focus = nom(cible) + QLatin1Char('/') + nom(QApplication::focusWidget()) + QLatin1Char('/') + nom(QApplication::activeWindow());
        QTest::keyPress(cible, Qt::Key_Escape);
        // Looked at before any key release, so it tells a close on the press from a close on the
        // release.
        fermeALaPression = !d->isVisible();
        QWidget *sous = w->focusWidget() ? w->focusWidget() : w.get();
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an auto-repeat, which is how the window can
            // tell a held key from a new press. sendEvent delivers it at once to the widget under
            // the preview.
            QKeyEvent repete(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(sous, &repete);
        }
        // If Escape did not work, the preview is closed here all the same, and the failure is
        // reported by the checks below.
        if (d->isVisible())
            d->reject();
    });
    run.click(QStringLiteral("ButtonEx1"), 2);
    // Checked first: had the preview not shown, fermeALaPression would be false for another
    // reason.
    QVERIFY(apercu);
    QVERIFY2(fermeALaPression, qPrintable(focus));
    QVERIFY(w->isLoaded());
    QVERIFY(w->isVisible());
    // Escape pressed in the window itself closes it, as in every printout window.
    run.key(QStringLiteral("Option1"), Qt::Key_Escape, Qt::NoModifier, 0);
    QVERIFY(!w->isLoaded());
}

// The class with Q_OBJECT is declared in this source file, so the moc output is included at the
// end, after the full declaration.
CV_TEST_MAIN(TestStatsImpression)
#include "tst_statsimpression.moc"

// The support record on real base files: automatic numbering with freed numbers, the saves of
// every kind with the limits of films per support and the orders of the supports a film leaves
// or joins, the film's flags, the shared and separate number series, the one-way switch to a
// separate series, and the purchase date, number and language texts.
#include "FicheSupport.h"
#include "Dialogues.h"
#include "Series.h"

#include "Horloge.h"
#include "SupportsTest.h"
#include "TestMain.h"

#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;
using Dialogues::vbNo;
using Dialogues::vbYes;

namespace {

// Rows written as LignesK7 reads them back: "TITRE id colonne=numero/ordre".
void remplitK7(cvtest::BaseBuilder &b, const QStringList &lignes, const QString &courant, bool filmCourant = true)
{
    // Films are collected apart from the support rows, because a film may own several rows and
    // must enter the film table once. With filmCourant false the current film is left out even
    // when a row names it, which gives a support whose film is gone.
    QStringList titres;
    if (filmCourant)
        titres << courant;
    for (const QString &l : lignes) {
        const QStringList p = l.split(QLatin1Char(' '));
        // "numdvd=3/2" splits into the column numdvd, number 3 and order 2. Nothing after the
        // slash, as in "numcdv=7/", gives order 0, since toInt() of an empty text is 0.
        const QStringList num = p[2].split(QLatin1Char('/'));
        const QStringList cv = num[0].split(QLatin1Char('='));
        cvtest::Champs champs{{QStringLiteral("ordre"), num[1].toInt()}};
        // A dash for the column means a support without a number, so no number column is set.
        if (cv[0] != QLatin1String("-"))
            champs.push_back({cv[0], cv[1].toInt()});
        // Rows numbered in another column get an explicit 0 in numdvd. Those zeros matter to the
        // automatic numbering: with a row at 0, number 1 is offered when it is free.
        if (cv[0] != QLatin1String("numdvd"))
            champs.push_back({QStringLiteral("numdvd"), 0});
        b.k7(p[0], p[1], 0, champs);
        // The current film is skipped here even if it was left out above; adding it back would
        // undo filmCourant = false.
        if (!titres.contains(p[0]) && p[0] != courant)
            titres << p[0];
    }
    for (const QString &t : titres)
        b.film(t);
}

QStringList sur(const QString &colonne, int numero, const QString &id, const QStringList &titres)
{
    // Lines for the films of one support, with orders counted from 1: sur("numdvd", 1, Dvd, {"A",
    // "B"}) gives "A 5 numdvd=1/1" and "B 5 numdvd=1/2".
    QStringList r;
    int ordre = 0;
    for (const QString &t : titres)
        r << QStringLiteral("%1 %2 %3=%4/%5").arg(t, id, colonne).arg(numero).arg(++ordre);
    return r;
}

QStringList trie(QStringList l)
{
    // Lists of lines are compared item by item, so the expected ones are put in text order. "A 5
    // ..." comes before "ALIEN 5 ..." because a space sorts before a letter.
    l.sort();
    return l;
}

// The day's midnight in the base's local seconds.
QString secondesMinuit(const QDate &jour)
{
    // Adding the zone's offset to the UTC seconds makes the result the same in every time zone. In
    // UTC+1, midnight of 2 January 1970 is 82800 UTC seconds, plus 3600 gives 86400, one full day.
    const QDateTime minuit(jour, QTime(0, 0));
    return QString::number(minuit.toSecsSinceEpoch() + minuit.offsetFromUtc());
}

// A purchase left blank is dated the day of the save.
const QString DuJourEnregistre = QStringLiteral("<minuit du jour de l'enregistrement>");

} // namespace

// Qt Test finds the private slots by name: each _data slot fills a table, and the slot of the same
// name runs once per row, reading the columns with QFETCH. The tests on the base share one path:
// build the rows, queue the answers to the dialogues, call the support function, then compare the
// table, the messages and the module's globals. The column types in addColumn and QFETCH must
// match exactly, or the fetch fails at run time.
class TestFicheSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every row, even one that stopped at a failed check, so the next row
    // does not start on a base left open.
    void cleanup() { cvtest::FermeSupports(); }

    void numeroAutomatique_data();
    void numeroAutomatique();
    void enregistre_data();
    void enregistre();
    void filmApresEnregistrement_data();
    void filmApresEnregistrement();
    void cdvSansCoffret_data();
    void cdvSansCoffret();
    void relectureDeLaLigne();
    void serieSeparee_data();
    void serieSeparee();
    void serieEnUsage_data();
    void serieEnUsage();
    void dateAchat_data();
    void dateAchat();
    void numeroSaisi_data();
    void numeroSaisi();
    void langues_data();
    void langues();
};

// The answers are given in the order of the questions: first whether freed numbers may be used
// again, then one question for each gap, from the lowest up. A yes takes the number; when every
// offer is refused, the result is the highest number plus one.
void TestFicheSupport::numeroAutomatique_data()
{
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<int>("sansNumero"); // rows of other kinds: 0 in the column
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<int>("questions");

    // With no number in the column the series starts at 1, and rows at 0 alone do not count as a
    // gap.
    QTest::newRow("table vide") << QList<int>{} << 0 << QList<int>{} << 1 << 0;
    QTest::newRow("que des lignes sans numéro") << QList<int>{} << 3 << QList<int>{} << 1 << 0;
    QTest::newRow("suite sans trou") << QList<int>{1, 2, 3} << 2 << QList<int>{} << 4 << 0;
    QTest::newRow("trou proposé et pris") << QList<int>{1, 2, 5} << 2 << QList<int>{vbYes, vbYes} << 3 << 2;
    // One number is offered per gap, its lowest: after 3 is refused, 4 is not proposed and the
    // result is 5 + 1 = 6.
    QTest::newRow("trou proposé et refusé") << QList<int>{1, 2, 5} << 2 << QList<int>{vbYes, vbNo} << 6 << 2;
    // A no to the first question ends the search at once, hence a single question.
    QTest::newRow("réattribution refusée") << QList<int>{1, 2, 5} << 2 << QList<int>{vbNo} << 6 << 1;
    // Gaps are looked for between numbers that are present. With 3 and 4 alone, 1 and 2 go
    // unnoticed and the result is 5.
    QTest::newRow("sans ligne à 0, pas de trou en dessous") << QList<int>{3, 4} << 0 << QList<int>{} << 5 << 0;
    // Here a row at 0 serves as the lower edge, so the gap between 0 and 3 is seen and 1 is
    // offered.
    QTest::newRow("lignes à 0: le 1 est offert") << QList<int>{3, 4} << 1 << QList<int>{vbYes, vbYes} << 1 << 2;
    // The gaps are 2 to 3 and 5 to 7. Refusing 2 leads straight to 5, which makes three questions
    // with the opening one.
    QTest::newRow("premier trou refusé, second pris")
        << QList<int>{1, 4, 8} << 1 << QList<int>{vbYes, vbNo, vbYes} << 5 << 3;
    // Two films on disc 2 repeat its number; the repeat is neither a gap nor an extra step, so the
    // next number is 4.
    QTest::newRow("disque partagé ne fait pas de trou") << QList<int>{1, 2, 2, 3} << 1 << QList<int>{} << 4 << 0;
    // Nothing can follow the highest number allowed: the result is 0, which stands for no number,
    // and no question is asked.
    QTest::newRow("série pleine") << QList<int>{NumeroMaximum} << 0 << QList<int>{} << 0 << 0;
}

void TestFicheSupport::numeroAutomatique()
{
    QFETCH(QList<int>, numeros);
    QFETCH(int, sansNumero);
    QFETCH(QList<int>, reponses);
    QFETCH(int, attendu);
    QFETCH(int, questions);

    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            // The titles are made distinct so that each number sits on its own row; two rows with
            // the same number then play two films on one disc.
            int i = 0;
            for (int n : numeros)
                b.k7(QStringLiteral("DVD%1").arg(++i), Dvd, n);
            for (int j = 0; j < sansNumero; ++j)
                b.k7(QStringLiteral("K7%1").arg(j), K7VF, j + 1);
        },
        QStringLiteral("ALIEN"));
    // The dialogues open inside the call, so the answers have to be queued before it.
    Dialogues::Script script;
    for (int r : reponses)
        script.repond(r);
    QCOMPARE(NumeroAutomatique(*BaseFilms, QStringLiteral("numdvd")), attendu);
    // Counting the questions catches a dialogue too many or too few, which the returned number
    // alone would not show.
    QCOMPARE(script.questions().size(), questions);
    if (questions > 0) {
        QCOMPARE(script.questions().first().texte,
                 QStringLiteral("Certains numéros ne sont plus attribués. Souhaitez-vous les ré-attribuer ?"));
        QCOMPARE(script.questions().first().titre, QStringLiteral("Numérotation automatique"));
    }
    if (questions > 1)
        QVERIFY(script.questions().last().texte.startsWith(QStringLiteral("Le n°")));
}

// The columns avant and apres use the line format of remplitK7. The film saved is ALIEN in every
// row, numero is what the user typed, and reponses holds the answers that come before the closing
// message.
void TestFicheSupport::enregistre_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<bool>("filmPresent");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("automatique");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("ordreImpose"); // 0: none
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<bool>("enregistre");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<QString>("message");

    const QString ok = QStringLiteral(" terminé avec succès.");
    QTest::newRow("premier DVD") << QStringList{} << true << Dvd << true << 0 << 0 << QList<int>{} << true
                                 << QStringList{"ALIEN 5 numdvd=1/1"}
                                 << QStringLiteral("Enregistrement du DVD n° 1") + ok
                                        + QStringLiteral("\nN° d'ordre sur le support : 1");
    // ALIEN leaves disc 3, where D moves up from order 2 to 1, and goes to the end of disc 1 after
    // A and B, at order 3.
    QTest::newRow("sur un disque de deux films, l'ancien se referme")
        << (sur("numdvd", 1, Dvd, {"A", "B"}) + sur("numdvd", 3, Dvd, {"ALIEN", "D"})) << true << Dvd << false << 1
        << 0 << QList<int>{} << true
        << trie(sur("numdvd", 1, Dvd, {"A", "B", "ALIEN"}) + sur("numdvd", 3, Dvd, {"D"}))
        << QStringLiteral("Enregistrement du DVD n° 1") + ok + QStringLiteral("\nN° d'ordre sur le support : 3");
    // A DVD takes four films. The refusal must come before the old disc is touched: ALIEN and E
    // keep orders 1 and 2 on disc 2.
    QTest::newRow("disque plein refusé, rien ne bouge")
        << (sur("numdvd", 1, Dvd, {"A", "B", "C", "D"}) + sur("numdvd", 2, Dvd, {"ALIEN", "E"})) << true << Dvd
        << false << 1 << 0 << QList<int>{} << false
        << trie(sur("numdvd", 1, Dvd, {"A", "B", "C", "D"}) + sur("numdvd", 2, Dvd, {"ALIEN", "E"}))
        << QStringLiteral("Le DVD n°1 comporte déjà 4 Films.\nMerci de sélectionner un autre n° de DVD.");
    // The film being saved does not count against the limit of its own disc, so a full disc can be
    // saved again, and ALIEN keeps order 2.
    QTest::newRow("même disque plein, l'ordre reste")
        << sur("numdvd", 1, Dvd, {"A", "ALIEN", "B", "C"}) << true << Dvd << false << 1 << 0 << QList<int>{} << true
        << trie(sur("numdvd", 1, Dvd, {"A", "ALIEN", "B", "C"}))
        << QStringLiteral("Enregistrement du DVD n° 1") + ok + QStringLiteral("\nN° d'ordre sur le support : 2");
    // Automatic numbering wins over the number shown: ALIEN leaves disc 4 for the new disc 5, and
    // B closes the hole by going from order 3 to 2.
    QTest::newRow("numérotation automatique pour un film déjà sur un disque")
        << sur("numdvd", 4, Dvd, {"A", "ALIEN", "B"}) << true << Dvd << true << 4 << 0 << QList<int>{} << true
        << trie(sur("numdvd", 4, Dvd, {"A", "B"}) + QStringList{"ALIEN 5 numdvd=5/1"})
        << QStringLiteral("Enregistrement du DVD n° 5") + ok + QStringLiteral("\nN° d'ordre sur le support : 1");
    // An imposed order pushes the others back: A, B and C go from 1, 2, 3 to 2, 3, 4.
    QTest::newRow("place choisie en tête") << sur("numdvd", 7, Dvd, {"A", "B", "C"}) << true << Dvd << false << 7 << 1
                                           << QList<int>{} << true
                                           << trie(sur("numdvd", 7, Dvd, {"ALIEN", "A", "B", "C"}))
                                           << QStringLiteral("Enregistrement du DVD n° 7") + ok
                                                  + QStringLiteral("\nN° d'ordre sur le support : 1");
    // Moving later on the same disc closes the old place first: A and B go from 2 and 3 to 1 and
    // 2, and ALIEN takes 3.
    QTest::newRow("place choisie plus loin sur son propre disque")
        << sur("numdvd", 7, Dvd, {"ALIEN", "A", "B"}) << true << Dvd << false << 7 << 3 << QList<int>{} << true
        << trie(sur("numdvd", 7, Dvd, {"A", "B", "ALIEN"}))
        << QStringLiteral("Enregistrement du DVD n° 7") + ok + QStringLiteral("\nN° d'ordre sur le support : 3");
    QTest::newRow("DVD sans numéro refusé") << QStringList{} << true << Dvd << false << 0 << 0 << QList<int>{}
                                            << false << QStringList{}
                                            << QStringLiteral("ATTENTION, la 'numérotation automatique' du support est "
                                                              "désactivée et vous n'avez pas entré de n° personnalisé.\n"
                                                              "Vous devez soit activer la numérotation automatique soit "
                                                              "entrer un numéro personnalisé.");
    // Tape K has 0 in numdvd, yet 1 is taken by A, so the first gap is 3, between B at 2 and C at
    // 5.
    QTest::newRow("numéro libéré repris")
        << QStringList{"A 5 numdvd=1/1", "B 5 numdvd=2/1", "C 5 numdvd=5/1", "K 1 num=1/1"} << true << Dvd << true
        << 0 << 0 << QList<int>{vbYes, vbYes} << true
        << QStringList{"A 5 numdvd=1/1", "ALIEN 5 numdvd=3/1", "B 5 numdvd=2/1", "C 5 numdvd=5/1", "K 1 num=1/1"}
        << QStringLiteral("Enregistrement du DVD n° 3") + ok + QStringLiteral("\nN° d'ordre sur le support : 1");

    QStringList onze;
    // Two digits keep the titles in text order, with BR02 before BR10.
    for (int i = 1; i <= 11; ++i)
        onze << QStringLiteral("BR%1").arg(i, 2, 10, QLatin1Char('0'));
    // A Blu-ray takes twelve films, against four for a DVD; this row and the next sit on both
    // sides of that limit.
    QTest::newRow("Blu-Ray: douzième film accepté")
        << sur("numdvdbr", 1, BluRay, onze) << true << BluRay << false << 1 << 0 << QList<int>{} << true
        << trie(sur("numdvdbr", 1, BluRay, onze + QStringList{"ALIEN"}))
        << QStringLiteral("Enregistrement du Blu-ray n° 1") + ok + QStringLiteral("\nN° d'ordre sur le support : 12");
    QTest::newRow("Blu-Ray: treizième refusé")
        << sur("numdvdbr", 1, BluRay, onze + QStringList{"BR12"}) << true << BluRay << false << 1 << 0 << QList<int>{}
        << false << trie(sur("numdvdbr", 1, BluRay, onze + QStringList{"BR12"}))
        << QStringLiteral("Le Blu-Ray n°1 comporte déjà 12 Films.\nMerci de sélectionner un autre n° de Blu-Ray.");
    // With an HD disc already numbered in numdvd the series is shared, so the next number follows
    // the highest of both kinds: 2 + 1 = 3.
    QTest::newRow("DVD HD numéroté avec les DVD: suit le plus haut numdvd")
        << QStringList{"A 5 numdvd=1/1", "B 6 numdvd=2/1"} << true << DvdHD << true << 0 << 0 << QList<int>{} << true
        << QStringList{"A 5 numdvd=1/1", "ALIEN 6 numdvd=3/1", "B 6 numdvd=2/1"}
        << QStringLiteral("Enregistrement du DVD HD n° 3") + ok + QStringLiteral("\nN° d'ordre sur le support : 1");
    // The orders close up on the HD disc left behind too: C goes from 4/2 to 4/1 while ALIEN
    // becomes the second film of disc 2.
    QTest::newRow("DVD HD numéroté avec les DVD: rejoint un disque HD et le ferme en quittant le sien")
        << QStringList{"A 6 numdvd=2/1", "ALIEN 6 numdvd=4/1", "C 6 numdvd=4/2"} << true << DvdHD << false << 2 << 0
        << QList<int>{} << true << QStringList{"A 6 numdvd=2/1", "ALIEN 6 numdvd=2/2", "C 6 numdvd=4/1"}
        << QStringLiteral("Enregistrement du DVD HD n° 2") + ok + QStringLiteral("\nN° d'ordre sur le support : 2");
    // In a shared series a DVD and a DVD HD with the same number are still two discs: ALIEN starts
    // at order 1 instead of following B at 2.
    QTest::newRow("DVD sur le numéro d'un DVD HD de la série partagée")
        << QStringList{"B 6 numdvd=2/1"} << true << Dvd << false << 2 << 0 << QList<int>{} << true
        << QStringList{"ALIEN 5 numdvd=2/1", "B 6 numdvd=2/1"}
        << QStringLiteral("Enregistrement du DVD n° 2") + ok + QStringLiteral("\nN° d'ordre sur le support : 1");
    // ALIEN has a support row but no film row. The save fails as a whole: disc 3 must keep ALIEN
    // at 1 and D at 2, with no closing up.
    QTest::newRow("film disparu: rien n'est écrit, l'ancien disque reste")
        << (sur("numdvd", 1, Dvd, {"A"}) + sur("numdvd", 3, Dvd, {"ALIEN", "D"})) << false << Dvd << false << 1 << 0
        << QList<int>{} << false << trie(sur("numdvd", 1, Dvd, {"A"}) + sur("numdvd", 3, Dvd, {"ALIEN", "D"}))
        << QStringLiteral("Le support n'a pas été enregistré : Le film « ALIEN » n'est plus dans la base. (erreur 3021).");

    // French and original-language tapes share the num series, and the limit of four counts both:
    // three rows of kind 1 and one of kind 2 fill tape 2.
    QTest::newRow("K7: quatre films au plus")
        << (sur("num", 2, K7VF, {"A", "B", "C"}) + QStringList{"D 2 num=2/4"}) << true << K7VO << false << 2 << 0
        << QList<int>{} << false << trie(sur("num", 2, K7VF, {"A", "B", "C"}) + QStringList{"D 2 num=2/4"})
        << QStringLiteral("4 Films maximum sur un support !");
    // Unlike a disc, a tape may be saved with number 0; its row then reads back with a dash for
    // the column and order 1.
    QTest::newRow("K7 sans numéro acceptée") << QStringList{} << true << K7VF << false << 0 << 0 << QList<int>{}
                                             << true << QStringList{"ALIEN 1 -=0/1"}
                                             << QStringLiteral("Enregistrement de la K7") + ok;
    // The row changes kind as well as tape: ALIEN goes from kind 1 on tape 5 to kind 2 on tape 6,
    // and B moves up from 5/3 to 5/2.
    QTest::newRow("K7 VO quitte sa K7 pour une nouvelle")
        << sur("num", 5, K7VF, {"A", "ALIEN", "B"}) << true << K7VO << true << 5 << 0 << QList<int>{} << true
        << QStringList{"A 1 num=5/1", "ALIEN 2 num=6/1", "B 1 num=5/2"}
        << QStringLiteral("Enregistrement de la K7 n° 6") + ok;
    // A video CD number belongs to a single film, so any film already on number 4 is enough to
    // refuse it.
    QTest::newRow("CDV: numéro déjà pris") << QStringList{"A 3 numcdv=4/1"} << true << CdvVF << false << 4 << 0
                                           << QList<int>{} << false << QStringList{"A 3 numcdv=4/1"}
                                           << QStringLiteral("Un film est déjà référencé avec ce numéro !");
    const QString sansNumero = QStringLiteral("ATTENTION, la 'numérotation automatique' du support est désactivée et vous "
                                              "n'avez pas entré de n° personnalisé.\nVous devez soit activer la "
                                              "numérotation automatique soit entrer un numéro personnalisé.");
    // The stored row has number 7, but what counts is the 0 now typed. The refusal leaves the 7 in
    // place.
    QTest::newRow("CDV sans numéro ni numérotation automatique: rien n'est écrit")
        << QStringList{"ALIEN 3 numcdv=7/"} << true << CdvVF << false << 0 << 0 << QList<int>{} << false
        << QStringList{"ALIEN 3 numcdv=7/"} << sansNumero;
    // Both video CD kinds draw on numcdv: a row of kind 4 follows the 4 held by kind 3. Nothing
    // stands after the slash, as a video CD has no order on its support.
    QTest::newRow("CDV: numéro suivant") << QStringList{"A 3 numcdv=4/1"} << true << CdvVO << true << 0 << 0
                                         << QList<int>{} << true
                                         << QStringList{"A 3 numcdv=4/1", "ALIEN 4 numcdv=5/"}
                                         << QStringLiteral("Enregistrement du CDV n° 5") + ok;
}

void TestFicheSupport::enregistre()
{
    QFETCH(QStringList, avant);
    QFETCH(bool, filmPresent);
    QFETCH(QString, id);
    QFETCH(bool, automatique);
    QFETCH(int, numero);
    QFETCH(int, ordreImpose);
    QFETCH(QList<int>, reponses);
    QFETCH(bool, enregistre);
    QFETCH(QStringList, apres);
    QFETCH(QString, message);

    const QString titre = QStringLiteral("ALIEN");
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { remplitK7(b, avant, titre, filmPresent); }, titre);
    // The rows are read back before the save so that a refusal can be compared with the base as it
    // really stood.
    const QStringList lignesAvant = cvtest::LignesK7();

    // What the editor shows before the save: the stored row or a new one.
    Demande d;
    const auto lue = LitSupport(*BaseFilms, titre, id);
    d.fiche = lue ? *lue : FicheSupport::Nouvelle(titre, id);
    // The kind asked for replaces the one in the row just read, as when a tape stored as kind 1 is
    // saved as kind 2.
    d.fiche.id = id;
    // The old number and order describe the support being left; both are 0 for a film that has no
    // row yet.
    d.numeroAvant = lue ? lue->numero : 0;
    d.ordreAvant = lue ? lue->ordre : 0;
    d.fiche.numero = numero;
    d.automatique = automatique;
    if (ordreImpose > 0) {
        d.ordreImpose = true;
        d.fiche.ordre = ordreImpose;
    }

    Dialogues::Script script;
    for (int r : reponses)
        script.repond(r);
    // The closing message is a dialogue as well, so its OK goes last, after the answers to the
    // numbering questions.
    script.repond(Dialogues::vbOK);
    const Resultat r = Enregistre(d);

    QCOMPARE(r.enregistre, enregistre);
    QCOMPARE(r.message, message);
    QCOMPARE(script.questions().last().texte, message);
    // A number refused because the base holds it already: one title for every kind.
    if (message.endsWith(QLatin1String("maximum sur un support !")) || message.contains(QStringLiteral("comporte déjà"))
        || message.contains(QStringLiteral("déjà référencé")))
        QCOMPARE(script.questions().last().titre, QStringLiteral("Vérification support"));
    // The flag tells whether the supports changed: it must be true after a save and still false
    // after a refusal.
    QCOMPARE(SupportsModifies, enregistre);
    QCOMPARE(cvtest::LignesK7(), enregistre ? apres : lignesAvant);
    // The film's flag column depends on the kind: 2 for the original-language tape and video CD, 1
    // for every other kind saved here. The builder leaves it at 0 even when a support row exists,
    // so 0 after a refusal shows that the film was not touched. A missing film has no row to read.
    if (filmPresent)
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 FROM movie WHERE titre = ?").arg(GenreDe(id).drapeau), {titre}),
                 enregistre ? ((id == K7VO || id == CdvVO) ? QStringLiteral("2") : QStringLiteral("1"))
                            : QStringLiteral("0"));
}

void TestFicheSupport::cdvSansCoffret_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::newRow("new video CD") << QStringList{};
    QTest::newRow("video CD stored without its box columns") << QStringList{"ALIEN 4 numcdv=3/"};
}

// A video CD is one disc in no box: its row says so whether it is new or edited.
void TestFicheSupport::cdvSansCoffret()
{
    QFETCH(QStringList, avant);
    const QString titre = QStringLiteral("ALIEN");
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { remplitK7(b, avant, titre, true); }, titre);
    // Null box columns stand for a row written without them; the save has to fill them in.
    if (!avant.isEmpty())
        BaseFilms->execute(QStringLiteral("UPDATE k7 SET coffret = NULL, coffret_nb = NULL, face = NULL"));
    Demande d;
    const auto lue = LitSupport(*BaseFilms, titre, CdvVF);
    d.fiche = lue ? *lue : FicheSupport::Nouvelle(titre, CdvVF);
    d.fiche.id = CdvVF;
    // Only a new video CD asks for a number; the stored one keeps its 3.
    d.automatique = lue == std::nullopt;
    d.fiche.numero = lue ? lue->numero : 0;
    d.numeroAvant = d.fiche.numero;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(Enregistre(d).enregistre);
    // The stored row is of kind 4 and the save asks for the French kind, so a count of 1 checks
    // that the row was rewritten instead of gaining a neighbour.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT count(*) FROM k7")), QStringLiteral("1"));
    // The first element spells out the pair type, and the braced ones after it are converted to
    // that type.
    for (const auto &[colonne, valeur] : {std::pair{"coffret", "0"}, {"coffret_nb", "1"}, {"face", "0"}})
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 FROM k7 WHERE titre = ?").arg(QLatin1String(colonne)), {titre}),
                 QString::fromLatin1(valeur));
}

// vuAvant is the film's seen mark before the save, and vuReglage the setting that marks a film as
// seen when it gains a support. The setting can turn 0 into 1, but without it a 1 stays 1.
void TestFicheSupport::filmApresEnregistrement_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("en3D");
    QTest::addColumn<bool>("en4K");
    QTest::addColumn<QString>("vuAvant");
    QTest::addColumn<bool>("vuReglage");
    QTest::addColumn<QString>("achat");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("vuApres");
    QTest::addColumn<QString>("dtajout");

    // A purchase given as a month and a year is dated the first of that month, so "Décembre 2026"
    // and "01/12/2026" give the same seconds.
    const QString dec2026 = secondesMinuit(QDate(2026, 12, 1));
    QTest::newRow("K7, vu 0 et réglage vu") << K7VF << false << false << "0" << true << "Décembre 2026" << "K7" << "1"
                                            << dec2026;
    QTest::newRow("CDV, vu 0 sans réglage") << CdvVO << false << false << "0" << false << "" << "CDV" << "0"
                                            << DuJourEnregistre;
    QTest::newRow("DVD, vu 1 reste") << Dvd << false << false << "1" << false << "01/12/2026" << "DVD" << "1"
                                     << dec2026;
    QTest::newRow("DVD HD") << DvdHD << false << false << "0" << true << "01/12/2026" << "DVD HD" << "1" << dec2026;
    QTest::newRow("Blu-Ray 3D") << BluRay << true << false << "0" << true << "01/12/2026" << "Blu-Ray 3D" << "1"
                                << dec2026;
    QTest::newRow("Blu-Ray 4K 3D") << BluRay << true << true << "0" << true << "01/12/2026" << "Blu-Ray 4K 3D" << "1"
                                   << dec2026;
    // A date that cannot exist is not treated like a blank one: the column is left empty instead
    // of taking the day of the save.
    QTest::newRow("date impossible: dtajout vide") << Dvd << false << false << "0" << true << "31/02/2026" << "DVD"
                                                   << "1" << "";
}

void TestFicheSupport::filmApresEnregistrement()
{
    QFETCH(QString, id);
    QFETCH(bool, en3D);
    QFETCH(bool, en4K);
    QFETCH(QString, vuAvant);
    QFETCH(bool, vuReglage);
    QFETCH(QString, achat);
    QFETCH(QString, marque);
    QFETCH(QString, vuApres);
    QFETCH(QString, dtajout);

    const QString titre = QStringLiteral("BRAZIL");
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { b.film(titre, {{QStringLiteral("vu"), vuAvant}}); }, titre);
    // The setting is a global that the save reads, so it is set before the call.
    VuNouveauSupport = vuReglage;
    Demande d;
    d.fiche = FicheSupport::Nouvelle(titre, id);
    d.fiche.en3D = en3D;
    d.fiche.en4K = en4K;
    d.fiche.achat = achat;
    d.automatique = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // The clock is started just before the save and stopped just after, to frame the moment that
    // the save may stamp.
    cvtest::Horloge horloge;
    QVERIFY(Enregistre(d).enregistre);
    horloge.arrete();

    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtmodiftxt FROM movie")), marque);
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT vu FROM movie")), vuApres);
    // The stamp may be in local seconds, which run behind UTC west of Greenwich. The margin of 14
    // hours, 50400 seconds, covers that, and the extra second covers rounding.
    QVERIFY(cvtest::Valeur(QStringLiteral("SELECT dtmodif FROM movie")).toLongLong()
            >= horloge.avant().toSecsSinceEpoch() - 1 - 14 * 3600);
    // The expected day is worked out from the clock around the save and not when the table is
    // filled, since midnight may pass in between.
    if (dtajout == DuJourEnregistre)
        CV_COMPARE_HORLOGE(cvtest::Valeur(QStringLiteral("SELECT dtajout FROM k7")), horloge,
                           [](const QDateTime &m) { return secondesMinuit(m.date()); });
    else
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtajout FROM k7")), dtajout);
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT en3D FROM k7")), en3D ? QStringLiteral("1") : QStringLiteral("0"));
    // A new video CD is in French, a new disc in French and English.
    if (id != K7VF)
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT langues FROM k7")), id == CdvVO ? QStringLiteral("00") : QStringLiteral("0001"));
    // The film record the main program holds shows the new flag at once.
    QCOMPARE(RsFilms->value(GenreDe(id).drapeau).toString(), (id == CdvVO) ? QStringLiteral("2") : QStringLiteral("1"));
    // The record must still stand on the same film after its values are refreshed.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), titre);
}

// The fields are given values unlike each other, so that a column written or read in another's
// place shows up.
void TestFicheSupport::relectureDeLaLigne()
{
    const QString titre = QStringLiteral("BRAZIL");
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { b.film(titre); }, titre);
    Demande d;
    d.fiche = FicheSupport::Nouvelle(titre, BluRay);
    d.fiche.zone = 3;
    d.fiche.stereo = 8;
    d.fiche.face = QStringLiteral("6");
    d.fiche.langues = CodeLangues({0, 1, 17});
    // The blanks around the text must be gone when the row is read back.
    d.fiche.bonus1 = QStringLiteral("  Making of ");
    // The price is kept as typed, with its decimal comma, so it is compared as text.
    d.fiche.prix = QStringLiteral("19,99");
    d.fiche.coffret = QStringLiteral("2");
    d.fiche.coffretNb = QStringLiteral("3");
    d.fiche.notec = 7;
    d.fiche.en4K = true;
    d.automatique = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(Enregistre(d).enregistre);

    const auto lue = LitSupport(*BaseFilms, titre, BluRay);
    QVERIFY(lue);
    QCOMPARE(lue->numero, 1);
    QCOMPARE(lue->zone, 3);
    QCOMPARE(lue->stereo, 8);
    QCOMPARE(lue->face, QStringLiteral("6"));
    QCOMPARE(lue->langues, QStringLiteral("000117"));
    QCOMPARE(lue->bonus1, QStringLiteral("Making of"));
    QCOMPARE(lue->prix, QStringLiteral("19,99"));
    QCOMPARE(lue->coffretNb, QStringLiteral("3"));
    QCOMPARE(lue->notec, 7);
    QVERIFY(lue->en4K);
    QVERIFY(!lue->en3D);

    // A second save of the same kind rewrites the row.
    d.fiche = *lue;
    d.numeroAvant = 1;
    d.automatique = false;
    d.fiche.prix = QStringLiteral("9");
    script.repond(Dialogues::vbOK);
    QVERIFY(Enregistre(d).enregistre);
    // A single line shows that the row was replaced and not doubled.
    QCOMPARE(cvtest::LignesK7(), QStringList{"BRAZIL 7 numdvdbr=1/1"});
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT prix FROM k7")), QStringLiteral("9"));
}

// Three questions come in turn: whether to separate, whether to keep the present numbers, and a
// confirmation. For the second, yes keeps the numbers, no renumbers from 1 and cancel gives up.
// Until the last yes, nothing may change.
void TestFicheSupport::serieSeparee_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("apres");

    const QStringList autres{"D 5 numdvd=5/1", "K 1 num=5/1"};
    // Renumbering works disc by disc: HD disc 5, with A and B, becomes 1 and disc 9 becomes 2,
    // while the orders stay as they were. The DVD and the Blu-ray at the same numbers do not move.
    QTest::newRow("DVD HD renumérotés") << DvdHD << QList<int>{vbYes, vbNo, vbYes}
                                        << trie(autres + QStringList{"A 6 numdvdhd=1/1", "B 6 numdvdhd=1/2",
                                                                     "C 6 numdvdhd=2/1", "E 7 numdvd=9/1"});
    QTest::newRow("DVD HD gardent leurs numéros") << DvdHD << QList<int>{vbYes, vbYes, vbYes}
                                                  << trie(autres + QStringList{"A 6 numdvdhd=5/1", "B 6 numdvdhd=5/2",
                                                                               "C 6 numdvdhd=9/1", "E 7 numdvd=9/1"});
    // Only the kind asked for leaves numdvd: E goes from 9 to 1 in numdvdbr, and the HD discs stay
    // with the DVDs.
    QTest::newRow("Blu-Ray renumérotés") << BluRay << QList<int>{vbYes, vbNo, vbYes}
                                         << trie(autres + QStringList{"A 6 numdvd=5/1", "B 6 numdvd=5/2",
                                                                      "C 6 numdvd=9/1", "E 7 numdvdbr=1/1"});
    const QStringList inchange = trie(autres + QStringList{"A 6 numdvd=5/1", "B 6 numdvd=5/2", "C 6 numdvd=9/1",
                                                           "E 7 numdvd=9/1"});
    QTest::newRow("non à la première question") << DvdHD << QList<int>{vbNo} << inchange;
    QTest::newRow("annulation à la deuxième") << DvdHD << QList<int>{vbYes, Dialogues::vbCancel} << inchange;
    QTest::newRow("non à la confirmation") << DvdHD << QList<int>{vbYes, vbYes, vbNo} << inchange;
}

void TestFicheSupport::serieSeparee()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, apres);

    // Numbers 5 and 9 are each used by two kinds, which shows whether a switch picks its rows by
    // kind or by number alone.
    const QStringList avant{"A 6 numdvd=5/1", "B 6 numdvd=5/2", "C 6 numdvd=9/1", "D 5 numdvd=5/1",
                            "E 7 numdvd=9/1", "K 1 num=5/1"};
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { remplitK7(b, avant, QStringLiteral("A")); },
                          QStringLiteral("A"));
    // These rows put both kinds in numdvd, so the base must open with shared series; the switch
    // would otherwise have nothing to do.
    QVERIFY(!NumDVDHDSepares);
    QVERIFY(!NumBluRaySepares);
    Dialogues::Script script;
    for (int r : reponses)
        script.repond(r);
    const bool fait = ProcNumSeparee(id);
    QCOMPARE(fait, reponses.size() == 3 && reponses.last() == vbYes);
    // Each refused row stops at its last answer, so an equal count shows that no question follows
    // a refusal.
    QCOMPARE(script.questions().size(), reponses.size());
    QCOMPARE(script.questions().first().titre,
             QStringLiteral("Numérotation séparée des ") + (id == DvdHD ? QStringLiteral("DVD HD") : QStringLiteral("Blu-Ray")));
    // The second button is the default, so pressing Enter by habit does not start a switch that
    // cannot be undone.
    QCOMPARE(script.questions().first().boutonParDefaut, 2);
    QCOMPARE(cvtest::LignesK7(), apres);
    QCOMPARE(id == DvdHD ? NumDVDHDSepares : NumBluRaySepares, fait);
    if (fait) {
        // The freed DVD numbers are offered to the next DVD.
        QCOMPARE(ColonneDe(id), id == DvdHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvdbr"));
        // Tape K has 0 in numdvd and the lowest disc left there is 5, so 1 is the first number
        // offered. The two yes answers accept the reuse, then the number.
        script.repond(vbYes).repond(vbYes);
        QCOMPARE(NumeroAutomatique(*BaseFilms, QStringLiteral("numdvd")), 1);
    }
}

// A kind has its own series when it has no row at all or at least one number in its own column. It
// shares with the DVDs only when its rows are all in numdvd.
void TestFicheSupport::serieEnUsage_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("hdSepares");
    QTest::addColumn<bool>("brSepares");

    QTest::newRow("base neuve") << QStringList{} << true << true;
    QTest::newRow("HD avec les DVD") << QStringList{"A 6 numdvd=3/1", "B 7 numdvdbr=1/1"} << false << true;
    QTest::newRow("un numéro propre suffit") << QStringList{"A 6 numdvd=3/1", "C 6 numdvdhd=1/1"} << true << true;
    QTest::newRow("Blu-Ray avec les DVD") << QStringList{"B 7 numdvd=2/1"} << true << false;
}

void TestFicheSupport::serieEnUsage()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, hdSepares);
    QFETCH(bool, brSepares);
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { remplitK7(b, lignes, QStringLiteral("Z")); },
                          QStringLiteral("Z"));
    // Nothing is called between the opening and these checks: the flags are worked out from the
    // rows as the base opens.
    QCOMPARE(NumDVDHDSepares, hdSepares);
    QCOMPARE(NumBluRaySepares, brSepares);
    QCOMPARE(ColonneDe(DvdHD), hdSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd"));
    QCOMPARE(ColonneDe(BluRay), brSepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd"));
}

void TestFicheSupport::dateAchat_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("date");

    QTest::newRow("jour") << "15/12/2026" << QDate(2026, 12, 15);
    QTest::newRow("mois et année") << "Décembre 2026" << QDate(2026, 12, 1);
    // Month names are matched without regard to accents or capitals.
    QTest::newRow("mois sans accent ni majuscule") << "fevrier 1999" << QDate(1999, 2, 1);
    QTest::newRow("blancs autour") << "  01/01/1970 " << QDate(1970, 1, 1);
    // This date lies beyond 2147483647 seconds, the limit of a signed 32-bit count, so the seconds
    // need a wider type.
    QTest::newRow("après 2038") << "01/01/2040" << QDate(2040, 1, 1);
    // The date is refused, not carried over to 3 March.
    QTest::newRow("jour impossible") << "31/02/2026" << QDate();
    QTest::newRow("année sur deux chiffres") << "15/12/26" << QDate();
    QTest::newRow("mois inconnu") << "Brumaire 2026" << QDate();
    QTest::newRow("texte libre") << "Noël" << QDate();
    // The parser gives no date for a blank text; putting the day of the save in its place is left
    // to the save.
    QTest::newRow("vide") << "" << QDate();
}

void TestFicheSupport::dateAchat()
{
    QFETCH(QString, texte);
    QFETCH(QDate, date);
    const auto d = DateAchat(texte);
    // No result and an invalid date are made equal here, so one column covers both accepted and
    // refused texts.
    QCOMPARE(d.value_or(QDate()), date);
    if (date.isValid()) {
        const QDateTime minuit(date, QTime(0, 0));
        QCOMPARE(SecondesAchat(texte), QString::number(minuit.toSecsSinceEpoch() + minuit.offsetFromUtc()));
    } else {
        QVERIFY(SecondesAchat(texte).isEmpty());
    }
}

void TestFicheSupport::numeroSaisi_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("numero"); // -1: refused

    // A blank entry is valid and means no number, which is not the same as a refusal.
    QTest::newRow("vide") << "" << 0;
    QTest::newRow("simple") << "12" << 12;
    QTest::newRow("blancs") << " 7 " << 7;
    // 32767 is the largest signed 16-bit value; the next row goes one past it.
    QTest::newRow("plus grand") << "32767" << 32767;
    QTest::newRow("trop grand") << "32768" << -1;
    QTest::newRow("très long") << "123456" << -1;
    QTest::newRow("négatif") << "-3" << -1;
    QTest::newRow("décimal") << "3,5" << -1;
    QTest::newRow("lettres") << "12a" << -1;
}

void TestFicheSupport::numeroSaisi()
{
    QFETCH(QString, texte);
    QFETCH(int, numero);
    // -1 can stand for a refusal because a negative entry is itself refused and so never comes
    // back as a number.
    QCOMPARE(NumeroSaisi(texte).value_or(-1), numero);
}

void TestFicheSupport::langues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("recode");

    QTest::newRow("français, anglais, autre") << "000117" << QList<int>{0, 1, 17} << "000117";
    QTest::newRow("vide") << "" << QList<int>{} << "";
    // Items are read two digits at a time, so a lone character makes no item.
    QTest::newRow("un seul caractère") << "1" << QList<int>{} << "";
    // The character left over after "01" and "02" is dropped, and encoding again gives the code
    // without it.
    QTest::newRow("caractère en trop") << "0102x" << QList<int>{1, 2} << "0102";
}

void TestFicheSupport::langues()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, items);
    QFETCH(QString, recode);
    QCOMPARE(ItemsLangues(code), items);
    QCOMPARE(CodeLangues(items), recode);
}

// The class is declared in a .cpp file, so the moc output has to be included here for its slots
// and meta-object to be built.
CV_TEST_MAIN(TestFicheSupport)
#include "tst_fichesupport.moc"

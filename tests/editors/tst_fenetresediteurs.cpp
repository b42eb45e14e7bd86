// The title editor, the linked films, the country picker, the year editor, the rating
// windows and the cast chooser, driven as the user drives them on real base files.
#include "ChoixActeurs.h"
#include "ChoixPays.h"
#include "EditeurAnnee.h"
#include "EditeurLiens.h"
#include "EditeurTitre.h"
#include "Notation.h"

#include "Dialogues.h"
#include "Form.h"
#include "FormRunner.h"
#include "Historique.h"
#include "IconesEditeurs.h"
#include "PageWeb.h"
#include "Stars.h"
#include "TestMain.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

using namespace Videotheque;
using Lignes = QList<QStringList>;

namespace {

// Labels of the reduced "Form2" that init() rebuilds. The title test fills ltitre_vo before its
// window opens, and two of the year tests read lannee after theirs closes, so both names have to
// stay in this table.
const Forms::ControlSpec FicheControles[] = {
    {Forms::Kind::Label, "ltitre"},  {Forms::Kind::Label, "ltitre_vo"}, {Forms::Kind::Label, "lannee"},
};
// Controls of the small "Newmov" form used by paysPourLeNouveauFilm. The three lpays images share
// one name and differ by index, 0 to 2: one slot for each country a film can have, read through
// their tags and a tooltip.
const Forms::ControlSpec NouveauControles[] = {
    {Forms::Kind::Image, "lpays", 0}, {Forms::Kind::Image, "lpays", 1}, {Forms::Kind::Image, "lpays", 2},
    {Forms::Kind::PictureBox, "Picture1", -1, 600, 600, 3000, 3000},
};

// `ligne` is in viewport coordinates, as visualRect() and visualItemRect() return it, so the
// events go to the viewport and not to the list. The row has to be laid out and in sight for its
// centre to hit it.
void doubleClicLigne(QAbstractItemView *liste, const QRect &ligne)
{
    // An item view reports a double-click only when its last press fell on the same index;
    // otherwise it handles the event as a plain press. The single click supplies that first press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
}

// Looks for an exact text and gives the first line that has it, or nullptr when none does. The
// callers use the result at once, so the text passed must be one the list shows. The item stays
// owned by the list.
QListWidgetItem *item(QListWidget *l, const QString &texte)
{
    const auto trouves = l->findItems(texte, Qt::MatchExactly);
    return trouves.isEmpty() ? nullptr : trouves.first();
}

} // namespace

// QtTest runs the private slots in the order declared and feeds each row of a "_data" slot to the
// test of the same name. A test opens a fresh base with the films it needs, sets the globals the
// window reads, shows the window under a FormRunner, acts on its controls, then checks the tables
// through SQL. A message box is answered by a Dialogues::Script, which also records its text.
// Globals such as TitreEnCours, SupportsModifies and FormeAppelante are shared between the tests,
// so a test sets those it depends on before building its window.
class TestFenetresEditeurs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void titreRenommeLeFilm();
    void titreRefuse_data();
    void titreRefuse();
    void titreArticlesDevant();

    void filmsLiesParLaFenetre();
    void filmsLiesRefus_data();
    void filmsLiesRefus();

    void paysAnnulerNEcritRien();
    void paysProposeLaFrance();
    void paysRefus_data();
    void paysRefus();
    void paysInconnuGarde();
    void paysPourLeNouveauFilm();

    void anneeNouvelleEtValidee();
    void anneeModifieeSuitLeFilm();
    void anneeAnnulee();

    void notation_data();
    void notation();
    void libellesDeNotation();

    void choixActeurs_data();
    void choixActeurs();

private:
    // The "Form2" that the editors read from and write back to, such as its ltitre_vo and lannee
    // labels. It is rebuilt for each test, so no label text passes from one to the next.
    std::unique_ptr<Forms::Form> m_fiche;
};

// Called before each test and again before each data row. The form is made here, ahead of the
// collection that the test itself opens, so it is in place by the time a window is built.
void TestFenetresEditeurs::init()
{
    QCursor::setPos(0, 0); // the pointer over no window: nothing is pointed at until a test moves it
    m_fiche = std::make_unique<Forms::Form>(Forms::FormSpec{"Form2", "Films", 9000, 6000}, FicheControles);
    m_fiche->load();
}

// QtTest calls this after each test and each data row, failed ones included, so the next one
// starts with neither the form nor the base of the one before.
void TestFenetresEditeurs::cleanup()
{
    m_fiche.reset();
    cvtest::FermeCollection();
}

// A rename through the window: every table, the recordset on the film, the history.
void TestFenetresEditeurs::titreRenommeLeFilm()
{
    // The film to rename also appears in a cassette, a link and a loan, so every table checked
    // below has a row that must follow. The stamp 1700000000 is 19675 whole days and 80000 seconds
    // after 1 January 1970, and 80000 seconds make 22:13:20, which gives the "mardi 14 novembre
    // 2023 22:13" expected in Label2.
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("VISITEURS (LES)"), {{"annee", "1993"}, {"muet", "0"}, {"dtajout", "1700000000"}})
                .film(QStringLiteral("AUTRE"))
                .k7(QStringLiteral("VISITEURS (LES)"), QStringLiteral("5"), 3)
                .lie(QStringLiteral("VISITEURS (LES)"), QStringLiteral("AUTRE"))
                .pret(QStringLiteral("VISITEURS (LES)"), QStringLiteral("Paul"), QStringLiteral("5"));
        },
        QStringLiteral("VISITEURS (LES)"));
    FichierBase = QStringLiteral("BDD_Test.mdb");
    // Two entries go into the history, AUTRE first and then the film to rename. With both there,
    // the last checks can tell the removal of one title from the loss of the whole file.
    TitreEnCours = QStringLiteral("AUTRE");
    EcritFichierHistorique();
    TitreEnCours = QStringLiteral("VISITEURS (LES)");
    EcritFichierHistorique();
    // At "0" the article stands behind the title in brackets, as in "VISITEURS (LES)";
    // titreArticlesDevant covers "1".
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Articles"), QStringLiteral("0"));
    // The original title carries its brackets on the main form, and the editor shows it without
    // them in Text2.
    Forms::setText(m_fiche->control(u"ltitre_vo"), QStringLiteral("(THE VISITORS)"));
    ModeSelection = SelectionTous;
    // Cleared first, so that the true read at the end can come only from this rename.
    SupportsModifies = false;

    frmtitre f;
    cvtest::FormRunner r(&f);
    // hasFocus() is true only inside the active window, so the focus check on Text1 further down
    // needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(Forms::text(f.control(u"Text2")), QStringLiteral("THE VISITORS"));
    // The stamp counts local seconds: the same day and hour in every time zone.
    QCOMPARE(Forms::text(f.control(u"Label2")), QStringLiteral("mardi 14 novembre 2023 22:13"));
    auto *titre = f.ctl<QLineEdit>(u"Text1");
    QVERIFY(titre->hasFocus());
    // With the whole text selected, the first key replaces the old title instead of adding to it.
    titre->selectAll();
    QTest::keyClicks(titre, QStringLiteral("les visiteurs"));
    // Ticking Check3 brings in the film's year, 1993. What was typed as "les visiteurs" then reads
    // "VISITEURS (1993) (LES)": capitals, the year after the name, and the article last in
    // brackets.
    f.ctl<QCheckBox>(u"Check3")->click();
    QCOMPARE(titre->text(), QStringLiteral("VISITEURS (1993) (LES)"));
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmtitre"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isVisible());

    const QString nouveau = QStringLiteral("VISITEURS (1993) (LES)");
    QCOMPARE(TitreEnCours, nouveau);
    // The recordset must still stand on the same film, now under its new title; otherwise whatever
    // reads RsFilms after the window closes would show another one.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), nouveau);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre FROM k7")), Lignes({{nouveau}}));
    // A link is stored as two rows, one per direction, so the new title is expected once in titre
    // and once in titrelies.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre, titrelies FROM FilmsLies ORDER BY titre")),
             Lignes({{"AUTRE", nouveau}, {nouveau, "AUTRE"}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT h_titre FROM histopret")), Lignes({{nouveau}}));
    // The confirmed change leaves its own label in the film's dtmodiftxt. Selecting by the new
    // title also proves that the movie row itself was renamed.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = ?"), {nouveau}),
             Lignes({{"Titre du film"}}));
    QVERIFY(SupportsModifies);
    QFile historique(FichierHistorique());
    QVERIFY(historique.open(QIODevice::ReadOnly));
    const QString lignes = QString::fromLatin1(historique.readAll());
    // The new title contains VISITEURS as well, so this wants the film gone from the history under
    // both spellings, while the entry for AUTRE stays.
    QVERIFY(!lignes.contains(QStringLiteral("VISITEURS")));
    QVERIFY(lignes.contains(QStringLiteral("AUTRE")));
}

// Each row is a text typed into Text1 and the single message it must raise.
void TestFenetresEditeurs::titreRefuse_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("message");
    // Typed in small letters, yet the message quotes the capitals: the comparison with the
    // existing titles is made on the converted text.
    QTest::newRow("another film's title")
        << "autre" << " ' AUTRE '  existe déjà dans la base de données";
    // Blanks alone count as an empty title.
    QTest::newRow("empty title") << "   " << "Le titre du film ne peut pas être vide.";
    // As typed, "LE " and 47 letters make exactly 50 characters, which the field accepts. With the
    // article moved behind, the title becomes 47 letters plus " (LE)", so 52, and the length is
    // refused on confirming.
    QTest::newRow("too long once the article moves")
        << "LE " + QString(47, QLatin1Char('X')) << "Le titre est trop long !!!";
}

// A refused title must leave the window open and both films as they were. The film being edited is
// FILM, so AUTRE is the title that can clash.
void TestFenetresEditeurs::titreRefuse()
{
    QFETCH(QString, saisi);
    QFETCH(QString, message);
    cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("FILM")).film(QStringLiteral("AUTRE")); },
                            QStringLiteral("FILM"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Articles"), QStringLiteral("0"));
    frmtitre f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *titre = f.ctl<QLineEdit>(u"Text1");
    titre->selectAll();
    QTest::keyClicks(titre, saisi);
    // The script has to exist, with its answer queued, before the click that raises the message.
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Exactly one message: a refusal must not run on into a second check with a message of its
    // own.
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, message);
    QVERIFY(f.isVisible());
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre FROM movie ORDER BY titre")), Lignes({{"AUTRE"}, {"FILM"}}));
}

// With the article setting at "1" the title shows its article in front; "+" is refused.
void TestFenetresEditeurs::titreArticlesDevant()
{
    cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("VISITEURS (LES)")); },
                            QStringLiteral("VISITEURS (LES)"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Articles"), QStringLiteral("1"));
    frmtitre f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *titre = f.ctl<QLineEdit>(u"Text1");
    QCOMPARE(titre->text(), QStringLiteral("LES VISITEURS"));
    // Puts the cursor after the last letter without selecting, so an accepted "+" would show at
    // the end of the text.
    titre->end(false);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QTest::keyClicks(titre, QStringLiteral("+"));
    QCOMPARE(script.questions().first().titre, QStringLiteral("Saisie du titre"));
    QCOMPARE(titre->text(), QStringLiteral("LES VISITEURS"));
    // A title at its 50 characters takes no more, and Backspace still erases.
    titre->setText(QString(50, QLatin1Char('A')));
    // The field already holds 50 letters and nothing is selected, so the extra key has no room and
    // the length stays at 50.
    QTest::keyClicks(titre, QStringLiteral("B"));
    QCOMPARE(titre->text().size(), 50);
    QTest::keyClick(titre, Qt::Key_Backspace);
    QCOMPARE(titre->text(), QString(49, QLatin1Char('A')));
    titre->setText(QStringLiteral("LES VISITEURS"));
    // Return in the first field moves on to the second, and Return in the second confirms the
    // window, so the title can be edited from the keyboard alone.
    QTest::keyClick(titre, Qt::Key_Return);
    QVERIFY(f.ctl<QLineEdit>(u"Text2")->hasFocus());
    QTest::keyClick(f.ctl<QLineEdit>(u"Text2"), Qt::Key_Return);
    QVERIFY(!f.isVisible());
    // With this setting the title is stored as it is displayed. The row created as "VISITEURS
    // (LES)" becomes "LES VISITEURS", although the final text is the one the window opened with.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre FROM movie")), Lignes({{"LES VISITEURS"}}));
}

// Film A starts linked to C. The test adds B and removes C by double-clicks alone, then expects
// the base to hold the link A-B and nothing more.
void TestFenetresEditeurs::filmsLiesParLaFenetre()
{
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A")).film(QStringLiteral("B")).film(QStringLiteral("C")).lie(QStringLiteral("A"),
                                                                                              QStringLiteral("C"));
        },
        QStringLiteral("A"));
    frmlies f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.FilmsLies(), QStringList{QStringLiteral("C")});
    QCOMPARE(Forms::text(f.control(u"Frame1")), QStringLiteral("Liste des films liés (1)"));
    QCOMPARE(Forms::text(f.control(u"Frame2")), QStringLiteral("Liste des 3 films"));
    auto *films = f.ctl<QListView>(u"DBList1");
    QCOMPARE(films->currentIndex().data().toString(), QStringLiteral("A"));
    // The list of films shows A, B, C with the current film A selected, so row 1 is B. A
    // double-click here adds a film to the links.
    doubleClicLigne(films, films->visualRect(films->model()->index(1, 0)));
    auto *liste = f.ctl<QListWidget>(u"List1");
    // In the list of linked films the same gesture does the opposite and takes the film out.
    doubleClicLigne(liste, liste->visualItemRect(item(liste, QStringLiteral("C"))));
    QCOMPARE(f.FilmsLies(), QStringList{QStringLiteral("B")});
    // The two lists carry their own corner pictures.
    const QImage coin = f.ctl<Forms::PictureBox>(u"Image1", 0)->picture().toImage();
    QVERIFY(!coin.isNull());
    QVERIFY(coin != f.ctl<Forms::PictureBox>(u"Image1", 1)->picture().toImage());
    QCOMPARE(coin, editeurs::IconeEditeur(QStringLiteral("films")).toImage());
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmlies"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isVisible());
    // Confirming writes both directions of the new link and drops both rows of the old one, so C
    // no longer appears on either side.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre, titrelies FROM FilmsLies ORDER BY titre")),
             Lignes({{"A", "B"}, {"B", "A"}}));
}

// Texts handed straight to AjoutAct with the message each must raise. In all of them the list
// already holds C and must come out unchanged.
void TestFenetresEditeurs::filmsLiesRefus_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("message");
    QTest::newRow("the film itself") << "A" << " Vous ne pouvez lier le film en cours 'A' à lui-même ! ";
    // The blanks around the title are ignored, both in the comparison and in the message, which
    // quotes C without those that were passed.
    QTest::newRow("already listed") << " C " << " ' C '  est déjà dans la liste ";
    QTest::newRow("a dropped text that names no film") << "NULLE PART"
                                                       << " ' NULLE PART '  n'est le titre d'aucun film de la base ";
}

void TestFenetresEditeurs::filmsLiesRefus()
{
    QFETCH(QString, titre);
    QFETCH(QString, message);
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) { b.film(QStringLiteral("A")).film(QStringLiteral("C")).lie(QStringLiteral("A"), QStringLiteral("C")); },
        QStringLiteral("A"));
    // Set before the window is built: when the base is not open for writing, the confirm button
    // must come up disabled.
    BaseEnEcriture = false;
    frmlies f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(!Forms::isEnabled(f.control(u"ButtonEx1", 0)));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // Called directly because a double-click can offer only titles the list holds, which would
    // leave out a text that names no film at all.
    f.AjoutAct(titre);
    QCOMPARE(script.questions().first().texte, message);
    QCOMPARE(f.FilmsLies(), QStringList{QStringLiteral("C")});
}

// Fields left Null stay Null when the picker is cancelled.
void TestFenetresEditeurs::paysAnnulerNEcritRien()
{
    // Both country fields are given an explicit Null, and the base has a France that the picker
    // would propose for a film without a country, as paysProposeLaFrance shows. Cancelling must
    // not let that proposal reach the row.
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"pays", cv::Value::null()}, {"pays2", cv::Value::null()}})
                .ligne(QStringLiteral("pays"), {{"abv_", "FRA"}, {"lib_", "France"}, {"nbf_", 0}, {"ico_", 0}});
        },
        QStringLiteral("FILM"));
    frmpays f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    r.click(QStringLiteral("imgTitleClose"));
    QVERIFY(!f.isVisible());
    // Tested in SQL, where Null and an empty string remain two different things.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT count(*) FROM movie WHERE pays IS NULL AND pays2 IS NULL")),
             Lignes({{"1"}}));
    // In SQL a Null dtmodif does not satisfy the comparison either, so the count is 0 whether the
    // stamp is Null or empty. It would be 1 only if cancelling had stamped the film.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT count(*) FROM movie WHERE dtmodif <> ''")), Lignes({{"0"}}));
}

// A film with no country opens the picker with France already chosen, and confirming without
// touching anything stores that choice.
void TestFenetresEditeurs::paysProposeLaFrance()
{
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"))
                .ligne(QStringLiteral("pays"), {{"abv_", "FRA"}, {"lib_", "France"}, {"nbf_", 2}, {"ico_", 0}})
                .ligne(QStringLiteral("pays"), {{"abv_", "ITA"}, {"lib_", "Italie"}, {"nbf_", 0}, {"ico_", 0}});
        },
        QStringLiteral("FILM"));
    // Stored as "1" and read back at the end: using the window must leave the setting as it was.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("ListeFilmPays"), QStringLiteral("1"));
    frmpays f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(Forms::text(f.control(u"lblTitle")), QStringLiteral("Liste des 2 pays disponibles"));
    QCOMPARE(f.PaysChoisis(), QStringList{QStringLiteral("FRA")});
    QCOMPARE(Forms::text(f.control(u"PaysNom")), QStringLiteral("France"));
    // The two figures come apart here. The country row says 2 films for France, which Label8
    // shows, while no film has been linked to it in lstpays and Label3 says 0.
    QCOMPARE(Forms::text(f.control(u"Label8")), QStringLiteral("2"));
    QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("0 film"));
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmpays"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT pays, dtmodiftxt FROM movie")), Lignes({{"FRA", "Pays"}}));
    // The counter is raised by the one film that gained the country, from 2 to 3, and Italy, never
    // chosen, stays at 0.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT abv_, nbf_ FROM pays ORDER BY abv_")),
             Lignes({{"FRA", "3"}, {"ITA", "0"}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT nom, titre FROM lstpays")), Lignes({{"FRA", "FILM"}}));
    QVERIFY(SupportsModifies);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("ListeFilmPays")),
             QStringLiteral("1"));
}

// Both rows begin with the three countries allowed, so adding a new one and adding one already
// chosen each have to be refused with their own message.
void TestFenetresEditeurs::paysRefus_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("ajout"); // a country's name to double-click; empty: confirm
    QTest::addColumn<QString>("message");
    QTest::newRow("a fourth country") << QStringList{"FRA", "ITA", "USA"} << "Allemagne" << " Trois pays maximum !!! ";
    // The list is full here too, and the message is still the one about the duplicate: that check
    // comes before the limit of three.
    QTest::newRow("a country already chosen") << QStringList{"FRA", "ITA", "USA"} << "Italie"
                                              << "'Italie' est déjà présent dans la liste !!! ";
}

void TestFenetresEditeurs::paysRefus()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, ajout);
    QFETCH(QString, message);
    // The three codes of the row fill pays, pays2 and pays3. Germany is in the country table but
    // not on the film, which leaves one country free to be tried as the fourth.
    cvtest::OuvreCollection(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"pays", codes.value(0)}, {"pays2", codes.value(1)}, {"pays3", codes.value(2)}})
                .ligne(QStringLiteral("pays"), {{"abv_", "FRA"}, {"lib_", "France"}, {"nbf_", 1}, {"ico_", 0}})
                .ligne(QStringLiteral("pays"), {{"abv_", "ITA"}, {"lib_", "Italie"}, {"nbf_", 1}, {"ico_", 0}})
                .ligne(QStringLiteral("pays"), {{"abv_", "USA"}, {"lib_", "Etats-Unis"}, {"nbf_", 1}, {"ico_", 0}})
                .ligne(QStringLiteral("pays"), {{"abv_", "DEU"}, {"lib_", "Allemagne"}, {"nbf_", 0}, {"ico_", 0}});
        },
        QStringLiteral("FILM"));
    frmpays f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *l1 = f.ctl<QListWidget>(u"L1");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    doubleClicLigne(l1, l1->visualItemRect(item(l1, ajout)));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, message);
    QCOMPARE(script.questions().first().titre, QStringLiteral(" Ajout d'un pays"));
    // The refusal keeps the same countries in the same order.
    QCOMPARE(f.PaysChoisis(), codes);
}

// A code the country table lacks is shown and kept; swapping two countries stamps the film.
void TestFenetresEditeurs::paysInconnuGarde()
{
    // XYZ is named by the film and by lstpays but has no row in the country table, so the picker
    // can find no name for it.
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"pays", "XYZ"}, {"pays2", "FRA"}})
                .pays(QStringLiteral("FILM"), QStringLiteral("FRA"), QStringLiteral("France"))
                .ligne(QStringLiteral("lstpays"), {{"nom", "XYZ"}, {"titre", "FILM"}});
        },
        QStringLiteral("FILM"));
    frmpays f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.PaysChoisis(), QStringList({QStringLiteral("XYZ"), QStringLiteral("FRA")}));
    auto *l2 = f.ctl<QListWidget>(u"L2");
    // With no name to display, the line shows the code itself.
    QCOMPARE(l2->item(0)->text(), QStringLiteral("XYZ"));
    // Confirmed with the list as it was loaded: the film gets no change label, and lstpays keeps a
    // row for each of the two codes, the unknown one included.
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT pays, pays2, dtmodiftxt FROM movie")), Lignes({{"XYZ", "FRA", ""}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT nom FROM lstpays ORDER BY nom")), Lignes({{"FRA"}, {"XYZ"}}));
}

// The film being created has no row yet, so the picker works on the form's three lpays images
// instead of the base: it reads the codes from their tags and puts its result back there.
void TestFenetresEditeurs::paysPourLeNouveauFilm()
{
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"))
                .ligne(QStringLiteral("pays"), {{"abv_", "FRA"}, {"lib_", "France"}, {"nbf_", 0}, {"ico_", 0}})
                .ligne(QStringLiteral("pays"), {{"abv_", "ITA"}, {"lib_", "Italie"}, {"nbf_", 0}, {"ico_", 0}});
        },
        QStringLiteral("FILM"));
    // Declared before the picker, so it is destroyed after it and its controls outlive the window
    // that writes to them.
    Forms::Form nouveau({"Newmov", "Nouveau film", 9000, 6000}, NouveauControles);
    nouveau.load();
    Forms::setTag(nouveau.control(u"lpays", 0), QStringLiteral("ITA"));
    // Must be set before frmpays is built, for the picker to start from the form's ITA and not
    // from the current film.
    FormeAppelante = PourNouveauFilm;
    frmpays f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.PaysChoisis(), QStringList{QStringLiteral("ITA")});
    QCOMPARE(Forms::text(f.control(u"PaysNom")), QStringLiteral("Italie"));
    auto *l1 = f.ctl<QListWidget>(u"L1");
    doubleClicLigne(l1, l1->visualItemRect(item(l1, QStringLiteral("France"))));
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Italy keeps slot 0 and France, added second, takes slot 1 with its name as tooltip. The
    // unused third slot has an empty tag.
    QCOMPARE(Forms::tag(nouveau.control(u"lpays", 0)), QStringLiteral("ITA"));
    QCOMPARE(Forms::tag(nouveau.control(u"lpays", 1)), QStringLiteral("FRA"));
    QCOMPARE(nouveau.control(u"lpays", 1)->toolTip(), QStringLiteral("France"));
    QCOMPARE(Forms::tag(nouveau.control(u"lpays", 2)), QString());
    // Nothing may be linked in the base for a film that does not exist there yet.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT count(*) FROM lstpays")), Lignes({{"0"}}));
}

// "Nouvelle année" selects the new year, which "Valider" then gives the film.
void TestFenetresEditeurs::anneeNouvelleEtValidee()
{
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"annee", "1990"}})
                .ligne(QStringLiteral("annee"), {{"lib_", "1990"}, {"nbf_", 1}});
        },
        QStringLiteral("FILM"));
    frmannee f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.AnneeChoisie(), QStringLiteral("1990"));
    QCOMPARE(Forms::text(f.control(u"Frame2")), QStringLiteral("Liste de 1 année"));
    auto *saisie = f.ctl<QLineEdit>(u"Text1");
    saisie->setFocus();
    // The keys pass through the field's filter: the letter is dropped while digits and the
    // semicolon remain, so "2x0;0" becomes "20;0".
    QTest::keyClicks(saisie, QStringLiteral("2x0;0"));
    QCOMPARE(saisie->text(), QStringLiteral("20;0"));
    // setText() sends no key events, so it replaces the whole text without going through the key
    // handling tried above.
    saisie->setText(QStringLiteral("2001"));
    // Index 0 of Command3 adds the typed year, and index 1, used in anneeModifieeSuitLeFilm,
    // renames the selected one.
    r.click(QStringLiteral("Command3"), 0);
    QCOMPARE(f.AnneeChoisie(), QStringLiteral("2001"));
    QCOMPARE(Forms::text(f.control(u"Frame2")), QStringLiteral("Liste des 2 années"));
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmannee"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT annee, dtmodiftxt FROM movie")), Lignes({{"2001", "Année"}}));
    // The film leaves one year for the other, so 1990 goes from 1 to 0 and 2001 from 0 to 1. A
    // year left without films keeps its row.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_, nbf_ FROM annee ORDER BY lib_")),
             Lignes({{"1990", "0"}, {"2001", "1"}}));
    QCOMPARE(Forms::text(m_fiche->control(u"lannee")), QStringLiteral("2001"));
}

// Renaming the film's own year moves the film; "Valider" then changes no counter.
void TestFenetresEditeurs::anneeModifieeSuitLeFilm()
{
    // Two films share 1990, so the rename has to reach a film other than the current one, and the
    // message has a count of 2 to announce.
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"annee", "1990"}})
                .film(QStringLiteral("AUTRE"), {{"annee", "1990"}})
                .ligne(QStringLiteral("annee"), {{"lib_", "1990"}, {"nbf_", 2}});
        },
        QStringLiteral("FILM"));
    frmannee f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(f.ChoisitAnnee(QStringLiteral("1990")));
    auto *liste = f.ctl<QListView>(u"DBList1");
    // The click lands on the row that ChoisitAnnee has just made current, since the rectangle is
    // taken from currentIndex().
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->currentIndex()).center());
    Forms::setText(f.control(u"Text1"), QStringLiteral("1991"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("Command3"), 1);
    QCOMPARE(script.questions().first().texte,
             QStringLiteral(" ' 1990 ' est référencé dans 2 film(s). Tous les films seront mis à jour."));
    QCOMPARE(f.AnneeChoisie(), QStringLiteral("1991"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    // One row is expected: 1990 has become 1991 with its counter still at 2, neither duplicated
    // nor counted again by the confirmation.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_, nbf_ FROM annee")), Lignes({{"1991", "2"}}));
    // Both films carry the new year but no change label, because renaming a year is not recorded
    // as an edit of the films.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT annee, dtmodiftxt FROM movie ORDER BY titre")),
             Lignes({{"1991", ""}, {"1991", ""}}));
}

// Adding a year takes effect at once, while giving it to the film waits for the confirmation.
// After a cancel, 1999 therefore stays in the list of years, and the film and the main form's
// label still say 1990.
void TestFenetresEditeurs::anneeAnnulee()
{
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("FILM"), {{"annee", "1990"}})
                .ligne(QStringLiteral("annee"), {{"lib_", "1990"}, {"nbf_", 1}});
        },
        QStringLiteral("FILM"));
    frmannee f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    Forms::setText(f.control(u"Text1"), QStringLiteral("1999"));
    r.click(QStringLiteral("Command3"), 0);
    r.click(QStringLiteral("ButtonEx1"), 1);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT annee FROM movie")), Lignes({{"1990"}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_ FROM annee ORDER BY lib_")), Lignes({{"1990"}, {"1999"}}));
    QCOMPARE(Forms::text(m_fiche->control(u"lannee")), QStringLiteral("1990"));
}

void TestFenetresEditeurs::notation_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("survol");       // star pointed at (1 to 5), 0 the zone before them, -1 none
    QTest::addColumn<QString>("bouton");   // "valider", "supprimer", "annuler", or a key typed at once
    QTest::addColumn<QString>("affiche");  // DetailNotes before the button
    QTest::addColumn<Lignes>("film");      // note, dtmodiftxt after
    // An untouched window shows 0 for an unrated film, and confirming stores that 0, which is
    // different from having no rating.
    QTest::newRow("unrated, confirmed untouched") << "" << -1 << "valider" << "0 : Aucun intérêt"
                                                  << Lignes{{"0", "Notation"}};
    // Pointing is enough to choose: no star is clicked, and the second one under the pointer
    // replaces the stored 4.
    QTest::newRow("rated 4, pointed at the second star") << "4" << 2 << "valider" << "2 : pas mal !"
                                                         << Lignes{{"2", "Notation"}};
    QTest::newRow("pointed before the first star") << "4" << 0 << "valider" << "0 : Aucun intérêt"
                                                   << Lignes{{"0", "Notation"}};
    // Removing leaves the rating empty, not 0, and no change label.
    QTest::newRow("rating removed") << "3" << -1 << "supprimer" << "3 : Bon film" << Lignes{{"", ""}};
    // The key arrives before anything is pointed at, so the stored 3 must survive. The film is
    // still marked as edited, since the window was confirmed.
    QTest::newRow("rated 3, Enter at once keeps it") << "3" << -1 << "entrée" << "3 : Bon film"
                                                     << Lignes{{"3", "Notation"}};
    QTest::newRow("rated 3, Space at once keeps it") << "3" << -1 << "espace" << "3 : Bon film"
                                                     << Lignes{{"3", "Notation"}};
    // The label follows the pointer to the fifth star, but cancelling keeps the 3.
    QTest::newRow("cancelled") << "3" << 5 << "annuler" << "5 : le Top du Top" << Lignes{{"3", ""}};
    // A value above the scale is displayed as 5, and the 9 in the base is left alone when the
    // window is cancelled.
    QTest::newRow("a stored value beyond 5") << "9" << -1 << "annuler" << "5 : le Top du Top" << Lignes{{"9", ""}};
}

void TestFenetresEditeurs::notation()
{
    QFETCH(QString, note);
    QFETCH(int, survol);
    QFETCH(QString, bouton);
    QFETCH(QString, affiche);
    QFETCH(Lignes, film);
    cvtest::OuvreCollection(
        [&](cvtest::BaseBuilder &b) {
            // The rating comes from the row, and the stars table receives the default label of
            // each value from 0 to 5, the texts that `affiche` is compared with.
            b.film(QStringLiteral("FILM"), {{"note", note}});
            for (int i = 0; i <= 5; ++i)
                b.ligne(QStringLiteral("stars"), {{"id", QString::number(i)}, {"lib", LibelleEtoileParDefaut(i)}});
        },
        QStringLiteral("FILM"));
    frmnotes f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Image1 is the zone standing for 0. The stars are numbered from 1 in the data and from 0 in
    // the control array, so 2 points at Etoiles(1). At -1 the pointer is not moved and the stored
    // rating stays on display.
    if (survol == 0)
        QTest::mouseMove(f.control(u"Image1"));
    else if (survol > 0)
        QTest::mouseMove(f.control(u"Etoiles", survol - 1));
    QCOMPARE(Forms::text(f.control(u"DetailNotes")), affiche);
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmnotes"));
    // The two key cases go to whichever control has the focus when the window opens, without a
    // click first, since they test what Enter and Space do there. Any other word than those listed
    // ends in the cancel button.
    if (bouton == QLatin1String("valider"))
        r.click(QStringLiteral("ButtonEx1"), 0);
    else if (bouton == QLatin1String("supprimer"))
        r.click(QStringLiteral("chameleonButton1"));
    else if (bouton == QStringLiteral("entrée") || bouton == QLatin1String("espace"))
        QTest::keyClick(QApplication::focusWidget(), bouton == QLatin1String("espace") ? Qt::Key_Space : Qt::Key_Return);
    else
        r.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!f.isVisible());
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT note, dtmodiftxt FROM movie")), film);
}

// Labels edited in the grid (cut at 25 characters), restored, then confirmed.
void TestFenetresEditeurs::libellesDeNotation()
{
    cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("FILM")); }, QStringLiteral("FILM"));
    // Fills the stars table before the window reads it; the grid then has six lines, one for each
    // rating from 0 to 5.
    RecreeEtoiles();
    frmStars f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTableView *grille = f.Grille();
    QCOMPARE(grille->model()->rowCount(), 6);
    // Column 0 holds the rating numbers and must not be editable. Either form of lock is accepted:
    // the model withholding the flag, or the delegate giving no editor, which is asked only when
    // the flag is set.
    QVERIFY(!(grille->model()->flags(grille->model()->index(0, 0)) & Qt::ItemIsEditable)
            || grille->itemDelegateForColumn(0)->createEditor(grille, {}, grille->model()->index(0, 0)) == nullptr);
    // Types a label the way a user does: makes the cell current, opens its editor, finds the line
    // edit the view placed in its viewport, fills it and presses Return. It returns nothing
    // because QVERIFY leaves by a bare return.
    auto edite = [&](int ligne, const QString &texte) {
        const QModelIndex i = grille->model()->index(ligne, 1);
        grille->setCurrentIndex(i);
        grille->edit(i);
        auto *editeur = grille->viewport()->findChild<QLineEdit *>();
        QVERIFY(editeur);
        editeur->setText(texte);
        QTest::keyClick(editeur, Qt::Key_Return);
        // The cell is written, then its message shown, each from the event loop.
        for (int n = 0; n < 3; ++n)
            QCoreApplication::processEvents();
    };
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // Thirty letters are cut to the first 25 and one message says so.
    edite(3, QString(30, QLatin1Char('a')));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, QStringLiteral("25 caractères maximum !"));
    // Exactly 25 is still allowed, and so is an empty label; the message count below stays at 1
    // after both.
    edite(4, QString(25, QLatin1Char('b')));
    edite(5, QString());
    QCOMPARE(script.questions().size(), 1);
    // Read before the confirm button is pressed: the edits are already in the table as soon as
    // each cell is closed.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib FROM stars WHERE id IN ('3','4','5') ORDER BY id")),
             Lignes({{QString(25, QLatin1Char('a'))}, {QString(25, QLatin1Char('b'))}, {""}}));
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmStars"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isVisible());
    // The empty label stored for 5 is replaced by its default in LibellesEtoiles, so a rating is
    // never shown without a text, while the 25 letters typed for 3 are kept.
    QCOMPARE(LibellesEtoiles[5], QStringLiteral("le Top du Top"));
    QCOMPARE(LibellesEtoiles[3], QString(25, QLatin1Char('a')));
    QVERIFY(RelireSelection);

    frmStars g;
    cvtest::FormRunner r2(&g);
    QVERIFY(QTest::qWaitForWindowActive(&g));
    r2.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(g.isVisible());
    QCOMPARE(g.Grille()->model()->index(3, 1).data().toString(), QStringLiteral("Bon film"));
}

void TestFenetresEditeurs::choixActeurs_data()
{
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QStringList>("coches");   // lines to tick (by text) after loading
    QTest::addColumn<QStringList>("decoches"); // lines to untick
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("resultat");
    // Nine names, one more than the eight that may be ticked.
    const QString neuf = QStringLiteral("A;B;C;D;E;F;G;H;I");
    QTest::newRow("nine names, the first eight kept") << neuf << QStringList{} << QStringList{} << 0
                                                      << "A;B;C;D;E;F;G;H";
    QTest::newRow("a ninth ticked unticks the lowest") << neuf << QStringList{"I"} << QStringList{} << 1
                                                       << "A;B;C;D;E;F;G;H";
    // The kept names are joined without gaps, in the order of the list: "B;E".
    QTest::newRow("second and fifth only") << neuf << QStringList{}
                                           << QStringList{"A", "C", "D", "F", "G", "H"} << 0 << "B;E";
    // With nothing ticked, the cast keeps its nine names. A result equal to the input is also how
    // the test recognises the case where the window stays open.
    QTest::newRow("nothing ticked is refused") << neuf << QStringList{}
                                               << QStringList{"A", "B", "C", "D", "E", "F", "G", "H"} << 1
                                               << neuf;
}

void TestFenetresEditeurs::choixActeurs()
{
    QFETCH(QString, distribution);
    QFETCH(QStringList, coches);
    QFETCH(QStringList, decoches);
    QFETCH(int, messages);
    QFETCH(QString, resultat);
    // The chooser takes the cast from entry 12 of ChampsPageWeb and writes the choice back there,
    // so the list needs 13 entries even though the others are empty. It has to be filled before
    // the window is built.
    QStringList champs(13);
    champs[12] = distribution;
    ChampsPageWeb = champs;
    frmMCAct f;
    cvtest::FormRunner r(&f);
    // No key is sent in this test, so a window that is on screen will do and it need not be
    // active.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QListWidget *l = f.Liste();
    QCOMPARE(l->count(), 9);
    // The ninth line exists but comes up unticked.
    QCOMPARE(l->item(8)->checkState(), Qt::Unchecked);
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmMCAct"));
    Dialogues::Script script;
    // As many answers are queued as the row expects messages, and the count is compared after the
    // button.
    for (int i = 0; i < messages; ++i)
        script.repond(Dialogues::vbOK);
    for (const QString &c : coches)
        item(l, c)->setCheckState(Qt::Checked);
    for (const QString &c : decoches)
        item(l, c)->setCheckState(Qt::Unchecked);
    // In this window index 1 is the button that confirms, unlike the editors above where it is
    // index 0.
    r.click(QStringLiteral("ButtonEx1"), 1);
    QCOMPARE(script.questions().size(), messages);
    QCOMPARE(ChampsPageWeb->at(12), resultat);
    // Eight names or fewer never equal the nine given, so equality means the choice was refused
    // and the window must still be there.
    QCOMPARE(f.isVisible(), resultat == distribution);
    if (resultat == distribution)
        QCOMPARE(script.questions().first().texte, QStringLiteral("Vous devez sélectionner au moins un acteur !"));
    // One tick gives the refused case a valid choice to end on; Valide() is then called directly,
    // without the button.
    f.Liste()->item(0)->setCheckState(Qt::Checked);
    f.Valide();
}

CV_TEST_MAIN(TestFenetresEditeurs)
#include "tst_fenetresediteurs.moc"

// The sleeve windows of three to twelve films on a real base: what each opens with (caption,
// films, the three-film and custom-sleeve rules), the options read from and written to their
// own settings, the swatches under the placements, the film order by the arrows and by drops
// on the preview with TitresChoisis rewritten, a listed title the base lacks, the openers'
// registry, and "Imprimer" into a real A4 landscape PDF; the program's current film never moves.
#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "Ctl.h"
#include "FormRunner.h"
#include "FrmJaqBrMulti.h"
#include "FrmJaqDvdTri.h"
#include "Ouvreurs.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Jaquettes;
using namespace Videotheque;

namespace {

// No sleeve in these tests lists this film, so if a window leaves the shared recordset on one of
// its own films, cleanup() sees it.
const QString Courant = QStringLiteral("ZARDOZ");

// Pads the number to two digits: Film(3) is "FILM 03" and Film(12) is "FILM 12". The base and the
// expected lists both use it, so the titles agree.
QString Film(int n) { return QStringLiteral("FILM %1").arg(n, 2, 10, QLatin1Char('0')); }

// Each kind of window keeps its options under its own key. The three-to-four-film disc is the
// final case of the chain.
const RegistreVideotheque::Cle &CleDe(GenreJaqMulti g)
{
    return g == GenreJaqMulti::CassetteTroisQuatre ? RegistreVideotheque::CleJaquetteTroisQuatre
           : g == GenreJaqMulti::DisqueMulti       ? RegistreVideotheque::CleJaquetteBRMulti
                                                   : RegistreVideotheque::CleJaquetteDVDTroisQuatre;
}

// Stores an option as if an earlier session had saved it. It must be called before the window is
// created, since the options are loaded at opening.
void Reglage(GenreJaqMulti g, int n, const QString &texte)
{
    RegistreVideotheque::EcritValeur(CleDe(g), QStringLiteral("Jaquette") + QString::number(n), texte);
}

// Reads the stored option and not the shared CouleursJaquette array, so it tells a saved change
// from one only made in the window.
QString Lu(GenreJaqMulti g, int n)
{
    return RegistreVideotheque::LitValeur(CleDe(g), QStringLiteral("Jaquette") + QString::number(n));
}

// Builds the window for a kind. The tape window takes no code, so "code" is ignored for it. The
// third kind leaves the switch and is built by the last return, which gives every path a result.
std::unique_ptr<FenetreJaqMulti> Fenetre(GenreJaqMulti g, qint16 code)
{
    switch (g) {
    case GenreJaqMulti::CassetteTroisQuatre:
        return std::make_unique<FrmJaqTri>();
    case GenreJaqMulti::DisqueMulti:
        return std::make_unique<FrmJaqBrMulti>(code);
    case GenreJaqMulti::DisqueTroisQuatre:
        break;
    }
    return std::make_unique<FrmJaqDvdTri>(code);
}

// Fills the shared list the windows open from. Entry 0 holds the custom-sleeve mark, "*" or
// nothing, and titles start at entry 1. An empty title in the list leaves a hole: {A, "", C} fills
// entries 1 and 3. The list must not be longer than TitresChoisisMax.
void Titres(const QStringList &t, bool perso = false)
{
    // The whole list is emptied first, so a shorter list does not keep the tail of the one before.
    TitresChoisis.fill(QString());
    TitresChoisis[0] = perso ? QStringLiteral("*") : QString();
    for (int i = 0; i < t.size(); ++i)
        TitresChoisis[size_t(i + 1)] = t[i];
}

// Returns the entries without the mark, holes included, so element 0 of the result is entry 1 of
// TitresChoisis.
QStringList Entrees()
{
    QStringList e;
    for (int i = 1; i <= TitresChoisisMax; ++i)
        e << TitresChoisis[size_t(i)];
    return e;
}

// Runs a program and returns what it printed. A program that cannot start, or has not ended within
// 30 seconds, gives an empty string, which then fails the caller's pattern check.
QString Sortie(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

// The enum travels through QFETCH and addColumn as a QVariant, so Qt has to know the type. The
// declaration must stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(Jaquettes::GenreJaqMulti)

class TestFrmJaqMulti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase() runs once; init() and cleanup() run around each data row, so no test may
    // count on what a previous one left.
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void premiereOuverture_data();
    void premiereOuverture();
    void sauvegarde();
    void sauvegardeMulti();
    void personnalisee();
    void tailles();
    void couleurs();
    void fleches();
    void depots_data();
    void depots();
    void titreAbsent();
    void caseAnnee();
    void ouvreurs();
    void impressionPdf_data();
    void impressionPdf();

private:
    // Holds the base, the poster and the PDFs of the whole run, and is deleted with the test
    // object.
    QTemporaryDir m_dir;
};

void TestFrmJaqMulti::initTestCase()
{
    RegistreVideotheque::OuvreCles();
    // The closing slash is needed because file names are appended directly to RepImages, as for
    // the poster below.
    RepImages = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(RepImages);
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkGreen);
    QVERIFY(affiche.save(RepImages + QStringLiteral("MOVET.BMP"), "BMP"));
}

// Rebuilds the base and resets the shared state the windows read: the current film, the options of
// the three kinds, the year setting, the chosen titles and the PDF path.
void TestFrmJaqMulti::init()
{
    FermeBase();
    const QString chemin = m_dir.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        b.film(Courant);
        // The one title that carries its year. It is not in the default list, so it also serves as
        // a film known to the base but foreign to the sleeve.
        b.film(QStringLiteral("ALIEN (1979)"), {{"annee", QStringLiteral("1979")}, {"k7", QStringLiteral("1")}});
        // These twelve films have the year 1990 in their row but not in their title, a difference
        // caseAnnee() relies on.
        for (int n = 1; n <= 12; ++n)
            b.film(Film(n), {{"annee", QStringLiteral("1990")}, {"k7", QStringLiteral("1")},
                             {"resume", QStringLiteral("Le résumé du film %1.").arg(n)}})
                .k7(Film(n), QStringLiteral("7"), 12)
                .k7(Film(n), QStringLiteral("1"), 5);
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // Puts the shared recordset on the film that cleanup() expects to find there again.
    RsFilms->seek(QStringLiteral("="), {Courant});
    // Options 0 to 31 of all three kinds are blanked, so a test can tell an option never saved,
    // read as an empty string, from one saved as "0".
    for (const auto g : {GenreJaqMulti::DisqueTroisQuatre, GenreJaqMulti::CassetteTroisQuatre, GenreJaqMulti::DisqueMulti})
        for (int n = 0; n <= 31; ++n)
            Reglage(g, n, QString());
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"), QStringLiteral("0"));
    // Four films on an ordinary sleeve are the default; tests that need others call Titres() again
    // before opening their window.
    Titres({Film(1), Film(2), Film(3), Film(4)});
    FichierPdfImpression.clear();
}

// Runs after each data row, so every test here also checks that the current film has not moved.
void TestFrmJaqMulti::cleanup()
{
    // Whatever the window sought, the program's current film is where it was.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Courant);
    FichierPdfImpression.clear();
    RsFilms.reset();
    FermeBase();
}

// The codes choose the wording: 1 gives DVD, 2 DVDHD and 3 or 102 Blu-Ray, while the tape takes
// none. "en bas" on the left needs a fourth film, and the tape number needs a sleeve that is not
// custom.
void TestFrmJaqMulti::ouverture_data()
{
    QTest::addColumn<GenreJaqMulti>("genre");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("entrees");
    QTest::addColumn<bool>("perso");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("infos");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<bool>("basGauche"); // the left side's "en bas" is offered
    QTest::addColumn<bool>("numero");    // "Imprimer n° K7" can be ticked
    const QStringList quatre{Film(1), Film(2), Film(3), Film(4)};
    QTest::newRow("DVD, quatre films") << GenreJaqMulti::DisqueTroisQuatre << 1 << quatre << false
                                       << "Impression jaquette DVD multi-titres" << "Utilisateur / Infos DVD" << quatre << true << true;
    // Entry 2 is empty, so three films remain from four entries. The three-film rule then applies:
    // "en bas" is not offered on the left.
    QTest::newRow("Blu-Ray choisi, entrées A vide C D")
        << GenreJaqMulti::DisqueTroisQuatre << 102 << QStringList{Film(1), QString(), Film(3), Film(4)} << true
        << "Impression jaquette Blu-Ray multi-titres" << "Utilisateur / Infos Blu-Ray" << QStringList{Film(1), Film(3), Film(4)}
        << false << false;
    QTest::newRow("DVD HD, trois films") << GenreJaqMulti::DisqueTroisQuatre << 2 << QStringList{Film(5), Film(6), Film(7)} << false
                                         << "Impression jaquette DVDHD multi-titres" << "Utilisateur / Infos DVDHD"
                                         << QStringList{Film(5), Film(6), Film(7)} << false << true;
    QTest::newRow("K7, quatre films") << GenreJaqMulti::CassetteTroisQuatre << 0 << quatre << false
                                      << "Impression jaquette multi-titres" << "Utilisateur / Infos k7" << quatre << true << true;
    QTest::newRow("K7 choisie") << GenreJaqMulti::CassetteTroisQuatre << 0 << quatre << true
                                << "Impression jaquette multi-titres" << "Utilisateur / Infos k7" << quatre << true << false;
    QStringList douze;
    for (int n = 1; n <= 12; ++n)
        douze << Film(n);
    QTest::newRow("Blu-Ray, douze films") << GenreJaqMulti::DisqueMulti << 3 << douze << false
                                          << "Impression jaquette Blu-Ray multi-titres" << "Utilisateur / Infos Blu-Ray" << douze
                                          << true << true;
    // The hole is at entry 5: the sixth entry must still be read, and shown as the fifth film.
    QTest::newRow("DVD, films d'ordre 1 2 3 4 6")
        << GenreJaqMulti::DisqueMulti << 1 << QStringList{Film(1), Film(2), Film(3), Film(4), QString(), Film(6)} << false
        << "Impression jaquette DVD multi-titres" << "Utilisateur / Infos DVD"
        << QStringList{Film(1), Film(2), Film(3), Film(4), Film(6)} << true << true;
}

// Opens a window on the row's entries and compares what it offers. Titres() comes first because
// the window takes its films from the shared list when it opens.
void TestFrmJaqMulti::ouverture()
{
    QFETCH(GenreJaqMulti, genre);
    QFETCH(int, code);
    QFETCH(QStringList, entrees);
    QFETCH(bool, perso);
    QFETCH(QString, legende);
    QFETCH(QString, infos);
    QFETCH(QStringList, liste);
    QFETCH(bool, basGauche);
    QFETCH(bool, numero);
    Titres(entrees, perso);
    auto f = Fenetre(genre, static_cast<qint16>(code));
    cvtest::FormRunner r(f.get());
    QCOMPARE(f->caption(), legende);
    QCOMPARE(f->titres(), liste);
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label2"), 10)->text(), infos);
    // The count is of films found, not of entries: A, empty, C, D gives 3.
    QCOMPARE(f->etat().iNbFilms, liste.size());
    QCOMPARE(f->etat().bPerso, perso);
    QCOMPARE(r.find<QListWidget>(QStringLiteral("List1"))->currentRow(), 0);
    // Option1 and Option4 both carry the left side's placement, so they are enabled or disabled
    // together.
    QCOMPARE(r.find(QStringLiteral("Option1"), 1)->isEnabled(), basGauche);
    QCOMPARE(r.find(QStringLiteral("Option4"), 1)->isEnabled(), basGauche);
    QCOMPARE(r.find(QStringLiteral("Check1"))->isEnabled(), numero);
    QVERIFY(!f->apercu().isNull());
    if (genre == GenreJaqMulti::DisqueMulti) {
        QCOMPARE(Forms::text(r.find(QStringLiteral("SSFrame7"))), QStringLiteral(" %1 films ").arg(liste.size()));
        // The window for many films does not use these swatches. isVisibleTo() asks whether they
        // would show with the window, so it need not be on screen.
        for (int i : {0, 2, 4, 5, 10})
            QVERIFY(!r.find(QStringLiteral("SSRibbon1"), i)->isVisibleTo(f.get()));
        QCOMPARE(r.find<QLabel>(QStringLiteral("Label2"), 1)->text(), QStringLiteral("Support"));
    }
    // The row's name becomes part of the screenshot's file name, with its spaces replaced.
    const QString nom = QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqmulti-%1.png").arg(nom));
}

void TestFrmJaqMulti::premiereOuverture_data()
{
    QTest::addColumn<GenreJaqMulti>("genre");
    QTest::newRow("disque") << GenreJaqMulti::DisqueTroisQuatre;
    QTest::newRow("K7") << GenreJaqMulti::CassetteTroisQuatre;
}

// Opens each kind with no saved option at all, after dirtying the shared slots, and checks the
// defaults one control at a time.
void TestFrmJaqMulti::premiereOuverture()
{
    QFETCH(GenreJaqMulti, genre);
    // What another window left in the shared slots is not taken for this window's options.
    CouleursJaquette.fill(7);
    PoliceJaquette = QStringLiteral("Courier New");
    auto f = Fenetre(genre, 1);
    cvtest::FormRunner r(f.get());
    const EtatJaqMulti e = f->etat();
    // An option never saved reads as 0, save number 14, the size in percent, whose default is 100:
    // zero would leave nothing to draw.
    for (int n = 0; n <= 31; ++n)
        QCOMPARE(e.couleurs[size_t(n)], n == 14 ? 100 : 0);
    QCOMPARE(PoliceJaquette, QStringLiteral("Arial"));
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Arial"));
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option2"), 0)->isChecked());
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("100"));
    // The arrows stay locked because size choice 0 has a fixed percentage; tailles() shows the
    // choice that frees them.
    QVERIFY(!r.find(QStringLiteral("UpDown1"))->isEnabled());
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option6"), 0)->isChecked());
    for (const char *c : {"Check1", "Check2", "Check3"})
        QVERIFY(!r.find<QCheckBox>(QString::fromLatin1(c))->isChecked());
    for (const char *o : {"Option1", "Option3", "Option4", "Option5"})
        QVERIFY(r.find<QRadioButton>(QString::fromLatin1(o), 0)->isChecked());
    const bool disque = genre != GenreJaqMulti::CassetteTroisQuatre;
    // The case format exists only for discs. On the tape none of it is preselected, and Frame5
    // shows in place of Frame9.
    QCOMPARE(r.find<QRadioButton>(QStringLiteral("Option7"), 0)->isChecked(), disque);
    QCOMPARE(r.find(QStringLiteral("Frame9"))->isVisibleTo(f.get()), disque);
    QCOMPARE(r.find(QStringLiteral("Frame5"))->isVisibleTo(f.get()), !disque);
    QCOMPARE(e.pourcent, 100);
}

// Loads stored options, changes two of them, saves, and checks both what changed and what had to
// stay. A second window then closes with "Annuler" and must leave the settings alone.
void TestFrmJaqMulti::sauvegarde()
{
    const auto g = GenreJaqMulti::DisqueTroisQuatre;
    Reglage(g, 3, QStringLiteral("255"));
    Reglage(g, 25, QStringLiteral("65280"));
    Reglage(g, 18, QStringLiteral("Times New Roman"));
    Reglage(g, 16, QStringLiteral("1"));
    Reglage(g, 19, QStringLiteral("42"));
    Reglage(g, 30, QStringLiteral("2"));
    Reglage(g, 31, QStringLiteral("9")); // not a case format: the first one
    {
        FrmJaqDvdTri f(1);
        cvtest::FormRunner r(&f);
        QCOMPARE(f.etat().couleurs[3], 255);
        QCOMPARE(f.etat().couleurs[25], 65280);
        // The stored 9 matches no case format, so the window falls back to 0 and does not index
        // past its choices.
        QCOMPARE(f.etat().iBoitier, 0);
        QCOMPARE(PoliceJaquette, QStringLiteral("Times New Roman"));
        QVERIFY(r.find<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        r.click(QStringLiteral("Option7"), 2);
        QCOMPARE(f.etat().iBoitier, 2);
        r.click(QStringLiteral("Check3"));
        // The script is in place before the click because the save raises its message at once.
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions()[0].texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        QCOMPARE(s.questions()[0].titre, QStringLiteral("Sauvegarde de la configuration"));
        // A drawing never switches an option on by itself: the support line stays as loaded.
        f.ImprimJaquette();
    }
    // The format clicked, 2, replaces the invalid 9 that was stored.
    QCOMPARE(Lu(g, 31), QStringLiteral("2"));
    QCOMPARE(Lu(g, 17), QStringLiteral("1"));
    QCOMPARE(Lu(g, 3), QStringLiteral("255"));
    QCOMPARE(Lu(g, 25), QStringLiteral("65280"));
    QCOMPARE(Lu(g, 16), QStringLiteral("1"));
    // Nothing was stored under 15 before. Saving writes the value in use, so a blank becomes an
    // explicit "0", and the blank 14 just below becomes "100".
    QCOMPARE(Lu(g, 15), QStringLiteral("0"));
    QCOMPARE(Lu(g, 14), QStringLiteral("100"));
    QCOMPARE(Lu(g, 30), QStringLiteral("2"));
    QCOMPARE(Lu(g, 18), QStringLiteral("Times New Roman"));
    QCOMPARE(Lu(g, 19), QStringLiteral("42")); // read and ignored, never written
    // The other windows' settings are untouched.
    QCOMPARE(Lu(GenreJaqMulti::CassetteTroisQuatre, 17), QString());
    QCOMPARE(Lu(GenreJaqMulti::DisqueMulti, 31), QString());
    // Changes closed with "Annuler" are not kept.
    {
        // Opens on the saved format 2 and picks 0 before cancelling; the check that follows must
        // still read 2.
        FrmJaqDvdTri f(1);
        cvtest::FormRunner r(&f);
        r.click(QStringLiteral("Option7"), 0);
        r.click(QStringLiteral("ButtonEx1"), 1);
        QVERIFY(!f.isVisible());
    }
    QCOMPARE(Lu(g, 31), QStringLiteral("2"));
}

// Checks that the window for many films saves under its own key and writes back the options it
// does not offer.
void TestFrmJaqMulti::sauvegardeMulti()
{
    const auto g = GenreJaqMulti::DisqueMulti;
    QStringList six;
    for (int n = 1; n <= 6; ++n)
        six << Film(n);
    Titres(six, true);
    // Each of these options gets a value of its own, such as 1024 for number 24, so one that was
    // lost, zeroed or swapped with another shows after the save.
    for (int n : {0, 2, 4, 5, 10, 20, 24, 29})
        Reglage(g, n, QString::number(1000 + n));
    {
        FrmJaqBrMulti f(102);
        cvtest::FormRunner r(&f);
        QCOMPARE(f.caption(), QStringLiteral("Impression jaquette Blu-Ray multi-titres"));
        QVERIFY(f.etat().bPerso);
        // The swatches offered: "Support" on each side, the left and right films' texts.
        Dialogues::Script s;
        // The three colours are used in the order of the clicks on swatches 1, 3 and 6; the last
        // reply answers the save message.
        s.repondCouleur(QColor(255, 0, 0)).repondCouleur(QColor(0, 0, 255)).repondCouleur(QColor(0, 255, 0)).repond(Dialogues::vbOK);
        r.click(QStringLiteral("SSRibbon1"), 1);
        r.click(QStringLiteral("SSRibbon1"), 3);
        r.click(QStringLiteral("SSRibbon1"), 6);
        // Colours are stored with red in the low byte: pure red is 255, pure blue 0xFF0000, and
        // pure green 0x00FF00.
        QCOMPARE(CouleursJaquette[1], 255);
        QCOMPARE(CouleursJaquette[3], 0xFF0000);
        QCOMPARE(CouleursJaquette[6], 0x00FF00);
        r.click(QStringLiteral("Command4"));
    }
    for (int n : {0, 2, 4, 5, 10, 20, 24, 29})
        QCOMPARE(Lu(g, n), QString::number(1000 + n));
    // Colours are saved as decimal text, so red comes back as "255".
    QCOMPARE(Lu(g, 1), QStringLiteral("255"));
    QCOMPARE(Lu(GenreJaqMulti::DisqueTroisQuatre, 1), QString());
}

// A custom sleeve cannot print some options. They are switched off in the window and in the
// drawing, but the stored choice must survive a save, since ordinary sleeves share the same key.
void TestFrmJaqMulti::personnalisee()
{
    for (const auto g : {GenreJaqMulti::DisqueTroisQuatre, GenreJaqMulti::CassetteTroisQuatre}) {
        Reglage(g, 15, QStringLiteral("1"));
        Reglage(g, 16, QStringLiteral("1"));
        Titres({Film(1), Film(2), Film(3)}, true);
        auto f = Fenetre(g, 100);
        cvtest::FormRunner r(f.get());
        const bool k7 = g == GenreJaqMulti::CassetteTroisQuatre;
        QVERIFY(!r.find(QStringLiteral("Check1"))->isEnabled());
        QVERIFY(!r.find<QCheckBox>(QStringLiteral("Check1"))->isChecked());
        // Check2 is lost on the custom tape only; the custom disc sleeve can still use it.
        QCOMPARE(r.find(QStringLiteral("Check2"))->isEnabled(), !k7);
        // The drawing counts what a custom sleeve cannot print as off.
        QCOMPARE(f->etat().couleurs[15], 0);
        // The state handed to the drawing follows the same rule as the box: 0 on the tape, the
        // stored 1 on the disc.
        QCOMPARE(f->etat().couleurs[16], k7 ? 0 : 1);
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        // Saving must write the loaded value of option 15, not the state of the unticked box, or
        // this click would erase it.
        r.click(QStringLiteral("Command4"));
        // The stored values are kept for the sleeves that print them.
        QCOMPARE(Lu(g, 15), QStringLiteral("1"));
        QCOMPARE(Lu(g, 16), QStringLiteral("1"));
    }
}

// Follows the size choice (option 13) and its percentage (option 14). Choices 0 and 1 have fixed
// percentages and lock the arrows; choice 3 leaves the percentage to the user.
void TestFrmJaqMulti::tailles()
{
    const auto g = GenreJaqMulti::CassetteTroisQuatre;
    Reglage(g, 13, QStringLiteral("3"));
    Reglage(g, 14, QStringLiteral("80"));
    FrmJaqTri f;
    cvtest::FormRunner r(&f);
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("80"));
    QCOMPARE(f.etat().pourcent, 80);
    QVERIFY(r.find(QStringLiteral("UpDown1"))->isEnabled());
    // Choice 1 imposes 96 percent in place of the stored 80.
    r.click(QStringLiteral("Option2"), 1);
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("96"));
    QVERIFY(!r.find(QStringLiteral("UpDown1"))->isEnabled());
    // Coming back to the free choice starts again from 100: the earlier 80 is not restored, and
    // 100 is what gets saved below.
    r.click(QStringLiteral("Option2"), 3);
    QCOMPARE(r.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("100"));
    QVERIFY(r.find(QStringLiteral("UpDown1"))->isEnabled());
    r.click(QStringLiteral("Option6"), 3);
    QCOMPARE(CouleursJaquette[30], 3);
    // With choice 3 of Option6, the drawing is given no centre image.
    QVERIFY(f.etat().imageCentre.isNull());
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    r.click(QStringLiteral("Command4"));
    QCOMPARE(Lu(g, 13), QStringLiteral("3"));
    QCOMPARE(Lu(g, 14), QStringLiteral("100"));
    QCOMPARE(Lu(g, 30), QStringLiteral("3"));
    QCOMPARE(Lu(g, 31), QString()); // the tape has no case format
}

// One swatch serves two colours, depending on the placement chosen. At the first placement swatch
// 12 edits colour 12; at "en bas" it edits colour 29.
void TestFrmJaqMulti::couleurs()
{
    FrmJaqDvdTri f(1);
    cvtest::FormRunner r(&f);
    CouleursJaquette[12] = 0x0000FF;
    // The colour was written straight into the shared array, which the window cannot notice, so
    // the swatches have to be refreshed by hand.
    f.AfficheCouleur();
    // The right side at "en bas": swatch 12 edits the data colour of film 2, both frames follow.
    r.click(QStringLiteral("Option3"), 1);
    // Option3 and Option5 are two views of the right side's placement: a click in one frame must
    // tick the same choice in the other, in both directions.
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option5"), 1)->isChecked());
    Dialogues::Script s;
    // The first dialog returns a green and the second is cancelled, in the order of the two clicks
    // on swatch 12.
    s.repondCouleur(QColor(0, 128, 0)).annule();
    r.click(QStringLiteral("SSRibbon1"), 12);
    QCOMPARE(CouleursJaquette[29], 0x008000);
    // The colour of the first placement must not be touched by an edit made at the second.
    QCOMPARE(CouleursJaquette[12], 0x0000FF);
    QCOMPARE(r.find<Forms::Ribbon>(QStringLiteral("SSRibbon1"), 12)->colour(), QColor(0, 128, 0));
    r.click(QStringLiteral("Option5"), 0);
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option3"), 0)->isChecked());
    // Back at the first placement, the swatch shows colour 12 again: 0x0000FF has its red in the
    // low byte, hence QColor(255, 0, 0).
    QCOMPARE(r.find<Forms::Ribbon>(QStringLiteral("SSRibbon1"), 12)->colour(), QColor(255, 0, 0));
    // A cancelled dialog keeps the colour.
    r.click(QStringLiteral("SSRibbon1"), 12);
    QCOMPARE(CouleursJaquette[12], 0x0000FF);
    QCOMPARE(s.reponsesRestantes(), 0);
}

// UpDown2 index 0 moves the selected film up and index 1 moves it down. The list and TitresChoisis
// must change together, as the sleeve is drawn from that order.
void TestFrmJaqMulti::fleches()
{
    FrmJaqDvdTri f(1);
    cvtest::FormRunner r(&f);
    auto *liste = r.find<QListWidget>(QStringLiteral("List1"));
    r.click(QStringLiteral("UpDown2"), 0); // up on the first: nothing moves
    QCOMPARE(f.titres(), (QStringList{Film(1), Film(2), Film(3), Film(4)}));
    r.click(QStringLiteral("UpDown2"), 1);
    // The selection follows the film, so two clicks carry the same one: 1 2 3 4 becomes 2 1 3 4,
    // then 2 3 1 4, with row 2 selected. Had the selection stayed on row 0, the second click would
    // undo the first.
    r.click(QStringLiteral("UpDown2"), 1);
    QCOMPARE(f.titres(), (QStringList{Film(2), Film(3), Film(1), Film(4)}));
    QCOMPARE(liste->currentRow(), 2);
    // The fifth entry is compared too, to show that the rewrite does not spill past the four
    // films.
    QCOMPARE(Entrees().mid(0, 5), (QStringList{Film(2), Film(3), Film(1), Film(4), QString()}));
    liste->setCurrentRow(3);
    // A copy is kept because the next click draws the preview again, and the same order must give
    // the same image.
    const QImage avant = f.apercu();
    r.click(QStringLiteral("UpDown2"), 1); // down on the last: nothing moves, the preview is drawn again
    QCOMPARE(f.titres(), (QStringList{Film(2), Film(3), Film(1), Film(4)}));
    QVERIFY(!f.apercu().isNull());
    QCOMPARE(f.apercu(), avant);
}

// fx and fy are fractions of the preview's width and height. The places are numbered from the top
// right: right top is 1, right bottom 2, left bottom 4. The dropped film takes that place and the
// others close up around it.
void TestFrmJaqMulti::depots_data()
{
    QTest::addColumn<GenreJaqMulti>("genre");
    QTest::addColumn<int>("films");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<QList<int>>("ordre"); // film numbers after the drop
    QTest::newRow("quatre: le premier en bas à gauche") << GenreJaqMulti::DisqueTroisQuatre << 4 << Film(1) << 0.25 << 0.75
                                                       << QList<int>{2, 3, 4, 1};
    QTest::newRow("quatre: le dernier en haut à droite") << GenreJaqMulti::CassetteTroisQuatre << 4 << Film(4) << 0.75 << 0.1
                                                        << QList<int>{4, 1, 2, 3};
    // At fy 0.5 the drop lands exactly on the horizontal line, which counts with the lower half:
    // film 4 goes to place 2.
    QTest::newRow("quatre: sur la ligne horizontale, à droite") << GenreJaqMulti::DisqueTroisQuatre << 4 << Film(4) << 0.75 << 0.5
                                                               << QList<int>{1, 4, 2, 3};
    // With three films there is no fourth place, so the film goes to the end of the list: 2 3 1.
    QTest::newRow("trois: place 4 met le film au bout") << GenreJaqMulti::DisqueTroisQuatre << 3 << Film(1) << 0.25 << 0.75
                                                       << QList<int>{2, 3, 1};
    // This film is in the base but not on the sleeve, so the refusal has to rest on the sleeve's
    // own list.
    QTest::newRow("texte étranger refusé") << GenreJaqMulti::DisqueTroisQuatre << 4 << QStringLiteral("ALIEN (1979)") << 0.25
                                          << 0.75 << QList<int>{1, 2, 3, 4};
    // A point at fx 0.5 is neither left nor right, so the order is kept.
    QTest::newRow("sur la ligne verticale: rien") << GenreJaqMulti::DisqueTroisQuatre << 4 << Film(1) << 0.5 << 0.75
                                                 << QList<int>{1, 2, 3, 4};
    // Film 10 is taken out and put back in fourth position; films 4 to 9 each move one place down,
    // and 11 and 12 stay.
    QTest::newRow("douze: en bas à gauche devient le quatrième") << GenreJaqMulti::DisqueMulti << 12 << Film(10) << 0.1 << 0.9
                                                               << QList<int>{1, 2, 3, 10, 4, 5, 6, 7, 8, 9, 11, 12};
}

// Calls deposeTitre() directly with a position in the preview, so no real drag of the mouse is
// needed.
void TestFrmJaqMulti::depots()
{
    QFETCH(GenreJaqMulti, genre);
    QFETCH(int, films);
    QFETCH(QString, titre);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(QList<int>, ordre);
    QStringList t;
    for (int n = 1; n <= films; ++n)
        t << Film(n);
    Titres(t);
    auto f = Fenetre(genre, 3);
    cvtest::FormRunner r(f.get());
    const QWidget *boite = r.find(QStringLiteral("Picture1"));
    // The position is worked out from the actual size of the box, so the test does not depend on
    // the size of the window.
    f->deposeTitre(titre, QPointF(boite->width() * fx, boite->height() * fy));
    QStringList attendu;
    for (int n : ordre)
        attendu << Film(n);
    QCOMPARE(f->titres(), attendu);
    // The shared entries must follow the list, because another window opened later reads them and
    // not this window's order.
    QCOMPARE(Entrees().mid(0, films), attendu);
    QCOMPARE(f->titres().size(), films);
}

// Covers lists that do not match the base or have a hole: an unknown title is reported once and
// dropped, and a move packs the entries.
void TestFrmJaqMulti::titreAbsent()
{
    Titres({Film(1), QStringLiteral("INCONNU"), Film(3), Film(4)});
    Dialogues::Script s;
    // Queued before the window is created, since the message comes up while it opens.
    s.repond(Dialogues::vbOK);
    FrmJaqDvdTri f(1);
    cvtest::FormRunner r(&f);
    QCOMPARE(s.questions().size(), 1);
    QVERIFY2(s.questions()[0].texte.contains(QStringLiteral("INCONNU")), qPrintable(s.questions()[0].texte));
    // Four entries with one unknown leave a sleeve of three films, in their original order.
    QCOMPARE(f.titres(), (QStringList{Film(1), Film(3), Film(4)}));
    // Five films from entries 1 to 4 and 6: a move rewrites the entries without leaving the
    // fifth film twice.
    Titres({Film(1), Film(2), Film(3), Film(4), QString(), Film(6)});
    FrmJaqBrMulti m(3);
    cvtest::FormRunner rm(&m);
    rm.click(QStringLiteral("UpDown2"), 1);
    // The five films now fill entries 1 to 5. Entry 6, which held the last film before the move,
    // must be empty, or that film would be read twice.
    QCOMPARE(Entrees().mid(0, 7), (QStringList{Film(2), Film(1), Film(3), Film(4), Film(6), QString(), QString()}));
}

// Check5 is offered only when a title on the sleeve carries its year. It opens ticked when the
// setting is "1", and the drawing then leaves the year out.
void TestFrmJaqMulti::caseAnnee()
{
    Titres({Film(1), QStringLiteral("ALIEN (1979)"), Film(3)});
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"), QStringLiteral("1"));
    {
        FrmJaqDvdTri f(1);
        cvtest::FormRunner r(&f);
        auto *c = r.find<QCheckBox>(QStringLiteral("Check5"));
        QVERIFY(c->isVisibleTo(&f));
        QVERIFY(c->isChecked());
        QVERIFY(f.etat().sansAnnee);
        r.click(QStringLiteral("Check5"));
        // This setting is written as soon as the box is clicked, with no use of Command4, so
        // closing with "Annuler" just after does not bring it back.
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre")),
                 QStringLiteral("0"));
        r.click(QStringLiteral("ButtonEx1"), 1);
    }
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre")),
             QStringLiteral("0"));
    // FILM 01 to 03 are of 1990 and hold no year: no box.
    Titres({Film(1), Film(2), Film(3)});
    FrmJaqDvdTri f(1);
    cvtest::FormRunner r(&f);
    QVERIFY(!r.find(QStringLiteral("Check5"))->isVisibleTo(&f));
    QVERIFY(!f.etat().sansAnnee);
}

// Goes through the registry the rest of the program uses, and checks that each identifier and code
// opens the right window with the right caption.
void TestFrmJaqMulti::ouvreurs()
{
    // Registration comes first: the registry is asked for these windows right below.
    EnregistreJaquettesMulti();
    struct Cas {
        Editions::FenetreJaquette fenetre;
        qint16 code;
        const char *classe;
        const char *legende;
    };
    const Cas cas[] = {
        {Editions::FenetreJaquette::frmjaqdvdtri, 101, "frmjaqdvdtri", "Impression jaquette DVDHD multi-titres"},
        {Editions::FenetreJaquette::frmjaqtri, 0, "frmjaqtri", "Impression jaquette multi-titres"},
        {Editions::FenetreJaquette::frmjaqbrmulti, 102, "frmjaqbrmulti", "Impression jaquette Blu-Ray multi-titres"},
    };
    for (const Cas &c : cas) {
        QVERIFY(Editions::FenetreJaquetteDisponible(c.fenetre));
        QString vue;
        // The callback is set before the opener is called, because the opener blocks while the
        // modal window is up. The callback notes what it sees, then clicks "Annuler" to let the
        // call return.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            auto *f = qobject_cast<FenetreJaqMulti *>(w);
            QVERIFY(f);
            vue = QString::fromLatin1(f->metaObject()->className()) + QLatin1Char('|') + f->objectName() + QLatin1Char('|')
                  + f->caption();
            f->ctl<Forms::PictureButton>(u"ButtonEx1", 1)->click();
        });
        qint16 code = c.code;
        Editions::OuvreFenetreJaquette(c.fenetre, code);
        // The text noted has the form class|object name|caption, so section 1 is the name and
        // section 2 onwards the caption.
        QCOMPARE(vue.section(QLatin1Char('|'), 1, 1), QString::fromLatin1(c.classe));
        QCOMPARE(vue.section(QLatin1Char('|'), 2), QString::fromUtf8(c.legende));
    }
}

void TestFrmJaqMulti::impressionPdf_data()
{
    QTest::addColumn<GenreJaqMulti>("genre");
    QTest::addColumn<int>("films");
    QTest::newRow("DVD, trois films") << GenreJaqMulti::DisqueTroisQuatre << 3;
    QTest::newRow("K7, quatre films") << GenreJaqMulti::CassetteTroisQuatre << 4;
    QTest::newRow("Blu-Ray, douze films") << GenreJaqMulti::DisqueMulti << 12;
}

// Prints through the window's own button, then has the pdfinfo tool read the file, so the check
// does not rely on the program's own idea of what it wrote.
void TestFrmJaqMulti::impressionPdf()
{
    QFETCH(GenreJaqMulti, genre);
    QFETCH(int, films);
    QStringList t;
    for (int n = 1; n <= films; ++n)
        t << Film(n);
    Titres(t);
    // The number of films is part of the name, so the three rows write three different files and
    // none can pass on another's output.
    const QString pdf = m_dir.filePath(QStringLiteral("jaquette-%1.pdf").arg(films));
    FichierPdfImpression = pdf;
    auto f = Fenetre(genre, 3);
    cvtest::FormRunner r(f.get());
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f->isVisible());
    // A finished print has to put back the shared print mode and output, or later drawings would
    // still go to the print.
    QVERIFY(!ImpressionJaquette);
    QVERIFY(!SortieJaquette);
    // pdfinfo must be installed where the test runs; without it the text is empty and the checks
    // below fail.
    const QString info = Sortie(QStringLiteral("pdfinfo"), {pdf});
    // The newline after the 1 is part of the pattern, so a document of 12 pages does not match.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // A4 landscape is 297 by 210 mm, or 842 by 595 points; a portrait sheet would give the two
    // numbers the other way round.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))), qPrintable(info));
}

CV_TEST_MAIN(TestFrmJaqMulti)
#include "tst_frmjaqmulti.moc"

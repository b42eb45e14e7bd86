/*
 * Checks the routines that stamp, locate, print and display the film records of a collection, and
 * the small helpers around them. A typical case builds a small database in the test home, closes
 * the builder, reopens the file through Dao and stands RsFilms on one film before calling the
 * routine. Input and results travel through program globals such as BaseFilms, RsFilms,
 * TitreEnCours and TitresChoisis, so cleanup() must reset those that would disturb the next case.
 * Display routines write into a real form, whose texts, positions and pictures are then read back.
 * Questions put to the user are answered by a script, and sleeve windows are replaced by callbacks
 * that record their opening.
 */
#include "TestMain.h"

#include "AffichageFiche.h"
#include "Basic.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Error.h"
#include "FicheCourante.h"
#include "FilmSelection.h"
#include "Form.h"
#include "Forms.h"
#include "MarqueModif.h"
#include "Ouvreurs.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <functional>

using cv::Value;
using namespace Videotheque;
using Forms::ControlSpec;
using Forms::Kind;

namespace {

// One `k7` row: title, CodeSupport, number (in the kind's column, or in `colonne` when
// given), place on the support (-1: Null).
struct Support
{
    QString titre;
    // In the expected results below, codes "1" and "2" count as tapes, "3" as CDV, "5" as DVD, "6"
    // as DVD HD and "7" as Blu-Ray.
    QString id;
    int numero = 0;
    // ouvreurs() stores a negative value as Null; 1 to 12 are places that have a slot in
    // TitresChoisis.
    int ordre = 1;
    // The empty default lets rows be written with four values. When it is filled, numero goes to
    // this column and k7() itself receives 0.
    QString colonne = {};
};

// One `divx` row and the multi-title disc that holds it.
struct Fichier
{
    QString titre;
    // An empty string is stored as Null, whereas a name made of blanks is stored as it is, so both
    // cases can be tested.
    QString disque;
};

} // namespace

// Lets lists of these rows serve as test data columns. The macro specialises a Qt template and
// must stand at global scope, which is why the unnamed namespace is closed before it and opened
// again after.
Q_DECLARE_METATYPE(Support)
Q_DECLARE_METATYPE(Fichier)

namespace {

constexpr unsigned AutoSize = Forms::AutoSize;

// The part of the main window the record routines write, and the controls of a support
// window that ActiveRepaint reaches.
const ControlSpec ficheControles[] = {
    {Kind::Label, "ltitre", -1, 3000, 90, 0, 0, "", {"Arial", 18, true}, {.style = AutoSize}},
    {Kind::Label, "Lreal_", -1, 3000, 600, 0, 0, "Un film de ", {"Arial", 10}, {.style = AutoSize}},
    {Kind::Label, "Lreal", -1, 4000, 600, 0, 0, "", {"Arial", 10, true}, {.style = AutoSize}},
    {Kind::Image, "Image4", 0, 3000, 900, 300, 195, nullptr, {}, {}},
    {Kind::Image, "Image4", 1, 3000, 900, 300, 195, nullptr, {}, {}},
    {Kind::Image, "Image4", 2, 3000, 900, 300, 195, nullptr, {}, {}},
    {Kind::Label, "lpays", 0, 3000, 1110, 0, 0, "", {"Arial", 8}, {.style = AutoSize}},
    {Kind::Label, "lpays", 1, 3000, 1500, 0, 0, "", {"Arial", 8}, {.style = AutoSize}},
    {Kind::Label, "lpays", 2, 3000, 1500, 0, 0, "", {"Arial", 8}, {.style = AutoSize}},
    {Kind::Label, "labv", 0, 0, 0, 0, 0, "", {}, {.visible = false}},
    {Kind::Label, "labv", 1, 0, 0, 0, 0, "", {}, {.visible = false}},
    {Kind::Label, "labv", 2, 0, 0, 0, 0, "", {}, {.visible = false}},
    {Kind::Label, "lannee", -1, 5000, 990, 0, 0, "1962", {"Arial", 10}, {.style = AutoSize}},
    {Kind::Image, "Image5", -1, 6000, 960, 360, 240, nullptr, {}, {}},
    {Kind::Label, "lduree", -1, 7000, 990, 0, 0, "125", {"Arial", 10}, {.style = AutoSize}},
    {Kind::Label, "Label4", -1, 7500, 990, 0, 0, "mn", {"Arial", 10}, {.style = AutoSize}},
    {Kind::Label, "Lmuet", -1, 8000, 600, 0, 0, "Muet", {"Arial", 10}, {.style = AutoSize}},
    {Kind::Label, "Label2", -1, 3000, 1995, 0, 0, "Avec", {}, {.style = AutoSize}},
    {Kind::Label, "linter", -1, 3600, 1995, 0, 0, "Acteurs", {}, {.style = AutoSize}},
    {Kind::Label, "Label5", -1, 3000, 2595, 0, 0, "Musique  ", {}, {.style = AutoSize}},
    {Kind::Label, "lcompo", -1, 3600, 2595, 0, 0, "Compositeurs", {}, {.style = AutoSize}},
    {Kind::Label, "Label6", -1, 3000, 3000, 0, 0, "Roman / Scénario  ", {}, {.style = AutoSize}},
    {Kind::Label, "lroman", -1, 4500, 3000, 0, 0, "", {}, {.style = AutoSize}},
    {Kind::Label, "Label7", -1, 3000, 3405, 0, 0, "Informations Diverses", {}, {.style = AutoSize}},
    {Kind::Label, "Ldivers", -1, 4800, 3405, 0, 0, "", {}, {.style = AutoSize}},
    {Kind::Image, "FilmLies", -1, 3000, 3600, 240, 240, nullptr, {}, {}},
    {Kind::Label, "LFilmLies", -1, 3300, 3600, 0, 0, "Films liés", {}, {.style = AutoSize}},
    {Kind::Image, "Video", -1, 4500, 3600, 240, 240, nullptr, {}, {}},
    {Kind::Label, "VideoLabel", -1, 4800, 3600, 0, 0, "Bande-Annonce", {}, {.style = AutoSize}},
    {Kind::Image, "Musique", -1, 6000, 3600, 240, 240, nullptr, {}, {}},
    {Kind::Label, "MusiqueLabel", -1, 6300, 3600, 0, 0, "Musique du film", {}, {.style = AutoSize}},
    {Kind::Label, "Label3", -1, 3000, 3990, 0, 0, "Résumé", {}, {.style = AutoSize}},
    {Kind::Label, "lresume", -1, 3000, 4200, 6000, 900, "", {}, {.style = Forms::WordWrap}},
    {Kind::Image, "RepaintIMG", -1, 100, 100, 240, 240, nullptr, {}, {}},
    {Kind::CheckBox, "RepaintCHK", -1, 400, 100, 200, 200, nullptr, {}, {}},
    {Kind::ComboBox, "Combocd", -1, 100, 5400, 2000, 300, nullptr, {}, {}},
    {Kind::ComboBox, "Combomus", -1, 2200, 5400, 2000, 300, nullptr, {}, {}},
    {Kind::ListBox, "List1", -1, 4400, 5400, 2000, 900, nullptr, {}, {}},
};

// A real form holding the controls the routines look up by name and index. Some tests ask for
// "combocd", "ComboMus" or "list1" while the table says "Combocd", "Combomus" and "List1", so the
// lookup has to ignore letter case.
class Fiche : public Forms::Form
{
public:
    // The size is in twips like the positions in the table: 12000 across is 800 pixels at 15 twips
    // each.
    Fiche() : Form({"Form2", "Fiche", 12000, 7000, {"Arial", 8}}, ficheControles) {}
};

// The rows that EspacementVertical moves, with their factor.
const std::vector<std::pair<const char *, int>> rangees{
    {"Label2", 1},   {"linter", 1},    {"Label5", 2},     {"lcompo", 2},     {"Label6", 3},
    {"lroman", 3},   {"Label7", 4},    {"Ldivers", 4},    {"FilmLies", 4},   {"LFilmLies", 4},
    {"Video", 4},    {"VideoLabel", 4}, {"Musique", 4},   {"MusiqueLabel", 4}, {"Label3", 5},
    {"lresume", 5}};

// Turns the window into text so that data rows can name it and a failed comparison prints a
// readable name. The switch has no default branch, which lets the compiler warn when an enumerator
// is not handled.
QString nomFenetre(Editions::FenetreJaquette f)
{
    using F = Editions::FenetreJaquette;
    switch (f) {
    case F::frmjaq: return QStringLiteral("frmjaq");
    case F::frmjaqdbl: return QStringLiteral("frmjaqdbl");
    case F::frmjaqtri: return QStringLiteral("frmjaqtri");
    case F::frminfj1: return QStringLiteral("frminfj1");
    case F::frminfj2: return QStringLiteral("frminfj2");
    case F::frmjaqdvd2: return QStringLiteral("frmjaqdvd2");
    case F::frmjaqdvddbl: return QStringLiteral("frmjaqdvddbl");
    case F::frmjaqdvdtri: return QStringLiteral("frmjaqdvdtri");
    case F::frmjaqbrmulti: return QStringLiteral("frmjaqbrmulti");
    case F::frmjaqdvdcentral: return QStringLiteral("frmjaqdvdcentral");
    case F::frmjaqdvd: return QStringLiteral("frmjaqdvd");
    case F::frmjaqdvdmulti: return QStringLiteral("frmjaqdvdmulti");
    case F::frmjaqdisquedivx: return QStringLiteral("frmjaqdisquedivx");
    }
    // Reached only by a value outside the enumerators. The null string equals the empty one, which
    // in the data rows means that no window opens.
    return {};
}

// Both enregistreFenetres() and cleanup() walk this list. A window added to the enumeration must
// be added here too, or its opening is not recorded and its callback is not removed.
constexpr Editions::FenetreJaquette toutesFenetres[] = {
    Editions::FenetreJaquette::frmjaq,        Editions::FenetreJaquette::frmjaqdbl,
    Editions::FenetreJaquette::frmjaqtri,     Editions::FenetreJaquette::frminfj1,
    Editions::FenetreJaquette::frminfj2,      Editions::FenetreJaquette::frmjaqdvd2,
    Editions::FenetreJaquette::frmjaqdvddbl,  Editions::FenetreJaquette::frmjaqdvdtri,
    Editions::FenetreJaquette::frmjaqbrmulti, Editions::FenetreJaquette::frmjaqdvdcentral,
    Editions::FenetreJaquette::frmjaqdvd,     Editions::FenetreJaquette::frmjaqdvdmulti,
    Editions::FenetreJaquette::frmjaqdisquedivx};

// The thirteen slots of TitresChoisis from the filled ones.
QStringList emplacements(std::initializer_list<std::pair<int, QString>> remplis)
{
    // One entry more than TitresChoisisMax because slot 0 exists beside slots 1 to 12. Slots that
    // are not named stay null strings, which compare equal to empty ones.
    QStringList l(TitresChoisisMax + 1);
    for (const auto &[n, titre] : remplis)
        l[n] = titre;
    return l;
}

// Takes a copy of the global slots, so a list recorded when a window opens is not altered by later
// writes to TitresChoisis.
QStringList titresChoisis()
{
    return QStringList(TitresChoisis.begin(), TitresChoisis.end());
}

// Within a pixel: the window places its controls on whole pixels of 15 twips.
bool proche(double a, double b)
{
    // The bound is strict: a gap of 14 twips passes and a gap of 15, a full pixel, fails.
    return std::abs(a - b) < Forms::TwipsPerPixel;
}

} // namespace

// The collection is in one of two states: being built, when m_builder is set, or open, when
// BaseFilms and its recordsets are set. nouvelleBase() enters the first state and ouvreBase()
// passes to the second, so rows have to be added between the two calls.
class TestCommonRec : public QObject
{
    Q_OBJECT

    QString m_dossier;

    // A fresh base in the test's home, opened as the active collection.
    cvtest::BaseBuilder &nouvelleBase()
    {
        // The same file path serves each base, so recordsets and database still open on it are
        // released before a builder takes it again.
        fermeBase();
        m_builder = std::make_unique<cvtest::BaseBuilder>(cvtest::DossierDonnees() + QStringLiteral("BDD_Rec.mdb"));
        return *m_builder;
    }

    // Needs a builder left by nouvelleBase(), and consumes it: after this call m_builder is null
    // and the data is reached through the globals.
    void ouvreBase(Dao::OpenMode mode = Dao::OpenMode::Shared)
    {
        // The path is copied first because the builder is destroyed two lines further down.
        const QString chemin = m_builder->chemin();
        // The builder gives up the file before Dao opens it, which matters most for the opening
        // modes a test chooses.
        m_builder->ferme();
        m_builder.reset();
        BaseFilms = Dao::Database::open(chemin, mode);
        // A table-type recordset with a current index is what a DAO seek requires; positionne()
        // relies on both.
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        RsFilms->setIndex(QStringLiteral("titre"));
        // Country table read by AffichePaysAnneeDuree(); afficheSansTablePays() shows that the
        // routine throws without it.
        RsPays = BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
    }

    // Puts the current record and TitreEnCours on the same film, since routines may use either
    // one. The title must match the stored one, article included, as in "VISITEURS (1993) (LES)".
    void positionne(const QString &titre)
    {
        RsFilms->seek(QStringLiteral("="), {titre});
        // On a missing title the macro records the failure and leaves this helper at once, so
        // TitreEnCours changes only after a hit.
        QVERIFY2(!RsFilms->noMatch(), qPrintable(titre));
        TitreEnCours = titre;
    }

    // Releases the recordsets before the database they were opened from. Resetting an empty
    // pointer does nothing, so it can be called when no base is open, as cleanup() does after
    // tests that need none.
    static void fermeBase()
    {
        RsSelection.reset();
        RsPays.reset();
        RsFilms.reset();
        BaseFilms.reset();
    }

    // Null except between nouvelleBase() and ouvreBase(), or until cleanup() when a test stops in
    // between.
    std::unique_ptr<cvtest::BaseBuilder> m_builder;

    // One film per CD title in `colonne`; the entries of the combo box `nom` after `remplit`
    // has filled it (over an entry left there before).
    QStringList remplitCombo(const QString &colonne, const QStringList &titres, const char *nom,
                             const std::function<void(Fiche &)> &remplit)
    {
        auto &b = nouvelleBase();
        // Numbers the films FILM 1, FILM 2 and so on, so their titles differ whatever the CD
        // titles are.
        int n = 0;
        for (const QString &t : titres)
            b.film(QStringLiteral("FILM %1").arg(++n), {{colonne, t}});
        ouvreBase();
        Fiche fiche;
        auto *combo = fiche.ctl<QComboBox>(nom);
        // The expected lists do not contain this entry, so a filler that appends without clearing
        // the box first fails the comparison.
        combo->addItem(QStringLiteral("ancienne entrée"));
        remplit(fiche);
        QStringList lues;
        for (int i = 0; i < combo->count(); ++i)
            lues << combo->itemText(i);
        return lues;
    }

    // What the sleeve openers opened: the window, the code it was given, the slots it saw.
    struct Ouverture
    {
        QString fenetre;
        qint16 code = 0;
        // Copied while the window callback runs, so it shows what the window would have read at
        // that moment.
        QStringList titres;
    };
    // Filled by the callbacks in order of opening and emptied by cleanup(), so a test sees just
    // its own openings.
    QList<Ouverture> m_ouvertures;

    void enregistreFenetres()
    {
        for (auto f : toutesFenetres) {
            // The window f is captured by value because the loop variable is gone when the
            // callback runs. The captured object pointer stays registered in the program until
            // cleanup() installs empty callbacks.
            Editions::EnregistreFenetreJaquette(f, [this, f](qint16 &code) {
                m_ouvertures.append({nomFenetre(f), code, titresChoisis()});
            });
        }
    }

private Q_SLOTS:
    // Runs once before the tests and checks two things they lean on: the registry keys can be
    // opened, and the unknown-country icon exists.
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        // drapeauDe() in affichePaysAnneeDuree() falls back on "INC" for a country code that has
        // no icon of its own.
        QVERIFY(Forms::Icons().contains(QStringLiteral("INC")));
    }

    // Qt Test calls this after each data row as well as after each plain test, also when the test
    // failed. Global state changed by one row is put back here so that it cannot decide the next
    // one.
    void cleanup()
    {
        fermeBase();
        m_builder.reset();
        TitreEnCours.clear();
        // filmDansSelection() changes the mode along with RsSelection. Both go back, so no mode is
        // left that refers to a closed recordset.
        ModeSelection = SelectionTous;
        NumBluRaySepares = false;
        NumDVDHDSepares = false;
        m_ouvertures.clear();
        // An empty callback withdraws the window. ouvreurSansFenetre() depends on it: it runs
        // after ouvreurs() and expects frmjaq to be unavailable.
        for (auto f : toutesFenetres)
            Editions::EnregistreFenetreJaquette(f, {});
    }

    // --- Modification stamp ---------------------------------------------------------------

    void texteHorodatage_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("texte");
        // A QDateTime built from a date and a time alone is local time. The expected text counts
        // the seconds from 1970-01-01 00:00 as written, hence 10 here and 86400 one day later.
        QTest::newRow("ten seconds in") << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 10)) << "10";
        QTest::newRow("next day") << QDateTime(QDate(1970, 1, 2), QTime(0, 0)) << "86400";
        // 2147483647 is 2^31 - 1, the largest signed 32-bit value. One second more must give
        // 2147483648 and not wrap round to a negative number, so the count needs a wider type.
        QTest::newRow("last second of 32 bits") << QDateTime(QDate(2038, 1, 19), QTime(3, 14, 7)) << "2147483647";
        QTest::newRow("past 2038 the count goes on") << QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8)) << "2147483648";
    }
    void texteHorodatage()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, texte);
        QCOMPARE(TexteHorodatage(moment), texte);
    }

    // Stamps BRAZIL twice in a row and reads both films back: the neighbour must keep a Null
    // stamp, and the second text must stand in place of the first.
    void marqueModif()
    {
        nouvelleBase().film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL"));
        ouvreBase();
        positionne(QStringLiteral("BRAZIL"));
        // The clock is read before and after the calls, so the stored stamp can be checked against
        // a range without knowing the exact second.
        const qint64 avant = Basic::Horodatage();
        MarqueModif(QStringLiteral("DVD"));
        MarqueModifBis(QStringLiteral("Résumé"));
        const qint64 apres = Basic::Horodatage();

        // Reads the stored rows through a recordset of its own, so the check does not depend on
        // the buffer or the position of RsFilms. Sorting by title puts ALIEN first and BRAZIL
        // second.
        auto rs = BaseFilms->openRecordset(QStringLiteral("select titre, dtmodif, dtmodiftxt from movie order by titre"),
                                           Dao::RecordsetType::Snapshot);
        QVERIFY(rs->value(QStringLiteral("dtmodif")).isNull()); // ALIEN untouched
        rs->moveNext();
        // The stamp is parsed from text. Text that is not a number gives 0, which the lower bound
        // of the next check rejects.
        const qint64 stamp = rs->value(QStringLiteral("dtmodif")).toString().toLongLong();
        QVERIFY(stamp >= avant && stamp <= apres);
        // "DVD" from the first call is gone, not joined to the new text.
        QCOMPARE(rs->value(QStringLiteral("dtmodiftxt")).toString(), QStringLiteral("Résumé"));
    }

    // Covers a write that is refused: the error must reach the caller as cv::Error, and the
    // pending edit must be dropped on the way out.
    void marqueModifSurBaseEnLecture()
    {
        nouvelleBase().film(QStringLiteral("ALIEN"));
        ouvreBase(Dao::OpenMode::ReadOnly);
        positionne(QStringLiteral("ALIEN"));
        QVERIFY_THROWS_EXCEPTION(cv::Error, MarqueModif(QStringLiteral("K7")));
        // The record is not left in edit mode for the caller's next edit.
        QCOMPARE(RsFilms->editMode(), Dao::EditMode::None);
    }

    // The movie table has no row here, so there is no current record to edit. The routine must
    // throw, again without leaving RsFilms in edit mode.
    void marqueModifSansFilmCourant()
    {
        nouvelleBase();
        ouvreBase();
        QVERIFY_THROWS_EXCEPTION(cv::Error, MarqueModif(QStringLiteral("K7")));
        QCOMPARE(RsFilms->editMode(), Dao::EditMode::None);
    }

    // --- Film-in-selection test -------------------------------------------------------------

    void filmDansSelection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("film");
        QTest::addColumn<QString>("selection"); // SQL of the selection
        QTest::addColumn<bool>("dedans");
        // Selects the three films of the test except ZELIG, which makes ZELIG the film outside and
        // the other two the films inside.
        const QString deux = QStringLiteral("SELECT titre AS Titre FROM movie WHERE titre <> 'ZELIG' ORDER BY titre");
        // ZELIG is absent from this selection and the answer is still true: in mode 0 the result
        // does not follow from the content of RsSelection.
        QTest::newRow("all films: always") << 0 << "ZELIG" << deux << true;
        // The apostrophe in the title would end a quoted literal early if the title were put
        // unescaped into a search criterion.
        QTest::newRow("query: a title with a quote") << 10 << "AUJOURD'HUI" << deux << true;
        QTest::newRow("query: trailing blanks in the selection")
            << 10 << "BRAZIL" << QStringLiteral("SELECT titre & '   ' AS Titre FROM movie") << true;
        QTest::newRow("query: film outside") << 10 << "ZELIG" << deux << false;
        // BRAZIL is in the selection, so the false comes from the mode and not from a failed
        // search.
        QTest::newRow("unknown mode: never") << 3 << "BRAZIL" << deux << false;
    }
    void filmDansSelection()
    {
        QFETCH(int, mode);
        QFETCH(QString, film);
        QFETCH(QString, selection);
        QFETCH(bool, dedans);
        // The three films exist in each row; only the selection, the mode and the current film
        // vary.
        nouvelleBase().film(QStringLiteral("AUJOURD'HUI")).film(QStringLiteral("BRAZIL")).film(QStringLiteral("ZELIG"));
        ouvreBase();
        RsSelection = BaseFilms->openRecordset(selection, Dao::RecordsetType::Snapshot);
        ModeSelection = short(mode);
        positionne(film);
        QCOMPARE(FilmDansSelection(), dedans);
        // A successful search has a side effect to keep: RsSelection moves to the film found. Trim
        // is needed because one of the selections pads its titles with three blanks.
        if (dedans && mode == SelectionRecherche) // the main list now stands on the film
            QCOMPARE(Basic::Trim(RsSelection->value(QStringLiteral("Titre")).toString()), film);
    }

    // --- Sleeve openers -------------------------------------------------------------------------

    void ouvreurs_data()
    {
        QTest::addColumn<QList<Support>>("supports");
        QTest::addColumn<QList<Fichier>>("fichiers");
        QTest::addColumn<QString>("film");
        QTest::addColumn<QString>("ouvreur"); // K7, DVD or DivX
        // For the DVD and DivX openers 1 asks for the sleeve and 2 for the disc label; for the
        // tape opener 2 asks for the information sheet.
        QTest::addColumn<int>("mode");
        // Read by the DVD opener alone. The questions expected below say DVD for 1 and Blu-Ray for
        // 3.
        QTest::addColumn<int>("support"); // medium of the disc opener
        // When it is not 0, this is the button the script answers with, and exactly one question
        // must be asked.
        QTest::addColumn<int>("reponse"); // 0: no question expected
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("titreQuestion");
        QTest::addColumn<QString>("fenetre"); // empty: none opens
        // For the DVD opener this is 20 when the film has no support row and otherwise the medium
        // that was passed in. The tape and DivX openers give 0.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("titres");

        const int oui = Dialogues::vbYes;
        const int non = Dialogues::vbNo;
        // Three files share DISQUE 1 and D has no disc. The question counts the others, so B on
        // this disc gives 3 - 1 = 2 "autres films".
        const QList<Fichier> disqueDe3{{"A", "DISQUE 1"}, {"B", "DISQUE 1"}, {"C", "DISQUE 1"}, {"D", ""}};
        const QString q3 = QStringLiteral("Ce film est disponible sur le DVD DivX Multi-titres 'DISQUE 1' avec 2 autres "
                                          "films.\r\nVoulez-vous imprimer la jaquette multi-titres ?");
        const QString tq3 = QStringLiteral("Impression Jaquette DivX - B");

        // Without a row in the file table the film is treated as alone: no question, and its title
        // goes to slot 1.
        QTest::newRow("divx: no video file, sleeve") << QList<Support>{} << QList<Fichier>{} << "A" << "DivX" << 1 << 0
                                                     << 0 << "" << "" << "frmjaqdvd" << 0 << emplacements({{1, "A"}});
        QTest::newRow("divx: no video file, label") << QList<Support>{} << QList<Fichier>{} << "A" << "DivX" << 2 << 0
                                                    << 0 << "" << "" << "frmjaqdisquedivx" << 0
                                                    << emplacements({{1, "A"}});
        // Other films share a disc, but D has a Null disc name, so they must not be joined to it
        // and no question is asked.
        QTest::newRow("divx: stand-alone file") << QList<Support>{} << disqueDe3 << "D" << "DivX" << 1 << 0 << 0 << ""
                                                << "" << "frmjaqdvd" << 0 << emplacements({{1, "D"}});
        // Yes opens the multi-title sleeve with the three films of the disc in slots 1 to 3; D
        // stays out.
        QTest::newRow("divx: three files, yes") << QList<Support>{} << disqueDe3 << "B" << "DivX" << 1 << 0 << oui << q3
                                                << tq3 << "frmjaqdvdmulti" << 0
                                                << emplacements({{1, "A"}, {2, "B"}, {3, "C"}});
        // After a no the sleeve is for one film, and B goes to slot 1 although it is second on the
        // disc.
        QTest::newRow("divx: three files, no") << QList<Support>{} << disqueDe3 << "B" << "DivX" << 1 << 0 << non << q3
                                               << tq3 << "frmjaqdvd" << 0 << emplacements({{1, "B"}});
        // For a label the window is the same whichever button is chosen; the answer decides just
        // how many titles the slots hold.
        QTest::newRow("divx: label of three, yes") << QList<Support>{} << disqueDe3 << "B" << "DivX" << 2 << 0 << oui
                                                   << q3 << tq3 << "frmjaqdisquedivx" << 0
                                                   << emplacements({{1, "A"}, {2, "B"}, {3, "C"}});
        QTest::newRow("divx: label of three, no") << QList<Support>{} << disqueDe3 << "B" << "DivX" << 2 << 0 << non
                                                  << q3 << tq3 << "frmjaqdisquedivx" << 0 << emplacements({{1, "B"}});
        // Membership ignores case, as the lists do: three films on 'DISQUE A' / 'disque a'.
        QTest::newRow("divx: disc names differing by case only")
            << QList<Support>{} << QList<Fichier>{{"A", "DISQUE A"}, {"B", "disque a"}, {"C", "Disque A "}, {"D", "DISQUE B"}}
            << "B" << "DivX" << 1 << 0 << oui
            << "Ce film est disponible sur le DVD DivX Multi-titres 'disque a' avec 2 autres films.\r\nVoulez-vous "
               "imprimer la jaquette multi-titres ?"
            << tq3 << "frmjaqdvdmulti" << 0 << emplacements({{1, "A"}, {2, "B"}, {3, "C"}});
        // A is alone although B and C also have no disc: a blank name must not group the films
        // that lack one.
        QTest::newRow("divx: a disc name of blanks names no disc")
            << QList<Support>{} << QList<Fichier>{{"A", "   "}, {"B", ""}, {"C", ""}} << "A" << "DivX" << 1 << 0 << 0
            << "" << "" << "frmjaqdvd" << 0 << emplacements({{1, "A"}});

        // Tape 15 holds A under code "1" and B under code "2", so both codes have to be counted
        // together for one tape number. Tape 16 holds C alone.
        const QList<Support> k7Deux{{"A", "1", 15, 1}, {"B", "2", 15, 2}, {"C", "1", 16, 1}};
        // C is the single film with number 16, so there is no question and it takes slot 1.
        QTest::newRow("k7: alone on its tape") << k7Deux << QList<Fichier>{} << "C" << "K7" << 1 << 0 << 0 << "" << ""
                                               << "frmjaq" << 0 << emplacements({{1, "C"}});
        QTest::newRow("k7: alone, information sheet") << k7Deux << QList<Fichier>{} << "C" << "K7" << 2 << 0 << 0 << ""
                                                      << "" << "frminfj1" << 0 << emplacements({{1, "C"}});
        // The information sheet has its own wording, box title and two-film window, frminfj2. The
        // answer brings in A as well, although B is the current film.
        QTest::newRow("k7: two films, information sheet")
            << k7Deux << QList<Fichier>{} << "B" << "K7" << 2 << 0 << oui
            << "2 films ont été trouvés pour la K7 n°15, Voulez-vous activer la jaquette Infos correspondante ?"
            << "Impression Infos Jaquette" << "frminfj2" << 0 << emplacements({{1, "A"}, {2, "B"}});
        // A no to the tape question opens the single sleeve but leaves both titles in the slots.
        // The DVD and DivX openers differ here: after a no they keep the current film alone.
        QTest::newRow("k7: two films, sleeve, no")
            << k7Deux << QList<Fichier>{} << "A" << "K7" << 1 << 0 << non
            << "2 films ont été trouvés pour la K7 n°15, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaq" << 0 << emplacements({{1, "A"}, {2, "B"}});
        // Slots follow the stored place and not the order of the rows: B is at place 1, C at 2 and
        // A at 3, which gives B, C, A.
        QTest::newRow("k7: three films, places as stored")
            << QList<Support>{{"A", "1", 4, 3}, {"B", "1", 4, 1}, {"C", "1", 4, 2}} << QList<Fichier>{} << "A" << "K7"
            << 1 << 0 << oui
            << "3 films ont été trouvés pour la K7 n°4, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqtri" << 0 << emplacements({{1, "B"}, {2, "C"}, {3, "A"}});
        // The empty window name makes ouvreurs() check that no callback ran. Code and slots are
        // compared only when a window opened, so the last two cells are not looked at here.
        QTest::newRow("k7: five films and yes opens nothing")
            << QList<Support>{{"A", "1", 4, 1}, {"B", "1", 4, 2}, {"C", "1", 4, 3}, {"D", "1", 4, 4}, {"E", "1", 4, 5}}
            << QList<Fichier>{} << "A" << "K7" << 1 << 0 << oui
            << "5 films ont été trouvés pour la K7 n°4, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "" << 0
            << emplacements({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        // Code "5" is not a tape, so number 3 counts no film: no question is asked and the single
        // sleeve opens with its slots empty.
        QTest::newRow("k7: only disc rows") << QList<Support>{{"A", "5", 3, 1}, {"B", "5", 3, 2}} << QList<Fichier>{}
                                            << "A" << "K7" << 1 << 0 << 0 << "" << "" << "frmjaq" << 0
                                            << emplacements({});
        // Slots run from 1 to 12. B has a Null place and C is at 13, so neither is counted; A is
        // left alone and no question is asked.
        QTest::newRow("k7: a place without slot is passed over")
            << QList<Support>{{"A", "1", 9, 1}, {"B", "1", 9, -1}, {"C", "1", 9, 13}} << QList<Fichier>{} << "A" << "K7"
            << 1 << 0 << 0 << "" << "" << "frmjaq" << 0 << emplacements({{1, "A"}});

        // Four films on DVD 7 at places 1 to 4, shared by the rows below. Z, used in two of them,
        // is in none of these rows.
        const QList<Support> dvdQuatre{{"A", "5", 7, 1}, {"B", "5", 7, 2}, {"C", "5", 7, 3}, {"D", "5", 7, 4}};
        // Z has no support row at all: the medium passed as 1 comes back as 20, and Z is put in
        // slot 1.
        QTest::newRow("dvd: film without support row, sleeve") << dvdQuatre << QList<Fichier>{} << "Z" << "DVD" << 1 << 1
                                                               << 0 << "" << "" << "frmjaqdvd2" << 20
                                                               << emplacements({{1, "Z"}});
        QTest::newRow("dvd: film without support row, label") << dvdQuatre << QList<Fichier>{} << "Z" << "DVD" << 2 << 3
                                                              << 0 << "" << "" << "frmjaqdvdcentral" << 20
                                                              << emplacements({{1, "Z"}});
        // A has a DVD row but medium 2 is asked for. Nothing is grouped, the single sleeve opens,
        // and the code stays 2 because the film does have a support row.
        QTest::newRow("dvd: no row of the medium asked") << dvdQuatre << QList<Fichier>{} << "A" << "DVD" << 1 << 2 << 0
                                                         << "" << "" << "frmjaqdvd2" << 2 << emplacements({{1, "A"}});
        // After a no, C moves from its place 3 on the disc to slot 1 and the other titles are left
        // out.
        QTest::newRow("dvd: four films, no")
            << dvdQuatre << QList<Fichier>{} << "C" << "DVD" << 1 << 1 << non
            << "4 films ont été trouvés pour le DVD n°7, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqdvd2" << 1 << emplacements({{1, "C"}});
        // Four films still use the frmjaqdvdtri sleeve; the Blu-Ray rows below show a different
        // window for five.
        QTest::newRow("dvd: four films, yes")
            << dvdQuatre << QList<Fichier>{} << "C" << "DVD" << 1 << 1 << oui
            << "4 films ont été trouvés pour le DVD n°7, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqdvdtri" << 1
            << emplacements({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        // Three rows carry number 2, but the one with a Null place is left out before counting.
        // The question says 2 films and the double sleeve opens.
        QTest::newRow("dvd: two films, Null place passed over")
            << QList<Support>{{"A", "5", 2, 1}, {"B", "5", 2, 2}, {"C", "5", 2, -1}} << QList<Fichier>{} << "B" << "DVD"
            << 1 << 1 << oui
            << "2 films ont été trouvés pour le DVD n°2, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqdvddbl" << 1 << emplacements({{1, "A"}, {2, "B"}});
        // Counting and placing are separate: both rows count, so the question says 2 and the
        // double sleeve opens, yet B overwrites A in slot 1 and slot 2 stays empty.
        QTest::newRow("dvd: same place twice, the later one takes it")
            << QList<Support>{{"A", "5", 2, 1}, {"B", "5", 2, 1}} << QList<Fichier>{} << "A" << "DVD" << 1 << 1 << oui
            << "2 films ont été trouvés pour le DVD n°2, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqdvddbl" << 1 << emplacements({{1, "B"}});
        // A single film is moved to slot 1 whatever its place. Its old slot 2 must be emptied, or
        // the title would appear twice on the label.
        QTest::newRow("dvd: alone on its disc at place 2 is listed once")
            << QList<Support>{{"A", "5", 2, 2}} << QList<Fichier>{} << "A" << "DVD" << 2 << 1 << 0 << "" << ""
            << "frmjaqdvdcentral" << 1 << emplacements({{1, "A"}});

        // The rows are entered out of order so that the slots can only come from the places. F
        // sits on disc 6 and must stay out of the count of five for disc 5.
        const QList<Support> brCinq{{"E", "7", 5, 5, "numdvdbr"}, {"A", "7", 5, 1, "numdvdbr"},
                                    {"C", "7", 5, 3, "numdvdbr"}, {"B", "7", 5, 2, "numdvdbr"},
                                    {"D", "7", 5, 4, "numdvdbr"}, {"F", "7", 6, 1, "numdvdbr"}};
        const QString qBr =
            QStringLiteral("5 films ont été trouvés pour le Blu-Ray n°5, Voulez-vous activer la jaquette correspondante ?");
        const QStringList cinq = emplacements({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        // Five films open frmjaqbrmulti, a window that none of the smaller groups above uses.
        QTest::newRow("blu-ray: five films, yes") << brCinq << QList<Fichier>{} << "C" << "DVD" << 1 << 3 << oui << qBr
                                                  << "Impression Jaquette" << "frmjaqbrmulti" << 3 << cinq;
        // The label uses one window whatever the number of films, with the five titles in the same
        // slots.
        QTest::newRow("blu-ray: five films, label") << brCinq << QList<Fichier>{} << "C" << "DVD" << 2 << 3 << oui << qBr
                                                    << "Impression Jaquette" << "frmjaqdvdcentral" << 3 << cinq;
        // No row names numdvdbr, so ouvreurs() leaves NumBluRaySepares false and the disc is found
        // by the common DVD number, 30.
        QTest::newRow("blu-ray numbered in the DVD series")
            << QList<Support>{{"A", "7", 30, 1}, {"B", "7", 30, 2}} << QList<Fichier>{} << "A" << "DVD" << 1 << 3 << oui
            << "2 films ont été trouvés pour le Blu-Ray n°30, Voulez-vous activer la jaquette correspondante ?"
            << "Impression Jaquette" << "frmjaqdvddbl" << 3 << emplacements({{1, "A"}, {2, "B"}});
    }
    // Builds the base a data row describes, runs one opener with a scripted answer, then checks
    // the question, the window, the slots, the returned code and that the base is unchanged.
    void ouvreurs()
    {
        QFETCH(QList<Support>, supports);
        QFETCH(QList<Fichier>, fichiers);
        QFETCH(QString, film);
        QFETCH(QString, ouvreur);
        QFETCH(int, mode);
        QFETCH(int, support);
        QFETCH(int, reponse);
        QFETCH(QString, question);
        QFETCH(QString, titreQuestion);
        QFETCH(QString, fenetre);
        QFETCH(int, code);
        QFETCH(QStringList, titres);

        auto &b = nouvelleBase();
        // Only the current film gets a movie row. The other titles exist just in the support or
        // file tables, so the openers have to find them there.
        b.film(film);
        for (const Support &s : supports) {
            // A negative place in the data stands for a Null place in the table.
            cvtest::Champs champs{{QStringLiteral("ordre"), s.ordre < 0 ? Value::null() : Value(s.ordre)}};
            if (!s.colonne.isEmpty())
                champs.push_back({s.colonne, s.numero});
            // The number is stored in exactly one place: in the common column of the kind, or in
            // the column named by the row, with 0 passed here.
            b.k7(s.titre, s.id, s.colonne.isEmpty() ? s.numero : 0, champs);
        }
        for (const Fichier &f : fichiers)
            b.divx(f.titre, {{QStringLiteral("d_titre_dvd"), f.disque.isEmpty() ? Value::null() : Value(f.disque)}});
        ouvreBase();
        // The series are separate as soon as one row numbers itself in numdvdbr. With an empty
        // list any_of gives false, so the DivX rows run with a common series.
        NumBluRaySepares = std::any_of(supports.begin(), supports.end(),
                                       [](const Support &s) { return s.colonne == QLatin1String("numdvdbr"); });
        // Set directly, without positionne(): the film is handed to the openers by its title
        // alone.
        TitreEnCours = film;
        enregistreFenetres();
        // Left by an earlier custom sleeve: none of it may reach this sleeve.
        TitresChoisis.fill(QStringLiteral("VIEUX"));
        // Slot 0 gets a mark of its own. No expected list of these rows fills slot 0, so the
        // openers must clear it along with the twelve others.
        TitresChoisis[0] = QStringLiteral("*");
        // Compared again at the end of the test; an equal value shows that the opener wrote
        // nothing to the base.
        const quint64 generation = BaseFilms->generation();

        // Must exist before the opener runs, because the answer has to be queued when the question
        // comes up.
        Dialogues::Script script;
        if (reponse != 0)
            script.repond(reponse);
        // A variable and not a plain argument: the DVD opener takes it by reference and leaves the
        // resulting code in it.
        qint16 medium = qint16(support);
        if (ouvreur == QLatin1String("K7"))
            Editions::ImprimeJaquetteK7(qint16(mode));
        else if (ouvreur == QLatin1String("DVD"))
            Editions::ImprimeJaquetteDVD(qint16(mode), medium);
        else
            Editions::ImprimeJaquetteDivX(qint16(mode));

        // Checks for an unexpected question as well as for a missing one, since a row with answer
        // 0 requires an empty list.
        QCOMPARE(script.questions().size(), reponse != 0 ? 1 : 0);
        if (reponse != 0) {
            const Dialogues::Question &q = script.questions().first();
            QCOMPARE(q.texte, question);
            QCOMPARE(q.titre, titreQuestion);
            QCOMPARE(q.boutons, int(Dialogues::vbYesNo));
            QCOMPARE(q.icone, int(Dialogues::vbExclamation));
            QCOMPARE(q.boutonParDefaut, 1);
        }
        if (fenetre.isEmpty()) {
            QVERIFY(m_ouvertures.isEmpty());
        } else {
            // Exactly one window may open; a routine that opened the single sleeve as well as the
            // grouped one would be caught here.
            QCOMPARE(m_ouvertures.size(), 1);
            QCOMPARE(m_ouvertures[0].fenetre, fenetre);
            QCOMPARE(m_ouvertures[0].code, qint16(code));
            QCOMPARE(m_ouvertures[0].titres, titres);
        }
        // The code reaches both the window and the caller's variable, for example 20 in each for a
        // film without a support row.
        if (ouvreur == QLatin1String("DVD"))
            QCOMPARE(medium, qint16(code));
        QCOMPARE(BaseFilms->generation(), generation); // nothing written
    }

    // No callback is registered here, so the opener must tell the user instead of opening
    // anything. The script answers the message box with OK, and the box counts as one question.
    void ouvreurSansFenetre()
    {
        nouvelleBase().film(QStringLiteral("A"));
        ouvreBase();
        TitreEnCours = QStringLiteral("A");
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        Editions::ImprimeJaquetteK7(Editions::ModeJaquette);
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions()[0].texte,
                 QStringLiteral("Jaquette K7 d'un film : cette jaquette n'est pas encore disponible dans cette version."));
        QVERIFY(!Editions::FenetreJaquetteDisponible(Editions::FenetreJaquette::frmjaq));
    }

    // cleanup() has closed any base, so the title is set but there is nothing to read the tapes
    // from; the opener must throw and not go on to a sleeve.
    void ouvreurK7SansBase()
    {
        TitreEnCours = QStringLiteral("A");
        QVERIFY_THROWS_EXCEPTION(cv::Error, Editions::ImprimeJaquetteK7(Editions::ModeJaquette));
    }

    // --- Form fillers ----------------------------------------------------------------------------

    void chargeComboCD_data()
    {
        QTest::addColumn<QStringList>("titresCD");
        QTest::addColumn<int>("tous");
        QTest::addColumn<QStringList>("entrees");
        const QString rep = RepertoireBandesAnnonces;
        // The trailer folder is put first by the routine itself. A film that holds the same text
        // in other letter case must not add it a second time, so the comparison ignores case.
        QTest::newRow("trailer folder in lower case listed once")
            << QStringList{"DISQUE 1", "[répertoires des bandes annonces]"} << 0 << QStringList{rep, "DISQUE 1"};
        // The blanks are part of the stored title and must remain in the list as they are.
        QTest::newRow("trailing blanks kept") << QStringList{"DISQUE 2  "} << 0 << QStringList{rep, "DISQUE 2  "};
        // The titles come back sorted, A before B, although B was entered first. The trailer
        // folder and the "all" entry stay ahead of them.
        QTest::newRow("all entry with rows") << QStringList{"B", "A"} << 1
                                             << QStringList{rep, " Tous les CD-Rom", "A", "B"};
        // The "all" entry is added only when there is at least one title; the trailer folder is
        // listed in either case.
        QTest::newRow("all entry without rows") << QStringList{} << 1 << QStringList{rep};
    }
    void chargeComboCD()
    {
        QFETCH(QStringList, titresCD);
        QFETCH(int, tous);
        QFETCH(QStringList, entrees);
        QCOMPARE(remplitCombo(QStringLiteral("titre_cd"), titresCD, "combocd", [&](Fiche &f) { ChargeComboCD(f, qint16(tous)); }),
                 entrees);
    }

    void chargeComboMusique_data()
    {
        QTest::addColumn<QStringList>("titresAudio");
        QTest::addColumn<int>("tous");
        QTest::addColumn<QStringList>("entrees");
        QTest::newRow("titles only") << QStringList{"BO ALIEN"} << 0 << QStringList{"BO ALIEN"};
        QTest::newRow("all entries first")
            << QStringList{"BO ALIEN"} << 1 << QStringList{" Tous les CD-Audio", " Tous les Fichiers Audio", "BO ALIEN"};
        // Unlike the CD box, this one gets no fixed entry, so without titles it ends up empty even
        // when the "all" entries are asked for. The entry left there by remplitCombo() must go
        // too.
        QTest::newRow("empty query leaves the box empty") << QStringList{} << 1 << QStringList{};
    }
    void chargeComboMusique()
    {
        QFETCH(QStringList, titresAudio);
        QFETCH(int, tous);
        QFETCH(QStringList, entrees);
        QCOMPARE(remplitCombo(QStringLiteral("audio_titre"), titresAudio, "ComboMus",
                              [&](Fiche &f) { ChargeComboMusique(f, qint16(tous)); }),
                 entrees);
    }

    void copieListeTitres_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("apres");
        // Slots 0 to 8 are filled beforehand so that the tests can tell which of them the copy
        // touches.
        const QStringList huit = emplacements({{0, "*"}, {1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}, {5, "T5"},
                                               {6, "T6"}, {7, "T7"}, {8, "T8"}});
        // Three titles overwrite slots 1 to 3 and slot 4 is emptied to end the list. Slot 0 and
        // slots 5 to 8 keep their old content, so a reader has to stop at the first empty slot.
        QTest::newRow("three titles after eight")
            << huit << QStringList{"X", "Y", "Z"}
            << emplacements({{0, "*"}, {1, "X"}, {2, "Y"}, {3, "Z"}, {5, "T5"}, {6, "T6"}, {7, "T7"}, {8, "T8"}});
        // With an empty list not even slot 1 is emptied.
        QTest::newRow("empty list changes nothing") << huit << QStringList{} << huit;
        QStringList quatorze;
        for (int i = 1; i <= 14; ++i)
            quatorze << QStringLiteral("L%1").arg(i);
        // Of fourteen titles the first twelve are kept. The empty string put in front stands for
        // slot 0, which the copy does not fill.
        QStringList douze = quatorze.mid(0, 12);
        douze.prepend(QString());
        QTest::newRow("titles past the twelfth have no slot") << emplacements({}) << quatorze << douze;
    }
    void copieListeTitres()
    {
        QFETCH(QStringList, avant);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, apres);
        for (int i = 0; i <= TitresChoisisMax; ++i)
            TitresChoisis[std::size_t(i)] = avant[i];
        Fiche fiche;
        fiche.ctl<QListWidget>("list1")->addItems(liste);
        CopieListeTitres(fiche);
        QCOMPARE(titresChoisis(), apres);
    }

    // A form without controls: looking up the list must end in cv::Error and not in the use of a
    // null pointer.
    void controleAbsent()
    {
        Forms::Form vide({"frmVide", "", 1000, 1000}, {});
        QVERIFY_THROWS_EXCEPTION(cv::Error, CopieListeTitres(vide));
    }

    void trouveImprimante_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("place");
        // Both sides are trimmed, so the padded name matches " Bureau" at index 1. "Bureau" at
        // index 2 would match too, but the first hit wins.
        QTest::newRow("padded name") << "  Bureau  " << 1;
        // Only blanks are forgiven: "bureau" does not match "Bureau", and -1 means not found.
        QTest::newRow("letter case counts") << "bureau" << -1;
        QTest::newRow("unknown") << "Cave" << -1;
    }
    void trouveImprimante()
    {
        QFETCH(QString, nom);
        QFETCH(int, place);
        QCOMPARE(TrouveImprimante({QStringLiteral("Salon"), QStringLiteral(" Bureau"), QStringLiteral("Bureau")}, nom),
                 place);
    }

    // A stored printer choice must survive a request for a name that no printer has, so the
    // setting is written first and read back after.
    void choisitImprimanteInconnue()
    {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageImprimante, QStringLiteral("Salon"));
        ChoisitImprimante(QStringLiteral("Imprimante qui n'existe pas"));
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageImprimante),
                 QStringLiteral("Salon"));
    }

    void sablier()
    {
        QVERIFY(!QApplication::overrideCursor());
        Editions::Sablier(Editions::SablierActif);
        // Qt keeps override cursors on a stack. The second request must not push another one,
        // otherwise the single call to SablierInactif below would leave a wait cursor showing.
        Editions::Sablier(Editions::SablierActif);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A value that is neither of the two constants changes nothing, so the wait cursor is
        // still there.
        Editions::Sablier(2);
        QVERIFY(QApplication::overrideCursor());
        Editions::Sablier(Editions::SablierInactif); // one call is enough, however often asked
        QVERIFY(!QApplication::overrideCursor());
        // Switching off twice must do no harm: there is no cursor left to restore.
        Editions::Sablier(Editions::SablierInactif);
        QVERIFY(!QApplication::overrideCursor());
    }

    // --- Record display routines ---------------------------------------------------------------

    void afficheTitre_data()
    {
        QTest::addColumn<int>("largeurA"); // the zone is as wide as the title at this size (0: very wide)
        QTest::addColumn<int>("marge");    // twips added to that width
        QTest::addColumn<int>("taille");
        QTest::newRow("fits at 18") << 0 << 0 << 18;
        // The limit is inclusive: a title exactly as wide as the zone keeps that size.
        QTest::newRow("exactly as wide as the zone at 14") << 14 << 0 << 14;
        // The zone is 15 twips, one pixel, narrower than the title at 12, so the next size tried,
        // 10, is used.
        QTest::newRow("a pixel too wide at 12") << 12 << -15 << 10;
        // The zone is a single pixel wide, so nothing fits; the size stops at 6 and the title is
        // shown all the same.
        QTest::newRow("too wide even at 6") << -1 << 0 << 6;
    }
    void afficheTitre()
    {
        QFETCH(int, largeurA);
        QFETCH(int, marge);
        QFETCH(int, taille);
        // The article stored in brackets at the end goes back to the front for display, so widths
        // must be measured on "LA GRANDE ILLUSION".
        TitreEnCours = QStringLiteral("GRANDE ILLUSION (LA)");
        Fiche fiche;
        auto *ltitre = fiche.ctl<QLabel>("ltitre");
        // Measures the title on a separate label with the font of the form's label, changing only
        // the size. Points become pixels at 96 per inch: 18 points give 24 pixels, and 10 points
        // give 13.33, rounded to 13.
        const auto largeurEn = [&](int points) {
            QLabel l(QStringLiteral("LA GRANDE ILLUSION"));
            QFont f = ltitre->font();
            f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
            l.setFont(f);
            l.adjustSize();
            return Forms::width(&l);
        };
        // 0 gives a zone of 30000 twips, which still fits in 16 bits; a negative value gives 15
        // twips; any other value gives the measured width at that size plus the margin.
        LargeurInfos = qint16(largeurA == 0 ? 30000 : largeurA < 0 ? 15 : largeurEn(largeurA) + marge);
        AfficheTitre(fiche);
        QCOMPARE(ltitre->text(), QStringLiteral("LA GRANDE ILLUSION"));
        QCOMPARE(ltitre->font().pixelSize(), int(std::lround(taille * 96.0 / 72.0)));
        // The label must have shrunk with its font; a width left from a larger size would fail
        // here.
        QCOMPARE(Forms::width(ltitre), largeurEn(taille));
        QVERIFY(Forms::isVisible(ltitre));
    }

    void afficheRealisateurs_data()
    {
        QTest::addColumn<Value>("real");
        QTest::addColumn<Value>("real2");
        QTest::addColumn<QString>("noms");
        QTest::newRow("one director") << Value("Durand, Paul") << Value::null() << "Paul Durand";
        QTest::newRow("two directors") << Value("Durand, Paul") << Value("Martin, Anne") << "Paul Durand et Anne Martin";
        // A second director made of blanks counts as none, so no "et" is added.
        QTest::newRow("second of blanks only") << Value("Durand, Paul") << Value("   ") << "Paul Durand";
        // With both names Null a single blank is shown, not an empty text, and the heading
        // remains.
        QTest::newRow("no director at all") << Value::null() << Value::null() << " ";
    }
    void afficheRealisateurs()
    {
        QFETCH(Value, real);
        QFETCH(Value, real2);
        QFETCH(QString, noms);
        nouvelleBase().film(QStringLiteral("A"), {{QStringLiteral("real"), real}, {QStringLiteral("real2"), real2}});
        ouvreBase();
        positionne(QStringLiteral("A"));
        Fiche fiche;
        // GaucheInfos and LargeurInfos are globals giving the left edge and the width, in twips,
        // of the zone in which the line is centred.
        GaucheInfos = 3000;
        LargeurInfos = 9000;
        AfficheRealisateurs(fiche);
        auto *lreal = fiche.ctl<QLabel>("Lreal");
        auto *entete = fiche.ctl<QLabel>("Lreal_");
        QCOMPARE(lreal->text(), noms);
        QCOMPARE(entete->text(), QStringLiteral("Un film de "));
        // Heading and name are centred as one block. If they were 3000 wide together, the heading
        // would start at 3000 + (9000 - 3000) / 2 = 6000.
        QVERIFY(proche(Forms::left(entete), 3000 + (9000 - (Forms::width(lreal) + Forms::width(entete))) / 2.0));
        // An exact comparison: the name starts where the heading ends, with no gap, since the
        // heading text already ends in a blank.
        QCOMPARE(Forms::left(lreal), Forms::left(entete) + Forms::width(entete));
        QVERIFY(Forms::isVisible(lreal));
    }

    void texteDuree_data()
    {
        QTest::addColumn<Value>("duree");
        QTest::addColumn<QString>("texte");
        // The duration is stored as text in minutes: 125 is 2 hours and 5 minutes, and the minutes
        // take two digits, giving "2h05".
        QTest::newRow("125") << Value("125") << "2h05";
        QTest::newRow("90") << Value("90") << "1h30";
        QTest::newRow("60") << Value("60") << "1h00";
        QTest::newRow("45") << Value("45") << "0h45";
        QTest::newRow("5") << Value("5") << "0h05";
        QTest::newRow("600") << Value("600") << "10h00";
        // Zero, empty, Null and text without leading digits give an empty string, not "0h00".
        QTest::newRow("0") << Value("0") << "";
        QTest::newRow("empty") << Value("") << "";
        QTest::newRow("Null") << Value::null() << "";
        QTest::newRow("not a number") << Value("abc") << "";
        // Reading stops at the first character that is not a digit: 95 from "95mn" gives "1h35".
        QTest::newRow("leading digits") << Value("95mn") << "1h35";
    }
    void texteDuree()
    {
        QFETCH(Value, duree);
        QFETCH(QString, texte);
        QCOMPARE(TexteDuree(duree), texte);
    }

    void infoBulleDuree()
    {
        nouvelleBase().film(QStringLiteral("A"), {{QStringLiteral("duree"), QStringLiteral("125")}});
        ouvreBase();
        positionne(QStringLiteral("A"));
        Fiche fiche;
        InfoBulleDuree(fiche);
        QCOMPARE(fiche.ctl<QLabel>("lduree")->toolTip(), QStringLiteral("2h05"));
    }

    void affichePaysAnneeDuree_data()
    {
        QTest::addColumn<Value>("pays");
        QTest::addColumn<Value>("pays2");
        QTest::addColumn<Value>("pays3");
        QTest::addColumn<QString>("muet");
        QTest::addColumn<QStringList>("noms");     // lpays(0..2)
        // Equals the number of countries given, but at least 1: a film without a country still
        // lays out the first, empty column.
        QTest::addColumn<int>("colonnes");          // columns laid out
        QTest::addColumn<QList<bool>>("drapeaux");  // Image4(0..2) holds a picture
        QTest::newRow("one country") << Value("FRA") << Value::null() << Value::null() << "0"
                                     << QStringList{"France", "", ""} << 1 << QList<bool>{true, false, false};
        QTest::newRow("two countries, silent") << Value("FRA") << Value("USA") << Value::null() << "1"
                                               << QStringList{"France", "Etats-Unis d'Amérique", ""} << 2
                                               << QList<bool>{true, true, false};
        QTest::newRow("three countries") << Value("FRA") << Value("USA") << Value("I") << "0"
                                         << QStringList{"France", "Etats-Unis d'Amérique", "Italie"} << 3
                                         << QList<bool>{true, true, true};
        // A code the country table lacks is an unknown country.
        QTest::newRow("unknown code") << Value("XYZ") << Value::null() << Value::null() << "0"
                                      << QStringList{"Inconnu", "", ""} << 1 << QList<bool>{true, false, false};
        QTest::newRow("unknown second code") << Value("FRA") << Value("QQQ") << Value::null() << "0"
                                             << QStringList{"France", "Inconnu", ""} << 2
                                             << QList<bool>{true, true, false};
        QTest::newRow("Null countries") << Value::null() << Value::null() << Value::null() << "0"
                                        << QStringList{"", "", ""} << 1 << QList<bool>{false, false, false};
        // Two countries give two columns, and those are the first two. Italie is written in the
        // third label, but its column is not placed.
        QTest::newRow("third without second") << Value("FRA") << Value::null() << Value("I") << "0"
                                              << QStringList{"France", "", "Italie"} << 2
                                              << QList<bool>{true, false, true};
    }
    void affichePaysAnneeDuree()
    {
        QFETCH(Value, pays);
        QFETCH(Value, pays2);
        QFETCH(Value, pays3);
        QFETCH(QString, muet);
        QFETCH(QStringList, noms);
        QFETCH(int, colonnes);
        QFETCH(QList<bool>, drapeaux);
        nouvelleBase()
            .film(QStringLiteral("A"), {{QStringLiteral("pays"), pays},
                                        {QStringLiteral("pays2"), pays2},
                                        {QStringLiteral("pays3"), pays3},
                                        {QStringLiteral("muet"), muet}})
            .pays(QStringLiteral("A"), QStringLiteral("FRA"), QStringLiteral("France"))
            .pays(QStringLiteral("A"), QStringLiteral("USA"), QStringLiteral("Etats-Unis d'Amérique"))
            .pays(QStringLiteral("A"), QStringLiteral("I"), QStringLiteral("Italie"));
        ouvreBase();
        positionne(QStringLiteral("A"));
        // A plain blue picture gives USA an icon of its own, so the second flag can be told from
        // the unknown-country one even when the icon folder has no flag for it.
        QPixmap usa(20, 13);
        usa.fill(Qt::blue);
        Forms::Icons().add(QStringLiteral("USA"), usa);

        Fiche fiche;
        GaucheInfos = 3000;
        LargeurInfos = 9000;
        // Position of the third name before the call, needed later to show that a column outside
        // the layout does not move.
        const int hautPays2 = Forms::top(fiche.control("lpays", 2));
        const int gauchePays2 = Forms::left(fiche.control("lpays", 2));
        const quint64 generation = BaseFilms->generation();
        AffichePaysAnneeDuree(fiche);
        QCOMPARE(BaseFilms->generation(), generation);

        std::array<QWidget *, 3> nom{}, drapeau{};
        for (int i = 0; i < 3; ++i) {
            nom[i] = fiche.control("lpays", i);
            drapeau[i] = fiche.control("Image4", i);
            QCOMPARE(Forms::text(nom[i]), noms[i]);
            // A country without a code must leave its picture box empty, while an unknown code
            // still shows a picture.
            QCOMPARE(!static_cast<Forms::PictureBox *>(drapeau[i])->picture().isNull(), drapeaux[i]);
        }
        // The hidden label keeps the first country's code as stored: "XYZ" stays there while the
        // visible name says "Inconnu".
        QCOMPARE(Forms::text(fiche.control("labv", 0)), pays.toString());
        // Each flag is the icon named by its code (the unknown-country one when it has none).
        const auto drapeauDe = [](const Value &code) {
            return Forms::Icons().icon(Forms::Icons().contains(code.toString()) ? code.toString() : QStringLiteral("INC"))
                .toImage();
        };
        if (drapeaux[0])
            QCOMPARE(static_cast<Forms::PictureBox *>(drapeau[0])->picture().toImage(), drapeauDe(pays));
        if (drapeaux[1])
            QCOMPARE(static_cast<Forms::PictureBox *>(drapeau[1])->picture().toImage(), drapeauDe(pays2));

        // Each column as wide as its name or its flag, the other centred on it, 200 apart.
        double fin = 0;
        for (int i = 0; i < colonnes; ++i) {
            const int ln = Forms::width(nom[i]), ld = Forms::width(drapeau[i]);
            // The narrower of the name and the flag is centred on the wider one, so the column
            // starts at the smaller of the two left edges.
            const int debut = std::min(Forms::left(nom[i]), Forms::left(drapeau[i]));
            QVERIFY(proche(Forms::left(nom[i]) + ln / 2.0, Forms::left(drapeau[i]) + ld / 2.0));
            if (i > 0)
                QVERIFY(proche(debut, fin + 200));
            fin = debut + std::max(ln, ld);
            // In the form the first name stands at 1110 and the two others at 1500, so the routine
            // has to bring the names of the placed columns to one height.
            QCOMPARE(Forms::top(nom[i]), Forms::top(nom[0]));
        }
        // This is the third country without a second: its name is filled in, yet the label stays
        // at its position from the form.
        if (colonnes < 3 && !noms[2].isEmpty()) { // written, but left where it stood
            QCOMPARE(Forms::top(nom[2]), hautPays2);
            QCOMPARE(Forms::left(nom[2]), gauchePays2);
        }
        QWidget *annee = fiche.control("lannee"), *icone = fiche.control("Image5"), *duree = fiche.control("lduree"),
                *mn = fiche.control("Label4"), *lmuet = fiche.control("Lmuet");
        // The gaps along the line, in twips: 400 before the year, 400 before the icon, 400 before
        // the duration, none before "mn" and 200 before "Muet".
        QVERIFY(proche(Forms::left(annee), fin + 400));
        QVERIFY(proche(Forms::left(icone), Forms::left(annee) + Forms::width(annee) + 400));
        QVERIFY(proche(Forms::left(duree), Forms::left(icone) + Forms::width(icone) + 400));
        QVERIFY(proche(Forms::left(mn), Forms::left(duree) + Forms::width(duree)));
        QCOMPARE(Forms::isVisible(lmuet), muet == QLatin1String("1"));
        if (muet == QLatin1String("1")) {
            QVERIFY(proche(Forms::left(lmuet), Forms::left(mn) + Forms::width(mn) + 200));
            QCOMPARE(Forms::top(lmuet), Forms::top(annee));
        }
        // The measured width W is centred: counted columns, the year, the icon, the duration
        // and its unit, and "Muet".
        double w = 0;
        for (int i = 0; i < colonnes; ++i) {
            // The wider of name and flag counts, plus 200. A column with an empty name whose flag
            // box is at least as wide adds nothing, so for a film without a country W starts with
            // the year.
            if (Forms::width(nom[i]) > Forms::width(drapeau[i]))
                w += Forms::width(nom[i]) + 200;
            else if (!noms[i].isEmpty())
                w += Forms::width(drapeau[i]) + 200;
        }
        // The gaps inside W are not quite those on screen: the last column brings 200, whereas the
        // year is placed 400 after it. The centring checked below follows W.
        w += Forms::width(annee) + 400 + Forms::width(icone) + 400 + Forms::width(duree) + Forms::width(mn);
        if (muet == QLatin1String("1"))
            w += Forms::width(lmuet) + 200;
        const int premier = std::min(Forms::left(nom[0]), Forms::left(drapeau[0]));
        // With a W of 6000, for example, the first column would start at 3000 + (9000 - 6000) / 2
        // = 4500.
        QVERIFY(proche(premier, 3000 + (9000 - w) / 2));
    }

    void afficheIconeCouleur_data()
    {
        QTest::addColumn<Value>("coulnb");
        QTest::addColumn<QString>("icone");
        QTest::newRow("black and white") << Value(true) << "ecran_nb";
        QTest::newRow("colour") << Value(false) << "ecran_coul";
        QTest::newRow("Null counts as colour") << Value::null() << "ecran_coul";
    }
    void afficheIconeCouleur()
    {
        QFETCH(Value, coulnb);
        QFETCH(QString, icone);
        nouvelleBase().film(QStringLiteral("A"), {{QStringLiteral("coulnb"), coulnb}});
        ouvreBase();
        positionne(QStringLiteral("A"));
        Fiche fiche;
        AfficheIconeCouleur(fiche);
        // Drawn when the icon folder lacks it, then the program's icon of that name.
        const QImage montree = fiche.ctl<Forms::PictureBox>("Image5")->picture().toImage();
        QVERIFY(!montree.isNull());
        QCOMPARE(montree, Forms::Icons().icon(icone).toImage());
        // The comparison above would also pass if both lookups gave the fallback picture, so that
        // case is ruled out here.
        QVERIFY(montree != Forms::Icons().fallback().toImage());
        const QString autre = icone == QLatin1String("ecran_nb") ? QStringLiteral("ecran_coul") : QStringLiteral("ecran_nb");
        // The other icon is compared only when it is registered; the two must then be different
        // pictures.
        if (Forms::Icons().contains(autre))
            QVERIFY(montree != Forms::Icons().icon(autre).toImage());
    }

    void espacementVertical()
    {
        // Starts from a known setting, so the values read back from the registry come from the
        // calls made below.
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("FontInterligne"),
                                         QStringLiteral("0"));
        Fiche fiche;
        // Original top of each row; the expected positions are calculated from these and not from
        // the previous step.
        std::map<QString, int> depart;
        for (const auto &[nom, facteur] : rangees)
            depart[QLatin1String(nom)] = Forms::top(fiche.control(nom));
        // Checks that each row has moved by its factor times the spacing and that the setting was
        // saved. At 100, Label2 with factor 1 is 100 lower and Label3 with factor 5 is 500 lower.
        const auto verifie = [&](qint32 interligne) {
            for (const auto &[nom, facteur] : rangees) {
                const int attendu = depart[QLatin1String(nom)] + facteur * interligne;
                QVERIFY2(proche(Forms::top(fiche.control(nom)), attendu), nom);
            }
            QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("FontInterligne")),
                     QString::number(interligne));
        };

        qint32 interligne = 0;
        // At zero the minus step has no effect; the spacing does not become negative.
        EspacementVertical(fiche, EspacementMoins, interligne);
        QCOMPARE(interligne, 0);
        verifie(0);
        // Without extra spacing the actors take the room down to the composers.
        QWidget *linter = fiche.control("linter");
        // Label5 stands at 2595 and linter at 1995, so the actors get 2595 - 1995 - 50 = 550
        // twips, within a pixel.
        QVERIFY(proche(Forms::height(linter), Forms::top(fiche.control("Label5")) - Forms::top(linter) - 50));
        EspacementVertical(fiche, EspacementPlus, interligne);
        EspacementVertical(fiche, EspacementPlus, interligne);
        // Each plus step adds 50 twips, and the caller's variable carries the total from one call
        // to the next.
        QCOMPARE(interligne, 100);
        verifie(100);
        EspacementVertical(fiche, EspacementZero, interligne);
        QCOMPARE(interligne, 0);
        // Back exactly where the rows stood, though each step of 50 twips fell between pixels.
        for (const auto &[nom, facteur] : rangees)
            QCOMPARE(Forms::top(fiche.control(nom)), depart[QLatin1String(nom)]);
        verifie(0);
        // An action that is none of the three constants leaves the spacing, the rows and the
        // setting as they were.
        EspacementVertical(fiche, 7, interligne);
        verifie(0);
    }

    void activeRepaint_data()
    {
        QTest::addColumn<Value>("coulnb");
        QTest::addColumn<Value>("valeur");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("coche");  // the box afterwards (it starts ticked)
        QTest::addColumn<Value>("valeurApres");
        // For a colour film the routine returns 0 and leaves both the stored value and the tick as
        // they were; it just disables the controls.
        QTest::newRow("colour film") << Value(false) << Value("0") << 0 << true << Value("0");
        QTest::newRow("black and white, flag set") << Value(true) << Value("1") << 1 << true << Value("1");
        // A Null flag is turned into 0 in the caller's variable, and the box follows it and loses
        // its tick.
        QTest::newRow("black and white, Null flag") << Value(true) << Value::null() << 1 << false << Value(0);
        // The Null flag becomes 0 here too, but the film counts as colour, so the box keeps the
        // tick it started with.
        QTest::newRow("Null colour counts as colour") << Value::null() << Value::null() << 0 << true << Value(0);
    }
    void activeRepaint()
    {
        QFETCH(Value, coulnb);
        QFETCH(Value, valeur);
        QFETCH(int, resultat);
        QFETCH(bool, coche);
        QFETCH(Value, valeurApres);
        nouvelleBase().film(QStringLiteral("A"), {{QStringLiteral("coulnb"), coulnb}});
        ouvreBase();
        positionne(QStringLiteral("A"));
        Fiche fenetre;
        auto *chk = fenetre.ctl<QCheckBox>("RepaintCHK");
        // Starting ticked makes a change visible: the tick goes only when the routine sets the box
        // from a flag of 0.
        chk->setChecked(true);
        // The value is passed by reference and may come back changed, which the next comparison
        // checks.
        QCOMPARE(ActiveRepaint(fenetre, valeur), qint16(resultat));
        QCOMPARE(valeur, valeurApres);
        QCOMPARE(chk->isChecked(), coche);
        QCOMPARE(chk->isEnabled(), resultat == 1);
        QCOMPARE(fenetre.control("RepaintIMG")->isEnabled(), resultat == 1);
    }

    void cheminImage_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("fichier"); // relative to the images folder
        // The fallback movet.bmp is not created by the test; only the path that is returned gets
        // compared.
        QTest::newRow("existing picture") << "alien.jpg" << "alien.jpg";
        // The returned path must carry the name as it is on disk, so that the file can be opened
        // where letter case matters.
        QTest::newRow("stored in another letter case") << "ALIEN.JPG" << "alien.jpg";
        QTest::newRow("empty name") << "" << "movet.bmp";
        QTest::newRow("missing file") << "brazil.jpg" << "movet.bmp";
        // The test does create secret.jpg, next to the images folder. The refusal therefore cannot
        // come from a missing file; it has to come from the location.
        QTest::newRow("outside the images folder") << "../secret.jpg" << "movet.bmp";
        // The subfolder exists as well, so checking that the path exists is not enough: it has to
        // be a file.
        QTest::newRow("a folder is no picture") << "sous" << "movet.bmp";
    }
    void cheminImage()
    {
        QFETCH(QString, nom);
        QFETCH(QString, fichier);
        const QString racine = cvtest::homePath() + QStringLiteral("/Partage/");
        RepImages = racine + QStringLiteral("Images/");
        QVERIFY(QDir().mkpath(RepImages + QStringLiteral("sous")));
        for (const QString &f : {RepImages + QStringLiteral("alien.jpg"), racine + QStringLiteral("secret.jpg")}) {
            // Opening for writing creates an empty file, and the destructor closes it at the end
            // of each turn.
            QFile fichierImage(f);
            QVERIFY(fichierImage.open(QIODevice::WriteOnly));
        }
        // Both paths are normalised, so doubled separators or dots do not count as a difference.
        QCOMPARE(QDir::cleanPath(CheminImage(nom)), QDir::cleanPath(RepImages + fichier));
    }

    // Displaying a film with nothing filled in writes nothing and fails nowhere.
    void afficheFilmVide()
    {
        nouvelleBase().film(QStringLiteral("VIDE"));
        ouvreBase();
        positionne(QStringLiteral("VIDE"));
        Fiche fiche;
        GaucheInfos = 3000;
        LargeurInfos = 9000;
        const quint64 generation = BaseFilms->generation();
        AfficheTitre(fiche);
        AffichePaysAnneeDuree(fiche);
        AfficheIconeCouleur(fiche);
        AfficheRealisateurs(fiche);
        InfoBulleDuree(fiche);
        QCOMPARE(BaseFilms->generation(), generation);
        // The duration is not filled in, so the tooltip is an empty text.
        QCOMPARE(fiche.ctl<QLabel>("lduree")->toolTip(), QString());
    }

    void afficheSansTablePays()
    {
        nouvelleBase().film(QStringLiteral("A"), {{QStringLiteral("pays"), QStringLiteral("FRA")}});
        ouvreBase();
        positionne(QStringLiteral("A"));
        // Only the country table is taken away; film, database and form are in order, so the error
        // has to come from looking up the country.
        RsPays.reset();
        Fiche fiche;
        QVERIFY_THROWS_EXCEPTION(cv::Error, AffichePaysAnneeDuree(fiche));
    }

    // --- Routines on the current film ---------------------------------------------------------

    void titreNu()
    {
        nouvelleBase().film(QStringLiteral("VISITEURS (1993) (LES)"), {{QStringLiteral("annee"), QStringLiteral("1993")}});
        ouvreBase();
        positionne(QStringLiteral("VISITEURS (1993) (LES)"));
        // Both bracketed parts go, the year as well as the article, leaving the bare title.
        QCOMPARE(TitreNu(TitreEnCours), QStringLiteral("VISITEURS"));
    }

    void libelleSupportSeries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("separes");
        QTest::addColumn<QString>("libelle");
        // With the arguments passed below, 7 is the number in the common DVD series, 9 the Blu-Ray
        // number and 3 the DVD HD number. The flags decide which one is printed.
        QTest::newRow("DVD HD in the DVD series") << "6" << false << "DVD HD n°7";
        QTest::newRow("DVD HD in its own series") << "6" << true << "DVD HD n°3";
        QTest::newRow("Blu-Ray in the DVD series") << "7" << false << "Blu-Ray n°7";
        QTest::newRow("Blu-Ray in its own series") << "7" << true << "Blu-Ray n°9";
    }
    void libelleSupportSeries()
    {
        QFETCH(QString, code);
        QFETCH(bool, separes);
        QFETCH(QString, libelle);
        // Both flags change together; the code chooses which of them matters for the row.
        NumDVDHDSepares = separes;
        NumBluRaySepares = separes;
        QCOMPARE(LibelleSupport(code, "0", "0", "0", "0", "0", 7, 9, 3, "0", "0", "0", "0").toString(), libelle);
    }

    void listeSupports_data()
    {
        QTest::addColumn<bool>("bluRaySepares");
        QTest::addColumn<QString>("divx");
        QTest::addColumn<QString>("hd"); // of the divx row; empty: no row
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("numeros");
        // The Blu-Ray row holds 0 in the common column and 25 in numdvdbr, so with a common series
        // the label reads "DVDBR 0".
        QTest::newRow("tapes, DVD, Blu-Ray in the DVD series, HD file")
            << false << "1" << "1" << " {K7}, {K7}, {DVD}, {DVDBR}, {DivX HD}"
            << " {K7 12}, {K7 13}, {DVD 140}, {DVDBR 0}, {DivX HD}";
        // Separate series give "DVDBR 25". The film is flagged as DivX but has no file row that
        // could say HD, so plain "DivX" is listed.
        QTest::newRow("Blu-Ray own series, flag without file row")
            << true << "1" << "" << " {K7}, {K7}, {DVD}, {DVDBR}, {DivX}" << " {K7 12}, {K7 13}, {DVD 140}, {DVDBR 25}, {DivX}";
        // The flag on the film decides: a file row alone does not put DivX in the list.
        QTest::newRow("file row but no flag") << false << "0" << "1" << " {K7}, {K7}, {DVD}, {DVDBR}"
                                              << " {K7 12}, {K7 13}, {DVD 140}, {DVDBR 0}";
    }
    void listeSupports()
    {
        QFETCH(bool, bluRaySepares);
        QFETCH(QString, divx);
        QFETCH(QString, hd);
        QFETCH(QString, liste);
        QFETCH(QString, numeros);
        auto &b = nouvelleBase();
        // Tape 13 is entered before tape 12, yet 12 is expected first, so the list is sorted and
        // does not follow the order of entry.
        b.film(QStringLiteral("A"), {{QStringLiteral("divx"), divx}})
            .film(QStringLiteral("B"))
            .k7(QStringLiteral("A"), QStringLiteral("2"), 13)
            .k7(QStringLiteral("A"), QStringLiteral("1"), 12)
            .k7(QStringLiteral("A"), QStringLiteral("5"), 140)
            .k7(QStringLiteral("A"), QStringLiteral("7"), 0, {{QStringLiteral("numdvdbr"), 25}})
            .k7(QStringLiteral("B"), QStringLiteral("3"), 4);
        if (!hd.isEmpty())
            b.divx(QStringLiteral("A"), {{QStringLiteral("hd"), hd}});
        ouvreBase();
        NumBluRaySepares = bluRaySepares;
        positionne(QStringLiteral("A"));
        // The text starts with a blank and separates the entries with a comma and a blank; both
        // lists name the supports in the same order.
        QCOMPARE(ListeSupports().toString(), liste);
        QCOMPARE(ListeSupportsNumeros().toString(), numeros);
        positionne(QStringLiteral("B"));
        // Moving to the second film shows that the list follows the current film and holds none of
        // the rows of A.
        QCOMPARE(ListeSupports().toString(), QStringLiteral(" {CDV}"));
    }

    void divxEnHD_data()
    {
        QTest::addColumn<QString>("hd");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<bool>("enHD");
        QTest::newRow("hd 1") << "1" << "A" << true;
        QTest::newRow("hd 0") << "0" << "A" << false;
        // Trailing blanks in the title asked for are ignored when the file row is looked up.
        QTest::newRow("title padded") << "1" << "A  " << true;
        QTest::newRow("no row") << "1" << "B" << false;
    }
    void divxEnHD()
    {
        QFETCH(QString, hd);
        QFETCH(QString, titre);
        QFETCH(bool, enHD);
        nouvelleBase().film(QStringLiteral("A")).divx(QStringLiteral("A"), {{QStringLiteral("hd"), hd}});
        ouvreBase();
        QCOMPARE(DivXEnHD(titre), enHD);
    }

    // With no row at all in the file table the answer must be false and not an error about a
    // missing record.
    void divxEnHDTableVide()
    {
        nouvelleBase().film(QStringLiteral("A"));
        ouvreBase();
        QVERIFY(!DivXEnHD(QStringLiteral("A")));
    }
};

// Supplies the program entry that runs the test class. Since a class with Q_OBJECT is defined in
// this .cpp, its moc code has to be included after the definition, as the next line does.
CV_TEST_MAIN(TestCommonRec)
#include "tst_commonrec.moc"

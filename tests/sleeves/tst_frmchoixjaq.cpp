// The custom sleeve chooser on a real base: which sleeve window opens, with which code, for
// each number of films and medium, then the information sheet or the disc label; the list's
// rules (maximum by medium, a title twice, a text that is no film); a window this version
// does not hold, told and nothing else.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "FrmChoixjaq.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Selection.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Editions::FenetreJaquette;
using Jaquettes::FrmChoixjaq;
using Support = Jaquettes::FrmChoixjaq::Support;

namespace {

// Two digits keep the alphabetical order equal to the numeric one: Film(3) is "FILM 03" and comes
// before "FILM 10".
QString Film(int i) { return QStringLiteral("FILM %1").arg(i, 2, 10, QLatin1Char('0')); }

// Used both to install the recorders and to remove them. A window left out of this list would open
// without being noted.
const FenetreJaquette Toutes[] = {
    FenetreJaquette::frmjaq,        FenetreJaquette::frmjaqdbl,     FenetreJaquette::frmjaqtri,
    FenetreJaquette::frminfj1,      FenetreJaquette::frminfj2,      FenetreJaquette::frmjaqdvd2,
    FenetreJaquette::frmjaqdvddbl,  FenetreJaquette::frmjaqdvdtri,  FenetreJaquette::frmjaqbrmulti,
    FenetreJaquette::frmjaqdvdcentral, FenetreJaquette::frmjaqdvd, FenetreJaquette::frmjaqdvdmulti,
    FenetreJaquette::frmjaqdisquedivx,
};

// What a window entry saw: the window, its code and the titles handed over.
struct OuvertureVue
{
    FenetreJaquette fenetre;
    int code;
    QStringList titres;
    // Compares the window, the code and the titles, so comparing two lists also checks the order
    // in which the windows opened.
    bool operator==(const OuvertureVue &) const = default;
};

} // namespace

// QtTest stores row values as QVariant, so these types must be declared before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(Support)
Q_DECLARE_METATYPE(OuvertureVue)
Q_DECLARE_METATYPE(QList<OuvertureVue>)

namespace QTest {
// QCOMPARE calls this to print an element that differs. It frees the result with delete[], which
// is why the text is copied with qstrdup.
template<> char *toString(const OuvertureVue &o)
{
    return qstrdup(qPrintable(QStringLiteral("%1 code %2 [%3]")
                                  .arg(Editions::LibelleFenetreJaquette(o.fenetre))
                                  .arg(o.code)
                                  .arg(o.titres.join(QStringLiteral(", ")))));
}
} // namespace QTest

// init and cleanup surround every data row, so each one starts from a new base, an empty list of
// openings and fresh recorders. The tests drive the form by its controls and read what the
// recorders noted.
class TestFrmChoixjaq : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void routage_data();
    void routage();
    void validation_data();
    void validation();
    void moinsDeDeuxFilms();
    void fenetreAbsente();
    void ajouts();
    void maximumParSupport_data();
    void maximumParSupport();
    void retraitEtCases();
    void messageDOuverture();

private:
    void enregistre();
    QTemporaryDir m_dossier;
    // Filled by the recorders in the order the form opens the windows.
    QList<OuvertureVue> m_ouvertures;
};

void TestFrmChoixjaq::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmChoixjaq::init()
{
    // The base is closed before its file is removed and built again under the same name.
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    {
        // The braces end the builder's life before the same file is opened through Dao below.
        cvtest::BaseBuilder b(chemin);
        // Thirteen films, one more than the largest sleeve takes: the thirteenth is then refused
        // for the number and not because the title is unknown.
        for (int i = 1; i <= 13; ++i)
            b.film(Film(i));
        // The article stands at the end in the base, while a user may type it in front.
        b.film(QStringLiteral("GRANDE VADROUILLE (LA)"));
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // Seek works on the current index, so the index is chosen first. The third film becomes the
    // current one, and the form's list is expected to start on it.
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Film(3)});
    TitreEnCours = Film(3);
    ModeSelection = SelectionTous;
    OuvreSelectionFilms();
    // With "1" the opening message stays silent; otherwise it would add a question to the tests
    // that count them.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Message Jaquettes Personnalisées"),
                                     QStringLiteral("1"));
    VideTitresChoisis();
    m_ouvertures.clear();
    enregistre();
}

void TestFrmChoixjaq::cleanup()
{
    for (FenetreJaquette f : Toutes)
        Editions::EnregistreFenetreJaquette(f, {});
    // The recordsets are released before the base they come from is closed.
    RsSelection.reset();
    RsFilms.reset();
    FermeBase();
}

// Every sleeve window's entry notes what it was given.
void TestFrmChoixjaq::enregistre()
{
    for (FenetreJaquette f : Toutes)
        Editions::EnregistreFenetreJaquette(f, [this, f](qint16 &code) {
            // The titles are copied at the moment of opening, because the shared array may change
            // afterwards.
            QStringList titres;
            for (const QString &t : TitresChoisis)
                titres << t;
            // Only the empty places at the end are cut: "*", "FILM 01", "FILM 02" and blanks
            // become three entries. An old title left further on would therefore remain visible.
            while (!titres.isEmpty() && titres.last().isEmpty())
                titres.removeLast();
            m_ouvertures.append({f, code, titres});
        });
}

void TestFrmChoixjaq::routage_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<Support>("support");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<int>("fenetre");
    QTest::addColumn<int>("code");
    // Adds a row for a choice that must lead to a window. The rows written in full below have no
    // window, and their two zeros are never read.
    const auto r = [](const char *nom, int n, Support s, FenetreJaquette f, int code) {
        QTest::newRow(nom) << n << s << true << int(f) << code;
    };
    // The code depends on the medium alone: 102 for Blu-Ray, 101 for DVD HD, 100 for DVD, 0 for a
    // tape. The number of films chooses the window, three and four sharing the same one.
    r("2 Blu-Ray", 2, Support::BluRay, FenetreJaquette::frmjaqdvddbl, 102);
    r("2 DVD HD", 2, Support::DVDHD, FenetreJaquette::frmjaqdvddbl, 101);
    r("2 DVD", 2, Support::DVD, FenetreJaquette::frmjaqdvddbl, 100);
    r("2 K7", 2, Support::K7, FenetreJaquette::frmjaqdbl, 0);
    r("3 Blu-Ray", 3, Support::BluRay, FenetreJaquette::frmjaqdvdtri, 102);
    r("4 DVD HD", 4, Support::DVDHD, FenetreJaquette::frmjaqdvdtri, 101);
    r("3 DVD", 3, Support::DVD, FenetreJaquette::frmjaqdvdtri, 100);
    r("4 K7", 4, Support::K7, FenetreJaquette::frmjaqtri, 0);
    // Five and twelve are the two ends of the range served by the larger Blu-Ray window; the rows
    // that follow step just outside the limits.
    r("5 Blu-Ray", 5, Support::BluRay, FenetreJaquette::frmjaqbrmulti, 102);
    r("12 Blu-Ray", 12, Support::BluRay, FenetreJaquette::frmjaqbrmulti, 102);
    QTest::newRow("1 film") << 1 << Support::BluRay << false << 0 << 0;
    QTest::newRow("13 Blu-Ray") << 13 << Support::BluRay << false << 0 << 0;
    QTest::newRow("5 DVD") << 5 << Support::DVD << false << 0 << 0;
    QTest::newRow("5 K7") << 5 << Support::K7 << false << 0 << 0;
}

void TestFrmChoixjaq::routage()
{
    QFETCH(int, nombre);
    QFETCH(Support, support);
    QFETCH(bool, existe);
    QFETCH(int, fenetre);
    QFETCH(int, code);
    // Called without a form: the choice rests only on the number and the medium.
    const auto choix = FrmChoixjaq::Routage(nombre, support);
    QCOMPARE(choix.has_value(), existe);
    if (choix) {
        QCOMPARE(int(choix->fenetre), fenetre);
        QCOMPARE(int(choix->code), code);
    }
}

void TestFrmChoixjaq::validation_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<Support>("support");
    QTest::addColumn<bool>("decoche"); // the enabled print box unticked first
    QTest::addColumn<QList<OuvertureVue>>("attendu");
    // Builds the array as the windows should see it: place 0 holds "*" and the films start at 1,
    // so titres(2) is "*", "FILM 01", "FILM 02".
    const auto titres = [](int n) {
        QStringList t{QStringLiteral("*")};
        for (int i = 1; i <= n; ++i)
            t << Film(i);
        return t;
    };
    QTest::newRow("deux K7: la jaquette puis les infos")
        << 2 << Support::K7 << false
        << QList<OuvertureVue>{{FenetreJaquette::frmjaqdbl, 0, titres(2)}, {FenetreJaquette::frminfj2, 0, titres(2)}};
    QTest::newRow("trois DVD HD: la jaquette puis l'étiquette, code 101")
        << 3 << Support::DVDHD << false
        << QList<OuvertureVue>{{FenetreJaquette::frmjaqdvdtri, 101, titres(3)},
                            {FenetreJaquette::frmjaqdvdcentral, 101, titres(3)}};
    QTest::newRow("deux DVD sans l'étiquette") << 2 << Support::DVD << true
                                               << QList<OuvertureVue>{{FenetreJaquette::frmjaqdvddbl, 100, titres(2)}};
    QTest::newRow("quatre K7 sans les infos") << 4 << Support::K7 << true
                                              << QList<OuvertureVue>{{FenetreJaquette::frmjaqtri, 0, titres(4)}};
    QTest::newRow("douze Blu-Ray")
        << 12 << Support::BluRay << false
        << QList<OuvertureVue>{{FenetreJaquette::frmjaqbrmulti, 102, titres(12)},
                            {FenetreJaquette::frmjaqdvdcentral, 102, titres(12)}};
}

void TestFrmChoixjaq::validation()
{
    QFETCH(int, nombre);
    QFETCH(Support, support);
    QFETCH(bool, decoche);
    QFETCH(QList<OuvertureVue>, attendu);
    // Titles an earlier sleeve left must not reach this one.
    for (int i = 1; i <= 12; ++i)
        TitresChoisis[size_t(i)] = QStringLiteral("ANCIEN");
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    for (int i = 1; i <= nombre; ++i)
        f.Ajoutitre(Film(i));
    // The titles can go in first because the form starts on Blu-Ray, which takes twelve; no tape
    // or DVD row has more than four.
    f.choisitSupport(support);
    // Only the box that suits the medium is enabled: Check1 for the tape's information sheet,
    // Check2 for the disc label.
    if (decoche)
        r.click(support == Support::K7 ? QStringLiteral("Check1") : QStringLiteral("Check2"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(m_ouvertures, attendu);
    // A successful choice closes the form by itself, so there is no unload here as there is after
    // a refusal.
    QVERIFY(!f.isLoaded());
}

void TestFrmChoixjaq::moinsDeDeuxFilms()
{
    Dialogues::Script script;
    // The answer is queued before the click that raises the message.
    script.repond(Dialogues::vbOK);
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    f.Ajoutitre(Film(1));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(script.questions().size(), qsizetype(1));
    QCOMPARE(script.questions()[0].texte, QStringLiteral("Vous devez sélectionner au minimum deux films !"));
    QCOMPARE(script.questions()[0].titre, QStringLiteral("Choix des titres"));
    QVERIFY(m_ouvertures.isEmpty());
    // After the refusal the form stays open for another film to be added, and the test has to
    // unload it.
    QVERIFY(f.isLoaded());
    f.unload();
}

// The three-film disc sleeve missing from this version: the user is told, nothing opens, and
// the chosen list stays for another choice.
void TestFrmChoixjaq::fenetreAbsente()
{
    // init has just given every window a recorder; an empty entry takes this one away.
    Editions::EnregistreFenetreJaquette(FenetreJaquette::frmjaqdvdtri, {});
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    for (int i = 1; i <= 3; ++i)
        f.Ajoutitre(Film(i));
    f.choisitSupport(Support::DVD);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(script.questions().size(), qsizetype(1));
    QVERIFY(script.questions()[0].texte.contains(QStringLiteral("n'est pas encore disponible")));
    QVERIFY(m_ouvertures.isEmpty());
    QVERIFY(f.isLoaded());
    QCOMPARE(f.titresChoisis().size(), qsizetype(3));
    f.unload();
}

void TestFrmChoixjaq::ajouts()
{
    // No answer is queued yet: the first title must go in without any question.
    Dialogues::Script script;
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    // The spaces around a typed title are dropped before it is looked up and listed.
    f.Ajoutitre(QStringLiteral("  ") + Film(1) + QStringLiteral(" "));
    QCOMPARE(f.titresChoisis(), QStringList{Film(1)});
    QCOMPARE(Forms::text(f.control(u"Frame1")), QStringLiteral("Liste de 1 film de la jaquette"));
    // The same film again, in other letters or typed with its article in front, is refused.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    f.Ajoutitre(Film(1));
    f.Ajoutitre(Film(1).toLower());
    f.Ajoutitre(QStringLiteral("INCONNU"));
    QCOMPARE(script.questions().size(), qsizetype(3));
    QCOMPARE(script.questions()[0].texte, QStringLiteral(" ' FILM 01 '  est déjà dans la liste "));
    QCOMPARE(script.questions()[0].titre, QStringLiteral(" Ajout d'un titre"));
    // The title was typed in small letters, yet the message quotes it as the base writes it.
    QCOMPARE(script.questions()[1].texte, QStringLiteral(" ' FILM 01 '  est déjà dans la liste "));
    QVERIFY(script.questions()[2].texte.contains(QStringLiteral("INCONNU")));
    // The typed form is matched with the base's "GRANDE VADROUILLE (LA)", and the latter is what
    // enters the list.
    f.Ajoutitre(QStringLiteral("La Grande Vadrouille"));
    QCOMPARE(f.titresChoisis(), (QStringList{Film(1), QStringLiteral("GRANDE VADROUILLE (LA)")}));
    // An empty title leaves the list as it was.
    f.Ajoutitre(QString());
    QCOMPARE(f.titresChoisis().size(), qsizetype(2));
    // The selection's list starts on the current film; Enter adds it.
    r.key(QStringLiteral("DBList1"), Qt::Key_Return);
    QCOMPARE(f.titresChoisis().last(), Film(3));
    f.unload();
}

void TestFrmChoixjaq::maximumParSupport_data()
{
    QTest::addColumn<Support>("support");
    QTest::addColumn<int>("maximum");
    QTest::newRow("DVD: 4") << Support::DVD << 4;
    QTest::newRow("K7: 4") << Support::K7 << 4;
    QTest::newRow("Blu-Ray: 12") << Support::BluRay << 12;
}

void TestFrmChoixjaq::maximumParSupport()
{
    QFETCH(Support, support);
    QFETCH(int, maximum);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    f.choisitSupport(support);
    // One title too many, and only one: the list must stop at the maximum and a single message
    // must appear. For Blu-Ray this uses all thirteen films of the base.
    for (int i = 1; i <= maximum + 1; ++i)
        f.Ajoutitre(Film(i));
    QCOMPARE(f.titresChoisis().size(), qsizetype(maximum));
    QCOMPARE(script.questions().size(), qsizetype(1));
    QCOMPARE(script.questions()[0].texte, QStringLiteral(" %1 titres maximum ").arg(maximum));
    f.unload();
}

void TestFrmChoixjaq::retraitEtCases()
{
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    // Blu-Ray at load: the disc label offered, the tape sheet greyed.
    auto *disque = f.ctl<QCheckBox>(u"Check2");
    auto *infos = f.ctl<QCheckBox>(u"Check1");
    QCOMPARE(f.support(), Support::BluRay);
    QVERIFY(disque->isEnabled() && disque->checkState() == Qt::Checked);
    // The box that does not apply is both disabled and half ticked, so it cannot be mistaken for
    // one the user cleared. Changing the medium exchanges the two states.
    QVERIFY(!infos->isEnabled() && infos->checkState() == Qt::PartiallyChecked);
    f.ctl<QRadioButton>(u"Option2", 3)->click();
    QCOMPARE(f.support(), Support::K7);
    QVERIFY(!disque->isEnabled() && disque->checkState() == Qt::PartiallyChecked);
    QVERIFY(infos->isEnabled() && infos->checkState() == Qt::Checked);
    f.Ajoutitre(Film(1));
    f.Ajoutitre(Film(2));
    auto *liste = f.ctl<QListWidget>(u"List1");
    // The row is selected before the signal is sent, because the removal acts on the selection.
    liste->setCurrentRow(1);
    Q_EMIT liste->itemDoubleClicked(liste->item(1));
    QCOMPARE(f.titresChoisis(), QStringList{Film(1)});
    // After the removal the selection falls back on the row that remains.
    QCOMPARE(liste->currentRow(), 0);
    // clearSelection leaves the current row in place, so this separates a current title from a
    // selected one.
    liste->clearSelection();
    Q_EMIT liste->itemDoubleClicked(liste->item(0));
    QCOMPARE(f.titresChoisis(), QStringList{Film(1)}); // nothing selected, nothing removed
    f.unload();
}

void TestFrmChoixjaq::messageDOuverture()
{
    // Written before the form exists, replacing the "1" set by init, so that the message is shown
    // on opening.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Message Jaquettes Personnalisées"),
                                     QStringLiteral("0"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    FrmChoixjaq f;
    cvtest::FormRunner r(&f);
    // Loading alone raises the message; no control has been touched.
    QCOMPARE(script.questions().size(), qsizetype(1));
    QCOMPARE(script.questions()[0].titre, QStringLiteral("Jaquette Personnalisée"));
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmchoixjaq.png"));
    f.unload();
}

CV_TEST_MAIN(TestFrmChoixjaq)
#include "tst_frmchoixjaq.moc"

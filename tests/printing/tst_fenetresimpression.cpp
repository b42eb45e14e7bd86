/*
 * Opens each printing window through the entry the program itself calls, and inspects it while it
 * is shown. Pendant does this for every test: it queues a look at the window, runs the entry, then
 * closes the window so that the entry can return. All tests read one collection, built once at the
 * start, and some entries depend on which film is current. The list window keeps its type and
 * options in static members, so they are read through the class and what one opening leaves behind
 * can show in the next.
 */
#include "BaseImpression.h"
#include "Ctl.h"
#include "FormRunner.h"
#include "FrmImpDiv.h"
#include "Impact.h"
#include "ImpListe.h"
#include "ImpStat.h"
#include "Affichette.h"
#include "Etiquettes.h"
#include "ListesEtat.h"
#include "OutilsImpression.h"
#include "Sortie.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QLabel>

using namespace Videotheque;

// The printing windows as their entries open them: the list print window laid out for its
// print type (narrow or wide, options enabled, sorts imposed), the layout and "Activer" rules,
// the digits-only limit; and a picture of each window for the eye.
class TestFenetresImpression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void entrees_data();
    void entrees();
    void dispositions();
    void limiteEnChiffres();
    void chiffresEntiers();
    void captures();

private:
    // Runs the entry; while its window is shown, `regarde` looks at it, then it is closed.
    template<class F>
    static void Pendant(const std::function<void()> &entree, const std::function<void(F &)> &regarde)
    {
        // The timer can only fire once the entry runs its event loop, that is, while the window is
        // up. The entry must not return before then, because the lambda holds references to this
        // function's locals. `vue` catches an entry that ends without having shown a window of
        // type F.
        bool vue = false;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *f = qobject_cast<F *>(w); f && f->isVisible()) {
                    vue = true;
                    // A failed QVERIFY in `regarde` returns from that lambda only, so unload still
                    // runs and the entry isn't left waiting for a user.
                    regarde(*f);
                    f->unload();
                }
            }
        });
        entree();
        QVERIFY(vue);
    }
    // `i` picks one control out of an indexed group such as Option1; the default -1 goes with
    // controls that stand alone, such as Check1.
    static bool Coche(const Forms::Form &f, const char16_t *nom, int i = -1)
    {
        return f.ctl<QAbstractButton>(nom, i)->isChecked();
    }
    static bool Actif(const Forms::Form &f, const char16_t *nom, int i = -1)
    {
        return Forms::isEnabled(f.control(nom, i));
    }
};

void TestFenetresImpression::initTestCase()
{
    // Builds the five-film base and opens it, which the entries need for their captions and
    // counts.
    cvtest::PrepareImpression();
    QDir().mkpath(QStringLiteral(CV_CAPTURES_DIR));
}

void TestFenetresImpression::entrees_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("disposition"); // -1 none
    QTest::addColumn<QString>("caption");
    // The plain literals land in QString columns because QtTest's stream operator for const char *
    // stores a QString. The director's name is stored as "Scott, Ridley" and shown turned round in
    // the caption.
    QTest::newRow("realisateur") << "ChargeFrm1" << 1 << false << 0 << "Impression liste des films de 'Ridley Scott'";
    // Tapes and discs share print type 6; the entry's argument, 1 or 3, makes the difference in
    // the caption.
    QTest::newRow("numeros K7") << "ChargeFrm6" << 6 << false << -1 << "Impression liste des films en K7 triée par n°";
    QTest::newRow("numeros DVD") << "ChargeFrm6DVD" << 6 << false << -1 << "Impression liste des films en DVD triée par n°";
    QTest::newRow("films lies") << "ChargeFrm5" << 5 << false << 0 << "Impression liste des 0 films liés";
    QTest::newRow("supports par dates") << "ChargeFrm11" << 11 << true << -1 << "Impression liste des supports classés par dates";
    // The captions are compared exactly, so the space after "films" is part of the expected text.
    QTest::newRow("tous les films") << "ChargeFrm4" << 4 << false << 0 << "Impression liste des 5 films ";
    QTest::newRow("muets") << "ChargeFrm8" << 8 << false << 0 << "Impression liste de 1 film muet";
    QTest::newRow("non vus") << "ChargeFilmsNonVu" << 13 << false << 0 << "Impression liste des films non vus";
    QTest::newRow("DivX") << "ChargeDivX" << 7 << false << 0 << "Impression liste films DivX";
    // "Imprime la liste des films en DivX": a list by key, without the video files' layout.
    QTest::newRow("DivX par la clé") << "ChargeFrm2" << 2 << false << 0 << "Impression de la vidéothèque";
}

void TestFenetresImpression::entrees()
{
    QFETCH(QString, entree);
    QFETCH(int, type);
    QFETCH(bool, large);
    QFETCH(int, disposition);
    QFETCH(QString, caption);
    // ALIEN has to be the current film: the first entry takes the director in its caption from it.
    QVERIFY(impression::PlaceFilm(QStringLiteral("ALIEN")));
    const std::map<QString, std::function<void()>> entrees{
        {QStringLiteral("ChargeFrm1"), [] { ImpListe::ChargeFrm(1); }},
        {QStringLiteral("ChargeFrm6"), [] { ImpListe::ChargeFrm6(1); }},
        {QStringLiteral("ChargeFrm6DVD"), [] { ImpListe::ChargeFrm6(3); }},
        {QStringLiteral("ChargeFrm5"), [] { ImpListe::ChargeFrm5(); }},
        {QStringLiteral("ChargeFrm11"), [] { ImpListe::ChargeFrm11(); }},
        {QStringLiteral("ChargeFrm4"), [] { ImpListe::ChargeFrm4(); }},
        {QStringLiteral("ChargeFrm8"), [] { ImpListe::ChargeFrm8(); }},
        {QStringLiteral("ChargeFilmsNonVu"), [] { ImpListe::ChargeFilmsNonVu(2); }},
        {QStringLiteral("ChargeDivX"), [] { ImpListe::ChargeDivX(); }},
        {QStringLiteral("ChargeFrm2"), [] { ImpListe::ChargeFrm2(23); }},
    };
    // at() throws on a name that isn't in the table, so a misspelt row can't pass as an entry that
    // does nothing.
    Pendant<ImpListe>(entrees.at(entree), [&](ImpListe &w) {
        QCOMPARE(int(ImpListe::TypeImpression), type);
        QCOMPARE(w.caption(), caption);
        // 5000 separates the two widths of the window. Only the wide one, opened for type 11,
        // shows Frame3.
        QCOMPARE(Forms::width(&w) > 5000, large);
        QCOMPARE(Forms::isVisible(w.control(u"Frame3")), large);
        const impression::DemandeListe d = w.Demande();
        QCOMPARE(int(d.disposition), disposition);
        QCOMPARE(Actif(w, u"Option1", 3), type == 7);
        // Unavailable, it looks so: its text is not drawn in the colour of the others.
        const auto *divx = w.ctl<QRadioButton>(u"Option1", 3);
        // The colour has to be asked for in the group the button is painted with. Reading the
        // active colour of a disabled button would give the same colour as its neighbours and hide
        // the difference.
        const QPalette::ColorGroup groupe = divx->isEnabled() ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(divx->palette().color(groupe, QPalette::WindowText) == w.ctl<QRadioButton>(u"Option1", 0)->palette().color(QPalette::Active, QPalette::WindowText),
                 type == 7);
        if (type == 6) {
            QVERIFY(!Coche(w, u"Check1") && !Actif(w, u"Check1"));
            QVERIFY(!Coche(w, u"Check2") && !Actif(w, u"Check2"));
        }
        if (type == 11) {
            // "Activer" ticked and locked, "par dates" and "Desc" imposed, no limit.
            QVERIFY(Coche(w, u"Check3") && !Actif(w, u"Check3"));
            QVERIFY(Coche(w, u"Option2", 1) && !Actif(w, u"Option2", 0));
            QVERIFY(Coche(w, u"Option3", 1));
            QCOMPARE(Forms::text(w.control(u"Text1")), QStringLiteral("(Tous)"));
            // "(Tous)" in the box is read as 0, which means that no limit applies.
            QCOMPARE(d.limite, 0);
            QVERIFY(d.parDates && !d.ascendant);
        }
    });
}

void TestFenetresImpression::dispositions()
{
    Pendant<ImpListe>([] { ImpListe::ChargeFrm4(); }, [&](ImpListe &w) {
        QVERIFY(ImpListe::InfosSupport);
        // "Format Fiches": no supports text, "Avec résumé" available.
        w.ctl<QRadioButton>(u"Option1", 1)->click();
        QVERIFY(!ImpListe::InfosSupport);
        QVERIFY(!Actif(w, u"Check1") && Actif(w, u"Check2"));
        // "Avec résumé" is already ticked when the layout is chosen, so the first model has the
        // summary, and the click that follows unticks it.
        QCOMPARE(impression::ModeleDeDisposition(w.Demande().disposition, w.Demande().avecResume), impression::ModeleFichesResume);
        w.ctl<QCheckBox>(u"Check2")->click();
        QCOMPARE(impression::ModeleDeDisposition(w.Demande().disposition, w.Demande().avecResume), impression::ModeleFiches);
        // Back to "Titres simples": the supports text follows the box as it stands.
        w.ctl<QRadioButton>(u"Option1", 0)->click();
        QVERIFY(ImpListe::InfosSupport);
        // The box is unticked under "Titres simples", then another layout is chosen and left
        // again. InfosSupport must still be false, which shows that returning reads the box and
        // doesn't put back a default.
        w.ctl<QCheckBox>(u"Check1")->click();
        QVERIFY(!ImpListe::InfosSupport);
        w.ctl<QRadioButton>(u"Option1", 2)->click();
        w.ctl<QRadioButton>(u"Option1", 0)->click();
        QVERIFY(!ImpListe::InfosSupport);
    });
    // The window that follows a wide one is narrow again.
    Pendant<ImpListe>([] { ImpListe::ChargeFrm11(); }, [](ImpListe &) {});
    // ChargeFrm sets the field and the heading words from its argument: 5 lists the films of a
    // year, by the field "annee".
    Pendant<ImpListe>([] { ImpListe::ChargeFrm(5); }, [](ImpListe &w) {
        QVERIFY(Forms::width(&w) < 5000);
        QCOMPARE(ImpListe::NomChamp, QStringLiteral("annee"));
        QCOMPARE(ImpListe::TexteEntete, QStringLiteral("de l'année"));
    });
}

void TestFenetresImpression::limiteEnChiffres()
{
    Pendant<ImpListe>([] { ImpListe::ChargeFrm11(); }, [](ImpListe &w) {
        cvtest::FormRunner r(&w, false);
        auto *t = w.ctl<QLineEdit>(u"Text1");
        // Typing replaces the selection, so "(Tous)" disappears with the first digit.
        t->selectAll();
        r.type(QStringLiteral("Text1"), QStringLiteral("1a2-"));
        QCOMPARE(t->text(), QStringLiteral("12"));
        // The filter lets nothing but digits through, Backspace included, so the text keeps both
        // digits.
        r.key(QStringLiteral("Text1"), Qt::Key_Backspace);
        QCOMPARE(t->text(), QStringLiteral("12"));
        QCOMPARE(w.Demande().limite, 12);
    });
}

namespace {

// The room a text box gives its text: its contents less the box's own margins.
int PlaceTexte(QLineEdit *t)
{
    // QLineEdit's own initStyleOption is protected, so the option is filled in by hand. initFrom
    // copies only the general state, such as the rectangle, the font and the palette; the frame's
    // width must be added or the style would count the frame as room for text.
    QStyleOptionFrame o;
    o.initFrom(t);
    o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
    const QMargins m = t->textMargins();
    // The last term takes off two more pixels on each side of the text.
    return t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t).width() - m.left() - m.right() - 2 * 2;
}

// A text box or label showing `texte` whole, from its first digit to its last.
void Entier(QWidget *w, const QString &texte)
{
    // The text is put in first, since a label's sizeHint depends on what it holds. A failed check
    // leaves this function only; the caller goes on to its next value.
    Forms::setText(w, texte);
    const QString nom = w->objectName() + QLatin1Char(' ') + texte;
    if (auto *t = qobject_cast<QLineEdit *>(w)) {
        QVERIFY2(t->fontMetrics().horizontalAdvance(texte) <= PlaceTexte(t),
                 qPrintable(nom + QStringLiteral(": %1 > %2").arg(t->fontMetrics().horizontalAdvance(texte)).arg(PlaceTexte(t))));
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        QVERIFY2(l->sizeHint().width() <= l->width(),
                 qPrintable(nom + QStringLiteral(": %1 > %2").arg(l->sizeHint().width()).arg(l->width())));
        // Short of the control beside it.
        for (QWidget *voisin : l->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Only a sibling that starts further right and isn't hidden counts. A frame or box
            // that begins at or before the label's left edge may overlap it without being
            // reported.
            const QRect r = l->geometry(), g = voisin->geometry();
            if (voisin != l && !voisin->isHidden() && g.left() > r.left() && g.intersects(r))
                QFAIL(qPrintable(nom + QStringLiteral(" under ") + voisin->objectName()));
        }
    }
}

} // namespace

// The numbers of the printing windows show every digit, at the largest each may hold: the
// list's limit (a 32-bit count), the statistics' minimum (a 16-bit count, its arrows up to 999),
// the label sheets' label number and margins.
void TestFenetresImpression::chiffresEntiers()
{
    Pendant<ImpListe>([] { ImpListe::ChargeFrm11(); }, [](ImpListe &w) {
        // The word is tested along with the numbers because the same box shows it when there is no
        // limit.
        Entier(w.control(u"Text1"), QStringLiteral("(Tous)"));
        Entier(w.control(u"Text1"), QStringLiteral("100000"));
        Entier(w.control(u"Text1"), QStringLiteral("2147483647"));
    });
    Pendant<frmimpdiv>([] { frmimpdiv::Affiche(); }, [](frmimpdiv &w) {
        Entier(w.control(u"Text1"), QStringLiteral("999"));
        Entier(w.control(u"Text1"), QStringLiteral("32767"));
    });
    Pendant<FrmEtiq>([] { FrmEtiq::AfficheTitres(); }, [](FrmEtiq &w) {
        Entier(w.control(u"Label3"), QStringLiteral("12"));
        // 60 is the highest margin the window accepts, so two digits are enough for both margins.
        Entier(w.control(u"Label6"), QStringLiteral("60"));
        Entier(w.control(u"Label8"), QStringLiteral("60"));
    });
}

void TestFenetresImpression::captures()
{
    // The pictures aren't compared with anything. What can fail here is a window that doesn't
    // appear, through the check in Pendant.
    const QString dossier = QStringLiteral(CV_CAPTURES_DIR) + QLatin1Char('/');
    Pendant<ImpListe>([] { ImpListe::ChargeFrm11(); }, [&](ImpListe &w) {
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("ImpListe_large.png"));
    });
    Pendant<ImpListe>([] { ImpListe::ChargeFrm4(); }, [&](ImpListe &w) {
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("ImpListe.png"));
    });
    QVERIFY(impression::PlaceFilm(QStringLiteral("ALIEN")));
    // The global list type and the current film are set before Impact opens. TypeListe isn't put
    // back afterwards.
    TypeListe = 2;
    Pendant<Impact>([] { Impact::Affiche(); }, [&](Impact &w) {
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("Impact.png"));
    });
    Pendant<ImpStat>([] { ImpStat::ChargeStatCD(1); }, [&](ImpStat &w) {
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("ImpStat.png"));
    });
    Pendant<frmimpdiv>([] { frmimpdiv::Affiche(); }, [&](frmimpdiv &w) {
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("frmimpdiv.png"));
    });
    Pendant<frmAffichette>([] { frmAffichette::Affiche(); }, [&](frmAffichette &w) {
        // A plain red picture made in memory gives the poster window something to show without
        // needing an image file.
        QImage img(300, 420, QImage::Format_RGB32);
        img.fill(QColor(160, 40, 40));
        w.setImage(img);
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("frmAffichette.png"));
    });
    Pendant<FrmEtiq>([] { FrmEtiq::AfficheInfos(); }, [&](FrmEtiq &w) {
        // Selects the ninth label, so that the picture shows a selected label away from the first
        // position.
        w.Selectionne(8);
        cvtest::FormRunner(&w, false).saveScreenshot(dossier + QStringLiteral("FrmEtiq1.png"));
    });
}

CV_TEST_MAIN(TestFenetresImpression)
#include "tst_fenetresimpression.moc"

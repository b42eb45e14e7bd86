// The windows that load their state at activation, walked as the user meets them on a small
// base: each one shown and active, an action that raises a real message box, the box closed by
// its button; then the window must show what it showed before (nothing was loaded again behind
// the box) and the base must hold what it held. The windows that come back to the user after
// another of the program's windows (the main window after the picture viewer) are walked too.
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EditeurNoms.h"
#include "EditeursTest.h"
#include "EtatFenetre.h"
#include "Fiche.h"
#include "Form.h"
#include "Form2.h"
#include "Class1.h"
#include "FormRunner.h"
#include "Forms.h"
#include "FrmAdresse.h"
#include "FrmImpDiv.h"
#include "IconesEditeurs.h"
#include "Fenetres.h"
#include "Postit.h"
#include "Prets.h"
#include "TestMain.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Videotheque;

namespace {

const QString Martin = QStringLiteral("Martin, Paul");

// One window of the walk: how it is opened on its base, what the user does that raises a
// message, what the window shows and what the base holds.
struct Marche
{
    std::function<Forms::Form *()> ouvre;
    std::function<void(Forms::Form &)> agit;
    std::function<QStringList(Forms::Form &)> etat;
    std::function<QStringList()> base;
};

QStringList enabled(Forms::Form &f, const char16_t *nom, int nombre)
{
    QStringList r;
    for (int i = 0; i < nombre; ++i)
        r << QStringLiteral("%1(%2) %3").arg(QString::fromUtf16(nom)).arg(i).arg(Forms::isEnabled(f.control(nom, i)));
    return r;
}

// Closes the next message box with its first button, as the user clicks it, after `pendant`
// ran while the box is up; counts the boxes.
void fermeLaBoite(int &boites, std::function<void()> pendant = {})
{
    cvtest::FormRunner::whenModal([&boites, pendant](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY2(box, "a message box was awaited");
        ++boites;
        if (pendant)
            pendant();
        box->buttons().constFirst()->click();
    });
}

const QStringList Acteurs{"Un, Ann",   "Deux, Bob",  "Trois, Cid", "Quatre, Dan",
                          "Cinq, Eve", "Six, Fay",   "Sept, Gil",  "Huit, Hal"};

void collectionActeurs()
{
    TypeListe = 1;
    const ModeListe &m = ModeDeListe(1);
    cvtest::OuvreCollection(
        [&](cvtest::BaseBuilder &b) {
            cvtest::Champs champs;
            for (int i = 0; i < Acteurs.size(); ++i)
                champs.emplace_back(m.champs.at(i), Acteurs.at(i));
            b.film(QStringLiteral("FILM"), champs).film(QStringLiteral("AUTRE"));
            for (const QString &n : Acteurs)
                b.acteur(QStringLiteral("FILM"), n);
            b.ligne(m.tableNoms, {{m.libelle, "Neuf, Nina"}, {m.compteur, 0}});
        },
        QStringLiteral("FILM"));
}

QStringList baseActeurs()
{
    QStringList r;
    for (const QStringList &l : cvtest::Lignes(QStringLiteral("SELECT titre, acteur1, acteur8, dtmodif FROM movie ORDER BY titre")))
        r << l.join(u'|');
    for (const QStringList &l : cvtest::Lignes(QStringLiteral("SELECT nom, titre FROM listact ORDER BY nom, titre")))
        r << l.join(u'|');
    return r;
}

Marche noms(const QString &ajout)
{
    return {[] {
                collectionActeurs();
                return new frmARCG;
            },
            [ajout](Forms::Form &f) {
                QString nom = ajout;
                static_cast<frmARCG &>(f).AjoutAct(nom);
            },
            [](Forms::Form &f) { return static_cast<frmARCG &>(f).NomsDuFilm(); }, baseActeurs};
}

Marche adresse()
{
    return {[] {
                cvtest::OuvreCollection(
                    [](cvtest::BaseBuilder &b) {
                        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}})
                            .ligne(QStringLiteral("adresse"), {{"a_nom", "Martin, Paul"}, {"a_adr1", "3 rue des Lilas"}})
                            .ligne(QStringLiteral("adresse"), {{"a_nom", "D'Artagnan, Charles"}, {"a_adr1", "Castelmore"}})
                            .ligne(QStringLiteral("adresse"), {{"a_nom", "Durand, Léa"}, {"a_adr1", "8 place d'Armes"}});
                    },
                    QStringLiteral("ALIEN"));
                prets::Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, Martin, QDate(2025, 2, 1));
                auto *f = new prets::FrmAdresse;
                return f;
            },
            [](Forms::Form &f) {
                auto &a = static_cast<prets::FrmAdresse &>(f);
                // The third borrower, who has a film out; then "Supprimer l'emprunteur".
                QTest::mouseClick(a.liste()->viewport(), Qt::LeftButton, {},
                                  a.liste()->visualItemRect(a.liste()->item(2)).center());
                QCOMPARE(Forms::text(a.control(u"Text1")), Martin);
                a.Action(2);
            },
            [](Forms::Form &f) {
                auto &a = static_cast<prets::FrmAdresse &>(f);
                const auto fiche = a.fiche();
                return QStringList{QString::number(a.liste()->currentRow())} + QStringList(fiche.begin(), fiche.end());
            },
            [] {
                QStringList r;
                for (const QStringList &l : cvtest::Lignes(QStringLiteral("SELECT a_nom, a_adr1 FROM adresse ORDER BY a_nom")))
                    r << l.join(u'|');
                for (const QStringList &l : cvtest::Lignes(QStringLiteral("SELECT h_nom, h_titre, h_encours FROM histopret")))
                    r << l.join(u'|');
                return r;
            }};
}

Marche impressions()
{
    return {[] {
                cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN")); },
                                        QStringLiteral("ALIEN"));
                return new frmimpdiv;
            },
            [](Forms::Form &f) {
                // "Statistiques" with no general statistics taken yet.
                QTest::mouseClick(f.control(u"Option1", 4), Qt::LeftButton, {}, QPoint(6, 6));
            },
            [](Forms::Form &f) {
                return enabled(f, u"ButtonEx1", 2)
                       << QStringLiteral("Option2(1) %1").arg(f.ctl<QRadioButton>(u"Option2", 1)->isChecked());
            },
            [] { return QStringList{cvtest::Lignes(QStringLiteral("SELECT count(*) FROM infostat")).value(0)}; }};
}

} // namespace

class TestActivationFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void boiteSurLaFenetre_data();
    void boiteSurLaFenetre();
    void postitGardeSesTouches();
    void retourDeLaVisionneuse();
};

void TestActivationFenetres::init()
{
    cvtest::EtatFenetreDeDepart();
    FormeAppelante = PourFiche;
}

void TestActivationFenetres::cleanup()
{
    cvtest::FermeCollection();
    FermeBase();
}

void TestActivationFenetres::boiteSurLaFenetre_data()
{
    QTest::addColumn<int>("cas");
    QTest::addColumn<QStringList>("apres"); // the window's state after the box; empty: as under the box
    QTest::newRow("name list editor: a ninth actor") << 0 << Acteurs;
    QTest::newRow("name list editor: an actor listed twice") << 1 << Acteurs;
    QTest::newRow("address book: a borrower with a film out kept")
        << 2 << QStringList{"2", Martin, "3 rue des Lilas", "", "", "", "", "", ""};
    // The buttons stay usable; the general statistics choice gives way to the directors.
    QTest::newRow("printouts: no general statistics yet")
        << 3 << QStringList{"ButtonEx1(0) 1", "ButtonEx1(1) 1", "Option2(1) 1"};
}

// A message box closing over the window is no return to it: nothing is loaded again.
void TestActivationFenetres::boiteSurLaFenetre()
{
    QFETCH(int, cas);
    QFETCH(QStringList, apres);
    const Marche marches[] = {noms(QStringLiteral("Neuf, Nina")), noms(Acteurs.at(3)), adresse(), impressions()};
    const Marche &m = marches[cas];
    std::unique_ptr<Forms::Form> f(m.ouvre());
    cvtest::FormRunner run(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const QStringList baseAvant = m.base();
    int boites = 0;
    QStringList sousLaBoite;
    fermeLaBoite(boites, [&] { sousLaBoite = m.etat(*f); });
    m.agit(*f);
    QTRY_COMPARE(boites, 1);
    QTest::qWait(50); // the window system's word of the box's closing has come
    QCoreApplication::processEvents();
    if (cas != 3)
        QCOMPARE(m.etat(*f), sousLaBoite);
    QCOMPARE(m.etat(*f), apres);
    QCOMPARE(m.base(), baseAvant);
    f->unload();
}

// Text typed into the post-it stays there: no space marks the film seen, no arrow changes the
// film, in the base or on the screen.
void TestActivationFenetres::postitGardeSesTouches()
{
    cvtest::BaseBuilder b(RepData + FichierBase);
    b.film(QStringLiteral("ALIEN"), {{"vu", "0"}}).film(QStringLiteral("BRAZIL"), {{"vu", "0"}});
    b.ferme();
    TitreEnCours = QStringLiteral("ALIEN");
    PostitVisible = true;
    RetireFenetre(QStringLiteral("Form2"));
    Form2 f;
    f.resize(1280, 1024);
    f.ChargeBaseComplete();
    cvtest::FormRunner run(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *texte = f.ctl<QPlainTextEdit>("TextPostit");
    QVERIFY(texte && texte->isVisible());
    QTest::mouseClick(texte->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(texte->hasFocus());
    texte->clear();
    QWindow *fenetre = f.windowHandle();
    for (const QChar c : QStringLiteral("un mot"))
        QTest::keyClick(fenetre, c.toLatin1());
    QTest::keyClick(fenetre, Qt::Key_Left);
    QTest::keyClick(fenetre, Qt::Key_Right);
    QCOMPARE(texte->toPlainText(), QStringLiteral("un mot"));
    QCOMPARE(TitreEnCours, QStringLiteral("ALIEN"));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT titre, vu FROM movie ORDER BY titre")),
             (QList<QStringList>{{"ALIEN", "0"}, {"BRAZIL", "0"}}));
    // Out of the note, the space marks the film seen again.
    f.control("Label32")->setFocus();
    QTest::keyClick(fenetre, Qt::Key_Space);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT vu FROM movie WHERE titre = 'ALIEN'")), (QList<QStringList>{{"1"}}));
    Postit::AffichePostit(f, false);
    f.hide();
}

// The main window's buttons are disabled while the picture viewer (the component, with its own
// forms) is in front, and usable again when the viewer closes.
void TestActivationFenetres::retourDeLaVisionneuse()
{
    cvtest::BaseBuilder b(RepData + FichierBase);
    b.film(QStringLiteral("ALIEN"), {{"affiche", "alien.jpg"}});
    b.ferme();
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(RepImages + QStringLiteral("alien.jpg")));
    TitreEnCours = QStringLiteral("ALIEN");
    PostitVisible = false;
    RetireFenetre(QStringLiteral("Form2"));
    Form2 f;
    f.resize(1280, 1024);
    f.ChargeBaseComplete();
    cvtest::FormRunner run(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Activate();
    QVERIFY(Forms::isEnabled(f.control("ButtonEx1", 0)));
    bool grisesPendant = false;
    cvtest::FormRunner::whenModal([&](QWidget *img) {
        grisesPendant = !Forms::isEnabled(f.control("ButtonEx1", 0)) && !Forms::isEnabled(f.control("ButtonEx1", 1));
        img->close();
    });
    NumImage = 0;
    Fiche::AfficheTailleReelle(f, [] { return Fiche::ChargeVisionneuse(QFileInfo(QStringLiteral(CNRAVIMAVU_FILE)).path()); });
    QVERIFY(grisesPendant);
    QVERIFY(Forms::isEnabled(f.control("ButtonEx1", 0)));
    QVERIFY(Forms::isEnabled(f.control("ButtonEx1", 1)));
    f.hide();
}

CV_TEST_MAIN(TestActivationFenetres)
#include "tst_activationfenetres.moc"

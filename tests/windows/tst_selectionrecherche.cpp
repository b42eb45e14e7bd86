// The search's result handed to the main window, as the launcher does it: the search window
// runs, "Sélectionner les films" closes it, the main window is activated. Its film list, its
// arrows and its status bar must then be those of the last search, whether the main window
// was first loaded on all films or on an earlier search.
#include "BaseRecherche.h"
#include "FenetreRecherche.h"

#include "Form2.h"
#include "Form2Etat.h"
#include "Selection.h"
#include "Videotheque.h"

#include "Ctl.h"
#include "Forms.h"
#include "RecordsetModel.h"
#include "TestMain.h"

#include <QListView>
#include <QtTest>

#include <memory>

using namespace Videotheque;

namespace {

const QStringList Scott{QStringLiteral("ALIEN"), QStringLiteral("BLADE RUNNER"), QStringLiteral("GLADIATOR")};
const QStringList Amour{QStringLiteral("ÉTÉ D'AMOUR (L')")};

// A search from the window's controls, its result handed to the main window.
void selectionne(const char *controle, const QString &texte)
{
    frmrecherche recherche;
    recherche.load();
    recherche.show();
    Forms::setText(recherche.control(QString::fromLatin1(controle)), texte);
    recherche.ButtonEx1_Click(0);
    recherche.ButtonEx1_Click(4);
}

// Every title the film list holds, read to its end.
QStringList titresDeLaListe(Form2 &f)
{
    Forms::RecordsetModel *modele = f.modeleFilms();
    if (!modele)
        return {};
    while (modele->canFetchMore())
        modele->fetchMore();
    QStringList r;
    for (int i = 0; i < modele->rowCount(); ++i)
        r << modele->data(modele->index(i, 0)).toString();
    return r;
}

// The titles the next-film arrow walks through, from the current one until it comes back.
QStringList titresDesFleches(Form2 &f)
{
    QStringList r;
    const QString depart = TitreEnCours;
    for (int i = 0; i < 20; ++i) {
        r << TitreEnCours;
        f.Image18_Click();
        if (TitreEnCours == depart)
            break;
    }
    r.sort();
    return r;
}

} // namespace

class TstSelectionRecherche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        cvtest::OuvreBaseRecherche();
        RegistreVideotheque::CleProduit.deleteKey(QStringLiteral("Recherche"));
        RegistreVideotheque::CleRecherche = RegistreVideotheque::CleProduit.create(QStringLiteral("Recherche"));
        ModeSelection = SelectionTous;
        MajListeFilms = SupportsModifies = RelireSelection = false;
        PremierAffichage = false;
    }
    void cleanup()
    {
        ModeSelection = SelectionTous;
        RelireSelection = false;
        cvtest::FermeBaseRecherche();
    }

    void deuxiemeSelectionRemplaceLaListe_data()
    {
        QTest::addColumn<bool>("dAbordTousLesFilms");
        QTest::newRow("main window first opened on all films") << true;
        QTest::newRow("main window first opened on a search") << false;
    }

    void deuxiemeSelectionRemplaceLaListe()
    {
        QFETCH(bool, dAbordTousLesFilms);
        std::unique_ptr<Form2> f;
        const auto ouvreFenetre = [&] {
            f = std::make_unique<Form2>();
            f->ChargeBaseComplete();
            f->show();
            f->Activate();
        };
        if (dAbordTousLesFilms) {
            ouvreFenetre();
            QCOMPARE(titresDeLaListe(*f).size(), 8);
            selectionne("recreal", QStringLiteral("Scott, Ridley"));
            f->Activate();
        } else {
            selectionne("recreal", QStringLiteral("Scott, Ridley"));
            ouvreFenetre();
        }
        QCOMPARE(titresDeLaListe(*f), Scott);
        QCOMPARE(titresDesFleches(*f), Scott);

        // A second search, handed over while the main window stays loaded.
        selectionne("reccletitre", QStringLiteral("amour"));
        f->Activate();
        QCOMPARE(NbFilmsSelection, 1L);
        QCOMPARE(Forms::text(f->control("BarNBSel")), QStringLiteral("1"));
        QCOMPARE(TitreEnCours, Amour.first());
        QCOMPARE(titresDeLaListe(*f), Amour);
        QCOMPARE(titresDesFleches(*f), Amour);

        f->ButtonEx1_Click(0);
        QCOMPARE(Forms::text(f->control("SSPanel4")), QStringLiteral("Liste de 1 film"));
        QCOMPARE(f->listeFilms()->model()->rowCount(), 1);
        QCOMPARE(f->listeFilms()->currentIndex().data().toString(), Amour.first());
        QCOMPARE(Forms::text(f->control("SSPanel2")), Amour.first());
    }
};

CV_TEST_MAIN(TstSelectionRecherche)
#include "tst_selectionrecherche.moc"

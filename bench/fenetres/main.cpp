// Windows on a large collection as their user meets them, and the memory the program keeps
// once they are closed:
// - « Édition de la base » (the raw editor of the maintenance program): from the command to
//   the grid painted, against plain SQLite making the same work copy (the base file copied
//   into the temporary folder), counting the films and reading the grid's first screenfuls of
//   rows (every column, in title order); the grid's first titles are checked against the
//   plain ones;
// - the resident memory of the process before a window opened and once it is closed, read as
//   the program leaves it (the bench hands nothing back to the system itself): the raw editor
//   after a cell changed, « Fermer » and « Non »; « Vérification supports » to its closing
//   message; the general statistics' preview; « Recherche Rapide » after a search for "e".
//   The figure is the first opening's (the one the user meets), the third's beside it.
//
//   bench_fenetres [--films N] [--garde DIR] [--passes N] [--budget]
//
// --garde keeps the generated collection in DIR (and reuses it); --budget (a run for timing,
// never set by CI) fails the raw editor's opening over 200 ms at 100,000 films or more, and a
// window that keeps more than 15 MB once closed.
#include "Collection.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Engine.h"
#include "FrmDBGrid.h"
#include "Forms.h"
#include "FrmVerif.h"
#include "InstallationOutils.h"
#include "JetSql.h"
#include "Mesure.h"
#include "Outils.h"
#include "Processus.h"
#include "RechercheRapide.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Regeneration.h"
#include "Sortie.h"
#include "SqliteUtil.h"
#include "Statistiques.h"
#include "Systeme.h"
#include "TextList.h"
#include "Usage.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Videotheque;

// The usage --help prints.
constexpr const char *Usage =
    "bench_fenetres [--films N] [--garde DIR] [--passes N] [--budget]\n"
    "  the raw editor's opening against plain SQLite, and the memory kept once a window is closed\n"
    "  --films N     the collection's size (100000)\n"
    "  --garde DIR   keeps the generated collection in DIR, and takes it again from there\n"
    "  --passes N    passes of the timed line (5)\n"
    "  --budget      fails an opening over 200 ms at 100,000 films, a window keeping over 15 MB\n";

namespace {

constexpr double BudgetOuvertureMs = 200;
constexpr double BudgetMemoireMo = 15;

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The rows a grid shows first: a few screenfuls.
constexpr int PremieresLignes = 256;

// Plain SQLite's opening of the raw editor: the base copied (the system's own copy from file
// to file, as cp makes it),
// the films counted and the first rows read in title order, every column; their titles.
QStringList ouvertureBrute(const QString &base, const QString &copie, double &temps)
{
    QElapsedTimer t;
    t.start();
    QFile::remove(copie);
    Systeme::CopieFichier(base, copie);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(copie).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Dao::JetSql::registerFunctions(db);
    QStringList titres;
    {
        Dao::detail::Stmt compte(db, QStringLiteral("SELECT count(*) FROM movie"));
        compte.step();
        Dao::detail::Stmt st(db, QStringLiteral("SELECT * FROM movie ORDER BY titre LIMIT %1").arg(PremieresLignes));
        while (st.step()) {
            Mesure::litLigne(st.get());
            titres << st.text(0);
        }
    }
    sqlite3_close_v2(db);
    temps = ms(t);
    QFile::remove(copie);
    return titres;
}

// The raw editor opened on the base "Banc": its time to the grid painted, its first titles.
double ouvreEdition(std::unique_ptr<frmDBGrid> &f, QStringList &titres)
{
    QElapsedTimer t;
    t.start();
    f = std::make_unique<frmDBGrid>();
    f->load();
    f->show();
    QApplication::processEvents();
    auto *grille = f->ctl<QTableView>(u"DBGrid1");
    grille->viewport()->repaint();
    const double temps = ms(t);
    titres.clear();
    if (Forms::RecordsetModel *m = f->Modele()) {
        const int titre = int(m->fields().indexOf(QStringLiteral("titre")));
        for (int i = 0; i < m->rowCount() && i < PremieresLignes; ++i)
            titres << m->data(m->index(i, titre)).toString();
    }
    return temps;
}

// The memory a window keeps: the resident memory before `ouvreEtFerme` and once it returned
// and the events it left were handled, in MB, at its first opening (as the user meets it),
// and after two more.
struct Memoire
{
    double avant = 0, apres = 0, apresTrois = 0;
};
Memoire memoireGardee(const std::function<void()> &ouvreEtFerme)
{
    Memoire m;
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        if (i == 0)
            m.avant = Mesure::memoireResidente();
        ouvreEtFerme();
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        (i == 0 ? m.apres : m.apresTrois) = Mesure::memoireResidente();
    }
    return m;
}

// Closes the first dialog shown (the preview) once it is painted.
void fermeLApercu(bool &vu)
{
    auto *guet = new QTimer;
    guet->setInterval(0);
    QObject::connect(guet, &QTimer::timeout, [guet, &vu] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QDialog *>(w);
            if (!d || !d->isVisible() || qobject_cast<QProgressDialog *>(d))
                continue;
            d->grab();
            vu = true;
            d->reject();
            guet->deleteLater();
            return;
        }
    });
    guet->start();
}

bool ligneMemoire(const char *nom, const Memoire &m, bool juste, bool budget)
{
    const double garde = m.apres - m.avant;
    const bool horsBudget = budget && std::max(garde, m.apresTrois - m.avant) > BudgetMemoireMo;
    std::printf("  %-46s mémoire %6.1f Mo avant, %6.1f Mo fenêtre fermée (%+.1f Mo ; %+.1f Mo après trois)%s%s\n", nom, m.avant,
                m.apres, garde, m.apresTrois - m.avant, juste ? "" : "  FAUX", horsBudget ? "  HORS BUDGET" : "");
    return juste && !horsBudget;
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    const Banc::Processus banc(argc, argv);
    const int films = banc.taillesOu({100000}).last();
    const int passes = std::max(1, banc.valeur("--passes", QStringLiteral("5")).toInt());
    const bool budget = banc.budget;

    const QString chemin = BancOutils::Installe(banc.maison());
    // As the program leaves a collection: its name tables written from the films.
    banc.collection(QStringLiteral("BDD_Banc_%1.mdb"), chemin, films, [](const QString &source, int n) {
        BancCollection::genere(source, n);
        auto db = Dao::Database::open(source);
        Tools::RegenereBase(*db);
    });
    Videotheque::ChargeTableBases();
    // The main program's windows on the same base.
    RegistreVideotheque::OuvreCles();
    RepData = RepDataOutils;
    FichierBase = QStringLiteral("BDD_Banc.mdb");
    NomBase = QStringLiteral("Banc");
    BruitageActif = false;
    std::printf("Fenêtres sur %d films (médianes de %d passes)\n", films, passes);
    bool bon = true;

    // The raw editor's opening, against plain SQLite, in turn.
    {
        QStringList vus, attendus;
        const QString copie = QDir(RepTempOutils).filePath(QStringLiteral("BDD_Banc_brut.mdb"));
        QDir().mkpath(RepTempOutils);
        const Mesure::Paire p = Mesure::enAlternanceMesuree(
            passes,
            [&] {
                Dialogues::Script reponses;
                std::unique_ptr<frmDBGrid> f;
                const double t = ouvreEdition(f, vus);
                f->Ferme();
                return t;
            },
            [&] {
                double t = 0;
                attendus = ouvertureBrute(chemin, copie, t);
                return t;
            });
        const bool juste = !vus.isEmpty() && vus == attendus.mid(0, vus.size());
        const bool horsBudget = budget && films >= 100000 && p.programme > BudgetOuvertureMs;
        std::printf("  « Édition de la base » ouverte, grille peinte %8.1f ms  (SQLite seul : copie, compte et %d premières "
                    "lignes %8.1f ms, x%.2f)%s%s\n",
                    p.programme, PremieresLignes, p.simple, p.rapport, juste ? "" : "  FAUX", horsBudget ? "  HORS BUDGET" : "");
        bon = juste && !horsBudget && bon;
    }

    // The raw editor: a cell changed, « Fermer », « Non ».
    {
        bool juste = true;
        const Memoire m = memoireGardee([&] {
            Dialogues::Script reponses;
            reponses.repond(Dialogues::vbNo);
            QStringList titres;
            std::unique_ptr<frmDBGrid> f;
            ouvreEdition(f, titres);
            auto *grille = f->ctl<QTableView>(u"DBGrid1");
            const QModelIndex cellule = grille->model()->index(2, 1);
            juste = juste && grille->model()->setData(cellule, QStringLiteral("X"));
            f->Ferme();
            f.reset();
            juste = juste && reponses.questions().size() == 1;
        });
        bon = ligneMemoire("« Édition de la base », une cellule, « Non »", m, juste, budget) && bon;
    }

    // « Vérification supports », to its closing message.
    {
        bool juste = true;
        const Memoire m = memoireGardee([&] {
            Dialogues::Script reponses;
            reponses.parDefaut();
            {
                frmVerif f;
                f.load();
                f.show();
                QApplication::processEvents();
                f.unload();
            }
            juste = juste && reponses.questions().size() == 1
                    && reponses.questions().first().texte.contains(QStringLiteral("Vérification des supports terminée"));
        });
        bon = ligneMemoire("« Vérification supports »", m, juste, budget) && bon;
    }

    // The main program's base for the next two.
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();
    TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();

    // The general statistics' preview.
    {
        bool juste = true;
        const Memoire m = memoireGardee([&] {
            bool vu = false;
            fermeLApercu(vu);
            impression::ImprimeDonnees(impression::ModeleStatGen, impression::DonneesStatGen(), true, nullptr);
            juste = juste && vu;
        });
        bon = ligneMemoire("aperçu des statistiques générales", m, juste, budget) && bon;
    }

    // « Recherche Rapide »: "e", then « Fermer ».
    {
        bool juste = true;
        const Memoire m = memoireGardee([&] {
            frmQuick f;
            f.load();
            f.show();
            QApplication::processEvents();
            Forms::setText(f.control(u"Text1"), QStringLiteral("e"));
            f.ChercheFilms();
            QApplication::processEvents();
            juste = juste && f.ctl<Forms::TextList>(u"List1")->count() > 0;
            f.unload();
        });
        bon = ligneMemoire("« Recherche Rapide » de \"e\"", m, juste, budget) && bon;
    }
    RsFilms.reset();
    BaseFilms.reset();
    return bon ? 0 : 1;
}

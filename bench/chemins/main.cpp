// Paths a user waits on in the windows, from the action to the window idle again, each against
// plain SQLite doing the least work that gives the same result, at each size given:
// - the maintenance program's raw editor: a cell of the grid, the base idle, then Ctrl+End
//   (the grid on its last film; plain SQLite: the count and the last rows in title order);
//   its memory at the end and once the window is closed;
// - the maintenance program's « Vérification supports », which checks as it opens, to its
//   closing message (plain SQLite: the rows of supports, video files and films it reads); its
//   memory before, its peak, and once the window is closed;
// - the maintenance program's « Suppression rapide » opened (plain SQLite: every title in
//   title order);
// - the main window's film list: its first End (plain SQLite: the count and the last titles);
// - the maintenance program's « Informations » opened, then its counts written (counted on a
//   second connection meanwhile; plain SQLite: the same counts, each as one statement without
//   order, and the 31 films added last);
// - « Nouveaux prêts de films » opened (plain SQLite: the count of the films with a support and
//   the first titles of its list), then its count written in the film frame's caption (counted on
//   a second connection meanwhile); its memory opened and once closed;
// - the record's actor chooser opened over the main window, then End in its list of every
//   actor (plain SQLite: the count of the actors and the last names in their order); its
//   opening on the film whose first actor comes last, the list read up to that name;
// - a film deleted from the main window (dropped on the trash, "Oui"), to the window idle on the
//   film before it, and to its counters written (plain SQLite: its names one film less, its
//   links and rows deleted in one transaction, and the record of the film before it read); its
//   links gone and its first actor's counter one less are checked.
// Each collection is regenerated first, as the program leaves it (name tables and links), before
// any window opens it. A path that meets an error of the program tells it and fails the bench;
// the next paths run.
// A path whose counts come after the window (« Informations », « Nouveaux prêts », the main
// window's counters after a deletion or the new-film window) is given twice: the window against
// the floor of what it shows, then its counts written against the floor giving those counts.
// Memory is read as the program holds it (nothing given back to the system by the bench).
// Each side is timed in turn (Mesure::enAlternanceMesuree); the row reached is checked against
// plain SQLite's, and a wrong one fails the bench.
//
//   bench_chemins [--films N]... [--garde DIR] [--seulement edition|infos|verif|rapide|liste|prets|acteurs|nouveau|suppression] [--budget]
//
// --garde keeps the generated collections in DIR and uses them again; --budget (a run for
// timing, never set by CI) also fails a path over 200 ms.
#include "Base.h"
#include "Cibles.h"
#include "Collection.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EditeurNoms.h"
#include "FicheEtat.h"
#include "Forms.h"
#include "ListesEtat.h"
#include "ListesNoms.h"
#include "Engine.h"
#include "Fenetres.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Widgets.h"
#include "FrmDBGrid.h"
#include "FrmPret.h"
#include "FrmSup.h"
#include "FrmVerif.h"
#include "Infos.h"
#include "Newmov.h"
#include "InstallationOutils.h"
#include "JetSql.h"
#include "JetText.h"
#include "Mesure.h"
#include "Outils.h"
#include "Processus.h"
#include "RecordsetModel.h"
#include "Regeneration.h"
#include "RegistreVideotheque.h"
#include "SqliteUtil.h"
#include "Usage.h"
#include "Verif.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QListView>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <array>
#include <cstdio>
#include <exception>
#include <numeric>
#include <functional>
#include <memory>

// The usage --help prints.
constexpr const char *Usage =
    "bench_chemins [--films N]... [--garde DIR] [--seulement CHEMIN] [--budget]\n"
    "  Paths a user waits on, from the action to the window idle, each against plain SQLite\n"
    "  giving the same result; the row, count or film reached is checked.\n"
    "  --films N          size of a collection (10,000 and 100,000)\n"
    "  --garde DIR        keeps the generated collections in DIR and uses them again\n"
    "  --seulement CHEMIN edition|infos|verif|rapide|liste|prets|acteurs|nouveau|suppression\n"
    "  --budget           also fails a path over 200 ms (a run for timing)\n";

namespace {

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The time of `travail`, in milliseconds.
double chrono(const std::function<void()> &travail)
{
    QElapsedTimer t;
    t.start();
    travail();
    return ms(t);
}

// The window idle a moment, as between two clicks: the event loop waits (pending statements
// are settled then).
void repos()
{
    QEventLoop boucle;
    QTimer::singleShot(30, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void touche(QWidget *w, int cle, Qt::KeyboardModifiers mod)
{
    QKeyEvent appui(QEvent::KeyPress, cle, mod);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, mod);
    QApplication::sendEvent(w, &relache);
    QApplication::processEvents();
}

// Plain SQLite on the base: the number of films and the last `n` rows in title order (every
// column), the last title given back.
QString DerniersBruts(sqlite3 *brut, const QString &colonnes, int n, long &films)
{
    {
        Dao::detail::Stmt st(brut, QStringLiteral("SELECT count(*) FROM movie"));
        st.step();
        films = long(st.int64(0));
    }
    Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT %1 FROM movie ORDER BY titre DESC LIMIT ?").arg(colonnes)));
    st.bind(1, cv::Value(n));
    QString dernier;
    while (st.step()) {
        if (dernier.isEmpty())
            dernier = st.text(0);
        Mesure::litLigne(st.get());
    }
    return dernier;
}

// Runs `travail` in the main window of the run, opened as the program opens it (its counts on
// the reader thread), on the collection now in place; the window is hidden after.
void DansFenetrePrincipale(const std::function<void(Form2 &)> &travail)
{
    Videotheque::MajListeFilms = true; // another collection: loaded again as the window shows
    std::exception_ptr erreur;
    std::function<void()> etape = [&] {
        // Once the window is shown, in its own loop (not from events its activation lets through).
        if (!Form2::Instance() || !Form2::Instance()->isVisible() || QThread::currentThread()->loopLevel() < 1) {
            QTimer::singleShot(10, etape);
            return;
        }
        Form2 &f = *Form2::Instance();
        f.resize(1280, 1024);
        // An error of the program leaves the window's loop as the work ends, and the path.
        try {
            Form2::AttendsCompteurs();
            QApplication::processEvents();
            travail(f);
        } catch (...) {
            erreur = std::current_exception();
        }
        f.hide(); // ends its loop (the main window unloads through « Quitter » only)
    };
    QTimer::singleShot(10, etape);
    Videotheque::TitreEnCours.clear();
    Videotheque::OuvreFenetre(QStringLiteral("Form2"));
    if (erreur)
        std::rethrow_exception(erreur);
}

// A path that met an error of the program: told, and the bench fails; the next paths run.
bool echec(const char *chemin, const std::exception &e)
{
    std::printf("  %-34s erreur du programme : %s  FAUX\n", chemin, e.what());
    return false;
}

// The time a window takes to open and show; `verifie` then looks at it (the films counted in
// `films`), before it is unloaded.
template <class Fenetre>
double Ouverture(long films, bool &juste, const std::function<bool(Fenetre &, long)> &verifie)
{
    QElapsedTimer t;
    t.start();
    auto f = std::make_unique<Fenetre>();
    f->load();
    f->show();
    QApplication::processEvents();
    const double temps = ms(t);
    juste = juste && verifie(*f, films);
    f->unload();
    return temps;
}

// The name tables, their name and counter columns, and their link tables.
struct NomsLies
{
    const char *noms, *libelle, *compteur, *liens;
};
constexpr NomsLies NomsEtLiens[] = {{"real", "lib", "nbf", "lstreal"}, {"composit", "lib", "nbf", "lstcompo"},
                                    {"genre", "lib_", "nbf_", "lstgenre"}, {"acteur", "lib_", "nbf_", "listact"},
                                    {"pays", "abv_", "nbf_", "lstpays"}};

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A path's second moment (its counts written) against the floor giving those counts: the
// medians of the passes, each side timed in the same passes.
Mesure::Paire secondeMesure(const std::vector<double> &programme, const std::vector<double> &simple)
{
    const double a = mediane(programme), b = mediane(simple);
    return {a, b, b > 0 ? a / b : 0};
}

bool rapport(const char *nom, const Mesure::Paire &p, bool juste, bool budget, const QString &plus = {})
{
    std::printf("  %-34s %9.1f ms   (SQLite seul %7.1f ms, x%.1f)%s%s\n", nom, p.programme, p.simple, p.rapport,
                qPrintable(plus), juste ? "" : "  FAUX");
    return juste && (!budget || p.programme < 200);
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    const Banc::Processus banc(argc, argv);
    const QList<int> tailles = banc.taillesOu({10000, 100000});
    const bool budget = banc.budget;
    const auto mesure = [&banc](const char *chemin) { return banc.mesure(chemin); };

    // The maintenance program's settings and its table of bases.
    const QString chemin = BancOutils::Installe(banc.maison());
    const QString data = Videotheque::RepDataOutils;
    // The main program's on the same base.
    Videotheque::RepData = data;
    Videotheque::RepImages = data + QStringLiteral("Images/");
    QDir().mkpath(Videotheque::RepImages);
    Videotheque::FichierBase = QStringLiteral("BDD_Banc.mdb");
    Videotheque::NomBase = QStringLiteral("Banc");
    Videotheque::BaseEnEcriture = true;
    Videotheque::BruitageActif = false;
    Videotheque::PremierAffichage = true;
    Form2::Enregistre();

    bool bon = true;
    for (const int films : tailles) {
        std::printf("--- %d films\n", films);
        Videotheque::FermeBase(); // the main window's, on the collection before
        // As the program leaves a collection: its name tables and their links written from the
        // films by the regeneration, before any window opens it (a write of the bench's own
        // beside an open main window would wait on the rows its list reads).
        banc.collection(QStringLiteral("BDD_Banc_%1.mdb"), chemin, films, [](const QString &c, int n) { BancCollection::genere(c, n); },
                        [](const QString &source) {
                            auto db = Dao::Database::open(source);
                            bool liee = false;
                            {
                                Dao::detail::Stmt liens(db->handle(), QStringLiteral("SELECT count(*) FROM listact"));
                                liee = liens.step() && liens.int64(0) > 0;
                            }
                            if (liee)
                                return;
                            QElapsedTimer t;
                            t.start();
                            Tools::RegenereBase(*db);
                            std::printf("  collection régénérée en %.1f s\n", double(t.elapsed()) / 1000);
                        });
        Videotheque::ChargeTableBases();
        sqlite3 *brut = nullptr;
        sqlite3_open_v2(QFile::encodeName(chemin).constData(), &brut, SQLITE_OPEN_READONLY, nullptr);
        Dao::JetSql::registerFunctions(brut);

        // The raw editor: a cell, the base idle, then Ctrl+End.
        if (mesure("edition")) try {
            bool juste = true;
            double avant = 0, auBout = 0, apres = 0;
            const auto programme = [&] {
                Mesure::remetPointeTelle();
                avant = Mesure::memoireResidente();
                auto f = std::make_unique<frmDBGrid>();
                f->load();
                f->show();
                auto *grille = f->ctl<QTableView>(u"DBGrid1");
                QApplication::processEvents();
                grille->setFocus();
                grille->setCurrentIndex(grille->model()->index(2, 1));
                repos();
                QElapsedTimer t;
                t.start();
                touche(grille, Qt::Key_End, Qt::ControlModifier);
                const double temps = ms(t);
                auBout = Mesure::memoireResidente();
                const QModelIndex ici = grille->currentIndex();
                long n = 0;
                const QString dernier = DerniersBruts(brut, QStringLiteral("titre"), 1, n);
                const int titre = int(f->Modele()->fields().indexOf(QStringLiteral("titre")));
                const QString vu = grille->model()->data(grille->model()->index(ici.row(), titre)).toString();
                if (ici.row() != n - 1 || vu != dernier)
                    std::printf("  la grille est au rang %d (%s), le dernier film est au rang %ld (%s)\n", ici.row(),
                                qPrintable(vu), n - 1, qPrintable(dernier));
                juste = juste && ici.row() == n - 1 && vu == dernier;
                f->Ferme();
                f.reset();
                QApplication::processEvents();
                Mesure::remetPointeTelle();
                apres = Mesure::memoireResidente();
                return temps;
            };
            const auto simple = [&] {
                long n = 0;
                return chrono([&] { DerniersBruts(brut, QStringLiteral("*"), 40, n); });
            };
            const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
            bon = rapport("édition brute : cellule, Ctrl+Fin", p, juste, budget,
                          QStringLiteral("  mémoire %1 -> %2 Mo, %3 Mo fenêtre fermée").arg(avant, 0, 'f', 0).arg(auBout, 0, 'f', 0).arg(apres, 0, 'f', 0))
                  && bon;
        } catch (const std::exception &e) {
            bon = echec("edition", e) && bon;
        }

        // The maintenance program's « Informations », opened, then its counts written.
        if (mesure("infos")) try {
            bool juste = true;
            std::vector<double> ecrits;
            const auto programme = [&] {
                long n = 0;
                DerniersBruts(brut, QStringLiteral("titre"), 0, n);
                QElapsedTimer t;
                t.start();
                auto f = std::make_unique<infos>();
                f->load();
                f->show();
                QApplication::processEvents();
                const double temps = ms(t);
                const auto nombre = [&](const char16_t *boite) {
                    return f->ctl<QLabel>(boite)->text().remove(QRegularExpression(QStringLiteral("\\D"))).toLong();
                };
                while (f->ctl<QLabel>(u"LnbPrets")->text().isEmpty() && t.elapsed() < 20000)
                    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                ecrits.push_back(ms(t));
                Dao::detail::Stmt avec(brut, QStringLiteral("SELECT count(*) FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN "
                                                            "('1','2','3','4','5','6','7') UNION ALL SELECT d_titre FROM divx)"));
                avec.step();
                juste = juste && nombre(u"Lnbfilms") == n && nombre(u"Lnbk7") == avec.int64(0);
                f->unload();
                return temps;
            };
            // The window's opening shows the films added last; its counts come after, each
            // against its own floor.
            std::vector<double> comptesSimples;
            const auto simple = [&] {
                QElapsedTimer t;
                t.start();
                {
                    Dao::detail::Stmt st(brut, QStringLiteral("SELECT titre FROM movie ORDER BY dtajout DESC, titre LIMIT 31"));
                    while (st.step())
                        Mesure::litLigne(st.get());
                }
                const double ouverture = ms(t);
                const char *const comptes[] = {
                    "SELECT count(*) FROM movie",
                    "SELECT titre FROM movie ORDER BY dtajout DESC, titre LIMIT 31",
                    "SELECT count(*) FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN ('1','2','3','4','5','6','7') "
                    "UNION ALL SELECT d_titre FROM divx)",
                    "SELECT count(*) FROM movie WHERE trim(affiche) <> '' AND upper(trim(affiche)) <> 'MOVET.BMP'",
                    "SELECT count(*) FROM movie WHERE trim(ifnull(rep_ima, '')) <> '' OR (trim(ifnull(titraf, '')) <> '' AND rep_dvd > '0')",
                    "SELECT count(*) FROM real", "SELECT count(*) FROM acteur", "SELECT count(*) FROM composit",
                    "SELECT count(*) FROM movie WHERE trim(ifnull(audio_titre, '')) <> '' OR trim(ifnull(wavefic, '')) <> ''",
                    "SELECT count(*) FROM histopret WHERE h_encours = '1'"};
                for (const char *q : comptes) {
                    Dao::detail::Stmt st(brut, QString::fromUtf8(q));
                    while (st.step())
                        Mesure::litLigne(st.get());
                }
                comptesSimples.push_back(ms(t));
                return ouverture;
            };
            const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
            bon = rapport("« Informations » ouverte", p, juste, budget) && bon;
            bon = rapport("« Informations » : comptes écrits", secondeMesure(ecrits, comptesSimples), juste, budget) && bon;
        } catch (const std::exception &e) {
            bon = echec("infos", e) && bon;
        }

        // The maintenance program's « Vérification supports », to its closing message, on its
        // own copy of the collection with a few hundred faults of each kind.
        if (mesure("verif")) try {
            const QString copie = Videotheque::RepDataOutils + QStringLiteral("BDD_Verif.mdb");
            const QString table = Videotheque::RepDataOutils + QStringLiteral("BDD_Verif.dat");
            sqlite3 *brutVerif = nullptr;
            // The run's own base again after the path, whatever it met.
            const std::unique_ptr<void, std::function<void(void *)>> remise(&brutVerif, [&](void *) {
                sqlite3_close(brutVerif);
                Videotheque::NomBaseOutils = QStringLiteral("Banc");
                Videotheque::FichierBaseOutils = QStringLiteral("BDD_Banc.mdb");
                QFile::remove(copie);
                QFile::remove(table);
                Videotheque::ChargeTableBases();
            });
            QFile::remove(copie);
            QFile::copy(chemin, copie);
            BancVerif::Abime(copie, films);
            {
                QFile d(table);
                d.open(QIODevice::WriteOnly);
                d.write("Verif\r\n01/01/1980\r\n");
            }
            Videotheque::ChargeTableBases();
            Videotheque::NomBaseOutils = QStringLiteral("Verif");
            Videotheque::FichierBaseOutils = QStringLiteral("BDD_Verif.mdb");
            sqlite3_open_v2(QFile::encodeName(copie).constData(), &brutVerif, SQLITE_OPEN_READONLY, nullptr);
            Dao::JetSql::registerFunctions(brutVerif);

            bool juste = true;
            BancVerif::Comptes vus, bruts;
            double avant = 0, pointe = 0, apres = 0;
            const auto programme = [&] {
                Dialogues::Script reponses;
                reponses.parDefaut();
                Mesure::remetPointeTelle();
                avant = Mesure::memoireResidente();
                const double temps = Ouverture<frmVerif>(0, juste, [&](frmVerif &f, long) {
                    vus = BancVerif::Lit(f);
                    return vus.films > 0;
                });
                pointe = Mesure::pointeMemoire();
                QApplication::processEvents();
                Mesure::remetPointeTelle();
                apres = Mesure::memoireResidente();
                juste = juste && reponses.questions().size() == 1
                        && reponses.questions().first().texte.contains(QStringLiteral("Vérification des supports terminée"));
                return temps;
            };
            const auto simple = [&] { return chrono([&] { bruts = BancVerif::Brute(brutVerif); }); };
            const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
            const auto somme = [](const std::array<long, 7> &ligne) {
                return std::accumulate(ligne.begin(), ligne.end(), 0L, [](long a, long b) { return a + std::max(b, 0L); });
            };
            // The window's figures and lists against the floor's, each one.
            for (const QString &ecart : BancVerif::Ecarts(vus, bruts)) {
                juste = false;
                std::printf("  vérification : %s\n", qPrintable(ecart));
            }
            bon = rapport("« Vérification supports »", p, juste, budget,
                          QStringLiteral("  mémoire %1 Mo, pointe %2 Mo, %3 Mo fenêtre fermée; %4 films avec supports, "
                                         "manquants %5, isolés %6, sans n° %7")
                              .arg(avant, 0, 'f', 0)
                              .arg(pointe, 0, 'f', 0)
                              .arg(apres, 0, 'f', 0)
                              .arg(vus.films)
                              .arg(somme(vus.lignes[3]))
                              .arg(somme(vus.lignes[4]))
                              .arg(somme(vus.lignes[5])))
                  && bon;
        } catch (const std::exception &e) {
            bon = echec("verif", e) && bon;
        }

        // The maintenance program's « Suppression rapide », opened.
        if (mesure("rapide")) try {
            bool juste = true;
            const auto programme = [&] {
                long n = 0;
                DerniersBruts(brut, QStringLiteral("titre"), 0, n);
                return Ouverture<frmSup>(n, juste, [](frmSup &f, long compte) {
                    return f.ctl<QListWidget>(u"DBList1")->count() == compte;
                });
            };
            const auto simple = [&] {
                return chrono([&] {
                    Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie ORDER BY titre")));
                    while (st.step())
                        Mesure::litLigne(st.get());
                });
            };
            const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
            bon = rapport("« Suppression rapide » ouverte", p, juste, budget) && bon;
        } catch (const std::exception &e) {
            bon = echec("rapide", e) && bon;
        }

        // The main window's film list: its first End (a new list at each pass).
        if (mesure("liste")) try {
            bool juste = true;
            double avant = 0, auBout = 0;
            DansFenetrePrincipale([&](Form2 &fenetre) {
                const auto programme = [&] {
                    fenetre.ChargeBaseComplete(true);
                    Form2::AttendsCompteurs();
                    fenetre.ButtonEx1_Click(0);
                    QApplication::processEvents();
                    QListView *liste = fenetre.listeFilms();
                    liste->setFocus();
                    liste->setCurrentIndex(liste->model()->index(0, 0));
                    repos();
                    Mesure::remetPointeTelle();
                    avant = Mesure::memoireResidente();
                    QElapsedTimer t;
                    t.start();
                    touche(liste, Qt::Key_End, Qt::NoModifier);
                    const double temps = ms(t);
                    auBout = Mesure::memoireResidente();
                    long n = 0;
                    const QString dernier = DerniersBruts(brut, QStringLiteral("titre"), 1, n);
                    const QString vu = liste->currentIndex().data().toString();
                    if (liste->currentIndex().row() != n - 1 || vu != dernier)
                        std::printf("  la liste est au rang %d (%s), le dernier film est au rang %ld (%s)\n",
                                    liste->currentIndex().row(), qPrintable(vu), n - 1, qPrintable(dernier));
                    juste = juste && liste->currentIndex().row() == n - 1 && vu == dernier;
                    fenetre.Form_Click(); // the list panel closed
                    return temps;
                };
                const auto simple = [&] {
                    long n = 0;
                    return chrono([&] { DerniersBruts(brut, QStringLiteral("titre"), 40, n); });
                };
                const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
                bon = rapport("liste des films : première Fin", p, juste, budget,
                              QStringLiteral("  mémoire %1 -> %2 Mo").arg(avant, 0, 'f', 0).arg(auBout, 0, 'f', 0))
                      && bon;
            });
        } catch (const std::exception &e) {
            bon = echec("liste", e) && bon;
        }
        // « Nouveaux prêts de films », opened over the main window.
        if (mesure("prets")) try {
            bool juste = true;
            double avant = 0, ouverte = 0, apres = 0;
            std::vector<double> comptes;
            DansFenetrePrincipale([&](Form2 &) {
                const auto programme = [&] {
                    Mesure::remetPointeTelle();
                    avant = Mesure::memoireResidente();
                    QElapsedTimer t;
                    t.start();
                    Dialogues::Script reponses; // the collection has no borrower yet: the window says so
                    reponses.parDefaut();
                    auto f = std::make_unique<Videotheque::prets::FrmPret>();
                    f->load();
                    f->show();
                    QApplication::processEvents();
                    const double temps = ms(t);
                    // The number of films in the frame's caption, counted meanwhile.
                    const auto compte = [&] {
                        QString texte = Forms::text(f->control(u"frame2"));
                        return texte.remove(QRegularExpression(QStringLiteral("\\D"))).toLong();
                    };
                    while (compte() == 0 && t.elapsed() < 20000)
                        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                    comptes.push_back(ms(t));
                    ouverte = Mesure::memoireResidente();
                    Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral(
                                                   "SELECT titre FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN "
                                                   "('1','2','3','4','5','6','7') UNION ALL SELECT d_titre FROM divx) ORDER BY titre LIMIT 1")));
                    const QString premier = st.step() ? st.text(0) : QString();
                    Dao::detail::Stmt nombre(brut, Dao::JetSql::rewrite(QStringLiteral(
                                                       "SELECT count(*) FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN "
                                                       "('1','2','3','4','5','6','7') UNION ALL SELECT d_titre FROM divx)")));
                    nombre.step();
                    juste = juste && f->films()->model()->index(0, 0).data().toString() == premier && compte() == nombre.int64(0);
                    f->unload();
                    f.reset();
                    QApplication::processEvents();
                    Mesure::remetPointeTelle();
                    apres = Mesure::memoireResidente();
                    return temps;
                };
                // The opening shows the first titles of the list; its count comes after.
                std::vector<double> comptesSimples;
                const auto simple = [&] {
                    QElapsedTimer t;
                    t.start();
                    double ouverture = 0;
                    for (const char *q : {"SELECT titre FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN "
                                          "('1','2','3','4','5','6','7') UNION ALL SELECT d_titre FROM divx) ORDER BY titre LIMIT 40",
                                          "SELECT count(*) FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN "
                                          "('1','2','3','4','5','6','7') UNION ALL SELECT d_titre FROM divx)"}) {
                        Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QString::fromUtf8(q)));
                        while (st.step())
                            Mesure::litLigne(st.get());
                        if (ouverture == 0)
                            ouverture = ms(t);
                    }
                    comptesSimples.push_back(ms(t));
                    return ouverture;
                };
                const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
                bon = rapport("« Nouveaux prêts de films » : compte écrit", secondeMesure(comptes, comptesSimples), juste, budget)
                      && bon;
                bon = rapport("« Nouveaux prêts de films » ouverte", p, juste, budget,
                              QStringLiteral("  mémoire %1 -> %2 Mo, %3 Mo fenêtre fermée")
                                  .arg(avant, 0, 'f', 0)
                                  .arg(ouverte, 0, 'f', 0)
                                  .arg(apres, 0, 'f', 0))
                      && bon;
            });
        } catch (const std::exception &e) {
            bon = echec("prets", e) && bon;
        }

        // The actor chooser of the record: End in its list of every actor.
        if (mesure("acteurs")) try {
            bool juste = true;
            double ouverture = 0, ouvertureAuBout = 0;
            qint64 noms = 0;
            std::vector<double> ouvertures;
            const Videotheque::ModeListe &m = Videotheque::ModeDeListe(1);
            // The chooser opened for the record's film, its time of opening in `temps`.
            const auto ouvreChoix = [](std::vector<double> &temps) {
                Videotheque::TypeListe = 1;
                Videotheque::FormeAppelante = 1;
                QElapsedTimer o;
                o.start();
                auto f = std::make_unique<frmARCG>();
                f->load();
                f->show();
                QApplication::processEvents();
                temps.push_back(ms(o));
                return f;
            };
            DansFenetrePrincipale([&](Form2 &fenetre) {
                const auto programme = [&] {
                    auto f = ouvreChoix(ouvertures);
                    auto *liste = f->ctl<QListView>(u"DBList1");
                    liste->setFocus();
                    repos();
                    QElapsedTimer t;
                    t.start();
                    touche(liste, Qt::Key_End, Qt::NoModifier);
                    const double temps = ms(t);
                    Dao::detail::Stmt dernier(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT [%1], (SELECT count(*) FROM [%2]) FROM [%2] "
                                                                                        "ORDER BY [%1] DESC LIMIT 1")
                                                                             .arg(m.libelle, m.tableNoms)));
                    dernier.step();
                    noms = dernier.int64(1);
                    const bool ok = liste->currentIndex().data().toString() == dernier.text(0)
                                    && liste->currentIndex().row() == dernier.int64(1) - 1;
                    if (!ok)
                        std::printf("  la liste des acteurs est au rang %d (%s), le dernier est au rang %lld (%s)\n",
                                    liste->currentIndex().row(), qPrintable(liste->currentIndex().data().toString()),
                                    dernier.int64(1) - 1, qPrintable(dernier.text(0)));
                    juste = juste && ok;
                    f->unload();
                    return temps;
                };
                const auto simple = [&] {
                    return chrono([&] {
                        Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT count(*) FROM [%1]").arg(m.tableNoms)));
                        st.step();
                        Dao::detail::Stmt derniers(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [%1] DESC LIMIT 40")
                                                                                  .arg(m.libelle, m.tableNoms)));
                        while (derniers.step())
                            Mesure::litLigne(derniers.get());
                    });
                };
                const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
                std::sort(ouvertures.begin(), ouvertures.end());
                ouverture = ouvertures[ouvertures.size() / 2];
                // The film whose first actor comes last: the chooser opens on that name, its
                // list read up to it.
                QString film;
                {
                    Dao::detail::Stmt dernierActeur(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie ORDER BY acteur1 DESC LIMIT 1")));
                    dernierActeur.step();
                    film = dernierActeur.text(0);
                } // its read ended: the record shown may be mended
                Videotheque::RsFilms->seek(QStringLiteral("="), {film});
                fenetre.AfficheFiche();
                std::vector<double> auBout;
                for (int i = 0; i < 3; ++i) {
                    auto f = ouvreChoix(auBout);
                    juste = juste && f->NomCourant() == Videotheque::NomsStockesFilm(*Videotheque::BaseFilms, m, film).value(0).trimmed();
                    f->unload();
                }
                std::sort(auBout.begin(), auBout.end());
                ouvertureAuBout = auBout[auBout.size() / 2];
                bon = rapport("choix des acteurs : Fin", p, juste, budget,
                              QStringLiteral("  %1 noms, ouverte en %2 ms, sur le dernier nom en %3 ms")
                                  .arg(noms)
                                  .arg(ouverture, 0, 'f', 0)
                                  .arg(ouvertureAuBout, 0, 'f', 0))
                      && bon;
            });
        } catch (const std::exception &e) {
            bon = echec("acteurs", e) && bon;
        }

        // The new-film window closed by « Fermer » without a film added: to the main window idle
        // again (its list loaded again, as the window asks on closing), then to its counters written.
        if (mesure("nouveau")) try {
            bool juste = true;
            std::vector<double> comptes;
            double memoireAvant = 0, memoireApres = 0;
            DansFenetrePrincipale([&](Form2 &) {
                const auto programme = [&] {
                    const QString avant = Videotheque::TitreEnCours;
                    Mesure::remetPointeTelle();
                    memoireAvant = Mesure::memoireResidente();
                    QElapsedTimer t;
                    std::function<void()> ferme = [&] {
                        Newmov::Fenetre *n = Newmov::Fenetre::Instance();
                        if (!n || !n->isVisible() || QApplication::activeModalWidget() != n) {
                            QTimer::singleShot(10, ferme);
                            return;
                        }
                        repos();
                        t.start();
                        n->ctl<Forms::PictureButton>(u"ButtonEx1", 1)->click();
                    };
                    QTimer::singleShot(10, ferme);
                    Videotheque::FormeAppelante = 2;
                    Newmov::Fenetre::Affiche();
                    QApplication::processEvents();
                    const double temps = ms(t);
                    Form2::AttendsCompteurs();
                    comptes.push_back(ms(t));
                    Mesure::remetPointeTelle();
                    memoireApres = Mesure::memoireResidente();
                    long total = 0;
                    DerniersBruts(brut, QStringLiteral("titre"), 0, total);
                    const bool ok = Videotheque::TitreEnCours == avant && Videotheque::NbFilms == total && !Videotheque::MajListeFilms;
                    if (!ok)
                        std::printf("  fenêtre fermée : film %s (attendu %s), %ld films (attendu %ld)\n",
                                    qPrintable(Videotheque::TitreEnCours), qPrintable(avant), Videotheque::NbFilms, total);
                    juste = juste && ok;
                    return temps;
                };
                // Plain SQLite: the count of the films and the first titles of the list shown
                // again (no film added: the counters stay as they were).
                std::vector<double> simples;
                const auto simple = [&] {
                    simples.push_back(chrono([&] {
                        long n = 0;
                        DerniersBruts(brut, QStringLiteral("titre"), 0, n);
                        Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie ORDER BY titre LIMIT 40")));
                        while (st.step())
                            Mesure::litLigne(st.get());
                    }));
                    return simples.back();
                };
                const Mesure::Paire p = Mesure::enAlternanceMesuree(3, programme, simple);
                bon = rapport("nouveau film : compteurs écrits", secondeMesure(comptes, simples), juste, budget) && bon;
                bon = rapport("nouveau film : « Fermer »", p, juste, budget,
                              QStringLiteral("  mémoire %1 Mo, %2 Mo fenêtre fermée")
                                  .arg(memoireAvant, 0, 'f', 0)
                                  .arg(memoireApres, 0, 'f', 0))
                      && bon;
            });
        } catch (const std::exception &e) {
            bon = echec("nouveau", e) && bon;
        }

        // A film dropped on the trash, "Oui": a film from the middle at each pass.
        if (mesure("suppression")) try {
            // Plain SQLite deletes from a copy of the base: a write of another program on the
            // program's own base would have it count its collection again.
            const QString copie = chemin + QStringLiteral(".brut");
            QFile::remove(copie);
            QFile::copy(chemin, copie);
            sqlite3 *ecrit = nullptr;
            sqlite3_open_v2(QFile::encodeName(copie).constData(), &ecrit, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_busy_timeout(ecrit, 5000);
            Dao::JetSql::registerFunctions(ecrit);
            bool juste = true;
            int passe = 0, passeBrute = 0;
            std::vector<double> tousComptes, simples;
            Form2 *fenetre = nullptr;
            // The film before `titre` in title order, by plain SQLite.
            const auto precedent = [&](const QString &titre) {
                Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie WHERE titre < ? ORDER BY titre DESC LIMIT 1")));
                st.bind(1, titre);
                return st.step() ? st.text(0) : QString();
            };
            // The number of the film's link rows, and its first actor, by plain SQLite.
            const auto liensEtActeur = [&](const QString &titre) {
                Dao::detail::Stmt st(brut, QStringLiteral(
                                               "SELECT (SELECT count(*) FROM listact WHERE titre = ?1) + (SELECT count(*) FROM lstreal WHERE titre = ?1) "
                                               "+ (SELECT count(*) FROM lstgenre WHERE titre = ?1) + (SELECT count(*) FROM lstpays WHERE titre = ?1) "
                                               "+ (SELECT count(*) FROM lstcompo WHERE titre = ?1), (SELECT acteur1 FROM movie WHERE titre = ?1)"));
                st.bind(1, titre);
                st.step();
                return std::pair<qint64, QString>{st.int64(0), st.text(1)};
            };
            const auto compteurActeur = [&](const QString &nom) {
                Dao::detail::Stmt st(brut, QStringLiteral("SELECT nbf_ FROM acteur WHERE lib_ = ?"));
                st.bind(1, nom);
                return st.step() ? st.int64(0) : -1;
            };
            const auto programme = [&] {
                const QString titre = BancCollection::titre(films / 2 + 7 * passe++);
                const QString avant = precedent(titre);
                const auto [liens, acteur] = liensEtActeur(titre);
                const qint64 compteur = compteurActeur(acteur);
                Videotheque::RsFilms->seek(QStringLiteral("="), {titre});
                fenetre->AfficheFiche();
                repos();
                QElapsedTimer t;
                t.start();
                {
                    Dialogues::Script reponses;
                    reponses.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
                    Videotheque::cibles::DeposeSurPoubelle(*fenetre, {QStringLiteral("ltitre"), -1});
                    QApplication::processEvents();
                }
                const double temps = ms(t);
                Form2::AttendsCompteurs();
                tousComptes.push_back(ms(t));
                Dao::detail::Stmt reste(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT count(*) FROM movie WHERE titre = ?")));
                reste.bind(1, titre);
                reste.step();
                long total = 0;
                DerniersBruts(brut, QStringLiteral("titre"), 0, total);
                // The film's names lose it: its links gone, its first actor's counter one less
                // (the actor's row stays when it falls to 0).
                const qint64 liensApres = liensEtActeur(titre).first;
                const qint64 compteurApres = compteurActeur(acteur);
                const bool ok = reste.int64(0) == 0 && Videotheque::TitreEnCours == avant && Videotheque::NbFilms == total
                                && Videotheque::RsFilms->value(QStringLiteral("titre")).toString() == avant && liens > 0
                                && liensApres == 0 && compteur > 0 && compteurApres == compteur - 1;
                if (!ok)
                    std::printf("  suppression de %s : film montré %s (attendu %s), %ld films (attendu %ld), %lld liens (%lld avant), %s dans %lld films (%lld avant)\n",
                                qPrintable(titre), qPrintable(Videotheque::TitreEnCours), qPrintable(avant),
                                Videotheque::NbFilms, total, liensApres, liens, qPrintable(acteur), compteurApres, compteur);
                juste = juste && ok;
                return temps;
            };
            const auto simple = [&] {
                const QString titre = BancCollection::titre(films / 3 + 7 * passeBrute++);
                repos(); // the window idle: it holds nothing of the base
                QElapsedTimer t;
                t.start();
                const auto execute = [&](const QString &jet, const QString &valeur = {}) {
                    Dao::detail::Stmt st(ecrit, Dao::JetSql::rewrite(jet));
                    if (!valeur.isNull())
                        st.bind(1, valeur);
                    while (st.step())
                        Mesure::litLigne(st.get());
                };
                // The film's share of the counters, read before its rows go.
                execute(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), titre);
                execute(QStringLiteral("SELECT * FROM k7 WHERE titre = ?"), titre);
                execute(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"), titre);
                execute(QStringLiteral("SELECT * FROM histopret WHERE h_titre = ?"), titre);
                execute(QStringLiteral("BEGIN IMMEDIATE"));
                // Each of its names one film less, then its links gone.
                for (const auto &[noms, libelle, compteur, liens] : NomsEtLiens) {
                    execute(QStringLiteral("UPDATE %1 SET %3 = %3 - 1 WHERE %3 > 0 AND %2 IN (SELECT nom FROM %4 WHERE titre = ?)")
                                .arg(QLatin1String(noms), QLatin1String(libelle), QLatin1String(compteur), QLatin1String(liens)),
                            titre);
                    execute(QStringLiteral("DELETE FROM %1 WHERE titre = ?").arg(QLatin1String(liens)), titre);
                }
                execute(QStringLiteral("UPDATE annee SET nbf_ = nbf_ - 1 WHERE nbf_ > 0 AND lib_ = (SELECT annee FROM movie WHERE titre = ?)"), titre);
                execute(QStringLiteral("DELETE FROM movie WHERE titre = ?"), titre);
                execute(QStringLiteral("DELETE FROM k7 WHERE titre = ?"), titre);
                execute(QStringLiteral("DELETE FROM divx WHERE d_titre = ?"), titre);
                execute(QStringLiteral("DELETE FROM histopret WHERE h_titre = ?"), titre);
                execute(QStringLiteral("DELETE FROM FilmsLies WHERE titre = ?"), titre);
                execute(QStringLiteral("COMMIT"));
                Dao::detail::Stmt st(ecrit, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie WHERE titre < ? ORDER BY titre DESC LIMIT 1")));
                st.bind(1, titre);
                const QString avant = st.step() ? st.text(0) : QString();
                execute(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), avant);
                execute(QStringLiteral("SELECT * FROM k7 WHERE titre = ?"), avant);
                execute(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"), avant);
                execute(QStringLiteral("SELECT * FROM histopret WHERE h_titre = ?"), avant);
                execute(QStringLiteral("SELECT * FROM FilmsLies WHERE titre = ?"), avant);
                simples.push_back(ms(t));
                return simples.back();
            };
            Mesure::Paire p;
            DansFenetrePrincipale([&](Form2 &f) {
                fenetre = &f;
                p = Mesure::enAlternanceMesuree(3, programme, simple);
            });
            bon = rapport("suppression d'un film", p, juste, budget) && bon;
            bon = rapport("suppression : compteurs écrits", secondeMesure(tousComptes, simples), juste, budget) && bon;
            sqlite3_close_v2(ecrit);
            QFile::remove(copie);
        } catch (const std::exception &e) {
            bon = echec("suppression", e) && bon;
        }
        sqlite3_close_v2(brut);
    }
    return bon ? 0 : 1;
}

// The searches on a large collection, each against plain SQLite doing the same work:
// - the multi-criteria search: the time from the criteria to the result the window shows (the
//   query built, opened as the window opens it, moved to its last row and back, counted, and
//   the first screenfuls of titles read into the result list), for searches of one to five
//   criteria, against plain SQLite replaying the statements the engine ran (SQLite's trace);
//   the count and the titles the list shows are checked against the search's own statement
//   stepped to its end in plain SQLite;
// - the opening of the multi-criteria window (the bounds of its dates and numbers), the first
//   of the run and the next ones, against plain SQLite reading the same bounds in one pass
//   over each table, and against plain SQLite replaying the statements it ran; the DVD
//   numbers' bounds and the films' times of addition shown are checked against the plain ones;
// - the "Recherche Rapide" search, against plain SQLite giving the same four lists in one
//   statement per list, the names from the name tables of the regenerated collection (the
//   floor), and against plain SQLite stepping the statements the
//   routine runs (the replay), and its window as the user waits: to the first films painted
//   and to every list filled and painted; each line checks the films found against a plain
//   count, the floor's lists against the routine's, and the window's lists against the
//   search's result; a second floor gives the lists from the films' own fields (one statement
//   per list, each row read once), checked against the routine's as sets;
// - the window's exports of the films of 1990 to 2010 (« Exporter les films », « Fichier
//   texte » and « Fichier Excel »), from « Enregistrer » to the file written and the window
//   closed, against plain SQLite writing the same columns (the text list) and plain SQLite with
//   the same zip writer (the workbook); the titles of the text list and the workbook's last
//   row are checked against the plain ones.
// The collection is regenerated first, as the program leaves it (its name tables written).
//
//   bench_search [--films N] [--passes N] [--base FILE] [--plan] [--trace] [--ouverture] [--rapide] [--texte T] [--exports] [--budget]
//
// --base keeps the generated collection in FILE (and reuses it when it is there); --plan
// prints SQLite's plan of each statement; --trace prints every statement the engine runs
// during one pass, with its time; --ouverture times the multi-criteria window's opening alone,
// --rapide the "Recherche Rapide" search and its window alone (--texte: on that text only),
// --exports the window's exports alone;
// --budget (a run for timing, never set by CI) fails the bench when, at 100,000 films or
// more, the window's opening (the first or the next ones) or a five-criteria search takes
// over 200 ms, or the quick
// search's window fills its lists in over 1.5 times its floor, or the text list's export
// takes over 1.5 times its floor, the workbook's over twice.
#include "Collection.h"
#include "Ctl.h"
#include "FenetreRecherche.h"
#include "Forms.h"
#include "Mesure.h"
#include "Rejeu.h"
#include "RechercheRapide.h"
#include "Regeneration.h"
#include "RegistreVideotheque.h"
#include "RequeteRecherche.h"
#include "Series.h"
#include "TextList.h"
#include "Usage.h"
#include "Videotheque.h"

#include "Archive.h"
#include "Basic.h"
#include "Dialogues.h"
#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"
#include "RecordsetModel.h"
#include "SqliteUtil.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QApplication>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <optional>

using namespace Videotheque::Recherche;

// The usage --help prints.
constexpr const char *Usage =
    "bench_search [--films N] [--passes N] [--base FILE] [--plan] [--trace] [--ouverture] [--rapide]\n"
    "             [--texte T] [--exports] [--budget]\n"
    "  The searches on a regenerated collection, each against plain SQLite doing the same work:\n"
    "  the multi-criteria search and its window's opening, « Recherche Rapide » and its window,\n"
    "  the search window's text and spreadsheet exports.\n"
    "  --films N     size of the generated collection (100,000)\n"
    "  --passes N    passes of each measure, their median shown (5)\n"
    "  --base FILE   keeps the collection in FILE, reused when it is there (regenerated each run)\n"
    "  --plan        prints SQLite's plan of each statement\n"
    "  --trace       prints every statement of one pass with its time\n"
    "  --ouverture   the multi-criteria window's opening alone\n"
    "  --rapide      « Recherche Rapide » and its window alone\n"
    "  --texte T     the quick search on T only\n"
    "  --exports     the search window's exports alone\n"
    "  --budget      also fails a missed budget (a run for timing, at 100,000 films or more)\n";

namespace {

// The rows of the result list's first screenfuls (two batches of the list model).
constexpr long PremiereVue = 512;
// What a window's opening or a search may take at 100,000 films (checked with --budget).
constexpr double BudgetMs = 200;

int traceProfil(unsigned, void *, void *p, void *x)
{
    auto *st = static_cast<sqlite3_stmt *>(p);
    const double ms = double(*static_cast<sqlite3_int64 *>(x)) / 1e6;
    char *sql = sqlite3_expanded_sql(st);
    std::printf("      [%8.1f ms] %s\n", ms, sql ? sql : sqlite3_sql(st));
    sqlite3_free(sql);
    return 0;
}

void plan(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::printf("      (plan impossible : %s)\n", sqlite3_errmsg(db));
        return;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("      %3d %3d  %s\n", sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                    reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
}

// One run of a statement as SQLite ran it: its text (parameters in) and the rows stepped.
// Notes the first paint of a list that shows items.
class PremierePeinture : public QObject
{
public:
    PremierePeinture(Forms::TextList *liste, QElapsedTimer &chrono) : m_liste(liste), m_chrono(chrono)
    {
        liste->viewport()->installEventFilter(this);
    }
    double moment = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && moment == 0 && m_liste->count() > 0)
            moment = double(m_chrono.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    Forms::TextList *m_liste;
    QElapsedTimer &m_chrono;
};

// The "Recherche Rapide" window as its user waits for it: from the search asked to the first
// films painted, and to every list filled and painted. Each list must show what the search
// routine finds (the film list in its sorted order). The search is asked once the window is
// idle, its connections for the search open, as a user typing the text would find it, or,
// `desLOuverture`, as soon as the window shows (a user typing at once: the fields are still
// being read ahead).
struct Fenetre
{
    // From the window's opening to its fields read ahead (a search asked sooner waits for them).
    double prete = 0;
    double premiers = 0, fin = 0;
    bool juste = true;
};
Fenetre fenetreRapide(const QString &texte, const Videotheque::TrouvesRapides &attendu, bool desLOuverture = false)
{
    Videotheque::frmQuick f;
    QElapsedTimer ouverture;
    ouverture.start();
    f.load();
    f.show();
    QCoreApplication::processEvents();
    for (QDeadlineTimer attente(30000); !desLOuverture && !f.PreteAChercher() && !attente.hasExpired();)
    {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    const double prete = double(ouverture.nsecsElapsed()) / 1e6;
    Forms::setText(f.control(u"Text1"), texte);
    QElapsedTimer chrono;
    PremierePeinture peinture(f.ctl<Forms::TextList>(u"List1"), chrono);
    chrono.start();
    f.ChercheFilms();
    QCoreApplication::processEvents();
    Fenetre r;
    r.fin = double(chrono.nsecsElapsed()) / 1e6;
    r.prete = prete;
    r.premiers = peinture.moment > 0 ? peinture.moment : r.fin;
    QStringList films = attendu.films;
    std::sort(films.begin(), films.end());
    const std::pair<const char *, const QStringList *> listes[] = {
        {"List2", &attendu.acteurs}, {"List3", &attendu.realisateurs}, {"List4", &attendu.compositeurs}};
    r.juste = f.ctl<Forms::TextList>(u"List1")->items() == films;
    for (const auto &[nom, noms] : listes)
        r.juste = r.juste && f.ctl<Forms::TextList>(QString::fromLatin1(nom))->count() == noms->size();
    f.close();
    return r;
}

// The quick search's result as a SQLite user would ask for it on a regenerated collection: one
// statement per list, each making the routine's tests with SQLite's own upper, instr, trim
// and substr, sorted: the films whose title or original title holds the upper-cased text as
// stored, in title order; the directors, composers and actors of the name tables the
// regeneration wrote from the films (`real`, `composit`, `acteur`) whose name, upper-cased,
// holds the text as written or first name first ("Nom, Prénom" read "Prénom Nom"). SQLite's
// upper leaves letters beyond ASCII as they are (the bench's texts are ASCII), an actor is
// also in a cast that holds the text when his name does (the casts name their actors first
// name first), and the routine keeps one name of those that differ only by their blanks and
// letter case: each list is checked against the routine's, as a set.
// With `desFiches`, the names are those of the films' own fields, as the routine reads them:
// directors and composers of each film's two fields, actors of its eight when its cast holds
// the text; each row read once (the fields taken in turn from it), the names distinct as
// written.
class Plancher
{
public:
    Plancher(sqlite3 *db, const QString &texte, bool desFiches = false) : m_texte(texte.trimmed().toUpper().toUtf8())
    {
        const auto tient = [](const char *n) {
            return QStringLiteral("(instr(upper(%1), ?1) > 0 or (instr(%1, ',') > 0 and instr(trim(substr(upper(%1), "
                                  "instr(%1, ',') + 1), ' ') || ' ' || substr(upper(%1), 1, instr(%1, ',') - 1), ?1) > 0))")
                .arg(QLatin1String(n));
        };
        const auto noms = [&](const char *table, const char *colonne) {
            return QStringLiteral("select %1 collate binary from %2 where %1 <> '' and %3 order by 1")
                .arg(QLatin1String(colonne), QLatin1String(table), tient(colonne));
        };
        const auto champs = [&](const QStringList &colonnes, const QString &condition) {
            QString cas;
            QStringList k;
            for (qsizetype i = 0; i < colonnes.size(); ++i) {
                cas += QStringLiteral(" when %1 then %2").arg(i + 1).arg(colonnes[i]);
                k << QStringLiteral("(%1)").arg(i + 1);
            }
            return QStringLiteral("select distinct v collate binary from (select case k.column1%1 end as v from movie cross join "
                                  "(values %2) as k%3) where v <> '' and %4 order by 1")
                .arg(cas, k.join(QStringLiteral(", ")), condition, tient("v"));
        };
        QStringList acteurs;
        for (int i = 1; i <= 8; ++i)
            acteurs << QStringLiteral("acteur%1").arg(i);
        const QString films =
            QStringLiteral("select titre from movie where instr(titre, ?1) > 0 or instr(titre_vo, ?1) > 0 order by titre");
        const QString sql[] = {films, desFiches ? champs({"real", "real2"}, QString()) : noms("real", "lib"),
                               desFiches ? champs({"compositeur", "compo2"}, QString()) : noms("composit", "lib"),
                               desFiches ? champs(acteurs, QStringLiteral(" where instr(upper(avec), ?1) > 0")) : noms("acteur", "lib_")};
        for (const QString &q : sql) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
                std::printf("      (plancher impossible : %s)\n", sqlite3_errmsg(db));
                sqlite3_finalize(st);
                st = nullptr;
            }
            m_st.push_back(st);
        }
    }
    ~Plancher()
    {
        for (sqlite3_stmt *st : m_st)
            sqlite3_finalize(st);
    }
    Plancher(const Plancher &) = delete;
    Plancher &operator=(const Plancher &) = delete;

    // One timed run of the four statements, every row stepped and its text read; `listes`,
    // when given, receives them (films, directors, composers, actors).
    double uneFois(long &lignes, Videotheque::TrouvesRapides *listes = nullptr)
    {
        lignes = 0;
        QElapsedTimer chrono;
        chrono.start();
        QStringList *l[] = {nullptr, nullptr, nullptr, nullptr};
        if (listes)
            l[0] = &listes->films, l[1] = &listes->realisateurs, l[2] = &listes->compositeurs, l[3] = &listes->acteurs;
        for (size_t i = 0; i < m_st.size(); ++i) {
            sqlite3_stmt *st = m_st[i];
            if (!st)
                return -1;
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, m_texte.constData(), int(m_texte.size()), SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString v =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
                if (l[i])
                    *l[i] << v;
                ++lignes;
            }
        }
        return double(chrono.nsecsElapsed()) / 1e6;
    }

    void plan(sqlite3 *db) const
    {
        for (sqlite3_stmt *st : m_st)
            if (st)
                ::plan(db, QByteArray(sqlite3_sql(st)));
    }

private:
    QByteArray m_texte;
    std::vector<sqlite3_stmt *> m_st;
};

// The quick search window's search, against plain SQLite doing the same work (its four lists,
// checked against the routine's) and plain SQLite replaying the statements it runs; the films
// found are also checked against SQLite's own case-exact instr over the titles.
int rechercheRapide(Dao::Database &base, int films, const QStringList &textes, int passes, bool avecPlan, bool budget)
{
    int echecs = 0;
    std::printf("Recherche Rapide sur %d films (médianes de %d passes ; chaque rapport : la médiane du programme sur celle de "
                "SQLite seul, des mêmes passes)\n",
                films, passes);
    // The window's history file goes beside its base, in a folder of its own.
    QTemporaryDir donnees;
    RegistreVideotheque::OuvreCles();
    Videotheque::RepData = donnees.path() + QLatin1Char('/');
    Videotheque::FichierBase = QStringLiteral("BDD_Banc.mdb");
    const auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // The ratio of two medians, as printed beside it.
    const auto rapport = [&](const std::vector<double> &a, const std::vector<double> &b) {
        return mediane(a) / std::max(0.01, mediane(b));
    };
    for (const QString &mot : textes) {
        const QByteArray utf8 = mot.toUtf8();
        const char *texte = utf8.constData();
        Videotheque::TrouvesRapides r;
        const auto cherche = [&] { r = Videotheque::ChercheRapide(base, QString::fromUtf8(texte), false); };
        // The statements plain SQLite steps: those the search runs in one walk on one connection,
        // over the rows it stepped each (the search itself reads a large collection in two walks
        // at the same time, the second on a connection of its own).
        const std::vector<Mesure::Execution> sql = Mesure::instructions(base.handle(), [&] {
            Videotheque::ChercheRapide(base, QString::fromUtf8(texte), false, {}, {}, {.unSeulLecteur = true});
        });
        long lignes = 0;
        Plancher plancherSql(base.handle(), QString::fromUtf8(texte));
        if (avecPlan)
            plancherSql.plan(base.handle());
        long lignesPlancher = 0;
        Plancher plancherFiches(base.handle(), QString::fromUtf8(texte), true);
        if (avecPlan)
            plancherFiches.plan(base.handle());
        long lignesFiches = 0;
        // The window itself, on its own connection to the base.
        Videotheque::BaseFilms = Dao::Database::open(base.path());
        // Each pass times the search, the window and plain SQLite one after the other, so
        // that the medians of a ratio come from the same minutes of a shared machine.
        std::vector<double> moteurs, premiers, pretes, fins, bruts, planchers, fiches, desLOuverture;
        bool fenetreJuste = true;
        for (int passe = 0; passe < passes; ++passe) {
            QElapsedTimer chrono;
            chrono.start();
            cherche();
            const double moteur = double(chrono.nsecsElapsed()) / 1e6;
            const Fenetre f = fenetreRapide(QString::fromUtf8(texte), r);
            const Fenetre o = fenetreRapide(QString::fromUtf8(texte), r, true);
            desLOuverture.push_back(o.fin);
            fenetreJuste = fenetreJuste && o.juste;
            const double brut = Mesure::rejoueUneFois(base.handle(), sql, lignes);
            const double m = plancherSql.uneFois(lignesPlancher);
            const double mf = plancherFiches.uneFois(lignesFiches);
            fiches.push_back(mf);
            moteurs.push_back(moteur);
            premiers.push_back(f.premiers);
            pretes.push_back(f.prete);
            fins.push_back(f.fin);
            bruts.push_back(brut);
            planchers.push_back(m);
            fenetreJuste = fenetreJuste && f.juste;
        }
        Videotheque::BaseFilms.reset();
        const double vus = fenetreJuste ? mediane(premiers) : -1, fenetre = mediane(fins), moteur = mediane(moteurs),
                     brut = mediane(bruts), plancher = mediane(planchers);
        // The floor's four lists: the films in the routine's order, the names as sets.
        Videotheque::TrouvesRapides m;
        const bool plancherLu = plancherSql.uneFois(lignesPlancher, &m) >= 0;
        const auto memes = [](QStringList a, QStringList b) {
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            return a == b;
        };
        const bool plancherJuste = plancherLu && m.films == r.films && memes(m.acteurs, r.acteurs)
                                   && memes(m.realisateurs, r.realisateurs) && memes(m.compositeurs, r.compositeurs);
        Videotheque::TrouvesRapides mf;
        const bool fichesLues = plancherFiches.uneFois(lignesFiches, &mf) >= 0;
        const bool fichesJustes = fichesLues && mf.films == r.films && memes(mf.acteurs, r.acteurs)
                                  && memes(mf.realisateurs, r.realisateurs) && memes(mf.compositeurs, r.compositeurs);
        const QString s = QString::fromUtf8(texte).toUpper();
        // The films expected: titles holding the upper-cased text as stored (SQLite's own instr).
        long attendus = 0;
        {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(base.handle(), "select count(*) from movie where instr(titre, ?1) > 0 or instr(titre_vo, ?1) > 0",
                               -1, &st, nullptr);
            const QByteArray t = s.toUtf8();
            sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                attendus = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        const bool juste = attendus == r.films.size() && vus >= 0 && plancherJuste;
        const bool horsBudget = budget && films >= 100000 && rapport(fins, planchers) > 1.5;
        QString faux;
        if (attendus != r.films.size() || vus < 0)
            faux = QStringLiteral("  FAUX (%1 attendus)").arg(attendus);
        if (!plancherJuste)
            faux += plancherLu ? QStringLiteral("  FAUX (plancher : %1 films %2 act. %3 réal. %4 compo.)")
                                     .arg(m.films.size())
                                     .arg(m.acteurs.size())
                                     .arg(m.realisateurs.size())
                                     .arg(m.compositeurs.size())
                               : QStringLiteral("  FAUX (plancher impossible)");
        std::printf("  %-14s %7lld films %6lld act. %3lld réal. %3lld compo.  %8.1f ms  (SQLite seul : une requête par liste, les noms de leurs tables %8.1f ms, "
                    "%ld lignes, x%.2f ; rejeu %8.1f ms, %ld lignes, x%.2f)"
                    "  fenêtre : prête %6.1f ms après son ouverture, premiers films %6.1f ms, listes remplies %6.1f ms (x%.2f ; x%.2f du rejeu)%s%s\n",
                    (QByteArray("'") + texte + "'").constData(), static_cast<long long>(r.films.size()), static_cast<long long>(r.acteurs.size()),
                    static_cast<long long>(r.realisateurs.size()), static_cast<long long>(r.compositeurs.size()), moteur, plancher,
                    lignesPlancher, rapport(moteurs, planchers), brut, lignes, rapport(moteurs, bruts), mediane(pretes), vus, fenetre,
                    rapport(fins, planchers), rapport(fins, bruts), qPrintable(faux), horsBudget ? "  HORS BUDGET" : "");
        // The same lists from the films' own fields, as the routine reads them.
        std::printf("  %-14s SQLite seul, les noms des fiches des films : %8.1f ms, %ld lignes ; fenêtre x%.2f%s\n", "",
                    mediane(fiches), lignesFiches, rapport(fins, fiches),
                    fichesJustes ? ""
                    : fichesLues ? qPrintable(QStringLiteral("  AUTRES LISTES (%1 films %2 act. %3 réal. %4 compo.)")
                                                   .arg(mf.films.size())
                                                   .arg(mf.acteurs.size())
                                                   .arg(mf.realisateurs.size())
                                                   .arg(mf.compositeurs.size()))
                                 : "  (impossible)");
        // Typed as soon as the window shows: the table walked while the fields are read ahead.
        std::printf("  %-14s fenêtre, la recherche tapée dès son ouverture : listes remplies %6.1f ms (x%.2f)\n", "",
                    mediane(desLOuverture), rapport(desLOuverture, planchers));
        if (!juste || horsBudget)
            ++echecs;
    }
    return echecs;
}

// The bounds the multi-criteria window shows at its opening as a SQLite user would ask for
// them: one pass over each table, each number's and each date's smallest and largest of its
// kind of support (dates after 1970, their text read as a number); `bornes` gets the DVD
// numbers' and the films' times of addition ("min max"). Its time in milliseconds.
double bornesSimples(sqlite3 *db, QString &dvd, QString &ajouts, long &lignes)
{
    const auto date = [](const char *c) {
        return QStringLiteral("case when cast(%1 as integer) > 0 then cast(%1 as integer) end").arg(QLatin1String(c));
    };
    const QString numeros[] = {QStringLiteral("numdvd"), Videotheque::ColonneNumero(1), Videotheque::ColonneNumero(2),
                               QStringLiteral("num"), QStringLiteral("numcdv")};
    QStringList k7;
    for (const QString &n : numeros)
        k7 << QStringLiteral("min(%1), max(%1)").arg(n);
    const QString sql[] = {
        QStringLiteral("select min(d), max(d) from (select %1 as d from movie)").arg(date("dtajout")),
        QStringLiteral("select id, %1, min(d), max(d) from (select *, %2 as d from k7) group by id").arg(k7.join(u','), date("dtajout")),
        QStringLiteral("select min(d), max(d) from (select %1 as d from divx)").arg(date("dtajout"))};
    std::vector<sqlite3_stmt *> st;
    for (const QString &q : sql) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            std::printf("      (bornes impossibles : %s)\n", sqlite3_errmsg(db));
        st.push_back(s);
    }
    const auto texte = [](sqlite3_stmt *s, int c) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
    };
    const auto jour = [](qint64 s) { return Basic::DepuisHorodatage(s).date().toString(QStringLiteral("dd/MM/yyyy")); };
    QElapsedTimer chrono;
    chrono.start();
    lignes = 0;
    for (size_t i = 0; i < st.size(); ++i)
        while (st[i] && sqlite3_step(st[i]) == SQLITE_ROW) {
            Mesure::litLigne(st[i]);
            ++lignes;
            if (i == 0)
                ajouts = sqlite3_column_type(st[i], 0) == SQLITE_NULL
                             ? QStringLiteral(" ")
                             : jour(sqlite3_column_int64(st[i], 0)) + QLatin1Char(' ') + jour(sqlite3_column_int64(st[i], 1));
            else if (i == 1 && texte(st[i], 0) == QLatin1String("5"))
                dvd = texte(st[i], 1) + QLatin1Char(' ') + texte(st[i], 2);
        }
    const double t = double(chrono.nsecsElapsed()) / 1e6;
    for (sqlite3_stmt *s : st)
        sqlite3_finalize(s);
    return t;
}

// The multi-criteria window's opening (its bounds of dates and numbers among the rest), the
// first of the run and the next ones, against plain SQLite reading the same bounds (and
// replaying the statements the window ran); the DVD numbers' and the films' times of
// addition shown are checked against the plain bounds.
int ouvertureCriteres(const QString &chemin, int passes, bool avecPlan, bool avecTrace, bool budget, int films)
{
    RegistreVideotheque::OuvreCles();
    Videotheque::BaseFilms = Dao::Database::open(chemin);
    QString bas, haut, ajoutBas, ajoutHaut;
    const auto ouvre = [&] {
        Videotheque::frmrecherche f;
        f.load();
        f.show();
        QCoreApplication::processEvents();
        bas = Forms::text(f.control(u"NumDVD", 0));
        haut = Forms::text(f.control(u"NumDVD", 1));
        ajoutBas = Forms::text(f.control(u"Text1", 0));
        ajoutHaut = Forms::text(f.control(u"Text1", 1));
    };
    const double premiere = Mesure::medianeDe(1, ouvre);
    const double fenetre = Mesure::medianeDe(passes, ouvre);
    sqlite3 *db = Videotheque::BaseFilms->handle();
    long lignes = 0, lignesSimples = 0;
    const std::vector<Mesure::Execution> sql = Mesure::instructions(db, ouvre);
    const double brut = Mesure::rejoue(db, sql, lignes);
    QString attendu, ajoutAttendu;
    std::vector<double> simples;
    for (int i = 0; i < 3; ++i)
        simples.push_back(bornesSimples(db, attendu, ajoutAttendu, lignesSimples));
    std::sort(simples.begin(), simples.end());
    const double simple = simples[1];
    const bool dates = ajoutBas + QLatin1Char(' ') + ajoutHaut == ajoutAttendu;
    const bool juste = bas + QLatin1Char(' ') + haut == attendu && dates;
    const bool horsBudget = budget && films >= 100000 && std::max(premiere, fenetre) > BudgetMs;
    std::printf("Ouverture de la recherche multi-critères : première %8.1f ms, suivantes %8.1f ms  (SQLite seul : mêmes bornes "
                "%8.1f ms, %ld lignes, x%.1f ; rejeu %8.1f ms, %ld lignes, x%.1f)  DVD %s à %s, ajouts du %s au %s%s%s\n",
                premiere, fenetre, simple, lignesSimples, fenetre / std::max(0.01, simple), brut, lignes,
                fenetre / std::max(0.01, brut), qPrintable(bas), qPrintable(haut), qPrintable(ajoutBas), qPrintable(ajoutHaut),
                dates ? (juste ? "" : qPrintable(QStringLiteral("  FAUX (DVD attendus : %1)").arg(attendu)))
                      : qPrintable(QStringLiteral("  FAUX (ajouts attendus : %1)").arg(ajoutAttendu)),
                horsBudget ? "  HORS BUDGET" : "");
    if (avecPlan)
        for (const Mesure::Execution &e : sql) {
            std::printf("    %s\n", qPrintable(e.sql));
            plan(db, e.sql.toUtf8());
        }
    if (avecTrace) {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, traceProfil, nullptr);
        ouvre();
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
    }
    Videotheque::BaseFilms.reset();
    return juste && !horsBudget ? 0 : 1;
}

// A search's statement as plain SQLite prepares it, its parameters bound.
sqlite3_stmt *prepareRequete(sqlite3 *db, const QByteArray &sql, const Dao::Params &parametres)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    for (size_t i = 0; i < parametres.size(); ++i) {
        const QByteArray t = parametres[i].toString().toUtf8();
        if (parametres[i].isNumber())
            sqlite3_bind_double(st, int(i + 1), parametres[i].toDouble());
        else
            sqlite3_bind_text(st, int(i + 1), t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    return st;
}

// The search window's exports of the films of 1990 to 2010, as the user waits for them: from
// « Enregistrer » in the file chooser to the window closed, the file written. Against plain
// SQLite stepping the search's statement and writing the same columns: for the text list,
// each cell padded to the width of its column (the widths of the program's own heading
// line) with a tab, a line per film; for the workbook, SQLite and the same zip writer
// (libxlsxwriter, a row at a time) writing each cell, a text or a number. Each side checks
// the other: the text list's titles in their order, the workbook's last row.
class DesigneOuvreur
{
public:
    // The desktop's opener the window hands the file to: one that opens nothing.
    DesigneOuvreur()
    {
        QFile f(m_dossier.filePath(QStringLiteral("xdg-open")));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dossier.path()) + ':' + m_path);
    }
    ~DesigneOuvreur() { qputenv("PATH", m_path); }
    DesigneOuvreur(const DesigneOuvreur &) = delete;
    DesigneOuvreur &operator=(const DesigneOuvreur &) = delete;

private:
    QTemporaryDir m_dossier;
    QByteArray m_path;
};

// The window's export of its result through « Exporter les films » (option 1 the text list,
// 2 the workbook) into `fichier`; its time in milliseconds, the window opened and its search
// made before.
double exportFenetre(int option, const QString &fichier)
{
    Videotheque::frmrecherche f;
    f.load();
    f.show();
    QCoreApplication::processEvents();
    Forms::setText(f.control(u"recan", 0), QStringLiteral("1990"));
    Forms::setText(f.control(u"recan", 1), QStringLiteral("2010"));
    f.ButtonEx1_Click(0);
    f.ButtonEx1_Click(5);
    f.ctl<QRadioButton>(u"Option1", option)->setChecked(true);
    QCoreApplication::processEvents();
    QFile::remove(fichier);
    Dialogues::Script reponse;
    reponse.repondTexte(fichier);
    QElapsedTimer chrono;
    chrono.start();
    f.ButtonEx1_Click(6);
    QCoreApplication::processEvents();
    return double(chrono.nsecsElapsed()) / 1e6;
}

QByteArray litFichier(const QString &chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A text list's lines, each cut at its tabs.
std::vector<QList<QByteArrayView>> cellulesTexte(const QByteArray &texte)
{
    std::vector<QList<QByteArrayView>> lignes;
    const QByteArrayView v(texte);
    qsizetype debut = 0;
    while (debut < v.size()) {
        qsizetype fin = v.indexOf("\r\n", debut);
        if (fin < 0)
            fin = v.size();
        const QByteArrayView ligne = v.sliced(debut, fin - debut);
        QList<QByteArrayView> cellules;
        qsizetype d = 0;
        while (d < ligne.size()) {
            qsizetype t = ligne.indexOf('\t', d);
            if (t < 0)
                t = ligne.size();
            cellules << ligne.sliced(d, t - d);
            d = t + 1;
        }
        lignes.push_back(cellules);
        debut = fin + 2;
    }
    return lignes;
}

// The program's text list: its heading on the seventh line, its films from the eleventh.
constexpr size_t LigneEntete = 6, PremiereLigneFilm = 10;

int exportsRecherche(const QString &chemin, int passes, bool budget, int films)
{
    RegistreVideotheque::OuvreCles();
    QTemporaryDir donnees;
    Videotheque::RepData = donnees.path() + QLatin1Char('/');
    Videotheque::BaseFilms = Dao::Database::open(chemin);
    DesigneOuvreur ouvreur;
    Criteres criteres;
    criteres.anneeDe = QStringLiteral("1990");
    criteres.anneeA = QStringLiteral("2010");
    const Requete r = ConstruitRequete(criteres);
    sqlite3 *db = Videotheque::BaseFilms->handle();
    const QByteArray sql = Dao::JetSql::rewrite(r.sql).toUtf8();
    const auto prepare = [&] { return prepareRequete(db, sql, r.parametres); };
    const QString fichierTexte = donnees.filePath(QStringLiteral("films.txt"));
    const QString fichierPlancher = donnees.filePath(QStringLiteral("plancher.txt"));
    const QString classeur = donnees.filePath(QStringLiteral("films.xlsx"));
    const QString classeurPlancher = donnees.filePath(QStringLiteral("plancher.xlsx"));

    // The text list's columns and widths, from the program's heading line.
    exportFenetre(1, fichierTexte);
    const QByteArray texte = litFichier(fichierTexte);
    const std::vector<QList<QByteArrayView>> lignes = cellulesTexte(texte);
    std::vector<std::pair<int, int>> colonnes; // statement's column, width
    {
        sqlite3_stmt *st = prepare();
        if (lignes.size() > LigneEntete)
            for (const QByteArrayView cellule : std::as_const(lignes[LigneEntete])) {
                const QByteArray nom = cellule.trimmed().toByteArray();
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    if (nom.compare(sqlite3_column_name(st, c), Qt::CaseInsensitive) == 0)
                        colonnes.push_back({c, int(cellule.size())});
            }
        sqlite3_finalize(st);
    }
    long lignesPlancher = 0;
    const auto plancherTexte = [&] {
        sqlite3_stmt *st = prepare();
        std::FILE *f = std::fopen(QFile::encodeName(fichierPlancher).constData(), "wb");
        std::string ligne;
        lignesPlancher = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ligne.clear();
            for (const auto &[c, largeur] : colonnes) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                const int n = sqlite3_column_bytes(st, c);
                if (v)
                    ligne.append(v, size_t(n));
                if (n < largeur)
                    ligne.append(size_t(largeur - n), ' ');
                ligne.push_back('\t');
            }
            ligne.append("\r\n");
            std::fwrite(ligne.data(), 1, ligne.size(), f);
            ++lignesPlancher;
        }
        std::fclose(f);
        sqlite3_finalize(st);
    };
    long lignesClasseur = 0;
    const auto plancherClasseur = [&] {
        sqlite3_stmt *st = prepare();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        const QByteArray nom = QFile::encodeName(classeurPlancher);
        lxw_workbook *w = workbook_new_opt(nom.constData(), &options);
        lxw_worksheet *feuille = workbook_add_worksheet(w, "Feuil1");
        worksheet_write_string(feuille, 0, 2, "Cinaria Velta - Exportation", nullptr);
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c)
            worksheet_write_string(feuille, 3, lxw_col_t(c), sqlite3_column_name(st, c), nullptr);
        lxw_row_t ligne = 4;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL:
                    break;
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    worksheet_write_number(feuille, ligne, lxw_col_t(c), sqlite3_column_double(st, c), nullptr);
                    break;
                default:
                    if (sqlite3_column_bytes(st, c) > 0)
                        worksheet_write_string(feuille, ligne, lxw_col_t(c),
                                               reinterpret_cast<const char *>(sqlite3_column_text(st, c)), nullptr);
                }
            }
            ++ligne;
        }
        lignesClasseur = long(ligne);
        workbook_close(w);
        sqlite3_finalize(st);
    };
    // The last row a workbook's sheet holds.
    const auto derniereLigne = [](const QString &fichier) {
        QTemporaryDir d;
        const QString feuille = d.filePath(QStringLiteral("sheet1.xml"));
        if (!Archive::ExtraitEntree(fichier, QStringLiteral("xl/worksheets/sheet1.xml"), feuille).isEmpty())
            return -1L;
        const QByteArray xml = litFichier(feuille);
        const qsizetype i = xml.lastIndexOf("<row r=\"");
        return i < 0 ? -1L : xml.mid(i + 8, xml.indexOf('"', i + 8) - i - 8).toLong();
    };

    std::vector<double> textes, planchersTexte, classeurs, planchersClasseur;
    for (int passe = 0; passe < passes; ++passe) {
        const double t = exportFenetre(1, fichierTexte);
        QElapsedTimer chrono;
        chrono.start();
        plancherTexte();
        const double pt = double(chrono.nsecsElapsed()) / 1e6;
        const double c = exportFenetre(2, classeur);
        chrono.restart();
        plancherClasseur();
        const double pc = double(chrono.nsecsElapsed()) / 1e6;
        textes.push_back(t);
        planchersTexte.push_back(pt);
        classeurs.push_back(c);
        planchersClasseur.push_back(pc);
    }
    const auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double rapportTexte = mediane(textes) / std::max(0.01, mediane(planchersTexte));
    const double rapportClasseur = mediane(classeurs) / std::max(0.01, mediane(planchersClasseur));
    // The titles of the program's list and of the floor's, in their order (the title's column
    // first in both).
    const auto titres = [](const QByteArray &t, size_t premiere) {
        QList<QByteArray> vus;
        const auto l = cellulesTexte(t);
        for (size_t i = premiere; i < l.size(); ++i)
            if (!l[i].isEmpty())
                vus << l[i].first().trimmed().toByteArray();
        return vus;
    };
    const QList<QByteArray> titresProgramme = titres(litFichier(fichierTexte), PremiereLigneFilm);
    const QList<QByteArray> titresPlancher = titres(litFichier(fichierPlancher), 0);
    const bool texteJuste = !colonnes.empty() && titresProgramme.size() == lignesPlancher && titresProgramme == titresPlancher;
    const long derniere = derniereLigne(classeur), dernierePlancher = derniereLigne(classeurPlancher);
    const bool classeurJuste = derniere == lignesClasseur && derniere == dernierePlancher;
    const bool horsBudget = budget && films >= 100000 && (rapportTexte > 1.5 || rapportClasseur > 2);
    std::printf("Exportations de la recherche multi-critères (films de 1990 à 2010, %ld films ; médianes de %d passes)\n"
                "  fichier texte   %8.1f ms  (SQLite seul écrivant les mêmes colonnes %8.1f ms, x%.2f)%s\n"
                "  fichier Excel   %8.1f ms  (SQLite seul et le même écrivain de zip  %8.1f ms, x%.2f)%s%s\n",
                lignesPlancher, passes, mediane(textes), mediane(planchersTexte), rapportTexte,
                texteJuste ? "" : qPrintable(QStringLiteral("  FAUX (%1 titres, %2 attendus)").arg(titresProgramme.size()).arg(lignesPlancher)),
                mediane(classeurs), mediane(planchersClasseur), rapportClasseur,
                classeurJuste ? "" : qPrintable(QStringLiteral("  FAUX (dernière ligne %1, %2 attendue)").arg(derniere).arg(lignesClasseur)),
                horsBudget ? "  HORS BUDGET" : "");
    Videotheque::BaseFilms.reset();
    return texteJuste && classeurJuste && !horsBudget ? 0 : 1;
}

// The collection as the program has it once regenerated: its name tables (actors, directors,
// composers and their links) written from the films' casts. Kept collections regenerated
// before are left as they are.
void Regenere(const QString &chemin)
{
    auto db = Dao::Database::open(chemin);
    Dao::detail::Stmt noms(db->handle(), QStringLiteral("SELECT count(*) FROM acteur"));
    if (noms.step() && noms.int64(0) > 0)
        return;
    noms = {};
    QElapsedTimer chrono;
    chrono.start();
    const int n = Tools::RegenereBase(*db);
    std::printf("Collection de %d films régénérée en %.1f s\n", n, double(chrono.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    // The process set up as the program's (its memory pools among them).
    Forms::preparePlatform();
    QApplication app(argc, argv);
    int films = 100000, passes = 5;
    QString garde;
    QStringList textes{QStringLiteral("zzzz"), QStringLiteral("soleil 4"), QStringLiteral("martin"), QStringLiteral("Paul Durand"),
                       QStringLiteral("e")};
    bool avecPlan = false, avecTrace = false, ouvertureSeule = false, rapideSeule = false, exportsSeuls = false, budget = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        const bool suivant = i + 1 < argc;
        if (a == "--films" && suivant)
            films = QByteArray(argv[++i]).toInt();
        else if (a == "--passes" && suivant)
            passes = std::max(1, QByteArray(argv[++i]).toInt());
        else if (a == "--base" && suivant)
            garde = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--plan")
            avecPlan = true;
        else if (a == "--trace")
            avecTrace = true;
        else if (a == "--ouverture")
            ouvertureSeule = true;
        else if (a == "--rapide")
            rapideSeule = true;
        else if (a == "--exports")
            exportsSeuls = true;
        else if (a == "--texte" && suivant)
            textes = QStringList{QString::fromLocal8Bit(argv[++i])};
        else if (a == "--budget")
            budget = true;
    }
    QTemporaryDir dossier;
    const QString chemin = garde.isEmpty() ? dossier.filePath(QStringLiteral("BDD_Banc.mdb")) : garde;
    if (garde.isEmpty() || !QFile::exists(chemin))
        BancCollection::genere(chemin, films);
    Regenere(chemin);
    {
        // A kept collection says its own size.
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "select count(*) from movie", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            films = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
    }
    if (exportsSeuls)
        return exportsRecherche(chemin, passes, budget, films);
    if (ouvertureSeule)
        return ouvertureCriteres(chemin, passes, avecPlan, avecTrace, budget, films) == 0 ? 0 : 1;
    auto base = Dao::Database::open(chemin);
    if (rapideSeule)
        return rechercheRapide(*base, films, textes, passes, avecPlan, budget) == 0 ? 0 : 1;

    struct Cas
    {
        const char *nom;
        std::function<void(Criteres &)> prepare;
    };
    const Cas cas[] = {
        {"aucun critère", [](Criteres &) {}},
        {"mot du titre", [](Criteres &c) { c.cleTitre = QStringLiteral("SOLEIL"); }},
        {"DVD seul", [](Criteres &c) { c.dvd = true; }},
        {"cinq critères (genre, années, vus, mot du titre, DVD)",
         [](Criteres &c) {
             c.genre1 = QStringLiteral("Drame");
             c.anneeDe = QStringLiteral("1960");
             c.anneeA = QStringLiteral("1990");
             c.vus = true;
             c.cleTitre = QStringLiteral("NUIT");
             c.dvd = true;
         }},
        {"cinq critères (pays, notation, classification, Blu-Ray, avec affiche)",
         [](Criteres &c) {
             c.pays[0] = QStringLiteral("FRA");
             c.note = QStringLiteral("3");
             c.pg = 2;
             c.dvdbr = true;
             c.disqueBr.en3D = false;
             c.avecAffiche = true;
         }},
        {"fichier vidéo HD et bande",
         [](Criteres &c) {
             c.divx = true;
             c.fichier.hd = true;
             c.k7 = true;
         }},
    };
    std::printf("Recherche multi-critères sur %d films (médiane de %d passes)\n", films, passes);
    int echecs = 0;
    for (const Cas &c : cas) {
        Criteres criteres;
        c.prepare(criteres);
        const Requete r = ConstruitRequete(criteres);
        long n = 0;
        QStringList titres;
        // What the window does: open, last row and back, count, a clone for the list and its
        // first batches of titles.
        auto recherche = [&] {
            auto rs = base->openRecordset(r.sql, Dao::RecordsetType::Dynaset, r.parametres);
            if (!rs->eof()) {
                rs->moveLast();
                rs->moveFirst();
            }
            n = rs->recordCount();
            Forms::RecordsetModel liste(rs->clone(), {QStringLiteral("titre")});
            for (int i = 0; i < 2 && liste.canFetchMore(); ++i)
                liste.fetchMore();
            titres.clear();
            for (int i = 0; i < liste.rowCount() && i < PremiereVue; ++i)
                titres << liste.data(liste.index(i, 0)).toString();
        };
        const double moteur = Mesure::medianeDe(passes, recherche);
        // Plain SQLite: the statements the engine ran for it, replayed.
        long lignes = 0;
        const double brut = Mesure::rejoue(base->handle(), Mesure::instructions(base->handle(), recherche), lignes);
        // The result the window must show: the search's statement as the engine rewrites it,
        // stepped to its end (the count), the titles of the rows the list shows.
        const QByteArray sql = Dao::JetSql::rewrite(r.sql).toUtf8();
        long nBrut = 0;
        QStringList titresBruts;
        {
            sqlite3_stmt *st = prepareRequete(base->handle(), sql, r.parametres);
            int colonneTitre = 0;
            while (colonneTitre < sqlite3_column_count(st)
                   && QByteArray(sqlite3_column_name(st, colonneTitre)).compare("titre", Qt::CaseInsensitive) != 0)
                ++colonneTitre;
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (nBrut < titres.size())
                    titresBruts << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, colonneTitre)));
                ++nBrut;
            }
            sqlite3_finalize(st);
        }
        const bool juste = nBrut == n && titresBruts == titres && (n == 0 || !titres.isEmpty());
        const bool horsBudget = budget && QByteArray(c.nom).startsWith("cinq") && films >= 100000 && moteur > BudgetMs;
        std::printf("  %-72s %7ld films  %8.1f ms  (SQLite seul %8.1f ms, %ld lignes, x%.1f)%s%s\n", c.nom, n, moteur, brut,
                    lignes, moteur / std::max(0.01, brut), juste ? "" : "  FAUX", horsBudget ? "  HORS BUDGET" : "");
        if (!juste || horsBudget)
            ++echecs;
        if (avecPlan) {
            std::printf("    %s\n", sql.constData());
            plan(base->handle(), sql);
        }
        if (avecTrace) {
            sqlite3_trace_v2(base->handle(), SQLITE_TRACE_PROFILE, traceProfil, nullptr);
            recherche();
            sqlite3_trace_v2(base->handle(), 0, nullptr, nullptr);
        }
    }
    echecs += rechercheRapide(*base, films, textes, passes, avecPlan, budget);
    echecs += ouvertureCriteres(chemin, passes, avecPlan, avecTrace, budget, films);
    echecs += exportsRecherche(chemin, passes, budget, films);
    return echecs == 0 ? 0 : 1;
}

// The searches on a large collection, each against plain SQLite doing the same work:
// - the multi-criteria search: the time from the criteria to the result the window shows (the
//   query built, opened as the window opens it, moved to its last row and back, counted, and
//   the first screenfuls of titles read into the result list), for searches of one to five
//   criteria, against plain SQLite stepping the same statement to its end (the count) and
//   reading the title of the rows the list shows;
// - the opening of the multi-criteria window (the bounds of its dates and numbers), against
//   plain SQLite reading the same two ends of each bound;
// - the "Recherche Rapide" window's search, against plain SQLite stepping the statement it
//   runs; each line checks the films found against a plain count.
//
//   bench_search [--films N] [--passes N] [--base FILE] [--plan] [--trace]
//
// --base keeps the generated collection in FILE (and reuses it when it is there); --plan
// prints SQLite's plan of each statement; --trace prints every statement the engine runs
// during one pass, with its time.
#include "Collection.h"
#include "FenetreRecherche.h"
#include "Mesure.h"
#include "RechercheRapide.h"
#include "RegistreVideotheque.h"
#include "RequeteRecherche.h"
#include "Videotheque.h"

#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"
#include "RecordsetModel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Videotheque::Recherche;

namespace {

// The rows of the result list's first screenfuls (two batches of the list model).
constexpr long PremiereVue = 512;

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

// Plain SQLite: a statement of the Jet dialect stepped to its end, its text columns read.
long pasBruts(sqlite3 *db, const QString &jet, const Dao::Params &valeurs)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = Dao::JetSql::rewrite(jet).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return -1;
    }
    for (size_t i = 0; i < valeurs.size(); ++i) {
        const QByteArray t = valeurs[i].toString().toUtf8();
        sqlite3_bind_text(st, int(i + 1), t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    long n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Mesure::litLigne(st);
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// The quick search window's search. The plain side steps the statement the search runs (the
// films whose title, original title, cast or persons may hold the text, with the same
// columns); the films found are checked against SQLite's own case-exact instr over the titles.
int rechercheRapide(Dao::Database &base, int films)
{
    int echecs = 0;
    std::printf("Recherche Rapide sur %d films (médiane de 3)\n", films);
    for (const char *texte : {"zzzz", "soleil 4", "martin", "Paul Durand", "e"}) {
        Videotheque::TrouvesRapides r;
        const double moteur = Mesure::medianeDe(3, [&] { r = Videotheque::ChercheRapide(base, QString::fromUtf8(texte), false); });
        const QString s = QString::fromUtf8(texte).toUpper();
        QStringList conditions;
        Dao::Params valeurs;
        for (const char *c : {"titre", "titre_vo", "avec"}) {
            conditions << QStringLiteral("instr([%1], ?) > 0").arg(QLatin1String(c));
            valeurs.push_back(s);
        }
        for (const char *c : {"real", "real2", "compositeur", "compo2"}) {
            QStringList morceaux;
            for (const QString &m : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                morceaux << QStringLiteral("instr([%1], ?) > 0").arg(QLatin1String(c));
                valeurs.push_back(m);
            }
            conditions << QLatin1Char('(') + morceaux.join(QStringLiteral(" and ")) + QLatin1Char(')');
        }
        const QString sql = QStringLiteral("select titre, titre_vo, real, real2, compositeur, compo2, avec, acteur1, acteur2, "
                                           "acteur3, acteur4, acteur5, acteur6, acteur7, acteur8 from movie where ")
                            + conditions.join(QStringLiteral(" or ")) + QStringLiteral(" order by +titre");
        const double brut = Mesure::medianeDe(3, [&] { pasBruts(base.handle(), sql, valeurs); });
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
        const bool juste = attendus == r.films.size();
        std::printf("  %-14s %7lld films %3lld réal. %3lld compo.  %8.1f ms  (SQLite seul %8.1f ms, x%.1f)%s\n",
                    (QByteArray("'") + texte + "'").constData(), static_cast<long long>(r.films.size()),
                    static_cast<long long>(r.realisateurs.size()), static_cast<long long>(r.compositeurs.size()), moteur, brut,
                    moteur / std::max(0.01, brut), juste ? "" : qPrintable(QStringLiteral("  FAUX (%1 attendus)").arg(attendus)));
        if (!juste)
            ++echecs;
    }
    return echecs;
}

// The multi-criteria window's opening: its bounds of dates and numbers. The plain side reads
// the same two ends of each bound (twelve bounds, the first and last row of each).
int ouvertureCriteres(const QString &chemin, int passes)
{
    RegistreVideotheque::OuvreCles();
    Videotheque::BaseFilms = Dao::Database::open(chemin);
    const double fenetre = Mesure::medianeDe(passes, [&] {
        Videotheque::frmrecherche f;
        f.load();
        f.show();
        QCoreApplication::processEvents();
    });
    struct Borne
    {
        const char *table, *colonne, *filtre;
    };
    const Borne bornes[] = {{"k7", "numdvd", "id='5'"},
                            {"k7", "val(dtajout)", "id='5' and val(dtajout)>0"},
                            {"k7", "numdvd", "id='7'"},
                            {"k7", "val(dtajout)", "id='7' and val(dtajout)>0"},
                            {"k7", "numdvd", "id='6'"},
                            {"k7", "val(dtajout)", "id='6' and val(dtajout)>0"},
                            {"k7", "num", "(id='1' or id='2')"},
                            {"k7", "val(dtajout)", "(id='1' or id='2') and val(dtajout)>0"},
                            {"k7", "numcdv", "(id='3' or id='4')"},
                            {"k7", "val(dtajout)", "(id='3' or id='4') and val(dtajout)>0"},
                            {"divx", "val(dtajout)", "val(dtajout)>0"},
                            {"movie", "val(dtajout)", "val(dtajout)>0"}};
    long lignes = 0;
    const double brut = Mesure::medianeDe(passes, [&] {
        lignes = 0;
        for (const Borne &b : bornes)
            for (const char *sens : {"", " desc"})
                lignes += pasBruts(Videotheque::BaseFilms->handle(),
                                   QStringLiteral("select top 1 %1 from %2 where %3 order by %1%4")
                                       .arg(QLatin1String(b.colonne), QLatin1String(b.table), QLatin1String(b.filtre),
                                            QLatin1String(sens)),
                                   {});
    });
    std::printf("Ouverture de la recherche multi-critères : %8.1f ms  (bornes en SQLite seul %8.1f ms, %ld lignes)\n",
                fenetre, brut, lignes);
    Videotheque::BaseFilms.reset();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int films = 100000, passes = 5;
    QString garde;
    bool avecPlan = false, avecTrace = false;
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
    }
    QTemporaryDir dossier;
    const QString chemin = garde.isEmpty() ? dossier.filePath(QStringLiteral("BDD_Banc.mdb")) : garde;
    if (garde.isEmpty() || !QFile::exists(chemin))
        BancCollection::genere(chemin, films);
    auto base = Dao::Database::open(chemin);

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
        long n = 0, nBrut = 0;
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
        };
        const double moteur = Mesure::medianeDe(passes, recherche);
        // Plain SQLite: the same statement as the engine rewrites it, stepped to its end for
        // the count, the title read of the rows the list shows.
        const QByteArray sql = Dao::JetSql::rewrite(r.sql).toUtf8();
        const double brut = Mesure::medianeDe(passes, [&] {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(base->handle(), sql.constData(), -1, &st, nullptr);
            for (size_t i = 0; i < r.parametres.size(); ++i) {
                const QByteArray t = r.parametres[i].toString().toUtf8();
                if (r.parametres[i].isNumber())
                    sqlite3_bind_double(st, int(i + 1), r.parametres[i].toDouble());
                else
                    sqlite3_bind_text(st, int(i + 1), t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            int colonneTitre = 0;
            while (colonneTitre < sqlite3_column_count(st)
                   && QByteArray(sqlite3_column_name(st, colonneTitre)).compare("titre", Qt::CaseInsensitive) != 0)
                ++colonneTitre;
            nBrut = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (nBrut < PremiereVue)
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, colonneTitre)));
                ++nBrut;
            }
            sqlite3_finalize(st);
        });
        const bool juste = nBrut == n;
        std::printf("  %-72s %7ld films  %8.1f ms  (SQLite seul %8.1f ms, x%.1f)%s\n", c.nom, n, moteur, brut,
                    moteur / std::max(0.01, brut), juste ? "" : "  FAUX");
        if (!juste)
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
        if (QByteArray(c.nom).startsWith("cinq") && films >= 100000 && moteur > 200)
            ++echecs;
    }
    echecs += rechercheRapide(*base, films);
    echecs += ouvertureCriteres(chemin, passes);
    return echecs == 0 ? 0 : 1;
}

// The multi-criteria search on a large collection: the time from the criteria to the result
// the window shows (the query built, opened as the window opens it, moved to its last row and
// back, counted, and the first screenfuls of titles read into the result list), for searches of
// one to five criteria, against plain SQLite reading the same rows to the end.
//
//   bench_search [--films N] [--passes N] [--base FILE] [--plan] [--trace]
//
// --base keeps the generated collection in FILE (and reuses it when it is there); --plan
// prints SQLite's plan of each statement; --trace prints every statement the engine runs
// during one pass, with its time.
#include "Collection.h"
#include "Mesure.h"
#include "RequeteRecherche.h"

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
        long n = 0;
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
        // Plain SQLite: the same statement as the engine rewrites it, read to its end.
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
            while (sqlite3_step(st) == SQLITE_ROW)
                Mesure::litLigne(st);
            sqlite3_finalize(st);
        });
        std::printf("  %-72s %7ld films  %8.1f ms  (SQLite seul %8.1f ms)\n", c.nom, n, moteur, brut);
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
    return echecs == 0 ? 0 : 1;
}

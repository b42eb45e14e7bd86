// The multi-criteria search on a large collection: the time from the criteria to the counted
// result (the query built, opened as the window opens it, moved to its last row), for
// searches of one to five criteria, against plain SQLite reading the same rows to the end.
//
//   bench_search [--films N]
#include "Collection.h"
#include "Mesure.h"
#include "RequeteRecherche.h"

#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Videotheque::Recherche;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int films = 100000;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--films")
            films = QByteArray(argv[i + 1]).toInt();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("BDD_Banc.mdb"));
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
        {"cinq critères (pays, notation, classification, Blu-Ray 3D, sans affiche)",
         [](Criteres &c) {
             c.pays[0] = QStringLiteral("FRA");
             c.note = QStringLiteral("3");
             c.pg = 2;
             c.dvdbr = true;
             c.disqueBr.en3D = false;
             c.avecAffiche = true;
         }},
    };
    std::printf("Recherche multi-critères sur %d films (médiane de 5 passes)\n", films);
    int echecs = 0;
    for (const Cas &c : cas) {
        Criteres criteres;
        c.prepare(criteres);
        long n = 0;
        const double moteur = Mesure::medianeDe(5, [&] {
            const Requete r = ConstruitRequete(criteres);
            auto rs = base->openRecordset(r.sql, Dao::RecordsetType::Dynaset, r.parametres);
            if (!rs->eof())
                rs->moveLast();
            n = rs->recordCount();
        });
        // Plain SQLite: the same statement as the engine rewrites it, read to its end.
        const Requete r = ConstruitRequete(criteres);
        const QByteArray sql = Dao::JetSql::rewrite(r.sql).toUtf8();
        const double brut = Mesure::medianeDe(5, [&] {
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
        if (QByteArray(c.nom).startsWith("cinq") && films >= 100000 && moteur > 200)
            ++echecs;
    }
    return echecs == 0 ? 0 : 1;
}

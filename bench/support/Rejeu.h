#pragma once

// The plain side of a bench that replays what the program ran: the statements a piece of work
// runs on a connection (SQLite's trace), each with the rows it was stepped over, and plain
// SQLite stepping the same statements over the same rows.
#include "Mesure.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace Mesure {

struct Execution
{
    QString sql;
    long lignes = 0;
    const void *st = nullptr;
};

// The statements a piece of work runs on a connection, each with the rows it was stepped over.
inline std::vector<Execution> instructions(sqlite3 *db, const std::function<void()> &travail)
{
    std::vector<Execution> faites;
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW,
        [](unsigned quoi, void *liste, void *p, void *) {
            auto &f = *static_cast<std::vector<Execution> *>(liste);
            if (quoi == SQLITE_TRACE_ROW) {
                for (auto e = f.rbegin(); e != f.rend(); ++e)
                    if (e->st == p) {
                        ++e->lignes;
                        break;
                    }
                return 0;
            }
            char *texte = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(p));
            if (texte && !QByteArray(texte).startsWith("--"))
                f.push_back({QString::fromUtf8(texte), 0, p});
            sqlite3_free(texte);
            return 0;
        },
        &faites);
    travail();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return faites;
}

// One pass of plain SQLite doing the same work: each statement stepped over as many rows as the
// engine stepped it (and the step after), every cell read. The statements are prepared before
// the timing, as the engine keeps its own prepared from one run to the next.
inline double rejoueUneFois(sqlite3 *db, const std::vector<Execution> &faites, long &lignes)
{
    std::vector<sqlite3_stmt *> prets;
    for (const Execution &e : faites) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, e.sql.toUtf8().constData(), -1, &st, nullptr);
        prets.push_back(st);
    }
    QElapsedTimer chrono;
    chrono.start();
    lignes = 0;
    // One step more than the rows: the step that found no further row did its search too.
    for (size_t i = 0; i < faites.size(); ++i)
        if (prets[i])
            for (long n = 0; n <= faites[i].lignes && sqlite3_step(prets[i]) == SQLITE_ROW; ++n)
                if (n < faites[i].lignes) {
                    litLigne(prets[i]);
                    ++lignes;
                }
    const double t = double(chrono.nsecsElapsed()) / 1e6;
    for (sqlite3_stmt *st : prets)
        sqlite3_finalize(st);
    return t;
}

// The median of three such passes.
inline double rejoue(sqlite3 *db, const std::vector<Execution> &faites, long &lignes)
{
    std::vector<double> t;
    for (int passe = 0; passe < 3; ++passe)
        t.push_back(rejoueUneFois(db, faites, lignes));
    std::sort(t.begin(), t.end());
    return t[1];
}

} // namespace Mesure

#pragma once

// How SQLite reads a statement of the Jet dialect on a connection: the lines of its query plan
// joined by "|" ("SCAN k7 USING INDEX k7$ajout"), or "error" when it does not prepare. For
// tests that check which index a list or a search walks; the test links the engine.
#include "JetSql.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace cvtest {

inline QString PlanRequete(sqlite3 *db, const QString &jet)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + Dao::JetSql::rewrite(jet)).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return QStringLiteral("error");
    }
    QStringList lignes;
    while (sqlite3_step(st) == SQLITE_ROW)
        lignes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return lignes.join(QLatin1Char('|'));
}

} // namespace cvtest

#include "Comptage.h"

#include "Recordset.h"

#include <QRegularExpression>

namespace Videotheque {

namespace {

// The statement without its last ORDER BY, when nothing but the order follows it: counting
// the rows, or asking for any one, needs no order, and SQLite keeps an order asked for in a
// subquery (walking an index and fetching each row it passes, where a scan of the table in
// its stored order reads far fewer pages).
QString SansOrdre(const QString &sql)
{
    static const QRegularExpression ordre(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limite(QStringLiteral("\\b(limit|offset)\\b"), QRegularExpression::CaseInsensitiveOption);
    qsizetype fin = -1;
    int niveau = 0;
    QChar guillemet;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == u'\'' || c == u'"') {
            guillemet = c;
        } else if (c == u'[') {
            guillemet = u']';
        } else if (c == u'(') {
            ++niveau;
        } else if (c == u')') {
            --niveau;
        } else if (niveau == 0 && (c == u'o' || c == u'O')
                   && ordre.match(sql, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                          .hasMatch()) {
            fin = i;
        }
    }
    // An order that a LIMIT or an OFFSET follows chooses the rows: it stays.
    if (fin < 0 || limite.match(sql, fin).hasMatch())
        return sql;
    return sql.left(fin);
}

// The statement without any order: its own (SansOrdre) and that of each stored query it reads
// from, written in its place. Counted through "reck75" as stored, the films were read row by
// row in title order; without the order their titles come from an index alone.
QString SansAucunOrdre(Dao::Database &db, const QString &sql)
{
    static const QRegularExpression stockee(QStringLiteral("\\bfrom\\s+\\[([^\\]]+)\\](\\s+as\\s+\\w+)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString texte;
    qsizetype suite = 0;
    for (auto it = stockee.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nom = m.captured(1);
        if (!db.hasQuery(nom))
            continue;
        const QString alias = m.captured(2).isEmpty() ? QStringLiteral(" as [") + nom + u']' : m.captured(2);
        texte += sql.mid(suite, m.capturedStart() - suite) + QStringLiteral("from (") + SansOrdre(db.queryDef(nom).sql)
                 + u')' + alias;
        suite = m.capturedEnd();
    }
    return SansOrdre(texte + sql.mid(suite));
}

} // namespace

long CompteLignes(Dao::Database &db, const QString &sql, const Dao::Params &params)
{
    auto rs = db.openRecordset(QStringLiteral("select count(*) as n from (") + SansAucunOrdre(db, sql) + QLatin1Char(')'),
                               Dao::RecordsetType::Snapshot, params);
    return rs->eof() ? 0 : long(rs->value(QStringLiteral("n")).toDouble());
}

bool Existe(Dao::Database &db, const QString &sql, const Dao::Params &params)
{
    return !db.openRecordset(QStringLiteral("select 1 from (") + SansAucunOrdre(db, sql) + QStringLiteral(") limit 1"),
                             Dao::RecordsetType::Snapshot, params)
                ->eof();
}

} // namespace Videotheque

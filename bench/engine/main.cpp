// Benchmarks of the engine layer, each against the same work done with plain sqlite3 calls
// on the same file: Seek then one field, a walk in index order reading the title, a dynaset
// over a join, an AddNew/Update loop, the opening of a table recordset (which must not read
// the table), and writes made while a selection of the whole table is open (which must not
// read it either). The plain side reads the same fields as the layer, with sqlite3_column_*
// into a QString as a plain program would, and both results are compared (a wrong one fails
// the bench); both sides of a line run in turn at each pass and every figure is a median
// (the ratio, that of the medians); inserts go into tables of the same size on both sides.
//
//   bench_engine [--films N] [--keep file [--reuse]] [--only walk|seek|list|...] [--budget]
// --reuse opens the kept file when it exists instead of generating it again; --only runs
// the lines whose name holds that word; --budget (a run for timing, never set by CI) also
// fails the bench when a line reading whole rows, or the write to the listed table, takes over
// twice plain SQLite's time.
#include "Collection.h"
#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"
#include "SqliteUtil.h"

#include "Mesure.h"
#include "Usage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

// The usage --help prints.
constexpr const char *Usage =
    "bench_engine [--films N] [--keep FILE [--reuse]] [--only WORD] [--budget]\n"
    "  The engine layer against plain sqlite3 calls on the same file (seek, walks, dynaset,\n"
    "  inserts, writes under an open selection), both results compared.\n"
    "  --films N     films of the generated collection (10,000)\n"
    "  --keep FILE   keeps the collection in FILE; --reuse opens it again instead of generating it\n"
    "  --only WORD   runs the lines whose name holds WORD\n"
    "  --budget      also fails a line over its time budget (a run for timing)\n";

namespace {

using Mesure::litLigne;
using Mesure::medianeDe;

// A wrong result fails the bench: its figure would time other work.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

// What a row read whole gives, the same on both sides: the texts that are not empty (in
// their order) and the number of other cells that are not Null.
struct Cells
{
    qint64 texts = 0;
    long others = 0;
    long rows = 0;
    bool operator==(const Cells &) const = default;
};

void addValue(Cells &c, const cv::Value &v)
{
    if (v.isText()) {
        if (!v.toString().isEmpty())
            c.texts = c.texts * 31 + qHash(v.toString());
    } else if (!v.isNull() && !v.isEmpty()) {
        ++c.others;
    }
}

void addPlainRow(Cells &c, sqlite3_stmt *st, int first = 0)
{
    for (int i = first; i < sqlite3_column_count(st); ++i) {
        const int type = sqlite3_column_type(st, i);
        if (type == SQLITE_TEXT) {
            if (sqlite3_column_bytes(st, i) > 0)
                c.texts = c.texts * 31
                          + qHash(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i)));
        } else if (type != SQLITE_NULL) {
            ++c.others;
        }
    }
    ++c.rows;
}

void report(const char *name, double layer, double plain)
{
    std::printf("%-34s layer %9.2f ms   sqlite %9.2f ms   ratio %5.2f\n", name, layer, plain, plain > 0 ? layer / plain : 0.0);
}

// A line timed in turn on both sides: each side's median (scaled, for a figure per thousand),
// and their ratio.
void report(const char *name, const Mesure::Paire &p, double scale = 1.0)
{
    std::printf("%-34s layer %9.2f ms   sqlite %9.2f ms   ratio %5.2f (paired)\n", name, p.programme * scale,
                p.simple * scale, p.rapport);
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    QCoreApplication app(argc, argv);
    int films = 10000;
    QString keep, only;
    const QStringList args = app.arguments();
    const bool reuse = args.contains(QLatin1String("--reuse"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            films = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep"))
            keep = args[i + 1];
        else if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
    }
    const bool budget = args.contains(QLatin1String("--budget"));
    bool overBudget = false;
    // A line with a budget: twice plain SQLite at most, when run for timing.
    const auto reportBudgeted = [&](const char *name, const Mesure::Paire &p) {
        report(name, p);
        if (budget && p.rapport > 2.0) {
            std::printf("%-34s over its budget (twice plain SQLite)\n", name);
            overBudget = true;
        }
    };
    const auto runs = [&](const char *line) { return only.isEmpty() || QString::fromLatin1(line).contains(only); };
    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("BDD_Bench.mdb")) : keep;
    if (!reuse || keep.isEmpty() || !QFile::exists(path)) {
        QFile::remove(path);
        QElapsedTimer gen;
        gen.start();
        Bench::generateCollection(path, films);
        std::printf("collection of %d films generated in %.0f ms (%lld bytes)\n", films, double(gen.elapsed()),
                    static_cast<long long>(QFile(path).size()));
    }

    auto db = Dao::Database::open(path);
    sqlite3 *plain = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
    Dao::JetSql::registerFunctions(plain);
    {
        // A reused file may hold another number of films.
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT count(*) FROM movie"));
        st.step();
        films = int(st.int64(0));
    }

    // Opening a table recordset on its index and reading the first title.
    if (runs("open")) {
        QString first, firstPlain;
        const Mesure::Paire open = Mesure::enAlternance(15, [&] {
            auto rs = db->openRecordset(QStringLiteral("movie"));
            rs->setIndex(QStringLiteral("titre"));
            first = rs->value(QStringLiteral("titre")).toString();
        }, [&] {
            Dao::detail::Stmt st(plain, QStringLiteral("SELECT titre FROM movie ORDER BY titre, rowid LIMIT 1"));
            st.step();
            firstPlain = st.text(0);
        });
        check(first == firstPlain, "first title");
        report("open table recordset (index titre)", open);
    }

    // Seek "=" on random titles, then one field read: the title itself (in the index), or a
    // column of the row. The plain side finds the same row and reads the same field.
    const int seeks = std::min(films, 20000);
    std::vector<QString> keys;
    std::mt19937 rnd(7);
    for (int i = 0; i < seeks; ++i)
        keys.push_back(Bench::titleOf(int(rnd() % unsigned(films))).toLower());
    auto rs = db->openRecordset(QStringLiteral("movie"));
    rs->setIndex(QStringLiteral("titre"));
    for (const char *field : runs("seek") ? std::vector<const char *>{"titre", "annee"} : std::vector<const char *>{}) {
        const QString name = QString::fromLatin1(field);
        qint64 sum = 0, sumPlain = 0;
        const Mesure::Paire seek = Mesure::enAlternance(7, [&] {
            sum = 0;
            for (const QString &k : keys) {
                rs->seek(QStringLiteral("="), {k});
                check(!rs->noMatch(), "seek found");
                sum += qHash(rs->value(name).toString());
            }
        }, [&] {
            sumPlain = 0;
            Dao::detail::Stmt st(plain, QStringLiteral("SELECT %1 FROM movie WHERE titre = ? ORDER BY titre, rowid LIMIT 1").arg(name));
            for (const QString &k : keys) {
                st.reset();
                st.bind(1, cv::Value(k));
                check(st.step(), "plain seek found");
                sumPlain += qHash(st.text(0));
            }
        });
        check(sum == sumPlain, "seek fields");
        report(field == QLatin1String("titre") ? "Seek = then titre (per 1000 seeks)" : "Seek = then annee (per 1000 seeks)",
               seek, 1000.0 / seeks);
    }

    // A full walk of movie in title order, reading each title.
    if (runs("walk")) {
        qint64 walkSum = 0, walkSumPlain = 0;
        const Mesure::Paire walk = Mesure::enAlternance(7, [&] {
            long n = 0;
            walkSum = 0;
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                walkSum = walkSum * 31 + qHash(rs->value(QStringLiteral("titre")).toString());
                ++n;
            }
            check(n == films, "rows walked");
        }, [&] {
            long n = 0;
            walkSumPlain = 0;
            Dao::detail::Stmt st(plain, QStringLiteral("SELECT titre FROM movie ORDER BY titre, rowid"));
            while (st.step()) {
                walkSumPlain = walkSumPlain * 31 + qHash(st.text(0));
                ++n;
            }
            check(n == films, "plain rows walked");
        });
        check(walkSum == walkSumPlain, "titles walked in the same order");
        report("walk movie in index order (titre)", walk);
    }

    // The same walk reading every field of each row, as a window showing whole records does.
    if (runs("every field")) {
        Cells layerCells, plainCells;
        const Mesure::Paire walk = Mesure::enAlternance(7, [&] {
            layerCells = {};
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                for (int i = 0; i < rs->fieldCount(); ++i)
                    addValue(layerCells, rs->field(i).value());
                ++layerCells.rows;
            }
        }, [&] {
            plainCells = {};
            Dao::detail::Stmt st(plain, QStringLiteral("SELECT * FROM movie ORDER BY titre, rowid"));
            while (st.step())
                addPlainRow(plainCells, st.get());
        });
        check(layerCells.rows == films && layerCells == plainCells, "every field of every film, in title order");
        reportBudgeted("walk movie reading every field", walk);
    }

    // A selection of every film by year, walked to its end reading every field.
    if (runs("by year")) {
        const QString byYear = QStringLiteral("select * from movie order by annee");
        Cells layerCells, plainCells;
        const Mesure::Paire walk = Mesure::enAlternance(7, [&] {
            layerCells = {};
            auto d = db->openRecordset(byYear, Dao::RecordsetType::Snapshot);
            for (; !d->eof(); d->moveNext()) {
                for (int i = 0; i < d->fieldCount(); ++i)
                    addValue(layerCells, d->field(i).value());
                ++layerCells.rows;
            }
        }, [&] {
            plainCells = {};
            Dao::detail::Stmt st(plain, Dao::JetSql::rewrite(byYear));
            while (st.step())
                addPlainRow(plainCells, st.get());
        });
        check(layerCells.rows == films && layerCells == plainCells, "every field of every film by year");
        reportBudgeted("all films by year, every field", walk);
    }

    // A dynaset over a join, walked to its end reading each of its fields.
    if (runs("join")) {
        const QString join = QStringLiteral("select movie.titre, movie.annee, k7.id, k7.numdvd from movie, k7 "
                                            "where movie.titre = k7.titre and k7.id = '5' order by movie.titre");
        Cells layerCells, plainCells;
        const Mesure::Paire dyn = Mesure::enAlternance(7, [&] {
            layerCells = {};
            auto d = db->openRecordset(join, Dao::RecordsetType::Dynaset);
            for (; !d->eof(); d->moveNext()) {
                for (int i = 0; i < d->fieldCount(); ++i)
                    addValue(layerCells, d->field(i).value());
                ++layerCells.rows;
            }
        }, [&] {
            plainCells = {};
            Dao::detail::Stmt st(plain, Dao::JetSql::rewrite(join));
            while (st.step())
                addPlainRow(plainCells, st.get());
        });
        check(layerCells.rows > 0 && layerCells == plainCells, "the join's rows, every field");
        report("dynaset over a join", dyn);
    }

    // Writes while the whole title list is open and read a little, as the program keeps it:
    // an empty transaction, a write to another table, and a write to the table itself (which
    // turns the rest of the list into a keyset of rowids, never a copy of the rows).
    const QString titles = QStringLiteral("select * from movie order by titre");
    auto openList = [&] {
        auto list = db->openRecordset(titles, Dao::RecordsetType::Snapshot);
        list->moveNext();
        return list;
    };
    auto openPlainList = [&] {
        Dao::detail::Stmt st(plain, Dao::JetSql::rewrite(titles));
        for (int i = 0; i < 2 && st.step(); ++i)
            litLigne(st.get());
        return st;
    };
    if (runs("empty transaction, list open")) {
        const Mesure::Paire emptyTrans = Mesure::enAlternance(15, [&] {
            auto list = openList();
            db->beginTrans();
            db->commitTrans();
        }, [&] {
            Dao::detail::Stmt st = openPlainList();
            Dao::detail::exec(plain, QStringLiteral("BEGIN"));
            Dao::detail::exec(plain, QStringLiteral("COMMIT"));
        });
        report("empty transaction, list open", emptyTrans);
    }
    // Each run writes a value of its own, so that a write that did nothing is seen: after the
    // runs, the last value written is read back, and the open list still gives its next row.
    const QString other = QStringLiteral("UPDATE genre SET nbf_ = ? WHERE lib_ = ?");
    const QString own = QStringLiteral("UPDATE movie SET vu = ? WHERE titre = ?");
    // The row the list reaches at its next move (it stands on its second).
    const QString third = [&] {
        Dao::detail::Stmt st(plain, Dao::JetSql::rewrite(titles));
        for (int i = 0; i < 3; ++i)
            st.step();
        return st.text(0);
    }();
    for (const auto &[name, sql] : {std::pair{"write to another table, list open", other},
                                    std::pair{"write to the listed table, list open", own}}) {
        if (!runs(name))
            continue;
        const bool listed = sql == own;
        const cv::Value key = listed ? cv::Value(Bench::titleOf(films / 2)) : cv::Value(QStringLiteral("Drame"));
        int run = 0;
        const auto value = [&] { return listed ? cv::Value(QString::number(run % 2)) : cv::Value(1000 + run); };
        const Mesure::Paire layer = Mesure::enAlternance(15, [&] {
            ++run;
            auto list = openList();
            db->execute(sql, {value(), key}, Dao::FailOnError);
        }, [&] {
            ++run;
            Dao::detail::Stmt st = openPlainList();
            Dao::detail::Stmt w(plain, Dao::JetSql::rewrite(sql));
            w.bindAll({value(), key});
            w.step();
        });
        // Checked once more outside the timing: the layer's write is there, the list reads on.
        ++run;
        auto list = openList();
        db->execute(sql, {value(), key}, Dao::FailOnError);
        list->moveNext();
        check(!list->eof() && list->value(QStringLiteral("titre")).toString() == third, "the list's next row after the write");
        list.reset();
        Dao::detail::Stmt back(plain, listed ? QStringLiteral("SELECT vu FROM movie WHERE titre = ?")
                                             : QStringLiteral("SELECT nbf_ FROM genre WHERE lib_ = ?"));
        back.bind(1, key);
        check(back.step() && back.value(0).toString() == value().toString(), "the value written");
        if (listed)
            reportBudgeted(name, layer);
        else
            report(name, layer);
    }

    // AddNew/Update of loan rows, in one transaction each; the rows added are removed after
    // each run (untimed), so that both sides always insert into a table of the same size.
    if (!runs("AddNew/Update")) {
        db.reset();
        sqlite3_close_v2(plain);
        return overBudget ? 1 : 0;
    }
    const int adds = std::min(films, 20000);
    qint64 loansBefore = 0;
    {
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT count(*) FROM histopret"));
        st.step();
        loansBefore = st.int64(0);
    }
    // The rows each side added, read back before they go: both sides must have added the same.
    std::vector<Cells> added;
    auto removeAdded = [&] {
        Cells c;
        Dao::detail::Stmt rows(plain, QStringLiteral("SELECT h_titre, h_nom, h_date, h_type_support, h_encours FROM histopret "
                                                     "WHERE h_nom = 'DUPONT, Jean' ORDER BY rowid"));
        while (rows.step())
            addPlainRow(c, rows.get());
        rows = Dao::detail::Stmt();
        check(c.rows == adds, "rows added");
        added.push_back(c);
        check(added.front() == c, "the same rows added by the layer and by SQLite");
        Dao::detail::exec(plain, QStringLiteral("DELETE FROM histopret WHERE h_nom = 'DUPONT, Jean'"));
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT count(*) FROM histopret"));
        st.step();
        if (st.int64(0) != loansBefore)
            std::abort();
    };
    std::vector<double> addTimes, addPlainTimes;
    for (int run = 0; run < 3; ++run) {
        addTimes.push_back(medianeDe(1, [&] {
            auto h = db->openRecordset(QStringLiteral("histopret"));
            db->beginTrans();
            for (int i = 0; i < adds; ++i) {
                h->addNew();
                h->setValue(QStringLiteral("h_titre"), Bench::titleOf(i));
                h->setValue(QStringLiteral("h_nom"), QStringLiteral("DUPONT, Jean"));
                h->setValue(QStringLiteral("h_date"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
                h->setValue(QStringLiteral("h_type_support"), QStringLiteral("3"));
                h->setValue(QStringLiteral("h_encours"), QStringLiteral("1"));
                h->update();
            }
            db->commitTrans();
        }));
        removeAdded();
        addPlainTimes.push_back(medianeDe(1, [&] {
            Dao::detail::exec(plain, QStringLiteral("BEGIN"));
            {
                Dao::detail::Stmt st(plain, QStringLiteral("INSERT INTO histopret (h_titre, h_nom, h_date, h_type_support, "
                                                           "h_encours) VALUES (?, ?, ?, ?, ?)"));
                for (int i = 0; i < adds; ++i) {
                    st.reset();
                    const QByteArray t = Bench::titleOf(i).toUtf8();
                    sqlite3_bind_text(st.get(), 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_text(st.get(), 2, "DUPONT, Jean", -1, SQLITE_STATIC);
                    sqlite3_bind_text(st.get(), 3, "2024-01-01 00:00:00", -1, SQLITE_STATIC);
                    sqlite3_bind_text(st.get(), 4, "3", -1, SQLITE_STATIC);
                    sqlite3_bind_text(st.get(), 5, "1", -1, SQLITE_STATIC);
                    st.step();
                }
            }
            Dao::detail::exec(plain, QStringLiteral("COMMIT"));
        }));
        removeAdded();
    }
    std::sort(addTimes.begin(), addTimes.end());
    std::sort(addPlainTimes.begin(), addPlainTimes.end());
    report("AddNew/Update (per 1000 rows)", addTimes[1] * 1000 / adds, addPlainTimes[1] * 1000 / adds);
    db.reset();
    sqlite3_close_v2(plain);
    return overBudget ? 1 : 0;
}

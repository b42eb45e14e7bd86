// Benchmarks of the engine layer, each against the same work done with plain sqlite3 calls
// on the same file: Seek, a full walk in index order, a dynaset over a join, an
// AddNew/Update loop, and the opening of a table recordset (which must not read the table).
//
//   bench_engine [--films N] [--keep file]
#include "Collection.h"
#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"
#include "SqliteUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>

namespace {

double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char *name, double layer, double plain)
{
    std::printf("%-34s layer %9.2f ms   sqlite %9.2f ms   ratio %5.2f\n", name, layer, plain, plain > 0 ? layer / plain : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int films = 10000;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            films = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep"))
            keep = args[i + 1];
    }
    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("BDD_Bench.mdb")) : keep;
    QFile::remove(path);
    QElapsedTimer gen;
    gen.start();
    Bench::generateCollection(path, films);
    std::printf("collection of %d films generated in %.0f ms (%lld bytes)\n", films, double(gen.elapsed()),
                static_cast<long long>(QFile(path).size()));

    auto db = Dao::Database::open(path);
    sqlite3 *plain = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
    Dao::JetSql::registerFunctions(plain);

    // Opening a table recordset on its index: the layer reads one small window.
    const double open = bestOf(5, [&] {
        auto rs = db->openRecordset(QStringLiteral("movie"));
        rs->setIndex(QStringLiteral("titre"));
        rs->value(QStringLiteral("titre"));
    });
    const double openPlain = bestOf(5, [&] {
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT rowid, * FROM movie ORDER BY titre, rowid LIMIT 16"));
        st.step();
        st.text(1);
    });
    report("open table recordset (index titre)", open, openPlain);

    // Seek "=" on random titles.
    const int seeks = std::min(films, 20000);
    std::vector<QString> keys;
    std::mt19937 rnd(7);
    for (int i = 0; i < seeks; ++i)
        keys.push_back(Bench::titleOf(int(rnd() % unsigned(films))).toLower());
    auto rs = db->openRecordset(QStringLiteral("movie"));
    rs->setIndex(QStringLiteral("titre"));
    const double seek = bestOf(3, [&] {
        for (const QString &k : keys) {
            rs->seek(QStringLiteral("="), {k});
            if (rs->noMatch() || rs->value(QStringLiteral("titre")).toString().isEmpty())
                std::abort();
        }
    });
    const double seekPlain = bestOf(3, [&] {
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT rowid, * FROM movie WHERE titre = ? ORDER BY titre, rowid LIMIT 16"));
        for (const QString &k : keys) {
            st.reset();
            st.bind(1, cv::Value(k));
            if (!st.step())
                std::abort();
            for (int c = 0; c < st.columnCount(); ++c)
                st.value(c);
        }
    });
    report("Seek = (per 1000 seeks)", seek * 1000 / seeks, seekPlain * 1000 / seeks);

    // A full walk of movie in title order.
    const double walk = bestOf(3, [&] {
        long n = 0;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            n += rs->value(QStringLiteral("titre")).toString().size() > 0;
        if (n != films)
            std::abort();
    });
    const double walkPlain = bestOf(3, [&] {
        Dao::detail::Stmt st(plain, QStringLiteral("SELECT rowid, * FROM movie ORDER BY titre, rowid"));
        long n = 0;
        while (st.step()) {
            for (int c = 0; c < st.columnCount(); ++c)
                st.value(c);
            n += st.text(1).size() > 0;
        }
        if (n != films)
            std::abort();
    });
    report("walk movie in index order", walk, walkPlain);

    // A dynaset over a join, walked to its end.
    const QString join = QStringLiteral("select movie.titre, movie.annee, k7.id, k7.numdvd from movie, k7 "
                                        "where movie.titre = k7.titre and k7.id = '5' order by movie.titre");
    const double dyn = bestOf(3, [&] {
        auto d = db->openRecordset(join, Dao::RecordsetType::Dynaset);
        long n = 0;
        for (; !d->eof(); d->moveNext())
            n += d->value(QStringLiteral("numdvd")).toLongLong() >= 0;
        if (n == 0)
            std::abort();
    });
    const double dynPlain = bestOf(3, [&] {
        Dao::detail::Stmt st(plain, Dao::JetSql::rewrite(join));
        long n = 0;
        while (st.step()) {
            for (int c = 0; c < st.columnCount(); ++c)
                st.value(c);
            ++n;
        }
        if (n == 0)
            std::abort();
    });
    report("dynaset over a join", dyn, dynPlain);

    // AddNew/Update of loan rows, in one transaction each.
    const int adds = std::min(films, 20000);
    const double add = bestOf(1, [&] {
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
    });
    db.reset(); // the plain connection writes next
    const double addPlain = bestOf(1, [&] {
        Dao::detail::exec(plain, QStringLiteral("BEGIN"));
        {
            Dao::detail::Stmt st(plain, QStringLiteral("INSERT INTO histopret (h_titre, h_nom, h_date, h_type_support, h_encours) "
                                                       "VALUES (?, ?, ?, ?, ?)"));
            for (int i = 0; i < adds; ++i) {
                st.reset();
                st.bindAll({Bench::titleOf(i), QStringLiteral("DUPONT, Jean"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
                            QStringLiteral("3"), QStringLiteral("1")});
                st.step();
            }
        }
        Dao::detail::exec(plain, QStringLiteral("COMMIT"));
    });
    report("AddNew/Update (per 1000 rows)", add * 1000 / adds, addPlain * 1000 / adds);
    sqlite3_close_v2(plain);
    return 0;
}

// The import of a whole collection from another base (the run of the import window, supports,
// video files and loans asked) into an empty base, at each size given (two sizes show whether
// it grows linearly), against plain SQLite making the same inserts: the rows the import added,
// table by table, inserted into the same empty base by statements prepared once, in one
// transaction. Both sides are checked: every film and support of the source is in the base.
// The import's first and ninth tenth of films are timed too: a run that slows as the base grows
// shows it there, whatever the machine did between runs.
//
//   bench_import [--films N]... [--result FILE]   (FILE: the base imported at the last size, kept)
#include "Collection.h"
#include "Engine.h"
#include "ExecutionImport.h"
#include "JetSql.h"
#include "Mesure.h"
#include "SqliteUtil.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

// The catalogue tables an import writes.
const char *const Tables[] = {"movie", "k7", "divx", "histopret", "adresse", "real", "lstreal", "genre", "lstgenre",
                              "composit", "lstcompo", "acteur", "listact", "lstpays", "annee"};

qint64 compte(sqlite3 *db, const QString &sql)
{
    Dao::detail::Stmt st(db, sql);
    return st.step() ? st.int64(0) : -1;
}

void verifie(bool ok, const char *quoi)
{
    if (!ok) {
        std::fprintf(stderr, "résultat faux : %s\n", quoi);
        std::exit(1);
    }
}

struct Ajouts
{
    QString table;
    QStringList colonnes;
    std::vector<std::vector<cv::Value>> lignes;
};

// The rows `importee` has beyond those of `vide`, table by table.
std::vector<Ajouts> lignesAjoutees(const QString &importee, const QString &vide)
{
    sqlite3 *a = nullptr;
    sqlite3 *b = nullptr;
    sqlite3_open_v2(QFile::encodeName(importee).constData(), &a, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QFile::encodeName(vide).constData(), &b, SQLITE_OPEN_READONLY, nullptr);
    Dao::JetSql::registerFunctions(a);
    std::vector<Ajouts> out;
    for (const char *t : Tables) {
        const QString table = QString::fromLatin1(t);
        const qint64 dernier = compte(b, QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(table));
        Dao::detail::Stmt st(a, QStringLiteral("SELECT * FROM %1 WHERE rowid > ? ORDER BY rowid").arg(table));
        st.bind(1, cv::Value(dernier));
        Ajouts aj;
        aj.table = table;
        for (int c = 0; c < st.columnCount(); ++c)
            aj.colonnes << Dao::detail::quoteIdent(st.columnName(c));
        while (st.step()) {
            std::vector<cv::Value> ligne;
            for (int c = 0; c < st.columnCount(); ++c)
                ligne.push_back(Dao::detail::fromSqlite(sqlite3_column_value(st.get(), c)));
            aj.lignes.push_back(std::move(ligne));
        }
        out.push_back(std::move(aj));
    }
    sqlite3_close_v2(a);
    sqlite3_close_v2(b);
    return out;
}

void report(const char *name, int films, double layer, double plain)
{
    std::printf("%-30s %7d films  layer %9.1f ms (%6.3f ms a film)   sqlite %8.1f ms   ratio %5.2f\n", name, films, layer,
                layer / films, plain, plain > 0 ? layer / plain : 0.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<int> tailles;
    QString resultat;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            tailles.push_back(args[i + 1].toInt());
        else if (args[i] == QLatin1String("--result"))
            resultat = args[i + 1];
    }
    if (tailles.empty())
        tailles = {10000, 100000};

    for (const int films : tailles) {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.mdb"));
        const QString vide = dir.filePath(QStringLiteral("vide.mdb"));
        const QString cible = dir.filePath(QStringLiteral("cible.mdb"));
        BancCollection::genere(source, films);
        BancCollection::genere(vide, 0);
        using namespace Videotheque;
        RepData = dir.path() + QLatin1Char('/');
        RepUtilisateur = RepData;
        FichierBase = QStringLiteral("cible.mdb");
        const auto ouverture = Importation::LitSource(source);
        verifie(ouverture.ok, "source illisible");
        std::vector<int> tous(size_t(ouverture.source.nbFilms()));
        std::iota(tous.begin(), tous.end(), 0);
        Importation::OptionsImport options;
        options.supports = options.divx = options.prets = true;

        const int essais = films <= 20000 ? 3 : 1;
        const int dixieme = std::max(1, films / 10);
        std::vector<double> premiers, derniers; // ms a film
        const double import = Mesure::medianeDe(essais, [&] {
            BaseFilms.reset();
            QFile::remove(cible);
            QFile::copy(vide, cible);
            BaseFilms = Dao::Database::open(cible);
            // The films of the first and of the ninth tenth (the last would take the commit in).
            QElapsedTimer chrono;
            const auto suivi = [&](int rang, int, const QString &) {
                if (rang == 0 || rang == films - 2 * dixieme)
                    chrono.start();
                else if (rang == dixieme)
                    premiers.push_back(double(chrono.nsecsElapsed()) / 1e6 / dixieme);
                else if (rang == films - dixieme)
                    derniers.push_back(double(chrono.nsecsElapsed()) / 1e6 / dixieme);
                return true;
            };
            const auto r = Importation::ImporteFilms(ouverture.source, options, tous, suivi);
            verifie(r.termine && r.compteurs.films == films, "films importés");
            BaseFilms.reset();
        });
        std::sort(premiers.begin(), premiers.end());
        std::sort(derniers.begin(), derniers.end());
        if (!resultat.isEmpty()) {
            QFile::remove(resultat);
            QFile::copy(cible, resultat);
        }

        sqlite3 *s = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &s, SQLITE_OPEN_READONLY, nullptr);
        const qint64 supports = compte(s, QStringLiteral("SELECT count(*) FROM k7"));
        sqlite3_close_v2(s);
        const std::vector<Ajouts> ajouts = lignesAjoutees(cible, vide);
        for (const Ajouts &a : ajouts) {
            if (a.table == QLatin1String("movie"))
                verifie(qint64(a.lignes.size()) == films, "films de la base");
            if (a.table == QLatin1String("k7"))
                verifie(qint64(a.lignes.size()) == supports, "supports de la base");
        }

        const double plain = Mesure::medianeDe(essais, [&] {
            QFile::remove(cible);
            QFile::copy(vide, cible);
            sqlite3 *p = nullptr;
            sqlite3_open_v2(QFile::encodeName(cible).constData(), &p, SQLITE_OPEN_READWRITE, nullptr);
            Dao::JetSql::registerFunctions(p);
            Dao::detail::exec(p, QStringLiteral("BEGIN"));
            for (const Ajouts &a : ajouts) {
                QStringList marques;
                for (int c = 0; c < a.colonnes.size(); ++c)
                    marques << QStringLiteral("?");
                Dao::detail::Stmt st(p, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(a.table, a.colonnes.join(u','), marques.join(u',')));
                for (const auto &ligne : a.lignes) {
                    st.reset();
                    st.bindAll(ligne);
                    st.step();
                }
            }
            Dao::detail::exec(p, QStringLiteral("COMMIT"));
            verifie(compte(p, QStringLiteral("SELECT count(*) FROM movie")) == films, "films insérés");
            sqlite3_close_v2(p);
        });
        report("import of a whole collection", films, import, plain);
        if (!premiers.empty() && !derniers.empty())
            std::printf("%-30s %7d films  first tenth %6.3f ms a film, ninth tenth %6.3f (x%.2f)\n", "", films,
                        premiers[premiers.size() / 2], derniers[derniers.size() / 2],
                        derniers[derniers.size() / 2] / premiers[premiers.size() / 2]);
    }
    return 0;
}

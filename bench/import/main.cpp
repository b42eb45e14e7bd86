// The import of a whole collection from another base (the run of the import window, supports,
// video files and loans asked) into an empty base, at each size given (two sizes show whether
// it grows linearly), and into a populated base (its films of other titles, their discs using
// every number the 16-bit columns hold at 100,000 films, so that films whose disc finds no free
// number are refused), against plain SQLite making the same inserts: the rows the import added,
// table by table, inserted into a copy of the same base by statements prepared once, in one
// transaction, with the import's page cache. Both sides are checked: every film and support of
// the source is in the base, or, into a populated base, the films and supports the run counted
// (each film either added or refused) and no other row. The copy of the base before each run
// is not timed. The import's first and ninth tenth of films are timed too: a run that slows as
// the base grows shows it there, whatever the machine did between runs.
//
//   bench_import [--films N]... [--dans M]... [--result FILE] [--budget]
//
// --dans M imports each size into a base of M films as well (by default 10,000 films into
// 10,000 and into 100,000); FILE keeps the base imported last, to compare two builds' results;
// --budget (a run for timing, never set by CI) fails an import into a populated base over
// twice its floor.
#include "CacheAgrandi.h"
#include "Collection.h"
#include "Engine.h"
#include "ExecutionImport.h"
#include "Forms.h"
#include "JetSql.h"
#include "Mesure.h"
#include "SqliteUtil.h"
#include "Usage.h"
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

// The usage --help prints.
constexpr const char *Usage =
    "bench_import [--films N]... [--dans M]... [--result FILE] [--budget]\n"
    "  The import of a whole collection into an empty and into a populated base, against plain\n"
    "  SQLite inserting the same rows; the rows imported are checked.\n"
    "  --films N     size of the collection imported (several allowed)\n"
    "  --dans M      also imports into a base of M films (several allowed)\n"
    "  --result FILE keeps the base imported last\n"
    "  --budget      also fails an import into a populated base over twice its floor\n";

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

void report(const QByteArray &name, int films, double layer, double plain, double ratio)
{
    std::printf("%-30s %7d films  layer %9.1f ms (%6.3f ms a film)   sqlite %8.1f ms   ratio %5.2f\n", name.constData(), films,
                layer, layer / films, plain, ratio);
    std::fflush(stdout);
}

QStringList titres(const Ajouts &films)
{
    int c = 0;
    while (c < films.colonnes.size() && films.colonnes.at(c) != Dao::detail::quoteIdent(QStringLiteral("titre")))
        ++c;
    QStringList out;
    for (const auto &ligne : films.lignes)
        out << ligne[size_t(c)].toString();
    out.sort();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    // The process set up as the program's (its memory pools among them).
    Forms::preparePlatform();
    QApplication app(argc, argv);
    std::vector<int> tailles, bases;
    const bool budget = QCoreApplication::arguments().contains(QLatin1String("--budget"));
    bool horsBudget = false;
    QString resultat;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            tailles.push_back(args[i + 1].toInt());
        else if (args[i] == QLatin1String("--dans"))
            bases.push_back(args[i + 1].toInt());
        else if (args[i] == QLatin1String("--result"))
            resultat = args[i + 1];
    }
    if (tailles.empty() && bases.empty()) {
        tailles = {10000, 100000};
        bases = {10000, 100000};
    }
    // Each size into an empty base, then the first size into each populated base.
    std::vector<std::pair<int, int>> essaisFaits;
    for (const int films : tailles)
        essaisFaits.emplace_back(films, 0);
    for (const int dans : bases)
        essaisFaits.emplace_back(tailles.empty() ? 10000 : tailles.front(), dans);

    for (const auto &[films, dans] : essaisFaits) {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.mdb"));
        const QString avant = dir.filePath(QStringLiteral("avant.mdb"));
        const QString cible = dir.filePath(QStringLiteral("cible.mdb"));
        // Other titles than the base's: films numbered after its own.
        BancCollection::genere(source, films, true, dans);
        BancCollection::genere(avant, dans);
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

        // A populated base takes a small import: its runs are several, paired with plain SQLite's.
        const int essais = films <= 20000 ? (dans > 0 ? 5 : 3) : 1;
        const int dixieme = std::max(1, films / 10);
        std::vector<double> premiers, derniers; // ms a film
        std::vector<Importation::CompteursImport> comptes;
        QStringList ajoutes;
        const auto copie = [&] {
            BaseFilms.reset();
            QFile::remove(cible);
            QFile::copy(avant, cible);
        };
        const auto importe = [&] {
            copie();
            QElapsedTimer chrono, tout;
            tout.start();
            BaseFilms = Dao::Database::open(cible);
            // The films of the first and of the ninth tenth (the last would take the commit in).
            const auto suivi = [&](int rang, int, const QString &, const Importation::CompteursImport &) {
                if (rang == 0 || rang == films - 2 * dixieme)
                    chrono.start();
                else if (rang == dixieme)
                    premiers.push_back(double(chrono.nsecsElapsed()) / 1e6 / dixieme);
                else if (rang == films - dixieme)
                    derniers.push_back(double(chrono.nsecsElapsed()) / 1e6 / dixieme);
                return true;
            };
            const auto r = Importation::ImporteFilms(ouverture.source, options, tous, suivi);
            const double ms = double(tout.nsecsElapsed()) / 1e6;
            verifie(r.termine && r.compteurs.films + r.compteurs.ignores == films, "films importés");
            comptes.push_back(r.compteurs);
            ajoutes = r.titresAjoutes;
            BaseFilms.reset();
            return ms;
        };

        // The first run gives the rows the import adds, which plain SQLite then inserts.
        const double premier = importe();
        if (!resultat.isEmpty()) {
            QFile::remove(resultat);
            QFile::copy(cible, resultat);
        }
        const Importation::CompteursImport c = comptes.front();
        sqlite3 *s = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &s, SQLITE_OPEN_READONLY, nullptr);
        const qint64 supports = compte(s, QStringLiteral("SELECT count(*) FROM k7"));
        sqlite3_close_v2(s);
        const std::vector<Ajouts> ajouts = lignesAjoutees(cible, avant);
        ajoutes.sort();
        for (const Ajouts &a : ajouts) {
            if (a.table == QLatin1String("movie")) {
                verifie(qint64(a.lignes.size()) == c.films, "films de la base");
                verifie(titres(a) == ajoutes, "titres de la base");
            }
            if (a.table == QLatin1String("k7")) {
                verifie(qint64(a.lignes.size()) == c.supports, "supports de la base");
                verifie(c.ignores > 0 || c.supports == supports, "supports de la source");
            }
        }

        const auto insere = [&] {
            copie();
            QElapsedTimer tout;
            tout.start();
            sqlite3 *p = nullptr;
            sqlite3_open_v2(QFile::encodeName(cible).constData(), &p, SQLITE_OPEN_READWRITE, nullptr);
            Dao::JetSql::registerFunctions(p);
            Dao::detail::exec(p, QStringLiteral("PRAGMA cache_size = -%1").arg(CacheAgrandi::Ko));
            Dao::detail::exec(p, QStringLiteral("BEGIN"));
            for (const Ajouts &a : ajouts) {
                QStringList marques;
                for (int col = 0; col < a.colonnes.size(); ++col)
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
            const double ms = double(tout.nsecsElapsed()) / 1e6;
            verifie(compte(p, QStringLiteral("SELECT count(*) FROM movie")) == dans + c.films, "films insérés");
            sqlite3_close_v2(p);
            return ms;
        };
        // Each pass times both sides, the first side changing from pass to pass, so that what
        // the machine does meanwhile falls on both; the ratio is that of the two medians.
        // The first run stands for the first pass.
        bool premierPris = false;
        const Mesure::Paire p = Mesure::enAlternanceMesuree(essais, [&] {
            if (premierPris)
                return importe();
            premierPris = true;
            return premier;
        }, insere);
        // Every run gives the same result.
        for (const auto &cc : comptes)
            verifie(cc == comptes.front(), "les essais diffèrent");
        std::sort(premiers.begin(), premiers.end());
        std::sort(derniers.begin(), derniers.end());
        BaseFilms.reset();
        const QByteArray nom = dans == 0 ? QByteArray("import of a whole collection")
                                         : "import into " + QByteArray::number(dans) + " films";
        report(nom, films, p.programme, p.simple, p.rapport);
        if (budget && dans > 0 && p.rapport > 2.0) {
            std::printf("%-30s %7d films  over its budget (twice plain SQLite)\n", "", films);
            horsBudget = true;
        }
        if (dans > 0)
            std::printf("%-30s %7d films  %d added, %d refused, %d supports\n", "", films, c.films, c.ignores, c.supports);
        if (!premiers.empty() && !derniers.empty())
            std::printf("%-30s %7d films  first tenth %6.3f ms a film, ninth tenth %6.3f (x%.2f)\n", "", films,
                        premiers[premiers.size() / 2], derniers[derniers.size() / 2],
                        derniers[derniers.size() / 2] / premiers[premiers.size() / 2]);
    }
    return horsBudget ? 1 : 0;
}

// End to end: the real program started with a private home on a generated collection, from
// process start to the start menu ready, then from "Films" to the first film painted, then
// from process start to the program idle (its processor time, all threads, still for 300 ms:
// the counts in and nothing left to do), with the peak memory of the whole run. The program
// writes the moments itself when CINARIA_CHRONO names a file (src/apps/Chrono.h); this
// launcher presses nothing and ends the program once it is idle.
//
//   bench_startup [--films N]... [--runs R] [--program path] [--platform xcb] [--keep] [--garde DIR]
//                 [--mending-only] [--quit] [--stalls] [--budget]
//
// Without --films it measures 10,000 and 100,000 films; each figure is the median of the
// runs (3 by default). Each size is measured twice: on a collection whose supports have their
// place on their disc, and on the same collection without places (the first start mends them);
// for the latter, the mending alone is also timed against plain SQLite doing the same work,
// and both results are compared (rows with their ids, catalogue, each index's order). The
// program runs offscreen on a 1600x1200 screen unless --platform says otherwise (xcb: the
// DISPLAY of the caller, for instance an Xvfb). --keep leaves the private homes in place
// (their paths are printed) to profile the program by hand; --garde keeps the generated
// collections in DIR and takes them again at the next run; --mending-only times the mending
// against plain SQLite alone, without starting the program; --quit times, at each size, the
// menu's "Quitter" (pressed by the program's chronometer once its counts are in) to the process
// ended, on the home the runs before it used and on a fresh home at each run (its first quit),
// against a floor doing the same in a Qt process of its own (a window shown, the
// setting written, the base opened and closed, the lock file removed, then the event loop
// ended), each run checked (the setting written, the lock file and the base's entry file
// gone). A wrong result fails the bench; a
// missed budget ("MISSED") fails it only with --budget (a run for timing), so that a busy
// machine alone never fails it.
#include "CacheAgrandi.h"
#include "Collection.h"
#include "Database.h"
#include "JetSql.h"
#include "Mesure.h"
#include "Upgrade.h"
#include "Usage.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QApplication>
#include <QWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

// The usage --help prints.
constexpr const char *Usage =
    "bench_startup [--films N]... [--runs R] [--program PATH] [--platform xcb] [--keep] [--garde DIR]\n"
    "              [--mending-only] [--stalls] [--budget]\n"
    "  The real program started on a generated collection: start menu ready, \"Films\" to the\n"
    "  first film painted, the program idle after its start, peak memory; the first start's\n"
    "  mending against plain SQLite.\n"
    "  --films N        size of a collection (10,000 and 100,000)\n"
    "  --runs R         runs of each size (3)\n"
    "  --program PATH   the program started (cinaria-velta beside the bench)\n"
    "  --platform xcb   on the caller's DISPLAY instead of offscreen\n"
    "  --keep           leaves the private homes in place\n"
    "  --garde DIR      keeps the generated collections in DIR, an existing folder\n"
    "  --mending-only   times the mending alone\n"
    "  --stalls         also the longest wait of the window's thread in the 3 s after the first\n"
    "                   film (the lateness of a 5 ms timer of the program's)\n"
    "  --quit           times \"Quitter\" to the process ended, against its floor, on a used\n"
    "                   home and on a fresh one\n"
    "  --budget         also fails a missed budget (a run for timing)\n";

namespace {

// Targets: start menu ready within a second, the first film within half a second of "Films",
// the program idle within 2 s of its start, and the whole run within 150 MB.
constexpr double MenuMax = 1000, FicheMax = 500, ReposMax = 2000, MemoireMax = 150;
// Idle: the program's processor time (all threads) has not grown for this long.
constexpr int CalmeMs = 300;
constexpr int AttenteMaxMs = 180000;

struct Releve
{
    double menu = 0;    // ms from process start to the start menu ready
    double fiche = 0;   // ms from "Films" to the first film painted
    double repos = 0;   // ms from process start to the last processor time used before idle
    double memoire = 0; // peak resident memory, MB
    double arret = -1;  // with --stalls: the longest wait of the window's thread after the first film, ms
};

struct Lancement
{
    QString programme;
    QString plateforme;
    QString maison;     // the private home
    QString execution;  // XDG_RUNTIME_DIR
    QString chrono;     // the file the program writes its moments to
    bool arrets = false; // the program notes its longest wait after the first film
};

QProcessEnvironment environnement(const Lancement &l)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CINARIA_HOME"), l.maison);
    env.insert(QStringLiteral("HOME"), l.maison);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), l.maison + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), l.maison + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), l.maison + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), l.execution);
    env.insert(QStringLiteral("CINARIA_CHRONO"), l.chrono);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), l.plateforme);
    if (l.arrets)
        env.insert(QStringLiteral("CINARIA_CHRONO_ARRETS"), QStringLiteral("1"));
    return env;
}

// The line of a moment written so far, by name, split at its spaces (its name, the ms, details).
std::optional<QList<QByteArray>> ligneMoment(const QString &chrono, const QString &nom)
{
    QFile f(chrono);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!f.atEnd()) {
        const QList<QByteArray> champs = f.readLine().trimmed().split(' ');
        if (champs.size() >= 2 && QString::fromUtf8(champs[0]) == nom)
            return champs;
    }
    return std::nullopt;
}

std::optional<qint64> moment(const QString &chrono, const QString &nom)
{
    const auto ligne = ligneMoment(chrono, nom);
    return ligne ? std::optional<qint64>(ligne->at(1).toLongLong()) : std::nullopt;
}

// The moment, in ms since the epoch, from which the process `pid` has used no processor time
// for CalmeMs (the last moment it used some, read every few ms); nothing when it ended or
// stayed busy past `limite` (ms since the epoch).
std::optional<qint64> auRepos(qint64 pid, qint64 limite)
{
    qint64 dernier = Mesure::tempsProcesseur(pid);
    qint64 depuis = QDateTime::currentMSecsSinceEpoch();
    while (dernier >= 0) {
        QThread::msleep(3);
        const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
        const qint64 temps = Mesure::tempsProcesseur(pid);
        if (temps != dernier) {
            dernier = temps;
            depuis = maintenant;
        } else if (maintenant - depuis >= CalmeMs) {
            return depuis;
        }
        if (maintenant > limite)
            break;
    }
    return std::nullopt;
}

// Starts the program and waits for the moment `jusqua`, then for the program idle; the program
// is ended then.
std::optional<Releve> lance(const Lancement &l, const QString &jusqua)
{
    QFile::remove(l.chrono);
    QProcess p;
    p.setProcessEnvironment(environnement(l));
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 debut = QDateTime::currentMSecsSinceEpoch();
    p.start(l.programme, {});
    if (!p.waitForStarted(10000))
        return std::nullopt;
    QElapsedTimer attente;
    attente.start();
    std::optional<Releve> m;
    while (attente.elapsed() < AttenteMaxMs && p.state() == QProcess::Running) {
        if (moment(l.chrono, jusqua)) {
            m = Releve{};
            const std::optional<qint64> repos = auRepos(p.processId(), debut + AttenteMaxMs);
            m->repos = repos ? double(*repos - debut) : -1;
            m->memoire = Mesure::pointeMemoire(p.processId());
            // The program notes its waits 3 s after the first film.
            while (l.arrets && attente.elapsed() < AttenteMaxMs && p.state() == QProcess::Running) {
                if (const auto arret = ligneMoment(l.chrono, QStringLiteral("arret")); arret && arret->size() >= 3) {
                    m->arret = arret->at(2).toDouble();
                    break;
                }
                QThread::msleep(5);
            }
            break;
        }
        QThread::msleep(5);
    }
    p.kill();
    p.waitForFinished(10000);
    if (!m)
        return std::nullopt;
    const auto menu = moment(l.chrono, QStringLiteral("menu"));
    const auto films = moment(l.chrono, QStringLiteral("films"));
    const auto fiche = moment(l.chrono, QStringLiteral("fiche"));
    if (menu)
        m->menu = double(*menu - debut);
    if (films && fiche)
        m->fiche = double(*fiche - *films);
    return m;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The support rows of each kind and how many of them have a place: "id rows placed" per kind.
QString placesDonnees(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, count(*), sum(ordre = 1), sum(ordre IS NULL) FROM k7 GROUP BY id ORDER BY id", -1, &st,
                       nullptr);
    QStringList parts;
    while (sqlite3_step(st) == SQLITE_ROW)
        parts << QStringLiteral("%1:%2/%3/%4")
                     .arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))))
                     .arg(sqlite3_column_int64(st, 1))
                     .arg(sqlite3_column_int64(st, 2))
                     .arg(sqlite3_column_int64(st, 3));
    sqlite3_finalize(st);
    return parts.join(u' ');
}

// Every row a statement gives, hashed.
QByteArray empreinte(sqlite3 *db, const QString &sql)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return QByteArray("error: ") + sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const char type = char('0' + sqlite3_column_type(st, c));
            h.addData(QByteArrayView(&type, 1));
            const auto *octets = static_cast<const char *>(sqlite3_column_blob(st, c));
            h.addData(QByteArrayView(octets, sqlite3_column_bytes(st, c)));
        }
    }
    sqlite3_finalize(st);
    return h.result().toHex().left(12);
}

// What the mending leaves, to compare: the places by kind, then hashes of the support rows
// with their row ids, of the catalogue, and of each plain index of the supports walked in its
// own order (the rebuilt ones included).
struct EtatPlaces
{
    QString places;   // by kind, as placesDonnees gives them
    QString empreintes;
    bool operator==(const EtatPlaces &) const = default;
};

EtatPlaces etatPlaces(const QString &base)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Dao::JetSql::registerFunctions(db);
    QStringList etat;
    etat << QString::fromLatin1(empreinte(db, QStringLiteral("SELECT rowid, * FROM k7 ORDER BY rowid")));
    etat << QString::fromLatin1(empreinte(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")));
    QStringList index;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_list('k7') ORDER BY name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            index << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const QString &nom : index) {
        QStringList colonnes;
        bool expression = false;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT cid, name FROM pragma_index_info(?) ORDER BY seqno", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, nom.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            expression = expression || sqlite3_column_int(st, 0) < 0;
            colonnes << QStringLiteral("\"%1\"").arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))));
        }
        sqlite3_finalize(st);
        if (expression || colonnes.isEmpty())
            continue;
        const QString liste = colonnes.join(u',');
        etat << nom + u'=' +
                    QString::fromLatin1(empreinte(db, QStringLiteral("SELECT %1, rowid FROM k7 INDEXED BY \"%2\" ORDER BY %1, rowid")
                                                          .arg(liste, nom)));
    }
    const EtatPlaces e{placesDonnees(db), etat.join(u' ')};
    sqlite3_close(db);
    return e;
}

// The index definitions of the supports that hold the place.
QStringList indexPlaces(sqlite3 *db)
{
    QStringList sql;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'k7' AND sql IS NOT NULL "
                       "AND name IN (SELECT il.name FROM pragma_index_list('k7') il, pragma_index_info(il.name) ii "
                       "WHERE ii.name = 'ordre')",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        sql << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return sql;
}

bool executeSql(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The places the first start gives, on copies of a collection without them: the program's
// own repair through the engine against plain SQLite doing the same work in one transaction
// (the indexes holding the place dropped, one UPDATE without the row rules' triggers, the
// indexes built again, the same page cache); both results read back and compared. False when
// they differ.
bool comparePlaces(const QString &modele, const QString &travail, int films)
{
    const QString copie = travail + QStringLiteral("/places.mdb");
    EtatPlaces parProgramme, parSqlite;
    std::vector<double> programme, brut;
    bool sqliteJuste = true;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(copie);
        QFile::copy(modele, copie);
        {
            auto db = Dao::Database::open(copie);
            QElapsedTimer t;
            t.start();
            Videotheque::RepareIndexK7(*db);
            programme.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        if (run == 0)
            parProgramme = etatPlaces(copie);
        QFile::remove(copie);
        QFile::copy(modele, copie);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(copie).constData(), &db);
        Dao::JetSql::registerFunctions(db);
        QElapsedTimer t;
        t.start();
        executeSql(db, QStringLiteral("PRAGMA cache_size = -%1").arg(Videotheque::CacheAgrandi::Ko));
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        const QStringList index = indexPlaces(db);
        bool ok = executeSql(db, QStringLiteral("BEGIN"));
        for (const QString &i : index)
            ok = ok && executeSql(db, QStringLiteral("DROP INDEX \"%1\"").arg(i.section(u'"', 1, 1)));
        // "+id": the table read straight through, as the program does, not row by row from the
        // (id, titre) index.
        ok = ok && executeSql(db, QStringLiteral("UPDATE k7 SET ordre = 1 WHERE +id IN ('5', '6', '7') AND (ordre = 0 OR ordre IS NULL)"));
        for (const QString &i : index)
            ok = ok && executeSql(db, i);
        ok = ok && executeSql(db, QStringLiteral("COMMIT"));
        brut.push_back(double(t.nsecsElapsed()) / 1e6);
        sqliteJuste = sqliteJuste && ok;
        sqlite3_close(db);
        if (run == 0)
            parSqlite = etatPlaces(copie);
    }
    QFile::remove(copie);
    const double p = mediane(programme), b = mediane(brut);
    const bool juste = sqliteJuste && parProgramme == parSqlite;
    std::printf("%d films, places given (kind:rows/place 1/none): program %.0f ms, plain SQLite %.0f ms, x%.2f  [%s]  %s\n",
                films, p, b, p / std::max(0.001, b), qPrintable(parProgramme.places),
                juste ? "rows, catalogue and indexes identical"
                      : qPrintable(QStringLiteral("WRONG:\n  program %1 %2\n  SQLite  %3 %4")
                                       .arg(parProgramme.places, parProgramme.empreintes, parSqlite.places,
                                            parSqlite.empreintes)));
    return juste;
}


// The floor of the end of a run, in a process of its own (the bench started again with
// --plancher-fin): a window shown, then the setting written, the base opened and closed, the
// lock file removed, "quitte" noted and the event loop ended.
int plancherFin(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6)
        return 2;
    const QString chrono = a.at(2), reglages = a.at(3), base = a.at(4), verrou = a.at(5);
    {
        QFile f(verrou);
        f.open(QIODevice::WriteOnly);
    }
    QWidget fenetre;
    fenetre.resize(400, 300);
    fenetre.show();
    QTimer::singleShot(300, &app, [&] {
        QFile c(chrono);
        if (c.open(QIODevice::Append | QIODevice::Text))
            c.write(QStringLiteral("quitte %1\n").arg(QDateTime::currentMSecsSinceEpoch()).toUtf8());
        c.close();
        QSettings s(reglages, QSettings::IniFormat);
        s.setValue(QStringLiteral("Cinaria/Derniere Utilisation"),
                   QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        s.sync();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(base).constData(), &db);
        sqlite3_close(db);
        QFile::remove(verrou);
        app.quit();
    });
    return app.exec();
}

// One end of a run: the command started, "quitte" waited for, then the process's end; the ms
// between them, or nothing when it did not come.
std::optional<double> fin(const QString &programme, const QStringList &arguments, const QProcessEnvironment &env,
                          const QString &chrono)
{
    QFile::remove(chrono);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(programme, arguments);
    if (!p.waitForStarted(10000))
        return std::nullopt;
    QElapsedTimer attente;
    attente.start();
    std::optional<qint64> quitte;
    while (!(quitte = moment(chrono, QStringLiteral("quitte"))) && attente.elapsed() < AttenteMaxMs && p.state() == QProcess::Running)
        QThread::msleep(2);
    const bool fini = p.waitForFinished(30000);
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    if (!quitte || !fini) {
        p.kill();
        p.waitForFinished(10000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return double(maintenant - *quitte);
}


// The home as after the first days: the reference bases in place (so that they are not
// announced again), the first-use notice read, the backup done, no tip of the day; no other
// setting. Its data folder (where the main base goes) is given back.
QString prepareMaison(const QString &maison, const QString &lib)
{
    const QString donnees = QDir(maison).filePath(QStringLiteral("Documents/Cinaria Velta/Data/"));
    QDir().mkpath(donnees);
    for (const char *reference : {"BDD_Tessel.mdb", "BDD_Brume.mdb"})
        QFile::copy(QDir(lib).filePath(QString::fromLatin1(reference)), donnees + QString::fromLatin1(reference));
    QSettings reglages(QDir(maison).filePath(QStringLiteral("Cinaria Velta.ini")), QSettings::IniFormat);
    reglages.setValue(QStringLiteral("Cinaria/PU"), QStringLiteral("1"));
    // No tip of the day at start (it waits for the user to close it).
    reglages.setValue(QStringLiteral("Cinaria/Astuces du jour"), QStringLiteral("0"));
    // The general backup is not due (it is a start of its own, through the maintenance program).
    reglages.setValue(QStringLiteral("Cinaria/Sauvegardes Date"), QStringLiteral("2000000"));
    return donnees;
}

// "Quitter" to the process ended on a collection, against its floor, both in turn at each
// pass (the ratio that of the two medians); each program run is checked: its setting
// "Derniere Utilisation" written, its lock file and the base's entry file gone. False when a
// run failed or left them. With `neuve` every run is the first quit of a home made afresh
// (the settings as prepareMaison leaves them, nothing the program wrote); otherwise the home
// is the one the runs before it used.
bool mesureQuitter(const Lancement &l, const QString &maison, const QString &execution, const QString &lib,
                   const QString &modele, const QString &travail, int films, int passes, bool neuve)
{
    const QString donnees = prepareMaison(maison, lib);
    const QString base = donnees + QStringLiteral("BDD_Principale.mdb");
    const QString entree = donnees + QStringLiteral("BDD_Principale.ldb");
    const QString reglages = QDir(maison).filePath(QStringLiteral("Cinaria Velta.ini"));
    const QString verrou = QDir(execution).filePath(QStringLiteral("cinaria-velta.lock"));
    const QString cle = QStringLiteral("Cinaria/Derniere Utilisation");
    QProcessEnvironment env = environnement(l);
    env.insert(QStringLiteral("CINARIA_CHRONO_QUITTE"), QStringLiteral("1"));
    const QString jour = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    bool juste = true;
    std::vector<double> programme, plancher;
    const char *sorte = neuve ? ", fresh home" : "";
    for (int run = -1; run < passes; ++run) {
        if (neuve) {
            QDir(maison).removeRecursively();
            prepareMaison(maison, lib);
        }
        QFile::remove(base);
        QFile::remove(entree);
        if (!QFile::copy(modele, base))
            return false;
        {
            QSettings s(reglages, QSettings::IniFormat);
            s.remove(cle);
        }
        const auto parProgramme = [&] {
            const std::optional<double> t = fin(l.programme, {}, env, l.chrono);
            QSettings s(reglages, QSettings::IniFormat);
            const bool ok = t && s.value(cle).toString().startsWith(jour) && !QFile::exists(verrou) && !QFile::exists(entree);
            if (!ok)
                std::printf("%d films%s, quit run %d: %s\n", films, sorte, run + 1,
                            !t ? "the program did not end after \"Quitter\"" : "WRONG: setting not written, or lock or entry file left");
            juste = juste && ok;
            return t.value_or(0);
        };
        const auto parPlancher = [&] {
            return fin(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--plancher-fin"), l.chrono, travail + QStringLiteral("/plancher.ini"), base,
                        travail + QStringLiteral("/plancher.lock")},
                       environnement(l), l.chrono)
                .value_or(0);
        };
        double a = 0, b = 0;
        if (run % 2) {
            b = parPlancher();
            a = parProgramme();
        } else {
            a = parProgramme();
            b = parPlancher();
        }
        if (run < 0)
            continue;
        std::printf("%d films%s, quit run %d: program %.0f ms, floor %.0f ms\n", films, sorte, run + 1, a, b);
        programme.push_back(a);
        plancher.push_back(b);
    }
    const double p = mediane(programme), f = mediane(plancher), r = f > 0 ? p / f : 0;
    std::printf("%d films%s, \"Quitter\" to the process ended (median): program %.0f ms, floor %.0f ms, x%.2f  [%s]\n", films,
                sorte, p, f, r, juste ? "setting written, lock and entry files gone" : "WRONG");
    return juste;
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    if (argc > 1 && std::strcmp(argv[1], "--plancher-fin") == 0)
        return plancherFin(argc, argv);
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<int> tailles;
    int passes = 3;
    QString programme = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cinaria-velta"));
    QString plateforme;
    QString collections; // a folder where the generated collections are kept and taken again
    const QStringList args = app.arguments();
    const bool garde = args.contains(QLatin1String("--keep"));
    // Only the mending against plain SQLite, without starting the program.
    const bool mendingOnly = args.contains(QLatin1String("--mending-only"));
    const bool budgets = args.contains(QLatin1String("--budget"));
    const bool quitter = args.contains(QLatin1String("--quit"));
    const bool arrets = args.contains(QLatin1String("--stalls"));
    bool dansLesBudgets = true;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            tailles.push_back(args[++i].toInt());
        else if (args[i] == QLatin1String("--runs"))
            passes = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--program"))
            programme = args[++i];
        else if (args[i] == QLatin1String("--platform"))
            plateforme = args[++i];
        else if (args[i] == QLatin1String("--garde"))
            collections = args[++i];
    }
    if (tailles.empty())
        tailles = {10000, 100000};
    if (!collections.isEmpty() && !QFileInfo(collections).isDir()) {
        std::printf("--garde %s: no such folder\n", qPrintable(collections));
        return 2;
    }

    QTemporaryDir travail;
    if (plateforme.isEmpty()) {
        const QString ecran = travail.filePath(QStringLiteral("ecran.json"));
        QFile f(ecran);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(R"({"screens": [{"name": "banc", "x": 0, "y": 0, "width": 1600, "height": 1200,
                    "logicalDpi": 96, "logicalBase": 96, "dpr": 1}]})");
        plateforme = QStringLiteral("offscreen:configfile=") + ecran;
    }
    std::printf("program %s, platform %s\n", qPrintable(programme), qPrintable(plateforme.section(u':', 0, 0)));
    std::printf("(figures from a machine shared with other work: read them as medians of %d runs)\n", passes);

    bool complet = true;
    std::vector<std::pair<int, Releve>> medianes;
    for (int films : tailles)
        for (bool places : {true, false}) {
        if (quitter && !places)
            continue; // the end of a run is timed on the collection as it is used
        const char *sorte = places ? "" : " without places";
        QTemporaryDir maison, execution;
        if (garde) {
            maison.setAutoRemove(false);
            execution.setAutoRemove(false);
            std::printf("home kept: CINARIA_HOME=%s XDG_RUNTIME_DIR=%s\n", qPrintable(maison.path()),
                        qPrintable(execution.path()));
        }
        QFile::setPermissions(execution.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const Lancement l{programme, plateforme, maison.path(), execution.path(), travail.filePath(QStringLiteral("chrono.txt")),
                          arrets};

        const QString lib = qEnvironmentVariable("CINARIA_LIB", QFileInfo(programme).absolutePath() + QStringLiteral("/lib"));
        const QString donnees = prepareMaison(maison.path(), lib);
        const QString nomModele = QStringLiteral("modele-%1-%2.mdb").arg(films).arg(places);
        const QString modele = collections.isEmpty() ? travail.filePath(nomModele) : QDir(collections).filePath(nomModele);
        if (!QFile::exists(modele)) {
            QElapsedTimer gen;
            gen.start();
            BancCollection::genere(modele, films, places);
            std::printf("%d films%s generated in %.1f s\n", films, sorte, double(gen.elapsed()) / 1000.0);
        }
        if (!places && !comparePlaces(modele, travail.path(), films))
            complet = false;
        if (mendingOnly)
            continue;
        if (quitter) {
            // The used home's quit, then the first quit of a fresh one.
            for (const bool neuve : {false, true})
                if (!mesureQuitter(l, maison.path(), execution.path(), lib, modele, travail.path(), films, passes, neuve))
                    complet = false;
            continue;
        }

        std::vector<double> menus, fiches, repos, memoires;
        // The first run, untimed, finishes setting the home up and warms the file cache.
        for (int run = -1; run < passes; ++run) {
            // Each run starts from the same base, as generated.
            const QString base = donnees + QStringLiteral("BDD_Principale.mdb");
            QFile::remove(base);
            QFile::remove(donnees + QStringLiteral("BDD_Principale.ldb"));
            if (!QFile::copy(modele, base)) {
                std::printf("could not copy the base to %s\n", qPrintable(base));
                return 2;
            }
            const std::optional<Releve> m = lance(l, QStringLiteral("fiche"));
            if (!m || m->repos < 0) {
                std::printf("%d films%s, run %d: %s\n", films, sorte, run + 1,
                            !m ? "no first film painted" : "the program never went idle");
                complet = false;
                break;
            }
            if (run < 0)
                continue;
            std::printf("%d films%s, run %d: start menu %.0f ms, first film %.0f ms, idle %.0f ms, peak memory %.0f MB\n",
                        films, sorte, run + 1, m->menu, m->fiche, m->repos, m->memoire);
            if (arrets)
                std::printf("%d films%s, run %d: the window's thread away at most %.0f ms in the 3 s after the first film\n",
                            films, sorte, run + 1, m->arret);
            menus.push_back(m->menu);
            repos.push_back(m->repos);
            fiches.push_back(m->fiche);
            memoires.push_back(m->memoire);
        }
        if (menus.empty())
            continue;
        const double menu = mediane(menus), fiche = mediane(fiches), auRepos = mediane(repos), memoire = mediane(memoires);
        if (places)
            medianes.push_back({films, Releve{menu, fiche, auRepos, memoire}});
        dansLesBudgets = dansLesBudgets && menu < MenuMax && fiche < FicheMax && auRepos < ReposMax && memoire < MemoireMax;
        std::printf("%d films%s (median): start menu %.0f ms (%s < %.0f), first film %.0f ms (%s < %.0f), "
                    "idle %.0f ms after the start (%s < %.0f), peak memory %.0f MB (%s < %.0f)\n",
                    films, sorte, menu, menu < MenuMax ? "ok" : "MISSED", MenuMax, fiche, fiche < FicheMax ? "ok" : "MISSED",
                    FicheMax, auRepos, auRepos < ReposMax ? "ok" : "MISSED", ReposMax, memoire,
                    memoire < MemoireMax ? "ok" : "MISSED", MemoireMax);
        }
    // The same steps on the smallest and the largest collection: the cost should not grow
    // with the collection (within a factor of 2).
    if (medianes.size() >= 2) {
        const auto &[petite, a] = medianes.front();
        const auto &[grande, b] = medianes.back();
        const double rMenu = a.menu > 0 ? b.menu / a.menu : 0, rFiche = a.fiche > 0 ? b.fiche / a.fiche : 0;
        // The time to idle holds the counts, which read the whole collection: it may grow with
        // the collection, never faster.
        const double rRepos = a.repos > 0 ? b.repos / a.repos : 0, rFilms = double(grande) / double(petite);
        std::printf("%d against %d films: start menu x%.2f (%s), first film x%.2f (%s), idle x%.2f (%s < x%.0f)\n", grande,
                    petite, rMenu, rMenu < 2 ? "ok" : "MISSED", rFiche, rFiche < 2 ? "ok" : "MISSED", rRepos,
                    rRepos < rFilms ? "ok" : "MISSED", rFilms);
        dansLesBudgets = dansLesBudgets && rMenu < 2 && rFiche < 2 && rRepos < rFilms;
    }
    if (budgets && !dansLesBudgets)
        std::printf("budgets missed\n");
    return complet && (!budgets || dansLesBudgets) ? 0 : 1;
}

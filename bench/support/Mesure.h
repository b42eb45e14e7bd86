#pragma once

// What the benchmarks share to measure: the median of several runs, and the plain side's
// reading of a row.
#include <malloc.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace Mesure {

// The lines of a text file the program wrote (CR LF), without the empty one after the last.
inline QStringList lignesTexte(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// The median of `runs` timings of `work`, each after an untimed `prepare`, in milliseconds.
inline double medianeApres(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer chrono;
        chrono.start();
        work();
        t.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The median of `runs` timings of `work`, in milliseconds.
inline double medianeDe(int runs, const std::function<void()> &work)
{
    return medianeApres(runs, [] {}, work);
}

// Two sides of the same work timed in turn at each pass, the side that goes first changing
// from one pass to the next, so that what the machine does meanwhile (a slow disk flush, a
// neighbour's load) falls on both: the median of each side, and their ratio (a median of the
// passes' own ratios could disagree with the two medians printed beside it).
struct Paire
{
    double programme = 0;
    double simple = 0;
    double rapport = 0;
};

// Each side gives its own time in milliseconds, so that what it prepares (a copy of the base)
// stays out of it.
inline Paire enAlternanceMesuree(int passes, const std::function<double()> &programme,
                                 const std::function<double()> &simple)
{
    std::vector<double> a, b;
    for (int i = 0; i < passes; ++i) {
        double ta = 0, tb = 0;
        if (i % 2 == 0) {
            ta = programme();
            tb = simple();
        } else {
            tb = simple();
            ta = programme();
        }
        a.push_back(ta);
        b.push_back(tb);
    }
    const auto mediane = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double ma = mediane(a), mb = mediane(b);
    return {ma, mb, mb > 0 ? ma / mb : 0};
}

inline Paire enAlternance(int passes, const std::function<void()> &programme, const std::function<void()> &simple)
{
    const auto chrono = [](const std::function<void()> &travail) {
        return [&travail] {
            QElapsedTimer c;
            c.start();
            travail();
            return double(c.nsecsElapsed()) / 1e6;
        };
    };
    return enAlternanceMesuree(passes, chrono(programme), chrono(simple));
}

// Every cell of the current row, read as a plain program would: sqlite3_column_* into its
// own types (text into a QString), without the engine's value layer. The sum keeps the
// compiler from leaving the reads out.
inline qint64 litLigne(sqlite3_stmt *st)
{
    qint64 somme = 0;
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
            somme += sqlite3_column_int64(st, c);
            break;
        case SQLITE_FLOAT:
            somme += qint64(sqlite3_column_double(st, c));
            break;
        case SQLITE_TEXT:
            somme += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)).size();
            break;
        case SQLITE_BLOB:
            somme += sqlite3_column_bytes(st, c);
            break;
        default:
            break;
        }
    }
    return somme;
}

// A memory line of a process's status ("VmHWM", "VmRSS"; this process by default), in MB.
inline double ligneMemoire(const QByteArray &cle, qint64 pid = 0)
{
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith(cle + ':'))
            return ligne.mid(cle.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The processor time a process has used so far, all its threads (user and system), in clock
// ticks; -1 once it has ended.
inline qint64 tempsProcesseur(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray ligne = f.readAll();
    // The fields after the command's name, which may hold spaces: state is the third field.
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 13)
        return -1;
    return champs.at(11).toLongLong() + champs.at(12).toLongLong();
}

// The peak resident memory of a process (this one by default), in MB.
inline double pointeMemoire(qint64 pid = 0) { return ligneMemoire("VmHWM", pid); }

// The resident memory of this process now, in MB.
inline double memoireResidente() { return ligneMemoire("VmRSS"); }

// Brings this process's peak back to its present resident memory, so that the next
// pointeMemoire() gives the peak of the work done in between; the memory stays as the
// program holds it (what a window kept after closing shows).
inline void remetPointeTelle()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The same, the memory an earlier path freed given back to the system first: held by the
// allocator, it counted in the next path's peak (the regeneration after an export and a
// backup: 143 MB, alone 107 MB). The program never does so itself: a figure of memory kept
// is read after remetPointeTelle().
inline void remetPointe()
{
    malloc_trim(0);
    remetPointeTelle();
}

} // namespace Mesure

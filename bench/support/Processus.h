#pragma once

// The start every program-level bench shares: the process set up as the program's (its memory
// pools among them, before any thread), a home of its own, the application, its output line by
// line, and the options they all read (--films N, several times; --garde DIR; --seulement
// CHEMIN; --budget). Then the collection of each size, generated or taken from --garde.
#include "Forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace Banc {

// Whose home the bench runs in.
enum class Maison {
    Propre,         // always its own: the bench writes settings there
    DonneeOuPropre, // CINARIA_HOME when the environment gives one, else its own
};

class Processus
{
public:
    // `avant`, when given, is run in the home made, before the application starts.
    Processus(int &argc, char **argv, Maison maison = Maison::Propre,
              const std::function<void(const QString &)> &avant = {})
        : m_plateforme((Forms::preparePlatform(), 0))
        , m_maisonPrete(prepareMaison(maison, avant))
        , m_application(argc, argv)
    {
        std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it comes
        const QStringList args = QCoreApplication::arguments();
        for (int i = 1; i < args.size(); ++i) {
            const bool suivant = i + 1 < args.size();
            if (args.at(i) == QLatin1String("--budget"))
                budget = true;
            else if (args.at(i) == QLatin1String("--films") && suivant)
                tailles << args.at(++i).toInt();
            else if (args.at(i) == QLatin1String("--garde") && suivant)
                garde = args.at(++i);
            else if (args.at(i) == QLatin1String("--seulement") && suivant)
                seulement = args.at(++i);
        }
        if (!garde.isEmpty())
            QDir().mkpath(garde);
    }
    Processus(const Processus &) = delete;
    Processus &operator=(const Processus &) = delete;

    // The private home (whether or not the bench runs in it).
    const QTemporaryDir &maison() const { return m_maison; }

    // The value after `option` ("--passes"), or `defaut`.
    QString valeur(const char *option, const QString &defaut = {}) const
    {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype i = args.lastIndexOf(QLatin1String(option));
        return i > 0 && i + 1 < args.size() ? args.at(i + 1) : defaut;
    }

    // Whether the path named `chemin` runs: every path without --seulement.
    bool mesure(const char *chemin) const { return seulement.isEmpty() || seulement == QLatin1String(chemin); }

    // The sizes given, or `defaut` when none is.
    QList<int> taillesOu(const QList<int> &defaut) const { return tailles.isEmpty() ? defaut : tailles; }

    // The collection of `films` films at `chemin`: generated there by `genere`, or with --garde
    // generated once in the kept folder under `modele` ("BDD_Banc_%1.mdb") and copied;
    // `apprete`, when given, then brings the generated or kept one to what the bench needs
    // (before the copy, so that a kept one is kept so). True when it was generated in this run.
    bool collection(const QString &modele, const QString &chemin, int films,
                    const std::function<void(const QString &, int)> &genere,
                    const std::function<void(const QString &)> &apprete = {}) const
    {
        const QString source = garde.isEmpty() ? chemin : QDir(garde).filePath(modele.arg(films));
        const bool nouvelle = garde.isEmpty() || !QFile::exists(source);
        if (nouvelle)
            genere(source, films);
        if (apprete)
            apprete(source);
        if (source != chemin) {
            QFile::remove(chemin);
            QFile::copy(source, chemin);
        }
        return nouvelle;
    }

    QList<int> tailles;
    QString garde;
    QString seulement;
    bool budget = false;

private:
    int prepareMaison(Maison maison, const std::function<void(const QString &)> &avant)
    {
        if (maison == Maison::Propre || !qEnvironmentVariableIsSet("CINARIA_HOME"))
            qputenv("CINARIA_HOME", QFile::encodeName(m_maison.path()));
        if (avant)
            avant(m_maison.path());
        return 0;
    }

    int m_plateforme;
    QTemporaryDir m_maison;
    int m_maisonPrete;
    QApplication m_application;
};

} // namespace Banc

/*
 * Writes a shell script named xdg-open into a folder put first on the PATH, then reads back the
 * log the script appends its first argument to. The script learns the log's path and its exit code
 * from environment variables, so a process started later follows the values set at that moment.
 * installeOuvreur must run before an Ouvreur is made, because journal() builds the log's path from
 * the folder it stores.
 */
#include "Ouvreur.h"

#include <QDir>
#include <QFile>

namespace cvtest {

namespace {

QString g_dossier;

QString journal()
{
    return g_dossier + QStringLiteral("/remises.txt");
}

} // namespace

void installeOuvreur(const QString &home)
{
    g_dossier = home + QStringLiteral("/ouvreur");
    QDir().mkpath(g_dossier);
    QFile script(g_dossier + QStringLiteral("/xdg-open"));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test opener");
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$1\" >> \"$CVTEST_OUVREUR_JOURNAL\"\n"
                 "exit \"${CVTEST_OUVREUR_SORTIE:-0}\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("CVTEST_OUVREUR_JOURNAL", QFile::encodeName(journal()));
    qputenv("PATH", QFile::encodeName(g_dossier) + ':' + qgetenv("PATH"));
}

Ouvreur::Ouvreur(int sortie) : m_path(qgetenv("PATH"))
{
    QFile::remove(journal());
    qputenv("CVTEST_OUVREUR_SORTIE", QByteArray::number(sortie));
}

Ouvreur::~Ouvreur()
{
    qunsetenv("CVTEST_OUVREUR_SORTIE");
    qputenv("PATH", m_path);
}

QStringList Ouvreur::remises() const
{
    QFile f(journal());
    // A missing log means no hand-off yet, since the constructor deletes it and only the script
    // creates it again.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void Ouvreur::retire()
{
    qputenv("PATH", "/nonexistent");
}

} // namespace cvtest

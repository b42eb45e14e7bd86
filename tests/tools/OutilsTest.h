#pragma once

#include "BaseBuilder.h"
#include "Outils.h"
#include "RegistreVideotheque.h"
#include "TailleLimitee.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace outilstest {

// A fresh main-program folder with its data and backups folders, the settings pointing at them,
// and the maintenance program's settings read.
inline QString Installe()
{
    const QString racine = QDir(cvtest::homePath()).filePath(QStringLiteral("installation/"));
    QDir(racine).removeRecursively();
    for (const char *d : {"Data", "Sauvegardes", "Images", "Musiques"})
        QDir().mkpath(racine + QString::fromLatin1(d));
    QFile::remove(cv::RegKey::defaultFile());
    RegistreVideotheque::OuvreClesOutils(QStringLiteral("Outils"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Repertoire"), racine);
    Videotheque::TableBasesOutils.fill({});
    Videotheque::ChargeReglagesOutils();
    return racine;
}

inline void Reglage(const QString &nom, const QString &valeur)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, nom, valeur);
}

inline QString Reglage(const QString &nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglagesOutils, nom);
}

inline void EcritFichier(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
}

inline QByteArray LitFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A base of the data folder with its descriptor.
inline void Base(const QString &souche, const QString &nom, int films = 1)
{
    cvtest::BaseBuilder b(Videotheque::RepDataOutils + souche + QStringLiteral(".mdb"));
    for (int i = 0; i < films; ++i)
        b.film(QStringLiteral("FILM %1").arg(i, 4, 10, QLatin1Char('0')));
    b.ferme();
    EcritFichier(Videotheque::RepDataOutils + souche + QStringLiteral(".dat"), (nom + QStringLiteral("\r\n01/01/1980\r\n")).toUtf8());
}

// The installation with two bases, "Principale" (4 films, the active one) and "Films" (2), and
// the table of bases read; false when it cannot be read.
inline bool InstalleDeuxBases()
{
    Installe();
    Videotheque::BaseManquanteOutils = false;
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"), 4);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    Videotheque::NomBaseOutils = QStringLiteral("Principale");
    return Videotheque::ChargeTableBases();
}

// Info-ZIP's own check of an archive: the empty text when it finds no error.
inline QString UnzipTest(const QString &archive)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    if (!p.waitForFinished(30000))
        return QStringLiteral("unzip ne répond pas");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Runs the maintenance program itself with the given arguments, on this test's home.
// With `place`, its files cannot grow past that many bytes, as on a nearly full disk.
inline int LanceOutils(const QStringList &arguments, int delaiMs = 120000, qint64 place = 0)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (place > 0)
        p.setChildProcessModifier([place] { cvtest::TailleLimitee::appliquer(rlim_t(place)); });
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rarozo-cinaria"), arguments);
    if (!p.waitForFinished(delaiMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitCode();
}

} // namespace outilstest

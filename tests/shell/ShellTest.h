#pragma once

#include "Basic.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace shelltest {

// Every web service of the settings answers nowhere, at once: a closed port of this machine.
inline void ServicesInjoignables()
{
    Secrets::UtiliseTrousseau(false);
    RegistreVideotheque::OuvreCles();
    for (const Videotheque::ReglageAdresse &r : Videotheque::ReglagesAdresses())
        Videotheque::EcritReglage(r.reglage, QStringLiteral("http://127.0.0.1:1/"));
}

// The reference bases in place and announced, and the backup done today: a start of a program
// that already ran, with nothing due.
inline void DejaDemarre(const QString &dossierData)
{
    Videotheque::EcritReglage(QStringLiteral("Sauvegardes Date"), QString::number(Basic::NumeroJour()));
    Videotheque::EcritReglage(QStringLiteral("Base Tessel"), QStringLiteral("1"));
    Videotheque::EcritReglage(QStringLiteral("Base Brume"), QStringLiteral("1"));
    QDir().mkpath(dossierData);
    for (const char *base : {"BDD_Tessel.mdb", "BDD_Brume.mdb"})
        QFile::copy(Systeme::DossierLib() + QLatin1Char('/') + QString::fromLatin1(base),
                    dossierData + QString::fromLatin1(base));
}

// Empties the main settings subkey and its neighbours.
inline void EffaceReglages()
{
    QFile::remove(cv::RegKey::defaultFile());
    RegistreVideotheque::OuvreCles();
}

// A folder of its own below the test's home, empty.
inline QString DossierVide(const QString &nom)
{
    const QString chemin = QDir(cvtest::homePath()).filePath(QStringLiteral("essais/") + nom);
    QDir(chemin).removeRecursively();
    QDir().mkpath(chemin);
    return chemin + QLatin1Char('/');
}

} // namespace shelltest

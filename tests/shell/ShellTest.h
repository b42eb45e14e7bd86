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
#include <QGuiApplication>
#include <QProcessEnvironment>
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

// The data folder a first start makes in the documents folder.
inline QString DossierDataDefaut()
{
    return Systeme::DossierDocuments() + QStringLiteral("/Cinaria Velta/Data/");
}

// The environment the real program is started in from a test: this test's, with an offscreen
// screen as large as the program asks for (the offscreen platform's own is narrower).
inline QProcessEnvironment EnvironnementProgramme()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        const QString ecran = QDir(cvtest::homePath()).filePath(QStringLiteral("ecran.json"));
        QFile f(ecran);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "essai", "x": 0, "y": 0, "width": 1600, "height": 1200,
                        "logicalDpi": 96, "logicalBase": 96, "dpr": 1}]})");
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + ecran);
    }
    return env;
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

// A computer where the program already ran, nothing due at start, no service reachable and
// no tip shown.
inline void DejaUtilise()
{
    EffaceReglages();
    ServicesInjoignables();
    Videotheque::EcritReglage(QStringLiteral("PU"), QStringLiteral("1"));
    Videotheque::EcritReglage(QStringLiteral("Astuces du jour"), QStringLiteral("0"));
    DejaDemarre(DossierDataDefaut());
}

} // namespace shelltest

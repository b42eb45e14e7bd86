#pragma once

// The maintenance program installed in a private home for a bench: its folders, its settings
// and a table of bases naming one base "Banc" (BDD_Banc.mdb), which the bench then writes.
// For the benches that link the maintenance program's library.
#include "Outils.h"
#include "RegistreVideotheque.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace BancOutils {

// The path of the base "Banc" in the data folder.
inline QString Installe(const QTemporaryDir &maison)
{
    const QString racine = maison.filePath(QStringLiteral("installation/"));
    for (const char *d : {"Data", "Sauvegardes", "Temp"})
        QDir().mkpath(racine + QString::fromLatin1(d));
    RegistreVideotheque::OuvreClesOutils(QStringLiteral("Outils"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Repertoire"), racine);
    Videotheque::ChargeReglagesOutils();
    {
        QFile d(Videotheque::RepDataOutils + QStringLiteral("BDD_Banc.dat"));
        d.open(QIODevice::WriteOnly);
        d.write("Banc\r\n01/01/1980\r\n");
    }
    Videotheque::ChargeTableBases();
    Videotheque::NomBaseOutils = QStringLiteral("Banc");
    Videotheque::FichierBaseOutils = QStringLiteral("BDD_Banc.mdb");
    return Videotheque::RepDataOutils + QStringLiteral("BDD_Banc.mdb");
}

} // namespace BancOutils

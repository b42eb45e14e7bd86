#pragma once

#include "RegKey.h"

#include <QString>
#include <QStringList>

// The access data of the web services (the film site's partner code and signing key, the film
// database's API key). They are kept in the desktop's secret store when one answers; otherwise
// in the settings file, which is then made readable by the user alone. Installation defaults
// come from the deployment's file "installation.ini" in the Lib folder, never from the program
// text. A secret is never shown in full nor written to a log: show Masque() of it.
namespace Secrets {

// The secret service answers within milliseconds, or with an error at once when none runs; a
// D-Bus that hangs must not hold the start-up longer than this.
inline constexpr int DelaiTrousseauMs = 3000;

// The settings that hold secrets.
inline const QString ReglagePartenaire = QStringLiteral("Allocine Partner");
inline const QString ReglageCleSecrete = QStringLiteral("Allocine Partner SecretKey");
inline const QString ReglageCleTMDB = QStringLiteral("TheMovieDB ApiKey");
// The video-sharing site's three API keys, tried in this order.
inline const QString ReglageClePartage1 = QStringLiteral("YouTube Cle 1");
inline const QString ReglageClePartage2 = QStringLiteral("YouTube Cle 2");
inline const QString ReglageClePartage3 = QStringLiteral("YouTube Cle 3");
QStringList NomsSecrets();
bool EstSecret(const QString &reglage);

// The main settings subkey ("Cinaria"): the handle the registry module opened, or the key
// opened here when the start-up has not opened it (tools and tests).
cv::RegKey CleReglages();

// The secret's value: from the secret store, else from the settings file; when neither holds
// one, the installation default.
QString Lit(const QString &reglage);
// Stores the value in the secret store (and removes any copy from the settings file), or,
// when no store answers, in the settings file restricted to its owner. False when neither
// could be written.
bool Ecrit(const QString &reglage, const QString &valeur);

// The deployment's default of a secret, the empty text when it has none.
QString DefautInstallation(const QString &reglage);

// The first four characters and an ellipsis: enough to recognise a key, not to use it.
QString Masque(const QString &valeur);

// Whether a secret store answered during this run (false once one failed to answer).
bool TrousseauDisponible();
// Tests and tools without a desktop session skip the store altogether.
void UtiliseTrousseau(bool oui);

} // namespace Secrets

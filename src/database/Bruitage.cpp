#include "Bruitage.h"

#include "Media.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QDir>

namespace Videotheque {

QString FichierBruitage(int numero)
{
    const bool effet = BruitageActif && numero >= 1 && numero <= 8;
    const bool introduction = numero == SonIntroduction && MusiqueIntroActive;
    if (!effet && !introduction)
        return {};
    // Before the settings loader has named the Lib folder, the system layer knows where it is.
    const QString lib = RepLib.isEmpty() ? Systeme::DossierLib() : RepLib;
    return QDir(lib).filePath(QStringLiteral("sounds/cine_%1.wav").arg(numero));
}

void Bruitage(int numero)
{
    const QString fichier = FichierBruitage(numero);
    if (!fichier.isEmpty())
        Media::JoueSon(fichier, numero == SonAttendu);
}

} // namespace Videotheque

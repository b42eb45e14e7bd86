/*
 * Stores static entry points under names and in shared function variables, so callers open these
 * windows without including their classes; it must run before the first such call.
 */
#include "FenetresBandesAnnonces.h"

#include "BandeAnnonce.h"
#include "BandesAnnonces.h"
#include "Fenetres.h"
#include "Lecteurs.h"
#include "RecVid.h"

namespace Videotheque::ba {

void EnregistreFenetresBandesAnnonces()
{
    EnregistreFenetre(QStringLiteral("RecVid"), &RecVid::Affiche);
    EnregistreFenetre(QStringLiteral("frmAllocine"), &FrmAllocine::Affiche);
    ChargeLecteurBA = &FrmBA::ChargeFrm;
    OuvreBandeAnnonceSiteFilms = &FrmAllocine::Affiche;
    ChargeBaYoutube = &FrmBAYoutube::ChargeBa;
}

} // namespace Videotheque::ba

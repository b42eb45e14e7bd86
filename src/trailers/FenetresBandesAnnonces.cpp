#include "FenetresBandesAnnonces.h"

#include "BandeAnnonce.h"
#include "BandesAnnonces.h"
#include "Fenetres.h"
#include "Lecteurs.h"
#include "RecVid.h"
#include "Systeme.h"

namespace Videotheque::ba {

void EnregistreFenetresBandesAnnonces()
{
    EnregistreFenetre(QStringLiteral("RecVid"), &RecVid::Affiche);
    EnregistreFenetre(QStringLiteral("frmAllocine"), &FrmAllocine::Affiche);
    ChargeLecteurBA = &FrmBA::ChargeFrm;
    OuvreBandeAnnonceSiteFilms = &FrmAllocine::Affiche;
    // The video site's embedded player has no counterpart: its link opens in the browser.
    ChargeBaYoutube = [](const QString &id, const QString &titre) {
        Q_UNUSED(titre);
        if (!id.trimmed().isEmpty())
            Systeme::OuvreUrl(LienVideo(id.trimmed()));
    };
}

} // namespace Videotheque::ba

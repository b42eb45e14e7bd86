/*
 * Registers the printing windows by name, each with the static function that opens it; this has to
 * run before a caller asks for one, and FrmEtiq has two names for two openings.
 */
#include "Impressions.h"

#include "Affichette.h"
#include "Etiquettes.h"
#include "Fenetres.h"
#include "FrmImpDiv.h"
#include "Impact.h"
#include "ImpListe.h"

namespace Videotheque {

void EnregistreFenetresImpression()
{
    EnregistreImpListe();
    EnregistreFenetre(QStringLiteral("Impact"), &Impact::Affiche);
    EnregistreFenetre(QStringLiteral("frmimpdiv"), &frmimpdiv::Affiche);
    EnregistreFenetre(QStringLiteral("frmAffichette"), &frmAffichette::Affiche);
    EnregistreFenetre(QStringLiteral("FrmEtiq1"), &FrmEtiq::AfficheInfos);
    EnregistreFenetre(QStringLiteral("FrmEtiq2"), &FrmEtiq::AfficheTitres);
}

} // namespace Videotheque

/*
 * Registers the search windows: frmrecherche through its own Enregistre, the other two with
 * callbacks that each build a new window on the stack and show it modally.
 */
#include "Recherche.h"

#include "FenetreRecherche.h"
#include "Fenetres.h"
#include "Hasard.h"
#include "RechercheRapide.h"

namespace Videotheque {

void EnregistreFenetresRecherche()
{
    frmrecherche::Enregistre();
    EnregistreFenetre(QStringLiteral("frmQuick"), [] {
        frmQuick fenetre;
        fenetre.showModal();
    });
    EnregistreFenetre(QStringLiteral("frmDice"), [] {
        frmDice fenetre;
        fenetre.showModal();
    });
}

} // namespace Videotheque

#include "Editeurs.h"

#include "ChampTexte.h"
#include "ChoixActeurs.h"
#include "ChoixPays.h"
#include "EditeurAnnee.h"
#include "EditeurLiens.h"
#include "EditeurNoms.h"
#include "EditeurTitre.h"
#include "Notation.h"

namespace Videotheque {

void EnregistreEditeurs()
{
    frmChampTexte::Enregistre();
    frmARCG::Enregistre();
    frmtitre::Enregistre();
    frmlies::Enregistre();
    frmpays::Enregistre();
    frmannee::Enregistre();
    frmnotes::Enregistre();
    frmStars::Enregistre();
    frmMCAct::Enregistre();
}

} // namespace Videotheque

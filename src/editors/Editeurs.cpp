#include "Editeurs.h"

#include "ChampTexte.h"
#include "EditeurNoms.h"

namespace Videotheque {

void EnregistreEditeurs()
{
    frmChampTexte::Enregistre();
    frmARCG::Enregistre();
}

} // namespace Videotheque

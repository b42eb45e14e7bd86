/*
 * Gathers the registration of the editor and picker windows in one call, which runs each class's
 * static Enregistre in turn; that of frmtitre, for one, hands over the window's name and a
 * function showing a fresh modal window.
 */
#include "Editeurs.h"

#include "ChampTexte.h"
#include "ChoixActeurs.h"
#include "ChoixImages.h"
#include "ChoixMusiques.h"
#include "ChoixPays.h"
#include "EditeurAnnee.h"
#include "EditeurLiens.h"
#include "EditeurNoms.h"
#include "EditeurTitre.h"
#include "ImportImages.h"
#include "LecteurFilm.h"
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
    VisuAff::Enregistre();
    VisuMus::Enregistre();
    frmmus::Enregistre();
    FrmRecAff::Enregistre();
}

} // namespace Videotheque

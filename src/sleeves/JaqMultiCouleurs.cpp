/*
 * Turns a swatch number into the colour slot it edits. Three numbers lead to fixed slots; the
 * others go through the shared table SlotsPlaces, entered at the place the side's flag picks.
 */
#include "JaqMultiCouleurs.h"

namespace Jaquettes {

int SlotNuancier(int nuancier, bool gaucheEnHaut, bool droiteEnHaut)
{
    // Places by rank: 0 right top, 1 right bottom, 2 left top, 3 left bottom.
    const CouleursPlace &gauche = SlotsPlaces[gaucheEnHaut ? 2 : 3];
    // With droiteEnHaut false, swatch 3 gives SlotsPlaces[1].cadreTitre, whatever the left flag.
    const CouleursPlace &droite = SlotsPlaces[droiteEnHaut ? 0 : 1];
    switch (nuancier) {
    case 0:
        return SlotJaqMulti::CadreTranche;
    case 1:
        return gauche.cadreTitre;
    case 2:
        return gauche.cadreFiche;
    case 3:
        return droite.cadreTitre;
    case 4:
        return droite.cadreFiche;
    case 5:
        return SlotJaqMulti::TexteTranche;
    case 6:
        return gauche.titre;
    case 7:
        return gauche.rubrique;
    case 8:
        return gauche.donnee;
    case 9:
        return droite.titre;
    case 10:
        return SlotJaqMulti::Utilisateur;
    case 11:
        return droite.rubrique;
    case 12:
        return droite.donnee;
    default:
        return -1;
    }
}

} // namespace Jaquettes

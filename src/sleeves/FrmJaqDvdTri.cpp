/*
 * Opens the sleeve windows for three or four films modally and registers them, together with
 * frmjaqbrmulti, under their identifiers.
 */
#include "FrmJaqDvdTri.h"

#include "FrmJaqBrMulti.h"
#include "Ouvreurs.h"

namespace Jaquettes {

void FrmJaqDvdTri::ChargeFrm(qint16 &iTypeDVD)
{
    FrmJaqDvdTri(iTypeDVD).showModal();
}

void FrmJaqTri::Affiche()
{
    FrmJaqTri().showModal();
}

void EnregistreJaquettesMulti()
{
    using Editions::FenetreJaquette;
    Editions::EnregistreFenetreJaquette(FenetreJaquette::frmjaqdvdtri, &FrmJaqDvdTri::ChargeFrm);
    // The lambda drops the code, because FrmJaqTri takes none and passes 0 to its base.
    Editions::EnregistreFenetreJaquette(FenetreJaquette::frmjaqtri, [](qint16 &) { FrmJaqTri::Affiche(); });
    Editions::EnregistreFenetreJaquette(FenetreJaquette::frmjaqbrmulti, &FrmJaqBrMulti::ChargeFrm);
}

} // namespace Jaquettes

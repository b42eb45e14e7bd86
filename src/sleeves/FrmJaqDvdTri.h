#pragma once

#include "FenetreJaqMulti.h"

namespace Jaquettes {

// "Impression jaquette DVD multi-titres" (DVDHD, Blu-Ray): one sleeve for three or four films
// of one disc, or picked in the custom sleeve chooser. Settings "Jaquette DVD TroisQuatre".
class FrmJaqDvdTri : public FenetreJaqMulti
{
    Q_OBJECT
public:
    // `code`: 1 DVD, 2 DVD HD, 3 Blu-Ray; 100 to 102 the same media for a custom sleeve.
    explicit FrmJaqDvdTri(qint16 code) : FenetreJaqMulti(GenreJaqMulti::DisqueTroisQuatre, code) {}
    // The window's entry: shows it modally with the titles of TitresChoisis entries 1 to 4.
    static void ChargeFrm(qint16 &iTypeDVD);
};

// "Impression jaquette multi-titres": one sleeve for three or four films of one tape, or
// picked in the custom sleeve chooser ("*" in entry 0). Settings "Jaquette TroisQuatre".
class FrmJaqTri : public FenetreJaqMulti
{
    Q_OBJECT
public:
    FrmJaqTri() : FenetreJaqMulti(GenreJaqMulti::CassetteTroisQuatre, 0) {}
    // Shows the window modally with the titles of TitresChoisis entries 1 to 4.
    static void Affiche();
};

// Makes the sleeve windows of three to twelve films the sleeve openers' choice
// (`frmjaqdvdtri`, `frmjaqtri`, `frmjaqbrmulti`).
void EnregistreJaquettesMulti();

} // namespace Jaquettes

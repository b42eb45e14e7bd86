#pragma once

#include "FenetreJaqMulti.h"

namespace Jaquettes {

// "Impression jaquette Blu-Ray multi-titres" (DVD, DVDHD): one sleeve for five to twelve films
// of one disc, or more than four films picked in the custom sleeve chooser. The films' places
// keep their "en haut" colours; settings "Jaquette BR Multi".
class FrmJaqBrMulti : public FenetreJaqMulti
{
    Q_OBJECT
public:
    // `code`: 1 DVD, 2 DVD HD, 3 Blu-Ray; 100 to 102 the same media for a custom sleeve.
    explicit FrmJaqBrMulti(qint16 code) : FenetreJaqMulti(GenreJaqMulti::DisqueMulti, code) {}
    // The window's entry: shows it modally with the titles of TitresChoisis entries 1 to 12.
    static void ChargeFrm(qint16 &iTypeDVD);

protected:
    void Form_Load() override;
};

} // namespace Jaquettes

#pragma once

#include <QString>

namespace Forms {
class Form;
}

namespace Videotheque::prets {

// The history panel the loan windows share: "Historique de : " and the name in `Label3` /
// `Label5`, the borrower's loans in `Combo1` (the newest shown) and their count in `Label4`.
void AfficheHistorique(Forms::Form &fenetre, const QString &nom);

} // namespace Videotheque::prets

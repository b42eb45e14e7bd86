#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace Forms {
class Form;
}

namespace Videotheque::prets {

// The history panel the loan windows share: "Historique de : " and the name in `Label3` /
// `Label5`, the borrower's loans in `Combo1` (the newest shown) and their count in `Label4`.
void AfficheHistorique(Forms::Form &fenetre, const QString &nom);

// Fills `liste` with the names of the address book (without their outer blanks), telling
// "Aucuns emprunteurs référencés !!!" when there is none. Returns the names in book order.
QStringList RemplitEmprunteurs(Forms::Form &fenetre, QComboBox *liste);

// The date box `Text2` and its month calendar `MonthView1`: a click in the box opens the
// calendar on `jour()`, a day clicked is handed to `choisi` and hides it; so does the focus
// going elsewhere.
void BrancheCalendrier(Forms::Form &fenetre, std::function<QDate()> jour, std::function<void(QDate)> choisi);

} // namespace Videotheque::prets

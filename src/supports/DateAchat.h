#pragma once

// The purchase date box of the support editors with its two options: "Mois" puts the month and
// the year in words into the box, "Jour" opens the calendar, whose click writes the day as
// "dd/mm/yyyy" and hides it again (it also hides when it loses the focus).
class QCalendarWidget;
class QLineEdit;
class QRadioButton;

namespace Videotheque::supports {

void BrancheDateAchat(QLineEdit *date, QRadioButton *mois, QRadioButton *jour, QCalendarWidget *calendrier);
// Neither option selected, the calendar hidden: what a filled window shows.
void RemetDateAchat(QRadioButton *mois, QRadioButton *jour, QCalendarWidget *calendrier);

} // namespace Videotheque::supports

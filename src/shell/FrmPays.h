#pragma once

#include <QPixmap>
#include <QString>

// The program's own fixed pictures: the picture store `Pays` that the windows copy from
// (navigation buttons, history arrows, age-class and seen badges, stars, marks, notification
// icons, sleeve pictures) and the bitmap resources of the shell ("fondbleuciel", the program
// icon). All are drawn here in one look, the first time a window asks for one.
namespace Videotheque {

// Puts every picture into the store and the icon resources; later calls do nothing.
void RemplitPays();

// A bitmap resource by name, without regard to case ("fondbleuciel", "cinaria"); a null
// picture when there is none.
QPixmap ImageRessource(const QString &nom);

// Names of the drawn resources.
inline constexpr auto FondBleuCiel = "fondbleuciel";
inline constexpr auto IconeProgramme = "cinaria";

} // namespace Videotheque

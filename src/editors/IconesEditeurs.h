#pragma once

// The editors' own pictures, drawn in code, 48 x 48 pixels: the name lists ("acteurs",
// "realisateurs", "compositeurs", "genres"), the year ("annee"), the two text fields ("roman",
// "divers") and the corners of the linked films' panels ("films", "filmslies").

#include <QPixmap>
#include <QString>

namespace Videotheque::editeurs {

// The picture of that name; a null picture for a name the editors do not draw.
QPixmap IconeEditeur(const QString &nom);

} // namespace Videotheque::editeurs

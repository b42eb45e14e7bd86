#pragma once

#include <QCursor>
#include <QPixmap>

// The viewer's own pictures, drawn in code: the background tile, the icons of the two
// buttons of the information panel and the magnifier pointer.
namespace Imavu::Dessins {

QPixmap Tuile();     // 320 x 240, a quiet grey weave
QPixmap Annuler();   // a red cross
QPixmap Valider();   // a green tick
QPixmap Renommer();  // a pencil
QPixmap Fermer();    // a door
QCursor Loupe();     // a magnifying glass, hot spot at the centre of its lens

} // namespace Imavu::Dessins

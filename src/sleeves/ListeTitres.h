#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QListWidget;
class QObject;
class QWidget;

// The film lists of the sleeve windows of several films: the order changed by the arrows or
// by a title dropped on the preview.
namespace Jaquettes {

// The lines of `liste`, in order.
QStringList TitresDeLaListe(const QListWidget &liste);

// Moves the selected line of `liste` one place (`sens` -1 up, 1 down) and keeps it
// selected; false when it is already at that end, or nothing is selected.
bool DeplaceLigne(QListWidget &liste, int sens);

// Lets the lines of `liste` be dragged out as titles, and `boite` take them: its events go
// to `filtre`, whose event filter calls DepotTitre.
void BrancheDepot(QListWidget &liste, QWidget &boite, QObject &filtre);

// The drags over a preview box that takes titles: a text, or a line dragged from `liste`.
// True when `e` was such an event; a drop calls `depose` with the title (the list's
// selected line when it came from the list) and the point it fell on, in the box.
bool DepotTitre(QListWidget &liste, QEvent *e, const std::function<void(const QString &, QPointF)> &depose);

} // namespace Jaquettes

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace cvtest {

// The captions of a window that do not show whole in their control (labels, boxes, option
// buttons, frame titles, buttons, the items of lists and drop-down lists), as "name: text".
// A caption shortened with an ellipsis counts as cut.
QStringList TextesCoupes(const QWidget *fenetre);

// The pairs of visible controls of a window that overlap one another within their common
// container, as "nameA / nameB". Pictures without a picture, empty labels and bare
// containers without a frame are not controls the user reads, and the pairs that `permis`
// lists ("nameA / nameB", either order) are the window's deliberate overlaps.
QStringList Chevauchements(const QWidget *fenetre, const QStringList &permis = {});

} // namespace cvtest

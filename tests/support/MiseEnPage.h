#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace cvtest {

// The captions of a window that do not show whole in their control (labels, boxes, option
// buttons, frame titles, buttons, the items of lists and drop-down lists), as "name: text".
// A caption shortened with an ellipsis counts as cut.
QStringList TextesCoupes(const QWidget *fenetre);

// The pairs of visible controls of a window that overlap one another within their common
// container, as "nameA / nameB". Pictures without a picture, empty labels and bare
// containers without a frame are not controls the user reads, and the pairs that `permis`
// lists ("nameA / nameB", either order; "name_*" stands for every element of a control array)
// are the window's deliberate overlaps.
QStringList Chevauchements(const QWidget *fenetre, const QStringList &permis = {});

// What a walk of windows saw: the faults of each window, "Window: caption cut: ...",
// "Window: overlap: ..." or "Window: beyond the screen: ...", and the windows in the order seen.
struct Parcours
{
    QStringList fautes;
    QStringList vues;
};

// Runs `ouvre`, which opens windows (it may wait in a modal window of its own), looks at each
// window that comes up once it has settled (a modal one in front first) and closes it as its
// user would: a form unloaded, a message box by its cancel button. `permis` gives, by window
// name, the overlaps that window makes on purpose.
Parcours ParcourtFenetres(const std::function<void()> &ouvre,
                          const std::function<QStringList(const QString &fenetre)> &permis);

} // namespace cvtest

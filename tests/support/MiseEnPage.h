#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QWidget;

namespace cvtest {

// The captions of a window that do not show whole in their control (labels, boxes, option
// buttons, frame titles, buttons, the items of lists and drop-down lists), as "name: text".
// A caption shortened with an ellipsis counts as cut, so does a word-wrapped label whose lines
// run past its height and a caption whose end its container hides.
QStringList TextesCoupes(const QWidget *fenetre);

// The pairs of visible controls of a window that overlap one another within their common
// container, as "nameA / nameB". Pictures without a picture, empty labels and bare
// containers without a frame are not controls the user reads, and the pairs that `permis`
// lists ("nameA / nameB", either order; "name_*" stands for every element of a control array)
// are the window's deliberate overlaps.
QStringList Chevauchements(const QWidget *fenetre, const QStringList &permis = {});

// The captions of a window whose letters stand out too little from the plain colour under them
// (labels, frame titles, boxes and option buttons the user can act on), as "name: text (ratio:1)":
// WCAG's contrast ratio of the caption's colour against the colour most of its place shows, at
// least 4.5:1 (3:1 for large letters). A caption on a picture or a shading, where no one colour
// covers most of its place, is not measured.
QStringList ContrastesFaibles(const QWidget *fenetre);

// WCAG's contrast ratio of two colours, from 1 (the same lightness) to 21 (black on white).
double Contraste(const QColor &a, const QColor &b);

// The captions of a window that something hides in part, as "name: text (under other)" or
// "name: text (on the line of frame)": another control painted over the letters (a control the
// caption's own panel or frame holds, a neighbour of another container), or the line of the
// frame that holds the caption drawn through it. `permis` is as for Chevauchements.
QStringList TextesCouverts(const QWidget *fenetre, const QStringList &permis = {});

// The faults of one window as it shows now (a panel the user opened in it, say), as the walk
// gives them: "Window: caption cut: ...", "Window: overlap: ...", "Window: caption covered: ...",
// "Window: low contrast: ..." or "Window: beyond the screen: ...".
QStringList Fautes(const QWidget *fenetre, const QStringList &permis = {});

// What a walk of windows saw: the faults of each window, "Window: caption cut: ...",
// "Window: overlap: ..." or "Window: beyond the screen: ...", and the windows in the order seen.
struct Parcours
{
    QStringList fautes;
    QStringList vues;
    // Each window looked at with the control its keys reached as it settled ("" for none).
    QList<std::pair<QString, QString>> focus;
};

// Runs `ouvre`, which opens windows (it may wait in a modal window of its own), looks at each
// window that comes up once it has settled (a modal one in front first) and closes it as its
// user would: a form unloaded, a message box by its cancel button. `permis` gives, by window
// name, the overlaps that window makes on purpose.
Parcours ParcourtFenetres(const std::function<void()> &ouvre,
                          const std::function<QStringList(const QString &fenetre)> &permis);

} // namespace cvtest

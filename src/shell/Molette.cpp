/*
 * Sends wheel turns to a window's MouseWheel handler in two ways. A top-level Form uses the kit's
 * own wheel hook and carries a property as its mark; any other widget gets a Crochet, a child
 * object that filters its events and passes some turns on to the window. EstAccrochee recognises
 * both marks, so ActiveMolette can be repeated without stacking hooks.
 */
#include "Molette.h"

#include "Form.h"
#include "WindowServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace wheel {

namespace {

// Serves both as the property name on a form and as the object name of a Crochet.
constexpr auto NomCrochet = "PrevWndProc";

// The window's MouseWheel is its own handler, protected in the forms kit; the hook calls it
// as the system's message did.
class AppelMolette : public Forms::Form
{
public:
    static bool Appelle(Forms::Form *fenetre, const QWheelEvent *e)
    {
        const QPoint g = e->globalPosition().toPoint();
        // Naming the member through the derived class is what C++ requires for access to a
        // protected member of another object.
        return (fenetre->*(&AppelMolette::MouseWheel))(e->buttons(), e->angleDelta().y(), g.x(), g.y());
    }
};

// Hook of a control: turns over its window outside the control go to the window.
class Crochet : public QObject
{
public:
    // The control owns its hook, so the hook is deleted with it.
    explicit Crochet(QWidget *controle) : QObject(controle), m_controle(controle)
    {
        setObjectName(QString::fromLatin1(NomCrochet));
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_controle || e->type() != QEvent::Wheel)
            return false;
        auto *we = static_cast<QWheelEvent *>(e);
        const QPoint g = we->globalPosition().toPoint();
        QWidget *parent = m_controle->parentWidget();
        // The turn is passed on only when the pointer is inside the parent but outside the
        // control. With the pointer over the control itself, the control scrolls as usual.
        if (!parent || !PointDansFenetre(parent, g.x(), g.y()) || PointDansFenetre(m_controle, g.x(), g.y()))
            return false;
        if (auto *combo = qobject_cast<QComboBox *>(m_controle); combo && combo->view()->isVisible())
            return false;
        // Only the direct parent is tried: if it is a panel and not a loaded top-level form, the
        // control keeps the turn.
        Forms::Form *fenetre = FormeParHandle(parent);
        if (!fenetre)
            return false;
        AppelMolette::Appelle(fenetre, we);
        return true;
    }

private:
    QWidget *m_controle;
};

Crochet *CrochetDe(const QWidget *controle)
{
    return controle->findChild<Crochet *>(QString::fromLatin1(NomCrochet), Qt::FindDirectChildrenOnly);
}

} // namespace

void ActiveMolette(QWidget *fenetre)
{
    if (!fenetre || EstAccrochee(fenetre))
        return;
    if (auto *form = qobject_cast<Forms::Form *>(fenetre); form && form->isWindow()) {
        form->setWheelHook(true);
        form->setProperty(NomCrochet, true);
        return;
    }
    new Crochet(fenetre);
}

void DesactiveMolette(QWidget *fenetre)
{
    if (!fenetre)
        return;
    if (auto *form = qobject_cast<Forms::Form *>(fenetre); form && form->property(NomCrochet).toBool()) {
        form->setWheelHook(false);
        form->setProperty(NomCrochet, QVariant());
        return;
    }
    // Deleting null is harmless when there was no hook, and a deleted QObject stops filtering by
    // itself.
    delete CrochetDe(fenetre);
}

bool EstAccrochee(const QWidget *fenetre)
{
    return fenetre && (fenetre->property(NomCrochet).toBool() || CrochetDe(fenetre));
}

bool PointDansFenetre(const QWidget *fenetre, int x, int y)
{
    return fenetre && Forms::pointInWidget(fenetre, QPoint(x, y));
}

Forms::Form *FormeParHandle(const QWidget *fenetre)
{
    if (!fenetre)
        return nullptr;
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget *w : fenetres) {
        if (auto *form = qobject_cast<Forms::Form *>(w); form && form == fenetre && form->isLoaded())
            return form;
    }
    return nullptr;
}

} // namespace wheel

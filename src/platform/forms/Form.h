#pragma once

#include "ControlTable.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>

class QEventLoop;

#include <functional>
#include <vector>

namespace Forms {

class Timer;

// A control's name as the windows write it: a literal ("lblTitle" or u"lblTitle"), a
// QString or a view of one.
class Name
{
public:
    Name(const char *utf8) : m_text(QString::fromUtf8(utf8)) {}
    Name(const char16_t *utf16) : m_text(QString::fromUtf16(utf16)) {}
    Name(QStringView s) : m_text(s.toString()) {}
    Name(const QString &s) : m_text(s) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Why a window is being unloaded, as the close request tells it.
enum class UnloadMode {
    ControlMenu = 0, // the user closed it (its close button or picture)
    Code = 1,        // the program unloaded it
    AppWindows = 2,  // the session is ending
};

// The base of every window: its controls are built from one table, found again by name
// without regard to case (array members by name and index), and its life runs through the
// Load / Activate / QueryUnload / Unload hooks of the window's class.
//
//   const Forms::ControlSpec frmTipControls[] = {
//       // kind, name, index, left, top, width, height (twips), caption, font, properties
//       {Kind::Label, "lblTitle", -1, 240, 105, 0, 0, nullptr, {"Arial", 9.75, true},
//        {.fore = qRgb(255, 255, 255), .style = Style::Transparent | Style::AutoSize}},
//       {Kind::PictureButton, "ButtonEx1", 0, 5400, 4200, 1215, 375, "Ok", {}, {.tooltip = "Ferme la fenêtre"}},
//       {Kind::Timer, "Timer3", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 200}},
//   };
//   class frmTip : public Forms::Form {
//   public:
//       frmTip() : Form({"frmTip", "Astuces", 7500, 5100}, frmTipControls) {
//           onClick("ButtonEx1", [this](int index) { ButtonEx1_Click(index); });
//       }
//       int ChargeFrm(int code) { return showModalWith([&] { m_code = code; }); }
//   protected:
//       void Form_Load() override;
//   };
//
// Rows are built in table order; a container comes before what it holds, and a later row
// lies above an earlier one.
//
// Activation: Form_Activate runs when the window is shown and each time it becomes the active
// window of the program again: the user comes back to it from another of the program's windows
// (its forms, the viewer component's forms), or a modal window it opened closes, so a window
// sees what its editors changed. Form_Deactivate runs on the window that was active when
// another of them becomes active. A message box, an input box or a chooser of the dialog
// facade is none of these windows: it fires neither on the window under it. The window appears
// on the screen before it hears Activate; a window that unloads itself in its Load or its
// Activate leaves nothing on the screen and hands control back to the window that showed it.
//
// Keys: with key preview on, Form_KeyDown, Form_KeyPress and Form_KeyUp see the keys typed in
// the window's own controls, never those of another window; Form_KeyUp only for a key whose
// press the window saw (a key pressed in a window that closes on it ends there). A key goes
// Form_KeyDown (its key code: Qt::Key_Return, Qt::Key_Left, Qt::Key_A...), then Form_KeyPress
// (its character code: the character, or 13 for Enter, 27 for Escape, 8 for Backspace), then
// the control, then Form_KeyUp when let go. A window whose preview holds shortcuts of its own
// (the main window's arrows and Space) previews the keys typed outside its boxes only: a key
// typed in a text box, a list, a tree, a drop-down list or a number box is the box's alone.
//
// Escape presses the window's Cancel button (a button of the Cancel style, shown and enabled;
// without one, its button captioned « Fermer », « Annuler » or « Quitter ») before anything else
// sees it; Enter presses the button that has the focus, else the Default button, once the
// preview and the control have let it through. A window without such a button hears both keys
// as any other.
//
// First focus: where the window's Load put it, else on the control Tab reaches first, passing
// over the buttons that delete, empty or remove (caption or tip beginning « Supprimer »,
// « Effacer », « Vider », « Retirer », « Enlever »), so that a key typed at once never deletes.
class Form : public QDialog
{
    Q_OBJECT
public:
    Form(const FormSpec &desc, ControlTable controls, QWidget *parent = nullptr);
    ~Form() override;

    // The window's class name (frmMnu1, Form2, ...), by which code and settings name it.
    QString className() const { return m_className; }

    // Controls ------------------------------------------------------------------------
    // The control of that name (and index, for an array member). A window without it gives
    // null and a warning naming the window and the control, so a misspelt or missing control
    // shows in the tests (which fail on any unexpected warning); a caller that only asks
    // whether the control is there uses the IfAny forms or hasControl, which stay quiet.
    QWidget *control(const Name &name, int index = -1) const;
    QObject *object(const Name &name, int index = -1) const;
    template<class T> T *ctl(const Name &name, int index = -1) const
    {
        QObject *o = object(name, index);
        T *t = qobject_cast<T *>(o);
        if (o && !t)
            warnKind(name, index, T::staticMetaObject.className());
        return t;
    }
    Timer *timer(const Name &name, int index = -1) const;
    QObject *objectIfAny(const Name &name, int index = -1) const;
    QWidget *controlIfAny(const Name &name, int index = -1) const;
    template<class T> T *ctlIfAny(const Name &name, int index = -1) const
    {
        return qobject_cast<T *>(objectIfAny(name, index));
    }
    bool hasControl(const Name &name, int index = -1) const { return objectIfAny(name, index) != nullptr; }
    // The members of a control array in the order of their indexes.
    QList<QWidget *> controlArray(const Name &name) const;
    QList<int> arrayIndexes(const Name &name) const;
    // Every control, in the order of the table (added controls last).
    QList<QObject *> controls() const { return m_order; }
    // Adds a control at run time (a new member of a control array);
    // with no geometry given it takes the place of the array's first member.
    QObject *addControl(const ControlSpec &desc);
    // Removes a control added at run time or built from the table.
    void removeControl(const Name &name, int index = -1);

    // Calls `handler(index)` on a click of the control or of every member of the array.
    // Buttons, pictures, panels and labels all answer.
    void onClick(const Name &name, std::function<void(int index)> handler);
    void onDoubleClick(const Name &name, std::function<void(int index)> handler);
    void onTimer(const Name &name, std::function<void()> handler);

    // Life -------------------------------------------------------------------------------
    // Runs Form_Load once (again after an unload); showing does it when not done yet.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Loads, shows modally and returns when the window is unloaded or hidden. The window
    // that was active before is activated again afterwards.
    int showModal();
    // The entry-method pattern: store the arguments, then show modally.
    template<class Store> int showModalWith(Store &&store)
    {
        load();
        std::forward<Store>(store)();
        return showModal();
    }
    void showModeless();
    // Unloads the window: QueryUnload, then Unload; either may refuse. True when unloaded.
    bool unload(UnloadMode mode = UnloadMode::Code);
    // The window that was activated last (null when none is).
    static Form *activeForm();

    // Look --------------------------------------------------------------------------------
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &c) { setWindowTitle(c); }
    // Client size in twips.
    void setClientSize(int widthTwips, int heightTwips);
    void setFaceColour(const QColor &c);
    QColor faceColour() const;
    // A picture tiled over the window's face (a null picture removes it).
    void setFacePicture(const QPixmap &tile);
    QPixmap facePicture() const { return m_faceTile; }
    void setFrameless(bool on);
    bool isFrameless() const;

    // Input ------------------------------------------------------------------------------
    // With key preview the window sees each key before the control that has the focus.
    enum class PreviewScope {
        AllControls,   // every key typed in the window
        OutsideBoxes,  // not the keys typed in a box (text, list, tree, drop-down, number box)
    };
    void setKeyPreview(bool on, PreviewScope scope = PreviewScope::AllControls);
    bool keyPreview() const { return m_keyPreview; }
    PreviewScope previewScope() const { return m_previewScope; }
    // With the wheel hook the window's MouseWheel sees each wheel turn over any of its
    // controls first, and may keep it from the control.
    void setWheelHook(bool on);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool &cancel, UnloadMode mode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(mode);
    }
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }
    // Key preview: set keyCode to 0 to keep the key from the control.
    virtual void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    // Key preview, for a key that gives a character code (a character, Enter 13, Escape 27,
    // Backspace 8): set keyAscii to 0 to keep the key from the control (and from the window's
    // Default button), or to another character to give the control that one.
    virtual void Form_KeyPress(int &keyAscii) { Q_UNUSED(keyAscii); }
    // Key preview, the key let go: set keyCode to 0 to keep the release from the control.
    virtual void Form_KeyUp(int &keyCode, Qt::KeyboardModifiers shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    // The window's size or state (minimised, restored) changed.
    virtual void Form_Resize() {}
    // Wheel hook: keys, rotation (120 per notch, positive away from the user) and the
    // pointer's screen position in pixels. Return true to keep the turn from the control.
    virtual bool MouseWheel(Qt::MouseButtons keys, int rotation, int xpos, int ypos)
    {
        Q_UNUSED(keys);
        Q_UNUSED(rotation);
        Q_UNUSED(xpos);
        Q_UNUSED(ypos);
        return false;
    }

    void setVisible(bool visible) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

public Q_SLOTS:
    void reject() override;

private Q_SLOTS:
    // Called by name, so that the copy of this kit that the viewer component carries reaches
    // the host's windows and the other way round.
    void kitActivate();
    void kitDeactivate();

private:
    QObject *build(const ControlSpec &desc);
    void registerControl(QObject *o, const QString &name, int index);
    void fireActivate();
    void donnePremierFocus();
    void connectClicks(QObject *o, std::function<void(int)> handler, bool dbl);
    void updateAppFilter();
    static QString key(const Name &name, int index);
    void warnMissing(const Name &name, int index) const;
    void warnKind(const Name &name, int index, const char *kind) const;

    QString m_className;
    QFont m_controlFont;
    QHash<QString, QObject *> m_controls;
    QList<QObject *> m_order;
    QPixmap m_faceTile;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_keyPreview = false;
    PreviewScope m_previewScope = PreviewScope::AllControls;
    bool m_wheelHook = false;
    bool m_appFilter = false;
    bool m_resending = false;
    bool m_activating = false;
    bool m_appearing = false;
    bool m_hideWhenShown = false;
    QSet<int> m_keysDown; // keys pressed in the window and not let go yet (key preview)
    QPointer<QObject> m_opener;
    QEventLoop *m_modalLoop = nullptr;
    const QEvent *m_lastWheel = nullptr;
    quint64 m_lastWheelTime = 0;
};

} // namespace Forms

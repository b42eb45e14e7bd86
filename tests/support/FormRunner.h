#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace cvtest {

// Drives a window in a test: shows it (offscreen under the test runner), finds its controls
// by name without regard to case (array members as name and index), clicks and types into
// them, and grabs what the window shows, its rounded shape included.
class FormRunner
{
public:
    explicit FormRunner(QWidget *window, bool show = true);
    ~FormRunner();
    FormRunner(const FormRunner &) = delete;
    FormRunner &operator=(const FormRunner &) = delete;

    QWidget *window() const { return m_window; }
    // The control named `name` (objectName `name` or `name_<index>`); null when absent.
    QWidget *find(const QString &name, int index = -1) const;
    template<class T> T *find(const QString &name, int index = -1) const
    {
        return qobject_cast<T *>(find(name, index));
    }

    // A left click in the middle of the control (fails the test when it is absent).
    void click(const QString &name, int index = -1);
    void doubleClick(const QString &name, int index = -1);
    // Gives the control the focus and types the text key by key.
    void type(const QString &name, const QString &text, int index = -1);
    void key(const QString &name, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int index = -1);

    // The window as drawn; pixels outside its shape (mask) are transparent.
    QImage grab() const;
    bool saveScreenshot(const QString &path) const;

    // Runs `action` on the next modal window that opens, which lets a test drive a window
    // shown with exec(); fails the test when none opens within ModalWaitMs.
    static constexpr int ModalWaitMs = 60000; // reached only when no window opens, even on a busy machine
    static void whenModal(std::function<void(QWidget *)> action);
    // Runs `action` on the first visible top-level window of type T, however long it takes to
    // open on a busy machine (windows of other kinds shown meanwhile, a progress bar say, are
    // left alone); fails the test when none shows within ModalWaitMs.
    template<class T>
    static void whenShown(std::function<void(T *)> action)
    {
        whenShown([](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                  [action](QWidget *w) { action(static_cast<T *>(w)); });
    }
    static void whenShown(std::function<bool(QWidget *)> wanted, std::function<void(QWidget *)> action);

private:
    QWidget *require(const QString &name, int index) const;
    QPointer<QWidget> m_window;
};

} // namespace cvtest

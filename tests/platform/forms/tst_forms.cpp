/*
 * Drives the forms kit through Qt Test: it builds small windows from tables of control rows, sends
 * them keys, clicks, wheel turns and closes, and compares what the windows and controls then
 * report. The helper windows at the top write the events they receive into logs, which the tests
 * compare whole, so an extra or missing event fails as surely as a wrong one. Positions and sizes
 * in the tables are twips, 15 to a pixel. Modal openings block, so the code that acts on the modal
 * window is registered with FormRunner::whenModal before the call that shows it. The later tests
 * fill a film table through filmBase, read it through RecordsetModel, and then measure the memory
 * that models and closed windows keep.
 */
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "FormRunner.h"
#include "Forms.h"
#include "LcdDisplay.h"
#include "Database.h"
#include "Pictures.h"
#include "RecordsetModel.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QTextEdit>
#include <QDialog>
#include "TextList.h"
#include "Timer.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QCalendarWidget>
#include <malloc.h>
#include <QFile>
#include <QFontInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

using namespace Forms;

namespace {

// A window of the shape the program's windows take: a row per control, arrays listed out
// of order on purpose.
const ControlSpec SampleControls[] = {
    {Kind::Label, "lblTitle", -1, 240, 105, 1500, 255, "Titre", {"Arial", 9.75, true}, {.tag = "titre"}},
    {Kind::Label, "lpays", 2, 600, 900, 900, 255, "Italie"},
    {Kind::Label, "lpays", 0, 600, 300, 900, 255, "France"},
    {Kind::Label, "lpays", 1, 600, 600, 900, 255, "Espagne"},
    {Kind::TextBox, "txtNom", -1, 9555, 1155, 1110, 330, "Nom"},
    {Kind::CommandButton, "cmdOk", -1, 300, 2000, 1200, 375, "Ok", {}, {.tabIndex = 1}},
    {Kind::CommandButton, "cmdAnnuler", -1, 1600, 2000, 1200, 375, "Annuler", {}, {.tabIndex = 0, .style = Style::Cancel}},
    {Kind::Frame, "Frame1", -1, 3000, 300, 3000, 1500, "Options"},
    {Kind::OptionButton, "Option1", 0, 150, 300, 1500, 255, "Un", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 1, 150, 600, 1500, 255, "Deux", {}, {.container = "Frame1"}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 10}},
    {Kind::Timer, "Timer3", -1, 0, 0, 0, 0, nullptr, {}, {.style = Style::OneShot, .interval = 20}},
    {Kind::ListBox, "List1", -1, 300, 2600, 2400, 900},
};
// 7200 by 4200 twips make a window of 480 by 280 pixels. Tests that bring their own control rows
// reuse this spec, so the window's name in their warnings is frmEssai as well.
const FormSpec SampleSpec{"frmEssai", "Essai", 7200, 4200};

// Records the window's life in a log, and can refuse its close.
class LoggingForm : public Form
{
public:
    // The name can be chosen because the tests with two windows need to tell them apart; the
    // controls are the sample rows whichever name is given. The caption and size repeat
    // SampleSpec.
    explicit LoggingForm(const char *name = "frmEssai", QWidget *parent = nullptr)
        : Form(FormSpec{name, "Essai", 7200, 4200}, SampleControls, parent)
    {
    }
    // Handlers append to it in the order they run, and tests clear it before the step they want to
    // observe. A test that forgets to clear it would see the Load and Activate of the opening too.
    QStringList log;
    // Copied into the cancel argument of the close request. While it is true the closing stops
    // there and Form_Unload is not reached.
    bool refuseQuery = false;
    // Copied into the cancel argument of Form_Unload, one step later than refuseQuery: the log
    // then holds both QueryUnload and Unload although the window stays open.
    bool refuseUnload = false;
    // Filled by ChargeFrm before the window's modal loop calls the test back, so the callback can
    // check what the opener passed.
    QString argument;
    // Starts as Code, so a test that expects ControlMenu also proves that the close request really
    // reached the handler.
    UnloadMode lastMode = UnloadMode::Code;
    // Optional hook run inside Form_Load, after the log entry is written. A hook that unloads the
    // window at once therefore still leaves Load ahead of QueryUnload in the log.
    std::function<void()> onLoad;
    // Runs at each activation, not just the first. A hook that opens another window must guard
    // against being entered again when that window closes and the activation comes back.
    std::function<void()> onActivate;

    // Opens the window modally and hands it an argument, the way a program's window is called with
    // a parameter. The lambda captures arg by reference, which holds because showModalWith returns
    // only when the modal showing is over.
    int ChargeFrm(const QString &arg)
    {
        // The assignment is passed as a step for showModalWith to run, not done beforehand, so
        // that the test covers the kit's own moment for handing arguments over.
        return showModalWith([&] { argument = arg; });
    }

protected:
    void Form_Load() override
    {
        log << QStringLiteral("Load");
        if (onLoad)
            onLoad();
    }
    void Form_Activate() override
    {
        log << QStringLiteral("Activate");
        if (onActivate)
            onActivate();
    }
    void Form_Deactivate() override { log << QStringLiteral("Deactivate"); }
    // Overwrites cancel with the flag in either direction and keeps the mode, which tells a
    // close() by the user's route (ControlMenu) from an unload() by code (Code).
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override
    {
        log << QStringLiteral("QueryUnload");
        lastMode = mode;
        cancel = refuseQuery;
    }
    // The last chance to keep the window. It is heard only after the close request was accepted,
    // which refusedClose checks by comparing the two logs.
    void Form_Unload(bool &cancel) override
    {
        log << QStringLiteral("Unload");
        cancel = refuseUnload;
    }
};

// A window that sees keys before its controls and filters them at both stages: KeyDown drops X,
// KeyPress drops digits and turns a semicolon into a comma. Typing "axb1;" into a box thus leaves
// "ab,".
class PreviewForm : public LoggingForm
{
public:
    PreviewForm() { setKeyPreview(true); }
    // Key codes as characters. A letter key has the code of its capital, so typing "a" adds "A"
    // here while the text box receives the small letter.
    QString seen;
    // Codes of the releases heard. It is kept apart from the presses because a release can arrive
    // in a window that never had the press.
    QList<int> up;

protected:
    // The code comes by reference: writing 0 swallows the key, so neither a KeyPress nor a
    // character in the control follows. The key is noted first, which is why a swallowed X still
    // appears in seen.
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers) override
    {
        seen += QChar(keyCode);
        if (keyCode == Qt::Key_X)
            keyCode = 0;
    }
    void Form_KeyUp(int &keyCode, Qt::KeyboardModifiers) override { up << keyCode; }
    // Works on the character, not on the key: '1' becomes 0 and is dropped, ';' (59) becomes ','
    // (44) and is what the control inserts.
    void Form_KeyPress(int &keyAscii) override
    {
        // Digits are refused and a semicolon becomes a comma, as the windows' filters do.
        if (QChar(keyAscii).isDigit())
            keyAscii = 0;
        else if (keyAscii == ';')
            keyAscii = ',';
    }
};

// Writes down what its key handlers hear, in order: "D Left" for a KeyDown, "P 13" for a
// KeyPress, "U Left" for a KeyUp; its KeyPress keeps from the control the codes of `garde`.
class KeyJournalForm : public Form
{
public:
    // The scope decides whether the handlers also hear keys typed in boxes and lists, or just
    // those typed elsewhere in the window.
    KeyJournalForm(ControlTable rows, PreviewScope scope) : Form(SampleSpec, rows) { setKeyPreview(true, scope); }
    QStringList journal;
    // Character codes, not key codes: 13 for Enter, 8 for Backspace, 27 for Escape. An empty list
    // lets everything through to the control.
    QList<int> garde;

    // Gives readable names to the keys the tests use. Qt's codes for keys such as Left or Enter
    // lie above 0xFFFF and do not fit in one QChar, so the default branch is meant for letters and
    // other plain characters: Key_A gives "A".
    static QString nom(int code)
    {
        switch (code) {
        case Qt::Key_Return: return QStringLiteral("Enter");
        case Qt::Key_Escape: return QStringLiteral("Esc");
        case Qt::Key_Backspace: return QStringLiteral("Backspace");
        case Qt::Key_Left: return QStringLiteral("Left");
        case Qt::Key_Down: return QStringLiteral("Down");
        case Qt::Key_Space: return QStringLiteral("Space");
        default: return QString(QChar(code));
        }
    }

protected:
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers) override { journal << QStringLiteral("D ") + nom(keyCode); }
    // Writes the code down before looking at garde, so a code kept from the control is still in
    // the journal. The row "Enter kept by the window" relies on it: "P 13" is heard although no
    // button is pressed.
    void Form_KeyPress(int &keyAscii) override
    {
        journal << QStringLiteral("P %1").arg(keyAscii);
        if (garde.contains(keyAscii))
            keyAscii = 0;
    }
    void Form_KeyUp(int &keyCode, Qt::KeyboardModifiers) override { journal << QStringLiteral("U ") + nom(keyCode); }
};

// A window that hears wheel turns made over its controls and decides through keep whether the
// control under the pointer gets them too.
class WheelForm : public LoggingForm
{
public:
    WheelForm() { setWheelHook(true); }
    // One entry per turn heard. A wheel notch is 120 units in Qt, negative when turned towards the
    // user, so one notch down the list gives -120.
    QList<int> rotations;
    // Returned by MouseWheel: true means the turn is used up by the window and the control does
    // not scroll, false lets it go on.
    bool keep = false;

protected:
    bool MouseWheel(Qt::MouseButtons, int rotation, int, int) override
    {
        rotations << rotation;
        return keep;
    }
};

} // namespace

// Qt Test runs the private slots one after the other. A slot whose name ends in _data is not a
// test itself: it supplies rows to the slot of the same name, which then runs once per row.
// Helpers that must not run as tests stand in the plain private section further down.
class TestForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each program's windows carry its icon, at the sizes the task bar and the window switcher
    // ask for, painted from the Lib folder's pictures.
    void programIcon_data()
    {
        // The name serves as the file name of the pictures as well, so each row stands for one set
        // of PNG files, one file per size folder.
        QTest::addColumn<QString>("name");
        QTest::newRow("main program") << "cinaria";
        QTest::newRow("maintenance") << "rarozo";
        QTest::newRow("help") << "aide";
    }
    void programIcon()
    {
        QFETCH(QString, name);
        // Set before the window is made. The window itself is given no icon, so what it reports
        // can only come from this call.
        Forms::setProgramIcon(name);
        QDialog w; // any window of the program, the forms kit's or a chooser
        w.show();
        const QIcon icon = w.windowIcon();
        QVERIFY(!icon.isNull());
        // Each size has to be in the icon itself. An icon that held just the largest picture would
        // still return a scaled pixmap for 16 pixels, but it would not list that size as
        // available.
        for (const int size : {16, 32, 48, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage file(Systeme::DossierLib() + QStringLiteral("/icones/%1/%2.png").arg(size).arg(name));
            QVERIFY(!file.isNull());
            // Both sides are brought to the same pixel format first, since QImage's comparison
            // would otherwise depend on how the pixmap stores its alpha and not just on the
            // colours.
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                     file.convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(Forms::programIconFile(name), Systeme::DossierLib() + QStringLiteral("/icones/256/") + name + QStringLiteral(".png"));
        // The program icon is shared by the whole application, so it is emptied again for the
        // following rows and tests.
        QApplication::setWindowIcon(QIcon());
    }

    void controlLookup_data()
    {
        // An index of -1 stands for no index. An expected objectName of "" means the lookup must
        // fail, and the warning column then holds the exact message. Members of an array are named
        // by their declared name, an underscore and the index, such as lpays_2.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("warning");
        QTest::newRow("name as written") << "lblTitle" << -1 << "lblTitle" << "";
        QTest::newRow("name in another case") << "LBLTITLE" << -1 << "lblTitle" << "";
        QTest::newRow("array member") << "lpays" << 2 << "lpays_2" << "";
        QTest::newRow("array member in another case") << "LPays" << 0 << "lpays_0" << "";
        QTest::newRow("array without an index") << "lpays" << -1 << ""
                                                << "Forms: the window frmEssai has no control lpays";
        // The sample array has the indexes 0 to 2, so 3 is the first one outside it. The message
        // carries the index in brackets, whereas a lookup without an index names the control
        // alone.
        QTest::newRow("index past the array") << "lpays" << 3 << ""
                                              << "Forms: the window frmEssai has no control lpays(3)";
        QTest::newRow("single control given an index")
            << "lblTitle" << 0 << "" << "Forms: the window frmEssai has no control lblTitle(0)";
        QTest::newRow("control inside a frame") << "option1" << 1 << "Option1_1" << "";
        QTest::newRow("unknown name") << "lblNothing" << -1 << ""
                                      << "Forms: the window frmEssai has no control lblNothing";
    }
    // A miss warns, naming the window and the control, unless the caller only asked whether
    // the control is there (a second warning would fail the test).
    void controlLookup()
    {
        // One row checks three calls against one another: object finds the control or warns,
        // objectIfAny must return the same pointer, and hasControl must say whether that pointer
        // is set.
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, objectName);
        QFETCH(QString, warning);
        LoggingForm f;
        // The expected message is announced before the lookup, because Qt Test matches messages as
        // they are written. It also fails the test if an announced message does not come.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QObject *o = f.object(name, index);
        QCOMPARE(o ? o->objectName() : QString(), objectName);
        // Nothing is announced for these two calls, so they must answer a miss without a warning.
        QCOMPARE(f.objectIfAny(name, index), o);
        QCOMPARE(f.hasControl(name, index), o != nullptr);
    }

    void lookupTakesEveryFormOfName()
    {
        // The same control is asked for with a narrow literal, a UTF-16 literal, a QString and a
        // QStringView, in different cases. The pointers must be equal, so no form of the name may
        // lead to a control of its own.
        LoggingForm f;
        QWidget *title = f.control("LblTitle");
        QVERIFY(title);
        QCOMPARE(f.control(u"lbltitle"), title);
        QCOMPARE(f.control(QStringLiteral("LBLTITLE")), title);
        QCOMPARE(f.ctl<QLabel>(QStringView(u"lblTitle")), title);
        // Found, but not of that kind: null, and a warning.
        QTest::ignoreMessage(QtWarningMsg, "Forms: the control lblTitle of the window frmEssai is no QLineEdit");
        QVERIFY(!f.ctl<QLineEdit>("lblTitle"));
        QVERIFY(f.hasControl("timer1"));
        QTest::ignoreMessage(QtWarningMsg, "Forms: the control timer1 of the window frmEssai is no QWidget");
        QVERIFY(!f.control("timer1")); // a timer is no widget
        // The same mismatch of kind as above, but through the variant that merely asks: null comes
        // back, and no message is announced because none is expected.
        QVERIFY(!f.ctlIfAny<QLineEdit>("lblTitle"));
    }

    // Options tick one another out within their own container only: a frame's options inside
    // a frame that has options of its own keep both choices apart.
    void optionsExclusiveWithinTheirContainer()
    {
        // Two levels of containers: Portee sits in the inner frame, Mode in the outer one next to
        // that frame, and Seule directly on the window. Each pair starts with its first option
        // ticked.
        static const ControlSpec controles[] = {
            {Kind::Frame, "Cadre", -1, 100, 100, 6000, 3000, "Mode"},
            {Kind::Frame, "Interieur", -1, 100, 300, 2500, 1200, "Portée", {}, {.container = "Cadre"}},
            {Kind::OptionButton, "Portee", 0, 100, 300, 1500, 255, "Toutes", {}, {.container = "Interieur", .value = 1}},
            {Kind::OptionButton, "Portee", 1, 100, 700, 1500, 255, "Une", {}, {.container = "Interieur"}},
            {Kind::OptionButton, "Mode", 0, 100, 1700, 1500, 255, "Sauvegarde", {}, {.container = "Cadre", .value = 1}},
            {Kind::OptionButton, "Mode", 1, 1800, 1700, 1500, 255, "Restauration", {}, {.container = "Cadre"}},
            {Kind::OptionButton, "Seule", -1, 100, 3300, 1500, 255, "Seule", {}, {.value = 1}},
        };
        Form f(FormSpec{"frmOptions", "Options", 7000, 4000}, controles);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Reads a pair's two states as one list, so a comparison shows both options at once,
        // including the case of both or neither ticked.
        const auto coches = [&f](const char16_t *nom) {
            return QList<bool>{f.ctl<QRadioButton>(nom, 0)->isChecked(), f.ctl<QRadioButton>(nom, 1)->isChecked()};
        };
        // On the option's mark, where a click always lands on it.
        const auto clique = [&f](const char16_t *nom, int index) {
            QWidget *option = f.control(nom, index);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        };
        // The inner pair is changed first and the outer one after it. If the two pairs shared one
        // group, the second click would untick the option just chosen in the inner frame.
        clique(u"Portee", 1);
        clique(u"Mode", 1);
        QCOMPARE(coches(u"Mode"), (QList<bool>{false, true}));
        QCOMPARE(coches(u"Portee"), (QList<bool>{false, true}));
        // The opposite direction: going back in the inner frame must leave the outer pair at its
        // second option.
        clique(u"Portee", 0);
        QCOMPARE(coches(u"Portee"), (QList<bool>{true, false}));
        QCOMPARE(coches(u"Mode"), (QList<bool>{false, true}));
        // Ticking by code has to clear the neighbour as a click does, since programs restore saved
        // choices this way.
        f.ctl<QRadioButton>(u"Mode", 0)->setChecked(true);
        QCOMPARE(coches(u"Mode"), (QList<bool>{true, false}));
        // A lone option is unticked by code, as before.
        f.ctl<QRadioButton>(u"Seule")->setChecked(false);
        QVERIFY(!f.ctl<QRadioButton>(u"Seule")->isChecked());
    }

    void controlArrayInIndexOrder()
    {
        LoggingForm f;
        // The sample rows list lpays as 2, 0, 1, so a result in table order would begin with
        // Italie. In index order the captions read France, Espagne, Italie.
        const QList<QWidget *> pays = f.controlArray(u"LPAYS");
        QCOMPARE(pays.size(), 3);
        QStringList captions;
        for (QWidget *w : pays)
            captions << text(w);
        QCOMPARE(captions, (QStringList{"France", "Espagne", "Italie"}));
        // The position in the returned list and the member's own index agree here because the
        // indexes run from 0 without a gap.
        QCOMPARE(controlIndex(pays.at(2)), 2);
        QCOMPARE(controlName(pays.at(2)), QStringLiteral("lpays"));
        // A member loaded at run time takes the place of the first one unless told otherwise.
        QObject *added = f.addControl({Kind::Label, "lpays", 3, 0, 0, 0, 0, "Suisse"});
        // The new row gives 0 for left, top, width and height. Its top nevertheless reads 300
        // twips, the top of the member with index 0 and not of the first row in the table, which
        // is at 900.
        QCOMPARE(f.controlArray(u"lpays").size(), 4);
        QCOMPARE(top(qobject_cast<QWidget *>(added)), 300);
        // Removal takes the name in any case too, and the control must be gone from the lookup
        // directly after the call.
        f.removeControl(u"LPAYS", 3);
        QVERIFY(!f.hasControl(u"lpays", 3));
    }

    void containerAndProperties()
    {
        LoggingForm f;
        QWidget *opt = f.control(u"Option1", 0);
        QCOMPARE(opt->parentWidget(), f.control(u"Frame1"));
        // Coordinates are relative to the container: the option stands at 150 within the frame,
        // although the frame itself begins at 3000 in the window.
        QCOMPARE(left(opt), 150);
        QCOMPARE(tag(f.control(u"lblTitle")), QStringLiteral("titre"));
        // The row's value of 1 means ticked for an option button.
        QVERIFY(qobject_cast<QAbstractButton *>(opt)->isChecked());
        // The tab order follows the rows' tab indexes, not the table's order.
        QCOMPARE(f.control(u"cmdAnnuler")->nextInFocusChain(), f.control(u"cmdOk"));
        QCOMPARE(f.control(u"lblTitle")->font().pixelSize(), 13); // 9.75 points at 96 dpi
        QVERIFY(f.control(u"lblTitle")->font().bold());
    }

    void twipsRoundTrip_data()
    {
        // Each row gives the twips, the pixel they round to and the twips read back. 9560 / 15 is
        // 637.33, placed at pixel 637, which reads back as 9555: a position that is no whole pixel
        // does not survive the round trip.
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("back");
        QTest::newRow("one pixel") << 15 << 1 << 15;
        QTest::newRow("just under half a pixel") << 7 << 0 << 0;
        QTest::newRow("half a pixel rounds up") << 8 << 1 << 15;
        QTest::newRow("start menu button left") << 9555 << 637 << 9555;
        QTest::newRow("not a whole pixel") << 9560 << 637 << 9555;
        QTest::newRow("negative") << -300 << -20 << -300;
        QTest::newRow("zero") << 0 << 0 << 0;
    }
    void twipsRoundTrip()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QFETCH(int, back);
        QCOMPARE(toPixels(twips), pixels);
        QWidget parent;
        QWidget w(&parent);
        // Forms::move takes twips for both place and size. 1500 by 600 twips are 100 by 40 pixels,
        // whole numbers, so width and height must come back unchanged while left and top may be
        // rounded.
        move(&w, twips, twips, 1500, 600);
        QCOMPARE(w.pos(), QPoint(pixels, pixels));
        QCOMPARE(left(&w), back);
        QCOMPARE(top(&w), back);
        QCOMPARE(width(&w), 1500);
        QCOMPARE(height(&w), 600);
        setWidth(&w, twips);
        // A widget's width cannot go below zero: the row of -300 twips gives -20 pixels as a
        // position but a width of 0.
        QCOMPARE(w.width(), std::max(0, pixels));
    }

    void windowSizeFromTwips()
    {
        // 10950 / 15 is 730 and 7920 / 15 is 528. The spec has no caption, and the window is
        // expected to come out without a frame.
        Form f(FormSpec{"frmMnu1", nullptr, 10950, 7920}, {});
        QCOMPARE(f.size(), QSize(730, 528));
        QCOMPARE(width(&f), 10950);
        QVERIFY(f.isFrameless());
    }

    void textOfEveryKind_data()
    {
        // The sign carries a second piece of information: a negative kind asks for the multi-line
        // style of that kind, so the one column covers both sorts of text box.
        QTest::addColumn<int>("kind");
        QTest::newRow("label") << int(Kind::Label);
        QTest::newRow("text box") << int(Kind::TextBox);
        QTest::newRow("multi-line text box") << -int(Kind::TextBox);
        QTest::newRow("command button") << int(Kind::CommandButton);
        QTest::newRow("check box") << int(Kind::CheckBox);
        QTest::newRow("frame") << int(Kind::Frame);
        QTest::newRow("editable combo box") << int(Kind::ComboBox);
        QTest::newRow("rich text box") << int(Kind::RichTextBox);
        QTest::newRow("3-D panel") << int(Kind::Panel3D);
        QTest::newRow("gradient bar") << int(Kind::GradientBar);
        QTest::newRow("gradient frame") << int(Kind::GradientFrame);
        QTest::newRow("picture button") << int(Kind::PictureButton);
        QTest::newRow("progress bar") << int(Kind::ProgressBar);
        QTest::newRow("ribbon") << int(Kind::Ribbon);
    }
    void textOfEveryKind()
    {
        QFETCH(int, kind);
        // abs() recovers the kind and the sign chooses the style: -int(Kind::TextBox) becomes a
        // TextBox with MultiLine, a positive value gets no style at all.
        const ControlSpec row{Kind(std::abs(kind)), "ctl", -1, 0, 0, 1500, 600, "avant", {},
                              {.style = kind < 0 ? unsigned(Style::MultiLine) : 0u}};
        // The span views the single row on the stack without copying it, so the row has to stay
        // alive at least while the form is being built.
        Form f(SampleSpec, std::span(&row, 1));
        QObject *c = f.object(u"CTL");
        QVERIFY(c);
        QCOMPARE(text(c), QStringLiteral("avant"));
        // Accents and French quotation marks show that the text passes through each kind of
        // control without a change of encoding.
        setText(c, QStringLiteral("Été « après »"));
        QCOMPARE(text(c), QStringLiteral("Été « après »"));
        setTag(c, QStringLiteral("7"));
        QCOMPARE(tag(c), QStringLiteral("7"));
        auto *w = qobject_cast<QWidget *>(c);
        setVisible(w, false);
        QVERIFY(!isVisible(w));
        setEnabled(c, false);
        QVERIFY(!isEnabled(c));
    }

    // Tab leaves a multi-line box for the next control, as it leaves every other box; the
    // text keeps no TAB character.
    void tabLeavesMultiLineBox()
    {
        // Three boxes one below the other and no tab index given, so the order of the rows is the
        // order Tab is expected to follow.
        const ControlSpec rows[] = {{Kind::TextBox, "txtAvant", -1, 0, 0, 1500, 300},
                                    {Kind::TextBox, "txtResume", -1, 0, 400, 1500, 900, nullptr, {}, {.style = Style::MultiLine}},
                                    {Kind::TextBox, "txtApres", -1, 0, 1400, 1500, 300}};
        Form f(SampleSpec, rows);
        f.show();
        f.activateWindow();
        // Keyboard focus is only given inside an active window. Without this wait the focus checks
        // below would depend on how fast the window system answers.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget *resume = f.control(u"txtResume");
        resume->setFocus();
        QTRY_VERIFY(resume->hasFocus());
        QTest::keyClicks(resume, QStringLiteral("ab"));
        // Sent to the multi-line box after some typing. Qt's own text editors insert a tab
        // character here by default, so the text is compared as well as the focus.
        QTest::keyClick(resume, Qt::Key_Tab);
        QVERIFY(f.control(u"txtApres")->hasFocus());
        QCOMPARE(text(resume), QStringLiteral("ab"));
        // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, which is how it is
        // sent here: once to enter the multi-line box from below and once to leave it upwards.
        QTest::keyClick(f.control(u"txtApres"), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(resume->hasFocus());
        QTest::keyClick(resume, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f.control(u"txtAvant")->hasFocus());
        QCOMPARE(text(resume), QStringLiteral("ab"));
    }

    void listAndComboText()
    {
        const ControlSpec rows[] = {{Kind::ListBox, "lst", -1, 0, 0, 1500, 1500},
                                    {Kind::ComboBox, "cbo", -1, 0, 1600, 1500, 300, nullptr, {}, {.style = Style::DropDownList}}};
        Form f(SampleSpec, rows);
        auto *l = f.ctl<QListWidget>(u"lst");
        l->addItems({"un", "deux"});
        // For a list, setting the text means choosing the row that has it, so the current row
        // moves to 1 and no item is renamed.
        setText(l, QStringLiteral("deux"));
        QCOMPARE(l->currentRow(), 1);
        QCOMPARE(text(l), QStringLiteral("deux"));
        auto *c = f.ctl<QComboBox>(u"cbo");
        c->addItems({"K7", "DVD"});
        setText(c, QStringLiteral("DVD"));
        QCOMPARE(c->currentIndex(), 1);
        // No row matches, so the earlier choice stays: the text read back is still DVD.
        setText(c, QStringLiteral("absent")); // a list only offers its items
        QCOMPARE(text(c), QStringLiteral("DVD"));
    }

    void sortedListFilledAtOnce_data()
    {
        // The rows differ in how far the input is already sorted: mixed, in order, reversed,
        // nearly in order, in blocks, with doubles, one item and none. Together they exercise a
        // sort that takes advantage of runs it finds.
        QTest::addColumn<QStringList>("items");
        QTest::newRow("mêlés") << QStringList{"Été", "ete", "ÉTÉ 2", "zèbre", "Zoé", "10 ans", "2 ans", "(LE) FILM", "éclair", "Eclair"};
        QTest::newRow("déjà dans l'ordre") << QStringList{"(LE) FILM", "10 ans", "2 ans", "Eclair", "ete", "zèbre"};
        QTest::newRow("à l'envers") << QStringList{"Zoé", "zèbre", "ete", "Eclair", "2 ans", "10 ans", "(LE) FILM"};
        // The order of titles in the base: accented capitals among the others, in three runs.
        QTest::newRow("presque dans l'ordre") << QStringList{"ABBA", "ÉCLAIR", "ECLIPSE", "ÉTÉ", "ETOILE", "ZORRO"};
        // Titles in the base's order: accented initials make runs within runs, some of them
        // merged at the first pass and some carried over, with a few titles twice.
        QStringList titres;
        // Seven words in first and second place and twelve numbers make 7 x 7 x 12 = 588 titles.
        // The number is i % 10, so 10 and 11 repeat 0 and 1, and two titles of every pair of words
        // occur twice.
        const char *const mots[] = {"DERNIER", "ÉCLAIR", "ÉTÉ", "FLEUVE", "ZÈBRE", "ÉTOILE", "ZOÉ"};
        for (const char *a : mots)
            for (const char *b : mots)
                for (int i = 0; i < 12; ++i)
                    titres << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(a), QString::fromUtf8(b)).arg(i % 10);
        QTest::newRow("par blocs") << titres;
        QTest::newRow("doublons") << QStringList{"b", "a", "b", "a", "c", "a", "b"};
        QTest::newRow("un seul") << QStringList{"seul"};
        QTest::newRow("aucun") << QStringList{};
    }

    void sortedListFilledAtOnce()
    {
        // All at once, the same order as the sorted list's own insertion item by item.
        QFETCH(QStringList, items);
        // Three lists from the same texts: "a" is filled item by item and gives the reference
        // order, "b" is filled at once, and "c" is the list that holds texts without items.
        const ControlSpec rows[] = {{Kind::ListBox, "a", -1, 0, 0, 1500, 1500, nullptr, {}, {.style = Style::Sorted}},
                                    {Kind::ListBox, "b", -1, 0, 1600, 1500, 1500, nullptr, {}, {.style = Style::Sorted}},
                                    {Kind::ListBox, "c", -1, 1600, 0, 1500, 1500, nullptr, {}, {.style = Style::Sorted | Style::Texts}}};
        Form f(SampleSpec, rows);
        auto *parItem = f.ctl<QListWidget>(u"a");
        for (const QString &t : items)
            parItem->addItem(t);
        auto *enBloc = f.ctl<QListWidget>(u"b");
        // An item put in beforehand, so that the equal counts below also prove that setItems
        // replaces the contents and does not add to them.
        enBloc->addItem(QStringLiteral("effacé"));
        // Created after the item above was added, so that insertion is not counted.
        QSignalSpy insertions(enBloc->model(), &QAbstractItemModel::rowsInserted);
        setItems(enBloc, items);
        // The whole filling must reach the views as one insertion, however many items there are.
        // With no items there is nothing to insert, hence 0.
        QCOMPARE(insertions.count(), items.isEmpty() ? 0 : 1);
        // Sorting has to be still on afterwards, or an item added later would land at the end
        // instead of in its place.
        QVERIFY(enBloc->isSortingEnabled());
        QCOMPARE(enBloc->count(), parItem->count());
        for (int i = 0; i < parItem->count(); ++i)
            QCOMPARE(enBloc->item(i)->text(), parItem->item(i)->text());
        // The list of texts alone keeps the same order.
        auto *textes = f.ctl<TextList>(u"c");
        // Filled twice for the same reason as the other list: the first contents must not remain.
        textes->setItems({QStringLiteral("effacé")});
        textes->setItems(items);
        QCOMPARE(textes->count(), parItem->count());
        for (int i = 0; i < parItem->count(); ++i)
            QCOMPARE(textes->text(i), parItem->item(i)->text());
    }

    void textListAsListBox()
    {
        // The list box's texts, current row and double click, without an item per row.
        const ControlSpec rows[] = {{Kind::ListBox, "lst", -1, 0, 0, 1500, 1500, nullptr, {}, {.style = Style::Texts}}};
        // The list is shown because the click further down needs laid-out rows with real
        // rectangles.
        Form f(SampleSpec, rows);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *l = f.ctl<TextList>(u"lst");
        l->setItems({"un", "", "deux"}); // unsorted: as given
        QCOMPARE(l->text(2), QStringLiteral("deux"));
        // Filling the list chooses nothing, so there is no current row and the list's text is
        // empty.
        QCOMPARE(l->currentRow(), -1);
        QCOMPARE(text(l), QString());
        setText(l, QStringLiteral("deux"));
        QCOMPARE(l->currentRow(), 2);
        QCOMPARE(text(l), QStringLiteral("deux"));
        // As with the ordinary list box, a text that is not there leaves the choice alone.
        setText(l, QStringLiteral("absent"));
        QCOMPARE(l->currentRow(), 2);
        int clics = 0, doubles = 0;
        f.onClick(u"lst", [&](int) { ++clics; });
        f.onDoubleClick(u"lst", [&](int) { ++doubles; });
        // Row 1 is the one with the empty text. Its rectangle must have a height like the others,
        // or its centre would not lie on the row.
        const QPoint vide = l->visualRect(l->model()->index(1, 0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, vide);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, vide);
        QCOMPARE(l->currentRow(), 1); // a row without text is a row
        // The double click may bring clicks of its own besides the single one, so the count is a
        // lower bound, while the double click must be told once.
        QVERIFY(clics >= 1);
        QCOMPARE(doubles, 1);
        l->clear();
        QCOMPARE(l->count(), 0);
        // Clearing also drops the current row, which would otherwise point past the end of an
        // empty list.
        QCOMPARE(l->currentRow(), -1);
    }

    void modalEntryAndActivationOrder()
    {
        // The whole life of a modal window seen from both sides. The opener is shown first and its
        // log cleared once it is active, so what it holds later was caused by the child alone.
        LoggingForm menu("frmMnu1");
        LoggingForm child("frmTip");
        menu.showModeless();
        QTRY_VERIFY(menu.log.contains("Activate"));
        menu.log.clear();
        QCOMPARE(Form::activeForm(), &menu);

        // Registered first because ChargeFrm does not return until the child is closed. The
        // callback runs inside the modal loop, when Load has happened and the argument has been
        // handed over.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            QCOMPARE(w, &child);
            QVERIFY(child.isLoaded());
            QCOMPARE(child.argument, QStringLiteral("12"));
            QVERIFY(child.unload(UnloadMode::Code));
        });
        // When this returns the child has already been closed by the callback, so its log can be
        // compared at once: four events, in the order of opening, activating, asking and
        // unloading.
        child.ChargeFrm(QStringLiteral("12"));
        QCOMPARE(child.log, (QStringList{"Load", "Activate", "QueryUnload", "Unload"}));
        // The callback ended the window by unload(UnloadMode::Code), and the handler must have
        // been told exactly that.
        QCOMPARE(child.lastMode, UnloadMode::Code);
        QVERIFY(!child.isLoaded());
        QVERIFY(!child.isVisible());
        // The return of the activation to the opener may still be waiting in the event queue at
        // this point.
        QCoreApplication::processEvents();
        // The menu hears that it lost the activation to the child, then that it has it again.
        QCOMPARE(menu.log, (QStringList{"Deactivate", "Activate"}));
        QCOMPARE(Form::activeForm(), &menu);

        // A second opening loads the window again.
        child.log.clear();
        // This time the window is closed by close(), as its title bar would, and the mode changes
        // to ControlMenu while the events stay the same.
        cvtest::FormRunner::whenModal([&](QWidget *) { child.close(); });
        child.ChargeFrm(QStringLiteral("13"));
        QCOMPARE(child.log, (QStringList{"Load", "Activate", "QueryUnload", "Unload"}));
        QCOMPARE(child.lastMode, UnloadMode::ControlMenu);
        QCoreApplication::processEvents();
        // The log was not cleared between the two openings, so it holds one Deactivate and
        // Activate for each of them.
        QCOMPARE(menu.log, (QStringList{"Deactivate", "Activate", "Deactivate", "Activate"}));
        menu.unload();
    }

    void nestedModalReactivatesEachOpener()
    {
        // Three windows deep: the menu shows the editor, and the editor shows the chooser during
        // its own first activation. Each opener must hear from the window directly above it and
        // from no other.
        LoggingForm menu("frmMnu1"), editor("Form2"), chooser("frmChoix");
        menu.showModeless();
        editor.onActivate = [&] {
            // The editor is activated a second time when the chooser closes. Without this check
            // that second activation would open the chooser again, and so on without end.
            if (editor.log.count("Activate") == 1) {
                cvtest::FormRunner::whenModal([&](QWidget *) { chooser.unload(); });
                chooser.showModal();
                // Runs once the chooser's modal loop has ended, still within the editor's first
                // activation hook. The editor's log therefore shows Deactivate and Activate for
                // the chooser before its own QueryUnload.
                editor.unload();
            }
        };
        menu.log.clear();
        editor.showModal();
        QCoreApplication::processEvents();
        QCOMPARE(editor.log, (QStringList{"Load", "Activate", "Deactivate", "Activate", "QueryUnload", "Unload"}));
        // The menu hears one pair although two windows came and went: the chooser took the
        // activation from the editor, not from the menu.
        QCOMPARE(menu.log, (QStringList{"Deactivate", "Activate"}));
        menu.unload();
    }

    void refusedClose_data()
    {
        // Each row sets which step refuses and lists the events that must be heard. A refusal at
        // the request ends the list at QueryUnload, one at the unload comes an event later.
        QTest::addColumn<bool>("refuseQuery");
        QTest::addColumn<bool>("refuseUnload");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("closed");
        QTest::newRow("refused by the close request") << true << false << QStringList{"QueryUnload"} << false;
        QTest::newRow("refused by the unload") << false << true << QStringList{"QueryUnload", "Unload"} << false;
        QTest::newRow("accepted") << false << false << QStringList{"QueryUnload", "Unload"} << true;
    }
    void refusedClose()
    {
        QFETCH(bool, refuseQuery);
        QFETCH(bool, refuseUnload);
        QFETCH(QStringList, log);
        QFETCH(bool, closed);
        LoggingForm f;
        f.showModeless();
        f.refuseQuery = refuseQuery;
        f.refuseUnload = refuseUnload;
        f.log.clear();
        // The answer of close(), the visibility and the loaded state must agree: a refused window
        // stays shown and loaded.
        QCOMPARE(f.close(), closed);
        QCOMPARE(f.log, log);
        QCOMPARE(f.isVisible(), !closed);
        QCOMPARE(f.isLoaded(), !closed);
        QCOMPARE(f.lastMode, UnloadMode::ControlMenu);
        if (!closed) {
            // The refusals are lifted so that the window can really be unloaded before the form
            // goes out of scope, which also shows that a refusal leaves it closable later.
            f.refuseQuery = f.refuseUnload = false;
            QVERIFY(f.unload());
            QVERIFY(!f.isVisible());
        }
    }

    void autoSizedLabelKeepsItsAlignedEdge_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("caption");
        QTest::newRow("right-aligned, longer: grows to the left") << true << "Genres et sous-genres";
        QTest::newRow("right-aligned, shorter") << true << "G";
        QTest::newRow("left-aligned, longer: grows to the right") << false << "Genres et sous-genres";
    }
    // A caption before its value ("Genre" becoming "Genres") must not run into the value.
    void autoSizedLabelKeepsItsAlignedEdge()
    {
        // The label starts 600 twips wide and sizes itself to its caption. The alignment decides
        // which edge is the fixed one.
        QFETCH(bool, right);
        QFETCH(QString, caption);
        LoggingForm f;
        auto *label = qobject_cast<QWidget *>(f.addControl(
            {Kind::Label, "lblLegende", -1, 1500, 300, 600, 285, "Genre", {},
             {.align = right ? Align::Right : Align::Left, .style = Style::AutoSize}}));
        setText(label, QStringLiteral("Genre"));
        // The edges are noted after setting the caption once, when the label has already fitted
        // itself to "Genre". Taken from the design's width instead, they would mix the first
        // fitting with the one under test.
        const int leftBefore = left(label);
        const int rightBefore = left(label) + width(label);
        setText(label, caption);
        // Guards the comparison below: a label collapsed to nothing could keep its edge and still
        // be wrong.
        QCOMPARE(width(label) > 0, true);
        if (right)
            QCOMPARE(left(label) + width(label), rightBefore);
        else
            QCOMPARE(left(label), leftBefore);
    }

    // Every calendar reads as French users expect: French month and day names, the week from
    // Monday, whole weekday headers and no week numbers.
    void calendarsInFrench()
    {
        LoggingForm f;
        auto *c = qobject_cast<QCalendarWidget *>(
            f.addControl({Kind::MonthView, "MonthView1", -1, 300, 300, 2730, 2370}));
        QVERIFY(c);
        // A fixed date in December makes the navigation bar show a month whose French name has an
        // accent, whatever the day the test is run.
        c->setSelectedDate(QDate(2026, 12, 17));
        QCOMPARE(c->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QCOMPARE(c->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(c->locale().standaloneMonthName(12), QStringLiteral("décembre"));
        QCOMPARE(c->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("lun."));
        cvtest::FormRunner run(&f);
        // Gathers the captions of the calendar's visible buttons, since the month's name stands on
        // a button of its navigation bar. The list is kept whole so that a failure can print what
        // was there instead.
        const QStringList mois = [&] {
            QStringList textes;
            for (const QWidget *w : c->findChildren<QWidget *>())
                if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isVisible())
                    textes << b->text();
            return textes;
        }();
        QVERIFY2(mois.contains(QStringLiteral("décembre")), qPrintable(mois.join(u'|')));
    }

    // The weekday headers read whole: short names where the columns hold them, single letters
    // in a narrow calendar (the loans' calendars are 182 pixels wide).
    void calendarHeadersReadWhole_data()
    {
        // 2730 twips are 182 pixels, or 26 for each of seven columns, too few for "lun."; 6000
        // twips are 400 pixels and give about 57 each.
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QString>("lundi");
        QTest::newRow("narrow (182 px)") << 2730 << "L";
        QTest::newRow("wide (400 px)") << 6000 << "lun.";
    }

    void calendarHeadersReadWhole()
    {
        QFETCH(int, largeur);
        QFETCH(QString, lundi);
        LoggingForm f;
        auto *c = qobject_cast<QCalendarWidget *>(
            f.addControl({Kind::MonthView, "MonthView1", -1, 300, 300, largeur, 2370}));
        QVERIFY(c);
        cvtest::FormRunner run(&f);
        // The days and their headings are cells of one table inside the calendar widget: row 0 of
        // its model holds the weekday names.
        auto *vue = c->findChild<QTableView *>();
        QVERIFY(vue);
        // Measured in bold, the wider form of the letters, so a heading that fits here also fits
        // in normal weight.
        QFont gras = vue->font();
        gras.setBold(true);
        const QFontMetrics mesure(gras);
        for (int colonne = 0; colonne < 7; ++colonne) {
            const QString jour = vue->model()->index(0, colonne).data().toString();
            // Four pixels are kept free beside the text, so a heading that just touches the
            // column's edges does not pass.
            QVERIFY2(mesure.horizontalAdvance(jour) + 4 <= vue->columnWidth(colonne),
                     qPrintable(QStringLiteral("%1 in %2 px").arg(jour).arg(vue->columnWidth(colonne))));
        }
        // Column 0 is Monday because the calendar has no column of week numbers and begins its
        // week there.
        QCOMPARE(vue->model()->index(0, 0).data().toString(), lundi);
    }

    void narrowUpDownShowsNoNumber_data()
    {
        // The widths are 285, 450 and 825 twips, that is 19, 30 and 55 pixels. The flag says
        // whether the control has room to show its number.
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("nombre");
        QTest::newRow("arrows beside a box (19 px)") << 285 << false;
        QTest::newRow("arrows beside a label (30 px)") << 450 << false;
        QTest::newRow("a box of its own (55 px)") << 825 << true;
    }
    // A narrow up-down steps the number its neighbour shows: a number of its own would be
    // cut ("0" for 10) or stand twice.
    void narrowUpDownShowsNoNumber()
    {
        QFETCH(int, largeur);
        QFETCH(bool, nombre);
        LoggingForm f;
        auto *s = qobject_cast<QSpinBox *>(
            f.addControl({Kind::UpDown, "UpDown9", -1, 300, 300, largeur, 330, nullptr, {}, {.min = 1, .max = 100, .value = 10}}));
        QVERIFY(s);
        cvtest::FormRunner run(&f);
        // A spin box keeps its number in a line edit of its own. The field must exist in either
        // case, and what differs is whether it can be seen.
        const auto *edit = s->findChild<QLineEdit *>();
        QVERIFY(edit);
        QCOMPARE(edit->isVisible(), nombre);
        // Nor an empty white field beside the arrows ("Zoom x [1] [ ]").
        const QImage vue = s->grab().toImage();
        // Counts opaque, nearly white pixels in the left third, leaving out the border. At 55
        // pixels wide the columns 2 to 17 are looked at; at 19 pixels the columns 2 to 5, where
        // the arrows' face should be.
        int blancs = 0;
        for (int x = 2; x < s->width() / 3; ++x)
            for (int y = 3; y < s->height() - 3; ++y)
                if (const QColor c = vue.pixelColor(x, y); c.alpha() == 255 && c.lightnessF() > 0.95)
                    ++blancs;
        QCOMPARE(blancs > 0, nombre);
        // Hiding the number must not stop the control from counting: it goes from 10 to 11 in the
        // narrow case too.
        s->stepUp();
        QCOMPARE(s->value(), 11);
    }

    void captionReadsOverShading_data()
    {
        // The two kinds of surface, the two ends of their shading and the caption's colour. In the
        // last row white letters on white have no contrast of their own at all, so something else
        // has to set them off.
        QTest::addColumn<bool>("cadre");
        QTest::addColumn<QColor>("debut");
        QTest::addColumn<QColor>("fin");
        QTest::addColumn<QColor>("legende");
        // The side bar's first frame: a white title on a blue band that fades to white.
        QTest::newRow("frame title, white on blue to white") << true << QColor(61, 149, 255) << QColor(Qt::white)
                                                             << QColor(Qt::white);
        QTest::newRow("frame title, black on grey to white") << true << QColor(190, 190, 215) << QColor(Qt::white)
                                                             << QColor(Qt::black);
        QTest::newRow("bar, white on white to pink") << false << QColor(Qt::white) << QColor(255, 200, 200)
                                                     << QColor(Qt::white);
    }
    // The caption and what lies right round it differ in lightness by at least half the scale,
    // whatever the shading under it.
    void captionReadsOverShading()
    {
        QFETCH(bool, cadre);
        QFETCH(QColor, debut);
        QFETCH(QColor, fin);
        QFETCH(QColor, legende);
        const QString texte = QStringLiteral("Supports");
        std::unique_ptr<QWidget> w;
        QRect zone;
        if (cadre) {
            auto *f = new GradientFrame;
            // The owning pointer takes the widget at once, so a failed check further down still
            // deletes it. The typed pointer f is kept for the setters that QWidget does not have.
            w.reset(f);
            f->resize(220, 120);
            f->setTitleColours(debut, fin);
            f->setForeColour(legende);
            f->setCaption(texte);
            // The zone is where the caption is expected: from 8 pixels in, as wide as the text, as
            // high as the title band. The bar's caption begins at 10 and uses its whole height of
            // 30.
            zone = QRect(8, 0, f->fontMetrics().horizontalAdvance(texte), f->titleHeight());
        } else {
            auto *b = new GradientBar;
            w.reset(b);
            b->resize(400, 30);
            b->setStartColour(debut);
            b->setEndColour(fin);
            b->setCaptionColour(legende);
            b->setCaption(texte);
            zone = QRect(10, 0, b->fontMetrics().horizontalAdvance(texte), 30);
        }
        const QImage vue = w->grab().toImage();
        // Started at the wrong ends of the scale on purpose, so the first pixel read sets both of
        // them.
        double clair = 0, sombre = 1;
        for (int x = zone.left(); x <= zone.right(); ++x)
            for (int y = zone.top() + 2; y < zone.bottom() - 2; ++y) {
                const double l = vue.pixelColor(x, y).lightnessF();
                clair = std::max(clair, l);
                sombre = std::min(sombre, l);
            }
        // Worked on the first row: the blue (61, 149, 255) has a lightness of about 0.62, white
        // letters have 1, a difference of 0.38. The letters alone do not reach 0.5, so a darker
        // tone must lie beside them.
        QVERIFY2(clair - sombre >= 0.5, qPrintable(QStringLiteral("lightness from %1 to %2").arg(sombre).arg(clair)));
    }

    void wholeLinesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        // Two lines of words with accents and no line break, repeated six times for the second
        // row, so that the label has to wrap the text itself.
        const QString mots = QStringLiteral("Un cargo spatial reçoit un signal venu d'une planète inconnue ; "
                                            "l'équipage se déroute et découvre une forme de vie hostile. ");
        QTest::newRow("fits: as it stands") << QStringLiteral("Un cargo spatial.") << false;
        QTest::newRow("long text wrapped by the label") << mots.repeated(6) << true;
        QTest::newRow("short lines by line breaks") << QStringLiteral("un\ndeux\ntrois\nquatre\ncinq\nsix") << true;
        QTest::newRow("Windows line breaks") << QStringLiteral("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\nsix") << true;
    }
    // A summary longer than its place shows whole lines ending with "…", never a line cut
    // through the middle; the whole text is in the tooltip.
    void wholeLinesOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        LoggingForm f;
        // 3000 by 700 twips are 200 by 47 pixels, room for a few lines at most.
        auto *label = qobject_cast<QLabel *>(
            f.addControl({Kind::Label, "lresume", -1, 300, 300, 3000, 700, nullptr, {}, {.style = Style::WordWrap}}));
        QVERIFY(label);
        setTextWholeLines(label, text);
        // heightForWidth tells how high the wrapped text would be at the label's width. As long as
        // that is within the label's height, no line is cut.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
        if (!cut) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->toolTip(), QString());
            return;
        }
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        // An ellipsis alone would satisfy the check above, so some text must stand before it.
        QVERIFY(label->text().size() > 1);
        // The tooltip has the text as it was given, Windows line breaks included, although the
        // shown text is compared with plain ones.
        QCOMPARE(label->toolTip(), text);
        // Whole lines: what is shown is the text's beginning, up to the ellipsis.
        QString debut = label->text().chopped(1);
        // Windows line breaks are reduced to plain ones in the copy, since the label's text is
        // split at plain line breaks below.
        QString attendu = text;
        attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList lignes = debut.split(u'\n');
        // The last shown line is left out of the comparison, as it may have been shortened to make
        // place for the ellipsis. With "un\ndeux" before the ellipsis, the last line has 4
        // characters and "un\n" must begin the text.
        QVERIFY(attendu.startsWith(debut.left(debut.size() - lignes.last().size())));
    }

    // A caption with no room to widen into is set in narrower letters until it fits, never
    // below 85% of their width; a shorter caption reads at full width again. A frame's title
    // narrows without narrowing its controls.
    void captionsNarrowWhereNoRoom()
    {
        LoggingForm f;
        // The check box spans 120 to 1500 twips and the text box beside it begins at 1520, so it
        // cannot widen to the right. Its 1380 twips are 92 pixels.
        auto *coche = qobject_cast<QCheckBox *>(f.addControl({Kind::CheckBox, "Check1", -1, 120, 300, 1380, 255, nullptr}));
        f.addControl({Kind::TextBox, "Text1", -1, 1520, 300, 900, 315, nullptr});
        auto *cadre = qobject_cast<QGroupBox *>(f.addControl({Kind::Frame, "Frame1", -1, 120, 900, 2400, 900, nullptr}));
        // This check box lies inside the frame and serves to show what the frame's narrower title
        // does to the frame's contents.
        auto *dedans = qobject_cast<QCheckBox *>(
            f.addControl({Kind::CheckBox, "Check2", -1, 120, 300, 1800, 255, "Activer", {}, {.container = "Frame1"}}));
        QVERIFY(coche && cadre && dedans);
        const int largeur = coche->width();

        const QString juste = QStringLiteral("Infos Support a");
        // A condition on the test itself: with about 20 pixels for the mark, the caption must be
        // too wide at full width, or the narrowing below would have nothing to do.
        QVERIFY(QFontMetrics(coche->font()).horizontalAdvance(juste) + 20 > largeur);
        setText(coche, juste);
        QCOMPARE(coche->width(), largeur);
        // The control keeps its width and its content adapts: the size it would like to have must
        // now be within the place it has.
        QVERIFY2(coche->sizeHint().width() <= largeur, qPrintable(QString::number(coche->sizeHint().width())));
        QVERIFY(coche->font().stretch() < 100 && coche->font().stretch() >= 85);

        setText(coche, QStringLiteral("Titre"));
        // The stretch is worked out anew from the design's letters for each caption. Starting from
        // the narrowed font would let captions get narrower with every change.
        QCOMPARE(coche->font().stretch(), 100);

        setText(coche, QStringLiteral("Une légende bien trop longue pour sa place, même serrée"));
        // Even at 85 this caption does not fit. The limit wins over the fit, so the letters stay
        // readable.
        QCOMPARE(coche->font().stretch(), 85);

        // Qt passes a widget's font on to its children, so narrowing the frame's font could narrow
        // this caption as well. Its width is measured before and after the title changes.
        const int avant = QFontMetrics(dedans->font()).horizontalAdvance(dedans->text());
        setText(cadre, QStringLiteral("Choix du type de jaquette à imprimer !"));
        QVERIFY(cadre->font().stretch() < 100);
        QCOMPARE(QFontMetrics(dedans->font()).horizontalAdvance(dedans->text()), avant);
    }

    void facadeDialogOverAWindow_data()
    {
        // The number selects the call made below. Row 3 differs in time as well: its first box
        // opens while the window is still in its own activation.
        QTest::addColumn<int>("dialog");
        QTest::newRow("message box") << 0;
        QTest::newRow("input box") << 1;
        QTest::newRow("file chooser") << 2;
        QTest::newRow("message box shown by the window's own Activate") << 3;
    }
    // A message box, an input box or a chooser is no window of the program's own: the window
    // under it hears neither Deactivate when it opens nor Activate when it closes (windows
    // that load their state in Activate would lose what the user was doing).
    void facadeDialogOverAWindow()
    {
        QFETCH(int, dialog);
        LoggingForm f;
        int boxes = 0;
        // Must be called before each box, since the box's call blocks. It arms one callback that
        // counts the box and rejects it, as Escape or the Cancel button would.
        const auto closeNextBox = [&boxes] {
            cvtest::FormRunner::whenModal([&boxes](QWidget *box) {
                ++boxes;
                qobject_cast<QDialog *>(box)->reject();
            });
        };
        // The hook opens a message box from within Form_Activate, the moment when taking the box's
        // closing for a new activation would run the hook again.
        if (dialog == 3) {
            f.onActivate = [&] {
                closeNextBox();
                Dialogues::MsgBox(QStringLiteral("Dans l'activation"));
            };
        }
        cvtest::FormRunner run(&f);
        if (dialog != 3)
            QTRY_COMPARE(QApplication::activeWindow(), &f);
        if (dialog == 3) {
            // One Activate and one box, although a box was opened and closed during it. A second
            // activation would add an entry here and open a second box.
            QCOMPARE(f.log, (QStringList{"Load", "Activate"}));
            QCOMPARE(boxes, 1);
            // The hook is removed so that the box shown below is the only one of its kind.
            f.onActivate = nullptr;
        }
        f.log.clear();
        closeNextBox();
        if (dialog == 1)
            Dialogues::InputBox(QStringLiteral("Nom ?"));
        else if (dialog == 2)
            Dialogues::ChoisirFichierOuvrir(QStringLiteral("Ouvrir"), QStringLiteral("Images|*.jpg"), cvtest::homePath());
        else
            Dialogues::MsgBox(QStringLiteral("Avis"), Dialogues::vbOKOnly | Dialogues::vbInformation);
        QTest::qWait(50); // what the window system says of the box's closing has come
        QCoreApplication::processEvents();
        // Nothing may have been written since the log was cleared, neither at the opening nor at
        // the closing of the box.
        QCOMPARE(f.log, QStringList{});
        // The active form is the last window of the kit's own that was activated, so a dialog
        // above it does not change the answer.
        QCOMPARE(Form::activeForm(), &f);
    }

    // Switching between two windows of the program: the one left hears Deactivate, the one
    // brought forward Activate, once each way.
    void switchingBetweenTwoWindows()
    {
        LoggingForm a("frmUn"), b("frmDeux");
        a.showModeless();
        QTRY_COMPARE(QApplication::activeWindow(), &a);
        b.showModeless();
        QTRY_COMPARE(QApplication::activeWindow(), &b);
        QCOMPARE(Form::activeForm(), &b);
        // Read after b has become the active window: a has had its full first activation and lost
        // it again, b has just begun.
        QCOMPARE(a.log, (QStringList{"Load", "Activate", "Deactivate"}));
        QCOMPARE(b.log, (QStringList{"Load", "Activate"}));
        // The order a, b, a starts from b being active, so each step is a real change of window
        // and the first one is made twice in the same direction.
        for (LoggingForm *to : {&a, &b, &a}) {
            LoggingForm *from = to == &a ? &b : &a;
            a.log.clear();
            b.log.clear();
            to->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), to);
            QCoreApplication::processEvents();
            // Both logs were cleared just before the switch, so this allows exactly one event on
            // each side. A repeated Activate would fail the comparison as a missing one would.
            QCOMPARE(to->log, QStringList{"Activate"});
            QCOMPARE(from->log, QStringList{"Deactivate"});
            QCOMPARE(Form::activeForm(), to);
        }
        a.unload();
        b.unload();
    }

    void modalUnloadingItselfGivesControlBack_data()
    {
        // The flag chooses the hook in which the child unloads itself: before it has been shown,
        // or during its first activation.
        QTest::addColumn<bool>("inLoad");
        QTest::newRow("unloaded in its Load") << true;
        QTest::newRow("unloaded in its Activate") << false;
    }
    // A modal window that ends itself while it is being shown (a work run at its activation)
    // leaves nothing on the screen: the modal window that showed it takes clicks and keys again.
    void modalUnloadingItselfGivesControlBack()
    {
        QFETCH(bool, inLoad);
        LoggingForm caller("frmSave"), child("frmsauvetout");
        (inLoad ? child.onLoad : child.onActivate) = [&] { child.unload(); };
        auto *ok = caller.ctl<QPushButton>(u"cmdOk");
        int clicks = 0;
        // The first click opens the child; the second has to do no more than arrive. If the
        // child's modality were still in force, the second click would be lost and the count would
        // stay at 1.
        QObject::connect(ok, &QPushButton::clicked, &caller, [&] {
            if (++clicks == 1)
                child.showModal();
        });
        // Noted inside the callback and checked after the modal loop, when the caller is gone and
        // its text box should no longer be asked.
        bool typedAfter = false;
        cvtest::FormRunner::whenModal([&](QWidget *) {
            QVERIFY(QTest::qWaitForWindowExposed(&caller));
            // Clicks and keys are given to the QWindow, not to the button. Qt drops input for
            // windows blocked by a modal one on that route, whereas an event sent straight to the
            // widget would arrive regardless.
            QWindow *window = caller.windowHandle();
            const QPoint centre = ok->mapTo(&caller, ok->rect().center());
            // The child's whole life happens inside this click: its showModal returns because it
            // has unloaded itself, and only then does the clicked handler end.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre);
            // The child came and went: nothing of it is left on the screen or modal.
            QCOMPARE(child.log.first(), QStringLiteral("Load"));
            QVERIFY(!child.isLoaded());
            QVERIFY(!child.windowHandle() || !child.windowHandle()->isVisible());
            // The caller must be the modal window again, not just visible: Qt keeps the modal
            // windows in order, and one left behind on top would block the rest.
            QCOMPARE(QGuiApplication::modalWindow(), window);
            // The caller takes input again, through the window system as the user gives it.
            QTest::mouseClick(window, Qt::LeftButton, {}, centre);
            QCOMPARE(clicks, 2);
            caller.ctl<QLineEdit>(u"txtNom")->setFocus();
            QTest::keyClick(window, Qt::Key_A);
            typedAfter = caller.ctl<QLineEdit>(u"txtNom")->text().endsWith(u'a');
            // Ends the loop that caller.showModal() below is waiting in.
            caller.unload();
        });
        caller.showModal();
        QCOMPARE(clicks, 2);
        QVERIFY(typedAfter);
        QVERIFY(!caller.isVisible());
    }

    // Keys typed in one window never reach another's key preview, not even the release of a
    // key pressed in a window that closed on it.
    void keysReachOnlyTheirWindow()
    {
        // Two windows open together, the first with key preview and the second without. The first
        // must hear nothing that is typed into the second.
        PreviewForm first;
        LoggingForm second("frmPostit");
        cvtest::FormRunner runFirst(&first);
        {
            // The inner scope closes the second window while the first stays open, which leaves a
            // pressed key whose release has nowhere of its own to go.
            cvtest::FormRunner runSecond(&second);
            // Holds a space on purpose, a key that a window with preview would take for a
            // shortcut. The text is added to the box's initial "Nom", hence "Noma b".
            runSecond.type("txtNom", QStringLiteral("a b"));
            runSecond.key("txtNom", Qt::Key_Right);
            QCOMPARE(second.ctl<QLineEdit>(u"txtNom")->text(), QStringLiteral("Noma b"));
            QCOMPARE(first.seen, QString());
            QCOMPARE(first.up, QList<int>());
            // Space pressed in the second window, which closes before it is let go.
            QWidget *champ = second.control(u"txtNom");
            // Pressed and not released, so the second window closes with the key still down.
            QTest::keyPress(champ, Qt::Key_Space);
        }
        first.activateWindow();
        QWidget *nom = first.control(u"txtNom");
        nom->setFocus();
        // The release arrives in the first window, which never had the press. It must be ignored,
        // as a shortcut acting on releases would otherwise fire here.
        QTest::keyRelease(nom, Qt::Key_Space);
        QCOMPARE(first.seen, QString());
        QCOMPARE(first.up, QList<int>());
        // Its own keys it sees, each press and each release.
        QTest::keyClick(nom, Qt::Key_Space);
        QTest::keyClick(nom, Qt::Key_Left);
        // Two presses and two releases, no more: the earlier stray release has not been added
        // late.
        QCOMPARE(first.seen.size(), 2);
        QCOMPARE(first.up, (QList<int>{Qt::Key_Space, Qt::Key_Left}));
    }

    // Escape held down in a preview that closed on its first press goes on repeating in the
    // window under it: the repeats are not that window's, and press no Cancel button.
    void heldKeyOfAClosedWindowActsNowhere()
    {
        PreviewForm f;
        cvtest::FormRunner run(&f);
        QSignalSpy cancel(f.ctl<QPushButton>(u"cmdAnnuler"), &QPushButton::clicked);
        QWidget *nom = f.control(u"txtNom");
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an automatic repeat. No ordinary press of
            // Escape came before it in this window, and that is what makes it foreign.
            QKeyEvent repete(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(nom, &repete);
        }
        // A repeat the toolkit does not flag: a release and a press of one time stamp.
        for (int i = 0; i < 2; ++i) {
            QKeyEvent lache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            // Release and press share a stamp, 1000 in the first round and 1040 in the second. A
            // person cannot let go and press again in no time, so such a pair counts as the key
            // still being held.
            lache.setTimestamp(1000 + 40 * i);
            QApplication::sendEvent(nom, &lache);
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            appui.setTimestamp(1000 + 40 * i);
            QApplication::sendEvent(nom, &appui);
        }
        // Neither the preview nor the Cancel button may have reacted to any of the five presses.
        QCOMPARE(f.seen, QString());
        QCOMPARE(cancel.count(), 0);
        QVERIFY(f.isVisible());
        // A key pressed in the window itself and held down: the window sees its repeats.
        QTest::keyPress(nom, Qt::Key_Left);
        QKeyEvent repete(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(nom, &repete);
        // The press and its repeat, two entries: a repeat is heard when the press that began it
        // belonged to this window.
        QCOMPARE(f.seen, QString(QChar(Qt::Key_Left)) + QChar(Qt::Key_Left));
        // Released before Escape is tried, so that no key counts as held when the next one is
        // pressed.
        QTest::keyRelease(nom, Qt::Key_Left);
        // Escape pressed in the window itself presses its Cancel button.
        run.key("txtNom", Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
    }

    // A picture button of the Cancel style is pressed by Escape, as a command button is.
    void escapePressesACancelPictureButton()
    {
        // Two buttons of one array with different roles: the style belongs to the member, not to
        // the array's name, so the one with index 2 must stay unpressed.
        const ControlSpec rows[] = {
            {Kind::TextBox, "txt", -1, 0, 0, 1500, 300},
            {Kind::PictureButton, "ButtonEx1", 1, 0, 600, 1200, 375, "Fermer", {}, {.style = Style::Cancel}},
            {Kind::PictureButton, "ButtonEx1", 2, 1500, 600, 1200, 375, "Rechercher"},
        };
        Form f(SampleSpec, rows);
        QSignalSpy fermer(f.ctl<PictureButton>(u"ButtonEx1", 1), &QAbstractButton::clicked);
        QSignalSpy chercher(f.ctl<PictureButton>(u"ButtonEx1", 2), &QAbstractButton::clicked);
        cvtest::FormRunner run(&f);
        run.key("txt", Qt::Key_Escape);
        QCOMPARE(fermer.count(), 1);
        QCOMPARE(chercher.count(), 0);
    }

    // Escape and Enter in windows laid out as the program's are: a button bar with a Cancel-like
    // and a default picture button, and a panel laid over the window with its own pair (the
    // search window's export panel). Each row: the panel shown or not, the control the key is
    // typed in, the key, the button it presses ("" none).
    void escapeAndEnter_data()
    {
        QTest::addColumn<bool>("panneau");
        QTest::addColumn<QString>("dans");
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("repetee");
        QTest::addColumn<QString>("presse");
        QTest::newRow("Escape in a text box: Fermer") << false << "txtTitre" << int(Qt::Key_Escape) << false << "ButtonEx1_1";
        QTest::newRow("Enter in a text box: the search") << false << "txtTitre" << int(Qt::Key_Return) << false << "ButtonEx1_0";
        QTest::newRow("keypad Enter in a list") << false << "lstNoms" << int(Qt::Key_Enter) << false << "ButtonEx1_0";
        // A repeat with no press before it in this window, sent as a single event. The empty
        // expected button says that nothing happens.
        QTest::newRow("Escape held down") << false << "txtTitre" << int(Qt::Key_Escape) << true << "";
        // A multi-line box needs Enter for itself, so the window's default button must leave it
        // alone there.
        QTest::newRow("Enter in a multi-line box: a line") << false << "txtNotes" << int(Qt::Key_Return) << false << "";
        QTest::newRow("Escape with the panel: its Fermer") << true << "txtBase" << int(Qt::Key_Escape) << false << "ButtonEx1_7";
        QTest::newRow("Enter with the panel: its export") << true << "txtBase" << int(Qt::Key_Return) << false << "ButtonEx1_6";
    }
    void escapeAndEnter()
    {
        QFETCH(bool, panneau);
        QFETCH(QString, dans);
        QFETCH(int, touche);
        QFETCH(bool, repetee);
        QFETCH(QString, presse);
        // Two pairs of Default and Cancel buttons share the array ButtonEx1: 0 and 1 in the bar, 6
        // and 7 in the panel SSPanel6, which starts hidden. Button 2 has no role and must stay
        // unpressed in each row.
        const ControlSpec rows[] = {
            {Kind::TextBox, "txtTitre", -1, 0, 0, 1500, 300},
            {Kind::ListBox, "lstNoms", -1, 0, 400, 1500, 900},
            {Kind::TextBox, "txtNotes", -1, 1600, 0, 1500, 900, nullptr, {}, {.style = Style::MultiLine}},
            {Kind::Panel3D, "SSPanel9", -1, 0, 1400, 6000, 500},
            {Kind::PictureButton, "ButtonEx1", 0, 0, 50, 1200, 375, "Exécuter la recherche", {},
             {.container = "SSPanel9", .style = Style::Default}},
            {Kind::PictureButton, "ButtonEx1", 1, 4000, 50, 1200, 375, "Fermer", {},
             {.container = "SSPanel9", .style = Style::Cancel}},
            {Kind::PictureButton, "ButtonEx1", 2, 1300, 50, 1200, 375, "Nouvelle Recherche", {}, {.container = "SSPanel9"}},
            {Kind::Panel3D, "SSPanel6", -1, 1000, 200, 4000, 1100, "Exportation", {}, {.visible = false}},
            {Kind::TextBox, "txtBase", -1, 100, 300, 1500, 300, nullptr, {}, {.container = "SSPanel6"}},
            {Kind::PictureButton, "ButtonEx1", 6, 100, 700, 1200, 375, "Exporter les films", {},
             {.container = "SSPanel6", .style = Style::Default}},
            {Kind::PictureButton, "ButtonEx1", 7, 2000, 700, 1200, 375, "Fermer", {},
             {.container = "SSPanel6", .style = Style::Cancel}},
        };
        Form f(SampleSpec, rows);
        cvtest::FormRunner run(&f);
        if (panneau) {
            // Shown and raised after the window is up, as the program does it when the export is
            // asked for. The keys must then go to the pair inside this panel, though the bar's
            // pair is still there.
            Forms::setVisible(f.control(u"SSPanel6"), true);
            f.control(u"SSPanel6")->raise();
        }
        QStringList presses;
        // Every button is watched, not just the expected one, and each writes its own name, so a
        // wrong or second button shows up in the comparison.
        for (const int i : {0, 1, 2, 6, 7})
            QObject::connect(f.ctl<PictureButton>(u"ButtonEx1", i), &QAbstractButton::clicked, &f,
                             [&presses, i] { presses << QStringLiteral("ButtonEx1_%1").arg(i); });
        QWidget *cible = f.control(dans);
        if (auto *liste = qobject_cast<QListWidget *>(cible))
            liste->addItem(QStringLiteral("Un nom"));
        cible->setFocus();
        QWidget *recoit = qobject_cast<QTextEdit *>(cible) ? cible : QApplication::focusWidget();
        QVERIFY(recoit);
        // The Enter of the numeric keypad has its own key code and arrives with the keypad
        // modifier. An exact comparison with NoModifier would miss it.
        const Qt::KeyboardModifiers mods = touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        if (repetee) {
            // Sent as a bare event because QTest::keyClick makes a fresh press and release, which
            // would not be a repeat.
            QKeyEvent appui(QEvent::KeyPress, touche, mods, QString(), true);
            QApplication::sendEvent(recoit, &appui);
        } else {
            QTest::keyClick(recoit, Qt::Key(touche), mods);
        }
        QCOMPARE(presses, presse.isEmpty() ? QStringList() : QStringList{presse});
        // The buttons have no handler that closes anything, so the window must still be open: the
        // keys press buttons and do not close the window by themselves.
        QVERIFY(f.isVisible());
    }

    // Which of the window's key handlers hear a key typed in each place, in which order and
    // with which codes, and what the controls and the buttons get. Each row: the preview's
    // scope (every control, or outside the boxes as the main window's shortcuts), the control
    // that has the focus ("" the window itself), its text before, the key, the character
    // codes the window keeps from the control, then what the handlers heard, the button
    // pressed ("" none) and the control's text after.
    void keyRouting_data()
    {
        // A journal entry begins with D, P or U for the three handlers. A plain letter gives all
        // three, an arrow key has no character and gives no P, and a key kept for the box alone
        // gives an empty journal.
        QTest::addColumn<bool>("horsBoites");
        QTest::addColumn<QString>("dans");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QList<int>>("garde");
        QTest::addColumn<QStringList>("entendu");
        QTest::addColumn<QString>("presse");
        QTest::addColumn<QString>("apres");
        // An empty list with its type spelt out, as the column expects a QList<int> and the stream
        // operator takes its type from the value.
        const QList<int> rien;
        const QString x;
        // newRow returns a reference to an object that cannot be copied, and a lambda's deduced
        // return type would drop the reference. The helper returns the address instead, which each
        // row dereferences before streaming into it.
        auto row = [](const char *name) { return &QTest::newRow(name); };
        // The preview of every control: each key, its code, then the control.
        *row("letter in a text box") << false << "txt" << x << int(Qt::Key_A) << rien
                                     << QStringList{"D A", "P 97", "U A"} << x << "a";
        *row("Space in a text box") << false << "txt" << x << int(Qt::Key_Space) << rien
                                    << QStringList{"D Space", "P 32", "U Space"} << x << " ";
        *row("Left in a text box: no character") << false << "txt" << "ab" << int(Qt::Key_Left) << rien
                                                 << QStringList{"D Left", "U Left"} << x << "ab";
        *row("Enter in a text box: 13, then the Default button")
            << false << "txt" << "ab" << int(Qt::Key_Return) << rien << QStringList{"D Enter", "P 13", "U Enter"}
            << "cmdValider" << "ab";
        *row("Enter kept by the window") << false << "txt" << "ab" << int(Qt::Key_Return) << QList<int>{13}
                                         << QStringList{"D Enter", "P 13", "U Enter"} << x << "ab";
        *row("Backspace in a text box: 8") << false << "txt" << "ab" << int(Qt::Key_Backspace) << rien
                                           << QStringList{"D Backspace", "P 8", "U Backspace"} << x << "a";
        *row("Backspace kept by the window") << false << "txt" << "ab" << int(Qt::Key_Backspace) << QList<int>{8}
                                             << QStringList{"D Backspace", "P 8", "U Backspace"} << x << "ab";
        *row("Escape: the Cancel button first") << false << "txt" << "ab" << int(Qt::Key_Escape) << QList<int>{27}
                                                << QStringList{} << "cmdAnnuler" << "ab";
        *row("Enter in a list") << false << "lst" << x << int(Qt::Key_Return) << rien
                                << QStringList{"D Enter", "P 13", "U Enter"} << "cmdValider" << x;
        *row("Enter on a button: that button") << false << "cmdAutre" << x << int(Qt::Key_Return) << rien
                                               << QStringList{"D Enter", "P 13", "U Enter"} << "cmdAutre" << x;
        *row("Space on a button") << false << "cmdAutre" << x << int(Qt::Key_Space) << rien
                                  << QStringList{"D Space", "P 32", "U Space"} << "cmdAutre" << x;
        // Outside the boxes: a key typed in a box is the box's alone.
        *row("shortcuts: Space in a text box") << true << "txt" << x << int(Qt::Key_Space) << rien << QStringList{}
                                               << x << " ";
        *row("shortcuts: Left in a text box") << true << "txt" << "ab" << int(Qt::Key_Left) << rien << QStringList{}
                                              << x << "ab";
        *row("shortcuts: Space in a multi-line box") << true << "notes" << x << int(Qt::Key_Space) << rien
                                                     << QStringList{} << x << " ";
        *row("shortcuts: Space in a list") << true << "lst" << x << int(Qt::Key_Space) << rien << QStringList{} << x
                                           << x;
        *row("shortcuts: Left in a tree") << true << "arbre" << x << int(Qt::Key_Left) << rien << QStringList{} << x
                                          << x;
        *row("shortcuts: Down in a drop-down list") << true << "combo" << x << int(Qt::Key_Down) << rien
                                                    << QStringList{} << x << x;
        *row("shortcuts: Down in a number box") << true << "nombre" << x << int(Qt::Key_Down) << rien
                                                << QStringList{} << x << x;
        *row("shortcuts: Enter in a text box, the Default button") << true << "txt" << x << int(Qt::Key_Return)
                                                                   << rien << QStringList{} << "cmdValider" << x;
        *row("shortcuts: Escape in a text box, the Cancel button") << true << "txt" << x << int(Qt::Key_Escape)
                                                                   << rien << QStringList{} << "cmdAnnuler" << x;
        *row("shortcuts: Left on a button") << true << "cmdAutre" << x << int(Qt::Key_Left) << rien
                                            << QStringList{"D Left", "U Left"} << x << x;
        *row("shortcuts: Space on the window") << true << "" << x << int(Qt::Key_Space) << rien
                                               << QStringList{"D Space", "P 32", "U Space"} << x << x;
    }
    // Sets up one window holding every kind of control the rows name, puts the focus where the row
    // says, types one key, and compares four things: the journal, the buttons pressed, the text
    // and the choice left in the control.
    void keyRouting()
    {
        QFETCH(bool, horsBoites);
        QFETCH(QString, dans);
        QFETCH(QString, avant);
        QFETCH(int, touche);
        QFETCH(QList<int>, garde);
        QFETCH(QStringList, entendu);
        QFETCH(QString, presse);
        QFETCH(QString, apres);
        const ControlSpec rows[] = {
            {Kind::TextBox, "txt", -1, 0, 0, 1500, 300},
            {Kind::TextBox, "notes", -1, 1600, 0, 1500, 900, nullptr, {}, {.style = Style::MultiLine}},
            {Kind::ListBox, "lst", -1, 0, 400, 1500, 900},
            {Kind::TreeView, "arbre", -1, 3200, 0, 1500, 900},
            {Kind::ComboBox, "combo", -1, 0, 1400, 1500, 300, nullptr, {}, {.style = Style::DropDownList}},
            {Kind::UpDown, "nombre", -1, 1600, 1400, 1500, 300, nullptr, {}, {.min = 0, .max = 9, .value = 5}},
            {Kind::PictureButton, "cmdAutre", -1, 0, 2000, 1200, 375, "Autre"},
            {Kind::PictureButton, "cmdValider", -1, 1300, 2000, 1200, 375, "Valider", {}, {.style = Style::Default}},
            {Kind::PictureButton, "cmdAnnuler", -1, 2600, 2000, 1200, 375, "Annuler", {}, {.style = Style::Cancel}},
        };
        KeyJournalForm f(rows, horsBoites ? Form::PreviewScope::OutsideBoxes : Form::PreviewScope::AllControls);
        // Set before the window is shown, so that no key can reach the handlers before the codes
        // to keep are known.
        f.garde = garde;
        f.ctl<QListWidget>(u"lst")->addItems({QStringLiteral("Un"), QStringLiteral("Deux")});
        f.ctl<QListWidget>(u"lst")->setCurrentRow(1);
        auto *arbre = f.ctl<QTreeWidget>(u"arbre");
        // A group with a film below it, made the current item, so that Left is a key the tree
        // itself has a use for.
        auto *noeud = new QTreeWidgetItem(arbre, {QStringLiteral("Groupe")});
        new QTreeWidgetItem(noeud, {QStringLiteral("Film")});
        arbre->setCurrentItem(noeud);
        f.ctl<QComboBox>(u"combo")->addItems({QStringLiteral("Un"), QStringLiteral("Deux")});
        cvtest::FormRunner run(&f);
        QStringList presses;
        // The three picture buttons write their names when pressed. For Enter on cmdAutre this
        // tells the focused button from the default one, cmdValider.
        for (const char *b : {"cmdAutre", "cmdValider", "cmdAnnuler"})
            QObject::connect(f.ctl<PictureButton>(b), &QAbstractButton::clicked, &f,
                             [&presses, b] { presses << QString::fromLatin1(b); });
        // An empty name stands for the window itself, in which case there is no target control and
        // the later checks on its contents are skipped.
        QWidget *cible = dans.isEmpty() ? nullptr : f.control(dans);
        if (auto *e = qobject_cast<QLineEdit *>(cible))
            e->setText(avant);
        if (cible) {
            cible->setFocus();
            // The key is sent to the window and goes to whatever has the focus, so the focus must
            // have arrived first.
            QTRY_COMPARE(QApplication::focusWidget(), cible);
        } else {
            f.setFocus();
            // For the window itself, either no widget in it has the focus or the form has: both
            // mean that the key is typed outside the controls.
            QTRY_VERIFY(!f.focusWidget() || f.focusWidget() == &f);
        }
        // Through the window system, as typed: the release goes where the focus is then.
        QTest::keyClick(f.windowHandle(), Qt::Key(touche));
        QCOMPARE(f.journal, entendu);
        // An empty expectation stands for no press at all, so it is turned into an empty list and
        // not into a list with one empty name.
        QCOMPARE(presses, presse.isEmpty() ? QStringList() : QStringList{presse});
        if (auto *e = qobject_cast<QLineEdit *>(cible))
            QCOMPARE(e->text(), apres);
        if (auto *e = qobject_cast<QPlainTextEdit *>(cible))
            QCOMPARE(e->toPlainText(), apres);
        // The box moved among its items as a box does.
        if (cible == arbre)
            QVERIFY(!noeud->isExpanded() || arbre->currentItem() != noeud);
        // The drop-down list stood on its first item, index 0, and Down must have moved it to
        // index 1 although the window's handlers heard nothing.
        if (auto *c = qobject_cast<QComboBox *>(cible))
            QCOMPARE(c->currentIndex(), 1);
        // The number box started at 5, so one Down within the range 0 to 9 leaves 4.
        if (auto *n = qobject_cast<QSpinBox *>(cible))
            QCOMPARE(n->value(), 4);
    }

    // A window shown modally a second time, after its opener came forward meanwhile, is raised
    // in front of it again: hidden and shown, a window keeps its place in the stack.
    void modalShownAgainComesInFront()
    {
        LoggingForm opener("frmMnu2");
        LoggingForm child("Form2");
        opener.showModeless();
        QStringList levees;
        // An event filter that writes down which window was raised. Qt sends ZOrderChange to a
        // widget when its place in the stack changes; returning false lets the event continue to
        // the window.
        struct Levees : QObject
        {
            QStringList *log;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::ZOrderChange)
                    *log << o->objectName();
                return false;
            }
        } espion;
        espion.log = &levees;
        opener.installEventFilter(&espion);
        child.installEventFilter(&espion);
        // The first round opens the child in the usual way; the second opens it after the opener
        // was raised over it.
        for (int fois = 1; fois <= 2; ++fois) {
            QString dernier;
            cvtest::FormRunner::whenModal([&](QWidget *) {
                // Read while the modal loop runs: the last window raised must be the child, whose
                // object name is that of its spec.
                dernier = levees.isEmpty() ? QString() : levees.last();
                // Hidden, not unloaded: this ends the modal loop and keeps the window as it is,
                // the case in which its old place in the stack would be kept.
                child.hide();
            });
            child.showModal();
            QCOMPARE(dernier, QStringLiteral("Form2"));
            // Puts the opener in front and makes it the last entry of the log. The second round
            // can therefore pass only if the child is raised again.
            opener.raise();
        }
        opener.unload();
    }

    void refusedCloseKeepsModalLoopRunning()
    {
        // A modal loop must not end because a close was tried. The callback refuses the first
        // close, checks that the window is still shown, and then lets the second one through.
        LoggingForm f;
        f.refuseQuery = true;
        int attempts = 0;
        cvtest::FormRunner::whenModal([&](QWidget *) {
            QVERIFY(!f.close());
            ++attempts;
            QVERIFY(f.isVisible());
            f.refuseQuery = false;
            QVERIFY(f.close());
        });
        // Returns after the accepted close only, so the counter below also shows that the loop was
        // not started a second time.
        f.showModal();
        QCOMPARE(attempts, 1);
        QVERIFY(!f.isVisible());
    }

    void escapeOnlyPressesCancel()
    {
        LoggingForm f;
        cvtest::FormRunner run(&f);
        QSignalSpy cancel(f.ctl<QPushButton>(u"cmdAnnuler"), &QPushButton::clicked);
        run.key("txtNom", Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        // The Cancel button has no handler here that closes the window, so pressing it must leave
        // the window open: Escape presses the button and does nothing besides.
        QVERIFY(f.isVisible());

        // Without a Cancel button Escape does nothing at all.
        const ControlSpec row{Kind::TextBox, "txt", -1, 0, 0, 1500, 300};
        // A window with one text box and no buttons at all.
        Form bare(SampleSpec, std::span(&row, 1));
        cvtest::FormRunner run2(&bare);
        run2.key("txt", Qt::Key_Escape);
        QVERIFY(bare.isVisible());
    }

    void keyPreviewSeesKeysFirst()
    {
        PreviewForm f;
        cvtest::FormRunner run(&f);
        // Followed through both filters: a passes, x is dropped at KeyDown, b passes, 1 is dropped
        // at KeyPress, and the semicolon arrives as a comma. Added to the initial "Nom" this gives
        // "Nomab,".
        run.type("txtNom", QStringLiteral("axb1;"));
        // All five keys are here, the refused ones too, because the preview notes a key before
        // deciding on it.
        QCOMPARE(f.seen, QStringLiteral("AXB1;"));
        QCOMPARE(f.ctl<QLineEdit>(u"txtNom")->text(), QStringLiteral("Nomab,"));
    }

    void timers()
    {
        LoggingForm f;
        // The design gives Timer1 10 ms and disables it; Timer3 has 20 ms and the one-shot style,
        // and is enabled.
        Timer *periodic = f.timer(u"TIMER1");
        Timer *once = f.timer(u"timer3");
        QVERIFY(periodic && once);
        int ticks = 0, shots = 0;
        f.onTimer(u"Timer1", [&] { ++ticks; });
        f.onTimer(u"Timer3", [&] { ++shots; });
        // Nothing runs before the window is loaded.
        QVERIFY(!once->isRunning());
        // Loading starts the enabled timers. The window need not be shown for it, and none is
        // shown in this test.
        f.load();
        QVERIFY(once->isRunning());
        QVERIFY(!periodic->isRunning()); // disabled at design
        // Enabling a timer in a loaded window starts it directly, with the interval from the
        // design.
        periodic->setEnabled(true);
        QTRY_VERIFY(ticks >= 3);
        QTRY_COMPARE(shots, 1);
        // A one-shot timer disables itself after its shot, so the program can see that it is done
        // and can enable it again.
        QVERIFY(!once->isEnabled());
        // Three times the one-shot's interval, enough for a second shot to show if there were one.
        QTest::qWait(60);
        QCOMPARE(shots, 1);
        // An interval of -1 stops a timer, as the timer objects' stop does.
        periodic->setInterval(-1);
        QVERIFY(!periodic->isRunning());
        // A valid interval starts the timer again with no call to setEnabled: the stop by -1 had
        // left it enabled.
        periodic->setInterval(10);
        QVERIFY(periodic->isRunning());
        // Unloading stops the timers, so no handler runs against a window whose state is gone.
        f.unload();
        QVERIFY(!periodic->isRunning());
        // The count is taken after the unload, and five intervals later it must be the same.
        const int after = ticks;
        QTest::qWait(50);
        QCOMPARE(ticks, after);
    }

    void clicksOnArraysTellTheIndex()
    {
        LoggingForm f;
        cvtest::FormRunner run(&f);
        QList<int> clicked;
        // One handler is registered for the whole array and learns from its argument which member
        // was clicked. A control outside an array passes -1.
        f.onClick(u"lpays", [&](int i) { clicked << i; });
        f.onClick(u"cmdOk", [&](int i) { clicked << i; });
        run.click("lpays", 2);
        run.click("LPAYS", 0);
        run.click("cmdOk");
        QCOMPARE(clicked, (QList<int>{2, 0, -1}));
    }

    void lcdRendersText()
    {
        LcdDisplay lcd;
        lcd.setColumns(4);
        lcd.setDotSize(3);
        lcd.setAutoSize(true);
        // A cell is 6 dots wide, 5 for the character and 1 for the gap, with one more gap at the
        // end: (4 x 6 + 1) x 3 = 75 pixels. The height is 7 rows of dots and an edge above and
        // below: 9 x 3 = 27.
        QCOMPARE(lcd.size(), QSize((4 * 6 + 1) * 3, 9 * 3));
        lcd.setLitColour(QColor(255, 0, 0));
        lcd.setUnlitColour(QColor(128, 0, 0));
        // Two characters right-aligned in four cells leave two blanks in front. The display keeps
        // its size, as the columns were set and not taken from the text.
        lcd.setText(1, QStringLiteral("A1"), LcdDisplay::TextAlign::Right);
        QCOMPARE(lcd.visibleText(), QStringLiteral("  A1"));
        // 'A' in the third cell: top row .###. from dot column 13.
        const QString topRow = [&] {
            QString s;
            // The third cell has index 2, and its first dot column is 1 + 2 x 6 = 13, so the
            // character spans 13 to 17. Row 1 is its top row, below the edge row 0.
            for (int c = 13; c < 18; ++c)
                s += lcd.dotLit(1, c) ? QLatin1Char('#') : QLatin1Char('.');
            return s;
        }();
        QCOMPARE(topRow, QStringLiteral(".###."));
        QVERIFY(!lcd.dotLit(1, 1)); // a blank cell lights nothing

        const QImage img = lcd.grab().toImage();
        // A dot is 3 pixels square, so its middle pixel lies 1 pixel in from its corner. Reading
        // there avoids the border between neighbouring dots.
        auto dotCentre = [](int row, int col) { return QPoint(col * 3 + 1, row * 3 + 1); };
        // Column 14 belongs to the bar of the A and is lit, column 13 is its rounded corner and
        // stays unlit, so the two colours can be read side by side.
        QCOMPARE(QColor(img.pixel(dotCentre(1, 14))), QColor(255, 0, 0));
        QCOMPARE(QColor(img.pixel(dotCentre(1, 13))), QColor(128, 0, 0));
        lcd.setBacklight(false);
        const QImage dark = lcd.grab().toImage();
        // Without the backlight the same lit dot must be clearly darker than its full red of 255.
        QVERIFY(QColor(dark.pixel(dotCentre(1, 14))).red() < 200);

        // Width follows the columns, as the film counter's display does.
        lcd.setColumns(6);
        // Auto-size follows a change of columns without a new text: (6 x 6 + 1) x 3 = 111 pixels.
        QCOMPARE(lcd.width(), (6 * 6 + 1) * 3);
    }

    // A number longer than the display's row shows whole: the row takes the columns it needs,
    // its dots smaller in the same size (or the display wider with a pitch and auto-size).
    void lcdShowsEveryDigit()
    {
        LcdDisplay fixe;
        // A fixed size and no auto-size, so the display cannot grow and has to fit more cells into
        // 132 pixels.
        fixe.resize(132, 32);
        fixe.setColumns(5);
        // Padding to five digits sets a minimum width, not a maximum: 100000 comes out with six
        // digits and needs one column more than was set.
        fixe.setText(1, QStringLiteral("%1").arg(100000, 5, 10, QLatin1Char('0')));
        QCOMPARE(fixe.visibleText(), QStringLiteral("100000"));
        QCOMPARE(fixe.size(), QSize(132, 32));
        // The largest 32-bit signed integer, ten digits, twice the columns set above.
        fixe.setText(1, QString::number(2147483647));
        QCOMPARE(fixe.visibleText(), QStringLiteral("2147483647"));
        // The tenth cell begins at dot column 1 + 9 x 6 = 55, so 57 is the middle of its
        // character.
        QVERIFY(fixe.dotLit(1, 10 * 6 - 3)); // the last '7' is drawn: its top row is lit
        LcdDisplay ajuste;
        ajuste.setColumns(2);
        ajuste.setDotSize(2);
        ajuste.setAutoSize(true);
        ajuste.setText(1, QStringLiteral("123"));
        QCOMPARE(ajuste.visibleText(), QStringLiteral("123"));
        // With auto-size the display grows instead: three digits need three columns, (3 x 6 + 1) x
        // 2 = 38 pixels, although two were set.
        QCOMPARE(ajuste.width(), (3 * 6 + 1) * 2);
    }

    // A counter keeps its digits in the room on its right: narrower, then smaller letters, and
    // the design's letters again once a shorter number fits.
    void counterFitsItsRoom()
    {
        QWidget cadre;
        cadre.resize(200, 40);
        // Both labels are children of cadre and are declared after it, so they are destroyed first
        // and leave their parent before it would delete its children.
        QLabel compteur(&cadre), voisin(&cadre);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSizeF(8.25);
        police.setBold(true);
        compteur.setFont(police);
        compteur.move(10, 10);
        // The neighbour's left edge sets the room. The counter starts at 10 and must end a pixel
        // before it, which leaves 34 pixels for six digits at x 45 and 51 pixels for ten digits at
        // x 62.
        for (const auto &[n, x] : {std::pair{QStringLiteral("100000"), 45}, std::pair{QStringLiteral("2147483647"), 62}}) {
            voisin.setGeometry(x, 8, 16, 16);
            compteur.setText(n);
            Forms::fitToRoom(&compteur);
            QVERIFY2(compteur.x() + compteur.width() <= voisin.x() - 1, qPrintable(n));
            QCOMPARE(compteur.text(), n);
            // One of the two measures must have been taken, narrower letters or smaller ones.
            // Which one it is depends on the room and is left open here.
            QVERIFY(compteur.font().stretch() < 100 || compteur.font().pointSizeF() < 8.25);
        }
        compteur.setText(QStringLiteral("12"));
        Forms::fitToRoom(&compteur);
        // The design's size has to be remembered apart from the current font, or a counter once
        // made smaller could not find its way back.
        QCOMPARE(compteur.font().pointSizeF(), 8.25);
        // Qt reports 0 for a font whose stretch was never set and 100 for normal width, and both
        // mean letters that are not narrowed.
        QVERIFY(compteur.font().stretch() == 0 || compteur.font().stretch() == 100);
        // With nothing beside it, the room runs to its container's edge.
        voisin.hide();
        // The neighbour is hidden and also moved beyond the container's 200 pixels, so the counter
        // has the room up to 200 and the six digits fit at full size.
        voisin.move(300, 8);
        compteur.setText(QStringLiteral("100000"));
        Forms::fitToRoom(&compteur);
        QCOMPARE(compteur.font().pointSizeF(), 8.25);
    }

    void lcdGlyphsOfFrenchText()
    {
        // A character is 7 rows of dots. The capital with a circumflex is drawn as the plain
        // capital, as no row is free above it.
        QVERIFY(std::equal(lcdGlyph(u'Ê'), lcdGlyph(u'Ê') + 7, lcdGlyph(u'E')));
        // A small letter leaves rows free at the top, so its accent can be drawn and the picture
        // must differ from the plain e.
        QVERIFY(!std::equal(lcdGlyph(u'é'), lcdGlyph(u'é') + 7, lcdGlyph(u'e')));
        // Compared from the third row on: the tilde takes up the top two rows, and the letter
        // below it is that of n.
        QVERIFY(std::equal(lcdGlyph(u'ñ') + 2, lcdGlyph(u'ñ') + 7, lcdGlyph(u'n') + 2));
        // A character the display has no picture for is shown as a question mark, so a wrong
        // character is visible and not blank.
        QVERIFY(std::equal(lcdGlyph(QChar(0x4E2D)), lcdGlyph(QChar(0x4E2D)) + 7, lcdGlyph(u'?')));
    }

    void lcdTicker()
    {
        LcdDisplay lcd;
        lcd.setColumns(3);
        // One pass at an interval of 1000 ms. The test moves the text with stepTicker itself, and
        // the long interval keeps the display's own steps from mixing in.
        lcd.startTicker(1, QStringLiteral("ABCD"), 1000, 1);
        QVERIFY(lcd.tickerRunning());
        QCOMPARE(lcd.visibleText(), QStringLiteral("ABC"));
        lcd.stepTicker();
        QCOMPARE(lcd.visibleText(), QStringLiteral("BCD"));
        lcd.stepTicker();
        QCOMPARE(lcd.visibleText(), QStringLiteral("CDA")); // the text wraps round
        lcd.stepTicker();
        // Four characters need four steps to come round: BCD, CDA, DAB and then ABC again, which
        // completes the one pass asked for.
        lcd.stepTicker();
        // One pass made: back at the start and stopped.
        QCOMPARE(lcd.visibleText(), QStringLiteral("ABC"));
        QVERIFY(!lcd.tickerRunning());

        // A count of -1 asks for passes without end. Ten steps over two characters are more than
        // any single pass.
        lcd.startTicker(1, QStringLiteral("XY"), 1000, -1);
        for (int i = 0; i < 10; ++i)
            lcd.stepTicker();
        QVERIFY(lcd.tickerRunning()); // endless
        // A fixed text replaces the running one and must stop it, or the next step would overwrite
        // the 42. The blank at the end fills the third cell.
        lcd.setText(1, QStringLiteral("42"));
        QVERIFY(!lcd.tickerRunning());
        QCOMPARE(lcd.visibleText(), QStringLiteral("42 "));
    }

    void tilesIncludeTheFarEdges()
    {
        // Columns at 0, 100, 200 and 300 and rows at 0, 80 and 160 make 4 x 3 = 12 positions. The
        // far edges count as starting points, so the last tile begins at (300, 160) itself.
        const QList<QPoint> tiles = tilePositions(QSize(300, 160), QSize(100, 80));
        QCOMPARE(tiles.size(), 12);
        QCOMPARE(tiles.first(), QPoint(0, 0));
        QCOMPARE(tiles.at(1), QPoint(0, 80)); // column by column
        QCOMPARE(tiles.last(), QPoint(300, 160));
        // A tile without width or height would never advance across the area, so the answer is an
        // empty list.
        QVERIFY(tilePositions(QSize(300, 160), QSize(0, 80)).isEmpty());
        QVERIFY(tilePositions(QSize(300, 160), QSize(100, 0)).isEmpty());
    }

    void roundedCornersFollowTheSize()
    {
        const QRegion r = roundedRegion(640, 480, 24);
        QVERIFY(!r.contains(QPoint(0, 0)));
        QVERIFY(!r.contains(QPoint(639, 479)));
        // With a corner size of 24 the straight edge begins at half of it: (12, 0) and (0, 12) are
        // inside while the corner point itself is cut off.
        QVERIFY(r.contains(QPoint(12, 0)));
        QVERIFY(r.contains(QPoint(320, 240)));
        QVERIFY(r.contains(QPoint(0, 12)));
        Form f(SampleSpec, {});
        cvtest::FormRunner run(&f); // a hidden window hears of its new size only when shown
        setRoundedCorners(&f, 70);
        QCOMPARE(roundedCorners(&f), 70);
        // The corner setting is kept with the window and the mask is worked out again at each new
        // size. A mask left from the old size would cut the window in the wrong place.
        f.resize(300, 200);
        // A point on the new bottom edge, in its middle, where no corner reaches: it must belong
        // to the window.
        QVERIFY(f.mask().contains(QPoint(150, 199)));
        QVERIFY(!f.mask().contains(QPoint(1, 1)));
        QVERIFY(!f.mask().contains(QPoint(299, 199)));
        setRoundedCorners(&f, 0);
        // A size of 0 removes the mask altogether, which gives the plain rectangle back.
        QVERIFY(f.mask().isEmpty());
    }

    void dragByPicture()
    {
        const ControlSpec row{Kind::Image, "imgTitleMain", -1, 285, 0, 3000, 450, nullptr, {}, {.picture = "imgTitleMain", .style = Style::Stretch}};
        Form f(SampleSpec, std::span(&row, 1));
        cvtest::FormRunner run(&f);
        QWidget *handle = f.control(u"imgtitlemain");
        makeDragHandle(handle);
        // A known place away from the screen's corner. The position is read back afterwards, as
        // the window system may have adjusted it.
        f.move(100, 100);
        const QPoint start = f.pos();
        // Builds a mouse event with its local and its global position, as dragging needs the
        // latter while the window moves under the pointer. A move event names no button of its
        // own; the held one is in the buttons state.
        auto send = [&](QEvent::Type t, QPoint local, Qt::MouseButtons buttons) {
            QMouseEvent e(t, local, handle->mapToGlobal(local), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
            QApplication::sendEvent(handle, &e);
        };
        send(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPoint(40, 30), Qt::NoButton);
        // The pointer went from (10, 10) to (40, 30) on the picture, so the window must have moved
        // by (30, 20).
        QCOMPARE(f.pos(), start + QPoint(30, 20));
    }

    void maximisedWindowIsNotDragged()
    {
        const ControlSpec row{Kind::Image, "imgTitleMain", -1, 285, 0, 3000, 450};
        Form f(SampleSpec, std::span(&row, 1));
        cvtest::FormRunner run(&f);
        makeDragHandle(f.control("imgTitleMain"));
        f.showMaximized();
        // Becoming maximised may take some time with a window manager. Dragging before that would
        // test an ordinary window.
        QTRY_VERIFY(f.isMaximized());
        const QPoint start = f.pos();
        QWidget *handle = f.control("imgTitleMain");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), handle->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        QMouseEvent moveEv(QEvent::MouseMove, QPointF(60, 40), handle->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &moveEv);
        // The same gesture as for an ordinary window, with a larger distance, and the position
        // stays what it was.
        QCOMPARE(f.pos(), start);
    }

    void centredOnTheScreen()
    {
        Form f(SampleSpec, {});
        cvtest::FormRunner run(&f);
        centreOnScreen(&f);
        const QRect screen = f.screen()->geometry();
        // Half of the space left over goes before the window. On a screen of 1920 by 1080, a
        // window of 480 by 280 stands at (720, 400). The screen's own left and top are added
        // because a second screen does not begin at 0.
        QCOMPARE(f.pos(), QPoint(screen.left() + (screen.width() - f.width()) / 2,
                                 screen.top() + (screen.height() - f.height()) / 2));
    }

    void hourglassesNest()
    {
        // The cursor of the application is shared state, so the test first makes sure that no
        // earlier one has left it set.
        QVERIFY(!QApplication::overrideCursor());
        {
            Hourglass outer;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                // Sets the cursor a second time and takes back its own setting at the end of the
                // scope. Qt keeps such cursors in a stack, so the outer one must come to light
                // again.
                Hourglass inner;
            }
            QVERIFY(QApplication::overrideCursor()); // the outer one still holds
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void facePictureIsTiled()
    {
        Form f(SampleSpec, {});
        f.resize(50, 30);
        // A tile of 20 by 20 with a red quarter at its top left, laid on a window of 50 by 30, so
        // the window holds whole and cut tiles.
        QPixmap tile(20, 20);
        tile.fill(Qt::white);
        // The painter is a temporary that ends with this statement. It has to be finished before
        // the pixmap is used as a picture.
        QPainter(&tile).fillRect(0, 0, 10, 10, Qt::red);
        f.setFacePicture(tile);
        const QImage img = f.grab().toImage();
        // The same spot in three tiles: (22, 2) is (2, 2) of the second one, and (42, 22) is (2,
        // 2) of the third in the second row.
        for (const QPoint p : {QPoint(2, 2), QPoint(22, 2), QPoint(42, 22)})
            QCOMPARE(QColor(img.pixel(p)), QColor(Qt::red));
        QCOMPARE(QColor(img.pixel(12, 12)), QColor(Qt::white));
    }

    void pictureButtonStates()
    {
        auto solid = [](QColor c) {
            QPixmap p(40, 20);
            p.fill(c);
            return p;
        };
        PictureButton b;
        b.resize(40, 20);
        // The order is resting, hovered, pressed. One plain colour for each lets a single pixel
        // tell which one is drawn.
        b.setSkins(solid(Qt::red), solid(Qt::green), solid(Qt::blue));
        // Grabs the button anew at each call, so every check sees the state of that moment.
        auto shown = [&] { return QColor(b.grab().toImage().pixel(20, 10)); };
        QCOMPARE(shown(), QColor(Qt::red));
        // The event is sent by hand, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QVERIFY(b.isHovered());
        QCOMPARE(shown(), QColor(Qt::green));
        b.setDown(true);
        // Pressed wins over hovered, as the pointer is still on the button at this point.
        QCOMPARE(shown(), QColor(Qt::blue));
        b.setDown(false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(shown(), QColor(Qt::red));
        // A latched button shows its pressed face without being pressed and with the pointer gone.
        b.setLatched(true); // the skinned buttons' Value 0
        QCOMPARE(shown(), QColor(Qt::blue));

        // Drawn buttons: the hover and pressed looks differ from the resting one.
        PictureButton drawn;
        drawn.resize(80, 24);
        drawn.setText(QStringLiteral("Ok"));
        // With no skins set the button is painted from its text and state. The three images are
        // compared with one another, not with fixed colours, so a change of theme does not break
        // the test.
        const QImage rest = drawn.grab().toImage();
        QApplication::sendEvent(&drawn, &enter);
        const QImage hover = drawn.grab().toImage();
        drawn.setDown(true);
        const QImage pressed = drawn.grab().toImage();
        QVERIFY(rest != hover);
        QVERIFY(hover != pressed);
    }

    void pictureClickedOnRelease()
    {
        // 195 twips are 13 pixels, so (5, 5) lies on the picture and (50, 50) well outside it.
        const ControlSpec row{Kind::Image, "imgTitleClose", -1, 0, 0, 195, 195, nullptr, {}, {.picture = "imgTitleClose"}};
        Form f(SampleSpec, std::span(&row, 1));
        cvtest::FormRunner run(&f);
        int clicks = 0;
        f.onClick("imgTitleClose", [&](int) { ++clicks; });
        QWidget *close = f.control("imgTitleClose");
        QTest::mousePress(close, Qt::LeftButton, {}, QPoint(5, 5));
        // A press alone must do nothing yet: the user can still change his mind by leaving the
        // picture before letting go.
        QCOMPARE(clicks, 0);
        QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);
        // Released outside the picture: no click.
        QTest::mousePress(close, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(50, 50));
        // The count stays at 1, as the second press was released elsewhere.
        QCOMPARE(clicks, 1);
    }

    void wheelHookHearsEachTurnOnce()
    {
        WheelForm f;
        cvtest::FormRunner run(&f);
        auto *list = f.ctl<QListWidget>(u"List1");
        // Far more rows than the list can show, so that it has something to scroll.
        for (int i = 0; i < 200; ++i)
            list->addItem(QString::number(i));
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0); // the view lays its items out later
        const QPoint over = list->mapToGlobal(list->rect().center());
        // One notch towards the user over the middle of the list. The window must hear it once,
        // even though the event may pass several widgets on its way.
        sendWheel(list, -120, over);
        QCOMPARE(f.rotations, QList<int>{-120});
        // The window returned false, so the list got the turn as well and has moved down.
        QVERIFY(list->verticalScrollBar()->value() > 0);
        // Kept by the window: the list does not scroll.
        f.keep = true;
        list->verticalScrollBar()->setValue(0);
        sendWheel(list, -120, over);
        QCOMPARE(f.rotations, (QList<int>{-120, -120}));
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        // The far edges still count as inside: a point at exactly width and height is in, one
        // pixel further right is out.
        QVERIFY(pointInWidget(list, list->mapToGlobal(QPoint(list->width(), list->height()))));
        QVERIFY(!pointInWidget(list, list->mapToGlobal(QPoint(list->width() + 1, 0))));
    }

    void textDropReachesTarget()
    {
        QLabel target;
        QString got;
        makeTextDropTarget(&target, [&](const QString &t, QPoint) { got = t; });
        QMimeData mime;
        mime.setText(QStringLiteral("Les Enfants du paradis"));
        // The enter event comes first, as in a real drag: a target that does not accept it would
        // not be offered the drop.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        // The text is handed over by the callback, and the label itself is not changed by the kit
        // here.
        QCOMPARE(got, QStringLiteral("Les Enfants du paradis"));
    }

    void pictureStoreAndIcons()
    {
        // Pictures are found by name in any case. The sizes are in pixels, and the corner pieces
        // have the same size in both colours.
        QCOMPARE(Pays().picture(QStringLiteral("IMGTITLELEFT")).size(), QSize(19, 30));
        QCOMPARE(Pays().picture(QStringLiteral("imgTitleRightRed")).size(), QSize(19, 30));
        QCOMPARE(Pays().picture(QStringLiteral("imgtitleclose")).size(), QSize(13, 13));
        for (const char *n : {"imgTitleMain", "imgTitleCloseRed", "imgTitleMinimize", "imgTitleMaxRestore", "imgTitleHelp"})
            QVERIFY2(Pays().contains(QString::fromLatin1(n)), n);
        // Checked empty first, so that the picture found below must be the one set in between.
        QVERIFY(Pays().picture(QStringLiteral("Image19"), 1).isNull());
        // Stored under the name together with index 1. Asking for the name without an index
        // afterwards must still find nothing.
        Pays().set(QStringLiteral("Image19"), Artwork::unknownFlag(), 1);
        QVERIFY(!Pays().picture(QStringLiteral("IMAGE19"), 1).isNull());
        QVERIFY(Pays().picture(QStringLiteral("Image19")).isNull()); // the index is part of the name

        QTemporaryDir dir;
        QPixmap fr(20, 14);
        fr.fill(Qt::blue);
        // The file name is in capitals while the icon is asked for in small letters, which matters
        // on a file system that tells them apart.
        QVERIFY(fr.save(dir.filePath(QStringLiteral("FR.png"))));
        IconStore icons;
        icons.addFolder(dir.path());
        QCOMPARE(icons.icon(QStringLiteral("fr")).size(), QSize(20, 14));
        // The folder holds FR.png alone, so this icon comes from the store itself and has a size
        // of its own.
        QCOMPARE(icons.icon(QStringLiteral("inc")).size(), QSize(24, 16));
        QVERIFY(!icons.contains(QStringLiteral("zz")));
        // An unknown name gives the fallback picture, so callers have something to draw; contains
        // is the way to find out whether the icon exists.
        QCOMPARE(icons.icon(QStringLiteral("zz")).toImage(), icons.fallback().toImage());
    }

    void stringTable()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("textes.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# textes\n101=Fiche du film\n102=Deux lignes\\nici\nsans numéro\n103=a=b\n");
        // Closing writes the buffered text to the disk; the table opens the file by its name and
        // would otherwise read it short.
        f.close();
        StringTable t;
        QVERIFY(t.load(f.fileName()));
        QCOMPARE(t.text(101), QStringLiteral("Fiche du film"));
        QCOMPARE(t.text(102), QStringLiteral("Deux lignes\nici"));
        QCOMPARE(t.text(103), QStringLiteral("a=b"));
        // A number that is not in the table gives an empty text and no error.
        QCOMPARE(t.text(999), QString());
        QVERIFY(!t.load(dir.filePath(QStringLiteral("absent.txt"))));
    }

    void panelGaugeAndRibbons()
    {
        Panel3D gauge;
        gauge.setFloodType(Panel3D::Flood::LeftToRight);
        gauge.setFloodPercent(140);
        // Percentages outside 0 to 100 are brought to the nearer limit, so the coloured part
        // cannot be wider than the panel.
        QCOMPARE(gauge.floodPercent(), 100);
        gauge.setFloodPercent(-5);
        QCOMPARE(gauge.floodPercent(), 0);

        QWidget box;
        // The box is declared before its ribbons so that it outlives them. Red and green are put
        // in group 1 below, while alone stays in group 0.
        Ribbon red(&box), green(&box), alone(&box);
        red.setGroupNumber(1);
        green.setGroupNumber(1);
        red.click();
        QVERIFY(red.value());
        green.click();
        QVERIFY(green.value());
        // Pressing one ribbon of a group releases the other. The box is their common parent, which
        // makes them one group.
        QVERIFY(!red.value()); // options of one group
        green.click();
        // A second click on the pressed one changes nothing, so a group always keeps a choice once
        // one was made.
        QVERIFY(green.value()); // an option stays down
        alone.click();
        alone.click();
        // Two clicks bring a ribbon of group 0 back to where it began, and the group beside it is
        // not touched.
        QVERIFY(!alone.value()); // group 0 toggles
        QVERIFY(green.value());
    }

    void progressText()
    {
        TextProgressBar bar;
        bar.setRange(0, 200);
        bar.setValue(50);
        // 50 of 200 is a quarter.
        QCOMPARE(bar.displayText(), QStringLiteral("25 %"));
        bar.setValue(500);
        // A value above the range stops at its end. Qt's own progress bar would ignore such a
        // value and keep the old one.
        QCOMPARE(bar.value(), 200);
        bar.setText(QStringLiteral("Copie de la base"));
        // A text of its own replaces the percentage until it is emptied again.
        QCOMPARE(bar.displayText(), QStringLiteral("Copie de la base"));
        // A range with equal ends has no length to take a share of, so the percentage must come
        // out as 0 and not as a division by zero.
        bar.setRange(5, 5);
        bar.setText({});
        QCOMPARE(bar.displayText(), QStringLiteral("0 %"));
    }

    void preparePlatform_data()
    {
        // The first three columns are environment variables, an empty value meaning unset. The
        // last is what QT_QPA_PLATFORM must hold afterwards; empty means that the choice is left
        // to Qt.
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("X11 only") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("X11 and Wayland") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
                                         << QByteArray("xcb;wayland");
        QTest::newRow("explicit choice kept") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                              << QByteArray("wayland");
        QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
    }
    void preparePlatform()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, expected);
        // The expected values hold where the X11 plugin is installed, so the test is skipped
        // elsewhere and does not count as failed.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so")))
            QSKIP("the X11 platform plugin is not installed here");
        // Remembers separately whether a variable was set: one that was set but empty must come
        // back as empty, not be removed.
        struct Saved
        {
            const char *name;
            bool set;
            QByteArray value;
        } saved[] = {{"QT_QPA_PLATFORM", false, {}}, {"DISPLAY", false, {}}, {"WAYLAND_DISPLAY", false, {}}};
        for (Saved &s : saved) {
            s.set = qEnvironmentVariableIsSet(s.name);
            s.value = qgetenv(s.name);
        }
        // The rows write an unset variable as an empty value, so empty has to remove it and not
        // set it to nothing.
        auto setOrClear = [](const char *name, const QByteArray &v) {
            if (v.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, v);
        };
        setOrClear("QT_QPA_PLATFORM", platform);
        setOrClear("DISPLAY", display);
        setOrClear("WAYLAND_DISPLAY", wayland);
        Forms::preparePlatform();
        // Read before the variables are put back, as the restoring below would overwrite the
        // result.
        const QByteArray got = qgetenv("QT_QPA_PLATFORM");
        // The restoring comes before the comparison because QCOMPARE leaves the function when it
        // fails. The other tests would then run with this row's environment.
        for (const Saved &s : saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        QCOMPARE(got, expected);
    }

    void fontSubstitutes_data()
    {
        // The face a window asks for, and the one it is drawn with. A face that is not known is
        // kept under its own name.
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("free");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Verdana, any case") << "verdana" << "DejaVu Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("the titles' display face") << "Broadway BT" << "URW Gothic";
        QTest::newRow("unknown face kept") << "Comic Neue" << "Comic Neue";
    }
    // Each face the windows name is drawn with a free face that is installed (tools/deps.sh).
    void fontSubstitutes()
    {
        QFETCH(QString, face);
        QFETCH(QString, free);
        QCOMPARE(substituteFace(face), free);
        const QFont font = designFont(face, 8.25);
        // 8.25 points at 96 dots per inch are 8.25 x 96 / 72 = 11 pixels. The size is set in
        // pixels, so the screen's resolution does not change the layout.
        QCOMPARE(font.pixelSize(), 11);
        // Only for replaced faces: the kept one need not be installed here, and the font system
        // may then answer with another.
        if (face != free)
            QCOMPARE(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), free); // "[foundry]" when two provide it
    }

    // These slots are declared here so that moc and Qt Test see them, and are defined below the
    // class because they are long or need the helpers there.
    void recordsetModelReadsInBatches();
    void recordsetModelEndKeepsFewBytesARow();
    void listBoxRowsMeasuredOnce_data();
    void listBoxRowsMeasuredOnce();
    void dataBoundViewsReachTheEnd_data();
    void dataBoundViewsReachTheEnd();
    void recordsetModelReadsWhatItShows();
    void recordsetModelEdits_data();
    void recordsetModelEdits();
    void framedSampleScreenshot();
    void closedWindowHandsItsMemoryBack();
    void windowsClosedTogetherHandMemoryBackOnce();

private:
    // A base whose movie table holds `films` titles "Film 00000" ... with their years.
    std::unique_ptr<Dao::Database> filmBase(const QString &name, int films)
    {
        // The base is made in the home folder the tests use. Each caller gives its own file name,
        // so the bases of different tests do not meet.
        auto db = Dao::Database::create(cvtest::homePath() + QLatin1Char('/') + name);
        Dao::TableDef t;
        t.name = QStringLiteral("movie");
        // The title holds 50 characters. The edit test counts on this limit when it tries a title
        // of 51.
        t.fields = {Dao::FieldDef::text(QStringLiteral("titre"), 50), Dao::FieldDef::of(QStringLiteral("annee"), Dao::DataType::Long)};
        // An index with the same name as its field, neither of the two flags set. The batch test
        // puts its table recordset in order by this name.
        t.indexes = {Dao::IndexDef{QStringLiteral("titre"), {{QStringLiteral("titre")}}, false, false}};
        db->createTable(t);
        // One transaction around all the rows: with one for each insertion, a table of 200,000
        // films would take far too long.
        db->beginTrans();
        // Titles are padded to five digits, so that order by text and order by number agree up to
        // 99999. The years repeat every 120 films: film 1 has 1901 and film 121 has 1901 again.
        for (int i = 0; i < films; ++i)
            db->execute(QStringLiteral("INSERT INTO movie (titre, annee) VALUES (?, ?)"),
                        {QStringLiteral("Film %1").arg(i, 5, 10, QLatin1Char('0')), 1900 + i % 120});
        db->commitTrans();
        return db;
    }
};

void TestForms::recordsetModelEndKeepsFewBytesARow()
{
    // A long list moved to its end, then its recordset's twin moved to the last record, as the
    // film list does at its first End: each keeps the rows' bookmarks and rowids, no table of
    // every row's place (two hash tables took about 90 bytes a row more).
    constexpr int Films = 200000;
    auto db = filmBase(QStringLiteral("longue.mdb"), Films);
    const QString sql = QStringLiteral("SELECT titre FROM movie ORDER BY titre");
    // The base's pages read once, so that SQLite's cache does not count below.
    {
        auto walk = db->openRecordset(sql, Dao::RecordsetType::Snapshot);
        walk->moveLast();
    }
    auto rs = db->openRecordset(sql, Dao::RecordsetType::Dynaset);
    // The model reads a twin of the recordset, so that rs keeps a position of its own and can be
    // moved by the model's moveTo further down.
    RecordsetModel model(rs->clone(), {QStringLiteral("titre")});
    model.fetchMore();
    // The bytes handed out by the allocator at this moment. It is taken after the first batch, so
    // that what is made once for the model does not count as a cost per row.
    const size_t before = mallinfo2().uordblks;
    model.fetchAll();
    QCOMPARE(model.rowCount(), Films);
    // Both ways from a bookmark to its row are tried: rowOfBookmark and findBookmark must agree on
    // the last row, and they are called before the memory is measured.
    const Dao::Bookmark last = model.bookmark(Films - 1);
    QCOMPARE(model.rowOfBookmark(last), Films - 1);
    QCOMPARE(model.findBookmark(last), Films - 1);
    QVERIFY(model.moveTo(*rs, Films - 1));
    // Not film 199999: the order is that of text, and titles with six digits such as "Film 100000"
    // come before "Film 99999".
    QCOMPARE(rs->value(QStringLiteral("titre")).toString(), QStringLiteral("Film 99999"));
    // Both figures are made signed before the subtraction, as the unsigned difference would become
    // huge if memory had been given back in between.
    const double perRow = double(qint64(mallinfo2().uordblks) - qint64(before)) / Films;
    QVERIFY2(perRow < 90, qPrintable(QString::number(perRow)));
}

void TestForms::recordsetModelReadsInBatches()
{
    constexpr int Films = 5000;
    auto db = filmBase(QStringLiteral("lots.mdb"), Films);
    auto rs = db->openRecordset(QStringLiteral("movie"));
    // The recordset was opened on the table itself, which has no order of its own until an index
    // is chosen.
    rs->setIndex(QStringLiteral("titre"));
    // The recordset is moved into the model, which owns it from here on; rs is empty and must not
    // be used again.
    RecordsetModel model(std::move(rs), {QStringLiteral("titre"), QStringLiteral("annee")});
    model.setHeaders({QStringLiteral("Titre"), QStringLiteral("Année")});
    // Building the model reads nothing. The first rows come when a view or the test asks for them.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.canFetchMore());

    // A view asks for what it shows, not for the whole table.
    QTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    cvtest::FormRunner run(&view);
    QTRY_VERIFY(model.rowCount() > 0);
    QVERIFY(model.rowCount() < Films);
    // Rows arrive in whole batches, so the count is a multiple of the batch size as long as the
    // end is not reached.
    QCOMPARE(model.rowCount() % RecordsetModel::BatchSize, 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Film 00000"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("1901"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Année"));

    // The data-bound list of a window reads the same way.
    const ControlSpec row{Kind::DataList, "lstFilms", -1, 0, 0, 3000, 3000};
    Form f(SampleSpec, std::span(&row, 1));
    RecordsetModel titles(db->openRecordset(QStringLiteral("SELECT titre FROM movie ORDER BY titre DESC")),
                          {QStringLiteral("titre")});
    f.ctl<QListView>("lstFilms")->setModel(&titles);
    cvtest::FormRunner runList(&f);
    QTRY_VERIFY(titles.rowCount() > 0);
    QVERIFY(titles.rowCount() < Films);
    // In descending order the first title is that of the last film made, 4999.
    QCOMPARE(titles.data(titles.index(0, 0)).toString(), QStringLiteral("Film 04999"));

    // Reading on reaches the last record, in index order, each once.
    while (model.canFetchMore())
        model.fetchMore();
    // Exactly as many rows as films: none is read twice where two batches meet, and none is left
    // out.
    QCOMPARE(model.rowCount(), Films);
    QCOMPARE(model.data(model.index(Films - 1, 0)).toString(), QStringLiteral("Film 04999"));
    const Dao::Bookmark last = model.bookmark(Films - 1);
    // Reloading forgets the rows but not the meaning of a bookmark taken earlier. findBookmark has
    // to read on by itself until it reaches that record, here the last one.
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.findBookmark(last), Films - 1);
}

void TestForms::listBoxRowsMeasuredOnce_data()
{
    QTest::addColumn<bool>("texts");
    QTest::newRow("list box") << false;
    QTest::newRow("list box of texts") << true;
}

// A list box's rows are one line of its font each, as a list box's item height: the view
// measures one row, not each of them (100,000 titles took 0.6 s to lay out), and every row
// stands at the same height.
void TestForms::listBoxRowsMeasuredOnce()
{
    QFETCH(bool, texts);
    // The same row with and without the Texts style gives the two classes of list, which are then
    // tested through their common base QListView.
    const ControlSpec row{Kind::ListBox, "liste", -1, 0, 0, 3000, 3000, nullptr, {}, {.style = texts ? unsigned(Style::Texts) : 0u}};
    Form f(SampleSpec, std::span(&row, 1));
    auto *vue = f.ctl<QListView>("liste");
    QVERIFY(vue->uniformItemSizes());
    // Capitals, an accented capital and letters that go below the line: titles whose drawn heights
    // differ, so rows sized one by one could come out unequal.
    const QStringList titres{QStringLiteral("ALIEN"), QStringLiteral("ÉTÉ MEURTRIER (L')"), QStringLiteral("gyp")};
    if (auto *t = qobject_cast<TextList *>(vue))
        t->setItems(titres);
    else
        f.ctl<QListWidget>("liste")->addItems(titres);
    cvtest::FormRunner run(&f);
    const int hauteur = vue->visualRect(vue->model()->index(0, 0)).height();
    // A common height could still be too small, so the first row must hold at least one line of
    // the font.
    QVERIFY(hauteur >= vue->fontMetrics().height());
    for (int r = 1; r < titres.size(); ++r)
        QCOMPARE(vue->visualRect(vue->model()->index(r, 0)).height(), hauteur);
}

void TestForms::dataBoundViewsReachTheEnd_data()
{
    // Kind and modifier travel as plain numbers, which need no registration with Qt's meta types.
    // The list is tried with End alone and with Ctrl+End, the grid with Ctrl+End.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("list, End") << int(Kind::DataList) << int(Qt::NoModifier);
    QTest::newRow("list, Ctrl+End") << int(Kind::DataList) << int(Qt::ControlModifier);
    QTest::newRow("grid, Ctrl+End") << int(Kind::Grid) << int(Qt::ControlModifier);
}

// A window's data-bound list or grid reads its model as it scrolls; the move to the end reaches
// the last record, not the last one read, and a second move stays there.
void TestForms::dataBoundViewsReachTheEnd()
{
    QFETCH(int, kind);
    QFETCH(int, modifiers);
    constexpr int Films = 2000;
    // The file name is made from the row's name without the characters that do not belong in one:
    // "list, Ctrl+End" gives finlistCtrlEnd.mdb. Each row thus has a base of its own.
    auto db = filmBase(QStringLiteral("fin%1.mdb").arg(QString::fromLatin1(QTest::currentDataTag())).remove(QRegularExpression(QStringLiteral("[^a-zA-Z0-9.]"))), Films);
    const ControlSpec row{Kind(kind), "vue", -1, 0, 0, 4000, 3000};
    Form f(SampleSpec, std::span(&row, 1));
    RecordsetModel model(db->openRecordset(QStringLiteral("SELECT titre, annee FROM movie ORDER BY titre")),
                         {QStringLiteral("titre"), QStringLiteral("annee")});
    auto *vue = f.ctl<QAbstractItemView>("vue");
    vue->setModel(&model);
    cvtest::FormRunner run(&f);
    QTRY_VERIFY(model.rowCount() > 0);
    // Makes sure that the end is still unread when the key is pressed; otherwise the test would
    // not show that the move reads on.
    QVERIFY(model.rowCount() < Films);
    vue->setFocus();
    vue->setCurrentIndex(model.index(0, 0));
    // The second round presses the key with the view already at the end, where it must stay.
    for (int fois = 0; fois < 2; ++fois) {
        QTest::keyClick(vue, Qt::Key_End, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(vue->currentIndex().row(), Films - 1);
        QCOMPARE(model.data(model.index(vue->currentIndex().row(), 0)).toString(), QStringLiteral("Film 01999"));
    }
}

// A grid taken to its end by Ctrl+End knows every record by its bookmark but reads the values
// of the rows it shows only; rows read again later (their batch no longer kept, the base written
// meanwhile) show what the base holds, an edit included.
void TestForms::recordsetModelReadsWhatItShows()
{
    constexpr int Films = 5000;
    auto db = filmBase(QStringLiteral("vues.mdb"), Films);
    RecordsetModel model(db->openRecordset(QStringLiteral("SELECT titre, annee FROM movie ORDER BY titre")),
                         {QStringLiteral("titre"), QStringLiteral("annee")});
    model.setEditable(true);
    const ControlSpec row{Kind::Grid, "vue", -1, 0, 0, 4000, 3000};
    Form f(SampleSpec, std::span(&row, 1));
    auto *vue = f.ctl<QAbstractItemView>("vue");
    vue->setModel(&model);
    cvtest::FormRunner run(&f);
    QTRY_VERIFY(model.rowCount() > 0);
    vue->setFocus();
    vue->setCurrentIndex(model.index(2, 1));
    // Film 2 had the year 1902. The edit is made before the jump to the end, so that it has to
    // survive its batch being let go and read again.
    QVERIFY(model.setData(model.index(2, 1), 1789));
    // Idle: the list's statement is settled and its rows are known by rowid.
    QTest::qWait(20);
    QTest::keyClick(vue, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(vue->currentIndex().row(), Films - 1);
    QCOMPARE(model.rowCount(), Films);
    QCOMPARE(model.data(model.index(Films - 1, 0)).toString(), QStringLiteral("Film 04999"));
    // All rows are counted but the values of fewer than four batches are in memory, though the
    // grid has gone from the first record to the last.
    QVERIFY2(model.recordset().rowsHeld() < 4 * RecordsetModel::BatchSize, qPrintable(QString::number(model.recordset().rowsHeld())));
    // An edit near the end, another program's write, then every row from the first again.
    QVERIFY(model.setData(model.index(Films - 3, 1), 2024));
    // Written past the model, straight into the base, as another program would do it. The row was
    // not on the screen, so the model has to find the new value when it reads the row again.
    db->execute(QStringLiteral("UPDATE movie SET annee = 1500 WHERE titre = 'Film 03000'"));
    for (int r = 0; r < Films; ++r) {
        const QString titre = QStringLiteral("Film %1").arg(r, 5, 10, QLatin1Char('0'));
        // The three changed rows come first and the rule of filmBase is the rest: row 2 gives
        // 1789, row 4997 gives 2024, row 3000 gives 1500, and row 130, for example, 1900 + 10 =
        // 1910.
        const int annee = r == 2 ? 1789 : r == Films - 3 ? 2024 : r == 3000 ? 1500 : 1900 + r % 120;
        QCOMPARE(model.data(model.index(r, 0)).toString(), titre);
        QCOMPARE(model.data(model.index(r, 1)).toInt(), annee);
        // From the row to its bookmark and back must be the same row, for rows whose batch has
        // been dropped and read again too.
        QCOMPARE(model.rowOfBookmark(model.bookmark(r)), r);
    }
}

void TestForms::recordsetModelEdits_data()
{
    // The column shown last is what the cell must display after the attempt: the new value if it
    // was accepted, the old one if it was refused.
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new year") << 1 << QVariant(1945) << true << "1945";
    QTest::newRow("new title") << 0 << QVariant(QStringLiteral("Les Visiteurs du soir")) << true << "Les Visiteurs du soir";
    // One character more than the 50 the field holds, so the refusal comes at the exact limit.
    QTest::newRow("title too long") << 0 << QVariant(QString(51, u'x')) << false << "Film 00002";
    QTest::newRow("year that is no number") << 1 << QVariant(QStringLiteral("mille")) << false << "1902";
}

void TestForms::recordsetModelEdits()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    // The file is named after the row without its blanks, "new year" giving editnewyear.mdb, so
    // the rows do not share a base.
    auto db = filmBase(QStringLiteral("edit%1.mdb").arg(QTest::currentDataTag()).remove(u' '), 10);
    RecordsetModel model(db->openRecordset(QStringLiteral("SELECT titre, annee FROM movie ORDER BY titre")),
                         {QStringLiteral("titre"), QStringLiteral("annee")});
    // Rows exist for the model only once they are read; without this, index(2, column) would not
    // be valid.
    model.fetchMore();
    const QModelIndex cell = model.index(2, column);
    QVERIFY(!model.setData(cell, value)); // read-only unless asked
    model.setEditable(true);
    QVERIFY(model.flags(cell) & Qt::ItemIsEditable);
    // Created after the refused attempt on the read-only model, so that the count concerns the one
    // edit below.
    QSignalSpy changed(&model, &RecordsetModel::dataChanged);
    QCOMPARE(model.setData(cell, value), accepted);
    // The error text and the answer must go together: empty after a success, filled after a
    // refusal, so that a window can show the reason.
    QCOMPARE(model.lastError().isEmpty(), accepted);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(model.data(cell).toString(), shown);
    // What the base holds agrees with what the model shows.
    auto check = db->openRecordset(QStringLiteral("SELECT titre, annee FROM movie ORDER BY titre"), Dao::RecordsetType::Snapshot);
    bool found = false;
    // The whole table is searched because a new title changes the record's place in the order:
    // "Les Visiteurs du soir" sorts after the titles that begin with "Film".
    for (check->moveFirst(); !check->eof(); check->moveNext())
        found = found || check->value(column == 0 ? QStringLiteral("titre") : QStringLiteral("annee")).toString() == shown;
    QVERIFY(found);
}

#include "SampleWindow.h"

void TestForms::framedSampleScreenshot()
{
    SampleWindow w;
    cvtest::FormRunner run(&w);
    const QImage shot = run.grab();
    QVERIFY(run.saveScreenshot(QStringLiteral("/tmp/forms-sample.png")));
    // The picture must have the window's own size, as the points read below are worked out from
    // it.
    QCOMPARE(shot.size(), w.size());
    // The rounded corner is cut away; the title bar is the dark band; the face is grey.
    QCOMPARE(qAlpha(shot.pixel(0, 0)), 0);
    const QColor bar(shot.pixel(w.width() / 2, 20));
    QVERIFY2(bar.blue() > bar.red(), qPrintable(bar.name()));
    // A point near the lower right, away from the sample's controls, shows the bare face.
    QCOMPARE(QColor(shot.pixel(w.width() - 40, w.height() - 100)), QColor(207, 207, 207));
    // The caption is written over the bar in white.
    const QRect caption = w.control(u"lblTitle")->geometry();
    // Looks for one pixel of pure white in the caption's rectangle. The letters' edges are blended
    // with the bar, but the inside of a stroke has the full colour.
    bool white = false;
    for (int x = caption.left(); x < caption.right() && !white; ++x)
        for (int y = caption.top(); y < caption.bottom() && !white; ++y)
            white = QColor(shot.pixel(x, y)) == QColor(Qt::white);
    QVERIFY(white);
}

namespace {

// The resident memory of this process in megabytes, from the line VmRSS, which Linux gives in kB:
// "VmRSS:    51200 kB" becomes 50. It gives 0 if the file or the line cannot be read.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// What a window holds while it is open: many small texts (a list of films).
class Held : public QObject
{
public:
    using QObject::QObject;
    // Each text is a separate allocation, which makes the heap consist of many small blocks.
    QStringList texts;
};

} // namespace

// What a window held goes back to the system once it is closed and gone, not only to the
// allocator (which kept it for later: the process stayed at its peak).
void TestForms::closedWindowHandsItsMemoryBack()
{
    // Work left over from earlier tests is done first, so that it does not shift the starting
    // figure.
    QCoreApplication::processEvents();
    const double before = residentMb();
    std::unique_ptr<QByteArray> after;
    {
        auto w = std::make_unique<LoggingForm>();
        w->load();
        w->show();
        // A child of the window, so the texts go when the window is destroyed and not when it is
        // merely unloaded.
        auto *held = new Held(w.get());
        for (int i = 0; i < 400000; ++i)
            held->texts << QStringLiteral("Titre d'un film de la liste numéro %1, avec ce qu'il faut de texte").arg(i);
        // Something the program keeps, made after: the memory freed lies below it.
        after = std::make_unique<QByteArray>(64, 'x');
        // Proves that the texts really take up memory. Without it the small figure at the end
        // could mean that nothing had been held.
        QVERIFY(residentMb() - before > 60);
        w->unload();
    }
    // The memory is handed back by an event queued at the closing, so the queue has to be worked
    // through before measuring. Some rounds are run, as one event may queue another.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // A margin of 20 MB over the start, against more than 60 while the window was open.
    QVERIFY2(residentMb() - before < 20, qPrintable(QStringLiteral("%1 Mo -> %2 Mo").arg(before).arg(residentMb())));
}

// Windows closed in one go (a window and the ones it opened) ask for one hand-back, which
// runs once the events queued meanwhile have: each trim walks the whole heap.
void TestForms::windowsClosedTogetherHandMemoryBackOnce()
{
    QCoreApplication::processEvents();
    // Counts the running timers that are direct children of the application object, where the
    // waiting hand-back is to be seen as one of them.
    const auto enAttente = [] {
        int n = 0;
        for (const QTimer *t : QCoreApplication::instance()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            n += t->isActive() ? 1 : 0;
        return n;
    };
    // The application may have timers of its own, so the checks compare with this figure and not
    // with zero.
    const int avant = enAttente();
    // Twenty windows are loaded and destroyed with no event processed in between, so their
    // requests have to meet in a single waiting timer.
    for (int i = 0; i < 20; ++i) {
        auto w = std::make_unique<LoggingForm>();
        w->load();
    }
    QCOMPARE(enAttente(), avant + 1);
    // Once events are processed the timer fires and is gone. It must not repeat, or the count
    // would not come back to the start.
    QTRY_COMPARE(enAttente(), avant);
    // The next closing asks again.
    std::make_unique<LoggingForm>().reset();
    // The window just destroyed was never loaded, and its end asks for a hand-back as well. The
    // earlier request is over, so a new one must be possible.
    QCOMPARE(enAttente(), avant + 1);
    QTRY_COMPARE(enAttente(), avant);
}

// The class has Q_OBJECT and is defined in a source file, so the output of moc for it is included
// below, where the full class is known.
CV_TEST_MAIN(TestForms)
#include "tst_forms.moc"

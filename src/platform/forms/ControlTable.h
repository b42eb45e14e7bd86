#pragma once

#include <QRgb>

#include <span>

namespace Forms {

// Kinds of controls a window table may hold.
enum class Kind {
    Label,
    TextBox,       // single line; Style::MultiLine for a multi-line box
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,         // a captioned container
    PictureBox,    // a container showing a picture
    Image,         // a picture, stretched with Style::Stretch
    ComboBox,      // editable; Style::DropDownList for a list that only offers its items
    ListBox,
    Timer,         // not a widget: a timer found by name like the controls
    ProgressBar,   // TextProgressBar
    Slider,
    UpDown,
    TreeView,
    ListView,      // report view with columns
    TabStrip,
    MonthView,
    RichTextBox,
    Grid,          // a table view, usually over a RecordsetModel
    DataList,      // a list view showing one column of a model (a data-bound list)
    Line,          // a thin line, horizontal or vertical by its shape
    Lcd,           // LcdDisplay
    GradientBar,   // vertical caption bar
    GradientFrame, // frame with a shaded title band and body
    Panel3D,       // bevelled panel, also a percentage gauge
    Ribbon,        // two-state colour ribbon
    PictureButton, // owner-drawn button with hover and pressed states
};

// Alignment of a caption or a text.
enum class Align { Default, Left, Right, Center };

// Flags of Props::style.
enum Style : unsigned {
    AutoSize = 1u << 0,     // Label, PictureBox: size follows the content
    WordWrap = 1u << 1,     // Label
    MultiLine = 1u << 2,    // TextBox
    Stretch = 1u << 3,      // Image: picture stretched to the control
    Transparent = 1u << 4,  // Label: no background of its own
    DropDownList = 1u << 5, // ComboBox
    Flat = 1u << 6,         // PictureButton, CommandButton
    Border = 1u << 7,       // Label, PictureBox, Image: a thin sunken border
    Default = 1u << 8,      // CommandButton: Enter clicks it
    Cancel = 1u << 9,       // CommandButton: Escape clicks it
    Vertical = 1u << 10,    // Slider, Line
    Password = 1u << 11,    // TextBox
    ReadOnly = 1u << 12,    // TextBox, RichTextBox
    Sorted = 1u << 13,      // ListBox, ComboBox
    Inset = 1u << 14,       // Panel3D: bevel inset rather than raised
    OneShot = 1u << 15,     // Timer: fires once per start
    Texts = 1u << 16,       // ListBox: texts alone, in one list (TextList), for tens of thousands of rows
};

// Font of a control: no face means the window's font.
struct FontSpec
{
    const char *face = nullptr;
    double size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The few properties a row may set besides geometry, caption and font. Colours are given
// with qRgb(): 0 (no alpha) means the control's default.
struct Props
{
    bool visible = true;
    bool enabled = true;
    const char *tag = nullptr;
    QRgb fore = 0;
    QRgb back = 0;
    Align align = Align::Default;
    const char *picture = nullptr;   // name in the picture store, else an icon name
    int tabIndex = -1;
    const char *container = nullptr; // name of the Frame, PictureBox or panel holding it
    unsigned style = 0;              // Style flags
    int interval = 0;                // Timer: milliseconds (0: stopped)
    int min = 0;                     // ProgressBar, Slider, UpDown
    int max = 100;
    int value = 0;
    const char *tooltip = nullptr;
    int containerIndex = -1;         // index when the container is an array member
};

// One row of a window's table: what the window's description lists for a control.
// Geometry is in twips, relative to the container.
struct ControlSpec
{
    Kind kind;
    const char *name;
    int index = -1; // member of a control array, or -1
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char *caption = nullptr; // UTF-8
    FontSpec font{};
    Props props{};
};

using ControlTable = std::span<const ControlSpec>;

// The window itself: class name (frmMnu1, Form2, ...), caption, client size in
// twips, font of its controls, face colour.
struct FormSpec
{
    const char *className;
    const char *caption = nullptr;
    int width = 0;
    int height = 0;
    FontSpec font{};
    QRgb back = 0;
    bool frameless = true; // the framed windows draw their own title bar
};

} // namespace Forms

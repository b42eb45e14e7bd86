#include "Form.h"

#include "Ctl.h"
#include "DataListView.h"
#include "Forms.h"
#include "LcdDisplay.h"
#include "Pictures.h"
#include "TextList.h"
#include "Timer.h"
#include "Widgets.h"
#include "WindowServices.h"

#include "Dialogues.h"
#include "Systeme.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace Forms {

namespace {

// A click outside a drop-down list that is open closes the list and goes on to the control
// under the pointer, as it would with the list closed: « Valider » clicked while a list of
// names is open validates. The window system does not always hand the click on by itself.
class ClicHorsListe : public QObject
{
public:
    explicit ClicHorsListe(QComboBox *combo) : QObject(combo), m_combo(combo) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *liste = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Show)
            liste->setAttribute(Qt::WA_NoMouseReplay, false);
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        auto *me = static_cast<QMouseEvent *>(e);
        const QPoint global = me->globalPosition().toPoint();
        if (liste->rect().contains(liste->mapFromGlobal(global))
            || m_combo->rect().contains(m_combo->mapFromGlobal(global)))
            return false;
        QPointer<QWidget> cible = QApplication::widgetAt(global);
        if (cible && cible->window() != m_combo->window())
            cible = nullptr;
        // Closed here, the list hands nothing on itself: the click reaches the control once.
        liste->setAttribute(Qt::WA_NoMouseReplay, true);
        m_combo->hidePopup();
        if (cible && me->button() == Qt::LeftButton) {
            QMetaObject::invokeMethod(
                m_combo,
                [cible, global] {
                    if (!cible || !cible->isVisible() || !cible->isEnabled())
                        return;
                    const QPointF local = cible->mapFromGlobal(QPointF(global));
                    QMouseEvent appui(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                                      Qt::NoModifier);
                    QApplication::sendEvent(cible, &appui);
                    if (!cible)
                        return;
                    QMouseEvent lache(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                                      Qt::NoModifier);
                    QApplication::sendEvent(cible, &lache);
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    QComboBox *m_combo;
};

// The window activated last is kept on the application object rather than in this file: the
// viewer component carries its own copy of the kit, and its windows and the host's take turns
// as the active window. Each window clears it when it goes.
constexpr char ActiveProperty[] = "cvFormsActiveWindow";

QObject *activeWindowObject()
{
    return qApp ? qApp->property(ActiveProperty).value<QObject *>() : nullptr;
}

void setActiveWindowObject(QObject *o)
{
    if (qApp)
        qApp->setProperty(ActiveProperty, QVariant::fromValue(o));
}

void forgetActive(QObject *o)
{
    if (activeWindowObject() == o)
        setActiveWindowObject(nullptr);
}

// A click or double-click on a control that has no such signal of its own (labels, LCD
// displays, panels, bars).
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *parent, std::function<void()> handler, bool dbl)
        : QObject(parent), m_handler(std::move(handler)), m_dbl(dbl)
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_dbl && e->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                m_handler();
        } else if (!m_dbl && e->type() == QEvent::MouseButtonPress) {
            m_pressed = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
        } else if (!m_dbl && e->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (m_pressed && me->button() == Qt::LeftButton &&
                static_cast<QWidget *>(o)->rect().contains(me->position().toPoint()))
                m_handler();
            m_pressed = false;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
    bool m_dbl;
    bool m_pressed = false;
};

Qt::Alignment horizontal(Align a, Qt::Alignment fallback)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Default: break;
    }
    return fallback;
}

QColor colour(QRgb c) { return QColor::fromRgb(c); }

void applyColours(QWidget *w, const Props &p)
{
    if (!p.fore && !p.back)
        return;
    QPalette pal = w->palette();
    if (p.fore) {
        // The disabled look keeps the style's grey, so that a control switched off (and the
        // controls of a frame that gives them its colour) reads as unavailable.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            for (auto groupe : {QPalette::Active, QPalette::Inactive})
                pal.setColor(groupe, role, colour(p.fore));
    }
    if (p.back) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(role, colour(p.back));
        if (!(p.style & Style::Transparent))
            w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Up-downs narrower than this show no number of their own.
constexpr int NarrowUpDownPixels = 40;

// Every month calendar of the windows, as French users read one: French month and day names,
// weeks from Monday, weekday headers that read whole, no week numbers.
// The weekday headers in short names ("lun.") where a column holds them, in single letters
// ("L") where the short names would be cut.
class WeekdayHeaders : public QObject
{
public:
    explicit WeekdayHeaders(QCalendarWidget *calendar) : QObject(calendar) { calendar->installEventFilter(this); }

    static void fit(QCalendarWidget *calendar)
    {
        QFont bold = calendar->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        int widest = 0;
        for (int day = 1; day <= 7; ++day)
            widest = std::max(widest, metrics.horizontalAdvance(calendar->locale().dayName(day, QLocale::ShortFormat)));
        // The column's own margins, a few pixels on each side.
        const auto format = widest + 8 <= calendar->width() / 7 ? QCalendarWidget::ShortDayNames
                                                                : QCalendarWidget::SingleLetterDayNames;
        if (calendar->horizontalHeaderFormat() != format)
            calendar->setHorizontalHeaderFormat(format);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            fit(static_cast<QCalendarWidget *>(watched));
        return false;
    }
};

void makeFrenchCalendar(QCalendarWidget *calendar)
{
    const QLocale french(QLocale::French, QLocale::France);
    calendar->setLocale(french);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setGridVisible(false);
    new WeekdayHeaders(calendar);
}

// Options are exclusive among the options of one container. Qt's own rule walks the frames
// inside the container too and unticks the first ticked option it meets there, so a frame's
// options (the scope) kept the container's own (the mode) from unticking each other: a ticked
// option also unticks its siblings itself. An option set non-exclusive for a moment (to be
// unticked by code) is left alone.
void keepOptionsExclusive(QRadioButton *option)
{
    QObject::connect(option, &QAbstractButton::toggled, option, [option](bool coche) {
        if (!coche || !option->autoExclusive() || !option->parentWidget())
            return;
        const QList<QRadioButton *> freres = option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        for (QRadioButton *autre : freres)
            if (autre != option && autre->autoExclusive() && autre->isChecked())
                autre->setChecked(false);
    });
}

QPixmap namedPicture(const char *name)
{
    if (!name)
        return {};
    const QString n = QString::fromUtf8(name);
    const QPixmap stored = Pays().picture(n);
    return stored.isNull() ? Icons().icon(n) : stored;
}

} // namespace

Form::Form(const FormSpec &desc, ControlTable controls, QWidget *parent) : QDialog(parent)
{
    Forms::keepModalsInFront();
    m_className = QString::fromLatin1(desc.className);
    setObjectName(m_className);
    if (desc.caption)
        setWindowTitle(QString::fromUtf8(desc.caption));
    m_controlFont = desc.font.face || desc.font.size > 0
                        ? designFont(QString::fromUtf8(desc.font.face ? desc.font.face : "MS Sans Serif"),
                                     desc.font.size > 0 ? desc.font.size : 8.25, desc.font.bold, desc.font.italic,
                                     desc.font.underline)
                        : defaultFont();
    setFont(m_controlFont);
    setFrameless(desc.frameless);
    if (desc.width > 0 && desc.height > 0)
        setClientSize(desc.width, desc.height);
    if (desc.back)
        setFaceColour(colour(desc.back));

    std::vector<std::pair<int, QWidget *>> tabbed;
    for (const ControlSpec &row : controls) {
        QObject *o = build(row);
        if (auto *w = qobject_cast<QWidget *>(o); w && row.props.tabIndex >= 0)
            tabbed.emplace_back(row.props.tabIndex, w);
    }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}

Form::~Form()
{
    forgetActive(this);
    // What the window held (its lists, its rows) goes back to the system once it is wholly
    // gone, its controls with it: the allocator would keep it for later, the process at its
    // peak.
    Systeme::RendMemoireLibreBientot();
}

QString Form::key(const Name &name, int index)
{
    return name.text().toLower() + QLatin1Char('|') + QString::number(index);
}

QObject *Form::objectIfAny(const Name &name, int index) const { return m_controls.value(key(name, index)); }

QWidget *Form::controlIfAny(const Name &name, int index) const
{
    return qobject_cast<QWidget *>(objectIfAny(name, index));
}

QObject *Form::object(const Name &name, int index) const
{
    QObject *o = objectIfAny(name, index);
    if (!o)
        warnMissing(name, index);
    return o;
}

QWidget *Form::control(const Name &name, int index) const { return ctl<QWidget>(name, index); }

Timer *Form::timer(const Name &name, int index) const { return ctl<Timer>(name, index); }

namespace {
QString shownName(const Name &name, int index)
{
    return index < 0 ? name.text() : QStringLiteral("%1(%2)").arg(name.text()).arg(index);
}
} // namespace

void Form::warnMissing(const Name &name, int index) const
{
    qWarning("Forms: the window %s has no control %s", qUtf8Printable(m_className),
             qUtf8Printable(shownName(name, index)));
}

void Form::warnKind(const Name &name, int index, const char *kind) const
{
    qWarning("Forms: the control %s of the window %s is no %s", qUtf8Printable(shownName(name, index)),
             qUtf8Printable(m_className), kind);
}

QList<int> Form::arrayIndexes(const Name &name) const
{
    QList<int> out;
    const QString lower = name.text().toLower();
    for (QObject *o : m_order) {
        if (controlIndex(o) >= 0 && controlName(o).toLower() == lower)
            out.append(controlIndex(o));
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<QWidget *> Form::controlArray(const Name &name) const
{
    QList<QWidget *> out;
    for (int i : arrayIndexes(name)) {
        if (QWidget *w = controlIfAny(name, i))
            out.append(w);
    }
    return out;
}

void Form::registerControl(QObject *o, const QString &name, int index)
{
    o->setObjectName(index < 0 ? name : name + QLatin1Char('_') + QString::number(index));
    o->setProperty("cvName", name);
    o->setProperty("cvIndex", index);
    m_controls.insert(key(name, index), o);
    m_order.append(o);
}

QObject *Form::addControl(const ControlSpec &desc)
{
    ControlSpec s = desc;
    if (s.width == 0 && s.height == 0 && s.index >= 0) {
        const QList<QWidget *> members = controlArray(QString::fromUtf8(desc.name));
        if (!members.isEmpty()) {
            s.left = Forms::left(members.first());
            s.top = Forms::top(members.first());
            s.width = Forms::width(members.first());
            s.height = Forms::height(members.first());
        }
    }
    return build(s);
}

void Form::removeControl(const Name &name, int index)
{
    QObject *o = m_controls.take(key(name, index));
    if (!o)
        return;
    m_order.removeOne(o);
    delete o;
}

QObject *Form::build(const ControlSpec &desc)
{
    const QString name = QString::fromUtf8(desc.name);
    const Props &p = desc.props;
    const QString caption = desc.caption ? QString::fromUtf8(desc.caption) : QString();

    QWidget *parentWidget = this;
    if (p.container) {
        parentWidget = controlIfAny(QString::fromUtf8(p.container), p.containerIndex);
        if (!parentWidget) {
            qWarning("Forms: container %s of %s not found in %s", p.container, desc.name, qPrintable(m_className));
            parentWidget = this;
        }
    }

    if (desc.kind == Kind::Timer) {
        auto *t = new Timer(this);
        t->setArmed(m_loaded);
        t->setOneShot(p.style & Style::OneShot);
        t->setInterval(p.interval);
        t->setEnabled(p.enabled);
        if (p.tag)
            setTag(t, QString::fromUtf8(p.tag));
        registerControl(t, name, desc.index);
        return t;
    }

    QWidget *w = nullptr;
    const QPixmap picture = namedPicture(p.picture);
    switch (desc.kind) {
    case Kind::Label: {
        auto *l = new QLabel(caption, parentWidget);
        l->setAlignment(horizontal(p.align, Qt::AlignLeft) | Qt::AlignTop);
        l->setWordWrap(p.style & Style::WordWrap);
        l->setTextFormat(Qt::PlainText);
        if (p.style & Style::Border)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setProperty("cvAutoSize", bool(p.style & Style::AutoSize));
        w = l;
        break;
    }
    case Kind::TextBox:
        if (p.style & Style::MultiLine) {
            auto *e = new QPlainTextEdit(caption, parentWidget);
            e->setReadOnly(p.style & Style::ReadOnly);
            // Tab goes to the next control, as from every other box (a TAB typed into the text
            // would also split the lines of the TAB-separated exports).
            e->setTabChangesFocus(true);
            w = e;
        } else {
            auto *e = new QLineEdit(caption, parentWidget);
            e->setAlignment(horizontal(p.align, Qt::AlignLeft) | Qt::AlignVCenter);
            e->setReadOnly(p.style & Style::ReadOnly);
            if (p.style & Style::Password)
                e->setEchoMode(QLineEdit::Password);
            w = e;
        }
        break;
    case Kind::CommandButton: {
        auto *b = new QPushButton(caption, parentWidget);
        b->setAutoDefault(false);
        b->setDefault(p.style & Style::Default);
        b->setFlat(p.style & Style::Flat);
        b->setProperty("cvCancel", bool(p.style & Style::Cancel));
        if (!picture.isNull())
            b->setIcon(picture);
        w = b;
        break;
    }
    case Kind::CheckBox: {
        auto *c = new QCheckBox(caption, parentWidget);
        c->setChecked(p.value != 0);
        w = c;
        break;
    }
    case Kind::OptionButton: {
        auto *r = new QRadioButton(caption, parentWidget);
        r->setChecked(p.value != 0);
        keepOptionsExclusive(r);
        w = r;
        break;
    }
    case Kind::Frame:
        w = new QGroupBox(caption, parentWidget);
        break;
    case Kind::PictureBox:
    case Kind::Image: {
        auto *pb = new PictureBox(parentWidget);
        if (desc.kind == Kind::Image)
            pb->setMode(p.style & Style::Stretch ? PictureBox::Mode::Stretch : PictureBox::Mode::Natural);
        pb->setAutoSize(p.style & Style::AutoSize);
        if (p.style & Style::Border)
            pb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (p.back)
            pb->setBackColour(colour(p.back));
        pb->setPicture(picture);
        w = pb;
        break;
    }
    case Kind::ComboBox: {
        auto *c = new QComboBox(parentWidget);
        c->setEditable(!(p.style & Style::DropDownList));
        if (c->isEditable())
            c->setEditText(caption);
        if (p.style & Style::Sorted)
            c->setInsertPolicy(QComboBox::InsertAlphabetically);
        c->view()->window()->installEventFilter(new ClicHorsListe(c));
        w = c;
        break;
    }
    case Kind::ListBox: {
        // A list box's rows are one line of its font each: their height is measured once, not
        // row by row (« Suppression rapide » laid 100,000 titles out in 0.6 s).
        if (p.style & Style::Texts) {
            auto *t = new TextList(parentWidget);
            t->setSorted(p.style & Style::Sorted);
            t->setUniformItemSizes(true);
            holdDoubleClick(*t);
            w = t;
            break;
        }
        auto *l = new QListWidget(parentWidget);
        l->setSortingEnabled(p.style & Style::Sorted);
        l->setUniformItemSizes(true);
        holdDoubleClick(*l);
        w = l;
        break;
    }
    case Kind::ProgressBar: {
        auto *b = new TextProgressBar(parentWidget);
        b->setRange(p.min, p.max);
        b->setValue(p.value);
        b->setText(caption);
        w = b;
        break;
    }
    case Kind::Slider: {
        auto *s = new QSlider(p.style & Style::Vertical ? Qt::Vertical : Qt::Horizontal, parentWidget);
        s->setRange(p.min, p.max);
        s->setValue(p.value);
        w = s;
        break;
    }
    case Kind::UpDown: {
        auto *s = new QSpinBox(parentWidget);
        s->setRange(p.min, p.max);
        s->setValue(p.value);
        // A narrow up-down is the arrows alone, beside the box or label that shows its number:
        // a number of its own would be cut ("0" for 10) or stand twice.
        // Without its frame no empty field is drawn beside the arrows either.
        if (toPixels(desc.width) < NarrowUpDownPixels) {
            if (auto *edit = s->findChild<QLineEdit *>())
                edit->setVisible(false);
            s->setFrame(false);
        }
        w = s;
        break;
    }
    case Kind::TreeView: {
        auto *t = new QTreeWidget(parentWidget);
        t->setHeaderHidden(true);
        w = t;
        break;
    }
    case Kind::ListView: {
        auto *t = new QTreeWidget(parentWidget);
        t->setRootIsDecorated(false);
        t->setAllColumnsShowFocus(true);
        t->setUniformRowHeights(true);
        if (!caption.isEmpty())
            t->setHeaderLabels(caption.split(QLatin1Char('|')));
        w = t;
        break;
    }
    case Kind::TabStrip: {
        auto *t = new QTabBar(parentWidget);
        if (!caption.isEmpty()) {
            for (const QString &tab : caption.split(QLatin1Char('|')))
                t->addTab(tab);
        }
        w = t;
        break;
    }
    case Kind::MonthView: {
        auto *c = new QCalendarWidget(parentWidget);
        makeFrenchCalendar(c);
        w = c;
        break;
    }
    case Kind::RichTextBox: {
        auto *t = new QTextEdit(parentWidget);
        t->setReadOnly(p.style & Style::ReadOnly);
        t->setPlainText(caption);
        w = t;
        break;
    }
    case Kind::Grid: {
        auto *g = new DataGridView(parentWidget);
        holdDoubleClick(*g);
        g->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_controlFont).height() + 4);
        w = g;
        break;
    }
    case Kind::DataList: {
        auto *l = new DataListView(parentWidget);
        holdDoubleClick(*l);
        l->setUniformItemSizes(true); // lets a list of many thousand titles lay out at once
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w = l;
        break;
    }
    case Kind::Line: {
        auto *l = new QFrame(parentWidget);
        l->setFrameShape(p.style & Style::Vertical ? QFrame::VLine : QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        w = l;
        break;
    }
    case Kind::Lcd: {
        auto *l = new LcdDisplay(parentWidget);
        if (p.fore)
            l->setLitColour(colour(p.fore));
        if (p.back)
            l->setBackColour(colour(p.back));
        if (!caption.isEmpty())
            l->setText(1, caption);
        w = l;
        break;
    }
    case Kind::GradientBar: {
        auto *g = new GradientBar(parentWidget);
        g->setCaption(caption);
        if (p.back)
            g->setStartColour(colour(p.back));
        if (p.fore)
            g->setCaptionColour(colour(p.fore));
        w = g;
        break;
    }
    case Kind::GradientFrame: {
        auto *g = new GradientFrame(parentWidget);
        g->setCaption(caption);
        if (p.fore)
            g->setForeColour(colour(p.fore));
        w = g;
        break;
    }
    case Kind::Panel3D: {
        auto *panel = new Panel3D(parentWidget);
        panel->setCaption(caption);
        panel->setAlignment(horizontal(p.align, Qt::AlignHCenter) | Qt::AlignVCenter);
        if (p.style & Style::Inset)
            panel->setBevelOuter(Panel3D::Bevel::Inset);
        if (p.back)
            panel->setBackColour(colour(p.back));
        if (p.fore)
            panel->setForeColour(colour(p.fore));
        w = panel;
        break;
    }
    case Kind::Ribbon: {
        auto *r = new Ribbon(parentWidget);
        r->setText(caption);
        if (p.back)
            r->setColour(colour(p.back));
        if (!picture.isNull())
            r->setPictures(picture, picture);
        r->setValue(p.value != 0);
        w = r;
        break;
    }
    case Kind::PictureButton: {
        auto *b = new PictureButton(parentWidget);
        // A picture button of the Cancel style is pressed by Escape, one of the Default style
        // by Enter, as a command button is.
        b->setProperty("cvCancel", bool(p.style & Style::Cancel));
        b->setProperty("cvDefault", bool(p.style & Style::Default));
        b->setText(caption);
        b->setPicture(picture);
        b->setFlat(p.style & Style::Flat);
        if (p.back)
            b->setBackColour(colour(p.back));
        if (p.fore)
            b->setForeColour(colour(p.fore));
        w = b;
        break;
    }
    case Kind::Timer:
        break;
    }

    if (desc.font.face || desc.font.size > 0 || desc.font.bold || desc.font.italic || desc.font.underline) {
        const QString face = desc.font.face ? QString::fromUtf8(desc.font.face) : m_controlFont.family();
        QFont f = designFont(face, desc.font.size > 0 ? desc.font.size : 8.25, desc.font.bold, desc.font.italic,
                             desc.font.underline);
        if (!desc.font.face)
            f.setFamily(m_controlFont.family());
        w->setFont(f);
    }
    // Painted widgets take their colours from their own properties, set above.
    const bool painted = qobject_cast<LcdDisplay *>(w) || qobject_cast<GradientBar *>(w) ||
                         qobject_cast<Panel3D *>(w) || qobject_cast<PictureButton *>(w) ||
                         qobject_cast<PictureBox *>(w);
    if (!painted)
        applyColours(w, p);
    w->setGeometry(toPixels(desc.left), toPixels(desc.top), toPixels(desc.width), toPixels(desc.height));
    if (auto *l = qobject_cast<QLabel *>(w); l && (p.style & Style::AutoSize))
        fitToText(l);
    w->setEnabled(p.enabled);
    if (p.tag)
        setTag(w, QString::fromUtf8(p.tag));
    if (p.tooltip)
        w->setToolTip(QString::fromUtf8(p.tooltip));
    if (!p.visible)
        w->setVisible(false);
    else if (isVisible())
        w->show(); // children added after the window is shown must be shown by hand
    registerControl(w, name, desc.index);
    return w;
}

void Form::connectClicks(QObject *o, std::function<void(int)> handler, bool dbl)
{
    const int index = controlIndex(o);
    auto call = [handler, index] { handler(index); };
    if (auto *b = qobject_cast<QAbstractButton *>(o); b && !dbl) {
        connect(b, &QAbstractButton::clicked, this, call);
    } else if (auto *pb = qobject_cast<PictureBox *>(o)) {
        if (dbl)
            connect(pb, &PictureBox::doubleClicked, this, call);
        else
            connect(pb, &PictureBox::clicked, this, call);
    } else if (auto *lw = qobject_cast<QListWidget *>(o)) {
        if (dbl)
            connect(lw, &QListWidget::itemDoubleClicked, this, call);
        else
            connect(lw, &QListWidget::itemClicked, this, call);
    } else if (auto *tl = qobject_cast<TextList *>(o)) {
        if (dbl)
            connect(tl, &TextList::rowDoubleClicked, this, call);
        else
            connect(tl, &TextList::rowClicked, this, call);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        w->installEventFilter(new ClickFilter(w, call, dbl));
    }
}

void Form::onClick(const Name &name, std::function<void(int)> handler)
{
    QObject *single = objectIfAny(name);
    const QList<QWidget *> members = controlArray(name);
    if (!single && members.isEmpty())
        warnMissing(name, -1);
    if (single)
        connectClicks(single, handler, false);
    for (QWidget *w : members)
        connectClicks(w, handler, false);
}

void Form::onDoubleClick(const Name &name, std::function<void(int)> handler)
{
    QObject *single = objectIfAny(name);
    const QList<QWidget *> members = controlArray(name);
    if (!single && members.isEmpty())
        warnMissing(name, -1);
    if (single)
        connectClicks(single, handler, true);
    for (QWidget *w : members)
        connectClicks(w, handler, true);
}

void Form::onTimer(const Name &name, std::function<void()> handler)
{
    if (Timer *t = timer(name))
        connect(t, &Timer::timeout, this, std::move(handler));
}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    for (QObject *o : std::as_const(m_order)) {
        if (auto *t = qobject_cast<Timer *>(o))
            t->setArmed(true);
    }
    Form_Load();
}

Form *Form::activeForm() { return qobject_cast<Form *>(activeWindowObject()); }

int Form::showModal()
{
    load();
    if (!m_loaded) // the window unloaded itself while loading
        return QDialog::Rejected;
    QObject *const active = activeWindowObject();
    QPointer<QObject> opener = active != this ? QPointer<QObject>(active) : m_opener;
    m_opener = opener;
    // A loop of our own rather than exec(): a window may unload itself while it is being
    // shown (in its Load or Activate), and then there is nothing to wait for.
    setWindowModality(Qt::ApplicationModal);
    setResult(QDialog::Rejected);
    QPointer<Form> guard(this);
    show();
    if (guard && isVisible()) {
        // Shown again after a hide, a window keeps its place in the stack: the opener that
        // came forward meanwhile (the launcher raises itself) would cover it.
        raise();
        activateWindow();
        QEventLoop loop;
        m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (!guard)
            return QDialog::Rejected;
        m_modalLoop = nullptr;
    }
    setWindowModality(Qt::NonModal);
    const int result = this->result();
    // The opener becomes the active window again and hears of it, as each time a modal
    // editor closes.
    if (opener && opener != activeWindowObject())
        QMetaObject::invokeMethod(opener, "kitActivate", Qt::DirectConnection);
    return result;
}

void Form::showModeless()
{
    load();
    if (!m_loaded)
        return;
    show();
    raise();
    activateWindow();
}

bool Form::unload(UnloadMode mode)
{
    if (m_loaded) {
        bool cancel = false;
        Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
        Form_Unload(cancel);
        if (cancel)
            return false;
        m_loaded = false;
        for (QObject *o : std::as_const(m_order)) {
            if (auto *t = qobject_cast<Timer *>(o))
                t->setArmed(false);
        }
    }
    m_closing = true;
    done(QDialog::Rejected);
    m_closing = false;
    forgetActive(this);
    return true;
}

void Form::setVisible(bool visible)
{
    if (!visible && m_appearing) {
        // Qt puts the window on the screen after its show event: a window that unloads itself
        // in its Load is hidden once it stands there, or it would stay shown, and modal.
        m_hideWhenShown = true;
        return;
    }
    const bool appearing = visible && !isVisible();
    m_appearing = appearing;
    QDialog::setVisible(visible);
    m_appearing = false;
    if (appearing && std::exchange(m_hideWhenShown, false)) {
        QDialog::setVisible(false);
        visible = false;
    } else if (appearing && isVisible() && m_loaded && !m_activating) {
        // The window hears Activate once it is on the screen, so that what the activation
        // does (a long work, unloading itself) happens in a window the user sees.
        fireActivate();
    }
    if (!visible && m_modalLoop)
        m_modalLoop->exit();
}

void Form::fireActivate()
{
    QObject *previous = activeWindowObject();
    setActiveWindowObject(this);
    if (previous && previous != this)
        QMetaObject::invokeMethod(previous, "kitDeactivate", Qt::DirectConnection);
    const bool outer = !m_activating;
    m_activating = true;
    Form_Activate();
    if (outer)
        m_activating = false;
}

void Form::kitActivate()
{
    if (m_loaded && isVisible() && activeWindowObject() != this)
        fireActivate();
}

void Form::kitDeactivate()
{
    if (m_loaded)
        Form_Deactivate();
}

// A button whose caption or tip says that it deletes, empties or removes something.
static bool boutonQuiDetruit(const QWidget *w)
{
    auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return false;
    static const QRegularExpression verbe(QStringLiteral("^(supprim|effac|vid(e|er)\\b|retir|enl[eè]v)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (QString texte : {b->text(), b->toolTip()})
        if (verbe.match(texte.remove(QLatin1Char('&')).trimmed()).hasMatch())
            return true;
    return false;
}

// The control the window's keys reach first when its Load gave the focus to none: the one
// Tab would reach first, passing over the buttons that delete, so that Enter or Space typed
// at once in a window just opened never deletes.
void Form::donnePremierFocus()
{
    if (focusWidget())
        return;
    auto prend = [this](const QWidget *w) {
        return w->window() == this && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled()
               && w->isVisibleTo(this);
    };
    QWidget *premier = nullptr;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!prend(w))
            continue;
        if (!boutonQuiDetruit(w)) {
            if (premier)
                w->setFocus(Qt::TabFocusReason);
            return;
        }
        if (!premier)
            premier = w;
    }
}

void Form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    load();
    for (QWidget *w : findChildren<QWidget *>())
        widenToCaption(w);
    donnePremierFocus();
}

void Form::closeEvent(QCloseEvent *e)
{
    if (m_closing || unload(UnloadMode::ControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::reject() { unload(UnloadMode::ControlMenu); }

// The window's button of a style (the property "cvCancel" or "cvDefault") that a key presses:
// the last one shown and enabled, which is the one of a panel laid over the window (the
// search window's export panel) when one shows. A window with no Cancel button shown has its
// cancel-like button (« Fermer », « Annuler », « Quitter ») pressed by Escape.
static QAbstractButton *boutonDuStyle(const QWidget *fenetre, const char *style)
{
    const QList<QAbstractButton *> boutons = fenetre->findChildren<QAbstractButton *>();
    auto utilisable = [fenetre](const QAbstractButton *b) {
        return b->window() == fenetre && b->isVisible() && b->isEnabled();
    };
    for (auto it = boutons.crbegin(); it != boutons.crend(); ++it)
        if ((*it)->property(style).toBool() && utilisable(*it))
            return *it;
    if (qstrcmp(style, "cvCancel") != 0)
        return nullptr;
    for (auto it = boutons.crbegin(); it != boutons.crend(); ++it) {
        if (!utilisable(*it) || (!qobject_cast<QPushButton *>(*it) && !qobject_cast<PictureButton *>(*it)))
            continue;
        const QString legende = (*it)->text().remove(QLatin1Char('&')).trimmed();
        for (const char *mot : {"Fermer", "Annuler", "Quitter"})
            if (legende.compare(QLatin1String(mot), Qt::CaseInsensitive) == 0)
                return *it;
    }
    return nullptr;
}

static bool estEntree(const QKeyEvent *e)
{
    return (e->key() == Qt::Key_Return && e->modifiers() == Qt::NoModifier)
           || (e->key() == Qt::Key_Enter && e->modifiers() == Qt::KeypadModifier);
}

static bool estEchap(const QKeyEvent *e) { return e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier; }

// The character code a key gives the window's Form_KeyPress: its character, or the code of
// Enter, Escape or Backspace; 0 for a key that gives none (arrows, Delete, function keys).
static int codeCaractere(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() ? t.at(0).unicode() : 0;
}

// A box takes the keys typed in it for its own: the text, or the moves among its items.
static bool dansUneBoite(const QWidget *w, const QWidget *fenetre)
{
    for (; w && w != fenetre; w = w->parentWidget())
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
            || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
            || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    return false;
}

void Form::keyPressEvent(QKeyEvent *e)
{
    const bool entree = estEntree(e);
    if (estEchap(e) || entree) {
        // Escape presses the window's Cancel button when it has one, Enter (which a text box
        // or list lets through) the button that has the focus, else the Default button;
        // Escape never closes the window by itself. A key held down in a window that closed on
        // it (a preview) goes on repeating here: a repeat presses nothing.
        QAbstractButton *b = nullptr;
        if (!e->isAutoRepeat()) {
            auto *focus = qobject_cast<QAbstractButton *>(focusWidget());
            const bool bouton = focus && (qobject_cast<QPushButton *>(focus) || qobject_cast<PictureButton *>(focus));
            b = entree && bouton && focus->isEnabled() ? focus : boutonDuStyle(this, entree ? "cvDefault" : "cvCancel");
        }
        if (b) {
            b->click();
            return;
        }
        // A command button marked Default is the dialog's own, which Enter presses below.
        if (!entree) {
            e->ignore();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void Form::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void Form::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Minimising and restoring tell the window as a change of size, so its layout code runs.
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form::setClientSize(int widthTwips, int heightTwips) { resize(toPixels(widthTwips), toPixels(heightTwips)); }

void Form::setFaceColour(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

QColor Form::faceColour() const { return palette().color(QPalette::Window); }

void Form::setFacePicture(const QPixmap &tile)
{
    m_faceTile = tile;
    update();
}

void Form::paintEvent(QPaintEvent *e)
{
    if (!m_faceTile.isNull()) {
        QPainter p(this);
        for (const QPoint pt : tilePositions(size(), m_faceTile.deviceIndependentSize().toSize()))
            p.drawPixmap(pt, m_faceTile);
    }
    QDialog::paintEvent(e);
}

void Form::setFrameless(bool on)
{
    const bool visible = isVisible();
    Qt::WindowFlags f = on ? Qt::Window | Qt::FramelessWindowHint
                           : Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                 Qt::WindowMinimizeButtonHint;
    setWindowFlags(f);
    if (visible)
        show();
}

bool Form::isFrameless() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }

void Form::setKeyPreview(bool on, PreviewScope scope)
{
    m_keyPreview = on;
    m_previewScope = scope;
    if (!on)
        m_keysDown.clear();
    updateAppFilter();
}

void Form::setWheelHook(bool on)
{
    m_wheelHook = on;
    updateAppFilter();
}

void Form::updateAppFilter()
{
    const bool want = m_keyPreview || m_wheelHook;
    if (want == m_appFilter)
        return;
    m_appFilter = want;
    if (want)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Form::event(QEvent *e)
{
    // Switching between two of the program's windows activates the one brought forward; a
    // message box or chooser closing gives the activation back to the window that had it, which
    // hears nothing. The activation after a modal window is told by showModal itself.
    QWidget *modal = QApplication::activeModalWidget();
    if (e->type() == QEvent::WindowActivate && activeWindowObject() != this && m_loaded && isVisible() &&
        (!modal || modal == this))
        fireActivate();
    return QDialog::event(e);
}

bool Form::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::Wheel)
        return QDialog::eventFilter(watched, e);
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != this)
        return false;
    if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && m_keyPreview && !m_resending) {
        // The key reaches the focus widget first, then its parents: preview it once.
        QWidget *first = focusWidget() ? focusWidget() : this;
        if (w != first)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        // A key typed in a box is the box's; the release of a key the window saw pressed is the
        // window's wherever the focus went meanwhile.
        if (m_previewScope == PreviewScope::OutsideBoxes && dansUneBoite(first, this)
            && !(t == QEvent::KeyRelease && m_keysDown.contains(ke->key())))
            return false;
        int code = ke->key();
        // A key held down in another window (a preview closed on it) repeats here. The window
        // system gives each repeat as a release and a press of one time stamp, which the toolkit
        // does not always tell for a repeat: a press at the time of the release of a key this
        // window never saw pressed is one.
        static constexpr char HeldElsewhere[] = "cvKeyHeldElsewhere";
        const QVariantList ailleurs = property(HeldElsewhere).toList();
        if (t == QEvent::KeyRelease) {
            // A key held down repeats its press only; a key pressed elsewhere is not ours.
            if (!m_keysDown.contains(code))
                setProperty(HeldElsewhere, QVariantList{code, QVariant::fromValue(ke->timestamp())});
            if (ke->isAutoRepeat() || !m_keysDown.remove(code))
                return false;
            Form_KeyUp(code, ke->modifiers());
            return code == 0;
        }
        const quint64 lacheAilleurs = ailleurs.size() == 2 && ailleurs.at(0).toInt() == code ? ailleurs.at(1).toULongLong() : 0;
        const bool repete = ke->isAutoRepeat() || (lacheAilleurs != 0 && ke->timestamp() - lacheAilleurs <= 1);
        if (repete && !m_keysDown.contains(code))
            return true;
        // Escape is the Cancel button's before the window's filters and the control see it.
        if (estEchap(ke) && !repete) {
            if (QAbstractButton *annuler = boutonDuStyle(this, "cvCancel")) {
                annuler->click();
                return true;
            }
        }
        m_keysDown.insert(code);
        Form_KeyDown(code, ke->modifiers());
        if (code == 0)
            return true;
        const int typed = codeCaractere(ke);
        if (typed == 0)
            return false;
        int ascii = typed;
        Form_KeyPress(ascii);
        if (ascii == 0)
            return true;
        if (ascii != typed) {
            // The window changed the character: the control receives the new one instead.
            const int touche = typed < 32 ? int(Qt::Key_unknown) : ke->key();
            QKeyEvent changed(QEvent::KeyPress, touche, ke->modifiers(), QString(QChar(ascii)));
            m_resending = true;
            QApplication::sendEvent(w, &changed);
            m_resending = false;
            return true;
        }
        return false;
    }
    if (t == QEvent::Wheel && m_wheelHook) {
        // A scroll area hands the same turn on to its scroll bar, and a turn a control
        // ignores goes on to its parents: tell the window once per turn.
        auto *we = static_cast<QWheelEvent *>(e);
        if (e == m_lastWheel && we->timestamp() == m_lastWheelTime)
            return false;
        m_lastWheel = e;
        m_lastWheelTime = we->timestamp();
        const QPoint g = we->globalPosition().toPoint();
        return MouseWheel(we->buttons(), we->angleDelta().y(), g.x(), g.y());
    }
    return false;
}

} // namespace Forms

#include "Ctl.h"

#include "Forms.h"
#include "TextList.h"
#include "Timer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Forms {

namespace {

// Set on a label that fitToRoom fits: the widening of captions leaves its letters to it.
constexpr char AjusteALaPlace[] = "cvAjusteALaPlace";

} // namespace

namespace {
constexpr const char *TagProperty = "cvTag";
constexpr const char *NameProperty = "cvName";
constexpr const char *IndexProperty = "cvIndex";
constexpr const char *CaptionProperty = "caption";
} // namespace

int left(const QWidget *w) { return toTwips(w->x()); }
int top(const QWidget *w) { return toTwips(w->y()); }
int width(const QWidget *w) { return toTwips(w->width()); }
int height(const QWidget *w) { return toTwips(w->height()); }

void setLeft(QWidget *w, int twips) { w->move(toPixels(twips), w->y()); }
void setTop(QWidget *w, int twips) { w->move(w->x(), toPixels(twips)); }
void setWidth(QWidget *w, int twips) { w->resize(std::max(0, toPixels(twips)), w->height()); }
void setHeight(QWidget *w, int twips) { w->resize(w->width(), std::max(0, toPixels(twips))); }

void move(QWidget *w, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    const int wd = widthTwips < 0 ? w->width() : toPixels(widthTwips);
    const int ht = heightTwips < 0 ? w->height() : toPixels(heightTwips);
    w->setGeometry(toPixels(leftTwips), toPixels(topTwips), wd, ht);
}

bool isVisible(const QWidget *w)
{
    // A control hidden by code carries WA_WState_Hidden; one merely inside a hidden window
    // does not: a control counts as visible when code has not hidden it, even before its
    // window shows.
    return !w->isHidden();
}

void setVisible(QWidget *w, bool visible) { w->setVisible(visible); }

bool isEnabled(const QObject *o)
{
    if (auto *t = qobject_cast<const Timer *>(o))
        return t->isEnabled();
    if (auto *w = qobject_cast<const QWidget *>(o))
        return w->isEnabled();
    return false;
}

void setEnabled(QObject *o, bool enabled)
{
    if (auto *t = qobject_cast<Timer *>(o))
        t->setEnabled(enabled);
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->setEnabled(enabled);
}

QString text(const QObject *o)
{
    if (auto *l = qobject_cast<const QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(o))
        return g->title();
    if (auto *e = qobject_cast<const QLineEdit *>(o))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(o))
        return t->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(o))
        return c->currentText();
    if (auto *lw = qobject_cast<const QListWidget *>(o))
        return lw->currentItem() ? lw->currentItem()->text() : QString();
    if (auto *tl = qobject_cast<const TextList *>(o))
        return tl->currentText();
    if (auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow())
        return w->windowTitle();
    return o->property(CaptionProperty).toString();
}

void setTextWholeLines(QLabel *l, const QString &text)
{
    l->setToolTip(QString());
    l->setText(text);
    const auto tient = [l] { return l->heightForWidth(l->width()) <= l->height(); };
    if (tient())
        return;
    const QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    QString lignes = text;
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString pourMise = lignes;
    pourMise.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout mise(pourMise, l->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(option);
    std::vector<int> debuts;
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(zone.width());
        debuts.push_back(ligne.textStart());
    }
    mise.endLayout();
    const QString points(QChar(0x2026));
    // The lines the height holds by the font's spacing, fewer if the label wraps differently.
    for (int n = std::min(int(debuts.size()), std::max(1, zone.height() / std::max(1, fm.lineSpacing()))); n >= 1; --n) {
        const int fin = debuts[size_t(n - 1)];
        QString reste = lignes.mid(fin);
        reste.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QString derniere = fm.elidedText(reste, Qt::ElideRight, zone.width() - fm.horizontalAdvance(points));
        if (!derniere.endsWith(points))
            derniere += points;
        l->setText(lignes.left(fin) + derniere);
        if (tient() || n == 1)
            break;
    }
    l->setToolTip(text);
}

namespace {

// The width the caption needs, 0 for a control that does not widen to its caption.
int widthForCaption(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull() || !(l->alignment() & Qt::AlignLeft)
            || l->property("cvAutoSize").toBool())
            return 0;
        int texte = 0;
        for (const QString &ligne : l->text().split(QLatin1Char('\n')))
            texte = std::max(texte, l->fontMetrics().horizontalAdvance(ligne));
        return texte + l->width() - l->contentsRect().width() + 2 * l->margin();
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return static_cast<const QAbstractButton *>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title().isEmpty() ? 0 : g->fontMetrics().horizontalAdvance(g->title()) + 12;
    // Only the text boxes that ask for it (a number's digits): a path or a title scrolls in its box.
    if (const auto *t = qobject_cast<const QLineEdit *>(w)) {
        if (t->text().isEmpty() || !t->property("cvWidenToText").toBool())
            return 0;
        // The box's frame and margins around its text, as the box lays it out (2 pixels each
        // side inside its contents).
        QStyleOptionFrame o;
        o.initFrom(t);
        o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
        const QMargins m = t->textMargins();
        const int place = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t).width() - m.left() - m.right() - 4;
        return t->fontMetrics().horizontalAdvance(t->text()) + t->width() - place;
    }
    return 0;
}

// A caption still wider than its control after widening is set in narrower letters, down to 85%
// of their width; widenToCaption measures again in the design's letters, so a caption that fits
// again reads at full width.
void condenseToCaption(QWidget *w)
{
    if (widthForCaption(w) <= w->width())
        return;
    // The design's stretch is kept so that a shorter caption set later reads at full width again.
    QVariant design = w->property("cvDesignStretch");
    if (!design.isValid()) {
        design = w->font().stretch() > 0 ? w->font().stretch() : int(QFont::Unstretched);
        w->setProperty("cvDesignStretch", design);
    }
    const int plein = design.toInt();
    QFont f = w->font();
    auto applique = [&](int stretch) {
        if (f.stretch() == stretch)
            return;
        // A frame's controls keep the font they read before its title narrows.
        if (qobject_cast<QGroupBox *>(w))
            for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!c->testAttribute(Qt::WA_SetFont)) {
                    QFont propre = c->font();
                    propre.setResolveMask(QFont::AllPropertiesResolved);
                    c->setFont(propre);
                }
        f.setStretch(stretch);
        w->setFont(f);
    };
    for (int stretch = plein; widthForCaption(w) > w->width() && stretch > plein * 85 / 100;) {
        stretch = std::max(plein * 85 / 100, stretch - 3);
        applique(stretch);
    }
}

// The last pixel column a control may reach on its right: short of its container's edge and
// of the next control beside it.
int limitOnRight(const QWidget *w, const QWidget *parent)
{
    const QRect r = w->geometry();
    int limite = parent->contentsRect().right() - (qobject_cast<const QGroupBox *>(parent) ? 2 : 0);
    for (const QObject *o : parent->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect g = s->geometry();
        // A control under this one (a picture behind the captions) or to its left does not bound it.
        if (g.contains(r) || g.left() <= r.left() || g.bottom() < r.top() || g.top() > r.bottom())
            continue;
        limite = std::min(limite, g.left() - 2);
    }
    return limite;
}

} // namespace

void widenToCaption(QWidget *w)
{
    QWidget *parent = w ? w->parentWidget() : nullptr;
    if (!parent || w->isWindow())
        return;
    // A counter fitted to its room is fitted again: its letters are those its room allows.
    if (auto *l = qobject_cast<QLabel *>(w); l && l->property(AjusteALaPlace).toBool()) {
        fitToRoom(l);
        return;
    }
    // Measured in the design's letters: a caption narrowed before may now fit whole.
    if (const QVariant design = w->property("cvDesignStretch"); design.isValid() && w->font().stretch() != design.toInt()) {
        QFont f = w->font();
        f.setStretch(design.toInt());
        w->setFont(f);
    }
    const int besoin = widthForCaption(w);
    if (besoin <= w->width())
        return;
    const QRect r = w->geometry();
    const int limite = limitOnRight(w, parent);
    const int largeur = std::min(besoin, limite - r.left() + 1);
    if (largeur > w->width())
        w->resize(largeur, w->height());
    condenseToCaption(w);
}

void fitToText(QLabel *l)
{
    if (!l->wordWrap() && l->pixmap().isNull()) {
        // The size hint counts each letter's advance: slanting letters reach past it at both
        // ends, by their bearing and the pixel of their smoothed edge, and a label flush with
        // its text would cut them.
        int gauche = 0;
        int droite = 0;
        if (l->font().italic() && !l->text().isEmpty()) {
            const QFontMetrics m(l->fontMetrics());
            for (const QString &ligne : l->text().split(QLatin1Char('\n'))) {
                if (ligne.isEmpty())
                    continue;
                const QRect encre = m.tightBoundingRect(ligne);
                gauche = std::max({gauche, -m.leftBearing(ligne.front()), -encre.left()});
                droite = std::max({droite, -m.rightBearing(ligne.back()),
                                   encre.right() + 1 - m.horizontalAdvance(ligne)});
            }
            gauche += 1;
            droite += 1;
        }
        // Only the room given here is taken back when the letters stand upright again.
        if (gauche > 0 || l->property("cvSlantRoom").toBool()) {
            const QMargins marges = l->contentsMargins();
            l->setContentsMargins(gauche, marges.top(), droite, marges.bottom());
            l->setProperty("cvSlantRoom", gauche > 0);
        }
    }
    l->adjustSize();
}

namespace {

// A counter's letters at `etirement` percent of their width and `taille` (points or pixels, as
// the design gave its size), the label sized to its text.
void appliqueLettres(QLabel *l, int etirement, double taille)
{
    QFont f = l->font();
    f.setStretch(etirement);
    if (f.pointSizeF() <= 0)
        f.setPixelSize(std::max(1, int(std::lround(taille))));
    else
        f.setPointSizeF(taille);
    l->setFont(f);
    l->adjustSize();
}

// The design's width and size of a counter's letters, kept the first time it is fitted.
std::pair<int, double> lettresDuDessin(QLabel *l)
{
    const QFont f = l->font();
    QVariant stretch = l->property("cvDesignStretch"), taille = l->property("cvDesignSize");
    if (!stretch.isValid())
        l->setProperty("cvDesignStretch", stretch = f.stretch() > 0 ? f.stretch() : int(QFont::Unstretched));
    if (!taille.isValid())
        l->setProperty("cvDesignSize", taille = f.pointSizeF() <= 0 ? double(f.pixelSize()) : f.pointSizeF());
    return {stretch.toInt(), taille.toDouble()};
}

} // namespace

void designLetters(QLabel *l)
{
    if (!l)
        return;
    const auto [etirement, taille] = lettresDuDessin(l);
    appliqueLettres(l, etirement, taille);
}

void fitToRoom(QLabel *l)
{
    QWidget *parent = l ? l->parentWidget() : nullptr;
    if (!parent)
        return;
    l->setProperty(AjusteALaPlace, true);
    // The design's letters first: a number that fits again reads at full width and size.
    const auto [plein, grand] = lettresDuDessin(l);
    appliqueLettres(l, plein, grand);
    const int place = limitOnRight(l, parent) - l->x() + 1;
    // Narrower letters down to 70% of their width, then smaller ones down to 60% of their size.
    int etirement = plein;
    while (l->width() > place && etirement > plein * 70 / 100) {
        etirement = std::max(plein * 70 / 100, etirement - 5);
        appliqueLettres(l, etirement, grand);
    }
    for (double t = grand; l->width() > place && t > grand * 0.6;) {
        t = std::max(grand * 0.6, t - grand * 0.05);
        appliqueLettres(l, etirement, t);
    }
}

void setText(QObject *o, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(text);
        widenToCaption(l);
        // An auto-sized label sizes itself to its caption; a
        // right-aligned one keeps its right edge, where the value it names stands.
        if (l->property("cvAutoSize").toBool()) {
            const int droite = l->x() + l->width();
            fitToText(l);
            if (l->alignment() & Qt::AlignRight)
                l->move(droite - l->width(), l->y());
        }
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(text);
        widenToCaption(b);
    } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(text);
        widenToCaption(g);
    }
    else if (auto *e = qobject_cast<QLineEdit *>(o))
        e->setText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(o))
        t->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(o)) {
        if (c->isEditable())
            c->setEditText(text);
        else if (const int i = c->findText(text); i >= 0)
            c->setCurrentIndex(i);
    } else if (auto *lw = qobject_cast<QListWidget *>(o)) {
        const auto found = lw->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty())
            lw->setCurrentItem(found.first());
    } else if (auto *tl = qobject_cast<TextList *>(o)) {
        if (const int row = tl->find(text); row >= 0)
            tl->setCurrentRow(row);
    } else if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
        w->setWindowTitle(text);
    else
        o->setProperty(CaptionProperty, text);
}

namespace {

// The first place in [first, last) where `before` stops holding (it holds for a prefix), looked
// for from the start in growing steps: a short prefix costs few comparisons.
template<class Pred>
QString *gallop(QString *first, QString *last, Pred before)
{
    const qsizetype n = last - first;
    qsizetype low = 0, step = 1;
    while (low + step < n && before(first[low + step])) {
        low += step;
        step *= 2;
    }
    return std::partition_point(first + low, first + std::min(low + step, n), before);
}

// Merges the sorted runs [a, m) and [m, b) of `from` into the same places of `to`, block by
// block (the left run first among equal texts).
void mergeRuns(QString *from, QString *to, qsizetype a, qsizetype m, qsizetype b)
{
    QString *i = from + a, *j = from + m, *out = to + a;
    QString *const endI = from + m, *const endJ = from + b;
    while (i != endI && j != endJ) {
        QString *k = gallop(i, endI, [j](const QString &t) { return !(*j < t); });
        out = std::move(i, k, out);
        i = k;
        if (i == endI)
            break;
        k = gallop(j, endJ, [i](const QString &t) { return t < *i; });
        out = std::move(j, k, out);
        j = k;
    }
    out = std::move(i, endI, out);
    std::move(j, endJ, out);
}

// Sorts ascending, stable, in a time that follows how far the items are from their order: the
// runs already in order are merged two by two, a block at a time. The titles a search reads in
// the base's order of titles come in a few long runs (accented initials apart, for instance).
void sortByRuns(QStringList &items)
{
    const qsizetype n = items.size();
    std::vector<qsizetype> bounds{0};
    for (qsizetype i = 1; i < n; ++i)
        if (items.at(i) < items.at(i - 1))
            bounds.push_back(i);
    bounds.push_back(n);
    if (bounds.size() <= 2)
        return;
    QStringList other(n);
    QString *from = items.data(), *to = other.data();
    while (bounds.size() > 2) {
        std::vector<qsizetype> merged{0};
        for (size_t k = 0; k + 2 < bounds.size(); k += 2) {
            mergeRuns(from, to, bounds[k], bounds[k + 1], bounds[k + 2]);
            merged.push_back(bounds[k + 2]);
        }
        // An odd run left over goes on as it is.
        if (bounds.size() % 2 == 0) {
            const qsizetype last = bounds[bounds.size() - 2];
            std::move(from + last, from + n, to + last);
            merged.push_back(n);
        }
        bounds = std::move(merged);
        std::swap(from, to);
    }
    if (from == other.data())
        items = std::move(other);
}

} // namespace

void setItems(QListWidget *l, QStringList items)
{
    l->clear();
    const bool sorted = l->isSortingEnabled();
    if (sorted) {
        // A list item compares its text unit by unit, as QString's own order does; a sorted
        // list box sorts ascending.
        sortByRuns(items);
        l->setSortingEnabled(false);
    }
    l->addItems(items);
    l->setSortingEnabled(sorted);
}

void sortTexts(QStringList &items) { sortByRuns(items); }

QString tag(const QObject *o) { return o->property(TagProperty).toString(); }
void setTag(QObject *o, const QString &tag) { o->setProperty(TagProperty, tag); }

QString controlName(const QObject *o)
{
    const QVariant v = o->property(NameProperty);
    return v.isValid() ? v.toString() : o->objectName();
}

int controlIndex(const QObject *o)
{
    const QVariant v = o->property(IndexProperty);
    return v.isValid() ? v.toInt() : -1;
}

} // namespace Forms

#include "MiseEnPage.h"

#include "Form.h"
#include "TextList.h"
#include "Widgets.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QScopedValueRollback>
#include <QtTest>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cvtest {

namespace {

int largeurTexte(const QWidget *w, const QString &texte)
{
    int l = 0;
    for (const QString &ligne : texte.split(QLatin1Char('\n')))
        l = std::max(l, w->fontMetrics().horizontalAdvance(ligne));
    return l;
}

bool elidee(const QString &texte) { return texte.contains(QChar(0x2026)); }

// A control whose own children are parts of it, not controls of the window.
bool composite(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
           || qobject_cast<const QCalendarWidget *>(w) || qobject_cast<const QTabBar *>(w);
}

// What the user sees as a control: a caption, a field, a list, a framed area, a picture.
bool controleVisible(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().isEmpty() || !l->pixmap().isNull();
    if (const auto *p = qobject_cast<const Forms::PictureBox *>(w))
        return !p->picture().isNull();
    if (qobject_cast<const QGroupBox *>(w) || composite(w))
        return true;
    if (const auto *f = qobject_cast<const QFrame *>(w))
        return f->frameShape() != QFrame::NoFrame;
    return false;
}

// Where a caption's letters lie in its control (the control's own coordinates), or an empty
// rectangle for a control without a caption.
QRect zoneTexte(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
        const QRect c = l->contentsRect();
        const QSize taille = l->wordWrap()
                                 ? QSize(c.width(), l->fontMetrics()
                                                        .boundingRect(QRect(0, 0, c.width(), 100000),
                                                                      int(l->alignment()) | Qt::TextWordWrap, l->text())
                                                        .height())
                                 : QSize(largeurTexte(l, l->text()),
                                         l->fontMetrics().height() * int(l->text().count(QLatin1Char('\n')) + 1));
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), taille, c);
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty())
        return QRect(6, 0, largeurTexte(g, g->title()) + 6, g->fontMetrics().height());
    if (const auto *p = qobject_cast<const Forms::Panel3D *>(w); p && !p->caption().isEmpty()) {
        // The panel drawn alone, without its controls: its caption's letters are the pixels
        // that differ from its face (the bevels along the edges left out).
        QImage seul(p->size(), QImage::Format_RGB32);
        const_cast<Forms::Panel3D *>(p)->render(&seul, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QRgb face = seul.pixel(p->width() / 2, 3);
        QRect lettres;
        for (int y = 3; y < seul.height() - 3; ++y)
            for (int x = 3; x < seul.width() - 3; ++x)
                if (seul.pixel(x, y) != face)
                    lettres |= QRect(x, y, 1, 1);
        return lettres;
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *b = static_cast<const QAbstractButton *>(w);
        return b->text().isEmpty() ? QRect() : QRect(QPoint(0, 0), QSize(b->sizeHint().width(), b->height()));
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter,
                                   QSize(largeurTexte(b, b->text()), b->fontMetrics().height()), b->rect());
    return {};
}

// A rectangle of `w` in the window's coordinates, as far as `w` and its containers show it.
QRect partVisible(const QWidget *w, const QRect &r, const QWidget *fenetre)
{
    QRect vu =
        QRect(w->mapTo(fenetre, r.topLeft()), r.size()).intersected(QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()));
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        vu = vu.intersected(QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size()));
        if (p == fenetre)
            break;
    }
    return vu;
}

QString texteDe(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (const auto *p = qobject_cast<const Forms::Panel3D *>(w))
        return p->caption();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return {};
}

} // namespace

QStringList TextesCoupes(const QWidget *fenetre)
{
    QStringList coupes;
    for (const QWidget *w : fenetre->findChildren<QWidget *>()) {
        QString texte;
        int place = 0, besoin = 0;
        if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty()) {
            texte = l->text();
            place = l->contentsRect().width();
            besoin = l->wordWrap() ? 0 : largeurTexte(l, texte);
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty()) {
            texte = g->title();
            place = g->width();
            besoin = largeurTexte(g, texte) + 12; // the frame's line on each side of the title
        } else if (const auto *c = qobject_cast<const QCheckBox *>(w); c && !c->text().isEmpty()) {
            texte = c->text();
            place = c->width();
            besoin = c->sizeHint().width();
        } else if (const auto *o = qobject_cast<const QRadioButton *>(w); o && !o->text().isEmpty()) {
            texte = o->text();
            place = o->width();
            besoin = o->sizeHint().width();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty()) {
            texte = b->text();
            place = b->width();
            besoin = largeurTexte(b, texte) + 4;
        }
        // A word-wrapped label may end its last whole line with an ellipsis, its tooltip whole;
        // its lines must all show in its height.
        const auto *enLignes = qobject_cast<const QLabel *>(w);
        bool coupe = besoin > place || (elidee(texte) && !(enLignes && enLignes->wordWrap()));
        if (enLignes && enLignes->wordWrap() && !texte.isEmpty() && enLignes->pixmap().isNull())
            coupe = coupe || zoneTexte(w).height() > enLignes->contentsRect().height() + 1;
        // A caption whose end its container hides (the control runs past the container's edge
        // on the right or the left; a text that scrolls up through its box is meant to).
        if (!coupe && w->isVisibleTo(fenetre)) {
            const QRect zone = zoneTexte(w).intersected(w->rect());
            const QRect vu = partVisible(w, zone, fenetre);
            coupe = !zone.isEmpty() && vu.height() > 0 && vu.width() < zone.width() - 1;
        }
        if (coupe)
            coupes << w->objectName() + QStringLiteral(": ") + texte;
        // Items of lists (on one line, or wrapped) and drop-down lists: each reads whole.
        if (const auto *l = qobject_cast<const QListWidget *>(w); l && !l->wordWrap()) {
            const bool coche = l->count() > 0 && l->item(0)->data(Qt::CheckStateRole).isValid();
            // From the list's own width: a list on a hidden tab has not laid its view out yet.
            const bool defile = l->count() * l->sizeHintForRow(0) > l->height() - 2 * l->frameWidth();
            const int largeur = l->width() - 2 * l->frameWidth() - (coche ? 26 : 8)
                                - (defile ? l->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
            for (int i = 0; i < l->count(); ++i)
                if (largeurTexte(l, l->item(i)->text()) > largeur)
                    coupes << w->objectName() + QStringLiteral(": ") + l->item(i)->text();
        } else if (const auto *t = qobject_cast<const Forms::TextList *>(w); t && !t->wordWrap()) {
            const bool defile = t->count() * t->sizeHintForRow(0) > t->height() - 2 * t->frameWidth();
            const int largeur = t->width() - 2 * t->frameWidth() - 8
                                - (defile ? t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
            for (const QString &item : t->items())
                if (largeurTexte(t, item) > largeur)
                    coupes << w->objectName() + QStringLiteral(": ") + item;
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                if (largeurTexte(c, c->itemText(i)) > c->width() - 26)
                    coupes << w->objectName() + QStringLiteral(": ") + c->itemText(i);
        }
    }
    return coupes;
}

namespace {

double luminance(const QColor &c)
{
    const auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

// The colour that more than half of `zone` shows (the caption's own colour left out), if any.
std::optional<QColor> fondUni(const QImage &image, const QRect &zone, QRgb lettres)
{
    QHash<QRgb, int> comptes;
    int total = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFFu;
            if (p == (lettres & 0xFFFFFFu))
                continue;
            ++comptes[p];
            ++total;
        }
    QRgb plus = 0;
    int n = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > n) {
            n = it.value();
            plus = it.key();
        }
    if (total == 0 || 2 * n <= total)
        return std::nullopt;
    return QColor::fromRgb(plus);
}

} // namespace

double Contraste(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList ContrastesFaibles(const QWidget *fenetre)
{
    QStringList faibles;
    const QImage image = const_cast<QWidget *>(fenetre)->grab().toImage();
    const qreal echelle = image.devicePixelRatio();
    for (const QWidget *w : fenetre->findChildren<QWidget *>()) {
        // Greyed controls are not measured, as WCAG leaves them out.
        if (!w->isVisibleTo(fenetre) || !w->isEnabled())
            continue;
        QString texte;
        QRect zone(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        if (const auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull()) {
            texte = Qt::mightBeRichText(l->text()) ? QString() : l->text();
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            texte = g->title();
            zone.setSize(QSize(std::min(g->width(), largeurTexte(g, texte) + 16), g->fontMetrics().height()));
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            texte = static_cast<const QAbstractButton *>(w)->text();
        }
        if (texte.trimmed().isEmpty())
            continue;
        const QColor lettres = w->palette().color(w->foregroundRole());
        const QRect pixels = QRectF(QPointF(zone.topLeft()) * echelle, QSizeF(zone.size()) * echelle).toRect();
        const std::optional<QColor> fond = fondUni(image, pixels, lettres.rgb());
        if (!fond)
            continue;
        // WCAG's large letters: 18 points, or 14 points in bold.
        const QFont police = w->font();
        const bool grandes = police.pointSizeF() >= 18 || (police.bold() && police.pointSizeF() >= 14);
        const double ratio = Contraste(lettres, *fond);
        if (ratio < (grandes ? 3.0 : 4.5))
            faibles << w->objectName() + QStringLiteral(": ") + texte
                           + QStringLiteral(" (%1:1 on %2)").arg(ratio, 0, 'f', 1).arg(fond->name());
    }
    return faibles;
}

namespace {

// Whether `nom` is `motif`, or an element of the control array "name_*" that `motif` names.
bool nomPermis(const QString &motif, const QString &nom)
{
    if (!motif.endsWith(QLatin1String("_*")))
        return motif == nom;
    const QString prefixe = motif.chopped(1);
    bool nombre = false;
    return nom.startsWith(prefixe) && (nom.mid(prefixe.size()).toInt(&nombre), nombre);
}

bool pairePermise(const QStringList &permis, const QString &a, const QString &b)
{
    const QString separateur = QStringLiteral(" / ");
    return std::any_of(permis.begin(), permis.end(), [&](const QString &p) {
        const QString premier = p.section(separateur, 0, 0), second = p.section(separateur, 1);
        return (nomPermis(premier, a) && nomPermis(second, b)) || (nomPermis(premier, b) && nomPermis(second, a));
    });
}

} // namespace

QStringList Chevauchements(const QWidget *fenetre, const QStringList &permis)
{
    QStringList paires;
    QList<const QWidget *> conteneurs{fenetre};
    while (!conteneurs.isEmpty()) {
        const QWidget *conteneur = conteneurs.takeFirst();
        QList<const QWidget *> controles;
        for (const QObject *o : conteneur->children()) {
            const auto *w = qobject_cast<const QWidget *>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(fenetre))
                continue;
            if (!composite(w))
                conteneurs << w;
            if (controleVisible(w))
                controles << w;
        }
        for (int i = 0; i < controles.size(); ++i)
            for (int j = i + 1; j < controles.size(); ++j) {
                const QWidget *a = controles.at(i), *b = controles.at(j);
                if (!a->geometry().intersects(b->geometry()))
                    continue;
                if (!pairePermise(permis, a->objectName(), b->objectName()))
                    paires << a->objectName() + QStringLiteral(" / ") + b->objectName();
            }
    }
    return paires;
}

namespace {

// Whether `haut` is painted over `bas`: a control over its containers, a later sibling (or
// what it holds) over an earlier one.
bool peintDessus(const QWidget *haut, const QWidget *bas)
{
    QList<const QWidget *> lignee;
    for (const QWidget *w = haut; w; w = w->parentWidget())
        lignee.prepend(w);
    QList<const QWidget *> autre;
    for (const QWidget *w = bas; w; w = w->parentWidget())
        autre.prepend(w);
    int i = 0;
    while (i < lignee.size() && i < autre.size() && lignee.at(i) == autre.at(i))
        ++i;
    if (i == autre.size())
        return true; // `bas` holds `haut`
    if (i == lignee.size())
        return false; // `haut` holds `bas`
    const QObjectList freres = lignee.at(i - 1)->children();
    return freres.indexOf(const_cast<QWidget *>(lignee.at(i))) > freres.indexOf(const_cast<QWidget *>(autre.at(i)));
}

} // namespace

QStringList TextesCouverts(const QWidget *fenetre, const QStringList &permis)
{
    QStringList couverts;
    QList<const QWidget *> controles;
    for (const QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenetre) || w->isWindow() || !controleVisible(w))
            continue;
        bool partie = false; // a part of a composite control (a list's scroll bar ...)
        for (const QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
            partie = partie || composite(p);
        if (!partie)
            controles << w;
    }
    for (const QWidget *w : std::as_const(controles)) {
        const QRect zone = zoneTexte(w).intersected(w->rect());
        if (zone.isEmpty() || texteDe(w).trimmed().isEmpty())
            continue;
        const QRect lettres = partVisible(w, zone, fenetre);
        for (const QWidget *autre : std::as_const(controles)) {
            if (autre == w || autre->isAncestorOf(w) || !peintDessus(autre, w))
                continue;
            const QRect dessus = partVisible(autre, autre->rect(), fenetre).intersected(lettres);
            // A stroke of a letter or more: 3 pixels each way.
            if (dessus.width() < 3 || dessus.height() < 3)
                continue;
            // A deliberate overlap of what holds either control holds for both.
            bool permise = false;
            for (const QWidget *a = autre; a && a != fenetre && !permise; a = a->parentWidget())
                for (const QWidget *b = w; b && b != fenetre && !permise; b = b->parentWidget())
                    permise = pairePermise(permis, b->objectName(), a->objectName());
            if (!permise)
                couverts << w->objectName() + QStringLiteral(": ") + texteDe(w) + QStringLiteral(" (under ")
                                + autre->objectName() + QLatin1Char(')');
        }
        // A frame's line through the caption of a control inside the frame.
        if (const auto *g = qobject_cast<const QGroupBox *>(w->parentWidget()); g && !g->isFlat()) {
            const QRect cadre = g->rect().adjusted(0, g->title().isEmpty() ? 0 : g->fontMetrics().height() / 2, 0, 0);
            const QRect dans = QRect(w->mapTo(g, zone.topLeft()), zone.size());
            const QRect interieur = cadre.adjusted(2, 2, -2, -2);
            if (dans.intersects(cadre) && !interieur.contains(dans))
                couverts << w->objectName() + QStringLiteral(": ") + texteDe(w) + QStringLiteral(" (on the line of ")
                                + g->objectName() + QLatin1Char(')');
        }
    }
    return couverts;
}

namespace {

QString NomDe(const QWidget *w)
{
    if (const auto *f = qobject_cast<const Forms::Form *>(w))
        return f->className();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

QStringList Fautes(const QWidget *w, const QStringList &permis)
{
    QStringList fautes;
    const QString nom = NomDe(w);
    for (const QString &c : TextesCoupes(w))
        fautes << nom + QStringLiteral(": caption cut: ") + c;
    for (const QString &c : Chevauchements(w, permis))
        fautes << nom + QStringLiteral(": overlap: ") + c;
    for (const QString &c : TextesCouverts(w, permis))
        fautes << nom + QStringLiteral(": caption covered: ") + c;
    for (const QString &c : ContrastesFaibles(w))
        fautes << nom + QStringLiteral(": low contrast: ") + c;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    if (!ecran.contains(w->frameGeometry()))
        fautes << nom + QStringLiteral(": beyond the screen: %1,%2 %3x%4")
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height());
    return fautes;
}

namespace {

void Ferme(QWidget *w)
{
    if (auto *f = qobject_cast<Forms::Form *>(w)) {
        f->unload();
        // A window that keeps itself open on the program's unload (the main window) is hidden.
        if (f->isVisible())
            f->hide();
    } else if (auto *b = qobject_cast<QMessageBox *>(w)) {
        QAbstractButton *bouton = b->escapeButton() ? b->escapeButton() : b->buttons().value(b->buttons().size() - 1);
        if (bouton)
            bouton->click();
        else
            b->reject();
    } else if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

QList<QWidget *> FenetresVisibles()
{
    QList<QWidget *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w))
            r << w;
    return r;
}

} // namespace

Parcours ParcourtFenetres(const std::function<void()> &ouvre, const std::function<QStringList(const QString &)> &permis)
{
    const QList<QWidget *> avant = FenetresVisibles();
    Parcours p;
    // Each window that comes up is looked at once it has settled, then closed.
    constexpr qint64 Vue = std::numeric_limits<qint64>::max();
    QHash<QWidget *, qint64> apparues;
    QElapsedTimer horloge;
    horloge.start();
    // With CV_CAPTURES_MISEENPAGE set, each window looked at is saved there as it was seen.
    const QString captures = qEnvironmentVariable("CV_CAPTURES_MISEENPAGE");
    bool occupe = false; // a window is being looked at: the probe waits
    auto regarde = [&](QWidget *w) {
        const QScopedValueRollback<bool> garde_occupe(occupe, true);
        p.vues << NomDe(w);
        // The focus is given as the window becomes active, which a busy machine may delay.
        const QPointer<QWidget> garde(w);
        // Not active in time: the focus is read as it is.
        (void)QTest::qWaitFor([&garde] { return !garde || QApplication::activeWindow() == garde; }, 10000);
        if (!garde)
            return;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != w)
            focus = w->focusWidget();
        // A button of a message box by its caption, a control by its name.
        auto *bouton = qobject_cast<QAbstractButton *>(focus);
        if (bouton && focus->objectName().isEmpty()) {
            p.focus.append({NomDe(w), QStringLiteral("« ") + bouton->text().remove(QLatin1Char('&')) + QStringLiteral(" »")});
        } else {
            while (focus && focus != w && focus->objectName().isEmpty())
                focus = focus->parentWidget();
            p.focus.append({NomDe(w), focus && focus != w ? focus->objectName() : QString()});
        }
        if (!captures.isEmpty()) {
            const QSize ecran = QGuiApplication::primaryScreen()->size();
            w->grab().save(QStringLiteral("%1/%2_%3x%4.png").arg(captures, NomDe(w)).arg(ecran.width()).arg(ecran.height()));
        }
        if (qobject_cast<Forms::Form *>(w))
            p.fautes << Fautes(w, permis(NomDe(w)));
        else if (auto *b = qobject_cast<QMessageBox *>(w))
            p.vues.last() += QStringLiteral(" « ") + b->text() + QStringLiteral(" »");
        Ferme(w);
    };
    QTimer sonde;
    sonde.setInterval(30);
    // The modal window in front, or else the new windows once settled.
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (occupe)
            return;
        QList<QWidget *> nouvelles;
        QWidget *modale = QApplication::activeModalWidget();
        if (modale && modale->isVisible())
            nouvelles << modale;
        else
            for (QWidget *w : FenetresVisibles())
                if (!avant.contains(w))
                    nouvelles << w;
        for (QWidget *w : nouvelles) {
            const qint64 vue = apparues.value(w, -1);
            if (vue < 0)
                apparues.insert(w, horloge.elapsed());
            else if (vue != Vue && horloge.elapsed() - vue > 150) {
                apparues.insert(w, Vue);
                regarde(w);
                return;
            }
        }
    });
    sonde.start();
    ouvre();
    QTest::qWait(300);
    for (QWidget *w : FenetresVisibles())
        if (!avant.contains(w) && w->isVisible() && apparues.value(w, -1) != Vue)
            regarde(w);
    sonde.stop();
    return p;
}

} // namespace cvtest

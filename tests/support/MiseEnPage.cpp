#include "MiseEnPage.h"

#include "Form.h"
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
#include <QtTest>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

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
        // A word-wrapped label may end its last whole line with an ellipsis, its tooltip whole.
        const auto *enLignes = qobject_cast<const QLabel *>(w);
        if (besoin > place || (elidee(texte) && !(enLignes && enLignes->wordWrap())))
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
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                if (largeurTexte(c, c->itemText(i)) > c->width() - 26)
                    coupes << w->objectName() + QStringLiteral(": ") + c->itemText(i);
        }
    }
    return coupes;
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

QString NomDe(const QWidget *w)
{
    if (const auto *f = qobject_cast<const Forms::Form *>(w))
        return f->className();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QStringList Fautes(const QWidget *w, const QStringList &permis)
{
    QStringList fautes;
    const QString nom = NomDe(w);
    for (const QString &c : TextesCoupes(w))
        fautes << nom + QStringLiteral(": caption cut: ") + c;
    for (const QString &c : Chevauchements(w, permis))
        fautes << nom + QStringLiteral(": overlap: ") + c;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    if (!ecran.contains(w->frameGeometry()))
        fautes << nom + QStringLiteral(": beyond the screen: %1,%2 %3x%4")
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height());
    return fautes;
}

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
    auto regarde = [&](QWidget *w) {
        p.vues << NomDe(w);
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

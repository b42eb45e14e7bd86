/*
 * Shared helpers for windows that choose files: they list a folder, read and place a picture, and
 * interpret the keys and clicks of the file list. They keep no state between calls;
 * EvenementListeFichiers only recognises the gesture and leaves the action to the callbacks it
 * receives.
 */
#include "OutilsFenetresFichiers.h"
#include "Images.h"

#include "PopupMenu.h"
#include "Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace Videotheque::editeurs {

QStringList FichiersDuDossier(const QString &dossier, const QStringList &motifs)
{
    QStringList noms;
    const QDir d(dossier);
    for (const QString &n : d.entryList(QDir::Files)) {
        if (n.startsWith(QLatin1Char('.')))
            continue;
        // The first character of a pattern is dropped and the rest compared as a suffix, so
        // "*.jpg" accepts names ending in ".jpg"; a wildcard elsewhere would be taken literally.
        for (const QString &m : motifs)
            if (n.endsWith(m.mid(1), Qt::CaseInsensitive)) {
                // The break that follows keeps a file matching several patterns from being listed
                // twice.
                noms << n;
                break;
            }
    }
    std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names differing only in case are ordered by an exact comparison, which keeps their order
        // the same from one listing to the next.
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

Images::Image LitImageFichier(const QString &chemin, const QWidget *cadre, int marge)
{
    // A margin larger than the frame would give a negative size, hence the floor of 1 by 1.
    // Without a frame the size is invalid and sets no limit.
    const QSize boite = cadre ? (cadre->size() - QSize(marge, marge)).expandedTo(QSize(1, 1)) : QSize();
    return Images::Lit(chemin, boite);
}

QString Raison(const QString &defaut)
{
    return defaut.isEmpty() ? QString() : QStringLiteral("\r\n") + defaut;
}

void PlaceImage(QWidget *image, const QWidget *cadre, const QImage &img, int marge)
{
    const int boiteL = cadre->width() - marge, boiteH = cadre->height() - marge;
    double l = img.width(), h = img.height();
    // Width is fitted first, then height: an 800 x 600 picture in a 200 x 100 box becomes 200 x
    // 150, then about 133 x 100. Each step scales the other side before overwriting its own.
    if (l > boiteL) {
        h = h * boiteL / l;
        l = boiteL;
    }
    if (h > boiteH) {
        l = l * boiteH / h;
        h = boiteH;
    }
    // A very thin picture could round down to 0 and vanish, so each side keeps at least one pixel.
    const int li = qMax(1, qRound(l)), hi = qMax(1, qRound(h));
    if (auto *p = qobject_cast<Forms::PictureBox *>(image))
        p->setPicture(QPixmap::fromImage(img));
    image->setGeometry((cadre->width() - li) / 2, (cadre->height() - hi) / 2, li, hi);
    image->show();
}

QString MenuFichiers(QWidget *fenetre, QWidget *controle, int x, int y, bool recherche)
{
    Forms::PopupMenu menu(fenetre);
    menu.Clear();
    menu.AddItem(QStringLiteral("Actualiser la liste"), 1);
    menu.AddItem(QStringLiteral("-"));
    menu.AddItem(QStringLiteral("Renommer"), 17);
    menu.AddItem(QStringLiteral("Supprimer"), 14);
    if (recherche) {
        menu.AddItem(QStringLiteral("-"));
        menu.AddItem(QStringLiteral("Rechercher le titre au plus près"), 20);
    }
    // The menu belongs to `fenetre`, so the point is converted from the control's coordinates to
    // the window's.
    const QPoint point = controle && fenetre ? controle->mapTo(fenetre, QPoint(x, y)) : QPoint(x, y);
    return menu.Caption(menu.ShowPopupMenu(point));
}

bool EvenementListeFichiers(QListWidget *liste, QObject *controle, QEvent *e, const std::function<void()> &supprime,
                            const std::function<void(QWidget *, int, int)> &menu)
{
    if (controle == liste && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        supprime();
        return true;
    }
    // Qt delivers mouse events of a scrolling list to its viewport, while key presses go to the
    // list itself.
    if (controle == liste->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::RightButton) {
            menu(liste->viewport(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
    }
    return false;
}

bool ToucheEntree(const QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent *>(e)->key();
    // Qt gives the main Enter key and the keypad one different codes.
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace Videotheque::editeurs

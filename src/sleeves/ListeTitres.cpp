/*
 * Reorders a list of film titles and turns drags over a preview box into calls of `depose`; the
 * list itself accepts no drops, so the callback decides what a dropped title changes.
 */
#include "ListeTitres.h"

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

namespace Jaquettes {

QStringList TitresDeLaListe(const QListWidget &liste)
{
    QStringList t;
    for (int i = 0; i < liste.count(); ++i)
        t << liste.item(i)->text();
    return t;
}

bool DeplaceLigne(QListWidget &liste, int sens)
{
    const int i = liste.currentRow();
    const int j = i + sens;
    if (i < 0 || j < 0 || j >= liste.count())
        return false;
    // takeItem hands over ownership and insertItem gives it back; with the line already out, `j`
    // is its final index in both directions.
    QListWidgetItem *item = liste.takeItem(i);
    liste.insertItem(j, item);
    liste.setCurrentRow(j);
    return true;
}

void BrancheDepot(QListWidget &liste, QWidget &boite, QObject &filtre)
{
    liste.setDragEnabled(true);
    liste.setDragDropMode(QAbstractItemView::DragOnly);
    boite.setAcceptDrops(true);
    boite.installEventFilter(&filtre);
}

bool DepotTitre(QListWidget &liste, QEvent *e, const std::function<void(const QString &, QPointF)> &depose)
{
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto *d = static_cast<QDropEvent *>(e);
        if (d->source() != &liste && !d->mimeData()->hasText())
            return false;
        d->acceptProposedAction();
        return true;
    }
    if (e->type() != QEvent::Drop)
        return false;
    auto *d = static_cast<QDropEvent *>(e);
    QString titre = d->mimeData()->text();
    // A list's own drag carries Qt's item format rather than plain text, so the title comes from
    // the selected line.
    if (d->source() == &liste && liste.currentItem())
        titre = liste.currentItem()->text();
    depose(titre, d->position());
    d->acceptProposedAction();
    return true;
}

} // namespace Jaquettes

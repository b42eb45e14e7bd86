#pragma once

#include <QPainter>
#include <QPixmap>

// A picture drawn in code: transparent, smoothed, `trace` paints it.
template<class Trace> QPixmap Dessine(int largeur, int hauteur, Trace &&trace)
{
    QPixmap p(largeur, hauteur);
    p.fill(Qt::transparent);
    {
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        trace(g);
    }
    return p;
}

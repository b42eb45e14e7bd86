#pragma once

// The painted motifs of the picture sets: night skies, stars, spotlights, film strips, curtains,
// projectors. Each draws into the rectangle or at the place it is given, nothing else.
#include <QColor>
#include <QPainter>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

namespace Motifs {

inline const QColor Or(0xe6, 0xc2, 0x7a);
inline const QColor Creme(0xf4, 0xe9, 0xd0);
inline const QColor Acier(0xa8, 0xb8, 0xd0);

struct Palette
{
    QColor haut;   // sky at the top
    QColor bas;    // sky at the bottom
    QColor accent; // stars, frames, titles
};

void Ciel(QPainter &p, const QRectF &r, const Palette &couleurs);
// `nombre` small stars scattered over `r`, a few of them with a glow.
void Etoiles(QPainter &p, const QRectF &r, int nombre, QRandomGenerator &hasard);
// A five-pointed star, with a soft halo when `halo` is set.
void Etoile(QPainter &p, QPointF centre, double rayon, const QColor &couleur, bool halo = true);
// A spotlight beam from `source` towards `cible`, widening to `largeur` at the far end.
void Faisceau(QPainter &p, QPointF source, QPointF cible, double largeur, const QColor &couleur);
// A film strip of `hauteur` along the line from `debut` to `fin`, its frames filled by `vues`.
void Pellicule(QPainter &p, QPointF debut, QPointF fin, double hauteur, const QColor &vues);
// Two halves of a theatre curtain tied back, opening on `ouverture` (0 closed .. 1 wide open).
void Rideau(QPainter &p, const QRectF &r, const QColor &velours, double ouverture);
// A film projector seen from the side, its lens at the right, `taille` its body's width.
void Projecteur(QPainter &p, QPointF base, double taille, const QColor &couleur);
// A reel with its five windows.
void Bobine(QPainter &p, QPointF centre, double rayon, const QColor &couleur, const QColor &fond);
// A clapperboard standing on `base`.
void Clap(QPainter &p, QPointF base, double largeur, const QColor &couleur);
// Rows of theatre seats seen from behind, filling the bottom of `r` up to `hauteur`.
void Fauteuils(QPainter &p, const QRectF &r, double hauteur, const QColor &couleur);
// A shooting star with its trail, from `debut` to the head at `tete`.
void Comete(QPainter &p, QPointF debut, QPointF tete, const QColor &couleur);
// A frame of lit bulbs along the border of `r`.
void Ampoules(QPainter &p, const QRectF &r, double pas, const QColor &couleur);
// A line of roofs along the bottom of `r`.
void Ville(QPainter &p, const QRectF &r, double hauteur, const QColor &couleur, QRandomGenerator &hasard);
// A text fitted to the width of `r`, in the given family, bold when asked.
void Texte(QPainter &p, const QRectF &r, const QString &texte, const QString &famille, double taille,
           const QColor &couleur, bool gras = false, int alignement = Qt::AlignCenter);

} // namespace Motifs

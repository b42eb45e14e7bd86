#pragma once

#include "Surface.h"

#include <QImage>
#include <QList>
#include <QPainter>

// A surface for tests: it draws nothing and logs each operation with its geometry in twips,
// whatever unit the drawing used, so a test checks a layout against its figures (fold
// lines, boxes, text positions). Text is measured on a 1440-dpi picture (one pixel a twip)
// with the same free faces as the real devices.
namespace cvtest {

struct OperationDessin
{
    enum class Genre { Ligne, Rectangle, RectanglePlein, Cercle, Texte, Image, Fond };
    Genre genre = Genre::Ligne;
    QRectF twips;        // line: from topLeft to bottomRight (as given); text: top left corner
    QColor couleur;      // colour of the pen, the fill or the text
    double trait = 0;    // pen width in twips
    QString texte;       // text drawn
    double degres = 0;   // rotation of a text
    QString police;      // Windows font name, size in points, bold
    double taille = 0;
    bool gras = false;
    QSize image;         // size of a painted picture

    // One line such as "ligne 0,0 15420,0 #000000" (figures rounded to the twip), for
    // readable failures.
    QString enClair() const;
};

class BaseEnregistree
{
protected:
    BaseEnregistree();
    QImage m_mesure;
    QPainter m_peintre;
};

class SurfaceEnregistree : private BaseEnregistree, public Jaquettes::Surface
{
public:
    SurfaceEnregistree();

    const QList<OperationDessin> &operations() const { return m_operations; }
    void efface() { m_operations.clear(); }
    QList<OperationDessin> du(OperationDessin::Genre genre) const;
    // The texts drawn, in order, and the first operation that drew `texte` (null if none).
    QStringList textes() const;
    const OperationDessin *texte(const QString &texte) const;
    QString journal() const;

protected:
    void traceLigne(const QLineF &twips, const QColor &colour, double penTwips) override;
    void traceRectangle(const QRectF &twips, const QColor &colour, double penTwips,
                        bool filled) override;
    void traceCercle(const QPointF &centreTwips, double radiusTwips, const QColor &colour,
                     double penTwips) override;
    void traceTexte(const QPointF &topLeftTwips, const QString &text, double degrees) override;
    void traceImage(const QRectF &twips, const QImage &picture) override;
    void traceFond(const QColor &colour) override;

private:
    QList<OperationDessin> m_operations;
};

} // namespace cvtest

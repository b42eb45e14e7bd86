/*
 * Logs drawing calls for tests, with a painter on a small picture for measuring text. A drawing
 * routine calls the surface, the trace overrides turn each call into one OperationDessin in twips
 * and append it to m_operations, and the tests read that list by kind, by text or as a printable
 * journal. The list keeps the order of drawing. The pointer returned by a text search points into
 * the list, so it holds until the next drawing or efface.
 */
#include "SurfaceEnregistree.h"

#include <cmath>

namespace cvtest {

namespace {

QString Nombre(double v) { return QString::number(std::lround(v)); }

} // namespace

QString OperationDessin::enClair() const
{
    const QString c = couleur.name();
    // A line keeps its direction here: from 0,100 to 50,20 it is a rectangle of height -80, whose
    // right and bottom are again 50,20.
    const QString p1 = Nombre(twips.left()) + QLatin1Char(',') + Nombre(twips.top());
    const QString p2 = Nombre(twips.right()) + QLatin1Char(',') + Nombre(twips.bottom());
    switch (genre) {
    case Genre::Ligne:
        return QStringLiteral("ligne %1 %2 %3").arg(p1, p2, c);
    case Genre::Rectangle:
        return QStringLiteral("cadre %1 %2 %3").arg(p1, p2, c);
    case Genre::RectanglePlein:
        return QStringLiteral("plein %1 %2 %3").arg(p1, p2, c);
    case Genre::Cercle:
        return QStringLiteral("cercle %1 r%2 %3")
            .arg(Nombre(twips.center().x()) + QLatin1Char(',') + Nombre(twips.center().y()),
                 Nombre(twips.width() / 2), c);
    case Genre::Texte:
        // One call to arg with seven strings fills the markers in a single pass, so a drawn text
        // that contains %3 is logged as it stands; chained calls would replace it.
        return QStringLiteral("texte %1 \"%2\" %3 %4%5 %6 %7°")
            .arg(p1, texte, police, QString::number(taille), gras ? QStringLiteral(" gras")
                                                                   : QString(),
                 c, Nombre(degres));
    case Genre::Image:
        return QStringLiteral("image %1 %2 %3x%4")
            .arg(p1, p2, QString::number(image.width()), QString::number(image.height()));
    case Genre::Fond:
        return QStringLiteral("fond %1").arg(c);
    }
    return {};
}

BaseEnregistree::BaseEnregistree() : m_mesure(8, 8, QImage::Format_ARGB32)
{
    // 1440 dots per inch: one pixel is one twip, so text is measured finely.
    m_mesure.setDotsPerMeterX(56693);
    m_mesure.setDotsPerMeterY(56693);
    m_mesure.fill(Qt::white);
    // Begun after the resolution is set, so that fonts are resolved at 1440 dpi. m_peintre is
    // declared after m_mesure and so is destroyed first, while its picture still exists.
    m_peintre.begin(&m_mesure);
}

// BaseEnregistree comes first in the base list, so m_peintre is already begun when Surface
// receives it; a member of this class would be built after Surface.
SurfaceEnregistree::SurfaceEnregistree() : BaseEnregistree(), Jaquettes::Surface(m_peintre, 1440)
{
}

QList<OperationDessin> SurfaceEnregistree::du(OperationDessin::Genre genre) const
{
    QList<OperationDessin> liste;
    for (const OperationDessin &op : m_operations)
        if (op.genre == genre)
            liste.append(op);
    return liste;
}

QStringList SurfaceEnregistree::textes() const
{
    QStringList liste;
    for (const OperationDessin &op : m_operations)
        if (op.genre == OperationDessin::Genre::Texte)
            liste.append(op.texte);
    return liste;
}

const OperationDessin *SurfaceEnregistree::texte(const QString &texte) const
{
    for (const OperationDessin &op : m_operations)
        if (op.genre == OperationDessin::Genre::Texte && op.texte == texte)
            return &op;
    return nullptr;
}

QString SurfaceEnregistree::journal() const
{
    QStringList lignes;
    for (const OperationDessin &op : m_operations)
        lignes.append(op.enClair());
    return lignes.join(QLatin1Char('\n'));
}

void SurfaceEnregistree::traceLigne(const QLineF &twips, const QColor &colour, double penTwips)
{
    OperationDessin op;
    op.genre = OperationDessin::Genre::Ligne;
    op.twips = QRectF(twips.p1(), twips.p2());
    op.couleur = encre(colour);
    op.trait = penTwips;
    m_operations.append(op);
}

void SurfaceEnregistree::traceRectangle(const QRectF &twips, const QColor &colour,
                                        double penTwips, bool filled)
{
    OperationDessin op;
    op.genre = filled ? OperationDessin::Genre::RectanglePlein : OperationDessin::Genre::Rectangle;
    op.twips = twips;
    op.couleur = encre(colour);
    op.trait = penTwips;
    m_operations.append(op);
}

void SurfaceEnregistree::traceCercle(const QPointF &centreTwips, double radiusTwips,
                                     const QColor &colour, double penTwips)
{
    OperationDessin op;
    op.genre = OperationDessin::Genre::Cercle;
    // Kept as the bounding square: centre 1000,1000 and radius 200 give 800,800 with sides of 400,
    // which enClair turns back into r200.
    op.twips = QRectF(centreTwips.x() - radiusTwips, centreTwips.y() - radiusTwips,
                      2 * radiusTwips, 2 * radiusTwips);
    op.couleur = encre(colour);
    op.trait = penTwips;
    m_operations.append(op);
}

void SurfaceEnregistree::traceTexte(const QPointF &topLeftTwips, const QString &text,
                                    double degrees)
{
    OperationDessin op;
    op.genre = OperationDessin::Genre::Texte;
    // textWidth and textHeight answer in the surface's current unit, hence the factor: at 567
    // twips a unit, a width of 2 is logged as 1134. The box ignores the rotation, which is kept
    // apart in degres.
    const double l = textWidth(text) * twipsParUnite(unite());
    const double h = textHeight(text) * twipsParUnite(unite());
    op.twips = QRectF(topLeftTwips, QSizeF(l, h));
    op.couleur = encre(foreColor());
    op.texte = text;
    op.degres = degrees;
    op.police = fontName();
    op.taille = fontSize();
    op.gras = fontBold();
    m_operations.append(op);
}

void SurfaceEnregistree::traceImage(const QRectF &twips, const QImage &picture)
{
    OperationDessin op;
    op.genre = OperationDessin::Genre::Image;
    op.twips = twips;
    op.image = picture.size();
    m_operations.append(op);
}

void SurfaceEnregistree::traceFond(const QColor &colour)
{
    OperationDessin op;
    op.genre = OperationDessin::Genre::Fond;
    op.couleur = encre(colour);
    m_operations.append(op);
}

} // namespace cvtest

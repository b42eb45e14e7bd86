/*
 * Turns a picture with a key colour into a widget mask: the picture is drawn over the key colour,
 * each row is scanned for runs of other pixels, and those runs form the mask. SurCouleurCle
 * prepares soft-edged pictures for this by making each pixel either wholly kept or wholly key.
 */
#include "FormeFenetre.h"

#include "Widgets.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace modGDI {

QRegion RegionSansCouleur(const QImage &image, QColor cle)
{
    // One 32-bit value per pixel lets a row be read as QRgb; the mask then drops the alpha byte
    // from the comparison.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb clef = cle.rgb() & RGB_MASK;
    const int w = pixels.width();
    const int h = pixels.height();
    std::vector<QRect> rectangles;
    for (int y = 0; y < h; ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        int debut = -1;
        for (int x = 0; x < w; ++x) {
            // In a row 5 wide with pixels 1 to 4 kept, the run opens at 1 and is closed at x = 4
            // as 1 to 3.
            if (x != w - 1 && (ligne[x] & RGB_MASK) != clef) {
                if (debut < 0)
                    debut = x;
            } else if (debut >= 0) {
                rectangles.emplace_back(QPoint(debut, y), QPoint(x - 1, y));
                debut = -1;
            }
        }
    }
    QRegion region;
    // setRects needs rectangles sorted by row, then by column, without overlap; the scan yields
    // them in that order.
    region.setRects(rectangles.data(), int(rectangles.size()));
    return region;
}

QRegion RegionSansCouleur(const Forms::PictureBox *boite, QColor cle)
{
    QImage image(boite->size(), QImage::Format_RGB32);
    image.fill(cle);
    const QPixmap picture = boite->picture();
    if (!picture.isNull()) {
        QPainter p(&image);
        switch (boite->mode()) {
        case Forms::PictureBox::Mode::Natural:
            p.drawPixmap(0, 0, picture);
            break;
        case Forms::PictureBox::Mode::Stretch:
            p.drawPixmap(image.rect(), picture);
            break;
        case Forms::PictureBox::Mode::Tile:
            p.drawTiledPixmap(image.rect(), picture);
            break;
        }
    }
    return RegionSansCouleur(image, cle);
}

QImage SurCouleurCle(const QImage &image, QColor cle)
{
    // This format is not premultiplied, so a half-transparent pixel still holds its full colour.
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage resultat(source.size(), QImage::Format_RGB32);
    const QRgb clef = cle.rgb();
    for (int y = 0; y < source.height(); ++y) {
        const auto *de = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *vers = reinterpret_cast<QRgb *>(resultat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Alpha 127 gives the key colour and 128 keeps the pixel. With a magenta key, a kept
            // FF00FF becomes FF01FF.
            QRgb p = qAlpha(de[x]) >= 128 ? (de[x] | 0xFF000000u) : clef;
            // A kept pixel that happens to be of the key colour would be cut away: one step off.
            if (qAlpha(de[x]) >= 128 && (p & RGB_MASK) == (clef & RGB_MASK))
                p ^= 0x000100u;
            vers[x] = p;
        }
    }
    return resultat;
}

bool FormeSelonCouleur(Forms::PictureBox *boite, QColor cle)
{
    boite->setBackColour(cle);
    const QRegion region = RegionSansCouleur(boite, cle);
    if (region.isEmpty())
        boite->clearMask();
    else
        boite->setMask(region);
    return true;
}

} // namespace modGDI

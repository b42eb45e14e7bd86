// Paints the pictures shown in place of a missing poster ("movet.bmp") or photo
// ("movet1.bmp") into the Lib folder, in the night-blue and gold of the program's windows.
// Run by the build.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <numbers>

namespace {

const QColor NuitHaut(0x1c, 0x2a, 0x4a);
const QColor NuitBas(0x0b, 0x12, 0x24);
const QColor Or(0xe6, 0xc2, 0x7a);
const QColor Acier(0xa8, 0xb8, 0xd0);

// A film reel: the rim, five windows around the hub.
void DessineBobine(QPainter &p, QPointF centre, double rayon)
{
    p.setPen(QPen(Acier, rayon * 0.06));
    p.setBrush(QColor(0x2a, 0x3a, 0x5c));
    p.drawEllipse(centre, rayon, rayon);
    p.setBrush(NuitBas);
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        const QPointF c = centre + QPointF(std::cos(angle), std::sin(angle)) * rayon * 0.55;
        p.drawEllipse(c, rayon * 0.24, rayon * 0.24);
    }
    p.setBrush(Acier);
    p.drawEllipse(centre, rayon * 0.1, rayon * 0.1);
}

QImage Image(int largeur, int hauteur, const QString &texte)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, hauteur);
    fond.setColorAt(0, NuitHaut);
    fond.setColorAt(1, NuitBas);
    p.fillRect(image.rect(), fond);
    p.setPen(QPen(Or, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, largeur - 16, hauteur - 16), 10, 10);

    const double rayon = std::min(largeur, hauteur) * 0.22;
    DessineBobine(p, QPointF(largeur / 2.0, hauteur * 0.42), rayon);

    QFont police(QStringLiteral("DejaVu Serif"));
    police.setPixelSize(std::max(14, largeur / 14));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Or);
    p.drawText(QRectF(0, hauteur * 0.68, largeur, hauteur * 0.14), Qt::AlignCenter, texte);
    QFont petite(QStringLiteral("DejaVu Sans"));
    petite.setPixelSize(std::max(10, largeur / 26));
    p.setFont(petite);
    p.setPen(Acier);
    p.drawText(QRectF(0, hauteur * 0.8, largeur, hauteur * 0.1), Qt::AlignCenter, QStringLiteral("Cinaria Velta"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Painting needs no screen: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: cv_images_depart <movet.bmp> <movet1.bmp>\n";
        return 2;
    }
    if (!Image(300, 420, QStringLiteral("Pas d'affiche")).save(args.at(1), "BMP")
        || !Image(420, 300, QStringLiteral("Pas de photo")).save(args.at(2), "BMP")) {
        err << "cannot write the no-picture images\n";
        return 1;
    }
    return 0;
}

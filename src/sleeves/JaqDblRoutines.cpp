/*
 * Turns posters, finds their files and shortens titles for the sleeves. bmpRotate works pixel by
 * pixel at any angle: couleurPoint answers -1 outside the source and posePoint skips that value,
 * so the target keeps its colour there. The quarter turns go through Surface::tourne, after
 * scaling when a size is asked.
 */
#include "JaqDblRoutines.h"

#include "Surface.h"

#include <QDir>

#include <cmath>

namespace Jaquettes {

namespace {

// Nearest whole number, a half going to the even neighbour (the rounding of the routines).
int entierProche(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Pixel of a picture, or -1 outside it, as the point-colour query answers.
qint64 couleurPoint(const QImage &image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return -1;
    // The colour is unsigned, so opaque white becomes 4294967295 here and is not taken for -1.
    return static_cast<qint64>(image.pixel(x, y));
}

void posePoint(QImage &image, int x, int y, qint64 couleur)
{
    if (couleur == -1 || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    image.setPixel(x, y, static_cast<QRgb>(couleur));
}

} // namespace

void bmpRotate(const QImage &source, QImage &cible, float theta)
{
    const int xc1 = entierProche(source.width() / 2.0);
    const int yc1 = entierProche(source.height() / 2.0);
    const int xc2 = entierProche(cible.width() / 2.0);
    const int yc2 = entierProche(cible.height() / 2.0);
    const int m = std::max(cible.width(), cible.height());
    const int r = entierProche(m / 2.0 - 1);
    // A quarter of the offsets is walked, each serving four target points a quarter turn apart.
    // For a 200 x 100 target r is 99, and posePoint drops the points beyond the shorter side.
    for (int i = 0; i <= r; ++i) {
        for (int j = 0; j <= r; ++j) {
            // The case i = 0 would divide by zero. With theta at three quarters of a turn, i = 3
            // and j = 4 give d = 5, x = 4, y = -3.
            const float a = i == 0 ? 1.5707964f : std::atan(static_cast<float>(j) / static_cast<float>(i));
            const int d = entierProche(std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j));
            const int x = entierProche(d * std::cos(a + theta));
            const int y = entierProche(d * std::sin(a + theta));
            const qint64 c1 = couleurPoint(source, xc1 + x, yc1 + y);
            const qint64 c2 = couleurPoint(source, xc1 - x, yc1 - y);
            const qint64 c3 = couleurPoint(source, xc1 + y, yc1 - x);
            const qint64 c4 = couleurPoint(source, xc1 - y, yc1 + x);
            posePoint(cible, xc2 + i, yc2 + j, c1);
            posePoint(cible, xc2 - i, yc2 - j, c2);
            posePoint(cible, xc2 + j, yc2 - i, c3);
            posePoint(cible, xc2 - j, yc2 + i, c4);
        }
    }
}

QImage quartDeTour(const QImage &image)
{
    // Three quarters of a turn counter-clockwise is one quarter clockwise.
    return Surface::tourne(image, 270);
}

QImage quartDeTourAjuste(const QImage &image, int largeurPx, int hauteurPx)
{
    if (image.isNull() || largeurPx <= 0 || hauteurPx <= 0)
        return {};
    // The size is the one before the turn: 200 x 300 gives an image 300 wide and 200 high.
    return quartDeTour(image.scaled(largeurPx, hauteurPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString fichierAffiche(const QString &repImages, const QString &nom)
{
    const QDir dossier(repImages);
    const QStringList fichiers = dossier.entryList(QDir::Files);
    auto cherche = [&](const QString &n) -> QString {
        // Comparing against the listing ignores letter case on a case-sensitive disk too, and
        // returns the file's own spelling.
        for (const QString &f : fichiers)
            if (f.compare(n, Qt::CaseInsensitive) == 0)
                return dossier.filePath(f);
        return {};
    };
    const bool nomSimple = !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'))
                           && nom != QLatin1String(".") && nom != QLatin1String("..");
    if (nomSimple) {
        const QString trouve = cherche(nom);
        if (!trouve.isEmpty())
            return trouve;
    }
    return cherche(QStringLiteral("MOVET.BMP"));
}

QString sansAnnee(const QString &titre, const QString &annee)
{
    if (!titre.contains(QLatin1Char('(') + annee + QLatin1Char(')')))
        return titre;
    QString t = titre;
    // The blank is part of what is removed: "Film (1984)" becomes "Film", while "Film(1984)" stays
    // whole.
    t.remove(QStringLiteral(" (") + annee + QLatin1Char(')'));
    return t;
}

} // namespace Jaquettes

/*
 * Paints the loan windows' icons and background tile in code and keeps them in the shared icon
 * store. Each picture is drawn on first request and afterwards served from the store by its name.
 */
#include "IconesPrets.h"

#include "Forms.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace Videotheque::prets {

namespace {

constexpr int Cote = 32;
const QColor Bleu(40, 90, 170), Orange(230, 120, 20), Vert(40, 150, 70);

// A transparent square canvas with its painter already open. fin() must be called before the
// object goes: m_image is declared after p, so it is destroyed first, and the painter must no
// longer be active on it.
class Dessin
{
public:
    Dessin() : m_image(Cote, Cote)
    {
        m_image.fill(Qt::transparent);
        p.begin(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
    }
    QPixmap fin()
    {
        p.end();
        return m_image;
    }
    void personne(double x, const QColor &c)
    {
        p.setBrush(c);
        p.drawEllipse(QRectF(x + 3, 3, 10, 10));
        p.drawRoundedRect(QRectF(x, 14, 16, 15), 6, 6);
    }
    void fleche(bool sortante, const QColor &c)
    {
        p.setBrush(c);
        const QPolygonF sort{{19, 15}, {26, 15}, {26, 11}, {31, 18}, {26, 25}, {26, 21}, {19, 21}};
        QPolygonF f = sort;
        // Mirrors the outgoing arrow about x = 25: the tip at 31 moves to 19 and the tail at 19 to
        // 31, so the arrow keeps its place and points left.
        if (!sortante)
            for (QPointF &pt : f)
                pt.setX(50 - pt.x());
        p.drawPolygon(f);
    }
    QPainter p;

private:
    QPixmap m_image;
};

// Shapes painted later cover earlier ones, so the order of calls matters. An unknown name gives a
// fully transparent icon, which IconePret stores like the others.
QPixmap dessine(const QString &nom)
{
    Dessin d;
    if (nom == QLatin1String("user")) {
        d.personne(8, Bleu);
    } else if (nom == QLatin1String("user_pret")) {
        d.personne(3, Bleu);
        d.fleche(true, Orange);
    } else if (nom == QLatin1String("users_pret")) {
        // The rear figure spans x 13 to 29 and goes first; the lighter one, from 6 to 22, then
        // overlaps it.
        d.personne(13, Bleu);
        d.personne(6, Bleu.lighter(130));
        d.fleche(false, Vert);
    } else if (nom == QLatin1String("users_folder")) {
        d.p.setBrush(QColor(235, 190, 80));
        d.p.drawRoundedRect(QRectF(2, 8, 28, 21), 2, 2);
        d.p.drawRect(QRectF(2, 5, 11, 5));
        d.p.setBrush(Bleu);
        d.p.drawEllipse(QRectF(12, 11, 8, 8));
        d.p.drawRoundedRect(QRectF(9, 19, 14, 9), 4, 4);
    } else if (nom == QLatin1String("users_print")) {
        d.p.setBrush(QColor(250, 250, 250));
        d.p.setPen(QPen(QColor(90, 90, 90), 1));
        d.p.drawRect(QRectF(8, 2, 16, 12));
        d.p.setBrush(QColor(120, 120, 130));
        d.p.drawRoundedRect(QRectF(2, 12, 28, 12), 3, 3);
        d.p.setBrush(QColor(250, 250, 250));
        d.p.drawRect(QRectF(8, 20, 16, 10));
        d.p.setPen(QPen(Bleu, 1.5));
        for (double y : {23.0, 26.0})
            d.p.drawLine(QPointF(10, y), QPointF(22, y));
    }
    return d.fin();
}

} // namespace

QPixmap IconePret(const QString &nom)
{
    Forms::IconStore &icones = Forms::Icons();
    // A picture already stored under this name is kept and nothing is drawn.
    if (!icones.contains(nom))
        icones.add(nom, dessine(nom));
    return icones.icon(nom);
}

QPixmap FondPrets()
{
    const QString nom = QStringLiteral("fondbleufonce");
    Forms::IconStore &icones = Forms::Icons();
    if (!icones.contains(nom)) {
        QPixmap tuile(64, 64);
        QPainter p(&tuile);
        QLinearGradient g(0, 0, 64, 64);
        g.setColorAt(0, QColor(24, 40, 78));
        g.setColorAt(1, QColor(30, 52, 98));
        p.fillRect(tuile.rect(), g);
        p.setPen(QColor(255, 255, 255, 14));
        // Each line follows x + y = i + 64. Starting at -64 covers the upper left half as well,
        // and since 64 is a multiple of the step of 8, the stripes continue from one tile to the
        // next.
        for (int i = -64; i < 64; i += 8)
            p.drawLine(i, 64, i + 64, 0);
        // The painter is closed before the pixmap is handed to the store.
        p.end();
        icones.add(nom, tuile);
    }
    return icones.icon(nom);
}

} // namespace Videotheque::prets

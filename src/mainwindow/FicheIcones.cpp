#include "FicheOutils.h"

#include "Form2Icones.h"
#include "Forms.h"
#include "FrmPays.h"

#include <QPainter>
#include <QPainterPath>

// The icons the record shows: the window's artwork (supports, projector) and the record's own
// (trailer sources, loan), drawn once and added to the program's icon resources under the
// names the record asks for. Pictures found in the icon folder of the Lib take precedence.
namespace Fiche::detail {

namespace {

constexpr int Cote = 32;

struct Peintre
{
    QPixmap pixmap{Cote, Cote};
    QPainter p;
    Peintre()
    {
        pixmap.fill(Qt::transparent);
        p.begin(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
    }
    QPixmap fin()
    {
        p.end();
        return pixmap;
    }
    void texte(const QRectF &r, const QString &t, const QColor &c, double taille)
    {
        p.setPen(c);
        p.setFont(Forms::designFont(QStringLiteral("Arial"), taille, true));
        p.drawText(r, Qt::AlignCenter, t);
    }
};

// The video-sharing site: a white triangle on a red rounded screen.
QPixmap sitePartage()
{
    Peintre d;
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(QColor(220, 30, 30));
    d.p.drawRoundedRect(QRectF(1, 6, 30, 20), 6, 6);
    d.p.setBrush(Qt::white);
    d.p.drawPolygon(QPolygonF{{12, 11}, {22, 16}, {12, 21}});
    return d.fin();
}

// Several trailer sources: their letters side by side on a projector's screen.
QPixmap sources(const QString &lettres)
{
    Peintre d;
    d.p.setPen(QPen(QColor(30, 30, 30), 1));
    d.p.setBrush(QColor(250, 245, 225));
    d.p.drawRoundedRect(QRectF(1.5, 4.5, 29, 23), 3, 3);
    d.texte(QRectF(1, 4, 30, 24), lettres, QColor(160, 20, 20), lettres.size() > 2 ? 8 : 10);
    return d.fin();
}

// A borrower with the arrow of a support going out.
QPixmap emprunteur()
{
    Peintre d;
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(QColor(40, 90, 170));
    d.p.drawEllipse(QRectF(6, 3, 10, 10));
    d.p.drawRoundedRect(QRectF(3, 14, 16, 15), 6, 6);
    d.p.setBrush(QColor(230, 120, 20));
    d.p.drawPolygon(QPolygonF{{19, 15}, {26, 15}, {26, 11}, {31, 18}, {26, 25}, {26, 21}, {19, 21}});
    return d.fin();
}

void installe()
{
    Form2Icones::Installe();
    Forms::IconStore &icones = Forms::Icons();
    const std::initializer_list<std::pair<const char *, QPixmap>> dessins{
        {"Youtube32", sitePartage()},          {"BA_AY", sources(QStringLiteral("AY"))},
        {"BA_LY", sources(QStringLiteral("LY"))}, {"BA_LA", sources(QStringLiteral("LA"))},
        {"BA_LAY", sources(QStringLiteral("LAY"))}, {"user_pret", emprunteur()},
    };
    for (const auto &[nom, dessin] : dessins)
        if (!icones.contains(QLatin1String(nom)))
            icones.add(QLatin1String(nom), dessin);
}

} // namespace

Forms::PictureStore &magasin()
{
    Videotheque::RemplitPays();
    return Forms::Pays();
}

QPixmap icone(const QString &nom)
{
    // The last of the drawn icons stands for all of them.
    if (!Forms::Icons().contains(QStringLiteral("user_pret")))
        installe();
    return Forms::Icons().icon(nom);
}

} // namespace Fiche::detail

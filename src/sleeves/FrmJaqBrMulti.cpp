/*
 * Builds the multi-film Blu-Ray sleeve window by taking the layout of its base class and reshaping
 * it. Form_Load lets the base load first, then hides the placements and swatches this sleeve does
 * not offer, renames the remaining controls and closes the gaps. Two helpers paint the heading
 * band and the disc icons at run time. The layout runs from top to bottom and later positions are
 * computed from earlier ones, so the order of the moves matters. ChargeFrm is the way in and shows
 * the window modally.
 */
#include "FrmJaqBrMulti.h"

#include "Ctl.h"
#include "Forms.h"
#include "Widgets.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Forms;

namespace Jaquettes {

namespace {

// The heading of the options panel: a band of stacked discs and the sleeve's name.
QPixmap Bandeau()
{
    // The 180 by 40 size is repeated in Form_Load, where Image3 is sized with toTwips(180) and
    // toTwips(40); change both together or the band no longer matches its picture box.
    QPixmap p(180, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, 40);
    fond.setColorAt(0, QColor(40, 70, 130));
    fond.setColorAt(1, QColor(15, 30, 70));
    g.setPen(QPen(QColor(200, 210, 230), 1));
    g.setBrush(fond);
    // The half-pixel inset centres the one-pixel pen on pixel rows, so the outline stays sharp and
    // inside the pixmap.
    g.drawRoundedRect(QRectF(0.5, 0.5, 179, 39), 8, 8);
    g.setBrush(QColor(220, 225, 235));
    // The discs start at x = 8, 15 and 22. The last one covers 22 to 50, so its centre is (36,
    // 20), which is where the 6-pixel hole drawn below at (33, 17) is centred.
    for (int i = 0; i < 3; ++i)
        g.drawEllipse(QRectF(8 + 7 * i, 6, 28, 28));
    g.setBrush(QColor(15, 30, 70));
    g.drawEllipse(QRectF(33, 17, 6, 6));
    g.setPen(Qt::white);
    g.setFont(designFont(QStringLiteral("Arial"), 10, true));
    g.drawText(QRectF(56, 0, 120, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Multi-titres"));
    return p;
}

// The "dvdbr" icon: a Blu-Ray disc.
QPixmap DisqueBluRay()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The highlight sits at (12, 12), up and left of the disc's centre at (16, 16), which gives
    // the shine.
    QRadialGradient reflet(QPointF(12, 12), 18);
    reflet.setColorAt(0, QColor(170, 200, 255));
    reflet.setColorAt(1, QColor(20, 60, 170));
    g.setPen(QPen(QColor(10, 30, 90), 1));
    g.setBrush(reflet);
    g.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(12.5, 12.5, 7, 7));
    return p;
}

} // namespace

void FrmJaqBrMulti::ChargeFrm(qint16 &iTypeDVD)
{
    // The temporary window lives until the end of this statement, so it stays alive for the whole
    // modal call. The code is only read.
    FrmJaqBrMulti(iTypeDVD).showModal();
}

void FrmJaqBrMulti::Form_Load()
{
    FenetreJaqMulti::Form_Load();
    // The places keep their "en haut" colours: the placements and the swatches of the whole
    // sleeve and of the record frames are not offered.
    for (const char16_t *nom : {u"Option1", u"Option3", u"Option4", u"Option5"})
        for (int i = 0; i < 2; ++i)
            Forms::setVisible(control(nom, i), false);
    // Swatches 1 and 3 (left and right side), 6 to 8 (left films) and 9, 11 and 12 (right films)
    // stay; a label and its swatch share an index and must be hidden together.
    for (int i : {0, 2, 4, 5, 10}) {
        Forms::setVisible(control(u"SSRibbon1", i), false);
        Forms::setVisible(control(u"Label2", i), false);
    }
    Forms::setText(control(u"ABar1"), QStringLiteral("Impression de la jaquette Blu-Ray multi-titres"));
    Forms::setText(control(u"SSFrame2", 0), QStringLiteral("Couleur"));
    Forms::setText(control(u"Frame1", 0), QStringLiteral("Gauche"));
    Forms::setText(control(u"Frame1", 1), QStringLiteral(" Droite"));
    Forms::setText(control(u"Label2", 1), QStringLiteral("Support"));
    Forms::setText(control(u"Label2", 3), QStringLiteral("Support"));
    Forms::setText(control(u"Frame1", 2), QStringLiteral("Films à Gauche"));
    Forms::setText(control(u"Frame1", 3), QStringLiteral("Films à Droite"));
    Forms::setText(control(u"Label2", 6), QStringLiteral("Titre"));
    Forms::setText(control(u"Label2", 9), QStringLiteral("Titre"));
    Forms::setText(control(u"SSFrame7"), QStringLiteral(" ") + QString::number(titres().size()) + QStringLiteral(" films "));

    // What is left closes up under the case format.
    for (int i = 0; i < 2; ++i) {
        // Two frames of 2940 with a gap of 60 between them: the right one ends at 3120 + 2940 =
        // 6060, which leaves a margin of 120 in a width of 6180.
        Forms::move(control(u"Frame1", i), i == 0 ? 120 : 3120, 270, 2940, 690);
        Forms::move(control(u"Label2", i == 0 ? 1 : 3), 120, 300);
        Forms::move(control(u"SSRibbon1", i == 0 ? 1 : 3), 2160, 270);
    }
    Forms::setHeight(control(u"SSFrame2", 0), 270 + 690 + 120);
    for (int i = 2; i < 4; ++i) {
        Forms::move(control(u"Frame1", i), i == 2 ? 120 : 3120, 270, 2940, 1380);
        const int premier = i == 2 ? 6 : 9;
        // The right column skips index 10, which is hidden above, so its rows are 9, 11 and 12
        // against 6, 7 and 8 on the left.
        const int nuanciers[] = {premier, i == 2 ? 7 : 11, i == 2 ? 8 : 12};
        for (int r = 0; r < 3; ++r) {
            Forms::move(control(u"Label2", nuanciers[r]), 120, 300 + 360 * r);
            Forms::move(control(u"SSRibbon1", nuanciers[r]), 2160, 270 + 360 * r);
        }
    }
    QWidget *textes = control(u"SSFrame2", 1);
    // Reads the height just given to the colour frame, so it must come after that call; 60
    // separates the two frames.
    Forms::move(textes, 120, Forms::top(control(u"SSFrame2", 0)) + Forms::height(control(u"SSFrame2", 0)) + 60, 6180, 270 + 1380 + 120);

    // The heading centred across the panel, the save button under it, a disc on each side.
    QWidget *panneau = control(u"SSPanel2");
    auto *entete = ctl<PictureBox>(u"Image3");
    entete->setPicture(Bandeau());
    const int hautEntete = Forms::top(textes) + Forms::height(textes) + 360;
    Forms::move(entete, (Forms::width(panneau) - Forms::toTwips(180)) / 2, hautEntete, Forms::toTwips(180), Forms::toTwips(40));
    Forms::setVisible(entete, true);
    for (int i = 0; i < 2; ++i) {
        auto *icone = ctl<PictureBox>(u"Image4", i);
        icone->setPicture(DisqueBluRay());
        Forms::setHeight(icone, Forms::toTwips(32));
        Forms::setWidth(icone, Forms::toTwips(32));
        // Centres the icon on the heading's height: 40 against 32 pixels puts it 4 pixels lower.
        // Its left position is not touched here.
        Forms::setTop(icone, Forms::top(entete) + (Forms::height(entete) - Forms::height(icone)) / 2);
        Forms::setVisible(icone, true);
    }
    QWidget *sauve = control(u"Command4");
    Forms::move(sauve, (Forms::width(panneau) - 3600) / 2, hautEntete + Forms::height(entete) + 300, 3600, 420);
}

} // namespace Jaquettes

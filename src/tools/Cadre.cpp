/*
 * Gives the maintenance windows their common position, side bar and background, and shows a long
 * job's progress on a window's own controls. The controls are found by name, so a window using
 * SuiviBarre must have Bar1 and Label15.
 */
#include "Cadre.h"

#include "ConfigOutils.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QCoreApplication>

namespace Tools {

void HabilleOutils(Forms::Form *fenetre, int decalageGauche, int decalageHaut, const QColor &finBarre, const char *panneau)
{
    if (QWidget *outils = fenetre->parentWidget())
        fenetre->move(outils->x() + Forms::toPixels(decalageGauche), outils->y() + Forms::toPixels(decalageHaut));
    else
        Videotheque::CentreFenetre(fenetre);
    NewFen::HabilleFenetreOutils(fenetre, false, false, false, false);
    if (auto *barre = fenetre->ctl<Forms::GradientBar>(u"ABar1")) {
        barre->setStartColour(QColor(75, 112, 167));
        barre->setEndColour(finBarre);
        barre->setCaptionColour(Qt::white);
    }
    ConfigOutils::PlaceBarre(fenetre, panneau);
}

void FondOutils(Forms::Form *fenetre)
{
    // Without the texture the window gets the plain sky-blue background instead.
    const QPixmap tuile = Forms::Pays().picture(QStringLiteral("Picture2"));
    if (tuile.isNull())
        ConfigOutils::FondBleuCiel(fenetre);
    else
        Videotheque::MosaiqueFond(fenetre, tuile);
}

SuiviBarre::SuiviBarre(Forms::Form *fenetre) : m_f(fenetre)
{
    m_f->control(u"Bar1")->setVisible(true);
    m_f->control(u"Label15")->setVisible(true);
}

void SuiviBarre::barre(int valeur, int maximum)
{
    auto *b = m_f->ctl<Forms::TextProgressBar>(u"Bar1");
    // A maximum of 0 becomes the range 0..1, never an empty one.
    b->setRange(0, qMax(1, maximum));
    b->setValue(valeur);
}

void SuiviBarre::patiente()
{
    // Lets the window repaint during the job; pending user input is handled here too, so other
    // handlers can run midway.
    QCoreApplication::processEvents();
}

} // namespace Tools

#include "FrmMnu2.h"

#include "Bruitage.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "Forms.h"
#include "FrmMnu1.h"
#include "FrmMnu1Images.h"
#include "NewFen.h"
#include "Reglages.h"
#include "Widgets.h"

#include <QCoreApplication>

namespace Videotheque {

using namespace Forms;

namespace {

constexpr int NbBoutons = 8;
// The launcher stands over the menu's right part, this much further right and higher.
constexpr int DecalageDroite = 1200;
constexpr int DecalageHaut = 500;

constexpr Props Cache{.visible = false};

const ControlSpec ControlesLanceur[] = {
    {Kind::PictureButton, "Btn2", 0, 1020, 915, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 1, 1020, 1375, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 2, 1020, 1835, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 3, 1020, 2295, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 4, 1020, 2755, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 5, 1020, 3215, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 6, 1020, 3675, 2070, 375, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 7, 1605, 4365, 1020, 270, nullptr, {}, Cache},
};

void Informe(const QString &texte, const QString &titre)
{
    Dialogues::MsgBox(texte, Dialogues::vbInformation, titre);
}

} // namespace

QString TextePretsLectureSeule(const QString &nomBase)
{
    return QStringLiteral("Gestion des prêts impossible.\nLa base de données '") + nomBase +
           QStringLiteral("' est en lecture seule.\n");
}

QString TexteComposantAbsent(const QString &composant)
{
    return QStringLiteral("Le module %1 n'est pas installé sur cet ordinateur.").arg(composant);
}

frmMnu2::frmMnu2(QWidget *menu) : Form(FormSpec{"frmMnu2", "Menu", 4080, 5085}, ControlesLanceur, menu)
{
    setFacePicture(FondLanceur());
    onClick(u"Btn2", [this](int index) { Btn2_Click(index); });
}

frmMnu2::~frmMnu2() = default;

void frmMnu2::Affiche(QWidget *menu)
{
    frmMnu2 lanceur(menu);
    lanceur.showModal();
}

void frmMnu2::Form_Load()
{
    if (QWidget *menu = parentWidget()) {
        const QRect m = menu->frameGeometry();
        this->move(m.left() + m.width() - width() + toPixels(DecalageDroite), m.top() - toPixels(DecalageHaut));
    }
    NewFen::ArrondiCoins(this);
    ChargeBmp();
    LanceurOuvert = true;
}

void frmMnu2::ChargeBmp()
{
    for (int i = 0; i < NbBoutons; ++i) {
        auto *b = ctl<PictureButton>(u"Btn2", i);
        b->setSkins(ImageMnu(13 + 3 * i), ImageMnu(14 + 3 * i), ImageMnu(15 + 3 * i));
        b->setVisible(true);
        QCoreApplication::processEvents();
    }
}

void frmMnu2::Form_Activate()
{
    raise();
    // The menu stands under the launcher and shows its count and base through it: a window
    // the launcher opened may have made another base active.
    if (auto *menu = qobject_cast<frmMnu1 *>(parentWidget()))
        menu->SuitLaBase();
}

void frmMnu2::Form_Unload(bool &) { LanceurOuvert = false; }

void frmMnu2::Btn2_Click(int index)
{
    Bruitage(6);
    switch (index) {
    case 0:
        // The search tells by RelireSelection that it has a selection to show. The flag may be
        // up already for the main window's next activation: only the search's own raising
        // opens the main window, and a search without a result gives the flag back as it was.
        {
            const bool avant = RelireSelection;
            RelireSelection = false;
            const bool ouverte =
                OuvreFenetre(QStringLiteral("frmrecherche"), QStringLiteral("La recherche multicritère"));
            if (ouverte && RelireSelection)
                OuvreFenetre(QStringLiteral("Form2"), QStringLiteral("La fenêtre des films"));
            else
                RelireSelection = avant;
        }
        break;
    case 1:
        OuvreFenetre(QStringLiteral("frmimpdiv"), QStringLiteral("Les impressions"));
        break;
    case 2:
        if (BaseEnEcriture)
            OuvreFenetre(QStringLiteral("FrmChoixPret"), QStringLiteral("La gestion des prêts"));
        else
            Informe(TextePretsLectureSeule(NomBase), QStringLiteral("Cinaria Velta - Informations Base de données"));
        break;
    case 3:
        Informe(TexteComposantAbsent(QStringLiteral("de statistiques")), QStringLiteral("Cinaria Velta"));
        break;
    case 4:
        Informe(TexteComposantAbsent(QStringLiteral("de page de garde")), QStringLiteral("Cinaria Velta"));
        break;
    case 5:
        OuvreFenetre(QStringLiteral("Config"), QStringLiteral("La configuration"));
        break;
    case 6:
        OuvreFenetre(QStringLiteral("FrmChoixjaq"), QStringLiteral("La jaquette manuelle"));
        break;
    case 7:
        unload();
        break;
    default:
        break;
    }
}

} // namespace Videotheque

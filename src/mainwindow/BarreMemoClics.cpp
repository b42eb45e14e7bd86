// What the side bar does under the mouse: captions that open a list or a panel, the hover
// underline, the base frame's tooltip and click, the web site's refresh.
#include "BarreMemo.h"

#include "Ctl.h"
#include "EnLigne.h"
#include "Form.h"
#include "Form2.h"
#include "Forms.h"
#include "Ldb.h"
#include "Menus.h"
#include "Notifications.h"
#include "PanneauListes.h"
#include "Panneaux.h"
#include "Reglages.h"
#include "Sauvegarde.h"
#include "Telechargement.h"
#include "ServicesWeb.h"
#include "Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace Videotheque;

namespace BarreMemo {

namespace {

bool soulignable(int index)
{
    return (index >= 0 && index <= 10) || index == 20 || index == 21 || (index >= 23 && index <= 31);
}

void souligne(Forms::Form &f, int index, bool oui)
{
    QWidget *l = f.controlIfAny("lblMemo", index);
    if (!l || l->font().underline() == oui)
        return;
    QFont police = l->font();
    police.setUnderline(oui);
    l->setFont(police);
}

void enleveSoulignement(Forms::Form &f, int premier, int dernier)
{
    for (int i = premier; i <= dernier; ++i)
        souligne(f, i, false);
}

// Mouse moves over a caption underline it; over a frame outside its captions they take the
// underline away. A caption keeps its moves and clicks from the frame below it.
class Survol : public QObject
{
public:
    Survol(Forms::Form &f, QObject *parent) : QObject(parent), m_f(f) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QString nom = Forms::controlName(o);
        const int index = Forms::controlIndex(o);
        if (nom == QStringLiteral("lblMemo")) {
            if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
                lblMemo_MouseMove(m_f, index);
                return e->type() == QEvent::MouseMove;
            }
            return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease;
        }
        // The bell's menu opens as the right button comes up.
        if (nom == QStringLiteral("Imgnotif"))
            return menuAuBoutonDroit(o, e, QEvent::MouseButtonRelease);
        if (nom == QStringLiteral("Image25")) {
            // Kept from the frame below, whose own handler would take every underline away.
            if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
                Image25_MouseMove(m_f);
                return e->type() == QEvent::MouseMove;
            }
            // The bar's menu opens as the right button goes down.
            return menuAuBoutonDroit(o, e, QEvent::MouseButtonPress);
        }
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            grdFrame1_Survol(m_f, index);
        return false;
    }

private:
    // The control's menu when the right button does `quand` over it.
    bool menuAuBoutonDroit(QObject *o, QEvent *e, QEvent::Type quand)
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() != quand || !w || static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            return false;
        menus::MenuXp(m_f, *w, static_cast<QMouseEvent *>(e)->position().toPoint());
        return true;
    }

    Forms::Form &m_f;
};

Listes::Panneau *listes(Forms::Form &f)
{
    auto *fenetre = qobject_cast<Form2 *>(&f);
    return fenetre ? &fenetre->Listes() : nullptr;
}

// The web steps wait for the server: whatever they meet, the window goes on with what it has
// ("Inaccessible" when nothing could be read).
template<class Etape> void sansArret(Etape &&etape)
{
    try {
        etape();
    } catch (const std::exception &) {
        ServeurAccessible = false;
    }
}

} // namespace

void lblMemo_MouseMove(Forms::Form &f, int index)
{
    if (soulignable(index))
        souligne(f, index, true);
}

void Image25_MouseMove(Forms::Form &f)
{
    enleveSoulignement(f, 0, 6);
}

void grdFrame1_Survol(Forms::Form &f, int cadre)
{
    enleveSoulignement(f, 0, 10);
    enleveSoulignement(f, 19, 31);
    if (cadre == 3)
        if (QWidget *c = f.controlIfAny("grdFrame1", 3))
            c->setToolTip(QStringLiteral("Prochaine sauvegarde automatique : ") + DateProchaineSauvegarde());
}

void grdFrame1_Click(Forms::Form &f, int cadre)
{
    if (cadre == 3)
        Panneaux::AfficheBDDUsers(f);
}

void lblMemo_Click(Forms::Form &f, int index)
{
    for (const char *panneau : {"SSTV2", "SSPanelQS"})
        if (QWidget *p = f.controlIfAny(panneau); p && Forms::isVisible(p))
            Forms::setVisible(p, false);
    QApplication::processEvents();

    Listes::Panneau *l = listes(f);
    const auto liste = [&](auto &&appel) {
        if (l)
            appel(*l);
    };
    switch (index) {
    case 0: liste([](Listes::Panneau &p) { p.ListParK7(0); }); break;
    case 1: liste([](Listes::Panneau &p) { p.ListeSupports(); }); break;
    case 2: liste([](Listes::Panneau &p) { p.ListParK7(10); }); break;
    case 3: liste([](Listes::Panneau &p) { p.ListeSupportTries(14); }); break;
    case 4: liste([](Listes::Panneau &p) { p.ListeSupportTries(13); }); break;
    case 5: liste([](Listes::Panneau &p) { p.ListParK7(12); }); break;
    case 6: liste([](Listes::Panneau &p) { p.ListParK7(11); }); break;
    case 7: liste([](Listes::Panneau &p) { p.ListParK7(13); }); break;
    case 8: liste([](Listes::Panneau &p) { p.ListParK7(16); }); break;
    case 9: liste([](Listes::Panneau &p) { p.ListParK7(9); }); break;
    case 10: liste([](Listes::Panneau &p) { p.ListeParEmprunteur(); }); break;
    case 12:
        Panneaux::AfficheBDDUsers(f);
        f.control("lblMemo", 12)->setToolTip(LireLDB::UtilisateursBase());
        break;
    case 16:
        sansArret([] {
            MajAdressesSiteFilms();
            ChargeListeMaj();
        });
        initBar(f);
        break;
    case 18:
    case 19:
        sansArret([] { ChargeListeMaj(); });
        initBar(f);
        if (ServeurAccessible) {
            initBar(f);
            NbNotifNouveautes = 0;
            NotifNouveautes = true;
            NouveauxFilmsWeb = true;
            Panneaux::OuvreMajWeb(f);
        }
        break;
    case 20: liste([](Listes::Panneau &p) { p.ListParK7(14); }); break;
    case 21: liste([](Listes::Panneau &p) { p.ListeDivx(); }); break;
    case 23: liste([](Listes::Panneau &p) { p.ListeDivxHD(6); }); break;
    case 24: liste([](Listes::Panneau &p) { p.ListeDivxHD(4); }); break;
    case 25: liste([](Listes::Panneau &p) { p.ListeSupportTries(11); }); break;
    case 26: liste([](Listes::Panneau &p) { p.ListeSupportTries(12); }); break;
    case 27: liste([](Listes::Panneau &p) { p.ListeDivxHD(2); }); break;
    case 28: liste([](Listes::Panneau &p) { p.ListeDivxHD(5); }); break;
    case 29: liste([](Listes::Panneau &p) { p.ListParK7(121); }); break;
    case 30: liste([](Listes::Panneau &p) { p.ListeSupportTries(15); }); break;
    case 31: liste([](Listes::Panneau &p) { p.ListeDivxHD(3); }); break;
    default: break;
    }
}

void BrancheClics(Forms::Form &f)
{
    for (QWidget *l : f.controlArray("lblMemo")) {
        l->setMouseTracking(true);
        l->installEventFilter(new Survol(f, l));
    }
    for (QWidget *c : f.controlArray("grdFrame1")) {
        c->setMouseTracking(true);
        c->installEventFilter(new Survol(f, c));
    }
    if (QWidget *decor = f.controlIfAny("Image25")) {
        decor->setMouseTracking(true);
        decor->installEventFilter(new Survol(f, decor));
    }
    // Built after the record's menus were hooked: the bell takes its own.
    if (QWidget *cloche = f.controlIfAny("Imgnotif"))
        cloche->installEventFilter(new Survol(f, cloche));
    // Installed after the hover filters, so they see the clicks before those keep them.
    f.onClick("lblMemo", [&f](int index) { lblMemo_Click(f, index); });
    f.onClick("grdFrame1", [&f](int index) { grdFrame1_Click(f, index); });
    f.onClick("Imgnotif", [&f](int) { Notifications::Imgnotif_Click(f); });
}

} // namespace BarreMemo

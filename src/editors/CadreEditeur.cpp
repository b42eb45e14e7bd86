/*
 * Runs the life of an editor window and leaves the field itself to virtual methods. The
 * constructor routes button clicks to them, habille prepares the window at load, activeCadre
 * restores it at each activation, and Form_Unload saves its position before the editor's own
 * closing steps. The flag m_sablierPose ties load, activation and closing together. The functions
 * at the end let editors reach the main window's controls without knowing whether it is loaded.
 */
#include "CadreEditeur.h"

#include "AffichageFicheOutils.h"
#include "Bruitage.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "IconesEditeurs.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

namespace Videotheque::editeurs {

CadreEditeur::CadreEditeur(const Forms::FormSpec &desc, Forms::ControlTable controles, Variantes variantes,
                           QRgb finBarre)
    : Form(desc, controles), m_variantes(variantes)
{
    if (auto *barre = ctl<Forms::GradientBar>(u"ABar1"))
        barre->setEndColour(QColor(finBarre));
    onClick("ButtonEx1", [this](int index) {
        if (m_variantes.son)
            Bruitage(6);
        if (index == 0) {
            // No unload follows here, unlike for button 1: valide closes the window itself, so a
            // failed write can leave it open with the input.
            valide();
        } else if (index == 1 && !m_variantes.secondBoutonPropre) {
            annule();
            unload();
        } else {
            boutonPropre(index);
        }
    });
}

void CadreEditeur::habille(const char *panneauBas)
{
    // Qt stacks override cursors, so each one set needs exactly one restore; the flag keeps a
    // second call from stacking another.
    if (m_variantes.sablier && !m_sablierPose) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_sablierPose = true;
    }
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, panneauBas);
}

void CadreEditeur::activeCadre()
{
    ConfigOutils::FondBleuCiel(this);
    for (int i = 0; i < 2; ++i)
        Forms::setEnabled(control(u"ButtonEx1", i), true);
    // Must come after the loop, which has just enabled both buttons, or "Valider" would stay
    // usable on a read-only base.
    if (m_variantes.validerSelonBase)
        Forms::setEnabled(control(u"ButtonEx1", 0), BaseEnEcriture);
    if (m_sablierPose) {
        QApplication::restoreOverrideCursor();
        m_sablierPose = false;
    }
}

void CadreEditeur::Form_QueryUnload(bool &cancel, Forms::UnloadMode mode)
{
    Q_UNUSED(cancel);
    // The "Annuler" button has already called annule before its unload, so only the title-bar
    // close is handled here.
    if (mode == Forms::UnloadMode::ControlMenu && m_variantes.fermeCommeAnnuler) {
        if (m_variantes.son)
            Bruitage(6);
        annule();
    }
}

void CadreEditeur::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // A window closed before its first activation still holds the hourglass, which would otherwise
    // stay on for the whole application.
    if (m_sablierPose) {
        QApplication::restoreOverrideCursor();
        m_sablierPose = false;
    }
    RegistreVideotheque::SauvePosition(this);
    fermeture();
}

void CadreEditeur::Form_Deactivate()
{
    // activeCadre enables the buttons again, so an editor with this variation has to call it at
    // each activation.
    if (m_variantes.boutonsInactifs)
        ConfigOutils::BoutonsActifs(this, "ButtonEx1", 2, false);
}

class CadreEditeur::Relais : public QObject
{
public:
    explicit Relais(CadreEditeur *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}
    bool eventFilter(QObject *watched, QEvent *e) override { return m_fenetre->evenementControle(watched, e); }

private:
    CadreEditeur *m_fenetre;
};

// The controls still send events (focus, hiding) while Qt destroys them, after this class has
// ended: the relay goes first, so no event reaches a half-destroyed window.
CadreEditeur::~CadreEditeur()
{
    delete m_relais;
}

void CadreEditeur::suit(QObject *controle)
{
    if (!m_relais)
        m_relais = new Relais(this);
    // One relay serves all the controls followed; Qt does not install the same filter twice on an
    // object, so a repeated call doubles no event.
    controle->installEventFilter(m_relais);
}

bool CadreEditeur::TexteDepose(QEvent *e, const std::function<void(QString)> &depose)
{
    // Qt sends the drop only if the drag was accepted first. Both drag events derive from
    // QDropEvent, which makes the cast valid.
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto *d = static_cast<QDropEvent *>(e);
        if (!d->mimeData()->hasText())
            return false;
        d->acceptProposedAction();
        return true;
    }
    if (e->type() != QEvent::Drop)
        return false;
    auto *d = static_cast<QDropEvent *>(e);
    d->acceptProposedAction();
    depose(d->mimeData()->text());
    return true;
}

void CadreEditeur::montreProgression(long total)
{
    auto *barre = ctl<Forms::TextProgressBar>(u"Bar1");
    barre->setRange(0, int(total));
    barre->setValue(0);
    Forms::setVisible(control(u"SSPanel1"), false);
    Forms::setVisible(control(u"SSPanel2"), true);
    // Lets the panel be painted before the caller's loop keeps the event loop busy.
    QApplication::processEvents();
}

void CadreEditeur::avanceProgression()
{
    auto *barre = ctl<Forms::TextProgressBar>(u"Bar1");
    barre->setValue(barre->value() + 1);
}

void CadreEditeur::cacheProgression()
{
    Forms::setVisible(control(u"SSPanel2"), false);
    Forms::setVisible(control(u"SSPanel1"), true);
}

// The message says that nothing was changed, so `ecriture` has to do all its writes in one
// transaction. Exceptions other than cv::Error pass through.
bool CadreEditeur::ecrit(const std::function<void()> &ecriture)
{
    try {
        ecriture();
        return true;
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("L'enregistrement a échoué, rien n'a été modifié dans la base :\n")
                              + e.description(),
                          Dialogues::vbExclamation, caption(), this);
        return false;
    }
}

Dao::Database &Base()
{
    return detail::base();
}

QPixmap Icone(const QString &nom)
{
    // The editors' drawn icon comes first, then the program's picture of that name, and last the
    // program's icon.
    if (const QPixmap dessinee = IconeEditeur(nom); !dessinee.isNull())
        return dessinee;
    const QPixmap p = ImageRessource(nom);
    return p.isNull() ? ImageRessource(QString::fromLatin1(IconeProgramme)) : p;
}

Forms::Form *FenetreOuverte(const char *classe)
{
    return ConfigOutils::FenetreChargee(QString::fromLatin1(classe));
}

QWidget *ControleFiche(const char *nom, int index)
{
    Forms::Form *f = FenetreOuverte("Form2");
    return f ? f->controlIfAny(nom, index) : nullptr;
}

void EcritFiche(const char *nom, const QString &texte, int index)
{
    if (QWidget *w = ControleFiche(nom, index))
        Forms::setText(w, texte);
}

} // namespace Videotheque::editeurs

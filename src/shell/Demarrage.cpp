/*
 * Takes the program from launch to its first window, or refuses to start. Main takes the
 * single-instance lock, then Demarre runs the checks, the settings, the base and the menu in that
 * order, each step able to end the start by returning false. Main then frees the lock, so no later
 * step needs to clean it up.
 */
#include "Demarrage.h"

#include "Bruitage.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "Error.h"
#include "FinProgramme.h"
#include "Form.h"
#include "Forms.h"
#include "NewFen.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "Upgrade.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <memory>

namespace Videotheque {

using Dialogues::MsgBox;
using namespace Forms;

namespace {

constexpr int Px = TwipsPerPixel;
constexpr FontSpec PoliceTitre{"Arial", 9.75, true};
constexpr FontSpec PoliceTexte{"Arial", 10, false};

const ControlSpec ControlesMenuProvisoire[] = {
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, 442 * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleRight", -1, 461 * Px, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleClose", -1, 458 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 0, 0, 100 * Px, 16 * Px, "lblTitle", PoliceTitre,
     {.fore = qRgb(255, 255, 255), .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "lblMessage", -1, 30 * Px, 50 * Px, 420 * Px, 75 * Px,
     "Le menu de démarrage n'est pas encore disponible dans cette version.\n\n"
     "La base de données est prête : elle s'ouvrira depuis le menu dès qu'il sera installé.",
     PoliceTexte, {.align = Align::Center, .style = Style::WordWrap | Style::Transparent}},
    {Kind::CommandButton, "cmdQuitter", -1, 185 * Px, 140 * Px, 110 * Px, 30 * Px, "Quitter", {},
     {.style = Style::Default | Style::Cancel, .tooltip = "Quitte Cinaria Velta"}},
};

// Stands in for the start menu: framed like every window, and quitting ends the program
// through the same saver as the menu's quit command.
class MenuProvisoire : public Form
{
public:
    MenuProvisoire()
        : Form(FormSpec{"frmMnuProvisoire", "Cinaria Velta", 480 * Px, 190 * Px}, ControlesMenuProvisoire)
    {
        // Quitting goes through unload, as closing the window does, so that the end of the program
        // stays in Form_Unload alone.
        onClick(u"cmdQuitter", [this](int) { unload(UnloadMode::ControlMenu); });
    }

protected:
    void Form_Load() override
    {
        NewFen::HabilleFenetre(this, false, false, false, false, false);
        CentreFenetre(this);
    }
    void Form_Unload(bool &) override
    {
        // The window has no owner, since AfficheMenuProvisoire drops its pointer, so it frees
        // itself here. deleteLater puts the deletion off because this method is still running on
        // the object.
        FinProgramme(-1);
        deleteLater();
    }
};

} // namespace

bool VerifieDemarrage(const QString &dossierProgramme, int largeurEcran, int ppp)
{
    // A root folder is refused before the screen is looked at, so one start shows at most one of
    // these two refusals. Spaces around the path are removed first, as they would keep isRoot from
    // recognising it.
    if (QDir(dossierProgramme.trimmed()).isRoot()) {
        MsgBox(QStringLiteral("L'installation ne doit pas être faite à la racine du disque. Veuillez réinstaller le "
                              "programme."),
               Dialogues::vbCritical, TitreAppli);
        return false;
    }
    // The limit itself is accepted: 1024 passes, 1023 is refused.
    if (largeurEcran < LargeurEcranMin) {
        MsgBox(QStringLiteral("La résolution de l'écran doit être de 1024x768 minimum"), Dialogues::vbCritical, TitreAppli);
        return false;
    }
    // Only a density above normal asks the question: 96 or less passes silently, 120 asks.
    if (ppp > PppNormal) {
        const int reponse =
            MsgBox(QStringLiteral("Attention ! Votre configuration d'affichage est en 'grandes polices (")
                       + QString::number(ppp)
                       + QStringLiteral(" ppp)' et non pas en 'polices normales (96 ppp)'.\n"
                                        "Le logiciel ne fonctionnera pas correctement au niveau de l'affichage des "
                                        "données.\nVoulez-vous quand même exécuter le logiciel ?"),
                   Dialogues::vbYesNo + Dialogues::vbCritical + Dialogues::vbDefaultButton2, TitreAppli);
        // Any answer other than Yes refuses the start, and the second button, No, is the default,
        // so pressing Enter by reflex does not go on.
        if (reponse != Dialogues::vbYes)
            return false;
    }
    return true;
}

namespace {

// Held while the program runs: a second start finds it taken and ends without a word. Let go
// as soon as a start-up fails, so that the next start is possible at once.
std::unique_ptr<Systeme::InstanceUnique> &Instance()
{
    // A static local outlives Main, which returns before the event loop runs; a lock held in a
    // local variable of Main would be released at that moment and a second start would get
    // through.
    static std::unique_ptr<Systeme::InstanceUnique> instance;
    return instance;
}

// The base's check or upgrade failed at start-up: the program ends with the failure's text.
void SignaleEchecDemarrage(const cv::Error &e)
{
    MsgBox(QStringLiteral("Cinaria Velta ne peut pas démarrer :\r\n\r\n") + TexteErreurFatale(e),
           Dialogues::vbOKOnly + Dialogues::vbCritical, TitreAppli + QStringLiteral(" - Erreur ouverture"));
}

bool Demarre(int largeurEcran, int ppp)
{
    // Set before the checks because VerifieDemarrage and SignaleEchecDemarrage use it as the title
    // of their message boxes.
    TitreAppli = QStringLiteral("Cinaria Velta");
    RegistreVideotheque::PolicesNormales();
    if (!VerifieDemarrage(Systeme::DossierProgramme(), largeurEcran, ppp))
        return false;
    PlaceBarreTaches(0);
    if (!ChargeReglages())
        return false;
    try {
        // The base is brought up to date before any menu can open. A false result ends the start
        // with no message from here, while a cv::Error is shown first and then ends it the same
        // way.
        if (!MiseANiveauBase())
            return false;
    } catch (const cv::Error &e) {
        SignaleEchecDemarrage(e);
        return false;
    }
    ModeNavigateurIE11();
    PremierAffichage = true;
    Bruitage(SonIntroduction);
    // Being registered and opening well are tested apart: without a registered menu the notice
    // takes its place and the start succeeds, whereas a registered menu that fails to open ends
    // the start.
    if (!FenetreDisponible(QStringLiteral("frmMnu1"))) {
        AfficheMenuProvisoire();
    } else if (!OuvreFenetre(QStringLiteral("frmMnu1"))) {
        // A menu whose Load failed has been told and ended in order.
        return false;
    }
    // The web look-ups wait for the menu: a server that never answers keeps no window away.
    QTimer::singleShot(0, qApp, [] { ConsultationsWebDemarrage(Echeance(DelaiWebDemarrageMs)); });
    return true;
}

} // namespace

bool Main() { return Main(Systeme::LargeurEcran(), int(PppEcran)); }

bool Main(int largeurEcran, int ppp)
{
    // The lock is taken before Demarre, so that a second start touches neither the settings nor
    // the base while the first is running.
    Instance() = std::make_unique<Systeme::InstanceUnique>(QStringLiteral("cinaria-velta"));
    if (!Instance()->acquise()) {
        Instance().reset();
        return false;
    }
    if (!Demarre(largeurEcran, ppp)) {
        // Demarre has several ways to fail, and all of them come back here, the one place that has
        // to free the lock.
        Instance().reset();
        return false;
    }
    return true;
}

void PlaceBarreTaches(short) {}

void ModeNavigateurIE11() {}

void AfficheMenuProvisoire()
{
    auto *menu = new MenuProvisoire;
    menu->showModeless();
}

} // namespace Videotheque

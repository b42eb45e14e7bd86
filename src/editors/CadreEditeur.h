#pragma once

#include "ConfigOutils.h"
#include "Form.h"

#include <QString>

#include <functional>

namespace Dao {
class Database;
}

// The frame that every field editor shares: the title bar, the gradient side bar `ABar1`, the
// buttons `ButtonEx1` (0 "Valider", 1 "Annuler", further ones the editor's own) with their
// click sound, the centring and framing at load, the sky-blue face at each activation, the
// position kept on closing, and the variations each editor takes.
namespace Videotheque::editeurs {

inline constexpr int P = ConfigOutils::P;
inline constexpr QRgb RougeBouton = qRgb(192, 0, 0);
inline constexpr QRgb DebutBarre = qRgb(75, 112, 167);

struct Variantes
{
    bool sablier = false;           // the hourglass from the load to the first activation
    bool boutonsInactifs = false;   // the two buttons disabled while another window is in front
    bool fermeCommeAnnuler = false; // the title-bar close acts as "Annuler" (with its sound)
    bool son = true;                // sound 6 on the buttons
    bool secondBoutonPropre = false; // button 1 is the editor's own, not "Annuler"
    bool validerSelonBase = false;   // "Valider" usable only while the base is writable
};

// The rows of the side bar and of the bottom panel with its two buttons, for a window
// `largeur` x `hauteur` pixels whose bottom panel is `panneau` pixels high.
struct Rangees
{
    Forms::ControlSpec barre;
    Forms::ControlSpec panneau;
    Forms::ControlSpec valider;
    Forms::ControlSpec annuler;
};
constexpr Rangees RangeesCadre(int largeur, int hauteur, const char *legende, const char *bulleValider,
                               int panneau = 44)
{
    using namespace Forms;
    return {
        {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (hauteur - 30 - panneau) * P, legende, {"Arial", 8.25, true},
         {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
        {Kind::Panel3D, "SSPanel2", -1, 0, (hauteur - panneau) * P, largeur * P, panneau * P},
        {Kind::PictureButton, "ButtonEx1", 0, (largeur - 230) * P, (panneau - 30) / 2 * P, 105 * P, 30 * P, "Valider",
         {"MS Sans Serif", 8.25, true}, {.fore = RougeBouton, .container = "SSPanel2", .tooltip = bulleValider}},
        {Kind::PictureButton, "ButtonEx1", 1, (largeur - 115) * P, (panneau - 30) / 2 * P, 105 * P, 30 * P, "Annuler",
         {"MS Sans Serif", 8.25, true}, {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Ferme la fenêtre"}},
    };
}

class CadreEditeur : public Forms::Form
{
    Q_OBJECT
public:
    CadreEditeur(const Forms::FormSpec &desc, Forms::ControlTable controles, Variantes variantes, QRgb finBarre);
    ~CadreEditeur() override;

protected:
    // Centres and frames the window, and lays the side bar from the title bar down to the
    // bottom panel `panneauBas`.
    void habille(const char *panneauBas = "SSPanel2");
    // The face tiled again; the buttons enabled again; the hourglass ended.
    void activeCadre();
    // "Valider": the editor's save routine, which unloads the window when it is done.
    virtual void valide() = 0;
    // A button of the editor's own (index 2 and up).
    virtual void boutonPropre(int index) { Q_UNUSED(index); }
    // Leaving without writing ("Annuler", and the title-bar close when it acts as one).
    virtual void annule() {}
    // The editor's own closing steps, after the position is saved.
    virtual void fermeture() {}

    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    void Form_Deactivate() override;

    // The events of `controle` reach evenementControle, once each (the window's own event
    // filter also sees the program's keys and wheel turns, so it is not used for them).
    void suit(QObject *controle);
    virtual bool evenementControle(QObject *controle, QEvent *e)
    {
        Q_UNUSED(controle);
        Q_UNUSED(e);
        return false;
    }

    // A text dropped on a control that takes drops: true when `e` was one of the drag events,
    // `depose` then called with the text of a drop.
    static bool TexteDepose(QEvent *e, const std::function<void(QString)> &depose);
    // The progress panel `SSPanel2` with its bar `Bar1` in place of the buttons' panel
    // `SSPanel1`, for `total` steps; and back.
    void montreProgression(long total);
    void avanceProgression();
    void cacheProgression();

    // Runs a write; an engine error is told to the user (nothing was written) and false given.
    bool ecrit(const std::function<void()> &ecriture);

    const Variantes m_variantes;

private:
    class Relais;
    bool m_sablierPose = false;
    QObject *m_relais = nullptr;
};

// The open collection; an editor is only shown while one is open.
Dao::Database &Base();
// The main window's control `nom` when that window is loaded, else null.
QWidget *ControleFiche(const char *nom, int index = -1);
// Writes a label of the main window's record when that window is loaded.
void EcritFiche(const char *nom, const QString &texte, int index = -1);
// A picture of the program by name, the program's icon when it has none of that name.
QPixmap Icone(const QString &nom);
// The loaded window of that class ("Form2", "Newmov"), else null.
Forms::Form *FenetreOuverte(const char *classe);

} // namespace Videotheque::editeurs

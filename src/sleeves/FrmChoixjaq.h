#pragma once

#include "Form.h"
#include "Ouvreurs.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Forms {
class RecordsetModel;
}

// FrmChoixjaq: a sleeve for two to twelve films chosen by hand from the main window's
// selection, whether or not they share a support. The chosen titles go to TitresChoisis
// (slot 0 "*", the mark of a custom sleeve) and the sleeve window made for their number and
// the chosen medium opens with the custom code; then, when asked, the tape information
// sheet or the disc label.
namespace Jaquettes {

class FrmChoixjaq : public Forms::Form
{
public:
    // The media of the option buttons `Option2`, in their order.
    enum class Support { BluRay = 0, DVDHD = 1, DVD = 2, K7 = 3 };

    // The sleeve window for `nombre` titles on `support` and the code its entry takes;
    // nothing for a number no sleeve holds.
    struct Choix
    {
        Editions::FenetreJaquette fenetre;
        qint16 code = 0;
    };
    static std::optional<Choix> Routage(int nombre, Support support);

    FrmChoixjaq();
    ~FrmChoixjaq() override;
    static void Affiche();

    // Adds `titre` (trimmed) to the chosen list, or tells why not.
    void Ajoutitre(QString titre);
    // "Valider": at least two titles, then the sleeve, the information sheet or the label.
    void ValideChoix();
    void AfficheMessage();
    // Chooses the medium as its option button does.
    void choisitSupport(Support support);

    QStringList titresChoisis() const;
    Support support() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void retire();
    void afficheCompte();
    void ajouteCourant();

    std::unique_ptr<Forms::RecordsetModel> m_modele;
    bool m_message = false;
};

} // namespace Jaquettes

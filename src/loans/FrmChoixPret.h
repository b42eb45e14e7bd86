#pragma once

#include "Form.h"

namespace Videotheque::prets {

// "Gestion des Prêts": four picture buttons that open the lending window, the returns window,
// the borrowers' address book or the loan printouts. The menu closes before the chosen
// window opens, so the user comes back to the start menu.
class FrmChoixPret : public Forms::Form
{
    Q_OBJECT
public:
    FrmChoixPret();
    static void Affiche();

    // The windows the buttons open, in button order.
    static const char *const Fenetres[4];

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_Unload(bool &cancel) override;

private:
    void choisit(int i);
};

// Registers the menu with the window registry.
void EnregistreFenetresPrets();

} // namespace Videotheque::prets

#pragma once

#include "Form.h"

// What the printing windows share: Escape closes, closing saves the position, the sky-blue
// face at each activation, the row "Aperçu" (2) / "Imprimer" (0) / "Annuler" (1) of
// `ButtonEx1`, and text boxes that take digits only.
namespace Videotheque::impression {

class FenetreImpression : public Forms::Form
{
    Q_OBJECT
public:
    using Forms::Form::Form;

    // Preview (true) or print (false) what the window shows.
    virtual void Imprime(bool apercu) { Q_UNUSED(apercu); }

protected:
    // Plays the click, then previews, prints and closes, or closes.
    void brancheBoutons();
    // Keys other than digits (backspace included) are refused in the text box `nom`, which
    // widens into the room on its right for a number longer than it.
    void chiffresSeulement(const char16_t *nom);
    // The printer picture of the main window's artwork on the picture or picture button `nom`,
    // drawn first when the main window has not been opened yet (the launcher's printouts).
    void imageImprimante(const char16_t *nom);

    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QList<QObject *> m_chiffres;
};

} // namespace Videotheque::impression

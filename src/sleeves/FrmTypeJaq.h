#pragma once

#include "Form.h"

// frmTypeJaq: the choice of the sleeve or disc label to print for the current film, opened
// by the main window's sleeve target. It prints nothing itself: each choice ends in a sleeve
// opener or a sleeve window's entry, and the chooser closes when that window has closed.
namespace Jaquettes {

class frmTypeJaq : public Forms::Form
{
public:
    frmTypeJaq();
    static void Affiche();

    // Asks and routes the main button `index` (0 DVD, 1 DivX, 2 Blu-ray, 3 K7, 4 DVD HD,
    // 5 disc label without any medium).
    void Proc_Valide(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void clicPrincipal(int index);
    void clicDisque(int index);
    void indice(const QString &texte);
};

} // namespace Jaquettes

#pragma once

#include "Form.h"

class QListWidget;

// `frmMCAct`: a cast of more than eight names fetched from the film-cover site cut down to
// eight at most, ticked and ordered by the user; slot 12 of ChampsPageWeb is read and
// rewritten. The window has no way out but a confirmed choice.
class frmMCAct : public Forms::Form
{
    Q_OBJECT
public:
    frmMCAct();
    // Unticks every ticked line after the eighth (with a message unless the list is filling).
    void LimiteCoches();
    void Valide();
    QListWidget *Liste() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;

private:
    void deplace(int sens);
    bool m_chargementEnCours = false;
    bool m_valide = false;
};

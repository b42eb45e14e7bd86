#pragma once

#include "Form.h"

// The quick deletion: a base's films in a list, one deleted (with every row holding its title)
// after a question, or all of them, leaving a placeholder film. The base is regenerated when
// the window closes after a deletion, and at once after the emptying.
class frmSup : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmSup(QWidget *outils = nullptr);
    ~frmSup() override;

    void ChargeBase();
    void ChoisitBase(const QString &nom);
    // Deletes the selected film after asking; false when nothing was deleted.
    bool SupprimeSelection();
    // Empties the base after asking, regenerates it and closes the window.
    bool VideBase();
    void Ferme();

    bool Okdel = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void MontreFilm();
    bool Regenere();
};

#pragma once

#include "Form.h"

// The regeneration window: a base chosen in the list (opened exclusively at once), the three
// steps of its regeneration coloured as they run and a progress bar over the films.
class frmUtils : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmUtils(QWidget *outils = nullptr);
    ~frmUtils() override;

    void RempliBrumeTessel();
    // Runs the regeneration of the chosen base, then closes the window. False on failure.
    bool Regenere();
    // The choice of a base in the list.
    void ChoisitBase(const QString &nom);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
};

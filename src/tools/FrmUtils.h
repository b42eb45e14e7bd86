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
    // The unattended regeneration (Tools::RegenerationAuto) shown on the window: the base
    // `nom` in the list, the buttons off, the steps and the bar as they run; no message, the
    // main program tells a failure. The failure, or the empty text.
    QString RegenereSansQuestion(const QString &nom);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;

private:
    bool m_sansQuestion = false;
    bool m_enCours = false; // a regeneration holds the base: the window stays
};

#pragma once

#include "Form.h"

#include "EspaceRapide.h"

namespace Videotheque {

// The quick search window "frmQuick".
class frmQuick : public Forms::Form
{
    Q_OBJECT
public:
    frmQuick();
    ~frmQuick() override;

    void ChargeHST();
    void VideFen();
    void ChercheFilms();
    void ListeFilmsActeur();
    void ListeFilmsRealCompo(int genre);
    bool RechercheEnCours() const { return m_enCours; }
    // The window's connections for its searches are open: a search waits for nothing else.
    bool PreteAChercher() const { return m_espace.LecteursPrets(); }

    // The history file beside the active base.
    static QString FichierHistorique();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void choisit(const QString &liste);
    void legendesPersonnes();
    bool m_enCours = false;
    bool m_fermerApres = false;
    EspaceRapide m_espace;
};

} // namespace Videotheque

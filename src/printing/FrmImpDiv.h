#pragma once

#include "FenetreImpression.h"

namespace Videotheque {

// "Impressions diverses": the choice of the catalogue-wide printouts (complete lists, CD lists,
// statistics with their filters); "Valider" opens the window that prints the one chosen.
class frmimpdiv : public impression::FenetreImpression
{
    Q_OBJECT
public:
    frmimpdiv();
    static void Affiche();

    // Tells when the last general statistics were taken; false when there are none.
    bool AfficheDerStat();
    void ActiveStat();
    void DesactiveStat();
    void LanceImpression();
    void ChoixImpression(int index);
    void ChoixStat(int genre);
    void TousLesNoms_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
};

} // namespace Videotheque

#pragma once

#include "Form.h"
#include "ImpressionsPrets.h"

namespace Videotheque::prets {

// "Impressions des prêts": a borrower and one of the seven loan printouts, previewed (the
// window stays) or printed (the window closes) through the report "lstpret".
class ImpPret : public Forms::Form
{
    Q_OBJECT
public:
    ImpPret();
    static void Affiche();

    void choisit(ImpressionPret choix);
    ImpressionPret choix() const;
    // Fills the scratch tables for the chosen printout and, when it found a line, draws the
    // report; a print closes the window.
    void ImprimListe(bool apercu);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
};

} // namespace Videotheque::prets

#pragma once

#include "FenetreInfos.h"
#include "FicheInfos.h"

// frminfj1: the information sheet of a tape holding one film, the card and the title strip,
// previewed side by side and printed on plain paper or on Avery label sheets.
namespace Jaquettes {

class frminfj1 : public FenetreInfos
{
public:
    frminfj1();
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    // The tape's technical line of the film `titre`; sets the tape number when it is asked.
    QString RecupInfosK7(const QString &titre);

    DonneesInfos donnees() const;

protected:
    void chargeFenetre() override { InitJaquette(); }
};

} // namespace Jaquettes

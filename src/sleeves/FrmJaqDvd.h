#pragma once

#include "JaqDivXCommun.h"
#include "JaqDvdDessin.h"

// frmjaqdvd: the CD jewel case sleeve of one film held as a video file alone on its disc;
// colours, title font, support, video-file and number lines, settings "Jaquette DVD".
namespace Jaquettes {

namespace SlotsJaqDvd {
inline constexpr int NoirEtBlanc = 12;
inline constexpr int Numero = 15;
inline constexpr int InfosSupport = 16;
inline constexpr int InfosDivX = 17;
} // namespace SlotsJaqDvd

class frmjaqdvd : public FenetreDivX
{
public:
    frmjaqdvd();
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    // The facts of the film's first `k7` row; sets the DVD number and the colourised flag.
    QString RecupInfosK7();
    // The facts of the film's video file into the support line; sets the colourised flag.
    void RecupInfosDivX();

    QString infosSupport() const { return m_infos; }
    QString numDVD() const { return m_numDVD; }
    QString colorise() const { return m_colorise; }
    DonneesJaqDvd donnees() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void cocheInfosDivX();
    void regleSupport();

    QString m_infos, m_numDVD, m_colorise = QStringLiteral("0");
};

} // namespace Jaquettes

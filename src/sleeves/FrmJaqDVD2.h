#pragma once

#include "FenetreJaquette.h"

// frmjaqdvd2: the sleeve of one film for a DVD, DVD HD or Blu-Ray case, in four case formats;
// options on the right, the preview at 30 % on the left, print and close at the bottom.
namespace Jaquettes {

// Options of the window in the options array; the settings values are "Jaquette DVD2"
// followed by the slot number.
namespace SlotsDVD2 {
inline constexpr int Police = 11;
inline constexpr int NoirEtBlanc = 12;
inline constexpr int Centrer = 14;
inline constexpr int Numero = 15;
inline constexpr int Utilisateur = 16;
inline constexpr int Format = 17;
inline constexpr int Dernier = 20;
} // namespace SlotsDVD2

// Reads the window's options into Videotheque::CouleursJaquette (slots 0 to 20, each 0 first)
// and the font into Videotheque::PoliceJaquette ("Arial" when none is stored).
void LitOptionsDVD2();
// Writes slots 0 to 10 and 12 to 17 and the font; true when every value was written.
bool SauveOptionsDVD2();

class frmjaqdvd2 : public FenetreJaquette
{
public:
    // `type` as ChargeFrm receives it.
    explicit frmjaqdvd2(int type = 1);

    // The window's entry: 1 DVD, 2 DVD HD, 3 Blu-Ray, 20 a film without support row.
    static void ChargeFrm(qint16 &iTypeDVD);

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    void RecupInfosK7();
    void VerifBR3D();

    int typeJaquette() const { return m_type; }
    bool br3D() const { return m_br3D; }
    bool br4K() const { return m_br4K; }
    bool br4K3D() const { return m_br4K3D; }
    QString repaint() const { return m_repaint; }
    // What the next drawing draws, read from the main window and the base.
    DonneesJaquette donnees() const;

protected:
    void Form_Load() override;
    SupportDocument supportDocument() const override { return SupportDuType(m_type); }
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    int m_type = 1;
    bool m_br3D = false, m_br4K = false, m_br4K3D = false;
    QString m_repaint;
};

// Registers the sleeve windows of this folder with the sleeve openers.
void EnregistreJaquettes();

} // namespace Jaquettes

#pragma once

#include "FenetreJaquette.h"

// frmjaq: the sleeve of a VHS tape holding one film, at one of four case sizes; options on
// the right, the preview at 30 % on the left, print and close at the bottom.
namespace Jaquettes {

// The window's slots in the options array; the settings values are "Jaquette" followed by
// the slot number, under the subkey "Jaquette".
namespace SlotsK7 {
inline constexpr int Police = 11;
inline constexpr int NoirEtBlanc = 12;
inline constexpr int Boitier = 13;
inline constexpr int Echelle = 14;
inline constexpr int Numero = 15;
inline constexpr int Infos = 16;
} // namespace SlotsK7

class frmjaq : public FenetreJaquette
{
public:
    frmjaq();
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    // The tape's information line (its two parts apart by "!"); sets the tape number and the
    // colourised flag of the row.
    QString RecupInfosK7();

    QString infosK7() const { return m_infos; }
    QString numK7() const { return m_num; }
    QString repaintK7() const { return m_repaint; }
    DonneesJaquette donnees() const;

protected:
    void Form_Load() override;
    SupportDocument supportDocument() const override { return SupportDocument::K7; }
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void choisitBoitier(int index);

    QString m_infos, m_num, m_repaint;
};

} // namespace Jaquettes

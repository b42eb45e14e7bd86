#pragma once

#include "FenetreJaqDbl.h"
#include "JaqDblDessin.h"

namespace Jaquettes {

// "Impression jaquette double": one sleeve for a video tape holding two films. "Horizontale"
// lays the films on the two faces of a landscape sheet with the spine between them (or each
// face made of its poster alone); "Verticale" one above the other on a portrait sheet. The
// case size scales the printed sleeve (the preview is always at 30 %). Options live in the
// settings subkey "Jaquette Double", written only by "Sauvegarder la configuration".
class FrmJaqDbl : public FenetreJaqDbl
{
    Q_OBJECT
public:
    FrmJaqDbl();
    // The window's entry: shows it modally with the titles of TitresChoisis slots 1 and 2.
    static void Affiche();
    // Makes the window the tape sleeve openers' choice for two films.
    static void Enregistre();

    void InitJaquette();
    // Writes the 23 options; the confirmation is shown only when every value was written.
    bool SauveInfosJaquette();

    // For the window's users and tests.
    const OptionsJaqDbl &options() const { return m_options; }
    bool coteACote() const { return m_coteACote; }
    int pourcentage() const { return m_pourcentage; }

protected:
    void Form_Load() override;
    void dessine(Surface &surface, bool papier) override;
    QSizeF tailleApercu() const override;
    QPageLayout::Orientation orientation() const override
    {
        return m_coteACote ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    bool noirEtBlanc() const override { return m_options.couleurs[17] == 1; }
    bool moitiesCoteACote() const override { return m_coteACote; }
    SupportDocument supportDocument() const override { return SupportDocument::K7; }

private:
    void relieControles();
    void choisitDisposition(bool coteACote);
    void choisitBoitier(int index);

    OptionsJaqDbl m_options;
    bool m_coteACote = true;
    bool m_anneeVisible = false;
    int m_pourcentage = 100;
};

} // namespace Jaquettes

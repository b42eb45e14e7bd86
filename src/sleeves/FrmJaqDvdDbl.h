#pragma once

#include "FenetreJaqDbl.h"
#include "JaqDvdDblDessin.h"

namespace Jaquettes {

// "Impression jaquette DVD double": one sleeve for two films sharing a DVD, DVD HD or Blu-Ray
// (or put together in the custom sleeve chooser). The user orders the two films, picks the case
// format, the posters-only sleeve, the colours, the title font and black and white; the preview
// follows every change and "Imprimer" prints the same drawing on one A4 sheet, then closes.
// The options live in the settings subkey "Jaquette DVD Double", written only by "Sauvegarder la
// configuration". The films are read through recordsets of the window's own: the program's
// current film never moves.
class FrmJaqDvdDbl : public FenetreJaqDbl
{
    Q_OBJECT
public:
    // `code`: 1 DVD, 2 DVD HD, 3 Blu-Ray; 100 to 102 the same media for a custom sleeve.
    explicit FrmJaqDvdDbl(qint16 code);
    // The window's entry: shows it modally with the titles of TitresChoisis slots 1 and 2.
    static void ChargeFrm(qint16 &code);
    // Makes the window the disc sleeve openers' choice for two films.
    static void Enregistre();

    void InitJaquette();
    // Writes the 25 options; the confirmation is shown only when every value was written.
    bool SauveInfosJaquette();

    // For the window's users and tests.
    const OptionsJaqDvdDbl &options() const { return m_options; }
    bool affichesSeules() const { return m_affichesSeules; }

protected:
    void Form_Load() override;
    void dessine(Surface &surface, bool papier) override;
    QSizeF tailleApercu() const override;
    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    bool noirEtBlanc() const override { return m_options.couleurs[17] == 1; }
    bool moitiesCoteACote() const override { return m_affichesSeules; }
    SupportDocument supportDocument() const override { return SupportDuType(m_options.iType); }

private:
    void relieControles();

    OptionsJaqDvdDbl m_options;
    bool m_affichesSeules = false;
    bool m_anneeVisible = false;
};

} // namespace Jaquettes

#pragma once

#include <QString>

// The screen classes of the main window's layout, from the window's width in pixels and
// whether the display runs at 96 pixels per inch.
namespace Form2Disposition {

struct ClasseEcran
{
    int pixels = 0;
    bool polices96 = true;
    bool enregistrementActif = false; // wider than 800 pixels at 96 dpi: the record is re-flowed
    bool large = false;               // `EcranLarge`: wider than 1400 pixels at 96 dpi
    int decalageBarre = 0;            // `DecalageBarre`: room for the side bar, twips
    int decalageLarge = 0;            // `DecalageLarge`
    int decalageIcones = 0;           // `DecalageIcones`: shift of the bottom row, twips
    double facteur = 1.0;             // `FacteurFiche`
    QString police;                   // `PoliceFiche`
};

// `largeurBarre` is the side bar's width in twips.
ClasseEcran Classe(int largeurPixels, bool polices96, int largeurBarre);

} // namespace Form2Disposition

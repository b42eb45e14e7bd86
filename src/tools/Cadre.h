#pragma once

#include "Regeneration.h"

#include <QColor>

namespace Forms {
class Form;
}

// The look every window of the maintenance program shares.
namespace Tools {

// Places the window at an offset in twips from the start window (its opener; centred without
// one), frames it with no optional title picture, colours its side bar from the program's blue
// to `finBarre` and stretches it from the title down to the bottom panel `panneau`.
void HabilleOutils(Forms::Form *fenetre, int decalageGauche, int decalageHaut, const QColor &finBarre,
                   const char *panneau);
// Tiles the background texture over the window at each activation.
void FondOutils(Forms::Form *fenetre);

// A regeneration's progress on the window's bar `Bar1`, with its caption `Label15` shown.
class SuiviBarre : public SuiviRegeneration
{
public:
    explicit SuiviBarre(Forms::Form *fenetre);
    void barre(int valeur, int maximum) override;
    void patiente() override;

private:
    Forms::Form *m_f;
};

} // namespace Tools

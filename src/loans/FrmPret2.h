#pragma once

#include "Form.h"
#include "Prets.h"

namespace Videotheque {
// The medium chosen in the copy chooser, 0 when it was closed without a choice.
inline int SupportPretChoisi = 0;
} // namespace Videotheque

namespace Videotheque::prets {

// "Choix du Prêt": one line per medium, its button and a dot-matrix display that says whether
// the film has it and whether it is free, or scrolls to whom it is lent and since when. Only
// the buttons of free media can be pressed; the press closes the window with its code.
class FrmPret2 : public Forms::Form
{
    Q_OBJECT
public:
    FrmPret2();

    // Shows the chooser for `film` and waits; the answer is also left in SupportPretChoisi.
    static int ChargePret2(const SupportsFilm &film);

    // The display texts as the user reads them (the scrolling ones whole), for tests.
    static QString TexteLibre();
    static QString TexteSansSupport();
    static QString TextePrete(const PretOuvert &pret);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_Unload(bool &cancel) override;

private:
    void peint(const SupportsFilm &film);
    void choisit(int code);
};

} // namespace Videotheque::prets

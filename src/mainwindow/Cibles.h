#pragma once

// The drop targets of the main window and what a drop or click on them does: the trash, the
// printer, the empty slots, the new-film slot and the sleeve icon. A dragged part of the record
// is known by the name (and index, in a control array) of the control it was taken from.
#include <QString>

namespace Forms {
class Form;
}

namespace Videotheque::cibles {

struct Glisse
{
    QString nom;    // the record control dragged: "K7", "ltitre", "Etoiles" ...
    int index = -1; // its index in a control array
};

// Trash: asks, then deletes the dropped part of the current film (or takes the loan back);
// ends by refreshing the window. Refused on a read-only base.
void DeposeSurPoubelle(Forms::Form &fenetre, const Glisse &g);
// Printer: asks, then opens the printout of the dropped part.
void DeposeSurImprimante(Forms::Form &fenetre, const Glisse &g);

// The empty slots, clicked or dropped on.
void EtoilesVideClick(Forms::Form &fenetre);
void FilmVideClick(Forms::Form &fenetre);
void K7VideClick(Forms::Form &fenetre);
void ProjVideClick(Forms::Form &fenetre);
void SonVideClick(Forms::Form &fenetre);
// The new-film slot: an empty entry on a click, an entry copied from the current film when
// the title is dropped on it.
void NouveauFilm(Forms::Form &fenetre, bool copieDuFilm);
// The sleeve icon: the sleeve-type chooser, on the support last dragged over it.
void Jaquette_Click(Forms::Form &fenetre);

// The video file of the current film played: in the program's player, or handed to the desktop
// when the settings say so; the program goes on either way.
void DivX_DblClick(Forms::Form &fenetre);

// Wires the record's controls of the main window: right-click menus, left-click and double-click
// openers, drags of the record's parts and the drop targets.
void BrancheFiche(Forms::Form &fenetre);

// The MIME type a dragged part of the record travels under: "name" or "name:index".
inline constexpr auto TypeGlisse = "application/x-cinaria-velta-partie";

// The film list panel opened on the current film (the status bar's gauge, a menu command).
void PanneauTitres(Forms::Form &fenetre);

// The kind of SupportGlisse a dragged control stands for (0 for any other).
qint16 GenreGlisse(const Glisse &g);

} // namespace Videotheque::cibles

#pragma once

// The floating post-it of the main window: a yellow note with a free text that the user drags
// by its body or title bar. Its text, place and visibility are kept in the settings from one
// run to the next ("Postit Text", "Postit X", "Postit Y", "Postit Visible").

namespace Forms {
class Form;
}

namespace Postit {

constexpr const char *TexteVide = "Tapez votre texte ici";

// Shows the note with its stored text and place, or hides it and stores its text and place.
void AffichePostit(Forms::Form &f, bool visible);
// Stores the visibility, text and place (when the user leaves the main window).
void savePostit(Forms::Form &f);
// The note at the window's load: its stored text and place, then shown or hidden.
void Charge(Forms::Form &f);
// Adds the title bar and pin and hooks the drag, the double-click and the focus (once).
void Branche(Forms::Form &f);

} // namespace Postit

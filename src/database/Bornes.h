#pragma once

namespace Forms {
class Form;
}

// Bounds of the range criteria of the multi-criteria search window.
namespace Videotheque {

// Fills the lower and upper boxes of criterion `critere` (1 to 13) of the search window
// `frmrecherche` with the lowest and highest value the collection holds, and copies each box's
// text into its tag. A support kind the collection lacks has its switch box unticked (its click
// handler runs), disabled, and both boxes emptied. Any other window or criterion: nothing.
void BornesRecherche(Forms::Form &fenetre, short critere);

} // namespace Videotheque

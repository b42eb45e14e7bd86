#pragma once

// The windows of the search folder, registered by the program under their class names:
// "frmrecherche" (multi-criteria search), "frmQuick" (quick search), "frmDice" (random pick).
namespace Videotheque {

void EnregistreFenetresRecherche();

} // namespace Videotheque

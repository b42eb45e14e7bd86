#pragma once

namespace Videotheque::ba {

// Registers the trailer editor and the film site's trailer window with the window registry,
// and plugs the players into the trailer openers of the shared routines: the local player
// window, the film site's window, and the video site's links opened in the desktop's browser.
void EnregistreFenetresBandesAnnonces();

} // namespace Videotheque::ba

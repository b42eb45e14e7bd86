#pragma once

// The web site's urgent notice on the main window: the bell of the side bar blinks while a
// notice waits, the notice scrolls through the title bar (two passes, then the title comes
// back) and, once read, its number is kept in the settings ("Infos Ovrin") so that it does not
// come back. The same one-second timer turns the status bar's countdown emblem.

#include <QPixmap>
#include <QtGlobal>

namespace Forms {
class Form;
}

namespace Videotheque {
// The title's left, in twips, when a scroll began: where it goes back afterwards.
inline qint32 GaucheTitreNotif = 0;
} // namespace Videotheque

namespace Notifications {

constexpr int PasScroll = 40; // twips per tick of the 40 ms timer

// The status bar's emblem: film leader counting `n` (0 to 9), 32 x 32 pixels.
QPixmap ImageEmbleme(int n);
// The bell at rest, or with its red badge (the blink's second picture), 16 x 16 pixels.
QPixmap ImageCloche(bool badge);

// One tick of the 40 ms timer: one step of the scroll.
void TicScroll(Forms::Form &f);
// One tick of the second timer: the emblem's next picture and the bell's blink.
void TicSeconde(Forms::Form &f);
// The bell clicked: a waiting notice starts to scroll.
void Imgnotif_Click(Forms::Form &f);
// The title clicked: the waiting notice is read at once.
void lblTitle_Click(Forms::Form &f);
// The notice read: its number kept, the bell at rest.
void MarqueLue(Forms::Form &f);

// "Afficher la dernière notification": the notice file read again and the notice made to wait
// for the bell whatever the fetch found, shown even when it was read before; a notice with no
// text (the host out of reach and none known, an empty notice) scrolls « Aucune notification à
// afficher pour le moment. ».
void AfficheDerniere(Forms::Form &f);

// Hooks the timers and clicks (once, at the window's creation).
void Branche(Forms::Form &f);

} // namespace Notifications

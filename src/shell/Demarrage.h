#pragma once

#include <QString>

// The start of the main program: the checks that refuse an unfit installation or screen, the
// settings, the base, and the start menu.
namespace Videotheque {

inline constexpr int LargeurEcranMin = 1024;
inline constexpr int PppNormal = 96;

// The checks before anything is read: a program folder that is the file system's root, a
// screen narrower than 1024 pixels, and large fonts unless the user goes on. True when the
// program may start; the messages have been shown otherwise.
bool VerifieDemarrage(const QString &dossierProgramme, int largeurEcran, int ppp);

// The start-up: single instance, checks, settings, base, introduction sound and the start
// menu, the window registered as "frmMnu1". False when the program is to end at once (the
// user has been told why, and the single-instance lock is free again); true when the event
// loop is to run. An error of the base's check or upgrade, or of the menu's Load, ends the
// start-up with its French message. The second form takes the screen's width and pixels per
// inch as given.
[[nodiscard]] bool Main();
[[nodiscard]] bool Main(int largeurEcran, int ppp);

// No counterpart on this desktop: the windows manage their own place above the panels.
void PlaceBarreTaches(short position);
// No embedded browser engine to set: the help pages are rendered by the program itself.
void ModeNavigateurIE11();

// The notice shown when no start menu is registered under "frmMnu1" (Fenetres.h).
void AfficheMenuProvisoire();

} // namespace Videotheque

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
// menu, the window registered as "frmMnu1". False when the program is to end at once; true
// when the event loop is to run.
[[nodiscard]] bool Main();

// No counterpart on this desktop: the windows manage their own place above the panels.
void PlaceBarreTaches(short position);
// No embedded browser engine to set: the help pages are rendered by the program itself.
void ModeNavigateurIE11();

// The notice shown when no start menu is registered under "frmMnu1" (Fenetres.h).
void AfficheMenuProvisoire();

} // namespace Videotheque

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Windows reached by their class name. The menus open windows of later folders (the main
// window, the search, the printouts ...) and of other parts of the shell (the settings dialog,
// the about box, the tip of the day) through the opener each one registers at start-up, so
// that no menu includes the header of what it opens. A name with no opener yet tells the user
// in French that the window is not available in this version.
namespace Videotheque {

// Shows the window, modally or not as its role wants; returns when a modal one has closed.
using OuvreurFenetre = std::function<void()>;

// Registers (or replaces) the opener of a window. Names are matched without regard to case.
void EnregistreFenetre(const QString &nom, OuvreurFenetre ouvreur);
void RetireFenetre(const QString &nom);
bool FenetreDisponible(const QString &nom);
// The names of the windows that have an opener, in lower case, sorted.
QStringList FenetresEnregistrees();

// Runs the opener of `nom`; an error it throws is told and ends the program in order
// (FinSurErreur), and the answer is false. Without an opener, a notice naming `libelle` (the window's name when empty) says that it is
// not available yet; false then.
bool OuvreFenetre(const QString &nom, const QString &libelle = {});
// The notice OuvreFenetre shows for a window that is not there.
QString TexteFenetreAbsente(const QString &libelle);

// --- State the shell's windows share (start menu, tip of the day, settings dialog) -----------

// A tip of the day is still to be shown in this run; set by the start menu's load, cleared
// by the tip window and the settings dialog.
inline bool AstucesEnAttente = false;
// The poster mode or the single poster changed in the settings: the start menu applies it at
// its next activation and clears it.
inline bool AffichettesModifiees = false;
// The main window was opened from the start menu: its arrow keys step through the films.
inline bool FlechesHistoriqueActives = false;

} // namespace Videotheque

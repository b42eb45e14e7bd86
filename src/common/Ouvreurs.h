#pragma once

#include <QString>

#include <array>
#include <functional>

namespace Dao { class Recordset; }

// The openers of the sleeve windows: for the current film's tape, disc or video file they
// gather the films that share the support, ask whether the sleeve is to cover them all, hand
// the titles over in TitresChoisis and open, modally, the sleeve window made for that number
// of films. They never write to the base.
namespace Videotheque {

// The titles handed to a sleeve window of several films, in their stored form: slot n holds
// the n-th film of the sleeve, an empty text a free slot. Slot 0 holds "*" when the custom
// sleeve chooser filled the array, and is empty otherwise.
inline constexpr int TitresChoisisMax = 12;
inline std::array<QString, TitresChoisisMax + 1> TitresChoisis;
// Empties every slot, the custom-sleeve mark of slot 0 included.
void VideTitresChoisis();

// The rows of table `divx` (the table recordset `divx`) on the multi-title disc `disque`, in
// the order of its index "titredvd": `visite` is called with the recordset on each row. The
// names are compared trimmed and without regard to case, as the lists count the discs: 'DISQUE A'
// and 'disque a' are one disc. A blank name names no disc and visits nothing.
void ParcourtDisqueDivX(Dao::Recordset &divx, const QString &disque, const std::function<void(Dao::Recordset &)> &visite);

} // namespace Videotheque

namespace Editions {

// The sleeve windows the openers show.
enum class FenetreJaquette {
    frmjaq,           // tape, one film
    frmjaqdbl,        // tape, two films
    frmjaqtri,        // tape, three or four films
    frminfj1,         // information sheet of a one-film tape
    frminfj2,         // information sheet of a tape of two to four films
    frmjaqdvd2,       // disc, one film
    frmjaqdvddbl,     // disc, two films
    frmjaqdvdtri,     // disc, three or four films
    frmjaqbrmulti,    // disc, five to twelve films
    frmjaqdvdcentral, // label of a DVD, DVD HD or Blu-Ray disc
    frmjaqdvd,        // one video file
    frmjaqdvdmulti,   // multi-title disc of video files
    frmjaqdisquedivx, // label of a disc of video files
};

// A sleeve window's entry: shows the window modally and returns when it closes. The disc
// windows take the sleeve code (1 DVD, 2 DVD HD, 3 Blu-Ray, 20 film without support row) by
// reference, as their ChargeFrm does; the others are given 0 and ignore it.
using EntreeFenetreJaquette = std::function<void(qint16 &code)>;

// The sleeve windows live above this layer: each registers its entry at start-up. An empty
// entry removes the window again.
void EnregistreFenetreJaquette(FenetreJaquette fenetre, EntreeFenetreJaquette entree);
bool FenetreJaquetteDisponible(FenetreJaquette fenetre);
// What the user is told the window is, in French.
QString LibelleFenetreJaquette(FenetreJaquette fenetre);
// Runs the window's entry with `code`; a window not registered yet is told in French.
void OuvreFenetreJaquette(FenetreJaquette fenetre, qint16 &code);

// Modes of the openers.
inline constexpr qint16 ModeJaquette = 1;
inline constexpr qint16 ModeEtiquette = 2; // disc label; information sheet for the tape opener

// Media of the disc opener; the sleeve code of a film that has no support row at all.
inline constexpr qint16 SupportDVD = 1;
inline constexpr qint16 SupportDVDHD = 2;
inline constexpr qint16 SupportBluRay = 3;
inline constexpr qint16 SupportAucun = 20;

// The video file's sleeve (mode 1: one file, or the multi-title disc) or its disc's label
// (any other mode). A failure of the base is passed over: the sleeve then covers what was
// gathered, the current film alone at least.
void ImprimeJaquetteDivX(qint16 mode);

// The tape's sleeve (mode 1) or information sheet (mode 2), for one to four films; more
// films, or another mode, open nothing. Errors of the base reach the caller.
void ImprimeJaquetteK7(qint16 mode);

// The disc's sleeve (mode 1, by the number of films) or label (any other mode), for the
// medium `support` (SupportDVD, SupportDVDHD or SupportBluRay), which becomes SupportAucun
// when the film has no support row at all and is handed to the window as its sleeve code.
// The disc number is read from the column the collection numbers that medium in. Errors of
// the base reach the caller.
void ImprimeJaquetteDVD(qint16 mode, qint16 &support);

} // namespace Editions

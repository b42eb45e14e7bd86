#pragma once

#include <QString>
#include <QStringList>

namespace Forms {
class Form;
}

// Small services that windows of every subsystem share: the combo boxes of CD titles, the
// program's printer chosen by name, the titles of a sleeve window's list handed back to the
// sleeve, and the hourglass.
namespace Videotheque {

// The first entry of the CD-ROM box: the trailer folder of the settings (the trailer windows
// store the same text in `movie.titre_cd`).
inline const QString RepertoireBandesAnnonces = QStringLiteral("[Répertoires des Bandes Annonces]");

// Fills the window's combo box `combocd`: the trailer folder first, then (when the base's
// query "titre cd" has rows) " Tous les CD-Rom" if `tous` is not 0, then each CD-ROM title
// as stored, the trailer folder's own text left out whatever its letter case.
void ChargeComboCD(Forms::Form &fenetre, qint16 tous);

// Fills the window's combo box `ComboMus` with the audio-CD titles of the base's query
// "audio titre", after " Tous les CD-Audio" and " Tous les Fichiers Audio" when `tous` is not
// 0 and the query has rows. An empty query leaves the box empty.
void ChargeComboMusique(Forms::Form &fenetre, qint16 tous);

// The setting that keeps the program's printer; the system's default printer is never
// changed.
inline const QString ReglageImprimante = QStringLiteral("Imprimante");

// The place in `imprimantes` of the first printer whose name, trimmed, equals `nom` trimmed
// (letter case counts); -1 when none does.
int TrouveImprimante(const QStringList &imprimantes, const QString &nom);

// Makes the installed printer named `nom` the program's printer (kept in the settings), then
// lets pending window events run. A name that matches no printer changes nothing.
void ChoisitImprimante(const QString &nom);

// The program's printer: the one chosen by name while it is installed, else the system's
// default printer; the empty text when there is none.
QString ImprimanteCourante();

// The titles of the window's list box `List1`, in list order, into TitresChoisis from slot 1
// (slots 1 to 4 emptied first; later slots beyond the list keep their titles). An empty list
// changes nothing; titles beyond the twelfth have no slot and are left out.
void CopieListeTitres(Forms::Form &fenetre);

} // namespace Videotheque

namespace Editions {

inline constexpr qint16 SablierActif = 0;
inline constexpr qint16 SablierInactif = 1;

// 0 shows the hourglass pointer over the whole program, 1 the default pointer again, any
// other value leaves the pointer; in every case pending window events then run, so that the
// pointer and any text just written are painted before the caller goes on.
void Sablier(qint16 mode);

} // namespace Editions

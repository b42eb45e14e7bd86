#pragma once

// The module variables that the record of the main window keeps for the whole program: the
// film shown, its pictures and actors, the music the players find, the enlarged picture. The
// window's counters and flags are in Form2Etat.h.

#include "Form2Etat.h"
#include "Recordset.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace Videotheque {

// The film shown: bookmark of its row of RsFilms.
inline Dao::Bookmark SignetFilm = 0;

// Entries 0 to 2: the poster, the first photo shown and the second one (file names in the
// images folder, or empty); entry 3 is kept empty.
inline std::array<QString, 4> FichiersImages;

// Entries 1 to 8: `acteur1` to `acteur8` of the film shown, trimmed; entry 0 unused.
inline std::array<QString, 9> ActeursFilm;

// The film's audio CD title and first music file, for the music players.
inline QString TitreAudio;
inline QString FichierMusique;

// 1 while the reference editors and the picture list work for the main window's record.
inline qint16 FormeAppelante = 0;

// The film was opened from a title node of the lists' tree (not 0), whose title is shown.
inline qint16 TitreArbreChoisi = 0;
inline QString TitreArbre;

// The music window is open, so its progress bar `BarMus` belongs on screen.
inline bool LecteurMusiqueOuvert = false;

// A picture of the record enlarged over the window, its shadow hidden meanwhile, and the
// place it is put back to (twips).
inline bool ImageAgrandie = false;
inline QPointer<QWidget> ControleAgrandi;
inline QPointer<QWidget> CadreImage;
inline int GaucheAvantAgrandi = 0;
inline int HautAvantAgrandi = 0;
inline int LargeurAvantAgrandi = 0;
inline int HauteurAvantAgrandi = 0;

} // namespace Videotheque

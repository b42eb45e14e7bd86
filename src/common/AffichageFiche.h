#pragma once

#include "Value.h"

#include <QString>

namespace Forms {
class Form;
}

// The routines that paint parts of the current film's record in the main window, and two
// small services of the support windows. Each takes the window and reaches its controls by
// name (`ltitre`, `Lreal`, `lpays`(0..2) ...); a control that is missing raises cv::Error 730.
// They read the current record of RsFilms (and RsPays for the countries) and never write to
// the base.
namespace Videotheque {

// The record zone to the right of the poster, in twips: its width and left, set by the main
// window's layout. The title is fitted to the width; the directors and countries lines are
// centred in the zone.
inline qint16 LargeurInfos = 0;
inline qint16 GaucheInfos = 0;

// The display form of TitreEnCours in `ltitre`, at 18 points, or at the first of 16, 14 ...
// 6 points at which it is no wider than LargeurInfos (6 when none fits).
void AfficheTitre(Forms::Form &fenetre);

// "Un film de " (`Lreal_`) followed by the directors (`Lreal`), «Paul Durand et Anne Martin»,
// the pair centred in the record zone.
void AfficheRealisateurs(Forms::Form &fenetre);

// The running time in hours and minutes, «2h05», as the tooltip of `lduree`; no tooltip
// for a duration of 0, empty, Null or not a number.
void InfoBulleDuree(Forms::Form &fenetre);
// The tooltip text itself.
QString TexteDuree(const cv::Value &duree);

// The line of up to three countries (flag over name), the year, the colour icon, the
// duration with "mn" and, for a silent film, "Muet", centred in the record zone.
void AffichePaysAnneeDuree(Forms::Form &fenetre);

// The name of country `code`, its flag put into `Image4`(index): the icon named by the code,
// "INC" when there is none. A code the country table lacks shows as the unknown country
// "INC" ("Inconnu"); an empty code shows nothing. RsPays is left on the index "abv".
QString DrapeauPays(Forms::Form &fenetre, const QString &code, qint16 index);

// `Image5` shows "ecran_nb" for a black-and-white film, "ecran_coul" otherwise.
void AfficheIconeCouleur(Forms::Form &fenetre);

// Actions of EspacementVertical.
inline constexpr qint16 EspacementMoins = 0;
inline constexpr qint16 EspacementPlus = 1;
inline constexpr qint16 EspacementZero = 2;

// Changes the extra spacing between the record's rows (`interligne`, in twips: the
// program's PoliceInterligne) by 50 twips down (never below 0) or up, or back to 0; moves
// the rows by the difference with the setting "FontInterligne" and stores the new spacing
// there, so that the setting always holds the spacing the rows show.
void EspacementVertical(Forms::Form &fenetre, qint16 action, qint32 &interligne);

// The colourised-version controls `RepaintIMG` and `RepaintCHK` of a support window: enabled,
// and the box set to `valeur`, for a black-and-white current film (result 1); disabled, the
// box left alone, otherwise (result 0). A Null `valeur` becomes 0 for the caller.
qint16 ActiveRepaint(Forms::Form &fenetre, cv::Value &valeur);

// The path of picture `nom` in RepImages (found without regard to case), or of the default
// picture "movet.bmp" there when the name is empty or names no file inside that folder.
QString CheminImage(const QString &nom);

} // namespace Videotheque

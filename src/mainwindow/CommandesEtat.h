#pragma once

// The module variables the record's commands, drops and menus share with the windows they open.
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Videotheque {

// Kinds of SupportGlisse: the support icon last dragged over the trash, printer or sleeve icon.
enum SupportGlisseGenre : qint16 {
    GlisseAucun = 0,
    GlisseK7 = 1,
    GlisseCDV = 2,
    GlisseDVD = 3,
    GlisseDVDHD = 4,
    GlisseBluRay = 5,
    GlisseDivX = 6,
};
inline qint16 SupportGlisse = GlisseAucun;

// The record picture the poster printout prints.
inline QPointer<QWidget> ImageAImprimer;

} // namespace Videotheque

namespace Videotheque {

// The argument of a printout entry opened through the window registry ("ImpListe.ChargeFrm2"
// with 3 ...): set just before OuvreFenetre, read by the printout's opener.
inline int ArgumentImpression = 0;

// Which free-text field the one-line editor `frmdivers` edits: 1 `divers`, 2 `roman`.
inline qint16 NumChampDivers = 1;

} // namespace Videotheque

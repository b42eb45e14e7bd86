#pragma once

#include "JaquetteDisque.h"

#include <QSizeF>

// The CD jewel case sleeve of one film held as a video file: the title and the poster on the
// 12 × 12 cm front; on the tray card the title, the title of origin, the film's record, up to
// two photos, the user's line and the age class; the title on both spines.
namespace Jaquettes {

class Surface;

struct DonneesJaqDvd
{
    FicheJaquette fiche;          // the record as the main window shows it
    QString titreEnCours;         // the stored title
    std::array<qint64, 36> couleurs{}; // slots 3 to 10
    QString police = QStringLiteral("Arial");
    bool numero = false;          // "Imprimer n° DVD"
    bool infosSupport = false;    // "Imprimer Infos support"
    bool infosDivX = false;       // "Imprimer Infos DivX"
    bool sansAnnee = false;       // "Ignorer l'année dans le titre"
    QString infos;                // the support's or the video file's facts
    QString numDVD;
    QString colorise;             // "1": the colour word is " colorisé"
    QString utilisateur;
    ImagesJaquette images;        // the age class pictures
};

// The most lines of the summary the tray card shows.
inline constexpr int LignesResumeJaqDvd = 9;

void ImprimJaquetteDvd(Surface &s, const DonneesJaqDvd &d, const QSizeF &page);

// The line of a video file's facts ("1 CD 700 Mo - Bonne qualité - Langue : VF") from its
// `divx` row's codes; a code outside its table adds nothing.
struct CodesDivX
{
    QString aq, vo, nbcd, tcd1, tcd2, hd, hdlight, en4K, en4KLight;
};
QString LigneInfosDivX(const CodesDivX &c);
// The facts of a disc's `k7` row: system, format and sound words, then " - Zone n°" and the zone.
QString LigneInfosK7(const QString &system, const QString &formats, const QString &stereo, const QString &zone);

} // namespace Jaquettes

#pragma once

#include "Value.h"

#include <QString>

#include <functional>

// A film's trailer: a video file on disk, the film's trailers on the French film site, or a
// video of the video-sharing site. The player windows sit above this layer and register
// themselves at start-up; without them the film site's and the video site's pages open in the
// desktop's browser and a local file in the desktop's player.
namespace Videotheque {

// The video file to play; the main window sets it from `rep_ima` when it shows the film, and
// LitBandeAnnonce may point it at the same name in the trailers folder.
inline QString FichierVideo;
// Where the trailer file lies, as the main window shows it.
inline QString TitreCDVideo;
// Setting "Lecteur BA": "1" the desktop's player, "0" the program's own.
inline QString LecteurBA = QStringLiteral("0");

// The player windows: `frmBA.ChargeFrm` (file, kind 1 = trailer), `frmAllocine` shown
// modally for the current film, `frmBAYoutube.ChargeBa` (video identifier, title).
inline std::function<void(const QString &fichier, int genre)> ChargeLecteurBA;
inline std::function<void()> OuvreBandeAnnonceSiteFilms;
inline std::function<void(const QString &idVideo, const QString &titre)> ChargeBaYoutube;

// The trailer sources of a film, from its `movie` row.
struct SourcesBandeAnnonce
{
    bool fichier = false;
    bool siteFilms = false;
    bool sitePartage = false;
    QString codeSiteFilms; // `titraf`, trimmed
    QString idVideo;       // `yt_idvideo`, trimmed
    QString titreVideo;    // `yt_title`, trimmed
};
SourcesBandeAnnonce SourcesDuFilm(const cv::Value &repIma, const cv::Value &titraf, const cv::Value &repDvd,
                                  const cv::Value &ytIdVideo, const cv::Value &ytTitle);

enum class SourceBA { Fichier, SiteFilms, SitePartage };

// Which source plays: with several, the user is asked (Yes/No questions, title
// "Bande-annonce"); with mode other than 0 the file alone counts.
SourceBA ChoisitSourceBandeAnnonce(const SourcesBandeAnnonce &sources, qint16 mode);

// Finds the trailer file: the same name in `repBandesAnnonces` first (FichierVideo and
// TitreCDVideo then point there), else FichierVideo itself; while neither exists the user may
// connect the disc and answer OK. False when the user cancels or the name is no file name.
bool TrouveFichierBandeAnnonce(const QString &repBandesAnnonces);

// Plays the current film's trailer (the main window's trailer icon); mode 0 considers the
// three sources, any other value the local file alone.
void LitBandeAnnonce(qint16 mode);

} // namespace Videotheque

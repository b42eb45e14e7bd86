#pragma once

#include "Value.h"

#include <QString>

#include <array>
#include <optional>

// The fixed French words that name a film's supports on screens and printouts: "K7",
// "CDV", "DVD", "DVD HD", "Blu-Ray" with its 3D and 4K kinds, "DivX" with its qualities.
namespace Videotheque {

// Whether DVD HD and Blu-Ray discs are numbered in series of their own (`numdvdhd`,
// `numdvdbr`) rather than in the DVD series; known once the collection is open.
struct SeriesSeparees
{
    bool dvdHd = false;
    bool bluRay = false;
};

// A quality flag of a video-file row (`hd`) is set when its text sorts after "0".
bool QualiteSuperieureAZero(const cv::Value &hd);

// The label of one row of the union of `k7` and `divx` (a `divx` row has the kind "8" and
// "0" in the columns it lacks), as the list of supports by date of addition shows it:
// «K7 n°12», «DVDCopie n°140», «Blu-Ray 4K 3D n°25», «DivX HDLight»; Empty for an unknown
// kind. A Null number leaves its place empty.
cv::Value LibelleSupport(const cv::Value &code, const cv::Value &en3D, const cv::Value &face,
                         const cv::Value &hd, const cv::Value &num, const cv::Value &numcdv,
                         const cv::Value &numdvd, const cv::Value &numdvdbr,
                         const cv::Value &numdvdhd, const cv::Value &en4KDisque,
                         const cv::Value &hdLight, const cv::Value &en4KFichier,
                         const cv::Value &en4kLight, SeriesSeparees series);

// The short word of a lent support (`CodePretSupport` 1 tape ... 6 video file), preceded by
// its article when `article` is 1; Empty for a kind outside 1 to 6.
cv::Value LibelleSupportPret(qint16 code, qint16 article);

// What the base holds for one film, as ListeSupports and ListeSupportsNumeros need it:
// for each kind "1" to "7" (index 0 to 6) the number of its first row in index order, or
// nothing when the film has no row of that kind. For "6" and "7" the number is read from
// the column that the collection numbers those discs in.
struct SupportsDuFilm
{
    std::array<std::optional<cv::Value>, 7> numeros;
    bool fichierVideo = false;   // `movie.divx` is "1"
    bool fichierVideoHD = false; // its `divx` row has `hd` above "0"
};

// « {K7}, {DVD}, {DivX HD}»; one blank for a film without support.
cv::Value ListeSupports(const SupportsDuFilm &supports);
// « {K7 12}, {DVD 140}, {DivX}»; one blank for a film without support.
cv::Value ListeSupportsNumeros(const SupportsDuFilm &supports);

} // namespace Videotheque

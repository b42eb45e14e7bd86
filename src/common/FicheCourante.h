#pragma once

#include "LibellesSupports.h"
#include "Value.h"

#include <QString>

// The title and support routines as the windows call them: on the current film of RsFilms,
// the open base and the collection's number series.
namespace Videotheque {

// The bare title of `titre` with the current film's year (`annee` of RsFilms).
QString TitreNu(const QString &titre);

// The support label of one row, the number series taken from NumDVDHDSepares and
// NumBluRaySepares.
cv::Value LibelleSupport(const cv::Value &code, const cv::Value &en3D, const cv::Value &face, const cv::Value &hd,
                         const cv::Value &num, const cv::Value &numcdv, const cv::Value &numdvd,
                         const cv::Value &numdvdbr, const cv::Value &numdvdhd, const cv::Value &en4KDisque,
                         const cv::Value &hdLight, const cv::Value &en4KFichier, const cv::Value &en4kLight);

// What `k7` and `divx` hold for the current film (index "idtitre": the first row of each
// kind), the DVD HD and Blu-Ray numbers from the column the collection numbers them in.
SupportsDuFilm SupportsFilmCourant();

// « {K7}, {DVD}, {DivX HD}» and « {K7 12}, {DVD 140}, {DivX}» for the current film.
cv::Value ListeSupports();
cv::Value ListeSupportsNumeros();

// Whether the video file of `titre` (its `divx` row) has `hd` above "0".
bool DivXEnHD(const cv::Value &titre);

} // namespace Videotheque

#pragma once

// The module variables of the picture and music windows.
#include <QString>

#include <array>

namespace Videotheque {

// The picture slots as the chooser found them when it opened.
inline std::array<QString, 4> FichiersImagesInitiaux;
// The image import window ended a copy run.
inline bool ImagesImportees = false;
// The player's options: the whole list file after file (else the chosen file), once (else
// again and again). Read from "VarAudio1" and "VarAudio2".
inline bool MusiqueTousFichiers = true;
inline bool MusiqueUneFois = true;

} // namespace Videotheque

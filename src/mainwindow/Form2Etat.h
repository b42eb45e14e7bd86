#pragma once

// The shared state that the main window keeps: the collection counters of its base load, the
// name tables it keeps open for the other windows, and the refresh flags it reads on its
// activation besides those of Videotheque.h.

#include "Videotheque.h"

#include <memory>

namespace Videotheque {

// --- Name tables opened by the main window's load -------------------------------------------

inline std::unique_ptr<Dao::Recordset> RsListAct; // `listact`, index "acteur"
inline std::unique_ptr<Dao::Recordset> RsGenres;  // `genre`, index "genre"

// --- Collection counters, recomputed by every load of the base -------------------------------

inline long NbK7 = 0;             // films on tape (French or original version)
inline long NbCassettes = 0;      // distinct tape numbers
inline long NbFilmsVus = 0;       // films seen
inline long NbCDV = 0;            // films on video CD
inline long NbBluRay = 0;         // films on Blu-Ray
inline long NbDVDHD = 0;          // films on DVD HD
inline long NbDVD = 0;            // films on DVD
inline long NbNumDVD = 0;         // distinct DVD numbers
inline long NbNumBluRay = 0;      // distinct Blu-Ray numbers
inline long NbNumDVDHD = 0;       // distinct DVD HD numbers
inline long NbDivX = 0;           // films as video files
inline long NbNumDivX = 0;        // discs of video files
inline long NbFilmsBA = 0;        // films with a trailer
inline long NbFilmsK7DivX = 0;    // films with a support (video files too when they count in the collection)
inline qint32 NbFilmsMusique = 0; // films with music
inline qint32 NbPretsEnCours = 0; // loans running
inline qint32 NbEmprunteurs = 0;  // borrowers
inline qint32 NbDivXHD = 0;       // HD video files (not HD Light)
inline long NbBluRay3D = 0;
inline long NbBluRay4K = 0;
inline long NbBluRay4K3D = 0;
inline long NbBluRaySimple = 0;
inline long NbDivX4K = 0;
inline long NbDivX4KLight = 0;
inline long NbDivXHDLight = 0;
inline long NbDivXSD = 0;
inline long NbDVDSimpleFace = 0;
inline long NbDVDDoubleFace = 0;

// --- Flags the main window reads and clears ---------------------------------------------------

inline bool ImagesModifiees = false; // the picture chooser changed the current film's pictures
inline bool ImagesRenommees = false; // the full-size view gave a picture a new file name
inline bool MusiqueJoue = false;     // the music player plays in the background
inline bool MajListeAnnees = false;  // the year list window must rebuild
inline bool MajListeNoms = false;    // the name editor must rebuild
inline qint16 NumImage = 0;          // record picture last clicked: 0 poster, 1 and 2 photos

} // namespace Videotheque

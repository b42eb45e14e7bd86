#pragma once

#include <QString>

#include <array>

namespace Jaquettes {
class Surface;
}

// The drawing state the sleeve windows share. One sleeve window is open at a time (each is
// modal), so the options array and the drawing state belong to the open window.
namespace Videotheque {

// The options of the open sleeve window: colours as Windows colour references (red in the
// low byte), 0/1 flags and small codes; each window gives the slots their meaning, fills them
// from its own settings when it loads and writes them back only when the user saves.
inline constexpr int NbCouleursJaquette = 36;
inline std::array<qint64, NbCouleursJaquette> CouleursJaquette{};

// The font of the sleeve texts of the windows that use the options array.
inline QString PoliceJaquette = QStringLiteral("Arial");

// True while a sleeve is printed for real, false for the preview.
inline bool ImpressionJaquette = false;

// The surface of the running drawing (preview or printer); null between drawings.
inline Jaquettes::Surface *SortieJaquette = nullptr;

} // namespace Videotheque

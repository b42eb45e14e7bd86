#pragma once

#include "Videotheque.h"

#include <QString>

#include <array>
#include <optional>

// The last ten films shown in the main window, which its two arrows step through.
namespace Videotheque {

// The entries themselves, `Historique`, are shared state declared in Videotheque.h.

// Empties the titles and markers of entries 1 to 10.
void VideHistorique();

} // namespace Videotheque

namespace Editions {

// The state the history gives the main window's arrows: `plusRecent` for `Image6` (to the
// newer film), `plusAncien` for `Image3` (to the older one). True: enabled with the
// picture of index 1; false: disabled with the picture of index 0; nothing: left as it is.
struct FlechesHistorique
{
    std::optional<bool> plusRecent;
    std::optional<bool> plusAncien;
    friend bool operator==(const FlechesHistorique &, const FlechesHistorique &) = default;
};

// Marks `titre` as the film shown, adding it in front when it is not listed (a full list
// loses its oldest entry); returns the arrows' state for the main window to apply.
FlechesHistorique AjouteHistorique(const QString &titre);

// The title one step from the marked entry: "+" the newer one, anything else the older
// one. The current title when no entry is marked or the step would leave the list.
QString TitreHistorique(const QString &direction, const QString &titreEnCours);

// The arrows' state from the position of the marker among the filled entries.
FlechesHistorique MajFlechesHistorique();

} // namespace Editions

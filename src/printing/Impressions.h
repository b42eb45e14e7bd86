#pragma once

// The printing windows, registered by the program under the names their callers open:
// the entries of "ImpListe" ("ImpListe.ChargeFrm2" ...), "ImpListe10", "Impact", "frmimpdiv",
// "frmAffichette", "FrmEtiq1" and "FrmEtiq2".
namespace Videotheque {

void EnregistreFenetresImpression();

} // namespace Videotheque

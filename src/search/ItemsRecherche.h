#pragma once

#include <QStringList>

// The fixed vocabularies of the search window's lists: an item's place is the code the
// supports store, so the order never changes.
namespace Videotheque::Recherche {

QStringList ItemsListe(const QString &nomListe); // "List1" .. "List26"
QStringList ItemsZone(const QString &nomCombo);  // "DvdZone", "DvdZoneBR", "DvdZoneHD"
const QStringList &ItemsClassification();        // ComboPg
const QStringList &ItemsCouleur();               // recnb

} // namespace Videotheque::Recherche

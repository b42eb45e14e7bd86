#pragma once

#include <QDateTime>
#include <QString>

// The stamp of a film's last change: when (`movie.dtmodif`) and what (`movie.dtmodiftxt`,
// a short French word the caller gives: "DVD", "Résumé", "Affiche (Suppression)" ...).
namespace Videotheque {

// `dtmodif` as stored: the seconds from 01/01/1970 00:00 to `moment` read on the local
// clock, in plain decimal. A 64-bit count, so the stamp goes on past 2038.
QString TexteHorodatage(const QDateTime &moment);

// Stamps the current record of RsFilms with now and `description`, in an edit and update
// of its own. Errors of the base (no current record, read-only base) go to the caller; the
// record is not left in edit mode.
void MarqueModif(const QString &description);
// The same routine under its second name.
void MarqueModifBis(const QString &description);

} // namespace Videotheque

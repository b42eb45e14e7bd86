#pragma once

#include <QString>

// The two web services name a film's countries in their own ways: the film database by the
// two-letter ISO code of each production country, the cover site by a French nationality word.
// Both become codes of the catalogue's country table (column abv_ of pays). Great Britain, Hong
// Kong and New Zealand keep their two-letter codes: "GB", "HK", "NZ" from the film database, and
// "GB ", "HK ", "NZ " (a blank after) from the cover site, as the catalogue has always stored them.
namespace FilmWeb {

// The catalogue's code for various countries and for a country it has no code for.
inline const QString PaysDivers = QStringLiteral("DIV");

// A film database country code (already in capitals; blanks around it are ignored, letter case
// is not); "DIV" for an empty or unknown code.
QString TMDB_Pays(const QString &code);
// A cover-site nationality word (matched exactly once trimmed); "DIV" for an empty or unknown one.
QString MC_Pays(const QString &nationalite);

} // namespace FilmWeb

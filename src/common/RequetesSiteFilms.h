#pragma once

#include "Value.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Signed requests to the French film site's REST API (version 3, JSON answers): a title
// search and the record of one film with its trailer media. Each address carries the
// partner code, today's date and the Base64 SHA-1 of the method, the query and a secret key.
namespace Videotheque {

// The partner code sent and signed (12 upper-case hexadecimal digits) and the signing key,
// never sent (32 lower-case hexadecimal digits). Set by the settings loader and by the
// maker's settings file; never shown in full nor logged.
inline QString SiteFilmsPartenaire;
inline QString SiteFilmsCleSecrete;
// The API's address, ending with "/", under which "rest/v3/search" and "rest/v3/movie"
// answer; a setting, given to this module by the settings loader.
inline QString SiteFilmsAdresseApi;

// The signed address for `methode` "search" (`valeur`: the search text) or "movie"
// (`valeur`: the film's code on the site, sent as it is); Empty for any other method (case
// counts). Dated `jour`; errors of the escaping (a search text over 2048 characters) reach
// the caller.
cv::Value UrlSiteFilms(const QString &methode, const QString &valeur, const QString &adresseApi,
                       const QString &partenaire, const QString &cleSecrete, QDate jour);
// The same with the module's code, key and address, dated today.
cv::Value UrlSiteFilms(const QString &methode, const QString &valeur);

} // namespace Videotheque

namespace URLUtility {

// The number of the error raised for a text too long to escape (0x8004D700 as a Long).
inline constexpr long ErrParametreTropLong = static_cast<qint32>(0x8004D700u);

// Escapes a query value: every byte of the 8-bit code page outside the unreserved letters,
// digits and "-._~" becomes "%" and two hexadecimal digits ("%" and blanks included), "+"
// is kept; then, with `plusEnEspace`, "+" becomes "%2B". Over 2048 characters: cv::Error.
QString URLEncode(const QString &texte, bool plusEnEspace);
// The reverse: with `plusEnEspace`, "+" becomes a blank first; then "%xx" gives its byte.
QString URLDecode(const QString &texte, bool plusEnEspace);

} // namespace URLUtility

namespace sha1mod {

// SHA-1 of the text's UTF-8 bytes, in Base64 (28 characters) when `base64`, otherwise in
// hexadecimal (40 lower-case digits).
QString Sha1Texte(const QString &texte, bool base64);
// Base64 with "+" and "/", "=" filling the last group, no line breaks.
QString OctetsEnBase64(const QByteArray &octets);
QString OctetsEnHexa(const QByteArray &octets);

} // namespace sha1mod

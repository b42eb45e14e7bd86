#pragma once

#include "Value.h"

#include <QString>

// Small routines that every window shares to turn stored values into French display text
// and to prepare text for SQL, searches and web pages. They keep no state.
namespace Videotheque {

// Persons are stored «Nom, Prénom»: the text after the first comma trimmed, a blank, the
// text before it. No comma: the value comes back unchanged (a year passes through); Null
// gives one blank.
cv::Value InversePrenomNom(const cv::Value &nom);

// Every "'" doubled, so the text can stand between single quotes in an SQL statement.
QString DoubleApostrophes(const QString &texte);
// The same on a field value (a number gives its text); Null is refused with cv::Error.
cv::Value DoubleApostrophesVar(const cv::Value &valeur);

// Each of ( ' ) , . - becomes one blank; the length does not change.
QString PonctuationEnEspaces(const QString &texte);

// The 53 accented letters of the table become plain letters; Null comes back unchanged.
cv::Value SansAccents(const cv::Value &valeur);

// The text between the first `debut` found at or after `position` (from 1) and the next
// `fin`, trimmed; the empty text when either marker is missing. A position below 1 raises
// cv::Error (Basic::ErrArgumentIncorrect).
cv::Value TexteEntre(const QString &texte, const QString &debut, const QString &fin, qint32 position);

// The occurrences of `cherche` after the first one (overlapping ones count): 0 for none or
// one. `mode` 0 compares exactly, 1 ignores letter case.
qint16 CompteOccurrences(const QString &texte, const QString &cherche, qint32 mode);

// Decodes UTF-8 held one byte per character (as the 8-bit code page read it: Latin-1 or
// Windows-1252 characters are both taken back to their byte). Four-byte sequences give
// characters beyond U+FFFF; an invalid or cut sequence gives U+FFFD.
cv::Value DecodeUtf8(const QString &texte);

// Milliseconds as «mm:ss» (minutes on two digits at least): 83456 gives «01:23».
cv::Value MsEnMinSec(qint32 millisecondes);

// A byte count as «512 Octets», «1,5 Ko», «700 Mo» ... (powers of 1024, two decimals,
// comma); the empty text for Null or from 1024⁵ up.
QString TailleEnTexte(const cv::Value &taille);

// «Mars 2005»: the French month and the year of a date, or of a text that reads as one;
// today's month and year for anything else (empty, Null, not a date).
cv::Value MoisEnLettres(const cv::Value &date);

} // namespace Videotheque

namespace Editions {

// The text without its first and last characters («(THE LONG WAY)» gives «THE LONG WAY»);
// the empty text when it is shorter than 3 characters.
QString RetireEncadrement(const QString &texte);

} // namespace Editions

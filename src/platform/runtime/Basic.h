#pragma once

#include "Value.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The run-time behaviours (conversions, formats, text functions) the catalogue's routines rely on.
namespace Basic {

// Basic run-time error numbers raised as cv::Error.
inline constexpr long ErrDepassement = 6;        // "Dépassement de capacité"
inline constexpr long ErrIncompatibiliteType = 13; // "Incompatibilité de type"
inline constexpr long ErrArgumentIncorrect = 5;  // "Argument ou appel de procédure incorrect"
inline constexpr long ErrUtilisationNull = 94;   // "Utilisation incorrecte de Null"

// A text read as a number: leading blanks (and blanks inside the digits) skipped, reading
// stops at the first character that cannot continue the number, the point is the decimal
// separator, "&H"/"&O" prefixes read as hex/octal, 0 when there is no leading number.
// A number beyond the range of a double raises ErrDepassement, as Basic does.
double Val(const QString &text);

// Conversions with Basic's rounding (half to even) and range checks; text is read as by
// CDbl (a whole number text), an unreadable text raises ErrIncompatibiliteType.
qint16 CInt(const cv::Value &v);
qint32 CLng(const cv::Value &v);
double CDbl(const cv::Value &v);
double Int(double d); // largest whole number <= d
double Fix(double d); // whole part, toward zero

// Trimming removes blanks (U+0020) only, not tabs or line breaks.
QString Trim(const QString &s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);

// InStr: 1-based position of `find` in `text` from `start` (1-based), 0 when absent;
// textCompare ignores letter case and accents as the text collation does.
int InStr(int start, const QString &text, const QString &find, bool textCompare = false);
int InStr(const QString &text, const QString &find, bool textCompare = false);

// Format with the patterns the catalogue uses: "0", "00", "000", "00000", "#,##0",
// "#,##0.00", "0.0", "dd/mm/yyyy", "dd/mm/yy", "dddd d mmmm yyyy", "d mmmm yyyy",
// "mmmm yyyy", "hh:mm", "hh:mm:ss", "yyyy", "General Number", ... in French (month and
// day names, blank as the thousands separator, comma as the decimal separator).
// Numbers round half away from zero; Empty and Null give the empty text; a text is formatted
// as the number or date it holds, and comes back unchanged when it holds neither.
QString Format(const cv::Value &v, const QString &pattern);

// French month names, capitalised and accented: 1 -> "Janvier" ... 12 -> "Décembre";
// MoisNumero gives 1..12 for a name (case and accents ignored), 0 when unknown.
QString MoisFrancais(int mois);
int MoisNumero(const QString &nom);

// A date typed "dd/mm/yyyy": exactly that shape and a real calendar day, else nullopt.
std::optional<QDate> DateStricte(const QString &text);
// CDate: "dd/mm/yyyy", "dd/mm/yy", "yyyy-mm-dd", "dd/mm/yyyy hh:mm:ss", "Mois yyyy" (first
// day of the month), "mardi 15 décembre 2026", "hh:mm" ...; an invalid QDateTime when the
// text is no date.
QDateTime CDate(const QString &text);

// The day number: whole days from 01/01/1970 to the given local date (today by default).
qint64 NumeroJour(QDate d = QDate::currentDate());
// The time stamp: seconds from 01/01/1970 00:00 to the given local time, no time-zone
// correction (today's local clock by default); 64-bit so 2038 is no limit.
qint64 Horodatage(const QDateTime &dt = QDateTime::currentDateTime());
// The local date and time of a time stamp (a clock reading inside the hour skipped when
// summer time starts has no local time: Qt moves it past the gap).
QDateTime DepuisHorodatage(qint64 secondes);

// Basic/OLE date serial numbers (days since 30/12/1899, fraction = time of day).
double DateSerialNumber(const QDateTime &dt);
QDateTime DateFromSerialNumber(double serial);

// Windows-1252 both ways (Qt 6 has no such codec); characters that the code page lacks
// become "?".
QString DepuisCp1252(const QByteArray &bytes);
QByteArray VersCp1252(const QString &text);
// Text from a file or a base of any age: UTF-8 when valid, otherwise read as Windows-1252.
QString LitTexte(const QByteArray &bytes);

// A path as stored in data, with backslashes and maybe a drive letter ("C:\Films\a.avi", "..\Images\x.jpg", "x.jpg") as a
// native path: backslashes become slashes, a drive letter is dropped; a relative path is
// taken from `base` when given.
QString CheminNatif(const QString &windowsPath, const QString &base = {});
// The file named `name` in `folder` (each part of a relative `name` in turn): the exact name
// when it is there, else the entry whose name differs from it only in case, the first in name
// order when there are several (stored names come from systems that ignore case); the empty
// text when there is none.
QString TrouveFichier(const QString &folder, const QString &name);
// A full or relative path found the same way, part after part: `path` itself when it names an
// entry, the empty text when no entry matches.
QString TrouveChemin(const QString &path);

} // namespace Basic

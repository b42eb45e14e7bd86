#pragma once

#include <QString>

// The two logs of a film import, in the user folder, and the country names of the active base.
namespace Newmov {

inline const QString FichierImportIgnores = QStringLiteral("ImportIgnores.txt");
inline const QString FichierImportOk = QStringLiteral("ImportOk.txt");

// "1" deletes "ImportIgnores.txt"; any other text is appended to it as one line (UTF-8, CR LF).
// Errors are ignored: a line that cannot be written is lost.
void FicAjoutIgnore(const QString &texte);

// "1" deletes "ImportOk.txt"; any other text is appended with slots 14, 15 and 16 of
// Videotheque::ChampsPageWeb (the film's poster and photos), each at the next print zone of
// 14 columns.
void FicAjoutOk(const QString &texte);

// The line FicAjoutOk writes for a text and three picture names, without its line end.
QString LigneZones(const QString &texte, const QString &a, const QString &b, const QString &c);

// The name of a country of the active base from its three-letter code; empty for a blank or
// unknown code.
QString RechercheLibellePays(const QString &code);

} // namespace Newmov

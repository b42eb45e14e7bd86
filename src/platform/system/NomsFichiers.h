#pragma once

#include <QString>

// File names made from the user's texts (titles, base names): they stay in the folder they
// are meant for and never replace a file already there.
namespace Systeme {

// The most characters NomFichierPropre keeps (an extension is added after them).
inline constexpr qsizetype LongueurNomFichier = 120;

// A text made into a plain file name of a folder: separators, characters a file name cannot
// hold on any desktop (: * ? " < > |) and control characters become blanks, blanks and dots
// at either end go, and the name is kept short (a longer text is cut at a blank, the commas
// and dashes before the cut going too); `defaut` when nothing is left.
QString NomFichierPropre(const QString &texte, const QString &defaut);
// `chemin` when no file has that path, else the first free "<name> (2).<ext>", "(3)" ...
QString CheminLibre(const QString &chemin);

} // namespace Systeme

#pragma once

#include <QString>

class QWidget;

// The choice of a base by its display name and its exclusive opening, for the windows that
// work on one base (regeneration, raw editing, quick deletion, support check).
namespace Tools {

// The file of a display name: the first row of the table of bases with that exact name, or the
// reference bases "Brume" and "Tessel"; the empty text for a name that is neither.
QString FichierDuNom(const QString &nom);

// Opens the base of that display name exclusively into BaseOutils and shows its film count in
// the window's `Label2` (and `Label9` on the regeneration window, which keeps no film
// recordset). A base held by another program asks to retry (OK) or to end the program (Cancel).
// An unknown name is refused and nothing of the previous choice is opened again; any other
// failure is told to the user. False when no base is open.
bool OuvreBaseExclusive(const QString &nom, QWidget *fenetre, bool garderFilms = true);

// The users of CheminBaseOutils as its lock file names them: the first entry's computer name.
void LitFichierVerrou();

// The user's documents folder, without final separator; "" when the system gives none.
QString RepertoireDocuments();

} // namespace Tools

#pragma once

#include <QString>

#include <functional>

// The descriptor beside each collection base, the first-use base, the fall-back to it and the
// reference bases delivered in the Lib folder.
namespace Videotheque {

inline constexpr auto BasePrincipale = "BDD_Principale.mdb";
inline constexpr auto NomBasePrincipale = "Principale";
// Line 2 of a descriptor of a base never backed up.
inline constexpr auto JamaisSauvegardee = "00/00/0000";

// The descriptor's path for a base file name: "BDD_X.mdb" -> RepData + "BDD_X.dat".
QString CheminDescripteur(const QString &fichierBase);

// The name and date lines of a descriptor: taken by pairs, the last complete pair wins (a
// first-use descriptor appended to an older one). A line not there stays empty.
struct LignesDescripteur
{
    QString nom;
    QString date;
};
LignesDescripteur LitLignesDescripteur(const QString &chemin);
// Appends the two lines to the descriptor (created when missing). False when it cannot be written.
bool AjouteDescripteur(const QString &chemin, const QString &nom, const QString &date);

// The first-use base copied when missing, the fall-back to it when the active base is missing,
// the reference bases copied and announced.
void InstalleBasesDepart();

// Reads the descriptor of the active base into NomBase and DateSauveBase; a missing one is
// written from NomBase, with no backup on record.
void LitFichierBase();

// Tells the user which reference bases were just copied (the values "Base Tessel" and
// "Base Brume" reading "2") and writes "1" for each; the collections' notice window registers
// itself here. Unset, the notice window BDDTesselBrume is shown modally.
inline std::function<void()> AnnonceBasesReference;

// The two reference bases, in the order they are installed.
inline constexpr const char *BasesReference[] = {"Tessel", "Brume"};

} // namespace Videotheque

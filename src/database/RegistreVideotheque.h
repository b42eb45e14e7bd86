#pragma once

#include "RegKey.h"

#include <QString>
#include <QStringList>

class QWidget;

// The settings store of the three programs: the key `Software\Ovrin\Cinaria Velta` and its
// subkeys, opened once at start-up and kept for the run, text values read and written through
// the kept handles, the windows' saved positions, and three small system services (volume
// window, recycle bin, screen test). Nothing here ever shows anything to the user: a failure
// leaves its status in DernierStatut and a failed read gives the empty text.
namespace RegistreVideotheque {

// A key handle; a null handle stands for a key that is not open.
using Cle = cv::RegKey;

// The three levels down to the program key.
inline Cle CleSoftware;
inline Cle CleEditeur;
inline Cle CleProduit;

// The subkeys of the program key, in the order OuvreCles opens them.
inline Cle CleReglages;               // "Cinaria": the main settings
inline Cle CleJaquette;               // "Jaquette"
inline Cle CleJaquetteDouble;         // "Jaquette Double"
inline Cle CleJaquetteTroisQuatre;    // "Jaquette TroisQuatre"
inline Cle CleRecherche;              // "Recherche"
inline Cle CleFilmsDivX;              // "FilmsDivX"
inline Cle CleJaquetteDVD;            // "Jaquette DVD"
inline Cle CleJaquetteDVD2;           // "Jaquette DVD2"
inline Cle CleJaquetteDVDDivX;        // "Jaquette DVDDivX"
inline Cle CleJaquetteDVDDouble;      // "Jaquette DVD Double"
inline Cle CleJaquetteDVDTroisQuatre; // "Jaquette DVD TroisQuatre"
inline Cle CleJaquetteDisque;         // "Jaquette Disque"
inline Cle CleJaquetteDisqueDivX;     // "Jaquette Disque DivX"
inline Cle CleJaquetteBRMulti;        // "Jaquette BR Multi"
inline Cle CleEtiquette;              // "Etiquette"
inline Cle CleFiche;                  // "Fiche": created and kept, nothing is stored under it
inline Cle CleFenetrePos;             // "FenetrePos": the window positions

// The maintenance program's handle of the main settings subkey "Cinaria" (OuvreClesOutils).
inline Cle CleReglagesOutils;

// Status of the module's last call on the store (Win32 codes, 0 = success).
inline long DernierStatut = 0;

// Win32 codes of SupprimeCorbeille's result besides 0.
inline constexpr long ErreurFichierIntrouvable = 2;
inline constexpr long ErreurAccesRefuse = 5;

// Creates or opens the whole key tree of the main program and keeps every handle. An upper
// level that fails stops the opening with every later handle null; a subkey that fails stays
// null and the next ones are still opened. 1 when CleReglages is open, else 0.
int OuvreCles();

// The maintenance and help programs' opening: the same three levels, then the twelve subkeys
// they use, `sousClePropre` (a subkey of their own, nothing is stored under it) in sixth place;
// the main settings handle goes into CleReglages and CleReglagesOutils alike. 1 when it is open.
int OuvreClesOutils(const QString &sousClePropre);

// The French notice to show once when this program found the settings file far too large to
// be one and put it aside (cv::RegKey::MaxFileSize); the empty text otherwise.
QString AvisReglagesMisDeCote();

// The French notice to show once when a write of the settings file was refused in this run
// (cv::RegKey::takeWriteRefused): the values changed are lost at the end of the run. The
// empty text otherwise, and at every later call.
QString AvisReglagesNonEcrits();

// The French notice of a companion program (help, maintenance) started on a home where the main
// program never ran: it has no folder to work on and says what to start first. `programme` is
// how the notice names the companion ("l'aide", "Rarozo Cinaria").
QString AvisSansInstallation(const QString &programme);

// The texts of every subkey name OuvreCles opens, in its order.
QStringList NomsSousCles();

// Writes (creates or replaces) a text value; the status, also kept in DernierStatut.
long EcritValeur(const Cle &cle, const QString &nom, const QString &texte);
// The text of a value, the empty text when it is missing or cannot be read.
QString LitValeur(const Cle &cle, const QString &nom);

// The deployment's default of a setting, from the file "installation.ini" of the Lib folder
// (lines "name=value", names as the settings spell them, without regard to case; "#" begins a
// comment); the empty text when the file gives none.
QString DefautInstallation(const QString &nom);

// The token the picture viewer component asks of its caller: the setting "Jeton Visionneuse"
// of the main subkey, else the installation's default. The main program hands it over; the
// component, loaded into any process, reads it again and works only for a caller that gave
// the same text. Empty when neither holds one.
QString JetonVisionneuse();

// Window positions under FenetrePos, values "<class name>_Top" and "<class name>_Left" in
// twips, when the setting Videotheque::SauvePositionsFenetres is on; otherwise nothing is read
// or written. The window's class name is its objectName (the forms kit names each window so).
void SauvePosition(const QWidget *fenetre);
// Each edge is set when its value is not empty and reads as a number other than 0.
void RestaurePosition(QWidget *fenetre);

// Starts the desktop's volume mixer when one is installed (argument list, no shell); nothing
// otherwise.
void OuvreVolume();
// The mixers looked for, in order: program name and its arguments.
struct Mixeur
{
    QString programme;
    QStringList arguments;
};
QList<Mixeur> MixeursConnus();

// Moves a file or folder to the desktop's trash: 0 when done, ErreurFichierIntrouvable when
// the path does not exist, ErreurAccesRefuse when it could not be moved.
long SupprimeCorbeille(const QString &chemin);

// Reads the screen's logical pixels per inch into Videotheque::PixelsParPouce; true when 96.
bool PolicesNormales();

} // namespace RegistreVideotheque

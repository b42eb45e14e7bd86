#pragma once

#include <QString>

// Where the program's files live: program and Lib folders, the shared media folder, the user
// folder with the bases and the backups, and what the start puts in them.
namespace Videotheque {

// Folder codes of VerifieDossier (compared without regard to case).
inline constexpr auto CodeImages = "RepBmp";
inline constexpr auto CodeMusiques = "RepMus";
inline constexpr auto CodeSauvegardes = "RepSav";
inline constexpr auto CodeBandesAnnonces = "RepBa";
inline constexpr auto CodeDivX = "RepDivX";

// A folder path with one final separator.
QString AvecSeparateur(const QString &dossier);

// The folder to use for `code`: `chemin` when it exists; otherwise the default, which becomes
// the folder's variable and registry value, after a message (none when the missing folder is
// the default itself). For the backups folder the user may first connect an external disk and
// have the configured folder found again.
QString VerifieDossier(QString chemin, const QString &code);

// The layout made at every start: program, Lib, shared and user folders, the media folder
// settings with their defaults written back, the backups and data folders, "Repertoire User",
// the checks of the four media folders and the shortcuts. False when the data folder cannot
// be made or written: the user has been told and the program ends.
[[nodiscard]] bool DisposeDossiers();

// A folder's icon: the ".directory" file that file managers read (the counterpart of the
// Windows "Desktop.ini"), naming the Lib folder's icon `numero`: 1 the program, 2 posters and
// photos, 3 music, 4 video files, 5 trailers. The lines are appended to a file that exists.
inline constexpr auto FichierIconeDossier = ".directory";
void IconeDossier(const QString &dossier, int numero);
// The images, music, video-file and trailer folders, each without its icon file, get theirs.
void IconesDossiersMedias();

// Shortcuts in the user folder, named as the desktop shows them: symbolic links towards the
// media folders, and for the three programs executable desktop entries ("Cinaria Velta.desktop"
// ...) that start the program with its icon. Mode 1 replaces every shortcut; any other creates
// the missing ones.
void CreeRaccourcis(short mode);

// Makes the display fonts of the Lib folder known to the program when the system lacks them.
void InstallePolices();

// Unpacks the default posters of the Lib folder's picture set into the images folder when it
// has no "movet.bmp" yet.
void InstalleAffichesDefaut();
// The no-picture pictures "movet.bmp" and "movet1.bmp" from the Lib folder: copied when the
// images folder has none, "movet.bmp" refreshed when the Lib's copy is newer.
void InstalleImagesSansAffiche();

// The picture set of the default posters in the Lib folder.
inline constexpr auto JeuAffichesDefaut = "affiches.zip";

// Bounds of a picture set: what one entry and the whole set may write; a large entry may not
// grow from its packed size more than any archive's (Archive::TauxSuspect: pictures hardly
// compress).
inline constexpr qint64 TailleMaxImageJeu = 64LL << 20;
inline constexpr qint64 TailleMaxJeu = 1LL << 30;

// Unpacks every file of a zip archive into `dossier`. An entry naming a folder, "..", an
// absolute path or anything else than a plain file name (Web::NomFichierSur) is refused and
// skipped, as is an entry over the bounds above; a symbolic link where an entry is written is
// replaced, never followed. The number of files written, or -1 when the archive cannot be read
// or the folder made (it is made when missing).
int DecompresseJeuImages(const QString &archive, const QString &dossier);

} // namespace Videotheque

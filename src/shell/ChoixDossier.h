#pragma once

#include <QString>

class QWidget;

// The folder picker and the system's folders, as the settings dialog, the new-film window,
// the settings loader and the trailer recorder ask for them.
namespace mBrowseFoler {

// The desktop's folder picker over `proprietaire`, opened on `depart`: the chosen folder with
// one final "/", or the empty text when the user cancels or the choice is not a folder.
QString ChoisitDossier(QWidget *proprietaire, const QString &titre, const QString &depart);

// Whether `lecteur` names a mounted volume: true when the text occurs, without regard to case,
// in the list of the mount points ("/", "/media/cdrom" ...). The empty text is always found.
bool LecteurExiste(const QString &lecteur);
// The same against a given list of mount points.
bool LecteurExiste(const QString &lecteur, const QStringList &volumes);

// The short name of the running system, such as "Debian GNU/Linux 12 (bookworm)".
QString VersionWindows();

// The folder for a key: "RepUser" the user's documents, "RepPublic" the shared documents,
// "ProgramFiles" the folder of the program, anything else the desktop; with one final "/".
// The empty text when the system has no such folder: a caller must never take a message for
// a path.
QString DossierSysteme(const QString &cle);

} // namespace mBrowseFoler

#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// File utilities of the shell: the files of a folder by pattern, and the removal of a
// temporary folder of the program with everything in it.
namespace FilesModule {

// The names (without folder) of the entries of `dossier` that match `motif` ("*.jpg"), without
// regard to case, folders included, sorted by name.
QStringList Fichiers(const QString &dossier, const QString &motif);

// Appends those names to `liste` (never cleared first, so that several patterns make one list)
// and returns how many were added.
long ListeFichiers(const QString &dossier, const QString &motif, QListWidget *liste);

// Whether `dossier` lies strictly below one of the program's own folders: the user folder,
// the shared media folder or the temporary folder of this run. Links are followed first.
bool DossierSupprimable(const QString &dossier);

// Deletes the folder with all its files and subfolders, read-only ones included. True when
// the folder existed and is gone. A folder outside the program's own folders is refused and
// left alone (false).
bool SupprimeDossier(const QString &dossier);

} // namespace FilesModule

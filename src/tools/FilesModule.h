#pragma once

#include <QString>

class QWidget;

// Small file services of the maintenance program.
namespace FilesModule {

// The entries (files and folders alike) of `dossier` whose names match `masque` ("*.jpg"),
// letter case ignored as the system's file search does; 0 for a folder that does not exist.
int CompteFichiers(const QString &dossier, const QString &masque);

// The text before its first NUL character, the whole text when it has none.
QString CoupeAuNul(const QString &texte);

} // namespace FilesModule

namespace mBrowseForFolder {

// The folder picker: the chosen folder with one final "/", or the empty text on cancel.
QString ChoisitDossier(QWidget *fenetre, const QString &depart = {});

} // namespace mBrowseForFolder

#pragma once

// What the picture and music windows share: the files of a folder by patterns, a picture read
// by its content and fitted into a frame, and the right-click menu of a file list.
#include <QImage>
#include "LecteurImages.h"
#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QListWidget;
class QObject;

class QWidget;

namespace Videotheque::editeurs {

// The plain files of `dossier` matching any of `motifs` (case ignored), hidden ones left out,
// sorted by name without regard to case.
QStringList FichiersDuDossier(const QString &dossier, const QStringList &motifs);

// A picture read by its content, whatever its name says (Images::Lit); with `cadre`, decoded
// no larger than the frame less `marge` pixels. Its `defaut` says why it does not load.
Images::Image LitImageFichier(const QString &chemin, const QWidget *cadre = nullptr, int marge = 0);

// What is wrong with a picture file, as a line of the load and repair messages: a line break
// and `defaut`, or nothing when it is empty.
QString Raison(const QString &defaut);

// Shows `image` in the picture control `image` inside `cadre`: never enlarged, shrunk to the
// frame less `marge` pixels keeping its proportions, centred.
void PlaceImage(QWidget *image, const QWidget *cadre, const QImage &img, int marge);

// The list menu of the choosers ("Actualiser la liste", "Renommer", "Supprimer" and, with
// `recherche`, "Rechercher le titre au plus près") at (x, y) of `controle`; the chosen caption,
// empty when none.
QString MenuFichiers(QWidget *fenetre, QWidget *controle, int x, int y, bool recherche);

// The Delete key on the file list and a right-button release over it go to `supprime` and to
// `menu` (the list's viewport and the point); true when `e` was one of them.
bool EvenementListeFichiers(QListWidget *liste, QObject *controle, QEvent *e, const std::function<void()> &supprime,
                            const std::function<void(QWidget *, int, int)> &menu);

// Whether `e` is the Enter key.
bool ToucheEntree(const QEvent *e);

} // namespace Videotheque::editeurs

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The picture viewer's own values and the arithmetic of its window, kept apart from the
// widgets so that the layout, the scrolling, the magnifier, the selection and the naming rules
// can be checked on their own.
namespace Imavu {

// Title of every message of the viewer.
inline const QString TitreImavu = QStringLiteral("Image Taille Réelle");

// The values of the whole loaded component: every Class1 object and the window share them,
// and they last as long as the library stays loaded.
struct Valeurs
{
    // What the caller handed over.
    QString dossier;        // RepertoireFichiersImages: ends with a separator
    QString jeton;          // ChkVideotheque
    QString fichierDemande; // FichierImage, relative to the folder
    // The file's current name and the name the user last gave it.
    QString NomActuel;
    QString nouveauNom;
    QString ExtensionImage; // last four characters of the name at load

    // Zoom and modes.
    int FacteurZoom = 1;
    bool ZoomAuto = false;
    bool ImageDefilante = false;

    // Selection, in the picture's pixels.
    int SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0;
    bool SelEnCours = false;
    bool SelFaite = false;
    int DernierX = 0, DernierY = 0;

    QRect selection() const { return QRect(SelX1, SelY1, SelX2 - SelX1, SelY2 - SelY1); }
};

Valeurs &Etat();

inline constexpr int ZoomMin = 1;
inline constexpr int ZoomMax = 5;

// --- Layout ---------------------------------------------------------------------------------

// Where AjusteImage puts the viewport and the two panels (pixels, window coordinates).
struct Disposition
{
    int disposition = 1; // 1: picture on the left, panels on the right; 2: picture on top
    bool TientEnLargeur = false;
    bool TientEnHauteur = false;
    bool ImageDefilante = true;
    int LargeurMaxVue = 0;
    int HauteurMaxVue = 0;
    QRect vue;  // the viewport, its frame included
    QPoint panneau1, panneau2;
};

// `ecran` is the window's inner size, `panneau` the size of either panel, `bord` the width
// of the viewport's frame. The viewport's inside takes the picture's size when it fits.
Disposition CalculeDisposition(QSize image, QSize ecran, QSize panneau, int bord);

// The picture's new offset in the viewport along one direction, from the pointer's position
// in the picture and the present offset (zero or negative): the viewport's width maps onto
// the picture's, so the pointer at one edge of the viewport shows that edge of the picture.
int Defilement(int taillImage, int tailleVue, int pointeur, int decalage);

// The part of the picture the magnifier shows around the pointer at factor `z`: it stays
// inside the picture near the right and bottom edges and starts at 0 at the left and top.
QRect SourceLoupe(QSize loupe, int z, QPoint pointeur, QSize image);

// The selection a drag from `debut` to `fin` makes: the end is kept inside the picture and the
// corners put in order, whatever the direction of the drag.
QRect Selection(QPoint debut, QPoint fin, QSize image);

// The factor after "Zoom +" or "Zoom -".
int ZoomPlus(int facteur);
int ZoomMoins(int facteur);

// The selection enlarged `facteur` times, as the zoom window and the saving draw it; a null
// picture when the selection is empty or lies outside the picture.
QImage Agrandissement(const QImage &image, QRect selection, int facteur);

// --- Names ----------------------------------------------------------------------------------

// The last four characters of a file name, kept to complete a new name.
QString Extension(const QString &nom);

enum class Verdict {
    Accepte,
    Extension,    // "Vérifiez l'extension du fichier !!!"
    Existe,       // "Ce fichier existe déjà !!!"
    PasUnNomSimple, // holds a folder, or names none
    Reserve,      // the name of a shared default picture
};

// The pictures the program shows for every film without its own ("movet.bmp", "movet1.bmp",
// in any letter case): shared by all films and put back at each start, they keep their names.
bool ImagePartagee(const QString &nom);
inline const QString MessageImagePartagee =
    QStringLiteral("Cette image est celle que le programme montre pour tous les films sans image : elle ne peut pas "
                   "être renommée.");

struct Candidat
{
    Verdict verdict = Verdict::Accepte;
    QString nom; // the candidate as it stands after the checks (completed by the extension)
};

// The checks of a new name typed for the file `actuel` in `dossier`, before the rename:
// trimmed, completed by the extension when it holds no dot, with an extension of its own,
// a plain file name, not the name of a shared default picture, and not the name of a file
// already in the folder (letter case aside).
Candidat VerifieNouveauNom(const QString &saisie, const QString &extension, const QString &dossier);

// The name of an entry of `dossier` equal to `nom` without regard to case; empty when none.
QString EntreeSansCasse(const QString &dossier, const QString &nom);

// True when the folder check of VoirImage passes: `dossier` joined with `nomActuel` names an
// existing file, or, with no current name, `dossier` ends with a separator and holds a file.
bool DossierValide(const QString &dossier, const QString &nomActuel);

} // namespace Imavu

#pragma once

// The record of the current film in the main window: texts, pictures, supports, music,
// trailer, loan and linked-film indicators, badges and the two toggles. Every routine takes
// the window and reaches its controls by name (`ltitre`, `pic1`, `DVDBR` ...), so that the
// preview of the film list and the windows of later subsystems share them.
//
// Showing a film never writes to the base: a support row whose numbers are Null shows 0 and a
// Blu-Ray flag that is neither "0" nor "1" reads "0", the rows staying as stored.

#include "FicheEtat.h"
#include "NavigationHistorique.h"
#include "Value.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace Forms {
class Form;
class PictureBox;
} // namespace Forms

namespace Imavu {
class Class1;
}

namespace Fiche {

// What the record needs of the window beyond its controls.
struct Liens
{
    // Selects the film shown in the film list (`DBList1`) and moves its data source (`Data1`)
    // onto it.
    std::function<void()> selectionneFilm;
    // Sets the history arrows (`Image3`, `Image6`) from the state the viewing history gives.
    std::function<void(const Editions::FlechesHistorique &)> flechesHistorique;
};

// Fills the record from the current row of RsFilms and makes it the film of the whole
// program (SignetFilm, TitreEnCours, viewing history, selection in the film list).
void AfficheFiche(Forms::Form &fenetre, const Liens &liens = {});
// Empties the text part of the record (the window's load, before a film is shown).
void VideFiche(Forms::Form &fenetre);

// --- Supports ---------------------------------------------------------------------------

// The line "Support(s) : " and the support icons of the current film, in the order Blu-Ray,
// DVD HD, DVD, video file, tape, video CD; the empty slot `K7Vide` while a kind is missing.
void AfficheK7(Forms::Form &fenetre);
// What the lookups below did to the collection's counts as they mended the support rows they
// show: `compte` is set when a mend changed what the counts read; with `suivre` (the main
// window's own record) the film's share of the counts is read before its first mend, counted
// or not (`suivies` once that began a change followed), so that the window moves its counts by
// the change (Form2::PorteReparations) rather than counting the collection again.
struct Reparations
{
    bool compte = false;
    bool suivre = false;
    bool suivies = false;
};
// «DVD n°12» for the first row of `k7` of that title and CodeSupport ("1" to "7"); "" when
// there is none. A Null number reads 0. The lookups of a support row mend it as they show it.
QString ChercheNumSupport(const QString &titre, const QString &code, Reparations *reparations = nullptr);
// "dvdcopie" when the title's first DVD is a copy, else "dvd".
void chercheDVDcopie(const QString &titre, Forms::PictureBox &icone, Reparations *reparations = nullptr);
// The video file's quality: picture and tooltip («HD 1080», «4K 2160»).
void chercheDivXHD(const QString &titre, Forms::PictureBox &icone);
// "dvdbr", "dvdbr3D", "dvdbr4K" or "dvdbr4K3D" by the first Blu-Ray row's flags.
void cherchedvdbr4K3D(const QString &titre, Forms::PictureBox &icone, Reparations *reparations = nullptr);

// --- Indicators ---------------------------------------------------------------------------

// Music icon and label, or the empty slot `SonVide`; sets TitreAudio and FichierMusique.
void AfficheMusique(Forms::Form &fenetre);
// Trailer icon by its sources, tag "1" to "7", or the empty slot `ProjVide`; sets FichierVideo
// and TitreCDVideo.
void AfficheVideo(Forms::Form &fenetre);
// Loan icon with the running loans in its tooltip.
void AffichePret(Forms::Form &fenetre);
// Linked-films icon, or the empty slot `FilmVide`.
void AfficheFilmLies(Forms::Form &fenetre);

// --- Badges and toggles -------------------------------------------------------------------

void AffichePG(Forms::Form &fenetre);
void AffichePopcorn(Forms::Form &fenetre);
// The five stars under the two badges, or the empty slot `EtoilesVide`; then the badges.
void AfficheEtoiles(Forms::Form &fenetre);
// Seen <> not seen, and colour <> black and white, of the current film, stamped; nothing on a
// read-only base.
void ChangeVuNonVu(Forms::Form &fenetre);
void ChangeNbCoul(Forms::Form &fenetre);

// --- Pictures -------------------------------------------------------------------------------

// The picture shown for a poster or photo whose file is not in the images folder.
inline const QString ImageManquante = QStringLiteral("movet1.bmp");
// What the poster slot draws for a missing poster ("Pas d'affiche"; movet1.bmp is "Pas de photo").
inline const QString AfficheManquante = QStringLiteral("movet.bmp");
// The photo a `photo1` or `photo2` value names: "" for a blank one or the old default
// "movet.bmp" in any letter case.
QString NomPhoto(const cv::Value &valeur);
// Whether the images folder holds a file of that name (found without regard to case).
bool ImageExiste(Forms::Form &fenetre, const QString &nom);
// Loads, scales and places the poster and photos named by FichiersImages.
void AfficheImages(Forms::Form &fenetre);
// Enlarges `image` over the window, or puts it back when it is the enlarged one.
void GrandeImage(Forms::Form &fenetre, QWidget &image, QWidget &cadre);

// --- Full-size view -------------------------------------------------------------------------

// The component's file in the program's folder and its factory.
inline const QString FichierVisionneuse = QStringLiteral("libcnravimavu.so");
inline constexpr const char *FabriqueImavu = "cnravimavu_create";

// A viewer object for one view; the library that made it stays loaded.
using Visionneuse = std::unique_ptr<Imavu::Class1>;
// Loads the component from `dossier` and creates a viewer; null when it cannot.
Visionneuse ChargeVisionneuse(const QString &dossier);
// How the command gets its viewer; by default from the program's folder.
using FabriqueVisionneuse = std::function<Visionneuse()>;

// "Taille réelle + zoom" on picture NumImage: the picture in the viewer at its real size; a
// rename made there is taken over by the film (its field and FichiersImages), or undone when
// the film cannot take it.
void AfficheTailleReelle(Forms::Form &fenetre, const FabriqueVisionneuse &fabrique = {});

} // namespace Fiche

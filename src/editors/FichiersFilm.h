#pragma once

// Picture and music files of the films: plain-name checks, renaming and deleting a file of the
// images or music folder together with every film row that names it, and the import of a
// picture file into the images folder (copied when the windows show it as it is,
// converted otherwise).
#include "Database.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Videotheque {

// Which folder a file belongs to, and so which columns of `movie` name it.
enum class GenreFichier { Image, Musique };

// The `movie` columns that name a file of that kind.
QStringList ColonnesFichier(GenreFichier genre);

// A name typed by the user that stays inside its folder: not empty, no folder separator, no
// drive, not "." nor "..", no control character.
bool NomFichierSimple(const QString &nom);

// At least four characters and the fourth from the end a dot ("x.jpg" passes, "x.jpeg" not).
bool ExtensionSurTrois(const QString &nom);

// The placeholders "movet.bmp" and "movet1.bmp", in any case.
bool EstImageParDefaut(const QString &nom);

// Whether `dossier` holds a file named `nom` without regard to case, `sauf` excepted.
bool FichierPresent(const QString &dossier, const QString &nom, const QString &sauf = {});

enum class ResultatFichier {
    Fait,
    NomInvalide,   // not a plain name
    Extension,     // no three-character extension
    Existe,        // the new name is taken (or empty)
    Interdit,      // a placeholder picture
    Utilise,       // another film names the file
    Echec,         // the file system refused
};

// Renames dossier/ancien to dossier/nouveau and, in the same transaction, every film field of
// that kind that names the old file (case ignored). Nothing changes when any step fails.
ResultatFichier RenommeFichierFilms(Dao::Database &db, GenreFichier genre, const QString &dossier,
                                    const QString &ancien, const QString &nouveau);

// Sends dossier/nom to the trash, refused while a film other than `titreCourant` names it (its
// title then goes to `utilisateur`). The current film's fields that name it are emptied ("movet.bmp"
// for a poster) in the same transaction.
ResultatFichier SupprimeFichierFilms(Dao::Database &db, GenreFichier genre, const QString &dossier,
                                     const QString &nom, const QString &titreCourant,
                                     QString *utilisateur = nullptr);

// The title of a film other than `titreCourant` whose fields name `nom`, or an empty text.
QString FilmUtilisantFichier(Dao::Database &db, GenreFichier genre, const QString &nom,
                             const QString &titreCourant);

// What the import does with a file whose target already exists.
enum class SiPresent { Remplacer, Ignorer, Renommer };

enum class ResultatImport { Copie, Convertie, Ignoree, Erreur };

struct Importation {
    ResultatImport resultat = ResultatImport::Erreur;
    QString cible;     // full path written (empty when nothing was)
    bool existait = false;
    QString erreur;    // why it failed, for the message
    bool refusee = false; // not read at all: no regular file, or over the size bound (erreur names it)
    bool nonEcrite = false; // a picture, but its copy or conversion was not written (erreur names it and why)
};

// The name a picture takes in the images folder: kept when it ends in .jpg, .bmp or .gif (any
// case), else its base name followed by ".jpg".
QString NomCibleImage(const QString &fichier);

// A free name in `dossier` for `nom`: "<base> (2).<ext>", "(3)", ... the first that no file takes.
QString NomLibre(const QString &dossier, const QString &nom);

// Brings one picture file into `dossierImages`, under NomCibleImage's name. A picture the
// windows show as it is (Qt's formats, whatever its name says) is copied byte for byte; one
// that only our own decoders or the mending of its checksums read is converted, into the
// format of the target's name, when `convertir` is set and refused otherwise; an unreadable
// one is refused, and so is a file that is no regular file or is over the pictures' size bound.
Importation ImporteImage(const QString &source, const QString &dossierImages, SiPresent siPresent,
                         bool convertir);

// The entry of `noms` (in their order) that begins, case ignored, with the longest leading part
// of `texte` that any entry begins with; -1 when none begins with its first character.
int NomLePlusProche(const QStringList &noms, const QString &texte);

// --- Pictures of a film: poster, first and second photo --------------------------------------

inline const QString AfficheVide = QStringLiteral("movet.bmp");

// The names of slots 0 to 2 that are not blank move to the front in their order, the others
// become empty; slot 3 stays as it is.
void ResserreImages(std::array<QString, 4> &images);

// The change code of the slots that differ from the snapshot (exact comparison): poster 1,
// first photo 3, second photo 5, added.
int CodeChangementImages(const std::array<QString, 4> &images, const std::array<QString, 4> &avant);

// The word of the stamp for a change code: 1 "Affiche", 3 "Photo n°1", 5 "Photo n°2", any
// other "Affiche/Photos".
QString MotChangementImages(int code);

// Writes `affiche`, `photo1` and `photo2` of the film (trimmed) and, for a code above 0, its
// stamp, in one transaction.
void EcritImagesFilm(Dao::Database &db, const QString &titre, const std::array<QString, 4> &images, int code);

// --- Music of a film ---------------------------------------------------------------------------

inline constexpr int LongueurNomMusique = 50;
inline constexpr int LongueurTitreCD = 40;
inline constexpr int NbMusiquesFilm = 5;

struct MusiquesFilm
{
    QStringList fichiers;   // up to five names, in order
    bool cd = false;        // an audio CD is part of the film's music
    QString titreCD;
    qint32 dureeCD = 0;     // ms, identifies the disc
    qint32 piste = 0;       // the track, or the number of tracks of a whole disc
    bool cdComplet = false;
};

// The film's music as stored: the files `wavefic` .. `wavefic5` that are not blank, the CD
// reference when `audio_titre` is not blank.
MusiquesFilm LitMusiquesFilm(Dao::Database &db, const QString &titre);

// Writes the film's music (the names trimmed, `ext_mus` from the first one, the CD fields or
// zeros) and stamps it "Musiques", in one transaction.
void EcritMusiquesFilm(Dao::Database &db, const QString &titre, const MusiquesFilm &m);

} // namespace Videotheque

#pragma once

// The deletions of the record: the whole film, one kind of support, the video-file row, the
// linked films, the trailers, the music, the rating and the poster or a photo. Each has a part
// that writes the base (one transaction, bound values, nothing left half done) and a part the
// window calls, which asks and tells through Dialogues and redraws the record.
#include "Database.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Forms {
class Form;
}

namespace Videotheque::suppressions {

// What Supprimek7 removes.
enum class Supports {
    K7 = 0,         // tapes, French and original version
    FilmEntier = 1, // every support of the film, silently
    BluRay = 2,
    DvdHD = 3,
    Dvd = 4,
    Cdv = 5,        // video CDs of both versions
};

// The picture names of a deleted film, as its row held them (trimmed).
struct ImagesFilm
{
    QString affiche, photo1, photo2;
};

// --- Writes on the base ------------------------------------------------------------------

// Deletes the film `titre` from every table in one transaction: its row, supports (the films
// left on each of its tapes and discs closed up), video-file row, links of every kind (the link
// tables, both directions of the linked films), loans; lowers by one, never below 0, the counter
// of each name the film carries in its fields or its link rows, and of its year. Nothing when
// the base has no such film. An error of the base leaves everything as it was and is thrown.
std::optional<ImagesFilm> SupprimeFilmBase(Dao::Database &db, const QString &titre);

// Deletes the film's supports of `mode`, sets the film's flag of that kind to "0" (not for
// FilmEntier) and closes up the films left on each tape or disc it leaves, reading the number
// in the column the row's series uses. `marque`, when given, stamps the film in the same
// transaction. Gives the number of support rows deleted.
long SupprimeSupportsBase(Dao::Database &db, const QString &titre, Supports mode, const QString &marque = {});

// The film's video-file row, and `movie.divx` "0". Gives the rows deleted.
long SupprimeDivxBase(Dao::Database &db, const QString &titre, const QString &marque = {});
// The film's links both ways. Gives the rows deleted.
long SupprimeFilmsLiesBase(Dao::Database &db, const QString &titre, const QString &marque = {});
// Every trailer reference of the film, stamped. False when the film is not in the base.
bool SupprimeVideoBase(Dao::Database &db, const QString &titre);
// The audio CD reference and the music files of the film, stamped.
bool SupprimeMusiqueBase(Dao::Database &db, const QString &titre);
// The film's rating, stamped.
bool SupprimeNoteBase(Dao::Database &db, const QString &titre);

// The poster (1), first photo (2) or second photo (3) taken out of the film's three picture
// fields, the later ones moving up; a poster left empty becomes the no-poster picture. Stamped.
// Gives the name the place held, or nothing when the film is not there.
std::optional<QString> SupprimeImageBase(Dao::Database &db, const QString &titre, int laquelle);

// The files among `noms` that may go with a film: plain names of files inside `dossier`, not the
// library's no-picture images and named by no film of the base any more. Full paths.
QStringList ImagesSansFilm(Dao::Database &db, const QString &dossier, const QStringList &noms);

// The picture names of the film's three fields after deleting place `laquelle` (1 to 3).
std::array<QString, 3> ImagesApresSuppression(std::array<QString, 3> images, int laquelle);

// --- What the window runs (the current film: TitreEnCours on RsFilms) ----------------------

// The film deletion after the trash's questions: asks about the pictures, deletes the film and
// shows the film before it. False when nothing was deleted.
bool SupprimeFilm(Forms::Form *fenetre);
void Supprimek7(Supports mode, Forms::Form *fenetre, const QString &marque = {});
// `silencieux`: no message, no redraw (before the whole film goes).
void SupprimeDivX(bool silencieux, Forms::Form *fenetre, const QString &marque = {});
void SupprimeFilmsLies(Forms::Form *fenetre, const QString &marque = {});
void SupprimeVideo(Forms::Form *fenetre);
void SupprimeMusique(Forms::Form *fenetre);
void SupprimeNote(Forms::Form *fenetre);
// Asks, takes the picture out of the record, then offers to delete its file.
void SupprimeAffichePhotos(int laquelle, Forms::Form *fenetre);

// The refusal of every change on a base opened read-only: true (after telling it, `quoi`
// first: "Suppression impossible.", then `sauts` line breaks) when the base cannot be written.
bool RefuseLectureSeule(const QString &quoi, int sauts = 2);

} // namespace Videotheque::suppressions

#pragma once

#include <QString>
#include <QStringList>

// The web film record: the one film the new-film window fetched from the cover site or from the
// film database, held as text slots from 1 in Videotheque::ChampsPageWeb. Both readers fill the
// same slots (family name first for persons, catalogue codes for countries), so the import, the
// preview and the poster import never ask which service answered: they receive its number.
namespace FilmWeb {

// Which service filled the record; never stored with it.
inline constexpr qint16 NumMovieCovers = 1;
inline constexpr qint16 NumTMDB = 2;

// Slots of the record.
enum Slot : int {
    Titre = 1,
    TitreVo = 2,
    Real1 = 3,
    Real2 = 4,
    Annee = 5,
    Pays1 = 6,
    Pays2 = 7,
    Pays3 = 8,
    Genre1 = 9,
    Genre2 = 10,
    Duree = 11,
    Acteur1 = 12, // to 19
    Resume = 20,
    AvecMC = 21,     // cover site: the actors as one text
    Compo1 = 21,     // film database: first composer
    AfficheMC = 22,  // cover site: the downloaded poster
    Compo2 = 22,     // film database: second composer
    AvecTMDB = 23,
    AfficheTMDB = 24, // film database: the downloaded full-size poster
    CheminTMDB = 25,  // film database: the service's poster path
};
inline constexpr int DernierSlotMC = 22;
inline constexpr int DernierSlotTMDB = 25;
inline constexpr int LongueurTitre = 50;
inline constexpr int LongueurResume = 550;

// The service's name in the preview and the poster menu ("MovieCovers", "The MovieDB"), in the
// import's messages ("Moviecovers", "The Movie DB") and in the poster's messages and stamp
// ("MovieCovers", "The Movie DB").
QString NomMenu(qint16 source);
QString NomImport(qint16 source);
QString MotAffiche(qint16 source);

// A new empty record with slots 0 to `dernier`: a fetch replaces the previous film whole.
void Cree(int dernier);
// A slot's text; the empty text for a slot the record does not hold.
QString Champ(int slot);
void EcritChamp(int slot, const QString &valeur);
// Every slot whose text is "NULL" in any letter case becomes empty.
void Nettoie();

// A received "Prénom Nom" in the catalogue's "Nom, Prénom": the text after the first blank, ", ",
// the text before it; then a short first part (four characters at most with its blank, such as
// "De " of "De Palma, Brian") goes behind the given names: "Brian De Palma" gives
// "Palma, Brian De". A name without a blank stays as it is.
QString NomPrenom(const QString &nom);

// A cover-site name ("Given FAMILY", the family name in capitals) in the catalogue form:
// "Family, Given " cut to 25 characters; a name made only of capitals in proper case, not cut.
QString MC_ACT(const QString &nom);

// The cover site's duration ("1H30", "2h", "2", "EPISODE ...") in minutes, as text.
QString DureeMC(const QString &texte);

// The raw cover-site slots (1, 2, 3, 6, 9, 11, 12 as read from the record file) turned into
// their final form; slot 21 is built from the actors kept.
void MC_Traitement();

// The summary as the import writes it: trimmed when that is at most 550 characters long,
// otherwise the first 550 characters of the untrimmed text; `tronque` tells which.
QString ResumeAImporter(const QString &resume, bool *tronque = nullptr);

// The poster file name made from a title and the web year (name and ".jpg", no folder): plain
// letters, no leading or bracketed article, lower case, no punctuation that a file name refuses,
// the year in brackets unless the title already holds it, and the bracketed year added again
// while a file of that name is in `dossierImages`.
QString TitreAffiche(const QString &titre, const QString &annee, const QString &dossierImages);

// Whether the file is a picture that can be read (an HTML error page saved under a picture's
// name is not).
bool EstUneImage(const QString &chemin);
// Downloads a picture into `fichier` (deleted first), trying up to `tentatives` times and yielding
// to the event loop after each try. True only when a readable picture is there afterwards; a file
// that is not a picture is removed.
bool TelechargeImage(const QString &adresse, const QString &fichier, int tentatives = 1);

// The text of the preview box of the fetched film.
QString TexteApercu(qint16 source);

// The titles under which a fetched film may already stand in the catalogue, in the order they
// are tried: the film database's thirteen forms and the cover site's own list.
QStringList CandidatsTMDB(const QString &titre, const QString &annee);
QStringList CandidatsMC(const QString &titre, const QString &annee);
// Whether `movie` of the active base holds one of the titles (compared as its title index does).
bool DansLaBase(const QStringList &candidats);

} // namespace FilmWeb

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

// The round label stuck on a disc, 116 mm across with a 40 mm hole: an optional background,
// the two circles, the films' titles under the hole with a few facts, their posters in the
// ring on both sides of the hole, and above the hole the lines of the window (the word
// "DivX" or the disc's number, the disc name, the user's name, a free text). Drawn at full
// size from the label's square corner (the margins when printing, the box's corner in the
// preview).
namespace Jaquettes {

class Surface;

// One film of the label, from its `movie` row; a title without a row is left out.
struct FilmEtiquette
{
    bool trouve = false;
    QString titre;   // as drawn: article in front, the year taken out when asked
    QString titreVo; // the title of origin
    QString realisateurs; // "Prénom Nom, Prénom Nom"
    QString real;    // the first director, in reading order
    QString annee, pays, duree; // pays: the codes joined by ", "
    QImage affiche;  // the poster, or the placeholder
};

// A line of the block above the hole, centred.
struct LigneEtiquette
{
    QString texte;
    QColor couleur;
    double taille = 16;
    QString police; // empty: the label's font
    bool gras = false;
};

enum class GenreEtiquette {
    DivX,   // a disc of video files: up to six films
    Disque, // a DVD, DVD HD or Blu-Ray disc: up to four films named, a heading beyond
};

struct DonneesEtiquette
{
    GenreEtiquette genre = GenreEtiquette::DivX;
    std::vector<FilmEtiquette> films; // in the list's order
    std::array<qint64, 36> couleurs{}; // slots 0 to 6
    QString police = QStringLiteral("Arial");
    bool cercles = true;
    bool aligner = false;
    QImage fond;                      // null: no background
    double gauche = 0, haut = 0;      // the label's square corner, twips
    double hautLignes = 300;          // top of the block above the hole, from the square's top
    std::vector<LigneEtiquette> lignes;
    bool texteLibre = false;          // two empty lines, then `libre`
    LigneEtiquette libre;
    QString entete;                   // the heading of a disc of more than four films
    QImage afficheMulti;              // the picture of such a disc
};

inline constexpr double DiametreEtiquetteMm = 116.0;
inline constexpr double DiametreEtiquette = DiametreEtiquetteMm * 1440.0 / 25.4;
inline constexpr double DiametreTrou = 40.0 * 1440.0 / 25.4;

void DessineEtiquetteRonde(Surface &s, const DonneesEtiquette &d);

// The title size by the number of films, and the lines' narrowing step and poster box width.
double TailleTitreEtiquette(GenreEtiquette genre, int nbFilms);

} // namespace Jaquettes

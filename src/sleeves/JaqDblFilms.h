#pragma once

#include <QString>

#include <functional>

namespace Dao {
class Database;
}

// What the two-film sleeves print of a film: its texts read from the film table, its poster
// file, and the support line and number of its disc. Read through recordsets of their own, so
// drawing a sleeve never moves the program's current film.
namespace Jaquettes {

struct FilmJaquette {
    bool trouve = false;   // the film table holds the title
    QString titreStocke;   // the title as stored (list entry, trimmed)
    QString titre;         // as displayed: article in front, year taken out when asked
    QString annee;
    QString genres;        // "genre, genre2"
    QString couleur;       // "couleurs" or "noir et blanc"
    QString pays;          // "pays, pays2, pays3"
    QString realisateurs;  // first names first, joined by ", "
    QString compositeurs;
    QString titreVo;       // trimmed
    QString duree;
    QString avec;
    QString roman;         // trimmed
    QString resume;
    QString affiche;       // path of the poster file, or of "MOVET.BMP"; empty when neither is there
    QString infosSupport;  // support line of the disc, a trailing " -" taken off
    QString numSupport;    // disc number, empty when the film has no disc of the medium

    QString versionK7;     // the film's `k7` field as stored: which version its tape holds
    QString version;       // "Version Originale" for a film kept in its original version

    // What the tape sleeves print besides.
    bool muet = false;
    bool colorise = false; // its tape holds a colourised copy
    QString premierGenre;  // the first genre, director, composer and country alone
    QString realisateur;
    QString compositeur;
    QString premierPays;
    QString photo1;        // paths of the photos found in the pictures folder, else empty
    QString photo2;
};

// The disc of `titre` on the medium whose support kind is `iSupport` (5 DVD, 6 DVD HD, 7
// Blu-Ray): its support text ("Original - DTS", "1080p - Dolby TrueHD") and its number (of the
// kind's own series or of the DVDs, as the collection numbers it). When the title has several
// discs of the kind, the last in index order counts; none gives two empty texts.
struct InfosDisque {
    QString texte;
    QString numero;
    QString repaint; // "1" for a colourised copy, "0" otherwise
};
InfosDisque RecupInfosDisque(Dao::Database &base, const QString &titre, int iSupport);

// The film `titre` (stored form) read for a disc sleeve of support kind `iSupport`, its poster
// looked up in `repImages`; `sansAnneeTitre` takes the film's own bracketed year out of its
// title. A title the film table does not hold comes back with `trouve` false and only its
// title filled.
FilmJaquette LitFilmJaquette(Dao::Database &base, const QString &titre, int iSupport,
                             const QString &repImages, bool sansAnneeTitre);

// The tape of `titre` holding the film's version `versionK7` (the film's `k7` field, "1" or
// "2"): its text (source, system, format, sound and version words joined by " - ", then "!"
// when `coupure` asks for the landscape sleeve's line break, else " - ", then type, price and
// purchase), its number and its colourised flag. The last tape of the version in index order
// counts; none gives three empty texts.
struct InfosCassette {
    QString texte;
    QString numero;
    QString repaint;
};
InfosCassette RecupInfosCassette(Dao::Database &base, const QString &titre, const QString &versionK7, bool coupure);
// The same with `separateur` between the version word and the type (" - ", "!", or the blank
// of the sleeves of three or four films); a row counts when `compte` accepts its id.
InfosCassette LigneCassette(Dao::Database &base, const QString &titre, const std::function<bool(const QString &id)> &compte,
                            const QString &separateur);

// The film `titre` read for a tape sleeve: as LitFilmJaquette, the support line and number
// being those of its tape (`coupure` as above).
FilmJaquette LitFilmCassette(Dao::Database &base, const QString &titre, const QString &repImages,
                             bool sansAnneeTitre, bool coupure);

// Whether a title holds its own film's year in brackets (the year check box is then shown).
bool TitreAvecAnnee(Dao::Database &base, const QString &titre);

} // namespace Jaquettes

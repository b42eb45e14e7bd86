/*
 * Supplies canned bytes for tests: JSON bodies kept as constants, and a helper that encodes a
 * plain-coloured JPEG in memory. The bodies follow a search from result page to credits and
 * details, with film 11370 tying Page1, Credits and Details together. Being inline, the constants
 * are one shared object however many sources include the header. The irregular entries are the
 * point of the data, so tidying a null or a missing key removes a case.
 */
#pragma once

// Answers of the film database in their real shapes (nulls, credits, details, error bodies).
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ReponsesWeb {

// A poster as the services send it.
inline QByteArray ImageJpeg(QSize taille, QColor couleur = QColor(40, 90, 140))
{
    // A new QImage has uninitialised pixels, so the fill is what makes the picture the same on
    // each run.
    QImage i(taille, QImage::Format_RGB32);
    i.fill(couleur);
    QByteArray octets;
    // The buffer writes straight into octets without owning it, so octets must be declared first
    // and outlive it.
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG");
    return octets;
}

// Three date shapes: a full date, a bare year and null. The first poster path escapes its slash,
// and a JSON parser reads it as /vis.jpg, the same form as /alien.jpg. Titles equal their
// original, differ from it, or differ only in case.
inline const QByteArray Page1 = "{\"page\":1,\"total_pages\":2,\"total_results\":3,\"results\":[\n"
    " {\"id\":11370,\"title\":\"Les Visiteurs\",\"original_title\":\"Les Visiteurs\",\"release_date\":\"1993-01-27\",\"poster_path\":\"\\/vis.jpg\",\"overview\":null},\n"
    " {\"id\":194,\"title\":\"Amélie & Nino\",\"original_title\":\"Le Fabuleux Destin d'Amélie Poulain\",\"release_date\":\"2001\",\"poster_path\":null},\n"
    " {\"id\":348,\"title\":\"Alien\",\"original_title\":\"ALIEN\",\"release_date\":null,\"poster_path\":\"/alien.jpg\"}]}";
// Same title as film 11370 but another id and year, so a title alone does not identify a film.
// This entry has no original_title key.
inline const QByteArray Page2 = "{\"page\":2,\"total_pages\":2,\"results\":[{\"id\":8,\"title\":\"Les Visiteurs\",\"release_date\":\"1998-02-11\",\"poster_path\":null}]}";
inline const QByteArray Corps401 = "{\"status_code\":7,\"status_message\":\"Invalid API key: You must be granted a valid key.\",\"success\":false}";

// The cast mixes in a person known for directing, and order jumps from 2 to 8. The crew has a
// director with an empty name, and a composer whose known_for_department is Writing while
// department is Sound, so filtering on one field or the other gives different people.
inline const QByteArray Credits = "{\"id\":11370,\"cast\":[\n"
    " {\"known_for_department\":\"Acting\",\"original_name\":\"Jean Reno\",\"name\":\"Jean Reno\",\"order\":0},\n"
    " {\"known_for_department\":\"Directing\",\"original_name\":\"Un Réalisateur\",\"order\":1},\n"
    " {\"known_for_department\":\"Acting\",\"original_name\":\"Christian Clavier\",\"order\":2},\n"
    " {\"known_for_department\":\"Acting\",\"original_name\":\"Valérie Lemercier\",\"order\":8}],\n"
    " \"crew\":[\n"
    " {\"known_for_department\":\"Directing\",\"department\":\"Directing\",\"job\":\"Director\",\"original_name\":\"Jean-Marie Poiré\"},\n"
    " {\"known_for_department\":\"Directing\",\"department\":\"Directing\",\"job\":\"Director\",\"original_name\":\"\"},\n"
    " {\"known_for_department\":\"Directing\",\"department\":\"Directing\",\"job\":\"Director\",\"original_name\":\"Brian De Palma\"},\n"
    " {\"known_for_department\":\"Sound\",\"department\":\"Sound\",\"job\":\"Original Music Composer\",\"original_name\":\"Eric Levi\"},\n"
    " {\"known_for_department\":\"Writing\",\"department\":\"Sound\",\"job\":\"Original Music Composer\",\"original_name\":\"Pas Lui\"}]}";
// The runtime is null, and only the first country has a name; the others must be recognised by
// code, one of them in lower case.
inline const QByteArray Details = "{\"id\":11370,\"runtime\":null,\"overview\":\"Un chevalier du XIIe siècle.\",\n"
    " \"genres\":[{\"id\":35,\"name\":\"Comédie\"},{\"id\":878,\"name\":\"Science-fiction\"},{\"id\":14,\"name\":\"Fantastique\"}],\n"
    " \"production_countries\":[{\"iso_3166_1\":\"FR\",\"name\":\"France\"},{\"iso_3166_1\":\"it\"},{\"iso_3166_1\":\"XK\"},{\"iso_3166_1\":\"DE\"}]}";

// A single-page search with one film; the two bodies below complete it with regular values, such
// as a numeric runtime.
inline const QByteArray MatrixRecherche = "{\"page\":1,\"total_pages\":1,\"results\":[{\"id\":603,\"title\":\"Matrix\",\"original_title\":\"The Matrix\",\"release_date\":\"1999-03-30\",\"poster_path\":\"/mat.jpg\"}]}";
inline const QByteArray MatrixCredits = "{\"cast\":[{\"known_for_department\":\"Acting\",\"original_name\":\"Keanu Reeves\",\"order\":0}],\"crew\":[{\"department\":\"Directing\",\"job\":\"Director\",\"original_name\":\"Lana Wachowski\"}]}";
inline const QByteArray MatrixDetails = "{\"runtime\":136,\"overview\":\"Un pirate.\",\"genres\":[{\"name\":\"Action\"}],\"production_countries\":[{\"iso_3166_1\":\"US\"}]}";

// No match: total_pages is 0 although page is 1.
inline const QByteArray PageVide = "{\"page\":1,\"results\":[],\"total_pages\":0}";

} // namespace ReponsesWeb

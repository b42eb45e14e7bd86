#pragma once

#include <QString>

// A collection in the program's own layout (the base the program creates): films with their
// supports (DVD, Blu-ray, tapes) and video files, a few countries, and the dates a collection in
// use holds (the film's addition and last change, each support's purchase; a few rows without),
// and a cast of a few actors a film among tens of thousands.
// Every row is written with fail-on-error, so a value a column cannot hold stops the generator
// instead of being dropped.
namespace BancCollection {

QString titre(int n); // the stored title of film n
// `places`: each support row has its place on its disc (`ordre`), as the program gives it;
// without, the rows have none, as in a collection the program has not yet mended.
// `premier`: the number of the first film (a collection of other titles, to import into one).
void genere(const QString &chemin, int films, bool places = true, int premier = 0);

} // namespace BancCollection

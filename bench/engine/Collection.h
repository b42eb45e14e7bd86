#pragma once

#include <QString>

// A synthetic collection base: N films with their tape/disc supports (k7), video files
// (divx), actors, directors and genres with their link tables, loans and linked films, in
// the layout of a real collection, filled with varied French titles.
namespace Bench {

void generateCollection(const QString &path, int films, unsigned seed = 42);
QString titleOf(int film); // the stored title of film n

} // namespace Bench

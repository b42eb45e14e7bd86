#pragma once

#include <QHash>
#include <QString>

namespace Dao {
class Database;
}

// The raw editor's work on a copy: the film table is edited in a copy of the base in the
// temporary folder, and only the rows that differ go back into the base, in one transaction.
namespace Tools {

// Copies the closed base file to the temporary folder under its own name (an older copy there
// is replaced). The copy's path, or "" when it could not be made.
QString CopieDeTravail(const QString &base, const QString &dossierTemp);

// The film rows of a base, each as one comparable text, by rowid.
using Empreintes = QHash<qint64, QString>;
Empreintes EmpreintesFilms(Dao::Database &db);
// The row of rowid `ligne` added to `empreintes` as it stands now, unless it is there already
// (the grid takes a row's before its first change: only the rows changed are ever compared).
void AjouteEmpreinte(Empreintes &empreintes, Dao::Database &db, qint64 ligne);

// Writes into `base` every film row of the work copy `copie` that differs from `origine` (the
// rows as they were copied): the rows the user changed, and no other, so a change another
// program made to the base meanwhile is not undone. All or nothing: an error (a value the base
// refuses, a title another row now holds) throws cv::Error and leaves the base as it was. The
// number of rows written.
int RecopieModifications(const QString &copie, const Empreintes &origine, Dao::Database &base);

} // namespace Tools

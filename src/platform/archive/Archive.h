#pragma once

#include <QString>
#include <QStringList>

// One-file ZIP archives (deflate) for the backups of the bases. Every routine answers with
// the empty text on success, or a French description of what went wrong; none asks anything.
namespace Archive {

// Writes an archive holding the one file `fichier`, stored under its bare name (no folder
// part). The archive is written under a temporary name beside `archive`, checked (it opens
// and its entry reads back with a good CRC), and only then renamed to `archive`; a failure
// leaves no file behind. An existing `archive` is refused.
QString CreeArchive(const QString &archive, const QString &fichier);

// Opens the archive with its consistency checks and reads every entry to its end, so that
// libzip checks each entry's CRC.
QString VerifieArchive(const QString &archive);

// The names of the archive's entries, in their order; `erreur` receives a failure to open.
QStringList Entrees(const QString &archive, QString *erreur = nullptr);

// A name that may be written into a folder as it stands: not empty, no folder part (neither
// "/" nor "\"), not "." or "..", no drive letter.
bool NomSimple(const QString &nom);

// The name of the archive's single entry, refused when the archive does not hold exactly one
// entry or when that entry's name is not a plain name (a folder, "..", an absolute path).
QString EntreeUnique(const QString &archive, QString *nom);

// Writes the contents of the entry `nom` to the file `cible` (replaced when it exists), through
// a temporary file beside it; a failed or corrupt read leaves `cible` untouched.
QString ExtraitEntree(const QString &archive, const QString &nom, const QString &cible);

} // namespace Archive

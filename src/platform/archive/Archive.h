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
// "/" nor "\"), not "." or "..", no drive letter, no line break or other control character.
bool NomSimple(const QString &nom);

// The name of the archive's single entry, refused when the archive does not hold exactly one
// entry or when that entry's name is not a plain name (a folder, "..", an absolute path).
QString EntreeUnique(const QString &archive, QString *nom);

// A base never grows past 2 GB: no entry larger than that is a base.
inline constexpr qint64 TailleMaxBase = 2LL << 30;
// An entry that grows more than this many times from its compressed size is taken for an
// archive bomb (above 1 MB): a base compresses a few times, a bomb a thousand.
inline constexpr qint64 TauxMaxDecompression = 100;
// True when an entry of `taille` bytes stored in `tassee` bytes grows beyond that rate.
bool TauxSuspect(qint64 taille, qint64 tassee);

// Writes the contents of the entry `nom` to the file `cible` (replaced when it exists), through
// a temporary file beside it; a failed or corrupt read leaves `cible` untouched. Refused before
// anything is written when the entry announces more than `tailleMax` bytes, grows suspiciously
// (TauxSuspect) or needs more than the free space of the target's disk; an entry longer than
// it announced stops the extraction.
QString ExtraitEntree(const QString &archive, const QString &nom, const QString &cible,
                      qint64 tailleMax = TailleMaxBase);

} // namespace Archive

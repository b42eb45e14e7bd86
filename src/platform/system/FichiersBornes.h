#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;
class QIODevice;

// Files named from outside (by the user, a base or a server) are read within bounds: only a
// regular file (a link is followed to one), never more bytes than a bound, and in chunks, so
// that a link to an endless device or a huge file costs neither memory nor the disk.
namespace Systeme {

inline constexpr qint64 Mo = 1LL << 20;

// The bound for a kind of file: the setting `reglage` of the main settings, a whole number of
// megabytes (`defautMo` when it is missing, not a number or not above 0).
qint64 TailleMaxReglee(const QString &reglage, qint64 defautMo);

// Bounds of the kinds of files the programs read or copy from outside.
inline const QString ReglageTailleImages = QStringLiteral("Taille Maximum Images");
inline constexpr qint64 TailleImagesDefautMo = 200;
qint64 TailleMaxImages();
// The small text files that come with a base (its descriptor, its histories): a few kilobytes.
inline constexpr qint64 TailleMaxCompagnon = 1 * Mo;

// Why the file cannot be read within `max` bytes, in French and naming the file; the empty
// text when it is a regular file of at most `max` bytes.
QString RefusFichier(const QString &chemin, qint64 max);

struct Lecture
{
    QByteArray octets;
    QString erreur; // French, naming the file; empty when the file was read whole
    bool ok() const { return erreur.isEmpty(); }
};

// The whole content of a regular file of at most `max` bytes, read in chunks; a file that
// grows past the bound while it is read is refused too.
Lecture LitFichierBorne(const QString &chemin, qint64 max);

// Copies the file into `sortie` in chunks, at most `max` bytes; the French error, or the
// empty text when the whole file was written.
QString CopieFichierBornee(const QString &chemin, QIODevice &sortie, qint64 max);
// The same into a file `cible`, written whole or not at all (an existing one is replaced); a
// failed write is told naming `cible` and why (EchecEcriture).
QString CopieFichierBornee(const QString &chemin, const QString &cible, qint64 max);

// Why `fichier` (a file being written to `cible`) could not be written, in French: « disque
// plein », « dossier en lecture seule », else the system's words.
QString RaisonEcriture(const QFileDevice &fichier, const QString &cible);
// « Le fichier « cible » n'a pas pu être écrit : » and that reason.
QString EchecEcriture(const QFileDevice &fichier, const QString &cible);

} // namespace Systeme

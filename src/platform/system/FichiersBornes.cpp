/*
 * Reads outside files through one bounded chunk loop, which hands each accepted chunk to a
 * callback that appends it to memory, writes it to a device or writes it to a replacement file.
 * The loop first asks RefusFichier about the path, then counts the bytes really read, since a size
 * seen beforehand may change. Errors travel as French texts, and an empty text means success.
 * Failed writes to a named target get their wording from EchecEcriture, which needs the file
 * object while it still holds its error.
 */
#include "FichiersBornes.h"

#include "RegKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <functional>

namespace Systeme {

namespace {

constexpr qint64 TailleMorceau = 1LL << 20;

QString Nom(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

QString TailleLisible(qint64 octets)
{
    return octets >= Mo ? QStringLiteral("%1 Mo").arg(octets / Mo) : QStringLiteral("%1 octets").arg(octets);
}

QString TropGrand(const QString &chemin, qint64 max)
{
    return QStringLiteral("Le fichier « %1 » dépasse la taille permise (%2).").arg(Nom(chemin), TailleLisible(max));
}

// Reads the file by chunks into `ecrit`, refusing it past `max` bytes.
QString Parcourt(const QString &chemin, qint64 max, const std::function<bool(const char *, qint64)> &ecrit)
{
    // Checked before opening, because opening a pipe that has no writer would block.
    if (QString refus = RefusFichier(chemin, max); !refus.isEmpty())
        return refus;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2").arg(Nom(chemin), f.errorString());
    QByteArray morceau(TailleMorceau, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // Asks for up to one byte past the bound, which tells a file of exactly `max` bytes from a
        // longer one: with `max` 10 and 10 bytes read, it asks for 1 more, and getting 0 means the
        // end.
        const qint64 lu = f.read(morceau.data(), std::min(TailleMorceau, max - total + 1));
        if (lu < 0)
            return QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2").arg(Nom(chemin), f.errorString());
        if (lu == 0)
            return {};
        total += lu;
        if (total > max)
            return TropGrand(chemin, max);
        if (!ecrit(morceau.constData(), lu))
            return QStringLiteral("Le fichier « %1 » n'a pas pu être copié.").arg(Nom(chemin));
    }
}

} // namespace

qint64 TailleMaxReglee(const QString &reglage, qint64 defautMo)
{
    const cv::RegKey cle = cv::RegKey::currentUser().open(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
    bool nombre = false;
    const qint64 mo = cle.isNull() ? 0 : cle.value(reglage).trimmed().toLongLong(&nombre);
    // Below 2^40 megabytes the product stays under 2^60 and fits a qint64. A setting of "50" gives
    // 50 * 1048576 = 52428800 bytes.
    return (nombre && mo > 0 && mo < (qint64(1) << 40) ? mo : defautMo) * Mo;
}

qint64 TailleMaxImages()
{
    return TailleMaxReglee(ReglageTailleImages, TailleImagesDefautMo);
}

QString RefusFichier(const QString &chemin, qint64 max)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return QStringLiteral("Le fichier « %1 » est introuvable.").arg(Nom(chemin));
    // A device, a pipe or a folder named like a file: it may never end.
    if (!info.isFile())
        return QStringLiteral("« %1 » n'est pas un fichier ordinaire.").arg(Nom(chemin));
    if (info.size() > max)
        return TropGrand(chemin, max);
    return {};
}

Lecture LitFichierBorne(const QString &chemin, qint64 max)
{
    Lecture l;
    l.erreur = Parcourt(chemin, max, [&l](const char *d, qint64 n) {
        l.octets.append(d, n);
        return true;
    });
    // Chunks taken before the failure are dropped, so a failed read never passes for a short file.
    if (!l.ok())
        l.octets.clear();
    return l;
}

QString CopieFichierBornee(const QString &chemin, QIODevice &sortie, qint64 max)
{
    // A short write counts as a failure; chunks already written stay in `sortie`.
    return Parcourt(chemin, max, [&sortie](const char *d, qint64 n) { return sortie.write(d, n) == n; });
}

QString CopieFichierBornee(const QString &chemin, const QString &cible, qint64 max)
{
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly))
        return EchecEcriture(sortie, cible);
    // Tells a failed write from a failed read: Parcourt's own message names only the source, so it
    // is replaced below.
    bool ecritureRatee = false;
    QString erreur = Parcourt(chemin, max, [&](const char *d, qint64 n) {
        ecritureRatee = sortie.write(d, n) != n;
        return !ecritureRatee;
    });
    if (ecritureRatee)
        erreur = EchecEcriture(sortie, cible);
    if (!erreur.isEmpty()) {
        sortie.cancelWriting();
        return erreur;
    }
    // The target keeps its former content until this commit, which can itself fail.
    if (!sortie.commit())
        return EchecEcriture(sortie, cible);
    return {};
}

QString RaisonEcriture(const QFileDevice &fichier, const QString &cible)
{
    const QString dossier = QFileInfo(cible).absolutePath();
    const QStorageInfo volume(dossier);
    // A write that ran out of room, or a volume left with none.
    if (fichier.error() == QFileDevice::ResourceError || (volume.isValid() && !volume.isReadOnly() && volume.bytesAvailable() == 0))
        return QStringLiteral("disque plein");
    if ((volume.isValid() && volume.isReadOnly()) || !QFileInfo(dossier).isWritable())
        return QStringLiteral("dossier en lecture seule");
    if (!QFileInfo::exists(dossier))
        return QStringLiteral("dossier introuvable");
    return fichier.errorString();
}

QString EchecEcriture(const QFileDevice &fichier, const QString &cible)
{
    return QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.").arg(Nom(cible), RaisonEcriture(fichier, cible));
}

} // namespace Systeme

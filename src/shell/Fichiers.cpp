/*
 * Lists folder entries by pattern, and deletes a folder tree after checking where it really lies.
 * The check resolves the path first and then compares it with each permitted root; only a path
 * that passes has its permissions changed and its content removed.
 */
#include "Fichiers.h"

#include "Reglages.h"
#include "Systeme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

namespace FilesModule {

QStringList Fichiers(const QString &dossier, const QString &motif)
{
    // System adds entries such as broken links and sockets, which the other filters leave out.
    return QDir(dossier).entryList({motif}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                                | QDir::System,
                                    QDir::Name | QDir::IgnoreCase);
}

long ListeFichiers(const QString &dossier, const QString &motif, QListWidget *liste)
{
    const QStringList noms = Fichiers(dossier, motif);
    if (liste)
        liste->addItems(noms);
    return noms.size();
}

namespace {

// The real path of a folder, or of its parent for a path that does not exist.
QString CheminReel(const QString &dossier)
{
    const QString reel = QFileInfo(dossier).canonicalFilePath();
    // canonicalFilePath is empty for a missing path; the cleaned absolute path then stands in,
    // with its links unresolved.
    return reel.isEmpty() ? QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()) : reel;
}

bool Sous(const QString &chemin, const QString &racine)
{
    if (racine.trimmed().isEmpty())
        return false;
    const QString base = CheminReel(racine);
    if (base.isEmpty() || base == QLatin1String("/"))
        return false;
    // The added slash keeps /tmp/ab from counting as below /tmp/a, and keeps the root itself from
    // matching.
    return chemin.startsWith(base + QLatin1Char('/'));
}

} // namespace

bool DossierSupprimable(const QString &dossier)
{
    const QString chemin = CheminReel(dossier);
    const QString racines[] = {Videotheque::RepUtilisateur, Videotheque::RepPartage, Systeme::DossierTemp()};
    for (const QString &racine : racines) {
        if (Sous(chemin, racine))
            return true;
    }
    return false;
}

bool SupprimeDossier(const QString &dossier)
{
    QString chemin = dossier;
    if (chemin.endsWith(QLatin1Char('/')) && chemin.size() > 1)
        chemin.chop(1);
    const QFileInfo info(chemin);
    // A link to a folder is refused even when its target would qualify.
    if (!info.isDir() || info.isSymLink() || !DossierSupprimable(chemin))
        return false;
    // Read-only folders would keep their files: every folder is made writable first.
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOwner);
    // NoSymLinks matters here: setPermissions follows links, so a link in the tree would otherwise
    // change a folder outside it.
    QDirIterator sousDossiers(chemin, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                              QDirIterator::Subdirectories);
    while (sousDossiers.hasNext()) {
        const QString d = sousDossiers.next();
        QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOwner);
    }
    const bool supprime = QDir(chemin).removeRecursively();
    return supprime && !QFileInfo::exists(chemin);
}

} // namespace FilesModule

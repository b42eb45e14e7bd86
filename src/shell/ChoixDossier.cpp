/*
 * Wraps the folder picker and the system folder lookups so that a folder comes back either as an
 * existing directory with a final slash, put there by AvecBarre, or as empty text.
 */
#include "ChoixDossier.h"

#include "Dialogues.h"
#include "Systeme.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

namespace mBrowseFoler {

namespace {

// Empty text stays empty: adding the slash would turn "no folder" into the root. "/home/a" gives
// "/home/a/", and "/" is unchanged.
QString AvecBarre(const QString &dossier)
{
    if (dossier.isEmpty() || dossier.endsWith(QLatin1Char('/')))
        return dossier;
    return dossier + QLatin1Char('/');
}

} // namespace

QString ChoisitDossier(QWidget *proprietaire, const QString &titre, const QString &depart)
{
    const QString choix = Dialogues::ChoisirDossier(titre, depart, proprietaire);
    if (choix.isEmpty() || !QFileInfo(choix).isDir())
        return {};
    return AvecBarre(choix);
}

bool LecteurExiste(const QString &lecteur, const QStringList &volumes)
{
    // A null character cannot occur in a path, so the separator keeps a name from matching across
    // two mount points. Part of a name is enough: "CDROM" is found in "/media/cdrom".
    return volumes.join(QChar(0)).contains(lecteur, Qt::CaseInsensitive);
}

bool LecteurExiste(const QString &lecteur)
{
    QStringList volumes;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        volumes << v.rootPath();
    return LecteurExiste(lecteur, volumes);
}

QString VersionWindows()
{
    return QSysInfo::prettyProductName();
}

QString DossierSysteme(const QString &cle)
{
    QString dossier;
    if (cle.compare(QLatin1String("RepUser"), Qt::CaseInsensitive) == 0)
        dossier = Systeme::DossierDocuments();
    else if (cle.compare(QLatin1String("RepPublic"), Qt::CaseInsensitive) == 0)
        dossier = Systeme::DossierDocumentsPartages();
    else if (cle.compare(QLatin1String("ProgramFiles"), Qt::CaseInsensitive) == 0)
        dossier = Systeme::DossierProgramme();
    else
        dossier = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return {};
    return AvecBarre(dossier);
}

} // namespace mBrowseFoler

/*
 * Counts folder entries, cuts text at its first NUL and asks the user for a folder path.
 */
#include "FilesModule.h"

#include "Dialogues.h"

#include <QDir>

namespace FilesModule {

int CompteFichiers(const QString &dossier, const QString &masque)
{
    const QDir d(dossier);
    // An empty path would make QDir mean the current directory, so it counts as 0 here.
    if (dossier.isEmpty() || !d.exists())
        return 0;
    return int(d.entryList({masque}, QDir::AllEntries | QDir::Hidden | QDir::System).size());
}

QString CoupeAuNul(const QString &texte)
{
    const qsizetype nul = texte.indexOf(QChar(0));
    return nul < 0 ? texte : texte.left(nul);
}

} // namespace FilesModule

namespace mBrowseForFolder {

QString ChoisitDossier(QWidget *fenetre, const QString &depart)
{
    QString d = Dialogues::ChoisirDossier(QStringLiteral("Sélectionnez un dossier"), depart, fenetre).trimmed();
    if (d.isEmpty())
        return {};
    // A drive root such as D:/ keeps its own slash.
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

} // namespace mBrowseForFolder

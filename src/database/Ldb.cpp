/*
 * Builds the lock file's path from the active base's name, reads its entries and turns those in
 * use into a comma-joined list of computers. Both list routines go through AutresConnexionsVerrou:
 * one leaves out a single entry, the other drops a list that names this computer alone. The
 * read-only notice splits the same text back at its commas.
 */
#include "Ldb.h"

#include "Dialogues.h"
#include "LockFile.h"
#include "Videotheque.h"

namespace LireLDB {

QString FichierVerrou()
{
    // The extension is taken to be three letters long: "Films.mdb" gives "Films.ldb".
    const QString &fichier = Videotheque::FichierBase;
    return Videotheque::RepData + fichier.left(fichier.size() - 3) + QStringLiteral("ldb");
}

QString AutresConnexionsVerrou(const QString &fichierVerrou, const QString &cePC, int entreePropre)
{
    const QString moi = cePC.toUpper();
    QString liste;
    for (const Dao::LockFile::LockEntry &e : Dao::LockFile::readEntries(fichierVerrou)) {
        // One entry is left out by its index, not by its name, so a second program on this
        // computer is still listed.
        if (!e.live || e.index == entreePropre)
            continue;
        QString nom = e.computer;
        if (nom.trimmed().toUpper() == moi)
            nom += QStringLiteral(" (ce PC)");
        if (!liste.trimmed().isEmpty())
            liste += QStringLiteral(", ");
        liste += nom;
    }
    return liste;
}

QString UtilisateursVerrou(const QString &fichierVerrou, const QString &cePC)
{
    const QString moi = cePC.toUpper();
    const QString liste = AutresConnexionsVerrou(fichierVerrou, cePC, -1);
    // The test is on the whole list: this computer present twice gives "X (ce PC), X (ce PC)",
    // which is returned.
    if (liste.toUpper() == moi + QStringLiteral(" (CE PC)"))
        return {};
    return liste;
}

QString UtilisateursBase()
{
    // The name the engine writes into its own entries, so that this computer is recognised.
    return UtilisateursVerrou(FichierVerrou(), Dao::LockFile::computerName());
}

QString AutresConnexions(int entreePropre)
{
    return AutresConnexionsVerrou(FichierVerrou(), Dao::LockFile::computerName(), entreePropre);
}

QString TexteLectureSeule(const QString &liste)
{
    const QString crlf = QStringLiteral("\r\n");
    QString lignes;
    // An empty list still gives one "- " line, so callers should test it first.
    for (const QString &piece : liste.split(QLatin1Char(',')))
        lignes += crlf + QStringLiteral("- ") + piece.trimmed();
    return QStringLiteral("La base de données '") + Videotheque::NomBase
           + QStringLiteral("' est actuellement en cours d'utilisation sur :") + lignes + crlf + crlf
           + QStringLiteral("La base de données va donc être ouverte en lecture seule. Toutes modifications des "
                            "informations seront, de ce fait, impossible.")
           + crlf;
}

void AvertitLectureSeule(const QString &liste)
{
    Dialogues::MsgBox(TexteLectureSeule(liste), Dialogues::vbOKOnly + Dialogues::vbInformation,
                      QStringLiteral("Cinaria Velta - Informations Base de données"));
}

} // namespace LireLDB

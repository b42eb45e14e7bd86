#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The backup archives of the bases: one ZIP archive per backup in the backups folder, named
// after the base's stem and the moment of the backup ("BDD_Films_1700000000.sav"), holding the
// base file alone; the oldest archives of a base pruned down to the number to keep; the restore
// of an archive into the data folder.
namespace Tools {

// The marker the unattended backup leaves for the main program.
inline constexpr auto MarqueurSauvegarde = "ok.sav";

// "<stem>_<n>.sav".
QString NomArchive(const QString &souche, qint64 n);
// True when the file name is an archive of that stem: the part before its last "_" is the stem
// (case ignored) and the part between that "_" and ".sav" is a number.
bool EstArchiveDe(const QString &fichier, const QString &souche);
// The archives of a stem in the folder, oldest first (names in ascending order, case ignored).
QStringList ArchivesDe(const QString &dossier, const QString &souche);
// Deletes the oldest archives of the stem, never `epargnee`, while more than `garder` remain
// (`epargnee` counted among them), at most `garder` of them; nothing when `garder` is 0 or less.
// The number deleted.
int ElagueArchives(const QString &dossier, const QString &souche, int garder, const QString &epargnee,
                   const std::function<void()> &patience = {});

// The outcome of the backup of one base.
struct Sauvegarde
{
    QString nom;     // display name (line 1 of its descriptor)
    QString archive; // file name of the archive made, empty when none was made
    QString erreur;  // why none was made
};

// Backs up the base of a descriptor (its file name, in the data folder): the archive is made
// and checked, then the oldest archives are pruned and the descriptor gets today's date. A base
// whose archive could not be made keeps its archives and its descriptor as they were.
// A descriptor whose first line is blank is repaired first (name from its stem, "01/01/1980").
// Archives left half-written by a backup cut short ("*_<n>.sav.part", "*_<n>.sav.part.*", last
// written more than ten minutes before) are removed first.
Sauvegarde SauvegardeBase(const QString &descripteur, const std::function<void()> &patience = {});

// The backup of every base of the data folder, with the registry values of the last general
// backup written at the end: "Sauvegardes Bases" names the bases saved, and "Sauvegardes Date"
// moves to today only when every base was saved.
struct BilanSauvegardes
{
    int descripteurs = 0;
    int archives = 0;
    QStringList noms;    // display names of the bases saved, in the order of the backups
    QStringList erreurs; // "<name> : <why>", one line per base whose archive was not made
};
BilanSauvegardes SauveToutesBases(const std::function<void(int rang, int total, const QString &nom)> &progres = {});
// The message of a general backup that left bases unsaved: each by name and why.
QString AvisBasesNonSauvees(const QStringList &erreurs, int archives);
// Writes "ok.sav" anew in the backups folder: the number of archives made and a line end, then
// one line per base not saved (BilanSauvegardes::erreurs) for the main program to tell.
bool EcritMarqueurSauvegarde(int archives, const QStringList &erreurs = {});

// An archive as the backups window lists it.
struct ArchiveListee
{
    QString fichier;   // file name in the backups folder
    QString nomBase;   // display name of its base
    QDateTime moment;  // 01/01/1970 plus the seconds of its name
    QString libelle;   // "<name> (<date> <time>)"
};
// The archives of the folder matching "*.sav" (every base) or the archives of the stem's base
// (EstArchiveDe), newest name first, with `total` the number of files taken, listed or not.
QList<ArchiveListee> ListeArchives(const QString &souche, int *total = nullptr);

// Restores an archive (a file of the backups folder) into the data folder. Refused when the
// archive does not hold exactly one plain file name, when that base is open, or when the
// restored file does not open as a base; the replaced base stays in place until the restored
// one has been opened. The empty text on success, else the French reason. The copies left by a
// restore cut short ("<stem>_restauration.mdb" with its lock file and journal, last written more
// than ten minutes before, when no base of that name is described) are removed first.
QString RestaureArchive(const QString &archive);

} // namespace Tools

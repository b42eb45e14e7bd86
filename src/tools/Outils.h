#pragma once

#include "Engine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>


// The maintenance program's module state: the folders and the base worked on, read once from
// the main program's settings when the program starts, and the table of bases built from the
// descriptors of the data folder. Every window of the program reads it.
namespace Videotheque {

inline QString RepRacineOutils;       // the main program's folder, with a final "/"
inline QString RepImagesOutils;
inline QString RepMusiquesOutils;
inline QString RepSauvegardesOutils;
inline QString RepDataOutils;
inline QString RepTempOutils;
inline QString RepLibOutils;
inline QString FichierBaseOutils;     // file name of the base worked on
inline QString NomBaseOutils;         // its display name
inline QString BaseExportOutils;      // "Data Export": the base the search export just wrote
inline qint16 SauvegardesAGarderOutils = 10;
inline bool SauvegardeAutoOutils = false;
inline bool BaseManquanteOutils = false;
inline bool VidageCompletOutils = false;
inline QString FichierBaseChoisieOutils;
inline QString CheminBaseOutils;
inline QString UtilisateursBaseOutils;
inline std::unique_ptr<Dao::Database> BaseOutils;
inline std::unique_ptr<Dao::Recordset> RsFilmsOutils;

// One row of the table of bases.
struct LigneBase
{
    QString nom;         // display name (line 1 of the descriptor)
    QString fichier;     // base file name: the descriptor's name with ".mdb"
    QString sauvegarde;  // date of the last backup (line 2)
    QString descripteur; // the descriptor's file name
};
inline constexpr int NbLignesBases = 51;
inline std::array<LigneBase, NbLignesBases> TableBasesOutils;

// Reads the settings into the variables above, writing the defaults back where the table of
// settings says so. False when "Repertoire" is empty: the program then ends without a word.
bool ChargeReglagesOutils();

// The number of archives to keep from the text of "Sauvegardes a garder": 10 when empty,
// otherwise the number the text begins with, rounded (0 when it begins with none).
qint16 SauvegardesAGarder(const QString &texte);

// The descriptors of the data folder ("*.dat"), in the order of their names, case ignored.
QStringList Descripteurs(const QString &dossier);

// Fills the table from the descriptors of the data folder, mending malformed descriptors.
// False when there is none (after telling the user): the program then ends.
bool ChargeTableBases();

// The display names of the table, from the first row to the row before the first blank name.
QStringList NomsBases();
// The row whose display name equals `nom` exactly, or null.
const LigneBase *LigneDuNom(const QString &nom);

// Opens a base of the collection: one kept on an older layout reads the columns it lacks as
// the upgrade would have set them, as in the main program.
std::unique_ptr<Dao::Database> OuvreBaseOutils(const QString &chemin, Dao::OpenMode mode = Dao::OpenMode::Shared);

// Fills a list or combo box with NomsBases().
template<class Liste> void RemplitListeBases(Liste *liste)
{
    liste->clear();
    liste->addItems(NomsBases());
}

// The display name a descriptor gives, the empty text when it cannot be read: its first line
// whole (a name may hold a comma), or, when that line is in the comma form
// ("\"Films anciens\",\"15/06/2019\""), its first field without the quotes, as the main
// program's list of collections reads it.
QString PremiereLigne(const QString &descripteur);
// Writes a descriptor anew as its two lines, each ended by CR LF.
bool EcritDescripteur(const QString &descripteur, const QString &nom, const QString &date);

// "BDD_Films.dat" -> "BDD_Films"; "BDD_Films.mdb" -> "BDD_Films".
QString Souche(const QString &fichier);
// The display name made from a stem: its first four characters ("BDD_") dropped.
QString NomDeSouche(const QString &souche);

} // namespace Videotheque

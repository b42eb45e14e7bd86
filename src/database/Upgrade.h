#pragma once

#include <QString>

#include <vector>

namespace cv {
class Value;
}
namespace Dao {
class Database;
}

// The gate through which a collection base is taken into use: lock test, schema check and
// in-place upgrade after a backup copy, repairs of the `k7` places.
namespace Videotheque {

// Checks the active base RepData + FichierBase before it is opened for use, and always leaves
// it closed (BaseFilms empty):
// - another computer has it open: BaseEnEcriture false, the read-only notice, nothing else;
// - it cannot be opened (locked by another process, missing, damaged): a message, and false;
// - its layout is older: asks, makes the copy "<base>_sauve_NNN.mdb" and upgrades it step by
//   step, all the steps in one transaction. No copy, no upgrade: when the hundred copy names
//   are taken the user is told and the base stays as it is. A step that fails (or the program
//   dying on the way) leaves the base as it was before the first step; the failure is then
//   thrown as cv::Error whose description is the French message for the user.
//   A base of an unknown layout is refused the same way, untouched.
// - then the indexes of the disc places in `k7` and the places themselves are repaired, and
//   the medium indexes of `movie`, the indexes of the lists and the title indexes of the link
//   tables created when absent.
// False when the program is to end (the base cannot be opened, or the user refused the upgrade
// and then going on without it); the user has been told why.
[[nodiscard]] bool MiseANiveauBase();

// The upgrade steps (1 to 18) that a base needs, in order; empty when it conforms. Throws
// cv::Error when a table the check reads is missing.
std::vector<int> EtapesMiseANiveau(Dao::Database &db);

// A base kept on an older layout (the user declined its upgrade): each column an upgrade step
// adds that its tables lack reads as the value the step gives every row ("0" for a flag,
// 0 for a number, the empty text), so the windows show what the base holds and the rest as
// empty. Nothing is written to the base.
void DeclareColonnesAbsentes(Dao::Database &db);

// The indexes `dvdordre`, `dvdbrordre` and `dvdhdordre` of `k7`, created when absent, and
// place 1 for the DVD, Blu-Ray and DVD HD rows that have none.
void RepareIndexK7(Dao::Database &db);

// The medium indexes of `movie` (Schema::IndexSupportsFilms) that the base lacks, created
// together in one transaction.
void CreeIndexSupportsFilms(Dao::Database &db);

// The indexes of the lists (Schema::IndexListes) that the base lacks, created together in one
// transaction.
void CreeIndexListes(Dao::Database &db);

// The title index of each link table (Schema::TablesLiens, Schema::IndexTitreLiens) that the
// base lacks, created together in one transaction.
void CreeIndexTitresLiens(Dao::Database &db);

// The date added that an upgraded support row gets from its purchase text, and the purchase
// text it keeps: misspelt months mended, an empty, unreadable or not later than January 1980
// text dated 01/01/1980 and written "Janvier 1980".
struct DateAjoutDerivee
{
    QString dtajout; // seconds since 01/01/1970, decimal text
    QString achat;
};
DateAjoutDerivee DeriveDateAjout(const cv::Value &achat);

// "BDD_Principale.mdb", 1 -> "BDD_Principale_sauve_001.mdb".
QString NomCopieSauvegarde(const QString &fichierBase, int numero);
// Copies are numbered 1 to this.
inline constexpr int CopiesSauvegardeMax = 100;

} // namespace Videotheque

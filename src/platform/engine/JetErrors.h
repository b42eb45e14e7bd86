#pragma once

#include "Error.h"

#include <QString>

struct sqlite3;

namespace Dao {

// Jet error numbers that callers test.
namespace Err {
inline constexpr long AucunEnregistrement = 3021;   // no current record
inline constexpr long Doublon = 3022;               // duplicate key in a unique index
inline constexpr long FichierIntrouvable = 3024;
inline constexpr long LectureSeule = 3027;
inline constexpr long SansEditAddNew = 3020;        // Update without Edit or AddNew
inline constexpr long DejaUtilise = 3045;
inline constexpr long OuvertExclusif = 3051;
inline constexpr long OperationAnnulee = 3059;      // a statement stopped by Database::interrupt
inline constexpr long TropPeuParametres = 3061;
inline constexpr long SyntaxeExpression = 3075;
inline constexpr long TableIntrouvable = 3078;
inline constexpr long SyntaxeFrom = 3131;
inline constexpr long ChampTropPetit = 3163;
inline constexpr long EnregistrementSupprime = 3167;
inline constexpr long SignetIncorrect = 3159;
inline constexpr long BaseExistante = 3204;
inline constexpr long Verrouille = 3218;
inline constexpr long OperationInterdite = 3251;
inline constexpr long ElementIntrouvable = 3265;
inline constexpr long NullInterdit = 3314;
inline constexpr long ChaineVideInterdite = 3315;
inline constexpr long FormatNonReconnu = 3343;
inline constexpr long DepassementNumerique = 3349;
inline constexpr long ExclusifParAutre = 3356;
inline constexpr long ChampExistant = 3380;
inline constexpr long ConversionType = 3421;
inline constexpr long TypeIncompatible = 3464;
inline constexpr long IndexIntrouvable = 3800;
inline constexpr long TableExistante = 3010;
inline constexpr long IndexExistant = 3375;
inline constexpr long ErreurMoteur = 3000;
inline constexpr long DisquePlein = 3026;
inline constexpr long MemoireInsuffisante = 3035;
inline constexpr long ErreurDisque = 3043;
} // namespace Err

// The error of that number with Jet's French wording; `arg` fills the name slot of the
// messages that carry one (a file, a table, a column).
cv::Error jetError(long number, const QString &arg = {});

// The cv::Error for a failed SQLite call: extended result code and message mapped to the
// Jet number the program's code expects, in French: SQLite's own words for a full disk, a
// busy, locked or read-only base reach no message, even when a call gives back only the
// generic SQLITE_ERROR with them. Messages "cv:<number>:<name>" raised by our
// triggers and SQL functions carry their number through.
cv::Error sqliteError(sqlite3 *db, int rc, const QString &context = {});

} // namespace Dao

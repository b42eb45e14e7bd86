/*
 * Turns Jet error numbers into cv::Error objects with French text, and failed SQLite calls into
 * those same errors. A failure is tried against three sources in turn: a "cv:" tag inside the
 * message, then the result code, then the English wording SQLite gives to a plain SQL error. The
 * first that fits decides the number, so the order of the tests matters. What none of them
 * recognises ends as the general engine error, with SQLite's own message inside it. Nothing is
 * kept between calls.
 */
#include "JetErrors.h"

#include <QStringList>


#include "SqliteApi.h"

namespace Dao {

namespace {

// Gives the wording with its slot still open: a message holds at most one "%1", which the caller
// fills. A number without a case gets the default wording, which has a slot too.
QString messageFor(long number)
{
    switch (number) {
    case Err::AucunEnregistrement: return QStringLiteral("Aucun enregistrement en cours.");
    case Err::Doublon:
        return QStringLiteral("Les modifications apportées à la table n'ont pas été effectuées car "
                              "elles créeraient des doublons dans l'index, la clé primaire ou la relation.");
    case Err::FichierIntrouvable: return QStringLiteral("Fichier '%1' introuvable.");
    case Err::LectureSeule:
        return QStringLiteral("Impossible de mettre à jour. Base de données ou objet en lecture seule.");
    case Err::SansEditAddNew: return QStringLiteral("Mise à jour ou CancelUpdate sans AddNew ou Edit.");
    case Err::DejaUtilise: return QStringLiteral("Impossible d'utiliser '%1' ; fichier déjà utilisé.");
    case Err::OuvertExclusif:
        return QStringLiteral("Le moteur de base de données ne peut pas ouvrir le fichier '%1'. Il est déjà "
                              "ouvert en mode exclusif par un autre utilisateur, ou vous devez avoir "
                              "l'autorisation de visualiser ses données.");
    case Err::OperationAnnulee: return QStringLiteral("Opération annulée par l'utilisateur.");
    case Err::TropPeuParametres: return QStringLiteral("Trop peu de paramètres. 1 attendu. (%1)");
    case Err::SyntaxeExpression:
        return QStringLiteral("Erreur de syntaxe dans l'expression de la requête '%1'.");
    case Err::TableIntrouvable:
        return QStringLiteral("Le moteur de base de données ne peut pas trouver la table ou la requête "
                              "source '%1'. Assurez-vous qu'elle existe et que son nom est correctement orthographié.");
    case Err::SyntaxeFrom: return QStringLiteral("Erreur de syntaxe dans la clause FROM. (%1)");
    case Err::ChampTropPetit:
        return QStringLiteral("Le champ '%1' est trop petit pour accepter la quantité de données que vous "
                              "avez tenté d'ajouter. Essayez d'insérer ou de coller moins de données.");
    case Err::EnregistrementSupprime: return QStringLiteral("Enregistrement supprimé.");
    case Err::SignetIncorrect: return QStringLiteral("Signet incorrect.");
    case Err::BaseExistante: return QStringLiteral("Base de données '%1' déjà existante.");
    case Err::Verrouille: return QStringLiteral("Mise à jour impossible ; verrouillée. (%1)");
    case Err::OperationInterdite: return QStringLiteral("Opération non autorisée pour ce type d'objet.");
    case Err::ElementIntrouvable: return QStringLiteral("Élément '%1' non trouvé dans cette collection.");
    case Err::NullInterdit:
        return QStringLiteral("Le champ '%1' ne peut pas contenir de valeur Null car sa propriété Required "
                              "est définie à True. Entrez une valeur dans ce champ.");
    case Err::ChaineVideInterdite:
        return QStringLiteral("Le champ '%1' ne peut pas être une chaîne de longueur nulle.");
    case Err::FormatNonReconnu: return QStringLiteral("Format de base de données '%1' non reconnu.");
    case Err::DepassementNumerique: return QStringLiteral("Dépassement de capacité du champ numérique '%1'.");
    case Err::ExclusifParAutre:
        return QStringLiteral("Vous essayez d'ouvrir une base de données déjà ouverte en mode exclusif par "
                              "un autre utilisateur. (%1)");
    case Err::ChampExistant: return QStringLiteral("Un champ nommé '%1' existe déjà dans la table.");
    case Err::ConversionType: return QStringLiteral("Erreur de conversion de type de données. (%1)");
    case Err::TypeIncompatible:
        return QStringLiteral("Type de données incompatible dans l'expression du critère. (%1)");
    case Err::IndexIntrouvable: return QStringLiteral("'%1' n'est pas un index de cette table.");
    case Err::TableExistante: return QStringLiteral("La table '%1' existe déjà.");
    case Err::IndexExistant: return QStringLiteral("La table a déjà un index nommé '%1'.");
    case Err::DisquePlein: return QStringLiteral("Le disque est plein : la base '%1' ne peut pas être écrite.");
    case Err::MemoireInsuffisante: return QStringLiteral("Mémoire insuffisante.");
    case Err::ErreurDisque: return QStringLiteral("Erreur de lecture ou d'écriture du disque sur la base '%1'.");
    default: return QStringLiteral("Erreur du moteur de base de données : %1");
    }
}

// The primary code of a failure; a generic SQLITE_ERROR whose message is SQLite's wording of
// another code counts as that code.
int codePrincipal(int rc, const QString &msg)
{
    // The low byte of an extended result code is its primary code: SQLITE_CONSTRAINT_UNIQUE is
    // 2067, and 2067 & 0xff gives 19, SQLITE_CONSTRAINT.
    if ((rc & 0xff) != SQLITE_ERROR)
        return rc & 0xff;
    // The whole message must equal SQLite's standard text for the code; a longer message that
    // merely contains it stays SQLITE_ERROR and is sorted by its wording later.
    for (const int c : {SQLITE_FULL, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_IOERR, SQLITE_NOMEM})
        if (msg == QString::fromUtf8(sqlite3_errstr(c)))
            return c;
    return SQLITE_ERROR;
}

} // namespace

cv::Error jetError(long number, const QString &arg)
{
    QString text = messageFor(number);
    // QString::arg prints a warning when the text has no slot, so messages without a name skip it
    // and `arg` is dropped.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(arg);
    return cv::Error(number, text, QStringLiteral("DAO.Database"));
}

cv::Error sqliteError(sqlite3 *db, int rc, const QString &context)
{
    // Copied at once, since the next call on the connection may replace its message. Without a
    // connection only the general text of `rc` is available.
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Our triggers and functions name the Jet error themselves.
    const int tag = int(msg.indexOf(QLatin1String("cv:")));
    // "cv:3314:Titre" splits into "3314" and "Titre" and becomes jetError(3314, "Titre"). The
    // remaining parts are joined again with colons, so a name that holds a colon comes through
    // whole. When no number follows the tag, the ordinary mapping below goes on.
    if (tag >= 0) {
        const QStringList parts = msg.mid(tag + 3).split(u':');
        bool ok = false;
        const long n = parts.value(0).toLong(&ok);
        if (ok)
            return jetError(n, parts.mid(1).join(u':'));
    }
    // The file the connection works on names a damaged or busy base better than a statement.
    const char *fichier = db ? sqlite3_db_filename(db, "main") : nullptr;
    // SQLite gives an empty file name for an in-memory or temporary base; the caller's context
    // then takes its place.
    const QString base = fichier && *fichier ? QString::fromUtf8(fichier) : context;
    switch (codePrincipal(rc, msg)) {
    case SQLITE_FULL:
        return jetError(Err::DisquePlein, base);
    case SQLITE_IOERR:
        return jetError(Err::ErreurDisque, base);
    case SQLITE_NOMEM:
        return jetError(Err::MemoireInsuffisante);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return jetError(Err::FormatNonReconnu, base);
    case SQLITE_CANTOPEN:
        return jetError(Err::FichierIntrouvable, context);
    case SQLITE_READONLY:
        return jetError(Err::LectureSeule);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return jetError(Err::Verrouille,
                        QStringLiteral("un autre programme utilise la base '%1' et ne l'a pas libérée pendant "
                                       "l'attente ; réessayez dans un instant")
                            .arg(base));
    case SQLITE_INTERRUPT:
        return jetError(Err::OperationAnnulee);
    case SQLITE_CONSTRAINT:
        // Only the extended code tells which constraint failed, so `rc` is compared whole here.
        // Another constraint, or a bare SQLITE_CONSTRAINT, leaves the switch and is judged by its
        // message.
        if ((rc == SQLITE_CONSTRAINT_UNIQUE) || (rc == SQLITE_CONSTRAINT_PRIMARYKEY))
            return jetError(Err::Doublon);
        // From "NOT NULL constraint failed: Films.Titre" the part after the last dot, "Titre",
        // names the column.
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            return jetError(Err::NullInterdit, msg.section(u'.', -1));
        break;
    default:
        break;
    }
    // These messages put the name after the first colon: "no such table: Films" gives "Films" once
    // trimmed.
    if (msg.startsWith(QLatin1String("no such table")) || msg.startsWith(QLatin1String("no such view")))
        return jetError(Err::TableIntrouvable, msg.section(u':', 1).trimmed());
    // Jet takes a name it doesn't know in a query for a parameter without a value, so an unknown
    // column is reported as a missing parameter and not as a missing column.
    if (msg.startsWith(QLatin1String("no such column")))
        return jetError(Err::TropPeuParametres, msg.section(u':', 1).trimmed());
    if (msg.startsWith(QLatin1String("no such index")))
        return jetError(Err::IndexIntrouvable, msg.section(u':', 1).trimmed());
    // The message shows the caller's context, when there is one, in place of SQLite's sentence.
    if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")))
        return jetError(Err::SyntaxeExpression, context.isEmpty() ? msg : context);
    if (msg.contains(QLatin1String("already exists")))
        return jetError(Err::TableExistante, msg);
    if (msg.startsWith(QLatin1String("duplicate column name")))
        return jetError(Err::ChampExistant, msg.section(u':', 1).trimmed());
    // messageFor has no case for ErreurMoteur, so this takes the default wording and puts SQLite's
    // message in its slot.
    return cv::Error(Err::ErreurMoteur, messageFor(Err::ErreurMoteur).arg(msg), QStringLiteral("DAO.Database"));
}

} // namespace Dao

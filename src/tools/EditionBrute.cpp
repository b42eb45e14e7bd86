/*
 * Supports editing the film table in a copy and carrying only the changed rows back to the base.
 * Rows are matched by rowid and compared through a text fingerprint taken before the change.
 * CopieDeTravail makes the copy, AjouteEmpreinte or EmpreintesFilms records the rows as they were,
 * and RecopieModifications compares and writes; all fingerprints must come from the same column
 * order, which Selection provides.
 */
#include "EditionBrute.h"

#include "Engine.h"
#include "Systeme.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace Tools {

namespace {

// A row's values as one comparable text (Null told apart from the empty text).
QString Empreinte(Dao::Recordset &rs, int premier)
{
    // Each value gets a mark and a closing separator: Null gives U+0001 and a text gives U+0002
    // before it, so Null, "" and "A" stay distinct and neighbouring values cannot run together.
    QString e;
    for (int i = premier; i < rs.fieldCount(); ++i) {
        const cv::Value v = rs.field(i).value();
        e += v.isNull() ? QStringLiteral("\x01") : QStringLiteral("\x02") + v.toString();
        e += QChar(0x1f);
    }
    return e;
}

} // namespace

QString CopieDeTravail(const QString &base, const QString &dossierTemp)
{
    QDir().mkpath(dossierTemp);
    const QString copie = QDir(dossierTemp).filePath(QFileInfo(base).fileName());
    // A journal or WAL left from an older copy must go as well, or SQLite could apply it to the
    // new file of the same name.
    for (const char *suffixe : {"", "-journal", "-wal"})
        QFile::remove(copie + QLatin1String(suffixe));
    if (!Systeme::CopieFichier(base, copie))
        return {};
    // The copy of a read-only base may be read-only too, and the editor has to write to it.
    QFile(copie).setPermissions(QFile(copie).permissions() | QFile::WriteOwner);
    return copie;
}

namespace {

QStringList Colonnes(Dao::Database &db)
{
    QStringList colonnes;
    // The impossible condition returns the column names without reading a film.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM movie WHERE 1 = 0"), Dao::RecordsetType::Snapshot);
    for (int i = 0; i < rs->fieldCount(); ++i)
        colonnes << rs->field(i).name();
    return colonnes;
}

QString Selection(const QStringList &colonnes)
{
    // The rowid is column 0 and the table's own columns start at 1; the fingerprints and the
    // write-back count on that.
    return QStringLiteral("SELECT rowid AS cv_ligne, ") + colonnes.join(QStringLiteral(", ")) + QStringLiteral(" FROM movie");
}

} // namespace

Empreintes EmpreintesFilms(Dao::Database &db)
{
    Empreintes e;
    for (auto rs = db.openRecordset(Selection(Colonnes(db)), Dao::RecordsetType::Snapshot); !rs->eof(); rs->moveNext())
        e.insert(rs->field(0).value().toString().toLongLong(), Empreinte(*rs, 1));
    return e;
}

void AjouteEmpreinte(Empreintes &empreintes, Dao::Database &db, qint64 ligne)
{
    if (empreintes.contains(ligne))
        return;
    auto rs = db.openRecordset(Selection(Colonnes(db)) + QStringLiteral(" WHERE rowid = ?"), Dao::RecordsetType::Snapshot,
                               {cv::Value(ligne)});
    // A rowid that no longer exists adds nothing, and RecopieModifications then leaves it alone.
    if (!rs->eof())
        empreintes.insert(ligne, Empreinte(*rs, 1));
}

int RecopieModifications(const QString &copie, const Empreintes &origine, Dao::Database &base)
{
    auto travail = Dao::Database::open(copie, Dao::OpenMode::ReadOnly);
    const QStringList colonnes = Colonnes(*travail);
    QStringList affectations;
    for (const QString &c : colonnes)
        affectations << c + QStringLiteral(" = ?");
    const QString update = QStringLiteral("UPDATE movie SET ") + affectations.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE rowid = ?");
    int ecrits = 0;
    // An error from execute leaves this block before the commit, so no part of the changes is
    // kept.
    Dao::Transaction t(base);
    for (auto rs = travail->openRecordset(Selection(colonnes), Dao::RecordsetType::Snapshot); !rs->eof(); rs->moveNext()) {
        const qint64 ligne = rs->field(0).value().toString().toLongLong();
        const auto it = origine.constFind(ligne);
        // A row without a recorded fingerprint is skipped, so rows added to the copy are not
        // inserted in the base. Rows deleted from the copy are never met here and stay in the
        // base.
        if (it == origine.constEnd() || *it == Empreinte(*rs, 1))
            continue;
        // The rowid column leaves its place to the final parameter: with 3 table columns
        // fieldCount is 4, values 0 to 2 are the columns and value 3 is the rowid of the WHERE
        // clause.
        Dao::Params valeurs(size_t(rs->fieldCount()));
        for (int i = 1; i < rs->fieldCount(); ++i)
            valeurs[size_t(i - 1)] = rs->field(i).value();
        valeurs.back() = cv::Value(ligne);
        base.execute(update, valeurs, Dao::FailOnError);
        ++ecrits;
    }
    t.commit();
    return ecrits;
}

} // namespace Tools

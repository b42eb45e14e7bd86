/*
 * Keeps the list of years in step with the year written on each film, through a film counter
 * stored on the year's own row. A rename, a deletion or a film's change of year runs inside a
 * Dao::Transaction, committed once its writes are done. Years passed in are trimmed before they
 * are compared or stored. Lookups in the list share ligneAnnee, whose recordset stands at its end
 * when the year is missing, so callers test eof before they read the row.
 */
#include "Annees.h"

#include "EcrituresOutils.h"
#include "Transaction.h"

namespace Videotheque {

using editeurs::Texte;

namespace {

const QString Lib = QStringLiteral("lib_");
const QString Nbf = QStringLiteral("nbf_");

std::unique_ptr<Dao::Recordset> ligneAnnee(Dao::Database &db, const QString &annee)
{
    return editeurs::Ligne(db, QStringLiteral("annee"), Lib, annee.trimmed(),
                           [&](Dao::Recordset &r) { return Texte(r, Lib) == annee.trimmed(); });
}

long compteur(Dao::Recordset &r)
{
    const cv::Value v = r.value(Nbf);
    // A null, empty or negative counter reads as 0: with -3 stored, one film added by
    // ValideAnneeFilm writes 1.
    return v.isNull() || v.isEmpty() ? 0 : long(qMax<qint64>(0, v.toLongLong()));
}

} // namespace

QStringList ListeAnnees(Dao::Database &db)
{
    QStringList annees;
    auto rs = db.openRecordset(QStringLiteral("select [lib_] from [annee] order by [lib_]"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        annees << rs->value(Lib).toString();
    return annees;
}

bool AnneeExiste(Dao::Database &db, const QString &annee)
{
    return !ligneAnnee(db, annee)->eof();
}

long CompteurAnnee(Dao::Database &db, const QString &annee)
{
    auto rs = ligneAnnee(db, annee);
    return rs->eof() ? -1 : compteur(*rs);
}

void AjouteAnnee(Dao::Database &db, const QString &annee)
{
    db.execute(QStringLiteral("INSERT INTO [annee] ([lib_], [nbf_]) VALUES (?, 0)"), {annee.trimmed()},
               Dao::FailOnError);
}

long RenommeAnnee(Dao::Database &db, const QString &ancienne, const QString &nouvelle,
                  const std::function<void()> &progression)
{
    Dao::Transaction t(db);
    auto rs = ligneAnnee(db, ancienne);
    if (rs->eof())
        return -1;
    const long n = compteur(*rs);
    rs->edit();
    rs->setValue(Lib, nouvelle.trimmed());
    rs->update();
    long films = 0;
    if (n > 0) {
        auto f = db.openRecordset(QStringLiteral("SELECT * FROM [movie] WHERE [annee] = ?"),
                                  Dao::RecordsetType::Dynaset, Dao::Params{ancienne.trimmed()});
        // The bookmarks are gathered before any film is written, because the second loop changes
        // the very column that the query filters on.
        std::vector<Dao::Bookmark> signets;
        for (; !f->eof(); f->moveNext())
            if (Texte(*f, QStringLiteral("annee")) == ancienne.trimmed())
                signets.push_back(f->bookmark());
        for (Dao::Bookmark b : signets) {
            f->setBookmark(b);
            f->edit();
            f->setValue(QStringLiteral("annee"), nouvelle.trimmed());
            f->update();
            ++films;
            if (progression)
                progression();
        }
    }
    t.commit();
    return films;
}

SuppressionAnnee SupprimeAnnee(Dao::Database &db, const QString &annee, long *nbFilms)
{
    Dao::Transaction t(db);
    auto rs = ligneAnnee(db, annee);
    if (rs->eof())
        return SuppressionAnnee::Introuvable;
    const long n = compteur(*rs);
    // Filled as soon as the row is found, so also when the deletion is then refused; left
    // untouched for a year that is not listed.
    if (nbFilms)
        *nbFilms = n;
    if (n > 0)
        return SuppressionAnnee::Reference;
    rs->deleteRecord();
    t.commit();
    return SuppressionAnnee::Supprimee;
}

QStringList FilmsDeLAnnee(Dao::Database &db, const QString &annee)
{
    QStringList titres;
    auto rs = db.openRecordset(QStringLiteral("SELECT [titre], [annee] FROM [movie] WHERE [annee] = ? ORDER BY [titre]"),
                               Dao::RecordsetType::Snapshot, Dao::Params{annee.trimmed()});
    // The row's own text is compared again, so a film that the engine's equality accepts but whose
    // text differs is left out.
    for (; !rs->eof(); rs->moveNext())
        if (Texte(*rs, QStringLiteral("annee")) == annee.trimmed())
            titres << rs->value(QStringLiteral("titre")).toString();
    return titres;
}

bool ValideAnneeFilm(Dao::Database &db, const QString &titre, const QString &initiale, const QString &annee)
{
    const QString y = annee.trimmed();
    if (y.isEmpty() || y == initiale.trimmed())
        return false;
    Dao::Transaction t(db);
    auto film = editeurs::FilmAEcrire(db, titre);
    film->edit();
    film->setValue(QStringLiteral("annee"), y);
    editeurs::Marque(*film, QStringLiteral("Année"));
    film->update();
    if (!initiale.trimmed().isEmpty()) {
        auto avant = ligneAnnee(db, initiale);
        // The old counter goes down only when it is set and above 0, so it never turns negative: 5
        // becomes 4, 0 stays 0. An old year missing from the list is passed over.
        if (!avant->eof() && !avant->value(Nbf).isNull() && compteur(*avant) > 0) {
            avant->edit();
            avant->setValue(Nbf, qint64(compteur(*avant) - 1));
            avant->update();
        }
    }
    auto apres = ligneAnnee(db, y);
    // An unlisted year enters the list with this film already counted, hence 1 where AjouteAnnee
    // writes 0; a listed one goes from 2 to 3, say.
    if (apres->eof()) {
        db.execute(QStringLiteral("INSERT INTO [annee] ([lib_], [nbf_]) VALUES (?, 1)"), {y}, Dao::FailOnError);
    } else {
        apres->edit();
        apres->setValue(Nbf, qint64(compteur(*apres) + 1));
        apres->update();
    }
    t.commit();
    return true;
}

} // namespace Videotheque

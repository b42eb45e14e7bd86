#include "Stars.h"

#include "Videotheque.h"

#include "Basic.h"
#include "Error.h"
#include "Transaction.h"

#include <array>

namespace Videotheque {

namespace {

const std::array<QString, 6> &libellesParDefaut()
{
    static const std::array<QString, 6> libelles = {
        QStringLiteral("Aucun intérêt"),  QStringLiteral("pas trop mal"),
        QStringLiteral("pas mal !"),      QStringLiteral("Bon film"),
        QStringLiteral("Excellent film"), QStringLiteral("le Top du Top"),
    };
    return libelles;
}

} // namespace

QString LibelleEtoileParDefaut(int note)
{
    if (note < 0 || note >= int(libellesParDefaut().size()))
        return {};
    return libellesParDefaut()[size_t(note)];
}

void ChargeEtoiles()
{
    // A collection whose table lost rows still shows a label for every rating.
    for (int note = 0; note < int(libellesParDefaut().size()); ++note)
        LibellesEtoiles[size_t(note)] = LibelleEtoileParDefaut(note);
    // A base kept on a layout older than the labels' table shows the default labels.
    if (!BaseFilms->hasTable(QStringLiteral("stars")))
        return;
    auto rs = BaseFilms->openRecordset(QStringLiteral("select * from stars order by id"),
                                       Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const double id = Basic::Val(rs->value(QStringLiteral("id")).toString());
        // Only the six ratings have an entry; another tool may have left other ids.
        if (id < 0 || id >= double(LibellesEtoiles.size()) || id != double(int(id)))
            continue;
        const int note = int(id);
        const QString libelle = Basic::Trim(rs->value(QStringLiteral("lib")).toString());
        LibellesEtoiles[size_t(note)] = libelle.isEmpty() ? LibelleEtoileParDefaut(note) : libelle;
    }
}

void RecreeEtoiles()
{
    if (!BaseEnEcriture)
        return;
    RecreeEtoiles(*BaseFilms);
}

void RecreeEtoiles(Dao::Database &db)
{
    // One transaction: a failure must not leave the table empty or half filled.
    Dao::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE from stars"), {}, Dao::FailOnError);
    for (size_t note = 0; note < libellesParDefaut().size(); ++note) {
        db.execute(QStringLiteral("INSERT into stars (id,lib) VALUES(?,?)"),
                   {QString::number(note), libellesParDefaut()[note]}, Dao::FailOnError);
    }
    transaction.commit();
}

} // namespace Videotheque

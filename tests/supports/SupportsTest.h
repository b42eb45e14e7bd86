#pragma once

// What the support tests share: a collection opened as the main program holds it, with a
// current film, and the rows of `k7` read back as short texts.
#include "FicheSupport.h"
#include "Reglages.h"
#include "Videotheque.h"

#include "BaseBuilder.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace cvtest {

inline void FermeSupports()
{
    Videotheque::RsFilms.reset();
    Videotheque::BaseFilms.reset();
}

// Builds the base, opens it, makes `titre` the current film and reads the number series.
inline void OuvreSupports(const std::function<void(BaseBuilder &)> &remplit, const QString &titre)
{
    using namespace Videotheque;
    FermeSupports();
    RepData = DossierDonnees();
    BruitageActif = false;
    BaseEnEcriture = true;
    VuNouveauSupport = true;
    SupportsModifies = false;
    const QString chemin = RepData + QStringLiteral("BDD_Supports.mdb");
    {
        BaseBuilder b(chemin);
        remplit(b);
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    TitreEnCours = titre;
    supports::LitSeries();
}

// The first column of the first row of a query, or "<aucune>".
inline QString Valeur(const QString &sql, const Dao::Params &p = {})
{
    auto rs = Videotheque::BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    return rs->eof() ? QStringLiteral("<aucune>") : rs->field(0).value().toString();
}

// Every `k7` row as "TITRE id colonne=numero/ordre" (the one number column not 0, or "-=0"),
// by title and kind.
inline QStringList LignesK7()
{
    QStringList r;
    auto rs = Videotheque::BaseFilms->openRecordset(
        QStringLiteral("SELECT titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, ordre FROM k7 ORDER BY titre, id"),
        Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QString numero = QStringLiteral("-=0");
        for (const char *c : {"num", "numcdv", "numdvd", "numdvdhd", "numdvdbr"})
            if (rs->value(QLatin1String(c)).toLongLong() != 0)
                numero = QLatin1String(c) + QLatin1Char('=') + rs->value(QLatin1String(c)).toString();
        r << QStringLiteral("%1 %2 %3/%4")
                 .arg(rs->value(QStringLiteral("titre")).toString(), rs->value(QStringLiteral("id")).toString(), numero,
                      rs->value(QStringLiteral("ordre")).toString());
    }
    return r;
}

inline void GardeCapture(const QImage &image, const QString &nom)
{
    image.save(QStringLiteral(CV_CAPTURES_DIR) + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

} // namespace cvtest

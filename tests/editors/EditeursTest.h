#pragma once

// What the editor windows' tests share: a collection opened as the main program holds it
// (the base, the film recordset on the current film, the settings keys) and closed again.
#include "EtatEditeurs.h"
#include "FicheEtat.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"

#include "BaseBuilder.h"

#include <QImage>
#include <QString>
#include <QTest>

#include <functional>

namespace cvtest {

inline QString CheminBaseEditeurs()
{
    return Videotheque::RepData + QStringLiteral("BDD_Test.mdb");
}

inline void FermeCollection()
{
    using namespace Videotheque;
    RsTravail.reset();
    RsPays.reset();
    RsSelection.reset();
    RsFilms.reset();
    BaseFilms.reset();
}

// Builds the base, opens it, and makes `titre` the current film.
inline void OuvreCollection(const std::function<void(BaseBuilder &)> &remplit, const QString &titre)
{
    using namespace Videotheque;
    FermeCollection();
    RegistreVideotheque::OuvreCles();
    RepData = DossierDonnees();
    BruitageActif = false;
    BaseEnEcriture = true;
    FormeAppelante = PourFiche;
    {
        BaseBuilder b(CheminBaseEditeurs());
        remplit(b);
    }
    BaseFilms = Dao::Database::open(CheminBaseEditeurs());
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    TitreEnCours = titre;
    if (!RsFilms->noMatch())
        SignetFilm = RsFilms->bookmark();
}

// The rows of a query on the open collection (Lignes of BaseBuilder.h).
inline QList<QStringList> Lignes(const QString &sql, const Dao::Params &p = {})
{
    return Lignes(*Videotheque::BaseFilms, sql, p);
}

// Keeps a screenshot for the eye in the build's screenshot folder.
inline void GardeCapture(const QImage &image, const QString &nom)
{
    const QString dossier = QStringLiteral(CV_CAPTURES_DIR);
    if (!dossier.isEmpty())
        image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

} // namespace cvtest

#pragma once

// The small fixed collection the printing tests run on, opened as the main program holds it.
#include "BaseBuilder.h"
#include "Engine.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Videotheque.h"

#include <QProcess>
#include <QString>

namespace cvtest {

inline QString CheminBaseImpression()
{
    return Videotheque::RepData + QStringLiteral("BDD_Impression.mdb");
}

inline void FermeBaseImpression()
{
    using namespace Videotheque;
    RsTravail.reset();
    RsSelection.reset();
    RsFilms.reset();
    BaseFilms.reset();
}

// Five films. What each is there for:
// ALIEN        Ridley Scott, 1979, CD-ROM "CD1", seen, age class 2; tape 12 (first on it), DVD 3,
//              a 700 Mo video file of good quality in French; linked to BLADE RUNNER
// BLADE RUNNER Ridley Scott, CD-ROM "CD1", not seen, age class 2; a DVD copy 7 and a Blu-Ray 4K 3D
// TEMPS MODERNES (LES) silent, not seen; second on tape 12
// GLADIATOR    "scott, ridley" (differs by case only), seen; an HD 1080 video file while its
//              own flag says none
// ZORRO        no support at all, age class 5
// Directors and actors have their link rows and counters (Sigourney Weaver in ALIEN and
// ZORRO); ratings 4 for ALIEN and BLADE RUNNER, 2 for GLADIATOR; two years counted.
inline void ConstruitBaseImpression(const QString &chemin)
{
    BaseBuilder b(chemin);
    b.film(QStringLiteral("ALIEN"), {{"real", "Scott, Ridley"}, {"compositeur", "Goldsmith, Jerry"}, {"genre", "SCIENCE-FICTION"},
                                     {"annee", "1979"}, {"vu", "1"}, {"pg", "2"}, {"titre_cd", "CD1"}, {"k7", "1"},
                                     {"dvd", "1"}, {"divx", "1"}})
        .k7(QStringLiteral("ALIEN"), "1", 12, {{"ordre", 1}, {"dtajout", "1600000000"}, {"achat", "Mars 2020"}})
        .k7(QStringLiteral("ALIEN"), "5", 3, {{"face", "0"}, {"dtajout", "1500000000"}, {"achat", "Juillet 2017"}})
        .divx(QStringLiteral("ALIEN"), {{"hd", "0"}, {"hdlight", "0"}, {"en4K", "0"}, {"en4kLight", "0"}, {"d_nbcd", 1},
                                         {"d_tcd1", 1}, {"d_aq", "4"}, {"d_vo", "0"}, {"dtajout", "1550000000"}});
    b.film(QStringLiteral("BLADE RUNNER"), {{"real", "Scott, Ridley"}, {"genre", "SCIENCE-FICTION"}, {"annee", "1982"},
                                            {"vu", "0"}, {"pg", "2"}, {"titre_cd", "CD1"}, {"dvd", "1"}, {"dvdbr", "1"}})
        .k7(QStringLiteral("BLADE RUNNER"), "5", 7, {{"face", "1"}, {"dtajout", "1400000000"}})
        .k7(QStringLiteral("BLADE RUNNER"), "7", 8, {{"en3D", "1"}, {"en4K", "1"}, {"dtajout", "1600000000"}, {"achat", "Avril 2020"}});
    b.film(QStringLiteral("TEMPS MODERNES (LES)"), {{"real", "Chaplin, Charlie"}, {"muet", "1"}, {"vu", "0"}, {"pg", "0"},
                                                    {"annee", "1936"}, {"k7", "1"}})
        .k7(QStringLiteral("TEMPS MODERNES (LES)"), "2", 12, {{"ordre", 2}, {"dtajout", "1300000000"}});
    b.film(QStringLiteral("GLADIATOR"), {{"real", "scott, ridley"}, {"genre", "PEPLUM"}, {"annee", "2000"}, {"vu", "1"},
                                         {"pg", "3"}, {"divx", "0"}})
        .divx(QStringLiteral("GLADIATOR"), {{"hd", "3"}, {"hdlight", "0"}, {"en4K", "0"}, {"en4kLight", "0"}, {"d_vo", "1"},
                                             {"d_ficname", "gladiator.MKV"}, {"d_tfic", "4 Go"}, {"dtajout", "1200000000"}});
    b.film(QStringLiteral("ZORRO"), {{"real", "Niblo, Fred"}, {"vu", "2"}, {"pg", "5"}});
    b.lie(QStringLiteral("ALIEN"), QStringLiteral("BLADE RUNNER"));
    b.realisateur(QStringLiteral("ALIEN"), QStringLiteral("Scott, Ridley"))
        .realisateur(QStringLiteral("BLADE RUNNER"), QStringLiteral("Scott, Ridley"))
        .realisateur(QStringLiteral("TEMPS MODERNES (LES)"), QStringLiteral("Chaplin, Charlie"))
        .realisateur(QStringLiteral("ZORRO"), QStringLiteral("Niblo, Fred"));
    b.acteur(QStringLiteral("ALIEN"), QStringLiteral("Weaver, Sigourney"))
        .acteur(QStringLiteral("ALIEN"), QStringLiteral("Skerritt, Tom"))
        .acteur(QStringLiteral("BLADE RUNNER"), QStringLiteral("Ford, Harrison"))
        .acteur(QStringLiteral("GLADIATOR"), QStringLiteral("Crowe, Russell"))
        .acteur(QStringLiteral("ZORRO"), QStringLiteral("Weaver, Sigourney"));
    b.ligne(QStringLiteral("annee"), {{"lib_", "1979"}, {"nbf_", 1}})
        .ligne(QStringLiteral("annee"), {{"lib_", "1982"}, {"nbf_", 1}});
    b.db().execute(QStringLiteral("UPDATE movie SET note = '4' WHERE titre IN ('ALIEN', 'BLADE RUNNER')"));
    b.db().execute(QStringLiteral("UPDATE movie SET note = '2' WHERE titre = 'GLADIATOR'"));
    b.ferme();
}

// Opens the base as the main program does: BaseFilms, and RsFilms on `movie` by title.
inline void OuvreBaseImpression(Dao::OpenMode mode = Dao::OpenMode::Shared)
{
    using namespace Videotheque;
    FermeBaseImpression();
    BaseFilms = Dao::Database::open(CheminBaseImpression(), mode);
    BaseEnEcriture = mode != Dao::OpenMode::ReadOnly;
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();
}

inline void PrepareImpression()
{
    using namespace Videotheque;
    RegistreVideotheque::OuvreCles();
    RepData = DossierDonnees();
    BruitageActif = false;
    Utilisateur = QStringLiteral("Paul");
    NumDVDHDSepares = false;
    NumBluRaySepares = false;
    ConstruitBaseImpression(CheminBaseImpression());
    OuvreBaseImpression();
}

// The text of a PDF as pdftotext lays it out.
inline QString TextePdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace cvtest

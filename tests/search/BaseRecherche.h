#pragma once

// The small fixed collection the search tests run on, opened as the main program holds it.
#include "RegistreVideotheque.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "MiseEnPage.h"

#include "Basic.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace cvtest {

inline QString Secondes(int jour, int mois, int annee)
{
    return QString::number(Basic::Horodatage(QDateTime(QDate(annee, mois, jour), QTime(12, 0))));
}

inline QString CheminBaseRecherche()
{
    return Videotheque::RepData + QStringLiteral("BDD_Recherche.mdb");
}

inline void FermeBaseRecherche()
{
    using namespace Videotheque;
    RsTravail.reset();
    RsPays.reset();
    RsSelection.reset();
    RsFilms.reset();
    BaseFilms.reset();
}

// Eight films with supports of every kind. What each is there for:
// ALIEN        DVD 12 (languages 00 01, zone 2, format 0, rating 7) and tape 3 (VHS); actor, USA
// BLADE RUNNER Blu-Ray 40 in 3D (languages 00 12), USA and GBR, no poster name
// CASABLANCA   tape 5 at slow speed (SVHS), black and white, poster MOVET.BMP
// DUNE         video file in 1080 HD, Multi, "dune.mkv"; summary with "désert"
// ÉTÉ D'AMOUR (L') a quote in its title; seen; DVD 20 whose languages are "0012" (not 01)
// FARGO        DVD 30 whose coded columns are empty
// GLADIATOR    DVD HD 7, Pal
// HEAT         video CD 2 in original version; music MP3
inline void OuvreBaseRecherche()
{
    using namespace Videotheque;
    FermeBaseRecherche();
    RegistreVideotheque::OuvreCles();
    RepData = DossierDonnees();
    BruitageActif = false;
    BaseEnEcriture = true;
    {
        BaseBuilder b(CheminBaseRecherche());
        const QString avril = Secondes(15, 4, 2020);
        b.film(QStringLiteral("ALIEN"),
               {{"real", "Scott, Ridley"}, {"genre", "Science-fiction"}, {"annee", "1979"},
                {"avec", "Sigourney Weaver, Tom Skerritt"}, {"pays", "USA"}, {"vu", "1"}, {"pg", "2"},
                {"affiche", "alien.jpg"}, {"dvd", "1"}, {"k7", "1"}, {"dtajout", Secondes(1, 3, 2020)},
                {"note", "4"}})
            .k7(QStringLiteral("ALIEN"), "5", 12,
                {{"langues", "0001"}, {"zone", "2"}, {"formats", "0"}, {"notec", "7"}, {"dtajout", avril},
                 {"Bonus1", "Making-of d'époque"}})
            .k7(QStringLiteral("ALIEN"), "1", 3, {{"formats", "0"}, {"ld", "0"}, {"dtajout", avril}});
        b.film(QStringLiteral("BLADE RUNNER"),
               {{"real", "Scott, Ridley"}, {"genre", "Science-fiction"}, {"annee", "1982"}, {"pays", "USA"},
                {"pays2", "GBR"}, {"affiche", ""}, {"dvdbr", "1"}, {"dtajout", Secondes(31, 3, 2020)}})
            .k7(QStringLiteral("BLADE RUNNER"), "7", 40,
                {{"langues", "0012"}, {"en3D", "1"}, {"system", "0"}, {"dtajout", avril}});
        b.film(QStringLiteral("CASABLANCA"),
               {{"real", "Curtiz, Michael"}, {"genre", "Drame"}, {"genre2", "Romance"}, {"annee", "1942"},
                {"coulnb", true}, {"affiche", "MOVET.BMP"}, {"k7", "1"}, {"dtajout", Secondes(1, 4, 2020)}})
            .k7(QStringLiteral("CASABLANCA"), "1", 5, {{"formats", "1"}, {"ld", "1"}, {"dtajout", avril}});
        b.film(QStringLiteral("DUNE"),
               {{"real", "Lynch, David"}, {"annee", "1984"}, {"affiche", "dune.jpg"}, {"divx", "1"},
                {"resume", "Un désert, une épice."}, {"dtajout", Secondes(2, 4, 2020)}})
            .divx(QStringLiteral("DUNE"), {{"hd", "3"}, {"hdlight", "0"}, {"d_vo", "1"},
                                           {"d_ficname", "dune.mkv"}, {"dtajout", avril}});
        b.film(QStringLiteral("ÉTÉ D'AMOUR (L')"),
               {{"real", "Bergman, Ingmar"}, {"annee", "1951"}, {"vu", "1"}, {"affiche", "ete.jpg"}, {"dvd", "1"},
                {"dtajout", Secondes(3, 4, 2020)}})
            .k7(QStringLiteral("ÉTÉ D'AMOUR (L')"), "5", 20, {{"langues", "0012"}, {"formats", "2"},
                                                                {"dtajout", Secondes(1, 1, 2021)}});
        b.film(QStringLiteral("FARGO"),
               {{"real", "Coen, Joel"}, {"real2", "Coen, Ethan"}, {"annee", "1996"}, {"affiche", "fargo.jpg"},
                {"dvd", "1"}, {"dtajout", Secondes(4, 4, 2020)}})
            .k7(QStringLiteral("FARGO"), "5", 30, {{"langues", ""}, {"formats", ""}, {"dtajout", avril}});
        b.film(QStringLiteral("GLADIATOR"),
               {{"real", "Scott, Ridley"}, {"annee", "2000"}, {"affiche", "glad.jpg"}, {"dvdhd", "1"},
                {"dtajout", Secondes(5, 4, 2020)}})
            .k7(QStringLiteral("GLADIATOR"), "6", 7, {{"system", "0"}, {"dtajout", avril}});
        b.film(QStringLiteral("HEAT"),
               {{"real", "Mann, Michael"}, {"annee", "1995"}, {"affiche", "heat.jpg"}, {"cdv", "2"},
                {"ext_mus", "MP3"}, {"wavefic", "heat.mp3"}, {"dtajout", Secondes(6, 4, 2020)}})
            .k7(QStringLiteral("HEAT"), "4", 2, {{"dtajout", avril}});
        b.genre(QStringLiteral("ALIEN"), QStringLiteral("Science-fiction"))
            .genre(QStringLiteral("CASABLANCA"), QStringLiteral("Drame"))
            .realisateur(QStringLiteral("ALIEN"), QStringLiteral("Scott, Ridley"))
            .acteur(QStringLiteral("ALIEN"), QStringLiteral("Weaver, Sigourney"))
            .pays(QStringLiteral("ALIEN"), QStringLiteral("USA"), QStringLiteral("Etats-Unis"));
    }
    BaseFilms = Dao::Database::open(CheminBaseRecherche());
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();
    TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
    NomBase = QStringLiteral("Recherche");
    FichierBase = QStringLiteral("BDD_Recherche.mdb");
}

} // namespace cvtest

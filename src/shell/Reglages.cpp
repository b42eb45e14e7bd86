#include "Reglages.h"

#include "Descripteur.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "EnLigne.h"
#include "Media.h"
#include "RegistreVideotheque.h"
#include "Sauvegarde.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "BandeAnnonce.h"
#include "RequetesSiteFilms.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace Videotheque {

namespace Lecture {

bool OuiSaufSiNon(const QString &texte)
{
    return texte.isEmpty() || texte == QLatin1String("1");
}

bool NonSaufSiOui(const QString &texte)
{
    return texte == QLatin1String("1");
}

std::optional<double> Decimal(const QString &texte)
{
    static const QRegularExpression nombre(QStringLiteral("^\\s*([-+]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valeur = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

qint32 Entier(const QString &texte, qint32 defaut, qint32 min, qint32 max)
{
    const std::optional<double> valeur = Decimal(texte);
    if (!valeur)
        return defaut;
    const double arrondi = std::nearbyint(*valeur); // half to even, as the settings were read
    if (arrondi < min || arrondi > max)
        return defaut;
    return static_cast<qint32>(arrondi);
}

} // namespace Lecture

QString LitReglage(const QString &nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, nom);
}

void EcritReglage(const QString &nom, const QString &texte)
{
    if (RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, nom, texte) != cv::RegKey::Success)
        DitReglagesNonEcrits();
}

void DitReglagesNonEcrits(QWidget *parent)
{
    if (const QString avis = RegistreVideotheque::AvisReglagesNonEcrits(); !avis.isEmpty())
        Dialogues::MsgBox(avis, Dialogues::vbExclamation, QStringLiteral("Cinaria Velta - Réglages"), parent);
}

QString LitReglageOuDefaut(const QString &nom, const QString &defaut)
{
    const QString texte = LitReglage(nom);
    if (!texte.isEmpty())
        return texte;
    EcritReglage(nom, defaut);
    return defaut;
}

bool SonDisponible(const QString &texte)
{
    if (!texte.isEmpty() && texte != QLatin1String("1"))
        return false;
    return Media::PeripheriqueAudioPresent();
}

namespace {

using Lecture::Entier;
using Lecture::NonSaufSiOui;
using Lecture::OuiSaufSiNon;

constexpr qint16 Int16Max = 32767;

void RemetEtatExecution()
{
    AffichesDansRepTemp = false;
    NotifNouveautes = true;
    ListeDeRecherche = false;
    NbNotifNouveautes = 0;
    WebNbFilms.clear();
    WebDerMaj.clear();
    ServeurAccessible = false;
    WebNbFilmsPrecedent = 0;
    NbFichiersSauves = 0;
    DiaporamaSuivant = 0;
    FondOuvert = false;
    BaseChangee = false;
    SauvegardeFaite = false;
    NouveauxFilmsWeb = false;
    MajListeFilms = false;
    ModeSelection = SelectionTous;
    BruitageActif = true;
    MusiqueIntroActive = true;
    LecteurCDDetecte = QStringLiteral("  ");
    LecteurCD = QStringLiteral("D:");
    PremierAffichage = true;
}

// The film site's address templates when nothing is stored: its API and web pages on the
// hosts that the address settings name.
QString SansBarreFinale(QString adresse)
{
    while (adresse.endsWith(QLatin1Char('/')))
        adresse.chop(1);
    return adresse;
}

void LitReglagesAffichage()
{
    TitreEnCours = LitReglage(QStringLiteral("Dernier Film"));
    AstucesAuDemarrage = OuiSaufSiNon(LitReglage(QStringLiteral("Astuces du jour")));
    PleinEcran = NonSaufSiOui(LitReglage(QStringLiteral("Plein Ecran")));
    const QString fond = LitReglage(QStringLiteral("Fond Ecran"));
    FondEcran = fond == QLatin1String("rien") ? QString() : fond;
    FondEcranRep = LitReglage(QStringLiteral("Fond Ecran Rep"));
    SauvePositionsFenetres = OuiSaufSiNon(LitReglage(QStringLiteral("Sauve Positions Fenetres")));
    const QString affichette = LitReglage(QStringLiteral("AffichetteMnu"));
    AffichetteMnu = affichette.isEmpty() ? QStringLiteral("0") : affichette;
    const QString affichetteRep = LitReglage(QStringLiteral("AffichetteMnuRep"));
    const bool affichetteFichier = AffichetteMnu != QLatin1String("0") && AffichetteMnu != QLatin1String("1");
    AffichetteMnuRep = affichetteFichier && !affichetteRep.isEmpty() && affichetteRep != QLatin1String("rien")
                           ? affichetteRep.trimmed()
                           : QString();
    // The slideshow's step in seconds: a text that is no positive number is damage.
    const QString secondes = LitReglage(QStringLiteral("AffichetteMnuSecondes")).trimmed();
    const std::optional<double> pas = Lecture::Decimal(secondes);
    AffichetteMnuSecondes = pas && *pas > 0 ? secondes : QStringLiteral("2");
    const QString afficheUtilisateur = LitReglage(QStringLiteral("AfficheUtilisateur"));
    AfficheUtilisateur = !afficheUtilisateur.isEmpty() && afficheUtilisateur != QLatin1String("0");
    LitReglageOuDefaut(QStringLiteral("Programme"), QStringLiteral("0"));

    LitPeriodeSauvegardes();
    SauvegardesAGarder = static_cast<qint16>(Entier(LitReglage(QStringLiteral("Sauvegardes a garder")), 10, 1, Int16Max));
    SauvegardesBases = LitReglage(QStringLiteral("Sauvegardes Bases"));

    PanneauDetail = OuiSaufSiNon(LitReglage(QStringLiteral("Panneau detail")));
    PanneauDetailMobile = OuiSaufSiNon(LitReglage(QStringLiteral("Panneau detail mobile")));
    const std::optional<double> y = Lecture::Decimal(LitReglage(QStringLiteral("Panneau detail Y")));
    if (y && *y > 0 && *y < std::numeric_limits<float>::max())
        PanneauDetailY = static_cast<float>(*y);
    PostitVisible = NonSaufSiOui(LitReglage(QStringLiteral("Postit Visible")));
    TypeBarMemo = static_cast<qint16>(Entier(LitReglage(QStringLiteral("Bar Memo")), 1, 1, 3));
    ConseilRegen = NonSaufSiOui(LitReglage(QStringLiteral("Regeneration Base")));

    const QString police = LitReglage(QStringLiteral("FontName"));
    PoliceNom = police.isEmpty() ? QStringLiteral("Times New Roman") : police;
    // Sizes a reader can use on the record; anything else is damage.
    PoliceTaille = static_cast<qint16>(Entier(LitReglage(QStringLiteral("FontSize")), 14, 6, 72));
    // Bold unless set; a set value that is no number counts as 0.
    const QString gras = LitReglage(QStringLiteral("FontBold"));
    PoliceGras = gras.trimmed().isEmpty()
                 || Entier(gras, 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()) != 0;
    // Spacing moves the record's rows by weights 1 to 5 of this: a few hundred twips at most.
    PoliceInterligne = Entier(LitReglage(QStringLiteral("FontInterligne")), 0, 0, 10000);
    VuNouveauSupport = OuiSaufSiNon(LitReglage(QStringLiteral("Vu new support")));
}

// The film site's address templates as stored, or built on the address settings.
void LitModelesSiteFilms()
{
    const QString api = SansBarreFinale(SiteFilmsAdresseApi);
    const QString site = SansBarreFinale(AdresseSiteFilms);
    const auto litModele = [](const QString &nom, const QString &defaut) {
        const QString texte = LitReglage(nom);
        return texte.isEmpty() ? defaut : texte;
    };
    SiteFilmsUrlRecherche = litModele(
        QStringLiteral("Allocine Search"),
        api + QStringLiteral("/rest/v3/search?partner=yyyyyyyyyg&filter=movie&count=30&page=1&q=xxxxx&format=json"
                             "&sed=wwwwwwww&sig=zzzzzzzzz"));
    SiteFilmsUrlFilm = litModele(
        QStringLiteral("Allocine Movie"),
        api + QStringLiteral("/rest/v3/movie?code=xxxxx&format=json&media=mp4-lc&partner=yyyyyyyyy&profile=large"
                             "&version=2&sed=wwwwwwww&sig=zzzzzzzzz"));
    SiteFilmsUrlVideo = litModele(QStringLiteral("Allocine Video"),
                                  site + QStringLiteral("/_video/iblogvision.aspx?cmedia=xxxxx"));
    SiteFilmsPartenaire = Secrets::Lit(Secrets::ReglagePartenaire);
    SiteFilmsCleSecrete = Secrets::Lit(Secrets::ReglageCleSecrete);
}

// What the web services' settings hold, without asking the server: the start-up's look-ups
// bring them up to date once the start menu shows.
void LitReglagesWeb()
{
    LitModelesSiteFilms();
    TMDBActif = !Secrets::Lit(Secrets::ReglageCleTMDB).isEmpty();
}

void LitReglagesSons()
{
    CouleurLed = static_cast<qint16>(Entier(LitReglage(QStringLiteral("CouleurLed")).trimmed(), 1, 0, 2));
    const QString lecteur = LitReglage(QStringLiteral("Lecteur BA"));
    LecteurBA = lecteur == QLatin1String("1") ? lecteur : QStringLiteral("0");
    InfosBullesImages = NonSaufSiOui(LitReglage(QStringLiteral("Infos Bulles Images")));
    MusiqueIntroActive = SonDisponible(LitReglage(QStringLiteral("Musique Intro")));
    if (!MusiqueIntroActive)
        EcritReglage(QStringLiteral("Musique Intro"), QStringLiteral("0"));
    BruitageActif = SonDisponible(LitReglage(QStringLiteral("Bruitage")));
    if (!BruitageActif)
        EcritReglage(QStringLiteral("Bruitage"), QStringLiteral("0"));
    ModeSelection = SelectionTous;
}

// There are no drive letters here, so no drive is ever a CD-ROM drive: whatever "Lecteur
// CD-Rom" names gives way to the drive detected, which is none (two blanks).
void LitLecteurCD()
{
    LecteurCD = LecteurCDDetecte;
}

} // namespace

void ConsultationsWebDemarrage(const Echeance &echeance)
{
    EnLigneActif = true;
    EnLigneActif = PingServeur(echeance);
    if (EnLigneActif)
        NotificationUrgente(echeance);
    if (EnLigneActif && Secrets::Lit(Secrets::ReglagePartenaire).isEmpty()) {
        MajAccesSiteFilms(echeance);
        LitModelesSiteFilms();
    }
    if (EnLigneActif && LitReglage(QStringLiteral("TheMovieDB Search")).isEmpty())
        MajReglagesTMDB(echeance);
    for (int lecture = 0; lecture < 2; ++lecture) {
        TMDBActif = !Secrets::Lit(Secrets::ReglageCleTMDB).isEmpty();
        if (TMDBActif)
            break;
        // The maker's file is asked for even offline: its download fails at once then.
        if (lecture == 0)
            MajReglagesTMDB(echeance);
    }
    if (EnLigneActif) {
        VerifieEnLigne(echeance);
        if (WebNbFilmsPrecedent == 0)
            CompteNouveauxFilmsWeb();
    }
}

bool ChargeReglages()
{
    RemetEtatExecution();
    RegistreVideotheque::OuvreCles();
    if (const QString avis = RegistreVideotheque::AvisReglagesMisDeCote(); !avis.isEmpty())
        Dialogues::MsgBox(avis, Dialogues::vbExclamation, QStringLiteral("Cinaria Velta - Réglages"));
    ChargeAdressesWeb();
    // On until the start-up's look-ups have tried the maker's server.
    EnLigneActif = true;

    PremiereUtilisation = LitReglage(QStringLiteral("PU")) != QLatin1String("1");
    CouleurDegrade = Entier(LitReglage(QStringLiteral("CouleurDegrade")), 12632319, 0, 0xFFFFFF);
    // A neutral name until the user gives one in the settings.
    Utilisateur = LitReglageOuDefaut(QStringLiteral("Utilisateur"), QStringLiteral("Utilisateur"));
    WebNbFilmsDemarrage = LitReglage(QStringLiteral("WebNbFilms"));
    WebDerMajDemarrage = LitReglage(QStringLiteral("WebDerMaj"));
    const QString version = VersionProgramme();
    if (LitReglage(QStringLiteral("Version")) != version)
        EcritReglage(QStringLiteral("Version"), version);
    TraitJaquette = static_cast<qint16>(Entier(LitReglage(QStringLiteral("TraitJaquette")), 1, 1, 15));

    if (!DisposeDossiers())
        return false;
    InstalleBasesDepart();
    LitFichierBase();

    LitReglagesAffichage();
    LitReglagesWeb();

    SauvegardeAuDemarrage();
    RegenerationAuDemarrage();

    LitReglagesSons();
    LitLecteurCD();
    LitReglageOuDefaut(QStringLiteral("Message Jaquettes Personnalisées"), QStringLiteral("0"));

    // A base copied from a read-only medium must be writable.
    const QString base = RepData + FichierBase;
    if (QFileInfo::exists(base))
        QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    InstallePolices();
    InstalleImagesSansAffiche();

    DernierCDVideo.clear();
    const QString divx = RegistreVideotheque::LitValeur(RegistreVideotheque::CleFilmsDivX, QStringLiteral("videotheque"));
    if (divx.isEmpty()) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleFilmsDivX, QStringLiteral("videotheque"),
                                         QStringLiteral("1"));
        DivXDansVideotheque = true;
    } else {
        DivXDansVideotheque = Lecture::Decimal(divx) == 1.0;
    }
    return true;
}

} // namespace Videotheque

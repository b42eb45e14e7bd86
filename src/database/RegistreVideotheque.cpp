/*
 * Opens the settings key tree into the handles declared in the header, then reads and writes text
 * values through those handles. OuvreCles and OuvreClesOutils share ouvreNiveaux, which resets the
 * handles first, so one of the two must run before window positions can be saved or restored. The
 * helpers leave their status in DernierStatut, and the next call overwrites it. Notices are
 * returned as French text for the caller to show. The remaining functions look up deployment
 * defaults, start a volume mixer, move a path to the trash and record the screen's resolution.
 */
#include "RegistreVideotheque.h"

#include "Basic.h"
#include "Ctl.h"
#include "Systeme.h"
#include "WindowServices.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QList>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>

namespace RegistreVideotheque {

namespace {

// Pairs a subkey's name with the address of the global handle that receives it, so that opening,
// resetting and listing all walk one table.
struct SousCle
{
    const char *nom;
    Cle *poignee;
};

// The main program's subkeys, in the order they are opened.
const std::array<SousCle, 17> &sousClesPrincipales()
{
    // The size is written out here and in the return type: a size larger than the list would leave
    // entries with null pointers, which fermeTout and OuvreCles dereference. The order is also the
    // one NomsSousCles returns.
    static const std::array<SousCle, 17> table{{
        {"Cinaria", &CleReglages},
        {"Jaquette", &CleJaquette},
        {"Jaquette Double", &CleJaquetteDouble},
        {"Jaquette TroisQuatre", &CleJaquetteTroisQuatre},
        {"Recherche", &CleRecherche},
        {"FilmsDivX", &CleFilmsDivX},
        {"Jaquette DVD", &CleJaquetteDVD},
        {"Jaquette DVD2", &CleJaquetteDVD2},
        {"Jaquette DVDDivX", &CleJaquetteDVDDivX},
        {"Jaquette DVD Double", &CleJaquetteDVDDouble},
        {"Jaquette DVD TroisQuatre", &CleJaquetteDVDTroisQuatre},
        {"Jaquette Disque", &CleJaquetteDisque},
        {"Jaquette Disque DivX", &CleJaquetteDisqueDivX},
        {"Jaquette BR Multi", &CleJaquetteBRMulti},
        {"Etiquette", &CleEtiquette},
        {"Fiche", &CleFiche},
        {"FenetrePos", &CleFenetrePos},
    }};
    return table;
}

// Every handle back to "not open".
void fermeTout()
{
    CleSoftware = CleEditeur = CleProduit = Cle();
    for (const SousCle &s : sousClesPrincipales())
        *s.poignee = Cle();
    // This handle is not in the table because it is a second handle on "Cinaria", so it has to be
    // reset by hand.
    CleReglagesOutils = Cle();
}

// Creates or opens `nom` under `parent`, keeping the status. A null parent fails as the
// system does with handle 0.
Cle creeCle(const Cle &parent, const QString &nom)
{
    // This status stays when the parent is null, because create is then not called.
    long statut = cv::RegKey::InvalidHandle;
    Cle cle = parent.isNull() ? Cle() : parent.create(nom, &statut);
    // Each creation overwrites the status: after a series of subkeys, DernierStatut speaks of the
    // last one, not of an earlier one that failed.
    DernierStatut = statut;
    return cle;
}

// The three upper levels; false when one fails (the later ones stay null).
bool ouvreNiveaux()
{
    DernierStatut = 0;
    // Resetting first means that a failure half way leaves the lower handles null instead of still
    // holding keys from an earlier opening.
    fermeTout();
    const Cle racine = Cle::currentUser();
    CleSoftware = creeCle(racine, QStringLiteral("SOFTWARE"));
    if (CleSoftware.isNull())
        return false;
    CleEditeur = creeCle(CleSoftware, QStringLiteral("Ovrin"));
    if (CleEditeur.isNull())
        return false;
    CleProduit = creeCle(CleEditeur, QStringLiteral("Cinaria Velta"));
    return !CleProduit.isNull();
}

// Gives the prefix of the two position values; windows with the same objectName share one saved
// position.
QString nomFenetre(const QWidget *fenetre) { return fenetre->objectName(); }

// Clamps before the cast, because converting a double outside the range of int is undefined in
// C++: 3e9 becomes 2147483647. Fractions are dropped towards zero, so 120.7 gives 120.
int versEntier(double v)
{
    return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// A saved edge: its value as a number when the text is not empty and does not read as 0.
bool litBord(const QString &nom, int &twips)
{
    // LitValeur gives the empty text for a missing value and for a failed read alike, so both
    // leave the window's edge as it is.
    const QString texte = LitValeur(CleFenetrePos, nom);
    if (texte.isEmpty())
        return false;
    const double v = Basic::Val(texte);
    if (v == 0)
        return false;
    // The output is written on success only; the caller may reuse one variable for several edges.
    twips = versEntier(v);
    return true;
}

} // namespace

QStringList NomsSousCles()
{
    QStringList noms;
    for (const SousCle &s : sousClesPrincipales())
        noms.append(QString::fromUtf8(s.nom));
    return noms;
}

QString AvisSansInstallation(const QString &programme)
{
    return QStringLiteral("Cinaria Velta n'a encore jamais été lancé pour cet utilisateur : il n'y a pas encore "
                          "de vidéothèque.\n\nLancez d'abord Cinaria Velta, puis ouvrez de nouveau ")
           + programme + QStringLiteral(".");
}

QString AvisReglagesNonEcrits()
{
    // The refusal is handed over once, so a caller that discards the returned text loses the
    // notice.
    if (!cv::RegKey::takeWriteRefused())
        return {};
    return QStringLiteral("Les réglages ne peuvent pas être enregistrés : le fichier '")
           + QDir::toNativeSeparators(cv::RegKey::defaultFile())
           + QStringLiteral("' ne peut pas être écrit (fichier en lecture seule, ou disque plein).\n\n"
                            "Les réglages changés pendant cette séance seront perdus à la fermeture du logiciel.");
}

QString AvisReglagesMisDeCote()
{
    const cv::RegKey::SetAside misDeCote = cv::RegKey::takeSetAside();
    const QString &copie = misDeCote.copy;
    if (copie.isEmpty())
        return {};
    QString raison;
    if (misDeCote.reason == cv::RegKey::SetAside::Unreadable) {
        raison = QStringLiteral("Le fichier des réglages est illisible : il ne contient pas du texte de réglages");
    } else {
        // The size is read from the copy put aside. Below 1024 * 1024 bytes it is shown in whole
        // Ko, above that in Mo with one decimal and the French comma: 512000 bytes give "500 Ko",
        // 3145728 give "3,0 Mo".
        const qint64 octets = QFileInfo(copie).size();
        const QLocale francais(QLocale::French);
        const QString taille = octets < 1024 * 1024
                                   ? francais.toString(qRound64(double(octets) / 1024.0)) + QStringLiteral(" Ko")
                                   : francais.toString(double(octets) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" Mo");
        raison = QStringLiteral("Le fichier des réglages faisait ") + taille
                 + QStringLiteral(", bien plus qu'un fichier de réglages ne peut en contenir");
    }
    return raison
           + QStringLiteral(" : il n'a pas été lu.\n\n"
                            "Il a été mis de côté sous le nom :\n")
           + QDir::toNativeSeparators(copie)
           + QStringLiteral("\n\nLe programme démarre avec les réglages par défaut.");
}

int OuvreCles()
{
    // When an upper level fails the loop is skipped, and CleReglages is still null from the reset,
    // so the result is 0.
    if (ouvreNiveaux()) {
        for (const SousCle &s : sousClesPrincipales())
            *s.poignee = creeCle(CleProduit, QString::fromUtf8(s.nom));
    }
    return CleReglages.isNull() ? 0 : 1;
}

int OuvreClesOutils(const QString &sousClePropre)
{
    if (ouvreNiveaux()) {
        // Receives the companion program's own subkey: the key gets created, but its handle is
        // dropped at the end of this block.
        Cle propre;
        // Subkeys of the main program that are absent here, such as "Jaquette Disque", keep the
        // null handle given by ouvreNiveaux.
        const std::array<std::pair<QString, Cle *>, 12> ordre{{
            {QStringLiteral("Cinaria"), &CleReglages},
            {QStringLiteral("Jaquette"), &CleJaquette},
            {QStringLiteral("Jaquette Double"), &CleJaquetteDouble},
            {QStringLiteral("Jaquette TroisQuatre"), &CleJaquetteTroisQuatre},
            {QStringLiteral("Recherche"), &CleRecherche},
            {sousClePropre, &propre},
            {QStringLiteral("FilmsDivX"), &CleFilmsDivX},
            {QStringLiteral("Jaquette DVD"), &CleJaquetteDVD},
            {QStringLiteral("Jaquette DVD2"), &CleJaquetteDVD2},
            {QStringLiteral("Etiquette"), &CleEtiquette},
            {QStringLiteral("Fiche"), &CleFiche},
            {QStringLiteral("FenetrePos"), &CleFenetrePos},
        }};
        for (const auto &[nom, poignee] : ordre)
            *poignee = creeCle(CleProduit, nom);
        // Has to follow the loop, which is what fills CleReglages.
        CleReglagesOutils = CleReglages;
    }
    return CleReglages.isNull() ? 0 : 1;
}

long EcritValeur(const Cle &cle, const QString &nom, const QString &texte)
{
    DernierStatut = cle.setValue(nom, texte);
    return DernierStatut;
}

QString DefautInstallation(const QString &nom)
{
    // The file is read again at each call, and one that cannot be opened counts as giving no
    // default.
    QFile fichier(QDir(Systeme::DossierLib()).filePath(QStringLiteral("installation.ini")));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QStringList lignes = Basic::LitTexte(fichier.readAll()).split(QLatin1Char('\n'));
    for (const QString &brute : lignes) {
        const QString ligne = brute.trimmed();
        // A line needs a name before its "=": the test egal <= 0 below drops lines without the
        // sign (-1) and lines that begin with it (0).
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (ligne.startsWith(QLatin1Char('#')) || egal <= 0)
            continue;
        // The first matching line wins. The cut is at the first "=", so "Nom = a=b" gives "a=b";
        // spaces around the name and the value are dropped.
        if (ligne.left(egal).trimmed().compare(nom, Qt::CaseInsensitive) == 0)
            return ligne.mid(egal + 1).trimmed();
    }
    return {};
}

QString JetonVisionneuse()
{
    const QString nom = QStringLiteral("Jeton Visionneuse");
    // The component has no handles of its own: it opens the main subkey to read it.
    Cle cle = CleReglages;
    // A kept handle may also refer to a key that no longer exists; the key is then looked up again
    // by its full path.
    if (cle.isNull() || !cle.exists())
        cle = cv::RegKey::currentUser().open(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
    // Reads the key directly instead of through LitValeur, so DernierStatut keeps the status of
    // the previous call.
    const QString valeur = cle.isNull() ? QString() : cle.value(nom);
    return valeur.isEmpty() ? DefautInstallation(nom) : valeur;
}

QString LitValeur(const Cle &cle, const QString &nom)
{
    DernierStatut = 0;
    long statut = cv::RegKey::Success;
    const QString texte = cle.value(nom, &statut);
    DernierStatut = statut;
    // The status decides, not the text: whatever came back with a failure is replaced by the empty
    // text.
    return statut == cv::RegKey::Success ? texte : QString();
}

void SauvePosition(const QWidget *fenetre)
{
    if (!Videotheque::SauvePositionsFenetres || !fenetre)
        return;
    const QString nom = nomFenetre(fenetre);
    const Cle::WriteGroup ensemble; // one save for both
    EcritValeur(CleFenetrePos, nom + QStringLiteral("_Top"), QString::number(Forms::top(fenetre)));
    EcritValeur(CleFenetrePos, nom + QStringLiteral("_Left"), QString::number(Forms::left(fenetre)));
}

void RestaurePosition(QWidget *fenetre)
{
    if (!Videotheque::SauvePositionsFenetres || !fenetre)
        return;
    const QString nom = nomFenetre(fenetre);
    int twips = 0;
    // The two edges are independent: with no usable "_Top", "_Left" is still applied. The
    // on-screen check at the end runs even when neither was restored.
    if (litBord(nom + QStringLiteral("_Top"), twips))
        Forms::setTop(fenetre, twips);
    if (litBord(nom + QStringLiteral("_Left"), twips))
        Forms::setLeft(fenetre, twips);
    // A position saved on a larger screen, or on one that is gone, would leave the window's
    // buttons out of reach.
    Forms::keepOnScreen(fenetre);
}

QList<Mixeur> MixeursConnus()
{
    // The order is the preference, since OuvreVolume stops at the first one that starts. The last
    // two are general settings programs, so their argument asks for the sound page.
    return {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("pavucontrol-qt"), {}},
        {QStringLiteral("mate-volume-control"), {}},
        {QStringLiteral("xfce4-mixer"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    };
}

void OuvreVolume()
{
    for (const Mixeur &m : MixeursConnus()) {
        const QString programme = QStandardPaths::findExecutable(m.programme);
        if (programme.isEmpty())
            continue;
        // A mixer that fails to start is not worth a message: the next one is tried.
        if (Systeme::LanceProgramme(programme, m.arguments))
            return;
    }
}

long SupprimeCorbeille(const QString &chemin)
{
    // QFileInfo::exists follows symbolic links, so a link whose target is gone is reported as not
    // found.
    if (chemin.isEmpty() || !QFileInfo::exists(chemin))
        return ErreurFichierIntrouvable;
    // Whatever the reason of the failure, the caller receives the one code ErreurAccesRefuse.
    return Systeme::VersCorbeille(chemin).ok ? 0 : ErreurAccesRefuse;
}

bool PolicesNormales()
{
    // Stored before the comparison, so other code finds the real value even when the result is
    // false.
    Videotheque::PixelsParPouce = Systeme::PixelsParPouce();
    return Videotheque::PixelsParPouce == 96;
}

} // namespace RegistreVideotheque

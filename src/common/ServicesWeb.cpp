/*
 * Brings the web services' addresses, access data and urgent notice into the program's shared
 * variables, and keeps the settings in step with what the maker's server publishes.
 * ChargeAdressesWeb has to run first, because the readers build their addresses from the variables
 * it fills and an empty address is refused by the ping. Each reader then follows one path: ping
 * the host, download a small text, cut it into items or fields, check their shape, and only then
 * store them. An Echeance passed down that path bounds the waiting and is shared by the calls that
 * receive it. Secret settings are routed to the Secrets module, the others go straight into the
 * settings key.
 */
#include "ServicesWeb.h"

#include "Basic.h"
#include "Dialogues.h"
#include "RequetesSiteFilms.h"
#include "Secrets.h"
#include "Systeme.h"
#include "Telechargement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

namespace Videotheque {

namespace {

// The maker's files are fetched twice at most: a second attempt follows a failed first one.
constexpr int TentativesTelechargement = 2;

// Looks at the scheme alone, whatever its letter case and the blanks around it. An empty text is
// no address, so callers that accept empty items test for that first.
bool EstAdresse(const QString &texte)
{
    const QString t = texte.trimmed();
    return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool EstHexa(const QString &texte, int longueur)
{
    static const QRegularExpression hexa(QStringLiteral("^[0-9A-Fa-f]+$"));
    return texte.size() == longueur && hexa.match(texte).hasMatch();
}

// Chooses the destination by the setting's name, so that one list of names can mix plain addresses
// and keys: "Allocine Movie" goes to the settings key, "Allocine Partner" through Secrets::Ecrit.
void Ecrit(const QString &reglage, const QString &valeur)
{
    if (Secrets::EstSecret(reglage))
        Secrets::Ecrit(reglage, valeur);
    else
        Secrets::CleReglages().setValue(reglage, valeur);
}

// The items of the newer (5 items) or older (3 items) film-site file. A file whose first
// item is not an address, or whose partner code and key have not their shape, is no settings
// file (an error page, a truncated copy): it changes nothing at all.
bool LitFichierSiteFilms(const QString &texte, int nbElements)
{
    const QStringList elements = LitElementsTexte(texte);
    // Only a short file is refused; items beyond the expected number are ignored. This check also
    // makes the fixed indexes below valid.
    if (elements.size() < nbElements)
        return false;
    const QString premier = elements.at(0).trimmed();
    if (!premier.isEmpty() && !EstAdresse(premier))
        return false;
    if (nbElements == 5 && !premier.isEmpty()
        && (!EstHexa(elements.at(3).trimmed(), 12) || !EstHexa(elements.at(4).trimmed(), 32)))
        return false;
    // Nothing is assigned before this point, so a refused file leaves both the variables and the
    // settings as they were.
    SiteFilmsUrlRecherche = elements.at(0);
    SiteFilmsUrlFilm = elements.at(1);
    SiteFilmsUrlVideo = elements.at(2);
    if (nbElements == 5) {
        SiteFilmsPartenaire = elements.at(3);
        SiteFilmsCleSecrete = elements.at(4);
    }
    // The run takes the file's items even with an empty first item; the settings do not.
    if (premier.isEmpty())
        return true;
    Ecrit(QStringLiteral("Allocine Search"), SiteFilmsUrlRecherche);
    Ecrit(QStringLiteral("Allocine Movie"), SiteFilmsUrlFilm);
    Ecrit(QStringLiteral("Allocine Video"), SiteFilmsUrlVideo);
    if (nbElements == 5) {
        Ecrit(Secrets::ReglagePartenaire, SiteFilmsPartenaire);
        Ecrit(Secrets::ReglageCleSecrete, SiteFilmsCleSecrete);
    }
    return true;
}

} // namespace

// The table ties each variable to its setting and default. It is built at the first call and lives
// to the end of the run, so the returned reference stays valid.
const QList<ReglageAdresse> &ReglagesAdresses()
{
    static const QList<ReglageAdresse> reglages = {
        {&AdresseServeur, QStringLiteral("Adresse Serveur"), QStringLiteral("http://www.cinariavelta.fr/")},
        {&AdresseAncienSite, QStringLiteral("Adresse Ancien Site"), QStringLiteral("http://ovrin.free.fr/")},
        {&AdresseSiteFilms, QStringLiteral("Adresse Site Films"), QStringLiteral("http://www.allocine.fr/")},
        {&SiteFilmsAdresseApi, QStringLiteral("Adresse Api Site Films"), QStringLiteral("http://api.allocine.fr/")},
        {&AdresseSiteJaquettes, QStringLiteral("Adresse Site Jaquettes"), QStringLiteral("http://www.dvdfr.com/")},
        {&AdresseTMDB, QStringLiteral("Adresse TheMovieDB"), QStringLiteral("https://api.themoviedb.org/")},
        {&AdressePageSiteFilms, QStringLiteral("Adresse Page Film Site Films"),
         QStringLiteral("http://www.allocine.fr/film/fichefilm_gen_cfilm=xxxxx.html")},
        {&AdresseVideoPartage, QStringLiteral("Adresse Video YouTube"),
         QStringLiteral("https://www.youtube.com/watch?v=xxxxx")},
    };
    return reglages;
}

void ChargeAdressesWeb()
{
    const cv::RegKey cle = Secrets::CleReglages();
    for (const ReglageAdresse &r : ReglagesAdresses()) {
        // A setting made of blanks alone counts as empty and takes the default.
        QString valeur = cle.value(r.reglage).trimmed();
        if (valeur.isEmpty()) {
            valeur = r.defaut;
            cle.setValue(r.reglage, valeur);
        }
        *r.variable = valeur;
    }
}

// The order is a contract with MajReglagesTMDB, which writes item i of the file under name i. The
// key must stay eighth, at index 7, since the first seven items are checked as addresses.
QStringList ReglagesTMDB()
{
    return {QStringLiteral("TheMovieDB Search"),       QStringLiteral("TheMovieDB SearchParPage"),
            QStringLiteral("TheMovieDB Infos"),        QStringLiteral("TheMovieDB Credits"),
            QStringLiteral("TheMovieDB DailyReports"), QStringLiteral("TheMovieDB IMGsmall"),
            QStringLiteral("TheMovieDB IMG Original"), Secrets::ReglageCleTMDB};
}

void ChargeSecrets()
{
    SiteFilmsPartenaire = Secrets::Lit(Secrets::ReglagePartenaire);
    SiteFilmsCleSecrete = Secrets::Lit(Secrets::ReglageCleSecrete);
    TMDBActif = !Secrets::Lit(Secrets::ReglageCleTMDB).isEmpty();
}

// The "?" is added as it is, so the address passed in must not carry a query already.
QString AvecHorodatage(const QString &adresse)
{
    return adresse + QStringLiteral("?temps=") + QString::number(Basic::Horodatage());
}

std::optional<QString> TelechargeTexte(const QString &adresse, const Echeance &echeance)
{
    UrlWeb = AvecHorodatage(adresse);
    QTemporaryFile copie(QDir(Systeme::DossierTemp()).filePath(QStringLiteral("cnrav-XXXXXX.txt")));
    if (!copie.open())
        return std::nullopt;
    // Opening reserved a unique name; the file is closed so that the download can write to that
    // path. It is deleted when `copie` goes out of scope, on every way out.
    copie.close();
    for (int tentative = 0; tentative < TentativesTelechargement && !echeance.depassee(); ++tentative) {
        const Web::Reponse reponse =
            Web::Download(QUrl(UrlWeb), copie.fileName(), echeance.delaiDans(Web::DelaiTelechargementMs));
        // A status other than 0 means the host spoke, even to report an error, so the silence
        // allowed by the deadline starts again in full.
        if (reponse.statut != 0)
            echeance.repond();
        // The windows repaint; a click waits until the look-ups are over, so that no window
        // opens in the middle of them.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (reponse.ok) {
            QFile fichier(copie.fileName());
            if (!fichier.open(QIODevice::ReadOnly))
                return std::nullopt;
            return Basic::LitTexte(fichier.readAll());
        }
    }
    return std::nullopt;
}

QStringList LitElementsTexte(const QString &texte)
{
    QStringList elements;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    auto finDeLigne = [&](qsizetype p) { return texte.at(p) == QLatin1Char('\r') || texte.at(p) == QLatin1Char('\n'); };
    // After an item, its separator: a comma, or one line break (CR LF counting as one).
    auto passeSeparateur = [&] {
        if (i < n && texte.at(i) == QLatin1Char(','))
            ++i;
        else if (i < n && texte.at(i) == QLatin1Char('\r'))
            i += (i + 1 < n && texte.at(i + 1) == QLatin1Char('\n')) ? 2 : 1;
        else if (i < n && texte.at(i) == QLatin1Char('\n'))
            ++i;
    };
    // Each turn yields one item and steps over one separator, so two separators in a row give an
    // empty item between them and later items keep their rank. For `"a,b" x,c` the items are `a,b`
    // and `c`.
    while (i < n) {
        while (i < n && (texte.at(i) == QLatin1Char(' ') || texte.at(i) == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        if (texte.at(i) == QLatin1Char('"')) {
            const qsizetype fin = texte.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote, the item runs to the end of the text.
            const qsizetype bout = fin < 0 ? n : fin;
            elements << texte.mid(i + 1, bout - i - 1);
            i = fin < 0 ? n : fin + 1;
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && texte.at(i) != QLatin1Char(',') && !finDeLigne(i))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte.at(i) != QLatin1Char(',') && !finDeLigne(i))
                ++i;
            // Blanks after an unquoted item are kept, which is why several callers trim.
            elements << texte.mid(debut, i - debut);
        }
        passeSeparateur();
    }
    // A separator at the very end opens no further item: `a,b,` gives two items, `a,b,,` gives
    // three, the last one empty.
    return elements;
}

void MajAdressesSiteFilms(const Echeance &echeance)
{
    if (!PingServeur(echeance))
        return;
    if (const auto texte = TelechargeTexte(AdresseServeur + QStringLiteral("data/allocine.txt"), echeance))
        LitFichierSiteFilms(*texte, 3);
    // Runs even when the older file was missing or refused. Coming second, the newer file's three
    // addresses replace those just read.
    MajAccesSiteFilms(echeance);
}

void MajAccesSiteFilms(const Echeance &echeance)
{
    if (!PingServeur(echeance))
        return;
    if (const auto texte = TelechargeTexte(AdresseServeur + QStringLiteral("data/allocinenew.txt"), echeance))
        LitFichierSiteFilms(*texte, 5);
}

void MajReglagesTMDB(const Echeance &echeance)
{
    if (!PingServeur(echeance))
        return;
    const auto texte = TelechargeTexte(AdresseServeur + QStringLiteral("data/themoviedb.txt"), echeance);
    if (texte) {
        const QStringList elements = LitElementsTexte(*texte);
        const QStringList reglages = ReglagesTMDB();
        // The seven addresses must be addresses: anything else is not the settings file.
        bool valable = !elements.isEmpty();
        // All addresses are checked before the first write, so a bad item cannot leave the
        // settings half updated. Empty items pass here and are skipped below, keeping the stored
        // value.
        for (qsizetype i = 0; i < std::min<qsizetype>(7, elements.size()); ++i)
            if (!elements.at(i).trimmed().isEmpty() && !EstAdresse(elements.at(i)))
                valable = false;
        if (valable) {
            for (qsizetype i = 0; i < std::min<qsizetype>(7, elements.size()); ++i)
                if (!elements.at(i).trimmed().isEmpty())
                    Ecrit(reglages.at(i), elements.at(i));
            // An empty key item clears the key; a file that stops before it leaves it alone.
            if (elements.size() >= 8)
                Ecrit(Secrets::ReglageCleTMDB, elements.at(7).trimmed());
        }
    }
    // Recomputed from the stored key even when the download failed or the file was refused.
    TMDBActif = !Secrets::Lit(Secrets::ReglageCleTMDB).isEmpty();
}

bool NotificationUrgente(const Echeance &echeance)
{
    InfoUrgenteAAfficher = false;
    if (!PingAncienSite(echeance))
        return false;
    const auto texte = TelechargeTexte(AdresseAncienSite + QStringLiteral("cinariavelta/cnranotification.txt"), echeance);
    if (!texte)
        return false;
    const QString premiere = texte->section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    const QStringList champs = premiere.split(QLatin1Char('|'));
    bool nombre = false;
    // Splitting an empty line still gives one field, so index 0 exists. The range test that
    // follows keeps the number within a qint16.
    const int numero = champs.at(0).trimmed().toInt(&nombre);
    // A line that does not start with a notice number is no notice (an error page, say).
    if (!nombre || numero < 0 || numero > 32767)
        return false;
    NumInfoUrgente = qint16(numero);
    TexteInfoUrgente = champs.value(1);
    const cv::RegKey cle = Secrets::CleReglages();
    if (NumInfoUrgente != 0) {
        const QString vu = cle.value(QStringLiteral("Infos Ovrin"));
        // With nothing stored, the last notice seen counts as 1: notice 1 is not announced, notice
        // 3 is.
        const double dernier = vu.isEmpty() ? 1 : Basic::Val(vu);
        const QString automatique = cle.value(QStringLiteral("Infos Ovrin Auto"));
        InfoUrgenteNouvelle = !automatique.isEmpty() && Basic::Val(automatique) != 0;
        if (NumInfoUrgente > dernier)
            InfoUrgenteAAfficher = true;
        // Number 2 is marked as seen at once and the flag just raised is taken back.
        if (NumInfoUrgente == 2) {
            cle.setValue(QStringLiteral("Infos Ovrin"), QStringLiteral("2"));
            InfoUrgenteAAfficher = false;
        }
        return true;
    }
    Dialogues::MsgBox(QStringLiteral("Notification urgente !\n\nSuite à un problème technique, le site web "
                                     "'Cinaria Velta' est temporairement inaccessible.\n\n"
                                     "Merci de votre compréhension."),
                      Dialogues::vbCritical, QStringLiteral("Cinaria Velta"));
    // Number 0 ends here. From now on PingServeur answers false, which stops the readers of the
    // maker's server, while PingAncienSite does not look at this flag.
    EnLigneActif = false;
    return true;
}

} // namespace Videotheque

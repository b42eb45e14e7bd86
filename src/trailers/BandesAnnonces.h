#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "Web.h"

#include <array>
#include <functional>

namespace Dao {
class Recordset;
}

// What the trailer windows do without a window: read the French film site's answers (cut
// between fixed markers, never parsed as JSON documents), search the video-sharing site's
// JSON API with its keys, download a trailer file with its progress, and write the trailer
// fields of the current film together with its change stamp.
namespace Videotheque::ba {

// --- Waiting for the web ------------------------------------------------------------------

// The web requests of the trailer windows wait as the program's other look-ups do: a server
// that has said nothing for SilenceWebMs (a connection taken and never answered) is given up,
// and the attempts of one look-up (the keys of a search, the three tries of a thumbnail) share
// DelaiWebMs in all. Each names the window's closing (`fermeture`, may be null): a click on
// the window's close button meanwhile gives the look-up up at once, and the window closes.
inline constexpr int SilenceWebMs = 5000;
inline constexpr int DelaiWebMs = 30000;
// The options of such a request.
Web::Options OptionsWeb(Systeme::Fermeture *fermeture = nullptr);


// --- The film site ------------------------------------------------------------------------

// The scratch file every exchange with the film site goes through.
inline const QString FichierBrouillon = QStringLiteral("cnravallocine.txt");
QString CheminBrouillon();

// The first line of a downloaded answer: up to the first carriage return (a line feed alone
// ends nothing), one character per byte, as the answers are read before their UTF-8 is decoded.
QString PremiereLigne(const QByteArray &octets);
// Downloads `adresse` into the scratch file (deleted first) and gives its first line; false
// when nothing could be fetched (no network, an error status, a refused address, the window
// closed).
bool ChargeBrouillon(const QString &adresse, QString &ligne, Systeme::Fermeture *fermeture = nullptr);

// One film of a search answer.
struct FilmSite
{
    QString code;
    QString titre;
    QString titreVo; // empty when the title of origin is not shown
    QString annee;
    QString realisateurs;
    QString acteurs;
    QString ligne;   // as the list shows it
    QString libelle; // the line without its actors
};

struct RechercheSite
{
    bool trouve = false; // false: a blank answer or one without any record end
    int nbFilms = 0;     // the records the answer holds, listed or not
    QList<FilmSite> films; // at most FilmsAffichesMax
};
inline constexpr int FilmsAffichesMax = 30;

// Reads a search answer (its first line, decoded from UTF-8).
RechercheSite LitRechercheSite(const QString &ligne);
// "1 Film trouvé", "12 Films trouvés", "35 Films trouvés (seulement les 30 premiers sont affichés)".
QString LegendeFilmsTrouves(int n);

struct BandeAnnonceSite
{
    QString code;
    QString titre;
    QString version; // read only when asked for
};

// The trailers (media of type 31003) of a film answer, in the answer's order, at most `max`.
// With `avecVersion` a trailer counts only when its version label is there too.
QList<BandeAnnonceSite> LitBandesAnnoncesSite(const QString &ligne, int max, bool avecVersion);
// The French versions first, each group in its order.
QList<BandeAnnonceSite> FrancaisDabord(const QList<BandeAnnonceSite> &liste);
// "0 Bande-Annonce", "1 Bande-Annonce", "3 Bandes-Annonces".
QString LegendeBandesAnnonces(int k);

// The address of the last ".mp4" file a video page names in its first line (escaped slashes
// written plain); empty when it names none.
QString AdresseMp4(const QString &ligne);
// The web trailers (the video site's links, the film site's videos) are web addresses: http
// or https, of at most LongueurMaxAdresseWeb characters; anything else (a local file, "data:",
// "javascript:") is not handed to the player. The French message that refuses `adresse`, or the
// empty text when it is one.
inline constexpr int LongueurMaxAdresseWeb = 2048;
QString RefusAdresseWeb(const QString &adresse);
// Whether a scraped address may be used: a web address on one of the film site's hosts.
bool AdresseSiteAdmise(const QString &adresse, const QStringList &hotes);
// The film site's hosts: those of its addresses in use and the setting "Hotes Site Films".
QStringList HotesSiteFilms();
// The video page of a media code.
QString PageVideo(const QString &codeMedia);
// checkMP4: the admitted ".mp4" address of the video page at `adresse`, or empty;
// `pageChargee` tells whether the page itself came.
QString VideoDeLaPage(const QString &adresse, bool *pageChargee = nullptr, Systeme::Fermeture *fermeture = nullptr);

// --- The video-sharing site ---------------------------------------------------------------------

struct VideoTrouvee
{
    QString id;
    QString titre;
    QString image;
};

// The settings of the search: the API's address (ending with "/") and the three keys, secrets.
inline const QString ReglageApiPartage = QStringLiteral("Adresse Api YouTube");
inline const QString ReglageLienCourt = QStringLiteral("Adresse Lien Court YouTube");
QString ReglageCle(int numero); // "YouTube Cle 1" .. "YouTube Cle 3"
QString AdresseApiPartage();
QStringList ClesPartage();
// The short link of a video id: the short-link address followed by the id, unless the text
// already holds that address.
QString LienVideo(const QString &id);
// What refuses recording the video `id` as the film's trailer, in French: its link refused as
// the player refuses it (RefusAdresseWeb), or an id that the field (LongueurIdVideo characters)
// cannot hold whole; empty when it may be recorded.
inline constexpr int LongueurIdVideo = 30;
QString RefusVideoPartage(const QString &id);
// How long the tool that gives a link's stream ("yt-dlp") may take: the setting
// "Délai yt-dlp", in seconds, 20 when it is missing or not a positive number.
inline const QString ReglageDelaiOutilFlux = QStringLiteral("Délai yt-dlp");
int DelaiOutilFluxMs();

// Downloads a thumbnail of the video site into `fichier`, up to `essais` attempts within
// DelaiWebMs in all (none after the window's closing). True when the file was written.
bool TelechargeVignette(const QString &adresse, const QString &fichier, int essais,
                        Systeme::Fermeture *fermeture = nullptr);

// The request of one search with one key.
QUrl RequetePartage(const QString &adresseApi, const QString &cle, const QString &texte);
// The query of "Recherche automatique".
QString TexteRechercheAuto(const QString &titreAffiche, const QString &titreVo, const QString &realisateur);

struct ReponsePartage
{
    bool lisible = false; // JSON with pageInfo.totalResults
    qint64 total = 0;
    QList<VideoTrouvee> videos; // the items of kind "youtube#video", in order
};
ReponsePartage LitReponsePartage(const QByteArray &corps);

struct RecherchePartage
{
    // Erreur: the service answered without a result count (an exceeded quota, a refused key);
    // SansReponse: no answer came at all (no network, the service out of reach); Abandon: the
    // window was closed meanwhile (nothing to tell).
    enum class Issue { Trouve, Aucune, Erreur, SansReponse, Abandon };
    Issue issue = Issue::Erreur;
    int cle = 0; // the key that answered, from 1
    QList<VideoTrouvee> videos;
    QString panne; // with SansReponse, why no answer came (French)
};
// Tries the keys in order, as long as one fails or finds nothing; a request that gets no
// answer at all ends the search, since another key cannot reach the service either.
RecherchePartage ChercheVideos(const QString &texte, const QString &adresseApi, const QStringList &cles,
                               Systeme::Fermeture *fermeture = nullptr);
// The message of a failed search, with its title.
struct MessagePartage
{
    QString texte;
    QString titre;
};
MessagePartage MessageEchecPartage(const RecherchePartage &r);

// --- Downloading a trailer --------------------------------------------------------------------

// The file name of a downloaded trailer, without folder nor extension: the stored title when
// the year is empty or already in it, else the stored form of the shown title with the year;
// then every letter after a blank (or first) upper case, the others lower case. Characters a
// file name cannot hold become "-".
QString NomBandeAnnonce(const QString &titreEnCours, const QString &titreAffiche, const QString &annee);
// A half goes to the even neighbour.
int Pourcentage(qint64 recu, qint64 total);

struct Transfert
{
    bool ok = false;
    bool annule = false; // the window was closed meanwhile: nothing written, nothing to tell
    QString erreur;
};
// The most a downloaded trailer may weigh, in megabytes: the setting "Taille Max Bande-Annonce",
// 500 when it is missing or not a positive number.
inline const QString ReglageTailleMaxBA = QStringLiteral("Taille Max Bande-Annonce");
qint64 TailleMaxBandeAnnonce();
// Why the file at `chemin` is not a video, in French (its first bytes are those of no video
// container the player reads), or the empty text when it is one.
QString RefusVideo(const QString &chemin);

// Downloads `adresse` into `destination`; `progression` is told the percentage (0 to 100, -1
// while the length is unknown) and the announced length. The file is written only when the
// whole answer came with a success status, within TailleMaxBandeAnnonce(), and is a video;
// otherwise nothing stays and `erreur` says what was refused.
Transfert TelechargeBandeAnnonce(const QString &adresse, const QString &destination,
                                 const std::function<void(int pourcent, qint64 annonce)> &progression = {},
                                 Systeme::Fermeture *fermeture = nullptr);

// --- The film's trailer fields ----------------------------------------------------------------

// The label of the folder of `chemin` when it is the trailers or the video-files folder, else
// empty.
QString LibelleDossier(const QString &chemin, const QString &repBandesAnnonces, const QString &repDivX);

// Checks what "Valider" on the local-file tab writes; the message to show, empty when good.
QString RefusFichierLocal(const QString &chemin, const QString &disque, bool pasDeVideo);

// Writes the fields of the current record of `rs` and its stamp in one edit.
void EcritChamps(Dao::Recordset &rs, const QList<std::pair<QString, QString>> &champs, const QString &marque);

} // namespace Videotheque::ba

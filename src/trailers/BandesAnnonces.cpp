/*
 * Finds film trailers on a film site and on YouTube, downloads them, and checks and names what is
 * kept. Site pages go through ChargeBrouillon, which saves the page in one shared draft file and
 * hands back its first line; the Lit functions and AdresseMp4 then cut that line up by searching
 * for fixed text marks. YouTube searches go from ChercheVideos to LitReponsePartage, and the
 * outcome is turned into a message by MessageEchecPartage. TelechargeBandeAnnonce receives a video
 * beside its destination and renames it into place only after RefusVideo accepts it. The Refus
 * functions return the message to show, and an empty text means accepted. No object keeps state
 * between calls: what persists is the draft file, the downloaded files and the settings, whose
 * defaults are written on first reading.
 */
#include "BandesAnnonces.h"

#include <QDeadlineTimer>

#include "ArticlesTitres.h"
#include "Basic.h"
#include "FormatsTexte.h"
#include "MarqueModif.h"
#include "Recordset.h"
#include "RequetesSiteFilms.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Web.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrlQuery>

#include <cmath>
#include <filesystem>

namespace Videotheque::ba {

namespace {

// The text between `debut` (first found from `depuis`) and the next `fin`, trimmed; empty
// when either is missing.
QString entre(const QString &texte, const QString &debut, const QString &fin, qsizetype depuis = 0)
{
    const qsizetype d = texte.indexOf(debut, depuis);
    if (d < 0)
        return {};
    const qsizetype f = texte.indexOf(fin, d + debut.size());
    if (f < 0)
        return {};
    return texte.mid(d + debut.size(), f - d - debut.size()).trimmed();
}

// Moves on by one character after a match, so overlapping occurrences count too: "}]}" is found
// twice in "}]}]}".
qsizetype compte(const QString &texte, const QString &cherche)
{
    qsizetype n = 0;
    for (qsizetype p = texte.indexOf(cherche); p >= 0; p = texte.indexOf(cherche, p + 1))
        ++n;
    return n;
}

// LitRechercheSite relies on this mark closing a film's record. It serves both to count the films
// and to bound the text in which a film's fields are looked up.
const QString FinFilm = QStringLiteral("}]}");
const QString DebutPremier = QStringLiteral("{\"code\":");
const QString DebutSuivant = QStringLiteral(",{\"code\":");
const QString MarqueTitre = QStringLiteral("title\":\"");
const QString MarqueCode = QStringLiteral("code\":");
const QString MarqueBA = QStringLiteral(":31003");
const QString MarqueVersion = QStringLiteral("$\":\"");

// A setting that is absent or blank is written back with its default, so reading it also creates
// it. Callers therefore get the default rather than an empty text.
QString valeurReglage(const QString &nom, const QString &defaut)
{
    const cv::RegKey cle = Secrets::CleReglages();
    QString valeur = cle.value(nom).trimmed();
    if (valeur.isEmpty()) {
        valeur = defaut;
        cle.setValue(nom, valeur);
    }
    return valeur;
}

} // namespace

QString CheminBrouillon()
{
    return QDir(Systeme::DossierTemp()).filePath(FichierBrouillon);
}

// Cuts at the first CR only: a text whose lines end with LF alone comes back whole. Latin-1 turns
// each byte into one character, so no byte sequence can make the conversion fail.
QString PremiereLigne(const QByteArray &octets)
{
    const qsizetype cr = octets.indexOf('\r');
    return QString::fromLatin1(cr < 0 ? octets : octets.left(cr));
}

Web::Options OptionsWeb(Systeme::Fermeture *fermeture)
{
    Web::Options o;
    o.silenceMs = SilenceWebMs;
    o.fermeture = fermeture;
    return o;
}

// Makes up to `essais` attempts under one common time limit, so more attempts do not lengthen the
// longest wait. The target file is deleted before an attempt: after a failure, an image that was
// there earlier is gone.
bool TelechargeVignette(const QString &adresse, const QString &fichier, int essais, Systeme::Fermeture *fermeture)
{
    const QUrl url(adresse.trimmed());
    if (url.isEmpty())
        return false;
    const QDeadlineTimer fin(DelaiWebMs);
    for (int i = 0; i < essais && !fin.hasExpired(); ++i) {
        QFile::remove(fichier);
        // The limit can run out between the loop's test and this call, hence the floor of 1 ms for
        // the time passed on.
        const Web::Reponse r = Web::Download(url, fichier, OptionsWeb(fermeture),
                                             int(qMax<qint64>(1, fin.remainingTime())), Web::TailleMaxReponse);
        if (r.ok)
            return true;
        // A cancelled transfer ends the attempts, as trying again would go against the request to
        // stop.
        if (r.annulee)
            break;
    }
    return false;
}

// The draft has the same path at each call, so a second load replaces the page of the first: use
// `ligne`, not the file, once this returns. Both are emptied before the download, so a failure
// cannot leave the previous page to be read as the new one. True means the page was received and
// read, even if its first line is empty.
bool ChargeBrouillon(const QString &adresse, QString &ligne, Systeme::Fermeture *fermeture)
{
    ligne.clear();
    const QString chemin = CheminBrouillon();
    QFile::remove(chemin);
    // A closing asked lets nothing run before the window closes.
    if (fermeture && fermeture->demandee())
        return false;
    // Pending events are handled here, so other handlers of the program may run before the
    // download starts.
    QCoreApplication::processEvents();
    const QUrl url(adresse.trimmed());
    if (!Web::Download(url, chemin, OptionsWeb(fermeture), DelaiWebMs, Web::TailleMaxReponse).ok)
        return false;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    ligne = PremiereLigne(f.readAll());
    return true;
}

// `nbFilms` counts the closing marks of the whole line, while `films` stops at FilmsAffichesMax
// and leaves out records without a title. The two numbers can differ, and `trouve` can be true
// with an empty list.
RechercheSite LitRechercheSite(const QString &ligne)
{
    RechercheSite r;
    if (ligne.trimmed().isEmpty() || !ligne.contains(FinFilm))
        return r;
    r.trouve = true;
    r.nbFilms = int(compte(ligne, FinFilm));
    qsizetype pos = 0;
    for (int i = 1; i <= r.nbFilms && r.films.size() < FilmsAffichesMax; ++i) {
        // The first record has no comma before it and the later ones do. Since `pos` stays on the
        // closing mark of the previous film, the search meets the comma that follows that mark.
        const qsizetype debut = ligne.indexOf(i == 1 ? DebutPremier : DebutSuivant, pos);
        if (debut < 0)
            break;
        const qsizetype fin = ligne.indexOf(FinFilm, debut);
        if (fin < 0)
            break;
        pos = fin;
        // Limiting the lookups to this film's own text makes a missing field come back empty
        // instead of taking the value of the next film.
        const QString fiche = ligne.mid(debut, fin - debut);
        FilmSite f;
        // DebutPremier also fits the later records, because their opening mark is the same text
        // after a comma.
        f.code = entre(fiche, DebutPremier, QStringLiteral(",\""));
        f.titre = entre(fiche, MarqueTitre, QStringLiteral("\",\""));
        f.titreVo = entre(fiche, QStringLiteral("originalTitle\":\""), QStringLiteral("\",\""));
        f.annee = entre(fiche, QStringLiteral("productionYear\":"), QStringLiteral(",\""));
        f.realisateurs = entre(fiche, QStringLiteral("directors\":\""), QStringLiteral("\""));
        f.acteurs = entre(fiche, QStringLiteral("actors\":\""), QStringLiteral("\""));
        // A film known only by its original title shows it as the main title, and the other is
        // cleared so that the label does not give it twice.
        if (f.titre.isEmpty() && !f.titreVo.isEmpty()) {
            f.titre = f.titreVo;
            f.titreVo.clear();
        }
        if (f.titre.isEmpty())
            continue;
        // The label has two spaces before the first dash in both cases: "Titre" of 1990 without an
        // original title gives "Titre  - 1990 - de " followed by the directors, and with one it
        // gives "Titre (Title)  - 1990 - de ".
        const QString s = f.titreVo.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" (") + f.titreVo + QStringLiteral(") ");
        f.libelle = f.titre + s + QStringLiteral(" - ") + f.annee + QStringLiteral(" - de ") + f.realisateurs;
        f.ligne = f.libelle + QStringLiteral(" avec ") + f.acteurs;
        r.films.append(f);
    }
    return r;
}

// Zero and one take the singular. The 30 is written in the text itself, so it has to change
// together with FilmsAffichesMax.
QString LegendeFilmsTrouves(int n)
{
    const QString s = n > 1 ? QStringLiteral("s") : QString();
    QString t = QString::number(n) + QStringLiteral(" Film") + s + QStringLiteral(" trouvé") + s;
    if (n > FilmsAffichesMax)
        t += QStringLiteral(" (seulement les 30 premiers sont affichés)");
    return t;
}

// Starts from the mark of the media type, goes back to the code of the media it belongs to, then
// forward to the title and, with `avecVersion`, to the version. A missing piece ends the reading,
// and the trailers already gathered are returned.
QList<BandeAnnonceSite> LitBandesAnnoncesSite(const QString &ligne, int max, bool avecVersion)
{
    QList<BandeAnnonceSite> liste;
    qsizetype p = 0;
    while (liste.size() < max) {
        const qsizetype m = ligne.indexOf(MarqueBA, p);
        if (m < 0)
            break;
        // The last "code" before the type's own key ("code" just before the mark).
        const qsizetype limite = m - 6 - 4;
        // With the mark at 100, the type's own word "code" starts at 95. The search backwards
        // starts at 90, where a match ends just before the quote that opens that key. A negative
        // limit must not reach lastIndexOf, which would count it from the end of the line.
        const qsizetype c = limite < 0 ? -1 : ligne.lastIndexOf(QStringLiteral("code"), limite);
        if (c < 0)
            break;
        const qsizetype d = ligne.indexOf(MarqueCode, c);
        if (d < 0)
            break;
        BandeAnnonceSite ba;
        ba.code = entre(ligne, MarqueCode, QStringLiteral(","), d);
        const qsizetype t = ligne.indexOf(MarqueTitre, d);
        if (t < 0)
            break;
        ba.titre = entre(ligne, MarqueTitre, QStringLiteral("\","), t);
        qsizetype suite = t;
        if (avecVersion) {
            const qsizetype v = ligne.indexOf(MarqueVersion, t);
            if (v < 0)
                break;
            ba.version = entre(ligne, MarqueVersion, QStringLiteral("\"}"), v);
            suite = v;
        }
        liste.append(ba);
        // A title written before its type would find the same mark again.
        p = std::max(suite, m + MarqueBA.size());
    }
    return liste;
}

// The order inside both groups is kept. Trailers read without their version have an empty one and
// go to the second group, so such a list comes back unchanged.
QList<BandeAnnonceSite> FrancaisDabord(const QList<BandeAnnonceSite> &liste)
{
    QList<BandeAnnonceSite> francais;
    QList<BandeAnnonceSite> autres;
    for (const BandeAnnonceSite &b : liste)
        (b.version == QStringLiteral("Français") ? francais : autres).append(b);
    return francais + autres;
}

QString LegendeBandesAnnonces(int k)
{
    const QString s = k > 1 ? QStringLiteral("s") : QString();
    return QString::number(k) + QStringLiteral(" Bande") + s + QStringLiteral("-Annonce") + s;
}

// The last ".mp4" of the line decides the result. Its address is taken from the nearest "&quot;"
// before it, and the extension is added back at the end.
QString AdresseMp4(const QString &ligne)
{
    const QString mp4 = QStringLiteral(".mp4");
    const QString quot = QStringLiteral("&quot;");
    QString resultat;
    for (qsizetype e = ligne.indexOf(mp4); e >= 0; e = ligne.indexOf(mp4, e + 4)) {
        // With ".mp4" at 100, the six characters of "&quot;" may start at 91 at the latest, which
        // leaves at least three characters for the address (97 to 99). Below 9 the position would
        // be negative and lastIndexOf would count from the end.
        const qsizetype q = e - 9 < 0 ? -1 : ligne.lastIndexOf(quot, e - 9);
        if (q < 0) {
            resultat.clear();
            continue;
        }
        QString candidat = ligne.mid(q + quot.size(), e - q - quot.size()).trimmed();
        const qsizetype double_ = candidat.indexOf(QStringLiteral("\\/\\/"));
        if (double_ >= 0)
            candidat.replace(double_, 4, QStringLiteral("//"));
        // The page writes its slashes escaped: "\/v\/a" becomes "/v/a".
        candidat.replace(QStringLiteral("\\/"), QStringLiteral("/"));
        resultat = candidat + mp4;
    }
    return resultat;
}

// The tests run from length to credentials to form, and the first that fails gives the message. An
// empty result means the address may be read.
QString RefusAdresseWeb(const QString &adresse)
{
    const QString a = adresse.trimmed();
    // The address as the message shows it: its beginning, in one line, without the user and
    // password it may name.
    const QString montree = Web::AdresseSansIdentifiants(a);
    QString vue = montree.left(120);
    // Format characters include the invisible marks that change the direction of writing, which
    // could show the address in another order than the real one.
    for (QChar &c : vue)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    if (montree.size() > vue.size())
        vue += QStringLiteral("…");
    if (a.size() > LongueurMaxAdresseWeb)
        return QStringLiteral("L'adresse de la Bande-Annonce « %1 » est trop longue (%2 caractères, %3 au plus) : "
                              "elle n'est pas lue.")
            .arg(vue)
            .arg(a.size())
            .arg(LongueurMaxAdresseWeb);
    if (Web::AdresseAvecIdentifiants(a))
        return QStringLiteral("L'adresse de la Bande-Annonce « %1 » contient un nom d'utilisateur ou un mot de passe : "
                              "elle n'est pas lue.")
            .arg(vue);
    if (!Web::AdresseWebValide(a))
        return QStringLiteral("L'adresse de la Bande-Annonce « %1 » n'est pas une adresse web (http ou https) : "
                              "elle n'est pas lue.")
            .arg(vue);
    return {};
}

// A host is admitted when it equals an entry or is a subdomain of it. The added dot matters:
// "exemple.fr" admits "video.exemple.fr" but not "monexemple.fr". Case is ignored, and blank
// entries are skipped, as they would otherwise reduce the test to a final dot.
bool AdresseSiteAdmise(const QString &adresse, const QStringList &hotes)
{
    if (!RefusAdresseWeb(adresse).isEmpty())
        return false;
    // In strict mode a malformed address is not repaired: it gives an invalid URL with no host,
    // refused just below.
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    const QString hote = url.host().toLower();
    if (hote.isEmpty())
        return false;
    for (const QString &h : hotes) {
        const QString admis = h.trimmed().toLower();
        if (!admis.isEmpty() && (hote == admis || hote.endsWith(QLatin1Char('.') + admis)))
            return true;
    }
    return false;
}

// Combines the hosts of the three site addresses with those of a setting, whose entries may be
// separated by spaces, commas or semicolons. An address from which no host can be read adds
// nothing.
QStringList HotesSiteFilms()
{
    QStringList hotes;
    for (const QString &adresse : {AdresseSiteFilms, SiteFilmsAdresseApi, SiteFilmsUrlVideo}) {
        const QString h = QUrl(adresse.trimmed()).host();
        if (!h.isEmpty())
            hotes.append(h);
    }
    // The site's pages name their videos on its media host.
    hotes += valeurReglage(QStringLiteral("Hotes Site Films"), QStringLiteral("allocine.fr acsta.net"))
                 .split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    return hotes;
}

QString PageVideo(const QString &codeMedia)
{
    return QString(SiteFilmsUrlVideo).replace(QStringLiteral("xxxxx"), codeMedia);
}

// The result is empty both when the page did not load and when it names no admitted video;
// `pageChargee`, which may be null, tells the two apart. The address comes from the content of a
// page, so its host is compared with the list before it is returned.
QString VideoDeLaPage(const QString &adresse, bool *pageChargee, Systeme::Fermeture *fermeture)
{
    QString ligne;
    const bool chargee = ChargeBrouillon(adresse, ligne, fermeture);
    if (pageChargee)
        *pageChargee = chargee;
    if (!chargee)
        return {};
    const QString video = AdresseMp4(ligne);
    return AdresseSiteAdmise(video, HotesSiteFilms()) ? video : QString();
}

// A number other than 1 or 2 gives the third setting.
QString ReglageCle(int numero)
{
    switch (numero) {
    case 1:
        return Secrets::ReglageClePartage1;
    case 2:
        return Secrets::ReglageClePartage2;
    default:
        return Secrets::ReglageClePartage3;
    }
}

QString AdresseApiPartage()
{
    return valeurReglage(ReglageApiPartage, QStringLiteral("https://www.googleapis.com/"));
}

// The list has three entries in the order of their numbers, whatever they contain. ChercheVideos
// reports a key as its position plus one, so dropping an entry here would shift that number.
QStringList ClesPartage()
{
    QStringList cles;
    for (int i = 1; i <= 3; ++i)
        cles.append(Secrets::Lit(ReglageCle(i)));
    return cles;
}

// An identifier that already contains the short address is returned as it is, which avoids a
// double prefix.
QString LienVideo(const QString &id)
{
    const QString court = valeurReglage(ReglageLienCourt, QStringLiteral("https://youtu.be/"));
    return id.contains(court) ? id : court + id;
}

// The complete link is checked first, then the identifier alone against its own limit. An
// identifier given as a full link is measured with its prefix.
QString RefusVideoPartage(const QString &id)
{
    if (const QString refus = RefusAdresseWeb(LienVideo(id)); !refus.isEmpty())
        return refus;
    if (id.size() > LongueurIdVideo)
        return QStringLiteral("L'identifiant de la vidéo YouTube « %1… » est trop long (%2 caractères, %3 au plus) : "
                              "il n'est pas enregistré.")
            .arg(id.left(LongueurIdVideo))
            .arg(id.size())
            .arg(LongueurIdVideo);
    return {};
}

// The setting is in seconds and the result in milliseconds: "90" gives 90000. Text that is not a
// whole number, zero and negative values give 20 seconds, and the ceiling of 3600 keeps the
// product well within an int.
int DelaiOutilFluxMs()
{
    bool nombre = false;
    const int s = valeurReglage(ReglageDelaiOutilFlux, QStringLiteral("20")).toInt(&nombre);
    return (nombre && s > 0 ? std::min(s, 3600) : 20) * 1000;
}

QUrl RequetePartage(const QString &adresseApi, const QString &cle, const QString &texte)
{
    QString base = adresseApi.trimmed();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl url(base + QStringLiteral("youtube/v3/search"));
    // Strict mode takes the query as already encoded, which is why the key and the text go through
    // Web::Encode before being joined.
    url.setQuery(QStringLiteral("part=snippet&key=") + Web::Encode(cle) + QStringLiteral("&maxResults=10&q=")
                     + Web::Encode(texte),
                 QUrl::StrictMode);
    return url;
}

QString TexteRechercheAuto(const QString &titreAffiche, const QString &titreVo, const QString &realisateur)
{
    return QStringLiteral("Bande-Annonce trailer ") + titreAffiche + QLatin1Char(' ') + titreVo.trimmed()
        + QLatin1Char(' ') + InversePrenomNom(cv::Value(realisateur.trimmed())).toString();
}

// `lisible` stays false when the body is not a JSON object or has no result count. That is how
// ChercheVideos tells a refused request from a search that found nothing.
ReponsePartage LitReponsePartage(const QByteArray &corps)
{
    ReponsePartage r;
    QJsonParseError erreur{};
    const QJsonDocument doc = QJsonDocument::fromJson(corps, &erreur);
    if (erreur.error != QJsonParseError::NoError || !doc.isObject())
        return r;
    const QJsonObject racine = doc.object();
    const QJsonValue total = racine.value(QStringLiteral("pageInfo")).toObject().value(QStringLiteral("totalResults"));
    if (total.isUndefined())
        return r;
    r.lisible = true;
    // The count is accepted as a number or as text.
    r.total = total.isString() ? qint64(Basic::Val(total.toString())) : total.toInteger();
    for (const QJsonValue &v : racine.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = v.toObject();
        const QJsonObject id = item.value(QStringLiteral("id")).toObject();
        // Results that are not videos are left out, so `videos` can be empty although `total` is
        // positive. Missing fields further down the object simply read as empty text.
        if (id.value(QStringLiteral("kind")).toString() != QLatin1String("youtube#video"))
            continue;
        const QJsonObject extrait = item.value(QStringLiteral("snippet")).toObject();
        r.videos.append({id.value(QStringLiteral("videoId")).toString(), extrait.value(QStringLiteral("title")).toString(),
                         extrait.value(QStringLiteral("thumbnails"))
                             .toObject()
                             .value(QStringLiteral("medium"))
                             .toObject()
                             .value(QStringLiteral("url"))
                             .toString()});
    }
    return r;
}

// Tries the keys in order and stops at the first whose answer counts at least one result.
// Cancelling, or getting no HTTP status, ends the search at once without trying the other keys.
// The time limit is common to all the requests.
RecherchePartage ChercheVideos(const QString &texte, const QString &adresseApi, const QStringList &cles,
                               Systeme::Fermeture *fermeture)
{
    RecherchePartage r;
    Web::Options options = OptionsWeb(fermeture);
    options.entetes = {{"Content-Type", "application/json"},
                       {"User-Agent", "Mozilla/5.0 (Windows NT 6.1; rv:2.0b7pre) Gecko/20100921 Firefox/4.0b7pre"}};
    bool derniereRatee = true;
    const QDeadlineTimer fin(DelaiWebMs);
    for (int i = 0; i < cles.size(); ++i) {
        const Web::Reponse reponse = Web::Get(RequetePartage(adresseApi, cles.at(i), texte), options,
                                              int(qMax<qint64>(1, fin.remainingTime())));
        if (reponse.annulee) {
            r.issue = RecherchePartage::Issue::Abandon;
            return r;
        }
        if (reponse.statut == 0) {
            r.issue = RecherchePartage::Issue::SansReponse;
            r.panne = reponse.erreur;
            return r;
        }
        // An exceeded quota or a refused key answers with an error status and no result count.
        const ReponsePartage lu = LitReponsePartage(reponse.corps);
        derniereRatee = !lu.lisible;
        if (!lu.lisible || lu.total <= 0)
            continue;
        // Numbered from 1, as ReglageCle expects.
        r.cle = i + 1;
        r.videos = lu.videos;
        // The count may cover only results that are not videos; the outcome is then Aucune and the
        // remaining keys are not tried.
        r.issue = r.videos.isEmpty() ? RecherchePartage::Issue::Aucune : RecherchePartage::Issue::Trouve;
        return r;
    }
    // The last key tried decides: a readable answer with zero results followed by an unreadable
    // one gives Erreur, the reverse gives Aucune. With no key at all the flag keeps its initial
    // value and the outcome is Erreur.
    r.issue = derniereRatee ? RecherchePartage::Issue::Erreur : RecherchePartage::Issue::Aucune;
    return r;
}

MessagePartage MessageEchecPartage(const RecherchePartage &r)
{
    switch (r.issue) {
    case RecherchePartage::Issue::Erreur:
        return {QStringLiteral("Erreur de récupération !\r\nNombre de demandes dépassé, veuillez réessayer demain."),
                QStringLiteral("Accès Youtube")};
    case RecherchePartage::Issue::SansReponse:
        return {QStringLiteral("Erreur de récupération !\r\nYouTube ne répond pas : ") + r.panne
                    + QStringLiteral("\r\nVérifiez la connexion à Internet, puis réessayez."),
                QStringLiteral("Accès Youtube")};
    case RecherchePartage::Issue::Aucune:
        return {QStringLiteral("Aucune vidéo trouvée !"), QStringLiteral("Youtube")};
    // Success and cancelling need no message, so the caller receives empty texts.
    case RecherchePartage::Issue::Trouve:
    case RecherchePartage::Issue::Abandon:
        break;
    }
    return {};
}

// The year is added only when known and not already in the current title. A film titled "1984"
// from 1984 therefore keeps its title as it is.
QString NomBandeAnnonce(const QString &titreEnCours, const QString &titreAffiche, const QString &annee)
{
    QString nom;
    if (annee.trimmed().isEmpty() || titreEnCours.contains(annee.trimmed())) {
        nom = titreEnCours;
    } else {
        QString t = titreAffiche + QStringLiteral(" (") + annee.trimmed() + QLatin1Char(')');
        nom = ArticleEnFin(t);
    }
    QString casse;
    casse.reserve(nom.size());
    bool debut = true;
    for (const QChar c : nom) {
        // Only the first character and those after a space become capitals, and the rest is
        // lowered: "L'AMI (VF)" gives "L'ami (vf)".
        casse += debut ? c.toUpper() : c.toLower();
        debut = c == QLatin1Char(' ');
    }
    // Slashes, backslashes and colons would separate folders or drives if the name were used in a
    // path.
    for (QChar &c : casse) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    return casse.trimmed();
}

// Returns -1 when the total is unknown. Halves go to the even number in the default rounding mode:
// 1 of 200 gives 0 and 3 of 200 gives 2. The result can exceed 100, so the caller limits it.
int Pourcentage(qint64 recu, qint64 total)
{
    if (total <= 0)
        return -1;
    return int(std::nearbyint(double(recu) * 100.0 / double(total)));
}

qint64 TailleMaxBandeAnnonce()
{
    bool nombre = false;
    const qint64 mo = valeurReglage(ReglageTailleMaxBA, QStringLiteral("500")).toLongLong(&nombre);
    // The setting is in megabytes: the default of 500 gives 524288000 bytes. The ceiling of
    // 1048576 gives 2 to the power 40, so a huge setting cannot overflow the product, computed in
    // 64 bits.
    return (nombre && mo > 0 ? std::min<qint64>(mo, 1LL << 20) : 500) * 1024 * 1024;
}

namespace {

// Whether `debut` holds `signature` (its bytes, NULs included) at `position`.
template<std::size_t N> bool Signature(const QByteArray &debut, qsizetype position, const char (&signature)[N])
{
    // N includes the NUL that ends the literal, hence N - 1. Giving the length explicitly keeps
    // the NULs inside a signature, where a plain C string would stop. A text too short at that
    // position yields fewer bytes and does not match.
    return debut.mid(position, qsizetype(N - 1)) == QByteArray(signature, qsizetype(N - 1));
}

} // namespace

// Judges by the first bytes, not by the extension, and does not prove that the rest can be played.
// A file that cannot be opened leaves `debut` empty and is refused.
QString RefusVideo(const QString &chemin)
{
    QFile f(chemin);
    QByteArray debut;
    if (f.open(QIODevice::ReadOnly))
        debut = f.read(16);
    const auto a = [&debut](qsizetype position, const auto &signature) { return Signature(debut, position, signature); };
    // Twelve bytes are needed because the longest reach, "AVI " at 8, ends there. The MPEG-TS mark
    // is a single byte, the letter G, so it must appear again at 188, the start of the next
    // packet.
    const bool video = debut.size() >= 12
        && (a(4, "ftyp") || a(4, "moov") || a(4, "mdat") || a(4, "free") || a(4, "wide") || a(4, "skip") // MP4, MOV
            || a(0, "\x1a\x45\xdf\xa3")                                                              // MKV, WebM
            || (a(0, "RIFF") && a(8, "AVI "))                                                          // AVI
            || a(0, "\x00\x00\x01\xba") || a(0, "\x00\x00\x01\xb3")                                  // MPEG
            || (a(0, "\x47") && f.seek(188) && f.read(1) == QByteArray("\x47", 1))                        // MPEG-TS
            || a(0, "\x30\x26\xb2\x75\x8e\x66\xcf\x11")                                              // WMV
            || a(0, "FLV") || a(0, "OggS"));
    if (video)
        return {};
    return QStringLiteral("Le fichier reçu n'est pas une vidéo : il n'a pas été gardé.");
}

// The result is ok only when the video was received, recognised and put in place. On a failure
// before the rename the existing destination is untouched, and the temporary file is deleted when
// `recu` goes out of scope.
Transfert TelechargeBandeAnnonce(const QString &adresse, const QString &destination,
                                 const std::function<void(int, qint64)> &progression, Systeme::Fermeture *fermeture)
{
    Transfert t;
    // A trailer file takes its time on a slow line; a server that stops answering does not.
    Web::Options options = OptionsWeb(fermeture);
    // The callback gets the percentage and the announced size, with -1 as percentage when the
    // server gives no size. The limit of 100 covers a server that sends more than it announced.
    // `progression` is captured by reference, which holds because the download ends before this
    // function returns.
    if (progression)
        options.progression = [&progression](qint64 recu, qint64 annonce) {
            // Called from the transfer's own event loop, which repaints the window.
            progression(annonce > 0 ? std::min(100, Pourcentage(recu, annonce)) : -1, annonce);
        };
    const qint64 tailleMax = TailleMaxBandeAnnonce();
    // Received beside the destination, which a trailer downloaded before may hold: that one
    // is replaced only by a video that passed the check.
    QTemporaryFile recu(destination + QStringLiteral(".XXXXXX"));
    if (!recu.open()) {
        t.erreur = QStringLiteral("Le dossier des Bandes-Annonces ne peut pas être écrit.");
        return t;
    }
    // Closing keeps the reserved name and lets the download write to the file by that name.
    recu.close();
    const Web::Reponse r = Web::Download(QUrl(adresse), recu.fileName(), options, Web::DelaiTelechargementMs, tailleMax);
    t.ok = r.ok;
    t.annule = r.annulee;
    t.erreur = r.erreur;
    if (r.tropGrand)
        t.erreur = QStringLiteral("La Bande-Annonce dépasse la taille admise (%1 Mo, réglage « %2 ») : elle n'a pas été "
                                  "gardée.")
                       .arg(tailleMax / (1024 * 1024))
                       .arg(ReglageTailleMaxBA);
    if (t.ok) {
        // Whatever the server sent is kept only when it is a video.
        if (const QString refus = RefusVideo(recu.fileName()); !refus.isEmpty()) {
            t.ok = false;
            t.erreur = refus;
        } else {
            // As any file of the folder, not the private file the name was reserved with.
            QFile::setPermissions(recu.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                       | QFileDevice::ReadOther);
            std::error_code e;
            // This rename replaces an existing file, which QFile::rename refuses to do. Being in
            // the same folder, the two names need no copy between volumes, and the error code form
            // reports a failure without an exception.
            std::filesystem::rename(std::filesystem::path(recu.fileName().toStdU16String()),
                                    std::filesystem::path(destination.toStdU16String()), e);
            if (e) {
                t.ok = false;
                t.erreur = QStringLiteral("La Bande-Annonce reçue n'a pas pu remplacer le fichier « %1 ».")
                               .arg(QDir::toNativeSeparators(destination));
            }
        }
    }
    // The transfer may already have announced 100 before the check and the rename. This last call,
    // with -1 as size, comes only once the file is in place.
    if (t.ok && progression)
        progression(100, -1);
    return t;
}

// Compares the file's own folder, so a file in a subfolder gets no label. Case and the kind of
// slash are ignored: "D:\BA\x.mp4" matches "d:/ba", as both become "d:/ba/" for the comparison. If
// the two folders are the same, the first label wins.
QString LibelleDossier(const QString &chemin, const QString &repBandesAnnonces, const QString &repDivX)
{
    const qsizetype barre = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
    const QString dossier = chemin.left(barre + 1);
    const auto meme = [&dossier](QString rep) {
        if (rep.isEmpty())
            return false;
        if (!rep.endsWith(QLatin1Char('/')) && !rep.endsWith(QLatin1Char('\\')))
            rep += QLatin1Char('/');
        const auto norme = [](QString s) { return s.replace(QLatin1Char('\\'), QLatin1Char('/')); };
        return norme(dossier).compare(norme(rep), Qt::CaseInsensitive) == 0;
    };
    if (meme(repBandesAnnonces))
        return QStringLiteral("[Répertoires des Bandes Annonces]");
    if (meme(repDivX))
        return QStringLiteral("[Répertoires des DivX]");
    return {};
}

// With `pasDeVideo` nothing is required and the other values are not looked at. Otherwise the
// first failing test gives the message; a disc title of 40 characters passes and one of 41 does
// not, outer spaces not counted.
QString RefusFichierLocal(const QString &chemin, const QString &disque, bool pasDeVideo)
{
    if (pasDeVideo)
        return {};
    if (disque.trimmed().size() > 40)
        return QStringLiteral("Le titre du CD-Rom est trop long (40 caractères max)");
    if (chemin.trimmed().isEmpty())
        return QStringLiteral("Vous devez sélectionner un fichier vidéo");
    if (disque.trimmed().isEmpty())
        return QStringLiteral("Vous devez saisir un titre de CD-Rom");
    return {};
}

// Changes the current record, so the caller must have placed `rs` on it. The two modification
// fields are set after those of `champs` and replace a value given there under the same name.
void EcritChamps(Dao::Recordset &rs, const QList<std::pair<QString, QString>> &champs, const QString &marque)
{
    rs.edit();
    try {
        for (const auto &[nom, valeur] : champs)
            rs.setValue(nom, valeur);
        rs.setValue(QStringLiteral("dtmodif"), TexteHorodatage(QDateTime::currentDateTime()));
        rs.setValue(QStringLiteral("dtmodiftxt"), marque);
        rs.update();
    } catch (...) {
        // A failure must not leave the recordset in the middle of an edit. The mode is tested
        // first because the edit may already be over when the exception arrives; the same
        // exception then goes on to the caller.
        if (rs.editMode() != Dao::EditMode::None)
            rs.cancelUpdate();
        throw;
    }
}

} // namespace Videotheque::ba

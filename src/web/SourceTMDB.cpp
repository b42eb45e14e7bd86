/*
 * Searches The Movie DB through its JSON interface and fills the fields of a film entry from the
 * film picked. Cherche keeps its rows in m_resultats and Recupere finds the picked one again by
 * its displayed text, so a search has to come first. Recupere then lets Credits and Infos ask for
 * the film by its identifier and write their fields, and fetches the small poster; PrepareAffiche
 * later uses the poster path stored there for the full-size one. RecupJSON carries the JSON
 * requests and turns a failure into a French reason. The export counting stands apart and ends in
 * two settings.
 */
#include "SourceTMDB.h"

#include "ArticlesTitres.h"
#include "CodesPays.h"
#include "Dialogues.h"
#include "FilmWeb.h"
#include "FormatsTexte.h"
#include "Newmov.h"
#include "RegistreVideotheque.h"
#include "Secrets.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"
#include "Web.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <zlib.h>

#include <memory>

namespace FilmWeb {

namespace {

const QString TitreRecherche = QStringLiteral("Recherche The Movie DB");

// Gives a string as it is and a number as whole decimal text; null, a missing key or another kind
// of value gives an empty text, so callers need no test of their own before using a field.
QString Texte(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    // JSON numbers are held as doubles. Going through qint64 writes 1234567 as "1234567", where
    // the default text of a double would be "1.23457e+06" and useless as an identifier.
    if (v.isDouble())
        return QString::number(qint64(v.toDouble()));
    return {};
}

// The text of an error answer: the service says why in its "status_message".
QString RaisonHttp(const Web::Reponse &r)
{
    QString raison;
    switch (r.statut) {
    case 401:
        raison = QStringLiteral("la clé d'accès a été refusée");
        break;
    case 404:
        raison = QStringLiteral("l'adresse demandée n'existe pas");
        break;
    case 429:
        raison = QStringLiteral("trop de demandes, ressayez dans quelques instants");
        break;
    default:
        // 500 and above share one wording. Another code, such as 418, gets no reason and the
        // sentence gives its number alone.
        raison = r.statut >= 500 ? QStringLiteral("le site rencontre une erreur") : QString();
    }
    QString texte = QStringLiteral("Le site The Movie DB a répondu par une erreur (HTTP %1)").arg(r.statut);
    if (!raison.isEmpty())
        texte += QStringLiteral(" : ") + raison;
    // A body that is not JSON gives an empty document and so an empty message: nothing is added to
    // the sentence.
    const QJsonDocument doc = QJsonDocument::fromJson(r.corps);
    const QString message = doc.object().value(QStringLiteral("status_message")).toString().trimmed();
    if (!message.isEmpty())
        texte += QStringLiteral(" (« ") + message.left(200) + QStringLiteral(" »)");
    return texte + QLatin1Char('.');
}

void Message(const QString &ligne, const QString &raison)
{
    Dialogues::MsgBox(raison.isEmpty() ? ligne : ligne + QStringLiteral("\n\n") + raison, Dialogues::vbOKOnly);
}

// Accents and capitals are dealt with before the article is moved, and the last toUpper() keeps
// the result in capitals whatever ArticleEnFin put in it. Both the result list and the title field
// use this form.
QString Stocke(const QString &titre)
{
    QString t = SansAccentsMaj(titre);
    return Videotheque::ArticleEnFin(t).toUpper();
}

} // namespace

QString SansAccentsMaj(const QString &texte)
{
    return Videotheque::SansAccents(cv::Value(texte)).toString().toUpper();
}

QString ReglageTMDB(const QString &nom)
{
    if (nom == Secrets::ReglageCleTMDB)
        return Secrets::Lit(nom);
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, nom);
}

// Besides being shown, this text is what Recupere compares to find the row again, so a change of
// its form changes both sides together. A film without a year keeps the separator: "METROPOLIS -
// ".
QString LigneTMDB::ligne() const
{
    return titre.trimmed() + QStringLiteral(" - ") + annee.trimmed();
}

std::optional<QJsonDocument> SourceTMDB::RecupJSON(const QString &adresse, QString *erreur)
{
    const auto echec = [&](const QString &raison) -> std::optional<QJsonDocument> {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    const Web::Reponse r = Web::Get(QUrl(adresse));
    // The HTTP status is looked at before r.ok so that an error answer is told with the service's
    // own message. Status 0 is not taken for an HTTP error: it goes on to the next test, whose
    // reason is r.erreur.
    if (r.statut != 0 && (r.statut < 200 || r.statut > 299))
        return echec(RaisonHttp(r));
    if (!r.ok)
        return echec(r.erreur);
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.corps, &e);
    if (e.error != QJsonParseError::NoError || (!doc.isObject() && !doc.isArray()))
        return echec(QStringLiteral("La réponse du site The Movie DB n'est pas au format attendu (JSON)."));
    // Wipes the reason of an earlier call, since Cherche passes the same variable for page after
    // page.
    if (erreur)
        erreur->clear();
    return doc;
}

QString SourceTMDB::AdresseRecherche(const QString &texte, int page)
{
    // The setting is a template: KKKKK gives way to the key, the encoded text is joined at the
    // end, and PPPPP gives way to the page number.
    QString a = ReglageTMDB(QStringLiteral("TheMovieDB SearchParPage"));
    a.replace(QLatin1String("KKKKK"), ReglageTMDB(Secrets::ReglageCleTMDB));
    a += Web::Encode(texte.trimmed());
    a.replace(QLatin1String("PPPPP"), QString::number(page));
    Videotheque::UrlWeb = a;
    return a;
}

// Page 1 tells how many pages there are; the others are then asked for one by one. The rows gather
// in a local list and reach m_resultats once the last page is in, so a page that fails leaves an
// empty list and no rows, never half a search.
QStringList SourceTMDB::Cherche(const QString &texte)
{
    m_resultats.clear();
    m_legende.clear();
    QString raison;
    auto reponse = RecupJSON(AdresseRecherche(texte, 1), &raison);
    if (!reponse) {
        Message(QStringLiteral("Erreur de récupération de la liste"), raison);
        return {};
    }
    const int c = int(reponse->object().value(QStringLiteral("results")).toArray().size());
    if (c == 0) {
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé."), Dialogues::vbInformation, TitreRecherche);
        m_legende = QStringLiteral("Aucun film trouvé");
        return {};
    }
    int pages = reponse->object().value(QStringLiteral("total_pages")).toInt();
    if (c > MaxResultats) {
        Dialogues::MsgBox(QString::number(c) + QStringLiteral(" films trouvés. Seuls les ") + QString::number(MaxResultats)
                              + QStringLiteral(" premiers seront retenus."),
                          Dialogues::vbOKOnly);
        m_legende = QStringLiteral("Liste des ") + QString::number(MaxResultats) + QStringLiteral(" films");
        pages = 10;
    }
    // A missing or unreadable "total_pages" reads as 0. Page 1 is known to hold films at this
    // point, so at least that page is walked.
    pages = qMax(pages, 1);
    QList<LigneTMDB> lignes;
    // The first turn uses the answer already in hand and requests start at p = 2: a search of 3
    // pages costs 3 requests in all, not 4.
    for (int p = 1; p <= pages && lignes.size() < MaxResultats; ++p) {
        if (p >= 2) {
            reponse = RecupJSON(AdresseRecherche(texte, p), &raison);
            if (!reponse) {
                Message(QStringLiteral("Erreur de récupération de la liste"), raison);
                return {};
            }
        }
        const QJsonArray resultats = reponse->object().value(QStringLiteral("results")).toArray();
        for (const QJsonValue &v : resultats) {
            // The loop above tests the limit between pages, this line within one: with 490 rows
            // kept and 20 more received, 10 are taken and the rest dropped.
            if (lignes.size() >= MaxResultats)
                break;
            const QJsonObject o = v.toObject();
            LigneTMDB l;
            const QString titre = Texte(o.value(QStringLiteral("title")));
            const QString date = Texte(o.value(QStringLiteral("release_date")));
            // The year is cut from a date longer than four characters; an empty or missing date
            // gives an empty year.
            l.annee = date.size() > 4 ? date.left(4) : QString();
            l.id = Texte(o.value(QStringLiteral("id")));
            QString vo = Texte(o.value(QStringLiteral("original_title")));
            l.affiche = Texte(o.value(QStringLiteral("poster_path")));
            l.affiche.remove(QLatin1String("\\/")).remove(QLatin1Char('"')).remove(QLatin1Char('}'));
            // An original title that differs from the title by capitals or outer spaces alone is
            // dropped, so a filled titreVo means a title of its own. The test comes before accents
            // are removed, so a difference of accent counts.
            if (vo.trimmed().toUpper() == titre.trimmed().toUpper())
                vo.clear();
            l.titre = Stocke(titre);
            l.titreVo = SansAccentsMaj(vo);
            lignes << l;
        }
    }
    m_resultats = lignes;
    QStringList liste;
    for (const LigneTMDB &l : m_resultats)
        liste << l.ligne();
    if (liste.size() == 1)
        m_legende = QStringLiteral("1 film trouvé");
    else if (!liste.isEmpty())
        m_legende = QStringLiteral("Liste des ") + QString::number(liste.size()) + QStringLiteral(" films trouvés");
    else
        m_legende = QStringLiteral("Aucun film trouvé");
    return liste;
}

// Returns false when the text matches no row or the row has no identifier. Later failures do not
// change the result: Credits and Infos show their own message and leave their fields, and a small
// poster that does not come is replaced by a default picture.
bool SourceTMDB::Recupere(const QString &ligne)
{
    Cree(DernierSlotTMDB);
    // Reset before the first possible return, so a failed fetch does not leave the picture or the
    // "found" state of the film before it.
    m_trouve = false;
    m_petiteAffiche = false;
    m_image.clear();
    const LigneTMDB *choisie = nullptr;
    for (const LigneTMDB &l : m_resultats) {
        if (l.ligne().toUpper() == ligne.toUpper()) {
            choisie = &l;
            break;
        }
    }
    if (!choisie || choisie->id.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Erreur ID du film"), Dialogues::vbOKOnly);
        return false;
    }
    // "&" becomes "ET" before the cut, because the replacement makes the text longer; cutting
    // first could let the title exceed LongueurTitre. The original title gets "AND" in the same
    // way.
    EcritChamp(Titre, QString(choisie->titre).replace(QLatin1Char('&'), QLatin1String("ET")).left(LongueurTitre));
    EcritChamp(Annee, choisie->annee);
    EcritChamp(TitreVo, QString(choisie->titreVo).replace(QLatin1Char('&'), QLatin1String("AND")).left(LongueurTitre));
    EcritChamp(CheminTMDB, choisie->affiche);
    // Copies, because choisie points into m_resultats; past these two lines the pointer is not
    // used, and the requests and message boxes that follow do not depend on that list.
    const QString id = choisie->id;
    const QString petite = choisie->affiche;
    Credits(id);
    Infos(id);
    Nettoie();

    if (!petite.isEmpty()) {
        const QString adresse = ReglageTMDB(QStringLiteral("TheMovieDB IMGsmall")) + petite;
        m_petiteAffiche = TelechargeImage(adresse, Newmov::FichierImageTemp);
    }
    // The default picture is shown without counting as a poster: AfficheDisponible() looks at
    // m_petiteAffiche, not at m_image.
    m_image = m_petiteAffiche ? Newmov::FichierImageTemp
                              : QDir(Videotheque::RepImages).filePath(QStringLiteral("movet1.bmp"));
    // The search in the collection uses the fields as they now stand, after the cut of the title
    // and Nettoie, not the text of the row.
    m_trouve = DansLaBase(CandidatsTMDB(Champ(Titre), Champ(Annee)));
    return true;
}

void SourceTMDB::Credits(const QString &id)
{
    QString a = ReglageTMDB(QStringLiteral("TheMovieDB Credits"));
    // A callback parameter asks for the JSON to be wrapped in a function call, which RecupJSON
    // would refuse, so it is taken out of the address.
    a.replace(QLatin1String("KKKKK"), ReglageTMDB(Secrets::ReglageCleTMDB))
        .replace(QLatin1String("MMMMM"), QString::fromLatin1(QUrl::toPercentEncoding(id)))
        .remove(QLatin1String("&callback=test"));
    Videotheque::UrlWeb = a;
    QString raison;
    const auto reponse = RecupJSON(a, &raison);
    if (!reponse) {
        Message(QStringLiteral("Erreur de récupération du générique du film"), raison);
        return;
    }
    const QJsonObject racine = reponse->object();
    int k = 0;
    for (const QJsonValue &v : racine.value(QStringLiteral("cast")).toArray()) {
        if (k >= 8)
            break;
        const QJsonObject o = v.toObject();
        // isDouble() is needed because a missing "order" would read as 0 and pass for the first
        // role. k moves on with kept actors alone, so the slots from Acteur1, which must follow
        // one another, fill without gaps: if the second of three people is refused, the third goes
        // into the second slot.
        if (Texte(o.value(QStringLiteral("known_for_department"))) == QLatin1String("Acting")
            && o.value(QStringLiteral("order")).isDouble() && o.value(QStringLiteral("order")).toDouble() < 8) {
            EcritChamp(Acteur1 + k, Texte(o.value(QStringLiteral("original_name"))).trimmed());
            ++k;
        }
    }
    for (const QJsonValue &v : racine.value(QStringLiteral("crew")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString dep = Texte(o.value(QStringLiteral("department")));
        const QString job = Texte(o.value(QStringLiteral("job")));
        const QString nom = Texte(o.value(QStringLiteral("original_name"))).trimmed();
        if (dep == QLatin1String("Directing") && job == QLatin1String("Director")) {
            // Real1 is used while blank, then Real2. A director without a name is written
            // "Inconnu", which also marks the slot as taken for the next one.
            EcritChamp(Champ(Real1).trimmed().isEmpty() ? Real1 : Real2, nom.isEmpty() ? QStringLiteral("Inconnu") : nom);
        } else if (Texte(o.value(QStringLiteral("known_for_department"))) == QLatin1String("Sound")
                   && dep == QLatin1String("Sound") && job == QLatin1String("Original Music Composer")) {
            EcritChamp(Champ(Compo1).trimmed().isEmpty() ? Compo1 : Compo2, nom);
        }
    }
    for (int s : {int(Real1), int(Real2), int(Compo1), int(Compo2)})
        if (!Champ(s).isEmpty())
            EcritChamp(s, NomPrenom(Champ(s)));
    // The joined line is built before the actors' slots go through NomPrenom, so it keeps the
    // names as the service writes them. Doing it after the last loop would change its text.
    QString avec = Champ(Acteur1);
    for (int i = 1; i < 8; ++i)
        if (!Champ(Acteur1 + i).trimmed().isEmpty())
            avec += QStringLiteral(", ") + Champ(Acteur1 + i);
    EcritChamp(AvecTMDB, avec);
    for (int i = 0; i < 8; ++i)
        if (!Champ(Acteur1 + i).isEmpty())
            EcritChamp(Acteur1 + i, NomPrenom(Champ(Acteur1 + i)));
}

void SourceTMDB::Infos(const QString &id)
{
    QString a = ReglageTMDB(QStringLiteral("TheMovieDB Infos"));
    a.replace(QLatin1String("KKKKK"), ReglageTMDB(Secrets::ReglageCleTMDB))
        .replace(QLatin1String("MMMMM"), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    Videotheque::UrlWeb = a;
    QString raison;
    const auto reponse = RecupJSON(a, &raison);
    if (!reponse) {
        Message(QStringLiteral("Erreur de récupération infos film"), raison);
        return;
    }
    const QJsonObject racine = reponse->object();
    // Cleared once the answer is there, so a film with one genre keeps no second one from before;
    // when the request fails, these fields are left alone.
    EcritChamp(Genre1, QString());
    EcritChamp(Genre2, QString());
    // n counts the entries, nameless ones included: a nameless first genre becomes "Divers", a
    // nameless second leaves Genre2 empty and the third does not move up.
    int n = 0;
    for (const QJsonValue &v : racine.value(QStringLiteral("genres")).toArray()) {
        ++n;
        const QString nom = Texte(v.toObject().value(QStringLiteral("name"))).trimmed();
        if (n == 1)
            EcritChamp(Genre1, nom.isEmpty() ? QStringLiteral("Divers") : nom);
        else if (n == 2)
            EcritChamp(Genre2, nom);
    }
    for (int s : {int(Genre1), int(Genre2)})
        if (Champ(s) == QLatin1String("Science-fiction"))
            EcritChamp(s, QStringLiteral("Science-Fiction"));
    EcritChamp(Resume, Texte(racine.value(QStringLiteral("overview"))));
    const QJsonValue duree = racine.value(QStringLiteral("runtime"));
    // A null runtime gives "0", but a missing key is undefined rather than null and gives an empty
    // text.
    EcritChamp(Duree, duree.isNull() ? QStringLiteral("0") : Texte(duree));
    EcritChamp(Pays1, QString());
    EcritChamp(Pays2, QString());
    EcritChamp(Pays3, QString());
    int p = 0;
    for (const QJsonValue &v : racine.value(QStringLiteral("production_countries")).toArray()) {
        if (p >= 3)
            break;
        // Relies on Pays1, Pays2 and Pays3 following one another. The first three countries are
        // kept, in the service's order.
        EcritChamp(Pays1 + p, TMDB_Pays(Texte(v.toObject().value(QStringLiteral("iso_3166_1"))).toUpper()));
        ++p;
    }
}

// Needs the path that Recupere put in CheminTMDB. Each way out writes AfficheTMDB, so the poster
// name of an earlier film cannot remain; the download goes to the file that held the small poster.
void SourceTMDB::TMDB_ImportAffiche()
{
    const QString chemin = Champ(CheminTMDB);
    if (chemin.isEmpty()) {
        EcritChamp(AfficheTMDB, QString());
        return;
    }
    const QString adresse = ReglageTMDB(QStringLiteral("TheMovieDB IMG Original")) + chemin;
    if (TelechargeImage(adresse, Newmov::FichierImageTemp)) {
        EcritChamp(AfficheTMDB, Newmov::FichierImageTemp);
    } else {
        Dialogues::MsgBox(QStringLiteral("Erreur de récupération affiche"), Dialogues::vbOKOnly);
        EcritChamp(AfficheTMDB, QString());
    }
}

QString SourceTMDB::PrepareAffiche()
{
    TMDB_ImportAffiche();
    return Champ(AfficheTMDB);
}

QString SourceTMDB::TexteDateExport(const QDate &jour)
{
    return jour.toString(QStringLiteral("MM_dd_yyyy"));
}

std::optional<qint64> SourceTMDB::TMDB_NbFilms(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    qint64 n = 0;
    QByteArray bloc(100000, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = f.read(bloc.data(), bloc.size());
        if (lus < 0)
            return std::nullopt;
        if (lus == 0)
            break;
        // Counts within the bytes just read: the last block is usually shorter than the buffer,
        // whose end still holds the block before. A last line without a line feed is not counted.
        n += QByteArrayView(bloc.constData(), lus).count('\n');
    }
    return n;
}

// Expands the file block by block, so memory stays at two buffers of 100000 bytes whatever the
// size of the export. finFlux says whether the last gzip member read has reached its end.
std::optional<qint64> SourceTMDB::CompteLignesGzip(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    z_stream z{};
    // 16 + MAX_WBITS: the gzip wrapper only.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    // Owns no memory: its deleter calls inflateEnd on each way out below. It is made after
    // inflateInit2 has succeeded and declared after z, so it runs while z still exists.
    const std::unique_ptr<z_stream, int (*)(z_stream *)> fin(&z, inflateEnd);
    QByteArray entree(100000, Qt::Uninitialized);
    QByteArray sortie(100000, Qt::Uninitialized);
    qint64 n = 0;
    bool finFlux = false;
    bool lu = false;
    for (;;) {
        const qint64 lus = f.read(entree.data(), entree.size());
        if (lus < 0)
            return std::nullopt;
        if (lus == 0)
            break;
        lu = true;
        z.next_in = reinterpret_cast<Bytef *>(entree.data());
        z.avail_in = uInt(lus);
        // One block read may expand to many blocks of text, so inflate is called again with an
        // emptied output buffer until the input is used up.
        while (z.avail_in > 0) {
            if (finFlux) {
                // Another gzip member follows (a file made of several parts).
                if (inflateReset(&z) != Z_OK)
                    return std::nullopt;
                finFlux = false;
            }
            z.next_out = reinterpret_cast<Bytef *>(sortie.data());
            z.avail_out = uInt(sortie.size());
            const int e = inflate(&z, Z_NO_FLUSH);
            if (e != Z_OK && e != Z_STREAM_END && e != Z_BUF_ERROR)
                return std::nullopt;
            // avail_out is the room left: with 30000 left of 100000, the first 70000 bytes are new
            // text.
            n += QByteArrayView(sortie.constData(), sortie.size() - qsizetype(z.avail_out)).count('\n');
            // Z_BUF_ERROR with a full output buffer asks for more room, which the next turn gives.
            // With room left, it means that inflate cannot go on although input remains, and the
            // file is given up.
            if (e == Z_STREAM_END)
                finFlux = true;
            else if (e == Z_BUF_ERROR && z.avail_out != 0)
                return std::nullopt;
        }
    }
    // A file cut short never reaches the end of its stream.
    if (!lu || !finFlux)
        return std::nullopt;
    return n;
}

std::optional<qint64> SourceTMDB::CompteExport(const QDate &veille, QString *erreur)
{
    const auto echec = [&](const QString &raison) -> std::optional<qint64> {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    const QString date = TexteDateExport(veille);
    QString adresse = ReglageTMDB(QStringLiteral("TheMovieDB DailyReports"));
    adresse.replace(QLatin1String("DDDDD"), date);
    Videotheque::UrlWeb = adresse;
    const QString fichier = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("tmdbdaily.gz"));
    // Success is judged below by the file being there, so one left by an earlier run must go first
    // or it would be counted as the new export.
    QFile::remove(fichier);
    // An empty address, from a setting not filled in, makes no try at all and ends in the access
    // message. The events handled between tries keep the windows alive.
    for (int essai = 0; essai < 3 && !adresse.isEmpty(); ++essai) {
        const bool ok = Videotheque::TelechargeFichier(adresse, fichier);
        QCoreApplication::processEvents();
        if (ok)
            break;
    }
    if (!QFile::exists(fichier))
        return echec(QStringLiteral("Problème d'accès au site The Movie DB."));
    const auto n = CompteLignesGzip(fichier);
    QFile::remove(fichier);
    if (!n)
        return echec(QStringLiteral("La liste des films du site The Movie DB est illisible ou incomplète ; "
                                    "le nombre de films n'a pas été mis à jour."));
    return n;
}

std::optional<qint64> SourceTMDB::ActualiseNbFilms(const QDate &aujourdhui, QString *erreur)
{
    const QDate veille = aujourdhui.addDays(-1);
    const auto n = CompteExport(veille, erreur);
    if (!n)
        return std::nullopt;
    using namespace RegistreVideotheque;
    // Reached with a count in hand, so the two settings change together. The date stored is the
    // day of the export, the day before `aujourdhui`, not the day of the refresh.
    EcritValeur(CleReglages, QStringLiteral("TheMovieDB DerMaj"), veille.toString(QStringLiteral("dd/MM/yyyy")));
    EcritValeur(CleReglages, QStringLiteral("TheMovieDB NbFilms"), QString::number(*n));
    return n;
}

} // namespace FilmWeb

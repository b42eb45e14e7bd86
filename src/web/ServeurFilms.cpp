/*
 * Turns film data received from the web server into rows of the active base, and builds or checks
 * the texts exchanged with that server. A record page or a line of the new-films list first
 * becomes a FilmServeur, through `construit`; EcritFilm then settles the title, fetches the
 * pictures and writes the row with its links in one transaction. EcritFilm works on the base and
 * import recordsets held by Videotheque, which must be open before the call. A cv::Error raised
 * while writing comes back as the text of a ResultatFilm, not as an exception.
 */
#include "ServeurFilms.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Error.h"
#include "FicheSaisie.h"
#include "FormatsTexte.h"
#include "Recordset.h"
#include "Schema.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "Transaction.h"
#include "Videotheque.h"
#include "Web.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <map>
#include <optional>

namespace ServeurFilms {
namespace {

constexpr int MaxFilms = 100;
constexpr int MaxChamps = 41;

// The columns of the record page's slots 1 to 33, in slot order.
const char *const ColonnesFiche[] = {
    "titre",    "titre_vo", "real",     "real2",    "annee",    "duree",    "genre",   "genre2",  "pays",
    "pays2",    "pays3",    "compositeur", "compo2", "affiche", "photo1",   "photo2",  "roman",   "divers",
    "coulnb",   "acteur1",  "acteur2",  "acteur3",  "acteur4",  "acteur5",  "acteur6", "acteur7", "acteur8",
    "resume",   "avec",     "muet",     "titraf",   "rep_dvd",  "pg"};

// `premier` tells the two layouts apart: 1 for a record page, 0 for a list line. For k = 29
// (`muet`) the positions read are 30 and 29; for k = 30 (`titraf`) both layouts are read at 31,
// the list line having jumped over its thumbnail.
FilmServeur construit(const QStringList &champs, int premier)
{
    // Slot k of the record (from 1) is field k - 1 of a list line up to 30; the three last
    // ones follow the thumbnail's field 30 in a list line.
    FilmServeur f;
    // A position past the end gives an empty text, so `colonnes` gets its 33 entries however short
    // the input is, and the fixed positions read after the loop exist.
    const auto champ = [&](int i) { return i >= 0 && i < champs.size() ? champs.at(i) : QString(); };
    for (int k = 0; k < 33; ++k) {
        int i = premier + k;
        if (premier == 0 && k >= 30)
            i = k + 1;
        f.colonnes.emplace_back(QString::fromLatin1(ColonnesFiche[k]), champ(i));
    }
    f.titre = f.colonnes.front().second;
    // The year is found by its rank in ColonnesFiche: moving `annee` in that table means changing
    // this 4 too.
    f.annee = f.colonnes.at(4).second;
    return f;
}

// Seeks on the recordset's current index, so the caller must have chosen the `titre` index first.
// On a match the recordset stays on the row found, which lets FilmsAAfficher read that row's title
// straight after.
bool titrePris(Dao::Recordset &films, const QString &titre)
{
    films.seek(QStringLiteral("="), {cv::Value(titre)});
    return !films.noMatch();
}

// A free title for a taken one, within the title column; empty when none could be made.
QString titreLibre(Dao::Recordset &films, const QString &titre, const QString &annee, TitrePris regle)
{
    const int largeur = Schema::LargeurTitre;
    const QString suffixe = QStringLiteral(" (") + annee + QLatin1Char(')');
    const auto forme = [&](const QString &debut, const QString &fin) {
        if (regle == TitrePris::AnneeApres)
            return (debut.trimmed() + fin).left(largeur);
        QString t = Videotheque::ArticleDevant(debut).trimmed() + fin;
        return Videotheque::ArticleEnFin(t).left(largeur);
    };
    // The suffix added again and again, as long as each candidate is a new one.
    QString candidat = titre;
    // With AnneeApres and 1999, "TITRE (LE)" is tried as "TITRE (LE) (1999)", then as "TITRE (LE)
    // (1999) (1999)". The cut to the column width ends the growth: a title that already fills the
    // 50 characters comes back unchanged and goes on to the numbered form.
    for (int tour = 0; tour < 20; ++tour) {
        const QString suivant = forme(candidat, suffixe);
        if (suivant == candidat)
            break;
        candidat = suivant;
        if (!titrePris(films, candidat))
            return candidat;
    }
    // A candidate that no longer grows: the year with a number, the title cut to make room.
    for (int n = 2; n <= 9999; ++n) {
        const QString marque = QStringLiteral(" (%1 %2)").arg(annee).arg(n);
        QString debut = regle == TitrePris::AnneeApres ? titre.trimmed() : Videotheque::ArticleDevant(titre).trimmed();
        QString essai;
        // Each number starts again from the full title and drops one character at a time until
        // title and mark fit. With AnneeApres, a title of 50 characters and the 9 characters of "
        // (1999 2)" keep the first 41, or fewer if the cut falls on a space. The finished text is
        // measured, since putting the article back at the end can change the length.
        do {
            essai = regle == TitrePris::AnneeApres ? debut + marque : [&] {
                QString t = debut + marque;
                return Videotheque::ArticleEnFin(t);
            }();
            if (essai.size() > largeur)
                debut = debut.left(debut.size() - 1).trimmed();
        } while (essai.size() > largeur && !debut.isEmpty());
        if (essai.size() <= largeur && !titrePris(films, essai))
            return essai;
    }
    return {};
}

} // namespace

QString RequeteMultiCriteres(const QString &titre, const QString &realisateur, const QString &genre,
                             const QString &acteur)
{
    QStringList parties;
    if (!titre.trimmed().isEmpty())
        parties << QStringLiteral("filmscomprend=") + Web::Encode(titre.trimmed().toUpper());
    if (!realisateur.trimmed().isEmpty())
        parties << QStringLiteral("filmsreal=")
                       + Web::Encode(Videotheque::InversePrenomNom(cv::Value(realisateur.trimmed())).toString());
    if (!genre.trimmed().isEmpty())
        parties << QStringLiteral("filmsgenre=") + Web::Encode(genre.trimmed());
    if (!acteur.trimmed().isEmpty())
        parties << QStringLiteral("filmsact=") + Web::Encode(acteur.trimmed());
    return parties.join(QLatin1Char('&'));
}

QList<LigneTrouvee> FilmsAAfficher(const std::optional<QStringList> &champs, bool analyseComplete)
{
    using namespace Videotheque;
    QList<LigneTrouvee> lignes;
    std::unique_ptr<Dao::Recordset> films;
    // `films` stays null outside a full analysis or when no base is open; the filter below then
    // lets through each film that has a title.
    if (analyseComplete && BaseFilms) {
        films = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        films->setIndex(QStringLiteral("titre"));
    }
    for (const Newmov::FilmTrouve &f : Newmov::FilmsDuServeur(champs)) {
        if (f.titre.isEmpty())
            continue;
        // The search index ignores case and accents; the presence asked here is the exact title.
        if (films && titrePris(*films, f.titre) && films->value(QStringLiteral("titre")).toString() == f.titre)
            continue;
        QString reals = InversePrenomNom(cv::Value(f.real)).toString();
        if (!f.real2.isEmpty())
            reals += QStringLiteral(" et ") + InversePrenomNom(cv::Value(f.real2)).toString();
        lignes << LigneTrouvee{f.titre, reals, f.annee.value_or(QString())};
    }
    return lignes;
}

FilmServeur DepuisFiche(const QStringList &champs) { return construit(champs, 1); }

FilmServeur DepuisLigneNouveautes(const QStringList &champs) { return construit(champs, 0); }

// The result starts as Refuse, so an early return for an error only has to give its reason. The
// title is settled before the pictures, so a film left out or refused because of its title
// downloads nothing. MajListeFilms is set even when the film is refused.
ResultatFilm EcritFilm(const FilmServeur &film, TitrePris regle, bool vuAZero)
{
    using namespace Videotheque;
    ResultatFilm r;
    Videotheque::MajListeFilms = true;
    const QString titreServeur = film.titre.trimmed();
    if (titreServeur.isEmpty() || titreServeur.size() > Schema::LargeurTitre) {
        r.erreur = titreServeur.isEmpty() ? QStringLiteral("Fiche sans titre.") : QStringLiteral("Titre trop long.");
        return r;
    }
    if (!BaseFilms || !RsImportReal) {
        r.erreur = QStringLiteral("Aucune base de données n'est ouverte.");
        return r;
    }
    auto films = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    films->setIndex(QStringLiteral("titre"));
    QString titre = titreServeur;
    if (titrePris(*films, titre)) {
        if (regle == TitrePris::Ignorer) {
            r.devenir = Devenir::Ignore;
            r.titre = titre;
            return r;
        }
        titre = titreLibre(*films, titre, film.annee.trimmed(), regle);
        if (titre.isEmpty()) {
            r.erreur = QStringLiteral("Aucun titre libre.");
            return r;
        }
    }

    // Pictures first: a name from the server is used only as a plain file name of the folder.
    const QString suffixe = QStringLiteral(" (") + film.annee.trimmed() + QLatin1Char(')');
    QStringList telechargees;
    const QString dossier = AffichesDansRepTemp ? RepImagesTemp : RepImages;
    std::map<QString, QString> valeurs;
    for (const auto &[colonne, valeur] : film.colonnes)
        valeurs[colonne] = valeur;
    // The text `nom` holds after the download call is what goes to the row, to `r.images` and to
    // the list of files removed on failure. The default poster is kept off that last list, because
    // it is not a picture of this film alone.
    for (const char *c : {"affiche", "photo1", "photo2"}) {
        QString nom = valeurs[QString::fromLatin1(c)].trimmed();
        const QString avant = nom;
        TelechargeAfficheServeur(nom, suffixe);
        if (!nom.isEmpty() && nom.compare(AfficheParDefaut, Qt::CaseInsensitive) != 0)
            telechargees << QDir(dossier).filePath(nom);
        AfficheTelechargee = true;
        valeurs[QString::fromLatin1(c)] = nom;
        r.images << nom;
    }

    try {
        Dao::Transaction t(*BaseFilms);
        films->addNew();
        // An empty text where the column takes none leaves the table's default.
        const auto pose = [&](const QString &colonne, const cv::Value &v) {
            // A column the table does not have is skipped, so the film is still written to a base
            // that lacks one of these fields.
            if (films->fieldIndex(colonne) < 0)
                return;
            if (v.isText() && v.toString().isEmpty() && !films->field(colonne).allowZeroLength())
                return;
            films->setValue(colonne, v);
        };
        for (const auto &[colonne, brut] : film.colonnes) {
            // The loop keeps the order of `film.colonnes` but takes its texts from `valeurs`,
            // where the three picture names were replaced after their downloads.
            const QString valeur = valeurs[colonne];
            cv::Value v(valeur);
            const auto lien = [&](std::unique_ptr<Dao::Recordset> &noms, const char *index,
                                  std::unique_ptr<Dao::Recordset> &liens) {
                cv::Value nom(valeur);
                // Links are made under `titre`, the title really stored: a film renamed "TITRE
                // (1999)" gets its directors and actors under that name. `nom` is a value of its
                // own, so the row still receives the server's text through `v`.
                Newmov::AjoutRealCompoGenre(*noms, QString::fromLatin1(index), *liens, titre, nom);
            };
            if (colonne == QLatin1String("titre")) {
                v = cv::Value(titre);
            } else if (colonne == QLatin1String("real") || colonne == QLatin1String("real2")) {
                lien(RsImportReal, "real", RsImportLstReal);
            } else if (colonne == QLatin1String("genre") || colonne == QLatin1String("genre2")) {
                lien(RsImportGenre, "genre", RsImportLstGenre);
            } else if (colonne.startsWith(QLatin1String("pays"))) {
                lien(RsImportPays, "abv", RsImportLstPays);
            } else if (colonne == QLatin1String("compositeur") || colonne == QLatin1String("compo2")) {
                lien(RsImportComposit, "composit", RsImportLstCompo);
            } else if (colonne.startsWith(QLatin1String("acteur"))) {
                lien(RsImportActeur, "acteur", RsImportListAct);
            } else if (colonne == QLatin1String("annee")) {
                Newmov::AjoutAnnee(valeur);
            } else if (colonne == QLatin1String("coulnb")) {
                // Only the exact text "0" gives false; "1" and an empty slot both give true.
                v = cv::Value(valeur != QLatin1String("0"));
            }
            pose(colonne, v);
        }
        pose(QStringLiteral("dtajout"), cv::Value(QString::number(Newmov::SecondesLocales(QDateTime::currentDateTime()))));
        for (const char *c : {"divx", "pret", "k7", "cdv", "dvd", "dvdhd", "dvdbr"})
            pose(QString::fromLatin1(c), cv::Value(QStringLiteral("0")));
        for (const char *c : {"dtmodif", "dtmodiftxt", "numk7", "titre_cd", "audio_titre", "ext_mus", "rep_ima",
                              "wavefic", "wavefic2", "wavefic3", "wavefic4", "wavefic5", "note"})
            pose(QString::fromLatin1(c), cv::Value(QString()));
        for (const char *c : {"audio_piste", "audio_chksum", "audio_compl"})
            pose(QString::fromLatin1(c), cv::Value(0));
        if (vuAZero)
            pose(QStringLiteral("vu"), cv::Value(QStringLiteral("0")));
        films->update();
        t.commit();
    } catch (const cv::Error &e) {
        // The transaction object is already destroyed when this handler runs, but the recordset
        // outlives it and may still hold the row begun by addNew. The mode is tested because the
        // error can also come before addNew or after update, when there is no row to give up.
        if (films->editMode() != Dao::EditMode::None)
            films->cancelUpdate();
        // The pictures fetched for a film that was not written would name nothing.
        for (const QString &f : telechargees)
            QFile::remove(f);
        r.images.clear();
        r.erreur = e.description();
        return r;
    }
    r.devenir = Devenir::Ajoute;
    r.titre = titre;
    return r;
}

ListeNouveautes LitListeNouveautes(const QByteArray &octets)
{
    ListeNouveautes l;
    const QString texte = Basic::DepuisCp1252(octets);
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString &ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
    }
    // Blank lines at the end would otherwise count as films. One between two films is kept as an
    // entry of 41 empty fields, which EcritFilm refuses for want of a title once it is converted.
    while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
        lignes.removeLast();
    for (int i = 1; i < lignes.size(); ++i) {
        if (l.films.size() >= MaxFilms) {
            // The loop goes on past the limit only to count: 103 film lines give 100 films and a
            // count of 3.
            l.lignesEnTrop += 1;
            continue;
        }
        QStringList champs = lignes.at(i).split(QLatin1Char('|'));
        if (champs.size() > MaxChamps)
            champs = champs.mid(0, MaxChamps);
        while (champs.size() < MaxChamps)
            champs << QString();
        l.films << champs;
    }
    return l;
}

bool AdresseDuServeur(const QString &adresse)
{
    const QUrl a(adresse.trimmed());
    const QUrl serveur(Videotheque::AdresseServeur);
    if (!a.isValid() || (a.scheme() != QLatin1String("http") && a.scheme() != QLatin1String("https")))
        return false;
    return !serveur.host().isEmpty() && a.host().compare(serveur.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == serveur.port(serveur.scheme() == QLatin1String("https") ? 443 : 80)
           && a.userInfo().isEmpty();
}

namespace {

// One bad part rejects the whole version: "6.2.3" gives 6, 2, 3, while "6..3", "6.2b" and "6.-1"
// give nothing. An empty version is rejected too, because splitting it leaves one empty part.
std::optional<QList<qint64>> parties(const QString &version)
{
    const QStringList morceaux = version.trimmed().split(QLatin1Char('.'));
    QList<qint64> n;
    for (const QString &m : morceaux) {
        bool ok = false;
        const qint64 v = m.toLongLong(&ok);
        if (!ok || m.isEmpty() || v < 0)
            return std::nullopt;
        n << v;
    }
    return n;
}

} // namespace

// A version that cannot be read gives an empty name, which the caller must test for. The parts are
// written back from their numbers: "6.2.3" gives "cinariaupdate6_2_3.exe", and leading zeros drop
// out, so "6.02" is named like "6.2".
QString NomInstallation(const QString &version)
{
    const auto p = parties(version);
    if (!p)
        return {};
    QStringList t;
    for (qint64 v : *p)
        t << QString::number(v);
    return QStringLiteral("cinariaupdate") + t.join(QLatin1Char('_')) + QStringLiteral(".exe");
}

} // namespace ServeurFilms

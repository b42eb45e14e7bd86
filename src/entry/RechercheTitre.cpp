/*
 * Looks a typed title up in the other film bases of a folder and on the film server, and turns a
 * hit into entry-form data. Local bases are all read through parcourtFilms, which hands rows to a
 * visitor; server pages all go through pageServeur, which leaves its answer in the shared
 * Videotheque globals. The caller therefore runs RechercheWeb or RechercheWebData first, then
 * passes the slots to FilmsDuServeur or FilmDuServeur before another request clears them. Both
 * routes end in the same FilmTrouve and FicheSaisie types, so LignesDetail need not know where a
 * film came from.
 */
#include "RechercheTitre.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Engine.h"
#include "FormatsTexte.h"
#include "PageWeb.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "Web.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace Newmov {

namespace {

// A column the table lacks reads as Null, so a base without, say, "pays3" can still be searched
// instead of failing on the first row.
cv::Value colonne(Dao::Recordset &rs, const char *nom)
{
    const QString n = QString::fromLatin1(nom);
    return rs.fieldIndex(n) < 0 ? cv::Value::null() : rs.value(n);
}

QString texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// Unlike texte, keeps "no value" apart from a text, which is what lets LignesDetail leave a line
// out.
std::optional<QString> present(const cv::Value &v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    return v.toString();
}

QString personne(const QString &nom)
{
    return Videotheque::InversePrenomNom(cv::Value(nom)).toString();
}

FilmTrouve filmDeLaBase(Dao::Recordset &rs)
{
    FilmTrouve f;
    f.titre = texte(colonne(rs, "titre"));
    f.real = texte(colonne(rs, "real"));
    f.real2 = texte(colonne(rs, "real2")).trimmed();
    f.annee = present(colonne(rs, "annee"));
    f.duree = present(colonne(rs, "duree"));
    f.genre = present(colonne(rs, "genre"));
    f.genre2 = texte(colonne(rs, "genre2")).trimmed();
    f.pays = present(colonne(rs, "pays"));
    f.pays2 = texte(colonne(rs, "pays2")).trimmed();
    f.pays3 = texte(colonne(rs, "pays3")).trimmed();
    f.avec = present(colonne(rs, "avec"));
    return f;
}

// Walks `movie` of a base opened read-only and hands each row to `visite`; false when the
// base cannot be opened or read. Works alike on the program's bases and on real Access files.
template<class Visite> bool parcourtFilms(const QString &chemin, Visite &&visite)
{
    // The visitor returns true to go on and false to stop; stopping early still counts as a
    // successful read. The catch also covers a cv::Error raised inside the visitor, so a false
    // result may come after some rows were already visited.
    try {
        auto db = Dao::Database::open(chemin, Dao::OpenMode::ReadOnly);
        auto rs = db->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        for (; !rs->eof(); rs->moveNext()) {
            if (!visite(*rs))
                break;
        }
        return true;
    } catch (const cv::Error &) {
        return false;
    }
}

// The page of the film server, its query value URL-encoded.
bool pageServeur(const QString &page, const QString &valeur, int delaiMs)
{
    using namespace Videotheque;
    // Cleared before anything can return, so that after a blank query or a failed request the
    // caller does not find the slots of an earlier page.
    ChampsPageWeb.reset();
    PageWebChargee = false;
    if (valeur.trimmed().isEmpty())
        return false;
    // Only the value is encoded; `page` already holds the script name and "?name=" and must reach
    // the server as it is. A delay of zero or less, such as the default -1, selects DelaiPageMs.
    UrlWeb = AdresseServeur + page + Web::Encode(valeur);
    const Web::Reponse reponse = Web::Get(QUrl(UrlWeb), delaiMs > 0 ? delaiMs : DelaiPageMs);
    if (reponse.ok) {
        LitPageRecherche(Basic::LitTexte(reponse.corps));
        return true;
    }
    // An error page or no answer in time: the request is over without an answer. A server
    // that cannot be reached at all is told to the user.
    if (reponse.statut == 0 && !reponse.delaiDepasse)
        Dialogues::MsgBox(QStringLiteral("Le site Cinaria est actuellement indisponible.\n"
                                         "Merci de réessayer ultérieurement."),
                          Dialogues::vbInformation, QStringLiteral("Accès Cinaria"));
    return false;
}

} // namespace

// Both sides of a comparison must go through this: "été" and "ETE" then both give "ETE".
QString Plie(const QString &texte)
{
    return Videotheque::SansAccents(cv::Value(texte)).toString().toUpper();
}

QStringList LignesDetail(const FilmTrouve &film)
{
    QStringList lignes;
    QString real = (film.real2.isEmpty() ? QStringLiteral("Réalisateur") : QStringLiteral("Réalisateurs"))
                   + QStringLiteral(" : ") + personne(film.real);
    if (!film.real2.isEmpty())
        real += QStringLiteral(" et ") + personne(film.real2);
    lignes << real;
    if (film.annee)
        lignes << QStringLiteral("Année : ") + *film.annee;
    if (film.duree)
        lignes << QStringLiteral("Durée : ") + *film.duree + QStringLiteral("mn");
    // The second genre shows only beside a first one: with `genre` absent the whole line goes,
    // even if genre2 is filled. The countries below follow the same rule.
    if (film.genre) {
        QString genre = (film.genre2.isEmpty() ? QStringLiteral("Genre") : QStringLiteral("Genres"))
                        + QStringLiteral(" : ") + *film.genre;
        if (!film.genre2.isEmpty())
            genre += QStringLiteral(" et ") + film.genre2;
        lignes << genre;
    }
    if (film.pays) {
        QString pays = QStringLiteral("Pays : ") + *film.pays;
        for (const QString &autre : {film.pays2, film.pays3})
            if (!autre.isEmpty())
                pays += QStringLiteral(", ") + autre;
        lignes << pays;
    }
    if (film.avec)
        lignes << QStringLiteral("Avec : ") + *film.avec;
    return lignes;
}

std::optional<QString> NomAffichageBase(const QString &dossier, const QString &fichier)
{
    const QFileInfo info(QDir(dossier).filePath(fichier));
    // completeBaseName drops only the last extension, so "films.v2.mdb" is described by
    // "films.v2.dat".
    QFile descripteur(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dat"));
    if (descripteur.open(QIODevice::ReadOnly)) {
        QString ligne = Basic::LitTexte(descripteur.readLine());
        // Keeps the first comma-separated value of the first line, then strips its quotes: "Mes
        // films",12 becomes Mes films. The length test keeps a single quote character, which both
        // starts and ends the text, from passing as a pair.
        ligne = ligne.section(QLatin1Char(','), 0, 0).trimmed();
        if (ligne.size() >= 2 && ligne.startsWith(QLatin1Char('"')) && ligne.endsWith(QLatin1Char('"')))
            ligne = ligne.mid(1, ligne.size() - 2).trimmed();
        // Reached before the fixed names below, so a descriptor wins over them, even for
        // BDD_DEFAULT.MDB.
        return QStringLiteral("Base ") + ligne;
    }
    const QString majuscules = fichier.toUpper();
    if (majuscules == QLatin1String("BDD_TESSEL.MDB"))
        return QStringLiteral("Base Cinaria Tessel");
    if (majuscules == QLatin1String("BDD_BRUME.MDB"))
        return QStringLiteral("Base Cinaria Brume");
    if (majuscules == QLatin1String("BDD_DEFAULT.MDB"))
        return std::nullopt;
    return fichier;
}

QStringList BasesDuDossier(const QString &dossier, const QString &fichierActif)
{
    QStringList bases;
    // QDir name filters ignore case by default, so "FILMS.MDB" is listed too. A missing folder
    // gives an empty list.
    const QStringList fichiers =
        QDir(dossier).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : fichiers)
        if (f.compare(fichierActif, Qt::CaseInsensitive) != 0)
            bases << f;
    return bases;
}

std::optional<QList<FilmTrouve>> ChercheDansBase(const QString &chemin, const QString &texte)
{
    // An empty text is contained in every title and would return the whole base; ChercheDansBases
    // stops that case before calling.
    const QString cherche = Plie(texte);
    QList<FilmTrouve> films;
    const bool lu = parcourtFilms(chemin, [&](Dao::Recordset &rs) {
        // The parameter `texte` hides the function of that name, hence the Newmov:: qualifier.
        if (Plie(Newmov::texte(colonne(rs, "titre"))).contains(cherche)
            || Plie(Newmov::texte(colonne(rs, "titre_vo"))).contains(cherche))
            films << filmDeLaBase(rs);
        return true;
    });
    if (!lu)
        return std::nullopt;
    // Titles that fold to the same key keep their order in the table.
    std::stable_sort(films.begin(), films.end(),
                     [](const FilmTrouve &a, const FilmTrouve &b) { return Plie(a.titre) < Plie(b.titre); });
    return films;
}

QList<SourceTrouvee> ChercheDansBases(const QString &dossier, const QString &fichierActif, const QString &texte)
{
    QList<SourceTrouvee> sources;
    if (texte.isEmpty())
        return sources;
    for (const QString &fichier : BasesDuDossier(dossier, fichierActif)) {
        // An unreadable base is skipped like one without a hit, so one bad file does not end the
        // search.
        const auto films = ChercheDansBase(QDir(dossier).filePath(fichier), texte);
        if (!films || films->isEmpty())
            continue;
        const auto nom = NomAffichageBase(dossier, fichier);
        if (!nom)
            continue;
        // The "*.mdb" filter guarantees a four-character ending: "Films.mdb" has 9 characters and
        // gives the key "Films".
        sources << SourceTrouvee{fichier, fichier.left(fichier.size() - 4), *nom, *films};
    }
    return sources;
}

QList<FilmTrouve> FilmsDuServeur(const std::optional<QStringList> &champs)
{
    QList<FilmTrouve> films;
    if (!champs || champs->size() < 2 || champs->at(1).isEmpty())
        return films;
    const QStringList &c = *champs;
    // Slot 0 belongs to no film. 23 slots give (23 - 1) / 11 = 2 films; with 30 slots the result
    // is still 2 and the incomplete tail is ignored. This division also keeps the unchecked at()
    // below in range.
    const qsizetype nombre = (c.size() - 1) / 11;
    for (qsizetype n = 0; n < nombre; ++n) {
        // For the second film (n = 1), field 1 is slot 12 and field 11 is slot 22.
        const auto champ = [&](int i) { return c.at(n * 11 + i).trimmed(); };
        FilmTrouve f;
        f.titre = champ(1);
        f.real = champ(2);
        f.real2 = champ(3);
        // Assigning a text makes the optional present even when the slot is blank, so LignesDetail
        // prints the line for server films in any case.
        f.annee = champ(4);
        f.duree = champ(5);
        f.genre = champ(6);
        f.genre2 = champ(7);
        f.pays = champ(8);
        f.pays2 = champ(9);
        f.pays3 = champ(10);
        f.avec = champ(11);
        films << f;
    }
    return films;
}

bool RechercheWeb(const QString &texte, int delaiMs)
{
    // Only upper-cased, not folded with Plie: accents are sent to the server.
    return pageServeur(QStringLiteral("rechfilms.php?filmscomprend="), texte.toUpper(), delaiMs);
}

bool RechercheWebData(const QString &titre, int delaiMs)
{
    return pageServeur(QStringLiteral("fichefilmdataavecpg.php?titrefilm="), titre, delaiMs);
}

std::optional<FicheSaisie> FilmAutreBase(const QString &chemin, const QString &titre, const QString &repImages)
{
    std::optional<FicheSaisie> trouve;
    const QString cle = Plie(titre);
    parcourtFilms(chemin, [&](Dao::Recordset &rs) {
        // Whole folded titles must match here, not a part as in the search. The first matching row
        // ends the walk, so later films with the same title are not reached.
        if (Plie(texte(colonne(rs, "titre"))) != cle)
            return true;
        FicheSaisie f;
        const auto v = [&](const char *nom) { return texte(colonne(rs, nom)); };
        f.titre = v("titre");
        f.titreVo = v("titre_vo");
        f.annee = v("annee");
        // Countries keep their three positions, blanks included, whereas actors, directors,
        // composers and genres are packed without gaps.
        f.pays = {v("pays").trimmed(), v("pays2").trimmed(), v("pays3").trimmed()};
        f.duree = v("duree");
        f.divers = v("divers");
        f.roman = v("roman");
        f.resume = v("resume");
        for (int i = 1; i <= 8; ++i)
            if (const QString a = v(QStringLiteral("acteur%1").arg(i).toLatin1().constData()); !a.trimmed().isEmpty())
                f.acteurs << a.trimmed();
        const auto deux = [&](QStringList &liste, const char *a, const char *b) {
            for (const char *nom : {a, b})
                if (const QString x = v(nom).trimmed(); !x.isEmpty())
                    liste << x;
        };
        deux(f.realisateurs, "real", "real2");
        deux(f.compositeurs, "compositeur", "compo2");
        deux(f.genres, "genre", "genre2");
        const cv::Value coulnb = colonne(rs, "coulnb");
        f.noirEtBlanc = !coulnb.isNull() && !coulnb.isEmpty() && coulnb.toBool();
        // All bases share one images folder: the new film names the same files.
        const auto image = [&](const QString &nom) {
            // The name is checked before it is used to look in the folder.
            return Web::NomFichierSur(nom) && !Basic::TrouveFichier(repImages, nom).isEmpty();
        };
        const QString affiche = v("affiche").trimmed();
        f.affiche = image(affiche) ? affiche : AfficheVide;
        f.photo1 = image(v("photo1").trimmed()) ? v("photo1").trimmed() : QString();
        f.photo2 = image(v("photo2").trimmed()) ? v("photo2").trimmed() : QString();
        // Set only once the row is fully read: an error on the way leaves the result empty rather
        // than half filled.
        trouve = f;
        return false;
    });
    return trouve;
}

FicheSaisie FilmDuServeur(const QStringList &champs)
{
    FicheSaisie f;
    // A slot beyond the end reads as empty, so a short answer needs no further bounds checks
    // below.
    const auto c = [&](int i) { return i < champs.size() ? champs.at(i).trimmed() : QString(); };
    const auto nonVides = [&](std::initializer_list<int> slots) {
        QStringList liste;
        for (int i : slots)
            if (!c(i).isEmpty())
                liste << c(i);
        return liste;
    };
    f.titre = c(1);
    f.titreVo = c(2);
    f.realisateurs = nonVides({3, 4});
    f.annee = c(5);
    f.duree = c(6);
    f.genres = nonVides({7, 8});
    f.pays = {c(9), c(10), c(11)};
    f.compositeurs = nonVides({12, 13});
    // Names chosen by the server become local names only as plain names of the images folder.
    const auto image = [&](int i) { return Web::NomFichierSur(c(i)) ? c(i) : QString(); };
    // With 14 slots or fewer the form's own initial poster stays; a slot that is present but blank
    // or refused gives AfficheVide.
    if (champs.size() > 14)
        f.affiche = image(14).isEmpty() ? AfficheVide : image(14);
    f.photo1 = image(15);
    f.photo2 = image(16);
    f.roman = c(17);
    f.divers = c(18);
    // The size test matters: without it a missing slot 19 would read as empty, differ from "0" and
    // switch the flag on.
    f.noirEtBlanc = champs.size() > 19 && c(19) != QLatin1String("0");
    f.acteurs = nonVides({20, 21, 22, 23, 24, 25, 26, 27});
    f.resume = c(28);
    bool ok = false;
    // toInt clears `ok` on empty or non-numeric text. Storing the number rather than the slot's
    // text normalises it: "03" becomes "3", while "6" is out of range and leaves `pg` untouched.
    const int classe = c(33).toInt(&ok);
    if (ok && classe >= 0 && classe <= 5)
        f.pg = QString::number(classe);
    return f;
}

} // namespace Newmov

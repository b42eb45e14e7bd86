/*
 * Fills the scratch rows for two kinds of printout and computes the general statistics.
 * RemplitNoms lists the films of chosen names or ratings, placing RsFilms on each title so that
 * LigneNom can read the film's details. RemplitStat lists names or CD titles with their counts,
 * from one query built out of the request. DonneesStatGen writes no scratch table and returns its
 * counts directly as report data. The small text functions supply the headers, and their numbering
 * must stay in step with the tables at the top.
 */
#include "Statistiques.h"

#include "Basic.h"
#include "Brouillon.h"
#include "CacheAgrandi.h"
#include "OutilsImpression.h"
#include "Engine.h"
#include "FicheCourante.h"
#include "FormatsTexte.h"
#include "Reglages.h"
#include "Sortie.h"
#include "Videotheque.h"

namespace Videotheque::impression {

namespace {

// Link table between names and film titles, with the index that sorts it by name.
struct Liens
{
    const char *table;
    const char *index;
};
// Indexed by genre - 1 for genres 1 to 5, in the same order as the words of MotDesNoms and
// EnteteDesNoms: genre 2 gives `lstreal` with its index `real`. Genre 6, the ratings, has no entry
// because it is read from `movie`.
const Liens TablesLiens[] = {{"listact", "acteur"}, {"lstreal", "real"}, {"lstcompo", "compo"},
                             {"lstgenre", "genre"}, {"lstpays", "pays"}};

// "Ridley Scott" then ", " and the second name when there is one.
QString Deux(Dao::Recordset &f, const char *premier, const char *second)
{
    QString t = Texte(InversePrenomNom(f.value(QString::fromLatin1(premier))));
    const QString deuxieme = Basic::Trim(Champ(f, QString::fromLatin1(second)));
    if (!deuxieme.isEmpty())
        t += QStringLiteral(", ") + Texte(InversePrenomNom(deuxieme));
    return t;
}

// RsFilms must already stand on the film `titre`, as PlaceFilm leaves it: the people are read from
// its current record.
void LigneNom(const DemandeNoms &d, Brouillon &b, const QString &titre, const QString &nom, long numero)
{
    Dao::Recordset &f = *RsFilms;
    Impression::Ligne l;
    l.insert(QStringLiteral("titre"), titre);
    if (d.disposition == Disposition::TitresSimples) {
        // For simple titles the `real` and `compo` columns are reused: the first carries the
        // running number and the second the supports, or a single blank when they are not wanted.
        l.insert(QStringLiteral("real"), QString::number(numero));
        l.insert(QStringLiteral("compo"), d.infosSupport ? Texte(ListeSupports()) : QStringLiteral(" "));
    } else {
        l.insert(QStringLiteral("real"), Deux(f, "real", "real2"));
        l.insert(QStringLiteral("compo"), Deux(f, "compositeur", "compo2"));
    }
    l.insert(QStringLiteral("champindex"), nom);
    b.ajoute(l);
}

// One kind of statistic: its word for headers, its table of counters with the label and count
// columns, and its link table, null when there is none.
struct ListeNoms
{
    const char *mot;
    const char *table;
    const char *libelle;
    const char *compteur;
    const char *liens;
};
// Indexed by type - 1, in an order of its own: type 1 is the directors here, whereas genre 1 of
// the name lists is the actors. The column names also differ from table to table, with or without
// the final underscore.
const ListeNoms ListesStat[] = {{"Réalisateurs", "real", "lib", "nbf", "lstreal"},
                                {"Compositeurs", "composit", "lib", "nbf", "lstcompo"},
                                {"Acteurs", "acteur", "lib_", "nbf_", "listact"},
                                {"Pays", "pays", "lib_", "nbf_", "lstpays"},
                                {"Genres", "genre", "lib_", "nbf_", "lstgenre"},
                                {"Années", "annee", "lib_", "nbf_", nullptr}};

// Runs a query whose first column is a count; an empty result gives 0.
long Nombre(const QString &sql)
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    return rs->eof() ? 0 : long(rs->field(0).value().toDouble());
}

} // namespace

QString MotDesNoms(int genre)
{
    const char *const mots[] = {"Acteurs", "Réalisateurs", "Compositeurs", "Genres", "Pays", "notations"};
    return genre >= 1 && genre <= 6 ? QString::fromUtf8(mots[genre - 1]) : QString();
}

QString EnteteDesNoms(int genre)
{
    const char *const entetes[] = {"de l'acteur :", "du réalisateur :", "du compositeur :", "du genre :", "du pays :",
                                   "avec la note :"};
    return genre >= 1 && genre <= 6 ? QString::fromUtf8(entetes[genre - 1]) : QString();
}

// Each requested name is looked up in its link table, and each rating in a sorted snapshot of the
// films. An unknown genre returns with no row, which leaves `lignes` at 0 and the empty message to
// be told.
ResultatListe RemplitNoms(const DemandeNoms &d, Brouillon &b)
{
    // PlaceFilm moves the main window's film table for each row; this puts it back on every way
    // out.
    GardeFilm garde;
    ResultatListe r;
    r.messageVide = QStringLiteral("Aucun film sélectionné !");
    r.styleVide = 0;
    r.modele = ModeleDeDisposition(d.disposition, d.avecResume);
    // Given before the first row, because a preview opened while rows are still being written asks
    // the Brouillon for its template.
    b.prevoit(r.modele);
    b.entete(EnteteDesNoms(d.genre), QString(), Utilisateur);
    std::unique_ptr<Dao::Recordset> noms;
    if (d.genre >= 1 && d.genre <= 5) {
        noms = BaseFilms->openRecordset(QString::fromLatin1(TablesLiens[d.genre - 1].table), Dao::RecordsetType::Table);
        noms->setIndex(QString::fromLatin1(TablesLiens[d.genre - 1].index));
    } else if (d.genre == 6) {
        // The ratings are compared as text, so films with a null or empty rating are left out. The
        // sort by rating keeps equal ones together, which the walk below depends on.
        noms = BaseFilms->openRecordset(QStringLiteral("select * from movie where note>='0' order by note,titre"),
                                        Dao::RecordsetType::Snapshot);
    } else {
        return r;
    }
    for (const QString &entree : d.noms) {
        const QString nom = Basic::Trim(entree);
        if (nom.isEmpty())
            continue;
        QString montre = Texte(InversePrenomNom(nom));
        // Restarts at 1 for each name and advances just for films found: a link whose title is
        // missing from the film table takes no number.
        long numero = 1;
        if (d.genre == 6) {
            bool ok = false;
            const int note = nom.toInt(&ok);
            // The range check protects the access to LibellesEtoiles; a rating outside 0 to 5 is
            // shown without a label.
            if (ok && note >= 0 && note <= 5)
                montre += QStringLiteral(" (") + LibellesEtoiles[std::size_t(note)] + QStringLiteral(")");
            // Both ends at once mean an empty snapshot, where moveFirst would have no record to go
            // to.
            if (noms->eof() && noms->bof())
                continue;
            noms->moveFirst();
            noms->findFirst(QStringLiteral("[note] = ?"), {nom});
            // Starts at the first film with this rating and stops at the first one that differs,
            // which is enough because the snapshot is sorted by rating.
            for (; !noms->noMatch() && !noms->eof() && Basic::Trim(Champ(*noms, QStringLiteral("note"))) == nom; noms->moveNext()) {
                const QString titre = Champ(*noms, QStringLiteral("titre"));
                if (PlaceFilm(titre))
                    LigneNom(d, b, titre, montre, numero++);
            }
            continue;
        }
        // The seek stops on the first entry not below the name, which may be another name: looking
        // for "Scott" can land on "Scotto", and the loop condition then ends the walk before any
        // row is written.
        noms->seek(QStringLiteral(">="), {nom});
        if (noms->noMatch())
            continue;
        // Exact comparison: a name that differs by case ends the walk.
        for (; !noms->eof() && Basic::Trim(Champ(*noms, QStringLiteral("nom"))) == nom; noms->moveNext()) {
            const QString titre = Champ(*noms, QStringLiteral("titre"));
            if (PlaceFilm(titre))
                LigneNom(d, b, titre, montre, numero++);
        }
    }
    r.lignes = b.nombre();
    return r;
}

// Family 3 is the CDs, where type 2 is audio and any other type CD-Rom. For the other families the
// word comes from ListesStat, and a type outside 1 to 6 gives an empty text.
QString MotStat(int famille, int type)
{
    if (famille == 3)
        return type == 2 ? QStringLiteral("CD-Audio") : QStringLiteral("CD-Rom");
    return type >= 1 && type <= 6 ? QString::fromUtf8(ListesStat[type - 1].mot) : QString();
}

// With family 1, type 3 and a count by supports, the text is "Statistiques supports par
// 'Acteurs'"; without the supports it is "Liste des Statistiques 'Acteurs'".
QString EnteteStat(const DemandeStat &d)
{
    // The years have no link table: they are never counted by supports.
    const bool supports = d.famille == 1 && d.parSupports && d.type >= 1 && d.type <= 5;
    return (supports ? QStringLiteral("Statistiques supports par ") : QStringLiteral("Liste des Statistiques "))
           + QStringLiteral("'") + MotStat(d.famille, d.type) + QStringLiteral("'");
}

// A minimum of 5 with bounds A and M gives "Critères : Nb films >=5 De 'A' à 'M'". An empty bound
// is left out, and asking for all names gives no text at all.
QString CriteresStat(const DemandeStat &d)
{
    if (d.tousLesNoms)
        return {};
    QString t = QStringLiteral("Critères : Nb films >=") + QString::number(d.nbMini);
    if (!d.borneDe.isEmpty())
        t += QStringLiteral(" De '") + Basic::Trim(d.borneDe) + QStringLiteral("'");
    if (!d.borneA.isEmpty())
        t += QStringLiteral(" à '") + Basic::Trim(d.borneA) + QStringLiteral("'");
    return t;
}

// Each branch sets the statement together with the names of its label and count columns, so that
// one loop at the end can write the rows of any of them.
ResultatListe RemplitStat(const DemandeStat &d, Brouillon &b)
{
    ResultatListe r;
    r.messageVide = QStringLiteral("Aucun film sélectionné");
    r.titreVide = QStringLiteral("Sélection des films");
    r.modele = d.famille == 3 ? ModeleCD : ModeleStat;
    b.prevoit(r.modele);
    QString sql;
    Dao::Params p;
    QString colLibelle;
    QString colNombre;
    if (d.famille == 3) {
        // The table names contain a space and the column names an underscore, hence the brackets
        // around the table alone.
        colLibelle = d.type == 2 ? QStringLiteral("audio_titre") : QStringLiteral("titre_cd");
        colNombre = QStringLiteral("cpt");
        sql = QStringLiteral("select * from [%1] order by ").arg(d.type == 2 ? QStringLiteral("audio titre") : QStringLiteral("titre cd"))
              + (d.parNombre ? QStringLiteral("cpt DESC") : colLibelle);
        b.entete(EnteteStat(d), QString(), Utilisateur);
    } else {
        if (d.type < 1 || d.type > 6)
            return r;
        const ListeNoms &l = ListesStat[d.type - 1];
        b.entete(EnteteStat(d), CriteresStat(d), Utilisateur);
        // The years have no link table: a count by supports of them reads the counters.
        if (d.parSupports && l.liens) {
            // Counts the link rows per name, keeping films that have at least one support. The
            // aliases `lib` and `nbf` give the result the column names read below, and "2 Desc,1"
            // sorts by count, then by name.
            colLibelle = QStringLiteral("lib");
            colNombre = QStringLiteral("nbf");
            sql = QStringLiteral("select nom as lib, count(nom) as nbf from %1 where titre in (select titre from movie where "
                                 "k7>'0' or cdv>'0' or divx>'0' or dvd>'0' or dvdhd>'0' or dvdbr>'0') group by nom order by ")
                      .arg(QString::fromLatin1(l.liens))
                  + (d.parNombre ? QStringLiteral("2 Desc,1") : QStringLiteral("nom"));
        } else {
            colLibelle = QString::fromLatin1(l.libelle);
            colNombre = QString::fromLatin1(l.compteur);
            sql = QStringLiteral("SELECT * FROM [%1] ").arg(QString::fromLatin1(l.table));
            QStringList conditions;
            if (!d.tousLesNoms) {
                // A minimum of 0 adds no condition, so names whose counter is null stay in the
                // list.
                if (d.nbMini != 0) {
                    // A number the window formatted itself: written in the statement.
                    conditions << QStringLiteral("[%1] >= %2").arg(colNombre).arg(d.nbMini);
                }
                // The bounds are typed text and travel as parameters. They must be appended in the
                // order of their question marks, lower bound first.
                if (!d.borneDe.isEmpty()) {
                    conditions << QStringLiteral("[%1] >= ?").arg(colLibelle);
                    p.emplace_back(Basic::Trim(d.borneDe));
                }
                // The bound is inclusive but compares the whole label: "M" lets "M" through and
                // leaves out "Martin".
                if (!d.borneA.isEmpty()) {
                    conditions << QStringLiteral("[%1] <= ?").arg(colLibelle);
                    p.emplace_back(Basic::Trim(d.borneA));
                }
            }
            if (!conditions.isEmpty())
                sql += QStringLiteral("Where ") + conditions.join(QStringLiteral(" and "));
            // Actors by count with a minimum of 5 and a lower bound give "SELECT * FROM [acteur]
            // Where [nbf_] >= 5 and [lib_] >= ? Order by [nbf_] DESC ,[lib_] ASC". The final ASC
            // applies to the last column alone.
            sql += QStringLiteral(" Order by ")
                   + (d.parNombre ? QStringLiteral("[%1] DESC ,[%2]").arg(colNombre, colLibelle) : QStringLiteral("[%1]").arg(colLibelle))
                   + QStringLiteral(" ASC");
        }
    }
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    // Has to precede moveLast, which needs a record to move to.
    if (rs->eof())
        return r;
    // A recordset's count covers the records visited so far, so the end is reached before it is
    // read. The total then goes on every row, for instance "(120 Acteurs)".
    rs->moveLast();
    const long n = rs->recordCount();
    const QString champindex = QStringLiteral("(%1 %2)").arg(n).arg(Basic::Trim(MotStat(d.famille, d.type)));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const cv::Value nombre = rs->value(colNombre);
        // A null count is printed as an empty text rather than 0, and any decimals are dropped.
        b.ajoute({{QStringLiteral("titre"), Champ(*rs, colLibelle)},
                  {QStringLiteral("real"), nombre.isNull() ? QString() : QString::number(qlonglong(nombre.toDouble()))},
                  {QStringLiteral("champindex"), champindex}});
    }
    r.lignes = b.nombre();
    return r;
}

// The single figures go into the header under fixed keys, and the lines hold the six ratings.
// ImprimeDonnees can print the result as it stands, without a scratch table.
Impression::Donnees DonneesStatGen()
{
    // The counts read whole tables once: their pages are not kept after.
    std::optional<CacheTenu> cache;
    if (BaseFilms && BaseFilms->isOpen())
        cache.emplace(*BaseFilms);
    Impression::Donnees d;
    auto &e = d.entete;
    e.insert(QStringLiteral("util"), Utilisateur);
    e.insert(QStringLiteral("films"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM movie"))));
    // Pairs of a key suffix and a column of `movie`: the first pair fills `films_k7` from the
    // column `k7`.
    const char *const drapeaux[][2] = {{"k7", "k7"}, {"cdv", "cdv"}, {"dvd", "dvd"}, {"dvdhd", "dvdhd"},
                                       {"dvdbr", "dvdbr"}, {"divx", "divx"}};
    // A film held on several supports is counted under each of them, so these figures can add up
    // to more than `films`.
    for (const auto &f : drapeaux)
        e.insert(QStringLiteral("films_") + QString::fromLatin1(f[0]),
                 QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM movie WHERE [%1] = '1'").arg(QString::fromLatin1(f[1])))));
    e.insert(QStringLiteral("supports"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM k7"))));
    e.insert(QStringLiteral("fichiers"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM divx"))));
    e.insert(QStringLiteral("vus"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM movie WHERE vu = '1'"))));
    e.insert(QStringLiteral("muets"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM movie WHERE muet = '1'"))));
    e.insert(QStringLiteral("prets"), QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM movie WHERE pret = '1'"))));
    for (const char *t : {"real", "composit", "acteur", "genre", "pays", "annee"})
        e.insert(QStringLiteral("noms_") + QString::fromLatin1(t),
                 QString::number(Nombre(QStringLiteral("SELECT Count(*) FROM [%1]").arg(QString::fromLatin1(t)))));
    // One row per rating, with its label.
    for (int n = 0; n <= 5; ++n) {
        // The rating is stored as text, hence the quotes. Films without a rating fall in none of
        // the six rows.
        const long films = Nombre(QStringLiteral("SELECT Count(*) FROM movie WHERE note = '%1'").arg(n));
        d.lignes.append({{QStringLiteral("titre"), LibellesEtoiles[std::size_t(n)]},
                         {QStringLiteral("real"), QString::number(films)},
                         {QStringLiteral("note"), QString::number(n)}});
    }
    auto info = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM infostat"), Dao::RecordsetType::Snapshot);
    // The key `derniere` is added just when a date is recorded. Both values go in one arg call, so
    // a percent sign in the first cannot be taken for the place of the second.
    if (!info->eof() && !Basic::Trim(Champ(*info, QStringLiteral("datestat"))).isEmpty())
        e.insert(QStringLiteral("derniere"), QStringLiteral("Dernières statistiques générales : %1 à %2")
                                                 .arg(Champ(*info, QStringLiteral("datestat")), Champ(*info, QStringLiteral("heurestat"))));
    return d;
}

} // namespace Videotheque::impression

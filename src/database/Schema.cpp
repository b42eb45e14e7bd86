/*
 * Describes the collection base as data, tables with their columns and indexes plus the stored
 * queries, and builds a base from that description. Tables and Requetes build their lists on first
 * use and keep them, so the pointers returned by Table, Colonne and RequeteNommee stay valid for
 * the run. Cree writes the whole description into a base; RemplitTablesFixes and AjouteFilmModele
 * add rows and need those tables to exist. InstructionTable and InstructionsIndex render the same
 * description as Jet DDL text. The support conditions near the end are SQL fragments meant to be
 * placed in larger queries.
 */
#include "Schema.h"

#include "Basic.h"
#include "Engine.h"
#include "Error.h"
#include "Pays.h"
#include "Stars.h"

#include <algorithm>
#include <initializer_list>

using Dao::DataType;
using Dao::FieldDef;
using Dao::IndexDef;
using Dao::TableDef;

namespace Schema {
namespace {

// The width is part of the description: InstructionTable prints a column made with width 3 as
// TEXT(3).
FieldDef texte(const QString &nom, int largeur)
{
    return FieldDef::text(nom, largeur);
}

// A one-character flag that refuses the empty text and defaults to "0" (movie.vu, movie.pg).
FieldDef drapeauObligatoire(const QString &nom)
{
    FieldDef f = FieldDef::text(nom, 1);
    f.allowZeroLength = false;
    // The inner quotes belong to the default expression, which is the text "0" and not the number;
    // the Boolean default False in movie stands without quotes.
    f.defaultValue = QStringLiteral("\"0\"");
    return f;
}

// Has the same default as drapeauObligatoire but leaves allowZeroLength as FieldDef::text sets it.
FieldDef drapeauZero(const QString &nom)
{
    FieldDef f = FieldDef::text(nom, 1);
    f.defaultValue = QStringLiteral("\"0\"");
    return f;
}

FieldDef de(const QString &nom, DataType type)
{
    return FieldDef::of(nom, type);
}

// Builds an index from column names, where a leading "-" asks for descending order: "-dtajout"
// becomes the column dtajout, descending. An empty list gives an index without fields, to which
// movie then adds an expression. No column name may itself begin with "-".
IndexDef index(const QString &nom, std::initializer_list<const char *> champs, bool unique = false)
{
    IndexDef i;
    i.name = nom;
    i.unique = unique;
    for (const char *c : champs) {
        QString champ = QString::fromLatin1(c);
        const bool descendant = champ.startsWith(QLatin1Char('-'));
        if (descendant)
            champ.remove(0, 1);
        i.fields.push_back({champ, descendant});
    }
    return i;
}

// Times of addition newest first, by value: 9-digit times (before 2001) come after 10-digit
// ones, as their text would not.
IndexDef indexDatesAjout(const char *achat, const char *titre, bool avecGenre)
{
    // Starts from the plain columns and then puts the time in front. For k7 the result is
    // val([dtajout]) descending, achat descending, titre, id; for divx it is val([dtajout])
    // descending, d_dt descending, d_titre. Both tables must therefore have a dtajout column.
    IndexDef i = index(QStringLiteral("ajout"), {achat, titre});
    // Must come before the insertion below, while the front field is still the purchase or date
    // column.
    i.fields.front().descending = true;
    // The empty name marks a field that is an expression. Without val, "999999999" would sort
    // above "1000000000", since texts compare character by character.
    i.fields.insert(i.fields.begin(), Dao::IndexField{QString(), true, QStringLiteral("val([dtajout])")});
    if (avecGenre)
        i.fields.push_back({QStringLiteral("id")});
    return i;
}

// Describes the film table, one row per title. Other tables refer to a film by repeating its
// title, not by a number, so a title that changes here has to change in them too.
TableDef movie()
{
    TableDef t{QStringLiteral("movie"), {}, {}};
    auto &f = t.fields;
    // Tables that repeat a film's title use this same width, as k7, divx, histopret, jaquette and
    // the link tables do; a narrower copy could not hold every title.
    f.push_back(texte("titre", LargeurTitre));
    f.push_back(texte("titre_vo", 50));
    f.push_back(texte("real", 50));
    f.push_back(texte("real2", 50));
    f.push_back(texte("genre", 50));
    f.push_back(texte("genre2", 50));
    // Holds a country code, with the same width as pays.abv_ and the nom column of lstpays;
    // widening one means widening all of them.
    f.push_back(texte("pays", 3));
    f.push_back(texte("pays2", 3));
    f.push_back(texte("pays3", 3));
    f.push_back(texte("compositeur", 50));
    f.push_back(texte("compo2", 50));
    // Makes the columns acteur1 to acteur8.
    for (int i = 1; i <= 8; ++i)
        f.push_back(texte(QStringLiteral("acteur%1").arg(i), 50));
    f.push_back(texte("avec", 255));
    f.push_back(texte("annee", 10));
    f.push_back(texte("duree", 3));
    f.push_back(de("resume", DataType::Memo));
    f.push_back(texte("roman", 50));
    f.push_back(texte("divers", 50));
    f.push_back(texte("affiche", 255));
    f.push_back(texte("photo1", 255));
    f.push_back(texte("photo2", 255));
    FieldDef coulnb = de("coulnb", DataType::Boolean);
    coulnb.defaultValue = QStringLiteral("False");
    f.push_back(coulnb);
    f.push_back(texte("muet", 1));
    f.push_back(texte("note", 1));
    f.push_back(drapeauObligatoire("vu"));
    f.push_back(drapeauObligatoire("pg"));
    f.push_back(texte("k7", 1));
    f.push_back(texte("cdv", 1));
    f.push_back(texte("dvd", 1));
    f.push_back(texte("dvdhd", 1));
    f.push_back(texte("dvdbr", 1));
    f.push_back(texte("divx", 1));
    f.push_back(texte("pret", 1));
    f.push_back(texte("numk7", 10));
    // Times are stored as text, which is why the indexes that need them in order of value go
    // through val().
    f.push_back(texte("dtajout", 20));
    f.push_back(texte("dtmodif", 20));
    f.push_back(texte("dtmodiftxt", 50));
    f.push_back(texte("titre_cd", 40));
    f.push_back(texte("rep_ima", 255));
    f.push_back(texte("titraf", 20));
    f.push_back(texte("rep_dvd", 1));
    f.push_back(texte("yt_idvideo", 30));
    f.push_back(texte("yt_title", 100));
    f.push_back(texte("yt_image", 100));
    f.push_back(texte("audio_titre", 40));
    f.push_back(texte("audio_piste", 50));
    f.push_back(texte("audio_chksum", 20));
    f.push_back(texte("audio_compl", 100));
    f.push_back(texte("ext_mus", 3));
    f.push_back(texte("wavefic", 50));
    // Starts at 2 because the first of the five columns is plain wavefic, without a number.
    for (int i = 2; i <= 5; ++i)
        f.push_back(texte(QStringLiteral("wavefic%1").arg(i), 50));

    auto &x = t.indexes;
    // The title is the key of the whole base: the index refuses a second film of that title.
    x.push_back(index("titre", {"titre"}, true));
    // Newest first; times are texts of growing length, so the title breaks ties only.
    x.push_back(index("derajout", {"-dtajout", "titre"}));
    // With the flag first and the title second, the films that share a flag value are found
    // together, already in title order.
    x.push_back(index("divx", {"divx", "titre"}));
    // The films of a medium in title order, as the search lists them.
    for (const char *support : IndexSupportsFilms)
        x.push_back(index(QString::fromLatin1(support), {support, "titre"}));
    x.push_back(index("pret", {"pret", "titre"}));
    x.push_back(index("ext_mus", {"ext_mus"}));
    x.push_back(index("Genre", {"genre"}));
    x.push_back(index("Real", {"real"}));
    x.push_back(index("compo", {"compositeur"}));
    x.push_back(index("pays", {"pays"}));
    x.push_back(index("annee", {"annee"}));
    x.push_back(index("titre_cd", {"titre_cd"}));
    x.push_back(index("audio_titre", {"audio_titre"}));
    // The list by rating walks this one.
    x.push_back(index("note", {"note"}));
    // The flags with the title: the walk reads the index alone.
    IndexDef sansSupport = index("sanssupport", {"titre", "k7", "cdv", "dvd", "dvdhd", "dvdbr", "divx"});
    // Makes the index partial: it holds just the rows that meet the condition. SQLite uses such an
    // index only for a query whose own condition implies this one, so queries should reuse
    // ConditionSansSupport.
    sansSupport.where = QString::fromLatin1(ConditionSansSupport);
    x.push_back(sansSupport);
    // Both titles in title order: the quick search reads this index alone, never the rows.
    x.push_back(index("titres", {"titre", "titre_vo"}));
    // The films modified on one day, found by the value of their time.
    IndexDef modif = index("modif", {});
    // An indexed expression serves a query only when the query holds the same expression;
    // comparing the bare dtmodif column would not use this index.
    modif.fields.push_back(Dao::IndexField{QString(), false, QStringLiteral("val([dtmodif])")});
    x.push_back(modif);
    // The times of addition by value: the search window reads their two ends.
    IndexDef ajout = index("ajout", {});
    // Ascending and on the time alone, whereas the indexes also named "ajout" in k7 and divx run
    // newest first and continue with other columns.
    ajout.fields.push_back(Dao::IndexField{QString(), false, QStringLiteral("val([dtajout])")});
    x.push_back(ajout);
    return t;
}

// Holds the supports of the films. The title index is not unique, so a film can have several rows,
// told apart by id, the kind of support that the queries below filter on.
TableDef k7()
{
    TableDef t{QStringLiteral("k7"), {}, {}};
    auto &f = t.fields;
    f.push_back(texte("titre", LargeurTitre));
    f.push_back(texte("id", 1));
    // Integer is the 16-bit type, SHORT in Jet, so these numbers end at 32767; ordre is a Long and
    // goes far beyond.
    for (const char *n : {"num", "numcdv", "numdvd", "numdvdhd", "numdvdbr"})
        f.push_back(de(n, DataType::Integer));
    f.push_back(de("ordre", DataType::Long));
    f.push_back(texte("zone", 10));
    for (const char *n : {"source", "stereo", "ld", "formats", "system", "type_k7"})
        f.push_back(texte(n, 5));
    f.push_back(texte("prix", 20));
    f.push_back(texte("achat", 20));
    f.push_back(texte("Bonus1", 100));
    f.push_back(texte("Bonus2", 100));
    f.push_back(texte("langues", 20));
    f.push_back(texte("soustitres", 20));
    f.push_back(texte("coffret", 1));
    f.push_back(texte("coffret_nb", 2));
    f.push_back(texte("face", 1));
    f.push_back(texte("repaint", 1));
    f.push_back(texte("en3D", 1));
    f.push_back(texte("en4K", 1));
    f.push_back(texte("notec", 2));
    f.push_back(texte("dtajout", 20));

    auto &x = t.indexes;
    // Index names repeat between tables, "titre" being in movie as well, so an index is identified
    // by its table and its name together.
    x.push_back(index("titre", {"titre"}));
    x.push_back(index("k7", {"num"}));
    x.push_back(index("cdv", {"numcdv"}));
    x.push_back(index("dvd", {"numdvd"}));
    // Holds both columns that a search for titles by kind of support needs, as in "select titre
    // from k7 where id in (...)".
    x.push_back(index("idtitre", {"id", "titre"}));
    // Finds the rows of one number and walks them by ordre; the next three do the same for the
    // other number columns that have such an index.
    x.push_back(index("k7ordre", {"num", "ordre"}));
    x.push_back(index("dvdordre", {"numdvd", "ordre"}));
    x.push_back(index("dvdbrordre", {"numdvdbr", "ordre"}));
    x.push_back(index("dvdhdordre", {"numdvdhd", "ordre"}));
    x.push_back(index("dvdbr", {"numdvdbr", "titre"}));
    x.push_back(index("dvdhd", {"numdvdhd", "titre"}));
    x.push_back(index("idk7", {"id", "num"}));
    x.push_back(index("iddvd", {"id", "numdvd"}));
    x.push_back(index("iddvdbr", {"id", "numdvdbr"}));
    x.push_back(index("iddvdhd", {"id", "numdvdhd"}));
    x.push_back(indexDatesAjout("achat", "titre", true));
    return t;
}

// Holds the video files. d_titre carries the film's title and is what the queries compare with
// movie.titre. It is not unique, so one film may have several files.
TableDef divx()
{
    TableDef t{QStringLiteral("divx"), {}, {}};
    auto &f = t.fields;
    f.push_back(texte("d_titre", LargeurTitre));
    f.push_back(texte("d_path", 50));
    f.push_back(texte("d_ficname", 255));
    f.push_back(texte("d_tfic", 10));
    f.push_back(de("d_nbcd", DataType::Long));
    f.push_back(de("d_tcd1", DataType::Long));
    f.push_back(de("d_tcd2", DataType::Long));
    f.push_back(texte("d_divers", 40));
    f.push_back(texte("d_dt", 15));
    f.push_back(texte("d_aq", 1));
    f.push_back(texte("d_vo", 1));
    f.push_back(texte("d_titre_dvd", 50));
    f.push_back(texte("hd", 1));
    // These three flags get "0" when an insert leaves them out, while hd and repaint are given no
    // default here.
    f.push_back(drapeauZero("hdLight"));
    f.push_back(drapeauZero("en4K"));
    f.push_back(drapeauZero("en4kLight"));
    f.push_back(texte("repaint", 1));
    f.push_back(texte("dtajout", 20));
    t.indexes.push_back(index("divxtitre", {"d_titre"}));
    t.indexes.push_back(index("titredvd", {"d_titre_dvd"}));
    // Passes false because this table has no id column to end the index with.
    t.indexes.push_back(indexDatesAjout("d_dt", "d_titre", false));
    return t;
}

// Holds the loans by film title. h_nom has the same width as adresse.a_nom, so a name from the
// address table fits. histosupport answers an equality search on film, kind of support and state
// from a single index, and histonom groups the rows of one name in title order.
TableDef histopret()
{
    TableDef t{QStringLiteral("histopret"), {}, {}};
    t.fields = {texte("h_titre", LargeurTitre), texte("h_nom", 30), de("h_date", DataType::Date),
                de("h_date_retour", DataType::Date), texte("h_type_support", 1), texte("h_encours", 1)};
    t.indexes = {index("histotitre", {"h_titre"}),
                 index("histosupport", {"h_titre", "h_type_support", "h_encours"}),
                 index("histonom", {"h_nom", "h_titre"})};
    return t;
}

TableDef adresse()
{
    TableDef t{QStringLiteral("adresse"), {}, {}};
    for (const char *n : {"a_nom", "a_adr1", "a_adr2", "a_adr3", "a_cpville", "a_tel1", "a_tel2", "a_tel3"})
        t.fields.push_back(texte(n, 30));
    t.indexes = {index("nom", {"a_nom"})};
    return t;
}

// A name table: its label, its film counter, the label index and the most-used order.
TableDef tableNoms(const char *nom, const char *libelle, const char *compteur)
{
    // The column names are parameters because they differ: acteur and genre use lib_ and nbf_,
    // real and composit use lib and nbf. Queries cannot assume one spelling for the four tables.
    TableDef t{QString::fromLatin1(nom), {texte(libelle, 50), de(compteur, DataType::Long)}, {}};
    const QString desc = QLatin1Char('-') + QLatin1String(compteur);
    // Kept in a named variable because index receives a bare pointer into these bytes. For the
    // counter "nbf_" they read "-nbf_", so the names with the most films come first and ties
    // follow the label.
    const QByteArray descLatin = desc.toLatin1();
    t.indexes = {index(QString::fromLatin1(nom), {libelle}),
                 index("nbfilms", {descLatin.constData(), libelle})};
    return t;
}

// Holds the countries: name, three-character code, icon number and film counter. It is not made by
// tableNoms because of the two extra columns and the index on the code. Its rows come from
// RemplitTablesFixes.
TableDef pays()
{
    TableDef t{QStringLiteral("pays"), {}, {}};
    t.fields = {texte("lib_", 50), texte("abv_", 3), de("ico_", DataType::Long), de("nbf_", DataType::Long)};
    t.indexes = {index("abv", {"abv_"}), index("pays", {"lib_"}), index("nbfilms", {"-nbf_", "lib_"})};
    return t;
}

// The label has the width of movie.annee, 10, and not the 50 that tableNoms gives; there is no
// index by number of films.
TableDef annee()
{
    TableDef t{QStringLiteral("annee"), {texte("lib_", 10), de("nbf_", DataType::Long)}, {}};
    t.indexes = {index("annee", {"lib_"})};
    return t;
}

// A link table: one row per film and name, sought by (name, title), and a film's names by its
// title alone (read, renamed and deleted with the film) without reading the table.
TableDef tableLiens(const char *nom, const char *nomIndex, int largeurNom)
{
    TableDef t{QString::fromLatin1(nom), {texte("titre", LargeurTitre), texte("nom", largeurNom)}, {}};
    // The two indexes hold the same columns in opposite order, so a search from a name and a
    // search from a title can each be answered from an index alone.
    t.indexes = {index(QString::fromLatin1(nomIndex), {"nom", "titre"}), index(QString::fromLatin1(IndexTitreLiens), {"titre", "nom"})};
    return t;
}

TableDef filmsLies()
{
    TableDef t{QStringLiteral("FilmsLies"), {texte("titre", LargeurTitre), texte("titrelies", LargeurTitre)}, {}};
    // Walking titreliesndx from a film lists its links in the order of the linked titles, and
    // one link is found by seeking both titles.
    t.indexes = {index("titrendx", {"titre"}), index("titreliesndx", {"titre", "titrelies"})};
    return t;
}

// Has no index: with an id of one character the table can be read through.
TableDef stars()
{
    return TableDef{QStringLiteral("stars"), {texte("id", 1), texte("lib", 25)}, {}};
}

TableDef infostat()
{
    // Date and time are plain texts, and the counters are Long, so a total is not held to the
    // 32767 of the Integer columns in k7.
    TableDef t{QStringLiteral("infostat"), {texte("datestat", 20), texte("heurestat", 20)}, {}};
    for (const char *n : {"nbfi", "NBK7", "nbcdv", "nbdvd", "nbdvdhd", "nbdvdbr", "nbdivx", "nbvu",
                          "star0", "star1", "star2", "star3", "star4", "star5"})
        t.fields.push_back(de(n, DataType::Long));
    return t;
}

// Here real and compo are 25 wide against 50 for real and compositeur in movie, so a name coming
// from there may be too long to fit.
TableDef jaquette()
{
    return TableDef{QStringLiteral("jaquette"),
                    {texte("titre", LargeurTitre), texte("real", 25), texte("compo", 25),
                     texte("champindex", 100), texte("divxtxt", 80)},
                    {}};
}

TableDef infosed()
{
    return TableDef{QStringLiteral("infosed"),
                    {texte("txted", 255), de("txted2", DataType::Memo), texte("util", 50)},
                    {}};
}

// Lists the tables in the order Cree makes them. A table function that is not called here is
// neither created nor found by Table. lstpays has a name width of 3 because it links films to
// country codes, where the other link tables hold names of up to 50 characters.
std::vector<TableDef> construitTables()
{
    return {movie(),
            k7(),
            divx(),
            histopret(),
            adresse(),
            tableNoms("acteur", "lib_", "nbf_"),
            tableNoms("real", "lib", "nbf"),
            tableNoms("composit", "lib", "nbf"),
            tableNoms("genre", "lib_", "nbf_"),
            pays(),
            annee(),
            tableLiens("listact", "acteur", 50),
            tableLiens("lstreal", "real", 50),
            tableLiens("lstcompo", "compo", 50),
            tableLiens("lstgenre", "genre", 50),
            tableLiens("lstpays", "pays", 3),
            filmsLies(),
            stars(),
            infostat(),
            jaquette(),
            infosed()};
}

// Films that have a support row of one of the given kinds (`k7.id`).
QString filmsAvecSupports(const QString &ids)
{
    // The ids are pasted into the text and not bound, so they must be a quoted constant list such
    // as "'1','2'". IN yields a film once even when several of its supports match, where a join
    // would repeat it.
    return QStringLiteral("SELECT * FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN (%1)) "
                          "ORDER BY titre")
        .arg(ids);
}

// One row per CD title that at least one film carries, with the number of its films.
QString titresCD(const QString &colonne)
{
    // One arg call fills the four places marked %1. A null title is dropped as well as a blank
    // one, since comparing null with '' is not true in SQL.
    return QStringLiteral("SELECT %1, Count(*) AS cpt FROM movie WHERE trim(%1) <> '' "
                          "GROUP BY %1 ORDER BY %1")
        .arg(colonne);
}

std::vector<Requete> construitRequetes()
{
    // Lists every value of k7.id that counts as a support. ConditionAvecSupport and
    // ConditionAvecSupportTous write the same seven out again, so a new kind must be added in all
    // three places.
    const QString toutSupport = QStringLiteral("'1','2','3','4','5','6','7'");
    // The digits in the "reck" names are not k7.id values: "reck73" selects id '2' and "reck72"
    // selects id '3', so read the list and not the name. "reck701" differs from "reck70" by also
    // taking films that have a row in divx. "avec affiche" leaves out movet.bmp in any case, the
    // picture that AjouteFilmModele gives to its film.
    return {
        {QStringLiteral("titres"), QStringLiteral("SELECT * FROM movie ORDER BY titre")},
        {QStringLiteral("avec affiche"),
         QStringLiteral("SELECT * FROM movie WHERE trim(affiche) <> '' AND ucase(trim(affiche)) <> 'MOVET.BMP' "
                        "ORDER BY titre")},
        {QStringLiteral("avec ba"), QStringLiteral("SELECT * FROM movie WHERE trim(rep_ima) <> '' ORDER BY titre")},
        {QStringLiteral("avec mus"),
         QStringLiteral("SELECT * FROM movie WHERE trim(wavefic) <> '' OR trim(audio_titre) <> '' ORDER BY titre")},
        {QStringLiteral("titre cd"), titresCD(QStringLiteral("titre_cd"))},
        {QStringLiteral("audio titre"), titresCD(QStringLiteral("audio_titre"))},
        {QStringLiteral("reck70"), filmsAvecSupports(toutSupport)},
        {QStringLiteral("reck701"),
         QStringLiteral("SELECT * FROM movie WHERE titre IN (SELECT titre FROM k7 WHERE id IN (%1)) "
                        "OR titre IN (SELECT d_titre FROM divx) ORDER BY titre")
             .arg(toutSupport)},
        {QStringLiteral("reck71"), filmsAvecSupports(QStringLiteral("'1'"))},
        {QStringLiteral("reck73"), filmsAvecSupports(QStringLiteral("'2'"))},
        {QStringLiteral("reck713"), filmsAvecSupports(QStringLiteral("'1','2'"))},
        {QStringLiteral("reck72"), filmsAvecSupports(QStringLiteral("'3'"))},
        {QStringLiteral("reck74"), filmsAvecSupports(QStringLiteral("'4'"))},
        {QStringLiteral("reck724"), filmsAvecSupports(QStringLiteral("'3','4'"))},
        {QStringLiteral("reck75"), filmsAvecSupports(QStringLiteral("'5'"))},
        {QStringLiteral("reck76"), filmsAvecSupports(QStringLiteral("'6'"))},
        {QStringLiteral("reck77"), filmsAvecSupports(QStringLiteral("'7'"))},
        {QStringLiteral("reck756"), filmsAvecSupports(QStringLiteral("'5','6','7'"))},
    };
}

QString typeJet(const FieldDef &f)
{
    // Without a default branch, a type that has no case here would leave the switch and be printed
    // as TEXT with its size.
    switch (f.type) {
    case DataType::Boolean: return QStringLiteral("YESNO");
    case DataType::Byte: return QStringLiteral("BYTE");
    case DataType::Integer: return QStringLiteral("SHORT");
    case DataType::Long: return QStringLiteral("LONG");
    case DataType::Currency: return QStringLiteral("CURRENCY");
    case DataType::Single: return QStringLiteral("SINGLE");
    case DataType::Double: return QStringLiteral("DOUBLE");
    case DataType::Date: return QStringLiteral("DATETIME");
    case DataType::Memo: return QStringLiteral("MEMO");
    case DataType::Text: break;
    }
    return QStringLiteral("TEXT(%1)").arg(f.size);
}

} // namespace

const std::vector<TableDef> &Tables()
{
    static const std::vector<TableDef> tables = construitTables();
    return tables;
}

// Compares names without regard to case, so "FILMSLIES" finds FilmsLies. The result is null for an
// unknown name and must be tested, as Colonne does.
const TableDef *Table(const QString &nom)
{
    for (const TableDef &t : Tables())
        if (t.name.compare(nom, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const FieldDef *Colonne(const QString &table, const QString &colonne)
{
    const TableDef *t = Table(table);
    // An unknown table gives null here, so the caller cannot tell it from an unknown column.
    return t ? t->field(colonne) : nullptr;
}

const std::vector<Requete> &Requetes()
{
    static const std::vector<Requete> requetes = construitRequetes();
    return requetes;
}

const Requete *RequeteNommee(const QString &nom)
{
    for (const Requete &r : Requetes())
        if (r.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

// Renders names and types only: defaults, the refusal of empty texts and the indexes are not part
// of the text. For annee it gives CREATE TABLE [annee] ([lib_] TEXT(10), [nbf_] LONG).
QString InstructionTable(const TableDef &table)
{
    QStringList colonnes;
    for (const FieldDef &f : table.fields)
        colonnes << QStringLiteral("[%1] %2").arg(f.name, typeJet(f));
    return QStringLiteral("CREATE TABLE [%1] (%2)").arg(table.name, colonnes.join(QStringLiteral(", ")));
}

QStringList InstructionsIndex(const TableDef &table)
{
    // May end up shorter than table.indexes: movie leaves out sanssupport, modif and ajout, while
    // k7 and divx leave out ajout.
    QStringList instructions;
    for (const IndexDef &i : table.indexes) {
        // Jet's DDL has no word for an index on an expression or on some rows.
        if (!i.where.isEmpty() || std::any_of(i.fields.begin(), i.fields.end(), [](const Dao::IndexField &c) { return !c.expression.isEmpty(); }))
            continue;
        QStringList champs;
        for (const auto &c : i.fields)
            champs << QStringLiteral("[%1]%2").arg(c.name, c.descending ? QStringLiteral(" DESC") : QString());
        // For "derajout" of movie the text is CREATE INDEX [derajout] ON [movie] ([dtajout] DESC,
        // [titre]). The four-argument arg replaces all the marks in one pass, so a "%" inside a
        // name is not taken for a mark.
        instructions << QStringLiteral("CREATE %1INDEX [%2] ON [%3] (%4)")
                            .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), i.name, table.name,
                                 champs.join(QStringLiteral(", ")));
    }
    return instructions;
}

void Cree(Dao::Database &db)
{
    // One transaction covers all the tables and queries, so a failure does not leave a base with
    // half of its structure.
    db.beginTrans();
    try {
        // Tables come before the queries, whose SQL names them.
        for (const TableDef &t : Tables())
            db.createTable(t);
        for (const Requete &r : Requetes())
            db.createQueryDef(r.nom, r.sql);
        // Stays inside the try block, so that a commit that throws is rolled back like any other
        // failure.
        db.commitTrans();
    } catch (...) {
        db.rollback();
        // Passes the same exception on: the caller learns of the failure after the base has been
        // put back.
        throw;
    }
}

void AjouteFilmModele(Dao::Database &db)
{
    // Taken once and used for both dtajout and dtmodif, so the film starts with equal times of
    // addition and modification.
    const QString maintenant = QString::number(Basic::Horodatage());
    // The nine values follow the order of the marks: seven from titre to note, then the two times
    // after the literal flags. Adding a column means keeping the three lists in step. The unique
    // index on titre refuses a second film of this title, so the function suits a base that does
    // not hold it yet. The medium flags are '0' and no k7 or divx row is added, so the film counts
    // as having no support.
    db.execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, annee, duree, resume, affiche, note, vu, pg, "
                              "k7, cdv, dvd, dvdhd, dvdbr, divx, pret, muet, numk7, dtajout, dtmodif, rep_dvd) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '', ?, ?, '0')"),
               {QString::fromLatin1(TitreFilmModele), QString::fromLatin1(TitreFilmModele), QStringLiteral("2026"),
                QStringLiteral("0"),
                QStringLiteral("Fiche de départ de la collection : elle peut être modifiée ou supprimée "
                               "dès que d'autres films sont saisis."),
                QStringLiteral("movet.bmp"), QString(), maintenant, maintenant},
               Dao::FailOnError);
}

QString ConditionAvecSupport(bool fichiersVideo)
{
    // The surrounding query must name movie "m". The outer parentheses keep the "or" together when
    // the caller joins the condition to others with "and" or puts "not" in front. Each exists
    // stops at the first matching row.
    return QStringLiteral("(exists (select 1 from k7 where k7.titre = m.titre and k7.id in ('1','2','3','4','5','6','7'))%1)")
        .arg(fichiersVideo ? QStringLiteral(" or exists (select 1 from divx where divx.d_titre = m.titre)") : QString());
}

QString TitresAvecSupport(bool fichiersVideo)
{
    // Supplies the alias m that the condition needs. Titles are unique in movie, so each one comes
    // out once.
    return QStringLiteral("select titre from movie as m where ") + ConditionAvecSupport(fichiersVideo)
           + QStringLiteral(" order by titre");
}

QString ConditionAvecSupportTous(bool fichiersVideo)
{
    // Selects the same films as ConditionAvecSupport, but its subquery does not depend on the
    // current film, so it can be evaluated once for a walk over the whole table. "union all" may
    // keep duplicates, which IN ignores. Putting "not" in front is not equivalent to negating the
    // exists form: a single null title in the list would then leave no film selected.
    return QStringLiteral("m.titre in (select titre from k7 where id in ('1','2','3','4','5','6','7')%1)")
        .arg(fichiersVideo ? QStringLiteral(" union all select d_titre from divx") : QString());
}

// Needs the tables made by Cree, since it writes rows and creates no structure. For the countries
// it can be run again on a base already in use: MajTablePays adds what is missing and deletes
// nothing.
void RemplitTablesFixes(Dao::Database &db)
{
    Videotheque::MajTablePays(db);
    Videotheque::RecreeEtoiles(db);
}

} // namespace Schema

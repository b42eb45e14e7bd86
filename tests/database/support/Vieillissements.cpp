/*
 * Makes a current test base look like an older one and gives it a few known rows. Each entry of
 * vieillissements() joins a label and a number to a function that removes columns, retypes them or
 * drops a table by way of BaseBuilder. remplit then writes rows that fit any of these layouts. The
 * ageing comes first: a column retyped after remplit would lose its values.
 */
#include "Vieillissements.h"

#include "Schema.h"

namespace cvtest {

void retire(BaseBuilder &b, const char *table, std::initializer_list<const char *> colonnes)
{
    for (const char *c : colonnes)
        b.retireColonne(QString::fromLatin1(table), QString::fromLatin1(c));
}

// The column is dropped and added again, not converted, so its values and the indexes on it are
// gone. def.name is overwritten with `colonne`, which is why callers can pass an empty name.
void retype(BaseBuilder &b, const char *table, const char *colonne, Dao::FieldDef def)
{
    b.retireColonne(QString::fromLatin1(table), QString::fromLatin1(colonne));
    def.name = QString::fromLatin1(colonne);
    b.db().appendField(QString::fromLatin1(table), def);
}

const std::vector<Vieillissement> &vieillissements()
{
    using Dao::DataType;
    using Dao::FieldDef;
    // Built on the first call, then returned by reference. No column appears in two entries, so
    // one ageing leaves the columns of the others in place.
    static const std::vector<Vieillissement> v = {
        {"divx.hd", 1, [](auto &b) { retire(b, "divx", {"hd"}); }},
        {"movie.muet", 2, [](auto &b) { retire(b, "movie", {"muet"}); }},
        {"k7.repaint", 3, [](auto &b) { retire(b, "k7", {"repaint"}), retire(b, "divx", {"repaint"}); }},
        {"Long counters", 4,
         [](auto &b) {
             // The counter is called nbf_ in acteur, pays and genre but nbf in real and composit,
             // hence the two loops.
             retype(b, "infostat", "NBK7", FieldDef::of({}, DataType::Integer));
             for (const char *t : {"acteur", "pays", "genre"})
                 retype(b, t, "nbf_", FieldDef::of({}, DataType::Integer));
             for (const char *t : {"real", "composit"})
                 retype(b, t, "nbf", FieldDef::of({}, DataType::Integer));
         }},
        {"infostat.star5", 5, [](auto &b) { retire(b, "infostat", {"star5"}); }},
        {"k7.en3D", 6, [](auto &b) { retire(b, "k7", {"en3D"}); }},
        {"k7.notec", 7, [](auto &b) { retire(b, "k7", {"notec"}); }},
        {"stars", 8, [](auto &b) { b.retireTable(QStringLiteral("stars")); }},
        {"movie.dtmodif", 9, [](auto &b) { retire(b, "movie", {"dtmodif", "dtmodiftxt"}); }},
        {"movie.vu", 10, [](auto &b) { retire(b, "movie", {"vu"}); }},
        {"movie.pg", 11, [](auto &b) { retire(b, "movie", {"pg"}); }},
        {"movie.yt_idvideo", 12, [](auto &b) { retire(b, "movie", {"yt_idvideo", "yt_title", "yt_image"}); }},
        {"k7.dtajout", 13, [](auto &b) { retire(b, "k7", {"dtajout", "numdvdbr", "numdvdhd", "en4K"}); }},
        {"divx.dtajout", 14, [](auto &b) { retire(b, "divx", {"dtajout"}); }},
        {"divx.en4K", 15, [](auto &b) { retire(b, "divx", {"en4K"}); }},
        {"divx.hdLight", 16, [](auto &b) { retire(b, "divx", {"hdLight"}); }},
        {"divx.en4kLight", 17, [](auto &b) { retire(b, "divx", {"en4kLight"}); }},
        {"k7.coffret_nb", 18, [](auto &b) { retype(b, "k7", "coffret_nb", FieldDef::text({}, 1)); }},
    };
    return v;
}

// Goes through ligne rather than film or k7, whose defaults name vu, pg, numdvdhd and numdvdbr: an
// ageing may have removed those, and the INSERT would name a missing column. The columns written
// here are ones no ageing leaves out.
void remplit(BaseBuilder &b)
{
    auto &db = b.db();
    b.ligne(QStringLiteral("movie"), {{QStringLiteral("titre"), QStringLiteral("ALIEN")}});
    b.ligne(QStringLiteral("movie"), {{QStringLiteral("titre"), QStringLiteral("BRAZIL")}});
    // coffret_nb is a single character here, so it also fits the Text(1) column made by the last
    // ageing.
    b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("ALIEN")},
                                   {QStringLiteral("id"), QStringLiteral("5")},
                                   {QStringLiteral("numdvd"), 3},
                                   {QStringLiteral("ordre"), 0},
                                   {QStringLiteral("achat"), QStringLiteral("Fevrier 2001")},
                                   {QStringLiteral("coffret_nb"), QStringLiteral("3")}});
    b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("BRAZIL")},
                                   {QStringLiteral("id"), QStringLiteral("1")},
                                   {QStringLiteral("num"), 2},
                                   {QStringLiteral("ordre"), 1},
                                   {QStringLiteral("achat"), QString()}});
    if (db.hasTable(QStringLiteral("divx"))) {
        b.ligne(QStringLiteral("divx"), {{QStringLiteral("d_titre"), QStringLiteral("ALIEN")},
                                         {QStringLiteral("d_dt"), QStringLiteral("Aout 1999")}});
    }
    // No link rows go with these names: 3 and 2 are plain stored values, not counts of films in
    // this base.
    b.ligne(QStringLiteral("acteur"), {{QStringLiteral("lib_"), QStringLiteral("Weaver, Sigourney")},
                                       {QStringLiteral("nbf_"), 3}});
    b.ligne(QStringLiteral("real"), {{QStringLiteral("lib"), QStringLiteral("Gilliam, Terry")},
                                     {QStringLiteral("nbf"), 2}});
    b.ligne(QStringLiteral("infostat"), {{QStringLiteral("datestat"), QStringLiteral("01/02/2003")},
                                         {QStringLiteral("nbfi"), 2},
                                         {QStringLiteral("NBK7"), 5}});
    // The "stars" ageing drops this whole table, so its row is written only where the table
    // exists.
    if (db.hasTable(QStringLiteral("stars")))
        b.ligne(QStringLiteral("stars"), {{QStringLiteral("id"), QStringLiteral("5")}, {QStringLiteral("lib"), QStringLiteral("Culte")}});
}

} // namespace cvtest

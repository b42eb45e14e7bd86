#pragma once

#include "TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Dao { class Database; }

// The layout of a collection base of this version: every table with its columns and indexes,
// and the stored queries the windows open by name. The template base is built from it, and the
// schema upgrade takes it as the layout to reach.
namespace Schema {

// Width of every title column: a stored title is at most 50 characters.
inline constexpr int LargeurTitre = 50;

// The medium flags of `movie` that have an index of their own with the title, named after the
// flag (`dvd` on [dvd], [titre] ...): the search walks the films of a medium in title order.
inline constexpr const char *IndexSupportsFilms[] = {"k7", "cdv", "dvd", "dvdhd", "dvdbr"};

// The indexes that give lists of the main window their order, which an upgraded base may lack:
// - "ajout" of `k7` and of `divx`: the times of addition by value, newest first, then the
//   purchase text and the title, as the list of supports by date orders them (it walks each
//   table on its index and merges the two);
// - "sanssupport" of `movie`: the titles of the films whose medium flags are all below "1",
//   only those (ConditionSansSupport), for the list of films without support;
// - "titres" of `movie`: the title and the original title, which the quick search of titles
//   reads in title order without the rows;
// - "modif" of `movie`: the times of modification by value, for the films modified on a day;
// - "ajout" of `movie`: the times of addition by value, whose two ends the search window shows;
// - "idk7", "iddvd", "iddvdbr", "iddvdhd" of `k7`: the kind then a number, so whether another
//   support of a kind holds a number is asked of that kind's rows alone (the supports of other
//   kinds mostly hold no number there, which an index of the number alone walks through).
struct IndexListe
{
    const char *table;
    const char *index;
};
inline constexpr IndexListe IndexListes[] = {
    {"k7", "ajout"}, {"divx", "ajout"}, {"movie", "sanssupport"}, {"movie", "titres"}, {"movie", "modif"},
                                              {"movie", "ajout"}, {"k7", "idk7"}, {"k7", "iddvd"}, {"k7", "iddvdbr"},
                                              {"k7", "iddvdhd"}};
// The index of each link table on the film's title (then the name): a film's link rows are
// found by its title without reading the whole table.
inline constexpr auto IndexTitreLiens = "titre";
inline constexpr const char *TablesLiens[] = {"listact", "lstreal", "lstcompo", "lstgenre", "lstpays"};
inline constexpr auto ConditionSansSupport = "k7<'1' and cdv<'1' and dvd<'1' and dvdhd<'1' and dvdbr<'1' and divx<'1'";

// The films of the stored queries "reck70" (a support row of any kind) and "reck701" (or a
// video file as well, when video files count in the collection), as a condition on `movie`
// named "m": each film's supports are probed on their title indexes.
QString ConditionAvecSupport(bool fichiersVideo);
// Their titles in title order, read as the title index walks the films: the first come at
// once, where the stored queries gather and sort them all first.
QString TitresAvecSupport(bool fichiersVideo);
// The same films, for counting them all at once: the supports' titles are gathered once and
// each looked for among the films, instead of seven probes a film.
QString ConditionAvecSupportTous(bool fichiersVideo);

struct Requete
{
    QString nom;
    QString sql; // Jet dialect
};

// The tables in creation order, with their columns in table order and their indexes.
const std::vector<Dao::TableDef> &Tables();
// One table by name, without regard to case; nullptr when the layout has no such table.
const Dao::TableDef *Table(const QString &nom);
// One column's definition in the layout; nullptr when absent.
const Dao::FieldDef *Colonne(const QString &table, const QString &colonne);

// The stored queries in creation order.
const std::vector<Requete> &Requetes();
const Requete *RequeteNommee(const QString &nom);

// The Jet DDL of a table ("CREATE TABLE [movie] ([titre] TEXT(50), ...)") and of its indexes
// ("CREATE UNIQUE INDEX [titre] ON [movie] ([titre])"), for code that works with statements;
// an index on an expression or on some rows, which that DDL cannot write, is left out.
QString InstructionTable(const Dao::TableDef &table);
QStringList InstructionsIndex(const Dao::TableDef &table);

// Creates every table, index and stored query of the layout in an empty base, in one
// transaction.
void Cree(Dao::Database &db);

// The placeholder film of the template: a recreated base must hold one film to open.
inline constexpr auto TitreFilmModele = "CINARIA VELTA";
void AjouteFilmModele(Dao::Database &db);

// The rows every base the program makes holds from the start: the fixed country list and the
// six default rating labels.
void RemplitTablesFixes(Dao::Database &db);

} // namespace Schema

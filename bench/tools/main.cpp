// The maintenance program on a large collection, each path against plain SQLite or an outside
// tool doing the same work, at each size given (two sizes show whether it grows linearly):
// - the list export of the window (title and supports of every film, then the whole records)
//   in text and in .xlsx, counters and bars included, against plain SQLite giving the same
//   cells in one statement and writing them as the sqlite3 shell does (text) or through the
//   same sheet writer (.xlsx), each pass of one and of the other in turn; the films written
//   are checked, and the exported file's content against the plain one's, line by line or
//   cell by cell;
// - the backup of the base (archive made and checked), against `zip` at its default level plus
//   `unzip -t` of the same file; the archive is checked;
// - the regeneration, phase by phase, with the time per film and its peak memory, against
//   plain SQLite doing the same clean-up, compaction and rebuild writes on the same damaged
//   base in the same run (RegenerationBrute), whose result must be the program's.
// Each line times the program and its floor in turn at each pass, the first side changing from
// pass to pass; its ratio is that of the two medians printed.
//
//   bench_tools [--films N]... [--garde DIR] [--seulement export|sauvegarde|regeneration] [--regeneree DIR] [--budget]
//
// Run it offscreen (QT_QPA_PLATFORM=offscreen, as CTest does): the exported file is then not
// handed to a desktop program.
// --garde keeps the generated collections in DIR and uses them again (copies are worked on);
// --regeneree keeps each regenerated base in DIR, to compare the rebuilt tables between runs.
// --budget (a run for timing, never set by CI) also fails a regeneration over 1.5 times its
// floor or whose peak reaches 120 MB, an export over 1.5 times its floor or a spreadsheet
// export whose peak reaches 100 MB.
#include "Archive.h"
#include "CellulesXlsx.h"
#include "ClasseurFilms.h"
#include "Collection.h"
#include "Dialogues.h"
#include "Engine.h"
#include "Exportations.h"
#include "Forms.h"
#include "FrmEdListe.h"
#include "InstallationOutils.h"
#include "JetSql.h"
#include "JetText.h"
#include "Mesure.h"
#include "Outils.h"
#include "Ouvreur.h"
#include "Processus.h"
#include "Regeneration.h"
#include "RegistreVideotheque.h"
#include "Sauvegardes.h"
#include "Schema.h"
#include "Sheet.h"
#include "SqliteUtil.h"
#include "Usage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

// The usage --help prints.
constexpr const char *Usage =
    "bench_tools [--films N]... [--garde DIR] [--seulement export|sauvegarde|regeneration] [--regeneree DIR] [--budget]\n"
    "  The maintenance program's export, backup and regeneration against plain SQLite or outside\n"
    "  tools doing the same work; each result compared.\n"
    "  --films N       size of a collection (several allowed)\n"
    "  --garde DIR     keeps the generated collections in DIR\n"
    "  --seulement P   runs one path only\n"
    "  --regeneree DIR keeps each regenerated base in DIR\n"
    "  --budget        also fails a path over its budget (a run for timing)\n";

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL", "XXX"};
const char *const Mois[] = {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre"};

// A collection in the program's layout with the damage a regeneration mends: repeated second
// names, actors with gaps and repeats, unknown countries, flags without rows, orphan rows.
void GenereAAbimer(const QString &chemin, int films)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    db->beginTrans();
    for (const char *code : Pays)
        if (QLatin1String(code) != QLatin1String("XXX"))
            db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES (?, ?, 0)"),
                        {QString::fromLatin1(code), QString::fromLatin1(code)});
    db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES ('INC', 'Inconnu', 0)"));
    auto nom = [&](int n) { return QStringLiteral("Nom%1, Prénom%2").arg(n % 4000).arg(n % 17); };
    for (int i = 0; i < films; ++i) {
        const QString titre = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(Mots[i % 18]), QString::fromUtf8(Mots[(i / 18) % 18])).arg(i);
        const int r = int(rnd() % 100000);
        db->execute(QStringLiteral("INSERT INTO movie (titre, real, real2, genre, genre2, pays, pays2, pays3, acteur1, "
                                   "acteur2, acteur3, acteur4, annee, compositeur, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, "
                                   "divx, pret) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', ?, '0', ?, "
                                   "'0', ?, ?, '0')"),
                    {titre, nom(r), r % 5 == 0 ? nom(r) : QString(), QStringLiteral("Genre%1").arg(r % 40),
                     QStringLiteral("Genre%1").arg((r / 7) % 40), QString::fromLatin1(Pays[r % 7]),
                     QString::fromLatin1(Pays[(r / 7) % 7]), QString(), nom(r * 3), QString(), nom(r * 3 + 1), nom(r * 3),
                     QString::number(1950 + r % 70), nom(r * 5), QStringLiteral("1"), QStringLiteral("1"),
                     r % 3 ? QStringLiteral("1") : QStringLiteral("0"), r % 4 ? QStringLiteral("1") : QStringLiteral("0")});
        db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd, achat) VALUES (?, '5', 0, ?, ?)"),
                    {titre, i % 32767, QStringLiteral("%1 %2").arg(QString::fromLatin1(Mois[r % 9])).arg(1975 + r % 45)});
        if (r % 4)
            db->execute(QStringLiteral("INSERT INTO divx (d_titre, d_dt) VALUES (?, ?)"),
                        {titre.left(40), QStringLiteral("%1/%2/%3").arg(1 + r % 28, 2, 10, QLatin1Char('0'))
                                             .arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1985 + r % 35)});
        if (i % 50 == 0)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num) VALUES (?, '1', 0)"),
                        {QStringLiteral("ORPHELIN %1").arg(i)});
    }
    db->commitTrans();
    db->close();
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The export's selection as a SQLite user would write it: one statement giving every cell as
// the export words it, in title order, the kinds of support from the first support row of
// each kind of the title (on the title indexes of k7 and divx), a missing value of the
// record's own fields as NULL. The columns and their widths are the export's own.
QByteArray SelectionBrute(const QList<Tools::ColonneExport> &colonnes)
{
    QStringList cellules;
    for (const Tools::ColonneExport &c : colonnes) {
        const QString &n = c.nom;
        if (n == QLatin1String("DVD"))
            cellules << QStringLiteral("case when dvd = '1' then ifnull((select case when face is not null and face <> '0' then "
                                       "'DVDcopie' else 'DVD' end from k7 where k7.titre = movie.titre and id = '5' order by "
                                       "k7.titre limit 1), 'DVD') else '' end");
        else if (n == QLatin1String("DVDHD"))
            cellules << QStringLiteral("case when dvdhd = '1' then 'DVDHD' else '' end");
        else if (n == QLatin1String("DVDBR"))
            cellules << QStringLiteral("case when dvdbr = '1' then ifnull((select case ifnull(en3D, '') || ifnull(en4K, '') "
                                       "when '10' then 'Blu-Ray 3D' when '01' then 'Blu-Ray 4K' when '11' then 'Blu-Ray 4K 3D' "
                                       "else 'Blu-Ray' end from k7 where k7.titre = movie.titre and id = '7' order by k7.titre "
                                       "limit 1), 'Blu-Ray') else '' end");
        else if (n == QLatin1String("DIVX"))
            cellules << QStringLiteral("case when movie.divx = '1' then ifnull((select case when en4kLight = '1' and en4K = '1' "
                                       "then 'DivX 4KLight' when hdLight = '1' and hd > '0' then 'DivX HDLight' when en4K = "
                                       "'1' then 'DivX 4K' when hd > '0' then 'DivX HD' else 'DivX' end from divx where d_titre "
                                       "= movie.titre order by d_titre limit 1), 'DivX') else '' end");
        else if (n == QLatin1String("K7") || n == QLatin1String("CDV"))
            cellules << QStringLiteral("case when movie.%1 <> '0' then '%2' else '' end").arg(c.champ, n);
        else
            cellules << QStringLiteral("movie.%1").arg(c.champ);
    }
    return QStringLiteral("select %1 from movie order by titre").arg(cellules.join(QStringLiteral(", "))).toUtf8();
}

// The selection stepped on a plain connection; `ligne` gets each film's statement.
long LitSelectionBrute(const QString &base, const QList<Tools::ColonneExport> &colonnes,
                       const std::function<void(sqlite3_stmt *)> &ligne)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Dao::JetSql::registerFunctions(db);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, SelectionBrute(colonnes).constData(), -1, &st, nullptr) != SQLITE_OK)
        std::printf("  (sélection impossible : %s)\n", sqlite3_errmsg(db));
    long n = 0;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        ligne(st);
        ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// The same lines written as the sqlite3 shell writes a column: each cell's bytes as SQLite
// holds them, padded with blanks to its width in UTF-16 units (a missing value of the
// record written " "), a TAB after each, CR LF after each film, through one buffer.
long ExportBrutTexte(const QString &base, const QString &fichier, const QList<Tools::ColonneExport> &colonnes)
{
    std::FILE *f = std::fopen(QFile::encodeName(fichier).constData(), "wb");
    if (!f)
        return -1;
    std::string ligne;
    std::fputs("Cinaria Velta - Exportation\r\n", f);
    const long n = LitSelectionBrute(base, colonnes, [&](sqlite3_stmt *st) {
        ligne.clear();
        for (int c = 0; c < int(colonnes.size()); ++c) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            const int octets = p ? sqlite3_column_bytes(st, c) : 1;
            if (!p)
                p = " ";
            int unites = 0;
            for (int i = 0; i < octets; ++i) {
                const auto o = static_cast<unsigned char>(p[i]);
                unites += ((o & 0xC0) != 0x80 ? 1 : 0) + (o >= 0xF0 ? 1 : 0);
            }
            ligne.append(p, size_t(octets));
            if (unites < colonnes.at(c).largeurValeur)
                ligne.append(size_t(colonnes.at(c).largeurValeur - unites), ' ');
            ligne += '\t';
        }
        ligne += "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), f);
    });
    std::fclose(f);
    return n;
}

// The same cells through the same sheet writer, each as the export writes a film's column.
long ExportBrutTableur(const QString &base, const QString &fichier, const QList<Tools::ColonneExport> &colonnes)
{
    Sheet::Classeur classeur(fichier);
    int rang = 4;
    const long n = LitSelectionBrute(base, colonnes, [&](sqlite3_stmt *st) {
        ++rang;
        for (int c = 0; c < int(colonnes.size()); ++c)
            Videotheque::EcritCelluleFilm(
                classeur, rang, c + 1, colonnes.at(c).champ,
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
    });
    classeur.ferme();
    return n;
}

// The export window on the base, every film, title and supports (or the whole record); the
// films written, and the file written in `fichier`.
int ExportFenetre(int format, bool fiche, QString &fichier)
{
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    frmEdListe f;
    f.load();
    QMetaObject::invokeMethod(f.control(u"Option1", 0), "click");
    QMetaObject::invokeMethod(f.control(u"Option3", format), "click");
    QMetaObject::invokeMethod(f.control(u"Option2", fiche ? 1 : 0), "click");
    f.RepDest = Videotheque::RepDataOutils;
    QFile::remove(f.RepDest + f.FicDest);
    fichier = f.RepDest + f.FicDest;
    f.show();
    return f.LanceExportation();
}

// The last `n` lines of a text export: its films, under the title and the headings.
QStringList LignesFilms(const QString &fichier, int n)
{
    const QStringList lignes = Mesure::lignesTexte(fichier);
    return lignes.mid(std::max<qsizetype>(0, lignes.size() - n));
}

// Where the program's export and the plain one differ first, empty when they hold the same
// films: the same lines (text), or the same cells in the rows of the films and none beyond
// them (.xlsx, where the films start on row 5).
QString PremiereDifference(int format, const QString &programme, const QString &brut, int films, int colonnes)
{
    if (format == 0) {
        const QStringList a = LignesFilms(programme, films), b = LignesFilms(brut, films);
        if (a.size() != films || b.size() != films)
            return QStringLiteral("%1 et %2 lignes de films").arg(a.size()).arg(b.size());
        for (int i = 0; i < films; ++i)
            if (a.at(i) != b.at(i))
                return QStringLiteral("film %1 : « %2 » au lieu de « %3 »").arg(i + 1).arg(a.at(i).trimmed(), b.at(i).trimmed());
        return {};
    }
    const QHash<QString, cvtest::CelluleXlsx> a = cvtest::CellulesXlsx(programme), b = cvtest::CellulesXlsx(brut);
    for (int ligne = 5; ligne <= 5 + films; ++ligne) {
        for (int c = 1; c <= colonnes; ++c) {
            const QString ref = cvtest::RefXlsx(c, ligne);
            if (a.contains(ref) != b.contains(ref) || a.value(ref).valeur != b.value(ref).valeur)
                return QStringLiteral("cellule %1 : « %2 » au lieu de « %3 »").arg(ref, a.value(ref).valeur, b.value(ref).valeur);
        }
    }
    return {};
}

bool Commande(const QString &programme, const QStringList &args)
{
    QProcess p;
    p.start(programme, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The content of a base, table by table: rows and a hash (FNV-1a) of every cell with its type,
// rows in rowid order; "(schéma)" stands for the schema's text and its indexes in their order.
std::map<QString, std::pair<qint64, quint64>> Empreinte(const QString &base)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::map<QString, std::pair<qint64, quint64>> empreinte;
    auto lit = [&](const QString &sql, std::pair<qint64, quint64> &e) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        e = {0, 14695981039346656037ULL};
        auto ajoute = [&e](const void *octets, int n) {
            for (int i = 0; i < n; ++i)
                e.second = (e.second ^ static_cast<const unsigned char *>(octets)[i]) * 1099511628211ULL;
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++e.first;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char type = char(sqlite3_column_type(st, c));
                ajoute(&type, 1);
                const void *octets = sqlite3_column_blob(st, c);
                ajoute(octets, sqlite3_column_bytes(st, c));
            }
        }
        sqlite3_finalize(st);
    };
    lit(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"), empreinte[QStringLiteral("(schéma)")]);
    QStringList tables;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND rootpage > 0", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const QString &t : tables)
        lit(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(t), empreinte[t]);
    sqlite3_close(db);
    return empreinte;
}

// What the regeneration of the bench's damaged collection gives, by size: each table's rows
// and hash as `Empreinte` reads them (taken again with --empreinte BASE when the collection
// or the regeneration's rules change).
const std::map<int, const char *> EmpreintesAttendues = {
#include "empreintes_regeneration.inc"
};

QString TexteEmpreinte(const std::map<QString, std::pair<qint64, quint64>> &e)
{
    QStringList parties;
    for (const auto &[table, valeur] : e)
        parties << QStringLiteral("%1:%2:%3").arg(table).arg(valeur.first).arg(valeur.second, 16, 16, QLatin1Char('0'));
    return parties.join(u' ');
}

// The tables whose content differs from the expected one; empty when none.
QStringList TablesFausses(const std::map<QString, std::pair<qint64, quint64>> &e, const QString &attendue)
{
    const QStringList lue = TexteEmpreinte(e).split(u' ');
    const QStringList voulue = attendue.split(u' ');
    QStringList fausses;
    for (const QString &partie : voulue)
        if (!lue.contains(partie))
            fausses << partie.section(u':', 0, 0);
    for (const QString &partie : lue)
        if (!voulue.contains(partie) && !fausses.contains(partie.section(u':', 0, 0)))
            fausses << partie.section(u':', 0, 0);
    return fausses;
}

// The rows of a base's table as SQLite holds them, each cell copied; freed with the holder.
struct LignesBrutes
{
    struct Ligne
    {
        qint64 rowid = 0;
        std::vector<sqlite3_value *> cellules;
    };
    std::vector<Ligne> lignes;
    std::map<qint64, size_t> parRowid;
    LignesBrutes() = default;
    LignesBrutes(const LignesBrutes &) = delete;
    LignesBrutes &operator=(const LignesBrutes &) = delete;
    LignesBrutes(LignesBrutes &&) = default;
    ~LignesBrutes()
    {
        for (Ligne &l : lignes)
            for (sqlite3_value *v : l.cellules)
                sqlite3_value_free(v);
    }
    const Ligne *ligne(qint64 rowid) const
    {
        const auto it = parRowid.find(rowid);
        return it == parRowid.end() ? nullptr : &lignes[it->second];
    }
};

// The rows of a statement whose first column is the rowid.
LignesBrutes LitLignes(sqlite3 *db, const QString &sql)
{
    LignesBrutes r;
    Dao::detail::Stmt st(db, sql);
    while (st.step()) {
        LignesBrutes::Ligne l;
        l.rowid = sqlite3_column_int64(st.get(), 0);
        for (int c = 1; c < sqlite3_column_count(st.get()); ++c)
            l.cellules.push_back(sqlite3_value_dup(sqlite3_column_value(st.get(), c)));
        r.parRowid[l.rowid] = r.lignes.size();
        r.lignes.push_back(std::move(l));
    }
    return r;
}

// The same cell: same storage class and same bytes.
bool MemeCellule(sqlite3_value *a, sqlite3_stmt *st, int c)
{
    const int type = sqlite3_column_type(st, c);
    if (sqlite3_value_type(a) != type)
        return false;
    if (type == SQLITE_NULL)
        return true;
    if (type == SQLITE_INTEGER)
        return sqlite3_value_int64(a) == sqlite3_column_int64(st, c);
    if (type == SQLITE_FLOAT)
        return sqlite3_value_double(a) == sqlite3_column_double(st, c);
    const int n = sqlite3_column_bytes(st, c);
    return sqlite3_value_bytes(a) == n && std::memcmp(sqlite3_value_blob(a), sqlite3_column_blob(st, c), size_t(n)) == 0;
}

void Execute(sqlite3 *db, const QString &sql)
{
    Dao::detail::exec(db, sql);
}

// The indexes of a table (their CREATE text, in their order) whose text names one of `mots`
// (all of them without), dropped; a table with a unique index keeps its indexes.
QStringList RetireIndex(sqlite3 *db, const QString &table, const QStringList &mots = {})
{
    QStringList noms, creations;
    {
        Dao::detail::Stmt st(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                                "COLLATE NOCASE ORDER BY rowid"));
        st.bind(1, cv::Value(table));
        while (st.step()) {
            const QString sql = st.value(1).toString();
            if (sql.isEmpty() || sql.startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive))
                return {};
            if (creations.isEmpty() && !mots.isEmpty()
                && std::none_of(mots.begin(), mots.end(), [&](const QString &m) { return sql.contains(m, Qt::CaseInsensitive); }))
                continue;
            noms << st.text(0);
            creations << sql;
        }
    }
    for (const QString &n : noms)
        Execute(db, QStringLiteral("DROP INDEX \"%1\"").arg(n));
    return creations;
}

struct PhasesBrutes
{
    double nettoyage = 0, compactage = 0, reconstruction = 0;
    long lignes = 0;
    QStringList fausses; // the tables whose content differs from the program's
};

// Plain SQLite doing the regeneration's work on a copy of the damaged base: the same clean-up
// statements in one transaction, the compaction (VACUUM INTO, the copy forced to disk and
// renamed over the base), and the rebuild: the same reads (support rows, countries, the films'
// columns in title order), the film rows that change rewritten by rowid, the rebuilt tables'
// rows inserted one by one with their indexes dropped and built again after, the support rows
// without a film deleted and the others' dates rewritten, in one transaction; without the
// rules' triggers, which a plain program does not have. The rows it writes are those of the
// program's result (read beforehand, untimed): what is timed is the work of writing them.
// Its result must be the program's, table by table.
PhasesBrutes RegenerationBrute(const QString &abimee, const QString &regeneree, const QString &dossier)
{
    const QStringList reconstruites = {QStringLiteral("real"), QStringLiteral("genre"), QStringLiteral("composit"),
                                       QStringLiteral("annee"), QStringLiteral("acteur"), QStringLiteral("lstreal"),
                                       QStringLiteral("lstpays"), QStringLiteral("lstgenre"), QStringLiteral("lstcompo"),
                                       QStringLiteral("listact")};
    const QString colonnesFilm = QStringLiteral("titre, real, real2, compositeur, compo2, genre, genre2, pays, pays2, pays3, "
                                                "acteur1, acteur2, acteur3, acteur4, acteur5, acteur6, acteur7, acteur8, annee, "
                                                "avec, divx, k7, cdv, dvd, dvdhd, dvdbr");
    const QStringList nomsColonnesFilm = colonnesFilm.split(QStringLiteral(", "));
    // The program's result, untimed.
    sqlite3 *resultat = nullptr;
    sqlite3_open_v2(QFile::encodeName(regeneree).constData(), &resultat, SQLITE_OPEN_READONLY, nullptr);
    const LignesBrutes films = LitLignes(resultat, QStringLiteral("SELECT rowid, %1 FROM movie").arg(colonnesFilm));
    std::map<QString, LignesBrutes> tables;
    for (const QString &t : reconstruites + QStringList{QStringLiteral("pays")})
        tables.emplace(t, LitLignes(resultat, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(t)));
    const LignesBrutes k7 = LitLignes(resultat, QStringLiteral("SELECT rowid, achat, dtajout FROM k7"));
    const LignesBrutes divx = LitLignes(resultat, QStringLiteral("SELECT rowid, d_dt, dtajout FROM divx"));
    sqlite3_close(resultat);

    PhasesBrutes r;
    const QString base = QDir(dossier).filePath(QStringLiteral("brut.mdb"));
    const QString copie = QDir(dossier).filePath(QStringLiteral("brut_new.mdb"));
    QFile::remove(base);
    QFile::remove(copie);
    QFile::copy(abimee, base);
    auto ouvre = [&] {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(base).constData(), &db);
        Dao::JetSql::registerFunctions(db);
        Execute(db, QStringLiteral("PRAGMA cache_size = -32768"));
        Execute(db, QStringLiteral("PRAGMA temp_store = MEMORY"));
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        return db;
    };
    QElapsedTimer t;
    t.start();
    sqlite3 *db = ouvre();
    Execute(db, QStringLiteral("BEGIN"));
    for (const QString &sql : Tools::InstructionsNettoyage())
        Execute(db, Dao::JetSql::rewrite(sql));
    Execute(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    r.nettoyage = ms(t);

    t.restart();
    db = ouvre();
    Execute(db, QStringLiteral("VACUUM INTO '%1'").arg(copie));
    sqlite3_close(db);
    {
        QFile f(copie);
        f.open(QIODevice::ReadWrite);
        ::fsync(f.handle());
    }
    std::filesystem::rename(QFile::encodeName(copie).toStdString(), QFile::encodeName(base).toStdString());
    r.compactage = ms(t);

    t.restart();
    db = ouvre();
    Execute(db, QStringLiteral("BEGIN"));
    for (const char *lecture : {"SELECT d_titre FROM divx", "SELECT id, titre FROM k7", "SELECT rowid, abv_ FROM pays",
                                "SELECT count(*) FROM movie"}) {
        Dao::detail::Stmt st(db, QString::fromLatin1(lecture));
        while (st.step())
            Mesure::litLigne(st.get());
    }
    QStringList index;
    for (const QString &table : reconstruites)
        index += RetireIndex(db, table);
    {
        Dao::detail::Stmt st(db, Dao::JetSql::rewrite(QStringLiteral("SELECT rowid, %1 FROM movie ORDER BY titre").arg(colonnesFilm)));
        std::map<QString, std::unique_ptr<Dao::detail::Stmt>> majs;
        while (st.step()) {
            Mesure::litLigne(st.get());
            const LignesBrutes::Ligne *voulue = films.ligne(sqlite3_column_int64(st.get(), 0));
            if (!voulue)
                continue;
            QStringList changees;
            std::vector<sqlite3_value *> valeurs;
            for (int c = 0; c < int(voulue->cellules.size()); ++c)
                if (!MemeCellule(voulue->cellules[size_t(c)], st.get(), c + 1)) {
                    changees << nomsColonnesFilm.at(c) + QStringLiteral(" = ?");
                    valeurs.push_back(voulue->cellules[size_t(c)]);
                }
            if (changees.isEmpty())
                continue;
            auto &maj = majs[changees.join(u',')];
            if (!maj)
                maj = std::make_unique<Dao::detail::Stmt>(db, QStringLiteral("UPDATE movie SET %1 WHERE rowid = ?").arg(changees.join(u',')));
            maj->reset();
            for (size_t i = 0; i < valeurs.size(); ++i)
                sqlite3_bind_value(maj->get(), int(i + 1), valeurs[i]);
            sqlite3_bind_int64(maj->get(), int(valeurs.size() + 1), sqlite3_column_int64(st.get(), 0));
            maj->step();
        }
    }
    for (const QString &table : reconstruites) {
        const LignesBrutes &lignes = tables.at(table);
        if (lignes.lignes.empty())
            continue;
        QStringList marques;
        for (size_t i = 0; i < lignes.lignes.front().cellules.size(); ++i)
            marques << QStringLiteral("?");
        Dao::detail::Stmt insere(db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marques.join(u',')));
        for (const LignesBrutes::Ligne &l : lignes.lignes) {
            insere.reset();
            for (size_t i = 0; i < l.cellules.size(); ++i)
                sqlite3_bind_value(insere.get(), int(i + 1), l.cellules[i]);
            insere.step();
            ++r.lignes;
        }
    }
    {
        // The countries: each count written again, the rows the base lacked added.
        const LignesBrutes avant = LitLignes(db, QStringLiteral("SELECT rowid FROM pays"));
        const LignesBrutes &pays = tables.at(QStringLiteral("pays"));
        Dao::detail::Stmt compte(db, QStringLiteral("UPDATE pays SET nbf_ = ? WHERE rowid = ?"));
        Dao::detail::Stmt colonnes(db, QStringLiteral("SELECT * FROM pays LIMIT 0"));
        const int nbf = [&] {
            for (int c = 0; c < sqlite3_column_count(colonnes.get()); ++c)
                if (QByteArray(sqlite3_column_name(colonnes.get(), c)).compare("nbf_", Qt::CaseInsensitive) == 0)
                    return c;
            return -1;
        }();
        for (const LignesBrutes::Ligne &l : pays.lignes) {
            if (avant.ligne(l.rowid)) {
                compte.reset();
                sqlite3_bind_value(compte.get(), 1, l.cellules[size_t(nbf)]);
                sqlite3_bind_int64(compte.get(), 2, l.rowid);
                compte.step();
            } else {
                QStringList marques;
                for (size_t i = 0; i < l.cellules.size(); ++i)
                    marques << QStringLiteral("?");
                Dao::detail::Stmt insere(db, QStringLiteral("INSERT INTO pays VALUES (%1)").arg(marques.join(u',')));
                for (size_t i = 0; i < l.cellules.size(); ++i)
                    sqlite3_bind_value(insere.get(), int(i + 1), l.cellules[i]);
                insere.step();
            }
        }
    }
    for (const QString &sql : index)
        Execute(db, sql);
    // The supports: rows without a film deleted, the others' dates written again.
    for (const auto &[table, titre, achat, voulues] : {std::tuple{"k7", "titre", "achat", &k7}, {"divx", "d_titre", "d_dt", &divx}}) {
        std::vector<qint64> orphelines;
        std::vector<const LignesBrutes::Ligne *> majs;
        {
            Dao::detail::Stmt st(db, QStringLiteral("SELECT rowid, %1, %2, dtajout FROM %3").arg(QLatin1String(titre), QLatin1String(achat), QLatin1String(table)));
            while (st.step()) {
                Mesure::litLigne(st.get());
                const LignesBrutes::Ligne *l = voulues->ligne(sqlite3_column_int64(st.get(), 0));
                if (!l)
                    orphelines.push_back(sqlite3_column_int64(st.get(), 0));
                else if (!MemeCellule(l->cellules[0], st.get(), 2) || !MemeCellule(l->cellules[1], st.get(), 3))
                    majs.push_back(l);
            }
        }
        Dao::detail::Stmt efface(db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QLatin1String(table)));
        for (qint64 cle : orphelines) {
            efface.reset();
            efface.bind(1, cv::Value(cle));
            efface.step();
        }
        const QStringList indexDates = majs.size() >= 2000 ? RetireIndex(db, QLatin1String(table), {QStringLiteral("dtajout"), QLatin1String(achat)})
                                                           : QStringList();
        Dao::detail::Stmt maj(db, QStringLiteral("UPDATE %1 SET dtajout = ?, %2 = ? WHERE rowid = ?").arg(QLatin1String(table), QLatin1String(achat)));
        for (const LignesBrutes::Ligne *l : majs) {
            maj.reset();
            sqlite3_bind_value(maj.get(), 1, l->cellules[1]);
            sqlite3_bind_value(maj.get(), 2, l->cellules[0]);
            sqlite3_bind_int64(maj.get(), 3, l->rowid);
            maj.step();
        }
        for (const QString &sql : indexDates)
            Execute(db, sql);
    }
    Execute(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    r.reconstruction = ms(t);

    auto sansSchema = [](std::map<QString, std::pair<qint64, quint64>> e) {
        e.erase(QStringLiteral("(schéma)"));
        return e;
    };
    const auto brut = sansSchema(Empreinte(base)), programme = sansSchema(Empreinte(regeneree));
    for (const auto &[table, valeur] : programme)
        if (!brut.count(table) || brut.at(table) != valeur)
            r.fausses << table;
    QFile::remove(base);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    // The export hands its file to the desktop: the tests' stand-in opener takes it (in the
    // bench's own home, before the application starts).
    const Banc::Processus banc(argc, argv, Banc::Maison::Propre, [](const QString &maison) { cvtest::installeOuvreur(maison); });
    const QString regeneree = banc.valeur("--regeneree");
    {
        const QString empreinte = banc.valeur("--empreinte");
        if (!empreinte.isEmpty()) {
            std::printf("%s\n", qPrintable(TexteEmpreinte(Empreinte(empreinte))));
            return 0;
        }
    }
    const bool budget = banc.budget;
    const auto mesure = [&banc](const char *chemin) { return banc.mesure(chemin); };
    const QList<int> tailles = banc.taillesOu({10000, 100000});
    const QString chemin = BancOutils::Installe(banc.maison());
    const QString data = Videotheque::RepDataOutils;

    int echecs = 0;
    for (int films : tailles) {
        std::printf("--- %d films\n", films);
        // The regeneration works on a collection of its own.
        if (mesure("export") || mesure("sauvegarde"))
            banc.collection(QStringLiteral("BDD_Banc_%1.mdb"), chemin, films,
                            [](const QString &c, int n) { BancCollection::genere(c, n); });

        // The list export, in text and in .xlsx, of the titles with their supports and of the
        // whole records, each program pass and floor pass in turn; the program's peak memory.
        for (const bool fiche : {false, true})
            for (int format : {0, 1}) {
                if (!mesure("export"))
                    break;
                QList<Tools::ColonneExport> colonnes;
                {
                    auto db = Dao::Database::open(chemin);
                    colonnes = Tools::ColonnesExport(*db, fiche);
                }
                const QString brutFichier = data + (format == 0 ? QStringLiteral("brut.txt") : QStringLiteral("brut.xlsx"));
                QString fichier;
                int ecrits = 0;
                long brut = 0;
                std::vector<double> pointes;
                const auto chrono = [](const std::function<void()> &travail) {
                    QElapsedTimer t;
                    t.start();
                    travail();
                    return ms(t);
                };
                const Mesure::Paire p = Mesure::enAlternanceMesuree(
                    films >= 100000 ? 3 : 5,
                    [&] {
                        Mesure::remetPointe();
                        const double t = chrono([&] { ecrits = ExportFenetre(format, fiche, fichier); });
                        pointes.push_back(Mesure::pointeMemoire());
                        return t;
                    },
                    [&] {
                        return chrono([&] {
                            brut = format == 0 ? ExportBrutTexte(chemin, brutFichier, colonnes)
                                               : ExportBrutTableur(chemin, brutFichier, colonnes);
                        });
                    });
                const double pointe = *std::max_element(pointes.begin(), pointes.end());
                const QString difference = PremiereDifference(format, fichier, brutFichier, films, int(colonnes.size()));
                const bool juste = ecrits == films && brut == films && difference.isEmpty();
                // Within 1.5 times the floor; the spreadsheet's peak under 100 MB.
                const bool horsBudget = budget && (p.rapport > 1.5 || (format == 1 && pointe >= 100));
                std::printf("  export %-5s %-15s %7.0f ms   (SQLite et écriture seules %7.0f ms, x%.2f)  %d films, pointe %.0f Mo%s%s\n",
                            format == 0 ? "texte" : "xlsx", fiche ? "fiche complète" : "titre, supports", p.programme, p.simple,
                            p.rapport, ecrits, pointe, juste ? "" : qPrintable(QStringLiteral("  FAUX ") + difference),
                            horsBudget ? "  HORS BUDGET" : "");
                echecs += juste && !horsBudget ? 0 : 1;
            }

        // The backup, against zip at its default level and unzip -t, each pass of one and of
        // the other in turn.
        if (mesure("sauvegarde")) {
            Tools::Sauvegarde s;
            std::vector<double> pointes;
            const QString zip = data + QStringLiteral("brut.zip");
            bool zipOk = true;
            const Mesure::Paire p = Mesure::enAlternanceMesuree(
                3,
                [&] {
                    QDir(Videotheque::RepSauvegardesOutils).removeRecursively();
                    QDir().mkpath(Videotheque::RepSauvegardesOutils);
                    Mesure::remetPointe();
                    QElapsedTimer t;
                    t.start();
                    s = Tools::SauvegardeBase(QStringLiteral("BDD_Banc.dat"), {});
                    const double programme = ms(t);
                    pointes.push_back(Mesure::pointeMemoire());
                    return programme;
                },
                [&] {
                    QFile::remove(zip);
                    QElapsedTimer t;
                    t.start();
                    zipOk = Commande(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), zip, chemin})
                            && Commande(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}) && zipOk;
                    return ms(t);
                });
            const QString archive = Videotheque::RepSauvegardesOutils + s.archive;
            const bool juste = s.erreur.isEmpty() && !s.archive.isEmpty() && Archive::VerifieArchive(archive).isEmpty();
            std::printf("  sauvegarde   %9.0f ms   (zip + unzip -t %7.0f ms, x%.2f)  %.1f Mo pour %.1f Mo (zip %.1f Mo), "
                        "pointe %.0f Mo%s%s\n",
                        p.programme, p.simple, p.rapport, double(QFileInfo(archive).size()) / 1e6,
                        double(QFileInfo(chemin).size()) / 1e6, double(QFileInfo(zip).size()) / 1e6,
                        *std::max_element(pointes.begin(), pointes.end()), juste ? "" : "  FAUX", zipOk ? "" : "  (zip absent)");
            echecs += juste ? 0 : 1;
        }

        // The regeneration, on a collection with the damage it mends: each pass of the program
        // (on a fresh copy of the damaged base) and of plain SQLite (writing the rows of the
        // program's last result) in turn, the program first.
        if (mesure("regeneration")) {
            banc.collection(QStringLiteral("BDD_Abimee_%1.mdb"), chemin, films, &GenereAAbimer);
            const QString abimee = data + QStringLiteral("abimee.mdb");
            const QString resultat = data + QStringLiteral("resultat.mdb");
            QFile::remove(abimee);
            QFile::copy(chemin, abimee);
            double t1 = 0, t2 = 0, t3 = 0;
            int n = 0;
            std::vector<double> pointes;
            QStringList fausses;
            PhasesBrutes brut;
            const auto attendue = EmpreintesAttendues.find(films);
            bool memeResultat = true;
            const Mesure::Paire p = Mesure::enAlternanceMesuree(
                3,
                [&] {
                    QFile::remove(chemin);
                    QFile::copy(abimee, chemin);
                    Mesure::remetPointe();
                    QElapsedTimer t;
                    t.start();
                    auto db = Dao::Database::open(chemin, Dao::OpenMode::Exclusive);
                    Tools::NettoieBase(*db);
                    db->close();
                    db.reset();
                    t1 = ms(t);
                    t.restart();
                    Tools::CompacteBase(chemin);
                    t2 = ms(t);
                    t.restart();
                    db = Dao::Database::open(chemin);
                    n = Tools::RegenereBase(*db);
                    t3 = ms(t);
                    pointes.push_back(Mesure::pointeMemoire());
                    db->close();
                    db.reset();
                    // The regenerated base against the expected one, every table whole.
                    if (attendue != EmpreintesAttendues.end())
                        fausses = TablesFausses(Empreinte(chemin), QString::fromUtf8(attendue->second));
                    QFile::remove(resultat);
                    QFile::copy(chemin, resultat);
                    return t1 + t2 + t3;
                },
                [&] {
                    // Plain SQLite doing the same work, from the same damaged base.
                    brut = RegenerationBrute(abimee, resultat, data);
                    memeResultat = memeResultat && brut.fausses.isEmpty();
                    return brut.nettoyage + brut.compactage + brut.reconstruction;
                });
            const bool juste = n == films && fausses.isEmpty();
            if (!regeneree.isEmpty()) {
                QDir().mkpath(regeneree);
                const QString copieRegeneree = QDir(regeneree).filePath(QStringLiteral("BDD_Regeneree_%1.mdb").arg(films));
                QFile::remove(copieRegeneree);
                QFile::copy(resultat, copieRegeneree);
            }
            const double pointe = *std::max_element(pointes.begin(), pointes.end());
            std::printf("  régénération %9.0f ms   (SQLite seul %.0f ms, x%.2f; dernières passes : phase 1 %.0f [%.0f], phase 2 %.0f "
                        "[%.0f], phase 3 %.0f [%.0f, %ld lignes]) %.1f us / film, pointe %.0f Mo%s%s%s\n",
                        p.programme, p.simple, p.rapport, t1, brut.nettoyage, t2, brut.compactage, t3, brut.reconstruction,
                        brut.lignes, p.programme * 1000.0 / std::max(1, n), pointe,
                        attendue == EmpreintesAttendues.end() ? "  (pas de résultat attendu pour cette taille)" : "",
                        juste ? "" : qPrintable(QStringLiteral("  FAUX (%1 films, tables %2)").arg(n).arg(fausses.join(QStringLiteral(", ")))),
                        memeResultat ? "" : qPrintable(QStringLiteral("  SQLITE SEUL DIFFÉRENT (tables %1)").arg(brut.fausses.join(QStringLiteral(", ")))));
            echecs += memeResultat ? 0 : 1;
            echecs += juste ? 0 : 1;
            if (budget && (p.rapport > 1.5 || pointe >= 120)) {
                std::printf("  régénération hors budget (x1,5 de SQLite seul, pointe sous 120 Mo)\n");
                ++echecs;
            }
            QFile::remove(abimee);
            QFile::remove(resultat);
        }
        std::fflush(stdout);
    }
    return echecs == 0 ? 0 : 1;
}

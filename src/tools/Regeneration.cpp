#include "Regeneration.h"

#include "Archive.h"
#include "Basic.h"
#include "CacheAgrandi.h"
#include "Cadence.h"
#include "Engine.h"
#include "FormatsTexte.h"
#include "JetSql.h"
#include "JetText.h"
#include "Maintenance.h"
#include "Noms.h"
#include "Outils.h"
#include "JetErrors.h"
#include "Pays.h"
#include "SqliteUtil.h"
#include "RegistreVideotheque.h"
#include "SansControleLignes.h"
#include "Upgrade.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <array>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tools {

using namespace Videotheque;

namespace {


// The clean-up statements, in order, with the progress value each one reaches (0: none).
struct Nettoyage
{
    const char *sql;
    int progres;
    bool vidageComplet = false; // only while a whole base is being emptied
};

const Nettoyage Nettoyages[] = {
    {"DELETE * FROM jaquette", 0},
    {"DELETE * FROM movie WHERE trim(nz(titre, '')) = ''", 1},
    {"DELETE * FROM acteur", 2},
    {"DELETE * FROM real", 3},
    {"DELETE * FROM genre", 4},
    {"DELETE * FROM annee", 5},
    {"DELETE * FROM listact", 6},
    {"UPDATE pays SET nbf_ = 0", 7},
    {"DELETE * FROM histopret", 0, true},
    {"DELETE * FROM filmslies", 8, true},
    {"UPDATE movie SET k7 = '0' WHERE k7 IS NULL OR (k7 <> '1' AND k7 <> '2')", 9},
    {"UPDATE movie SET cdv = '0' WHERE cdv IS NULL OR (cdv <> '1' AND cdv <> '2')", 10},
    {"UPDATE movie SET titraf = '' WHERE rep_dvd = '0'", 10},
    {"UPDATE movie SET dvd = '0' WHERE dvd IS NULL OR dvd <> '1'", 11},
    {"UPDATE movie SET dvdhd = '0' WHERE dvdhd IS NULL OR dvdhd <> '1'", 12},
    {"UPDATE movie SET dvdbr = '0' WHERE dvdbr IS NULL OR dvdbr <> '1'", 13},
    {"UPDATE movie SET divx = '0' WHERE divx IS NULL OR divx <> '1'", 14},
    {"UPDATE movie SET pret = '0' WHERE pret IS NULL OR pret <> '1'", 15},
    // Only the codes that are not in capitals already (compared letter for letter): rewriting
    // every film's row was most of the clean-up of a large base.
    {"UPDATE movie SET pays = ucase(pays) WHERE pays IS NOT NULL AND instr(1, pays, ucase(pays), 0) <> 1", 16},
    {"DELETE * FROM composit", 19},
    {"DELETE * FROM lstreal", 20},
    {"DELETE * FROM lstgenre", 21},
    {"DELETE * FROM lstcompo", 22},
    {"DELETE * FROM lstpays", 23},
    {"UPDATE divx SET d_vo = '0' WHERE d_vo IS NULL", 24},
    {"UPDATE divx SET d_aq = '5' WHERE d_aq IS NULL", 25},
    {"UPDATE divx SET d_tcd1 = '0' WHERE d_tcd1 IS NULL", 26},
    {"UPDATE divx SET d_tcd2 = '0' WHERE d_tcd2 IS NULL", 27},
    {"UPDATE divx SET en4K = '0' WHERE en4K IS NULL", 0},
    {"UPDATE divx SET hdLight = '0' WHERE hdLight IS NULL", 0},
    {"UPDATE divx SET en4kLight = '0' WHERE en4kLight IS NULL", 0},
    {"UPDATE divx SET hd = '0' WHERE hd IS NULL", 28},
    {"UPDATE divx SET repaint = '0' WHERE repaint IS NULL", 29},
    {"UPDATE movie SET vu = '0' WHERE vu IS NULL OR vu = ''", 0},
    {"UPDATE movie SET pg = '0' WHERE pg IS NULL OR pg = ''", 0},
};
constexpr int MaxNettoyage = 29;
// From this many support rows to date again, the indexes on the dates are built again after
// the writes.
constexpr size_t MajsEnBloc = 2000;

QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

using Videotheque::CleNom;

// A name table being rebuilt: one row per name (CleNom), the letters of the first film met.
struct TableNoms
{
    struct Nom
    {
        QString libelle;
        qint64 compteur = 0;
    };
    QHash<QString, int> index;
    std::vector<Nom> noms;

    void compte(const QString &nom)
    {
        const QString cle = CleNom(nom);
        auto it = index.constFind(cle);
        if (it == index.constEnd()) {
            index.insert(cle, int(noms.size()));
            noms.push_back({nom, 1});
        } else {
            ++noms[size_t(*it)].compteur;
        }
    }
};

// A table of the rebuild: its name, label and counter columns, and its link table.
struct Famille
{
    const char *table;
    const char *libelle;
    const char *compteur;
    const char *liens; // nullptr: no link table
    TableNoms noms;
};

const char *const ChampsFilm =
    "SELECT rowid AS cle, titre, real, real2, compositeur, compo2, genre, genre2, pays, pays2, pays3, acteur1, acteur2, "
    "acteur3, acteur4, acteur5, acteur6, acteur7, acteur8, annee, avec, divx, k7, cdv, dvd, dvdhd, dvdbr "
    "FROM movie ORDER BY titre";
// The columns of ChampsFilm, in its order: a film's fields are read and rewritten by place.
namespace F {
enum : int { Cle, Titre, Real, Real2, Compositeur, Compo2, Genre, Genre2, Pays1, Pays2, Pays3, Acteur1, Annee = Acteur1 + 8, Avec,
             Divx, K7, Cdv, Dvd, Dvdhd, Dvdbr, Nombre };
}
const char *const NomsChamps[F::Nombre] = {"cle", "titre", "real", "real2", "compositeur", "compo2", "genre",
                                           "genre2", "pays", "pays2", "pays3", "acteur1", "acteur2", "acteur3",
                                           "acteur4", "acteur5", "acteur6", "acteur7", "acteur8", "annee", "avec",
                                           "divx", "k7", "cdv", "dvd", "dvdhd", "dvdbr"};

QString Cle2(const QString &a, const QString &b)
{
    return Dao::foldText(a) + QChar(0x1f) + Dao::foldText(b);
}

// A set of texts kept as UTF-8 one after the other in one buffer, found through an open table
// of their hashes and places. The rebuild holds every title and support of the base this way:
// as QStrings in a QSet they took about a hundred bytes each, a fifth of its peak memory at
// 100,000 films.
class TextesVus
{
public:
    void ajoute(const QString &texte)
    {
        const QByteArray octets = texte.toUtf8();
        const quint32 h = hache(octets);
        if (trouve(octets, h))
            return;
        if ((m_nombre + 1) * 2 > m_cases.size())
            agrandit();
        const quint32 place = quint32(m_octets.size());
        const quint32 longueur = quint32(octets.size());
        m_octets.append(reinterpret_cast<const char *>(&longueur), sizeof longueur);
        m_octets.append(octets);
        pose(h, place);
        ++m_nombre;
    }

    bool contient(const QString &texte) const
    {
        const QByteArray octets = texte.toUtf8();
        return trouve(octets, hache(octets));
    }

private:
    static quint32 hache(const QByteArray &octets) { return quint32(qHash(octets, 0x9e3779b9U)); }

    // A case holds the text's hash above and its place plus one below; 0 is an empty case.
    bool trouve(const QByteArray &octets, quint32 h) const
    {
        if (m_cases.empty())
            return false;
        const size_t masque = m_cases.size() - 1;
        for (size_t i = h & masque; m_cases[i] != 0; i = (i + 1) & masque) {
            if (quint32(m_cases[i] >> 32) != h)
                continue;
            const quint32 place = quint32(m_cases[i]) - 1;
            quint32 longueur = 0;
            std::memcpy(&longueur, m_octets.constData() + place, sizeof longueur);
            if (longueur == quint32(octets.size())
                && std::memcmp(m_octets.constData() + place + sizeof longueur, octets.constData(), longueur) == 0)
                return true;
        }
        return false;
    }

    void pose(quint32 h, quint32 place)
    {
        const size_t masque = m_cases.size() - 1;
        size_t i = h & masque;
        while (m_cases[i] != 0)
            i = (i + 1) & masque;
        m_cases[i] = (quint64(h) << 32) | (quint64(place) + 1);
    }

    void agrandit()
    {
        std::vector<quint64> anciennes(std::max<size_t>(1024, m_cases.size() * 2), 0);
        anciennes.swap(m_cases);
        for (const quint64 c : anciennes)
            if (c != 0)
                pose(quint32(c >> 32), quint32(c) - 1);
    }

    QByteArray m_octets;
    std::vector<quint64> m_cases;
    size_t m_nombre = 0;
};

qint64 SecondesDepuis1970(QDate d)
{
    return QDate(1970, 1, 1).daysTo(d) * 86400;
}

// Indexes dropped while many rows of their table are written and built again afterwards from
// their own CREATE INDEX text, in their order: one sort each rather than a seek into the index
// at every row. Without columns, every index of the table; with, the first index that reads
// one of them and those made after it (the order of a table's indexes stays as it was). A
// table with a unique index among them keeps its indexes, which then refuse what they refuse.
class IndexMisDeCote
{
public:
    explicit IndexMisDeCote(Dao::Database &db)
        : m_db(db)
    {
    }
    IndexMisDeCote(const IndexMisDeCote &) = delete;
    IndexMisDeCote &operator=(const IndexMisDeCote &) = delete;

    void retire(const QString &table, const QStringList &colonnes = {})
    {
        QSet<QString> lisant;
        if (!colonnes.isEmpty()) {
            for (const Dao::IndexDef &i : m_db.tableDef(table).indexes) {
                if (std::none_of(colonnes.begin(), colonnes.end(), [&](const QString &c) { return i.uses(c); }))
                    continue;
                lisant.insert(i.name.toLower());
                lisant.insert((table + u'$' + (i.primary ? QStringLiteral("!") : QString()) + i.name).toLower());
            }
        }
        Dao::detail::Stmt rs(m_db.handle(), QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                                           "AND tbl_name = ? COLLATE NOCASE ORDER BY rowid"));
        rs.bind(1, cv::Value(table));
        std::vector<std::pair<QString, QString>> index;
        bool unique = false;
        while (rs.step()) {
            const QString nom = rs.value(0).toString();
            if (index.empty() && !colonnes.isEmpty() && !lisant.contains(nom.toLower()))
                continue;
            const cv::Value sql = rs.value(1);
            unique = unique || sql.isNull() || sql.toString().startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
            index.emplace_back(nom, sql.isNull() ? QString() : sql.toString());
        }
        if (unique)
            return;
        for (const auto &[nom, sql] : index) {
            Dao::detail::exec(m_db.handle(), QStringLiteral("DROP INDEX \"%1\"").arg(QString(nom).replace(u'"', QLatin1String("\"\""))));
            m_creations.push_back(sql);
        }
    }

    // Within the transaction that dropped them: a failure rolls the drops back with the rest.
    void reconstruit()
    {
        for (const QString &sql : m_creations)
            Dao::detail::exec(m_db.handle(), sql);
        m_creations.clear();
    }

private:
    Dao::Database &m_db;
    std::vector<QString> m_creations;
};


// The characters of a text as SQLite's length() counts them (a pair of UTF-16 units is one).
qsizetype Longueur(const QString &t)
{
    qsizetype n = t.size();
    for (const QChar c : t)
        n -= c.isLowSurrogate() ? 1 : 0;
    return n;
}

// The rebuild writes with the table rules' triggers suspended, and checks here each value it
// writes against its column's rule, as the trigger checks it: a refused name is left out, a
// refused film row stops the run with the rule's error. A value already in the row and left as
// it was is not checked again.
class ReglesColonnes
{
public:
    explicit ReglesColonnes(Dao::Database &db)
        : m_db(db)
    {
    }

    // The columns a statement writes, in the order of its parameters; for an insert, the
    // required columns it leaves out count too.
    struct Ecriture
    {
        QString table;
        QStringList colonnes;
        bool insertion = false;
    };

    std::optional<cv::Error> refus(const Ecriture &e, const Dao::Params &valeurs)
    {
        const Dao::TableDef &t = table(e.table);
        for (qsizetype i = 0; i < e.colonnes.size() && i < qsizetype(valeurs.size()); ++i) {
            const Dao::FieldDef *f = t.field(e.colonnes.at(i));
            if (f)
                if (auto r = refus(*f, valeurs[size_t(i)]))
                    return r;
        }
        if (e.insertion)
            for (const Dao::FieldDef &f : t.fields)
                if (f.required && !f.autoIncrement && f.defaultValue.isEmpty()
                    && !e.colonnes.contains(f.name, Qt::CaseInsensitive))
                    return Dao::jetError(Dao::Err::NullInterdit, f.name);
        return std::nullopt;
    }

private:
    static std::optional<cv::Error> refus(const Dao::FieldDef &f, const cv::Value &v)
    {
        if (v.isNull() || v.isEmpty()) {
            if (f.required && !f.autoIncrement)
                return Dao::jetError(Dao::Err::NullInterdit, f.name);
            return std::nullopt;
        }
        switch (f.type) {
        case Dao::DataType::Text:
        case Dao::DataType::Memo: {
            const qsizetype n = Longueur(v.toString());
            if (f.type == Dao::DataType::Text && n > f.size)
                return Dao::jetError(Dao::Err::ChampTropPetit, f.name);
            if (!f.allowZeroLength && n == 0)
                return Dao::jetError(Dao::Err::ChaineVideInterdite, f.name);
            break;
        }
        case Dao::DataType::Byte:
        case Dao::DataType::Integer:
        case Dao::DataType::Long: {
            if (!v.isNumber())
                return Dao::jetError(Dao::Err::ConversionType, f.name);
            const double d = v.toDouble();
            const double lo = f.type == Dao::DataType::Byte ? 0 : f.type == Dao::DataType::Integer ? -32768 : -2147483648.0;
            const double hi = f.type == Dao::DataType::Byte ? 255 : f.type == Dao::DataType::Integer ? 32767 : 2147483647.0;
            if (d < lo || d > hi)
                return Dao::jetError(Dao::Err::DepassementNumerique, f.name);
            break;
        }
        case Dao::DataType::Single:
        case Dao::DataType::Double:
        case Dao::DataType::Currency:
            if (!v.isNumber())
                return Dao::jetError(Dao::Err::ConversionType, f.name);
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    const Dao::TableDef &table(const QString &nom)
    {
        auto it = m_tables.find(nom.toLower());
        if (it == m_tables.end())
            it = m_tables.emplace(nom.toLower(), m_db.tableDef(nom)).first;
        return it->second;
    }

    Dao::Database &m_db;
    std::map<QString, Dao::TableDef> m_tables;
};

} // namespace

qint64 PlancherAjout()
{
    return SecondesDepuis1970(QDate(1980, 1, 1));
}

DateAjout DeriveDateAjout(const std::optional<QString> &achat, const QString &plancher)
{
    const qint64 f = PlancherAjout();
    QString t = achat.value_or(plancher);
    const QString majuscules = t.toUpper();
    if (majuscules.contains(QStringLiteral("FEVRIER")))
        t.replace(QStringLiteral("Fevrier"), QStringLiteral("Février"));
    if (majuscules.contains(QStringLiteral("AOUT")))
        t.replace(QStringLiteral("Aout"), QStringLiteral("Août"));
    if (majuscules.contains(QStringLiteral("DECEMBRE")))
        t.replace(QStringLiteral("Decembre"), QStringLiteral("Décembre"));
    if (majuscules.contains(QStringLiteral("DÉCEMRE")))
        t.replace(QStringLiteral("Décemre"), QStringLiteral("Décembre"));
    qint64 d = f;
    if (!t.trimmed().isEmpty()) {
        const QDateTime date = Basic::CDate(t.trimmed());
        if (date.isValid()) {
            const qint64 s = SecondesDepuis1970(date.date());
            if (s <= std::numeric_limits<qint32>::max())
                d = s;
        }
    }
    if (d <= f)
        return {f, plancher};
    return {d, t};
}

QStringList InstructionsNettoyage()
{
    QStringList sql;
    for (const Nettoyage &n : Nettoyages)
        if (!n.vidageComplet || VidageCompletOutils)
            sql << QString::fromLatin1(n.sql);
    return sql;
}

void NettoieBase(Dao::Database &db, SuiviRegeneration *suivi)
{
    if (suivi) {
        suivi->phase(0, SuiviRegeneration::Etat::EnCours);
        suivi->barre(0, MaxNettoyage);
        suivi->patiente();
    }
    const CacheAgrandi cache(db);
    ReglesColonnes regles(db);
    // A statement that writes one constant meeting its column's rule runs without the rules'
    // triggers (each would check every row it writes whole); the others keep them.
    static const QRegularExpression constante(QStringLiteral("^UPDATE (\\w+) SET (\\w+) = '([^']*)' WHERE "));
    std::optional<SansControleLignes> sansTriggers;
    db.beginTrans();
    try {
        for (const Nettoyage &n : Nettoyages) {
            if (n.vidageComplet && !VidageCompletOutils)
                continue;
            const QString sql = QString::fromLatin1(n.sql);
            const QRegularExpressionMatch m = constante.match(sql);
            const bool verifiee = m.hasMatch() && !regles.refus({m.captured(1), {m.captured(2)}, false}, {cv::Value(m.captured(3))});
            if (verifiee && !sansTriggers)
                sansTriggers.emplace(db);
            else if (!verifiee)
                sansTriggers.reset();
            db.execute(sql);
            if (suivi && n.progres > 0) {
                suivi->barre(n.progres, MaxNettoyage);
                suivi->patiente();
            }
        }
        sansTriggers.reset();
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

void CompacteBase(const QString &chemin)
{
    const QString souche = chemin.left(chemin.size() - 4);
    const QString copie = souche + QStringLiteral("_new.mdb");
    const QString ancienne = souche + QStringLiteral(".bak");
    QFile::remove(copie);
    // Checks the copy itself and removes it when the check fails: the base is then untouched.
    Dao::CompactDatabase(chemin, copie);
    QFile::remove(ancienne);
    namespace fs = std::filesystem;
    const fs::path base(QFile::encodeName(chemin).toStdString());
    const fs::path bak(QFile::encodeName(ancienne).toStdString());
    std::error_code code;
    // The previous file stays reachable as ".bak" while the compacted copy replaces the base in
    // one rename: at no moment is the base missing.
    fs::create_hard_link(base, bak, code);
    if (code && !QFile::copy(chemin, ancienne)) {
        QFile::remove(copie);
        throw cv::Error(3051, QStringLiteral("Le fichier '") + QDir::toNativeSeparators(ancienne)
                                  + QStringLiteral("' ne peut pas être écrit : la base n'a pas été compactée."));
    }
    code.clear();
    fs::rename(fs::path(QFile::encodeName(copie).toStdString()), base, code);
    if (code) {
        QFile::remove(copie);
        throw cv::Error(3051, QStringLiteral("La base compactée ne peut pas remplacer '") + QDir::toNativeSeparators(chemin)
                                  + QStringLiteral("' : ") + QString::fromLocal8Bit(code.message().c_str()));
    }
    // The copy is on disk already; the rename reaches it only with its folder.
    Dao::syncFolder(QFileInfo(chemin).absolutePath());
}

int RegenereBase(Dao::Database &db, SuiviRegeneration *suivi)
{
    // What the support rows answer: video files by title, supports by (code, title).
    // Every read of the rebuild is SQLite's own statement, forward, once: nothing else reads
    // or writes the base meanwhile but the rebuild's own writes.
    TextesVus titresDivx;
    {
        Dao::detail::Stmt rs(db.handle(), QStringLiteral("SELECT d_titre FROM divx"));
        while (rs.step())
            titresDivx.ajoute(Dao::foldText(Texte(rs.value(0))));
    }
    TextesVus supports;
    {
        Dao::detail::Stmt rs(db.handle(), QStringLiteral("SELECT id, titre FROM k7"));
        while (rs.step())
            supports.ajoute(Cle2(Texte(rs.value(0)), Texte(rs.value(1))));
    }
    // The countries the base's table holds, by folded code; a code of the fixed list is known
    // whatever the table holds.
    QSet<QString> paysDeLaTable;
    {
        Dao::detail::Stmt rs(db.handle(), QStringLiteral("SELECT abv_ FROM pays"));
        while (rs.step())
            paysDeLaTable.insert(Dao::foldText(Texte(rs.value(0))));
    }
    const auto paysConnu = [&](const QString &code) {
        return paysDeLaTable.contains(Dao::foldText(code)) || !Videotheque::NomPaysFixe(code).isEmpty();
    };
    const QString inconnu = QStringLiteral("INC");

    Famille real{"real", "lib", "nbf", "lstreal", {}};
    Famille pays{"pays", "abv_", "nbf_", "lstpays", {}};
    Famille genre{"genre", "lib_", "nbf_", "lstgenre", {}};
    Famille compo{"composit", "lib", "nbf", "lstcompo", {}};
    Famille annee{"annee", "lib_", "nbf_", nullptr, {}};
    Famille acteur{"acteur", "lib_", "nbf_", "listact", {}};


    db.beginTrans();
    int total = 0;
    try {
        {
            Dao::detail::Stmt compte(db.handle(), QStringLiteral("SELECT count(*) FROM movie"));
            if (compte.step())
                total = int(compte.int64(0));
        }
        // Rows are written as the films are read: nothing is kept of a film once it is counted.
        db.settleCursors();
        db.touch();
        const SansControleLignes sansTriggers(db);
        ReglesColonnes regles(db);
        // A base of before the link tables' title index gets it here, built with the others.
        Videotheque::CreeIndexTitresLiens(db);
        IndexMisDeCote index(db);
        for (const char *table : {"real", "genre", "composit", "annee", "acteur", "lstreal", "lstpays", "lstgenre", "lstcompo", "listact"})
            index.retire(QString::fromLatin1(table));
        // Each statement prepared once.
        QHash<QString, std::shared_ptr<Dao::detail::Stmt>> prepares;
        auto prepare = [&](const QString &sql) -> Dao::detail::Stmt & {
            auto it = prepares.find(sql);
            if (it == prepares.end())
                it = prepares.insert(sql, std::make_shared<Dao::detail::Stmt>(db.handle(), sql));
            return **it;
        };
        auto ecrit = [&](const QString &sql, const Dao::Params &params, bool ignoreRefus, const ReglesColonnes::Ecriture &e) {
            if (auto refus = regles.refus(e, params)) {
                if (!ignoreRefus)
                    throw *refus;
                return;
            }
            Dao::detail::Stmt &st = prepare(sql);
            st.reset();
            st.bindAll(params);
            try {
                while (st.step()) {
                }
            } catch (const cv::Error &) {
                // A name the table refuses (too long for its column) is left out, as the
                // engine's statements without FailOnError do; a film row refused stops the run,
                // and so does any other failure (a full disk, that SQLite undid the whole run for).
                const int code = sqlite3_errcode(db.handle()) & 0xff;
                const bool refus = !sqlite3_get_autocommit(db.handle())
                                   && (code == SQLITE_CONSTRAINT || code == SQLITE_ERROR || code == SQLITE_MISMATCH
                                       || code == SQLITE_TOOBIG);
                st.reset();
                if (!ignoreRefus || !refus)
                    throw;
            }
        };
        auto films = std::make_unique<Dao::detail::Stmt>(db.handle(), db.parse(QString::fromLatin1(ChampsFilm)).sql);
        if (suivi) {
            suivi->phase(2, SuiviRegeneration::Etat::EnCours);
            suivi->barre(0, total);
            suivi->films(0, total);
            suivi->patiente();
        }
        TextesVus titresFilms;
        std::vector<QString> insertionsLiens;
        std::vector<ReglesColonnes::Ecriture> ecrituresLiens;
        for (Famille *f : {&real, &pays, &genre, &compo, &acteur}) {
            insertionsLiens.push_back(QStringLiteral("INSERT INTO %1 (nom, titre) VALUES (?, ?)").arg(QString::fromLatin1(f->liens)));
            ecrituresLiens.push_back({QString::fromLatin1(f->liens), {QStringLiteral("nom"), QStringLiteral("titre")}, true});
        }
        // The film's row is rewritten only for the fields that change: one statement per list
        // of fields.
        QHash<QString, QString> miseAJour;
        int rang = 0;
        Forms::Cadence cadence;
        std::array<cv::Value, F::Nombre> ligne;
        std::array<QString, F::Nombre> valeurs;
        std::vector<std::pair<int, QString>> changes;
        while (films->step()) {
            ++rang;
            if (suivi && cadence.due(rang == total)) {
                suivi->barre(rang, total);
                suivi->films(rang, total);
                suivi->patiente();
            }
            // The row's values taken before this film's writes (every field is text).
            for (int i = 0; i < F::Nombre; ++i)
                ligne[size_t(i)] = Dao::detail::fromSqlite(sqlite3_column_value(films->get(), i));
            auto lit = [&](int champ) -> const cv::Value & { return ligne[size_t(champ)]; };
            const QString titre = Texte(lit(F::Titre));
            titresFilms.ajoute(Dao::foldText(titre));
            // The fields rewritten for this film, in order.
            changes.clear();
            for (int i = F::Real; i <= F::Avec; ++i)
                valeurs[size_t(i)] = Texte(ligne[size_t(i)]);
            auto valeur = [&](int champ) -> const QString & { return valeurs[size_t(champ)]; };
            auto change = [&](int champ, const QString &v) {
                valeurs[size_t(champ)] = v;
                for (auto &c : changes)
                    if (c.first == champ) {
                        c.second = v;
                        return;
                    }
                changes.emplace_back(champ, v);
            };

            // A second value that repeats the first is cleared.
            for (const auto &[premier, second] : {std::pair{F::Real, F::Real2}, {F::Compositeur, F::Compo2}, {F::Genre, F::Genre2}}) {
                const QString a = valeur(premier).trimmed().toUpper();
                const QString b = valeur(second).trimmed().toUpper();
                if (a == b && (lit(second).isNull() || !valeur(second).isEmpty()))
                    change(second, QString());
            }
            // Countries: a repeat is cleared, the third moves up when the second repeats the first.
            {
                const QString p1 = valeur(F::Pays1).trimmed().toUpper();
                const QString p2 = valeur(F::Pays2).trimmed().toUpper();
                const QString p3 = valeur(F::Pays3).trimmed().toUpper();
                auto vide = [&](int champ) {
                    if (!valeur(champ).isEmpty())
                        change(champ, QString());
                };
                if (p3 == p1) {
                    vide(F::Pays3);
                } else if (p2 == p1) {
                    if (!p3.isEmpty()) {
                        change(F::Pays2, p3);
                        change(F::Pays3, QString());
                    } else {
                        vide(F::Pays2);
                    }
                }
                if (p3 == p2)
                    vide(F::Pays3);
            }
            // Actors: without blanks or repeats, in the order of the fields; `avec` from them.
            QStringList acteurs;
            for (int i = 0; i < 8; ++i) {
                const QString nom = valeur(F::Acteur1 + i).trimmed();
                if (nom.isEmpty())
                    continue;
                bool deja = false;
                for (const QString &a : acteurs)
                    deja = deja || a.compare(nom, Qt::CaseInsensitive) == 0;
                if (!deja)
                    acteurs << nom;
            }
            QStringList avec;
            for (const QString &a : acteurs)
                avec << Videotheque::InversePrenomNom(cv::Value(a)).toString();
            for (int i = 0; i < 8; ++i) {
                const int champ = F::Acteur1 + i;
                const QString voulu = acteurs.value(i);
                if (valeur(champ) != voulu || (voulu.isEmpty() && lit(champ).isNull()))
                    change(champ, voulu);
            }
            const QString texteAvec = avec.join(QStringLiteral(", "));
            if (valeur(F::Avec) != texteAvec || lit(F::Avec).isNull())
                change(F::Avec, texteAvec);

            // Names and links. A name is linked once per film, with the letters of that film.
            auto lie = [&](Famille &f, const QString &nom) {
                const int rangFamille = &f == &real ? 0 : &f == &pays ? 1 : &f == &genre ? 2 : &f == &compo ? 3 : 4;
                ecrit(insertionsLiens[size_t(rangFamille)], {cv::Value(nom), cv::Value(titre)}, true,
                      ecrituresLiens[size_t(rangFamille)]);
            };
            auto compte = [&](Famille &f, const QString &nom, bool lier) {
                f.noms.compte(nom);
                if (f.liens && lier)
                    lie(f, nom);
            };
            for (Famille *f : {&real, &genre, &compo}) {
                const int champs[2] = {f == &real ? F::Real : f == &genre ? F::Genre : F::Compositeur,
                                       f == &real ? F::Real2 : f == &genre ? F::Genre2 : F::Compo2};
                QStringList lies;
                for (const int champ : champs) {
                    const QString nom = valeur(champ).trimmed();
                    if (nom.isEmpty())
                        continue;
                    const QString cle = CleNom(nom);
                    const bool nouveau = !lies.contains(cle);
                    lies << cle;
                    compte(*f, nom, nouveau);
                }
            }
            {
                QStringList lies;
                for (const int champ : {F::Pays1, F::Pays2, F::Pays3}) {
                    const QString brut = valeur(champ);
                    // A code with stray blanks is the code: it is trimmed, never taken for unknown.
                    QString code = brut.trimmed();
                    if (code.isEmpty())
                        continue;
                    if (!paysConnu(code))
                        code = inconnu;
                    if (code != brut)
                        change(champ, code);
                    const QString cle = Dao::foldText(code);
                    const bool nouveau = !lies.contains(cle);
                    lies << cle;
                    compte(pays, code, nouveau);
                }
            }
            if (const QString a = valeur(F::Annee).trimmed(); !a.isEmpty())
                compte(annee, a, false);
            for (const QString &a : acteurs) {
                acteur.noms.compte(a);
                lie(acteur, a);
            }

            // Support flags that no row answers are cleared.
            if (Texte(lit(F::Divx)) == QLatin1String("1") && !titresDivx.contient(Dao::foldText(titre)))
                change(F::Divx, QStringLiteral("0"));
            const std::pair<int, std::pair<const char *, const char *>> drapeaux[] = {
                {F::K7, {"1", "2"}}, {F::Cdv, {"3", "4"}}, {F::Dvd, {"5", nullptr}}, {F::Dvdhd, {"6", nullptr}},
                {F::Dvdbr, {"7", nullptr}}};
            for (const auto &[champ, codes] : drapeaux) {
                const cv::Value v = lit(champ);
                if (v.isNull() || v.toString() == QLatin1String("0"))
                    continue;
                bool trouve = supports.contient(Cle2(QString::fromLatin1(codes.first), titre));
                if (!trouve && codes.second)
                    trouve = supports.contient(Cle2(QString::fromLatin1(codes.second), titre));
                if (!trouve)
                    change(champ, QStringLiteral("0"));
            }

            // The film's row while its page is at hand; the walk along the titles is not
            // disturbed, the title being left as it is.
            if (!changes.empty()) {
                QString fields; // the changed fields in their order, one letter each
                Dao::Params params;
                ReglesColonnes::Ecriture ecriture{QStringLiteral("movie"), {}, false};
                for (const auto &[champ, v] : changes) {
                    fields += QChar(u'a' + champ);
                    params.push_back(cv::Value(v));
                    ecriture.colonnes << QString::fromLatin1(NomsChamps[champ]);
                }
                params.push_back(lit(F::Cle));
                auto sql = miseAJour.constFind(fields);
                if (sql == miseAJour.constEnd()) {
                    QStringList affectations;
                    for (const auto &c : changes)
                        affectations << QString::fromLatin1(NomsChamps[c.first]) + QStringLiteral(" = ?");
                    sql = miseAJour.insert(fields, QStringLiteral("UPDATE movie SET ") + affectations.join(QStringLiteral(", "))
                                                       + QStringLiteral(" WHERE rowid = ?"));
                }
                ecrit(*sql, params, false, ecriture);
            }
        }
        films.reset();
        // Given back before the indexes are built again (each sort takes its room then).
        supports = {};
        titresDivx = {};

        // The name tables and their links, written once the films are read.
        for (Famille *f : {&real, &genre, &compo, &annee, &acteur}) {
            const QString insertion = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                          .arg(QString::fromLatin1(f->table), QString::fromLatin1(f->libelle),
                                               QString::fromLatin1(f->compteur));
            const ReglesColonnes::Ecriture ecriture{QString::fromLatin1(f->table),
                                                   {QString::fromLatin1(f->libelle), QString::fromLatin1(f->compteur)}, true};
            for (const TableNoms::Nom &n : f->noms.noms)
                ecrit(insertion, {cv::Value(n.libelle), cv::Value(n.compteur)}, true, ecriture);
            f->noms = {};
        }
        // A country of the fixed list that the base's table lacks gets its row rather than
        // losing its count (the unknown country among them).
        for (const TableNoms::Nom &n : pays.noms.noms) {
            if (!paysDeLaTable.contains(Dao::foldText(n.libelle)))
                ecrit(QStringLiteral("INSERT INTO pays (abv_, lib_, ico_, nbf_) VALUES (?, ?, 0, 0)"),
                      {cv::Value(n.libelle), cv::Value(Videotheque::NomPaysFixe(n.libelle))}, true,
                      {QStringLiteral("pays"), {QStringLiteral("abv_"), QStringLiteral("lib_"), QStringLiteral("ico_"), QStringLiteral("nbf_")}, true});
        }
        for (const TableNoms::Nom &n : pays.noms.noms)
            ecrit(QStringLiteral("UPDATE pays SET nbf_ = ? WHERE abv_ = ?"), {cv::Value(n.compteur), cv::Value(n.libelle)}, true,
                  {QStringLiteral("pays"), {QStringLiteral("nbf_")}, false});
        pays.noms = {};
        index.reconstruit();

        // Support rows without a film go; the others get their addition dates again.
        const struct
        {
            const char *table;
            const char *titre;
            const char *achat;
            QString remplacementNull;
            QString plancher;
        } passes[] = {{"k7", "titre", "achat", QStringLiteral("Janvier 1980"), QStringLiteral("Janvier 1980")},
                      {"divx", "d_titre", "d_dt", QString(), QStringLiteral("01/01/1980")}};
        for (const auto &p : passes) {
            // A base kept on an older layout may lack the time of addition: its purchase texts
            // are still set right.
            const bool avecAjout = !db.absentColumn(QString::fromLatin1(p.table), QStringLiteral("dtajout"));
            Dao::detail::Stmt rs(db.handle(), QStringLiteral("SELECT rowid, %1, %2, %3 FROM %4")
                                                  .arg(QString::fromLatin1(p.titre), QString::fromLatin1(p.achat),
                                                       avecAjout ? QStringLiteral("dtajout") : QStringLiteral("NULL"),
                                                       QString::fromLatin1(p.table)));
            std::vector<qint64> orphelines;
            struct Maj
            {
                qint64 cle;
                QString dtajout;
                QString achat;
            };
            std::vector<Maj> majs;
            // Supports bought the same month share their purchase text: each text read once.
            QHash<QString, DateAjout> dates;
            std::optional<DateAjout> dateSansAchat;
            while (rs.step()) {
                const qint64 cle = rs.int64(0);
                const QString t = Texte(rs.value(1)).trimmed();
                if (!titresFilms.contient(Dao::foldText(t))) {
                    orphelines.push_back(cle);
                    continue;
                }
                const cv::Value a = rs.value(2);
                if (a.isNull() && !dateSansAchat)
                    dateSansAchat = DeriveDateAjout(p.remplacementNull, p.plancher);
                auto connue = a.isNull() ? dates.end() : dates.find(Texte(a));
                if (!a.isNull() && connue == dates.end())
                    connue = dates.insert(Texte(a), DeriveDateAjout(Texte(a), p.plancher));
                const DateAjout &d = a.isNull() ? *dateSansAchat : *connue;
                const QString dt = QString::number(d.secondes);
                if ((avecAjout && dt != Texte(rs.value(3))) || d.texte != Texte(a) || a.isNull())
                    majs.push_back({cle, dt, d.texte});
            }
            rs = Dao::detail::Stmt();
            for (qint64 cle : orphelines)
                ecrit(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QString::fromLatin1(p.table)), {cv::Value(cle)},
                      true, {QString::fromLatin1(p.table), {}, false});
            QStringList ecrites{QString::fromLatin1(p.achat)};
            if (avecAjout)
                ecrites.prepend(QStringLiteral("dtajout"));
            const QString maj = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(QString::fromLatin1(p.table), ecrites.join(QStringLiteral(" = ?, ")));
            if (majs.size() >= MajsEnBloc)
                index.retire(QString::fromLatin1(p.table), ecrites);
            const ReglesColonnes::Ecriture ecritureMaj{QString::fromLatin1(p.table), ecrites, false};
            for (const Maj &m : majs)
                ecrit(maj,
                      avecAjout ? Dao::Params{cv::Value(m.dtajout), cv::Value(m.achat), cv::Value(m.cle)}
                                : Dao::Params{cv::Value(m.achat), cv::Value(m.cle)},
                      true, ecritureMaj);
            index.reconstruit();
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (suivi) {
        suivi->barre(total, total);
        suivi->films(total, total);
        suivi->phase(2, SuiviRegeneration::Etat::Terminee);
        suivi->patiente();
    }
    return total;
}

void NettoieCompacteBase(SuiviRegeneration *suivi)
{
    if (!BaseOutils || !BaseOutils->isOpen())
        throw cv::Error(3024, QStringLiteral("La base '") + QDir::toNativeSeparators(CheminBaseOutils)
                                  + QStringLiteral("' n'est pas ouverte."));
    RsFilmsOutils.reset();
    // From the first step to the end of the last: a run cut short between its steps (the
    // clean-up committed, the lists not rebuilt) is found unfinished and run again.
    const QString marque = MarqueRegeneration(CheminBaseOutils);
    // A mark already there is an earlier run that did not finish: it stays whatever this one does.
    const bool dejaInachevee = QFileInfo::exists(marque);
    {
        QSaveFile f(marque);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\r\n") < 0 || !f.commit())
            throw cv::Error(3051, QStringLiteral("Le fichier '") + QDir::toNativeSeparators(marque)
                                      + QStringLiteral("' ne peut pas être écrit (") + f.errorString()
                                      + QStringLiteral(") : la base n'a pas été modifiée."));
    }
    try {
        NettoieBase(*BaseOutils, suivi);
    } catch (...) {
        // The clean-up is undone whole: the base is as it was, and nothing is left to finish.
        if (!dejaInachevee)
            QFile::remove(marque);
        throw;
    }
    BaseOutils->close();
    BaseOutils.reset();
    if (suivi) {
        suivi->phase(0, SuiviRegeneration::Etat::Terminee);
        suivi->barre(0, MaxNettoyage);
        suivi->phase(1, SuiviRegeneration::Etat::EnCours);
        suivi->patiente();
    }
    CompacteBase(CheminBaseOutils);
    if (suivi) {
        suivi->phase(1, SuiviRegeneration::Etat::Terminee);
        suivi->patiente();
    }
    BaseOutils = OuvreBaseOutils(CheminBaseOutils);
    RegenereBase(*BaseOutils, suivi);
    QFile::remove(marque);
}

QString RegenerationAuto(SuiviRegeneration *suivi)
{
    QString erreur;
    FichierBaseChoisieOutils = FichierBaseOutils.trimmed();
    CheminBaseOutils = RepDataOutils + FichierBaseChoisieOutils;
    if (!Archive::NomSimple(FichierBaseChoisieOutils) || !FichierBaseChoisieOutils.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) {
        erreur = QStringLiteral("Le nom de base '") + FichierBaseChoisieOutils + QStringLiteral("' est refusé.");
    } else {
        try {
            BaseOutils = OuvreBaseOutils(CheminBaseOutils, Dao::OpenMode::Exclusive);
            NettoieCompacteBase(suivi);
            RsFilmsOutils.reset();
            BaseOutils.reset();
            RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Regeneration Base"),
                                             QStringLiteral("0"));
        } catch (const cv::Error &e) {
            RsFilmsOutils.reset();
            BaseOutils.reset();
            erreur = e.description();
        }
    }
    EcritMarqueurRegeneration(erreur);
    return erreur;
}

bool EcritMarqueurRegeneration(const QString &erreur)
{
    QSaveFile marqueur(RepDataOutils + QString::fromLatin1(MarqueurRegeneration));
    if (!marqueur.open(QIODevice::WriteOnly))
        return false;
    marqueur.write(erreur.isEmpty() ? QByteArray("ok\r\n") : (QStringLiteral("erreur : ") + erreur + QStringLiteral("\r\n")).toUtf8());
    return marqueur.commit();
}

} // namespace Tools

#include "Brouillon.h"

#include "Engine.h"
#include "FormatsTexte.h"
#include "OutilsImpression.h"
#include "SqliteUtil.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QFileInfo>

#include <array>
#include <cstring>
#include <exception>
#include <functional>

namespace Videotheque::impression {

namespace {

// The columns of the scratch tables and the width each needs: titles and the first 50
// characters of a line; directors or composers, which hold two names; the supports text with
// numbers (61 characters without); the selection value or the video-file text.
struct Colonne
{
    const char *nom;
    int largeur; // 0: memo
};
constexpr Colonne ColonnesJaquette[] = {
    {"titre", 255}, {"real", 255}, {"compo", 255}, {"champindex", 255}, {"divxtxt", 255}};
constexpr Colonne ColonnesInfosed[] = {{"txted", 255}, {"txted2", 0}, {"util", 255}};

template<std::size_t N>
Dao::TableDef Definition(const char *table, const Colonne (&colonnes)[N])
{
    Dao::TableDef t;
    t.name = QString::fromLatin1(table);
    for (const Colonne &c : colonnes)
        t.fields.push_back(c.largeur > 0 ? Dao::FieldDef::text(QString::fromLatin1(c.nom), c.largeur)
                                         : Dao::FieldDef::of(QString::fromLatin1(c.nom), Dao::DataType::Memo));
    return t;
}

template<std::size_t N>
bool Convient(Dao::Database &db, const char *table, const Colonne (&colonnes)[N])
{
    const QString nom = QString::fromLatin1(table);
    if (!db.hasTable(nom))
        return false;
    const Dao::TableDef def = db.tableDef(nom);
    for (const Colonne &c : colonnes) {
        const Dao::FieldDef *f = def.field(QString::fromLatin1(c.nom));
        if (!f)
            return false;
        const bool memo = f->type == Dao::DataType::Memo;
        if (!memo && (f->type != Dao::DataType::Text || (c.largeur == 0 || f->size < c.largeur)))
            return false;
    }
    return true;
}

template<std::size_t N>
void Assure(Dao::Database &db, const char *table, const Colonne (&colonnes)[N])
{
    if (Convient(db, table, colonnes))
        return;
    if (db.hasTable(QString::fromLatin1(table)))
        db.deleteTable(QString::fromLatin1(table));
    db.createTable(Definition(table, colonnes));
}

bool BaseActiveEnEcriture()
{
    return BaseFilms && BaseFilms->isOpen() && !BaseFilms->isReadOnly() && BaseEnEcriture;
}

std::unique_ptr<Dao::Database> OuvrePrive()
{
    const QString chemin = CheminBrouillonPrive();
    std::unique_ptr<Dao::Database> db = QFileInfo::exists(chemin) ? Dao::Database::open(chemin, Dao::OpenMode::Exclusive)
                                                                  : Dao::Database::create(chemin);
    AssureTables(*db);
    return db;
}

// An actor's name turned to "Prénom Nom" (`InversePrenomNom`, then without outer white space)
// and added to the cast `sortie`, straight from its UTF-8: false when its ends are not plain
// ASCII, whose white space only the text itself can tell.
bool ActeurBrut(const char *t, int n, QByteArray &sortie)
{
    const auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char *virgule = static_cast<const char *>(std::memchr(t, ',', std::size_t(n)));
    QByteArrayView prenom, nom(t, n);
    if (virgule) {
        // After the comma without its blanks, one blank, then before the comma.
        const char *debut = virgule + 1, *fin = t + n;
        while (debut < fin && *debut == ' ')
            ++debut;
        while (fin > debut && fin[-1] == ' ')
            --fin;
        prenom = QByteArrayView(debut, fin - debut);
        nom = QByteArrayView(t, virgule - t);
    }
    if (!virgule && nom.isEmpty())
        return true; // the empty text: no name
    // The ends of "prenom nom" (a blank where a part is empty), or of the name without comma.
    const char premier = virgule ? (prenom.isEmpty() ? ' ' : prenom.front()) : nom.front();
    const char dernier = nom.isEmpty() ? ' ' : nom.back();
    if ((premier & 0x80) || (dernier & 0x80) || blanc(premier) || blanc(dernier))
        return false;
    if (!sortie.isEmpty())
        sortie += ", ";
    if (virgule) {
        sortie += prenom;
        sortie += ' ';
    }
    sortie += nom;
    return true;
}

} // namespace

QString CheminBrouillonPrive()
{
    return Systeme::DossierTemp() + QStringLiteral("/Impression.mdb");
}

void AssureTables(Dao::Database &db)
{
    Assure(db, "jaquette", ColonnesJaquette);
    Assure(db, "infosed", ColonnesInfosed);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [infosed]"), Dao::RecordsetType::Dynaset);
    if (rs->eof()) {
        rs->addNew();
        rs->update();
    }
}

BaseBrouillon::BaseBrouillon()
{
    if (!BaseActiveEnEcriture())
        m_prive = OuvrePrive();
}

BaseBrouillon::~BaseBrouillon() = default;

Dao::Database &BaseBrouillon::base()
{
    return m_prive ? *m_prive : *BaseFilms;
}

// A column of `jaquette` and the widest text it takes (0: any).
struct Brouillon::Colonne
{
    QString nom;
    int largeur = 0;
    bool texte = false;
};

struct Brouillon::Insertion
{
    Dao::detail::Stmt st;
    std::vector<int> colonnes; // in the order of the statement's parameters
};

Brouillon::Brouillon()
{
    if (!prive())
        AssureTables(base());
    m_exceptions = std::uncaught_exceptions();
    base().beginTrans();
    m_transaction = true;
    // Emptied in the list's own transaction (one wait for the disk, not two: about 0.1 s of
    // every printout); a list dropped empties it again on its own, so that its rows leave
    // none of the last printout's.
    base().execute(QStringLiteral("DELETE * FROM [jaquette]"), {}, Dao::FailOnError);
    m_jaquette = base().openRecordset(QStringLiteral("jaquette"), Dao::RecordsetType::Table);
    for (int i = 0; i < m_jaquette->fieldCount(); ++i) {
        const Dao::FieldDef &f = m_jaquette->field(i).def();
        m_colonnes.push_back({f.name, f.type == Dao::DataType::Text ? f.size : 0,
                              f.type == Dao::DataType::Text || f.type == Dao::DataType::Memo});
    }
}

Brouillon::~Brouillon()
{
    if (!m_transaction)
        return;
    try {
        if (std::uncaught_exceptions() > m_exceptions)
            abandonne();
        else
            base().commitTrans();
    } catch (const cv::Error &) {
        // Nothing can be told from here.
    }
}

void Brouillon::valide()
{
    if (!m_transaction)
        return;
    m_transaction = false;
    base().commitTrans();
}

void Brouillon::abandonne()
{
    if (!m_transaction)
        return;
    m_transaction = false;
    base().rollback();
    base().execute(QStringLiteral("DELETE * FROM [jaquette]"), {}, Dao::FailOnError);
}

void Brouillon::entete(const QString &txted, const QString &txted2, const QString &util)
{
    auto rs = base().openRecordset(QStringLiteral("SELECT * FROM [infosed]"), Dao::RecordsetType::Dynaset);
    if (rs->eof())
        rs->addNew();
    else
        rs->edit();
    rs->setValue(QStringLiteral("txted"), txted);
    rs->setValue(QStringLiteral("txted2"), txted2);
    rs->setValue(QStringLiteral("util"), util);
    rs->update();
    m_entete = m_nombre == 0 ? Entete::Avant : Entete::Apres;
}

// The row as the table's recordset writes it (a text kept as it is, the empty text too; the
// columns not named get their default); false when the recordset must write it, and tell what
// is wrong: a name the table lacks, a text too long for its column.
bool Brouillon::ecrit(const Impression::Ligne &colonnes)
{
    quint32 nommees = 0;
    std::array<const QString *, 32> valeurs{};
    for (auto it = colonnes.begin(); it != colonnes.end(); ++it) {
        int c = 0;
        while (c < int(m_colonnes.size()) && m_colonnes[size_t(c)].nom.compare(it.key(), Qt::CaseInsensitive) != 0)
            ++c;
        if (c >= 32 || c >= int(m_colonnes.size()) || !m_colonnes[size_t(c)].texte
            || (m_colonnes[size_t(c)].largeur > 0 && it.value().size() > m_colonnes[size_t(c)].largeur))
            return false;
        nommees |= 1u << c;
        valeurs[size_t(c)] = &it.value();
    }
    auto place = m_insertions.find(nommees);
    if (place == m_insertions.end()) {
        Insertion ins;
        QStringList noms, marques;
        for (int c = 0; c < int(m_colonnes.size()); ++c) {
            if (nommees & (1u << c)) {
                ins.colonnes.push_back(c);
                noms << Dao::detail::quoteIdent(m_colonnes[size_t(c)].nom);
                marques << QStringLiteral("?");
            }
        }
        ins.st = Dao::detail::Stmt(base().handle(), noms.isEmpty() ? QStringLiteral("INSERT INTO jaquette DEFAULT VALUES")
                                                                  : QStringLiteral("INSERT INTO jaquette (%1) VALUES (%2)")
                                                                        .arg(noms.join(u','), marques.join(u',')));
        place = m_insertions.emplace(nommees, std::move(ins)).first;
    }
    Insertion &ins = place->second;
    base().settleReaders(m_lues);
    base().touch();
    base().retryingWrite([&] {
        ins.st.reset();
        for (std::size_t i = 0; i < ins.colonnes.size(); ++i) {
            const QByteArray texte = valeurs[size_t(ins.colonnes[i])]->toUtf8();
            sqlite3_bind_text(ins.st.get(), int(i) + 1, texte.isNull() ? "" : texte.constData(), int(texte.size()),
                              SQLITE_TRANSIENT);
        }
        ins.st.step();
    });
    ins.st.reset();
    return true;
}


void Brouillon::ajoute(const Impression::Ligne &colonnes)
{
    if (!ecrit(colonnes)) {
        m_jaquette->addNew();
        for (auto it = colonnes.begin(); it != colonnes.end(); ++it)
            m_jaquette->setValue(it.key(), it.value());
        m_jaquette->update();
    }
    ++m_nombre;
    if (m_suivi && (m_nombre % 256 == 0 || m_nombre == PremierSuivi))
        m_suivi(m_nombre);
}

namespace {

// A column of the linked film that a report reads.
struct ColonneFilm
{
    int champ;
    qsizetype colonne; // -1: read for the actors only
    bool acteur;
};

// The film's columns of a statement's row from `premiere` on (a NULL film: empty texts), each
// named one then the cast told to `sortie` in their order; a text column is its UTF-8 as it is.
void FilmDe(const Dao::detail::Stmt &rs, int premiere, const std::vector<ColonneFilm> &colonnes, const std::vector<char> &texteBrut,
            bool acteurs, const std::function<void(const char *, qsizetype)> &sortie)
{
    const auto texte = [](const cv::Value &v) { return v.isNull() ? QString() : v.toString(); };
    QStringList distribution; // the names that needed their text
    QByteArray distributionBrute;
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
        const ColonneFilm &c = colonnes[k];
        const int col = premiere + int(k);
        if (texteBrut[k]) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(rs.get(), col));
            const int n = t ? sqlite3_column_bytes(rs.get(), col) : 0;
            if (c.colonne >= 0)
                sortie(t, n);
            if (c.acteur && t && !ActeurBrut(t, n, distributionBrute)) {
                const QString acteur = texte(InversePrenomNom(cv::Value(QString::fromUtf8(t, n)))).trimmed();
                if (!acteur.isEmpty())
                    distribution << acteur;
            }
            continue;
        }
        const cv::Value v = rs.value(col);
        if (c.colonne >= 0) {
            const QByteArray t = texte(v).toUtf8();
            sortie(t.constData(), t.size());
        }
        if (c.acteur) {
            const QString acteur = texte(InversePrenomNom(v)).trimmed();
            if (!acteur.isEmpty())
                distribution << acteur;
        }
    }
    if (!acteurs)
        return;
    if (distribution.isEmpty()) {
        sortie(distributionBrute.constData(), distributionBrute.size());
        return;
    }
    if (!distributionBrute.isEmpty()) {
        // Some names needed their text: the whole cast made again in its order.
        distribution.clear();
        for (std::size_t k = 0; k < colonnes.size(); ++k) {
            if (!colonnes[k].acteur)
                continue;
            const QString acteur = texte(InversePrenomNom(rs.value(premiere + int(k)))).trimmed();
            if (!acteur.isEmpty())
                distribution << acteur;
        }
    }
    const QByteArray t = distribution.join(QStringLiteral(", ")).toUtf8();
    sortie(t.constData(), t.size());
}

std::vector<char> TextesBruts(const Dao::detail::Stmt &rs, int premiere, std::size_t n)
{
    std::vector<char> bruts(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const char *type = sqlite3_column_decltype(rs.get(), premiere + int(k));
        bruts[k] = type && QByteArray(type).toUpper().contains("TEXT");
    }
    return bruts;
}

// The linked film's columns read again when the report needs them: each row's film by its
// rowid, every row in one pass along the table (its physical order), or a page's rows.
struct FilmsRelus
{
    Dao::Database *base = nullptr;
    sqlite3 *db = nullptr;
    QString champs; // the film's columns, as a SELECT names them
    std::vector<ColonneFilm> colonnes;
    bool acteurs = false;
    std::size_t nombre = 0;       // values told for each row
    std::vector<qint64> rowids;   // each row's film; -1: none
    std::unique_ptr<Dao::detail::Stmt> unFilm;

    void lit(const std::vector<qsizetype> *lignes, const Impression::Donnees::Differees::Recoit &recoit)
    {
        std::vector<std::pair<qint64, qsizetype>> ordre; // (rowid, row), along the table
        if (lignes) {
            for (const qsizetype l : *lignes)
                if (l >= 0 && l < qsizetype(rowids.size()))
                    ordre.emplace_back(rowids[std::size_t(l)], l);
        } else {
            ordre.reserve(rowids.size());
            for (std::size_t l = 0; l < rowids.size(); ++l)
                ordre.emplace_back(rowids[l], qsizetype(l));
        }
        std::sort(ordre.begin(), ordre.end());
        const auto vides = [&](qsizetype l) {
            for (std::size_t k = 0; k < nombre; ++k)
                recoit(l, k, nullptr, 0);
        };
        const auto ecrit = [&](const Dao::detail::Stmt &st, int premiere, const std::vector<char> &bruts, qsizetype l) {
            std::size_t k = 0;
            FilmDe(st, premiere, colonnes, bruts, acteurs, [&](const char *t, qsizetype n) { recoit(l, k++, t, n); });
        };
        std::size_t i = 0;
        for (; i < ordre.size() && ordre[i].first < 0; ++i)
            vides(ordre[i].second);
        if (i == ordre.size())
            return;
        if (!lignes && ordre.size() - i > 64 && double(ordre.size() - i) * 8 > double(ordre.back().first - ordre[i].first)) {
            // Many films of their span: one walk along the table from the first to the last
            // wanted (the first rows of a list still being written are a few films of the
            // whole table: each by its rowid). Walked on a connection of its own when the base
            // holds nothing uncommitted: its small cache goes with it, where the walk of every
            // card filled the base's own by 6 MB.
            const std::unique_ptr<Dao::Database> lecteur =
                base && base->transactionDepth() == 0 ? LecteurDeParcours(*base) : nullptr;
            Dao::detail::Stmt st(lecteur ? lecteur->handle() : db,
                                 QStringLiteral("SELECT rowid, %1 FROM movie WHERE rowid BETWEEN ? AND ? ORDER BY rowid").arg(champs));
            sqlite3_bind_int64(st.get(), 1, ordre[i].first);
            sqlite3_bind_int64(st.get(), 2, ordre.back().first);
            const std::vector<char> bruts = TextesBruts(st, 1, colonnes.size());
            while (i < ordre.size() && st.step()) {
                const qint64 rowid = st.int64(0);
                for (; i < ordre.size() && ordre[i].first < rowid; ++i)
                    vides(ordre[i].second); // gone meanwhile
                for (; i < ordre.size() && ordre[i].first == rowid; ++i)
                    ecrit(st, 1, bruts, ordre[i].second);
            }
            for (; i < ordre.size(); ++i)
                vides(ordre[i].second);
            return;
        }
        if (!unFilm)
            unFilm = std::make_unique<Dao::detail::Stmt>(db, QStringLiteral("SELECT %1 FROM movie WHERE rowid = ?").arg(champs));
        const std::vector<char> bruts = TextesBruts(*unFilm, 0, colonnes.size());
        for (; i < ordre.size(); ++i) {
            unFilm->reset();
            sqlite3_bind_int64(unFilm->get(), 1, ordre[i].first);
            if (unFilm->step())
                ecrit(*unFilm, 0, bruts, ordre[i].second);
            else
                vides(ordre[i].second);
        }
        unFilm->reset();
    }
};

} // namespace

Impression::Donnees LitBrouillon(Dao::Database &brouillon, Dao::Database *films, const QSet<QString> *noms, bool differe,
                                 long limite)
{
    const QString borne = limite >= 0 ? QStringLiteral(" LIMIT %1").arg(limite) : QString();
    Impression::Donnees d;
    const auto texte = [](const cv::Value &v) { return v.isNull() ? QString() : v.toString(); };
    {
        auto rs = brouillon.openRecordset(QStringLiteral("SELECT * FROM [infosed]"), Dao::RecordsetType::Snapshot);
        if (!rs->eof()) {
            for (int i = 0; i < rs->fieldCount(); ++i)
                d.entete.insert(rs->field(i).name(), texte(rs->field(i).value()));
        }
    }
    std::unique_ptr<Dao::Recordset> film;
    if (films)
        film = films->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    if (film)
        film->setIndex(QStringLiteral("titre"));
    // The film's columns to read: every one, or those named; each a column of the table.
    std::vector<ColonneFilm> colonnesFilm;
    const bool acteurs = film && (!noms || noms->contains(QStringLiteral("film.acteurs")));
    // Rows in the order they were written (the table's rowid order), read as they come: the
    // report holds the columns it names, row after row.
    Dao::detail::Stmt rs(brouillon.handle(), brouillon.parse(QStringLiteral("SELECT * FROM [jaquette] ORDER BY rowid") + borne).sql);
    std::vector<int> lues;
    for (int i = 0; i < rs.columnCount(); ++i) {
        const QString nom = rs.columnName(i);
        if (!noms || noms->contains(nom)) {
            lues.push_back(i);
            d.colonnes << nom;
        }
    }
    const qsizetype premiereFilm = d.colonnes.size();
    if (film) {
        for (int i = 0; i < film->fieldCount(); ++i) {
            const QString nom = film->field(i).name();
            const QString cle = QStringLiteral("movie.") + nom;
            const bool nomme = !noms || noms->contains(cle);
            const bool acteur = acteurs && nom.startsWith(QLatin1String("acteur"), Qt::CaseInsensitive);
            if (nomme || acteur) {
                colonnesFilm.push_back({i, nomme ? d.colonnes.size() : -1, acteur});
                if (nomme)
                    d.colonnes << cle;
            }
        }
        if (acteurs)
            d.colonnes << QStringLiteral("film.acteurs");
    }
    if (d.colonnes.isEmpty())
        d.colonnes << QStringLiteral("titre"); // rows still counted
    const bool compteSeul = lues.empty() && colonnesFilm.empty() && !acteurs;
    // The rows, and the bytes of the columns read from them: the texts are held at their size
    // (a guess of 16 bytes a value reserved twice the texts of a list of titles, and a guess
    // too small grew them by copies).
    qsizetype attendues = 0, octetsLus = 0;
    {
        QStringList tailles{QStringLiteral("count(*)")};
        for (const int i : lues)
            tailles << QStringLiteral("total(length(CAST(%1 AS BLOB)))").arg(Dao::detail::quoteIdent(rs.columnName(i)));
        const QString source = borne.isEmpty() ? QStringLiteral("jaquette")
                                               : QStringLiteral("(SELECT * FROM jaquette ORDER BY rowid%1)").arg(borne);
        Dao::detail::Stmt nombre(brouillon.handle(), QStringLiteral("SELECT %1 FROM %2").arg(tailles.join(u','), source));
        if (nombre.step()) {
            attendues = qsizetype(nombre.int64(0));
            for (int k = 1; k < nombre.columnCount(); ++k)
                octetsLus += qsizetype(sqlite3_column_double(nombre.get(), k));
        }
    }
    const auto octets = [&](qsizetype colonnesTenues) { return octetsLus + attendues * colonnesTenues * 16; };
    // On the films' own base, each row's film comes with it in one statement (its title
    // compared as the base compares texts, through the title's index); read again later, only
    // its rowid (the index alone).
    const int colonnesJaquette = rs.columnCount();
    const bool jointure = film && films == &brouillon && !colonnesFilm.empty();
    std::shared_ptr<FilmsRelus> relus;
    QStringList champs;
    for (const ColonneFilm &c : colonnesFilm)
        champs << QStringLiteral("\"%1\"").arg(film->field(c.champ).name());
    if (jointure && differe) {
        relus = std::make_shared<FilmsRelus>();
        relus->base = films;
        relus->db = films->handle();
        relus->champs = champs.join(QStringLiteral(", "));
        relus->colonnes = colonnesFilm;
        relus->acteurs = acteurs;
        relus->nombre = std::size_t(d.colonnes.size() - premiereFilm);
        relus->rowids.reserve(std::size_t(attendues));
        if (!lues.empty())
            d.relues = qsizetype(relus->nombre);
        rs = Dao::detail::Stmt(brouillon.handle(), QStringLiteral("SELECT j.*, (SELECT rowid FROM movie WHERE titre = j.titre LIMIT 1) "
                                                                  "FROM jaquette AS j ORDER BY j.rowid")
                                                       + borne);
        d.reserve(attendues, octets(0));
    } else if (jointure) {
        QStringList joints;
        for (const QString &c : champs)
            joints << QStringLiteral("m.") + c;
        rs = Dao::detail::Stmt(brouillon.handle(),
                               QStringLiteral("SELECT j.*, %1 FROM jaquette AS j LEFT JOIN movie AS m ON m.rowid = "
                                              "(SELECT rowid FROM movie WHERE titre = j.titre LIMIT 1) ORDER BY j.rowid%2")
                                   .arg(joints.join(QStringLiteral(", ")), borne));
        d.reserve(attendues, octets(d.colonnes.size() - premiereFilm));
    } else {
        d.reserve(attendues, octets(d.colonnes.size() - premiereFilm));
    }
    const std::vector<char> texteBrut = jointure && !relus ? TextesBruts(rs, colonnesJaquette, colonnesFilm.size())
                                                           : std::vector<char>(colonnesFilm.size(), 0);
    std::vector<char> lue(std::size_t(colonnesJaquette), 0);
    for (const int i : lues)
        lue[std::size_t(i)] = 1;
    int colonneTitre = -1;
    for (int i = 0; i < colonnesJaquette && film && !jointure; ++i)
        if (rs.columnName(i).compare(QLatin1String("titre"), Qt::CaseInsensitive) == 0)
            colonneTitre = i;
    QString titre;
    while (rs.step()) {
        if (compteSeul) {
            d.ajoute(nullptr, 0);
            continue;
        }
        titre.clear();
        for (int i = 0; i < colonnesJaquette; ++i) {
            const bool estTitre = i == colonneTitre;
            if (!lue[std::size_t(i)] && !estTitre)
                continue;
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(rs.get(), i));
            const int n = t ? sqlite3_column_bytes(rs.get(), i) : 0;
            if (lue[std::size_t(i)])
                d.ajoute(t, n);
            if (estTitre)
                titre = QString::fromUtf8(t, n);
        }
        if (!film)
            continue;
        if (relus) {
            // Read again when needed: nothing held, or empty values when they alone count the rows.
            relus->rowids.push_back(sqlite3_column_type(rs.get(), colonnesJaquette) == SQLITE_NULL ? -1 : rs.int64(colonnesJaquette));
            for (qsizetype k = d.relues; k < qsizetype(relus->nombre); ++k)
                d.ajoute(nullptr, 0);
            continue;
        }
        if (jointure) {
            // A film that is not there reads as empty columns.
            FilmDe(rs, colonnesJaquette, colonnesFilm, texteBrut, acteurs, [&](const char *t, qsizetype n) { d.ajoute(t, n); });
            continue;
        }
        film->seek(QStringLiteral("="), {titre});
        const bool trouve = !film->noMatch();
        QStringList distribution;
        for (const ColonneFilm &c : colonnesFilm) {
            const cv::Value v = trouve ? film->field(c.champ).value() : cv::Value::null();
            if (c.colonne >= 0)
                d.ajoute(texte(v));
            if (trouve && c.acteur) {
                const QString acteur = texte(InversePrenomNom(v)).trimmed();
                if (!acteur.isEmpty())
                    distribution << acteur;
            }
        }
        if (acteurs)
            d.ajoute(distribution.join(QStringLiteral(", ")));
    }
    if (relus) {
        auto differees = std::make_shared<Impression::Donnees::Differees>();
        for (qsizetype c = premiereFilm; c < d.colonnes.size(); ++c)
            differees->colonnes.push_back(c);
        differees->lit = [relus](const std::vector<qsizetype> *lignes, const Impression::Donnees::Differees::Recoit &recoit) {
            relus->lit(lignes, recoit);
        };
        d.differees = std::move(differees);
    }
    return d;
}

} // namespace Videotheque::impression

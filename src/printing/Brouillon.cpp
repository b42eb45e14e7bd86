#include "Brouillon.h"

#include "Engine.h"
#include "FormatsTexte.h"
#include "SqliteUtil.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QFileInfo>

#include <array>
#include <cstring>
#include <exception>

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
    // Emptied on its own: rows that fail to be written leave none of the last printout's.
    base().execute(QStringLiteral("DELETE * FROM [jaquette]"), {}, Dao::FailOnError);
    m_exceptions = std::uncaught_exceptions();
    base().beginTrans();
    m_transaction = true;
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
            base().rollback();
        else
            base().commitTrans();
    } catch (const cv::Error &) {
        // Nothing can be told from here: the scratch table stays empty.
    }
}

void Brouillon::valide()
{
    if (!m_transaction)
        return;
    m_transaction = false;
    base().commitTrans();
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
    if (m_suivi && m_nombre % 256 == 0)
        m_suivi(m_nombre);
}

Impression::Donnees LitBrouillon(Dao::Database &brouillon, Dao::Database *films, const QSet<QString> *noms)
{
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
    struct ColonneFilm
    {
        int champ;
        qsizetype colonne; // -1: read for the actors only
        bool acteur;
    };
    std::vector<ColonneFilm> colonnesFilm;
    const bool acteurs = film && (!noms || noms->contains(QStringLiteral("film.acteurs")));
    // Rows in the order they were written (the table's rowid order), read as they come: the
    // report holds the columns it names, row after row.
    Dao::detail::Stmt rs(brouillon.handle(), brouillon.parse(QStringLiteral("SELECT * FROM [jaquette] ORDER BY rowid")).sql);
    std::vector<int> lues;
    for (int i = 0; i < rs.columnCount(); ++i) {
        const QString nom = rs.columnName(i);
        if (!noms || noms->contains(nom)) {
            lues.push_back(i);
            d.colonnes << nom;
        }
    }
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
    {
        Dao::detail::Stmt nombre(brouillon.handle(), QStringLiteral("SELECT count(*) FROM jaquette"));
        if (nombre.step())
            d.reserve(qsizetype(nombre.int64(0)), qsizetype(nombre.int64(0)) * d.colonnes.size() * 16);
    }
    // On the films' own base, each row's film comes with it in one statement (its title
    // compared as the base compares texts, through the title's index).
    const int colonnesJaquette = rs.columnCount();
    const bool jointure = film && films == &brouillon && !colonnesFilm.empty();
    if (jointure) {
        QStringList champs;
        for (const ColonneFilm &c : colonnesFilm)
            champs << QStringLiteral("m.\"%1\"").arg(film->field(c.champ).name());
        rs = Dao::detail::Stmt(brouillon.handle(),
                               QStringLiteral("SELECT j.*, %1 FROM jaquette AS j LEFT JOIN movie AS m ON m.rowid = "
                                              "(SELECT rowid FROM movie WHERE titre = j.titre LIMIT 1) ORDER BY j.rowid")
                                   .arg(champs.join(QStringLiteral(", "))));
    }
    std::vector<char> texteBrut(colonnesFilm.size(), 0);
    for (std::size_t k = 0; jointure && k < colonnesFilm.size(); ++k) {
        const char *type = sqlite3_column_decltype(rs.get(), colonnesJaquette + int(k));
        texteBrut[k] = type && QByteArray(type).toUpper().contains("TEXT");
    }
    std::vector<char> lue(std::size_t(colonnesJaquette), 0);
    for (const int i : lues)
        lue[std::size_t(i)] = 1;
    int colonneTitre = -1;
    for (int i = 0; i < colonnesJaquette && film && !jointure; ++i)
        if (rs.columnName(i).compare(QLatin1String("titre"), Qt::CaseInsensitive) == 0)
            colonneTitre = i;
    QString titre;
    QByteArray distributionBrute;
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
        // Joined, a film that is not there reads as empty columns.
        bool trouve = true;
        if (!jointure) {
            film->seek(QStringLiteral("="), {titre});
            trouve = !film->noMatch();
        }
        QStringList distribution;
        distributionBrute.clear();
        for (std::size_t k = 0; k < colonnesFilm.size(); ++k) {
            const ColonneFilm &c = colonnesFilm[k];
            if (jointure && texteBrut[k]) {
                // A text column: its UTF-8 as it is (NULL: the empty text).
                const int col = colonnesJaquette + int(k);
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(rs.get(), col));
                const int n = t ? sqlite3_column_bytes(rs.get(), col) : 0;
                if (c.colonne >= 0)
                    d.ajoute(t, n);
                if (c.acteur && t && !ActeurBrut(t, n, distributionBrute)) {
                    const QString acteur = texte(InversePrenomNom(cv::Value(QString::fromUtf8(t, n)))).trimmed();
                    if (!acteur.isEmpty())
                        distribution << acteur;
                }
                continue;
            }
            const cv::Value v = jointure ? rs.value(colonnesJaquette + int(k))
                                         : (trouve ? film->field(c.champ).value() : cv::Value::null());
            if (c.colonne >= 0)
                d.ajoute(texte(v));
            if (trouve && c.acteur) {
                const QString acteur = texte(InversePrenomNom(v)).trimmed();
                if (!acteur.isEmpty())
                    distribution << acteur;
            }
        }
        if (acteurs && distribution.isEmpty()) {
            d.ajoute(distributionBrute.constData(), distributionBrute.size());
        } else if (acteurs && distributionBrute.isEmpty()) {
            d.ajoute(distribution.join(QStringLiteral(", ")));
        } else if (acteurs) {
            // Some names needed their text: the whole cast made again in its order.
            distribution.clear();
            for (std::size_t k = 0; k < colonnesFilm.size(); ++k) {
                if (!colonnesFilm[k].acteur)
                    continue;
                const cv::Value v = jointure ? rs.value(colonnesJaquette + int(k))
                                             : (trouve ? film->field(colonnesFilm[k].champ).value() : cv::Value::null());
                if (!jointure && !trouve)
                    continue;
                const QString acteur = texte(InversePrenomNom(v)).trimmed();
                if (!acteur.isEmpty())
                    distribution << acteur;
            }
            d.ajoute(distribution.join(QStringLiteral(", ")));
        }
    }
    return d;
}

} // namespace Videotheque::impression

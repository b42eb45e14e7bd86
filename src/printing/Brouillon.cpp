#include "Brouillon.h"

#include "Engine.h"
#include "FormatsTexte.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QFileInfo>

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

Brouillon::Brouillon()
{
    if (!prive())
        AssureTables(base());
    // Emptied on its own: rows that fail to be written leave none of the last printout's.
    base().execute(QStringLiteral("DELETE * FROM [jaquette]"), {}, Dao::FailOnError);
    m_exceptions = std::uncaught_exceptions();
    base().beginTrans();
    m_transaction = true;
    m_jaquette = base().openRecordset(QStringLiteral("SELECT * FROM [jaquette]"), Dao::RecordsetType::Dynaset);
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

void Brouillon::ajoute(const Impression::Ligne &colonnes)
{
    m_jaquette->addNew();
    for (auto it = colonnes.begin(); it != colonnes.end(); ++it)
        m_jaquette->setValue(it.key(), it.value());
    m_jaquette->update();
    ++m_nombre;
}

Impression::Donnees LitBrouillon(Dao::Database &brouillon, Dao::Database *films)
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
    // Rows in the order they were written (the table's rowid order).
    auto rs = brouillon.openRecordset(QStringLiteral("SELECT * FROM [jaquette] ORDER BY rowid"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Impression::Ligne l;
        for (int i = 0; i < rs->fieldCount(); ++i)
            l.insert(rs->field(i).name(), texte(rs->field(i).value()));
        if (film) {
            film->seek(QStringLiteral("="), {l.value(QStringLiteral("titre"))});
            if (!film->noMatch()) {
                QStringList acteurs;
                for (int i = 0; i < film->fieldCount(); ++i) {
                    const QString nom = film->field(i).name();
                    l.insert(QStringLiteral("movie.") + nom, texte(film->field(i).value()));
                    if (nom.startsWith(QLatin1String("acteur"), Qt::CaseInsensitive)) {
                        const QString acteur = texte(InversePrenomNom(film->field(i).value())).trimmed();
                        if (!acteur.isEmpty())
                            acteurs << acteur;
                    }
                }
                l.insert(QStringLiteral("film.acteurs"), acteurs.join(QStringLiteral(", ")));
            }
        }
        d.lignes.append(l);
    }
    return d;
}

} // namespace Videotheque::impression

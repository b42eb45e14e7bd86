/*
 * Creates a collection base from the schema, fills it with rows and takes parts of the layout away
 * again for tests. The row methods merge default columns with the caller's through fusionne and
 * end in ligne, which writes one INSERT; names of people, genres and countries go through nomLie,
 * which keeps a counter beside the links. They share the connection in m_db and return the
 * builder, so calls can be chained. Rows are written at once, so order counts: film before pret,
 * and ferme last.
 */
#include "BaseBuilder.h"

#include "Schema.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace cvtest {

BaseBuilder::BaseBuilder(const QString &chemin) : m_chemin(chemin)
{
    QFile::remove(chemin);
    m_db = Dao::Database::create(chemin);
    Schema::Cree(*m_db);
}

BaseBuilder::~BaseBuilder()
{
    ferme();
}

// Can be called more than once: m_db is null after the first call, so the destructor then finds
// nothing left to do. db() and the row methods dereference m_db and cannot be used afterwards.
void BaseBuilder::ferme()
{
    if (m_db) {
        m_db->close();
        m_db.reset();
    }
}

BaseBuilder &BaseBuilder::ligne(const QString &table, const Champs &champs)
{
    QStringList colonnes;
    QStringList marques;
    Dao::Params valeurs;
    // The three lists grow together, so the n-th mark gets the n-th value. Column names go into
    // the SQL text in brackets, while values are bound: a title with an apostrophe needs no
    // escaping.
    for (const auto &[nom, valeur] : champs) {
        colonnes << QLatin1Char('[') + nom + QLatin1Char(']');
        marques << QStringLiteral("?");
        valeurs.push_back(valeur);
    }
    m_db->execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                      .arg(table, colonnes.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                  valeurs, Dao::FailOnError);
    return *this;
}

namespace {

// `base` with the columns of `plus` set or replaced.
Champs fusionne(Champs base, const Champs &plus)
{
    // Names are matched without regard to case, so "VU" replaces a default "vu" instead of naming
    // the column twice in the INSERT. An appended column is found again by later entries: if
    // `plus` repeats a name, its last value wins.
    for (const auto &[nom, valeur] : plus) {
        bool remplace = false;
        for (auto &c : base) {
            if (c.first.compare(nom, Qt::CaseInsensitive) == 0) {
                c.second = valeur;
                remplace = true;
            }
        }
        if (!remplace)
            base.emplace_back(nom, valeur);
    }
    return base;
}

} // namespace

BaseBuilder &BaseBuilder::film(const QString &titre, const Champs &champs)
{
    Champs ligneFilm{{QStringLiteral("titre"), titre}};
    for (const char *drapeau : {"vu", "pg", "k7", "cdv", "dvd", "dvdhd", "dvdbr", "divx", "pret"})
        ligneFilm.emplace_back(QString::fromLatin1(drapeau), QStringLiteral("0"));
    // The caller's columns win over the defaults: film("ALIEN", {{"vu", "1"}}) gives vu "1" and
    // leaves the other eight flags at "0".
    return ligne(QStringLiteral("movie"), fusionne(ligneFilm, champs));
}

BaseBuilder &BaseBuilder::k7(const QString &titre, const QString &id, int numero, const Champs &champs)
{
    QString colonne = QStringLiteral("numdvd");
    if (id == QLatin1String("1") || id == QLatin1String("2"))
        colonne = QStringLiteral("num");
    else if (id == QLatin1String("3") || id == QLatin1String("4"))
        colonne = QStringLiteral("numcdv");
    Champs support{{QStringLiteral("titre"), titre}, {QStringLiteral("id"), id},
                   {QStringLiteral("num"), 0}, {QStringLiteral("numcdv"), 0}, {QStringLiteral("numdvd"), 0},
                   {QStringLiteral("numdvdhd"), 0}, {QStringLiteral("numdvdbr"), 0},
                   {QStringLiteral("ordre"), 1}, {QStringLiteral("face"), QStringLiteral("0")},
                   {QStringLiteral("achat"), QStringLiteral("Janvier 1980")}};
    // For id "5" and numero 12, numdvd becomes 12 and the other number columns stay 0. `champs` is
    // merged after this, so a test can still set numdvdhd or numdvdbr itself.
    support = fusionne(support, {{colonne, numero}});
    return ligne(QStringLiteral("k7"), fusionne(support, champs));
}

BaseBuilder &BaseBuilder::divx(const QString &titre, const Champs &champs)
{
    Champs fichier{{QStringLiteral("d_titre"), titre}, {QStringLiteral("d_ficname"), titre + QStringLiteral(".avi")},
                   {QStringLiteral("d_nbcd"), 1}, {QStringLiteral("d_dt"), QStringLiteral("Janvier 1980")}};
    return ligne(QStringLiteral("divx"), fusionne(fichier, champs));
}

BaseBuilder &BaseBuilder::nomLie(const QString &tableNoms, const QString &colLibelle, const QString &colCompteur,
                                 const QString &tableLiens, const QString &titre, const QString &nom,
                                 const Champs &autres)
{
    // The update doubles as the test for a known name: an actor's first film touches 0 rows and
    // inserts the name with counter 1, the second raises it to 2. `autres` serves only a new name,
    // so a known country keeps its first label.
    const long touche = m_db->execute(QStringLiteral("UPDATE [%1] SET [%2] = [%2] + 1 WHERE [%3] = ?")
                                          .arg(tableNoms, colCompteur, colLibelle),
                                      {nom}, Dao::FailOnError);
    if (touche == 0)
        ligne(tableNoms, fusionne({{colLibelle, nom}, {colCompteur, 1}}, autres));
    return ligne(tableLiens, {{QStringLiteral("titre"), titre}, {QStringLiteral("nom"), nom}});
}

BaseBuilder &BaseBuilder::acteur(const QString &titre, const QString &nom)
{
    return nomLie(QStringLiteral("acteur"), QStringLiteral("lib_"), QStringLiteral("nbf_"), QStringLiteral("listact"),
                  titre, nom);
}

BaseBuilder &BaseBuilder::realisateur(const QString &titre, const QString &nom)
{
    return nomLie(QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("nbf"), QStringLiteral("lstreal"),
                  titre, nom);
}

BaseBuilder &BaseBuilder::compositeur(const QString &titre, const QString &nom)
{
    return nomLie(QStringLiteral("composit"), QStringLiteral("lib"), QStringLiteral("nbf"),
                  QStringLiteral("lstcompo"), titre, nom);
}

BaseBuilder &BaseBuilder::genre(const QString &titre, const QString &nom)
{
    return nomLie(QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("nbf_"), QStringLiteral("lstgenre"),
                  titre, nom);
}

BaseBuilder &BaseBuilder::pays(const QString &titre, const QString &code, const QString &libelle)
{
    // Countries are counted by their code; the label names them.
    return nomLie(QStringLiteral("pays"), QStringLiteral("abv_"), QStringLiteral("nbf_"), QStringLiteral("lstpays"),
                  titre, code,
                  {{QStringLiteral("lib_"), libelle.isEmpty() ? code : libelle}, {QStringLiteral("ico_"), 999}});
}

BaseBuilder &BaseBuilder::pret(const QString &titre, const QString &emprunteur, const QString &typeSupport,
                               bool enCours)
{
    // Sets a_nom to itself, which changes nothing; only the number of rows matched is wanted, so
    // that a borrower is added once.
    const long connu = m_db->execute(QStringLiteral("UPDATE adresse SET a_nom = a_nom WHERE a_nom = ?"), {emprunteur},
                                     Dao::FailOnError);
    if (connu == 0)
        ligne(QStringLiteral("adresse"), {{QStringLiteral("a_nom"), emprunteur}});
    ligne(QStringLiteral("histopret"),
          {{QStringLiteral("h_titre"), titre},
           {QStringLiteral("h_nom"), emprunteur},
           {QStringLiteral("h_date"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
           {QStringLiteral("h_type_support"), typeSupport},
           {QStringLiteral("h_encours"), enCours ? QStringLiteral("1") : QStringLiteral("0")}});
    // Reaches only a film already in movie, which is why film has to be called before pret. A
    // finished loan leaves the flag as it was.
    if (enCours)
        m_db->execute(QStringLiteral("UPDATE movie SET pret = '1' WHERE titre = ?"), {titre}, Dao::FailOnError);
    return *this;
}

BaseBuilder &BaseBuilder::lie(const QString &titreA, const QString &titreB)
{
    ligne(QStringLiteral("FilmsLies"), {{QStringLiteral("titre"), titreA}, {QStringLiteral("titrelies"), titreB}});
    return ligne(QStringLiteral("FilmsLies"), {{QStringLiteral("titre"), titreB}, {QStringLiteral("titrelies"), titreA}});
}

BaseBuilder &BaseBuilder::retireColonne(const QString &table, const QString &colonne)
{
    // An index on the column goes with it, as it would in an older base that never had it.
    const Dao::TableDef def = m_db->tableDef(table);
    for (const Dao::IndexDef &i : def.indexes)
        if (i.uses(colonne))
            m_db->deleteIndex(table, i.name);
    m_db->deleteField(table, colonne);
    return *this;
}

BaseBuilder &BaseBuilder::retireTable(const QString &table)
{
    m_db->deleteTable(table);
    return *this;
}

BaseBuilder &BaseBuilder::retireIndex(const QString &table, const QString &index)
{
    m_db->deleteIndex(table, index);
    return *this;
}

BaseBuilder &BaseBuilder::retireRequete(const QString &requete)
{
    m_db->deleteQueryDef(requete);
    return *this;
}

QString DossierDonnees(const QString &nom)
{
    // mkpath also succeeds on a folder that exists and keeps its contents, so two calls with the
    // same name share one folder.
    QDir home(homePath());
    home.mkpath(nom);
    return home.filePath(nom) + QLatin1Char('/');
}

} // namespace cvtest

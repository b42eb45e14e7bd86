#pragma once

#include "Engine.h"
#include "Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace cvtest {

// Column values of a row, by name.
using Champs = std::vector<std::pair<QString, cv::Value>>;

// Builds collection bases for tests: the current layout from the schema, rows of every kind, and
// older layouts made by taking columns, tables, indexes or queries away again.
//
//   cvtest::BaseBuilder b(dir.filePath("BDD_Test.mdb"));
//   b.film("ALIEN").k7("ALIEN", "5", 12).acteur("ALIEN", "Weaver, Sigourney").ferme();
class BaseBuilder
{
public:
    // Creates the file (replacing one left there) with every table, index and stored query.
    explicit BaseBuilder(const QString &chemin);
    ~BaseBuilder();
    BaseBuilder(const BaseBuilder &) = delete;
    BaseBuilder &operator=(const BaseBuilder &) = delete;

    Dao::Database &db() { return *m_db; }
    QString chemin() const { return m_chemin; }

    // A film; the support flags, `vu` and `pg` are "0" unless given.
    BaseBuilder &film(const QString &titre, const Champs &champs = {});
    // A physical support: `id` is the CodeSupport "1" to "7"; `numero` goes into the number
    // column of that kind (num, numcdv or numdvd; a Blu-Ray or DVD HD shares numdvd).
    BaseBuilder &k7(const QString &titre, const QString &id, int numero, const Champs &champs = {});
    // A video file.
    BaseBuilder &divx(const QString &titre, const Champs &champs = {});
    // A name with its link row, the name's counter raised (a new name starts at 1).
    BaseBuilder &acteur(const QString &titre, const QString &nom);
    BaseBuilder &realisateur(const QString &titre, const QString &nom);
    BaseBuilder &compositeur(const QString &titre, const QString &nom);
    BaseBuilder &genre(const QString &titre, const QString &nom);
    BaseBuilder &pays(const QString &titre, const QString &code, const QString &libelle = {});
    // A loan of one support of the film to a borrower (added to `adresse` when new).
    BaseBuilder &pret(const QString &titre, const QString &emprunteur, const QString &typeSupport,
                      bool enCours = true);
    // Two linked films, both directions.
    BaseBuilder &lie(const QString &titreA, const QString &titreB);
    // Any row.
    BaseBuilder &ligne(const QString &table, const Champs &champs);

    // Older layouts.
    BaseBuilder &retireColonne(const QString &table, const QString &colonne);
    BaseBuilder &retireTable(const QString &table);
    BaseBuilder &retireIndex(const QString &table, const QString &index);
    BaseBuilder &retireRequete(const QString &requete);

    // Closes the base (the destructor does it too).
    void ferme();

private:
    BaseBuilder &nomLie(const QString &tableNoms, const QString &colLibelle, const QString &colCompteur,
                        const QString &tableLiens, const QString &titre, const QString &nom,
                        const Champs &autres = {});

    QString m_chemin;
    std::unique_ptr<Dao::Database> m_db;
};

// The rows of a query, each as the texts of its columns (a Null as the empty text).
inline QList<QStringList> Lignes(Dao::Database &db, const QString &sql, const Dao::Params &p = {})
{
    QList<QStringList> r;
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList l;
        for (int i = 0; i < rs->fieldCount(); ++i)
            l << rs->field(i).value().toString();
        r << l;
    }
    return r;
}

// The data folder of a test base: a fresh folder under the test's home, ending with "/".
QString DossierDonnees(const QString &nom = QStringLiteral("Donnees"));

} // namespace cvtest

#pragma once

#include "Etat.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <vector>
#include <memory>

namespace Dao {
class Database;
class Recordset;
} // namespace Dao

// The print scratch tables `jaquette` (one row per printed line) and `infosed` (the one header
// row) that every list, statistics and loan printout empties and fills before its report is
// drawn from them.
namespace Videotheque::impression {

// The private base that holds the scratch tables while the collection base cannot be written
// (read-only, or opened by another computer): kept in the program's temporary folder.
QString CheminBrouillonPrive();

// The base that holds the scratch tables: the active base, or the private base (opened for
// the time of this object) when the active base cannot be written.
class BaseBrouillon
{
public:
    BaseBrouillon();
    ~BaseBrouillon();
    BaseBrouillon(const BaseBrouillon &) = delete;
    BaseBrouillon &operator=(const BaseBrouillon &) = delete;
    Dao::Database &base();
    bool prive() const { return m_prive != nullptr; }

private:
    std::unique_ptr<Dao::Database> m_prive;
};

// The scratch tables of the active base, or of the private base when the active base cannot
// be written. Opening empties `jaquette`; the tables are given the layout the printouts need
// (a table too narrow for what they write is made again: it holds nothing worth keeping) and
// `infosed` gets its row back when it has lost it. Errors of the base are cv::Error.
// What is written from the opening on, the emptying included, is one transaction (a row at
// a time, each waited for the disk: minutes for a list of 100,000 films), written by
// `valide()` or at the closing, dropped when an exception leaves the scope (`jaquette` then
// emptied on its own). Each set of columns written has its INSERT
// prepared once: through a recordset each row cost the work of an edit (2 to 5 µs more).
class Brouillon
{
public:
    Brouillon();
    ~Brouillon();
    void valide();
    // Drops what was written since the opening; the scratch table is left empty.
    void abandonne();
    Brouillon(const Brouillon &) = delete;
    Brouillon &operator=(const Brouillon &) = delete;

    // The header row: heading, selection line, user's name.
    void entete(const QString &txted, const QString &txted2, const QString &util);
    // One printed line; the columns not named stay empty.
    void ajoute(const Impression::Ligne &colonnes);
    long nombre() const { return m_nombre; }
    // Told the rows written so far, at the 64th then every 256 rows (a progress shown
    // meanwhile, or the first pages of the preview).
    static constexpr long PremierSuivi = 64;
    void suit(std::function<void(long)> suivi) { m_suivi = std::move(suivi); }
    // The template the rows will be printed with, when it is known before they are written.
    void prevoit(const QString &modele) { m_modele = modele; }
    const QString &modelePrevu() const { return m_modele; }
    // The header row written before the first row, and not since: the rows so far can be shown
    // under it.
    bool enteteAvantLignes() const { return m_entete == Entete::Avant; }
    Dao::Database &base() { return m_base.base(); }
    bool prive() const { return m_base.prive(); }
    // The transactions open on the films' base that are the list's own, whose only writes
    // are its rows.
    int transactionsPropres() const { return m_transaction && !prive() ? 1 : 0; }

private:
    struct Colonne;
    struct Insertion;
    bool ecrit(const Impression::Ligne &colonnes);

    BaseBrouillon m_base;
    std::unique_ptr<Dao::Recordset> m_jaquette;
    std::vector<Colonne> m_colonnes;
    std::map<quint32, Insertion> m_insertions;
    QSet<QString> m_lues{QStringLiteral("jaquette")}; // the readers a write settles
    long m_nombre = 0;
    std::function<void(long)> m_suivi;
    QString m_modele;
    enum class Entete { Aucune, Avant, Apres } m_entete = Entete::Aucune;
    bool m_transaction = false;
    int m_exceptions = 0;
};

// Gives the scratch tables of `db` the layout the printouts need, and `infosed` its row.
void AssureTables(Dao::Database &db);

// The rows of `jaquette` (in the order written) and the row of `infosed`, as the renderer
// reads them. With `films`, each row also carries the columns of the film of its title as
// "movie.<column>" (texts; a film that is not there leaves them out). With `noms`, only the
// film's columns it names are read ("movie.<column>", "film.acteurs"): a report of 100,000
// films then holds the few it prints, not every column of every film. With `differe`, on the
// films' own base, the film's columns are read again when the report needs them
// (`Donnees::differees`: every film along the table for the layout, then a page's): `films`
// must stay open while the report is laid out and drawn. With `limite`, only the first rows.
Impression::Donnees LitBrouillon(Dao::Database &brouillon, Dao::Database *films = nullptr,
                                 const QSet<QString> *noms = nullptr, bool differe = false, long limite = -1);

} // namespace Videotheque::impression

#pragma once

// What the list routines of the panel share among their source files.
#include "LignesSupports.h"
#include "PanneauListes.h"

#include <QString>

#include <functional>
#include <optional>

namespace Listes {

// The frame every list runs in: the hourglass while it builds, and the main window's film
// table given back its index and bookmark at the end, whatever happened.
class Cadre
{
public:
    Cadre();
    ~Cadre();
    Cadre(const Cadre &) = delete;
    Cadre &operator=(const Cadre &) = delete;

private:
    QString m_index;
    std::optional<qint64> m_marque;
};

// A group of films: rows carrying `titre`, in order; or the titles `titres` gives, from a
// place, at most a number of them.
struct Panneau::Source
{
    Source() = default;
    Source(QString requete, Dao::Params valeurs = {}, QString prefixe = {})
        : sql(std::move(requete)), params(std::move(valeurs)), prefixeCle(std::move(prefixe))
    {
    }

    QString sql;
    Dao::Params params;
    QString prefixeCle; // film keys: prefix + "'" + title + "'"
    std::function<QStringList(long debut, int max)> titres; // instead of `sql`
    // The film's picture (rows of `sql` only); null: its own, by its supports (ChoixIcoFilm).
    std::function<int(Lecteurs &, Dao::Recordset &ligne, const QString &titre)> image;
    bool lignes = true;
    bool sauteRepetes = true;
};

// "Aucun film sélectionné", the message of a list that finds nothing.
void MessageVide(const QString &titre = QStringLiteral("Sélection des films"));

// Rows grouped by consecutive equal values, read a batch at a time under `parent`; a group
// that a batch cuts goes on under the same node with the next batch.
struct Rangs
{
    QString sql;
    Dao::Params params;
    // Instead of `sql` read by limit and offset: the statement of the next batch of at most
    // `max` rows, and what each row read tells the next batch.
    std::function<QString(int max)> lot;
    std::function<void(Dao::Recordset &)> lue;
    std::function<QString(Dao::Recordset &)> groupe;          // the group a row belongs to
    std::function<QTreeWidgetItem *(Dao::Recordset &)> ouvre; // adds the group's node
    std::function<void(QTreeWidgetItem *, Dao::Recordset &, Lecteurs &, long rang)> ajoute;
    std::function<void(long groupes, long lignes)> fin;       // after the last row
};
void DiffereRangs(Arbre &arbre, QTreeWidgetItem *parent, Rangs r);

// Text of a group once filled: "text (count)".
inline QString AvecCompte(const QString &texte, long n) { return texte + QStringLiteral(" (%1)").arg(n); }

} // namespace Listes

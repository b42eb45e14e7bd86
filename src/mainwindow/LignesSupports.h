#pragma once

#include "ArbreListes.h"
#include "Recordset.h"

#include <QString>

#include <memory>

// What the lists show under a film node (its supports, video file, trailers, music and audio
// CD) and the picture of the film node itself, read from the base by title.
namespace Listes {

// The tables a list reads film by film, opened once for the whole list: `movie` on its
// title index (the film whose lines are drawn), `k7` on "titre", `divx` on "divxtitre".
// They are the list's own cursors: the main window's current film never moves.
class Lecteurs
{
public:
    explicit Lecteurs(Dao::Database &db);
    Dao::Database &base() const { return m_db; }
    // Puts the film table on the film of that title (trimmed); false when there is none.
    bool film(const QString &titre);
    bool surFilm() const { return m_surFilm; }
    Dao::Recordset &movie() { return *m_movie; }
    // The first `k7` row of that title, in index order; false when there is none.
    bool premierSupport(const QString &titre);
    bool supportSuivant(const QString &titre); // the next row while it bears that title
    Dao::Recordset &k7() { return *m_k7; }
    bool fichierVideo(const QString &titre);
    Dao::Recordset &divx() { return *m_divx; }

private:
    Dao::Database &m_db;
    std::unique_ptr<Dao::Recordset> m_movie, m_k7, m_divx;
    bool m_surFilm = false;
};

// The numbered texts of the support details: 1 "Originale" ... 167 "2160i"; empty outside.
QString TexteDetail(int numero);

// Picture of a film node, from the film's support flags (Lecteurs::film must stand on it).
int ChoixIcoFilm(Lecteurs &l, const QString &titre);
// Picture of a film node in the lists by support kind, by list code.
int ChoixIco2(Lecteurs &l, int code, const QString &titre);
// Whether the film's first DVD, in index order, is a copy or a recording.
bool ChercherDVDCopiePourList(Lecteurs &l, const QString &titre);
bool ChercherDVDCopiePourList(const QString &titre); // on the open collection
int ChercherDVDBR3DPourList(Lecteurs &l, const QString &titre);
int ChercherDivXHD4KPourList(Lecteurs &l, const QString &titre);

// Adds under the node of key `cleParent` the lines of the film `titre`; `l` stands on it.
void ChercheSupportsPourList(Arbre &a, Lecteurs &l, const QString &cleParent, const QString &titre);

// The name of a three-letter country code: the `pays` row's name, the code itself when the
// table lacks it, empty when the table is empty.
QString ChercheNomPays(Dao::Database &db, const QString &code);

// A flag is set when its text sorts after "0" ("1", "2" ...).
bool AuDessusDeZero(const cv::Value &v);

} // namespace Listes

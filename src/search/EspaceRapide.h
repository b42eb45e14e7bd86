#pragma once

// The quick search's engine, apart from its window.
//
// What it keeps: a window's `EspaceRapide` holds read-only connections to the base and, read
// on them once they are open, the fields a search without the option compares (each film's
// titles and cast, its twelve names numbered once for all, the films in title order and in
// text order): a search then compares each name once and reads no row.
// When it reads them again: at a search that finds the base changed since (SQLite's
// `data_version` on every connection, another program's writes included). A search asked
// while they are still being read, a search with the option, and one on another base or a
// foreign one walk the table instead.
// Its memory: about 96 bytes a film; past 160 MB (the count of films checked first, then the
// bytes as they are read) nothing is kept and every search walks the table.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Dao {
class Database;
}

namespace Videotheque {

// The time between two calls of a search's `pas`, and so between two paints of its window.
inline constexpr int MsEntreEvenements = 50;

// What one quick search finds: films by their titles (and, with the option, by seven further
// kinds of field), and the persons whose names hold the text.
struct TrouvesRapides
{
    QStringList films, acteurs, realisateurs, compositeurs;
};

// The memory a window keeps from one quick search to the next: the tables of the names met
// are emptied rather than made anew (their pages stay written) and grow only past the
// largest search yet.
class EspaceRapide
{
public:
    EspaceRapide();
    ~EspaceRapide();
    EspaceRapide(const EspaceRapide &) = delete;
    EspaceRapide &operator=(const EspaceRapide &) = delete;

    struct Tables;
    std::unique_ptr<Tables> tables;
    // Those of the other walks of a large collection, read in parts at the same time.
    std::vector<std::unique_ptr<Tables>> autres;

    // The read-only connections the walks of a large collection read on, opened (and the
    // base's schema read) on a thread of their own ahead of the first search, then kept for
    // the next ones: the user does not wait for them. A search on another base, or before
    // they are all open, waits for them or opens its own. Each search ends its reads: a
    // kept connection holds no read of an older state of the base.
    // `octetsMax`: the bound of the fields read ahead (0: the program's own); `avantFiches`,
    // when given, is called on the reading's thread once the connections are open, before the
    // fields are read (a test holds the reading there).
    void OuvreLecteurs(const QString &chemin, qsizetype octetsMax = 0, std::function<void()> avantFiches = {});
    void FermeLecteurs();
    bool LecteursPrets() const;
    struct Lecteurs;
    std::unique_ptr<Lecteurs> lecteurs;
    // The films' fields a search without the option compares, read on those connections
    // once they are open (a search then reads no row), and read again when the base changed.
    struct Fiches;
};

// How a quick search is made: `espace`, when given, lends its tables; `nomsTries`: each list
// of names in QString's order (the order of the window's sorted lists: sorted as UTF-8 where
// that is the same), else in the order they are first met; `unSeulLecteur`: a large
// collection is read in one walk on the one connection (else in parts at the same time, each
// on a connection and a thread of its own, while this one makes the first look).
struct OptionsRapides
{
    EspaceRapide *espace = nullptr;
    bool nomsTries = false;
    // The films in QString's order (the sorted list's) rather than in title order.
    bool filmsEnOrdreTexte = false;
    bool unSeulLecteur = false;
    // Parts read at the same time (0: one a core, at most four).
    int parties = 0;
};

// Gives the films in title order, and of each list's names of one form the one met first in
// that order. The text is compared, upper-cased, with the titles as stored and with the
// upper-cased names (also first name first). Only the films whose fields may hold the text
// are read, in the table's order (nothing sorted), each ranked by the title index. `pas` is
// called every few hundred films read and at the end, with the number read; it lets the
// window paint.
// `premiers`, when given, receives the films and names of the first rows in title order as
// soon as they are known, when the search keeps more than those.
TrouvesRapides ChercheRapide(Dao::Database &base, const QString &texte, bool avecOptions,
                             const std::function<void(int lus)> &pas = {},
                             const std::function<void(const TrouvesRapides &)> &premiers = {},
                             const OptionsRapides &options = {});

} // namespace Videotheque

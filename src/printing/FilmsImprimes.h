#pragma once

#include "Value.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Dao {
class Database;
}

namespace Videotheque::impression {

// What a film line prints of its film: directors and composers as stored, the supports text.
struct FilmImprime
{
    cv::Value real;
    cv::Value compositeur;
    QString supports;
};

// Folded titles, each given a place (0, 1, ... in the order they first came): their texts in
// one block of UTF-8, a table of places beside it. A hash of 100,000 titles as strings took
// about 14 MB, this about 4.
class TitresPlies
{
public:
    void reserve(qsizetype n);
    // The place of `cle`, a new one at the end when it is not there yet.
    qsizetype ajoute(QByteArrayView cle);
    // -1 when it is not there.
    qsizetype place(QByteArrayView cle) const;
    qsizetype size() const { return qsizetype(m_entrees.size()); }

private:
    struct Entree
    {
        quint32 debut;
        quint32 longueur;
        size_t hache;
    };
    qsizetype cherche(QByteArrayView cle, size_t hache) const; // its slot
    void agrandit();
    QByteArray m_textes;
    std::vector<Entree> m_entrees;
    std::vector<quint32> m_cases; // place + 1; 0: an empty slot
};

// The films of a printout, each found by its title as RsFilms' index "titre" finds it (the
// first in the index of the titles equal by the base's comparison), with the supports the
// film's `k7` and `divx` rows give it, as `ListeSupports` reads them.
// The first films are looked up one by one; a long list has `movie`, `k7` and `divx` read
// once each and every other film found in memory: looked up one by one, each film took eight
// seeks through three tables (12 s for 100,000 films).
class FilmsImprimes
{
public:
    // `personnes`: the directors and composers are read; `supports`: the supports text, with
    // the numbers when `numeros`.
    FilmsImprimes(bool personnes, bool supports, bool numeros);
    ~FilmsImprimes();
    FilmsImprimes(const FilmsImprimes &) = delete;
    FilmsImprimes &operator=(const FilmsImprimes &) = delete;

    // False when the base has no film of that title.
    bool cherche(const QString &titre, FilmImprime &film);

private:
    struct Film
    {
        bool fichierVideo = false;
        quint8 genres = 0; // the kinds "1" to "7" of its discs, one bit each
    };
    struct Personnes
    {
        cv::Value real;
        cv::Value compositeur;
    };
    bool chargeTout(Dao::Database &db);
    bool chercheUnParUn(const QString &titre, FilmImprime &film) const;

    bool m_personnes;
    bool m_supports;
    bool m_numeros;
    long m_cherches = 0;
    bool m_enMemoire = false;
    bool m_impossible = false;
    // The films by their folded titles, what is read of each at its place.
    TitresPlies m_titres;
    std::vector<Film> m_films;
    std::vector<Personnes> m_personnesFilms; // read for the lists that print them only
    QHash<qsizetype, std::array<QString, 7>> m_numerosDisques; // read for the lists with numbers only
    // The video files' qualities by their folded titles.
    TitresPlies m_titresFichiers;
    std::vector<bool> m_fichiersHD;
    QHash<quint32, QString> m_textes; // the supports texts without numbers, by kinds held
};

} // namespace Videotheque::impression

#pragma once

#include "SqliteUtil.h"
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
    // the numbers when `numeros`. `transactionsPropres`: the transactions open on the films'
    // base that changed none of the tables read (the list's own).
    FilmsImprimes(bool personnes, bool supports, bool numeros, int transactionsPropres = 0);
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
    // The directors and composers read for the lists that print them: each film's two texts
    // one after the other in UTF-8 (values were 15 MB at 100,000 films), a film read again
    // taking a new pair.
    struct Personnes
    {
        QByteArray textes;
        std::vector<quint32> fins;  // two a pair
        std::vector<bool> nulles;   // two a pair: Null, not an empty text
        std::vector<quint32> paire; // each film's pair
        void ajoute(const Dao::detail::Stmt &st, int colonne, Dao::DataType type);
        cv::Value valeur(std::size_t i) const;
    };
    bool chargeTout(Dao::Database &db);
    bool chercheUnParUn(const QString &titre, FilmImprime &film) const;

    bool m_personnes;
    bool m_supports;
    bool m_numeros;
    int m_transactionsPropres;
    long m_cherches = 0;
    bool m_enMemoire = false;
    bool m_impossible = false;
    // The films by their folded titles, what is read of each at its place.
    Dao::detail::TextSet m_titres;
    std::vector<Film> m_films;
    Personnes m_personnesFilms;
    // The discs' numbers, read for the lists that print them: in UTF-8 one after the other,
    // each film's in a chain from its last read (seven texts a film were 20 MB at 100,000).
    struct Numero
    {
        quint32 fin;     // in `textes`, from the end of the one before
        quint32 suivant; // the film's number read before it; Aucun: none
        quint8 genre;
    };
    struct Numeros
    {
        static constexpr quint32 Aucun = 0xffffffffu;
        QByteArray textes;
        std::vector<Numero> numeros;
        std::vector<quint32> dernier; // each film's last number read
        void ajoute(std::size_t film, int genre, const QString &numero);
        // The film's number of a kind: that of its disc of the kind read last (the tables are
        // read from their last row: the first written).
        QString de(std::size_t film, int genre) const;
    };
    Numeros m_numerosDisques;
    // The video files' qualities by their folded titles.
    Dao::detail::TextSet m_titresFichiers;
    std::vector<bool> m_fichiersHD;
    QHash<quint32, QString> m_textes; // the supports texts without numbers, by kinds held
};

} // namespace Videotheque::impression

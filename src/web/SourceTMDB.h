#pragma once

#include "SourceFilmWeb.h"

#include <QDate>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <optional>

// The film database (The Movie DB): a JSON API whose addresses and key are settings copied from
// the maker's server ("TheMovieDB SearchParPage", "TheMovieDB Infos", "TheMovieDB Credits",
// "TheMovieDB IMGsmall", "TheMovieDB IMG Original", "TheMovieDB DailyReports", and the key
// "TheMovieDB ApiKey" kept as a secret). Every request goes through the web layer with its time
// limit and its HTTP status checked; an error answer is told as such.
namespace FilmWeb {

// One film of a search, as listed.
struct LigneTMDB
{
    QString titre;   // stored form: plain letters, capitals, article at the end
    QString annee;   // four digits or empty
    QString titreVo; // plain letters, capitals; empty when it is the title
    QString id;      // the film's identifier, decimal text
    QString affiche; // the service's poster path, empty when none

    QString ligne() const; // "TITRE - 1993" as the result list shows it
};

class SourceTMDB : public SourceFilmWeb
{
public:
    // The search keeps 500 films at most.
    static constexpr int MaxResultats = 500;

    qint16 numero() const override { return 2; }
    QStringList Cherche(const QString &texte) override;
    QString LegendeListe() const override { return m_legende; }
    bool Recupere(const QString &ligne) override;
    bool Trouve() const override { return m_trouve; }
    QString ImageAffichee() const override { return m_image; }
    bool AfficheDisponible() const override { return m_petiteAffiche; }
    QString PrepareAffiche() override;

    const QList<LigneTMDB> &resultats() const { return m_resultats; }

    // The request and its JSON answer: the root object or array, or nothing with a French
    // reason in `erreur` (no answer, an HTTP error such as a refused key, an answer that is not
    // JSON).
    static std::optional<QJsonDocument> RecupJSON(const QString &adresse, QString *erreur = nullptr);
    // The address of a page of the search.
    static QString AdresseRecherche(const QString &texte, int page);

    // The full-size poster of the fetched film into Newmov::FichierImageTemp (slot 24 then names
    // it); slot 24 is empty when the film has no poster or the download failed (told).
    static void TMDB_ImportAffiche();

    // The daily export of film identifiers of the day `veille`: downloaded (three tries), expanded
    // with zlib while its line feeds are counted. The count, or nothing with a French reason.
    static std::optional<qint64> CompteExport(const QDate &veille, QString *erreur = nullptr);
    // The refresh of the film count: the export of the day before `aujourdhui` counted, then
    // "TheMovieDB DerMaj" and "TheMovieDB NbFilms" written. A failure keeps the figures stored.
    static std::optional<qint64> ActualiseNbFilms(const QDate &aujourdhui, QString *erreur = nullptr);
    // The line feeds of a plain file, read by blocks of 100000 bytes; nothing when it cannot be read.
    static std::optional<qint64> TMDB_NbFilms(const QString &chemin);
    // The line feeds of the expanded text of a gzip file; nothing when it is not gzip, is damaged
    // or cut short.
    static std::optional<qint64> CompteLignesGzip(const QString &chemin);
    // The export's date text in its address and file name (month_day_year).
    static QString TexteDateExport(const QDate &jour);

private:
    void Credits(const QString &id);
    void Infos(const QString &id);

    QList<LigneTMDB> m_resultats;
    QString m_legende;
    bool m_trouve = false;
    bool m_petiteAffiche = false;
    QString m_image;
};

// The film database's setting of that name; the API key from the secret store.
QString ReglageTMDB(const QString &nom);
// A text without accents, in capitals.
QString SansAccentsMaj(const QString &texte);

} // namespace FilmWeb

#pragma once

#include "SourceFilmWeb.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The cover site (MovieCovers): a plain-text list of all its films kept in the temporary folder
// ("moviescovers.txt", fetched again when more than seven days old), searched by title; a film's
// record is a ten-line text (POST "getfilm.html", answered in ISO-8859-1) and its poster
// "getjpg.html/" + key + ".jpg". The site's base address is Videotheque::AdresseSiteJaquettes.
namespace FilmWeb {

struct EtatListe
{
    bool utilisable = false; // a list with a date line is in place: the search box can be used
    qint64 films = 0;        // film lines, the date line excluded
    QString date;            // the date line as the site writes it
};

class SourceMovieCovers : public SourceFilmWeb
{
public:
    qint16 numero() const override { return 1; }
    QStringList Cherche(const QString &texte) override;
    QString LegendeListe() const override { return m_legende; }
    bool Recupere(const QString &ligne) override;
    bool Trouve() const override { return m_trouve; }
    QString ImageAffichee() const override { return m_image; }
    bool AfficheDisponible() const override { return !m_image.isEmpty(); }
    QString PrepareAffiche() override;

    static QString FichierListe();
    static QString DossierTravail();
    static QString FichierAffiche(); // "movie.jpg" of the work folder

    // The lines of a text whose lines end with CR or CR LF (a lone LF ends none).
    static QStringList Lignes(const QByteArray &octets);
    // The list downloaded into its file, at most nine tries; the file is replaced only by a
    // complete answer, so a site that does not answer leaves the list already there.
    static bool TelechargeListe();
    // What the list file holds.
    static EtatListe LitListe();
    // A fresh list in place (downloaded when missing, again when more than 7 days old) and what
    // it holds. `dejaVerifiee` is the window's flag: once the file was tested it is not fetched
    // again while fresh. A refresh that gets no answer keeps the list already there.
    static EtatListe MC_Infos(bool &dejaVerifiee, const QDate &aujourdhui = QDate::currentDate());
    // The date of the list's first line (day, month and year separated by "-").
    static QDate DateListe(const QString &texte);

    // The record key of a list line, and the name of its record file in the work folder.
    static QString Cle(const QString &ligne);
    static QString NomFichierFilm(const QString &cle);
    // The poster's address of a key.
    static QString AdresseAffiche(const QString &cle);
    // The record request's body: "idmc=" and the key as the site reads it, unencoded (its
    // letters in ISO-8859-1, the site's character set).
    static QByteArray CorpsFiche(const QString &cle);
    // The browser the site answers (setting "Agent Site Jaquettes", this one when empty). A
    // setting that is no line of printable text is not sent: the first time, the user is told.
    QString AgentNavigateur();
    static constexpr const char *AgentParDefaut =
        "Mozilla/5.0 (Windows NT 6.1; rv:2.0b7pre) Gecko/20100921 Firefox/4.0b7pre";

    // Whether the last fetch showed the actor chooser.
    bool choixActeurs() const { return m_choixActeurs; }

private:
    bool m_agentSignale = false;
    QString m_legende;
    bool m_trouve = false;
    bool m_choixActeurs = false;
    QString m_image;
};

} // namespace FilmWeb

#pragma once

#include "Telechargement.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <optional>

// The addresses of the web services and their access data. Every address is a setting of the
// main subkey, so an installation (or a test) can point the program elsewhere; the film
// services' own addresses and keys are published by the maker's server in small text files
// that the program copies into its settings.
namespace Videotheque {

// --- Service addresses (each ends with "/") --------------------------------------------------

inline QString AdresseServeur;       // the maker's server: pages "data/...", posters "affiches/"
inline QString AdresseAncienSite;    // the maker's former web host: the urgent notification
inline QString AdresseSiteFilms;     // the French film site's web pages
inline QString AdresseSiteJaquettes; // the cover-picture site
inline QString AdresseTMDB;          // the film database site
// The page of a video of the video-sharing site; "xxxxx" stands for the video's identifier.
inline QString AdresseVideoPartage;
// The page of a film on the French film site; "xxxxx" stands for the film's code.
inline QString AdressePageSiteFilms;

struct ReglageAdresse
{
    QString *variable;
    QString reglage;
    QString defaut;
};
// The address settings, in the order ChargeAdressesWeb reads them (the film site's API address,
// Videotheque::SiteFilmsAdresseApi, among them).
const QList<ReglageAdresse> &ReglagesAdresses();

// Reads every address setting; an empty one takes its default, which is written back.
void ChargeAdressesWeb();

// --- The film services' access data -----------------------------------------------------------

inline QString SiteFilmsUrlRecherche; // "Allocine Search"
inline QString SiteFilmsUrlFilm;      // "Allocine Movie"
inline QString SiteFilmsUrlVideo;     // "Allocine Video"
inline bool TMDBActif = false;        // the film database's API key is known

// The film database settings written from the maker's file, in its order; the eighth, the
// API key, is a secret.
QStringList ReglagesTMDB();

// Reads the film site's partner code and signing key, and whether the film database has a
// key, from the secret store (Secrets): the start-up calls it once the settings are open.
void ChargeSecrets();

// The maker's older film-site file ("data/allocine.txt": the three address templates), then
// MajAccesSiteFilms. Each reader asks nothing once `echeance` has passed.
void MajAdressesSiteFilms(const Echeance &echeance = {});
// The maker's newer film-site file ("data/allocinenew.txt": templates, partner code, key).
void MajAccesSiteFilms(const Echeance &echeance = {});
// The maker's film database file ("data/themoviedb.txt": seven addresses and the API key).
void MajReglagesTMDB(const Echeance &echeance = {});

// --- Urgent notification -------------------------------------------------------------------------

inline qint16 NumInfoUrgente = 0;
inline QString TexteInfoUrgente;
inline bool InfoUrgenteAAfficher = false; // a notice waits to be shown on the main window
inline bool InfoUrgenteNouvelle = false;  // notices show by themselves ("Infos Ovrin Auto")

// Reads the notice file of the maker's former web host. False when no notice line was read
// (the host out of reach, the file missing, or no notice number on its first line): then
// nothing but InfoUrgenteAAfficher (cleared) has changed.
bool NotificationUrgente(const Echeance &echeance = {});

// --- Helpers shared by the readers ----------------------------------------------------------------

// The items of a settings file as the program's text item reader gives them: separated by
// commas or line breaks, blanks before an item skipped, an item in double quotes running to
// the closing quote (commas included, quotes dropped).
QStringList LitElementsTexte(const QString &texte);

// Downloads `adresse` + "?temps=" + the time stamp into a private temporary file and returns
// its text (UTF-8, or Windows-1252 for a file that is not valid UTF-8); at most two attempts,
// yielding to the event loop after each, none begun past `echeance`. Nothing when both fail.
std::optional<QString> TelechargeTexte(const QString &adresse, const Echeance &echeance = {});

// `adresse` + "?temps=" + the time stamp: every address of the maker's servers carries it, so
// no cache along the way answers in the server's place.
QString AvecHorodatage(const QString &adresse);

} // namespace Videotheque

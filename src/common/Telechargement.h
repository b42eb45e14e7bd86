#pragma once

#include "Web.h"

#include <QDeadlineTimer>
#include <QString>

#include <memory>

// File downloads and reachability tests: every web feature of the main program goes through
// them. A download never comes from a cache, is bounded in time and succeeds only on an HTTP
// success status; a reachability test is a TCP connection to the host's web port, and a test
// that cannot be made counts as "not reachable".
namespace Videotheque {

// Online features on for this run; while false the maker's server is never asked anything.
inline bool EnLigneActif = true;
// The maker's server answered (its pages were loaded).
inline bool ServeurAccessible = false;
// The cover-picture site and the film database site answered their last test.
inline bool SiteJaquettesAccessible = false;
inline bool TMDBAccessible = false;
// A poster was downloaded from the maker's server for the film being entered.
inline bool AfficheTelechargee = false;
// Downloaded posters go to RepImagesTemp (ending with a separator) instead of RepImages.
inline bool AffichesDansRepTemp = false;
inline QString RepImagesTemp;
// The address of the web request being made.
inline QString UrlWeb;

// The program's own picture for a film without poster: never downloaded.
inline const QString AfficheParDefaut = QStringLiteral("movet.bmp");

// Downloads the address into the file (full path; the file is replaced only by a complete
// answer with a success status). True when the file was written.
bool TelechargeFichier(const QString &adresse, const QString &fichier,
                       int delaiMs = Web::DelaiTelechargementMs);

// Downloads the poster `nom` of the maker's poster folder into the posters' folder under a
// free name: while the name is taken there, `suffixe` is inserted once more before its
// extension. Returns the name used and writes it into `nom`; when nothing could be saved
// (refused name, failed download) both are the empty text. An empty name and "movet.bmp" come
// back unchanged and nothing is downloaded.
QString TelechargeAfficheServeur(QString &nom, const QString &suffixe);

// The bound of a set of calls to servers that may not answer (the start-up's look-ups): it
// runs out only after `silenceMs` without any answer. Each call takes delaiDans(its own bound)
// and none starts once the bound has passed; every answer (a connection accepted, an HTTP
// status, even an error status) gives the bound back whole, so a server that answers gets all
// its calls made, however many, and one that keeps silent holds the program `silenceMs` at most.
// Copies share one bound. A default one never runs out: each call keeps its own bound.
class Echeance
{
public:
    Echeance() = default;
    explicit Echeance(int silenceMs);

    bool depassee() const;
    // The call's own bound, cut to what is left; 0 once the bound has passed.
    int delaiDans(int delaiMs) const;
    // The server answered.
    void repond() const;
    // The user is to be told that the server kept silent: true the first time only, so that a
    // set of calls tells it once (always true for a default bound).
    bool avertit() const;

private:
    struct Etat
    {
        int silenceMs = 0;
        QDeadlineTimer fin;
        bool averti = false;
    };
    std::shared_ptr<Etat> m_etat;
};

// The reachability tests of the five endpoints. Past `echeance` the maker's server and its
// former host are not asked and count as out of reach.
bool PingServeur(const Echeance &echeance = {}); // false at once (ServeurAccessible cleared) when EnLigneActif is off
bool PingSiteFilms(Systeme::Fermeture *fermeture = nullptr); // ended by the closing of its window
bool PingAncienSite(const Echeance &echeance = {});
bool PingSiteJaquettes(); // keeps its answer in SiteJaquettesAccessible
bool PingTMDB();          // keeps its answer in TMDBAccessible

} // namespace Videotheque

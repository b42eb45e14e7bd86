#pragma once

#include "Telechargement.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The daily online check: the maker's update list (film count and dated updates of its film
// server), the latest program version, and the refresh of the web-service settings files.
namespace Videotheque {

inline qint32 JourVerifEnLigne = 0;   // day number read from "WebOnLine"
inline QString WebNbFilms;            // film count text as cut from the update list
inline QString WebDerMaj;             // date of the film server's last update
// The update list's dated blocks, newest first, in slots 1 to 30; slot 0 unused.
inline constexpr int LignesListeMajMax = 30;
inline std::array<QString, LignesListeMajMax + 1> LignesListeMaj;
inline bool NouveauxFilmsWeb = false;
inline qint16 NbNouveauxFilmsWeb = 0;
inline qint32 WebNbFilmsPrecedent = 0;
inline QString DerniereVersion;       // latest version text read from the maker's page

// Opens the update window (the publisher's film server windows register it at start-up).
inline std::function<void()> OuvreFenetreMaj;

// The start-up's check, at most once a day or after a failed one; nothing is asked of the
// server past `echeance`.
void VerifieEnLigne(const Echeance &echeance = {});
// Loads and reads the update list; "WebOnLine" records today, or "0" after a failure.
void ChargeListeMaj(const Echeance &echeance = {});
// Reads the rendered text of the page awaited (TypePageServeur). False when the update list
// lacks "Total : " or "Date : ": nothing is read then.
bool LitPageMaj(const QString &texte);
// Compares the film count just read with the one stored at the previous check.
void CompteNouveauxFilmsWeb();
// Reads the latest version and opens the update window when it is newer than the program and
// than the version the user chose to ignore ("WebDerVer").
void ChargeDerniereVersion(const Echeance &echeance = {});

// The date of the film server's last update (WebDerMaj) in either form the update list has
// given it: day/month/year ("17/12/2026") or year first ("2026-12-17"). Invalid for any
// other text.
QDate DateServeur(const QString &texte);
// That date as day/month/year ("17/12/2026"); a text that is no date is shown as it stands.
QString DateServeurCourte(const QString &texte);

// The program's version text: major, ".", minor and revision written after it (2, 7, 9 give
// "2.79"), from the application's version "major.minor.revision".
QString VersionProgramme();

// Versions compared as numbers, part by part at the points: 2.100 is newer than 2.99. Negative,
// zero or positive as `a` is older, the same or newer; nothing when either is no version.
std::optional<int> CompareVersions(const QString &a, const QString &b);

} // namespace Videotheque

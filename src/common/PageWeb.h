#pragma once

#include "Telechargement.h"

#include <QString>
#include <QStringList>

#include <optional>

// Pages of the maker's server, read as plain HTTP fetches of their text. The page window of
// the update check loads one page at a time within PageWeb::DelaiPageMs; the film server's
// search pages are split at "|" into the web-film array.
namespace Videotheque {

// A page of the maker's server gets 30 seconds (the page window's 600 ticks of 50 ms).
inline constexpr int DelaiPageMs = 30000;

// Kind of page awaited by the page window.
inline constexpr qint16 PageListeMaj = 1;
inline constexpr qint16 PageDerniereVersion = 2;
inline qint16 TypePageServeur = 0;

// The web-film array: the "|"-separated fields of a film page, slots from 0 ("|||", four
// empty texts, for a blank page); nothing when no page could be read. Every film web source
// fills it and the new-film window reads it by slot.
inline std::optional<QStringList> ChampsPageWeb;
// The page asked of the film server has been read into ChampsPageWeb.
inline bool PageWebChargee = false;

inline const QString MessageTimeoutPage = QStringLiteral(
    "Timeout ! Erreur d'accès.\n\nLe site web 'Cinaria Velta' est actuellement inaccessible.\n\n"
    "Vérifiez votre connexion Internet ou ressayez ultérieurement.");

// Loads UrlWeb for the update check and hands its rendered text to LitPageMaj. A failed load
// clears ServeurAccessible without a word; a load that runs out of time also shows
// MessageTimeoutPage (unless `silence` has told its silence already), and the program goes on.
// True when the server answered (an error status included).
bool ChargePageServeur(int delaiMs = DelaiPageMs, const Echeance &silence = {});

// The film server's page at `adresse`: clears PageWebChargee, fetches the page within
// DelaiPageMs and reads it (LitPageRecherche). When the server fails or does not answer in
// time, says "Le site Cinaria est actuellement indisponible." and leaves ChampsPageWeb as it
// was. Returns PageWebChargee, so that a caller's wait always ends.
bool ChargePageRecherche(const QString &adresse, int delaiMs = DelaiPageMs);

// Reads a film server page (its HTML) into ChampsPageWeb and sets PageWebChargee.
void LitPageRecherche(const QString &html);

} // namespace Videotheque

/*
 * Keeps the list of recently shown films in the shared array `Historique`, newest first and
 * without gaps, so the first empty title ends it. A "*" in the marker column points at the film on
 * screen. Adding a title moves that marker or inserts the film in front, then works out the arrows
 * from the result. Looking up a neighbour's title only reads: the marker stays put until that
 * title is passed to AjouteHistorique.
 */
#include "NavigationHistorique.h"

#include "Basic.h"

namespace Videotheque {

void VideHistorique()
{
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        Historique[n][HistoriqueTitre].clear();
        Historique[n][HistoriqueMarque].clear();
    }
}

} // namespace Videotheque

namespace Editions {

using Videotheque::Historique;
using Videotheque::HistoriqueEntrees;
using Videotheque::HistoriqueMarque;
using Videotheque::HistoriqueTitre;

namespace {

const QString Marque = QStringLiteral("*");

} // namespace

FlechesHistorique AjouteHistorique(const QString &titre)
{
    bool trouve = false;
    int compte = 1;
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        Historique[n][HistoriqueMarque].clear();
        // Only the stored title is trimmed, so `titre` must arrive without outer blanks to match.
        const QString present = Basic::Trim(Historique[n][HistoriqueTitre]);
        if (present == titre) {
            Historique[n][HistoriqueMarque] = Marque;
            trouve = true;
        }
        if (present.isEmpty()) {
            // `compte` is the number of filled entries: a first gap at 4 gives 3, an empty list
            // gives 0.
            compte = n - 1;
            break;
        }
        compte = n;
    }
    if (!trouve) {
        // Everyone moves one place down; a full list loses entry 10.
        const int dernier = compte == HistoriqueEntrees ? HistoriqueEntrees - 1 : compte;
        // Runs from the end so that each title is copied before it is overwritten: with three
        // entries, 3 goes to 4, 2 to 3, 1 to 2.
        for (int n = dernier; n >= 1; --n) {
            Historique[n + 1][HistoriqueTitre] = Historique[n][HistoriqueTitre];
            Historique[n + 1][HistoriqueMarque].clear();
        }
        Historique[1][HistoriqueTitre] = titre;
        Historique[1][HistoriqueMarque] = Marque;
    }
    return MajFlechesHistorique();
}

QString TitreHistorique(const QString &direction, const QString &titreEnCours)
{
    QString resultat = titreEnCours;
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        if (Historique[n][HistoriqueMarque] != Marque)
            continue;
        const int cible = direction == QLatin1String("+") ? n - 1 : n + 1;
        // At either end the arrow is disabled; a call there keeps the current film
        // rather than reading past the list.
        if (cible >= 1 && cible <= HistoriqueEntrees && !Historique[cible][HistoriqueTitre].isEmpty())
            resultat = Historique[cible][HistoriqueTitre];
    }
    return resultat;
}

FlechesHistorique MajFlechesHistorique()
{
    int courant = 0;
    int precedent = 0;
    int dernier = HistoriqueEntrees;
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        if (Historique[n][HistoriqueMarque] == Marque) {
            courant = n;
            precedent = n - 1;
        }
        if (Historique[n][HistoriqueTitre].isEmpty()) {
            dernier = n - 1;
            break;
        }
    }
    // With three films and the marker on 1, `precedent` is 0 and only the older arrow is enabled;
    // on 3, only the newer one.
    FlechesHistorique fleches;
    if (precedent < 1)
        fleches.plusRecent = false;
    else if (precedent < dernier)
        fleches.plusRecent = true;
    if (courant < 1 || courant == dernier)
        fleches.plusAncien = false;
    else if (courant < dernier)
        fleches.plusAncien = true;
    return fleches;
}

} // namespace Editions

#pragma once

#include "Etat.h"
#include "Listes.h"

#include <QString>
#include <QStringList>

// The films-by-names printout and the statistics printouts: the rows they write to the scratch
// tables, and the general statistics drawn from the base itself.
namespace Videotheque::impression {

class Brouillon;

// Films by names: the kind (1 actors, 2 directors, 3 composers, 4 genres, 5 countries,
// 6 ratings) and the entries ticked, in list order.
struct DemandeNoms
{
    int genre = 1;
    QStringList noms;
    Disposition disposition = Disposition::TitresSimples;
    bool infosSupport = true;
    bool avecResume = true;
};

// The kind's word ("Acteurs" ...) and the heading of its printout ("de l'acteur :" ...).
QString MotDesNoms(int genre);
QString EnteteDesNoms(int genre);

ResultatListe RemplitNoms(const DemandeNoms &d, Brouillon &b);

// Statistics: a name list from its counters or counted by supports (famille 1), a CD list
// (famille 3), the general statistics (famille 4).
struct DemandeStat
{
    int famille = 1;
    int type = 1;           // name list 1 to 6, or CD list 1 (CD-ROM) and 2 (audio CD)
    bool tousLesNoms = true;
    long nbMini = 0;
    QString borneDe;
    QString borneA;
    bool parSupports = false;
    bool parNombre = false;  // "Par Nb films", else "Par Nom"
};

QString MotStat(int famille, int type);
// "Liste des Statistiques 'Réalisateurs'" or "Statistiques supports par 'Réalisateurs'".
QString EnteteStat(const DemandeStat &d);
// "Critères : Nb films >=3 De 'A' à 'M'", empty when every name is asked.
QString CriteresStat(const DemandeStat &d);

ResultatListe RemplitStat(const DemandeStat &d, Brouillon &b);

// The general statistics as report data: the base's counts (films, supports by kind, films
// seen, ratings) and the date of the last general statistics of `infostat`.
Impression::Donnees DonneesStatGen();

} // namespace Videotheque::impression

#pragma once

#include <QDate>
#include <QString>

// French writing rules the windows share: the agreement of a word with a count and dates in
// running text.
namespace Francais {

// The word agreed with a count: French takes the singular for 0 and 1 and the plural from 2
// on. The plural is the word with an "s" unless given ("pays", "prix" ...). Either form may be
// several words ("film trouvé" / "films trouvés").
QString Accord(qint64 n, const QString &singulier, const QString &pluriel = {});
// The count and its word: "0 année", "1 acteur", "2 acteurs".
QString Nombre(qint64 n, const QString &singulier, const QString &pluriel = {});
// The count after "de": "des 2 films", "de 1 film", "de 0 film" ("Liste " + DesNombre(...)).
QString DesNombre(qint64 n, const QString &singulier, const QString &pluriel = {});

// A date as French writes it in a sentence: "dimanche 1er mars 2020", "mardi 15 décembre 2026"
// (the day and the month in small letters, "1er" for the first); the empty text for an
// invalid date. `avecJour` false leaves the day's name out ("1er mars 2020").
QString DateEnLettres(QDate date, bool avecJour = true);
// The same date with a capital to each word, as the side bar and the backup dates show it:
// "Mardi 15 Décembre 2026".
QString DateEnTitre(QDate date, bool avecJour = true);

} // namespace Francais

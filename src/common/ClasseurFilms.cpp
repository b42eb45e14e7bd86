/*
 * Turns the text of a film column into a typed spreadsheet cell. NatureDe maps the column name to
 * a nature, and EcritCelluleFilm tries the text against the strict pattern of that nature. A value
 * that does not fit is written as text, so an odd entry is kept rather than lost or altered.
 */
#include "ClasseurFilms.h"

#include "Basic.h"
#include "Sheet.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace Videotheque {

NatureColonne NatureDe(const QString &colonne)
{
    static const QHash<QString, NatureColonne> natures = [] {
        QHash<QString, NatureColonne> n;
        for (const char *c : {"ANNEE", "DUREE", "NOTE", "NOTEC", "NUMK7", "NUM", "NUMCDV", "NUMDVD", "NUMDVDHD",
                              "NUMDVDBR", "ORDRE", "NBF", "NBF_", "D_AQ", "D_NBCD", "CPT"})
            n.insert(QString::fromLatin1(c), NatureColonne::Nombre);
        for (const char *c : {"DTAJOUT", "DTMODIF"})
            n.insert(QString::fromLatin1(c), NatureColonne::Horodatage);
        for (const char *c : {"ACHAT", "D_DT", "H_DATE"})
            n.insert(QString::fromLatin1(c), NatureColonne::Date);
        return n;
    }();
    // A name that is not listed falls back to text, so a new numeric or date column must be added
    // above to be sorted as one.
    return natures.value(colonne.trimmed().toUpper(), NatureColonne::Texte);
}

void EcritCelluleFilm(Sheet::Classeur &classeur, int ligne, int numeroColonne, const QString &colonne,
                      const QString &texte)
{
    EcritCelluleFilm(classeur, ligne, numeroColonne, NatureDe(colonne), texte);
}

void EcritCelluleFilm(Sheet::Classeur &classeur, int ligne, int numeroColonne, NatureColonne nature, const QString &texte)
{
    const QString t = texte.trimmed();
    switch (nature) {
    case NatureColonne::Nombre: {
        // Plain numbers only: "0001" or "1979-1980" keep their text.
        static const QRegularExpression nombre(QStringLiteral("^-?(0|[1-9][0-9]{0,14})([.,][0-9]+)?$"));
        if (nombre.match(t).hasMatch()) {
            classeur.ecritNombre(ligne, numeroColonne, QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
            return;
        }
        break;
    }
    case NatureColonne::Horodatage: {
        // One to twelve digits without a leading zero: "0" or an empty value does not become a
        // date, and toLongLong cannot overflow.
        static const QRegularExpression secondes(QStringLiteral("^[1-9][0-9]{0,11}$"));
        if (secondes.match(t).hasMatch()) {
            classeur.ecritDate(ligne, numeroColonne, Basic::DepuisHorodatage(t.toLongLong()));
            return;
        }
        break;
    }
    case NatureColonne::Date: {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        // An impossible day such as "31/02/2024" is invalid and stays text.
        if (d.isValid()) {
            classeur.ecritDate(ligne, numeroColonne, QDateTime(d, QTime(0, 0)));
            return;
        }
        break;
    }
    case NatureColonne::Texte:
        break;
    }
    // Reached by text columns and by values that failed their pattern; the text goes in untrimmed,
    // as received.
    classeur.ecrit(ligne, numeroColonne, texte);
}

} // namespace Videotheque

/*
 * Builds French phrases from a count or a date. Nombre and DesNombre put the number in front of
 * whatever Accord picks, and DateEnTitre only re-cases the text of DateEnLettres, so a change of
 * wording there reaches both forms.
 */
#include "Francais.h"

#include <QStringList>

#include <array>

namespace Francais {

QString Accord(qint64 n, const QString &singulier, const QString &pluriel)
{
    // The sign is ignored: -1 stays singular, -2 is plural.
    if (n > -2 && n < 2)
        return singulier;
    return pluriel.isEmpty() ? singulier + QLatin1Char('s') : pluriel;
}

QString Nombre(qint64 n, const QString &singulier, const QString &pluriel)
{
    return QString::number(n) + QLatin1Char(' ') + Accord(n, singulier, pluriel);
}

QString DesNombre(qint64 n, const QString &singulier, const QString &pluriel)
{
    // This range has to stay equal to Accord's, or "de" would meet a plural.
    return (n > -2 && n < 2 ? QStringLiteral("de ") : QStringLiteral("des ")) + Nombre(n, singulier, pluriel);
}

QString DateEnLettres(QDate date, bool avecJour)
{
    if (!date.isValid())
        return {};
    static const std::array<const char16_t *, 7> jours{u"lundi", u"mardi",  u"mercredi", u"jeudi",
                                                       u"vendredi", u"samedi", u"dimanche"};
    static const std::array<const char16_t *, 12> mois{u"janvier", u"février", u"mars",      u"avril",
                                                       u"mai",     u"juin",    u"juillet",   u"août",
                                                       u"septembre", u"octobre", u"novembre", u"décembre"};
    QString texte;
    // dayOfWeek() runs from 1 (Monday) to 7, so Sunday reads index 6. An invalid date gives 0 and
    // would make at() throw, hence the early return.
    if (avecJour)
        texte = QString::fromUtf16(jours.at(std::size_t(date.dayOfWeek() - 1))) + QLatin1Char(' ');
    texte += date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return texte + QLatin1Char(' ') + QString::fromUtf16(mois.at(std::size_t(date.month() - 1))) + QLatin1Char(' ')
           + QString::number(date.year());
}

QString DateEnTitre(QDate date, bool avecJour)
{
    QStringList mots = DateEnLettres(date, avecJour).split(QLatin1Char(' '));
    // An invalid date arrives here as one empty word, which is skipped; "1er" begins with a digit
    // and stays as it is.
    for (QString &mot : mots)
        if (!mot.isEmpty())
            mot[0] = mot.at(0).toUpper();
    return mots.join(QLatin1Char(' '));
}

} // namespace Francais

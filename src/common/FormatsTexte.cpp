#include "FormatsTexte.h"

#include "Basic.h"
#include "Error.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace Videotheque {

namespace {

// Basic's "Invalid use of Null", raised when a Null reaches a routine that needs text.
constexpr long ErrUtilisationNull = 94;

// The accent table: the accented letter and the plain one stand at the same position.
const QString Accentuees = QStringLiteral("ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüÿÑñÇç");
const QString SansAccent = QStringLiteral("AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuyNnCc");

// A number in its shortest decimal form with the French decimal comma and no grouping.
QString nombreCourt(double d)
{
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// At least two digits, a minus sign in front of a negative number (Format(n, "00")).
QString deuxChiffres(qint64 n)
{
    const QString chiffres = QString::number(n < 0 ? -n : n).rightJustified(2, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + chiffres : chiffres;
}

// The byte that the 8-bit code page gave this character: Latin-1 characters are their own
// byte; the others (€, Œ, ...) are taken back through Windows-1252.
uint octet(QChar c)
{
    if (c.unicode() < 256)
        return c.unicode();
    const QByteArray b = Basic::VersCp1252(QString(c));
    return b.isEmpty() ? uint('?') : uint(uchar(b.at(0)));
}

} // namespace

cv::Value InversePrenomNom(const cv::Value &nom)
{
    if (nom.isNull())
        return QStringLiteral(" ");
    const QString texte = nom.toString();
    const qsizetype virgule = texte.indexOf(QLatin1Char(','));
    if (virgule < 0)
        return nom;
    return Basic::Trim(texte.mid(virgule + 1)) + QLatin1Char(' ') + texte.left(virgule);
}

QString DoubleApostrophes(const QString &texte)
{
    QString t = texte;
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

cv::Value DoubleApostrophesVar(const cv::Value &valeur)
{
    if (valeur.isNull())
        throw cv::Error(ErrUtilisationNull, QStringLiteral("Utilisation incorrecte de Null"),
                        QStringLiteral("Videotheque.DoubleApostrophesVar"));
    return DoubleApostrophes(valeur.toString());
}

QString PonctuationEnEspaces(const QString &texte)
{
    static const QString ponctuation = QStringLiteral("('),.-");
    QString t = texte;
    for (QChar &c : t) {
        if (ponctuation.contains(c))
            c = QLatin1Char(' ');
    }
    return t;
}

cv::Value SansAccents(const cv::Value &valeur)
{
    if (valeur.isNull())
        return valeur;
    QString t = valeur.toString();
    for (qsizetype i = 0; i < Accentuees.size(); ++i)
        t.replace(Accentuees.at(i), SansAccent.at(i));
    return t;
}

cv::Value TexteEntre(const QString &texte, const QString &debut, const QString &fin, qint32 position)
{
    if (position < 1)
        throw cv::Error(Basic::ErrArgumentIncorrect,
                        QStringLiteral("Argument ou appel de procédure incorrect"),
                        QStringLiteral("Videotheque.TexteEntre"));
    const qsizetype a = texte.indexOf(debut, position - 1);
    if (a < 0)
        return QString();
    const qsizetype p = a + debut.size();
    const qsizetype b = texte.indexOf(fin, p);
    // An end marker missing after the start one gives nothing, as a missing start does.
    if (b < 0)
        return QString();
    return Basic::Trim(texte.mid(p, b - p));
}

qint16 CompteOccurrences(const QString &texte, const QString &cherche, qint32 mode)
{
    // An empty sought text would be "found" at every position: it counts as absent.
    if (cherche.isEmpty())
        return 0;
    const Qt::CaseSensitivity casse = mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype pos = texte.indexOf(cherche, 0, casse);
    if (pos < 0)
        return 0;
    qint32 compte = 0;
    while ((pos = texte.indexOf(cherche, pos + 1, casse)) >= 0) {
        if (++compte > std::numeric_limits<qint16>::max())
            throw cv::Error(Basic::ErrDepassement, QStringLiteral("Dépassement de capacité"),
                            QStringLiteral("Videotheque.CompteOccurrences"));
    }
    return qint16(compte);
}

cv::Value DecodeUtf8(const QString &texte)
{
    // Back to the bytes the code page read, then Qt's decoder: it knows 4-byte sequences and
    // turns every invalid or cut sequence into U+FFFD.
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar c : texte)
        octets += char(octet(c));
    return QString::fromUtf8(octets);
}

cv::Value MsEnMinSec(qint32 millisecondes)
{
    // Whole seconds rounded down (toward minus infinity, as Int does), then minutes.
    const qint64 s = qint64(std::floor(millisecondes / 1000.0));
    const qint64 m = qint64(std::floor(s / 60.0));
    const qint64 r = s - 60 * m;
    return deuxChiffres(m) + QLatin1Char(':') + deuxChiffres(r);
}

QString TailleEnTexte(const cv::Value &taille)
{
    if (taille.isNull() || taille.isEmpty())
        return {};
    static const char *const unites[] = {" Octets", " Ko", " Mo", " Go", " To"};
    const double n = taille.toDouble();
    if (n < 1024)
        return nombreCourt(n) + QLatin1String(unites[0]);
    double diviseur = 1024;
    for (int k = 1; k <= 4; ++k, diviseur *= 1024) {
        if (n < diviseur * 1024) {
            // Two decimals, a half going to the even neighbour (the default rounding mode).
            const double arrondi = std::nearbyint(n / diviseur * 100) / 100;
            return nombreCourt(arrondi) + QLatin1String(unites[k]);
        }
    }
    return {};
}

cv::Value MoisEnLettres(const cv::Value &date)
{
    QDate jour;
    if (date.isDate())
        jour = date.toDateTime().date();
    else if (date.isText())
        jour = Basic::CDate(date.toString()).date();
    if (!jour.isValid())
        jour = QDate::currentDate();
    return Basic::MoisFrancais(jour.month()) + QLatin1Char(' ') + QString::number(jour.year()).rightJustified(4, QLatin1Char('0'));
}

} // namespace Videotheque

namespace Editions {

QString RetireEncadrement(const QString &texte)
{
    if (texte.size() < 3)
        return {};
    return texte.mid(1, texte.size() - 2);
}

} // namespace Editions

#include "RequetesSiteFilms.h"

#include "Basic.h"
#include "Error.h"

#include <QCryptographicHash>

namespace Videotheque {

cv::Value UrlSiteFilms(const QString &methode, const QString &valeur, const QString &adresseApi,
                       const QString &partenaire, const QString &cleSecrete, QDate jour)
{
    QString requete;
    if (methode == QLatin1String("search"))
        requete = QStringLiteral("partner=") + partenaire
            + QStringLiteral("&filter=movie&count=20&page=1&q=") + URLUtility::URLEncode(valeur, true)
            + QStringLiteral("&format=json");
    else if (methode == QLatin1String("movie"))
        requete = QStringLiteral("partner=") + partenaire + QStringLiteral("&code=") + valeur
            + QStringLiteral("&format=json&media=mp4-lc&profile=large&version=2");
    else
        return {};
    // One date for both the signed text and the address.
    requete += QStringLiteral("&sed=") + jour.toString(QStringLiteral("yyyyMMdd"));
    // The signature goes in as Base64 itself, "+", "/" and "=" included: the site reads it so.
    const QString signature = sha1mod::Sha1Texte(methode + requete + cleSecrete, true);
    return adresseApi + QStringLiteral("rest/v3/") + methode + QLatin1Char('?') + requete
        + QStringLiteral("&sig=") + signature;
}

cv::Value UrlSiteFilms(const QString &methode, const QString &valeur)
{
    return UrlSiteFilms(methode, valeur, SiteFilmsAdresseApi, SiteFilmsPartenaire,
                        SiteFilmsCleSecrete, QDate::currentDate());
}

} // namespace Videotheque

namespace URLUtility {

namespace {

// The longest text the escaping takes, as the platform function did.
constexpr qsizetype LongueurMaximale = 2048;

} // namespace

QString URLEncode(const QString &texte, bool plusEnEspace)
{
    if (texte.size() > LongueurMaximale)
        throw cv::Error(ErrParametreTropLong, QStringLiteral("URL parameter too long"),
                        QStringLiteral("URLUtility.URLEncode"));
    // "+" survives the escaping so that the flag below can decide what it becomes.
    QString sortie = QString::fromLatin1(Basic::VersCp1252(texte).toPercentEncoding("+"));
    if (plusEnEspace)
        sortie.replace(QLatin1Char('+'), QStringLiteral("%2B")).replace(QLatin1Char(' '), QLatin1Char('+'));
    return sortie;
}

QString URLDecode(const QString &texte, bool plusEnEspace)
{
    QString t = texte;
    if (plusEnEspace)
        t.replace(QLatin1Char('+'), QLatin1Char(' '));
    return Basic::DepuisCp1252(QByteArray::fromPercentEncoding(Basic::VersCp1252(t)));
}

} // namespace URLUtility

namespace sha1mod {

QString Sha1Texte(const QString &texte, bool base64)
{
    const QByteArray empreinte = QCryptographicHash::hash(texte.toUtf8(), QCryptographicHash::Sha1);
    return base64 ? OctetsEnBase64(empreinte) : OctetsEnHexa(empreinte);
}

QString OctetsEnBase64(const QByteArray &octets)
{
    return QString::fromLatin1(octets.toBase64());
}

QString OctetsEnHexa(const QByteArray &octets)
{
    return QString::fromLatin1(octets.toHex());
}

} // namespace sha1mod

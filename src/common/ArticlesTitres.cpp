#include "ArticlesTitres.h"

#include "Basic.h"

#include <array>

namespace Videotheque {

namespace {

// The four lists in the order they are tried: French and English, German, Spanish, Italian.
constexpr std::array<const char *, 36> Articles = {
    "L'", "LA", "LE", "LES", "DES", "UN", "UNE", "THE", "AN", "A",
    "DER", "DAS", "DIE", "EIN", "EINE",
    "EL", "LOS", "LAS", "UNA", "UNOS", "UNAS",
    "IL", "LO", "I", "GLI", "AL", "ALLO", "ALL'", "AI", "AGLI", "ALLA", "ALLE", "UNO", "DELLE",
    "DEI", "DEGLI"};

// Only the elided French "L'" (the first entry) is written without a blank after it;
// the Italian "ALL'" takes one.
QString separateur(std::size_t rang)
{
    return rang == 0 ? QString() : QStringLiteral(" ");
}

QString marqueur(const QString &article)
{
    return QLatin1Char('(') + article + QLatin1Char(')');
}

// The walk shared by ArticleEnFin and OteArticle; `avecMarqueur` appends " (article)".
QString deplaceArticles(QString &titre, bool avecMarqueur)
{
    QString t = titre;
    for (std::size_t rang = 0; rang < Articles.size(); ++rang) {
        const QString article = QLatin1String(Articles[rang]);
        const QString prefixe = article + separateur(rang);
        if (!t.startsWith(prefixe))
            continue;
        const QString nettoye = Basic::Trim(t);
        // "LES " alone trims to "LES": nothing follows the article, so it stays a word of
        // the title as "LES" does (the elided "L'" needs no blank and still moves).
        if (nettoye.size() < prefixe.size())
            continue;
        t = nettoye.mid(prefixe.size());
        if (avecMarqueur)
            t += QLatin1Char(' ') + marqueur(article);
        titre = t;
    }
    return Basic::Trim(t);
}

// Cut `t` just before the first occurrence of `marque`, when there is one.
void coupeAvant(QString &t, const QString &marque)
{
    const qsizetype pos = t.indexOf(marque);
    if (pos >= 0)
        t.truncate(pos);
}

} // namespace

QString ArticleEnFin(QString &titre)
{
    return deplaceArticles(titre, true);
}

QString OteArticle(QString &titre)
{
    return deplaceArticles(titre, false);
}

QString ArticleDevant(const QString &titre)
{
    QString t = Basic::Trim(titre);
    for (std::size_t rang = 0; rang < Articles.size(); ++rang) {
        const QString article = QLatin1String(Articles[rang]);
        const qsizetype pos = t.indexOf(marqueur(article));
        if (pos >= 0)
            t = article + separateur(rang) + t.left(pos);
    }
    return Basic::Trim(t);
}

QString TitreNu(const QString &titre, const cv::Value &annee)
{
    QString t = Basic::Trim(titre);
    for (const char *article : Articles)
        coupeAvant(t, marqueur(QLatin1String(article)));
    if (!annee.isNull())
        coupeAvant(t, marqueur(annee.toString()));
    return Basic::Trim(t);
}

} // namespace Videotheque

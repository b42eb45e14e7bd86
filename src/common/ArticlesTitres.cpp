#include "ArticlesTitres.h"

#include "Basic.h"

#include <algorithm>
#include <array>

namespace Videotheque {

namespace {

struct Article
{
    QString mot;      // the article itself: "LES"
    QString prefixe;  // the form at the start of a title: "LES "
    QString marqueur; // the form in a stored title: "(LES)"
};

// The four lists in the order they are tried: French and English, German, Spanish, Italian.
// Only the elided French "L'" is written without a blank after it; the Italian "ALL'"
// takes one. Built once: lists of many thousand titles go through these routines.
const std::array<Article, 36> &articles()
{
    static const std::array<Article, 36> table = [] {
        constexpr std::array<const char *, 36> mots = {
            "L'", "LA", "LE", "LES", "DES", "UN", "UNE", "THE", "AN", "A",
            "DER", "DAS", "DIE", "EIN", "EINE",
            "EL", "LOS", "LAS", "UNA", "UNOS", "UNAS",
            "IL", "LO", "I", "GLI", "AL", "ALLO", "ALL'", "AI", "AGLI", "ALLA", "ALLE", "UNO",
            "DELLE", "DEI", "DEGLI"};
        std::array<Article, 36> t;
        for (std::size_t i = 0; i < mots.size(); ++i) {
            const QString mot = QLatin1String(mots[i]);
            t[i] = {mot, i == 0 ? mot : mot + QLatin1Char(' '), QLatin1Char('(') + mot + QLatin1Char(')')};
        }
        return t;
    }();
    return table;
}

// The walk shared by ArticleEnFin and OteArticle; `avecMarqueur` appends " (article)".
QString deplaceArticles(QString &titre, bool avecMarqueur)
{
    QString t = titre;
    for (const Article &article : articles()) {
        if (!t.startsWith(article.prefixe))
            continue;
        const QString nettoye = Basic::Trim(t);
        // "LES " alone trims to "LES": nothing follows the article, so it stays a word of
        // the title as "LES" does (the elided "L'" needs no blank and still moves).
        if (nettoye.size() < article.prefixe.size())
            continue;
        t = nettoye.mid(article.prefixe.size());
        if (avecMarqueur)
            t += QLatin1Char(' ') + article.marqueur;
        titre = t;
    }
    return Basic::Trim(t);
}

// When `t` ends with an article marker that ArticleEnFin could have put there, takes it off
// and returns the article. ArticleEnFin tries the articles once each, in list order, so the
// markers of one title stand in that order: taken off from the last, each must come before
// (in the list) the one taken off before it, `borne`. So «PARRAIN (I) (LE)» keeps its numeral
// «(I)» once «(LE)» is off, while «ROBOT (I)» and «CENTO PASSI (I)» are read as stored bases
// and the publisher's server write them.
const Article *oteDernierMarqueur(QString &t, std::size_t &borne)
{
    const auto &liste = articles();
    for (std::size_t i = 0; i < std::min(borne, liste.size()); ++i) {
        const Article &article = liste[i];
        if (t != article.marqueur && !t.endsWith(QLatin1Char(' ') + article.marqueur))
            continue;
        t = Basic::Trim(t.left(t.size() - article.marqueur.size()));
        borne = i;
        return &article;
    }
    return nullptr;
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
    // Undo the moves in reverse order, so «LIST (THE) (A)» gives back «THE A LIST» and a
    // numeral in parentheses before the article stays where it is. Each step shortens the
    // text, so the walk ends.
    QString t = Basic::Trim(titre);
    std::size_t borne = articles().size();
    while (const Article *article = oteDernierMarqueur(t, borne))
        t = article->prefixe + t;
    return Basic::Trim(t);
}

QString TitreNu(const QString &titre, const cv::Value &annee)
{
    QString t = Basic::Trim(titre);
    std::size_t borne = articles().size();
    while (oteDernierMarqueur(t, borne)) {
    }
    if (!annee.isNull())
        coupeAvant(t, QLatin1Char('(') + annee.toString() + QLatin1Char(')'));
    return Basic::Trim(t);
}

} // namespace Videotheque

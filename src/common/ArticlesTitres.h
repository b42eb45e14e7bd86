#pragma once

#include "Value.h"

#include <QString>

// Titles are kept upper case with their leading article moved behind them in parentheses
// («LES VISITEURS» is stored «VISITEURS (LES)»), so that lists and the title index sort on
// the first significant word. These four routines convert between the forms; every window
// that stores, shows, prints or looks up a title goes through them.
namespace Videotheque {

// Typed title to stored form, trimmed. Each article of the French and English, German,
// Spanish and Italian lists is tried once, in order, against the title as moved so far;
// `titre` is rewritten at each move (untrimmed) and left alone when nothing moves.
QString ArticleEnFin(QString &titre);

// The title without its leading article(s), trimmed; `titre` is rewritten as above.
QString OteArticle(QString &titre);

// Stored form to the form shown and printed: the article markers at the end of the title go
// back in front, the last one moved first, so every moved article comes back in its place. The
// Italian "I" moves and comes back as every article («I ROBOT» is stored «ROBOT (I)», as bases
// and the publisher's server hold it); a marker standing before one of an article earlier in
// the lists is part of the title («PARRAIN (I) (LE)» shows «LE PARRAIN (I)»).
QString ArticleDevant(const QString &titre);

// Bare title: without its article markers and cut before "(" + year + ")", trimmed.
// `annee` is the current film's `annee` field; Null skips the year step.
QString TitreNu(const QString &titre, const cv::Value &annee);

} // namespace Videotheque

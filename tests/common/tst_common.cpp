/*
 * Checks the text, label, history and address routines of the film library against tables of
 * expected results, using Qt Test. Most checks come in pairs: a function ending in _data fills a
 * table, and the slot of the same name fetches one row, calls the routine and compares. The title
 * history and the film-site settings are global state in Videotheque, so the history is emptied
 * before each run and the history tests reach it through small helpers. Results that depend on the
 * current date are compared through a clock object placed around the call.
 */
#include "TestMain.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Error.h"
#include "FormatsTexte.h"
#include "Horloge.h"
#include "LibellesSupports.h"
#include "NavigationHistorique.h"
#include "RequetesSiteFilms.h"

#include <functional>

using cv::Value;

// One row of the union of `k7` and `divx` that the list of supports by date reads.
struct LigneSupport
{
    // The flags and numbers start as the text "0", so a test row sets just what matters to it;
    // code has no default. The fields stand in the order in which LibelleSupport takes its
    // arguments. As a plain aggregate it can be built as LigneSupport{Value::null()}, which
    // replaces code and leaves the rest at "0".
    Value code, en3D = "0", face = "0", hd = "0", num = "0", numcdv = "0", numdvd = "0",
                numdvdbr = "0", numdvdhd = "0", en4K = "0", hdLight = "0", en4KFichier = "0",
                en4kLight = "0";
};
// QTest::addColumn and QFETCH carry cells as QVariant, which needs these types registered. The
// declarations have to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(LigneSupport)
Q_DECLARE_METATYPE(Videotheque::SupportsDuFilm)

namespace {

// The QString constructor takes the length first and the character second, the reverse of this
// helper's own order.
QString fois(QChar c, int n)
{
    return QString(n, c);
}

// The text whose characters carry the given bytes, as the 8-bit code page read them.
QString octets(std::initializer_list<int> codes)
{
    QString s;
    // Each code becomes one UTF-16 unit with no decoding: {195, 169} gives two characters, U+00C3
    // and U+00A9, and not "é". That is the input DecodeUtf8 has to repair.
    for (int c : codes)
        s += QChar(char16_t(c));
    return s;
}

// Gives the expected text for the rows of moisEnLettres that stand for the month of the call. The
// month names come from a fixed table, so the result does not follow the locale of the machine.
QString moisDe(const QDateTime &moment)
{
    static const char *const mois[] = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet",
                                       "Août", "Septembre", "Octobre", "Novembre", "Décembre"};
    const QDate d = moment.date();
    // Months count from 1 and the table from 0: 15 March 2005 reads index 2 and gives "Mars 2005".
    // The date must be valid, since an invalid QDate has month 0 and would read before the table.
    return QString::fromUtf8(mois[d.month() - 1]) + QLatin1Char(' ') + QString::number(d.year());
}

// Arrow states as the tables write them: -1 left as it is, 0 disabled, 1 enabled.
int etat(std::optional<bool> fleche)
{
    // An arrow has three outcomes, and an unset optional must not be confused with false, so it
    // gets its own number, -1.
    return fleche ? int(*fleche) : -1;
}

// Reads the titles from entry 1 up to the first empty one. Entry 0 is left out, and anything
// behind a gap would not be seen, so the list is expected to be filled without holes.
QStringList titresHistorique()
{
    QStringList titres;
    for (int n = 1; n <= Videotheque::HistoriqueEntrees; ++n) {
        if (Videotheque::Historique[n][Videotheque::HistoriqueTitre].isEmpty())
            break;
        titres << Videotheque::Historique[n][Videotheque::HistoriqueTitre];
    }
    return titres;
}

// Looks at entry 0 as well, unlike titresHistorique. A marker left there, a second marker or a
// missing one therefore makes the comparison with a one-element list fail.
QList<int> entreesMarquees()
{
    QList<int> marquees;
    for (int n = 0; n <= Videotheque::HistoriqueEntrees; ++n) {
        if (Videotheque::Historique[n][Videotheque::HistoriqueMarque] == QLatin1String("*"))
            marquees << n;
    }
    return marquees;
}

// Plays the main window's use of the history: a title is a film shown; "-" and "+" are
// clicks on the arrows, which show the title the history gives; "#vide" is a search
// result made the selection.
Editions::FlechesHistorique joue(const QStringList &actions)
{
    // Gives the result a defined value even when actions is empty or starts with "#vide".
    Editions::FlechesHistorique fleches = Editions::MajFlechesHistorique();
    QString enCours;
    for (const QString &action : actions) {
        // Emptying the history touches neither the arrows held here nor enCours. The next title
        // refreshes both, so a scenario should not end with "#vide" if its arrows are to be
        // checked.
        if (action == QLatin1String("#vide")) {
            Videotheque::VideHistorique();
            continue;
        }
        // An arrow click is resolved from the film being shown: after A, B, C the action "-" asks
        // for the title older than C and gets B.
        const QString titre = (action == QLatin1String("-") || action == QLatin1String("+"))
            ? Editions::TitreHistorique(action, enCours)
            : action;
        // The title found by an arrow goes through the same call as a new film. The history has to
        // recognise it: showing B again moves the marker to entry 2 and leaves the list C, B, A as
        // it was.
        fleches = Editions::AjouteHistorique(titre);
        enCours = titre;
    }
    return fleches;
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once per row of its
// _data partner. The link is by name alone, and the names and types given to addColumn must match
// those in QFETCH, otherwise the mismatch shows up at run time and not when compiling.
class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each row as well as before each plain test. Without this,
        // titles added by one row would still be listed in the next and shift its entry numbers.
        // The film-site settings are not reset here.
        Videotheque::VideHistorique();
    }

    // ---- Title articles ----

    void articleEnFin_data()
    {
        // ArticleEnFin gives two results, its return value and its rewritten argument, hence two
        // expected columns. They differ where outer blanks remain: the return value is trimmed,
        // the argument may keep them.
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("argument");
        QTest::newRow("article at end") << "LES VISITEURS" << "VISITEURS (LES)" << "VISITEURS (LES)";
        QTest::newRow("elided L' needs no blank") << "L'AMOUR" << "AMOUR (L')" << "AMOUR (L')";
        QTest::newRow("article glued to the word") << "LESVISITEURS" << "LESVISITEURS" << "LESVISITEURS";
        QTest::newRow("L without apostrophe") << "L AMOUR" << "L AMOUR" << "L AMOUR";
        // Unlike L', the form ALL' is recognised only when a blank follows it, so this title stays
        // whole. The next row shows the same words with the blank.
        QTest::newRow("Italian ALL' needs a blank") << "ALL'ARRABBIATA" << "ALL'ARRABBIATA" << "ALL'ARRABBIATA";
        QTest::newRow("Italian ALL' with a blank") << "ALL' ARRABBIATA" << "ARRABBIATA (ALL')" << "ARRABBIATA (ALL')";
        QTest::newRow("lower case is not recognised") << "les visiteurs" << "les visiteurs" << "les visiteurs";
        QTest::newRow("LE alone") << "LE" << "LE" << "LE";
        QTest::newRow("A alone") << "A" << "A" << "A";
        // Nothing is left once the article is taken, so the marker is added to an empty text. The
        // argument keeps the blank that precedes the marker, and the returned text loses it.
        QTest::newRow("L' alone") << "L'" << "(L')" << " (L')";
        QTest::newRow("article and blanks only") << "LES " << "LES" << "LES ";
        QTest::newRow("empty title") << "" << "" << "";
        QTest::newRow("already stored") << "VISITEURS (LES)" << "VISITEURS (LES)" << "VISITEURS (LES)";
        // A marker already present does not stop the search for an article at the front. A is
        // moved and its marker goes behind the first one, giving (THE) (A).
        QTest::newRow("stored form starting with an article") << "A LIST (THE)" << "LIST (THE) (A)" << "LIST (THE) (A)";
        // Articles are tried one after the other in a fixed order. THE moves first and leaves "A
        // LIST (THE)", then A matches the new beginning and gives "LIST (THE) (A)".
        QTest::newRow("later article moved too") << "THE A LIST" << "LIST (THE) (A)" << "LIST (THE) (A)";
        // The order also works the other way: once A has been moved the title begins with LA,
        // whose turn has already passed, so LA stays in front.
        QTest::newRow("earlier article not tried again") << "A LA CARTE" << "LA CARTE (A)" << "LA CARTE (A)";
        QTest::newRow("UN is not UNE") << "UNE FEMME" << "FEMME (UNE)" << "FEMME (UNE)";
        QTest::newRow("German") << "DAS BOOT" << "BOOT (DAS)" << "BOOT (DAS)";
        QTest::newRow("German EINE") << "EINE LIEBE" << "LIEBE (EINE)" << "LIEBE (EINE)";
        QTest::newRow("Spanish") << "LOS OLVIDADOS" << "OLVIDADOS (LOS)" << "OLVIDADOS (LOS)";
        QTest::newRow("Italian I") << "I VITELLONI" << "VITELLONI (I)" << "VITELLONI (I)";
        // Stored bases and the publisher's server hold «ROBOT (I)» and «CENTO PASSI (I)».
        QTest::newRow("I moves as every article") << "I ROBOT" << "ROBOT (I)" << "ROBOT (I)";
        QTest::newRow("Italian I before a word not ending in I") << "I CENTO PASSI" << "CENTO PASSI (I)"
                                                                  << "CENTO PASSI (I)";
        // The (I) typed by the user is ordinary text here. The marker of LE goes behind it, and
        // this order lets ArticleDevant tell the numeral from an article later.
        QTest::newRow("numeral I after the title") << "LE PARRAIN (I)" << "PARRAIN (I) (LE)" << "PARRAIN (I) (LE)";
        QTest::newRow("Italian DEGLI") << "DEGLI UOMINI" << "UOMINI (DEGLI)" << "UOMINI (DEGLI)";
        QTest::newRow("year before the article") << "LES VISITEURS (1993)" << "VISITEURS (1993) (LES)"
                                                  << "VISITEURS (1993) (LES)";
        // One blank goes with the article and the second stays at the front of the argument. Only
        // the returned text has it trimmed.
        QTest::newRow("two blanks after the article") << "LES  VISITEURS" << "VISITEURS (LES)" << " VISITEURS (LES)";
        QTest::newRow("leading blank matches nothing") << " LES VISITEURS" << "LES VISITEURS" << " LES VISITEURS";
        // The trailing blanks go before the marker is added, otherwise the argument would read
        // "VISITEURS   (LES)".
        QTest::newRow("trailing blanks") << "LES VISITEURS  " << "VISITEURS (LES)" << "VISITEURS (LES)";
    }
    void articleEnFin()
    {
        QFETCH(QString, titre);
        QFETCH(QString, stocke);
        QFETCH(QString, argument);
        // The call must come before the check of the argument, because it rewrites titre through
        // its parameter. The second comparison looks at that rewritten text.
        QCOMPARE(Videotheque::ArticleEnFin(titre), stocke);
        QCOMPARE(titre, argument);
    }

    void oteArticle_data()
    {
        // OteArticle drops the articles instead of moving them behind the title. With "THE A LIST"
        // both go, in the same order of trial as for ArticleEnFin, and "LIST" remains.
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("nu");
        QTest::newRow("article") << "LES VISITEURS" << "VISITEURS";
        QTest::newRow("elided L'") << "L'AMOUR" << "AMOUR";
        QTest::newRow("two articles") << "THE A LIST" << "LIST";
        QTest::newRow("L' alone") << "L'" << "";
        QTest::newRow("LE alone") << "LE" << "LE";
        QTest::newRow("lower case") << "les visiteurs" << "les visiteurs";
        QTest::newRow("no article") << "TITANIC " << "TITANIC";
    }
    void oteArticle()
    {
        QFETCH(QString, titre);
        QFETCH(QString, nu);
        QCOMPARE(Videotheque::OteArticle(titre), nu);
        // OteArticle changes its argument too. It is trimmed before the comparison, so this test
        // fixes the words left in it but not its outer blanks.
        QCOMPARE(Basic::Trim(titre), nu);
    }

    void articleDevant_data()
    {
        // This is the way back from the stored form. A marker counts when it stands at the very
        // end of the text at the moment its article is tried.
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("article in front") << "VISITEURS (LES)" << "LES VISITEURS";
        QTest::newRow("elided L' without blank") << "AMOUR (L')" << "L'AMOUR";
        QTest::newRow("L' alone") << "(L')" << "L'";
        QTest::newRow("year kept") << "VISITEURS (1993) (LES)" << "LES VISITEURS (1993)";
        QTest::newRow("Italian ALL' with blank") << "ARRABBIATA (ALL')" << "ALL' ARRABBIATA";
        // The markers are undone in reverse: (A) is last and gives "A LIST (THE)", then (THE) has
        // become last and gives "THE A LIST".
        QTest::newRow("both articles come back") << "LIST (THE) (A)" << "THE A LIST";
        // Here (I) is followed by (LE), so it is not at the end when its turn comes and stays as a
        // numeral. In the next rows the same (I) ends the text and is taken for the article.
        QTest::newRow("numeral (I) is no marker") << "PARRAIN (I) (LE)" << "LE PARRAIN (I)";
        QTest::newRow("Italian (I) is a marker") << "VITELLONI (I)" << "I VITELLONI";
        QTest::newRow("stored (I) of any title") << "ROBOT (I)" << "I ROBOT";
        QTest::newRow("stored (I) before a word not ending in I") << "CENTO PASSI (I)" << "I CENTO PASSI";
        // ArticleEnFin would have written (THE) before (A). In this order (A) is not last when A
        // is tried, and it is not tried again after (THE) has gone to the front.
        QTest::newRow("marker out of the moving order stays") << "LIST (A) (THE)" << "THE LIST (A)";
        QTest::newRow("German") << "UNTERGANG (DER)" << "DER UNTERGANG";
        QTest::newRow("lower-case marker") << "visiteurs (les)" << "visiteurs (les)";
        QTest::newRow("no marker, trimmed") << "  TITANIC " << "TITANIC";
        QTest::newRow("empty") << "" << "";
    }
    void articleDevant()
    {
        QFETCH(QString, stocke);
        QFETCH(QString, affiche);
        // The copy is what allows the last comparison to show that ArticleDevant leaves its
        // argument alone, in contrast to ArticleEnFin.
        const QString avant = stocke;
        QCOMPARE(Videotheque::ArticleDevant(stocke), affiche);
        QCOMPARE(stocke, avant);
    }

    // A typed title comes back as typed once stored, whatever its article's language.
    void articleRoundTrip_data()
    {
        // The titles chosen have no outer blanks and no double blanks. Such blanks are lost on the
        // way: "LES  VISITEURS" is stored as "VISITEURS (LES)" and would come back with a single
        // blank.
        QTest::addColumn<QString>("titre");
        for (const char *t : {"LES VISITEURS", "L'AMOUR", "THE LIST", "THE A LIST", "I ROBOT", "I VITELLONI", "I CENTO PASSI",
                              "LE PARRAIN (I)", "A LA CARTE", "DIE BLECHTROMMEL", "EL ORFANATO",
                              "GLI INDIFFERENTI", "ALL' ARRABBIATA", "UN HOMME ET UNE FEMME", "TITANIC",
                              "LES VISITEURS (1993)"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void articleRoundTrip()
    {
        QFETCH(QString, titre);
        // ArticleEnFin overwrites the text it is given, and titre is still needed unchanged as the
        // expected value.
        QString argument = titre;
        QCOMPARE(Videotheque::ArticleDevant(Videotheque::ArticleEnFin(argument)), titre);
    }

    // The title columns hold 50 characters; the routines impose no length, so moving an
    // article makes a full-length title two characters longer, three for "L'".
    void articleAtTitleLengthLimit_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("allonge");
        // "LES " and 46 letters make 50 characters. Once stored, the 46 letters are followed by "
        // (LES)", which is 6 more, so 52 in all and 2 longer.
        QTest::newRow("LES") << QStringLiteral("LES ") + fois(u'X', 46) << 2;
        // "L'" and 48 letters make 50. The stored form adds " (L')", 5 characters, to the 48
        // letters and reaches 53, so 3 longer: the elided article had no blank to give up.
        QTest::newRow("L'") << QStringLiteral("L'") + fois(u'X', 48) << 3;
        QTest::newRow("no article") << fois(u'X', 50) << 0;
    }
    void articleAtTitleLengthLimit()
    {
        QFETCH(QString, titre);
        QFETCH(int, allonge);
        // Checks the table itself: a row whose title is not exactly 50 characters long would no
        // longer test the limit.
        QCOMPARE(titre.size(), 50);
        QString argument = titre;
        const QString stocke = Videotheque::ArticleEnFin(argument);
        QCOMPARE(stocke.size(), 50 + allonge);
        QCOMPARE(Videotheque::ArticleDevant(stocke), titre);
    }

    void titreNu_data()
    {
        // TitreNu drops the article marker and the year in parentheses, but the year only if it is
        // the one passed in. A different or null year leaves "(1993)" in the title.
        QTest::addColumn<QString>("titre");
        QTest::addColumn<Value>("annee");
        QTest::addColumn<QString>("nu");
        QTest::newRow("article and year of the film") << "VISITEURS (1993) (LES)" << Value("1993") << "VISITEURS";
        QTest::newRow("year of another film") << "VISITEURS (1993) (LES)" << Value("1994") << "VISITEURS (1993)";
        QTest::newRow("null year") << "VISITEURS (1993) (LES)" << Value::null() << "VISITEURS (1993)";
        QTest::newRow("numeric year") << "TITANIC (1997)" << Value(1997) << "TITANIC";
        // An empty year still builds the pattern "()" and finds it. The result also shows that the
        // cut runs to the end of the text, since BIS goes with it.
        QTest::newRow("empty year looks for ()") << "TITRE () BIS" << Value("") << "TITRE";
        QTest::newRow("elided article") << "AMOUR (L')" << Value("2001") << "AMOUR";
        QTest::newRow("nothing to cut") << " TITANIC " << Value("1997") << "TITANIC";
        QTest::newRow("numeral kept") << "PARRAIN (I) (LE)" << Value("1990") << "PARRAIN (I)";
    }
    void titreNu()
    {
        QFETCH(QString, titre);
        QFETCH(Value, annee);
        QFETCH(QString, nu);
        QCOMPARE(Videotheque::TitreNu(titre, annee), nu);
    }

    // ---- Text and number formatting ----

    void inversePrenomNom_data()
    {
        // The part before the first comma is put behind the part after it, with one blank between.
        // A value without a comma comes back as it was, and a number keeps its type.
        QTest::addColumn<Value>("nom");
        QTest::addColumn<Value>("affiche");
        QTest::newRow("name, first name") << Value("DUPONT, Jean") << Value("Jean DUPONT");
        QTest::newRow("no comma") << Value("MARTIN") << Value("MARTIN");
        // The surname is empty but the joining blank is still written, so the result ends with a
        // blank.
        QTest::newRow("empty surname") << Value(", Zoé") << Value("Zoé ");
        // Null does not pass through like a plain name: both halves are empty and the blank
        // between them is what remains.
        QTest::newRow("null") << Value::null() << Value(" ");
        // The first name loses its outer blanks and the surname keeps them: "Jean", the joining
        // blank and " DUPONT " give two blanks in the middle and one at the end.
        QTest::newRow("first name trimmed, name not") << Value(" DUPONT ,  Jean  ") << Value("Jean  DUPONT ");
        QTest::newRow("first comma only") << Value("DE LA TOUR, Jean, Marie") << Value("Jean, Marie DE LA TOUR");
        QTest::newRow("a year passes through") << Value(1993) << Value(1993);
        QTest::newRow("empty text") << Value("") << Value("");
        QTest::newRow("empty value") << Value() << Value();
    }
    void inversePrenomNom()
    {
        QFETCH(Value, nom);
        QFETCH(Value, affiche);
        QCOMPARE(Videotheque::InversePrenomNom(nom), affiche);
    }

    void retireEncadrement_data()
    {
        // The first and last characters are removed without a look at what they are, so "ab" gives
        // an empty text just as "()" does. An empty text is accepted.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("sans");
        QTest::newRow("parentheses") << "(THE LONG WAY)" << "THE LONG WAY";
        QTest::newRow("empty parentheses") << "()" << "";
        QTest::newRow("two characters") << "ab" << "";
        QTest::newRow("one inside") << "(a)" << "a";
        QTest::newRow("empty") << "" << "";
    }
    void retireEncadrement()
    {
        QFETCH(QString, texte);
        QFETCH(QString, sans);
        QCOMPARE(Editions::RetireEncadrement(texte), sans);
    }

    void doubleApostrophes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("doublees");
        QTest::newRow("one quote") << "L'AMOUR" << "L''AMOUR";
        QTest::newRow("three quotes") << "'''" << "''''''";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("none") << "TITANIC" << "TITANIC";
    }
    void doubleApostrophes()
    {
        QFETCH(QString, texte);
        QFETCH(QString, doublees);
        QCOMPARE(Videotheque::DoubleApostrophes(texte), doublees);
        // The same rows serve the variant that takes a Value, which has to agree with the text
        // version for text input.
        QCOMPARE(Videotheque::DoubleApostrophesVar(Value(texte)), Value(doublees));
    }

    void doubleApostrophesVarValues()
    {
        // The result is text whatever comes in: the number 12 becomes "12" and an empty value
        // becomes "".
        QCOMPARE(Videotheque::DoubleApostrophesVar(Value(12)), Value("12"));
        QCOMPARE(Videotheque::DoubleApostrophesVar(Value()), Value(""));
        // QFAIL is reached only if the call returns normally. The expected path is the exception,
        // whose number callers can rely on.
        try {
            Videotheque::DoubleApostrophesVar(Value::null());
            QFAIL("a Null value must be refused");
        } catch (const cv::Error &e) {
            QCOMPARE(e.number(), 94L);
        }
    }

    void ponctuationEnEspaces_data()
    {
        // Each replaced sign becomes exactly one blank and nothing is merged, so the length does
        // not change. In the first row " (" turns into two blanks and ")." into two more at the
        // end.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("espace");
        QTest::newRow("title with year") << "L'HOMME-ARAIGNÉE (2002)." << "L HOMME ARAIGNÉE  2002  ";
        QTest::newRow("comma") << "PAIN, AMOUR" << "PAIN  AMOUR";
        QTest::newRow("other signs kept") << "QUI ? OÙ ! : ;" << "QUI ? OÙ ! : ;";
        QTest::newRow("empty") << "" << "";
    }
    void ponctuationEnEspaces()
    {
        QFETCH(QString, texte);
        QFETCH(QString, espace);
        QCOMPARE(Videotheque::PonctuationEnEspaces(texte), espace);
    }

    void sansAccents_data()
    {
        QTest::addColumn<Value>("valeur");
        QTest::addColumn<Value>("sans");
        QTest::newRow("capitals and cedilla") << Value("ÉLÉPHANT Ça") << Value("ELEPHANT Ca");
        // The two strings correspond character by character, so a letter added to one needs its
        // plain form at the same place in the other.
        QTest::newRow("whole table")
            << Value("ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüÿÑñÇç")
            << Value("AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuyNnCc");
        // A ligature would need two letters, and the replacement works one for one. Note that Ý, ý
        // and Ÿ are left alone too, although ÿ is in the table above.
        QTest::newRow("ligatures and others untouched") << Value("ŒœÆæßÝýŸ") << Value("ŒœÆæßÝýŸ");
        QTest::newRow("null") << Value::null() << Value::null();
        QTest::newRow("empty text") << Value("") << Value("");
    }
    void sansAccents()
    {
        QFETCH(Value, valeur);
        QFETCH(Value, sans);
        QCOMPARE(Videotheque::SansAccents(valeur), sans);
    }

    void texteEntre_data()
    {
        // Positions count from 1. The search for the start marker begins at the given position,
        // the end marker is looked for after it, and a missing marker gives an empty text and no
        // error.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entre");
        QTest::newRow("trimmed value") << "<b>  Titre </b>" << "<b>" << "</b>" << 1 << "Titre";
        QTest::newRow("start marker missing") << "<b>Titre</b>" << "<i>" << "</i>" << 1 << "";
        QTest::newRow("markers side by side") << "<b></b>" << "<b>" << "</b>" << 1 << "";
        // Position 2 is already past the "<" that opens the first marker, so the first full "<b>"
        // found is the one at position 9 and the value is B.
        QTest::newRow("from a later position") << "<b>A</b><b>B</b>" << "<b>" << "</b>" << 2 << "B";
        QTest::newRow("position at the marker") << "x<b>A</b>" << "<b>" << "</b>" << 2 << "A";
        QTest::newRow("position past the end") << "<b>A</b>" << "<b>" << "</b>" << 50 << "";
        QTest::newRow("end marker missing") << "<b>Titre" << "<b>" << "</b>" << 1 << "";
        // An end marker that stands before the start marker does not count.
        QTest::newRow("end marker only before") << "</b>Titre<b>" << "<b>" << "</b>" << 1 << "";
    }
    void texteEntre()
    {
        QFETCH(QString, texte);
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(int, position);
        QFETCH(QString, entre);
        QCOMPARE(Videotheque::TexteEntre(texte, debut, fin, position), Value(entre));
    }

    void texteEntreNeedsPositionFromOne()
    {
        // Position 0 is refused with an error, whereas a position past the end of the text just
        // gives an empty result.
        QVERIFY_THROWS_EXCEPTION(cv::Error, Videotheque::TexteEntre(QStringLiteral("<b>A</b>"),
                                                                   QStringLiteral("<b>"),
                                                                   QStringLiteral("</b>"), 0));
    }

    void compteOccurrences_data()
    {
        // The value is the number of occurrences less one, and not below zero. None and one both
        // give 0, and two give 1.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("cherche");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("compte");
        QTest::newRow("none") << "abc" << "x" << 0 << 0;
        QTest::newRow("once") << "abc" << "b" << 0 << 0;
        QTest::newRow("twice") << "abcb" << "b" << 0 << 1;
        // The search moves on by one character after a hit, so occurrences may overlap: "aa" is
        // found at positions 1 and 2 of "aaa", which makes two, less one.
        QTest::newRow("overlapping") << "aaa" << "aa" << 0 << 1;
        QTest::newRow("exact mode keeps case") << "AbAB" << "ab" << 0 << 0;
        QTest::newRow("case ignored") << "AbAB" << "ab" << 1 << 1;
        // The sequence is found three times, the last hit sharing its "}" with the one before.
        // Three less one gives 2, the number of films. Without overlaps the count would fall
        // short.
        QTest::newRow("film-site result of two films") << "{a}]}{b}]}]}}" << "}]}" << 0 << 2;
        QTest::newRow("empty sought text") << "abc" << "" << 0 << 0;
        QTest::newRow("empty text") << "" << "a" << 0 << 0;
    }
    void compteOccurrences()
    {
        QFETCH(QString, texte);
        QFETCH(QString, cherche);
        QFETCH(int, mode);
        QFETCH(int, compte);
        QCOMPARE(int(Videotheque::CompteOccurrences(texte, cherche, mode)), compte);
    }

    void decodeUtf8_data()
    {
        // The input is text in which each character stands for one byte of UTF-8. Bytes that form
        // no valid sequence become U+FFFD and raise no error.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("decode");
        QTest::newRow("two bytes") << octets({195, 169}) << "é";
        QTest::newRow("three bytes") << octets({226, 130, 172}) << "€";
        QTest::newRow("plain ASCII") << "Titre 12" << "Titre 12";
        // Here byte 130 appears as the low quotation mark that Windows-1252 shows for it, while
        // octets({226, 130, 172}) carries it as U+0082. Both spellings of the same byte have to
        // decode to the euro sign.
        QTest::newRow("bytes read as Windows-1252") << QStringLiteral("â‚¬ Ã©tÃ©") << "€ été";
        QTest::newRow("mixed") << (QStringLiteral("caf") + octets({195, 169}) + QStringLiteral("!")) << "café!";
        // The two bytes of the unfinished sequence are replaced one by one, hence two replacement
        // characters.
        QTest::newRow("cut sequence") << (QStringLiteral("a") + octets({226, 130})) << "a\uFFFD\uFFFD";
        QTest::newRow("four bytes") << octets({240, 159, 142, 172}) << QStringLiteral("\U0001F3AC");
        // 40 is the code of "(" and cannot continue a sequence. The lead byte is replaced alone
        // and the parenthesis is kept as a character of its own.
        QTest::newRow("bad continuation") << (octets({195, 40}) + QStringLiteral("x")) << "\uFFFD(x";
        QTest::newRow("empty") << "" << "";
    }
    void decodeUtf8()
    {
        QFETCH(QString, texte);
        QFETCH(QString, decode);
        QCOMPARE(Videotheque::DecodeUtf8(texte), Value(decode));
    }

    void msEnMinSec_data()
    {
        // Milliseconds are cut off, not rounded: 59999 stays at 00:59. Minutes are not split into
        // hours and may take more than two digits, as in 7325000, which is 7325 seconds, or 122
        // minutes and 5 seconds.
        QTest::addColumn<qint32>("ms");
        QTest::addColumn<QString>("texte");
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("just under a minute") << 59999 << "00:59";
        QTest::newRow("minute and seconds") << 83456 << "01:23";
        QTest::newRow("five minutes seven") << 307000 << "05:07";
        QTest::newRow("over a hundred minutes") << 7325000 << "122:05";
        // 32768 seconds no longer fit in a 16-bit integer. 546 minutes are 32760 seconds, which
        // leaves 8.
        QTest::newRow("past 32767 seconds") << 32768000 << "546:08";
        QTest::newRow("largest") << std::numeric_limits<qint32>::max() << "35791:23";
        // The value is what rounding down gives: -1 ms falls in second -1, which is minute -1 and
        // second 59.
        QTest::newRow("negative") << -1 << "-01:59";
    }
    void msEnMinSec()
    {
        QFETCH(qint32, ms);
        QFETCH(QString, texte);
        QCOMPARE(Videotheque::MsEnMinSec(ms), Value(texte));
    }

    void tailleEnTexte_data()
    {
        QTest::addColumn<Value>("taille");
        QTest::addColumn<QString>("texte");
        // The products below reach 1024 to the fifth power, or 2 to the power 50, which overflows
        // a 32-bit int. Starting from a qint64 keeps the whole product in 64 bits.
        const qint64 ko = 1024;
        QTest::newRow("zero") << Value(0) << "0 Octets";
        QTest::newRow("bytes") << Value(512) << "512 Octets";
        QTest::newRow("last byte count") << Value(1023) << "1023 Octets";
        QTest::newRow("one Ko") << Value(ko) << "1 Ko";
        QTest::newRow("decimal comma") << Value(1536) << "1,5 Ko";
        QTest::newRow("two decimals") << Value(1000000) << "976,56 Ko";
        // The unit is chosen before rounding. 1048575 is one byte short of a Mo, so it is divided
        // by 1024, and 1023.999 then rounds to 1024 with the unit Ko.
        QTest::newRow("rounding crosses the unit") << Value(1048575) << "1024 Ko";
        QTest::newRow("Mo") << Value(734003200) << "700 Mo";
        QTest::newRow("Go") << Value(ko * ko * ko) << "1 Go";
        // The product is evaluated from left to right, so the multiplication by 5 comes before the
        // division by 4 and 1.25 To is exact.
        QTest::newRow("To") << Value(ko * ko * ko * ko * 5 / 4) << "1,25 To";
        // To is the largest unit; from 1024 of them on the result is an empty text.
        QTest::newRow("from 1024 To") << Value(ko * ko * ko * ko * ko) << "";
        QTest::newRow("null") << Value::null() << "";
        QTest::newRow("text of a number") << Value("2048") << "2 Ko";
    }
    void tailleEnTexte()
    {
        QFETCH(Value, taille);
        QFETCH(QString, texte);
        QCOMPARE(Videotheque::TailleEnTexte(taille), texte);
    }

    void moisEnLettres_data()
    {
        QTest::addColumn<Value>("date");
        QTest::addColumn<QString>("mois"); // empty: the month of the call
        QTest::newRow("day date") << Value(QDate(2005, 3, 15)) << "Mars 2005";
        QTest::newRow("date text") << Value("15/03/2005") << "Mars 2005";
        QTest::newRow("accented month") << Value(QDate(2026, 12, 1)) << "Décembre 2026";
        // A text that already has the form month and year comes back unchanged, so applying the
        // routine twice does no harm.
        QTest::newRow("month text") << Value("Août 2001") << "Août 2001";
        QTest::newRow("empty text") << Value("") << "";
        QTest::newRow("null") << Value::null() << "";
        QTest::newRow("not a date") << Value("bientôt") << "";
        // This text looks like a date but names no real day, so it is treated like any other text
        // that is not a date and yields the current month.
        QTest::newRow("impossible day") << Value("31/02/2005") << "";
    }
    void moisEnLettres()
    {
        QFETCH(Value, date);
        QFETCH(QString, mois);
        // The clock must be created right before the call and stopped right after it. The expected
        // month is worked out from it, which matters if a month ends while the test is running.
        cvtest::Horloge horloge;
        const Value ecrit = Videotheque::MoisEnLettres(date);
        horloge.arrete();
        if (mois.isEmpty()) {
            // The type is checked first, because toString below would hide a result that is not
            // text.
            QVERIFY(ecrit.isText());
            CV_COMPARE_HORLOGE(ecrit.toString(), horloge, moisDe);
        } else {
            QCOMPARE(ecrit, Value(mois));
        }
    }

    // ---- Support vocabulary ----

    void libelleSupport_data()
    {
        QTest::addColumn<LigneSupport>("ligne");
        QTest::addColumn<bool>("dvdHdSepares");
        QTest::addColumn<bool>("bluRaySepares");
        QTest::addColumn<Value>("libelle");
        // Builds a row from the defaults and lets regle change it. Without a second argument regle
        // is an empty std::function, and calling that would throw, hence the test before the call.
        auto ligne = [](const char *code, const std::function<void(LigneSupport &)> &regle = {}) {
            LigneSupport l;
            l.code = code;
            if (regle)
                regle(l);
            return l;
        };
        // The number is given as an integer here and as text in the next row; both must print the
        // same way.
        QTest::newRow("tape") << ligne("1", [](auto &l) { l.num = 12; }) << false << false << Value("K7 n°12");
        QTest::newRow("tape original language") << ligne("2", [](auto &l) { l.num = "12"; }) << false << false
                                                << Value("K7Vo n°12");
        QTest::newRow("video CD") << ligne("3", [](auto &l) { l.numcdv = "3"; }) << false << false << Value("CDV n°3");
        QTest::newRow("video CD original language") << ligne("4", [](auto &l) { l.numcdv = "3"; }) << false
                                                    << false << Value("CDVVo n°3");
        QTest::newRow("pressed DVD") << ligne("5", [](auto &l) { l.numdvd = "140"; }) << false << false
                                     << Value("DVD n°140");
        QTest::newRow("copied DVD") << ligne("5", [](auto &l) { l.numdvd = "140"; l.face = "1"; }) << false
                                    << false << Value("DVDCopie n°140");
        QTest::newRow("DVD with null face") << ligne("5", [](auto &l) { l.numdvd = "140"; l.face = Value::null(); })
                                            << false << false << Value("DVD n°140");
        // The two series get different numbers, 7 and 3, so the label shows which one was read.
        // The flags in the rows below are also set opposite to each other, which catches a mix-up
        // between the DVD HD and Blu-Ray settings.
        const auto dvdHd = [](auto &l) { l.numdvd = "7"; l.numdvdhd = "3"; };
        QTest::newRow("DVD HD in the DVD series") << ligne("6", dvdHd) << false << true << Value("DVD HD n°7");
        QTest::newRow("DVD HD in its own series") << ligne("6", dvdHd) << true << false << Value("DVD HD n°3");
        const auto bluRay = [](const char *en4K, const char *en3D) {
            // The inner lambda runs after bluRay has returned, so it captures by value; a
            // reference to en4K or en3D would dangle. The pointers themselves lead to string
            // literals, which last for the whole program.
            return [=](LigneSupport &l) {
                l.numdvd = "25";
                l.numdvdbr = "4";
                l.en4K = en4K;
                l.en3D = en3D;
            };
        };
        QTest::newRow("Blu-Ray in the DVD series") << ligne("7", bluRay("0", "0")) << true << false
                                                   << Value("Blu-Ray n°25");
        QTest::newRow("Blu-Ray in its own series") << ligne("7", bluRay("0", "0")) << false << true
                                                   << Value("Blu-Ray n°4");
        QTest::newRow("Blu-Ray 3D") << ligne("7", bluRay("0", "1")) << false << false << Value("Blu-Ray 3D n°25");
        QTest::newRow("Blu-Ray 4K") << ligne("7", bluRay("1", "0")) << false << false << Value("Blu-Ray 4K n°25");
        QTest::newRow("Blu-Ray 4K 3D") << ligne("7", bluRay("1", "1")) << false << false
                                       << Value("Blu-Ray 4K 3D n°25");
        // The name is chosen by matching the flags with "0" and "1". A "2" or a null matches no
        // case, so the name stays empty and only the number part is written.
        QTest::newRow("Blu-Ray with odd flags") << ligne("7", bluRay("2", "0")) << false << false << Value(" n°25");
        QTest::newRow("Blu-Ray with null flag") << ligne("7", [](auto &l) { l.numdvd = "25"; l.en3D = Value::null(); })
                                                << false << false << Value(" n°25");
        const auto fichier = [](Value hd, Value hdLight, Value en4K, Value en4kLight) {
            return [=](LigneSupport &l) {
                l.hd = hd;
                l.hdLight = hdLight;
                l.en4KFichier = en4K;
                l.en4kLight = en4kLight;
            };
        };
        // With HD, HDLight and 4K set together, HDLight decides the label.
        QTest::newRow("HDLight comes first") << ligne("8", fichier("1", "1", "1", "0")) << false << false
                                             << Value("DivX HDLight");
        QTest::newRow("4K") << ligne("8", fichier("0", "0", "1", "0")) << false << false << Value("DivX 4K");
        QTest::newRow("4KLight") << ligne("8", fichier("0", "0", "1", "1")) << false << false << Value("DivX 4KLight");
        QTest::newRow("HD") << ligne("8", fichier("1", "0", "0", "0")) << false << false << Value("DivX HD");
        // A null light flag counts neither as set nor as clear. The label therefore falls back to
        // plain DivX, and not to DivX 4K.
        QTest::newRow("4K with null light") << ligne("8", fichier("0", "0", "1", Value::null())) << false << false
                                            << Value("DivX");
        QTest::newRow("plain video file") << ligne("8") << false << false << Value("DivX");
        QTest::newRow("null HD") << ligne("8", fichier(Value::null(), "0", "0", "0")) << false << false
                                 << Value("DivX");
        // Kinds 1 to 8 have a label. Other kinds, and a null kind, give an empty Value and no
        // error.
        QTest::newRow("kind 0") << ligne("0") << false << false << Value();
        QTest::newRow("kind 9") << ligne("9") << false << false << Value();
        QTest::newRow("null kind") << LigneSupport{Value::null()} << false << false << Value();
        QTest::newRow("support without number") << ligne("1", [](auto &l) { l.num = Value::null(); }) << false
                                                << false << Value("K7 n°");
    }
    void libelleSupport()
    {
        QFETCH(LigneSupport, ligne);
        QFETCH(bool, dvdHdSepares);
        QFETCH(bool, bluRaySepares);
        QFETCH(Value, libelle);
        const LigneSupport &l = ligne;
        // The pair in braces is DVD HD first, then Blu-Ray. Both are bool and the other arguments
        // are all of type Value, so two swapped arguments would still compile and only the
        // expected labels would reveal it.
        QCOMPARE(Videotheque::LibelleSupport(l.code, l.en3D, l.face, l.hd, l.num, l.numcdv, l.numdvd, l.numdvdbr,
                                             l.numdvdhd, l.en4K, l.hdLight, l.en4KFichier, l.en4kLight,
                                             {dvdHdSepares, bluRaySepares}),
                 libelle);
    }

    void qualiteSuperieureAZero_data()
    {
        // The comparison with zero is made on text, not on numbers. "00" is greater than "0"
        // because it is longer with the same start, and "-1" is smaller because "-" sorts before
        // "0".
        QTest::addColumn<Value>("hd");
        QTest::addColumn<bool>("superieure");
        QTest::newRow("one") << Value("1") << true;
        QTest::newRow("zero") << Value("0") << false;
        QTest::newRow("two zeros sort after one") << Value("00") << true;
        QTest::newRow("negative") << Value("-1") << false;
        QTest::newRow("empty text") << Value("") << false;
        QTest::newRow("null") << Value::null() << false;
    }
    void qualiteSuperieureAZero()
    {
        QFETCH(Value, hd);
        QFETCH(bool, superieure);
        QCOMPARE(Videotheque::QualiteSuperieureAZero(hd), superieure);
    }

    void libelleSupportPret_data()
    {
        // These kinds are not numbered like those of LibelleSupport: 3 is a DVD here and a video
        // CD there, and 6 is a video file here and a DVD HD there. A code must not be passed from
        // one routine to the other.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("article");
        QTest::addColumn<Value>("mot");
        QTest::newRow("tape") << 1 << 0 << Value("K7");
        QTest::newRow("tape with article") << 1 << 1 << Value("La K7");
        QTest::newRow("video CD with article") << 2 << 1 << Value("Le CDV");
        QTest::newRow("DVD") << 3 << 0 << Value("DVD");
        QTest::newRow("DVD HD with article") << 4 << 1 << Value("Le DVDHD");
        QTest::newRow("Blu-Ray") << 5 << 0 << Value("DVDBR");
        QTest::newRow("video file with article") << 6 << 1 << Value("Le DivX");
        // The article is added for the value 1 exactly, not for any value other than zero.
        QTest::newRow("flag other than 1") << 6 << 2 << Value("DivX");
        QTest::newRow("kind 0") << 0 << 1 << Value();
        QTest::newRow("kind 7") << 7 << 0 << Value();
    }
    void libelleSupportPret()
    {
        QFETCH(int, code);
        QFETCH(int, article);
        QFETCH(Value, mot);
        // The table columns hold int, and the casts bring the small values down to the 16-bit
        // parameters.
        QCOMPARE(Videotheque::LibelleSupportPret(qint16(code), qint16(article)), mot);
    }

    void listeSupports_data()
    {
        // A place in numeros is the kind used by LibelleSupport less one: index 0 is a tape, 2 a
        // video CD, 4 a DVD, 5 a DVD HD and 6 a Blu-Ray. A place that was not filled means that
        // the film has no such support.
        QTest::addColumn<Videotheque::SupportsDuFilm>("supports");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("numeros");
        Videotheque::SupportsDuFilm aucun;
        // Both lists begin with a blank, which is what remains when there is nothing to list.
        QTest::newRow("no support") << aucun << " " << " ";
        Videotheque::SupportsDuFilm courant;
        courant.numeros[0] = Value(12);
        courant.numeros[4] = Value("140");
        // The HD flag changes the label of the video file and adds no second item. A video file
        // has no number, so both lists show it alike.
        courant.fichierVideo = courant.fichierVideoHD = true;
        QTest::newRow("tape, DVD and HD video file") << courant << " {K7}, {DVD}, {DivX HD}"
                                                     << " {K7 12}, {DVD 140}, {DivX HD}";
        Videotheque::SupportsDuFilm deuxK7;
        // The tape kinds share one label and are still listed separately, with no merging of equal
        // names.
        deuxK7.numeros[0] = Value(4);
        deuxK7.numeros[1] = Value(9);
        QTest::newRow("both tape kinds") << deuxK7 << " {K7}, {K7}" << " {K7 4}, {K7 9}";
        Videotheque::SupportsDuFilm fichierSeul;
        fichierSeul.fichierVideo = true;
        QTest::newRow("video file without its row") << fichierSeul << " {DivX}" << " {DivX}";
        Videotheque::SupportsDuFilm disques;
        disques.numeros[5] = Value(3);
        disques.numeros[6] = Value(8);
        QTest::newRow("DVD HD and Blu-Ray") << disques << " {DVDHD}, {DVDBR}" << " {DVDHD 3}, {DVDBR 8}";
        Videotheque::SupportsDuFilm sansNumero;
        // Null is not the same as an unfilled place: the support exists but has no number. It is
        // listed, and the numbered form keeps the blank in front of the missing number.
        sansNumero.numeros[2] = Value::null();
        QTest::newRow("support without number") << sansNumero << " {CDV}" << " {CDV }";
    }
    void listeSupports()
    {
        QFETCH(Videotheque::SupportsDuFilm, supports);
        QFETCH(QString, liste);
        QFETCH(QString, numeros);
        QCOMPARE(Videotheque::ListeSupports(supports), Value(liste));
        QCOMPARE(Videotheque::ListeSupportsNumeros(supports), Value(numeros));
    }

    // The printed lists leave room for the longest list: every kind and an HD video file.
    void listeSupportsLongest()
    {
        Videotheque::SupportsDuFilm tout;
        for (auto &n : tout.numeros)
            n = Value(1);
        tout.fichierVideo = tout.fichierVideoHD = true;
        // The items are {K7} twice, {CDV} twice, {DVD}, {DVDHD}, {DVDBR} and {DivX HD}, 46
        // characters together. Seven separators of two characters and the leading blank bring the
        // total to 61, so a longer label calls for a look at the printed layouts.
        QCOMPARE(Videotheque::ListeSupports(tout).toString().size(), 61);
    }

    // ---- Title history ----

    void historique_data()
    {
        // The titles are listed from newest to oldest, and marquee is the entry of the film being
        // shown, counted from 1. The arrow columns use the numbers produced by etat.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<int>("marquee");
        QTest::addColumn<int>("plusRecent");
        QTest::addColumn<int>("plusAncien");
        QTest::newRow("first film") << QStringList{"A"} << QStringList{"A"} << 1 << 0 << 0;
        QTest::newRow("three films") << QStringList{"A", "B", "C"} << QStringList{"C", "B", "A"} << 1 << 0 << 1;
        QTest::newRow("older arrow") << QStringList{"A", "B", "C", "-"} << QStringList{"C", "B", "A"} << 2 << 1 << 1;
        // Two steps back from C reach A in entry 3. There is nothing older, so that arrow goes off
        // while the newer one stays on.
        QTest::newRow("back to the oldest") << QStringList{"A", "B", "C", "-", "-"} << QStringList{"C", "B", "A"}
                                            << 3 << 1 << 0;
        QTest::newRow("back and forward") << QStringList{"A", "B", "C", "-", "+"} << QStringList{"C", "B", "A"}
                                          << 1 << 0 << 1;
        // The step back had put the marker on B. D still goes to the top and takes the marker, and
        // C, which was newer than B, is not thrown away.
        QTest::newRow("new film after a step back") << QStringList{"A", "B", "C", "-", "D"}
                                                    << QStringList{"D", "C", "B", "A"} << 1 << 0 << 1;
        QStringList onze;
        for (int i = 1; i <= 11; ++i)
            onze << QStringLiteral("F%1").arg(i);
        // Eleven films are shown and ten places exist. F11 comes first and F2 last, F1 having
        // dropped out.
        QStringList gardes;
        for (int i = 11; i >= 2; --i)
            gardes << QStringLiteral("F%1").arg(i);
        QTest::newRow("full list drops the oldest") << onze << gardes << 1 << 0 << 1;
        // Two spellings that differ in case are two films for the history, so both get an entry.
        QTest::newRow("letter case counts") << QStringList{"LE FILM", "le film"} << QStringList{"le film", "LE FILM"}
                                            << 1 << 0 << 1;
        QTest::newRow("emptied by a search") << QStringList{"A", "B", "#vide", "X"} << QStringList{"X"} << 1 << 0 << 0;
    }
    void historique()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, titres);
        QFETCH(int, marquee);
        QFETCH(int, plusRecent);
        QFETCH(int, plusAncien);
        // The scenario has to run first, because the title and marker checks read the global
        // history that it fills.
        const Editions::FlechesHistorique fleches = joue(actions);
        QCOMPARE(titresHistorique(), titres);
        QCOMPARE(entreesMarquees(), QList<int>{marquee});
        QCOMPARE(etat(fleches.plusRecent), plusRecent);
        QCOMPARE(etat(fleches.plusAncien), plusAncien);
    }

    // A list loaded from the file carries no marker: no arrow, and a step keeps the film.
    void historiqueWithoutMarker()
    {
        // The entries are written directly, without AjouteHistorique, which would have set a
        // marker. init has just emptied the table, so entries 1 and 2 are the whole list.
        Videotheque::Historique[1][Videotheque::HistoriqueTitre] = QStringLiteral("B");
        Videotheque::Historique[2][Videotheque::HistoriqueTitre] = QStringLiteral("A");
        const Editions::FlechesHistorique fleches = Editions::MajFlechesHistorique();
        QCOMPARE(etat(fleches.plusRecent), 0);
        QCOMPARE(etat(fleches.plusAncien), 0);
        QCOMPARE(Editions::TitreHistorique(QStringLiteral("-"), QStringLiteral("A")), QStringLiteral("A"));
        QCOMPARE(Editions::TitreHistorique(QStringLiteral("+"), QStringLiteral("A")), QStringLiteral("A"));
    }

    // A step past either end keeps the current film; from entry 10 of a full list the
    // older step must not read beyond the ten entries.
    void historiqueStepAtEnds_data()
    {
        // reaffiche is the number in the title and not an entry: F1 is the first film shown and so
        // the oldest. With ten films it sits in entry 10.
        QTest::addColumn<int>("films");
        QTest::addColumn<int>("reaffiche");
        QTest::addColumn<QString>("direction");
        QTest::newRow("newer from the newest") << 3 << 3 << "+";
        QTest::newRow("older from the oldest") << 3 << 1 << "-";
        QTest::newRow("older from entry 10") << 10 << 1 << "-";
        // From the oldest film an older step changes nothing. Taken as newer, the unknown sign
        // would give F2 and the row would fail.
        QTest::newRow("unknown direction counts as older") << 3 << 1 << "?";
    }
    void historiqueStepAtEnds()
    {
        QFETCH(int, films);
        QFETCH(int, reaffiche);
        QFETCH(QString, direction);
        for (int i = 1; i <= films; ++i)
            Editions::AjouteHistorique(QStringLiteral("F%1").arg(i));
        const QString enCours = QStringLiteral("F%1").arg(reaffiche);
        // The title is already in the list, so this moves the marker to it and creates no new
        // entry. The step is then taken from the entry that holds enCours.
        Editions::AjouteHistorique(enCours);
        QCOMPARE(Editions::TitreHistorique(direction, enCours), enCours);
    }

    // ---- Signed requests to the film site ----

    void urlEncode_data()
    {
        // The second column tells whether a plus sign is to be escaped. A server that reads "+" as
        // a blank would otherwise change the text.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("code");
        QTest::newRow("plus escaped") << "A+B" << true << "A%2BB";
        QTest::newRow("plus kept without the flag") << "A+B" << false << "A+B";
        QTest::newRow("blank") << "LES VISITEURS" << true << "LES%20VISITEURS";
        QTest::newRow("percent") << "100%" << true << "100%25";
        QTest::newRow("ampersand and equals") << "TOM & JERRY=2" << true << "TOM%20%26%20JERRY%3D2";
        // Letters are written as single bytes of the 8-bit code page: é is E9 and Œ is 8C. In
        // UTF-8 the é alone would take two bytes, C3 A9.
        QTest::newRow("8-bit code page") << "Amélie Œuvre" << true << "Am%E9lie%20%8Cuvre";
        QTest::newRow("unreserved kept") << "a-b_c.d~e" << true << "a-b_c.d~e";
        QTest::newRow("empty") << "" << true << "";
    }
    void urlEncode()
    {
        QFETCH(QString, texte);
        QFETCH(bool, plus);
        QFETCH(QString, code);
        QCOMPARE(URLUtility::URLEncode(texte, plus), code);
        // The way back is checked just for escaped plus signs. With the flag off "A+B" stays as it
        // is, and decoding it with true would give "A B".
        if (plus)
            QCOMPARE(URLUtility::URLDecode(code, true), texte);
    }

    void urlEncodeLengthLimit()
    {
        // 2048 characters is the last accepted length. The letter a needs no escape, so the result
        // has the same size as the input.
        QCOMPARE(URLUtility::URLEncode(fois(u'a', 2048), true).size(), 2048);
        try {
            URLUtility::URLEncode(fois(u'a', 2049), true);
            QFAIL("a text of 2049 characters must be refused");
        } catch (const cv::Error &e) {
            // The error number is a signed 32-bit value. Going through qint32 makes it negative
            // before it is widened; a direct cast to a 64-bit long would give a positive number
            // that does not match.
            QCOMPARE(e.number(), long(qint32(0x8004D700u)));
            QCOMPARE(e.description(), QStringLiteral("URL parameter too long"));
            QCOMPARE(e.source(), QStringLiteral("URLUtility.URLEncode"));
        }
    }

    void urlDecode_data()
    {
        // The flag has the opposite role here: true turns "+" into a blank, false keeps it. A byte
        // such as %E9 is read in the same 8-bit code page that URLEncode writes.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("texte");
        QTest::newRow("plus as blank") << "A+B%20C" << true << "A B C";
        QTest::newRow("plus kept") << "A+B" << false << "A+B";
        QTest::newRow("8-bit byte") << "Am%E9lie" << true << "Amélie";
    }
    void urlDecode()
    {
        QFETCH(QString, code);
        QFETCH(bool, plus);
        QFETCH(QString, texte);
        QCOMPARE(URLUtility::URLDecode(code, plus), texte);
    }

    void sha1Texte_data()
    {
        // The first two rows are the same digest of 20 bytes, written as 28 Base64 characters or
        // as 40 lower-case hexadecimal digits.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("base64");
        QTest::addColumn<QString>("empreinte");
        QTest::newRow("abc in Base64") << "abc" << true << "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=";
        QTest::newRow("abc in hexadecimal") << "abc" << false << "a9993e364706816aba3e25717850c26c9cd0d89d";
        QTest::newRow("empty text") << "" << true << "2jmj7l5rSw0yVb/vlWAYkK/YBwk=";
        // The text is hashed as UTF-8, so "é" counts as the two bytes C3 A9. URLEncode uses one
        // byte for the same letter, and the two must not be mixed up.
        QTest::newRow("UTF-8 bytes") << "é" << true << "vxW+cXrBsIC08cRWaSgliR/1Bz0=";
    }
    void sha1Texte()
    {
        QFETCH(QString, texte);
        QFETCH(bool, base64);
        QFETCH(QString, empreinte);
        QCOMPARE(sha1mod::Sha1Texte(texte, base64), empreinte);
    }

    void urlSiteFilms_data()
    {
        // The expected addresses are written out in full, because the signature depends on the
        // parameters and their order. The day is passed in and appears as sed, so 15 March 2026
        // gives 20260315 and the result does not change from one day to the next.
        QTest::addColumn<QString>("methode");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<Value>("adresse");
        const QString api = QStringLiteral("http://127.0.0.1:8080/");
        // The searched text is escaped, blank as %20 and plus as %2B.
        QTest::newRow("search")
            << "search" << "LES VISITEURS+2" << QDate(2026, 3, 15)
            << Value(api
                     + "rest/v3/search?partner=0123456789AB&filter=movie&count=20&page=1"
                       "&q=LES%20VISITEURS%2B2&format=json&sed=20260315&sig=0FwbG9H8eD9yDQI3H7A9olMvVtk=");
        // The signature is appended as plain Base64: its "/", "+" and "=" are not escaped, in
        // contrast to the searched text.
        QTest::newRow("movie, signature starting with a slash")
            << "movie" << "61282" << QDate(2026, 3, 15)
            << Value(api
                     + "rest/v3/movie?partner=0123456789AB&code=61282&format=json&media=mp4-lc&profile=large"
                       "&version=2&sed=20260315&sig=/WluTCdjiocQWmXpiYgKKmZ426s=");
        QTest::newRow("movie, signature with plus and slash")
            << "movie" << "61282" << QDate(2026, 1, 19)
            << Value(api
                     + "rest/v3/movie?partner=0123456789AB&code=61282&format=json&media=mp4-lc&profile=large"
                       "&version=2&sed=20260119&sig=jyZevTGN92o0+Iw1UhcG/eNAiUM=");
        // Method names are compared with their case. A name that is not recognised gives an empty
        // Value and not an error.
        QTest::newRow("capital S") << "Search" << "X" << QDate(2026, 3, 15) << Value();
        QTest::newRow("unknown method") << "video" << "X" << QDate(2026, 3, 15) << Value();
    }
    void urlSiteFilms()
    {
        QFETCH(QString, methode);
        QFETCH(QString, valeur);
        QFETCH(QDate, jour);
        QFETCH(Value, adresse);
        QCOMPARE(Videotheque::UrlSiteFilms(methode, valeur, QStringLiteral("http://127.0.0.1:8080/"),
                                           QStringLiteral("0123456789AB"),
                                           QStringLiteral("0123456789abcdef0123456789abcdef"), jour),
                 adresse);
    }

    void urlSiteFilmsDatesAndSearchText()
    {
        // Short fixed settings are enough here, because these checks compare addresses with each
        // other or look for a part of them.
        const auto url = [](const QString &q, QDate jour) {
            return Videotheque::UrlSiteFilms(QStringLiteral("search"), q, QStringLiteral("http://h/"),
                                             QStringLiteral("P"), QStringLiteral("K"), jour)
                .toString();
        };
        const QDate jour(2026, 3, 15);
        QCOMPARE(url(QStringLiteral("X"), jour), url(QStringLiteral("X"), jour));
        const QString lendemain = url(QStringLiteral("X"), jour.addDays(1));
        QVERIFY(lendemain.contains(QStringLiteral("&sed=20260316&sig=")));
        // The whole addresses differ by their date anyway. Cutting at "&sig=" compares the
        // signatures alone and shows that the day is part of what is signed.
        QVERIFY(lendemain.section(QStringLiteral("&sig="), 1)
                != url(QStringLiteral("X"), jour).section(QStringLiteral("&sig="), 1));
        // A null QString is accepted and leaves the q parameter present but empty.
        QVERIFY(url(QString(), jour).contains(QStringLiteral("&q=&format=json&")));
        // The limit of 2048 characters in URLEncode is felt here too, as its error comes through
        // UrlSiteFilms to the caller.
        QVERIFY_THROWS_EXCEPTION(cv::Error, url(fois(u'a', 2049), jour));
    }

    // Without arguments the module's partner code, key and address are used, dated today.
    void urlSiteFilmsFromModule()
    {
        // These are global settings and init does not restore them. A test added after this one
        // finds these values unless it sets its own.
        Videotheque::SiteFilmsAdresseApi = QStringLiteral("http://127.0.0.1/");
        Videotheque::SiteFilmsPartenaire = QStringLiteral("0123456789AB");
        Videotheque::SiteFilmsCleSecrete = QStringLiteral("0123456789abcdef0123456789abcdef");
        const QString code = QStringLiteral("12345");
        cvtest::Horloge horloge;
        const QString ecrite = Videotheque::UrlSiteFilms(QStringLiteral("movie"), code).toString();
        horloge.arrete();
        // The expected address is rebuilt for the day of the given moment with the full form of
        // the call. It reads the same module settings, so they must not change between the two
        // calls.
        CV_COMPARE_HORLOGE(ecrite, horloge, [&code](const QDateTime &m) {
            return Videotheque::UrlSiteFilms(QStringLiteral("movie"), code, Videotheque::SiteFilmsAdresseApi,
                                             Videotheque::SiteFilmsPartenaire, Videotheque::SiteFilmsCleSecrete,
                                             m.date())
                .toString();
        });
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the code generated by moc has to be included
// here, after the full class. Without it the meta-object that lists the slots would be missing
// when linking.
CV_TEST_MAIN(TestCommon)
#include "tst_common.moc"

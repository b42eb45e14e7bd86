/*
 * Turns a statement written in Jet SQL into SQLite text or, for CREATE, ALTER and DROP, into a
 * structured Statement with fields and indexes. parse() drives it: tokenize() cuts the text into
 * tokens, the first significant word picks the route, and DDL goes to parseDdl() with a DdlReader
 * as its cursor. Other statements may first have their tokens edited by SansAbsentes, which takes
 * out columns the base lacks, and rewriteTokens() then writes the SQLite text. The edit comes
 * first because the collation choices and the SelectShape offsets must describe the tokens that
 * are really written. Unterminated literals, bad dates and unreadable DDL throw jetError; much
 * other malformed SQL is copied through for SQLite to judge.
 */
#include "JetSql.h"

#include "JetErrors.h"
#include "JetText.h"
#include "SqliteUtil.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>

namespace Dao::JetSql {

namespace {

using detail::quoteIdent;
using detail::quoteString;

// Space is a token of its own so that rewriteTokens() can copy the statement's spacing; code that
// looks at neighbours must step over it. Op is the catch-all: a character no other branch of
// tokenize() claims, the dot of t.c included, becomes an Op.
enum class T { Space, Word, Bracket, DString, SString, Number, Date, Param, Op, LParen, RParen, Comma, Semicolon };

struct Token
{
    T type;
    QString text; // as written (for Bracket/DString: the content, unescaped)
};

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Scans once from left to right; each branch leaves i just past the token it pushed. The order of
// the branches matters: a dot followed by a digit must be tried as a number before it can fall
// through to Op.
std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            out.push_back({T::Space, s.mid(start, i - start)});
        } else if (c == u'\'' || c == u'"') {
            QString body;
            ++i;
            // A doubled quote stands for one quote character: 'it''s' gives the body it's. Only
            // the quote that opened the literal counts, so "it's" needs no doubling.
            while (i < n) {
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        body += c;
                        i += 2;
                        continue;
                    }
                    break;
                }
                body += s[i++];
            }
            if (i >= n)
                throw jetError(Err::SyntaxeExpression, s);
            ++i;
            out.push_back({c == u'\'' ? T::SString : T::DString, body});
        } else if (c == u'[') {
            // There is no escape inside brackets: the first ] closes the name, so a bracketed name
            // can't contain one.
            const qsizetype end = s.indexOf(u']', i);
            if (end < 0)
                throw jetError(Err::SyntaxeExpression, s);
            out.push_back({T::Bracket, s.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c == u'#') {
            const qsizetype end = s.indexOf(u'#', i + 1);
            if (end < 0)
                throw jetError(Err::SyntaxeExpression, s);
            out.push_back({T::Date, s.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == u'.'))
                ++i;
            // The e belongs to the number only when a digit follows, with or without a sign. 1.5e3
            // is one Number, while 2e is the Number 2 followed by the Word e.
            if (i < n && (s[i] == u'e' || s[i] == u'E') && i + 1 < n
                && (s[i + 1].isDigit() || ((s[i + 1] == u'+' || s[i + 1] == u'-') && i + 2 < n && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            out.push_back({T::Number, s.mid(start, i - start)});
        } else if (isWordStart(c)) {
            // The $ counts as a word character, so left$ arrives as one Word. jetFunctions() and
            // givesText() rely on this and list such spellings with their $.
            while (i < n && isWordChar(s[i]))
                ++i;
            out.push_back({T::Word, s.mid(start, i - start)});
        } else if (c == u'?') {
            ++i;
            out.push_back({T::Param, QStringLiteral("?")});
        } else if (c == u'(') {
            ++i;
            out.push_back({T::LParen, QStringLiteral("(")});
        } else if (c == u')') {
            ++i;
            out.push_back({T::RParen, QStringLiteral(")")});
        } else if (c == u',') {
            ++i;
            out.push_back({T::Comma, QStringLiteral(",")});
        } else if (c == u';') {
            ++i;
            out.push_back({T::Semicolon, QStringLiteral(";")});
        } else {
            static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                                QStringLiteral("||"), QStringLiteral("!=")};
            // Two-character operators are tried before single ones; otherwise <= would become <
            // and =, and isComparison() would look at the wrong neighbours. At the last character
            // mid() returns just that character, which matches none of them.
            const QString two = s.mid(i, 2);
            if (twoChar.contains(two)) {
                i += 2;
                out.push_back({T::Op, two});
            } else {
                ++i;
                out.push_back({T::Op, QString(c)});
            }
        }
    }
    return out;
}

// Matches unquoted words only, without regard to case. A column written [from] or a text 'from' is
// therefore not mistaken for the clause word.
bool is(const Token &t, const char *word)
{
    return t.type == T::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// #m/d/yyyy#, #m/d/yyyy hh:mm[:ss] [AM|PM]#, #yyyy-mm-dd ...# as Jet reads them (US order).
QString dateLiteral(const QString &body)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(\d{1,2})/(\d{1,2})/(\d{2,4})|(\d{4})-(\d{1,2})-(\d{1,2}))?\s*(?:(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = re.match(body);
    if (!m.hasMatch())
        throw jetError(Err::SyntaxeExpression, u'#' + body + u'#');
    // The starting date is day zero of Jet's calendar, so a literal with only a time, such as
    // #14:30#, becomes 1899-12-30 14:30:00. Both parts are optional in the pattern.
    QDate d(1899, 12, 30);
    if (!m.captured(1).isEmpty()) {
        int y = m.captured(3).toInt();
        // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930. Longer years are taken
        // as written.
        if (m.captured(3).size() <= 2)
            y += y < 30 ? 2000 : 1900;
        d = QDate(y, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (!m.captured(4).isEmpty()) {
        d = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    // Groups that took no part in the match give an empty text, which toInt() reads as 0, so a
    // date alone gets the time 00:00:00.
    int h = m.captured(7).toInt();
    const int mi = m.captured(8).toInt(), se = m.captured(9).toInt();
    const QString ampm = m.captured(10).toUpper();
    // 12 is the special hour: 12 PM stays 12, 12 AM becomes 0, and 2:30 PM becomes 14:30.
    if (ampm == QLatin1String("PM") && h < 12)
        h += 12;
    if (ampm == QLatin1String("AM") && h == 12)
        h = 0;
    const QTime t(h, mi, se);
    // The pattern only checks digits; this catches values that are no real date or time, such as
    // #2/30/2020# or a minute of 75.
    if (!d.isValid() || !t.isValid())
        throw jetError(Err::SyntaxeExpression, u'#' + body + u'#');
    // The time part is written even when it is midnight: #3/5/2021# becomes 2021-03-05 00:00:00.
    // The fixed width makes the text sort in time order when SQLite compares it as text.
    return quoteString(QDateTime(d, t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Jet functions that SQLite lacks, spells differently or reserves as a keyword.
const QSet<QString> &jetFunctions()
{
    // Keys are lower case, as the lookup in rewriteTokens() lowers the word first. A name found
    // here and followed by a parenthesis is written as jet_ plus the name without its $, so both
    // Left( and Left$( become jet_left(. A new entry therefore needs an SQL function of that name
    // on the connection.
    static const QSet<QString> names = {
        QStringLiteral("val"), QStringLiteral("clng"), QStringLiteral("cint"), QStringLiteral("cstr"),
        QStringLiteral("cdbl"), QStringLiteral("csng"), QStringLiteral("cbool"), QStringLiteral("cdate"),
        QStringLiteral("ccur"), QStringLiteral("instr"), QStringLiteral("trim"), QStringLiteral("ltrim"),
        QStringLiteral("rtrim"), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("mid"),
        QStringLiteral("len"), QStringLiteral("ucase"), QStringLiteral("lcase"), QStringLiteral("isnull"),
        QStringLiteral("iif"), QStringLiteral("nz"), QStringLiteral("format"), QStringLiteral("str"),
        QStringLiteral("asc"), QStringLiteral("chr"), QStringLiteral("space"), QStringLiteral("year"),
        QStringLiteral("month"), QStringLiteral("day"), QStringLiteral("now"), QStringLiteral("int"),
        QStringLiteral("fix"), QStringLiteral("sgn"), QStringLiteral("ucase$"), QStringLiteral("lcase$"),
        QStringLiteral("left$"), QStringLiteral("right$"), QStringLiteral("mid$"), QStringLiteral("trim$"),
        QStringLiteral("str$"), QStringLiteral("chr$"), QStringLiteral("format$"),
    };
    return names;
}

// The next token that is not blank, from i; tokens.size() when none.
size_t nextSig(const std::vector<Token> &tk, size_t i)
{
    while (i < tk.size() && tk[i].type == T::Space)
        ++i;
    return i;
}

QString nameOf(const Token &t)
{
    return t.text; // Word, Bracket and DString all carry the bare name
}

bool isName(const Token &t) { return t.type == T::Word || t.type == T::Bracket || t.type == T::DString; }

QSet<QString> wordSet(std::initializer_list<const char *> words)
{
    QSet<QString> out;
    for (const char *w : words)
        out.insert(QString::fromLatin1(w));
    return out;
}

// Jet functions whose result is text: their result compares with the text rule too.
bool givesText(const QString &lower)
{
    // nz and iif may also return numbers. Listing them does no harm, since SQLite applies a
    // collation only when both compared values are text.
    static const QSet<QString> names = wordSet({"trim", "ltrim", "rtrim", "left", "right", "mid", "ucase",
        "lcase", "cstr", "format", "str", "chr", "space", "nz", "iif", "ucase$", "lcase$", "left$", "right$",
        "mid$", "trim$", "str$", "chr$", "format$"});
    return names.contains(lower);
}

// Begins with a blank because it is appended straight after a literal, a parameter or a closing
// parenthesis.
const QString &collateSuffix()
{
    static const QString s = QStringLiteral(" COLLATE ") + QLatin1String(kJetCollation);
    return s;
}

bool isComparison(const Token &t)
{
    static const QSet<QString> ops = wordSet({"=", "<>", "<", ">", "<=", ">=", "!="});
    return t.type == T::Op && ops.contains(t.text);
}

bool isKeyword(const Token &t)
{
    // These words can't be a column or a function name in the checks below. The absence of
    // "values" has an effect: in VALUES ('a', ?) the word counts like a function name in
    // collatedValues(), so the inserted items get no COLLATE.
    static const QSet<QString> words = wordSet({"null", "end", "not", "and", "or", "case", "when", "then",
        "else", "select", "where", "exists", "is", "like", "in", "between", "distinct", "true", "false",
        "set", "on", "by", "having", "from", "order", "group", "limit", "union"});
    return t.type == T::Word && words.contains(t.text.toLower());
}

// Where a whole operand of a comparison may start or end: the edge of the statement, a
// parenthesis, a comma, or a clause or logical word.
bool isLeftEdge(const std::vector<Token> &tk, const std::vector<size_t> &sig, qsizetype k)
{
    // k is signed because callers subtract from a position near the start; a negative k means the
    // operand begins the statement.
    if (k < 0)
        return true;
    const Token &t = tk[sig[size_t(k)]];
    if (t.type == T::LParen || t.type == T::Comma)
        return true;
    static const QSet<QString> words = wordSet({"where", "and", "or", "not", "on", "when", "then", "else",
        "having", "set", "select", "by"});
    return t.type == T::Word && words.contains(t.text.toLower());
}

bool isRightEdge(const std::vector<Token> &tk, const std::vector<size_t> &sig, size_t k)
{
    if (k >= sig.size())
        return true;
    const Token &t = tk[sig[k]];
    if (t.type == T::RParen || t.type == T::Comma || t.type == T::Semicolon)
        return true;
    // An arithmetic or concatenation operator is no edge on either side, so a column that is only
    // part of an expression, as in a + b = 'x', doesn't pass for a whole operand.
    static const QSet<QString> words = wordSet({"and", "or", "order", "group", "having", "when", "then",
        "else", "end", "limit", "union", "where", "from"});
    return t.type == T::Word && words.contains(t.text.toLower());
}

// A bracketed name is a column whatever it spells, while a bare word must not be a keyword.
// Double-quoted text is left out, since this code reads it as a text literal.
bool isColumnName(const Token &t) { return (t.type == T::Word && !isKeyword(t)) || t.type == T::Bracket; }
bool isDot(const Token &t) { return t.type == T::Op && t.text == u'.'; }

// A plain column reference ([t.]c) standing as a whole operand that ends at sig[k].
bool bareColumnEndingAt(const std::vector<Token> &tk, const std::vector<size_t> &sig, qsizetype k)
{
    // In WHERE t.c = 'x' the value sits at position 5, so k arrives as 3 on c, moves to 1 on t,
    // and the edge test looks at WHERE in position 0.
    if (k < 0 || !isColumnName(tk[sig[size_t(k)]]))
        return false;
    if (k >= 2 && isDot(tk[sig[size_t(k - 1)]]) && isColumnName(tk[sig[size_t(k - 2)]]))
        k -= 2;
    return isLeftEdge(tk, sig, k - 1);
}

// A plain column reference standing as a whole operand that starts at sig[k].
bool bareColumnStartingAt(const std::vector<Token> &tk, const std::vector<size_t> &sig, size_t k)
{
    if (k >= sig.size() || !isColumnName(tk[sig[k]]))
        return false;
    if (k + 2 < sig.size() && isDot(tk[sig[k + 1]]) && isColumnName(tk[sig[k + 2]]))
        k += 2;
    return isRightEdge(tk, sig, k + 1);
}

// Numbers and dates are not in this set, so they never get a COLLATE.
bool isValueToken(const Token &t) { return t.type == T::SString || t.type == T::DString || t.type == T::Param; }

// Which text literals and parameters get the text rule. A column carries its own rule, so an
// operand compared with a plain column needs none, and leaving it without one keeps the
// column's index usable whatever its type. Everything else (a value against a value, a
// function result, an expression) would otherwise compare bytes. Names written in quotes
// (after FROM, AS, ...) are left as they are.
std::vector<bool> collatedValues(const std::vector<Token> &tk, size_t from, size_t to)
{
    // The result is indexed by token, as rewriteTokens() reads it, while sig lists the positions
    // of the tokens that are not blank. Neighbour tests go through sig, so spacing can't change an
    // answer. Name = 'x' leaves 'x' without the suffix; 'a' = 'b' gives it to both, since neither
    // side is a column.
    std::vector<bool> out(tk.size(), false);
    std::vector<size_t> sig;
    for (size_t i = from; i < to; ++i)
        if (tk[i].type != T::Space)
            sig.push_back(i);
    // Per open parenthesis: a list whose items take their rule elsewhere (the list of an IN
    // compares with the rule of its left operand; a call's arguments are the function's).
    std::vector<bool> itemsLeftAlone;
    for (size_t k = 0; k < sig.size(); ++k) {
        const Token &t = tk[sig[k]];
        if (t.type == T::LParen) {
            const Token *before = k > 0 ? &tk[sig[k - 1]] : nullptr;
            itemsLeftAlone.push_back(before && (is(*before, "in") || (before->type == T::Word && !isKeyword(*before))));
            continue;
        }
        if (t.type == T::RParen) {
            if (!itemsLeftAlone.empty())
                itemsLeftAlone.pop_back();
            continue;
        }
        if (!isValueToken(t))
            continue;
        const Token *prev = k > 0 ? &tk[sig[k - 1]] : nullptr;
        const Token *next = k + 1 < sig.size() ? &tk[sig[k + 1]] : nullptr;
        if (prev && (is(*prev, "from") || is(*prev, "join") || is(*prev, "into") || is(*prev, "update")
                     || is(*prev, "table") || is(*prev, "as") || isDot(*prev)))
            continue;
        if (next && isDot(*next))
            continue;
        // Only an item that is a lone literal or parameter is left alone. In IN ('a', 'b' & c),
        // 'a' is skipped, but 'b' is followed by an operator and goes on to the tests below.
        if (!itemsLeftAlone.empty() && itemsLeftAlone.back() && prev
            && (prev->type == T::LParen || prev->type == T::Comma) && next
            && (next->type == T::RParen || next->type == T::Comma))
            continue;
        // Signed, so that kk - 2 or kk - 4 near the start turns negative and bareColumnEndingAt()
        // answers false instead of indexing out of range.
        const qsizetype kk = qsizetype(k);
        if (prev && isComparison(*prev) && isRightEdge(tk, sig, k + 1) && bareColumnEndingAt(tk, sig, kk - 2))
            continue;
        if (next && isComparison(*next) && isLeftEdge(tk, sig, kk - 1) && bareColumnStartingAt(tk, sig, k + 2))
            continue;
        // column BETWEEN a AND b
        if (prev && is(*prev, "between") && bareColumnEndingAt(tk, sig, kk - 2))
            continue;
        // This is the upper bound: AND sits at k - 1, the lower bound at k - 2, BETWEEN at k - 3
        // and the column at k - 4. The pattern fits only when the lower bound is a single literal
        // or parameter.
        if (prev && is(*prev, "and") && k >= 3 && is(tk[sig[k - 3]], "between") && isValueToken(tk[sig[k - 2]])
            && bareColumnEndingAt(tk, sig, kk - 4))
            continue;
        out[sig[k]] = true;
    }
    return out;
}

// Where the top-level clauses of a SELECT start in the rewritten text.
struct SelectShape
{
    // Character offsets into the output of rewriteTokens(), with -1 for not seen. selectEnd is
    // just behind the word SELECT, fromStart is on the F of FROM, and fromEnd is where the clause
    // after FROM begins.
    int selectEnd = -1, fromStart = -1, fromEnd = -1;
    int froms = 0;
    // Cleared for good by whatever means that a result row might not match one row of one table: a
    // join, a second table, grouping, an aggregate, DISTINCT. parse() then leaves the base table
    // details unset.
    bool simple = true;
    QString table, alias;
};

// Rewrites the token range [from, to) into SQLite text.
QString rewriteTokens(const std::vector<Token> &tk, size_t from, size_t to, int &params, SelectShape *shape = nullptr)
{
    QString out;
    // Jet puts TOP after SELECT, but SQLite wants LIMIT at the end. The number waits here until
    // the parenthesis of its depth closes: (SELECT TOP 5 a FROM t) becomes (SELECT a FROM t LIMIT
    // 5). Depth 0 is settled after the loop.
    std::map<int, QString> limits; // paren depth -> LIMIT of a TOP at that depth
    int depth = 0;
    const std::vector<bool> collated = collatedValues(tk, from, to);
    std::vector<bool> textResult; // per open parenthesis: closes a call that gives text
    // Set by a function name and taken up by the parenthesis that must follow it, which moves it
    // onto textResult. The stack lets nested calls each get their suffix at their own closing
    // parenthesis.
    bool callGivesText = false;
    QString prevWord; // last significant token, lower case when a word
    bool prevDot = false;
    for (size_t i = from; i < to; ++i) {
        const Token &t = tk[i];
        switch (t.type) {
        case T::Space:
            out += t.text;
            // Leaving the switch with continue skips the update of prevDot and prevWord at the
            // bottom, so a blank between SELECT and TOP doesn't hide the SELECT.
            continue;
        case T::Bracket:
            out += quoteIdent(t.text);
            break;
        case T::DString:
        case T::SString:
            // Double quotes hold text in Jet but an identifier in SQLite, so both kinds of literal
            // go out through quoteString().
            out += quoteString(t.text);
            if (collated[i])
                out += collateSuffix();
            break;
        case T::Date:
            out += dateLiteral(t.text);
            break;
        case T::Param:
            ++params;
            out += t.text;
            if (collated[i])
                out += collateSuffix();
            break;
        case T::LParen:
            ++depth;
            out += t.text;
            textResult.push_back(callGivesText);
            callGivesText = false;
            break;
        case T::RParen:
            // Must run before --depth, because the limit was stored under the depth inside the
            // parentheses.
            if (auto it = limits.find(depth); it != limits.end()) {
                out += QStringLiteral(" LIMIT ") + it->second;
                limits.erase(it);
            }
            --depth;
            out += t.text;
            if (!textResult.empty()) {
                if (textResult.back())
                    out += collateSuffix();
                textResult.pop_back();
            }
            break;
        case T::Op:
            if (t.text == u'&')
                out += QStringLiteral("||");
            else
                out += t.text;
            break;
        case T::Word: {
            const QString lower = t.text.toLower();
            const size_t nx = nextSig(tk, i + 1);
            // Only depth 0 counts, so a subquery in WHERE leaves the shape alone. A SELECT wrapped
            // in parentheses never sets selectEnd, and parse() then finds no base table for it.
            if (shape && depth == 0) {
                static const QSet<QString> breakers = {
                    QStringLiteral("distinct"), QStringLiteral("distinctrow"), QStringLiteral("group"),
                    QStringLiteral("having"), QStringLiteral("union"), QStringLiteral("join"),
                    QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("min"),
                    QStringLiteral("max"), QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("top"),
                    QStringLiteral("into"), QStringLiteral("transform"), QStringLiteral("pivot")};
                // The test is by word alone, so a bare column called Count or First clears the
                // flag too; written in brackets it is not a Word and has no such effect.
                if (breakers.contains(lower))
                    shape->simple = false;
                if (lower == QLatin1String("select") && shape->selectEnd < 0)
                    shape->selectEnd = int(out.size() + t.text.size());
                if (lower == QLatin1String("from")) {
                    ++shape->froms;
                    shape->fromStart = int(out.size());
                    if (nx < to && isName(tk[nx])) {
                        shape->table = tk[nx].text;
                        size_t k = nextSig(tk, nx + 1);
                        if (k < to && is(tk[k], "as"))
                            k = nextSig(tk, k + 1);
                        // A word such as INNER or LEFT can land in alias here. That has no effect,
                        // since the JOIN that follows clears simple and parse() then ignores the
                        // shape.
                        if (k < to && isName(tk[k]) && !is(tk[k], "where") && !is(tk[k], "order")
                            && !is(tk[k], "group") && !is(tk[k], "union") && !is(tk[k], "having")
                            && !is(tk[k], "limit"))
                            shape->alias = tk[k].text;
                    } else {
                        shape->simple = false;
                    }
                }
                if ((lower == QLatin1String("where") || lower == QLatin1String("order") || lower == QLatin1String("limit"))
                    && shape->fromStart >= 0
                    && shape->fromEnd < 0)
                    shape->fromEnd = int(out.size());
            }
            const bool callsNext = nx < to && tk[nx].type == T::LParen;
            // After a dot the word is a column name and is copied as written, so t.Mod or t.True
            // is not translated.
            if (prevDot) {
                out += t.text;
            } else if (lower == QLatin1String("true") && !callsNext) {
                // Jet stores true as -1, so a literal 1 would not equal a stored true value.
                out += QStringLiteral("-1");
            } else if (lower == QLatin1String("false") && !callsNext) {
                out += QStringLiteral("0");
            } else if (lower == QLatin1String("mod")) {
                out += QStringLiteral("%");
            } else if (lower == QLatin1String("distinctrow")) {
                // The loop's ++i lands on the next significant token. prevWord still holds select,
                // so a TOP after DISTINCTROW is recognised.
                i = nx - 1; // drop the word and the blank after it
                continue;
            } else if (lower == QLatin1String("top") && nx < to && tk[nx].type == T::Number
                       && (prevWord == QLatin1String("select") || prevWord == QLatin1String("distinct")
                           || prevWord == QLatin1String("distinctrow"))) {
                // Needs a number behind it and SELECT or DISTINCT before it, so a column called
                // Top passes through as a name. The index then moves past the number and its
                // blank: neither is written here.
                limits[depth] = tk[nx].text;
                i = nextSig(tk, nx + 1) - 1;
                if (i + 1 < to && is(tk[i + 1], "percent"))
                    throw jetError(Err::SyntaxeExpression, QStringLiteral("TOP ... PERCENT"));
                continue;
            } else if (lower == QLatin1String("delete") && nx < to
                       && ((tk[nx].type == T::Op && tk[nx].text == u'*')
                           || (isName(tk[nx]) && nx + 2 < to && tk[nx + 1].type == T::Op && tk[nx + 1].text == u'.'
                               && tk[nx + 2].type == T::Op && tk[nx + 2].text == u'*'))) {
                // DELETE * FROM t, DELETE t.* FROM t
                out += t.text;
                // Moves i onto the star so that the loop resumes behind it: DELETE * FROM t
                // becomes DELETE FROM t. SQLite accepts nothing between DELETE and FROM.
                i = tk[nx].type == T::Op ? nx : nx + 2;
                prevWord = lower;
                continue;
            } else if (callsNext && jetFunctions().contains(lower)) {
                QString fn = lower;
                fn.remove(u'$');
                out += QStringLiteral("jet_") + fn;
                callGivesText = givesText(lower);
            } else {
                out += t.text;
            }
            prevWord = lower;
            prevDot = false;
            continue;
        }
        case T::Comma:
            if (shape && depth == 0 && shape->fromStart >= 0 && shape->fromEnd < 0)
                shape->simple = false; // FROM a, b
            out += t.text;
            break;
        default:
            out += t.text;
            break;
        }
        prevDot = t.type == T::Op && t.text == u'.';
        prevWord = t.type == T::Word ? t.text.toLower() : QString();
    }
    if (auto it = limits.find(0); it != limits.end()) {
        // Before a trailing semicolon and blanks.
        qsizetype end = out.size();
        // SELECT TOP 3 a FROM t; becomes SELECT a FROM t LIMIT 3; with the limit ahead of the
        // semicolon. The insertion is at the end of the text, so the offsets kept in shape still
        // hold.
        while (end > 0 && (out[end - 1].isSpace() || out[end - 1] == u';'))
            --end;
        out.insert(end, QStringLiteral(" LIMIT ") + it->second);
    }
    return out;
}

// ---------------------------------------------------------------- columns a base lacks

// The tokens that read as an absent column's value.
std::vector<Token> valueTokens(const cv::Value &v)
{
    // The result is spliced into the token list and later rewritten like the user's own text, so a
    // text value gets the same collation treatment as a typed literal. An empty value becomes ''
    // and 0 becomes CAST(0 AS INTEGER).
    if (v.isNull())
        return {{T::Word, QStringLiteral("NULL")}};
    if (v.isText() || v.isEmpty())
        return {{T::SString, v.isEmpty() ? QString() : v.toString()}};
    // A bare whole number would be read as a column's position in ORDER BY and GROUP BY.
    return {{T::Word, QStringLiteral("CAST")}, {T::LParen, QStringLiteral("(")},
            {T::Number, QString::number(v.toLongLong())}, {T::Space, QStringLiteral(" ")},
            {T::Word, QStringLiteral("AS")}, {T::Space, QStringLiteral(" ")}, {T::Word, QStringLiteral("INTEGER")},
            {T::RParen, QStringLiteral(")")}};
}

// The clause word a token is, for the quick look below: 't' for a word a table follows
// (FROM, JOIN, UPDATE, INTO), 'f' for FROM, 'e' for a word that ends a FROM list, 0 otherwise.
char motDeClause(const Token &t)
{
    if (t.type != T::Word)
        return 0;
    // Switching on the length first lets most words be turned away without a text comparison. FROM
    // has its own code because only it opens a list in which a comma introduces another table.
    switch (t.text.size()) {
    case 2:
        return is(t, "on") ? 'e' : 0;
    case 4:
        return is(t, "from") ? 'f' : (is(t, "join") || is(t, "into")) ? 't' : 0;
    case 5:
        return (is(t, "where") || is(t, "group") || is(t, "order")) ? 'e' : 0;
    case 6:
        return is(t, "update") ? 't' : is(t, "select") ? 'e' : 0;
    default:
        return 0;
    }
}

// Whether a name of the statement may be a column one of its tables lacks: a quick look that
// spares every statement on a base of the current layout the work of SansAbsentes.
bool nommeAbsente(const std::vector<Token> &tk, const AbsentColumns &absent)
{
    // Points at the texts inside tk, which this function doesn't change, so nothing is copied.
    // Aliases and parentheses are ignored: each word or bracketed name is tried against each table
    // found. A wrong yes only costs time, since SansAbsentes::run() returns false when nothing had
    // to change.
    std::vector<const QString *> tables;
    char prev = 0;
    bool inFrom = false;
    for (const Token &t : tk) {
        if (t.type == T::Space)
            continue;
        const char mot = motDeClause(t);
        if (mot == 'f')
            inFrom = true;
        else if (mot == 'e')
            inFrom = false;
        if (isName(t) && (prev == 't' || prev == 'f' || (prev == ',' && inFrom)))
            tables.push_back(&t.text);
        prev = t.type == T::Comma ? ',' : mot;
    }
    if (tables.empty())
        return false;
    for (const Token &t : tk) {
        if (t.type != T::Word && t.type != T::Bracket)
            continue;
        for (const QString *table : tables)
            if (absent(*table, t.text))
                return true;
    }
    return false;
}

class SansAbsentes
{
public:
    SansAbsentes(const std::vector<Token> &tk, const AbsentColumns &absent) : m_tk(tk), m_absent(absent)
    {
        for (size_t i = 0; i < tk.size(); ++i) {
            if (tk[i].type == T::Space)
                continue;
            // A token is one deeper when the previous one opened a parenthesis, and one shallower
            // when it closes one itself. Both parentheses of a pair thus carry the depth outside
            // them: in ( a ) the depths are 0, 1, 0.
            m_depth.push_back(m_sig.empty() ? 0 : m_depth.back() + (m_tk[m_sig.back()].type == T::LParen ? 1 : 0)
                                                      - (tk[i].type == T::RParen ? 1 : 0));
            m_sig.push_back(i);
        }
    }

    // False when the statement names no column its tables lack: it is left as it is.
    bool run(std::vector<Token> &out, int &parameters)
    {
        findTables();
        if (m_tables.isEmpty())
            return false;
        m_action.assign(m_tk.size(), Keep);
        // These passes must come before references(), which skips tokens already marked. In the
        // other order, the target of an assignment would be replaced by a value instead of being
        // removed.
        if (sigIs(0, "insert"))
            insertList();
        else if (sigIs(0, "update"))
            updateList();
        references();
        if (!m_changed)
            return false;
        out.clear();
        int number = 0;
        for (size_t i = 0; i < m_tk.size(); ++i) {
            // Counts parameters that are dropped too. When one is, the others are written with
            // their original number: UPDATE t SET gone = ?, a = ? WHERE id = ? becomes SET a = ?2
            // WHERE id = ?3, so callers can go on binding by the positions they wrote.
            if (m_tk[i].type == T::Param)
                ++number;
            if (m_action[i] == Drop)
                continue;
            if (m_action[i] == Replace) {
                const auto &r = m_replacements.at(i);
                out.insert(out.end(), r.begin(), r.end());
                continue;
            }
            if (m_tk[i].type == T::Param && m_dropsParameter)
                out.push_back({T::Param, QStringLiteral("?%1").arg(number)});
            else
                out.push_back(m_tk[i]);
        }
        // The count of the statement as written, 3 in a case where only two placeholders remain,
        // because the numbering still runs up to the last original position.
        parameters = number;
        return true;
    }

private:
    enum Action { Keep, Drop, Replace };

    const Token &sigTok(size_t k) const { return m_tk[m_sig[k]]; }
    bool sigIs(size_t k, const char *word) const { return k < m_sig.size() && is(sigTok(k), word); }
    bool sigType(size_t k, T type) const { return k < m_sig.size() && sigTok(k).type == type; }

    // The tables of the statement that lack columns, by their name and their alias.
    void findTables()
    {
        // One flag per parenthesis depth, telling whether a comma at that depth separates tables.
        // A subquery gets its own flag, cleared when its parenthesis opens, so commas in its
        // select list are not taken for the outer FROM list.
        std::vector<bool> inFrom(1, false);
        for (size_t k = 0; k < m_sig.size(); ++k) {
            const Token &t = sigTok(k);
            const size_t d = size_t(m_depth[k]);
            if (inFrom.size() <= d + 1)
                inFrom.resize(d + 2, false);
            if (t.type == T::LParen)
                inFrom[d + 1] = false;
            if (t.type == T::Word) {
                const QString lower = t.text.toLower();
                if (lower == QLatin1String("from"))
                    inFrom[d] = true;
                else if (lower == QLatin1String("where") || lower == QLatin1String("group") || lower == QLatin1String("order")
                         || lower == QLatin1String("having") || lower == QLatin1String("union") || lower == QLatin1String("on"))
                    inFrom[d] = false;
            }
            if (!isName(t) || k == 0)
                continue;
            const Token &prev = sigTok(k - 1);
            const bool table = is(prev, "from") || is(prev, "join") || is(prev, "update") || is(prev, "into")
                               || (prev.type == T::Comma && inFrom[d]);
            if (!table)
                continue;
            const QString name = t.text.toLower();
            // A table is entered whether or not it lacks columns; absentValue() asks that later.
            // The name and the alias both lead to the table name as written, so t.c and a.c
            // resolve alike after FROM t AS a.
            m_tables.insert(name, t.text);
            size_t a = k + 1;
            if (sigIs(a, "as"))
                ++a;
            static const QSet<QString> notAlias = wordSet({"where", "inner", "left", "right", "outer", "cross", "join",
                "on", "order", "group", "set", "values", "union", "having", "limit", "select", "natural", "full"});
            if (a < m_sig.size() && isName(sigTok(a)) && !notAlias.contains(sigTok(a).text.toLower()))
                m_tables.insert(sigTok(a).text.toLower(), t.text);
        }
    }

    // The absent column `column` of the table known as `qualifier`, or of any table of the
    // statement when unqualified.
    const cv::Value *absentValue(const QString &qualifier, const QString &column) const
    {
        // A qualifier that matches no table or alias gives no value, so the reference stays as it
        // is. Without a qualifier the tables are tried in hash order, which is not the order of
        // the FROM clause.
        if (!qualifier.isEmpty()) {
            const auto t = m_tables.constFind(qualifier.toLower());
            return t == m_tables.constEnd() ? nullptr : m_absent(*t, column);
        }
        for (auto t = m_tables.constBegin(); t != m_tables.constEnd(); ++t)
            if (const cv::Value *v = m_absent(t.value(), column))
                return v;
        return nullptr;
    }

    // A column reference ([q.]c) starting at sig[k]: its last significant position, and the
    // value when the column is absent.
    const cv::Value *reference(size_t k, size_t &last) const
    {
        // last is set even when nothing is absent, so a caller can look at the token behind the
        // reference in either case.
        last = k;
        if (!isColumnName(sigTok(k)))
            return nullptr;
        if (k + 2 < m_sig.size() && isDot(sigTok(k + 1)) && isColumnName(sigTok(k + 2))) {
            last = k + 2;
            return absentValue(sigTok(k).text, sigTok(k + 2).text);
        }
        return absentValue({}, sigTok(k).text);
    }

    void drop(size_t firstToken, size_t lastToken)
    {
        for (size_t i = firstToken; i <= lastToken; ++i) {
            // Remembered for run(), which then has to number the remaining placeholders.
            if (m_tk[i].type == T::Param)
                m_dropsParameter = true;
            m_action[i] = Drop;
        }
        m_changed = true;
    }

    struct Item
    {
        size_t first, last; // significant positions
    };

    // The items of a list at depth `depth` from sig[from], up to a closing parenthesis or a
    // word of `enders` at that depth; `end` is where it stopped.
    std::vector<Item> items(size_t from, int depth, std::initializer_list<const char *> enders, size_t &end) const
    {
        std::vector<Item> out;
        size_t start = from;
        size_t k = from;
        for (; k < m_sig.size(); ++k) {
            const Token &t = sigTok(k);
            if (m_depth[k] < depth || (m_depth[k] == depth && t.type == T::RParen) || t.type == T::Semicolon)
                break;
            if (m_depth[k] == depth && t.type == T::Word) {
                bool stop = false;
                for (const char *w : enders)
                    stop = stop || is(t, w);
                if (stop)
                    break;
            }
            if (m_depth[k] == depth && t.type == T::Comma) {
                out.push_back({start, k - 1});
                start = k + 1;
            }
        }
        // The last item has no comma behind it and is added here; an empty list adds nothing.
        if (k > start)
            out.push_back({start, k - 1});
        end = k;
        return out;
    }

    // Drops the items whose flag is set, with the commas that would be left over.
    void dropItems(const std::vector<Item> &list, const std::vector<bool> &dropped)
    {
        // The comma ahead of an item goes when that item goes or when nothing before it was kept.
        // From a, b, c, dropping b leaves a, c and dropping a leaves b, c; in both cases one comma
        // disappears with the item.
        bool keptBefore = false;
        for (size_t j = 0; j < list.size(); ++j) {
            if (j > 0) {
                const size_t comma = list[j].first - 1;
                if (dropped[j] || !keptBefore)
                    drop(m_sig[comma], m_sig[comma]);
            }
            if (dropped[j]) {
                size_t first = m_sig[list[j].first];
                // Takes the blanks ahead of the item along, so (a, gone) becomes (a). It stops at
                // a token that is already dropped.
                while (first > 0 && m_tk[first - 1].type == T::Space && m_action[first - 1] == Keep)
                    --first;
                drop(first, m_sig[list[j].last]);
            }
            else
                keptBefore = true;
        }
    }

    // INSERT INTO t (columns) VALUES (...) | SELECT ...: the absent columns and their values out.
    void insertList()
    {
        size_t k = 1;
        if (!sigIs(k, "into"))
            return;
        ++k;
        if (k >= m_sig.size() || !isName(sigTok(k)))
            return;
        const QString table = sigTok(k).text;
        ++k;
        // Without a column list the values go by table position and there is no name to remove.
        if (!sigType(k, T::LParen))
            return;
        size_t end = 0;
        const std::vector<Item> columns = items(k + 1, m_depth[k] + 1, {}, end);
        // Recorded before the early return below, because references() must leave the names in
        // this list alone even when none of them is dropped.
        m_insertColumnsEnd = end;
        std::vector<bool> dropped(columns.size(), false);
        bool any = false;
        for (size_t j = 0; j < columns.size(); ++j) {
            const Item &c = columns[j];
            const size_t last = c.last;
            if (c.first == last && isColumnName(sigTok(last)) && m_absent(table, sigTok(last).text))
                dropped[j] = any = true;
        }
        // When all the columns are absent the list stays as written, since an empty column list is
        // not valid SQL.
        if (!any || dropped.size() == size_t(std::count(dropped.begin(), dropped.end(), true)))
            return;
        dropItems(columns, dropped);
        size_t v = end + 1;
        if (sigIs(v, "values") && sigType(v + 1, T::LParen)) {
            size_t e = 0;
            const std::vector<Item> values = items(v + 2, m_depth[v + 1] + 1, {}, e);
            // Values pair with columns by position, so the same flags serve both lists, provided
            // they are equally long. INSERT INTO t (a, gone) VALUES (?, ?) becomes INSERT INTO t
            // (a) VALUES (?1).
            if (values.size() == dropped.size())
                dropItems(values, dropped);
        } else if (sigIs(v, "select")) {
            size_t s = v + 1;
            if (sigIs(s, "distinct"))
                ++s;
            size_t e = 0;
            const std::vector<Item> values = items(s, m_depth[v], {"from"}, e);
            if (values.size() == dropped.size())
                dropItems(values, dropped);
        }
    }

    // UPDATE t SET c = ..., ...: the assignments of absent columns out.
    void updateList()
    {
        // The search is for SET at depth 0, because the table part before it may hold joins or
        // parentheses.
        size_t k = 0;
        while (k < m_sig.size() && !(m_depth[k] == 0 && is(sigTok(k), "set")))
            ++k;
        if (k >= m_sig.size())
            return;
        size_t end = 0;
        const std::vector<Item> list = items(k + 1, 0, {"where"}, end);
        std::vector<bool> dropped(list.size(), false);
        bool any = false;
        for (size_t j = 0; j < list.size(); ++j) {
            size_t last = 0;
            // Only the left side of an assignment decides. An absent column on the right side
            // stays here and is replaced by its value in references().
            if (reference(list[j].first, last) && sigType(last + 1, T::Op) && sigTok(last + 1).text == u'=')
                dropped[j] = any = true;
        }
        if (!any)
            return;
        if (std::all_of(dropped.begin(), dropped.end(), [](bool b) { return b; })) {
            // Nothing left to set: the statement still finds its rows.
            drop(m_sig[list.front().first], m_sig[list.back().last]);
            // drop() has just marked the whole range, so the first token is turned into Replace
            // afterwards; the other way round the mark would be overwritten. UPDATE t SET gone = 1
            // WHERE id = 2 becomes UPDATE t SET rowid = rowid WHERE id = 2, which changes no data
            // but still counts the matching rows.
            m_action[m_sig[list.front().first]] = Replace;
            m_replacements[m_sig[list.front().first]] = {{T::Word, QStringLiteral("rowid")}, {T::Space, QStringLiteral(" ")},
                                                         {T::Op, QStringLiteral("=")}, {T::Space, QStringLiteral(" ")},
                                                         {T::Word, QStringLiteral("rowid")}};
            return;
        }
        dropItems(list, dropped);
    }

    // Every other naming of an absent column reads its value.
    void references()
    {
        struct Select
        {
            int depth;
            bool inList;
        };
        // The SELECTs open at this point, innermost last. inList holds between SELECT and its own
        // FROM, the stretch where a replaced column must keep its name in the result.
        std::vector<Select> selects;
        for (size_t k = 0; k < m_sig.size(); ++k) {
            const Token &t = sigTok(k);
            const int d = m_depth[k];
            // Reaching a shallower token means the subquery has closed, so the enclosing SELECT
            // counts again.
            while (!selects.empty() && selects.back().depth > d)
                selects.pop_back();
            if (is(t, "select")) {
                selects.push_back({d, true});
                continue;
            }
            if (is(t, "from") && !selects.empty() && selects.back().depth == d)
                selects.back().inList = false;
            if (m_action[m_sig[k]] != Keep || (m_insertColumnsEnd > 0 && k <= m_insertColumnsEnd))
                continue;
            // A name behind a dot was already judged together with its qualifier and must not be
            // tried again without it. A name behind AS is an alias.
            if (!isColumnName(t) || (k > 0 && (isDot(sigTok(k - 1)) || is(sigTok(k - 1), "as"))))
                continue;
            if (sigType(k + 1, T::LParen))
                continue; // a call
            if (k > 0) {
                const Token &prev = sigTok(k - 1);
                if (is(prev, "from") || is(prev, "join") || is(prev, "update") || is(prev, "into") || is(prev, "table"))
                    continue;
            }
            size_t last = 0;
            const cv::Value *v = reference(k, last);
            if (!v)
                continue;
            std::vector<Token> with = valueTokens(*v);
            const bool item = !selects.empty() && selects.back().inList && selects.back().depth == d;
            if (item) {
                const bool starts = k > 0 && (sigTok(k - 1).type == T::Comma || is(sigTok(k - 1), "select")
                                              || is(sigTok(k - 1), "distinct") || is(sigTok(k - 1), "distinctrow")
                                              || (sigTok(k - 1).type == T::Number && k > 1 && is(sigTok(k - 2), "top")));
                const bool ends = last + 1 >= m_sig.size() || sigTok(last + 1).type == T::Comma || is(sigTok(last + 1), "from")
                                  || sigTok(last + 1).type == T::Semicolon;
                // Only a reference that is the whole item needs a name, as SQLite would otherwise
                // title the result column after the value. SELECT gone FROM t becomes SELECT NULL
                // AS [gone] FROM t when the value is null, while gone AS g has its title and gone
                // + 1 never bore the column's name.
                if (starts && ends) {
                    with.push_back({T::Space, QStringLiteral(" ")});
                    with.push_back({T::Word, QStringLiteral("AS")});
                    with.push_back({T::Space, QStringLiteral(" ")});
                    with.push_back({T::Bracket, sigTok(last).text});
                }
            }
            drop(m_sig[k], m_sig[last]);
            m_action[m_sig[k]] = Replace;
            m_replacements[m_sig[k]] = std::move(with);
            // Continues behind the column, so the parts of a qualified name are not looked at
            // again.
            k = last;
        }
    }

    const std::vector<Token> &m_tk;
    const AbsentColumns &m_absent;
    // Two kinds of index are in use. m_sig and m_depth run over the tokens that are not blank, and
    // m_insertColumnsEnd is such a position, with 0 for none. m_action and m_replacements are
    // keyed by the index in m_tk, which is the value stored in m_sig.
    std::vector<size_t> m_sig;
    std::vector<int> m_depth; // parenthesis depth of each significant token
    QHash<QString, QString> m_tables; // lower-case name or alias -> the table
    std::vector<Action> m_action;
    std::map<size_t, std::vector<Token>> m_replacements;
    size_t m_insertColumnsEnd = 0;
    bool m_changed = false;
    bool m_dropsParameter = false;
};

[[noreturn]] void syntax(const QString &sql) { throw jetError(Err::SyntaxeExpression, sql); }

// A cursor over the tokens of a DDL statement. It rests on a token that is not blank or at the
// end, because the constructor and advance() both skip blanks. The accept methods move only on a
// match and report it; the expect methods throw instead.
class DdlReader
{
public:
    DdlReader(const std::vector<Token> &tk, const QString &sql) : m_tk(tk), m_sql(sql) { skip(); }

    // The first semicolon ends the statement, so what follows it is not read.
    bool atEnd() const { return m_i >= m_tk.size() || m_tk[m_i].type == T::Semicolon; }
    const Token &peek() const
    {
        // Past the last token a semicolon is returned, so callers can look at the type without
        // testing the range first.
        static const Token none{T::Semicolon, {}};
        return m_i < m_tk.size() ? m_tk[m_i] : none;
    }
    bool accept(const char *word)
    {
        if (!atEnd() && is(peek(), word)) {
            advance();
            return true;
        }
        return false;
    }
    void expect(const char *word)
    {
        if (!accept(word))
            syntax(m_sql);
    }
    bool acceptType(T type)
    {
        if (!atEnd() && peek().type == type) {
            advance();
            return true;
        }
        return false;
    }
    void expectType(T type)
    {
        if (!acceptType(type))
            syntax(m_sql);
    }
    QString name()
    {
        if (atEnd() || !isName(peek()))
            syntax(m_sql);
        QString n = nameOf(peek());
        advance();
        return n;
    }
    QString literal() // a default value as written: number, text, word
    {
        if (atEnd())
            syntax(m_sql);
        const Token t = peek();
        advance();
        // The tokenizer splits -1 into an operator and a number; they are joined again here,
        // without any blank between them.
        if (t.type == T::Op && (t.text == u'-' || t.text == u'+') && !atEnd() && peek().type == T::Number) {
            const QString num = peek().text;
            advance();
            return t.text + num;
        }
        // Text is handed back in double quotes whichever kind was written, so a default of 'Yes'
        // stays distinct from the bare word Yes.
        if (t.type == T::SString || t.type == T::DString)
            return u'"' + t.text + u'"';
        return t.text;
    }

    FieldDef column()
    {
        FieldDef f;
        f.name = name();
        if (atEnd() || peek().type != T::Word)
            syntax(m_sql);
        const QString word = peek().text;
        advance();
        int size = 0;
        if (acceptType(T::LParen)) {
            if (atEnd() || peek().type != T::Number)
                syntax(m_sql);
            size = peek().text.toInt();
            advance();
            // The scale in NUMERIC(10,2) is stepped over and only the 10 is passed on as the size.
            if (acceptType(T::Comma))
                advance();
            expectType(T::RParen);
        }
        if (!typeFromWord(word, size, f))
            syntax(m_sql);
        f.name = f.name; // keep as written
        // Column attributes are taken in whatever order they come, until a token that is none of
        // them, normally the comma or closing parenthesis the caller checks. Keys declared here
        // are collected in m_inlineIndexes, since a FieldDef is returned alone. They are named
        // PrimaryKey, after the column, or by the CONSTRAINT.
        for (;;) {
            if (accept("not")) {
                expect("null");
                f.required = true;
            } else if (accept("null")) {
            } else if (accept("default")) {
                f.defaultValue = literal();
            } else if (accept("with")) {
                accept("compression") || accept("comp");
            } else if (accept("primary")) {
                expect("key");
                m_inlineIndexes.push_back({QStringLiteral("PrimaryKey"), {{f.name, false}}, true, true});
            } else if (accept("unique")) {
                m_inlineIndexes.push_back({f.name, {{f.name, false}}, true, false});
            } else if (accept("constraint")) {
                const QString cname = name();
                const bool primary = accept("primary");
                if (primary)
                    expect("key");
                else
                    expect("unique");
                m_inlineIndexes.push_back({cname, {{f.name, false}}, true, primary});
            } else {
                break;
            }
        }
        return f;
    }

    std::vector<IndexField> indexFields()
    {
        std::vector<IndexField> fields;
        expectType(T::LParen);
        do {
            IndexField f;
            f.name = name();
            // DESC is recorded; ASC is read and needs no record, being the order used when neither
            // is written.
            if (accept("desc"))
                f.descending = true;
            else
                accept("asc");
            fields.push_back(f);
        } while (acceptType(T::Comma));
        expectType(T::RParen);
        return fields;
    }

    // CONSTRAINT name PRIMARY KEY (cols) | CONSTRAINT name UNIQUE (cols), after CONSTRAINT.
    IndexDef constraint()
    {
        IndexDef ix;
        ix.name = name();
        ix.primary = accept("primary");
        if (ix.primary)
            expect("key");
        else
            expect("unique");
        // Holds for a primary key as well, so a reader of IndexDef can test unique alone.
        ix.unique = true;
        ix.fields = indexFields();
        return ix;
    }

    // Grows with each call of column(). parseDdl() must copy it after the last column has been
    // read, or the keys declared beside the columns are lost.
    std::vector<IndexDef> m_inlineIndexes;

private:
    void advance()
    {
        ++m_i;
        skip();
    }
    void skip()
    {
        while (m_i < m_tk.size() && m_tk[m_i].type == T::Space)
            ++m_i;
    }
    const std::vector<Token> &m_tk;
    const QString &m_sql;
    size_t m_i = 0;
};

Statement parseDdl(const std::vector<Token> &tk, const QString &sql)
{
    Statement st;
    DdlReader r(tk, sql);
    if (r.accept("create")) {
        // Read ahead of TABLE so that CREATE UNIQUE can only lead to INDEX; CREATE UNIQUE TABLE
        // fails at the expect below.
        const bool unique = r.accept("unique");
        if (!unique && r.accept("table")) {
            st.kind = Kind::CreateTable;
            st.table = r.name();
            r.expectType(T::LParen);
            do {
                if (r.accept("constraint")) {
                    st.indexes.push_back(r.constraint());
                } else {
                    st.fields.push_back(r.column());
                }
            } while (r.acceptType(T::Comma));
            r.expectType(T::RParen);
            // Keys written beside a column follow the table's own CONSTRAINT entries, whatever
            // their order in the text.
            st.indexes.insert(st.indexes.end(), r.m_inlineIndexes.begin(), r.m_inlineIndexes.end());
        } else {
            r.expect("index");
            st.kind = Kind::CreateIndex;
            IndexDef ix;
            ix.name = r.name();
            ix.unique = unique;
            r.expect("on");
            st.table = r.name();
            ix.fields = r.indexFields();
            if (r.accept("with")) {
                do {
                    if (r.accept("primary"))
                        ix.primary = ix.unique = true;
                    else if (r.accept("disallow") || r.accept("ignore"))
                        r.expect("null");
                    else
                        syntax(sql);
                } while (!r.atEnd());
            }
            st.indexes.push_back(ix);
        }
    } else if (r.accept("alter")) {
        r.expect("table");
        st.table = r.name();
        if (r.accept("add")) {
            // A constraint is handled as an index: adding one gives CreateIndex and dropping one
            // gives DropIndex, the same kinds as the INDEX statements.
            if (r.accept("constraint")) {
                st.kind = Kind::CreateIndex;
                st.indexes.push_back(r.constraint());
            } else {
                r.accept("column");
                st.kind = Kind::AddColumn;
                st.fields.push_back(r.column());
                st.indexes = r.m_inlineIndexes;
            }
        } else if (r.accept("drop")) {
            if (r.accept("constraint")) {
                st.kind = Kind::DropIndex;
                st.name = r.name();
            } else {
                r.accept("column");
                st.kind = Kind::DropColumn;
                st.name = r.name();
            }
        } else {
            syntax(sql);
        }
    } else if (r.accept("drop")) {
        if (r.accept("table")) {
            st.kind = Kind::DropTable;
            st.table = r.name();
        } else {
            r.expect("index");
            st.kind = Kind::DropIndex;
            st.name = r.name();
            r.expect("on");
            st.table = r.name();
        }
    } else {
        syntax(sql);
    }
    // Leftover tokens make the whole statement an error, so a clause this reader doesn't know is
    // never silently ignored.
    if (!r.atEnd())
        syntax(sql);
    return st;
}

} // namespace

// Sets only the type, size and autoIncrement of f and leaves its name and other fields alone,
// which lets column() fill in the name first. On an unknown word it returns false with size and
// autoIncrement already reset.
bool typeFromWord(const QString &word, int size, FieldDef &f)
{
    const QString w = word.toLower();
    f.size = 0;
    f.autoIncrement = false;
    if (w == QLatin1String("text") || w == QLatin1String("varchar") || w == QLatin1String("char")
        || w == QLatin1String("string") || w == QLatin1String("alphanumeric") || w == QLatin1String("nvarchar")) {
        f.type = DataType::Text;
        // Text without a size gets 255, Jet's limit, and larger sizes are cut to it: TEXT(50)
        // gives 50, TEXT(400) gives 255. For the other types a written size is ignored and stays
        // 0.
        f.size = size > 0 ? qMin(size, 255) : 255;
    } else if (w == QLatin1String("memo") || w == QLatin1String("longtext") || w == QLatin1String("longchar")
               || w == QLatin1String("note")) {
        f.type = DataType::Memo;
    } else if (w == QLatin1String("long") || w == QLatin1String("int") || w == QLatin1String("integer")
               || w == QLatin1String("integer4")) {
        // In Jet SQL INTEGER is the 32-bit type, which DAO calls Long; DAO's Integer is the 16-bit
        // one, spelt SHORT or SMALLINT here.
        f.type = DataType::Long;
    } else if (w == QLatin1String("short") || w == QLatin1String("smallint") || w == QLatin1String("integer2")) {
        f.type = DataType::Integer;
    } else if (w == QLatin1String("byte") || w == QLatin1String("tinyint") || w == QLatin1String("integer1")) {
        f.type = DataType::Byte;
    } else if (w == QLatin1String("counter") || w == QLatin1String("autoincrement") || w == QLatin1String("identity")) {
        f.type = DataType::Long;
        f.autoIncrement = true;
    } else if (w == QLatin1String("double") || w == QLatin1String("float") || w == QLatin1String("float8")
               || w == QLatin1String("number") || w == QLatin1String("numeric")) {
        f.type = DataType::Double;
    } else if (w == QLatin1String("single") || w == QLatin1String("real") || w == QLatin1String("float4")) {
        f.type = DataType::Single;
    } else if (w == QLatin1String("currency") || w == QLatin1String("money")) {
        f.type = DataType::Currency;
    } else if (w == QLatin1String("datetime") || w == QLatin1String("date") || w == QLatin1String("time")
               || w == QLatin1String("timestamp")) {
        f.type = DataType::Date;
    } else if (w == QLatin1String("bit") || w == QLatin1String("yesno") || w == QLatin1String("logical")
               || w == QLatin1String("logical1") || w == QLatin1String("boolean")) {
        f.type = DataType::Boolean;
    } else {
        return false;
    }
    return true;
}

Statement parse(const QString &jetSql, const AbsentColumns &absent)
{
    std::vector<Token> tk = tokenize(jetSql);
    const size_t first = nextSig(tk, 0);
    Statement st;
    // An empty or blank statement is a syntax error.
    if (first >= tk.size())
        syntax(jetSql);
    // Refers into tk and must not be used once tk has been replaced further down.
    const Token &head = tk[first];
    if (is(head, "create") || is(head, "alter") || (is(head, "drop"))) {
        const size_t second = nextSig(tk, first + 1);
        if (second < tk.size() && is(tk[second], "view"))
            throw jetError(Err::SyntaxeExpression, jetSql);
        st = parseDdl(tk, jetSql);
        return st;
    }
    // An opening parenthesis is taken for a SELECT, as in (SELECT ...) UNION SELECT .... Words not
    // listed here give Other: their text is still rewritten, but absent columns are not looked
    // for.
    if (is(head, "select") || (head.type == T::LParen))
        st.kind = Kind::Select;
    else if (is(head, "insert"))
        st.kind = Kind::Insert;
    else if (is(head, "update"))
        st.kind = Kind::Update;
    else if (is(head, "delete"))
        st.kind = Kind::Delete;
    else
        st.kind = Kind::Other;
    // -1 means that the count made by rewriteTokens() stands.
    int parameters = -1;
    if (absent && st.kind != Kind::Other && nommeAbsente(tk, absent)) {
        // A separate list is needed because SansAbsentes reads tk by reference while it builds the
        // result.
        std::vector<Token> without;
        if (SansAbsentes(tk, absent).run(without, parameters))
            tk = std::move(without);
        else
            parameters = -1;
    }
    SelectShape shape;
    st.sql = rewriteTokens(tk, 0, tk.size(), st.parameters, st.kind == Kind::Select ? &shape : nullptr);
    // When a parameter was dropped, rewriteTokens() has counted only those that remain; callers
    // need the count of the statement they wrote.
    if (parameters >= 0)
        st.parameters = parameters;
    // Filled in only for a plain SELECT from one table. SELECT a, b FROM t WHERE a = 1 gives the
    // select list "a, b" starting at 6, the FROM clause "FROM t" starting at 12, and the base
    // table t.
    if (st.kind == Kind::Select && shape.simple && shape.froms == 1 && shape.selectEnd >= 0 && !shape.table.isEmpty()
        && shape.fromStart > shape.selectEnd) {
        int fromEnd = shape.fromEnd >= 0 ? shape.fromEnd : int(st.sql.size());
        while (fromEnd > shape.fromStart && (st.sql[fromEnd - 1].isSpace() || st.sql[fromEnd - 1] == u';'))
            --fromEnd;
        st.baseTable = shape.table;
        // Once a table has an alias, SQLite knows it only by that alias, so the rowid has to be
        // qualified with it.
        st.rowidExpr = quoteIdent(shape.alias.isEmpty() ? shape.table : shape.alias) + QStringLiteral(".rowid");
        st.selectList = st.sql.mid(shape.selectEnd, shape.fromStart - shape.selectEnd).trimmed();
        st.selectListStart = shape.selectEnd;
        st.fromStart = shape.fromStart;
        st.fromClause = st.sql.mid(shape.fromStart, fromEnd - shape.fromStart);
    }
    return st;
}

} // namespace Dao::JetSql

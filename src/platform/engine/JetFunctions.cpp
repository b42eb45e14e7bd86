// The Jet functions of the dialect, registered on every connection as jet_<name> (the
// rewriter renames the calls), plus Jet's LIKE and the rule hooks of the column triggers.
#include "JetSql.h"

#include "Basic.h"
#include "JetErrors.h"
#include "JetText.h"
#include "SqliteUtil.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace Dao::JetSql {

namespace {

using detail::fromSqlite;
using detail::toSqliteResult;

// Reads an argument as a typed value. The length and the dash at index 4, as in "2024-03-05", are
// a cheap test that spares most texts the date parser; a text that passes it but doesn't parse as
// a date stays text.
cv::Value arg(sqlite3_value **argv, int i)
{
    cv::Value v = fromSqlite(argv[i]);
    if (v.isText()) {
        // A stored date read back as a date, so that Format and friends see one.
        const QString s = v.toString();
        if (s.size() >= 10 && s[4] == u'-') {
            const QDateTime dt = detail::parseDateText(s);
            if (dt.isValid())
                return cv::Value(dt);
        }
    }
    return v;
}

// Unlike arg(), never turns a stored date into a date value, so the text functions cut and measure
// the characters as they are stored.
QString textArg(sqlite3_value **argv, int i)
{
    return fromSqlite(argv[i]).toString();
}

bool isNull(sqlite3_value **argv, int i) { return sqlite3_value_type(argv[i]) == SQLITE_NULL; }

// Writes the "cv:<number>:<text>" form that sqliteError looks for, so the number survives the trip
// through SQLite. SQLite copies the message, so the local buffer may go.
void fail(sqlite3_context *ctx, const cv::Error &e)
{
    const QByteArray msg = QStringLiteral("cv:%1:%2").arg(e.number()).arg(e.description()).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

// Wraps a function body: Null in the first argument gives Null (as the Jet functions do
// for text arguments), a Basic error becomes "type mismatch in the expression".
template <typename F>
void guarded(sqlite3_context *ctx, F &&body)
{
    // The callbacks are called from SQLite's C code, which a C++ exception must not unwind
    // through; the cv::Error is therefore caught here and handed over as a function result.
    try {
        body();
    } catch (const cv::Error &e) {
        fail(ctx, jetError(Err::TypeIncompatible, e.description()));
    }
}

#define JET_FN(name) void name(sqlite3_context *ctx, int argc, sqlite3_value **argv)
// The hidden return must leave the callback itself, so this belongs at the top of a function and
// not inside a lambda given to guarded(), where it would end only the lambda.
#define NULL_IF_NULL(i)                                                                            \
    if (isNull(argv, i)) {                                                                         \
        sqlite3_result_null(ctx);                                                                  \
        return;                                                                                    \
    }

JET_FN(fnVal)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const sqlite3_value *v = argv[0];
    if (sqlite3_value_type(const_cast<sqlite3_value *>(v)) == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    }
    // Times and numbers are mostly stored as plain digits: read at once, without the text.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        // The text is asked for before its length: sqlite3_value_bytes then counts the bytes of
        // that same UTF-8 form.
        const auto *c = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        qint64 entier = 0;
        int i = 0;
        for (; i < n && c[i] >= '0' && c[i] <= '9'; ++i)
            entier = entier * 10 + (c[i] - '0');
        // Taken only when the digits fill the whole text and number at most 15: "0042" gives 42,
        // while "12 min", "-5" and an empty text go on to Basic::Val.
        if (i == n && n > 0 && n <= 15) {
            sqlite3_result_int64(ctx, entier);
            return;
        }
    }
    const double d = Basic::Val(textArg(argv, 0));
    // A whole result goes back as an integer, 12.0 as 12. The limit lies just under 2^53, up to
    // which a double holds every whole number exactly.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, qint64(d));
    else
        sqlite3_result_double(ctx, d);
}

JET_FN(fnCLng)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    // Whole numbers of a Long, stored as such or as plain digits (the times of addition):
    // at once, without the text (a sort of 100,000 supports by CLng took three times as long).
    constexpr qint64 LongMax = 2147483647;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        const qint64 n = sqlite3_value_int64(argv[0]);
        // A Long runs from -2147483648 to 2147483647. An integer outside it isn't cut down here
        // but goes to Basic::CLng at the end, where a cv::Error becomes a type error.
        if (n >= -LongMax - 1 && n <= LongMax) {
            sqlite3_result_int64(ctx, n);
            return;
        }
    } else if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto *c = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        qint64 entier = 0;
        int i = 0;
        // Stopping after 11 digits keeps the sum far inside a qint64. A 12-digit text leaves i at
        // 11, unequal to n, and takes the slow path; so does "2147483648", which is read whole but
        // exceeds LongMax.
        for (; i < n && i < 11 && c[i] >= '0' && c[i] <= '9'; ++i)
            entier = entier * 10 + (c[i] - '0');
        if (i == n && n > 0 && entier <= LongMax) {
            sqlite3_result_int64(ctx, entier);
            return;
        }
    }
    guarded(ctx, [&] { sqlite3_result_int64(ctx, Basic::CLng(arg(argv, 0))); });
}

JET_FN(fnCInt)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    guarded(ctx, [&] { sqlite3_result_int64(ctx, Basic::CInt(arg(argv, 0))); });
}

JET_FN(fnCDbl)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    guarded(ctx, [&] { sqlite3_result_double(ctx, Basic::CDbl(arg(argv, 0))); });
}

JET_FN(fnCBool)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    // True is -1, as in Basic, not SQLite's 1; a query that compares the result with True's number
    // depends on it.
    sqlite3_result_int(ctx, arg(argv, 0).toBool() ? -1 : 0);
}

JET_FN(fnCStr)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(arg(argv, 0).toString()));
}

JET_FN(fnCDate)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const cv::Value v = arg(argv, 0);
    QDateTime dt;
    // Three readings in order: a date as it is, a number as a Basic serial date, other text
    // through Basic::CDate. An invalid outcome fails the statement instead of giving Null.
    if (v.isDate())
        dt = v.toDateTime();
    else if (v.isNumber())
        dt = Basic::DateFromSerialNumber(v.toDouble());
    else
        dt = Basic::CDate(v.toString());
    if (!dt.isValid()) {
        fail(ctx, jetError(Err::TypeIncompatible, v.toString()));
        return;
    }
    toSqliteResult(ctx, cv::Value(dt));
}

// The text InStr looks for, as given and folded.
struct Aiguille
{
    // `plie` is built from `source`, and members are initialised in the order they are declared,
    // so `source` must stay first. Its bytes are also what a later call compares to see whether
    // the needle still fits.
    explicit Aiguille(QByteArray utf8) : source(std::move(utf8)), plie(QString::fromUtf8(source)) {}
    QByteArray source;
    FoldedNeedle plie;
};

JET_FN(fnInstr)
{
    // instr(text, find) or instr(start, text, find [, compare])
    const int base = argc >= 3 ? 1 : 0;
    // With three or four arguments the first is the start, and `base` shifts the text and the
    // searched text one place along. With two, the search starts at 1.
    const int start = argc >= 3 ? int(sqlite3_value_int64(argv[0])) : 1;
    if (isNull(argv, base) || isNull(argv, base + 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Only an explicit fourth argument of 0 asks for an exact comparison; otherwise case and the
    // like are folded.
    const bool binary = argc == 4 && sqlite3_value_int(argv[3]) == 0;
    if (!binary && sqlite3_value_type(argv[base]) == SQLITE_TEXT && sqlite3_value_type(argv[base + 1]) == SQLITE_TEXT) {
        // A scan calls this once a row with the same text to find: that text is folded once
        // for the statement, each row's text read in place as the base stores it (UTF-8).
        const auto *find = reinterpret_cast<const char *>(sqlite3_value_text(argv[base + 1]));
        const int findBytes = sqlite3_value_bytes(argv[base + 1]);
        auto *aiguille = static_cast<Aiguille *>(sqlite3_get_auxdata(ctx, base + 1));
        // The kept needle is reused only if its bytes equal the present argument, so a text that
        // changes from row to row never meets the needle of an earlier row.
        const bool nouvelle = !aiguille || aiguille->source.size() != findBytes
                              || (findBytes > 0 && std::memcmp(aiguille->source.constData(), find, size_t(findBytes)) != 0);
        // Owns a newly built needle until it is released to SQLite, so `aiguille` stays valid
        // through the search whichever needle it points to.
        std::unique_ptr<Aiguille> faite;
        if (nouvelle) {
            faite = std::make_unique<Aiguille>(QByteArray(find, findBytes));
            aiguille = faite.get();
        }
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[base]));
        sqlite3_result_int(ctx, aiguille->plie.placeIn(start, text, sqlite3_value_bytes(argv[base])));
        // Kept with the statement; SQLite may free it at once, so it is handed over last.
        if (faite)
            sqlite3_set_auxdata(ctx, base + 1, faite.release(), [](void *a) { delete static_cast<Aiguille *>(a); });
        return;
    }
    // The binary comparison and values that are not text: read as UTF-16 (texts in place, from
    // the engine's own buffer).
    const auto vue = [&](int i, QString &copie) -> QStringView {
        // The UTF-16 text is fetched before its byte count, which is halved to give char16_t
        // units.
        if (sqlite3_value_type(argv[i]) == SQLITE_TEXT) {
            const auto *p = static_cast<const char16_t *>(sqlite3_value_text16(argv[i]));
            return QStringView(p, sqlite3_value_bytes16(argv[i]) / 2);
        }
        copie = textArg(argv, i);
        return copie;
    };
    // These hold the converted text of values that aren't text; the views below point into them,
    // so they must live as long as the views.
    QString copieTexte, copieCherche;
    const QStringView text = vue(base, copieTexte);
    const QStringView find = vue(base + 1, copieCherche);
    int pos;
    // Basic counts from 1 and Qt from 0: looking for "a" in "abcabc" from 3 searches from index 2,
    // finds 3 and gives 4. A miss is -1 + 1 = 0, and a start more than one past the end gives 0
    // without a search.
    if (binary)
        pos = start > text.size() + 1 ? 0 : int(text.indexOf(find, qMax(0, start - 1))) + 1;
    else
        pos = instrText(start, text, find);
    sqlite3_result_int(ctx, pos);
}

JET_FN(fnTrim)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(Basic::Trim(textArg(argv, 0))));
}

JET_FN(fnLTrim)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(Basic::LTrim(textArg(argv, 0))));
}

JET_FN(fnRTrim)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(Basic::RTrim(textArg(argv, 0))));
}

JET_FN(fnLeft)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    // A negative count is raised to 0 and gives an empty text; QString::left would return the
    // whole text for it.
    toSqliteResult(ctx, cv::Value(textArg(argv, 0).left(qMax<qint64>(0, sqlite3_value_int64(argv[1])))));
}

JET_FN(fnRight)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(textArg(argv, 0).right(qMax<qint64>(0, sqlite3_value_int64(argv[1])))));
}

JET_FN(fnMid)
{
    NULL_IF_NULL(0);
    // A Null start reads as 0 and so fails like any other start below 1.
    const qint64 start = sqlite3_value_int64(argv[1]);
    if (start < 1) {
        fail(ctx, jetError(Err::TypeIncompatible, QStringLiteral("Mid")));
        return;
    }
    const QString s = textArg(argv, 0);
    // A length of -1 makes QString::mid run to the end of the text; a missing or Null length uses
    // it, while a negative one becomes 0. Mid("Titre", 2, 3) calls mid(1, 3) and gives "itr".
    const qint64 len = argc > 2 && !isNull(argv, 2) ? qMax<qint64>(0, sqlite3_value_int64(argv[2])) : -1;
    toSqliteResult(ctx, cv::Value(s.mid(start - 1, len)));
}

JET_FN(fnLen)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    // Counts UTF-16 units, not stored bytes: "été" is 3, though it takes 5 bytes in UTF-8.
    sqlite3_result_int(ctx, int(textArg(argv, 0).size()));
}

JET_FN(fnUCase)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(textArg(argv, 0).toUpper()));
}

JET_FN(fnLCase)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(textArg(argv, 0).toLower()));
}

JET_FN(fnIsNull)
{
    Q_UNUSED(argc);
    sqlite3_result_int(ctx, isNull(argv, 0) ? -1 : 0);
}

JET_FN(fnIIf)
{
    Q_UNUSED(argc);
    // A Null condition counts as false. Both branches are already computed when SQLite calls the
    // function, so an error in the branch not chosen still fails the statement.
    const bool cond = !isNull(argv, 0) && fromSqlite(argv[0]).toBool();
    sqlite3_result_value(ctx, argv[cond ? 1 : 2]);
}

JET_FN(fnNz)
{
    // The value is passed on untouched and keeps its SQLite type. Without a replacement, Null
    // becomes an empty text, even for a numeric column.
    if (!isNull(argv, 0))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

JET_FN(fnFormat)
{
    NULL_IF_NULL(0);
    const QString pattern = argc > 1 ? textArg(argv, 1) : QString();
    guarded(ctx, [&] {
        const cv::Value v = arg(argv, 0);
        toSqliteResult(ctx, cv::Value(pattern.isEmpty() ? v.toString() : Basic::Format(v, pattern)));
    });
}

JET_FN(fnStr)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const cv::Value v = arg(argv, 0);
    const QString s = v.toString();
    // Str leaves room for the sign: 5 gives " 5" and -5 gives "-5". Digits that arrive as text
    // aren't a number here and get no space.
    toSqliteResult(ctx, cv::Value(v.isNumber() && v.toDouble() >= 0 ? u' ' + s : s));
}

JET_FN(fnAsc)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const QString s = textArg(argv, 0);
    if (s.isEmpty()) {
        fail(ctx, jetError(Err::TypeIncompatible, QStringLiteral("Asc")));
        return;
    }
    const QByteArray cp = Basic::VersCp1252(s.left(1));
    // The cast to unsigned char keeps codes above 127 positive: "é" is 233, not -23. 63 is
    // returned when the conversion yields no byte.
    sqlite3_result_int(ctx, cp.isEmpty() ? 63 : int(static_cast<unsigned char>(cp[0])));
}

JET_FN(fnChr)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const qint64 code = sqlite3_value_int64(argv[0]);
    // Checked before the cast to char, which would keep only the low byte and turn 300 into 44.
    if (code < 0 || code > 255) {
        fail(ctx, jetError(Err::TypeIncompatible, QStringLiteral("Chr")));
        return;
    }
    toSqliteResult(ctx, cv::Value(Basic::DepuisCp1252(QByteArray(1, char(code)))));
}

JET_FN(fnSpace)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    toSqliteResult(ctx, cv::Value(QString(qMax<qint64>(0, sqlite3_value_int64(argv[0])), u' ')));
}

// One body serves three functions: Part 0 gives the year, 1 the month and any other value the day.
// The argument is read in the same three ways as in fnCDate.
template <int Part>
JET_FN(fnDatePart)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const cv::Value v = arg(argv, 0);
    QDateTime dt = v.isDate() ? v.toDateTime() : v.isNumber() ? Basic::DateFromSerialNumber(v.toDouble())
                                                               : Basic::CDate(v.toString());
    if (!dt.isValid()) {
        fail(ctx, jetError(Err::TypeIncompatible, v.toString()));
        return;
    }
    const QDate d = dt.date();
    sqlite3_result_int(ctx, Part == 0 ? d.year() : Part == 1 ? d.month() : d.day());
}

JET_FN(fnNow)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const QDateTime now = QDateTime::currentDateTime();
    // Rebuilt from hours, minutes and seconds to drop the milliseconds, so the value holds whole
    // seconds.
    toSqliteResult(ctx, cv::Value(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))));
}

JET_FN(fnInt)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const double d = arg(argv, 0).toDouble();
    // Rounds down, so -2.5 gives -3; fnFix cuts toward zero and gives -2.
    sqlite3_result_int64(ctx, qint64(std::floor(d)));
}

JET_FN(fnFix)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    sqlite3_result_int64(ctx, qint64(std::trunc(arg(argv, 0).toDouble())));
}

JET_FN(fnSgn)
{
    Q_UNUSED(argc);
    NULL_IF_NULL(0);
    const double d = arg(argv, 0).toDouble();
    sqlite3_result_int(ctx, d > 0 ? 1 : d < 0 ? -1 : 0);
}

// like(pattern, text [, escape]): SQLite calls it for `text LIKE pattern`.
JET_FN(fnLike)
{
    Q_UNUSED(argc);
    // A Null on either side gives Null, so such a row is matched neither by LIKE nor by NOT LIKE.
    if (isNull(argv, 0) || isNull(argv, 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite passes the pattern first and jetLike takes the text first, hence the crossed
    // arguments.
    sqlite3_result_int(ctx, jetLike(textArg(argv, 1), textArg(argv, 0)) ? 1 : 0);
}

// Rule hooks of the column triggers: whether a broken rule fails the statement (DAO's
// dbFailOnError, always on for recordset updates) or only skips the row.
JET_FN(fnFailMode)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // The flag is read at each call through the pointer given at registration, so changing the
    // bool takes effect without registering again. Without a pointer, a broken rule fails the
    // statement.
    const auto *flag = static_cast<const bool *>(sqlite3_user_data(ctx));
    sqlite3_result_int(ctx, !flag || *flag ? 1 : 0);
}

JET_FN(fnViolation)
{
    Q_UNUSED(argc);
    const QString tag = textArg(argv, 0); // "<number>:<column>"
    // "3314:Titre" leaves as "cv:3314:Titre". Only the number and the column travel; sqliteError
    // builds the French sentence from them.
    const cv::Error e = jetError(tag.section(u':', 0, 0).toLong(), tag.section(u':', 1));
    const QByteArray msg = QStringLiteral("cv:%1:%2").arg(e.number()).arg(tag.section(u':', 1)).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

JET_FN(fnInSet)
{
    Q_UNUSED(argc);
    // SQLite hands the pointer over only if it was bound under the same type name; any other
    // value, a plain number or text included, reads as null and ends in the error below.
    const auto *set = static_cast<const detail::TextSet *>(sqlite3_value_pointer(argv[0], detail::TextSet::PointerType));
    if (!set) {
        sqlite3_result_error(ctx, "jet_in_set: no set bound", -1);
        return;
    }
    // Null gives 0 and not Null, so a negated test does match rows whose value is Null.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // SQLite renders a number as text here, so an integer 12 is looked up as "12".
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    sqlite3_result_int(ctx, set->contains(QByteArrayView(text, sqlite3_value_bytes(argv[1]))) ? 1 : 0);
}

// One row of the registration table. SQLite tells functions apart by name and argument count, so a
// function with an optional argument needs a row for each count.
struct Fn
{
    const char *name;
    int args;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    bool deterministic = true;
};

} // namespace

// Must run on each connection that uses the dialect, as SQLite keeps functions per connection.
// `failOnError` is stored as a pointer and must outlive the registration; null is allowed.
void registerFunctions(sqlite3 *db, const bool *failOnError)
{
    registerJetCollation(db);
    // The rows marked false depend on more than plain arguments or exist to raise an error. SQLite
    // may compute a deterministic call with constant arguments once, ahead of the rows. The "like"
    // rows replace SQLite's built-in LIKE on this connection.
    static const Fn fns[] = {
        {"jet_val", 1, fnVal}, {"jet_clng", 1, fnCLng}, {"jet_cint", 1, fnCInt}, {"jet_cdbl", 1, fnCDbl},
        {"jet_csng", 1, fnCDbl}, {"jet_ccur", 1, fnCDbl}, {"jet_cbool", 1, fnCBool}, {"jet_cstr", 1, fnCStr},
        {"jet_cdate", 1, fnCDate}, {"jet_instr", 2, fnInstr}, {"jet_instr", 3, fnInstr}, {"jet_instr", 4, fnInstr},
        {"jet_trim", 1, fnTrim}, {"jet_ltrim", 1, fnLTrim}, {"jet_rtrim", 1, fnRTrim}, {"jet_left", 2, fnLeft},
        {"jet_right", 2, fnRight}, {"jet_mid", 2, fnMid}, {"jet_mid", 3, fnMid}, {"jet_len", 1, fnLen},
        {"jet_ucase", 1, fnUCase}, {"jet_lcase", 1, fnLCase}, {"jet_isnull", 1, fnIsNull}, {"jet_iif", 3, fnIIf},
        {"jet_nz", 1, fnNz}, {"jet_nz", 2, fnNz}, {"jet_format", 1, fnFormat}, {"jet_format", 2, fnFormat},
        {"jet_str", 1, fnStr}, {"jet_asc", 1, fnAsc}, {"jet_chr", 1, fnChr}, {"jet_space", 1, fnSpace},
        {"jet_year", 1, fnDatePart<0>}, {"jet_month", 1, fnDatePart<1>}, {"jet_day", 1, fnDatePart<2>},
        {"jet_now", 0, fnNow, false}, {"jet_int", 1, fnInt}, {"jet_fix", 1, fnFix}, {"jet_sgn", 1, fnSgn},
        {"like", 2, fnLike}, {"like", 3, fnLike}, {"jet_violation", 1, fnViolation, false}, {"jet_in_set", 2, fnInSet, false},
    };
    for (const Fn &f : fns) {
        // INNOCUOUS lets triggers and views call the functions even when the connection's
        // trusted_schema setting is off; DETERMINISTIC is also what SQLite demands of a function
        // used in an index.
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
    }
    // Registered apart from the table because it carries user data. It isn't marked deterministic,
    // since the flag behind it can change between calls; the const_cast only suits SQLite's void
    // pointer, and fnFailMode just reads.
    sqlite3_create_function_v2(db, "jet_failmode", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                               const_cast<bool *>(failOnError), fnFailMode, nullptr, nullptr, nullptr);
}

} // namespace Dao::JetSql

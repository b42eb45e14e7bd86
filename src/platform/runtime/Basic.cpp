/*
 * Converts between text, numbers and dates by the rules of Basic's functions, with French names
 * and separators, and translates Windows-1252 text and Windows paths. The numeric conversions go
 * through toNumber(), which reads text with parseNumberText(), while Val() has its own, more
 * lenient reader. Format() picks a number or a date layout from the pattern, then hands over to
 * formatNumber() or formatDateTime(), both of which cut the pattern up before they write any
 * digits. Text that has to match without regard to case or accents goes through foldText().
 * Failures of conversion are thrown as cv::Error, whereas dates, searches and paths answer with an
 * invalid, zero or empty result. Nothing is remembered between calls except constants built once.
 */
#include "Basic.h"

#include "Error.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <limits>

namespace Basic {

namespace {

const QDate kEpoch1970(1970, 1, 1);
// Day 0 of the serial numbers: serial 1 is 31 December 1899 and serial 45000 is 15 March 2023.
// CDate() also puts a time given without a date on this day.
const QDate kEpochSerial(1899, 12, 30);
constexpr qint64 kSecondsPerDay = 86400;

// What Val strips wherever it stands in the text.
bool isValBlank(QChar c)
{
    // The non-breaking space is not in this list, so Val() stops reading when it meets one after a
    // digit.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

[[noreturn]] void overflow()
{
    throw cv::Error(ErrDepassement, QStringLiteral("Dépassement de capacité"));
}

// As with overflow(), callers rely on this not returning: toNumber() dereferences its optional
// right after the check.
[[noreturn]] void typeMismatch()
{
    throw cv::Error(ErrIncompatibiliteType, QStringLiteral("Incompatibilité de type"));
}

// "&H1F" / "&O17": 4 digits or fewer read as a 16-bit signed value, up to 8 as 32-bit,
// so Val reads "&HFFFF" as -1.
double radixValue(const QString &digits, int base)
{
    // Val("&H") arrives here with no digits and reads as 0. parseNumberText() demands at least one
    // digit, so the same text is a type mismatch for CDbl().
    if (digits.isEmpty())
        return 0.0;
    bool ok = false;
    const quint64 v = digits.toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull)
        overflow();
    // For hexadecimal the width comes from the digits typed, not from the value: "&HFFFF" is -1
    // but "&H0FFFF" is 65535. For octal the value alone decides, so "&O177777" (65535) is -1.
    if (v <= 0xFFFF && (base == 16 ? digits.size() <= 4 : v <= 0xFFFF))
        return double(qint16(quint16(v)));
    return double(qint32(quint32(v)));
}

// Folds a text for comparisons that ignore letter case and accents; `origin` receives, for
// each folded character, the index of the character it came from.
QString foldText(const QString &text, QList<qsizetype> *origin = nullptr)
{
    // One character can fold to two ("œ" to "oe") or to none (a combining accent standing alone),
    // so positions in the folded text do not match those of the source. `origin` has exactly one
    // entry per folded character and never decreases, which InStr() needs to get back to the
    // source.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString part;
        if (c == u'œ' || c == u'Œ')
            part = QStringLiteral("oe");
        else if (c == u'æ' || c == u'Æ')
            part = QStringLiteral("ae");
        else if (c == u'ß')
            part = QStringLiteral("ss");
        else if (c.unicode() < 128)
            part = QString(c.toLower());
        else {
            // Canonical decomposition splits "é" into "e" and a combining accent; dropping the
            // nonspacing marks leaves the bare letter. Letters that do not decompose pass through
            // and are only case folded.
            const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
            for (const QChar d : decomposed)
                if (d.category() != QChar::Mark_NonSpacing)
                    part += d;
            part = part.toCaseFolded();
        }
        out += part;
        if (origin)
            for (qsizetype k = 0; k < part.size(); ++k)
                origin->append(i);
    }
    return out;
}

// A whole-text reading of a number as CDbl does it: blanks around, a sign, digits with a
// point or a comma as decimal separator, an exponent, or "&H"/"&O"; nullopt otherwise.
std::optional<double> parseNumberText(const QString &text)
{
    // No thousands separator is accepted: "1 234" and "1.234,5" both give nullopt. The blanks
    // between sign and digits stay outside the captures, so "- 5" is rebuilt as "-5" before
    // conversion.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?)\\s*(\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE]([+-]?\\d+))?\\s*$"));
    static const QRegularExpression radix(QStringLiteral("^\\s*&([hHoO])([0-9A-Fa-f]+)\\s*$"));
    const auto m = number.match(text);
    if (m.hasMatch()) {
        QString t = m.captured(1) + m.captured(2);
        t.replace(u',', u'.');
        if (!m.captured(3).isEmpty())
            t += u'e' + m.captured(3);
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            overflow();
        return d;
    }
    const auto r = radix.match(text);
    if (r.hasMatch()) {
        const bool hex = r.captured(1).compare(QLatin1String("h"), Qt::CaseInsensitive) == 0;
        const QString digits = r.captured(2);
        // The pattern takes hexadecimal digits for both bases, so octal is filtered here. Without
        // this "&O18" would fail inside radixValue() and be reported as an overflow instead of as
        // text that is no number.
        if (!hex && digits.contains(QRegularExpression(QStringLiteral("[89A-Fa-f]"))))
            return std::nullopt;
        return radixValue(digits, hex ? 16 : 8);
    }
    return std::nullopt;
}

// The common entry of CInt(), CLng() and CDbl(). Empty counts as 0, Null throws, and text must be
// a number from end to end: "12 km" is a type mismatch here, although Val() reads 12 from it.
double toNumber(const cv::Value &v)
{
    switch (v.type()) {
    case cv::Value::Type::Empty:
        return 0.0;
    case cv::Value::Type::Null:
        throw cv::Error(ErrUtilisationNull, QStringLiteral("Utilisation incorrecte de Null"));
    case cv::Value::Type::Text: {
        const auto d = parseNumberText(v.toString());
        if (!d)
            typeMismatch();
        return *d;
    }
    default:
        return v.toDouble();
    }
}

// Half to even, then the range check of the target type.
template<typename T>
T roundChecked(double d)
{
    if (!std::isfinite(d))
        overflow();
    // In the default rounding mode nearbyint() sends ties to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. The range is tested after rounding, so for 16 bits 32767.4 passes as 32767
    // while 32767.5 becomes 32768 and overflows. The test has to come before the cast, which is
    // undefined for a value out of range.
    const double r = std::nearbyint(d);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        overflow();
    return T(r);
}

// Named explicitly instead of using the default locale, so day and month names come out in French
// whatever the system's language.
QLocale frenchLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

// ---- Format -------------------------------------------------------------------------

const QChar kThousands = u' ';
const QChar kDecimal = u',';

// The digits of |d| rounded half away from zero at `decimals` places, taken from its
// 15-significant-digit decimal form (so 1.005 -> 1.01, as a user reading the figure expects).
// Returns the whole part (no leading zeros, "0" for none) and exactly `decimals` digits.
std::pair<QString, QString> roundedDigits(double d, int decimals)
{
    d = std::fabs(d);
    if (d == 0.0 || !std::isfinite(d))
        return {QStringLiteral("0"), QString(decimals, u'0')};
    // Format 'e' with 14 decimals gives one digit, a point and 14 more: 1.005 becomes
    // "1.00500000000000e+00". Without its point the mantissa is a string of 15 digits whose first
    // one stands at the power of ten `exp`.
    const QString e = QString::number(d, 'e', 14);
    const qsizetype ePos = e.indexOf(u'e');
    const int exp = e.mid(ePos + 1).toInt();
    QString mantissa = e.left(ePos);
    mantissa.remove(u'.');
    const int hi = std::max(exp, 0);
    const int lo = -decimals;
    // `place` is a power of ten: 0 for units, -1 for tenths. Places outside the 15 known digits
    // read as 0, which supplies the zeros ahead of 0.05 and those at the end of 1e20.
    auto digitAt = [&](int place) -> QChar {
        const int i = exp - place;
        return (i >= 0 && i < mantissa.size()) ? mantissa.at(i) : QChar(u'0');
    };
    QString out;
    for (int p = hi; p >= lo; --p)
        out += digitAt(p);
    // The first dropped digit decides, and the carry runs left through the nines. For 9.996 at 2
    // places the kept digits are "999" and the next is 6, so they turn into "000", a "1" goes in
    // front, and "1000" is cut into "10" and "00".
    if (digitAt(lo - 1).unicode() >= u'5') {
        qsizetype i = out.size() - 1;
        for (; i >= 0; --i) {
            if (out.at(i) == u'9')
                out[i] = u'0';
            else {
                out[i] = QChar(out.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            out.prepend(u'1');
    }
    QString whole = out.left(out.size() - decimals);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return {whole, out.right(decimals)};
}

// Expects bare digits without a sign and counts from the right: in "1234567" separators fall where
// 6 and 3 digits remain, giving "1 234 567".
QString groupThousands(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousands;
        out += digits.at(i);
    }
    return out;
}

// Splits a pattern on ";" outside quotes.
QStringList patternSections(const QString &pattern)
{
    // The list starts with one empty section, so callers can take section 0 even from an empty
    // pattern. Quotes and backslashes are copied along, because formatNumberSection() interprets
    // them again; a semicolon after a backslash is copied with it and does not split.
    QStringList sections{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
        if (c == u'\\' && !quoted && i + 1 < pattern.size())
            sections.last() += pattern.at(++i);
    }
    return sections;
}

// Sorts the section into prefix, integer items, decimal items and suffix, then rounds the number
// to the decimals asked for, trims or pads its digits, and pours them into the placeholders.
// `withSign` is false when the caller chose a section that is meant to show the sign by itself.
QString formatNumberSection(double d, const QString &section, bool withSign)
{
    // Integer part: a list of placeholders and literals; the decimal part likewise.
    struct Item
    {
        bool placeholder;
        QChar ch; // '0' or '#' for a placeholder
        QString literal;
    };
    QList<Item> intItems, fracItems;
    QString prefix, suffix;
    bool grouping = false, seenPoint = false, seenPlaceholder = false, percent = false;
    // Literals between placeholders keep their place among the digits, as the dash in "00-00";
    // those ahead of the first placeholder go to the prefix. A section without placeholders is
    // therefore all prefix and prints as plain text, such as the third part of 0;-0;"néant".
    auto addLiteral = [&](const QString &lit) {
        if (!seenPlaceholder)
            prefix += lit;
        else if (seenPoint)
            fracItems.append({false, QChar(), lit});
        else
            intItems.append({false, QChar(), lit});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'0' || c == u'#') {
            seenPlaceholder = true;
            (seenPoint ? fracItems : intItems).append({true, c, {}});
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            seenPlaceholder = true;
        } else if (c == u',') {
            // A comma before the point prints nothing itself; wherever it stands there, it turns
            // on grouping for the whole integer part.
            if (!seenPoint)
                grouping = true;
        } else if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            addLiteral(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                addLiteral(QString(section.at(++i)));
        } else {
            if (c == u'%')
                percent = true;
            addLiteral(QString(c));
        }
    }
    // Literals after the last placeholder are the suffix.
    auto takeSuffix = [&](QList<Item> &items) {
        while (!items.isEmpty() && !items.last().placeholder) {
            suffix.prepend(items.last().literal);
            items.removeLast();
        }
    };
    // With no digit placeholder after the point, the literals found there become the suffix and no
    // decimals are kept: "0. kg" writes 5 as "5, kg".
    if (fracItems.isEmpty() || std::none_of(fracItems.begin(), fracItems.end(), [](const Item &it) { return it.placeholder; })) {
        for (const Item &it : fracItems)
            suffix += it.literal;
        fracItems.clear();
        if (!seenPoint)
            takeSuffix(intItems);
    } else {
        takeSuffix(fracItems);
    }

    // Scaling comes before rounding, so the decimals asked for are those of the percentage: 0.1256
    // with "0.0%" gives "12,6%".
    if (percent)
        d *= 100.0;
    // `fracPlaces` is where the number is rounded, `fracMin` how many decimals stay even when they
    // are zeros, counted up to the last "0". With "0.0##", 1.5 is first "500", then trimmed to
    // "5", and 2 keeps one zero: "2,0".
    int fracPlaces = 0, fracMin = 0;
    for (const Item &it : fracItems)
        if (it.placeholder) {
            ++fracPlaces;
            if (it.ch == u'0')
                fracMin = fracPlaces;
        }
    // From the first "0" on, each integer placeholder demands a digit, even a "#": "#0#" asks for
    // at least two.
    int intMin = 0;
    bool zeroSeen = false;
    for (const Item &it : intItems)
        if (it.placeholder) {
            zeroSeen = zeroSeen || it.ch == u'0';
            if (zeroSeen)
                ++intMin;
        }

    auto [whole, frac] = roundedDigits(d, fracPlaces);
    // Taken before padding and trimming change the digits. It keeps a minus sign off a value that
    // rounds to nothing: -0.001 with "0.00" gives "0,00".
    const bool allZero = whole == QLatin1String("0") && !frac.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // A zero integer part is shown only when a "0" placeholder asks for it: 0.5 gives ",5" with
    // "#.#" and "0,5" with "0.#".
    if (whole == QLatin1String("0"))
        whole.clear();
    while (whole.size() < intMin)
        whole.prepend(u'0');
    while (frac.size() > fracMin && frac.endsWith(u'0'))
        frac.chop(1);

    // Digits go into the integer placeholders from the right; extra digits go in front.
    QString intText;
    // Grouping follows the padding so that filler zeros are grouped too: 5 with "0,000" gives "0
    // 005".
    if (grouping)
        whole = groupThousands(whole);
    {
        qsizetype next = whole.size();
        // The items are walked from the right and the leftmost placeholder takes all the digits
        // that remain, so none is lost when the number is longer than the pattern: 12345 with
        // "00-00" gives "123-45".
        int placeholdersLeft = int(std::count_if(intItems.begin(), intItems.end(), [](const Item &it) { return it.placeholder; }));
        for (qsizetype k = intItems.size() - 1; k >= 0; --k) {
            const Item &it = intItems.at(k);
            if (!it.placeholder) {
                intText.prepend(it.literal);
                continue;
            }
            --placeholdersLeft;
            if (placeholdersLeft == 0) {
                intText.prepend(whole.left(next));
                next = 0;
            } else if (next > 0) {
                intText.prepend(whole.at(--next));
                // A thousands separator uses up no placeholder: it is written along with the digit
                // on its right.
                if (grouping && next > 0 && whole.at(next - 1) == kThousands)
                    intText.prepend(whole.at(--next));
            }
        }
    }
    QString fracText;
    {
        qsizetype next = 0;
        for (const Item &it : fracItems) {
            if (!it.placeholder)
                fracText += it.literal;
            else if (next < frac.size())
                fracText += frac.at(next++);
        }
    }
    QString out = prefix + intText;
    if (seenPoint && !fracItems.isEmpty())
        out += kDecimal + fracText;
    else if (seenPoint)
        out += kDecimal;
    out += suffix;
    // The sign goes ahead of the prefix, and only here, since roundedDigits() works on the
    // absolute value.
    if (withSign && d < 0 && !allZero)
        out.prepend(u'-');
    return out;
}

QString generalNumber(double d)
{
    // Whole numbers below 1e15 are written out in full; others get at most 15 significant digits,
    // which hides binary residue: 0.1 + 0.2 gives "0,3". From 1e15 on, an exponent can appear, as
    // in "1E+15".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    QString s = QString::number(d, 'g', 15).toUpper();
    s.replace(u'.', kDecimal);
    return s;
}

QString formatNumber(double d, const QString &pattern)
{
    const QStringList sections = patternSections(pattern);
    // An empty section counts as absent: with "0.00;;" a negative number or a zero falls back to
    // the first section, which writes the minus sign itself. The negative section gets -d, so a
    // sign shows there only if the pattern holds one.
    if (sections.size() >= 3 && d == 0.0 && !sections.at(2).isEmpty())
        return formatNumberSection(d, sections.at(2), false);
    if (sections.size() >= 2 && d < 0 && !sections.at(1).isEmpty())
        return formatNumberSection(-d, sections.at(1), false);
    return formatNumberSection(d, sections.at(0), true);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The whole pattern is cut into tokens before anything is written, because a token can depend on
// later ones: "mm" on a following "s", and "hh" on an AM/PM marker at the end.
QString formatDateTime(const QDateTime &dt, const QString &pattern)
{
    const QLocale fr = frenchLocale();
    const QDate date = dt.date();
    const QTime time = dt.time();
    // One pass to cut the pattern into tokens, so that "m" can look at its neighbours.
    struct Token
    {
        QChar letter; // lower case; null for a literal
        int count;
        QString literal;
    };
    QList<Token> tokens;
    bool twelveHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lc = c.toLower();
        // Tested ahead of the single letters, or the "m" of "am/pm" would be taken for a month or
        // minutes. The text is kept as typed because its first letter sets the case of the output.
        if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            tokens.append({u'a', 5, pattern.mid(i, 5)});
            twelveHour = true;
            i += 5;
        } else if (QStringLiteral("dmyhnsqwc").contains(lc)) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j).toLower() == lc)
                ++j;
            tokens.append({lc, int(j - i), {}});
            i = j;
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.append({QChar(), 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.append({QChar(), 0, QString(pattern.at(i + 1))});
            i += 2;
        } else {
            tokens.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
    // An "m" means minutes when the nearest letter token before it is "h" or the nearest one after
    // it is "s"; literals in between are skipped. So "hh:mm" and "mm:ss" give minutes and "dd/mm"
    // the month. Three letters or more are a month name wherever they stand.
    auto isMinuteM = [&](qsizetype k) {
        for (qsizetype b = k - 1; b >= 0; --b)
            if (!tokens.at(b).letter.isNull()) {
                if (tokens.at(b).letter == u'h')
                    return true;
                break;
            }
        for (qsizetype f = k + 1; f < tokens.size(); ++f)
            if (!tokens.at(f).letter.isNull())
                return tokens.at(f).letter == u's';
        return false;
    };
    QString out;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token &t = tokens.at(k);
        const int n = t.count;
        switch (t.letter.unicode()) {
        case 0:
            out += t.literal;
            break;
        // Five letters stand for the short date and six or more for the long one, through a nested
        // call. Those inner patterns hold at most four "d" in a row, so the nesting stops after
        // one level.
        case u'd':
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += fr.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 4)
                out += fr.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 5)
                out += formatDateTime(dt, QStringLiteral("dd/mm/yyyy"));
            else
                out += formatDateTime(dt, QStringLiteral("dddd d mmmm yyyy"));
            break;
        case u'm':
            if (n <= 2 && isMinuteM(k))
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else if (n == 3)
                out += fr.monthName(date.month(), QLocale::ShortFormat);
            else
                out += fr.monthName(date.month(), QLocale::LongFormat);
            break;
        case u'y':
            // One or three letters give the day of the year, not a year: "y" on 1 February is 32.
            if (n == 1 || n == 3)
                out += QString::number(date.dayOfYear());
            else if (n == 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case u'h': {
            int h = time.hour();
            // Both midnight and noon show as 12, so 15:05 with "hh:nn AM/PM" gives "03:05 PM" and
            // 00:05 gives "12:05 AM".
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : twoDigits(h);
            break;
        }
        case u'n':
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case u's':
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case u'q':
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case u'w':
            // Qt numbers the days from Monday 1 to Sunday 7; this turns them into Sunday 1 to
            // Saturday 7. Two letters or more give the ISO week, where 1 January 2027 is still in
            // week 53.
            out += n == 1 ? QString::number(date.dayOfWeek() % 7 + 1) : QString::number(date.weekNumber());
            break;
        case u'c':
            out += cv::Value(dt).toString();
            break;
        case u'a': {
            const bool pm = time.hour() >= 12;
            const bool upper = t.literal.at(0).isUpper();
            out += pm ? (upper ? QStringLiteral("PM") : QStringLiteral("pm"))
                      : (upper ? QStringLiteral("AM") : QStringLiteral("am"));
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// Tells date patterns from number patterns for Format(). A single "0" or "#" outside quotes
// settles it as a number, whatever letters stand beside it; quoted and escaped characters do not
// count either way, so "jours" has to be quoted to stay out of the decision.
bool looksLikeDatePattern(const QString &pattern)
{
    bool quoted = false;
    bool dateLetter = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#')
            return false;
        if (QStringLiteral("dmyhns").contains(c.toLower()))
            dateLetter = true;
    }
    return dateLetter;
}

// The named formats ("General Number", "Short Date", ...), with a French system's answers.
std::optional<QString> namedPattern(const QString &name)
{
    static const std::array<std::pair<const char *, const char *>, 12> names{{
        {"fixed", "0.00"},
        {"standard", "#,##0.00"},
        {"percent", "0.00%"},
        {"currency", "#,##0.00 €"},
        {"general date", "c"},
        {"long date", "dddd d mmmm yyyy"},
        {"medium date", "dd-mmm-yy"},
        {"short date", "dd/mm/yyyy"},
        {"long time", "hh:nn:ss"},
        {"medium time", "hh:nn AM/PM"},
        {"short time", "hh:nn"},
        {"general number", ""},
    }};
    for (const auto &[key, value] : names)
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(value);
    return std::nullopt;
}

// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined, which
// the code page's readers pass through as the control characters of the same number.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Reads the longest numeric start of the text and ignores the rest, answering 0 when there is
// none: "12 km" gives 12 and "abc" gives 0. Blanks are dropped first, so "1 234" is 1234. Only the
// point is a decimal mark, so "12,5" gives 12, unlike CDbl().
double Val(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (!isValBlank(c))
            t += c;
    if (t.startsWith(u'&') && t.size() > 1) {
        const QChar r = t.at(1).toUpper();
        const int base = r == u'H' ? 16 : r == u'O' ? 8 : 0;
        if (base == 0)
            return 0.0;
        QString digits;
        for (qsizetype i = 2; i < t.size(); ++i) {
            const QChar c = t.at(i);
            const bool ok = base == 16 ? (isAsciiDigit(c) || QStringLiteral("abcdefABCDEF").contains(c))
                                       : (c.unicode() >= u'0' && c.unicode() <= u'7');
            if (!ok)
                break;
            digits += c;
        }
        return radixValue(digits, base);
    }
    QString number;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t.at(i) == u'-' || t.at(i) == u'+'))
        number += t.at(i++);
    bool point = false, digit = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (isAsciiDigit(c)) {
            number += c;
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    if (!digit)
        return 0.0;
    // An exponent ("1.5E3", or "1.5D3") only when digits follow.
    if (i + 1 < n && (t.at(i).toUpper() == u'E' || t.at(i).toUpper() == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (t.at(j) == u'-' || t.at(j) == u'+')
            exp += t.at(j++);
        const qsizetype digitsStart = j;
        while (j < n && isAsciiDigit(t.at(j)))
            exp += t.at(j++);
        if (j > digitsStart)
            number += exp;
    }
    const double d = number.toDouble();
    if (!std::isfinite(d))
        overflow();
    return d;
}

qint16 CInt(const cv::Value &v)
{
    return roundChecked<qint16>(toNumber(v));
}

qint32 CLng(const cv::Value &v)
{
    return roundChecked<qint32>(toNumber(v));
}

double CDbl(const cv::Value &v)
{
    return toNumber(v);
}

// Rounds toward minus infinity where Fix() rounds toward zero: -2.5 gives -3 here and -2 there.
double Int(double d)
{
    return std::floor(d);
}

double Fix(double d)
{
    return std::trunc(d);
}

// Only the ordinary space is removed, here as in RTrim() and Trim(); tabs and line breaks stay,
// unlike with QString::trimmed().
QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString &s)
{
    return LTrim(RTrim(s));
}

// Positions count from 1 and 0 means not found. A start beyond the end is tested before the empty
// search text, so searching for nothing gives `start` in a text that reaches that far and 0 in an
// empty text.
int InStr(int start, const QString &text, const QString &find, bool textCompare)
{
    if (start < 1)
        throw cv::Error(ErrArgumentIncorrect, QStringLiteral("Argument ou appel de procédure incorrect"));
    if (start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    if (!textCompare) {
        const qsizetype p = text.indexOf(find, start - 1);
        return p < 0 ? 0 : int(p + 1);
    }
    // The search runs over the whole folded text and `start` is compared with source positions
    // through `origin`, because folding can shift everything that follows an "œ".
    QList<qsizetype> origin;
    const QString folded = foldText(text, &origin);
    const QString needle = foldText(find);
    if (needle.isEmpty())
        return start;
    // Only matches that begin and end on whole characters of the text count.
    for (qsizetype p = folded.indexOf(needle); p >= 0; p = folded.indexOf(needle, p + 1)) {
        // In "cœur", folded to "coeur", a search for "o" lands on the first half of "œ" and is
        // refused, while "oe" covers it entirely and gives position 2. A refused match moves the
        // search on by one folded character.
        const qsizetype end = p + needle.size();
        const bool startsClean = p == 0 || origin.at(p - 1) != origin.at(p);
        const bool endsClean = end == folded.size() || origin.at(end - 1) != origin.at(end);
        if (startsClean && endsClean && origin.at(p) >= start - 1)
            return int(origin.at(p) + 1);
    }
    return 0;
}

int InStr(const QString &text, const QString &find, bool textCompare)
{
    return InStr(1, text, find, textCompare);
}

// Null and Empty give an empty text. Otherwise the named patterns are resolved first, then the
// kind of value and the look of the pattern decide between a date and a number layout.
QString Format(const cv::Value &v, const QString &pattern)
{
    if (v.isNull() || v.isEmpty())
        return {};
    QString pat = pattern;
    // "General Number" resolves to an empty pattern, so it takes the same way as a call without a
    // pattern.
    if (const auto named = namedPattern(pattern))
        pat = *named;
    // The three yes/no style names must be handled before the pattern is examined: their letters
    // "y", "n" and "s" would make them pass for date patterns.
    if (pattern.compare(QLatin1String("yes/no"), Qt::CaseInsensitive) == 0)
        return v.toDouble() != 0.0 ? QStringLiteral("Oui") : QStringLiteral("Non");
    if (pattern.compare(QLatin1String("true/false"), Qt::CaseInsensitive) == 0)
        return v.toDouble() != 0.0 ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    if (pattern.compare(QLatin1String("on/off"), Qt::CaseInsensitive) == 0)
        return v.toDouble() != 0.0 ? QStringLiteral("Actif") : QStringLiteral("Inactif");

    // looksLikeDatePattern() does not count "c" as a date letter, so the pattern of "General Date"
    // is recognised here, and only when it stands alone.
    const bool datePattern = looksLikeDatePattern(pat) || pat == QLatin1String("c");
    if (v.isDate())
        return pat.isEmpty() ? v.toString() : datePattern ? formatDateTime(v.toDateTime(), pat) : formatNumber(v.toDouble(), pat);
    if (v.isText()) {
        const QString text = v.toString();
        if (datePattern) {
            // Text is tried as a date first and as a serial number only after that: "45000" is no
            // date for CDate(), so with "dd/mm/yyyy" it is read as a number and gives
            // "15/03/2023". Text that is neither comes back unchanged.
            const QDateTime dt = CDate(text);
            if (dt.isValid())
                return formatDateTime(dt, pat);
        }
        const auto number = parseNumberText(text);
        if (!number || pat.isEmpty())
            return text;
        if (datePattern)
            return formatDateTime(DateFromSerialNumber(*number), pat);
        return formatNumber(*number, pat);
    }
    if (v.isBool() && pat.isEmpty())
        return v.toString();
    const double d = v.toDouble();
    if (pat.isEmpty())
        return generalNumber(d);
    if (datePattern)
        return formatDateTime(DateFromSerialNumber(d), pat);
    return formatNumber(d, pat);
}

QString MoisFrancais(int mois)
{
    static const std::array<const char16_t *, 12> names{
        u"Janvier", u"Février", u"Mars",      u"Avril",   u"Mai",      u"Juin",
        u"Juillet", u"Août",    u"Septembre", u"Octobre", u"Novembre", u"Décembre"};
    if (mois < 1 || mois > 12)
        return {};
    return QString::fromUtf16(names.at(std::size_t(mois - 1)));
}

// Case and accents do not matter: "FEVRIER" gives 2. An unknown name gives 0, which CDate() takes
// as the cue to try the abbreviations.
int MoisNumero(const QString &nom)
{
    const QString wanted = foldText(nom.trimmed());
    for (int m = 1; m <= 12; ++m)
        if (foldText(MoisFrancais(m)) == wanted)
            return m;
    return 0;
}

// Wants two digits, two digits and four digits with slashes, and a day that exists: "1/2/2026" and
// "31/02/2026" both give nullopt. CDate() is the lenient reader.
std::optional<QDate> DateStricte(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d\\d\\d)$"));
    const auto m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d.year() < 1)
        return std::nullopt;
    return d;
}

// Takes a time off the end of the text, then reads what is left as figures or as words. An
// unreadable text gives an invalid QDateTime and no exception, so callers have to test isValid().
QDateTime CDate(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression timePart(
        QStringLiteral("(?:^|\\s+)(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    QString datePart = t;
    QTime time(0, 0);
    bool hasTime = false;
    if (const auto tm = timePart.match(t); tm.hasMatch()) {
        // Missing seconds are captured as empty text, which toInt() turns into 0. An impossible
        // time such as "25:00" makes the whole text invalid, even beside a good date.
        time = QTime(tm.captured(1).toInt(), tm.captured(2).toInt(), tm.captured(3).toInt());
        if (!time.isValid())
            return {};
        hasTime = true;
        datePart = t.left(tm.capturedStart(0)).trimmed();
    }
    if (datePart.isEmpty())
        return hasTime ? QDateTime(kEpochSerial, time) : QDateTime();

    // Years of one or two digits are split at 30: "29" is 2029 and "30" is 1930. Longer ones are
    // taken as written.
    auto fullYear = [](const QString &y) {
        const int n = y.toInt();
        if (y.size() > 2)
            return n;
        return n < 30 ? 2000 + n : 1900 + n;
    };
    // The back reference requires the same separator twice, so "15/12-2026" is refused. Four
    // digits in front mean year, month, day; otherwise the order is day, month, year, and a last
    // figure of three digits leaves the date invalid.
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,4})$"));
    if (const auto m = numeric.match(datePart); m.hasMatch()) {
        QDate d;
        if (m.captured(1).size() == 4) // year first, as the web sources write it
            d = QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        else if (m.captured(4).size() != 3)
            d = QDate(fullYear(m.captured(4)), m.captured(3).toInt(), m.captured(1).toInt());
        return d.isValid() ? QDateTime(d, time) : QDateTime();
    }
    // "Décembre 2026", "15 décembre 2026", "mardi 15 décembre 2026".
    static const QRegularExpression words(
        QStringLiteral("^(?:\\p{L}+\\.?,?\\s+)?(?:(\\d{1,2})\\s+)?(\\p{L}+)\\.?\\s+(\\d{4}|\\d{2})$"));
    if (const auto m = words.match(datePart); m.hasMatch()) {
        int month = MoisNumero(m.captured(2));
        if (month == 0) {
            const QLocale fr = frenchLocale();
            const QString folded = foldText(m.captured(2));
            // Abbreviations come from the French locale and are compared without their period,
            // since the pattern leaves the period of the text out of its capture as well.
            for (int k = 1; k <= 12 && month == 0; ++k) {
                QString shortName = fr.monthName(k, QLocale::ShortFormat);
                shortName.remove(u'.');
                if (foldText(shortName) == folded)
                    month = k;
            }
        }
        if (month == 0)
            return {};
        // A month and year without a day mean the first of the month: "Décembre 2026" is 1
        // December 2026.
        const int day = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        const QDate d(fullYear(m.captured(3)), month, day);
        return d.isValid() ? QDateTime(d, time) : QDateTime();
    }
    return {};
}

qint64 NumeroJour(QDate d)
{
    return kEpoch1970.daysTo(d);
}

// Counts the date and the clock time just as `dt` shows them, without any time zone conversion,
// and drops the milliseconds. DepuisHorodatage() reverses it in the same way.
qint64 Horodatage(const QDateTime &dt)
{
    return NumeroJour(dt.date()) * kSecondsPerDay + dt.time().msecsSinceStartOfDay() / 1000;
}

QDateTime DepuisHorodatage(qint64 secondes)
{
    qint64 days = secondes / kSecondsPerDay;
    qint64 rest = secondes % kSecondsPerDay;
    // Division in C++ rounds toward zero, so moments before 1970 leave a negative remainder, which
    // QTime cannot hold. For -1 this gives day -1 and second 86399: 31 December 1969, 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    return QDateTime(kEpoch1970.addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest * 1000)));
}

double DateSerialNumber(const QDateTime &dt)
{
    const double days = double(kEpochSerial.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the time is still added to the size of the number, not to its value: 29
    // December 1899 at 06:00 is -1.25, not -0.75. DateFromSerialNumber() depends on this when it
    // takes the fraction without its sign.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime DateFromSerialNumber(double serial)
{
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    return QDateTime(kEpochSerial.addDays(qint64(whole)),
                     QTime::fromMSecsSinceStartOfDay(int(std::llround(frac * 86400000.0) % 86400000)));
}

// Outside 0x80 to 0x9F a byte has the number of its Unicode character, so only that range needs
// the table. No byte is refused, which makes this a fallback that works on whatever LitTexte()
// gives it.
QString DepuisCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kCp1252High.at(u - 0x80) != 0)
            out += QChar(kCp1252High.at(u - 0x80));
        else
            out += QChar(char16_t(u));
    }
    return out;
}

// Characters the code page lacks become "?", so the result holds one byte per character, a
// surrogate pair counting as one character.
QByteArray VersCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?'; // one mark for the one character the pair encodes
            ++i;
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        char byte = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k) {
            // The five undefined bytes match the control character of their own number, so text
            // read by DepuisCp1252() gets its original bytes back.
            const char16_t mapped = kCp1252High.at(k) != 0 ? kCp1252High.at(k) : char16_t(0x80 + k);
            if (mapped == c) {
                byte = char(0x80 + k);
                break;
            }
        }
        out += byte;
    }
    return out;
}

QString LitTexte(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The result has to be stored as a QString before hasError() is asked: decode() returns a lazy
    // object and the conversion runs only on assignment. A single malformed sequence sends the
    // whole content to the Windows-1252 reader, never just a part of it.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return DepuisCp1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Turns the backslashes, drops a drive letter and puts `base` in front of a relative path:
// "C:\data\x.txt" becomes "/data/x.txt", and "x.txt" with base "/srv" becomes "/srv/x.txt". The
// disk is not consulted, so upper and lower case stay as given.
QString CheminNatif(const QString &windowsPath, const QString &base)
{
    if (windowsPath.isEmpty())
        return {};
    QString p = windowsPath;
    p.replace(u'\\', u'/');
    const bool unc = p.startsWith(QLatin1String("//"));
    if (p.size() >= 2 && p.at(1) == u':' && p.at(0).isLetter())
        p.remove(0, 2);
    if (!p.startsWith(u'/') && !base.isEmpty())
        p = base + u'/' + p;
    p = QDir::cleanPath(p);
    // cleanPath() can reduce the double slash at the front of a network path to one, which would
    // make it an ordinary absolute path.
    if (unc && !p.startsWith(QLatin1String("//")))
        p.prepend(u'/');
    return p;
}

// Finds `name` below `folder` one component at a time, preferring the exact spelling and listing
// the directory only when that does not exist. The result carries the spelling found on disk, or
// is empty as soon as one component has no match.
QString TrouveFichier(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    QString current = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = current + u'/' + part;
        if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        // Of names that differ in case only, the first in name order.
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        auto hit = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
            return e.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (hit == entries.end())
            return {};
        current = current + u'/' + *hit;
    }
    // Needed even after all the parts matched: "." and ".." are accepted unchecked in the loop,
    // and a name made only of slashes has no parts to check.
    return QFileInfo::exists(current) ? QDir::cleanPath(current) : QString();
}

QString TrouveChemin(const QString &path)
{
    // An existing path comes back exactly as given, without the search. Otherwise an absolute path
    // is searched from the root and a relative one from the current directory, and an empty result
    // means not found.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString chemin = QString(path).replace(u'\\', u'/');
    return chemin.startsWith(u'/') ? TrouveFichier(QStringLiteral("/"), chemin.mid(1)) : TrouveFichier({}, chemin);
}

} // namespace Basic

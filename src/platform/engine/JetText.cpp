#include "JetText.h"

#include <QChar>
#include <QVarLengthArray>

#include "SqliteApi.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <vector>

namespace Dao {

namespace {

// A character's folded form: at most two characters (ligatures).
struct Folded
{
    char16_t a = 0;
    char16_t b = 0;
};

Folded foldSlow(char32_t c)
{
    switch (c) {
    case U'Œ': case U'œ': return {u'o', u'e'};
    case U'Æ': case U'æ': return {u'a', u'e'};
    case U'ß': case U'ẞ': return {u's', u's'};
    case U'Ø': case U'ø': return {u'o', 0};
    case U'Đ': case U'đ': return {u'd', 0};
    case U'Ł': case U'ł': return {u'l', 0};
    case U'Ħ': case U'ħ': return {u'h', 0};
    case U'ı': return {u'i', 0};
    default: break;
    }
    if (c > 0xFFFF)
        return {char16_t(0xFFFD), 0};
    const QChar ch{char16_t(c)};
    if (!ch.isLetter())
        return {char16_t(c), 0};
    // Decomposition drops accents and gives the base Latin letter; fullwidth and other
    // compatibility forms fold to it as well.
    const QString nfd = QString(ch).normalized(QString::NormalizationForm_KD);
    char16_t base = char16_t(c);
    for (QChar d : nfd) {
        if (!d.isMark()) {
            base = d.unicode();
            break;
        }
    }
    return {QChar(base).toCaseFolded().unicode(), 0};
}

// Folding table for the Latin blocks (Latin-1 to Latin Extended-B, and Latin Extended
// Additional); other characters fold on the slow path.
class FoldTable
{
public:
    FoldTable()
    {
        for (char32_t c = 0; c < 0x250; ++c)
            m_low[c] = c < 0x80 ? Folded{char16_t(c >= 'A' && c <= 'Z' ? c + 32 : c), 0} : foldSlow(c);
        for (char32_t c = 0x1E00; c < 0x1F00; ++c)
            m_ext[c - 0x1E00] = foldSlow(c);
    }
    Folded operator()(char32_t c) const
    {
        if (c < 0x250)
            return m_low[c];
        if (c >= 0x1E00 && c < 0x1F00)
            return m_ext[c - 0x1E00];
        return foldSlow(c);
    }

private:
    std::array<Folded, 0x250> m_low{};
    std::array<Folded, 0x100> m_ext{};
};

const FoldTable &foldTable()
{
    static const FoldTable table;
    return table;
}

// Walks UTF-8 text giving folded UTF-16 units.
class FoldedUtf8
{
public:
    FoldedUtf8(const unsigned char *p, int n) : m_p(p), m_end(p + n) {}
    // 0 at the end (embedded NULs do not occur in text columns).
    char16_t next()
    {
        if (m_pending) {
            const char16_t c = m_pending;
            m_pending = 0;
            return c;
        }
        if (m_p >= m_end)
            return 0;
        const unsigned char b = *m_p;
        if (b < 0x80) {
            ++m_p;
            return char16_t(b >= 'A' && b <= 'Z' ? b + 32 : b);
        }
        char32_t c;
        int len;
        if ((b & 0xE0) == 0xC0) { c = b & 0x1F; len = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; len = 4; }
        else { ++m_p; return 0xFFFD; }
        if (m_end - m_p < len) {
            m_p = m_end;
            return 0xFFFD;
        }
        for (int i = 1; i < len; ++i)
            c = (c << 6) | (m_p[i] & 0x3F);
        m_p += len;
        const Folded f = foldTable()(c);
        m_pending = f.b;
        return f.a;
    }

private:
    const unsigned char *m_p;
    const unsigned char *m_end;
    char16_t m_pending = 0;
};

int collate(void *, int n1, const void *s1, int n2, const void *s2)
{
    const auto *a = static_cast<const unsigned char *>(s1);
    const auto *b = static_cast<const unsigned char *>(s2);
    // ASCII prefix without decoding: the common case for titles and codes.
    int i = 0;
    const int n = n1 < n2 ? n1 : n2;
    while (i < n && a[i] < 0x80 && b[i] < 0x80) {
        int ca = a[i], cb = b[i];
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
        if (ca != cb)
            return ca - cb;
        ++i;
    }
    if (i == n1 || i == n2) {
        if (n1 == n2)
            return 0;
        if (i == n1 && i == n2)
            return 0;
        if (i == n1 && (i < n2))
            return -1;
        if (i == n2)
            return 1;
    }
    FoldedUtf8 fa(a + i, n1 - i), fb(b + i, n2 - i);
    for (;;) {
        const char16_t ca = fa.next(), cb = fb.next();
        if (ca != cb)
            return int(ca) - int(cb);
        if (!ca)
            return 0;
    }
}

} // namespace

QString foldText(const QString &s)
{
    QString out;
    out.reserve(s.size());
    const FoldTable &t = foldTable();
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), s[++i].unicode());
        const Folded f = t(c);
        out += QChar(f.a);
        if (f.b)
            out += QChar(f.b);
    }
    return out;
}

namespace {

void appendUnit(std::string &out, char16_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// One character of strict UTF-8 at `p` (no overlong form, no surrogate, at most U+10FFFF):
// its length, 0 when the bytes are not one.
int decodeUtf8(const unsigned char *p, qsizetype left, char32_t &c)
{
    const unsigned char b = p[0];
    int len;
    char32_t min;
    if (b >= 0xC2 && b <= 0xDF) { c = b & 0x1F; len = 2; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { c = b & 0x07; len = 4; min = 0x10000; }
    else return 0;
    if (left < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return len;
}

bool asciiBlank(unsigned char b) { return b == ' ' || (b >= 0x09 && b <= 0x0D); }

// The lead bytes of the blanks beyond ASCII that QString::trimmed() removes (U+0085, U+00A0,
// U+1680, U+2000 to U+205F, U+3000).
bool mayLeadBlank(unsigned char b) { return b == 0xC2 || b == 0xE1 || b == 0xE2 || b == 0xE3; }

} // namespace

void appendFoldedUtf8(std::string &out, const char *text, qsizetype bytes, bool trimmed)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    const auto throughQString = [&] {
        QString s = QString::fromUtf8(text, bytes);
        if (trimmed)
            s = s.trimmed();
        out += foldText(s).toStdString();
    };
    qsizetype begin = 0, end = bytes;
    if (trimmed) {
        while (begin < end && asciiBlank(p[begin]))
            ++begin;
        while (end > begin && asciiBlank(p[end - 1]))
            --end;
        if (begin < end) {
            qsizetype last = end - 1;
            while (last > begin && end - last < 4 && (p[last] & 0xC0) == 0x80)
                --last;
            if (mayLeadBlank(p[begin]) || mayLeadBlank(p[last]))
                return throughQString();
        }
    }
    const size_t start = out.size();
    out.reserve(start + size_t(end - begin));
    const FoldTable &t = foldTable();
    for (qsizetype i = begin; i < end;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out += char(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++i;
            continue;
        }
        char32_t c;
        const int len = decodeUtf8(p + i, end - i, c);
        if (!len) {
            out.resize(start);
            return throughQString();
        }
        i += len;
        const Folded f = t(c);
        appendUnit(out, f.a);
        if (f.b)
            appendUnit(out, f.b);
    }
}

std::uint64_t FoldedSet::hash(std::string_view key)
{
    // Eight bytes at a time, each word mixed in by a multiplication (titles are short).
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, key.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, key.data() + i, key.size() - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

std::string_view FoldedSet::key(std::uint32_t number) const
{
    const qsizetype begin = number ? m_ends[number - 1] : 0;
    return {m_bytes.data() + begin, size_t(m_ends[number] - begin)};
}

void FoldedSet::grow()
{
    std::vector<Slot> slots(m_slots.empty() ? 1024 : m_slots.size() * 2);
    const size_t mask = slots.size() - 1;
    for (const Slot &s : m_slots) {
        if (!s.number)
            continue;
        size_t i = s.hash & mask;
        while (slots[i].number)
            i = (i + 1) & mask;
        slots[i] = s;
    }
    m_slots.swap(slots);
}

qsizetype FoldedSet::find(std::string_view folded) const
{
    if (m_slots.empty())
        return -1;
    const auto h32 = std::uint32_t(hash(folded));
    const size_t mask = m_slots.size() - 1;
    for (size_t i = h32 & mask;; i = (i + 1) & mask) {
        const Slot &s = m_slots[i];
        if (!s.number)
            return -1;
        if (s.hash == h32 && key(s.number - 1) == folded)
            return s.number - 1;
    }
}

std::pair<qsizetype, bool> FoldedSet::insert(std::string_view folded)
{
    // At most half full.
    if ((m_ends.size() + 1) * 2 > m_slots.size())
        grow();
    const auto h32 = std::uint32_t(hash(folded));
    const size_t mask = m_slots.size() - 1;
    size_t i = h32 & mask;
    for (;; i = (i + 1) & mask) {
        const Slot &s = m_slots[i];
        if (!s.number)
            break;
        if (s.hash == h32 && key(s.number - 1) == folded)
            return {s.number - 1, false};
    }
    m_bytes.append(folded);
    m_ends.push_back(qsizetype(m_bytes.size()));
    m_slots[i] = {h32, std::uint32_t(m_ends.size())};
    return {qsizetype(m_ends.size()) - 1, true};
}

int compareText(const QString &a, const QString &b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return collate(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

namespace {

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// One element of a LIKE pattern.
struct PatternItem
{
    enum class Kind { AnyRun, One, Digit, List, Char };
    PatternItem(Kind k, QChar ch = {}) : kind(k), c(ch) {}
    Kind kind;
    QChar c;                                    // Char
    bool negate = false;                        // List
    std::vector<std::pair<QChar, QChar>> ranges; // List: single characters are ranges of one
    bool matches(QChar t) const
    {
        switch (kind) {
        case Kind::One:
            return true;
        case Kind::Digit:
            return isDigit(t);
        case Kind::Char:
            return t == c;
        case Kind::List: {
            bool in = false;
            for (const auto &[lo, hi] : ranges)
                in = in || (t >= lo && t <= hi);
            return in != negate;
        }
        case Kind::AnyRun:
            break;
        }
        return true;
    }
};

std::vector<PatternItem> parsePattern(const QString &p)
{
    std::vector<PatternItem> items;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n;) {
        const QChar pc = p[i];
        if (pc == u'*') {
            if (items.empty() || items.back().kind != PatternItem::Kind::AnyRun)
                items.push_back(PatternItem(PatternItem::Kind::AnyRun));
            ++i;
        } else if (pc == u'?') {
            items.push_back(PatternItem(PatternItem::Kind::One));
            ++i;
        } else if (pc == u'#') {
            items.push_back(PatternItem(PatternItem::Kind::Digit));
            ++i;
        } else if (pc == u'[') {
            PatternItem item(PatternItem::Kind::List);
            qsizetype q = i + 1;
            if (q < n && p[q] == u'!') {
                item.negate = true;
                ++q;
            }
            bool first = true;
            while (q < n && (p[q] != u']' || first)) {
                first = false;
                if (q + 2 < n && p[q + 1] == u'-' && p[q + 2] != u']') {
                    item.ranges.emplace_back(p[q], p[q + 2]);
                    q += 3;
                } else {
                    item.ranges.emplace_back(p[q], p[q]);
                    ++q;
                }
            }
            if (q >= n) {
                // No closing bracket: a plain "[", and the pattern ends there.
                item.ranges = {{QChar(u'['), QChar(u'[')}};
                items.push_back(item);
                break;
            }
            items.push_back(item);
            i = q + 1;
        } else {
            items.emplace_back(PatternItem::Kind::Char, pc);
            ++i;
        }
    }
    return items;
}

// Runs the pattern over the text as a set of reachable places: time proportional to text ×
// pattern, whatever the runs of `*` (no backtracking).
bool likeMatch(const QString &text, const std::vector<PatternItem> &items)
{
    const size_t m = items.size();
    std::vector<char> reach(m + 1, 0), next(m + 1, 0);
    auto close = [&](std::vector<char> &r) {
        for (size_t j = 0; j < m; ++j)
            if (r[j] && items[j].kind == PatternItem::Kind::AnyRun)
                r[j + 1] = 1;
    };
    reach[0] = 1;
    close(reach);
    for (const QChar t : text) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (size_t j = 0; j < m; ++j) {
            if (!reach[j])
                continue;
            if (items[j].kind == PatternItem::Kind::AnyRun) {
                next[j] = 1;
                any = true;
            } else if (items[j].matches(t)) {
                next[j + 1] = 1;
                any = true;
            }
        }
        if (!any)
            return false;
        close(next);
        reach.swap(next);
    }
    return reach[m] != 0;
}

} // namespace

bool jetLike(const QString &text, const QString &pattern)
{
    return likeMatch(foldText(text), parsePattern(foldText(pattern)));
}

namespace {

// Folds `find` unit by unit, surrogates as themselves; false when a unit spells out as two
// (a ligature).
template <qsizetype N>
bool foldUnits(QStringView find, QVarLengthArray<char16_t, N> &out)
{
    const FoldTable &t = foldTable();
    bool simple = true;
    for (const QChar c : find) {
        const Folded f = t(c.unicode());
        out.append(f.a);
        if (f.b) {
            out.append(f.b);
            simple = false;
        }
    }
    return simple;
}

} // namespace

int instrText(int start, QStringView text, QStringView find)
{
    if (start < 1)
        start = 1;
    if (start > text.size() + 1)
        return 0;
    if (find.isEmpty())
        return start;
    const FoldTable &t = foldTable();
    // Both sides fold unit by unit, surrogates as themselves, so a character beyond 16 bits
    // is found as typed. Most titles and names fold one unit to one: the search then runs in
    // place, without building the folded text (a table scan calls this once a row).
    QVarLengthArray<char16_t, 64> aiguille;
    bool simple = foldUnits(find, aiguille);
    for (qsizetype i = start - 1; simple && i < text.size(); ++i)
        simple = t(text[i].unicode()).b == 0;
    if (simple) {
        const qsizetype m = aiguille.size();
        for (qsizetype i = start - 1; i + m <= text.size(); ++i) {
            qsizetype k = 0;
            while (k < m && t(text[i + k].unicode()).a == aiguille[k])
                ++k;
            if (k == m)
                return int(i) + 1;
        }
        return 0;
    }
    // Fold character by character, keeping each folded unit's source place.
    QString folded;
    std::vector<int> source;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Folded f = t(text[i].unicode());
        folded += QChar(f.a);
        source.push_back(int(i));
        if (f.b) {
            folded += QChar(f.b);
            source.push_back(int(i));
        }
    }
    qsizetype from = 0;
    while (from < qsizetype(source.size()) && source[size_t(from)] < start - 1)
        ++from;
    const qsizetype at = folded.indexOf(QStringView(aiguille.data(), aiguille.size()), from);
    return at < 0 ? 0 : source[size_t(at)] + 1;
}

namespace {

// The units InStr compares, each folded on its own.
QString foldedUnits(QStringView s)
{
    QVarLengthArray<char16_t, 32> out;
    foldUnits(s, out);
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
}

// A character whose upper case InStr does not compare as the character unit for unit (its
// upper case longer than one unit, or folded otherwise): that upper case, the character
// folded, and whether the upper case folds the same.
struct UnevenUpperCase
{
    QString upper;
    QString folded;
    bool foldsTheSame;
};

const std::vector<UnevenUpperCase> &unevenUpperCases()
{
    static const std::vector<UnevenUpperCase> cases = [] {
        std::vector<UnevenUpperCase> v;
        // Read by blocks: a block that upper-cases to itself (most of them) is passed over.
        constexpr char32_t Block = 256;
        for (char32_t first = 0; first <= 0x10FFFF; first += Block) {
            std::vector<char32_t> points;
            for (char32_t c = first; c < first + Block; ++c)
                if (!QChar::isSurrogate(c))
                    points.push_back(c);
            const QString block = QString::fromUcs4(points.data(), qsizetype(points.size()));
            if (block.toUpper() == block)
                continue;
            for (const char32_t c : points) {
                const QString one = QString::fromUcs4(&c, 1);
                QString upper = one.toUpper();
                if (upper == one)
                    continue;
                QString folded = foldedUnits(one);
                const bool same = foldedUnits(upper) == folded;
                if (same && upper.size() == 1)
                    continue;
                v.push_back({std::move(upper), std::move(folded), same});
            }
        }
        return v;
    }();
    return cases;
}

} // namespace

bool instrFindsUpperCased(QStringView find)
{
    // An upper-cased text is its characters' upper cases one after the other, and InStr folds
    // unit by unit: where `find` lies on even upper cases only, InStr finds it folded as
    // their characters are. On an uneven one, whole or in part, the part met must fold as the
    // character does: whole, its end where `find` begins within it, its start where `find`
    // ends within it, anywhere where `find` lies within it.
    const qsizetype n = find.size();
    for (const UnevenUpperCase &u : unevenUpperCases()) {
        const QStringView w = u.upper;
        const qsizetype m = w.size();
        // `find` placed with its first unit on unit k of the upper case.
        for (qsizetype k = 1 - n; k < m; ++k) {
            const qsizetype a = std::max<qsizetype>(k, 0), b = std::min(m, k + n);
            if (w.sliced(a, b - a) != find.sliced(a - k, b - a))
                continue;
            const QString part = foldedUnits(w.sliced(a, b - a));
            const bool found = a == 0 && b == m ? u.foldsTheSame
                               : a > 0 && b < m ? u.folded.contains(part)
                               : a > 0          ? u.folded.endsWith(part)
                                                : u.folded.startsWith(part);
            if (!found)
                return false;
        }
    }
    return true;
}

FoldedNeedle::FoldedNeedle(QStringView find)
{
    foldUnits(find, m_units);
    for (const char16_t u : m_units)
        m_ascii = m_ascii && u < 0x80;
}

int FoldedNeedle::placeIn(int start, const char *text, int bytes) const
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    if (start < 1)
        start = 1;
    const qsizetype m = m_units.size();
    bool ascii = true;
    for (int i = 0; i < bytes && ascii; ++i)
        ascii = p[i] < 0x80;
    if (ascii) {
        // One byte is one unit and folds to its lower case: no decoding, no copy.
        if (start > bytes + 1)
            return 0;
        if (m == 0)
            return start;
        if (!m_ascii)
            return 0; // a letter folded outside ASCII never matches an ASCII one
        const auto plie = [p](int i) { return char16_t(p[i] >= 'A' && p[i] <= 'Z' ? p[i] + 32 : p[i]); };
        for (int i = start - 1; i + m <= bytes; ++i) {
            if (plie(i) != m_units[0])
                continue;
            qsizetype k = 1;
            while (k < m && plie(int(i + k)) == m_units[k])
                ++k;
            if (k == m)
                return i + 1;
        }
        return 0;
    }
    // Folded unit by unit as instrText folds the UTF-16 text, each folded unit keeping the
    // place of the unit it comes from.
    const FoldTable &t = foldTable();
    QVarLengthArray<char16_t, 256> folded;
    QVarLengthArray<int, 256> source;
    int unit = 0;
    for (int i = 0; i < bytes;) {
        const unsigned char b = p[i];
        char32_t c = 0xFFFD;
        int len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        }
        if (len > bytes - i) {
            c = 0xFFFD;
            len = bytes - i;
        } else {
            for (int k = 1; k < len; ++k)
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        i += len;
        if (c > 0xFFFF) {
            // Two surrogates in UTF-16, each its own folded unit.
            folded.append(QChar::highSurrogate(c));
            source.append(unit++);
            folded.append(QChar::lowSurrogate(c));
            source.append(unit++);
            continue;
        }
        const Folded f = t(c);
        folded.append(f.a);
        source.append(unit);
        if (f.b) {
            folded.append(f.b);
            source.append(unit);
        }
        ++unit;
    }
    if (start > unit + 1)
        return 0;
    if (m == 0)
        return start;
    qsizetype from = 0;
    while (from < source.size() && source[from] < start - 1)
        ++from;
    const QStringView dans(folded.data(), folded.size());
    const qsizetype at = dans.indexOf(QStringView(m_units.data(), m_units.size()), from);
    return at < 0 ? 0 : source[at] + 1;
}

void registerJetCollation(sqlite3 *db)
{
    foldTable();
    sqlite3_create_collation(db, kJetCollation, SQLITE_UTF8, nullptr, &collate);
}

} // namespace Dao

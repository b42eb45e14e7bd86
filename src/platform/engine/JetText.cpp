#include "JetText.h"

#include <QChar>

#include "SqliteApi.h"

#include <array>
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

int compareText(const QString &a, const QString &b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return collate(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

namespace {

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Matches folded text against a folded pattern, both as arrays.
bool likeAt(const QChar *t, const QChar *tEnd, const QChar *p, const QChar *pEnd)
{
    while (p < pEnd) {
        const QChar pc = *p;
        if (pc == u'*') {
            while (p < pEnd && *p == u'*')
                ++p;
            if (p == pEnd)
                return true;
            for (const QChar *s = t; s <= tEnd; ++s)
                if (likeAt(s, tEnd, p, pEnd))
                    return true;
            return false;
        }
        if (t == tEnd)
            return false;
        if (pc == u'?') {
            ++t; ++p;
        } else if (pc == u'#') {
            if (!isDigit(*t))
                return false;
            ++t; ++p;
        } else if (pc == u'[') {
            const QChar *q = p + 1;
            bool negate = false;
            if (q < pEnd && *q == u'!') {
                negate = true;
                ++q;
            }
            bool matched = false;
            bool first = true;
            while (q < pEnd && (*q != u']' || first)) {
                first = false;
                if (q + 2 < pEnd && q[1] == u'-' && q[2] != u']') {
                    if (*t >= q[0] && *t <= q[2])
                        matched = true;
                    q += 3;
                } else {
                    if (*t == *q)
                        matched = true;
                    ++q;
                }
            }
            if (q == pEnd) // no closing bracket: a plain "["
                matched = (*t == u'[') != negate;
            if (matched == negate)
                return false;
            ++t;
            p = q < pEnd ? q + 1 : q;
        } else {
            if (*t != pc)
                return false;
            ++t; ++p;
        }
    }
    return t == tEnd;
}

} // namespace

bool jetLike(const QString &text, const QString &pattern)
{
    const QString t = foldText(text), p = foldText(pattern);
    return likeAt(t.constData(), t.constData() + t.size(), p.constData(), p.constData() + p.size());
}

int instrText(int start, const QString &text, const QString &find)
{
    if (start < 1)
        start = 1;
    if (start > text.size() + 1)
        return 0;
    if (find.isEmpty())
        return start;
    // Fold character by character, keeping each folded unit's source place.
    QString folded;
    std::vector<int> source;
    folded.reserve(text.size());
    const FoldTable &t = foldTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Folded f = t(text[i].unicode());
        folded += QChar(f.a);
        source.push_back(int(i));
        if (f.b) {
            folded += QChar(f.b);
            source.push_back(int(i));
        }
    }
    const QString needle = foldText(find);
    qsizetype from = 0;
    while (from < qsizetype(source.size()) && source[size_t(from)] < start - 1)
        ++from;
    const qsizetype at = folded.indexOf(needle, from);
    return at < 0 ? 0 : source[size_t(at)] + 1;
}

void registerJetCollation(sqlite3 *db)
{
    foldTable();
    sqlite3_create_collation(db, kJetCollation, SQLITE_UTF8, nullptr, &collate);
}

} // namespace Dao

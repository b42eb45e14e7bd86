#include "JetFile.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>

namespace cvtest {

namespace {

constexpr int kCatalogPage = 2;    // readers look for the catalogue's definition here
constexpr int kMapPage = 1;        // the page that holds every table's page-usage map
constexpr int kMapBytes = 64;      // in-row usage bitmap: one bit a page from page 0
constexpr quint16 kGeneralSort = 0x0409;
constexpr quint32 kSystemFlags = 0x80000002;
constexpr quint8 kUserTable = 0x4e;
constexpr quint8 kSystemTable = 0x53;
constexpr quint8 kFixedColumn = 0x01;
constexpr quint8 kNullableColumn = 0x02;
constexpr quint8 kCompressedText = 0x01;
// The header page's secret part is RC4-scrambled with this fixed key.
constexpr std::array<quint8, 4> kHeaderKey = {0xC7, 0xDA, 0x39, 0x6B};
constexpr int kHeaderCryptStart = 0x18;
constexpr quint32 kLvalInline = 0x80000000; // memo stored right after its 12-byte header
constexpr int kMemoHeader = 12;

using Type = JetFile::Type;

// Where the two versions put things. Jet 3 counts in single bytes where Jet 4 uses two.
struct Format
{
    int version;       // at 0x14 of the header page
    int pageSize;
    int cryptLength;   // of the header's scrambled part
    int langAt;        // sort order in the header
    int dataHeader;    // data page header, before the row offsets
    int rowCountAt;    // on a data page
    int countBytes;    // a row's column count and variable-part offsets
    int tdefRowsAt;
    int tdefTypeAt;
    int tdefColumnsAt; // max_cols, then variable columns, then columns
    int tdefMapsAt;    // used pages, then free pages
    int columnsStart;
    int columnEntry;
    int colNumAt;
    int colVarAt;
    int colRowNumAt;
    int colSortAt;
    int colFlagsAt;
    int colMiscFlagsAt; // -1: none
    int colFixedAt;
    int colLengthAt;
    int textBytesPerChar;
};

constexpr Format kJet3 = {0, 2048, 126, 0x3a, 10, 8, 1, 12, 20, 21, 35, 43, 18, 1, 3, 5, 7, 13, -1, 14, 16, 1};
constexpr Format kJet4 = {1, 4096, 128, 0x6e, 14, 12, 2, 16, 40, 41, 55, 63, 25, 5, 7, 9, 11, 15, 16, 21, 23, 2};

void put16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
void append16(QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
void appendCount(const Format &f, QByteArray &b, int v)
{
    if (f.countBytes == 1)
        b.append(char(v));
    else
        append16(b, quint16(v));
}

void rc4(QByteArray &data, int start, int length)
{
    std::array<quint8, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[size_t(i)] = quint8(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[size_t(i)] + kHeaderKey[size_t(i) % kHeaderKey.size()]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[size_t(i)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
        data[start + n] = char(quint8(data[start + n]) ^ s[size_t((s[size_t(i)] + s[size_t(j)]) & 0xff)]);
    }
}

QByteArray ucs2(const QString &s)
{
    QByteArray b;
    for (const QChar c : s)
        append16(b, c.unicode());
    return b;
}

// Windows-1252, the code page of a French Jet 3 file; the few letters it places below
// 0xA0 are the ones French text needs.
QByteArray cp1252(const QString &s)
{
    QByteArray b;
    for (const QChar c : s) {
        switch (c.unicode()) {
        case 0x20AC: b.append('\x80'); break; // €
        case 0x2019: b.append('\x92'); break; // ’
        case 0x0152: b.append('\x8C'); break; // Œ
        case 0x0153: b.append('\x9C'); break; // œ
        default: b.append(c.unicode() < 0x100 ? char(c.unicode()) : '?');
        }
    }
    return b;
}

// Jet 4 text: "FF FE" then one byte a character when every character fits in one and that
// is shorter; plain UCS-2 otherwise. Jet 3 text is in the code page.
QByteArray jetText(const Format &f, const QString &s)
{
    if (f.textBytesPerChar == 1)
        return cp1252(s);
    bool compressible = s.size() > 2;
    for (const QChar c : s)
        compressible = compressible && c.unicode() != 0 && c.unicode() < 0x100;
    if (!compressible)
        return ucs2(s);
    QByteArray b("\xff\xfe", 2);
    for (const QChar c : s)
        b.append(char(c.unicode()));
    return b;
}

QByteArray jetName(const Format &f, const QString &name)
{
    const QByteArray bytes = f.textBytesPerChar == 1 ? cp1252(name) : ucs2(name);
    QByteArray b;
    appendCount(f, b, int(bytes.size()));
    return b + bytes;
}

double dateSerial(const QDateTime &dt)
{
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

bool isFixed(Type t)
{
    return t != Type::Text && t != Type::Memo;
}

int fixedSize(Type t)
{
    switch (t) {
    case Type::Integer: return 2;
    case Type::Long: return 4;
    case Type::Double:
    case Type::Date: return 8;
    default: return 0;
    }
}

struct Layout
{
    QList<int> fixedOffset; // per column, for fixed ones
    QList<int> varIndex;    // per column, for variable ones
    int fixedBytes = 0;
    int varCount = 0;
};

Layout layoutOf(const QList<JetFile::Column> &columns)
{
    Layout l;
    for (const auto &c : columns) {
        l.fixedOffset.append(isFixed(c.type) ? l.fixedBytes : 0);
        l.varIndex.append(isFixed(c.type) ? 0 : l.varCount);
        if (isFixed(c.type))
            l.fixedBytes += fixedSize(c.type);
        else
            ++l.varCount;
    }
    return l;
}

QByteArray fixedValue(Type t, const QVariant &v)
{
    QByteArray b(fixedSize(t), '\0');
    switch (t) {
    case Type::Integer: put16(b, 0, quint16(qint16(v.toInt()))); break;
    case Type::Long: put32(b, 0, quint32(qint32(v.toInt()))); break;
    case Type::Double: qToLittleEndian(v.toDouble(), b.data()); break;
    case Type::Date: qToLittleEndian(dateSerial(v.toDateTime()), b.data()); break;
    default: break;
    }
    return b;
}

QByteArray varValue(const Format &f, Type t, const QVariant &v)
{
    const QByteArray text = jetText(f, v.toString());
    if (t != Type::Memo)
        return text;
    QByteArray memo(kMemoHeader, '\0');
    put32(memo, 0, quint32(text.size()) | kLvalInline);
    return memo + text;
}

// One row: column count, fixed part, variable part, then from the end backwards the null
// mask, the variable-column count, their offsets and the end offset. Jet 3 offsets are
// single bytes, so its rows are kept under 256 bytes (no jump table).
QByteArray row(const Format &f, const QList<JetFile::Column> &columns, const QVariantList &values)
{
    const Layout l = layoutOf(columns);
    QByteArray fixed(l.fixedBytes, '\0');
    QByteArray mask((columns.size() + 7) / 8, '\0');
    QList<QByteArray> vars(l.varCount);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant v = values.value(i);
        const Type t = columns[i].type;
        // A Yes/No value is its bit in the null mask; otherwise the bit says "not Null".
        const bool bit = t == Type::Boolean ? v.toBool() : v.isValid();
        if (bit)
            mask[i / 8] = char(quint8(mask[i / 8]) | (1 << (i % 8)));
        if (!v.isValid() || t == Type::Boolean)
            continue;
        if (isFixed(t))
            fixed.replace(l.fixedOffset[i], fixedSize(t), fixedValue(t, v));
        else
            vars[l.varIndex[i]] = varValue(f, t, v);
    }
    QByteArray r;
    appendCount(f, r, int(columns.size()));
    r += fixed;
    QList<int> offsets;
    for (const QByteArray &v : vars) {
        offsets.append(int(r.size()));
        r += v;
    }
    if (l.varCount > 0) {
        appendCount(f, r, int(r.size())); // end of the variable part
        for (qsizetype i = offsets.size() - 1; i >= 0; --i)
            appendCount(f, r, offsets[i]);
        appendCount(f, r, l.varCount);
    }
    r += mask;
    if (f.countBytes == 1 && r.size() > 255)
        qFatal("JetFile: a Jet 3 row must stay under 256 bytes");
    return r;
}

QByteArray dataPage(const Format &f, int tdefPage, const QList<QByteArray> &rows)
{
    QByteArray page(f.pageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, quint32(tdefPage));
    put16(page, f.rowCountAt, quint16(rows.size()));
    int end = f.pageSize;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        if (end <= f.dataHeader + 2 * rows.size())
            qFatal("JetFile: the rows of a table must fit on one page");
        page.replace(end, rows[i].size(), rows[i]);
        put16(page, f.dataHeader + 2 * int(i), quint16(end));
    }
    put16(page, 2, quint16(end - f.dataHeader - 2 * rows.size()));
    return page;
}

QByteArray tdefPage(const Format &f, const QList<JetFile::Column> &columns, int rowCount, bool system,
                    quint32 usageMapRow)
{
    const Layout l = layoutOf(columns);
    QByteArray p(f.pageSize, '\0');
    p[0] = 0x02;
    p[1] = 0x01;
    if (f.version == kJet3.version)
        p.replace(2, 2, "VC");
    put32(p, f.tdefRowsAt, quint32(rowCount));
    p[f.tdefTypeAt] = char(system ? kSystemTable : kUserTable);
    put16(p, f.tdefColumnsAt, quint16(columns.size()));
    put16(p, f.tdefColumnsAt + 2, quint16(l.varCount));
    put16(p, f.tdefColumnsAt + 4, quint16(columns.size()));
    put32(p, f.tdefMapsAt, usageMapRow);
    put32(p, f.tdefMapsAt + 4, usageMapRow + 1);
    int at = f.columnsStart;
    for (qsizetype i = 0; i < columns.size(); ++i, at += f.columnEntry) {
        const Type t = columns[i].type;
        const bool text = t == Type::Text || t == Type::Memo;
        p[at] = char(t);
        put16(p, at + f.colNumAt, quint16(i));
        put16(p, at + f.colVarAt, quint16(l.varIndex[i]));
        put16(p, at + f.colRowNumAt, quint16(i));
        if (text)
            put16(p, at + f.colSortAt, kGeneralSort);
        p[at + f.colFlagsAt] = char((isFixed(t) ? kFixedColumn : 0) | kNullableColumn);
        if (text && f.colMiscFlagsAt >= 0)
            p[at + f.colMiscFlagsAt] = char(kCompressedText);
        put16(p, at + f.colFixedAt, quint16(l.fixedOffset[i]));
        put16(p, at + f.colLengthAt,
              quint16(t == Type::Text ? columns[i].size * f.textBytesPerChar : fixedSize(t)));
    }
    QByteArray names;
    for (const auto &c : columns)
        names += jetName(f, c.name);
    append16(names, 0xffff); // no per-column usage maps follow
    p.replace(at, names.size(), names);
    const int used = at + int(names.size());
    put32(p, 8, quint32(used - 8));
    if (f.version != kJet3.version)
        put16(p, 2, quint16(f.pageSize - used - 8));
    return p;
}

QByteArray usageMap(int dataPageNumber)
{
    QByteArray m(1 + 4 + kMapBytes, '\0'); // type 0: start page 0, then one bit a page
    if (dataPageNumber > 0)
        m[5 + dataPageNumber / 8] = char(1 << (dataPageNumber % 8));
    return m;
}

QByteArray headerPage(const Format &f)
{
    QByteArray p(f.pageSize, '\0');
    p[1] = 0x01;
    p.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    put32(p, 0x14, quint32(f.version));
    put16(p, 0x3c, 1252); // code page
    put32(p, 0x3e, 0);    // no encryption key
    put16(p, f.langAt, kGeneralSort);
    rc4(p, kHeaderCryptStart, f.cryptLength);
    return p;
}

} // namespace

JetFile::JetFile(Version version) : m_version(version) {}

void JetFile::addTable(const QString &name, const QList<Column> &columns, const QList<QVariantList> &rows)
{
    m_tables.append({name, columns, rows, false});
}

QByteArray JetFile::build() const
{
    const Format &f = m_version == Version::Jet3 ? kJet3 : kJet4;
    const QList<Column> catalogColumns = {
        {QStringLiteral("Id"), Type::Long, 0},    {QStringLiteral("ParentId"), Type::Long, 0},
        {QStringLiteral("Name"), Type::Text, 255}, {QStringLiteral("Type"), Type::Integer, 0},
        {QStringLiteral("Flags"), Type::Long, 0},  {QStringLiteral("LvProp"), Type::Memo, 0},
    };
    QList<Table> tables = {{QStringLiteral("MSysObjects"), catalogColumns, {}, true}};
    tables += m_tables;

    // Page numbers: the catalogue's definition and data first, then each table's.
    QList<int> tdef;
    QList<int> data;
    int next = kCatalogPage;
    for (const Table &t : tables) {
        tdef.append(next++);
        data.append(t.rows.isEmpty() && !t.system ? 0 : next++);
    }
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const quint32 flags = tables[i].system ? kSystemFlags : 0;
        tables[0].rows.append({tdef[i], 0x0F000001, tables[i].name, 1, int(flags), QVariant()});
    }

    QList<QByteArray> pages(next);
    pages[0] = headerPage(f);
    QList<QByteArray> maps;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const quint32 mapRow = quint32(kMapPage << 8) | quint32(maps.size());
        maps << usageMap(data[i]) << usageMap(data[i]);
        pages[tdef[i]] = tdefPage(f, tables[i].columns, int(tables[i].rows.size()), tables[i].system, mapRow);
        if (data[i] == 0)
            continue;
        QList<QByteArray> rows;
        for (const QVariantList &values : tables[i].rows)
            rows.append(row(f, tables[i].columns, values));
        pages[data[i]] = dataPage(f, tdef[i], rows);
    }
    pages[kMapPage] = dataPage(f, 0, maps);

    QByteArray file;
    for (const QByteArray &p : pages)
        file += p;
    return file;
}

bool JetFile::write(const QString &path) const
{
    const QByteArray bytes = build();
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace cvtest

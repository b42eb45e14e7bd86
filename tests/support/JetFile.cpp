#include "JetFile.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>

namespace cvtest {

namespace {

constexpr int kPageSize = 4096;
constexpr int kCatalogPage = 2;    // readers look for the catalogue's definition here
constexpr int kMapPage = 1;        // the page that holds every table's page-usage map
constexpr int kMapBytes = 64;      // Jet 4's in-row usage bitmap
constexpr int kDataHeader = 14;    // Jet 4 data page header, before the row offsets
constexpr int kColumnEntry = 25;   // Jet 4 column descriptor in a table definition
constexpr int kColumnsStart = 63;  // first column descriptor, with no indexes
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
constexpr int kHeaderCryptLength = 128;
constexpr quint32 kLvalInline = 0x80000000; // memo stored right after its 12-byte header
constexpr int kMemoHeader = 12;

using Type = JetFile::Type;

void put16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
void append16(QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }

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

// Jet 4 text: "FF FE" then one byte a character when every character fits in one and that
// is shorter; plain UCS-2 otherwise.
QByteArray jetText(const QString &s)
{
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

QByteArray varValue(Type t, const QVariant &v)
{
    const QByteArray text = jetText(v.toString());
    if (t != Type::Memo)
        return text;
    QByteArray memo(kMemoHeader, '\0');
    put32(memo, 0, quint32(text.size()) | kLvalInline);
    return memo + text;
}

// One row in Jet 4's layout: column count, fixed part, variable part, then from the end
// backwards the null mask, the variable-column count, their offsets and the end offset.
QByteArray row(const QList<JetFile::Column> &columns, const QVariantList &values)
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
            vars[l.varIndex[i]] = varValue(t, v);
    }
    QByteArray r;
    append16(r, quint16(columns.size()));
    r += fixed;
    QList<quint16> offsets;
    for (const QByteArray &v : vars) {
        offsets.append(quint16(r.size()));
        r += v;
    }
    if (l.varCount > 0) {
        append16(r, quint16(r.size())); // end of the variable part
        for (qsizetype i = offsets.size() - 1; i >= 0; --i)
            append16(r, offsets[i]);
        append16(r, quint16(l.varCount));
    }
    return r + mask;
}

QByteArray dataPage(int tdefPage, const QList<QByteArray> &rows)
{
    QByteArray page(kPageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, quint32(tdefPage));
    put16(page, 12, quint16(rows.size()));
    int end = kPageSize;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        if (end <= kDataHeader + 2 * rows.size())
            qFatal("JetFile: the rows of a table must fit on one page");
        page.replace(end, rows[i].size(), rows[i]);
        put16(page, kDataHeader + 2 * int(i), quint16(end));
    }
    put16(page, 2, quint16(end - kDataHeader - 2 * rows.size()));
    return page;
}

QByteArray tdefPage(const QList<JetFile::Column> &columns, int rowCount, bool system, quint32 usageMapRow)
{
    const Layout l = layoutOf(columns);
    QByteArray p(kPageSize, '\0');
    p[0] = 0x02;
    p[1] = 0x01;
    put32(p, 16, quint32(rowCount));
    p[40] = char(system ? kSystemTable : kUserTable);
    put16(p, 41, quint16(columns.size()));
    put16(p, 43, quint16(l.varCount));
    put16(p, 45, quint16(columns.size()));
    put32(p, 55, usageMapRow);
    put32(p, 59, usageMapRow + 1);
    int at = kColumnsStart;
    for (qsizetype i = 0; i < columns.size(); ++i, at += kColumnEntry) {
        const Type t = columns[i].type;
        const bool text = t == Type::Text || t == Type::Memo;
        p[at] = char(t);
        put16(p, at + 5, quint16(i));
        put16(p, at + 7, quint16(l.varIndex[i]));
        put16(p, at + 9, quint16(i));
        if (text)
            put16(p, at + 11, kGeneralSort);
        p[at + 15] = char((isFixed(t) ? kFixedColumn : 0) | kNullableColumn);
        p[at + 16] = char(text ? kCompressedText : 0);
        put16(p, at + 21, quint16(l.fixedOffset[i]));
        put16(p, at + 23, quint16(t == Type::Text ? columns[i].size * 2 : fixedSize(t)));
    }
    QByteArray names;
    for (const auto &c : columns) {
        const QByteArray n = ucs2(c.name);
        append16(names, quint16(n.size()));
        names += n;
    }
    append16(names, 0xffff); // no per-column usage maps follow
    p.replace(at, names.size(), names);
    const int used = at + int(names.size());
    put32(p, 8, quint32(used - 8));
    put16(p, 2, quint16(kPageSize - used - 8));
    return p;
}

QByteArray usageMap(int dataPageNumber)
{
    QByteArray m(1 + 4 + kMapBytes, '\0'); // type 0: start page 0, then one bit a page
    if (dataPageNumber > 0)
        m[5 + dataPageNumber / 8] = char(1 << (dataPageNumber % 8));
    return m;
}

QByteArray headerPage()
{
    QByteArray p(kPageSize, '\0');
    p[1] = 0x01;
    p.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    put32(p, 0x14, 1);        // Jet 4
    put16(p, 0x3c, 1252);     // code page
    put32(p, 0x3e, 0);        // no encryption key
    put16(p, 0x6e, kGeneralSort);
    rc4(p, kHeaderCryptStart, kHeaderCryptLength);
    return p;
}

} // namespace

void JetFile::addTable(const QString &name, const QList<Column> &columns, const QList<QVariantList> &rows)
{
    m_tables.append({name, columns, rows, false});
}

QByteArray JetFile::build() const
{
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
    pages[0] = headerPage();
    QList<QByteArray> maps;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const quint32 mapRow = quint32(kMapPage << 8) | quint32(maps.size());
        maps << usageMap(data[i]) << usageMap(data[i]);
        pages[tdef[i]] = tdefPage(tables[i].columns, int(tables[i].rows.size()), tables[i].system, mapRow);
        if (data[i] == 0)
            continue;
        QList<QByteArray> rows;
        for (const QVariantList &values : tables[i].rows)
            rows.append(row(tables[i].columns, values));
        pages[data[i]] = dataPage(tdef[i], rows);
    }
    pages[kMapPage] = dataPage(0, maps);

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

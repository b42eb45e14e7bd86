#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace cvtest {

// Writes a small Jet 3 (Access 97) or Jet 4 (Access 2000) file: the catalogue table and a
// few user tables whose rows all fit on one data page each, no indexes. Enough for a reader
// of real Access files to be tested against a file made here rather than one taken from
// another program.
class JetFile
{
public:
    enum class Version : quint8 { Jet3, Jet4 };
    enum class Type : quint8 { Boolean = 1, Integer = 3, Long = 4, Double = 7, Date = 8, Text = 10, Memo = 12 };

    struct Column
    {
        QString name;
        Type type = Type::Text;
        int size = 0; // characters, for Text
    };

    explicit JetFile(Version version = Version::Jet4);

    // Row values in column order: bool, int, double, QString, QDateTime; an invalid
    // QVariant is Null. Jet 3 stores text in Windows-1252; Jet 4 in its compressed form
    // when every character lies below U+0100, as plain UCS-2 otherwise, as Access does.
    void addTable(const QString &name, const QList<Column> &columns, const QList<QVariantList> &rows);

    QByteArray build() const;
    bool write(const QString &path) const;

private:
    struct Table
    {
        QString name;
        QList<Column> columns;
        QList<QVariantList> rows;
        bool system = false;
    };
    Version m_version;
    QList<Table> m_tables;
};

} // namespace cvtest

#pragma once

#include "Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Dao {

// Jet's own codes of a column's type (the values of DAO's Field.Type for these types).
enum class JetType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
    Guid = 15,
    Decimal = 16,
};

struct MdbColumn
{
    QString name;
    JetType type = JetType::Text;
    int size = 0; // characters for Text, bytes for the other types, 0 for Memo and OLE
};

// The rows of one table of a real Access file, first to last. Each cursor reads through a
// handle of its own, so cursors of one file may be interleaved.
class MdbCursor
{
public:
    ~MdbCursor();
    MdbCursor(const MdbCursor &) = delete;
    MdbCursor &operator=(const MdbCursor &) = delete;

    // Moves to the next row; false after the last one.
    bool next();
    const QList<MdbColumn> &columns() const;
    // Column number of `name`, without regard to case; -1 when the table has none.
    int columnIndex(const QString &name) const;
    // The current row's value: text, number, Boolean, date or Null. Throws cv::Error 3265
    // for an unknown column and 3021 when there is no current row.
    cv::Value value(int column) const;
    cv::Value value(const QString &name) const;

private:
    friend class MdbFile;
    struct Impl;
    explicit MdbCursor(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// A real Access file (Jet 3 or Jet 4), opened read-only through libmdb to import another
// collection from it. Nothing is ever written to the file.
class MdbFile
{
public:
    // Throws cv::Error 3024 when the file is missing, 3343 when it is not a readable Jet file.
    static std::unique_ptr<MdbFile> open(const QString &path);
    ~MdbFile();
    MdbFile(const MdbFile &) = delete;
    MdbFile &operator=(const MdbFile &) = delete;

    // True when the first bytes carry a Jet or ACE signature.
    static bool isJetFile(const QString &path);

    QString path() const;
    // User tables in catalogue order (system tables left out).
    QStringList tables() const;
    // The table's columns in their order; throws cv::Error 3078 for an unknown table.
    QList<MdbColumn> columns(const QString &table) const;
    std::unique_ptr<MdbCursor> openTable(const QString &table) const;

private:
    struct Impl;
    explicit MdbFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace Dao

#pragma once

#include "TableDef.h"

#include "Value.h"

namespace Dao {

class Recordset;

// One column of a recordset's current record (Recordset.Fields(i)). It stays valid while
// its recordset is open and follows the current record as the recordset moves.
//
//   rs.field("Titre").value();     rs["titre"].value();     rs.value("titre");
//   rs.field("vu") = cv::Value("1");    rs.setValue("vu", "1");   // between edit() and update()
class Field
{
public:
    Field(Recordset *owner, int column, FieldDef def) : m_owner(owner), m_column(column), m_def(std::move(def)) {}

    const QString &name() const { return m_def.name; }
    DataType type() const { return m_def.type; }
    int size() const { return m_def.size; }
    bool required() const { return m_def.required; }
    bool allowZeroLength() const { return m_def.allowZeroLength; }
    const QString &defaultValue() const { return m_def.defaultValue; }
    int ordinalPosition() const { return m_column; }
    const FieldDef &def() const { return m_def; }

    // The value in the current record (or in the edit buffer during edit()/addNew()).
    // Throws 3021 when there is no current record.
    cv::Value value() const;
    operator cv::Value() const { return value(); }
    // Assigns during edit()/addNew() (3020 otherwise); the value is converted to the column's
    // type (a text that is no number in a numeric column: 3421).
    void setValue(const cv::Value &v);
    Field &operator=(const cv::Value &v) { setValue(v); return *this; }

private:
    Recordset *m_owner;
    int m_column;
    FieldDef m_def;
};

} // namespace Dao

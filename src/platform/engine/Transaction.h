#pragma once

#include "Database.h"

namespace Dao {

// A change of several rows made whole or not at all: begun on construction, undone by the
// destructor unless commit() ran, so an error thrown by any statement leaves the base as it
// was before.
//
//   Dao::Transaction t(db);
//   db.execute("UPDATE k7 SET titre = ? WHERE titre = ?", {nouveau, ancien}, Dao::FailOnError);
//   ...
//   t.commit();
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db) { m_db.beginTrans(); }
    ~Transaction()
    {
        if (!m_fini) {
            try {
                m_db.rollback();
            } catch (...) {
                // The error that brought us here is the one the caller must see.
            }
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        m_db.commitTrans();
        m_fini = true;
    }

private:
    Database &m_db;
    bool m_fini = false;
};

} // namespace Dao

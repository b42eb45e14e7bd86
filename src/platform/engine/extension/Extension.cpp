// The text rule, the Jet functions and the column-rule hooks as a loadable SQLite extension,
// so that a collection base can be checked, read and mended with the stock sqlite3 shell or
// any SQLite tool:  sqlite3 -cmd '.load <build>/lib/libcinariajet' base.mdb
#include "JetSql.h"
#include "SqliteApi.h"

SQLITE_EXTENSION_INIT1

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3 *db, char **,
                                                                              const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    // No fail-mode flag: as in a DAO statement with dbFailOnError, a broken column rule fails
    // the whole statement.
    Dao::JetSql::registerFunctions(db);
    return SQLITE_OK;
}

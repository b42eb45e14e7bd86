#pragma once

// The SQLite interface of the engine's sources. Built into the loadable extension, the same
// sources call SQLite through the routines the host program hands over, so they work in any
// program that loads the extension, whatever SQLite it carries.
#ifdef CV_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

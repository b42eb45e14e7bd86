#pragma once

// The database engine layer: a DAO-like API over SQLite. See Database.h and Recordset.h.
#include "Database.h"
#include "Field.h"
#include "Recordset.h"
#include "TableDef.h"

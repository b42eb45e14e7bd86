#pragma once

// The table recordsets through which a save or an import writes a film's names, links,
// supports, loans and borrowers (Videotheque::RsImportReal ... RsImportLstCompo).
namespace Videotheque {

// Opens the fifteen table recordsets on BaseFilms, each on its index; one still open from an
// earlier call is replaced. A missing table or index throws, the recordsets opened before it
// staying open.
void OuvreTablesImport();

// Closes the fifteen recordsets; one that is not open is skipped.
void FermeTablesImport();

} // namespace Videotheque

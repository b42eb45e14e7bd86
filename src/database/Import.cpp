/*
 * Opens the fifteen tables of the film base used by the import as shared recordsets, each on its
 * own index, and closes them together.
 */
#include "Import.h"

#include "Error.h"
#include "Videotheque.h"

#include <array>

namespace Videotheque {
namespace {

struct TableImport
{
    // Address of the shared pointer, so that one loop can fill or empty them all.
    std::unique_ptr<Dao::Recordset> *recordset;
    const char *table;
    const char *index;
};

// In the order of opening.
const std::array<TableImport, 15> TablesImport{{
    {&RsImportReal, "real", "real"},
    {&RsImportComposit, "composit", "composit"},
    {&RsImportActeur, "acteur", "acteur"},
    {&RsImportListAct, "listact", "acteur"},
    {&RsImportAnnee, "annee", "annee"},
    {&RsImportPays, "pays", "abv"},
    {&RsImportGenre, "genre", "genre"},
    {&RsImportDivx, "divx", "divxtitre"},
    {&RsImportHistoPret, "histopret", "histotitre"},
    {&RsImportAdresse, "adresse", "nom"},
    {&RsImportK7, "k7", "titre"},
    {&RsImportLstReal, "lstreal", "real"},
    {&RsImportLstPays, "lstpays", "pays"},
    {&RsImportLstGenre, "lstgenre", "genre"},
    {&RsImportLstCompo, "lstcompo", "compo"},
}};

} // namespace

void OuvreTablesImport()
{
    // Tested before the loop, so without a base the recordsets already open stay untouched.
    if (!BaseFilms)
        throw cv::Error(3420, QStringLiteral("Objet invalide ou n'est plus défini."));
    for (const TableImport &t : TablesImport) {
        t.recordset->reset();
        auto rs = BaseFilms->openRecordset(QString::fromLatin1(t.table), Dao::RecordsetType::Table);
        // The shared pointer is filled only once the index is set. If a table fails, its pointer
        // stays null and the earlier ones remain open until FermeTablesImport.
        rs->setIndex(QString::fromLatin1(t.index));
        *t.recordset = std::move(rs);
    }
}

void FermeTablesImport()
{
    for (const TableImport &t : TablesImport)
        t.recordset->reset();
}

} // namespace Videotheque

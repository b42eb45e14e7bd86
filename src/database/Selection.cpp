/*
 * Turns the mode in ModeSelection into an open snapshot and hands it to the main window through
 * shared variables. Each pass picks a source and opens it aside, then adopts it, refuses it, or
 * switches the mode to all films and goes round again. ModeSelection must be set before the call,
 * and for a search SQLSelection and ParametresSelection too.
 */
#include "Selection.h"

#include "Dialogues.h"
#include "Error.h"
#include "Videotheque.h"

using namespace Dialogues;

namespace Videotheque {
namespace {

const QString TitreSelection = QStringLiteral("Sélection des films");

// Not a pure lookup: a mode without a case of its own counts as all films and also resets
// LibelleSelection, so the label follows when the fallback changes the mode.
QString source()
{
    switch (ModeSelection) {
    case SelectionAvecAffiche: return QStringLiteral("avec affiche");
    case SelectionAvecBA: return QStringLiteral("avec ba");
    case SelectionRecherche: return SQLSelection;
    default: break;
    }
    LibelleSelection = QStringLiteral("Tous les films");
    return QStringLiteral("titres");
}

bool estVide(Dao::Recordset &rs)
{
    return rs.bof() && rs.eof();
}

// Makes `rs` the selection of the main window.
void adopte(std::unique_ptr<Dao::Recordset> rs)
{
    // The window lets go of the old recordset first, because the assignment below destroys it.
    if (RsSelection && LieSelection)
        LieSelection(nullptr);
    RsSelection = std::move(rs);
    // A DAO snapshot knows its full count only once its last row has been visited, hence the trip
    // to the end and back.
    if (!estVide(*RsSelection))
        RsSelection->moveLast();
    NbFilmsSelection = RsSelection->recordCount();
    if (!estVide(*RsSelection))
        RsSelection->moveFirst();
    if (LieSelection)
        LieSelection(RsSelection.get());
    RelireSelection = true;
}

} // namespace

void OuvreSelectionFilms()
{
    if (!BaseFilms)
        throw cv::Error(3420, QStringLiteral("Objet invalide ou n'est plus défini."));
    for (;;) {
        // Opened aside: a refused selection leaves the one the main window shows untouched.
        const QString sql = source();
        const Dao::Params parametres = ModeSelection == SelectionRecherche ? ParametresSelection : Dao::Params{};
        auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, parametres);
        if (!estVide(*rs)) {
            adopte(std::move(rs));
            return;
        }
        if (!MajListeFilms) {
            MsgBox(QStringLiteral("Aucun film sélectionné"), vbOKOnly + vbExclamation, TitreSelection);
            RelireSelection = false;
            return;
        }
        if (ModeSelection == SelectionTous) {
            // All films and none left: falling back again would never end.
            MsgBox(QStringLiteral("La base ne contient plus aucun film."), vbOKOnly + vbExclamation, TitreSelection);
            adopte(std::move(rs));
            return;
        }
        MsgBox(QStringLiteral("Aucun film sélectionné. La nouvelle sélection sera 'Tous les films'."),
               vbOKOnly + vbExclamation, TitreSelection);
        // At most one more pass follows: with this mode, an empty result is adopted above.
        ModeSelection = SelectionTous;
    }
}

} // namespace Videotheque

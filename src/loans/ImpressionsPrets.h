#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Dao {
class Database;
}

// The loan printouts' rows: the printed lines go to the print scratch table `jaquette` and the
// heading to the one-row table `infosed`, the same tables the list printouts use.
namespace Videotheque::prets {

// The seven printouts, in the order of the window's choices.
enum class ImpressionPret {
    EnPretEmprunteur,       // what the chosen borrower holds now
    HistoriqueEmprunteur,   // the chosen borrower's whole history
    EnPretParTitres,        // every running loan, by title
    EnPretParNoms,          // every running loan, by borrower
    HistoriqueTitresDates,  // the whole history by title and date
    HistoriqueDatesNoms,    // by date and borrower
    HistoriqueNomsTitres,   // by borrower, title and date
};
inline constexpr int NombreImpressionsPrets = 7;

// The captions of the window's choices.
extern const char *const LegendesImpressionsPrets[NombreImpressionsPrets];

// One printed line, as written into `jaquette`.
struct LigneImpression
{
    QString titre, real, compo, divxtxt;
};

// The heading written into `infosed`.
struct EnteteImpression
{
    QString txted, txted2;
};

EnteteImpression EnteteImpressionPret(ImpressionPret choix, const QString &nom);

// The lines of a printout, read from `histopret`; `nom` (compared without its outer blanks)
// chooses the borrower of the first two.
std::vector<LigneImpression> LignesImpressionPret(Dao::Database &db, ImpressionPret choix, const QString &nom);

// Empties the scratch tables (of the active base, or the private ones while it cannot be
// written), writes the heading with the user's name and the lines. Returns the lines written.
int EcritImpressionPret(Dao::Database &db, ImpressionPret choix, const QString &nom, const QString &utilisateur);

} // namespace Videotheque::prets

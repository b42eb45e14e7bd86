#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Dao {
class Database;
}

// The regeneration of a collection base in three phases: clean-up and normalisation by SQL,
// compaction (the previous file kept as ".bak"), then the rebuild of the name, counter and link
// tables from the film records, with the support flags, the orphan support rows and the
// addition dates brought back in line. Run from the regeneration window, the raw editor and the
// quick deletion (with their progress), and unattended on the main program's command word.
namespace Tools {

// What the windows show of a regeneration; the unattended run passes none.
class SuiviRegeneration
{
public:
    enum class Etat { NonFaite, EnCours, Terminee };
    virtual ~SuiviRegeneration() = default;
    // Phase 0 (clean-up), 1 (compaction) or 2 (rebuild) changes state.
    virtual void phase(int numero, Etat etat) { Q_UNUSED(numero); Q_UNUSED(etat); }
    // The progress bar: `valeur` out of `maximum`.
    virtual void barre(int valeur, int maximum) { Q_UNUSED(valeur); Q_UNUSED(maximum); }
    // The rebuild's count: film `rang` of `total` (rang 0 when it starts).
    virtual void films(int rang, int total) { Q_UNUSED(rang); Q_UNUSED(total); }
    // Lets the window repaint.
    virtual void patiente() {}
};

// Marker of the unattended regeneration, in the data folder.
inline constexpr auto MarqueurRegeneration = "okregen.sav";

// The three phases on the base CheminBaseOutils (file FichierBaseChoisieOutils of the data
// folder), which BaseOutils holds open exclusively on entry; it is closed first. Throws
// cv::Error with a French description when a phase fails: the clean-up and the rebuild each
// run in one transaction, and the compacted copy replaces the base only once it has been
// checked, so a failure or an interruption leaves a base that opens. The base's mark of a
// regeneration under way (MarqueRegeneration) stands from the first phase to the end of the
// last, and stays after a failure.
void NettoieCompacteBase(SuiviRegeneration *suivi = nullptr);

// The clean-up's statements in the Jet dialect, in their order, as phase 1 runs them now.
QStringList InstructionsNettoyage();

// Phase 1 alone, on an open base.
void NettoieBase(Dao::Database &db, SuiviRegeneration *suivi = nullptr);
// Phase 2 alone: compacts the closed base at `chemin`, keeping the previous file as ".bak".
void CompacteBase(const QString &chemin);
// Phase 3 alone, on an open base. The number of films.
int RegenereBase(Dao::Database &db, SuiviRegeneration *suivi = nullptr);

// The addition time of a support from its purchase text: the seconds from 01/01/1970 to the
// date the text gives (a French month and year, or a day/month/year), never below 01/01/1980;
// and the purchase text as it is stored again (month names mended, or `plancher` for a missing
// or too early date).
struct DateAjout
{
    qint64 secondes = 0;
    QString texte;
};
DateAjout DeriveDateAjout(const std::optional<QString> &achat, const QString &plancher);
// The seconds from 01/01/1970 to 01/01/1980.
qint64 PlancherAjout();

// The unattended regeneration of FichierBaseOutils: the three phases with their progress on
// `suivi` (none without a display), no question nor message, "Regeneration Base" set to "0", and
// the marker "okregen.sav" written in every case ("ok", or the failure), so the main program's
// wait always ends. The empty text, or the failure.
QString RegenerationAuto(SuiviRegeneration *suivi = nullptr);
// Writes "okregen.sav" anew in the data folder: "ok", or "erreur : " and `erreur`.
bool EcritMarqueurRegeneration(const QString &erreur);

} // namespace Tools

#pragma once

#include "FenetreImpression.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace Impression {
class Printer;
}

namespace Videotheque {

namespace impression {

// The two label sheets the information sheets of tapes print on: where each label lies on the
// sheet, the settings that say which label is next and where the sheet lies on the page.
struct FeuilleEtiquettes
{
    const char *classe;        // the settings window
    const char *titre;         // its caption
    int nombre;                // labels on the sheet
    int parColonne;            // labels down one column
    double largeur, hauteur;   // one label, millimetres
    double pasColonne;         // from one column's left edge to the next, millimetres
    const char *valeurPosition, *valeurGauche, *valeurHaut; // values of the settings key "Etiquette"
    bool regle;                // the test print draws a rule 3 mm above the bottom edge
};
const FeuilleEtiquettes &FeuilleInfos();  // AVERY J8671, 12 labels in 2 columns of 6
const FeuilleEtiquettes &FeuilleTitres(); // AVERY J8674, 16 labels in 1 column

// Label `numero` (from 1) of the sheet in millimetres from the top left corner of the printable
// area, the sheet lying `gauche` and `haut` millimetres from it. The rows follow every label
// height, the columns every `pasColonne` (the sheet's column pitch without it). The sheet's
// picture in its settings window and the information sheets of tapes place labels at the
// sheet's pitch; the test print puts the columns side by side (TestEtiquette).
QRectF RectEtiquette(const FeuilleEtiquettes &f, int numero, double gauche, double haut,
                     std::optional<double> pasColonne = std::nullopt);
// The outline the test print draws for label `numero`: the columns one label width apart.
QRectF TestEtiquette(const FeuilleEtiquettes &f, int numero, double gauche, double haut);
// Why a label lying at `etiquette` (millimetres from the paper's top left corner, no margin)
// would leave the A4 paper once moved by the margins `gauche` and `haut`: a French message that
// names the label (`quoi`, "l'étiquette du disque") and gives the largest margins that fit, or
// the empty text when it lies wholly on the paper. Every window that places a label by typed
// margins refuses them with it.
QString HorsFeuilleA4(const QRectF &etiquette, double gauche, double haut, const QString &quoi);
// Why label `numero` placed with those margins would not lie wholly on the A4 paper (a French
// message that gives the largest margins that fit), or the empty text when it does.
QString EtiquetteHorsFeuille(const FeuilleEtiquettes &f, int numero, double gauche, double haut);

// The settings of a sheet as stored (defaults label 1 and margins 0 when missing or empty;
// values outside their ranges are brought back into them).
struct ReglageEtiquettes
{
    int position = 1;
    int gauche = 0;
    int haut = 0;
};
ReglageEtiquettes LitReglageEtiquettes(const FeuilleEtiquettes &f);
void EcritReglageEtiquettes(const FeuilleEtiquettes &f, const ReglageEtiquettes &r);

// The test print: the outline of one label (and its rule) drawn on its own page, in the line
// width of the sleeves' cutting lines (printer pixels).
bool ImprimeTestEtiquette(const FeuilleEtiquettes &f, const ReglageEtiquettes &r, int trait, Impression::Printer &p);

} // namespace impression

// "Paramètres étiquettes ...": the next label of a sheet (a picture of the sheet, a click
// selects) and the sheet's margins; "Valider" saves them, the test prints one outline.
class FrmEtiq : public impression::FenetreImpression
{
    Q_OBJECT
public:
    explicit FrmEtiq(const impression::FeuilleEtiquettes &feuille);
    static void AfficheInfos();
    static void AfficheTitres();

    void RecupEtiq();
    void SauveEtiq();
    void Selectionne(int index);
    int Selection() const { return m_selection; }
    impression::ReglageEtiquettes Reglage() const;
    // False, the user told why, when the margins would put the chosen label off the sheet.
    bool MargesAdmises();
    void TestImpression();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    const impression::FeuilleEtiquettes &m_feuille;
    int m_selection = 0;
};

} // namespace Videotheque

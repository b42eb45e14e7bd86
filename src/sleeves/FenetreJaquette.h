#pragma once

#include "ControlTable.h"
#include "Form.h"
#include "SortieImpression.h"
#include "JaquetteDisque.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace Dao {
class Recordset;
}

// What every single-film sleeve window shares: the preview box redrawn at each option
// change, the colour swatches, the title font, the line thickness, the printer, the saved
// options with their confirmation, the year box, and print then close.
namespace Jaquettes {

class Surface;

// The look of the sleeve windows' own controls.
namespace StyleJaquette {
inline constexpr QRgb Blanc = qRgb(255, 255, 255);
inline constexpr QRgb Bleu = qRgb(20, 45, 95);
inline constexpr Forms::FontSpec Normal{"MS Sans Serif", 8.25, false};
inline constexpr Forms::FontSpec Gras{"MS Sans Serif", 8.25, true};
} // namespace StyleJaquette

// The two frames of colour swatches every single-film sleeve window shows in its "Options"
// panel (`SSPanel2`): frames 0 to 4, texts 5 to 10.
namespace LignesCouleursDetail {
using namespace Forms;
inline constexpr FontSpec Ordinaire = StyleJaquette::Normal;
inline constexpr FontSpec GrasCouleurs = StyleJaquette::Gras;
// clang-format off
inline constexpr ControlSpec Lignes[] = {
    {Kind::Frame, "SSFrame2", 0, 120, 2520, 3000, 2130, "Couleur des Cadres", GrasCouleurs, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame2", 1, 3240, 2070, 3000, 2580, "Couleur des Textes", GrasCouleurs, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 0, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 1, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 2, 150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 3, 150, 1350, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 4, 150, 1710, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 0, 540, 300, 2400, 255, "Titre vertical", Ordinaire, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 1, 540, 660, 2400, 255, "Titre horizontal Gauche", Ordinaire, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 2, 540, 1020, 2400, 255, "Titre horizontal Droit", Ordinaire, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 3, 540, 1380, 2400, 255, "Fiche", Ordinaire, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 4, 540, 1740, 2400, 255, "Affiche", Ordinaire, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 5, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 6, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 7, 150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 8, 150, 1350, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 9, 150, 1710, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 10, 150, 2070, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 0, 540, 300, 2400, 255, "Titre vertical", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 1, 540, 660, 2400, 255, "Titre horizontal G", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 2, 540, 1020, 2400, 255, "Titre horizontal D", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 3, 540, 1380, 2400, 255, "Rubriques fiche", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 4, 540, 1740, 2400, 255, "Données fiche", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label7", 5, 540, 2100, 2400, 255, "Utilisateur", Ordinaire, {.container = "SSFrame2", .containerIndex = 1}},
};
// clang-format on
} // namespace LignesCouleursDetail
inline constexpr auto &LignesCouleurs = LignesCouleursDetail::Lignes;

// Where a print goes instead of the printer (tests, or a user who wants a file): a PDF file
// at that path when not empty.
inline QString FichierPdfImpression;

// A field of the current film (RsFilms), the empty text for Null or when there is none.
QString ChampFilm(const char *nom);
bool FilmCourant();
// The current film's `k7` rows in index order; `visite` returns false to stop.
void ParcourtSupports(const std::function<bool(Dao::Recordset &)> &visite);
QString ChampSupport(Dao::Recordset &k7, const char *nom);
// The words of a tape row's technical codes: source, system, format (with `format`), sound
// and version; a code outside its list gives an empty word.
QStringList MotsCodesK7(Dao::Recordset &k7, bool format = true);
// True when the film table stands on the current film (TitreEnCours); otherwise the user is
// told and no sleeve is drawn, so a sleeve never shows another film's data.
bool FilmPret();
// The record of the current film as the main window shows it (captions and pictures).
FicheJaquette FicheCourante();

class FenetreJaquette : public Forms::Form
{
public:
    FenetreJaquette(const Forms::FormSpec &desc, Forms::ControlTable controls);

    // Draws the preview, or the printed sheet while Videotheque::ImpressionJaquette is set.
    virtual void ImprimJaquette() = 0;
    // Writes the options; true when every value was written.
    virtual bool SauveInfosJaquette() = 0;

    const QImage &apercu() const { return m_apercu; }
    const EtatTranche &tranche() const { return m_tranche; }
    // The result of the last print: the PDF written, or the French reason it failed.
    QString pdfImprime() const { return m_pdf; }

protected:
    // The handlers every sleeve window has: the check boxes store their slots (`slotCentrer`
    // -1 when the window has no such box), the swatches 0 to 10, font, printer, save,
    // thickness, print and close.
    void brancheCommun(int slotNumero, int slotCheck2, int slotCentrer, int slotNoirEtBlanc);
    void redessine();
    bool coche(const char *nom) const;
    void afficheTrait();
    void affichePolice();
    void afficheCouleurs();
    void lisAnneeTitre();
    // Data shared by the sleeves: options, fonts, the film's record, the user.
    DonneesJaquette donneesCommunes() const;
    // The medium of the sleeve, which names the printed document.
    virtual SupportDocument supportDocument() const = 0;
    // The preview into `Picture1`, or the sheet onto the printer.
    void dessine(bool paysage, bool noirEtBlanc, const std::function<void(Surface &)> &dessin);

    bool m_charge = false; // the load is over: option changes redraw from now on
    EtatTranche m_tranche;

private:
    void lanceImpression();
    void choisitCouleur(int index);
    void choisitPolice();
    void choisitImprimante();

    QImage m_apercu;
    QString m_pdf;
};

} // namespace Jaquettes

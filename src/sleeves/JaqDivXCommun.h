#pragma once

#include "Form.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the sleeves of video-file discs and the disc labels share: the font-size search, the
// CD jewel case sheet (front, tray card, spines), pictures read from files, the reading of
// their settings, and the window pattern of their option panels.
namespace Jaquettes {

class Surface;

inline constexpr double TwipsParCm = 1440.0 / 2.54;
constexpr double Cm(double c) { return c * TwipsParCm; }
constexpr double Mm(double m) { return m * TwipsParCm / 10.0; }

// The size at which `texte` is not wider than `largeurMax` (in the surface's unit): `debut`,
// then 2 points less each time, never below `minimum`. The surface keeps that size.
inline constexpr double TailleMinimale = 4.0;
double TouveTaille(Surface &s, const QString &texte, double debut, double largeurMax,
                   double minimum = TailleMinimale);

// A picture file, the null picture when it is missing or unreadable (the drawing leaves it out).
QImage ChargeImage(const QString &chemin);
// A picture's size reduced, never enlarged, to fit a box, proportions kept.
QSizeF TailleReduite(const QSizeF &naturelle, double wmax, double hmax);
// A picture's natural size in twips (its own resolution, 96 dpi when it has none).
QSizeF TailleNaturelle(const QImage &image);

// A number of a setting: the leading decimal number, read with a point or a comma as the
// decimal mark (a value written by a French locale reads back whole); 0 for anything else.
double NombreReglage(const QString &texte);
// A number as the settings keep it: decimal text with a point.
QString TexteReglage(double nombre);

// Keeps the film table's index and current film while a window or a drawing seeks other
// films, and puts them back when it ends.
class SignetFilms
{
public:
    SignetFilms();
    ~SignetFilms();
    SignetFilms(const SignetFilms &) = delete;
    SignetFilms &operator=(const SignetFilms &) = delete;

private:
    QString m_index;
    std::optional<qint64> m_signet;
};
// Seeks `titre` as stored in the film table on its "titre" index; true when found. A failure
// of the base reads as not found.
bool CherchFilm(const QString &titre);

// The CD jewel case sheet on a page of `page` twips: a 12 × 12 cm front and, at its right, the
// 15 × 11.6 cm tray card folded at two 0.6 cm spines, the whole 27 × 12 cm centred.
struct FeuilleCD
{
    double x0 = 0, y0 = 0;
    explicit FeuilleCD(const QSizeF &page);
    double dos() const { return x0 + Cm(12.6); }     // left edge of the back face (13.8 cm wide)
    double bas() const { return y0 + Cm(11.6); }     // bottom edge of the tray card
};
// The outlines of the sheet: the front in `cadreFace`, the tray card and its two fold lines
// in `cadreDos`.
void DessineFeuilleCD(Surface &s, const FeuilleCD &f, const QColor &cadreFace, const QColor &cadreDos);
// The title read upwards on both spines, in Arial, centred across each spine and along it.
void TitresTranchesCD(Surface &s, const FeuilleCD &f, const QString &titre, double taille, const QColor &couleur);
// A text printed centred across [gauche, gauche + largeur] with its top at `y`.
void ImprimeCentre(Surface &s, const QString &texte, double gauche, double largeur, double y);

// What every sleeve window's option controls do: the colour dialog on swatch `SSRibbon1(index)`
// (the colour goes to slot `index` of the options array, the swatch shows it and is raised
// again); the font dialog on PoliceJaquette (true when another font was chosen; `Label4`
// shows it); the printer dialog (the choice becomes the program's printer, shown by
// `Label1`); `Label4` the font, `Label5` and `Label6` the line thickness.
void ChoisitCouleurJaquette(Forms::Form &f, int index);
// The same for a window that keeps its colours in an array of its own: the colour chosen
// goes to `reference`; true when one was chosen.
bool ChoisitCouleurJaquette(Forms::Form &f, int index, qint64 &reference);
bool ChoisitPoliceJaquette(Forms::Form &f);
void ChoisitImprimanteJaquette(Forms::Form &f);
void AffichePoliceJaquette(Forms::Form &f);
void AfficheTraitJaquette(Forms::Form &f);
// "Sauvegarder la configuration": the confirmation only when every value was written (`ecrit`),
// otherwise the failure, told in French.
void ConfirmeSauvegardeJaquette(Forms::Form &f, bool ecrit);

// The window pattern of the video-file sleeves and disc labels: colour swatches that keep
// their colour in a slot of the options array, the font label, the line thickness, the
// printer, the saved settings with their confirmation, the preview drawn into `Picture1` at
// a scale, and print then close. The print goes to Videotheque's printer, or to
// FichierPdfImpression when set; with no printer installed, to a PDF.
class FenetreDivX : public Forms::Form
{
public:
    FenetreDivX(const Forms::FormSpec &desc, Forms::ControlTable controls);

    // Draws the preview, or prints while Videotheque::ImpressionJaquette is set.
    virtual void ImprimJaquette() = 0;
    // Writes the settings; true when every value was written.
    virtual bool SauveInfosJaquette() = 0;

    const QImage &apercu() const { return m_apercu; }
    QString pdfImprime() const { return m_pdf; }
    // Print then close ("Imprimer").
    void ImprimeEtFerme();

protected:
    using Dessin = std::function<void(Surface &, const QSizeF &pageTwips)>;
    // The swatches `SSRibbon1(i)` for i in `index`, `Command3` printer, `Command4` save,
    // `Command5` font (into Videotheque::PoliceJaquette), the thickness up-down `trait`,
    // and `ButtonEx1` print / close.
    void brancheOptions(const std::vector<int> &index, const char16_t *trait);
    void afficheCouleurs(const std::vector<int> &index);
    void affichePolice() { AffichePoliceJaquette(*this); }
    void afficheTrait() { AfficheTraitJaquette(*this); }
    bool coche(const char16_t *nom) const;
    void redessine();
    // The preview into `Picture1` (its size in twips), the sheet drawn at `echelle` of its
    // printed size; or the printed page (A4, landscape or portrait).
    void dessine(bool paysage, bool noirEtBlanc, double echelle, const QSizeF &pageApercu, const Dessin &dessin);
    virtual void avantFermeture() {}
    // Before a print or a save: false, the user told why, when what the window holds cannot
    // be printed as it stands.
    virtual bool reglagesAdmis() { return true; }
    // What a print is named after (its PDF file when no printer is installed).
    virtual QString nomDocument() const;

    bool m_charge = false;

private:
    QImage m_apercu;
    QString m_pdf;
};

} // namespace Jaquettes

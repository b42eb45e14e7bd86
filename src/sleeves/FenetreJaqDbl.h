#pragma once

#include "ControlTable.h"
#include "Form.h"
#include "SortieImpression.h"

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QStringList>

#include <array>
#include <functional>

class QListWidget;

namespace Jaquettes {

class Surface;

// The captions of the colour swatches 0 to 12 (labels `Label2` of the same index).
using LibellesCouleurs = std::array<const char *, 13>;

// The two colour frames of the two-film windows, inside the panel SSPanel2 from `haut` down:
// "Couleur des Cadres" with swatches 0 to 4 and "Couleur des Textes" with swatches 5 to 12,
// each swatch (`SSRibbon1`) beside its label.
constexpr std::array<Forms::ControlSpec, 28> CadresCouleurs(int haut, const LibellesCouleurs &libelles)
{
    using namespace Forms;
    constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
    constexpr FontSpec Normal{"MS Sans Serif", 8.25};
    std::array<ControlSpec, 28> t{};
    std::size_t n = 0;
    t[n++] = {Kind::Frame, "Frame2", -1, 120, haut, 2700, 2700, "Couleur des Cadres", Gras, {.container = "SSPanel2"}};
    for (int i = 0; i < 5; ++i) {
        t[n++] = {Kind::Label, "Label2", i, 120, 270 + 330 * i, 2000, 255, libelles[static_cast<std::size_t>(i)], Normal,
                  {.container = "Frame2", .style = Style::Transparent}};
        t[n++] = {Kind::Ribbon, "SSRibbon1", i, 2160, 240 + 330 * i, 420, 300, nullptr, {}, {.container = "Frame2"}};
    }
    t[n++] = {Kind::Frame, "Frame3", -1, 2940, haut, 2760, 2700, "Couleur des Textes", Gras, {.container = "SSPanel2"}};
    constexpr int ordre[] = {5, 6, 7, 8, 9, 11, 12, 10};
    for (int r = 0; r < 8; ++r) {
        const int i = ordre[r];
        t[n++] = {Kind::Label, "Label2", i, 120, 270 + 290 * r, 2100, 255, libelles[static_cast<std::size_t>(i)], Normal,
                  {.container = "Frame3", .style = Style::Transparent}};
        t[n++] = {Kind::Ribbon, "SSRibbon1", i, 2220, 240 + 290 * r, 420, 260, nullptr, {}, {.container = "Frame3"}};
    }
    return t;
}

// Tables of rows put end to end.
template<std::size_t A, std::size_t B>
constexpr std::array<Forms::ControlSpec, A + B> Joint(const std::array<Forms::ControlSpec, A> &a,
                                                      const std::array<Forms::ControlSpec, B> &b)
{
    std::array<Forms::ControlSpec, A + B> t{};
    for (std::size_t i = 0; i < A; ++i)
        t[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        t[A + i] = b[i];
    return t;
}

// What the two-film sleeve windows (disc and tape) share: the two titles of List1 and their
// order (arrows and drops on the preview), the colour swatches, the title font, the printer,
// the confirmation of a saved configuration, the preview drawn into Picture1 and the sheet
// printed on the program's printer (or into a PDF file when there is none).
class FenetreJaqDbl : public Forms::Form
{
    Q_OBJECT
public:
    FenetreJaqDbl(const Forms::FormSpec &desc, Forms::ControlTable controls);

    // Film order: the selected title one place down or up; a title dropped on the preview at
    // `position` (pixels of the preview box).
    void descend();
    void monte();
    void deposeTitre(const QString &titre, QPointF position);

    QStringList titres() const;
    QImage apercu() const { return m_apercu; }
    // Prints into this PDF file rather than on the printer.
    void setFichierPdf(const QString &fichier) { m_fichierPdf = fichier; }

    // Redraws the preview (nothing while the window loads).
    void ImprimJaquette();
    // Prints the sleeve and closes the window; false, with the reason told, when the printer
    // or the PDF file refused (the window then stays open).
    bool ImprimeEtFerme();

protected:
    // The window's drawing on a surface: the preview's zoom and box, or paper.
    virtual void dessine(Surface &surface, bool papier) = 0;
    // The preview box's sleeve size in twips, to centre it.
    virtual QSizeF tailleApercu() const = 0;
    virtual QPageLayout::Orientation orientation() const = 0;
    virtual bool noirEtBlanc() const = 0;
    // True when the preview's halves are its left and right halves.
    virtual bool moitiesCoteACote() const = 0;
    // The medium of the sleeve, which names the printed document.
    virtual SupportDocument supportDocument() const = 0;

    // Fills List1 with slots 1 and 2 of TitresChoisis; true when one title holds its own year.
    bool chargeTitres();
    // The colour dialog on swatch `index` of SSRibbon1; the colour chosen goes to `reference`.
    void choisitCouleur(int index, qint64 &reference);
    void choisitPolice(QString &police);
    void choisitImprimante();
    void montrePolice(const QString &police);
    // Tells whether the options were all written.
    bool confirmeSauvegarde(bool ecrit);
    // Connects the film order, the printer, the font, the buttons and the drops.
    void relieCommuns(std::function<void()> sauve, std::function<void()> police);

    // Activation draws the preview (the load draws nothing); unloading keeps the position.
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

    bool m_chargement = true;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void deplace(int sens);
    QImage m_apercu;
    QString m_fichierPdf;
};

} // namespace Jaquettes

#pragma once

#include "Form.h"

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QStringList>

#include <functional>

namespace Jaquettes {

class Surface;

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

    bool m_chargement = true;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void deplace(int sens);
    QImage m_apercu;
    QString m_fichierPdf;
};

} // namespace Jaquettes

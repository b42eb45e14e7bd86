#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace Forms {
class Form;
}

// Where the sleeves are drawn: the preview picture and the A4 sheet of the printer (or a PDF
// file when asked, or when the machine has no printer).
namespace Jaquettes {

class Surface;

// A white preview picture of that size in pixels, at the screen's 96 dots per inch.
QImage ImageApercu(const QSize &pixels);

// The program's printer: the system's default printer, empty when there is none.
QString NomImprimante();
// The printer a window shows in its label `Label1`.
QString Label1Imprimante(const Forms::Form *fenetre);

// One A4 sheet drawn by `dessin` on a surface in twips, at full size from the sheet's top
// left corner: on the printer `imprimante` (the default one when empty), or into the PDF
// file `pdf` when it is given or no printer exists (then in the documents folder, under
// "Jaquette.pdf"). Returns the PDF file written, empty when the sheet went to a printer.
QString ImprimeSurPapier(const QString &imprimante, bool paysage, bool noirEtBlanc, const QString &pdf,
                         const std::function<void(Surface &)> &dessin);

} // namespace Jaquettes

#pragma once

#include "FenetreImpression.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace Impression {
class Printer;
}

namespace Videotheque {

namespace impression {

// The print formats of a poster: 0 "Normal" (the largest size of the picture's proportions that
// fits the printable area, centred), 1 to 4 the sleeves of DVD and Blu-Ray cases printed at
// their exact size from the top left corner of the printable area.
inline constexpr int FormatsAffiche = 5;
QString LibelleFormatAffiche(int format);
// Long side and short side in millimetres of a case format (1 to 4).
QSizeF TailleFormatAffiche(int format);

// Landscape when the picture is wider than high (a square prints in portrait).
bool AfficheEnPaysage(const QSize &image);
// Where the picture goes on a printable area of `zone` millimetres, in millimetres.
QRectF PlaceAffiche(int format, const QSize &image, const QSizeF &zone);

// Prints the picture alone on an A4 sheet in the format; false with p.erreur() when the
// printer fails, false with nothing begun when the picture is empty.
bool ImprimeAffiche(const QImage &image, int format, bool noirEtBlanc, Impression::Printer &p);

} // namespace impression

// "Impression affichette": the picture of the current film stored in ImageAImprimer, printed
// at page size or at the size of a case's sleeve.
class frmAffichette : public impression::FenetreImpression
{
    Q_OBJECT
public:
    frmAffichette();
    static void Affiche();

    int Format() const;
    QImage Image() const { return m_image; }
    void setImage(const QImage &image);
    // Prints on the program's printer (a PDF when there is none), then closes; a failure is told.
    void ImprimeAffichette();

protected:
    void Form_Load() override;

private:
    void TauxW(int largeurMax, int hauteurMax);
    QImage m_image;
};

} // namespace Videotheque

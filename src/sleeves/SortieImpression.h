#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Forms {
class Form;
}

// Where the sleeves are drawn: the preview picture and the A4 sheet of the program's printer
// (or a PDF file when asked, or when the machine has no printer), through the Printer facade.
namespace Jaquettes {

class Surface;

// A white preview picture of that size in pixels, at the screen's 96 dots per inch.
QImage ImageApercu(const QSize &pixels);

// The printer a window shows in its label `Label1`.
QString Label1Imprimante(const Forms::Form *fenetre);

struct ResultatImpression
{
    bool reussi = false;
    QString erreur;     // French, when the device refused
    QString fichierPdf; // the PDF written, empty when the sheet went to a printer
    bool sansImprimante = false; // a PDF written because no printer is installed
};

// The name of a printed document: its kind and what it shows ("Jaquette - LES TONTONS
// FLINGUEURS"); with no printer, its PDF file is named after it (made a file name, numbered
// when that file exists). Of many titles it holds as many whole ones as a file name does,
// then how many it leaves out ("… - A, B et 9 autres").
QString NomDocument(const QString &genre, const QString &titre);
QString NomDocument(const QString &genre, const QStringList &titres);

// The medium a sleeve or a disc label is made for: it names the kind of the document.
enum class SupportDocument { Aucun, DVD, DVDHD, BluRay, K7, DivX };
// The medium of a disc window's type: 2 DVD HD, 3 Blu-Ray, any other a DVD.
SupportDocument SupportDuType(int iType);
// The name of a sleeve or a label: its kind with its medium, then every film it shows, in
// the order of the sheet ("Jaquette DVD - ALIEN", "Jaquette K7 - ALIEN, BRAZIL", "Etiquette
// DivX - ..."; `genre` "Jaquette" or "Etiquette"), so that two prints of different kinds or
// films never share a name.
QString NomDocument(const QString &genre, SupportDocument support, const QStringList &titres);

// One A4 sheet drawn by `dessin` on a surface in twips, at full size from the top left
// corner of the printable area: on the printer `imprimante` (the program's printer when
// empty or not installed), or into the PDF file `pdf` when it is given; with no printer at
// all, a PDF of its own in the documents folder named after `document`.
ResultatImpression ImprimeSurPapier(const QString &imprimante, const QString &document, bool paysage, bool noirEtBlanc,
                                    const QString &pdf, const std::function<void(Surface &)> &dessin);
// The same, the drawing also given the printable area of the sheet in twips.
ResultatImpression ImprimeSurPapier(const QString &imprimante, const QString &document, bool paysage, bool noirEtBlanc,
                                    const QString &pdf,
                                    const std::function<void(Surface &, const QSizeF &zoneTwips)> &dessin);
// Tells the user what became of the sheet: the device's refusal, or the PDF file written in
// place of the page because no printer is installed (`quoi` names it: "la jaquette" ...).
// Nothing when it went where it was asked.
void SignaleImpression(const ResultatImpression &r, QWidget *parent, const QString &quoi = QStringLiteral("la jaquette"));

} // namespace Jaquettes

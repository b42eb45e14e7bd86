#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace Impression {
class Apercu;
class Printer;

// A document whose pages are counted before they are drawn, each drawn on demand: the preview
// draws the pages it shows, the print draws them in turn.
class Pages
{
public:
    virtual ~Pages() = default;
    // Lays the pages out for the printer's present paper and orientation.
    virtual void miseEnPage() = 0;
    virtual int nombre() const = 0;
    // Draws page `page` (from 0) with `pt`, in the printer's device pixels from the top left
    // of its printable area.
    virtual bool dessine(QPainter &pt, int page) = 0;
    // False while the document is still being written: its pages so far are shown, it cannot
    // be printed yet.
    virtual bool complet() const { return true; }
};
} // namespace Impression

// Printing: the program's own printer (a setting, never the system's default printer changed),
// or a PDF file when asked or when no printer is installed; pages drawn with a QPainter in
// device pixels, placed with the twips and millimetre helpers below.
namespace Impression {

inline constexpr double TwipsParPouce = 1440.0;
inline constexpr double MmParPouce = 25.4;

constexpr double MmEnTwips(double mm) { return mm * TwipsParPouce / MmParPouce; }
constexpr double TwipsEnMm(double twips) { return twips * MmParPouce / TwipsParPouce; }
constexpr double TwipsEnPixels(double twips, int dpi) { return twips * dpi / TwipsParPouce; }
constexpr double PixelsEnTwips(double pixels, int dpi) { return pixels * TwipsParPouce / dpi; }
constexpr double MmEnPixels(double mm, int dpi) { return mm * dpi / MmParPouce; }
constexpr double PixelsEnMm(double pixels, int dpi) { return pixels * MmParPouce / dpi; }

// The printer setting: value "Imprimante" of the main settings key "Cinaria".
inline const QString ValeurImprimante = QStringLiteral("Imprimante");

// The installed printers, in the system's order.
QStringList Imprimantes();
// The printer name the settings keep (installed or not), the empty text when none.
QString ImprimanteReglee();
// Keeps `nom` as the program's printer; false when the setting cannot be written.
bool RegleImprimante(const QString &nom);
// The program's printer: the one the settings keep while it is installed, else the system's
// default printer; the empty text when no printer is installed (printouts then go to PDF).
QString ImprimanteDuProgramme();

class Printer
{
public:
    // Targets the program's printer, or a PDF file in the documents folder named after the
    // document's title when no printer is installed. A4 portrait, colour.
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Target choice, before commence().
    void choisitImprimante(const QString &nom);
    void choisitPdf(const QString &fichier);
    bool versPdf() const;
    // The PDF file written; the empty text when printing to a printer.
    QString fichierPdf() const;
    // What the user knows the target by: the printer's name, or the PDF file's path.
    QString nomPeripherique() const;

    // Page setup, before commence().
    void setTitre(const QString &titre);
    QString titre() const;
    void setPapier(QPageSize::PageSizeId papier);
    void setOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation orientation() const;
    void setCouleur(bool couleur);

    // One document (one print job): commence, draw, nouvellePage ..., termine. Each returns
    // false with erreur() set when the device refuses.
    bool commence();
    bool nouvellePage();
    bool termine();
    // Drops the document being drawn (a printer job is cancelled, a PDF file removed).
    void abandonne();
    bool actif() const;
    // Pages begun in the current or last document.
    int pages() const;

    // Drawing on the current page, between commence() and termine(). The origin is the top
    // left corner of the printable area (of the paper on a PDF), in device pixels.
    QPainter &painter();
    int resolution() const;
    // The printable area in millimetres, twips and device pixels (before commence(), the
    // paper's size).
    QSizeF tailleMm() const;
    QSizeF tailleTwips() const;
    QSizeF taillePixels() const;
    // Lengths, points and rectangles given in twips or millimetres, in device pixels.
    double twips(double t) const;
    double mm(double m) const;
    QRectF rectTwips(double x, double y, double largeur, double hauteur) const;
    QRectF rectMm(double x, double y, double largeur, double hauteur) const;

    // The French reason of the last failure; empty after a success.
    QString erreur() const;
    // Shows erreur() in a message box titled `titre`.
    void signaleErreur(const QString &titre, QWidget *parent = nullptr) const;

    // Draws a whole document through `dessin` (which draws the first page and calls
    // nouvellePage() for the next) onto the target. False with erreur() when the device
    // refused or the drawing returned false.
    using Dessin = std::function<bool(Printer &)>;
    bool imprime(const Dessin &dessin);
    // Shows the pages `dessin` draws in a preview window (no printer needed), which can print
    // them on the target. False with erreur() when a drawing failed.
    bool apercu(const Dessin &dessin, QWidget *parent = nullptr);

    // The same for a document of counted pages: laid out once the target is ready, its pages
    // drawn in turn (a progress bar shows a long print, which can be cancelled), or shown in
    // the preview window, which draws a page when it comes into view.
    bool imprime(Pages &pages, QWidget *parent = nullptr);
    bool apercu(Pages &pages, QWidget *parent = nullptr);
    // The same preview window, not yet shown, for a document still being written (its owner
    // tells it with `Apercu::actualise()`); null with erreur() when the target cannot be set
    // up. Once the window is closed, finApercu() is the result apercu() gives.
    std::unique_ptr<Apercu> ouvreApercu(Pages &pages, QWidget *parent = nullptr);
    bool finApercu();

    // The device itself, for the drawings that need Qt's own printing routines.
    QPrinter &peripherique();

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};

} // namespace Impression

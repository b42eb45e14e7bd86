#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QPrinter;

namespace Impression {

class Pages;

// The print preview window of a document whose pages are counted beforehand: the page count is
// shown at once and a page is drawn only when it comes into view (at the view's scale; the
// images of the last few pages drawn are kept, a page further behind is drawn again). The window has the tools of Qt's preview: fit width or
// page, zoom, portrait or landscape, first, previous, page number, next and last page, one
// page, facing pages or all pages, page setup, print; End, Home, Page Down and Page Up page
// through it. A last page asked while the document is still being written is shown as it grows.
class Apercu : public QDialog
{
    Q_OBJECT

public:
    // `imprime` prints the document (the button "Imprimer"); `printer` gives the paper, the
    // orientation and the resolution the pages are drawn at.
    Apercu(Pages &pages, QPrinter &printer, std::function<void()> imprime, QWidget *parent = nullptr);
    ~Apercu() override;

    // The document's pages changed (more of them, or the whole document once written): shown
    // again from the current page; the print waits for the whole document.
    void actualise();
    // A line under the pages saying how far a document still being written has gone.
    void indique(const QString &texte);
    bool complet() const;

    int pageCourante() const;
    // Pages drawn since the window opened (a page drawn again at another scale counts again).
    int pagesDessinees() const;
    // The page count shown beside the page number.
    QString texteNombrePages() const;

Q_SIGNALS:
    // A page was drawn on screen (its number from 1).
    void pageAffichee(int page);

protected:
    // End, Home, Page Down and Page Up page through the document.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};

} // namespace Impression

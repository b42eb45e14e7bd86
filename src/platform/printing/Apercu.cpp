/*
 * Shows a document's pages in a zoomable view and draws a page only when the view paints its
 * sheet. The mutable state sits in Etat: construit() reads the page count, place() lays the sheets
 * out on a grid, ajusteVue() sets the scale and montre() scrolls to a page. Painting goes the
 * other way, from Planche through dessineFeuille() to rendu(), which keeps the last images. Moving
 * the scroll bar calls suitDefilement(), which may change the current page, so the steps that
 * touch the scene or the scale keep the page number aside first. After a change of paper, the
 * document's miseEnPage() comes before construit().
 */
#include "Apercu.h"

#include "Printer.h"

#include <QActionGroup>
#include <QCache>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace Impression {

namespace {

// The texts are looked up in the translation context of Qt's own preview, so Qt's catalogue serves
// them when it is loaded; without one the English text comes back as it is.
QString Tr(const char *texte) { return QCoreApplication::translate("QPrintPreviewDialog", texte); }

// The icons of Qt's own preview: the theme's when it has them, else the ones Qt carries.
QIcon Icone(const QString &nom)
{
    const QString dossier = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/");
    QIcon icone = QIcon::fromTheme(nom);
    icone.addFile(dossier + nom + QStringLiteral("-24.png"), QSize(24, 24));
    icone.addFile(dossier + nom + QStringLiteral("-32.png"), QSize(32, 32));
    return icone;
}

// The view's scale changes follow the window, as in Qt's own preview.
class Vue : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;
    // Empty until the window's constructor fills it, so a resize that comes earlier changes
    // nothing.
    std::function<void()> redimensionne;

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        // The base class goes first: it settles the bars for the new size before the scale is
        // worked out from the viewport.
        QGraphicsView::resizeEvent(e);
        if (redimensionne)
            redimensionne();
    }
};

} // namespace

// The widgets are made by the window's constructor, which must fill every pointer before its first
// call to construit(). Lengths in the scene are points, 72 to the inch; pages are counted from 1
// in courante and from 0 in the functions that place or draw them.
struct Apercu::Etat
{
    // Largeur and Page work the scale out again at each resize and change of layout; Libre leaves
    // the scale the user chose.
    enum class Zoom { Largeur, Page, Libre };
    enum class Mode { Une, Vis, Toutes };

    Apercu *q;
    // The document and the printer are the caller's and must outlive the window.
    Pages &pages;
    QPrinter &printer;
    std::function<void()> imprime;
    Vue *vue = nullptr;
    QGraphicsScene *scene = nullptr;
    class Planche;
    Planche *planche = nullptr; // the scene's
    // The sheets stand in the places of a grid of `colonnes`, the first at `premierePlace`
    // (the facing pages leave the first place empty); `etendue` holds every sheet.
    int feuilles = 0;
    int colonnes = 1;
    int premierePlace = 0;
    QRectF etendue;
    QComboBox *zoom = nullptr;
    QLineEdit *numero = nullptr;
    QLabel *nombre = nullptr;
    QIntValidator *validateur = nullptr;
    QLabel *etat = nullptr;     // how far a document still being written has gone
    QAction *imprimer = nullptr;
    QAction *portrait = nullptr, *paysage = nullptr;
    QAction *largeur = nullptr, *page = nullptr;
    QAction *une = nullptr, *vis = nullptr, *toutes = nullptr;
    Zoom modeZoom = Zoom::Largeur;
    Mode mode = Mode::Une;
    int courante = 1;
    // Goes up for each image made, not for each one shown again from the cache.
    int dessinees = 0;
    // The last page was asked while the document was still being written: it is the page shown
    // as the document grows, until another page is asked.
    bool finDemandee = false;
    bool ajuste = false;
    struct Rendu
    {
        QImage image;
        // Image pixels a point when the image was drawn; asked at another scale, the page is drawn
        // again.
        double echelle = 0;
    };
    // The pages drawn last, by the bytes of their images: 8 MB, or three pages of the size
    // shown (a dozen pages at 107% held 50 MB).
    static constexpr qsizetype OctetsRendus = 8 << 20;
    // Keyed by the page from 0. The cache owns the images and deletes those it drops, so a
    // reference from rendu() is good only until the next insertion or clearing.
    QCache<int, Rendu> rendus{OctetsRendus};

    Etat(Apercu *apercu, Pages &p, QPrinter &pr, std::function<void()> i)
        : q(apercu), pages(p), printer(pr), imprime(std::move(i))
    {
    }

    // The whole sheet, margins included, in the printer's present orientation.
    QSizeF papier() const { return printer.paperRect(QPrinter::Point).size(); }

    // The page drawn at `echelle` image pixels a point, from the printer's own geometry: its
    // fonts take the printer's resolution, the painter brings them down to the image.
    const QImage &rendu(int n, double echelle)
    {
        // The scale comes out of matrix products, hence the tolerance instead of an exact
        // comparison.
        if (Rendu *r = rendus.object(n); r && std::abs(r->echelle - echelle) < 1e-6)
            return r->image;
        const QSizeF taille = papier() * echelle;
        auto *r = new Rendu;
        r->echelle = echelle;
        // Rounded up and never under one pixel, as a null image cannot be painted on. An A4 sheet
        // of 595 by 842 points at 1.5 gives 893 by 1263 pixels.
        r->image = QImage(std::max(1, int(std::ceil(taille.width()))), std::max(1, int(std::ceil(taille.height()))),
                          QImage::Format_RGB32);
        r->image.fill(Qt::white);
        const double resolution = printer.resolution();
        // The image claims the printer's resolution, so a font sized in points takes as many
        // pixels here as on paper. At 1200 dots an inch that is 47244 dots a metre.
        r->image.setDotsPerMeterX(qRound(resolution / 0.0254));
        r->image.setDotsPerMeterY(qRound(resolution / 0.0254));
        {
            QPainter pt(&r->image);
            pt.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            // Brings printer pixels to image pixels. At 600 dots an inch and 2 image pixels a
            // point the factor is 0.24, so a sheet 4960 pixels wide on the printer covers about
            // 1190 in the image.
            const double facteur = echelle * 72.0 / resolution;
            pt.scale(facteur, facteur);
            const QRectF feuille = printer.paperRect(QPrinter::DevicePixel);
            const QRectF zone = printer.pageRect(QPrinter::DevicePixel);
            // The page's coordinates start at the corner of the printable area, the image at the
            // corner of the paper.
            pt.translate(zone.topLeft() - feuille.topLeft());
            pages.dessine(pt, n);
        }
        ++dessinees;
        const qsizetype octets = std::max<qsizetype>(1, r->image.sizeInBytes());
        // QCache deletes at once an object that costs more than its limit, and the last line of
        // this function reads the image back. One of 893 by 1263 pixels takes about 4.5 MB, so the
        // limit then rises from 8 to 13.5 MB.
        rendus.setMaxCost(std::max(OctetsRendus, 3 * octets));
        rendus.insert(n, r, octets);
        // A directly connected slot runs here, during the view's painting and before the image is
        // read back: it must leave the cache alone, which actualise() does not.
        Q_EMIT q->pageAffichee(n + 1);
        return rendus.object(n)->image;
    }

    // A fiftieth of the paper's width, 11.9 points for A4. The shadow takes half of that, so it
    // stays inside the sheet's cell.
    double bord() const { return papier().width() / 50; }
    QSizeF cellule() const { return papier() + QSizeF(2 * bord(), 2 * bord()); }
    // The top left corner of page `i`'s paper, from 0.
    QPointF origine(int i) const
    {
        // Facing pages have two columns and a first place of 1: page 0 goes to place 1, right of
        // the first row, page 1 to place 2, left of the second, and page 2 to place 3 beside it.
        const int k = i + premierePlace;
        const QSizeF c = cellule();
        return {(k % colonnes) * c.width(), (k / colonnes) * c.height()};
    }
    // Page `i`'s sheet: its paper and the margin around it that holds its shadow.
    QRectF feuille(int i) const { return {origine(i) - QPointF(bord(), bord()), cellule()}; }
    // The pages [first, end) of the rows `r` meets.
    std::pair<int, int> rangsDe(const QRectF &r) const
    {
        // A row starts one margin above its paper, hence the margin added before the division.
        // With A4 cells 865.8 points high, a rectangle from 900 to 1800 meets rows 1 and 2.
        const double h = cellule().height();
        const int haut = int(std::floor((r.top() + bord()) / h));
        const int bas = int(std::floor((r.bottom() + bord()) / h));
        // The empty places before the first page are taken off, then the range is held within the
        // sheets. For facing pages, row 0 gives -1 to 1, which becomes page 0 alone.
        return {std::clamp(haut * colonnes - premierePlace, 0, feuilles),
                std::clamp((bas + 1) * colonnes - premierePlace, 0, feuilles)};
    }

    // One page's sheet, the painter at its paper's corner: its shadow, then its image.
    void dessineFeuille(QPainter *painter, const QRectF &expose, int n, QWidget *widget)
    {
        const QRectF feuille(QPointF(0, 0), papier());
        // The shadow lies outside the paper, so only the exposed part limits it; the clip is
        // narrowed to the paper before the image.
        painter->setClipRect(expose);
        const double ombre = feuille.width() / 100;
        // The shadow is made of three pieces that meet without overlapping: this strip on the
        // right, one below, and a corner that fades in a quarter circle. The strips start a
        // shadow's width in from the paper's corners, which makes the light seem to come from the
        // top left.
        const QRectF droite(feuille.topRight() + QPointF(0, ombre), feuille.bottomRight() + QPointF(ombre, 0));
        QLinearGradient dg(droite.topLeft(), droite.topRight());
        dg.setColorAt(0.0, QColor(0, 0, 0, 255));
        dg.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter->fillRect(droite, QBrush(dg));
        const QRectF bas(feuille.bottomLeft() + QPointF(ombre, 0), feuille.bottomRight() + QPointF(0, ombre));
        QLinearGradient bg(bas.topLeft(), bas.bottomLeft());
        bg.setColorAt(0.0, QColor(0, 0, 0, 255));
        bg.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter->fillRect(bas, QBrush(bg));
        const QRectF coin(feuille.bottomRight(), feuille.bottomRight() + QPointF(ombre, ombre));
        QRadialGradient cg(coin.topLeft(), ombre, coin.topLeft());
        cg.setColorAt(0.0, QColor(0, 0, 0, 255));
        cg.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter->fillRect(coin, QBrush(cg));
        painter->setClipRect(feuille & expose);
        const double ratio = widget ? widget->devicePixelRatioF() : 1.0;
        // Read from the painter, so the image follows the view's zoom, and multiplied by the
        // screen's pixel ratio to stay sharp. A view at 1.5 on a screen of ratio 2 asks for 3
        // image pixels a point.
        const double echelle = painter->worldTransform().mapRect(QRectF(0, 0, 1, 1)).width() * ratio;
        if (echelle <= 0)
            return;
        // The image was rounded up to whole pixels; drawing it into the paper's rectangle brings
        // it back to the exact size.
        painter->drawImage(feuille, rendu(n, echelle));
    }

    // Every sheet in one item, each drawn when it is shown: an item a page held about
    // 1.7 KB in the scene, 3.6 MB at 2,000 pages.
    class Planche : public QGraphicsItem
    {
    public:
        explicit Planche(Etat &etat) : m_etat(etat)
        {
            // The pages' images are already kept in rendus; a pixmap of the item would hold them
            // twice.
            setCacheMode(NoCache);
            setFlag(ItemUsesExtendedStyleOption); // the part shown, not the whole planche
        }
        QRectF boundingRect() const override { return m_etat.etendue; }
        void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
        {
            const QRectF expose = option->exposedRect;
            const auto [debut, fin] = m_etat.rangsDe(expose);
            for (int i = debut; i < fin; ++i) {
                // rangsDe() gives whole rows. With several columns, a sheet of the row may be
                // outside the view, and its page must not be drawn for nothing.
                if (!m_etat.feuille(i).intersects(expose))
                    continue;
                const QPointF o = m_etat.origine(i);
                // dessineFeuille() changes the clip and can return early; the save and restore
                // here undo that before the next sheet.
                painter->save();
                painter->translate(o);
                m_etat.dessineFeuille(painter, expose.translated(-o), i, widget);
                painter->restore();
            }
        }
        // To be called before etendue changes: the scene must learn of the new bounds while
        // boundingRect() still returns the old ones.
        void change() { prepareGeometryChange(); }

    private:
        Etat &m_etat;
    };

    // Takes the document as it now stands: at the opening, after a new layout, and each time a
    // document being written has grown.
    void construit()
    {
        // The same page number may now have other contents or another paper size.
        rendus.clear();
        if (!planche) {
            // Made once and then owned by the scene; later calls only change its bounds, through
            // place().
            planche = new Planche(*this);
            scene->addItem(planche);
        }
        feuilles = pages.nombre();
        // A document still being written has no count yet: its pages so far can be shown.
        const bool complet = pages.complet();
        nombre->setText(complet ? QStringLiteral("/ %1").arg(pages.nombre()) : QStringLiteral("/ …"));
        nombre->setToolTip(complet ? QString() : QStringLiteral("Mise en page en cours : %1 pages prêtes").arg(pages.nombre()));
        if (!validateur) {
            validateur = new QIntValidator(numero);
            numero->setValidator(validateur);
        }
        // With no page yet the range is 1 to 1, not 1 to 0.
        validateur->setRange(1, std::max(1, pages.nombre()));
        imprimer->setEnabled(complet);
        if (complet)
            etat->hide();
        // While the last page is being followed, the current page moves with the count. Otherwise
        // it is kept within it: page 7 becomes 5 when a new layout has only 5 pages, and 1 when
        // there is none.
        courante = finDemandee ? std::max(1, pages.nombre()) : std::clamp(courante, 1, std::max(1, pages.nombre()));
        // Cleared only after the line above has used it, so the finished document still opens on
        // its true last page.
        if (complet)
            finDemandee = false;
        place();
    }

    // A page asked by the user (a button, the number, a key).
    void va(int n)
    {
        // Asking for another page ends the following of the last one; montre() alone leaves it on,
        // as place() needs.
        finDemandee = false;
        montre(n);
    }

    void vaALaFin()
    {
        // Once the document is complete its last page is final and there is nothing to follow.
        finDemandee = !pages.complet();
        montre(feuilles);
    }

    // The keys of a preview: the first and last page, the next and the previous one. In the
    // page number, Home and End stay the text's.
    bool touche(QKeyEvent *k, bool dansLeNumero)
    {
        // Returns whether the key was used, in which case the event filter stops it there. With
        // Ctrl, Home and End page through the document even from the page number.
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        switch (k->key()) {
        case Qt::Key_End:
            if (dansLeNumero && !ctrl)
                return false;
            vaALaFin();
            return true;
        case Qt::Key_Home:
            if (dansLeNumero && !ctrl)
                return false;
            va(1);
            return true;
        case Qt::Key_PageDown:
            // No test of the ends: montre() brings page 0 back to 1 and a page past the end back
            // to the last.
            va(courante + 1);
            return true;
        case Qt::Key_PageUp:
            va(courante - 1);
            return true;
        default:
            return false;
        }
    }

    void place()
    {
        // The extent is made from the first and last sheets, so there must be at least one.
        if (feuilles == 0)
            return;
        const int n = feuilles;
        colonnes = 1;
        premierePlace = 0;
        // As near to a square as the count allows: 10 pages take 4 columns and 3 rows.
        if (mode == Mode::Toutes)
            colonnes = int(std::ceil(std::sqrt(double(n))));
        else if (mode == Mode::Vis) {
            colonnes = 2;
            premierePlace = 1; // the first page has no facing page
        }
        // Comes before the new extent is stored, as the item's bounds are read from it.
        planche->change();
        // The first and last sheets do not always reach every column. With 10 pages in 4 columns
        // the last one stands in the second column, so the sheet opening the second row and the
        // one ending the first are added. The test on the row count also guarantees that the
        // second row's sheet exists.
        etendue = feuille(0) | feuille(n - 1);
        if (n + premierePlace > colonnes) // more than one row: every column is used
            etendue |= feuille(colonnes - premierePlace) | feuille(colonnes - 1 - premierePlace);
        planche->update();
        // The scroll bars follow the new places and the new scale: the page the view then
        // stands on is not the one to show.
        const int page = courante;
        scene->setSceneRect(etendue);
        courante = page;
        ajusteVue(true);
    }

    // With aller the view is brought to the current page; a resize passes false and leaves the
    // scroll where Qt put it.
    void ajusteVue(bool aller)
    {
        if (feuilles == 0)
            return;
        // Kept aside because a change of scale moves the scroll bars, whose signal may choose
        // another current page before montre() is reached.
        const int page = courante;
        if (modeZoom != Zoom::Libre) {
            QRectF cible = feuille(courante - 1);
            if (mode == Mode::Vis) {
                // Odd pages stand on the right and even ones on the left, so the target grows to
                // the other side to hold the pair. Page 1 gets the same width although its left
                // place is empty.
                if (courante % 2)
                    cible.setLeft(cible.left() - cible.width());
                else
                    cible.setRight(cible.right() + cible.width());
            } else if (mode == Mode::Toutes) {
                cible = etendue;
            }
            if (modeZoom == Zoom::Largeur) {
                // A viewport of 1000 pixels and an A4 cell of 618.8 points give a scale of about
                // 1.62.
                const double s = vue->viewport()->width() / cible.width();
                vue->setTransform(QTransform::fromScale(s, s));
            } else {
                vue->fitInView(cible, Qt::KeepAspectRatio);
                // One step of the bar or wheel passes one row of sheets, or the whole grid in the
                // overview. It is measured with the new scale, hence after fitInView().
                const int pas = qRound(vue->transform().mapRect(cible).height());
                vue->verticalScrollBar()->setSingleStep(pas);
                vue->verticalScrollBar()->setPageStep(pas);
            }
        }
        if (aller)
            montre(page);
        afficheZoom();
    }

    // 100 %: the paper at its size on the screen.
    double facteur() const { return vue->transform().m11() * 72.0 / q->logicalDpiX(); }

    void afficheZoom()
    {
        // Keeps one decimal at most: 1.0666 is written 106.7%.
        zoom->setEditText(QStringLiteral("%1%").arg(qRound(facteur() * 1000) / 10.0));
    }

    void montre(int n)
    {
        if (feuilles == 0)
            return;
        courante = std::clamp(n, 1, feuilles);
        const QRectF r = feuille(courante - 1);
        // When the page fits, its sheet is centred. Otherwise its top is brought to the top of the
        // view: a sheet 300 pixels lower, with the bar at 1200, puts the bar at 1500.
        if (modeZoom == Zoom::Page)
            vue->centerOn(r.center());
        else
            vue->verticalScrollBar()->setValue(int(vue->mapFromScene(r.topLeft()).y()) + vue->verticalScrollBar()->value());
        // Written after the scroll, whose signal may have made another page the current one.
        numero->setText(QString::number(courante));
    }

    // The page most shown in the view becomes the current page; of pages shown alike (facing
    // pages) the current one stays.
    void suitDefilement()
    {
        const QRect vp = vue->viewport()->rect();
        const QRectF vueScene = vue->mapToScene(vp).boundingRect();
        const auto aireDe = [&](int i) {
            const QRectF inter = feuille(i) & vueScene;
            return inter.width() * inter.height();
        };
        int choisie = courante;
        // Starting from the current page's own area lets it win over pages shown alike.
        double meilleur = courante >= 1 && courante <= feuilles ? aireDe(courante - 1) : 0;
        // Only the rows in view are compared, so scrolling costs the same in a document of
        // thousands of pages.
        const auto [debut, fin] = rangsDe(vueScene);
        for (int i = debut; i < fin; ++i) {
            const double aire = aireDe(i);
            if (aire > meilleur + 1) { // a square point more: not a rounding of the view's place
                meilleur = aire;
                choisie = i + 1;
            }
        }
        courante = choisie;
        numero->setText(QString::number(courante));
    }

    void zoomLibre(double f)
    {
        modeZoom = Zoom::Libre;
        // No button stands for a free zoom, so both are released here; their group only releases
        // one when the other is pressed.
        largeur->setChecked(false);
        page->setChecked(false);
        // The inverse of facteur(): 1 means 100%.
        const double s = f * q->logicalDpiX() / 72.0;
        vue->setTransform(QTransform::fromScale(s, s));
        afficheZoom();
    }

    void oriente(QPageLayout::Orientation o)
    {
        // The layout reads the paper from the printer, so the orientation changes first, then the
        // pages, then the sheets.
        printer.setPageOrientation(o);
        pages.miseEnPage();
        construit();
    }
};

Apercu::Apercu(Pages &pages, QPrinter &printer, std::function<void()> imprime, QWidget *parent)
    : QDialog(parent), m_etat(std::make_unique<Etat>(this, pages, printer, std::move(imprime)))
{
    Etat &e = *m_etat;
    auto *fenetre = new QMainWindow(this);
    // A main window is a window of its own by default; this makes it a plain child, used for its
    // tool bar area.
    fenetre->setWindowFlags(Qt::Widget);
    auto *barre = new QToolBar(fenetre);
    barre->setMovable(false);
    barre->setFloatable(false);
    fenetre->addToolBar(barre);

    // The icon's name also serves as the action's object name.
    const auto action = [&](QActionGroup *groupe, const char *texte, const char *icone) {
        auto *a = groupe ? groupe->addAction(Icone(QString::fromLatin1(icone)), Tr(texte))
                         : new QAction(Icone(QString::fromLatin1(icone)), Tr(texte), this);
        a->setObjectName(QString::fromLatin1(icone));
        return a;
    };
    auto *ajustement = new QActionGroup(this);
    e.largeur = action(ajustement, "Fit width", "zoom-fit-width");
    e.page = action(ajustement, "Fit page", "zoom-fit-page");
    for (QAction *a : {e.largeur, e.page})
        a->setCheckable(true);
    e.largeur->setChecked(true);
    auto *zoomAvant = action(nullptr, "Zoom in", "zoom-in");
    auto *zoomArriere = action(nullptr, "Zoom out", "zoom-out");
    auto *orientation = new QActionGroup(this);
    e.portrait = action(orientation, "Portrait", "layout-portrait");
    e.paysage = action(orientation, "Landscape", "layout-landscape");
    for (QAction *a : {e.portrait, e.paysage})
        a->setCheckable(true);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? e.paysage : e.portrait)->setChecked(true);
    auto *premiere = action(nullptr, "First page", "go-first");
    auto *precedente = action(nullptr, "Previous page", "go-previous");
    auto *suivante = action(nullptr, "Next page", "go-next");
    auto *derniere = action(nullptr, "Last page", "go-last");
    auto *modes = new QActionGroup(this);
    e.une = action(modes, "Show single page", "view-pages-single");
    e.vis = action(modes, "Show facing pages", "view-pages-facing");
    e.toutes = action(modes, "Show overview of all pages", "view-pages-overview");
    for (QAction *a : {e.une, e.vis, e.toutes})
        a->setCheckable(true);
    e.une->setChecked(true);
    auto *miseEnPage = action(nullptr, "Page setup", "page-setup");
    e.imprimer = action(nullptr, "Print", "printer");
    auto *imprimer = e.imprimer;

    e.zoom = new QComboBox(barre);
    e.zoom->setEditable(true);
    e.zoom->setMinimumContentsLength(7);
    // A zoom typed by hand is applied without being added to the list.
    e.zoom->setInsertPolicy(QComboBox::NoInsert);
    for (const char *z : {"12.5%", "25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%", "800%"})
        e.zoom->addItem(QString::fromLatin1(z));
    e.numero = new QLineEdit(barre);
    e.numero->setAlignment(Qt::AlignRight);
    e.numero->setObjectName(QStringLiteral("numeroPage"));
    e.numero->setMaximumWidth(60);
    e.nombre = new QLabel(barre);
    e.nombre->setObjectName(QStringLiteral("nombrePages"));
    // The count takes the room of five digits from the start: the buttons after it stay where
    // they are when "/ …" gives way to the count at the end of the layout.
    e.nombre->setMinimumWidth(e.nombre->fontMetrics().horizontalAdvance(QStringLiteral("/ 88888")));

    barre->addAction(e.largeur);
    barre->addAction(e.page);
    barre->addSeparator();
    barre->addWidget(e.zoom);
    barre->addAction(zoomArriere);
    barre->addAction(zoomAvant);
    barre->addSeparator();
    barre->addAction(e.portrait);
    barre->addAction(e.paysage);
    barre->addSeparator();
    barre->addAction(premiere);
    barre->addAction(precedente);
    auto *edition = new QWidget(barre);
    auto *vbox = new QVBoxLayout(edition);
    vbox->setContentsMargins(0, 0, 0, 0);
    auto *forme = new QFormLayout;
    forme->setWidget(0, QFormLayout::LabelRole, e.numero);
    forme->setWidget(0, QFormLayout::FieldRole, e.nombre);
    vbox->addLayout(forme);
    vbox->setAlignment(Qt::AlignVCenter);
    edition->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    barre->addWidget(edition);
    barre->addAction(suivante);
    barre->addAction(derniere);
    barre->addSeparator();
    barre->addAction(e.une);
    barre->addAction(e.vis);
    barre->addAction(e.toutes);
    barre->addSeparator();
    barre->addAction(miseEnPage);
    barre->addAction(imprimer);

    e.scene = new QGraphicsScene(this);
    e.scene->setBackgroundBrush(Qt::gray);
    e.vue = new Vue(e.scene, fenetre);
    e.vue->setDragMode(QGraphicsView::ScrollHandDrag);
    e.vue->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The mouse does not reach the scene's items; dragging the view by hand still works.
    e.vue->setInteractive(false);
    fenetre->setCentralWidget(e.vue);
    e.etat = new QLabel(this);
    e.etat->setObjectName(QStringLiteral("etatDocument"));
    e.etat->setContentsMargins(8, 3, 8, 3);
    e.etat->hide();
    auto *couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    couche->setSpacing(0);
    couche->addWidget(fenetre);
    couche->addWidget(e.etat);

    e.vue->redimensionne = [&e] { e.ajusteVue(false); };
    connect(e.vue->verticalScrollBar(), &QScrollBar::valueChanged, this, [&e] { e.suitDefilement(); });
    connect(e.largeur, &QAction::triggered, this, [&e] {
        e.modeZoom = Etat::Zoom::Largeur;
        e.ajusteVue(true);
    });
    connect(e.page, &QAction::triggered, this, [&e] {
        e.modeZoom = Etat::Zoom::Page;
        e.ajusteVue(true);
    });
    // The division undoes the multiplication: in then out comes back to the same scale.
    connect(zoomAvant, &QAction::triggered, this, [&e] { e.zoomLibre(e.facteur() * 1.1); });
    connect(zoomArriere, &QAction::triggered, this, [&e] { e.zoomLibre(e.facteur() / 1.1); });
    // Takes the text with or without its percent sign and holds it between 1% and 1000%: 5000
    // becomes a factor of 10. Unreadable text, zero or a negative number changes nothing.
    connect(e.zoom->lineEdit(), &QLineEdit::returnPressed, this, [&e] {
        QString t = e.zoom->lineEdit()->text();
        t.remove(QLatin1Char('%'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok && v > 0)
            e.zoomLibre(std::clamp(v, 1.0, 1000.0) / 100.0);
    });
    connect(e.zoom, &QComboBox::textActivated, this, [&e](const QString &t) {
        QString v = t;
        v.remove(QLatin1Char('%'));
        e.zoomLibre(v.toDouble() / 100.0);
    });
    connect(e.portrait, &QAction::triggered, this, [&e] { e.oriente(QPageLayout::Portrait); });
    connect(e.paysage, &QAction::triggered, this, [&e] { e.oriente(QPageLayout::Landscape); });
    connect(premiere, &QAction::triggered, this, [&e] { e.va(1); });
    connect(precedente, &QAction::triggered, this, [&e] { e.va(e.courante - 1); });
    connect(suivante, &QAction::triggered, this, [&e] { e.va(e.courante + 1); });
    connect(derniere, &QAction::triggered, this, [&e] { e.vaALaFin(); });
    // The validator lets this signal out only for a number in the range set by construit().
    connect(e.numero, &QLineEdit::returnPressed, this, [&e] { e.va(e.numero->text().toInt()); });
    // The view would use these keys to scroll by itself, so the filter takes them first, on the
    // view, its viewport and the page number.
    for (QObject *o : {static_cast<QObject *>(e.vue), static_cast<QObject *>(e.vue->viewport()), static_cast<QObject *>(e.numero)})
        o->installEventFilter(this);
    e.vue->setFocus();
    const auto mode = [&e](Etat::Mode m) {
        e.mode = m;
        // The overview is meant to show the whole grid, so it brings the fit to the page with it.
        // Checking the button by code does not emit triggered, hence the mode set by hand.
        if (m == Etat::Mode::Toutes) {
            e.modeZoom = Etat::Zoom::Page;
            e.page->setChecked(true);
        }
        e.place();
    };
    connect(e.une, &QAction::triggered, this, [mode] { mode(Etat::Mode::Une); });
    connect(e.vis, &QAction::triggered, this, [mode] { mode(Etat::Mode::Vis); });
    connect(e.toutes, &QAction::triggered, this, [mode] { mode(Etat::Mode::Toutes); });
    connect(miseEnPage, &QAction::triggered, this, [this, &e] {
        QPageSetupDialog dialogue(&e.printer, this);
        if (dialogue.exec() != QDialog::Accepted)
            return;
        (e.printer.pageLayout().orientation() == QPageLayout::Landscape ? e.paysage : e.portrait)->setChecked(true);
        // The paper or the margins may have changed, so the pages are laid out again before they
        // are counted.
        e.pages.miseEnPage();
        e.construit();
    });
    connect(imprimer, &QAction::triggered, this, [this, &e] {
        if (e.imprime)
            e.imprime();
        accept();
    });
    // Comes last, as it uses nearly every widget made above.
    e.construit();
}

Apercu::~Apercu()
{
    // The children's last signals (a focus lost as they go) reach nothing.
    for (QObject *o : findChildren<QObject *>())
        o->disconnect(this);
}

bool Apercu::eventFilter(QObject *o, QEvent *ev)
{
    // A key that was used stops here; the others go on to the widget that has the focus.
    if (ev->type() == QEvent::KeyPress && m_etat->touche(static_cast<QKeyEvent *>(ev), o == m_etat->numero))
        return true;
    return QDialog::eventFilter(o, ev);
}

void Apercu::actualise()
{
    // The current page stays where it was: the pages before it are those already shown.
    m_etat->construit();
}

void Apercu::indique(const QString &texte)
{
    m_etat->etat->setText(texte);
    // An empty text hides the line, and so does a complete document, whatever the text.
    m_etat->etat->setVisible(!texte.isEmpty() && !m_etat->pages.complet());
}

bool Apercu::complet() const { return m_etat->pages.complet(); }

int Apercu::pageCourante() const { return m_etat->courante; }
int Apercu::pagesDessinees() const { return m_etat->dessinees; }
QString Apercu::texteNombrePages() const { return m_etat->nombre->text(); }

} // namespace Impression

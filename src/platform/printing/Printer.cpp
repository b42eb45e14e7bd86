/*
 * Runs print documents on one QPrinter, bound for a real printer, a PDF file or a preview. The
 * setters mostly just store choices; prepare() puts them on the device, ouvre() begins the painter
 * and ferme() ends it and tells whether the output succeeded. A caller drives this with
 * commence(), nouvellePage() and termine(), or abandonne() to give up, while the imprime()
 * overloads chain those calls themselves. The previews share the same device and state, so a print
 * started from one prepares the device again. Failures leave their French reason in `erreur`,
 * which the next commence() or preview clears.
 */
#include "Printer.h"

#include "Apercu.h"
#include "Dialogues.h"
#include "NomsFichiers.h"
#include "RegKey.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace Impression {

namespace {

cv::RegKey CleReglages()
{
    return cv::RegKey::currentUser().create(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
}

} // namespace

QStringList Imprimantes()
{
    return QPrinterInfo::availablePrinterNames();
}

QString ImprimanteReglee()
{
    return CleReglages().value(ValeurImprimante);
}

bool RegleImprimante(const QString &nom)
{
    return CleReglages().setValue(ValeurImprimante, nom) == cv::RegKey::Success;
}

QString ImprimanteDuProgramme()
{
    const QString reglee = ImprimanteReglee();
    // A stored name counts only while the system still lists that printer. With neither it nor a
    // default printer the result is empty, and the constructor then turns to PDF output.
    if (!reglee.isEmpty() && Imprimantes().contains(reglee))
        return reglee;
    return QPrinterInfo::defaultPrinterName();
}

struct Printer::Etat
{
    QPrinter printer{QPrinter::HighResolution};
    // Declared after `printer`, so destroyed before it: a painter must not outlive the device it
    // draws on.
    QPainter painter;
    QString imprimante;
    QString pdf;       // chosen PDF file; empty: derived from the title when printing to PDF
    QString pdfRetenu; // the file derived for the document begun (a free name, never one that exists)
    bool versPdf = false;
    bool enApercu = false;
    bool pret = false; // the device set up for the document (its printable area known)
    QString titre = QStringLiteral("Impression");
    QPageSize::PageSizeId papier = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool couleur = true;
    int pages = 0;
    // Empty means no failure so far: ferme() takes its result from it, so a reason left here by
    // any step makes the document fail.
    QString erreur;
    QString erreurApercu; // a print from the preview that failed

    // A document of its own: the title made a file name, numbered when that file exists.
    QString pdfLibre() const
    {
        return Systeme::CheminLibre(Systeme::DossierDocuments() + QLatin1Char('/')
                                    + Systeme::NomFichierPropre(titre, QStringLiteral("Impression")) + QStringLiteral(".pdf"));
    }

    QString cheminPdf() const
    {
        // A chosen file wins, then the name retained by prepare(). Without either, the disk is
        // looked at again on each call, so the answer can change until a document is prepared.
        // Once the file is written a fresh search would give another name, hence the retained one.
        if (!pdf.isEmpty())
            return pdf;
        return pdfRetenu.isEmpty() ? pdfLibre() : pdfRetenu;
    }

    // Readies the device for a document; false with the reason when it cannot take one.
    bool prepare()
    {
        // The stored choices reach the device here, so a title, paper or colour set after this
        // waits for the next prepare().
        printer.setDocName(titre);
        printer.setColorMode(couleur ? QPrinter::Color : QPrinter::GrayScale);
        printer.setPageSize(QPageSize(papier));
        printer.setPageOrientation(orientation);
        // Cleared before anything can fail, so that after a refusal taillePixels() reckons from
        // the paper instead of a device that is not ready.
        pret = false;
        if (versPdf) {
            // Derived anew for each document: a second print under the same title gets its own
            // free name instead of overwriting the first. A file chosen through choisitPdf() is
            // used again as it is.
            if (pdf.isEmpty())
                pdfRetenu = pdfLibre();
            const QString chemin = cheminPdf();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(chemin);
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            // Checked here: the PDF engine only says "false" when it cannot open the file. An
            // existing file is opened without being emptied, a new one is removed again.
            QDir().mkpath(QFileInfo(chemin).absolutePath());
            // Asked before the trial opening, which creates a missing file; asked afterwards it
            // would be true every time and the empty trial file would stay behind.
            const bool existait = QFileInfo::exists(chemin);
            QFile essai(chemin);
            if (!essai.open(existait ? QIODevice::ReadWrite | QIODevice::Append : QIODevice::WriteOnly)) {
                erreur = QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2.").arg(chemin, essai.errorString());
                return false;
            }
            essai.close();
            if (!existait)
                essai.remove();
            pret = true;
            return true;
        }
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(imprimante);
        // isValid() speaks for whichever printer the device holds, so the wanted name is also
        // looked up in the system's list.
        if (!printer.isValid() || !Imprimantes().contains(imprimante)) {
            erreur = QStringLiteral("L'imprimante « %1 » n'est pas disponible.").arg(imprimante);
            return false;
        }
        pret = true;
        return true;
    }

    bool ouvre()
    {
        pages = 0;
        if (!painter.begin(&printer)) {
            erreur = versPdf ? QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(cheminPdf())
                             : QStringLiteral("L'imprimante « %1 » refuse l'impression.").arg(imprimante);
            return false;
        }
        // Beginning the painter on a QPrinter also begins its first page. A caller therefore asks
        // nouvellePage() only between pages: twice for three pages.
        pages = 1;
        return true;
    }

    bool ferme()
    {
        // Reached when ouvre() failed, as the preview closes in every case: there is nothing to
        // end, and the reason already recorded decides the result.
        if (!painter.isActive())
            return erreur.isEmpty();
        const bool ok = painter.end();
        if (!ok || printer.printerState() == QPrinter::Error) {
            if (erreur.isEmpty())
                erreur = versPdf ? QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(cheminPdf())
                                 : QStringLiteral("L'impression sur « %1 » a échoué.").arg(imprimante);
            return false;
        }
        // QFileInfo gives size 0 for a missing file as for an empty one, so both count as
        // failures. The test must follow painter.end(), which finishes the file, and is left out
        // for a preview's drawing.
        if (versPdf && !enApercu && printer.outputFormat() == QPrinter::PdfFormat
            && QFileInfo(printer.outputFileName()).size() <= 0) {
            erreur = QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(printer.outputFileName());
            return false;
        }
        // The device may have ended well and the document still fail: a drawing that ignored a
        // false nouvellePage() left its reason in `erreur`.
        return erreur.isEmpty();
    }
};

Printer::Printer() : m_etat(std::make_unique<Etat>())
{
    m_etat->imprimante = ImprimanteDuProgramme();
    m_etat->versPdf = m_etat->imprimante.isEmpty();
}

Printer::~Printer()
{
    if (m_etat->painter.isActive())
        m_etat->painter.end();
}

void Printer::choisitImprimante(const QString &nom)
{
    m_etat->imprimante = nom;
    m_etat->versPdf = false;
}

void Printer::choisitPdf(const QString &fichier)
{
    // An empty `fichier` is accepted and means a name derived from the title.
    m_etat->pdf = fichier;
    m_etat->versPdf = true;
}

bool Printer::versPdf() const { return m_etat->versPdf; }

QString Printer::fichierPdf() const { return m_etat->versPdf ? m_etat->cheminPdf() : QString(); }

QString Printer::nomPeripherique() const { return m_etat->versPdf ? m_etat->cheminPdf() : m_etat->imprimante; }

void Printer::setTitre(const QString &titre)
{
    m_etat->titre = titre;
    // The retained name came from the former title; dropping it lets cheminPdf() derive one from
    // the new title.
    m_etat->pdfRetenu.clear();
}
QString Printer::titre() const { return m_etat->titre; }
void Printer::setPapier(QPageSize::PageSizeId papier)
{
    m_etat->papier = papier;
    // The device still holds the former paper until the next prepare(), so sizes are reckoned from
    // the stored choice meanwhile. setCouleur() needs no such reset, since colour changes no size.
    m_etat->pret = false;
}
void Printer::setOrientation(QPageLayout::Orientation orientation)
{
    m_etat->orientation = orientation;
    m_etat->pret = false;
}
QPageLayout::Orientation Printer::orientation() const { return m_etat->orientation; }
void Printer::setCouleur(bool couleur) { m_etat->couleur = couleur; }

bool Printer::commence()
{
    m_etat->erreur.clear();
    if (m_etat->painter.isActive()) {
        m_etat->erreur = QStringLiteral("Un document est déjà en cours d'impression.");
        return false;
    }
    // In the preview the device is the preview's, already set up.
    if (!m_etat->enApercu && !m_etat->prepare())
        return false;
    return m_etat->ouvre();
}

bool Printer::nouvellePage()
{
    if (!m_etat->painter.isActive()) {
        m_etat->erreur = QStringLiteral("Aucun document n'est en cours d'impression.");
        return false;
    }
    if (!m_etat->printer.newPage()) {
        m_etat->erreur = QStringLiteral("La page %1 n'a pas pu commencer sur « %2 ».")
                             .arg(m_etat->pages + 1)
                             .arg(nomPeripherique());
        return false;
    }
    // Counted only once the page has begun, which is why the message above adds one: with 4 pages
    // done, it names page 5.
    ++m_etat->pages;
    return true;
}

bool Printer::termine()
{
    return m_etat->ferme();
}

void Printer::abandonne()
{
    if (!m_etat->painter.isActive())
        return;
    // The job is aborted while the painter is still active, before end() could complete it. A PDF
    // has no job to abort: it is finished, then deleted below once the file is closed.
    if (!m_etat->versPdf)
        m_etat->printer.abort();
    m_etat->painter.end();
    if (m_etat->versPdf && !m_etat->enApercu)
        QFile::remove(m_etat->printer.outputFileName());
}

bool Printer::actif() const { return m_etat->painter.isActive(); }
int Printer::pages() const { return m_etat->pages; }

QPainter &Printer::painter() { return m_etat->painter; }

int Printer::resolution() const { return m_etat->printer.resolution(); }

QSizeF Printer::taillePixels() const
{
    // Two sources, so the size may change when the document opens: a printer with margins of its
    // own then gives its printable area, smaller than the sheet reckoned below. Positions computed
    // from the size should be taken after commence().
    if (m_etat->painter.isActive() || m_etat->pret)
        return QSizeF(m_etat->printer.width(), m_etat->printer.height());
    // Before the document: the paper's size (a printer's own margins are known once it is open).
    const QPageLayout page(QPageSize(m_etat->papier), m_etat->orientation, QMarginsF());
    return page.paintRectPixels(resolution()).size();
}

QSizeF Printer::tailleMm() const
{
    const QSizeF p = taillePixels();
    return {PixelsEnMm(p.width(), resolution()), PixelsEnMm(p.height(), resolution())};
}

QSizeF Printer::tailleTwips() const
{
    const QSizeF p = taillePixels();
    return {PixelsEnTwips(p.width(), resolution()), PixelsEnTwips(p.height(), resolution())};
}

double Printer::twips(double t) const { return TwipsEnPixels(t, resolution()); }
double Printer::mm(double m) const { return MmEnPixels(m, resolution()); }

QRectF Printer::rectTwips(double x, double y, double largeur, double hauteur) const
{
    return {twips(x), twips(y), twips(largeur), twips(hauteur)};
}

QRectF Printer::rectMm(double x, double y, double largeur, double hauteur) const
{
    return {mm(x), mm(y), mm(largeur), mm(hauteur)};
}

QString Printer::erreur() const { return m_etat->erreur; }

void Printer::signaleErreur(const QString &titre, QWidget *parent) const
{
    Dialogues::MsgBox(m_etat->erreur, Dialogues::vbExclamation, titre, parent);
}

bool Printer::imprime(const Dessin &dessin)
{
    if (!commence())
        return false;
    if (!dessin(*this)) {
        // Empty when the drawing returned false without a printing call having failed; the general
        // text then stands in, so a false result always comes with a reason.
        const QString raison = m_etat->erreur;
        abandonne();
        m_etat->erreur = raison.isEmpty() ? QStringLiteral("L'impression a été interrompue.") : raison;
        return false;
    }
    return termine();
}

bool Printer::apercu(const Dessin &dessin, QWidget *parent)
{
    m_etat->erreur.clear();
    // The dialogue works on this same QPrinter, so it must carry the paper, orientation and title
    // before the dialogue is built.
    if (!m_etat->prepare())
        return false;
    QString raison;
    QPrintPreviewDialog dialogue(&m_etat->printer, parent);
    dialogue.setWindowTitle(QStringLiteral("Aperçu avant impression - %1").arg(m_etat->titre));
    dialogue.resize(900, 700);
    QObject::connect(&dialogue, &QPrintPreviewDialog::paintRequested, &dialogue, [&](QPrinter *) {
        // Each request draws the whole document again from its first page, so the painter is begun
        // and ended within the handler.
        m_etat->enApercu = true;
        const bool ok = m_etat->ouvre() && dessin(*this);
        // Only the first failure is kept over all the redraws, and one is enough for a false
        // result, even when a later redraw succeeds.
        if (!ok && raison.isEmpty())
            raison = m_etat->erreur.isEmpty() ? QStringLiteral("L'aperçu n'a pas pu être dessiné.") : m_etat->erreur;
        if (!m_etat->ferme() && raison.isEmpty())
            raison = m_etat->erreur;
        m_etat->enApercu = false;
    });
    dialogue.exec();
    m_etat->erreur = raison;
    return raison.isEmpty();
}

bool Printer::imprime(Pages &pages, QWidget *parent)
{
    if (!commence())
        return false;
    // The layout depends on the device's paper and orientation, so it follows commence(), and
    // nombre() is read only after it. This also lays the pages out again for an orientation
    // changed in the preview.
    pages.miseEnPage();
    const int n = pages.nombre();
    // Shown when the print lasts (a second or more), for a long document only.
    std::unique_ptr<QProgressDialog> progres;
    // A progress dialogue is a widget and needs a QApplication; under any other application object
    // the print runs without one.
    if (n > 20 && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        progres = std::make_unique<QProgressDialog>(QStringLiteral("Impression de « %1 »...").arg(m_etat->titre),
                                                    QStringLiteral("Annuler"), 0, n, parent);
        progres->setWindowTitle(QStringLiteral("Impression"));
        progres->setWindowModality(Qt::WindowModal);
        progres->setMinimumDuration(1000);
        progres->setValue(0);
    }
    QElapsedTimer depuis;
    depuis.start();
    for (int i = 0; i < n; ++i) {
        // The bar moves every tenth of a second: each move lets the window answer.
        if (progres && (i == 0 || depuis.elapsed() >= 100)) {
            depuis.restart();
            progres->setValue(i);
            // setValue() on a modal progress dialogue handles pending events, so a click on the
            // button is seen right after it. With pages of 30 ms, the check happens at page index
            // 0, then 4 (120 ms elapsed).
            if (progres->wasCanceled()) {
                abandonne();
                m_etat->erreur = QStringLiteral("L'impression a été annulée.");
                return false;
            }
        }
        // Index 0 goes on the page commence() began; later ones ask for theirs first, and nothing
        // is drawn when it cannot begin.
        if ((i > 0 && !nouvellePage()) || !pages.dessine(m_etat->painter, i)) {
            const QString raison = m_etat->erreur;
            abandonne();
            m_etat->erreur = raison.isEmpty() ? QStringLiteral("L'impression a été interrompue.") : raison;
            return false;
        }
    }
    return termine();
}

std::unique_ptr<Apercu> Printer::ouvreApercu(Pages &pages, QWidget *parent)
{
    // The dialogue returned refers to both this Printer and `pages`, which must outlive it. A null
    // result leaves the reason in `erreur`.
    m_etat->erreur.clear();
    m_etat->erreurApercu.clear();
    if (!m_etat->prepare())
        return nullptr;
    pages.miseEnPage();
    auto dialogue = std::make_unique<Apercu>(pages, m_etat->printer, [this, &pages, parent] {
        // The preview's orientation is kept for the print.
        m_etat->orientation = m_etat->printer.pageLayout().orientation();
        if (!imprime(pages, parent))
            m_etat->erreurApercu = m_etat->erreur;
    }, parent);
    dialogue->setWindowTitle(QStringLiteral("Aperçu avant impression - %1").arg(m_etat->titre));
    dialogue->resize(900, 700);
    return dialogue;
}

bool Printer::finApercu()
{
    // To be called once the dialogue is closed. A preview closed without printing gives true, as
    // only a failed print fills `erreurApercu`.
    m_etat->erreur = m_etat->erreurApercu;
    return m_etat->erreur.isEmpty();
}

bool Printer::apercu(Pages &pages, QWidget *parent)
{
    const std::unique_ptr<Apercu> dialogue = ouvreApercu(pages, parent);
    if (!dialogue)
        return false;
    dialogue->exec();
    return finApercu();
}

QPrinter &Printer::peripherique() { return m_etat->printer; }

} // namespace Impression

#include "SortieImpression.h"

#include "Ctl.h"
#include "Form.h"
#include "Surface.h"
#include "Systeme.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace Jaquettes {

QImage ImageApercu(const QSize &pixels)
{
    QImage image(std::max(1, pixels.width()), std::max(1, pixels.height()), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QString NomImprimante() { return QPrinterInfo::defaultPrinterName(); }

QString Label1Imprimante(const Forms::Form *fenetre)
{
    QObject *label = fenetre ? fenetre->objectIfAny(QStringLiteral("Label1")) : nullptr;
    return label ? Forms::text(label).trimmed() : QString();
}

QString ImprimeSurPapier(const QString &imprimante, bool paysage, bool noirEtBlanc, const QString &pdf,
                         const std::function<void(Surface &)> &dessin)
{
    const QPageLayout page(QPageSize(QPageSize::A4), paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    auto dessineSur = [&](QPagedPaintDevice &feuille) {
        QPainter peintre(&feuille);
        Surface s(peintre);
        s.setPagedDevice(&feuille);
        s.setMonochrome(noirEtBlanc);
        dessin(s);
    };
    const bool versPdf = !pdf.isEmpty() || QPrinterInfo::availablePrinterNames().isEmpty();
    if (versPdf) {
        const QString fichier =
            !pdf.isEmpty() ? pdf : QDir(Systeme::DossierDocuments()).filePath(QStringLiteral("Jaquette.pdf"));
        QPdfWriter writer(fichier);
        writer.setResolution(600);
        writer.setPageLayout(page);
        writer.setCreator(QStringLiteral("Cinaria Velta"));
        dessineSur(writer);
        return fichier;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!imprimante.isEmpty())
        printer.setPrinterName(imprimante);
    printer.setFullPage(true);
    printer.setPageLayout(page);
    printer.setColorMode(noirEtBlanc ? QPrinter::GrayScale : QPrinter::Color);
    printer.setDocName(QStringLiteral("Jaquette"));
    dessineSur(printer);
    return {};
}

} // namespace Jaquettes

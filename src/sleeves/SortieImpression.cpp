#include "SortieImpression.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Printer.h"
#include "Surface.h"

#include <QPainter>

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

QString NomImprimante() { return Impression::ImprimanteDuProgramme(); }

QString Label1Imprimante(const Forms::Form *fenetre)
{
    QObject *label = fenetre ? fenetre->objectIfAny(QStringLiteral("Label1")) : nullptr;
    return label ? Forms::text(label).trimmed() : QString();
}

ResultatImpression ImprimeSurPapier(const QString &imprimante, bool paysage, bool noirEtBlanc, const QString &pdf,
                                    const std::function<void(Surface &)> &dessin)
{
    return ImprimeSurPapier(imprimante, paysage, noirEtBlanc, pdf,
                            [&dessin](Surface &s, const QSizeF &) { dessin(s); });
}

ResultatImpression ImprimeSurPapier(const QString &imprimante, bool paysage, bool noirEtBlanc, const QString &pdf,
                                    const std::function<void(Surface &, const QSizeF &zoneTwips)> &dessin)
{
    Impression::Printer printer;
    if (!pdf.isEmpty())
        printer.choisitPdf(pdf);
    else if (!imprimante.isEmpty() && Impression::Imprimantes().contains(imprimante))
        printer.choisitImprimante(imprimante);
    printer.setTitre(QStringLiteral("Jaquette"));
    printer.setPapier(QPageSize::A4);
    printer.setOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCouleur(!noirEtBlanc);
    ResultatImpression r;
    r.reussi = printer.imprime([&](Impression::Printer &p) {
        Surface s(p.painter(), p.resolution());
        s.setMonochrome(noirEtBlanc);
        dessin(s, p.tailleTwips());
        return true;
    });
    r.erreur = printer.erreur();
    r.fichierPdf = printer.fichierPdf();
    r.sansImprimante = r.reussi && pdf.isEmpty() && printer.versPdf();
    return r;
}

void SignaleImpression(const ResultatImpression &r, QWidget *parent)
{
    const QString titre = QStringLiteral(" Impression de la Jaquette ");
    if (!r.reussi)
        Dialogues::MsgBox(r.erreur, Dialogues::vbExclamation, titre, parent);
    else if (r.sansImprimante)
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : la jaquette a été enregistrée dans « %1 ».")
                              .arg(r.fichierPdf),
                          Dialogues::vbInformation, titre, parent);
}

} // namespace Jaquettes

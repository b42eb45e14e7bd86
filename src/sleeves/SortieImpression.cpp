/*
 * Prepares what a sleeve is drawn on and what its printout is called. The name builders go from
 * medium to kind to titles, and their text suits the document title that ImprimeSurPapier takes.
 * That function sets up the printer, wraps its painter in a Surface, hands it to the caller's
 * drawing function and packs the outcome in a ResultatImpression. SignaleImpression then turns
 * this result into a message box, or into nothing.
 */
#include "SortieImpression.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Francais.h"
#include "NomsFichiers.h"
#include "Printer.h"
#include "Surface.h"

#include <QPainter>

#include <algorithm>

namespace Jaquettes {

QImage ImageApercu(const QSize &pixels)
{
    // A zero or negative side is raised to one pixel, because Qt makes a null image of an empty
    // size and a painter cannot start on that.
    QImage image(std::max(1, pixels.width()), std::max(1, pixels.height()), QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 is 96 dots per inch, which a Surface built without a dpi
    // reads back from the image.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QString Label1Imprimante(const Forms::Form *fenetre)
{
    QObject *label = fenetre ? fenetre->objectIfAny(QStringLiteral("Label1")) : nullptr;
    return label ? Forms::text(label).trimmed() : QString();
}

QString NomDocument(const QString &genre, const QString &titre)
{
    const QString t = titre.simplified();
    return t.isEmpty() ? genre : genre + QStringLiteral(" - ") + t;
}

QString NomDocument(const QString &genre, const QStringList &titres)
{
    QStringList presents;
    for (const QString &t : titres)
        if (!t.trimmed().isEmpty())
            presents << t.simplified();
    // As many whole titles as a file name holds, then how many are left out.
    for (qsizetype n = presents.size(); n > 1; --n) {
        const qsizetype reste = presents.size() - n;
        QString nom = NomDocument(genre, presents.mid(0, n).join(QStringLiteral(", ")));
        // With 12 titles and room for 3, the text is the three names followed by "et 9 autres";
        // this ending counts in the length tested below.
        if (reste > 0)
            nom += QStringLiteral(" et ") + Francais::Nombre(reste, QStringLiteral("autre"));
        if (nom.size() <= Systeme::LongueurNomFichier)
            return nom;
    }
    // Reached with no title, with one, or when no two fit: the first title is kept whole, without
    // a length test. An empty list gives an empty value(0), so the name is the kind alone.
    const qsizetype reste = presents.size() - 1;
    return NomDocument(genre, presents.value(0))
           + (reste > 0 ? QStringLiteral(" et ") + Francais::Nombre(reste, QStringLiteral("autre")) : QString());
}

SupportDocument SupportDuType(int iType)
{
    return iType == 2 ? SupportDocument::DVDHD : iType == 3 ? SupportDocument::BluRay : SupportDocument::DVD;
}

QString NomDocument(const QString &genre, SupportDocument support, const QStringList &titres)
{
    QString mot;
    switch (support) {
    case SupportDocument::Aucun:
        break;
    case SupportDocument::DVD:
        mot = QStringLiteral("DVD");
        break;
    case SupportDocument::DVDHD:
        mot = QStringLiteral("DVD HD");
        break;
    case SupportDocument::BluRay:
        mot = QStringLiteral("Blu-Ray");
        break;
    case SupportDocument::K7:
        mot = QStringLiteral("K7");
        break;
    case SupportDocument::DivX:
        mot = QStringLiteral("DivX");
        break;
    }
    return NomDocument(mot.isEmpty() ? genre : genre + QLatin1Char(' ') + mot, titres);
}

ResultatImpression ImprimeSurPapier(const QString &imprimante, const QString &document, bool paysage, bool noirEtBlanc,
                                    const QString &pdf, const std::function<void(Surface &)> &dessin)
{
    // The lambda's second parameter selects the other overload; with one parameter this call would
    // come back to itself.
    return ImprimeSurPapier(imprimante, document, paysage, noirEtBlanc, pdf,
                            [&dessin](Surface &s, const QSizeF &) { dessin(s); });
}

ResultatImpression ImprimeSurPapier(const QString &imprimante, const QString &document, bool paysage, bool noirEtBlanc,
                                    const QString &pdf,
                                    const std::function<void(Surface &, const QSizeF &zoneTwips)> &dessin)
{
    Impression::Printer printer;
    // A PDF path wins over a printer name, and a name that is not installed is passed over,
    // leaving the printer's own default.
    if (!pdf.isEmpty())
        printer.choisitPdf(pdf);
    else if (!imprimante.isEmpty() && Impression::Imprimantes().contains(imprimante))
        printer.choisitImprimante(imprimante);
    printer.setTitre(document.isEmpty() ? QStringLiteral("Jaquette") : document);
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
    // A PDF that was asked for does not count: the flag needs an empty `pdf` and a printer that
    // wrote a file all the same.
    r.sansImprimante = r.reussi && pdf.isEmpty() && printer.versPdf();
    return r;
}

void SignaleImpression(const ResultatImpression &r, QWidget *parent, const QString &quoi)
{
    const QString titre = QStringLiteral(" Impression de la Jaquette ");
    if (!r.reussi)
        Dialogues::MsgBox(r.erreur, Dialogues::vbExclamation, titre, parent);
    else if (r.sansImprimante)
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : %1 a été enregistrée dans « %2 ».")
                              .arg(quoi, r.fichierPdf),
                          Dialogues::vbInformation, titre, parent);
}

} // namespace Jaquettes

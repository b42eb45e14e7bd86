/*
 * Shows the first-use notice in a read-only text box, prints it on request and records that it has
 * been seen. Form_Load places the window, loads the text and then dresses the frame; Form_Activate
 * paints the background again and ends a busy cursor. Closing the window, by whichever way, goes
 * through Form_Unload, which writes the setting.
 */
#include "PremiereUtilisation.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "FrmPays.h"
#include "NewFen.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>

using namespace Forms;
using enum Dialogues::Style;

namespace {

using ConfigOutils::BleuNuit;
using ConfigOutils::P;

const ControlSpec PremiereControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 30 * P, 420 * P, "Première  utilisation  ....", {"Arial", 11, true}},
    {Kind::Label, "Label2", -1, 44 * P, 40 * P, 560 * P, 24 * P, "À lire attentivement", {"Times New Roman", 14, true, true},
     {.fore = BleuNuit, .style = Style::Transparent}},
    {Kind::RichTextBox, "RTB1", -1, 44 * P, 70 * P, 560 * P, 370 * P, nullptr, {"Arial", 10}, {.style = Style::ReadOnly}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 450 * P, 620 * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 0, 394 * P, 10 * P, 100 * P, 30 * P, "Imprimer", {nullptr, 8.25, true},
     {.container = "SSPanel2", .tooltip = "Imprime le texte de la première utilisation"}},
    {Kind::PictureButton, "ButtonEx1", 1, 504 * P, 10 * P, 100 * P, 30 * P, "Ok", {nullptr, 8.25, true},
     {.container = "SSPanel2", .style = Style::Cancel | Style::Default, .tooltip = "Ferme la fenêtre"}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false}},
};
// The common window frame comes first, made for the same width of 620 as the form, followed by the
// controls of this window.
const auto PremiereControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(620), PremiereControlesPropres);

} // namespace

namespace Videotheque {
QString CheminPremiereUtilisation()
{
    // The parts are joined without a separator, so RepLib has to end with a slash.
    return RepLib + QStringLiteral("tips/") + QLatin1String(FichierPremiereUtilisation);
}
} // namespace Videotheque

frmRichTxt::frmRichTxt() : Form({"frmRichTxt", "Première utilisation", 620 * P, 500 * P}, PremiereControles)
{
    // Both buttons share one name, and `i` is their index in the table: 0 prints, 1 closes.
    onClick("ButtonEx1", [this](int i) {
        if (i == 0)
            Imprime();
        else
            unload();
    });
}

void frmRichTxt::Form_Load()
{
    // With the menu loaded, the window's bottom edge lies 200 twips above the menu's and its left
    // edge 400 twips to the right of the menu's. Without it the window is centred.
    if (Form *menu = ConfigOutils::FenetreChargee(QStringLiteral("frmMnu1")))
        move(menu->x() + toPixels(400), menu->y() + menu->height() - toPixels(200) - height());
    else
        Videotheque::CentreFenetre(this);
    auto *texte = ctl<QTextEdit>(u"RTB1");
    texte->clear();
    QFile notice(Videotheque::CheminPremiereUtilisation());
    // A missing notice leaves the box empty and the window still opens.
    if (notice.open(QIODevice::ReadOnly))
        texte->setHtml(Basic::LitTexte(notice.readAll()));
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel2");
    ConfigOutils::FondBleuCiel(this);
}

void frmRichTxt::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    QApplication::restoreOverrideCursor();
}

void frmRichTxt::Imprime()
{
    const QString titre = QStringLiteral("Impression Infos première utilisation");
    QPrinter imprimante(QPrinter::HighResolution);
    QString pdf;
    // Without an installed printer the text goes to a PDF in the user's folder. `pdf` stays empty
    // otherwise, and the message at the end relies on that to tell the two cases apart.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        pdf = Videotheque::RepUtilisateur + QStringLiteral("Première utilisation.pdf");
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
    }
    imprimante.setDocName(QStringLiteral("Première utilisation"));
    // Blocks until the document has been handed over, so the message follows the printing.
    ctl<QTextEdit>(u"RTB1")->document()->print(&imprimante);
    if (pdf.isEmpty())
        Dialogues::MsgBox(QStringLiteral("Impression terminée !!!"), vbInformation, titre, this);
    else
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : le texte a été enregistré dans le fichier\n") + pdf,
                          vbInformation, titre, this);
}

void frmRichTxt::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // The flag in memory covers the current session and the setting "PU" the later ones. Both
    // change on closing, not on opening, and `cancel` is left alone, so this handler does not hold
    // the window open.
    Videotheque::PremiereUtilisation = false;
    Videotheque::EcritReglage(QStringLiteral("PU"), QStringLiteral("1"));
    RegistreVideotheque::SauvePosition(this);
}

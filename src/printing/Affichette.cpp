/*
 * Prints a picture taken from another control as a small poster on A4, and runs the window where
 * its size, colour and printer are chosen. Form_Load() fetches the picture, setImage() keeps it
 * whole and shows a reduced preview with a shadow, and the print button hands it to
 * ImprimeAffiche(), which sets up the page and draws where PlaceAffiche() says. One format number
 * links the option buttons, the table of sizes and the placing: 0 fits the page, the others have
 * fixed sizes in millimetres.
 */
#include "Affichette.h"

#include "Bruitage.h"
#include "CommandesEtat.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "NewFen.h"
#include "Printer.h"
#include "RegistreVideotheque.h"
#include "Sortie.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

using namespace Forms;

namespace Videotheque {

namespace impression {

namespace {

// The sides are stored as long and short, not as width and height: the picture's orientation
// decides later which is which.
struct Format
{
    const char *libelle;
    double longMm;
    double courtMm;
};
// The row number is also the index of the matching Option1 button, whose caption repeats the
// label, so both tables must keep the same order. Row 0 has no size because it is fitted to the
// page.
const Format Formats[FormatsAffiche] = {
    {"Normal", 0, 0}, {"DVD Normal", 272, 182}, {"DVD Slim", 266, 183}, {"DVD BR/HD Normal", 268, 148}, {"DVD BR/HD Slim", 264, 147}};

} // namespace

// A number outside the table gives an empty text instead of reading past its end.
QString LibelleFormatAffiche(int format)
{
    return format >= 0 && format < FormatsAffiche ? QString::fromLatin1(Formats[format].libelle) : QString();
}

// Format 0 gives an invalid size, like a number out of range, since its size depends on the page
// and the picture.
QSizeF TailleFormatAffiche(int format)
{
    return format >= 1 && format < FormatsAffiche ? QSizeF(Formats[format].longMm, Formats[format].courtMm) : QSizeF();
}

// A square picture counts as portrait, and so does a null one, whose size is 0 by 0.
bool AfficheEnPaysage(const QSize &image)
{
    return image.width() > image.height();
}

// Gives the place in millimetres. A fixed format starts at the top left corner and ignores both
// the zone and the picture's proportions: format 1 is 272 by 182 for a landscape picture and 182
// by 272 otherwise.
QRectF PlaceAffiche(int format, const QSize &image, const QSizeF &zone)
{
    // Also keeps the divisions below from dividing by zero.
    if (image.isEmpty())
        return {};
    if (format >= 1 && format < FormatsAffiche) {
        const QSizeF t = TailleFormatAffiche(format);
        return AfficheEnPaysage(image) ? QRectF(0, 0, t.width(), t.height()) : QRectF(0, 0, t.height(), t.width());
    }
    // The smaller ratio makes both sides fit, enlarging if need be. A picture of 1000 by 500 in a
    // zone of 277 by 190 takes 0.277, giving 277 by 138.5, centred with 25.75 above and below.
    const double facteur = std::min(zone.height() / image.height(), zone.width() / image.width());
    const double l = image.width() * facteur;
    const double h = image.height() * facteur;
    return {(zone.width() - l) / 2, (zone.height() - h) / 2, l, h};
}

// The page is set up before imprime(), because the callback asks for its size in order to place
// the picture.
bool ImprimeAffiche(const QImage &image, int format, bool noirEtBlanc, Impression::Printer &p)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false; // nothing begun: no blank page
    p.setTitre(QStringLiteral("Affichette"));
    p.setCouleur(!noirEtBlanc);
    p.setPapier(QPageSize::A4);
    p.setOrientation(AfficheEnPaysage(image.size()) ? QPageLayout::Landscape : QPageLayout::Portrait);
    return p.imprime([&](Impression::Printer &q) {
        const QRectF mm = PlaceAffiche(format, image.size(), q.tailleMm());
        QPainter &pt = q.painter();
        pt.setRenderHint(QPainter::SmoothPixmapTransform);
        // The pixels themselves are turned to grey, so the result does not hang on the printer's
        // colour setting alone.
        pt.drawImage(q.rectMm(mm.x(), mm.y(), mm.width(), mm.height()),
                     noirEtBlanc ? image.convertToFormat(QImage::Format_Grayscale8) : image);
        return true;
    });
}

} // namespace impression

namespace {

constexpr int Largeur = 6930;
constexpr int Hauteur = 5430;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuTitre = qRgb(0, 0, 128);
// Place and size of the preview frame in twips, used by the table below and by the centring in
// setImage(): they must stay common to both.
constexpr int CadreGauche = 2820;
constexpr int CadreHaut = 600;
constexpr int CadreLargeur = 3750;
constexpr int CadreHauteur = 4080;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 4410, "Affichette", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Frame, "Frame1", -1, 540, 540, 2115, 1935, "Format impression", Gras, {.fore = BleuTitre}},
    {Kind::OptionButton, "Option1", 0, 120, 300, 1900, 255, "Normal", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 1, 120, 615, 1900, 255, "DVD Normal", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 2, 120, 930, 1900, 255, "DVD Slim", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 3, 120, 1245, 1900, 255, "DVD BR/HD Normal", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 4, 120, 1560, 1900, 255, "DVD BR/HD Slim", {}, {.container = "Frame1"}},
    {Kind::Label, "Label2", -1, 540, 2580, 1000, 255, "Format A4 :", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 1560, 2580, 1100, 255, nullptr, Gras, {.fore = qRgb(170, 0, 0), .style = Style::Transparent}},
    {Kind::CheckBox, "Check1", -1, 540, 2940, 2200, 255, "Impression Noir et blanc", {}, {.tooltip = "Dépend de l'imprimante"}},
    {Kind::Frame, "Frame2", -1, 540, 3360, 2115, 1095, "Imprimante", Gras, {.fore = BleuTitre}},
    {Kind::Label, "Label1", -1, 120, 270, 1900, 330, nullptr, {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::CommandButton, "Command3", -1, 120, 630, 1400, 345, "Imprimantes", {}, {.container = "Frame2"}},
    {Kind::PictureBox, "Picture1", -1, CadreGauche, CadreHaut, CadreLargeur, CadreHauteur, nullptr, {}, {.style = Style::Border}},
    {Kind::Label, "Shape1", -1, CadreGauche, CadreHaut, 100, 100, nullptr, {}, {.visible = false, .back = qRgb(0, 0, 0)}},
    {Kind::Image, "Image1", -1, CadreGauche, CadreHaut, 100, 100, nullptr, {}, {.visible = false, .style = Style::Stretch}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 4860, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 0, 2265, 120, 960, 330, "Imprimer", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Imprime l'affichette"}},
    {Kind::PictureButton, "ButtonEx1", 1, 3705, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// Both casts give null for a null pointer or another kind of control; the result is then a null
// image, which setImage() accepts.
QImage ImageDuControle(const QWidget *w)
{
    if (const auto *pb = qobject_cast<const Forms::PictureBox *>(w))
        return pb->picture().toImage();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->pixmap().toImage();
    return {};
}

} // namespace

frmAffichette::frmAffichette() : FenetreImpression({"frmAffichette", "Impression affichette", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    // One handler serves both buttons of the array: index 0 prints, the other closes.
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 0)
            ImprimeAffichette();
        else
            unload();
    });
    onClick("Command3", [this](int) { Forms::setText(control(u"Label1"), impression::ChoixImprimante(this)); });
}

// The window lives on the stack, so its picture and choices go when showModal() returns.
void frmAffichette::Affiche()
{
    frmAffichette w;
    w.showModal();
}

void frmAffichette::Form_Load()
{
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    setImage(ImageDuControle(ImageAImprimer.data()));
    // Starts on the format fitted to the page, so that a button is checked when Format() looks for
    // one.
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    Forms::setText(control(u"Label1"), impression::NomImprimanteAffiche());
}

// `m_image` keeps the picture at full size for printing; only the preview control is reduced.
// Preview and shadow are hidden first, so a null picture leaves the frame empty.
void frmAffichette::setImage(const QImage &image)
{
    m_image = image;
    auto *apercu = ctl<PictureBox>(u"Image1");
    auto *ombre = control(u"Shape1");
    Forms::setVisible(apercu, false);
    Forms::setVisible(ombre, false);
    Forms::setText(control(u"Label3"), impression::AfficheEnPaysage(image.size()) ? QStringLiteral("Paysage")
                                                                                  : QStringLiteral("Portrait"));
    if (image.isNull())
        return;
    apercu->setPicture(QPixmap::fromImage(image));
    // The picture's own size in twips, reduced to the frame (never enlarged).
    Forms::setWidth(apercu, image.width() * Forms::TwipsPerPixel);
    Forms::setHeight(apercu, image.height() * Forms::TwipsPerPixel);
    // The 100 twips held back leave room for the shadow, which is shifted by 50: at full width the
    // picture starts at 2870, its shadow at 2920, and the shadow ends at 6570, the frame's right
    // edge.
    TauxW(CadreLargeur - 100, CadreHauteur - 100);
    const int l = Forms::width(apercu);
    const int h = Forms::height(apercu);
    Forms::move(apercu, CadreGauche + (CadreLargeur - l) / 2, CadreHaut + (CadreHauteur - h) / 2);
    Forms::move(ombre, Forms::left(apercu) + 50, Forms::top(apercu) + 50, l, h);
    // The shadow is raised first and the picture after it, so both lie over the frame with the
    // picture on top.
    ombre->raise();
    apercu->raise();
    Forms::setVisible(ombre, true);
    Forms::setVisible(apercu, true);
}

// Reduces the preview control in place, keeping its proportions: with limits of 3650 by 3980, 7300
// by 3650 is halved to 3650 by 1825. The height is tested on the size already reduced, and that
// second step can only narrow the width, so the first limit still holds.
void frmAffichette::TauxW(int largeurMax, int hauteurMax)
{
    QWidget *apercu = control(u"Image1");
    int l = Forms::width(apercu);
    int h = Forms::height(apercu);
    if (l > largeurMax) {
        const double facteur = double(l) / largeurMax;
        l = largeurMax;
        h = int(h / facteur);
    }
    if (h > hauteurMax) {
        const double facteur = double(h) / hauteurMax;
        h = hauteurMax;
        l = int(l / facteur);
    }
    Forms::setWidth(apercu, l);
    Forms::setHeight(apercu, h);
}

// Returns the checked button's index, which is the row in Formats, or 0 if none is checked.
int frmAffichette::Format() const
{
    for (int i = 0; i < impression::FormatsAffiche; ++i) {
        if (ctl<QRadioButton>(u"Option1", i)->isChecked())
            return i;
    }
    return 0;
}

void frmAffichette::ImprimeAffichette()
{
    Impression::Printer p;
    if (m_image.isNull()) {
        Dialogues::MsgBox(QStringLiteral("Aucune image à imprimer."), Dialogues::vbExclamation,
                          QStringLiteral("Impression affichette"), this);
        return;
    }
    // A failure is reported and the window stays open, so the user can choose another printer or
    // format and try again.
    if (!impression::ImprimeAffiche(m_image, Format(), ctl<QCheckBox>(u"Check1")->isChecked(), p)) {
        p.signaleErreur(QStringLiteral("Impression affichette"), this);
        return;
    }
    // Told after a successful print and before the window closes, as the user must learn where the
    // file went.
    if (p.versPdf())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : l'affichette a été enregistrée dans le "
                                         "fichier « %1 ».")
                              .arg(p.fichierPdf()),
                          Dialogues::vbInformation, QStringLiteral("Impression affichette"), this);
    unload();
}

} // namespace Videotheque

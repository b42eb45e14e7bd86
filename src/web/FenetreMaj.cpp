/*
 * Shows a modal notice about the program version held in Videotheque::DerniereVersion and carries
 * out the user's choice. Enregistre stores Affiche as the opener; loading sets the captions, and
 * the first activation starts the blinking label and queues the download of the page. Ignoring the
 * version records it and lets the program go on, while the other two buttons and the frame's close
 * picture end in termine, which stops the process. Both paths call RazReg first, and m_fin tells
 * Form_Unload that an ending has already been dealt with.
 */
#include "FenetreMaj.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Forms.h"
#include "NewFen.h"
#include "Reglages.h"
#include "Secrets.h"
#include "ServeurFilms.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Timer.h"
#include "Web.h"
#include "Widgets.h"

#include <QTextBrowser>
#include <QTimer>

#include <unistd.h>

using namespace Forms;
using enum Dialogues::Style;

namespace {

using ConfigOutils::P;
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb RougeSombre = qRgb(192, 0, 0);
constexpr int Largeur = 687; // 10305 twips
constexpr int Hauteur = 456; // 6840 twips

// The controls of SSPanel2 are placed relative to that panel, whose top is at 456 - 34 = 422. The
// indexes of ButtonEx1 are the choices tested in ButtonEx1_Click (0 ignore, 1 quit, 2 download)
// and do not follow the order on screen.
const ControlSpec MajControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 24 * P, 390 * P, "Nouvelle version", {"Arial", 11, true}},
    {Kind::PictureBox, "Shape1", -1, 36 * P, 47 * P, 638 * P, 371 * P, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::PictureBox, "Picture1", -1, 30 * P, 41 * P, 638 * P, 371 * P, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::Label, "Label2", -1, 0, 170 * P, 638 * P, 28 * P, "Récupération des informations en cours....",
     {nullptr, 13.5, true, true}, {.fore = RougeSombre, .align = Align::Center, .container = "Picture1", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel2", -1, 0, (Hauteur - 34) * P, Largeur * P, 34 * P},
    {Kind::Label, "Label1", -1, 12 * P, 9 * P, 200 * P, 16 * P, nullptr, {nullptr, 8.25, true},
     {.fore = qRgb(255, 255, 0), .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 2, 250 * P, 4 * P, 200 * P, 26 * P, "Télécharger la nouvelle version",
     {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "SSPanel2"}},
    {Kind::PictureButton, "ButtonEx1", 0, 460 * P, 4 * P, 100 * P, 26 * P, "Ignorer", {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "SSPanel2", .tooltip = "Ignorer la nouvelle version"}},
    {Kind::PictureButton, "ButtonEx1", 1, 570 * P, 4 * P, 100 * P, 26 * P, "Quitter", {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "SSPanel2", .tooltip = "Quitter Cinaria Velta"}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 700}},
};
const auto MajControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), MajControlesPropres);

QString version() { return Videotheque::DerniereVersion.trimmed(); }

} // namespace

frmMaj::frmMaj() : Form({"frmMaj", "Nouvelle version", Largeur * P, Hauteur * P}, MajControles)
{
    onClick("ButtonEx1", [this](int i) { ButtonEx1_Click(i); });
    onClick("Label1", [](int) { Systeme::OuvreUrl(Videotheque::AdresseServeur); });
    // The property clignote is unset at the first tick and reads as false, so the label first
    // turns bright red, then alternates between the two reds.
    onTimer("Timer1", [this] {
        QWidget *l = control(u"Label2");
        const bool rouge = l->property("clignote").toBool();
        l->setProperty("clignote", !rouge);
        l->setStyleSheet(rouge ? QStringLiteral("color: rgb(192, 0, 0)") : QStringLiteral("color: rgb(255, 0, 0)"));
    });
    // The page is read-only text: links go to the desktop's browser.
    auto *cadre = control(u"Picture1");
    m_page = new Forms::TextPage(cadre);
    m_page->setObjectName(QStringLiteral("Web1"));
    m_page->setGeometry(0, 0, cadre->width(), cadre->height());
    // Hidden until ChargePage has text for it, so that Label2 in the same frame stays visible
    // meanwhile.
    m_page->hide();
}

void frmMaj::Affiche()
{
    frmMaj f;
    f.showModal();
}

void frmMaj::Enregistre() { Videotheque::OuvreFenetreMaj = &frmMaj::Affiche; }

QString frmMaj::AdressePage()
{
    return Videotheque::AvecHorodatage(Videotheque::AdresseServeur + QStringLiteral("data/frmmajhtm/cnrav_maj.htm"));
}

QString frmMaj::AdresseVersions(const QString &v)
{
    // The project's release page, a setting like the other addresses; the version's own file
    // name tells which release is meant.
    QString page = Secrets::CleReglages().value(QStringLiteral("Adresse Versions")).trimmed();
    // An empty or blank setting falls back to the versions folder of the server.
    if (page.isEmpty())
        page = Videotheque::AdresseServeur + QStringLiteral("versions/");
    return page + QStringLiteral("?fichier=") + Web::Encode(ServeurFilms::NomInstallation(v));
}

void frmMaj::RazReg()
{
    using namespace Videotheque;
    // WebDerVer is not touched here: it is the ignore button's own record.
    cv::RegKey cle = Secrets::CleReglages();
    cle.setValue(QStringLiteral("WebOnLine"), QString::number(JourVerifEnLigne));
    cle.setValue(QStringLiteral("WebNbFilms"), WebNbFilmsDemarrage);
    cle.setValue(QStringLiteral("WebDerMaj"), WebDerMajDemarrage);
}

void frmMaj::Form_Load()
{
    const QString v = version();
    setWindowTitle(QStringLiteral("Cinaria Velta - Nouvelle version ") + v);
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    auto *barre = ctl<GradientBar>(u"ABar1");
    barre->setStartColour(QColor(75, 112, 167));
    barre->setEndColour(QColor(255, 192, 192));
    barre->setCaption(QStringLiteral("Nouvelle version ") + v);
    ConfigOutils::PlaceBarre(this, "SSPanel2");
    Forms::setText(control(u"Label1"), Videotheque::AdresseServeur);
    control(u"Label1")->setCursor(Qt::PointingHandCursor);
}

void frmMaj::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // Nothing disables the choices again when the notice loses the activation: a window
    // opened in front (the tip of the day) holds the input while it is there, and the desktop
    // need not give the activation back when it closes.
    for (int i = 0; i <= 2; ++i)
        Forms::setEnabled(control(u"ButtonEx1", i), true);
    // The zero-delay timer lets this handler return before the download starts. Several
    // activations may queue a call each, but ChargePage lets just the first one through.
    if (!m_pageChargee) {
        timer(u"Timer1")->setEnabled(true);
        QTimer::singleShot(0, this, [this] { ChargePage(); });
    }
}

void frmMaj::ChargePage()
{
    if (m_pageChargee)
        return;
    // Set before the request and kept on failure, so a later activation neither starts a second
    // download nor restarts the timer.
    m_pageChargee = true;
    const Web::Reponse r = Web::Get(QUrl(AdressePage()));
    // The window may have been unloaded while the request was waiting; its controls are then left
    // alone.
    if (!isLoaded())
        return;
    // A page that never came leaves the label blinking; the three choices stay available.
    if (!r.ok)
        return;
    m_page->setHtml(Basic::LitTexte(r.corps));
    m_page->show();
    timer(u"Timer1")->setEnabled(false);
}

void frmMaj::ButtonEx1_Click(int index)
{
    const QString v = version();
    if (index == 0) {
        // vbDefaultButton2 makes Cancel the default, so that Enter alone does not drop the version
        // for good. An answer other than OK leaves the notice open.
        const int r = Dialogues::MsgBox(QStringLiteral("Si vous ignorez la nouvelle version (la ") + v
                                            + QStringLiteral("), celle-ci ne vous sera plus proposée."),
                                        vbOKCancel + vbInformation + vbDefaultButton2,
                                        QStringLiteral("Cinaria Velta : Nouvelle version ") + v, this);
        if (r != Dialogues::vbOK)
            return;
        Secrets::CleReglages().setValue(QStringLiteral("WebDerVer"), v);
        RazReg();
        // Must come before unload: Form_Unload would otherwise call termine and stop the program,
        // whereas this choice lets it go on.
        m_fin = true;
        unload();
        return;
    }
    // Download opens the release page, then quits exactly as index 1 does.
    if (index == 2)
        Systeme::OuvreUrl(AdresseVersions(v));
    termine();
}

void frmMaj::termine()
{
    // Written first, as nothing can be saved once FinImmediate has run.
    RazReg();
    m_fin = true;
    // The program stops here, before its start menu: nothing else is saved.
    Systeme::FinImmediate();
}

void frmMaj::Form_Unload(bool &cancel)
{
    // cancel is left as it came: this handler does not refuse the closing.
    Q_UNUSED(cancel);
    // The frame's close picture is "Quitter".
    if (!m_fin)
        termine();
}

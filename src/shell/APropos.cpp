/*
 * Runs the About window: a table describes its controls, the constructor connects their events,
 * and Form_Load fills in the texts and places the window. Timer1_Timer starts two independent
 * animations, the program name closing up letter by letter and a text scrolling upwards in a box.
 * The name's animation lives in strCharSpace, which Timer1_Timer resets, tmrProgTimer_Timer lowers
 * and DessineNom reads. A separate path asks for the user's name and address and prepares a mail
 * with the version and system. The version and title texts are built by helpers that depend on
 * each other's format.
 */
#include "APropos.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Courriel.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "Francais.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "NewFen.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Timer.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPainter>

using namespace Forms;
using enum Dialogues::Style;

namespace {

using ConfigOutils::BleuNuit;
using ConfigOutils::P;
constexpr QRgb BleuLien = qRgb(0, 70, 170);
// The fastest step of the name's animation: one frame of the screen.
constexpr int PasAnimationMs = 16;
// Letter spacing in pixels at the start. It falls by 1 at each tick, so the name closes up in 40
// ticks of 16 ms, about 0.64 s at best.
constexpr int EspacementDepart = 40;

// Its length is free: Form_Load computes the height of the label from the wrapped text, so the 300
// in the table below does not limit it.
const char *const TexteDefilant =
    "Cinaria Velta catalogue votre collection de films : cassettes, DVD, Blu-Ray et fichiers vidéo, "
    "avec leurs affiches, leurs musiques et leurs bandes annonces.\n\n"
    "Ce logiciel est protégé par le droit d'auteur. Toute copie, modification ou diffusion sans "
    "l'accord de son auteur est interdite.\n\n"
    "Informations techniques :\n"
    "Écrit en C++ avec la bibliothèque Qt.\n"
    "Bases de données : SQLite.\n"
    "Sauvegardes : archives zip.\n\n"
    "Merci d'utiliser Cinaria Velta !";

// The names are the keys used by control(), ctl() and timer() below, so renaming one means
// changing those calls too. A control with a container is placed relative to it. Timer2 and
// tmrProgTimer start disabled because Timer1_Timer switches them on.
const ControlSpec AProposControlesPropres[] = {
    {Kind::PictureBox, "picAniRect", -1, 20 * P, 40 * P, 440 * P, 46 * P},
    {Kind::Image, "picIcon", -1, 24 * P, 100 * P, 64 * P, 64 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Label, "lblVersion", -1, 104 * P, 100 * P, 356 * P, 18 * P, nullptr, {"Arial", 10, true},
     {.fore = BleuNuit, .style = Style::Transparent}},
    {Kind::PictureBox, "Picture3", -1, 104 * P, 124 * P, 356 * P, 120 * P, nullptr, {},
     {.back = qRgb(248, 251, 255), .style = Style::Border}},
    {Kind::Label, "TXTDefil", -1, 0, 120 * P, 356 * P, 300 * P, TexteDefilant, {"Arial", 9},
     {.align = Align::Center, .container = "Picture3", .style = Style::WordWrap | Style::Transparent}},
    {Kind::Label, "Label1", -1, 104 * P, 252 * P, 356 * P, 18 * P, nullptr, {"Arial", 9, false, false, true},
     {.fore = BleuLien, .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 104 * P, 272 * P, 356 * P, 18 * P, nullptr, {"Arial", 9},
     {.style = Style::Transparent, .tooltip = "Double-cliquez pour voir l'adresse de l'auteur"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 300 * P, 480 * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 0, 250 * P, 10 * P, 100 * P, 30 * P, "Fermer", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
    {Kind::PictureButton, "ButtonEx1", 1, 360 * P, 10 * P, 110 * P, 30 * P, "Écrire à l'auteur", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Prépare un mail à l'auteur dans votre messagerie"}},
    {Kind::Panel3D, "AuteurPanel", -1, 70 * P, 96 * P, 340 * P, 170 * P, nullptr, {}, {.visible = false}},
    {Kind::PictureBox, "Picture1", -1, 10 * P, 10 * P, 320 * P, 110 * P, nullptr, {}, {.container = "AuteurPanel"}},
    {Kind::Label, "AuteurLabel", -1, 0, 0, 320 * P, 70 * P, nullptr, {"Arial", 10},
     {.align = Align::Center, .container = "Picture1", .style = Style::WordWrap | Style::Transparent}},
    {Kind::Label, "AuteurEmail", -1, 0, 76 * P, 320 * P, 20 * P, nullptr, {"Arial", 10, true},
     {.fore = BleuLien, .align = Align::Center, .container = "Picture1", .style = Style::Transparent}},
    {Kind::CommandButton, "Command2", -1, 120 * P, 130 * P, 100 * P, 28 * P, "Fermer", {}, {.container = "AuteurPanel"}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 10000}},
    {Kind::Timer, "Timer2", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 50}},
    {Kind::Timer, "tmrProgTimer", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = PasAnimationMs}},
};
const auto AProposControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(480), AProposControlesPropres);

} // namespace

// Only connects events and sets a cursor; the texts and the position wait for Form_Load.
frmAbout::frmAbout() : Form({"frmAbout", "À propos de... ", 480 * P, 350 * P}, AProposControles)
{
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onTimer("Timer2", [this] { Timer2_Timer(); });
    onTimer("tmrProgTimer", [this] { tmrProgTimer_Timer(); });
    // The two buttons share one name and differ by index: 0 closes the window, 1 writes the mail.
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            unload();
        else
            EcritAuteur();
    });
    onClick("Label1", [](int) { Systeme::OuvreUrl(QString::fromLatin1(APropos::SiteEditeur)); });
    // Fills and shows the author's panel. Both labels first take the width of their frame, so that
    // their centred text is centred in what is really displayed; their heights are kept.
    onDoubleClick("Label2", [this](int) {
        auto *cadre = control(u"Picture1");
        control(u"AuteurLabel")->resize(cadre->width(), control(u"AuteurLabel")->height());
        control(u"AuteurEmail")->resize(cadre->width(), control(u"AuteurEmail")->height());
        // The four values go into one arg() call, which replaces the markers in a single pass, so
        // a % sign inside an address line is not taken for a marker.
        setText(control(u"AuteurLabel"), QStringLiteral("%1\n%2\n%3\n%4")
                                             .arg(QString::fromUtf8(APropos::NomAuteur), QString::fromUtf8(APropos::AdresseAuteur1),
                                                  QString::fromUtf8(APropos::AdresseAuteur2),
                                                  QString::fromUtf8(APropos::AdresseAuteur3)));
        setText(control(u"AuteurEmail"), QStringLiteral("Email: ") + QString::fromLatin1(APropos::CourrielAuteur));
        control(u"AuteurPanel")->show();
        // The panel overlaps the scrolling box, so it has to be brought to the front.
        control(u"AuteurPanel")->raise();
    });
    // Hiding is enough, since the next double-click fills the labels again.
    onClick("Command2", [this](int) { control(u"AuteurPanel")->hide(); });
    onDoubleClick("picIcon", [](int) { Videotheque::DiaporamaHommage(); });
    ctl<QLabel>(u"Label1")->setCursor(Qt::PointingHandCursor);
}

// Joins the second and third numbers without a dot: "2.5.3" gives "Version 2.53". A missing or
// unreadable part counts as 0, so "2" gives "Version 2.00", and leading zeros disappear.
QString frmAbout::TexteVersion(const QString &version)
{
    const QStringList parties = version.split(QLatin1Char('.'));
    const auto partie = [&parties](int i) { return QString::number(parties.value(i).toInt()); };
    return QStringLiteral("Version ") + partie(0) + QLatin1Char('.') + partie(1) + partie(2);
}

// mid(8) drops the eight characters of "Version " written by TexteVersion, leaving for instance
// "(2.53)". Changing that prefix means changing this number.
QString frmAbout::TitreProgramme(const QString &version)
{
    return Videotheque::TitreAppli + QLatin1Char(' ') + QString::fromUtf8(APropos::Droits) + QStringLiteral(" - Version (")
           + TexteVersion(version).mid(8) + QLatin1Char(')');
}

void frmAbout::Form_Load()
{
    setCaption(QStringLiteral("À propos de... "));
    // With the menu loaded, the window starts 200 twips to its left and its bottom edge lies 200
    // twips below the menu's: menu bottom plus the offset, less this window's height. Otherwise it
    // is centred.
    if (Form *menu = ConfigOutils::FenetreChargee(QStringLiteral("frmMnu1")))
        move(menu->x() - toPixels(200), menu->y() + menu->height() + toPixels(200) - height());
    else
        Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Videotheque::RemplitPays();
    ctl<PictureBox>(u"picIcon")->setPicture(Videotheque::ImageRessource(QString::fromLatin1(Videotheque::IconeProgramme)));
    ConfigOutils::FondBleuCiel(this);
    auto *defil = ctl<QLabel>(u"TXTDefil");
    auto *boite = control(u"Picture3");
    // The text starts just under the visible part of its box, so it scrolls in from below. The
    // height is the one the wrapped text needs at that width; Timer2_Timer relies on it to know
    // when the last line has gone.
    defil->setGeometry(0, boite->height(), boite->width(), defil->heightForWidth(boite->width()));
    setText(control(u"lblVersion"), TexteVersion(QCoreApplication::applicationVersion()));
    setText(control(u"Label1"), QString::fromLatin1(APropos::SiteEditeur));
    setText(control(u"Label2"), QStringLiteral("Auteur : ") + QString::fromUtf8(APropos::NomAuteur));
    control(u"AuteurPanel")->hide();
    MajTitres();
    // Called directly so that the animations begin on opening; the timer's own first tick would
    // come only after 10 seconds.
    Timer1_Timer();
}

void frmAbout::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // The 2 is the number of ButtonEx1 entries in the table and must follow it if a button is
    // added.
    ConfigOutils::BoutonsActifs(this, "ButtonEx1", 2, true);
}

void frmAbout::Form_Deactivate() { ConfigOutils::BoutonsActifs(this, "ButtonEx1", 2, false); }

void frmAbout::Form_Unload(bool &cancel)
{
    // Left as received, so this window does not prevent its own closing.
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

// Puts the program title in the title labels of two other windows. Either may not be loaded, hence
// the pointer tests, and Form2 is left alone while PremierAffichage is set.
void frmAbout::MajTitres()
{
    const QString titre = TitreProgramme(QCoreApplication::applicationVersion());
    if (Form *fond = ConfigOutils::FenetreChargee(QStringLiteral("FrmFond")))
        setText(fond->control(u"lblTitle"), titre);
    if (!Videotheque::PremierAffichage) {
        if (Form *principale = ConfigOutils::FenetreChargee(QStringLiteral("Form2")))
            setText(principale->control(u"lblTitle"), titre);
    }
}

// Redraws the whole name at the current spacing on a new transparent image the size of the box, so
// nothing remains of the previous step.
void frmAbout::DessineNom()
{
    auto *boite = ctl<PictureBox>(u"picAniRect");
    QPixmap image(boite->size());
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    QFont police = designFont(QStringLiteral("Times New Roman"), 24, true, true);
    police.setLetterSpacing(QFont::AbsoluteSpacing, strCharSpace);
    g.setFont(police);
    g.setPen(QColor(BleuNuit));
    g.drawText(image.rect(), Qt::AlignHCenter | Qt::AlignTop, Videotheque::TitreAppli);
    // The painter must let go of the image before it is handed to the box.
    g.end();
    boite->setPicture(image);
}

// Runs on opening and then every 10 seconds, replaying the name's animation from its widest
// spacing. Enabling Timer2 again changes nothing for the scrolling, which is not stopped by this
// code.
void frmAbout::Timer1_Timer()
{
    strCharSpace = EspacementDepart;
    DessineNom();
    timer(u"tmrProgTimer")->setEnabled(true);
    timer(u"Timer2")->setEnabled(true);
}

// Stops its own timer once the spacing reaches 0; Timer1_Timer starts it again. The max keeps the
// spacing from going negative, which would make the letters overlap.
void frmAbout::tmrProgTimer_Timer()
{
    strCharSpace = std::max(0, strCharSpace - 1);
    DessineNom();
    if (strCharSpace == 0)
        timer(u"tmrProgTimer")->setEnabled(false);
}

// Positions are relative to Picture3. With a box of 120 pixels and a text of 300, the label climbs
// from 120 until its bottom edge reaches the top at -300, then returns to 120. The step is at
// least 1 pixel, so the text still moves if the conversion gives 0.
void frmAbout::Timer2_Timer()
{
    auto *defil = control(u"TXTDefil");
    const int boite = control(u"Picture3")->height();
    // 20 twips a step, upwards; gone through the top, the text comes back from the bottom.
    if (defil->y() + defil->height() > 0)
        defil->move(defil->x(), defil->y() - std::max(1, toPixels(20)));
    else
        defil->move(defil->x(), boite);
}

void frmAbout::EcritAuteur()
{
    const QString titre = QStringLiteral("Envoi d'un mail à l'auteur");
    // Asks again as long as the answer is the suggested text itself, so the placeholder cannot end
    // up in the mail. An empty answer leaves the loop and is treated below as giving up.
    const auto demande = [this](const QString &question, const QString &titreBoite, const QString &propose) {
        QString reponse;
        do {
            reponse = Dialogues::InputBox(question, titreBoite, propose, nullptr, this);
        } while (reponse == propose);
        return reponse;
    };
    const QString nom = demande(QStringLiteral("Merci d'entrer votre nom : "), titre + QLatin1Char(' '),
                                QStringLiteral("votre nom"));
    // Without a name the address is not asked for, and the empty value leads straight to the
    // cancellation message.
    const QString adresse = nom.isEmpty() ? QString()
                                          : demande(QStringLiteral("Merci d'entrer votre adresse mail : "), titre,
                                                    QStringLiteral("adresse mail"));
    if (nom.isEmpty() || adresse.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Envoi annulé par manque de renseignements."), vbInformation, titre, this);
        return;
    }
    // The subject takes the version from the label, so it shows what Form_Load displayed there.
    cleCNRA::EnvoieMail(this, QString::fromLatin1(APropos::CourrielSupport), {}, {},
                        SujetMail(Forms::text(control(u"lblVersion"))), CorpsMail(nom, adresse));
}

QString frmAbout::SujetMail(const QString &texteVersion)
{
    return QStringLiteral("Cinaria Velta - ") + texteVersion;
}

// The empty entry makes a blank line between the technical details and the sender. Lines are
// joined with CR LF, the line ending used in mail.
QString frmAbout::CorpsMail(const QString &nom, const QString &adresse)
{
    return QStringList{QStringLiteral("Date : ") + Francais::DateEnLettres(QDate::currentDate(), false),
                       QStringLiteral("OS : ") + cleCNRA::VersionSysteme(), QString(),
                       QStringLiteral("Expéditeur : ") + nom, QStringLiteral("Adresse mail expéditeur : ") + adresse}
        .join(QStringLiteral("\r\n"));
}

/*
 * Shows a film's trailer in one of three modal windows: a local file, a film site's video or a
 * video-sharing link. Each window is built from a control table sharing one common part, gets its
 * player from PlaceLecteur, and is laid out by PrepareFenetre on load and by DecoreFenetreLecteur
 * on activation. The film and its title come from globals such as TitreEnCours and RsFilms, read
 * when needed. The film site's window also downloads the chosen trailer and can record it in the
 * current film. Closing goes through FermeLecteur, which stops the player and saves the window's
 * position.
 */
#include "Lecteurs.h"

#include "ArticlesTitres.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dessin.h"
#include "Dialogues.h"
#include "FormatsTexte.h"
#include "FrmPays.h"
#include "LecteurVideo.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "BandeAnnonce.h"
#include "Remplissage.h"
#include "RequetesSiteFilms.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Timer.h"
#include "Videotheque.h"
#include "Web.h"
#include "Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include <limits>

using namespace Forms;

namespace Videotheque::ba {

namespace {

// Positions and sizes in this file are in layout units; dividing by P gives the pixels Qt expects,
// as PlaceLecteur does for setGeometry.
constexpr int P = ConfigOutils::P;
constexpr int Largeur = 10515;
constexpr int Hauteur = 7890;
constexpr QRgb Bleu = qRgb(75, 112, 167);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr Props Bouton{.fore = qRgb(192, 0, 0), .container = "SSPanel1"};
// « Fermer », which Escape presses too.
constexpr Props BoutonFermer{.fore = qRgb(192, 0, 0), .container = "SSPanel1", .style = Style::Cancel};

// The controls the three tables share; only the name of the two logos changes, and
// DecoreFenetreLecteur must be given that same name. Shape1 reaches 10245 across and 7185 down
// while SSPanel2 ends at 10200 and 7155, so a strip of 45 units at the right and 30 below stays
// visible as the panel's shadow.
#define CV_LECTEUR_COMMUN(logo)                                                                                          \
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 6900, nullptr, {"Arial", 8.25, true},                               \
     {.fore = qRgb(255, 255, 255), .back = Bleu}},                                                                     \
        {Kind::Image, logo, 0, 0, 0, 465, 255, nullptr, {}, {.style = Style::Stretch}},                                \
        {Kind::Image, logo, 1, 0, 0, 465, 255, nullptr, {}, {.style = Style::Stretch}},                                \
        {Kind::Label, "Shape1", -1, 660, 780, 9585, 6405, nullptr, {}, {.back = qRgb(40, 40, 60)}},                    \
        {Kind::Panel3D, "SSPanel2", -1, 585, 735, 9615, 6420},                                                         \
        {Kind::Panel3D, "SSPanel1", -1, 0, 7365, 10515, 525, nullptr, {}, {.back = Bleu}},                             \
        {Kind::Label, "Label3", -1, 330, 150, 0, 240, "Informations : ", Gras,                                         \
         {.fore = qRgb(255, 255, 255), .container = "SSPanel1", .style = Style::AutoSize | Style::Transparent}},       \
        {Kind::Label, "Label5", -1, 1110, 150, 6225, 240, nullptr, Gras,                                               \
         {.fore = qRgb(255, 255, 0), .container = "SSPanel1", .style = Style::Transparent}}

// clang-format off
const ControlSpec ProprBA[] = {
    CV_LECTEUR_COMMUN("baLocale"),
    {Kind::PictureButton, "ButtonEx1", 1, 7905, 90, 1335, 330, "Plein écran", Gras, Bouton},
    {Kind::PictureButton, "ButtonEx1", 0, 9360, 90, 960, 330, "Fermer", Gras, BoutonFermer},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 200}},
};

// Combo1 stays hidden until chercheBandesAnnonces has trailers to list, and SSPanel5, with the
// progress bar and the size, until Telecharge starts. The index of ButtonEx1 is what the click
// handler receives: 0 and 1 are handled by PlaceLecteur, 2 is passed on.
const ControlSpec ProprAllocine[] = {
    CV_LECTEUR_COMMUN("allocine"),
    {Kind::ComboBox, "Combo1", -1, 1680, 75, 3465, 315, nullptr, {}, {.visible = false, .container = "SSPanel1",
                                                                       .style = Style::DropDownList}},
    {Kind::PictureButton, "ButtonEx1", 2, 6360, 90, 1335, 330, "Télécharger", Gras,
     {.fore = qRgb(192, 0, 0), .container = "SSPanel1", .tooltip = "Télécharger la bande annonce"}},
    {Kind::PictureButton, "ButtonEx1", 1, 7852, 90, 1335, 330, "Plein écran", Gras, Bouton},
    {Kind::PictureButton, "ButtonEx1", 0, 9345, 90, 960, 330, "Fermer", Gras, BoutonFermer},
    {Kind::Panel3D, "SSPanel5", -1, 2572, 2430, 5370, 1530, nullptr, {}, {.visible = false}},
    {Kind::Label, "Label4", -1, 885, 255, 3555, 420, nullptr, {nullptr, 8.25, true},
     {.fore = qRgb(0, 0, 192), .align = Align::Center, .container = "SSPanel5", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 225, 765, 4920, 285, nullptr, {}, {.container = "SSPanel5"}},
    {Kind::Label, "Label2", -1, 105, 1230, 5145, 270, "Taille  :", {nullptr, 8.25, true},
     {.fore = qRgb(192, 0, 0), .align = Align::Center, .container = "SSPanel5", .style = Style::Transparent}},
};
const ControlSpec ProprYoutube[] = {
    CV_LECTEUR_COMMUN("Youtube"),
    {Kind::PictureButton, "ButtonEx1", 1, 7905, 110, 1335, 330, "Plein écran", Gras, Bouton},
    {Kind::PictureButton, "ButtonEx1", 0, 9360, 110, 960, 330, "Fermer", Gras, BoutonFermer},
};
// clang-format on
#undef CV_LECTEUR_COMMUN

// Each table is the window frame, as wide as the form, followed by the window's own controls; the
// frame brings the title controls that the layout routines look up by name.
const auto TableBA = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), ProprBA);
const auto TableAllocine = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), ProprAllocine);
const auto TableYoutube = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), ProprYoutube);

// Computed anew from TitreEnCours at each call, so a window always shows the film that is current
// when it loads.
QString titreAffiche()
{
    return ArticleDevant(TitreEnCours).trimmed();
}

// The shadow, the bar and the labels of the bottom bar as every player window lays them out.
void PrepareFenetre(Form &f, const QString &legende)
{
    // The side bar fills the space between the title and the bottom panel: its top is the title's
    // lower edge and its height is what remains down to SSPanel1. Label5 is placed after Label3,
    // whose width follows its text, so a caller that changes Label3 afterwards must place Label5
    // again.
    f.setCaption(legende);
    CentreFenetre(&f);
    NewFen::HabilleFenetre(&f, false, false, false, false, true);
    auto *barre = f.ctl<GradientBar>(u"ABar1");
    barre->setEndColour(QColor(255, 128, 128));
    barre->setCaption(legende);
    QWidget *titre = f.control(u"imgTitleMain");
    const int haut = Forms::top(titre) + Forms::height(titre);
    Forms::move(barre, 0, haut, 345, Forms::top(f.control(u"SSPanel1")) - haut);
    auto *l3 = f.control(u"Label3");
    Forms::setLeft(f.control(u"Label5"), Forms::left(l3) + Forms::width(l3));
    f.control(u"Shape1")->lower();
}

// The window's player in its panel; what it cannot play is told in one message. "Fermer"
// (ButtonEx1(0)) stops it and closes the window, "Plein écran" (1) puts it over the screen;
// the window's other buttons go to `autres`.
Media::LecteurVideo *PlaceLecteur(Form &f, int gauche, int haut, int largeur, int hauteur,
                                  std::function<void(int)> autres = {})
{
    // The player is a child of SSPanel2 and is deleted with it; callers keep the pointer but must
    // not delete it.
    auto *lecteur = new Media::LecteurVideo(f.control(u"SSPanel2"));
    lecteur->setGeometry(gauche / P, haut / P, largeur / P, hauteur / P);
    // The form is the connection's context, so Qt drops the connection when the form is destroyed
    // and the captured reference is never used after that.
    QObject::connect(&lecteur->lecteur(), &Media::Lecteur::erreur, &f,
                     [&f](const QString &message) { Dialogues::MsgBox(message, Dialogues::vbExclamation, {}, &f); });
    // `autres` is captured by copy because it must outlive this call. An index above 1 does
    // nothing when the window gave no handler.
    f.onClick("ButtonEx1", [&f, lecteur, autres](int i) {
        if (i == 0) {
            // Playing stops before the window goes. FermeLecteur stops the player again from
            // Form_Unload, which covers closings that do not come from this button.
            lecteur->lecteur().arrete();
            lecteur->setEnabled(false);
            f.unload();
        } else if (i == 1) {
            lecteur->setPleinEcran(true);
        } else if (autres) {
            autres(i);
        }
    });
    return lecteur;
}

// The player stops with its window, whose position is kept.
void FermeLecteur(Form &f, Media::LecteurVideo *lecteur)
{
    lecteur->lecteur().arrete();
    RegistreVideotheque::SauvePosition(&f);
}

} // namespace

namespace {

// A small picture drawn without outline on a transparent ground.
QPixmap Dessin(int largeur, int hauteur, const std::function<void(QPainter &)> &trace)
{
    // The pen is removed before `trace` runs, so shapes are filled by the brush alone unless
    // `trace` sets a pen itself.
    return Dessine(largeur, hauteur, [&](QPainter &peintre) {
        peintre.setPen(Qt::NoPen);
        trace(peintre);
    });
}

} // namespace

QPixmap LogoPartage()
{
    return Dessin(48, 32, [](QPainter &peintre) {
        peintre.setBrush(QColor(230, 33, 23));
        peintre.drawRoundedRect(QRectF(1, 2, 46, 28), 8, 8);
        peintre.setBrush(Qt::white);
        const QPointF triangle[] = {{19, 9}, {19, 23}, {31, 16}};
        peintre.drawPolygon(triangle, 3);
    });
}

QPixmap IconeFormatVideo(int i)
{
    // The tint repeats every eight formats: i = 9 takes the one at index 1. `i` must not be
    // negative, since % keeps its sign and would index before the table.
    static constexpr QRgb Teintes[] = {qRgb(200, 60, 40), qRgb(60, 120, 200), qRgb(40, 150, 80), qRgb(220, 140, 30),
                                       qRgb(130, 70, 170), qRgb(30, 150, 160), qRgb(180, 50, 120), qRgb(90, 90, 200)};
    return Dessin(32, 32, [i](QPainter &peintre) {
        peintre.setBrush(QColor(40, 40, 40));
        peintre.drawRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
        peintre.setBrush(QColor(Teintes[i % 8]));
        peintre.drawRect(QRectF(7, 8, 18, 16));
        peintre.setBrush(Qt::white);
        // The film's perforations: y takes 6, 11, 16, 21 and 26, which gives five holes on each
        // side.
        for (int y = 6; y < 28; y += 5) {
            peintre.drawRect(QRectF(3.5, y, 2, 2.5));
            peintre.drawRect(QRectF(26.5, y, 2, 2.5));
        }
    });
}

void DecoreFenetreLecteur(Form &f, const QPixmap &logo, const char *nomLogo)
{
    // Runs at each activation, so it must give the same result when repeated: positions are
    // computed from sizes and fixed gaps, never from the previous position of the logos.
    MosaiqueFond(&f, ImageRessource(QString::fromLatin1(FondBleuCiel)));
    const QString nom = QString::fromLatin1(nomLogo);
    auto *g = f.ctl<PictureBox>(nom, 0);
    auto *d = f.ctl<PictureBox>(nom, 1);
    QWidget *titre = f.control(u"lblTitle");
    QWidget *barre = f.control(u"imgTitleMain");
    g->setPicture(logo);
    d->setPicture(logo);
    const int haut = (Forms::height(barre) - Forms::height(g)) / 2;
    // Logo, title and logo are centred as one group, with a gap of 100 on either side of the
    // title. With logos of 465 and a title of 3000, the group is 4130 wide and starts at 3192; the
    // title is then at 3757 and the right logo at 6857.
    const int largeur = 2 * Forms::width(g) + Forms::width(titre) + 200;
    const int gauche = (Largeur - largeur) / 2;
    Forms::move(g, gauche, haut);
    Forms::move(titre, gauche + Forms::width(g) + 100, (Forms::height(barre) - Forms::height(titre)) / 2);
    Forms::move(d, Forms::left(titre) + Forms::width(titre) + 100, haut);
    g->raise();
    d->raise();
}

// --- frmBA ------------------------------------------------------------------------------------

FrmBA::FrmBA() : Form({"frmBA", "Bande-Annonce", Largeur, Hauteur}, TableBA)
{
    m_lecteur = PlaceLecteur(*this, 120, 100, 9360, 6180);
    onTimer("Timer1", [this] { tic(); });
}

// The file and the kind are set before showModal because Form_Load and Form_Activate read them.
// The form is a local object, so it has to stay modal: it is destroyed as soon as showModal
// returns.
void FrmBA::ChargeFrm(const QString &fichier, int genre)
{
    FrmBA f;
    f.m_fichier = fichier;
    f.m_genre = genre;
    f.showModal();
}

// Only kind 2 has its own wording; any other value is announced as a trailer.
QString FrmBA::Legende(int genre, const QString &titre)
{
    return (genre == 2 ? QStringLiteral("DivX ") : QStringLiteral("Bande-Annonce ")) + QStringLiteral(": ") + titre;
}

QString FrmBA::LigneInformations() const
{
    const QFileInfo info(m_fichier);
    // A path that is no file gives the unit without a number.
    const QString taille = info.isFile() ? TailleEnTexte(cv::Value(double(info.size()))) : QStringLiteral(" Octets");
    QString duree;
    QString largeur;
    QString hauteur;
    const qint64 ms = m_lecteur->lecteur().duree();
    // The duration is capped before it is narrowed to 32 bits: beyond 2147483647 ms, nearly 25
    // days, the conversion would otherwise give a wrong number.
    duree = MsEnMinSec(qint32(qMin<qint64>(ms, std::numeric_limits<qint32>::max()))).toString();
    // Until the picture size is known both numbers stay empty and the line reads "Résolution : x".
    if (const QSize image = m_lecteur->tailleImage(); image.isValid()) {
        largeur = QString::number(image.width());
        hauteur = QString::number(image.height());
    }
    return QStringLiteral("Résolution : ") + largeur + QLatin1Char('x') + hauteur + QStringLiteral(" - Durée : ") + duree
        + QStringLiteral(" - Taille : ") + taille;
}

void FrmBA::Form_Load()
{
    // Zero, the kind not given, counts as a trailer. The title put in Label5 below is only there
    // until the first tick replaces it with the file's information.
    if (m_genre == 0)
        m_genre = 1;
    PrepareFenetre(*this, Legende(m_genre, titreAffiche()));
    Forms::setText(control(u"Label3"), QStringLiteral("Informations : "));
    Forms::setText(control(u"Label5"), titreAffiche());
}

void FrmBA::Form_Activate()
{
    // The decoration is redone at every activation, but what follows the test on m_active happens
    // once.
    DecoreFenetreLecteur(*this, Icons().icon(QStringLiteral("projector5")), "baLocale");
    if (m_active)
        return;
    // Set before the file is opened: if an error message takes the focus and gives it back, the
    // new activation must not open the file a second time.
    m_active = true;
    timer(u"Timer1")->setEnabled(true);
    // A refused file is told by the player's error signal.
    m_lecteur->ouvreEtJoue(m_fichier);
}

void FrmBA::tic()
{
    const QString ligne = LigneInformations();
    Forms::setText(control(u"Label5"), ligne);
    // The picture size comes with the first frame, often after the duration: the line waits
    // for both (a file without pictures stops it after a few seconds).
    ++m_tics;
    // The text searched for is the one LigneInformations builds, so both must change together. A
    // zero duration keeps the timer going whatever m_tics says; the count replaces only the
    // picture size. At 200 ms a tick, five ticks make one second.
    const bool tailleConnue = m_lecteur->tailleImage().isValid();
    if (!ligne.contains(QStringLiteral(" - Durée : 00:00 - ")) && (tailleConnue || m_tics >= TicsMax))
        timer(u"Timer1")->setEnabled(false);
}

void FrmBA::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // The timer stops first, so no tick questions the player while it is being stopped.
    timer(u"Timer1")->setEnabled(false);
    FermeLecteur(*this, m_lecteur);
}

// --- frmAllocine --------------------------------------------------------------------------------

FrmAllocine::FrmAllocine() : Form({"frmAllocine", "Bande-Annonce Allociné", Largeur, Hauteur}, TableAllocine)
{
    // Button 2 is the only one this window handles itself, through the handler passed to
    // PlaceLecteur.
    m_lecteur = PlaceLecteur(*this, 120, 100, 9360, 6180, [this](int i) {
        if (i == 2)
            Telecharge();
    });
    // Watches the title's close image and "Fermer" during web requests; it is passed to each of
    // them, and the code tests demandee() afterwards to leave without a message.
    m_fermeture = new Systeme::Fermeture(this, {control(u"imgTitleClose"), control(u"ButtonEx1", 0)});
    // Qt emits `activated` only for a choice made by the user, so the setCurrentIndex(0) of
    // chercheBandesAnnonces starts nothing here; the first trailer is started by Form_Activate.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this, [this] {
        m_adresseVideo = pageChoisie();
        checkMP4(m_adresseVideo);
    });
}

// Loads a video page, takes the file address it names and plays it. An empty page, as when no
// trailer was found, is ignored without a message.
void FrmAllocine::checkMP4(const QString &page)
{
    if (page.isEmpty())
        return;
    bool chargee = false;
    const QString video = VideoDeLaPage(page, &chargee, m_fermeture);
    // Tested before `chargee`, because a closed window also leaves the page unloaded and would
    // otherwise be reported as an error.
    if (m_fermeture->demandee())
        return;
    if (!chargee) {
        Dialogues::MsgBox(QStringLiteral("Erreur de récupération de la liste"), Dialogues::vbOKOnly, {}, this);
        return;
    }
    // A page that names no video (or none of the site's web addresses) plays nothing.
    if (video.isEmpty())
        m_lecteur->lecteur().videListe();
    else
        m_lecteur->ouvreEtJoue(video);
}

void FrmAllocine::Affiche()
{
    // The temporary form lives until the end of the statement, thus for as long as the modal
    // window is open.
    FrmAllocine().showModal();
}

QString FrmAllocine::pageChoisie() const
{
    // The combo's row is used as an index into m_liste, so both must keep the same order. Qt gives
    // -1 for an empty combo, which yields an empty page.
    const int i = ctl<QComboBox>(u"Combo1")->currentIndex();
    return i >= 0 && i < m_liste.size() ? PageVideo(m_liste.at(i).code) : QString();
}

void FrmAllocine::Form_Load()
{
    PrepareFenetre(*this, QStringLiteral("Bande-Annonce Allociné : ") + titreAffiche());
    Forms::setText(control(u"Label3"), QStringLiteral("Informations : "));
    // The list must be filled before pageChoisie reads the selected row. Label5 is placed again
    // below because the search may have changed the text of Label3, and so its width.
    chercheBandesAnnonces();
    m_adresseVideo = pageChoisie();
    auto *l3 = control(u"Label3");
    Forms::setLeft(control(u"Label5"), Forms::left(l3) + Forms::width(l3));
    Forms::setText(control(u"Label4"), QStringLiteral("Téléchargement en cours...\r\nVeuillez patienter..."));
}

void FrmAllocine::chercheBandesAnnonces()
{
    // Cleared first, so that every early return leaves an empty list: the combo remains hidden,
    // pageChoisie gives nothing, and neither playing nor downloading has anything to work on.
    m_liste.clear();
    auto *combo = ctl<QComboBox>(u"Combo1");
    combo->clear();
    QString code;
    if (RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent()) {
        const cv::Value v = RsFilms->value(QStringLiteral("titraf"));
        code = v.isNull() ? QString() : v.toString().trimmed();
    }
    const cv::Value adresse = UrlSiteFilms(QStringLiteral("movie"), code);
    QString ligne;
    if (!ChargeBrouillon(adresse.isEmpty() ? QString() : adresse.toString(), ligne, m_fermeture)) {
        if (!m_fermeture->demandee())
            Dialogues::MsgBox(QStringLiteral("Erreur de récupération de la liste"), Dialogues::vbOKOnly, {}, this);
        return;
    }
    if (ligne.trimmed().isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé !"), Dialogues::vbCritical, QStringLiteral("Recherche"), this);
        return;
    }
    // The line still holds one character per byte, so it is decoded before being read. The limit
    // of 31 applies before the sort: a French version that comes after the first 31 trailers is
    // not brought forward.
    m_liste = FrancaisDabord(LitBandesAnnoncesSite(DecodeUtf8(ligne).toString(), 31, true));
    if (m_liste.isEmpty())
        return;
    for (const BandeAnnonceSite &b : m_liste)
        combo->addItem(b.titre);
    const int k = int(m_liste.size());
    auto *l3 = control(u"Label3");
    Forms::setText(l3, QString::number(k) + (k == 1 ? QStringLiteral(" Bande-annonce") : QStringLiteral(" Bandes Annonces")));
    // The combo takes the room between the count and "Télécharger". If Label3 starts at 330 and is
    // 1500 wide, the combo starts at 1930 and is 6360 - 100 - 1930 = 4330 wide. Label5 occupies
    // the same place, hence its hiding below.
    const int gauche = Forms::left(l3) + Forms::width(l3) + 100;
    Forms::move(combo, gauche, 75, Forms::left(control(u"ButtonEx1", 2)) - 100 - gauche, 315);
    Forms::setVisible(combo, true);
    combo->setCurrentIndex(0);
    Forms::setVisible(control(u"Label5"), false);
}

void FrmAllocine::Form_Activate()
{
    DecoreFenetreLecteur(*this, Pays().picture(QStringLiteral("allocine")), "allocine");
    if (m_active)
        return;
    // Set before anything is opened, so coming back from the browser or from a message does not
    // open the page again.
    m_active = true;
    // The desktop's player: the page opens in the browser and the window has nothing more to do.
    if (LecteurBA == QLatin1String("1")) {
        // The hand-off says itself, in French, when no browser opens the page.
        if (!m_adresseVideo.trimmed().isEmpty())
            Systeme::OuvreUrl(m_adresseVideo.trimmed());
        // The closing is queued so that this activation handler has returned before the window is
        // unloaded.
        QMetaObject::invokeMethod(this, [this] { unload(); }, Qt::QueuedConnection);
        return;
    }
    checkMP4(m_adresseVideo);
}

// Asks, checks the name and folder, downloads, then offers to record the file in the film.
// Refusing a question or failing a check returns with the window still open; once the download has
// been tried, the window closes whatever the result.
void FrmAllocine::Telecharge()
{
    const int i = ctl<QComboBox>(u"Combo1")->currentIndex();
    if (i < 0 || i >= m_liste.size())
        return;
    // Without a current record, or with a null year, the year stays empty and NomBandeAnnonce
    // builds the name from the stored title alone.
    QString annee;
    if (RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent()) {
        const cv::Value v = RsFilms->value(QStringLiteral("annee"));
        annee = v.isNull() ? QString() : v.toString().trimmed();
    }
    const QString titre = titreAffiche();
    const QString nom = NomBandeAnnonce(TitreEnCours, titre, annee) + QStringLiteral(".mp4");
    const QString titreBA = QStringLiteral("Bande-Annonce");
    m_lecteur->lecteur().pause();
    if (Dialogues::MsgBox(QStringLiteral("Voulez-vous télécharger la Bande-Annonce du film '") + titre + QStringLiteral("' ?"),
                          Dialogues::vbYesNo | Dialogues::vbDefaultButton2 | Dialogues::vbQuestion, titreBA, this)
        != Dialogues::vbYes)
        return;
    // The name comes from the film's title, so it is checked before it is joined to the folder; a
    // blank folder would make the path relative to the working directory.
    if (!Web::NomFichierSur(nom) || RepBandesAnnonces.trimmed().isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Erreur lors du chargement de la Bande-Annonce!"), Dialogues::vbCritical, titreBA, this);
        return;
    }
    const QString chemin = QDir(RepBandesAnnonces).filePath(nom);
    if (QFileInfo::exists(chemin)) {
        if (Dialogues::MsgBox(QStringLiteral("Le fichier '") + chemin + QStringLiteral("' existe déjà !\r\nVoulez-vous le retélécharger ?"),
                              Dialogues::vbYesNo | Dialogues::vbDefaultButton2 | Dialogues::vbExclamation, titreBA, this)
            != Dialogues::vbYes)
            return;
    }
    auto *panneau = control(u"SSPanel5");
    // Centred on the whole form: a panel of 5370 by 1530 goes to 2572 and 3180.
    Forms::move(panneau, (Largeur - Forms::width(panneau)) / 2, (Hauteur - Forms::height(panneau)) / 2);
    Forms::setVisible(panneau, true);
    panneau->raise();
    // Clicks are still handled while the web is awaited, which is how a closing is noticed; the
    // buttons are disabled so that a second "Télécharger" cannot start inside the first.
    for (int b = 0; b < 3; ++b)
        Forms::setEnabled(control(u"ButtonEx1", b), false);
    // No return may be added between here and the restoring of the panel, the pointer and the
    // buttons below, which must happen for every outcome before a message is shown.
    Editions::Sablier(Editions::SablierActif);
    auto *barre = ctl<TextProgressBar>(u"Bar1");
    barre->setRange(0, 100);
    barre->setValue(0);
    bool tailleMontree = false;
    // The file's address is read from its page, and used only on the film site's own hosts.
    const QString adresse = VideoDeLaPage(pageChoisie(), nullptr, m_fermeture);
    Transfert t;
    // The closing is tested first, since it also leaves the address empty and would be taken for a
    // page without a video.
    if (m_fermeture->demandee()) {
        t.annule = true;
    } else if (adresse.isEmpty()) {
        t.erreur = QStringLiteral("Aucune vidéo dans la page.");
    } else {
        // The callback captures local variables by reference; it may run only during this call,
        // which gives its result once the transfer is over.
        t = TelechargeBandeAnnonce(adresse, chemin, [&](int pourcent, qint64 annonce) {
            // The size is written once, at the first call that announces a positive length.
            if (!tailleMontree && annonce > 0) {
                tailleMontree = true;
                Forms::setText(control(u"Label2"),
                               QStringLiteral("Taille du fichier :  ") + TailleEnTexte(cv::Value(double(annonce))));
            }
            // An unknown length comes as -1 and leaves the bar as it is.
            if (pourcent >= 0) {
                barre->setValue(pourcent);
                barre->setText(QString::number(pourcent) + QLatin1Char('%'));
            }
        }, m_fermeture);
    }
    Forms::setVisible(panneau, false);
    Editions::Sablier(Editions::SablierInactif);
    for (int b = 0; b < 3; ++b)
        Forms::setEnabled(control(u"ButtonEx1", b), true);
    if (t.annule) {
        // Closed meanwhile: nothing to tell, the window closes as after any download.
    } else if (!t.ok) {
        // What was refused is said under the message.
        Dialogues::MsgBox(QStringLiteral("Erreur lors du chargement de la Bande-Annonce!")
                              + (t.erreur.isEmpty() ? QString() : QStringLiteral("\r\n") + t.erreur),
                          Dialogues::vbCritical, titreBA, this);
    } else {
        // The record is touched only if the file is really there, the user agrees and a film is
        // still current; the default answer is No.
        if (QFileInfo::exists(chemin)
            && Dialogues::MsgBox(QStringLiteral("La Bande-Annonce du film '") + titre
                                     + QStringLiteral("' a été téléchargée en local dans le dossier par défaut des Bandes Annonces.\r\n"
                                                      "Voulez-vous la référencer pour ce film ?"),
                                 Dialogues::vbYesNo | Dialogues::vbDefaultButton2 | Dialogues::vbQuestion, titreBA, this)
                   == Dialogues::vbYes
            && RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent()) {
            EcritChamps(*RsFilms, {{QStringLiteral("rep_ima"), chemin}, {QStringLiteral("titre_cd"), RepertoireBandesAnnonces}},
                        QStringLiteral("Bande-Annonce"));
            // The globals follow the two fields just written, so the rest of the program sees the
            // same file and label as the record.
            FichierVideo = chemin;
            TitreCDVideo = RepertoireBandesAnnonces;
        }
        // Set after any successful download, even if the user declined to record the file.
        MajListeFilms = true;
    }
    unload();
}

void FrmAllocine::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    FermeLecteur(*this, m_lecteur);
}

// --- frmBAYoutube -------------------------------------------------------------------------------

FrmBAYoutube::FrmBAYoutube() : Form({"frmBAYoutube", "Bande-Annonce YouTube", Largeur, Hauteur}, TableYoutube)
{
    // No handler is passed, as this window has only the two common buttons. With 90 on each side,
    // the width of 9435 fills the 9615 of SSPanel2 exactly.
    m_lecteur = PlaceLecteur(*this, 90, 75, 9435, 6300);
}

void FrmBAYoutube::ChargeBa(const QString &video, const QString &titre)
{
    FrmBAYoutube f;
    // Loaded explicitly before the rest, because Form_Load writes the film's title in Label5 and
    // the caller's title must replace it afterwards.
    f.load();
    f.m_lien = LienVideo(video.trimmed());
    Media::Lecteur &l = f.m_lecteur->lecteur();
    l.videListe();
    if (!video.trimmed().isEmpty()) {
        // A link that is no web address is told once the window shows, and nothing plays.
        f.m_refus = RefusAdresseWeb(f.m_lien);
        // The delay has to be set before the link is opened, since opening it is what may call on
        // the stream tool.
        l.setDelaiOutilFlux(DelaiOutilFluxMs());
        if (f.m_refus.isEmpty())
            f.m_lecteur->ouvreEtJoue(f.m_lien, true);
    }
    Forms::setText(f.control(u"Label5"), titre);
    f.showModal();
}

void FrmBAYoutube::Form_Load()
{
    // PrepareFenetre placed Label5 after the old text of Label3. The new text is set directly on
    // the label, so adjustSize must run before its width is used to place Label5 again.
    PrepareFenetre(*this, QStringLiteral("Bande-Annonce YouTube : ") + titreAffiche());
    auto *l3 = ctl<QLabel>(u"Label3");
    l3->setText(QStringLiteral("Titre vidéo : "));
    l3->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255);"));
    l3->adjustSize();
    Forms::setText(control(u"Label5"), titreAffiche());
    Forms::setLeft(control(u"Label5"), Forms::left(l3) + Forms::width(l3));
}

void FrmBAYoutube::Form_Activate()
{
    DecoreFenetreLecteur(*this, LogoPartage(), "Youtube");
    // std::exchange empties m_refus before the box opens, so the activation that follows its
    // closing does not show the message again. No m_active is needed here, as ChargeBa has already
    // started the playing.
    if (!m_refus.isEmpty())
        Dialogues::MsgBox(std::exchange(m_refus, QString()), Dialogues::vbExclamation, {}, this);
}

void FrmBAYoutube::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    FermeLecteur(*this, m_lecteur);
}

} // namespace Videotheque::ba

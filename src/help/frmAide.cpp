#include "frmAide.h"

#include "APropos.h"
#include "Basic.h"
#include "ConfigOutils.h"
#include "Courriel.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FrmPays.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextBrowser>

#ifndef CV_AIDE_VERSION_MAJEURE
#define CV_AIDE_VERSION_MAJEURE 1
#define CV_AIDE_VERSION_MINEURE 0
#endif

using namespace Forms;
using ConfigOutils::P;
using enum Dialogues::Style;

namespace {

constexpr QRgb BleuBande = qRgb(75, 112, 167);
constexpr QRgb RoseBande = qRgb(255, 128, 128);
constexpr QRgb Jaune = qRgb(255, 255, 0);
constexpr int Largeur = 12990 / P; // 866 pixels
constexpr int Hauteur = 9360;      // twips

const ControlSpec AideControlesPropres[] = {
    {Kind::Image, "imgTitleMinimize", -1, (Largeur - 39) * P, 8 * P, 13 * P, 13 * P},
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 8445, "Aide  Cinaria  Velta", {"Arial", 12, true},
     {.fore = qRgb(255, 255, 255), .back = BleuBande}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 8895, 12990, 465},
    {Kind::Label, "Label2", -1, 300, 112, 7800, 240, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Jaune, .back = BleuBande, .container = "SSPanel2"}},
    {Kind::PictureButton, "ButtonEx2", -1, 8400, 70, 3165, 330, "Contacter le support", {nullptr, 8.25, true},
     {.container = "SSPanel2", .tooltip = "Contacter le support"}},
    {Kind::PictureButton, "ButtonEx1", -1, 11850, 70, 885, 330, "Quitter", {nullptr, 8.25, true},
     {.container = "SSPanel2", .tooltip = "Quitter l'aide  Cinaria Velta"}},
};
const auto AideControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), AideControlesPropres);

// The browser's own page for a help page that is not there.
QString PageIntrouvable(const QString &chemin)
{
    return QStringLiteral("<html><body><h2>Page introuvable</h2><p>La page d'aide <b>")
           + chemin.toHtmlEscaped() + QStringLiteral("</b> n'existe pas.</p></body></html>");
}

} // namespace

frmAide::frmAide() : Form({"frmAide", "Aide Cinaria Velta", 12990, Hauteur}, AideControles)
{
    m_web = new Forms::TextPage(this);
    m_web->setObjectName(QStringLiteral("Web1"));
    Forms::move(m_web, 390, 480, 12510, 8310);
    static_cast<GradientBar *>(control(u"ABar1"))->setEndColour(QColor(RoseBande));
    onClick("ButtonEx1", [this](int) { unload(); });
    onClick("ButtonEx2", [this](int) { ButtonEx2_Click(); });
    onClick("imgTitleMinimize", [this](int) { showMinimized(); });
}

QString frmAide::Titre(int majeure, int mineure)
{
    return QStringLiteral("Aide Cinaria Velta v %1.%2").arg(majeure).arg(mineure);
}

QString frmAide::PageAccueil()
{
    return QDir(Systeme::DossierLib()).filePath(QStringLiteral("Aide/index.htm"));
}

void frmAide::Form_Load()
{
    RegistreVideotheque::OuvreClesOutils(QStringLiteral("Aide Cinaria Velta"));
    const QString installation =
        RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire"));
    setCaption(Titre(CV_AIDE_VERSION_MAJEURE, CV_AIDE_VERSION_MINEURE));
    // The main program never ran for this user: nothing to help with yet.
    if (installation.isEmpty()) {
        Dialogues::MsgBox(RegistreVideotheque::AvisSansInstallation(QStringLiteral("l'aide")),
                          vbOKOnly + vbInformation, QStringLiteral("Aide Cinaria Velta"));
        unload();
        return;
    }
    Videotheque::CentreFenetre(this);
    Videotheque::RemplitPays();
    NewFen::HabilleFenetreOutils(this, false, false, false, true);
    ConfigOutils::PlaceBarre(this, "SSPanel2");
    setText(control(u"Label2"), QStringLiteral("Cinaria Velta ") + QString::fromUtf8(APropos::Droits));
    const QString page = PageAccueil();
    if (QFileInfo::exists(page))
        m_web->setSource(QUrl::fromLocalFile(page));
    else
        m_web->setHtml(PageIntrouvable(page));
}

void frmAide::Form_Activate()
{
    Videotheque::MosaiqueFond(this, Forms::Pays().picture(QStringLiteral("Picture2")));
}

QString frmAide::CorpsDemande(const QDateTime &quand, const QString &version, const QString &systeme,
                              const QString &nom, const QString &adresse)
{
    // As the system writes a moment: its short date, a blank and the time.
    const QString date = Basic::Format(cv::Value(quand), QStringLiteral("Short Date")) + QLatin1Char(' ')
                         + Basic::Format(cv::Value(quand), QStringLiteral("Long Time"));
    const QStringList lignes{
        QStringLiteral("Demande de support"),
        QStringLiteral("Date : ") + date,
        QString(),
        QStringLiteral("Version : ") + version,
        QStringLiteral("OS : ") + systeme,
        QString(),
        QStringLiteral("Expéditeur : ") + nom,
        QStringLiteral("Adresse mail expéditeur : ") + adresse,
        QString(),
        QStringLiteral("Descriptif de la demande : "),
    };
    return lignes.join(QStringLiteral("\r\n"));
}

QString frmAide::LienDemande(const QString &corps)
{
    return cleCNRA::LienMail(QString::fromLatin1(APropos::CourrielSupport), {}, {}, Aide::SujetDemande, corps);
}

void frmAide::ButtonEx2_Click()
{
    const QString systeme = cleCNRA::VersionSysteme();
    const QString version = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Version"));
    // Asked again while the proposed words come back unchanged; an empty answer gives up.
    const auto demande = [this](const QString &question, const QString &titre, const QString &propose) {
        QString reponse;
        do {
            reponse = Dialogues::InputBox(question, titre, propose, nullptr, this);
        } while (reponse == propose);
        return reponse;
    };
    const QString nom = demande(QStringLiteral("Merci d'entrer votre nom : "), QStringLiteral("Demande de support "),
                                QStringLiteral("votre nom"));
    QString adresse;
    if (!nom.isEmpty())
        adresse = demande(QStringLiteral("Merci d'entrer votre adresse mail : "), QStringLiteral("Demande de support"),
                          QStringLiteral("adresse mail"));
    if (nom.isEmpty() || adresse.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Demande annulée par manque de renseignements."), vbOKOnly + vbInformation,
                          QStringLiteral("Demande de support"), this);
        return;
    }
    const QString corps = CorpsDemande(QDateTime::currentDateTime(), version, systeme, nom, adresse);
    cleCNRA::EnvoieMail(this, QString::fromLatin1(APropos::CourrielSupport), {}, {}, Aide::SujetDemande, corps);
}

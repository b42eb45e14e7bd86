/*
 * Regenerates one film base from a window. A name picked in the list is opened at once into the
 * shared BaseOutils, and the button then passes the work to Tools, which reports back through a
 * SuiviFenetre that turns the reports into label colours, ticks, a bar and counts. The unattended
 * entry uses the same display, but leaves the opening to Tools and returns a failure as text
 * instead of showing a message. In both runs m_enCours is raised around the work, so that closing
 * is refused meanwhile, and lowered before the run closes the window itself.
 */
#include "FrmUtils.h"

#include "BaseExclusive.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Outils.h"
#include "Pictures.h"
#include "Regeneration.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

using namespace Forms;
using namespace Videotheque;
using ConfigOutils::P;

namespace {

constexpr QRgb BleuPanneau = qRgb(75, 112, 167);
// The legend's swatches: not done, running, done.
constexpr QRgb CouleursEtapes[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};

// Each container is listed before the controls placed in it, and containerIndex tells which
// element of an array such as SSFrame1 is meant. Image1 and Label3 are numbered by phase, 0 to 2,
// and are found by that number while the run reports; SSRibbon1 is numbered by state, since it is
// the colour legend.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 5500, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Label, "Label6", -1, 1110, 675, 6400, 255, "La régénération ne touche pas aux fiches techniques des films",
     {"MS Sans Serif", 8.25, true}, {.fore = qRgb(0, 64, 128), .align = Align::Center, .style = Style::Transparent}},
    {Kind::Label, "Shape1", -1, 765, 1065, 7395, 4770, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel1", -1, 705, 1005, 7395, 4770},
    {Kind::Frame, "SSFrame1", 0, 120, 165, 5430, 660, "Nom de la base de données", Gras, {.container = "SSPanel1"}},
    {Kind::ComboBox, "Combo1", -1, 120, 255, 5190, 315, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .container = "SSFrame1", .style = Style::DropDownList | Style::Sorted, .containerIndex = 0}},
    {Kind::Frame, "SSFrame1", 1, 5715, 165, 1470, 660, "Nb de films", Gras, {.container = "SSPanel1"}},
    {Kind::Label, "Label2", -1, 120, 270, 1230, 285, nullptr, Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .align = Align::Center, .container = "SSFrame1",
      .style = Style::Border, .containerIndex = 1}},
    {Kind::Frame, "SSFrame2", -1, 975, 1080, 5355, 2850, "Opération en cours", Gras, {.container = "SSPanel1"}},
    {Kind::Image, "Image1", 0, 240, 600, 480, 480, nullptr, {}, {.visible = false, .container = "SSFrame2"}},
    {Kind::Label, "Label3", 0, 900, 705, 4300, 255, "Suppression des informations obsolètes", Gras,
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Image, "Image1", 1, 240, 1110, 480, 480, nullptr, {}, {.visible = false, .container = "SSFrame2"}},
    {Kind::Label, "Label3", 1, 900, 1215, 4300, 255, "Compactage de la base de données", Gras,
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Image, "Image1", 2, 240, 1605, 480, 480, nullptr, {}, {.visible = false, .container = "SSFrame2"}},
    {Kind::Label, "Label3", 2, 900, 1710, 4300, 255, "Vérification de l'intégrité des données", Gras,
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "SSRibbon1", 0, 300, 2400, 345, 195, nullptr, {}, {.back = CouleursEtapes[0], .container = "SSFrame2"}},
    {Kind::Label, "Label1", -1, 720, 2380, 1000, 255, "non effectuée", {"MS Sans Serif", 8.25, false, true},
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "SSRibbon1", 1, 1950, 2400, 345, 195, nullptr, {}, {.back = CouleursEtapes[1], .container = "SSFrame2"}},
    {Kind::Label, "Label4", -1, 2370, 2380, 900, 255, "en cours", {"MS Sans Serif", 8.25, false, true},
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "SSRibbon1", 2, 3450, 2400, 345, 195, nullptr, {}, {.back = CouleursEtapes[2], .container = "SSFrame2"}},
    {Kind::Label, "Label5", -1, 3870, 2380, 1000, 255, "terminée", {"MS Sans Serif", 8.25, false, true},
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label10", -1, 615, 4140, 5940, 255, nullptr, Gras,
     {.align = Align::Center, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 615, 4400, 5940, 180, nullptr, {}, {.container = "SSPanel1"}},
    {Kind::Label, "Label8", -1, 615, 4590, 600, 200, "0", Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label9", -1, 5355, 4590, 1200, 200, nullptr, Gras,
     {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 5970, 8505, 525},
    {Kind::PictureButton, "ButtonEx1", 1, 4845, 75, 2385, 375, "Régénération de la base", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel2"}},
    {Kind::PictureButton, "ButtonEx1", 0, 7425, 75, 885, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel2"}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(567), ControlesPropres);

QPixmap MarqueFaite()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(40, 160, 60));
    g.setPen(Qt::NoPen);
    g.drawEllipse(2, 2, 28, 28);
    g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 22), QPoint(23, 10)}));
    return p;
}

// The window's own display of the three phases.
class SuiviFenetre : public Tools::SuiviRegeneration
{
public:
    explicit SuiviFenetre(frmUtils *f) : m_f(f) {}
    // numero picks the label and the tick of one phase, so it must stay within 0 to 2. The tick
    // appears on Terminee and stays: going back to NonFaite changes the label's colour alone.
    void phase(int numero, Etat etat) override
    {
        if (auto *l = m_f->ctl<QLabel>(u"Label3", numero)) {
            QPalette p = l->palette();
            // The state's value is the index into CouleursEtapes, so the enumeration and that
            // array must keep the same order.
            p.setColor(QPalette::WindowText, QColor(CouleursEtapes[int(etat)]));
            l->setPalette(p);
        }
        if (etat == Etat::Terminee)
            m_f->control(u"Image1", numero)->setVisible(true);
    }
    void barre(int valeur, int maximum) override
    {
        auto *b = m_f->ctl<TextProgressBar>(u"Bar1");
        // The range goes in before the value, which would otherwise be judged against the previous
        // range. A maximum of 0 becomes 1, because a Qt progress bar with the range 0 to 0 shows a
        // busy indicator instead of an empty bar.
        b->setRange(0, qMax(1, maximum));
        b->setValue(valeur);
    }
    void films(int rang, int total) override
    {
        m_f->ctl<QLabel>(u"Label10")->setText(QStringLiteral("%1 / %2").arg(rang).arg(total));
        m_f->ctl<QLabel>(u"Label9")->setText(QString::number(total));
        m_f->ctl<QLabel>(u"Label2")->setText(QString::number(total));
    }
    // Lets the window repaint during the run. User input is delivered too, which is why both runs
    // disable the buttons and raise m_enCours first.
    void patiente() override { QCoreApplication::processEvents(); }

private:
    // Borrowed: each follower is a local of a frmUtils method, so the window outlives it.
    frmUtils *m_f;
};

} // namespace

frmUtils::frmUtils(QWidget *outils)
    : Form({"frmUtils", "Régénération de la base de données", 8505, 6495}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int i) {
        if (i == 1)
            Regenere();
        else
            unload();
    });
    onClick(u"imgTitleClose", [this](int) { unload(); });
    // activated reports a choice made by the user, not a setCurrentIndex from code. Form_Load
    // therefore calls ChoisitBase itself, and the unattended run can select a name without opening
    // it.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this,
            [this] { ChoisitBase(ctl<QComboBox>(u"Combo1")->currentText()); });
}

frmUtils::~frmUtils()
{
    // The records are released before the base they belong to. After a normal unload both are
    // already empty and nothing happens here.
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmUtils::Form_Load()
{
    Tools::HabilleOutils(this, 1000, 500, QColor(0, 255, 255), "SSPanel2");
    const QPixmap marque = MarqueFaite();
    for (int i = 0; i < 3; ++i)
        ctl<PictureBox>(u"Image1", i)->setPicture(marque);
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    // Names are added first, then sorted, and the index is looked up last, because sorting moves
    // the rows. A name that is absent gives -1, which leaves the list without a selection and
    // opens nothing.
    RempliBrumeTessel();
    combo->model()->sort(0);
    const int actif = combo->findText(NomBaseOutils, Qt::MatchExactly);
    combo->setCurrentIndex(actif);
    // The unattended run opens its base itself.
    if (actif >= 0 && !m_sansQuestion)
        ChoisitBase(NomBaseOutils);
}

void frmUtils::Form_Activate()
{
    Tools::FondOutils(this);
}

void frmUtils::Form_QueryUnload(bool &cancel, Forms::UnloadMode)
{
    // Its close box or a key during the run would close the base under it.
    cancel = m_enCours;
}

void frmUtils::Form_Unload(bool &)
{
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmUtils::RempliBrumeTessel()
{
    auto *combo = ctl<QComboBox>(u"Combo1");
    // RepDataOutils is joined to the file name as it is, so it must end with a separator. The
    // findText test keeps a name that RemplitListeBases already put in from appearing twice.
    if (QFileInfo::exists(RepDataOutils + QStringLiteral("BDD_Brume.mdb")) && combo->findText(QStringLiteral("Brume")) < 0)
        combo->addItem(QStringLiteral("Brume"));
    if (QFileInfo::exists(RepDataOutils + QStringLiteral("BDD_Tessel.mdb")) && combo->findText(QStringLiteral("Tessel")) < 0)
        combo->addItem(QStringLiteral("Tessel"));
}

void frmUtils::ChoisitBase(const QString &nom)
{
    Tools::OuvreBaseExclusive(nom, this, false);
    ctl<TextProgressBar>(u"Bar1")->setValue(0);
}

QString frmUtils::RegenereSansQuestion(const QString &nom)
{
    // Raised before load(), so that Form_Load finds it set and leaves the base closed.
    m_sansQuestion = true;
    load();
    auto *combo = ctl<QComboBox>(u"Combo1");
    // A name missing from the list is added, so that the selection below finds a row. It serves
    // the display: RegenerationAuto receives the follower, not the name.
    if (combo->findText(nom, Qt::MatchExactly) < 0)
        combo->addItem(nom);
    combo->setCurrentIndex(combo->findText(nom, Qt::MatchExactly));
    Forms::setEnabled(combo, false);
    Forms::setEnabled(control(u"ButtonEx1", 0), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), false);
    showModeless();
    QCoreApplication::processEvents();
    SuiviFenetre suivi(this);
    for (int i = 0; i < 3; ++i)
        suivi.phase(i, Tools::SuiviRegeneration::Etat::NonFaite);
    QString erreur;
    {
        ConfigOutils::Sablier sablier;
        m_enCours = true;
        erreur = Tools::RegenerationAuto(&suivi);
        // Lowered before unload(), whose request to close Form_QueryUnload would otherwise refuse.
        m_enCours = false;
    }
    unload();
    return erreur;
}

bool frmUtils::Regenere()
{
    if (!BaseOutils) {
        Dialogues::MsgBox(QStringLiteral("Choisissez d'abord une base de données."), Dialogues::vbInformation,
                          QStringLiteral("Vérification base de données"), this);
        return false;
    }
    // Kept outside the block, so that the success message opens once Sablier has ended.
    bool reussi = false;
    {
        ConfigOutils::Sablier sablier;
        Forms::setEnabled(control(u"ButtonEx1", 0), false);
        Forms::setEnabled(control(u"ButtonEx1", 1), false);
        SuiviFenetre suivi(this);
        for (int i = 0; i < 3; ++i)
            suivi.phase(i, Tools::SuiviRegeneration::Etat::NonFaite);
        m_enCours = true;
        try {
            Tools::NettoieCompacteBase(&suivi);
            reussi = true;
        } catch (const cv::Error &e) {
            // The exception has ended the work, so the flag falls before the message box starts
            // handling events.
            m_enCours = false;
            Dialogues::MsgBox(QStringLiteral("La régénération de la base de données '") + ctl<QComboBox>(u"Combo1")->currentText()
                                  + QStringLiteral("' n'a pas abouti :\n") + e.description(),
                              Dialogues::vbCritical, QStringLiteral("Vérification base de données"), this);
        }
        m_enCours = false;
        RsFilmsOutils.reset();
        BaseOutils.reset();
    }
    if (reussi)
        Dialogues::MsgBox(QStringLiteral("La base de données '") + ctl<QComboBox>(u"Combo1")->currentText()
                              + QStringLiteral("' a été régénérée avec succès !!"),
                          Dialogues::vbInformation, QStringLiteral("Vérification base de données"), this);
    unload();
    return reussi;
}

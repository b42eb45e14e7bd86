/*
 * Works out where a label falls on its sheet, keeps each sheet's next label and margins in the
 * settings, and runs the window that edits them. A sheet's description feeds everything: the
 * geometry is computed from it, the settings are read and written under the value names it holds,
 * and the window draws its picture of the sheet from it. In the window the spin boxes hold the
 * values being edited; loading fills them from the settings, and they are written back only when
 * "Valider" finds that the chosen label fits on the paper. The test print uses the same unsaved
 * values but draws one outline with its own column spacing.
 */
#include "Etiquettes.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "NewFen.h"
#include "Printer.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Widgets.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Forms;

namespace Videotheque {

namespace impression {

// The object is static because the settings window keeps a reference to it, not a copy. The pitch
// of 79.0 mm against a width of 76.2 mm leaves 2.8 mm between the two columns.
const FeuilleEtiquettes &FeuilleInfos()
{
    static const FeuilleEtiquettes f{"FrmEtiq1", "Paramètres étiquettes 'INFOS' AVERY Inkjet J8671 76.2x46.4   x12",
                                     12, 6, 76.2, 46.4, 79.0, "Infos Position", "Infos Marge Gauche", "Infos Marge Haut", true};
    return f;
}

const FeuilleEtiquettes &FeuilleTitres()
{
    static const FeuilleEtiquettes f{"FrmEtiq2", "Paramètres étiquettes 'TITRE' AVERY Inkjet J8674 145x17   x16",
                                     16, 16, 145, 17, 145, "Titre Position", "Titre Marge Gauche", "Titre Marge Haut", false};
    return f;
}

// Labels are numbered down a column before moving to the next. On the 12-label sheet, label 8
// gives n = 7, so column 1 and row 1: its corner lies at gauche + 79.0 and haut + 46.4. A number
// outside the sheet is brought to the first or last label.
QRectF RectEtiquette(const FeuilleEtiquettes &f, int numero, double gauche, double haut, std::optional<double> pasColonne)
{
    const int n = std::clamp(numero, 1, f.nombre) - 1;
    const int colonne = n / f.parColonne;
    const int ligne = n % f.parColonne;
    return {gauche + colonne * pasColonne.value_or(f.pasColonne), haut + ligne * f.hauteur, f.largeur, f.hauteur};
}

// Passing the label's width as the pitch closes the gap between columns: with no margins, label 7
// of the 12-label sheet starts at 76.2 mm here, and at 79.0 mm in RectEtiquette's default layout.
QRectF TestEtiquette(const FeuilleEtiquettes &f, int numero, double gauche, double haut)
{
    return RectEtiquette(f, numero, gauche, haut, f.largeur);
}

// The rectangle must come without margins, since they are added here and the largest ones are
// measured from its unmoved edges. Label 12 of the 12-label sheet ends at 155.2 mm and 278.4 mm,
// which leaves 54.8 and 18.6 mm: the message offers 54 and 18.
QString HorsFeuilleA4(const QRectF &etiquette, double gauche, double haut, const QString &quoi)
{
    constexpr double LargeurA4 = 210;
    constexpr double HauteurA4 = 297;
    const QRectF r = etiquette.translated(gauche, haut);
    constexpr double Marge = 1e-6; // the millimetres of the sheet are decimal: no refusal by rounding
    if (r.left() >= -Marge && r.top() >= -Marge && r.right() <= LargeurA4 + Marge && r.bottom() <= HauteurA4 + Marge)
        return {};
    // Rounded down because the message offers whole millimetres, and rounding up would offer a
    // margin that is then refused. The tolerance is added first so that an exact 25 computed as
    // slightly less does not drop to 24.
    const int gaucheMax = int(std::floor(LargeurA4 - etiquette.right() + Marge));
    const int hautMax = int(std::floor(HauteurA4 - etiquette.bottom() + Marge));
    return QStringLiteral("Avec une marge gauche de %1 mm et une marge haute de %2 mm, %3 sortirait de "
                          "la feuille.\nPour cette étiquette, la marge gauche va de 0 à %4 mm et la marge haute de 0 à "
                          "%5 mm.")
        .arg(QString::number(gauche).replace(QLatin1Char('.'), QLatin1Char(',')),
             QString::number(haut).replace(QLatin1Char('.'), QLatin1Char(',')), quoi)
        .arg(gaucheMax)
        .arg(hautMax);
}

// The label is placed with zero margins because HorsFeuilleA4 adds them itself; given here too,
// they would count twice. The number in the message is clamped like the one in RectEtiquette, so
// both speak of the same label.
QString EtiquetteHorsFeuille(const FeuilleEtiquettes &f, int numero, double gauche, double haut)
{
    return HorsFeuilleA4(RectEtiquette(f, numero, 0, 0), gauche, haut,
                         QStringLiteral("l'étiquette n° %1").arg(std::clamp(numero, 1, f.nombre)));
}

namespace {

int Lit(const QString &valeur, int defaut, int mini, int maxi)
{
    const QString t = RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, valeur);
    if (Basic::Trim(t).isEmpty())
        return defaut;
    // A stored number out of range goes to the nearest bound: a margin of 75 becomes 60, and
    // position 14 on the 12-label sheet becomes 12.
    return std::clamp(int(Basic::Val(t)), mini, maxi);
}

} // namespace

// The bounds match those of the window's spin boxes, so a value read here can be shown there
// unchanged.
ReglageEtiquettes LitReglageEtiquettes(const FeuilleEtiquettes &f)
{
    ReglageEtiquettes r;
    r.position = Lit(QString::fromUtf8(f.valeurPosition), 1, 1, f.nombre);
    r.gauche = Lit(QString::fromUtf8(f.valeurGauche), 0, 0, 60);
    r.haut = Lit(QString::fromUtf8(f.valeurHaut), 0, 0, 60);
    return r;
}

// Values are stored as given, without a range check; LitReglageEtiquettes brings them back into
// range on the next reading.
void EcritReglageEtiquettes(const FeuilleEtiquettes &f, const ReglageEtiquettes &r)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QString::fromUtf8(f.valeurPosition),
                                     QString::number(r.position));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QString::fromUtf8(f.valeurGauche),
                                     QString::number(r.gauche));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QString::fromUtf8(f.valeurHaut),
                                     QString::number(r.haut));
}

// Title, paper and orientation are set before the job starts; the drawing itself runs inside the
// function handed to the printer, whose result is returned.
bool ImprimeTestEtiquette(const FeuilleEtiquettes &f, const ReglageEtiquettes &r, int trait, Impression::Printer &p)
{
    p.setTitre(QStringLiteral("Test étiquette"));
    p.setPapier(QPageSize::A4);
    p.setOrientation(QPageLayout::Portrait);
    return p.imprime([&](Impression::Printer &q) {
        // A label partly off the paper is drawn all the same: the paper keeps what lies on it.
        const QRectF mm = TestEtiquette(f, r.position, r.gauche, r.haut);
        QPainter &pt = q.painter();
        QPen stylo(Qt::black);
        stylo.setWidthF(std::max(1, trait));
        pt.setPen(stylo);
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(q.rectMm(mm.x(), mm.y(), mm.width(), mm.height()));
        if (f.regle) {
            const double y = q.mm(mm.bottom() - 3);
            pt.drawLine(QPointF(q.mm(mm.left()), y), QPointF(q.mm(mm.right()), y));
        }
        return true;
    });
}

} // namespace impression

namespace {

constexpr int Largeur = 7290;
constexpr int Hauteur = 6150;
// At 14 twips a millimetre the sheet's picture is 2940 by 4158 twips, so it ends at 3510 across,
// just short of the controls that start at 3660. A larger scale would run under them.
constexpr int FeuilleGauche = 570;
constexpr int FeuilleHaut = 570;
constexpr double TwipsParMm = 14.0; // the sheet's picture: an A4 page at 14 twips a millimetre
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 5130, "Configuration impression étiquettes", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(120, 70, 40)}},
    {Kind::PictureBox, "Picture1", -1, FeuilleGauche, FeuilleHaut, int(210 * TwipsParMm), int(297 * TwipsParMm), nullptr, {}, {.back = qRgb(255, 255, 255), .style = Style::Border}},
    {Kind::Label, "Label5", -1, 3660, 4020, 3400, 480, "Cliquez sur l'étiquette pour la sélectionner", {}, {.style = Style::Transparent | Style::WordWrap}},
    {Kind::Frame, "SSPanel1", -1, 3660, 570, 3390, 2580, "Paramètres", {nullptr, 8.25, true}},
    {Kind::Label, "Label2", -1, 150, 420, 2100, 255, "N° d'étiquette à imprimer", {}, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 2280, 420, 330, 255, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::UpDown, "Up1", -1, 2700, 360, 450, 330, nullptr, {}, {.container = "SSPanel1", .min = 1, .max = 12, .value = 1}},
    {Kind::Label, "Label4", -1, 150, 1110, 1750, 255, "Marge Gauche", {}, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 1950, 1110, 300, 255, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::UpDown, "Up2", -1, 2700, 1050, 450, 330, nullptr, {}, {.container = "SSPanel1", .min = 0, .max = 60}},
    {Kind::Label, "Label9", -1, 2250, 1110, 400, 255, "mm", {}, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label7", -1, 150, 1800, 1750, 255, "Marge Haut", {}, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label8", -1, 1950, 1800, 300, 255, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::UpDown, "Up3", -1, 2700, 1740, 450, 330, nullptr, {}, {.container = "SSPanel1", .min = 0, .max = 60}},
    {Kind::Label, "Label10", -1, 2250, 1800, 400, 255, "mm", {}, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::PictureButton, "PicButtn1", -1, 3660, 3300, 3390, 480, "Test impression 1 étiquette   ", {nullptr, 8.25, true}, {.picture = "prt1"}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 5580, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 0, 2130, 120, 960, 330, "Valider", {nullptr, 8.25, true}, {.container = "SSPanel2", .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, 3570, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel2", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// A control's description takes its caption as a bare pointer, so the texts are built once and
// kept for the whole run. There are 16, the count of the larger sheet; a sheet with more labels
// would need a longer array.
const std::array<QByteArray, 16> &Libelles()
{
    static const std::array<QByteArray, 16> l = [] {
        std::array<QByteArray, 16> t;
        for (int i = 0; i < 16; ++i)
            t[std::size_t(i)] = QStringLiteral("Étiquette %1").arg(i + 1).toUtf8();
        return t;
    }();
    return l;
}

} // namespace

// Only a reference to the sheet is kept, so the sheet must outlive the window. The labels are
// added here and not in the table because their number and size depend on the sheet.
FrmEtiq::FrmEtiq(const impression::FeuilleEtiquettes &feuille)
    : FenetreImpression({feuille.classe, feuille.titre, Largeur, Hauteur}, Table), m_feuille(feuille)
{
    setKeyPreview(true);
    imageImprimante(u"PicButtn1");
    // The sheet's labels, laid out as on the sheet (its margins of 10 mm left and 12 mm top).
    for (int k = 0; k < feuille.nombre; ++k) {
        // The position is fixed: typed margins do not move the picture. Label 7 of the 12-label
        // sheet falls at 89 mm by 12 mm, hence 1246 by 168 twips.
        const QRectF mm = impression::RectEtiquette(feuille, k + 1, 10, 12);
        // Labels that touch on the sheet are drawn a pixel apart, each border whole.
        ControlSpec s{Kind::Label, "Label1", k, int(mm.x() * TwipsParMm), int(mm.y() * TwipsParMm),
                      int(mm.width() * TwipsParMm) - Forms::toTwips(1), int(mm.height() * TwipsParMm) - Forms::toTwips(1),
                      Libelles()[std::size_t(k)].constData(),
                      {nullptr, 7.5}, {.align = Align::Center, .container = "Picture1", .style = Style::Border}};
        addControl(s);
        auto *l = ctl<QLabel>(u"Label1", k);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        // Selectionne shows the choice through the palette's background colour, which a label
        // paints only with this set.
        l->setAutoFillBackground(true);
        // On the white sheet a sunken border's light edges vanish: a plain line on every side.
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The table gives this box a maximum of 12, too low for the sheet of 16.
    ctl<QSpinBox>(u"Up1")->setRange(1, feuille.nombre);
    onClick("Label1", [this](int k) { Selectionne(k); });
    // Selectionne also sets this box, which signals again; the comparison stops that second round.
    connect(ctl<QSpinBox>(u"Up1"), &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_selection)
            Selectionne(v - 1);
    });
    connect(ctl<QSpinBox>(u"Up2"), &QSpinBox::valueChanged, this,
            [this](int v) { Forms::setText(control(u"Label6"), QString::number(v)); });
    connect(ctl<QSpinBox>(u"Up3"), &QSpinBox::valueChanged, this,
            [this](int v) { Forms::setText(control(u"Label8"), QString::number(v)); });
    onClick("PicButtn1", [this](int) { TestImpression(); });
    onClick("ButtonEx1", [this](int i) {
        if (i == 0) {
            // A refusal returns before the window closes, so the user can correct the margins.
            // "Annuler" skips both the check and the saving.
            if (!MargesAdmises())
                return;
            SauveEtiq();
        }
        unload();
    });
}

void FrmEtiq::AfficheInfos()
{
    FrmEtiq w(impression::FeuilleInfos());
    w.showModal();
}

void FrmEtiq::AfficheTitres()
{
    FrmEtiq w(impression::FeuilleTitres());
    w.showModal();
}

void FrmEtiq::Form_Load()
{
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel2");
    m_selection = 0;
    RecupEtiq();
}

void FrmEtiq::RecupEtiq()
{
    const impression::ReglageEtiquettes r = impression::LitReglageEtiquettes(m_feuille);
    ctl<QSpinBox>(u"Up2")->setValue(r.gauche);
    ctl<QSpinBox>(u"Up3")->setValue(r.haut);
    // Written directly as well, because a spin box signals only a change: a stored margin equal to
    // the value already in the box would leave this text blank.
    Forms::setText(control(u"Label6"), QString::number(r.gauche));
    Forms::setText(control(u"Label8"), QString::number(r.haut));
    // Stored positions count from 1 and the picture's labels from 0: position 5 selects index 4.
    Selectionne(r.position - 1);
}

impression::ReglageEtiquettes FrmEtiq::Reglage() const
{
    impression::ReglageEtiquettes r;
    r.position = ctl<QSpinBox>(u"Up1")->value();
    r.gauche = ctl<QSpinBox>(u"Up2")->value();
    r.haut = ctl<QSpinBox>(u"Up3")->value();
    return r;
}

void FrmEtiq::SauveEtiq()
{
    impression::EcritReglageEtiquettes(m_feuille, Reglage());
}

void FrmEtiq::Selectionne(int index)
{
    index = std::clamp(index, 0, m_feuille.nombre - 1);
    for (int k = 0; k < m_feuille.nombre; ++k) {
        auto *l = ctl<QLabel>(u"Label1", k);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, k == index ? Qt::black : Qt::white);
        pal.setColor(QPalette::WindowText, k == index ? Qt::white : Qt::black);
        l->setPalette(pal);
    }
    // Must be set before the spin box: its handler compares the new value with this field and
    // would otherwise call back into this method.
    m_selection = index;
    ctl<QSpinBox>(u"Up1")->setValue(index + 1);
    Forms::setText(control(u"Label3"), QString::number(index + 1));
}

// Only the chosen label is checked, at the sheet's pitch. On the 12-label sheet a left margin of
// 60 mm passes for label 1 but not for label 7, which would end at 215.2 mm.
bool FrmEtiq::MargesAdmises()
{
    const impression::ReglageEtiquettes r = Reglage();
    const QString raison = impression::EtiquetteHorsFeuille(m_feuille, r.position, r.gauche, r.haut);
    if (raison.isEmpty())
        return true;
    Dialogues::MsgBox(raison, Dialogues::vbExclamation, QStringLiteral("Paramètres des étiquettes"), this);
    return false;
}

// Prints what the window shows, saved or not, and without the margin check. The hourglass is put
// back before any message box opens.
void FrmEtiq::TestImpression()
{
    Editions::Sablier(Editions::SablierActif);
    Impression::Printer p;
    const bool ok = impression::ImprimeTestEtiquette(m_feuille, Reglage(), TraitJaquette, p);
    Editions::Sablier(Editions::SablierInactif);
    if (!ok)
        p.signaleErreur(QStringLiteral("Test d'impression"), this);
    else if (p.versPdf())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : le test a été enregistré dans le fichier « %1 ».")
                              .arg(p.fichierPdf()),
                          Dialogues::vbInformation, QStringLiteral("Test d'impression"), this);
}

// Replaces the base class's sky-blue face with a brown one; the base version is deliberately not
// called.
void FrmEtiq::Form_Activate()
{
    MosaiqueFond(this, ImageRessource(QStringLiteral("fondmarron")));
}

} // namespace Videotheque

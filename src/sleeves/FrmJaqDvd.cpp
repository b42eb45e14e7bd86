/*
 * Runs the settings window for a DVD or DivX sleeve of the current film and draws its preview.
 * Colours and ticks live in the global Videotheque::CouleursJaquette, so code that changes a box
 * here updates its slot too. The facts line m_infos has two sources, the support record and the
 * divx table, and Check4 chooses between them; the disc number and support boxes are excluded
 * while it is ticked. Form_Load restores the settings, then withdraws what the film's own record
 * does not allow. ImprimJaquette gathers everything into one DonneesJaqDvd before drawing.
 */
#include "FrmJaqDvd.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Decoupage.h"
#include "Ctl.h"
#include "EtatJaquette.h"
#include "Error.h"
#include "FenetreJaquette.h"
#include "FrmPays.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using namespace StyleJaquette;
constexpr int Largeur = 12000;
// The bottom bar takes the last 570 units and so starts at 5670; the two panels above it end at
// 5580 and 5280.
constexpr int Hauteur = 6240;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 5220, "Jaquette  DivX / DVD", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 570, 600, 4815, 3435, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},

    {Kind::Panel3D, "SSPanel2", -1, 5520, 540, 6360, 5040},
    {Kind::Frame, "SSFrame6", -1, 120, 120, 3000, 2130, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check4", -1, 120, 270, 2800, 255, "Imprimer Infos DivX", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 570, 2800, 255, "Imprimer Infos support", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check1", -1, 120, 870, 2800, 255, "Imprimer n° DVD", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame3", 0, 120, 1200, 2760, 810, "Épaisseur du trait", Gras, {.container = "SSFrame6"}},
    {Kind::UpDown, "UpDown3", -1, 150, 300, 720, 330, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 1020, 345, 450, 255, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1530, 345, 600, 255, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Frame, "SSFrame4", -1, 3240, 120, 3000, 975, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 330, 960, 405, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1200, 390, 1725, 420, "Arial", {"Arial", 12}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame2", 0, 3240, 1200, 3000, 1050, "Couleur des Cadres", Gras, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 3, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 3, 540, 300, 2300, 255, "Affiche", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 4, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 4, 540, 660, 2300, 255, "Fiche", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 1, 120, 2370, 6120, 1440, "Couleur des Textes", Gras, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 5, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 5, 540, 300, 2400, 255, "Titres verticaux", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 6, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 6, 540, 660, 2400, 255, "Titre horizontal G", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 7, 150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 7, 540, 1020, 2400, 255, "Titre horizontal D", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 8, 3150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 8, 3540, 300, 2400, 255, "Rubriques fiche", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 9, 3150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 9, 3540, 660, 2400, 255, "Données fiche", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 10, 3150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 10, 3540, 1020, 2400, 255, "Utilisateur/Infos", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::CommandButton, "Command4", -1, 120, 3960, 2760, 375, "Sauvegarder la configuration", Normal, {.container = "SSPanel2"}},

    {Kind::Panel3D, "SSPanel1", -1, 570, 4140, 4815, 1140},
    {Kind::Frame, "SSFrame1", -1, 90, 60, 4635, 1020, "Imprimante", Gras, {.container = "SSPanel1"}},
    {Kind::CommandButton, "Command3", -1, 120, 270, 1155, 360, "Imprimantes", Normal, {.container = "SSFrame1"}},
    {Kind::Label, "Label1", -1, 1400, 330, 3100, 255, nullptr, Normal, {.fore = Bleu, .container = "SSFrame1"}},
    {Kind::CheckBox, "Check3", -1, 120, 690, 2400, 255, "Impression Noir et blanc", Normal, {.container = "SSFrame1"}},
    {Kind::Image, "Image1", -1, 3900, 600, 360, 360, nullptr, {}, {.container = "SSFrame1", .style = Style::Stretch}},

    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::CheckBox, "Check5", -1, 570, 165, 3000, 255, "Ignorer l'année dans le titre", Normal, {.container = "SSPanel3"}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 105, 1050, 360, "Imprimer", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprime la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// One number serves for the ribbon, its caption, its colour slot and its stored value, so a new
// colour must use the same number in all four.
const std::vector<int> Couleurs = {3, 4, 5, 6, 7, 8, 9, 10};

// The names look like those of the double sleeve, "Jaquette3" for instance, but are stored under
// this window's own key and do not clash with them.
QString Valeur(int i) { return QStringLiteral("Jaquette") + QString::number(i); }

// Null and empty fields both become an empty string and other text is trimmed, so callers need a
// single isEmpty test.
QString Champ(Dao::Recordset &rs, const char *nom)
{
    const cv::Value v = rs.value(QString::fromLatin1(nom));
    return v.isNull() || v.isEmpty() ? QString() : Basic::Trim(v.toString());
}

QImage ImageDe(const QPixmap &p) { return p.isNull() ? QImage() : p.toImage(); }

} // namespace

frmjaqdvd::frmjaqdvd() : FenetreDivX({"frmjaqdvd", "Impression jaquette DivX/DVD", Largeur, Hauteur}, Table)
{
    brancheOptions(Couleurs, u"UpDown3");
    // The handler keeps the bare pointer to the name, so it must be given a literal or other text
    // that outlives the window.
    auto caseACocher = [this](const char16_t *nom, int slot, bool redessiner) {
        onClick(QString::fromUtf16(nom), [this, nom, slot, redessiner](int) {
            Videotheque::CouleursJaquette[size_t(slot)] = coche(nom) ? 1 : 0;
            if (redessiner)
                redessine();
        });
    };
    caseACocher(u"Check1", SlotsJaqDvd::Numero, true);
    caseACocher(u"Check2", SlotsJaqDvd::InfosSupport, true);
    // No redraw here; ImprimJaquette reads the slot the next time it draws.
    caseACocher(u"Check3", SlotsJaqDvd::NoirEtBlanc, false);
    onClick("Check4", [this](int) {
        cocheInfosDivX();
        redessine();
    });
    // Written to the general settings immediately, under the value the double sleeve window also
    // uses. SauveInfosJaquette has no part in it.
    onClick("Check5", [this](int) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"),
                                         coche(u"Check5") ? QStringLiteral("1") : QStringLiteral("0"));
        redessine();
    });
}

// Opens nothing when FilmPret reports that no film is ready.
void frmjaqdvd::Affiche()
{
    if (!FilmPret())
        return;
    frmjaqdvd f;
    f.showModal();
}

// Returns the facts line of the film's support and, on the way, sets m_numDVD and m_colorise. If
// no support is visited, the line and the number are empty and m_colorise keeps its earlier value.
QString frmjaqdvd::RecupInfosK7()
{
    m_numDVD.clear();
    QString infos;
    ParcourtSupports([&](Dao::Recordset &k7) {
        infos = LigneInfosK7(Champ(k7, "system"), Champ(k7, "formats"), Champ(k7, "stereo"), Champ(k7, "zone"));
        m_numDVD = Champ(k7, "numdvd");
        // A support without a number gives "0", which keeps it apart from the empty text left when
        // there is no support at all.
        if (m_numDVD.isEmpty())
            m_numDVD = QStringLiteral("0");
        m_colorise = Champ(k7, "repaint");
        if (m_colorise.isEmpty())
            m_colorise = QStringLiteral("0");
        return false;
    });
    return infos;
}

// Fills m_infos from the current title's row in the divx table. The line is cleared first, so a
// closed database, a missing row or an error while reading leaves it empty and not showing the
// previous source's facts.
void frmjaqdvd::RecupInfosDivX()
{
    m_infos.clear();
    if (!Videotheque::BaseFilms)
        return;
    try {
        auto divx = Videotheque::BaseFilms->openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
        divx->setIndex(QStringLiteral("divxtitre"));
        divx->seek(QStringLiteral("="), {Basic::Trim(Videotheque::TitreEnCours)});
        if (divx->noMatch())
            return;
        CodesDivX c;
        c.aq = Champ(*divx, "d_aq");
        c.vo = Champ(*divx, "d_vo");
        c.nbcd = Champ(*divx, "d_nbcd");
        c.tcd1 = Champ(*divx, "d_tcd1");
        c.tcd2 = Champ(*divx, "d_tcd2");
        c.hd = Champ(*divx, "hd");
        c.hdlight = Champ(*divx, "hdLight");
        c.en4K = Champ(*divx, "en4K");
        c.en4KLight = Champ(*divx, "en4kLight");
        m_infos = LigneInfosDivX(c);
        // Replaces the colour flag RecupInfosK7 may have set, since both sources share the field.
        // A blank value counts as "0".
        m_colorise = Champ(*divx, "repaint");
        if (m_colorise.isEmpty())
            m_colorise = QStringLiteral("0");
    } catch (const cv::Error &) {
        // No line of facts.
    }
}

// Enables or disables the two boxes without touching their ticks or slots; callers that need them
// cleared do so themselves.
void frmjaqdvd::regleSupport()
{
    // The number and support lines belong to a disc kept as a DVD (movie.k7 "5" or "6").
    const QString k7 = Basic::Trim(ChampFilm("k7"));
    // A film with no k7 value is treated as a disc, so the boxes stay available.
    const bool disque = k7.isEmpty() || k7 == QLatin1String("5") || k7 == QLatin1String("6");
    for (const char16_t *nom : {u"Check1", u"Check2"})
        Forms::setEnabled(control(nom), disque);
}

// Applies the state of Check4 to the controls that depend on it. It reads the box itself, so code
// that changes the tick must do so before calling.
void frmjaqdvd::cocheInfosDivX()
{
    auto decoche = [this](const char16_t *nom, int slot) {
        ctl<QCheckBox>(nom)->setChecked(false);
        Videotheque::CouleursJaquette[size_t(slot)] = 0;
    };
    // The video file's facts exclude the disc number and support lines. m_infos is not filled
    // here, because ImprimJaquette reads it while the box is ticked.
    if (coche(u"Check4")) {
        decoche(u"Check1", SlotsJaqDvd::Numero);
        decoche(u"Check2", SlotsJaqDvd::InfosSupport);
        Forms::setEnabled(control(u"Check1"), false);
        Forms::setEnabled(control(u"Check2"), false);
    } else {
        // The support line has to be brought back now, as ImprimJaquette refreshes only the video
        // file's facts. The two boxes come back unticked, and regleSupport decides whether they
        // may be used.
        m_infos = RecupInfosK7();
        decoche(u"Check1", SlotsJaqDvd::Numero);
        decoche(u"Check2", SlotsJaqDvd::InfosSupport);
        regleSupport();
    }
    Videotheque::CouleursJaquette[SlotsJaqDvd::InfosDivX] = coche(u"Check4") ? 1 : 0;
}

// Restores the saved options into the global slots, the font and the controls. The support is read
// first, so a line of facts is ready if Check4 turns out to be off.
void frmjaqdvd::InitJaquette()
{
    m_infos = RecupInfosK7();
    afficheTrait();
    auto &slots = Videotheque::CouleursJaquette;
    // The slots are shared with other sleeve windows, so what one of them left there must go
    // before this window's values are read.
    slots.fill(0);
    // Numbers 3 to 10 are colours and 11 is the font name. Of the rest, only the four named flags
    // are taken; other slots stay 0.
    for (int i = 3; i <= 20; ++i) {
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVD, Valeur(i));
        if (i == 11)
            Videotheque::PoliceJaquette = texte.trimmed().isEmpty() ? QStringLiteral("Arial") : texte;
        else if (i <= 10)
            slots[size_t(i)] = qRound64(NombreReglage(texte));
        else if (i == SlotsJaqDvd::NoirEtBlanc || i == SlotsJaqDvd::Numero || i == SlotsJaqDvd::InfosSupport
                 || i == SlotsJaqDvd::InfosDivX)
            slots[size_t(i)] = NombreReglage(texte) == 1 ? 1 : 0;
    }
    affichePolice();
    ctl<QCheckBox>(u"Check3")->setChecked(slots[SlotsJaqDvd::NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check1")->setChecked(slots[SlotsJaqDvd::Numero] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(slots[SlotsJaqDvd::InfosSupport] != 0);
    ctl<QCheckBox>(u"Check4")->setChecked(slots[SlotsJaqDvd::InfosDivX] != 0);
    // Enforces the exclusion on saved values too. If both the number and the DivX facts were
    // stored as 1, the number ends up unticked with its slot at 0.
    if (slots[SlotsJaqDvd::InfosDivX] != 0)
        cocheInfosDivX();
    afficheCouleurs(Couleurs);
    ctl<QCheckBox>(u"Check5")->setChecked(
        NombreReglage(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages,
                                                     QStringLiteral("JaquetteAnneeTitre")))
        != 0);
}

// Writes the values from 3 up to the DivX flag and returns whether all were written. The font is
// taken from PoliceJaquette, since slot 11 does not hold it.
bool frmjaqdvd::SauveInfosJaquette()
{
    const auto &slots = Videotheque::CouleursJaquette;
    bool ok = true;
    for (int i = 3; i <= SlotsJaqDvd::InfosDivX; ++i) {
        // These two numbers are left alone, so whatever is stored under them stays as it is.
        if (i == 13 || i == 14)
            continue;
        const QString texte = i == 11 ? Videotheque::PoliceJaquette : QString::number(slots[size_t(i)]);
        // The write comes before the && so that the loop goes on writing after a failure.
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD, Valeur(i), texte) == 0 && ok;
    }
    return ok;
}

// The order matters: InitJaquette restores the ticks, then the film's own fields remove those that
// do not apply, and only after that is the first preview drawn.
void frmjaqdvd::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    InitJaquette();
    const QString k7 = Basic::Trim(ChampFilm("k7"));
    // A film kept on another support, with k7 "2" for example, loses both lines. Tick, slot and
    // availability change together, otherwise a later save would store a choice the window no
    // longer offers.
    if (!k7.isEmpty() && k7 != QLatin1String("5") && k7 != QLatin1String("6")) {
        for (const auto &[nom, slot] : {std::pair{u"Check1", SlotsJaqDvd::Numero},
                                        std::pair{u"Check2", SlotsJaqDvd::InfosSupport}}) {
            ctl<QCheckBox>(nom)->setChecked(false);
            Videotheque::CouleursJaquette[size_t(slot)] = 0;
            Forms::setEnabled(control(nom), false);
        }
    }
    // Without a video file there are no such facts to print. The tick is removed before
    // cocheInfosDivX is called, which then reads the support line back and sets the other two
    // boxes by k7.
    if (Basic::Trim(ChampFilm("divx")) != QLatin1String("1")) {
        if (coche(u"Check4")) {
            ctl<QCheckBox>(u"Check4")->setChecked(false);
            cocheInfosDivX();
        }
        Forms::setEnabled(control(u"Check4"), false);
    }
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    // The choice is offered only when the title shows its year; donnees() ignores the box while it
    // is hidden.
    Forms::setVisible(control(u"Check5"), TitreMontreAnnee(FicheCourante().titre, ChampFilm("annee")));
    m_charge = true;
    redessine();
}

void frmjaqdvd::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // The hourglass started in Form_Load ends here, once the window is activated.
    Editions::Sablier(Editions::SablierInactif);
}

void frmjaqdvd::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

// Gathers the options, facts and pictures into one value, so the drawing routine does not have to
// look at the controls.
DonneesJaqDvd frmjaqdvd::donnees() const
{
    DonneesJaqDvd d;
    d.fiche = FicheCourante();
    d.titreEnCours = Videotheque::TitreEnCours;
    d.couleurs = Videotheque::CouleursJaquette;
    d.police = Videotheque::PoliceJaquette;
    d.numero = coche(u"Check1");
    d.infosSupport = coche(u"Check2");
    d.infosDivX = coche(u"Check4");
    // isHidden reports whether the box itself was hidden. Testing isVisible would also fail while
    // the window is not yet on screen, and the tick would be ignored in a drawing made then.
    d.sansAnnee = coche(u"Check5") && !control(u"Check5")->isHidden();
    d.infos = m_infos;
    d.numDVD = m_numDVD;
    d.colorise = m_colorise;
    d.utilisateur = Videotheque::Utilisateur;
    // The picture store has to be filled before the pictures are taken from it below.
    Videotheque::RemplitPays();
    for (int i = 0; i < 6; ++i)
        d.images.pg[size_t(i)] = ImageDe(Forms::Pays().picture(QStringLiteral("pg"), i));
    for (int i = 0; i < 2; ++i)
        d.images.pgblanc[size_t(i)] = ImageDe(Forms::Pays().picture(QStringLiteral("pgblanc"), i));
    return d;
}

void frmjaqdvd::ImprimJaquette()
{
    // The colour word follows the row read last: the video file's when its line is asked for.
    if (coche(u"Check4"))
        RecupInfosDivX();
    // Taken after the facts have been read, because donnees() copies m_infos and m_colorise.
    const DonneesJaqDvd d = donnees();
    const QSizeF a4(Cm(29.7), Cm(21));
    // The box's pixel width is turned back into layout units, then divided by the width of a
    // landscape A4 sheet. At 4815 units wide the sheet is about 4815 x 21 / 29.7 = 3405 high,
    // within the box's 3435.
    const double echelle = ctl<PictureBox>(u"Picture1")->width() * ConfigOutils::P / a4.width();
    // The callback refers to the local data, so it must not be kept beyond this call.
    dessine(true, Videotheque::CouleursJaquette[SlotsJaqDvd::NoirEtBlanc] != 0, echelle, a4,
            [&](Surface &s, const QSizeF &page) { ImprimJaquetteDvd(s, d, page); });
}

} // namespace Jaquettes

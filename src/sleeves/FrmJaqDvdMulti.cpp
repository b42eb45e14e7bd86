/*
 * Previews and prints one sleeve for the films of a single disc of video files, six at most.
 * Affiche counts the films and either refuses the disc or opens the window, whose Form_Load reads
 * the settings, gathers the films again and picks a layout before the first drawing. The controls
 * put their choices into the shared array Videotheque::CouleursJaquette or into m_disposition, and
 * ImprimJaquette draws from the copy that donnees takes of them. The last function registers the
 * openers of four sleeve windows.
 */
#include "FrmJaqDvdMulti.h"

#include "FrmJaqDisqueDivX.h"
#include "FrmJaqDvd.h"
#include "FrmJaqDvdCentral.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormatsTexte.h"
#include "Hommage.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Surface.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using namespace StyleJaquette;
constexpr int Largeur = 12000;
constexpr int Hauteur = 6900;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 5820, "Jaquette  Multi-titres DivX", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 570, 600, 4815, 3435, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},

    {Kind::Panel3D, "SSPanel2", -1, 5520, 540, 6360, 5700},
    {Kind::Frame, "SSFrame6", -1, 120, 120, 3000, 2880, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "Frame2", -1, 120, 270, 2760, 570, " Format boîtier ", Gras, {.container = "SSFrame6"}},
    {Kind::OptionButton, "Option1", 0, 150, 240, 1100, 255, "CD", Normal, {.container = "Frame2"}},
    {Kind::OptionButton, "Option1", 1, 1400, 240, 1100, 255, "DVD", Normal, {.container = "Frame2"}},
    {Kind::Frame, "Frame3", -1, 120, 930, 2760, 1110, "  Disposition  ", Gras, {.container = "SSFrame6"}},
    {Kind::PictureBox, "Picture3", -1, 150, 300, 855, 675, nullptr, {}, {.back = qRgb(20, 45, 95), .container = "Frame3"}},
    {Kind::UpDown, "vscroll1", -1, 1300, 420, 285, 390, nullptr, Normal, {.container = "Frame3", .min = 0, .max = 0}},
    {Kind::CheckBox, "Check2", -1, 120, 2160, 2700, 255, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame3", 0, 120, 2460, 2760, 360, nullptr, {}, {.visible = false, .container = "SSFrame6"}},

    {Kind::Frame, "SSFrame4", -1, 3240, 120, 3000, 975, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 330, 960, 405, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1200, 390, 1725, 420, "Arial", {"Arial", 12}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame2", 0, 3240, 1200, 3000, 1000, "Couleur des Cadres", Gras, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 3, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 3, 540, 300, 2300, 255, "Fiche", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 4, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 4, 540, 660, 2300, 255, "Affiche", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 1, 120, 3120, 6120, 1440, "Couleur des Textes", Gras, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 5, 150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 5, 540, 300, 2400, 255, "Titres verticaux", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 6, 150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 6, 540, 660, 2400, 255, "Titre horizontal G", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 7, 150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 7, 540, 1020, 2400, 255, "Titre horizontal D", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 8, 3150, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 8, 3540, 300, 2400, 255, "Titres fiche", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 9, 3150, 630, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 9, 3540, 660, 2400, 255, "Données fiche", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 10, 3150, 990, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label2", 10, 3540, 1020, 2400, 255, "Utilisateur/Infos", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Frame, "Frame4", -1, 3240, 2310, 3000, 810, "Épaisseur du trait", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown3", -1, 150, 300, 720, 330, nullptr, Normal, {.container = "Frame4", .min = 1, .max = 15, .value = 1}},
    {Kind::Label, "Label5", -1, 1020, 345, 450, 255, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "Frame4"}},
    {Kind::Label, "Label6", -1, 1530, 345, 600, 255, "Pt", Gras, {.fore = Bleu, .container = "Frame4"}},
    {Kind::CommandButton, "Command4", -1, 120, 4710, 2760, 375, "Sauvegarder la configuration", Normal, {.container = "SSPanel2"}},

    {Kind::Panel3D, "SSPanel1", -1, 570, 4140, 4815, 1140},
    {Kind::Frame, "SSFrame1", -1, 90, 60, 4635, 1020, "Imprimante", Gras, {.container = "SSPanel1"}},
    {Kind::CommandButton, "Command3", -1, 120, 270, 1155, 360, "Imprimantes", Normal, {.container = "SSFrame1"}},
    {Kind::Label, "Label1", -1, 1400, 330, 3100, 255, nullptr, Normal, {.fore = Bleu, .container = "SSFrame1"}},
    {Kind::CheckBox, "Check3", -1, 120, 690, 2400, 255, "Impression Noir et blanc", Normal, {.container = "SSFrame1"}},
    {Kind::Image, "Image2", -1, 3600, 600, 360, 360, nullptr, {}, {.container = "SSFrame1", .style = Style::Stretch}},
    {Kind::Image, "Image3", -1, 4050, 600, 360, 360, nullptr, {}, {.container = "SSFrame1", .style = Style::Stretch}},

    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 105, 1050, 360, "Imprimer", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprime la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// The 15 cells of the layout diagram, each a poster standing upright.
#define CV_CASE(i, x, y) {Kind::Label, "Shape3", i, x, y, 165, 240, nullptr, {}, {.visible = false, .back = Blanc, .container = "Picture3", .style = Style::Border}}
// Cells 0 to 2, 3 to 5 and 6 to 8 form the top, bottom and middle rows of three, with 6 in the
// centre of its row; 9-10, 11-12 and 13-14 are the middle, top and bottom pairs. Some overlap: 9
// spans x 180 to 345 and 6 starts at 300. So all start hidden, and AfficheDisposition shows one
// set at a time.
const ControlSpec Cases[] = {
    CV_CASE(0, 75, 45), CV_CASE(1, 300, 45), CV_CASE(2, 540, 45),
    CV_CASE(3, 75, 345), CV_CASE(4, 300, 345), CV_CASE(5, 540, 345),
    CV_CASE(6, 300, 180), CV_CASE(7, 75, 180), CV_CASE(8, 540, 180),
    CV_CASE(9, 180, 180), CV_CASE(10, 435, 180),
    CV_CASE(11, 180, 60), CV_CASE(12, 435, 60), CV_CASE(13, 180, 330), CV_CASE(14, 435, 330),
};
#undef CV_CASE
// clang-format on
const auto Table =
    ConfigOutils::Joint(ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres), Cases);

// These numbers are both SSRibbon1 indexes and slots of CouleursJaquette, so they must match the
// range that InitJaquette reads and SauveInfosJaquette writes.
const std::vector<int> Couleurs = {3, 4, 5, 6, 7, 8, 9, 10};

QString Valeur(int i) { return QStringLiteral("Jaquette") + QString::number(i); }

QString Texte(const cv::Value &v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

QString Nom(const QString &stocke) { return Texte(Videotheque::InversePrenomNom(cv::Value(stocke))); }

} // namespace

// Finds the file's row by its title, takes the disc name from it, then walks the rows of that
// disc. The result has nbFilms 0 when there is no films database, no row with that title or a
// blank disc name.
FilmsDuDisque ChargeFilmsDisque(const QString &titre)
{
    FilmsDuDisque r;
    if (!Videotheque::BaseFilms)
        return r;
    // The film searches below move RsFilms. This object lives until the function returns, so the
    // current film is restored on each way out from here, errors included.
    const SignetFilms signet;
    try {
        auto divx = Videotheque::BaseFilms->openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
        // Seek compares its key with the current index, so the index has to be set first.
        divx->setIndex(QStringLiteral("divxtitre"));
        divx->seek(QStringLiteral("="), {Basic::Trim(titre)});
        if (divx->noMatch())
            return r;
        r.titreDisque = Texte(divx->value(QStringLiteral("d_titre_dvd")));
        // A disc name of blanks names no disc: it would gather every stand-alone file.
        if (Basic::Trim(r.titreDisque).isEmpty())
            return r;
        Videotheque::ParcourtDisqueDivX(*divx, r.titreDisque, [&](Dao::Recordset &ligne) {
            // Counting goes on after storing stops: a disc of eight files gives nbFilms 8 but six
            // entries in films. Affiche needs the full count to refuse the disc and quote the
            // number.
            ++r.nbFilms;
            if (r.nbFilms > FilmsDisqueMax)
                return;
            FilmDisque f;
            f.titre = Texte(ligne.value(QStringLiteral("d_titre")));
            // The search uses the title as stored, so ArticleDevant is applied only after a match.
            // A file without a film row still takes a place on the sleeve, with its raw title and
            // no other details filled in.
            if (CherchFilm(f.titre)) {
                f.titre = Videotheque::ArticleDevant(f.titre);
                f.affiche = ChampFilm("affiche");
                f.pays = ChampFilm("pays");
                f.annee = ChampFilm("annee");
                f.duree = ChampFilm("duree");
                f.real = Nom(ChampFilm("real"));
                f.avec = ChampFilm("avec");
                f.real2 = Nom(ChampFilm("real2"));
                f.pays2 = ChampFilm("pays2");
                f.pays3 = ChampFilm("pays3");
            }
            r.films.push_back(f);
        });
    } catch (const cv::Error &) {
        // What was gathered stays.
    }
    return r;
}

frmjaqdvdmulti::frmjaqdvdmulti()
    : FenetreDivX({"frmjaqdvdmulti", "Impression Jaquette Multi-titres DivX", Largeur, Hauteur}, Table)
{
    brancheOptions(Couleurs, u"UpDown3");
    // The spinner's value is applied again for the new format. With two or six films the spinner
    // stays at 0, which AfficheDisposition reads as the single layout for that count.
    onClick("Option1", [this](int) {
        AfficheDisposition(ctl<QSpinBox>(u"vscroll1")->value());
        redessine();
    });
    // AfficheDisposition changes the spinner's range and value itself, and QSpinBox can report
    // either change through valueChanged. Without the m_disposant test it would be called again
    // from inside its own work.
    QObject::connect(ctl<QSpinBox>(u"vscroll1"), &QSpinBox::valueChanged, this, [this](int v) {
        if (m_disposant)
            return;
        AfficheDisposition(v);
        redessine();
    });
    onClick("Check2", [this](int) {
        Videotheque::CouleursJaquette[SlotsDvdMulti::Utilisateur] = coche(u"Check2") ? 1 : 0;
        redessine();
    });
    onClick("Check3", [this](int) {
        Videotheque::CouleursJaquette[SlotsDvdMulti::NoirEtBlanc] = coche(u"Check3") ? 1 : 0;
    });
    onDoubleClick("Image2", [](int) { Videotheque::DiaporamaHommage(); });
    onDoubleClick("Image3", [](int) { Videotheque::DiaporamaHommage(); });
}

// The count is checked before a window exists, so a refused disc leaves nothing to close.
// Form_Load calls ChargeFilmsDisque again to fill the window's own copy.
void frmjaqdvdmulti::Affiche()
{
    const FilmsDuDisque d = ChargeFilmsDisque(Videotheque::TitreEnCours);
    if (d.nbFilms > FilmsDisqueMax) {
        Dialogues::MsgBox(QStringLiteral("Le DVD DivX Multi-titres '%1' contient %2 films : la jaquette multi-titres "
                                         "n'en présente que %3 au plus.")
                              .arg(Videotheque::ArticleDevant(d.titreDisque).trimmed())
                              .arg(d.nbFilms)
                              .arg(FilmsDisqueMax),
                          Dialogues::vbExclamation, QStringLiteral("Impression Jaquette Multi-titres DivX"));
        return;
    }
    frmjaqdvdmulti f;
    f.showModal();
}

bool frmjaqdvdmulti::formatDVD() const { return ctl<QRadioButton>(u"Option1", 1)->isChecked(); }

// Layout codes are the film count times ten plus a variant: 30 to 32 for three films, 40 and 41
// for four, 50 and 51 for five. Two and six films have one layout each, looked up as 20 and 60,
// and a disabled spinner. Code 0 asks for the first layout. m_disque must be filled beforehand,
// since nbFilms selects the branch.
void frmjaqdvdmulti::AfficheDisposition(int code)
{
    for (int i = 0; i < 15; ++i)
        Forms::setVisible(control(u"Shape3", i), false);
    auto *pas = ctl<QSpinBox>(u"vscroll1");
    const int n = m_disque.nbFilms;
    m_disposant = true;
    if (n == 2 || n == 6) {
        pas->setEnabled(false);
    } else if (n >= 3 && n <= 5) {
        const int premier = n * 10;
        pas->setEnabled(true);
        pas->setRange(premier, n == 3 ? 32 : premier + 1);
        // With four films, code 0 is below 40, so it stays 0 while the spinner moves to 40. A code
        // such as 32 would become 40. Either way the arrows start from the layout on view.
        if (code < premier || code > pas->maximum()) {
            code = code == 0 ? 0 : premier;
            pas->setValue(premier);
        } else {
            pas->setValue(code);
        }
    }
    m_disposant = false;
    // A code of 0 becomes the first layout for this lookup alone, 40 with four films;
    // m_disposition keeps the 0, and donnees hands it to the drawing.
    for (int c : CasesDisposition(n, code == 0 ? n * 10 : code))
        Forms::setVisible(control(u"Shape3", c), true);
    m_disposition = code;
}

// Loads the stored options into the shared array, then sets the controls from it. The array is
// global, so it is cleared first: slots that no branch below sets end up at 0 instead of keeping
// another value.
void frmjaqdvdmulti::InitJaquette()
{
    afficheTrait();
    auto &slots = Videotheque::CouleursJaquette;
    slots.fill(0);
    for (int i = 3; i <= 20; ++i) {
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVDDivX, Valeur(i));
        // The slot number decides how the text is read: 3 to 10 are colours, stored as rounded
        // numbers; 11 is the font name, kept outside the array and replaced by Arial when blank;
        // 12 and 16 are flags reduced to 0 or 1.
        if (i <= SlotsDvdMulti::DerniereCouleur)
            slots[size_t(i)] = qRound64(NombreReglage(texte));
        else if (i == SlotsDvdMulti::Police)
            Videotheque::PoliceJaquette = texte.trimmed().isEmpty() ? QStringLiteral("Arial") : texte;
        else if (i == SlotsDvdMulti::NoirEtBlanc || i == SlotsDvdMulti::Utilisateur)
            slots[size_t(i)] = NombreReglage(texte) != 0 ? 1 : 0;
    }
    affichePolice();
    ctl<QCheckBox>(u"Check3")->setChecked(slots[SlotsDvdMulti::NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(slots[SlotsDvdMulti::Utilisateur] != 0);
    afficheCouleurs(Couleurs);
}

bool frmjaqdvdmulti::SauveInfosJaquette()
{
    const auto &slots = Videotheque::CouleursJaquette;
    bool ok = true;
    auto ecrit = [&ok](int i, const QString &texte) {
        // The write has to stand to the left of the && operator. With ok first, one failure would
        // short-circuit the expression and skip all the writes after it.
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVDDivX, Valeur(i), texte) == 0 && ok;
    };
    for (int i = SlotsDvdMulti::PremiereCouleur; i <= SlotsDvdMulti::DerniereCouleur; ++i)
        ecrit(i, QString::number(slots[size_t(i)]));
    ecrit(SlotsDvdMulti::Police, Videotheque::PoliceJaquette);
    ecrit(SlotsDvdMulti::NoirEtBlanc, QString::number(slots[SlotsDvdMulti::NoirEtBlanc]));
    ecrit(SlotsDvdMulti::Utilisateur, QString::number(slots[SlotsDvdMulti::Utilisateur]));
    return ok;
}

// The films must be loaded before AfficheDisposition, which reads nbFilms, and the settings, films
// and layout must all be in place before redessine. The CD format is preselected. The hourglass
// set here is switched off in Form_Activate.
void frmjaqdvdmulti::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    InitJaquette();
    m_disque = ChargeFilmsDisque(Videotheque::TitreEnCours);
    AfficheDisposition(0);
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    m_charge = true;
    redessine();
}

void frmjaqdvdmulti::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
}

void frmjaqdvdmulti::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

QString frmjaqdvdmulti::nomDocument() const
{
    QStringList titres;
    for (const FilmDisque &f : m_disque.films)
        titres << f.titre;
    return NomDocument(QStringLiteral("Jaquette"), SupportDocument::DivX, titres);
}

// Takes a snapshot of the options, films and layout, so each drawing works on one consistent set.
// A new call picks up whatever the controls have changed since.
DonneesMultiDivX frmjaqdvdmulti::donnees() const
{
    DonneesMultiDivX d;
    d.titreDisque = m_disque.titreDisque;
    d.films = m_disque.films;
    d.disposition = m_disposition;
    for (int i = 0; i <= 20; ++i)
        d.couleurs[size_t(i)] = Videotheque::CouleursJaquette[size_t(i)];
    d.police = Videotheque::PoliceJaquette;
    d.utilisateur = Videotheque::CouleursJaquette[SlotsDvdMulti::Utilisateur] != 0;
    d.nomUtilisateur = Videotheque::Utilisateur;
    // The posters run parallel to the films: an image is pushed for each film, even one whose
    // poster name is empty. Skipping a film would shift the posters after it onto the wrong
    // titles.
    for (const FilmDisque &f : d.films)
        d.affiches.push_back(ChargeImage(Videotheque::CheminImage(f.affiche)));
    return d;
}

// Lays the sheet on a landscape A4 page, 29.7 cm by 21 cm, with the routine for the chosen case.
// The callbacks refer to the local d, so dessine must run them before this method returns.
void frmjaqdvdmulti::ImprimJaquette()
{
    const DonneesMultiDivX d = donnees();
    const bool noirEtBlanc = Videotheque::CouleursJaquette[SlotsDvdMulti::NoirEtBlanc] != 0;
    const QSizeF a4(Cm(29.7), Cm(21));
    // The DVD sleeve is previewed at a fixed scale of 0.30 and its callback ignores the page size;
    // the CD routine receives the page because it centres its sheet on it.
    if (formatDVD()) {
        dessine(true, noirEtBlanc, 0.30, a4, [&](Surface &s, const QSizeF &) { ImprimJaquetteDVDMulti(s, d); });
    } else {
        // The CD sheet is centred on the page: the preview shows the A4 page in its box.
        const double echelle = ctl<PictureBox>(u"Picture1")->width() * ConfigOutils::P / a4.width();
        dessine(true, noirEtBlanc, echelle, a4, [&](Surface &s, const QSizeF &page) { ImprimJaquetteCD(s, d, page); });
    }
}

} // namespace Jaquettes

namespace Jaquettes {

// Ties each window identifier to a function that opens the window. The shared signature carries a
// qint16 by reference: three of the windows ignore it, while frmjaqdvdcentral receives it.
// frmTypeJaq opens that window through its identifier.
void EnregistreJaquettesDivX()
{
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvdmulti,
                                        [](qint16 &) { frmjaqdvdmulti::Affiche(); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvd, [](qint16 &) { frmjaqdvd::Affiche(); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdisquedivx,
                                        [](qint16 &) { frmjaqdisquedivx::Affiche(); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvdcentral,
                                        [](qint16 &code) { frmjaqdvdcentral::ChargeFrm(code); });
}

} // namespace Jaquettes

/*
 * Prints the films that share a name, or a rating, with the current film. The kind is read from
 * TypeListe when the window loads, and decides both the entries listed and the wording of the
 * titles. On preview or print, the ticked entries and the layout are gathered into a request, from
 * which the rows are built anew at each click. The support option is held in a static that follows
 * the layout as well as its own box.
 */
#include "Impact.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FicheEtat.h"
#include "ListesEtat.h"
#include "NewFen.h"
#include "OutilsImpression.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

using namespace Forms;

namespace Videotheque {

namespace {

constexpr int Largeur = 4650;
// SSPanel1 closes the window at the bottom: 5220 + 570 = 5790.
constexpr int Hauteur = 5790;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuTitre = qRgb(0, 0, 128);

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 4650, "Impression des films", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Label, "Shape1", -1, 675, 675, 3750, 2100, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::ListBox, "List1", -1, 600, 600, 3750, 2100},
    {Kind::Label, "Label2", -1, 600, 2850, 3750, 255, nullptr, Gras, {.fore = BleuTitre, .style = Style::Transparent}},
    {Kind::Frame, "Frame1", -1, 600, 3180, 3750, 1380, "Format Liste ", Gras, {.fore = BleuTitre}},
    {Kind::OptionButton, "Option1", 0, 120, 300, 1800, 255, "Titres simples", {}, {.tabIndex = 0, .container = "Frame1", .tooltip = "Sélectionne l'impression par titres"}},
    {Kind::CheckBox, "Check1", -1, 2100, 300, 1500, 255, "Infos Support", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 1, 120, 660, 1800, 255, "Format Fiches", {}, {.container = "Frame1", .tooltip = "Sélectionne l'impression par fiches"}},
    {Kind::CheckBox, "Check2", -1, 2100, 660, 1500, 255, "Avec résumé", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 2, 120, 1020, 3500, 255, "Titres avec résumé infos films", {}, {.container = "Frame1", .tooltip = "Sélectionne l'impression par titres"}},
    {Kind::Frame, "Frame2", -1, 600, 4620, 3750, 540, "Imprimante", Gras, {.fore = BleuTitre}},
    {Kind::Label, "Label1", -1, 120, 240, 2300, 255, nullptr, {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::CommandButton, "Command3", -1, 2460, 180, 1200, 315, "Imprimantes", {}, {.container = "Frame2"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 5220, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 2, 705, 120, 960, 330, "Aperçu", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Aperçu avant impression"}},
    {Kind::PictureButton, "ButtonEx1", 0, 1770, 120, 960, 330, "Imprimer", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Imprime la liste"}},
    {Kind::PictureButton, "ButtonEx1", 1, 2835, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

} // namespace

Impact::Impact() : FenetreImpression({"Impact", "Impression des films", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    brancheBoutons();
    onClick("Option1", [this](int i) { choisitDisposition(i); });
    onClick("Check1", [this](int) { InfosSupport = ctl<QCheckBox>(u"Check1")->isChecked(); });
    onClick("Command3", [this](int) { Forms::setText(control(u"Label1"), impression::ChoixImprimante(this)); });
}

// TypeListe must be set before this call, as Form_Load() reads it. The window lives on the stack,
// so it is gone once closed.
void Impact::Affiche()
{
    Impact w;
    w.showModal();
}

// Kinds 2 to 5 read fields of the current film, kind 1 reads ActeursFilm, and kind 6 gives the
// fixed ratings "0" to "5". Another kind gives an empty list.
QStringList Impact::Entrees(int genre)
{
    QStringList e;
    // With no film set open or no current row, this gives an empty string instead of reading a
    // value.
    const auto champ = [](const char *nom) {
        return RsFilms && RsFilms->hasCurrent() ? impression::Texte(RsFilms->value(QString::fromLatin1(nom))) : QString();
    };
    // The first field is kept even when blank, the following ones only when filled. Countries
    // "France", "", "Italie" give two entries; a film without any director still gives one empty
    // entry.
    const auto ajoute = [&](std::initializer_list<const char *> champs) {
        bool premier = true;
        for (const char *c : champs) {
            const QString v = champ(c);
            if (premier || !v.trimmed().isEmpty())
                e << v;
            premier = false;
        }
    };
    switch (genre) {
    case 1:
        // The actors are taken from places 1 to 8; place 0 is not read.
        for (int i = 1; i <= 8; ++i) {
            if (!ActeursFilm[std::size_t(i)].trimmed().isEmpty())
                e << ActeursFilm[std::size_t(i)];
        }
        break;
    case 2:
        ajoute({"real", "real2"});
        break;
    case 3:
        ajoute({"compositeur", "compo2"});
        break;
    case 4:
        ajoute({"genre", "genre2"});
        break;
    case 5:
        ajoute({"pays", "pays2", "pays3"});
        break;
    case 6:
        for (int n = 0; n <= 5; ++n)
            e << QString::number(n);
        break;
    default:
        break;
    }
    // A cap of eight entries, which the cases above already respect: the actors reach eight at
    // most, the ratings six.
    return e.mid(0, 8);
}

void Impact::Form_Load()
{
    // The kind is copied so that Demande() keeps the one the list was filled for, even if
    // TypeListe changes while the window is open.
    m_genre = TypeListe;
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    for (const QString &n : Entrees(m_genre)) {
        // Giving the list as parent appends the item and hands it over to the list, which deletes
        // it.
        auto *item = new QListWidgetItem(n, liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    const QString mot = impression::MotDesNoms(m_genre);
    Forms::setText(control(u"Label2"), QStringLiteral("Sélectionnez les ") + mot);
    const QString titre = QStringLiteral("Impression des films par ") + mot;
    Forms::setText(control(u"ABar1"), titre);
    setCaption(titre);
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    Forms::setText(control(u"Label1"), impression::NomImprimanteAffiche());
    // Shape1 has the list's size but sits 75 units lower and to the right; kept behind, it shows
    // as a shadow along two edges.
    control(u"Shape1")->lower();
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    ctl<QCheckBox>(u"Check1")->setChecked(true);
    // Called after the box is ticked, because it reads the box: InfosSupport therefore starts as
    // true at each opening.
    choisitDisposition(0);
}

// "Infos Support" belongs to layout 0 and "Avec résumé" to layout 1; layout 2 greys both. A greyed
// box keeps its tick, so going from 0 to 1 and back turns InfosSupport off, then on again.
void Impact::choisitDisposition(int index)
{
    auto *infos = ctl<QCheckBox>(u"Check1");
    Forms::setEnabled(infos, index == 0);
    InfosSupport = index == 0 && infos->isChecked();
    Forms::setEnabled(control(u"Check2"), index == 1);
}

impression::DemandeNoms Impact::Demande() const
{
    impression::DemandeNoms d;
    d.genre = m_genre;
    const auto *liste = ctl<QListWidget>(u"List1");
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->checkState() == Qt::Checked)
            d.noms << liste->item(i)->text();
    }
    d.disposition = impression::Disposition::TitresSimples;
    // The button's index is cast straight to Disposition, so the order of the Option1 buttons must
    // match the values of the enum.
    for (int i = 0; i <= 2; ++i) {
        if (ctl<QRadioButton>(u"Option1", i)->isChecked())
            d.disposition = impression::Disposition(i);
    }
    // Taken from the static, not the box, which may still be ticked while greyed.
    d.infosSupport = InfosSupport;
    d.avecResume = ctl<QCheckBox>(u"Check2")->isChecked();
    return d;
}

void Impact::Imprime(bool apercu)
{
    const impression::DemandeNoms d = Demande();
    impression::ImprimeAvec([&d](impression::Brouillon &b) { return impression::RemplitNoms(d, b); }, apercu, this);
}

} // namespace Videotheque

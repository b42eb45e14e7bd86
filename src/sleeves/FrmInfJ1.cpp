/*
 * Sets up, previews and prints the information card and title strip of a tape holding one film.
 * Affiche opens the window when FilmPret allows it; chargeFenetre then calls InitJaquette, which
 * loads the options from the register into m_options and m_police and sets the controls from them.
 * ImprimJaquette gathers the film's data with donnees, adds the tape line from RecupInfosK7 and
 * hands drawing callbacks to the preview or the printer, as Videotheque::ImpressionJaquette says.
 * The film's fields come from the current film of the film table, so the table must stand on the
 * wanted film.
 */
#include "FrmInfJ1.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "Fenetres.h"
#include "FormatsTexte.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using ConfigOutils::P;

using namespace StyleJaquette;
constexpr int Largeur = 11400;
constexpr int Hauteur = 5520;
constexpr int TwipsCm = 567; // the preview boxes' drawing areas in twips per centimetre

// clang-format off
const ControlSpec Propres[] = {
    {Kind::Panel3D, "SSPanel2", -1, 5100, 540, 6120, 4350},
    {Kind::Frame, "SSFrame6", -1, 120, 120, 2880, 1140, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check1", -1, 120, 270, 2600, 240, "Imprimer n° K7", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 540, 2600, 240, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check4", -1, 120, 810, 2600, 240, "Imprimer Affichette", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame4", -1, 3120, 120, 2880, 780, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 300, 900, 375, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1140, 330, 1680, 360, "Arial", {"Arial", 11}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame3", 0, 3120, 960, 2880, 540, "Épaisseur du trait", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown2", -1, 120, 210, 720, 270, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 960, 240, 300, 210, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1320, 240, 450, 210, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 0, 120, 1380, 2880, 1260, "Couleur des Cadres", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame2", 1, 3120, 1560, 2880, 2220, "Couleur des Textes", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command4", -1, 120, 2760, 2880, 405, "Sauvegarder la configuration", Normal, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command3", -1, 120, 3300, 1155, 360, "Imprimantes", Normal, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check3", -1, 120, 3780, 2800, 240, "Impression Noir et blanc", Normal, {.container = "SSPanel2"}},
    {Kind::Label, "Label1", -1, 1380, 3360, 1620, 240, nullptr, Normal, {.fore = Bleu, .container = "SSPanel2"}},

};
struct Nuancier { int index; int frame; int y; const char *libelle; };
// A swatch's index is also its slot in m_options, so renumbering a row would tie it to another
// stored colour. The y values restart at 270 for each of the two SSFrame2 frames.
const Nuancier Nuanciers[] = {
    {0, 0, 270, "Cadre Fiche"}, {1, 0, 600, "Ligne Infos Support"}, {2, 0, 930, "Cadre Titre"},
    {3, 1, 270, "Titre Fiche"}, {4, 1, 600, "Titre n°2"}, {5, 1, 930, "Infos support"},
    {6, 1, 1260, "Rubriques fiche"}, {7, 1, 1590, "Données fiche"}, {8, 1, 1920, "Utilisateur n°2"},
};
// clang-format on

std::vector<ControlSpec> Table()
{
    std::vector<ControlSpec> t =
        ControlesInfos(Largeur, Hauteur, 2619, "Impression  Infos  jaquette  simple");
    // Propres goes in before the swatches and labels, which name its SSFrame2 frames as their
    // container. Swatch 4, for example, is placed at y 600 in frame 1 and its label at y 630.
    t.insert(t.end(), std::begin(Propres), std::end(Propres));
    for (const Nuancier &n : Nuanciers) {
        t.push_back({Kind::Ribbon, "SSRibbon1", n.index, 150, n.y, 270, 270, nullptr, {},
                     {.container = "SSFrame2", .containerIndex = n.frame}});
        t.push_back({Kind::Label, "Label2", n.index, 540, n.y + 30, 2250, 240, n.libelle, Normal,
                     {.container = "SSFrame2", .containerIndex = n.frame}});
    }
    return t;
}
const std::vector<ControlSpec> &Controles()
{
    // Built on the first call and kept until the program ends, so later windows share one table
    // and the reference given to the base class stays valid.
    static const std::vector<ControlSpec> t = Table();
    return t;
}

} // namespace

// Slots run from 0 to Dernier inclusive, hence the count of Dernier + 1; the loading and saving
// loops rely on that last slot being there.
frminfj1::frminfj1()
    : FenetreInfos({"frminfj1", "Impression Infos jaquette simple", Largeur, Hauteur}, Controles(), SlotsInfos::Dernier + 1)
{
    using namespace SlotsInfos;
    brancheCommun(NoirEtBlanc, u"UpDown2");
    caseOption(u"Check1", Numero);
    caseOption(u"Check2", Utilisateur);
    caseOption(u"Check4", Affichette);
    onClick("SSRibbon1", [this](int i) {
        if (i >= 0 && i <= 8)
            choisitCouleur(i, i);
    });
}

void frminfj1::Affiche()
{
    if (FilmPret())
        frminfj1().showModal();
}

// Rebuilds both the returned line and m_num from the tape rows that ParcourtK7 passes to the
// callback. m_num is emptied first, so a film without a tape row, or a number that was not asked
// for, leaves no number from an earlier call.
QString frminfj1::RecupInfosK7(const QString &titre)
{
    QString texte;
    m_num.clear();
    ParcourtK7(titre, Basic::Trim(ChampFilm("k7")), [&](Dao::Recordset &k7) {
        // The last row of the film's own version wins.
        const QStringList mots = MotsCodesK7(k7);
        const QString prix = Basic::Trim(ChampSupport(k7, "prix"));
        // The final trim removes the separators left at either end when the words, the type, the
        // price or the purchase field are empty.
        texte = (MotsK7(mots) + QLatin1Char(' ') + Basic::Trim(ChampSupport(k7, "type_k7"))
                 + QLatin1Char(' ') + (prix.isEmpty() ? QString() : prix + QStringLiteral(" €")) + QLatin1Char(' ')
                 + Basic::Trim(ChampSupport(k7, "achat")))
                    .trimmed();
        if (m_options[SlotsInfos::Numero] != 0) {
            const QString num = Basic::Trim(ChampSupport(k7, "num"));
            m_num = num.isEmpty() ? QStringLiteral("0") : num;
        }
    });
    // An empty m_num fails the conversion and "0" converts to zero: both give the line without a
    // prefix. With m_num "12" the line starts with "K7 n°12 - ".
    bool ok = false;
    const int numero = m_num.toInt(&ok);
    return ok && numero != 0 ? QStringLiteral("K7 n°") + m_num + QStringLiteral(" - ") + texte : texte;
}

void frminfj1::InitJaquette()
{
    using namespace SlotsInfos;
    afficheTrait();
    // Clamped to 1..15, the range given to UpDown2 in Propres.
    ctl<QSpinBox>(u"UpDown2")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    std::fill(m_options.begin(), m_options.end(), 0);
    // The font slot holds text, which goes to m_police while its number in m_options stays 0. An
    // empty register value means Arial for the font and ticked for Affichette; the other slots
    // take the number read from the text.
    for (int i = 0; i <= Dernier; ++i) {
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, NomOption(i));
        if (i == Police)
            m_police = texte.isEmpty() ? QStringLiteral("Arial") : texte;
        else if (i == Affichette)
            m_options[size_t(i)] = texte.isEmpty() ? 1 : (Basic::Val(texte) != 0 ? 1 : 0);
        else
            m_options[size_t(i)] = qint64(Basic::Val(texte));
    }
    affichePolice();
    for (int i = 0; i <= 8; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)->setColour(Surface::couleurWindows(m_options[size_t(i)]));
    ctl<QCheckBox>(u"Check3")->setChecked(m_options[NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check1")->setChecked(m_options[Numero] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(m_options[Utilisateur] != 0);
    ctl<QCheckBox>(u"Check4")->setChecked(m_options[Affichette] != 0);
    // Raised once options and controls agree, just before the redraw that uses them.
    m_charge = true;
    redessine();
}

bool frminfj1::SauveInfosJaquette()
{
    bool ok = true;
    for (int i = 0; i <= SlotsInfos::Dernier; ++i) {
        const QString texte = i == SlotsInfos::Police ? m_police : QString::number(m_options[size_t(i)]);
        // The write stands before "&& ok" so that one failure does not stop the slots after it
        // from being saved; the result is true when each write returned 0.
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, NomOption(i), texte) == 0 && ok;
    }
    return ok;
}

DonneesInfos frminfj1::donnees() const
{
    DonneesInfos d;
    // The cast assigns just the FilmInfos part of d; the fields particular to this sheet are
    // filled below.
    static_cast<FilmInfos &>(d) = FilmCourantInfos(m_options[SlotsInfos::Affichette] != 0);
    std::copy(m_options.begin(), m_options.end(), d.options.begin());
    d.police = m_police;
    d.impression = Videotheque::ImpressionJaquette;
    d.titreVo = ChampFilm("titre_vo");
    d.compositeurs = NomPrenom(ChampFilm("compositeur"));
    d.resume = ChampFilm("resume");
    d.utilisateur = Videotheque::Utilisateur;
    return d;
}

void frminfj1::ImprimJaquette()
{
    DonneesInfos d = donnees();
    const QString titre = ChampFilm("titre");
    // RecupInfosK7 must run before m_num is read, because it sets it. Both are filled here and not
    // in donnees, which is const and cannot change m_num.
    d.infosK7 = RecupInfosK7(titre);
    d.numK7 = m_num;
    if (!Videotheque::ImpressionJaquette) {
        // Preview and paper use the same two drawing functions; the strip alone receives its size,
        // which differs between the two.
        apercus([&](Surface &s) { DessineFiche(s, d); },
                [&](Surface &s) { DessineBande(s, d, LargeurBandeApercu, HauteurBandeApercu); });
        return;
    }
    imprime(m_options[SlotsInfos::NoirEtBlanc] != 0, {d.titre}, d, [&](Surface &s) { DessineFiche(s, d); },
            [&](Surface &s) { DessineBande(s, d, LargeurBande, HauteurBande); });
}

} // namespace Jaquettes

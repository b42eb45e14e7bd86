/*
 * Runs the window that sets up, previews and prints the round disc label. InitJaquette loads the
 * settings from the registry key m_cle into the shared options array and m_textes; the control
 * handlers wired in the constructor change them and mostly ask for a redraw. ImprimJaquette has
 * donnees gather settings, controls and film records into one DonneesEtiquette, which
 * DessineEtiquetteRonde draws for the preview and the printer alike. The settings under m_cle are
 * written back by SauveInfosJaquette alone, while the year option is stored as soon as it is
 * clicked. The film list gives the order of the films on the label.
 */
#include "FenetreEtiquette.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "Etiquettes.h"
#include "FenetreJaquette.h"
#include "FormatsTexte.h"
#include "Forms.h"
#include "Ouvreurs.h"
#include "Reglages.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Remplissage.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using namespace StyleJaquette;
using namespace SlotsEtiquette;
constexpr int Largeur = 9720;
constexpr int Hauteur = 8820;
// Preview scale: the label's 6576 twips become about 4603, and ImprimJaquette resizes Picture1 to
// match, whatever size the table gives it.
constexpr double Apercu = 0.7;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 7860, "Jaquette Disque", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 660, 630, 4086, 4086, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image2", -1, 660, 4800, 1200, 600, nullptr, {}, {.style = Style::Stretch}},

    {Kind::Panel3D, "SSPanel2", -1, 5625, 630, 3930, 7500},
    {Kind::Frame, "SSFrame6", -1, 90, 90, 3750, 1350, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check5", -1, 120, 240, 1800, 255, "Imprimer cercles", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check4", -1, 120, 510, 1800, 255, "Aligner les affiches", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 780, 1800, 255, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check1", -1, 120, 1050, 1800, 255, "Imprimer n° DVD", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame3", 0, 1980, 240, 1680, 810, "Épaisseur du trait", Gras, {.container = "SSFrame6"}},
    {Kind::UpDown, "UpDown2", -1, 90, 300, 600, 330, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 750, 345, 400, 255, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1200, 345, 400, 255, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Frame, "SSFrame4", -1, 90, 1500, 3750, 780, " Police ", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 270, 960, 405, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1200, 300, 2450, 420, "Arial", {"Arial", 12}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame2", 0, 90, 2340, 3750, 1230, " Couleur ", Gras, {.container = "SSPanel2"}},
    {Kind::Ribbon, "SSRibbon1", 0, 120, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 0, 480, 300, 1300, 255, "Titre", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 1, 120, 600, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 1, 480, 630, 1300, 255, "Informations", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 2, 120, 930, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 2, 480, 960, 1300, 255, "Divers", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 3, 1920, 270, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 3, 2280, 300, 1400, 255, "N°DVD", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 4, 1920, 600, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 4, 2280, 630, 1400, 255, "Utilisateur", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Ribbon, "SSRibbon1", 5, 1920, 930, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Label, "Label2", 5, 2280, 960, 1400, 255, "Cercles", Normal, {.container = "SSFrame2", .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 1, 90, 3630, 3750, 1650, " Fond ", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option2", 0, 120, 270, 1500, 255, "Fond n°1", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::OptionButton, "Option2", 2, 1900, 270, 1500, 255, "Fond n°2", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::OptionButton, "Option2", 1, 120, 570, 1800, 255, "Fond personnalisé", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::CommandButton, "Command1", -1, 2000, 520, 900, 330, "Fichier", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Label, "Label3", -1, 120, 900, 3500, 255, nullptr, Normal, {.fore = Bleu, .container = "SSFrame2", .containerIndex = 1}},
    {Kind::CommandButton, "Command2", -1, 120, 1230, 800, 330, "Polices", Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::TextBox, "Text1", -1, 1000, 1230, 2200, 330, nullptr, Normal, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 6, 3300, 1245, 300, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Frame, "SSFrame7", -1, 90, 5340, 3750, 1500, " Films ", Gras, {.container = "SSPanel2"}},
    {Kind::ListBox, "List1", -1, 120, 270, 3000, 1110, nullptr, Normal, {.container = "SSFrame7"}},
    {Kind::CommandButton, "UpDown4", 0, 3180, 270, 420, 420, "▲", Normal, {.container = "SSFrame7", .tooltip = "Monte le film choisi"}},
    {Kind::CommandButton, "UpDown4", 1, 3180, 780, 420, 420, "▼", Normal, {.container = "SSFrame7", .tooltip = "Descend le film choisi"}},
    {Kind::Image, "Image4", 0, 120, 6930, 420, 420, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Image3", -1, 1215, 6930, 1500, 420, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Image4", 1, 3390, 6930, 420, 420, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},

    {Kind::Panel3D, "SSPanel1", -1, 660, 5490, 4815, 2640},
    {Kind::Frame, "Frame1", -1, 90, 90, 2250, 1200, "Marges (en mm)", Gras, {.container = "SSPanel1"}},
    {Kind::Label, "Label7", 0, 120, 330, 750, 255, "Haut :", Normal, {.container = "Frame1"}},
    {Kind::TextBox, "Text2", 0, 870, 300, 600, 315, "16", Normal, {.container = "Frame1"}},
    {Kind::UpDown, "UpDown1", -1, 1500, 300, 285, 330, nullptr, Normal, {.container = "Frame1", .min = 1, .max = 100, .value = 16}},
    {Kind::Label, "Label7", 1, 120, 750, 750, 255, "Gauche :", Normal, {.container = "Frame1"}},
    {Kind::TextBox, "Text2", 1, 870, 720, 600, 315, "47", Normal, {.container = "Frame1"}},
    {Kind::UpDown, "UpDown3", -1, 1500, 720, 285, 330, nullptr, Normal, {.container = "Frame1", .min = 1, .max = 100, .value = 47}},
    {Kind::CommandButton, "Command4", -1, 2430, 150, 2250, 375, "Sauvegarder la configuration", Normal, {.container = "SSPanel1"}},
    {Kind::Frame, "SSFrame1", -1, 90, 1380, 4635, 1170, "Imprimante", Gras, {.container = "SSPanel1"}},
    {Kind::CommandButton, "Command3", -1, 120, 270, 1155, 360, "Imprimantes", Normal, {.container = "SSFrame1"}},
    {Kind::Label, "Label1", -1, 1400, 330, 3100, 255, nullptr, Normal, {.fore = Bleu, .container = "SSFrame1"}},
    {Kind::CheckBox, "Check3", -1, 120, 750, 2400, 255, "Impression Noir et blanc", Normal, {.container = "SSFrame1"}},

    {Kind::Panel3D, "SSPanel3", -1, 0, 8310, Largeur, 510},
    {Kind::CheckBox, "Check6", -1, 570, 130, 3000, 255, "Ignorer l'année dans le titre", Normal, {.visible = false, .container = "SSPanel3"}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 75, 1050, 360, "Imprimer", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprime la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 75, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// Slots that hold a colour; each has an SSRibbon1 of the same index in the table above.
const std::vector<int> Couleurs = {0, 1, 2, 3, 4, 5, 6};

// Slots whose value is text and lives in m_textes, their entry in the options array staying 0.
// InitJaquette and SauveInfosJaquette both rely on this split, so a new text slot has to be added
// here. Slot 17 is saved empty.
bool SlotTexte(int slot) { return slot == Police || slot == 17 || slot == FondPerso || slot == PoliceLibre || slot == Libre; }

// Registry value name of a slot: slot 3 is stored as "Jaquette3".
QString Valeur(int i) { return QStringLiteral("Jaquette") + QString::number(i); }

QString Texte(const cv::Value &v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

QString Nom(const QString &stocke) { return Texte(Videotheque::InversePrenomNom(cv::Value(stocke))); }

// Path of a film's poster, or of the placeholder. The path CheminImage returns counts only if it
// names the requested file, upper and lower case being equal, and that file exists.
QString Affiche(const QString &nom)
{
    const QString n = nom.trimmed();
    if (!n.isEmpty()) {
        const QString chemin = Videotheque::CheminImage(n);
        if (QFileInfo(chemin).fileName().compare(QFileInfo(n).fileName(), Qt::CaseInsensitive) == 0
            && QFileInfo(chemin).isFile())
            return chemin;
    }
    return QDir(Videotheque::RepImages).filePath(QStringLiteral("movet1.bmp"));
}

} // namespace

Forms::ControlTable TableEtiquette() { return Table; }

// Value of a slot that has nothing stored, as the text the registry would hold. Colours are
// Windows references with red in the low byte, so 0x00FFFF is yellow and 0xFFFF00 is cyan; they
// are written in decimal, yellow as "65535". Slots not listed start at "0", which means black for
// a colour and off for a flag.
QString DefautEtiquette(int slot)
{
    switch (slot) {
    case 0:
    case 4:
        return QString::number(0xFFFFFF);
    case 1:
        return QString::number(0x00FFFF);
    case 2:
        return QString::number(0xFFFF00);
    case 3:
        return QString::number(0x00FF00);
    case Haut:
        return QStringLiteral("16");
    case Gauche:
        return QStringLiteral("47");
    case Police:
    case PoliceLibre:
        return QStringLiteral("Arial");
    case ImprimerCercles:
    case Numero:
    case Utilisateur:
        return QStringLiteral("1");
    case FondPerso:
        return QStringLiteral("(vide)");
    case TailleLibre:
        return QStringLiteral("10");
    case Libre:
        return QStringLiteral("Cinaria Velta");
    case 17:
        return QString();
    default:
        return QStringLiteral("0");
    }
}

FenetreEtiquette::FenetreEtiquette(const char *classe, const char *legende, const RegistreVideotheque::Cle &cle,
                                   int nbMax)
    : FenetreDivX({classe, legende, Largeur, Hauteur}, Table), m_nbMax(nbMax), m_cle(cle)
{
    brancheOptions(Couleurs, u"UpDown2");
    // The lambda keeps the bare pointer `nom`, which stays valid because every caller passes a
    // string literal.
    auto caseACocher = [this](const char16_t *nom, int slot, bool redessiner) {
        onClick(QString::fromUtf16(nom), [this, nom, slot, redessiner](int) {
            Videotheque::CouleursJaquette[size_t(slot)] = coche(nom) ? 1 : 0;
            if (redessiner)
                redessine();
        });
    };
    caseACocher(u"Check1", Numero, true);
    caseACocher(u"Check2", Utilisateur, true);
    // Ticking this one changes the slot without asking for a redraw; ImprimJaquette reads it at
    // the next drawing.
    caseACocher(u"Check3", NoirEtBlanc, false);
    caseACocher(u"Check4", Aligner, true);
    caseACocher(u"Check5", ImprimerCercles, true);
    // This choice sits under the general settings key rather than m_cle, and is written at once
    // instead of waiting for a save.
    onClick("Check6", [this](int) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"),
                                         coche(u"Check6") ? QStringLiteral("1") : QStringLiteral("0"));
        redessine();
    });
    onClick("Option2", [this](int i) { choisitFond(i); });
    onClick("Command1", [this](int) { choisitFichier(); });
    onClick("Command2", [this](int) { choisitPoliceLibre(); });
    onClick("UpDown4", [this](int i) { deplace(i == 0 ? -1 : 1); });
    // Typing only keeps the text for saving; donnees reads the box itself at the next drawing.
    // textEdited is not emitted by setText, so filling the box from code does not come back here.
    QObject::connect(ctl<QLineEdit>(u"Text1"), &QLineEdit::textEdited, this,
                     [this](const QString &t) { m_textes[Libre] = t; });
    // Ties each margin box to its stepper and its slot. Neither handler redraws, because margins
    // count only when printing.
    const struct
    {
        int index;
        const char16_t *pas;
        int slot;
    } marges[] = {{0, u"UpDown1", Haut}, {1, u"UpDown3", Gauche}};
    for (const auto &m : marges) {
        auto *boite = ctl<QLineEdit>(u"Text2", m.index);
        auto *pas = ctl<QSpinBox>(m.pas);
        const int slot = m.slot;
        QObject::connect(boite, &QLineEdit::textEdited, this, [this, pas, slot](const QString &t) {
            // The slot takes the typed number as it is, while the stepper is held to its range of
            // 1 to 100.
            Videotheque::CouleursJaquette[size_t(slot)] = qRound64(NombreReglage(t));
            // Without the blocker the stepper would answer by rewriting the box during typing:
            // "120" sets it to 100, and its handler would put "100" in the box and the slot.
            const QSignalBlocker bloque(pas);
            pas->setValue(std::clamp(int(NombreReglage(t)), 1, 100));
        });
        QObject::connect(pas, &QSpinBox::valueChanged, this, [this, boite, slot](int v) {
            // setText does not emit textEdited, so the two handlers cannot call each other in a
            // loop.
            boite->setText(QString::number(v));
            Videotheque::CouleursJaquette[size_t(slot)] = v;
        });
    }
}

// Fills the list from the chosen titles, which are numbered from 1, skipping blank ones and
// stopping at m_nbMax. A title without a film record is still listed and counted. The buttons then
// follow the count: moving needs at least two films.
void FenetreEtiquette::chargeFilms()
{
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    // The year option stays hidden unless a listed film shows its own year in parentheses in its
    // title.
    Forms::setVisible(control(u"Check6"), false);
    {
        const SignetFilms signet;
        for (int i = 1; i <= m_nbMax && i <= Videotheque::TitresChoisisMax; ++i) {
            const QString titre = Videotheque::TitresChoisis[size_t(i)];
            if (Basic::Trim(titre).isEmpty())
                continue;
            liste->addItem(titre);
            if (CherchFilm(titre)) {
                // ChampFilm reads the film that CherchFilm has just found, so the year is read
                // only after a successful search for this title.
                const QString annee = ChampFilm("annee");
                if (titre.contains(QStringLiteral("(") + annee + QStringLiteral(")")))
                    Forms::setVisible(control(u"Check6"), true);
            }
        }
    }
    m_nbFilms = liste->count();
    Forms::setEnabled(control(u"UpDown4", 0), m_nbFilms > 1);
    Forms::setEnabled(control(u"UpDown4", 1), m_nbFilms > 1);
    // Aligning applies to three or four posters, the only counts for which the drawing has an
    // aligned layout.
    Forms::setEnabled(control(u"Check4"), m_nbFilms == 3 || m_nbFilms == 4);
}

// Titles in the order now shown in the list, including the moves made with the arrows; that order
// sets the ranks on the label.
QStringList FenetreEtiquette::films() const
{
    QStringList r;
    const auto *liste = ctl<QListWidget>(u"List1");
    for (int i = 0; i < liste->count(); ++i)
        r << liste->item(i)->text();
    return r;
}

// Builds the document name from the titles with their article in front. A DivX label has a fixed
// support; for the others it comes from supportDocument().
QString FenetreEtiquette::nomDocument() const
{
    QStringList titres;
    for (const QString &t : films())
        titres << Videotheque::ArticleDevant(Basic::Trim(t));
    const SupportDocument support = genre() == GenreEtiquette::DivX ? SupportDocument::DivX : supportDocument();
    return NomDocument(QStringLiteral("Etiquette"), support, titres);
}

// Loads each slot, then brings the controls into line with it. The texts must be in place before
// choisitFond and afficheTexteLibre, which read them from m_textes.
void FenetreEtiquette::InitJaquette()
{
    auto &slots = Videotheque::CouleursJaquette;
    for (int i = 0; i <= Dernier; ++i) {
        slots[size_t(i)] = 0;
        m_textes[size_t(i)].clear();
        QString texte = RegistreVideotheque::LitValeur(m_cle, Valeur(i));
        // An empty stored value counts as a missing one, so a text saved empty returns as its
        // default at the next load.
        if (texte.isEmpty())
            texte = DefautEtiquette(i);
        if (SlotTexte(i))
            m_textes[size_t(i)] = texte;
        else if (i == TailleLibre)
            m_tailleLibre = NombreReglage(texte);
        else
            slots[size_t(i)] = qRound64(NombreReglage(texte));
    }
    // A size that is zero or negative cannot be used for a font and falls back to 10 points.
    if (m_tailleLibre <= 0)
        m_tailleLibre = 10;
    ctl<QLineEdit>(u"Text2", 0)->setText(QString::number(slots[Haut]));
    ctl<QLineEdit>(u"Text2", 1)->setText(QString::number(slots[Gauche]));
    {
        // The steppers are blocked because their handlers would overwrite the box and the slot
        // with the clamped number: a stored margin of 150 stays 150 in both, while the stepper
        // stands at 100.
        const QSignalBlocker b1(ctl<QSpinBox>(u"UpDown1")), b3(ctl<QSpinBox>(u"UpDown3"));
        ctl<QSpinBox>(u"UpDown1")->setValue(std::clamp<int>(int(slots[Haut]), 1, 100));
        ctl<QSpinBox>(u"UpDown3")->setValue(std::clamp<int>(int(slots[Gauche]), 1, 100));
    }
    Videotheque::PoliceJaquette = m_textes[Police];
    affichePolice();
    const struct
    {
        const char16_t *nom;
        int slot;
    } cases[] = {{u"Check3", NoirEtBlanc}, {u"Check5", ImprimerCercles}, {u"Check4", Aligner}, {u"Check1", Numero},
                 {u"Check2", Utilisateur}};
    for (const auto &c : cases) {
        // Flags are brought to 0 or 1, so any other nonzero number counts as ticked.
        slots[size_t(c.slot)] = slots[size_t(c.slot)] != 0 ? 1 : 0;
        ctl<QCheckBox>(c.nom)->setChecked(slots[size_t(c.slot)] != 0);
    }
    afficheCouleurs(Couleurs);
    afficheTexteLibre();
    Forms::setText(control(u"Label3"), m_textes[FondPerso]);
    // Option2 has the indexes 0, 1 and 2; any other stored number selects background 0.
    const int fond = slots[Fond] == 1 || slots[Fond] == 2 ? int(slots[Fond]) : 0;
    ctl<QRadioButton>(u"Option2", fond)->setChecked(true);
    // Called directly so that m_fichierFond and the enabled state of the custom controls match the
    // option just set.
    choisitFond(fond);
    afficheTrait();
    // Held to the 1 to 15 range of the stepper, whatever TraitJaquette contains.
    ctl<QSpinBox>(u"UpDown2")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    ctl<QCheckBox>(u"Check6")->setChecked(
        NombreReglage(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages,
                                                     QStringLiteral("JaquetteAnneeTitre")))
        != 0);
}

// Writes all the slots and returns false if at least one write failed.
bool FenetreEtiquette::SauveInfosJaquette()
{
    const auto &slots = Videotheque::CouleursJaquette;
    bool ok = true;
    for (int i = 0; i <= Dernier; ++i) {
        QString texte;
        // The label font is taken from PoliceJaquette, the one the drawing uses; m_textes[Police]
        // holds what was read at loading.
        if (i == Police)
            texte = Videotheque::PoliceJaquette;
        else if (i == 17)
            texte.clear();
        else if (SlotTexte(i))
            texte = m_textes[size_t(i)];
        else if (i == TailleLibre)
            texte = TexteReglage(m_tailleLibre);
        else if (i == Haut || i == Gauche)
            texte = ctl<QLineEdit>(u"Text2", i == Haut ? 0 : 1)->text();
        else
            texte = QString::number(slots[size_t(i)]);
        // The write comes before `&& ok`, so one failure does not stop the slots after it from
        // being written.
        ok = RegistreVideotheque::EcritValeur(m_cle, Valeur(i), texte) == 0 && ok;
    }
    return ok;
}

// Switches between the two supplied backgrounds (index 0 for fond1.jpg, 2 for fond2.jpg) and the
// user's own file (index 1). The free text goes with the custom background: its box, font button
// and colour can be used only there.
void FenetreEtiquette::choisitFond(int index)
{
    const bool perso = index == 1;
    for (const char16_t *nom : {u"Command1", u"Command2", u"Text1"})
        Forms::setEnabled(control(nom), perso);
    Forms::setEnabled(control(u"SSRibbon1", TexteLibre), perso);
    if (perso) {
        // The custom path stays in m_textes while another background is shown, so coming back to
        // this option finds it again.
        m_fichierFond = m_textes[FondPerso];
        afficheFichier(m_fichierFond);
    } else {
        Forms::setText(control(u"Label3"), QString());
        m_fichierFond = QDir(Videotheque::RepLib).filePath(index == 2 ? QStringLiteral("fond2.jpg")
                                                                       : QStringLiteral("fond1.jpg"));
    }
    Videotheque::CouleursJaquette[Fond] = index;
    redessine();
}

void FenetreEtiquette::afficheFichier(const QString &chemin)
{
    QString nom = chemin;
    // Both separators are looked for, since a stored path may use either: "C:\Fonds\bleu.jpg" and
    // "C:/Fonds/bleu.jpg" both show "bleu.jpg". A name without a separator is shown whole, and the
    // tooltip carries the full path.
    const int barre = std::max(nom.lastIndexOf(QLatin1Char('\\')), nom.lastIndexOf(QLatin1Char('/')));
    if (barre >= 0)
        nom = nom.mid(barre + 1);
    Forms::setText(control(u"Label3"), nom);
    control(u"Label3")->setToolTip(chemin);
}

void FenetreEtiquette::choisitFichier()
{
    const QString chemin =
        Dialogues::ChoisirFichierOuvrir(QStringLiteral("Recherche du fichier fond"),
                                        QStringLiteral("Fichiers (*.BMP,*.JPG,*.JPEG,*.GIF)|*.bmp;*.jpg;*.jpeg;*.gif|"
                                                       "Tous les fichiers (*.*)|*.*"),
                                        {}, this);
    // An empty path means nothing was chosen, and the current background stays.
    if (chemin.isEmpty())
        return;
    // Two copies are kept in step: m_textes is what gets saved, m_fichierFond is what gets drawn.
    m_textes[FondPerso] = chemin;
    m_fichierFond = chemin;
    afficheFichier(chemin);
    redessine();
}

void FenetreEtiquette::afficheTexteLibre()
{
    auto *texte = ctl<QLineEdit>(u"Text1");
    texte->setText(m_textes[Libre]);
    // The box shows the chosen font and weight but always at 8.25 points, so a large print size
    // does not outgrow it.
    QFont f = Forms::designFont(m_textes[PoliceLibre], 8.25, Videotheque::CouleursJaquette[GrasLibre] == 1);
    texte->setFont(f);
}

void FenetreEtiquette::choisitPoliceLibre()
{
    const QFont depart = Forms::designFont(m_textes[PoliceLibre], m_tailleLibre,
                                           Videotheque::CouleursJaquette[GrasLibre] == 1);
    if (const auto choix = Dialogues::ChoisirPolice(depart, {}, this)) {
        // An empty family keeps the previous one.
        if (!choix->family().isEmpty())
            m_textes[PoliceLibre] = choix->family();
        Videotheque::CouleursJaquette[GrasLibre] = choix->bold() ? 1 : 0;
        // pointSizeF is -1 for a font sized in pixels; the last size in points is then kept.
        if (choix->pointSizeF() > 0)
            m_tailleLibre = choix->pointSizeF();
    }
    afficheTexteLibre();
    redessine();
}

// Moves the selected film one row up (-1) or down (1).
void FenetreEtiquette::deplace(int sens)
{
    auto *liste = ctl<QListWidget>(u"List1");
    const int k = liste->currentRow();
    const int cible = k + sens;
    // currentRow is -1 without a selection, and a first or last film has no row beyond it: from
    // row 0 going up, the target is -1 and nothing moves.
    if (k >= 0 && cible >= 0 && cible < liste->count()) {
        // takeItem hands the item over to the caller and insertItem gives it back to the list, so
        // it must be inserted again or it would leak.
        QListWidgetItem *item = liste->takeItem(k);
        liste->insertItem(cible, item);
        // The selection follows the film, so repeated clicks keep moving the same one.
        liste->setCurrentRow(cible);
        Videotheque::CopieListeTitres(*this);
    }
    redessine();
}

// Gathers everything the drawing needs, so that DessineEtiquetteRonde touches neither the controls
// nor the film records. Some values come from the controls and others from the shared slots. In
// the preview the corner stays at 0, 0 and the margins are not used.
DonneesEtiquette FenetreEtiquette::donnees(bool impression) const
{
    const auto &slots = Videotheque::CouleursJaquette;
    DonneesEtiquette d;
    d.genre = genre();
    for (int i = 0; i < Videotheque::NbCouleursJaquette; ++i)
        d.couleurs[size_t(i)] = slots[size_t(i)];
    // A blank font is replaced in the shared setting itself, so the next save stores Arial too.
    if (Videotheque::PoliceJaquette.trimmed().isEmpty())
        Videotheque::PoliceJaquette = QStringLiteral("Arial");
    d.police = Videotheque::PoliceJaquette;
    d.cercles = coche(u"Check5");
    // The box can remain ticked while disabled for another number of films; it counts only when
    // enabled.
    d.aligner = coche(u"Check4") && Forms::isEnabled(control(u"Check4"));
    d.fond = ChargeImage(m_fichierFond);
    if (impression) {
        // Typed margins are taken whole; those that would put the label off the A4 sheet were
        // refused before the print (reglagesAdmis), the bounds only keep the drawing on it.
        const auto marge = [this](int index, double page) {
            return Mm(std::clamp(margeTapee(index), 0.0, page - DiametreEtiquetteMm));
        };
        // With a label 116 mm across, the left margin can reach 94 mm (210 - 116) and the top one
        // 181 mm (297 - 116). Index 1 is the left box and index 0 the top one.
        d.gauche = marge(1, 210);
        d.haut = marge(0, 297);
    }
    d.hautLignes = hautLignes();
    d.lignes = lignesHaut();
    // The free text is printed only together with the custom background.
    d.texteLibre = ctl<QRadioButton>(u"Option2", 1)->isChecked();
    // The values follow the field order of LigneEtiquette: text, colour, size, font, bold.
    d.libre = {ctl<QLineEdit>(u"Text1")->text(), Surface::couleurWindows(slots[TexteLibre]), m_tailleLibre,
               m_textes[PoliceLibre], slots[GrasLibre] == 1};
    d.entete = entete();
    // Picture of a disc whose films are not named one by one; without movet.bmp it is the same
    // placeholder as for a missing poster.
    const QString movet = QDir(Videotheque::RepImages).filePath(QStringLiteral("movet.bmp"));
    d.afficheMulti = ChargeImage(QFileInfo(movet).isFile() ? movet
                                                           : QDir(Videotheque::RepImages).filePath(
                                                                 QStringLiteral("movet1.bmp")));
    const bool sansAnnee = coche(u"Check6");
    const SignetFilms signet;
    for (const QString &ligne : films()) {
        // A title without a record still gets an entry, with `trouve` false, so that ranks and the
        // number of films stay those of the list.
        FilmEtiquette f;
        f.trouve = CherchFilm(ligne);
        if (f.trouve) {
            const QString annee = ChampFilm("annee");
            QString titre = Videotheque::ArticleDevant(Basic::Trim(ligne));
            // Takes out the year with the blank before it: "Alien (1979)" becomes "Alien". A year
            // in parentheses that differs from the record's stays in the title.
            if (sansAnnee && titre.contains(QStringLiteral("(") + annee + QStringLiteral(")")))
                titre.remove(QStringLiteral(" (") + annee + QStringLiteral(")"));
            f.titre = titre;
            f.titreVo = ChampFilm("titre_vo");
            // The first director alone serves the short line used from three films on;
            // `realisateurs`, with the second one added, serves labels of one or two films.
            f.real = Nom(ChampFilm("real")).trimmed();
            f.realisateurs = Nom(ChampFilm("real"));
            if (!Basic::Trim(ChampFilm("real2")).isEmpty())
                f.realisateurs += QStringLiteral(", ") + Nom(ChampFilm("real2"));
            f.annee = ChampFilm("annee");
            f.duree = ChampFilm("duree");
            f.pays = ChampFilm("pays");
            // The country codes run on after the first, blank ones left out, so no stray comma is
            // printed.
            for (const char *autre : {"pays2", "pays3"})
                if (!Basic::Trim(ChampFilm(autre)).isEmpty())
                    f.pays += QStringLiteral(", ") + ChampFilm(autre);
            f.affiche = ChargeImage(Affiche(ChampFilm("affiche")));
        }
        d.films.push_back(f);
    }
    return d;
}

// Margin in whole millimetres, so 15.6 counts as 16. The check before printing and the drawing
// both use it and therefore judge the same number.
double FenetreEtiquette::margeTapee(int index) const
{
    return std::round(NombreReglage(ctl<QLineEdit>(u"Text2", index)->text()));
}

// Checks the label's 116 mm square, moved by the left and top margins, against an A4 sheet. An
// empty reason means it fits; otherwise the reason is shown and false is returned.
bool FenetreEtiquette::reglagesAdmis()
{
    const QString raison =
        Videotheque::impression::HorsFeuilleA4(QRectF(0, 0, DiametreEtiquetteMm, DiametreEtiquetteMm), margeTapee(1),
                                               margeTapee(0), QStringLiteral("l'étiquette du disque"));
    if (raison.isEmpty())
        return true;
    Dialogues::MsgBox(raison, Dialogues::vbExclamation, QStringLiteral("Marges de l'étiquette"), this);
    return false;
}

// Draws the label for the preview or the printer, as ImpressionJaquette says. The data are
// gathered once, before the drawing starts, and the lambda only refers to them.
void FenetreEtiquette::ImprimJaquette()
{
    const bool impression = Videotheque::ImpressionJaquette;
    const DonneesEtiquette d = donnees(impression);
    const bool noirEtBlanc = Videotheque::CouleursJaquette[NoirEtBlanc] != 0;
    if (!impression) {
        // The box is the label's square at 70 %.
        const int cote = qRound(DiametreEtiquette * Apercu / ConfigOutils::P);
        ctl<PictureBox>(u"Picture1")->resize(cote, cote);
    }
    // One drawing function serves both outputs on an A4 page of 21 by 29.7 cm, so a change to the
    // label shows in the preview and on paper alike.
    dessine(false, noirEtBlanc, Apercu, QSizeF(Cm(21), Cm(29.7)),
            [&](Surface &s, const QSizeF &) { DessineEtiquetteRonde(s, d); });
}

void FenetreEtiquette::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // The arrows move the selected film: the first one is chosen until the user picks another.
    auto *liste = ctl<QListWidget>(u"List1");
    // The test on the current row keeps the user's selection when the window is activated again.
    if (liste->count() > 0 && liste->currentRow() < 0)
        liste->setCurrentRow(0);
    Editions::Sablier(Editions::SablierInactif);
}

// Only stores the window's position; `cancel` is left as it came, so closing is never stopped
// here.
void FenetreEtiquette::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

// Puts the shared film set back on the record noted in m_signetDepart, provided both the set and
// the bookmark exist. A bookmark that can no longer be reached must not prevent the window from
// closing, so the error ends here.
void FenetreEtiquette::avantFermeture()
{
    if (Videotheque::RsFilms && m_signetDepart) {
        try {
            Videotheque::RsFilms->setBookmark(*m_signetDepart);
        } catch (const cv::Error &) {
            // The film was deleted meanwhile.
        }
    }
}

} // namespace Jaquettes

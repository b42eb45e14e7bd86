/*
 * Checks the media recorded for the films of one base, shows the counts in a grid by format,
 * writes a report for each kind of problem and can repair what it found. Choosing a base opens it,
 * clears the grid and names the reports, reads the two numbering modes, then runs the check, which
 * relies on those earlier steps. The repair passes the chosen options to Tools, then reads the
 * modes and runs the check again, so the grid shows what remains. Tools reports its progress
 * through callbacks that move one bar.
 */
#include "FrmVerif.h"

#include "BaseExclusive.h"
#include "Basic.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Engine.h"
#include "NomsFichiers.h"
#include "Outils.h"
#include "Systeme.h"
#include "VerifSupports.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
// The bar's graduations per step of a check: it follows the rows each step reads.
constexpr int ParEtape = 100;
constexpr Props Cellule{.fore = qRgb(0, 255, 0), .back = qRgb(0, 0, 0), .align = Align::Center, .style = Style::Border};
// The cell names of the grid's six rows, from top to bottom and in the order of the constructor's
// headings: label6, label7 and label8 are the three problem rows, for missing, isolated and
// unnumbered media.
const char *const Lignes[] = {"label1", "label4", "label5", "label6", "label7", "label8"};
// A scan's findings as the lines of its report.
void Ecrit(const QString &fichier, const std::vector<Tools::Constat> &constats, QString (*ligne)(const Tools::Constat &))
{
    QStringList lignes;
    lignes.reserve(qsizetype(constats.size()));
    for (const Tools::Constat &c : constats)
        lignes << ligne(c);
    Tools::AjouteLignes(fichier, lignes);
}

// Columns 0 to 6 follow the indexes of Tools::Compteurs, so this order cannot change alone. Column
// 7 is the sum and has no counter of its own.
const char *const Titres[] = {"Blu-Ray", "DVD HD", "DVD", "DivX", "K7", "CDV", "ERREUR", "Total"};

// The grid is absent here because the constructor computes its positions. The repair controls
// start disabled until a check finds something, and each pair of options has its own SSFrame4, so
// the two choices are separate. Bar2 runs to 400, four steps of ParEtape.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 7800, "Vérification  des  supports", {"Arial", 8.25, true}},
    {Kind::Frame, "SSFrame1", 0, 600, 560, 6000, 700, "Nom de la base de données", Gras},
    {Kind::ComboBox, "Combo1", -1, 150, 280, 5700, 330, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .container = "SSFrame1", .style = Style::DropDownList, .containerIndex = 0}},
    {Kind::Frame, "SSFrame1", 1, 6800, 560, 1700, 700, "Nb de films", Gras},
    {Kind::Label, "Label2", -1, 150, 300, 1400, 285, nullptr, Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .align = Align::Center, .container = "SSFrame1",
      .style = Style::Border, .containerIndex = 1}},
    {Kind::Label, "Label11", 0, 8700, 650, 2280, 255, "Numérotation Blu-ray :", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label12", 0, 11010, 650, 1990, 255, nullptr, Gras, {.fore = qRgb(0, 0, 192), .style = Style::Transparent}},
    {Kind::Label, "Label11", 1, 8700, 950, 2280, 255, "Numérotation DVD HD :", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label12", 1, 11010, 950, 1990, 255, nullptr, Gras, {.fore = qRgb(0, 0, 192), .style = Style::Transparent}},
    {Kind::Label, "Label13", -1, 600, 1400, 3000, 255, "Nb de films avec supports : ", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label9", -1, 3600, 1400, 1200, 255, nullptr, Gras, {.fore = qRgb(192, 0, 0), .style = Style::Transparent}},
    {Kind::Label, "Label14", -1, 5000, 1400, 4600, 255, nullptr, Gras,
     {.visible = false, .fore = qRgb(0, 0, 128), .align = Align::Right, .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar2", -1, 9800, 1430, 3000, 200, nullptr, {}, {.visible = false, .max = 4 * ParEtape}},
    {Kind::Frame, "SSFrame3", -1, 600, 5850, 12300, 2250, "Réparation des supports", Gras},
    {Kind::Frame, "SSFrame4", 0, 150, 300, 3700, 1800, "Supports manquants", Gras, {.container = "SSFrame3"}},
    {Kind::OptionButton, "Option1", 0, 200, 450, 3400, 300, "Création automatique", Gras,
     {.enabled = false, .container = "SSFrame4", .containerIndex = 0}},
    {Kind::OptionButton, "Option1", 1, 200, 900, 3400, 300, "Suppression dans la fiche du film", Gras,
     {.enabled = false, .container = "SSFrame4", .containerIndex = 0}},
    {Kind::Frame, "SSFrame4", 1, 4000, 300, 6150, 1800, "Supports isolés", Gras, {.container = "SSFrame3"}},
    {Kind::OptionButton, "Option2", 0, 200, 400, 2600, 300, "Suppression automatique", Gras,
     {.enabled = false, .container = "SSFrame4", .containerIndex = 1}},
    {Kind::OptionButton, "Option2", 1, 200, 800, 2600, 300, "Traitement automatique", Gras,
     {.enabled = false, .container = "SSFrame4", .containerIndex = 1}},
    {Kind::Label, "Label10", -1, 2850, 400, 3200, 900, nullptr, {"MS Sans Serif", 8.25, false},
     {.enabled = false, .container = "SSFrame4", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::PictureButton, "ButtonEx2", -1, 10300, 900, 1800, 450, "Réparer", Gras,
     {.enabled = false, .fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSFrame3"}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 8265, 13200, 525},
    {Kind::PictureButton, "ButtonEx1", 0, 12000, 75, 1000, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel2"}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(880), ControlesPropres);

QString Nombre(int n)
{
    return Basic::Format(cv::Value(qint64(n)), QStringLiteral("###,##0"));
}

} // namespace

frmVerif::frmVerif(QWidget *outils) : Form({"frmVerif", "Vérification des supports", 13200, 8790}, Controles, outils)
{
    // The grid: six rows of eight cells under the medium headings, a "?" at the end of the
    // three problem rows.
    static const char *const entetes[] = {"Supports référencés", "Supports réels", "Supports uniques",
                                          "Supports manquants",  "Supports isolés", "Supports sans n°"};
    // Columns are 1100 apart and 1050 wide, leaving a gap of 50. The last one starts at 3300 + 7 *
    // 1100 = 11000 and ends at 12050, just before the "?" buttons at 12200.
    for (int c = 0; c < 8; ++c)
        addControl({Kind::Label, "Titre", c, 3300 + c * 1100, 2000, 1050, 255, Titres[c], Gras,
                    {.align = Align::Center, .style = Style::Transparent}});
    for (int r = 0; r < 6; ++r) {
        addControl({Kind::Label, "Entete", r, 600, 2400 + r * 600, 2600, 255, entetes[r], Gras, {.style = Style::Transparent}});
        for (int c = 0; c < 8; ++c) {
            // The first three rows have no ERREUR cell. Code that walks the columns must therefore
            // ask hasControl before it takes a cell.
            if (c == 6 && r < 3)
                continue;
            addControl({Kind::Label, Lignes[r], c, 3300 + c * 1100, 2380 + r * 600, 1050, 300, "0", Gras, Cellule});
        }
        if (r >= 3)
            addControl({Kind::CommandButton, "Command2", r - 3, 12200, 2370 + r * 600, 400, 320, "?", Gras,
                        {.enabled = false, .tooltip = r == 3 ? "Voir la liste des supports manquants" : nullptr}});
    }
    onClick(u"ButtonEx1", [this](int) { unload(); });
    onClick(u"imgTitleClose", [this](int) { unload(); });
    onClick(u"Command2", [this](int i) {
        const QString fichiers[] = {Ficdest2, FicDest3, FicDest4};
        Systeme::OuvreFichier(RepDest + fichiers[qBound(0, i, 2)]);
    });
    // Label10 explains the second option, so it is lit with that one alone.
    onClick(u"Option2", [this](int i) { Forms::setEnabled(control(u"Label10"), i == 1); });
    onClick(u"ButtonEx2", [this](int) { Repare(); });
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this,
            [this] { ChoisitBase(ctl<QComboBox>(u"Combo1")->currentText()); });
}

frmVerif::~frmVerif()
{
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmVerif::Form_Load()
{
    Tools::HabilleOutils(this, 0, 0, QColor(255, 255, 128), "SSPanel2");
    CentreFenetre(this);
    // Keeps its final slash, because file names are appended to it directly.
    RepDest = Tools::RepertoireDocuments() + QStringLiteral("/Cinaria Velta/");
    VidageCompletOutils = false;
    m_premiere = true;
    ctl<QLabel>(u"Label10")->setText(QStringLiteral(
        "- Suppression automatique du support\r\n- Rattachement automatique du support\r\n  (si possible, autrement suppression)"));
}

// An etat other than 0 enables the button and all four options; either way both choices return to
// their first option. In Qt setChecked sends no clicked signal, so Label10 is switched off here
// rather than left to the Option2 handler.
void frmVerif::ActiveReparation(int etat)
{
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
    Forms::setEnabled(control(u"Label10"), false);
    Forms::setEnabled(control(u"ButtonEx2"), etat != 0);
    for (const char16_t *option : {u"Option1", u"Option2"})
        for (int i = 0; i < 2; ++i)
            Forms::setEnabled(control(option, i), etat != 0);
}

// Starts step rang, or hides the bar and its label when texte is empty. m_etape is kept as the
// starting point for Avance: step 2 puts the bar at 200 of 400.
void frmVerif::Etape(int rang, const QString &texte)
{
    auto *barre = ctl<TextProgressBar>(u"Bar2");
    Forms::setVisible(barre, !texte.isEmpty());
    Forms::setVisible(control(u"Label14"), !texte.isEmpty());
    ctl<QLabel>(u"Label14")->setText(texte);
    m_etape = rang;
    barre->setValue(rang * ParEtape);
    if (SuiviEtapes && !texte.isEmpty())
        SuiviEtapes(texte);
    // Lets the window repaint while clicks and keys wait, so that no button acts in the middle of
    // a reading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmVerif::Avance(double part)
{
    auto *barre = ctl<TextProgressBar>(u"Bar2");
    // part is the fraction done of the current step: in step 2, 0.504 gives 200 + 50 = 250. A call
    // that does not reach a new graduation stops at the test below, which spares an event pass for
    // each small advance.
    const int valeur = m_etape * ParEtape + int(part * ParEtape);
    if (valeur == barre->value())
        return;
    barre->setValue(valeur);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Tools::Avance frmVerif::SuitEtape()
{
    return [this](double part) { Avance(part); };
}

void frmVerif::Repare()
{
    if (!BaseOutils)
        return;
    {
        ConfigOutils::Sablier sablier;
        Forms::setEnabled(control(u"ButtonEx2"), false);
        ModeReparation = true;
        // The choices are read before the work, because the check at the end resets the options
        // through ActiveReparation.
        CreerManquants = ctl<QRadioButton>(u"Option1", 0)->isChecked();
        SupprimerIsoles = ctl<QRadioButton>(u"Option2", 0)->isChecked();
        try {
            QDir().mkpath(RepDest);
            static const char *const etapes[] = {"Réparation des supports isolés", "Réparation des supports manquants",
                                                 "Réparation des supports sans n°"};
            // The callback's steps count from 0, as the index into etapes. Adding 1 puts the bar
            // at 100, 200 and 300, so the first step already shows some progress.
            Tools::RepareSupports(*BaseOutils, {CreerManquants, SupprimerIsoles}, {bNumBR, bNumHD}, RepDest + FicDest1,
                                  [this](int rang) { Etape(rang + 1, QString::fromUtf8(etapes[rang])); });
        } catch (const cv::Error &e) {
            // What the repair saved before the failure stays; the check below tells what remains.
            Dialogues::MsgBox(QStringLiteral("La réparation des supports s'est arrêtée :\n") + e.description(),
                              Dialogues::vbCritical, QStringLiteral("Vérification des supports"), this);
        }
        ModeReparation = false;
        ChargeBase();
        VerifieSupports();
    }
    Systeme::OuvreFichier(RepDest + FicDest1);
}

void frmVerif::Form_Activate()
{
    Tools::FondOutils(this);
    if (!m_premiere)
        return;
    // Lowered before the base is opened: the check shows message boxes and handles events, and
    // coming back from them can activate the window again, which must not restart it.
    m_premiere = false;
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    if (combo->currentIndex() >= 0)
        ChoisitBase(NomBaseOutils);
}

void frmVerif::Form_Unload(bool &)
{
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmVerif::ChoisitBase(const QString &nom)
{
    ConfigOutils::Sablier sablier;
    if (!Tools::OuvreBaseExclusive(nom, this, true))
        return;
    // The report names must be set before VerifieSupports writes to them, and ChargeBase must come
    // before it too, since the check takes bNumBR and bNumHD. The event pass shows the zeros
    // before the long reading.
    InitialiseVerification();
    QCoreApplication::processEvents();
    ChargeBase();
    VerifieSupports();
}

void frmVerif::ChargeBase()
{
    if (!BaseOutils)
        return;
    try {
        // The argument 1 asks for Blu-ray and 2 for DVD HD; true means the format is numbered
        // apart from the DVDs.
        bNumBR = Tools::checkNewNum(*BaseOutils, 1);
        bNumHD = Tools::checkNewNum(*BaseOutils, 2);
    } catch (const cv::Error &) {
    }
    ctl<QLabel>(u"Label12", 0)->setText(bNumBR ? QStringLiteral("Séparée des DVDs") : QStringLiteral("Intégrée avec les DVDs"));
    ctl<QLabel>(u"Label12", 1)->setText(bNumHD ? QStringLiteral("Séparée des DVDs") : QStringLiteral("Intégrée avec les DVDs"));
}

void frmVerif::InitialiseVerification()
{
    // The display name is the user's text: as a file name it stays in the reports' folder.
    const QString nom = Systeme::NomFichierPropre(NomBaseOutils, QStringLiteral("Base"));
    FicDest1 = nom + QStringLiteral("_Reparation.txt");
    Ficdest2 = nom + QStringLiteral("_SupportsManquants.txt");
    FicDest3 = nom + QStringLiteral("_SupportsIsolés.txt");
    FicDest4 = nom + QStringLiteral("_SupportsSansNum.txt");
    for (const char *ligne : Lignes)
        for (int c = 0; c < 8; ++c)
            if (hasControl(ligne, c))
                ctl<QLabel>(ligne, c)->setText(QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        Forms::setEnabled(control(u"Command2", i), false);
    ModeReparation = false;
    ActiveReparation(0);
    // Earlier reports under these names go as soon as the base is chosen. A repair does not pass
    // through here, so its own report outlives the check that follows it and can still be opened.
    for (const QString &f : {FicDest1, Ficdest2, FicDest3, FicDest4})
        QFile::remove(RepDest + f);
}

bool frmVerif::VerifieSupports()
{
    if (!BaseOutils)
        return false;
    // Fills one row from its counters. hasControl skips the absent ERREUR cells, and the sum goes
    // separately into column 7. sansDivx puts N/A in column 3, as the row of unnumbered media
    // asks.
    auto montre = [this](const char *ligne, const Tools::Compteurs &n, bool total, bool sansDivx = false) {
        for (int c = 0; c < 7; ++c)
            if (hasControl(ligne, c))
                ctl<QLabel>(ligne, c)->setText(c == 3 && sansDivx ? QStringLiteral("N/A") : Nombre(n[size_t(c)]));
        if (total)
            ctl<QLabel>(ligne, 7)->setText(Nombre(Tools::Total(n)));
    };
    int problemes = 0;
    try {
        Dao::Database &db = *BaseOutils;
        // The counts and the three scans in one reading of each table.
        static const char *const etapes[] = {"Lecture des films", "Lecture des supports", "Lecture des fichiers vidéo",
                                             "Recherche des supports manquants"};
        const Tools::Verification v = Tools::Verifie(db, bNumBR, bNumHD, SuitEtape(),
                                                     [this](int rang) { Etape(rang, QString::fromUtf8(etapes[rang])); });
        const Tools::ComptesSupports &comptes = v.comptes;
        ctl<QLabel>(u"Label9")->setText(QString::number(comptes.filmsAvecSupports));
        montre("label1", comptes.references, true);
        montre("label4", comptes.reels, true);
        montre("label5", comptes.uniques, true);
        QDir().mkpath(RepDest);
        // The reports are written before the "?" buttons are enabled, so that a button has its
        // file to open.
        Ecrit(RepDest + Ficdest2, v.listeManquants, Tools::LigneManquant);
        Ecrit(RepDest + FicDest3, v.listeIsoles, Tools::LigneIsole);
        Ecrit(RepDest + FicDest4, v.listeSansNumero, Tools::LigneSansNumero);
        const Tools::Compteurs &manquants = v.manquants, &isoles = v.isoles, &sansNumero = v.sansNumero;
        montre("label6", manquants, true);
        montre("label7", isoles, true);
        montre("label8", sansNumero, true, true);
        const int totaux[] = {Tools::Total(manquants), Tools::Total(isoles), Tools::Total(sansNumero)};
        // With 2 missing, 0 isolated and 5 without number, problemes becomes 7: the first and
        // third "?" come on, then the repair button and the Option1 pair, while the Option2 pair
        // ends up off.
        for (int i = 0; i < 3; ++i) {
            Forms::setEnabled(control(u"Command2", i), totaux[i] > 0);
            problemes += totaux[i];
        }
        // "Réparer" when anything was found; each group of choices when its faults were.
        ActiveReparation(problemes > 0 ? 1 : 0);
        // Has to follow ActiveReparation, which switches all four options together.
        for (int i = 0; i < 2; ++i) {
            Forms::setEnabled(control(u"Option1", i), totaux[0] > 0);
            Forms::setEnabled(control(u"Option2", i), totaux[1] > 0);
        }
    } catch (const cv::Error &e) {
        Etape(0, QString());
        Dialogues::MsgBox(QStringLiteral("La vérification des supports n'a pas abouti :\n") + e.description(),
                          Dialogues::vbCritical, QStringLiteral("Vérification des supports"), this);
        return false;
    }
    // Step 4 is the end of the bar, 4 * 100 = 400, and the empty text hides it before the message
    // opens.
    Etape(4, QString());
    Dialogues::MsgBox(QStringLiteral("Base de données : ") + NomBaseOutils + QStringLiteral("\n\n")
                          + (problemes > 0 ? QStringLiteral("Vérification des supports terminée. Il subsiste quelques problèmes.\n"
                                                            "Cliquez sur 'Réparer' pour les corriger.")
                                           : QStringLiteral("Vérification des supports terminée.\nAucun problème à signaler.")),
                      Dialogues::vbInformation, QStringLiteral("Vérification des supports"), this);
    // False covers three cases in this method: no base, a check that failed, and problems found.
    return problemes == 0;
}

/*
 * Exports the films of a chosen base to a TXT, XLSX or XML file, with counters and gauges that
 * follow the work. Choices of base, films, contents and format are kept in members; initdb reopens
 * the base and recounts, while sfichier proposes a matching file name. LanceExportation then uses
 * that state: it needs the BaseOutils left open by initdb, checks the name and the target, and
 * hands a selection read row by row to the exporter of the format. The exporter reports back
 * through Progres, which refreshes the display.
 */
#include "FrmEdListe.h"

#include "BaseExclusive.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Exportations.h"
#include "FilesModule.h"
#include "LcdDisplay.h"
#include "Outils.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr QRgb BleuPanneau = qRgb(75, 112, 167);
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
const QString TitreExport = QStringLiteral("Exportation Films");

// The Option indexes are the values stored in Format, Export_Films and Export_Type, so reordering
// the buttons means changing the code that tests those members. LCD3 shows the total, LCD1 the
// films to export and LCD2 those exported.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 7600, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Frame, "Frame1", -1, 600, 560, 7600, 720, "Nom de la base de données", Gras, {.fore = Bleu}},
    {Kind::ComboBox, "Combo1", -1, 150, 300, 7300, 330, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .container = "Frame1", .style = Style::DropDownList}},
    {Kind::Frame, "Frame2", -1, 600, 1380, 7600, 2250, "Fichier d'exportation", Gras, {.fore = Bleu}},
    {Kind::Frame, "Frame3", -1, 150, 300, 5400, 700, " Nom du fichier ", Gras, {.fore = Bleu, .container = "Frame2"}},
    {Kind::TextBox, "Text1", -1, 120, 290, 5160, 315, nullptr, Gras, {.fore = qRgb(128, 0, 0), .container = "Frame3"}},
    {Kind::Frame, "Frame4", -1, 150, 1100, 5400, 1000, " Répertoire du fichier ", Gras, {.fore = Bleu, .container = "Frame2"}},
    {Kind::Label, "Label8", -1, 120, 300, 4600, 600, nullptr, Gras,
     {.fore = qRgb(128, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame4", .style = Style::Border | Style::WordWrap}},
    {Kind::CommandButton, "Command3", -1, 4800, 300, 480, 400, "...", Gras,
     {.container = "Frame4", .tooltip = "Choisir le répertoire"}},
    {Kind::Frame, "Frame5", -1, 5700, 300, 1750, 1800, "Format", Gras, {.fore = Bleu, .container = "Frame2"}},
    {Kind::OptionButton, "Option3", 0, 250, 350, 1300, 300, "TXT", Gras, {.container = "Frame5"}},
    {Kind::OptionButton, "Option3", 1, 250, 800, 1300, 300, "XLS", Gras, {.container = "Frame5"}},
    {Kind::OptionButton, "Option3", 2, 250, 1250, 1300, 300, "XML", Gras, {.container = "Frame5"}},
    {Kind::Frame, "Frame6", -1, 600, 3730, 7600, 1250, "Films à exporter", Gras, {.fore = Bleu}},
    {Kind::OptionButton, "Option1", 0, 250, 380, 3000, 300, "Tous les films", Gras, {.container = "Frame6"}},
    {Kind::OptionButton, "Option1", 1, 250, 780, 3300, 300, "Tous les films de la vidéothèque", Gras, {.container = "Frame6"}},
    {Kind::Frame, "Frame7", -1, 3800, 200, 3650, 950, "Type d'exportation", Gras, {.fore = Bleu, .container = "Frame6"}},
    {Kind::OptionButton, "Option2", 0, 200, 280, 3300, 300, "Titre + infos support", Gras, {.container = "Frame7"}},
    {Kind::OptionButton, "Option2", 1, 200, 600, 3300, 300, "Fiche complète des films", Gras, {.container = "Frame7"}},
    {Kind::Frame, "Frame8", -1, 600, 5080, 7600, 2850, "Compteurs", Gras, {.fore = Bleu}},
    {Kind::Label, "Label3", -1, 2600, 260, 2400, 255, "Nb de films total", Gras,
     {.fore = Bleu, .align = Align::Center, .container = "Frame8", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel3", -1, 2750, 540, 2100, 600, nullptr, {}, {.back = qRgb(0, 0, 0), .container = "Frame8"}},
    {Kind::Lcd, "LCD3", -1, 60, 60, 1980, 480, nullptr, {}, {.container = "SSPanel3"}},
    {Kind::Label, "Label4", -1, 300, 1300, 2900, 255, "Nb de films à exporter", Gras,
     {.fore = Bleu, .align = Align::Center, .container = "Frame8", .style = Style::Transparent}},
    {Kind::Lcd, "LCD1", -1, 700, 1600, 1980, 480, nullptr, {}, {.container = "Frame8"}},
    {Kind::Panel3D, "SSPanel6", -1, 300, 2200, 2900, 330, nullptr, Gras, {.container = "Frame8"}},
    {Kind::Label, "Label5", -1, 4400, 1300, 2900, 255, "Nb de films exportés", Gras,
     {.fore = Bleu, .align = Align::Center, .container = "Frame8", .style = Style::Transparent}},
    {Kind::Lcd, "LCD2", -1, 4850, 1600, 1980, 480, nullptr, {}, {.container = "Frame8"}},
    {Kind::Panel3D, "SSPanel7", -1, 4400, 2200, 2900, 330, nullptr, Gras, {.container = "Frame8"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 8070, 8460, 525},
    {Kind::PictureButton, "ButtonEx1", 1, 5300, 75, 1600, 375, "Exportation", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 0, 7050, 75, 1250, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
};
// 564 is the form's width, 8460, divided by 15; the two have to stay in step.
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(564), ControlesPropres);

// Pads to the five columns of the displays: 42 gives "00042". Five is a minimum width, so 123456
// keeps its six digits.
QString Cinq(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// The figure turns white from 50 on, to stay readable over the blue fill. Decimals are cut, not
// rounded: 2 films of 3 give 66, and 100 appears only when the count is complete.
void Jauge(Panel3D *jauge, double pourcent)
{
    jauge->setFloodType(Panel3D::Flood::LeftToRight);
    jauge->setFloodColour(QColor(0, 0, 255));
    jauge->setFloodShowPercent(true);
    jauge->setForeColour(pourcent >= 50 ? Qt::white : Qt::black);
    jauge->setFloodPercent(int(pourcent));
}

} // namespace

frmEdListe::frmEdListe(QWidget *outils) : Form({"frmEdListe", "Exportations listes", 8460, 8595}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int i) {
        if (i == 1) {
            // The name is taken from the box at the last moment, so what the user typed replaces
            // the name proposed by sfichier.
            FicDest = ctl<QLineEdit>(u"Text1")->text();
            LanceExportation();
        }
        unload();
    });
    onClick(u"imgTitleClose", [this](int) { unload(); });
    // The choice of films changes both the count and the file name, hence the two calls.
    onClick(u"Option1", [this](int i) {
        Export_Films = i;
        initdb(ctl<QComboBox>(u"Combo1")->currentText());
        sfichier();
    });
    // The type of export is not part of the file name, so sfichier is not called and a typed name
    // survives.
    onClick(u"Option2", [this](int i) {
        Export_Type = i;
        initdb(ctl<QComboBox>(u"Combo1")->currentText());
    });
    onClick(u"Option3", [this](int i) {
        Format = i;
        sfichier();
    });
    // An empty answer means that no folder was chosen, and the former one stays.
    onClick(u"Command3", [this](int) {
        const QString d = mBrowseForFolder::ChoisitDossier(this, RepDest);
        if (d.isEmpty())
            return;
        RepDest = d;
        ctl<QLabel>(u"Label8")->setText(QDir::toNativeSeparators(d));
    });
    // Only a choice by the user emits activated; the selection made in Form_Load does not, so that
    // method calls initdb and sfichier itself.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this, [this] {
        initdb(ctl<QComboBox>(u"Combo1")->currentText());
        sfichier();
    });
}

frmEdListe::~frmEdListe()
{
    // Form_Unload does this too; here it covers a window destroyed without being unloaded.
    // Resetting an empty pointer has no effect.
    BaseOutils.reset();
}

void frmEdListe::Form_Load()
{
    Tools::HabilleOutils(this, 3000, -500, QColor(128, 255, 255), "SSPanel1");
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    // The label shows a short form in brackets, while RepDest holds the full path. The folder is
    // not created here but at the export.
    RepDest = Tools::RepertoireDocuments() + QStringLiteral("/Cinaria Velta/");
    ctl<QLabel>(u"Label8")->setText(QLatin1Char('[') + QDir(Tools::RepertoireDocuments()).dirName() + QStringLiteral("/Cinaria Velta]"));
    // Each button is checked together with its member, and all of them before initdb and sfichier,
    // which read Export_Films and Format.
    ctl<QRadioButton>(u"Option3", 0)->setChecked(true);
    Format = 0;
    ctl<QRadioButton>(u"Option1", 1)->setChecked(true);
    Export_Films = 1;
    ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
    Export_Type = 0;
    initdb(combo->currentText());
    sfichier();
    setCaption(caption() + QStringLiteral(" (") + QDir::toNativeSeparators(RepRacineOutils.trimmed()) + QLatin1Char(')'));
    // The title bar shows the folder when it has room for it; the tooltip always does.
    if (auto *titre = ctl<QLabel>(u"lblTitle")) {
        // Both widths are in pixels, the text being measured with the label's own font.
        const bool place = titre->fontMetrics().horizontalAdvance(caption()) <= titre->contentsRect().width();
        titre->setText(place ? caption() : QStringLiteral("Exportations listes"));
        titre->setToolTip(caption());
    }
}

void frmEdListe::Form_Activate()
{
    // AffLCD also puts the exported counter and its gauge back to zero.
    Tools::FondOutils(this);
    AffLCD();
}

void frmEdListe::Form_Unload(bool &)
{
    // The folder is saved at closing whether or not an export took place.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Repertoire Exportation"), RepDest);
    BaseOutils.reset();
}

// Reopens the base called `nom` and recounts. A name absent from the list leaves
// FichierBaseChoisieOutils as it was, so the path is rebuilt from the previous choice.
void frmEdListe::initdb(const QString &nom)
{
    BaseOutils.reset();
    if (const LigneBase *ligne = LigneDuNom(nom))
        FichierBaseChoisieOutils = ligne->fichier;
    CheminBaseOutils = RepDataOutils + FichierBaseChoisieOutils;
    // Zeroed before the opening, so a base that cannot be opened does not keep the counts of the
    // one before.
    NbFilmsTot = 0;
    NbFilmsAExporter = 0;
    try {
        BaseOutils = OuvreBaseOutils(CheminBaseOutils);
        NbFilmsTot = Tools::CompteSelection(*BaseOutils, false);
        // The flag restricts the count to the films of the vidéothèque. With "Tous les films" both
        // counts are the same and the first gauge is full.
        NbFilmsAExporter = Tools::CompteSelection(*BaseOutils, Export_Films == 1);
    } catch (const cv::Error &) {
        // A base that cannot be read shows no film and exports nothing.
        BaseOutils.reset();
    }
    AffLCD();
}

// Sets up the displays again and shows the current counts, with nothing exported yet. With 50
// films to export out of 200, the first gauge stands at 25.
void frmEdListe::AffLCD()
{
    for (const char *nom : {"LCD1", "LCD2", "LCD3"}) {
        auto *lcd = ctl<LcdDisplay>(nom);
        lcd->setColumns(5);
        lcd->setRows(1);
        lcd->setLitColour(QColor(0, 255, 0));
        lcd->setUnlitColour(QColor(0, 128, 0));
        lcd->setBackColour(Qt::black);
    }
    ctl<LcdDisplay>(u"LCD1")->setText(1, Cinq(NbFilmsAExporter));
    ctl<LcdDisplay>(u"LCD2")->setText(1, Cinq(0));
    auto *total = ctl<LcdDisplay>(u"LCD3");
    QWidget *panneau = control(u"SSPanel3");
    // LCD3 is centred in its panel by its actual size, once its columns and rows are set.
    total->move((panneau->width() - total->width()) / 2, (panneau->height() - total->height()) / 2);
    total->setText(1, Cinq(NbFilmsTot));
    // A base without films gives an empty gauge.
    Jauge(ctl<Panel3D>(u"SSPanel6"), NbFilmsTot > 0 ? 100.0 * NbFilmsAExporter / NbFilmsTot : 0.0);
    Jauge(ctl<Panel3D>(u"SSPanel7"), 0);
}

// Builds the proposed name: base "Films", vidéothèque only and format 1 give
// "ExportBase_Films_DVDtheque.xlsx". It overwrites Text1, so a name typed before a change of base,
// films or format is replaced.
void frmEdListe::sfichier()
{
    FicDest = QStringLiteral("ExportBase_") + ctl<QComboBox>(u"Combo1")->currentText() + QLatin1Char('_')
              + (Export_Films == 0 ? QStringLiteral("TousLesFilms") : QStringLiteral("DVDtheque"));
    static const char *const extensions[] = {".txt", ".xlsx", ".xml"};
    // qBound keeps the index inside the three extensions, whose order is that of the Option3
    // buttons.
    FicDest += QString::fromLatin1(extensions[qBound(0, Format, 2)]);
    ctl<QLineEdit>(u"Text1")->setText(FicDest);
}

void frmEdListe::Progres(int rang)
{
    // m_cadence limits how often the window is redrawn. The last film is announced to it as such,
    // so that the display can end on the full count.
    if (!m_cadence.due(rang >= NbFilmsAExporter))
        return;
    ctl<LcdDisplay>(u"LCD2")->setText(1, Cinq(rang));
    Jauge(ctl<Panel3D>(u"SSPanel7"), NbFilmsAExporter > 0 ? 100.0 * rang / NbFilmsAExporter : 0.0);
    // The export runs in this same thread, so without this call the window would not repaint until
    // the end.
    QCoreApplication::processEvents();
}

// Returns the number of films written, or -1 when the export was refused, declined or failed. The
// checks come first, so that no folder or file is touched before they pass.
int frmEdListe::LanceExportation()
{
    if (!BaseOutils || NbFilmsAExporter <= 0) {
        Dialogues::MsgBox(QStringLiteral("Aucun film à exporter !!!"), Dialogues::vbExclamation, TitreExport, this);
        return -1;
    }
    // The file name is the one typed: a plain name, written in the chosen folder.
    if (FicDest.trimmed().isEmpty() || FicDest.contains(QLatin1Char('/')) || FicDest.contains(QLatin1Char('\\'))) {
        Dialogues::MsgBox(QStringLiteral("Le nom de fichier '") + FicDest + QStringLiteral("' n'est pas valable."),
                          Dialogues::vbExclamation, TitreExport, this);
        return -1;
    }
    // Nothing is inserted between the two parts: RepDest has to end with a separator, as the
    // default folder does.
    const QString chemin = RepDest + FicDest;
    if (QFileInfo::exists(chemin)
        && Dialogues::QuestionSuppression(QStringLiteral("Attention !!! Le fichier '") + FicDest
                                 + QStringLiteral("' existe déjà ! Voulez-vous le remplacer ?"),
                             Dialogues::vbYesNo + Dialogues::vbExclamation, TitreExport, this)
               != Dialogues::vbYes)
        return -1;
    // mkpath creates the missing parent folders as well and accepts a folder that already exists.
    QDir().mkpath(RepDest);
    int ecrits = -1;
    QString erreur;
    {
        // This block ends before the messages below, so the selection on the base is already
        // destroyed when they open.
        ConfigOutils::Sablier sablier;
        // The same column list goes to the selection and to the exporter, which keeps the values
        // read and the columns written in step.
        const QList<Tools::ColonneExport> colonnes = Tools::ColonnesExport(*BaseOutils, Export_Type == 1);
        // Read as written: the selection is never held whole.
        Tools::SelectionExport films(*BaseOutils, colonnes, Export_Films == 1);
        const QString base = ctl<QComboBox>(u"Combo1")->currentText();
        // A new cadence for each export, so nothing remains of the timing of an earlier one.
        m_cadence = Forms::Cadence();
        auto progres = [this](int rang) { Progres(rang); };
        if (Format == 1)
            ecrits = Tools::ExporteXLSX(chemin, base, colonnes, films, progres, &erreur);
        else if (Format == 0)
            ecrits = Tools::ExporteTXT(chemin, base, colonnes, films, progres, &erreur);
        else
            ecrits = Tools::ExporteXML(chemin, base, colonnes, films, progres, &erreur);
    }
    // A negative result means failure, with the reason in `erreur`; 0 would count as a success.
    if (ecrits < 0) {
        Dialogues::MsgBox(erreur, Dialogues::vbCritical, TitreExport, this);
        return -1;
    }
    static const char *const titres[] = {"Exportation TXT", "Exportation XLS", "Exportation XML"};
    Dialogues::MsgBox(QString::number(ecrits) + QStringLiteral(" films exportés."), Dialogues::vbOKOnly,
                      QString::fromLatin1(titres[qBound(0, Format, 2)]), this);
    // TXT and XLSX files are opened once written; an XML file is only reported.
    if (Format != 2)
        Systeme::OuvreFichier(chemin);
    return ecrits;
}

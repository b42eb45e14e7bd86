/*
 * Downloads the server's list of new films, shows one entry with a tick box per film and writes
 * the ticked ones into the base. Form_Load fetches the list and the thumbnails to disk, then
 * builds the entries from them; ticking goes through recompte, which keeps the two counters and
 * the import button in step. m_choix and m_liste.films run in parallel, the same index meaning the
 * same film, and ImporteChoisis depends on it. An import ends by unloading the window, while the
 * close button goes through Fermer, which also removes the downloaded files and resets the shared
 * notification flags.
 */
#include "FenetreNouveautes.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Fenetres.h"
#include "Fichiers.h"
#include "FormatsTexte.h"
#include "Forms.h"
#include "Francais.h"
#include "Import.h"
#include "NewFen.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Forms;

namespace {

using ConfigOutils::P;
constexpr int Largeur = 696; // 10440 twips
constexpr int Hauteur = 540; // 8100 twips
constexpr QRgb Fond = qRgb(194, 216, 227);
constexpr QRgb BleuBande = qRgb(0, 79, 119);
constexpr QRgb BleuPanneau = qRgb(131, 171, 192);
constexpr QRgb RougeSombre = qRgb(128, 0, 0);

// The bands are stacked without a gap, each top being the previous top plus its height: 30 + 30 =
// 60, 60 + 28 = 88, 88 + 324 = 412, 412 + 96 = 508, and 508 + 32 = 540, which is Hauteur. Changing
// one height means moving all the bands below it. The import and close buttons start disabled and
// are enabled once the entries are built.
const ControlSpec NouveautesControlesPropres[] = {
    {Kind::PictureBox, "Picture4", -1, 0, 30 * P, Largeur * P, 30 * P, nullptr, {}, {.back = BleuBande}},
    {Kind::Label, "Label6", -1, 0, 4 * P, Largeur * P, 22 * P, "Nouveaux films du site Cinaria", {"Arial", 12, true},
     {.fore = qRgb(255, 255, 255), .align = Align::Center, .container = "Picture4", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture3", -1, 0, 60 * P, Largeur * P, 28 * P, nullptr, {}, {.back = Fond}},
    {Kind::Label, "Label5", -1, 10 * P, 6 * P, 180 * P, 16 * P, "DERNIERE MISE A JOUR :", {nullptr, 8.25, true},
     {.container = "Picture3", .style = Style::Transparent}},
    {Kind::Label, "Label7", -1, 190 * P, 6 * P, 260 * P, 16 * P, nullptr, {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "Picture3", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 470 * P, 6 * P, 40 * P, 16 * P, "0", {nullptr, 8.25, true},
     {.fore = RougeSombre, .align = Align::Right, .container = "Picture3", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 514 * P, 6 * P, 170 * P, 16 * P, "nouveaux films", {nullptr, 8.25, true},
     {.container = "Picture3", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture1", -1, 0, 88 * P, Largeur * P, 324 * P, nullptr, {}, {.back = Fond}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 412 * P, Largeur * P, 96 * P},
    {Kind::PictureButton, "chameleonButton5", 0, 10 * P, 8 * P, 140 * P, 24 * P, "Tout sélectionner", {nullptr, 8.25, true},
     {.container = "SSPanel2"}},
    {Kind::PictureButton, "chameleonButton5", 1, 10 * P, 36 * P, 140 * P, 24 * P, "Tout désélectionner", {nullptr, 8.25, true},
     {.container = "SSPanel2"}},
    {Kind::Label, "Label8", 0, 160 * P, 10 * P, 130 * P, 16 * P, "Nb Films à importer :", {}, {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "lblnbajout", -1, 290 * P, 10 * P, 40 * P, 16 * P, "0", {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "Label8", 1, 160 * P, 38 * P, 130 * P, 16 * P, "Nb Films à ignorer :", {}, {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "lblnbignores", -1, 290 * P, 38 * P, 40 * P, 16 * P, "0", {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::PictureButton, "chameleonButton1", -1, 340 * P, 6 * P, 200 * P, 26 * P, "Importer les films sélectionnés",
     {nullptr, 8.25, true}, {.enabled = false, .container = "SSPanel2"}},
    {Kind::Label, "lblCpt", -1, 550 * P, 10 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 340 * P, 36 * P, 340 * P, 16 * P, nullptr, {}, {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 340 * P, 56 * P, 340 * P, 14 * P, nullptr, {}, {.container = "SSPanel2", .min = 1, .max = 2, .value = 1}},
    {Kind::ProgressBar, "Bar2", -1, 340 * P, 74 * P, 340 * P, 16 * P, nullptr, {}, {.visible = false, .container = "SSPanel2", .max = 5}},
    {Kind::PictureBox, "SSPanel1", -1, 0, 508 * P, Largeur * P, 32 * P, nullptr, {}, {.back = BleuPanneau}},
    {Kind::Label, "Label10", -1, 10 * P, 8 * P, 110 * P, 16 * P, "Films disponibles :", {nullptr, 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "lblnbtotal", -1, 124 * P, 8 * P, 80 * P, 16 * P, nullptr, {nullptr, 8.25, true},
     {.fore = RougeSombre, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label9", -1, 220 * P, 8 * P, 300 * P, 16 * P, nullptr, {nullptr, 8.25, true, false, true},
     {.fore = qRgb(0, 0, 128), .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 1, 580 * P, 3 * P, 100 * P, 26 * P, "Fermer", {nullptr, 8.25, true},
     {.enabled = false, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
const auto NouveautesControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), NouveautesControlesPropres);

// "THE VISITORS" as "(The Visitors)"; a blank when empty.
QString TitreVo(const QString &vo)
{
    const QString t = vo.trimmed();
    if (t.isEmpty())
        return QStringLiteral(" ");
    QStringList mots = t.toLower().split(QLatin1Char(' '));
    // Two blanks in a row give an empty word, which has no first letter to change; it is kept so
    // that join restores both blanks.
    for (QString &m : mots) {
        if (!m.isEmpty())
            m[0] = m[0].toUpper();
    }
    return QLatin1Char('(') + mots.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

majWeb::majWeb() : Form({"majWeb", "Nouveaux films", Largeur * P, Hauteur * P}, NouveautesControles)
{
    onClick("chameleonButton5", [this](int i) { CocheTout(i == 0); });
    onClick("chameleonButton1", [this](int) {
        // The count is that of the films written, so it can be lower than the number ticked.
        const int total = ImporteChoisis();
        Dialogues::MsgBox(QString::number(total) + QStringLiteral(" films importés avec succès."),
                          Dialogues::vbInformation, QStringLiteral("Importation Web"), this);
        unload();
    });
    onClick("ButtonEx1", [this](int) { Fermer(); });
    onClick("Label9", [](int) { Systeme::OuvreUrl(Videotheque::AdresseServeur); });
}

void majWeb::Affiche()
{
    majWeb f;
    f.showModal();
}

void majWeb::Enregistre() { Videotheque::EnregistreFenetre(QStringLiteral("majWeb"), &majWeb::Affiche); }

// The folder must hold nothing but this window's downloads, because chargeListe and Fermer delete
// it whole. The thumbnails lie inside it and go with it.
QString majWeb::RepNouveautes() { return QDir(Systeme::DossierTemp()).filePath(QStringLiteral("ovrin_cnranews")); }

QString majWeb::RepVignettes() { return QDir(RepNouveautes()).filePath(QStringLiteral("small")); }

void majWeb::Form_Load()
{
    using namespace Videotheque;
    NbNotifNouveautes += 1;
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    setStyleSheet(QStringLiteral("majWeb { background: rgb(194, 216, 227); }"));
    const QDate d = DateServeur(WebDerMaj);
    // A heading's date: every word with its capital, « Mardi 1er Décembre 2026 ».
    QStringList mots = Francais::DateEnLettres(d).split(QLatin1Char(' '));
    // left and mid accept an empty word, so no test is needed here. If the server's date cannot be
    // read, the words are dropped and its raw text is shown instead.
    for (QString &mot : mots)
        mot = mot.left(1).toUpper() + mot.mid(1);
    setText(control(u"Label7"), d.isValid() ? mots.join(QLatin1Char(' ')) : WebDerMaj.trimmed());
    setText(control(u"lblnbtotal"), WebNbFilms.trimmed());
    setText(control(u"Label9"), AdresseServeur);
    // The order matters: construitEntrees reads the list in memory and the thumbnails on disk that
    // chargeListe has just put there.
    chargeListe();
    construitEntrees();
    Editions::Sablier(Editions::SablierInactif);
    NouveauxFilmsWeb = false;
    BaseChangee = false;
    SauvegardeFaite = false;
    ConseilRegen = false;
}

void majWeb::chargeListe()
{
    // Thumbnails are named by rank alone, so a 3.jpg left from an earlier list would show up
    // beside another film. The old folder goes first, even if the new download then fails.
    FilesModule::SupprimeDossier(RepNouveautes());
    QDir().mkpath(RepVignettes());
    const QString fichier = QDir(RepNouveautes()).filePath(QStringLiteral("listemajtxt.txt"));
    // On failure m_liste stays empty: the window still opens, with no entry and a count of 0.
    if (!Videotheque::TelechargeFichier(
            Videotheque::AvecHorodatage(Videotheque::AdresseServeur + QStringLiteral("data/listemajtxtpg.txt")), fichier))
        return;
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return;
    m_liste = ServeurFilms::LitListeNouveautes(f.readAll());
    // Each row must have at least 31 fields, since the thumbnail's address is read at index 30.
    // Files are numbered from 1, so the film at index 0 gets 1.jpg, the name construitEntrees
    // looks for. A thumbnail that fails to download is simply absent, and its entry shows no
    // picture.
    for (int i = 0; i < m_liste.films.size(); ++i) {
        // A thumbnail comes only from the film server itself.
        const QString adresse = m_liste.films.at(i).at(30).trimmed();
        if (ServeurFilms::AdresseDuServeur(adresse))
            Videotheque::TelechargeFichier(adresse, QDir(RepVignettes()).filePath(QStringLiteral("%1.jpg").arg(i + 1)));
    }
}

void majWeb::construitEntrees()
{
    auto *vue = new QScrollArea(control(u"Picture1"));
    vue->setObjectName(QStringLiteral("VScroll1"));
    vue->setGeometry(0, 0, control(u"Picture1")->width(), control(u"Picture1")->height());
    vue->setWidgetResizable(true);
    vue->setFrameShape(QFrame::NoFrame);
    // Created without a parent: the scroll area takes ownership in setWidget, once the entries are
    // in place.
    auto *contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("Picture2"));
    auto *colonne = new QVBoxLayout(contenu);
    for (int i = 0; i < m_liste.films.size(); ++i) {
        const QStringList &f = m_liste.films.at(i);
        auto *cadre = new QFrame;
        cadre->setObjectName(QStringLiteral("Shape2_%1").arg(i + 1));
        cadre->setFrameShape(QFrame::Box);
        // The selector names this one frame because QLabel derives from QFrame: a plain QFrame
        // rule would also reach the labels inside the entry.
        cadre->setStyleSheet(QStringLiteral("QFrame#Shape2_%1 { background: white; }").arg(i + 1));
        cadre->setFixedHeight(96);
        auto *ligne = new QHBoxLayout(cadre);
        auto *choix = new QCheckBox;
        choix->setObjectName(QStringLiteral("Image2_%1").arg(i + 1));
        choix->setToolTip(QStringLiteral("Activer/Désactiver le film"));
        // Ticked before the signal is connected, so that recompte does not run for each entry
        // while the list is still being built.
        choix->setChecked(true);
        QObject::connect(choix, &QCheckBox::toggled, this, [this] { recompte(); });
        // Added in the order of the films, which gives the box and its film the same index.
        m_choix << choix;
        ligne->addWidget(choix);
        auto *vignette = new QLabel;
        const QImage image(QDir(RepVignettes()).filePath(QStringLiteral("%1.jpg").arg(i + 1)));
        if (!image.isNull())
            vignette->setPixmap(QPixmap::fromImage(image.scaledToHeight(80, Qt::SmoothTransformation)));
        // The width is fixed even without a picture, so the texts of all entries line up. A
        // picture of 120 by 160 is scaled to 60 by 80 and fits in the 64 pixels.
        vignette->setFixedWidth(64);
        ligne->addWidget(vignette);
        auto *texte = new QLabel;
        // The texts come from the server; as plain text, any tags in them are displayed and not
        // interpreted.
        texte->setTextFormat(Qt::PlainText);
        texte->setText(f.at(0).trimmed() + QLatin1Char('\n') + TitreVo(f.at(1)) + QLatin1Char('\n') + f.at(4) + QStringLiteral("   ")
                       + f.at(8) + QStringLiteral("   ") + f.at(5) + QStringLiteral("mn\n") + f.at(6) + QLatin1Char('\n')
                       + QStringLiteral("Réalisé par : ")
                       + Videotheque::InversePrenomNom(cv::Value(f.at(2))).toString());
        ligne->addWidget(texte, 1);
        colonne->addWidget(cadre);
    }
    // Takes up the spare height, so that a short list stays at the top.
    colonne->addStretch();
    vue->setWidget(contenu);
    vue->show();
    setText(control(u"Label3"), QString::number(m_liste.films.size()));
    recompte();
    // The window closes even when the list could not be read.
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
}

void majWeb::Form_Activate()
{
    // The window can be activated again, for instance after another window was in front. Without
    // this test every film would be ticked again and the user's choice lost.
    if (m_active)
        return;
    m_active = true;
    CocheTout(true);
}

void majWeb::CocheTout(bool oui)
{
    for (QCheckBox *c : m_choix) {
        // Blocks toggled while the boxes change; otherwise each change would recount the whole
        // list. The single recompte below brings the counters up to date.
        const QSignalBlocker b(c);
        c->setChecked(oui);
    }
    recompte();
}

void majWeb::recompte()
{
    int choisis = 0;
    // A ticked box adds 1 and the others 0: with 12 films and 9 ticked, the counters show 9 to
    // import and 3 to ignore.
    for (QCheckBox *c : m_choix)
        choisis += c->isChecked();
    setText(control(u"lblnbajout"), QString::number(choisis));
    setText(control(u"lblnbignores"), QString::number(m_choix.size() - choisis));
    Forms::setEnabled(control(u"chameleonButton1"), choisis > 0);
}

int majWeb::ImporteChoisis()
{
    using namespace Videotheque;
    Editions::Sablier(Editions::SablierActif);
    // The loop below calls processEvents, so clicks are still delivered during the import. With
    // these controls disabled, no second import can be started from the button, the window cannot
    // be closed by its button, and the ticks stay those that total was counted from. Nothing
    // enables them again here, as the click handler unloads the window afterwards.
    Forms::setEnabled(control(u"chameleonButton5", 0), false);
    Forms::setEnabled(control(u"chameleonButton5", 1), false);
    Forms::setEnabled(control(u"chameleonButton1"), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), false);
    for (QCheckBox *c : m_choix)
        c->setEnabled(false);
    int total = 0;
    for (QCheckBox *c : m_choix)
        total += c->isChecked();
    auto *bar1 = ctl<TextProgressBar>(u"Bar1");
    auto *bar2 = ctl<TextProgressBar>(u"Bar2");
    // The upper bound is at least 2, so that the range never shrinks to a single value: one film
    // gives 1 to 2, seven films give 1 to 7.
    bar1->setRange(1, std::max(2, total));
    bar2->setVisible(true);
    int rang = 0;
    int ecrits = 0;
    OuvreTablesImport();
    for (int i = 0; i < m_choix.size(); ++i) {
        if (!m_choix.at(i)->isChecked())
            continue;
        // rang counts the ticked films while i runs over all of them: with the first and third of
        // three ticked, i is 0 then 2 and the label shows 1/2 then 2/2.
        ++rang;
        bar1->setValue(rang);
        const QStringList &f = m_liste.films.at(i);
        setText(control(u"Label2"), ArticleDevant(f.at(0)));
        setText(control(u"lblCpt"), QStringLiteral("%1/%2").arg(rang).arg(total));
        bar2->setText(QStringLiteral("Fiche"));
        bar2->setValue(1);
        // Lets the window paint the new title and counters before the write holds up the event
        // loop.
        QApplication::processEvents();
        // Only the films really written are counted.
        const auto r = ServeurFilms::EcritFilm(ServeurFilms::DepuisLigneNouveautes(f), ServeurFilms::TitrePris::AnneeAvantArticle, true);
        bar2->setText(QStringLiteral("Validation Fiche"));
        bar2->setValue(5);
        ecrits += r.devenir == ServeurFilms::Devenir::Ajoute;
    }
    FermeTablesImport();
    bar1->setValue(1);
    bar2->setValue(0);
    bar2->setVisible(false);
    setText(control(u"Label2"), QString());
    setText(control(u"lblCpt"), QString());
    Editions::Sablier(Editions::SablierInactif);
    return ecrits;
}

void majWeb::Fermer()
{
    using namespace Videotheque;
    // This button is disabled once an import starts, so no import has run when Fermer is reached
    // from it: FermeTablesImport has to accept a call with no table opened by this window.
    FermeTablesImport();
    FilesModule::SupprimeDossier(RepNouveautes());
    NbNotifNouveautes += 1;
    NotifNouveautes = false;
    NouveauxFilmsWeb = false;
    unload();
}

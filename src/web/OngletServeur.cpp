/*
 * Builds the server tab of the new-film window and runs its searches and imports. The controls
 * come from a table of specs and are wired by name; entering the tab then pings the server and
 * fills the list of update dates. A search loads a page into the shared ChampsPageWeb and turns it
 * into rows of LV1, whose ticks are mirrored as titles in List2. The import works through List2
 * from the top, fetching each title's record into the same ChampsPageWeb and writing it to the
 * base. As searches and imports share that state, the controls are switched off while an import
 * runs.
 */
#include "OngletServeur.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ChoixDossier.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Import.h"
#include "JournauxImport.h"
#include "PageWeb.h"
#include "RechercheTitre.h"
#include "Remplissage.h"
#include "ServeurFilms.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"
#include "Web.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTreeWidget>

namespace ServeurFilms {

namespace {

using namespace Forms;
using ConfigOutils::P;

// The same number registers the tab, finds it again in De and picks the page its controls are
// placed on, so the three uses must stay in step.
constexpr int Onglet = 2;
constexpr QRgb BleuNuit = qRgb(20, 45, 95);
constexpr QRgb RougeSombre = qRgb(128, 0, 0);
constexpr QRgb Creme = qRgb(255, 253, 240);
// Doubles as a marker: LanceImportation compares the label's text with it to tell whether a folder
// was chosen. The first caption of lblRepBmp in Controles repeats the text, so a change here must
// be made there too.
const QString DossierParDefaut = QStringLiteral("[Répertoire par défaut des affiches]");

// An index of -1 goes with a container that stands alone, such as Frame4. PageSSTab2, SSFrame1 and
// Onglet are named with an index as well.
Props sur(const char *conteneur, int index = -1)
{
    Props p;
    p.container = conteneur;
    p.containerIndex = index;
    return p;
}

Props texteSur(const char *conteneur, int index = -1)
{
    Props p = sur(conteneur, index);
    p.style = Style::Transparent;
    return p;
}

const FontSpec Gras{nullptr, 8.25, true};

// The controls of the tab, on its page "Onglet"(2).
std::vector<ControlSpec> Controles()
{
    const Props page = sur("Onglet", Onglet);
    Props pageTexte = texteSur("Onglet", Onglet);
    // construit adds the rows in this order, and each frame or page made here comes before the
    // controls that name it as their container. Keep a new container ahead of its contents.
    std::vector<ControlSpec> t;
    // The server's state and figures.
    {
        Props p = pageTexte;
        p.fore = qRgb(255, 0, 0);
        t.push_back({Kind::Label, "Label22", -1, 12 * P, 18 * P, 110 * P, 18 * P, "Inaccessible", {"Arial", 10, true}, p});
    }
    t.push_back({Kind::Frame, "Frame4", -1, 130 * P, 2 * P, 520 * P, 40 * P, "Informations site", Gras, page});
    t.push_back({Kind::Label, "Label23", -1, 10 * P, 18 * P, 150 * P, 16 * P, "Nb de films disponibles : ", {}, texteSur("Frame4")});
    {
        Props p = texteSur("Frame4");
        p.fore = RougeSombre;
        t.push_back({Kind::Label, "Label25", -1, 160 * P, 18 * P, 90 * P, 16 * P, nullptr, Gras, p});
        t.push_back({Kind::Label, "Label26", -1, 420 * P, 18 * P, 90 * P, 16 * P, nullptr, Gras, p});
    }
    t.push_back({Kind::Label, "Label24", -1, 270 * P, 18 * P, 150 * P, 16 * P, "Dernière mise à jour : ", {}, texteSur("Frame4")});

    // The two ways of searching.
    t.push_back({Kind::TabStrip, "SSTab2", -1, 8 * P, 50 * P, 276 * P, 24 * P, "Listes des mises à jour|Recherche multi-critères",
                 {nullptr, 7.5}, page});
    // Both pages fill the same rectangle just under the strip (50 + 24 = 74), so one must be
    // hidden. Page 0 starts visible, and the strip's currentChanged handler swaps them.
    for (int i = 0; i <= 1; ++i) {
        Props p = page;
        p.style = Style::Border;
        p.visible = i == 0;
        t.push_back({Kind::PictureBox, "PageSSTab2", i, 8 * P, 74 * P, 276 * P, 254 * P, nullptr, {}, p});
    }
    {
        Props p = sur("PageSSTab2", 0);
        p.back = Creme;
        t.push_back({Kind::ListBox, "List5", -1, 6 * P, 6 * P, 262 * P, 170 * P, nullptr, {}, p});
        Props b = sur("PageSSTab2", 0);
        b.tooltip = "Récupère la liste des films de la dernière mise à jour";
        // The index of a chameleonButton2 is the search it starts: connecte passes it to
        // LanceRecherche, where 0 is the criteria search, 1 the films of the ticked update and 3
        // the full analysis.
        t.push_back({Kind::PictureButton, "chameleonButton2", 1, 6 * P, 182 * P, 262 * P, 30 * P, "Dernières mise à jour", Gras, b});
        b.tooltip = "Liste les films du site Web Cinaria absents de la base de données";
        t.push_back({Kind::PictureButton, "chameleonButton2", 3, 6 * P, 216 * P, 262 * P, 30 * P,
                     "Analyse des différences Cinaria / Site Web", Gras, b});
    }
    {
        static const char *const Libelles[] = {"Titre du film : ", "Réalisateur : ", "Genre : ", "Acteur : "};
        static const char *const Boites[] = {"Text3", "Text4", "Text5", "Text7"};
        // Each criterion takes 44 units of height, the label at 8 + 44i and its box 16 lower. The
        // last one (i = 3) has its label at 140 and its box from 156 to 178, which leaves room for
        // the button at 204.
        for (int i = 0; i < 4; ++i) {
            t.push_back({Kind::Label, "LabelCritere", i, 8 * P, (8 + i * 44) * P, 250 * P, 16 * P, Libelles[i], Gras,
                         texteSur("PageSSTab2", 1)});
            Props p = sur("PageSSTab2", 1);
            if (i == 0)
                p.tooltip = "Entrez le titre ou une partie du titre du film";
            t.push_back({Kind::TextBox, Boites[i], -1, 8 * P, (24 + i * 44) * P, 258 * P, 22 * P, nullptr, {}, p});
        }
        Props b = sur("PageSSTab2", 1);
        b.tooltip = "Recherche les films d'après les différents multi-critères";
        t.push_back({Kind::PictureButton, "chameleonButton2", 0, 8 * P, 204 * P, 258 * P, 32 * P, "Rechercher", Gras, b});
    }

    // The poster folder, the option and the counters.
    t.push_back({Kind::Frame, "Frame5", -1, 8 * P, 334 * P, 276 * P, 58 * P, "Répertoire de destination des affiches téléchargées",
                 Gras, page});
    {
        Props b = sur("Frame5");
        b.tooltip = "Rechercher le répertoire des Affiches";
        t.push_back({Kind::CommandButton, "Command4", -1, 8 * P, 24 * P, 30 * P, 24 * P, "...", Gras, b});
        Props l = sur("Frame5");
        l.style = Style::Border;
        l.back = qRgb(255, 255, 255);
        t.push_back({Kind::Label, "lblRepBmp", -1, 44 * P, 26 * P, 224 * P, 20 * P, "[Répertoire par défaut des affiches]", {}, l});
    }
    t.push_back({Kind::CheckBox, "Check4", -1, 8 * P, 398 * P, 276 * P, 18 * P, "Ignorer les films déjà présents dans Cinaria", {}, page});
    t.push_back({Kind::Label, "Label31", 6, 12 * P, 424 * P, 150 * P, 16 * P, "Nb de films importés : ", {}, pageTexte});
    t.push_back({Kind::Label, "Label31", 5, 12 * P, 444 * P, 150 * P, 16 * P, "Nb de films ignorés : ", {}, pageTexte});
    {
        Props p = pageTexte;
        p.fore = RougeSombre;
        // Index 6 is the count of imported films and 5 that of skipped ones, matching the Label31
        // captions. Compteurs and the import loop write to these same indexes.
        t.push_back({Kind::Label, "Label21", 6, 164 * P, 424 * P, 60 * P, 16 * P, "0", Gras, p});
        t.push_back({Kind::Label, "Label21", 5, 164 * P, 444 * P, 60 * P, 16 * P, "0", Gras, p});
    }

    // The found films.
    t.push_back({Kind::Frame, "Frame7", -1, 292 * P, 50 * P, 310 * P, 372 * P, "Films trouvés", Gras, page});
    {
        Props p = sur("Frame7");
        p.back = Creme;
        t.push_back({Kind::ListView, "LV1", -1, 6 * P, 20 * P, 298 * P, 308 * P, "Titre|Réalisateur(s)|Année", {}, p});
        Props b = sur("Frame7");
        // Both selection buttons start off and are turned on by RechercheWebUpSuite once a search
        // has found at least one film.
        b.enabled = false;
        t.push_back({Kind::PictureButton, "chameleonButton5", 0, 6 * P, 334 * P, 146 * P, 30 * P, "Tout sélectionner", Gras, b});
        t.push_back({Kind::PictureButton, "chameleonButton5", 1, 158 * P, 334 * P, 146 * P, 30 * P, "Tout désélectionner", Gras, b});
    }
    // The import list and the skipped films.
    t.push_back({Kind::Frame, "SSFrame1", 0, 608 * P, 50 * P, 152 * P, 220 * P, "Liste des films à importer", Gras, page});
    {
        Props p = sur("SSFrame1", 0);
        p.back = Creme;
        t.push_back({Kind::ListBox, "List2", -1, 6 * P, 20 * P, 140 * P, 194 * P, nullptr, {}, p});
    }
    t.push_back({Kind::Frame, "Frame10", -1, 608 * P, 276 * P, 152 * P, 146 * P, "Films ignorés", Gras, page});
    {
        Props p = sur("Frame10");
        p.back = Creme;
        t.push_back({Kind::ListBox, "List4", -1, 6 * P, 20 * P, 140 * P, 120 * P, nullptr, {}, p});
    }
    {
        Props b = page;
        // Starts off because List2 is empty; SSCaption turns it on as soon as the list holds a
        // title.
        b.enabled = false;
        t.push_back({Kind::PictureButton, "chameleonButton1", -1, 292 * P, 430 * P, 468 * P, 32 * P, "Importer les films sélectionnés",
                     {"Arial", 9, true}, b});
    }
    return t;
}

int NombreLignes(const QListWidget &l)
{
    return l.count();
}

} // namespace

OngletServeur::OngletServeur(Newmov::Fenetre &fenetre) : QObject(&fenetre), m_fenetre(fenetre)
{
    // The controls must exist before connecte runs, since it looks each of them up by name and
    // index.
    construit();
    connecte();
}

OngletServeur::~OngletServeur() = default;

QWidget *OngletServeur::c(const char *nom, int index) const
{
    return m_fenetre.control(nom, index);
}

QTreeWidget *OngletServeur::lv1() const
{
    return m_fenetre.ctl<QTreeWidget>(u"LV1");
}

QListWidget *OngletServeur::liste(const char *nom) const
{
    return m_fenetre.ctl<QListWidget>(nom);
}

// The cast gives null when the page object is null or of another class, so a caller has to test
// the result.
OngletServeur *OngletServeur::De(Newmov::Fenetre &fenetre)
{
    return dynamic_cast<OngletServeur *>(fenetre.Onglet(Onglet));
}

// Hands over a factory and not a tab: each call of it makes a new OngletServeur bound to the
// window it is given.
void OngletServeur::Enregistre()
{
    Newmov::EnregistreOnglet(Onglet, [](Newmov::Fenetre &f) { return std::make_unique<OngletServeur>(f); });
}

void OngletServeur::construit()
{
    for (const ControlSpec &ligne : Controles())
        m_fenetre.addControl(ligne);
    QTreeWidget *l = lv1();
    // The header of a QTreeWidget takes no clicks by default. Without this sectionClicked would
    // not fire and LV1_ColumnClick would never sort.
    l->header()->setSectionsClickable(true);
    l->setColumnWidth(0, 150);
    l->setColumnWidth(1, 100);
    l->setColumnWidth(2, 40);
    // Both pages' captions shown whole, side by side.
    auto *onglets = m_fenetre.ctl<QTabBar>(u"SSTab2");
    onglets->setUsesScrollButtons(false);
    onglets->setElideMode(Qt::ElideNone);
    onglets->setExpanding(true);
    // Qt delivers drags over an item view to its viewport, so that widget must accept drops as
    // well as the list. The event filter set in connecte sits on the viewport for the same reason.
    liste("List2")->setAcceptDrops(true);
    liste("List2")->viewport()->setAcceptDrops(true);
    // The transfer panel stays above the tab's controls.
    if (QWidget *panneau = m_fenetre.controlIfAny(u"SSPanel7"))
        panneau->raise();
}

void OngletServeur::connecte()
{
    using Videotheque::Bruitage;
    for (int i : {0, 1, 3}) {
        QObject::connect(m_fenetre.ctl<QAbstractButton>(u"chameleonButton2", i), &QAbstractButton::clicked, this, [this, i] {
            Bruitage(3);
            LanceRecherche(i);
        });
    }
    for (int i : {0, 1}) {
        QObject::connect(m_fenetre.ctl<QAbstractButton>(u"chameleonButton5", i), &QAbstractButton::clicked, this,
                         [this, i] { CocheTout(i); });
    }
    QObject::connect(m_fenetre.ctl<QAbstractButton>(u"chameleonButton1"), &QAbstractButton::clicked, this, [this] {
        Bruitage(3);
        LanceImportation();
    });
    QObject::connect(m_fenetre.ctl<QAbstractButton>(u"Command4"), &QAbstractButton::clicked, this,
                     [this] { ChoisitDossierAffiches(); });
    auto *onglets = m_fenetre.ctl<QTabBar>(u"SSTab2");
    // The pages carry the same indexes as the tabs of the strip, so showing page i and hiding the
    // other is enough.
    QObject::connect(onglets, &QTabBar::currentChanged, this, [this](int i) {
        for (int p = 0; p <= 1; ++p)
            Forms::setVisible(c("PageSSTab2", p), p == i);
    });

    // Typed title in capitals; Enter goes from box to box, then searches.
    auto *titre = m_fenetre.ctl<QLineEdit>(u"Text3");
    // textEdited fires for typing only and not for setText, so rewriting the text here does not
    // call the handler again. setText moves the cursor to the end, hence the saved position;
    // without it, a letter typed in mid-word would throw the cursor to the end.
    QObject::connect(titre, &QLineEdit::textEdited, this, [titre](const QString &s) {
        const int curseur = titre->cursorPosition();
        titre->setText(s.toUpper());
        titre->setCursorPosition(curseur);
    });
    const char *const Boites[] = {"Text3", "Text4", "Text5", "Text7"};
    for (int i = 0; i < 4; ++i) {
        auto *boite = m_fenetre.ctl<QLineEdit>(Boites[i]);
        if (i < 3) {
            QLineEdit *suivante = m_fenetre.ctl<QLineEdit>(Boites[i + 1]);
            QObject::connect(boite, &QLineEdit::returnPressed, this, [suivante] { suivante->setFocus(); });
        } else {
            QObject::connect(boite, &QLineEdit::returnPressed, this, [this] { LanceRecherche(0); });
        }
    }

    QTreeWidget *l = lv1();
    // itemChanged also fires when code changes a row. Code that must not run LV1_ItemCheck
    // therefore blocks the signals of LV1 first, as CocheParCode does. Column 0 is the one with
    // the tick box.
    QObject::connect(l, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int colonne) {
        if (colonne == 0)
            LV1_ItemCheck(item);
    });
    // Remembers the title of the row last clicked, which is how LV1_DblClick finds the row to
    // toggle.
    QObject::connect(l, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int) {
        if (item)
            m_texteClique = item->text(0);
    });
    QObject::connect(l, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int) {
        if (item)
            m_texteClique = item->text(0);
        LV1_DblClick();
    });
    QObject::connect(l->header(), &QHeaderView::sectionClicked, this, [this](int colonne) { LV1_ColumnClick(colonne); });
    QObject::connect(liste("List5"), &QListWidget::itemChanged, this, [this](QListWidgetItem *ligne) { List5_ItemCheck(ligne); });
    liste("List2")->viewport()->installEventFilter(this);
}

// Acts only on the viewport of List2 and passes other events on. Returning true keeps the event
// from the list's own drop handling, so a dropped title enters through AjoutAct alone, with its
// duplicate check and its tick in LV1.
bool OngletServeur::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == liste("List2")->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves
            // the two event types.
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasText() && liste("List2")->isEnabled()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasText()) {
                d->acceptProposedAction();
                AjoutAct(d->mimeData()->text());
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

// --- Entering the tab --------------------------------------------------------------------------------

void OngletServeur::Choisi()
{
    using namespace Videotheque;
    // Each entry into the tab starts afresh: the found films, the import list and the four
    // criteria are emptied, whatever was picked before.
    lv1()->clear();
    liste("List2")->clear();
    for (const char *nom : {"Text3", "Text4", "Text5", "Text7"})
        m_fenetre.ctl<QLineEdit>(nom)->clear();
    SSCaption();
    const auto etat = [this](bool enLigne) {
        QWidget *l = c("Label22");
        Forms::setText(l, enLigne ? QStringLiteral("En ligne") : QStringLiteral("Inaccessible"));
        l->setStyleSheet(enLigne ? QStringLiteral("color: rgb(0, 160, 0)") : QStringLiteral("color: rgb(255, 0, 0)"));
    };
    // The tab shows as unreachable, with its controls off, until the ping has succeeded. This
    // covers the wait as well as the failure.
    etat(false);
    ButtonSatut(false);
    Editions::Sablier(Editions::SablierActif);
    // A failed ping clears ServeurAccessible here. After a good one the flag is read below as it
    // stands once ChargeListeMaj has returned, so a ping alone does not open the tab.
    if (PingServeur())
        ChargeListeMaj();
    else
        ServeurAccessible = false;
    Editions::Sablier(Editions::SablierInactif);
    auto *dates = liste("List5");
    if (ServeurAccessible) {
        etat(true);
        Forms::setText(c("Label25"), Basic::Format(cv::Value(static_cast<qint64>(Basic::Val(WebNbFilms.trimmed()))),
                                                   QStringLiteral("#,##0")));
        Forms::setText(c("Label26"), DateServeurCourte(WebDerMaj));
        ButtonSatut(true);
        AffichageRepBmpTmp();
        Forms::setEnabled(c("SSTab2"), true);
        // Setting the flags and the tick of a line emits itemChanged, which would run
        // List5_ItemCheck on a list still being filled.
        const QSignalBlocker bloque(dates);
        dates->clear();
        // The lines are read from index 1 up to LignesListeMajMax included. simplified() reduces
        // each run of spaces to one, which matters because RecupDtMaj cuts the date out at a fixed
        // position.
        for (int i = 1; i <= LignesListeMajMax; ++i) {
            const QString ligne = LignesListeMaj[i].simplified();
            if (ligne.isEmpty())
                continue;
            auto *item = new QListWidgetItem(ligne, dates);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(dates->count() == 1 ? Qt::Checked : Qt::Unchecked);
        }
        if (dates->count() > 0) {
            const QString date = RecupDtMaj();
            Forms::setText(c("chameleonButton2", 1), QStringLiteral("Récupération liste des films du ") + date);
            c("chameleonButton2", 1)->setToolTip(QStringLiteral("Récupère la liste des films de la mise à jour du ") + date);
        }
    } else {
        etat(false);
        Forms::setText(c("Label25"), QStringLiteral("Inaccessible"));
        Forms::setText(c("Label26"), QStringLiteral("Inaccessible"));
        // With the strip and both pages off, no search can be started until the tab is entered
        // again and the server answers.
        Forms::setEnabled(c("SSTab2"), false);
        Forms::setEnabled(c("PageSSTab2", 0), false);
        Forms::setEnabled(c("PageSSTab2", 1), false);
    }
    // The test may have shown the page window of the update check over this one.
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 0), false);
    // On this tab the window's buttons 0 and 2 are off and button 1 is on, whether or not the
    // server answered. RecupDataFilmSiteWeb restores the same state when it ends.
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 2), false);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 1), true);
}

void OngletServeur::ButtonSatut(bool etat)
{
    for (const char *nom : {"Text3", "Text4", "Text5", "Text7", "LV1", "List2", "List4", "Check4", "lblRepBmp", "Command4"})
        Forms::setEnabled(c(nom), etat);
    for (int i : {0, 1, 3})
        Forms::setEnabled(c("chameleonButton2", i), etat);
    // The tab's pages and the update list follow the buttons they hold.
    for (int i : {0, 1})
        Forms::setEnabled(c("PageSSTab2", i), etat);
    Forms::setEnabled(c("List5"), etat);
    // These three go off whatever the value of etat, because they depend on what the lists hold.
    // RechercheWebUpSuite turns the selection buttons on again and SSCaption the import button, so
    // a caller that wants the latter must call SSCaption afterwards.
    Forms::setEnabled(c("chameleonButton5", 0), false);
    Forms::setEnabled(c("chameleonButton5", 1), false);
    Forms::setEnabled(c("chameleonButton1"), false);
}

void OngletServeur::AffichageRepBmpTmp()
{
    using namespace Videotheque;
    // RepImagesTemp equal to RepImages means that no other folder is in use, and the marker text
    // is shown in place of the path. The tooltip repeats the path only for a folder of its own.
    const QString texte = RepImagesTemp == RepImages ? DossierParDefaut : RepImagesTemp;
    Forms::setText(c("lblRepBmp"), texte);
    c("lblRepBmp")->setToolTip(RepImagesTemp == RepImages ? QString() : texte);
}

void OngletServeur::ChoisitDossierAffiches()
{
    const QString dossier = mBrowseFoler::ChoisitDossier(&m_fenetre, QStringLiteral("Sélectionnez le répertoire des Affiches"),
                                                         Videotheque::RepImagesTemp);
    // An empty answer changes nothing. Otherwise the label and RepImagesTemp change together: the
    // label's text decides in LanceImportation whether AffichesDansRepTemp is raised, and the
    // variable holds the path.
    if (dossier.isEmpty())
        return;
    Forms::setText(c("lblRepBmp"), dossier);
    c("lblRepBmp")->setToolTip(dossier);
    Videotheque::RepImagesTemp = dossier;
}

// --- The searches ------------------------------------------------------------------------------------

void OngletServeur::LanceRecherche(int index)
{
    switch (index) {
    case 0:
        Compteurs(0, 0);
        RechercheWebUP();
        break;
    case 1:
        // This search goes by date alone, so the criteria are emptied and do not stand beside
        // results they had no part in.
        for (const char *nom : {"Text3", "Text4", "Text5", "Text7"})
            m_fenetre.ctl<QLineEdit>(nom)->clear();
        Compteurs(0, 0);
        RechercheWebUpSuite(QStringLiteral("dermaj=") + Web::Encode(RecupDtMaj()));
        break;
    case 3:
        // No is the default button, so pressing Enter does not start the long fetch.
        if (Dialogues::MsgBox(QStringLiteral("Cette analyse peut prendre un certain temps car la liste complète des films "
                                             "disponibles sur le site Web Cinaria va être récupérée.\n"
                                             "Êtes-vous sûr de vouloir exécuter cette analyse ?"),
                              Dialogues::vbYesNo | Dialogues::vbQuestion | Dialogues::vbDefaultButton2,
                              QStringLiteral("Analyse du site Web Cinaria"), &m_fenetre)
            == Dialogues::vbYes) {
            Compteurs(0, 0);
            RechercheWebUpSuite(QStringLiteral("ALL"));
        }
        break;
    default:
        // An index this tab does not handle goes to the window's own LanceRecherche.
        m_fenetre.LanceRecherche(index);
        break;
    }
}

void OngletServeur::RechercheWebUP()
{
    const auto t = [this](const char *nom) { return Forms::text(c(nom)); };
    // Boxes holding only spaces count as empty. One filled box is enough to search; with none,
    // nothing is sent and the films already shown stay in place.
    if (t("Text3").trimmed().isEmpty() && t("Text4").trimmed().isEmpty() && t("Text5").trimmed().isEmpty()
        && t("Text7").trimmed().isEmpty())
        return;
    Forms::setText(c("Frame7"), QStringLiteral("Films trouvés"));
    RechercheWebUpSuite(RequeteMultiCriteres(t("Text3"), t("Text4"), t("Text5"), t("Text7")));
}

void OngletServeur::RechercheWebUpSuite(QString requete)
{
    using namespace Videotheque;
    // Shows the transfer panel. The call with false and the same two numbers further down hides
    // it, so no return may be added between the two.
    m_fenetre.AffichageTransfert(true, 1, 2);
    // "ALL" is a marker between methods and is not sent: the request is emptied, so the address
    // ends at the question mark, and analyse tells FilmsAAfficher that this is the full
    // comparison.
    const bool analyse = requete == QLatin1String("ALL");
    if (analyse)
        requete.clear();
    lv1()->clear();
    VideIgnores();
    Forms::setEnabled(c("chameleonButton5", 0), false);
    Forms::setEnabled(c("chameleonButton5", 1), false);
    Forms::setEnabled(c("chameleonButton1"), false);
    // A new search leaves List2 alone, so titles picked in several searches add up. SSCaption
    // therefore turns the import button back on, just after it was switched off, if titles remain.
    SSCaption();
    QApplication::processEvents();
    // A server that fails or does not answer in time leaves no answer: nothing found.
    ChampsPageWeb.reset();
    // A delaiMs of zero or less selects the standard wait, DelaiPageMs.
    ChargePageRecherche(AdresseServeur + QStringLiteral("rechfilms.php?") + requete, delaiMs > 0 ? delaiMs : DelaiPageMs);
    const QList<LigneTrouvee> films = FilmsAAfficher(ChampsPageWeb, analyse);
    {
        // Without the block, each new unticked row would reach LV1_ItemCheck, which would remove
        // its title from List2 if an earlier search had put it there.
        const QSignalBlocker bloque(lv1());
        for (const LigneTrouvee &f : films) {
            auto *item = new QTreeWidgetItem(lv1(), {f.titre, f.realisateurs, f.annee});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    if (ChampsPageWeb) {
        // Clears the entries from 1 on and keeps entry 0 and the length of the list. It comes
        // after FilmsAAfficher, which reads those entries.
        for (qsizetype i = 1; i < ChampsPageWeb->size(); ++i)
            (*ChampsPageWeb)[i].clear();
    }
    m_fenetre.AffichageTransfert(false, 1, 2);
    const qsizetype n = films.size();
    if (n == 0) {
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé !"), Dialogues::vbInformation, QStringLiteral("Recherche Web"), &m_fenetre);
        return;
    }
    Forms::setText(c("Frame7"), n == 1 ? QStringLiteral("Film trouvé") : QString::number(n) + QStringLiteral(" films trouvés"));
    Forms::setEnabled(c("chameleonButton5", 0), true);
    Forms::setEnabled(c("chameleonButton5", 1), true);
}

QString OngletServeur::RecupDtMaj() const
{
    const QListWidget *dates = liste("List5");
    for (int i = 0; i < dates->count(); ++i) {
        // Takes ten characters after skipping seven: "abcdefg0123456789xyz" would give
        // "0123456789". The lines must keep that layout. The first ticked line wins, and with none
        // ticked the result is empty.
        if (dates->item(i)->checkState() == Qt::Checked)
            return dates->item(i)->text().mid(7, 10);
    }
    return {};
}

void OngletServeur::List5_ItemCheck(QListWidgetItem *ligne)
{
    QListWidget *dates = liste("List5");
    const QSignalBlocker bloque(dates);
    if (ligne && ligne->checkState() == Qt::Checked) {
        // The films shown may belong to another date, so they are dropped as soon as a new one is
        // ticked.
        lv1()->clear();
        for (int i = 0; i < dates->count(); ++i) {
            if (dates->item(i) != ligne)
                dates->item(i)->setCheckState(Qt::Unchecked);
        }
    }
    bool uneCochee = false;
    for (int i = 0; i < dates->count(); ++i)
        uneCochee = uneCochee || dates->item(i)->checkState() == Qt::Checked;
    if (!uneCochee && dates->count() > 0)
        dates->item(0)->setCheckState(Qt::Checked);
    const QString date = RecupDtMaj();
    Forms::setText(c("chameleonButton2", 1), QStringLiteral("Récupération liste des films du ") + date);
    c("chameleonButton2", 1)->setToolTip(QStringLiteral("Récupère la liste des films de la mise à jour du ") + date);
}

// --- The found list and the import list -------------------------------------------------------------

void OngletServeur::CocheParCode(QTreeWidgetItem *item, bool coche)
{
    // Changes the tick without running LV1_ItemCheck, so List2 is not touched: the caller has to
    // bring it into line itself.
    const QSignalBlocker bloque(lv1());
    item->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
}

void OngletServeur::VideIgnores()
{
    liste("List4")->clear();
    Forms::setText(c("Frame10"), QStringLiteral("Films ignorés"));
}

void OngletServeur::LV1_ItemCheck(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const bool coche = item->checkState(0) == Qt::Checked;
    {
        // The row's highlight follows its tick; the block keeps this change from setting off other
        // handlers.
        const QSignalBlocker bloque(lv1());
        item->setSelected(coche);
    }
    Up_List(item->text(0), coche ? 1 : 0);
    SSCaption();
    VideIgnores();
}

void OngletServeur::LV1_DblClick()
{
    QTreeWidget *l = lv1();
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = l->topLevelItem(i);
        if (item->text(0) != m_texteClique)
            continue;
        // The new state is the reverse of the present one. As CocheParCode stays silent, Up_List
        // is called here to make List2 follow.
        const bool coche = item->checkState(0) != Qt::Checked;
        CocheParCode(item, coche);
        Up_List(item->text(0), coche ? 1 : 0);
        break;
    }
    SSCaption();
    VideIgnores();
}

void OngletServeur::LV1_ColumnClick(int colonne)
{
    // One direction for every column: the first click sorts up, the next one down.
    m_sens = m_sens == 0 ? 1 : 0;
    const Qt::SortOrder ordre = m_sens == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    lv1()->header()->setSortIndicatorShown(true);
    lv1()->header()->setSortIndicator(colonne, ordre);
    lv1()->sortItems(colonne, ordre);
}

// Mode 1 adds the title, any other value removes it. A title already listed is announced and not
// added twice.
void OngletServeur::Up_List(const QString &titre, int mode)
{
    QListWidget *l = liste("List2");
    if (mode == 1) {
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->text().trimmed() == titre) {
                Dialogues::MsgBox(QStringLiteral(" ' ") + titre + QStringLiteral(" '  est déjà dans la liste "),
                                  Dialogues::vbExclamation, QStringLiteral(" Sélection d'un film"), &m_fenetre);
                return;
            }
        }
        l->addItem(titre);
        return;
    }
    // Goes from the last row to the first because taking a row moves the later ones up. takeItem
    // hands the item over to the caller, so it must be deleted here.
    for (int i = l->count() - 1; i >= 0; --i) {
        if (l->item(i)->text() == titre)
            delete l->takeItem(i);
    }
}

// Adds a title dropped on List2. Blank text is ignored and a title already listed is announced.
// The title need not be among the found films; if it is, the first row bearing it is ticked so
// that both lists agree.
void OngletServeur::AjoutAct(QString titre)
{
    titre = titre.trimmed();
    QListWidget *l = liste("List2");
    bool present = false;
    for (int i = 0; i < l->count() && !present; ++i)
        present = l->item(i)->text().trimmed() == titre;
    if (present) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + titre + QStringLiteral(" '  est déjà dans la liste "), Dialogues::vbExclamation,
                          QStringLiteral(" Sélection d'un film"), &m_fenetre);
    } else if (!titre.isEmpty()) {
        l->addItem(titre);
        for (int i = 0; i < lv1()->topLevelItemCount(); ++i) {
            if (lv1()->topLevelItem(i)->text(0) == titre) {
                CocheParCode(lv1()->topLevelItem(i), true);
                break;
            }
        }
    }
    SSCaption();
}

void OngletServeur::CocheTout(int index)
{
    // List2 is emptied for both buttons and rebuilt from LV1 for index 0 only. Titles dropped in
    // or kept from an earlier search therefore go too, unless they are among the rows now shown.
    liste("List2")->clear();
    QTreeWidget *l = lv1();
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        CocheParCode(l->topLevelItem(i), index == 0);
        if (index == 0)
            liste("List2")->addItem(l->topLevelItem(i)->text(0));
    }
    SSCaption();
}

// Must be called after each change to List2, since both the frame's caption and the import button
// follow its count: 0 gives the plain caption and a disabled button, 1 the singular, 3 "Liste des
// 3 films à importer".
void OngletServeur::SSCaption()
{
    const int n = NombreLignes(*liste("List2"));
    Forms::setText(c("SSFrame1", 0), n == 0   ? QStringLiteral("Liste des films à importer")
                                     : n == 1 ? QStringLiteral("Film à importer")
                                              : QStringLiteral("Liste des %1 films à importer").arg(n));
    Forms::setEnabled(c("chameleonButton1"), n > 0);
}

void OngletServeur::Compteurs(int importes, int ignores)
{
    // The members and the labels are set together. The import loop raises the members directly and
    // then refreshes the labels itself.
    m_importes = importes;
    m_ignores = ignores;
    Forms::setText(c("Label21", 6), QString::number(importes));
    Forms::setText(c("Label21", 5), QString::number(ignores));
}

// --- The import --------------------------------------------------------------------------------------

void OngletServeur::LanceImportation()
{
    using namespace Videotheque;
    // Raised only for the length of this import, when the label shows something other than the
    // marker text, and lowered as soon as the import returns.
    AffichesDansRepTemp = Forms::text(c("lblRepBmp")).trimmed() != DossierParDefaut;
    RecupDataFilmSiteWeb();
    AffichesDansRepTemp = false;
}

void OngletServeur::RecupDataFilmSiteWeb()
{
    using namespace Videotheque;
    // The loop below calls processEvents, which lets clicks through. With the controls off, no
    // search or second import can start midway and replace ChampsPageWeb or change List2.
    ButtonSatut(false);
    for (int i : {0, 1, 2})
        Forms::setEnabled(m_fenetre.control(u"ButtonEx1", i), false);
    Newmov::FicAjoutOk(QStringLiteral("1"));
    Newmov::FicAjoutIgnore(QStringLiteral("1"));
    m_fenetre.AffichageTransfert(true, 3, 2);
    OuvreTablesImport();
    QListWidget *aImporter = liste("List2");
    const int n = aImporter->count();
    Compteurs(0, 0);
    VideIgnores();
    // Read once before the loop, so one rule for taken titles holds for the whole run.
    const TitrePris regle = m_fenetre.ctl<QCheckBox>(u"Check4")->isChecked() ? TitrePris::Ignorer : TitrePris::AnneeApres;
    bool serveurMuet = false;
    // The number of passes is fixed at the start and each completed pass removes row 0, so the
    // next title is always at the top: three titles mean three reads of row 0. A pass cut short by
    // a silent server leaves its title in first place.
    for (int k = 0; k < n && aImporter->count() > 0; ++k) {
        const QString titre = aImporter->item(0)->text();
        // Kept to tell, once the film is dealt with, whether this very title was skipped and
        // belongs in List4.
        const int ignoresAvant = m_ignores;
        // A server that stops answering ends the import: the titles left stay listed for later.
        if (!Newmov::RechercheWebData(titre, delaiMs) || !ChampsPageWeb) {
            serveurMuet = true;
            break;
        }
        QStringList champs = *ChampsPageWeb;
        const ResultatFilm r = EcritFilm(DepuisFiche(champs), regle);
        if (r.devenir == Devenir::Ajoute) {
            ++m_importes;
            // Entries 14 to 16 receive the image names, so the list must hold at least 17. A
            // record of 12 fields gets five blanks; with a single image, entry 14 holds it and 15
            // and 16 are set to empty text.
            while (champs.size() < 17)
                champs << QString();
            for (int i = 0; i < 3; ++i)
                champs[14 + i] = r.images.value(i);
            ChampsPageWeb = champs;
            Newmov::FicAjoutOk(r.titre);
        } else {
            // Left out (title taken) or not written (no title on the server, refused row).
            ++m_ignores;
            Newmov::FicAjoutIgnore(titre);
        }
        Forms::setText(c("Label21", 6), QString::number(m_importes));
        Forms::setText(c("Label21", 5), QString::number(m_ignores));
        delete aImporter->takeItem(0);
        SSCaption();
        // SSCaption has just turned the button on if titles remain. It must go off again before
        // processEvents, or a click could start a second import inside this one.
        Forms::setEnabled(c("chameleonButton1"), false);
        for (int i = 0; i < lv1()->topLevelItemCount(); ++i) {
            if (lv1()->topLevelItem(i)->text(0) == titre) {
                // Unticks without signals: LV1_ItemCheck would empty the list of skipped films
                // that this loop is filling.
                CocheParCode(lv1()->topLevelItem(i), false);
                break;
            }
        }
        if (m_ignores != ignoresAvant) {
            liste("List4")->addItem(titre);
            const int nb = liste("List4")->count();
            Forms::setText(c("Frame10"), QStringLiteral(" %1 ").arg(nb) + (nb == 1 ? QStringLiteral("film ignoré") : QStringLiteral("films ignorés")));
        }
        QApplication::processEvents();
    }
    // Each way out of the loop passes here. A silent server uses break and not return, so that the
    // tables opened before the loop are closed and the transfer panel is hidden.
    FermeTablesImport();
    m_fenetre.AffichageTransfert(false, 3, 2);
    if (serveurMuet) {
        Dialogues::MsgBox(QStringLiteral("Le site Cinaria ne répond plus : l'importation est interrompue.\n"
                                         "Les films restant dans la liste pourront être importés ultérieurement."),
                          Dialogues::vbExclamation, QStringLiteral("Importation"), &m_fenetre);
    }
    // Asks nothing for a count of zero. Otherwise the count is put before the singular or plural
    // text, as in "1 Film a été ajouté" or "4 Films ont été ajoutés", and Yes opens the matching
    // list file from RepUtilisateur.
    const auto question = [this](int nombre, const QString &un, const QString &plusieurs, const QString &fichier) {
        if (nombre <= 0)
            return;
        if (Dialogues::MsgBox(QString::number(nombre) + QLatin1Char(' ') + (nombre == 1 ? un : plusieurs),
                              Dialogues::vbInformation | Dialogues::vbYesNo, QStringLiteral("Importation"), &m_fenetre)
            == Dialogues::vbYes)
            Systeme::OuvreFichier(RepUtilisateur + fichier);
    };
    question(m_ignores, QStringLiteral("Film a été ignoré. Voulez-vous voir lequel ?"),
             QStringLiteral("Films ont été ignorés. Voulez-vous voir la liste de ces films ?"), Newmov::FichierImportIgnores);
    question(m_importes, QStringLiteral("Film a été ajouté. Voulez-vous voir lequel ?"),
             QStringLiteral("Films ont été ajoutés. Voulez-vous voir la liste de ces films ?"), Newmov::FichierImportOk);
    // Has to come before SSCaption, as it ends by switching the import button off. The selection
    // buttons also go off here and stay so until the next search that finds films.
    ButtonSatut(true);
    // Titles left by a silent server may be imported again.
    SSCaption();
    if (!serveurMuet)
        Forms::setEnabled(c("chameleonButton1"), false);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 1), true);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 0), false);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 2), false);
}

} // namespace ServeurFilms

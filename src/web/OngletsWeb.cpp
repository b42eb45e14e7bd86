/*
 * Builds and runs the two web import tabs of the new-film window, tab 3 for MovieCovers and tab 4
 * for The Movie DB, with one class driven by a table of control names. Choosing a tab empties it,
 * tests the site and shows its figures. A search then fills the list, and fetching a row makes the
 * source fill the shared Champ slots that the record card, the menu and the imports read. Import
 * buttons therefore stay off until a fetch has succeeded. State also lives outside the class, in
 * the Videotheque access flags, the Newmov automatic modes and the stored settings.
 */
#include "OngletsWeb.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FilmWeb.h"
#include "FormatsTexte.h"
#include "ImportFilmWeb.h"
#include "LecteurImages.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "ServicesWeb.h"
#include "SourceMovieCovers.h"
#include "SourceTMDB.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace FilmWeb {

// The names of one tab's controls, so that the same code can build and drive both tabs. Controls
// are looked up by these strings at run time, so a misspelt name is not caught when compiling.
struct NomsOnglet
{
    // Passed as the last argument of AffichageTransfert during a search or a fetch.
    int panneau;
    // bouton names an array of three buttons: 0 searches, 1 imports the film, 2 imports the poster
    // alone. The other names here stand for single controls.
    const char *etat, *nb, *date, *rafraichit, *logo, *cadreRecherche, *texte, *bouton, *cadreListe, *liste, *aide,
        *fiche, *image, *affiche, *titre, *titreVo, *unFilmDe, *real, *divers, *avecLib, *avec, *imgOk, *lblImgOk;
    const char *libelleEtat, *libelleNb, *libelleDate;
    int libelleIndexBase; // -1: three labels of their own; otherwise the members 0..2 of that array
    const char *nomSite;
    const char *adresseSite;
};

namespace {

using namespace Forms;
using ConfigOutils::P;
using Videotheque::Bruitage;

// Filled by position: nearly all members are plain strings, so a name added or moved in the
// structure without the same change in both tables shifts the rest and still compiles.
const NomsOnglet NomsMC{3, "Label5", "Label12", "Label6", "Image17", "Image19", "SSFrame5", "Text1",
                        "chameleonButton6", "SSFrame6", "List6", "Label35", "SSFrame7", "Picture1", "AfficheMC",
                        "mcTitre", "MC_TitreVO", "Label36", "mcReal", "MC_Divers", "Label37", "Label38", "imgOK",
                        "lblImgOK", "Label33", "Label34", "Label13", -1, "Moviecovers", "https://www.moviecovers.com/"};
// The three captions share the name Label40 and are told apart by index, base 0 giving members 0,
// 1 and 2. The tab with a base of 0 does not create its captions and figures in construit, so the
// window must already hold them.
const NomsOnglet NomsTMDB{4, "Label43", "Label41", "Label42", "Image23", "Image22", "SSFrame10", "Text2",
                          "chameleonButton7", "SSFrame9", "List7", "Label52", "SSFrame8", "Picture3", "AfficheTMDB",
                          "tmdb_Titre", "tmdb_TitreVO", "Label49", "tmdb_Real", "tmdb_Divers", "Label46", "Label45",
                          "ImgOKTMDB", "lblImgOKTMDB", "Label40", "Label40", "Label40", 0, "The Movie DB",
                          "https://www.themoviedb.org/"};

constexpr QRgb BleuNuit = qRgb(20, 45, 95);
constexpr QRgb Creme = qRgb(255, 253, 240);

// Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc starts
// at 40 degrees and runs 280, which leaves an 80 degree gap on the right, and the triangle sits on
// the 40 degree end as the arrow head.
QPixmap Rafraichir()
{
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 120, 40), 3));
    g.drawArc(QRect(5, 5, 18, 18), 40 * 16, 280 * 16);
    g.setBrush(QColor(20, 120, 40));
    g.drawPolygon(QPolygon({QPoint(18, 2), QPoint(26, 8), QPoint(17, 11)}));
    return p;
}

// Drawn at 56 by 32, the size given to the logo control, so that the stretched image keeps its
// proportions.
QPixmap Logo(const QString &texte, const QColor &fond)
{
    QPixmap p(56, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(fond);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, 56, 32), 6, 6);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(13);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 56, 32), Qt::AlignCenter, texte);
    return p;
}

// Groups the digits by thousands, and the final 0 of the pattern makes a count of zero show as "0"
// and not as nothing.
QString Format(qint64 n)
{
    return Basic::Format(cv::Value(n), QStringLiteral("#,##0"));
}

} // namespace

// Any number other than 3 gives the film database's names and source, so the names and the source
// must be chosen by the same test. Other methods rely on that pairing when they compare m_onglet
// with 3.
OngletWeb::OngletWeb(Newmov::Fenetre &fenetre, int onglet)
    : QObject(&fenetre), m_fenetre(fenetre), m_onglet(onglet), m_noms(onglet == 3 ? NomsMC : NomsTMDB)
{
    if (onglet == 3)
        m_source = std::make_unique<SourceMovieCovers>();
    else
        m_source = std::make_unique<SourceTMDB>();
    construit();
}

OngletWeb::~OngletWeb() = default;

QWidget *OngletWeb::c(const char *nom, int index) const
{
    return m_fenetre.control(nom, index);
}

QLineEdit *OngletWeb::texte() const
{
    return m_fenetre.ctl<QLineEdit>(m_noms.texte);
}

QListWidget *OngletWeb::liste() const
{
    return m_fenetre.ctl<QListWidget>(m_noms.liste);
}

// Null when the window has no such tab or when the tab is of another class, so callers must test
// the result.
OngletWeb *OngletWeb::De(Newmov::Fenetre &fenetre, int onglet)
{
    return dynamic_cast<OngletWeb *>(fenetre.Onglet(onglet));
}

// Runs once, from the constructor. Each frame is added before the controls that name it as their
// container, and the events are connected after all the controls they look up exist.
void OngletWeb::construit()
{
    const NomsOnglet &n = m_noms;
    const auto ajoute = [this](const ControlSpec &ligne) { m_fenetre.addControl(ligne); };
    const auto page = [&](const char *conteneur) {
        Props p;
        p.container = conteneur;
        // Compared as a string_view because == on two char pointers would compare addresses. Only
        // a control placed directly on the tab needs the page number; one inside a frame follows
        // its frame.
        if (std::string_view(conteneur) == "Onglet")
            p.containerIndex = m_onglet;
        return p;
    };
    const auto transparent = [&](const char *conteneur) {
        Props p = page(conteneur);
        p.style = Style::Transparent;
        return p;
    };
    const FontSpec gras{nullptr, 8.25, true};

    // The state of the site, the size and date of its list, the refresh and the site's link.
    if (n.libelleIndexBase < 0) {
        // Created only for the tab whose captions have names of their own. The places given here
        // are provisional, since the row is laid out again below for both tabs.
        ajoute({Kind::Label, n.libelleEtat, -1, 20 * P, 16 * P, 60 * P, 18 * P, "État :", gras, transparent("Onglet")});
        ajoute({Kind::Label, n.etat, -1, 84 * P, 16 * P, 120 * P, 18 * P, "Inaccessible", gras, transparent("Onglet")});
        ajoute({Kind::Label, n.libelleNb, -1, 220 * P, 16 * P, 70 * P, 18 * P, nullptr, gras, transparent("Onglet")});
        ajoute({Kind::Label, n.nb, -1, 294 * P, 16 * P, 120 * P, 18 * P, nullptr, gras, transparent("Onglet")});
        ajoute({Kind::Label, n.libelleDate, -1, 430 * P, 16 * P, 90 * P, 18 * P, nullptr, gras, transparent("Onglet")});
        ajoute({Kind::Label, n.date, -1, 524 * P, 16 * P, 120 * P, 18 * P, nullptr, gras, transparent("Onglet")});
    }
    // Both tabs show the same captions at the same places.
    const auto libelle = [&](const char *nom, int i) {
        // Finds a caption in either naming scheme. For i = 1, tab 4 gives Label40 with index 0 +
        // 1, while tab 3 gives Label34 and ignores i.
        return n.libelleIndexBase < 0 ? c(nom) : c(nom, n.libelleIndexBase + i);
    };
    Forms::setText(libelle(n.libelleNb, 1), QStringLiteral("Nb de films disponibles : "));
    Forms::setText(libelle(n.libelleDate, 2), QStringLiteral("Dernière mise à jour : "));
    // Positions in pixels, not multiplied by P, because they go straight to setGeometry. Each
    // figure starts at or just after the end of its caption: the count's caption covers 170 to 330
    // and the count begins at 330.
    const struct { QWidget *w; int x, largeur; } rangee[] = {
        {libelle(n.libelleEtat, 0), 12, 40}, {c(n.etat), 54, 100},       {libelle(n.libelleNb, 1), 170, 160},
        {c(n.nb), 330, 90},                  {libelle(n.libelleDate, 2), 430, 140}, {c(n.date), 570, 90},
    };
    for (const auto &r : rangee)
        r.w->setGeometry(r.x, 14, r.largeur, 18);
    {
        Props p = page("Onglet");
        p.style = Style::Stretch;
        p.tooltip = "Un clic pour une mise à jour du site";
        ajoute({Kind::Image, n.rafraichit, -1, 668 * P, 8 * P, 28 * P, 28 * P, nullptr, {}, p});
        p.tooltip = m_onglet == 3 ? "Accès au site Moviecovers" : "Accès au site The Movie DB";
        ajoute({Kind::Image, n.logo, -1, 704 * P, 6 * P, 56 * P, 32 * P, nullptr, {}, p});
    }
    m_fenetre.ctl<PictureBox>(n.rafraichit)->setPicture(Rafraichir());
    m_fenetre.ctl<PictureBox>(n.logo)->setPicture(
        Logo(m_onglet == 3 ? QStringLiteral("MC") : QStringLiteral("TMDB"),
             m_onglet == 3 ? QColor(150, 30, 30) : QColor(1, 180, 228)));

    // The search.
    ajoute({Kind::Frame, n.cadreRecherche, -1, 12 * P, 40 * P, 300 * P, 64 * P, "Film à chercher", gras, page("Onglet")});
    ajoute({Kind::TextBox, n.texte, -1, 10 * P, 26 * P, 190 * P, 26 * P, nullptr, {"Arial", 9, true}, page(n.cadreRecherche)});
    {
        Props p = page(n.cadreRecherche);
        // Off until the text field holds something; the textChanged handler below turns it on.
        p.enabled = false;
        p.tooltip = m_onglet == 3 ? "Recherche dans les films du site Moviecovers"
                                  : "Recherche dans les films du site The Movie DB";
        ajoute({Kind::PictureButton, n.bouton, 0, 208 * P, 24 * P, 84 * P, 30 * P, "Rechercher", gras, p});
    }
    ajoute({Kind::Frame, n.cadreListe, -1, 12 * P, 110 * P, 300 * P, 354 * P, "Liste des films", gras, page("Onglet")});
    {
        Props p = page(n.cadreListe);
        p.back = Creme;
        ajoute({Kind::ListBox, n.liste, -1, 8 * P, 22 * P, 284 * P, 300 * P, nullptr, {}, p});
        Props a = transparent(n.cadreListe);
        a.align = Align::Center;
        ajoute({Kind::Label, n.aide, -1, 8 * P, 328 * P, 284 * P, 18 * P, "Double clic = Récupération", {nullptr, 8.25, false, true}, a});
    }

    // The record card.
    ajoute({Kind::Frame, n.fiche, -1, 324 * P, 40 * P, 432 * P, 378 * P, nullptr, gras, page("Onglet")});
    {
        Props p = page(n.fiche);
        p.back = qRgb(255, 255, 255);
        ajoute({Kind::PictureBox, n.image, -1, 8 * P, 18 * P, 192 * P, 258 * P, nullptr, {}, p});
        Props a = page(n.image);
        // Hidden until AfficheFiche has a picture that could be read. Its container is the white
        // picture box, so its position is relative to that box and not to the card.
        a.visible = false;
        a.style = Style::Stretch;
        a.tooltip = "Voir les informations du film";
        ajoute({Kind::Image, n.affiche, -1, 3 * P, 13 * P, 186 * P, 224 * P, nullptr, {}, a});
    }
    Props mot = transparent(n.fiche);
    Props enveloppe = mot;
    // Assigning style replaces the value copied from mot, so Transparent has to be repeated beside
    // WordWrap.
    enveloppe.style = Style::Transparent | Style::WordWrap;
    Props titre = enveloppe;
    titre.fore = BleuNuit;
    ajoute({Kind::Label, n.titre, -1, 208 * P, 18 * P, 216 * P, 40 * P, nullptr, {"Arial", 10, true}, titre});
    ajoute({Kind::Label, n.titreVo, -1, 208 * P, 58 * P, 216 * P, 20 * P, nullptr, {nullptr, 8.25, false, true}, enveloppe});
    ajoute({Kind::Label, n.unFilmDe, -1, 208 * P, 84 * P, 62 * P, 18 * P, nullptr, gras, mot});
    ajoute({Kind::Label, n.real, -1, 270 * P, 84 * P, 154 * P, 34 * P, nullptr, {}, enveloppe});
    ajoute({Kind::Label, n.divers, -1, 208 * P, 122 * P, 216 * P, 34 * P, nullptr, {}, enveloppe});
    ajoute({Kind::Label, n.avecLib, -1, 208 * P, 162 * P, 36 * P, 18 * P, nullptr, gras, mot});
    ajoute({Kind::Label, n.avec, -1, 246 * P, 162 * P, 178 * P, 110 * P, nullptr, {}, enveloppe});
    {
        Props p = page(n.fiche);
        p.style = Style::Stretch;
        ajoute({Kind::Image, n.imgOk, -1, 8 * P, 284 * P, 24 * P, 24 * P, nullptr, {}, p});
        ajoute({Kind::Label, n.lblImgOk, -1, 36 * P, 288 * P, 200 * P, 18 * P, nullptr, gras, mot});
    }
    {
        Props p = page("Onglet");
        // Both import buttons start disabled, as there is no film to import until a fetch fills
        // the card.
        p.enabled = false;
        p.tooltip = "Importe le film";
        ajoute({Kind::PictureButton, n.bouton, 1, 324 * P, 426 * P, 200 * P, 32 * P, "Importer le film", gras, p});
        p.tooltip = "Importe seulement l'affiche";
        ajoute({Kind::PictureButton, n.bouton, 2, 536 * P, 426 * P, 220 * P, 32 * P, "Importer seulement l'affiche", gras, p});
    }
    // The transfer panel stays above the tab's controls.
    if (QWidget *panneau = m_fenetre.controlIfAny(m_onglet == 3 ? u"SSPanel8" : u"SSPanel9"))
        panneau->raise();

    // Events.
    QLineEdit *t = texte();
    // textEdited comes only from the user's typing, so the setText here does not call this handler
    // again. setText also sends the cursor to the end, hence the position saved and put back;
    // without it, typing in the middle of a word would jump.
    QObject::connect(t, &QLineEdit::textEdited, this, [t](const QString &s) {
        const int curseur = t->cursorPosition();
        t->setText(s.toUpper());
        t->setCursorPosition(curseur);
    });
    // textChanged also follows a setText made by code, which is how the search button comes on
    // when OuvrePourFilmCourant fills in the title.
    QObject::connect(t, &QLineEdit::textChanged, this,
                     [this](const QString &s) { Forms::setEnabled(c(m_noms.bouton, 0), !s.isEmpty()); });
    // Enter starts the search without going through the button, so Cherche has to deal with an
    // empty field itself.
    QObject::connect(t, &QLineEdit::returnPressed, this, [this] { Cherche(); });
    // One handler serves the whole button array and i is the index clicked. On tab 3 any of the
    // three clicks first drops the actor-choice flag that Recupere may have raised.
    m_fenetre.onClick(n.bouton, [this](int i) {
        if (m_onglet == 3)
            Newmov::ChoixActeursCouvertures = false;
        Bruitage(3);
        if (i == 0)
            Cherche();
        else if (i == 1)
            Importe();
        else if (i == 2)
            ImporteAffiche();
    });
    QObject::connect(liste(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) {
        if (liste()->count() > 0 && liste()->currentItem())
            Recupere(liste()->currentItem()->text());
    });
    // The filter gives the list its Enter key and the poster its mouse buttons. Both controls must
    // exist by now, and eventFilter recognises them by comparing pointers.
    liste()->installEventFilter(this);
    c(n.affiche)->installEventFilter(this);
    m_fenetre.onClick(n.rafraichit, [this](int) { Rafraichit(); });
    m_fenetre.onDoubleClick(n.logo, [this](int) { Systeme::OuvreUrl(QString::fromLatin1(m_noms.adresseSite)); });
    // Comes last because it touches the buttons, the field, the list and the card created above.
    Vide();
}

// Returning true stops the event there. What is not handled here goes on to the base class, so
// arrow keys still move through the list while the site is available.
bool OngletWeb::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == liste() && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        // The test reads the caption on screen, not the access flag, so the word must stay
        // identical to the one written by Vide and EtatSite. While it shows, any key pressed in
        // the list brings the message and is swallowed, not Enter alone.
        if (m_onglet == 3 && Forms::text(c(m_noms.etat)) == QLatin1String("Inaccessible")) {
            Dialogues::MsgBox(QStringLiteral("Site inaccessible"), Dialogues::vbCritical, QStringLiteral("MovieCovers"));
            return true;
        }
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && liste()->count() > 0 && liste()->currentItem()) {
            Recupere(liste()->currentItem()->text());
            return true;
        }
    } else if (watched == c(m_noms.affiche) && e->type() == QEvent::MouseButtonRelease) {
        // The right button opens the menu and the left one the preview. The release of another
        // button does nothing, but is swallowed too.
        auto *souris = static_cast<QMouseEvent *>(e);
        if (souris->button() == Qt::RightButton)
            MenuXp(souris->globalPosition().toPoint());
        else if (souris->button() == Qt::LeftButton)
            Apercu();
        return true;
    }
    return QObject::eventFilter(watched, e);
}

void OngletWeb::EtatSite(const QString &texte, bool enLigne)
{
    QWidget *etat = c(m_noms.etat);
    Forms::setText(etat, texte);
    etat->setStyleSheet(QStringLiteral("color: rgb(%1)").arg(enLigne ? QStringLiteral("0, 160, 0") : QStringLiteral("255, 0, 0")));
}

// --- Emptying --------------------------------------------------------------------------------------

void OngletWeb::Vide()
{
    // Brings the tab back to its state before a search. The state, count and date are rewritten
    // only when the site's flag is down; otherwise the old values stay and the caller has to
    // refresh them.
    const bool accessible = m_onglet == 3 ? Videotheque::SiteJaquettesAccessible : Videotheque::TMDBAccessible;
    if (!accessible) {
        EtatSite(QStringLiteral("Inaccessible"), false);
        Forms::setText(c(m_noms.nb), QStringLiteral("Inaccessible"));
        Forms::setText(c(m_noms.date), QStringLiteral("Inaccessible"));
    }
    for (int i = 0; i <= 2; ++i)
        Forms::setEnabled(c(m_noms.bouton, i), false);
    {
        // With its signals blocked the field does not announce the change, so the search button
        // would not follow; that is why the loop above disables it directly.
        const QSignalBlocker b(texte());
        texte()->clear();
    }
    // The field stays closed until Infos or ChoisiTMDB has established that a search is possible.
    texte()->setEnabled(false);
    liste()->clear();
    Forms::setText(c(m_noms.cadreListe), QString());
    VideFiche();
}

// Empties the card and closes both imports. The tag of the found mark is left alone, which is
// harmless to Importe because AfficheFiche writes it again before the button is enabled.
void OngletWeb::VideFiche()
{
    auto *affiche = m_fenetre.ctl<PictureBox>(m_noms.affiche);
    affiche->setPicture(QPixmap());
    affiche->setVisible(false);
    m_fenetre.ctl<PictureBox>(m_noms.imgOk)->setPicture(QPixmap());
    for (const char *nom : {m_noms.titre, m_noms.titreVo, m_noms.unFilmDe, m_noms.real, m_noms.divers, m_noms.avecLib,
                            m_noms.avec, m_noms.lblImgOk})
        Forms::setText(c(nom), QString());
    Forms::setEnabled(c(m_noms.bouton, 1), false);
    Forms::setEnabled(c(m_noms.bouton, 2), false);
}

// --- The tab chosen --------------------------------------------------------------------------------

void OngletWeb::Choisi()
{
    if (m_onglet == 3)
        ChoisiMovieCovers();
    else
        ChoisiTMDB();
}

// A successful ping is not enough to open the search field: Infos enables it only when the film
// list can be used.
void OngletWeb::ChoisiMovieCovers()
{
    Vide();
    if (Videotheque::PingSiteJaquettes()) {
        EtatSite(QStringLiteral("En ligne"), true);
        Infos();
    } else {
        EtatSite(QStringLiteral("Inaccessible"), false);
        Vide();
    }
    // In automatic mode the title is filled in and searched by code, so the field does not take
    // the focus.
    if (texte()->isEnabled() && !Newmov::ModeAutoCouvertures)
        texte()->setFocus();
}

void OngletWeb::ChoisiTMDB()
{
    using namespace Videotheque;
    const auto lit = [](const char *nom) {
        return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom));
    };
    Vide();
    // A disabled service is shown in red, explained, and the window goes back to tab 0. Whoever
    // opened this tab must therefore check which tab is current before going on, as
    // OuvrePourFilmCourant does.
    if (!TMDBActif) {
        for (const char *nom : {m_noms.etat, m_noms.nb, m_noms.date}) {
            // Comparing the pointers is enough here, because the loop copies them from m_noms
            // itself. The date takes the feminine form of the word.
            Forms::setText(c(nom), nom == m_noms.date ? QStringLiteral("Désactivée") : QStringLiteral("Désactivé"));
            c(nom)->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
        }
        Dialogues::MsgBox(QStringLiteral("Cette fonctionnalité est temporairement désactivée !"),
                          Dialogues::vbInformation, QStringLiteral("Importation du site Web The Movie DB"));
        m_fenetre.ChangeOnglet(0);
        return;
    }
    // One refresh at most for each entry into the tab: a refresh that failed has told why, and
    // asking again at once would only say it again.
    bool majTentee = false;
    // exchange returns the old value while setting the flag, so the first call sees false and
    // refreshes, and later ones see true and do nothing.
    const auto maj = [&] {
        if (!std::exchange(majTentee, true))
            TMDB_Maj();
    };
    if (lit("TheMovieDB NbFilms").isEmpty())
        maj();
    if (PingTMDB()) {
        EtatSite(QStringLiteral("En ligne"), true);
        const QString nb = lit("TheMovieDB NbFilms");
        Forms::setText(c(m_noms.nb), nb.isEmpty() ? QString() : Format(nb.toLongLong()));
        Forms::setText(c(m_noms.date), lit("TheMovieDB DerMaj"));
        // The date is stored as day/month/year. A list dated 1 March is refreshed from 21 March,
        // when 20 days have passed, and a missing or unreadable date counts as out of date.
        const QDate der = QDate::fromString(lit("TheMovieDB DerMaj"), QStringLiteral("dd/MM/yyyy"));
        if (!nb.isEmpty() && (!der.isValid() || der.daysTo(QDate::currentDate()) >= 20))
            maj();
    } else {
        for (const char *nom : {m_noms.etat, m_noms.nb, m_noms.date}) {
            Forms::setText(c(nom), QStringLiteral("Inaccessible"));
            c(nom)->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
        }
    }
    // Empty here means that the site answered but no count is stored. If the count was already
    // missing on entry, the refresh was tried above and this maj() does nothing.
    if (Forms::text(c(m_noms.nb)).isEmpty()) {
        Forms::setText(c(m_noms.nb), QStringLiteral("Inconnu"));
        Forms::setText(c(m_noms.date), QStringLiteral("Inconnue"));
        maj();
    }
    if (TMDBAccessible) {
        texte()->setEnabled(true);
        if (!Newmov::ModeAutoTMDB)
            texte()->setFocus();
    }
}

// --- Site information ------------------------------------------------------------------------------

void OngletWeb::Infos()
{
    // For tab 3, reads the figures of the film list and opens the search. The state caption is
    // left to the callers, which lets Rafraichit show the list's figures beside "Inaccessible".
    if (m_onglet != 3) {
        TMDB_Maj();
        return;
    }
    const EtatListe etat = SourceMovieCovers::MC_Infos(m_listeVerifiee);
    // The flag is read after MC_Infos and not before. Vide closes the search field, but a usable
    // list still leads to the lines below, which fill in the figures and open it again.
    if (!Videotheque::SiteJaquettesAccessible)
        Vide();
    if (!etat.utilisable)
        return;
    Forms::setText(c(m_noms.nb), Format(etat.films));
    // The list's date has dashes and the tab shows slashes: 2024-05-01 becomes 2024/05/01.
    Forms::setText(c(m_noms.date), QString(etat.date).replace(QLatin1Char('-'), QLatin1Char('/')));
    texte()->setEnabled(true);
}

// On tab 4 the refresh can find the service switched off in the settings it reloads; ChoisiTMDB
// then shows that state and leaves the tab.
void OngletWeb::Rafraichit()
{
    if (m_onglet != 3) {
        TMDB_Maj();
        if (!Videotheque::TMDBActif)
            ChoisiTMDB();
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    // The list is fetched again; the one in place stays when the site does not answer.
    if (Videotheque::SiteJaquettesAccessible)
        Videotheque::SiteJaquettesAccessible = SourceMovieCovers::TelechargeListe();
    m_listeVerifiee = true;
    // Must follow the update of the flag, since Vide writes "Inaccessible" when the download has
    // failed, and must precede Infos, whose figures it would wipe.
    Vide();
    if (Videotheque::SiteJaquettesAccessible)
        EtatSite(QStringLiteral("En ligne"), true);
    // Infos would empty the tab with the flag down, so the true value is set aside, the flag
    // raised for that one call, and the value put back. Without the last step a failed download
    // would leave the site marked as available.
    const bool accessible = Videotheque::SiteJaquettesAccessible;
    Videotheque::SiteJaquettesAccessible = true; // the list kept is shown all the same
    Infos();
    Videotheque::SiteJaquettesAccessible = accessible;
    Editions::Sablier(Editions::SablierInactif);
    Dialogues::MsgBox(QStringLiteral("Mise à jour des informations d'accès au site MovieCovers effectuée."),
                      Dialogues::vbInformation, QStringLiteral("MovieCovers"));
}

// Reloads the service's settings, then the number of films, and shows both results. It reports
// failures by message and returns nothing, so callers read the flags and stored values afterwards.
void OngletWeb::TMDB_Maj()
{
    using namespace Videotheque;
    const QString titre = QStringLiteral("The Movie DB");
    // Both sites are tested before deciding, so that if neither answers the user is told about
    // each.
    const bool serveur = PingServeur();
    const bool tmdb = PingTMDB();
    if (!serveur || !tmdb) {
        m_fenetre.AffichageTransfert(false, 4, 4);
        if (!serveur)
            Dialogues::MsgBox(QStringLiteral("Problème d'accès au site Cinaria Velta."), Dialogues::vbInformation, titre);
        if (!tmdb)
            Dialogues::MsgBox(QStringLiteral("Problème d'accès au site The Movie DB."), Dialogues::vbInformation, titre);
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Mise à jour des informations d'accès au site The Movie DB.\nMerci de patienter quelques instants."),
                      Dialogues::vbInformation, titre);
    m_fenetre.AffichageTransfert(true, 4, 4);
    Editions::Sablier(Editions::SablierActif);
    EtatSite(QStringLiteral("En ligne"), true);
    Forms::setText(c(m_noms.nb), QStringLiteral("Mise à jour"));
    Forms::setText(c(m_noms.date), QStringLiteral("Mise à jour"));
    MajReglagesTMDB();
    // Undoes the transfer panel and the hourglass together. Each way out after this point has to
    // call it, and before a message box, so that the user does not answer under an hourglass.
    const auto fin = [this] {
        m_fenetre.AffichageTransfert(false, 4, 4);
        Editions::Sablier(Editions::SablierInactif);
    };
    // Tested only after MajReglagesTMDB, which is followed by this check because the reloaded
    // settings may switch the service off.
    if (!TMDBActif) {
        fin();
        return;
    }
    QString raison;
    const auto n = SourceTMDB::ActualiseNbFilms(QDate::currentDate(), &raison);
    const auto lit = [](const char *nom) {
        return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom));
    };
    fin();
    // A refresh that failed leaves "Mise à jour" shown until the tab is chosen again.
    if (!n) {
        Dialogues::MsgBox(raison, Dialogues::vbInformation, titre);
        return;
    }
    // The result n only tells success from failure; the figures shown are read back from the
    // settings, the same place ChoisiTMDB takes them from.
    const QString nb = lit("TheMovieDB NbFilms");
    Forms::setText(c(m_noms.nb), nb.isEmpty() ? QString() : Format(nb.toLongLong()));
    Forms::setText(c(m_noms.date), lit("TheMovieDB DerMaj"));
    Dialogues::MsgBox(QStringLiteral("Mise à jour effectuée avec succès."), Dialogues::vbInformation, titre);
}

// --- Search and fetch ------------------------------------------------------------------------------

void OngletWeb::Cherche()
{
    // On tab 3 an empty or blank field does nothing. On tab 4 the search goes ahead and the source
    // receives an empty string.
    const QString cherche = texte()->text().trimmed();
    if (m_onglet == 3 && cherche.isEmpty())
        return;
    if (m_onglet == 3) {
        // Only the display changes: the text sent to the source was taken above, trimmed but in
        // its original case. Blocking the signals keeps textChanged from running for a mere change
        // of case.
        const QSignalBlocker b(texte());
        texte()->setText(texte()->text().toUpper());
    }
    m_fenetre.AffichageTransfert(true, 4, m_noms.panneau);
    Editions::Sablier(Editions::SablierActif);
    VideFiche();
    liste()->clear();
    Forms::setText(c(m_noms.cadreListe), QString());
    const QStringList lignes = m_source->Cherche(cherche);
    m_fenetre.AffichageTransfert(false, 4, m_noms.panneau);
    liste()->addItems(lignes);
    Forms::setText(c(m_noms.cadreListe), m_source->LegendeListe());
    // With the first row selected and the list focused, Enter fetches the first film at once.
    // Automatic mode selects the row but leaves the focus where it is.
    if (!lignes.isEmpty()) {
        liste()->setCurrentRow(0);
        const bool auto_ = m_onglet == 3 ? Newmov::ModeAutoCouvertures : Newmov::ModeAutoTMDB;
        if (!auto_)
            liste()->setFocus();
    }
    Editions::Sablier(Editions::SablierInactif);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 0), false);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 2), false);
    Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 1), true);
}

// Fetches the film of one list row, identified by the row's full text. The card is emptied first,
// so after a failure it stays blank with its imports off and does not show the previous film.
void OngletWeb::Recupere(const QString &ligne)
{
    if (m_onglet == 3 && Forms::text(c(m_noms.etat)) == QLatin1String("Inaccessible")) {
        Dialogues::MsgBox(QStringLiteral("Site inaccessible"), Dialogues::vbCritical, QStringLiteral("MovieCovers"));
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    VideFiche();
    m_fenetre.AffichageTransfert(true, 4, m_noms.panneau);
    // Lets the source hide the panel as soon as its transfer ends, even if it has more work to do.
    // The call after Recupere hides it again, which covers the case where the callback was not
    // run.
    m_source->QuandTransfertFini([this] { m_fenetre.AffichageTransfert(false, 4, m_noms.panneau); });
    const bool ok = m_source->Recupere(ligne);
    m_fenetre.AffichageTransfert(false, 4, m_noms.panneau);
    if (ok) {
        // The cast is valid because the constructor gives tab 3 a SourceMovieCovers. The flag set
        // here lasts until one of the tab's three buttons is clicked.
        if (m_onglet == 3 && static_cast<SourceMovieCovers &>(*m_source).choixActeurs()) {
            Newmov::ChoixActeursCouvertures = true;
            for (int i : {0, 2})
                Forms::setEnabled(m_fenetre.control(u"ButtonEx1", i), false);
            Forms::setEnabled(m_fenetre.control(u"ButtonEx1", 1), true);
        }
        // Must be set before AfficheFiche, which draws the mark, its tag and its caption from it.
        m_trouve = m_source->Trouve();
        AfficheFiche();
        liste()->setFocus();
    }
    Editions::Sablier(Editions::SablierInactif);
}

// Fills the card from the Champ slots, so it has to run after a successful fetch and before
// anything else rewrites them. An image that cannot be read leaves the poster hidden, as VideFiche
// put it, while the texts are still shown.
void OngletWeb::AfficheFiche()
{
    const NomsOnglet &n = m_noms;
    auto *affiche = m_fenetre.ctl<PictureBox>(n.affiche);
    QWidget *cadre = c(n.image);
    const QImage image = Images::Lit(m_source->ImageAffichee()).image;
    if (!image.isNull()) {
        // Shown at its own size, narrowed then shortened into the card, never enlarged.
        QSizeF taille = image.size();
        // The limits are in twips, turned into pixels by P. If P is 15 the box is 186 by 238: a
        // 372 by 500 image is first halved to 186 by 250, then reduced to 177 by 238, so its
        // proportions are kept.
        const double largeurMax = 2790.0 / P;
        const double hauteurMax = 3570.0 / P;
        if (taille.width() > largeurMax)
            taille = QSizeF(largeurMax, taille.height() / (taille.width() / largeurMax));
        if (taille.height() > hauteurMax)
            taille = QSizeF(taille.width() / (taille.height() / hauteurMax), hauteurMax);
        affiche->setPicture(QPixmap::fromImage(image));
        affiche->setGeometry((cadre->width() - int(taille.width())) / 2, 195 / P, int(taille.width()), int(taille.height()));
        affiche->setVisible(true);
    }
    const qint16 s = m_source->numero();
    const auto noms = [](int slot) { return Videotheque::InversePrenomNom(cv::Value(Champ(slot))).toString(); };
    // Only titles from the film database go through ArticleDevant; those of the cover site are
    // shown as received.
    Forms::setText(c(n.titre), s == NumTMDB ? Videotheque::ArticleDevant(Champ(Titre)) : Champ(Titre));
    Forms::setText(c(n.titreVo), Champ(TitreVo).isEmpty() ? QString() : QLatin1Char('(') + Champ(TitreVo) + QLatin1Char(')'));
    Forms::setText(c(n.unFilmDe), QStringLiteral("Un film de "));
    QString real = noms(Real1);
    if (!Champ(Real2).trimmed().isEmpty())
        real += QStringLiteral(" et ") + noms(Real2);
    Forms::setText(c(n.real), real);
    // The film database's card names two countries, the cover site's three.
    QString pays = Champ(Pays1);
    if (!Champ(Pays2).isEmpty())
        pays += QLatin1Char('/') + Champ(Pays2);
    if (s != NumTMDB && !Champ(Pays3).isEmpty())
        pays += QLatin1Char('/') + Champ(Pays3);
    // Gives for example "1999  -  120mn  -  France/Italie  -  Drame, Comédie". The separators are
    // written even when a slot is empty; only the second genre and the extra countries bring their
    // own.
    QString divers = Champ(Annee) + QStringLiteral("  -  ") + Champ(Duree) + QStringLiteral("mn  -  ") + pays
                     + QStringLiteral("  -  ") + Champ(Genre1);
    if (!Champ(Genre2).trimmed().isEmpty())
        divers += QStringLiteral(", ") + Champ(Genre2);
    Forms::setText(c(n.divers), divers);
    Forms::setText(c(n.avecLib), QStringLiteral("Avec"));
    Forms::setText(c(n.avec), Champ(s == NumMovieCovers ? AvecMC : AvecTMDB));
    auto *marque = m_fenetre.ctl<PictureBox>(n.imgOk);
    marque->setPicture(Forms::Pays().picture(QStringLiteral("imgOK"), m_trouve ? 1 : 0));
    // The tag carries the found state to Importe, which compares it with "1"; the picture alone
    // could not be read back.
    Forms::setTag(marque, m_trouve ? QStringLiteral("1") : QStringLiteral("0"));
    QWidget *libelle = c(n.lblImgOk);
    Forms::setText(libelle, m_trouve ? QStringLiteral("Trouvé dans la base") : QStringLiteral("Non trouvé dans la base"));
    // The mark and its words centred across the record's frame, 60 twips apart.
    libelle->resize(libelle->sizeHint().width(), libelle->height());
    // In twips, with a frame of 6480, a mark of 360 and words of 1800: (6480 - 360 - 1800 - 60) /
    // 2 puts the mark at 2130 and the words at 2550, leaving 2130 on the right as well. The label
    // must have been resized to its text first.
    Forms::setLeft(marque, (Forms::width(c(n.fiche)) - Forms::width(marque) - Forms::width(libelle) - 60) / 2);
    Forms::setLeft(libelle, Forms::left(marque) + Forms::width(marque) + 60);
    Boutons(true);
}

// The poster button needs both a film and a poster the source can supply; the film button needs
// the film alone.
void OngletWeb::Boutons(bool film)
{
    Forms::setEnabled(c(m_noms.bouton, 1), film);
    Forms::setEnabled(c(m_noms.bouton, 2), film && m_source->AfficheDisponible());
}

// --- Imports, preview and menu ---------------------------------------------------------------------

void OngletWeb::Importe()
{
    // The card is emptied only when the import went through. After any other outcome it stays, and
    // the user can try again without another fetch.
    if (MC_Import(*m_source, Forms::tag(c(m_noms.imgOk)) == QLatin1String("1")) == IssueImport::Importe)
        VideFiche();
}

void OngletWeb::ImporteAffiche()
{
    // Handed to the poster import as a callback, so that the card is emptied by that import and
    // not here.
    const auto vide = [this] { VideFiche(); };
    if (m_onglet == 3) {
        ImportAfficheMoviecovers(2, NumMovieCovers, vide);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    // On this site the poster has to be obtained first. The slot tested next is still empty if
    // that brought nothing, and the import is then skipped.
    SourceTMDB::TMDB_ImportAffiche();
    if (!Champ(AfficheTMDB).isEmpty())
        ImportAfficheMoviecovers(2, NumTMDB, vide);
    Editions::Sablier(Editions::SablierInactif);
}

void OngletWeb::Apercu()
{
    const qint16 s = m_source->numero();
    Dialogues::MsgBox(TexteApercu(s), Dialogues::vbInformation, QStringLiteral("Importation ") + NomMenu(s));
}

// The captions serve as identifiers: TraiteChoixMenu recognises the choice by its text, so a
// change of wording must be made in both methods. The flag beside each one says whether the item
// can be chosen, and "-" stands for a separator.
QList<QPair<QString, bool>> OngletWeb::ElementsMenu() const
{
    const QString n = NomMenu(m_source->numero());
    // The film database's item is judged on CheminTMDB, because ImporteAffiche looks at
    // AfficheTMDB only after asking for the poster.
    const int affiche = m_source->numero() == NumMovieCovers ? AfficheMC : CheminTMDB;
    return {
        {QStringLiteral("Importer le film ") + n, true},
        {QStringLiteral("Importer seulement l'affiche du film ") + n, !Champ(affiche).trimmed().isEmpty()},
        {QStringLiteral("Importer seulement le résumé du film ") + n, !Champ(Resume).trimmed().isEmpty()},
        {QStringLiteral("-"), true},
        {QStringLiteral("Voir les informations du film ") + n, true},
    };
}

void OngletWeb::MenuXp(const QPoint &global)
{
    QMenu menu(&m_fenetre);
    for (const auto &[legende, actif] : ElementsMenu()) {
        if (legende == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(legende)->setEnabled(actif);
    }
    // exec waits for the choice and returns null when the menu is closed without one. The empty
    // caption then matches no item, so only the sound is played.
    const QAction *choisie = menu.exec(global);
    TraiteChoixMenu(choisie ? choisie->text() : QString());
}

void OngletWeb::TraiteChoixMenu(const QString &legende)
{
    Bruitage(6);
    const qint16 s = m_source->numero();
    const QString n = NomMenu(s);
    if (legende == QStringLiteral("Importer le film ") + n) {
        Importe();
    } else if (legende == QStringLiteral("Importer seulement l'affiche du film ") + n) {
        ImporteAffiche();
    } else if (legende == QStringLiteral("Importer seulement le résumé du film ") + n) {
        ImportationResume(s);
    } else if (legende == QStringLiteral("Voir les informations du film ") + n) {
        Apercu();
    }
}

// --- Entries ---------------------------------------------------------------------------------------------

namespace {

// Opens a window on the given tab with the current film already searched, then shows it. The
// search runs before showModal, so the user first sees the window with its results.
void OuvrePourFilmCourant(int onglet)
{
    using namespace Videotheque;
    Newmov::Fenetre fenetre;
    fenetre.load();
    // Raised before ChangeOnglet, because the tab reads the mode when it is entered and again in
    // Cherche to decide whether to take the focus.
    if (onglet == 3)
        Newmov::ModeAutoCouvertures = true;
    else
        Newmov::ModeAutoTMDB = true;
    fenetre.ChangeOnglet(onglet);
    // The tab may be absent, or may have sent the window back to tab 0 because the service is
    // disabled; the window is then shown without a search.
    if (OngletWeb *tab = OngletWeb::De(fenetre, onglet); tab && fenetre.OngletCourant() == onglet) {
        // Null when no film recordset is open, and TitreNu is then given the title without a year.
        const cv::Value annee = RsFilms ? RsFilms->value(QStringLiteral("annee")) : cv::Value::null();
        auto *t = fenetre.ctl<QLineEdit>(onglet == 3 ? u"Text1" : u"Text2");
        // Put in capitals here because a setText from code does not trigger the textEdited handler
        // that does it for typing.
        t->setText(TitreNu(TitreEnCours, annee).toUpper());
        tab->Cherche();
    }
    // Holds 2 while the modal window is open and goes back to 1 once it is closed, so the two
    // assignments must stay around showModal.
    FormeAppelante = 2;
    fenetre.showModal();
    FormeAppelante = 1;
}

} // namespace

void OngletWeb::MC_Auto()
{
    OuvrePourFilmCourant(3);
}

void OngletWeb::TMDB_Auto()
{
    // Checked before the window is created, so a disabled service costs one message and opens
    // nothing. ChoisiTMDB repeats the test for a tab chosen by hand.
    if (!Videotheque::TMDBActif) {
        Dialogues::MsgBox(QStringLiteral("Cette fonctionnalité est temporairement désactivée !"), Dialogues::vbInformation,
                          QStringLiteral("Importation du site Web The Movie DB"));
        return;
    }
    OuvrePourFilmCourant(4);
}

void OngletWeb::Enregistre()
{
    // Registers a factory for each tab, so every window gets its own instance. The number is
    // captured by value because the loop variable is gone by the time the factory runs.
    for (int onglet : {3, 4})
        Newmov::EnregistreOnglet(onglet, [onglet](Newmov::Fenetre &f) { return std::make_unique<OngletWeb>(f, onglet); });
    // The two automatic entries are registered under text names, which must match the names used
    // to open them.
    Videotheque::EnregistreFenetre(QStringLiteral("Newmov.MC_Auto"), &OngletWeb::MC_Auto);
    Videotheque::EnregistreFenetre(QStringLiteral("Newmov.TMDB_Auto"), &OngletWeb::TMDB_Auto);
}

} // namespace FilmWeb

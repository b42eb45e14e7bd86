/*
 * Runs the quick search window: a typed text is looked up in the film table, and the films,
 * actors, directors and composers found fill four lists. Double-clicking a person lists their
 * films in List5; double-clicking a film there, in List1 or in the history puts its title in
 * TitreEnCours and closes the window. Closing then moves RsFilms to that title, so TitreEnCours is
 * how the choice reaches the rest of the program. The search lets events through while it reads,
 * and m_enCours guards against a second search, a choice or a close taking effect in the middle of
 * it.
 */
#include "RechercheRapide.h"

#include "Bruitage.h"
#include "CacheAgrandi.h"
#include "FichiersBornes.h"
#include "Remplissage.h"
#include "Francais.h"
#include "Hommage.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"

#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "Pictures.h"
#include "Recordset.h"
#include "TextList.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace Videotheque {

using namespace Forms;

namespace {

// Positions and sizes in the table below are given in twips: each is a pixel count multiplied by
// this factor.
constexpr int Px = TwipsPerPixel;
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb BleuFonce = qRgb(0, 0, 128);
constexpr QRgb RougeFonce = qRgb(128, 0, 0);
// Window width and height in pixels. Controls tied to the right or bottom edge are computed from
// them: the "Fermer" button starts at 900 - 140 = 760 and, being 120 wide, ends at 880.
constexpr int L = 900, H = 620;
constexpr FontSpec Gras{"Arial", 8.25, true};

// Sets the container on a row's other properties, so a table row can name its parent and its
// colours or style in one expression.
Props dans(const char *c, Props p = {})
{
    p.container = c;
    return p;
}

// A container comes before the controls placed in it, and their coordinates count from its corner:
// Text1 at 12 in Frame6, itself at 30, is 42 pixels from the window's edge. ButtonEx1 appears
// twice, told apart by its index: 2 searches and 1 closes. Lists with Style::Texts are reached as
// Forms::TextList; List5 and List6 lack it and are reached as QListWidget, so changing that style
// means changing the ctl type used for the list too. List6 is not sorted and keeps the order of
// the history file.
const ControlSpec ControlesRapides[] = {
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, (L - 19) * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleRight", -1, (L - 19) * Px, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleClose", -1, (L - 22) * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 16 * Px, 7 * Px, 0, 0, nullptr, {"Arial", 9.75, true},
     {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}},
    {Kind::GradientBar, "ABar1", -1, 0, 30 * Px, 23 * Px, (H - 30 - 44) * Px, "Recherche Rapide", {"Arial", 9, true}},
    {Kind::PictureBox, "Picture4", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
    {Kind::Frame, "Frame6", -1, 30 * Px, 36 * Px, 430 * Px, 92 * Px, "Recherche"},
    {Kind::TextBox, "Text1", -1, 12 * Px, 22 * Px, 280 * Px, 22 * Px, nullptr, {"Arial", 9.75, true}, dans("Frame6")},
    {Kind::PictureButton, "ButtonEx1", 2, 300 * Px, 20 * Px, 110 * Px, 26 * Px, "Rechercher", Gras,
     dans("Frame6", {.enabled = false, .fore = BleuFonce, .back = Blanc})},
    {Kind::CheckBox, "Check1", -1, 12 * Px, 52 * Px, 410 * Px, 32 * Px,
     // Two lines: the whole caption does not fit the frame's width on one.
     "Inclure les champs \"Résumé\", \"Roman\", \"Divers\", \"Affiche\",\n\"Photos\", \"BA\" et \"Musiques\"", {},
     dans("Frame6")},
    {Kind::Image, "Image1", -1, 470 * Px, 40 * Px, 40 * Px, 40 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "Image2", -1, 516 * Px, 40 * Px, 40 * Px, 40 * Px, nullptr, {}, {.style = Style::Stretch}},
    // As wide as the films of a person below it: the caption with its count reads whole.
    {Kind::Frame, "Frame2", -1, 30 * Px, 134 * Px, 430 * Px, 214 * Px,
     "Liste des Films trouvés (recherche dans Titre et Titre Vo)"},
    {Kind::ListBox, "List1", -1, 8 * Px, 18 * Px, 414 * Px, 172 * Px, nullptr, {}, dans("Frame2", {.style = Style::Sorted | Style::Texts})},
    {Kind::Label, "Label1", -1, 8 * Px, 194 * Px, 414 * Px, 14 * Px, "Double clic = accès direct à la fiche du film", {},
     dans("Frame2", {.visible = false, .fore = RougeFonce, .style = Style::Transparent})},
    {Kind::Frame, "Frame1", -1, 466 * Px, 134 * Px, 210 * Px, 214 * Px, "Liste des acteurs"},
    {Kind::ListBox, "List2", -1, 8 * Px, 18 * Px, 194 * Px, 172 * Px, nullptr, {}, dans("Frame1", {.style = Style::Sorted | Style::Texts})},
    {Kind::Label, "Label4", -1, 8 * Px, 194 * Px, 194 * Px, 14 * Px, "Double clic = liste des films", {},
     dans("Frame1", {.visible = false, .fore = RougeFonce, .style = Style::Transparent})},
    {Kind::Frame, "Frame3", -1, 682 * Px, 134 * Px, 210 * Px, 106 * Px, "Liste des réalisateurs"},
    {Kind::ListBox, "List3", -1, 8 * Px, 18 * Px, 194 * Px, 68 * Px, nullptr, {}, dans("Frame3", {.style = Style::Sorted | Style::Texts})},
    {Kind::Label, "Label5", -1, 8 * Px, 88 * Px, 194 * Px, 14 * Px, "Double clic = liste des films", {},
     dans("Frame3", {.visible = false, .fore = RougeFonce, .style = Style::Transparent})},
    {Kind::Frame, "Frame4", -1, 682 * Px, 242 * Px, 210 * Px, 106 * Px, "Liste des compositeurs"},
    {Kind::ListBox, "List4", -1, 8 * Px, 18 * Px, 194 * Px, 68 * Px, nullptr, {}, dans("Frame4", {.style = Style::Sorted | Style::Texts})},
    {Kind::Label, "Label6", -1, 8 * Px, 88 * Px, 194 * Px, 14 * Px, "Double clic = liste des films", {},
     dans("Frame4", {.visible = false, .fore = RougeFonce, .style = Style::Transparent})},
    {Kind::Frame, "Frame5", -1, 30 * Px, 352 * Px, 430 * Px, 214 * Px, "Films de "},
    {Kind::ListBox, "List5", -1, 8 * Px, 18 * Px, 414 * Px, 172 * Px, nullptr, {}, dans("Frame5", {.style = Style::Sorted})},
    {Kind::Label, "Label3", -1, 8 * Px, 194 * Px, 414 * Px, 14 * Px, "Double clic = accès direct à la fiche du film", {},
     dans("Frame5", {.visible = false, .fore = RougeFonce, .style = Style::Transparent})},
    {Kind::Frame, "Frame7", -1, 466 * Px, 352 * Px, 426 * Px, 214 * Px, "Historique des films consultés"},
    {Kind::ListBox, "List6", -1, 8 * Px, 18 * Px, 300 * Px, 172 * Px, nullptr, {}, dans("Frame7")},
    {Kind::Label, "Label7", -1, 8 * Px, 194 * Px, 300 * Px, 14 * Px, "Double clic = accès direct à la fiche du film", {},
     dans("Frame7", {.fore = RougeFonce, .style = Style::Transparent})},
    {Kind::CommandButton, "Command1", -1, 314 * Px, 18 * Px, 104 * Px, 40 * Px, "Effacer l'historique", {}, dans("Frame7")},
    {Kind::Panel3D, "SSPanel1", -1, 0, (H - 44) * Px, L * Px, 44 * Px},
    {Kind::Label, "Label2", -1, 30 * Px, 14 * Px, 80 * Px, 16 * Px, "Recherche", Gras,
     dans("SSPanel1", {.visible = false, .style = Style::Transparent})},
    {Kind::ProgressBar, "Bar1", -1, 110 * Px, 12 * Px, 560 * Px, 20 * Px, nullptr, {},
     dans("SSPanel1", {.visible = false, .min = 1, .max = 2, .value = 1})},
    {Kind::PictureButton, "ButtonEx1", 1, (L - 140) * Px, 8 * Px, 120 * Px, 28 * Px, "Fermer", Gras,
     dans("SSPanel1", {.fore = RougeFonce, .back = Blanc, .style = Style::Cancel, .tooltip = "Ferme la fenêtre"})},
};

// For one item the "Liste des " prefix is dropped, so the caption is just the count and the word;
// from two items on the prefix comes first.
QString legende(const QString &mot, qsizetype n)
{
    return (n > 1 ? QStringLiteral("Liste des ") : QString()) + Francais::Nombre(n, mot);
}

// The list is taken by value so that the caller decides: the final results are moved in, while the
// first results shown during the search are passed as a copy and remain with the search.
void remplit(Forms::TextList *l, QStringList items) { l->setItems(std::move(items)); }

} // namespace

frmQuick::frmQuick() : Form(FormSpec{"frmQuick", "Recherche Rapide", L * Px, H * Px}, ControlesRapides)
{
    // The argument is the index given in the control table, not a position among the buttons.
    onClick(u"ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 2)
            ChercheFilms();
        else
            close();
    });
    onClick(u"Command1", [this](int) {
        ctl<QListWidget>(u"List6")->clear();
        // The file is removed as well as the rows; otherwise the next opening would load the same
        // history again. ChargeHST creates a new file when it finds none.
        QFile::remove(FichierHistorique());
        Dialogues::MsgBox(QStringLiteral("Historique effacé !"), Dialogues::vbInformation, QStringLiteral("Historique"));
    });
    for (int n : {1, 2}) {
        const QString nom = QStringLiteral("Image%1").arg(n);
        ctl<PictureBox>(nom)->setPicture(EmblemeHommage(n));
        onDoubleClick(nom, [](int) { DiaporamaHommage(); });
    }
    // One line of text each: the views size every item as the first instead of measuring each
    // of 100,000 titles at every layout. The films and names found are texts alone (no item
    // object for each of 100,000 rows).
    for (const char *n : {"List1", "List2", "List3", "List4"})
        ctl<Forms::TextList>(QString::fromLatin1(n))->setUniformItemSizes(true);
    ctl<QListWidget>(u"List5")->setUniformItemSizes(true);
    connect(ctl<Forms::TextList>(u"List1"), &Forms::TextList::rowDoubleClicked, this, [this] { choisit(QStringLiteral("List1")); });
    for (const char *n : {"List5", "List6"}) {
        const QString nom = QString::fromLatin1(n);
        // The name is captured by value because the loop variable is gone by the time a double
        // click arrives.
        connect(ctl<QListWidget>(nom), &QListWidget::itemDoubleClicked, this, [this, nom] { choisit(nom); });
    }
    connect(ctl<Forms::TextList>(u"List2"), &Forms::TextList::rowDoubleClicked, this, [this] { ListeFilmsActeur(); });
    connect(ctl<Forms::TextList>(u"List3"), &Forms::TextList::rowDoubleClicked, this, [this] { ListeFilmsRealCompo(1); });
    connect(ctl<Forms::TextList>(u"List4"), &Forms::TextList::rowDoubleClicked, this, [this] { ListeFilmsRealCompo(2); });
    auto *texte = ctl<QLineEdit>(u"Text1");
    // The button follows the trimmed text, so spaces alone leave it disabled. It starts disabled
    // in the control table, as the field is empty then and no change has been signalled.
    connect(texte, &QLineEdit::textChanged, this, [this](const QString &t) {
        Forms::setEnabled(control(u"ButtonEx1", 2), !t.trimmed().isEmpty());
    });
    texte->installEventFilter(this);
    // The box changes which fields are searched, so the results on show no longer match it and are
    // cleared, captions included.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::stateChanged, this, [this] { VideFen(); });
}

frmQuick::~frmQuick() = default;

// Replaces the last three characters of the base's file name, so the extension must have three
// letters: "films.mdb" gives "films.hst". No separator is inserted after RepData, which therefore
// has to end with one.
QString frmQuick::FichierHistorique()
{
    return RepData + FichierBase.left(FichierBase.size() - 3) + QStringLiteral("hst");
}

bool frmQuick::eventFilter(QObject *watched, QEvent *e)
{
    // Qt reports the main Enter key and the keypad's as two different keys, so both are tested.
    // Returning true consumes the key press: the line edit does not see it, and it cannot go on to
    // trigger anything else in the window.
    if (watched == control(u"Text1") && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ChercheFilms();
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void frmQuick::Form_Load()
{
    // The busy cursor set here stays on until the end of Form_Activate, which covers the loading
    // and the first layout.
    Editions::Sablier(Editions::SablierActif);
    // The readers in m_espace are opened from the base's path, for a base that is not foreign
    // only. ChercheRapide receives this workspace, and Form_Unload closes the readers.
    if (BaseFilms && !BaseFilms->isForeign())
        m_espace.OuvreLecteurs(BaseFilms->path());
    // Remembers the film that was current on entry. If the user closes without choosing,
    // Form_Unload seeks this title and so returns to the same film.
    if (RsFilms && RsFilms->hasCurrent())
        TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
    ChargeHST();
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    auto *barre = ctl<GradientBar>(u"ABar1");
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a title bar at 0 with a
    // height of 30 has its bottom at 29, and the side bar starts at 30. The bar is fitted after
    // HabilleFenetre, from the positions the title and bottom panel have by then.
    const int basTitre = control(u"imgTitleMain")->geometry().bottom() + 1;
    barre->setGeometry(0, basTitre, barre->width(), control(u"SSPanel1")->y() - basTitre);
}

void frmQuick::Form_Activate()
{
    MosaiqueFond(this, Pays().picture(QStringLiteral("fondbleuciel")));
    const QString etat = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("QuickSearch"));
    {
        // Ticking the box would emit stateChanged and run VideFen through the connection made in
        // the constructor. The signal is blocked and VideFen called once below instead, which also
        // covers the case where the stored state equals the current one and no signal would come.
        QSignalBlocker bloque(control(u"Check1"));
        ctl<QCheckBox>(u"Check1")->setChecked(etat.trimmed() == QLatin1String("1"));
    }
    VideFen();
    Editions::Sablier(Editions::SablierInactif);
    ctl<QLineEdit>(u"Text1")->selectAll();
    control(u"Text1")->setFocus();
}

void frmQuick::Form_QueryUnload(bool &cancel, UnloadMode)
{
    // Closing while the walk yields waits for its end.
    if (m_enCours) {
        // A close request can arrive from processEvents while ChercheFilms is still on the stack
        // and using the controls. It is refused and noted here, and ChercheFilms closes the window
        // once it has finished.
        m_fermerApres = true;
        cancel = true;
    }
}

void frmQuick::Form_Unload(bool &)
{
    // Form_Activate ticks the box only when it reads "1"; a missing or different value leaves it
    // unticked.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("QuickSearch"),
                                     ctl<QCheckBox>(u"Check1")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (RsFilms) {
        // The seek compares its key with the current index, so the index has to be chosen first.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {TitreEnCours});
        if (RsFilms->noMatch()) {
            Dialogues::MsgBox(QStringLiteral("Film non trouvé."), Dialogues::vbExclamation, QStringLiteral("Cinaria Velta"));
            // An empty table has no first record to move to, so it is left alone. Otherwise the
            // first film becomes the current one, and TitreEnCours is changed with it so that the
            // title and the recordset agree.
            if (RsFilms->recordCount() > 0) {
                RsFilms->moveFirst();
                TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
            }
        }
    }
    RegistreVideotheque::SauvePosition(this);
    m_espace.FermeLecteurs();
}

void frmQuick::choisit(const QString &liste)
{
    // While a search runs its lists are still being replaced, and a close would be put off anyway,
    // so a double click is ignored.
    if (m_enCours)
        return;
    // A film without a title is a row too: the current row counts, not its text.
    if (auto *t = ctlIfAny<Forms::TextList>(liste)) {
        if (t->currentRow() < 0)
            return;
        TitreEnCours = t->currentText();
    } else {
        auto *l = ctl<QListWidget>(liste);
        if (!l->currentItem())
            return;
        TitreEnCours = l->currentItem()->text();
    }
    close();
}

void frmQuick::ChargeHST()
{
    auto *l = ctl<QListWidget>(u"List6");
    l->clear();
    const QString chemin = FichierHistorique();
    QFile f(chemin);
    // A missing history is created with one line holding a space, so the read below finds a file.
    // If it cannot be created, the read decides what happens next.
    if (!f.exists()) {
        if (f.open(QIODevice::WriteOnly))
            f.write(" \r\n");
        f.close();
    }
    // The size is capped before the content is split into rows. When the read does not succeed,
    // the list stays empty, as it was cleared above.
    const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, Systeme::TailleMaxCompagnon);
    if (!lue.ok())
        return;
    QString texte = Basic::LitTexte(lue.octets);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lignes = texte.split(QLatin1Char('\n'));
    // A file whose last line ends with a line break yields one empty piece after it: "A\r\nB\r\n"
    // splits into "A", "B" and "". Only that last piece is dropped; blank lines further up remain
    // as rows.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    l->addItems(lignes);
}

// Puts the window back to its state before a search: empty results, hints hidden, captions without
// counts. The history list and its hint Label7 are left out because they do not depend on the
// search.
void frmQuick::VideFen()
{
    for (const char *n : {"List1", "List2", "List3", "List4"})
        ctl<Forms::TextList>(QString::fromLatin1(n))->clear();
    ctl<QListWidget>(u"List5")->clear();
    for (const char *n : {"Label1", "Label3", "Label4", "Label5", "Label6"})
        Forms::setVisible(control(QString::fromLatin1(n)), false);
    Forms::setText(control(u"Frame1"), QStringLiteral("Liste des acteurs"));
    Forms::setText(control(u"Frame2"), ctl<QCheckBox>(u"Check1")->isChecked()
                                           ? QStringLiteral("Liste des Films trouvés")
                                           : QStringLiteral("Liste des Films trouvés (recherche dans Titre et Titre Vo)"));
    Forms::setText(control(u"Frame3"), QStringLiteral("Liste des réalisateurs"));
    Forms::setText(control(u"Frame4"), QStringLiteral("Liste des compositeurs"));
    Forms::setText(control(u"Frame5"), QStringLiteral("Films de "));
}

void frmQuick::ChercheFilms()
{
    // The walk lets the window paint: a second Enter or click meanwhile starts nothing.
    if (m_enCours || !BaseFilms)
        return;
    // Set before anything that can let events through, and cleared only once the lists and the bar
    // are final.
    m_enCours = true;
    Editions::Sablier(Editions::SablierActif);
    Forms::setVisible(control(u"Label2"), true);
    VideFen();
    auto *barre = ctl<TextProgressBar>(u"Bar1");
    Forms::setVisible(barre, true);
    // Kept outside the try block because the lists and captions are filled from it afterwards.
    TrouvesRapides r;
    QElapsedTimer depuis;
    try {
        // The walk reads the whole film table once: its pages are not kept after it.
        CacheTenu cache(*BaseFilms);
        // The window's own tables, and its names sorted as its lists show them.
        r = ChercheRapide(*BaseFilms, Forms::text(control(u"Text1")), ctl<QCheckBox>(u"Check1")->isChecked(),
                          [barre, &depuis](int) {
                              // Events go through often enough for the window to answer, not at
                              // every few hundred films (each time the bar is painted again).
                              if (depuis.isValid() && depuis.elapsed() < MsEntreEvenements)
                                  return;
                              // The timer is not valid until its first start, so the first call
                              // passes straight through and paints the bar. Later calls return at
                              // once until MsEntreEvenements has elapsed, counted from the last
                              // one that went through.
                              depuis.start();
                              // The films kept are not known ahead: the bar turns over.
                              barre->setValue(barre->value() == 1 ? 2 : 1);
                              QCoreApplication::processEvents();
                          },
                          [this](const TrouvesRapides &premiers) {
                              // The first films and names while the rest is read, painted at
                              // once rather than at the next look at the time.
                              const std::pair<const char16_t *, const QStringList *> listes[] = {
                                  {u"List1", &premiers.films},
                                  {u"List2", &premiers.acteurs},
                                  {u"List3", &premiers.realisateurs},
                                  {u"List4", &premiers.compositeurs}};
                              for (const auto &[nom, items] : listes) {
                                  auto *l = ctl<Forms::TextList>(nom);
                                  remplit(l, *items);
                                  // The layout is done at once and the viewport repainted
                                  // directly, because a plain update would wait for the event
                                  // loop, which does not run freely during the search.
                                  l->doItemsLayout();
                                  l->viewport()->repaint();
                              }
                              QCoreApplication::processEvents();
                          },
                          {.espace = &m_espace, .nomsTries = true, .filmsEnOrdreTexte = true});
    } catch (const cv::Error &) {
        // An unreadable table ends the walk with what was found.
    }
    // The lists take the names as they are (a copy would be sorted in their place).
    const qsizetype films = r.films.size();
    remplit(ctl<Forms::TextList>(u"List1"), std::move(r.films));
    remplit(ctl<Forms::TextList>(u"List2"), std::move(r.acteurs));
    remplit(ctl<Forms::TextList>(u"List3"), std::move(r.realisateurs));
    remplit(ctl<Forms::TextList>(u"List4"), std::move(r.compositeurs));
    if (films > 0) {
        Forms::setVisible(control(u"Label1"), true);
        Forms::setText(control(u"Frame2"), QStringLiteral("Liste ")
                                               + Francais::DesNombre(films, QStringLiteral("film trouvé"),
                                                                     QStringLiteral("films trouvés"))
                                               + QStringLiteral(" (recherche dans Titre et Titre Vo)"));
    }
    legendesPersonnes();
    Forms::setVisible(control(u"Label2"), false);
    Forms::setVisible(barre, false);
    // Back to the low end, so the next search starts from the value the control table gives.
    barre->setValue(1);
    ctl<QLineEdit>(u"Text1")->selectAll();
    control(u"Text1")->setFocus();
    Editions::Sablier(Editions::SablierInactif);
    m_enCours = false;
    // Carries out a close refused by Form_QueryUnload. m_enCours has to be false by now, or
    // close() would be refused again; the request is cleared first so it cannot apply to a later
    // search.
    if (m_fermerApres) {
        m_fermerApres = false;
        close();
    }
}

// Reads the counts from the lists, so it must run after they are filled. A list with no names
// keeps the plain caption set by VideFen, and its double-click hint stays hidden.
void frmQuick::legendesPersonnes()
{
    const std::tuple<const char *, const char *, const char *, const char *> personnes[] = {
        {"List2", "Frame1", "Label4", "acteur"},
        {"List3", "Frame3", "Label5", "réalisateur"},
        {"List4", "Frame4", "Label6", "compositeur"}};
    for (auto [liste, cadre, aide, mot] : personnes) {
        const int n = ctl<Forms::TextList>(QString::fromLatin1(liste))->count();
        if (n == 0)
            continue;
        Forms::setVisible(control(QString::fromLatin1(aide)), true);
        // The word is decoded as UTF-8 because "réalisateur" has an accent: read as Latin-1, the
        // two bytes of "é" would become two wrong characters. Control names are plain ASCII, so
        // Latin-1 suits them.
        Forms::setText(control(QString::fromLatin1(cadre)), legende(QString::fromUtf8(mot), n));
    }
}

void frmQuick::ListeFilmsActeur()
{
    auto *l = ctl<Forms::TextList>(u"List2");
    if (l->currentRow() < 0 || !BaseFilms)
        return;
    const QString nom = l->currentText().trimmed();
    auto *films = ctl<QListWidget>(u"List5");
    films->clear();
    // A provisional caption for the time of the query; the one with the count replaces it at the
    // end.
    Forms::setText(control(u"Frame5"), QStringLiteral("Liste des films de : ") + nom);
    try {
        // The name is a bound value, so an apostrophe in it cannot break the query.
        auto rs = BaseFilms->openRecordset(QStringLiteral("select titre, nom from listact where nom = ? order by titre"),
                                           Dao::RecordsetType::Snapshot, {nom});
        for (; !rs->eof(); rs->moveNext()) {
            // The names are the same name only as written.
            if (rs->value(QStringLiteral("nom")).toString() != nom)
                continue;
            films->addItem(rs->value(QStringLiteral("titre")).toString());
            Forms::setVisible(control(u"Label3"), true);
        }
    } catch (const cv::Error &e) {
        // Rows already added stay in the list, and the caption below counts just those.
        Dialogues::MsgBox(e.description(), Dialogues::vbExclamation, QStringLiteral("Recherche Rapide"));
    }
    Forms::setText(control(u"Frame5"), QStringLiteral("Liste ")
                                           + Francais::DesNombre(films->count(), QStringLiteral("film"))
                                           + QStringLiteral(" de : ") + nom);
}

// A genre of 1 means directors, read from List3; any other value means composers, read from List4.
// Both roles have two columns in movie, so the name is bound twice, and a film matching in both
// columns still comes back as one row.
void frmQuick::ListeFilmsRealCompo(int genre)
{
    auto *l = ctl<Forms::TextList>(genre == 1 ? u"List3" : u"List4");
    if (l->currentRow() < 0 || !BaseFilms)
        return;
    const QString nom = l->currentText().trimmed();
    auto *films = ctl<QListWidget>(u"List5");
    films->clear();
    Forms::setText(control(u"Frame5"), QStringLiteral("Liste des films de : ") + nom);
    const QString sql = genre == 1
                            ? QStringLiteral("select titre from movie where real = ? or real2 = ? order by titre")
                            : QStringLiteral("select titre from movie where compositeur = ? or compo2 = ? order by titre");
    try {
        auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, {nom, nom});
        for (; !rs->eof(); rs->moveNext())
            films->addItem(rs->value(QStringLiteral("titre")).toString());
    } catch (const cv::Error &) {
        // Unlike the actors' list, a partial result is dropped here without a message, so the
        // caption then counts zero films.
        films->clear();
    }
    Forms::setText(
        control(u"Frame5"),
        QStringLiteral("Liste ") + Francais::DesNombre(films->count(), QStringLiteral("film")) + QLatin1Char(' ')
            + (genre == 1 ? QStringLiteral("du réalisateur : ") : QStringLiteral("du compositeur : ")) + nom);
}

} // namespace Videotheque

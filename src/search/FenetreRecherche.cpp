/*
 * Runs the multi-criteria film search window. Its controls are read into a Criteres value,
 * ConstruitRequete turns that into a statement with parameters, and ouvreResultat opens them as
 * the recordset behind the title list. A change of sort rewrites the kept statement and takes the
 * same path again. From a result, the user can hand the selection to the main window, print it, or
 * export it to a new base, a text list or a workbook. Many reactions wired in branche also run
 * when the program itself changes a control, so clearing and filling the controls depend on the
 * order of the assignments.
 */
#include "FenetreRecherche.h"

#include "ExportRecherche.h"
#include "FenetreRechercheTable.h"
#include "Francais.h"
#include "ItemsRecherche.h"
#include "RequeteRecherche.h"

#include "Base.h"
#include "Bornes.h"
#include "Bruitage.h"
#include "Config.h"
#include "Fenetres.h"
#include "Maintenance.h"
#include "NavigationHistorique.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Selection.h"
#include "Series.h"
#include "Videotheque.h"

#include "Cadence.h"
#include "LockFile.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Pictures.h"
#include "Recordset.h"
#include "RecordsetModel.h"
#include "Systeme.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

namespace Videotheque {

using namespace Dialogues;
using namespace Recherche;

namespace {

const QString TitreRecherche = QStringLiteral("Recherche Multi-critères");
const QString TitreCreation = QStringLiteral("Création de la nouvelle base de données");
// How long the export waits for the maintenance program's regeneration of the new base.
constexpr int DelaiExportMs = 30 * 60 * 1000;
// The time between two paints of the export's bar.
constexpr int MsEntreProgressions = 125;

// The medium boxes, the controls each enables and the bounds it fills.
struct Panneau
{
    // The name of the check box is also the key activePanneau compares. FilmsDivX has no entry
    // here, because basculeSupport handles that panel itself.
    const char *boite;
    QStringList controles; // "Name" or "Name(i)"
    // The numbers passed to BornesRecherche for the panel's two date boxes. Each is the index of
    // its Text1 box plus one: Text1(8) and Text1(9) of the K7 panel go with 9 and 10. Keep the two
    // in step when adding a panel.
    short bornes[2];
    const char *curseur;  // rating slider, or null
    const char *etiquette;
};

// One table serves both the wiring in branche and the enabling in activePanneau, so a control
// added to a medium panel has to be listed here to follow its box. It is built at the first call
// and the same vector is returned afterwards.
const std::vector<Panneau> &Panneaux()
{
    static const std::vector<Panneau> p{
        {"K7",
         {"NumK7(0)", "NumK7(1)", "VN", "VL", "List1", "List2", "List3", "List4", "VoK7", "Text1(8)", "Text1(9)"},
         {9, 10},
         nullptr,
         nullptr},
        {"CDV", {"NumCDV(0)", "NumCDV(1)", "List10", "List11", "List12", "Text1(10)", "Text1(11)", "VoCDV"}, {11, 12},
         nullptr, nullptr},
        {"DVD",
         {"NumDVD(0)", "NumDVD(1)", "DvdZone", "DVDBonus", "List5", "List6", "List7", "List8", "List9", "List24",
          "Slider1", "Label15", "Text1(2)", "Text1(3)"},
         {3, 4},
         "Slider1",
         "Label15"},
        {"DVDBR",
         {"NUMDVDBR(0)", "NUMDVDBR(1)", "DvdZoneBR", "DVDBonusBR", "List13", "List14", "List15", "List16", "List17",
          "DVDBRPal", "DVDBRNtsc", "DVDBR3D", "DVDBR4K", "Slider2", "Label16", "Text1(4)", "Text1(5)"},
         {5, 6},
         "Slider2",
         "Label16"},
        {"DVDHD",
         {"NUMDVDHD(0)", "NUMDVDHD(1)", "DvdZoneHD", "DVDBonusHD", "List18", "List19", "List20", "List21", "List22",
          "DVDHDPal", "DVDHDNtsc", "Slider3", "Label17", "Text1(6)", "Text1(7)"},
         {7, 8},
         "Slider3",
         "Label17"},
    };
    return p;
}

// "Text1(8)" -> name and index.
std::pair<QString, int> nomIndex(const QString &c)
{
    // For "Text1(10)" the parenthesis is at 5 and the size is 9, so the index is the 9 - 5 - 2 = 2
    // characters from position 6, giving 10. A name without a parenthesis gets -1, the value this
    // window uses for a control that has no index.
    const qsizetype p = c.indexOf(QLatin1Char('('));
    if (p < 0)
        return {c, -1};
    return {c.left(p), c.mid(p + 1, c.size() - p - 2).toInt()};
}

// Returns the chosen rows in rising order, and an empty list for a null pointer. Two tests are
// needed because the lists show a choice in two ways: a ticked box in the ordinary ones, a
// selected row in List23, whose items are given no check state and so read as unchecked.
QList<int> cochees(const QListWidget *l)
{
    QList<int> r;
    for (int i = 0; l && i < l->count(); ++i) {
        if (l->item(i)->checkState() == Qt::Checked || l->item(i)->isSelected())
            r << i;
    }
    return r;
}

// A value changed by program runs the same reaction as a change by the user.
void coche(QCheckBox *c, bool etat)
{
    if (c)
        c->setChecked(etat);
}

// Reads a from/to pair held by two neighbouring controls of one array: with "Text1" and 8, the
// start comes from Text1(8) and the end from Text1(9). The tags travel with the texts, so whoever
// builds the query gets both what is displayed and what was stored beside it.
Plage plage(const Forms::Form &f, const QString &nom, int bas)
{
    QWidget *a = f.control(nom, bas), *b = f.control(nom, bas + 1);
    return {Forms::text(a), Forms::text(b), Forms::tag(a), Forms::tag(b)};
}

// The export panel's bar follows an export ("3/120") a few times a second and at its last
// film: painting it for every film cost more than writing the film.
Progres progression(Forms::TextProgressBar *barre)
{
    // The lambda is mutable because the cadence keeps its state between calls. The flag passed to
    // due is true from the last film on, so the bar ends on "120/120" even if it was painted a
    // moment before. The bar is held by plain pointer and must outlive the export.
    return [barre, cadence = Forms::Cadence(MsEntreProgressions)](int rang, int total) mutable {
        if (!cadence.due(rang >= total))
            return;
        barre->setRange(0, total);
        barre->setValue(rang);
        barre->setText(QStringLiteral("%1/%2").arg(rang).arg(total));
        // The export runs inside the click handler without going back to the event loop, so a mere
        // update request would wait until the end; repaint draws at once.
        barre->repaint();
    };
}

// The label, not the slider, tells whether a rating was asked. A slider never moved leaves its
// label empty and gives no value, while one moved to 4 and back to 0 reads "0/10" and gives a
// rating of 0.
std::optional<int> noteTechnique(const Forms::Form &f, const char *curseur, const char *etiquette)
{
    if (Forms::text(f.control(QString::fromLatin1(etiquette))).trimmed().isEmpty())
        return std::nullopt;
    return f.ctl<QSlider>(QString::fromLatin1(curseur))->value();
}

} // namespace

frmrecherche::frmrecherche()
    : Form(Forms::FormSpec{"frmrecherche", "Recherche Multi-Critères", RechercheTable::Largeur, RechercheTable::Hauteur},
           RechercheTable::Controles())
{
    // The reactions are connected before Form_Load fills the lists and combos, so they can run
    // while the window is still being set up. That is why the handlers that read date bounds test
    // BaseFilms first.
    branche();
}

// The models belong to members, which are destroyed after this body but before the base class that
// holds the controls. Detaching them here keeps the two lists from outliving a model they still
// point to.
frmrecherche::~frmrecherche()
{
    if (auto *l = ctlIfAny<QListView>(u"DBList1"))
        l->setModel(nullptr);
    if (auto *l = ctlIfAny<QListView>(u"DBList2"))
        l->setModel(nullptr);
}

void frmrecherche::Enregistre()
{
    // The window is built anew at each opening and destroyed when its modal run ends. Criteria
    // therefore survive from one opening to the next only through what SauveInfosRecherche stores,
    // not through members.
    EnregistreFenetre(QStringLiteral("frmrecherche"), [] {
        frmrecherche fenetre;
        fenetre.showModal();
    });
}

// Writes each chosen row as two digits, one after the other without a separator: rows 0, 3 and 12
// give "000312". The format holds while row numbers stay below 100, since a third digit would
// shift every pair CocheListe reads after it.
QString frmrecherche::Analyse(const QListWidget *liste)
{
    QString r;
    for (int i : cochees(liste))
        r += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// The reverse of Analyse: "000312" ticks rows 0, 3 and 12. It only adds ticks, so a list that may
// already hold some has to be cleared beforehand. Fewer than two characters mean that nothing was
// stored.
void frmrecherche::CocheListe(QListWidget *liste, const QString &codes)
{
    if (!liste || codes.size() < 2)
        return;
    for (qsizetype p = 0; p < codes.size(); p += 2) {
        bool ok = false;
        const int i = codes.mid(p, 2).toInt(&ok);
        // A stored value that names no item is left alone.
        if (ok && i >= 0 && i < liste->count())
            liste->item(i)->setCheckState(Qt::Checked);
    }
}

void frmrecherche::branche()
{
    onClick(u"ButtonEx1", [this](int i) { ButtonEx1_Click(i); });
    // The zone numbers are positions in the tables of ChoixNom and choisitNom: 1 directors, 2
    // actors, 3 composers, 4 genres, 5 countries. They do not follow the button numbers, as
    // Command2 is zone 1 and Command1 is zone 2.
    const std::pair<const char *, int> boutonsNoms[] = {{"Command2", 1}, {"Command1", 2}, {"Command3", 3},
                                                        {"Command4", 4}, {"Command5", 5}};
    // The zone is copied into a variable of the lambda's own, because a structured binding cannot
    // be captured by its plain name before C++20.
    for (auto [bouton, zone] : boutonsNoms)
        onClick(QString::fromLatin1(bouton), [this, zone = zone](int) { ChoixNom(zone); });
    for (const Panneau &p : Panneaux()) {
        const QString nom = QString::fromLatin1(p.boite);
        connect(ctl<QCheckBox>(nom), &QCheckBox::toggled, this, [this, nom] { basculeSupport(nom); });
    }
    connect(ctl<QCheckBox>(u"FilmsDivX"), &QCheckBox::toggled, this, [this] { basculeSupport(QStringLiteral("FilmsDivX")); });
    // Either box is enough to open List25, so both run the same test over the two states. When
    // basculeSupport unticks them, the list is closed again through this path.
    for (const char *n : {"FilmsDivXHD", "DivXHDLight"}) {
        connect(ctl<QCheckBox>(QString::fromLatin1(n)), &QCheckBox::toggled, this, [this] {
            const bool un = ctl<QCheckBox>(u"FilmsDivXHD")->isChecked() || ctl<QCheckBox>(u"DivXHDLight")->isChecked();
            Forms::setEnabled(control(u"List25"), un);
        });
    }
    // The link works in one direction but on both changes: unticking FilmsAvecAffiche ticks
    // FilmsSansAffiche. Code that wants both off must clear FilmsAvecAffiche first and
    // FilmsSansAffiche after it, as VideFiche does.
    connect(ctl<QCheckBox>(u"FilmsAvecAffiche"), &QCheckBox::toggled, this,
            [this](bool avec) { ctl<QCheckBox>(u"FilmsSansAffiche")->setChecked(!avec); });
    // Ticking the general trailer box clears the three boxes that name a source. Nothing is wired
    // the other way, so ticking a source afterwards leaves FilmsBa as it is.
    connect(ctl<QCheckBox>(u"FilmsBa"), &QCheckBox::toggled, this, [this](bool avec) {
        if (avec)
            for (const char *n : {"BaAllocine", "BaYoutube", "BaLocale"})
                ctl<QCheckBox>(QString::fromLatin1(n))->setChecked(false);
    });
    // Entry 0 stands for no choice, so pictures are numbered one lower than entries: entry 3 shows
    // picture 2 and stores the tag "3". LitCriteres reads the criterion from that tag and not from
    // the combo, hence the "-1" stored when nothing is chosen.
    connect(ctl<QComboBox>(u"ComboPg"), &QComboBox::currentIndexChanged, this, [this](int i) {
        auto *image = ctl<Forms::PictureBox>(u"ImagePG");
        if (i <= 0) {
            image->setPicture({});
            Forms::setTag(image, QStringLiteral("-1"));
        } else {
            image->setPicture(Forms::Pays().picture(QStringLiteral("pg"), i - 1));
            Forms::setTag(image, QString::number(i));
        }
    });
    // The signal is activated, not currentIndexChanged: it is sent when the user picks an entry,
    // so filling or clearing the combo from the program does not bring up this message.
    connect(ctl<QComboBox>(u"recnb"), &QComboBox::activated, this, [](int i) {
        if (i == 3)
            MsgBox(QStringLiteral("Cette option ne sera prise en compte qu'en cas de sélection d'un support."),
                   vbInformation, QStringLiteral("Option : Colorisé"));
    });
    // Connecting one of the two buttons is enough, since toggled is sent when it goes on and when
    // it goes off. Connecting Option2(1) as well would read the bounds twice for one change.
    connect(ctl<QRadioButton>(u"Option2", 0), &QRadioButton::toggled, this, [this](bool creation) {
        if (BaseFilms)
            BornesRecherche(*this, creation ? 1 : 2);
    });
    const std::pair<const char *, const char *> curseurs[] = {{"Slider1", "Label15"}, {"Slider2", "Label16"},
                                                              {"Slider3", "Label17"}};
    for (auto [curseur, etiquette] : curseurs) {
        QWidget *e = control(QString::fromLatin1(etiquette));
        connect(ctl<QSlider>(QString::fromLatin1(curseur)), &QSlider::valueChanged, this,
                [e](int v) { Forms::setText(e, QString::number(v) + QStringLiteral("/10")); });
    }
    // Setting the value writes the number into Label14, which is where LitCriteres takes the
    // rating from. A return to 0 thus leaves "0" there, and code that wants no rating must empty
    // the label after moving the spin box. The clamp keeps the index inside the star captions 0 to
    // 5.
    connect(ctl<QSpinBox>(u"UpDown1"), &QSpinBox::valueChanged, this, [this](int v) {
        Forms::setText(control(u"Label14"), QString::number(v));
        Forms::setText(control(u"LblNotes"), LibellesEtoiles[size_t(std::clamp(v, 0, 5))]);
    });
    auto *onglets = ctl<QTabBar>(u"SSTab1");
    // The tabs are added before the signal is connected, because the first one added becomes
    // current at once and would otherwise already run selectionneOnglet. Their order is that of
    // the Onglet pages 0 to 5.
    for (const char *t : {" DVD", "Blu-ray", " DVD HD", " K7 ", " CDV ", "DivX"})
        onglets->addTab(QString::fromUtf8(t));
    connect(onglets, &QTabBar::currentChanged, this, [this](int i) { selectionneOnglet(i); });

    // Key filters.
    auto filtre = [this](const QString &nom, int index, const QString &motif) {
        // The validator is a child of its edit and goes with it. The patterns end in a star, so an
        // empty box is accepted, and they limit the characters rather than the shape: "1//2"
        // passes in a date box and is caught later by quitteDate.
        auto *e = ctl<QLineEdit>(nom, index);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(motif), e));
    };
    for (const char *n : {"NumK7", "NumCDV", "NumDVD", "NUMDVDBR", "NUMDVDHD"})
        for (int i : {0, 1}) {
            filtre(QString::fromLatin1(n), i, QStringLiteral("[0-9]*"));
            m_sansRetourArriere << control(QString::fromLatin1(n), i);
        }
    for (int i : {0, 1}) {
        filtre(QStringLiteral("recan"), i, QStringLiteral("[0-9:;]*"));
        m_sansRetourArriere << control(u"recan", i);
    }
    for (QObject *o : std::as_const(m_sansRetourArriere))
        o->installEventFilter(this);
    for (int i = 0; i <= 13; ++i) {
        filtre(QStringLiteral("Text1"), i, QStringLiteral("[0-9/]*"));
        control(u"Text1", i)->installEventFilter(this);
    }
    filtre(QStringLiteral("tNewDB"), -1, QStringLiteral("[A-Za-z0-9]*"));
    for (const char *n : {"reccletitre", "tNewDB"}) {
        auto *e = ctl<QLineEdit>(QString::fromLatin1(n));
        // textEdited is sent for typing but not for setText, so rewriting the text here does not
        // call the handler again. setText moves the cursor to the end, so it is put back; without
        // that, a letter typed in the middle of a word would throw the next one to its end.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        });
    }
    // The result list's sort menu, the name picker's choice and leave.
    auto *resultat = ctl<QListView>(u"DBList1");
    resultat->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the position given is relative to the viewport, so the viewport does
    // the conversion to screen coordinates, not the list itself.
    connect(resultat, &QWidget::customContextMenuRequested, this,
            [this, resultat](const QPoint &p) { menuTri(resultat->viewport()->mapToGlobal(p)); });
    auto *noms = ctl<QListView>(u"DBList2");
    connect(noms, &QListView::doubleClicked, this, [this] { choisitNom(); });
    noms->installEventFilter(this);
    // A change of choice sends two signals, one from the button going off and one from the button
    // coming on. The first is dropped, and the second restyles all three buttons, so the outcome
    // does not depend on which arrives first. The name and the five options concern the new base
    // and are open for button 0 alone.
    for (int i = 0; i < 3; ++i)
        connect(ctl<QRadioButton>(u"Option1", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            for (int k = 0; k < 3; ++k) {
                auto *o = ctl<QRadioButton>(u"Option1", k);
                QFont f = o->font();
                f.setBold(k == i);
                o->setFont(f);
                o->setStyleSheet(k == i ? QStringLiteral("color: #000080") : QString());
            }
            for (const char *n : {"tNewDB", "Check1", "Check2", "Check3", "Check4", "Check5"})
                Forms::setEnabled(control(QString::fromLatin1(n)), i == 0);
        });
}

// Returning true swallows the event, which is how Backspace is withheld from the number and year
// boxes. The remaining branches watch without consuming, apart from Return in the name picker, and
// end in the base class filter.
bool frmrecherche::eventFilter(QObject *watched, QEvent *e)
{
    // The number and year boxes take digits only: Backspace is no digit (Delete and typing
    // over a selection still change them).
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Backspace
        && m_sansRetourArriere.contains(watched))
        return true;
    // The flag is raised while quitteDate gives the focus back. That move can take the focus from
    // another Text1 box, which would otherwise be judged in its turn although the user did not
    // leave it by choice.
    if (e->type() == QEvent::FocusOut && !m_rendFocusDate && Forms::controlName(watched) == QLatin1String("Text1")) {
        // Another window coming over this one (a message, a menu) leaves no box.
        const Qt::FocusReason raison = static_cast<QFocusEvent *>(e)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
            // Judged once the focus change is over, or by the button clicked to leave it.
            m_dateQuittee = qobject_cast<QLineEdit *>(watched);
            QMetaObject::invokeMethod(this, [this] { quitteDate(); }, Qt::QueuedConnection);
        }
    }
    // Return is consumed once the name is taken, so it does not go on to the list. Losing the
    // focus closes the picker without taking a name, which is why ChoixNom must give the list the
    // focus when it opens the panel.
    if (watched == control(u"DBList2")) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Return) {
            choisitNom();
            return true;
        }
        if (e->type() == QEvent::FocusOut && Forms::isVisible(control(u"SSPanel8")))
            Forms::setVisible(control(u"SSPanel8"), false);
    }
    return Form::eventFilter(watched, e);
}

// The date box left last: its text, blanks trimmed, has the form jj/mm/aaaa or the box takes
// the focus back (the digits are judged by the search). False when it was refused.
bool frmrecherche::quitteDate()
{
    // This runs from the queued call and again from ButtonEx1_Click, whichever comes first. The
    // remembered box is cleared once judged, so the later call finds nothing and the message is
    // shown once.
    QLineEdit *date = m_dateQuittee;
    // There is nothing to judge when no box was left, when the box has the focus again, or when it
    // was hidden or disabled meanwhile, for example because its medium box was unticked: a message
    // could not put the user back into it.
    if (!date || !date->isVisible() || !date->isEnabled() || date->hasFocus()) {
        m_dateQuittee.clear();
        return true;
    }
    // Another message is up: this one waits for it.
    if (QWidget *boite = QApplication::activeModalWidget(); boite && boite != this) {
        // The box stays remembered and is judged at a later try, 50 ms on. Until then the answer
        // is true, so a caller is not held back by a judgement still to come. With this window as
        // context, the timer does nothing once the window is gone.
        QTimer::singleShot(50, this, [this] { quitteDate(); });
        return true;
    }
    m_dateQuittee.clear();
    const QString t = date->text().trimmed();
    // Only the length and the two slashes count. "01/12/2014" passes with ten characters and
    // slashes at 2 and 5, "1/12/2014" has nine and is refused, and so is an empty box.
    // "99/99/9999" passes here.
    if (t.size() == 10 && t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/'))
        return true;
    MsgBox(QStringLiteral("Format date : jj/mm/aaaa (exemple '01/12/2014')"), vbInformation,
           QStringLiteral("Saisie du jour"));
    m_rendFocusDate = true;
    date->setFocus(Qt::OtherFocusReason);
    date->selectAll();
    m_rendFocusDate = false;
    return false;
}

void frmrecherche::selectionneOnglet(int index)
{
    for (int o = 0; o < 6; ++o)
        Forms::setVisible(control(u"Onglet", o), o == index);
}

// Fills the controls that do not depend on a search. The items must be in the lists before
// placeListes measures them, and the two panels that appear on demand, the name picker and the
// export options, start hidden.
void frmrecherche::Form_Load()
{
    RelireSelection = false;
    m_retourImpression = false;
    m_tri = Tri::Titre;
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    auto *barre = ctl<Forms::GradientBar>(u"ABar1");
    // QRect's bottom is the last row inside the rectangle, hence the 1 added: a title at 0 that is
    // 30 high has its bottom at 29 and the bar starts at 30. The bar then fills the space down to
    // SSPanel9.
    const int basTitre = control(u"imgTitleMain")->geometry().bottom() + 1;
    barre->setGeometry(0, basTitre, barre->width(), control(u"SSPanel9")->y() - basTitre);

    // Item lists, each item with its check box (List23: one choice).
    for (int n = 1; n <= 26; ++n) {
        auto *l = ctl<QListWidget>(QStringLiteral("List%1").arg(n));
        l->clear();
        // List23 takes a single row by selection. The others forbid selection and take ticks
        // instead. The check state given below is what makes an item show a box, and cochees and
        // placeListes rely on its absence in List23.
        const bool unique = n == 23;
        l->setSelectionMode(unique ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
        for (const QString &item : ItemsListe(QStringLiteral("List%1").arg(n))) {
            auto *i = new QListWidgetItem(item, l);
            if (!unique)
                i->setCheckState(Qt::Unchecked);
        }
    }
    placeListes();
    ctl<QComboBox>(u"ComboPg")->addItems(ItemsClassification());
    ctl<QComboBox>(u"recnb")->addItems(ItemsCouleur());
    ChargeComboMusique(*this, 0);
    // The blank entry put first stands for no disc chosen, and VideFiche returns to it by index 0.
    // It has to be inserted after the combo is loaded, and the same goes for Combocd.
    ctl<QComboBox>(u"Combomus")->insertItem(0, QStringLiteral(" "));
    ChargeComboCD(*this, 0);
    ctl<QComboBox>(u"Combocd")->insertItem(0, QStringLiteral(" "));
    ctl<QComboBox>(u"recnb")->setCurrentIndex(0);
    Forms::setVisible(control(u"SSPanel6"), false);
    Forms::setVisible(control(u"SSPanel8"), false);
    // The panels' captions head them, above their lists.
    for (const char *n : {"SSPanel2", "SSPanel8", "SSPanel6"})
        ctl<Forms::Panel3D>(QString::fromLatin1(n))->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void frmrecherche::Form_Activate()
{
    MosaiqueFond(this, Forms::Pays().picture(QStringLiteral("fondbleuciel")));
    // The criteria are restored when the window first shows. Coming back from the print
    // window, or from a message or a file chooser of its own, keeps them and the result: the
    // exports would otherwise find no result behind the chooser they asked.
    if (m_retourImpression) {
        m_retourImpression = false;
    } else if (!m_activee) {
        RecupInfosRecherche();
        // These three buttons work on a result: 4 passes it to the main window, 5 opens the export
        // panel and 8 prints it. Restored criteria are not yet a search, so the buttons stay off
        // until montreResultat turns them on.
        for (int i : {4, 5, 8})
            Forms::setEnabled(control(u"ButtonEx1", i), false);
    }
    m_activee = true;
    Editions::Sablier(Editions::SablierInactif);
}

// The parameter is left alone, so closing is not refused from here. The list lets go of its model
// before the model is destroyed, and the model goes before the recordset.
void frmrecherche::Form_Unload(bool &)
{
    // The search window opens centred each time: it keeps no position.
    ListeDeRecherche = false;
    if (auto *l = ctl<QListView>(u"DBList1"))
        l->setModel(nullptr);
    m_modele.reset();
    m_resultat.reset();
}

// Opens or closes the controls of one medium according to the Panneaux table. A name without an
// entry changes nothing, which is what happens when VideFiche passes FilmsDivX.
void frmrecherche::activePanneau(const QString &boite, bool actif)
{
    for (const Panneau &p : Panneaux()) {
        if (boite != QLatin1String(p.boite))
            continue;
        for (const QString &c : p.controles) {
            const auto [nom, index] = nomIndex(c);
            Forms::setEnabled(control(nom, index), actif);
        }
        // The order matters: moving the slider to 0 makes its handler write "0/10" in the label,
        // which would count as a rating of 0. Emptying the label afterwards restores the state
        // that noteTechnique reads as no rating.
        if (!actif && p.curseur) {
            ctl<QSlider>(QString::fromLatin1(p.curseur))->setValue(0);
            Forms::setText(control(QString::fromLatin1(p.etiquette)), {});
        }
        // The date bounds are read when a panel opens, not when it closes, and only with a base
        // open.
        if (actif && BaseFilms) {
            BornesRecherche(*this, p.bornes[0]);
            BornesRecherche(*this, p.bornes[1]);
        }
    }
}

void frmrecherche::basculeSupport(const QString &boite)
{
    const bool coche = ctl<QCheckBox>(boite)->isChecked();
    if (boite == QLatin1String("FilmsDivX")) {
        for (const char *n : {"FilmsDivXHD", "DivXHDLight", "DivX4K", "DivX4KLight"}) {
            auto *c = ctl<QCheckBox>(QString::fromLatin1(n));
            // The four boxes are unticked on both changes, so the file panel opens without an
            // earlier choice. The unticking also sends the signals that close List25.
            c->setChecked(false);
            c->setEnabled(coche);
        }
        for (const char *n : {"divXComment", "divXtitre", "List26", "List23"})
            Forms::setEnabled(control(QString::fromLatin1(n)), coche);
        Forms::setEnabled(control(u"Text1", 12), coche);
        Forms::setEnabled(control(u"Text1", 13), coche);
        if (coche && BaseFilms)
            BornesRecherche(*this, 13);
        return;
    }
    activePanneau(boite, coche);
}

// Copies the controls into plain values and changes nothing on screen. Panels whose medium box is
// off are read as well; the flags k7, cdv, dvd, dvdbr, dvdhd and divx travel along to tell which
// of them count.
Criteres frmrecherche::LitCriteres() const
{
    Criteres c;
    auto texte = [this](const char *n, int i = -1) { return Forms::text(control(QString::fromLatin1(n), i)); };
    auto coche = [this](const char *n) { return ctl<QCheckBox>(QString::fromLatin1(n))->isChecked(); };
    auto liste = [this](const char *n) { return cochees(ctl<QListWidget>(QString::fromLatin1(n))); };
    c.datesFiche = plage(*this, QStringLiteral("Text1"), 0);
    c.dateModification = ctl<QRadioButton>(u"Option2", 1)->isChecked();
    c.real1 = texte("recreal");
    c.real2 = texte("recreal2");
    c.genre1 = texte("recgenre1");
    c.genre2 = texte("recgenre2");
    c.compo1 = texte("reccompo");
    c.compo2 = texte("reccompo2");
    c.acteur1 = texte("recact1");
    c.acteur2 = texte("recact2");
    c.anneeDe = texte("recan", 0);
    c.anneeA = texte("recan", 1);
    c.cleTitre = texte("reccletitre");
    c.cleResume = texte("CleResume");
    c.cleTitreVo = texte("CleTitreVo");
    c.cleRoman = texte("CleRoman");
    c.cleInfos = texte("CleInfos");
    c.note = texte("Label14");
    for (int i = 0; i < 3; ++i) {
        // The labels are numbered 1 to 3 and the arrays 0 to 2. The tag holds the country's code
        // and the text its name, as AffichePays stored them; an unused slot gives two empty texts.
        c.pays[size_t(i)] = Forms::tag(control(u"lblPays", i + 1));
        c.nomsPays[size_t(i)] = texte("lblPays", i + 1);
    }
    c.vus = coche("FilmsVu");
    c.nonVus = coche("FilmsNonVU");
    c.pg = Forms::tag(control(u"ImagePG")).toInt();
    c.avecAffiche = coche("FilmsAvecAffiche");
    c.sansAffiche = coche("FilmsSansAffiche");
    c.photos = coche("FilmsPhotos");
    c.musiques = coche("FilmsMus");
    c.ba = coche("FilmsBa");
    c.baLocale = coche("BaLocale");
    c.baAllocine = coche("BaAllocine");
    c.baYoutube = coche("BaYoutube");
    c.muet = coche("CheckMuet");
    c.wav = coche("Wav");
    c.m4a = coche("Midi");
    c.mp3 = coche("MP3");
    c.wma = coche("WMA");
    // A combo without a current entry gives -1, which is brought to 0, the entry the window starts
    // on.
    c.couleur = std::max(0, ctl<QComboBox>(u"recnb")->currentIndex());
    c.cdAudio = texte("Combomus");
    c.cdRom = texte("Combocd");

    c.k7 = coche("K7");
    c.cdv = coche("CDV");
    c.dvd = coche("DVD");
    c.dvdbr = coche("DVDBR");
    c.dvdhd = coche("DVDHD");
    c.divx = coche("FilmsDivX");

    c.bande.numeros = plage(*this, QStringLiteral("NumK7"), 0);
    c.bande.dates = plage(*this, QStringLiteral("Text1"), 8);
    c.bande.vo = coche("VoK7");
    c.bande.normale = coche("VN");
    c.bande.lente = coche("VL");
    c.bande.formats = liste("List1");
    c.bande.source = liste("List2");
    c.bande.systeme = liste("List3");
    c.bande.son = liste("List4");

    // The three discs share one panel pattern; only the names differ.
    struct NomsDisque
    {
        // The entries below are filled by position, so a name inserted here must be inserted at
        // the same place in each of the three rows. A null name marks a control the panel does not
        // have: the DVD panel has no Pal and Ntsc boxes, and the other two have no system list.
        Disque *disque;
        const char *numeros, *zone, *bonus, *pal, *ntsc, *face, *formats, *systeme, *son, *langues, *soustitres,
            *curseur, *etiquette;
        int dates;
    };
    const NomsDisque disques[] = {
        {&c.disqueDvd, "NumDVD", "DvdZone", "DVDBonus", nullptr, nullptr, "List24", "List6", "List7", "List5",
         "List8", "List9", "Slider1", "Label15", 2},
        {&c.disqueBr, "NUMDVDBR", "DvdZoneBR", "DVDBonusBR", "DVDBRPal", "DVDBRNtsc", "List15", "List14", nullptr,
         "List13", "List16", "List17", "Slider2", "Label16", 4},
        {&c.disqueHd, "NUMDVDHD", "DvdZoneHD", "DVDBonusHD", "DVDHDPal", "DVDHDNtsc", "List20", "List19", nullptr,
         "List18", "List21", "List22", "Slider3", "Label17", 6},
    };
    for (const NomsDisque &n : disques) {
        Disque &d = *n.disque;
        d.numeros = plage(*this, QString::fromLatin1(n.numeros), 0);
        d.dates = plage(*this, QStringLiteral("Text1"), n.dates);
        d.zone = texte(n.zone);
        d.bonus = texte(n.bonus);
        d.pal = n.pal && coche(n.pal);
        d.ntsc = n.ntsc && coche(n.ntsc);
        d.face = liste(n.face);
        d.formats = liste(n.formats);
        if (n.systeme)
            d.systeme = liste(n.systeme);
        d.son = liste(n.son);
        d.langues = liste(n.langues);
        d.soustitres = liste(n.soustitres);
        d.note = noteTechnique(*this, n.curseur, n.etiquette);
    }
    c.disqueBr.en3D = coche("DVDBR3D");
    c.disqueBr.en4K = coche("DVDBR4K");

    c.videoCd.numeros = plage(*this, QStringLiteral("NumCDV"), 0);
    c.videoCd.dates = plage(*this, QStringLiteral("Text1"), 10);
    c.videoCd.vo = coche("VoCDV");
    c.videoCd.systeme = liste("List11");
    c.videoCd.son = liste("List10");
    c.videoCd.langues = liste("List12");

    Fichier &f = c.fichier;
    f.hd = coche("FilmsDivXHD");
    f.hdLight = coche("DivXHDLight");
    f.en4K = coche("DivX4K");
    f.en4KLight = coche("DivX4KLight");
    f.resolutions = liste("List25");
    f.dates = plage(*this, QStringLiteral("Text1"), 12);
    f.langues = liste("List26");
    // A list can keep a current row that is no longer selected, for instance after a Ctrl click on
    // it. The row counts only when its item is selected, and -1 stands for no extension asked.
    f.extension = ctl<QListWidget>(u"List23")->currentRow();
    if (!ctl<QListWidget>(u"List23")->currentItem() || !ctl<QListWidget>(u"List23")->currentItem()->isSelected())
        f.extension = -1;
    f.titreDvd = texte("divXtitre");
    f.commentaire = texte("divXComment");
    c.tri = m_tri;
    return c;
}

// The shared selection and the kept statement are emptied before the new ones are built, so a
// refused set of criteria does not leave the preceding statement in place. The two settings about
// separate number series are refreshed first, ahead of the ColonneNumero calls.
void frmrecherche::RechercheSel()
{
    Editions::Sablier(Editions::SablierActif);
    NumBluRaySepares = SeriePropre(1);
    NumDVDHDSepares = SeriePropre(2);
    SQLSelection.clear();
    ParametresSelection.clear();
    m_sql.clear();
    const Requete r = ConstruitRequete(LitCriteres(), {ColonneNumero(1), ColonneNumero(2)});
    if (!r.erreur.isEmpty()) {
        Editions::Sablier(Editions::SablierInactif);
        // The busy cursor is taken off before the message, so the user does not face a dialog
        // under an hourglass. ouvreResultat keeps the same order on each of its ways out.
        MsgBox(r.erreur, vbOKOnly + vbExclamation, TitreRecherche);
        return;
    }
    m_sql = r.sql;
    m_parametres = r.parametres;
    SQLSelection = r.sql;
    ParametresSelection = r.parametres;
    ouvreResultat();
}

// Opens m_sql with m_parametres and shows the outcome; a new search and a change of sort both end
// here. The old list, model and recordset are released in that order first. BaseFilms must be
// open. An empty result and a failed query both go through LitRien, so the buttons that need a
// result are off in either case.
void frmrecherche::ouvreResultat()
{
    ctl<QListView>(u"DBList1")->setModel(nullptr);
    m_modele.reset();
    m_resultat.reset();
    try {
        m_resultat = BaseFilms->openRecordset(m_sql, Dao::RecordsetType::Dynaset, m_parametres);
        if (m_resultat->eof()) {
            LitRien();
            Editions::Sablier(Editions::SablierInactif);
            MsgBox(QStringLiteral("Aucun film sélectionné"), vbOKOnly + vbExclamation, TitreRecherche);
            return;
        }
        montreResultat();
    } catch (const cv::Error &) {
        // A failed query leaves no result behind the result buttons.
        LitRien();
        Editions::Sablier(Editions::SablierInactif);
        MsgBox(QStringLiteral("Sélection Impossible !!! Recréez votre sélection différemment"),
               vbOKOnly + vbExclamation, TitreRecherche);
        return;
    }
    Editions::Sablier(Editions::SablierInactif);
}

void frmrecherche::montreResultat()
{
    // A DAO dynaset counts the records it has reached, so it is run to its end for the full count
    // and then brought back. The caller has already excluded an empty result, for which moveLast
    // would have no record to go to.
    m_resultat->moveLast();
    m_resultat->moveFirst();
    const long n = m_resultat->recordCount();
    Forms::setText(control(u"SSPanel2"), n == 1 ? QStringLiteral("1 film sélectionné")
                                                : QStringLiteral("Liste ")
                                                      + Francais::DesNombre(n, QStringLiteral("film sélectionné"),
                                                                            QStringLiteral("films sélectionnés")));
    // The list reads through a clone with a position of its own. The exports can then walk
    // m_resultat from film to film without disturbing the rows the list is loading.
    m_modele = std::make_unique<Forms::RecordsetModel>(m_resultat->clone(), QStringList{QStringLiteral("titre")});
    auto *liste = ctl<QListView>(u"DBList1");
    liste->setModel(m_modele.get());
    // The first rows are read now, so that the first film is the one selected.
    if (m_modele->rowCount() == 0 && m_modele->canFetchMore())
        m_modele->fetchMore();
    liste->setCurrentIndex(m_modele->index(0, 0));
    for (int i : {4, 5, 8})
        Forms::setEnabled(control(u"ButtonEx1", i), true);
}

// The model loads its rows in batches as the list is scrolled, so the remaining ones are fetched
// first; otherwise the titles returned would stop where the user stopped. Without a result the
// list is empty.
QStringList frmrecherche::TitresAffiches() const
{
    QStringList t;
    if (!m_modele)
        return t;
    while (m_modele->canFetchMore())
        m_modele->fetchMore();
    for (int r = 0; r < m_modele->rowCount(); ++r)
        t << m_modele->data(m_modele->index(r, 0)).toString();
    return t;
}

// Returns the window to the state without a result: empty list, no caption, result buttons off. It
// can be called when there is none already, since resetting an empty pointer has no effect.
void frmrecherche::LitRien()
{
    ctl<QListView>(u"DBList1")->setModel(nullptr);
    m_modele.reset();
    m_resultat.reset();
    Forms::setText(control(u"SSPanel2"), QString());
    for (int i : {4, 5, 8})
        Forms::setEnabled(control(u"ButtonEx1", i), false);
}

void frmrecherche::menuTri(const QPoint &global)
{
    // A result of one film has nothing to sort. The chosen entry is passed on by its text, so the
    // three labels below must stay identical to those TrieResultat compares.
    if (!m_resultat || m_resultat->recordCount() <= 1)
        return;
    QMenu menu(this);
    const std::pair<Tri, const char *> ordres[] = {
        {Tri::Titre, "Tri par Titres"}, {Tri::AnneeAsc, "Tri par Années ASC"}, {Tri::AnneeDesc, "Tri par Années DESC"}};
    for (auto [tri, libelle] : ordres) {
        QAction *a = menu.addAction(QString::fromUtf8(libelle));
        a->setCheckable(true);
        a->setChecked(m_tri == tri);
        if (tri == Tri::Titre)
            menu.addSeparator();
    }
    if (QAction *choisi = menu.exec(global))
        TrieResultat(choisi->text());
}

// Turns a menu label into an order and opens the result again in it; an unknown label changes
// nothing. Only the order clause of the statement is replaced, so the parameters of the last
// search still fit.
void frmrecherche::TrieResultat(const QString &libelle)
{
    Tri tri;
    if (libelle == QLatin1String("Tri par Titres"))
        tri = Tri::Titre;
    else if (libelle == QStringLiteral("Tri par Années ASC"))
        tri = Tri::AnneeAsc;
    else if (libelle == QStringLiteral("Tri par Années DESC"))
        tri = Tri::AnneeDesc;
    else
        return;
    // Both tests are needed: m_tri may already hold the order while the statement does not end
    // with its clause, and then the query has to be run again.
    if (tri == m_tri && m_sql.endsWith(ClauseTri(tri)))
        return;
    // The order is kept even without a statement to rewrite, because LitCriteres puts it into the
    // next search.
    m_tri = tri;
    if (m_sql.isEmpty())
        return;
    m_sql = ChangeTri(m_sql, tri);
    ouvreResultat();
}

// One handler serves the whole button array: 0 search, 1 close, 2 store the criteria, 3 new
// search, 4 use the result, 5 open the export panel, 6 export, 7 leave the export, 8 print.
// finExport also enters here with 7, so that number must keep its meaning.
void frmrecherche::ButtonEx1_Click(int index)
{
    // A click that left a badly written date box is that box's: it is told first, and the
    // button does nothing.
    if (!quitteDate())
        return;
    Bruitage(6);
    RelireSelection = false;
    switch (index) {
    case 0:
        RechercheSel();
        break;
    case 1:
        unload();
        break;
    case 2:
        SauveInfosRecherche();
        MsgBox(QStringLiteral("La sauvegarde a été effectuée avec succès"), vbInformation,
               QStringLiteral("Sauvegarde des critères de recherche"));
        break;
    case 3: {
        const QString coulNb = RegistreVideotheque::LitValeur(RegistreVideotheque::CleRecherche, QStringLiteral("CoulNb"));
        const QString base = RegistreVideotheque::LitValeur(RegistreVideotheque::CleRecherche, QStringLiteral("DataName"));
        // A stored CoulNb value is taken as the sign that criteria were saved. The question names
        // the base when they belong to another one, and its default answer is No. Whatever the
        // answer, the form itself is cleared afterwards.
        if (!coulNb.isEmpty()) {
            QString question = QStringLiteral("Voulez-vous, aussi, supprimer les critères de recherche sauvegardés");
            if (base != NomBase)
                question += QStringLiteral(" pour la base : ") + base;
            question += QStringLiteral(" ?");
            if (MsgBox(question, vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("Nouvelle recherche")) == vbYes)
                RegistreVideotheque::CleProduit.deleteKey(QStringLiteral("Recherche"));
        }
        VideFiche();
        break;
    }
    case 4: {
        if (!m_resultat)
            break;
        RelireSelection = true;
        LibelleSelection = QStringLiteral("Recherche multi-critères");
        // The result is put back on its first film before its title is taken as the current one,
        // since an export or another walk may have left the position elsewhere.
        m_resultat->moveFirst();
        TitreEnCours = m_resultat->value(QStringLiteral("titre")).toString();
        NbFilmsSelection = m_resultat->recordCount();
        ModeSelection = SelectionRecherche;
        SQLSelection = m_sql;
        ParametresSelection = m_parametres;
        // A main window already loaded shows its list from the selection bound to it: it takes
        // this one now. Before its first load, the load opens it.
        if (LieSelection)
            OuvreSelectionFilms();
        VideHistorique();
        unload();
        break;
    }
    case 5: {
        // The ordinary buttons are closed while the export panel is up; case 7 opens them again
        // before leaving.
        for (int i = 0; i <= 5; ++i)
            Forms::setEnabled(control(u"ButtonEx1", i), false);
        QString nom = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Data Export"))
                          .toUpper();
        // Capitals come first because the two removals tell letter cases apart. A stored
        // "BDD_Films.mdb" becomes "BDD_FILMS.MDB" and then "FILMS"; with nothing stored, "EXPORT"
        // is proposed.
        nom.remove(QStringLiteral("BDD_"));
        nom.remove(QStringLiteral(".MDB"));
        Forms::setText(control(u"tNewDB"), nom.isEmpty() ? QStringLiteral("EXPORT") : nom);
        ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
        Forms::setVisible(control(u"SSPanel6"), true);
        control(u"SSPanel6")->raise();
        break;
    }
    case 6:
        // The export and leave buttons are closed while the export runs. An export that does not
        // go through must open them again on each of its exits; one that ends normally goes
        // through finExport instead.
        Forms::setEnabled(control(u"ButtonEx1", 6), false);
        Forms::setEnabled(control(u"ButtonEx1", 7), false);
        if (ctl<QRadioButton>(u"Option1", 0)->isChecked())
            ExportMDB();
        else if (ctl<QRadioButton>(u"Option1", 1)->isChecked())
            ExportTXT();
        else
            ExportExcel();
        break;
    case 7:
        for (int i = 0; i <= 8; ++i)
            Forms::setEnabled(control(u"ButtonEx1", i), true);
        Forms::setVisible(control(u"SSPanel6"), false);
        unload();
        break;
    case 8:
        // Raised before the print window opens, so that the activation on coming back keeps the
        // criteria and the result. The list flag and the label are set for that window and put
        // back as soon as OuvreFenetre returns.
        m_retourImpression = true;
        LibelleSelection = QStringLiteral("Recherche multi-critères");
        ListeDeRecherche = true;
        OuvreFenetre(QStringLiteral("ImpListe10"), QStringLiteral("L'impression de la liste des films"));
        ListeDeRecherche = false;
        LibelleSelection = QStringLiteral("Tous les films");
        break;
    default:
        break;
    }
}

void frmrecherche::finExport()
{
    // Ends an export exactly as the leave button does, closing the window included. What follows a
    // call to it must rely on local values alone, as the opening of the exported file does.
    ButtonEx1_Click(7);
}

// --- Clearing --------------------------------------------------------------------------------

void frmrecherche::regardRestaure(bool restaure)
{
    // Switches between the plain look and the one that marks restored criteria. All the captions
    // and colours of both states are set in each call, so it can be run in either direction
    // without clearing first.
    NewFen::HabilleFenetre(this, false, false, false, false, restaure);
    auto *label3 = control(u"Label3");
    Forms::setText(label3, restaure ? QStringLiteral("Critères de Recherche (restaurés)")
                                    : QStringLiteral("Critères de Recherche"));
    label3->setStyleSheet(restaure ? QStringLiteral("color: rgb(0,0,128)") : QStringLiteral("color: black"));
    auto *barre = ctl<Forms::GradientBar>(u"ABar1");
    const QString titre = restaure ? QStringLiteral("Recherche Multi-Critères (restaurés)")
                                   : QStringLiteral("Recherche Multi-Critères");
    barre->setCaption(titre);
    barre->setStartColour(QColor(75, 112, 167));
    barre->setEndColour(restaure ? QColor(174, 21, 75) : QColor(255, 128, 128));
    barre->setCaptionColour(restaure ? QColor(255, 255, 0) : QColor(Qt::white));
    setCaption(titre);
    Forms::setText(control(u"lblTitle"), titre);
    control(u"lblTitle")->adjustSize();
    control(u"lblTitle")->setStyleSheet(restaure ? QStringLiteral("color: yellow") : QStringLiteral("color: white"));
}

// Returns the window to a blank search. Many of these assignments trigger the reactions of
// branche, so texts are emptied after the controls that write them. Bounds are read near the end,
// once the boxes they fill have been emptied.
void frmrecherche::VideFiche()
{
    regardRestaure(false);
    ctl<QComboBox>(u"ComboPg")->setCurrentIndex(0);
    ctl<Forms::PictureBox>(u"ImagePG")->setPicture({});
    // The tag is reset by hand because setting entry 0 sends no signal when the combo is already
    // on it.
    Forms::setTag(control(u"ImagePG"), QStringLiteral("-1"));
    for (const char *n : {"recreal", "recreal2", "recact1", "recact2", "reccompo", "reccompo2", "recgenre1",
                          "recgenre2", "reccletitre"}) {
        Forms::setText(control(QString::fromLatin1(n)), {});
        // The tag tells choisitNom which box of a pair takes the next name. Emptying it with the
        // text makes the next pick start again in the first box.
        Forms::setTag(control(QString::fromLatin1(n)), {});
    }
    Forms::setText(control(u"recan", 0), {});
    Forms::setText(control(u"recan", 1), {});
    for (int i = 0; i <= 13; ++i)
        Forms::setText(control(u"Text1", i), {});
    // The boxes of every criterion; « Locale » and « YouTube » keep their state from one
    // search to the next.
    for (const char *n : {"FilmsAvecAffiche", "FilmsPhotos", "FilmsBa", "FilmsSansAffiche", "BaAllocine", "FilmsMus",
                          "FilmsDivX", "FilmsVu", "FilmsNonVU"})
        coche(ctl<QCheckBox>(QString::fromLatin1(n)), false);
    ctl<QCheckBox>(u"FilmsSansAffiche")->setChecked(false);
    ctl<QSpinBox>(u"UpDown1")->setValue(0);
    // Done after the spin box, whose move to 0 writes "0" in Label14 and a caption in LblNotes.
    // The three slider labels are emptied again further down for the same reason, after their
    // sliders have moved.
    for (const char *n : {"Label14", "Label15", "Label16", "Label17", "LblNotes"})
        Forms::setText(control(QString::fromLatin1(n)), {});
    for (const char *n : {"Slider1", "Slider2", "Slider3"})
        ctl<QSlider>(QString::fromLatin1(n))->setValue(0);
    for (const char *n : {"Label15", "Label16", "Label17"})
        Forms::setText(control(QString::fromLatin1(n)), {});
    {
        // Silently: the bounds of the times of addition are read once, below, not at each
        // change of the option too (a pass over every film at each reading).
        auto *creation = ctl<QRadioButton>(u"Option2", 0);
        auto *modification = ctl<QRadioButton>(u"Option2", 1);
        const QSignalBlocker c(creation), m(modification);
        creation->setChecked(true);
    }
    for (int i = 1; i <= 3; ++i) {
        auto *image = ctl<Forms::PictureBox>(u"Image5", i);
        image->setPicture({});
        // The empty tag of the first image is what AffichePays recognises as no country chosen
        // yet.
        Forms::setTag(image, {});
        Forms::setVisible(image, false);
        Forms::setText(control(u"lblPays", i), {});
        Forms::setTag(control(u"lblPays", i), {});
        Forms::setVisible(control(u"lblPays", i), false);
    }
    m_compteurPays = 0;
    // The 3D and Pal/Ntsc boxes of the two high-definition panels keep their state, as the
    // trailer boxes « Locale » and « YouTube » do: they are ignored while their panel is off.
    for (const char *n : {"K7", "VN", "VL", "VoK7", "DVD", "DVDBR", "DVDBR4K", "DVDHD", "CDV", "VoCDV", "FilmsDivXHD",
                          "DivXHDLight", "DivX4K", "DivX4KLight", "Wav", "Midi", "MP3", "WMA", "CheckMuet"}) {
        coche(ctl<QCheckBox>(QString::fromLatin1(n)), false);
    }
    // Unticking a box closes its panel through the signal, but a box that was already off sends
    // none. The panels are therefore closed explicitly, which also covers controls left open in
    // some other way.
    for (const char *n : {"K7", "DVD", "DVDBR", "DVDHD", "CDV", "FilmsDivX"})
        activePanneau(QString::fromLatin1(n), false);
    basculeSupport(QStringLiteral("FilmsDivX"));
    for (const char *n : {"NumK7", "NumCDV", "NumDVD", "NUMDVDBR", "NUMDVDHD"})
        for (int i : {0, 1})
            Forms::setText(control(QString::fromLatin1(n), i), {});
    for (const char *n : {"DVDBonus", "DVDBonusBR", "DVDBonusHD", "divXtitre", "divXComment", "CleResume",
                          "CleTitreVo", "CleRoman", "CleInfos"})
        Forms::setText(control(QString::fromLatin1(n)), {});
    for (const char *n : {"DvdZone", "DvdZoneBR", "DvdZoneHD"}) {
        auto *z = ctl<QComboBox>(QString::fromLatin1(n));
        z->clear();
        z->addItems(ItemsZone(QString::fromLatin1(n)));
        // Filling an empty combo makes its first entry current, which would be a zone criterion.
        // The index is set to -1 afterwards so that no zone is asked.
        z->setCurrentIndex(-1);
    }
    for (int n = 1; n <= 26; ++n) {
        auto *l = ctl<QListWidget>(QStringLiteral("List%1").arg(n));
        for (int i = 0; i < l->count(); ++i) {
            if (n != 23)
                l->item(i)->setCheckState(Qt::Unchecked);
            // The tick and the selection are cleared separately, because cochees accepts either as
            // a choice. The current row goes too, as the extension in List23 is read from it.
            l->item(i)->setSelected(false);
        }
        l->setCurrentRow(-1);
    }
    for (const char *n : {"recnb", "Combomus", "Combocd"})
        ctl<QComboBox>(QString::fromLatin1(n))->setCurrentIndex(0);
    if (BaseFilms) {
        // Reads the bounds of every date pair of the media, then those of the creation dates, the
        // option chosen above. Number 2 is left out: it belongs to the modification dates and is
        // read when the user switches to them.
        for (short b = 3; b <= 13; ++b)
            BornesRecherche(*this, b);
        BornesRecherche(*this, 1);
    }
    for (int i : {4, 5, 8})
        Forms::setEnabled(control(u"ButtonEx1", i), false);
    if (m_resultat)
        LitRien();
}

// --- Name picker and countries ------------------------------------------------------------------

void frmrecherche::ChoixNom(int zone)
{
    // Kept for choisitNom, which runs later and has no other way to know which kind of name the
    // list shows.
    m_zoneChoixNom = zone;
    auto *liste = ctl<QListView>(u"DBList2");
    // The preceding model is dropped before the zone is checked. A number outside 1 to 5 thus
    // leaves no model, and choisitNom then stops without using the zone as an index.
    liste->setModel(nullptr);
    m_modeleNoms.reset();
    struct Genre {
        // The first box of the pair is named in premiere, and its text serves to place the list on
        // the name already there. It is null for countries, which are shown in slots instead of
        // boxes.
        const char *source, *colonne, *mot, *premiere, *un;
    };
    static const Genre genres[] = {
        {"select lib from listreal", "lib", "Réalisateurs", "recreal", "Réalisateur"},
        {"select lib_ from acteur order by lib_", "lib_", "Acteurs", "recact1", "Acteur"},
        {"select lib from listcompo", "lib", "Compositeurs", "reccompo", "Compositeur"},
        {"select lib_ from genre order by lib_", "lib_", "Genres", "recgenre1", "Genre"},
        {"select lib_, abv_ from pays order by lib_", "lib_", "Pays", nullptr, "Pays"},
    };
    if (zone < 1 || zone > 5)
        return;
    const Genre &g = genres[zone - 1];
    QStringList champs{QString::fromLatin1(g.colonne)};
    // The code becomes column 1 of the model. The view shows column 0 alone, and choisitNom reads
    // the code from the chosen row.
    if (zone == 5)
        champs << QStringLiteral("abv_");
    try {
        auto rs = BaseFilms->openRecordset(QString::fromLatin1(g.source), Dao::RecordsetType::Snapshot);
        long n = 0;
        if (!rs->eof()) {
            rs->moveLast();
            // The count is taken here because the recordset is moved into the model just below and
            // rs can no longer be used after that.
            n = rs->recordCount();
            rs->moveFirst();
        }
        m_modeleNoms = std::make_unique<Forms::RecordsetModel>(std::move(rs), champs);
        liste->setModel(m_modeleNoms.get());
        liste->setModelColumn(0);
        int ligne = 0;
        const QString cherche = g.premiere ? Forms::text(control(QString::fromLatin1(g.premiere))).trimmed() : QString();
        if (!cherche.isEmpty()) {
            // Looks for the name already in the box, without regard to letter case, fetching
            // further rows as the search reaches the end of those loaded. It stops at the first
            // match; when there is none, the list opens on row 0.
            for (int r = 0;; ++r) {
                if (r >= m_modeleNoms->rowCount()) {
                    if (!m_modeleNoms->canFetchMore())
                        break;
                    m_modeleNoms->fetchMore();
                }
                if (r < m_modeleNoms->rowCount()
                    && m_modeleNoms->data(m_modeleNoms->index(r, 0)).toString().compare(cherche, Qt::CaseInsensitive) == 0) {
                    ligne = r;
                    break;
                }
            }
        }
        if (n > 0) {
            liste->setCurrentIndex(m_modeleNoms->index(ligne, 0));
            liste->scrollTo(m_modeleNoms->index(ligne, 0));
        }
        Forms::setText(control(u"SSPanel8"),
                       QStringLiteral("Liste ")
                           + Francais::DesNombre(n, QString::fromUtf8(g.un), QString::fromUtf8(g.mot)));
    } catch (const cv::Error &e) {
        MsgBox(e.description(), vbExclamation, TitreRecherche);
        return;
    }
    // The panel appears once the names are ready, so a failed query leaves it closed behind its
    // message. The focus goes to the list last, which lets Return choose a name and a click
    // elsewhere close the panel.
    Forms::setVisible(control(u"SSPanel8"), true);
    control(u"SSPanel8")->raise();
    liste->setFocus();
}

void frmrecherche::choisitNom()
{
    auto *liste = ctl<QListView>(u"DBList2");
    const QModelIndex i = liste->currentIndex();
    // The panel closes even when nothing is chosen, for instance on a double click in an empty
    // list.
    Forms::setVisible(control(u"SSPanel8"), false);
    if (!i.isValid() || !m_modeleNoms)
        return;
    const QString nom = m_modeleNoms->data(m_modeleNoms->index(i.row(), 0)).toString();
    if (m_zoneChoixNom == 5) {
        AffichePays(nom, m_modeleNoms->data(m_modeleNoms->index(i.row(), 1)).toString());
        return;
    }
    static const std::pair<const char *, const char *> paires[] = {
        {"recreal", "recreal2"}, {"recact1", "recact2"}, {"reccompo", "reccompo2"}, {"recgenre1", "recgenre2"}};
    // The index is 0 to 3 here: countries have returned above, and a model exists only for zones 1
    // to 5.
    const auto [na, nb] = paires[m_zoneChoixNom - 1];
    QWidget *a = control(QString::fromLatin1(na)), *b = control(QString::fromLatin1(nb));
    // The star marks the box filled last, and the next name goes to the other one. Starting blank,
    // X goes into the first box, Y into the second, and Z replaces X in the first. No more than
    // two names are kept, and the older gives way.
    if (Forms::tag(a).isEmpty()) {
        Forms::setText(a, nom);
        Forms::setTag(a, QStringLiteral("*"));
        Forms::setTag(b, {});
    } else if (Forms::tag(b).isEmpty()) {
        Forms::setText(b, nom);
        Forms::setTag(b, QStringLiteral("*"));
        Forms::setTag(a, {});
    }
}

// Puts a country in the next of three slots. Names are compared with blanks trimmed, so one
// already shown is refused with a message and the slots stay as they are.
void frmrecherche::AffichePays(const QString &nom, const QString &code)
{
    const QString n = nom.trimmed();
    for (int i = 1; i <= 3; ++i) {
        if (Forms::text(control(u"lblPays", i)).trimmed() == n) {
            MsgBox(n + QStringLiteral(" est déjà présent !"), vbInformation, QStringLiteral("Choix du Pays"));
            return;
        }
    }
    if (Forms::tag(control(u"Image5", 1)).isEmpty()) {
        m_compteurPays = 0;
        Forms::setTag(control(u"Image5", 1), QStringLiteral("0"));
    }
    // The slots are taken in a circle: a counter of 0 gives slot 1, 1 gives 2, 2 gives 3, and 3
    // gives 1 again, so a fourth country replaces the first one chosen.
    m_compteurPays = m_compteurPays % 3 + 1;
    QWidget *etiquette = control(u"lblPays", m_compteurPays);
    Forms::setText(etiquette, n);
    Forms::setTag(etiquette, code);
    auto *image = ctl<Forms::PictureBox>(u"Image5", m_compteurPays);
    const QString cle = code.trimmed();
    // A code without an icon shows an empty picture, so an icon from the slot's earlier country
    // does not remain beside the new name. placePays follows because the width of the label has
    // just changed.
    image->setPicture(Forms::Icons().contains(cle) ? Forms::Icons().icon(cle) : QPixmap());
    placePays();
    Forms::setVisible(etiquette, true);
    Forms::setVisible(image, true);
}

void frmrecherche::placeListes()
{
    // Each tab's lists side by side, each as wide as its longest item (or its caption), with
    // the caption above it moved along.
    for (int o = 0; o < 6; ++o) {
        QWidget *onglet = control(u"Onglet", o);
        std::vector<QListWidget *> listes;
        for (auto *l : onglet->findChildren<QListWidget *>(Qt::FindDirectChildrenOnly))
            listes.push_back(l);
        // The children come in the order they were created. Sorting by position keeps the lists in
        // the left-to-right order of the layout when they are set out again.
        std::sort(listes.begin(), listes.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        // A caption is recognised by its place alone: same left edge as the list and at most 20
        // pixels above its top. A caption placed otherwise in the control table would stay where
        // it is.
        auto legende = [onglet](const QListWidget *l) -> QLabel * {
            for (auto *e : onglet->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (e->x() == l->x() && e->y() < l->y() && e->y() >= l->y() - 20)
                    return e;
            return nullptr;
        };
        std::vector<int> largeurs;
        int total = 0;
        for (QListWidget *l : listes) {
            int texte = 0;
            for (int i = 0; i < l->count(); ++i)
                texte = std::max(texte, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
            const bool coche = l->count() > 0 && l->item(0)->data(Qt::CheckStateRole).isValid();
            const bool defile = l->count() * l->sizeHintForRow(0) > l->height() - 2 * l->frameWidth();
            // The width is the longest text plus room for the check box where there is one, the
            // frame, a little slack, and the vertical scroll bar when the rows do not fit in the
            // height. An empty list gets its fixed parts alone, then at least the width of its
            // caption.
            int w = texte + (coche ? 22 : 6) + 2 * l->frameWidth() + 8
                    + (defile ? l->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
            if (QLabel *e = legende(l))
                w = std::max(w, e->fontMetrics().horizontalAdvance(e->text()) + 4);
            largeurs.push_back(w);
            total += w;
        }
        constexpr int Marge = 8, Ecart = 4;
        int x = Marge;
        // What remains once margins, gaps and lists are counted. With 600 pixels and three lists
        // totalling 500, it is 600 - 16 - 8 - 500 = 76, and each list gains 25. With a total of
        // 650 it is -74, and a list of 325 gives up 37, in proportion to its width. The minimums
        // of 1 avoid dividing by zero on a tab without lists.
        const int libre = onglet->width() - 2 * Marge - Ecart * int(std::max<size_t>(listes.size(), 1) - 1) - total;
        const int n = std::max(int(listes.size()), 1);
        for (size_t i = 0; i < listes.size(); ++i) {
            // What is left is shared out; a tab too narrow takes it from every list alike.
            const int w = largeurs[i] + (libre < 0 ? libre * largeurs[i] / std::max(total, 1) : libre / n);
            // The items read whole across, on two lines in a tab too narrow: no bar below them.
            listes[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            listes[i]->setWordWrap(libre < 0);
            // The caption must be found before the list moves, because legende compares their left
            // edges. The heights are computed after the move, since they depend on the new width.
            QLabel *e = legende(listes[i]);
            listes[i]->setGeometry(x, listes[i]->y(), w, listes[i]->height());
            hauteursDesElements(listes[i]);
            if (e)
                e->setGeometry(x, e->y(), w, e->height());
            x += w + Ecart;
        }
    }
}

void frmrecherche::hauteursDesElements(QListWidget *liste)
{
    // Every item of a wrapped list gets the height of its lines, measured where the list draws
    // its text: the list's own measure of a wrapped item leaves room for lines it never draws.
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setSizeHint({});
    if (!liste->wordWrap() || liste->count() == 0)
        return;
    // Wrapping is switched off for a moment to learn the height of a plain row, which serves as
    // the base for the wrapped ones.
    liste->setWordWrap(false);
    const int uneLigne = liste->sizeHintForRow(0);
    liste->setWordWrap(true);
    const int bord = 2 * liste->frameWidth();
    const bool defile = liste->count() * uneLigne > liste->height() - bord;
    const int largeur = liste->width() - bord - (defile ? liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem *item = liste->item(i);
        QStyleOptionViewItem option;
        option.initFrom(liste);
        option.rect = QRect(0, 0, largeur, uneLigne);
        option.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay;
        if (item->data(Qt::CheckStateRole).isValid())
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.text = item->text();
        // The style gives the rectangle left for the text beside the check box. The focus margin
        // plus one pixel, which Qt's item drawing leaves on either side, is then taken off, so the
        // text is wrapped here at the width where it is drawn.
        const QRect zone = liste->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, liste);
        const int marge = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        const auto hauteur = [&](const QString &texte) {
            return liste->fontMetrics()
                .boundingRect(QRect(0, 0, zone.width() - 2 * marge, 10000), int(Qt::AlignLeft | Qt::TextWordWrap), texte)
                .height();
        };
        // Only the lines beyond the first are added to the plain row. With a row of 19 and lines
        // of 15, a text on two lines gives 19 + 30 - 15 = 34, and a text on one line stays at 19.
        item->setSizeHint(QSize(largeur, uneLigne + hauteur(item->text()) - hauteur(QStringLiteral("X"))));
    }
}

void frmrecherche::placePays()
{
    // The three slots side by side after the button, the gap shrunk until they fit.
    QWidget *bouton = control(u"Command5");
    const int debut = Forms::left(bouton) + Forms::width(bouton);
    const int place = Forms::width(control(u"SSPanel3")) - debut - 100;
    auto largeur = [this](int i) {
        QWidget *l = control(u"lblPays", i);
        // The label is resized to its text before it is measured, otherwise the width would be
        // that of the name shown there before.
        l->adjustSize();
        return std::max(Forms::width(l), Forms::width(control(u"Image5", i)));
    };
    // The gap starts at 1500 and loses 10 at a time until the row fits, stopping at 0 at the
    // latest. With widths of 3000 in all, two names and room for 6000, three gaps must fit in
    // 3000, so the search ends at 1000.
    int ecart = 1500;
    for (;;) {
        int total = 0, pleins = 0;
        for (int i = 1; i <= 3; ++i) {
            total += largeur(i);
            pleins += Forms::text(control(u"lblPays", i)).isEmpty() ? 0 : 1;
        }
        total += (1 + pleins) * ecart;
        if (total <= place || ecart <= 0)
            break;
        ecart -= 10;
    }
    int x = debut + ecart;
    for (int i = 1; i <= 3; ++i) {
        QWidget *l = control(u"lblPays", i);
        QWidget *im = control(u"Image5", i);
        const int w = largeur(i);
        Forms::setLeft(im, x);
        Forms::setLeft(l, x + Forms::width(im) + 60);
        x += w + Forms::width(im) + ecart;
    }
}

// --- Exports -------------------------------------------------------------------------------------

void frmrecherche::ExportMDB()
{
    // The two buttons were closed by the click that led here, so each exit that leaves the window
    // open has to call this; echec does it for the failures.
    auto reactive = [this] {
        Forms::setEnabled(control(u"ButtonEx1", 6), true);
        Forms::setEnabled(control(u"ButtonEx1", 7), true);
    };
    const QString saisi = Forms::text(control(u"tNewDB"));
    const QString nom = saisi.trimmed().toUpper();
    if (Config::NomReserve(nom)) {
        MsgBox(QLatin1Char('\'') + nom + QStringLiteral("' est un nom réservé ! Merci de choisir un autre nom."),
               vbInformation, QStringLiteral("Création d'une nouvelle base de données"));
        Forms::setText(control(u"tNewDB"), {});
        reactive();
        return;
    }
    // The base in use is open in this program, so it is excluded as a destination. Both sides are
    // in capitals, which catches the same file written in another letter case.
    if (QStringLiteral("BDD_") + nom + QStringLiteral(".MDB") == FichierBase.toUpper()) {
        MsgBox(QStringLiteral("Exportation vers la base de données active impossible !\r\nChangez le nom de la base de "
                              "destination."),
               vbInformation, TitreCreation);
        reactive();
        return;
    }
    // Other characters and an empty name end the export without a message. The name becomes part
    // of a file path, so this test must stay ahead of the file operations below.
    static const QRegularExpression simple(QStringLiteral("^[A-Z0-9]+$"));
    if (nom.isEmpty() || !simple.match(nom).hasMatch()) {
        reactive();
        return;
    }
    const QString propre = Config::NomPropre(nom);
    const QString souche = RepData + QStringLiteral("BDD_") + propre;
    // Names compare without letter case: an older file of any case is the same base.
    QString existant;
    // Compares with the files really present, because on a file system that tells letter cases
    // apart a plain existence test would miss "BDD_films.mdb" when "FILMS" is typed. The name as
    // found is kept, for it is the one to be removed.
    for (const QString &f : QDir(RepData).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}, QDir::Files)) {
        if (f.compare(QStringLiteral("BDD_") + nom + QStringLiteral(".mdb"), Qt::CaseInsensitive) == 0)
            existant = RepData + f;
    }
    if (!existant.isEmpty()) {
        if (MsgBox(QStringLiteral("Le fichier 'BDD_") + nom + QStringLiteral("' existe déjà. Voulez-vous l'écraser ?"),
                   vbYesNo + vbInformation + vbDefaultButton2, TitreCreation)
            != vbYes) {
            reactive();
            return;
        }
    }
    auto echec = [&](const QString &raison) {
        Editions::Sablier(Editions::SablierInactif);
        MsgBox(QStringLiteral("L'exportation vers la base 'BDD_") + propre + QStringLiteral("' a échoué :\r\n") + raison,
               vbCritical, QStringLiteral("Exportation"));
        reactive();
    };
    // The new base is made in a hidden folder of the data folder and takes its place there
    // once its films are in, its descriptor last: a program killed meanwhile leaves no empty
    // base among the collections, and the base it replaces stays whole until then.
    const QString base = souche + QStringLiteral(".mdb");
    const QString atelier = RepData + QStringLiteral(".exportation/");
    const QString enCours = atelier + QFileInfo(base).fileName();
    const auto retireEnCours = [&] {
        QFile::remove(enCours);
        for (const QString &reste : Dao::companionFiles(enCours))
            QFile::remove(reste);
        QFile::remove(Dao::LockFile::pathFor(enCours));
        // The folder is removed only if it is empty, as rmdir refuses otherwise, so a file put
        // there by something else is kept.
        QDir().rmdir(atelier);
    };
    retireEnCours(); // what an export cut short left
    // QFile::copy does not overwrite, so a leftover copy would make it fail; this is one more
    // reason for the cleaning just above.
    if (!QDir().mkpath(atelier) || !QFile::copy(RepLib + QLatin1String(NomGabarit), enCours)) {
        retireEnCours();
        echec(QStringLiteral("le modèle de base ne peut pas être copié."));
        return;
    }
    // The copy takes over the permissions of the template. If that is installed read-only, the new
    // base could not be written without the right added here.
    QFile::setPermissions(enCours, QFile::permissions(enCours) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    Editions::Sablier(Editions::SablierActif);
    auto *barre = ctl<Forms::TextProgressBar>(u"vBar1");
    QString erreur;
    try {
        auto cible = Dao::Database::open(enCours);
        m_resultat->moveFirst();
        // The options are filled by position: Check1 to Check5 go to supports, musiques,
        // bandesAllocine, bandesLocales and notations. Reordering the fields of the structure
        // would silently exchange them.
        OptionsExport options{ctl<QCheckBox>(u"Check1")->isChecked(), ctl<QCheckBox>(u"Check2")->isChecked(),
                              ctl<QCheckBox>(u"Check3")->isChecked(), ctl<QCheckBox>(u"Check4")->isChecked(),
                              ctl<QCheckBox>(u"Check5")->isChecked()};
        erreur = CopieVersBase(*BaseFilms, *m_resultat, *cible, options, progression(barre));
        // The new base is closed before it is moved into place. If the copy throws instead, the
        // handle is released on leaving the block, before the cleaning removes the file.
        cible->close();
    } catch (const cv::Error &e) {
        erreur = e.description();
    }
    if (erreur.isEmpty()) {
        // The base replaced goes with its companions, under whatever letter case it had.
        if (!existant.isEmpty()) {
            for (const QString &reste : Dao::companionFiles(existant))
                QFile::remove(reste);
            // When the older base has the very name of the new one, its main file is left for the
            // move to deal with. When only the letter case differs, it would stay beside the new
            // one, so its three files are removed: "BDD_FILMS.mdb" is cut by four characters and
            // each extension added.
            if (existant != base) {
                const QString ancienne = existant.left(existant.size() - 4);
                for (const QString &ext : {QStringLiteral(".mdb"), QStringLiteral(".dat"), QStringLiteral(".hst")})
                    QFile::remove(ancienne + ext);
            }
        }
        if (!Dao::moveWithCompanions(enCours, base))
            erreur = QStringLiteral("la base ne peut pas être mise à sa place dans le dossier des données.");
    }
    if (!erreur.isEmpty()) {
        retireEnCours();
        echec(erreur);
        return;
    }
    retireEnCours();
    // QSaveFile writes to a temporary file and puts it in place at commit, so an interrupted write
    // does not leave half a descriptor. Opening, writing and committing must all succeed.
    auto ecrit = [](const QString &chemin, const QString &texte) {
        QSaveFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(texte.toUtf8()) >= 0 && f.commit();
    };
    // The two writes stand in one condition, so the .dat file is written only after the .hst file
    // has succeeded. The base itself is already in its place at this point.
    if (!ecrit(souche + QStringLiteral(".hst"), QStringLiteral(" \r\n"))
        || !ecrit(souche + QStringLiteral(".dat"), propre + QStringLiteral("\r\n00/00/0000\r\n"))) {
        echec(QStringLiteral("les fichiers de la base ne peuvent pas être écrits."));
        return;
    }
    // The file's own name: the maintenance program opens it on a file system that tells letter cases apart.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Data Export"),
                                     QStringLiteral("BDD_") + propre + QStringLiteral(".mdb"));
    // A marker left by an earlier run would end the wait before this regeneration is done.
    const QString marqueur = RepData + QString::fromLatin1(MarqueurRegeneration);
    QFile::remove(marqueur);
    const QString dossier = RepProgramme.isEmpty() ? Systeme::DossierProgramme() + QLatin1Char('/') : RepProgramme;
    // Starts the maintenance program and waits until it leaves its marker, ends without one, or
    // reaches the time limit. The films are already in the new base whichever way it ends, so the
    // messages below speak of the regeneration alone and each case goes on to finExport.
    const FinAttente fin = LanceEtAttendMarqueur(dossier + QString::fromLatin1(ProgrammeMaintenance),
                                                 {QStringLiteral("ovrinexport")}, marqueur, DelaiExportMs);
    Editions::Sablier(Editions::SablierInactif);
    switch (fin) {
    case FinAttente::Marqueur: {
        // The maintenance program also leaves its marker when it fails, saying why.
        if (const QString echecRegen = LitEtRetireMarqueurRegeneration(marqueur); !echecRegen.isEmpty()) {
            MsgBox(QStringLiteral("Les films ont été copiés, mais la régénération de la base 'BDD_") + propre
                       + QStringLiteral("' a échoué :\n") + echecRegen,
                   vbExclamation, QStringLiteral("Exportation"));
            break;
        }
        MsgBox(QStringLiteral("Exportation terminée."), vbInformation, QStringLiteral("Exportation"));
        break;
    }
    case FinAttente::NonLance:
        MsgBox(QStringLiteral("Les films ont été copiés, mais le programme de maintenance 'Rarozo Cinaria' n'a pas pu "
                              "être lancé pour régénérer la base 'BDD_")
                   + propre + QStringLiteral("'."),
               vbExclamation, QStringLiteral("Exportation"));
        break;
    case FinAttente::TermineSansMarqueur:
    case FinAttente::Delai:
        MsgBox(QStringLiteral("Les films ont été copiés, mais la régénération de la base 'BDD_") + propre
                   + QStringLiteral("' n'a pas été confirmée par le programme de maintenance."),
               vbExclamation, QStringLiteral("Exportation"));
        break;
    }
    finExport();
}

void frmrecherche::ExportTXT()
{
    const QString chemin = ChoisirFichierEnregistrer(QStringLiteral("Exporter la liste des films"),
                                                     QStringLiteral("Fichier texte (*.txt)|*.txt"),
                                                     Systeme::DossierDocuments() + QStringLiteral("/cnra_Export.txt"));
    // Cancelling the file chooser keeps the panel open and gives the two buttons back, so another
    // format can be picked.
    if (chemin.isEmpty()) {
        Forms::setEnabled(control(u"ButtonEx1", 6), true);
        Forms::setEnabled(control(u"ButtonEx1", 7), true);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    auto *barre = ctl<Forms::TextProgressBar>(u"vBar1");
    m_resultat->moveFirst();
    QString erreur;
    const bool fait = EcritListeTexte(*BaseFilms, *m_resultat, chemin, progression(barre), &erreur);
    Editions::Sablier(Editions::SablierInactif);
    // On failure the window stays open with its result, and the export can be tried again with
    // another path. On success it closes first and the file is opened afterwards, from the local
    // path.
    if (!fait) {
        MsgBox(QStringLiteral("Le fichier '") + QDir::toNativeSeparators(chemin)
                   + QStringLiteral("' ne peut pas être écrit :\r\n") + erreur,
               vbCritical, QStringLiteral("Exportation"));
        Forms::setEnabled(control(u"ButtonEx1", 6), true);
        Forms::setEnabled(control(u"ButtonEx1", 7), true);
        return;
    }
    finExport();
    Systeme::OuvreFichier(chemin);
}

void frmrecherche::ExportExcel()
{
    const QString chemin = ChoisirFichierEnregistrer(QStringLiteral("Exporter vers un classeur"),
                                                     QStringLiteral("Classeur Excel (*.xlsx)|*.xlsx"),
                                                     Systeme::DossierDocuments() + QStringLiteral("/cnra_Export.xlsx"));
    if (chemin.isEmpty()) {
        Forms::setEnabled(control(u"ButtonEx1", 6), true);
        Forms::setEnabled(control(u"ButtonEx1", 7), true);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    auto *barre = ctl<Forms::TextProgressBar>(u"vBar1");
    m_resultat->moveFirst();
    // Here the empty text means success, unlike EcritListeTexte, which answers with a bool and
    // gives the reason separately. The result is put on its first film beforehand, because the
    // workbook is written from the recordset itself.
    const QString erreur = EcritClasseur(*m_resultat, chemin, progression(barre));
    Editions::Sablier(Editions::SablierInactif);
    if (!erreur.isEmpty()) {
        MsgBox(erreur, vbCritical, QStringLiteral("Exportation"));
        Forms::setEnabled(control(u"ButtonEx1", 6), true);
        Forms::setEnabled(control(u"ButtonEx1", 7), true);
        return;
    }
    finExport();
    Systeme::OuvreFichier(chemin);
}

} // namespace Videotheque

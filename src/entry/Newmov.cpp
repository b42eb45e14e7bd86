/*
 * Runs the new-film window: the form, its save, the look-up of a typed title in other bases or on
 * the server, and the tabs around it. A film enters the form through RemplitFormulaire as a
 * FicheSaisie and leaves it through LitFormulaire, whose result goes to the free function
 * AjoutFilm. FormeAppelante tells VidFiche whether to start blank (2) or from a duplicate (3). The
 * title is judged by QuitteTitre when its box loses the focus, and m_titreJuge and m_titreAccepte
 * carry the verdict to the save. Pictures fetched for an unsaved film are tracked in
 * m_telechargees so that dropping the film deletes them.
 */
#include "Newmov.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "Collections.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "JournauxImport.h"
#include "LecteurImages.h"
#include "ListesEtat.h"
#include "NewFen.h"
#include "NewmovTable.h"
#include "PageWeb.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Schema.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Timer.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTabBar>
#include <QTreeWidget>

#include <string_view>

namespace Newmov {

namespace {

using namespace Forms;
using Videotheque::FenetreBases;
using Videotheque::ListeBases;
using Videotheque::ListeDeBases;

// Set by Form_Load and cleared by Form_Unload. Being a QPointer, it also turns null by itself if
// the window is destroyed, so Instance cannot return a dangling pointer.
QPointer<Fenetre> Courante;

// The map lives inside the function so that it exists from the first call on, at whatever moment
// of the program's start a tab registers itself.
std::map<int, FabriqueOnglet> &Fabriques()
{
    static std::map<int, FabriqueOnglet> fabriques;
    return fabriques;
}

// The position in this list is the age class itself: ComboPG_Click stores it as the tag that
// LitFormulaire reads into `pg`, and uses it to pick the picture. Reordering the entries would
// change the meaning of the classes already saved.
const QStringList ClassesAge = {
    QStringLiteral("Pour tous publics"),
    QStringLiteral("Pour tous publics avec avertissement"),
    QStringLiteral("Interdit aux moins de 12 ans"),
    QStringLiteral("Interdit aux moins de 16 ans"),
    QStringLiteral("Interdit aux moins de 18 ans"),
    QStringLiteral("Interdit aux moins de 18 ans - Classé X"),
};

// The root's key contains no '|', so a double click on it splits into a single part and imports
// nothing.
const QString CleRacine = QStringLiteral("TOP");
constexpr int RoleCle = Qt::UserRole;

// The search sites of the button bar; settings of the main key so that an installation may
// choose others.
QString AdresseMoteur()
{
    // An empty setting falls back to the built-in address, so the button has something to open.
    QString a = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Adresse Moteur Recherche"));
    return a.isEmpty() ? QStringLiteral("https://www.qwant.com/") : a;
}

QString AdresseSiteCinema()
{
    QString a = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Adresse Site Cinema"));
    return a.isEmpty() ? QStringLiteral("https://www.allocine.fr/") : a;
}

// The pictures of the black-and-white mark: a small screen in grey or in colour.
QPixmap Ecran(bool noirEtBlanc)
{
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 40), 1.5));
    g.setBrush(QColor(70, 70, 70));
    g.drawRoundedRect(QRectF(2, 4, 24, 18), 3, 3);
    const QRectF ecran(5, 7, 18, 12);
    if (noirEtBlanc) {
        QLinearGradient d(ecran.topLeft(), ecran.bottomRight());
        d.setColorAt(0, Qt::white);
        d.setColorAt(1, QColor(90, 90, 90));
        g.fillRect(ecran, d);
    } else {
        const QColor bandes[] = {Qt::red, QColor(255, 170, 0), Qt::yellow, Qt::green, Qt::cyan, Qt::blue};
        // Six bands of 3 fill the 18 units of the screen's width, from 5 to 23. Another colour
        // needs narrower bands and a new loop limit.
        for (int i = 0; i < 6; ++i)
            g.fillRect(QRectF(5 + i * 3, 7, 3, 12), bandes[i]);
    }
    g.drawLine(QPointF(10, 25), QPointF(18, 25));
    return p;
}

// One picture of the transfer animation: a reel sending frames along a strip to a screen.
QPixmap ImageTransfert(int pas)
{
    QPixmap p(80, 52);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor nuit(20, 45, 95), or_(232, 178, 48);
    g.setPen(QPen(nuit, 2));
    g.setBrush(or_);
    g.drawEllipse(QPointF(12, 26), 10, 10);
    g.setBrush(nuit);
    for (int i = 0; i < 4; ++i) {
        // One step turns the reel by 22.5 degrees, so the 16 steps counted by AnimeTransferts make
        // one full turn and the reel starts again without a jump.
        const double a = (pas * 22.5 + i * 90) * M_PI / 180.0;
        g.drawEllipse(QPointF(12 + std::cos(a) * 5.5, 26 + std::sin(a) * 5.5), 1.8, 1.8);
    }
    g.setBrush(QColor(200, 220, 245));
    g.drawRoundedRect(QRectF(58, 12, 20, 28), 3, 3);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // The three frames start 11 units apart and wrap after 33, which keeps their spacing even:
        // at step 3 they stand at 24 + 12, 24 + 23 and 24 + 1.
        const double x = 24 + std::fmod(pas * 4.0 + i * 11.0, 33.0);
        g.setBrush(i % 2 ? or_ : nuit);
        g.drawRect(QRectF(x, 22, 7, 8));
    }
    return p;
}

QListWidget &liste(const Fenetre &f, int i)
{
    return *f.ctl<QListWidget>(u"List1", i);
}

QStringList elements(const QListWidget &l)
{
    QStringList e;
    for (int i = 0; i < l.count(); ++i)
        e << l.item(i)->text();
    return e;
}

void remplit(QListWidget &l, const QStringList &e)
{
    l.clear();
    l.addItems(e);
}

bool coche(const Fenetre &f, const char *nom, int index = -1)
{
    return f.ctl<QCheckBox>(nom, index)->isChecked();
}

// Runs `suite` once the mouse button held down now is let go, after the release has been
// handed out (a click ends on its release).
class AuRelachement : public QObject
{
public:
    // The object has no parent and owns itself: it listens to the whole application from here on
    // and deletes itself after the release it was waiting for. The target is held as a QPointer,
    // so a window destroyed in the meantime is simply not called.
    AuRelachement(QObject *cible, std::function<void()> suite) : m_cible(cible), m_suite(std::move(suite))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        // With two buttons held, the release of the first leaves the other down and the wait goes
        // on. Testing m_suite keeps the action from running twice between this release and the
        // deferred deletion.
        if (e->type() == QEvent::MouseButtonRelease && QApplication::mouseButtons() == Qt::NoButton && m_suite) {
            qApp->removeEventFilter(this);
            // The call is queued rather than made here, because this filter sees the release
            // before the widget under the mouse does. A click handler therefore runs first, and
            // the waiting action after it.
            if (m_cible)
                QMetaObject::invokeMethod(m_cible, std::move(m_suite), Qt::QueuedConnection);
            // A moved-from std::function has no guaranteed state, so it is emptied explicitly for
            // the test above.
            m_suite = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(objet, e);
    }

private:
    QPointer<QObject> m_cible;
    std::function<void()> m_suite;
};

} // namespace

// --- Life of the window ------------------------------------------------------------------------

Fenetre::Fenetre() : Form({"Newmov", "Saisie nouveau film", LargeurFenetre * TwipsPerPixel, HauteurFenetre * TwipsPerPixel}, TableNewmov())
{
    // The connections come before the tabs: connecte writes the "not available" notices, and the
    // loop below then hides the notice of each tab that a factory really builds.
    connecte();
    for (const auto &[onglet, fabrique] : Fabriques()) {
        if (!fabrique)
            continue;
        m_onglets[onglet] = fabrique(*this);
        if (QWidget *avis = controlIfAny(u"LabelOnglet", onglet))
            avis->setVisible(false);
    }
}

// Registration has an effect on windows built afterwards only, since the constructor is what reads
// the map. A second registration for the same tab replaces the first, and an empty factory leaves
// the tab with its notice.
void EnregistreOnglet(int onglet, FabriqueOnglet fabrique)
{
    Fabriques()[onglet] = std::move(fabrique);
}

// Returns null for a tab that no factory built; ChangeOnglet then handles the tab itself. The
// window keeps ownership of the object.
OngletExterne *Fenetre::Onglet(int onglet) const
{
    const auto it = m_onglets.find(onglet);
    return it == m_onglets.end() ? nullptr : it->second.get();
}

Fenetre::~Fenetre()
{
    // The tabs were built with a reference to this window, so they are destroyed while it is still
    // whole, before its members and its Form base go.
    m_onglets.clear();
    BaseImport.reset();
}

Fenetre *Fenetre::Instance()
{
    return Courante.data();
}

void Fenetre::Affiche()
{
    using namespace Videotheque;
    // A base that is closed or open for reading only is refused before the window is built, so the
    // rest of the window can count on having been opened over a writable base.
    if (!BaseFilms || !BaseEnEcriture) {
        Dialogues::MsgBox(QStringLiteral("Nouveau film impossible.\n\nLa base de données '") + NomBase
                              + QStringLiteral("' est en lecture seule.\n"),
                          Dialogues::vbInformation, QStringLiteral("Cinaria Velta - Informations Base de données"));
        return;
    }
    // The value 3, set by the caller, asks for a duplicate of the current film and must survive
    // until VidFiche reads it during loading. Any other value becomes 2, a blank form. After the
    // modal window closes, the value goes back to 1.
    if (FormeAppelante != 3)
        FormeAppelante = 2;
    Fenetre fenetre;
    fenetre.showModal();
    FormeAppelante = 1;
}

void Fenetre::connecte()
{
    onClick("ButtonEx1", [this](int i) { ButtonEx1_Click(i); });
    onClick("imgTitleClose", [this](int) { ButtonEx1_Click(1); });
    onClick("chameleonButton2", [this](int i) {
        Videotheque::Bruitage(3);
        LanceRecherche(i);
    });
    onClick("chameleonButton3", [this](int i) {
        Videotheque::Bruitage(3);
        Videotheque::TypeListe = static_cast<qint16>(i);
        Videotheque::OuvreFenetre(QStringLiteral("frmARCG"), QStringLiteral("La liste des noms"));
    });
    onClick("chameleonButton4", [](int) {
        Videotheque::Bruitage(3);
        Videotheque::OuvreFenetre(QStringLiteral("frmpays"), QStringLiteral("La liste des pays"));
    });
    // takeItem hands the item over to the caller, hence the delete. A row that is current but not
    // selected is left alone, so the name removed is one the user sees highlighted.
    onDoubleClick("List1", [this](int i) {
        QListWidget &l = liste(*this, i);
        if (QListWidgetItem *choisi = l.currentItem(); choisi && choisi->isSelected())
            delete l.takeItem(l.row(choisi));
    });
    onClick("Check1", [this](int) { Check1_Click(); });
    onClick("CheckVu", [this](int) { CheckVu_Click(); });
    onClick("Check3", [this](int) { Check3_Click(); });
    onClick("Check5", [this](int) { Check5_Click(); });
    onClick("Check2", [this](int i) { Check2_Click(i); });
    onClick("Image21", [this](int) { Image21_Click(); });
    onDoubleClick("Image1", [](int) { Videotheque::DiaporamaHommage(); });
    onTimer("TimerAnim", [this] { AnimeTransferts(); });

    auto *combo = ctl<QComboBox>(u"ComboPG");
    combo->addItems(ClassesAge);
    // `activated` is sent for the user's choices only, so the setCurrentIndex made inside
    // ComboPG_Click does not call it again.
    QObject::connect(combo, &QComboBox::activated, this, [this](int i) { ComboPG_Click(i); });
    // tabBarClicked gives -1 for a click beside the tabs. The tab already open is ignored too,
    // since going through ChangeOnglet again would empty a form being filled in.
    QObject::connect(ctl<QTabBar>(u"SSTab1"), &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i != m_ongletCourant)
            ChangeOnglet(i);
    });
    auto *titre = ctl<QLineEdit>(u"ltitre");
    titre->setMaxLength(50);
    titre->installEventFilter(this);
    QObject::connect(titre, &QLineEdit::textChanged, this, [this] { ChangeTitre(); });
    auto *titreVo = ctl<QLineEdit>(u"ltitrevo");
    titreVo->setMaxLength(50);
    titreVo->installEventFilter(this);
    // Number boxes take digits only, typed or pasted; Backspace and the cursor keys still work.
    const auto chiffres = [this](const char *nom, int longueur) {
        auto *e = ctl<QLineEdit>(nom);
        e->setMaxLength(longueur);
        // The pattern also accepts no digit at all, so that the box can be emptied. With a length
        // of 4 it reads [0-9]{0,4}.
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(longueur)), e));
        e->installEventFilter(this);
    };
    chiffres("lannee", 4);
    chiffres("lduree", 3);
    ctl<QLineEdit>(u"lroman")->setMaxLength(50);
    ctl<QLineEdit>(u"Ldivers")->setMaxLength(50);
    auto *resume = ctl<QPlainTextEdit>(u"lresume");
    resume->installEventFilter(this);
    // The summary box holds 550 characters, typed or pasted.
    QObject::connect(resume, &QPlainTextEdit::textChanged, this, [resume] {
        constexpr int Limite = 550;
        if (resume->toPlainText().size() <= Limite)
            return;
        // setPlainText would send textChanged again and re-enter this handler, so the signals are
        // blocked meanwhile. It also puts the cursor at the start, hence the move to the end. A
        // text of 560 characters keeps its first 550.
        const QSignalBlocker bloque(resume);
        resume->setPlainText(resume->toPlainText().left(Limite));
        resume->moveCursor(QTextCursor::End);
    });
    auto *arbre = ctl<QTreeWidget>(u"vtvRecFilms");
    arbre->installEventFilter(this);
    QObject::connect(arbre, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem *n, int) { vtvRecFilms_DblClick(n); });
    // When the hook is set, the import tab is wired by it and its notice is hidden; otherwise the
    // notice explains why the tab is empty.
    if (BrancheOngletImport) {
        control(u"LabelOnglet", 1)->hide();
        BrancheOngletImport(*this);
    } else {
        Forms::setText(control(u"LabelOnglet", 1),
                       QStringLiteral("L'importation des films de la base choisie n'est pas encore disponible dans "
                                      "cette version.\nLa saisie d'un film se fait sur l'onglet « Nouveau film »."));
    }
    for (int i = 2; i <= 4; ++i)
        Forms::setText(control(u"LabelOnglet", i),
                QStringLiteral("L'onglet « ") + ctl<QTabBar>(u"SSTab1")->tabText(i)
                    + QStringLiteral(" » n'est pas encore disponible dans cette version.\n"
                                     "La saisie d'un film se fait sur l'onglet « Nouveau film »."));
    Forms::setText(control(u"ButtonEx1", 5), AdresseMoteur());
    control(u"ButtonEx1", 5)->setToolTip(QStringLiteral("Aller à ") + AdresseMoteur());
    Forms::setText(control(u"ButtonEx1", 6), AdresseSiteCinema());
    control(u"ButtonEx1", 6)->setToolTip(QStringLiteral("Aller à ") + AdresseSiteCinema());
}

void Fenetre::Form_Load()
{
    using namespace Videotheque;
    // Set first, so that Instance already answers for code called while the rest of the window
    // loads.
    Courante = this;
    Editions::Sablier(Editions::SablierActif);
    ModeAutoCouvertures = false;
    ModeAutoTMDB = false;
    ChoixActeursCouvertures = false;
    RemplitPays();
    ctl<PictureBox>(u"Image1")->setPicture(ImageRessource(QString::fromLatin1(IconeProgramme)));
    ctl<PictureBox>(u"Image21")->setPicture(ImageRessource(QString::fromLatin1(IconeProgramme)));
    ctl<PictureBox>(u"Image5")->setPicture(Ecran(false));
    // Fills the form according to the FormeAppelante left by Affiche: a duplicate for 3, a blank
    // form for 2.
    VidFiche();
    CentreFenetre(this);
    LargeurNormale = QWidget::width();
    NewFen::HabilleFenetre(this, false, false, false, false, true);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    ConfigOutils::FondBleuCiel(this);
    // Placed after PlaceBarre because the button positions are worked out from the panel's size.
    CenterBTN();
    RepImagesTemp = RepImages;
    ChargeDerniersFilms();
    const auto option = [](const char *nom) {
        // Only the exact text "1" counts as ticked; an absent setting leaves the box unticked.
        return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromUtf8(nom)) == QLatin1String("1");
    };
    {
        // The saved options are shown with the signals blocked, so that no handler runs:
        // Check3_Click and Check5_Click write the setting back and rework the title, which
        // VidFiche may just have filled with a duplicate.
        const QSignalBlocker b3(ctl<QCheckBox>(u"Check3")), b5(ctl<QCheckBox>(u"Check5"));
        ctl<QCheckBox>(u"Check3")->setChecked(option("Articles"));
        ctl<QCheckBox>(u"Check5")->setChecked(option("Ajout année"));
    }
    ListeCouverturesLue = 0;
    FichierImageTemp = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("imgtmp.jpg"));
    m_ongletCourant = 0;
    ctl<QTabBar>(u"SSTab1")->setCurrentIndex(0);
    // The main window's counters follow the films this window adds: closed without one, the
    // base is loaded again without counting it.
    Form2::AvantChangement({});
    Form2::ApresChangement();
}

void Fenetre::Form_Activate()
{
    Videotheque::FormeAppelante = 2;
    // The automatic modes keep the buttons as they set them; only manual work gets them back on
    // activation.
    if (!ModeAutoCouvertures && !ChoixActeursCouvertures && !ModeAutoTMDB)
        ActiveButtonEx(true);
    Editions::Sablier(Editions::SablierInactif);
    // VidFiche sets FocusTitre to 1, and the next activation puts the cursor in the title once.
    // The value 2 set afterwards leaves the focus where it was when the user comes back from a
    // picker or a message.
    if (FocusTitre == 1)
        control(u"ltitre")->setFocus();
    FocusTitre = 2;
}

void Fenetre::Form_Deactivate()
{
    // While another window of the program is over this one, its buttons wait; they come back
    // with the window's activation.
    ActiveButtonEx(false);
}

void Fenetre::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    using namespace Videotheque;
    m_regleEnCours = true; // no leave rule while the window goes
    // Runs before anything else is torn down, because it reads the picture names from the form's
    // own fields. After a successful save the mark is off and the pictures stay.
    if (AfficheTelechargee)
        SupprimeAffichesWebImportees();
    if (!FichierImageTemp.isEmpty())
        QFile::remove(FichierImageTemp);
    if (ModeSelection != SelectionRecherche)
        MajListeFilms = true;
    FormeAppelante = 1;
    RegistreVideotheque::SauvePosition(this);
    BaseImport.reset();
    // The pointer is cleared only if it still designates this window, so that a later instance is
    // not forgotten.
    if (Courante == this)
        Courante = nullptr;
}

// --- Buttons ----------------------------------------------------------------------------------------

void Fenetre::ButtonEx1_Click(int index)
{
    Videotheque::Bruitage(3);
    // A refused title is told, and « Fermer » or « Nouveau film » go on all the same.
    if (index == 1 || index == 2)
        JugeTitreEnAttente();
    switch (index) {
    // The save does not go through JugeTitreEnAttente: AjoutFilm drops the pending judgement and
    // applies the title rule itself.
    case 0:
        AjoutFilm();
        break;
    case 1:
        unload(UnloadMode::ControlMenu);
        break;
    case 2:
        // The old pictures go before VidFiche, which overwrites the Limg1 names used to find them.
        if (Videotheque::AfficheTelechargee)
            SupprimeAffichesWebImportees();
        Videotheque::AfficheTelechargee = false;
        Videotheque::FormeAppelante = 2;
        VidFiche();
        control(u"ltitre")->setFocus();
        break;
    case 3:
        Videotheque::OuvreFenetre(QStringLiteral("VisuAff"), QStringLiteral("Le choix des affiches et photos"));
        // The chooser leaves its choice in the Limg1 fields, so the pictures are drawn again from
        // them once the call returns.
        AfficheImage(Forms::text(control(u"Limg1", 0)), Forms::text(control(u"Limg1", 1)), Forms::text(control(u"Limg1", 2)));
        break;
    case 4:
        TitreRecoitFocus();
        control(u"ltitre")->setFocus();
        break;
    case 5:
        Systeme::OuvreUrl(AdresseMoteur());
        break;
    case 6:
        Systeme::OuvreUrl(AdresseSiteCinema());
        break;
    default:
        break;
    }
}

void Fenetre::ActiveButtonEx(bool actif)
{
    // Covers the buttons 0 to 3; the title button and the two site buttons are not touched.
    for (int i = 0; i <= 3; ++i)
        Forms::setEnabled(control(u"ButtonEx1", i), actif);
    // Saving and clearing belong to the manual-entry tab: another tab keeps them off.
    if (actif && m_ongletCourant != 0) {
        Forms::setEnabled(control(u"ButtonEx1", 0), false);
        Forms::setEnabled(control(u"ButtonEx1", 2), false);
    }
}

void Fenetre::CenterBTN()
{
    QWidget *panneau = control(u"SSPanel1");
    QWidget *fermer = control(u"ButtonEx1", 1);
    // Half of the height left over goes above the buttons, which centres them on the panel: a
    // panel of 600 and a button of 400 give a top of 100.
    const int haut = (Forms::height(panneau) - Forms::height(fermer)) / 2;
    for (int i : {1, 0, 2, 5, 6})
        Forms::setTop(control(u"ButtonEx1", i), haut);
    // The buttons are laid out from right to left, each from the one before. With a panel 10000
    // wide and a close button of 1200, the latter starts at 8650; a site button of 2000 then
    // starts at 6550. The site buttons must be widened before their own left edges are computed.
    Forms::setLeft(fermer, Forms::width(panneau) - Forms::width(fermer) - 150);
    QWidget *b5 = control(u"ButtonEx1", 5), *b6 = control(u"ButtonEx1", 6);
    // The site buttons show the whole address they open.
    for (QWidget *b : {b5, b6})
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    Forms::setLeft(b5, Forms::left(fermer) - Forms::width(b5) - 100);
    Forms::setLeft(b6, Forms::left(b5) - Forms::width(b6) - 100);
    Forms::setVisible(b5, m_navigateurAffiche);
    Forms::setVisible(b6, m_navigateurAffiche);
    Forms::setVisible(control(u"Combo1"), !m_navigateurAffiche);
    Forms::setVisible(control(u"Label1"), !m_navigateurAffiche);
}

// The search sites open in the desktop's browser; the picture shows or hides their buttons.
// A browser that could not be opened shows no buttons: they stand for a browser shown.
void Fenetre::Image21_Click()
{
    // The && stops at its first half when the buttons are shown, so hiding them opens no browser.
    // When they are hidden, they appear only if the address could be opened.
    m_navigateurAffiche = !m_navigateurAffiche && Systeme::OuvreUrl(AdresseMoteur());
    CenterBTN();
    control(u"Image21")->setToolTip(m_navigateurAffiche ? QString::fromUtf8(BulleCacheSites)
                                                        : QString::fromUtf8(BulleAfficheSites));
}

// --- The form ------------------------------------------------------------------------------------------

FicheSaisie Fenetre::LitFormulaire() const
{
    // Countries and age class are read from the tags of their pictures, where PlacePays and
    // ComboPG_Click put them, so a code without a known flag is still saved. The title is only
    // trimmed here: its stored form is already in the box, put there by QuitteTitre.
    FicheSaisie f;
    f.titre = Forms::text(control(u"ltitre")).trimmed();
    f.titreVo = Forms::text(control(u"ltitrevo")).trimmed().toUpper();
    f.annee = Forms::text(control(u"lannee"));
    f.duree = Forms::text(control(u"lduree"));
    f.divers = Forms::text(control(u"Ldivers"));
    f.roman = Forms::text(control(u"lroman"));
    f.resume = Forms::text(control(u"lresume"));
    f.acteurs = elements(liste(*this, 1));
    f.realisateurs = elements(liste(*this, 2));
    f.compositeurs = elements(liste(*this, 3));
    f.genres = elements(liste(*this, 4));
    for (int i = 0; i < 3; ++i)
        f.pays[size_t(i)] = Forms::tag(control(u"lpays", i));
    f.affiche = Forms::text(control(u"Limg1", 0));
    f.photo1 = Forms::text(control(u"Limg1", 1));
    f.photo2 = Forms::text(control(u"Limg1", 2));
    f.noirEtBlanc = coche(*this, "Check1");
    f.muet = coche(*this, "CheckMuet");
    f.vu = coche(*this, "CheckVu");
    f.pg = Forms::tag(control(u"ImgPG"));
    return f;
}

void Fenetre::RemplitFormulaire(const FicheSaisie &f)
{
    {
        // The text is set with the signals blocked and ChangeTitre is then called by hand, so it
        // runs exactly once, even when the new title equals the old one and Qt would send no
        // signal.
        const QSignalBlocker bloque(ctl<QLineEdit>(u"ltitre"));
        Forms::setText(control(u"ltitre"), f.titre);
    }
    ChangeTitre();
    // Upper case as typed keys are, whatever the base or the server the film comes from wrote.
    Forms::setText(control(u"ltitrevo"), f.titreVo.trimmed().toUpper());
    Forms::setText(control(u"lannee"), f.annee);
    for (int i = 0; i < 3; ++i)
        PlacePays(i, f.pays[size_t(i)]);
    Forms::setText(control(u"lduree"), f.duree);
    Forms::setText(control(u"Ldivers"), f.divers);
    Forms::setText(control(u"lroman"), f.roman);
    Forms::setText(control(u"lresume"), f.resume);
    remplit(liste(*this, 1), f.acteurs);
    remplit(liste(*this, 2), f.realisateurs);
    remplit(liste(*this, 3), f.compositeurs);
    remplit(liste(*this, 4), f.genres);
    // A text that is not a number becomes class 0. A number outside 0 to 5 is ignored by
    // ComboPG_Click, and the class already shown remains.
    ComboPG_Click(f.pg.toInt());
    ctl<QCheckBox>(u"Check1")->setChecked(f.noirEtBlanc);
    // Called by hand because the picture must follow a tick set by code as well as one set by a
    // click.
    Check1_Click();
    ctl<QCheckBox>(u"CheckMuet")->setChecked(f.muet);
    // Only the names are placed here. The caller must call AfficheImage to show the pictures, and
    // the seen mark is not filled at all: VidFiche unticks it.
    Forms::setText(control(u"Limg1", 0), f.affiche);
    Forms::setText(control(u"Limg1", 1), f.photo1);
    Forms::setText(control(u"Limg1", 2), f.photo2);
}

// The tag holds the country code that LitFormulaire saves; the flag and the tooltip are only its
// display. A code without a picture therefore shows an empty box but keeps its tag, while a blank
// code clears all three.
void Fenetre::PlacePays(int slot, const QString &code)
{
    auto *drapeau = ctl<PictureBox>(u"lpays", slot);
    Forms::setTag(drapeau, code.trimmed());
    if (code.trimmed().isEmpty()) {
        drapeau->setPicture({});
        drapeau->setToolTip({});
        return;
    }
    drapeau->setPicture(Icons().contains(code.trimmed()) ? Icons().icon(code.trimmed()) : QPixmap());
    drapeau->setToolTip(RechercheLibellePays(code.trimmed()));
}

// Starts the next film. With 3 the form takes a copy of the current film, and FormeAppelante falls
// back to 2, so that the next call gives a blank form. Any value other than 2 or 3 leaves the
// texts and names alone. In each case the pictures, the seen mark and the age class are reset
// afterwards.
void Fenetre::VidFiche()
{
    using namespace Videotheque;
    if (FormeAppelante == 3) {
        FicheSaisie copie;
        try {
            if (RsFilms && RsFilms->hasCurrent())
                copie = Duplique(*RsFilms);
        } catch (const cv::Error &) {
            // A row that cannot be read gives an empty copy.
        }
        // A duplicate keeps the silent mark of the form.
        copie.muet = coche(*this, "CheckMuet");
        RemplitFormulaire(copie);
        FormeAppelante = 2;
    } else if (FormeAppelante == 2) {
        RemplitFormulaire(FicheSaisie{});
        // The year suffix belonged to the title just erased; kept, it could be taken out of the
        // next film's title by QuitteAnnee.
        m_suffixeAnnee.clear();
    }
    // These lines come after RemplitFormulaire and win over it: the picture names it has just
    // placed are replaced by the default poster and empty photos.
    Forms::setText(control(u"Limg1", 0), AfficheParDefaut);
    for (int i = 1; i <= 3; ++i)
        Forms::setText(control(u"Limg1", i), QString());
    ctl<QCheckBox>(u"CheckVu")->setChecked(false);
    CheckVu_Click();
    ComboPG_Click(0);
    AfficheImage(Forms::text(control(u"Limg1", 0)), Forms::text(control(u"Limg1", 1)), Forms::text(control(u"Limg1", 2)));
    // Asks the next Form_Activate to put the cursor in the title box.
    FocusTitre = 1;
}

void Fenetre::AfficheImage(const QString &fic1, const QString &fic2, const QString &fic3)
{
    auto *p1 = ctl<PictureBox>(u"pic1"), *p2 = ctl<PictureBox>(u"pic2"), *p3 = ctl<PictureBox>(u"Pic3");
    // All three pictures are hidden first, so that a film with fewer pictures, or one that cannot
    // be read, shows nothing left from the film before.
    for (QWidget *p : {static_cast<QWidget *>(p1), static_cast<QWidget *>(p2), static_cast<QWidget *>(p3)})
        p->setVisible(false);
    const int n = int(!fic2.trimmed().isEmpty()) + int(!fic3.trimmed().isEmpty());
    const QRect cadre1 = control(u"img1")->geometry();
    const QRect cadre2 = control(u"img2")->geometry();
    // Two photos share the second frame, one above the other with a gap: a frame 206 pixels high
    // and a gap of 6 give two boxes of 100. A single photo takes the whole height.
    const int h2 = n == 2 ? (cadre2.height() - toPixels(100)) / 2 : cadre2.height();
    // Shrinks the picture into the box, never enlarges it, and places it at the top, centred.
    const auto place = [](PictureBox *p, const QString &fichier, QRect boite) {
        const QString chemin = Basic::TrouveFichier(Videotheque::RepImages, fichier.trimmed());
        if (fichier.trimmed().isEmpty() || chemin.isEmpty())
            return false;
        const QPixmap image = QPixmap::fromImage(Images::Lit(chemin, boite.size()).image);
        if (image.isNull())
            return false;
        QSize taille = image.size();
        // Width first, then height, in whole pixels. An image of 600 by 900 in a box of 200 by 250
        // becomes 200 by 300, then 166 by 250. Since each step only shrinks, the second cannot
        // break the limit kept by the first.
        if (taille.width() > boite.width())
            taille = QSize(boite.width(), taille.height() * boite.width() / taille.width());
        if (taille.height() > boite.height())
            taille = QSize(taille.width() * boite.height() / taille.height(), boite.height());
        p->setPicture(image);
        // Half of the width left over goes to the left: 166 pixels in a box of 200 start 17 pixels
        // in.
        p->setGeometry(boite.left() + (boite.width() - taille.width()) / 2, boite.top(), taille.width(), taille.height());
        p->setVisible(true);
        return true;
    };
    // The photos depend on the poster: if it cannot be shown, the method ends with the three boxes
    // hidden.
    if (!place(p1, fic1, cadre1))
        return;
    if (n >= 1 && !place(p2, fic2, QRect(cadre2.left(), cadre2.top(), cadre2.width(), h2)))
        return;
    if (n == 2)
        place(p3, fic3, QRect(cadre2.left(), cadre2.top() + h2 + toPixels(100), cadre2.width(), h2));
}

// --- Saving --------------------------------------------------------------------------------------------

void Fenetre::AjoutFilm()
{
    using namespace Videotheque;
    // The title box's leave rule first, unless it has just judged this very title (the click
    // on the button took the focus from the box): a refused title is not saved.
    m_titreAJuger = false;
    // Taken before the rule runs, because QuitteTitre may rewrite the box, for instance by moving
    // the article. Comparing it with m_titreJuge avoids giving the same refusal message twice for
    // one click.
    const QString tape = Forms::text(control(u"ltitre"));
    if (tape != m_titreJuge && !QuitteTitre())
        return;
    if (tape == m_titreJuge && !m_titreAccepte)
        return;
    // Read again, since the text that counts is the one QuitteTitre left in the box.
    const QString titre = Forms::text(control(u"ltitre")).trimmed();
    if (titre.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Vous devez saisir un titre"), Dialogues::vbCritical, QStringLiteral("Nouveau film"));
        control(u"ltitre")->setFocus();
        return;
    }
    ResultatAjout resultat;
    // AvantChangement and ApresChangement work as a pair around the write. The scope guard makes
    // the second call on each way out below, including the refusals and the database error.
    Form2::AvantChangement({titre});
    const auto compte = qScopeGuard([] { Form2::ApresChangement(); });
    try {
        // The qualified name is needed: inside the class, plain AjoutFilm means this method, which
        // hides the free function that writes to the base.
        resultat = Newmov::AjoutFilm(LitFormulaire());
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("Le film n'a pas pu être enregistré : rien n'a été écrit dans la base.\n\n")
                              + e.description(),
                          Dialogues::vbCritical, QStringLiteral("Nouveau film"));
        return;
    }
    // TitreVide needs no branch here, because an empty title was already refused above.
    if (resultat == ResultatAjout::TitreTropLong) {
        Dialogues::MsgBox(MessageTitreTropLong(titre), Dialogues::vbExclamation, QStringLiteral("Nouveau film"));
        control(u"ltitre")->setFocus();
        return;
    }
    if (resultat == ResultatAjout::TitreExistant) {
        Dialogues::MsgBox(QStringLiteral("'") + titre + QStringLiteral("' existe déjà dans la base de données"),
                          Dialogues::vbExclamation, QStringLiteral("Nouveau film"));
        control(u"ltitre")->setFocus();
        return;
    }
    // The pictures downloaded for this film now belong to it.
    AfficheTelechargee = false;
    // Once emptied, the set gives SupprimeAffichesWebImportees nothing to delete, so neither
    // clearing the form nor closing the window can remove a file that the saved film names.
    m_telechargees.clear();
    FormeAppelante = 2;
    VidFiche();
    control(u"ltitre")->setFocus();
    // Uses the copy taken before VidFiche emptied the title box.
    TitreEnCours = titre;
    ChargeDerniersFilms();
    if (Dialogues::MsgBox(titre + QStringLiteral(" a été enregistré avec succès. Voulez-vous créer un support ?"),
                          Dialogues::vbYesNo | Dialogues::vbExclamation, QStringLiteral("Ajout d'un nouveau film"))
        != Dialogues::vbYes)
        return;
    if (RsFilms) {
        // Adding a film leaves the current record of RsFilms where it was, so the new film is
        // sought by title before the support window opens.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {cv::Value(titre)});
    }
    OuvreFenetre(QStringLiteral("FrmChoixSup"), QStringLiteral("Le choix du support"));
}

// Called at loading and after each save, so that the list begins with the film just added. The
// combo is disabled when no title comes back, whether the base is empty or cannot be read.
void Fenetre::ChargeDerniersFilms()
{
    auto *combo = ctl<QComboBox>(u"Combo1");
    combo->clear();
    const QStringList titres = DerniersFilms(Videotheque::RepData + Videotheque::FichierBase, 20);
    combo->addItems(titres);
    combo->setEnabled(!titres.isEmpty());
    if (!titres.isEmpty())
        combo->setCurrentIndex(0);
}

void Fenetre::SupprimeAffichesWebImportees()
{
    for (int i = 0; i <= 2; ++i) {
        const QString nom = Forms::text(control(u"Limg1", i)).trimmed();
        // The default poster is shared by films without a picture and is skipped whatever its
        // letter case: "movet.bmp" and "Movet.bmp" both match.
        if (nom.isEmpty() || nom.compare(AfficheVide, Qt::CaseInsensitive) == 0)
            continue;
        // Only a picture this window downloaded for the film being entered goes; a picture of
        // the collection chosen in the picture chooser never does.
        for (const QString &chemin : QSet<QString>(m_telechargees)) {
            // The loop walks a copy of the set, because a match is removed from m_telechargees
            // itself. The form holds plain file names and the set full paths, hence the comparison
            // on the file name.
            if (QFileInfo(chemin).fileName() == nom) {
                QFile::remove(chemin);
                m_telechargees.remove(chemin);
            }
        }
    }
}

// --- Transfer panels -------------------------------------------------------------------------------

void Fenetre::AffichageTransfert(bool afficher, int genre, int panneau)
{
    static const QStringList Legendes = {
        QStringLiteral("Recherche en cours....."),
        QStringLiteral("Récupération des images en cours....."),
        QStringLiteral("Importation en cours....."),
        QStringLiteral("Récupération des informations....."),
    };
    // Panels are numbered from 1 while the arrays start at 0: panel 3 is "SSPanel8" with the
    // animation Anim2 of index 2. A number outside 1 to 4 does nothing.
    if (panneau < 1 || panneau > 4)
        return;
    // A caption number outside 1 to 4 keeps the caption already there.
    if (genre >= 1 && genre <= 4)
        Forms::setText(control(u"Label3", panneau), Legendes.at(genre - 1));
    static const char *const Panneaux[] = {"SSPanel3", "SSPanel7", "SSPanel8", "SSPanel9"};
    Forms::setVisible(control(Panneaux[panneau - 1]), afficher);
    // SSPanel6 is hidden whether panel 1 is being shown or hidden, so the caller must show it
    // again when its work is over, as ImportFilmRechercheDBWeb does.
    if (panneau == 1)
        Forms::setVisible(control(u"SSPanel6"), false);
    Anim(afficher ? 1 : 0, panneau);
    // Lets the panel be painted at once, before the caller starts a request that may keep the
    // event loop waiting.
    QApplication::processEvents();
}

void Fenetre::Anim(int depart, int panneau)
{
    auto *anim = ctl<PictureBox>(u"Anim2", panneau - 1);
    if (!anim)
        return;
    if (depart == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        anim->setPicture(ImageTransfert(m_imageAnim));
        anim->setVisible(true);
        timer(u"TimerAnim")->setEnabled(true);
    } else {
        if (anim->isVisible())
            QApplication::restoreOverrideCursor();
        anim->setVisible(false);
        bool autre = false;
        // One timer drives the four animations, so it stops only when none of the others is still
        // visible.
        for (int i = 0; i < 4; ++i)
            autre = autre || Forms::isVisible(control(u"Anim2", i));
        timer(u"TimerAnim")->setEnabled(autre);
    }
}

void Fenetre::AnimeTransferts()
{
    // Counts 0 to 15 and starts again; the four panels share the step and move together.
    m_imageAnim = (m_imageAnim + 1) % 16;
    for (int i = 0; i < 4; ++i)
        if (auto *anim = ctl<PictureBox>(u"Anim2", i); Forms::isVisible(anim))
            anim->setPicture(ImageTransfert(m_imageAnim));
}

// --- Tabs -----------------------------------------------------------------------------------------------

void Fenetre::ChangeOnglet(int onglet)
{
    Videotheque::AffichesDansRepTemp = false;
    // The text "1" deletes the log of ignored films, so each change of tab starts a new one.
    FicAjoutIgnore(QStringLiteral("1"));
    m_ongletCourant = onglet;
    ctl<QTabBar>(u"SSTab1")->setCurrentIndex(onglet);
    // Shows the chosen panel and hides the others; the panels carry the same numbers as the tabs.
    for (int i = 0; i <= 4; ++i)
        Forms::setVisible(control(u"Onglet", i), i == onglet);
    if (onglet == 0) {
        // Coming back to the entry starts a new film.
        for (int i : {0, 2, 1})
            Forms::setEnabled(control(u"ButtonEx1", i), true);
        VidFiche();
        // The automatic modes work through the tabs by themselves, so the focus is not taken from
        // them.
        if (!ModeAutoCouvertures && !ModeAutoTMDB)
            control(u"ltitre")->setFocus();
        FocusTitre = 1;
        return;
    }
    // Saving and clearing act on the manual form, which is now hidden; closing stays possible.
    Forms::setEnabled(control(u"ButtonEx1", 0), false);
    Forms::setEnabled(control(u"ButtonEx1", 2), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    FocusTitre = 2;
    // A tab built by a registered factory takes over completely, and the built-in handling of tabs
    // 1 and 4 below is then not run.
    if (OngletExterne *externe = Onglet(onglet)) {
        externe->Choisi();
        return;
    }
    if (onglet == 1) {
        ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
        auto *bases = ctl<QComboBox>(u"ListDBCNRAv");
        bases->clear();
        const ListeDeBases liste = ListeBases(FenetreBases::Newmov);
        bases->addItems(Videotheque::EnColonnes(liste.elements));
        if (liste.choisi >= 0)
            bases->setCurrentIndex(liste.choisi);
        // Called explicitly, so that the import base matches the entry shown as soon as the tab
        // opens.
        OuvreBaseChoisie();
        const QString autre =
            RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire Importation MDB"));
        // Only a path ending in .MDB, in any letter case, is taken over; any other setting leaves
        // the field empty.
        const bool mdb = !autre.isEmpty() && autre.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
        Forms::setText(control(u"AutreMDB"), mdb ? autre : QString());
        control(u"AutreMDB")->setToolTip(mdb ? autre : QString());
    } else if (onglet == 4 && !Videotheque::TMDBActif) {
        // No access key of the film database is known.
        for (const char *nom : {"Label43", "Label41", "Label42"}) {
            // The string_view compares the characters; comparing the two `const char *` directly
            // would compare addresses.
            Forms::setText(control(nom), nom == std::string_view("Label42") ? QStringLiteral("Désactivée")
                                                                             : QStringLiteral("Désactivé"));
            control(nom)->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
        }
        Dialogues::MsgBox(QStringLiteral("Cette fonctionnalité est temporairement désactivée !"),
                          Dialogues::vbInformation, QStringLiteral("Importation du site Web The Movie DB"));
        // Goes back to the entry tab. The nested call ends in the branch for tab 0, so it cannot
        // come back here.
        ChangeOnglet(0);
    }
}

void Fenetre::OuvreBaseChoisie()
{
    auto *bases = ctl<QComboBox>(u"ListDBCNRAv");
    if (bases->count() == 0 || bases->currentIndex() < 0)
        return;
    // The fourth '|' column of the entry is the name handed to DBOpen: in "a | b | c | films.mdb"
    // it is "films.mdb". An entry with fewer columns opens nothing, and the import base stays as
    // it was.
    const QStringList champs = bases->currentText().split(QLatin1Char('|'));
    if (champs.size() >= 4)
        DBOpen(champs.at(3).trimmed(), 1);
}

// With code 1 the name is looked for in the data folder; with any other code it is used as a path
// as it stands. A hook in OuvreurBaseImport replaces all of this.
void DBOpen(const QString &base, int code)
{
    if (OuvreurBaseImport) {
        OuvreurBaseImport(base, code);
        return;
    }
    // The former base is closed before the name is examined, so a refused name or a failed opening
    // leaves BaseImport null rather than pointing at the previous base.
    BaseImport.reset();
    // A name of the data folder must stay a plain name inside it.
    if (code == 1 && !Web::NomFichierSur(base))
        return;
    try {
        BaseImport = Dao::Database::open(code == 1 ? QDir(Videotheque::RepData).filePath(base) : base,
                                         Dao::OpenMode::ReadOnly);
    } catch (const cv::Error &) {
        BaseImport.reset();
    }
}

// --- Entry rules ---------------------------------------------------------------------------------------

bool Fenetre::eventFilter(QObject *watched, QEvent *e)
{
    // Returning true swallows the event, so the box never sees the key; false or the base filter
    // lets it through. This one filter serves several boxes and tells them apart by control name.
    const QString nom = Forms::controlName(watched);
    if (e->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(e);
        const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
        if (nom == QLatin1String("ltitre"))
            return ToucheTitre(touche);
        if (nom == QLatin1String("ltitrevo")) {
            if (entree)
                return true;
            const QString t = touche->text();
            // A single printable character that has another upper case is inserted in that form
            // and the original key is swallowed: "é" gives "É". Digits and capitals equal their
            // upper case and take the normal path.
            if (t.size() == 1 && t.at(0).isPrint() && t.toUpper() != t) {
                ctl<QLineEdit>(u"ltitrevo")->insert(t.toUpper());
                return true;
            }
        }
        if ((nom == QLatin1String("lannee") || nom == QLatin1String("lduree") || nom == QLatin1String("lresume")) && entree)
            return true;
    } else if (e->type() == QEvent::FocusIn && nom == QLatin1String("ltitre")) {
        TitreRecoitFocus();
    } else if (e->type() == QEvent::FocusOut && !m_regleEnCours
               // Another window coming over this one (a picker, a message) leaves no box.
               && static_cast<QFocusEvent *>(e)->reason() != Qt::ActiveWindowFocusReason
               && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
        if (nom == QLatin1String("ltitre")) {
            if (QApplication::mouseButtons() != Qt::NoButton) {
                // A press took the focus: a message now would swallow the release and the
                // click with it. The rule waits for the release; a button of the bar runs it
                // first itself, then does what it says.
                m_titreAJuger = true;
                // Created without a parent because it deletes itself after the release. If a
                // button's handler has judged the title by then, m_titreAJuger is off and the call
                // does nothing.
                new AuRelachement(this, [this] { JugeTitreEnAttente(); });
            } else {
                // No button is down, for instance when Tab leaves the box, so the title can be
                // judged at once.
                QuitteTitre();
            }
        }
        else if (nom == QLatin1String("ltitrevo"))
            Forms::setText(control(u"ltitrevo"), Forms::text(control(u"ltitrevo")).trimmed().toUpper());
        else if (nom == QLatin1String("lannee"))
            QuitteAnnee();
        else if (nom == QLatin1String("vtvRecFilms"))
            // Once the focus has moved: the rule yields to the event loop, which in the middle
            // of a click's press would hand its release out first and the click would be lost.
            QMetaObject::invokeMethod(this, [this] { vtvRecFilms_LostFocus(); }, Qt::QueuedConnection);
    }
    return Form::eventFilter(watched, e);
}

bool Fenetre::ToucheTitre(QKeyEvent *e)
{
    // Enter starts the look-up only when its box is both ticked and enabled, meaning that the
    // title has at least three characters. It is swallowed in either case.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto *recherche = ctl<QCheckBox>(u"Check2", 0);
        if (recherche->isChecked() && recherche->isEnabled())
            LanceRecherche(2);
        return true;
    }
    const QString t = e->text();
    // Keys without one printable character, such as the arrows, Backspace or the Ctrl shortcuts,
    // go to the box unchanged.
    if (t.size() != 1 || !t.at(0).isPrint())
        return false;
    if (t == QLatin1String("+") || t == QLatin1String("&")) {
        Dialogues::MsgBox(QStringLiteral("Les caractères +& sont interdits dans le titre du film."),
                          Dialogues::vbInformation, QStringLiteral("Saisie du titre"));
        return true;
    }
    if (t.toUpper() != t) {
        ctl<QLineEdit>(u"ltitre")->insert(t.toUpper());
        return true;
    }
    return false;
}

void Fenetre::ChangeTitre()
{
    auto *recherche = ctl<QCheckBox>(u"Check2", 0);
    // The look-up needs three characters once blanks are trimmed: " AB " counts 2 and disables the
    // box, "ABC" enables it. The tick itself is not changed, so the user's choice comes back with
    // the third character.
    const qsizetype longueur = Forms::text(control(u"ltitre")).trimmed().size();
    if (!recherche->isEnabled() && longueur > 2)
        recherche->setEnabled(true);
    else if (recherche->isEnabled() && longueur < 3)
        recherche->setEnabled(false);
    // The server box and the search button depend on this box being enabled, so they are
    // recomputed each time.
    Check2_Click(0);
}

void Fenetre::Check2_Click(int index)
{
    if (index == 1) {
        // Ticked by the user (mouse or Space): the server is asked once the click is over, so
        // the box takes the click whatever the server's delay.
        if (ctl<QCheckBox>(u"Check2", 1)->isChecked())
            QMetaObject::invokeMethod(this, [this] { VerifieServeurCinaria(); }, Qt::QueuedConnection);
        return;
    }
    if (index != 0)
        return;
    auto *recherche = ctl<QCheckBox>(u"Check2", 0);
    // A box can be ticked yet disabled by a short title, so both states are needed before the
    // server box and the search button are opened.
    const bool actif = recherche->isEnabled() && recherche->isChecked();
    Forms::setEnabled(control(u"Check2", 1), actif);
    Forms::setEnabled(control(u"chameleonButton2", 2), actif);
}

void Fenetre::VerifieServeurCinaria()
{
    auto *serveur = ctl<QCheckBox>(u"Check2", 1);
    // The call was queued, so the state is tested again: the box may have been unticked or
    // disabled in the meantime.
    if (!serveur->isChecked() || !serveur->isEnabled())
        return;
    Videotheque::ChargeListeMaj();
    if (!Videotheque::ServeurAccessible) {
        // The tick is taken back so that a later search does not go to a server that does not
        // answer.
        serveur->setChecked(false);
        Dialogues::MsgBox(QStringLiteral("Le site n'est pas en ligne. Réessayez ultérieurement !"), Dialogues::vbCritical,
                          QStringLiteral("Importation du site Web de Cinaria"));
        ActiveButtonEx(true);
    }
}

void Fenetre::TitreRecoitFocus()
{
    // Puts back what RechercheTitreBases hid: the results panel gives way to SSPanel6 and the four
    // option boxes. The import methods call it too, so that the layout returns even if the title
    // box already had the focus and gets no new event.
    Forms::setVisible(control(u"SSPanel5"), false);
    Forms::setVisible(control(u"SSPanel6"), true);
    for (const char *nom : {"Check3", "Check5"})
        Forms::setVisible(control(nom), true);
    Forms::setVisible(control(u"Check2", 0), true);
    Forms::setVisible(control(u"Check2", 1), true);
}

// Judges a title whose focus was lost on a mouse press, once only: both the waiting AuRelachement
// and a button's handler may call this, and the first one clears the flag. With nothing pending,
// the last verdict is returned.
bool Fenetre::JugeTitreEnAttente()
{
    if (!m_titreAJuger)
        return m_titreAccepte;
    m_titreAJuger = false;
    // The click may have closed the window before the queued call arrives; the title is then no
    // longer judged and no message appears.
    return !isLoaded() || QuitteTitre();
}

// Puts the title in its stored form, then judges it. The text judged is kept in m_titreJuge and
// the result in m_titreAccepte, so that a save right after a click does not judge it again.
// Returns false after a message, with the focus back in the box.
bool Fenetre::QuitteTitre()
{
    auto *boite = ctl<QLineEdit>(u"ltitre");
    QString titre = boite->text().trimmed().toUpper();
    // An empty title is accepted here so that the user can leave the box freely; AjoutFilm is what
    // refuses to save it.
    if (titre.isEmpty()) {
        boite->setText(titre);
        m_titreJuge = titre;
        m_titreAccepte = true;
        return true;
    }
    m_titreAccepte = false;
    const auto refuse = [&](const QString &message) {
        // The message box and the return of the focus both cause focus events. The flag keeps
        // eventFilter from applying a leave rule on top of this one.
        m_regleEnCours = true;
        Dialogues::MsgBox(message, Dialogues::vbExclamation, QStringLiteral("Nouveau film"));
        boite->setFocus();
        m_regleEnCours = false;
        return false;
    };
    QString stocke = titre;
    if (!coche(*this, "Check3"))
        stocke = Videotheque::ArticleEnFin(stocke);
    // The box holds 50 characters: a stored form longer than the column is refused whole
    // rather than cut in the box and saved corrupted.
    if (stocke.size() > Schema::LargeurTitre) {
        // The title goes back as typed, not in its longer stored form, and this is also the text
        // recorded as judged, so that it matches what the box shows.
        boite->setText(titre);
        m_titreJuge = titre;
        return refuse(MessageTitreTropLong(stocke));
    }
    titre = stocke;
    boite->setText(titre);
    m_titreJuge = titre;
    if (titre.contains(QLatin1Char('{')))
        return refuse(QStringLiteral(" le caractère '{' est interdit dans le titre du film !!"));
    bool existe = false;
    try {
        existe = Videotheque::BaseFilms && TitreExiste(titre);
    } catch (const cv::Error &) {
        // A failed read does not block the entry: the title passes for now, and the save checks it
        // again before writing.
        existe = false;
    }
    if (existe)
        return refuse(QStringLiteral("'") + titre + QStringLiteral("' existe déjà dans la base de données"));
    m_titreAccepte = true;
    return true;
}

bool Fenetre::QuitteAnnee()
{
    const QString annee = Forms::text(control(u"lannee")).trimmed();
    // An empty year is allowed, while one to three digits are refused: "199" gives the message and
    // puts the focus back. The flag keeps that focus change from starting the rule again.
    if (!annee.isEmpty() && annee.size() < 4) {
        m_regleEnCours = true;
        Dialogues::MsgBox(QStringLiteral("L'année doit être sur 4 chiffres."), Dialogues::vbInformation,
                          QStringLiteral("Saisie de l'année"));
        control(u"lannee")->setFocus();
        m_regleEnCours = false;
        return false;
    }
    auto *boite = ctl<QLineEdit>(u"ltitre");
    QString titre = boite->text();
    const QString suffixe = annee.isEmpty() ? QString() : QStringLiteral(" (") + annee + QLatin1Char(')');
    // With the option off, both the suffix of the current year and the one put earlier are taken
    // out, since the year may have changed in between. The remembered suffix is then forgotten.
    if (!coche(*this, "Check5")) {
        if (!suffixe.isEmpty())
            titre.remove(suffixe);
        if (!m_suffixeAnnee.isEmpty())
            titre.remove(m_suffixeAnnee);
        m_suffixeAnnee.clear();
    } else {
        if (titre.trimmed().isEmpty())
            return true;
        if (!suffixe.isEmpty()) {
            // The year is put once: a suffix already there, or the one of a former year, goes first.
            QString devant = Videotheque::ArticleDevant(titre.trimmed());
            // The article was moved to the front first, so that the year is last and can be
            // recognised. With the former suffix " (1998)" and the year 1999, "X (1998)" is cut to
            // "X" and becomes "X (1999)".
            for (const QString &ancien : {m_suffixeAnnee, suffixe})
                if (!ancien.isEmpty() && devant.endsWith(ancien))
                    devant.chop(ancien.size());
            QString avecAnnee = devant + suffixe;
            avecAnnee = coche(*this, "Check3") ? avecAnnee : Videotheque::ArticleEnFin(avecAnnee);
            // A title holds 50 characters: a year that does not fit is not put, rather than cut.
            if (avecAnnee.size() <= boite->maxLength()) {
                titre = avecAnnee;
                // Remembered only when the suffix was really put, so that the next change of year
                // removes it and not something the user typed.
                m_suffixeAnnee = suffixe;
            }
        }
    }
    {
        const QSignalBlocker bloque(boite);
        boite->setText(titre);
    }
    ChangeTitre();
    // The title may have changed, so its form, length and existence are judged again, and that
    // verdict becomes the result.
    return QuitteTitre();
}

void Fenetre::Check3_Click()
{
    auto *boite = ctl<QLineEdit>(u"ltitre");
    QString titre = boite->text().trimmed();
    // Ticked means that the article is shown in front, unticked that it stands at the end. The
    // import methods also call this, to bring a title from elsewhere into the form chosen by the
    // option.
    const QString nouveau = coche(*this, "Check3") ? Videotheque::ArticleDevant(titre) : Videotheque::ArticleEnFin(titre);
    // A form the box cannot hold is not cut: the title as it stands is refused on leaving.
    if (nouveau.size() <= boite->maxLength())
        boite->setText(nouveau);
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Articles"),
                                     ConfigOutils::Bool01(coche(*this, "Check3")));
}

void Fenetre::Check5_Click()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Ajout année"),
                                     ConfigOutils::Bool01(coche(*this, "Check5")));
    // Whether the year is added or removed is decided by QuitteAnnee from the new state of the
    // box, so the same call serves both directions. Without a title there is nothing to change.
    if (!Forms::text(control(u"ltitre")).trimmed().isEmpty())
        QuitteAnnee();
}

void Fenetre::ComboPG_Click(int index)
{
    // An index outside the list is ignored, and picture, combo and tag stay in agreement.
    if (index < 0 || index >= ClassesAge.size())
        return;
    ctl<QComboBox>(u"ComboPG")->setCurrentIndex(index);
    auto *image = ctl<PictureBox>(u"ImgPG");
    image->setPicture(Forms::Pays().picture(QStringLiteral("pg"), index));
    // This tag, "0" to "5", is what LitFormulaire saves as the age class; the combo only displays
    // it.
    Forms::setTag(image, QString::number(index));
}

void Fenetre::CheckVu_Click()
{
    ctl<PictureBox>(u"ImgVu")->setPicture(Forms::Pays().picture(QStringLiteral("popcorn"), coche(*this, "CheckVu") ? 1 : 0));
}

void Fenetre::Check1_Click()
{
    ctl<PictureBox>(u"Image5")->setPicture(Ecran(coche(*this, "Check1")));
}

// --- Look-up of a typed title ------------------------------------------------------------------------

void Fenetre::LanceRecherche(int index)
{
    // Only button 2 of its group starts a look-up; ToucheTitre passes the same number for the
    // Enter key.
    if (index != 2)
        return;
    QString titre = Forms::text(control(u"ltitre"));
    // The article is moved to the end whatever the option says, because the bases store titles in
    // that form.
    RechercheTitreBases(Videotheque::ArticleEnFin(titre));
}

void Fenetre::RechercheTitreBases(const QString &texte)
{
    using namespace Videotheque;
    if (texte.isEmpty())
        return;
    Editions::Sablier(Editions::SablierActif);
    // A new search drops the film being entered, so the pictures fetched for it are deleted while
    // the form still holds their names.
    if (AfficheTelechargee)
        SupprimeAffichesWebImportees();
    AfficheTelechargee = false;
    // Saving and clearing stay off while the results are shown; vtvRecFilms_LostFocus turns them
    // on again.
    Forms::setEnabled(control(u"ButtonEx1", 0), false);
    Forms::setEnabled(control(u"ButtonEx1", 2), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    QApplication::processEvents();
    Forms::setVisible(control(u"SSPanel6"), false);
    for (const char *nom : {"Check5", "Check3"})
        Forms::setVisible(control(nom), false);
    Forms::setVisible(control(u"Check2", 0), false);
    Forms::setVisible(control(u"Check2", 1), false);

    auto *arbre = ctl<QTreeWidget>(u"vtvRecFilms");
    arbre->setVisible(false);
    arbre->clear();
    auto *racine = new QTreeWidgetItem(arbre, {QStringLiteral("Films trouvés")});
    racine->setData(0, RoleCle, CleRacine);
    QFont gras = arbre->font();
    gras.setBold(true);
    racine->setFont(0, gras);
    racine->setForeground(0, QColor(0, 0, 255));
    racine->setIcon(0, ImageRessource(QString::fromLatin1(IconeProgramme)));
    QSet<QString> cles{CleRacine};
    int compteur = 0;

    QList<SourceTrouvee> sources = ChercheDansBases(RepData, FichierBase, texte);
    if (coche(*this, "Check2", 1)) {
        AffichageTransfert(true, 1, 1);
        RechercheWeb(texte, delaiServeurMs);
        // The panel is taken down before the answer is used, whatever the server returned.
        AffichageTransfert(false, 1, 1);
        QApplication::processEvents();
        // The server's films are added as one more source, after those of the bases, and only if
        // there are some.
        if (const QList<FilmTrouve> films = FilmsDuServeur(ChampsPageWeb); !films.isEmpty())
            sources << SourceTrouvee{SourceServeur, SourceServeur, SourceServeur, films};
    }
    for (const SourceTrouvee &source : sources) {
        if (cles.contains(source.cle))
            continue;
        cles.insert(source.cle);
        auto *noeud = new QTreeWidgetItem(racine, {source.texte});
        noeud->setData(0, RoleCle, source.cle);
        noeud->setFont(0, gras);
        noeud->setForeground(0, QColor(128, 0, 0));
        for (const FilmTrouve &film : source.films) {
            // The key carries what the import needs. For the title ABC in films.mdb, the film's
            // row gets "films.mdb|ABC| - 0" and its detail rows "films.mdb|ABC| - 1", " - 2" and
            // so on, which vtvRecFilms_DblClick splits at the '|'.
            const QString cle = source.fichier + QLatin1Char('|') + film.titre + QStringLiteral("|");
            // Keys are unique: a title given twice by one source is shown once.
            if (cles.contains(cle + QStringLiteral(" - 0")))
                continue;
            cles.insert(cle + QStringLiteral(" - 0"));
            ++compteur;
            auto *f = new QTreeWidgetItem(noeud, {film.titre});
            f->setData(0, RoleCle, cle + QStringLiteral(" - 0"));
            f->setIcon(0, Forms::Pays().picture(QStringLiteral("popcorn"), 1));
            const QStringList lignes = LignesDetail(film);
            for (int i = 0; i < lignes.size(); ++i) {
                auto *d = new QTreeWidgetItem(f, {lignes.at(i)});
                d->setData(0, RoleCle, cle + QStringLiteral(" - %1").arg(i + 1));
            }
        }
        noeud->setExpanded(true);
    }
    Editions::Sablier(Editions::SablierInactif);
    // Films are counted, not sources: a source without a film adds a node but does not make the
    // search a success.
    if (compteur > 0) {
        ctl<PictureBox>(u"Image15")->setPicture(ImageRessource(QString::fromLatin1(IconeProgramme)));
        arbre->setVisible(true);
        Forms::setVisible(control(u"SSPanel6"), false);
        Forms::setVisible(control(u"SSPanel5"), true);
        arbre->setFocus();
        racine->setExpanded(true);
        racine->setSelected(false);
        // No row is current when the tree opens, so nothing looks chosen before the user picks a
        // film.
        arbre->setCurrentItem(nullptr);
        return;
    }
    arbre->setVisible(true);
    Dialogues::MsgBox(QStringLiteral("Aucun film trouvé."), Dialogues::vbInformation, QStringLiteral("Recherche automatique"));
    Forms::setVisible(control(u"SSPanel6"), true);
    Forms::setVisible(control(u"SSPanel5"), false);
    // Called by hand to turn the buttons back on: the tree was not given the focus here, so its
    // leave rule would not run.
    vtvRecFilms_LostFocus();
    control(u"ltitre")->setFocus();
    TitreRecoitFocus();
}

void Fenetre::vtvRecFilms_LostFocus()
{
    for (int i : {0, 2, 1})
        Forms::setEnabled(control(u"ButtonEx1", i), true);
    QApplication::processEvents();
}

void Fenetre::vtvRecFilms_DblClick(QTreeWidgetItem *noeud)
{
    if (!noeud)
        return;
    // A detail row has the same first two parts as its film, so a double click on either imports
    // that film. The root gives one part and is ignored.
    const QStringList parties = noeud->data(0, RoleCle).toString().split(QLatin1Char('|'));
    if (parties.size() >= 3)
        ImportFilmRechercheDB(parties.at(0), parties.at(1));
}

void Fenetre::ImportFilmRechercheDB(const QString &source, const QString &titre)
{
    using namespace Videotheque;
    // Set before VidFiche so that the form starts blank, also clearing the year suffix of the
    // former title.
    FormeAppelante = 2;
    VidFiche();
    Forms::setVisible(control(u"SSPanel5"), false);
    Forms::setVisible(control(u"SSPanel6"), false);
    if (source == SourceServeur) {
        ImportFilmRechercheDBWeb(titre);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    // A source must be a plain file name of the data folder; anything else opens nothing. In that
    // case, or when the film is not found, the form stays blank as VidFiche left it.
    if (Web::NomFichierSur(source)) {
        if (const auto fiche = FilmAutreBase(QDir(RepData).filePath(source), titre, RepImages)) {
            RemplitFormulaire(*fiche);
            // RemplitFormulaire places only the names, so the pictures are drawn here.
            AfficheImage(fiche->affiche, fiche->photo1, fiche->photo2);
        }
    }
    Forms::setVisible(control(u"SSPanel6"), true);
    // An imported title gets the same treatment as a typed one: the year is added or removed
    // according to the option, then the article is put on the chosen side.
    QuitteAnnee();
    Check3_Click();
    control(u"ltitre")->setFocus();
    TitreRecoitFocus();
    Editions::Sablier(Editions::SablierInactif);
}

void Fenetre::ImportFilmRechercheDBWeb(const QString &titre)
{
    using namespace Videotheque;
    AffichageTransfert(true, 1, 1);
    RechercheWebData(titre, delaiServeurMs);
    AffichageTransfert(false, 1, 1);
    // An answer with fewer than two fields is no film, and the blank form remains.
    if (ChampsPageWeb && ChampsPageWeb->size() > 1) {
        // Works on a copy, so the picture names changed below do not alter the shared
        // ChampsPageWeb.
        QStringList champs = *ChampsPageWeb;
        const auto champ = [&](int i) { return i < champs.size() ? champs.at(i).trimmed() : QString(); };
        // The question is asked only if the film has a poster other than the empty one.
        if (champs.size() > 14 && champ(14).compare(AfficheVide, Qt::CaseInsensitive) != 0) {
            if (Dialogues::MsgBox(QStringLiteral("Voulez-vous importer les affiches et photos du film ?"),
                                  Dialogues::vbYesNo | Dialogues::vbQuestion, QStringLiteral("Importation Web"))
                == Dialogues::vbYes) {
                AffichageTransfert(true, 2, 1);
                const QString suffixe = QStringLiteral(" (") + champ(5) + QLatin1Char(')');
                // The recorded path must be in the folder the downloads go to, or a dropped film's
                // pictures would not be found again for deletion.
                const QString dossier = AffichesDansRepTemp ? RepImagesTemp : RepImages;
                for (int i : {14, 15, 16}) {
                    if (i >= champs.size())
                        break;
                    QString nom = champ(i);
                    // Decided before the download, since the name is read again afterwards. Only a
                    // slot that named a real picture, and still has a name after the call, is
                    // recorded as a file this window may delete.
                    const bool aTelecharger = !nom.isEmpty() && nom.compare(AfficheParDefaut, Qt::CaseInsensitive) != 0;
                    TelechargeAfficheServeur(nom, suffixe);
                    champs[i] = nom;
                    if (aTelecharger && !nom.isEmpty())
                        m_telechargees.insert(QDir(dossier).filePath(nom));
                }
                AffichageTransfert(false, 2, 1);
            } else {
                // When the user declines, the names are replaced as well, so that the film does
                // not refer to pictures that were not fetched.
                champs[14] = QStringLiteral("Movet.bmp");
                for (int i : {15, 16})
                    if (i < champs.size())
                        champs[i].clear();
            }
        }
        const FicheSaisie fiche = FilmDuServeur(champs);
        RemplitFormulaire(fiche);
        AfficheImage(fiche.affiche, fiche.photo1, fiche.photo2);
    }
    Forms::setVisible(control(u"SSPanel6"), true);
    QuitteAnnee();
    Check3_Click();
    control(u"ltitre")->setFocus();
    TitreRecoitFocus();
}

} // namespace Newmov

#include "Form2.h"
#include "PanneauListes.h"

#include "Base.h"
#include "Bruitage.h"
#include "Fenetres.h"
#include "Form2Disposition.h"
#include "Form2Etat.h"
#include "Form2Icones.h"
#include "Form2Table.h"
#include "FrmPays.h"
#include "Forms.h"
#include "Historique.h"
#include "Molette.h"
#include "NewFen.h"
#include "Notifications.h"
#include "Panneaux.h"
#include "Postit.h"
#include "Pictures.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "ServicesWeb.h"
#include "Telechargement.h"
#include "Timer.h"
#include "WindowServices.h"

#include <QScopeGuard>
#include "Widgets.h"

#include "Ctl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QTextEdit>

#include <memory>

using namespace Videotheque;

namespace {

// The window of this run, released when the application ends (while Qt still runs).
std::unique_ptr<Form2> &fenetre()
{
    static std::unique_ptr<Form2> f;
    return f;
}

} // namespace

Form2::Form2(QWidget *parent)
    : Form({"Form2", "Cinaria Velta", Form2LargeurDessin, Form2HauteurDessin}, Form2Controles, parent)
{
    RemplitPays();
    Form2Icones::Installe();
    if (auto *p = ctl<Forms::Panel3D>("SSPanel4"))
        p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (auto *p = ctl<Forms::Panel3D>("SSPanel2"))
        p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The selection's count and share are written in white over the gauge: a dark groove and
    // a deep fill keep them readable whatever the share.
    if (auto *jauge = ctl<Forms::TextProgressBar>("Bar1")) {
        jauge->setBackColour(QColor(22, 26, 36));
        jauge->setBarColour(QColor(28, 72, 150));
    }
    // The count and its share are written over the gauge: a press there is the gauge's (its
    // click and its drag to the printer).
    for (const char *nom : {"BarNBSel", "BarPourcent"})
        if (QWidget *w = control(nom))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window's shortcuts (arrows, Space) act on the record: never on a key typed in a box
    // (the title list, the quick search, the post-it), which is that box's.
    setKeyPreview(true, PreviewScope::OutsideBoxes);
    brancheEvenements();
    m_listes = new Listes::Panneau(*this, [this] { AfficheFiche(); });
    Panneaux::Branche(*this);
    Notifications::Branche(*this);
    Postit::Branche(*this);
    LieSelection = [this](Dao::Recordset *rs) { lieSelection(rs); };
    if (RsSelection)
        lieSelection(RsSelection.get());
    litHistorique();
}

Form2::~Form2()
{
    // The controls still send events while Qt destroys them, after this class has ended.
    delete m_relais;
    abandonneComptage();
    LieSelection = nullptr;
}

Form2 *Form2::Instance()
{
    return fenetre().get();
}

void Form2::Enregistre()
{
    EnregistreFenetre(QStringLiteral("Form2"), [] {
        if (!fenetre()) {
            fenetre() = std::make_unique<Form2>();
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { fenetre().reset(); });
        }
        fenetre()->showModal();
    });
}

QString Form2::Legende()
{
    QString legende = TitreAppli;
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        legende += QStringLiteral(" (") + version + QLatin1Char(')');
    if (!BaseEnEcriture)
        legende += QStringLiteral(" - (Base de données '") + NomBase + QStringLiteral("' en lecture seule)");
    return legende;
}

// Creation: the rows 1 to 10 of the history from the file beside the base; a blank line leaves
// its row as it was.
void Form2::litHistorique()
{
    LitLignesHistorique();
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        if (!LignesHistorique[n].trimmed().isEmpty())
            Historique[n][HistoriqueTitre] = LignesHistorique[n];
    }
}

void Form2::Form_Load()
{
    AfficheTelechargee = false;

    // The screen less the desktop's panels: what a maximised window gets, so that the status
    // bar, placed below from this height, stays in sight.
    const QRect zone = Forms::workArea(this);
    if (!zone.isEmpty())
        setGeometry(zone);
    setCaption(Legende());
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    // The frame puts back the place the window last had; this one always fills the screen,
    // maximised, so that dragging its title leaves it in place.
    if (!zone.isEmpty())
        setGeometry(zone);
    setWindowState(windowState() | Qt::WindowMaximized);

    QWidget *titre = control("imgTitleMain");
    QWidget *barre = control("BarreEtat");
    QWidget *abar = control("ABar1");
    const int hauteur = Forms::toTwips(height());
    Forms::setTop(barre, hauteur - Forms::height(barre));
    Forms::setWidth(barre, Forms::toTwips(width()));
    Forms::setTop(abar, Forms::top(titre) + Forms::height(titre));
    Forms::setHeight(abar, Forms::top(barre) - Forms::top(abar));

    // A base that fails to load again after the open-error question leaves the window with
    // what was loaded; the window comes up and its activation runs its steps as usual.
    try {
        ChargeBaseComplete(true);
    } catch (const cv::Error &) {
    }

    // The post-it: its text and place as the last run left them.
    Postit::Charge(*this);

    CentreObj();

    if (PremierAffichage) {
        raise();
        NbImagesInitiales = 0;
        CentreInfos();
        VideFiche();
        PremierAffichage = false;
        ImagesRenommees = false;
    }

    PlaceFilmCourant();
    SelectionneFilmListe(TitreEnCours);

    NumImage = 0;
    ImagesModifiees = false;
    MajListeAnnees = false;
    MajListeNoms = false;

    CentrageIcone();

    if (auto *bande = ctl<Forms::GradientBar>("ABar1"))
        bande->setEndColour(QColor(CouleurDegrade & 0xFF, (CouleurDegrade >> 8) & 0xFF, (CouleurDegrade >> 16) & 0xFF));

    QWidget *liste = control("SSPanel4");
    Forms::setTop(liste, Forms::height(titre));
    Forms::setHeight(liste, Forms::top(barre) - Forms::top(liste));
    QWidget *apercu = control("SSPanel2");
    Forms::setLeft(apercu, Forms::left(liste) + Forms::width(liste));
    QWidget *dbl = control("DBList1");
    Forms::setHeight(dbl, Forms::height(liste) - Forms::top(dbl) - 100);

    ToucheEspaceVu = true;
    wheel::ActiveMolette(this);
}

void Form2::Activate()
{
    Form_Activate();
}

void Form2::Form_Activate()
{
    // An activation while one is under way (a message box of the record closed, its events run)
    // would load the base again under the record being written: it comes after.
    if (m_activationEnCours) {
        m_activationEnAttente = true;
        return;
    }
    do {
        m_activationEnAttente = false;
        m_activationEnCours = true;
        const auto fin = qScopeGuard([this] { m_activationEnCours = false; });
        activeUneFois();
    } while (m_activationEnAttente);
}

void Form2::activeUneFois()
{
    // Each step runs whatever became of the one before.
    auto etape = [](auto &&f) {
        try {
            f();
        } catch (const cv::Error &) {
        }
    };
    etape([&] { dessineFond(); });
    ToucheEspaceVu = true;
    etape([&] {
        if (auto *son = ctl<Forms::PictureBox>("Imgson"))
            son->setPicture(Forms::Icons().icon(BruitageActif ? QStringLiteral("sound_ok") : QStringLiteral("sound_no")));
    });
    etape([&] {
        if (MajListeFilms || SupportsModifies || BaseEcriteAilleurs()) {
            ModeSelection = SelectionTous;
            // The film is shown at once; the counters follow from the reader thread (at
            // 100,000 films they took most of a deletion's wait).
            ChargeBaseComplete(true);
            setCaption(Legende());
            Forms::setText(control("lblTitle"), Legende());
        }
    });
    etape([&] {
        if (!RsFilms)
            return;
        const bool titreVide = Forms::text(control("ltitre")).trimmed().isEmpty();
        if ((titreVide && !TitreEnCours.isEmpty()) || RelireSelection) {
            RsFilms->seek(QStringLiteral("="), {TitreEnCours});
            if (!RsFilms->noMatch())
                AfficheFiche();
            AfficheEtat();
            RelireSelection = false;
        } else if (TitreEnCours.isEmpty() || titreVide) {
            RsFilms->moveFirst();
            if (RsFilms->hasCurrent())
                AfficheFiche();
            AfficheEtat();
        }
    });
    etape([&] {
        if (ImagesModifiees || AfficheTelechargee)
            AfficheImages();
    });
    etape([&] {
        QWidget *musique = control("Image2");
        Forms::setVisible(musique, MusiqueJoue);
        Forms::setTag(musique, MusiqueJoue ? QStringLiteral("1") : QStringLiteral("0"));
    });
    Forms::setVisible(control("BarreEtat"), true);
    Editions::Sablier(Editions::SablierInactif);
    etape([&] {
        // The tip is a courtesy: without its window there is nothing to announce.
        if (AstucesAuDemarrage && AstucesEnAttente && FenetreDisponible(QStringLiteral("frmTip"))) {
            OuvreFenetre(QStringLiteral("frmTip"), QStringLiteral("L'astuce du jour"));
            AstucesEnAttente = false;
        }
    });
    etape([&] { Panneaux::AfficheSelonDrapeaux(*this); });
    etape([&] {
        const QString police = Form2Disposition::Classe(width(), RegistreVideotheque::PolicesNormales(), 0).police;
        if (control("lresume")->font().family() != Forms::substituteFace(police))
            CentreInfosChangePolice();
    });
    Forms::setEnabled(control("ButtonEx1", 0), true);
    Forms::setEnabled(control("ButtonEx1", 1), true);
    if (InfoUrgenteAAfficher && InfoUrgenteNouvelle) {
        if (Forms::Timer *t = timer("TimerNotif"))
            t->setEnabled(true);
    }
}

void Form2::Form_Deactivate()
{
    // Another window of the program active: the status-bar buttons wait for the next activation.
    Forms::setEnabled(control("ButtonEx1", 0), false);
    Forms::setEnabled(control("ButtonEx1", 1), false);
    if (Forms::Timer *t = timer("Timer3"))
        t->setEnabled(false);
}

void Form2::Form_QueryUnload(bool &cancel, Forms::UnloadMode)
{
    cancel = true;
}

void Form2::Form_Click()
{
    for (const char *panneau : {"SSTV2", "SSPanelQS", "SSPanel4", "Picture2"}) {
        if (QWidget *w = control(panneau); w && Forms::isVisible(w))
            Forms::setVisible(w, false);
    }
}

// The window's shortcuts, through its key preview: keys typed in a box and keys typed in
// another window never come here.
void Form2::Form_KeyUp(int &keyCode, Qt::KeyboardModifiers)
{
    // An arrow on a status-bar button stepped at its press (while the arrows are on there).
    if ((keyCode == Qt::Key_Left || keyCode == Qt::Key_Right) && FlechesHistoriqueActives
        && Forms::controlName(focusWidget()) == QLatin1String("ButtonEx1"))
        return;
    switch (keyCode) {
    case Qt::Key_Left:
        Image17_Click();
        break;
    case Qt::Key_Right:
        Image18_Click();
        break;
    case Qt::Key_Space:
        if (ToucheEspaceVu)
            ChangeVuNonVu();
        break;
    default:
        break;
    }
}

void Form2::Form_Resize()
{
    dessineFond();
}

void Form2::dessineFond()
{
    MosaiqueFond(this, Forms::Icons().icon(QStringLiteral("fondprin")));
}

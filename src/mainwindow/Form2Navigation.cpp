// Moving from film to film: the four list buttons and the arrow keys, the viewing history's
// two arrows, the quick search and the music icon; the status-bar buttons, the sound icon and
// the wheel; the wiring of the window's events.

#include "Form2.h"
#include "Francais.h"
#include "Postit.h"

#include "Cibles.h"

#include "Bruitage.h"
#include "Ctl.h"
#include "Fenetres.h"
#include "Form2Etat.h"
#include "Musique.h"
#include "StatsNotes.h"
#include "Pictures.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Forms.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

using namespace Videotheque;

// --- Film list steps -----------------------------------------------------------------------

void Form2::pasListe(int sens)
{
    Bruitage(1);
    // An empty list has no row to move to: the window stays as it is.
    if (!RsSelection || (RsSelection->bof() && RsSelection->eof()))
        return;
    switch (sens) {
    case -1:
        RsSelection->movePrevious();
        if (RsSelection->bof())
            RsSelection->moveLast();
        break;
    case 1:
        RsSelection->moveNext();
        if (RsSelection->eof())
            RsSelection->moveFirst();
        break;
    case -2:
        RsSelection->moveFirst();
        break;
    default:
        RsSelection->moveLast();
        break;
    }
    // A title that another program renamed or deleted since the list was read is passed over:
    // the click goes on to the next film that the base still holds, in the same direction
    // (from the first film forwards, from the last backwards), each row once.
    const bool enAvant = sens > 0 ? sens == 1 : sens == -2;
    const bool boucle = sens == 1 || sens == -1;
    if (!RsSelection->hasCurrent())
        return ChercheFilm();
    const Dao::Bookmark depart = RsSelection->bookmark();
    while (RsFilms) {
        RsFilms->seek(QStringLiteral("="), {RsSelection->value(QStringLiteral("titre"))});
        if (!RsFilms->noMatch())
            break;
        if (enAvant) {
            RsSelection->moveNext();
            if (RsSelection->eof() && boucle)
                RsSelection->moveFirst();
        } else {
            RsSelection->movePrevious();
            if (RsSelection->bof() && boucle)
                RsSelection->moveLast();
        }
        if (!RsSelection->hasCurrent()) {
            // Every film past the first (or before the last) gone: the list stays on a row.
            enAvant ? RsSelection->moveLast() : RsSelection->moveFirst();
            break;
        }
        if (RsSelection->bookmark() == depart)
            break;
    }
    ChercheFilm();
}

void Form2::Image17_Click()
{
    pasListe(-1);
}

void Form2::Image18_Click()
{
    pasListe(1);
}

void Form2::Image19_Click()
{
    pasListe(-2);
}

void Form2::Image20_Click()
{
    pasListe(2);
}

// --- Viewing history -------------------------------------------------------------------------

void Form2::appliqueFleches(const Editions::FlechesHistorique &fleches)
{
    auto applique = [this](const char *nom, const char *image, std::optional<bool> actif) {
        if (!actif)
            return;
        auto *fleche = ctl<Forms::PictureBox>(nom);
        fleche->setPicture(Forms::Pays().picture(QString::fromLatin1(image), *actif ? 1 : 0));
        fleche->setEnabled(*actif);
    };
    applique("Image3", "Image19", fleches.plusAncien);
    applique("Image6", "Image20", fleches.plusRecent);
}

void Form2::PasHistorique(bool plusRecent)
{
    if (!RsFilms)
        return;
    const QString titre =
        Editions::TitreHistorique(plusRecent ? QStringLiteral("+") : QStringLiteral("-"), TitreEnCours);
    const bool avecLigne = RsFilms->hasCurrent();
    const Dao::Bookmark signet = avecLigne ? RsFilms->bookmark() : 0;
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    if (!RsFilms->noMatch()) {
        TitreEnCours = titre;
        AfficheFiche();
    } else if (avecLigne) {
        RsFilms->setBookmark(signet);
    }
}

// --- Quick search and music ------------------------------------------------------------------

void Form2::Image7_Click()
{
    auto *icone = ctl<Forms::PictureBox>("Image7");
    icone->setPicture(Forms::Icons().icon(QStringLiteral("Quick_ok")));
    OuvreFenetre(QStringLiteral("frmQuick"), QStringLiteral("La recherche rapide"));
    icone->setPicture(Forms::Icons().icon(QStringLiteral("Quick")));
    if (RsFilms && RsFilms->hasCurrent())
        AfficheFiche();
}

void Form2::Image2_DblClick()
{
    Forms::setTag(control("Image2"), QStringLiteral("0"));
    if (RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")) == QLatin1String("1"))
        JoueMusiqueFilm();
    else
        OuvreFenetre(QStringLiteral("frmmus"), QStringLiteral("La gestion de la musique"));
}

// --- Status-bar buttons and sound icon -------------------------------------------------------

void Form2::ButtonEx1_Click(int index)
{
    Bruitage(3);
    switch (index) {
    case 0: {
        ToucheEspaceVu = false;
        QWidget *liste = control("SSPanel4");
        QWidget *apercu = control("SSPanel2");
        Forms::setText(liste, QStringLiteral("Liste ") + Francais::DesNombre(NbFilmsSelection, QStringLiteral("film")));
        if (PanneauDetailY > 0 && PanneauDetailY < Forms::top(control("BarreEtat")))
            Forms::setTop(apercu, int(PanneauDetailY));
        PanneauListeActif = true;
        if (PanneauDetail)
            Forms::setVisible(apercu, true);
        Forms::setVisible(liste, true);
        // Above the record's pictures, which the record display raises when it places them.
        liste->raise();
        apercu->raise();
        if (MajListeFilms || SupportsModifies)
            DBOpenfilms();
        SelectionneFilmListe(TitreEnCours);
        synchroniseListe();
        m_listeAJour = true;
        listeFilms()->setFocus();
        DBList1_Click();
        break;
    }
    case 1:
        FlechesHistoriqueActives = false;
        for (const char *panneau : {"SSSave", "SSWeb", "SSChangeBase"})
            Forms::setVisible(control(panneau), false);
        Postit::savePostit(*this);
        hide();
        break;
    case 2:
        StatsNotes::StatsEtoilesFerme(*this);
        break;
    default:
        break;
    }
}

// The keys of the window's controls, before the control: an arrow on a status-bar button is
// the button's own key, handled once and not passed on (the button would move the focus).
void Form2::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers)
{
    QWidget *w = focusWidget();
    if ((keyCode == Qt::Key_Left || keyCode == Qt::Key_Right)
        && Forms::controlName(w) == QLatin1String("ButtonEx1")) {
        ButtonEx1_KeyDown(Forms::controlIndex(w), keyCode);
        keyCode = 0;
    }
}

void Form2::ButtonEx1_KeyDown(int, int keyCode)
{
    if (!FlechesHistoriqueActives)
        return;
    if (keyCode == Qt::Key_Left)
        Image17_Click();
    else if (keyCode == Qt::Key_Right)
        Image18_Click();
}

void Form2::Imgson_DblClick()
{
    if (!SonDisponible(QStringLiteral("1")))
        return;
    BruitageActif = !BruitageActif;
    ctl<Forms::PictureBox>("Imgson")->setPicture(
        Forms::Icons().icon(BruitageActif ? QStringLiteral("sound_ok") : QStringLiteral("sound_no")));
}

// The wheel moves the highlight of the film list under the pointer, one row per notch (at
// least one), whichever control has the focus.
bool Form2::MouseWheel(Qt::MouseButtons, int rotation, int xpos, int ypos)
{
    QListView *liste = listeFilms();
    if (!liste || !liste->isVisible() || !Forms::pointInWidget(liste, QPoint(xpos, ypos)))
        return false;
    const int pas = std::max(1, std::abs(rotation) / 120);
    const int touche = rotation > 0 ? Qt::Key_Up : Qt::Key_Down;
    for (int i = 0; i < pas; ++i) {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
        QCoreApplication::sendEvent(liste, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
        QCoreApplication::sendEvent(liste, &relache);
    }
    return true;
}

// --- Wiring ------------------------------------------------------------------------------------

// A picture button: its picture when up, the pressed one while the button is held.
void Form2::bouton(const char *nom, const char *image)
{
    auto *b = ctl<Forms::PictureBox>(nom);
    const QPixmap relache = Forms::Icons().icon(QString::fromLatin1(image));
    const QPixmap enfonce = Forms::Icons().icon(QString::fromLatin1(image) + QStringLiteral("_appuye"));
    b->setPicture(relache);
    connect(b, &Forms::PictureBox::mousePressed, this, [b, enfonce](Qt::MouseButton) { b->setPicture(enfonce); });
    connect(b, &Forms::PictureBox::mouseReleased, this, [b, relache](Qt::MouseButton) { b->setPicture(relache); });
}

void Form2::brancheEvenements()
{
    // The window's own pictures: the store's navigation pictures point other ways.
    bouton("Image17", "nav_precedent");
    bouton("Image18", "nav_suivant");
    bouton("Image19", "nav_premier");
    bouton("Image20", "nav_dernier");
    onClick("Image17", [this](int) { Image17_Click(); });
    onClick("Image18", [this](int) { Image18_Click(); });
    onClick("Image19", [this](int) { Image19_Click(); });
    onClick("Image20", [this](int) { Image20_Click(); });

    // History arrows: the step on the release of the left button, the sound on the click.
    for (const auto &[nom, image, plusRecent] :
         {std::tuple{"Image3", "Image19", false}, std::tuple{"Image6", "Image20", true}}) {
        auto *fleche = ctl<Forms::PictureBox>(nom);
        const QString img = QString::fromLatin1(image);
        fleche->setPicture(Forms::Pays().picture(img, 0));
        fleche->setEnabled(false);
        connect(fleche, &Forms::PictureBox::mousePressed, this,
                [fleche, img](Qt::MouseButton) { fleche->setPicture(Forms::Pays().picture(img, 2)); });
        connect(fleche, &Forms::PictureBox::mouseReleased, this,
                [this, fleche, img, recent = plusRecent](Qt::MouseButton b) {
                    fleche->setPicture(Forms::Pays().picture(img, 1));
                    if (b == Qt::LeftButton)
                        PasHistorique(recent);
                });
        onClick(nom, [](int) { Bruitage(6); });
    }

    auto pressee = [this](const char *nom) {
        auto *p = ctl<Forms::PictureBox>(nom);
        connect(p, &Forms::PictureBox::mousePressed, this,
                [p](Qt::MouseButton) { p->setFrameStyle(QFrame::Panel | QFrame::Sunken); });
        connect(p, &Forms::PictureBox::mouseReleased, this,
                [p](Qt::MouseButton) { p->setFrameStyle(QFrame::NoFrame); });
    };
    pressee("Image7");
    pressee("dice");
    onClick("Image7", [this](int) { Image7_Click(); });
    onClick("dice", [](int) { OuvreFenetre(QStringLiteral("frmDice"), QStringLiteral("La recherche aléatoire")); });
    // The record's menus, openers, drags and drop targets (the new-film slot among them).
    Videotheque::cibles::BrancheFiche(*this);
    onDoubleClick("Image2", [this](int) { Image2_DblClick(); });
    onDoubleClick("Imgson", [this](int) { Imgson_DblClick(); });

    onClick("ButtonEx1", [this](int index) { ButtonEx1_Click(index); });
    onClick("imgTitleClose", [this](int) { ButtonEx1_Click(1); });
    // The window is also the filter of its key preview, which sees every event of the
    // program: the controls' own events come through a relay, so each is handled once.
    m_relais = new Relais(this);
    for (QWidget *b : controlArray("ButtonEx1"))
        b->installEventFilter(m_relais);
    onClick("lresume", [this](int) { Form_Click(); });

    // The film list and its preview.
    QListView *liste = listeFilms();
    liste->installEventFilter(m_relais);
    liste->viewport()->installEventFilter(m_relais);
    liste->setMouseTracking(true);
    connect(liste, &QAbstractItemView::doubleClicked, this, [this] { OuvreFilmListe(); });
    for (const char *nom : {"SSPanel2", "Frame3", "Image16", "Image11", "Image8", "label1", "Label16", "Label17", "Label8"})
        onClick(nom, [this](int) { OuvreFilmListe(); });
}

bool Form2::evenementControle(QObject *watched, QEvent *e)
{
    if (Forms::controlName(watched) == QLatin1String("ButtonEx1")) {
        // Its keys come through the window's key preview (Form_KeyDown).
        if (e->type() == QEvent::FocusOut && Forms::controlIndex(watched) == 2)
            StatsNotes::StatsEtoilesFerme(*this);
        return false;
    }
    QListView *liste = listeFilms();
    if (liste && (watched == liste || watched == liste->viewport())) {
        switch (e->type()) {
        case QEvent::KeyPress:
            // Escape closes the list as a click beside it does.
            if (auto *k = static_cast<QKeyEvent *>(e); k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                Forms::setVisible(control("SSPanel4"), false);
                Forms::setVisible(control("SSPanel2"), false);
                ToucheEspaceVu = true;
                return true;
            }
            if (auto *k = static_cast<QKeyEvent *>(e); k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                choisitFilmListe();
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (watched == liste)
                DBList1_Click();
            break;
        case QEvent::FocusOut:
            // The list's own menu takes the focus while it is up: the list stays open under it.
            if (watched == liste && PanneauListeActif
                && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
                Forms::setVisible(control("SSPanel4"), false);
                Forms::setVisible(control("SSPanel2"), false);
            }
            break;
        case QEvent::MouseMove:
            DBList1_MouseMove(Forms::toTwips(static_cast<QMouseEvent *>(e)->position().toPoint().y()));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
                selectionSurLigneCourante();
            break;
        default:
            break;
        }
    }
    return false;
}

// The window's click is a click on its face. A label lets the release of its own click go on
// to the window: that release must not hide the list the label has just opened.
void Form2::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && rect().contains(p) && !childAt(p))
        Form_Click();
    Form::mouseReleaseEvent(e);
}

// The mouse on the record of the main window: which control opens a menu on the right button,
// what a left click or a double click opens, which parts can be dragged and what the targets
// do with a drop. One event filter serves every control, so the window's own handlers stay as
// they are.
#include "Cibles.h"

#include "CommandesEtat.h"
#include "Fiche.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Francais.h"
#include "ListesEtat.h"
#include "Menus.h"
#include "PanneauListes.h"
#include "StatsNotes.h"
#include "Videotheque.h"

#include "ArticlesTitres.h"
#include "Bruitage.h"
#include "Fenetres.h"
#include "Musique.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "BandeAnnonce.h"

#include "Basic.h"
#include "Ctl.h"
#include "Form.h"
#include "Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Videotheque::cibles {

namespace {

// The match is exact and case-sensitive, so the lists below must spell each control as the form
// does: "pic2" is found, "Pic2" is not.
bool parmi(const QString &nom, std::initializer_list<const char *> noms)
{
    for (const char *n : noms)
        if (nom == QLatin1String(n))
            return true;
    return false;
}

// Controls whose menu opens on the release of the right button.
const std::initializer_list<const char *> AvecMenu{
    "K7",      "CDV",      "DVD",      "DVDHD",     "DVDBR",   "DivX",   "Musique",  "FilmLies", "Etoiles",
    "PopCorn", "pg",       "Image5",   "Pret",      "Pic1",    "pic2",   "Pic3",     "ltitre",   "Lreal_",
    "Lreal",   "Label2",   "Label3",   "Label5",    "Label6",  "Label7", "lannee",   "lblGenre", "lduree",
    "Lmuet",   "Image4",   "EtoilesVide", "K7Vide", "ProjVide", "Image14", "BarNBFilm", "Bar1",   "BarreEtat",
    "Video",   "SonVide",  "Image2",   "Image3",    "Image6",  "Imgson", "Imgnotif"};

// Controls that can be dragged onto the targets.
const std::initializer_list<const char *> Glissables{
    "K7",     "CDV",    "DVD",    "DVDHD",    "DVDBR", "DivX",      "Musique", "FilmLies", "Etoiles", "PopCorn",
    "Pret",   "ltitre", "Pic1",   "pic2",     "Pic3",  "Image4",    "Label2",  "Label5",   "lblGenre", "Lreal_",
    "lannee", "Lmuet",  "MusiqueLabel", "BarNBFilm", "Bar1", "Video", "VideoLabel"};

// The targets.
const std::initializer_list<const char *> Cibles{"Poubelle", "Imprimante", "Jaquette", "EtoilesVide", "FilmVide",
                                                 "K7Vide",   "ProjVide",   "SonVide",  "Image14"};

// Null when the form is not a Form2, so every caller tests the pointer and a click on another
// form's control simply does nothing.
Listes::Panneau *panneau(Forms::Form &f)
{
    auto *fen = qobject_cast<Form2 *>(&f);
    return fen ? &fen->Listes() : nullptr;
}

// A control the form does not have reads as an empty text, which callers such as listeNoms treat
// like an empty label.
QString texte(Forms::Form &f, const char *nom)
{
    return f.hasControl(nom) ? Forms::text(f.control(nom)) : QString();
}

// Gives an empty string when there is no recordset or no current record. Tests such as
// champ("muet") == "1" are then false, and champ("pg").toInt() gives 0.
QString champ(const char *nom)
{
    if (!RsFilms || RsFilms->eof() || RsFilms->bof())
        return {};
    return Basic::Trim(RsFilms->value(QString::fromLatin1(nom)).toString());
}

// `etiquette` names the label that must hold text for the list to open; when it is blank the
// routine returns before touching TypeListe. A null `etiquette` skips the test, as for Image4 and
// lpays. TypeListe has to be set before ListParActeur, which takes no argument: Label5 tests
// lcompo, then asks for type 3.
void listeNoms(Forms::Form &f, const char *etiquette, qint16 type)
{
    if (etiquette && Basic::Trim(texte(f, etiquette)).isEmpty())
        return;
    TypeListe = type;
    if (auto *p = panneau(f))
        p->ListParActeur();
}

// A support editor; the supports are drawn again when the film's flag changed.
void editeurSupport(Forms::Form &f, const char *fenetre, const char *drapeau)
{
    Bruitage(8);
    // The flag is read before the window opens, as the comparison below needs the value from
    // before the edit: "0" here and "1" afterwards redraws the supports, two equal values do not.
    // With a null `drapeau` nothing is compared and nothing is redrawn here.
    const QString avant = drapeau ? champ(drapeau) : QString();
    OuvreFenetre(QString::fromLatin1(fenetre));
    if (!drapeau)
        return;
    // The recordset is put back on the film shown before the flag is read again, so the comparison
    // holds even if the window moved the current record. Without a current title the seek is
    // skipped and the record is read where it stands.
    if (RsFilms && !TitreEnCours.isEmpty()) {
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {Basic::Trim(TitreEnCours)});
    }
    if (champ(drapeau) != avant)
        Fiche::AfficheK7(f);
}

void ecouteMusique()
{
    // The sound-effect switch is remembered because either branch may change it. A changed value
    // is put back only when no music is playing at the end; while music plays the new value stays.
    const bool bruitage = BruitageActif;
    if (RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")) == QLatin1String("1"))
        JoueMusiqueFilm();
    else
        OuvreFenetre(QStringLiteral("frmmus"), QStringLiteral("La gestion de la musique"));
    if (BruitageActif != bruitage && !MusiqueJoue)
        BruitageActif = bruitage;
}

// Pairs each picture with its frame: Pic1 with Shape1, pic2 with Shape2, any other name with
// Shape3. Nothing opens unless the form has both controls.
void grandeImage(Forms::Form &f, const QString &nom)
{
    const char *cadre = nom == QLatin1String("Pic1") ? "Shape1" : nom == QLatin1String("pic2") ? "Shape2" : "Shape3";
    QWidget *i = f.controlIfAny(nom.toLatin1().constData());
    QWidget *c = f.controlIfAny(cadre);
    if (i && c)
        Fiche::GrandeImage(f, *i, *c);
}

// The pressed look of the slot icons.
void enfonce(QWidget *w, bool bas)
{
    // Only QFrame-based controls can show the sunken frame; for any other widget the call has no
    // effect.
    if (auto *p = qobject_cast<QFrame *>(w))
        p->setFrameStyle(bas ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

// The left button released on a control.
void clicGauche(Forms::Form &f, const QString &nom, QWidget *w)
{
    if (nom == QLatin1String("Lreal_"))
        listeNoms(f, "Lreal", 2);
    else if (nom == QLatin1String("Label2"))
        listeNoms(f, "linter", 1);
    else if (nom == QLatin1String("Label5"))
        listeNoms(f, "lcompo", 3);
    else if (nom == QLatin1String("lblGenre"))
        listeNoms(f, "lblGenre", 4);
    else if (nom == QLatin1String("Image4") || nom == QLatin1String("lpays"))
        listeNoms(f, nullptr, 5);
    else if (nom == QLatin1String("lannee")) {
        // The film's own year, as displayed in the label, is the value searched for.
        if (auto *p = panneau(f))
            p->ListParChamps(7, texte(f, "lannee"));
    } else if (nom == QLatin1String("MusiqueLabel")) {
        if (auto *p = panneau(f))
            p->ListParChamps(4, TitreAudio);
    } else if (nom == QLatin1String("VideoLabel")) {
        // A title made only of spaces counts as none, and no list is opened.
        if (!TitreCDVideo.trimmed().isEmpty())
            if (auto *p = panneau(f))
                p->ListParChamps(3, TitreCDVideo);
    } else if (nom == QLatin1String("Lmuet")) {
        if (champ("muet") == QLatin1String("1"))
            if (auto *p = panneau(f))
                p->ListeAffiches(2);
    } else if (nom == QLatin1String("ltitre")) {
        if (auto *p = panneau(f))
            p->ListParTitre();
    } else if (nom == QLatin1String("Pret")) {
        if (auto *p = panneau(f))
            p->ListeParEmprunteur();
    } else if (nom == QLatin1String("Label3")) {
        // The summary and one-line editors open only while the base can be written to; otherwise
        // the click is ignored.
        if (BaseEnEcriture)
            OuvreFenetre(QStringLiteral("frmresume"));
    } else if (nom == QLatin1String("Label6") || nom == QLatin1String("Label7")) {
        if (BaseEnEcriture) {
            // Chosen before the window opens because both labels share the same editor: Label6
            // gives 2 (`roman`), Label7 gives 1 (`divers`).
            NumChampDivers = nom == QLatin1String("Label6") ? 2 : 1;
            OuvreFenetre(QStringLiteral("frmdivers"));
        }
    } else if (nom == QLatin1String("Bar1")) {
        PanneauTitres(f);
    } else if (nom == QLatin1String("EtoilesVide")) {
        EtoilesVideClick(f);
    } else if (nom == QLatin1String("FilmVide")) {
        FilmVideClick(f);
    } else if (nom == QLatin1String("K7Vide")) {
        K7VideClick(f);
    } else if (nom == QLatin1String("ProjVide")) {
        ProjVideClick(f);
    } else if (nom == QLatin1String("SonVide")) {
        SonVideClick(f);
    } else if (nom == QLatin1String("Image14")) {
        // A click passes false where a title dropped on the same icon passes true, see depose.
        NouveauFilm(f, false);
    } else if (nom == QLatin1String("Jaquette")) {
        // The release branch of the event filter leaves Jaquette out of its list of icons to
        // raise, so its pressed look is removed here, before the opener runs.
        enfonce(w, false);
        Jaquette_Click(f);
    }
}

// Qt delivers the press and release of the first click before the double click, so a control
// handled in both routines, such as Lreal_, has already run its clicGauche action when this one is
// called.
void doubleClic(Forms::Form &f, const QString &nom)
{
    if (nom == QLatin1String("K7"))
        editeurSupport(f, "FrmK7", "k7");
    else if (nom == QLatin1String("CDV"))
        editeurSupport(f, "FrmCDV", "cdv");
    else if (nom == QLatin1String("DVD"))
        editeurSupport(f, "FrmDVD", nullptr);
    else if (nom == QLatin1String("DVDHD"))
        editeurSupport(f, "FrmDVDHD", nullptr);
    else if (nom == QLatin1String("DVDBR"))
        editeurSupport(f, "FrmBluRay", nullptr);
    else if (nom == QLatin1String("DivX"))
        DivX_DblClick(f);
    else if (nom == QLatin1String("Musique"))
        ecouteMusique();
    else if (nom == QLatin1String("Etoiles"))
        StatsNotes::StatsEtoiles(f);
    else if (nom == QLatin1String("FilmLies")) {
        if (auto *p = panneau(f))
            p->ListeDesFilmsLies();
    } else if (nom == QLatin1String("pg")) {
        // Indexed by the film's `pg` value, and the codes are not in numeric order: 0 gives 8, 1
        // gives 13, 3 gives 10. The clamp keeps the index inside the six entries, so a stored 7 is
        // read as 5 and gives 12, while an empty or non-numeric field gives 0.
        static const int codes[] = {8, 13, 9, 10, 11, 12};
        const int pg = std::clamp(champ("pg").toInt(), 0, 5);
        if (auto *p = panneau(f))
            p->ListeAffiches(codes[pg]);
    } else if (nom == QLatin1String("Pic1") || nom == QLatin1String("pic2") || nom == QLatin1String("Pic3")) {
        grandeImage(f, nom);
    } else if (nom == QLatin1String("Lreal_")) {
        listeNoms(f, "Lreal", 2);
    } else if (nom == QLatin1String("Video")) {
        LitBandeAnnonce(0);
    }
}

// The picture a dragged part shows under the pointer: the control itself, faded.
QPixmap imageGlisse(QWidget *w)
{
    QPixmap p = w->grab();
    // Large parts are reduced to fit 160 by 120 with their proportions kept: a 320 by 480 picture
    // becomes 80 by 120. Smaller ones keep their size.
    if (p.isNull() || p.width() > 160 || p.height() > 120)
        p = p.scaled(QSize(160, 120), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap r(p.size());
    r.fill(Qt::transparent);
    QPainter g(&r);
    g.setOpacity(0.75);
    g.drawPixmap(0, 0, p);
    // Full opacity returns before the border is drawn, so only the picture is faded. The rectangle
    // is inset by one pixel to keep the two-pixel pen inside the pixmap.
    g.setOpacity(1);
    g.setPen(QPen(QColor(40, 90, 170), 2));
    g.drawRect(r.rect().adjusted(1, 1, -1, -1));
    return r;
}

// Reads back the text written by glisse: "K7" gives the name K7 and index -1, "K7:2" gives K7 and
// index 2. The two routines must keep the same format.
Glisse glisseDe(const QMimeData *m)
{
    Glisse g;
    const QString t = QString::fromUtf8(m->data(QString::fromLatin1(TypeGlisse)));
    const qsizetype deux = t.indexOf(QLatin1Char(':'));
    g.nom = deux < 0 ? t : t.left(deux);
    g.index = deux < 0 ? -1 : t.mid(deux + 1).toInt();
    return g;
}

// Follows one mouse gesture at a time. The press records its widget, place and time; the next move
// may turn it into a drag, and the release into a click, only while m_source is still that widget.
// Returning false lets the control handle the event as usual, returning true keeps it from the
// control. The form is the parent, so the filter is destroyed with it.
class Branchement : public QObject
{
public:
    explicit Branchement(Forms::Form &f) : QObject(&f), m_f(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false;
        // The film list's events come from its viewport; its menu is the list's own.
        QWidget *controle = w->objectName() == QLatin1String("qt_scrollarea_viewport") ? w->parentWidget() : w;
        const QString nom = Forms::controlName(controle);
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            // A part that lets its press go (a gauge, a label) hands it on to its container:
            // the part pressed stays the source of the drag and of the click.
            if (m_source && m_source != w && w->isAncestorOf(m_source) && m->timestamp() == m_tempsAppui)
                return false;
            // Recorded for any button. The position is in the coordinates of `w`, which is why the
            // move and release branches compare it only when m_source is `w`.
            m_tempsAppui = m->timestamp();
            m_depart = m->position().toPoint();
            m_source = w;
            if (parmi(nom, {"EtoilesVide", "FilmVide", "K7Vide", "ProjVide", "SonVide", "Image14", "Jaquette"}))
                enfonce(w, true);
            // These two open their menu on the press and keep the event. They are not in AvecMenu,
            // so the release does not open a second one.
            if (m->button() == Qt::RightButton && parmi(nom, {"BarCtl1", "Image25"})) {
                menus::MenuXp(m_f, *w, m->position().toPoint());
                return true;
            }
            return false;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (!(m->buttons() & Qt::LeftButton) || m_source != w || !parmi(nom, Glissables))
                return false;
            // A drag starts only past the platform's drag distance, so a slight tremor of the hand
            // during a click remains a click.
            if ((m->position().toPoint() - m_depart).manhattanLength() < QApplication::startDragDistance())
                return false;
            // Cleared before the drag because exec runs its own event loop and returns only when
            // the drag is over; the gesture can then no longer end as a click on the source.
            m_source = nullptr;
            glisse(w, nom);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (parmi(nom, {"EtoilesVide", "FilmVide", "K7Vide", "ProjVide", "SonVide", "Image14"}))
                enfonce(w, false);
            if (m->button() == Qt::RightButton) {
                if (nom == QLatin1String("Imgson") && !SonDisponible(QStringLiteral("1")))
                    return false;
                if (!parmi(nom, AvecMenu) && nom != QLatin1String("DBList1"))
                    return false;
                // NumImage is set before the menu opens, 0 for Pic1, 1 for pic2 and 2 for Pic3.
                // Other controls leave it unchanged.
                if (nom == QLatin1String("Pic1") || nom == QLatin1String("pic2") || nom == QLatin1String("Pic3"))
                    NumImage = nom == QLatin1String("Pic1") ? 0 : nom == QLatin1String("pic2") ? 1 : 2;
                // The position is converted from the viewport to the list for DBList1; elsewhere
                // both widgets are the same and it does not change. The list still receives its
                // release, whereas the other controls do not.
                menus::MenuXp(m_f, *controle, w->mapTo(controle, m->position().toPoint()));
                return nom != QLatin1String("DBList1");
            }
            // A click counts only if the button is released inside the widget where it was
            // pressed. The release that follows a double click finds m_source null, as Qt sends a
            // double-click event in place of the second press, so the single-click action does not
            // run again.
            if (m_source == w && w->rect().contains(m->position().toPoint()))
                clicGauche(m_f, nom, w);
            m_source = nullptr;
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                doubleClic(m_f, nom);
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // One cast serves both events because QDragEnterEvent derives from QDragMoveEvent.
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (!d->mimeData()->hasFormat(QString::fromLatin1(TypeGlisse)) || !parmi(nom, Cibles))
                return false;
            const Glisse g = glisseDe(d->mimeData());
            // Image14 takes nothing but the title. The event is refused and also kept, so the
            // control cannot accept it by itself.
            if (nom == QLatin1String("Image14") && g.nom != QLatin1String("ltitre")) {
                d->ignore();
                return true;
            }
            // Set while the part hovers, hence before any drop on these three. Jaquette_Click is
            // given no Glisse by depose, so the kind of support has to be in this variable
            // beforehand.
            if (parmi(nom, {"Poubelle", "Imprimante", "Jaquette"}))
                SupportGlisse = GenreGlisse(g);
            survol(w, true);
            d->acceptProposedAction();
            return true;
        }
        case QEvent::DragLeave:
            if (parmi(nom, Cibles))
                survol(w, false);
            return false;
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            if (!d->mimeData()->hasFormat(QString::fromLatin1(TypeGlisse)) || !parmi(nom, Cibles))
                return false;
            // Qt sends no DragLeave before a Drop, so the highlight has to be removed here as
            // well.
            survol(w, false);
            d->acceptProposedAction();
            const Glisse g = glisseDe(d->mimeData());
            // The drop's work runs once the drag has ended, out of the toolkit's drag loop.
            QPointer<Forms::Form> fen(&m_f);
            // `nom` and `g` are captured by value since the event no longer exists when the queued
            // call runs. `fen` becomes null if the form is destroyed in between, and the drop is
            // then dropped silently.
            QMetaObject::invokeMethod(
                this, [fen, nom, g] { if (fen) depose(*fen, nom, g); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    void glisse(QWidget *w, const QString &nom)
    {
        auto *donnees = new QMimeData;
        // The index is added only for an element of a control array; a negative one means a single
        // control, and the name travels alone.
        const int index = Forms::controlIndex(w);
        donnees->setData(QString::fromLatin1(TypeGlisse),
                         (index >= 0 ? nom + QLatin1Char(':') + QString::number(index) : nom).toUtf8());
        auto *drag = new QDrag(w);
        // The drag takes ownership of the data, and Qt deletes the drag itself, so neither is
        // deleted here.
        drag->setMimeData(donnees);
        const QPixmap image = imageGlisse(w);
        drag->setPixmap(image);
        drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
        drag->exec(Qt::CopyAction);
    }

    // The target under a dragged part shows it is ready to take it.
    static void survol(QWidget *cible, bool dessus)
    {
        // Controls that are not frames show the highlight through the style sheet alone. Leaving
        // sets an empty style sheet, not an earlier one.
        if (auto *cadre = qobject_cast<QFrame *>(cible))
            cadre->setFrameStyle(dessus ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        cible->setStyleSheet(dessus ? QStringLiteral("background-color: rgba(255, 220, 80, 110);") : QString());
    }

    static void depose(Forms::Form &f, const QString &nom, const Glisse &g)
    {
        if (nom == QLatin1String("Poubelle"))
            DeposeSurPoubelle(f, g);
        else if (nom == QLatin1String("Imprimante"))
            DeposeSurImprimante(f, g);
        else if (nom == QLatin1String("Jaquette"))
            Jaquette_Click(f);
        else if (nom == QLatin1String("EtoilesVide"))
            EtoilesVideClick(f);
        else if (nom == QLatin1String("FilmVide"))
            FilmVideClick(f);
        else if (nom == QLatin1String("K7Vide"))
            K7VideClick(f);
        else if (nom == QLatin1String("ProjVide"))
            ProjVideClick(f);
        else if (nom == QLatin1String("SonVide"))
            SonVideClick(f);
        else if (nom == QLatin1String("Image14"))
            NouveauFilm(f, true);
    }

    Forms::Form &m_f;
    QPoint m_depart;
    // The widget that received the current press, null once a drag has started or a non-right
    // release has been handled. It also becomes null by itself if that widget is destroyed.
    QPointer<QWidget> m_source;
    quint64 m_tempsAppui = 0; // the time of the press that made m_source
};

} // namespace

namespace {

// A control, or every element of a control array.
QList<QWidget *> controles(Forms::Form &f, const char *nom)
{
    // An empty result means the form has no control of that name, so callers can loop over it
    // without a test.
    QList<QWidget *> r = f.controlArray(nom);
    if (r.isEmpty())
        if (QWidget *w = f.controlIfAny(nom))
            r << w;
    return r;
}

} // namespace

void PanneauTitres(Forms::Form &f)
{
    auto *fen = qobject_cast<Form2 *>(&f);
    if (!fen)
        return;
    QString titre = texte(f, "ltitre");
    // The film is selected first, before the caption below reads NbFilmsSelection.
    fen->SelectionneFilmListe(ArticleEnFin(titre));
    if (QWidget *p = f.controlIfAny("SSPanel4")) {
        Forms::setText(p, QStringLiteral("Liste ") + Francais::DesNombre(NbFilmsSelection, QStringLiteral("film")));
        // The panel is shown before it is given the focus, since a hidden widget cannot take it at
        // once. The focus then passes to DBList1 when the form has it, and otherwise stays on the
        // panel.
        p->setVisible(true);
        p->setFocus();
    }
    if (QWidget *l = f.controlIfAny("DBList1"))
        l->setFocus();
}

// To be called once per form, after its controls exist: controls missing at that moment are
// skipped, and a second call would add another filter, so that each left click would act twice.
void BrancheFiche(Forms::Form &f)
{
    auto *b = new Branchement(f);
    // Many controls appear in several lists, K7 in both AvecMenu and Glissables for instance; each
    // widget is connected once.
    QSet<QWidget *> vus;
    const auto branche = [&](QWidget *w) {
        if (!w || vus.contains(w))
            return;
        vus.insert(w);
        w->installEventFilter(b);
    };
    for (const auto *liste : {&AvecMenu, &Glissables, &Cibles})
        for (const char *nom : *liste)
            for (QWidget *w : controles(f, nom))
                branche(w);
    // Controls that react to a click or open a menu on the press but belong to none of the three
    // lists.
    for (const char *nom : {"BarCtl1", "Image25", "lpays", "VideoLabel", "MusiqueLabel"})
        for (QWidget *w : controles(f, nom))
            branche(w);
    // Qt offers a drag only to widgets that accept drops, so without this the DragEnter branch
    // would not be reached for the targets.
    for (const char *nom : Cibles)
        for (QWidget *w : controles(f, nom))
            w->setAcceptDrops(true);
    // An item view receives its mouse events on its viewport, so the filter goes there;
    // eventFilter then finds the list's name through the viewport's parent.
    if (auto *liste = f.ctlIfAny<QAbstractItemView>("DBList1"))
        branche(liste->viewport());
}

} // namespace Videotheque::cibles

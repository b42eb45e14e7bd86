/*
 * Fills and drives a tree of films laid over the main window. Group nodes are added at once, while
 * their films come through a deferred reader that the tree calls for one batch at a time, each
 * batch resuming from a row offset kept between calls. A click on a film node seeks its title in
 * the shared film table, checks it against the current selection, then shows the record or puts
 * the table back where it was. The tree's focus holds the panel open: losing it, or pressing
 * Escape, hides the panel and drops the pictures added past the fixed ones.
 */
#include "PanneauListes.h"

#include "Basic.h"
#include "Bruitage.h"
#include "Comptage.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FicheEtat.h"
#include "FilmSelection.h"
#include "Form.h"
#include "LignesSupports.h"
#include "PanneauListesInterne.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <optional>

using namespace Videotheque;

namespace Listes {

long CompteLignes(Dao::Database &db, const QString &sql, const Dao::Params &params)
{
    // The qualified name is needed: inside this namespace a plain call would find this very
    // function and recurse without end.
    return Videotheque::CompteLignes(db, sql, params);
}

bool Existe(Dao::Database &db, const QString &sql, const Dao::Params &params)
{
    return Videotheque::Existe(db, sql, params);
}

qint64 SecondesStockees(const QString &texte)
{
    // Read by value, so that 9-digit times (before 2001) order before 10-digit ones and
    // times after 2038 do not overflow.
    return qint64(Basic::Val(texte));
}

// --- Frame of a list -------------------------------------------------------------------------

Cadre::Cadre()
{
    // Qt stacks override cursors, so this one must be matched by exactly one restore, made in the
    // destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only a table-type recordset has an index to remember. The bookmark is taken only when there
    // is a current record, so an empty table or one at its end leaves it unset.
    if (RsFilms && RsFilms->isOpen() && RsFilms->type() == Dao::RecordsetType::Table) {
        m_index = RsFilms->index();
        if (RsFilms->hasCurrent())
            m_marque = RsFilms->bookmark();
    }
}

Cadre::~Cadre()
{
    // An exception leaving a destructor would end the program, so whatever the restoring throws
    // stops here and the cursor is still given back.
    try {
        if (RsFilms && RsFilms->isOpen() && RsFilms->type() == Dao::RecordsetType::Table) {
            // The index goes back before the bookmark, because in DAO changing the index moves the
            // current record.
            if (RsFilms->index() != m_index && !m_index.isEmpty())
                RsFilms->setIndex(m_index);
            if (m_marque)
                RsFilms->setBookmark(*m_marque);
        }
    } catch (...) {
        // the film was deleted meanwhile: nothing to give back
    }
    QApplication::restoreOverrideCursor();
}

// --- The panel ---------------------------------------------------------------------------------

Panneau::Panneau(Forms::Form &fenetre, std::function<void()> afficheFiche)
    : QObject(&fenetre), m_fenetre(fenetre), m_afficheFiche(std::move(afficheFiche))
{
    m_arbre = std::make_unique<Arbre>(TV2());
    m_vueSurveillee = TV2();
    TV2()->installEventFilter(this);
    connect(TV2(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *n) { TV2_NodeClick(n); });
    creePanneauQS();
    creeLegende();
}

// The legend under the tree: which picture a film node bears for its best support. Fixed
// content, visible whenever the panel is.
void Panneau::creeLegende()
{
    // Without the host panel there is nowhere to draw, and an existing first frame means the
    // legend is already built.
    if (!m_fenetre.control("SSPanel1") || m_fenetre.hasControl("Frame1", 0))
        return;
    struct Entree
    {
        const char *texte;
        int image;
    };
    static const Entree avec[] = {{"K7", 16},     {"CDV", 18},    {"DVD", 15},     {"DVDCopie", 35}, {"DVD HD", 30},
                                  {"Blu-Ray", 29}, {"3D", 37},    {"4K", 47},      {"4K 3D", 48},    {"DivX", 14},
                                  {"HD", 34},      {"4K", 46},    {"HDLight", 49}, {"4KLight", 50}};
    static const Entree sans[] = {{"Avec affiche", 21}, {"Sans affiche", 20}};
    static const Forms::ControlSpec cadres[] = {
        {Forms::Kind::Frame, "Frame1", 0, 60, 30, 4200, 1680, "Avec support", {"Arial", 8, true}, {.container = "SSPanel1"}},
        {Forms::Kind::Frame, "Frame1", 1, 4320, 30, 1470, 1680, "Sans support", {"Arial", 8, true}, {.container = "SSPanel1"}},
    };
    // The frames come first because the pictures and labels placed below name them as their
    // container.
    for (const Forms::ControlSpec &c : cadres)
        m_fenetre.addControl(c);
    // One counter runs through both tables, so the control arrays take indexes 0 to 13 for the
    // first frame and 14 to 15 for the second, with no clash.
    int index = 0;
    auto place = [&](const Entree &e, int cadre, int gauche, int haut) {
        Forms::ControlSpec image{Forms::Kind::Image, "Image12", index, gauche, haut, 240, 240, nullptr, {},
                                 {.container = "Frame1", .containerIndex = cadre}};
        Forms::ControlSpec libelle{Forms::Kind::Label, "Label15", index, gauche + 300, haut + 15, cadre ? 1050 : 720, 225, e.texte,
                                   {"Arial", 7.5}, {.container = "Frame1", .style = Forms::Style::Transparent, .containerIndex = cadre}};
        if (auto *pb = qobject_cast<Forms::PictureBox *>(m_fenetre.addControl(image)))
            pb->setPicture(ImageNumero(e.image).pixmap(16, 16));
        m_fenetre.addControl(libelle);
        ++index;
    };
    // Four entries to a row: entry 5 falls in column 1, row 1, so left is 90 + 1020 = 1110 and top
    // is 270 + 330 = 600. The bound must follow the table's length.
    for (int i = 0; i < 14; ++i)
        place(avec[i], 0, 90 + (i % 4) * 1020, 270 + (i / 4) * 330);
    for (int i = 0; i < 2; ++i)
        place(sans[i], 1, 90, 270 + i * 330);
}

Panneau::~Panneau() = default;

QTreeWidget *Panneau::TV2() const { return qobject_cast<QTreeWidget *>(m_fenetre.control("TV2")); }
QWidget *Panneau::SSTV2() const { return m_fenetre.control("SSTV2"); }
QWidget *Panneau::SSPanelQS() const { return m_fenetre.control("SSPanelQS"); }
bool Panneau::arbreAffiche() const { return Forms::isVisible(SSTV2()); }

bool Panneau::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_vueSurveillee && e->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus is no loss of the tree's focus.
        const auto raison = static_cast<QFocusEvent *>(e)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            TV2_LostFocus();
    }
    if (o == m_vueSurveillee && e->type() == QEvent::KeyPress) {
        if (auto *k = static_cast<QKeyEvent *>(e); k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            TV2_LostFocus();
            // Returning true consumes the key, so Escape closes the panel and goes no further.
            return true;
        }
    }
    if (o == m_saisieSurveillee && filtreSaisie(e))
        return true;
    return QObject::eventFilter(o, e);
}

void Panneau::montre()
{
    QWidget *panneau = SSTV2();
    panneau->setVisible(true);
    panneau->raise();
    TV2()->raise();
    // The focus has to be on the tree, since it is the tree's loss of focus that closes the panel.
    TV2()->setFocus(Qt::OtherFocusReason);
    m_arbre->complete();
}

bool Panneau::finVide(const QString &titre)
{
    // Judged on the tree itself, so it makes sense only once the groups have been added; true
    // means the message was shown.
    if (m_arbre->vue()->topLevelItemCount() > 0)
        return false;
    Dialogues::MsgBox(QStringLiteral("Aucun film sélectionné"), Dialogues::vbExclamation, titre);
    return true;
}

QTreeWidgetItem *Panneau::groupe(const QString &texte, int image, QTreeWidgetItem *parent)
{
    // The parent decides the node's kind: a group at the top level, a film beneath another node.
    // The text also serves as the key.
    return m_arbre->ajoute(parent, parent ? Genre::Film : Genre::Groupe, texte, texte, image);
}

void Panneau::films(QTreeWidgetItem *g, const Source &source) { filmsDe(*m_arbre, g, source); }

void Panneau::filmsDe(Arbre &a, QTreeWidgetItem *g, const Source &source)
{
    if (!g)
        return;
    struct Etat
    {
        long lus = 0;
        QString precedent;
    };
    // Shared because the reader outlives this call: the offset and the last title must survive
    // from one batch to the next, which also catches a repeat that straddles two batches.
    auto etat = std::make_shared<Etat>();
    Arbre *arbre = &a;
    a.differe(g, [arbre, g, source, etat](int max) {
        if (!BaseFilms)
            return false;
        Lecteurs l(*BaseFilms);
        auto ajoute = [&](const QString &titre, Dao::Recordset *ligne) {
            const QString net = Basic::Trim(titre);
            // A title repeated on the next row is passed over; the walk goes on.
            if (net.isEmpty() || (source.sauteRepetes && QString::compare(net, etat->precedent, Qt::CaseInsensitive) == 0))
                return;
            etat->precedent = net;
            l.film(net);
            // A source giving bare titles has no row to choose a picture from, so it falls back on
            // the film's usual icon.
            const int image = source.image && ligne ? source.image(l, *ligne, net) : ChoixIcoFilm(l, net);
            const QString cle = source.prefixeCle + TexteFilm(titre);
            if (arbre->ajoute(g, Genre::Film, cle, TexteFilm(titre), image) && source.lignes)
                ChercheSupportsPourList(*arbre, l, cle, titre);
        };
        int n = 0;
        if (source.titres) {
            for (const QString &titre : source.titres(etat->lus, max)) {
                ajoute(titre, nullptr);
                ++n;
            }
        } else {
            // Each batch reads its own rows, so no cursor outlives it.
            auto rs = BaseFilms->openRecordset(source.sql + QStringLiteral(" limit %1 offset %2").arg(max).arg(etat->lus),
                                               Dao::RecordsetType::Snapshot, source.params);
            // Skipped rows count too, since the offset is in rows read, not nodes added. The query
            // needs a stable order and no limit of its own.
            for (; !rs->eof(); rs->moveNext(), ++n) {
                const cv::Value v = rs->value(QStringLiteral("titre"));
                ajoute(v.isNull() ? QString() : v.toString(), rs.get());
            }
        }
        etat->lus += n;
        // A full batch means there may be more. With batches of 100, 250 rows end on the third,
        // which reads 50; 200 rows need a third, empty one.
        return n == max;
    });
}

// --- Click and focus ------------------------------------------------------------------------------

void Panneau::TV2_NodeClick(QTreeWidgetItem *noeud)
{
    QTreeWidget *tv = TV2();
    tv->setCursor(Qt::WaitCursor);
    auto fin = [tv] {
        TitreArbreChoisi = 0;
        tv->unsetCursor();
    };
    const Decodage d = noeud ? DecodeNoeud(Arbre::lit(noeud)) : Decodage{};
    if (d.genre != Decodage::Titre || !RsFilms) {
        fin();
        return;
    }
    TitreArbreChoisi = 20;
    TitreArbre = d.titre;
    Dao::Recordset &rs = *RsFilms;
    std::optional<Dao::Bookmark> marque;
    if (rs.hasCurrent())
        marque = rs.bookmark();
    const QString index = rs.index();
    // Undoes the seek when the film is not shown: index first, then bookmark. A successful click
    // does not use it, as it would return to the previous film.
    auto rends = [&] {
        if (index.compare(QStringLiteral("titre"), Qt::CaseInsensitive) != 0 && !index.isEmpty())
            rs.setIndex(index);
        if (marque)
            rs.setBookmark(*marque);
    };
    try {
        if (index.compare(QStringLiteral("titre"), Qt::CaseInsensitive) != 0)
            rs.setIndex(QStringLiteral("titre"));
        // Seek compares against the current index, hence the switch to the title index just
        // before.
        rs.seek(QStringLiteral("="), {d.titre});
        if (rs.noMatch()) {
            rends();
            SSTV2()->setVisible(false);
            fin();
            return;
        }
        if (!FilmDansSelection()) {
            // Read before the table is put back, while the record found is still the current one;
            // the message needs its title.
            const QString trouve = Basic::Trim(rs.value(QStringLiteral("titre")).toString());
            // Back on the film the record shows, by its bookmark: never another film's row.
            rends();
            Dialogues::MsgBox(QStringLiteral("Ce film n'est pas dans la sélection courante :  ")
                                  + Basic::Trim(LibelleSelection) + QLatin1Char(' '),
                              Dialogues::vbExclamation, trouve);
            // The panel stays open here, so another film can be picked.
            fin();
            return;
        }
        Bruitage(1);
        if (m_afficheFiche)
            m_afficheFiche();
        if (index.compare(QStringLiteral("titre"), Qt::CaseInsensitive) != 0 && !index.isEmpty())
            rs.setIndex(index);
        if (rs.hasCurrent())
            rs.setBookmark(rs.bookmark());
        SSTV2()->setVisible(false);
    } catch (const std::exception &) {
        SSTV2()->setVisible(false);
    }
    fin();
}

void Panneau::TV2_LostFocus()
{
    SSTV2()->setVisible(false);
    // Pictures are removed from the end, so the fixed ones keep their numbers. A second call finds
    // none left to remove.
    while (m_arbre->nbImages() > NbImagesFixes)
        m_arbre->retireDerniereImage();
}

} // namespace Listes

/*
 * Fills and reads the tree of a list panel: node texts are built in fixed shapes that a click
 * later turns back into a film title, and small pictures are drawn with QPainter and cached. Large
 * lists come in through deferred batches, which expanding, scrolling or the End key pull in as the
 * view needs them. Group counts take another path: they queue up, run together on a reader thread
 * with its own connection, and return to the window's thread through a queued call. The key table,
 * the batches and the counts hold raw pointers to tree items, so emptying the tree must drop them
 * as well.
 */
#include "ArbreListes.h"

#include "Database.h"
#include "Videotheque.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace Listes {

namespace {

// The roles keep the key, picture and kind beside the visible text, so changing a node's text
// leaves them intact.
constexpr int RoleCle = Qt::UserRole;
// Holds an int for a numbered picture or a string for a keyed one; image() and imageCle() tell
// them apart by the stored type.
constexpr int RoleImage = Qt::UserRole + 1;
constexpr int RoleGenre = Qt::UserRole + 2;

// How each picture is drawn: a shape, its colour and a short word on it.
enum class Forme { Pellicule, Boitier, Disque, Cassette, Etoile, Calendrier, Boite, Note, Globe, Projecteur };
struct Dessin
{
    Forme forme;
    QRgb couleur;
    const char *mot;
};

// The position in the table is the picture number less one, so an entry inserted in the middle
// would shift the number of every later picture.
const Dessin Dessins[NbImagesFixes] = {
    {Forme::Pellicule, qRgb(200, 60, 40), ""},       // 1 colour film strip
    {Forme::Pellicule, qRgb(130, 130, 130), "0"},    // 2 grey count-down strip
    {Forme::Boite, qRgb(60, 60, 60), "/"},           // 3 clapperboard in hands
    {Forme::Pellicule, qRgb(40, 120, 200), ""},      // 4 colour film strip
    {Forme::Disque, qRgb(170, 170, 200), ""},        // 5 compact disc
    {Forme::Disque, qRgb(230, 190, 40), "♪"},        // 6 audio CD
    {Forme::Note, qRgb(60, 60, 160), "♫"},           // 7 sheet of music
    {Forme::Note, qRgb(90, 90, 90), "♪"},            // 8 sound document
    {Forme::Etoile, qRgb(210, 170, 30), ""},         // 9 gilt statuette
    {Forme::Boite, qRgb(30, 30, 30), "/"},           // 10 large clapperboard
    {Forme::Note, qRgb(200, 90, 30), "♪"},           // 11 music file
    {Forme::Calendrier, qRgb(200, 200, 200), ""},    // 12 calendar
    {Forme::Boite, qRgb(90, 160, 90), "mp3"},        // 13 MP3 player
    {Forme::Boitier, qRgb(90, 60, 140), "Dx"},       // 14 video file
    {Forme::Boitier, qRgb(30, 90, 170), "DVD"},      // 15 DVD case
    {Forme::Cassette, qRgb(50, 50, 50), "K7"},       // 16 video cassette
    {Forme::Boite, qRgb(80, 80, 120), "TV"},         // 17 television set
    {Forme::Disque, qRgb(120, 180, 220), ""},        // 18 video CD
    {Forme::Boitier, qRgb(230, 130, 30), "✎"},       // 19 case with a pencil
    {Forme::Pellicule, qRgb(150, 150, 150), ""},     // 20 no support, no poster
    {Forme::Pellicule, qRgb(60, 170, 90), ""},       // 21 no support, poster
    {Forme::Projecteur, qRgb(40, 90, 200), ""},      // 22 blue projector
    {Forme::Globe, qRgb(40, 130, 200), ""},          // 23 globe
    {Forme::Boite, qRgb(170, 120, 60), "?"},         // 24 book
    {Forme::Pellicule, qRgb(110, 110, 110), "8"},    // 25 count-down 8
    {Forme::Pellicule, qRgb(110, 80, 50), "10"},     // 26 strip 10-12
    {Forme::Cassette, qRgb(50, 50, 50), "Vo"},       // 27 tape, original version
    {Forme::Disque, qRgb(120, 180, 220), "VO"},      // 28 video CD, original version
    {Forme::Boitier, qRgb(20, 110, 200), "BR"},      // 29 Blu-Ray
    {Forme::Boitier, qRgb(150, 20, 30), "HD"},       // 30 DVD HD
    {Forme::Etoile, qRgb(240, 200, 20), ""},         // 31 yellow star
    {Forme::Disque, qRgb(70, 150, 70), "PC"},        // 32 disc with a computer
    {Forme::Note, qRgb(200, 30, 30), "⊘"},           // 33 silent
    {Forme::Boitier, qRgb(90, 60, 140), "HD"},       // 34 video file HD
    {Forme::Boitier, qRgb(30, 90, 170), "●"},        // 35 DVD copy
    {Forme::Projecteur, qRgb(120, 120, 120), ""},    // 36 trailer file
    {Forme::Boitier, qRgb(20, 110, 200), "3D"},      // 37 Blu-Ray 3D
    {Forme::Boite, qRgb(40, 120, 40), "MP3"},        // 38
    {Forme::Boite, qRgb(40, 100, 140), "M4A"},       // 39
    {Forme::Boite, qRgb(140, 70, 40), "WMA"},        // 40
    {Forme::Boite, qRgb(120, 40, 120), "WAV"},       // 41
    {Forme::Boite, qRgb(120, 120, 30), "MID"},       // 42
    {Forme::Calendrier, qRgb(60, 110, 210), ""},     // 43 blue calendar
    {Forme::Calendrier, qRgb(210, 50, 50), ""},      // 44 red calendar
    {Forme::Calendrier, qRgb(130, 130, 130), ""},    // 45 grey calendar
    {Forme::Boitier, qRgb(90, 60, 140), "4K"},       // 46 video file 4K
    {Forme::Boitier, qRgb(20, 110, 200), "4K"},      // 47 Blu-Ray 4K
    {Forme::Boitier, qRgb(20, 110, 200), "43"},      // 48 Blu-Ray 4K 3D
    {Forme::Boitier, qRgb(90, 60, 140), "HL"},       // 49 video file HDLight
    {Forme::Boitier, qRgb(90, 60, 140), "4L"},       // 50 video file 4KLight
    {Forme::Boite, qRgb(230, 180, 0), "A"},          // 51 the French film site
    {Forme::Boite, qRgb(220, 30, 30), "▶"},          // 52 the video-sharing site
    {Forme::Projecteur, qRgb(90, 90, 90), "●"},      // 53 grey camera
};

// Draws the shape on a transparent 16 by 16 pixmap, then the word on top in a second step common
// to all shapes. QPixmap needs the GUI application to exist, so this cannot run during static
// initialisation.
QPixmap dessine(const Dessin &d)
{
    constexpr int T = 16;
    QPixmap p(T, T);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The outline is a darker shade of the fill, so an entry needs a single colour.
    const QColor c(d.couleur);
    g.setPen(c.darker(160));
    g.setBrush(c);
    switch (d.forme) {
    case Forme::Pellicule:
        g.drawRect(1, 3, 14, 10);
        g.setBrush(Qt::white);
        g.setPen(Qt::NoPen);
        // Holes fall at x = 2, 5, 8, 11 and 14, along the top and bottom edges of the strip.
        for (int x = 2; x < 15; x += 3) {
            g.drawRect(x, 4, 1, 1);
            g.drawRect(x, 11, 1, 1);
        }
        break;
    case Forme::Boitier: g.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 2, 2); break;
    case Forme::Disque:
        g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    case Forme::Cassette: g.drawRect(QRectF(0.5, 3.5, 15, 9)); break;
    case Forme::Etoile: {
        QPainterPath etoile;
        // Ten points 36 degrees apart, starting straight up: even ones lie on the outer radius
        // 7.5, odd ones on the inner radius 3.2, which gives five branches.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.2 : 7.5, a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(8 + r * std::cos(a), 8 + r * std::sin(a));
            i ? etoile.lineTo(pt) : etoile.moveTo(pt);
        }
        etoile.closeSubpath();
        g.drawPath(etoile);
        break;
    }
    case Forme::Calendrier:
        // The white page is drawn first, then a coloured band over its top 4 pixels.
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 2.5, 13, 12));
        g.setBrush(c);
        g.drawRect(QRectF(1.5, 2.5, 13, 4));
        break;
    case Forme::Boite: g.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 2, 2); break;
    case Forme::Note: g.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1, 1); break;
    case Forme::Globe:
        g.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        // The brush is removed so that the meridian ellipse does not cover the disc below it.
        g.setBrush(Qt::NoBrush);
        g.setPen(QColor(255, 255, 255, 160));
        g.drawEllipse(QRectF(4.5, 0.5, 7, 15));
        g.drawLine(QPointF(1, 8), QPointF(15, 8));
        break;
    case Forme::Projecteur:
        g.drawEllipse(QRectF(0.5, 1.5, 6, 6));
        g.drawEllipse(QRectF(6.5, 1.5, 6, 6));
        g.drawRect(QRectF(1.5, 8.5, 10, 6));
        g.drawPolygon(QPolygonF({QPointF(11.5, 11), QPointF(15.5, 8.5), QPointF(15.5, 14.5)}));
        break;
    }
    // The length is measured after decoding: a note sign takes several bytes in UTF-8 but counts
    // as one character here.
    const QString mot = QString::fromUtf8(d.mot);
    if (!mot.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Three letters such as "DVD" need the 6 pixel size to fit in the width; "K7" or "4K" get
        // 8.
        f.setPixelSize(mot.size() > 2 ? 6 : 8);
        f.setBold(true);
        g.setFont(f);
        g.setPen(d.forme == Forme::Calendrier ? QColor(Qt::black) : QColor(Qt::white));
        g.drawText(QRect(0, 0, T, T), Qt::AlignCenter, mot);
    }
    return p;
}

// Whether `t` begins with "'" and a place "01" to "12" followed by " :".
bool PrefixePlace(const QString &t)
{
    static const QRegularExpression place(QStringLiteral("^'(0[1-9]|1[0-2]) :"));
    return place.match(t).hasMatch();
}

} // namespace

// Draws a picture the first time its number is asked for and serves it from the cache afterwards.
// The cache has no lock, so calls belong on the window's thread.
QIcon ImageNumero(int numero)
{
    static QHash<int, QIcon> cache;
    if (numero < 1 || numero > NbImagesFixes)
        return {};
    auto it = cache.find(numero);
    if (it == cache.end())
        it = cache.insert(numero, QIcon(dessine(Dessins[numero - 1])));
    return *it;
}

// The surrounding quotes are part of the format: DecodeNoeud gives no title for a text that does
// not begin with one.
QString TexteFilm(const QString &titre) { return QLatin1Char('\'') + titre + QLatin1Char('\''); }

QString TexteFilmNumerote(int place, const QString &titre)
{
    // Place 3 and title "Titre" give "'03 : Titre'". The title is substituted last, so a "%1"
    // inside it stays as it is.
    return QStringLiteral("'%1 : %2'").arg(place, 2, 10, QLatin1Char('0')).arg(titre);
}

QString TexteSupportMultiTitres(const QString &prefixe, const QString &numero)
{
    return QLatin1Char('\'') + prefixe + numero + QLatin1Char('\'');
}

QString TexteLigneDatee(const QString &jour, const QString &titre, const QString &libelle)
{
    // Without a day the line starts directly with the quoted title, a form DecodeNoeud accepts
    // too.
    const QString prefixe = jour.isEmpty() ? QString() : QLatin1Char('{') + jour + QStringLiteral("} =>");
    return prefixe + QLatin1Char('\'') + titre + QStringLiteral("' - {") + libelle + QLatin1Char('}');
}

// Works in two steps: the kind chooses which text holds the title (the node's own, its parent's or
// its first child's), then the quotes, place and suffix are taken off. A support without children
// or a line without a parent leaves the text empty and so gives Rien.
Decodage DecodeNoeud(const NoeudLu &n)
{
    QString t;
    switch (n.genre) {
    case Genre::Total: return {Decodage::Total, {}};
    case Genre::Groupe: return {};
    case Genre::SupportMultiTitres:
        if (n.aDesEnfants)
            t = n.textePremierEnfant;
        break;
    case Genre::LigneDatee: {
        // The arrow counts only when the text opens with a brace; an undated title that happens to
        // contain "} =>" is therefore kept whole.
        const int fleche = n.texte.indexOf(QStringLiteral("} =>"));
        t = n.texte.startsWith(QLatin1Char('{')) && fleche >= 0 ? n.texte.mid(fleche + 4) : n.texte;
        break;
    }
    case Genre::Ligne:
        if (n.aUnParent)
            t = n.texteParent;
        break;
    case Genre::Film:
    case Genre::FilmNumerote: t = n.texte; break;
    }
    // Only numbered film lines carry a place; a film node's title is never cut.
    if ((n.genre == Genre::FilmNumerote || n.genre == Genre::SupportMultiTitres) && PrefixePlace(t))
        t = QLatin1Char('\'') + t.mid(5);
    // From here the text must open with a quote and hold at least two characters, because the next
    // step takes one off each end.
    if (!t.startsWith(QLatin1Char('\'')) || t.size() < 2)
        return {};
    // The last character is dropped whatever it is. For "'TITLE' - {DVD n°12}" it is the closing
    // brace, leaving "TITLE' - {DVD n°12", which the next search cuts down to "TITLE".
    t = t.mid(1, t.size() - 2);
    // The full separator is looked for before a lone brace, so in a dated line a title such as "A
    // {B}" keeps its own braces.
    int fin = t.indexOf(QStringLiteral("' - {"));
    if (fin < 0)
        fin = t.indexOf(QLatin1Char('{'));
    if (fin >= 0)
        t.truncate(fin);
    return {Decodage::Titre, t.trimmed()};
}

// --- Arbre -----------------------------------------------------------------------------------

Arbre::Arbre(QTreeWidget *vue, QObject *parent) : QObject(parent), m_vue(vue)
{
    m_vue->setHeaderHidden(true);
    m_vue->setUniformRowHeights(true);
    m_vue->setIconSize(QSize(16, 16));
    m_vue->setSortingEnabled(false);
    // Expanding, scrolling and a change of the scroll range can each bring the end of a partly
    // read list near the view, so all three lead to complete().
    connect(m_vue, &QTreeWidget::itemExpanded, this, [this] { complete(); });
    connect(m_vue->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { complete(); });
    connect(m_vue->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { complete(); });
    m_vue->installEventFilter(this);
}

bool Arbre::eventFilter(QObject *objet, QEvent *evenement)
{
    // The batches are read before the key goes on to the tree, whose own handling then jumps to
    // the real last row.
    if (objet == m_vue && evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_End)
        litJusquAuBout();
    return QObject::eventFilter(objet, evenement);
}

// Searches afresh after each batch, since reading one may remove it or add others. It stops when
// no shown parent has rows left, or when litLot refuses because a batch is already running.
void Arbre::litJusquAuBout()
{
    const auto montre = [this](const auto &l) { return !l.first || (l.first->isExpanded() && visible(l.first)); };
    for (;;) {
        const auto it = std::find_if(m_lots.begin(), m_lots.end(), montre);
        if (it == m_lots.end() || !litLot(it->first))
            return;
    }
}

Arbre::~Arbre()
{
    // The reader thread may still post its answer to this object if it tested the flag just before
    // it was set. Waiting for every stopped reading keeps the object alive until those threads
    // have ended.
    abandonneLecture();
    for (auto &f : m_abandonnes)
        f.wait();
}

void Arbre::vide()
{
    // Pending counts and batches go before the items they point to. Clearing the view can move the
    // scroll bar and so call complete(), which must then find no batch left.
    abandonneLecture();
    m_comptes.clear();
    m_enLecture.clear();
    m_lots.clear();
    m_cles.clear();
    m_nombre = 0;
    m_vue->clear();
}

// Common part of ajoute and ajouteCle: refuses a known key, inserts the node and registers it. The
// view owns the item; the key table merely points to it.
QTreeWidgetItem *Arbre::place(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte)
{
    if (!cle.isEmpty() && m_cles.contains(cle))
        return nullptr;
    auto *n = new QTreeWidgetItem;
    n->setText(0, texte);
    n->setData(0, RoleCle, cle);
    n->setData(0, RoleGenre, int(genre));
    if (parent) {
        parent->addChild(n);
    } else if (m_trie) {
        // Root nodes in the order of their texts, as a sorted tree keeps them.
        int bas = 0, haut = m_vue->topLevelItemCount();
        // Binary search for the first root node that sorts after the new text, so equal texts keep
        // their order of arrival: adding "BETA" to "Alpha", "Beta", "beta" gives position 3. It
        // relies on the existing root nodes being in order already; setting m_trie does not
        // rearrange them.
        while (bas < haut) {
            const int milieu = (bas + haut) / 2;
            if (QString::compare(m_vue->topLevelItem(milieu)->text(0), texte, Qt::CaseInsensitive) <= 0)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        m_vue->insertTopLevelItem(bas, n);
    } else {
        m_vue->addTopLevelItem(n);
    }
    if (!cle.isEmpty())
        m_cles.insert(cle, n);
    ++m_nombre;
    return n;
}

QTreeWidgetItem *Arbre::ajoute(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte,
                               int image)
{
    QTreeWidgetItem *n = place(parent, genre, cle, texte);
    if (n && image > 0) {
        n->setData(0, RoleImage, image);
        n->setIcon(0, ImageNumero(image));
    }
    return n;
}

QTreeWidgetItem *Arbre::ajouteCle(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte,
                                  const QString &imageCle)
{
    QTreeWidgetItem *n = place(parent, genre, cle, texte);
    if (!n)
        return n;
    // The key is stored even if no picture bears it yet; a picture added later does not reach
    // nodes already created.
    n->setData(0, RoleImage, imageCle);
    // The loop runs to the end, so when two pictures share a key the one added last is shown.
    for (const auto &[k, icone] : m_imagesAjoutees) {
        if (k == imageCle)
            n->setIcon(0, icone);
    }
    return n;
}

QString Arbre::cle(const QTreeWidgetItem *n) { return n->data(0, RoleCle).toString(); }

// A node without a picture has an invalid variant here, which gives 0 just as a string key does.
int Arbre::image(const QTreeWidgetItem *n)
{
    const QVariant v = n->data(0, RoleImage);
    return v.typeId() == QMetaType::Int ? v.toInt() : 0;
}

QString Arbre::imageCle(const QTreeWidgetItem *n)
{
    const QVariant v = n->data(0, RoleImage);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

Genre Arbre::genre(const QTreeWidgetItem *n) { return Genre(n->data(0, RoleGenre).toInt()); }

// Copies what DecodeNoeud needs into plain values, so that decoding works without any tree widget.
NoeudLu Arbre::lit(const QTreeWidgetItem *n)
{
    NoeudLu l;
    l.genre = genre(n);
    l.texte = n->text(0);
    l.aDesEnfants = n->childCount() > 0;
    if (l.aDesEnfants)
        l.textePremierEnfant = n->child(0)->text(0);
    l.aUnParent = n->parent() != nullptr;
    if (l.aUnParent)
        l.texteParent = n->parent()->text(0);
    return l;
}

// Accepts null, so the result of an addition refused for its key can be passed straight in.
void Arbre::setTexte(QTreeWidgetItem *n, const QString &texte)
{
    if (n)
        n->setText(0, texte);
}

// Counts additions since the last vide(), under any parent; rows still waiting in a batch are not
// included.
int Arbre::nombre() const { return m_nombre; }

void Arbre::deplie(QTreeWidgetItem *n, bool ouvert)
{
    if (n)
        n->setExpanded(ouvert); // its rows are read once it is in view
}

// --- Counts on a reader thread -------------------------------------------------------------

// The reader connection of a reading under way, known to the window's thread so that a list
// that replaces the tree stops it within the statement it runs.
struct Arbre::Lecture
{
    // Guards the pointer below, so that interrupt() cannot reach a connection the reader thread is
    // closing.
    std::mutex garde;
    Dao::Database *lecteur = nullptr; // while the reader thread holds it open
    std::atomic<bool> abandon{false};

    void arrete()
    {
        // The flag is set before the interruption. Otherwise the reader could take the interrupted
        // statement for an ordinary failure and go on to the next count.
        abandon = true;
        const std::lock_guard<std::mutex> verrou(garde);
        if (lecteur)
            lecteur->interrupt();
    }
};

// Queues the count and asks for a single launch per turn of the event loop, so the groups added
// while a list is being built are read in one go.
void Arbre::compteDiffere(QTreeWidgetItem *n, const QString &texte, Comptage compte, std::function<void(long)> ecrit)
{
    m_comptes.push_back({n, texte, std::move(compte), std::move(ecrit)});
    if (!m_lancement) {
        m_lancement = true;
        QTimer::singleShot(0, this, [this] { lanceComptes(); });
    }
}

void Arbre::ecrit(const Compte &c, std::optional<long> valeur)
{
    if (!valeur)
        return; // the count cannot be read: the group keeps its bare text
    // Null and empty differ here: a null text leaves the node alone, while an empty one would
    // still be written with its count. "Drames" and 12 give "Drames (12)".
    if (!c.texte.isNull())
        c.n->setText(0, c.texte + QStringLiteral(" (%1)").arg(*valeur));
    if (c.ecrit)
        c.ecrit(*valeur);
}

// Moves the waiting counts to the reader thread. One reading runs at a time; requests that arrive
// meanwhile stay in m_comptes until recoitComptes starts the next.
void Arbre::lanceComptes()
{
    m_lancement = false;
    if (m_comptes.empty() || !m_enLecture.empty())
        return; // nothing to read, or a reading under way asks for the rest when it ends
    Dao::Database *base = Videotheque::BaseFilms.get();
    if (!base) {
        m_comptes.clear();
        return;
    }
    std::unique_ptr<Dao::Database> lecteur;
    try {
        lecteur = base->openReader();
    } catch (const cv::Error &) {
    }
    if (!lecteur) {
        ecritComptes(); // no second connection (a real Access file): the window's own one reads
        return;
    }
    m_enLecture = std::move(m_comptes);
    // A moved-from vector has no guaranteed content, hence the explicit clear.
    m_comptes.clear();
    // The thread receives copies of the counting functions alone; tree items and texts stay with
    // the window's thread.
    std::vector<Comptage> travaux;
    for (const Compte &c : m_enLecture)
        travaux.push_back(c.compte);
    // The number identifies this reading; an answer that carries another one is ignored.
    const quint64 lot = ++m_lot;
    m_base = base;
    // Noted before the thread starts, so that a write made during the reading shows up as a
    // difference on arrival.
    m_generation = base->generation();
    auto partage = std::make_shared<Lecture>();
    partage->lecteur = lecteur.get();
    m_partage = partage;
    // The thread shares ownership of the Lecture, which therefore outlives the release of
    // m_partage by the window's thread. The connection itself is moved in and belongs to the
    // thread.
    m_fil = std::async(std::launch::async, [this, lot, partage, lecteur = std::move(lecteur), travaux = std::move(travaux)]() mutable {
        std::vector<std::optional<long>> valeurs;
        try {
            // One read transaction: the counts agree with each other.
            lecteur->beginTrans();
            for (const Comptage &t : travaux) {
                if (partage->abandon)
                    break;
                try {
                    valeurs.push_back(t(*lecteur));
                } catch (...) {
                    // A failed count still takes its place in the list, because values are matched
                    // to groups by index.
                    valeurs.push_back(std::nullopt);
                }
            }
            lecteur->commitTrans();
        } catch (...) {
            // the reader failed: the counts it did not read stay unread
        }
        {
            // The shared pointer is withdrawn under the lock before the connection is closed, so a
            // late arrete() finds null.
            const std::lock_guard<std::mutex> verrou(partage->garde);
            partage->lecteur = nullptr;
        }
        lecteur.reset();
        // The queued call makes the counts arrive on the window's thread, the one allowed to touch
        // the tree.
        if (!partage->abandon)
            QMetaObject::invokeMethod(this, [this, lot, valeurs] { recoitComptes(lot, valeurs); }, Qt::QueuedConnection);
    });
}

void Arbre::recoitComptes(quint64 lot, const std::vector<std::optional<long>> &valeurs)
{
    if (lot != m_lot || m_enLecture.empty())
        return; // a reading stopped since, or its counts were read on the window's connection
    // The thread posts its answer as its last act, so this wait is brief.
    if (m_fil.valid())
        m_fil.wait();
    m_fil = {};
    m_partage.reset();
    // The list is taken out and emptied first: lanceComptes returns at once while m_enLecture
    // still has entries.
    std::vector<Compte> comptes = std::move(m_enLecture);
    m_enLecture.clear();
    Dao::Database *base = Videotheque::BaseFilms.get();
    if (!base)
        return;
    // For example, counts begun at generation 7 and received at 8 are thrown away. They go back in
    // front of the waiting ones and the whole set is read again.
    if (base != m_base || base->generation() != m_generation) {
        // The base was written while they were read: read again, so they show it.
        comptes.insert(comptes.end(), std::make_move_iterator(m_comptes.begin()), std::make_move_iterator(m_comptes.end()));
        m_comptes = std::move(comptes);
        lanceComptes();
        return;
    }
    // The answer may be shorter than the list if the reader failed early; groups beyond its end
    // keep their bare text.
    for (size_t i = 0; i < comptes.size(); ++i)
        ecrit(comptes[i], i < valeurs.size() ? valeurs[i] : std::nullopt);
    if (!m_comptes.empty())
        lanceComptes();
}

// Stops the reading without waiting for it. m_enLecture is left as it is: the caller decides
// whether to drop those counts, as vide() does, or read them itself, as ecritComptes() does.
void Arbre::abandonneLecture()
{
    if (m_partage)
        m_partage->arrete();
    m_partage.reset();
    // Destroying a future from std::async blocks until its task ends. It is set aside instead, so
    // the window does not freeze while the statement is being interrupted.
    if (m_fil.valid())
        m_abandonnes.push_back(std::move(m_fil));
    m_fil = {};
    ++m_lot; // its answer, already sent, is passed over
    // Futures that are ready can be destroyed without blocking; the others stay for a later call
    // or the destructor.
    std::erase_if(m_abandonnes, [](const std::future<void> &f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void Arbre::ecritComptes()
{
    // The reading under way stops; its counts and the waiting ones are read here.
    abandonneLecture();
    std::vector<Compte> comptes = std::move(m_enLecture);
    comptes.insert(comptes.end(), std::make_move_iterator(m_comptes.begin()), std::make_move_iterator(m_comptes.end()));
    // Both lists are emptied before the loop, so a count requested from an ecrit callback joins a
    // fresh queue.
    m_enLecture.clear();
    m_comptes.clear();
    for (const Compte &c : comptes) {
        // Stays empty when no base is open or the count throws, and the group then keeps its bare
        // text.
        std::optional<long> valeur;
        try {
            if (Videotheque::BaseFilms)
                valeur = c.compte(*Videotheque::BaseFilms);
        } catch (...) {
        }
        ecrit(c, valeur);
    }
}

void Arbre::selectionne(QTreeWidgetItem *n)
{
    if (!n)
        return;
    m_vue->setCurrentItem(n);
    m_vue->scrollToItem(n);
}

void Arbre::ajouteImage(const QString &cle, const QIcon &icone) { m_imagesAjoutees.emplace_back(cle, icone); }

// Nodes already showing the picture keep it, since they hold their own icon.
void Arbre::retireDerniereImage()
{
    if (!m_imagesAjoutees.empty())
        m_imagesAjoutees.pop_back();
}

// Registers the batch without reading anything; complete() or one of the full reads runs it later.
// The forced indicator lets the user open a parent that has no children yet.
void Arbre::differe(QTreeWidgetItem *parent, Lot lot)
{
    if (parent)
        parent->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    m_lots.emplace_back(parent, std::move(lot));
}

bool Arbre::enAttente(QTreeWidgetItem *parent) const
{
    return std::any_of(m_lots.begin(), m_lots.end(), [parent](const auto &l) { return l.first == parent; });
}

// Runs one batch of the first entry for this parent. True means that a batch was run, even if it
// failed or was the last; false means there was none or another is in progress.
bool Arbre::litLot(QTreeWidgetItem *parent)
{
    auto it = std::find_if(m_lots.begin(), m_lots.end(), [parent](const auto &l) { return l.first == parent; });
    if (it == m_lots.end() || m_lecture)
        return false;
    // Adding rows changes the scroll range, which calls complete() from inside the batch. The flag
    // makes that nested call return.
    m_lecture = true;
    Lot lot = it->second; // the batch may add lots of its own
    bool reste = false;
    try {
        reste = lot(TailleLot);
    } catch (...) {
        reste = false; // a failing read ends that list where it stands
    }
    m_lecture = false;
    if (!reste) {
        // Searched again because the batch may have changed m_lots, which makes the earlier
        // iterator invalid.
        it = std::find_if(m_lots.begin(), m_lots.end(), [parent](const auto &l) { return l.first == parent; });
        if (it != m_lots.end())
            m_lots.erase(it);
        // With the rows read, the arrow depends on real children again, and a parent that turned
        // out empty loses it.
        if (parent)
            parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
    return true;
}

void Arbre::chargeTout()
{
    ecritComptes();
    while (!m_lots.empty()) {
        // Stops when litLot refuses, as it does inside a running batch; the list would not shrink
        // and the loop would not end.
        if (!litLot(m_lots.front().first))
            break;
    }
}

// Concerns the state of the branch, not the scroll position: no hidden node up to the root, and
// every ancestor open. Whether the node itself is open does not matter.
bool Arbre::visible(QTreeWidgetItem *n) const
{
    for (QTreeWidgetItem *p = n; p; p = p->parent()) {
        if (p->isHidden() || (p != n && !p->isExpanded()))
            return false;
    }
    return true;
}

void Arbre::complete()
{
    if (m_lecture || !m_vue->isVisible())
        return; // a hidden tree reads nothing: it fills when it is shown
    const int hauteur = m_vue->viewport()->height();
    // Positions are measured again after each batch. The bound limits one call to 1000 batches, or
    // 120,000 rows at 120 apiece.
    for (int garde = 0; garde < 1000; ++garde) {
        QTreeWidgetItem *aLire = nullptr;
        // A null parent stands for the root, so this flag separates "read the root" from "nothing
        // to read".
        bool racine = false;
        for (const auto &[parent, lot] : m_lots) {
            // The batch is wanted while the last node read so far stands within a page of the
            // view's bottom (or above it: the list scrolled past it).
            QTreeWidgetItem *dernier = nullptr;
            if (!parent) {
                const int n = m_vue->topLevelItemCount();
                dernier = n ? m_vue->topLevelItem(n - 1) : nullptr;
            } else {
                if (!parent->isExpanded() || !visible(parent))
                    continue;
                // An open parent without rows is its own marker, so its first batch is read when
                // the parent comes near the view.
                dernier = parent->childCount() ? parent->child(parent->childCount() - 1) : parent;
            }
            const QRect r = dernier ? m_vue->visualItemRect(dernier) : QRect();
            // Rectangles are relative to the viewport: with a height of 600, a last node at 1150
            // calls for a batch and one at 1300 does not. An empty root has no last node and is
            // read straight away.
            if (!dernier || (r.isValid() && r.top() <= 2 * hauteur)) {
                aLire = parent;
                racine = parent == nullptr;
                break;
            }
        }
        if (!aLire && !racine)
            return;
        if (!litLot(aLire))
            return;
    }
}

} // namespace Listes

/*
 * Reads a print template from JSON, lays rows of data out on pages with it, and draws any page on
 * demand. LitModele() fills the Modele; DocumentEtat hands the work to Mise, whose pagine() turns
 * the bands into printer pixels, measures what depends on the rows and records where each band
 * goes. No text is kept in those records, only the row, the height and the context of the slots,
 * and dessinePage() makes the texts again. The template, the data and the printer are held by
 * reference, so they must stay alive and unchanged from the layout to the last page drawn.
 */
#include "Etat.h"

#include "Printer.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Impression {

namespace {

// A slot is a name of letters, digits, underscores or dots between braces. Anything else in
// braces, such as a name with a space, stays ordinary text.
const QRegularExpression &Emplacement()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9_.]+)\\}"));
    return re;
}

// Reading of a template: every key is known, so a misspelt one is told rather than ignored.
class Lecteur
{
public:
    // The first failure only: echec() does not replace it, so the reason told is the one nearest
    // the cause.
    QString erreur;

    bool verifieCles(const QJsonObject &o, const QStringList &connues, const QString &ou)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!connues.contains(it.key()))
                return echec(QStringLiteral("clé « %1 » inconnue dans %2").arg(it.key(), ou));
        }
        return true;
    }

    // Always returns false, so a reader can fail and return in one statement, or after a test with
    // ||.
    bool echec(const QString &raison)
    {
        if (erreur.isEmpty())
            erreur = raison;
        return false;
    }

    bool couleur(const QJsonValue &v, QColor &c, const QString &ou)
    {
        // A missing colour is no error and leaves the value the caller had set.
        if (v.isUndefined())
            return true;
        c = QColor(v.toString());
        return c.isValid() || echec(QStringLiteral("couleur « %1 » illisible dans %2").arg(v.toString(), ou));
    }

    bool police(const QJsonObject &o, Police &p, const QString &ou)
    {
        if (!verifieCles(o, {QStringLiteral("face"), QStringLiteral("taille"), QStringLiteral("gras"),
                             QStringLiteral("italique"), QStringLiteral("couleur")},
                         ou))
            return false;
        // Each missing key keeps what the font held on entry, so a template states only what
        // differs: a font with just "gras" keeps its face, size and colour.
        p.face = o.value(QStringLiteral("face")).toString(p.face);
        p.taille = o.value(QStringLiteral("taille")).toDouble(p.taille);
        p.gras = o.value(QStringLiteral("gras")).toBool(p.gras);
        p.italique = o.value(QStringLiteral("italique")).toBool(p.italique);
        if (p.taille <= 0)
            return echec(QStringLiteral("taille nulle dans %1").arg(ou));
        return couleur(o.value(QStringLiteral("couleur")), p.couleur, ou);
    }

    bool element(const QJsonObject &o, Element &e, const QString &ou)
    {
        if (!verifieCles(o, {QStringLiteral("genre"), QStringLiteral("texte"), QStringLiteral("police"),
                             QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("largeur"),
                             QStringLiteral("hauteur"), QStringLiteral("alignement"), QStringLiteral("retour"),
                             QStringLiteral("masqueSiVide"), QStringLiteral("fond")},
                         ou))
            return false;
        // An element that gives no genre is a text, the most frequent case needing the fewest
        // keys; an unknown genre refuses the whole template.
        const QString genre = o.value(QStringLiteral("genre")).toString(QStringLiteral("texte"));
        if (genre == QLatin1String("texte"))
            e.genre = Element::Genre::Texte;
        else if (genre == QLatin1String("trait"))
            e.genre = Element::Genre::Trait;
        else if (genre == QLatin1String("cadre"))
            e.genre = Element::Genre::Cadre;
        else
            return echec(QStringLiteral("genre « %1 » inconnu dans %2").arg(genre, ou));
        e.texte = o.value(QStringLiteral("texte")).toString();
        e.police = o.value(QStringLiteral("police")).toString();
        // Positions and sizes are in millimetres, 0 when missing. The layout gives zero a meaning:
        // a width of 0 reaches the right margin, and a frame of height 0 follows its band.
        e.x = o.value(QStringLiteral("x")).toDouble();
        e.y = o.value(QStringLiteral("y")).toDouble();
        e.largeur = o.value(QStringLiteral("largeur")).toDouble();
        e.hauteur = o.value(QStringLiteral("hauteur")).toDouble();
        const QString al = o.value(QStringLiteral("alignement")).toString(QStringLiteral("gauche"));
        if (al == QLatin1String("gauche"))
            e.alignement = Alignement::Gauche;
        else if (al == QLatin1String("centre"))
            e.alignement = Alignement::Centre;
        else if (al == QLatin1String("droite"))
            e.alignement = Alignement::Droite;
        else
            return echec(QStringLiteral("alignement « %1 » inconnu dans %2").arg(al, ou));
        e.retour = o.value(QStringLiteral("retour")).toBool();
        e.masqueSiVide = o.value(QStringLiteral("masqueSiVide")).toBool();
        return couleur(o.value(QStringLiteral("fond")), e.fond, ou);
    }

    bool bande(const QJsonValue &v, Bande &b, const QString &nom)
    {
        // A band absent from the template keeps its default value and is no error.
        if (v.isUndefined())
            return true;
        const QJsonObject o = v.toObject();
        if (!verifieCles(o, {QStringLiteral("hauteur"), QStringLiteral("elements"), QStringLiteral("fondAlterne")}, nom))
            return false;
        b.hauteur = o.value(QStringLiteral("hauteur")).toDouble();
        const QJsonArray elements = o.value(QStringLiteral("elements")).toArray();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // A fresh element each time, so nothing passes from one to the next; the error message
            // counts them from 1.
            Element e;
            if (!element(elements.at(i).toObject(), e, QStringLiteral("%1, élément %2").arg(nom).arg(i + 1)))
                return false;
            b.elements.append(e);
        }
        return couleur(o.value(QStringLiteral("fondAlterne")), b.fondAlterne, nom);
    }
};

// Texts of a template cut once into what they print as is and the slots they fill.
struct Morceau
{
    QString litteral;
    QString emplacement; // empty: a literal
};

// "Page {page} / {pages}" becomes four pieces: the literal "Page ", the slot page, the literal " /
// " and the slot pages. Slots side by side give no empty literal between them.
QList<Morceau> Decoupe(const QString &texte)
{
    QList<Morceau> morceaux;
    qsizetype fin = 0;
    auto it = Emplacement().globalMatch(texte);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > fin)
            morceaux.append({texte.mid(fin, m.capturedStart() - fin), {}});
        morceaux.append({{}, m.captured(1)});
        fin = m.capturedEnd();
    }
    if (fin < texte.size())
        morceaux.append({texte.mid(fin), {}});
    return morceaux;
}

// An empty text counts as blank, like one made of spaces.
bool Blanc(const QString &t)
{
    for (const QChar c : t) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

// The report laid out: each page's bands with their rows, heights and the renderer's slots as
// they stood when the band was placed; a page is drawn from them when it is asked for. The
// heights come from the fonts' metrics (one line of a font, or the wrapped height of a text),
// never from drawing.
struct DocumentEtat::Mise
{
    // What the renderer's slots hold when a band is placed.
    struct Contexte
    {
        qint32 numero = 0; // the row's place from 1; 0: before the first row
        int page = 0;         // 0: not yet on a page
        int groupe = -1;      // index in groupes; -1: none
    };
    struct Groupe
    {
        QString valeur;
        qsizetype nombre = 0;
    };
    // One a row at least (100,000 at 100,000 films): its place on its page in 32 bits.
    struct Place
    {
        qint32 ligne;   // -1: a band of no row
        qint16 bande;
        bool alterne;
        float y, h;
        Contexte contexte;
    };
    struct Page
    {
        qsizetype debut = 0, fin = 0; // its places
        // Header and footer are not among the places: each keeps the context of the moment its
        // page was opened or closed, so both can be drawn again as they were.
        Contexte entete, pied;
        double hEntete = 0, hPied = 0;
    };
    struct Emplacement
    {
        QString nom;
        qsizetype colonne = -1;        // in the rows' columns when they are held as a table
        std::optional<QString> entete; // the header's value, which comes after the row's
        int differee = -1;             // its place among the columns read again, if it is one
        enum class Special { Aucun, Page, Pages, Date, Heure, Nombre, Numero, Groupe, NombreGroupe } special = Special::Aucun;
    };
    struct Piece
    {
        QString litteral;
        int emplacement = -1;
    };
    struct ElementMis
    {
        const Element *e = nullptr;
        QList<Piece> pieces;
        bool litteral = true; // no slot: the text is pieces' only literal
        QFont police;
        QFontMetricsF metriques{QFont()};
        QColor couleur;
        double x = 0, y = 0, largeur = 0;
        double hauteur = 0; // a Texte of one line, a Trait: its whole height from the band's top
        int drapeaux = 0;
        // Mutable because drawing, which is const, also fills it.
        mutable QHash<QString, double> replis; // wrapped heights by text
        std::shared_ptr<Repli> repli;
        int mesure = -1; // its place in each row's measures (a text of columns read again)
    };
    struct BandeMise
    {
        const Bande *b = nullptr;
        QList<ElementMis> elements;
        double hauteur = 0;   // when no element changes it
        bool variable = false; // an element left out when empty, or wrapped
        double margeCadre = 0; // kept below its elements when a frame follows its height
    };
    // prepare() lists the template's bands in this same order and indexes by it: a band added here
    // must be added there at the same place, before NbBandes.
    enum Bandes : qint16 { TitreEtat, EntetePage, EnteteGroupe, Detail, PiedGroupe, Resume, PiedPage, SansLigne, NbBandes };

    const Modele &modele;
    const Donnees &donnees;
    Printer &p;
    // In the printer's pixels. basPage is where the bottom margin starts; basContenu, higher by
    // the footer, is the limit for the other bands.
    double gauche = 0, largeurUtile = 0, haut = 0, basPage = 0, basContenu = 0;
    double retraitCadre = 0; // a frame drawn to its band's height ends this far above the band's bottom
    QString date, heure, nombre;
    QList<Emplacement> emplacements;
    QHash<QString, int> indexEmplacements;
    qsizetype colonneGroupe = -1;
    BandeMise bandes[NbBandes];
    std::vector<Groupe> groupes;
    std::vector<Place> places;
    std::vector<Page> pagesMises;
    // While it is true the number of pages is unknown, and {pages} gives an empty text.
    bool enPagination = false;
    // The rows are the first of a list still being written: the page count and the rows'
    // number are not known yet, and the pages from the last row's on may still change.
    bool partiel = false;
    int pagesSures = 0; // the pages before the one the last row went on
    // The columns read again: each row's measures of the elements that show them (a wrapped
    // text's height, or -1 for one left out), and the values of the rows being drawn.
    int nbMesures = 0;
    bool mesure = false;
    std::vector<float> mesures;
    mutable QHash<qsizetype, std::vector<QString>> fenetre;

    // Pagination state.
    double y = 0, debutContenu = 0;
    Contexte courant;

    Mise(const Modele &m, const Donnees &d, Printer &imprimante) : modele(m), donnees(d), p(imprimante)
    {
        const QDateTime maintenant = QDateTime::currentDateTime(); // the date and the hour of one moment
        date = maintenant.toString(QStringLiteral("dd/MM/yyyy"));
        heure = maintenant.toString(QStringLiteral("HH:mm"));
        nombre = QString::number(d.nombre());
        // Stays -1 when the template groups by no column, or by one the data does not have.
        colonneGroupe = d.colonnes.indexOf(m.groupe);
    }

    // Gives a slot its number, the same for every use of the name. The name is looked up once
    // here, so the rows are then read by index.
    int emplacement(const QString &nom)
    {
        const auto it = indexEmplacements.constFind(nom);
        if (it != indexEmplacements.constEnd())
            return it.value();
        Emplacement e;
        e.nom = nom;
        e.colonne = donnees.colonnes.indexOf(nom);
        const auto en = donnees.entete.constFind(nom);
        if (en != donnees.entete.constEnd())
            e.entete = en.value();
        using S = Emplacement::Special;
        static const QHash<QString, S> speciaux{
            {QStringLiteral("page"), S::Page},     {QStringLiteral("pages"), S::Pages},
            {QStringLiteral("date"), S::Date},     {QStringLiteral("heure"), S::Heure},
            {QStringLiteral("nombre"), S::Nombre}, {QStringLiteral("numero"), S::Numero},
            {QStringLiteral("groupe"), S::Groupe}, {QStringLiteral("nombreGroupe"), S::NombreGroupe}};
        e.special = speciaux.value(nom, S::Aucun);
        if (donnees.differees && e.colonne >= 0) {
            const auto &c = donnees.differees->colonnes;
            // The place in the source's own list, not the column's number: if columns 4 and 7 are
            // read again, column 7 gets 1.
            const auto place = std::find(c.begin(), c.end(), e.colonne);
            if (place != c.end())
                e.differee = int(place - c.begin());
        }
        emplacements.append(e);
        indexEmplacements.insert(nom, int(emplacements.size() - 1));
        return int(emplacements.size() - 1);
    }

    // A name is sought in the row, then in the header, then among the special slots, so a column
    // called "date" hides the day's date. A negative row means a band of no row and skips the
    // first step.
    QString valeur(int i, qsizetype ligne, const Contexte &c) const
    {
        const Emplacement &e = emplacements.at(i);
        if (ligne >= 0) {
            // In a table, a column that exists answers even with an empty text. In rows held as
            // maps, a missing key goes on to the header and the special slots.
            if (!donnees.colonnes.isEmpty()) {
                if (e.differee >= 0)
                    return differee(ligne, e.differee);
                if (e.colonne >= 0)
                    return donnees.valeur(ligne, e.colonne);
            } else {
                const Ligne &l = donnees.lignes.at(ligne);
                const auto it = l.constFind(e.nom);
                if (it != l.constEnd())
                    return it.value();
            }
        }
        if (e.entete)
            return *e.entete;
        using S = Emplacement::Special;
        switch (e.special) {
        case S::Page:
            return c.page > 0 ? QString::number(c.page) : QString();
        case S::Pages:
            // Nothing during the layout, since the total is not known yet; an ellipsis for a list
            // still being written.
            return enPagination ? QString() : partiel ? QStringLiteral("…") : QString::number(pagesMises.size());
        case S::Date:
            return date;
        case S::Heure:
            return heure;
        case S::Nombre:
            return partiel ? QStringLiteral("…") : nombre;
        case S::Numero:
            // Row numbers start at 1, so 0 means that no row has been reached and prints nothing.
            return c.numero > 0 ? QString::number(c.numero) : QString();
        case S::Groupe:
            return c.groupe >= 0 ? groupes.at(c.groupe).valeur : QString();
        case S::NombreGroupe:
            return c.groupe >= 0 ? QString::number(groupes.at(c.groupe).nombre) : QString();
        case S::Aucun:
            break;
        }
        return {};
    }

    QString texte(const ElementMis &em, qsizetype ligne, const Contexte &c, bool *vide = nullptr) const
    {
        // Without a slot the text was cut into one literal, or into none when it is empty.
        if (em.litteral) {
            if (vide)
                *vide = true;
            return em.pieces.isEmpty() ? QString() : em.pieces.first().litteral;
        }
        QString t;
        bool toutVide = true;
        for (const Piece &pc : em.pieces) {
            if (pc.emplacement < 0) {
                t += pc.litteral;
                continue;
            }
            const QString v = valeur(pc.emplacement, ligne, c);
            if (toutVide && !Blanc(v))
                toutVide = false;
            t += v;
        }
        if (vide)
            *vide = toutVide;
        return t;
    }

    // The rows' values of the columns read again, in `fenetre`.
    void charge(const std::vector<qsizetype> &lignes) const
    {
        const std::size_t k = donnees.differees->colonnes.size();
        // Every row asked for gets an entry of empty texts first. One the source does not give is
        // then still found, and differee() can read its result without another test.
        for (const qsizetype l : lignes)
            fenetre.insert(l, std::vector<QString>(k));
        // The bytes are turned into a text during the call itself; a row that was not asked for is
        // passed over.
        donnees.differees->lit(&lignes, [&](qsizetype l, std::size_t i, const char *t, qsizetype n) {
            const auto it = fenetre.find(l);
            if (it != fenetre.end() && i < it->size())
                (*it)[i] = QString::fromUtf8(t, n);
        });
    }

    QString differee(qsizetype ligne, int k) const
    {
        auto it = fenetre.constFind(ligne);
        // A row outside the window is read alone. That costs one reading of the source a row,
        // which is why dessinePage() loads its whole page beforehand.
        if (it == fenetre.constEnd()) {
            charge({ligne});
            it = fenetre.constFind(ligne);
        }
        return it->at(std::size_t(k));
    }

    // Says whether the height was measured beforehand, in which case neither the text nor the
    // source is needed.
    bool mesuree(const ElementMis &em, qsizetype ligne) const { return mesure && em.mesure >= 0 && ligne >= 0; }
    double mesureDe(const ElementMis &em, qsizetype ligne) const
    {
        // The measures of one row lie side by side: with 3 measures a row, measure 1 of row 2 is
        // at 7.
        return mesures[std::size_t(ligne * nbMesures + em.mesure)];
    }

    // Only the slots count: a label such as "Tel. {tel}" is left out when tel is blank, although
    // its literal part is not. With the option set, an element of literals alone is never shown.
    bool present(const ElementMis &em, qsizetype ligne, const Contexte &c) const
    {
        if (!em.e->masqueSiVide)
            return true;
        if (mesuree(em, ligne))
            return mesureDe(em, ligne) >= 0;
        for (const Piece &pc : em.pieces) {
            if (pc.emplacement >= 0 && !Blanc(valeur(pc.emplacement, ligne, c)))
                return true;
        }
        return false;
    }

    double replie(const ElementMis &em, const QString &t) const
    {
        // The text alone is key enough, because the font and the width belong to the element that
        // owns the table.
        const auto it = em.replis.constFind(t);
        if (it != em.replis.constEnd())
            return it.value();
        const double h = em.repli->hauteur(t);
        // Kept for the texts that come back (a page drawn after its layout, names met again),
        // within a bound.
        if (em.replis.size() > 20000)
            em.replis.clear();
        em.replis.insert(t, h);
        return h;
    }

    double hauteurElement(const ElementMis &em, qsizetype ligne, const Contexte &c) const
    {
        // The height runs from the band's top to the element's bottom, not from the element's own
        // top.
        if (em.e->genre != Element::Genre::Texte || !em.e->retour)
            return em.hauteur;
        if (mesuree(em, ligne))
            return em.y + mesureDe(em, ligne);
        // The declared height is a minimum. At 10 pixels from the band's top, with 40 declared and
        // a text wrapped to 65, the bottom is at 75.
        return em.y + std::max(p.mm(em.e->hauteur), replie(em, texte(em, ligne, c)));
    }

    double hauteur(const BandeMise &b, qsizetype ligne, const Contexte &c) const
    {
        // The usual case for a plain list: one height worked out by prepare() serves every row.
        if (!b.variable)
            return b.hauteur;
        // The band's declared height is a minimum as well. With 60 declared, a lowest text ending
        // at 75 and 12 kept for a frame, the band takes 87. Elements left out do not count, so the
        // band closes up over them.
        const double h = b.b->vide() ? 0 : p.mm(b.b->hauteur);
        double bas = 0;
        for (const ElementMis &em : b.elements) {
            if (present(em, ligne, c))
                bas = std::max(bas, hauteurElement(em, ligne, c));
        }
        // A frame drawn to its band's height holds the texts that grew it (a card's wrapped
        // summary crossed its frame's bottom line).
        return std::max(h, bas > 0 ? bas + b.margeCadre : 0);
    }

    // Done again at each layout, because the paper and orientation may have changed since the last
    // one.
    void prepare()
    {
        const QSizeF taille = p.taillePixels();
        gauche = p.mm(modele.marges.left());
        retraitCadre = p.mm(1);
        largeurUtile = taille.width() - gauche - p.mm(modele.marges.right());
        haut = p.mm(modele.marges.top());
        basPage = taille.height() - p.mm(modele.marges.bottom());
        const Bande *sources[NbBandes] = {&modele.titreEtat, &modele.entetePage, &modele.enteteGroupe, &modele.detail,
                                          &modele.piedGroupe, &modele.resume,    &modele.piedPage,     &modele.sansLigne};
        QHash<QString, std::pair<QFont, QColor>> polices;
        for (int i = 0; i < NbBandes; ++i) {
            BandeMise &b = bandes[i];
            // Emptied first, or a second layout would add every element again.
            b = BandeMise{};
            b.b = sources[i];
            b.hauteur = b.b->vide() ? 0 : p.mm(b.b->hauteur);
            for (const Element &e : b.b->elements) {
                ElementMis em;
                // Points into the template, which must not change while this layout is in use.
                em.e = &e;
                for (const Morceau &m : Decoupe(e.texte)) {
                    if (m.emplacement.isEmpty()) {
                        em.pieces.append({m.litteral, -1});
                    } else {
                        // Slots met in an earlier band or layout are found again with the same
                        // number.
                        em.pieces.append({{}, emplacement(m.emplacement)});
                        em.litteral = false;
                    }
                }
                const QString nom = e.police.isEmpty() ? QStringLiteral("normal") : e.police;
                if (!polices.contains(nom)) {
                    const Police defaut = modele.polices.value(QStringLiteral("normal"));
                    const Police pol = modele.polices.value(nom, defaut);
                    QFont f(pol.face);
                    f.setPointSizeF(pol.taille);
                    f.setBold(pol.gras);
                    f.setItalic(pol.italique);
                    polices.insert(nom, {f, pol.couleur});
                }
                em.police = polices.value(nom).first;
                em.couleur = polices.value(nom).second;
                // Measured for the printer and not for the screen, so that the heights found here
                // are those of the text as drawn.
                em.metriques = QFontMetricsF(em.police, &p.peripherique());
                em.x = p.mm(e.x);
                em.y = p.mm(e.y);
                // Without a width, the element goes from its place to the right margin, or has no
                // width at all if it starts beyond it.
                em.largeur = e.largeur > 0 ? p.mm(e.largeur) : std::max(0.0, largeurUtile - em.x);
                int a = Qt::AlignTop;
                a |= e.alignement == Alignement::Centre
                         ? Qt::AlignHCenter
                         : (e.alignement == Alignement::Droite ? Qt::AlignRight : Qt::AlignLeft);
                if (e.retour)
                    a |= Qt::TextWordWrap;
                em.drapeaux = a;
                // Given the same width and flags as the later drawText(), so the text is wrapped
                // in the same places when measured and when drawn.
                if (e.retour)
                    em.repli = std::make_shared<Repli>(em.metriques, em.largeur, a);
                if (e.genre == Element::Genre::Trait)
                    em.hauteur = em.y + 1;
                else if (e.genre == Element::Genre::Cadre)
                    em.hauteur = e.hauteur <= 0 ? 0 : em.y + p.mm(e.hauteur);
                if (e.genre == Element::Genre::Cadre && e.hauteur <= 0)
                    b.margeCadre = std::max(b.margeCadre, em.y + retraitCadre);
                else
                    em.hauteur = em.y + std::max(p.mm(e.hauteur), em.metriques.height());
                // One element that can vanish or wrap makes the whole band measured row by row,
                // and hauteur() then starts again from the declared height instead of this one.
                if (e.masqueSiVide || (e.genre == Element::Genre::Texte && e.retour))
                    b.variable = true;
                else
                    b.hauteur = std::max(b.hauteur, em.hauteur);
                b.elements.append(em);
            }
        }
    }

    // The elements of the rows' bands that show a column read again (and no slot of the
    // page or group, which only the layout knows) measured for every row in one pass of the
    // source: the layout then needs no text of theirs.
    void mesureDifferees()
    {
        // Off while measuring, so that no old measure is read. Every early return below leaves it
        // off, and the layout then takes its heights from the texts themselves.
        mesure = false;
        nbMesures = 0;
        mesures.clear();
        fenetre.clear();
        if (!donnees.differees)
            return;
        std::vector<ElementMis *> mesurees;
        // These are the bands placed for a row; the others have no row to measure.
        for (const Bandes i : {EnteteGroupe, Detail, PiedGroupe}) {
            for (ElementMis &em : bandes[i].elements) {
                // A one-line text that is always shown has the same height whatever it says.
                if (em.e->genre != Element::Genre::Texte || !(em.e->retour || em.e->masqueSiVide))
                    continue;
                bool differe = false, contexte = false;
                for (const Piece &pc : em.pieces) {
                    if (pc.emplacement < 0)
                        continue;
                    const Emplacement &e = emplacements.at(pc.emplacement);
                    using S = Emplacement::Special;
                    differe = differe || e.differee >= 0;
                    // valeur() gives a column or a header value before a special slot, so a
                    // special name hidden by one of those does not depend on the page or group. An
                    // element that does is left to the layout.
                    contexte = contexte || (e.colonne < 0 && !e.entete && e.special != S::Aucun && e.special != S::Date &&
                                            e.special != S::Heure && e.special != S::Nombre);
                }
                if (differe && !contexte) {
                    em.mesure = nbMesures++;
                    mesurees.push_back(&em);
                }
            }
        }
        if (mesurees.empty())
            return;
        const qsizetype lignes = donnees.nombre();
        // Sized once for all rows before any thread starts: each thread writes only its own rows'
        // places, so no lock is needed, but the array must not grow meanwhile.
        mesures.assign(std::size_t(lignes * nbMesures), 0);
        // Chars and not bools: vector of bool packs its entries into shared bytes, which threads
        // could not set side by side.
        std::vector<char> vues(std::size_t(lignes), 0);
        const std::size_t k = donnees.differees->colonnes.size();
        // Rows measured by lots on worker threads while the source is read (wrapping 100,000
        // cards takes longer than reading them), each thread with fonts and wrappings of its
        // own; every measure goes to its own place.
        struct Lot
        {
            std::vector<qsizetype> lignes;
            QByteArray octets;            // the values in UTF-8, k a row (made texts on the thread)
            // Where each value ends in octets. With two columns, rows "ab", "cde" and "", "x" give
            // 2, 5, 5, 6: the third value runs from 5 to 5 and is empty.
            std::vector<qsizetype> fins;
        };
        constexpr std::size_t TailleLot = 64;
        // A list that fits in one lot is not worth a thread. hardware_concurrency() may answer 0
        // when it does not know, which also means no threads.
        const bool enParallele = lignes > qsizetype(TailleLot) && std::thread::hardware_concurrency() > 1;
        const unsigned ouvriers = enParallele ? std::min(4u, std::thread::hardware_concurrency()) : 0;
        // Made on this thread before the workers start, so they do not ask the printer for
        // anything.
        std::vector<std::vector<QFont>> polices(ouvriers);
        for (auto &f : polices) {
            for (const ElementMis *em : mesurees) {
                // A font of its own (its own engines), for the printer's resolution.
                QFont propre(em->police.family());
                propre.setPointSizeF(em->police.pointSizeF());
                propre.setBold(em->police.bold());
                propre.setItalic(em->police.italic());
                f.push_back(QFont(propre, &p.peripherique()));
            }
        }
        std::vector<double> minimums;
        for (const ElementMis *em : mesurees)
            minimums.push_back(p.mm(em->e->hauteur));
        // Repeats for one lot the rules of present(), texte() and hauteurElement(). A change in
        // how a text is made, left out or measured must be made in both, or the bands will not
        // have the height that is drawn.
        const auto mesureLot = [&](const Lot &lot, std::vector<std::unique_ptr<Repli>> &replis) {
            std::vector<QString> v(k);
            for (std::size_t r = 0; r < lot.lignes.size(); ++r) {
                const qsizetype l = lot.lignes[r];
                for (std::size_t i = 0; i < k; ++i) {
                    const std::size_t n = r * k + i;
                    const qsizetype debut = n == 0 ? 0 : lot.fins[n - 1];
                    v[i] = QString::fromUtf8(lot.octets.constData() + debut, lot.fins[n] - debut);
                }
                // No page and no group: the elements measured here show no slot that needs them.
                const Contexte c{qint32(l + 1), 0, -1};
                for (std::size_t j = 0; j < mesurees.size(); ++j) {
                    const ElementMis &em = *mesurees[j];
                    QString t;
                    bool vide = true;
                    for (const Piece &pc : em.pieces) {
                        if (pc.emplacement < 0) {
                            t += pc.litteral;
                            continue;
                        }
                        // This runs on several threads at once. Columns read again come from the
                        // lot and never through differee(), whose window is shared; the others
                        // call donnees.valeur(), which must bear concurrent calls.
                        const int d = emplacements.at(pc.emplacement).differee;
                        const QString x = d >= 0 ? v[d] : valeur(pc.emplacement, l, c);
                        if (vide && !Blanc(x))
                            vide = false;
                        t += x;
                    }
                    // -1 marks an element left out, 0 one line that is shown, and a wrapped text
                    // gets its height: 65 where 40 is the minimum, 40 where it needs only 20.
                    double m = 0;
                    if (em.e->masqueSiVide && vide)
                        m = -1;
                    else if (em.e->retour)
                        m = std::max(minimums[j], replis[j]->hauteur(t));
                    mesures[std::size_t(l * nbMesures + em.mesure)] = float(m);
                }
                vues[std::size_t(l)] = 1;
            }
        };
        std::vector<std::unique_ptr<Repli>> replisPrincipaux;
        // Copies for this thread, used when there are no workers and for rows the source did not
        // give; none for an element that does not wrap.
        for (const ElementMis *em : mesurees)
            replisPrincipaux.push_back(em->repli ? std::make_unique<Repli>(*em->repli) : nullptr);
        // Protects the queue and fini. One signal serves both sides, the workers waiting for a lot
        // and the reader waiting for room, so it is sent to all of them.
        std::mutex garde;
        std::condition_variable signal;
        std::deque<Lot> file;
        bool fini = false;
        std::vector<std::thread> fils;
        // May be called twice, here at the end and by Fin: a thread already joined is skipped. The
        // workers empty the queue before they leave, so no lot is lost.
        const auto termine = [&] {
            {
                std::lock_guard<std::mutex> verrou(garde);
                fini = true;
            }
            signal.notify_all();
            for (std::thread &f : fils)
                if (f.joinable())
                    f.join();
        };
        // The threads ended however the reading ends (an error of the base).
        struct Fin
        {
            const std::function<void()> &termine;
            ~Fin() { termine(); }
        };
        // Fin keeps only a reference, so the function has a name and is declared before it, to
        // outlive it.
        const std::function<void()> fin = termine;
        // Declared after the threads, the queue and the mutex, so it is destroyed before them: a
        // std::thread destroyed while still joinable ends the program.
        const Fin garantie{fin};
        for (unsigned o = 0; o < ouvriers; ++o) {
            // The worker's number is copied, as the loop goes on while the thread starts.
            fils.emplace_back([&, o] {
                std::vector<std::unique_ptr<Repli>> replis;
                for (std::size_t j = 0; j < mesurees.size(); ++j)
                    replis.push_back(mesurees[j]->e->retour ? std::make_unique<Repli>(QFontMetricsF(polices[o][j]), mesurees[j]->largeur,
                                                                                      mesurees[j]->drapeaux)
                                                            : nullptr);
                for (;;) {
                    Lot lot;
                    {
                        std::unique_lock<std::mutex> verrou(garde);
                        signal.wait(verrou, [&] { return fini || !file.empty(); });
                        // Woken with an empty queue means that the reading is over; a queue that
                        // still holds lots is served first, even then.
                        if (file.empty())
                            return;
                        lot = std::move(file.front());
                        file.pop_front();
                    }
                    // A place is free in the queue: the reader may be waiting for it in confie().
                    signal.notify_all();
                    // Outside the lock, so the lots are measured side by side.
                    mesureLot(lot, replis);
                }
            });
        }
        Lot lot;
        const auto confie = [&] {
            if (lot.lignes.empty())
                return;
            if (!ouvriers) {
                mesureLot(lot, replisPrincipaux);
            } else {
                std::unique_lock<std::mutex> verrou(garde);
                // The reader waits once the queue holds two lots a worker. With four workers that
                // is 8 lots, or 512 rows, so a long list is not held whole in memory.
                signal.wait(verrou, [&] { return file.size() < 2 * std::size_t(ouvriers); });
                file.push_back(std::move(lot));
                verrou.unlock();
                signal.notify_all();
            }
            // The lot has been moved away or measured; the next one starts empty.
            lot = Lot{};
        };
        donnees.differees->lit(nullptr, [&](qsizetype l, std::size_t i, const char *t, qsizetype n) {
            // A row beyond the count taken above has no place among the measures.
            if (l < 0 || l >= lignes || i >= k)
                return;
            // The source must give each row's values in column order: the first opens the row, and
            // the lot can leave only after the last. mesureLot() finds values by counting k to a
            // row, so a lot must hold whole rows.
            if (i == 0)
                lot.lignes.push_back(l);
            lot.octets.append(t, n);
            lot.fins.push_back(lot.octets.size());
            if (i + 1 == k && lot.lignes.size() >= TailleLot)
                confie();
        });
        // The last lot, seldom full.
        confie();
        // The threads end here, before vues is read: only then are all their marks in place.
        termine();
        // A row the source did not give reads as it would alone.
        for (qsizetype l = 0; l < lignes; ++l) {
            if (!vues[std::size_t(l)]) {
                lot = Lot{};
                lot.lignes = {l};
                // Values the source does not give come back empty, so the row still gets measures,
                // those of empty texts.
                charge({l});
                for (std::size_t i = 0; i < k; ++i) {
                    lot.octets += fenetre.value(l).at(i).toUtf8();
                    lot.fins.push_back(lot.octets.size());
                }
                fenetre.clear();
                mesureLot(lot, replisPrincipaux);
            }
        }
        // From here on mesuree() can answer yes, for every row since the gaps were filled.
        mesure = true;
    }

    void debutPage()
    {
        ++courant.page;
        Page page;
        page.debut = page.fin = qsizetype(places.size());
        // Taken once the page number has gone up and before any band, so a header that shows the
        // group gives the one in force at the top of the page.
        page.entete = courant;
        y = haut;
        page.hEntete = hauteur(bandes[EntetePage], -1, courant);
        y += page.hEntete;
        debutContenu = y;
        pagesMises.push_back(page);
    }

    void finPage()
    {
        Page &page = pagesMises.back();
        page.fin = qsizetype(places.size());
        page.pied = courant;
        page.hPied = hauteur(bandes[PiedPage], -1, courant);
    }

    // Places a band at the current height, on a new page when it (and `garde`, the height
    // that must follow it on the same page) does not fit; a band taller than a page is
    // placed on a fresh page and cut by its bottom.
    void place(Bandes i, qsizetype ligne, bool alterne = false, double garde = 0)
    {
        const BandeMise &b = bandes[i];
        if (b.b->vide())
            return;
        const double h = hauteur(b, ligne, courant);
        // The second test keeps a band too tall for any page from leaving an empty page before it.
        // With the limit at 1000, a heading of 30 at 950 that must keep 40 after it reaches 1020,
        // and goes to the next page although it would fit alone.
        if (y + h + garde > basContenu && y > debutContenu) {
            finPage();
            debutPage();
        }
        // The context is copied after the break, so {page} is the page the band really stands on.
        places.push_back({qint32(ligne), i, alterne, float(y), float(h), courant});
        y += h;
    }

    QString groupeDe(qsizetype i) const
    {
        if (donnees.colonnes.isEmpty())
            return donnees.lignes.at(i).value(modele.groupe);
        // When the data lacks the group's column, every row gives an empty value: they form one
        // group, whose blank heading is not printed.
        return colonneGroupe >= 0 ? donnees.valeur(i, colonneGroupe) : QString();
    }

    void pagine()
    {
        // Everything from an earlier layout is dropped, so this can be called again after a change
        // of paper.
        groupes.clear();
        places.clear();
        pagesMises.clear();
        courant = {};
        enPagination = true;
        prepare();
        // Needs the elements and slots set up by prepare(), and must be done before the first
        // row's band asks for its height.
        mesureDifferees();
        // The footer is measured once, before the first page, and the same room is kept for it on
        // all of them.
        basContenu = basPage - hauteur(bandes[PiedPage], -1, courant);
        const qsizetype lignes = donnees.nombre();
        // One place a row and the report's own bands (a list of 100,000 rows holds them all:
        // grown by doubling it held up to twice as many, and both arrays while it grew); the
        // groups' bands grow it as before.
        places.reserve(std::size_t(lignes) + 8);
        debutPage();
        place(TitreEtat, -1);
        if (lignes == 0)
            place(SansLigne, -1);
        QString groupe;
        int rangDansGroupe = 0;
        const bool parGroupes = !modele.groupe.isEmpty();
        for (qsizetype i = 0; i < lignes; ++i) {
            courant.numero = qint32(i + 1);
            if (parGroupes) {
                const QString valeur = groupeDe(i);
                // A group is a run of equal values: A, A, B, A gives three groups, of 2, 1 and 1
                // rows, so the data should come sorted. The test on the first row opens a group
                // even when its value is empty.
                if (i == 0 || valeur != groupe) {
                    // The closing band shows the last row of the group that ends, and comes before
                    // courant.groupe moves to the next.
                    if (i > 0)
                        place(PiedGroupe, i - 1);
                    groupe = valeur;
                    // Counted ahead so that the heading can already show the number of rows. Each
                    // row is looked at once here, as the next count starts where this one stopped.
                    qsizetype n = i;
                    while (n < lignes && groupeDe(n) == valeur)
                        ++n;
                    groupes.push_back({valeur, n - i});
                    courant.groupe = int(groupes.size() - 1);
                    // The group's heading stays with its first row.
                    if (!Blanc(valeur))
                        place(EnteteGroupe, i, false, hauteur(bandes[Detail], i, courant));
                    // The alternate background starts again with each group: its first row is
                    // plain, the second tinted.
                    rangDansGroupe = 0;
                }
            }
            place(Detail, i, rangDansGroupe % 2 == 1);
            ++rangDansGroupe;
        }
        // Read before the closing bands are placed, which rows still to come would push further.
        // If the last row went on page 12, the 11 pages before it are sure; without rows, none is.
        pagesSures = lignes > 0 ? int(pagesMises.size()) - 1 : 0;
        if (parGroupes && lignes > 0)
            place(PiedGroupe, lignes - 1);
        place(Resume, -1);
        finPage();
        // From here {pages} gives the real total, which is why the pages are drawn only after the
        // layout.
        enPagination = false;
    }

    void dessine(QPainter &pt, const BandeMise &b, qsizetype ligne, double yb, double h, bool alterne,
                 const Contexte &c) const
    {
        if (alterne && b.b->fondAlterne.isValid())
            pt.fillRect(QRectF(gauche, yb, largeurUtile, h), b.b->fondAlterne);
        for (const ElementMis &em : b.elements) {
            // The same test as in hauteur(): an element that took no room must not be drawn.
            if (!present(em, ligne, c))
                continue;
            const Element &e = *em.e;
            const double hautElement = yb + em.y;
            // A frame without a height of its own is drawn to its band's, ending one millimetre
            // above the bottom so that the frames of two rows do not touch.
            const bool suitBande = e.genre == Element::Genre::Cadre && e.hauteur <= 0;
            QString t;
            double hauteurRect = 0;
            if (e.genre == Element::Genre::Texte) {
                t = texte(em, ligne, c);
                // The height must be found as in hauteurElement(), from the measures when there
                // are any, or the text and its background would not match the room kept for them.
                hauteurRect = !e.retour ? em.hauteur - em.y : mesuree(em, ligne) ? mesureDe(em, ligne) : std::max(p.mm(e.hauteur), replie(em, t));
            } else {
                hauteurRect = suitBande ? h - em.y - retraitCadre : em.hauteur - em.y;
            }
            const QRectF rect(gauche + em.x, hautElement, em.largeur, hauteurRect);
            QPen stylo(em.couleur);
            stylo.setWidthF(p.mm(0.25));
            pt.setPen(stylo);
            pt.setBrush(Qt::NoBrush);
            switch (e.genre) {
            case Element::Genre::Trait:
                pt.drawLine(QPointF(rect.left(), hautElement), QPointF(rect.right(), hautElement));
                break;
            case Element::Genre::Cadre:
                if (e.fond.isValid())
                    pt.fillRect(rect, e.fond);
                pt.drawRect(rect);
                break;
            case Element::Genre::Texte:
                if (e.fond.isValid())
                    pt.fillRect(rect, e.fond);
                pt.setFont(em.police);
                // A text of one line is cut with an ellipsis at its width; a wrapped one is left
                // whole, since its height was made for it.
                if (!e.retour)
                    t = em.metriques.elidedText(t, Qt::ElideRight, rect.width());
                pt.drawText(rect, em.drapeaux, t);
                break;
            }
        }
    }

    void dessinePage(QPainter &pt, int n) const
    {
        const Page &page = pagesMises.at(n);
        if (donnees.differees) {
            // The page's rows read again at once, then let go.
            fenetre.clear();
            std::vector<qsizetype> lignes;
            for (qsizetype i = page.debut; i < page.fin; ++i) {
                const qint32 l = places.at(i).ligne;
                // A row can have several bands in a row, such as its heading and its detail.
                // Places follow the order of the rows, so comparing with the last one added is
                // enough.
                if (l >= 0 && (lignes.empty() || lignes.back() != l))
                    lignes.push_back(l);
            }
            if (!lignes.empty())
                charge(lignes);
        }
        // The header is drawn at the top margin with the height found when the page was opened; no
        // header, no drawing.
        if (page.hEntete > 0)
            dessine(pt, bandes[EntetePage], -1, haut, page.hEntete, false, page.entete);
        for (qsizetype i = page.debut; i < page.fin; ++i) {
            const Place &pl = places.at(i);
            // Each band gets back the context of the moment it was placed, so pages can be drawn
            // in any order and more than once.
            dessine(pt, bandes[pl.bande], pl.ligne, pl.y, pl.h, pl.alterne,
                    pl.contexte);
        }
        // Set against the bottom margin, whatever room the page's rows have left above it.
        if (page.hPied > 0)
            dessine(pt, bandes[PiedPage], -1, basPage - page.hPied, page.hPied, false, page.pied);
    }
};

DocumentEtat::DocumentEtat(const Modele &modele, const Donnees &donnees, Printer &p)
    : m_mise(std::make_unique<Mise>(modele, donnees, p))
{
}

DocumentEtat::~DocumentEtat() = default;

void DocumentEtat::miseEnPage() { m_mise->pagine(); }

// For a list still being written only the sure pages count, so a page that may change is neither
// announced nor drawn.
int DocumentEtat::nombre() const { return m_mise->partiel ? m_mise->pagesSures : int(m_mise->pagesMises.size()); }

// Stays set for the life of the object.
void DocumentEtat::partiel() { m_mise->partiel = true; }

bool DocumentEtat::dessine(QPainter &pt, int page)
{
    // Pages are counted from 0; outside the range nothing is drawn and false is returned.
    if (page < 0 || page >= nombre())
        return false;
    m_mise->dessinePage(pt, page);
    return true;
}

namespace {

const QHash<QString, QPageSize::PageSizeId> &Papiers()
{
    // The names a template may use for its paper, compared exactly, capitals included.
    static const QHash<QString, QPageSize::PageSizeId> p{
        {QStringLiteral("A3"), QPageSize::A3}, {QStringLiteral("A4"), QPageSize::A4},
        {QStringLiteral("A5"), QPageSize::A5}, {QStringLiteral("Letter"), QPageSize::Letter},
        {QStringLiteral("Legal"), QPageSize::Legal}};
    return p;
}

} // namespace

std::optional<Modele> LitModele(const QString &chemin, QString *erreur)
{
    // Turns a reason into the full message for the caller, who may pass no place for it, and gives
    // the empty result to return.
    const auto echec = [&](const QString &raison) -> std::optional<Modele> {
        if (erreur)
            *erreur = QStringLiteral("Le modèle d'impression « %1 » est illisible : %2.").arg(chemin, raison);
        return std::nullopt;
    };
    QFile f(chemin);
    // A file that cannot be opened gets its own message, apart from the one for unreadable
    // contents.
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le modèle d'impression « %1 » est introuvable.").arg(chemin);
        return std::nullopt;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError)
        return echec(QStringLiteral("%1 (caractère %2)").arg(pe.errorString()).arg(pe.offset));
    if (!doc.isObject())
        return echec(QStringLiteral("un objet est attendu"));
    const QJsonObject o = doc.object();
    Lecteur l;
    Modele m;
    const QStringList bandes{QStringLiteral("titreEtat"),    QStringLiteral("entetePage"), QStringLiteral("enteteGroupe"),
                             QStringLiteral("detail"),       QStringLiteral("piedGroupe"), QStringLiteral("resume"),
                             QStringLiteral("piedPage"),     QStringLiteral("sansLigne")};
    QStringList cles{QStringLiteral("titre"), QStringLiteral("papier"), QStringLiteral("orientation"),
                     QStringLiteral("marges"), QStringLiteral("polices"), QStringLiteral("groupe"),
                     QStringLiteral("liaison")};
    // The bands are keys of the template like the others; any other key refuses the file.
    cles += bandes;
    if (!l.verifieCles(o, cles, QStringLiteral("le modèle")))
        return echec(l.erreur);
    m.titre = o.value(QStringLiteral("titre")).toString();
    const QString papier = o.value(QStringLiteral("papier")).toString(QStringLiteral("A4"));
    if (!Papiers().contains(papier))
        return echec(QStringLiteral("papier « %1 » inconnu").arg(papier));
    m.papier = Papiers().value(papier);
    const QString orientation = o.value(QStringLiteral("orientation")).toString(QStringLiteral("portrait"));
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("paysage"))
        return echec(QStringLiteral("orientation « %1 » inconnue").arg(orientation));
    m.orientation = orientation == QLatin1String("paysage") ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Without this key the template's default margins stay; with it, all four must be given.
    if (o.contains(QStringLiteral("marges"))) {
        const QJsonArray a = o.value(QStringLiteral("marges")).toArray();
        if (a.size() != 4)
            return echec(QStringLiteral("quatre marges sont attendues (gauche, haut, droite, bas)"));
        // QMarginsF takes left, top, right, bottom, the order of the array.
        m.marges = QMarginsF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
    }
    // Always declared, as elements that name no font use it and the fonts below start from a copy.
    m.polices.insert(QStringLiteral("normal"), Police{});
    const QJsonObject polices = o.value(QStringLiteral("polices")).toObject();
    for (auto it = polices.begin(); it != polices.end(); ++it) {
        Police p = m.polices.value(QStringLiteral("normal"));
        if (!l.police(it.value().toObject(), p, QStringLiteral("la police « %1 »").arg(it.key())))
            return echec(l.erreur);
        m.polices.insert(it.key(), p);
    }
    m.groupe = o.value(QStringLiteral("groupe")).toString();
    m.liaison = o.value(QStringLiteral("liaison")).toString();
    if (!m.liaison.isEmpty() && m.liaison != QLatin1String("movie"))
        return echec(QStringLiteral("liaison « %1 » inconnue").arg(m.liaison));
    // In the same order as the names in bandes, since the loop below pairs the two by index.
    Bande *cibles[] = {&m.titreEtat, &m.entetePage, &m.enteteGroupe, &m.detail,
                       &m.piedGroupe, &m.resume, &m.piedPage, &m.sansLigne};
    for (qsizetype i = 0; i < bandes.size(); ++i) {
        if (!l.bande(o.value(bandes.at(i)), *cibles[i], QStringLiteral("la bande « %1 »").arg(bandes.at(i))))
            return echec(l.erreur);
    }
    // Checked once the fonts and the bands are both read, so an element naming a font that was
    // never declared is refused here and not printed in another one.
    for (const Bande *b : cibles) {
        for (const Element &e : b->elements) {
            if (!e.police.isEmpty() && !m.polices.contains(e.police))
                return echec(QStringLiteral("police « %1 » non déclarée").arg(e.police));
        }
    }
    return m;
}

// The names the data must supply, each once, with the special slots such as page among them since
// they are written the same way.
QSet<QString> Emplacements(const Modele &modele)
{
    QSet<QString> noms;
    for (const Bande *b : {&modele.titreEtat, &modele.entetePage, &modele.enteteGroupe, &modele.detail, &modele.piedGroupe,
                           &modele.resume, &modele.piedPage, &modele.sansLigne}) {
        for (const Element &e : b->elements) {
            auto it = Emplacement().globalMatch(e.texte);
            while (it.hasNext())
                noms.insert(it.next().captured(1));
        }
    }
    // The group's column is needed for the layout even when no band prints it.
    if (!modele.groupe.isEmpty())
        noms.insert(modele.groupe);
    return noms;
}

// Fills a text outside any layout, with the same priority as the report: the row, then the header,
// then the special values. A name found nowhere leaves nothing: "{titre} ({annee})" without a year
// ends with empty brackets.
QString Remplit(const QString &texte, const Ligne &ligne, const Ligne &entete, const Ligne &speciaux)
{
    QString t;
    for (const Morceau &m : Decoupe(texte)) {
        if (m.emplacement.isEmpty())
            t += m.litteral;
        else if (ligne.contains(m.emplacement))
            t += ligne.value(m.emplacement);
        else if (entete.contains(m.emplacement))
            t += entete.value(m.emplacement);
        else
            t += speciaux.value(m.emplacement);
    }
    return t;
}

void PrepareImprimante(const Modele &modele, Printer &p)
{
    // To be done before a layout, which takes its page size from the printer; DessineEtat() does
    // not call it.
    p.setPapier(modele.papier);
    p.setOrientation(modele.orientation);
    // A template without a title leaves the printer's as it was.
    if (!modele.titre.isEmpty())
        p.setTitre(modele.titre);
}

bool DessineEtat(const Modele &modele, const Donnees &donnees, Printer &p)
{
    DocumentEtat document(modele, donnees, p);
    document.miseEnPage();
    for (int i = 0; i < document.nombre(); ++i) {
        // A new page is asked only between two pages: the first is already open, and none is left
        // blank at the end. If the printer refuses one, the pages before it have been drawn and
        // the rest is given up.
        if (i > 0 && !p.nouvellePage())
            return false;
        document.dessine(p.painter(), i);
    }
    return true;
}

} // namespace Impression

#pragma once

#include "Printer.h"

#include <QByteArray>
#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Impression {

// Reports: a template (a small JSON file of lib/reports) says how the page is laid out and what
// each band holds; the data is a header row and the report's rows, all texts. The renderer
// draws them page by page on a Printer, so the preview and the print show the same pages.
//
// Texts of a template are words with slots in braces: "{titre}", "Page {page} / {pages}". A
// slot names a column of the row, then of the header; "movie.xxx" names a column of the film
// linked to the row; the renderer's own slots are page, pages, date, heure, numero (the row's
// place in the report), nombre (rows in the report), groupe (the group's value) and
// nombreGroupe (rows in the group). A slot with no value is empty. The printing layer adds
// "film.acteurs" (the linked film's actors, first names first).

struct Police
{
    QString face = QStringLiteral("Liberation Sans");
    double taille = 10; // points
    bool gras = false;
    bool italique = false;
    QColor couleur = Qt::black;
};

enum class Alignement { Gauche, Centre, Droite };

struct Element
{
    enum class Genre { Texte, Trait, Cadre };
    Genre genre = Genre::Texte;
    QString texte;
    QString police;              // a name of Modele::polices; empty: the template's "normal"
    double x = 0, y = 0;         // millimetres from the band's top left corner
    double largeur = 0;          // 0: to the right margin
    double hauteur = 0;          // 0: one line of its font; a Trait is drawn at y, a Cadre
                                 // then runs down to the band's bottom
    Alignement alignement = Alignement::Gauche;
    bool retour = false;         // wraps on words within its width; the band grows to hold it
    bool masqueSiVide = false;   // left out when every slot of its text is empty
    QColor fond;                 // filled behind the element when valid
};

struct Bande
{
    double hauteur = 0;          // millimetres; at least what its elements need
    QList<Element> elements;
    QColor fondAlterne;          // detail band: every second row on this colour
    bool vide() const { return elements.isEmpty(); }
};

struct Modele
{
    QString titre;               // the document's name
    QPageSize::PageSizeId papier = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marges{15, 12, 15, 12}; // millimetres
    QHash<QString, Police> polices;   // "normal" is the default
    QString groupe;              // the row column whose change starts a group; empty: none
    QString liaison;             // "movie": each row also gets the film of its "titre"
    Bande titreEtat;             // first page, under the page header
    Bande entetePage;
    Bande enteteGroupe;          // left out for an empty group value
    Bande detail;
    Bande piedGroupe;
    Bande resume;                // after the last row
    Bande piedPage;              // at the bottom of every page
    Bande sansLigne;             // in place of the rows when there are none
};

// Reads a template; nothing, with the French reason in `erreur`, when the file is missing or
// malformed.
std::optional<Modele> LitModele(const QString &chemin, QString *erreur = nullptr);

using Ligne = QHash<QString, QString>;

struct Donnees
{
    Ligne entete;
    QList<Ligne> lignes;
    // Many rows are held as a table instead (`lignes` then empty): the columns' names, and
    // the values row after row, in UTF-8 one after the other (a report of 100,000 films holds
    // its texts and little more).
    QStringList colonnes;
    // The last columns that are read again from their source (see `differees`): no value of
    // theirs is held, `ajoute` takes the others' only.
    qsizetype relues = 0;
    qsizetype tenues() const { return colonnes.size() - relues; }
    void ajoute(const char *utf8, qsizetype taille)
    {
        textes.append(utf8, taille);
        fins.push_back(quint32(textes.size()));
    }
    void ajoute(const QString &valeur)
    {
        const QByteArray t = valeur.toUtf8();
        ajoute(t.constData(), t.size());
    }
    QString valeur(qsizetype ligne, qsizetype colonne) const
    {
        if (colonne >= tenues())
            return {};
        const qsizetype i = ligne * tenues() + colonne;
        const qsizetype debut = i == 0 ? 0 : fins[std::size_t(i - 1)];
        return QString::fromUtf8(textes.constData() + debut, fins[std::size_t(i)] - debut);
    }
    qsizetype nombre() const
    {
        return colonnes.isEmpty() ? lignes.size() : qsizetype(fins.size()) / tenues();
    }
    void reserve(qsizetype lignes, qsizetype octets)
    {
        fins.reserve(std::size_t(lignes * tenues()));
        textes.reserve(octets);
    }

    // Columns read again from their source when they are needed rather than held (the cards'
    // summaries and casts of 100,000 films would hold tens of megabytes): empty in the table.
    // The layout reads them once in one pass to keep each row's heights, a page reads its own
    // rows when it is drawn.
    struct Differees
    {
        std::vector<qsizetype> colonnes; // places in `colonnes`
        // Told a row's values, colonnes[0] to the last, one after the other.
        using Recoit = std::function<void(qsizetype ligne, std::size_t k, const char *utf8, qsizetype taille)>;
        // Every row without `lignes` (in the order the source reads fastest), else those rows.
        std::function<void(const std::vector<qsizetype> *lignes, const Recoit &recoit)> lit;
    };
    std::shared_ptr<const Differees> differees;

private:
    QByteArray textes;
    // Each value's end in `textes`: 32 bits hold the texts of any list (a report's texts past
    // 4 GB could not be drawn anyway), half the memory of the row table's places.
    std::vector<quint32> fins;
};

// The slots the template's texts name (its columns, the header's, the renderer's own), and
// the band column its groups follow.
QSet<QString> Emplacements(const Modele &modele);

// The text of `texte` with its slots filled from `ligne`, then `entete`, then `speciaux`.
QString Remplit(const QString &texte, const Ligne &ligne, const Ligne &entete, const Ligne &speciaux = {});

// A report laid out for a printer: its pages counted from the fonts' metrics, without drawing
// them, and each page drawn when it is asked for (the preview draws those it shows, the print
// each in turn). `modele` and `donnees` outlive it; miseEnPage() lays the pages out for the
// printer's present paper and orientation.
class DocumentEtat : public Pages
{
public:
    DocumentEtat(const Modele &modele, const Donnees &donnees, Printer &p);
    ~DocumentEtat() override;
    DocumentEtat(const DocumentEtat &) = delete;
    DocumentEtat &operator=(const DocumentEtat &) = delete;
    void miseEnPage() override;
    int nombre() const override;
    bool dessine(QPainter &pt, int page) override;
    // The rows are the first of a list still being written: only the pages before the last
    // row's are given (those the rows to come leave as they are), "{pages}" and "{nombre}"
    // read "…".
    void partiel();

private:
    struct Mise;
    std::unique_ptr<Mise> m_mise;
};

// The height of a text wrapped on words within a width, as Qt's own wrapping gives it, reckoned
// from the widths of its words (each measured once for the font) rather than by laying the
// whole text out: a line takes words while their advances, the blanks between them (with the
// font's kerning on either side of each blank) and the overhang of the last glyph fit. A text
// that holds anything but letters, digits, single blanks and a few marks that never offer a
// break, or whose break falls within a hair of the width, is laid out by Qt itself.
class Repli
{
public:
    Repli(const QFontMetricsF &fm, double largeur, int drapeaux) : m_fm(fm), m_largeur(largeur), m_drapeaux(drapeaux)
    {
        m_espace = m_fm.horizontalAdvance(QLatin1Char(' '));
    }

    double hauteur(const QString &t)
    {
        const int n = lignes(t);
        if (n <= 0)
            return exacte(t);
        while (m_hauteurs.size() < std::size_t(n)) {
            QString x = QStringLiteral("x");
            for (std::size_t i = 0; i < m_hauteurs.size(); ++i)
                x += QStringLiteral("\nx");
            m_hauteurs.push_back(exacte(x));
        }
        return m_hauteurs[std::size_t(n - 1)];
    }

    double exacte(const QString &t) const
    {
        return m_fm.boundingRect(QRectF(0, 0, m_largeur, 1e7), m_drapeaux, t).height();
    }

    // The lines Qt gives `t`, or 0 when that cannot be told from the words.
    int lignes(const QString &t)
    {
        if (t.isEmpty() || t.front() == QLatin1Char(' ') || t.back() == QLatin1Char(' '))
            return 0;
        int n = 1;
        double ligne = 0;   // the line's width up to the end of its last word
        QChar precedente;   // the last character of the line's last word
        qsizetype debut = 0;
        const qsizetype taille = t.size();
        while (debut < taille) {
            qsizetype fin = debut;
            while (fin < taille && t.at(fin) != QLatin1Char(' ')) {
                if (!sur(t.at(fin), fin + 1 < taille ? t.at(fin + 1) : QChar(QLatin1Char(' '))))
                    return 0;
                ++fin;
            }
            if (fin == debut)
                return 0; // two blanks in a row
            const QStringView mot = QStringView(t).mid(debut, fin - debut);
            const double largeurMot = avance(mot);
            const double debordement = deborde(mot.back());
            if (debut == 0) {
                ligne = largeurMot;
            } else {
                const double candidat =
                    ligne + crenage(precedente, QLatin1Char(' ')) + m_espace + crenage(QLatin1Char(' '), mot.front()) + largeurMot;
                if (std::abs(candidat + debordement - m_largeur) < Marge)
                    return 0;
                if (candidat + debordement > m_largeur) {
                    ++n;
                    ligne = largeurMot;
                } else {
                    ligne = candidat;
                }
            }
            precedente = mot.back();
            debut = fin + 1;
        }
        return n;
    }

private:
    static constexpr double Marge = 0.5; // device pixels

    // Characters that offer no break before `suivant` (a comma or a full stop does before a
    // digit).
    static bool sur(QChar c, QChar suivant)
    {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            return true; // Latin: without asking Qt for its script at each letter
        if (c.isLetterOrNumber())
            return c.category() != QChar::Letter_Other && c.script() <= QChar::Script_Cyrillic;
        switch (c.unicode()) {
        case ',': case '.': case ';': case ':':
            return !suivant.isDigit();
        case '\'': case '(': case ')': case '&': case '"':
            return true;
        default:
            return false;
        }
    }

    // Found by the word's hash without a text made for it (a card's summary measures its words
    // again and again); two words of one hash keep the first measured, the other is measured
    // each time.
    double avance(QStringView mot)
    {
        const size_t cle = qHash(mot);
        const auto it = m_mots.constFind(cle);
        if (it != m_mots.constEnd() && it->mot == mot)
            return it->avance;
        if (m_mots.size() > 50000)
            m_mots.clear();
        const QString texte = mot.toString();
        const double a = m_fm.horizontalAdvance(texte);
        if (it == m_mots.constEnd())
            m_mots.insert(cle, {texte, a});
        return a;
    }

    double crenage(QChar a, QChar b)
    {
        // A blank on either side of a Latin-1 letter, at every word: from a table.
        double *place = nullptr;
        if (a == QLatin1Char(' ') && b.unicode() < 256)
            place = &m_apresBlanc[b.unicode()];
        else if (b == QLatin1Char(' ') && a.unicode() < 256)
            place = &m_avantBlanc[a.unicode()];
        if (place && !std::isnan(*place))
            return *place;
        if (place)
            return *place = mesureCrenage(a, b);
        const quint32 cle = (quint32(a.unicode()) << 16) | b.unicode();
        const auto it = m_paires.constFind(cle);
        if (it != m_paires.constEnd())
            return it.value();
        const double k = mesureCrenage(a, b);
        m_paires.insert(cle, k);
        return k;
    }

    double mesureCrenage(QChar a, QChar b) const
    {
        return m_fm.horizontalAdvance(QString(a) + b) - m_fm.horizontalAdvance(a) - m_fm.horizontalAdvance(b);
    }

    double deborde(QChar c)
    {
        if (c.unicode() < 256) {
            double &d = m_debordsLatins[c.unicode()];
            if (std::isnan(d))
                d = std::max(0.0, -m_fm.rightBearing(c));
            return d;
        }
        const auto it = m_debords.constFind(c.unicode());
        if (it != m_debords.constEnd())
            return it.value();
        const double d = std::max(0.0, -m_fm.rightBearing(c));
        m_debords.insert(c.unicode(), d);
        return d;
    }

    QFontMetricsF m_fm;
    double m_largeur;
    int m_drapeaux;
    double m_espace = 0;
    struct Mot
    {
        QString mot;
        double avance = 0;
    };
    QHash<size_t, Mot> m_mots;
    QHash<quint32, double> m_paires;
    QHash<char16_t, double> m_debords;
    static constexpr double Inconnu = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 256> m_avantBlanc = Inconnues(), m_apresBlanc = Inconnues(), m_debordsLatins = Inconnues();
    static std::array<double, 256> Inconnues()
    {
        std::array<double, 256> a;
        a.fill(Inconnu);
        return a;
    }
    std::vector<double> m_hauteurs;
};

// Draws the whole report on `p`, which has begun its document (the first page is current).
// False with p.erreur() when a page cannot begin.
bool DessineEtat(const Modele &modele, const Donnees &donnees, Printer &p);

// Sets the printer's paper, orientation and title from the template.
void PrepareImprimante(const Modele &modele, Printer &p);

} // namespace Impression

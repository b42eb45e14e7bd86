#pragma once

#include "Printer.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSet>
#include <QString>
#include <QStringList>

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
    void ajoute(const char *utf8, qsizetype taille)
    {
        textes.append(utf8, taille);
        fins.push_back(textes.size());
    }
    void ajoute(const QString &valeur)
    {
        const QByteArray t = valeur.toUtf8();
        ajoute(t.constData(), t.size());
    }
    QString valeur(qsizetype ligne, qsizetype colonne) const
    {
        const qsizetype i = ligne * colonnes.size() + colonne;
        const qsizetype debut = i == 0 ? 0 : fins[std::size_t(i - 1)];
        return QString::fromUtf8(textes.constData() + debut, fins[std::size_t(i)] - debut);
    }
    qsizetype nombre() const
    {
        return colonnes.isEmpty() ? lignes.size() : qsizetype(fins.size()) / colonnes.size();
    }
    void reserve(qsizetype lignes, qsizetype octets)
    {
        fins.reserve(std::size_t(lignes * colonnes.size()));
        textes.reserve(octets);
    }

private:
    QByteArray textes;
    std::vector<qsizetype> fins;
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

private:
    struct Mise;
    std::unique_ptr<Mise> m_mise;
};

// Draws the whole report on `p`, which has begun its document (the first page is current).
// False with p.erreur() when a page cannot begin.
bool DessineEtat(const Modele &modele, const Donnees &donnees, Printer &p);

// Sets the printer's paper, orientation and title from the template.
void PrepareImprimante(const Modele &modele, Printer &p);

} // namespace Impression

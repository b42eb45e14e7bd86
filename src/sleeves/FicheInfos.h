#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>

namespace Jaquettes {

class Surface;

// The information sheet of a tape holding one film: the card (7.62 × 4.62 cm: title, poster,
// record, cast, summary, and a support strip at its foot) and the title strip (14.5 × 1.7 cm
// on paper), drawn in centimetres. Slots of the sheet's options (`OptionsInfos`):
namespace SlotsInfos {
inline constexpr int CadreFiche = 0, LigneSupport = 1, CadreTitre = 2, TitreFiche = 3, TitreBande = 4,
                     TexteSupport = 5, Rubriques = 6, Donnees = 7, UtilisateurBande = 8, NoirEtBlanc = 9,
                     Numero = 10, Utilisateur = 11, Police = 12, Affichette = 13, Dernier = 13;
}

struct DonneesInfos
{
    std::array<qint64, 21> options{};
    QString police = QStringLiteral("Arial");
    bool impression = false;
    // The film, read from its `movie` row.
    QString titre; // displayed form, article in front
    QString titreVo, genre, pays, annee, duree, realisateurs, compositeurs, avec, resume, versionK7;
    bool noirEtBlanc = false;
    QImage affiche; // the poster, or the placeholder picture
    QString infosK7; // the tape's technical line
    QString numK7;
    QString utilisateur;
    // Where each piece goes, in centimetres, and whether its frame is drawn (pre-cut labels
    // get none).
    QPointF origineFiche, origineBande;
    bool cadreFiche = true, cadreBande = true;
};

inline constexpr double LargeurFiche = 7.62, HauteurFiche = 4.62;
inline constexpr double LargeurBande = 14.5, HauteurBande = 1.7;
inline constexpr double LargeurBandeApercu = 7.51, HauteurBandeApercu = 1.0;

// The card at its origin; w × h is the card's drawing area.
void DessineFiche(Surface &s, const DonneesInfos &d, double w = LargeurFiche, double h = HauteurFiche);
// The title strip of w × h at its origin.
void DessineBande(Surface &s, const DonneesInfos &d, double w, double h);

// Where a label of the sheets goes, in centimetres: "Inkjet J8671" (two columns of six, the
// card) and "Inkjet J8674" (one column of sixteen, the strip); offsets in millimetres. A
// number out of its sheet is taken as the nearest label. The label sheets' own placement, the
// one their test print uses.
QPointF PositionEtiquetteInfos(int numero, double margeGaucheMm, double margeHautMm);
QPointF PositionEtiquetteTitre(int numero, double margeGaucheMm, double margeHautMm);

} // namespace Jaquettes

#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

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

// A film of a sheet, read from its `movie` row: the title in its displayed form (article in
// front), the poster or the placeholder picture, the tape's technical line.
struct FilmInfos
{
    QString titre;
    QString genre, pays, annee, duree, realisateurs, avec, versionK7;
    bool noirEtBlanc = false;
    QImage affiche;
    QString infosK7;
};

// Where each piece of a sheet goes, in centimetres, and whether its frame is drawn (pre-cut
// labels get none).
struct PlacementInfos
{
    QPointF origineFiche, origineBande;
    bool cadreFiche = true, cadreBande = true;
};

// The sheet of one film: the film with the fields only its card shows.
struct DonneesInfos : FilmInfos, PlacementInfos
{
    std::array<qint64, 21> options{};
    QString police = QStringLiteral("Arial");
    bool impression = false;
    QString titreVo, compositeurs, resume;
    QString numK7;
    QString utilisateur;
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

// The information sheet of a tape holding two to four films: the card (7.62 × 4.64 cm) and
// the title strip cut into one band per film, from the top down. Slots of its options; the
// colours of film k (from 1) are at 10 × k + the film slot, so they go with the band, not
// with the title.
namespace SlotsInfosMulti {
inline constexpr int Police = 0, NoirEtBlanc = 1, Numero = 2, Utilisateur = 3, CadreFiche = 4, CadreBande = 5,
                     Support = 6, UtilisateurBande = 7, Separation = 8, Affichettes = 9;
// Slots of a film, added to 10 × k.
inline constexpr int TitreFiche = 0, Rubriques = 1, Donnees = 2, TitreBande = 3;
inline constexpr int NbSlots = 51;
// The last slot read and saved for n films: 30, 40 or 50.
constexpr int Dernier(int films) { return films <= 2 ? 30 : films == 3 ? 40 : 50; }
} // namespace SlotsInfosMulti

struct DonneesInfosMulti : PlacementInfos
{
    std::array<qint64, SlotsInfosMulti::NbSlots> options{};
    QString police = QStringLiteral("Arial");
    bool impression = false;
    std::vector<FilmInfos> films; // in band order
    QString numK7;                // the tape number the last film's row gave
    QString utilisateur;
};

inline constexpr double HauteurFicheMulti = 4.64;

// The card of several films at its origin.
void DessineFicheMulti(Surface &s, const DonneesInfosMulti &d);
// The title strip of w × h at its origin; the frame only on paper.
void DessineBandeMulti(Surface &s, const DonneesInfosMulti &d, double w, double h);

} // namespace Jaquettes

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// What the sleeves of three to twelve films are drawn from: the state of their window (medium,
// case, the films in sleeve order, the colour slots and options as the window's settings
// number them, font, line width, pictures). The window fills it; the drawings only read it.
namespace Jaquettes {

// Slots of the colour and option array, numbered as the window's "Jaquette" settings.
namespace SlotJaqMulti {
inline constexpr int CadreTranche = 0;   // frame of the spine ("Titres verticaux")
inline constexpr int TexteTranche = 5;   // spine texts ("Titres verticaux")
inline constexpr int Utilisateur = 10;   // user name and support line ("Utilisateur / Infos ...")
inline constexpr int TailleBoitier = 13; // 0 "Grand boîtier" .. 3 "Personnalisée"
inline constexpr int Pourcent = 14;      // case size in percent
inline constexpr int NumeroK7 = 15;      // "Imprimer n° K7"
inline constexpr int InfosSupport = 16;  // "Imprimer Infos support"
inline constexpr int NoirEtBlanc = 17;   // "Impression Noir et blanc"
inline constexpr int ImageCentre = 30;   // 0 "Bobine", 1 "Clap", 2 "Camera", 3 "Aucune"
inline constexpr int Boitier = 31;       // 0 "DVD", 1 "DVD Slim", 2 "Blu-Ray", 3 "Blu-Ray Slim"
inline constexpr int Nombre = 36;
} // namespace SlotJaqMulti

// The five colours of one film's place: title frame, record frame, title text, headings, data.
struct CouleursPlace {
    int cadreTitre, cadreFiche, titre, rubrique, donnee;
};
// By rank in the list (0 = film 1, right top; 1 right bottom; 2 left top; 3 left bottom).
inline constexpr std::array<CouleursPlace, 4> SlotsPlaces{{
    {3, 4, 9, 11, 12},
    {25, 26, 27, 28, 29},
    {1, 2, 6, 7, 8},
    {20, 21, 22, 23, 24},
}};

struct EtatJaqMulti {
    // Medium of a disc sleeve: `iType` 1 DVD, 2 DVD HD, 3 Blu-Ray; `sSupport` "DVD", "DVDHD",
    // "Blu-Ray"; `iSupport` the support code of table k7 (5, 6, 7). Unused on the tape.
    int iType = 1;
    QString sSupport = QStringLiteral("DVD");
    int iSupport = 5;
    // A sleeve of films picked by hand (no disc or tape number, no support line where the
    // layout says so).
    bool bPerso = false;
    // Case format of a disc sleeve: 0 DVD, 1 DVD Slim, 2 Blu-Ray, 3 Blu-Ray Slim.
    int iBoitier = 0;
    // The films, stored titles in sleeve order (`List1`); `iNbFilms` is the count the window
    // opened with, which sets the layout (3 or 4; 5 to 12 on the many-film disc sleeve).
    QStringList titres;
    int iNbFilms = 0;
    // Colours (Windows colour references) and options, indexed like the settings numbers.
    std::array<qint64, SlotJaqMulti::Nombre> couleurs{};
    QString police = QStringLiteral("Arial"); // font of titles and spine texts ("Jaquette18")
    int trait = 1;                            // line width on paper, printer pixels, 1 to 15
    int pourcent = 100;                       // tape: case size in percent (`Label3`)
    bool sansAnnee = false;                   // "Ignorer l'année dans le titre" ("JaquetteAnneeTitre")
    QString utilisateur;                      // the user's name, on the tape's bottom lines
    QString repImages;                        // folder of the posters and of "movet.bmp"
    // Pictures of the window: the chosen centre picture of the tape (null for "Aucune"), the
    // stack of reels of the tape's spine foot, the medium's logo of the DVD spine.
    QImage imageCentre;
    QImage bobine;
    QImage logoSupport;

    bool noirEtBlanc() const { return couleurs[SlotJaqMulti::NoirEtBlanc] != 0; }
    qint64 slot(int n) const { return n >= 0 && n < SlotJaqMulti::Nombre ? couleurs[static_cast<size_t>(n)] : 0; }
};

// What a drawing leaves for its window: the scale it drew at, and the last film's support data.
struct ResultatJaqMulti {
    double zoom = 0;
    QString sNumSupport; // disc or tape number as text; empty when no support row was found
    QString sRepaint;    // "1" for a colourised copy
    QString sInfosSupport;
};

} // namespace Jaquettes

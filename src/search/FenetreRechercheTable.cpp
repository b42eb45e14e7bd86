/*
 * Builds, once, the list of control descriptions that makes up the film search window. The helpers
 * at the top each append a group of rows to one Table, and construit() calls them from the window
 * frame down to the export panel, with a container's row placed before the rows that name it.
 * Positions are written in pixels relative to the container and turned into twips as each row is
 * stored. Controls are known by name and index, so the tabs, which share names such as Onglet,
 * Text1 and Legende, rely on index numbers that don't collide. Controles() keeps the finished list
 * and serves it to callers.
 */
#include "FenetreRechercheTable.h"

#include "Forms.h"

#include <array>
#include <vector>

namespace Videotheque::RechercheTable {

using namespace Forms;

namespace {

// Factor between the pixel figures written below and the twips held in the rows; ajoute()
// multiplies by it, and construit() divides the window size by it to work in pixels too.
constexpr int Px = TwipsPerPixel;
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb BleuFonce = qRgb(0, 0, 128);
constexpr QRgb RougeFonce = qRgb(128, 0, 0);
constexpr FontSpec Gras{"Arial", 8.25, true};
constexpr FontSpec Normal{"Arial", 8.25};

// Collects the rows in order and numbers the captions. One instance must serve the whole window: a
// second one would start its captions again at Legende(0).
class Table
{
public:
    // Rows in the order of the calls, with containers ahead of their contents.
    std::vector<ControlSpec> lignes;

    // Takes pixels and stores twips, so callers must not pass figures already multiplied by Px. An
    // index of -1 marks a control that is used by name alone; the numbers from 0 up tell apart
    // controls sharing a name.
    void ajoute(Kind k, const char *nom, int index, int x, int y, int w, int h, const char *texte = nullptr,
                Props p = {}, FontSpec f = Normal)
    {
        lignes.push_back({k, nom, index, x * Px, y * Px, w * Px, h * Px, texte, f, p});
    }
    // A caption of its own, named Legende(n).
    void legende(const char *conteneur, int indexConteneur, int x, int y, int w, const char *texte)
    {
        // The index comes from the running counter, so it follows the order of the calls: a
        // caption inserted early shifts the number of each later one. Code should therefore not
        // count on a fixed Legende index.
        ajoute(Kind::Label, "Legende", m_legendes++, x, y, w, 14, texte,
               {.container = conteneur, .style = Style::Transparent, .containerIndex = indexConteneur});
    }

private:
    // Next free caption index, shared by all containers.
    int m_legendes = 0;
};

// Places a control in a container while keeping the other properties given in p. Both container
// fields are overwritten, so setting them in p has no effect. The properties are written as
// designated initialisers, which C++ accepts only in the order in which Props declares its fields.
Props dans(const char *conteneur, int index = -1, Props p = {})
{
    p.container = conteneur;
    p.containerIndex = index;
    return p;
}

// Top of the item lists' captions: below two rows of controls, or three on the disc tabs.
constexpr int HautListes = 58, HautListesDisques = 85;

// One item list with its caption above it; the window sizes the lists to their items.
void liste(Table &t, int onglet, const char *nom, int rang, const char *legende, bool unique = false,
           int haut = HautListes)
{
    // Columns are 112 pixels apart and 108 wide, which leaves a gap of 4. Rank 5, the sixth list,
    // runs from 568 to 676 and still fits the 684 of the tab frame; a rank of 6 would not.
    const int x = 8 + rang * 112;
    t.legende("Onglet", onglet, x, haut, 108, legende);
    Props p = dans("Onglet", onglet);
    // Lists start disabled, like the other criteria of a tab; only the box that names the medium
    // starts enabled.
    p.enabled = false;
    // The tag marks a list for which unique was asked; the others carry no tag.
    p.tag = unique ? "1" : nullptr;
    // The list starts 16 pixels under its caption and its bottom stays at 204 whatever the value
    // of haut: 58 gives a top of 74 and a height of 130, 85 gives 101 and 103.
    t.ajoute(Kind::ListBox, nom, -1, x, haut + 16, 108, 204 - haut - 16, nullptr, p);
}

// Same list, started lower to leave room for the third row that holds the Pal and Ntsc boxes or
// the technical rating.
void listeDisque(Table &t, int onglet, const char *nom, int rang, const char *legende)
{
    liste(t, onglet, nom, rang, legende, false, HautListesDisques);
}

// The number and date ranges of a medium on the first row of its tab.
void plages(Table &t, int onglet, const char *numeros, int dateBas)
{
    // One set of properties for the text boxes of the row: inside the tab frame and disabled at
    // the start.
    const Props inactif = dans("Onglet", onglet, {.enabled = false});
    // A null name leaves out the number range and keeps the dates at the same place.
    if (numeros) {
        t.legende("Onglet", onglet, 150, 8, 56, "Du numéro");
        t.ajoute(Kind::TextBox, numeros, 0, 206, 5, 50, 20, nullptr, inactif);
        t.legende("Onglet", onglet, 260, 8, 18, "au");
        t.ajoute(Kind::TextBox, numeros, 1, 278, 5, 50, 20, nullptr, inactif);
    }
    t.legende("Onglet", onglet, 340, 8, 160, " Support créé ou acheté entre le ");
    // The date boxes of all the tabs belong to the one Text1 series, dateBas being the lower bound
    // and dateBas + 1 the upper. Indexes 0 and 1 are in Frame3, then the tabs take 2, 4, 6, 8, 10
    // and 12 as their first index, so a new pair must start at 14.
    t.ajoute(Kind::TextBox, "Text1", dateBas, 500, 5, 76, 20, nullptr, inactif);
    t.legende("Onglet", onglet, 580, 8, 28, "et le");
    t.ajoute(Kind::TextBox, "Text1", dateBas + 1, 608, 5, 70, 20, nullptr, inactif);
}

// The zone on a row of its own, wide enough for its longest region; the bonus beside it; the
// technical rating at the end of the third row.
void zoneBonusNote(Table &t, int onglet, const char *zone, const char *bonus, const char *curseur,
                   const char *etiquette)
{
    // Shared by the text box of the bonus only; the zone list, the slider and the rating label
    // need further properties of their own.
    const Props inactif = dans("Onglet", onglet, {.enabled = false});
    t.legende("Onglet", onglet, 8, 35, 56, "Zone DVD");
    t.ajoute(Kind::ComboBox, zone, -1, 66, 31, 420, 21, nullptr,
             dans("Onglet", onglet, {.enabled = false, .style = Style::DropDownList, .tooltip = "Région Codage DVD"}));
    t.legende("Onglet", onglet, 494, 35, 36, "Bonus");
    t.ajoute(Kind::TextBox, bonus, -1, 530, 31, 148, 20, nullptr, inactif);
    t.legende("Onglet", onglet, 520, 62, 88, "Note technique");
    // The rating runs from 0 to 10, and the label created next, to the right of the slider, starts
    // without text.
    Props s = dans("Onglet", onglet, {.enabled = false, .min = 0, .max = 10});
    t.ajoute(Kind::Slider, curseur, -1, 608, 58, 50, 20, nullptr, s);
    t.ajoute(Kind::Label, etiquette, -1, 660, 62, 36, 14, nullptr,
             dans("Onglet", onglet, {.fore = BleuFonce, .style = Style::Transparent}), Gras);
}

// A check box on a tab. With actif it is the medium's own box, bold and enabled from the start;
// without it, a detail of that medium, in normal type and disabled.
void caseOnglet(Table &t, int onglet, const char *nom, int x, int y, int w, const char *texte, bool actif = false)
{
    t.ajoute(Kind::CheckBox, nom, -1, x, y, w, 18, texte, dans("Onglet", onglet, {.enabled = actif}),
             actif ? Gras : Normal);
}

// Lays out a whole high definition tab from the names of its controls. The names differ from tab
// to tab while the positions are the same, so moving something here moves it on both the Blu-Ray
// and the DVD HD tab.
void ongletHauteDefinition(Table &t, int onglet, const char *boite, const char *libelle, const char *numeros,
                           int dateBas, const char *zone, const char *bonus, const char *curseur,
                           const char *etiquette, const char *pal, const char *ntsc,
                           const std::array<const char *, 5> &listes)
{
    caseOnglet(t, onglet, boite, 8, 6, 130, libelle, true);
    plages(t, onglet, numeros, dateBas);
    zoneBonusNote(t, onglet, zone, bonus, curseur, etiquette);
    caseOnglet(t, onglet, pal, 8, 60, 46, "Pal");
    caseOnglet(t, onglet, ntsc, 58, 60, 52, "Ntsc");
    // Captions match the names in listes by position: the first name passed is the sound list, the
    // last the subtitles. The array type fixes the count at five for both.
    const char *legendes[] = {"Son", " Format ", "Résolution", "Langues", "Sous-Titres"};
    for (int i = 0; i < 5; ++i)
        listeDisque(t, onglet, listes[size_t(i)], i, legendes[i]);
}

// Runs once, from Controles(). The figures are fixed pixels chosen to fit one another, so widening
// a group means checking its neighbours and its container.
std::vector<ControlSpec> construit()
{
    Table t;
    // Window size in pixels: at 15 twips to the pixel, 15000 by 10500 gives 1000 by 700. Only the
    // frame, the bars and the export panel are placed from L and H; the criteria and result panels
    // use plain numbers.
    const int L = Largeur / Px;
    const int H = Hauteur / Px;
    // Frame and bars.
    t.ajoute(Kind::Image, "imgTitleMain", -1, 19, 0, L - 19, 30, nullptr, {.style = Style::Stretch});
    t.ajoute(Kind::Image, "imgTitleLeft", -1, 0, 0, 19, 30);
    t.ajoute(Kind::Image, "imgTitleRight", -1, L - 19, 0, 19, 30);
    t.ajoute(Kind::Image, "imgTitleClose", -1, L - 22, 8, 13, 13);
    // Width and height are 0 because AutoSize lets the text decide them.
    t.ajoute(Kind::Label, "lblTitle", -1, 16, 7, 0, 0, nullptr,
             {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}, {"Arial", 9.75, true});
    // Fills the left edge between the title bar, 30 high, and the button bar, which starts 44
    // above the bottom.
    t.ajoute(Kind::GradientBar, "ABar1", -1, 0, 30, 23, H - 30 - 44, "Recherche Multi-Critères", {}, {"Arial", 9, true});
    t.ajoute(Kind::PictureBox, "Picture2", -1, 0, 0, 1, 1, nullptr, {.visible = false});

    // Criteria area.
    t.ajoute(Kind::Panel3D, "SSPanel1", -1, 28, 36, 700, 614);
    t.ajoute(Kind::Label, "Label3", -1, 8, 4, 400, 16, "Critères de Recherche",
             dans("SSPanel1", -1, {.style = Style::Transparent}), {"Arial", 9.75, true});
    // Key words.
    const char *cles[] = {"reccletitre", "CleTitreVo", "CleResume", "CleRoman", "CleInfos"};
    // Caption i belongs to box i of cles, so both arrays must be kept in the same order and at
    // five entries.
    const char *legendesCles[] = {" Mot Clé Titre", " Mot Clé Titre Vo", " Mot Clé Résumé", "Mot Clé Roman",
                                  "Mot Clé Infos Diverses"};
    // Five columns of 138: the last starts at 560 and ends at 692, level with the right edge of
    // the wider groups below.
    for (int i = 0; i < 5; ++i) {
        t.legende("SSPanel1", -1, 8 + i * 138, 24, 134, legendesCles[i]);
        t.ajoute(Kind::TextBox, cles[i], -1, 8 + i * 138, 40, 132, 20, nullptr, dans("SSPanel1"));
    }
    // Names, each pair with its list button.
    struct Paire { const char *a, *b, *bouton, *legA, *legB, *infobulle, *infoA, *infoB; };
    // Each row gives the two text boxes, the button that stands between them, the captions and the
    // tooltips. The genres pass null for the tooltips of their boxes.
    const Paire paires[] = {
        {"recreal", "recreal2", "Command2", "Réalisateur 1", "Réalisateur 2", "Liste des réalisateurs",
         "Nom du réalisateur", "Nom du réalisateur"},
        {"recact1", "recact2", "Command1", "Acteur 1", "Acteur 2", "Liste des acteurs", "Nom de l'acteur n°1",
         "Nom de l'acteur n°2"},
        {"reccompo", "reccompo2", "Command3", "Compositeur 1", "Compositeur 2", "Liste des compositeurs",
         "Nom du compositeur", "Nom du compositeur"},
        {"recgenre1", "recgenre2", "Command4", "Genre 1", "Genre 2", "Liste des genres", nullptr, nullptr},
    };
    for (int i = 0; i < 4; ++i) {
        const Paire &p = paires[i];
        // Two pairs to a row: i = 3, the genres, lands at x = 354 and y = 108, in the second
        // column of the second row.
        const int x = 8 + (i % 2) * 346, y = 66 + (i / 2) * 42;
        t.legende("SSPanel1", -1, x, y, 150, p.legA);
        t.ajoute(Kind::TextBox, p.a, -1, x, y + 16, 150, 20, nullptr, dans("SSPanel1", -1, {.tooltip = p.infoA}));
        t.ajoute(Kind::PictureButton, p.bouton, -1, x + 152, y + 16, 22, 20, "...",
                 dans("SSPanel1", -1, {.tooltip = p.infobulle}), Gras);
        t.legende("SSPanel1", -1, x + 180, y, 150, p.legB);
        t.ajoute(Kind::TextBox, p.b, -1, x + 180, y + 16, 150, 20, nullptr, dans("SSPanel1", -1, {.tooltip = p.infoB}));
    }
    // Countries.
    t.ajoute(Kind::Panel3D, "SSPanel3", -1, 8, 152, 684, 34, nullptr, dans("SSPanel1", -1, {.style = Style::Inset}));
    t.ajoute(Kind::PictureButton, "Command5", -1, 6, 6, 60, 22, "Pays", dans("SSPanel3", -1, {.tooltip = "Liste des pays"}),
             Gras);
    // Flag and name share an index that starts at 1, not 0, hence the i - 1 in the positions. Both
    // start hidden, as no country is chosen yet.
    for (int i = 1; i <= 3; ++i) {
        t.ajoute(Kind::Image, "Image5", i, 80 + (i - 1) * 200, 9, 24, 16, nullptr,
                 dans("SSPanel3", -1, {.visible = false, .style = Style::Stretch}));
        t.ajoute(Kind::Label, "lblPays", i, 108 + (i - 1) * 200, 10, 160, 16, nullptr,
                 dans("SSPanel3", -1, {.visible = false, .fore = BleuFonce, .style = Style::Transparent}), Gras);
    }
    // Years, record dates, age class (wide enough for its longest class).
    t.ajoute(Kind::Frame, "Frame2", -1, 8, 190, 130, 58, "Années", dans("SSPanel1"));
    t.legende("Frame2", -1, 8, 18, 62, "De l'année");
    t.ajoute(Kind::TextBox, "recan", 0, 72, 16, 50, 18, nullptr, dans("Frame2"));
    t.legende("Frame2", -1, 8, 38, 62, "à l'année");
    t.ajoute(Kind::TextBox, "recan", 1, 72, 36, 50, 18, nullptr, dans("Frame2"));
    t.ajoute(Kind::Frame, "Frame3", -1, 144, 190, 252, 58, "Fiche du film", dans("SSPanel1"));
    t.ajoute(Kind::OptionButton, "Option2", 0, 8, 16, 88, 18, "Création", dans("Frame3"));
    t.ajoute(Kind::OptionButton, "Option2", 1, 8, 36, 94, 18, "Modification", dans("Frame3"));
    t.legende("Frame3", -1, 104, 18, 74, "entre les dates");
    // First pair of the Text1 series; the tabs carry on from index 2.
    t.ajoute(Kind::TextBox, "Text1", 0, 178, 16, 68, 18, nullptr, dans("Frame3"));
    t.legende("Frame3", -1, 142, 38, 34, "et le");
    t.ajoute(Kind::TextBox, "Text1", 1, 178, 36, 68, 18, nullptr, dans("Frame3"));
    t.ajoute(Kind::Frame, "Frame5", -1, 402, 190, 290, 58, "Classification", dans("SSPanel1"));
    t.ajoute(Kind::ComboBox, "ComboPg", -1, 8, 20, 244, 21, nullptr, dans("Frame5", -1, {.style = Style::DropDownList}));
    t.ajoute(Kind::Image, "ImagePG", -1, 258, 18, 26, 26, nullptr, dans("Frame5", -1, {.tag = "-1", .style = Style::Stretch}));
    // Boxes of the film.
    t.ajoute(Kind::Frame, "Frame6", -1, 8, 252, 330, 66, "Films", dans("SSPanel1"));
    const char *cases[] = {"FilmsVu", "FilmsNonVU", "CheckMuet", "FilmsAvecAffiche", "FilmsSansAffiche", "FilmsPhotos",
                           "FilmsMus"};
    const char *legendesCases[] = {"Vus", "Non Vus", " Muet", "Avec Affiches", "Sans Affiches", "Avec Photos",
                                   "Avec Musiques"};
    // Three boxes to a row, filled from left to right: i = 6 falls at x = 8, y = 48, alone on the
    // third row.
    for (int i = 0; i < 7; ++i)
        t.ajoute(Kind::CheckBox, cases[i], -1, 8 + (i % 3) * 106, 16 + (i / 3) * 16, 104, 16, legendesCases[i],
                 dans("Frame6"));
    t.ajoute(Kind::Frame, "Frame7", -1, 344, 252, 170, 66, "Bandes Annonces", dans("SSPanel1"));
    t.ajoute(Kind::CheckBox, "FilmsBa", -1, 8, 16, 156, 16, "Avec Bandes Annonces", dans("Frame7"));
    t.ajoute(Kind::CheckBox, "BaLocale", -1, 8, 32, 70, 16, "Locale", dans("Frame7"));
    t.ajoute(Kind::CheckBox, "BaYoutube", -1, 84, 32, 76, 16, "YouTube", dans("Frame7"));
    t.ajoute(Kind::CheckBox, "BaAllocine", -1, 8, 48, 80, 16, "Allociné", dans("Frame7"));
    t.ajoute(Kind::Frame, "Frame8", -1, 520, 252, 172, 66, "Fichiers Audio", dans("SSPanel1"));
    t.ajoute(Kind::CheckBox, "Wav", -1, 8, 18, 76, 16, " Wav", dans("Frame8"));
    t.ajoute(Kind::CheckBox, "Midi", -1, 88, 18, 76, 16, " M4A", dans("Frame8"));
    t.ajoute(Kind::CheckBox, "MP3", -1, 8, 40, 76, 16, "MP3", dans("Frame8"));
    t.ajoute(Kind::CheckBox, "WMA", -1, 88, 40, 76, 16, "Wma", dans("Frame8"));
    // Colour, CD titles, rating with its label beside the number.
    t.ajoute(Kind::Frame, "Frame9", -1, 8, 322, 122, 48, "Couleur / Nb", dans("SSPanel1"));
    t.ajoute(Kind::ComboBox, "recnb", -1, 8, 18, 106, 21, nullptr, dans("Frame9", -1, {.style = Style::DropDownList}));
    t.ajoute(Kind::Frame, "Frame10", -1, 136, 322, 218, 48, "TITRE DU CD-ROM", dans("SSPanel1"));
    t.ajoute(Kind::ComboBox, "Combocd", -1, 8, 18, 202, 21, nullptr,
             dans("Frame10", -1, {.style = Style::DropDownList, .tooltip = "Titre du CD-Rom"}));
    t.ajoute(Kind::Frame, "Frame11", -1, 360, 322, 150, 48, "TITRE DU CD AUDIO", dans("SSPanel1"));
    t.ajoute(Kind::ComboBox, "Combomus", -1, 8, 18, 134, 21, nullptr,
             dans("Frame11", -1, {.style = Style::DropDownList, .tooltip = "Titre du CD-Audio"}));
    t.ajoute(Kind::Frame, "Frame4", -1, 516, 322, 176, 48, "Notation", dans("SSPanel1"));
    // Limits the film's rating to 0 to 5, unlike the technical ratings of the disc tabs, which go
    // up to 10.
    t.ajoute(Kind::UpDown, "UpDown1", -1, 8, 18, 40, 20, nullptr, dans("Frame4", -1, {.min = 0, .max = 5}));
    t.ajoute(Kind::Label, "Label14", -1, 52, 21, 14, 16, nullptr, dans("Frame4", -1, {.fore = BleuFonce, .style = Style::Transparent}),
             Gras);
    t.ajoute(Kind::Label, "LblNotes", -1, 68, 21, 104, 16, nullptr, dans("Frame4", -1, {.style = Style::Transparent}));

    // The medium tabs.
    t.ajoute(Kind::TabStrip, "SSTab1", -1, 8, 376, 684, 24, nullptr, dans("SSPanel1"), Gras);
    // The six tab pages lie on the same rectangle under the strip, so no more than one may be
    // visible at a time; page 0 is the one shown first. The number o is the onglet passed to the
    // helpers below.
    for (int o = 0; o < 6; ++o)
        t.ajoute(Kind::Frame, "Onglet", o, 8, 400, 684, 208, nullptr, dans("SSPanel1", -1, {.visible = o == 0}));
    // DVD.
    caseOnglet(t, 0, "DVD", 8, 6, 130, "Films DVD", true);
    plages(t, 0, "NumDVD", 2);
    zoneBonusNote(t, 0, "DvdZone", "DVDBonus", "Slider1", "Label15");
    // The DVD tab is written out by hand because it has a sixth list, a system list in place of
    // the resolution, and no Pal or Ntsc boxes. The List numbers don't follow the tabs, but each
    // from 1 to 26 is used once in the window.
    listeDisque(t, 0, "List5", 0, "Son");
    listeDisque(t, 0, "List6", 1, " Format ");
    listeDisque(t, 0, "List7", 2, "Système");
    listeDisque(t, 0, "List8", 3, "Langues");
    listeDisque(t, 0, "List9", 4, "Sous-Titres");
    listeDisque(t, 0, "List24", 5, "Type DVD");
    // Blu-Ray and DVD HD share one pattern; only Blu-Ray has the 3D and 4K boxes.
    ongletHauteDefinition(t, 1, "DVDBR", "Films DVD BR", "NUMDVDBR", 4, "DvdZoneBR", "DVDBonusBR", "Slider2", "Label16",
                          "DVDBRPal", "DVDBRNtsc", {"List13", "List14", "List15", "List16", "List17"});
    // These two boxes sit in the gap between Ntsc, which ends at 110, and the rating caption at
    // 520.
    caseOnglet(t, 1, "DVDBR3D", 114, 60, 42, "3D");
    caseOnglet(t, 1, "DVDBR4K", 160, 60, 42, "4K");
    ongletHauteDefinition(t, 2, "DVDHD", "Films DVD HD", "NUMDVDHD", 6, "DvdZoneHD", "DVDBonusHD", "Slider3", "Label17",
                          "DVDHDPal", "DVDHDNtsc", {"List18", "List19", "List20", "List21", "List22"});
    // Tapes.
    caseOnglet(t, 3, "K7", 8, 6, 130, "Films en K7", true);
    plages(t, 3, "NumK7", 8);
    caseOnglet(t, 3, "VoK7", 8, 33, 130, "Version originale");
    t.legende("Onglet", 3, 150, 35, 50, "Vitesse");
    caseOnglet(t, 3, "VN", 200, 33, 70, "Normale");
    caseOnglet(t, 3, "VL", 272, 33, 60, "Lente");
    // Tapes have two rows of controls, so their lists use the default, higher start.
    liste(t, 3, "List1", 0, " Format ");
    liste(t, 3, "List2", 1, "Source");
    liste(t, 3, "List3", 2, "Système");
    liste(t, 3, "List4", 3, "Son");
    // Video CDs.
    caseOnglet(t, 4, "CDV", 8, 6, 130, "Films en CDV", true);
    plages(t, 4, "NumCDV", 10);
    caseOnglet(t, 4, "VoCDV", 8, 33, 130, "Version originale");
    liste(t, 4, "List10", 0, "Son");
    liste(t, 4, "List11", 1, "Système");
    liste(t, 4, "List12", 2, "Langue");
    // Video files.
    caseOnglet(t, 5, "FilmsDivX", 8, 6, 130, "Films DivX", true);
    // Written out rather than through plages(), as files have no number range and their caption
    // differs; the positions match the other tabs, so the dates don't jump when the page changes.
    t.legende("Onglet", 5, 340, 8, 160, "Support créé entre le ");
    t.ajoute(Kind::TextBox, "Text1", 12, 500, 5, 76, 20, nullptr, dans("Onglet", 5, {.enabled = false}));
    t.legende("Onglet", 5, 580, 8, 28, "et le");
    t.ajoute(Kind::TextBox, "Text1", 13, 608, 5, 70, 20, nullptr, dans("Onglet", 5, {.enabled = false}));
    caseOnglet(t, 5, "FilmsDivXHD", 8, 33, 44, "HD");
    caseOnglet(t, 5, "DivXHDLight", 54, 33, 70, "HDLight");
    caseOnglet(t, 5, "DivX4K", 126, 33, 40, "4K");
    caseOnglet(t, 5, "DivX4KLight", 168, 33, 66, "4KLight");
    t.legende("Onglet", 5, 240, 35, 90, "DVD Multi-titres");
    t.ajoute(Kind::TextBox, "divXtitre", -1, 330, 31, 150, 20, nullptr, dans("Onglet", 5, {.enabled = false}));
    t.legende("Onglet", 5, 490, 35, 36, "Bonus");
    t.ajoute(Kind::TextBox, "divXComment", -1, 528, 31, 150, 20, nullptr, dans("Onglet", 5, {.enabled = false}));
    liste(t, 5, "List25", 0, "Haute Définition");
    liste(t, 5, "List26", 1, "Langues");
    // The only list of the window created with unique set, and so the only one tagged.
    liste(t, 5, "List23", 2, "Extensions", true);

    // Result area.
    t.ajoute(Kind::Panel3D, "SSPanel2", -1, 734, 36, 258, 614, "Liste des films trouvés",
             {.align = Align::Center}, Gras);
    t.ajoute(Kind::DataList, "DBList1", -1, 6, 28, 246, 580, nullptr, dans("SSPanel2"));

    // Button bar.
    t.ajoute(Kind::Panel3D, "SSPanel9", -1, 28, H - 44, L - 36, 40);
    const char *boutons[] = {"Exécuter la recherche", "Fermer", "Sauvegarder les critères", "Nouvelle Recherche",
                             "Sélectionner les films", "Exporter les films"};
    // Place of each button by index, not in reading order: button 1, which closes the window, goes
    // to the far right at 826, and the others follow every 136 pixels from 6.
    const int xs[] = {6, 826, 142, 278, 414, 550};
    // Button 0 is the default one and button 1 the cancel one. The casts give the branches of the
    // nested choice one common unsigned type.
    for (int i = 0; i < 6; ++i)
        t.ajoute(Kind::PictureButton, "ButtonEx1", i, xs[i], 6, 132, 28, boutons[i],
                 dans("SSPanel9", -1, {.fore = i == 1 ? RougeFonce : BleuFonce, .back = Blanc,
                                       .style = i == 0 ? unsigned(Style::Default) : i == 1 ? unsigned(Style::Cancel) : 0u,
                                       .tooltip = i == 1 ? "Ferme la fenêtre" : nullptr}),
                 Gras);
    // Index 8 takes the free place at 686; 6 and 7 belong to the export panel, in the same
    // ButtonEx1 series.
    t.ajoute(Kind::PictureButton, "ButtonEx1", 8, 686, 6, 132, 28, "Imprimer les films",
             dans("SSPanel9", -1, {.fore = BleuFonce, .back = Blanc}), Gras);

    // Name picker, over the criteria area.
    t.ajoute(Kind::Panel3D, "SSPanel8", -1, 228, 36, 300, 614, nullptr, {.visible = false}, Gras);
    t.ajoute(Kind::DataList, "DBList2", -1, 6, 28, 288, 580, nullptr, dans("SSPanel8"));

    // Export panel, centred.
    const int le = 440, he = 330;
    // Starts hidden. At 1000 by 700 pixels the centring gives x = 280 and y = 185.
    t.ajoute(Kind::Panel3D, "SSPanel6", -1, (L - le) / 2, (H - he) / 2, le, he, "Exportation", {.visible = false}, Gras);
    t.ajoute(Kind::Frame, "Frame1", -1, 10, 24, le - 20, 240, "Exporter vers ...", dans("SSPanel6"));
    t.ajoute(Kind::OptionButton, "Option1", 0, 10, 18, 300, 18, "Base de données Cinaria Velta", dans("Frame1"));
    t.ajoute(Kind::OptionButton, "Option1", 1, 10, 38, 300, 18, "Fichier texte (CNRA_EXPORT.TXT)", dans("Frame1"));
    t.ajoute(Kind::OptionButton, "Option1", 2, 10, 58, 300, 18, "Fichier Excel (si Excel installé)", dans("Frame1"));
    t.ajoute(Kind::Label, "Label18", -1, 30, 84, 140, 16, "Nom de la base à créer",
             dans("Frame1", -1, {.style = Style::Transparent}));
    t.ajoute(Kind::TextBox, "tNewDB", -1, 170, 82, 200, 20, "EXPORT", dans("Frame1"));
    const char *options[] = {"Exporter les supports", "Exporter les infos \"Musiques\"",
                             "Exporter les \"Bandes annonces Allociné\"",
                             "Exporter les \"Bandes annonces fichier local\"", "Exporter les notations"};
    const char *cases5[] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
    // Box i goes with options[i]. The rows are 22 apart, so the last ends at 216, inside the
    // frame's 240.
    for (int i = 0; i < 5; ++i)
        t.ajoute(Kind::CheckBox, cases5[i], -1, 30, 110 + i * 22, 360, 18, options[i], dans("Frame1"));
    t.ajoute(Kind::ProgressBar, "vBar1", -1, 10, 272, le - 20, 18, nullptr, dans("SSPanel6"));
    // This panel has a default and a cancel button of its own, next to those of the button bar.
    t.ajoute(Kind::PictureButton, "ButtonEx1", 6, 10, 296, 150, 28, "Exporter les films",
             dans("SSPanel6", -1, {.fore = BleuFonce, .back = Blanc, .style = Style::Default}), Gras);
    t.ajoute(Kind::PictureButton, "ButtonEx1", 7, le - 160, 296, 150, 28, "Fermer",
             dans("SSPanel6", -1, {.fore = RougeFonce, .back = Blanc, .style = Style::Cancel}), Gras);
    return t.lignes;
}

} // namespace

ControlTable Controles()
{
    // A local static is filled on the first call only; later calls use the same rows, which live
    // until the program ends.
    static const std::vector<ControlSpec> table = construit();
    return table;
}

} // namespace Videotheque::RechercheTable

#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The criteria of the multi-criteria search as plain values: the window reads its controls
// into them, the query is built from them and the saved set is written from them.
namespace Videotheque::Recherche {

// A pair of bound boxes: the texts typed and the texts the window filled in from the base. The
// range takes part only when the user changed one of the two boxes.
struct Plage
{
    QString bas, haut;
    QString tagBas, tagHaut;
    bool active() const { return bas != tagBas || haut != tagHaut; }
};

// A medium with its own number and date ranges.
struct Support
{
    Plage numeros;
    Plage dates;
};

struct Bande : Support // "Films en K7"
{
    bool vo = false;     // VoK7
    bool normale = false; // VN
    bool lente = false;   // VL
    QList<int> formats, source, systeme, son; // List1 .. List4
};

struct Disque : Support // DVD, Blu-Ray, DVD HD
{
    QString zone;  // the chosen text of the zone box ("2 - Europe ...")
    QString bonus;
    bool pal = false, ntsc = false; // Blu-Ray and DVD HD
    bool en3D = false, en4K = false; // Blu-Ray
    QList<int> face, formats, systeme, son, langues, soustitres;
    std::optional<int> note; // the technical rating, when its label shows one
};

struct Cdv : Support // "Films en CDV"
{
    bool vo = false;
    QList<int> systeme, son, langues;
};

struct Fichier // "Films DivX"
{
    bool hd = false, hdLight = false, en4K = false, en4KLight = false;
    QList<int> resolutions; // List25
    Plage dates;
    QList<int> langues;     // List26
    int extension = -1;     // List23
    QString titreDvd, commentaire;
};

enum class Tri { Titre = 1, AnneeAsc = 2, AnneeDesc = 3 };

struct Criteres
{
    // Film record.
    Plage datesFiche;
    bool dateModification = false; // Option2(1)
    QString real1, real2, genre1, genre2, compo1, compo2, acteur1, acteur2;
    QString anneeDe, anneeA;
    QString cleTitre, cleResume, cleTitreVo, cleRoman, cleInfos;
    QString note; // Label14: "" or "0".."5"
    std::array<QString, 3> pays; // three-letter codes of the country slots
    std::array<QString, 3> nomsPays;
    bool vus = false, nonVus = false;
    int pg = -1; // tag of ImagePG: -1 all, 1..6 the chosen class
    bool avecAffiche = false, sansAffiche = false, photos = false, musiques = false;
    bool ba = false, baLocale = false, baAllocine = false, baYoutube = false;
    bool muet = false;
    bool wav = false, m4a = false, mp3 = false, wma = false;
    int couleur = 0; // recnb: 0 any, 1 colour, 2 black and white, 3 colourised
    QString cdAudio, cdRom;

    // Media.
    bool k7 = false, cdv = false, dvd = false, dvdbr = false, dvdhd = false, divx = false;
    Bande bande;
    Disque disqueDvd, disqueBr, disqueHd;
    Cdv videoCd;
    Fichier fichier;

    Tri tri = Tri::Titre;
};

// The items of the fixed lists whose position is the stored code.
inline const QStringList ItemsExtensions{QStringLiteral(".Avi"), QStringLiteral(".Mkv"), QStringLiteral(".DivX"),
                                         QStringLiteral(".Mpeg"), QStringLiteral(".Mpg"), QStringLiteral(".Dat"),
                                         QStringLiteral(".Mp4"), QStringLiteral(".M1v")};

} // namespace Videotheque::Recherche

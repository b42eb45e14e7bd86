#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace Jaquettes {

class Surface;

// What the single-film disc sleeve prints of the current film, gathered before the drawing:
// the main window's record captions and pictures, and a few fields of its `movie` row.
struct FicheJaquette
{
    QString titre;        // the title caption (article in front, year after a shared title)
    QString titreVo;      // the caption of the title of origin, in parentheses
    QString genres;       // "Drame, Policier"
    std::array<QString, 3> pays;
    QString annee;        // the year caption
    QString duree;        // minutes
    QString realisateurs; // joined by " et "
    QString compositeurs;
    QString avec;         // the cast
    QString roman;        // novel or screenplay source
    QString resume;
    QString anneeFilm;    // movie.annee
    QString pg;           // movie.pg, the age class "0" to "5"
    bool noirEtBlanc = false;
    bool muet = false;
    QString versionK7;    // movie.k7
    std::array<QString, 3> fichiers; // poster, photo 1, photo 2 file names
    QImage affiche, photo1, photo2;
};

// The film's support row of the sleeve's medium (`k7`), when one was found.
struct SupportDisque
{
    bool trouve = false;
    QString numero; // the disc number, as text
    QString zone, stereo, system, formats, face, langues, soustitres;
};

// The pictures of the program's picture store the sleeve paints.
struct ImagesJaquette
{
    QImage logo;                   // the medium's logo
    std::array<QImage, 6> pg;      // age classes 0 to 5
    std::array<QImage, 2> pgblanc; // age classes 0 and 1, the white pictures
    QImage bobine, clap;           // the tape sleeve's film reel and clapperboard
};

// The window's state the drawing reads.
struct OptionsDisque
{
    int type = 1;             // 1 DVD, 2 DVD HD, 3 Blu-Ray; 20 (no support) draws as 1
    bool numeroActif = false; // the number box is enabled (the film is held on the medium)
    bool numero = false;      // "Imprimer n° DVD" ticked
    bool utilisateur = false; // "Imprimer Utilisateur"
    bool centrer = false;     // "Centrer le titre sur la tranche"
    bool sansAnnee = false;   // "Ignorer l'année dans le titre"
    bool infosSupport = false; // the tape sleeve's "Imprimer Infos support"
    QString repaint;          // the support's colourised flag ("1")
    QString nomUtilisateur;
    QString titreAppli = QStringLiteral("Cinaria Velta");
};

// Everything one drawing needs.
struct DonneesJaquette
{
    std::array<qint64, 36> couleurs{}; // the options array (colour slots 0 to 10)
    QString police = QStringLiteral("Arial");
    int trait = 1;             // line width in points when printing
    bool impression = false;   // printing (full size) or preview (30 %)
    bool noirEtBlanc = false;  // printed in grey
    double echelle = 1.0;      // the tape sleeve's case scale when printing (1, 0.96, 0.92 ...)
    QString infosK7;           // the tape's information line, its two parts apart by "!"
    QString numK7;             // the tape number
    FicheJaquette fiche;
    SupportDisque support;
    OptionsDisque options;
    ImagesJaquette images;
};

// What a drawing leaves in the window's variables: the scale and the spine title's layout.
struct EtatTranche
{
    double zoom = 0.30;
    bool uneligne = true;
    bool coupe1 = false;
    QString tit1, tit2;
};

// The four case formats of the single-film disc sleeve (option slot 17).
enum class Format { DVDNormal = 0, DVDSlim = 1, BRNormal = 2, BRSlim = 3 };

struct Geometrie
{
    double largeur, hauteur, tranche; // twips at full size
    double gauche() const { return largeur / 2 - tranche / 2; }
    double droite() const { return largeur / 2 + tranche / 2; }
};
Geometrie GeometrieDe(Format format);

// The disc sleeve of one film on the surface, at 30 % for the preview or full size when
// printing (the surface already on its page); the DVD sizes (272 × 182 or 266 × 183 mm) or
// the Blu-Ray / DVD HD sizes (268 × 148 or 264 × 147 mm), by the format.
void DessineJaquetteDisque(Surface &s, const DonneesJaquette &d, Format format, EtatTranche &etat);

// The sleeve of a VHS tape holding one film, designed at 15750 × 11400 twips: at 30 % for the
// preview, at the case's scale (`echelle`) when printing.
void DessineJaquetteK7(Surface &s, const DonneesJaquette &d, EtatTranche &etat);

// The medium words: captions ("Blu-ray 3D") and the number line's ("Blu-Ray").
QString MotNumero(int type);

} // namespace Jaquettes

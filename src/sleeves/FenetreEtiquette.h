#pragma once

#include "EtiquetteRonde.h"
#include "JaqDivXCommun.h"
#include "RegistreVideotheque.h"
#include "SortieImpression.h"

#include <QStringList>

// What the two disc label windows share (frmjaqdisquedivx for a disc of video files,
// frmjaqdvdcentral for a DVD, DVD HD or Blu-Ray disc): the films of the label in `List1` and
// their order, the 24 settings slots with their defaults, colours, fonts, background and free
// text, margins, the preview at 70 % and the print on an A4 portrait sheet.
namespace Jaquettes {

namespace SlotsEtiquette {
inline constexpr int Cercles = 5;
inline constexpr int TexteLibre = 6;
inline constexpr int Haut = 9;
inline constexpr int Gauche = 10;
inline constexpr int Police = 11;
inline constexpr int NoirEtBlanc = 12;
inline constexpr int ImprimerCercles = 13;
inline constexpr int Aligner = 14;
inline constexpr int Numero = 15;
inline constexpr int Utilisateur = 16;
inline constexpr int FondPerso = 18;
inline constexpr int PoliceLibre = 19;
inline constexpr int GrasLibre = 20;
inline constexpr int TailleLibre = 21;
inline constexpr int Libre = 22;
inline constexpr int Fond = 23;
inline constexpr int Dernier = 23;
} // namespace SlotsEtiquette

// The default of each slot when its value is missing or empty, as text.
QString DefautEtiquette(int slot);

class FenetreEtiquette : public FenetreDivX
{
public:
    // `cle` the settings subkey, `nbMax` the films the list holds at most.
    FenetreEtiquette(const char *classe, const char *legende, const RegistreVideotheque::Cle &cle, int nbMax);

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;

    int nbFilms() const { return m_nbFilms; }
    QString fichierFond() const { return m_fichierFond; }
    // The text slots (font names, file, free text) and the free text's size as read.
    QString texte(int slot) const { return m_textes[size_t(slot)]; }
    double tailleLibre() const { return m_tailleLibre; }
    // What the next drawing draws.
    DonneesEtiquette donnees(bool impression) const;
    QStringList films() const;
    // A margin as typed ("Text2": 0 the top, 1 the left), in whole millimetres as printed.
    double margeTapee(int index) const;

protected:
    // Margins that would put the label off the A4 sheet are refused, the user told which fit.
    bool reglagesAdmis() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void avantFermeture() override;

    // The films of TitresChoisis into `List1`, the year box shown when a title carries its
    // film's year; the count; the up-down and "Aligner les affiches" enabled by it.
    void chargeFilms();
    // The lines above the hole, and their top from the label's top edge.
    virtual std::vector<LigneEtiquette> lignesHaut() const = 0;
    virtual double hautLignes() const = 0;
    virtual GenreEtiquette genre() const = 0;
    virtual QString entete() const { return {}; }
    // The medium of a disc's label, which names the printed document.
    virtual SupportDocument supportDocument() const { return SupportDocument::Aucun; }
    QString nomDocument() const override;
    void choisitFond(int index);

    int m_nbFilms = 0;
    int m_nbMax = 6;
    std::optional<qint64> m_signetDepart;

private:
    void deplace(int sens);
    void choisitFichier();
    void choisitPoliceLibre();
    void afficheTexteLibre();
    void afficheFichier(const QString &chemin);

    const RegistreVideotheque::Cle &m_cle;
    QString m_fichierFond;
    std::array<QString, SlotsEtiquette::Dernier + 1> m_textes;
    double m_tailleLibre = 10;
};

// The control table of the two label windows, client area 9720 × 8820 twips.
Forms::ControlTable TableEtiquette();

} // namespace Jaquettes

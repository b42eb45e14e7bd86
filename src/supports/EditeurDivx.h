#pragma once

// The video-file editor "FrmDivx": the `divx` record of the current film (TitreEnCours) with
// its quality boxes, language, discs and multi-title disc, purchase date, the choice of the
// file with its presence check and the replacement of a moved folder. It saves through
// supports::EnregistreDivx.
#include "CadreEditeur.h"
#include "FicheDivx.h"

namespace Videotheque::supports {

class FenetreDivx : public editeurs::CadreEditeur
{
    Q_OBJECT
public:
    FenetreDivx();

    // Registers the window with the opener registry.
    static void Enregistre();

    // Shows the stored record of the current film, or what a new record gets.
    void AffInfos();
    // What the window shows, as a record to save.
    FicheDivx LitFiche() const;
    // Takes the file `chemin` as the chosen file: name, folder, size, and what its name tells.
    void PrendFichier(const QString &chemin);
    // The presence check of the file named by the folder and name boxes; true when it exists.
    bool VerifieFichier();
    // The films of the disc named in `DVDlabel`, and whether it can take the film.
    void ListeFilmsDuDisque();
    bool disqueAccepte() const { return m_dvdAccepte; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;

private:
    void montreQualite();
    void noteChangee(int note);
    void langueChoisie(int index);
    void multiTitres(bool actif);
    void dossierChange();
    void choisitFichier();
    void verificationAuto(bool active);
    void marquePresence(int etat);

    QualiteDivx m_qualite;
    bool m_ficheExiste = false;
    bool m_sansFichier = true;
    bool m_dvdAccepte = false;
    bool m_affichageInitial = true;
    bool m_verifSilencieuse = false;
    bool m_remplissage = false;
    QString m_dossierOrigine;
};

} // namespace Videotheque::supports

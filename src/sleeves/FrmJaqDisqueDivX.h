#pragma once

#include "FenetreEtiquette.h"

// frmjaqdisquedivx: the round label of a disc of video files, one to six films (the titles
// the opener left in TitresChoisis); settings "Jaquette Disque DivX".
namespace Jaquettes {

class frmjaqdisquedivx : public FenetreEtiquette
{
public:
    frmjaqdisquedivx();
    static void Affiche();

    // How many of the slots 1 to 4 of TitresChoisis hold a title.
    static int CompteNBFilms();
    // The disc name of the video file `titre`, empty when it has none.
    static QString RecupInfosDivX(const QString &titre);

    QString titreDisque() const { return m_titreDisque; }

protected:
    void Form_Load() override;
    std::vector<LigneEtiquette> lignesHaut() const override;
    double hautLignes() const override;
    GenreEtiquette genre() const override { return GenreEtiquette::DivX; }

private:
    QString m_titreDisque;
};

} // namespace Jaquettes

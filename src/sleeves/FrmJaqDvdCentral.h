#pragma once

#include "FenetreEtiquette.h"

// frmjaqdvdcentral: the round label of a DVD, DVD HD or Blu-Ray disc of one to twelve films
// (the titles the opener left in TitresChoisis); settings "Jaquette Disque".
namespace Jaquettes {

class frmjaqdvdcentral : public FenetreEtiquette
{
public:
    // `code`: 1 DVD, 2 DVD HD, 3 Blu-Ray, 0 or 20 as 1; 10 a DVD without number; 11 a label
    // with neither medium nor number; 100 to 102 a custom label of films the user picked.
    explicit frmjaqdvdcentral(int code = 1);
    static void ChargeFrm(qint16 &iTypeDVD);

    // The disc number of `titre` for the label's medium, empty when none.
    QString RecupInfosK7(const QString &titre) const;
    static int CompteNBFilms();

    int typeDisque() const { return m_type; }
    bool personnalisee() const { return m_perso; }
    bool sansNumero() const { return m_sansNumero; }
    QString numDisque() const { return m_numDisque; }
    // The number line: "DVD n°12", "Blu-Ray (multi-titres)", "DVD" alone, or nothing.
    QString ligneNumero() const;

protected:
    void Form_Load() override;
    std::vector<LigneEtiquette> lignesHaut() const override;
    double hautLignes() const override { return 300; }
    GenreEtiquette genre() const override { return GenreEtiquette::Disque; }
    QString entete() const override;
    SupportDocument supportDocument() const override
    {
        return m_type == 11 ? SupportDocument::Aucun : SupportDuType(m_type);
    }

private:
    int m_type = 1;
    bool m_perso = false;
    bool m_sansNumero = false;
    QString m_numDisque;
};

} // namespace Jaquettes

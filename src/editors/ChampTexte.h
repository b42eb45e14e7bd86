#pragma once

#include "CadreEditeur.h"
#include "EcrituresFilm.h"

// The three one-field editors of the current film: `frmdivers` (miscellaneous information or
// novel, chosen by NumChampDivers), `frmduree` (running time) and `frmresume` (summary). Each
// writes its field, stamps the film when the value changed and writes the main window's label.
class frmChampTexte : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    enum class Genre { Divers, Duree, Resume };
    explicit frmChampTexte(Genre genre);

    // The summary's counter: the trimmed length, "/550 caractères disponibles".
    void afficheLG();
    // Registers the three windows' openers.
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyPress(int &keyAscii) override;
    void valide() override;

private:
    Videotheque::ChampTexte champ() const;
    QString texte() const;

    Genre m_genre;
    QString m_charge; // the field as loaded
};

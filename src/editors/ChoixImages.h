#pragma once

#include "CadreEditeur.h"

#include <array>

class QListWidget;

// `VisuAff`: the poster and the two photos of the current film (FormeAppelante 1: its `movie`
// row, written and stamped by "Valider") or of the film being entered (2: the new-film
// window's picture labels `Limg1`), chosen among the pictures of the images folder. The window
// also renames and deletes files of the folder (with every film that names them), repairs a
// picture that does not load, finds the file nearest to the title and opens the import window.
class VisuAff : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    VisuAff();

    // Shows the file in the frame of the current tab, fitted and centred.
    void AfficheImg(const QString &chemin);
    // Shows the file in the preview with its size; a file that does not load leads to the
    // repair questions (after a deletion there `chemin` names the placeholder).
    void AfficheImgReduite(QString &chemin);
    // The list's menu at (x, y) of the list.
    void MenuXp(QWidget *controle, int x, int y);
    void TraiteChoixMenu(const QString &choix);

    // The slots being chosen (0 poster, 1 and 2 photos, 3 carried along).
    const std::array<QString, 4> &Images() const { return m_images; }
    // Selects `nom` in the list (case ignored) and previews it; false when it is not listed.
    bool ChoisitNom(const QString &nom);
    long NombreImages() const { return m_nombreImages; }
    // Puts the selected file into the slot of the current tab, as the "select" button does.
    void SelectionneImage();
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool evenementControle(QObject *controle, QEvent *e) override;
    void valide() override;
    void annule() override;

private:
    QListWidget *liste() const;
    QStringList listeNoms() const;
    int onglet() const;
    QString chemin(const QString &nom) const;
    void ChargeListeImages();
    void montreLigne(const QString &nom);
    void clicListe();
    void doubleClicListe();
    void changeOnglet(int i);
    void videEmplacement(int i);
    void ouvreRenommage();
    void renomme();
    void fermeRenommage();
    void supprime();
    void rechercheTitre();
    void importe();

    std::array<QString, 4> m_images;
    long m_nombreImages = 0;
    QString m_ancienNom;
    QPoint m_debutGlisser;
};

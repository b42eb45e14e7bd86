#pragma once

#include "Form.h"
#include "Prets.h"

class QComboBox;
class QListWidget;

namespace Videotheque::prets {

// "Gestion des Emprunteurs": the address book. A click in the list shows the borrower's card
// and history; the buttons add a borrower, empty the boxes, change the borrower last chosen
// (their loans follow a new name), delete a borrower who holds nothing, or delete the
// returned loans of the history. Each action writes at once.
class FrmAdresse : public Forms::Form
{
    Q_OBJECT
public:
    FrmAdresse();
    static void Affiche();

    // For the window's tests: the list of names, the history, the eight boxes, a choice in the
    // list and a click on button `Command3(i)`.
    QListWidget *liste() const;
    QComboBox *historique() const;
    FicheEmprunteur fiche() const;
    void remplit(const FicheEmprunteur &fiche);
    void choisitEmprunteur(const QString &nom);
    void Action(int bouton);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyPress(int &keyAscii) override;
    void Form_Unload(bool &cancel) override;

private:
    void HistoriqueEmprunteur();
    void rafraichitListe();
    void miseABlanc();
    void nouveau(const QString &nom);
    void modifie(const QString &nom);
    void supprime(const QString &nom);
    void effaceHistorique(const QString &nom);
    void activeBoutons(bool actifs);

    QString m_nomSelectionne;
};

} // namespace Videotheque::prets

#pragma once

#include "CadreEditeur.h"

#include <memory>

class QListView;
namespace Forms {
class RecordsetModel;
}

// `frmannee`: the list of years (new, rename with every film of the year, delete) and the
// current film's year, written by "Valider" with the years' counters.
class frmannee : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmannee();
    ~frmannee() override;

    void ChargeBase();
    // The chosen year (the one "Valider" gives the film).
    QString AnneeChoisie() const;
    // Selects the year's row in the list and makes it the typed and chosen year; false when
    // the list has no such year.
    bool ChoisitAnnee(const QString &annee);
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyPress(int &keyAscii) override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override;
    void annule() override;
    void fermeture() override;

private:
    void selection();
    void ListeFilmsAnnee();
    void commande(int index);
    QListView *liste() const;

    std::unique_ptr<Forms::RecordsetModel> m_modele;
    bool m_saute = false;
};

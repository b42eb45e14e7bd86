#pragma once

#include "CadreEditeur.h"

#include <array>

class QListWidget;
class QListWidgetItem;

// `frmpays`: up to three countries, in order, for the current film (FormeAppelante 1: its
// fields, the countries' counters and link rows) or for the film being entered (2: the three
// country pictures of the new-film window). Cancelling writes nothing.
class frmpays : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmpays();

    void ListePays();
    // Shows the country whose name is in `PaysNom` as the active country; a name that is no
    // country's leaves the active country as it was.
    void AfficheInfos();
    void AjoutPaysL2();
    // The codes of the chosen list, in order.
    QStringList PaysChoisis() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override;
    void fermeture() override;

private:
    void remplitChoix(const std::array<QString, 3> &codes, bool proposeFrance);
    void montreCode(const QString &code);
    void ListeFilmsPays();
    QListWidgetItem *itemL1(const QString &code) const;
    QListWidget *l1() const;
    QListWidget *l2() const;

    std::array<QString, 3> m_anciens;
    QString m_nomActif;
};

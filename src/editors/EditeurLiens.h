#pragma once

#include "CadreEditeur.h"

#include <memory>

class QListView;
class QListWidget;
namespace Forms {
class RecordsetModel;
}

// `frmlies`: the films linked to the current film, picked from the list of every film and
// stored both ways on confirmation.
class frmlies : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmlies();
    ~frmlies() override;

    // Adds a title to the linked list, or tells why not (the film itself, already listed, no
    // film of that title). The title is trimmed in place.
    void AjoutAct(QString &titre);
    QStringList FilmsLies() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override;

private:
    void ChargeListes();
    void legende();
    QListWidget *liste() const;
    QListView *films() const;

    std::unique_ptr<Forms::RecordsetModel> m_modele;
};

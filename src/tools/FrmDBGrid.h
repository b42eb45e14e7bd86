#pragma once

#include "EditionBrute.h"
#include "Form.h"

#include <memory>

namespace Forms {
class RecordsetModel;
}

// The raw editor of a base's film table: the rows of a work copy in a grid, edited without the
// main program's checks. On closing after the grid was used, the rows that differ go back into
// the base in one transaction (the base file is never replaced) and the base is regenerated.
class frmDBGrid : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmDBGrid(QWidget *outils = nullptr);
    ~frmDBGrid() override;

    void ChoisitBase(const QString &nom);
    // A fresh work copy of the current base in the grid.
    void PrepareCopie();
    // Moves to the first title at or after the text of `Text1`.
    void RechercheTitre();
    void Ferme();

    QString CopieTravail() const { return m_copie; }
    Forms::RecordsetModel *Modele() const { return m_modele.get(); }
    bool Modifie = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void FermeCopie();
    // Writes the changes back and regenerates; false when the base was left as it was.
    bool Recopie();

    QString m_copie;
    Tools::Empreintes m_origine; // the film rows changed, as copied
    std::unique_ptr<Forms::RecordsetModel> m_modele;
    bool m_ferme = false;
};

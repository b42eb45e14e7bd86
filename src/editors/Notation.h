#pragma once

#include "CadreEditeur.h"

#include <memory>

class QTableView;
namespace Forms {
class RecordsetModel;
}

// `frmnotes`: the current film's rating, 0 to 5 stars set by moving the mouse over them, or
// no rating at all.
class frmnotes : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmnotes();
    void InitEtoiles();
    // Makes `note` the chosen rating and shows it (lit stars and label).
    void AfficheEtoiles(qint16 note);
    qint16 NoteChoisie() const { return m_note; }
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override;

private:
    qint16 m_note = 0;
};

// `frmStars`: the six rating labels, edited in a grid over table `stars`, or restored to
// their defaults.
class frmStars : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmStars();
    ~frmStars() override;
    void ChargeDB();
    QTableView *Grille() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;

private:
    std::unique_ptr<Forms::RecordsetModel> m_modele;
};

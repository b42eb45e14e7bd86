#pragma once

#include "Form.h"

#include <QDate>

#include <future>
#include <memory>

class QListView;
class QListWidget;

namespace Forms {
class RecordsetModel;
}

namespace Videotheque::prets {

class GardeFilmCourant;

// "Gestion des Prêts": the user chooses a borrower, gathers the media to lend in the loan list
// (a double-click or Enter on a film, or a title dropped on the list; the copy chooser asks
// which medium when the film has several), picks the loan date and validates: one open loan
// row per listed medium, each film marked on loan.
class FrmPret : public Forms::Form
{
    Q_OBJECT
public:
    FrmPret();
    ~FrmPret() override;
    static void Affiche();

    // Adds the film's medium to the loan list, through the copy chooser when the film has
    // several, or tells why not. A title that is no film is ignored.
    void AjoutAct(const QString &titre);
    // Validation: writes the loans and closes the window.
    void EnregistrePrets();
    // The borrower chosen and their history below.
    void choisitEmprunteur(const QString &nom);
    void choisitDate(QDate date);
    // Removes the selected item of the loan list.
    void retireSelection();

    QListWidget *liste() const;
    QListView *films() const;
    QDate date() const { return m_date; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString emprunteur() const;
    QString filmCourant() const;
    bool dejaListe(const QString &item) const;
    void ajoute(const QString &item);
    void legendeListe();
    void activeBoutons();
    // The film frame's caption with the number of films, counted on a second connection while
    // the window shows (counted here when there is none).
    void lanceCompte();
    void legendeFilms(long nombre);

    std::unique_ptr<Forms::RecordsetModel> m_films;
    std::unique_ptr<GardeFilmCourant> m_garde;
    QDate m_date;
    std::future<long> m_compte;
};

} // namespace Videotheque::prets

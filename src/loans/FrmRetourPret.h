#pragma once

#include "Form.h"

#include <QDate>

#include <memory>

class QListWidget;

namespace Videotheque::prets {

class GardeFilmCourant;

// "Gestion des Retours de prêts": the user picks a borrower, ticks the media they bring back,
// picks the return date and validates; each ticked loan is closed on that date and a film
// whose last medium comes back is at home again. Opened with RetourAvantSuppression set, it
// shows the current film's borrower with the film's line ticked.
class FrmRetourPret : public Forms::Form
{
    Q_OBJECT
public:
    FrmRetourPret();
    ~FrmRetourPret() override;
    static void Affiche();

    // The borrower shown, the lines of their open loans and the ticks (for the window's users
    // and tests).
    QString emprunteur() const { return m_emprunteur; }
    QListWidget *liste() const;
    void choisitEmprunteur(const QString &nom);
    void coche(bool tout);
    void choisitDate(QDate date);
    void ValideRetours();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void HistoriqueEmprunteur(const QString &nom);
    void majValider();

    std::unique_ptr<GardeFilmCourant> m_garde;
    QString m_emprunteurInitial, m_emprunteur;
    QDate m_date;        // the day picked in the calendar
    bool m_dateChoisie = false;
    bool m_active = false;
};

} // namespace Videotheque::prets

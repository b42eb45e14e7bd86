// The record of the current film, as the window's entry points: the display routines proper
// are those of Fiche.h, which reach the window's controls by name.

#include "Form2.h"

#include "Fiche.h"

#include <QScopeGuard>

using namespace Videotheque;

void Form2::AfficheFiche()
{
    Fiche::Liens liens;
    liens.selectionneFilm = [this] { SelectionneFilmListe(TitreEnCours); };
    liens.flechesHistorique = [this](const Editions::FlechesHistorique &fleches) { appliqueFleches(fleches); };
    // The record mends the support rows it shows (their counts follow on the reader thread):
    // that write leaves what the window loaded as it was, and is no reason to load it again;
    // the counters hold it as well unless it counted again.
    const auto affiche = [&] {
        const bool aJour = !BaseEcriteDepuisChargement();
        const bool comptesAJour = BaseFilms && m_generationComptes == BaseFilms->generation();
        const quint64 comptages = m_numeroComptage;
        Fiche::AfficheFiche(*this, liens);
        if (aJour && BaseFilms)
            m_generationChargee = BaseFilms->generation();
        if (comptesAJour && BaseFilms && comptages == m_numeroComptage && !m_comptage.valid())
            m_generationComptes = BaseFilms->generation();
    };
    if (m_activationEnCours) { // the activation runs whatever came meanwhile
        affiche();
        return;
    }
    // A message box of the record runs the events: an activation then (the box closed) would load
    // the base again under the record being written; it comes once the record is written.
    m_activationEnCours = true;
    {
        const auto fin = qScopeGuard([this] { m_activationEnCours = false; });
        affiche();
    }
    if (m_activationEnAttente)
        Form_Activate();
}

void Form2::VideFiche()
{
    Fiche::VideFiche(*this);
}

void Form2::AfficheImages()
{
    Fiche::AfficheImages(*this);
}

void Form2::AfficheK7()
{
    Fiche::AfficheK7(*this);
}

void Form2::ChangeVuNonVu()
{
    Fiche::ChangeVuNonVu(*this);
    AfficheCompteurs(); // the count of films seen follows
}

// The record of the current film, as the window's entry points: the display routines proper
// are those of Fiche.h, which reach the window's controls by name.

#include "Form2.h"

#include "Fiche.h"

using namespace Videotheque;

void Form2::AfficheFiche()
{
    Fiche::Liens liens;
    liens.selectionneFilm = [this] { SelectionneFilmListe(TitreEnCours); };
    liens.flechesHistorique = [this](const Editions::FlechesHistorique &fleches) { appliqueFleches(fleches); };
    Fiche::AfficheFiche(*this, liens);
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

// The record of the current film, as far as the window itself keeps it: the display routines
// proper belong to the record display; these entry points hand over to them.

#include "Form2.h"

#include "Ctl.h"
#include "Form2Etat.h"
#include "Historique.h"
#include "Widgets.h"

using namespace Videotheque;

void Form2::afficheFicheMinimale()
{
    if (!RsFilms || !RsFilms->hasCurrent())
        return;
    if (Forms::isVisible(control("SSPanel4")))
        Forms::setVisible(control("SSPanel4"), false);
    TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
    EcritFichierHistorique();
    Forms::setText(control("ltitre"), TitreEnCours);
    (void)Editions::AjouteHistorique(TitreEnCours);
    SelectionneFilmListe(TitreEnCours);
}

void Form2::AfficheFiche()
{
    afficheFicheMinimale();
    appliqueFleches(Editions::MajFlechesHistorique());
}

void Form2::VideFiche()
{
    for (const char *nom : {"SSTV2", "SSPanelQS"})
        Forms::setVisible(control(nom), false);
}

void Form2::AfficheImages()
{
}

void Form2::AfficheK7()
{
}

void Form2::ChangeVuNonVu()
{
}

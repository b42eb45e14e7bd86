/*
 * Fills the table of windows that the program opens by name, one family after another. Most
 * families hand over to a routine of their own module, which keeps their window names there. The
 * function has to run before code that opens a window by name, so the main program calls it after
 * creating the application object and before Videotheque::Main.
 */
#pragma once

#include "Config.h"
#include "Editeurs.h"
#include "EditeurSupport.h"
#include "FenetreMaj.h"
#include "FenetreNouveautes.h"
#include "FenetresBandesAnnonces.h"
#include "Fenetres.h"
#include "Form2.h"
#include "FrmChoixPret.h"
#include "FrmJaqDbl.h"
#include "FrmJaqDVD2.h"
#include "FrmJaqDvdDbl.h"
#include "FrmJaqDvdMulti.h"
#include "FrmJaqDvdTri.h"
#include "FrmMnu1.h"
#include "Impressions.h"
#include "Newmov.h"
#include "OngletImport.h"
#include "OngletServeur.h"
#include "OngletsWeb.h"
#include "Recherche.h"

// Every window the main program opens by name: the start menu, the main window and the windows
// of each family, registered before start-up. The help pictures' capture registers the same.
inline void EnregistreFenetresProgramme()
{
    // Registered here directly, as Newmov is further down: a name paired with the function that
    // shows the window. The string is the lookup key, so callers must use the same spelling.
    Videotheque::EnregistreFenetre(QStringLiteral("frmMnu1"), &Videotheque::frmMnu1::Affiche);
    Videotheque::EnregistreFenetresOptions();
    Form2::Enregistre();
    Videotheque::EnregistreEditeurs();
    Videotheque::supports::FenetreSupport::Enregistre();
    Videotheque::EnregistreFenetresRecherche();
    Videotheque::EnregistreFenetre(QStringLiteral("Newmov"), &Newmov::Fenetre::Affiche);
    Importation::EnregistreOngletImport();
    Videotheque::prets::EnregistreFenetresPrets();
    Jaquettes::EnregistreJaquettes();
    Videotheque::EnregistreFenetresImpression();
    Jaquettes::FrmJaqDvdDbl::Enregistre();
    Jaquettes::FrmJaqDbl::Enregistre();
    Jaquettes::EnregistreJaquettesMulti();
    Jaquettes::EnregistreJaquettesDivX();
    Videotheque::ba::EnregistreFenetresBandesAnnonces();
    frmMaj::Enregistre();
    majWeb::Enregistre();
    FilmWeb::OngletWeb::Enregistre();
    ServeurFilms::OngletServeur::Enregistre();
}

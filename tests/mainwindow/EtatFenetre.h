#pragma once

// The shared state the main window reads, put back to a known start before each test: a
// private data folder, the base "BDD_Test.mdb" named "Test" (to be built by the test), every
// film shown, no history, no web server.

#include "Base.h"
#include "BaseBuilder.h"
#include "Form2Etat.h"
#include "Historique.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Telechargement.h"

namespace cvtest {

inline void EtatFenetreDeDepart()
{
    using namespace Videotheque;
    RegistreVideotheque::OuvreCles();
    FermeBase();
    RepData = DossierDonnees();
    RepImages = DossierDonnees(QStringLiteral("Images"));
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Test");
    BaseEnEcriture = true;
    BruitageActif = false;
    ModeSelection = SelectionTous;
    TitreEnCours.clear();
    PremierAffichage = false;
    ServeurAccessible = false;
    for (auto &entree : Historique)
        entree = {};
}

} // namespace cvtest

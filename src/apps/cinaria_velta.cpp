#include "Chrono.h"
#include "Config.h"
#include "Demarrage.h"
#include "Dialogues.h"
#include "Editeurs.h"
#include "EditeurSupport.h"
#include "FenetreMaj.h"
#include "FenetreNouveautes.h"
#include "FenetresBandesAnnonces.h"
#include "Fenetres.h"
#include "FinProgramme.h"
#include "Form2.h"
#include "Forms.h"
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

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    Videotheque::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinaria Velta"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // The start menu is modeless and the program ends through its quit command alone.
    QApplication::setQuitOnLastWindowClosed(false);
    Dialogues::TraduitDialoguesQt();
    // The windows that menus open by name.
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
    Chrono::Installe();
    if (!Videotheque::Main())
        return 0;
    return QApplication::exec();
}

/*
 * Starts the maintenance program and picks between an unattended job and the main window. Demarre
 * loads the settings before anything else, since the jobs and the window both work from the
 * globals they fill. A command word runs its job and gives 0 or 1 as exit code; otherwise the base
 * file is checked, the table of bases loaded and the buttons connected before the window opens.
 */
#include "Demarrage.h"

#include "Dialogues.h"
#include "FrmSauveTout.h"
#include "FrmSave.h"
#include "FrmUtils.h"
#include "FrmEdListe.h"
#include "Infos.h"
#include "FrmVerif.h"
#include "FrmDBGrid.h"
#include "FrmSup.h"
#include "FrmAnalys.h"
#include "FrmTools.h"
#include "Outils.h"
#include "Regeneration.h"
#include "RegistreVideotheque.h"

#include <QApplication>
#include <QFileInfo>

namespace Tools {

using namespace Videotheque;

Commande CommandeDe(const QStringList &arguments)
{
    // The arguments are joined before the comparison, so a word followed by another matches
    // nothing: "ovrinsav x" opens the window. Case counts as well.
    const QString ligne = arguments.join(QLatin1Char(' ')).trimmed();
    if (ligne == QLatin1String("ovrinsav"))
        return Commande::Sauvegarde;
    if (ligne == QLatin1String("ovrinregen"))
        return Commande::Regeneration;
    if (ligne == QLatin1String("ovrinexport"))
        return Commande::Exportation;
    return Commande::Aucune;
}

int SauvegardeAuto()
{
    // The flag is raised before the window is built and lowered as soon as the run is over, so it
    // covers the window's construction too.
    SauvegardeAutoOutils = true;
    frmsauvetout fenetre;
    const bool fait = fenetre.Lance();
    SauvegardeAutoOutils = false;
    // Success needs both: a run that finished but collected errors still gives 1.
    return fait && fenetre.erreurs().isEmpty() ? 0 : 1;
}

int RegenerationCommande(bool exportation)
{
    if (exportation) {
        // The caller waits for the marker whatever happens: a missing base is a failure it reads.
        if (BaseExportOutils.trimmed().isEmpty()) {
            EcritMarqueurRegeneration(QStringLiteral("aucune base à régénérer : le réglage 'Data Export' est vide."));
            return 1;
        }
        // The export base takes the place of the one from the settings for the rest of this run.
        FichierBaseOutils = BaseExportOutils.trimmed();
    }
    // Shown: at the main program's start it can run for minutes before any other window.
    const QString nom = exportation ? QFileInfo(FichierBaseOutils).completeBaseName() : NomBaseOutils;
    frmUtils fenetre;
    // An empty text from the regeneration means success.
    return fenetre.RegenereSansQuestion(nom).isEmpty() ? 0 : 1;
}

void EnregistreFenetresOutils()
{
    // The number is the key of the button the action is attached to. Each window is a local
    // object, so it is built anew at each click and destroyed once its modal display ends.
    frmTools::EnregistreCommande(0, [](frmTools *outils) {
        frmUtils fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(1, [](frmTools *outils) {
        frmSave fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(2, [](frmTools *outils) {
        infos fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(3, [](frmTools *outils) {
        FrmAnalys fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(7, [](frmTools *outils) {
        frmSup fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(5, [](frmTools *outils) {
        frmVerif fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(6, [](frmTools *outils) {
        frmDBGrid fenetre(outils);
        fenetre.showModal();
    });
    frmTools::EnregistreCommande(4, [](frmTools *outils) {
        frmEdListe fenetre(outils);
        fenetre.showModal();
    });
}

int Demarre(const QStringList &arguments)
{
    // The settings come first: the notice about settings put aside is only asked for after this
    // reading.
    const bool reglagesLus = ChargeReglagesOutils();
    // Said by a program started by hand; the unattended runs have no one to tell.
    if (const QString avis = RegistreVideotheque::AvisReglagesMisDeCote(); !avis.isEmpty() && CommandeDe(arguments) == Commande::Aucune)
        Dialogues::MsgBox(avis, Dialogues::vbExclamation, QStringLiteral("Rarozo Cinaria - Réglages"));
    // Without settings nothing else can run. The program ends with 0, and under a command word it
    // ends without a message.
    if (!reglagesLus) {
        if (CommandeDe(arguments) == Commande::Aucune)
            Dialogues::MsgBox(RegistreVideotheque::AvisSansInstallation(QStringLiteral("Rarozo Cinaria")),
                              Dialogues::vbInformation, QStringLiteral("Rarozo Cinaria"));
        return 0;
    }
    // The jobs return from here, so they go through neither the file check nor the loading of the
    // table of bases below.
    switch (CommandeDe(arguments)) {
    case Commande::Sauvegarde:
        return SauvegardeAuto();
    case Commande::Regeneration:
        return RegenerationCommande(false);
    case Commande::Exportation:
        return RegenerationCommande(true);
    case Commande::Aucune:
        break;
    }
    SauvegardeAutoOutils = false;
    if (QFileInfo(RepDataOutils + FichierBaseOutils).isFile()) {
        RepLibOutils = RepRacineOutils + QStringLiteral("lib/");
    } else {
        Dialogues::MsgBox(QStringLiteral("Il manque le fichier '") + FichierBaseOutils
                              + QStringLiteral("' !!! Essayez de faire une restauration !"),
                          Dialogues::vbInformation, QStringLiteral("Erreur grave"));
        // A missing base does not stop the start: the window still opens with this flag set, as
        // the message advises a restoration.
        BaseManquanteOutils = true;
    }
    if (!ChargeTableBases())
        return 0;
    // Has to come before showModal, which returns only when the window is closed.
    EnregistreFenetresOutils();
    frmTools fenetre;
    fenetre.showModal();
    return 0;
}

} // namespace Tools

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

#include <QApplication>
#include <QFileInfo>

namespace Tools {

using namespace Videotheque;

Commande CommandeDe(const QStringList &arguments)
{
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
    SauvegardeAutoOutils = true;
    frmsauvetout fenetre;
    const bool fait = fenetre.Lance();
    SauvegardeAutoOutils = false;
    return fait ? 0 : 1;
}

int RegenerationCommande(bool exportation)
{
    if (exportation) {
        if (BaseExportOutils.trimmed().isEmpty())
            return 0;
        FichierBaseOutils = BaseExportOutils.trimmed();
    }
    return RegenerationAuto().isEmpty() ? 0 : 1;
}

void EnregistreFenetresOutils()
{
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
    if (!ChargeReglagesOutils())
        return 0;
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
        BaseManquanteOutils = true;
    }
    if (!ChargeTableBases())
        return 0;
    EnregistreFenetresOutils();
    frmTools fenetre;
    fenetre.showModal();
    return 0;
}

} // namespace Tools

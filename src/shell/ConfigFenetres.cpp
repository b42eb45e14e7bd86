/*
 * Registers under fixed names the functions that open the option windows. No window is built at
 * registration; that waits until a registered function is called.
 */
#include "APropos.h"
#include "Astuce.h"
#include "Config.h"
#include "Fenetres.h"
#include "Hommage.h"
#include "PremiereUtilisation.h"

#include <QCoreApplication>
#include <QPointer>

namespace Videotheque {

void EnregistreFenetresOptions()
{
    EnregistreFenetre(QStringLiteral("Config"), [] {
        // QPointer turns null when the dialogue is deleted, so a later call builds a new one;
        // until then the same object is shown again.
        static QPointer<Config> dialogue;
        if (!dialogue) {
            dialogue = new Config;
            // Outside any parent's tree: the application's end deletes it.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialogue.data(), &QObject::deleteLater);
        }
        dialogue->showModal();
    });
    EnregistreFenetre(QStringLiteral("frmAbout"), [] { frmAbout().showModal(); });
    EnregistreFenetre(QStringLiteral("frmTip"), [] { frmTip().showModal(); });
    EnregistreFenetre(QStringLiteral("frmRichTxt"), [] { frmRichTxt().showModal(); });
    EnregistreFenetre(QStringLiteral("DiaporamaHommage"), [] { DiaporamaHommage(); });
}

} // namespace Videotheque

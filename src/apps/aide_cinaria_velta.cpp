#include "Dialogues.h"
#include "Forms.h"
#include "frmAide.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aide Cinaria Velta"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    Forms::setProgramIcon(QStringLiteral("aide"));
    Dialogues::TraduitDialoguesQt();
    frmAide fenetre;
    fenetre.load();
    // Without the main program's folder in the settings the window unloads itself unseen.
    if (!fenetre.isLoaded())
        return 0;
    fenetre.showModal();
    return 0;
}

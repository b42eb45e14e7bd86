#include "Forms.h"
#include "Lancement.h"
#include "frmAide.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    QApplication app(argc, argv);
    PrepareProgramme(QStringLiteral("Aide Cinaria Velta"), QStringLiteral("aide"));
    frmAide fenetre;
    fenetre.load();
    // Without the main program's folder in the settings the window says so and unloads itself.
    if (!fenetre.isLoaded())
        return 0;
    fenetre.showModal();
    return 0;
}

#include "Chrono.h"
#include "Demarrage.h"
#include "FenetresProgramme.h"
#include "FinProgramme.h"
#include "Forms.h"
#include "Lancement.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    Videotheque::Application app(argc, argv);
    PrepareProgramme(QStringLiteral("Cinaria Velta"), QStringLiteral("cinaria"), QStringLiteral(PROJECT_VERSION));
    // The start menu is modeless and the program ends through its quit command alone.
    QApplication::setQuitOnLastWindowClosed(false);
    EnregistreFenetresProgramme();
    Chrono::Installe();
    if (!Videotheque::Main())
        return 0;
    return QApplication::exec();
}

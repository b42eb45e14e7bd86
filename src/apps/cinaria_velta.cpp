#include "Chrono.h"
#include "Demarrage.h"
#include "Dialogues.h"
#include "FenetresProgramme.h"
#include "FinProgramme.h"
#include "Forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    Videotheque::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinaria Velta"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    Forms::setProgramIcon(QStringLiteral("cinaria"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // The start menu is modeless and the program ends through its quit command alone.
    QApplication::setQuitOnLastWindowClosed(false);
    Dialogues::TraduitDialoguesQt();
    EnregistreFenetresProgramme();
    Chrono::Installe();
    if (!Videotheque::Main())
        return 0;
    return QApplication::exec();
}

#include "Demarrage.h"
#include "Dialogues.h"
#include "Forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rarozo Cinaria"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    Forms::setProgramIcon(QStringLiteral("rarozo"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    Dialogues::TraduitDialoguesQt();
    return Tools::Demarre(QApplication::arguments().mid(1));
}

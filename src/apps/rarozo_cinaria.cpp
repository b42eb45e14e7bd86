/*
 * Sets up the platform and the application, then hands the arguments to Tools::Demarre, whose
 * result becomes the exit code.
 */
#include "Demarrage.h"
#include "Forms.h"
#include "Lancement.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    QApplication app(argc, argv);
    PrepareProgramme(QStringLiteral("Rarozo Cinaria"), QStringLiteral("rarozo"), QStringLiteral(PROJECT_VERSION));
    // mid(1) drops the program's own name, which Qt lists first.
    return Tools::Demarre(QApplication::arguments().mid(1));
}

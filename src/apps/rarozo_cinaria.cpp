#include "Forms.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The unattended jobs are not there yet: end at once, before any window, without a
    // marker, so the main program's wait ends and it says the job was not done.
    if (argc > 1) {
        QTextStream(stderr) << "Rarozo Cinaria : la commande " << QString::fromLocal8Bit(argv[1])
                            << " n'est pas encore disponible.\n";
        return 1;
    }

    Forms::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rarozo Cinaria"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));

    QLabel window(QStringLiteral("Rarozo Cinaria"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Rarozo Cinaria"));
    window.resize(480, 200);
    window.show();
    return QApplication::exec();
}

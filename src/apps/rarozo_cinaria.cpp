#include "Forms.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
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

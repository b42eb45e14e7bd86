#include "Forms.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aide Cinaria Velta"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    QLabel window(QStringLiteral("Aide Cinaria Velta"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Aide Cinaria Velta"));
    window.resize(480, 200);
    window.show();
    return QApplication::exec();
}

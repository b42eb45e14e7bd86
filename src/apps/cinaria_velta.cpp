#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinaria Velta"));
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    QLabel window(QStringLiteral("Cinaria Velta"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Cinaria Velta"));
    window.resize(480, 200);
    window.show();
    return QApplication::exec();
}

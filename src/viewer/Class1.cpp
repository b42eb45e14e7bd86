#include "Class1.h"

#include <QMessageBox>

namespace Imavu {

Class1::Class1() = default;
Class1::~Class1() = default;

void Class1::VoirImage(QWidget *parent)
{
    QMessageBox::information(parent, QStringLiteral("CNRAVImavu"),
                             QStringLiteral("La visionneuse d'images n'est pas encore disponible."));
}

} // namespace Imavu

Imavu::Class1 *cnravimavu_create()
{
    return new Imavu::Class1;
}

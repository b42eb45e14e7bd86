#include "HistoriquePrets.h"

#include "Ctl.h"
#include "Form.h"
#include "Prets.h"
#include "Videotheque.h"

#include <QComboBox>

namespace Videotheque::prets {

void AfficheHistorique(Forms::Form &fenetre, const QString &nom)
{
    auto *historique = fenetre.ctl<QComboBox>(u"Combo1");
    Forms::setText(fenetre.control(u"Label4"), QString());
    Forms::setText(fenetre.control(u"Label3"), QStringLiteral("Historique de : "));
    Forms::setText(fenetre.control(u"Label5"), nom);
    QWidget *etiquette = fenetre.control(u"Label5");
    etiquette->move(fenetre.control(u"Label3")->geometry().right() + 1, etiquette->y());
    historique->clear();
    historique->addItems(HistoriqueEmprunteur(*BaseFilms, nom));
    if (historique->count() > 0) {
        historique->setCurrentIndex(0);
        Forms::setText(fenetre.control(u"Label4"), QString::number(historique->count()) + QStringLiteral(" film(s)"));
    }
}

} // namespace Videotheque::prets

/*
 * Holds the pieces the loan windows share: the history panel, the filling of a borrower combo and
 * the pop-up calendar. Each function works on the window it is given and looks controls up by
 * fixed names, so a calling window must have them in its table.
 */
#include "HistoriquePrets.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Prets.h"
#include "Videotheque.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>

namespace Videotheque::prets {

void AfficheHistorique(Forms::Form &fenetre, const QString &nom)
{
    auto *historique = fenetre.ctl<QComboBox>(u"Combo1");
    Forms::setText(fenetre.control(u"Label4"), QString());
    Forms::setText(fenetre.control(u"Label3"), QStringLiteral("Historique de : "));
    Forms::setText(fenetre.control(u"Label5"), nom);
    QWidget *etiquette = fenetre.control(u"Label5");
    // Done after the caption is set, because an auto-sized Label3 gets its width from its text.
    // right() is the last column inside the label, so a label ending at 180 puts the name at 181.
    etiquette->move(fenetre.control(u"Label3")->geometry().right() + 1, etiquette->y());
    historique->clear();
    historique->addItems(HistoriqueEmprunteur(*BaseFilms, nom));
    if (historique->count() > 0) {
        historique->setCurrentIndex(0);
        Forms::setText(fenetre.control(u"Label4"), QString::number(historique->count()) + QStringLiteral(" film(s)"));
    }
}

QStringList RemplitEmprunteurs(Forms::Form &fenetre, QComboBox *liste)
{
    liste->clear();
    QStringList noms = Emprunteurs(*BaseFilms);
    if (noms.isEmpty())
        Dialogues::MsgBox(QStringLiteral("Aucuns emprunteurs référencés !!!"), Dialogues::vbInformation,
                          QStringLiteral("Informations"), &fenetre);
    // Iterating by reference normalises the returned list too, so its entries match the combo's
    // row by row.
    for (QString &nom : noms) {
        nom = NomNormalise(nom);
        liste->addItem(nom);
    }
    return noms;
}

void BrancheCalendrier(Forms::Form &fenetre, std::function<QDate()> jour, std::function<void(QDate)> choisi)
{
    auto *calendrier = fenetre.ctl<QCalendarWidget>(u"MonthView1");
    // jour is called at each click, so the calendar opens on the date current at that moment.
    fenetre.onClick("Text2", [calendrier, jour = std::move(jour)](int) {
        const QDate d = jour();
        calendrier->setSelectedDate(d.isValid() ? d : QDate::currentDate());
        calendrier->raise();
        calendrier->show();
        calendrier->setFocus();
    });
    QObject::connect(calendrier, &QCalendarWidget::clicked, calendrier, [calendrier, choisi = std::move(choisi)](QDate d) {
        choisi(d);
        calendrier->hide();
    });
    // The calendar is the connection's context object, so the link ends with it although qApp
    // lives on. Focus moving to the calendar's own children keeps it open, as does a null target,
    // when no widget receives the focus.
    QObject::connect(qApp, &QApplication::focusChanged, calendrier, [calendrier](QWidget *, QWidget *vers) {
        if (calendrier->isVisible() && vers && vers != calendrier && !calendrier->isAncestorOf(vers))
            calendrier->hide();
    });
}

} // namespace Videotheque::prets

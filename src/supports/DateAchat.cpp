/*
 * Ties a date box to its month and day options and to a calendar that closes itself, and puts the
 * options and the calendar back to rest on request.
 */
#include "DateAchat.h"

#include "Basic.h"
#include "FormatsTexte.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

namespace Videotheque::supports {

void BrancheDateAchat(QLineEdit *date, QRadioButton *mois, QRadioButton *jour, QCalendarWidget *calendrier)
{
    calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier->setFirstDayOfWeek(Qt::Monday);
    QObject::connect(mois, &QRadioButton::clicked, date, [date] {
        const cv::Value v = MoisEnLettres(cv::Value(Basic::Trim(date->text())));
        date->setText(v.isNull() ? QString() : v.toString());
        date->setFocus();
    });
    QObject::connect(jour, &QRadioButton::clicked, calendrier, [calendrier] {
        calendrier->setSelectedDate(QDate::currentDate());
        calendrier->raise();
        calendrier->show();
        calendrier->setFocus();
    });
    QObject::connect(calendrier, &QCalendarWidget::clicked, date, [date, calendrier](QDate d) {
        date->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        calendrier->hide();
    });
    // The calendar's own month and year controls are its children, so focus moving to them must
    // not close it; a null target, when focus goes to no widget, leaves it open too.
    QObject::connect(qApp, &QApplication::focusChanged, calendrier, [calendrier](QWidget *, QWidget *vers) {
        if (calendrier->isVisible() && vers && vers != calendrier && !calendrier->isAncestorOf(vers))
            calendrier->hide();
    });
}

void RemetDateAchat(QRadioButton *mois, QRadioButton *jour, QCalendarWidget *calendrier)
{
    for (QRadioButton *r : {mois, jour}) {
        // An exclusive button that is checked cannot be unticked, so the rule is lifted while
        // clearing.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    calendrier->hide();
}

} // namespace Videotheque::supports

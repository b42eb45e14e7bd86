#include "Notifications.h"

#include "Ctl.h"
#include "Dessin.h"
#include "Dialogues.h"
#include "Form.h"
#include "Forms.h"
#include "RegKey.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Timer.h"
#include "Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Videotheque;

namespace Notifications {

namespace {

// The scroll's own values, kept on the timer: start and end places and the passes made.
constexpr const char *XDepart = "cv_notif_depart";
constexpr const char *XFin = "cv_notif_fin";
constexpr const char *X = "cv_notif_x";
constexpr const char *Passages = "cv_notif_passages";
constexpr const char *TitreSauve = "cv_notif_titre"; // the title's text during a scroll
// What the title scrolls when the waiting notice has no text (none fetched nor known).
constexpr const char *AucuneNotification = "Aucune notification à afficher pour le moment.";

double valeur(const QObject *o, const char *nom)
{
    return o->property(nom).toDouble();
}

void rendTitre(Forms::Form &f)
{
    QWidget *titre = f.control("lblTitle");
    auto *l = qobject_cast<QLabel *>(titre);
    l->setText(titre->property(TitreSauve).toString());
    l->adjustSize();
    Forms::setLeft(titre, GaucheTitreNotif);
    Forms::setVisible(f.control("imgTitleClose"), true);
}

void imageCloche(Forms::Form &f, bool badge)
{
    if (auto *cloche = f.ctlIfAny<Forms::PictureBox>("Imgnotif")) {
        cloche->setPicture(ImageCloche(badge));
        Forms::setTag(cloche, badge ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace

QPixmap ImageEmbleme(int n)
{
    return Dessine(32, 32, [&](QPainter &g) {
        // A strip of leader: perforations on both sides, the frame with its circle and digit.
        g.fillRect(QRectF(2, 0, 28, 32), QColor(30, 30, 30));
        g.setBrush(QColor(230, 230, 230));
        g.setPen(Qt::NoPen);
        for (int y = 2; y < 32; y += 6) {
            g.drawRect(QRectF(3.5, y, 3, 3));
            g.drawRect(QRectF(25.5, y, 3, 3));
        }
        g.setBrush(QColor(250, 235, 180));
        g.drawRect(QRectF(8.5, 4, 15, 24));
        g.setPen(QPen(QColor(40, 40, 40), 1.2));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QPointF(16, 16), 6.5, 6.5);
        // The sweep of the countdown, a sector that grows with the digit.
        g.setBrush(QColor(40, 40, 40, 70));
        g.setPen(Qt::NoPen);
        g.drawPie(QRectF(9.5, 9.5, 13, 13), 90 * 16, -((n % 10) * 36) * 16);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(11);
        police.setBold(true);
        g.setFont(police);
        g.setPen(QColor(20, 20, 20));
        g.drawText(QRect(8, 4, 16, 24), Qt::AlignCenter, QString::number(n % 10));
    });
}

QPixmap ImageCloche(bool badge)
{
    return Dessine(16, 16, [&](QPainter &g) {
        QPainterPath cloche;
        cloche.moveTo(8, 1.5);
        cloche.cubicTo(3.5, 1.5, 3.5, 7, 3.5, 9);
        cloche.lineTo(1.5, 12.5);
        cloche.lineTo(14.5, 12.5);
        cloche.lineTo(12.5, 9);
        cloche.cubicTo(12.5, 7, 12.5, 1.5, 8, 1.5);
        g.setBrush(QColor(250, 200, 30));
        g.setPen(QPen(QColor(150, 100, 0), 1));
        g.drawPath(cloche);
        g.drawEllipse(QPointF(8, 13.8), 1.7, 1.7);
        if (badge) {
            g.setBrush(QColor(220, 20, 20));
            g.setPen(Qt::NoPen);
            g.drawEllipse(QRectF(8, 0, 8, 8));
            QFont police(QStringLiteral("DejaVu Sans"));
            police.setPixelSize(7);
            police.setBold(true);
            g.setFont(police);
            g.setPen(Qt::white);
            g.drawText(QRect(8, 0, 8, 8), Qt::AlignCenter, QStringLiteral("1"));
        }
    });
}

void MarqueLue(Forms::Form &f)
{
    // With no notice known there is no number to remember as read.
    if (NumInfoUrgente > 0)
        Secrets::CleReglages().setValue(QStringLiteral("Infos Ovrin"), QString::number(NumInfoUrgente));
    imageCloche(f, false);
    InfoUrgenteAAfficher = false;
}

void AfficheDerniere(Forms::Form &f)
{
    Q_UNUSED(f);
    const bool lue = NotificationUrgente();
    if (lue && NumInfoUrgente == 0)
        return; // the site's out-of-service notice has been shown
    // The notice waits whatever the fetch found, shown again at the next start too until it is
    // read; with nothing fetched nor known the scroll says so.
    Secrets::CleReglages().setValue(QStringLiteral("Infos Ovrin"), QStringLiteral("1"));
    InfoUrgenteAAfficher = true;
}

void TicScroll(Forms::Form &f)
{
    Forms::Timer *t = f.timer("TimerNotif");
    QWidget *titre = f.control("lblTitle");
    if (Forms::tag(t).isEmpty())
        Forms::setTag(t, QStringLiteral("0"));
    if (Forms::tag(t) == QStringLiteral("0")) {
        titre->setProperty(TitreSauve, Forms::text(titre));
        GaucheTitreNotif = Forms::left(titre);
        const double depart = Forms::left(f.control("imgTitleClose"));
        t->setProperty(XDepart, depart);
        t->setProperty(X, depart);
        Forms::setTag(t, QStringLiteral("1"));
        auto *l = qobject_cast<QLabel *>(titre);
        l->setText(TexteInfoUrgente.trimmed().isEmpty() ? QString::fromUtf8(AucuneNotification) : TexteInfoUrgente);
        l->adjustSize();
        t->setProperty(XFin, -double(Forms::width(titre)));
        Forms::setVisible(f.control("imgTitleClose"), false);
        t->setProperty(Passages, 0);
    }
    if (Forms::tag(t) != QStringLiteral("1"))
        return;
    double x = valeur(t, X) - PasScroll;
    if (x <= valeur(t, XFin)) {
        x = valeur(t, XDepart);
        t->setProperty(Passages, t->property(Passages).toInt() + 1);
    }
    t->setProperty(X, x);
    Forms::setLeft(titre, int(std::lround(x)));
    QApplication::processEvents();
    // A click on the title during the yield may have ended the scroll already.
    if (Forms::tag(t) == QStringLiteral("1") && t->property(Passages).toInt() == 2) {
        Forms::setTag(t, QString());
        t->setEnabled(false);
        rendTitre(f);
        MarqueLue(f);
    }
}

void TicSeconde(Forms::Form &f)
{
    if (auto *embleme = f.ctlIfAny<Forms::PictureBox>("Image9")) {
        int n = Forms::tag(embleme).toInt() + 1;
        if (n > 9)
            n = 0;
        Forms::setTag(embleme, QString::number(n));
        embleme->setPicture(ImageEmbleme(n));
    }
    if (InfoUrgenteAAfficher) {
        const QObject *cloche = f.objectIfAny("Imgnotif");
        imageCloche(f, !(cloche && Forms::tag(cloche) == QStringLiteral("1")));
    }
}

void Imgnotif_Click(Forms::Form &f)
{
    if (InfoUrgenteAAfficher)
        f.timer("TimerNotif")->setEnabled(true);
}

void lblTitle_Click(Forms::Form &f)
{
    if (!InfoUrgenteAAfficher)
        return;
    Forms::Timer *t = f.timer("TimerNotif");
    t->setEnabled(false);
    if (Forms::tag(t) == QStringLiteral("1"))
        rendTitre(f);
    Forms::setTag(t, QString());
    MarqueLue(f);
}

void Branche(Forms::Form &f)
{
    f.onTimer("TimerNotif", [&f] { TicScroll(f); });
    f.onTimer("Timer1", [&f] { TicSeconde(f); });
    f.onClick("lblTitle", [&f](int) { lblTitle_Click(f); });
}

} // namespace Notifications

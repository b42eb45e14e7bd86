/*
 * Counts the films by rating, 0 to 5, and draws the result in a panel of six rows, each with
 * stars, a bar with its percentage and a count. Opening runs the closing routine first, then
 * counts, and shows the panel only when at least one film has a usable rating. The row controls
 * are created at each opening and removed at each closing, so both routines must build the same
 * names from the same roots and numbers.
 */
#include "StatsNotes.h"

#include "Base.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Forms.h"
#include "Pictures.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QLabel>
#include <QPalette>

namespace StatsNotes {

// The statement leaves out empty and null ratings. Grouping is on the stored text but the slot is
// chosen from the trimmed text, so "3" and " 3" come as two rows and add up in the same slot. The
// total covers only the six slots, which makes it the right divisor for the shares.
Comptes Compte(Dao::Database &base)
{
    Comptes c;
    auto rs = base.openRecordset(
        QStringLiteral("select note,Count([note]) AS cpt from movie where note<>'' group by note order by note"),
        Dao::RecordsetType::Snapshot);
    for (; rs->hasCurrent(); rs->moveNext()) {
        const QString note = rs->value(QStringLiteral("note")).toString().trimmed();
        const auto n = qint32(rs->value(QStringLiteral("cpt")).toLongLong());
        bool ok = false;
        const int i = note.toInt(&ok);
        // A rating typed elsewhere ("7", "x") would index past the six counts: it is set apart.
        if (ok && i >= 0 && i <= 5 && note.size() == 1) {
            c.parNote[size_t(i)] += n;
            c.total += n;
        } else {
            c.horsBornes += n;
        }
    }
    return c;
}

// The division truncates: 2 of 3 gives 66%, 1 of 200 gives 0%, and the six shares may add up to
// less than 100. The product is taken in 64 bits because a count times 100 can exceed 32 bits.
QString Pourcentage(qint32 c, qint32 t)
{
    if (c == 0 || t <= 0)
        return QStringLiteral("0%");
    return QString::number(qint64(c) * 100 / t) + QLatin1Char('%');
}

namespace {

QString nom(const char *racine, int n)
{
    return QString::fromLatin1(racine) + QString::number(n);
}

} // namespace

void StatsEtoiles(Forms::Form &f)
{
    using namespace Forms;
    if (!Videotheque::BaseFilms)
        return;
    // Removes the rows of an earlier opening before their names are used again, and leaves the
    // panel hidden if the count below ends in the message.
    StatsEtoilesFerme(f);
    const Comptes c = Compte(*Videotheque::BaseFilms);
    if (c.total == 0) {
        Dialogues::MsgBox(QStringLiteral("  Statistiques indisponibles. Aucun film noté.  "), Dialogues::vbInformation,
                          QStringLiteral("Statistiques des notations"), &f);
        return;
    }
    QWidget *panneau = f.control("StatEtoiles");
    const QWidget *etoile = f.control("Etoiles", 0);
    // Centres the panel on a width of five stars: with stars 300 wide, it starts 1875 to the left
    // of the first one.
    Forms::move(panneau, Forms::left(etoile) - (5250 - 5 * Forms::width(etoile)) / 2, Forms::top(etoile), 5250, 3165);
    panneau->setAutoFillBackground(true);
    QPalette fond = panneau->palette();
    fond.setColor(QPalette::Window, QColor(236, 233, 216));
    panneau->setPalette(fond);

    // Unlike the rows, this label outlives a closing, so it is created once and only its text
    // changes.
    if (!f.hasControl("statsLabel1"))
        f.addControl({Kind::Label, "statsLabel1", -1, 0, 285, 0, 195, nullptr, {"Tahoma", 8.25, true},
                      {.fore = qRgb(192, 0, 0), .container = "StatEtoiles", .style = Style::Transparent | Style::AutoSize}});
    auto *titre = f.ctl<QLabel>("statsLabel1");
    titre->setText(QStringLiteral("(sur ") + QString::number(c.total) + QStringLiteral(" films notés)"));
    // The width must follow the new text before it is used to centre the label.
    titre->adjustSize();
    Forms::setLeft(titre, (Forms::width(panneau) - Forms::width(titre)) / 2);

    const QPixmap allumee = Forms::Pays().picture(QStringLiteral("Image8"), 0);
    const QPixmap eteinte = Forms::Pays().picture(QStringLiteral("Image8"), 1);
    int y = 300;
    for (int r = 1; r <= 6; ++r) {
        y += 300;
        // Row r stands for the rating r - 1. Star numbers run on from row to row: 2 to 6 in the
        // first, 27 to 31 in the last.
        const int debut = 5 * (r - 1) + 1;
        for (int p = 1; p <= 5; ++p) {
            const QString n = nom("StatsTmp1", debut + p);
            f.addControl({Kind::Image, qPrintable(n), -1, 300 + p * 300, y, 300, 300, nullptr, {},
                          {.container = "StatEtoiles", .style = Style::Stretch}});
            // The fourth row, for a rating of 3, has three lit stars and two unlit ones.
            f.ctl<PictureBox>(n)->setPicture(p <= r - 1 ? allumee : eteinte);
        }
        const qint32 compte = c.parNote[size_t(r - 1)];
        const QString nb = nom("StatsTmp2", r);
        f.addControl({Kind::ProgressBar, qPrintable(nb), -1, 300 + 6 * 300 + 450, y + 60, 2000, 180, nullptr, {},
                      {.container = "StatEtoiles", .min = 0, .max = 1}});
        auto *barre = f.ctl<TextProgressBar>(nb);
        // Dark red, its share written in white over it (and in the bar's red where it does not
        // reach, so that a small share still reads).
        barre->setBarColour(QColor(128, 0, 0));
        QPalette palette = barre->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
        barre->setPalette(palette);
        // All six bars share the total as their maximum, so their lengths compare directly. It
        // replaces the maximum of 1 given at creation before the value is set.
        barre->setRange(0, c.total);
        barre->setValue(compte);
        barre->setText(Pourcentage(compte, c.total));
        const QString nl = nom("StatsTmp3", r);
        f.addControl({Kind::Label, qPrintable(nl), -1, Forms::left(barre) + 2000 + 100, y + 60, 0, 195, nullptr,
                      {"Tahoma", 8.25, true},
                      {.fore = qRgb(0, 0, 128), .container = "StatEtoiles", .style = Style::Transparent | Style::AutoSize}});
        auto *l = f.ctl<QLabel>(nl);
        l->setText(QString::number(compte));
        Forms::fitToRoom(l); // every digit, within the panel
    }
    Forms::setVisible(panneau, true);
    panneau->raise();
    f.control("ButtonEx1", 2)->setFocus();
}

// Can be called at any time, even twice or before a first opening, since each control is looked up
// before it is touched. The bound of 31 is the last star's number and must follow any change to
// the rows or stars.
void StatsEtoilesFerme(Forms::Form &f)
{
    for (int n = 1; n <= 31; ++n)
        if (f.hasControl(nom("StatsTmp1", n)))
            f.removeControl(nom("StatsTmp1", n));
    for (int r = 1; r <= 6; ++r)
        for (const char *racine : {"StatsTmp2", "StatsTmp3"})
            if (f.hasControl(nom(racine, r)))
                f.removeControl(nom(racine, r));
    if (QWidget *panneau = f.controlIfAny("StatEtoiles"))
        Forms::setVisible(panneau, false);
}

} // namespace StatsNotes

/*
 * Gives a program its name, icon and version, then sets the language of Qt's dialogs and the
 * handling of modal windows.
 */
#include "Lancement.h"

#include "Dialogues.h"
#include "Forms.h"
#include "WindowServices.h"

#include <QApplication>

void PrepareProgramme(const QString &nom, const QString &icone, const QString &version)
{
    QApplication::setApplicationName(nom);
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    Forms::setProgramIcon(icone);
    // Programs that pass no version, such as the help window, leave Qt's value untouched.
    if (!version.isEmpty())
        QApplication::setApplicationVersion(version);
    Dialogues::TraduitDialoguesQt();
    Forms::keepModalsInFront();
}

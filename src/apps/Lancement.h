#pragma once

#include <QString>

// What each program sets once its application object exists: its name, the settings' owner, its
// icon and version (when it has one), and French as the language of Qt's own windows (dates,
// month names, the texts of the choosers and dialogs).
void PrepareProgramme(const QString &nom, const QString &icone, const QString &version = {});

#pragma once

#include <QString>
#include <QStringList>

// The start of the maintenance program: its settings, then either the unattended job of a
// command word (the job's marker file is the only answer to the main program) or its window.
namespace Tools {

enum class Commande { Aucune, Sauvegarde, Regeneration, Exportation };

// The command line, trimmed of blanks, compared exactly with "ovrinsav", "ovrinregen" and
// "ovrinexport"; anything else opens the window.
Commande CommandeDe(const QStringList &arguments);

// Runs the program from its arguments (without the program's name); the exit code.
int Demarre(const QStringList &arguments);

// Plugs the folder's windows into the buttons of frmTools.
void EnregistreFenetresOutils();

// The unattended jobs, on the settings already read. Each ends what it started.
int SauvegardeAuto();
int RegenerationCommande(bool exportation);

} // namespace Tools

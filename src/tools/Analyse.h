#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Dao {
class Database;
}

// The comparison of a media folder with the file names the films of a base reference: the
// files no film references, and the references whose file the folder lacks.
namespace Tools {

enum class ModeAnalyse { Images = 1, Musiques = 2 };

// The file types of a mode, as extensions in capitals ("JPG", "JPEG", ...).
QStringList ExtensionsAnalyse(ModeAnalyse mode);
// The number of files of the mode's types in the folder.
int CompteFichiersAnalyse(ModeAnalyse mode, const QString &dossier);

struct ResultatAnalyse
{
    int references = 0;        // references read, before duplicates are removed
    int distinctes = 0;        // distinct references
    QStringList nonReferences; // files of the folder no film references, in name order
    QStringList manquantes;    // references whose file the folder lacks, in name order
    bool arretee = false;      // stopped by the user
};

// The stages the window shows; `pourcent` 0..100. Returning false stops the analysis.
using SuiviAnalyse = std::function<bool(int etape, int pourcent)>;

// Reads the references of the films (trimmed; in picture mode a stored "MOVET.BMP" is none),
// then scans the folder: a file is taken when its extension is one of the mode's (".jpeg" among
// the pictures) and, in picture mode, its name does not begin with "MOVET". Names are compared
// without regard to case. Without `lister`, the unreferenced files are not collected.
ResultatAnalyse AnalyseRepertoire(Dao::Database &db, ModeAnalyse mode, const QString &dossier, bool lister,
                                  const SuiviAnalyse &suivi = {});

} // namespace Tools

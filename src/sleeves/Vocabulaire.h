#pragma once

#include <QString>

// The support vocabulary of the program's string table: the words the sleeves print for the
// codes a `k7` row keeps (a tape's source, system, format, sound and version; a disc's sound,
// system, picture format, resolution and languages). Entry base + code of each list.
namespace Jaquettes {

enum class Liste {
    SourceK7 = 1,       // 1 to 3
    SystemeK7 = 4,      // 4 to 6
    FormatK7 = 7,       // 7 to 14
    SonK7 = 15,         // 15 to 21
    VersionK7 = 22,     // 22 and 23
    SystemeDVD = 50,    // 50 to 54
    SonDVD = 55,        // 55 to 61
    Langue = 81,        // 81 to 97
    FormatDVD = 98,     // 98 to 103
    FormatHD = 140,     // 140 to 146
    SonHD = 150,        // 150 to 158
    ResolutionHD = 160, // 160 to 167
};

// The entry of the string table, empty when the table has none.
QString Chaine(int entree);

// The word of a code stored as text ("5", " 05"): the entry base + code when the code lies
// within its own list, and the empty text for an empty code or one outside the list, so a
// code never prints another list's word.
QString Mot(Liste liste, const QString &code);

// A list of two-digit language codes ("0001") as words joined by ", " ("Français, Anglais"),
// cut to its first 50 characters; an empty text for a field shorter than two characters. An
// unknown code adds nothing.
QString Langues(const QString &codes);

} // namespace Jaquettes

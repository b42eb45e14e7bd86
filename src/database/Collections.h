#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The list of the user's collections, as the settings window and the new-film window show it.
namespace Videotheque {

enum class FenetreBases {
    Config, // the settings window: every collection, the active one selected
    Newmov, // the new-film window: the other collections, then the reference bases, first selected
};

struct ListeDeBases
{
    QStringList elements; // the items of `ListDBCNRAv`, in list order
    int choisi = -1;      // the item to select, -1 for none
};

// One item: display name, 30 blanks, "  |  ", the count and " film"/" films", "  |  ",
// "Sauvegarde : " and the date, 50 blanks, "|" and the base's file name. `nbFilms` below zero
// stands for a base that could not be counted.
QString ElementBase(const QString &nom, long nbFilms, const QString &sauvegarde, const QString &fichier,
                    bool toujoursPluriel = false);

// The items of ElementBase for a list in fixed-pitch letters: each field between the "|" has
// the width of its column's widest, so the "|" of every line stand one under the other. The
// fields read back the same once trimmed.
QStringList EnColonnes(const QStringList &elements);

// Display name and date of the last backup of a descriptor file (".dat"): its fields are
// separated by line ends or commas, quotes around a field dropped, the last pair counting.
// Nothing when it holds no field or cannot be read.
struct Descripteur
{
    QString nom;
    QString sauvegarde;
};
std::optional<Descripteur> LitDescripteur(const QString &chemin);

// The films of a base, opened read-only for the count; -1 when it cannot be opened or counted.
long CompteFilms(const QString &cheminBase);

// The collections of RepData, one per descriptor whose base exists, for the given window. A
// base that cannot be read is still listed, with "base illisible" in place of its count.
ListeDeBases ListeBases(FenetreBases fenetre);

} // namespace Videotheque

#include "Form.h"

namespace Videotheque {

// The reference base to announce: "Brume" when the setting "Base Brume" is "2" (just copied
// into the data folder, the user not told yet), else "Tessel" when "Base Tessel" is, else "".
QString BaseReferenceAAnnoncer();

} // namespace Videotheque

// The notice, shown once at start, that a reference base joined the list of collections. Its
// load writes "1" into the setting of the base it announces; the other one, when it waits too,
// is announced at the next start.
class BDDTesselBrume : public Forms::Form
{
public:
    BDDTesselBrume();

    QString baseAnnoncee() const { return m_base; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    QString m_base;
};

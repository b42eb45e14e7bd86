#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>

namespace Dao {
class Database;
}

// The films of a sleeve of three to twelve films: the titles handed over by the opener, their
// order on the sleeve (by the arrows, or a title dropped on a quarter of the preview), and each
// film's support data as the drawings print it.
namespace Jaquettes {

// A film's support on the sleeve: its disc or tape number ("0" for a row without number, empty
// when the film has no such support), its colourised-copy flag ("1" or "0") and its line.
struct SupportJaqMulti {
    QString sNumSupport;
    QString sRepaint;
    QString sInfosSupport;
};

// The support data of `titre` (stored form). A disc sleeve passes its medium's support code
// `iSupport` (5 DVD, 6 DVD HD, 7 Blu-Ray): the film's row of that code counts ("Original - DTS",
// "1080p - Dolby TrueHD"). A tape sleeve passes 0 and the film's `k7` field: its tape of that
// version counts ("Copie - Pal - VHS - Mono - VN Location 12 € 1990"); a film whose field names
// no tape version takes its tapes of either version, never a row of another kind. The last
// counting row in index order gives the data.
SupportJaqMulti RecupInfosK7(Dao::Database &base, const QString &titre, int iSupport, const QString &versionK7 = {});

// The titles of entries 1 to `dernier` of the opener's array, empty entries left out.
QStringList TitresChoisisDe(const std::array<QString, 13> &titres, int dernier);

// The titles of `titres` the film table does not hold.
QStringList TitresAbsents(Dao::Database &base, const QStringList &titres);

// The place (1 to 4) of a drop at `point` on a preview box of size `boite`: right half 1 above
// the middle line, 2 on or below it; left half 3 and 4. 0 on the vertical middle line.
int PlaceDepot(const QSizeF &boite, const QPointF &point);

// Moves `titre` of `liste` to `place` (1 = first); a place past the end puts it last. Returns
// the film's new row, or -1 when the title is not one of the list's (nothing changes).
int DeplaceVersPlace(QStringList &liste, const QString &titre, int place);

// Moves row `ligne` one place down (`sens` 1) or up (-1); returns the new row, or -1 when it
// cannot move.
int DeplaceDUnCran(QStringList &liste, int ligne, int sens);

} // namespace Jaquettes

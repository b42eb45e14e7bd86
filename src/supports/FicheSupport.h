#pragma once

// The support record: one `k7` row holds one film on one physical support (tape, video CD,
// DVD, DVD HD, Blu-Ray). This header gives the row as a value, the facts of each kind, the
// number series, the automatic numbering and the saves, each save in one transaction.
#include "Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace Videotheque::supports {

// Kinds of support, named by their `k7.id` (the CodeSupport).
inline const QString K7VF = QStringLiteral("1");
inline const QString K7VO = QStringLiteral("2");
inline const QString CdvVF = QStringLiteral("3");
inline const QString CdvVO = QStringLiteral("4");
inline const QString Dvd = QStringLiteral("5");
inline const QString DvdHD = QStringLiteral("6");
inline const QString BluRay = QStringLiteral("7");

inline bool EstK7(const QString &id)
{
    return id == K7VF || id == K7VO;
}
inline bool EstCdv(const QString &id)
{
    return id == CdvVF || id == CdvVO;
}
inline bool EstDisque(const QString &id)
{
    return id == Dvd || id == DvdHD || id == BluRay;
}

// What is fixed for one kind.
struct Genre
{
    QStringList ids;        // the codes of the kind: both versions of a tape or video CD
    QString drapeau;        // the film's flag column in `movie`
    int limite = 1;         // films on one support
    bool avecOrdre = false; // the rows carry the film's place on the support
    short renumerotation = 0; // the kind as the order routines name it, 0 for none
};

// The facts of the kind of `id`; a code of no kind is a programming error (asserted), the
// DVD facts are given.
const Genre &GenreDe(const QString &id);

// The kind's word in the editors' texts: "K7", "CDV", "DVD", "DVD HD" or "Blu-Ray".
QString NomSupport(const QString &id);

// The title of the warnings that refuse a support's number or a full support, in the
// editors and in the disc panel alike.
QString TitreVerification();

// The column that holds the number of a support of kind `id` in the current series
// (NumDVDHDSepares, NumBluRaySepares): `num`, `numcdv`, `numdvd`, `numdvdhd` or `numdvdbr`.
QString ColonneDe(const QString &id);
// Every number column of the table.
const QStringList &ColonnesNumero();

// A row of `k7` as a value. Codes are the 0-based items of the editors' lists.
struct FicheSupport
{
    QString titre;
    QString id = Dvd;
    int numero = 0; // in the kind's column; 0: no number
    int ordre = 1;
    int zone = 0;
    int source = 0, stereo = 0, ld = 0, formats = 0, systeme = 0;
    QString typeK7, prix, achat, bonus1, bonus2;
    QString langues, soustitres;
    QString coffret = QStringLiteral("0"), coffretNb = QStringLiteral("1"), face = QStringLiteral("0");
    bool repaint = false, en3D = false, en4K = false;
    int notec = 10;
    QString dtajout;

    // What an editor proposes for a new support of `id` (today's date bought).
    static FicheSupport Nouvelle(const QString &titre, const QString &id);
};

// The film's row of kind `id` (either code of a tape or video CD), or nothing.
std::optional<FicheSupport> LitSupport(Dao::Database &db, const QString &titre, const QString &id);

// A film's place on its support as the lists write it: on two digits ("01") for a DVD HD or a
// Blu-Ray, as it is for the other kinds.
QString OrdreAffiche(const QString &id, int ordre);

// The films of support `numero` of kind `id`: "ordre - titre" in their order (an empty order
// shows as 1, the order written by OrdreAffiche); none for the number 0.
QStringList FilmsDuSupport(Dao::Database &db, const QString &id, int numero);

// A film on a numbered support of a kind.
struct PlaceSupport
{
    int numero = 0;
    int ordre = 1; // an empty order reads 1
    QString titre;
};
// Every film on a numbered support of the kind of `id`, read in the column of the series in
// use: by number and place, or by title.
QList<PlaceSupport> PlacesDuGenre(Dao::Database &db, const QString &id, bool parTitre);

// The purchase text read strictly: "dd/mm/yyyy", or a French month name and a 4-digit year
// (the first of that month); nothing for any other text.
std::optional<QDate> DateAchat(const QString &texte);
// The seconds from 01/01/1970 00:00 to that date, as `dtajout` holds them; empty when the text
// is no date.
QString SecondesAchat(const QString &texte);

// A typed support number: digits only, 0 to 32767 (what the 16-bit columns hold).
std::optional<int> NumeroSaisi(const QString &texte);

// Languages as stored: the selected items' two-digit numbers run together, and back.
QString CodeLangues(const QList<int> &items);
QList<int> ItemsLangues(const QString &code);

inline constexpr int NumeroMaximum = 32767;

// The automatic number of column `colonne`: the highest plus 1, after offering the first
// number of each gap ("Numérotation automatique" questions through Dialogues). Every row of
// the table takes part whatever its kind (0 where it has no number). 0 when the series is full.
int NumeroAutomatique(Dao::Database &db, const QString &colonne, QWidget *parent = nullptr);

// What an editor asks the save to do.
struct Demande
{
    FicheSupport fiche;       // the values typed; `numero` is the number typed
    bool automatique = false; // "Numérotation automatique" ticked
    int numeroAvant = 0;      // the film's number on this support when the editor showed it
    int ordreAvant = 0;       // its order then
    bool ordreImpose = false; // an order chosen in the panel: fiche.ordre
};

// What the save did.
struct Resultat
{
    bool enregistre = false;
    int numero = 0;
    int ordre = 0;
    QString message; // the closing message (or the refusal told)
};

// The save of a support of the current film (TitreEnCours), on BaseFilms: the number, the
// limit of films on the support, the row, the film's flag, `vu` and stamp, and the orders of
// the supports the film leaves or joins, in one transaction. Refusals (no number, a full
// support, a number taken, a read-only base, an error of the base) are told through Dialogues
// and leave the base as it was. Sets SupportsModifies on success and tells the message.
Resultat Enregistre(const Demande &demande, QWidget *parent = nullptr);

// The closing message of a save.
QString MessageEnregistrement(const QString &id, int numero, int ordre);

// Moves the film's place: the other films of support `numero` of kind `id` at `depart` and
// after take depart + 1, depart + 2 ... in their present order (depart 0 closes the support up
// without the film). Within the caller's transaction; nothing for the number 0.
void RenumeroteSupport(Dao::Database &db, const QString &id, int numero, int depart, const QString &titre);

// Switches DVD HD (`id` "6") or Blu-Ray ("7") to a series of its own, keeping the numbers or
// renumbering from 1, in one transaction. Does nothing on a read-only base.
void PasseEnSerieSeparee(Dao::Database &db, const QString &id, bool garderNumeros);
// The same after the three questions; true when the switch was made.
bool ProcNumSeparee(const QString &id, QWidget *parent = nullptr);
// Reads the series in use of both kinds into NumDVDHDSepares and NumBluRaySepares.
void LitSeries();

} // namespace Videotheque::supports

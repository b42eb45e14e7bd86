#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace Dao {
class Database;
}

// Who has borrowed which medium of which film: the rows of `histopret` (one per lending, kept
// as history after the return), the address book `adresse` and the film's flag `movie.pret`.
// Every window of the loans writes them through these routines, so the rules hold everywhere:
// at most one open row per film and medium, the flag "1" while a row of the film is open.
namespace Videotheque::prets {

// The medium of a loan (`CodePretSupport`), 1 tape ... 6 video file: every loop over the
// media of a film runs in this order.
constexpr int PremierSupport = 1, DernierSupport = 6;

// The flag of `movie` that says the film has medium `code` ("k7", "cdv", "dvd", "dvdhd",
// "dvdbr", "divx"); empty outside 1 to 6.
QString DrapeauSupport(int code);

// One loan as a list shows it: the stored title, " {", the medium's word and "}".
QString TexteElement(const QString &titre, int code);

struct Element
{
    QString titre;
    int code = 0;
};
// An item read back by its tag; nothing when no tag of 1 to 6 is in it.
std::optional<Element> LitElement(const QString &texte);

// A name as the address book and the loans compare it: without blanks at either end.
QString NomNormalise(const QString &nom);

struct PretOuvert
{
    QString nom;
    QDate date;
};

// The open row of medium `code` of film `titre`, whatever `movie.pret` says.
std::optional<PretOuvert> PretEnCours(Dao::Database &db, const QString &titre, int code);

// Whether the film has the medium (its flag "1" or "2"); false for a film not in the base.
bool FilmALeSupport(Dao::Database &db, const QString &titre, int code);

// The media of the film that are out, as the lending window and the badge read them: only
// when `movie.pret` is "1".
std::vector<int> SupportsSortis(Dao::Database &db, const QString &titre);

// The media the film has and that are not out.
std::vector<int> SupportsLibres(Dao::Database &db, const QString &titre);

// A film as the lending side sees it: the media it has and, per medium, its open loan. The
// loans are read from the rows whatever `movie.pret` says, so a medium left out under a flag
// that says "at home" is never offered again. Indexed by code, 0 unused.
struct SupportsFilm
{
    QString titre; // as stored
    std::array<bool, DernierSupport + 1> possede{};
    std::array<std::optional<PretOuvert>, DernierSupport + 1> sorti;

    // Media the film has and that are not out, in code order.
    std::vector<int> libres() const;
    // Media out, flagged or not, in code order.
    std::vector<int> sortis() const;
    int nombrePossedes() const;
};

// The film `titre` (blanks at either end ignored); nothing when no film has that title.
std::optional<SupportsFilm> LitSupportsFilm(Dao::Database &db, const QString &titre);

// Whether any film is on loan (`movie.pret` "1").
bool UnFilmEnPret(Dao::Database &db);

// Rows with `h_encours` "1".
long NombrePretsEnCours(Dao::Database &db);

enum class ResultatPret {
    Ajoute,      // a new open row
    DejaSorti,   // the medium was already out: its first borrower keeps it
    FilmInconnu, // no film of that title: nothing written
    SansSupport, // the film has not that medium: nothing written
};

// Lends medium `code` of film `titre` to `nom` on `date`: the film is marked on loan, then a
// row is added unless the medium is already out.
ResultatPret Prete(Dao::Database &db, const QString &titre, int code, const QString &nom, QDate date);

// Returns medium `code` of film `titre` on `date`; the film is no longer on loan once its last
// open row is closed. False when the medium was not out (nothing written).
bool Rend(Dao::Database &db, const QString &titre, int code, QDate date);

// The open loans of a borrower, in title order then medium order.
std::vector<Element> PretsOuverts(Dao::Database &db, const QString &nom);

// The borrower who has a medium of the film out (the first open row), if any.
std::optional<QString> EmprunteurDuFilm(Dao::Database &db, const QString &titre);

// The names of the address book, in name order.
QStringList Emprunteurs(Dao::Database &db);

// Whether `nom` is in the address book.
bool EmprunteurExiste(Dao::Database &db, const QString &nom);

// A borrower's card: name, three address lines, postcode and town, home, office and mobile
// telephones, in the order of `ChampsEmprunteur`.
using FicheEmprunteur = std::array<QString, 8>;
extern const char *const ChampsEmprunteur[8];

// The card of `nom` (compared without blanks at either end); nothing when not in the book.
std::optional<FicheEmprunteur> LitEmprunteur(Dao::Database &db, const QString &nom);

// Adds the card, its name stored without blanks at either end; false (nothing written) when
// the name is empty or already in the book.
bool AjouteEmprunteur(Dao::Database &db, const FicheEmprunteur &fiche);

enum class ResultatModification {
    Modifie,   // the card rewritten, the history under the new name
    Reuni,     // the new name was another borrower's: the two are one now
    Inconnu,   // `ancien` is not in the book: nothing written
};

// The card of `ancien` receives `fiche`, the history follows a new name. When the new name is
// already another borrower's the caller has asked first: the two become one as with
// `RenommeEmprunteur` and the other borrower's card stays. One transaction.
ResultatModification ModifieEmprunteur(Dao::Database &db, const QString &ancien, const FicheEmprunteur &fiche);

// The borrower `ancien` takes the name `nouveau`, with their whole history. When `nouveau` is
// already a borrower the caller has asked first: the two become one (the address of
// `nouveau` stays, `ancien`'s row goes). One transaction.
void RenommeEmprunteur(Dao::Database &db, const QString &ancien, const QString &nouveau);

// Deletes the borrower and their history; false (nothing deleted) while a medium is out.
bool SupprimeEmprunteur(Dao::Database &db, const QString &nom);

// Deletes the borrower's closed loans; the open ones stay.
void EffaceHistorique(Dao::Database &db, const QString &nom);

// The borrower's loans, newest first: the loan date, " - (en cours) - " for a medium still out
// or " au ", the return date and " - ", then the loan's item text.
QStringList HistoriqueEmprunteur(Dao::Database &db, const QString &nom);

} // namespace Videotheque::prets

/*
 * Keeps the lending records consistent across three tables: histopret with one row per loan,
 * adresse with the borrowers, and movie with its media flags and its loan flag. Small query
 * helpers at the top feed the readers, which answer what a film has, what is out and who holds it.
 * Prete and Rend change the loan rows and movie.pret together, and the borrower routines do the
 * same for names and history, each inside one transaction. Borrowers are linked to their loans by
 * name alone, so names are trimmed on both sides of each comparison and a rename must also rewrite
 * histopret.
 */
#include "Prets.h"

#include "Basic.h"
#include "Database.h"
#include "LibellesSupports.h"
#include "Recordset.h"
#include "Transaction.h"

#include <algorithm>

namespace Videotheque::prets {

namespace {

// Both arrays are indexed by code - 1 and must keep the same order: code 3 gives "dvd" and
// "{DVD}". The names in Drapeaux are also columns of movie that film() has to select.
const char *const Drapeaux[] = {"k7", "cdv", "dvd", "dvdhd", "dvdbr", "divx"};
const char *const Balises[] = {"{K7}", "{CDV}", "{DVD}", "{DVDHD}", "{DVDBR}", "{DIVX}"};

bool valide(int code) { return code >= PremierSupport && code <= DernierSupport; }

QString codeTexte(int code) { return QString::number(code); }

std::unique_ptr<Dao::Recordset> requete(Dao::Database &db, const QString &sql, const Dao::Params &params)
{
    return db.openRecordset(sql, Dao::RecordsetType::Snapshot, params);
}

// The film's row, its flags read as text; nothing when no film has that title.
std::unique_ptr<Dao::Recordset> film(Dao::Database &db, const QString &titre)
{
    // The columns must include pret and every name in Drapeaux, since callers read the flags from
    // this row by name.
    auto rs = requete(db, QStringLiteral("SELECT titre, pret, k7, cdv, dvd, dvdhd, dvdbr, divx FROM movie WHERE titre = ?"),
                      {titre});
    if (!rs->hasCurrent())
        return nullptr;
    return rs;
}

// Needs a code from 1 to 6: outside that range DrapeauSupport gives an empty column name, so
// callers check valide first or loop over the range.
bool aLeSupport(Dao::Recordset &film, int code)
{
    const QString v = Basic::Trim(film.value(DrapeauSupport(code)).toString());
    return v == QLatin1String("1") || v == QLatin1String("2");
}

} // namespace

QString DrapeauSupport(int code)
{
    return valide(code) ? QString::fromLatin1(Drapeaux[code - 1]) : QString();
}

QString TexteElement(const QString &titre, int code)
{
    return titre + QStringLiteral(" {") + LibelleSupportPret(qint16(code), 0).toString() + QLatin1Char('}');
}

std::optional<Element> LitElement(const QString &texte)
{
    // The search runs on an upper-case copy so that "{dvd}" is found too, while the title is cut
    // from the text as given. "Alien {dvd}" has its tag at position 6 and gives the title "Alien"
    // with code 3.
    const QString haut = texte.toUpper();
    for (int code = PremierSupport; code <= DernierSupport; ++code) {
        // The closing brace is part of the tag, so "{DVD}" does not match inside "{DVDHD}". With
        // several tags in the text the lowest code wins, wherever it stands.
        const qsizetype i = haut.indexOf(QLatin1String(Balises[code - 1]));
        if (i >= 0)
            return Element{Basic::Trim(texte.left(i)), code};
    }
    return std::nullopt;
}

QString NomNormalise(const QString &nom)
{
    return Basic::Trim(nom);
}

std::optional<PretOuvert> PretEnCours(Dao::Database &db, const QString &titre, int code)
{
    // The medium is compared as text, hence codeTexte. The title has to be the stored one, as no
    // trimming is done here.
    auto rs = requete(db,
                      QStringLiteral("SELECT h_nom, h_date FROM histopret WHERE h_titre = ? AND h_type_support = ? "
                                     "AND h_encours = '1'"),
                      {titre, codeTexte(code)});
    if (!rs->hasCurrent())
        return std::nullopt;
    return PretOuvert{rs->value(QStringLiteral("h_nom")).toString(), rs->value(QStringLiteral("h_date")).toDateTime().date()};
}

bool FilmALeSupport(Dao::Database &db, const QString &titre, int code)
{
    auto f = film(db, titre);
    // The order of the tests matters: the film must exist and the code be valid before the flag
    // column is read.
    return f && valide(code) && aLeSupport(*f, code);
}

std::vector<int> SupportsSortis(Dao::Database &db, const QString &titre)
{
    std::vector<int> sortis;
    auto f = film(db, titre);
    // A film whose flag is not "1" is answered without looking at histopret at all.
    if (!f || Basic::Trim(f->value(QStringLiteral("pret")).toString()) != QLatin1String("1"))
        return sortis;
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        if (PretEnCours(db, titre, code))
            sortis.push_back(code);
    return sortis;
}

std::vector<int> SupportsLibres(Dao::Database &db, const QString &titre)
{
    std::vector<int> libres;
    auto f = film(db, titre);
    if (!f)
        return libres;
    // What is out comes from SupportsSortis and so depends on movie.pret; SupportsFilm::libres
    // answers from the loan rows instead.
    const std::vector<int> sortis = SupportsSortis(db, titre);
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        if (aLeSupport(*f, code) && std::find(sortis.begin(), sortis.end(), code) == sortis.end())
            libres.push_back(code);
    return libres;
}

std::vector<int> SupportsFilm::libres() const
{
    std::vector<int> codes;
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        if (possede[std::size_t(code)] && !sorti[std::size_t(code)])
            codes.push_back(code);
    return codes;
}

std::vector<int> SupportsFilm::sortis() const
{
    std::vector<int> codes;
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        if (sorti[std::size_t(code)])
            codes.push_back(code);
    return codes;
}

int SupportsFilm::nombrePossedes() const
{
    // Slot 0 is counted as well, but LitSupportsFilm fills from code 1 and leaves it false.
    return int(std::count(possede.begin(), possede.end(), true));
}

std::optional<SupportsFilm> LitSupportsFilm(Dao::Database &db, const QString &titre)
{
    auto f = film(db, Basic::Trim(titre));
    if (!f)
        return std::nullopt;
    SupportsFilm s;
    // The loans are looked up with the title as stored, not as typed, because h_titre is compared
    // exactly.
    s.titre = f->value(QStringLiteral("titre")).toString();
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        s.possede[std::size_t(code)] = aLeSupport(*f, code);
    auto rs = requete(db,
                      QStringLiteral("SELECT h_nom, h_date, h_type_support FROM histopret WHERE h_titre = ? "
                                     "AND h_encours = '1' ORDER BY rowid"),
                      {s.titre});
    for (; rs->hasCurrent(); rs->moveNext()) {
        const int code = Basic::Trim(rs->value(QStringLiteral("h_type_support")).toString()).toInt();
        // Rows come in rowid order and the first open one for a medium is kept, so a later
        // duplicate does not replace the borrower. Codes outside 1 to 6 are skipped, as they would
        // index past the array.
        if (valide(code) && !s.sorti[std::size_t(code)])
            s.sorti[std::size_t(code)] = PretOuvert{NomNormalise(rs->value(QStringLiteral("h_nom")).toString()),
                                                    rs->value(QStringLiteral("h_date")).toDateTime().date()};
    }
    return s;
}

bool UnFilmEnPret(Dao::Database &db)
{
    return requete(db, QStringLiteral("SELECT titre FROM movie WHERE pret = '1'"), {})->hasCurrent();
}

long NombrePretsEnCours(Dao::Database &db)
{
    // Count(*) without grouping returns exactly one row, even for an empty table, so the value is
    // read without testing hasCurrent.
    return long(requete(db, QStringLiteral("SELECT Count(*) AS n FROM histopret WHERE h_encours = '1'"), {})
                    ->value(QStringLiteral("n"))
                    .toLongLong());
}

ResultatPret Prete(Dao::Database &db, const QString &titre, int code, const QString &nom, QDate date)
{
    auto f = film(db, titre);
    if (!f)
        return ResultatPret::FilmInconnu;
    // A row for a medium the film has not would be a loan nobody can see nor return.
    if (!valide(code) || !aLeSupport(*f, code))
        return ResultatPret::SansSupport;
    // The stored title is copied out before the recordset is released, and both writes use it so
    // that histopret and movie hold the same text.
    const QString stocke = f->value(QStringLiteral("titre")).toString();
    f.reset();
    Dao::Transaction t(db);
    // The flag is set before the check for an open row and is committed in both outcomes. A medium
    // that was already out under a flag "0" therefore gets its film marked as on loan again,
    // although the result is DejaSorti.
    db.execute(QStringLiteral("UPDATE movie SET pret = '1' WHERE titre = ?"), {stocke}, Dao::FailOnError);
    ResultatPret r = ResultatPret::DejaSorti;
    if (!PretEnCours(db, stocke, code)) {
        // The return date is not given here; Rend fills it when the loan is closed.
        db.execute(QStringLiteral("INSERT INTO histopret (h_titre, h_nom, h_date, h_type_support, h_encours) "
                                  "VALUES (?, ?, ?, ?, '1')"),
                   {stocke, NomNormalise(nom), cv::Value(date), codeTexte(code)}, Dao::FailOnError);
        r = ResultatPret::Ajoute;
    }
    t.commit();
    return r;
}

bool Rend(Dao::Database &db, const QString &titre, int code, QDate date)
{
    Dao::Transaction t(db);
    // Closes every open row of this medium, and the number of rows changed tells whether it was
    // out. The title is used as passed, so it must be the stored one.
    const long fermes = db.execute(QStringLiteral("UPDATE histopret SET h_encours = '0', h_date_retour = ? "
                                                  "WHERE h_titre = ? AND h_type_support = ? AND h_encours = '1'"),
                                   {cv::Value(date), titre, codeTexte(code)}, Dao::FailOnError);
    if (fermes == 0)
        return false;
    // Checked after the closing, within the same transaction. With media 1 and 3 out, returning 3
    // still finds the row of 1 and the flag stays "1"; returning 1 then finds none and clears it.
    const bool encoreSortis =
        requete(db, QStringLiteral("SELECT h_titre FROM histopret WHERE h_titre = ? AND h_encours = '1'"), {titre})
            ->hasCurrent();
    if (!encoreSortis)
        db.execute(QStringLiteral("UPDATE movie SET pret = '0' WHERE titre = ?"), {titre}, Dao::FailOnError);
    t.commit();
    return true;
}

std::vector<Element> PretsOuverts(Dao::Database &db, const QString &nom)
{
    std::vector<Element> prets;
    // The codes are sorted as text, which matches their numeric order because they are single
    // digits.
    auto rs = requete(db,
                      QStringLiteral("SELECT h_titre, h_type_support FROM histopret WHERE Trim(h_nom) = ? "
                                     "AND h_encours = '1' ORDER BY h_titre, h_type_support"),
                      {NomNormalise(nom)});
    for (; rs->hasCurrent(); rs->moveNext())
        prets.push_back({rs->value(QStringLiteral("h_titre")).toString(),
                         rs->value(QStringLiteral("h_type_support")).toString().toInt()});
    return prets;
}

std::optional<QString> EmprunteurDuFilm(Dao::Database &db, const QString &titre)
{
    auto rs = requete(db, QStringLiteral("SELECT h_nom FROM histopret WHERE h_titre = ? AND h_encours = '1' ORDER BY rowid"),
                      {titre});
    if (!rs->hasCurrent())
        return std::nullopt;
    return NomNormalise(rs->value(QStringLiteral("h_nom")).toString());
}

QStringList Emprunteurs(Dao::Database &db)
{
    QStringList noms;
    auto rs = requete(db, QStringLiteral("SELECT a_nom FROM adresse ORDER BY a_nom"), {});
    // Names are returned as stored, outer blanks included; the routines that take a name trim it
    // themselves.
    for (; rs->hasCurrent(); rs->moveNext())
        noms << rs->value(QStringLiteral("a_nom")).toString();
    return noms;
}

bool EmprunteurExiste(Dao::Database &db, const QString &nom)
{
    return requete(db, QStringLiteral("SELECT a_nom FROM adresse WHERE Trim(a_nom) = ?"), {NomNormalise(nom)})->hasCurrent();
}

// The position in this array is the index in FicheEmprunteur: element 0 is the name that the other
// routines use as key. The INSERT and UPDATE statements below list their columns in the same
// order.
const char *const ChampsEmprunteur[8] = {"a_nom", "a_adr1", "a_adr2", "a_adr3", "a_cpville", "a_tel1", "a_tel2", "a_tel3"};

namespace {

// Inside the caller's transaction; true when `de` was merged into another borrower.
bool renomme(Dao::Database &db, const QString &de, const QString &vers)
{
    // A change of case alone, such as "dupont" to "Dupont", is not a merge. If the database
    // compares names without regard to case, the existence test would find the borrower's own row,
    // and the DELETE below would remove it.
    const bool reunis = de.compare(vers, Qt::CaseInsensitive) != 0 && EmprunteurExiste(db, vers);
    if (reunis)
        db.execute(QStringLiteral("DELETE FROM adresse WHERE Trim(a_nom) = ?"), {de}, Dao::FailOnError);
    else
        db.execute(QStringLiteral("UPDATE adresse SET a_nom = ? WHERE Trim(a_nom) = ?"), {vers, de}, Dao::FailOnError);
    // Runs in both cases, so the loans follow the name whether the address row was renamed or
    // dropped. Both names must already be trimmed, as `de` is compared with Trim(h_nom).
    db.execute(QStringLiteral("UPDATE histopret SET h_nom = ? WHERE Trim(h_nom) = ?"), {vers, de}, Dao::FailOnError);
    return reunis;
}

} // namespace

std::optional<FicheEmprunteur> LitEmprunteur(Dao::Database &db, const QString &nom)
{
    auto rs = requete(db, QStringLiteral("SELECT * FROM adresse WHERE Trim(a_nom) = ?"), {NomNormalise(nom)});
    if (!rs->hasCurrent())
        return std::nullopt;
    FicheEmprunteur fiche;
    // Fields are fetched by column name, so the order of the table's own columns does not matter.
    // The name comes back as stored, not trimmed.
    for (std::size_t i = 0; i < fiche.size(); ++i)
        fiche[i] = rs->value(QString::fromLatin1(ChampsEmprunteur[i])).toString();
    return fiche;
}

bool AjouteEmprunteur(Dao::Database &db, const FicheEmprunteur &fiche)
{
    FicheEmprunteur f = fiche;
    f[0] = NomNormalise(f[0]);
    if (f[0].isEmpty())
        return false;
    Dao::Transaction t(db);
    // The test and the insert share one transaction. On a duplicate the method leaves without a
    // commit, having written nothing.
    if (EmprunteurExiste(db, f[0]))
        return false;
    db.execute(QStringLiteral("INSERT INTO adresse (a_nom, a_adr1, a_adr2, a_adr3, a_cpville, a_tel1, a_tel2, a_tel3) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}, Dao::FailOnError);
    t.commit();
    return true;
}

ResultatModification ModifieEmprunteur(Dao::Database &db, const QString &ancien, const FicheEmprunteur &fiche)
{
    const QString de = NomNormalise(ancien), vers = NomNormalise(fiche[0]);
    if (de.isEmpty() || vers.isEmpty())
        return ResultatModification::Inconnu;
    Dao::Transaction t(db);
    if (!EmprunteurExiste(db, de))
        return ResultatModification::Inconnu;
    // On a merge the method ends here: the other borrower's card is kept and the contents of
    // `fiche` are not used. When the names are equal after trimming, renomme is skipped and just
    // the card is rewritten.
    if (de != vers && renomme(db, de, vers)) {
        t.commit();
        return ResultatModification::Reuni;
    }
    // The row is looked up by `vers`, not `de`, because renomme has already changed the name in
    // adresse; with `de` a renamed borrower's new address would be lost.
    db.execute(QStringLiteral("UPDATE adresse SET a_nom = ?, a_adr1 = ?, a_adr2 = ?, a_adr3 = ?, a_cpville = ?, "
                              "a_tel1 = ?, a_tel2 = ?, a_tel3 = ? WHERE Trim(a_nom) = ?"),
               {vers, fiche[1], fiche[2], fiche[3], fiche[4], fiche[5], fiche[6], fiche[7], vers}, Dao::FailOnError);
    t.commit();
    return ResultatModification::Modifie;
}

void RenommeEmprunteur(Dao::Database &db, const QString &ancien, const QString &nouveau)
{
    const QString de = NomNormalise(ancien), vers = NomNormalise(nouveau);
    // Equal names must stop here, since there is nothing to change; empty ones would touch rows
    // without a name.
    if (de.isEmpty() || vers.isEmpty() || de == vers)
        return;
    Dao::Transaction t(db);
    // Unlike ModifieEmprunteur, this does not check that `ancien` is in the address book: loans
    // recorded under that name are renamed even when no card exists.
    renomme(db, de, vers);
    t.commit();
}

bool SupprimeEmprunteur(Dao::Database &db, const QString &nom)
{
    const QString n = NomNormalise(nom);
    Dao::Transaction t(db);
    // An open loan blocks the deletion, because removing its row would leave the film marked as on
    // loan with no row left to return.
    if (requete(db, QStringLiteral("SELECT h_nom FROM histopret WHERE Trim(h_nom) = ? AND h_encours = '1'"), {n})->hasCurrent())
        return false;
    db.execute(QStringLiteral("DELETE FROM adresse WHERE Trim(a_nom) = ?"), {n}, Dao::FailOnError);
    db.execute(QStringLiteral("DELETE FROM histopret WHERE Trim(h_nom) = ?"), {n}, Dao::FailOnError);
    t.commit();
    return true;
}

void EffaceHistorique(Dao::Database &db, const QString &nom)
{
    // The null test is needed because in SQL a null is neither equal to nor different from '1':
    // without it, rows with no h_encours would stay.
    db.execute(QStringLiteral("DELETE FROM histopret WHERE Trim(h_nom) = ? AND (h_encours <> '1' OR h_encours IS NULL)"),
               {NomNormalise(nom)}, Dao::FailOnError);
}

QStringList HistoriqueEmprunteur(Dao::Database &db, const QString &nom)
{
    QStringList lignes;
    auto rs = requete(db,
                      QStringLiteral("SELECT h_titre, h_date, h_date_retour, h_type_support, h_encours FROM histopret "
                                     "WHERE Trim(h_nom) = ? ORDER BY h_date DESC"),
                      {NomNormalise(nom)});
    for (; rs->hasCurrent(); rs->moveNext()) {
        QString ligne = rs->value(QStringLiteral("h_date")).toString();
        // Whether a loan is shown as running depends on h_encours, not on the return date; any
        // value other than "1", null included, takes the " au " form.
        if (rs->value(QStringLiteral("h_encours")).toString() == QLatin1String("1"))
            ligne += QStringLiteral(" - (en cours) - ");
        else
            ligne += QStringLiteral(" au ") + rs->value(QStringLiteral("h_date_retour")).toString() + QStringLiteral(" - ");
        ligne += TexteElement(rs->value(QStringLiteral("h_titre")).toString(),
                              rs->value(QStringLiteral("h_type_support")).toString().toInt());
        lignes << ligne;
    }
    return lignes;
}

} // namespace Videotheque::prets

/*
 * Copies a film base into memory and works out its layout, so that later steps need no open
 * database. LitSource opens the base read-only, has litTable copy the tables row by row, sorts the
 * films by title and sets the layout flags from the tables and columns it found. Rows with an
 * oversized text are counted in one RefusTable per table instead of being kept, and texteRefus
 * turns those counts into French text. RefusSource is a separate check on the path alone:
 * LitSource does not call it, so a caller that wants it must ask for itself.
 */
#include "SourceImport.h"

#include "Database.h"
#include "Error.h"
#include "JetText.h"
#include "Recordset.h"
#include "Schema.h"
#include "Videotheque.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <numeric>

#include <sys/stat.h>

namespace Importation {
namespace {

const QString Vide = QStringLiteral("Base de données vide !");
const QString Illisible = QStringLiteral("Base de données illisible !");

// How much of a refused row's title the message shows.
constexpr int DebutTitre = 40;
// Rows refused past this number are counted but not quoted: with 7 refused films, five starts are
// listed and an ellipsis line follows.
constexpr int DebutsMontres = 5;

// The columns whose collection field is a text field: a value far longer than any such field
// leaves its row out.
std::vector<bool> colonnesBornees(const QString &table, const QStringList &colonnes)
{
    // Every column starts as unbounded. One that the collection's schema does not know stays so,
    // and its texts are accepted at any length.
    std::vector<bool> bornees(size_t(colonnes.size()), false);
    const Dao::TableDef *def = Schema::Table(table);
    for (qsizetype i = 0; def && i < colonnes.size(); ++i) {
        const Dao::FieldDef *f = def->field(colonnes.at(i));
        bornees[size_t(i)] = f && f->type == Dao::DataType::Text;
    }
    return bornees;
}

// A text of exactly 255 characters passes and one of 256 does not. Values that are not text never
// count as too long.
bool tropLong(const cv::Value &v)
{
    return v.isText() && v.toString().size() > LongueurTexteMax;
}

// When the base lacks the table, the result has `existe` false and no rows; LitSource builds its
// avecDivX, avecPrets and avecK7 flags on that. `colonneTitre` names the column quoted for refused
// rows; if it is empty or absent from the table, refused rows are counted without a quote.
TableSource litTable(Dao::Database &db, const QString &nom, RefusTable &refus, const QString &colonneTitre = {})
{
    TableSource t;
    t.nom = nom;
    if (!db.hasTable(nom))
        return t;
    auto rs = db.openRecordset(nom, Dao::RecordsetType::Table);
    t.existe = true;
    for (int i = 0; i < rs->fieldCount(); ++i)
        t.colonnes << rs->field(i).name();
    const std::vector<bool> bornees = colonnesBornees(nom, t.colonnes);
    const int titre = colonneTitre.isEmpty() ? -1 : t.colonne(colonneTitre);
    for (; !rs->eof(); rs->moveNext()) {
        std::vector<cv::Value> ligne;
        ligne.reserve(size_t(rs->fieldCount()));
        bool refusee = false;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            cv::Value v = rs->field(i).value();
            if (bornees[size_t(i)] && tropLong(v)) {
                refusee = true;
                // The value goes at once: the row's other texts may be as long.
                if (i != titre)
                    v = cv::Value::null();
            }
            // A refused row still gets one entry per column, so that `ligne[titre]` below lands on
            // the title.
            ligne.push_back(std::move(v));
        }
        if (!refusee) {
            t.lignes.push_back(std::move(ligne));
            continue;
        }
        // The counter goes up before `titre` is tested, so a refused row counts even when there is
        // no title to quote.
        if (++refus.lignes <= DebutsMontres && titre >= 0) {
            const QString texte = ligne[size_t(titre)].isNull() ? QString() : ligne[size_t(titre)].toString();
            // A title of 300 characters is shown as its first 40, trimmed, plus an ellipsis; one
            // of 12 is shown whole.
            refus.debuts << (texte.size() > DebutTitre ? texte.left(DebutTitre).trimmed() + QStringLiteral("…")
                                                       : texte.trimmed());
        }
    }
    return t;
}

QString texteRefusTable(const RefusTable &r, const QString &un, const QString &plusieurs)
{
    if (r.lignes == 0)
        return {};
    const QLocale francais(QLocale::French);
    QString texte = QStringLiteral("\n- ") + francais.toString(r.lignes) + QLatin1Char(' ') + (r.lignes == 1 ? un : plusieurs);
    for (const QString &d : r.debuts)
        texte += QStringLiteral("\n      « ") + d + QStringLiteral(" »");
    // The ellipsis line stands for refused rows that were not quoted. With no quote at all there
    // is no list to continue, so it is left out.
    if (r.lignes > r.debuts.size() && !r.debuts.isEmpty())
        texte += QStringLiteral("\n      …");
    return texte;
}

// Whether the first support of kind `id` has no DVD number: the kind has its own series.
bool verifOldNum(const TableSource &k7, const QString &id)
{
    // Without both columns the numbering cannot be told, and the answer is that the kind has no
    // series of its own.
    if (!k7.aColonne(QStringLiteral("id")) || !k7.aColonne(QStringLiteral("numdvd")))
        return false;
    for (size_t i = 0; i < k7.lignes.size(); ++i) {
        // The first row of this kind decides alone; later rows are not looked at.
        if (k7.texte(i, QStringLiteral("id")) == id)
            return k7.valeur(i, QStringLiteral("numdvd")).toLongLong() == 0;
    }
    return false;
}

} // namespace

int TableSource::colonne(const QString &n) const
{
    for (int i = 0; i < colonnes.size(); ++i) {
        if (colonnes.at(i).compare(n, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A missing column and a row past the end both give Null, so columns that some layouts lack can be
// asked for freely. Rows hold one value per entry of `colonnes`, as litTable fills them, which is
// why the column number needs no further check.
cv::Value TableSource::valeur(size_t ligne, const QString &n) const
{
    const int c = colonne(n);
    if (c < 0 || ligne >= lignes.size())
        return cv::Value::null();
    return lignes[ligne][size_t(c)];
}

QString TableSource::texte(size_t ligne, const QString &n) const
{
    const cv::Value v = valeur(ligne, n);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// `ok` becomes true only at the very end. On an earlier return `message` gives the reason, and
// `source` may be partly filled.
OuvertureSource LitSource(const QString &chemin)
{
    OuvertureSource r;
    Source &s = r.source;
    s.chemin = chemin;
    std::unique_ptr<Dao::Database> db;
    try {
        db = Dao::Database::open(chemin, Dao::OpenMode::ReadOnly);
    } catch (const cv::Error &) {
        // A file that is there but is no base of either kind cannot be read; a missing one
        // holds nothing.
        r.message = QFileInfo::exists(chemin) ? Illisible : Vide;
        return r;
    }
    try {
        s.movie = litTable(*db, QStringLiteral("movie"), r.filmsRefuses, QStringLiteral("titre"));
        // The test on `titre` also protects the sort below, which uses that column's number as an
        // index.
        if (!s.movie.existe || !s.movie.aColonne(QStringLiteral("titre"))) {
            r.message = Vide;
            return r;
        }
        if (s.movie.lignes.empty()) {
            // No film kept has two possible causes: the rows were all refused for their length,
            // which the refusal text explains, or the table had none.
            r.message = r.filmsRefuses.lignes > 0 ? r.texteRefus() : Vide;
            return r;
        }
        s.k7 = litTable(*db, QStringLiteral("k7"), r.supportsRefuses, QStringLiteral("titre"));
        s.divx = litTable(*db, QStringLiteral("divx"), r.divxRefuses, QStringLiteral("d_titre"));
        s.histopret = litTable(*db, QStringLiteral("histopret"), r.pretsRefuses, QStringLiteral("h_titre"));
        s.adresse = litTable(*db, QStringLiteral("adresse"), r.adressesRefusees, QStringLiteral("a_nom"));
    } catch (const cv::Error &) {
        // An error in any of the tables fails the whole opening, even when the films were already
        // read.
        r.message = Illisible;
        return r;
    }

    // Films in title order, as the list shows them.
    std::vector<size_t> ordre(s.movie.lignes.size());
    // Row numbers are sorted, not the rows themselves: titles C, A, B give the order 1, 2, 0.
    // Equal titles keep the table's order because the sort is stable.
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    const int colTitre = s.movie.colonne(QStringLiteral("titre"));
    const auto titreDe = [&](size_t i) {
        const cv::Value &v = s.movie.lignes[i][size_t(colTitre)];
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return Dao::compareText(titreDe(a), titreDe(b)) < 0; });
    std::vector<std::vector<cv::Value>> tries;
    tries.reserve(ordre.size());
    // Each number occurs once in `ordre`, so each row is moved out once. Until the assignment
    // below, `s.movie.lignes` holds emptied rows and must not be read.
    for (size_t i : ordre)
        tries.push_back(std::move(s.movie.lignes[i]));
    s.movie.lignes = std::move(tries);

    const auto a = [&](const char *c) { return s.movie.aColonne(QString::fromLatin1(c)); };
    s.ancienneVersion = !a("dvd");
    s.avecReal2 = a("real2");
    s.avecPays2 = a("pays2");
    s.avecPays3 = a("pays3");
    s.avecGenre2 = a("genre2");
    s.avecCompo2 = a("compo2");
    s.avecNotes = a("note");
    s.avecVu = a("vu");
    s.avecPG = a("pg");
    s.avecMuet = a("muet");
    s.avecDtAjout = a("dtajout");
    s.avecDtModif = a("dtmodif");
    s.avecDtModifTxt = a("dtmodiftxt");
    s.avecYT = a("yt_idvideo");
    s.avecDivX = s.divx.existe;
    s.avecPrets = s.histopret.existe;
    s.avecK7 = s.k7.existe;
    // Looks at the kept rows of `k7`, so that table must be loaded by now; a refused support has
    // no say in it.
    s.numBluRaySepares = verifOldNum(s.k7, QStringLiteral("7"));
    s.numDVDHDSepares = verifOldNum(s.k7, QStringLiteral("6"));
    r.ok = true;
    return r;
}

// Can be non-empty although `ok` is true, when some rows were kept and others left out.
QString OuvertureSource::texteRefus() const
{
    const QString lignes = texteRefusTable(filmsRefuses, QStringLiteral("film"), QStringLiteral("films"))
                           + texteRefusTable(supportsRefuses, QStringLiteral("support"), QStringLiteral("supports"))
                           + texteRefusTable(divxRefuses, QStringLiteral("fichier vidéo"), QStringLiteral("fichiers vidéo"))
                           + texteRefusTable(pretsRefuses, QStringLiteral("prêt"), QStringLiteral("prêts"))
                           + texteRefusTable(adressesRefusees, QStringLiteral("emprunteur"), QStringLiteral("emprunteurs"));
    if (lignes.isEmpty())
        return {};
    // `arg` is applied before the lines are appended, so a "%1" inside a quoted title stays as it
    // is.
    return QStringLiteral("Des textes de cette base sont bien trop longs pour les champs de Cinaria Velta (plus de %1 "
                          "caractères). N'ont pas été retenus :")
               .arg(LongueurTexteMax)
           + lignes;
}

bool MemeFichier(const QString &a, const QString &b)
{
    struct stat sa {};
    struct stat sb {};
    const QByteArray ca = QFile::encodeName(a);
    const QByteArray cb = QFile::encodeName(b);
    // Device and inode together identify a file, and stat follows symbolic links, so two paths
    // reaching one file through links compare equal.
    if (::stat(ca.constData(), &sa) == 0 && ::stat(cb.constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // Either is missing: compare the paths without regard to case, as the paths stored in the
    // bases were written.
    const QString pa = QFileInfo(a).absoluteFilePath();
    const QString pb = QFileInfo(b).absoluteFilePath();
    return pa.compare(pb, Qt::CaseInsensitive) == 0;
}

QString RefusSource(const QString &chemin)
{
    using namespace Videotheque;
    // With no active base the joined path would be the bare data folder, hence the test for an
    // empty name.
    if (!FichierBase.isEmpty() && MemeFichier(chemin, RepData + FichierBase))
        return QStringLiteral("Cette base est la base active. Vous ne pouvez pas l'utiliser.");
    if (MemeFichier(chemin, RepData + QStringLiteral("BDD_Default.mdb")))
        return QStringLiteral("Cette base est la base 'Défaut'. Vous ne pouvez pas l'utiliser.");
    return {};
}

} // namespace Importation

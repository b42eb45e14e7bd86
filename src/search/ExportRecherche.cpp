/*
 * Writes a search's result out as a fixed-width text list, as a workbook, or as rows in the tables
 * of another base. Each way first counts the rows with `compte`, then walks them and calls
 * `progres`, when given, with the row's rank from 1 and that total. The text list and the workbook
 * sort columns into kinds through `GenreDe`, but the list runs the result's SQL again and writes
 * SQLite's bytes, while the workbook reads values from a snapshot. The copy moves the result
 * itself forward and does all its writing within one transaction. The text list reports failure by
 * `false` and `erreur`, the copy by a text that is empty on success.
 */
#include "ExportRecherche.h"

#include "ClasseurFilms.h"
#include "Francais.h"
#include "JetSql.h"
#include "Recordset.h"
#include "SqliteUtil.h"
#include "Sheet.h"
#include "Transaction.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Videotheque::Recherche {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Columns the text list leaves out (times, sound, trailers, loan).
const QSet<QString> &ColonnesOmises()
{
    // Names are in capitals because `EcritListeTexte` looks them up after `toUpper()`. The set
    // serves that list alone: the workbook still shows these columns.
    static const QSet<QString> omises{
        QStringLiteral("DTMODIF"),   QStringLiteral("DTMODIFTXT"), QStringLiteral("DTAJOUT"),
        QStringLiteral("AUDIO_COMPL"), QStringLiteral("AUDIO_PISTE"), QStringLiteral("AUDIO_TITRE"),
        QStringLiteral("TITRE_CD"),  QStringLiteral("AUDIO_CHKSUM"), QStringLiteral("WAVEFIC"),
        QStringLiteral("WAVEFIC2"),  QStringLiteral("WAVEFIC3"),  QStringLiteral("WAVEFIC4"),
        QStringLiteral("WAVEFIC5"),  QStringLiteral("REP_IMA"),   QStringLiteral("TITRAF"),
        QStringLiteral("NUMK7"),     QStringLiteral("EXT_MUS"),   QStringLiteral("REP_DVD"),
        QStringLiteral("PRET")};
    return omises;
}

// What a column's cells become, known from its name once for the whole export.
enum class Genre {
    Autre,
    Support,    // DVD, DVDHD, DVDBR: the name when the flag is "1"
    DivX,       // "DivX" when the flag is "1"
    Presence,   // K7, CDV: the name unless Null or "0"
    CouleurNb,  // COULNB: "1" or "0"
    Fichier,    // AFFICHE, PHOTO1, PHOTO2: nothing for Null
    Resume,     // RESUME: nothing for Null, without line breaks
};

// The comparison minds capitals, so `colonne` must already be upper-cased, as both callers do;
// "Dvd" would fall through to `Autre` and its raw flag would be written.
Genre GenreDe(const QString &colonne)
{
    if (colonne == QLatin1String("DVD") || colonne == QLatin1String("DVDHD") || colonne == QLatin1String("DVDBR"))
        return Genre::Support;
    if (colonne == QLatin1String("DIVX"))
        return Genre::DivX;
    if (colonne == QLatin1String("K7") || colonne == QLatin1String("CDV"))
        return Genre::Presence;
    if (colonne == QLatin1String("COULNB"))
        return Genre::CouleurNb;
    if (colonne == QLatin1String("AFFICHE") || colonne == QLatin1String("PHOTO1") || colonne == QLatin1String("PHOTO2"))
        return Genre::Fichier;
    if (colonne == QLatin1String("RESUME"))
        return Genre::Resume;
    return Genre::Autre;
}

// The medium flags as words; nothing for the other columns.
std::optional<QString> libelleSupport(Genre genre, const QString &colonne, const cv::Value &v)
{
    // An empty text and no value mean different things here. For DVD, "1" gives "DVD" and "0"
    // gives an empty text, which the caller writes as an empty cell; `nullopt` tells it to format
    // the value by another rule.
    switch (genre) {
    case Genre::Support:
        return !v.isNull() && v.toString() == QLatin1String("1") ? colonne : QString();
    case Genre::DivX:
        return !v.isNull() && v.toString() == QLatin1String("1") ? QStringLiteral("DivX") : QString();
    case Genre::Presence:
        return !v.isNull() && v.toString() != QLatin1String("0") ? colonne : QString();
    default:
        return std::nullopt;
    }
}

QString sansSautsDeLigne(const QString &t)
{
    QString r = t;
    // Only whole CR LF pairs go, and nothing takes their place: "a\r\nb" becomes "ab", while a
    // lone line feed stays.
    r.remove(CrLf);
    return r;
}

// A column of the text list: its name, its width in characters, what its cells become.
struct Colonne
{
    // The field's position in the result, counted with the omitted columns, so it can differ from
    // the column's rank in the list.
    int index;
    QString nom;
    int largeur;
    Genre genre;
    // The name encoded once for the export, since a medium's cell writes it for each film that has
    // the flag.
    QByteArray nomUtf8;
};

// The characters of UTF-8 bytes as QString counts them: one a character, two beyond U+FFFF.
qsizetype caracteres(QByteArrayView v)
{
    qsizetype n = 0;
    for (const char c : v) {
        const auto o = static_cast<unsigned char>(c);
        // Counts each byte that is not a continuation byte (10xxxxxx). "é" is C3 A9 and counts
        // one; a character on four bytes, such as F0 9F 98 80, counts one here and one more on the
        // next line, like its surrogate pair in a QString.
        n += (o & 0xC0) != 0x80;
        n += o >= 0xF0;
    }
    return n;
}

// Appends the text list's cell of column `c` from the statement's column `place` (-1: none,
// an empty cell): its text, blanks to the column's width, a tab.
void ajouteCellule(QByteArray &ligne, const Colonne &c, const Dao::detail::Stmt &st, int place)
{
    sqlite3_stmt *s = st.get();
    // `place` is tested first, so SQLite is never asked for column -1.
    const bool nul = place < 0 || sqlite3_column_type(s, place) == SQLITE_NULL;
    const auto *p = nul ? nullptr : reinterpret_cast<const char *>(sqlite3_column_text(s, place));
    // The length is asked after `sqlite3_column_text`, which may convert the value: it is then the
    // size of the UTF-8 text. The view points into SQLite's own memory and holds only until the
    // statement moves on, so the cell must be copied into `ligne` before the next `step`.
    const QByteArrayView v = p ? QByteArrayView(p, sqlite3_column_bytes(s, place)) : QByteArrayView();
    // Stays 0 when no text is added, and the cell is then filled with blanks alone.
    qsizetype largeur = 0;
    const auto texte = [&](QByteArrayView t) {
        ligne += t;
        largeur = caracteres(t);
    };
    switch (c.genre) {
    case Genre::Support:
        // A Null arrives as an empty view, so it fails this test without a check of its own.
        if (v == "1")
            texte(c.nomUtf8);
        break;
    case Genre::DivX:
        if (v == "1")
            texte("DivX");
        break;
    case Genre::Presence:
        // Here Null needs its own check: its empty view differs from "0" and would otherwise write
        // the name.
        if (!nul && v != "0")
            texte(c.nomUtf8);
        break;
    case Genre::CouleurNb:
        texte(!nul && st.value(place).toBool() ? "1" : "0");
        break;
    case Genre::Fichier:
        texte(v);
        break;
    case Genre::Resume:
        // The bytes are copied only when there is a line break to take out; other summaries go
        // straight from SQLite's memory to the line.
        if (v.contains("\r\n")) {
            QByteArray t = v.toByteArray();
            t.replace("\r\n", "");
            texte(t);
        } else {
            texte(v);
        }
        break;
    case Genre::Autre:
        texte(nul ? QByteArrayView(" ") : v);
        break;
    }
    // A text longer than the column is kept whole, not cut, and pushes the rest of its row to the
    // right. With a width of 10, "DivX" gets 6 blanks, then the tab.
    if (largeur < c.largeur)
        ligne.append(c.largeur - largeur, ' ');
    ligne += '\t';
}

QString cellule(const QString &texte, int largeur)
{
    // The same layout as `ajouteCellule` (text, blanks, tab, nothing cut), so that headings and
    // dashes stand above their cells. Change the two together.
    return texte.leftJustified(largeur, QLatin1Char(' ')) + QLatin1Char('\t');
}

// Goes to the last row before reading the count, then back to the first. The caller's position is
// lost, and a loop that follows starts at the first row. An empty result returns early, having no
// row to move to.
int compte(Dao::Recordset &rs)
{
    if (rs.bof() && rs.eof())
        return 0;
    rs.moveLast();
    const int n = int(rs.recordCount());
    rs.moveFirst();
    return n;
}

} // namespace

bool EcritListeTexte(Dao::Database &base, Dao::Recordset &resultat, const QString &chemin, const Progres &progres,
                     QString *erreur)
{
    const Dao::TableDef movie = base.tableDef(QStringLiteral("movie"));
    std::vector<Colonne> colonnes;
    for (int i = 0; i < resultat.fieldCount(); ++i) {
        const QString nom = resultat.field(i).name().toUpper();
        if (ColonnesOmises().contains(nom))
            continue;
        // The heading sets the least width: a field of size 2 named NOTE still gets 4 characters.
        // Columns that are not in `movie` keep the width of their name.
        int largeur = int(nom.size());
        if (nom == QLatin1String("AFFICHE") || nom == QLatin1String("PHOTO1") || nom == QLatin1String("PHOTO2"))
            largeur = 100;
        else if (nom == QLatin1String("RESUME"))
            largeur = 550;
        else if (const Dao::FieldDef *f = movie.field(nom))
            largeur = std::max(largeur, f->size);
        colonnes.push_back({i, nom, largeur, GenreDe(nom), nom.toUtf8()});
    }

    // Written beside under a name of its own, then put in the file's place at once: a failed
    // export never leaves a cut file where the chosen one was. Not forced to the disk first
    // (a list of 100,000 films is some 200 MB, which the system writes in its own time).
    QFile fichier(chemin + QStringLiteral(".ecriture"));
    // For the ways out before the rename: closes and removes the side file, leaving whatever
    // stands at `chemin` untouched.
    const auto abandonne = [&] {
        fichier.close();
        fichier.remove();
    };
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    const int total = compte(resultat);
    QString entete, souligne;
    for (const Colonne &c : colonnes) {
        entete += cellule(c.nom, c.largeur);
        // The dashes are as long as the name, not as the column; blanks fill the rest.
        souligne += cellule(QString(c.nom.size(), QLatin1Char('-')), c.largeur);
    }
    QString debut = CrLf + QStringLiteral("Cinaria Velta - Exportation") + CrLf + CrLf + CrLf + QStringLiteral("Liste ")
                    + Francais::DesNombre(total, QStringLiteral("Film")) + QLatin1Char(' ') + CrLf + CrLf + entete
                    + CrLf + souligne + CrLf + CrLf + CrLf;
    fichier.write(debut.toUtf8());
    // The rows are the result's statement's own, walked forward once, each cell written from
    // the bytes SQLite holds (the columns of the film table are texts, as the list writes them).
    try {
        // The result's name holds its SQL. It is run again with the same parameters, so `resultat`
        // itself does not move during the writing.
        Dao::detail::Stmt st(base.handle(), Dao::JetSql::rewrite(resultat.name()));
        st.bindAll(resultat.parameters());
        std::vector<int> places;
        // Each field at its place in the statement (found by its name when it is elsewhere).
        for (const Colonne &c : colonnes) {
            int place = c.index;
            // The range is tested before the name is read. Names are compared without regard to
            // case because `nom` was upper-cased.
            if (place >= st.columnCount() || c.nom.compare(st.columnName(place), Qt::CaseInsensitive) != 0) {
                place = st.columnCount() - 1;
                // Searches from the last column down and ends at -1 when no name matches;
                // `ajouteCellule` takes that as an empty cell.
                while (place >= 0 && c.nom.compare(st.columnName(place), Qt::CaseInsensitive) != 0)
                    --place;
            }
            places.push_back(place);
        }
        QByteArray ligne;
        int rang = 0;
        while (st.step()) {
            ++rang;
            if (progres)
                progres(rang, total);
            ligne.clear();
            for (size_t i = 0; i < colonnes.size(); ++i)
                ajouteCellule(ligne, colonnes[i], st, places[i]);
            ligne += "\r\n";
            fichier.write(ligne);
        }
    } catch (const cv::Error &e) {
        abandonne();
        if (erreur)
            *erreur = e.description();
        return false;
    }
    fichier.close();
    // The error is read after `close`, which writes out what was still buffered. The rename is
    // tried only if the file has no error, so a list that could not be written does not replace
    // the old one.
    if (fichier.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(fichier.fileName()).constData(), QFile::encodeName(chemin).constData()) != 0) {
        // The two failures keep their reason in different places: the file's in `QFile`, the
        // rename's in `errno`.
        if (erreur)
            *erreur = fichier.error() != QFileDevice::NoError ? fichier.errorString() : QString::fromLocal8Bit(std::strerror(errno));
        fichier.remove();
        return false;
    }
    return true;
}

QString EcritClasseur(Dao::Recordset &resultat, const QString &chemin, const Progres &progres)
{
    Sheet::Classeur classeur(chemin);
    classeur.ecrit(1, 3, QStringLiteral("Cinaria Velta - Exportation"),
                   {QStringLiteral("Verdana"), 14, true, QColor(0, 0, 192)});
    const Sheet::Police entete{{}, 12, true, QColor(192, 0, 0)};
    QStringList noms;
    // `noms`, `genres` and `natures` run in parallel, one entry a field, and are all read with the
    // same `k`.
    std::vector<Genre> genres;
    std::vector<NatureColonne> natures;
    for (int k = 0; k < resultat.fieldCount(); ++k) {
        noms << resultat.field(k).name().toUpper();
        genres.push_back(GenreDe(noms.last()));
        natures.push_back(NatureDe(noms.last()));
        classeur.ecrit(4, k + 1, noms.last(), entete);
    }
    const int total = compte(resultat);
    // Films start at row 5, under the headings of row 4; rows and columns are numbered from 1,
    // hence `k + 1`.
    int ligne = 5, rang = 0;
    const auto lignes = resultat.snapshot();
    for (; !lignes->eof(); lignes->moveNext(), ++ligne) {
        ++rang;
        if (progres)
            progres(rang, total);
        for (int k = 0; k < int(noms.size()); ++k) {
            const QString &nom = noms.at(k);
            const cv::Value v = lignes->field(k).value();
            QString texte;
            // Tests whether there is a value, not whether it is empty: a DVD flag of "0" must give
            // an empty cell, not fall through and show "0".
            if (auto s = libelleSupport(genres[size_t(k)], nom, v))
                texte = *s;
            else if (genres[size_t(k)] == Genre::Resume)
                texte = v.isNull() ? QString() : sansSautsDeLigne(v.toString());
            else
                texte = v.isNull() ? QString() : v.toString();
            EcritCelluleFilm(classeur, ligne, k + 1, natures[size_t(k)], texte);
        }
    }
    return classeur.ferme();
}

QString CopieVersBase(Dao::Database &source, Dao::Recordset &resultat, Dao::Database &cible,
                      const OptionsExport &options, const Progres &progres)
{
    static const QSet<QString> supports{QStringLiteral("K7"), QStringLiteral("DVD"), QStringLiteral("DVDHD"),
                                        QStringLiteral("DVDBR"), QStringLiteral("CDV"), QStringLiteral("DIVX")};
    static const QSet<QString> allocine{QStringLiteral("REP_DVD"), QStringLiteral("TITRAF")};
    static const QSet<QString> musiques{QStringLiteral("WAVEFIC"), QStringLiteral("WAVEFIC2"),
                                        QStringLiteral("WAVEFIC3"), QStringLiteral("WAVEFIC4"),
                                        QStringLiteral("WAVEFIC5"), QStringLiteral("AUDIO_TITRE")};
    try {
        Dao::Transaction transaction(cible);
        // The target's three tables are emptied inside the transaction, and even when
        // `options.supports` is off, so no media rows remain from earlier content.
        for (const char *table : {"movie", "k7", "divx"})
            cible.execute(QStringLiteral("DELETE * FROM [%1]").arg(QLatin1String(table)), {}, Dao::FailOnError);

        // Columns of the new table the result also has, with the value rule of each.
        auto colonnesCommunes = [](const Dao::TableDef &t, Dao::Recordset &rs, const QSet<QString> &hors) {
            // Keeps the target's columns, in its own order and spelling, that the source has too,
            // compared in capitals. A column known to only one side is left out of the insert, as
            // are those in `hors`.
            QSet<QString> presentes;
            for (int i = 0; i < rs.fieldCount(); ++i)
                presentes.insert(rs.field(i).name().toUpper());
            QStringList noms;
            for (const Dao::FieldDef &f : t.fields) {
                if (presentes.contains(f.name.toUpper()) && !hors.contains(f.name.toUpper()))
                    noms << f.name;
            }
            return noms;
        };
        auto insertion = [](const QString &table, const QStringList &noms) {
            // For `k7` with titre and ordre this gives "INSERT INTO [k7] ([titre], [ordre]) VALUES
            // (?, ?)". Values are bound by position, so they must be pushed in the order of
            // `noms`.
            QStringList crochets, marques;
            for (const QString &n : noms) {
                crochets << QLatin1Char('[') + n + QLatin1Char(']');
                marques << QStringLiteral("?");
            }
            return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                .arg(table, crochets.join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
        };

        const QStringList colonnesFilm = colonnesCommunes(cible.tableDef(QStringLiteral("movie")), resultat, {});
        const QString sqlFilm = insertion(QStringLiteral("movie"), colonnesFilm);
        std::unique_ptr<Dao::Recordset> k7, divx;
        QStringList colonnesK7, colonnesDivx;
        QString sqlK7, sqlDivx;
        if (options.supports) {
            // Opened for its field names only; the rows to copy are read film by film in
            // `copieLignes`.
            k7 = source.openRecordset(QStringLiteral("select * from k7 where titre = ?"), Dao::RecordsetType::Snapshot,
                                      {QString()});
            colonnesK7 = colonnesCommunes(cible.tableDef(QStringLiteral("k7")), *k7, {QStringLiteral("NUMTMP")});
            sqlK7 = insertion(QStringLiteral("k7"), colonnesK7);
            divx = source.openRecordset(QStringLiteral("select * from divx where d_titre = ?"),
                                        Dao::RecordsetType::Snapshot, {QString()});
            colonnesDivx = colonnesCommunes(cible.tableDef(QStringLiteral("divx")), *divx, {});
            sqlDivx = insertion(QStringLiteral("divx"), colonnesDivx);
        }
        auto copieLignes = [&](const QString &sql, const QString &colTitre, const QString &titre,
                               const QStringList &colonnes, const QString &insert) {
            // Only the column's name is put into the SQL; the title is bound as a parameter, so
            // quotes in it do no harm.
            auto rs = source.openRecordset(sql.arg(colTitre), Dao::RecordsetType::Snapshot, {titre});
            for (; !rs->eof(); rs->moveNext()) {
                Dao::Params p;
                for (const QString &c : colonnes)
                    p.push_back(rs->value(c));
                cible.execute(insert, p, Dao::FailOnError);
            }
        };

        const int total = compte(resultat);
        int rang = 0;
        for (; !resultat.eof(); resultat.moveNext()) {
            ++rang;
            if (progres)
                progres(rang, total);
            Dao::Params p;
            for (const QString &c : colonnesFilm) {
                const QString n = c.toUpper();
                cv::Value v = resultat.value(c);
                // A column whose option is off stays in the insert, since `sqlFilm` is fixed for
                // all films; only its value is replaced. Without `supports`, a film marked DVD "1"
                // is copied with "0", which agrees with its media rows not being copied.
                if (supports.contains(n) && !options.supports)
                    v = QStringLiteral("0");
                else if ((allocine.contains(n) && !options.bandesAllocine)
                         || (n == QLatin1String("REP_IMA") && !options.bandesLocales)
                         || (musiques.contains(n) && !options.musiques)
                         || (n == QLatin1String("NOTE") && !options.notations))
                    v = QString();
                p.push_back(v);
            }
            cible.execute(sqlFilm, p, Dao::FailOnError);
            if (options.supports) {
                // Media rows are tied to their film by title, `titre` in `k7` and `d_titre` in
                // `divx`.
                const QString titre = resultat.value(QStringLiteral("titre")).toString();
                copieLignes(QStringLiteral("select * from k7 where %1 = ? order by ordre"), QStringLiteral("titre"),
                            titre, colonnesK7, sqlK7);
                copieLignes(QStringLiteral("select * from divx where %1 = ?"), QStringLiteral("d_titre"), titre,
                            colonnesDivx, sqlDivx);
            }
        }
        k7.reset();
        divx.reset();
        // Reached only when every delete and insert has succeeded; a `cv::Error` leaves the block
        // before it.
        transaction.commit();
    } catch (const cv::Error &e) {
        return e.description();
    }
    return {};
}

} // namespace Videotheque::Recherche

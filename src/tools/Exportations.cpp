/*
 * Exports the films of a base to tabbed text, a spreadsheet or XML. ColonnesExport chooses the
 * columns and their widths, SelectionExport reads the films one at a time with their support flags
 * turned into words, and the three writers take them through the FilmsExport interface, so a list
 * already in memory can be written by the same code. The columns given to a writer must be those
 * the films were read with, since cells are matched to columns by position. The writers return the
 * number of films written, or -1 with a message.
 */
#include "Exportations.h"

#include "ClasseurFilms.h"
#include "Engine.h"
#include "Francais.h"
#include "JetSql.h"
#include "JetText.h"
#include "SqliteUtil.h"
#include "Sheet.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Tools {

namespace {

// The order here is the order of the exported columns, supports first. The names are in lower case
// because they also serve as keys into the field sizes.
const char *const ChampsSupports[] = {"titre", "dvd", "dvdhd", "dvdbr", "divx", "k7", "cdv"};
const char *const ChampsFiche[] = {"titre_vo", "real",    "real2",   "pays",    "pays2",   "pays3",   "genre",
                                   "genre2",   "annee",   "duree",   "compositeur", "compo2", "acteur1", "acteur2",
                                   "acteur3",  "acteur4", "acteur5", "acteur6", "acteur7", "acteur8", "avec",
                                   "resume",   "affiche", "photo1",  "photo2"};

QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// A selection read once, forward, by SQLite itself: the export only reads, and nothing
// writes meanwhile.
Dao::detail::Stmt Lecture(Dao::Database &db, const QString &sql)
{
    // The statement works on the connection of db, which must stay open as long as the statement
    // is used.
    return Dao::detail::Stmt(db.handle(), Dao::JetSql::rewrite(sql));
}

// The refusal of a file, with the cause the system gave when there is one.
QString Erreur(const QString &chemin, const QFileDevice *fichier = nullptr)
{
    // The cause stays empty without a file or without an error on it, and the sentence then simply
    // ends after "ne peut pas être écrit".
    QString cause;
    if (fichier) {
        switch (fichier->error()) {
        case QFileDevice::NoError: break;
        case QFileDevice::PermissionsError: cause = QStringLiteral("l'accès en est refusé"); break;
        case QFileDevice::OpenError: cause = QStringLiteral("il ne peut pas être créé dans ce dossier"); break;
        case QFileDevice::WriteError: cause = QStringLiteral("l'écriture a échoué (disque plein ?)"); break;
        default: cause = QStringLiteral("erreur du système"); break;
        }
        if (!cause.isEmpty() && !fichier->errorString().isEmpty())
            cause += QStringLiteral(" (") + fichier->errorString() + QLatin1Char(')');
    }
    return QStringLiteral("Le fichier '") + QDir::toNativeSeparators(chemin) + QStringLiteral("' ne peut pas être écrit")
           + (cause.isEmpty() ? QString() : QStringLiteral(" : ") + cause) + QLatin1Char('.');
}

// The text as XML 1.0 can hold it: the control characters it has no form for (U+0001,
// U+000B...), the two non-characters U+FFFE and U+FFFF and halves of surrogate pairs are left out.
QString TexteXml(const QString &texte)
{
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        // A complete pair is copied whole and the index moves past its second half, so any
        // surrogate reaching the next test stands alone and is dropped.
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && QChar::isLowSurrogate(texte.at(i + 1).unicode())) {
            r += texte.at(i);
            r += texte.at(++i);
            continue;
        }
        // Tab, line feed and carriage return are the control characters below U+0020 that stay;
        // "A", U+000B, "B" becomes "AB".
        if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF || (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD))
            continue;
        r += texte.at(i);
    }
    return r;
}

// A cell's text as Texte reads its value: a stored text in place (UTF-8 as SQLite holds it),
// anything else through the engine's value.
QString TexteCellule(const Dao::detail::Stmt &st, int col)
{
    sqlite3_stmt *s = st.get();
    // The type is asked before the value, because SQLite may convert a cell once it is read as
    // another type.
    if (sqlite3_column_type(s, col) == SQLITE_TEXT)
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, col)), sqlite3_column_bytes(s, col));
    return Texte(st.value(col));
}

// Whether a cell's text is this one character (a support flag "1", a kind "5"), a stored text
// read in place.
bool Vaut(const Dao::detail::Stmt &st, int col, char c)
{
    // A number 1 and a text "1" both match '1', while a text such as "1 " does not, being two
    // bytes long. Null matches nothing.
    sqlite3_stmt *s = st.get();
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_TEXT:
        return sqlite3_column_bytes(s, col) == 1 && sqlite3_column_text(s, col)[0] == static_cast<unsigned char>(c);
    case SQLITE_NULL:
        return false;
    default:
        return Texte(st.value(col)) == QLatin1Char(c);
    }
}

// The support rows the wording reads, by folded title: the first DVD and Blu-Ray row of each
// title in the table's title order, and its video file, each kept as the word it gives.
struct Supports
{
    // Both tables are read in full when the object is built; after that each film costs only a
    // hash lookup. A key keeps the first row met, and later rows of the same title are ignored.
    QHash<QString, QString> dvd, bluRay, divx;

    explicit Supports(Dao::Database &db)
    {
        // Each kind's rows in title order along the index of kinds and titles, rather than
        // both kinds sorted again by title (a sort of every DVD row at each export): the
        // first row of a title is looked for among the rows of its kind only.
        auto k7 = Lecture(db, QStringLiteral("SELECT titre, id, face, en3D, en4K FROM k7 WHERE id = '5' OR id = '7' ORDER BY id, titre"));
        // The order by id first gives all the '5' rows, then all the '7' rows, each group by
        // title.
        while (k7.step()) {
            const QString cle = Cle(TexteCellule(k7, 0));
            if (Vaut(k7, 1, '5')) {
                // A face that is Null or 0 means "DVD"; any other value means "DVDcopie".
                if (!dvd.contains(cle))
                    dvd.insert(cle, sqlite3_column_type(k7.get(), 2) == SQLITE_NULL || Vaut(k7, 2, '0') ? QStringLiteral("DVD")
                                                                                                      : QStringLiteral("DVDcopie"));
            } else if (!bluRay.contains(cle)) {
                // The two flags are read side by side, 3D first: en3D 1 and en4K 0 give "10", a 3D
                // disc. A Null flag adds nothing, so 1 and Null give "1", which matches no pair
                // and falls to plain "Blu-Ray".
                const QString paire = TexteCellule(k7, 3) + TexteCellule(k7, 4);
                bluRay.insert(cle, paire == QLatin1String("10")   ? QStringLiteral("Blu-Ray 3D")
                                   : paire == QLatin1String("01") ? QStringLiteral("Blu-Ray 4K")
                                   : paire == QLatin1String("11") ? QStringLiteral("Blu-Ray 4K 3D")
                                                                  : QStringLiteral("Blu-Ray"));
            }
        }
        auto fichiers = Lecture(db, QStringLiteral("SELECT d_titre, hd, en4K, hdLight, en4kLight FROM divx ORDER BY d_titre"));
        while (fichiers.step()) {
            const QString cle = Dao::foldText(TexteCellule(fichiers, 0));
            if (divx.contains(cle))
                continue;
            // hd is compared as text, so "1" or "2" counts as HD while "0" and an empty cell do
            // not.
            const bool hd = TexteCellule(fichiers, 1) > QLatin1String("0"), en4k = Vaut(fichiers, 2, '1');
            // The first test that holds decides, and the light versions come before the plain
            // ones: hd 1, hdLight 1, en4K 1 and en4kLight 0 give "DivX HDLight", not "DivX 4K".
            divx.insert(cle, en4k && Vaut(fichiers, 4, '1')  ? QStringLiteral("DivX 4KLight")
                             : hd && Vaut(fichiers, 3, '1') ? QStringLiteral("DivX HDLight")
                             : en4k                         ? QStringLiteral("DivX 4K")
                             : hd                           ? QStringLiteral("DivX HD")
                                                            : QStringLiteral("DivX"));
        }
    }

    // A title's key in the tables: folded, the DVD and Blu-Ray rows' trimmed.
    static QString Cle(const QString &titre) { return Dao::foldText(titre.trimmed()); }

    // A film can carry a support flag without a matching row in the support tables; it then gets
    // the plain word.
    QString motDvd(const QString &cle) const { return dvd.value(cle, QStringLiteral("DVD")); }
    QString motBluRay(const QString &cle) const { return bluRay.value(cle, QStringLiteral("Blu-Ray")); }
    QString motDivx(const QString &cle) const { return divx.value(cle, QStringLiteral("DivX")); }
};

QString Selection(const QList<ColonneExport> &colonnes, bool dvdtheque)
{
    // The fields are selected in the order of the columns, so cell i of a row belongs to column i.
    // The names go into the statement as they are and must be fields of movie.
    QStringList champs;
    for (const ColonneExport &c : colonnes)
        champs << c.champ;
    QString sql = QStringLiteral("SELECT ") + champs.join(QStringLiteral(", ")) + QStringLiteral(" FROM movie");
    // Keeps the films with at least one support. In SQL a Null compared with '0' is not true, so a
    // film whose six fields are all Null or '0' is left out. CompteSelection repeats this
    // condition and has to change with it, or the announced number would no longer match the
    // films.
    if (dvdtheque)
        sql += QStringLiteral(" WHERE k7 <> '0' OR divx <> '0' OR cdv <> '0' OR dvd <> '0' OR dvdhd <> '0' OR dvdbr <> '0'");
    return sql + QStringLiteral(" ORDER BY titre");
}

QString Remplit(const QString &texte, int largeur)
{
    // Pads only and never cuts: "DVD" at width 6 gets three blanks, and a longer text stays whole.
    return texte.size() >= largeur ? texte : texte + QString(largeur - texte.size(), QLatin1Char(' '));
}

} // namespace

QList<ColonneExport> ColonnesExport(Dao::Database &db, bool ficheComplete)
{
    // Field sizes under lower-case names, whatever case the table definition uses; a name absent
    // from it reads as size 0.
    QHash<QString, int> tailles;
    for (const Dao::FieldDef &f : db.tableDef(QStringLiteral("movie")).fields)
        tailles.insert(f.name.toLower(), f.size);
    QStringList champs;
    for (const char *c : ChampsSupports)
        champs << QString::fromLatin1(c);
    if (ficheComplete)
        for (const char *c : ChampsFiche)
            champs << QString::fromLatin1(c);
    QList<ColonneExport> colonnes;
    for (const QString &champ : champs) {
        // The name is the field in capitals, used both as the heading and to choose the widths
        // below.
        ColonneExport c{champ, champ.toUpper(), 0, 0};
        const int taille = tailles.value(champ);
        // The support columns hold words rather than the stored flag, so their widths follow the
        // words: "DVDcopie" takes 8 of 10 characters and "Blu-Ray 4K 3D" 13 of 14.
        if (c.nom == QLatin1String("DVD"))
            c.largeurEntete = c.largeurValeur = 10;
        else if (c.nom == QLatin1String("DVDHD"))
            c.largeurEntete = c.largeurValeur = 6;
        else if (c.nom == QLatin1String("DVDBR") || c.nom == QLatin1String("DIVX"))
            c.largeurEntete = c.largeurValeur = 14;
        else if (c.nom == QLatin1String("K7") || c.nom == QLatin1String("CDV"))
            c.largeurEntete = qMax(taille, int(c.nom.size())), c.largeurValeur = int(c.nom.size());
        else if (c.nom == QLatin1String("AFFICHE") || c.nom == QLatin1String("PHOTO1") || c.nom == QLatin1String("PHOTO2"))
            c.largeurEntete = c.largeurValeur = 100;
        else if (c.nom == QLatin1String("RESUME"))
            c.largeurEntete = c.largeurValeur = 550;
        else
            c.largeurEntete = qMax(taille, int(c.nom.size())), c.largeurValeur = taille;
        colonnes << c;
    }
    return colonnes;
}

int CompteSelection(Dao::Database &db, bool dvdtheque)
{
    // Counted by a query of its own, so the number is known before the first film is read.
    QString sql = QStringLiteral("SELECT count(*) AS n FROM movie");
    if (dvdtheque)
        sql += QStringLiteral(" WHERE k7 <> '0' OR divx <> '0' OR cdv <> '0' OR dvd <> '0' OR dvdhd <> '0' OR dvdbr <> '0'");
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot);
    return rs->eof() ? 0 : int(rs->value(QStringLiteral("n")).toString().toLongLong());
}

// The selection's statement and what each column writes, known once rather than by its name
// at each film.
struct SelectionExport::Etat
{
    enum class Sorte { Dvd, DvdHd, DvdBr, Divx, Drapeau, Champ };
    // Members are initialised in the order of their declaration, so the support words are loaded
    // before the film statement is prepared.
    Etat(Dao::Database &db, const QList<ColonneExport> &c, bool dvdtheque)
        : colonnes(c), supports(db), rs(Lecture(db, Selection(c, dvdtheque))), nombre(CompteSelection(db, dvdtheque))
    {
        // The kind of each column is settled once here, at the same index as the column, so lit
        // only switches on it for each film.
        for (const ColonneExport &col : colonnes) {
            const QString &nom = col.nom;
            sortes.push_back(nom == QLatin1String("DVD")     ? Sorte::Dvd
                             : nom == QLatin1String("DVDHD") ? Sorte::DvdHd
                             : nom == QLatin1String("DVDBR") ? Sorte::DvdBr
                             : nom == QLatin1String("DIVX")  ? Sorte::Divx
                             : nom == QLatin1String("K7") || nom == QLatin1String("CDV") ? Sorte::Drapeau
                                                                                         : Sorte::Champ);
        }
        // The search stops at the last column at the latest. The list has to contain "titre",
        // since the support words are looked up by the text of this column.
        while (colonneTitre + 1 < colonnes.size() && colonnes.at(colonneTitre).champ != QLatin1String("titre"))
            ++colonneTitre;
    }

    // The film of the current row, its supports worded.
    void lit(LigneExport &ligne)
    {
        sqlite3_stmt *st = rs.get();
        const QString titre = TexteCellule(rs, colonneTitre);
        // The title's key, made once for the film's supports.
        QString cle;
        bool cleFaite = false;
        // The key is folded only when a support column first asks for it; a film without DVD,
        // Blu-Ray or video file never pays for it.
        auto cleTitre = [&]() -> const QString & {
            if (!cleFaite)
                cle = Supports::Cle(titre), cleFaite = true;
            return cle;
        };
        ligne.clear();
        ligne.reserve(colonnes.size());
        for (int i = 0; i < colonnes.size(); ++i) {
            // The DVD, Blu-Ray and video file columns need exactly "1"; any other value leaves the
            // cell empty.
            const bool un = Vaut(rs, i, '1');
            switch (sortes[size_t(i)]) {
            case Sorte::Dvd:
                ligne << (un ? supports.motDvd(cleTitre()) : QString());
                break;
            case Sorte::DvdHd:
                ligne << (un ? dvdHd : QString());
                break;
            case Sorte::DvdBr:
                ligne << (un ? supports.motBluRay(cleTitre()) : QString());
                break;
            case Sorte::Divx:
                ligne << (un ? supports.motDivx(cleTitre()) : QString());
                break;
            case Sorte::Drapeau:
                // Here every value other than Null and 0 counts, so a K7 field holding "2" is
                // written as "K7".
                ligne << (sqlite3_column_type(st, i) != SQLITE_NULL && !Vaut(rs, i, '0') ? colonnes.at(i).nom : QString());
                break;
            case Sorte::Champ:
                // Null is kept apart from an empty text, because the text export writes them
                // differently.
                if (sqlite3_column_type(st, i) == SQLITE_NULL)
                    ligne << std::nullopt;
                else
                    ligne << TexteCellule(rs, i);
                break;
            }
        }
    }

    const QList<ColonneExport> colonnes;
    const Supports supports;
    Dao::detail::Stmt rs;
    const int nombre;
    std::vector<Sorte> sortes;
    int colonneTitre = 0;
    const QString dvdHd = QStringLiteral("DVDHD");
    // Refilled for each film; suivante hands out its address.
    LigneExport ligne;
};

// The database must outlive this object, whose statement stays open on it between two films.
SelectionExport::SelectionExport(Dao::Database &db, const QList<ColonneExport> &colonnes, bool dvdtheque)
    : m_etat(std::make_unique<Etat>(db, colonnes, dvdtheque))
{
}

// Defined here because the unique_ptr can destroy Etat only where that type is complete.
SelectionExport::~SelectionExport() = default;

int SelectionExport::nombre() const
{
    return m_etat->nombre;
}

const LigneExport *SelectionExport::suivante()
{
    // The selection is read forward once, and a null pointer marks its end. The pointer returned
    // for a film is good only until the next call, which overwrites the same row.
    if (!m_etat->rs.step())
        return nullptr;
    m_etat->lit(m_etat->ligne);
    return &m_etat->ligne;
}

QList<LigneExport> LitSelection(Dao::Database &db, const QList<ColonneExport> &colonnes, bool dvdtheque)
{
    SelectionExport selection(db, colonnes, dvdtheque);
    QList<LigneExport> films;
    while (const LigneExport *film = selection.suivante())
        films << *film;
    return films;
}

namespace {

// A list read again as films given one after the other.
class ListeExport : public FilmsExport
{
public:
    explicit ListeExport(const QList<LigneExport> &films) : m_films(films) {}
    int nombre() const override { return int(m_films.size()); }
    const LigneExport *suivante() override { return m_suivant < m_films.size() ? &m_films.at(m_suivant++) : nullptr; }

private:
    // Only a reference: the list must outlive this object and must not change while it is being
    // read.
    const QList<LigneExport> &m_films;
    qsizetype m_suivant = 0;
};

} // namespace

QString ChercherDVDCopie(Dao::Database &db, const QString &titre)
{
    // Each of these three lookups builds a whole Supports and so reads both support tables in full
    // for one title. For many films, SelectionExport does that reading once.
    return Supports(db).motDvd(Supports::Cle(titre));
}

QString ChercherDVDBR(Dao::Database &db, const QString &titre)
{
    return Supports(db).motBluRay(Supports::Cle(titre));
}

QString ChercherDivXHD4K(Dao::Database &db, const QString &titre)
{
    return Supports(db).motDivx(Supports::Cle(titre));
}

int ExporteTXT(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
               const ProgresExport &progres, QString *erreur)
{
    // QSaveFile writes to a temporary file that replaces the target only at commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = Erreur(chemin, &f);
        return -1;
    }
    const QString fin = QStringLiteral("\r\n");
    QString entete;
    QString souligne;
    // The underline has as many dashes as the name has letters and is padded like the heading:
    // "K7" gives "--".
    for (const ColonneExport &c : colonnes) {
        entete += Remplit(c.nom, c.largeurEntete) + QLatin1Char('\t');
        souligne += Remplit(QString(c.nom.size(), QLatin1Char('-')), c.largeurEntete) + QLatin1Char('\t');
    }
    // The number of films comes from nombre(), before any film is read.
    QString debut = fin + QStringLiteral("Cinaria Velta - Exportation Base ") + nomBase + fin + fin + fin
                    + QStringLiteral("Liste ") + Francais::DesNombre(films.nombre(), QStringLiteral("Film"))
                    + QLatin1Char(' ') + fin + fin + entete + fin + souligne + fin + fin + fin;
    f.write(debut.toUtf8());
    // Each line made in one text kept from film to film, its UTF-8 gathered and written a
    // large block at a time.
    QString ligne;
    QByteArray tampon;
    // Blocks of 65536 bytes. The buffer is tested only after a whole line has been added, so the
    // extra 4096 bytes leave room for the line that passes the limit.
    constexpr qsizetype Bloc = 1 << 16;
    tampon.reserve(Bloc + 4096);
    const QString blanc = QStringLiteral(" ");
    int rang = 0;
    // The progress callback gets the rank of the film about to be written, starting at 1; it
    // cannot stop the export.
    while (const LigneExport *suivante = films.suivante()) {
        const LigneExport &film = *suivante;
        ++rang;
        if (progres)
            progres(rang);
        ligne.clear();
        for (int i = 0; i < colonnes.size(); ++i) {
            // A Null cell, or one missing at the end of a short row, becomes a single blank, while
            // an empty text stays empty; both are then padded to the column's width.
            const QString &cellule = i < film.size() && film.at(i) ? *film.at(i) : blanc;
            ligne += cellule;
            const int largeur = colonnes.at(i).largeurValeur;
            // Widths count characters of the text, before its conversion to UTF-8, and a longer
            // value is left whole.
            if (cellule.size() < largeur)
                ligne.resize(ligne.size() + largeur - cellule.size(), QLatin1Char(' '));
            ligne += QLatin1Char('\t');
        }
        ligne += fin;
        tampon += ligne.toUtf8();
        if (tampon.size() >= Bloc) {
            f.write(tampon);
            // Empties the buffer but keeps its memory for the next block.
            tampon.resize(0);
        }
    }
    f.write(tampon);
    // The writes above are not checked one by one: commit also fails when an earlier write did,
    // and the target is then not replaced.
    if (!f.commit()) {
        if (erreur)
            *erreur = Erreur(chemin, &f);
        return -1;
    }
    return rang;
}

int ExporteXLSX(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
                const ProgresExport &progres, QString *erreur)
{
    Sheet::Classeur classeur(chemin);
    // Rows and columns count from 1. The title is on row 1, the headings on row 4, and the first
    // film, of rank 1, falls on row 5.
    classeur.ecrit(1, 3, QStringLiteral("Cinaria Velta - Exportation Base ") + nomBase,
                   {QStringLiteral("Verdana"), 14, true, QColor(0, 0, 192)});
    for (int i = 0; i < colonnes.size(); ++i)
        classeur.ecrit(4, i + 1, colonnes.at(i).nom, {QString(), 12, true, QColor(192, 0, 0)});
    int rang = 0;
    while (const LigneExport *film = films.suivante()) {
        ++rang;
        if (progres)
            progres(rang);
        // Null and missing cells both arrive as an empty text here; the field name goes along with
        // the value for the cell's writing.
        for (int i = 0; i < colonnes.size(); ++i)
            Videotheque::EcritCelluleFilm(classeur, 4 + rang, i + 1, colonnes.at(i).champ, film->value(i).value_or(QString()));
    }
    // Failures are learned only at closing, as a text that is empty on success.
    const QString e = classeur.ferme();
    if (!e.isEmpty()) {
        if (erreur)
            *erreur = e;
        return -1;
    }
    return rang;
}

QString ElementRacine(const QString &nomBase)
{
    QString nom = QStringLiteral("Cinaria_Velta_Base_");
    // Characters other than letters, digits, "_", "-" and "." become "_". The fixed prefix gives a
    // valid first letter even when the base starts with a digit: "2 Films" gives
    // "Cinaria_Velta_Base_2_Films".
    for (const QChar c : nomBase)
        nom += c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ? c
                                                                                                           : QLatin1Char('_');
    return nom;
}

int ExporteXML(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
               const ProgresExport &progres, QString *erreur)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = Erreur(chemin, &f);
        return -1;
    }
    // The writer sends its output straight to f, so a failure can come from the file or from the
    // writer itself; the tests at the end tell them apart.
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(ElementRacine(nomBase));
    int rang = 0;
    while (const LigneExport *film = films.suivante()) {
        ++rang;
        if (progres)
            progres(rang);
        xml.writeStartElement(QStringLiteral("Film"));
        // Each column is written for every film, a Null one as an empty element. TexteXml goes
        // first because one forbidden character would put the writer in error for the whole
        // export.
        for (int i = 0; i < colonnes.size(); ++i)
            xml.writeTextElement(colonnes.at(i).nom, TexteXml(film->value(i).value_or(QString())));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Leaving without commit drops the temporary file, so the target is not touched.
    if (xml.hasError() && f.error() == QFileDevice::NoError) {
        // Not the file: a text the writer refused.
        if (erreur)
            *erreur = QStringLiteral("Le fichier '") + QDir::toNativeSeparators(chemin)
                      + QStringLiteral("' n'a pas été écrit : le texte d'un film ne peut pas être écrit en XML.");
        return -1;
    }
    // The order matters: after a writer error commit is not reached, and the incomplete document
    // never replaces the target.
    if (xml.hasError() || !f.commit()) {
        if (erreur)
            *erreur = Erreur(chemin, &f);
        return -1;
    }
    return rang;
}

int ExporteTXT(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
               const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur)
{
    // The wrapper is a FilmsExport, so the call below goes to the streaming version and not back
    // to this one. It starts at the first film, so the same list can be exported several times.
    ListeExport liste(films);
    return ExporteTXT(chemin, nomBase, colonnes, liste, progres, erreur);
}

int ExporteXLSX(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
                const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur)
{
    ListeExport liste(films);
    return ExporteXLSX(chemin, nomBase, colonnes, liste, progres, erreur);
}

int ExporteXML(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
               const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur)
{
    ListeExport liste(films);
    return ExporteXML(chemin, nomBase, colonnes, liste, progres, erreur);
}

} // namespace Tools

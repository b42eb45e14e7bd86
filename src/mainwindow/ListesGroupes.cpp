// The lists grouped by a value: multi-title supports, support counts, supports by date, discs
// of video files, films sharing a field, a name, a word or a CD, loans by borrower, linked films.
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Dialogues.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "FormatsTexte.h"
#include "LibellesSupports.h"
#include "ListesEtat.h"
#include "PanneauListesInterne.h"
#include "Pictures.h"
#include "Series.h"
#include "Videotheque.h"

#include <QDate>
#include <cmath>
#include <QLocale>
#include <QTreeWidget>

using namespace Videotheque;

namespace Listes {

namespace {

// Null and empty values both come back as an empty text, so the callers can trim, compare and
// convert the result without testing for a missing value first.
QString texteDe(Dao::Recordset &rs, const QString &champ)
{
    const cv::Value v = rs.value(champ);
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

} // namespace

// Shared ending for a list that finds nothing: the caller returns right after it, without reaching
// montre.
void MessageVide(const QString &titre)
{
    Dialogues::MsgBox(QStringLiteral("Aucun film sélectionné"), Dialogues::vbExclamation, titre);
}

// Fills a list in batches. It registers a callback under parent that reads at most max rows per
// call, opens a node whenever the group key changes, and returns true while more rows may follow.
// The query behind r must be sorted on the group key, because a row is compared with the previous
// row alone: a key that came back later would open a second node.
void DiffereRangs(Arbre &arbre, QTreeWidgetItem *parent, Rangs r)
{
    // What must survive from one batch to the next: lus is the offset of the next window, rang the
    // row's place in its group, lignes and groupes the totals handed to fin, courant and noeud the
    // group still open.
    struct Etat
    {
        long lus = 0, groupes = 0, lignes = 0, rang = 0;
        QString courant;
        QTreeWidgetItem *noeud = nullptr;
    };
    // The callback runs after this function has returned, so the state lives in a shared pointer
    // that the lambda keeps alive; locals captured by reference would be gone by the second batch.
    auto etat = std::make_shared<Etat>();
    arbre.differe(parent, [r, etat](int max) {
        // The database pointer is tested at each batch since it may have become null in between;
        // the list then stops where it is and fin is not called.
        if (!BaseFilms)
            return false;
        // The readers belong to one batch: they are built on the database open at that moment and
        // dropped with it, so none is held while the tree waits for the next batch.
        Lecteurs l(*BaseFilms);
        // A bounded window: the engine keeps only the rows it hands out, even over a sort. A
        // group cut at the window's end goes on in the next batch, under the same node.
        const QString sql = r.lot ? r.lot(max) : r.sql + QStringLiteral(" limit %1 offset %2").arg(max).arg(etat->lus);
        auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, r.params);
        int n = 0;
        for (; !rs->eof(); rs->moveNext(), ++n) {
            // Called for each row before anything else is decided, even when no node can be
            // opened. The list by dates depends on it to advance its position in each table; a
            // skipped row would be read again in the next batch.
            if (r.lue)
                r.lue(*rs);
            const QString g = Basic::Trim(r.groupe(*rs));
            // The key is compared trimmed and without letter case, so "Disque A" followed by
            // "disque a " stays in one group, under the node opened by the first spelling. When
            // ouvre returned no node, the next row tries to open one again even if its key is the
            // same.
            if (!etat->noeud || QString::compare(g, etat->courant, Qt::CaseInsensitive) != 0) {
                etat->courant = g;
                etat->noeud = r.ouvre(*rs);
                etat->rang = 0;
                ++etat->groupes;
            }
            ++etat->lignes;
            ++etat->rang;
            // Rows without a node are still counted in lignes and rang; they are just not added to
            // the tree.
            if (etat->noeud)
                r.ajoute(etat->noeud, *rs, l, etat->rang);
        }
        // Advanced once the whole batch is read, as the SQL text above was built from the old
        // value. With max = 100, the windows start at 0, 100, 200 and so on.
        etat->lus += n;
        // A full batch can't tell whether rows remain, so it asks for another. With 200 rows and
        // max = 100, the third call reads nothing, and it is that call which reaches fin with
        // lignes = 200.
        if (n == max)
            return true;
        if (r.fin)
            r.fin(etat->groupes, etat->lignes);
        return false;
    });
}

// --- Multi-title supports and support counts -----------------------------------------------------

void Panneau::ListeMultititres(int code)
{
    // One kind of support: the value of the id column, the caption of the root, the prefix of each
    // support's caption, and the image. The array follows the method's code from 1 to 4, not the
    // id: code 3 is id 7 and code 4 is id 6.
    struct Genre7
    {
        const char *id;
        const char *texte;
        const char *prefixe;
        int image;
    };
    static const Genre7 genres[] = {{"1", "K7 Multi-titres", "K7 N°", 16},
                                    {"5", "DVD Multi-titres", "DVD N°", 15},
                                    {"7", "Blu-Ray Multi-titres", "Blu-Ray N°", 29},
                                    {"6", "DVDHD Multi-titres", "DVDHD N°", 30}};
    // Guards the index code - 1 below; an unknown code leaves the list on screen as it is.
    if (code < 1 || code > 4)
        return;
    const Genre7 &g = genres[code - 1];
    // The column holding the support's number depends on the kind. It is inserted in the SQL as
    // text, since a column name can't be a bound parameter; it comes from this choice and not from
    // user input.
    const QString col = code == 1 ? QStringLiteral("num") : code == 2 ? QStringLiteral("numdvd") : ColonneNumero(code == 3 ? 7 : 6);
    const QString id = QString::fromLatin1(g.id);
    // The supports that hold a second film of the kind, found on the index of numbers and
    // places (the kind's index would reach every row of the kind through the table).
    const QString seconds = QStringLiteral("%1 from k7 where ordre = 2 and +id = '%2' and %1 is not null").arg(col, id);
    // Walked in number order on the number's index, each row kept when its number holds a
    // second film: the batch reads as far as its rows, never the whole table.
    const QString where = QStringLiteral("exists (select 1 from k7 as d where d.%1 = k7.%1 and d.ordre = 2 and d.id = '%2')").arg(col, id);
    Cadre cadre;
    // The fragment starts at its column list, so it serves twice: with "select" for this quick
    // test, and with "select distinct" for the count of the root. The test comes before the tree
    // is emptied, so the previous list stays when there is nothing to show.
    if (!Existe(*BaseFilms, QStringLiteral("select ") + seconds)) {
        MessageVide();
        return;
    }
    m_arbre->vide();
    m_arbre->setTrie(true);
    const QString texte = QString::fromUtf8(g.texte);
    QTreeWidgetItem *racine = groupe(texte, g.image);
    const QString prefixe = QString::fromUtf8(g.prefixe);
    const int image = g.image;
    // The lambdas below run after this method returns, so they take plain pointers and copies
    // rather than references to locals. The tree still belongs to m_arbre.
    Arbre *arbre = m_arbre.get();
    Rangs r;
    // Sorting by number first keeps the films of one support together, as DiffereRangs needs, and
    // ordre then puts them in their order on the support.
    r.sql = QStringLiteral("select titre, id, ordre, face, en3d, %1 as numero from k7 where %2 order by %1, ordre").arg(col, where);
    r.groupe = [](Dao::Recordset &rs) { return texteDe(rs, QStringLiteral("numero")); };
    r.ouvre = [arbre, racine, prefixe, image](Dao::Recordset &rs) {
        const QString t = TexteSupportMultiTitres(prefixe, Basic::Trim(texteDe(rs, QStringLiteral("numero"))));
        return arbre->ajoute(racine, Genre::SupportMultiTitres, t, t, image);
    };
    // The image follows the row's own id and not the kind asked for: the condition checks the id
    // of the second film alone, so another film with the same number may be of a different kind.
    // For id 5, a face of "" or "0" gives 15 and another value gives 35.
    r.ajoute = [arbre, image](QTreeWidgetItem *support, Dao::Recordset &rs, Lecteurs &, long rang) {
        const int genre = int(Basic::Val(texteDe(rs, QStringLiteral("id"))));
        const QString face = Basic::Trim(texteDe(rs, QStringLiteral("face")));
        const QString d3 = Basic::Trim(texteDe(rs, QStringLiteral("en3d")));
        int img = image;
        switch (genre) {
        case 1: img = 16; break;
        case 2: img = 27; break;
        case 5: img = face.isEmpty() || face == QLatin1String("0") ? 15 : 35; break;
        case 6: img = 30; break;
        case 7: img = d3.isEmpty() || d3 == QLatin1String("0") ? 29 : 37; break;
        default: break;
        }
        const QString t = TexteFilmNumerote(int(Basic::Val(texteDe(rs, QStringLiteral("ordre")))), texteDe(rs, QStringLiteral("titre")));
        arbre->ajoute(support, Genre::FilmNumerote, t, t, img);
        // The caption is rebuilt from the node's key at each film, so counts don't pile up in the
        // text: the third film writes key plus 3 over key plus 2. A support split between two
        // batches shows the films read so far, then catches up.
        Arbre::setTexte(support, AvecCompte(Arbre::cle(support), rang));
    };
    DiffereRangs(*m_arbre, racine, r);
    // Counts supports, not films: each number is taken from its row with ordre = 2, so a support
    // holding films 1, 2 and 3 counts once, and distinct absorbs a repeated second film.
    m_arbre->compteDiffere(racine, texte, [sql = QStringLiteral("select distinct ") + seconds](Dao::Database &db) {
        return CompteLignes(db, sql);
    });
    m_arbre->deplie(racine);
    montre();
}

// Shows two groups of six counters, one by films and one by physical supports. Nothing is queried
// here: the lines point to counters kept elsewhere and are read while the tree is filled.
void Panneau::ListeSupports()
{
    // Must stay ahead of the reads through the pointers below, which take the counters as they
    // stand at that moment.
    Form2::AttendsCompteurs();
    struct Ligne
    {
        const char *texte;
        const long *compte;
        int image;
    };
    const Ligne films[] = {{"NB Blu-Ray : ", &NbBluRay, 29}, {"NB DVD : ", &NbDVD, 15}, {"NB DivX : ", &NbDivX, 14},
                           {"NB DVD HD : ", &NbDVDHD, 30},   {"NB K7 : ", &NbK7, 16},   {"NB CDV : ", &NbCDV, 18}};
    // DivX and CDV point to the same counters as in the first table, so those two lines show equal
    // numbers in both groups; the other four have a counter of their own for the real supports.
    const Ligne reels[] = {{"NB réel de Blu-Ray : ", &NbNumBluRay, 29}, {"NB réel de DVD : ", &NbNumDVD, 15},
                           {"NB réel de DivX : ", &NbDivX, 14},          {"NB réel de DVD HD : ", &NbNumDVDHD, 30},
                           {"NB réel de K7 : ", &NbCassettes, 16},       {"NB réel de CDV : ", &NbCDV, 18}};
    Cadre cadre;
    m_arbre->vide();
    m_arbre->setTrie(true);
    // Adds a group and its six lines, and returns the node with the sum. The caption gets its
    // count afterwards, once both sums are known. The array is taken by reference with its size,
    // so a table of another length does not compile.
    auto bloc = [this](const QString &titre, const Ligne (&lignes)[6]) {
        QTreeWidgetItem *g = groupe(titre, 32);
        long somme = 0;
        for (const Ligne &l : lignes) {
            const QString t = QLatin1Char('\'') + QString::fromUtf8(l.texte) + QString::number(*l.compte) + QLatin1Char('\'');
            m_arbre->ajoute(g, Genre::Film, t, t, l.image);
            somme += *l.compte;
        }
        return std::make_pair(g, somme);
    };
    const auto [g1, s1] = bloc(QStringLiteral("Supports par types"), films);
    const auto [g2, s2] = bloc(QStringLiteral("Supports réels par types"), reels);
    if (s1 == 0 && s2 == 0) {
        MessageVide();
        return;
    }
    Arbre::setTexte(g1, AvecCompte(QStringLiteral("Supports par types"), s1));
    Arbre::setTexte(g2, AvecCompte(QStringLiteral("Supports réels par types"), s2));
    m_arbre->deplie(g1);
    m_arbre->deplie(g2);
    montre();
}

// --- Supports by date of addition --------------------------------------------------------------

QString ChoixIcoDatesSupports(const QString &genre, const QString &d3, const QString &face, const QString &hd,
                              const QString &k4Disque, const QString &hdLight, const QString &k4Fichier,
                              const QString &k4Light)
{
    // A comparison of texts, not numbers: "1" and "10" come after "0", while an empty text comes
    // before it and counts as no HD.
    const bool hdPlus = QString::compare(hd, QStringLiteral("0")) > 0;
    auto n = [](int i) { return QString::number(i); };
    const QString z = QStringLiteral("0"), u = QStringLiteral("1");
    // The image number is returned as text, so that an empty text can mean no image was chosen;
    // the caller turns that into image 0.
    if (genre == QLatin1String("1")) return n(16);
    if (genre == QLatin1String("2")) return n(27);
    if (genre == QLatin1String("3")) return n(18);
    if (genre == QLatin1String("4")) return n(28);
    if (genre == QLatin1String("5")) return face != z ? n(35) : n(15);
    if (genre == QLatin1String("6")) return n(30);
    if (genre == QLatin1String("7")) {
        // Both flags must be exactly "0" or "1". For example en4k "1" with en3D "0" gives 47; a
        // blank in either one falls through to the empty result.
        if (k4Disque == z && d3 == z) return n(29);
        if (k4Disque == z && d3 == u) return n(37);
        if (k4Disque == u && d3 == z) return n(47);
        if (k4Disque == u && d3 == u) return n(48);
        return {};
    }
    // Kind 8 is the constant the query gives to the rows of divx. With k4Fichier "0" the choice
    // rests on hd and hdLight: hd "2" and hdLight "1" give 49, hd "0" gives 14. With k4Fichier "1"
    // hd no longer matters, and k4Light alone picks 46 or 50.
    if (genre == QLatin1String("8")) {
        if (hdLight == z && k4Fichier == z && hdPlus) return n(34);
        if (hdLight == u && k4Fichier == z && hdPlus) return n(49);
        if (k4Light == z && k4Fichier == u) return n(46);
        if (k4Light == u && k4Fichier == u) return n(50);
        if (hd == z && k4Fichier == z) return n(14);
    }
    return {};
}

// Lists the supports of both tables by month of addition, newest first. The checks come first and
// leave the tree untouched on failure; the rest is a set of callbacks for DiffereRangs, which
// share their position in the two tables and the number of unfolded groups.
void Panneau::ListParDatesSupports()
{
    // Times are read by their value (64 bits): 9-digit times of before 2001 sort before
    // 10-digit ones, and times after 2038 stay whole. Each table is walked on its index
    // "ajout" (Schema::IndexListes), newest first, and a batch merges the next rows of
    // both in the list's order (the row id breaks the ties the order leaves, as the index
    // does): what each table gave tells where the next batch starts in it. The first batch
    // reads a page of each, never the whole of both.
    static const QString k7 = QStringLiteral(
        "select val(dtajout) as c0, titre as c1, id as c2, en3D as c3, face as c4, '0' as c5, achat as c6, num as c7, "
        "numcdv as c8, numdvd as c9, numdvdbr as c10, numdvdhd as c11, en4k as c12, '0' as c13, '0' as c14, '0' as c15, "
        "0 as src, rowid as rid from k7 order by val(dtajout) desc, achat desc, titre, id, rowid");
    // The two selects are joined by position, so they must keep the same eighteen columns in the
    // same order; constants fill what a table doesn't have. A column added to one must be added to
    // the other at the same place, and the callbacks that read c0 to c15 adjusted.
    static const QString divx = QStringLiteral(
        "select val(dtajout) as c0, d_titre as c1, '8' as c2, '0' as c3, '0' as c4, hd as c5, d_dt as c6, '0' as c7, "
        "'0' as c8, '0' as c9, '0' as c10, '0' as c11, '0' as c12, hdlight as c13, en4k as c14, en4kLight as c15, "
        "1 as src, rowid as rid from divx order by val(dtajout) desc, d_dt desc, d_titre, rowid");
    struct Places
    {
        // How many rows of each table the list has already shown, which is also the offset of the
        // next one to read there.
        long k7 = 0, divx = 0;
    };
    auto places = std::make_shared<Places>();
    Cadre cadre;
    bool vide = true;
    try {
        // No support at all: both tables empty (cheaper than asking the sorted union).
        vide = !Existe(*BaseFilms, QStringLiteral("select titre from k7"))
               && !Existe(*BaseFilms, QStringLiteral("select d_titre from divx"));
        // A time of addition that is no number ("abc", "12abc") fails the list, as sorting by
        // its value does; an empty one is listed last. Only the texts that are not plain
        // digits are converted (SQLite's own glob picks them, without the Jet text).
        for (const char *table : {"k7", "divx"}) {
            // The number counted is never used. Counting is there to make cdbl run on every text
            // that has a character other than a digit: "1700000000" is not picked, "12.5" is
            // picked and converted, and "12abc" is picked and fails into the handler below.
            auto heures = BaseFilms->openRecordset(
                QStringLiteral("select count(cdbl(dtajout)) as c0 from %1 where glob('*[^0-9]*', dtajout) and "
                               "trim(dtajout) <> ''")
                    .arg(QString::fromLatin1(table)),
                Dao::RecordsetType::Snapshot);
            (void)heures->value(QStringLiteral("c0"));
        }
    } catch (const std::exception &) {
        Dialogues::MsgBox(QStringLiteral("Erreur de sélection dans les dates des supports.\nExecutez une régénération de "
                                         "la base de données avec l'utilitaire 'Rarozo Cinaria Velta'"),
                          Dialogues::vbExclamation, QStringLiteral("Classement par dates"));
        return;
    }
    if (vide) {
        MessageVide(QStringLiteral("Sélection des médias"));
        return;
    }
    m_arbre->vide();
    // The groups must stay in the order they arrive. Sorted by caption, the months would come out
    // alphabetically, with "Août" ahead of "Janvier" whatever the year.
    m_arbre->setTrie(false);
    const QLocale fr(QLocale::French);
    // The French locale writes month and day names in lower case, and here they begin a caption.
    auto capitale = [](QString s) {
        if (!s.isEmpty())
            s[0] = s[0].toUpper();
        return s;
    };
    // Turns seconds since 1970 into a day: 1700000000 / 86400 is 19675.9, floored to 19675, which
    // is 14 November 2023. Floor rather than truncation puts a negative time on the day before
    // 1970. No time zone is applied.
    auto jourDe = [](const cv::Value &c0) { return QDate(1970, 1, 1).addDays(qint64(std::floor(c0.toDouble() / 86400))); };
    const SeriesSeparees series{NumDVDHDSepares, NumBluRaySepares};
    Arbre *arbre = m_arbre.get();
    auto deplies = std::make_shared<int>(0);
    // The supports newest first, one month group after the other, a batch at a time.
    Rangs r;
    // Reads max rows from each table and keeps the first max of the merge. That is enough, as the
    // next max rows can't hold more than max from one side. If a batch of 100 keeps 70 rows of k7
    // and 30 of divx, the next starts at offsets 70 and 30. The outer order (c0, c6, c1, c2, src,
    // rid) must agree with the order inside each select, or rows would be lost or repeated between
    // batches.
    r.lot = [places](int max) {
        return QStringLiteral("select * from (select * from (%1 limit %3 offset %4) union all select * from (%2 limit %3 "
                              "offset %5)) order by 1 desc, 7 desc, 2 asc, 3 asc, 17, 18 limit %3")
            .arg(k7, divx)
            .arg(max)
            .arg(places->k7)
            .arg(places->divx);
    };
    // Counts the rows that the merge kept, by their source, and not those the inner limits read: a
    // row read but pushed out of the batch has to be read again next time.
    r.lue = [places](Dao::Recordset &rs) { ++(rs.value(QStringLiteral("src")).toDouble() == 0 ? places->k7 : places->divx); };
    // The year is part of the key, so November 2022 and November 2023 stay apart even when no
    // month lies between them.
    r.groupe = [jourDe](Dao::Recordset &rs) {
        const QDate d = jourDe(rs.value(QStringLiteral("c0")));
        return QStringLiteral("%1-%2").arg(d.year()).arg(d.month());
    };
    // Month groups sit at the top level. The first ten, the newest, are unfolded; the counter is
    // shared so that the limit holds over the whole list and not per batch.
    r.ouvre = [arbre, jourDe, fr, capitale, deplies](Dao::Recordset &rs) {
        const QDate d = jourDe(rs.value(QStringLiteral("c0")));
        const QString texte = capitale(fr.standaloneMonthName(d.month())) + QLatin1Char(' ') + QString::number(d.year());
        QTreeWidgetItem *g = arbre->ajoute(nullptr, Genre::Groupe, texte, texte, 43);
        if (g && *deplies < 10) {
            arbre->deplie(g);
            ++*deplies;
        }
        return g;
    };
    // Two ways to read a column: c gives the raw value, which LibelleSupport takes, and t a
    // trimmed text that is empty for a null, used for the tests and the image.
    r.ajoute = [arbre, jourDe, fr, capitale, series](QTreeWidgetItem *g, Dao::Recordset &rs, Lecteurs &, long rang) {
        auto c = [&rs](int i) { return rs.value(QStringLiteral("c%1").arg(i)); };
        auto t = [&c](int i) {
            const cv::Value v = c(i);
            return v.isNull() || v.isEmpty() ? QString() : Basic::Trim(v.toString());
        };
        QString jourTexte;
        // Column c6 (achat or d_dt) only decides whether a day is written. The day itself comes
        // from c0, like the month of the group, so the two can't disagree: the example above gives
        // "Mardi 14".
        if (Basic::Val(Basic::LTrim(t(6))) > 0) {
            const QDate dd = jourDe(c(0));
            jourTexte = capitale(fr.dayName(dd.dayOfWeek())) + QLatin1Char(' ') + QString::number(dd.day());
        }
        // Arguments go in column order, and c6 is left out because it only serves for the day and
        // the sort.
        const cv::Value libelle = LibelleSupport(c(2), c(3), c(4), c(5), c(7), c(8), c(9), c(10), c(11), c(12), c(13),
                                                 c(14), c(15), series);
        const QString ligne = TexteLigneDatee(jourTexte, c(1).isNull() ? QString() : c(1).toString(),
                                              libelle.isNull() || libelle.isEmpty() ? QString() : libelle.toString());
        const QString image = ChoixIcoDatesSupports(t(2), t(3), t(4), t(5), t(12), t(13), t(14), t(15));
        // The kind is added to the key but not to the caption, so two lines that read the same but
        // come from different kinds keep different keys.
        arbre->ajoute(g, Genre::LigneDatee, ligne + t(2), ligne, image.isEmpty() ? 0 : image.toInt());
        Arbre::setTexte(g, AvecCompte(Arbre::cle(g), rang));
    };
    // Runs after the last batch, which places the total below the last month; added earlier, it
    // would end up between groups of this unsorted tree.
    r.fin = [arbre](long, long total) {
        arbre->ajoute(nullptr, Genre::Total, QStringLiteral("total"), QStringLiteral("Total : %1 supports de films").arg(total));
    };
    DiffereRangs(*m_arbre, nullptr, r);
    montre();
    // Nothing may be in the tree yet at this point, and item 0 exists only when the count is above
    // zero.
    if (m_arbre->vue()->topLevelItemCount() > 0)
        m_arbre->selectionne(m_arbre->vue()->topLevelItem(0));
}

// --- Discs of video files ------------------------------------------------------------------------------

void Panneau::ListeDVDDivx()
{
    Cadre cadre;
    if (CompteLignes(*BaseFilms, QStringLiteral("select d_titre from divx")) == 0) {
        MessageVide();
        return;
    }
    // Files without a disc title are left out of both the count and the list, so they don't form a
    // group with an empty name.
    const QString condition = QStringLiteral("trim(d_titre_dvd) <> ''");
    // Upper case and trim make the count follow the rule DiffereRangs uses for its groups: titles
    // that differ only by case or outer blanks are one disc.
    const long disques = CompteLignes(*BaseFilms, QStringLiteral("select distinct ucase(trim(d_titre_dvd)) from divx where ") + condition);
    m_arbre->vide();
    m_arbre->setTrie(true);
    const QString texte = QStringLiteral("DVD Multi-titres DivX");
    QTreeWidgetItem *racine = groupe(texte, 1);
    if (disques == 0) {
        MessageVide();
        return;
    }
    Arbre *arbre = m_arbre.get();
    Rangs r;
    r.sql = QStringLiteral("select d_titre, d_titre_dvd from divx where %1 order by d_titre_dvd, d_titre").arg(condition);
    r.groupe = [](Dao::Recordset &rs) { return texteDe(rs, QStringLiteral("d_titre_dvd")); };
    r.ouvre = [arbre, racine](Dao::Recordset &rs) {
        const QString t = TexteFilm(texteDe(rs, QStringLiteral("d_titre_dvd")));
        return arbre->ajoute(racine, Genre::Groupe, t, t, 15);
    };
    // Unlike the other grouped lists, this one uses the batch's readers: the image of each file is
    // looked up from its title.
    r.ajoute = [arbre](QTreeWidgetItem *disque, Dao::Recordset &rs, Lecteurs &l, long rang) {
        const QString titre = texteDe(rs, QStringLiteral("d_titre"));
        arbre->ajoute(disque, Genre::Film, TexteFilm(titre), TexteFilm(titre), ChercherDivXHD4KPourList(l, titre));
        Arbre::setTexte(disque, AvecCompte(Arbre::cle(disque), rang));
    };
    DiffereRangs(*m_arbre, racine, r);
    // The root shows the number of discs, already known from the check above, so no deferred count
    // is needed; each disc shows its own number of films.
    Arbre::setTexte(racine, AvecCompte(texte, disques));
    m_arbre->deplie(racine);
    montre();
}

// --- Films sharing a field value ------------------------------------------------------------------

void Panneau::ListParChamps(int code, const QString &valeur)
{
    struct Champ
    {
        const char *nom;
        int image;
    };
    // Indexed by code - 1, so the order is part of the contract with the callers. The names go
    // into the SQL as column names, and code 7, the year, gets special treatment below.
    static const Champ champs[] = {{"genre", 1}, {"real", 10}, {"titre_cd", 22}, {"audio_titre", 6},
                                   {"pays", 23}, {"compositeur", 11}, {"annee", 12}};
    if (code < 1 || code > 7)
        return;
    const QString net = Basic::Trim(valeur);
    // Code 4 may come without a value, since it also lists the films by type of music file; the
    // other codes have nothing to look for.
    if (code != 4 && net.isEmpty())
        return;
    const Champ &c = champs[code - 1];
    const QString champ = QString::fromLatin1(c.nom);
    Cadre cadre;
    m_arbre->vide();
    // For code 4 the groups keep the order in which they are added, with the total at the end; the
    // others are sorted.
    m_arbre->setTrie(code != 4);
    if (!net.isEmpty()) {
        // The films holding that very value (letter case and blanks aside); a value no film
        // holds lists nothing rather than the next value of the index.
        // The range keeps the field's index at work: the value followed by blanks at most.
        const QString sql = QStringLiteral("select titre, %1 as v from movie where %1 >= ? and %1 <= ? "
                                           "and ucase(trim(%1)) = ucase(?) order by titre")
                                .arg(champ);
        // One value for each question mark, in order: lower bound, upper bound, then the value
        // compared trimmed and in upper case. For "Drame" the range runs to "Drame" and 60 blanks,
        // so "Drame  " is inside and "Drame noir" outside.
        const Dao::Params params{net, net + QString(60, QLatin1Char(' ')), net};
        // One row is enough to know that the value exists, and its v gives the spelling stored in
        // the table, which the group shows in place of the one received.
        auto premier = BaseFilms->openRecordset(sql + QStringLiteral(" limit 1"), Dao::RecordsetType::Snapshot, params);
        if (!premier->eof()) {
            QString g = Basic::Trim(texteDe(*premier, QStringLiteral("v")));
            // A year is shown in brackets, as in [1998].
            if (code == 7)
                g = QLatin1Char('[') + g + QLatin1Char(']');
            QTreeWidgetItem *noeud = groupe(g, c.image);
            films(noeud, {sql, params, g});
            m_arbre->compteDiffere(noeud, g, [sql, params](Dao::Database &db) { return CompteLignes(db, sql, params); });
            m_arbre->deplie(noeud);
        }
    }
    if (code == 4) {
        // First the value looked for in ext_mus, then the wording shown in the caption. A type
        // that no film has gets no group.
        static const char *const types[][2] = {{"MID", "Midi"}, {"MP3", "MP3"}, {"WAV", "Wav"}, {"WMA", "WMA"}, {"M4A", "M4A"}};
        // Letter case counts: the comparison of the index ignores it, the binary search
        // below does not.
        const QString sql = QStringLiteral("select titre from movie where ext_mus = ? and instr(1, ext_mus, ?, 0) = 1 order by titre");
        QTreeWidgetItem *totalNoeud = nullptr;
        std::vector<std::pair<QTreeWidgetItem *, QString>> groupes;
        for (const auto &t : types) {
            const QString valeurType = QString::fromLatin1(t[0]);
            if (!Existe(*BaseFilms, sql, {valeurType, valeurType}))
                continue;
            const QString texte = QStringLiteral("Films avec musique en ") + QString::fromLatin1(t[1]);
            QTreeWidgetItem *g = groupe(texte, 11);
            films(g, {sql, {valeurType, valeurType}});
            groupes.emplace_back(g, valeurType);
        }
        // The line is placed now, after the groups, and its number is written later, when the
        // counts have come in.
        totalNoeud = m_arbre->ajoute(nullptr, Genre::Total, QStringLiteral("total"), QStringLiteral("Total : "));
        auto total = std::make_shared<long>(0);
        for (const auto &[g, valeurType] : groupes) {
            const bool dernier = g == groupes.back().first;
            // The value is copied under a new name because a lambda can't portably capture a
            // structured binding directly, and the count runs after the loop is over. Each result
            // is added to the shared total, and the last group's callback writes it; this relies
            // on results arriving in the order they were requested.
            m_arbre->compteDiffere(
                g, g->text(0), [sql, v = valeurType](Dao::Database &db) { return CompteLignes(db, sql, {v, v}); },
                [total, totalNoeud, dernier](long n) {
                    *total += n;
                    if (dernier)
                        totalNoeud->setText(0, QStringLiteral("Total : %1").arg(*total));
                });
        }
        // Without a group no callback will ever run, so the total has to be written here.
        if (groupes.empty())
            totalNoeud->setText(0, QStringLiteral("Total : 0"));
    }
    if (finVide())
        return;
    montre();
}

// --- Films by person, genre or country ----------------------------------------------------------------

void Panneau::ListParActeur()
{
    if (arbreAffiche())
        return;
    // Describes a kind of list: the columns of the current film that hold the names, the table
    // linking names to titles, the image, and whether the groups open unfolded. Rows are indexed
    // by TypeListe - 1; the sixth repeats the third, but its films are filtered on music.
    struct Famille
    {
        std::vector<const char *> champs;
        const char *table;
        int image;
        bool deplie;
    };
    static const Famille familles[] = {
        {{"acteur1", "acteur2", "acteur3", "acteur4", "acteur5", "acteur6", "acteur7", "acteur8"}, "listact", 9, false},
        {{"real", "real2"}, "lstreal", 10, true},
        {{"compositeur", "compo2"}, "lstcompo", 11, true},
        {{"genre", "genre2"}, "lstgenre", 24, false},
        {{"pays", "pays2", "pays3"}, "lstpays", 0, false},
        {{"compositeur", "compo2"}, "lstcompo", 11, true},
    };
    bool supports = false;
    // Values 10 to 14 ask for the lists 1 to 5 limited to films with a support: 12 becomes 3 with
    // the filter on. The reduced value is written back, so a later call that finds TypeListe
    // unchanged gives the list without the filter.
    if (TypeListe >= 10 && TypeListe <= 14) {
        TypeListe = qint16(TypeListe - 9);
        supports = true;
    }
    if (TypeListe < 1 || TypeListe > 6 || !RsFilms || !RsFilms->hasCurrent())
        return;
    const int genre = TypeListe;
    const Famille &f = familles[genre - 1];
    const bool pays = genre == 5;
    Cadre cadre;
    // The current film's names, read once. A slot without a value is passed over like a blank
    // one: the later slots are still read.
    QStringList noms;
    for (const char *champ : f.champs) {
        const cv::Value v = RsFilms->value(QString::fromLatin1(champ));
        const QString nom = v.isNull() || v.isEmpty() ? QString() : Basic::Trim(v.toString());
        // A name present in two slots, whatever its letter case, would otherwise give the same
        // group twice.
        if (nom.isEmpty() || noms.contains(nom, Qt::CaseInsensitive))
            continue;
        noms << nom;
    }
    const QString compositeur = pays ? QString() : Basic::Trim(texteDe(*RsFilms, QStringLiteral("compositeur")));
    const QString compo2 = pays ? QString() : Basic::Trim(texteDe(*RsFilms, QStringLiteral("compo2")));
    // The icons are registered under the country codes before the groups are made, as ajouteCle
    // refers to them by that code.
    if (pays) {
        for (const QString &code : noms)
            m_arbre->ajouteImage(code, QIcon(Forms::Icons().icon(code)));
    }
    // Countries stay in the order of the film's slots; the other groups are sorted.
    m_arbre->setTrie(!pays);
    m_arbre->vide();
    QString filtre;
    if (supports) {
        // A film passes when at least one of the six columns is neither blank nor "0".
        for (const char *s : {"k7", "cdv", "divx", "dvd", "dvdbr", "dvdhd"})
            filtre += (filtre.isEmpty() ? QString() : QStringLiteral(" or "))
                      + QStringLiteral("(trim(m.%1) <> '' and trim(m.%1) <> '0')").arg(QString::fromLatin1(s));
    } else if (genre == 6) {
        filtre = QStringLiteral("trim(m.audio_titre) <> '' or trim(m.wavefic) <> ''");
    }
    const QString table = QString::fromLatin1(f.table);
    // The filter goes in parentheses because it is a chain of "or": without them, "l.nom = ? and a
    // or b" would let in films of other names that meet b.
    const QString sql = QStringLiteral("select l.titre as titre from %1 as l inner join movie as m on m.titre = l.titre "
                                       "where l.nom = ?%2 order by l.titre")
                            .arg(table, filtre.isEmpty() ? QString() : QStringLiteral(" and (") + filtre + QLatin1Char(')'));
    // A name gives a group when one of its films is retained; the groups' counts are read
    // on the reader thread once the tree shows.
    QTreeWidgetItem *premier = nullptr;
    for (const QString &nom : noms) {
        if (!Existe(*BaseFilms, sql, {nom}))
            continue;
        // Takes the spelling of the link table for the caption, and falls back on the film's own
        // when no row is found.
        auto lien = BaseFilms->openRecordset(QStringLiteral("select nom from %1 where nom = ? limit 1").arg(table),
                                             Dao::RecordsetType::Snapshot, {nom});
        const QString N = lien->eof() ? nom : Basic::Trim(texteDe(*lien, QStringLiteral("nom")));
        QTreeWidgetItem *g = pays ? m_arbre->ajouteCle(nullptr, Genre::Groupe, N, N, nom)
                                  : m_arbre->ajoute(nullptr, Genre::Groupe, N, N, f.image);
        if (!g)
            continue;
        if (!premier)
            premier = g;
        films(g, {sql, {nom}, N});
        // For a country the key stays the code while the caption becomes the name looked up; the
        // deferred count is given that same text, so it doesn't bring the code back.
        const QString texte = pays ? ChercheNomPays(*BaseFilms, nom) : N;
        if (pays)
            Arbre::setTexte(g, texte);
        m_arbre->compteDiffere(g, texte, [sql, nom](Dao::Database &db) { return CompteLignes(db, sql, {nom}); });
        if (f.deplie)
            m_arbre->deplie(g);
    }
    if (!premier) {
        if (genre == 6) {
            QString qui = InversePrenomNom(compositeur).toString().trimmed();
            if (!compo2.isEmpty())
                qui += QStringLiteral(" ou ") + InversePrenomNom(compo2).toString();
            Dialogues::MsgBox(QStringLiteral("Pas de musiques pour ") + qui + QStringLiteral(" !"), Dialogues::vbInformation,
                              QStringLiteral("Films avec musique des compositeurs"));
        } else {
            Dialogues::MsgBox(QStringLiteral("Pas de supports trouvés !"), Dialogues::vbInformation, QStringLiteral("Films avec supports"));
        }
        return;
    }
    m_arbre->selectionne(premier);
    montre();
}

// --- Films with similar titles ------------------------------------------------------------------

void Panneau::ListParTitre()
{
    QString titre = Basic::Trim(TitreEnCours);
    ArticleEnFin(titre);
    titre = PonctuationEnEspaces(titre);
    QStringList mots;
    for (const QString &m : titre.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString mot = Basic::Trim(m);
        // Keeps at most 16 different words of three characters or more, leaving out two articles.
        // "LES DENTS DE LA MER" leaves DENTS and MER. The articles are compared in capitals, so a
        // title in lower case would keep them.
        if (mot.size() > 2 && mot != QLatin1String("DES") && mot != QLatin1String("LES") && !mots.contains(mot) && mots.size() < 16)
            mots << mot;
    }
    if (mots.isEmpty())
        return;
    Cadre cadre;
    // Looks for the word anywhere in the title without regard to letter case, so MER also brings
    // up a title containing AMERICAIN.
    const QString sql = QStringLiteral("select titre from movie where instr(1, titre, ?, 1) <> 0 order by titre");
    // Any film with one of the words (the current film has them all, so this ends at once).
    QString une;
    // Holds one parameter per question mark in the chain, in the same order; the two must grow
    // together.
    Dao::Params tous;
    for (const QString &mot : mots) {
        une += (une.isEmpty() ? QString() : QStringLiteral(" or ")) + QStringLiteral("instr(1, titre, ?, 1) <> 0");
        tous.push_back(mot);
    }
    if (!Existe(*BaseFilms, QStringLiteral("select titre from movie where ") + une, tous))
        return;
    m_arbre->setTrie(false);
    m_arbre->vide();
    // One group per word, in the order of the title, so a film sharing two words appears in both.
    // With a single word the group is unfolded at once.
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QString cle = QLatin1Char('[') + mots[i] + QLatin1Char(']');
        QTreeWidgetItem *g = groupe(cle, 1);
        films(g, {sql, {mots[i]}, cle});
        m_arbre->compteDiffere(g, cle, [sql, mot = mots[i]](Dao::Database &db) { return CompteLignes(db, sql, {mot}); });
        if (mots.size() == 1)
            m_arbre->deplie(g);
    }
    montre();
}

// --- Films of one CD ------------------------------------------------------------------------------

void Panneau::ListeParCD(int code)
{
    const bool audio = code == 1;
    const QString champ = audio ? QStringLiteral("audio_titre") : QStringLiteral("titre_cd");
    Cadre cadre;
    // Opened by name rather than by SQL text: the stored query must give the title column chosen
    // above and its number of films in cpt.
    auto rs = BaseFilms->openRecordset(audio ? QStringLiteral("audio titre") : QStringLiteral("titre cd"), Dao::RecordsetType::Snapshot);
    if (rs->eof()) {
        MessageVide();
        return;
    }
    m_arbre->setTrie(true);
    m_arbre->vide();
    // CD titles that differ only by case or blanks make one group, under the form met first.
    std::vector<std::pair<QString, long>> cds;
    for (; !rs->eof(); rs->moveNext()) {
        const QString t = Basic::Trim(texteDe(*rs, champ));
        const long n = long(rs->value(QStringLiteral("cpt")).toDouble());
        // Compares with the last entry alone, so equal titles must follow each other in the query.
        // "Abba" with 3 films followed by "ABBA " with 2 becomes "Abba" with 5.
        if (!cds.empty() && QString::compare(cds.back().first, t, Qt::CaseInsensitive) == 0)
            cds.back().second += n;
        else
            cds.emplace_back(t, n);
    }
    for (const auto &[t, n] : cds) {
        QTreeWidgetItem *g = groupe(t, audio ? 6 : 22);
        films(g, {QStringLiteral("select titre from movie where trim(%1) = ? order by titre").arg(champ), {t}, t});
        Arbre::setTexte(g, AvecCompte(t, n));
    }
    montre();
}

// --- Supports on loan by borrower -----------------------------------------------------------------

void Panneau::ListeParEmprunteur()
{
    // Tests the whole loan table, returned loans included, before the tree is touched. A table
    // that holds past loans but no current one gets through here and is caught by the total at the
    // end.
    if (CompteLignes(*BaseFilms, QStringLiteral("select h_titre from histopret")) == 0) {
        Dialogues::MsgBox(QStringLiteral("Aucun film en prêt actuellement !!!"), Dialogues::vbInformation, QStringLiteral("Films en prêt"));
        return;
    }
    // Image for support types 1 to 6, at index type - 1: type 3 takes 15. Other types fall back on
    // image 0.
    static const int images[] = {16, 18, 15, 30, 29, 14};
    Cadre cadre;
    m_arbre->setTrie(true);
    m_arbre->vide();
    const QString racineTexte = QStringLiteral("Supports en prêt");
    QTreeWidgetItem *racine = groupe(racineTexte, 1);
    auto rs = BaseFilms->openRecordset(QStringLiteral("select h_nom, h_titre, h_type_support from histopret "
                                                      "where h_encours = '1' order by h_nom, h_titre"),
                                       Dao::RecordsetType::Snapshot);
    long total = 0, compte = 0;
    QString courant;
    QTreeWidgetItem *emprunteur = nullptr;
    for (; !rs->eof(); rs->moveNext()) {
        const QString nom = Basic::Trim(texteDe(*rs, QStringLiteral("h_nom")));
        // Starts a borrower when the name changes, ignoring letter case, and resets their count.
        // This rests on the order by h_nom of the query; the total keeps running over all
        // borrowers.
        if (!emprunteur || QString::compare(nom, courant, Qt::CaseInsensitive) != 0) {
            courant = nom;
            compte = 0;
            emprunteur = m_arbre->ajoute(racine, Genre::Groupe, nom, nom, 19);
        }
        ++compte;
        ++total;
        const int genre = int(Basic::Val(texteDe(*rs, QStringLiteral("h_type_support"))));
        const cv::Value mot = LibelleSupportPret(qint16(genre), 0);
        const QString texte = QLatin1Char('\'') + texteDe(*rs, QStringLiteral("h_titre")) + QStringLiteral(" {")
                              + (mot.isEmpty() ? QString() : mot.toString()) + QStringLiteral("}'");
        if (emprunteur) {
            m_arbre->ajoute(emprunteur, Genre::Film, QString(), texte, genre >= 1 && genre <= 6 ? images[genre - 1] : 0);
            Arbre::setTexte(emprunteur, AvecCompte(Arbre::cle(emprunteur), compte));
        }
    }
    Arbre::setTexte(racine, AvecCompte(racineTexte, total));
    m_arbre->deplie(racine);
    if (total > 0)
        montre();
    else
        Dialogues::MsgBox(QStringLiteral(" Aucun film en prêt actuellement ! "), Dialogues::vbExclamation, QStringLiteral(" Gestion des prêts"));
}

// --- Linked films -----------------------------------------------------------------------------

void Panneau::ListeDesFilmsLies()
{
    if (arbreAffiche())
        return;
    Cadre cadre;
    m_arbre->setTrie(true);
    m_arbre->vide();
    const QString racineTexte = QStringLiteral("Films Liés");
    QTreeWidgetItem *racine = groupe(racineTexte, 26);
    Lecteurs l(*BaseFilms);
    // Read in one go rather than in batches, which is why the count on the root can simply be
    // taken from the loop. The title is trimmed on both sides of the comparison.
    auto rs = BaseFilms->openRecordset(QStringLiteral("select titrelies from filmslies where trim(titre) = ? order by titrelies"),
                                       Dao::RecordsetType::Snapshot, {Basic::Trim(TitreEnCours)});
    long n = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const QString lie = texteDe(*rs, QStringLiteral("titrelies"));
        // Comes before ChoixIcoFilm, which is given the same readers for this title.
        l.film(lie);
        m_arbre->ajoute(racine, Genre::Film, QString(), TexteFilm(lie), ChoixIcoFilm(l, Basic::Trim(lie)));
        ++n;
    }
    Arbre::setTexte(racine, AvecCompte(racineTexte, n));
    m_arbre->deplie(racine);
    montre();
}

} // namespace Listes

#include "Listes.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Brouillon.h"
#include "CacheAgrandi.h"
#include "OutilsImpression.h"
#include "Dialogues.h"
#include "Engine.h"
#include "FicheCourante.h"
#include "FilmsImprimes.h"
#include "FormatsTexte.h"
#include "JetErrors.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Schema.h"
#include "Series.h"
#include "SqliteUtil.h"
#include "Sortie.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <optional>

namespace Videotheque::impression {

namespace {

const QString AucunFilm = QStringLiteral("Aucun film sélectionné");
const QString SelectionFilms = QStringLiteral("Sélection des films");
const QString AucunSupport = QStringLiteral("Aucun support sélectionné");
const QString SelectionSupports = QStringLiteral("Sélection des supports");

// Writes the film rows of the film lists, numbered from 1: of the film RsFilms stands on, or
// of the film of a title.
class Redacteur
{
public:
    Redacteur(const DemandeListe &d, Brouillon &b, bool numerosDesSupports = false)
        : m_d(d), m_b(b), m_numeros(numerosDesSupports),
          m_films(!simple(), simple() && d.infosSupport, numerosDesSupports, b.transactionsPropres())
    {
    }

    void film(const QString &titre, const QString &champindex, const QString *divx = nullptr)
    {
        FilmImprime f;
        if (simple()) {
            if (m_d.infosSupport)
                f.supports = Texte(m_numeros ? ListeSupportsNumeros() : ListeSupports());
        } else {
            f.real = Films().value(QStringLiteral("real"));
            f.compositeur = Films().value(QStringLiteral("compositeur"));
        }
        ecrit(titre, champindex, f, divx);
    }

    // The film of `titre`; a title the base no longer has (a link to a deleted film) is left out.
    void filmDe(const QString &titre, const QString &champindex = {}, const QString *divx = nullptr)
    {
        FilmImprime f;
        if (m_films.cherche(titre, f))
            ecrit(titre, champindex, f, divx);
    }

private:
    bool simple() const { return m_d.disposition == Disposition::TitresSimples; }

    void ecrit(const QString &titre, const QString &champindex, const FilmImprime &f, const QString *divx)
    {
        Impression::Ligne l;
        l.insert(QStringLiteral("titre"), titre);
        if (simple()) {
            l.insert(QStringLiteral("real"), QString::number(m_numero));
            l.insert(QStringLiteral("compo"), m_d.infosSupport ? f.supports : QStringLiteral(" "));
        } else {
            l.insert(QStringLiteral("real"), Texte(InversePrenomNom(f.real)));
            l.insert(QStringLiteral("compo"), Texte(InversePrenomNom(f.compositeur)));
        }
        l.insert(QStringLiteral("champindex"), champindex);
        if (divx) {
            // 50 characters in champindex, the next 80 in divxtxt.
            l.insert(QStringLiteral("champindex"), divx->left(50));
            l.insert(QStringLiteral("divxtxt"), divx->mid(50, 80));
        }
        m_b.ajoute(l);
        ++m_numero;
    }

    const DemandeListe &m_d;
    Brouillon &m_b;
    bool m_numeros;
    FilmsImprimes m_films;
    long m_numero = 1;
};

// The place of a statement's column by its name, case ignored; -1 when it has none.
int ColonneDe(const Dao::detail::Stmt &q, const QString &nom)
{
    for (int i = 0; i < q.columnCount(); ++i)
        if (q.columnName(i).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The films of a query, in its order, each found by its title. Its rows are read as the
// films are written (the query reads the films' tables, the rows go to the scratch table): the
// first are written at once, and no copy of the query's rows is kept.
void FilmsDeRequete(Redacteur &r, const QString &sql, const Dao::Params &p, const QString &colonne,
                    const QString &champindex = {})
{
    Dao::detail::Stmt q(BaseFilms->handle(), BaseFilms->parse(sql).sql);
    q.bindAll(p);
    const int c = ColonneDe(q, colonne);
    if (c < 0)
        throw Dao::jetError(Dao::Err::ElementIntrouvable, colonne);
    while (q.step())
        r.filmDe(Texte(q.value(c)), champindex);
}

struct Cle
{
    int code;
    const char *cle;
    const char *libelle;
    const char *select; // the SELECT that stands in for the key, or null for a stored query
};

// clang-format off
const Cle Cles[] = {
    {1, "titre_cd", nullptr, nullptr},
    {2, "audio_titre", nullptr, nullptr},
    {3, "reck713", "K7 + K7 en Vo", nullptr},
    {4, "reck71", "K7 sauf K7 en Vo", nullptr},
    {5, "reck72", "CDV sauf CDV en Vo", nullptr},
    {6, "reck73", "K7 en Vo", nullptr},
    {7, "reck74", "CDV en Vo", nullptr},
    {8, "reck713", "K7 + K7 en Vo", nullptr},
    {9, "reck724", "CDV + CDV en Vo", nullptr},
    {10, "reck75", "DVD (Tous types)", nullptr},
    {11, "reck756", "DVD, DVDHD et DVDBR", nullptr},
    {12, "reck76", "DVDHD", nullptr},
    {13, "reck77", "Blu-Ray (Tous types)", nullptr},
    {14, "reck701", "Tous les films avec supports", nullptr},
    {15, "reck70", "Tous les films avec supports", nullptr},
    {16, "reckdvdcopie", "DVD Copie", "select titre from movie where titre in (select k7.titre from K7 where K7.id='5' and K7.face<>'0' and movie.titre=K7.titre) order by titre"},
    {17, "reckdvdbr3D", "Blu-Ray 3D", "select titre from movie where titre in (select k7.titre from K7 where K7.id='7' and K7.en3D='1' and K7.en4K='0' and movie.titre=K7.titre) order by titre"},
    {18, "reckdvdbr4K", "Blu-Ray 4K", "select titre from movie where titre in (select k7.titre from K7 where K7.id='7' and K7.en3D='0' and K7.en4K='1' and movie.titre=K7.titre) order by titre"},
    {19, "reckdvdbr4K3D", "Blu-Ray 4K 3D", "select titre from movie where titre in (select k7.titre from K7 where K7.id='7' and K7.en3D='1' and K7.en4K='1' and movie.titre=K7.titre) order by titre"},
    {20, "reckdvdbr", "Blu-Ray", "select titre from movie where titre in (select k7.titre from K7 where K7.id='7' and K7.en3D='0' and K7.en4K='0' and movie.titre=K7.titre) order by titre"},
    {21, "reckdvd", "DVD", "select titre from movie where titre in (select k7.titre from K7 where K7.id='5' and K7.face='0' and movie.titre=K7.titre) order by titre"},
    {22, "reckDivXHDLight", "DivX HDLight", "select titre from movie where titre in (select divx.d_titre from divx where divx.hdlight='1' and divx.hd>'0' and movie.titre=divx.d_titre) order by titre"},
    {23, "reckDivX", "DivX", "select titre from movie where titre in (select divx.d_titre from divx where divx.hd='0' and divx.hdlight='0' and divx.en4K='0' and movie.titre=divx.d_titre) order by titre"},
    {24, "reckDivX4K", "DivX 4K", "select titre from movie where titre in (select divx.d_titre from divx where divx.en4KLight='0' and divx.en4K='1' and movie.titre=divx.d_titre) order by titre"},
    {25, "reckDivX4KLight", "DivX 4KLight", "select titre from movie where titre in (select divx.d_titre from divx where divx.en4KLight='1' and divx.en4k>'0' and movie.titre=divx.d_titre) order by titre"},
};
// clang-format on

const Cle *CleDe(const QString &cle)
{
    for (const Cle &c : Cles) {
        if (cle == QLatin1String(c.cle))
            return &c;
    }
    return nullptr;
}

// --- Film lists ----------------------------------------------------------------------------

void ListeChamp(const DemandeListe &d, Brouillon &b)
{
    b.entete(d.texteEntete, QString(), Utilisateur);
    Redacteur r(d, b);
    Dao::Recordset &f = Films();
    const QString champ = d.nomChamp == QLatin1String("compo") ? QStringLiteral("compositeur") : d.nomChamp;
    const QString champindex = QStringLiteral(" '") + Texte(InversePrenomNom(d.valeurChamp)) + QStringLiteral("'");
    f.setIndex(d.nomChamp);
    f.seek(QStringLiteral(">="), {d.valeurChamp});
    if (f.noMatch())
        return;
    // Exact comparison: a value that differs by case or accent ends the walk.
    for (; !f.eof() && Basic::Trim(Champ(f, champ)) == d.valeurChamp; f.moveNext())
        r.film(Basic::Trim(Champ(f, QStringLiteral("titre"))), champindex);
}

void ListeCle(const DemandeListe &d, Brouillon &b)
{
    const QString cle = d.nomChamp;
    Redacteur r(d, b, true);
    if (cle.startsWith(QLatin1String("reck"))) {
        const Cle *c = CleDe(cle);
        const QString libelle = c && c->libelle ? QString::fromUtf8(c->libelle) : QString();
        const bool collection = cle == QLatin1String("reck70") || cle == QLatin1String("reck701");
        b.entete(collection ? d.texteEntete : QStringLiteral("en ") + libelle, QStringLiteral("Sélection : ") + libelle,
                 Utilisateur);
        if (!c)
            return; // a key outside the table names no query
        // The titles alone: the stored queries give every column of each film. The whole
        // collection's come as the title index walks the films (its stored query sorts them
        // all before the first: 0.3 s and 11 MB at 100,000 films).
        const QString sql = collection       ? Schema::TitresAvecSupport(cle == QLatin1String("reck701"))
                            : c->select ? QString::fromUtf8(c->select)
                                        : QStringLiteral("SELECT titre FROM [%1]").arg(cle);
        FilmsDeRequete(r, sql, {}, QStringLiteral("titre"));
        return;
    }
    b.entete(d.texteEntete, QString(), Utilisateur);
    if (cle != QLatin1String("titre_cd") && cle != QLatin1String("audio_titre"))
        return;
    Dao::Recordset &f = Films();
    f.setIndex(cle);
    f.seek(QStringLiteral(">="), {d.valeurChamp});
    if (f.noMatch())
        return;
    const QString champindex = QStringLiteral("'") + d.valeurChamp + QStringLiteral("'");
    for (; !f.eof() && Basic::Trim(Champ(f, cle)) == d.valeurChamp; f.moveNext())
        r.film(Champ(f, QStringLiteral("titre")), champindex);
}

// Each film of `signets` (rowids of `movie`) still there, told to `lit` with its place in
// `signets` and a statement whose column 0 is its title (a film gone meanwhile is passed over,
// as a walk of the source passes it). Many films of the span are read along the titles'
// index, which holds them all in a few pages (the table's walk reads every column of each
// film); a few, each by its rowid.
void LitTitresDesSignets(const std::vector<Dao::Bookmark> &signets,
                         const std::function<void(std::size_t, const Dao::detail::Stmt &)> &lit)
{
    std::vector<std::pair<qint64, std::size_t>> ordre; // (rowid, place), along the table
    ordre.reserve(signets.size());
    for (std::size_t i = 0; i < signets.size(); ++i)
        ordre.emplace_back(signets[i], i);
    std::sort(ordre.begin(), ordre.end());
    if (ordre.empty())
        return;
    const qint64 premier = ordre.front().first, dernier = ordre.back().first;
    if (double(ordre.size()) * 8 > double(dernier - premier)) {
        Dao::detail::Stmt st(BaseFilms->handle(), QStringLiteral("SELECT titre, rowid FROM movie ORDER BY titre"));
        while (st.step()) {
            const qint64 rowid = st.int64(1);
            if (rowid < premier || rowid > dernier)
                continue;
            auto i = std::lower_bound(ordre.begin(), ordre.end(), std::pair<qint64, std::size_t>(rowid, 0));
            for (; i != ordre.end() && i->first == rowid; ++i)
                lit(i->second, st);
        }
        return;
    }
    Dao::detail::Stmt st(BaseFilms->handle(), QStringLiteral("SELECT titre FROM movie WHERE rowid = ?"));
    for (const auto &[rowid, place] : ordre) {
        st.reset();
        sqlite3_bind_int64(st.get(), 1, rowid);
        if (st.step())
            lit(place, st);
    }
}

// The titres of the films of `signets`, in their order.
QStringList TitresDesSignets(const std::vector<Dao::Bookmark> &signets)
{
    std::vector<std::optional<QString>> titres(signets.size());
    LitTitresDesSignets(signets, [&titres](std::size_t place, const Dao::detail::Stmt &st) { titres[place] = st.text(0); });
    QStringList lus;
    lus.reserve(qsizetype(titres.size()));
    for (const std::optional<QString> &t : titres)
        if (t)
            lus << *t;
    return lus;
}

void ListeSource(const DemandeListe &d, Brouillon &b)
{
    QString selection = QStringLiteral("Sélection : '") + Basic::Trim(LibelleSelection) + QStringLiteral("'");
    b.entete(d.texteEntete, selection.left(100), Utilisateur);
    Dao::Recordset *s = d.source;
    if (!s)
        return;
    std::optional<Dao::Bookmark> signet;
    if (s->hasCurrent())
        signet = s->bookmark();
    Redacteur r(d, b);
    // The titles read first: a walk interleaved with the scratch table's writes reads the
    // selection again at each step.
    QStringList titres;
    if (d.sourceDeFilms && BaseFilms && s->type() == Dao::RecordsetType::Dynaset && s->updatable()) {
        // The first films written before the others' titles are read: a preview shows them
        // meanwhile.
        std::vector<Dao::Bookmark> signets = s->bookmarksAfter();
        const std::size_t premiers = std::min<std::size_t>(signets.size(), 64);
        for (const QString &titre : TitresDesSignets({signets.begin(), signets.begin() + qsizetype(premiers)}))
            r.filmDe(titre);
        signets.erase(signets.begin(), signets.begin() + qsizetype(premiers));
        titres = TitresDesSignets(signets);
    } else {
        for (s->moveFirst(); !s->eof(); s->moveNext())
            titres << Champ(*s, QStringLiteral("titre"));
    }
    for (const QString &titre : titres)
        r.filmDe(titre);
    if (signet)
        s->setBookmark(*signet);
}

void ListeTous(const DemandeListe &d, Brouillon &b)
{
    b.entete(d.texteEntete, QStringLiteral("Sélection : 'Tous les films'"), Utilisateur);
    Redacteur r(d, b);
    // The titles read first, in the title index's order, each film then placed by its title:
    // walked along the film table, each row written to the scratch table made the walk read
    // a new window of films at its next step (0.3 ms a film).
    FilmsDeRequete(r, QStringLiteral("select titre from movie order by titre"), {}, QStringLiteral("titre"));
}

const char *const ClassesAge[] = {"Pour tous publics", "Pour tous publics avec avertissements",
                                  "Interdit aux moins de 12 ans", "Interdit aux moins de 16 ans",
                                  "Interdit aux moins de 18 ans", "Interdit aux moins de 18 ans - Classé X"};

void ListeRequete(const DemandeListe &d, Brouillon &b)
{
    QString selection;
    QString sql;
    Dao::Params p;
    QString colonne = QStringLiteral("titre");
    switch (d.type) {
    case 5:
        selection = QStringLiteral("Sélection : Films liés au film ") + ArticleDevant(TitreEnCours);
        sql = QStringLiteral("select titrelies from filmslies where titre=?");
        p = {TitreEnCours};
        colonne = QStringLiteral("titrelies");
        break;
    case 8:
        selection = QStringLiteral("Sélection : Films Muets");
        sql = QStringLiteral("select titre from movie where muet='1' order by titre");
        break;
    case 12:
    case 13:
        selection = QStringLiteral("Sélection : Films ") + (d.type == 13 ? QStringLiteral("non ") : QString())
                    + QStringLiteral("vus");
        sql = QStringLiteral("select titre from movie where vu='%1' order by titre").arg(d.type == 12 ? 1 : 0);
        break;
    default: // 14 to 19
        selection = QStringLiteral("Sélection : ") + QString::fromUtf8(ClassesAge[d.type - 14]);
        sql = QStringLiteral("select titre from movie where pg='%1' order by titre").arg(d.type - 14);
        break;
    }
    b.entete(d.texteEntete, selection, Utilisateur);
    Redacteur r(d, b);
    FilmsDeRequete(r, sql, p, colonne);
}

// --- Video-file lists ----------------------------------------------------------------------

const char *const Qualites[] = {"", "Très mauvaise qualité", "Mauvaise qualité", "Qualité moyenne", "Bonne qualité",
                                "Très bonne qualité"};
const char *const Langues[] = {"VF", "Multi", "VO", "VO/ST"};

QString Code(const Impression::Ligne &l, const char *nom)
{
    return Basic::Trim(l.value(QString::fromLatin1(nom)));
}

// A stored code as a number, -1 when it is none.
int Numero(const Impression::Ligne &l, const char *nom)
{
    bool ok = false;
    const int n = Code(l, nom).toInt(&ok);
    return ok ? n : -1;
}

QString Qualite(const Impression::Ligne &l)
{
    const int q = Numero(l, "d_aq");
    return q >= 0 && q <= 5 ? QString::fromUtf8(Qualites[q]) : QString();
}

QString Langue(const Impression::Ligne &l)
{
    const int v = Numero(l, "d_vo");
    return v >= 0 && v <= 3 ? QString::fromLatin1(Langues[v]) : QString();
}

QString TailleDisque(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("650");
    case 1:
        return QStringLiteral("700");
    case 2:
        return QStringLiteral("000");
    default:
        return QStringLiteral("?");
    }
}

Impression::Ligne LigneDivx(Dao::Recordset &divx)
{
    Impression::Ligne l;
    for (int i = 0; i < divx.fieldCount(); ++i)
        l.insert(divx.field(i).name().toLower(), Texte(divx.field(i).value()));
    return l;
}

void ListeDivx(const DemandeListe &d, Brouillon &b)
{
    const bool hd = d.type == 9;
    b.entete(hd ? QStringLiteral("en DivX HD") : QStringLiteral("en DivX"),
             hd ? QStringLiteral("Sélection : Films DivX HD") : QStringLiteral("Sélection : Films DivX"), Utilisateur);
    // The titles alone (each film is then found by its title, as the other lists do).
    const QString sql =
        hd ? QStringLiteral("Select titre from movie where titre in (select divx.d_titre from divx where divx.hd>'0' and "
                            "divx.hdlight='0' and divx.en4K='0' and divx.en4KLight='0' and movie.titre=divx.d_titre) "
                            "order by titre")
           : QStringLiteral("Select titre from movie where divx='1' order by titre");
    auto q = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    auto divx = BaseFilms->openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
    divx->setIndex(QStringLiteral("divxtitre"));
    Redacteur r(d, b);
    for (; !q->eof(); q->moveNext()) {
        const QString titre = Champ(*q, QStringLiteral("titre"));
        QString infos;
        if (d.disposition == Disposition::InfosDivx) {
            divx->seek(QStringLiteral("="), {titre});
            if (!divx->noMatch())
                infos = hd ? InfosDivxHD(LigneDivx(*divx)) : InfosDivx(LigneDivx(*divx));
        }
        r.filmDe(titre, QString(), &infos);
    }
}

// --- Supports by number --------------------------------------------------------------------

void ListeNumeros(const DemandeListe &d, Brouillon &b)
{
    struct Genre
    {
        const char *mot;
        QString index;
        QString colonne;
        QStringList ids;
    };
    const int code = d.nomChamp.toInt();
    Genre g{"", {}, {}, {}};
    switch (code) {
    case 1:
        g = {"K7", QStringLiteral("k7ordre"), QStringLiteral("num"), {QStringLiteral("1"), QStringLiteral("2")}};
        break;
    case 2:
        g = {"CDV", QStringLiteral("cdv"), QStringLiteral("numcdv"), {QStringLiteral("3"), QStringLiteral("4")}};
        break;
    case 3:
        g = {"DVD", QStringLiteral("dvd"), QStringLiteral("numdvd"), {QStringLiteral("5")}};
        break;
    case 4:
        g = {"DVDHD", NumDVDHDSepares ? QStringLiteral("dvdhd") : QStringLiteral("dvd"), ColonneNumero(2),
             {QStringLiteral("6")}};
        break;
    case 5:
        g = {"Blu-Ray", NumBluRaySepares ? QStringLiteral("dvdbr") : QStringLiteral("dvd"), ColonneNumero(1),
             {QStringLiteral("7")}};
        break;
    default:
        break;
    }
    const QString mot = QString::fromUtf8(g.mot);
    b.entete(d.texteEntete, QStringLiteral("Sélection : 'Tous les films ayant un n° de ") + mot + QStringLiteral("'"),
             Utilisateur);
    if (g.index.isEmpty())
        return;
    const auto ecrit = [&b](const QString &titre, qlonglong numero) {
        b.ajoute({{QStringLiteral("titre"), titre},
                  {QStringLiteral("real"), QString::number(numero)},
                  {QStringLiteral("compo"), QStringLiteral(" ")},
                  {QStringLiteral("champindex"), QString()}});
    };
    // The supports in the order of the index, read by one statement (its columns, then the
    // rows' order for equal keys, as the table's walk gives them): a walk of the table
    // recordset read every row's fields (0.7 s for 100,000 films), and each row written
    // meanwhile made it read its window again (two minutes).
    QStringList ordre;
    for (const Dao::IndexDef &index : BaseFilms->tableDef(QStringLiteral("k7")).indexes) {
        if (index.name.compare(g.index, Qt::CaseInsensitive) != 0)
            continue;
        for (const Dao::IndexField &f : index.fields) {
            if (f.name.isEmpty()) {
                ordre.clear(); // an expression: the walk gives the order
                break;
            }
            ordre << Dao::detail::quoteIdent(f.name) + (f.descending ? QStringLiteral(" DESC") : QString());
        }
    }
    const auto retenu = [&g](const cv::Value &n, const cv::Value &id) {
        return !(n.isNull() || n.isEmpty() || n.toDouble() == 0 || !g.ids.contains(Basic::Trim(Texte(id))));
    };
    if (!ordre.isEmpty()) {
        Dao::detail::Stmt st(BaseFilms->handle(), QStringLiteral("SELECT titre, %1, id FROM k7 WHERE %1 IS NOT NULL ORDER BY %2, rowid")
                                                      .arg(Dao::detail::quoteIdent(g.colonne), ordre.join(QStringLiteral(", "))));
        // Written as they are read (the statement reads `k7` only, the rows go to the scratch
        // table): a preview shows the first ones at once.
        while (st.step()) {
            const cv::Value n = st.value(1);
            if (retenu(n, st.value(2)))
                ecrit(Texte(st.value(0)), qlonglong(n.toDouble()));
        }
        return;
    }
    auto k7 = BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(g.index);
    for (k7->moveFirst(); !k7->eof(); k7->moveNext()) {
        const cv::Value n = k7->value(g.colonne);
        if (retenu(n, k7->value(QStringLiteral("id"))))
            ecrit(Champ(*k7, QStringLiteral("titre")), qlonglong(n.toDouble()));
    }
}

// --- Supports of the search result, supports by date ---------------------------------------

QString TexteDate(const cv::Value &secondes)
{
    return QDateTime::fromSecsSinceEpoch(qint64(secondes.toDouble()), Qt::UTC).date().toString(QStringLiteral("yyyy/MM/dd"));
}

QString Etiquette(const QString &code)
{
    const QString c = Basic::Trim(code);
    if (c == QLatin1String("1") || c == QLatin1String("2"))
        return QStringLiteral(" {K7}");
    if (c == QLatin1String("3") || c == QLatin1String("4"))
        return QStringLiteral(" {CDV}");
    if (c == QLatin1String("5"))
        return QStringLiteral(" {DVD}");
    if (c == QLatin1String("6"))
        return QStringLiteral(" {DVDHD}");
    if (c == QLatin1String("7"))
        return QStringLiteral(" {Blu-Ray}");
    if (c == QLatin1String("8"))
        return QStringLiteral(" {DivX}");
    return {};
}

// One support line: its first 50 characters in `titre`, the rest in `compo`.
void LigneSupport(Brouillon &b, const QString &ligne)
{
    b.ajoute({{QStringLiteral("titre"), ligne.left(50)},
              {QStringLiteral("compo"), ligne.mid(50)},
              {QStringLiteral("real"), QString()},
              {QStringLiteral("champindex"), QString()}});
}

// The rows of `sql` in its order (one that leaves no two rows apart that print alike) to
// `ligne` until it says no more, its parameters bound by `lie`: the first ones from a
// statement of their own, a bounded sort that gives them without waiting for the whole (a
// preview shows them meanwhile), the others after them.
void LignesTriees(const QString &sql, const std::function<void(Dao::detail::Stmt &)> &lie,
                  const std::function<bool(const Dao::detail::Stmt &)> &ligne)
{
    const long premieres = Brouillon::PremierSuivi;
    long lues = 0;
    {
        Dao::detail::Stmt q(BaseFilms->handle(), sql + QStringLiteral(" LIMIT %1").arg(premieres));
        lie(q);
        while (q.step()) {
            ++lues;
            if (!ligne(q))
                return;
        }
    }
    if (lues < premieres)
        return;
    Dao::detail::Stmt q(BaseFilms->handle(), sql + QStringLiteral(" LIMIT -1 OFFSET %1").arg(premieres));
    lie(q);
    while (q.step())
        if (!ligne(q))
            return;
}

ResultatListe SupportsRecherche(const DemandeListe &d, Brouillon &b)
{
    ResultatListe r;
    const MediasRecherche &m = d.medias;
    const int n = m.nombre();
    QStringList conditions;
    if (m.dvd)
        conditions << QStringLiteral("id='5'");
    if (m.dvdbr)
        conditions << QStringLiteral("id='7'");
    if (m.dvdhd)
        conditions << QStringLiteral("id='6'");
    if (m.k7)
        conditions << QStringLiteral("(id='1' or id='2')");
    if (m.cdv)
        conditions << QStringLiteral("(id='3' or id='4')");
    const QString condition = QStringLiteral("(") + conditions.join(QStringLiteral(" or ")) + QStringLiteral(")");
    const QString sens = d.ascendant ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // The supports of the result's films only (their titles, blanks trimmed, in the set bound
    // to ?1), sorted by SQLite: a walk of the table beats its kind's index (most supports are
    // of one kind), and the rowid orders the supports of one date or number.
    const auto dansResultat = [](const char *colonne) {
        return QStringLiteral("jet_in_set(?1, trim(%1, ' '))").arg(QLatin1String(colonne));
    };
    QString sql;
    QString colTitre = QStringLiteral("titre");
    QString colCode = QStringLiteral("id");
    QString colTemps = QStringLiteral("dtajout");
    bool parDate = true;
    QString motTri = QStringLiteral("dates");
    if (n == 1 && m.divx) {
        sql = QStringLiteral("SELECT * FROM divx NOT INDEXED WHERE ") + dansResultat("d_titre")
              + QStringLiteral(" ORDER BY jet_val(dtajout)") + sens + QStringLiteral(", rowid");
        colTitre = QStringLiteral("d_titre");
        colCode.clear();
    } else if (n == 1) {
        QString ordre = QStringLiteral("jet_val(dtajout)");
        if (!d.parDates) {
            parDate = false;
            motTri = QStringLiteral("n°");
            if (m.k7)
                ordre = QStringLiteral("num");
            else if (m.cdv)
                ordre = QStringLiteral("numcdv");
            else if (m.dvd)
                ordre = QStringLiteral("numdvd");
            else if (m.dvdhd)
                ordre = ColonneNumero(2);
            else
                ordre = ColonneNumero(1);
        } else {
            motTri = QStringLiteral("dates des supports");
        }
        sql = QStringLiteral("SELECT * FROM k7 NOT INDEXED WHERE ") + condition + QStringLiteral(" AND ") + dansResultat("titre")
              + QStringLiteral(" ORDER BY ") + ordre + sens + QStringLiteral(", rowid");
    } else if (m.divx) {
        sql = QStringLiteral("SELECT jet_clng(dtajout) AS c0, titre AS c1, id AS c2 FROM k7 NOT INDEXED WHERE ") + condition
              + QStringLiteral(" AND ") + dansResultat("titre")
              + QStringLiteral(" UNION ALL SELECT jet_clng(dtajout), d_titre, '8' FROM divx WHERE ") + dansResultat("d_titre")
              + QStringLiteral(" ORDER BY 1") + sens + QStringLiteral(", 2, 2 COLLATE BINARY, 3 COLLATE BINARY");
        colTitre = QStringLiteral("c1");
        colCode = QStringLiteral("c2");
        colTemps = QStringLiteral("c0");
    } else {
        sql = QStringLiteral("SELECT * FROM k7 NOT INDEXED WHERE ") + condition + QStringLiteral(" AND ") + dansResultat("titre")
              + QStringLiteral(" ORDER BY jet_val(dtajout)") + sens + QStringLiteral(", rowid");
    }

    Dao::detail::TextSet trouves;
    const auto trouve = [&trouves](const Dao::detail::Stmt &st) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0));
        trouves.add(SansBlancs(QByteArrayView(t, sqlite3_column_bytes(st.get(), 0))));
    };
    if (d.source && d.sourceDeFilms && BaseFilms && d.source->type() == Dao::RecordsetType::Dynaset && d.source->updatable()) {
        // The result's titles by its bookmarks: its walk would read every column of each film.
        std::optional<Dao::Bookmark> signet;
        if (d.source->hasCurrent())
            signet = d.source->bookmark();
        const std::vector<Dao::Bookmark> signets = d.source->bookmarksAfter();
        trouves.reserve(qsizetype(signets.size()));
        LitTitresDesSignets(signets, [&trouve](std::size_t, const Dao::detail::Stmt &st) { trouve(st); });
        if (signet)
            d.source->setBookmark(*signet);
    } else if (d.source) {
        for (d.source->moveFirst(); !d.source->eof(); d.source->moveNext())
            trouves.add(Basic::Trim(Champ(*d.source, QStringLiteral("titre"))).toUtf8());
    }
    QString texteSupport;
    // The header as the first row gives it, before that row (a preview shows the rows as they
    // are written), and again at the end if a later row completed it.
    QString enteteEcrit;
    const auto entete = [&] {
        b.entete(QStringLiteral(" supports sélectionnés") + (n == 1 ? texteSupport : QString()),
                 QStringLiteral("Sélection : 'Supports triés par ") + motTri + QStringLiteral("'"), Utilisateur);
        enteteEcrit = texteSupport;
    };
    long ecrites = 0;
    // The columns found by their names in the first statement (the others have its columns).
    int iTitre = -1, iCode = -1, iTemps = -1;
    std::vector<std::pair<QString, int>> numeros;
    bool colonnesLues = false;
    LignesTriees(
        sql, [&trouves](Dao::detail::Stmt &q) { trouves.bind(q, 1); },
        [&](const Dao::detail::Stmt &q) {
            if (!colonnesLues) {
                const auto colonne = [&q](const QString &nom) { return ColonneDe(q, nom); };
                iTitre = colonne(colTitre);
                iCode = colCode.isEmpty() ? -1 : colonne(colCode);
                iTemps = colonne(colTemps);
                for (const char *c : {"num", "numcdv", "numdvd", "numdvdhd", "numdvdbr"})
                    if (const int i = colonne(QString::fromLatin1(c)); i >= 0)
                        numeros.emplace_back(QString::fromLatin1(c), i);
                colonnesLues = true;
            }
            const auto texte = [&q](int i) { return i < 0 ? QString() : Texte(q.value(i)); };
            const QString titre = texte(iTitre);
            const QString code = colCode.isEmpty() ? QStringLiteral("8") : Basic::Trim(texte(iCode));
            // The number shown: the first number column above 0.
            QString colonneNumero;
            double numero = 0;
            if (code != QLatin1String("8")) {
                for (const auto &[nom, i] : numeros) {
                    const cv::Value v = q.value(i);
                    const double x = v.isNull() || v.isEmpty() ? 0 : v.toDouble();
                    if (x > 0) {
                        colonneNumero = nom;
                        numero = x;
                        break;
                    }
                }
            }
            if (texteSupport.isEmpty() && n == 1) {
                if (code == QLatin1String("8"))
                    texteSupport = QStringLiteral(" en DivX") + (m.divxHD ? QStringLiteral(" HD") : QString());
                else if (colonneNumero == QLatin1String("num"))
                    texteSupport = QStringLiteral(" en K7") + (m.voK7 ? QStringLiteral(" vo") : QString());
                else if (colonneNumero == QLatin1String("numcdv"))
                    texteSupport = QStringLiteral(" en CDV") + (m.voCdv ? QStringLiteral(" vo") : QString());
                else if (colonneNumero == QLatin1String("numdvdhd") || (colonneNumero == QLatin1String("numdvd") && code == QLatin1String("6")))
                    texteSupport = QStringLiteral(" en DVD HD");
                else if (colonneNumero == QLatin1String("numdvdbr") || (colonneNumero == QLatin1String("numdvd") && code == QLatin1String("7")))
                    texteSupport = QStringLiteral(" en Blu-Ray") + (m.br3D ? QStringLiteral(" 3D") : QString());
                else if (colonneNumero == QLatin1String("numdvd"))
                    texteSupport = QStringLiteral(" en DVD");
            }
            QString cle;
            QString etiquette;
            if (parDate) {
                cle = TexteDate(iTemps < 0 ? cv::Value::null() : q.value(iTemps));
                if (n > 1)
                    etiquette = Etiquette(code);
            } else {
                cle = numero > 0 ? QString::number(qlonglong(numero)) : QString();
            }
            if (ecrites == 0)
                entete();
            LigneSupport(b, cle + QStringLiteral(" - ") + titre + etiquette);
            ++ecrites;
            return !(d.limite > 0 && ecrites >= d.limite);
        });
    if (ecrites == 0 || texteSupport != enteteEcrit)
        entete();
    return r;
}

ResultatListe SupportsParDates(const DemandeListe &d, Brouillon &b)
{
    ResultatListe r;
    // Sorted by the times of addition, then the purchase dates backwards, the titles and the
    // kinds (the titles' and kinds' own texts last: no two rows apart that print alike).
    const QString sql =
        QStringLiteral("SELECT jet_clng(dtajout) AS c0, titre AS c1, id AS c2, achat AS c3 FROM k7 UNION ALL "
                       "SELECT jet_clng(dtajout), d_titre, '8', d_dt FROM divx ORDER BY 1")
        + (d.ascendant ? QStringLiteral(" ASC") : QStringLiteral(" DESC"))
        + QStringLiteral(", 4 DESC, 2 ASC, 3 ASC, 2 COLLATE BINARY, 3 COLLATE BINARY");
    // The header first, the rows written as they are read: a preview shows them meanwhile.
    b.entete(QStringLiteral(" supports sélectionnés"), QStringLiteral("Sélection : 'Supports triés par dates'"),
             Utilisateur);
    bool ecriture = false;
    try {
        long ecrites = 0;
        LignesTriees(
            sql, [](Dao::detail::Stmt &) {},
            [&](const Dao::detail::Stmt &q) {
                const QString ligne = TexteDate(q.value(0)) + QStringLiteral(" - ") + Texte(q.value(1)) + Etiquette(Texte(q.value(2)));
                ecriture = true;
                LigneSupport(b, ligne);
                ecriture = false;
                return !(d.limite > 0 && ++ecrites >= d.limite);
            });
    } catch (const cv::Error &) {
        if (ecriture)
            throw; // the scratch table's own error
        // A time of addition that is no whole number: the rows are not kept (the list's
        // caller drops them).
        r.erreur = QStringLiteral("Erreur de sélection dans les dates des supports.\nExecutez une régénération de la "
                                  "base de données avec l'utilitaire 'Rarozo Cinaria Velta'");
        r.titreErreur = QStringLiteral("Classement par dates");
        return r;
    }
    return r;
}

} // namespace

QString ModeleDeDisposition(Disposition d, bool avecResume)
{
    switch (d) {
    case Disposition::Fiches:
        return avecResume ? ModeleFichesResume : ModeleFiches;
    case Disposition::ResumeInfos:
        return ModeleActeurs;
    case Disposition::InfosDivx:
        return ModeleDivx;
    default:
        return ModeleNumeros;
    }
}

QString CleListe(int code)
{
    for (const Cle &c : Cles) {
        if (c.code == code)
            return QString::fromLatin1(c.cle);
    }
    return {};
}

QString LibelleCle(const QString &cle)
{
    const Cle *c = CleDe(cle);
    return c && c->libelle ? QString::fromUtf8(c->libelle) : QString();
}

QString InfosDivx(const Impression::Ligne &l)
{
    QString disques;
    const int tcd1 = Numero(l, "d_tcd1");
    const int tcd2 = Numero(l, "d_tcd2");
    if (tcd1 == 3)
        disques = QStringLiteral("(Multi-titres '") + Code(l, "d_titre_dvd") + QStringLiteral("')");
    else if (Numero(l, "d_nbcd") > 1)
        disques = QStringLiteral("2 CD ")
                  + (tcd2 == tcd1 ? QStringLiteral("(") + TailleDisque(tcd1) + QStringLiteral(" Mo)")
                                  : QStringLiteral("(") + TailleDisque(tcd1) + QStringLiteral(" et ") + TailleDisque(tcd2)
                                        + QStringLiteral(" Mo)"));
    else
        disques = QStringLiteral("1 CD (") + TailleDisque(tcd1) + QStringLiteral(" Mo)");
    return disques + QStringLiteral(" - ") + Qualite(l) + QStringLiteral(" - Langue : ") + Langue(l);
}

QString InfosDivxHD(const Impression::Ligne &l)
{
    QString t = QStringLiteral("Divx ");
    if (Code(l, "en4klight") == QLatin1String("1"))
        t += QStringLiteral("4KLight ");
    else if (Code(l, "en4k") == QLatin1String("1"))
        t += QStringLiteral("4K ");
    else if (Code(l, "hdlight") == QLatin1String("1"))
        t += QStringLiteral("HDLight ");
    else
        t += QStringLiteral("HD ");
    const char *const resolutions[] = {"", "480", "720", "1080", "2160"};
    const int hd = Numero(l, "hd");
    if (hd >= 1 && hd <= 4)
        t += QString::fromLatin1(resolutions[hd]);
    const QString langue = Langue(l);
    if (!langue.trimmed().isEmpty())
        t += QStringLiteral(" - ") + langue;
    const QString fichier = Basic::Trim(l.value(QStringLiteral("d_ficname")));
    if (!fichier.isEmpty() && fichier.contains(QLatin1Char('.'))) {
        QString ext = fichier.mid(fichier.lastIndexOf(QLatin1Char('.')) + 1).toLower();
        bool debutMot = true;
        for (QChar &c : ext) {
            if (c.isLetter() && debutMot)
                c = c.toUpper();
            debutMot = !c.isLetterOrNumber();
        }
        t += QStringLiteral(" - ") + ext;
    }
    const QString taille = l.value(QStringLiteral("d_tfic"));
    if (!taille.trimmed().isEmpty())
        t += QStringLiteral(" - ") + taille;
    return t;
}

ResultatListe RemplitListe(const DemandeListe &d, Brouillon &b)
{
    GardeFilm garde;
    ResultatListe r;
    r.messageVide = AucunFilm;
    r.titreVide = SelectionFilms;
    r.modele = d.type == 6 ? ModeleNumeros
               : d.type == 10 || d.type == 11 ? ModeleNumerosDates
                                              : ModeleDeDisposition(d.disposition, d.avecResume);
    b.prevoit(r.modele);
    switch (d.type) {
    case 1:
        ListeChamp(d, b);
        break;
    case 2:
        ListeCle(d, b);
        break;
    case 3:
        ListeSource(d, b);
        break;
    case 4:
        ListeTous(d, b);
        break;
    case 5:
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        ListeRequete(d, b);
        break;
    case 6:
        ListeNumeros(d, b);
        break;
    case 7:
    case 9:
        ListeDivx(d, b);
        break;
    case 10:
    case 11: {
        const ResultatListe s = d.type == 10 ? SupportsRecherche(d, b) : SupportsParDates(d, b);
        r.erreur = s.erreur;
        r.titreErreur = s.titreErreur;
        r.messageVide = AucunSupport;
        r.titreVide = SelectionSupports;
        break;
    }
    default:
        break;
    }
    r.lignes = b.nombre();
    return r;
}

bool ImprimeAvec(const Remplissage &remplit, bool apercu, QWidget *parent, ResultatListe *resultat)
{
    // What the list and its preview held, handed back once they are gone.
    const auto rendMemoire = qScopeGuard([] { Systeme::RendMemoireLibre(); });
    std::optional<CacheTenu> cache;
    if (BaseFilms && BaseFilms->isOpen())
        cache.emplace(*BaseFilms);
    Editions::Sablier(Editions::SablierActif);
    ResultatListe r;
    const bool fenetres = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
    // A long list shows how far it has gone after a second (the hourglass alone before); a
    // preview shows its first pages as soon as the rows fill them, the rest following.
    std::unique_ptr<QProgressDialog> progres;
    std::unique_ptr<ApercuEnCours> enCours;
    long essai = 0; // the rows of the last try at the first pages
    QElapsedTimer depuis;
    depuis.start();
    qint64 dernier = 0;
    const auto suiviDe = [&](Brouillon &b) {
        return [&](long lignes) {
            if (enCours) {
                enCours->suit(lignes);
                return;
            }
            if (apercu && fenetres && lignes >= 2 * essai && !b.modelePrevu().isEmpty() && b.enteteAvantLignes()) {
                essai = lignes;
                enCours = ApercuEnCours::ouvre(b, parent);
                if (enCours) {
                    progres.reset();
                    Editions::Sablier(Editions::SablierInactif);
                    return;
                }
            }
            if (!fenetres || depuis.elapsed() < 1000 || depuis.elapsed() - dernier < 100)
                return;
            dernier = depuis.elapsed();
            if (!progres) {
                progres = std::make_unique<QProgressDialog>(QString(), QString(), 0, 0, parent);
                progres->setWindowTitle(QStringLiteral("Impression"));
                progres->setWindowModality(Qt::WindowModal);
                progres->setMinimumDuration(0);
                progres->setMinimumWidth(380);
                progres->setLabelText(QStringLiteral("Préparation de la liste : %1 lignes...").arg(lignes));
                progres->resize(progres->sizeHint());
                progres->show();
            }
            progres->setLabelText(QStringLiteral("Préparation de la liste : %1 lignes...").arg(lignes));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    };
    try {
        Brouillon b;
        b.suit(suiviDe(b));
        r = remplit(b);
        // The list's own reading (its films in memory) before the whole document is laid out.
        Systeme::RendMemoireLibre();
        // A list that stopped on an error leaves no row.
        if (r.erreur.isEmpty())
            b.valide();
        else
            b.abandonne();
        progres.reset();
        if (enCours && r.erreur.isEmpty() && r.lignes > 0 && r.modele == enCours->modele())
            enCours->complete();
        else
            enCours.reset();
    } catch (const ApercuEnCours::Abandon &) {
        // The preview closed while the list was written: nothing more to do.
        enCours.reset();
        progres.reset();
        Editions::Sablier(Editions::SablierInactif);
        if (resultat)
            *resultat = r;
        return false;
    } catch (const cv::Error &e) {
        enCours.reset();
        progres.reset();
        Editions::Sablier(Editions::SablierInactif);
        Dialogues::MsgBox(QStringLiteral("La liste n'a pas pu être préparée : %1 (erreur %2).").arg(e.description()).arg(e.number()),
                          Dialogues::vbExclamation, QStringLiteral("Impression"), parent);
        if (resultat)
            *resultat = r;
        return false;
    }
    Editions::Sablier(Editions::SablierInactif);
    if (resultat)
        *resultat = r;
    if (!r.erreur.isEmpty()) {
        Dialogues::MsgBox(r.erreur, Dialogues::vbExclamation, r.titreErreur, parent);
        return false;
    }
    if (r.lignes == 0) {
        Dialogues::MsgBox(r.messageVide, r.styleVide, r.titreVide, parent);
        return false;
    }
    if (enCours)
        return enCours->attend();
    return ImprimeEtat(r.modele, apercu, parent);
}

bool ImprimeListe(const DemandeListe &d, bool apercu, QWidget *parent)
{
    return ImprimeAvec([&d](Brouillon &b) { return RemplitListe(d, b); }, apercu, parent);
}

} // namespace Videotheque::impression

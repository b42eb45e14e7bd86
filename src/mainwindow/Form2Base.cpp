// The main window's base: loading it with its selection and counters, the film list bound to
// the selection, the search of a title and the status bar.

#include "Form2.h"

#include "BarreMemo.h"
#include "Base.h"
#include "Ctl.h"
#include "Fiche.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "JetErrors.h"
#include "JetText.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RecordsetModel.h"
#include "Schema.h"
#include "Selection.h"
#include "Series.h"
#include "SqliteUtil.h"
#include "Widgets.h"
#include "Upgrade.h"

#include <QHash>
#include <QListView>
#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <utility>

using namespace Videotheque;

namespace {

// The list of all films, in title order; the preview reads the other columns of its rows.
const QString RequeteTousLesFilms = QStringLiteral(
    "select titre, real, pays, pays2,pays3,k7,dvd,dvdbr,dvdhd,cdv,divx,affiche,annee, real2 from movie order by titre");

void porteComptes(const QHash<QString, qint64> &c, bool ecart);
qint64 versionDonnees(Dao::Database &base);

} // namespace

void Form2::ChargeBaseComplete(bool comptageDiffere)
{
    try {
        chargeBaseUneFois(comptageDiffere);
    } catch (const cv::Error &erreur) {
        // Whatever the user chose, the load runs once more; its failure reaches the caller.
        (void)ErreurOuvertureBase(erreur);
        chargeBaseUneFois(comptageDiffere);
    }
}

void Form2::chargeBaseUneFois(bool comptageDiffere)
{
    // Read on the connection that wrote the change, before it closes.
    const auto suivi = m_suivi;
    const std::optional<QHash<QString, qint64>> ecart = ecartSuivi();
    abandonneComptage();
    FermeBase();
    RsListAct.reset();
    RsGenres.reset();
    BaseFilms = Dao::Database::open(RepData + FichierBase,
                                    BaseEnEcriture ? Dao::OpenMode::Shared : Dao::OpenMode::ReadOnly);
    // A base whose upgrade was declined is read as it is.
    DeclareColonnesAbsentes(*BaseFilms);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));

    if (ModeSelection == SelectionTous) {
        LibelleSelection = QStringLiteral("Tous les films");
        DBOpenfilms();
    } else {
        OuvreSelectionFilms();
    }

    NumBluRaySepares = SeriePropre(1);
    NumDVDHDSepares = SeriePropre(2);
    if (ecart && suivi->br == NumBluRaySepares && suivi->hd == NumDVDHDSepares && suivi->fichiers == DivXDansVideotheque)
        porteComptes(*ecart, true);
    else if (comptageDiffere && this == Instance())
        lanceComptage();
    else
        CompteCollection();

    RsListAct = BaseFilms->openRecordset(QStringLiteral("listact"), Dao::RecordsetType::Table);
    RsListAct->setIndex(QStringLiteral("acteur"));
    RsPays = BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
    RsGenres = BaseFilms->openRecordset(QStringLiteral("genre"), Dao::RecordsetType::Table);
    RsGenres->setIndex(QStringLiteral("genre"));

    NbFilms = RsFilms->recordCount();
    // The list of all films holds every film: counted once, not by reading 100,000 rows.
    if (ModeSelection == SelectionTous)
        NbFilmsSelection = NbFilms;
    // The rowids a deletion left, while the base holds as many films (no other program wrote
    // in between).
    const ListeConnue connue = std::exchange(m_listeConnue, {});
    if (connue.lignes && ModeSelection == SelectionTous && RsSelection && long(connue.lignes->size()) == NbFilms) {
        BaseFilms->adoptKeyset(*RsSelection, connue.lignes);
        m_listeConnue.place = connue.place;
        m_listeConnue.titre = connue.titre;
    }
    RelireSelection = true;

    if (!TitreEnCours.isEmpty()) {
        RsFilms->seek(QStringLiteral("="), {TitreEnCours});
        if (RsFilms->noMatch() && NbFilms > 0) {
            RsFilms->moveFirst();
            TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
        }
    } else if (RsSelection && RsSelection->hasCurrent()) {
        TitreEnCours = RsSelection->value(QStringLiteral("titre")).toString();
    }

    AfficheEtat();
    AfficheCompteurs();
    MajListeFilms = false;
    m_generationChargee = BaseFilms->generation();
    m_versionChargee = versionDonnees(*BaseFilms);
    if (m_comptesConnus && !m_comptage.valid())
        noteBaseComptee();
}

bool Form2::BaseEcriteDepuisChargement() const
{
    return BaseFilms && BaseFilms->generation() != m_generationChargee;
}

bool Form2::BaseEcriteAilleurs() const
{
    if (!BaseFilms || m_versionChargee < 0)
        return false;
    try {
        return versionDonnees(*BaseFilms) != m_versionChargee;
    } catch (const cv::Error &) {
        return false;
    }
}

// The side bar of counters, on screens wider than 1024 pixels with the normal font size.
void Form2::AfficheCompteurs()
{
    if (!(width() > BarreMemo::LargeurMinimale && RegistreVideotheque::PolicesNormales())) {
        Forms::setVisible(control("BarCtl1"), false);
        return;
    }
    if (!hasControl("grdFrame1", 0))
        BarreMemo::initBarMemo(*this, TypeBarMemo);
    else
        BarreMemo::AffichelblMemoNb(*this);
}

void Form2::DBOpenfilms()
{
    if (RsSelection && LieSelection)
        LieSelection(nullptr);
    RsSelection = BaseFilms->openRecordset(RequeteTousLesFilms, Dao::RecordsetType::Snapshot);
    if (LieSelection)
        LieSelection(RsSelection.get());
    SupportsModifies = false;
}

namespace {

// The rows of the table that meet `condition`, as a column of a one-pass count.
QString nombre(const QString &condition, const char *nom)
{
    return QStringLiteral("Sum(CASE WHEN ") + condition + QStringLiteral(" THEN 1 ELSE 0 END) AS ")
           + QLatin1String(nom);
}

// The rows "select distinct <numero> ... where <condition>" would give: Count(distinct)
// leaves the empty number out, where the distinct list has it as a row of its own.
QString disques(const QString &condition, const QString &numero, const char *nom)
{
    return QStringLiteral("Count(distinct CASE WHEN ") + condition + QStringLiteral(" THEN ") + numero
           + QStringLiteral(" END) + Max(CASE WHEN (") + condition + QStringLiteral(") and ") + numero
           + QStringLiteral(" is null THEN 1 ELSE 0 END) AS ") + QLatin1String(nom);
}

// The counts of the collection, each named "<table>.<column>".
using Comptes = QHash<QString, qint64>;

// The counts of rows meeting a condition, by table (the counts of distinct disc numbers and
// titles apart). The films' counts: the versions' flags, which an index of the films holds each, then the
// others.
struct CompteFilms
{
    const char *nom;
    const char *condition;
    bool indexe;
};
const CompteFilms ComptesFilms[] = {
    {"k7", "k7='1' or k7='2'", true},
    {"vus", "vu='1'", false},
    {"cdv", "cdv='1' or cdv='2'", true},
    {"br", "dvdbr='1'", true},
    {"hd", "dvdhd='1'", true},
    {"dvd", "dvd='1'", true},
    {"divx", "divx='1'", true},
    {"ba", "titre is not null and (trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') or trim(yt_idvideo)<>'')", false},
    {"musique", "wavefic<>'' or audio_titre<>''", false},
};

// `indexes`: also the counts an index holds.
QStringList colonnesFilms(bool indexes = true)
{
    QStringList colonnes;
    for (const CompteFilms &k : ComptesFilms)
        if (indexes || !k.indexe)
            colonnes << nombre(QLatin1String(k.condition), k.nom);
    return colonnes;
}

QStringList colonnesSupports()
{
    return {nombre(QStringLiteral("id='7' and en3D>'0' and en4K='0'"), "br3d"),
            nombre(QStringLiteral("id='7' and en4K>'0' and en3D='0'"), "br4k"),
            nombre(QStringLiteral("id='7' and en4K>'0' and en3D>'0'"), "br4k3d"),
            nombre(QStringLiteral("id='7' and en4K='0' and en3D='0'"), "brsimple"),
            nombre(QStringLiteral("id='5' and Face='0'"), "simple"), nombre(QStringLiteral("id='5' and Face<>'0'"), "double")};
}

QStringList colonnesFichiers()
{
    return {nombre(QStringLiteral("d_titre_dvd is null or trim(d_titre_dvd)=''"), "seuls"),
            nombre(QStringLiteral("hd>'0' and hdlight='0'"), "hd"), nombre(QStringLiteral("en4K>'0' and en4KLight='0'"), "k4"),
            nombre(QStringLiteral("en4K>'0' and en4KLight='1'"), "k4light"),
            nombre(QStringLiteral("HD>'0' and HDlight='1'"), "hdlight"), nombre(QStringLiteral("HD='0' and en4k='0'"), "sd")};
}

QStringList colonnesPrets()
{
    return {nombre(QStringLiteral("h_encours='1'"), "encours")};
}

// The one number a statement in SQLite's own words gives.
qint64 compteSql(Dao::Database &base, const QString &sql, const Dao::Params &params = {})
{
    Dao::detail::Stmt st(base.handle(), sql);
    st.bindAll(params);
    return st.step() ? st.int64(0) : 0;
}

// A part of the titles, in the order of the title indexes: from `depuis` (included) to
// `avant` (excluded), an empty bound leaving that side open.
struct Tranche
{
    QString depuis, avant;
};

// The first and last row numbers of the films, each read at an end of the table's tree (one
// statement giving both reads every row).
std::pair<qint64, qint64> rangsDesFilms(Dao::Database &base)
{
    return {compteSql(base, QStringLiteral("select min(rowid) from movie")),
            compteSql(base, QStringLiteral("select max(rowid) from movie"))};
}

// The title that parts the films in two halves of about the same size, from titles taken at
// even steps of the films' row numbers (a title's place in the table says nothing of its
// place in the order), between the films' first and last row numbers; empty when the films
// are too few to part.
QString titreDuMilieu(Dao::Database &base, qint64 premier, qint64 dernier)
{
    constexpr int Echantillons = 31;
    if (dernier - premier < 1000)
        return {};
    Dao::detail::Stmt titre(base.handle(), QStringLiteral("select titre from movie where rowid >= ? order by rowid limit 1"));
    QStringList titres;
    for (int i = 0; i < Echantillons; ++i) {
        titre.reset();
        titre.bind(1, cv::Value(premier + (dernier - premier) * i / Echantillons));
        if (titre.step() && sqlite3_column_type(titre.get(), 0) == SQLITE_TEXT)
            titres << titre.text(0);
    }
    if (titres.size() < 3)
        return {};
    std::sort(titres.begin(), titres.end(), [](const QString &a, const QString &b) { return Dao::compareText(a, b) < 0; });
    return titres.at(titres.size() / 2);
}

// The films with a support row (Schema::ConditionAvecSupportTous), as the titles that the
// title indexes of the supports and of the films share: SQLite merges the indexes in their
// order, where "titre in (select ...)" built and searched an index of every support's title
// (at 1,000,000 films, four times as long). A title stands for one film: it is unique among
// the films. When every support has a kind of the list, the supports' index is walked alone;
// otherwise each kind's run of the (kind, title) index.
qint64 filmsAvecSupport(Dao::Database &base, bool fichiersVideo, const Tranche &tranche = {})
{
    const auto nombre = [&base](const QString &sql) { return compteSql(base, sql); };
    // Each list of titles kept within the part, on its index.
    Dao::Params bornes;
    const auto dans = [&](const char *colonne) {
        QString condition;
        if (!tranche.depuis.isEmpty()) {
            condition += QStringLiteral(" and %1 >= ?").arg(QLatin1String(colonne));
            bornes.push_back(tranche.depuis);
        }
        if (!tranche.avant.isEmpty()) {
            condition += QStringLiteral(" and %1 < ?").arg(QLatin1String(colonne));
            bornes.push_back(tranche.avant);
        }
        return condition;
    };
    static const char *const sortes[] = {"1", "2", "3", "4", "5", "6", "7"};
    QStringList liste;
    for (const char *sorte : sortes)
        liste << QStringLiteral("'%1'").arg(QLatin1String(sorte));
    QStringList supports;
    if (nombre(QStringLiteral("select count(*) from k7 where id in (") + liste.join(u',') + u')')
        == nombre(QStringLiteral("select count(*) from k7"))) {
        supports << QStringLiteral("select titre from k7 where titre is not null") + dans("titre");
    } else {
        for (const QString &sorte : std::as_const(liste))
            supports << QStringLiteral("select titre from k7 where id=") + sorte + QStringLiteral(" and titre is not null")
                            + dans("titre");
    }
    if (fichiersVideo)
        supports << QStringLiteral("select d_titre from divx where d_titre is not null") + dans("d_titre");
    const QString bornesFilms = dans("titre");
    const QString films = QStringLiteral(" intersect select titre from movie")
                          + (bornesFilms.isEmpty() ? QString() : QStringLiteral(" where titre is not null") + bornesFilms);
    return compteSql(base,
                     QStringLiteral("select count(*) from (") + supports.join(QStringLiteral(" union ")) + films
                         + QStringLiteral(" order by 1)"),
                     bornes);
}

// A reader of the counts stops when the one that started them is stopped.
int arreteAvecLeLecteur(void *suivi)
{
    const auto *s = static_cast<const std::pair<const Dao::Database *, quint64> *>(suivi);
    return s->first->interruptions() != s->second ? 1 : 0;
}

// Every counter in one pass over each table: at 100,000 films a pass costs as much as one
// counter did. Each column keeps the condition of its counter; the answer names each column
// "<table>.<column>". Reads `base` only, so that a reader thread can run it. `enParallele`
// (a reader connection): the tables are counted at once, each on a reader of its own, which
// stops with `base`: at 1,000,000 films the passes took 2 s one after the other.
Comptes compteCollection(Dao::Database &base, bool numBluRaySepares, bool numDVDHDSepares, bool fichiersVideo,
                         bool enParallele = false)
{
    const QString numBR = numBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    const QString numHD = numDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    // A reader stopped between two statements stops at the next one.
    const quint64 interruptions = base.interruptions();
    const auto arreteSiInterrompu = [&] {
        if (base.interruptions() != interruptions)
            throw Dao::jetError(Dao::Err::OperationAnnulee);
    };
    // A table's rows meeting each column's condition, added to what `c` holds: the parts of a
    // table (`ou`, with its bound values) add up.
    const auto somme = [&](Dao::Database &db, Comptes &c, const char *table, const QStringList &colonnes,
                           const QString &ou = {}, const Dao::Params &valeurs = {}) {
        arreteSiInterrompu();
        auto rs = db.openRecordset(QStringLiteral("select ") + colonnes.join(QStringLiteral(", "))
                                       + QStringLiteral(" from ") + QLatin1String(table)
                                       + (ou.isEmpty() ? QString() : QStringLiteral(" where ") + ou),
                                   Dao::RecordsetType::Snapshot, valeurs);
        // Sum gives Null on an empty table: every column then reads 0.
        for (int i = 0; i < rs->fieldCount(); ++i) {
            Dao::Field &colonne = rs->field(i);
            c[QLatin1String(table) + u'.' + colonne.name()] += rs->hasCurrent() ? colonne.value().toLongLong() : 0;
        }
    };
    using Partie = std::function<void(Dao::Database &, Comptes &)>;
    const QStringList disquesK7{disques(QStringLiteral("id='1' or id='2'"), QStringLiteral("num"), "k7")};
    const QStringList disquesDVD{disques(QStringLiteral("id='5'"), QStringLiteral("numdvd"), "dvd")};
    const QStringList disquesBR{disques(QStringLiteral("id='7'"), numBR, "br"), disques(QStringLiteral("id='6'"), numHD, "hd")};
    // The films of the collection: those of the list of all films with a support, whatever
    // flags their rows hold.
    const auto collection = [&](Dao::Database &db, Comptes &c, const Tranche &tranche) {
        arreteSiInterrompu();
        c[QStringLiteral("movie.collection")] += filmsAvecSupport(db, fichiersVideo, tranche);
    };
    // A version's flag counted on its index: the pass over the films (at 1,000,000 films,
    // 500 MB) tests the other conditions only.
    const auto drapeaux = [&](Dao::Database &db, Comptes &c) {
        for (const CompteFilms &k : ComptesFilms) {
            if (!k.indexe)
                continue;
            arreteSiInterrompu();
            c.insert(QStringLiteral("movie.") + QLatin1String(k.nom),
                     compteSql(db, QStringLiteral("select count(*) from movie where ") + QLatin1String(k.condition)));
        }
    };
    const auto autres = [&](Dao::Database &db, Comptes &c) {
        // Files without a disc title are a disc each; the others count once per title.
        somme(db, c, "divx",
              QStringList{QStringLiteral("Count(distinct CASE WHEN trim(d_titre_dvd)<>'' THEN d_titre_dvd END) AS titres")}
                  + colonnesFichiers());
        somme(db, c, "histopret", colonnesPrets());
        arreteSiInterrompu();
        c.insert(QStringLiteral("adresse.lignes"),
                 db.openRecordset(QStringLiteral("adresse"), Dao::RecordsetType::Table)->recordCount());
    };
    std::vector<Partie> parties;
    if (!enParallele) {
        // One pass over each table.
        parties = {
            [&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", disquesK7 + disquesDVD + disquesBR); },
            [&](Dao::Database &db, Comptes &c) { collection(db, c, {}); },
            [&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", colonnesSupports()); },
            [&](Dao::Database &db, Comptes &c) {
                drapeaux(db, c);
                somme(db, c, "movie", colonnesFilms(false));
            },
            autres,
        };
    } else {
        // On readers, the longest parts first (each starts on a reader opened after those
        // before it) and cut so that none is much longer than the others: each count of
        // distinct numbers (a list filled by the pass) on a pass over the supports of its own
        // but those of the Blu-ray and HD DVD, fewer; the collection's titles in two halves of
        // the title order, the films' pass in two halves of their rows. At 1,000,000 films the
        // longest part took 1.1 s, as long as the two next together. The last, the shortest,
        // runs on `base` once the others run.
        parties.push_back([&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", disquesBR); });
        parties.push_back([&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", colonnesSupports()); });
        parties.push_back([&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", disquesK7); });
        parties.push_back([&](Dao::Database &db, Comptes &c) { somme(db, c, "k7", disquesDVD); });
        const auto [premier, dernier] = rangsDesFilms(base);
        const QString milieu = titreDuMilieu(base, premier, dernier);
        if (milieu.isEmpty()) {
            parties.push_back([&](Dao::Database &db, Comptes &c) { collection(db, c, {}); });
            parties.push_back([&](Dao::Database &db, Comptes &c) { somme(db, c, "movie", colonnesFilms(false)); });
        } else {
            parties.push_back([&, milieu](Dao::Database &db, Comptes &c) { collection(db, c, {{}, milieu}); });
            parties.push_back([&, milieu](Dao::Database &db, Comptes &c) { collection(db, c, {milieu, {}}); });
            const qint64 rangMilieu = premier + (dernier - premier) / 2;
            for (const char *ou : {"rowid <= ?", "rowid > ?"})
                parties.push_back([&, ou, rangMilieu](Dao::Database &db, Comptes &c) {
                    somme(db, c, "movie", colonnesFilms(false), QLatin1String(ou), {cv::Value(rangMilieu)});
                });
        }
        parties.push_back([&](Dao::Database &db, Comptes &c) {
            drapeaux(db, c);
            autres(db, c);
        });
    }
    Comptes c;
    if (!enParallele) {
        base.beginTrans();
        for (const Partie &partie : parties)
            partie(base, c);
        base.commitTrans();
        return c;
    }
    // The last part on `base`, the others each on a reader of its own (on `base` before the
    // last when none opens).
    const std::pair<const Dao::Database *, quint64> suivi{&base, interruptions};
    struct Lecture
    {
        std::unique_ptr<Dao::Database> lecteur;
        std::future<Comptes> comptes;
    };
    std::vector<Lecture> lectures;
    std::vector<const Partie *> ici;
    for (size_t i = 0; i + 1 < parties.size(); ++i) {
        std::unique_ptr<Dao::Database> lecteur;
        try {
            lecteur = base.openReader();
        } catch (const cv::Error &) {
        }
        if (!lecteur) {
            ici.push_back(&parties[i]);
            continue;
        }
        sqlite3_progress_handler(lecteur->handle(), 1000, &arreteAvecLeLecteur, const_cast<void *>(static_cast<const void *>(&suivi)));
        // Its pass reads each page once: a small cache, not 2 MB a reader.
        try {
            Dao::detail::exec(lecteur->handle(), QStringLiteral("PRAGMA cache_size = -256"));
        } catch (const cv::Error &) {
        }
        Dao::Database &db = *lecteur;
        const Partie &partie = parties[i];
        lectures.push_back({std::move(lecteur), std::async(std::launch::async, [&db, &partie] {
                                Comptes r;
                                partie(db, r);
                                return r;
                            })});
    }
    ici.push_back(&parties.back());
    std::exception_ptr erreur;
    try {
        for (const Partie *partie : ici)
            (*partie)(base, c);
    } catch (...) {
        erreur = std::current_exception();
        // The readers stop too.
        base.interrupt();
    }
    for (Lecture &l : lectures) {
        try {
            const Comptes r = l.comptes.get();
            for (auto it = r.cbegin(); it != r.cend(); ++it)
                c[it.key()] += it.value();
        } catch (...) {
            if (!erreur)
                erreur = std::current_exception();
        }
    }
    lectures.clear();
    if (erreur)
        std::rethrow_exception(erreur);
    arreteSiInterrompu();
    return c;
}

// Each counter of the main window's state and the count it shows (the video-file discs are
// two counts: files on their own and disc titles).
struct Compteur
{
    const char *cle;
    long *nombre = nullptr;
    qint32 *petit = nullptr;
};
const Compteur Compteurs[] = {
    {"movie.k7", &NbK7},           {"movie.vus", &NbFilmsVus},
    {"movie.cdv", &NbCDV},         {"movie.br", &NbBluRay},
    {"movie.hd", &NbDVDHD},        {"movie.dvd", &NbDVD},
    {"movie.divx", &NbDivX},       {"movie.ba", &NbFilmsBA},
    {"movie.collection", &NbFilmsK7DivX}, {"movie.musique", nullptr, &NbFilmsMusique},
    {"k7.k7", &NbCassettes},       {"k7.dvd", &NbNumDVD},
    {"k7.br", &NbNumBluRay},       {"k7.hd", &NbNumDVDHD},
    {"k7.br3d", &NbBluRay3D},      {"k7.br4k", &NbBluRay4K},
    {"k7.br4k3d", &NbBluRay4K3D},  {"k7.brsimple", &NbBluRaySimple},
    {"k7.simple", &NbDVDSimpleFace}, {"k7.double", &NbDVDDoubleFace},
    {"divx.hd", nullptr, &NbDivXHD}, {"divx.k4", &NbDivX4K},
    {"divx.k4light", &NbDivX4KLight}, {"divx.hdlight", &NbDivXHDLight},
    {"divx.sd", &NbDivXSD},        {"histopret.encours", nullptr, &NbPretsEnCours},
    {"adresse.lignes", nullptr, &NbEmprunteurs},
};

// The counters of the main window's state from the counts, or moved by them (`ecart`: the
// counts are the change of each counter).
void porteComptes(const Comptes &c, bool ecart)
{
    const auto porte = [ecart](auto &compteur, qint64 n) {
        compteur = std::remove_reference_t<decltype(compteur)>(ecart ? compteur + n : n);
    };
    for (const Compteur &k : Compteurs) {
        const qint64 n = c.value(QLatin1String(k.cle));
        if (k.nombre)
            porte(*k.nombre, n);
        else
            porte(*k.petit, n);
    }
    porte(NbNumDivX, c.value(QStringLiteral("divx.seuls")) + c.value(QStringLiteral("divx.titres")));
}

void appliqueComptes(const Comptes &c)
{
    porteComptes(c, false);
}

// The share of the films `titres` in every count: what the counts would lose without their
// rows (the film, its supports, video files and loans). A disc number or a disc title that a
// row of another film holds too is not theirs. Read before and after a change of those films
// alone, the difference is the change of every count. Bound titles, never in the text.
Comptes partDesFilms(Dao::Database &base, const QStringList &titres, bool numBluRaySepares, bool numDVDHDSepares,
                     bool fichiersVideo)
{
    Comptes c;
    if (titres.isEmpty())
        return c;
    QStringList marques;
    Dao::Params liste;
    for (const QString &t : titres) {
        marques << QStringLiteral("?");
        liste.push_back(t);
    }
    const QString dans = QStringLiteral(" in (") + marques.join(u',') + u')';
    const auto lit = [&](const QString &sql, const Dao::Params &params, const QString &prefixe) {
        auto rs = base.openRecordset(sql, Dao::RecordsetType::Snapshot, params);
        for (int i = 0; i < rs->fieldCount(); ++i) {
            Dao::Field &colonne = rs->field(i);
            c.insert(prefixe + colonne.name(), rs->hasCurrent() ? colonne.value().toLongLong() : 0);
        }
    };
    // The counts of rows: theirs are their rows.
    const auto somme = [&](const char *table, const char *colonneTitre, const QStringList &colonnes) {
        lit(QStringLiteral("select ") + colonnes.join(QStringLiteral(", ")) + QStringLiteral(" from ") + QLatin1String(table)
                + QStringLiteral(" where ") + QLatin1String(colonneTitre) + dans,
            liste, QLatin1String(table) + u'.');
    };
    // A count of distinct numbers (the empty number one of them): theirs are the numbers no
    // row of another film holds. `autres` asks that of the rows meeting `condition` one kind at
    // a time ([id] then the number, an index of both), so each probe stops at the first other
    // holder instead of walking the supports of other kinds that hold the empty number. The
    // film's own rows are read by title ("+id": not along the kind's index, every support of it).
    const auto distincts = [&](const char *table, const char *colonneTitre, const QString &condition, const QString &numero,
                               const char *nom, const QStringList &autres) {
        const QString t = QLatin1String(table), ct = QLatin1String(colonneTitre);
        Dao::Params params = liste;
        QStringList ailleurs;
        for (const QString &autre : autres) {
            ailleurs << QStringLiteral("exists (select 1 from %1 o where %2 and o.%3 not%4)").arg(t, autre, ct, dans);
            params.insert(params.end(), liste.begin(), liste.end());
        }
        lit(QStringLiteral("select count(*) as %1 from (select distinct %2 as v from %3 where %4%5 and (%6)) d where not (%7)")
                .arg(QLatin1String(nom), numero, t, ct, dans, condition, ailleurs.join(QStringLiteral(" or "))),
            params, t + u'.');
    };
    // The rows of kinds `ids` holding the number d.v.
    const auto numeros = [](std::initializer_list<const char *> ids, const QString &numero) {
        QStringList r;
        for (const char *id : ids)
            r << QStringLiteral("o.id='%1' and o.%2 is d.v").arg(QLatin1String(id), numero);
        return r;
    };
    const QString numBR = numBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    const QString numHD = numDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    base.beginTrans();
    somme("movie", "titre", colonnesFilms());
    somme("k7", "titre", colonnesSupports());
    distincts("k7", "titre", QStringLiteral("+id='1' or +id='2'"), QStringLiteral("num"), "k7", numeros({"1", "2"}, QStringLiteral("num")));
    distincts("k7", "titre", QStringLiteral("+id='5'"), QStringLiteral("numdvd"), "dvd", numeros({"5"}, QStringLiteral("numdvd")));
    distincts("k7", "titre", QStringLiteral("+id='7'"), numBR, "br", numeros({"7"}, numBR));
    distincts("k7", "titre", QStringLiteral("+id='6'"), numHD, "hd", numeros({"6"}, numHD));
    somme("divx", "d_titre", colonnesFichiers());
    distincts("divx", "d_titre", QStringLiteral("trim(d_titre_dvd)<>''"), QStringLiteral("d_titre_dvd"), "titres",
              {QStringLiteral("o.d_titre_dvd = d.v and (trim(o.d_titre_dvd)<>'')")});
    somme("histopret", "h_titre", colonnesPrets());
    // Each film's supports probed by its title: gathering every support's title first read
    // the whole collection (about 1 s at 1,000,000 films, twice a deletion).
    lit(QStringLiteral("select Count(*) as collection from movie as m where m.titre") + dans + QStringLiteral(" and ")
            + Schema::ConditionAvecSupport(fichiersVideo),
        liste, QStringLiteral("movie."));
    base.commitTrans();
    return c;
}

} // namespace

void Form2::CompteCollection()
{
    Form2 *f = Instance();
    if (f) {
        f->abandonneComptage();
        f->m_suivi.reset();
    }
    appliqueComptes(compteCollection(*BaseFilms, NumBluRaySepares, NumDVDHDSepares, DivXDansVideotheque));
    if (f) {
        f->m_comptesConnus = true;
        f->noteBaseComptee();
    }
}

namespace {

// The commits of other connections (other programs) since this connection began, as SQLite
// counts them.
qint64 versionDonnees(Dao::Database &base)
{
    return compteSql(base, QStringLiteral("PRAGMA data_version"));
}

} // namespace

bool Form2::AvantChangement(const QStringList &titres)
{
    Form2 *f = Instance();
    if (!f)
        return false;
    // Within a change followed already (its first step named the films).
    if (f->m_suivi && f->m_suivi->ecrit)
        return false;
    try {
        // Counts under way or not yet read, or a write since the last change followed: the
        // next load counts again.
        const bool suivable = BaseFilms && f->m_comptesConnus && !f->m_comptage.valid() && !(f->m_suivi && f->m_suivi->ecrit)
                              && f->m_generationComptes == BaseFilms->generation()
                              && f->m_versionComptes == versionDonnees(*BaseFilms);
        if (!suivable) {
            f->m_suivi.reset();
            return false;
        }
        if (!f->m_suivi)
            f->m_suivi = Suivi{{}, {}, {}, NumBluRaySepares, NumDVDHDSepares, DivXDansVideotheque, false};
        Suivi &s = *f->m_suivi;
        s.titres = titres;
        s.avant = partDesFilms(*BaseFilms, titres, s.br, s.hd, s.fichiers);
        s.ecrit = true;
        return true;
    } catch (const cv::Error &) {
        f->m_suivi.reset();
    }
    return false;
}

void Form2::ApresChangement()
{
    Form2 *f = Instance();
    if (!f || !f->m_suivi || !f->m_suivi->ecrit || !BaseFilms)
        return;
    Suivi &s = *f->m_suivi;
    try {
        const Comptes apres = partDesFilms(*BaseFilms, s.titres, s.br, s.hd, s.fichiers);
        // The change of each count, kept in `avant` from now on.
        Comptes ecart = s.ecart;
        for (auto it = apres.cbegin(); it != apres.cend(); ++it)
            ecart[it.key()] += it.value() - s.avant.value(it.key());
        s.ecart = ecart;
        s.titres.clear();
        s.avant.clear();
        s.ecrit = false;
        f->noteBaseComptee();
    } catch (const cv::Error &) {
        f->m_suivi.reset();
    }
}

void Form2::noteBaseComptee()
{
    m_generationComptes = BaseFilms ? BaseFilms->generation() : 0;
    try {
        m_versionComptes = BaseFilms ? versionDonnees(*BaseFilms) : -1;
    } catch (const cv::Error &) {
        m_versionComptes = -1;
    }
}

std::optional<QHash<QString, qint64>> Form2::ecartSuivi()
{
    const std::optional<Suivi> s = std::exchange(m_suivi, std::nullopt);
    if (!s || s->ecrit || !BaseFilms || !m_comptesConnus || m_comptage.valid() || m_generationComptes != BaseFilms->generation())
        return std::nullopt;
    try {
        if (m_versionComptes != versionDonnees(*BaseFilms))
            return std::nullopt;
    } catch (const cv::Error &) {
        return std::nullopt;
    }
    return s->ecart;
}

// The window of the run counts on a second connection of its own while it shows its first
// film: at 100,000 films the counts take longer than everything else the load does.
void Form2::lanceComptage()
{
    m_suivi.reset();
    std::shared_ptr<Dao::Database> lecteur;
    try {
        lecteur = BaseFilms->openReader();
    } catch (const cv::Error &) {
    }
    if (!lecteur) {
        CompteCollection();
        return;
    }
    const bool br = NumBluRaySepares, hd = NumDVDHDSepares, fichiers = DivXDansVideotheque;
    const quint64 numero = ++m_numeroComptage;
    m_lecteur = lecteur;
    // A write of the window that finds the base held by the counts stops them rather than
    // waiting for them (they would read the rows before the write); they are counted again.
    BaseFilms->setBusyHook([lu = m_lecteur] {
        if (const auto l = lu.lock())
            l->interrupt();
    });
    m_comptage = std::async(std::launch::async, [this, lecteur = std::move(lecteur), br, hd, fichiers, numero]() mutable {
        // The window hears of the end whatever the reader met.
        const auto signale = qScopeGuard([this, numero] {
            QMetaObject::invokeMethod(this, [this, numero] { termineComptage(numero); }, Qt::QueuedConnection);
        });
        const auto base = std::move(lecteur);
        return compteCollection(*base, br, hd, fichiers, true);
    });
}

void Form2::termineComptage(quint64 numero)
{
    // The end of counts followed by others: those are waited for by their own end.
    if (numero == m_numeroComptage)
        termineComptage();
}

void Form2::termineComptage()
{
    if (!m_comptage.valid())
        return;
    try {
        appliqueComptes(m_comptage.get());
        m_comptesConnus = true;
        noteBaseComptee();
    } catch (const cv::Error &e) {
        m_recompteApres = false;
        if (e.number() == Dao::Err::OperationAnnulee && BaseFilms) {
            // Stopped by a write of the window: counted again after it, on the reader thread.
            lanceComptage();
            return;
        }
        // The second connection failed: the window's own one counts.
        CompteCollection();
    }
    if (std::exchange(m_recompteApres, false) && BaseFilms)
        lanceComptage();
    if (BaseFilms)
        AfficheCompteurs();
}

void Form2::abandonneComptage()
{
    // Counts no one will read: stopped, not waited for to their end (asked again until they
    // end: a stop asked between two of their statements finds none to stop).
    while (m_comptage.valid() && m_comptage.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        if (const auto lecteur = m_lecteur.lock())
            lecteur->interrupt();
        m_comptage.wait_for(std::chrono::milliseconds(2));
    }
    m_comptage = {};
    m_recompteApres = false;
}

void Form2::RecompteCollection()
{
    if (!BaseFilms)
        return;
    if (this != Instance()) {
        appliqueComptes(compteCollection(*BaseFilms, NumBluRaySepares, NumDVDHDSepares, DivXDansVideotheque));
        AfficheCompteurs();
        return;
    }
    if (m_comptage.valid()) {
        m_recompteApres = true;
        return;
    }
    lanceComptage();
    AfficheCompteurs();
}

void Form2::PorteReparations(const Fiche::Reparations &reparations)
{
    if (reparations.suivies && this == Instance() && BaseFilms) {
        const auto suivi = m_suivi;
        ApresChangement();
        const std::optional<Comptes> ecart = ecartSuivi();
        if (ecart && suivi && suivi->br == NumBluRaySepares && suivi->hd == NumDVDHDSepares
            && suivi->fichiers == DivXDansVideotheque) {
            porteComptes(*ecart, true);
            noteBaseComptee();
            AfficheCompteurs();
            return;
        }
    }
    RecompteCollection();
}

void Form2::AttendsCompteurs()
{
    if (Form2 *f = Instance())
        while (f->m_comptage.valid())
            f->termineComptage();
}

quint64 Form2::ComptagesLances()
{
    const Form2 *f = Instance();
    return f ? f->m_numeroComptage : 0;
}

bool Form2::ComptageEnCours()
{
    const Form2 *f = Instance();
    return f && f->m_comptage.valid();
}

void Form2::ChercheFilm()
{
    Form_Click();
    if (!RsSelection || !RsSelection->hasCurrent() || !RsFilms)
        return;
    const QString titre = RsSelection->value(QStringLiteral("titre")).toString();
    RsFilms->seek(QStringLiteral("="), {titre});
    if (!RsFilms->noMatch())
        AfficheFiche();
}

void Form2::AfficheEtat()
{
    QWidget *barre = control("BarreEtat");
    if (RelireSelection) {
        QWidget *libelle = control("Label27");
        auto *progression = ctl<Forms::TextProgressBar>("Bar1");
        QWidget *nbFilms = control("BarNBFilm");
        Forms::setText(libelle, LibelleSelection.trimmed());
        progression->setRange(0, int(NbFilms));
        progression->setValue(int(std::min(NbFilms, NbFilmsSelection)));
        progression->setText(QStringLiteral(" "));
        Forms::setText(nbFilms, QString::number(NbFilms));
        Forms::setText(control("BarNBSel"), QString::number(NbFilmsSelection));
        // An empty base has no share: the bar stays empty rather than dividing by zero.
        const long part = NbFilms > 0 ? long(double(NbFilmsSelection) / double(NbFilms) * 100.0) : 0;
        Forms::setText(control("BarPourcent"), QStringLiteral("(") + QString::number(part) + QStringLiteral("%)"));
        ajusteCompteursEtat();
        const int gauche = Forms::left(progression);
        Forms::setWidth(progression,
                        std::max(0, Forms::left(control("ButtonEx1", 0)) - 300 - Forms::width(nbFilms) - gauche));
        Forms::setLeft(nbFilms, gauche + Forms::width(progression) + 80);
        placePartSelection();
        Forms::setTop(libelle, (Forms::height(barre) - Forms::height(libelle)) / 2);
    }
    Forms::setVisible(barre, true);
    barre->setFocusPolicy(Qt::StrongFocus);
    barre->setFocus();
}

// Data1 takes the new selection; DBList1 shows its titles through a model of its own that
// reads the rows as the list scrolls. nullptr: the selection is about to close.
void Form2::lieSelection(Dao::Recordset *rs)
{
    auto *liste = listeFilms();
    if (!liste)
        return;
    Forms::RecordsetModel *ancien = m_modele;
    m_modele = nullptr;
    m_listeAJour = false;
    if (rs)
        m_modele = new Forms::RecordsetModel(rs->clone(), {QStringLiteral("titre")}, liste);
    liste->setModel(m_modele);
    if (m_modele) {
        connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
            if (m_listeAJour)
                DBList1_Click();
        });
    }
    delete ancien;
}

QListView *Form2::listeFilms() const
{
    return ctl<QListView>("DBList1");
}

Forms::RecordsetModel *Form2::modeleFilms() const
{
    return m_modele;
}

// In the list of all films, ordered by title, a film's row is the number of titles before it:
// the base counts them on its index, where a search by title would read the list again.
bool Form2::surFilmCourant(const QString &titre)
{
    if (ModeSelection != SelectionTous || !BaseFilms)
        return false;
    const auto surTitre = [&] {
        return RsSelection->hasCurrent()
               && RsSelection->value(QStringLiteral("titre")).toString().compare(titre, Qt::CaseInsensitive) == 0;
    };
    // The place a deletion left, checked by its title: the count below if it is not there.
    const ListeConnue connue = std::exchange(m_listeConnue, {});
    if (connue.place >= 0 && connue.titre.compare(titre, Qt::CaseInsensitive) == 0) {
        try {
            RsSelection->setAbsolutePosition(connue.place);
            if (surTitre())
                return true;
        } catch (const cv::Error &) {
        }
    }
    try {
        auto avant = BaseFilms->openRecordset(QStringLiteral("select Count(*) AS cpt from movie where titre < ?"),
                                              Dao::RecordsetType::Snapshot, {titre});
        RsSelection->setAbsolutePosition(long(avant->value(QStringLiteral("cpt")).toLongLong()));
    } catch (const cv::Error &) {
        return false;
    }
    return surTitre();
}

void Form2::ListeSansFilm(qint64 ligne, const QString &suivant)
{
    m_listeConnue = {};
    // Another program's write since the list was loaded may have renamed or replaced films
    // without changing their count: the list is then read again.
    if (ModeSelection != SelectionTous || !RsSelection || RsSelection->statementPending() || !RsSelection->hasCurrent()
        || suivant.isEmpty() || BaseEcriteAilleurs())
        return;
    try {
        if (RsSelection->bookmark() != ligne)
            return;
        const long place = RsSelection->absolutePosition();
        // The list is read again at the next load: leaving it at its end costs nothing.
        std::vector<qint64> lignes = RsSelection->bookmarksAfter();
        if (place < 1 || size_t(place) >= lignes.size() || lignes[size_t(place)] != ligne)
            return;
        lignes.erase(lignes.begin() + place);
        m_listeConnue = {std::make_shared<const std::vector<qint64>>(std::move(lignes)), place - 1, suivant};
    } catch (const cv::Error &) {
        m_listeConnue = {};
    }
}

void Form2::SelectionneFilmListe(const QString &titre)
{
    if (!RsSelection || titre.isEmpty())
        return;
    const bool dejaLa = RsSelection->hasCurrent()
                        && RsSelection->value(QStringLiteral("titre")).toString().compare(titre, Qt::CaseInsensitive) == 0;
    if (!dejaLa && !surFilmCourant(titre)) {
        RsSelection->findFirst(QStringLiteral("titre = ?"), {titre});
        if (RsSelection->noMatch())
            return;
    }
    m_listeAJour = false;
    if (Forms::isVisible(control("SSPanel4")))
        synchroniseListe();
}

// The list's highlight on Data1's row. Rows are read up to it, once: the model keeps them.
void Form2::synchroniseListe()
{
    QListView *liste = listeFilms();
    if (!m_modele || !liste || !RsSelection || !RsSelection->hasCurrent())
        return;
    const int ligne = m_modele->findBookmark(RsSelection->bookmark());
    if (ligne < 0)
        return;
    const QModelIndex index = m_modele->index(ligne, 0);
    m_listeAJour = false;
    liste->setCurrentIndex(index);
    liste->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_listeAJour = true;
}

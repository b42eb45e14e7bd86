// The lists of one group of films chosen by a query: by rating, by support kind, supports in
// number order, video files, attributes, trailers by source and music files by type.
#include "Basic.h"
#include "Dialogues.h"
#include "Francais.h"
#include "JetErrors.h"
#include "JetText.h"
#include "PanneauListesInterne.h"
#include "Reglages.h"
#include "Schema.h"
#include "Series.h"
#include "Videotheque.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <limits>

using namespace Videotheque;

namespace Listes {

namespace {

QString champCourant(const char *champ)
{
    if (!RsFilms || !RsFilms->hasCurrent())
        return {};
    const cv::Value v = RsFilms->value(QString::fromLatin1(champ));
    return v.isNull() || v.isEmpty() ? QString() : Basic::Trim(v.toString());
}

} // namespace

// One group of `n` films, opened; no film: the message, and the tree stays as it was.
void Panneau::unGroupe(const QString &texte, int image, const Source &s, const QString &sqlCompte, const QString &sqlExiste)
{
    if (!Existe(*BaseFilms, sqlExiste.isEmpty() ? s.sql : sqlExiste, s.params)) {
        MessageVide();
        return;
    }
    m_arbre->vide();
    m_arbre->setTrie(true);
    QTreeWidgetItem *g = groupe(texte, image);
    films(g, s);
    const Dao::Params params = s.params;
    m_arbre->compteDiffere(g, texte, [sqlCompte, params](Dao::Database &db) { return CompteLignes(db, sqlCompte, params); });
    m_arbre->deplie(g);
    montre();
}

// --- Films by star rating --------------------------------------------------------------------

void Panneau::ListParEtoiles()
{
    Cadre cadre;
    const QString noteCourante = champCourant("note").toUpper();
    m_arbre->vide();
    m_arbre->setTrie(true);
    auto rs = BaseFilms->openRecordset(
        QStringLiteral("select note as n, count(*) as c from movie where note >= '0' group by note order by note"),
        Dao::RecordsetType::Snapshot);
    // The index gives the ratings and their counts; ratings written with blanks join theirs.
    std::vector<std::pair<QString, long>> notes;
    for (; !rs->eof(); rs->moveNext()) {
        const QString note = Basic::Trim(rs->value(QStringLiteral("n")).toString()).toUpper();
        const long c = long(rs->value(QStringLiteral("c")).toDouble());
        auto it = std::find_if(notes.begin(), notes.end(), [&note](const auto &p) { return p.first == note; });
        if (note.isEmpty())
            continue;
        if (it == notes.end())
            notes.emplace_back(note, c);
        else
            it->second += c;
    }
    for (const auto &[note, c] : notes) {
        const QString texte = QStringLiteral("Note : ") + note + QStringLiteral("  ");
        QTreeWidgetItem *g = groupe(texte, 31);
        films(g, {QStringLiteral("select titre from movie where ucase(trim(note)) = ? order by titre"), {note}});
        Arbre::setTexte(g, AvecCompte(texte, c));
        if (note.right(1) == noteCourante && !noteCourante.isEmpty())
            m_arbre->deplie(g);
    }
    if (!finVide())
        montre();
}

// --- Films by support kind ----------------------------------------------------------------------

namespace {

// The supports of kinds `ids` (and the video files) whose film is there: a list of films with
// a support is empty when they are, found from the supports as the kind's index gives them
// (the list's walk of every film, probing each, read them all to find none).
QString SupportsAvecFilm(const QString &ids, bool fichiersVideo)
{
    return QStringLiteral("select k.titre from k7 as k where k.id in (%1) and exists (select 1 from movie as m where m.titre = k.titre)%2")
        .arg(ids, fichiersVideo ? QStringLiteral(" union all select d.d_titre from divx as d where exists "
                                                 "(select 1 from movie as m where m.titre = d.d_titre)")
                                : QString());
}

} // namespace

void Panneau::ListParK7(int code)
{
    struct Genre7
    {
        int code;
        const char *source;
        const char *texte;
        int image;
        bool parCode;
        const char *ids; // the kinds of the stored query's supports, or null
    };
    static const Genre7 genres[] = {
        {10, "reck77", "Vidéothèque Blu-Ray", 32, true, "'7'"},
        {11, "reck76", "Vidéothèque DVD HD", 32, true, "'6'"},
        {12, "reck75", "Vidéothèque DVD", 32, true, "'5'"},
        {121, "reck75", "Vidéothèque DVD (Copie)", 32, true, nullptr},
        {13, "reck713", "Vidéothèque K7 + K7 Vo", 32, true, "'1','2'"},
        {131, "reck71", "Vidéothèque K7 (sauf vo)", 32, true, "'1'"},
        {132, "reck73", "Vidéothèque K7 Vo", 32, true, "'2'"},
        {14, "reck724", "Vidéothèque CDV + CDV Vo", 32, true, "'3','4'"},
        {141, "reck72", "Vidéothèque CDV (sauf vo)", 32, true, "'3'"},
        {142, "reck74", "Vidéothèque CDV Vo", 32, true, "'4'"},
        {8, "avec ba", "Films avec Bande-Annonce (Fichier)", 22, false, nullptr},
        {9, "avec mus", "Films avec musique", 6, false, nullptr},
    };
    Cadre cadre;
    Source s;
    QString texte;
    int image = 22;
    bool parCode = false;
    QString sqlCompte; // none: the list's own query
    QString sqlExiste; // none: the list's own query
    const QString trailers = QStringLiteral("select titre from movie where ");
    switch (code) {
    case 0:
        // The films of the stored queries "reck70" and "reck701", each film's supports probed on
        // their title indexes as the title index walks the films: a batch reads as far as its
        // rows (the stored query gathers every support first, for each batch). The count, which
        // reads them all, gathers the supports' titles once.
        s.sql = Schema::TitresAvecSupport(DivXDansVideotheque);
        sqlCompte = QStringLiteral("select titre from movie as m where ") + Schema::ConditionAvecSupportTous(DivXDansVideotheque);
        sqlExiste = SupportsAvecFilm(QStringLiteral("'1','2','3','4','5','6','7'"), DivXDansVideotheque);
        texte = QStringLiteral("Vidéothèque (Tous)");
        image = 32;
        break;
    case 15:
        s.sql = trailers + QStringLiteral("trim(titraf)<>'' and rep_dvd>'0' order by titre");
        texte = QStringLiteral("Films avec Bande-Annonce Allociné");
        break;
    case 16:
        s.sql = trailers + QStringLiteral("trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') or trim(yt_idvideo)<>'' order by titre");
        texte = QStringLiteral("Films avec Bande-Annonce");
        break;
    case 17:
    case 18: {
        // The day of the current film's time, read by value: no text comparison of times.
        const qint64 v = SecondesStockees(champCourant(code == 17 ? "dtajout" : "dtmodif"));
        const qint64 jour = v >= 0 ? v / 86400 : (v - 86399) / 86400;
        const qint64 debut = jour * 86400;
        const QDate d = QDate(1970, 1, 1).addDays(jour);
        const QString col = code == 17 ? QStringLiteral("dtajout") : QStringLiteral("dtmodif");
        // The films of one day are few: found on the index of the times by value ("modif" for
        // `dtmodif`) and sorted ("+titre"). The bounds are numbers written into the statement:
        // a bound value compared with a function's result would be compared as text, which no
        // index of numbers answers.
        s.sql = trailers + QStringLiteral("val(%1) >= %2 and val(%1) < %3 order by +titre").arg(col).arg(debut).arg(debut + 86400);
        const QString bas = QString::number(debut), haut = QString::number(debut + 86400);
        if (code == 17 && bas.size() == haut.size()) {
            // Between two bounds of as many digits, times written in plain digits compare as
            // text the way they do as numbers: the index narrows, the value decides.
            s.sql = trailers + QStringLiteral("dtajout >= ? and dtajout < ? and val(dtajout) >= ? and val(dtajout) < ? order by titre");
            s.params = {bas, haut, cv::Value(debut), cv::Value(debut + 86400)};
        }
        texte = (code == 17 ? QStringLiteral("Films créés le ") : QStringLiteral("Films modifiés le "))
                + Francais::DateEnLettres(d);
        image = 43;
        break;
    }
    case 19: {
        const QString dossier = Basic::Trim(RepBandesAnnonces);
        s.sql = trailers + QStringLiteral("left(rep_ima, ?) = ? order by titre");
        s.params = {cv::Value(int(dossier.size())), dossier};
        texte = QStringLiteral("Films avec Bande-Annonce (Répertoire local)");
        break;
    }
    case 20:
        s.sql = trailers + QStringLiteral("trim(yt_idvideo)<>'' order by titre");
        texte = QStringLiteral("Films avec Bande-Annonce YouTube");
        break;
    default:
        for (const Genre7 &g : genres) {
            if (g.code != code)
                continue;
            s.sql = QStringLiteral("select titre from [%1]").arg(QString::fromLatin1(g.source));
            if (g.ids) {
                // The films of the stored query, each film's supports probed on their index as
                // the title index walks the films: the stored query gathers every support of
                // the kind first, for each batch and for the look whether there is any. The
                // count, which reads them all, gathers them once.
                const QString ids = QString::fromLatin1(g.ids);
                s.sql = QStringLiteral("select titre from movie as m where exists (select 1 from k7 where k7.titre = m.titre "
                                       "and k7.id in (%1)) order by titre")
                            .arg(ids);
                sqlCompte = QStringLiteral("select titre from movie as m where m.titre in (select titre from k7 where id in (%1))")
                                .arg(ids);
                sqlExiste = SupportsAvecFilm(ids, false);
            }
            texte = QString::fromUtf8(g.texte);
            image = g.image;
            parCode = g.parCode;
        }
        if (code == 121) {
            // Only the films whose first DVD (in the order of the title index) is a copy.
            // Each film's first DVD found on the index of kinds and titles, then read by its row.
            s.sql = QStringLiteral(
                "select m.titre from movie as m where exists (select 1 from k7 as k where k.rowid = "
                "(select min(p.rowid) from k7 as p where p.id = '5' and p.titre = m.titre) "
                "and trim(k.face) <> '' and trim(k.face) <> '0') order by m.titre");
            // Counted from the copies, which are few: a copy counts when no DVD of its title
            // comes before it and its film is there (one film a title).
            sqlCompte = QStringLiteral(
                "select c.titre from k7 as c where +c.id = '5' and trim(c.face) <> '' and trim(c.face) <> '0' "
                "and not exists (select 1 from k7 as p where p.id = '5' and p.titre = c.titre and p.rowid < c.rowid) "
                "and exists (select 1 from movie as m where m.titre = c.titre)");
            // Without copies the list's walk reads every film to find none.
            sqlExiste = sqlCompte;
        }
        if (s.sql.isEmpty())
            return;
    }
    if (parCode)
        s.image = [code](Lecteurs &l, Dao::Recordset &, const QString &titre) { return ChoixIco2(l, code, titre); };
    unGroupe(texte, image, s, sqlCompte.isEmpty() ? s.sql : sqlCompte, sqlExiste);
}

// --- Supports in number order and special disc lists ------------------------------------------------

void Panneau::ListeSupportTries(int code)
{
    const QString colBR = ColonneNumero(7), colHD = ColonneNumero(6);
    const bool desc = code >= 1 && code <= 10 && code % 2 == 0;
    const QString sens = desc ? QStringLiteral(" desc") : QString();
    const QString ordre = QStringLiteral("croissant)");
    auto trie = [&](const char *mot) {
        return QString::fromUtf8(mot) + QStringLiteral(" (ordre ") + (desc ? QStringLiteral("dé") : QString()) + ordre;
    };
    QString where, orderBy = QStringLiteral("titre"), texte;
    int image = 0;
    // In number order the number's index walks the rows ("+id" keeps the kind's index out,
    // which would have every row of the kind sorted before the first batch).
    const QString id = code <= 10 ? QStringLiteral("+id") : QStringLiteral("id");
    auto genre = [&id](const char *a, const char *b = nullptr) {
        const QString un = id + QStringLiteral("='%1'").arg(QLatin1String(a));
        return b ? QStringLiteral("(%1 or %2='%3')").arg(un, id, QLatin1String(b)) : un;
    };
    switch (code) {
    case 1: case 2: where = genre("5"); orderBy = QStringLiteral("numdvd") + sens + QStringLiteral(", ordre"); texte = trie("DVD triés par n°"); image = 15; break;
    case 3: case 4: where = genre("7"); orderBy = colBR + sens + QStringLiteral(", ordre"); texte = trie("Blu-Ray triés par n°"); image = 29; break;
    case 5: case 6: where = genre("6"); orderBy = colHD + sens + QStringLiteral(", ordre"); texte = trie("DVD HD triés par n°"); image = 30; break;
    case 7: case 8: where = genre("1", "2"); orderBy = QStringLiteral("num") + sens + QStringLiteral(", ordre"); texte = trie("K7 triées par n°"); image = 16; break;
    case 9: case 10: where = genre("3", "4"); orderBy = QStringLiteral("numcdv") + sens + QStringLiteral(", ordre"); texte = trie("CDV triés par n°"); image = 18; break;
    case 11: where = QStringLiteral("id='7' and en3d>'0' and en4K='0'"); texte = QStringLiteral("Blu-Ray 3D"); image = 37; break;
    case 12: where = QStringLiteral("id='7' and en3d>'0' and en4K>'0'"); texte = QStringLiteral("Blu-Ray 4K 3D"); image = 48; break;
    case 13: where = QStringLiteral("id='7' and en3d='0' and en4K>'0'"); texte = QStringLiteral("Blu-Ray 4K"); image = 47; break;
    case 14: where = QStringLiteral("id='7' and en3d='0' and en4K='0'"); texte = QStringLiteral("Blu-Ray"); image = 29; break;
    case 15: where = QStringLiteral("id='5' and face='0'"); texte = QStringLiteral("DVD (non copie)"); image = 15; break;
    case 16: where = QStringLiteral("id='7' and en4K='0'"); texte = QStringLiteral("Blu-Ray et Blu-Ray 3D"); image = 29; break;
    case 17: where = QStringLiteral("id='7' and en4K='1'"); texte = QStringLiteral("Blu-Ray 4K et 4K3D"); image = 47; break;
    default: return;
    }
    Cadre cadre;
    Source s;
    s.sql = QStringLiteral("select titre, id, face, en3d, en4k from k7 where ") + where + QStringLiteral(" order by ") + orderBy;
    const int groupeImage = image;
    s.image = [code, groupeImage](Lecteurs &, Dao::Recordset &r, const QString &) {
        auto t = [&r](const char *c) {
            const cv::Value v = r.value(QString::fromLatin1(c));
            return v.isNull() ? QString() : Basic::Trim(v.toString());
        };
        switch (code) {
        case 1: case 2: return t("face") != QLatin1String("0") && !t("face").isEmpty() ? 35 : 15;
        case 3: case 4: {
            const bool d3 = t("en3d") == QLatin1String("1"), k4 = t("en4k") == QLatin1String("1");
            const bool z3 = t("en3d") == QLatin1String("0"), z4 = t("en4k") == QLatin1String("0");
            return d3 && k4 ? 48 : d3 && z4 ? 37 : z3 && k4 ? 47 : 29;
        }
        case 7: case 8: return t("id") == QLatin1String("2") ? 27 : 16;
        case 9: case 10: return t("id") == QLatin1String("4") ? 28 : 18;
        case 16: return t("en3d") == QLatin1String("1") ? 37 : 29;
        case 17: return t("en3d") == QLatin1String("1") ? 48 : 47;
        default: return groupeImage;
        }
    };
    QString dedans = where;
    dedans.replace(QStringLiteral("+id"), QStringLiteral("id"));
    if (code <= 10) {
        // The kind alone: its titles are read on the index of kinds and titles, never the rows.
        unGroupe(texte, image, s, QStringLiteral("select distinct titre from k7 where ") + dedans);
        return;
    }
    // A kind and other values: the count reads the table in its order (reaching each row of
    // the kind through the kind's index costs a page read a row on a large collection) and
    // counts a title on its first row there, the earlier ones found on the index of kinds
    // and titles.
    QString dehors = where;
    dehors.replace(QRegularExpression(QStringLiteral("(?<![+\\w])id=")), QStringLiteral("+id="));
    unGroupe(texte, image, s,
             QStringLiteral("select c.titre from k7 as c where %1 and not exists "
                            "(select 1 from k7 as p where p.titre = c.titre and p.rowid < c.rowid and %2)")
                 .arg(dehors, dedans));
}

// --- Video files ---------------------------------------------------------------------------------

namespace {

int ImageFichierVideo(Lecteurs &l, Dao::Recordset &, const QString &titre) { return ChercherDivXHD4KPourList(l, titre); }

// Whether the file of a `divx` row cannot be found: a path that holds no value or is empty,
// or no ordinary visible file there. `repDivX` stands for "[Répertoires des DivX]".
bool FichierIntrouvable(const cv::Value &dossier, const cv::Value &fichier, const QString &repDivX)
{
    if (dossier.isNull() || fichier.isNull())
        return true;
    QString d = Basic::Trim(dossier.toString());
    if (d.compare(QStringLiteral("[Répertoires des DivX]"), Qt::CaseInsensitive) == 0)
        d = repDivX;
    const QString chemin = d + Basic::Trim(fichier.toString());
    const QFileInfo info(chemin);
    return chemin.isEmpty() || !info.isFile() || info.isHidden();
}

// The titles of the `divx` rows whose file cannot be found, in title order, a title repeated
// on the next such row given once: read a few rows at a time, so that the first titles come
// before the other files are looked at. It runs on the window's connection for the nodes and
// on a reader for the count, which stops when its connection is interrupted.
class Introuvables
{
public:
    explicit Introuvables(QString repDivX) : m_repDivX(std::move(repDivX)) {}

    // The next titles, at most `max`: rows are read until they are found or the rows end.
    QStringList suivants(Dao::Database &db, int max)
    {
        QStringList titres;
        const quint64 interruptions = db.interruptions();
        while (!m_fini && titres.size() < max) {
            // Each statement asks for as many rows as were read before it (256 to 4096), so a
            // table of files mostly found is read in few statements.
            const long lignes = std::clamp<long>(m_lus, 256, 4096);
            auto rs = db.openRecordset(QStringLiteral("select d_titre, d_path, d_ficname from divx order by d_titre "
                                                      "limit %1 offset %2")
                                           .arg(lignes)
                                           .arg(m_lus),
                                       Dao::RecordsetType::Snapshot);
            long n = 0;
            for (; titres.size() < max && !rs->eof(); rs->moveNext(), ++n) {
                if (db.interruptions() != interruptions)
                    throw Dao::jetError(Dao::Err::OperationAnnulee);
                if (!FichierIntrouvable(rs->value(QStringLiteral("d_path")), rs->value(QStringLiteral("d_ficname")), m_repDivX))
                    continue;
                const QString titre = rs->value(QStringLiteral("d_titre")).toString();
                const QString net = Basic::Trim(titre);
                if (QString::compare(net, m_precedent, Qt::CaseInsensitive) == 0)
                    continue;
                m_precedent = net;
                titres.append(titre);
            }
            m_lus += n;
            m_fini = n < lignes && rs->eof();
        }
        m_trouves += titres.size();
        return titres;
    }
    bool fini() const { return m_fini; }
    qsizetype trouves() const { return m_trouves; }

private:
    QString m_repDivX;
    long m_lus = 0;
    QString m_precedent;
    bool m_fini = false;
    qsizetype m_trouves = 0;
};

} // namespace

void Panneau::ListeDivx()
{
    Cadre cadre;
    Source s{QStringLiteral("select titre from movie where divx = '1' order by titre"), {}};
    s.image = ImageFichierVideo;
    unGroupe(QStringLiteral("DivX (Tous types)"), 32, s, s.sql);
}

void Panneau::ListeDivxHD(int code)
{
    struct Choix
    {
        const char *texte;
        int image;
        const char *condition;
    };
    static const std::array<Choix, 9> choix = {{
        {"DivX HD (non HDLight)", 34, "hd > '0' and hdLight = '0'"},
        {"DivX HDLight", 34, "hd > '0' and hdLight = '1'"},
        {"DivX 4K (non 4KLight)", 46, "en4K = '1' and en4KLight = '0'"},
        {"DivX 4KLight", 50, "en4K = '1' and en4KLight = '1'"},
        {"DivX (non HD, HDLight, 4K, 4KLight)", 14, "hd = '0' and en4K = '0'"},
        {"DivX 4K et 4KLight", 46, "en4K = '1'"},
        {"DivX HD et HDLight", 34, "hd > '0'"},
        {"Fichiers DivX introuvables", 32, nullptr},
        {"DivX sans fichiers", 32, "(trim(d_path) & trim(d_ficname)) = ''"},
    }};
    if (code < 2 || code > 10)
        return;
    const Choix &c = choix[size_t(code - 2)];
    Cadre cadre;
    if (CompteLignes(*BaseFilms, QStringLiteral("select d_titre from divx")) == 0) {
        MessageVide();
        return;
    }
    m_arbre->vide();
    m_arbre->setTrie(true);
    const QString texte = QString::fromUtf8(c.texte);
    QTreeWidgetItem *g = groupe(texte, c.image);
    long n = 0;
    if (c.condition) {
        Source s{QStringLiteral("select d_titre as titre from divx where %1 order by d_titre").arg(QString::fromLatin1(c.condition)), {}};
        s.image = ImageFichierVideo;
        n = CompteLignes(*BaseFilms, QStringLiteral("select distinct d_titre from divx where ") + QString::fromLatin1(c.condition));
        films(g, s);
    } else {
        // Files not found: each row's file is looked for on disk as its batch is read, so the
        // first films show before the other files are looked at; the count, which looks at
        // them all, is read on the reader thread.
        auto introuvables = std::make_shared<Introuvables>(RepDivX);
        Arbre *arbre = m_arbre.get();
        const auto lot = [arbre, g, introuvables](int max) {
            if (!BaseFilms)
                return false;
            Lecteurs l(*BaseFilms);
            for (const QString &titre : introuvables->suivants(*BaseFilms, max)) {
                const QString net = Basic::Trim(titre);
                l.film(net);
                const QString cle = TexteFilm(titre);
                if (arbre->ajoute(g, Genre::Film, cle, cle, ChercherDivXHD4KPourList(l, net)))
                    ChercheSupportsPourList(*arbre, l, cle, titre);
            }
            return !introuvables->fini();
        };
        // The first batch is read now: it tells whether any file is missing.
        if (lot(Arbre::TailleLot))
            m_arbre->differe(g, lot);
        if (introuvables->trouves() == 0) {
            MessageVide();
            return;
        }
        m_arbre->compteDiffere(g, texte, [repDivX = RepDivX](Dao::Database &db) {
            Introuvables tous(repDivX);
            long compte = 0;
            while (!tous.fini())
                compte += long(tous.suivants(db, std::numeric_limits<int>::max()).size());
            return compte;
        });
        m_arbre->deplie(g);
        montre();
        return;
    }
    if (n == 0) {
        MessageVide();
        return;
    }
    Arbre::setTexte(g, AvecCompte(texte, n));
    m_arbre->deplie(g);
    montre();
}

// --- Films by attribute ----------------------------------------------------------------------------

void Panneau::ListeAffiches(int code)
{
    static const char *const textes[] = {
        "Films sans affiche", "Films avec affiche", "Films Muets", "Films en noir et blanc", "Films en couleur",
        "Films en version colorisé", "Films vus", "Films non vus", "Films pour tous publics",
        "Interdit aux moins de 12 ans", "Interdit aux moins de 16 ans", "Interdit aux moins de 18 ans",
        "Interdit aux moins de 18 ans - Classé X", "Pour tous publics avec avertissement", "Films sans supports"};
    static const char *const requetes[] = {
        "select titre from movie where affiche='movet.bmp' order by titre",
        "select titre from movie where affiche<>'movet.bmp' order by titre",
        "select titre from movie where muet='1' order by titre",
        "select titre from movie where coulnb=true order by titre",
        "select titre from movie where coulnb=false order by titre",
        "select distinct movie.titre from movie where (movie.titre in (select k7.titre from k7 where k7.repaint='1')) "
        "or (movie.titre in (select divx.d_titre from divx where divx.repaint='1')) order by movie.titre",
        "select titre from movie where vu='1' order by titre",
        "select titre from movie where vu='0' order by titre",
        "select titre from movie where pg='0' order by titre",
        "select titre from movie where pg='2' order by titre",
        "select titre from movie where pg='3' order by titre",
        "select titre from movie where pg='4' order by titre",
        "select titre from movie where pg='5' order by titre",
        "select titre from movie where pg='1' order by titre",
        nullptr,
    };
    if (code < 0 || code > 14)
        return;
    Cadre cadre;
    // Without support: the walk of the index that holds those films alone, whose condition
    // the query repeats word for word.
    const Source s{requetes[code] ? QString::fromLatin1(requetes[code])
                                  : QStringLiteral("select titre from movie where %1 order by titre")
                                        .arg(QLatin1String(Schema::ConditionSansSupport))};
    unGroupe(QString::fromUtf8(textes[code]), code == 2 ? 33 : 32, s, s.sql);
}

// --- Trailers by source --------------------------------------------------------------------------

void Panneau::ListBAParType()
{
    struct Origine
    {
        const char *mot;
        int image;
        const char *condition;
    };
    static const Origine origines[] = {
        {"Local", 53, "trim(rep_ima) <> ''"},
        {"Allociné", 51, "trim(titraf) <> '' and val(trim(rep_dvd)) > 0"},
        {"YouTube", 52, "trim(yt_idvideo) <> ''"},
    };
    Cadre cadre;
    m_arbre->vide();
    m_arbre->setTrie(false);
    struct Groupe
    {
        const Origine *o;
        QString premier;
        QString sql;
    };
    std::vector<Groupe> groupes;
    // One pass gives each source's first title (a source without film gives none).
    QString colonnes;
    for (size_t i = 0; i < 3; ++i)
        colonnes += (i ? QStringLiteral(", ") : QString())
                    + QStringLiteral("min(case when %1 then titre end) as p%2").arg(QString::fromUtf8(origines[i].condition)).arg(i);
    auto premiers = BaseFilms->openRecordset(QStringLiteral("select ") + colonnes + QStringLiteral(" from movie"),
                                             Dao::RecordsetType::Snapshot);
    for (size_t i = 0; i < 3 && !premiers->eof(); ++i) {
        const cv::Value p = premiers->value(QStringLiteral("p%1").arg(i));
        if (p.isNull() || p.isEmpty())
            continue;
        const Origine &o = origines[i];
        groupes.push_back({&o, p.toString(),
                           QStringLiteral("select titre from movie where %1 order by titre").arg(QString::fromUtf8(o.condition))});
    }
    // Groups stand in the order of their first film; one film's sources in the table's order.
    std::stable_sort(groupes.begin(), groupes.end(), [](const Groupe &a, const Groupe &b) {
        return QString::compare(a.premier, b.premier, Qt::CaseInsensitive) < 0;
    });
    QTreeWidgetItem *choisi = nullptr;
    const Origine *premiere = nullptr;
    for (const Groupe &g : groupes) {
        const QString texte = QStringLiteral("Bandes Annonces : ") + QString::fromUtf8(g.o->mot);
        QTreeWidgetItem *n = groupe(texte, g.o->image);
        films(n, {g.sql, {}, texte});
        m_arbre->compteDiffere(n, texte, [sql = g.sql](Dao::Database &db) { return CompteLignes(db, sql); });
        if (!premiere || g.o < premiere) {
            premiere = g.o;
            choisi = n;
        }
    }
    if (finVide(QStringLiteral("Bandes Annonces")))
        return;
    m_arbre->selectionne(choisi);
    montre();
}

// --- Music files by type -------------------------------------------------------------------------

void Panneau::ListParExtMus()
{
    static const char *const types[] = {"MP3", "M4A", "WMA", "WAV", "MID"};
    static const int images[] = {38, 39, 40, 41, 42};
    static const char *const champs[] = {"wavefic", "wavefic2", "wavefic3", "wavefic4", "wavefic5"};
    Cadre cadre;
    m_arbre->vide();
    m_arbre->setTrie(false);
    auto condition = [](const char *type) {
        QString c;
        for (const char *champ : champs)
            c += (c.isEmpty() ? QString() : QStringLiteral(" or "))
                 + QStringLiteral("ucase(right(trim(%1), 3)) = '%2'").arg(QLatin1String(champ), QLatin1String(type));
        return QLatin1Char('(') + c + QLatin1Char(')');
    };
    // One aggregate over the films with music: for each type its films and its first title.
    QString colonnes;
    for (size_t t = 0; t < 5; ++t)
        colonnes += QStringLiteral("sum(case when %1 then 1 else 0 end) as n%2, min(case when %1 then titre end) as p%2, ")
                        .arg(condition(types[t]))
                        .arg(t);
    const QString avecMusique = QStringLiteral("from movie where trim(wavefic) <> ''");
    auto rs = BaseFilms->openRecordset(QStringLiteral("select ") + colonnes + QStringLiteral("count(*) as lus ") + avecMusique,
                                       Dao::RecordsetType::Snapshot);
    const long lus = rs->eof() ? 0 : long(rs->value(QStringLiteral("lus")).toDouble());
    struct Type
    {
        size_t t;
        long n;
        QString premier;
    };
    std::vector<Type> presents;
    for (size_t t = 0; t < 5 && lus > 0; ++t) {
        const long n = long(rs->value(QStringLiteral("n%1").arg(t)).toDouble());
        if (n > 0)
            presents.push_back({t, n, rs->value(QStringLiteral("p%1").arg(t)).toString()});
    }
    // Groups in the order of their first film; for one film, in the order of the types.
    std::stable_sort(presents.begin(), presents.end(), [](const Type &a, const Type &b) {
        return QString::compare(a.premier, b.premier, Qt::CaseInsensitive) < 0;
    });
    QTreeWidgetItem *choisi = nullptr;
    size_t typeChoisi = 5;
    for (const Type &p : presents) {
        const QString texte = QStringLiteral("Films avec musique en ") + QString::fromLatin1(types[p.t]);
        QTreeWidgetItem *g = groupe(texte, images[p.t]);
        films(g, {QStringLiteral("select titre %1 and %2 order by titre").arg(avecMusique, condition(types[p.t])), {}, texte});
        Arbre::setTexte(g, AvecCompte(texte, p.n));
        if (p.t < typeChoisi) {
            typeChoisi = p.t;
            choisi = g;
        }
    }
    if (lus > 0) {
        // The distinct files (letter case and accents aside, no upper limit) are counted just
        // after, in one pass over the films with music: files that compare equal as texts
        // are one file.
        QTreeWidgetItem *total = m_arbre->ajoute(nullptr, Genre::Total, QStringLiteral("total"), QString());
        QString noms;
        for (size_t i = 0; i < 5; ++i)
            noms += (i ? QStringLiteral(", ") : QString())
                    + QStringLiteral("ucase(trim(%1)) as f%2").arg(QLatin1String(champs[i])).arg(i);
        m_arbre->compteDiffere(
            total, QString(),
            [sql = QStringLiteral("select ") + noms + QLatin1Char(' ') + avecMusique](Dao::Database &db) {
                auto fichiers = db.openRecordset(sql, Dao::RecordsetType::Snapshot);
                QSet<QString> vus;
                for (; !fichiers->eof(); fichiers->moveNext())
                    for (int i = 0; i < 5; ++i) {
                        const cv::Value f = fichiers->value(QStringLiteral("f%1").arg(i));
                        const QString plie = f.isNull() ? QString() : Dao::foldText(f.toString());
                        if (!plie.isEmpty())
                            vus.insert(plie);
                    }
                return long(vus.size());
            },
            [total, lus](long n) { total->setText(0, QStringLiteral("Total : %1 fichiers pour %2 films sélectionnés").arg(n).arg(lus)); });
    }
    if (finVide(QStringLiteral("Fichiers audio")))
        return;
    m_arbre->selectionne(choisi);
    montre();
}

} // namespace Listes

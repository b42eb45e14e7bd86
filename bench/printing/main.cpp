// The list printouts on a large collection, as their user waits for them: the scratch tables
// filled, then the preview's first page on screen (the time from "Aperçu" with the tables
// filled to the window painted with its first page, and the peak memory meanwhile), and the
// whole document printed into a PDF, against Qt drawing the same lines with the same fonts into
// a PDF (each text at its place, the lines and frames: what the report drew, read back from its
// drawing). The two PDFs must hold the same pages (pdfinfo) with the same text on the first,
// a middle and the last page (pdftotext); the first page must name the first row's title and
// the last the total: a line that differs is marked FAUX and the program ends with 1. Both
// sides of a line are timed in turn at each pass, the ratio that of the two medians.
// For the film lists, a first line times the click on "Aperçu" to the first page on screen,
// the scratch tables filled meanwhile, against SQLite writing the same rows in one
// INSERT ... SELECT; the rows written must be the floor's, in the same order (else FAUX).
//
//   bench_printing [--films N]... [--passes P] [--garde DIR] [--seulement TEXTE] [--reprend] [--budget]
//
// --garde keeps the generated collections in DIR for the next run; --seulement times the
// printouts whose name holds TEXTE; --reprend (with --garde and --seulement naming one
// printout) takes the scratch tables as the last run of that printout left them.
// --budget (a run for timing, never set by CI) also fails a line whose first page takes over
// 200 ms at 100,000 films (from the click too) or whose PDF takes over twice its floor.
#include "Apercu.h"
#include "Brouillon.h"
#include "Collection.h"
#include "Engine.h"
#include "Etat.h"
#include "Forms.h"
#include "Listes.h"
#include "Mesure.h"
#include "Printer.h"
#include "Processus.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Sortie.h"
#include "SqliteUtil.h"
#include "Statistiques.h"
#include "Usage.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTextItem>
#include <QTimer>

#include <cstdio>

using namespace Videotheque;

// The usage --help prints.
constexpr const char *Usage =
    "bench_printing [--films N]... [--passes P] [--garde DIR] [--seulement TEXTE] [--reprend] [--budget]\n"
    "  The list printouts: scratch tables filled, the preview's first page, the whole PDF,\n"
    "  against SQLite and Qt drawing the same lines; pages and texts compared.\n"
    "  --films N          size of a collection (several allowed)\n"
    "  --passes P         passes of each line\n"
    "  --garde DIR        keeps the generated collections in DIR\n"
    "  --seulement TEXTE  times the printouts whose name holds TEXTE\n"
    "  --reprend          takes the scratch tables as the last run left them (with --garde, --seulement)\n"
    "  --budget           also fails a first page over 200 ms at 100,000 films or a PDF over twice its floor\n";

namespace {

// What a report drew, as a plain program would draw it again: texts at their places with their
// fonts and colours, lines, rectangles filled or framed.
struct Trace
{
    enum class Genre { Texte, Ligne, Rect, Plein };
    Genre genre;
    QFont police;
    QColor couleur;
    QPointF a, b;
    QRectF rect;
    QString texte;
    QTransform transformation;
};

class MoteurReleve : public QPaintEngine
{
public:
    std::vector<std::vector<Trace>> *pages = nullptr;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyPen)
            m_couleur = s.pen().color();
        if (s.state() & DirtyBrush)
            m_brosse = s.brush();
        if (s.state() & DirtyTransform)
            m_transformation = s.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        pages->back().push_back({Trace::Genre::Texte, t.font(), m_couleur, p, {}, {}, t.text(), m_transformation});
    }
    void drawLines(const QLineF *lignes, int n) override
    {
        for (int i = 0; i < n; ++i)
            pages->back().push_back({Trace::Genre::Ligne, {}, m_couleur, lignes[i].p1(), lignes[i].p2(), {}, {}, m_transformation});
    }
    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            if (m_brosse.style() != Qt::NoBrush)
                pages->back().push_back({Trace::Genre::Plein, {}, m_brosse.color(), {}, {}, rects[i], {}, m_transformation});
            else
                pages->back().push_back({Trace::Genre::Rect, {}, m_couleur, {}, {}, rects[i], {}, m_transformation});
        }
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

private:
    QColor m_couleur;
    QBrush m_brosse;
    QTransform m_transformation;
};

// A device with the printer's size and resolution that keeps what is drawn on it.
class Releve : public QPaintDevice
{
public:
    explicit Releve(QPrinter &p) : m_printer(p) { m_moteur.pages = &pages; }
    std::vector<std::vector<Trace>> pages;
    QPaintEngine *paintEngine() const override { return &m_moteur; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_printer.width();
        case PdmHeight:
            return m_printer.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_printer.resolution();
        case PdmWidthMM:
            return m_printer.widthMM();
        case PdmHeightMM:
            return m_printer.heightMM();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QPrinter &m_printer;
    mutable MoteurReleve m_moteur;
};

// The PDF's pages, and the text of page n (from 1).
int pagesPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

QString textePage(const QString &pdf, int n)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                          QString::number(n), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void prepareImprimante(QPrinter &q, const QString &pdf, const Impression::Modele &m)
{
    q.setOutputFormat(QPrinter::PdfFormat);
    q.setOutputFileName(pdf);
    q.setPageSize(QPageSize(m.papier));
    q.setPageOrientation(m.orientation);
    q.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    q.setDocName(m.titre);
}

// Qt drawing the same lines with the same fonts into a PDF.
void plancher(const std::vector<std::vector<Trace>> &pages, const Impression::Modele &m, const QString &pdf)
{
    QPrinter q(QPrinter::HighResolution);
    prepareImprimante(q, pdf, m);
    QPainter pt(&q);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            q.newPage();
        for (const Trace &t : pages[i]) {
            pt.setTransform(t.transformation);
            switch (t.genre) {
            case Trace::Genre::Texte:
                pt.setPen(t.couleur);
                pt.setFont(t.police);
                pt.drawText(t.a, t.texte);
                break;
            case Trace::Genre::Ligne:
                pt.setPen(t.couleur);
                pt.drawLine(t.a, t.b);
                break;
            case Trace::Genre::Rect:
                pt.setPen(t.couleur);
                pt.setBrush(Qt::NoBrush);
                pt.drawRect(t.rect);
                break;
            case Trace::Genre::Plein:
                pt.fillRect(t.rect, t.couleur);
                break;
            }
        }
    }
    pt.end();
}

// The time from `lance` (a preview asked) to the preview's window painted with its first
// page; the window is then closed. The progress of a long filling is no preview.
// The first page on screen; with `entier`, also the whole document in the window (a preview
// opened while its list is written shows it later), the window closed only then.
double premierePage(const std::function<void()> &lance, double &pointe, double *entier = nullptr)
{
    QElapsedTimer chrono;
    double vu = -1;
    QTimer guet;
    guet.setInterval(0);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QDialog *>(w);
            if (!d || !d->isVisible() || qobject_cast<QProgressDialog *>(d))
                continue;
            auto *apercu = qobject_cast<Impression::Apercu *>(d);
            if (vu < 0) {
                d->grab(); // every child painted, the page among them
                vu = double(chrono.nsecsElapsed()) / 1e6;
            }
            if (entier && apercu && !apercu->complet())
                return;
            if (entier) {
                d->grab();
                *entier = double(chrono.nsecsElapsed()) / 1e6;
            }
            pointe = Mesure::pointeMemoire();
            guet.stop();
            d->reject();
            return;
        }
    });
    Mesure::remetPointe();
    guet.start();
    chrono.start();
    lance();
    return vu;
}

// From "Aperçu" with the scratch tables filled, as a printout window's second preview.
double premierePage(const QString &nom, double &pointe, QString &erreur)
{
    return premierePage(
        [&] {
            if (!impression::ImprimeEtat(nom, true, nullptr))
                erreur = QStringLiteral("aperçu refusé");
        },
        pointe);
}

double memoireRss()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

// The least work giving the same scratch rows: one INSERT ... SELECT a SQLite user would
// write, into a table of the same columns, on the same connection (its comparison of texts).
// The supports text of a simple title: each kind of disc the film has one of (the film's
// kinds from `k7` grouped by title, joined once), then its video file, HD when its first
// file's quality is above "0".
QString SupportsSql()
{
    const char *const mots[] = {"K7", "K7", "CDV", "CDV", "DVD", "DVDHD", "DVDBR"};
    QStringList parts;
    for (int i = 0; i < 7; ++i)
        parts << QStringLiteral("CASE WHEN k.g%1 THEN ', {%2}' ELSE '' END").arg(i + 1).arg(QLatin1String(mots[i]));
    parts << QStringLiteral("CASE WHEN m.divx = '1' THEN CASE WHEN (SELECT hd FROM divx WHERE d_titre = trim(m.titre, ' ') "
                            "ORDER BY rowid LIMIT 1) > '0' THEN ', {DivX HD}' ELSE ', {DivX}' END ELSE '' END");
    return QStringLiteral("' ' || substr(%1, 3)").arg(parts.join(QStringLiteral(" || ")));
}

// The kinds of disc of each title, one row a title.
QString GenresSql()
{
    QStringList genres;
    for (int i = 1; i <= 7; ++i)
        genres << QStringLiteral("max(id = '%1') AS g%1").arg(i);
    return QStringLiteral("LEFT JOIN (SELECT titre, %1 FROM k7 GROUP BY titre) AS k ON k.titre = m.titre").arg(genres.join(QStringLiteral(", ")));
}

// "Nom, Prénom" read as "Prénom Nom"; Null as one blank.
QString InverseSql(const QString &c)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN ' ' WHEN instr(%1, ',') = 0 THEN %1 ELSE trim(substr(%1, instr(%1, ',') + 1), ' ') "
                          "|| ' ' || substr(%1, 1, instr(%1, ',') - 1) END")
        .arg(c);
}

QString PlancherSql(bool simple, const QString &filtre, bool fichiers = false, bool supports = true)
{
    QString colonnes = simple ? QStringLiteral("m.titre, row_number() OVER (ORDER BY m.titre), %1, ''").arg(supports ? SupportsSql() : QStringLiteral("' '"))
                              : QStringLiteral("m.titre, %1, %2, ''").arg(InverseSql(QStringLiteral("m.real")), InverseSql(QStringLiteral("m.compositeur")));
    // The video-file lists write their (empty) file text too.
    if (fichiers)
        colonnes += QStringLiteral(", ''");
    return QStringLiteral("INSERT INTO plancher_jaquette (titre, real, compo, champindex%1) SELECT %2 FROM movie AS m %3 %4 ORDER BY m.titre")
        .arg(fichiers ? QStringLiteral(", divxtxt") : QString(), colonnes, simple ? GenresSql() : QString(), filtre);
}

// The supports by their times of addition: "yyyy/MM/dd - title {kind}" cut at 50 characters
// into titre and compo, in the order of the times, then of the purchase dates backwards, the
// titles and the kinds.
QString PlancherDates()
{
    return QStringLiteral(
        "INSERT INTO plancher_jaquette (titre, real, compo, champindex) SELECT substr(l, 1, 50), '', substr(l, 51), '' FROM "
        "(SELECT strftime('%Y/%m/%d', coalesce(c0, 0), 'unixepoch') || ' - ' || c1 || CASE trim(c2) WHEN '1' THEN ' {K7}' WHEN '2' THEN ' {K7}' "
        "WHEN '3' THEN ' {CDV}' WHEN '4' THEN ' {CDV}' WHEN '5' THEN ' {DVD}' WHEN '6' THEN ' {DVDHD}' WHEN '7' THEN ' {Blu-Ray}' "
        "WHEN '8' THEN ' {DivX}' ELSE '' END AS l FROM (SELECT jet_clng(dtajout) AS c0, titre AS c1, id AS c2, achat AS c3 FROM k7 "
        "UNION ALL SELECT jet_clng(dtajout), d_titre, '8', d_dt FROM divx ORDER BY 1 ASC, 4 DESC, 2 ASC, 3 ASC))");
}

// The floor's time, its rows left in plancher_jaquette.
double plancherLignes(const QString &sql)
{
    sqlite3 *db = BaseFilms->handle();
    sqlite3_exec(db, "DROP TABLE IF EXISTS plancher_jaquette", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE plancher_jaquette (titre TEXT, real TEXT, compo TEXT, champindex TEXT, divxtxt TEXT)", nullptr,
                 nullptr, nullptr);
    QElapsedTimer chrono;
    chrono.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::printf("  plancher : %s\n", message);
        sqlite3_free(message);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return double(chrono.nsecsElapsed()) / 1e6;
}

// The first row of `jaquette` that differs from the floor's (as stored: Null is no text), or
// an empty text when they are the same rows in the same order.
QString lignesDifferentes()
{
    sqlite3 *db = BaseFilms->handle();
    sqlite3_stmt *a = nullptr, *b = nullptr;
    const char *colonnes = "SELECT titre, real, compo, champindex, divxtxt FROM %1 ORDER BY rowid";
    sqlite3_prepare_v2(db, QString::fromLatin1(colonnes).arg(QLatin1String("jaquette")).toUtf8().constData(), -1, &a, nullptr);
    sqlite3_prepare_v2(db, QString::fromLatin1(colonnes).arg(QLatin1String("plancher_jaquette")).toUtf8().constData(), -1, &b, nullptr);
    QString difference;
    for (long ligne = 1; difference.isEmpty(); ++ligne) {
        const bool ra = sqlite3_step(a) == SQLITE_ROW, rb = sqlite3_step(b) == SQLITE_ROW;
        if (!ra || !rb) {
            if (ra != rb)
                difference = QStringLiteral("ligne %1 : %2").arg(ligne).arg(ra ? QStringLiteral("en trop") : QStringLiteral("absente"));
            break;
        }
        for (int c = 0; c < 5 && difference.isEmpty(); ++c) {
            const auto texte = [c](sqlite3_stmt *st) {
                return sqlite3_column_type(st, c) == SQLITE_NULL
                           ? QStringLiteral("Null")
                           : QLatin1Char('"') + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))) + QLatin1Char('"');
            };
            if (texte(a) != texte(b))
                difference = QStringLiteral("ligne %1, colonne %2 : %3 contre %4").arg(ligne).arg(c).arg(texte(a), texte(b));
        }
    }
    sqlite3_finalize(a);
    sqlite3_finalize(b);
    sqlite3_exec(db, "DROP TABLE IF EXISTS plancher_jaquette", nullptr, nullptr, nullptr);
    return difference;
}

struct Cas
{
    const char *libelle;
    QString modele;
    std::function<impression::ResultatListe(impression::Brouillon &)> remplit;
    QString plancher; // the floor's INSERT ... SELECT, when there is one
};

int mesure(int films, int passes, const QString &dossier, bool budget, const QString &seulement, bool reprend)
{
    const QString chemin = dossier + QStringLiteral("/BDD_Banc_%1.mdb").arg(films);
    if (!QFile::exists(chemin)) {
        BancCollection::genere(chemin, films);
        // The name tables of the statistics: each actor of the cast columns with its film count.
        auto db = Dao::Database::open(chemin);
        QStringList union_;
        for (int i = 1; i <= 8; ++i)
            union_ << QStringLiteral("SELECT acteur%1 AS nom FROM movie WHERE acteur%1 IS NOT NULL").arg(i);
        db->execute(QStringLiteral("INSERT INTO acteur (lib_, nbf_) SELECT nom, count(*) FROM (%1) GROUP BY nom").arg(union_.join(QStringLiteral(" UNION ALL "))));
    }
    RegistreVideotheque::OuvreCles();
    RepData = dossier + QLatin1Char('/');
    BruitageActif = false;
    Utilisateur = QStringLiteral("Banc");
    BaseFilms = Dao::Database::open(chemin);
    BaseEnEcriture = true;
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();

    impression::DemandeListe tous;
    tous.type = 4;
    tous.texteEntete = QStringLiteral(" ");
    impression::DemandeListe fiches = tous;
    fiches.disposition = impression::Disposition::Fiches;
    fiches.infosSupport = false;
    // A search result, as the search window's « Imprimer les films » prints it.
    std::unique_ptr<Dao::Recordset> resultat = BaseFilms->openRecordset(
        QStringLiteral("SELECT * FROM movie WHERE annee >= '1950' ORDER BY titre"), Dao::RecordsetType::Dynaset);
    // Read to its end while the search window waits for the user, as every idle moment does.
    BaseFilms->settleCursors();
    impression::DemandeListe recherche = tous;
    recherche.type = 3;
    recherche.source = resultat.get();
    recherche.sourceDeFilms = true;
    impression::DemandeListe videotheque = tous;
    videotheque.type = 2;
    videotheque.nomChamp = QStringLiteral("reck701"); // as the launcher's « Liste complète de la vidéothèque »
    videotheque.infosSupport = false; // its supports text carries their numbers
    impression::DemandeListe divx = tous;
    divx.type = 7;
    impression::DemandeListe numeros = tous;
    numeros.type = 6;
    numeros.nomChamp = QStringLiteral("3");
    impression::DemandeListe parDates = tous;
    parDates.type = 11;
    parDates.parDates = true;
    // The DVD of the same search result by their dates, as its window prints its supports.
    impression::DemandeListe supportsResultat = recherche;
    supportsResultat.type = 10;
    supportsResultat.parDates = true;
    supportsResultat.medias.dvd = true;
    impression::DemandeStat acteurs;
    acteurs.famille = 1;
    acteurs.type = 3;
    const Cas cas[] = {
        {"Liste complète des films", impression::ModeleNumeros, [&](impression::Brouillon &b) { return impression::RemplitListe(tous, b); }, PlancherSql(true, {})},
        {"Liste complète, Format Fiches", impression::ModeleFichesResume, [&](impression::Brouillon &b) { return impression::RemplitListe(fiches, b); }, PlancherSql(false, {})},
        {"Résultat de recherche", impression::ModeleNumeros, [&](impression::Brouillon &b) { return impression::RemplitListe(recherche, b); },
         PlancherSql(true, QStringLiteral("WHERE m.annee >= '1950'"))},
        {"Vidéothèque", impression::ModeleNumeros, [&](impression::Brouillon &b) { return impression::RemplitListe(videotheque, b); },
         PlancherSql(true,
                     QStringLiteral("WHERE m.titre IN (SELECT titre FROM k7 WHERE id IN ('1', '2', '3', '4', '5', '6', '7')) "
                                    "OR m.titre IN (SELECT d_titre FROM divx)"),
                     false, false)},
        {"Films en DivX", impression::ModeleNumeros, [&](impression::Brouillon &b) { return impression::RemplitListe(divx, b); },
         PlancherSql(true, QStringLiteral("WHERE m.divx = '1'"), true)},
        {"Numéros de DVD", impression::ModeleNumeros, [&](impression::Brouillon &b) { return impression::RemplitListe(numeros, b); },
         QStringLiteral("INSERT INTO plancher_jaquette (titre, real, compo, champindex) SELECT titre, CAST(numdvd AS INTEGER), ' ', '' "
                        "FROM k7 INDEXED BY \"k7$dvd\" WHERE numdvd <> 0 AND trim(id) = '5' ORDER BY numdvd, rowid")},
        {"Supports par dates", impression::ModeleNumerosDates, [&](impression::Brouillon &b) { return impression::RemplitListe(parDates, b); },
         PlancherDates()},
        {"Supports d'un résultat", impression::ModeleNumerosDates,
         [&](impression::Brouillon &b) { return impression::RemplitListe(supportsResultat, b); },
         QStringLiteral("INSERT INTO plancher_jaquette (titre, real, compo, champindex) SELECT substr(l, 1, 50), '', substr(l, 51), '' FROM "
                        "(SELECT strftime('%Y/%m/%d', coalesce(CAST(dtajout AS INTEGER), 0), 'unixepoch') || ' - ' || titre AS l FROM k7 "
                        "WHERE id = '5' AND trim(titre, ' ') IN (SELECT trim(titre, ' ') FROM movie WHERE annee >= '1950') "
                        "ORDER BY jet_val(dtajout), rowid)")},
        {"Statistiques Acteurs", impression::ModeleStat, [&](impression::Brouillon &b) { return impression::RemplitStat(acteurs, b); },
         QStringLiteral("INSERT INTO plancher_jaquette (titre, real, champindex) SELECT lib_, CAST(nbf_ AS INTEGER), "
                        "'(' || (SELECT count(*) FROM acteur) || ' Acteurs)' FROM acteur ORDER BY lib_")},
    };
    int echecs = 0;
    std::printf("%d films (médianes de %d passes)\n", films, passes);
    for (const Cas &c : cas) {
        if (!QString::fromUtf8(c.libelle).contains(seulement, Qt::CaseInsensitive))
            continue;
        impression::ResultatListe r;
        QElapsedTimer chrono;
        chrono.start();
        if (reprend) {
            // The scratch tables as the last run of this printout left them.
            r.modele = c.modele;
            r.lignes = long(BaseFilms->openRecordset(QStringLiteral("SELECT count(*) AS n FROM jaquette"), Dao::RecordsetType::Snapshot)
                                ->value(QStringLiteral("n"))
                                .toDouble());
        } else {
            impression::Brouillon b;
            r = c.remplit(b);
            b.valide();
        }
        const double remplissage = double(chrono.nsecsElapsed()) / 1e6;
        if (!reprend && !c.plancher.isEmpty()) {
            // From the click on "Aperçu" to the first page, the scratch tables filled meanwhile,
            // against SQLite writing the same rows; the rows compared with the floor's.
            std::vector<double> clics, entiers, planchers, pointes;
            const double avant = memoireRss();
            for (int i = 0; i < passes; ++i) {
                double pointe = 0, entier = -1;
                clics.push_back(premierePage([&] { impression::ImprimeAvec(c.remplit, true, nullptr); }, pointe, &entier));
                entiers.push_back(entier);
                pointes.push_back(pointe);
            }
            QString difference;
            for (int i = 0; i < passes; ++i) {
                planchers.push_back(plancherLignes(c.plancher));
                if (i + 1 < passes)
                    sqlite3_exec(BaseFilms->handle(), "DROP TABLE IF EXISTS plancher_jaquette", nullptr, nullptr, nullptr);
            }
            difference = lignesDifferentes();
            std::sort(clics.begin(), clics.end());
            std::sort(entiers.begin(), entiers.end());
            std::sort(planchers.begin(), planchers.end());
            const double clic = clics[clics.size() / 2], entier = entiers[entiers.size() / 2], plancher = planchers[planchers.size() / 2];
            const bool horsBudget = budget && films >= 100000 && clic > 200;
            std::printf("  %-30s clic → 1re page de l'aperçu %8.1f ms, document entier %8.1f ms (mémoire %5.0f → %5.0f Mo) ; "
                        "SQLite écrivant les mêmes lignes %8.1f ms (x%.1f)%s%s\n",
                        c.libelle, clic, entier, avant, *std::max_element(pointes.begin(), pointes.end()), plancher, entier / plancher,
                        difference.isEmpty() ? "" : qPrintable(QStringLiteral("  FAUX (%1)").arg(difference)),
                        horsBudget ? "  HORS BUDGET" : "");
            std::fflush(stdout);
            if (!difference.isEmpty() || horsBudget || clic < 0 || entier < 0)
                ++echecs;
        }
        const auto modele = Impression::LitModele(impression::CheminModele(r.modele));
        if (!modele) {
            std::printf("  %-30s modèle %s illisible  FAUX\n", c.libelle, qPrintable(r.modele));
            ++echecs;
            continue;
        }
        // The preview's first page.
        std::vector<double> premieres, pointes;
        const double avant = memoireRss();
        QString erreur;
        for (int i = 0; i < passes; ++i) {
            double pointe = 0;
            premieres.push_back(premierePage(r.modele, pointe, erreur));
            pointes.push_back(pointe);
            if (qEnvironmentVariableIsSet("BANC_DETAIL"))
                std::printf("    passe %d : %.1f ms, pointe %.0f Mo\n", i + 1, premieres.back(), pointe);
        }
        std::sort(premieres.begin(), premieres.end());
        const double premiere = premieres[premieres.size() / 2];
        const double pointe = *std::max_element(pointes.begin(), pointes.end());

        if (qEnvironmentVariableIsSet("BANC_APERCU_SEUL")) {
            std::printf("  %-30s remplies en %8.1f ms ; 1re page de l'aperçu %8.1f ms\n", c.libelle, remplissage, premiere);
            continue;
        }
        // The whole PDF against the floor, in turn.
        const QString pdf = dossier + QStringLiteral("/programme.pdf"), pdfPlancher = dossier + QStringLiteral("/plancher.pdf");
        std::vector<std::vector<Trace>> traces;
        {
            // The lines the report draws, read from its own drawing once.
            Impression::Printer p;
            p.choisitPdf(dossier + QStringLiteral("/releve.pdf"));
            Impression::PrepareImprimante(*modele, p);
            p.commence();
            Releve releve(p.peripherique());
            QPainter pt;
            impression::BaseBrouillon brouillon;
            const bool lie = modele->liaison == QLatin1String("movie");
            const Impression::Donnees d = impression::LitBrouillon(brouillon.base(), lie ? BaseFilms.get() : nullptr);
            Impression::DocumentEtat doc(*modele, d, p);
            doc.miseEnPage();
            for (int i = 0; i < doc.nombre(); ++i) {
                releve.pages.emplace_back();
                pt.begin(&releve);
                doc.dessine(pt, i);
                pt.end();
            }
            traces = std::move(releve.pages);
            p.abandonne();
        }
        const Mesure::Paire paire = Mesure::enAlternance(
            passes,
            [&] {
                Impression::Printer p;
                p.choisitPdf(pdf);
                QFile::remove(pdf);
                if (!impression::DessineEtat(r.modele, p, false, nullptr, &erreur))
                    std::printf("  échec : %s\n", qPrintable(erreur));
            },
            [&] { plancher(traces, *modele, pdfPlancher); });
        // Same pages, same texts.
        const int n = pagesPdf(pdf), nPlancher = pagesPdf(pdfPlancher);
        QString faux;
        if (n != nPlancher || n != int(traces.size()))
            faux = QStringLiteral("pages %1 contre %2").arg(n).arg(nPlancher);
        for (int page : {1, (n + 1) / 2, n}) {
            if (faux.isEmpty() && textePage(pdf, page) != textePage(pdfPlancher, page))
                faux = QStringLiteral("texte de la page %1").arg(page);
        }
        const QString premiereTexte = textePage(pdf, 1), derniere = textePage(pdf, n);
        if (faux.isEmpty() && c.libelle[0] == 'L') {
            if (!derniere.contains(QStringLiteral("Total : %1 film(s)").arg(r.lignes)))
                faux = QStringLiteral("total absent de la dernière page");
            else if (!premiereTexte.contains(QStringLiteral("Page 1 / %1").arg(n)))
                faux = QStringLiteral("« Page 1 / %1 » absent").arg(n);
        }
        const bool horsBudget = budget && films >= 100000 && (premiere > 200 || paire.rapport > 2);
        std::printf("  %-30s %7ld lignes, remplies en %8.1f ms ; 1re page de l'aperçu %8.1f ms (mémoire %5.0f → %5.0f Mo) ; "
                    "PDF de %5d pages %8.1f ms (Qt seul %8.1f ms, x%.2f)%s%s\n",
                    c.libelle, r.lignes, remplissage, premiere, avant, pointe, n, paire.programme, paire.simple, paire.rapport,
                    faux.isEmpty() ? "" : qPrintable(QStringLiteral("  FAUX (%1)").arg(faux)), horsBudget ? "  HORS BUDGET" : "");
        std::fflush(stdout);
        if (!faux.isEmpty() || horsBudget || premiere < 0)
            ++echecs;
    }
    if (QStringLiteral("Statistiques générales").contains(seulement, Qt::CaseInsensitive)) {
        // The general statistics: their figures counted, then the preview's first page, against
        // SQLite counting the same figures in one pass of each table; the figures compared.
        const char *const sql =
            "SELECT count(*), total(k7 = '1'), total(cdv = '1'), total(dvd = '1'), total(dvdhd = '1'), total(dvdbr = '1'), "
            "total(divx = '1'), total(vu = '1'), total(muet = '1'), total(pret = '1'), total(note = '0'), total(note = '1'), "
            "total(note = '2'), total(note = '3'), total(note = '4'), total(note = '5'), (SELECT count(*) FROM k7), "
            "(SELECT count(*) FROM divx), (SELECT count(*) FROM real), (SELECT count(*) FROM composit), "
            "(SELECT count(*) FROM acteur), (SELECT count(*) FROM genre), (SELECT count(*) FROM pays), "
            "(SELECT count(*) FROM annee) FROM movie";
        const char *const noms[] = {"films", "films_k7", "films_cdv", "films_dvd", "films_dvdhd", "films_dvdbr", "films_divx", "vus",
                                    "muets", "prets", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "supports", "fichiers",
                                    "noms_real", "noms_composit", "noms_acteur", "noms_genre", "noms_pays", "noms_annee"};
        std::vector<double> clics, planchers;
        Impression::Donnees lues;
        QStringList attendus;
        for (int i = 0; i < passes; ++i) {
            double pointe = 0;
            clics.push_back(premierePage(
                [&] {
                    lues = impression::DonneesStatGen();
                    impression::ImprimeDonnees(impression::ModeleStatGen, lues, true, nullptr);
                },
                pointe));
            QElapsedTimer chrono;
            chrono.start();
            Dao::detail::Stmt st(BaseFilms->handle(), QString::fromLatin1(sql));
            attendus.clear();
            if (st.step())
                for (int c = 0; c < st.columnCount(); ++c)
                    attendus << QString::number(st.int64(c));
            planchers.push_back(double(chrono.nsecsElapsed()) / 1e6);
        }
        QString faux;
        for (int c = 0; c < int(attendus.size()) && faux.isEmpty(); ++c) {
            const QString lu = noms[c] ? lues.entete.value(QString::fromLatin1(noms[c]))
                                       : lues.lignes.value(c - 10).value(QStringLiteral("real"));
            if (lu != attendus.at(c))
                faux = QStringLiteral("%1 : %2 contre %3").arg(noms[c] ? QString::fromLatin1(noms[c]) : QStringLiteral("note %1").arg(c - 10), lu, attendus.at(c));
        }
        std::sort(clics.begin(), clics.end());
        std::sort(planchers.begin(), planchers.end());
        const double clic = clics[clics.size() / 2], plancher = planchers[planchers.size() / 2];
        const bool horsBudget = budget && films >= 100000 && clic > 200;
        std::printf("  %-30s clic → 1re page de l'aperçu %8.1f ms ; SQLite comptant les mêmes nombres %8.1f ms%s%s\n", "Statistiques générales",
                    clic, plancher, faux.isEmpty() ? "" : qPrintable(QStringLiteral("  FAUX (%1)").arg(faux)), horsBudget ? "  HORS BUDGET" : "");
        std::fflush(stdout);
        if (!faux.isEmpty() || horsBudget || clic < 0)
            ++echecs;
    }
    resultat.reset();
    RsFilms.reset();
    BaseFilms.reset();
    return echecs;
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    // The settings and documents of a home of its own, never the user's, when none is given.
    const Banc::Processus banc(argc, argv, Banc::Maison::DonneeOuPropre);
    const int passes = std::max(1, banc.valeur("--passes", QStringLiteral("3")).toInt());
    const bool reprend = QCoreApplication::arguments().contains(QLatin1String("--reprend"));
    QTemporaryDir temporaire;
    const QString dossier = banc.garde.isEmpty() ? temporaire.path() : banc.garde;
    int echecs = 0;
    for (int films : banc.taillesOu({10000, 100000}))
        echecs += mesure(films, passes, dossier, banc.budget, banc.seulement, reprend);
    return echecs == 0 ? 0 : 1;
}

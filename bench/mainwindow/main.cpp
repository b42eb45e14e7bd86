// The main window on a large collection, each figure against the plain SQLite work it needs:
// the opening (base load, counters, first record), one step to the next film with its record
// drawn again, and the film list scrolled a page at a time (rows read against rows held).
//
//   bench_mainwindow [--films N] [--capture file.png] [--budget]
//
// Each step's result is checked against plain SQLite (the film shown); a wrong one fails the
// bench. --budget (a run for timing) also fails it when the opening or the next film misses
// its budget: a busy machine alone never fails it otherwise.
// With --capture the window is shown on a small sample collection with posters and grabbed
// to the file, at the size of the screen it runs on (run it under Xvfb at the size wanted).
#include "Base.h"
#include "Collection.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "JetSql.h"
#include "Mesure.h"
#include "RecordsetModel.h"
#include "Reglages.h"
#include "Schema.h"
#include "SqliteUtil.h"
#include "Usage.h"
#include "Widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>

using namespace Videotheque;

// The usage --help prints.
constexpr const char *Usage =
    "bench_mainwindow [--films N] [--capture FILE.png] [--budget]\n"
    "  The main window's opening, next film and list scrolled, against plain SQLite; each film\n"
    "  shown is checked.\n"
    "  --films N       films of the generated collection (10,000)\n"
    "  --capture FILE  shows a small sample collection and grabs the window to FILE\n"
    "  --budget        also fails a step over its time budget\n";

namespace {

// Posters for the sample: a shaded card with the title on it.
void affiches(const QString &dossier)
{
    const QColor teintes[] = {{120, 30, 40}, {30, 60, 120}, {30, 100, 70}, {110, 80, 20}, {70, 40, 110}, {20, 90, 110}};
    for (int i = 0; i < 12; ++i) {
        QImage img(300, 420, QImage::Format_RGB32);
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fond(0, 0, 0, 420);
        fond.setColorAt(0, teintes[i % 6].lighter(150));
        fond.setColorAt(1, teintes[i % 6].darker(200));
        g.fillRect(img.rect(), fond);
        g.setPen(QColor(255, 255, 255, 60));
        g.setBrush(Qt::NoBrush);
        for (int r = 40; r < 260; r += 30)
            g.drawEllipse(QPoint(150, 170), r, r);
        g.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(30);
        f.setBold(true);
        g.setFont(f);
        g.drawText(QRect(10, 300, 280, 100), Qt::AlignCenter | Qt::TextWordWrap, BancCollection::titre(i).section(QLatin1Char(' '), 0, 1));
        g.end();
        img.save(QDir(dossier).filePath(QStringLiteral("affiche%1.png").arg(i)));
    }
}

using Mesure::litLigne;
using Mesure::medianeDe;

// A wrong result fails the bench: its figure would time other work.
void verifie(bool juste, const char *quoi)
{
    if (!juste) {
        std::fprintf(stderr, "wrong result: %s\n", quoi);
        std::exit(1);
    }
}

void rapport(const char *nom, double fenetre, double sqlite)
{
    std::printf("%-36s window %9.2f ms   sqlite %9.2f ms   ratio %6.2f\n", nom, fenetre, sqlite,
                sqlite > 0 ? fenetre / sqlite : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (BancUsage::demande(argc, argv, Usage))
        return 0;
    // The process set up as the program's (its memory pools among them).
    Forms::preparePlatform();
    QApplication app(argc, argv);
    int films = 10000;
    QString capture;
    const QStringList args = app.arguments();
    const bool budgets = args.contains(QLatin1String("--budget"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            films = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--capture"))
            capture = args[i + 1];
    }
    QTemporaryDir dir;
    RepData = dir.path() + QLatin1Char('/');
    RepImages = dir.filePath(QStringLiteral("Images")) + QLatin1Char('/');
    QDir().mkpath(RepImages);
    FichierBase = QStringLiteral("BDD_Bench.mdb");
    NomBase = QStringLiteral("Principale");
    BaseEnEcriture = true;
    BruitageActif = false;
    PremierAffichage = true;
    if (!capture.isEmpty())
        films = std::min(films, 60);
    const QString chemin = RepData + FichierBase;

    QElapsedTimer gen;
    gen.start();
    BancCollection::genere(chemin, films);
    affiches(RepImages);
    std::printf("collection of %d films generated in %.0f ms\n", films, double(gen.elapsed()));

    if (!capture.isEmpty()) {
        TitreEnCours = BancCollection::titre(7);
        Form2 f;
        f.load();
        f.show();
        f.Activate();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const bool ok = f.grab().save(capture);
        std::printf("%s %s (%dx%d)\n", ok ? "saved" : "could not save", qPrintable(capture), f.width(), f.height());
        f.ButtonEx1_Click(0);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString liste = QString(capture).replace(QStringLiteral(".png"), QStringLiteral("-liste.png"));
        f.grab().save(liste);
        std::printf("saved %s\n", qPrintable(liste));
        return ok ? 0 : 1;
    }

    // Plain SQLite on the same file: what the window cannot do without.
    sqlite3 *brut = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &brut, SQLITE_OPEN_READWRITE, nullptr);
    Dao::JetSql::registerFunctions(brut);
    auto lireTout = [&](const QString &jet, const Dao::Params &valeurs = {}) {
        Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(jet));
        st.bindAll(valeurs);
        while (st.step())
            litLigne(st.get());
    };
    // The first film's record: its row and every table the record shows.
    auto lireFiche = [&](const QString &t) {
        lireTout(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), {t});
        lireTout(QStringLiteral("SELECT * FROM k7 WHERE titre = ?"), {t});
        lireTout(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"), {t});
        lireTout(QStringLiteral("SELECT * FROM histopret WHERE h_titre = ?"), {t});
        lireTout(QStringLiteral("SELECT * FROM FilmsLies WHERE titre = ?"), {t});
    };

    // Opening: the base, the counters and the first record shown.
    std::unique_ptr<Form2> fenetre;
    const double ouverture = medianeDe(3, [&] {
        fenetre.reset();
        FermeBase();
        TitreEnCours.clear();
        fenetre = std::make_unique<Form2>();
        fenetre->resize(1280, 1024);
        fenetre->ChargeBaseComplete();
        RsFilms->moveFirst();
        fenetre->AfficheFiche();
    });
    // Every count the window shows, as it asks for them, the first rows of the film list and
    // the first film's record.
    const char *const comptes[] = {
        "select numdvdbr,id from k7 where id='7' and numdvdbr>0", "select numdvd,id from k7 where id='7' and numdvd>0",
        "select numdvdhd,id from k7 where id='6' and numdvdhd>0", "select numdvd,id from k7 where id='6' and numdvd>0",
        // The counters, one pass over each table as the window reads them.
        "select sum(k7='1' or k7='2'), sum(vu='1'), sum(cdv='1' or cdv='2'), sum(dvdbr='1'), sum(dvdhd='1'), "
        "sum(dvd='1'), sum(divx='1'), sum(titre is not null and (trim(rep_ima)<>'' or (trim(titraf)<>'' and "
        "rep_dvd>'0') or trim(yt_idvideo)<>'')), sum(titre is not null and (k7>'0' or divx>'0')), "
        "sum(wavefic<>'' or audio_titre<>'') from movie",
        "select count(distinct case when id='1' or id='2' then num end) + max((id='1' or id='2') and num is null), "
        "count(distinct case when id='5' then numdvd end) + max(id='5' and numdvd is null), "
        "count(distinct case when id='7' then numdvdbr end) + max(id='7' and numdvdbr is null), "
        "count(distinct case when id='6' then numdvd end) + max(id='6' and numdvd is null), "
        "sum(id='7' and en3D>'0' and en4K='0'), sum(id='7' and en4K>'0' and en3D='0'), "
        "sum(id='7' and en4K>'0' and en3D>'0'), sum(id='7' and en4K='0' and en3D='0'), "
        "sum(id='5' and Face='0'), sum(id='5' and Face<>'0') from k7",
        "select sum(d_titre_dvd is null or trim(d_titre_dvd)='') + count(distinct case when trim(d_titre_dvd)<>'' "
        "then d_titre_dvd end), sum(hd>'0' and hdlight='0'), sum(en4K>'0' and en4KLight='0'), "
        "sum(en4K>'0' and en4KLight='1'), sum(HD>'0' and HDlight='1'), sum(HD='0' and en4k='0') from divx",
        "select Count(*) AS cpt from histopret where h_encours='1'", "select count(*) from adresse",
        "select count(*) from movie"};
    const double ouvertureBrute = medianeDe(3, [&] {
        for (const char *q : comptes)
            lireTout(QString::fromUtf8(q));
        lireTout(QStringLiteral("select titre, real, pays, pays2,pays3,k7,dvd,dvdbr,dvdhd,cdv,divx,affiche,annee, real2 "
                                "from movie order by titre limit 32"));
        lireFiche(BancCollection::titre(0));
    });
    // The film a plain walk of the titles reaches at `rang`.
    auto titreAuRang = [&](int rang) {
        Dao::detail::Stmt st(brut, Dao::JetSql::rewrite(QStringLiteral("SELECT titre FROM movie ORDER BY titre LIMIT 1 OFFSET ?")));
        st.bind(1, cv::Value(rang));
        return st.step() ? st.text(0) : QString();
    };
    verifie(RsFilms && RsFilms->value(QStringLiteral("titre")).toString() == titreAuRang(0), "the first film shown");
    rapport("opening (load, counters, 1st film)", ouverture, ouvertureBrute);

    // One step to the next film, the record drawn again.
    const int pas = std::min(films - 1, 200);
    RsSelection->moveFirst();
    const double suivant = medianeDe(3, [&] {
                               RsSelection->moveFirst();
                               for (int i = 0; i < pas; ++i)
                                   fenetre->Image18_Click();
                           })
                           / pas;
    Dao::detail::Stmt film(brut, QStringLiteral("SELECT * FROM movie WHERE titre > ? ORDER BY titre LIMIT 1"));
    const double suivantBrut = medianeDe(3, [&] {
                                   QString t;
                                   for (int i = 0; i < pas; ++i) {
                                       film.reset();
                                       film.bind(1, t);
                                       if (film.step()) {
                                           litLigne(film.get());
                                           t = film.text(0);
                                       }
                                       lireFiche(t);
                                   }
                                   // A statement left stepped would hold its read lock against the
                                   // window's writes (a support row mended as it is shown).
                                   film.reset();
                               })
                               / pas;
    verifie(RsSelection->value(QStringLiteral("titre")).toString() == titreAuRang(pas), "the film reached step by step");
    rapport("next film with its record", suivant, suivantBrut);

    // A film far from the current one (history arrows, quick search): the list's row is found
    // again for it.
    std::mt19937 hasard(11);
    std::vector<QString> loin;
    for (int i = 0; i < 20; ++i)
        loin.push_back(BancCollection::titre(int(hasard() % unsigned(films))));
    const double saut = medianeDe(3, [&] {
                            for (const QString &t : loin) {
                                RsFilms->seek(QStringLiteral("="), {t});
                                fenetre->AfficheFiche();
                            }
                        })
                        / double(loin.size());
    const double sautBrut = medianeDe(3, [&] {
                                for (const QString &t : loin) {
                                    lireFiche(t);
                                }
                            })
                            / double(loin.size());
    verifie(RsFilms->value(QStringLiteral("titre")).toString() == loin.back(), "the far film shown");
    rapport("a film far away with its record", saut, sautBrut);

    // The list scrolled a page at a time: rows are read as they come into view.
    fenetre->show();
    fenetre->ButtonEx1_Click(0);
    QListView *liste = fenetre->listeFilms();
    QApplication::processEvents();
    QElapsedTimer defile;
    defile.start();
    const int pages = 40;
    for (int i = 0; i < pages; ++i) {
        liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    const double parPage = defile.nsecsElapsed() / 1e6 / pages;
    const int lues = fenetre->modeleFilms()->rowCount();
    verifie(lues > 0 && lues <= films, "the rows of the film list");
    std::printf("%-36s %9.2f ms per page; %d of %d rows read\n", "film list scrolled to its end x40", parPage, lues,
                films);
    std::printf("budgets: opening %.0f ms (< 1000), next film %.2f ms (< 30), far film %.2f ms\n", ouverture, suivant,
                saut);
    fenetre.reset();
    FermeBase();
    sqlite3_close_v2(brut); // the statement "film" is still open: closes when it ends
    return !budgets || (ouverture < 1000 && suivant < 30) ? 0 : 1;
}

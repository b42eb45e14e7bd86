// The main window on a large collection, each figure against the plain SQLite work it needs:
// the opening (base load, counters, first record), one step to the next film with its record
// drawn again, and the film list scrolled a page at a time (rows read against rows held).
//
//   bench_mainwindow [--films N] [--capture file.png]
//
// With --capture the window is shown on a small sample collection with posters and grabbed
// to the file, at the size of the screen it runs on (run it under Xvfb at the size wanted).
#include "Base.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "JetSql.h"
#include "RecordsetModel.h"
#include "Reglages.h"
#include "Schema.h"
#include "SqliteUtil.h"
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

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Articles[] = {"", "", " (LE)", " (LA)", " (LES)", " (L')"};
const char *const Noms[] = {"Durand, Paul", "Martin, Anne", "Lefèvre, Jean", "Moreau, Claire", "Garnier, Luc",
                            "Rossi, Marco", "Kurosawa, Akira", "Lang, Fritz", "Varda, Agnès", "Renoir, Jean"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL"};

QString titre(int n)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(QString::fromUtf8(Mots[n % 18]), QString::fromUtf8(Mots[(n / 18) % 18]))
        .arg(n)
        .arg(QString::fromLatin1(Articles[n % 6]));
}

// A collection in the program's own layout: films with their supports and video files.
void genere(const QString &chemin, int films)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    db->beginTrans();
    const char *const libelles[] = {"France", "Etats-Unis", "Italie", "Japon", "Royaume-Uni", "Allemagne"};
    for (int i = 0; i < 6; ++i)
        db->execute(QStringLiteral("INSERT INTO pays (lib_, abv_) VALUES (?, ?)"),
                    {QString::fromUtf8(libelles[i]), QString::fromLatin1(Pays[i])});
    for (int n = 0; n < films; ++n) {
        const QString t = titre(n);
        const bool dvd = rnd() % 3 != 0, br = rnd() % 4 == 0, divx = rnd() % 5 == 0, k7 = rnd() % 6 == 0;
        db->execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, genre, pays, annee, duree, avec, resume, "
                                   "compositeur, k7, dvd, dvdbr, divx, vu, note, pg, affiche) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t, t.left(20), QString::fromUtf8(Noms[rnd() % 10]), QStringLiteral("Drame"),
                     QString::fromLatin1(Pays[rnd() % 6]), QString::number(1930 + int(rnd() % 90)),
                     QString::number(80 + int(rnd() % 90)),
                     QStringLiteral("Anne Martin, Paul Durand, Claire Moreau, Luc Garnier"),
                     QStringLiteral("Un homme revient dans la ville de son enfance et découvre que rien n'est "
                                    "comme il l'avait laissé. Une histoire de famille et de secrets."),
                     QString::fromUtf8(Noms[rnd() % 10]), k7 ? QStringLiteral("1") : QStringLiteral("0"),
                     dvd ? QStringLiteral("1") : QStringLiteral("0"), br ? QStringLiteral("1") : QStringLiteral("0"),
                     divx ? QStringLiteral("1") : QStringLiteral("0"), QString::number(rnd() % 2),
                     QString::number(rnd() % 6), QString::number(rnd() % 5), QStringLiteral("affiche%1.png").arg(n % 12)});
        if (dvd)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, face) VALUES (?, '5', ?, '0')"), {t, n + 1});
        if (br)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvdbr, en3D, en4K) VALUES (?, '7', ?, '0', '0')"),
                        {t, n + 1});
        if (k7)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num) VALUES (?, '1', ?)"), {t, n / 3 + 1});
        if (divx)
            db->execute(QStringLiteral("INSERT INTO divx (d_titre, hd, hdlight, en4K, en4KLight) VALUES (?, '1', '0', '0', '0')"),
                        {t});
    }
    db->commitTrans();
    db->close();
}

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
        g.drawText(QRect(10, 300, 280, 100), Qt::AlignCenter | Qt::TextWordWrap, titre(i).section(QLatin1Char(' '), 0, 1));
        g.end();
        img.save(QDir(dossier).filePath(QStringLiteral("affiche%1.png").arg(i)));
    }
}

double meilleurDe(int fois, const std::function<void()> &travail)
{
    double meilleur = 1e300;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        travail();
        meilleur = std::min(meilleur, t.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

void rapport(const char *nom, double fenetre, double sqlite)
{
    std::printf("%-36s window %9.2f ms   sqlite %9.2f ms   ratio %6.2f\n", nom, fenetre, sqlite,
                sqlite > 0 ? fenetre / sqlite : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int films = 10000;
    QString capture;
    const QStringList args = app.arguments();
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
    genere(chemin, films);
    affiches(RepImages);
    std::printf("collection of %d films generated in %.0f ms\n", films, double(gen.elapsed()));

    if (!capture.isEmpty()) {
        TitreEnCours = titre(7);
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
    auto lireTout = [&](const QString &sql) {
        Dao::detail::Stmt st(brut, sql);
        while (st.step())
            st.text(0);
    };

    // Opening: the base, the counters and the first record shown.
    std::unique_ptr<Form2> fenetre;
    const double ouverture = meilleurDe(3, [&] {
        fenetre.reset();
        FermeBase();
        TitreEnCours.clear();
        fenetre = std::make_unique<Form2>();
        fenetre->resize(1280, 1024);
        fenetre->ChargeBaseComplete();
        RsFilms->moveFirst();
        fenetre->AfficheFiche();
    });
    const double ouvertureBrute = meilleurDe(3, [&] {
        lireTout(QStringLiteral("SELECT count(*) FROM movie"));
        for (const char *col : {"k7", "cdv", "dvd", "dvdbr", "dvdhd", "divx", "vu"})
            lireTout(QStringLiteral("SELECT %1, count(*) FROM movie GROUP BY %1").arg(QLatin1String(col)));
        for (const char *q : {"SELECT count(DISTINCT num) FROM k7 WHERE id IN ('1','2')",
                              "SELECT count(DISTINCT numdvd) FROM k7 WHERE id='5'",
                              "SELECT count(DISTINCT numdvdbr) FROM k7 WHERE id='7'",
                              "SELECT count(*) FROM divx WHERE hd>'0'", "SELECT count(*) FROM histopret",
                              "SELECT count(*) FROM k7 WHERE id='7' AND en4K>'0'",
                              "SELECT * FROM movie ORDER BY titre LIMIT 1"})
            lireTout(QString::fromLatin1(q));
    });
    rapport("opening (load, counters, 1st film)", ouverture, ouvertureBrute);

    // One step to the next film, the record drawn again.
    const int pas = std::min(films - 1, 200);
    RsSelection->moveFirst();
    const double suivant = meilleurDe(3, [&] {
                               RsSelection->moveFirst();
                               for (int i = 0; i < pas; ++i)
                                   fenetre->Image18_Click();
                           })
                           / pas;
    Dao::detail::Stmt film(brut, QStringLiteral("SELECT * FROM movie WHERE titre > ? ORDER BY titre LIMIT 1"));
    Dao::detail::Stmt supports(brut, QStringLiteral("SELECT * FROM k7 WHERE titre = ?"));
    Dao::detail::Stmt fichiers(brut, QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"));
    const double suivantBrut = meilleurDe(3, [&] {
                                   QString t;
                                   for (int i = 0; i < pas; ++i) {
                                       film.reset();
                                       film.bind(1, t);
                                       if (film.step())
                                           t = film.text(0);
                                       for (Dao::detail::Stmt *st : {&supports, &fichiers}) {
                                           st->reset();
                                           st->bind(1, t);
                                           while (st->step()) {
                                           }
                                       }
                                   }
                               })
                               / pas;
    rapport("next film with its record", suivant, suivantBrut);

    // A film far from the current one (history arrows, quick search): the list's row is found
    // again for it.
    std::mt19937 hasard(11);
    std::vector<QString> loin;
    for (int i = 0; i < 20; ++i)
        loin.push_back(titre(int(hasard() % unsigned(films))));
    const double saut = meilleurDe(3, [&] {
                            for (const QString &t : loin) {
                                RsFilms->seek(QStringLiteral("="), {t});
                                fenetre->AfficheFiche();
                            }
                        })
                        / double(loin.size());
    Dao::detail::Stmt cherche(brut, QStringLiteral("SELECT * FROM movie WHERE titre = ?"));
    const double sautBrut = meilleurDe(3, [&] {
                                for (const QString &t : loin) {
                                    cherche.reset();
                                    cherche.bind(1, t);
                                    cherche.step();
                                }
                            })
                            / double(loin.size());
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
    std::printf("%-36s %9.2f ms per page; %d of %d rows read\n", "film list scrolled to its end x40", parPage, lues,
                films);
    std::printf("budgets: opening %.0f ms (< 1000), next film %.2f ms (< 30), far film %.2f ms\n", ouverture, suivant,
                saut);
    fenetre.reset();
    FermeBase();
    sqlite3_close(brut);
    return ouverture < 1000 && suivant < 30 ? 0 : 1;
}

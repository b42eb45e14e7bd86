// The lists of the main window's tree on a large collection: for each list, the time from the
// request to the tree on screen with its first page of nodes, against plain SQLite replaying
// the statements the list itself ran (SQLite's trace: each over the rows the list stepped it,
// prepared before the timing), with their ratio, and, for the lists that have them, against
// the plain statements that give the same tree (a list of one statement: its count and as
// many of its titles as the tree shows; the music files by type: one pass over the films with
// music), that ratio taken to the whole tree, shown and counted; the lists of films whose content is one
// statement have their whole tree read and checked, film by film, against that statement in
// plain SQLite (a line whose tree differs is marked WRONG); and the quick search, each line's
// result (the total, and the first title or name) checked against plain SQLite, with the time
// plain SQLite takes to step the same first page. Every figure is the median of three runs;
// the load average of the machine is printed with them. The program ends with 1 when a line
// is wrong.
//
//   bench_lists [--films N] [--capture file.png] [--garde collection.mdb] [--seulement text] [--budget]
//
// With --capture the window shows one list and is grabbed to the file; with --seulement only
// the lists and quick searches whose name or text holds that text are timed; --budget (a run
// for timing, never set by CI) also fails when, at 100,000 films or more, a list of films by
// support takes over 150 ms to show.
#include "ArbreListes.h"
#include "ArticlesTitres.h"
#include "Base.h"
#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "JetSql.h"
#include "Mesure.h"
#include "Rejeu.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "ListesEtat.h"
#include "PanneauListes.h"
#include "Reglages.h"
#include "Schema.h"
#include "Upgrade.h"
#include "Usage.h"
#include "Videotheque.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

using namespace Videotheque;

// The usage --help prints.
constexpr const char *Usage =
    "bench_lists [--films N] [--capture FILE.png] [--garde COLLECTION.mdb] [--seulement TEXTE] [--budget]\n"
    "  The lists of the main window's tree and the quick search, each against plain SQLite,\n"
    "  each tree checked against SQLite's rows.\n"
    "  --films N          films of the generated collection (10,000)\n"
    "  --capture FILE     shows one list and grabs the window to FILE\n"
    "  --garde FILE       keeps the collection in FILE and uses it again\n"
    "  --seulement TEXTE  times only the lists and searches whose name or text holds TEXTE\n"
    "  --budget           also fails a list of films by support over 150 ms at 100,000 films\n";

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Articles[] = {"", "", " (LE)", " (LA)", " (LES)", " (L')"};
const char *const Prenoms[] = {"Paul", "Anne", "Jean", "Claire", "Luc", "Marco", "Akira", "Fritz", "Agnès", "Sophie"};
const char *const Familles[] = {"Durand", "Martin", "Lefèvre", "Moreau", "Garnier", "Rossi", "Kurosawa", "Lang",
                                "Varda", "Renoir", "Dubois", "Petit", "Roux", "Fournier", "Girard", "Bonnet"};
const char *const Genres[] = {"Drame", "Comédie", "Policier", "Western", "Science-fiction", "Aventure"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL"};
const char *const Musiques[] = {"mp3", "wav", "wma", "m4a", "mid"};

QString titre(int n)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(QString::fromUtf8(Mots[n % 18]), QString::fromUtf8(Mots[(n / 18) % 18]))
        .arg(n)
        .arg(QString::fromLatin1(Articles[n % 6]));
}

QString personne(std::mt19937 &rnd)
{
    return QString::fromUtf8(Familles[rnd() % 16]) + QStringLiteral(", ") + QString::fromUtf8(Prenoms[rnd() % 10])
           + QString::number(rnd() % 300);
}

// A collection in the program's own layout, every list having rows: supports of each kind
// with multi-title discs, video files of each quality, names, music, trailers, loans, links,
// times of addition spread over twenty-five years (the oldest written with nine digits).
void genere(const QString &chemin, int films)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    // Every row with fail-on-error: a value a column refuses stops the generator.
    auto ecrit = [&](const QString &sql, const Dao::Params &valeurs) { db->execute(sql, valeurs, Dao::FailOnError); };
    // Disc and tape numbers live in 16-bit columns: numbered in turn from 1 to 32767 again.
    auto numero = [](int n) { return n % 32767 + 1; };
    db->beginTrans();
    const char *const libelles[] = {"France", "Etats-Unis", "Italie", "Japon", "Royaume-Uni", "Allemagne"};
    for (int i = 0; i < 6; ++i)
        ecrit(QStringLiteral("INSERT INTO pays (lib_, abv_) VALUES (?, ?)"),
                    {QString::fromUtf8(libelles[i]), QString::fromLatin1(Pays[i])});
    auto s = [](auto v) { return cv::Value(QString::number(v)); };
    for (int n = 0; n < films; ++n) {
        const QString t = titre(n);
        const bool dvd = rnd() % 3 != 0, br = rnd() % 4 == 0, divx = rnd() % 5 == 0, k7 = rnd() % 6 == 0;
        const bool musique = rnd() % 20 == 0, ba = rnd() % 15 == 0;
        const qint64 ajout = 900000000 + qint64(rnd() % 800000000);
        const QString real = personne(rnd), acteur1 = personne(rnd), acteur2 = personne(rnd), compo = personne(rnd);
        const QString genre = QString::fromUtf8(Genres[rnd() % 6]), pays = QString::fromLatin1(Pays[rnd() % 6]);
        const QString fichier = musique ? t.left(12) + QStringLiteral(".") + QString::fromLatin1(Musiques[rnd() % 5]) : QString();
        ecrit(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, genre, pays, annee, duree, acteur1, acteur2, "
                                   "compositeur, k7, dvd, dvdbr, divx, vu, note, pg, affiche, muet, dtajout, dtmodif, "
                                   "rep_ima, yt_idvideo, wavefic, ext_mus, audio_titre) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t, t.left(20), real, genre, pays, s(1930 + int(rnd() % 90)), s(80 + int(rnd() % 90)), acteur1,
                     acteur2, compo, k7 ? "1" : "0", dvd ? "1" : "0", br ? "1" : "0", divx ? "1" : "0", s(rnd() % 2),
                     s(rnd() % 6), s(rnd() % 6), rnd() % 7 ? QStringLiteral("affiche%1.png").arg(n % 12) : QStringLiteral("movet.bmp"),
                     rnd() % 40 ? "0" : "1", s(ajout), s(ajout + 86400), ba ? QStringLiteral("C:\\BA\\%1.avi").arg(n) : QString(),
                     rnd() % 25 ? QString() : QStringLiteral("yt%1").arg(n), fichier,
                     fichier.isEmpty() ? QString() : fichier.right(3).toUpper(),
                     musique && rnd() % 3 == 0 ? QStringLiteral("CD %1").arg(rnd() % 400) : QString()});
        for (const auto &[table, nom] : {std::pair{"lstreal", real}, {"listact", acteur1}, {"listact", acteur2},
                                         {"lstcompo", compo}, {"lstgenre", genre}, {"lstpays", pays}})
            ecrit(QStringLiteral("INSERT INTO %1 (titre, nom) VALUES (?, ?)").arg(QLatin1String(table)), {t, nom});
        // Every tenth film shares the disc of the film before it.
        const bool partage = n % 10 == 9;
        if (dvd)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, ordre, face, stereo, achat, dtajout) "
                                       "VALUES (?, '5', ?, ?, ?, '1', ?, ?)"),
                        {t, numero(partage ? n - 1 : n), partage ? 2 : 1, rnd() % 8 ? "0" : "1",
                         rnd() % 2 ? QStringLiteral("12/05/2011") : QStringLiteral("Mai 2011"), s(ajout)});
        if (br)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvdbr, ordre, en3D, en4K, face, stereo, dtajout) "
                                       "VALUES (?, '7', ?, 1, ?, ?, '0', '0', ?)"),
                        {t, numero(n), rnd() % 5 ? "0" : "1", rnd() % 4 ? "0" : "1", s(ajout)});
        if (k7)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, num, ordre, formats, source, stereo, ld, dtajout) "
                                       "VALUES (?, ?, ?, ?, '0', '0', '0', '0', ?)"),
                        {t, rnd() % 5 ? "1" : "2", numero(n / 3), n % 3 + 1, s(ajout)});
        if (divx)
            ecrit(QStringLiteral("INSERT INTO divx (d_titre, d_path, d_ficname, hd, hdlight, en4K, en4KLight, "
                                       "d_titre_dvd, dtajout) VALUES (?, '[Répertoires des DivX]', ?, ?, ?, ?, ?, ?, ?)"),
                        {t, t.left(10) + QStringLiteral(".mkv"), s(rnd() % 4), rnd() % 3 ? "0" : "1", rnd() % 6 ? "0" : "1",
                         rnd() % 2 ? "0" : "1", rnd() % 3 ? QString() : QStringLiteral("Disque %1").arg(n / 6), s(ajout)});
        if (n % 50 == 7)
            ecrit(QStringLiteral("INSERT INTO histopret (h_titre, h_nom, h_type_support, h_encours) VALUES (?, ?, '3', ?)"),
                        {t, QString::fromUtf8(Prenoms[rnd() % 10]), rnd() % 3 ? "1" : "0"});
        if (n % 40 == 3 && n > 0) {
            ecrit(QStringLiteral("INSERT INTO FilmsLies (titre, titrelies) VALUES (?, ?)"), {t, titre(n - 1)});
            ecrit(QStringLiteral("INSERT INTO FilmsLies (titre, titrelies) VALUES (?, ?)"), {titre(n - 1), t});
        }
    }
    db->commitTrans();
    db->close();
}

double mesure(const std::function<void()> &travail) { return Mesure::medianeDe(3, travail); }

// The machine's load average over the last minute, to read the figures by.
QString charge()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 0);
}

// One run of a statement as SQLite ran it: its text (parameters in) and the rows stepped.
// The titles of a statement read to its end in plain SQLite (on the window's connection, which
// has the engine's collation and functions).
QStringList titresSqlite(const char *sql)
{
    QStringList out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(BaseFilms->handle(), sql, -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

// The films of the tree's only group, all read: the tree against the expected titles, in order.
bool memeContenu(Listes::Panneau &p, const QStringList &attendus, long &vus)
{
    // No film: the message instead of the tree.
    if (attendus.isEmpty()) {
        vus = 0;
        return !Forms::isVisible(p.SSTV2());
    }
    p.arbre().chargeTout();
    const QTreeWidget *vue = p.arbre().vue();
    vus = -1;
    if (vue->topLevelItemCount() != 1)
        return false;
    const QTreeWidgetItem *g = vue->topLevelItem(0);
    vus = g->childCount();
    if (vus != attendus.size())
        return false;
    for (int i = 0; i < g->childCount(); ++i)
        if (!Listes::Arbre::cle(g->child(i)).endsWith(Listes::TexteFilm(attendus.at(i))))
            return false;
    return true;
}

// The group counts are read on a reader thread once the tree shows: the time until the last
// one is written (median of 3), and the longest turn of the event loop meanwhile (the longest
// time the window does not answer) in `tour`.
double attendsComptes(Listes::Panneau &p, const std::function<void()> &appel, double &tour)
{
    std::vector<double> attentes, tours;
    for (int i = 0; i < 3; ++i) {
        p.SSTV2()->hide();
        appel();
        QElapsedTimer c;
        c.start();
        double pireTour = 0;
        while (p.arbre().comptesEnAttente() > 0) {
            QElapsedTimer u;
            u.start();
            QApplication::processEvents();
            pireTour = std::max(pireTour, u.nsecsElapsed() / 1e6);
        }
        attentes.push_back(c.nsecsElapsed() / 1e6);
        tours.push_back(pireTour);
    }
    std::sort(attentes.begin(), attentes.end());
    std::sort(tours.begin(), tours.end());
    tour = tours[1];
    return attentes[1];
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
    QString capture, garde; // --garde file: the collection is kept there and used again
    QString seulement;
    bool budget = false;
    const QStringList args = app.arguments();
    budget = args.contains(QStringLiteral("--budget"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--films"))
            films = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--capture"))
            capture = args[i + 1];
        else if (args[i] == QLatin1String("--garde"))
            garde = args[i + 1];
        else if (args[i] == QLatin1String("--seulement"))
            seulement = args[i + 1];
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
    QElapsedTimer gen;
    gen.start();
    const bool genereIci = garde.isEmpty() || !QFile::exists(garde);
    if (genereIci)
        genere(garde.isEmpty() ? RepData + FichierBase : garde, films);
    if (!garde.isEmpty())
        QFile::copy(garde, RepData + FichierBase);
    {
        // A kept collection says its own size.
        auto db = Dao::Database::open(RepData + FichierBase);
        auto rs = db->openRecordset(QStringLiteral("select count(*) as n from movie"), Dao::RecordsetType::Snapshot);
        films = int(rs->value(QStringLiteral("n")).toLongLong());
    }
    std::printf("collection of %d films %s in %.0f ms\n", films, genereIci ? "generated" : "copied", double(gen.elapsed()));
    // The program's own gate, as at its start: a kept collection of an older layout gets the
    // indexes of this one (its copy, never the kept file).
    QElapsedTimer porte;
    porte.start();
    if (!MiseANiveauBase()) {
        std::printf("the collection cannot be opened\n");
        return 1;
    }
    std::printf("opening checks and missing indexes: %.0f ms\n", double(porte.elapsed()));

    Dialogues::Script script; // "no film" answers, should a list find nothing
    for (int i = 0; i < 1000; ++i)
        script.parDefaut();
    Form2 f;
    f.resize(1280, 1024);
    f.ChargeBaseComplete();
    f.show();
    QApplication::processEvents();
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral(">="), {titre(films / 2)});
    TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
    Listes::Panneau &p = f.Listes();

    struct Liste
    {
        QByteArray nom;
        std::function<void()> appel;
        const char *contenu; // the titles the tree holds, in its order, as one statement; null: not checked
        // The plain statements that give the same tree, each read to its end (the floor): by
        // default, for a list of one statement, its count and as many titles as the tree shows.
        std::vector<QByteArray> plancher = {};
    };
    std::vector<Liste> listes = {
        // The films with a support of the kinds, video files in the collection as the settings say.
        {"all films with a support", [&] { p.ListParK7(0); },
         DivXDansVideotheque ? "select titre from movie where titre in (select titre from k7 where id in "
                               "('1','2','3','4','5','6','7')) or titre in (select d_titre from divx) order by titre"
                             : "select titre from movie where titre in (select titre from k7 where id in "
                               "('1','2','3','4','5','6','7')) order by titre"},
        {"DVD", [&] { p.ListParK7(12); }, "select titre from movie where titre in (select titre from k7 where id = '5') order by titre"},
        {"Blu-Ray", [&] { p.ListParK7(10); }, "select titre from movie where titre in (select titre from k7 where id = '7') order by titre"},
        {"tapes", [&] { p.ListParK7(13); },
         "select titre from movie where titre in (select titre from k7 where id in ('1','2')) order by titre"},
        {"by rating", [&] { p.ListParEtoiles(); }, nullptr},
        {"DVD copies", [&] { p.ListParK7(121); }, nullptr},
        {"with music", [&] { p.ListParK7(9); },
         "select titre from movie where trim(wavefic) <> '' or trim(audio_titre) <> '' order by titre"},
        {"with any trailer", [&] { p.ListParK7(16); },
         "select titre from movie where trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') or trim(yt_idvideo)<>'' order by titre"},
        {"created the same day", [&] { p.ListParK7(17); }, nullptr},
        {"DVD by number", [&] { p.ListeSupportTries(1); }, nullptr},
        {"DVD by number, descending", [&] { p.ListeSupportTries(2); }, nullptr},
        {"Blu-Ray 4K", [&] { p.ListeSupportTries(13); }, nullptr},
        {"DVD not copies", [&] { p.ListeSupportTries(15); }, nullptr},
        {"multi-title DVD", [&] { p.ListeMultititres(2); }, nullptr},
        {"support counts", [&] { p.ListeSupports(); }, nullptr},
        {"supports by date", [&] { p.ListParDatesSupports(); }, nullptr},
        {"video files", [&] { p.ListeDivx(); }, nullptr},
        {"discs of video files", [&] { p.ListeDVDDivx(); }, nullptr},
        {"video files HD", [&] { p.ListeDivxHD(2); }, nullptr},
        {"video files not found", [&] { p.ListeDivxHD(9); }, nullptr},
        {"same year", [&] { p.ListParChamps(7, RsFilms->value(QStringLiteral("annee")).toString()); }, nullptr},
        {"same audio CD", [&] { p.ListParChamps(4, QStringLiteral("CD 12")); }, nullptr},
        {"video files plain", [&] { p.ListeDivxHD(6); }, nullptr},
        {"video files without file", [&] { p.ListeDivxHD(10); }, nullptr},
        {"actors", [&] { p.SSTV2()->hide(); TypeListe = 1; p.ListParActeur(); }, nullptr},
        {"directors", [&] { p.SSTV2()->hide(); TypeListe = 2; p.ListParActeur(); }, nullptr},
        {"composers", [&] { p.SSTV2()->hide(); TypeListe = 3; p.ListParActeur(); }, nullptr},
        {"genres", [&] { p.SSTV2()->hide(); TypeListe = 4; p.ListParActeur(); }, nullptr},
        {"films with music, by composer", [&] { p.SSTV2()->hide(); TypeListe = 6; p.ListParActeur(); }, nullptr},
        {"directors with supports", [&] { p.SSTV2()->hide(); TypeListe = 11; p.ListParActeur(); }, nullptr},
        {"genres with supports", [&] { p.SSTV2()->hide(); TypeListe = 13; p.ListParActeur(); }, nullptr},
        {"countries with supports", [&] { p.SSTV2()->hide(); TypeListe = 14; p.ListParActeur(); }, nullptr},
        {"countries", [&] { p.SSTV2()->hide(); TypeListe = 5; p.ListParActeur(); }, nullptr},
        {"similar titles", [&] { p.ListParTitre(); }, nullptr},
        {"by audio CD", [&] { p.ListeParCD(1); }, nullptr},
        {"seen", [&] { p.ListeAffiches(6); }, nullptr},
        {"without support", [&] { p.ListeAffiches(14); }, nullptr},
        {"colourised", [&] { p.ListeAffiches(5); }, nullptr},
        // Each type's films and first title: the films with music read once, each file's type
        // taken from its name.
        {"music files by type", [&] { p.ListParExtMus(); }, nullptr,
         {"with m as (select titre, '|' || upper(substr(trim(wavefic), -3)) || '|' || "
          "ifnull(upper(substr(trim(wavefic2), -3)), '') || '|' || ifnull(upper(substr(trim(wavefic3), -3)), '') || '|' || "
          "ifnull(upper(substr(trim(wavefic4), -3)), '') || '|' || ifnull(upper(substr(trim(wavefic5), -3)), '') || '|' as e "
          "from movie where trim(wavefic) <> '') select t.column1, count(*), min(m.titre) from m join (values ('MP3'), "
          "('M4A'), ('WMA'), ('WAV'), ('MID')) t on instr(m.e, '|' || t.column1 || '|') > 0 group by t.column1"}},
        {"on loan", [&] { p.ListeParEmprunteur(); }, nullptr},
        {"linked films", [&] { p.SSTV2()->hide(); p.ListeDesFilmsLies(); }, nullptr},
        {"trailers by source", [&] { p.ListBAParType(); }, nullptr},
    };
    // Every other code the menus call, timed to the tree on screen only.
    auto autre = [&](const char *routine, int code, std::function<void()> appel) {
        listes.push_back({QByteArray(routine) + ' ' + QByteArray::number(code), std::move(appel), nullptr});
    };
    for (int code : {8, 10, 11, 131, 132, 14, 141, 142, 15, 18, 19, 20})
        autre("ListParK7", code, [&p, code] { p.ListParK7(code); });
    for (int code : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17})
        autre("ListeSupportTries", code, [&p, code] { p.ListeSupportTries(code); });
    for (int code : {1, 3, 4})
        autre("ListeMultititres", code, [&p, code] { p.ListeMultititres(code); });
    for (int code : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13})
        autre("ListeAffiches", code, [&p, code] { p.ListeAffiches(code); });
    for (int code : {3, 4, 5, 7, 8})
        autre("ListeDivxHD", code, [&p, code] { p.ListeDivxHD(code); });
    autre("ListeParCD", 2, [&p] { p.ListeParCD(2); });
    autre("ListParChamps", 3, [&p] { p.ListParChamps(3, QStringLiteral("CD 12")); });
    for (int type : {10, 12, 13})
        autre("ListParActeur", type, [&p, type] {
            p.SSTV2()->hide();
            TypeListe = qint16(type);
            p.ListParActeur();
        });
    if (!capture.isEmpty()) {
        p.ListParK7(0);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const bool ok = f.grab().save(capture);
        std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(capture));
        return ok ? 0 : 1;
    }
    double pire = 0;
    double pireTourListes = 0;
    int fautes = 0;
    std::printf("medians of 3 runs; load average %s\n", qPrintable(charge()));
    std::printf("%-28s %10s %8s %10s %10s %12s %7s %8s %10s %7s %9s %6s\n", "list", "shown ms", "nodes", "counts ms", "turn ms",
                "replay ms", "ratio", "rows", "plain ms", "ratio", "tree", "load");
    for (const Liste &l : listes) {
        if (!QString::fromUtf8(l.nom).contains(seulement))
            continue;
        int noeuds = 0;
        double comptes = 0;
        const auto montre = [&] {
            p.SSTV2()->hide();
            l.appel();
            noeuds = p.arbre().nombre();
        };
        const double t = mesure(montre);
        // Plain SQLite running what the list ran to show itself.
        long lignes = 0;
        const double brut = Mesure::rejoue(BaseFilms->handle(), Mesure::instructions(BaseFilms->handle(), montre), lignes);
        // The plain statements that give the same tree, when the list has them.
        std::vector<QByteArray> plancher = l.plancher;
        if (plancher.empty() && l.contenu) {
            // The count without the order, which a count does not need.
            QByteArray compte = QByteArray("select count(*) ") + QByteArray(l.contenu).mid(QByteArray(l.contenu).indexOf(" from "));
            compte.chop(compte.endsWith(" order by titre") ? int(std::strlen(" order by titre")) : 0);
            plancher = {compte, QByteArray(l.contenu) + " limit " + QByteArray::number(noeuds)};
        }
        const double simple = plancher.empty() ? -1 : mesure([&] {
            for (const QByteArray &sql : plancher) {
                sqlite3_stmt *st = nullptr;
                if (sqlite3_prepare_v2(BaseFilms->handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
                    std::printf("(plain statement refused: %s)\n", sqlite3_errmsg(BaseFilms->handle()));
                while (st && sqlite3_step(st) == SQLITE_ROW)
                    Mesure::litLigne(st);
                sqlite3_finalize(st);
            }
        });
        double tour = 0;
        comptes = attendsComptes(p, l.appel, tour);
        QString arbre = QStringLiteral("-");
        bool juste = true;
        if (l.contenu) {
            long vus = 0;
            const QStringList attendus = titresSqlite(l.contenu);
            juste = memeContenu(p, attendus, vus);
            arbre = juste ? QString::number(vus) : QStringLiteral("WRONG (%1 films, SQLite %2)").arg(vus).arg(attendus.size());
        }
        const bool parSupport = l.nom == "all films with a support" || l.nom == "DVD" || l.nom == "Blu-Ray" || l.nom == "tapes";
        const bool horsBudget = budget && parSupport && films >= 100000 && t > 150;
        // The tree is whole when its counts are written: shown, then counted.
        const QString plain = simple < 0 ? QStringLiteral("%1 %2").arg(QStringLiteral("-"), 10).arg(QStringLiteral("-"), 7)
                                         : QStringLiteral("%1 %2x").arg(simple, 10, 'f', 1).arg((t + comptes) / std::max(0.001, simple), 6, 'f', 1);
        std::printf("%-28s %10.1f %8d %10.1f %10.1f %12.1f %6.1fx %8ld %s %9s %6s%s\n", l.nom.constData(), t, noeuds, comptes, tour,
                    brut, t / std::max(0.001, brut), lignes, qPrintable(plain), qPrintable(arbre), qPrintable(charge()),
                    horsBudget ? "  OVER BUDGET" : "");
        fautes += (juste ? 0 : 1) + (horsBudget ? 1 : 0);
        pire = std::max(pire, t);
        pireTourListes = std::max(pireTourListes, tour);
    }
    std::printf("slowest list shown in %.1f ms; longest turn of the counts %.1f ms\n", pire, pireTourListes);

    // The quick search: from the typed text to the tree on screen.
    struct Cherche
    {
        int code;
        QString texte;
    };
    // One film's whole title, without its article: a text that one film holds.
    const QString unSeul = titre(films / 2).section(QStringLiteral(" ("), 0, 0);
    double pireQS = 0;
    for (const Cherche &c : std::vector<Cherche>{
             {2, QStringLiteral("a")}, {2, QStringLiteral("Martin")}, {2, QStringLiteral("Paul Durand")},
             {1, QStringLiteral("Durand Paul")}, {1, QStringLiteral("Kurosawa")}, {3, QStringLiteral("zzzz")},
             {4, QStringLiteral("nuit")}, {4, QStringLiteral("e")}, {4, QStringLiteral("le retour 4")}, {4, unSeul},
             {4, QStringLiteral("l'été")}, {4, QStringLiteral("100% l'_x")}, {4, QStringLiteral("xyz")}}) {
        if (!(QStringLiteral("quick search ") + c.texte).contains(seulement))
            continue;
        const auto cherche = [&] {
            p.SSTV2()->hide();
            p.QuickSearch()->setText(c.texte);
            p.ListQS(c.code);
        };
        // "Aucun résultat trouvé !" is answered by the script: a search that finds nothing
        // leaves the previous tree, which is not its result.
        const qsizetype questions = script.questions().size();
        const double t = mesure(cherche);
        const bool rien = script.questions().size() > questions
                          && script.questions().last().texte == QStringLiteral("Aucun résultat trouvé !");
        const int noeuds = rien ? 0 : p.arbre().nombre();
        double tour = 0;
        const double comptes = attendsComptes(p, cherche, tour);
        // The result shown: the total's count, and the first film of a title search or the first
        // name of a name search (every group of names read, so that their total is written).
        if (!rien && c.code != 4)
            p.arbre().chargeTout();
        long total = rien ? 0 : -1;
        QString premier;
        if (!rien) {
            const QTreeWidget *vue = p.arbre().vue();
            for (int i = 0; i < vue->topLevelItemCount(); ++i) {
                const QString texte = vue->topLevelItem(i)->text(0);
                if (texte.startsWith(QStringLiteral("Total : ")))
                    total = texte.section(QLatin1Char(' '), 2, 2).toLong();
            }
            if (c.code != 4 && vue->topLevelItemCount() > 0)
                premier = Listes::Arbre::cle(vue->topLevelItem(0));
            else if (vue->topLevelItemCount() > 0 && vue->topLevelItem(0)->childCount() > 0)
                premier = Listes::Arbre::cle(vue->topLevelItem(0)->child(0));
        }
        // What plain SQLite finds: titles (code 4), or names of the list holding the text (or,
        // when none does, the first of its "Name, First name" forms that one does); and the time
        // it takes to step the first page the tree shows.
        QString attenduPremier;
        long attendu = 0;
        double brut = 0;
        {
            // The tables of the search codes: 1 directors, 2 actors, 3 composers.
            static const char *const tables[] = {"", "lstreal", "listact", "lstcompo"};
            QString texte = Basic::Trim(c.texte);
            if (c.code == 4) {
                texte = texte.toUpper();
                texte = OteArticle(texte);
            }
            QStringList formes{texte};
            if (c.code != 4)
                formes += Listes::FormesNomPrenom(c.texte);
            const QByteArray table(tables[c.code]);
            const QByteArray sql = c.code == 4
                                       ? QByteArray("select count(*), min(titre) from movie where jet_instr(titre, ?1) > 0 "
                                                    "or jet_instr(titre_vo, ?1) > 0")
                                       : "select count(distinct nom), min(nom) from " + table + " where jet_instr(nom, ?1) > 0";
            const QByteArray page = c.code == 4 ? QByteArray("select titre from movie where jet_instr(titre, ?1) > 0 or "
                                                             "jet_instr(titre_vo, ?1) > 0 order by titre")
                                                : "select nom, count(*) from " + table
                                                      + " where jet_instr(nom, ?1) > 0 group by nom order by nom";
            QByteArray trouve;
            for (QString forme : formes) {
                forme.replace(QLatin1Char('"'), QLatin1Char('\''));
                const QByteArray f8 = forme.toUtf8();
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(BaseFilms->handle(), sql.constData(), -1, &st, nullptr);
                sqlite3_bind_text(st, 1, f8.constData(), int(f8.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    attendu = sqlite3_column_int64(st, 0);
                    attenduPremier = Basic::Trim(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))));
                }
                sqlite3_finalize(st);
                trouve = f8;
                if (attendu > 0)
                    break;
            }
            brut = mesure([&] {
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(BaseFilms->handle(), page.constData(), -1, &st, nullptr);
                sqlite3_bind_text(st, 1, trouve.constData(), int(trouve.size()), SQLITE_TRANSIENT);
                for (int n = 0; n < Listes::Arbre::TailleLot && sqlite3_step(st) == SQLITE_ROW; ++n)
                    Mesure::litLigne(st);
                sqlite3_finalize(st);
            });
        }
        // The count and the first title or name.
        const bool juste = total == attendu
                           && (rien || (c.code == 4 ? premier.endsWith(Listes::TexteFilm(attenduPremier))
                                                    : premier.compare(attenduPremier, Qt::CaseInsensitive) == 0));
        std::printf("quick search %d %-22s %10.1f ms (SQLite first page %.1f ms, x%.1f) %6d nodes, total %ld (SQLite %ld), "
                    "first '%s', counts %.1f ms (turn %.1f ms)  load %s%s\n",
                    c.code, (QByteArray("'") + c.texte.toUtf8() + "'").constData(), t, brut, t / std::max(0.001, brut), noeuds,
                    total, attendu, qPrintable(premier), comptes, tour, qPrintable(charge()), juste ? "" : "  WRONG");
        fautes += juste ? 0 : 1;
        pireQS = std::max(pireQS, t);
    }
    std::printf("slowest quick search %.1f ms\n", pireQS);
    return fautes == 0 ? 0 : 1;
}

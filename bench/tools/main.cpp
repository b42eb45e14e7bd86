// The maintenance program on a large collection, each path against plain SQLite or an outside
// tool doing the same work, at each size given (two sizes show whether it grows linearly):
// - the list export of the window (title and supports of every film) in text and in .xlsx,
//   counters and bars included, against plain SQLite reading the same columns and writing the
//   same lines (text) or the same cells (.xlsx, same writer); the films written are checked;
// - the backup of the base (archive made and checked), against `zip` at its default level plus
//   `unzip -t` of the same file; the archive is checked;
// - the regeneration, phase by phase, with the time per film; its compaction against SQLite's
//   VACUUM INTO of the same base, and the whole against plain SQLite reading the same columns
//   of every film and writing the same rows into the rebuilt tables.
//
//   bench_tools [--films N]... [--garde DIR] [--seulement export|sauvegarde|regeneration] [--regeneree DIR]
//
// Run it offscreen (QT_QPA_PLATFORM=offscreen, as CTest does): the exported file is then not
// handed to a desktop program.
// --garde keeps the generated collections in DIR and uses them again (copies are worked on);
// --regeneree keeps each regenerated base in DIR, to compare the rebuilt tables between runs.
#include "Archive.h"
#include "Collection.h"
#include "Dialogues.h"
#include "Engine.h"
#include "FrmEdListe.h"
#include "JetSql.h"
#include "Mesure.h"
#include "Outils.h"
#include "Regeneration.h"
#include "RegistreVideotheque.h"
#include "Sauvegardes.h"
#include "Schema.h"
#include "Sheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL", "XXX"};
const char *const Mois[] = {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre"};

// A collection in the program's layout with the damage a regeneration mends: repeated second
// names, actors with gaps and repeats, unknown countries, flags without rows, orphan rows.
void GenereAAbimer(const QString &chemin, int films)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    db->beginTrans();
    for (const char *code : Pays)
        if (QLatin1String(code) != QLatin1String("XXX"))
            db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES (?, ?, 0)"),
                        {QString::fromLatin1(code), QString::fromLatin1(code)});
    db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES ('INC', 'Inconnu', 0)"));
    auto nom = [&](int n) { return QStringLiteral("Nom%1, Prénom%2").arg(n % 4000).arg(n % 17); };
    for (int i = 0; i < films; ++i) {
        const QString titre = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(Mots[i % 18]), QString::fromUtf8(Mots[(i / 18) % 18])).arg(i);
        const int r = int(rnd() % 100000);
        db->execute(QStringLiteral("INSERT INTO movie (titre, real, real2, genre, genre2, pays, pays2, pays3, acteur1, "
                                   "acteur2, acteur3, acteur4, annee, compositeur, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, "
                                   "divx, pret) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', ?, '0', ?, "
                                   "'0', ?, ?, '0')"),
                    {titre, nom(r), r % 5 == 0 ? nom(r) : QString(), QStringLiteral("Genre%1").arg(r % 40),
                     QStringLiteral("Genre%1").arg((r / 7) % 40), QString::fromLatin1(Pays[r % 7]),
                     QString::fromLatin1(Pays[(r / 7) % 7]), QString(), nom(r * 3), QString(), nom(r * 3 + 1), nom(r * 3),
                     QString::number(1950 + r % 70), nom(r * 5), QStringLiteral("1"), QStringLiteral("1"),
                     r % 3 ? QStringLiteral("1") : QStringLiteral("0"), r % 4 ? QStringLiteral("1") : QStringLiteral("0")});
        db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd, achat) VALUES (?, '5', 0, ?, ?)"),
                    {titre, i % 32767, QStringLiteral("%1 %2").arg(QString::fromLatin1(Mois[r % 9])).arg(1975 + r % 45)});
        if (r % 4)
            db->execute(QStringLiteral("INSERT INTO divx (d_titre, d_dt) VALUES (?, ?)"),
                        {titre.left(40), QStringLiteral("%1/%2/%3").arg(1 + r % 28, 2, 10, QLatin1Char('0'))
                                             .arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1985 + r % 35)});
        if (i % 50 == 0)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num) VALUES (?, '1', 0)"),
                        {QStringLiteral("ORPHELIN %1").arg(i)});
    }
    db->commitTrans();
    db->close();
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// A kept collection (generated once into `garde`) copied to `chemin`; without `garde`, made
// again at `chemin` (which holds the previous path's base).
void Collection(const QString &garde, const QString &modele, const QString &chemin, int films,
                const std::function<void(const QString &, int)> &genere)
{
    const QString source = garde.isEmpty() ? chemin : QDir(garde).filePath(modele.arg(films));
    if (garde.isEmpty() || !QFile::exists(source))
        genere(source, films);
    if (source != chemin) {
        QFile::remove(chemin);
        QFile::copy(source, chemin);
    }
}

// Plain SQLite: the title and support columns of every film in title order, each row handed
// to `ligne` as texts; the rows read.
long LitFilmsBruts(const QString &base, const std::function<void(const QStringList &)> &ligne)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Dao::JetSql::registerFunctions(db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT titre, dvd, dvdhd, dvdbr, divx, k7, cdv FROM movie ORDER BY titre", -1, &st, nullptr);
    long n = 0;
    QStringList cellules;
    while (sqlite3_step(st) == SQLITE_ROW) {
        cellules.clear();
        for (int c = 0; c < 7; ++c)
            cellules << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        ligne(cellules);
        ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// The same lines written as the text export pads them.
long ExportBrutTexte(const QString &base, const QString &fichier)
{
    QFile f(fichier);
    f.open(QIODevice::WriteOnly);
    const int largeurs[] = {70, 10, 6, 14, 14, 2, 3};
    return LitFilmsBruts(base, [&](const QStringList &cellules) {
        QString ligne;
        for (int c = 0; c < 7; ++c)
            ligne += cellules.at(c).leftJustified(largeurs[c]) + QLatin1Char('\t');
        f.write((ligne + QStringLiteral("\r\n")).toUtf8());
    });
}

// The same cells through the same sheet writer.
long ExportBrutTableur(const QString &base, const QString &fichier)
{
    Sheet::Classeur classeur(fichier);
    int rang = 4;
    const long n = LitFilmsBruts(base, [&](const QStringList &cellules) {
        ++rang;
        for (int c = 0; c < 7; ++c)
            classeur.ecrit(rang, c + 1, cellules.at(c));
    });
    classeur.ferme();
    return n;
}

// The export window on the base, every film, title and supports; the films written.
int ExportFenetre(int format)
{
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    frmEdListe f;
    f.load();
    QMetaObject::invokeMethod(f.control(u"Option1", 0), "click");
    QMetaObject::invokeMethod(f.control(u"Option3", format), "click");
    f.RepDest = Videotheque::RepDataOutils;
    QFile::remove(f.RepDest + f.FicDest);
    f.show();
    return f.LanceExportation();
}

bool Commande(const QString &programme, const QStringList &args)
{
    QProcess p;
    p.start(programme, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The content of a base, table by table: rows and a hash (FNV-1a) of every cell with its type,
// rows in rowid order; "(schéma)" stands for the schema's text and its indexes in their order.
std::map<QString, std::pair<qint64, quint64>> Empreinte(const QString &base)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::map<QString, std::pair<qint64, quint64>> empreinte;
    auto lit = [&](const QString &sql, std::pair<qint64, quint64> &e) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        e = {0, 14695981039346656037ULL};
        auto ajoute = [&e](const void *octets, int n) {
            for (int i = 0; i < n; ++i)
                e.second = (e.second ^ static_cast<const unsigned char *>(octets)[i]) * 1099511628211ULL;
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++e.first;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char type = char(sqlite3_column_type(st, c));
                ajoute(&type, 1);
                const void *octets = sqlite3_column_blob(st, c);
                ajoute(octets, sqlite3_column_bytes(st, c));
            }
        }
        sqlite3_finalize(st);
    };
    lit(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"), empreinte[QStringLiteral("(schéma)")]);
    QStringList tables;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND rootpage > 0", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const QString &t : tables)
        lit(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(t), empreinte[t]);
    sqlite3_close(db);
    return empreinte;
}

// What the regeneration of the bench's damaged collection gives, by size: each table's rows
// and hash as `Empreinte` reads them (taken again with --empreinte BASE when the collection
// or the regeneration's rules change).
const std::map<int, const char *> EmpreintesAttendues = {
#include "empreintes_regeneration.inc"
};

QString TexteEmpreinte(const std::map<QString, std::pair<qint64, quint64>> &e)
{
    QStringList parties;
    for (const auto &[table, valeur] : e)
        parties << QStringLiteral("%1:%2:%3").arg(table).arg(valeur.first).arg(valeur.second, 16, 16, QLatin1Char('0'));
    return parties.join(u' ');
}

// The tables whose content differs from the expected one; empty when none.
QStringList TablesFausses(const std::map<QString, std::pair<qint64, quint64>> &e, const QString &attendue)
{
    const QStringList lue = TexteEmpreinte(e).split(u' ');
    const QStringList voulue = attendue.split(u' ');
    QStringList fausses;
    for (const QString &partie : voulue)
        if (!lue.contains(partie))
            fausses << partie.section(u':', 0, 0);
    for (const QString &partie : lue)
        if (!voulue.contains(partie) && !fausses.contains(partie.section(u':', 0, 0)))
            fausses << partie.section(u':', 0, 0);
    return fausses;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir maison;
    qputenv("CINARIA_HOME", maison.path().toLocal8Bit());
    QApplication app(argc, argv);
    QList<int> tailles;
    QString garde;
    QString seulement; // one path only: export, sauvegarde or regeneration
    QString regeneree;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--films"))
            tailles << args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--garde"))
            garde = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--seulement"))
            seulement = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--regeneree"))
            regeneree = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--empreinte")) {
            std::printf("%s\n", qPrintable(TexteEmpreinte(Empreinte(args.at(i + 1)))));
            return 0;
        }
    }
    const auto mesure = [&seulement](const char *chemin) { return seulement.isEmpty() || seulement == QLatin1String(chemin); };
    if (tailles.isEmpty())
        tailles = {10000, 100000};
    if (!garde.isEmpty())
        QDir().mkpath(garde);
    const QString racine = maison.filePath(QStringLiteral("installation/"));
    for (const char *d : {"Data", "Sauvegardes"})
        QDir().mkpath(racine + QString::fromLatin1(d));
    RegistreVideotheque::OuvreClesOutils(QStringLiteral("Outils"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Repertoire"), racine);
    Videotheque::ChargeReglagesOutils();
    const QString data = Videotheque::RepDataOutils;
    {
        QFile d(data + QStringLiteral("BDD_Banc.dat"));
        d.open(QIODevice::WriteOnly);
        d.write("Banc\r\n01/01/1980\r\n");
    }
    Videotheque::ChargeTableBases();
    Videotheque::NomBaseOutils = QStringLiteral("Banc");
    Videotheque::FichierBaseOutils = QStringLiteral("BDD_Banc.mdb");
    const QString chemin = data + QStringLiteral("BDD_Banc.mdb");

    int echecs = 0;
    for (int films : tailles) {
        std::printf("--- %d films\n", films);
        Collection(garde, QStringLiteral("BDD_Banc_%1.mdb"), chemin, films,
                   [](const QString &c, int n) { BancCollection::genere(c, n); });

        // The list export, in text and in .xlsx.
        for (int format : {0, 1}) {
            if (!mesure("export"))
                break;
            Mesure::remetPointe();
            QElapsedTimer t;
            t.start();
            const int ecrits = ExportFenetre(format);
            const double programme = ms(t);
            const double pointe = Mesure::pointeMemoire();
            t.restart();
            const QString brutFichier = data + (format == 0 ? QStringLiteral("brut.txt") : QStringLiteral("brut.xlsx"));
            const long brut = format == 0 ? ExportBrutTexte(chemin, brutFichier) : ExportBrutTableur(chemin, brutFichier);
            const double plancher = ms(t);
            const bool juste = ecrits == films && brut == films;
            std::printf("  export %-5s %9.0f ms   (SQLite et écriture seules %7.0f ms, x%.1f)  %d films, pointe %.0f Mo%s\n",
                        format == 0 ? "texte" : "xlsx", programme, plancher, programme / std::max(1.0, plancher), ecrits,
                        pointe, juste ? "" : "  FAUX");
            echecs += juste ? 0 : 1;
        }

        // The backup, against zip at its default level and unzip -t.
        if (mesure("sauvegarde")) {
            QDir(Videotheque::RepSauvegardesOutils).removeRecursively();
            QDir().mkpath(Videotheque::RepSauvegardesOutils);
            Mesure::remetPointe();
            QElapsedTimer t;
            t.start();
            const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Banc.dat"), {});
            const double programme = ms(t);
            const double pointe = Mesure::pointeMemoire();
            const QString zip = data + QStringLiteral("brut.zip");
            QFile::remove(zip);
            t.restart();
            const bool zipOk = Commande(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), zip, chemin})
                               && Commande(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip});
            const double plancher = ms(t);
            const QString archive = Videotheque::RepSauvegardesOutils + s.archive;
            const bool juste = s.erreur.isEmpty() && !s.archive.isEmpty() && Archive::VerifieArchive(archive).isEmpty();
            std::printf("  sauvegarde   %9.0f ms   (zip + unzip -t %7.0f ms, x%.2f)  %.1f Mo pour %.1f Mo (zip %.1f Mo), "
                        "pointe %.0f Mo%s%s\n",
                        programme, plancher, programme / std::max(1.0, plancher), double(QFileInfo(archive).size()) / 1e6,
                        double(QFileInfo(chemin).size()) / 1e6, double(QFileInfo(zip).size()) / 1e6, pointe,
                        juste ? "" : "  FAUX", zipOk ? "" : "  (zip absent)");
            echecs += juste ? 0 : 1;
        }

        // The regeneration, on a collection with the damage it mends.
        if (mesure("regeneration")) {
            Collection(garde, QStringLiteral("BDD_Abimee_%1.mdb"), chemin, films, &GenereAAbimer);
            const QString copie = data + QStringLiteral("copie.mdb");
            QFile::remove(copie);
            QFile::copy(chemin, copie);
            Mesure::remetPointe();
            QElapsedTimer t;
            t.start();
            auto db = Dao::Database::open(chemin, Dao::OpenMode::Exclusive);
            Tools::NettoieBase(*db);
            db->close();
            db.reset();
            const double t1 = ms(t);
            t.restart();
            Tools::CompacteBase(chemin);
            const double t2 = ms(t);
            t.restart();
            db = Dao::Database::open(chemin);
            const int n = Tools::RegenereBase(*db);
            const double t3 = ms(t);
            const double pointe = Mesure::pointeMemoire();
            // What phase 3 wrote, for the plain side to write again.
            const char *const tables[] = {"real", "genre", "composit", "annee", "acteur", "lstreal", "lstpays", "lstgenre",
                                          "lstcompo", "listact"};
            db->close();
            db.reset();
            // The regenerated base against the expected one, every table whole.
            const auto attendue = EmpreintesAttendues.find(films);
            const QStringList fausses = attendue == EmpreintesAttendues.end()
                                            ? QStringList()
                                            : TablesFausses(Empreinte(chemin), QString::fromUtf8(attendue->second));
            const bool juste = n == films && fausses.isEmpty();
            if (!regeneree.isEmpty()) {
                QDir().mkpath(regeneree);
                const QString copieRegeneree = QDir(regeneree).filePath(QStringLiteral("BDD_Regeneree_%1.mdb").arg(films));
                QFile::remove(copieRegeneree);
                QFile::copy(chemin, copieRegeneree);
            }
            // Plain SQLite: the compaction as VACUUM INTO; the films' columns read and the
            // rebuilt tables' rows written again with their indexes, in one transaction.
            sqlite3 *brut = nullptr;
            sqlite3_open(QFile::encodeName(chemin).constData(), &brut);
            Dao::JetSql::registerFunctions(brut);
            const QString vide = data + QStringLiteral("vacuum.mdb");
            QFile::remove(vide);
            t.restart();
            sqlite3_exec(brut, QStringLiteral("VACUUM INTO '%1'").arg(vide).toUtf8().constData(), nullptr, nullptr, nullptr);
            const double p2 = ms(t);
            for (const char *table : tables)
                sqlite3_exec(brut, QStringLiteral("CREATE TEMP TABLE c_%1 AS SELECT * FROM %1; DELETE FROM %1;").arg(QLatin1String(table)).toUtf8().constData(),
                             nullptr, nullptr, nullptr);
            t.restart();
            sqlite3_exec(brut, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(brut, "SELECT titre, real, real2, compositeur, compo2, genre, genre2, pays, pays2, pays3, acteur1, "
                                     "acteur2, acteur3, acteur4, acteur5, acteur6, acteur7, acteur8, annee, avec, divx, k7, cdv, "
                                     "dvd, dvdhd, dvdbr FROM movie ORDER BY titre", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                Mesure::litLigne(st);
            sqlite3_finalize(st);
            long lignes = 0;
            for (const char *table : tables) {
                sqlite3_exec(brut, QStringLiteral("INSERT INTO %1 SELECT * FROM c_%1").arg(QLatin1String(table)).toUtf8().constData(),
                             nullptr, nullptr, nullptr);
                lignes += sqlite3_changes(brut);
            }
            sqlite3_exec(brut, "COMMIT", nullptr, nullptr, nullptr);
            const double p3 = ms(t);
            sqlite3_close(brut);
            const double total = t1 + t2 + t3;
            std::printf("  régénération %9.0f ms   (phase 1 %.0f, phase 2 %.0f [VACUUM INTO %.0f], phase 3 %.0f [SQLite seul %.0f, "
                        "%ld lignes]) %.1f us / film, pointe %.0f Mo%s%s\n",
                        total, t1, t2, p2, t3, p3, lignes, total * 1000.0 / std::max(1, n), pointe,
                        attendue == EmpreintesAttendues.end() ? "  (pas de résultat attendu pour cette taille)" : "",
                        juste ? "" : qPrintable(QStringLiteral("  FAUX (%1 films, tables %2)").arg(n).arg(fausses.join(QStringLiteral(", ")))));
            echecs += juste ? 0 : 1;
            QFile::remove(copie);
        }
        std::fflush(stdout);
    }
    return echecs == 0 ? 0 : 1;
}

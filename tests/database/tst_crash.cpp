// Crash trials: each writing operation runs in a child process killed just before a chosen disk
// write (tests/database/crash). What is left must open, pass SQLite's integrity check and be
// exactly the base before the operation or the base after it, with every column rule and width
// record in place; running the operation again then completes it.
#include "Base.h"
#include "BaseBuilder.h"
#include "Engine.h"
#include "JetSql.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <set>

class TestCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interrompu_data();
    void interrompu();
    void recreationApresCoupure();
};

namespace {

enum class Gabarit { Actuel, Ancien };

// The base of each trial, made once per row and copied for every kill point.
void Prepare(const QString &chemin, Gabarit gabarit)
{
    cvtest::BaseBuilder b(chemin);
    b.film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL")).film(QStringLiteral("ZORRO"));
    b.k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 3, {{QStringLiteral("achat"), QStringLiteral("Fevrier 1999")}});
    b.k7(QStringLiteral("BRAZIL"), QStringLiteral("1"), 12, {{QStringLiteral("achat"), QStringLiteral("12/03/2004")}});
    b.acteur(QStringLiteral("ALIEN"), QStringLiteral("Weaver, Sigourney"));
    b.acteur(QStringLiteral("BRAZIL"), QStringLiteral("Pryce, Jonathan"));
    b.realisateur(QStringLiteral("BRAZIL"), QStringLiteral("Gilliam, Terry"));
    if (gabarit == Gabarit::Ancien) {
        // Markers of several steps, the counters' re-typing among them.
        b.retireColonne(QStringLiteral("divx"), QStringLiteral("hd"));
        b.retireColonne(QStringLiteral("movie"), QStringLiteral("muet"));
        b.retireColonne(QStringLiteral("infostat"), QStringLiteral("NBK7"));
        b.retireTable(QStringLiteral("stars"));
        b.retireColonne(QStringLiteral("k7"), QStringLiteral("dtajout"));
        b.retireColonne(QStringLiteral("divx"), QStringLiteral("dtajout"));
    }
    b.ferme();
}

QStringList Lignes(sqlite3 *db, const QString &sql)
{
    QStringList out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return {QStringLiteral("erreur: ") + QString::fromUtf8(sqlite3_errmsg(db))};
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList champs;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            champs << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        out << champs.join(u'|');
    }
    sqlite3_finalize(st);
    return out;
}

struct Etat
{
    QString integrite;
    QStringList contenu; // schema, rules, width records and every row

    bool operator==(const Etat &) const = default;
};

// Opens the base with the engine first (which undoes an interrupted write), then reads it all.
Etat Lit(const QString &chemin)
{
    Etat e;
    try {
        Dao::Database::open(chemin);
    } catch (const cv::Error &err) {
        e.integrite = QStringLiteral("ouverture refusée : %1 %2").arg(err.number()).arg(err.description());
        return e;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Dao::JetSql::registerFunctions(db);
    e.integrite = Lignes(db, QStringLiteral("PRAGMA integrity_check")).join(u'\n');
    e.contenu = Lignes(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    e.contenu += Lignes(db, QStringLiteral("SELECT tbl, name, pos, type, size, required, allowzero, defval, autoinc "
                                           "FROM msys_cv_fields ORDER BY tbl, name"));
    for (const QString &table : Lignes(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                          "name NOT LIKE 'sqlite%' ORDER BY name"))) {
        QStringList lignes = Lignes(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        std::sort(lignes.begin(), lignes.end());
        e.contenu << table + QStringLiteral(": ") +
                         QString::fromLatin1(QCryptographicHash::hash(lignes.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    sqlite3_close_v2(db);
    return e;
}

struct Fin
{
    bool tue = false;
    int code = 0;
    long ecritures = 0;
    QString erreur;
};

Fin Lance(const QString &operation, const QString &chemin, long tueAvant)
{
    QProcess p;
    p.start(QStringLiteral(CV_CRASH_CHILD), {operation, chemin, QString::number(tueAvant)});
    Fin f;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        f.erreur = QStringLiteral("délai dépassé");
        return f;
    }
    f.tue = p.exitStatus() == QProcess::CrashExit;
    f.code = p.exitCode();
    f.erreur = QString::fromLocal8Bit(p.readAllStandardError());
    const QString sortie = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    if (sortie.startsWith(QLatin1String("ecritures=")))
        f.ecritures = sortie.mid(10).toLong();
    return f;
}

QStringList CopiesDeSauvegarde(const QString &dossier)
{
    return QDir(dossier).entryList({QStringLiteral("*_sauve_*.mdb")}, QDir::Files, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(Gabarit)

void TestCrash::interrompu_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Gabarit>("gabarit");
    QTest::newRow("column added") << "ajout" << Gabarit::Actuel;
    QTest::newRow("column dropped") << "suppression" << Gabarit::Actuel;
    QTest::newRow("table and index created") << "table" << Gabarit::Actuel;
    QTest::newRow("save that grows the file") << "ecriture" << Gabarit::Actuel;
    QTest::newRow("compaction in place") << "compactage" << Gabarit::Actuel;
    QTest::newRow("schema upgrade") << "miseajour" << Gabarit::Ancien;
}

void TestCrash::interrompu()
{
    QFETCH(QString, operation);
    QFETCH(Gabarit, gabarit);
    QTemporaryDir dossier;
    const QString modele = dossier.filePath(QStringLiteral("modele.mdb"));
    Prepare(modele, gabarit);
    const Etat avant = Lit(modele);
    QCOMPARE(avant.integrite, QStringLiteral("ok"));

    // The operation without a kill: the state after it, and how many writes it makes.
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("entier")));
    const QString entier = dossier.filePath(QStringLiteral("entier/BDD_Essai.mdb"));
    QVERIFY(QFile::copy(modele, entier));
    const Fin complete = Lance(operation, entier, 0);
    QVERIFY2(!complete.tue && complete.code == 0, qPrintable(complete.erreur));
    QVERIFY(complete.ecritures > 4);
    const Etat apres = Lit(entier);
    QCOMPARE(apres.integrite, QStringLiteral("ok"));
    if (operation != QLatin1String("compactage"))
        QVERIFY(apres.contenu != avant.contenu);

    const long w = complete.ecritures;
    const std::set<long> points{1, w / 4, w / 2, (3 * w) / 4, w - 1};
    int essais = 0;
    for (long point : points) {
        if (point < 1)
            continue;
        ++essais;
        const QString sous = QStringLiteral("coupe%1").arg(point);
        QVERIFY(QDir(dossier.path()).mkdir(sous));
        const QString chemin = dossier.filePath(sous + QStringLiteral("/BDD_Essai.mdb"));
        QVERIFY(QFile::copy(modele, chemin));
        const Fin coupee = Lance(operation, chemin, point);
        QVERIFY2(coupee.tue, qPrintable(QStringLiteral("write %1 of %2: %3").arg(point).arg(w).arg(coupee.erreur)));

        const Etat reste = Lit(chemin);
        QVERIFY2(reste.integrite == QLatin1String("ok"),
                 qPrintable(QStringLiteral("write %1 of %2: %3").arg(point).arg(w).arg(reste.integrite)));
        QVERIFY2(reste == avant || reste == apres,
                 qPrintable(QStringLiteral("write %1 of %2: neither the base before nor the base after").arg(point).arg(w)));
        QVERIFY(!QFileInfo::exists(chemin + QStringLiteral(".compact")));
        // A copy made before an upgrade is always the whole base as it was.
        for (const QString &copie : CopiesDeSauvegarde(dossier.filePath(sous)))
            QVERIFY2(Lit(dossier.filePath(sous + u'/' + copie)) == avant, qPrintable(copie));

        // The next run completes the operation where it was left.
        if (reste == avant) {
            const Fin reprise = Lance(operation, chemin, 0);
            QVERIFY2(!reprise.tue && reprise.code == 0, qPrintable(reprise.erreur));
            QVERIFY2(Lit(chemin) == apres, qPrintable(QStringLiteral("write %1 of %2: rerun").arg(point).arg(w)));
        }
    }
    qInfo("%s: %d kill points among %ld writes", qPrintable(operation), essais, w);
}

// A save killed while it grew the file leaves a journal beside the base: recreating the base
// lets SQLite give it back whole first, sets it aside with its journal, and the template put
// in its place is not touched by a journal that belongs to another file.
void TestCrash::recreationApresCoupure()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("BDD_Essai.mdb"));
    Prepare(chemin, Gabarit::Actuel);
    const Etat avant = Lit(chemin);
    QFile::copy(chemin, dossier.filePath(QStringLiteral("modele.mdb")));
    Fin complete = Lance(QStringLiteral("ecriture"), dossier.filePath(QStringLiteral("modele.mdb")), 0);
    QVERIFY(complete.ecritures > 10);
    QVERIFY(Lance(QStringLiteral("ecriture"), chemin, complete.ecritures - 1).tue);
    QVERIFY(QFileInfo(chemin + QStringLiteral("-journal")).size() > 0);

    using namespace Videotheque;
    RepData = dossier.path() + QLatin1Char('/');
    FichierBase = QStringLiteral("BDD_Essai.mdb");
    NomBase = QStringLiteral("Essai");
    RepLib = qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/');
    BaseEnEcriture = true;
    QString copie;
    try {
        copie = RecreeBase();
    } catch (const cv::Error &e) {
        QFAIL(qPrintable(e.description()));
    }
    QVERIFY(!copie.isEmpty());
    QCOMPARE(Lit(copie), avant);
    QVERIFY(Dao::companionFiles(chemin).isEmpty());
    QVERIFY(Dao::companionFiles(copie).isEmpty());
    const Etat gabarit = Lit(chemin);
    QCOMPARE(gabarit.integrite, QStringLiteral("ok"));
    QFile::copy(RepLib + QString::fromLatin1(NomGabarit), dossier.filePath(QStringLiteral("gabarit.mdb")));
    QCOMPARE(gabarit, Lit(dossier.filePath(QStringLiteral("gabarit.mdb"))));
}

CV_TEST_MAIN(TestCrash)
#include "tst_crash.moc"

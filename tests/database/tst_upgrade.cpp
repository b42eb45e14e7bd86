/*
 * Tests how a film library's SQLite base is brought from an older table layout to the current one
 * by MiseANiveauBase. `base` builds a file of a chosen age in a folder of its own and points the
 * globals RepData, FichierBase and NomBase at it. A test then queues its answers in a
 * Dialogues::Script, runs the check, and compares the questions asked, the bytes of the file and,
 * after an upgrade, its schema and rows. Other tests cover what prevents or interrupts an upgrade:
 * a refusal, no free copy name, a failing step, an unknown layout, a damaged file, a lock, another
 * computer. These globals are shared, so `base` has to run before `copie` or the check is used.
 */
#include "Base.h"
#include "Stars.h"
#include "Upgrade.h"
#include "Videotheque.h"

#include "BaseBuilder.h"
#include "Vieillissements.h"
#include "Basic.h"
#include "Dialogues.h"
#include "Error.h"
#include "LockFile.h"
#include "PlanRequete.h"
#include "Schema.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <future>
#include <thread>
#include <unistd.h>

#include <functional>
#include <numeric>

using namespace Videotheque;
using cvtest::remplit;
using cvtest::retire;
using cvtest::retype;
using cvtest::Vieillissement;
using cvtest::vieillissements;
using Dialogues::vbNo;
using Dialogues::vbOK;
using Dialogues::vbYes;

namespace {

// The two questions are compared with the program's text character by character, so a change of
// wording there has to be made here too. Question1 offers the upgrade; Question2 comes only after
// a first "no".
const QString Question1 = QStringLiteral("La base de données actuelle n'est pas conforme à la version du programme. "
                                         "Voulez-vous la mettre à jour ?");
const QString Question2 = QStringLiteral("Attention !!! Ne pas mettre à jour la base de données peut entraîner des "
                                         "problèmes dans l'exécution du programme. Êtes-vous sûr de vouloir continuer ?");

// Another computer's connection to the base: its entry in the lock file, held as the engine
// holds its own.
class AutrePoste
{
public:
    // The entry is 64 bytes, two names of 32 padded with NULs, written at offset 0. leftJustified
    // pads but does not cut, so a name longer than 32 bytes would push the second one out of its
    // place.
    AutrePoste(const QString &base, const QByteArray &poste)
    {
        m_fd = ::open(QFile::encodeName(Dao::LockFile::pathFor(base)).constData(), O_RDWR | O_CREAT, 0644);
        QByteArray entree = poste.leftJustified(32, '\0') + QByteArray("Admin").leftJustified(32, '\0');
        QVERIFY(::pwrite(m_fd, entree.constData(), size_t(entree.size()), 0) == entree.size());
        // The open-mode byte takes a shared lock, which other holders can have as well. The
        // entry's own byte takes an exclusive one, at kEntryLockBase itself because the entry is
        // the first of the file.
        verrouille(F_RDLCK, Dao::LockFile::kOpenModeByte);
        verrouille(F_WRLCK, Dao::LockFile::kEntryLockBase);
    }
    // Closing the descriptor releases both locks, so the other computer is there just as long as
    // the object lives.
    ~AutrePoste() { ::close(m_fd); }

private:
    void verrouille(short type, qint64 octet)
    {
        // Zeroing the structure matters: locks of the F_OFD kind require l_pid to be 0.
        struct flock fl = {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = octet;
        fl.l_len = 1;
        QCOMPARE(::fcntl(m_fd, F_OFD_SETLK, &fl), 0);
    }
    int m_fd = -1;
};

// Reads the whole file, to compare a base before and after byte for byte. A file that cannot be
// opened gives an empty array, just as an empty file does, so tests where the file may be absent
// check its existence separately.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The helpers come first, then the private slots that Qt Test runs. A slot named with the suffix
// _data feeds the slot of the same name, which is run once for each of its rows.
class TestUpgrade : public QObject
{
    Q_OBJECT

    int m_numero = 0;

    // A base of the layout that `vieillit` leaves, as the active base in a data folder of its own.
    QString base(const std::function<void(cvtest::BaseBuilder &)> &vieillit = {})
    {
        // The number grows at each call, so each data row has its own folder. Without it, a copy
        // left by an earlier test would take the name `copie(1)` and break the tests that expect
        // it to be absent or to be the first one made.
        RepData = cvtest::DossierDonnees(QStringLiteral("Donnees%1").arg(++m_numero));
        FichierBase = QStringLiteral("BDD_Test.mdb");
        NomBase = QStringLiteral("Test");
        cvtest::BaseBuilder b(RepData + FichierBase);
        // The ageing comes before the rows, so they are inserted into the old layout and the
        // upgrade has real values to carry over. Rows that a test adds inside `vieillit` therefore
        // come before the usual ones.
        if (vieillit)
            vieillit(b);
        remplit(b);
        return b.chemin();
    }

    // Full path of the n-th backup of the active base. It is built from the globals at the time of
    // the call, so it means something only after `base`.
    static QString copie(int n) { return RepData + NomCopieSauvegarde(FichierBase, n); }

    // The upgrade steps the base still needs, by number; an empty list means a current layout. The
    // connection is its own and closes on return, leaving the file free for the check that
    // follows.
    static std::vector<int> etapes(const QString &chemin)
    {
        auto db = Dao::Database::open(chemin);
        return EtapesMiseANiveau(*db);
    }

    // The layout of the four checked tables and of the name counters is the current one.
    static void verifieSchema(Dao::Database &db)
    {
        // Compares in one direction only: a column of the schema must be in the base with the same
        // type, while an additional column in the base passes. Sizes are compared for Text alone.
        // A failed check here leaves this helper, and the calling test goes on, though it is still
        // marked as failed.
        for (const char *t : {"movie", "k7", "divx", "infostat", "stars"}) {
            const Dao::TableDef def = db.tableDef(QString::fromLatin1(t));
            for (const Dao::FieldDef &attendu : Schema::Table(QString::fromLatin1(t))->fields) {
                const Dao::FieldDef *f = def.field(attendu.name);
                QVERIFY2(f, qPrintable(QStringLiteral("%1.%2").arg(t, attendu.name)));
                QCOMPARE(f->type, attendu.type);
                if (attendu.type == Dao::DataType::Text)
                    QCOMPARE(f->size, attendu.size);
            }
        }
        // The name counters are checked apart because only their type counts here: an older base
        // holds them in a narrower type, as echecEnCoursDeMiseANiveau shows with Integer.
        QCOMPARE(db.tableDef(QStringLiteral("acteur")).field(QStringLiteral("nbf_"))->type, Dao::DataType::Long);
        QCOMPARE(db.tableDef(QStringLiteral("real")).field(QStringLiteral("nbf"))->type, Dao::DataType::Long);
        for (const char *i : {"dvdordre", "dvdbrordre", "dvdhdordre", "dvdbr", "dvdhd"})
            QVERIFY2(db.tableDef(QStringLiteral("k7")).index(QString::fromLatin1(i)), i);
        for (const char *i : Schema::IndexSupportsFilms)
            QVERIFY2(db.tableDef(QStringLiteral("movie")).index(QString::fromLatin1(i)), i);
        for (const Schema::IndexListe &i : Schema::IndexListes)
            QVERIFY2(db.tableDef(QLatin1String(i.table)).index(QLatin1String(i.index)), i.index);
        for (const char *t : Schema::TablesLiens)
            QVERIFY2(db.tableDef(QLatin1String(t)).index(QLatin1String(Schema::IndexTitreLiens)), t);
    }

    // First column of the first row, or a default value when the query finds nothing. Meant for
    // queries with one result, such as a count or one named film.
    static cv::Value valeur(Dao::Database &db, const QString &sql)
    {
        auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot);
        return rs->eof() ? cv::Value() : rs->field(0).value();
    }

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, even a failed one.
    // ouverteSurUnAutrePoste leaves BaseEnEcriture false, and the next test would otherwise start
    // read-only; an open base would still hold the previous file.
    void cleanup()
    {
        FermeBase();
        BaseEnEcriture = true;
    }

    void deriveDateAjout_data()
    {
        QTest::addColumn<QVariant>("achat"); // invalid: Null
        QTest::addColumn<QString>("dtajout");
        QTest::addColumn<QString>("texte");
        // The value shared by dates that are empty, Null, unreadable or earlier than 1980. It goes
        // with the text "Janvier 1980", so the number and the text shown stay in agreement.
        const QString plancher = QStringLiteral("315532800");
        // Midnight at the start of the day, as the text of a number. A month without a day counts
        // as its first: "Fevrier 2001" gives the stamp of 1 February 2001.
        const auto jour = [](int a, int m, int j) {
            return QString::number(Basic::Horodatage(QDateTime(QDate(a, m, j), QTime(0, 0))));
        };
        // The mended spellings change the text as well as the stamp. Lower case, in the last row,
        // is read as a date all the same but its text is left as it was typed.
        QTest::newRow("Fevrier mended") << QVariant("Fevrier 2001") << jour(2001, 2, 1) << "Février 2001";
        QTest::newRow("Aout mended") << QVariant("Aout 1999") << jour(1999, 8, 1) << "Août 1999";
        QTest::newRow("Decembre mended") << QVariant("Decembre 1995") << jour(1995, 12, 1) << "Décembre 1995";
        QTest::newRow("Décemre mended") << QVariant("Décemre 1995") << jour(1995, 12, 1) << "Décembre 1995";
        QTest::newRow("a day") << QVariant("14/07/2005") << jour(2005, 7, 14) << "14/07/2005";
        QTest::newRow("empty") << QVariant("") << plancher << "Janvier 1980";
        QTest::newRow("Null") << QVariant() << plancher << "Janvier 1980";
        QTest::newRow("unreadable") << QVariant("chez Paul") << plancher << "Janvier 1980";
        QTest::newRow("before 1980") << QVariant("Mars 1975") << plancher << "Janvier 1980";
        QTest::newRow("Janvier 1980 stays") << QVariant("Janvier 1980") << plancher << "Janvier 1980";
        QTest::newRow("lower case is not mended") << QVariant("fevrier 2001") << jour(2001, 2, 1) << "fevrier 2001";
    }

    void deriveDateAjout()
    {
        QFETCH(QVariant, achat);
        QFETCH(QString, dtajout);
        QFETCH(QString, texte);
        // An invalid QVariant stands for a database Null, which a QString column could not tell
        // from the empty text of the "empty" row.
        const DateAjoutDerivee d =
            DeriveDateAjout(achat.isValid() ? cv::Value(achat.toString()) : cv::Value::null());
        QCOMPARE(d.dtajout, dtajout);
        QCOMPARE(d.achat, texte);
    }

    void nomCopieSauvegarde()
    {
        // The number goes before the extension, padded to three digits: 1 gives _001, and 100
        // fills the width.
        QCOMPARE(NomCopieSauvegarde(QStringLiteral("BDD_Principale.mdb"), 1),
                 QStringLiteral("BDD_Principale_sauve_001.mdb"));
        QCOMPARE(NomCopieSauvegarde(QStringLiteral("BDD_Principale.mdb"), 100),
                 QStringLiteral("BDD_Principale_sauve_100.mdb"));
    }

    void unMarqueur_data()
    {
        // The row carries the position in the list, not the entry itself, and takes the entry's
        // name for the test report. A new entry in vieillissements() is thus tested without a
        // change here.
        QTest::addColumn<int>("cas");
        for (size_t i = 0; i < vieillissements().size(); ++i)
            QTest::newRow(vieillissements()[i].nom) << int(i);
    }

    // Each marker on its own older base: the check sees it, the upgrade brings the base to the
    // current layout after a copy, and the rows stay.
    void unMarqueur()
    {
        QFETCH(int, cas);
        const Vieillissement &v = vieillissements()[size_t(cas)];
        const QString chemin = base(v.applique);
        // Exactly one step must be found. An ageing that also disturbed the marker of another step
        // would be caught here, before the upgrade repairs both and hides it.
        QCOMPARE(etapes(chemin), std::vector<int>{v.etape});
        // Taken after the step check has closed its connection and before the upgrade, so it is
        // the state the copy must reproduce.
        const QByteArray avant = contenu(chemin);

        Dialogues::Script script;
        // Answers are given in the order of the questions: yes to the upgrade, then OK to the
        // message naming the copy.
        script.repond(vbYes).repond(vbOK);
        QVERIFY(MiseANiveauBase());
        // The check leaves no base open behind it; opening for use is a separate call, OuvreBase.
        // Write access is kept, as no other computer has the base.
        QVERIFY(!BaseFilms);
        QVERIFY(BaseEnEcriture);
        QCOMPARE(script.questions().size(), 2);
        QCOMPARE(script.questions()[0].texte, Question1);
        QCOMPARE(script.questions()[0].titre, QStringLiteral("Informations"));
        QCOMPARE(script.questions()[1].texte,
                 QStringLiteral("Une sauvegarde de la base de données actuelle va être faite sous le nom '") + copie(1) +
                     QStringLiteral("'"));
        // The copy equals the old file to the byte, which shows it was made before the first step
        // wrote anything.
        QCOMPARE(contenu(copie(1)), avant);

        auto db = Dao::Database::open(chemin);
        QCOMPARE(EtapesMiseANiveau(*db), std::vector<int>{});
        verifieSchema(*db);
        // The counts and counters come from the rows that `remplit` put in. They check that
        // changing a column's type or adding a column did not lose or alter existing values.
        QCOMPARE(valeur(*db, QStringLiteral("select count(*) from movie")).toLongLong(), 2);
        QCOMPARE(valeur(*db, QStringLiteral("select nbf_ from acteur")).toLongLong(), 3);
        QCOMPARE(valeur(*db, QStringLiteral("select nbf from real")).toLongLong(), 2);
        QCOMPARE(valeur(*db, QStringLiteral("select nbfi from infostat")).toLongLong(), 2);
        QCOMPARE(valeur(*db, QStringLiteral("select NBK7 from infostat")).toLongLong(), 5);
        QCOMPARE(valeur(*db, QStringLiteral("select coffret_nb from k7 where titre='ALIEN'")).toString(), "3");
        // The DVD without a place gets place 1 once the base is current.
        QCOMPARE(valeur(*db, QStringLiteral("select ordre from k7 where titre='ALIEN'")).toLongLong(), 1);
        // Closed before the second check, so that it finds the file as at a real start, with no
        // connection of this test on it.
        db.reset();

        // Current now: no question at the next start.
        Dialogues::Script suivant;
        // With nothing queued and no question expected, this run shows that the upgrade leaves no
        // marker behind that would ask again at each start.
        QVERIFY(MiseANiveauBase());
        QCOMPARE(suivant.questions().size(), 0);
    }

    // The oldest layout: every step runs, and each gives existing rows their first value.
    void tousLesMarqueurs()
    {
        // All the ageings are applied to one base, in list order, so each must still work on a
        // layout the earlier ones have changed.
        const QString chemin = base([](cvtest::BaseBuilder &b) {
            for (const Vieillissement &v : vieillissements())
                v.applique(b);
        });
        // Parentheses, not braces: this makes 18 elements, which iota fills with 1 to 18, where
        // braces would make a single element of value 18. A new upgrade step needs this count
        // raised.
        std::vector<int> toutes(18);
        std::iota(toutes.begin(), toutes.end(), 1);
        QCOMPARE(etapes(chemin), toutes);
        // A copy already made by an earlier upgrade keeps its number.
        QVERIFY(QFile::copy(chemin, copie(1)));

        Dialogues::Script script;
        // The same two answers as for one marker: however many steps are due, the user is asked
        // once and one copy is made.
        script.repond(vbYes).repond(vbOK);
        QVERIFY(MiseANiveauBase());
        QVERIFY(script.questions()[1].texte.contains(copie(2)));
        QVERIFY(QFile::exists(copie(2)));

        auto db = Dao::Database::open(chemin);
        QCOMPARE(EtapesMiseANiveau(*db), std::vector<int>{});
        verifieSchema(*db);
        const auto k7 = [&](const char *titre, const char *colonne) {
            return valeur(*db, QStringLiteral("select %1 from k7 where titre='%2'").arg(colonne, titre)).toString();
        };
        // The upgraded rows follow the rule tested in deriveDateAjout: ALIEN has a readable month
        // and gets the stamp of its first day, BRAZIL falls back to the 1980 pair.
        QCOMPARE(k7("ALIEN", "achat"), QStringLiteral("Février 2001"));
        QCOMPARE(k7("ALIEN", "dtajout"),
                 QString::number(Basic::Horodatage(QDateTime(QDate(2001, 2, 1), QTime(0, 0)))));
        QCOMPARE(k7("BRAZIL", "achat"), QStringLiteral("Janvier 1980"));
        QCOMPARE(k7("BRAZIL", "dtajout"), QStringLiteral("315532800"));
        QCOMPARE(k7("BRAZIL", "en3D"), QStringLiteral("0"));
        QCOMPARE(k7("BRAZIL", "numdvdbr"), QStringLiteral("0"));
        QCOMPARE(valeur(*db, QStringLiteral("select d_dt from divx")).toString(), QStringLiteral("Août 1999"));
        QCOMPARE(valeur(*db, QStringLiteral("select hdLight from divx")).toString(), QStringLiteral("0"));
        // The count equals the number of films, so the new columns hold "0" in both existing rows
        // and neither is left Null.
        QCOMPARE(valeur(*db, QStringLiteral("select count(*) from movie where vu='0' and pg='0' and muet='0'")).toLongLong(), 2);
        QCOMPARE(valeur(*db, QStringLiteral("select count(*) from stars")).toLongLong(), 6);
        QCOMPARE(valeur(*db, QStringLiteral("select lib from stars where id='5'")).toString(), QStringLiteral("le Top du Top"));
        QCOMPARE(valeur(*db, QStringLiteral("select star5 from infostat")).toLongLong(), 0);
        QCOMPARE(valeur(*db, QStringLiteral("select NBK7 from infostat")).toLongLong(), 5);
        // vu and pg of a new film default to "0".
        db->execute(QStringLiteral("INSERT INTO movie (titre) VALUES ('CHINATOWN')"), {}, Dao::FailOnError);
        // & joins the two texts, so "00" shows in one query that both columns took their default.
        QCOMPARE(valeur(*db, QStringLiteral("select vu & pg from movie where titre='CHINATOWN'")).toString(), "00");
    }

    // A current base is checked silently; its DVD, Blu-Ray and DVD HD places are repaired.
    void baseConforme()
    {
        // Only indexes are taken away here, and they are no upgrade marker: the check must restore
        // them without a question and without a copy. The two rows added have no place, one as
        // Null and one as 0, the two forms the repair looks for.
        const QString chemin = base([](cvtest::BaseBuilder &b) {
            b.retireIndex(QStringLiteral("k7"), QStringLiteral("dvdordre"));
            // A base of the search's medium indexes' time: they come at its next opening.
            for (const char *i : Schema::IndexSupportsFilms)
                b.retireIndex(QStringLiteral("movie"), QString::fromLatin1(i));
            // ... and of the time before the lists walked their own indexes.
            for (const Schema::IndexListe &i : Schema::IndexListes)
                b.retireIndex(QLatin1String(i.table), QLatin1String(i.index));
            // ... and before a film's link rows were found by its title.
            for (const char *t : Schema::TablesLiens)
                b.retireIndex(QLatin1String(t), QLatin1String(Schema::IndexTitreLiens));
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("BRAZIL")},
                                           {QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("ordre"), cv::Value::null()}});
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("ALIEN")},
                                           {QStringLiteral("id"), QStringLiteral("1")},
                                           {QStringLiteral("ordre"), 0}});
        });
        Dialogues::Script script;
        QVERIFY(MiseANiveauBase());
        QCOMPARE(script.questions().size(), 0);
        QVERIFY(!BaseFilms);
        QVERIFY(!QFile::exists(copie(1)));
        auto db = Dao::Database::open(chemin);
        QVERIFY(db->tableDef(QStringLiteral("k7")).index(QStringLiteral("dvdordre")));
        for (const char *i : Schema::IndexSupportsFilms)
            QVERIFY2(db->tableDef(QStringLiteral("movie")).index(QString::fromLatin1(i)), i);
        // The lists' indexes are those of a new base, and the lists walk them.
        for (const Schema::IndexListe &i : Schema::IndexListes) {
            // The restored index is compared with the schema's in its number of columns and in
            // whether it has a WHERE condition. A partial index rebuilt as a full one would have
            // the right name but would not match.
            const Dao::TableDef table = db->tableDef(QLatin1String(i.table));
            const Dao::IndexDef *cree = table.index(QLatin1String(i.index));
            QVERIFY2(cree, i.index);
            const Dao::IndexDef *attendu = Schema::Table(QLatin1String(i.table))->index(QLatin1String(i.index));
            QCOMPARE(cree->fields.size(), attendu->fields.size());
            QCOMPARE(cree->where.isEmpty(), attendu->where.isEmpty());
        }
        // A film's names are read and deleted with it by its title.
        for (const char *t : Schema::TablesLiens) {
            const QString table = QLatin1String(t);
            // The plans are compared as text. COVERING means the names are read from the index
            // alone; the delete must also reach the table rows, so its plan does not have that
            // word.
            QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select nom from %1 where titre = 'BRAZIL'").arg(table)),
                     QStringLiteral("SEARCH %1 USING COVERING INDEX %1$titre (titre=?)").arg(table));
            QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("delete from %1 where titre = 'BRAZIL'").arg(table)),
                     QStringLiteral("SEARCH %1 USING INDEX %1$titre (titre=?)").arg(table));
        }
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select titre from movie where %1 order by titre").arg(QLatin1String(Schema::ConditionSansSupport))),
                 QStringLiteral("SCAN movie USING COVERING INDEX movie$sanssupport"));
        // The ORDER BY must follow the index term for term, or SQLite adds a temporary sort. No
        // such step is in the expected plan, so with LIMIT 5 reading can stop after five entries
        // instead of sorting the whole table.
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select titre from k7 order by val(dtajout) desc, achat desc, titre, id, rowid limit 5")),
                 QStringLiteral("SCAN k7 USING INDEX k7$ajout"));
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select d_titre from divx order by val(dtajout) desc, d_dt desc, d_titre, rowid limit 5")),
                 QStringLiteral("SCAN divx USING INDEX divx$ajout"));
        // The quick search of titles reads an index alone; the films of one day of modification
        // are found on theirs.
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select titre from movie where instr(1, titre, 'A', 1) > 0 or "
                                                                  "instr(1, titre_vo, 'A', 1) > 0 order by titre")),
                 QStringLiteral("SCAN movie USING COVERING INDEX movie$titres"));
        // The range is half open and one day wide: 172800 - 86400 = 86400 seconds. The + before
        // titre keeps SQLite from walking a title index for the order, so it searches by date and
        // sorts the few films found, hence the temporary B-tree in the plan.
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select titre from movie where val(dtmodif) >= 86400 and "
                                                                  "val(dtmodif) < 172800 order by +titre")),
                 QStringLiteral("SEARCH movie USING INDEX movie$modif (<expr>>? AND <expr><?)|USE TEMP B-TREE FOR ORDER BY"));
        QCOMPARE(valeur(*db, QStringLiteral("select ordre from k7 where id='5'")).toLongLong(), 1);
        QCOMPARE(valeur(*db, QStringLiteral("select ordre from k7 where id='7'")).toLongLong(), 1);
        // Tapes are not the repair's business.
        QCOMPARE(valeur(*db, QStringLiteral("select ordre from k7 where titre='ALIEN' and id='1'")).toLongLong(), 0);
    }

    // The places of a collection never mended, many rows at once: every row of the kinds gets
    // place 1 (with its index absent, even a row that had one); the order indexes come back as
    // they were, and the rules of the table hold again afterwards.
    void placesEnNombre_data()
    {
        // The row counts differ widely, 30 against 4000, and the result must not depend on them.
        // The last row takes away the DVD index, which changes what happens to places already
        // given.
        QTest::addColumn<bool>("sansIndexDvd");
        QTest::addColumn<int>("lignes");
        QTest::newRow("a few rows, indexes in place") << false << 30;
        QTest::newRow("many rows, indexes in place") << false << 4000;
        QTest::newRow("many rows, no index of DVD places") << true << 4000;
    }

    void placesEnNombre()
    {
        QFETCH(bool, sansIndexDvd);
        QFETCH(int, lignes);
        const QString chemin = base([&](cvtest::BaseBuilder &b) {
            if (sansIndexDvd)
                b.retireIndex(QStringLiteral("k7"), QStringLiteral("dvdordre"));
            Dao::Database &db = b.db();
            // One transaction for all the inserts; otherwise each of the 4000 would be committed
            // to disk on its own.
            db.beginTrans();
            const char *const genres[] = {"5", "7", "6", "1"};
            // The kind follows n % 4 and the place n % 10, then parity. So n = 0 is kind 5 with
            // place 3, 1 is kind 7 with Null, 2 is kind 6 with 0, and 3 is kind 1 with Null.
            // Multiples of 10 are even, so place 3 falls only on kinds 5 and 6, and kind 1 is
            // always left Null.
            for (int n = 0; n < lignes; ++n) {
                // Every tenth row already has a place of its own (3).
                const cv::Value place = n % 10 == 0 ? cv::Value(3) : n % 2 ? cv::Value::null() : cv::Value(0);
                db.execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd, numdvdbr, numdvdhd, ordre) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("FILM %1").arg(n), QString::fromLatin1(genres[n % 4]), n % 50, n % 50, n % 50,
                            n % 50, place},
                           Dao::FailOnError);
            }
            db.commitTrans();
        });
        // Counts only the rows made by this test, whose titles start with "FILM ", leaving out
        // those of `remplit`. Each call opens and closes its own connection, so it reads what was
        // really committed.
        auto compte = [&](const QString &condition) {
            auto db = Dao::Database::open(chemin);
            return valeur(*db, QStringLiteral("select count(*) from k7 where titre like 'FILM *' and ") + condition).toLongLong();
        };
        const qint64 places3 = compte(QStringLiteral("ordre = 3"));
        const qint64 dvdPlaces3 = compte(QStringLiteral("ordre = 3 and id = '5'"));
        const qint64 tapesAvant = compte(QStringLiteral("id = '1' and (ordre = 0 or ordre is null)"));
        {
            // The block closes the repairing connection before the counts are taken again.
            auto db = Dao::Database::open(chemin);
            RepareIndexK7(*db);
        }
        // Tapes are not the repair's business; a place already given stays, unless the index
        // of DVD places was missing.
        QCOMPARE(compte(QStringLiteral("id = '1' and (ordre = 0 or ordre is null)")), tapesAvant);
        QCOMPARE(compte(QStringLiteral("id <> '1' and (ordre = 0 or ordre is null)")), 0);
        // Without its index, the DVD rows all restart at place 1 and lose their 3. For 4000 rows,
        // 400 have place 3, of which 200 are DVDs, so 200 are left; with the index in place, the
        // 400 stay.
        QCOMPARE(compte(QStringLiteral("ordre = 3")), sansIndexDvd ? places3 - dvdPlaces3 : places3);
        auto db = Dao::Database::open(chemin);
        const Dao::TableDef k7 = db->tableDef(QStringLiteral("k7"));
        for (const char *nom : {"k7ordre", "dvdordre", "dvdbrordre", "dvdhdordre"}) {
            const Dao::IndexDef *i = k7.index(QString::fromLatin1(nom));
            QVERIFY2(i, nom);
            const Dao::IndexDef *attendu = Schema::Table(QStringLiteral("k7"))->index(QString::fromLatin1(nom));
            // The number of columns is compared first, so the loop below does not read past the
            // end of either list. Names are compared without regard to case.
            QCOMPARE(i->fields.size(), attendu->fields.size());
            for (size_t f = 0; f < i->fields.size(); ++f)
                QCOMPARE(i->fields[f].name.toLower(), attendu->fields[f].name.toLower());
        }
        // The plan has no sorting step, which shows that the rebuilt index holds `ordre` right
        // after `numdvd` and gives the places in order.
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("select titre from k7 where numdvd = 3 order by ordre")),
                 QStringLiteral("SEARCH k7 USING INDEX k7$dvdordre (numdvd=?)"));
        // A value the rules refuse changes no row. Without FailOnError the call just returns 0,
        // and with it the same statement throws; both are checked, as a rule left off after the
        // repair would let the text in.
        QCOMPARE(db->execute(QStringLiteral("update k7 set ordre = 'x' where titre = 'FILM 1'")), 0L);
        QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute(QStringLiteral("update k7 set ordre = 'x' where titre = 'FILM 1'"), {},
                                                        Dao::FailOnError));
    }

    // The mending writes the place alone: a support whose other values no longer meet the
    // table's rules (a title longer than its column, left by an older layout) gets its place
    // and keeps its title, and the rules hold again for the next write.
    void placeSansRevoirLaLigne_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::newRow("a few rows") << 30;
        QTest::newRow("many rows") << 4000;
    }

    void placeSansRevoirLaLigne()
    {
        QFETCH(int, lignes);
        // Sixty characters, more than the column `titre` of k7 accepts; the refused updates
        // further down confirm it.
        const QString long60 = QString(60, u'L');
        const QString chemin = base([&](cvtest::BaseBuilder &b) {
            Dao::Database &db = b.db();
            db.beginTrans();
            for (int n = 0; n < lignes; ++n)
                db.execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd) VALUES (?, '5', ?)"),
                           {QStringLiteral("FILM %1").arg(n), n % 50}, Dao::FailOnError);
            db.commitTrans();
            // Written past the rules, as no write of the program can.
            sqlite3 *h = db.handle();
            // The table's rules are kept by triggers, so switching triggers off lets the long
            // title in. The setting belongs to this connection and is put back at once, because
            // `remplit` writes through the same builder afterwards. FILM 7 exists in both rows of
            // data, 30 and 4000.
            sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
            const QByteArray maj = QStringLiteral("UPDATE k7 SET titre = '%1' WHERE titre = 'FILM 7'").arg(long60).toUtf8();
            QCOMPARE(sqlite3_exec(h, maj.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
        });
        {
            auto db = Dao::Database::open(chemin);
            try {
                // An update that checked the whole row again would be refused because of the long
                // title, though only the place changes. The error is caught to show its text in
                // the report.
                RepareIndexK7(*db);
            } catch (const cv::Error &e) {
                QFAIL(qPrintable(e.description()));
            }
            // The same connection checks its next writes again.
            QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute(QStringLiteral("update k7 set titre = '%1' where titre = 'FILM 2'").arg(long60),
                                                            {}, Dao::FailOnError));
        }
        auto db = Dao::Database::open(chemin);
        // The title is both the search key and part of the result: finding the row by its 60
        // characters shows the title was not cut, and its place is now 1.
        QCOMPARE(valeur(*db, QStringLiteral("select ordre from k7 where titre = '%1'").arg(long60)).toLongLong(), 1);
        QCOMPARE(valeur(*db, QStringLiteral("select count(*) from k7 where id = '5' and (ordre = 0 or ordre is null)")).toLongLong(), 0);
        QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute(QStringLiteral("update k7 set ordre = 'x' where titre = 'FILM 1'"), {},
                                                        Dao::FailOnError));
        QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute(QStringLiteral("update k7 set titre = '%1' where titre = 'FILM 1'").arg(long60),
                                                        {}, Dao::FailOnError));
    }

    void refus_data()
    {
        QTest::addColumn<int>("seconde");
        QTest::addColumn<bool>("poursuit");
        QTest::newRow("go on with the old layout") << int(vbYes) << true;
        QTest::newRow("refused twice ends the program") << int(vbNo) << false;
    }

    void refus()
    {
        QFETCH(int, seconde);
        QFETCH(bool, poursuit);
        // One missing column is enough for the question to be asked.
        const QString chemin = base([](auto &b) { retire(b, "movie", {"vu"}); });
        const QByteArray avant = contenu(chemin);
        Dialogues::Script script;
        script.repond(vbNo).repond(seconde);
        // The second answer decides the return value: "yes" lets the program go on with the old
        // layout, "no" ends it.
        QCOMPARE(MiseANiveauBase(), poursuit);
        QCOMPARE(script.questions()[1].texte, Question2);
        // The second button is the default, so pressing Enter without reading does not choose to
        // go on.
        QCOMPARE(script.questions()[1].boutonParDefaut, 2);
        QVERIFY(!BaseFilms);
        // Whether the program goes on or ends, a refusal leaves the file unchanged to the byte and
        // makes no copy.
        QCOMPARE(contenu(chemin), avant);
        QVERIFY(!QFile::exists(copie(1)));
    }

    // No upgrade without its copy.
    void aucuneCopieLibre()
    {
        const QString chemin = base([](auto &b) { retire(b, "movie", {"vu"}); });
        // Empty files are enough, since only the names have to be taken. Opening for writing
        // creates each one, and the temporary QFile closes it at the end of the statement.
        for (int n = 1; n <= CopiesSauvegardeMax; ++n)
            QFile(copie(n)).open(QIODevice::WriteOnly);
        const QByteArray avant = contenu(chemin);
        Dialogues::Script script;
        script.repond(vbYes).repond(vbOK);
        // The upgrade is given up but the program may go on: the result is true, and the step list
        // below still holds 10, the step for the missing `vu`.
        QVERIFY(MiseANiveauBase());
        QVERIFY(script.questions()[1].texte.startsWith(
            QStringLiteral("Aucune sauvegarde de la base de données actuelle ne peut être faite")));
        QCOMPARE(script.questions()[1].icone, int(Dialogues::vbExclamation));
        QCOMPARE(contenu(chemin), avant);
        QCOMPARE(etapes(chemin), std::vector<int>{10});
    }

    // A step that fails part way puts the copy back instead of going on: the base is as it was.
    void echecEnCoursDeMiseANiveau()
    {
        const QString chemin = base([](cvtest::BaseBuilder &b) {
            // Chosen by its position in the list, so inserting an entry before it would change
            // what this test does. It gives the upgrade counters to re-type before it comes to
            // `genre`.
            vieillissements()[3].applique(b); // Long counters
            retire(b, "divx", {"en4kLight"});
            // A counter no Long can hold: the re-typing of `genre`, the last one, fails.
            retype(b, "genre", "nbf_", Dao::FieldDef::text({}, 10));
            b.ligne(QStringLiteral("genre"), {{QStringLiteral("lib_"), QStringLiteral("Drame")},
                                              {QStringLiteral("nbf_"), QStringLiteral("beaucoup")}});
        });
        const QByteArray avant = contenu(chemin);
        Dialogues::Script script;
        script.repond(vbYes).repond(vbOK);
        try {
            (void)MiseANiveauBase();
            QFAIL("the failure must reach the caller");
        } catch (const cv::Error &e) {
            // The message must name the base, and also the copy, so that the user knows where the
            // former state is kept.
            QVERIFY2(e.description().startsWith(QStringLiteral("La mise à jour de la base de données 'Test' a échoué")),
                     qPrintable(e.description()));
            QVERIFY2(e.description().contains(copie(1)), qPrintable(e.description()));
        }
        QVERIFY(!BaseFilms);
        // The file and its copy both equal the former state. The two reads that follow show the
        // same from inside: the counter row is still there and `acteur` is back to Integer, so the
        // changes made before the failure are gone too.
        QCOMPARE(contenu(chemin), avant);
        QCOMPARE(contenu(copie(1)), avant);
        auto db = Dao::Database::open(chemin);
        QCOMPARE(valeur(*db, QStringLiteral("select nbfi from infostat")).toLongLong(), 2);
        QCOMPARE(db->tableDef(QStringLiteral("acteur")).field(QStringLiteral("nbf_"))->type, Dao::DataType::Integer);
    }

    // A layout this program never made is refused before anything is asked or copied.
    void structureInconnue_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("no video file table") << "divx" << "la table 'divx' est absente";
        QTest::newRow("no purchase date to derive from") << "k7.achat" << "la colonne 'achat' de la table 'k7'";
    }

    void structureInconnue()
    {
        QFETCH(QString, table);
        QFETCH(QString, message);
        // A dot tells the two cases apart: "divx" is a whole table to remove, "k7.achat" a column
        // of a table.
        const bool colonne = table.contains(QLatin1Char('.'));
        const QString chemin = base([&](cvtest::BaseBuilder &b) {
            // Without `dtajout` the upgrade has to derive it from `achat`. With that column
            // missing as well there is nothing to start from, which is what makes the layout
            // unknown.
            if (colonne)
                retire(b, "k7", {"dtajout"});
            else
                b.retireTable(table);
        });
        if (colonne) {
            // Taken away once the rows are in.
            auto db = Dao::Database::open(chemin);
            // "k7.achat" is split at the dot: section 0 to 0 gives k7, and section 1 onwards gives
            // achat. The block then closes the connection before the bytes are read.
            db->deleteField(table.section(QLatin1Char('.'), 0, 0), table.section(QLatin1Char('.'), 1));
        }
        const QByteArray avant = contenu(chemin);
        Dialogues::Script script;
        try {
            (void)MiseANiveauBase();
            QFAIL("an unknown layout must be refused");
        } catch (const cv::Error &e) {
            QVERIFY2(e.description().contains(QStringLiteral("n'a pas une structure connue")), qPrintable(e.description()));
            QVERIFY2(e.description().contains(message), qPrintable(e.description()));
        }
        // The script has no answers queued, and none may be needed: the refusal comes as an
        // exception, before the user is asked anything.
        QCOMPARE(script.questions().size(), 0);
        QVERIFY(!BaseFilms);
        QCOMPARE(contenu(chemin), avant);
        QVERIFY(!QFile::exists(copie(1)));
    }

    void baseIllisible_data()
    {
        // One number codes the three cases: 3000 keeps that many bytes of a real base, 0 replaces
        // the content with plain text, and -1 removes the file.
        QTest::addColumn<int>("taille"); // bytes kept of the base; -1: no file
        QTest::addColumn<QString>("debut");
        QTest::newRow("truncated") << 3000 << "Le fichier de la base de données 'Test' est endommagé";
        QTest::newRow("not a base") << 0 << "Le fichier de la base de données 'Test' est endommagé";
        QTest::newRow("missing") << -1 << "La base de données 'Test' est introuvable";
    }

    // A damaged or missing base is told for what it is, not taken for a lock, and never written.
    void baseIllisible()
    {
        QFETCH(int, taille);
        QFETCH(QString, debut);
        const QString chemin = base();
        QByteArray octets = contenu(chemin);
        if (taille < 0) {
            QFile::remove(chemin);
        } else {
            // The truncated file still begins like a real SQLite base, whereas the text, 40 lines
            // of 39 bytes, does not. Both must lead to the same message about damage.
            octets = taille ? octets.left(taille) : QByteArray("Pas une base de films, juste du texte.\n").repeated(40);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(octets);
        }
        Dialogues::Script script;
        script.repond(vbOK);
        QVERIFY(!MiseANiveauBase());
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions()[0].titre, QStringLiteral("Cinaria Velta - Erreur ouverture"));
        QCOMPARE(script.questions()[0].icone, int(Dialogues::vbCritical));
        QVERIFY2(script.questions()[0].texte.startsWith(debut), qPrintable(script.questions()[0].texte));
        // A missing file must stay missing. An open that creates the file would leave an empty
        // base where the user's films were expected.
        QCOMPARE(QFile::exists(chemin), taille >= 0);
        if (taille >= 0)
            QCOMPARE(contenu(chemin), octets);
        QVERIFY(!QFile::exists(copie(1)));
    }

    void verrouilleeParUnAutreProcess()
    {
        const QString chemin = base();
        // Kept in a variable so that the exclusive opening lasts until the end of the test; a
        // temporary would release it before the check runs.
        auto exclusive = Dao::Database::open(chemin, Dao::OpenMode::Exclusive);
        Dialogues::Script script;
        script.repond(vbOK);
        QVERIFY(!MiseANiveauBase());
        QCOMPARE(script.questions()[0].texte,
                 QStringLiteral("La base de données 'Test' est actuellement verrouillée par un autre process.\r\n"
                                "L'accès est donc momentanément impossible!"));
    }

    // Another program holds the base for a write that does not end: the message comes within
    // a write's wait, not after a reader's long one.
    void verrouilleeParUneEcritureSansFin()
    {
        const QString chemin = base();
        std::promise<void> tenue;
        // A plain SQLite connection in its own thread, which does not go through Dao::Database:
        // the only thing in the way is SQLite's lock on the file itself.
        std::thread autre([&] {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            // The promise is kept only once the exclusive transaction has begun, so the main
            // thread does not start its check or its clock before the base is held.
            tenue.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(9000));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
        });
        tenue.get_future().wait();
        QElapsedTimer chrono;
        chrono.start();
        bool poursuit = true;
        {
            Dialogues::Script script;
            script.repond(vbOK);
            poursuit = MiseANiveauBase();
            QCOMPARE(script.questions().size(), 1);
            QCOMPARE(script.questions()[0].texte,
                     QStringLiteral("La base de données 'Test' est actuellement verrouillée par un autre process.\r\n"
                                    "L'accès est donc momentanément impossible!"));
        }
        // Read before the join, which would add the rest of the writer's 9 seconds to the time
        // measured.
        const qint64 attente = chrono.elapsed();
        autre.join();
        QVERIFY(!poursuit);
        // The limit is below the 9000 ms for which the lock is held, so passing means the message
        // came while the base was still locked, not after it was released.
        QVERIFY2(attente < 7000, qPrintable(QString::number(attente)));
    }

    // The upgrade declined, the program goes on with the base as it is: each column an upgrade
    // step would add reads as that step's value, the rating labels as their defaults, and the
    // base is not written.
    void ancienneStructureLue_data()
    {
        QTest::addColumn<int>("rang");
        for (size_t i = 0; i < vieillissements().size(); ++i)
            QTest::newRow(vieillissements()[i].nom) << int(i);
    }

    void ancienneStructureLue()
    {
        QFETCH(int, rang);
        const QString chemin = base(vieillissements()[size_t(rang)].applique);
        const QByteArray avant = contenu(chemin);
        {
            Dialogues::Script script;
            // No to the upgrade, then yes to going on without it: the same path as the first row
            // of `refus`.
            script.repond(vbNo).repond(vbYes);
            QVERIFY(MiseANiveauBase());
        }
        {
            // Nothing to tell: the base opens for use as it is.
            Dialogues::Script script;
            // The OK is there only in case a message appears, so that its text can be reported by
            // the check below. The result of the opening is kept and tested after that text, as
            // the message says more than a bare false.
            script.repond(vbOK);
            const bool ouverte = bool(OuvreBase());
            QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
            QVERIFY(ouverte);
        }
        ChargeEtoiles();
        // Position 7 in the list is the one ageing where the label comes from the defaults; for
        // the others it comes from the base. As with the other positions, moving an entry of the
        // list means changing this number.
        QCOMPARE(LibellesEtoiles[5], rang == 7 ? QStringLiteral("le Top du Top") : QStringLiteral("Culte"));
        // Places the global film recordset on ALIEN, which is read below and must still be the
        // current film after the loop over the columns.
        RsFilms->seek(QStringLiteral("="), {QStringLiteral("ALIEN")});
        QVERIFY(!RsFilms->noMatch());
        for (const char *table : {"movie", "k7", "divx", "infostat"}) {
            const QString t = QString::fromLatin1(table);
            auto parTable = BaseFilms->openRecordset(t, Dao::RecordsetType::Table);
            auto selection = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t));
            auto lecteur = BaseFilms->openReader();
            auto parLecteur = lecteur->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t), Dao::RecordsetType::Snapshot);
            // The same row is read in four ways: a table recordset, a query, a query on a separate
            // reader connection, and, for movie, the program's own RsFilms. For the other tables
            // the last place repeats the first, so the list keeps one shape.
            for (Dao::Recordset *rs : {parTable.get(), selection.get(), parLecteur.get(), t == QLatin1String("movie") ? RsFilms.get() : parTable.get()}) {
                QVERIFY(!rs->eof());
                for (const Dao::FieldDef &f : Schema::Table(t)->fields) {
                    try {
                        const cv::Value v = rs->value(f.name);
                        // fieldIndex is negative when the base has no such column. The read must
                        // then give the value an upgrade would have put there, "0" for these two;
                        // for the other columns it is enough that reading does not throw.
                        if (rs->fieldIndex(f.name) < 0 && (f.name == QLatin1String("vu") || f.name == QLatin1String("pg")))
                            QCOMPARE(v.toString(), QStringLiteral("0"));
                    } catch (const cv::Error &e) {
                        QFAIL(qPrintable(QStringLiteral("%1.%2 : %3").arg(t, f.name, e.description())));
                    }
                }
            }
            if (t == QLatin1String("movie")) {
                QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
                // What the base lacks is not written (the film's save goes on without it).
                if (RsFilms->fieldIndex(QStringLiteral("vu")) < 0) {
                    RsFilms->edit();
                    // Setting a column the base lacks must neither throw nor be remembered: after
                    // the update it still reads "0" and not "1".
                    RsFilms->setValue(QStringLiteral("vu"), cv::Value(QStringLiteral("1")));
                    RsFilms->update();
                    QCOMPARE(RsFilms->value(QStringLiteral("vu")).toString(), QStringLiteral("0"));
                }
            }
        }
        // Closed first, so the file is compared as the program leaves it. The bytes must be the
        // same even though an edit and an update were made on ALIEN.
        FermeBase();
        QCOMPARE(contenu(chemin), avant);
    }

    // Another computer has the base open: read-only for the run, nothing checked or written.
    void ouverteSurUnAutrePoste()
    {
        // The base has two reasons to be written, a missing column that calls for the upgrade and
        // a missing index that calls for the repair. Unchanged bytes at the end therefore show
        // that both were held back.
        const QString chemin = base([](auto &b) {
            retire(b, "movie", {"vu"});
            b.retireIndex(QStringLiteral("k7"), QStringLiteral("dvdordre"));
        });
        // Must be created before the check and stay alive through it, since its locks are what
        // show the base as open elsewhere.
        AutrePoste poste(chemin, "POSTE1");
        const QByteArray avant = contenu(chemin);
        Dialogues::Script script;
        script.repond(vbOK);
        QVERIFY(MiseANiveauBase());
        QVERIFY(!BaseEnEcriture);
        QVERIFY(!BaseFilms);
        // One message only, the one listing the computers. The upgrade question would have made
        // two, although `vu` is missing.
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions()[0].titre, QStringLiteral("Cinaria Velta - Informations Base de données"));
        // The name is stored padded to 32 bytes with NULs and has to come out as POSTE1 alone,
        // directly followed by the end of the line.
        QVERIFY(script.questions()[0].texte.contains(QStringLiteral("\r\n- POSTE1\r\n")));
        QCOMPARE(contenu(chemin), avant);
        QVERIFY(!QFile::exists(copie(1)));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the code moc generates for it has to be
// included here, after the class, or the test would not link.
CV_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"

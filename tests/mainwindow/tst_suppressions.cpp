// Deletions of the record on real bases: the whole film with its counters, links, supports,
// loans and picture files; one kind of support with the films left on each disc closed up in the
// series the base uses; the video-file row, links, trailers, music, rating and pictures; a failure
// midway that leaves the base as it was.
#include "Suppressions.h"

#include "BaseBuilder.h"
#include "Dialogues.h"
#include "Form2Etat.h"
#include "LignesParcourues.h"
#include "Series.h"
#include "TestMain.h"
#include "Transaction.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::suppressions;

namespace {

using Lignes = QList<QStringList>;

// Runs the query and returns its rows as lists of text, so numbers compare as strings such as "0".
// QCOMPARE on the result also checks row order, which is why most queries in these tests carry an
// ORDER BY.
Lignes lignes(Dao::Database &db, const QString &sql)
{
    return cvtest::Lignes(db, sql);
}

// A small collection around "L'AVEU": names shared with "Z", a name whose counter is already 0,
// a composer only in `compo2`, a ninth actor known only by its link row, three discs shared with
// other films, a tape, a video file, links both ways, a returned loan and pictures.
void collection(cvtest::BaseBuilder &b)
{
    // The apostrophe in the title makes any statement that pastes it unescaped fail, so this one
    // film also exercises quoting. Its people and countries are spread over first and second
    // fields, and its four support flags start at 1.
    b.film(QStringLiteral("L'AVEU"),
           {{"real", "Costa-Gavras"}, {"real2", "Semprun, Jorge"}, {"genre", "Drame"}, {"genre2", ""},
            {"compositeur", ""}, {"compo2", "Delerue, Georges"}, {"acteur1", "Montand, Yves"},
            {"acteur2", "Inconnu au fichier"}, {"pays", "FRA"}, {"pays2", "ITA"}, {"annee", "1970"},
            {"affiche", "aveu.jpg"}, {"photo1", "commune.jpg"}, {"photo2", "../dehors.jpg"}, {"dvd", "1"},
            {"k7", "1"}, {"dvdbr", "1"}, {"divx", "1"}});
    // Shares the director, the genre and the picture commune.jpg with L'AVEU, so deleting that
    // film must leave Z's row, its links and the picture in place.
    b.film(QStringLiteral("Z"), {{"real", "Costa-Gavras"}, {"genre", "Drame"}, {"affiche", "commune.jpg"}, {"annee", "1969"}});
    // AMARCORD and BRAZIL serve as neighbours on the discs and the tape; their years have no row
    // in `annee`.
    b.film(QStringLiteral("AMARCORD"), {{"annee", "1973"}});
    b.film(QStringLiteral("BRAZIL"), {{"annee", "1985"}});
    // Two films name Costa-Gavras and one names Semprun, so after the deletion the counters are
    // expected at 1 and 0.
    b.realisateur(QStringLiteral("L'AVEU"), QStringLiteral("Costa-Gavras"));
    b.realisateur(QStringLiteral("Z"), QStringLiteral("Costa-Gavras"));
    b.realisateur(QStringLiteral("L'AVEU"), QStringLiteral("Semprun, Jorge"));
    b.genre(QStringLiteral("L'AVEU"), QStringLiteral("Drame"));
    b.genre(QStringLiteral("Z"), QStringLiteral("Drame"));
    b.compositeur(QStringLiteral("L'AVEU"), QStringLiteral("Delerue, Georges"));
    b.acteur(QStringLiteral("L'AVEU"), QStringLiteral("Montand, Yves"));
    // Signoret appears in none of the film's actor fields, so her counter can only be reached
    // through the link row.
    b.acteur(QStringLiteral("L'AVEU"), QStringLiteral("Signoret, Simone"));
    b.acteur(QStringLiteral("Z"), QStringLiteral("Montand, Yves"));
    b.pays(QStringLiteral("L'AVEU"), QStringLiteral("FRA"), QStringLiteral("France"));
    b.pays(QStringLiteral("Z"), QStringLiteral("FRA"), QStringLiteral("France"));
    // The film names ITA in `pays2` while the counter already stands at 0; lowering it without a
    // floor would give -1.
    b.ligne(QStringLiteral("pays"), {{"abv_", "ITA"}, {"lib_", "Italie"}, {"nbf_", 0}});
    b.ligne(QStringLiteral("annee"), {{"lib_", "1970"}, {"nbf_", 1}});
    b.ligne(QStringLiteral("annee"), {{"lib_", "1969"}, {"nbf_", 1}});
    // DVD 12: AMARCORD 1, L'AVEU 2, BRAZIL 3; a Blu-Ray of Z also carries 12 in numdvd.
    b.k7(QStringLiteral("AMARCORD"), QStringLiteral("5"), 12, {{"ordre", 1}});
    // L'AVEU sits in the middle: closing the gap has to move BRAZIL from 3 to 2 and leave AMARCORD
    // at 1.
    b.k7(QStringLiteral("L'AVEU"), QStringLiteral("5"), 12, {{"ordre", 2}});
    b.k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 12, {{"ordre", 3}});
    // Same number but another kind of support. Its order of 5 must survive; a shift applied by
    // number alone would turn it into 4.
    b.k7(QStringLiteral("Z"), QStringLiteral("7"), 12, {{"ordre", 5}});
    // Blu-Ray 4 numbered with the DVDs: L'AVEU 1, Z 2.
    b.k7(QStringLiteral("L'AVEU"), QStringLiteral("7"), 4, {{"ordre", 1}});
    b.k7(QStringLiteral("Z"), QStringLiteral("7"), 4, {{"ordre", 2}});
    // Tape 3 in the original version: L'AVEU 1, AMARCORD 2.
    b.k7(QStringLiteral("L'AVEU"), QStringLiteral("2"), 3, {{"ordre", 1}});
    // The two films on this tape have different ids, "2" and "1", so closing up the tape has to
    // span both ids to bring AMARCORD from 2 to 1.
    b.k7(QStringLiteral("AMARCORD"), QStringLiteral("1"), 3, {{"ordre", 2}});
    b.divx(QStringLiteral("L'AVEU"));
    // Each link is stored in both directions: this one gives the two rows that go with L'AVEU, the
    // next gives the two that must remain.
    b.lie(QStringLiteral("L'AVEU"), QStringLiteral("Z"));
    b.lie(QStringLiteral("Z"), QStringLiteral("BRAZIL"));
    b.pret(QStringLiteral("L'AVEU"), QStringLiteral("Dupont"), QStringLiteral("5"), false);
}

} // namespace

// QtTest calls init() and cleanup() around each data row, so each row works on its own freshly
// built collection and a deletion made for one cannot affect the next.
class TestSuppressions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void filmSupprime_data();
    void filmSupprime();
    void lignesAtteintesParLeTitre_data();
    void lignesAtteintesParLeTitre();
    void filmAbsentNeChangeRien();
    void nomsAccentues();
    void echecEnCoursLaisseLaBase();
    void supports_data();
    void supports();
    void autresContenus_data();
    void autresContenus();
    void imagesApresSuppression_data();
    void imagesApresSuppression();
    void fichiersImages();

private:
    // Owns the base of the running test; the tests reach the open database through its db().
    std::unique_ptr<cvtest::BaseBuilder> m_base;
    QString m_images;
};

// Builds the collection and puts the numbering settings back to false. Those settings are globals,
// and supports() changes one of them, so without the reset its value would carry over to the rows
// that follow.
void TestSuppressions::init()
{
    m_base = std::make_unique<cvtest::BaseBuilder>(cvtest::DossierDonnees() + QStringLiteral("BDD_Test.mdb"));
    collection(*m_base);
    m_images = cvtest::DossierDonnees(QStringLiteral("Images"));
    NumBluRaySepares = false;
    NumDVDHDSepares = false;
}

// Destroys the builder before the next init(). Otherwise make_unique would construct the new one
// while the old one still existed, since the assignment comes last.
void TestSuppressions::cleanup()
{
    m_base.reset();
}

// Each row pairs a query with the table expected after the same deletion, so a failure names the
// part of the base that went wrong.
void TestSuppressions::filmSupprime_data()
{
    QTest::addColumn<QString>("requete");
    QTest::addColumn<Lignes>("attendu");
    QTest::newRow("the row goes, the others stay")
        << "SELECT titre FROM movie ORDER BY titre" << Lignes{{"AMARCORD"}, {"BRAZIL"}, {"Z"}};
    // Costa-Gavras is in both the film's field and its link row. Lowering once for each source
    // would take the counter from 2 to 0 instead of 1.
    QTest::newRow("each director lowered once, the row kept at 0")
        << "SELECT lib, nbf FROM real ORDER BY lib" << Lignes{{"Costa-Gavras", "1"}, {"Semprun, Jorge", "0"}};
    QTest::newRow("a composer only in compo2 is lowered too")
        << "SELECT lib, nbf FROM composit" << Lignes{{"Delerue, Georges", "0"}};
    // "Inconnu au fichier" has no row in `acteur`; the deletion must neither fail on it nor create
    // one. Montand goes from 2 to 1, Signoret from 1 to 0.
    QTest::newRow("actors of the fields and of the link rows, the unknown one passed over")
        << "SELECT lib_, nbf_ FROM acteur ORDER BY lib_" << Lignes{{"Montand, Yves", "1"}, {"Signoret, Simone", "0"}};
    QTest::newRow("a counter already at 0 stays at 0")
        << "SELECT abv_, nbf_ FROM pays ORDER BY abv_" << Lignes{{"FRA", "1"}, {"ITA", "0"}};
    QTest::newRow("the year lowered") << "SELECT lib_, nbf_ FROM annee ORDER BY lib_"
                                      << Lignes{{"1969", "1"}, {"1970", "0"}};
    // The letter in front tells which table a row came from. There is no "c" row because L'AVEU
    // was the only film with a composer link.
    QTest::newRow("every link row of the film")
        << "SELECT 'a', titre FROM listact UNION ALL SELECT 'c', titre FROM lstcompo UNION ALL "
           "SELECT 'g', titre FROM lstgenre UNION ALL SELECT 'p', titre FROM lstpays UNION ALL "
           "SELECT 'r', titre FROM lstreal"
        << Lignes{{"a", "Z"}, {"g", "Z"}, {"p", "Z"}, {"r", "Z"}};
    QTest::newRow("linked films both ways, other links kept")
        << "SELECT titre, titrelies FROM filmslies ORDER BY titre" << Lignes{{"BRAZIL", "Z"}, {"Z", "BRAZIL"}};
    // Both tables held a row for L'AVEU alone, so they end up empty; a returned loan goes as well.
    QTest::newRow("loans, video file") << "SELECT h_titre FROM histopret UNION ALL SELECT d_titre FROM divx" << Lignes{};
    // Tapes carry their number in `num`, discs in `numdvd`. AMARCORD's tape goes from 2 to 1,
    // BRAZIL's DVD from 3 to 2, Z's Blu-Ray 4 from 2 to 1, while Z's entry on number 12 keeps its
    // 5.
    QTest::newRow("supports gone, the films left on each disc and tape closed up")
        << "SELECT titre, id, num, numdvd, ordre FROM k7 ORDER BY id, numdvd, titre"
        << Lignes{{"AMARCORD", "1", "3", "0", "1"}, {"AMARCORD", "5", "0", "12", "1"}, {"BRAZIL", "5", "0", "12", "2"},
                  {"Z", "7", "0", "4", "1"}, {"Z", "7", "0", "12", "5"}};
}

void TestSuppressions::filmSupprime()
{
    QFETCH(QString, requete);
    QFETCH(Lignes, attendu);
    const auto images = SupprimeFilmBase(m_base->db(), QStringLiteral(" L'AVEU "));
    QVERIFY(images);
    QCOMPARE(images->affiche, QStringLiteral("aveu.jpg"));
    QCOMPARE(images->photo1, QStringLiteral("commune.jpg"));
    QCOMPARE(lignes(m_base->db(), requete), attendu);
}

// Every row the deletion reads or writes is reached through an index: a table read whole would
// cost more at each film the collection holds.
void TestSuppressions::lignesAtteintesParLeTitre_data()
{
    QTest::addColumn<QString>("table");
    for (const char *t : {"listact", "lstreal", "lstcompo", "lstgenre", "lstpays", "acteur", "real", "composit", "genre",
                          "pays", "annee", "k7", "divx", "histopret", "movie"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestSuppressions::lignesAtteintesParLeTitre()
{
    QFETCH(QString, table);
    Dao::Transaction ecriture(m_base->db()); // one write to the disk for the fixture
    // Twenty unrelated films put rows in the tables under test, with names that differ from film
    // to film in most of them. A full read would then have something to count, where an almost
    // empty table could hide it.
    for (int i = 0; i < 20; ++i) {
        const QString t = QStringLiteral("AUTRE %1").arg(i);
        m_base->film(t, {{"annee", "1990"}})
            .acteur(t, QStringLiteral("Acteur %1").arg(i))
            .realisateur(t, QStringLiteral("Réalisateur %1").arg(i))
            .compositeur(t, QStringLiteral("Compositeur %1").arg(i))
            .genre(t, QStringLiteral("Genre %1").arg(i))
            .pays(t, QStringLiteral("FRA"))
            .k7(t, QStringLiteral("5"), 100 + i)
            .divx(t);
    }
    // The fill is committed before the counter below is created, so the count covers the deletion
    // and not the preparation.
    ecriture.commit();
    // Attached to the native connection for one table at a time; it must exist before the deletion
    // and be read after it.
    const cvtest::LignesParcourues parcourues(m_base->db().handle(), qPrintable(table));
    QVERIFY(SupprimeFilmBase(m_base->db(), QStringLiteral("L'AVEU")));
    QCOMPARE(parcourues.lignes(), 0);
}

// "AVEU" is only the end of an existing title. A partial match would delete L'AVEU, so the call
// has to return an empty result and leave the counters as they were.
void TestSuppressions::filmAbsentNeChangeRien()
{
    const Lignes avant = lignes(m_base->db(), QStringLiteral("SELECT lib, nbf FROM real ORDER BY lib"));
    QVERIFY(!SupprimeFilmBase(m_base->db(), QStringLiteral("AVEU")));
    QCOMPARE(lignes(m_base->db(), QStringLiteral("SELECT lib, nbf FROM real ORDER BY lib")), avant);
}

// A name that differs only by accents is another name: its counter stays.
void TestSuppressions::nomsAccentues()
{
    m_base->db().execute(QStringLiteral("UPDATE movie SET genre = 'Drâme' WHERE titre = 'BRAZIL'"), {}, Dao::FailOnError);
    // `genre` now holds "Drame", used by two films, and "Drâme" at 1. Only the first may drop,
    // giving 1 and 1; a comparison that ignores accents would bring the second to 0.
    m_base->ligne(QStringLiteral("genre"), {{"lib_", "Drâme"}, {"nbf_", 1}});
    m_base->ligne(QStringLiteral("lstgenre"), {{"titre", "BRAZIL"}, {"nom", "Drâme"}});
    QVERIFY(SupprimeFilmBase(m_base->db(), QStringLiteral("L'AVEU")));
    // Sorting by rowid gives the order of insertion, which does not depend on how accents are
    // collated. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(lignes(m_base->db(), QStringLiteral("SELECT lib_, nbf_ FROM genre ORDER BY rowid")),
             (Lignes{{"Drame", "1"}, {"Drâme", "1"}}));
}

void TestSuppressions::echecEnCoursLaisseLaBase()
{
    // Without the loan table the deletion fails after the counters, supports and links.
    m_base->retireTable(QStringLiteral("histopret"));
    // One query for each area the deletion touches before or after the failing step: counters,
    // supports, links, video file and the film itself.
    const QStringList requetes{
        QStringLiteral("SELECT lib, nbf FROM real ORDER BY lib"), QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY lib_"),
        QStringLiteral("SELECT titre, id, ordre FROM k7 ORDER BY titre, id"),
        QStringLiteral("SELECT titre, nom FROM listact ORDER BY titre, nom"),
        QStringLiteral("SELECT titre, titrelies FROM filmslies ORDER BY titre"), QStringLiteral("SELECT d_titre FROM divx"),
        QStringLiteral("SELECT titre FROM movie ORDER BY titre")};
    QList<Lignes> avant;
    for (const QString &r : requetes)
        avant << lignes(m_base->db(), r);
    // The error must reach the caller rather than be swallowed. The snapshots taken just before
    // can then match only if the steps already done were rolled back together.
    QVERIFY_THROWS_EXCEPTION(cv::Error, SupprimeFilmBase(m_base->db(), QStringLiteral("L'AVEU")));
    for (qsizetype i = 0; i < requetes.size(); ++i)
        QCOMPARE(lignes(m_base->db(), requetes.at(i)), avant.at(i));
}

void TestSuppressions::supports_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("bluRaySepares");
    // The column type is long, so the rows write 1L: QtTest requires the value streamed in to have
    // exactly the column's type.
    QTest::addColumn<long>("supprimes");
    QTest::addColumn<Lignes>("k7");
    QTest::addColumn<QString>("drapeaux"); // k7, dvd, dvdbr of L'AVEU after
    // The eight support rows as the collection creates them, given as title, id and order; this is
    // the expected table when nothing is deleted.
    const Lignes autres{{"AMARCORD", "1", "2"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "3"}, {"L'AVEU", "2", "1"},
                        {"L'AVEU", "5", "2"}, {"L'AVEU", "7", "1"}, {"Z", "7", "2"}, {"Z", "7", "5"}};
    QTest::newRow("DVD: the disc closed up, the Blu-Ray sharing its number untouched, tape kept")
        << int(Supports::Dvd) << false << 1L
        << Lignes{{"AMARCORD", "1", "2"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "2"}, {"L'AVEU", "2", "1"},
                  {"L'AVEU", "7", "1"}, {"Z", "7", "2"}, {"Z", "7", "5"}}
        << "1 0 1";
    // L'AVEU's row has id "2" and AMARCORD's id "1", yet they share tape 3, so AMARCORD moves from
    // 2 to 1.
    QTest::newRow("tape in the original version, closed up")
        << int(Supports::K7) << false << 1L
        << Lignes{{"AMARCORD", "1", "1"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "3"}, {"L'AVEU", "5", "2"},
                  {"L'AVEU", "7", "1"}, {"Z", "7", "2"}, {"Z", "7", "5"}}
        << "0 1 1";
    QTest::newRow("Blu-Ray numbered with the DVDs: its own disc closed up")
        << int(Supports::BluRay) << false << 1L
        << Lignes{{"AMARCORD", "1", "2"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "3"}, {"L'AVEU", "2", "1"},
                  {"L'AVEU", "5", "2"}, {"Z", "7", "1"}, {"Z", "7", "5"}}
        << "1 1 0";
    // The setting alone must not decide which column holds the disc's number: here the number is
    // in `numdvd`, and Z still has to move from 2 to 1.
    QTest::newRow("Blu-Ray with the separate series set but the disc in numdvd: same")
        << int(Supports::BluRay) << true << 1L
        << Lignes{{"AMARCORD", "1", "2"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "3"}, {"L'AVEU", "2", "1"},
                  {"L'AVEU", "5", "2"}, {"Z", "7", "1"}, {"Z", "7", "5"}}
        << "1 1 0";
    // The film has no such support, so the count is 0 and the table stays whole. The three flags
    // read by the test belong to other supports and remain at 1.
    QTest::newRow("no video CD: nothing deleted, flag still cleared") << int(Supports::Cdv) << false << 0L << autres
                                                                      << "1 1 1";
    // Three rows go: the DVD, the Blu-Ray and the tape. The flags in `movie` are left alone in
    // this mode, unlike in the modes for a single support.
    QTest::newRow("the whole film: every support, every disc closed up, flags kept")
        << int(Supports::FilmEntier) << false << 3L
        << Lignes{{"AMARCORD", "1", "1"}, {"AMARCORD", "5", "1"}, {"BRAZIL", "5", "2"}, {"Z", "7", "1"},
                  {"Z", "7", "5"}}
        << "1 1 1";
}

// Checks four results of one call: the number of rows deleted, the remaining supports with their
// order, the film's flags, and the text given as last argument, which must land in `dtmodiftxt`
// even when no support was deleted.
void TestSuppressions::supports()
{
    QFETCH(int, mode);
    QFETCH(bool, bluRaySepares);
    QFETCH(long, supprimes);
    QFETCH(Lignes, k7);
    QFETCH(QString, drapeaux);
    NumBluRaySepares = bluRaySepares;
    QCOMPARE(SupprimeSupportsBase(m_base->db(), QStringLiteral("L'AVEU"), Supports(mode), QStringLiteral("DVD (Suppression)")),
             supprimes);
    // Z has two rows with id "7", so the order is part of the sort to keep the result stable.
    QCOMPARE(lignes(m_base->db(), QStringLiteral("SELECT titre, id, ordre FROM k7 ORDER BY titre, id, ordre")), k7);
    const Lignes film = lignes(m_base->db(), QStringLiteral("SELECT k7, dvd, dvdbr, dtmodiftxt FROM movie WHERE titre = 'L''AVEU'"));
    QCOMPARE(QStringList(film.at(0).mid(0, 3)).join(QLatin1Char(' ')), drapeaux);
    QCOMPARE(film.at(0).at(3), QStringLiteral("DVD (Suppression)"));
}

// `quoi` picks the function that autresContenus() calls; the query then reads what that function
// should have changed, along with the modification text where one is written.
void TestSuppressions::autresContenus_data()
{
    QTest::addColumn<QString>("quoi");
    QTest::addColumn<QString>("requete");
    QTest::addColumn<Lignes>("attendu");
    // The first half must return nothing and the second the cleared flag, so a single "0" proves
    // both.
    QTest::newRow("video file row and flag")
        << "divx" << "SELECT d_titre FROM divx UNION ALL SELECT divx FROM movie WHERE titre = 'L''AVEU'" << Lignes{{"0"}};
    QTest::newRow("links both ways, other films' links kept")
        << "lies" << "SELECT titre, titrelies FROM filmslies ORDER BY titre" << Lignes{{"BRAZIL", "Z"}, {"Z", "BRAZIL"}};
    QTest::newRow("trailers")
        << "video" << "SELECT rep_ima, titre_cd, rep_dvd, titraf, yt_idvideo, dtmodiftxt FROM movie WHERE titre = 'L''AVEU'"
        << Lignes{{"", "", "", "", "", "Bandes-Annonces (Suppression)"}};
    // The track number goes back to 0 while the text fields become empty.
    QTest::newRow("music") << "musique"
                           << "SELECT audio_titre, audio_piste, wavefic, wavefic5, ext_mus, dtmodiftxt FROM movie "
                              "WHERE titre = 'L''AVEU'"
                           << Lignes{{"", "0", "", "", "", "Musique (Suppression)"}};
    QTest::newRow("rating") << "note" << "SELECT note, dtmodiftxt FROM movie WHERE titre = 'L''AVEU'"
                            << Lignes{{"", "Notation (Suppression)"}};
    // With the poster gone, the first photo becomes the poster, the second becomes the first, and
    // the last place is left empty.
    QTest::newRow("poster: the photos move up")
        << "affiche" << "SELECT affiche, photo1, photo2, dtmodiftxt FROM movie WHERE titre = 'L''AVEU'"
        << Lignes{{"commune.jpg", "../dehors.jpg", "", "Affiche (Suppression)"}};
}

void TestSuppressions::autresContenus()
{
    QFETCH(QString, quoi);
    QFETCH(QString, requete);
    QFETCH(Lignes, attendu);
    Dao::Database &db = m_base->db();
    // The collection leaves these fields unset. Filling them first means the empty values expected
    // afterwards can only come from the deletion.
    db.execute(QStringLiteral("UPDATE movie SET rep_ima = 'ba.avi', yt_idvideo = 'x', audio_titre = 'CD', "
                              "audio_piste = 12, wavefic = 'a.mp3', wavefic5 = 'e.mp3', ext_mus = 'mp3', note = '4' "
                              "WHERE titre = 'L''AVEU'"),
               {}, Dao::FailOnError);
    const QString t = QStringLiteral("L'AVEU");
    // The return values differ by function: a count of rows for the video file and the links (2
    // for one link, stored both ways), a success flag for trailers, music and rating, and the name
    // of the removed picture for the poster.
    if (quoi == QLatin1String("divx"))
        QCOMPARE(SupprimeDivxBase(db, t), 1L);
    else if (quoi == QLatin1String("lies"))
        QCOMPARE(SupprimeFilmsLiesBase(db, t), 2L);
    else if (quoi == QLatin1String("video"))
        QVERIFY(SupprimeVideoBase(db, t));
    else if (quoi == QLatin1String("musique"))
        QVERIFY(SupprimeMusiqueBase(db, t));
    else if (quoi == QLatin1String("note"))
        QVERIFY(SupprimeNoteBase(db, t));
    else
        QCOMPARE(SupprimeImageBase(db, t, 1), std::optional<QString>(QStringLiteral("aveu.jpg")));
    QCOMPARE(lignes(db, requete), attendu);
}

// `laquelle` counts from 1: 1 is the poster, 2 and 3 the photos. The lists always hold three
// names, with an empty one for a free place.
void TestSuppressions::imagesApresSuppression_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<int>("laquelle");
    QTest::addColumn<QStringList>("apres");
    QTest::newRow("poster of three") << QStringList{"a", "b", "c"} << 1 << QStringList{"b", "c", ""};
    // With no photo to move up, the poster takes the placeholder's name instead of becoming empty.
    QTest::newRow("poster alone") << QStringList{"a", "", ""} << 1 << QStringList{"movet.bmp", "", ""};
    QTest::newRow("first photo of two") << QStringList{"a", "b", "c"} << 2 << QStringList{"a", "c", ""};
    QTest::newRow("second photo") << QStringList{"a", "b", "c"} << 3 << QStringList{"a", "b", ""};
    QTest::newRow("placeholder poster: the photo takes its place")
        << QStringList{"movet.bmp", "b", ""} << 1 << QStringList{"b", "", ""};
    // The computation works on names alone: perdu.jpg exists nowhere on disk and must still be
    // kept as the poster.
    QTest::newRow("a name whose file is missing keeps its name")
        << QStringList{"perdu.jpg", "b", "c"} << 3 << QStringList{"perdu.jpg", "b", ""};
}

void TestSuppressions::imagesApresSuppression()
{
    QFETCH(QStringList, avant);
    QFETCH(int, laquelle);
    QFETCH(QStringList, apres);
    const auto r = ImagesApresSuppression({avant.at(0), avant.at(1), avant.at(2)}, laquelle);
    QCOMPARE((QStringList{r[0], r[1], r[2]}), apres);
}

void TestSuppressions::fichiersImages()
{
    // Files: the film's own poster, a picture Z uses too, one outside the folder, the library's
    // placeholder and a link inside the folder to a file outside it.
    const QDir images(m_images);
    QDir dehors(cvtest::DossierDonnees(QStringLiteral("Dehors")));
    // The files must really exist, so that those left out of the result are refused for their use,
    // name or place and not for being absent; absent.jpg alone covers that case.
    for (const QString &f : {images.filePath("aveu.jpg"), images.filePath("commune.jpg"), images.filePath("movet.bmp"),
                             dehors.filePath("dehors.jpg"), dehors.filePath("cible.jpg")}) {
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("x");
    }
    QVERIFY(QFile::link(dehors.filePath("cible.jpg"), images.filePath("lien.jpg")));
    // The film has to go first: while its row exists, aveu.jpg is still in use and would not be
    // listed.
    QVERIFY(SupprimeFilmBase(m_base->db(), QStringLiteral("L'AVEU")));
    // Only aveu.jpg qualifies. Z keeps commune.jpg, the placeholder is refused in either letter
    // case, the link leads out of the folder, and the repeat with spaces adds no second entry.
    const QStringList libres = ImagesSansFilm(m_base->db(), m_images,
                                              {"aveu.jpg", "commune.jpg", "../dehors.jpg", "movet.bmp", "MOVET.BMP",
                                               "lien.jpg", "absent.jpg", " aveu.jpg "});
    QCOMPARE(libres, QStringList{images.absoluteFilePath("aveu.jpg")});
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
CV_TEST_MAIN(TestSuppressions)
#include "tst_suppressions.moc"

// The video-file record on real base files: what a file's name tells of its quality and
// language, the rules of the quality boxes, the sizes of real files, the folder of the
// video-files folder, and the load and save of the `divx` row with the film's flags and stamp.
#include "Basic.h"
#include "FicheDivx.h"
#include "Dialogues.h"
#include "FicheSupport.h"

#include "SupportsTest.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;
using Dialogues::vbNo;
using Dialogues::vbYes;

namespace {

// The boxes in short: "HD", "HDL" (HD Light), "4K", "4KL" or "-", then the resolution code and
// the note.
QString etat(const QualiteDivx &q)
{
    // 4K is tested before HD, and each light flag is looked at only under its own box. So hd with
    // hdLight gives "HDL", while hdLight with neither main box ticked gives "-".
    QString boites = q.en4K ? (q.en4KLight ? QStringLiteral("4KL") : QStringLiteral("4K"))
                            : q.hd ? (q.hdLight ? QStringLiteral("HDL") : QStringLiteral("HD"))
                                   : QStringLiteral("-");
    // A 1080 record in HD with note 5 reads "HD r3 n5", the form used in the expected columns
    // below.
    return QStringLiteral("%1 r%2 n%3").arg(boites).arg(q.resolution).arg(q.note);
}

// Builds the starting state with the same tick methods as the form, so that the resolution and the
// light flags follow the rules of the boxes. "HDL" also starts with "HD", so it passes through two
// of the tests; "-" passes none and leaves a default record.
QualiteDivx depart(const QString &boites)
{
    QualiteDivx q;
    if (boites.startsWith(QLatin1String("HD")))
        q.cocheHD(true);
    if (boites.startsWith(QLatin1String("4K")))
        q.coche4K(true);
    // The main box has to be ticked first: a light box ticked without it stays off, as the row "HD
    // Light needs HD" shows.
    if (boites == QLatin1String("HDL"))
        q.cocheHDLight(true);
    if (boites == QLatin1String("4KL"))
        q.coche4KLight(true);
    // Ticking HD or 4K sets the note to 5. It is put back to 3 here so that a 5 in the result can
    // only come from a tag read in the name.
    q.note = 3;
    return q;
}

// The `divx` row of a title as "colonne=valeur" texts of the columns asked.
QStringList ligneDivx(const QString &titre, const QStringList &colonnes)
{
    QStringList r;
    // The title is bound as a parameter, so a title with an apostrophe needs no escaping. Only the
    // first row found is read.
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"),
                                       Dao::RecordsetType::Snapshot, {titre});
    // A missing row gets its own text, which no "colonne=valeur" can be mistaken for. The row "no
    // file, no" of nouvelleFiche expects it.
    if (rs->eof())
        return {QStringLiteral("<aucune>")};
    for (const QString &c : colonnes) {
        const cv::Value v = rs->value(c);
        // A null is written "<null>" so that it differs from an empty text, which gives
        // "d_ficname=" with nothing after the sign.
        r << c + QLatin1Char('=') + (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return r;
}

// Films A, B, C ... each with a record in the folder of its rank.
void ouvreDossiers(const QStringList &dossiers)
{
    // The titles go up with the rank, which is what lets dossiersDivx() give the folders back in
    // the order of this list: five folders make the films A to E.
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            for (int i = 0; i < dossiers.size(); ++i) {
                const QString t(QChar(u'A' + i));
                b.film(t, {{"divx", "1"}}).divx(t, {{"d_path", dossiers.at(i)}});
            }
        },
        QStringLiteral("A"));
}

QStringList dossiersDivx()
{
    // Sorted by title and not by row order, so that the result can be compared place by place with
    // the list given to ouvreDossiers().
    QStringList r;
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT d_path FROM divx ORDER BY d_titre"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        r << rs->field(0).value().toString();
    return r;
}

// Counts the places where the two lists differ, to check the number returned by the replace
// functions. Both lists need the same length, as `apres` is read with the indexes of `avant`. The
// comparison is exact: "E:\Films\" and "e:\Films\" count as a change.
int changes(const QStringList &avant, const QStringList &apres)
{
    int n = 0;
    for (int i = 0; i < avant.size(); ++i)
        n += avant.at(i) != apres.at(i);
    return n;
}

// ligneDivx() answers in the order of the columns asked, so the expected lists of
// qualiteGardee_data() have to follow this order.
const QStringList ColonnesQualite{QStringLiteral("d_aq"), QStringLiteral("hd"), QStringLiteral("hdLight"),
                                  QStringLiteral("en4K"), QStringLiteral("en4kLight")};

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once for each
// row. Q_OBJECT stands here in a .cpp file, so the generated moc file has to be included at the
// end, after the class.
class TestFicheDivx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, failed ones included, so a base opened by one row is
    // closed before the next one opens its own. It also runs after the tests that open no base.
    void cleanup() { cvtest::FermeSupports(); }

    void devineDepuisNom_data();
    void devineDepuisNom();
    void quatreKApresUnTagHD_data();
    void quatreKApresUnTagHD();
    void reglesQualite_data();
    void reglesQualite();
    void tailleDuFichier_data();
    void tailleDuFichier();
    void dossiers_data();
    void dossiers();
    void qualiteGardee_data();
    void qualiteGardee();
    void lectureHorsBornes();
    void nouvelleFiche_data();
    void nouvelleFiche();
    void dateAchat_data();
    void dateAchat();
    void refus_data();
    void refus();
    void multiTitres_data();
    void multiTitres();
    void remplaceDossier_data();
    void remplaceDossier();
    void prefixeDossier_data();
    void prefixeDossier();
};

// `avant` is the state given to depart(), whose note is 3. In `apres`, n5 therefore means that a
// tag ticked a box, and n3 that the name left the main boxes alone.
void TestFicheDivx::devineDepuisNom_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("langueAvant");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<int>("langue");
    // The language starts at 2 and not 0, so that the row shows it is kept and not reset when the
    // name says nothing of it.
    QTest::newRow("no tag keeps all") << "Alien.avi" << "HD" << 2 << "HD r3 n3" << 2;
    QTest::newRow("720") << "alien.720p.mkv" << "-" << 0 << "HD r2 n5" << 0;
    // The tags have an order of strength which does not depend on their place in the name: 720,
    // then 1080, then 4K. This row and the next put the losing tag first.
    QTest::newRow("720 wins over 1080") << "Alien.1080.720.mkv" << "-" << 0 << "HD r2 n5" << 0;
    QTest::newRow("1080 wins over 4K") << "Alien.4K.1080p.mkv" << "-" << 0 << "HD r3 n5" << 0;
    QTest::newRow("1080 from 4K") << "Alien.1080p.mkv" << "4K" << 0 << "HD r3 n5" << 0;
    QTest::newRow("HDR alone is 4K") << "Alien.HDR.mkv" << "-" << 0 << "4K r4 n5" << 0;
    QTest::newRow("2160 from HD Light") << "Alien.2160p.mkv" << "HDL" << 0 << "4K r4 n5" << 0;
    QTest::newRow("UHD lower case") << "alien.uhd.mkv" << "-" << 0 << "4K r4 n5" << 0;
    // "Light" by itself only refines a box already ticked: HD becomes HD Light, 4K becomes 4K
    // Light, and with no box it has no effect. The note stays 3 in the three rows.
    QTest::newRow("light with HD") << "Alien.Light.mkv" << "HD" << 0 << "HDL r3 n3" << 0;
    QTest::newRow("light with 4K") << "Alien.light.mkv" << "4K" << 0 << "4KL r4 n3" << 0;
    QTest::newRow("light alone ticks nothing") << "Alien.LIGHT.mkv" << "-" << 0 << "- r0 n3" << 0;
    // Written in one word with HD or 4K, the tag ticks the main box as well, hence n5. A
    // resolution in the same name still counts: the next row keeps 720, r2.
    QTest::newRow("HDLight ticks HD") << "Alien.HDLight.mkv" << "-" << 0 << "HDL r3 n5" << 0;
    QTest::newRow("720 HDLight") << "Alien.720p.HDLight.mkv" << "-" << 0 << "HDL r2 n5" << 0;
    QTest::newRow("4KLight") << "Alien.4KLight.mkv" << "-" << 0 << "4KL r4 n5" << 0;
    // HD survives a name without a tag but its light flag does not: the light flag follows the
    // last name read.
    QTest::newRow("no light unticks light") << "Alien.avi" << "HDL" << 0 << "HD r3 n3" << 0;
    QTest::newRow("VOSTFR") << "Alien.VOSTFR.avi" << "-" << 0 << "- r0 n3" << 3;
    // Starts from 2 so that the 0 expected can only come from the tag.
    QTest::newRow("TRUEFRENCH") << "Alien.TRUEFRENCH.avi" << "-" << 2 << "- r0 n3" << 0;
    QTest::newRow("MULTI over VOSTFR") << "Alien.VOSTFR.MULTI.avi" << "-" << 0 << "- r0 n3" << 1;
    // Both languages in one name give the same code 1 as MULTI. The two are found in either order,
    // in either case, and between blanks or dots, as the next row shows.
    QTest::newRow("FR EN") << "Alien FR EN.avi" << "-" << 0 << "- r0 n3" << 1;
    QTest::newRow("en.fr") << "alien.en.fr.avi" << "-" << 3 << "- r0 n3" << 1;
}

void TestFicheDivx::devineDepuisNom()
{
    QFETCH(QString, nom);
    QFETCH(QString, avant);
    QFETCH(int, langueAvant);
    QualiteDivx q = depart(avant);
    // DevineDepuisNom() reads and changes the language in place, so it needs a variable of its
    // own, set to the starting value.
    int langue = langueAvant;
    DevineDepuisNom(nom, q, langue);
    QTEST(etat(q), "apres");
    QTEST(langue, "langue");
}

// After an HD tag "4K UHD" can no longer be ticked, until "HD" is ticked again or a 4K tag is read.
void TestFicheDivx::quatreKApresUnTagHD_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<bool>("hdRecoche");
    QTest::addColumn<bool>("possible");
    QTest::addColumn<QString>("apresClic4K");
    // `possible` is read before the click on 4K, and `apresClic4K` after it. Where 4K is not
    // possible the click changes nothing, so the state stays that of the HD tag.
    QTest::newRow("1080") << QStringList{"Alien.1080p.mkv"} << false << false << "HD r3 n5";
    QTest::newRow("720 after 4K") << QStringList{"Alien.2160p.mkv", "Alien.720p.mkv"} << false << false << "HD r2 n5";
    QTest::newRow("a name without tag keeps it away") << QStringList{"Alien.1080p.mkv", "Alien.avi"} << false << false
                                                      << "HD r3 n5";
    QTest::newRow("a 4K tag gives it back") << QStringList{"Alien.720p.mkv", "Alien.UHD.mkv"} << false << true
                                            << "4K r4 n5";
    // The only row with `hdRecoche`: the same name as the first row, but the box is cleared and
    // ticked by hand before the click on 4K.
    QTest::newRow("HD ticked again gives it back") << QStringList{"Alien.1080p.mkv"} << true << true << "4K r4 n5";
    QTest::newRow("no tag at all") << QStringList{"Alien.avi"} << false << true << "4K r4 n5";
}

void TestFicheDivx::quatreKApresUnTagHD()
{
    QFETCH(QStringList, noms);
    QFETCH(bool, hdRecoche);
    QualiteDivx q;
    int langue = 0;
    // One record goes through all the names, as the ban on 4K has to last from one name to the
    // next. With a fresh record for each name, the row "a name without tag keeps it away" would
    // test nothing.
    for (const QString &nom : noms)
        DevineDepuisNom(nom, q, langue);
    if (hdRecoche) {
        // The box is already ticked by the tag, so it is cleared first to make the second call a
        // real tick.
        q.cocheHD(false);
        q.cocheHD(true);
    }
    QTEST(q.possible4K, "possible");
    // Called even when 4K is not possible, to check that the rule is kept by the record itself.
    q.coche4K(true);
    QTEST(etat(q), "apresClic4K");
}

// Each gesture is a box to tick, a box to untick when it starts with "-", or "r" and a resolution
// code. `image` is the name of the picture, and `possibles` the resolution codes still offered at
// the end.
void TestFicheDivx::reglesQualite_data()
{
    QTest::addColumn<QStringList>("gestes");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QList<int>>("possibles");
    QTest::newRow("HD") << QStringList{"HD"} << "HD r3 n5" << "divxhd" << QList<int>{1, 2, 3};
    // HD and 4K exclude each other, and the last one ticked wins with its own resolution: 2160
    // (r4) here, 1080 (r3) in the next row.
    QTest::newRow("4K over HD keeps 4K") << QStringList{"HD", "4K"} << "4K r4 n5" << "divx4k" << QList<int>{4};
    QTest::newRow("HD over 4K keeps HD") << QStringList{"4K", "HD"} << "HD r3 n5" << "divxhd" << QList<int>{1, 2, 3};
    // Here no box is left ticked, yet the picture is "divxhd" and not "divx": the picture does not
    // depend on the HD box alone.
    QTest::newRow("4K off: the HD resolutions offered, 1080 chosen") << QStringList{"4K", "-4K"} << "- r3 n5" << "divxhd"
                                                                 << QList<int>{1, 2, 3};
    // Unticking HD drops the light flag too. The resolution stays r3 although no resolution is
    // offered any more, and the picture goes back to "divx".
    QTest::newRow("HD off") << QStringList{"HD", "HDL", "-HD"} << "- r3 n5" << "divx" << QList<int>{};
    QTest::newRow("HD Light needs HD") << QStringList{"HDL"} << "- r0 n3" << "divx" << QList<int>{};
    QTest::newRow("4K Light") << QStringList{"4K", "4KL"} << "4KL r4 n5" << "divx4klight" << QList<int>{4};
    QTest::newRow("HD Light") << QStringList{"HD", "HDL"} << "HDL r3 n5" << "divxhdlight" << QList<int>{1, 2, 3};
    // The light flag belongs to its box: it is not carried over from HD to 4K, so the result is
    // "4K" and not "4KL".
    QTest::newRow("4K drops HD Light") << QStringList{"HD", "HDL", "4K"} << "4K r4 n5" << "divx4k" << QList<int>{4};
    QTest::newRow("480") << QStringList{"HD", "r1"} << "HD r1 n5" << "divxhd" << QList<int>{1, 2, 3};
}

void TestFicheDivx::reglesQualite()
{
    QFETCH(QStringList, gestes);
    QualiteDivx q;
    for (const QString &g : gestes) {
        const bool coche = !g.startsWith(QLatin1Char('-'));
        // The sign is removed before the comparison, so "-HD" and "HD" take the same branch and
        // differ only by `coche`. The last branch drops the "r" in its turn: "r1" chooses
        // resolution 1.
        const QString boite = coche ? g : g.mid(1);
        if (boite == QLatin1String("HD"))
            q.cocheHD(coche);
        else if (boite == QLatin1String("4K"))
            q.coche4K(coche);
        else if (boite == QLatin1String("HDL"))
            q.cocheHDLight(coche);
        else if (boite == QLatin1String("4KL"))
            q.coche4KLight(coche);
        else
            q.choisitResolution(boite.mid(1).toInt());
    }
    QTEST(etat(q), "apres");
    QTEST(q.image(), "image");
    QList<int> possibles;
    // The codes follow one another from R480 to R2160, so a simple loop asks for each of them, in
    // the rising order of the expected lists.
    for (int r = R480; r <= R2160; ++r)
        if (q.resolutionPossible(r))
            possibles << r;
    QTEST(possibles, "possibles");
}

void TestFicheDivx::tailleDuFichier_data()
{
    QTest::addColumn<qint64>("octets");
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << qint64(0) << "0 Octets";
    // `d_tfic` holds 10 characters: from 1000 bytes the size is given in Ko.
    QTest::newRow("999") << qint64(999) << "999 Octets";
    // 1000 / 1024 = 0.977, written with two decimals and a decimal comma.
    QTest::newRow("1000") << qint64(1000) << "0,98 Ko";
    // 1023 / 1024 = 0.999, which rounds to 1,00; the zeros after the comma are dropped. 1025 bytes
    // give 1.001 and the same text.
    QTest::newRow("1023") << qint64(1023) << "1 Ko";
    QTest::newRow("1024") << qint64(1024) << "1 Ko";
    QTest::newRow("1025") << qint64(1025) << "1 Ko";
    // 1048575 / 1024 = 1023.999 rounds to 1024. The unit is chosen from the size in bytes before
    // the rounding, so the text stays in Ko and does not become "1 Mo".
    QTest::newRow("1 Mo less 1") << qint64(1024 * 1024 - 1) << "1024 Ko";
    QTest::newRow("1 Mo") << qint64(1024 * 1024) << "1 Mo";
    QTest::newRow("700 Mo") << qint64(700) * 1024 * 1024 << "700 Mo";
    QTest::newRow("1 Go") << qint64(1024) * 1024 * 1024 << "1 Go";
    // 9 times 512 Mo makes 4831838208 bytes, more than a 32-bit int can hold, so the product has
    // to start from a qint64.
    QTest::newRow("4,5 Go") << qint64(9) * 512 * 1024 * 1024 << "4,5 Go";
    // A negative size stands for a file that is not created. Its text is the same as that of an
    // empty file.
    QTest::newRow("missing") << qint64(-1) << "0 Octets";
}

void TestFicheDivx::tailleDuFichier()
{
    QFETCH(qint64, octets);
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Alien.avi"));
    if (octets >= 0) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(octets)); // sparse: no disc space used
    }
    QTEST(TailleDuFichier(chemin), "texte");
}

// `stocke` is what the record keeps for the folder chosen, and `chemin` the path made again from
// it for the file "Alien.avi".
void TestFicheDivx::dossiers_data()
{
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("the video folder") << "/films/divx/" << "[Répertoires des DivX]" << "/films/divx/Alien.avi";
    // The comparison with the video folder ignores case and a missing last slash. The path then
    // comes from the setting, so it has the setting's case and not the typed one.
    QTest::newRow("other case, no slash") << "/FILMS/DivX" << "[Répertoires des DivX]" << "/films/divx/Alien.avi";
    QTest::newRow("a subfolder") << "/films/divx/SF/" << "/films/divx/SF/" << "/films/divx/SF/Alien.avi";
    QTest::newRow("elsewhere") << "/media/usb/" << "/media/usb/" << "/media/usb/Alien.avi";
    // The folder is stored untouched, drive letter included. Only the path made from it loses the
    // letter and turns the backslashes: "D:\Films\" gives "/Films/".
    QTest::newRow("windows folder") << "D:\\Films\\" << "D:\\Films\\" << "/Films/Alien.avi";
    // With no folder the name stands alone, without a leading slash that would point to the root.
    QTest::newRow("no folder") << "" << "" << "Alien.avi";
}

void TestFicheDivx::dossiers()
{
    QFETCH(QString, choisi);
    const QString repDivX = QStringLiteral("/films/divx/");
    const QString stocke = DossierStocke(choisi, repDivX);
    QTEST(stocke, "stocke");
    QTEST(CheminDuFichier(stocke, QStringLiteral("Alien.avi"), repDivX), "chemin");
    // The presence check finds the file behind "[Répertoires des DivX]".
    QTemporaryDir dir;
    // The unnamed QFile creates an empty file and closes it at the end of the statement, which is
    // enough for a presence check.
    QFile(dir.filePath(QStringLiteral("Alien.avi"))).open(QIODevice::WriteOnly);
    // The token is given in lower case on purpose, and the folder comes without a last slash: the
    // token has to be known in any case and the separator added.
    QVERIFY(QFile::exists(CheminDuFichier(QStringLiteral("[répertoires des divx]"), QStringLiteral("Alien.avi"),
                                          dir.path())));
    // A name stored on a system that ignores case: the file of another case.
    QTemporaryDir autre;
    QFile(autre.filePath(QStringLiteral("ALIEN.AVI"))).open(QIODevice::WriteOnly);
    // The name found on the disc is returned, not the one asked for, so that the path can be
    // opened where case matters.
    QCOMPARE(CheminDuFichier(autre.path(), QStringLiteral("Alien.avi"), repDivX), autre.filePath(QStringLiteral("ALIEN.AVI")));
}

// A stored quality is read and written back as it stands, the note included.
void TestFicheDivx::qualiteGardee_data()
{
    QTest::addColumn<cvtest::Champs>("stocke");
    QTest::addColumn<QString>("lu");
    QTest::addColumn<QStringList>("ecrit");
    // `hd` holds the resolution code and not a simple flag: 2 for 720, 3 for 1080, 0 when HD is
    // off. 4K has its own flag and leaves `hd` at 0.
    QTest::newRow("HD 720 note 2") << cvtest::Champs{{"d_aq", "2"}, {"hd", "2"}} << "HD r2 n2"
                                   << QStringList{"d_aq=2", "hd=2", "hdLight=0", "en4K=0", "en4kLight=0"};
    QTest::newRow("HD Light 1080 note 4") << cvtest::Champs{{"d_aq", "4"}, {"hd", "3"}, {"hdLight", "1"}} << "HDL r3 n4"
                                          << QStringList{"d_aq=4", "hd=3", "hdLight=1", "en4K=0", "en4kLight=0"};
    QTest::newRow("4K Light note 1")
        << cvtest::Champs{{"d_aq", "1"}, {"hd", "0"}, {"en4K", "1"}, {"en4kLight", "1"}} << "4KL r4 n1"
        << QStringList{"d_aq=1", "hd=0", "hdLight=0", "en4K=1", "en4kLight=1"};
    // A row with both boxes is read with the rule of the form, 4K winning, and the save then
    // writes hd=0. An untouched load and save can therefore change such a row.
    QTest::newRow("HD and 4K stored: 4K") << cvtest::Champs{{"d_aq", "3"}, {"hd", "3"}, {"en4K", "1"}} << "4K r4 n3"
                                          << QStringList{"d_aq=3", "hd=0", "hdLight=0", "en4K=1", "en4kLight=0"};
    QTest::newRow("light without HD dropped") << cvtest::Champs{{"d_aq", "3"}, {"hd", "0"}, {"hdLight", "1"}}
                                              << "- r0 n3"
                                              << QStringList{"d_aq=3", "hd=0", "hdLight=0", "en4K=0", "en4kLight=0"};
    // A null note is read as 5 and written as 5. A note out of range is treated otherwise:
    // lectureHorsBornes expects 3 for an 8.
    QTest::newRow("no note: 5") << cvtest::Champs{{"d_aq", cv::Value::null()}, {"hd", "0"}} << "- r0 n5"
                                << QStringList{"d_aq=5", "hd=0", "hdLight=0", "en4K=0", "en4kLight=0"};
}

void TestFicheDivx::qualiteGardee()
{
    QFETCH(cvtest::Champs, stocke);
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN")).divx(QStringLiteral("ALIEN"), stocke); },
                          QStringLiteral("ALIEN"));
    const auto f = LitDivx(*BaseFilms, QStringLiteral("ALIEN"));
    QVERIFY(f);
    QTEST(etat(f->qualite), "lu");
    Dialogues::Script script;
    // A successful save ends with a message, which needs an answer for the test to go on without a
    // user.
    script.parDefaut();
    QVERIFY(EnregistreDivx(*f).enregistre);
    QTEST(ligneDivx(QStringLiteral("ALIEN"), ColonnesQualite), "ecrit");
}

// Each value out of range falls back to a default of its own and the record is still read: disc
// types 7 and 9 become the 700 MB CD, language "x" becomes LangueVF, note 8 becomes 3 and
// resolution 7 becomes 1080. The valid number of discs, 2, is kept.
void TestFicheDivx::lectureHorsBornes()
{
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("ALIEN"))
                .divx(QStringLiteral("ALIEN"), {{"d_tcd1", 7}, {"d_nbcd", 2}, {"d_tcd2", 9}, {"d_vo", "x"},
                                                {"d_aq", "8"}, {"hd", "7"}, {"d_titre_dvd", "NUIT SF"}});
        },
        QStringLiteral("ALIEN"));
    const auto f = LitDivx(*BaseFilms, QStringLiteral("ALIEN"));
    QVERIFY(f);
    QCOMPARE(f->disque1, int(DisqueCD700));
    QCOMPARE(f->nbCd, 2);
    QCOMPARE(f->disque2, int(DisqueCD700));
    QCOMPARE(f->langue, int(LangueVF));
    QCOMPARE(f->titreDvd, QString()); // not on a multi-title disc
    QCOMPARE(etat(f->qualite), QStringLiteral("HD r3 n3"));
    // A title without a row gives an empty result, not a default record, so callers have to test
    // it before they use it.
    QVERIFY(!LitDivx(*BaseFilms, QStringLiteral("BRAZIL")));
}

void TestFicheDivx::nouvelleFiche_data()
{
    // `film` gives the starting columns of the film. `reponse` is the answer to the question asked
    // when there is no file name; 0 means that no question is expected.
    QTest::addColumn<cvtest::Champs>("film");
    QTest::addColumn<bool>("vuNouveau");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("enregistre");
    QTest::addColumn<QStringList>("ligne");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QString>("marque");
    const QStringList avi{"d_ficname=Alien.avi", "d_tfic=700 Mo", "hd=3", "d_nbcd=1", "d_tcd1=1", "d_aq=5"};
    QTest::newRow("with a file, seen") << cvtest::Champs{} << true << "Alien.avi" << 0 << true << avi
                                       << "divx=1 vu=1" << "DivX HD";
    QTest::newRow("not seen when asked") << cvtest::Champs{} << false << "Alien.avi" << 0 << true << avi
                                         << "divx=1 vu=0" << "DivX HD";
    // The option to mark as seen is off here, and the film keeps vu=1: the save can set the flag
    // but does not clear it.
    QTest::newRow("seen stays seen") << cvtest::Champs{{"vu", "1"}, {"divx", "1"}} << false << "Alien.avi" << 0
                                     << true << avi << "divx=1 vu=1" << "DivX HD";
    // The flag `divx` starts as null and still becomes 1. Without a tag read, the note is the 3 of
    // a new record and no resolution is stored.
    QTest::newRow("no file, yes") << cvtest::Champs{{"divx", cv::Value::null()}} << true << "" << int(vbYes) << true
                                  << QStringList{"d_ficname=", "d_tfic=", "hd=0", "d_nbcd=1", "d_tcd1=1", "d_aq=3"}
                                  << "divx=1 vu=1" << "DivX";
    QTest::newRow("no file, no") << cvtest::Champs{} << true << "" << int(vbNo) << false
                                 << QStringList{"<aucune>"} << "divx=0 vu=0" << "";
}

void TestFicheDivx::nouvelleFiche()
{
    QFETCH(cvtest::Champs, film);
    QFETCH(bool, vuNouveau);
    QFETCH(QString, fichier);
    QFETCH(int, reponse);
    cvtest::OuvreSupports([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN"), film).film(QStringLiteral("BRAZIL")); },
                          QStringLiteral("ALIEN"));
    // The save reads this option when it sets the film's `vu` flag, so it has to be set before the
    // save.
    VuNouveauSupport = vuNouveau;
    // The film must start without a row, or the save below would be an edit and not a creation.
    QVERIFY(!LitDivx(*BaseFilms, QStringLiteral("ALIEN")));
    FicheDivx f = FicheDivx::Nouvelle(QStringLiteral("ALIEN"));
    if (!fichier.isEmpty()) {
        // The blanks in front must not reach the base: the row expected has "d_ficname=Alien.avi".
        f.fichier = QStringLiteral("  ") + fichier;
        f.taille = QStringLiteral("700 Mo");
        int langue = f.langue;
        // The quality is guessed from a name with a 1080p tag, while the name saved has none. The
        // row then shows hd=3 and note 5, and the save keeps the quality of the record without
        // guessing it again.
        DevineDepuisNom(QStringLiteral("Alien.1080p.avi"), f.qualite, langue);
    }
    Dialogues::Script script;
    if (reponse != 0)
        script.repond(reponse);
    // After a "no" the save stops without a closing message, so no default answer is prepared.
    if (reponse != vbNo)
        script.parDefaut(); // the closing message
    const ResultatDivx r = EnregistreDivx(f);
    QTEST(r.enregistre, "enregistre");
    // An answer left over would mean that the question about the missing file was not asked.
    QCOMPARE(script.reponsesRestantes(), 0);
    // The mark that the records have changed follows the write: it stays false when the user gives
    // up.
    QCOMPARE(SupportsModifies, r.enregistre);
    QTEST(ligneDivx(QStringLiteral("ALIEN"), {"d_ficname", "d_tfic", "hd", "d_nbcd", "d_tcd1", "d_aq"}), "ligne");
    QTEST(QStringLiteral("divx=%1 vu=%2")
              .arg(cvtest::Valeur(QStringLiteral("SELECT divx FROM movie WHERE titre = 'ALIEN'")),
                   cvtest::Valeur(QStringLiteral("SELECT vu FROM movie WHERE titre = 'ALIEN'"))),
          "drapeaux");
    QTEST(cvtest::Valeur(QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'ALIEN'")), "marque");
    // The other film is untouched.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT divx FROM movie WHERE titre = 'BRAZIL'")), QStringLiteral("0"));
    if (r.enregistre) {
        QCOMPARE(script.questions().last().texte, QStringLiteral("Enregistrement terminé avec succès."));
        // A second save edits the same row.
        if (fichier.isEmpty())
            script.repond(vbYes);
        // A record still without a file name brings the same question again, so its "yes" has to
        // be prepared before this default answer for the message.
        script.parDefaut();
        QVERIFY(EnregistreDivx(*LitDivx(*BaseFilms, QStringLiteral("ALIEN"))).enregistre);
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM divx")), QStringLiteral("1"));
    }
}

void TestFicheDivx::dateAchat_data()
{
    QTest::addColumn<QString>("achat");
    QTest::addColumn<QString>("d_dt");
    QTest::addColumn<QString>("dtajout");
    // The program's stamps count local seconds, whatever the time zone.
    const auto secondes = [](QDate d) { return QString::number(Basic::Horodatage(QDateTime(d, QTime(0, 0)))); };
    QTest::newRow("day") << "15/03/2005" << "15/03/2005" << secondes(QDate(2005, 3, 15));
    // A month without a day counts as its first day for the stamp, while the text typed is kept as
    // it is.
    QTest::newRow("month and year") << "Mars 2005" << "Mars 2005" << secondes(QDate(2005, 3, 1));
    // This row has no fixed result: `d_dt` holds the date format and `dtajout` a marker, both used
    // in the last part of the test.
    QTest::newRow("blank: today") << "  " << QStringLiteral("dd/MM/yyyy") << QStringLiteral("aujourd'hui");
    // 123 is the stamp put in the row beforehand. A text that is no date is stored, but leaves
    // this stamp alone.
    QTest::newRow("no date keeps seconds") << "un jour" << "un jour" << "123";
}

void TestFicheDivx::dateAchat()
{
    QFETCH(QString, achat);
    cvtest::OuvreSupports([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN")).divx(QStringLiteral("ALIEN"), {{"dtajout", "123"}}); },
                          QStringLiteral("ALIEN"));
    FicheDivx f = *LitDivx(*BaseFilms, QStringLiteral("ALIEN"));
    f.achat = achat;
    Dialogues::Script script;
    script.parDefaut();
    // The date is taken before and after the save, as the save reads the clock in between.
    const QDate avant = QDate::currentDate();
    QVERIFY(EnregistreDivx(f).enregistre);
    const QDate apres = QDate::currentDate();
    const QString dt = cvtest::Valeur(QStringLiteral("SELECT d_dt FROM divx"));
    const QString ajout = cvtest::Valeur(QStringLiteral("SELECT dtajout FROM divx"));
    QFETCH(QString, d_dt);
    QFETCH(QString, dtajout);
    if (dtajout != QLatin1String("aujourd'hui")) {
        QCOMPARE(dt, d_dt);
        QCOMPARE(ajout, dtajout);
        return;
    }
    // Today's date, either side of a midnight that may fall during the save; both fields of one day.
    const auto jour = [&](QDate d) {
        // `d_dt` serves as the format here. Both fields are compared with the same day, so a text
        // of one day with a stamp of the next is refused.
        return dt == d.toString(d_dt) && ajout == QString::number(Basic::Horodatage(QDateTime(d, QTime(0, 0))));
    };
    QVERIFY2(jour(avant) || jour(apres), qPrintable(dt + QLatin1Char(' ') + ajout));
}

// A refused save writes nothing and is told.
void TestFicheDivx::refus_data()
{
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QString>("titreCourant");
    QTest::newRow("read-only base") << true << "ALIEN";
    // The current title names a film that the base does not hold, while the row of ALIEN exists.
    // The save depends on the current film and not only on the record.
    QTest::newRow("film gone") << false << "BRAZIL";
}

void TestFicheDivx::refus()
{
    QFETCH(bool, lectureSeule);
    QFETCH(QString, titreCourant);
    cvtest::OuvreSupports([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN")).divx(QStringLiteral("ALIEN"), {{"d_aq", "2"}}); },
                          QStringLiteral("ALIEN"));
    // Changed after the base is opened and filled, so that the film and its row exist in the
    // read-only case too.
    BaseEnEcriture = !lectureSeule;
    TitreEnCours = titreCourant;
    FicheDivx f = *LitDivx(*BaseFilms, QStringLiteral("ALIEN"));
    // The stored note is 2, so a write that slipped through would show in the check of `d_aq`
    // below.
    f.qualite.note = 4;
    Dialogues::Script script;
    script.parDefaut();
    const ResultatDivx r = EnregistreDivx(f);
    QVERIFY(!r.enregistre);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, r.message);
    QVERIFY(!SupportsModifies);
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM divx")), QStringLiteral("1"));
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT d_aq FROM divx")), QStringLiteral("2"));
    // The film was created without its `divx` flag. It has to stay at 0, which shows that the
    // film's row is left alone as well as the `divx` row.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT divx FROM movie")), QStringLiteral("0"));
}

// A disc of multi-title video files holds 6 films: the current film ALIEN is put on disc
// "Séries" which holds `autres` other films (and ALIEN itself when `dejaDessus`).
void TestFicheDivx::multiTitres_data()
{
    QTest::addColumn<int>("autres");
    QTest::addColumn<bool>("dejaDessus");
    QTest::addColumn<QString>("label"); // the disc typed
    QTest::addColumn<QString>("refus"); // the message of a refusal, "" when saved
    QTest::addColumn<int>("films");     // films on the disc afterwards

    const QString plein = "Vous ne pouvez pas utiliser ce dvd multi-titres, il est déjà plein !!! (6 films maximum)";
    QTest::newRow("new disc") << 0 << false << "Nouveau" << "" << 1;
    // 5 films and ALIEN make 6, the limit itself, which is still allowed. The refusal starts when
    // 6 others are there.
    QTest::newRow("5 others: the sixth") << 5 << false << "Séries" << "" << 6;
    // The disc is found without regard to blanks or case, accented letters included, so "  SÉRIES
    // " joins the 5 films of "Séries".
    QTest::newRow("other case and blanks") << 5 << false << "  SÉRIES " << "" << 6;
    QTest::newRow("6 others: full") << 6 << false << "Séries" << plein << 6;
    QTest::newRow("7 others written elsewhere: full") << 7 << false << "Séries" << plein << 7;
    // ALIEN is one of the 6 films on the disc. It must not be counted against itself, or a film on
    // a full disc could no longer be saved.
    QTest::newRow("already on a disc of 6") << 5 << true << "Séries" << "" << 6;
    QTest::newRow("no disc named") << 2 << false << "  " << "Aucun DVD multi-titres de sélectionné !" << 2;
}

void TestFicheDivx::multiTitres()
{
    QFETCH(int, autres);
    QFETCH(bool, dejaDessus);
    QFETCH(QString, label);
    QFETCH(QString, refus);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("ALIEN"));
            if (dejaDessus)
                b.divx(QStringLiteral("ALIEN"), {{"d_titre_dvd", "Séries"}, {"d_tcd1", 3}});
            for (int i = 0; i < autres; ++i) {
                const QString t = QStringLiteral("FILM %1").arg(i);
                b.film(t, {{"divx", "1"}}).divx(t, {{"d_titre_dvd", "Séries"}, {"d_tcd1", 3}});
            }
            // A film on another disc, which must not be counted. It also makes sure that the list
            // of discs is never empty.
            b.film(QStringLiteral("ZARDOZ"), {{"divx", "1"}}).divx(QStringLiteral("ZARDOZ"), {{"d_titre_dvd", "Autre"}, {"d_tcd1", 3}});
        },
        QStringLiteral("ALIEN"));
    // Each disc is listed once, in order of name, however many films it holds. "Séries" appears
    // only when at least one film is on it.
    QCOMPARE(DisquesMultiTitres(*BaseFilms),
             autres > 0 || dejaDessus ? QStringList({"Autre", "Séries"}) : QStringList{"Autre"});
    FicheDivx f = dejaDessus ? *LitDivx(*BaseFilms, QStringLiteral("ALIEN")) : FicheDivx::Nouvelle(QStringLiteral("ALIEN"));
    f.fichier = QStringLiteral("Alien.avi");
    f.disque1 = DisqueMultiTitre;
    f.titreDvd = label;
    Dialogues::Script script;
    script.parDefaut();
    const ResultatDivx r = EnregistreDivx(f);
    QCOMPARE(r.enregistre, refus.isEmpty());
    if (!refus.isEmpty()) {
        QCOMPARE(r.message, refus);
        QCOMPARE(script.questions().first().titre, QStringLiteral("Informations DivX"));
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM divx WHERE d_titre = 'ALIEN'")),
                 dejaDessus ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        // Joins the disc type and the label in one text. The label is stored without its outer
        // blanks but in the case typed: "3|SÉRIES" and not "3|Séries".
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT d_tcd1 || '|' || d_titre_dvd FROM divx WHERE d_titre = 'ALIEN'")),
                 QStringLiteral("3|") + label.trimmed());
    }
    // With a blank label the count is made on "Séries", to show that its 2 films are still there
    // and that ALIEN did not join them.
    QTEST(int(FilmsDuDisque(*BaseFilms, label.trimmed().isEmpty() ? QStringLiteral("Séries") : label).size()), "films");
}

// The folder of a moved film folder, replaced in every record that holds it.
void TestFicheDivx::remplaceDossier_data()
{
    QTest::addColumn<QString>("origine");
    QTest::addColumn<QList<int>>("reponses"); // the two questions
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("dossiers"); // d_path of A to E afterwards

    // The first three folders differ only by case, which is why the question speaks of 3 records.
    // The other disc and the blank folder have to come through unchanged.
    const QStringList avant{"D:\\Films\\", "d:\\films\\", "D:\\Films\\", "E:\\Autres\\", ""};
    const QStringList apres{"/mnt/films/", "/mnt/films/", "/mnt/films/", "E:\\Autres\\", ""};
    const QString question = "Voulez-vous remplacer le dossier d'origine : \n   D:\\Films\\\npar celui-ci : \n   /mnt/films/"
                             "\n\npour les 3 supports ayant le même dossier d'origine ?";
    const QString sur = "Attention cette opération est irréversible !\n\nÊtes-vous sûr ?";
    QTest::newRow("three records, case ignored") << "D:\\Films\\" << QList<int>{vbYes, vbYes} << false
                                                 << QStringList{question, sur, "Mise à jour effectuée !"} << apres;
    // A "no" to either question ends the operation at once: no later message appears and the
    // folders stay as they were.
    QTest::newRow("first question: no") << "D:\\Films\\" << QList<int>{vbNo} << false << QStringList{question} << avant;
    QTest::newRow("second question: no") << "D:\\Films\\" << QList<int>{vbYes, vbNo} << false << QStringList{question, sur}
                                         << avant;
    // With a single record the question has another wording, without a number.
    QTest::newRow("one record") << "E:\\Autres\\" << QList<int>{vbYes, vbYes} << false
                                << QStringList{"Voulez-vous remplacer le dossier d'origine : \n   E:\\Autres\\\npar celui-ci : \n"
                                               "   /mnt/films/\n\npour le support ayant le même dossier d'origine ?",
                                               sur, "Mise à jour effectuée !"}
                                << QStringList{"D:\\Films\\", "d:\\films\\", "D:\\Films\\", "/mnt/films/", ""};
    // A new record has no folder: the records without a file never take the new one.
    QTest::newRow("blank origin") << "" << QList<int>{} << false << QStringList{"Aucun support à mettre à jour !"} << avant;
    QTest::newRow("unknown folder") << "F:\\" << QList<int>{} << false << QStringList{"Aucun support à mettre à jour !"} << avant;
    // The refusal comes before the questions, so the user is not asked to confirm something that
    // cannot be done.
    QTest::newRow("read-only base") << "D:\\Films\\" << QList<int>{} << true
                                    << QStringList{"La base est ouverte en lecture seule : le dossier n'est pas remplacé."} << avant;
}

void TestFicheDivx::remplaceDossier()
{
    QFETCH(QString, origine);
    QFETCH(QList<int>, reponses);
    QFETCH(bool, lectureSeule);
    QFETCH(QStringList, dossiers);
    // The same list as in the data function. The two have to be changed together, as the rows
    // where nothing is replaced expect it back.
    const QStringList avant{"D:\\Films\\", "d:\\films\\", "D:\\Films\\", "E:\\Autres\\", ""};
    ouvreDossiers(avant);
    BaseEnEcriture = !lectureSeule;
    Dialogues::Script script;
    // The answers are queued in the order of the questions. The default one set after them serves
    // for the closing or refusal message.
    for (int r : reponses)
        script.repond(r);
    script.parDefaut();
    // The new folder is given with blanks around it; the folders and the question expected hold it
    // without them.
    const int faits = RemplaceDossier(origine, QStringLiteral("  /mnt/films/ "));
    QStringList textes;
    for (const auto &q : script.questions()) {
        textes << q.texte;
        QCOMPARE(q.titre, QStringLiteral("Remplacement du dossier du fichier"));
    }
    QTEST(textes, "questions");
    QCOMPARE(dossiersDivx(), dossiers);
    // The value returned is the number of records changed, so it has to be 0 after a refusal or a
    // "no".
    QCOMPARE(faits, changes(avant, dossiers));
}

void TestFicheDivx::prefixeDossier_data()
{
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QStringList>("dossiers");

    // Only the start of the folder is replaced: "e:\Séries\" becomes "F:\Séries\", and the rest
    // keeps its case and accents.
    QTest::newRow("drive letter, case ignored") << "E:" << "F:"
                                                << QStringList{"F:\\Films\\", "F:\\Séries\\", "D:\\Films\\",
                                                               "[Répertoires des DivX]", ""};
    // The prefix may be a whole folder. "e:\Séries\" shares only the drive with it and is left
    // alone.
    QTest::newRow("folder to a mount point") << "e:\\films\\" << "/media/disque/films/"
                                             << QStringList{"/media/disque/films/", "e:\\Séries\\", "D:\\Films\\",
                                                            "[Répertoires des DivX]", ""};
    // Old and new are compared without case, so "E:" to "e:" counts as no change: the drive
    // letters are not rewritten and the number returned is 0.
    QTest::newRow("same folder: nothing") << "E:" << "e:"
                                          << QStringList{"E:\\Films\\", "e:\\Séries\\", "D:\\Films\\",
                                                         "[Répertoires des DivX]", ""};
    // Every folder starts with an empty text, so a blank prefix has to be turned away or "/mnt/"
    // would be put in front of them all.
    QTest::newRow("blank old folder: nothing") << " " << "/mnt/"
                                               << QStringList{"E:\\Films\\", "e:\\Séries\\", "D:\\Films\\",
                                                              "[Répertoires des DivX]", ""};
    // The token stands for the video folder and is no real path. Replacing its start would leave a
    // folder that no longer leads to that setting.
    QTest::newRow("the token is never a prefix") << "[Répertoires" << "/x"
                                                 << QStringList{"E:\\Films\\", "e:\\Séries\\", "D:\\Films\\",
                                                                "[Répertoires des DivX]", ""};
}

void TestFicheDivx::prefixeDossier()
{
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QStringList, dossiers);
    const QStringList avant{"E:\\Films\\", "e:\\Séries\\", "D:\\Films\\", "[Répertoires des DivX]", ""};
    ouvreDossiers(avant);
    // The base is passed in and no dialogue script is prepared, unlike for RemplaceDossier(): this
    // call replaces without a question.
    const int faits = RemplacePrefixeDossier(*BaseFilms, ancien, nouveau);
    QCOMPARE(dossiersDivx(), dossiers);
    QCOMPARE(faits, changes(avant, dossiers));
}

CV_TEST_MAIN(TestFicheDivx)
#include "tst_fichedivx.moc"

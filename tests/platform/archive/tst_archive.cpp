/*
 * Drives Archive over real files and judges its calls mainly by the message they return, where an
 * empty string means success. Good archives come from CreeArchive; doubtful ones are built with
 * libzip by Fabrique and, where a row asks for it, altered in place by Forge_. The tests share one
 * temporary folder, so a file left by one test is still there for the next; the bomb test takes a
 * folder of its own because it lists what remains in it. Each _data slot supplies the rows of the
 * slot it is named after.
 */
#include "Archive.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

// One-file archives: written under a temporary name and checked before they appear, read back
// by Info-ZIP, and opened for a restore only when they hold one plain file name.
class TestArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creeEtRelit();
    void niveauDeZip();
    void creationRefusee_data();
    void creationRefusee();
    void entreeUnique_data();
    void entreeUnique();
    void archiveEndommagee();
    void extractionGardeLaCibleSurErreur();
    void bombeRefuseeAvantEcriture_data();
    void bombeRefuseeAvantEcriture();
    void erreursEnFrancais_data();
    void erreursEnFrancais();

private:
    // Lives as long as the test object, so a name used by two tests is the same file. Tests that
    // reuse a name write the file anew first.
    QTemporaryDir m_dir;
    QString chemin(const QString &nom) const { return m_dir.filePath(nom); }
    static QString UnzipTest(const QString &archive);
    // An archive of the given entries (name, contents), written as any zip tool would.
    void Fabrique(const QString &archive, const QList<QPair<QByteArray, QByteArray>> &entrees);
};

// Gives an empty string when Info-ZIP accepts the archive, otherwise what it printed, so that a
// failing QCOMPARE shows the reason. The unzip program must be installed: when it cannot start,
// waitForFinished gives false and the "ne répond pas" text comes back.
QString TestArchive::UnzipTest(const QString &archive)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    if (!p.waitForFinished(30000))
        return QStringLiteral("unzip ne répond pas");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

void TestArchive::Fabrique(const QString &archive, const QList<QPair<QByteArray, QByteArray>> &entrees)
{
    // ZIP_CREATE opens an archive that is already there and adds to it. Rows of one test reuse the
    // same file name, so without this removal the entries of the row before would still be in the
    // archive.
    QFile::remove(archive);
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE, &err);
    QVERIFY(z);
    for (const auto &[nom, contenu] : entrees) {
        // The final 0 leaves the buffer with the caller, and libzip reads it when the archive is
        // closed. `contenu` refers into `entrees`, which outlives zip_close; a copy made inside
        // the loop would be gone by then.
        zip_source_t *s = zip_source_buffer(z, contenu.constData(), zip_uint64_t(contenu.size()), 0);
        QVERIFY(zip_file_add(z, nom.constData(), s, ZIP_FL_ENC_UTF_8) >= 0);
    }
    // Closing is what writes the archive to disk, so a failure to store the entries shows up here.
    QCOMPARE(zip_close(z), 0);
}

void TestArchive::creeEtRelit()
{
    const QString source = chemin(QStringLiteral("BDD_Films.mdb"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray contenu;
    // Gives "0;919;838;757;" and so on: only digits and semicolons, which deflate shrinks well.
    // The size check below depends on that.
    for (int i = 0; i < 20000; ++i)
        contenu += QByteArray::number(i * 7919 % 1000) + ';';
    f.write(contenu);
    f.close();

    const QString archive = chemin(QStringLiteral("BDD_Films_1700000000.sav"));
    QCOMPARE(Archive::CreeArchive(archive, source), QString());
    QCOMPARE(UnzipTest(archive), QString());
    // The source was given with its whole path, yet the entry bears the bare file name.
    QCOMPARE(Archive::Entrees(archive), QStringList{QStringLiteral("BDD_Films.mdb")});
    QVERIFY(QFileInfo(archive).size() < contenu.size()); // deflated
    QVERIFY(!QFile::exists(archive + QStringLiteral(".part")));

    const QString relu = chemin(QStringLiteral("relu.mdb"));
    QCOMPARE(Archive::ExtraitEntree(archive, QStringLiteral("BDD_Films.mdb"), relu), QString());
    QFile r(relu);
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(r.readAll(), contenu);
}

// A backup compresses at the level zip uses by default: the highest level takes three times
// as long on a large base for a few percent of size. The entry's header says which level
// wrote it (bits 1 and 2 of its flags: 0 normal, 1 maximum, 2 fast, 3 fastest).
void TestArchive::niveauDeZip()
{
    const QString source = chemin(QStringLiteral("BDD_Niveau.mdb"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 50000; ++i)
        f.write(QByteArray::number(i * 7919 % 100003) + ';');
    f.close();
    const QString archive = chemin(QStringLiteral("BDD_Niveau_1700000000.sav"));
    QCOMPARE(Archive::CreeArchive(archive, source), QString());
    QFile a(archive);
    QVERIFY(a.open(QIODevice::ReadOnly));
    // A local file header has 30 fixed bytes before the entry's name, and the flags are at offsets
    // 6 and 7 of it.
    const QByteArray entete = a.read(30);
    QVERIFY(entete.startsWith("PK\x03\x04"));
    // The flags are stored low byte first. The casts matter where char is signed: a byte of 0x80
    // or more would otherwise spread its sign over the upper bits. Bytes 02 00 give 2, and (2 >>
    // 1) & 3 is 1, the maximum level; the test wants 0.
    const int drapeaux = uchar(entete.at(6)) | uchar(entete.at(7)) << 8;
    QCOMPARE((drapeaux >> 1) & 3, 0);
    QCOMPARE(UnzipTest(archive), QString());
}

void TestArchive::creationRefusee_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("archive");
    QTest::newRow("missing file") << QStringLiteral("absent.mdb") << QStringLiteral("a_1.sav");
    // Source and archive are the same existing file, so the refusal also keeps the base from being
    // overwritten by its own backup.
    QTest::newRow("archive already there") << QStringLiteral("present.mdb") << QStringLiteral("present.mdb");
    QTest::newRow("folder of the archive missing") << QStringLiteral("present.mdb") << QStringLiteral("nulle/part/a_1.sav");
}

void TestArchive::creationRefusee()
{
    QFETCH(QString, source);
    QFETCH(QString, archive);
    QFile f(chemin(QStringLiteral("present.mdb")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("base");
    f.close();
    // The names are listed before and after the refused call, so a partly written archive left in
    // the folder fails the row. The base is written first, to be in both lists.
    const QStringList avant = QDir(m_dir.path()).entryList(QDir::Files);
    QVERIFY(!Archive::CreeArchive(chemin(archive), chemin(source)).isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), avant);
}

void TestArchive::entreeUnique_data()
{
    QTest::addColumn<QList<QByteArray>>("noms");
    QTest::addColumn<bool>("accepte");
    // Where this column is empty, the test checks the verdict and that the message stays on one
    // line, not how the name is shown.
    QTest::addColumn<QString>("montre"); // the name as the refusal shows it, when it is told
    QTest::newRow("one plain name") << QList<QByteArray>{"BDD_Films.mdb"} << true << QString();
    QTest::newRow("parent folder") << QList<QByteArray>{"../BDD_Films.mdb"} << false << QStringLiteral("../BDD_Films.mdb");
    QTest::newRow("parent alone") << QList<QByteArray>{".."} << false << QString();
    QTest::newRow("folder part") << QList<QByteArray>{"Data/BDD_Films.mdb"} << false << QString();
    QTest::newRow("Windows folder part") << QList<QByteArray>{"Data\\BDD_Films.mdb"} << false << QString();
    QTest::newRow("absolute path") << QList<QByteArray>{"/etc/BDD_Films.mdb"} << false << QString();
    QTest::newRow("drive letter") << QList<QByteArray>{"C:BDD_Films.mdb"} << false << QString();
    QTest::newRow("line break") << QList<QByteArray>{"BDD_Films\n.mdb"} << false << QStringLiteral("BDD_Films<U+000A>.mdb");
    QTest::newRow("carriage return at the end") << QList<QByteArray>{"BDD_Films.mdb\r"} << false << QStringLiteral("BDD_Films.mdb<U+000D>");
    QTest::newRow("tab") << QList<QByteArray>{"BDD\tFilms.mdb"} << false << QStringLiteral("BDD<U+0009>Films.mdb");
    QTest::newRow("bell") << QList<QByteArray>{"BDD_\x07Films.mdb"} << false << QString();
    QTest::newRow("delete character") << QList<QByteArray>{"BDD_Films\x7f.mdb"} << false << QStringLiteral("BDD_Films<U+007F>.mdb");
    QTest::newRow("accents and blanks") << QList<QByteArray>{"BDD_Films d'été.mdb"} << true << QString();
    // The literal is cut in two because "b" is a hexadecimal digit: written in one piece, the
    // escape \xae would run on into the name.
    QTest::newRow("direction override in a folder part")
        << QList<QByteArray>{"Data/BDD_\xe2\x80\xae" "bdm.smliF"} << false << QStringLiteral("Data/BDD_<U+202E>bdm.smliF");
    QTest::newRow("invisible mark in a parent folder")
        << QList<QByteArray>{"..\xe2\x80\x8f/BDD_Films.mdb"} << false << QStringLiteral("..<U+200F>/BDD_Films.mdb");
    QTest::newRow("two entries") << QList<QByteArray>{"BDD_A.mdb", "BDD_B.mdb"} << false << QString();
}

void TestArchive::entreeUnique()
{
    QFETCH(QList<QByteArray>, noms);
    QFETCH(bool, accepte);
    QFETCH(QString, montre);
    const QString archive = chemin(QStringLiteral("fabriquee.sav"));
    QList<QPair<QByteArray, QByteArray>> entrees;
    for (const QByteArray &n : noms)
        entrees.append({n, QByteArray("contenu")});
    Fabrique(archive, entrees);
    QString nom;
    const QString erreur = Archive::EntreeUnique(archive, &nom);
    // Works both ways: an accepted archive must give no message and a refused one must give some.
    // The name is looked at only when the archive is accepted.
    QCOMPARE(erreur.isEmpty(), accepte);
    if (accepte)
        QCOMPARE(nom, QString::fromUtf8(noms.first()));
    // The refusal reads on one line, whatever the name holds.
    QVERIFY2(!erreur.contains(QLatin1Char('\n')) && !erreur.contains(QLatin1Char('\r')) && !erreur.contains(QChar(0x07)),
             qPrintable(erreur));
    // The whole quoted phrase is searched for, so the name must appear complete and with its
    // invisible characters spelled out, as in 'BDD<U+0009>Films.mdb'.
    if (!montre.isEmpty())
        QVERIFY2(erreur.contains(QStringLiteral("refusé : '") + montre + QStringLiteral("'.")), qPrintable(erreur));
}

void TestArchive::archiveEndommagee()
{
    const QString archive = chemin(QStringLiteral("abimee.sav"));
    Fabrique(archive, {{"BDD_Films.mdb", QByteArray(4000, 'x') + QByteArray("fin")}});
    QCOMPARE(Archive::VerifieArchive(archive), QString());
    // One byte of the stored data changed: the CRC no longer matches.
    QFile f(archive);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray octets = f.readAll();
    // The first occurrence of the name is in the local header, as the central directory comes
    // after the data. Its 13 letters are skipped, then 5 more bytes, to land beyond the header and
    // not in a field of it.
    const qsizetype i = octets.indexOf("BDD_Films.mdb") + 13 + 5;
    // An exclusive or with a non-zero value changes the byte whatever it was, and the file keeps
    // its length.
    octets[i] = char(octets[i] ^ 0x55);
    f.seek(0);
    f.write(octets);
    f.close();
    QVERIFY(!Archive::VerifieArchive(archive).isEmpty());
    QVERIFY(!Archive::VerifieArchive(chemin(QStringLiteral("absente.sav"))).isEmpty());
}

void TestArchive::extractionGardeLaCibleSurErreur()
{
    const QString cible = chemin(QStringLiteral("cible.mdb"));
    QFile f(cible);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ancienne");
    f.close();
    const QString archive = chemin(QStringLiteral("autre.sav"));
    Fabrique(archive, {{"BDD_Films.mdb", "nouvelle"}});
    // The archive itself is good and only the entry asked for is absent, so the failure comes from
    // the look-up. The target must then keep its former contents.
    QVERIFY(!Archive::ExtraitEntree(archive, QStringLiteral("absente.mdb"), cible).isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ancienne"));
}

namespace {

// Writes `valeur` into a 32-bit field of the archive's first local header and of its central
// directory entry (offsets within each header), as a forged archive would have them.
void ChangeChamp(QByteArray &octets, int local, int central, quint32 valeur)
{
    // Writes the value low byte first, as zip stores its numbers: 3U << 30 is 0xC0000000 and
    // becomes 00 00 00 C0.
    const auto ecrit = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            octets[at + i] = char((valeur >> (8 * i)) & 0xFF);
    };
    // Both headers get the same value, so they still agree with each other. Both signatures must
    // be in the archive, since the offsets are counted from where they are found.
    ecrit(octets.indexOf(QByteArray("PK\x03\x04", 4)) + local);
    ecrit(octets.indexOf(QByteArray("PK\x01\x02", 4)) + central);
}

// What Forge_ does to a finished archive: nothing, announce 3 GB, announce half the true length,
// or announce a false CRC. The compressed data are left as they are in each case.
enum class Forge { Aucune, TailleAnnoncee3Go, TailleAnnonceeMoitie, CrcFaux };

// `taille` is the uncompressed length of the entry and counts only for TailleAnnonceeMoitie: with
// 1048576 bytes the headers then say 524288. The fields are replaced without moving anything, so
// writing from the start of the file covers it exactly.
void Forge_(const QString &archive, Forge forge, quint32 taille)
{
    if (forge == Forge::Aucune)
        return;
    QFile f(archive);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray octets = f.readAll();
    switch (forge) {
    case Forge::TailleAnnoncee3Go:
        ChangeChamp(octets, 22, 24, 3U << 30);
        break;
    case Forge::TailleAnnonceeMoitie:
        ChangeChamp(octets, 22, 24, taille / 2);
        break;
    case Forge::CrcFaux:
        ChangeChamp(octets, 14, 16, 0x12345678);
        break;
    case Forge::Aucune:
        break;
    }
    f.seek(0);
    QCOMPARE(f.write(octets), octets.size());
}

// Bytes that deflate hardly shrinks.
QByteArray Melange(qsizetype n)
{
    QByteArray octets(n, Qt::Uninitialized);
    // A fixed start gives the same bytes on every run. It must not be zero, for the shifts and
    // exclusive ors below would then give zero for ever.
    quint32 x = 2463534242U;
    for (qsizetype i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        octets[i] = char(x & 0xFF);
    }
    return octets;
}

} // namespace

// QTest needs the type known to Qt's meta-type system to carry it in a data column. The macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(Forge)

// An archive whose entry would fill the disk is refused from what it announces, before a byte
// of it is written; one that hides its length is stopped at what it announced.
void TestArchive::bombeRefuseeAvantEcriture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<Forge>("forge");
    QTest::addColumn<qint64>("tailleMax");
    QTest::addColumn<QString>("motif");
    // The real content is one megabyte of zeros and the headers claim 3221225472 bytes. The
    // claimed rate is extreme as well, yet the message expected is the one about length.
    QTest::newRow("3 GB announced in a few kilobytes") << QByteArray(1 << 20, '\0') << Forge::TailleAnnoncee3Go
                                                      << Archive::TailleMaxBase << "plus qu'une base de données";
    // Nothing is forged here: deflate packs zeros at up to about 1000 to 1, so 67108864 bytes fit
    // in some 65 kilobytes and the rate alone gives the entry away.
    QTest::newRow("64 MB of zeros, a bomb's rate") << QByteArray(64 << 20, '\0') << Forge::Aucune
                                                   << Archive::TailleMaxBase << "est suspecte";
    // Melange keeps the rate near 1 to 1, so neither the bound nor the rate stops the entry: the
    // data simply go on after the announced half.
    QTest::newRow("longer than announced") << Melange(1 << 20) << Forge::TailleAnnonceeMoitie << Archive::TailleMaxBase
                                           << "endommagée";
    QTest::newRow("larger than the caller's bound") << Melange(64 << 10) << Forge::Aucune << qint64(32 << 10)
                                                    << "plus qu'une base de données";
}

void TestArchive::bombeRefuseeAvantEcriture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(Forge, forge);
    QFETCH(qint64, tailleMax);
    QFETCH(QString, motif);
    // A folder of its own, so that the listing at the end can name exactly what may be left: the
    // archive.
    QTemporaryDir dossier;
    const QString archive = dossier.filePath(QStringLiteral("BDD_Films_1700000000.sav"));
    Fabrique(archive, {{"BDD_Films.mdb", contenu}});
    Forge_(archive, forge, quint32(contenu.size()));
    const qint64 tailleArchive = QFileInfo(archive).size();
    // The shift comes before the comparison, so the limit is 2097152 bytes: the archive itself
    // stays small whatever its entry holds or claims.
    QVERIFY(tailleArchive < 2 << 20);
    const QString cible = dossier.filePath(QStringLiteral("BDD_Films_restauration.mdb"));
    const QString erreur = Archive::ExtraitEntree(archive, QStringLiteral("BDD_Films.mdb"), cible, tailleMax);
    QVERIFY2(erreur.contains(motif), qPrintable(erreur));
    // Hidden files are listed too, so that neither the target nor a temporary file under a dotted
    // name goes unnoticed.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archive).fileName()});
}

// libzip's own English texts never reach the user.
void TestArchive::erreursEnFrancais_data()
{
    QTest::addColumn<QByteArray>("fichier"); // empty: a real archive, then forged
    QTest::addColumn<Forge>("forge");
    QTest::addColumn<QString>("motif");
    QTest::newRow("not an archive") << QByteArray("ceci n'est pas une archive, seulement du texte\n") << Forge::Aucune
                                    << "ce n'est pas une archive zip";
    QTest::newRow("wrong CRC") << QByteArray() << Forge::CrcFaux << "somme de contrôle (CRC) incorrecte";
}

void TestArchive::erreursEnFrancais()
{
    QFETCH(QByteArray, fichier);
    QFETCH(Forge, forge);
    QFETCH(QString, motif);
    const QString archive = chemin(QStringLiteral("en_francais.sav"));
    // The forge decides the branch, not the contents: without one, the row's bytes are the file.
    // `f` is closed, and so flushed, at the end of its block, before Archive reads the file.
    if (forge == Forge::Aucune) {
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(fichier);
    } else {
        Fabrique(archive, {{"BDD_Films.mdb", Melange(5000)}});
        Forge_(archive, forge, 5000);
    }
    const QString cible = chemin(QStringLiteral("extraite.mdb"));
    // Checking and extracting must both give the French reason, and the extraction must leave no
    // target behind.
    const QStringList erreurs{Archive::VerifieArchive(archive), Archive::ExtraitEntree(archive, QStringLiteral("BDD_Films.mdb"), cible)};
    for (const QString &erreur : erreurs) {
        QVERIFY(!erreur.isEmpty());
        QVERIFY2(erreur.contains(motif), qPrintable(erreur));
        // Fragments of typical English library texts. The search minds the letter case, so "Read"
        // does not hit a word that merely contains "read".
        for (const char *anglais : {"error", "Not a", "archive inconsistent", "No such", "Can't", "Read"})
            QVERIFY2(!erreur.contains(QLatin1String(anglais)), qPrintable(erreur));
    }
    QVERIFY(!QFile::exists(cible));
}

CV_TEST_MAIN(TestArchive)
#include "tst_archive.moc"

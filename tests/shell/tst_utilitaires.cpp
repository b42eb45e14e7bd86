/*
 * Checks the shell's utility functions, from mail links and system names to folder choice, file
 * listing, folder deletion and the picture store. Most checks come in pairs: a function ending in
 * _data fills a table, and its partner runs once per row, fetching the columns by the names and
 * types declared there. The deletion tests set the global folder RepUtilisateur before calling
 * SupprimeDossier, whose answer depends on where the path really leads. The last test also draws
 * the pictures on one sheet and saves it to disk.
 */
#include "ChoixDossier.h"
#include "Courriel.h"
#include "Dialogues.h"
#include "Fichiers.h"
#include "FrmPays.h"
#include "Pictures.h"
#include "ShellTest.h"
#include "Systeme.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace Dialogues;

class TestUtilitaires : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lienMail_data();
    void lienMail();
    void versionSysteme_data();
    void versionSysteme();
    void choixDossier_data();
    void choixDossier();
    void lecteurExiste_data();
    void lecteurExiste();
    void dossiersSysteme();
    void listeFichiers();
    void suppressionDossier_data();
    void suppressionDossier();
    void suppressionHorsDossiersRefusee();
    void magasinImages_data();
    void magasinImages();
    void ressources();
};

void TestUtilitaires::lienMail_data()
{
    QTest::addColumn<QString>("copie");
    QTest::addColumn<QString>("cachee");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<QString>("lien");
    const QString a = QStringLiteral("mailto:support@cinaria.example");
    QTest::newRow("recipient only") << "" << "" << "" << "" << a;
    QTest::newRow("recipient and body") << "" << "" << "" << "Bonjour" << a + "?Body=Bonjour";
    // The first field present follows a question mark and the later ones an ampersand. The at sign
    // of a copy address becomes %40, while the recipient's own stays as it is.
    QTest::newRow("every field, in order") << "cc@x.example" << "bcc@x.example" << "Sujet" << "Texte"
                                           << a + "?CC=cc%40x.example&BCC=bcc%40x.example&Subject=Sujet&Body=Texte";
    QTest::newRow("ampersand cannot open a field") << "" << "" << "Films & musiques" << ""
                                                   << a + "?Subject=Films%20%26%20musiques";
    // The percent sign has to be escaped once and not twice: d%e gives d%25e, whereas escaping it
    // after the other characters would turn %3D into %253D.
    QTest::newRow("reserved characters escaped") << "" << "" << "a=b?c#d%e+f" << ""
                                                 << a + "?Subject=a%3Db%3Fc%23d%25e%2Bf";
    QTest::newRow("accents in UTF-8") << "" << "" << "" << "Expéditeur" << a + "?Body=Exp%C3%A9diteur";
    // A lone LF and a CR LF pair both end as %0D%0A, so the CR already there must not be doubled.
    QTest::newRow("line ends as CR LF") << "" << "" << "" << "un\ndeux\r\ntrois" << a + "?Body=un%0D%0Adeux%0D%0Atrois";
}

void TestUtilitaires::lienMail()
{
    QFETCH(QString, copie);
    QFETCH(QString, cachee);
    QFETCH(QString, sujet);
    QFETCH(QString, corps);
    QFETCH(QString, lien);
    QCOMPARE(cleCNRA::LienMail(QStringLiteral("support@cinaria.example"), copie, cachee, sujet, corps), lien);
}

void TestUtilitaires::versionSysteme_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("architecture");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("64-bit") << "Debian GNU/Linux 12 (bookworm)" << "x86_64" << "Debian GNU/Linux 12 (bookworm) (64 Bits)";
    QTest::newRow("32-bit") << "Debian GNU/Linux 12 (bookworm)" << "i386" << "Debian GNU/Linux 12 (bookworm) (32 Bits)";
    QTest::newRow("arm 64") << "Ubuntu 24.04" << "arm64" << "Ubuntu 24.04 (64 Bits)";
    // With no architecture the bracketed suffix goes away altogether; with no name, the next row,
    // the architecture is ignored.
    QTest::newRow("unknown architecture") << "Fedora 40" << "" << "Fedora 40";
    QTest::newRow("unknown system") << "" << "x86_64" << "Inconnue";
}

void TestUtilitaires::versionSysteme()
{
    QFETCH(QString, nom);
    QFETCH(QString, architecture);
    QFETCH(QString, attendu);
    QCOMPARE(cleCNRA::VersionSysteme(nom, architecture), attendu);
    // The overload without arguments has no input to compare with and its text may differ between
    // machines, so only its presence is checked.
    QVERIFY(!cleCNRA::VersionSysteme().isEmpty());
}

void TestUtilitaires::choixDossier_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<bool>("annule");
    QTest::addColumn<QString>("attendu");
    // The data function runs once before the first row, so this folder is there for them all. Its
    // path already ends in a slash, which chopped(1) takes off for the first row.
    const QString d = shelltest::DossierVide(QStringLiteral("Choix"));
    QTest::newRow("folder gets its final slash") << d.chopped(1) << false << d;
    QTest::newRow("slash not doubled") << d << false << d;
    QTest::newRow("root stays as it is") << "/" << false << "/";
    // Cancelling and naming a folder that does not exist both give an empty string, so a caller
    // can't tell one from the other.
    QTest::newRow("cancelled") << "" << true << "";
    QTest::newRow("not a folder") << d + "absent" << false << "";
}

void TestUtilitaires::choixDossier()
{
    QFETCH(QString, reponse);
    QFETCH(bool, annule);
    QFETCH(QString, attendu);
    // The answer is queued before the call, because ChoisitDossier returns only once its question
    // has been answered. The script then keeps the questions asked, whose title and default are
    // checked below.
    Script script;
    if (annule)
        script.annule();
    else
        script.repondTexte(reponse);
    QCOMPARE(mBrowseFoler::ChoisitDossier(nullptr, QStringLiteral("Sélectionnez le répertoire des Musiques"),
                                          QStringLiteral("/tmp")),
             attendu);
    QCOMPARE(script.questions().constFirst().titre, QStringLiteral("Sélectionnez le répertoire des Musiques"));
    QCOMPARE(script.questions().constFirst().defaut, QStringLiteral("/tmp"));
}

void TestUtilitaires::lecteurExiste_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<bool>("existe");
    QTest::newRow("mounted volume") << "/media/CDROM" << true;
    QTest::newRow("without regard to case") << "/media/cdrom" << true;
    QTest::newRow("absent volume") << "/media/usb" << false;
    QTest::newRow("empty text is always found") << "" << true;
}

void TestUtilitaires::lecteurExiste()
{
    QFETCH(QString, lecteur);
    QFETCH(bool, existe);
    // A fixed list replaces the machine's volumes, which makes the rows give the same result
    // everywhere. /media/cdrom has to match /media/CDROM in it.
    const QStringList volumes{QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/media/CDROM")};
    QCOMPARE(mBrowseFoler::LecteurExiste(lecteur, volumes), existe);
    // On the machine itself: any volume the system reports is found (a chroot reports none).
    const QList<QStorageInfo> montes = QStorageInfo::mountedVolumes();
    if (!montes.isEmpty())
        QVERIFY(mBrowseFoler::LecteurExiste(montes.constFirst().rootPath()));
}

void TestUtilitaires::dossiersSysteme()
{
    QCOMPARE(mBrowseFoler::DossierSysteme(QStringLiteral("RepUser")), Systeme::DossierDocuments() + QLatin1Char('/'));
    QCOMPARE(mBrowseFoler::DossierSysteme(QStringLiteral("reppublic")),
             Systeme::DossierDocumentsPartages() + QLatin1Char('/'));
    QCOMPARE(mBrowseFoler::DossierSysteme(QStringLiteral("ProgramFiles")), Systeme::DossierProgramme() + QLatin1Char('/'));
    // The desktop of the test's home does not exist: no message ever stands in for a path.
    const QString bureau = mBrowseFoler::DossierSysteme(QStringLiteral("Bureau"));
    QVERIFY(bureau.isEmpty() || QFileInfo(bureau).isDir());
    QVERIFY(!bureau.contains(QLatin1String("Folder")));
}

void TestUtilitaires::listeFichiers()
{
    const QString d = shelltest::DossierVide(QStringLiteral("Images"));
    for (const char *f : {"b.jpg", "a.JPG", "c.bmp", "d.png"}) {
        QFile fichier(d + QLatin1String(f));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    // A folder whose name fits the pattern is listed and counted like a file.
    QDir().mkpath(d + QStringLiteral("dossier.jpg"));
    QListWidget liste;
    // An entry put in beforehand shows that the calls append to the list and do not clear it.
    liste.addItem(QStringLiteral("déjà là"));
    QCOMPARE(FilesModule::ListeFichiers(d, QStringLiteral("*.gif"), &liste), 0L);
    QCOMPARE(liste.count(), 1);
    const long jpeg = FilesModule::ListeFichiers(d, QStringLiteral("*.jpg"), &liste);
    const long bmp = FilesModule::ListeFichiers(d, QStringLiteral("*.bmp"), &liste);
    QCOMPARE(jpeg, 3L);
    QCOMPARE(bmp, 1L);
    QCOMPARE(liste.count(), 1 + jpeg + bmp);
    QStringList noms;
    for (int i = 0; i < liste.count(); ++i)
        noms << liste.item(i)->text();
    // Names are sorted within one call only. c.bmp stays after dossier.jpg because its pattern was
    // asked for later.
    QCOMPARE(noms, (QStringList{QStringLiteral("déjà là"), QStringLiteral("a.JPG"), QStringLiteral("b.jpg"),
                                QStringLiteral("dossier.jpg"), QStringLiteral("c.bmp")}));
}

void TestUtilitaires::suppressionDossier_data()
{
    QTest::addColumn<bool>("barreFinale");
    QTest::newRow("without final slash") << false;
    QTest::newRow("with final slash") << true;
}

void TestUtilitaires::suppressionDossier()
{
    QFETCH(bool, barreFinale);
    Videotheque::RepUtilisateur = shelltest::DossierVide(QStringLiteral("Cinaria Velta"));
    const QString d = Videotheque::RepUtilisateur + QStringLiteral("temp/cnravmc");
    QDir().mkpath(d + QStringLiteral("/sous/dossier"));
    QFile lecture(d + QStringLiteral("/sous/lecture.txt"));
    QVERIFY(lecture.open(QIODevice::WriteOnly));
    lecture.close();
    lecture.setPermissions(QFileDevice::ReadOwner);
    // Removing an entry needs write permission on the folder that holds it, so the function has to
    // give that back to sous before it can empty it. The permissions are taken away last, once the
    // contents are written. A run as root isn't held back by them.
    QFile::setPermissions(d + QStringLiteral("/sous"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const QString chemin = barreFinale ? d + QLatin1Char('/') : d;
    QVERIFY(FilesModule::SupprimeDossier(chemin));
    QVERIFY(!QFileInfo::exists(d));
    // The second call finds nothing to delete and reports false, so true means that a folder was
    // really removed.
    QVERIFY2(!FilesModule::SupprimeDossier(chemin), "a folder that does not exist");
}

void TestUtilitaires::suppressionHorsDossiersRefusee()
{
    Videotheque::RepUtilisateur = shelltest::DossierVide(QStringLiteral("Cinaria Velta"));
    Videotheque::RepPartage = shelltest::DossierVide(QStringLiteral("Partage"));
    const QString dehors = shelltest::DossierVide(QStringLiteral("Dehors"));
    QFile f(dehors + QStringLiteral("garde.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(!FilesModule::SupprimeDossier(dehors));
    QVERIFY(QFile::exists(dehors + QStringLiteral("garde.txt")));
    QVERIFY2(!FilesModule::SupprimeDossier(Videotheque::RepUtilisateur), "the user folder itself is kept");
    // This path begins with the user folder but climbs out of it, so comparing the start of the
    // text would accept it. It has to be resolved first.
    QVERIFY(!FilesModule::SupprimeDossier(Videotheque::RepUtilisateur + QStringLiteral("../Dehors")));
    QVERIFY(QFile::exists(dehors + QStringLiteral("garde.txt")));
    // A link inside the user folder towards another folder is not followed.
    QVERIFY(QFile::link(dehors, Videotheque::RepUtilisateur + QStringLiteral("lien")));
    QVERIFY(!FilesModule::SupprimeDossier(Videotheque::RepUtilisateur + QStringLiteral("lien")));
    QVERIFY(QFile::exists(dehors + QStringLiteral("garde.txt")));
}

void TestUtilitaires::magasinImages_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("nombre"); // 0: a single picture, not an array
    const std::pair<const char *, int> familles[] = {
        {"Image1", 2},   {"Image15", 2},  {"Image16", 2},   {"Image17", 2},  {"Image19", 3},   {"Image20", 3},
        {"pg", 6},       {"pgblanc", 2},  {"PopCorn", 2},   {"Image8", 2},   {"allocine", 0},  {"noYoutube", 0},
        {"imgOK", 2},    {"Imgnotif", 2}, {"Image3", 11},   {"Image4", 3},   {"Picture2", 0},  {"imgTitleMain", 0},
        {"imgTitleClose", 0}};
    for (const auto &[nom, nombre] : familles)
        QTest::newRow(nom) << QString::fromLatin1(nom) << nombre;
}

void TestUtilitaires::magasinImages()
{
    QFETCH(QString, nom);
    QFETCH(int, nombre);
    Videotheque::RemplitPays();
    if (nombre == 0) {
        QVERIFY(!Forms::Pays().picture(nom).isNull());
        return;
    }
    // The upper case name checks that lookup ignores case. Only indexes below nombre are asked
    // for; what lies past the end isn't checked here.
    for (int i = 0; i < nombre; ++i)
        QVERIFY2(!Forms::Pays().picture(nom.toUpper(), i).isNull(), qPrintable(QString::number(i)));
}

void TestUtilitaires::ressources()
{
    QVERIFY(!Videotheque::ImageRessource(QStringLiteral("FondBleuCiel")).isNull());
    QVERIFY(!Videotheque::ImageRessource(QStringLiteral("cinaria")).isNull());
    QVERIFY(Videotheque::ImageRessource(QStringLiteral("absente")).isNull());

    // A sheet of every picture, to look at.
    QImage planche(560, 200, QImage::Format_ARGB32);
    planche.fill(QColor(192, 220, 246));
    QPainter g(&planche);
    int x = 8, y = 8, hauteur = 0;
    const auto pose = [&](const QPixmap &p) {
        // Wraps to a new row when the picture would cross the right margin at 560 - 8 = 552: one
        // 100 wide fits at x = 452 but not at 453. The new row starts below the tallest picture of
        // the last one.
        if (x + p.width() > planche.width() - 8) {
            x = 8;
            y += hauteur + 8;
            hauteur = 0;
        }
        g.drawPixmap(x, y, p);
        x += p.width() + 8;
        hauteur = std::max(hauteur, p.height());
    };
    pose(Videotheque::ImageRessource(QStringLiteral("cinaria")));
    for (const char *nom : {"Image1", "Image15", "Image16", "Image17", "Image19", "Image20", "pg", "PopCorn", "Image8",
                            "imgOK", "Imgnotif", "Image3", "Image4"}) {
        // Stops at the first null picture, so families of different lengths need no count here. 11
        // is the size of the longest, Image3.
        for (int i = 0; i < 11 && !Forms::Pays().picture(QLatin1String(nom), i).isNull(); ++i)
            pose(Forms::Pays().picture(QLatin1String(nom), i));
    }
    pose(Forms::Pays().picture(QStringLiteral("allocine")));
    pose(Forms::Pays().picture(QStringLiteral("noYoutube")));
    g.end();
    QVERIFY(planche.save(QStringLiteral("/tmp/pays.png")));
}

// The class is declared in a source file, so the moc output has to be included below it for its
// meta-object to be built.
CV_TEST_MAIN(TestUtilitaires)
#include "tst_utilitaires.moc"

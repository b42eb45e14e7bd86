// The image import window on a real folder of pictures: each format, a truncated JPEG, the
// three rules for a name already taken, the counters, the selection buttons and the settings.
#include "ImportImages.h"

#include "Dialogues.h"
#include "EtatImagesMusique.h"
#include "FormRunner.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;

namespace {

void EcritImage(const QString &chemin, const QByteArray &format, int l = 64, int h = 48)
{
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QImageWriter w(chemin, format);
    QVERIFY2(w.write(image), qPrintable(w.errorString()));
}

QByteArray FormatLu(const QString &chemin)
{
    QImageReader r(chemin);
    r.setDecideFormatFromContent(true);
    return r.format();
}

QStringList Compteurs(FrmRecAff &f)
{
    QStringList r;
    for (int i = 0; i < 5; ++i)
        r << Forms::text(f.control(u"Label3", i));
    return r;
}

} // namespace

class TestImportImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void copie_data();
    void copie();
    void selectionEtReglages();

private:
    std::unique_ptr<QTemporaryDir> m_source;
};

void TestImportImages::init()
{
    QCursor::setPos(0, 0);
    RegistreVideotheque::OuvreCles();
    RepImages = cvtest::DossierDonnees() + QStringLiteral("Images/");
    QDir(RepImages).removeRecursively();
    QDir().mkpath(RepImages);
    m_source = std::make_unique<QTemporaryDir>();
    const QString s = m_source->path() + QLatin1Char('/');
    EcritImage(s + QStringLiteral("affiche.jpg"), "jpeg", 640, 480);
    EcritImage(s + QStringLiteral("photo.png"), "png");
    EcritImage(s + QStringLiteral("Scan.BMP"), "bmp");
    EcritImage(s + QStringLiteral("faux.gif"), "png"); // a PNG under a GIF name
    QFile jpeg(s + QStringLiteral("affiche.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    QFile tronque(s + QStringLiteral("coupe.jpg"));
    QVERIFY(tronque.open(QIODevice::WriteOnly));
    tronque.write(jpeg.readAll().left(int(jpeg.size() / 2)));
    tronque.close();
    QFile(s + QStringLiteral("lisez.txt")).open(QIODevice::WriteOnly);
    for (const char *n : {"RecAFFAuto", "RecAFFOpt", "RecAFFPath"})
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QString::fromLatin1(n), QString());
}

void TestImportImages::cleanup()
{
    m_source.reset();
}

// Each row: the rule, conversion, the pictures already in the folder; the counters after a
// run over every listed file, and what the folder then holds.
void TestImportImages::copie_data()
{
    QTest::addColumn<int>("regle");
    QTest::addColumn<bool>("convertir");
    QTest::addColumn<QStringList>("dejaLa");
    QTest::addColumn<QStringList>("compteurs"); // handled, copied, existing, converted, errors
    QTest::addColumn<QStringList>("dossier");   // name=format, sorted

    QTest::newRow("conversion, dossier vide")
        << 0 << true << QStringList{} << QStringList{"5 / 5", "2", "0", "2", "1"}
        << QStringList{"Scan.BMP=bmp", "affiche.jpg=jpeg", "faux.jpg=jpeg", "photo.jpg=jpeg"};
    QTest::newRow("sans conversion")
        << 0 << false << QStringList{} << QStringList{"5 / 5", "2", "0", "0", "3"}
        << QStringList{"Scan.BMP=bmp", "affiche.jpg=jpeg"};
    QTest::newRow("remplacer") << 0 << true << QStringList{"AFFICHE.JPG"} << QStringList{"5 / 5", "2", "1", "2", "1"}
                               << QStringList{"AFFICHE.JPG=jpeg", "Scan.BMP=bmp", "faux.jpg=jpeg", "photo.jpg=jpeg"};
    QTest::newRow("ignorer") << 1 << true << QStringList{"affiche.jpg", "photo.jpg"} << QStringList{"5 / 5", "1", "2", "1", "1"}
                             << QStringList{"Scan.BMP=bmp", "affiche.jpg=png", "faux.jpg=jpeg", "photo.jpg=png"};
    QTest::newRow("renommer sans écraser")
        << 2 << true << QStringList{"affiche.jpg", "affiche (2).jpg"} << QStringList{"5 / 5", "2", "1", "2", "1"}
        << QStringList{"Scan.BMP=bmp", "affiche (2).jpg=png", "affiche (3).jpg=jpeg", "affiche.jpg=png", "faux.jpg=jpeg",
                       "photo.jpg=jpeg"};
}

void TestImportImages::copie()
{
    QFETCH(int, regle);
    QFETCH(bool, convertir);
    QFETCH(QStringList, dejaLa);
    QFETCH(QStringList, compteurs);
    QFETCH(QStringList, dossier);
    for (const QString &n : dejaLa)
        EcritImage(RepImages + n, "png");
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFPath"), m_source->path());

    FrmRecAff f;
    cvtest::FormRunner r(&f);
    f.ctl<QRadioButton>(u"Option1", regle)->click();
    if (f.ctl<QCheckBox>(u"Check3")->isChecked() != convertir)
        f.ctl<QCheckBox>(u"Check3")->click();
    auto *liste = f.fichiers();
    QCOMPARE(liste->count(), 5);
    r.click(QStringLiteral("ButtonEx1"), 2);
    QCOMPARE(Forms::text(f.control(u"ButtonEx1", 0)), QStringLiteral("Copier les 5 fichiers dans le répertoire Images"));
    Dialogues::Script s;
    s.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    ImagesImportees = false;
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(s.questions().first().texte,
             QStringLiteral("Voulez-vous copier les 5 fichiers sélectionnés dans le répertoire 'Images' ?"));
    QCOMPARE(s.questions().last().texte, QStringLiteral("Importation terminée"));
    QCOMPARE(Compteurs(f), compteurs);
    QVERIFY(ImagesImportees);
    QVERIFY(liste->selectedItems().isEmpty());
    QStringList vus;
    for (const QString &n : QDir(RepImages).entryList(QDir::Files, QDir::Name))
        vus << n + QLatin1Char('=') + QString::fromLatin1(FormatLu(RepImages + n));
    QCOMPARE(vus, dossier);
    if (regle == 0 && convertir && dejaLa.isEmpty())
        cvtest::GardeCapture(r.grab(), QStringLiteral("FrmRecAff"));
}

// One file selected by a click, all by the toggle; the preview caption; the settings written
// by "Fermer" and read again at the next opening.
void TestImportImages::selectionEtReglages()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFOpt"), QStringLiteral("7"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFPath"),
                                     QStringLiteral("/nonexistent/folder"));
    {
        FrmRecAff f;
        cvtest::FormRunner r(&f);
        QCOMPARE(f.Dossier(), QDir::homePath());
        QVERIFY(f.ctl<QRadioButton>(u"Option1", 0)->isChecked());
        QVERIFY(f.ctl<QCheckBox>(u"Check3")->isChecked());
        QCOMPARE(Forms::text(f.control(u"Label2", 2)), QStringLiteral("(remplacés : "));
        f.ChoisitDossier(m_source->path());
        f.ctl<QCheckBox>(u"Check1")->click();
        auto *liste = f.fichiers();
        liste->setCurrentRow(0);
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("affiche.jpg"));
        QCOMPARE(Forms::text(f.control(u"Label1")), QStringLiteral("affiche.jpg\n(480 x 640)"));
        QCOMPARE(Forms::text(f.control(u"ButtonEx1", 0)), QStringLiteral("Copier le fichier dans le répertoire Images"));
        QCOMPARE(Forms::text(f.control(u"Label3", 0)), QStringLiteral("0 / 1"));
        r.click(QStringLiteral("ButtonEx1"), 2);
        QCOMPARE(Forms::text(f.control(u"ButtonEx1", 2)), QStringLiteral("Désélectionner tous les fichiers"));
        r.click(QStringLiteral("ButtonEx1"), 2);
        QVERIFY(!f.control(u"ButtonEx1", 0)->isEnabled());
        QCOMPARE(Forms::text(f.control(u"Label3", 0)), QStringLiteral("0"));
        f.ctl<QRadioButton>(u"Option1", 1)->click();
        QCOMPARE(Forms::text(f.control(u"Label2", 2)), QStringLiteral("(ignorés : "));
        f.ctl<QCheckBox>(u"Check3")->click();
        r.click(QStringLiteral("ButtonEx1"), 1);
        QVERIFY(!f.isLoaded());
    }
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFOpt")), QStringLiteral("1"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFAuto")), QStringLiteral("0"));
    FrmRecAff f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.Dossier(), QDir(m_source->path()).absolutePath());
    QVERIFY(f.ctl<QRadioButton>(u"Option1", 1)->isChecked());
    QVERIFY(!f.ctl<QCheckBox>(u"Check3")->isChecked());
}

CV_TEST_MAIN(TestImportImages)
#include "tst_importimages.moc"

// The image import window on a real folder of pictures: each format, a truncated JPEG, the
// three rules for a name already taken, the counters, the selection buttons and the settings.
#include "ImportImages.h"

#include "Dialogues.h"
#include "EtatImagesMusique.h"
#include "FichiersFilm.h"
#include "FormRunner.h"
#include "Images.h"
#include "OutilsFenetresFichiers.h"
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
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>


#include "FichiersBornes.h"
#include "FichiersImages.h"
#include "PlafondMemoire.h"
#include "LecteurImages.h"

using namespace Videotheque;
using Videotheque::editeurs::LitImageFichier;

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

using cvtest::Droite;
using cvtest::Gauche;
using cvtest::Pcx;
using cvtest::Tga;

// The window reads `dossier` when it opens.
void DossierSource(const QString &dossier)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("RecAFFPath"), dossier);
}

// "Aperçu" ticked: every change of the current file previews it.
void AvecApercu(FrmRecAff &f)
{
    if (!f.ctl<QCheckBox>(u"Check1")->isChecked())
        f.ctl<QCheckBox>(u"Check1")->click();
}

void EcritOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

QByteArray Octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Proche(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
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
    void formatsProposes_data();
    void formatsProposes();
    void pcxAbime_data();
    void pcxAbime();
    void imagesVenuesDAilleurs_data();
    void imagesVenuesDAilleurs();
    void sommeDeControleFausse();
    void refusLaisseApercuVide_data();
    void refusLaisseApercuVide();
    void jamaisProposeesALaSuppression_data();
    void jamaisProposeesALaSuppression();
    void fichiersSansFin();
    void ecrituresRatees_data();
    void ecrituresRatees();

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

    // Every picture the windows show is copied as it is (the PNG under the name the chooser
    // lists, the PNG named GIF under its own); the JPEG cut short is an error.
    QTest::newRow("conversion, dossier vide")
        << 0 << true << QStringList{} << QStringList{"5 / 5", "4", "0", "0", "1"}
        << QStringList{"Scan.BMP=bmp", "affiche.jpg=jpeg", "faux.gif=png", "photo.jpg=png"};
    QTest::newRow("sans conversion")
        << 0 << false << QStringList{} << QStringList{"5 / 5", "4", "0", "0", "1"}
        << QStringList{"Scan.BMP=bmp", "affiche.jpg=jpeg", "faux.gif=png", "photo.jpg=png"};
    QTest::newRow("remplacer") << 0 << true << QStringList{"AFFICHE.JPG"} << QStringList{"5 / 5", "4", "1", "0", "1"}
                               << QStringList{"AFFICHE.JPG=jpeg", "Scan.BMP=bmp", "faux.gif=png", "photo.jpg=png"};
    QTest::newRow("ignorer") << 1 << true << QStringList{"affiche.jpg", "photo.jpg"} << QStringList{"5 / 5", "2", "2", "0", "1"}
                             << QStringList{"Scan.BMP=bmp", "affiche.jpg=png", "faux.gif=png", "photo.jpg=png"};
    QTest::newRow("renommer sans écraser")
        << 2 << true << QStringList{"affiche.jpg", "affiche (2).jpg"} << QStringList{"5 / 5", "4", "1", "0", "1"}
        << QStringList{"Scan.BMP=bmp", "affiche (2).jpg=png", "affiche (3).jpg=jpeg", "affiche.jpg=png", "faux.gif=png",
                       "photo.jpg=png"};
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

// Each format of the list is shown by the windows; imported into the images folder with its
// colours where they were: byte for byte when Qt's formats read it, converted to JPEG when only
// our own decoders do (PCX, first-version TGA).
void TestImportImages::formatsProposes_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("propre"); // read by our own decoders alone
    QTest::addColumn<int>("resultat"); // of the import with conversion
    QTest::addColumn<QString>("importe");
    const int copie = int(ResultatImport::Copie), convertie = int(ResultatImport::Convertie);
    QTest::newRow("BMP") << "image.bmp" << false << copie << "image.bmp";
    QTest::newRow("JPEG") << "image.jpg" << false << copie << "image.jpg";
    QTest::newRow("GIF") << "image.gif" << false << copie << "image.gif";
    QTest::newRow("PNG") << "image.png" << false << copie << "image.jpg";
    QTest::newRow("TIFF") << "image.tif" << false << copie << "image.jpg";
    // A TGA has no signature: under a JPEG name nothing would tell what it holds.
    QTest::newRow("TGA") << "image.tga" << false << convertie << "image.jpg";
    QTest::newRow("TGA, first version") << "ancien.tga" << true << convertie << "ancien.jpg";
    QTest::newRow("PCX 256 colours") << "image.pcx" << true << convertie << "image.jpg";
    QTest::newRow("PCX true colour") << "vraies.pcx" << true << convertie << "vraies.jpg";
    QTest::newRow("PCX 16 colours") << "seize.pcx" << true << convertie << "seize.jpg";
    // A phone's photo: read here alone, it is given to the images folder as a JPEG.
    QTest::newRow("HEIC") << "photo.heic" << false << convertie << "photo.jpg";
}

void TestImportImages::formatsProposes()
{
    QFETCH(QString, fichier);
    QFETCH(bool, propre);
    QFETCH(int, resultat);
    QFETCH(QString, importe);
    const int l = 40, h = 20;
    const QString source = m_source->path() + QLatin1Char('/') + fichier;
    if (fichier.endsWith(QLatin1String(".gif"))) {
        // 1 x 1, the left colour: GIF cannot be written here.
        EcritOctets(source, QByteArray::fromHex("47494638396101000100800000c81e1e0000002c00000000010001000002024401003b"));
    } else if (fichier.endsWith(QLatin1String(".tga"))) {
        EcritOctets(source, Tga(l, h, fichier == QLatin1String("image.tga")));
    } else if (fichier == QLatin1String("image.pcx")) {
        EcritOctets(source, Pcx(l, h, 8, 1));
    } else if (fichier == QLatin1String("vraies.pcx")) {
        EcritOctets(source, Pcx(l, h, 8, 3));
    } else if (fichier == QLatin1String("seize.pcx")) {
        EcritOctets(source, Pcx(l, h, 1, 4));
    } else {
        QImage image(l, h, QImage::Format_RGB32);
        image.fill(Gauche);
        for (int y = 0; y < h; ++y)
            for (int x = l / 2; x < l; ++x)
                image.setPixel(x, y, Droite);
        if (!fichier.endsWith(QLatin1String(".heic")))
            QVERIFY(image.save(source));
        else if (!cvtest::ImageMagick())
            QSKIP("ImageMagick (convert) is not installed: no HEIC file can be made.");
        else
            QVERIFY(cvtest::ParImageMagick(image, source));
    }
    const bool unPoint = fichier.endsWith(QLatin1String(".gif"));
    const auto verifie = [&](const QImage &image) {
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), unPoint ? QSize(1, 1) : QSize(l, h));
        QVERIFY2(Proche(image.pixel(0, 0), Gauche), qPrintable(QString::number(image.pixel(0, 0), 16)));
        if (!unPoint)
            QVERIFY2(Proche(image.pixel(l - 2, h - 1), Droite), qPrintable(QString::number(image.pixel(l - 2, h - 1), 16)));
    };

    verifie(LitImageFichier(source).image);
    if (propre || resultat == int(ResultatImport::Convertie)) {
        // The preview's repair: a JPEG beside it, which the windows show.
        QString cible = m_source->path() + QStringLiteral("/repare.jpg");
        QCOMPARE(ConvertitImage(source, cible), ImageLisible);
        QCOMPARE(cible, m_source->path() + QStringLiteral("/repare.jpg"));
        verifie(LitImageFichier(cible).image);
        QCOMPARE(int(ImporteImage(source, RepImages, SiPresent::Remplacer, false).resultat), int(ResultatImport::Erreur));
    }
    const Importation r = ImporteImage(source, RepImages, SiPresent::Remplacer, true);
    QVERIFY2(r.erreur.isEmpty(), qPrintable(r.erreur));
    QCOMPARE(int(r.resultat), resultat);
    QCOMPARE(r.cible, RepImages + importe);
    verifie(LitImageFichier(r.cible).image);
    if (resultat == int(ResultatImport::Copie))
        QCOMPARE(Octets(r.cible), Octets(source));
}

// A PCX or TGA file cut short or claiming a size past the bounds reads as nothing, without a
// crash.
void TestImportImages::pcxAbime_data()
{
    QTest::addColumn<QByteArray>("donnees");
    const QByteArray bon = Pcx(40, 20, 8, 1);
    QByteArray geant = Pcx(40, 20, 8, 3);
    geant[8] = char(0xFF);
    geant[9] = char(0xFF);
    geant[10] = char(0xFF);
    geant[11] = char(0xFF);
    QByteArray etroit = bon;
    etroit[66] = 2; // lines shorter than the width
    etroit[67] = 0;
    QTest::newRow("header only") << bon.left(128);
    QTest::newRow("cut in the pixels") << bon.left(200);
    QTest::newRow("65536 x 65536") << geant;
    QTest::newRow("lines too short") << etroit;
    QTest::newRow("not PCX") << QByteArray(300, 'x');
}

void TestImportImages::pcxAbime()
{
    QFETCH(QByteArray, donnees);
    QVERIFY(LitPcx(donnees).isNull());
    // The first-version TGA reader, on a picture cut short and on one past the bounds.
    QVERIFY(LitTga(Tga(40, 20, false).left(100)).isNull());
    QByteArray geante = Tga(40, 20, false);
    geante[12] = geante[13] = geante[14] = geante[15] = char(0xFF);
    QVERIFY(LitTga(geante).isNull());
    QVERIFY(!LitTga(Tga(40, 20, false)).isNull());
    // A colour map of an unknown depth would be read past its entries.
    QByteArray carte(18, '\0');
    carte[1] = 1;   // a colour map
    carte[2] = 1;   // mapped colours
    carte[5] = 2;   // two entries
    carte[7] = 20;  // of 20 bits
    carte[12] = 1;
    carte[14] = 1;
    carte[16] = 8;
    carte.append(QByteArray(7, '\x7f'));
    QVERIFY(LitTga(carte).isNull());
}

// Pictures made elsewhere, which a reader of the program decodes: the preview shows them with
// their natural size and asks nothing; the copy run copies what the windows show as it is and
// converts the rest.
void TestImportImages::imagesVenuesDAilleurs_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("legende"); // under the preview
    QTest::addColumn<QStringList>("compteurs");
    QTest::addColumn<QString>("importe"); // name=format in the images folder
    QTest::newRow("10000 x 10000 JPEG") << "grand.jpg" << "grand.jpg\n(10000 x 10000)"
                                        << QStringList{"1 / 1", "1", "0", "0", "0"} << "grand.jpg=jpeg";
    QTest::newRow("10000 x 10000 PNG") << "grand.png" << "grand.png\n(10000 x 10000)"
                                       << QStringList{"1 / 1", "1", "0", "0", "0"} << "grand.jpg=png";
    QTest::newRow("TGA of the first version") << "vieux.tga" << "vieux.tga\n(20 x 40)"
                                              << QStringList{"1 / 1", "0", "0", "1", "0"} << "vieux.jpg=jpeg";
    QTest::newRow("PCX") << "dessin.pcx" << "dessin.pcx\n(20 x 40)" << QStringList{"1 / 1", "0", "0", "1", "0"}
                         << "dessin.jpg=jpeg";
}

void TestImportImages::imagesVenuesDAilleurs()
{
    QFETCH(QString, fichier);
    QFETCH(QString, legende);
    QFETCH(QStringList, compteurs);
    QFETCH(QString, importe);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(fichier);
    if (fichier.startsWith(QLatin1String("grand")))
        QVERIFY(cvtest::ImageGeante(chemin, 10000, 10000));
    else
        QVERIFY(cvtest::EcritImageParSonNom(chemin, 40, 20));
    DossierSource(dossier.path());

    FrmRecAff f;
    cvtest::FormRunner r(&f);
    Dialogues::Script s;
    AvecApercu(f);
    f.fichiers()->setCurrentRow(0);
    QCOMPARE(f.fichiers()->currentItem()->text(), fichier);
    QVERIFY2(s.questions().isEmpty(), qPrintable(s.questions().value(0).texte));
    QCOMPARE(Forms::text(f.control(u"Label1")), legende);
    QVERIFY(f.control(u"pic2")->isVisible());
    QVERIFY(f.control(u"pic2")->width() <= f.control(u"image4")->width());

    if (!f.ctl<QCheckBox>(u"Check3")->isChecked())
        f.ctl<QCheckBox>(u"Check3")->click();
    r.click(QStringLiteral("ButtonEx1"), 2);
    s.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(s.questions().last().texte, QStringLiteral("Importation terminée"));
    QCOMPARE(Compteurs(f), compteurs);
    const QString nom = importe.section(QLatin1Char('='), 0, 0);
    QCOMPARE(QDir(RepImages).entryList(QDir::Files), QStringList{nom});
    QCOMPARE(QString::fromLatin1(FormatLu(RepImages + nom)), importe.section(QLatin1Char('='), 1));
    const Images::Image lue = Images::Lit(RepImages + nom, QSize(100, 100));
    QVERIFY2(lue.lue(), qPrintable(lue.defaut));
    if (compteurs.at(1) == QLatin1String("1"))
        QCOMPARE(Octets(RepImages + nom), Octets(chemin));
}

// A valid PNG with one checksum byte wrong: the preview says what is wrong; the repair writes
// a sound JPEG beside it and offers to delete the damaged one, never before. The copy run
// converts it (the windows do not show it as it is), or counts it an error without conversion.
void TestImportImages::sommeDeControleFausse()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("somme.png"));
    EcritOctets(chemin, cvtest::PngChecksumFaux(40, 20, "IDAT"));
    DossierSource(dossier.path());
    {
        FrmRecAff f;
        cvtest::FormRunner r(&f);
        Dialogues::Script s;
        s.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
        f.fichiers()->setCurrentRow(0);
        AvecApercu(f);
        QCOMPARE(s.questions().size(), 2);
        const QString defaut = QStringLiteral("Le fichier « ") + chemin
                               + QStringLiteral(" » est endommagé : la somme de contrôle du bloc IDAT est fausse.");
        QCOMPARE(s.questions().first().texte,
                 QStringLiteral("Erreur au chargement de l'image :\r\n") + chemin + QStringLiteral("\r\n") + defaut
                     + QStringLiteral("\r\n\r\nVoulez-vous que le logiciel essaye de réparer ou convertir cette image ?"));
        QVERIFY(s.questions().last().texte.startsWith(QStringLiteral("Opération achevée avec succès.")));
        QCOMPARE(s.questions().last().boutonParDefaut, 2);
        QVERIFY(QFileInfo::exists(chemin));
        const Images::Image reparee = Images::Lit(dossier.filePath(QStringLiteral("somme.jpg")));
        QVERIFY2(reparee.lue() && reparee.defaut.isEmpty(), qPrintable(reparee.defaut));
        QCOMPARE(reparee.naturelle, QSize(40, 20));
        QCOMPARE(Forms::text(f.control(u"Label1")), QStringLiteral("somme.jpg\n(20 x 40)"));
    }
    QFile::remove(dossier.filePath(QStringLiteral("somme.jpg")));
    QCOMPARE(int(ImporteImage(chemin, RepImages, SiPresent::Remplacer, false).resultat), int(ResultatImport::Erreur));
    const Importation r = ImporteImage(chemin, RepImages, SiPresent::Remplacer, true);
    QCOMPARE(int(r.resultat), int(ResultatImport::Convertie));
    QVERIFY(Images::Lit(r.cible).defaut.isEmpty());
}

// A picture the preview cannot read, shown after a sound one and kept by the user: the
// preview shows what the refusal leaves, never the caption of the picture shown before. After
// its questions the list stays on that file, wherever it stands in the list, and asks nothing
// more; the question of deleting it has « Non » for its default.
void TestImportImages::refusLaisseApercuVide_data()
{
    QTest::addColumn<QString>("cassee");
    QTest::addColumn<QList<int>>("reponses");
    QTest::newRow("repair declined, file kept") << "cassee.png" << QList<int>{Dialogues::vbNo, Dialogues::vbNo};
    QTest::newRow("repair failed, file kept") << "cassee.png"
                                              << QList<int>{Dialogues::vbYes, Dialogues::vbNo, Dialogues::vbOK};
    QTest::newRow("first in the list, repair declined") << "abimee.png" << QList<int>{Dialogues::vbNo, Dialogues::vbNo};
    QTest::newRow("first in the list, repair failed")
        << "abimee.png" << QList<int>{Dialogues::vbYes, Dialogues::vbNo, Dialogues::vbOK};
}

void TestImportImages::refusLaisseApercuVide()
{
    QFETCH(QString, cassee);
    QFETCH(QList<int>, reponses);
    QTemporaryDir dossier;
    QVERIFY(cvtest::EcritImageParSonNom(dossier.filePath(QStringLiteral("bonne.jpg")), 40, 20));
    const QString chemin = dossier.filePath(cassee);
    EcritOctets(chemin, QByteArray(300, 'x'));
    DossierSource(dossier.path());

    FrmRecAff f;
    cvtest::FormRunner r(&f);
    Dialogues::Script s;
    const auto ligne = [&f](const QString &nom) { return f.fichiers()->row(f.fichiers()->findItems(nom, Qt::MatchExactly).value(0)); };
    f.fichiers()->setCurrentRow(ligne(QStringLiteral("bonne.jpg")));
    AvecApercu(f);
    QCOMPARE(Forms::text(f.control(u"Label1")), QStringLiteral("bonne.jpg\n(20 x 40)"));
    for (int reponse : reponses)
        s.repond(reponse);
    f.fichiers()->setCurrentRow(ligne(cassee));
    QStringList textes;
    for (const Dialogues::Question &q : s.questions())
        textes << q.texte;
    QVERIFY2(s.questions().size() == reponses.size(), qPrintable(textes.join(QStringLiteral("\n---\n"))));
    const Dialogues::Question &suppression = s.questions().at(1);
    QVERIFY(suppression.texte.contains(QStringLiteral("supprimer")));
    QCOMPARE(suppression.boutonParDefaut, 2);
    QVERIFY(QFileInfo::exists(chemin));
    QCOMPARE(f.fichiers()->currentItem()->text(), cassee);
    QCOMPARE(f.fichiers()->selectedItems().size(), 1);
    QCOMPARE(Forms::text(f.control(u"Label1")), QString());
    QVERIFY(!f.control(u"pic2")->isVisible());
}

// Pictures that a reader decodes once mended, or whose format is known but read by nothing
// here: the preview's questions never offer to delete them, and say why they are not shown.
void TestImportImages::jamaisProposeesALaSuppression_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QString>("raison"); // in the last message
    QTest::newRow("wrong checksum, repair declined")
        << "somme" << QList<int>{Dialogues::vbNo, Dialogues::vbOK} << "la somme de contrôle du bloc IDAT est fausse";
    QTest::newRow("JPEG 2000, repair declined")
        << "jp2" << QList<int>{Dialogues::vbNo, Dialogues::vbOK} << "format non pris en charge";
    QTest::newRow("JPEG 2000, repair tried")
        << "jp2" << QList<int>{Dialogues::vbYes, Dialogues::vbOK} << "format non pris en charge";
}

void TestImportImages::jamaisProposeesALaSuppression()
{
    QFETCH(QString, genre);
    QFETCH(QList<int>, reponses);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(genre == QLatin1String("somme") ? QStringLiteral("somme.png") : QStringLiteral("dessin.jpg"));
    if (genre == QLatin1String("somme")) {
        EcritOctets(chemin, cvtest::PngChecksumFaux(40, 20, "IDAT"));
    } else {
        if (!cvtest::ImageMagick())
            QSKIP("ImageMagick (convert) is not installed: no JPEG 2000 file can be made.");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QVERIFY(cvtest::ParImageMagick(image, QStringLiteral("jp2:") + chemin));
    }
    const QByteArray avant = Octets(chemin);
    DossierSource(dossier.path());

    FrmRecAff f;
    cvtest::FormRunner r(&f);
    Dialogues::Script s;
    for (int reponse : reponses)
        s.repond(reponse);
    AvecApercu(f);
    f.fichiers()->setCurrentRow(0);
    QStringList textes;
    for (const Dialogues::Question &q : s.questions())
        textes << q.texte;
    QVERIFY2(s.questions().size() == reponses.size(), qPrintable(textes.join(QStringLiteral("\n---\n"))));
    QVERIFY2(!textes.join(QString()).contains(QStringLiteral("supprimer")), qPrintable(textes.join(QStringLiteral("\n---\n"))));
    QVERIFY2(textes.last().contains(raison), qPrintable(textes.last()));
    QCOMPARE(Octets(chemin), avant);
    QCOMPARE(f.fichiers()->currentItem()->text(), QFileInfo(chemin).fileName());
}

// A link to an endless device and a sparse file of 10 GB named like pictures: refused, each
// named in French, without the memory growing; nothing written to the images folder.
void TestImportImages::fichiersSansFin()
{
    QTemporaryDir dossier;
    const QString lien = dossier.filePath(QStringLiteral("poster.jpg"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lien));
    const QString creux = dossier.filePath(QStringLiteral("enorme.jpg"));
    {
        QFile f(creux);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(10LL << 30));
    }
    cvtest::PlafondMemoire plafond(1LL << 30);
    const QString pasOrdinaire = QStringLiteral("« ") + lien + QStringLiteral(" » n'est pas un fichier ordinaire.");
    const QString tropGrand = QStringLiteral("Le fichier « ") + creux + QStringLiteral(" » dépasse la taille permise (200 Mo).");
    for (const bool convertir : {false, true}) {
        const Importation a = ImporteImage(lien, RepImages, SiPresent::Remplacer, convertir);
        QCOMPARE(a.erreur, pasOrdinaire);
        QVERIFY(a.refusee);
        const Importation b = ImporteImage(creux, RepImages, SiPresent::Remplacer, convertir);
        QCOMPARE(b.erreur, tropGrand);
        QVERIFY(b.refusee);
    }
    QCOMPARE(Images::Lit(lien).defaut, pasOrdinaire);
    QCOMPARE(Images::Lit(creux).defaut, tropGrand);

    // The window: the preview says why, the copy run names the files it refused.
    DossierSource(dossier.path());
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier")));
    FrmRecAff f;
    cvtest::FormRunner r(&f);
    // The folder list holds folders only: the link to a device is no folder to open.
    QStringList dossiers;
    for (int i = 0; i < f.ctl<QListWidget>(u"Dir1")->count(); ++i)
        dossiers << f.ctl<QListWidget>(u"Dir1")->item(i)->text();
    QCOMPARE(dossiers, (QStringList{QStringLiteral(".."), QStringLiteral("sous-dossier")}));
    Dialogues::Script s;
    // Over the size bound is no proof that the file holds no picture: it is not offered for
    // deletion.
    s.repond(Dialogues::vbNo).repond(Dialogues::vbOK);
    const int n = f.fichiers()->count();
    QVERIFY(n >= 1);
    for (int i = 0; i < n; ++i)
        if (f.fichiers()->item(i)->text() == QLatin1String("enorme.jpg"))
            f.fichiers()->setCurrentRow(i);
    AvecApercu(f);
    QCOMPARE(s.questions().size(), 2);
    QVERIFY2(s.questions().first().texte.contains(tropGrand), qPrintable(s.questions().first().texte));
    QVERIFY(!s.questions().last().texte.contains(QStringLiteral("supprimer")));
    QVERIFY(QFileInfo::exists(creux));
    r.click(QStringLiteral("ButtonEx1"), 2);
    s.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY2(s.questions().last().texte.startsWith(QStringLiteral("Importation terminée\r\n\r\n")),
             qPrintable(s.questions().last().texte));
    QVERIFY(s.questions().last().texte.contains(tropGrand));
    QCOMPARE(Compteurs(f).at(4), QString::number(n));
    QVERIFY(QDir(RepImages).entryList(QDir::Files).isEmpty());
}

// Each row: how the images folder refuses writes. Four photos of about 430 KB each, copied as
// they are: every file not written is named with why in the final message, and the folder
// keeps only whole copies, nothing half written.
void TestImportImages::ecrituresRatees_data()
{
    QTest::addColumn<bool>("plein");     // a 1 MB volume; else a read-only folder
    QTest::addColumn<int>("ecrits");     // files written whole
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque plein") << true << 2 << QStringLiteral("disque plein");
    QTest::newRow("dossier en lecture seule") << false << 0 << QStringLiteral("dossier en lecture seule");
}

void TestImportImages::ecrituresRatees()
{
    QFETCH(bool, plein);
    QFETCH(int, ecrits);
    QFETCH(QString, raison);
    QTemporaryDir racine;
    const QString images = racine.filePath(QStringLiteral("Images"));
    QVERIFY(QDir().mkpath(images));
    // Root writes into a folder without write permission: only a read-only volume stops it.
    const bool monte = plein || ::geteuid() == 0;
    if (monte) {
        const QString options = plein ? QStringLiteral("size=1m") : QStringLiteral("ro,size=1m");
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                              QStringLiteral("tmpfs"), images});
        if (!mount.waitForFinished(30000) || mount.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("no small volume can be mounted here: ")
                             + QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
    } else {
        QVERIFY(QFile::setPermissions(images, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto demonte = qScopeGuard([&] {
        if (monte)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), images});
        else
            QFile::setPermissions(images, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const QString sauf = RepImages;
    RepImages = images + QLatin1Char('/');
    const auto remet = qScopeGuard([&] { RepImages = sauf; });

    QTemporaryDir source;
    const QStringList noms{"photo1.jpg", "photo2.jpg", "photo3.jpg", "photo4.jpg"};
    QRandomGenerator hasard(83);
    for (const QString &n : noms) {
        QImage bruit(460, 460, QImage::Format_RGB32);
        for (int y = 0; y < bruit.height(); ++y)
            for (int x = 0; x < bruit.width(); ++x)
                bruit.setPixel(x, y, hasard.generate() | 0xff000000u);
        QImageWriter w(source.filePath(n), "jpeg");
        w.setQuality(100);
        QVERIFY2(w.write(bruit), qPrintable(w.errorString()));
        const qint64 taille = QFileInfo(source.filePath(n)).size();
        QVERIFY2(taille > 360 * 1024 && taille < 500 * 1024, qPrintable(QString::number(taille)));
    }
    DossierSource(source.path());
    FrmRecAff f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.fichiers()->count(), 4);
    r.click(QStringLiteral("ButtonEx1"), 2);
    Dialogues::Script s;
    s.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(Compteurs(f), (QStringList{"4 / 4", QString::number(ecrits), "0", "0", QString::number(4 - ecrits)}));
    QStringList lignes{QStringLiteral("Importation terminée"), QString()};
    for (qsizetype i = ecrits; i < noms.size(); ++i)
        lignes << QStringLiteral("Le fichier « ") + images + QLatin1Char('/') + noms.at(i)
                      + QStringLiteral(" » n'a pas pu être écrit : ") + raison + QLatin1Char('.');
    QCOMPARE(s.questions().last().texte.split(QStringLiteral("\r\n")), lignes);
    QStringList vus;
    for (const QString &n : QDir(images).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        vus << n;
        QCOMPARE(Octets(images + QLatin1Char('/') + n), Octets(source.filePath(n)));
    }
    QCOMPARE(vus, noms.mid(0, ecrits));
}

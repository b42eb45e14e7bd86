// Picture and music files of the films on a real base and real files: plain names, a rename
// or a deletion carried into every film that names the file (or refused), and the import of
// each picture format into the images folder.
#include "FichiersFilm.h"

#include "BaseBuilder.h"
#include "EditeursTest.h"
#include "TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "FichiersImages.h"
#include "LecteurImages.h"

using namespace Videotheque;

namespace {

// A small picture file of `format` (as the image writer names it) at `chemin`.
void EcritImage(const QString &chemin, const QByteArray &format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Given a format, the writer ignores the suffix of the path. That is how the import rows get a
    // PNG stored under a name such as "d.jpg".
    QImageWriter w(chemin, format);
    QVERIFY2(w.write(image), qPrintable(w.errorString()));
}

// The format as found in the file's own bytes, empty when no reader recognises them.
QByteArray FormatLu(const QString &chemin)
{
    QImageReader r(chemin);
    // Without this the suffix takes part in the choice, and the tests want to know what is really
    // inside a "c.jpg".
    r.setDecideFormatFromContent(true);
    return r.format();
}

// Creates the file, or empties an existing one, then writes the content; closing is left to the
// QFile destructor. One byte is enough where a test looks only at names.
void Touche(const QString &chemin, const QByteArray &contenu = "x")
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// Films A, B and C naming pictures and music in mixed case.
void Remplit(cvtest::BaseBuilder &b)
{
    // The same picture is named "Poster.JPG" in A's affiche and "poster.jpg" in B's photo2, and
    // the same music in wavefic and wavefic3. A rename must therefore ignore case and look at more
    // than one column.
    b.film(QStringLiteral("A"), {{QStringLiteral("affiche"), QStringLiteral("Poster.JPG")},
                                 {QStringLiteral("photo1"), QStringLiteral("autre.jpg")},
                                 {QStringLiteral("wavefic"), QStringLiteral("theme.mp3")}});
    b.film(QStringLiteral("B"), {{QStringLiteral("affiche"), QStringLiteral("movet.bmp")},
                                 {QStringLiteral("photo2"), QStringLiteral("poster.jpg")},
                                 {QStringLiteral("wavefic3"), QStringLiteral("THEME.mp3")}});
    // C alone uses seul.jpg, twice, which makes it the one picture that can be deleted for its own
    // film.
    b.film(QStringLiteral("C"), {{QStringLiteral("affiche"), QStringLiteral("seul.jpg")},
                                 {QStringLiteral("photo1"), QStringLiteral("seul.jpg")}});
}

// The column name cannot be a bound parameter, so it is put into the text between brackets, while
// the title is bound. A missing film gives "<aucun film>", which no test can mistake for an empty
// field.
QString Champ(const QString &titre, const QString &colonne)
{
    const auto l = cvtest::Lignes(QStringLiteral("SELECT [%1] FROM [movie] WHERE [titre] = ?").arg(colonne), {titre});
    return l.isEmpty() ? QStringLiteral("<aucun film>") : l.first().first();
}

// Each "film.column=value" of the list.
void VerifieChamps(const QStringList &champs)
{
    // "A.affiche=neuf.jpg" splits into film "A", column "affiche" and value "neuf.jpg". The column
    // is cut at "=" after the first dot, so the dot inside the file name does no harm. "C.photo1="
    // expects an empty field. A failed QCOMPARE leaves this helper alone, so a caller that must
    // stop has to ask currentTestFailed().
    for (const QString &c : champs) {
        const QString film = c.section(QLatin1Char('.'), 0, 0);
        const QString colonne = c.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0);
        QCOMPARE(Champ(film, colonne), c.section(QLatin1Char('='), 1));
    }
}

} // namespace

// Each test and each data row gets its own temporary folder, with pictures and music apart, and a
// base where films A, B and C name those files. The functions under test receive the base and the
// folder as arguments, so a test can compare both sides after the call: what the film rows say and
// what the folder holds.
class TestFichiersFilm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nomsSaisis_data();
    void nomsSaisis();

    void renommeDansChaqueFilm_data();
    void renommeDansChaqueFilm();
    void renommageImpossibleLaisseLesFilms();

    void suppression_data();
    void suppression();

    void importeChaqueFormat_data();
    void importeChaqueFormat();
    void importeSansEcraser_data();
    void importeSansEcraser();

private:
    // Owns the folder on disk: destroying it deletes the files too. The two paths below lie inside
    // it and are meaningless afterwards.
    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_images;
    QString m_musiques;
};

void TestFichiersFilm::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
    QDir(m_dossier->path()).mkpath(QStringLiteral("Images"));
    QDir(m_dossier->path()).mkpath(QStringLiteral("Musiques"));
    m_images = m_dossier->filePath(QStringLiteral("Images"));
    m_musiques = m_dossier->filePath(QStringLiteral("Musiques"));
    // C is the current film when the collection opens; the deletion tests name their current film
    // themselves.
    cvtest::OuvreCollection(Remplit, QStringLiteral("C"));
    // The files are in small letters while A's row says "Poster.JPG", so finding the file from the
    // row already needs a comparison without case.
    for (const char *n : {"poster.jpg", "autre.jpg", "seul.jpg"})
        EcritImage(QDir(m_images).filePath(QLatin1String(n)), "jpeg");
    EcritImage(QDir(m_images).filePath(QStringLiteral("movet.bmp")), "bmp");
    // Its spelling mixes capitals, and the deletion test asks for "movet1.bmp", so the protected
    // name has to be recognised in any case.
    EcritImage(QDir(m_images).filePath(QStringLiteral("Movet1.BMP")), "bmp");
    Touche(QDir(m_musiques).filePath(QStringLiteral("theme.mp3")));
}

void TestFichiersFilm::cleanup()
{
    cvtest::FermeCollection();
    m_dossier.reset();
}

// Two independent checks on a typed name: whether it stays a bare file name, and whether it ends
// in a dot and three characters. "../affiche.jpg" fails the first and passes the second;
// "affiche.jpeg" does the reverse.
void TestFichiersFilm::nomsSaisis_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("extension");
    QTest::newRow("plain") << "affiche.jpg" << true << true;
    QTest::newRow("blanks and accents") << "l'été meurtrier.gif" << true << true;
    QTest::newRow("four-letter extension") << "affiche.jpeg" << true << false;
    // Too short to hold a dot and three characters, yet still a plain name.
    QTest::newRow("two characters") << "a." << true << false;
    QTest::newRow("parent folder") << "../affiche.jpg" << false << true;
    QTest::newRow("subfolder") << "sous/affiche.jpg" << false << true;
    QTest::newRow("backslash") << "..\\affiche.jpg" << false << true;
    // A drive letter leads out of the folder without any slash, so the colon must be refused as
    // well.
    QTest::newRow("drive") << "c:affiche.jpg" << false << true;
    QTest::newRow("dot dot") << ".." << false << false;
    QTest::newRow("control character") << "aff\nche.jpg" << false << true;
    QTest::newRow("empty") << "" << false << false;
}

void TestFichiersFilm::nomsSaisis()
{
    QFETCH(QString, nom);
    QFETCH(bool, simple);
    QFETCH(bool, extension);
    QCOMPARE(NomFichierSimple(nom), simple);
    QCOMPARE(ExtensionSurTrois(nom), extension);
}

void TestFichiersFilm::renommeDansChaqueFilm_data()
{
    QTest::addColumn<bool>("musique");
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<int>("resultat");
    // film.column=value after the call
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<QStringList>("fichiers");

    // The enum travels in an int column, and the test converts the function's answer the same way
    // before comparing.
    const auto r = [](ResultatFichier x) { return int(x); };
    // Both spellings of the old name are replaced in two films and two columns, while other
    // pictures of the same films keep theirs. The folder list is in QDir::Name order, where
    // capitals sort before small letters: "Movet1.BMP" comes ahead of "autre.jpg".
    QTest::newRow("poster of two films, any case") << false << "poster.jpg" << "neuf.jpg" << r(ResultatFichier::Fait)
        << QStringList{"A.affiche=neuf.jpg", "B.photo2=neuf.jpg", "A.photo1=autre.jpg", "B.affiche=movet.bmp"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "neuf.jpg", "seul.jpg"};
    // The new name matches the old one once case is ignored, but the file found is the one being
    // renamed, so it must not be reported as already taken.
    QTest::newRow("case change only") << false << "poster.jpg" << "Poster.jpg" << r(ResultatFichier::Fait)
        << QStringList{"A.affiche=Poster.jpg", "B.photo2=Poster.jpg"}
        << QStringList{"Movet1.BMP", "Poster.jpg", "autre.jpg", "movet.bmp", "seul.jpg"};
    QTest::newRow("music of two films") << true << "theme.mp3" << "generique.ogg" << r(ResultatFichier::Fait)
        << QStringList{"A.wavefic=generique.ogg", "B.wavefic3=generique.ogg", "A.affiche=Poster.JPG"}
        << QStringList{"generique.ogg"};
    // "AUTRE.jpg" differs from autre.jpg only by case and counts as taken, even on a file system
    // that would allow both.
    QTest::newRow("name taken in another case") << false << "poster.jpg" << "AUTRE.jpg" << r(ResultatFichier::Existe)
        << QStringList{"A.affiche=Poster.JPG", "A.photo1=autre.jpg"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "poster.jpg", "seul.jpg"};
    // An empty name is answered with Existe, not with NomInvalide.
    QTest::newRow("empty name") << false << "poster.jpg" << "" << r(ResultatFichier::Existe)
        << QStringList{"A.affiche=Poster.JPG"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "poster.jpg", "seul.jpg"};
    QTest::newRow("out of the folder") << false << "poster.jpg" << "../poster.jpg" << r(ResultatFichier::NomInvalide)
        << QStringList{"A.affiche=Poster.JPG", "B.photo2=poster.jpg"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "poster.jpg", "seul.jpg"};
    QTest::newRow("jpeg extension") << false << "poster.jpg" << "poster.jpeg" << r(ResultatFichier::Extension)
        << QStringList{"A.affiche=Poster.JPG"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "poster.jpg", "seul.jpg"};
    // Only the length of the extension counts, not whether it belongs to a picture. Both of C's
    // columns follow the file.
    QTest::newRow("txt extension passes") << false << "seul.jpg" << "seul.txt" << r(ResultatFichier::Fait)
        << QStringList{"C.affiche=seul.txt", "C.photo1=seul.txt"}
        << QStringList{"Movet1.BMP", "autre.jpg", "movet.bmp", "poster.jpg", "seul.txt"};
}

void TestFichiersFilm::renommeDansChaqueFilm()
{
    QFETCH(bool, musique);
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(int, resultat);
    QFETCH(QStringList, champs);
    QFETCH(QStringList, fichiers);
    const QString dossier = musique ? m_musiques : m_images;
    // The folder and the kind of file go together: with Musique the music folder is passed, and
    // the music columns are the ones checked.
    QCOMPARE(int(RenommeFichierFilms(*BaseFilms, musique ? GenreFichier::Musique : GenreFichier::Image, dossier,
                                     ancien, nouveau)),
             resultat);
    VerifieChamps(champs);
    // A failure inside VerifieChamps returns only from that helper; without this test the function
    // would go on to the folder check.
    if (QTest::currentTestFailed())
        return;
    // The complete list is compared, so a leftover old file or a stray copy would show as well.
    QCOMPARE(QDir(dossier).entryList(QDir::Files, QDir::Name), fichiers);
}

void TestFichiersFilm::renommageImpossibleLaisseLesFilms()
{
    // The file is gone from the folder: the rows that name it must not follow a rename that
    // did not happen.
    QVERIFY(QFile::remove(QDir(m_images).filePath(QStringLiteral("poster.jpg"))));
    // The failure is reported and both rows keep their own spelling, capitals included.
    QCOMPARE(RenommeFichierFilms(*BaseFilms, GenreFichier::Image, m_images, QStringLiteral("poster.jpg"),
                                 QStringLiteral("neuf.jpg")),
             ResultatFichier::Echec);
    QCOMPARE(Champ(QStringLiteral("A"), QStringLiteral("affiche")), QStringLiteral("Poster.JPG"));
    QCOMPARE(Champ(QStringLiteral("B"), QStringLiteral("photo2")), QStringLiteral("poster.jpg"));
}

// `courant` is the film the deletion is asked from, and `utilisateur` the other film that prevents
// it, expected empty for every other outcome.
void TestFichiersFilm::suppression_data()
{
    QTest::addColumn<bool>("musique");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("courant");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QString>("utilisateur");
    QTest::addColumn<bool>("resteDansLeDossier");
    QTest::addColumn<QStringList>("champs");

    const auto r = [](ResultatFichier x) { return int(x); };
    // Refused because of its name, before the use by B matters: the result is Interdit and no film
    // is reported.
    QTest::newRow("placeholder") << false << "MOVET.bmp" << "C" << r(ResultatFichier::Interdit) << "" << true
                                 << QStringList{"B.affiche=movet.bmp"};
    QTest::newRow("missing-file placeholder") << false << "movet1.bmp" << "C" << r(ResultatFichier::Interdit) << ""
                                              << true << QStringList{};
    // A itself uses the picture, but so does B. The current film does not block a deletion;
    // another one does, and B is the name returned.
    QTest::newRow("used by another film") << false << "poster.jpg" << "A" << r(ResultatFichier::Utilise) << "B"
                                          << true << QStringList{"A.affiche=Poster.JPG", "B.photo2=poster.jpg"};
    // The file goes and the film's fields are cleared in two ways: the poster falls back to
    // movet.bmp, while photo1 becomes empty.
    QTest::newRow("used by the current film only") << false << "seul.jpg" << "C" << r(ResultatFichier::Fait) << ""
                                                   << false << QStringList{"C.affiche=movet.bmp", "C.photo1="};
    QTest::newRow("current film does not use it") << false << "seul.jpg" << "A" << r(ResultatFichier::Utilise) << "C" << true
                                     << QStringList{"C.affiche=seul.jpg"};
    // B names it "THEME.mp3" in its third music column, so the search has to cover the other
    // columns and ignore case here too.
    QTest::newRow("music of another film") << true << "theme.mp3" << "A" << r(ResultatFichier::Utilise) << "B"
                                           << true << QStringList{"A.wavefic=theme.mp3"};
    // The path does lead back to the right file, but a name containing a folder is refused all the
    // same.
    QTest::newRow("path out of the folder") << false << "../Images/seul.jpg" << "C"
                                            << r(ResultatFichier::NomInvalide) << "" << true
                                            << QStringList{"C.affiche=seul.jpg"};
}

void TestFichiersFilm::suppression()
{
    QFETCH(bool, musique);
    QFETCH(QString, nom);
    QFETCH(QString, courant);
    QFETCH(int, resultat);
    QFETCH(QString, utilisateur);
    QFETCH(bool, resteDansLeDossier);
    QFETCH(QStringList, champs);
    const QString dossier = musique ? m_musiques : m_images;
    // Starts empty and must stay so unless the answer is Utilise.
    QString qui;
    QCOMPARE(int(SupprimeFichierFilms(*BaseFilms, musique ? GenreFichier::Musique : GenreFichier::Image, dossier,
                                      nom, courant, &qui)),
             resultat);
    QCOMPARE(qui, utilisateur);
    // fileName() drops the "../Images/" of the last row, so the presence test looks for the bare
    // name in the folder. "movet1.bmp" must be found there although the file is spelled
    // "Movet1.BMP".
    QCOMPARE(FichierPresent(dossier, QFileInfo(nom).fileName()), resteDansLeDossier);
    VerifieChamps(champs);
    if (QTest::currentTestFailed())
        return;
}

void TestFichiersFilm::importeChaqueFormat_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("format");   // written as; empty: a broken file
    QTest::addColumn<bool>("convertir");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QByteArray>("formatCible");

    const auto r = [](ResultatImport x) { return int(x); };
    QTest::newRow("jpeg copied") << "a.jpg" << QByteArray("jpeg") << false << r(ResultatImport::Copie) << "a.jpg"
                                 << QByteArray("jpeg");
    // The extension keeps its capitals, since ".BMP" is already one that needs no change.
    QTest::newRow("bmp copied") << "b.BMP" << QByteArray("bmp") << false << r(ResultatImport::Copie) << "b.BMP"
                                << QByteArray("bmp");
    // What the windows show is copied byte for byte, under the name the chooser lists.
    QTest::newRow("png copied as it is") << "c.png" << QByteArray("png") << true << r(ResultatImport::Copie)
                                         << "c.jpg" << QByteArray("png");
    // The conversion switch makes no difference for a format that is copied: the PNG bytes still
    // end up under "c.jpg".
    QTest::newRow("png copied without conversion") << "c.png" << QByteArray("png") << false
                                                   << r(ResultatImport::Copie) << "c.jpg" << QByteArray("png");
    QTest::newRow("tiff copied as it is") << "t.tif" << QByteArray("tiff") << true << r(ResultatImport::Copie)
                                          << "t.jpg" << QByteArray("tiff");
    // The content disagrees with the extension, and the name is kept as it is, here and for the
    // .gif below.
    QTest::newRow("png named jpg copied") << "d.jpg" << QByteArray("png") << true << r(ResultatImport::Copie)
                                          << "d.jpg" << QByteArray("png");
    QTest::newRow("png named gif copied") << "e.gif" << QByteArray("png") << true << r(ResultatImport::Copie)
                                          << "e.gif" << QByteArray("png");
    QTest::newRow("ppm copied") << "f.ppm" << QByteArray("ppm") << true << r(ResultatImport::Copie) << "f.jpg"
                                << QByteArray("ppm");
    // What only our own decoders read is converted, or refused without the conversion.
    QTest::newRow("pcx converted") << "p.pcx" << QByteArray("pcx") << true << r(ResultatImport::Convertie)
                                   << "p.jpg" << QByteArray("jpeg");
    // A refusal gives an empty target, which is how the test recognises the rows that must fail.
    QTest::newRow("pcx refused without conversion") << "p.pcx" << QByteArray("pcx") << false
                                                    << r(ResultatImport::Erreur) << "" << QByteArray();
    // After a conversion the bytes are JPEG, so even an accepted extension such as .gif gives way
    // to .jpg.
    QTest::newRow("pcx named gif becomes jpeg") << "q.gif" << QByteArray("pcx") << true
                                                << r(ResultatImport::Convertie) << "q.jpg" << QByteArray("jpeg");
    QTest::newRow("no picture at all") << "g.jpg" << QByteArray() << true << r(ResultatImport::Erreur) << ""
                                       << QByteArray();
    // "tronque" is not a format but a word the test recognises: it writes a JPEG and cuts it in
    // half.
    QTest::newRow("truncated jpeg") << "h.jpg" << QByteArray("tronque") << true << r(ResultatImport::Erreur) << ""
                                    << QByteArray();
}

// Builds the source file the row describes, imports it, then checks either that nothing was added
// to the folder or that the target has the expected name, format and bytes.
void TestFichiersFilm::importeChaqueFormat()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, format);
    QFETCH(bool, convertir);
    QFETCH(int, resultat);
    QFETCH(QString, cible);
    QFETCH(QByteArray, formatCible);
    const QString chemin = m_dossier->filePath(source);
    if (format.isEmpty()) {
        Touche(chemin, "ceci n'est pas une image");
    } else if (format == "tronque") {
        // The colours change from pixel to pixel so that the compressed data is long, and cutting
        // the file in half removes part of the picture itself.
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        QVERIFY(image.save(chemin, "JPG"));
        QFile f(chemin);
        QVERIFY(f.resize(f.size() / 2));
    } else if (format == "pcx") {
        // Qt's own image plugins do not write PCX, so the bytes come from the test helper.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cvtest::Pcx(40, 20, 8, 1));
    } else {
        EcritImage(chemin, format);
    }
    // Taken before the import: a failed one must leave the folder exactly like this, with no
    // partial target.
    const QStringList avant = QDir(m_images).entryList(QDir::Files);
    const Importation imp = ImporteImage(chemin, m_images, SiPresent::Remplacer, convertir);
    QCOMPARE(int(imp.resultat), resultat);
    if (cible.isEmpty()) {
        QVERIFY(imp.cible.isEmpty());
        QVERIFY(!imp.erreur.isEmpty());
        QCOMPARE(QDir(m_images).entryList(QDir::Files), avant);
        return;
    }
    QCOMPARE(imp.cible, QDir(m_images).filePath(cible));
    QCOMPARE(FormatLu(imp.cible), formatCible);
    // Besides having the right format, the result must be readable by the program's own picture
    // reader.
    QVERIFY(Images::Lit(imp.cible).lue());
    // A copy is compared whole, which would catch a picture decoded and saved again in the same
    // format. A converted file has no such reference.
    if (imp.resultat == ResultatImport::Copie) {
        QFile a(chemin), b(imp.cible);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }
}

// Two imports of the same picture in a row. The second meets what the first left behind, which
// matters for the numbering.
void TestFichiersFilm::importeSansEcraser_data()
{
    QTest::addColumn<int>("siPresent");
    QTest::addColumn<QStringList>("resultats");  // one import after the other
    QTest::addColumn<QStringList>("fichiers");

    QTest::newRow("ignore") << int(SiPresent::Ignorer) << QStringList{"Ignoree:", "Ignoree:"}
                            << QStringList{"Poster.jpg"};
    // Numbering starts at 2 and skips names in use: the first import makes "poster (2).jpg", the
    // second finds it and makes "poster (3).jpg". The new names follow the source's spelling, not
    // the folder's.
    QTest::newRow("rename never overwrites") << int(SiPresent::Renommer)
                                             << QStringList{"Copie:poster (2).jpg", "Copie:poster (3).jpg"}
                                             << QStringList{"Poster.jpg", "poster (2).jpg", "poster (3).jpg"};
    // The bytes are replaced but the name stays "Poster.jpg", so films that name the file keep a
    // valid spelling.
    QTest::newRow("replace keeps the folder's spelling") << int(SiPresent::Remplacer)
                                                          << QStringList{"Copie:Poster.jpg", "Copie:Poster.jpg"}
                                                          << QStringList{"Poster.jpg"};
}

void TestFichiersFilm::importeSansEcraser()
{
    QFETCH(int, siPresent);
    QFETCH(QStringList, resultats);
    QFETCH(QStringList, fichiers);
    QDir images(m_images);
    // The pictures from init() are removed, as its poster.jpg would stand beside the one this test
    // creates.
    for (const QString &f : images.entryList(QDir::Files))
        QVERIFY(images.remove(f));
    const QByteArray ancien = "ancienne copie";
    // Differs from the source "poster.jpg" by one capital: the clash has to be seen without regard
    // to case. The content is a known text, so an overwrite can be detected.
    Touche(images.filePath(QStringLiteral("Poster.jpg")), ancien);
    const QString source = m_dossier->filePath(QStringLiteral("poster.jpg"));
    EcritImage(source, "jpeg");
    for (const QString &attendu : resultats) {
        const Importation imp = ImporteImage(source, m_images, SiPresent(siPresent), false);
        // Each import, the first included, has to report that the name was already there.
        QVERIFY(imp.existait);
        // Result and target name are joined into one text to match the row. An ignored import has
        // no target and gives "Ignoree:", and any unexpected result reads "Autre", which matches
        // no row.
        const QString obtenu = QStringLiteral("%1:%2").arg(
            imp.resultat == ResultatImport::Copie ? QStringLiteral("Copie")
            : imp.resultat == ResultatImport::Ignoree ? QStringLiteral("Ignoree")
                                                       : QStringLiteral("Autre"),
            imp.cible.isEmpty() ? QString() : QFileInfo(imp.cible).fileName());
        QCOMPARE(obtenu, attendu);
    }
    QCOMPARE(images.entryList(QDir::Files, QDir::Name), fichiers);
    QFile f(images.filePath(QStringLiteral("Poster.jpg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Two booleans are compared: the old text must still be there for Ignorer and Renommer, and
    // must be gone for Remplacer.
    QCOMPARE(f.readAll() == ancien, SiPresent(siPresent) != SiPresent::Remplacer);
}

CV_TEST_MAIN(TestFichiersFilm)
#include "tst_fichiersfilm.moc"

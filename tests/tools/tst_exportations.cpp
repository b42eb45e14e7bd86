/*
 * Checks the film list export in text, .xlsx and XML, then the windows around it. Selection reads
 * the columns and the films from the base that init builds, the Tools::Exporte functions write a
 * file, and the test reads that file back with unzip, an XML reader or plain splitting. The base
 * holds ALIEN on several supports, BRAZIL as a video file and CASINO on none, so a full export has
 * three films and a DVD library export two. The window tests reach the same export through the
 * option buttons and LanceExportation, with the answers queued beforehand in a Dialogues::Script.
 */
#include "CellulesXlsx.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Exportations.h"
#include "FilesModule.h"
#include "FrmEdListe.h"
#include "Infos.h"
#include "LcdDisplay.h"
#include "OutilsTest.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QXmlStreamReader>

using namespace Videotheque;
using namespace outilstest;

// The list export read back in its three formats (text columns, the .xlsx sheet's XML, the XML
// parsed), the wording of the supports, the export window's counters and file name, the
// statistics window and the file counting.
class TestExportations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void supports_data();
    void supports();
    void texte();
    void tableur();
    void xml();
    void tableurNombres_data();
    void tableurNombres();
    void xmlCaracteresDeControle();
    void xmlCauseDeLEchec();
    void fenetre();
    void compteursEntiersEtLegende();
    void compteursAuRythmeDeLEcran();
    void rienAExporter();
    void remplacementRefuse();
    void statistiques();
    void statistiquesBaseAbsente();
    void compteFichiers_data();
    void compteFichiers();
    void coupeAuNul();

private:
    QString m_base;
    // Filled by Selection, so it is empty until a test has called it; a cell's place in a film
    // matches its column's place here.
    QList<Tools::ColonneExport> m_colonnes;
    QList<Tools::LigneExport> Selection(bool fiche, bool dvdtheque);
};

void TestExportations::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
    {
        cvtest::BaseBuilder b(m_base);
        // The film carries the support flags, while the k7 rows below refine the wording: the one
        // with face=1 makes the DVD a "DVDcopie", the one with both en3D and en4K makes the
        // Blu-Ray a "Blu-Ray 4K 3D".
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dvd"), QStringLiteral("1")},
                                         {QStringLiteral("dvdbr"), QStringLiteral("1")},
                                         {QStringLiteral("k7"), QStringLiteral("2")},
                                         {QStringLiteral("real"), QStringLiteral("Scott, Ridley")},
                                         {QStringLiteral("pays"), QStringLiteral("USA")}});
        b.k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 1, {{QStringLiteral("face"), QStringLiteral("1")}});
        b.k7(QStringLiteral("ALIEN"), QStringLiteral("7"), 2, {{QStringLiteral("en3D"), QStringLiteral("1")},
                                                               {QStringLiteral("en4K"), QStringLiteral("1")}});
        b.film(QStringLiteral("BRAZIL"), {{QStringLiteral("divx"), QStringLiteral("1")}});
        // With hd and hdLight both set, the export says "DivX HDLight".
        b.divx(QStringLiteral("BRAZIL"), {{QStringLiteral("hd"), QStringLiteral("1")}, {QStringLiteral("hdLight"), QStringLiteral("1")}});
        // CASINO has no support; it separates the full selection from the DVD library one.
        b.film(QStringLiteral("CASINO"));
    }
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    QVERIFY(ChargeTableBases());
    NomBaseOutils = QStringLiteral("Films");
    FichierBaseOutils = QStringLiteral("BDD_Films.mdb");
}

// Reads the columns first, since LitSelection fills its cells after them. With fiche the whole
// record is exported, 32 columns instead of 7; with dvdtheque the films without a support are left
// out.
QList<Tools::LigneExport> TestExportations::Selection(bool fiche, bool dvdtheque)
{
    auto db = Dao::Database::open(m_base);
    m_colonnes = Tools::ColonnesExport(*db, fiche);
    return Tools::LitSelection(*db, m_colonnes, dvdtheque);
}

void TestExportations::supports_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("champs"); // name=value pairs of the support row, "" none
    QTest::addColumn<QString>("attendu");
    QTest::newRow("bought DVD") << "dvd" << QStringList{"face=0"} << "DVD";
    QTest::newRow("copied DVD") << "dvd" << QStringList{"face=1"} << "DVDcopie";
    // A missing support row falls back to the plain word, here and for the Blu-Ray and the video
    // file.
    QTest::newRow("DVD without row") << "dvd" << QStringList{} << "DVD";
    QTest::newRow("Blu-Ray 4K 3D") << "br" << QStringList{"en3D=1", "en4K=1"} << "Blu-Ray 4K 3D";
    QTest::newRow("Blu-Ray 3D") << "br" << QStringList{"en3D=1", "en4K=0"} << "Blu-Ray 3D";
    // A value outside the known pairs gives the plain name, not 3D.
    QTest::newRow("Blu-Ray other pair") << "br" << QStringList{"en3D=2", "en4K=0"} << "Blu-Ray";
    QTest::newRow("Blu-Ray without row") << "br" << QStringList{} << "Blu-Ray";
    QTest::newRow("HDLight") << "divx" << QStringList{"hd=1", "hdLight=1"} << "DivX HDLight";
    // The light 4K flag outranks hd, just as 4K outranks HD in the next row.
    QTest::newRow("4KLight whatever hd") << "divx" << QStringList{"hd=1", "en4K=1", "en4kLight=1"} << "DivX 4KLight";
    QTest::newRow("4K over HD") << "divx" << QStringList{"hd=1", "en4K=1"} << "DivX 4K";
    QTest::newRow("video file without row") << "divx" << QStringList{} << "DivX";
}

void TestExportations::supports()
{
    QFETCH(QString, table);
    QFETCH(QStringList, champs);
    QFETCH(QString, attendu);
    // A base of its own, so the films of init cannot answer the lookup.
    const QString chemin = RepDataOutils + QStringLiteral("BDD_Supports.mdb");
    {
        cvtest::BaseBuilder b(chemin);
        cvtest::Champs c;
        // "en3D=1" becomes the field en3D with the value 1.
        for (const QString &paire : champs)
            c.emplace_back(paire.section(QLatin1Char('='), 0, 0), paire.section(QLatin1Char('='), 1));
        // An empty list adds no support row at all, which is the "without row" case.
        if (!champs.isEmpty()) {
            // Disc rows are stored under "FILM " with a trailing blank but looked up as "FILM", so
            // the search has to ignore the blank.
            if (table == QLatin1String("divx"))
                b.divx(QStringLiteral("FILM"), c);
            else
                b.k7(QStringLiteral("FILM "), table == QLatin1String("dvd") ? QStringLiteral("5") : QStringLiteral("7"), 1, c);
        }
    }
    auto db = Dao::Database::open(chemin);
    const QString mot = table == QLatin1String("dvd")  ? Tools::ChercherDVDCopie(*db, QStringLiteral("FILM"))
                        : table == QLatin1String("br") ? Tools::ChercherDVDBR(*db, QStringLiteral("FILM"))
                                                       : Tools::ChercherDivXHD4K(*db, QStringLiteral("FILM"));
    QCOMPARE(mot, attendu);
}

void TestExportations::texte()
{
    const QList<Tools::LigneExport> films = Selection(false, true);
    // CASINO is left out.
    QCOMPARE(films.size(), 2);
    const QString chemin = RepDataOutils + QStringLiteral("liste.txt");
    // Collects what the progress callback receives: the rank of the film just written, counted
    // from 1.
    QList<int> rangs;
    QString erreur;
    QCOMPARE(Tools::ExporteTXT(chemin, QStringLiteral("Films"), m_colonnes, films, [&](int r) { rangs << r; }, &erreur), 2);
    QCOMPARE(rangs, (QList<int>{1, 2}));
    const QStringList lignes = QString::fromUtf8(LitFichier(chemin)).split(QStringLiteral("\r\n"));
    // Ten heading lines, two films, and one piece more because the file ends with a line break.
    QCOMPARE(lignes.size(), 10 + 2 + 1); // the last line end leaves an empty piece
    QCOMPARE(lignes.at(1), QStringLiteral("Cinaria Velta - Exportation Base Films"));
    QCOMPARE(lignes.at(4), QStringLiteral("Liste des 2 Films "));
    const QStringList entete = lignes.at(6).split(QLatin1Char('\t'));
    // Columns are padded to a fixed width and also separated by TABs, so the list lines up as
    // plain text and still splits into cells.
    QCOMPARE(entete.first(), QStringLiteral("TITRE").leftJustified(50));
    QCOMPARE(entete.at(1), QStringLiteral("DVD").leftJustified(10));
    QCOMPARE(entete.at(5), QStringLiteral("K7"));
    QCOMPARE(lignes.at(7).split(QLatin1Char('\t')).at(2), QStringLiteral("-----").leftJustified(6));
    const QStringList alien = lignes.at(10).split(QLatin1Char('\t'));
    QCOMPARE(alien.size(), 8); // seven cells, each followed by a TAB
    QCOMPARE(alien.at(0), QStringLiteral("ALIEN").leftJustified(50));
    // Eight letters padded to the column's ten.
    QCOMPARE(alien.at(1), QStringLiteral("DVDcopie  "));
    QCOMPARE(alien.at(3), QStringLiteral("Blu-Ray 4K 3D "));
    QCOMPARE(alien.at(5), QStringLiteral("K7"));
    const QStringList brazil = lignes.at(11).split(QLatin1Char('\t'));
    // A support the film does not have is written as blanks of the full width, which keeps the
    // following columns in line.
    QCOMPARE(brazil.at(1), QString(10, QLatin1Char(' ')));
    QCOMPARE(brazil.at(4), QStringLiteral("DivX HDLight  "));
}

void TestExportations::tableur()
{
    const QList<Tools::LigneExport> films = Selection(true, false);
    // The full record for all three films.
    QCOMPARE(m_colonnes.size(), 32);
    const QString chemin = RepDataOutils + QStringLiteral("liste.xlsx");
    QString erreur;
    QCOMPARE(Tools::ExporteXLSX(chemin, QStringLiteral("Films"), m_colonnes, films, {}, &erreur), 3);
    // An empty text means that unzip found the archive sound.
    QCOMPARE(UnzipTest(chemin), QString());
    QProcess p;
    // With -p, unzip sends the entry itself to standard output, so nothing has to be extracted to
    // disk.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, QStringLiteral("xl/worksheets/sheet1.xml")});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray feuille = p.readAllStandardOutput();
    // The texts are kept in their cells.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, QStringLiteral("xl/worksheets/sheet1.xml")});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray textes = p.readAllStandardOutput();
    // The title in C1, the names in row 4 from A, the first film in row 5.
    QVERIFY(feuille.contains("r=\"C1\""));
    QVERIFY(feuille.contains("r=\"A4\""));
    // AF is the 32nd column, 26 letters plus 6, so the headings reach the last field.
    QVERIFY(feuille.contains("r=\"AF4\""));
    QVERIFY(feuille.contains("r=\"A5\""));
    // Three films fill rows 5, 6 and 7; a cell in row 8 would mean one film too many.
    QVERIFY(!feuille.contains("r=\"A8\""));
    QVERIFY(textes.contains("Cinaria Velta - Exportation Base Films"));
    QVERIFY(textes.contains("PHOTO2"));
    QVERIFY(textes.contains("Scott, Ridley"));
    QVERIFY(textes.contains("DivX HDLight"));
}

void TestExportations::xml()
{
    const QList<Tools::LigneExport> films = Selection(true, true);
    const QString chemin = RepDataOutils + QStringLiteral("liste.xml");
    QString erreur;
    // The blank in the base's name cannot stand in an XML element name; the root checked below has
    // an underscore in its place.
    QCOMPARE(Tools::ExporteXML(chemin, QStringLiteral("Mes films"), m_colonnes, films, {}, &erreur), 2);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&f);
    QStringList racine;
    int filmsLus = 0;
    QMap<QString, QString> alien;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // The export puts its values in elements only, so an attribute anywhere is an error.
        QVERIFY(r.attributes().isEmpty());
        if (r.name() == QLatin1String("Film")) {
            ++filmsLus;
            int colonnes = 0;
            // Walks the children of this Film and stops at its end tag, which leaves the outer
            // loop ready for the next film.
            while (r.readNextStartElement()) {
                const QString nom = r.name().toString();
                // Also moves past the child's end tag, which readNextStartElement needs to find
                // the next sibling.
                const QString valeur = r.readElementText();
                if (filmsLus == 1)
                    alien.insert(nom, valeur);
                ++colonnes;
            }
            // An empty field still gets its element, so the count is 32 for both films.
            QCOMPARE(colonnes, 32);
        } else if (racine.isEmpty()) {
            racine << r.name().toString();
        }
    }
    // The reader is also at its end after a parse error, so leaving the loop does not prove that
    // the file was well formed.
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(racine, QStringList{QStringLiteral("Cinaria_Velta_Base_Mes_films")});
    QCOMPARE(filmsLus, 2);
    QCOMPARE(alien.value(QStringLiteral("TITRE")), QStringLiteral("ALIEN"));
    QCOMPARE(alien.value(QStringLiteral("DVD")), QStringLiteral("DVDcopie"));
    QCOMPARE(alien.value(QStringLiteral("CDV")), QString());
    QCOMPARE(alien.value(QStringLiteral("PAYS")), QStringLiteral("USA"));
}

// Years and durations are number cells a spreadsheet sorts and sums; a value that is no plain
// number stays a text.
void TestExportations::tableurNombres_data()
{
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("texte");
    QTest::addColumn<QString>("lue");
    QTest::newRow("year") << "ANNEE" << "1979" << false << "1979";
    QTest::newRow("duration") << "DUREE" << "117" << false << "117";
    QTest::newRow("year span stays a text") << "ANNEE" << "1979-1980" << true << "1979-1980";
    // As a number, 007 would be shown as 7 and lose its zeros.
    QTest::newRow("number with leading zero stays a text") << "DUREE" << "007" << true << "007";
    // The column decides too: the same digits under ANNEE would make a number cell.
    QTest::newRow("a title of digits stays a text") << "TITRE_VO" << "1984" << true << "1984";
}

void TestExportations::tableurNombres()
{
    QFETCH(QString, colonne);
    QFETCH(QString, valeur);
    QList<Tools::LigneExport> films = Selection(true, false);
    int k = -1;
    for (int i = 0; i < m_colonnes.size(); ++i)
        if (m_colonnes.at(i).nom == colonne)
            k = i;
    QVERIFY(k >= 0);
    // Replaces the value in memory only, in the first film, which the sheet holds in row 5.
    films[0][k] = valeur;
    const QString chemin = RepDataOutils + QStringLiteral("nombres.xlsx");
    QString erreur;
    QCOMPARE(Tools::ExporteXLSX(chemin, QStringLiteral("Films"), m_colonnes, films, {}, &erreur), 3);
    const auto cellules = cvtest::CellulesXlsx(chemin);
    // Columns count from 1 in a cell reference but from 0 in the list, hence k + 1.
    QVERIFY(cellules.contains(cvtest::RefXlsx(k + 1, 5)));
    const cvtest::CelluleXlsx c = cellules.value(cvtest::RefXlsx(k + 1, 5));
    // QTEST compares with the named column of the current data row, here whether the cell is a
    // text.
    QTEST(c.texte, "texte");
    QTEST(c.valeur, "lue");
    // The column's name stays a text.
    QCOMPARE(cellules.value(cvtest::RefXlsx(k + 1, 4)).valeur, colonne);
}

// Control characters XML has no form for are left out of the text; the export succeeds.
void TestExportations::xmlCaracteresDeControle()
{
    QList<Tools::LigneExport> films = Selection(true, true);
    int resume = -1;
    for (int i = 0; i < m_colonnes.size(); ++i)
        if (m_colonnes.at(i).nom == QLatin1String("RESUME"))
            resume = i;
    QVERIFY(resume >= 0);
    // U+0001 and U+000B are not allowed in XML 1.0, but the tab is. The last character lies
    // outside the 16-bit range and takes two QChar units, so a filter working unit by unit must
    // keep both halves.
    films[0][resume] = QStringLiteral("Un") + QChar(0x01) + QStringLiteral(" film") + QChar(0x0B) + QStringLiteral("\tculte ")
                       + QString::fromUtf8("\xF0\x9F\x8E\xAC");
    const QString chemin = RepDataOutils + QStringLiteral("controle.xml");
    QString erreur;
    QCOMPARE(Tools::ExporteXML(chemin, QStringLiteral("Films"), m_colonnes, films, {}, &erreur), 2);
    QCOMPARE(erreur, QString());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&f);
    QString lu;
    while (!r.atEnd()) {
        r.readNext();
        // Only the first film's summary is wanted; once it is read, the others are passed over.
        if (r.isStartElement() && r.name() == QLatin1String("RESUME") && lu.isEmpty())
            lu = r.readElementText();
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(lu, QStringLiteral("Un film\tculte ") + QString::fromUtf8("\xF0\x9F\x8E\xAC"));
}

// A write that does fail names its cause.
void TestExportations::xmlCauseDeLEchec()
{
    const QList<Tools::LigneExport> films = Selection(true, true);
    // The folder "absent" is not created, so the file cannot be opened for writing.
    const QString chemin = RepDataOutils + QStringLiteral("absent/liste.xml");
    QString erreur;
    QCOMPARE(Tools::ExporteXML(chemin, QStringLiteral("Films"), m_colonnes, films, {}, &erreur), -1);
    // Only the beginning is compared, because the cause after the colon comes from the system.
    QVERIFY2(erreur.startsWith(QStringLiteral("Le fichier '") + QDir::toNativeSeparators(chemin)
                               + QStringLiteral("' ne peut pas être écrit : ")),
             qPrintable(erreur));
}

void TestExportations::fenetre()
{
    frmEdListe f;
    f.load();
    // The window opens on the DVD library in text format, which gives both parts of the name.
    QCOMPARE(f.FicDest, QStringLiteral("ExportBase_Films_DVDtheque.txt"));
    QCOMPARE(f.NbFilmsTot, 3);
    QCOMPARE(f.NbFilmsAExporter, 2);
    // Clicks the button through its slot, so the window reacts as it does for a user: new file
    // name and new count.
    QMetaObject::invokeMethod(f.control(u"Option1", 0), "click");
    QCOMPARE(f.FicDest, QStringLiteral("ExportBase_Films_TousLesFilms.txt"));
    QCOMPARE(f.NbFilmsAExporter, 3);
    QMetaObject::invokeMethod(f.control(u"Option3", 2), "click");
    QCOMPARE(f.FicDest, QStringLiteral("ExportBase_Films_TousLesFilms.xml"));
    // Sends the export to the test's data folder, where the last check looks for the file.
    f.RepDest = RepDataOutils;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QCOMPARE(f.LanceExportation(), 3);
    QCOMPARE(script.questions().first().texte, QStringLiteral("3 films exportés."));
    QCOMPARE(script.questions().first().titre, QStringLiteral("Exportation XML"));
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("ExportBase_Films_TousLesFilms.xml")));
}

// The three counters show every digit of a base of 100,000 films or more; the caption names the
// program's folder after the window's name.
void TestExportations::compteursEntiersEtLegende()
{
    frmEdListe f;
    f.load();
    QCOMPARE(f.caption(), QStringLiteral("Exportations listes (") + QDir::toNativeSeparators(RepRacineOutils.trimmed())
                              + QLatin1Char(')'));
    // The counters are set by hand, since only their display is under test, not a base of that
    // size.
    f.NbFilmsTot = 100000;
    f.NbFilmsAExporter = 100000;
    f.AffLCD();
    QCOMPARE(f.ctl<Forms::LcdDisplay>(u"LCD3")->visibleText(), QStringLiteral("100000"));
    QCOMPARE(f.ctl<Forms::LcdDisplay>(u"LCD1")->visibleText(), QStringLiteral("100000"));
    // Small numbers keep five digits with leading zeros, while 100000 above needs a sixth.
    f.NbFilmsTot = 3;
    f.AffLCD();
    QCOMPARE(f.ctl<Forms::LcdDisplay>(u"LCD3")->visibleText(), QStringLiteral("00003"));
}

// Repainting the counters and the bar for each film cost most of a large export: they follow
// at most about 30 times a second, and show the last film at the end.
void TestExportations::compteursAuRythmeDeLEcran()
{
    {
        auto db = Dao::Database::open(m_base);
        // A single transaction for the 4000 inserts, as committing them one by one would make the
        // preparation slow.
        db->beginTrans();
        for (int i = 0; i < 4000; ++i)
            db->execute(QStringLiteral("INSERT INTO movie (titre, dvd) VALUES (?, '1')"),
                        {QStringLiteral("FILM %1").arg(i, 4, 10, QLatin1Char('0'))}, Dao::FailOnError);
        db->commitTrans();
    }
    frmEdListe f;
    f.load();
    // Chooses the complete list: the 4000 new films and the three of init give 4003.
    QMetaObject::invokeMethod(f.control(u"Option1", 0), "click");
    QMetaObject::invokeMethod(f.control(u"Option3", 2), "click");
    f.RepDest = RepDataOutils;
    f.show();
    // A window that is not on screen receives no paint events, and the count would stay near zero
    // whatever the export does.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Counts the paint events of the widget it is installed on. It returns false so that each
    // event goes on to the widget and the counter is still drawn.
    struct Peintures : QObject
    {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } peintures;
    auto *compteur = f.ctl<Forms::LcdDisplay>(u"LCD2");
    compteur->installEventFilter(&peintures);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(f.LanceExportation(), 4003);
    const qint64 duree = chrono.elapsed();
    // Allows one repaint per 30 ms plus three to spare: an export of 600 ms may paint at most 23
    // times, against 4003 if each film repainted.
    QVERIFY2(peintures.n <= duree / 30 + 3, qPrintable(QStringLiteral("%1 in %2 ms").arg(peintures.n).arg(duree)));
    // Skipping repaints must not drop the last one: the counter ends on the final film.
    QCOMPARE(compteur->text(1).trimmed(), QStringLiteral("04003"));
}

void TestExportations::rienAExporter()
{
    {
        // Replaces the films of init with one that has no support. The window opens on the DVD
        // library, so its selection is empty.
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("SANS SUPPORT"));
    }
    frmEdListe f;
    f.load();
    f.RepDest = RepDataOutils;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // -1 means that nothing was exported; the message is shown and no file is created.
    QCOMPARE(f.LanceExportation(), -1);
    QCOMPARE(script.questions().first().texte, QStringLiteral("Aucun film à exporter !!!"));
    QVERIFY(!QFile::exists(RepDataOutils + f.FicDest));
}

void TestExportations::remplacementRefuse()
{
    frmEdListe f;
    f.load();
    QMetaObject::invokeMethod(f.control(u"Option3", 2), "click");
    f.RepDest = RepDataOutils;
    // Written after the click on the format, because that click changes FicDest and the old file
    // must bear the final name.
    EcritFichier(RepDataOutils + f.FicDest, "ancien");
    Dialogues::Script script;
    // A no to the only question must leave the existing file with its old content.
    script.repond(Dialogues::vbNo);
    QCOMPARE(f.LanceExportation(), -1);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(LitFichier(RepDataOutils + f.FicDest), QByteArray("ancien"));
}

void TestExportations::statistiques()
{
    // Six files, of which the window's picture counter takes five.
    for (const char *n : {"a.JPG", "b.jpg", "c.jpeg", "d.png", "e.gif", "f.bmp"})
        EcritFichier(RepImagesOutils + QString::fromLatin1(n), "x");
    EcritFichier(RepMusiquesOutils + QStringLiteral("m.mp3"), "x");
    // Stored before the window loads, which shows this setting as the version.
    Reglage(QStringLiteral("Version"), QStringLiteral("3.2.1"));
    infos f;
    f.load();
    QCOMPARE(f.ctl<QLabel>(u"Lnbfilms")->text(), QStringLiteral("3"));
    QCOMPARE(f.ctl<QComboBox>(u"Combo1")->count(), 3);
    // This counter may be filled after load returns, so the check retries while events run; the
    // ones below follow once it is there.
    QTRY_COMPARE(f.ctl<QLabel>(u"Lnbk7")->text(), QStringLiteral("2"));
    QCOMPARE(f.ctl<QLabel>(u"LnbAff")->text(), QStringLiteral("5"));
    QCOMPARE(f.ctl<QLabel>(u"Label12")->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"Lversion")->text(), QStringLiteral("3.2.1"));
    QCOMPARE(f.ctl<QLabel>(u"Label23")->toolTip(), QDir::toNativeSeparators(m_base));
}

void TestExportations::statistiquesBaseAbsente()
{
    // The base is still in the table read by init, so the window meets a known base whose file is
    // gone.
    QFile::remove(m_base);
    infos f;
    f.load();
    // A dash takes the place of the count, the list is disabled and no base stays open.
    QCOMPARE(f.ctl<QLabel>(u"Lnbfilms")->text(), QStringLiteral("-"));
    QVERIFY(!f.ctl<QComboBox>(u"Combo1")->isEnabled());
    QVERIFY(!BaseOutils);
}

void TestExportations::compteFichiers_data()
{
    QTest::addColumn<QString>("masque");
    QTest::addColumn<int>("nombre");
    // A.BMP, b.bmp and the folder c.bmp make three: the mask ignores case and folders count as
    // well.
    QTest::newRow("bitmaps of any case and a folder") << "*.bmp" << 3;
    QTest::newRow("jpeg") << "*.jpeg" << 1;
    QTest::newRow("nothing matches") << "*.wma" << 0;
}

void TestExportations::compteFichiers()
{
    QFETCH(QString, masque);
    QFETCH(int, nombre);
    const QString d = RepImagesOutils;
    EcritFichier(d + QStringLiteral("A.BMP"), "x");
    EcritFichier(d + QStringLiteral("b.bmp"), "x");
    EcritFichier(d + QStringLiteral("p.jpeg"), "x");
    QDir().mkpath(d + QStringLiteral("c.bmp"));
    QCOMPARE(FilesModule::CompteFichiers(d, masque), nombre);
    // A folder that does not exist gives 0 for whatever mask.
    QCOMPARE(FilesModule::CompteFichiers(d + QStringLiteral("absent/"), masque), 0);
}

void TestExportations::coupeAuNul()
{
    // The text is cut at the first null character. Without one it comes back whole, and with one
    // at the start nothing is left.
    QCOMPARE(FilesModule::CoupeAuNul(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")), QStringLiteral("abc"));
    QCOMPARE(FilesModule::CoupeAuNul(QStringLiteral("abc")), QStringLiteral("abc"));
    QCOMPARE(FilesModule::CoupeAuNul(QString(QChar(0)) + QStringLiteral("x")), QString());
}

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// at the end.
CV_TEST_MAIN(TestExportations)
#include "tst_exportations.moc"

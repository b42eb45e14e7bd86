// The information sheet of a tape of two to four films on a real base: the list from the
// chosen titles (a title that is no film left out), the caption, tabs and settings key by
// the number of films, the colours that stay with the band when the order changes, the
// tapes' technical lines, the opener of the main window, and the prints read back.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmInfJ2.h"
#include "FrmJaqDVD2.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frminfj2;

namespace {

// Titles are stored with the article in brackets at the end. The sheet prints them with the
// article in front, so the print tests look for "LES TONTONS FLINGUEURS" instead of this text.
const QString Tontons = QStringLiteral("TONTONS FLINGUEURS (LES)");
const QString Cercle = QStringLiteral("CERCLE ROUGE (LE)");
const QString Alien = QStringLiteral("ALIEN");
const QString Vadrouille = QStringLiteral("GRANDE VADROUILLE (LA)");

// Fills the global list that the window takes its films from, so it has to run before a frminfj2
// is built or Affiche() is called. Numbering starts at 1: with two titles, titres[0] goes to slot
// 1 and titres[1] to slot 2, and slot 0 is not written here.
void Choisit(const QStringList &titres)
{
    VideTitresChoisis();
    for (int i = 0; i < titres.size(); ++i)
        TitresChoisis[size_t(i + 1)] = titres[i];
}

// The "-" argument makes pdftotext write to its standard output, which is read back once the
// process ends or 30 seconds have passed. If the tool cannot start, the result is an empty string
// and the caller's search for a title fails.
QString Texte(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads one saved setting straight from the registry, without going through the window: Lit(cle,
// 20) reads the value "InfosJaquette20".
QString Lit(const RegistreVideotheque::Cle &cle, int i)
{
    return RegistreVideotheque::LitValeur(cle, QStringLiteral("InfosJaquette") + QString::number(i));
}

} // namespace

// Every test gets a new base and blank settings from init(), puts its titles in the global list
// with Choisit(), and then builds the window or has it opened. What the window did is checked in
// its controls, in the data it hands to the drawing, in the registry or in the PDF. Base,
// recordset, current title and PDF path are globals, so a test must not count on what another one
// left.
class TestFrmInfJ2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void aucunFilm();
    void optionsParNombre_data();
    void optionsParNombre();
    void ordreEtCouleurs();
    void infosK7();
    void impression_data();
    void impression();
    void ligneAnneeDansLaFicheImprimee();
    void ouvertParLaK7();

private:
    // Holds the base and the printed PDFs for the whole run, and is deleted together with the test
    // object. Since the tests share it, init() removes the old files by hand.
    QTemporaryDir m_dossier;
    QString m_pdf;
};

// Runs once, ahead of the first init(), which already writes to these keys.
void TestFrmInfJ2::initTestCase() { RegistreVideotheque::OuvreCles(); }

// Rebuilds the whole starting state. The base is closed before its file is removed because Windows
// refuses to delete a file that is still open.
void TestFrmInfJ2::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    {
        // The builder lives in its own block, so it is closed and destroyed before the same file
        // is opened through Dao below.
        cvtest::BaseBuilder b(chemin);
        // Codes of the first film's tape. infosK7() expects them as words: source 0 is
        // "Originale", system 1 "Pal", stereo 5 "Mono" and ld 1 "VL". The formats code has no word
        // in this window's line.
        const cvtest::Champs ruban{{"source", "0"}, {"system", "1"}, {"formats", "0"}, {"stereo", "5"},
                                                {"ld", "1"}, {"ordre", "1"}};
        // A film's "k7" field names the version whose tape row counts: ALIEN has "2", and its row
        // is stored under "2". The three rows carry tape number 17, which makes them one tape for
        // ouvertParLaK7(). GRANDE VADROUILLE has no tape row at all.
        b.film(Tontons, {{"k7", "1"}, {"annee", "1963"}, {"genre", "Comédie"}, {"real", "Lautner, Georges"},
                         {"avec", "Lino Ventura, Bernard Blier"}})
            .k7(Tontons, QStringLiteral("1"), 17, ruban)
            .film(Cercle, {{"k7", "1"}, {"annee", "1970"}, {"coulnb", "1"}})
            .k7(Cercle, QStringLiteral("1"), 17, {{"source", "2"}, {"system", "0"}, {"stereo", "0"}, {"ld", "0"}, {"ordre", "2"}})
            .film(Alien, {{"k7", "2"}, {"annee", "1979"}})
            .k7(Alien, QStringLiteral("2"), 17, {{"source", ""}, {"system", ""}, {"stereo", ""}, {"ld", ""}, {"ordre", "3"}})
            .film(Vadrouille, {{"k7", "1"}, {"annee", "1966"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // The main window's film is ALIEN, which is never the first title chosen. A window that moved
    // the shared recordset to read its own films and did not put it back would therefore be
    // noticed.
    RsFilms->seek(QStringLiteral("="), {Alien});
    TitreEnCours = Alien;
    // Blanks both settings keys, so that each test sees the window as at first use. Index 60 is
    // well past 51, the highest one that a test reads.
    for (const auto *cle : {&RegistreVideotheque::CleJaquetteDouble, &RegistreVideotheque::CleJaquetteTroisQuatre})
        for (int i = 0; i <= 60; ++i)
            RegistreVideotheque::EcritValeur(*cle, QStringLiteral("InfosJaquette") + QString::number(i), QString());
    m_pdf = m_dossier.filePath(QStringLiteral("infos.pdf"));
    // impression() decides by the files' existence whether each print took place, so a PDF left by
    // an earlier row would give a wrong answer.
    QFile::remove(m_pdf);
    QFile::remove(m_dossier.filePath(QStringLiteral("infos_titre.pdf")));
    Jaquettes::FichierPdfImpression = m_pdf;
}

// The recordset is released before the database it was opened from, and the PDF path is emptied so
// that it does not outlast the test.
void TestFrmInfJ2::cleanup()
{
    Jaquettes::FichierPdfImpression.clear();
    RsFilms.reset();
    FermeBase();
}

void TestFrmInfJ2::ouverture_data()
{
    QTest::addColumn<QStringList>("choisis");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QStringList>("onglets");
    QTest::newRow("deux films") << QStringList{Tontons, Cercle} << QStringList{Tontons, Cercle}
                                << "Impression Infos jaquette double" << QStringList{"Film n°1", "Films n°2"};
    QTest::newRow("trois films") << QStringList{Tontons, Cercle, Alien} << QStringList{Tontons, Cercle, Alien}
                                 << "Impression Infos jaquette multi-titres"
                                 << QStringList{"Film n°1", "Films n°2", "Films n°3"};
    // The unknown title stands between the two films on purpose: the second film has to move up to
    // place 2, and the caption and tabs must follow the two films kept, not the three titles
    // chosen.
    QTest::newRow("un titre qui n'est pas un film est laissé") << QStringList{Tontons, "INCONNU", Cercle}
                                                              << QStringList{Tontons, Cercle}
                                                              << "Impression Infos jaquette double"
                                                              << QStringList{"Film n°1", "Films n°2"};
}

void TestFrmInfJ2::ouverture()
{
    QFETCH(QStringList, choisis);
    QFETCH(QStringList, liste);
    QFETCH(QString, legende);
    QFETCH(QStringList, onglets);
    Choisit(choisis);
    frminfj2 f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.titres(), liste);
    QCOMPARE(f.nbTitres(), int(liste.size()));
    QCOMPARE(f.caption(), legende);
    auto *tabs = f.ctl<QTabBar>(u"TabStrip1");
    QStringList lus;
    for (int i = 0; i < tabs->count(); ++i)
        lus << tabs->tabText(i);
    QCOMPARE(lus, onglets);
    // First use: posters, every colour black, Arial, no tape number, no user.
    QVERIFY(f.ctl<QCheckBox>(u"Check4")->isChecked());
    QVERIFY(!f.ctl<QCheckBox>(u"Check1")->isChecked() && !f.ctl<QCheckBox>(u"Check2")->isChecked());
    QCOMPARE(f.policeInfos(), QStringLiteral("Arial"));
    // The box for the labels is ticked but locked until labels are asked for.
    QVERIFY(!f.control(u"AveryInfos")->isEnabled() && f.ctl<QCheckBox>(u"AveryInfos")->isChecked());
    QVERIFY(!f.apercuFiche().isNull() && !f.apercuBande().isNull());
    // The main window's film is still the current one.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Alien);
    // The capture is named after the number of films, so both rows with two films write to
    // frminfj2-2.png and the later one stays.
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frminfj2-%1.png").arg(liste.size()));
    f.unload();
}

// With no film left from the choice there is nothing to show, and Affiche() must give one message.
// The answer is queued first because the message comes up inside that call.
void TestFrmInfJ2::aucunFilm()
{
    Choisit({QStringLiteral("INCONNU"), QStringLiteral("AUTRE")});
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    frminfj2::Affiche();
    QCOMPARE(script.questions().size(), qsizetype(1));
    QVERIFY(script.questions().front().texte.startsWith(QStringLiteral("Aucun des films choisis")));
}

// The last index saved grows by ten with each film: 10 × (films + 1), so 30 for two, 40 for three
// and 50 for four.
void TestFrmInfJ2::optionsParNombre_data()
{
    QTest::addColumn<QStringList>("choisis");
    QTest::addColumn<bool>("deux");
    QTest::addColumn<int>("dernier");
    QTest::newRow("deux films: Jaquette Double, 0 à 30") << QStringList{Tontons, Cercle} << true << 30;
    QTest::newRow("trois films: Jaquette TroisQuatre, 0 à 40") << QStringList{Tontons, Cercle, Alien} << false << 40;
    QTest::newRow("quatre films: 0 à 50") << QStringList{Tontons, Cercle, Alien, Vadrouille} << false << 50;
}

// Follows the settings all the way round: changed in one window, saved, read in the registry, then
// found again in a second window.
void TestFrmInfJ2::optionsParNombre()
{
    QFETCH(QStringList, choisis);
    QFETCH(bool, deux);
    QFETCH(int, dernier);
    const auto &cle = deux ? RegistreVideotheque::CleJaquetteDouble : RegistreVideotheque::CleJaquetteTroisQuatre;
    const auto &autre = deux ? RegistreVideotheque::CleJaquetteTroisQuatre : RegistreVideotheque::CleJaquetteDouble;
    Choisit(choisis);
    Dialogues::Script script;
    {
        // The first window is gone before the second one is built, so what the second shows can
        // only come from the saved values.
        frminfj2 f;
        cvtest::FormRunner r(&f);
        // These clicks turn both boxes away from their first-use state: Check1 goes from clear to
        // ticked and is saved as "1" at index 2, Check4 goes from ticked to clear and is saved as
        // "0" at index 9.
        r.click(QStringLiteral("Check1"));
        r.click(QStringLiteral("Check4"));
        // The second film's title colour, chosen on its tab.
        f.ctl<QTabBar>(u"TabStrip1")->setCurrentIndex(1);
        QCOMPARE(f.baseOnglet(), 20);
        // The colour is queued before the click, since the ribbon button asks for it at once.
        script.repondCouleur(QColor(255, 0, 0));
        r.click(QStringLiteral("SSRibbon1"), 0);
        // Colours are kept with red in the lowest byte: QColor(255, 0, 0) becomes 0x0000FF, and
        // the registry holds it as the decimal text "255".
        QCOMPARE(f.options()[20], 0x0000FF);
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    QCOMPARE(Lit(cle, 0), QStringLiteral("Arial"));
    QCOMPARE(Lit(cle, 2), QStringLiteral("1"));
    QCOMPARE(Lit(cle, 9), QStringLiteral("0"));
    QCOMPARE(Lit(cle, 20), QString::number(0x0000FF));
    QCOMPARE(Lit(cle, dernier), QStringLiteral("0"));
    // The next index is still blank from init(), which shows that the save stops where the number
    // of films says. With two films, index 31 must not be written.
    QCOMPARE(Lit(cle, dernier + 1), QString());
    QCOMPARE(Lit(autre, 2), QString()); // the other key is left alone
    frminfj2 f;
    cvtest::FormRunner r(&f);
    QVERIFY(f.ctl<QCheckBox>(u"Check1")->isChecked());
    QVERIFY(!f.ctl<QCheckBox>(u"Check4")->isChecked());
    QCOMPARE(f.options()[20], 0x0000FF);
    f.unload();
}

// Moves titles with the arrows and by dropping them on the drawing, and checks the list, the
// selection and the data for printing after the moves.
void TestFrmInfJ2::ordreEtCouleurs()
{
    Choisit({Tontons, Cercle, Alien});
    frminfj2 f;
    cvtest::FormRunner r(&f);
    auto *liste = f.ctl<QListWidget>(u"List1");
    // The arrows do nothing at the ends.
    liste->setCurrentRow(2);
    f.descend();
    liste->setCurrentRow(0);
    f.monte();
    QCOMPARE(f.titres(), (QStringList{Tontons, Cercle, Alien}));
    // The first title dropped on the lowest band goes last; the films between move up.
    const int hauteur = f.control(u"Picture1")->contentsRect().height();
    f.deposeTitre(Tontons, hauteur - 2);
    QCOMPARE(f.titres(), (QStringList{Cercle, Alien, Tontons}));
    // The selection goes along with the title that was moved, from row 0 to row 2.
    QCOMPARE(liste->currentRow(), 2);
    // The top edge is band 1; a text that is no title changes nothing.
    f.deposeTitre(Tontons, 0);
    QCOMPARE(f.titres(), (QStringList{Tontons, Cercle, Alien}));
    f.deposeTitre(QStringLiteral("INCONNU"), 1);
    QCOMPARE(f.titres(), (QStringList{Tontons, Cercle, Alien}));
    // The colours belong to the band: the film drawn third takes slot 30's title colour.
    f.deposeTitre(Tontons, hauteur - 2);
    // The data is taken after the last move, so its films stand in the new order: CERCLE ROUGE,
    // ALIEN, TONTONS.
    const Jaquettes::DonneesInfosMulti d = f.donnees();
    QCOMPARE(d.films.size(), size_t(3));
    QCOMPARE(d.films[2].titre, QStringLiteral("LES TONTONS FLINGUEURS"));
    QVERIFY(d.films[0].noirEtBlanc); // LE CERCLE ROUGE
    // Reading the three films for the data has not moved the main window's recordset.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Alien);
    f.unload();
}

void TestFrmInfJ2::infosK7()
{
    Choisit({Tontons, Cercle, Alien});
    frminfj2 f;
    cvtest::FormRunner r(&f);
    // Check1 is clear at first use, so it is ticked before the data is read.
    r.click(QStringLiteral("Check1"));
    const Jaquettes::DonneesInfosMulti d = f.donnees();
    // Zero is a code like the others, not a missing value: source 2 with system, stereo and ld at
    // 0 gives "TV - Secam - Hifi Stéréo - VN". Empty codes, as for ALIEN, leave no words and no
    // dashes.
    QCOMPARE(d.films[0].infosK7, QStringLiteral("Originale - Pal - Mono - VL"));
    QCOMPARE(d.films[1].infosK7, QStringLiteral("TV - Secam - Hifi Stéréo - VN"));
    // ALIEN's row of its own version has no codes and a number: the last film's number.
    QCOMPARE(d.films[2].infosK7, QString());
    QCOMPARE(d.numK7, QStringLiteral("17"));
    f.unload();
}

// Plain paper prints card and strip together without a question. Labels take two prints, each one
// asked about first, and cancelling the card must not stop the strip that follows.
void TestFrmInfJ2::impression_data()
{
    QTest::addColumn<bool>("avery");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<bool>("fiche");
    QTest::addColumn<bool>("bande");
    QTest::newRow("papier ordinaire: une page") << false << QList<int>{} << true << false;
    QTest::newRow("étiquettes: deux impressions") << true << QList<int>{Dialogues::vbOK, Dialogues::vbOK} << true << true;
    QTest::newRow("étiquettes, la fiche annulée") << true << QList<int>{Dialogues::vbCancel, Dialogues::vbOK} << false << true;
}

void TestFrmInfJ2::impression()
{
    QFETCH(bool, avery);
    QFETCH(QList<int>, reponses);
    QFETCH(bool, fiche);
    QFETCH(bool, bande);
    Choisit({Tontons, Cercle});
    Dialogues::Script script;
    // Answers are used up in the order they are queued: the first is for the card, the second for
    // the strip.
    for (int rep : reponses)
        script.repond(rep);
    frminfj2 f;
    cvtest::FormRunner r(&f);
    if (avery)
        r.click(QStringLiteral("Avery"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Printing closes the window, even when one of the two label prints was cancelled, and the
    // global printing flag must be down again.
    QVERIFY(!f.isLoaded());
    QVERIFY(!ImpressionJaquette);
    QCOMPARE(QFile::exists(m_pdf), fiche);
    // The strip's own file takes the name of the main PDF with "_titre" added: infos.pdf gives
    // infos_titre.pdf.
    const QString titre = m_dossier.filePath(QStringLiteral("infos_titre.pdf"));
    QCOMPARE(QFile::exists(titre), bande);
    if (fiche) {
        const QString texte = Texte(m_pdf);
        QVERIFY2(texte.contains(QStringLiteral("LES TONTONS FLINGUEURS")) && texte.contains(QStringLiteral("Originale - Pal")),
                 qPrintable(texte));
        QCOMPARE(texte.count(QStringLiteral("LE CERCLE ROUGE")), avery ? 1 : 2); // card, and strip on the same page
    }
    if (bande)
        QVERIFY(Texte(titre).contains(QStringLiteral("LE CERCLE ROUGE")));
}

// Without posters, a long director's name: the year line of each film ends inside the card
// (7.62 cm, 216 points from the sheet's left edge), read back from the PDF's words.
void TestFrmInfJ2::ligneAnneeDansLaFicheImprimee()
{
    {
        // A second recordset does the writing, so RsFilms keeps its place. Each row needs edit()
        // before its values are set and update() to store them. All films get the same long name,
        // which makes every year line a long one.
        auto rs = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        for (; !rs->eof(); rs->moveNext()) {
            rs->edit();
            rs->setValue(QStringLiteral("real"), cv::Value(QStringLiteral("Jeunet-Marchand, Jean-Pierre")));
            rs->setValue(QStringLiteral("pays"), cv::Value(QStringLiteral("FRA")));
            rs->setValue(QStringLiteral("duree"), cv::Value(QStringLiteral("91")));
            rs->update();
        }
    }
    Choisit({Tontons, Cercle, Vadrouille});
    frminfj2 f;
    cvtest::FormRunner r(&f);
    // Posters are on at first use, so one click takes them away.
    r.click(QStringLiteral("Check4"));
    QVERIFY(!f.ctl<QCheckBox>(u"Check4")->isChecked());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frminfj2-sans-affiches.png"));
    // No answer is queued, because printing on plain paper asks nothing.
    Dialogues::Script script;
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(QFile::exists(m_pdf));
    QProcess p;
    // With -bbox, pdftotext lists each word with its box in points, which lets the test measure
    // where the text ends.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString mots = QString::fromUtf8(p.readAllStandardOutput());
    // The groups are the left edge (1), the right edge (2) and the word itself (3).
    static const QRegularExpression mot(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    int durees = 0;
    for (auto m = mot.globalMatch(mots); m.hasNext();) {
        const auto t = m.next();
        if (t.captured(3) == QStringLiteral("Durée")) {
            ++durees;
            QVERIFY2(t.captured(1).toDouble() < 216, qPrintable(t.captured(0)));
        }
        // The duration is the end of the line, so it is the right edge of "91" and "mn" that must
        // stay within 216 points. For "Durée" above, only the start is checked.
        if (t.captured(3) == QStringLiteral("mn") || t.captured(3) == QStringLiteral("91"))
            QVERIFY2(t.captured(2).toDouble() <= 216, qPrintable(t.captured(0)));
    }
    // One "Durée" for each of the three films. Without this count, a PDF where no word was
    // recognised would pass, as the checks in the loop would never run.
    QCOMPARE(durees, 3);
    // QFile::copy() does not overwrite, so the capture of an earlier run has to go first.
    QFile::remove(QStringLiteral(CV_CAPTURES_DIR "/frminfj2-sans-affiches.pdf"));
    QFile::copy(m_pdf, QStringLiteral(CV_CAPTURES_DIR "/frminfj2-sans-affiches.pdf"));
}

// The main window's opener: a tape of three films, all printed, opens this sheet.
void TestFrmInfJ2::ouvertParLaK7()
{
    Jaquettes::EnregistreJaquettes();
    // init() left the recordset on ALIEN. Record and current title are both moved to the film from
    // which the tape is printed.
    RsFilms->seek(QStringLiteral("="), {Tontons});
    TitreEnCours = Tontons;
    Dialogues::Script script;
    script.repond(Dialogues::vbYes);
    QStringList vus;
    // Set up before the call, because a modal window holds ImprimeJaquetteK7() until it closes.
    // The callback notes the titles and unloads the window so that the call can return. A failed
    // QVERIFY here leaves only the callback, but vus then stays empty and the comparison below
    // fails too.
    cvtest::FormRunner::whenModal([&vus](QWidget *w) {
        auto *f = dynamic_cast<frminfj2 *>(w);
        QVERIFY(f != nullptr);
        vus = f->titres();
        f->unload();
    });
    Editions::ImprimeJaquetteK7(Editions::ModeEtiquette);
    // Only TONTONS was current: the two other films come from the shared tape number, in the order
    // 1, 2, 3 of their rows.
    QCOMPARE(vus, (QStringList{Tontons, Cercle, Alien}));
}

// The .moc file is included after the class because a Q_OBJECT class declared in a .cpp needs its
// generated code in the same file.
CV_TEST_MAIN(TestFrmInfJ2)
#include "tst_frminfj2.moc"

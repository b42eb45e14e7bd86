// The two round disc label windows on a real base: the films listed from TitresChoisis and
// their order, the captions and boxes by the number of films and the kind of disc, the 24
// settings with their defaults (a number written with a decimal comma reads back whole), the
// number line and the heading of each medium, and the print into an A4 portrait PDF.
#include "ArticlesTitres.h"
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmJaqDisqueDivX.h"
#include "FrmJaqDvdCentral.h"
#include "NomsFichiers.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "SortieImpression.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "PdfLu.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Videotheque;
using Jaquettes::FenetreEtiquette;
using Jaquettes::frmjaqdisquedivx;
using Jaquettes::frmjaqdvdcentral;

namespace {

QString Film(int k) { return QStringLiteral("FILM %1").arg(k); }

// Fills TitresChoisis from index 1, leaving index 0 empty. Every slot is cleared first, so a test
// choosing two films doesn't inherit the third to twelfth of an earlier one. An n above
// TitresChoisisMax is cut to that size instead of writing past the end.
void Titres(int n)
{
    for (auto &t : TitresChoisis)
        t.clear();
    for (int k = 1; k <= n && k <= TitresChoisisMax; ++k)
        TitresChoisis[size_t(k)] = Film(k);
}

// Blanks settings Jaquette0 to Jaquette23 under both keys, the DivX disc's and the other discs'.
// The windows treat a blank value as never saved and fall back on their defaults, which is what
// reglagesParDefaut relies on.
void Efface()
{
    for (const auto *cle : {&RegistreVideotheque::CleJaquetteDisqueDivX, &RegistreVideotheque::CleJaquetteDisque})
        for (int i = 0; i <= 23; ++i)
            RegistreVideotheque::EcritValeur(*cle, QStringLiteral("Jaquette") + QString::number(i), QString());
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"),
                                     QStringLiteral("0"));
}

// The window of a kind: "divx" or the disc label's code.
std::unique_ptr<FenetreEtiquette> Fenetre(const QString &genre)
{
    // The rows pass the kind as text so that one column serves both windows; any text other than
    // "divx" must be a number, since toInt gives 0 for anything else.
    if (genre == QLatin1String("divx"))
        return std::make_unique<frmjaqdisquedivx>();
    return std::make_unique<frmjaqdvdcentral>(genre.toInt());
}

bool Actif(FenetreEtiquette &f, const char16_t *nom) { return f.control(nom)->isEnabled(); }
bool Coche(FenetreEtiquette &f, const char16_t *nom) { return f.ctl<QCheckBox>(nom)->isChecked(); }

} // namespace

// Each test gets a new base, blank settings and no PDF from init, so tests and data rows can run
// alone or in any order. The temporary folder is shared by all of them and goes away with the
// object.
class TestFrmEtiquettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void reglagesParDefaut();
    void reglagesSauves();
    void ordreDesFilms();
    void margesTapees_data();
    void margesTapees();
    void margesHorsFeuille_data();
    void margesHorsFeuille();
    void ligneNumero_data();
    void ligneNumero();
    void impressionPdf_data();
    void impressionPdf();
    void nomDeNombreuxFilms_data();
    void nomDeNombreuxFilms();

private:
    QTemporaryDir m_dossier;
};

// The keys are opened once, before the first init, because init already writes settings through
// them.
void TestFrmEtiquettes::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmEtiquettes::init()
{
    // The previous base is closed before its file is deleted and rebuilt under the same name.
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    // File names are appended directly to RepImages, as three lines below, so it has to end with a
    // slash.
    RepImages = m_dossier.path() + QLatin1Char('/');
    QImage affiche(120, 180, QImage::Format_RGB32);
    affiche.fill(Qt::darkGreen);
    QVERIFY(affiche.save(RepImages + QStringLiteral("affiche.png")));
    {
        // The builder lives in its own block and is closed with ferme before the same file is
        // opened through Dao.
        cvtest::BaseBuilder b(chemin);
        for (int k = 1; k <= 12; ++k) {
            b.film(Film(k), {{"annee", "1970"}, {"real", "Melville, Jean-Pierre"}, {"pays", "FRA"},
                             {"duree", "100"}, {"affiche", "affiche.png"}, {"titre_vo", "Le film"}});
            // All twelve films carry the same disc title, so the title read back is POLARS
            // whichever films are chosen.
            b.divx(Film(k), {{"d_titre_dvd", "POLARS"}});
        }
        b.film(QStringLiteral("LE FILM (1970)"), {{"annee", "1970"}});
        // Film 1 has two discs with different numbers: 12 on the first, and 3 on the second, which
        // also has 44 in numdvdbr. ligneNumero tells from the number shown which record and which
        // field were read.
        b.k7(Film(1), QStringLiteral("5"), 12, {});
        b.k7(Film(1), QStringLiteral("7"), 3, {{"numdvdbr", "44"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // The current record is put on film 12, which most rows don't choose. Tests can then check
    // that a window which went through films 1 and 2 has put the shared recordset back where it
    // was.
    RsFilms->seek(QStringLiteral("="), {Film(12)});
    TitreEnCours = Film(12);
    // This is a global that ligneNumero changes, so it is reset for every test.
    NumBluRaySepares = false;
    Efface();
    // With this path set, a print goes to that file. The file is deleted first, so finding it
    // after a click proves that this very test printed.
    Jaquettes::FichierPdfImpression = m_dossier.filePath(QStringLiteral("etiquette.pdf"));
    QFile::remove(Jaquettes::FichierPdfImpression);
}

void TestFrmEtiquettes::cleanup()
{
    // The path is global, so it is emptied here; the recordset is released before the base it came
    // from is closed.
    Jaquettes::FichierPdfImpression.clear();
    RsFilms.reset();
    FermeBase();
}

// The column listes differs from films where the window shows fewer than were chosen: eight titles
// give six on a DivX label, while a DVD label takes all twelve. The column numero says whether the
// disc number box can be used: not for a single-film DivX, nor for code 11.
void TestFrmEtiquettes::ouverture_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("films");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<bool>("aligner");
    QTest::addColumn<int>("listes");
    QTest::newRow("DivX, un film") << "divx" << 1 << "Impression jaquette Disque DivX simple" << false << false << 1;
    QTest::newRow("DivX, trois films") << "divx" << 3 << "Impression jaquette Disque DivX multi-titres" << true
                                       << true << 3;
    QTest::newRow("DivX, huit titres: six listés") << "divx" << 8 << "Impression jaquette Disque DivX multi-titres"
                                                   << true << false << 6;
    QTest::newRow("disque sans support ni numéro (11)") << "11" << 2 << "Impression jaquette Disque" << false
                                                        << false << 2;
    QTest::newRow("Blu-Ray de quatre films") << "3" << 4 << "Impression jaquette Disque Blu-ray" << true << true << 4;
    QTest::newRow("DVD de douze films") << "1" << 12 << "Impression jaquette Disque DVD" << true << false << 12;
}

void TestFrmEtiquettes::ouverture()
{
    QFETCH(QString, genre);
    QFETCH(int, films);
    QFETCH(QString, legende);
    QFETCH(bool, numero);
    QFETCH(bool, aligner);
    QFETCH(int, listes);
    Titres(films);
    // "Aligner les affiches" saved on: only three or four films may keep it.
    RegistreVideotheque::EcritValeur(genre == QLatin1String("divx") ? RegistreVideotheque::CleJaquetteDisqueDivX
                                                                    : RegistreVideotheque::CleJaquetteDisque,
                                     QStringLiteral("Jaquette14"), QStringLiteral("1"));
    // The titles and the saved box are in place before the window is built, because it takes both
    // when it opens.
    auto f = Fenetre(genre);
    // Declared after the window it drives, so that it is destroyed before it.
    cvtest::FormRunner r(f.get());
    QCOMPARE(f->caption(), legende);
    QCOMPARE(f->nbFilms(), listes);
    QCOMPARE(f->ctl<QListWidget>(u"List1")->count(), listes);
    QCOMPARE(Actif(*f, u"Check1"), numero);
    QCOMPARE(Actif(*f, u"Check4"), aligner);
    // In UpDown4, index 0 moves a film up and index 1 moves it down. With one film there is
    // nothing to move.
    QCOMPARE(f->control(u"UpDown4", 1)->isEnabled(), listes > 1);
    // Being greyed is not enough: the box is on by default, so a disc without a number must also
    // have it cleared.
    if (!numero)
        QVERIFY(!Coche(*f, u"Check1"));
    // The preview is the label's square at 70 %, drawn with no printer.
    const QSize apercu = f->apercu().size();
    QCOMPARE(apercu.width(), apercu.height());
    // The label is 116 mm wide, so at 96 dots per inch the preview is 116 * 0.7 / 25.4 * 96 =
    // 306.9, rounded to 307 pixels. One pixel either way is accepted for rounding.
    QVERIFY(qAbs(apercu.width() - qRound(116 * 0.7 / 25.4 * 96)) <= 1);
    // The two pictures are kept for looking at; nothing compares them.
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/etiquette_%1_%2.png").arg(genre).arg(films));
    f->apercu().save(QStringLiteral(CV_CAPTURES_DIR "/etiquette_%1_%2_apercu.png").arg(genre).arg(films));
    // Index 1 closes the window; index 0, used by the print tests, prints and then closes it.
    r.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!f->isLoaded());
    // The current film is the one the window opened on.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Film(12));
}

// Everything checked here comes from the window itself, since init has left all the settings
// blank.
void TestFrmEtiquettes::reglagesParDefaut()
{
    Titres(2);
    frmjaqdisquedivx f;
    cvtest::FormRunner r(&f);
    const qint64 couleurs[] = {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0x00FF00, 0xFFFFFF, 0, 0};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(CouleursJaquette[size_t(i)], couleurs[i]);
    // Text2 holds the margins in whole millimetres: index 0 is the top one, index 1 the left one.
    QCOMPARE(f.ctl<QLineEdit>(u"Text2", 0)->text(), QStringLiteral("16"));
    QCOMPARE(f.ctl<QLineEdit>(u"Text2", 1)->text(), QStringLiteral("47"));
    QCOMPARE(PoliceJaquette, QStringLiteral("Arial"));
    QVERIFY(Coche(f, u"Check5") && Coche(f, u"Check1") && Coche(f, u"Check2"));
    QVERIFY(!Coche(f, u"Check3") && !Coche(f, u"Check4"));
    QVERIFY(f.ctl<QRadioButton>(u"Option2", 0)->isChecked());
    // Text1 can be used only with the second choice of Option2. It is greyed here but already
    // holds its text, which shows once that choice is made.
    QVERIFY(!Actif(f, u"Text1"));
    QCOMPARE(f.ctl<QLineEdit>(u"Text1")->text(), QStringLiteral("Cinaria Velta"));
    QCOMPARE(f.texte(Jaquettes::SlotsEtiquette::PoliceLibre), QStringLiteral("Arial"));
    QCOMPARE(f.tailleLibre(), 10.0);
    QVERIFY(f.fichierFond().endsWith(QStringLiteral("fond1.jpg")));
    // This is not a setting: it is read from the DivX record of the chosen films.
    QCOMPARE(f.titreDisque(), QStringLiteral("POLARS"));
    f.unload();
}

// A round trip through the store: the first window reads one prepared value, is changed and saved,
// and a second window must open with the same state.
void TestFrmEtiquettes::reglagesSauves()
{
    Titres(3);
    // A size saved by a French locale reads back whole, not cut at its comma.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDisque, QStringLiteral("Jaquette21"),
                                     QStringLiteral("10,5"));
    Dialogues::Script script;
    {
        // The first window is unloaded and destroyed before the second is built, so what the
        // second shows can only come from the store.
        frmjaqdvdcentral f(1);
        cvtest::FormRunner r(&f);
        QCOMPARE(f.tailleLibre(), 10.5);
        r.click(QStringLiteral("Option2"), 1);
        QVERIFY(Actif(f, u"Text1"));
        // Typing adds to what is there: the default 16 becomes 165. That still fits the sheet,
        // whose highest top margin is 181, so the save isn't refused.
        r.type(QStringLiteral("Text2"), QStringLiteral("5"), 0);
        r.type(QStringLiteral("Text1"), QStringLiteral(" !"));
        // The answer is queued before the click, because the save shows its message while the
        // click is still being handled.
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        f.unload();
    }
    // Reads under the key of the non-DivX discs, the one this window saves to; the DivX window has
    // its own.
    auto valeur = [](int i) {
        return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDisque,
                                              QStringLiteral("Jaquette") + QString::number(i));
    };
    // The value came in as "10,5" and goes out with a point, so what is stored doesn't depend on
    // the locale's decimal sign.
    QCOMPARE(valeur(21), QStringLiteral("10.5"));
    QCOMPARE(valeur(23), QStringLiteral("1"));
    QCOMPARE(valeur(17), QString());
    // The default background names a file that isn't there, so the save stores the mark "(vide)"
    // in its place. The second window reads that mark back as its background name and loads no
    // picture.
    QCOMPARE(valeur(18), QStringLiteral("(vide)"));
    QCOMPARE(valeur(9), QStringLiteral("165"));
    QCOMPARE(valeur(22), QStringLiteral("Cinaria Velta !"));
    {
        frmjaqdvdcentral f(1);
        cvtest::FormRunner r(&f);
        QCOMPARE(f.tailleLibre(), 10.5);
        QVERIFY(f.ctl<QRadioButton>(u"Option2", 1)->isChecked());
        QCOMPARE(f.ctl<QLineEdit>(u"Text2", 0)->text(), QStringLiteral("165"));
        // A background file that does not exist: no background, the label drawn all the same.
        QCOMPARE(f.fichierFond(), QStringLiteral("(vide)"));
        QVERIFY(f.donnees(false).fond.isNull());
        f.unload();
    }
}

void TestFrmEtiquettes::ordreDesFilms()
{
    Titres(3);
    frmjaqdisquedivx f;
    cvtest::FormRunner r(&f);
    auto *liste = f.ctl<QListWidget>(u"List1");
    QCOMPARE(liste->currentRow(), 0); // chosen at activation, so the arrows act at once
    // A move past the end of the list does nothing: no wrap to the bottom and no error.
    r.click(QStringLiteral("UpDown4"), 0); // the first cannot go up
    QCOMPARE(f.films(), (QStringList{Film(1), Film(2), Film(3)}));
    r.click(QStringLiteral("UpDown4"), 1);
    QCOMPARE(f.films(), (QStringList{Film(2), Film(1), Film(3)}));
    // The selection follows the moved film from row 0 to row 1, so a second click would carry the
    // same film further down.
    QCOMPARE(liste->currentRow(), 1);
    // The move is also written to the shared array, which counts from 1: list row 0 is slot 1.
    QCOMPARE(TitresChoisis[1], Film(2));
    QCOMPARE(TitresChoisis[2], Film(1));
    // The drawing takes the films in the list's order.
    const auto d = f.donnees(false);
    QCOMPARE(d.films[0].titre, Videotheque::ArticleDevant(Film(2)));
    // The base stores "Melville, Jean-Pierre"; the label puts the first name in front.
    QCOMPARE(d.films[0].realisateurs, QStringLiteral("Jean-Pierre Melville"));
    f.unload();
}

// The limits follow from a 116 mm label on a 210 by 297 mm sheet: the left margin stops at 210 -
// 116 = 94 and the top one at 297 - 116 = 181. Thus 300 becomes 94 and 250 becomes 181, while 20,6
// is rounded to 21.
void TestFrmEtiquettes::margesTapees_data()
{
    QTest::addColumn<QString>("haut");
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<double>("hautMm");
    QTest::addColumn<double>("gaucheMm");
    QTest::newRow("virgule décimale, prise entière") << "20,6" << "47" << 21.0 << 47.0;
    QTest::newRow("hors de la feuille: ramenées dessus") << "250" << "300" << 181.0 << 94.0;
    QTest::newRow("négative ou pas un nombre: 0") << "-5" << "abc" << 0.0 << 0.0;
}

void TestFrmEtiquettes::margesTapees()
{
    QFETCH(QString, haut);
    QFETCH(QString, gauche);
    QFETCH(double, hautMm);
    QFETCH(double, gaucheMm);
    Titres(1);
    frmjaqdvdcentral f(1);
    cvtest::FormRunner r(&f);
    // Emptied first, since keyClicks would otherwise add the digits to the default margin.
    f.ctl<QLineEdit>(u"Text2", 0)->clear();
    QTest::keyClicks(f.ctl<QLineEdit>(u"Text2", 0), haut);
    f.ctl<QLineEdit>(u"Text2", 1)->clear();
    QTest::keyClicks(f.ctl<QLineEdit>(u"Text2", 1), gauche);
    // donnees(true) gives the data for the printed sheet, margins included; donnees(false) gives
    // the data for the preview.
    const auto d = f.donnees(true);
    // Margins are drawn in units of 1440 to the inch: 21 mm is 21 * 1440 / 25.4 = 1190.55.
    QCOMPARE(d.haut, hautMm * 1440 / 25.4);
    QCOMPARE(d.gauche, gaucheMm * 1440 / 25.4);
    // The preview always shows the label alone, from the box's corner.
    const auto apercu = f.donnees(false);
    QCOMPARE(apercu.haut, 0.0);
    QCOMPARE(apercu.gauche, 0.0);
    f.unload();
}

// An empty refus marks the row that must print. It sits exactly on both limits, 181 and 94, while
// the 95 mm row is a single millimetre over. The message must quote the number as typed, not the
// one donnees would bring back onto the sheet.
void TestFrmEtiquettes::margesHorsFeuille_data()
{
    QTest::addColumn<QString>("haut");
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<QString>("refus");
    QTest::newRow("haut de 999 mm tapé") << "999" << "47" << "marge haute de 999 mm";
    QTest::newRow("gauche de 95 mm") << "16" << "95" << "marge gauche de 95 mm";
    QTest::newRow("négative") << "-5" << "0" << "marge haute de -5 mm";
    QTest::newRow("aux bornes: imprimée") << "181" << "94" << "";
}

// Typed margins that would put the label off the A4 sheet are refused in French, with the
// margins that fit, at the print and at the save; nothing is printed or written.
void TestFrmEtiquettes::margesHorsFeuille()
{
    QFETCH(QString, haut);
    QFETCH(QString, gauche);
    QFETCH(QString, refus);
    Titres(1);
    auto f = Fenetre(QStringLiteral("1"));
    cvtest::FormRunner r(f.get());
    f->ctl<QLineEdit>(u"Text2", 0)->clear();
    QTest::keyClicks(f->ctl<QLineEdit>(u"Text2", 0), haut);
    f->ctl<QLineEdit>(u"Text2", 1)->clear();
    QTest::keyClicks(f->ctl<QLineEdit>(u"Text2", 1), gauche);
    Dialogues::Script script;
    // No answer has been queued on this path, and no question may have been asked.
    if (refus.isEmpty()) {
        r.click(QStringLiteral("ButtonEx1"), 0);
        QVERIFY(!f->isLoaded());
        QCOMPARE(script.questions().size(), 0);
        QCOMPARE(cvtest::PagePdf(Jaquettes::FichierPdfImpression), QSize(595, 842));
        QVERIFY(cvtest::TextePdf(Jaquettes::FichierPdfImpression).contains(Film(1)));
        return;
    }
    // Two refusals are expected, one from the print and one from the save, and each needs its
    // answer.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Unlike a print that succeeds, a refused one leaves the window open so that the margins can
    // be corrected.
    QVERIFY(f->isLoaded());
    QVERIFY(!QFile::exists(Jaquettes::FichierPdfImpression));
    r.click(QStringLiteral("Command4"));
    QCOMPARE(script.questions().size(), 2);
    for (const auto &q : script.questions()) {
        QVERIFY2(q.texte.contains(refus), qPrintable(q.texte));
        QVERIFY2(q.texte.contains(QStringLiteral("l'étiquette du disque sortirait de la feuille")), qPrintable(q.texte));
        QVERIFY2(q.texte.contains(QStringLiteral("la marge gauche va de 0 à 94 mm et la marge haute de 0 à 181 mm")),
                 qPrintable(q.texte));
    }
    // Jaquette9 holds the top margin. In the 95 mm row the top margin of 16 is valid by itself,
    // yet it must not be stored either: one bad margin stops the save before this value is
    // written.
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDisque, QStringLiteral("Jaquette9")), QString());
    f->unload();
}

// Code 1 takes number 12 from film 1's first disc. Code 3 takes 3 from the second disc, or 44 from
// numdvdbr when Blu-Ray discs have their own series. Codes 10, 101 and 11 have no number, and 11
// has no medium to name either.
void TestFrmEtiquettes::ligneNumero_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("seriesBR");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("entete");
    QTest::newRow("DVD n°12") << 1 << false << "DVD n°12" << "DVD Multi-titres";
    QTest::newRow("Blu-Ray de la série des DVD") << 3 << false << "Blu-Ray n°3" << "Blu-Ray Multi-titres";
    QTest::newRow("Blu-Ray de sa propre série") << 3 << true << "Blu-Ray n°44" << "Blu-Ray Multi-titres";
    QTest::newRow("DVD sans numéro (10)") << 10 << false << "DVD" << "DVD Multi-titres";
    QTest::newRow("choix personnel en DVD HD") << 101 << false << "DVDHD (multi-titres)" << "DVD HD Multi-titres";
    QTest::newRow("ni support ni numéro (11)") << 11 << false << "" << "Multi-titres";
}

void TestFrmEtiquettes::ligneNumero()
{
    QFETCH(int, code);
    QFETCH(bool, seriesBR);
    QFETCH(QString, ligne);
    QFETCH(QString, entete);
    // Set before the window is built; init puts it back for the next row.
    NumBluRaySepares = seriesBR;
    Titres(6);
    frmjaqdvdcentral f(code);
    cvtest::FormRunner r(&f);
    QCOMPARE(f.ligneNumero(), ligne);
    // A disc of more than four films: the heading names the label's own medium.
    QCOMPARE(f.donnees(false).entete, entete);
    f.unload();
}

void TestFrmEtiquettes::impressionPdf_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("sansImprimante");
    QTest::addColumn<QStringList>("lus");
    QTest::addColumn<QString>("fichier"); // with no printer: named after its kind and films
    QTest::newRow("DivX") << "divx" << false << QStringList{"DivX", "POLARS", "FILM 1", "FILM 2"} << "";
    QTest::newRow("DivX sans imprimante réglée") << "divx" << true << QStringList{"DivX", "FILM 1"}
                                                 << "Etiquette DivX - FILM 1, FILM 2.pdf";
    QTest::newRow("Blu-Ray") << "3" << false << QStringList{"Blu-Ray n°3", "FILM 1", "FILM 2", "Melville"} << "";
    QTest::newRow("Blu-Ray sans imprimante réglée") << "3" << true << QStringList{"Blu-Ray n°3", "FILM 2"}
                                                    << "Etiquette Blu-Ray - FILM 1, FILM 2.pdf";
}

void TestFrmEtiquettes::impressionPdf()
{
    QFETCH(QString, genre);
    QFETCH(bool, sansImprimante);
    QFETCH(QStringList, lus);
    QFETCH(QString, fichier);
    // Emptying the path that init set sends the window to its own PDF file, with a name it makes
    // up.
    if (sansImprimante)
        Jaquettes::FichierPdfImpression.clear();
    Titres(2);
    auto f = Fenetre(genre);
    cvtest::FormRunner r(f.get());
    const auto d = f->donnees(true);
    // These are the default margins of 47 and 16 mm, about 2664.57 and 907.09 in drawing units.
    QCOMPARE(d.gauche, 47 * 1440 / 25.4);
    QCOMPARE(d.haut, 16 * 1440 / 25.4);
    // With no printer the sheet goes to a PDF file, and the user is told where.
    Dialogues::Script script;
    if (sansImprimante)
        script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f->isLoaded());
    // The flag that a print is running must be down again once the window has closed.
    QVERIFY(!ImpressionJaquette);
    // The window is closed but its object still exists, so the path it wrote to can still be asked
    // for.
    const QString pdf = sansImprimante ? f->pdfImprime() : Jaquettes::FichierPdfImpression;
    QVERIFY2(!pdf.isEmpty(), "no PDF was written");
    QCOMPARE(script.questions().size(), sansImprimante ? 1 : 0);
    if (sansImprimante) {
        QVERIFY(script.questions()[0].texte.contains(pdf));
        QCOMPARE(QFileInfo(pdf).fileName(), fichier);
    }
    QCOMPARE(cvtest::PagePdf(pdf), QSize(595, 842)); // A4 portrait
    const QString texte = cvtest::TextePdf(pdf);
    for (const QString &l : lus)
        QVERIFY2(texte.contains(l), qPrintable(l + QStringLiteral(" not in: ") + texte));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Film(12));
    // init deletes only etiquette.pdf, so a file under a made-up name has to be removed here.
    if (sansImprimante)
        QFile::remove(pdf);
}

// The name of a sheet of many films (its PDF's when no printer is installed) holds every whole
// title it has room for and says how many it leaves out; it is never cut inside a title.
void TestFrmEtiquettes::nomDeNombreuxFilms_data()
{
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QString>("nom");
    QStringList mer;
    // The number is padded to six digits, giving 000020 to 000031, so all twelve titles are 17
    // characters long.
    for (int i = 20; i < 32; ++i)
        mer << QStringLiteral("MER SOLEIL %1").arg(i, 6, 10, QLatin1Char('0'));
    // The start takes 17 characters, four titles with their commas 74 and the ending 12, which
    // makes 103. A fifth title would bring it to 122, which is too long.
    QTest::newRow("douze titres générés") << mer
                                          << QStringLiteral("Etiquette DivX - MER SOLEIL 000020, MER SOLEIL 000021, "
                                                            "MER SOLEIL 000022, MER SOLEIL 000023 et 8 autres");
    // The ending counts too: two titles and " et 1 autre" make 118 characters, which fits, while
    // all three titles without any ending would make 125. A single film left out takes the
    // singular.
    QTest::newRow("le dernier de trop") << QStringList{QStringLiteral("LE DERNIER METRO DE LA NUIT AMERICAINE A LYON"),
                                                       QStringLiteral("LA NUIT AMERICAINE DU DERNIER METRO DE LYON"),
                                                       QStringLiteral("LE DERNIER METRO")}
                                        << QStringLiteral("Etiquette DivX - LE DERNIER METRO DE LA NUIT AMERICAINE A LYON, "
                                                          "LA NUIT AMERICAINE DU DERNIER METRO DE LYON et 1 autre");
    QTest::newRow("tous tiennent") << QStringList{QStringLiteral("ALIEN"), QStringLiteral("BRAZIL")}
                                   << QStringLiteral("Etiquette DivX - ALIEN, BRAZIL");
}

void TestFrmEtiquettes::nomDeNombreuxFilms()
{
    QFETCH(QStringList, titres);
    QFETCH(QString, nom);
    const QString n = Jaquettes::NomDocument(QStringLiteral("Etiquette"), Jaquettes::SupportDocument::DivX, titres);
    QCOMPARE(n, nom);
    QVERIFY(n.size() <= Systeme::LongueurNomFichier);
    // Cleaning the name as a file name must change nothing, so the document and its PDF can bear
    // the same name.
    QCOMPARE(Systeme::NomFichierPropre(n, QStringLiteral("Impression")), n);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
CV_TEST_MAIN(TestFrmEtiquettes)
#include "tst_frmetiquettes.moc"

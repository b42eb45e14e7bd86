// The sleeve-type chooser on a real base: the buttons shown pressed and the hint by the
// dragged support, the disc-label buttons by the film's supports, each question and where a
// choice leads (sleeve windows replaced by recording entries), and the dragged support
// forgotten after every way of closing.
#include "Base.h"
#include "BaseBuilder.h"
#include "CommandesEtat.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "FrmTypeJaq.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frmTypeJaq;

namespace {

// The expected questions and the INSERT in choix() spell this title out themselves, so changing it
// here alone breaks those rows.
const QString Film = QStringLiteral("ALIEN");

// The sleeve windows opened, as "window:code".
QStringList Ouvertes;

// Each callback only notes its window and the code it was given, and leaves that code, received by
// reference, unchanged. Code 1 sent to frmjaqdvd2 is noted as "frmjaqdvd2:1", the form in which
// choix_data() writes its expectations.
void Enregistre()
{
    using Editions::FenetreJaquette;
    for (auto [f, nom] : {std::pair{FenetreJaquette::frmjaqdvd2, "frmjaqdvd2"},
                          std::pair{FenetreJaquette::frmjaqdvdcentral, "frmjaqdvdcentral"},
                          std::pair{FenetreJaquette::frmjaq, "frmjaq"}, std::pair{FenetreJaquette::frmjaqdvd, "frmjaqdvd"},
                          std::pair{FenetreJaquette::frmjaqdisquedivx, "frmjaqdisquedivx"}}) {
        const QString n = QString::fromLatin1(nom);
        // The callback is called long after this loop turn, so it holds its own copy of the name;
        // a reference to n would dangle by then.
        Editions::EnregistreFenetreJaquette(f, [n](qint16 &code) { Ouvertes.append(n + QLatin1Char(':') + QString::number(code)); });
    }
}

} // namespace

// ouverture() checks the state of the form as it opens, choix() the effect of one click. Both
// rebuild the base for each data row through base(), and cleanup() drops it again, so that a row
// does not lean on the one before.
class TestFrmTypeJaq : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void choix_data();
    void choix();

private:
    void base(const cvtest::Champs &champs, bool k7Dvd);
    QTemporaryDir m_dossier;
};

void TestFrmTypeJaq::initTestCase()
{
    RegistreVideotheque::OuvreCles();
    Enregistre();
}

// Puts the shared globals in the state of a program whose current film is ALIEN: base open,
// RsFilms placed on its record, title set. champs gives the film's fields; k7Dvd adds a tape with
// id 5 and number 12.
void TestFrmTypeJaq::base(const cvtest::Champs &champs, bool k7Dvd)
{
    // The file name is the same for each row, so a base still open on it must be closed before the
    // builder writes there.
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        // The inner block ends the builder's life before the same file is opened through Dao
        // below.
        cvtest::BaseBuilder b(chemin);
        b.film(Film, champs);
        if (k7Dvd)
            b.k7(Film, QStringLiteral("5"), 12);
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // A table recordset seeks on its current index, so the index has to be chosen before seek().
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Film});
    TitreEnCours = Film;
    // The list is global and the callbacks only append to it; without this, a row would also see
    // the windows of earlier rows.
    Ouvertes.clear();
}

void TestFrmTypeJaq::cleanup()
{
    // The recordset belongs to the base, so it is released before the base is closed.
    RsFilms.reset();
    FermeBase();
    // Also covers a row that fails before its form has closed and reset the value.
    SupportGlisse = GlisseAucun;
}

void TestFrmTypeJaq::ouverture_data()
{
    QTest::addColumn<int>("glisse");
    // Indexes of the chameleonButton controls expected to be latched; those not listed must be up,
    // so the empty list of the CDV row means none.
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("indice");
    QTest::newRow("clic simple: les six") << int(GlisseAucun) << QList<int>{0, 1, 2, 3, 4, 5} << "";
    QTest::newRow("K7") << int(GlisseK7) << QList<int>{3} << "Imprime la jaquette K7 ou K7 multi-titres";
    QTest::newRow("DVD") << int(GlisseDVD) << QList<int>{0, 5} << "Imprime la jaquette DVD ou DVD multi-titres";
    QTest::newRow("DVD HD") << int(GlisseDVDHD) << QList<int>{4, 5} << "Imprime la jaquette DVD HD";
    QTest::newRow("Blu-Ray") << int(GlisseBluRay) << QList<int>{2, 5}
                             << "Imprime la jaquette Blu-ray ou Blu-ray multi-titres";
    QTest::newRow("DivX") << int(GlisseDivX) << QList<int>{1, 5} << "Imprime la jaquette DivX ou DivX multi-titres";
    QTest::newRow("CDV: aucun") << int(GlisseCDV) << QList<int>{} << "";
}

void TestFrmTypeJaq::ouverture()
{
    QFETCH(int, glisse);
    QFETCH(QList<int>, presses);
    QFETCH(QString, indice);
    // These two supports are what enables disc-label buttons 1 and 3 further down; changing them
    // means changing actifs too.
    base({{"dvdbr", "1"}, {"divx", "1"}}, false);
    // Set before the form is built, since the latched buttons and the hint depend on it.
    SupportGlisse = qint16(glisse);
    frmTypeJaq f;
    cvtest::FormRunner r(&f);
    const QImage manquante = Forms::Artwork::missingPicture().toImage();
    for (int i = 0; i < 6; ++i) {
        const auto *bouton = f.ctl<Forms::PictureButton>(u"chameleonButton", i);
        QCOMPARE(bouton->isLatched(), presses.contains(i));
        // Each button shows the picture of its support, never the missing-picture sign.
        QVERIFY(!bouton->picture().isNull() && bouton->picture().toImage() != manquante);
    }
    for (int j = 0; j < 4; ++j) {
        const QPixmap image = f.ctl<Forms::PictureButton>(u"chameleonButton1", j)->picture();
        QVERIFY(!image.isNull() && image.toImage() != manquante);
    }
    QCOMPARE(Forms::text(f.control(u"Label1")), indice);
    QVERIFY(!f.control(u"SSPanel1")->isVisible());
    // The disc labels offered follow the film's supports: Blu-ray and DivX here.
    const QList<bool> actifs{false, true, false, true};
    for (int j = 0; j < 4; ++j)
        QCOMPARE(f.control(u"chameleonButton1", j)->isEnabled(), actifs[j]);
    // With a disc support on the film, button 5 shows the label panel and leaves the form open;
    // without one it opens a window at once, as the last row of choix_data() expects.
    r.click(QStringLiteral("chameleonButton"), 5);
    QVERIFY(f.control(u"SSPanel1")->isVisible());
    r.click(QStringLiteral("Image1"));
    QVERIFY(!f.control(u"SSPanel1")->isVisible());
    // Leaves without a choice: the form closes, the dragged support is reset and no window has
    // been noted.
    r.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!f.isLoaded());
    QCOMPARE(SupportGlisse, qint16(GlisseAucun));
    QVERIFY(Ouvertes.isEmpty());
}

void TestFrmTypeJaq::choix_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("dvdbr");
    // Answer given to the question, or -1 when the click must lead to no question at all.
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("ouvertes");
    QTest::newRow("DVD, oui") << 0 << "1" << int(Dialogues::vbYes)
                              << "Voulez-vous imprimer la jaquette DVD du film 'ALIEN' ?"
                              << " Impression de la Jaquette DVD" << QStringList{"frmjaqdvd2:1"};
    QTest::newRow("DVD, non: rien") << 0 << "1" << int(Dialogues::vbNo)
                                    << "Voulez-vous imprimer la jaquette DVD du film 'ALIEN' ?"
                                    << " Impression de la Jaquette DVD" << QStringList{};
    QTest::newRow("DivX") << 1 << "1" << int(Dialogues::vbYes)
                          << "Voulez-vous imprimer la jaquette DivX/DvD du film 'ALIEN' ?"
                          << " Impression de la Jaquette DVD" << QStringList{"frmjaqdvd:0"};
    QTest::newRow("K7") << 3 << "1" << int(Dialogues::vbYes) << "Voulez-vous imprimer la jaquette K7 du film 'ALIEN' ?"
                        << " Impression de la Jaquette K7" << QStringList{"frmjaq:0"};
    // With dvdbr at 0 the film has only its tape, so button 5 skips both panel and question.
    QTest::newRow("disque sans support: étiquette sans support") << 5 << "0" << -1 << "" << ""
                                                                 << QStringList{"frmjaqdvdcentral:11"};
}

void TestFrmTypeJaq::choix()
{
    QFETCH(int, bouton);
    QFETCH(QString, dvdbr);
    QFETCH(int, reponse);
    QFETCH(QString, question);
    QFETCH(QString, titre);
    QFETCH(QStringList, ouvertes);
    base({{"dvdbr", dvdbr}, {"k7", "1"}}, true);
    // The tape row gets a second tape, id 1 and number 4, beside the one built with id 5.
    if (bouton == 3)
        BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, num) VALUES ('ALIEN', '1', 4)"));
    // What an earlier custom sleeve left: its mark and its titles.
    TitresChoisis[0] = QStringLiteral("*");
    // Filling the old titles makes leftovers visible: the row without a question expects ALIEN in
    // entry 1 and entries 0, 2 and 12 emptied.
    for (int i = 1; i <= 12; ++i)
        TitresChoisis[size_t(i)] = QStringLiteral("ANCIEN");
    // In place before the click, because the question is asked and answered while the click is
    // being handled.
    Dialogues::Script script;
    if (reponse >= 0)
        script.repond(reponse);
    frmTypeJaq f;
    cvtest::FormRunner r(&f);
    r.click(QStringLiteral("chameleonButton"), bouton);
    QVERIFY(!f.isLoaded());
    QCOMPARE(Ouvertes, ouvertes);
    if (reponse >= 0) {
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte, question);
        QCOMPARE(script.questions().first().titre, titre);
        QCOMPARE(script.questions().first().boutonParDefaut, 2);
    } else {
        QVERIFY(script.questions().isEmpty());
        QCOMPARE(TitresChoisis[1], Film);
        QVERIFY(TitresChoisis[0].isEmpty() && TitresChoisis[2].isEmpty() && TitresChoisis[12].isEmpty());
    }
    QCOMPARE(SupportGlisse, qint16(GlisseAucun));
}

CV_TEST_MAIN(TestFrmTypeJaq)
#include "tst_frmtypejaq.moc"

// "Sauvegarder la configuration" of the sleeve windows when the settings file cannot be
// written: the failure is told in French and the success message never shows; once the
// file is writable again the same button saves and confirms.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EcritureRefusee.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmInfJ1.h"
#include "FrmInfJ2.h"
#include "FrmJaq.h"
#include "FrmJaqDVD2.h"
#include "FrmJaqDvd.h"
#include "FrmJaqDbl.h"
#include "FrmJaqDvdDbl.h"
#include "FrmJaqDvdTri.h"
#include "Sortie.h"
#include "Ouvreurs.h"
#include "RegKey.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Videotheque;

namespace {

const QString Cercle = QStringLiteral("CERCLE ROUGE (LE)");
const QString Alien = QStringLiteral("ALIEN");

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Fabrique = std::function<std::unique_ptr<Forms::Form>()>;

} // namespace

// Lets the test table carry a factory as a column type. It has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Fabrique)

class TestSauvegardeJaquettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RegistreVideotheque::OuvreCles(); }
    void init();
    void cleanup();
    void echecPuisSucces_data();
    void echecPuisSucces();
    void imprimanteAbsente_data();
    void imprimanteAbsente();

private:
    // Lives as long as the test object, so the folder is shared by all rows while init() rebuilds
    // the database in it for each one.
    QTemporaryDir m_dossier;
};

// Runs before every data row, so no row sees the database or the selection left by another. Any
// open database is closed before its file is removed and rebuilt.
void TestSauvegardeJaquettes::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    {
        cvtest::BaseBuilder b(chemin);
        // The first film has the dvd, k7 and divx fields all set, since windows for each of these
        // are opened on it.
        b.film(Cercle, {{"dvd", "1"}, {"k7", "1"}, {"divx", "1"}, {"annee", "1970"}})
            .k7(Cercle, QStringLiteral("1"), 3)
            .k7(Cercle, QStringLiteral("5"), 42)
            .divx(Cercle, {{"d_aq", "4"}})
            .film(Alien, {{"k7", "1"}})
            .k7(Alien, QStringLiteral("1"), 3);
        // The builder is finished with the file before the program opens it.
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // The index has to be chosen before the seek, which searches through the current index.
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Cercle});
    TitreEnCours = Cercle;
    VideTitresChoisis();
    // Places 1 and 2 are filled, for the windows that show several films.
    TitresChoisis[1] = Cercle;
    TitresChoisis[2] = Alien;
}

void TestSauvegardeJaquettes::cleanup()
{
    // The recordset is released before the database it was opened from.
    RsFilms.reset();
    FermeBase();
}

void TestSauvegardeJaquettes::echecPuisSucces_data()
{
    QTest::addColumn<Fabrique>("fenetre");
    // The rows hold factories and not windows, because Qt Test fills the table before init() runs.
    // The window is built in the test body, once the database is open and the film selected.
    QTest::newRow("disque d'un film") << Fabrique([] { return std::make_unique<Jaquettes::frmjaqdvd2>(1); });
    QTest::newRow("K7 d'un film") << Fabrique([] { return std::make_unique<Jaquettes::frmjaq>(); });
    QTest::newRow("infos K7 d'un film") << Fabrique([] { return std::make_unique<Jaquettes::frminfj1>(); });
    QTest::newRow("infos K7 de deux films") << Fabrique([] { return std::make_unique<Jaquettes::frminfj2>(); });
    QTest::newRow("disque de deux films") << Fabrique([] { return std::make_unique<Jaquettes::FrmJaqDvdDbl>(1); });
    QTest::newRow("fichier vidéo") << Fabrique([] { return std::make_unique<Jaquettes::frmjaqdvd>(); });
}

void TestSauvegardeJaquettes::echecPuisSucces()
{
    QFETCH(Fabrique, fenetre);
    const QString reglages = cv::RegKey::defaultFile();
    QVERIFY(QFile::exists(reglages));
    // Stands in for the user at the message boxes and records them. Each answer is queued before
    // the click that needs it.
    Dialogues::Script script;
    const auto f = fenetre();
    cvtest::FormRunner r(f.get());
    script.repond(Dialogues::vbOK);
    {
        cvtest::EcritureRefusee refus(reglages);
        // Checks that writing really is refused; otherwise the first click would save normally and
        // the failure path would not be exercised.
        QVERIFY(refus.refusee());
        const QByteArray avant = Lit(reglages);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(Lit(reglages), avant);
    }
    // One message in all, so the failure was not followed by the success message.
    QCOMPARE(script.questions().size(), qsizetype(1));
    QCOMPARE(script.questions().last().titre, QStringLiteral("Sauvegarde de la configuration"));
    QVERIFY2(script.questions().last().texte.startsWith(QStringLiteral("La configuration n'a pas pu être enregistrée")),
             qPrintable(script.questions().last().texte));

    script.repond(Dialogues::vbOK);
    // The refusal ended with its block. The same window is used again, which shows that a failed
    // save does not stop a later one.
    r.click(QStringLiteral("Command4"));
    QCOMPARE(script.questions().size(), qsizetype(2));
    QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
    f->unload();
}

// With no printer installed every sleeve window shows what the list printouts show.
void TestSauvegardeJaquettes::imprimanteAbsente_data()
{
    // Reuses the rows of the save test along with their column, then adds two windows that the
    // save test does not open.
    echecPuisSucces_data();
    QTest::newRow("K7 de deux films") << Fabrique([] { return std::make_unique<Jaquettes::FrmJaqDbl>(); });
    QTest::newRow("disque de trois films") << Fabrique([] { return std::make_unique<Jaquettes::FrmJaqDvdTri>(1); });
}

void TestSauvegardeJaquettes::imprimanteAbsente()
{
    QFETCH(Fabrique, fenetre);
    const auto f = fenetre();
    cvtest::FormRunner r(f.get());
    QCOMPARE(Forms::text(f->control(u"Label1")), QStringLiteral("PDF (aucune imprimante)"));
    // Compared with the shared function as well as the literal, so the windows cannot drift from
    // the name it gives.
    QCOMPARE(Forms::text(f->control(u"Label1")), impression::NomImprimanteAffiche());
    f->unload();
}

CV_TEST_MAIN(TestSauvegardeJaquettes)
#include "tst_sauvegardejaquettes.moc"

// The information sheet window of a one-film tape on a real base: its options at first use
// and saved, the tape's technical line, and the prints: one portrait A4 page on plain paper,
// or the card and the strip as two jobs on Avery sheets, each asked for first.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmInfJ1.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frminfj1;

namespace {

// The article stands at the end in brackets, as titles are stored; the names of printed files put
// it back in front.
const QString Tontons = QStringLiteral("TONTONS FLINGUEURS (LES)");

// A file that is missing or can't be opened reads as empty, so the tests can take "empty" to mean
// "not printed".
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFrmInfJ1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void options();
    void impression_data();
    void impression();
    void sansImprimante();
    void margeHorsFeuille_data();
    void margeHorsFeuille();

private:
    QTemporaryDir m_dossier;
    // Only m_pdf is handed to the window. The strip of a label run goes to a second file whose
    // name is the first one with "_titre" added before the extension, and m_pdfTitre is where the
    // tests look for it.
    QString m_pdf, m_pdfTitre;
};

void TestFrmInfJ1::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmInfJ1::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        // The tape's fields are stored as codes; options checks the words they become in the
        // technical line. The empty price and purchase fields must leave no trace there.
        cvtest::BaseBuilder b(chemin);
        b.film(Tontons, {{"k7", "2"}, {"annee", "1963"}, {"genre", "Comédie"}, {"real", "Lautner, Georges"}})
            .k7(Tontons, QStringLiteral("2"), 17, {{"source", "0"}, {"system", "1"}, {"formats", "0"}, {"stereo", "5"},
                                                   {"ld", "1"}, {"type_k7", "E-240"}, {"prix", ""}, {"achat", ""}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Tontons});
    TitreEnCours = Tontons;
    // Blank values stand for a first use. Only the InfosJaquette settings are cleared here, not
    // the label margins, which margeHorsFeuille has to put back itself.
    for (int i = 0; i <= 20; ++i)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette") + QString::number(i),
                                         QString());
    m_pdf = m_dossier.filePath(QStringLiteral("infos.pdf"));
    m_pdfTitre = m_dossier.filePath(QStringLiteral("infos_titre.pdf"));
    // Both files are deleted so that a print from an earlier row can't pass for one from this row.
    QFile::remove(m_pdf);
    QFile::remove(m_pdfTitre);
    Jaquettes::FichierPdfImpression = m_pdf;
}

void TestFrmInfJ1::cleanup()
{
    // The recordset is released before the base it belongs to is closed.
    RsFilms.reset();
    FermeBase();
}

void TestFrmInfJ1::options()
{
    Dialogues::Script script;
    {
        frminfj1 f;
        cvtest::FormRunner r(&f);
        // First use: the poster printed, everything else off, Arial.
        QVERIFY(f.ctl<QCheckBox>(u"Check4")->isChecked());
        QVERIFY(!f.ctl<QCheckBox>(u"Check1")->isChecked());
        QCOMPARE(f.policeInfos(), QStringLiteral("Arial"));
        QVERIFY(!f.control(u"AveryInfos")->isEnabled());
        // The Avery box opens up the controls for label sheets, which are greyed as long as plain
        // paper is chosen.
        r.click(QStringLiteral("Avery"));
        QVERIFY(f.control(u"AveryInfos")->isEnabled() && f.control(u"Command1", 1)->isEnabled());
        r.click(QStringLiteral("Check1"));
        // Check1 is option 10, and the same index names its stored value, InfosJaquette10, checked
        // after the save.
        QCOMPARE(f.options()[10], 1);
        QCOMPARE(f.RecupInfosK7(Tontons), QStringLiteral("K7 n°17 - Originale - Pal - VHS - Mono - VL E-240"));
        // Queued before the click, because the confirmation appears while the save is still
        // running.
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette10")), QStringLiteral("1"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette12")), QStringLiteral("Arial"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette13")), QStringLiteral("1"));
    // A new window, built after the first has been destroyed, so its state can come only from the
    // store.
    frminfj1 f;
    cvtest::FormRunner r(&f);
    QVERIFY(f.ctl<QCheckBox>(u"Check1")->isChecked());
    QVERIFY(!f.ctl<QCheckBox>(u"Avery")->isChecked()); // the label choices are not kept
    // Both previews exist as soon as the window is open, with no click and no printer.
    QVERIFY(!f.apercuFiche().isNull() && !f.apercuBande().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frminfj1.png"));
    f.unload();
}

// The two label questions are independent: cancelling the sheet still asks for the strip, so both
// titles are expected in every label row. On plain paper everything is in the first file and the
// second is never written.
void TestFrmInfJ1::impression_data()
{
    QTest::addColumn<bool>("avery");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("fiche");
    QTest::addColumn<bool>("bande");
    QTest::newRow("papier ordinaire: une page, sans question") << false << QList<int>{} << QStringList{} << true << false;
    QTest::newRow("étiquettes: deux impressions")
        << true << QList<int>{Dialogues::vbOK, Dialogues::vbOK}
        << QStringList{"Impression étiquette AVERY 'Infos'", "Impression étiquette AVERY 'Titre'"} << true << true;
    QTest::newRow("étiquettes, la fiche annulée")
        << true << QList<int>{Dialogues::vbCancel, Dialogues::vbOK}
        << QStringList{"Impression étiquette AVERY 'Infos'", "Impression étiquette AVERY 'Titre'"} << false << true;
    QTest::newRow("étiquettes, tout annulé")
        << true << QList<int>{Dialogues::vbCancel, Dialogues::vbCancel}
        << QStringList{"Impression étiquette AVERY 'Infos'", "Impression étiquette AVERY 'Titre'"} << false << false;
}

void TestFrmInfJ1::impression()
{
    QFETCH(bool, avery);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, questions);
    QFETCH(bool, fiche);
    QFETCH(bool, bande);
    Dialogues::Script script;
    // The answers are used in the order they were queued, so the first goes to the sheet and the
    // second to the strip.
    for (int rep : reponses)
        script.repond(rep);
    frminfj1 f;
    cvtest::FormRunner r(&f);
    if (avery)
        r.click(QStringLiteral("Avery"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    // The window closes even when both labels were cancelled.
    QVERIFY(!f.isLoaded());
    QVERIFY(!ImpressionJaquette);
    QStringList titres;
    for (const Dialogues::Question &q : script.questions())
        titres.append(q.titre);
    QCOMPARE(titres, questions);
    const QByteArray premier = Lit(m_pdf);
    QCOMPARE(!premier.isEmpty(), fiche);
    // A4 is 210 mm wide, or 595.28 points; a writer may round that slightly differently, so 594 is
    // accepted as well.
    if (fiche) // A4 portrait
        QVERIFY(premier.contains("/MediaBox [0 0 595") || premier.contains("/MediaBox [0 0 594"));
    QCOMPARE(!Lit(m_pdfTitre).isEmpty(), bande);
}

// With no printer each piece of a label run is a PDF of its own, named after the piece and the
// film, never replacing an earlier one; the user is told where each went.
void TestFrmInfJ1::sansImprimante()
{
    // Without a path the window falls back on the documents folder and makes up the names itself.
    Jaquettes::FichierPdfImpression.clear();
    const QString dossier = Systeme::DossierDocuments() + QLatin1Char('/');
    const QString fiche = dossier + QStringLiteral("Infos jaquette - LES TONTONS FLINGUEURS");
    const QString bande = dossier + QStringLiteral("Titre jaquette - LES TONTONS FLINGUEURS");
    // The second pass finds the files of the first still there and must add " (2)" to both names.
    // The expected names hold only if none of these files exists when the test starts.
    for (const QString &suffixe : {QStringLiteral(".pdf"), QStringLiteral(" (2).pdf")}) {
        Dialogues::Script script;
        // Four dialogs come up, two for each piece: the question before printing, then the notice
        // saying where the file went.
        for (int i = 0; i < 4; ++i)
            script.repond(Dialogues::vbOK);
        frminfj1 f;
        cvtest::FormRunner r(&f);
        QCOMPARE(Forms::text(f.control(u"Label1")), QStringLiteral("PDF (aucune imprimante)"));
        r.click(QStringLiteral("Avery"));
        r.click(QStringLiteral("ButtonEx1"), 0);
        QCOMPARE(script.questions().size(), 4);
        QCOMPARE(script.questions().at(0).titre, QStringLiteral("Impression étiquette AVERY 'Infos'"));
        QCOMPARE(script.questions().at(1).texte,
                 QStringLiteral("Aucune imprimante n'est installée : la fiche d'informations a été enregistrée dans « %1 ».")
                     .arg(fiche + suffixe));
        QCOMPARE(script.questions().at(2).titre, QStringLiteral("Impression étiquette AVERY 'Titre'"));
        QCOMPARE(script.questions().at(3).texte,
                 QStringLiteral("Aucune imprimante n'est installée : la bande du titre a été enregistrée dans « %1 ».")
                     .arg(bande + suffixe));
    }
    // These files are outside the temporary folder, so the test deletes them; left in place, they
    // would shift the numbering of the next run.
    for (const QString &pdf : {fiche + QStringLiteral(".pdf"), bande + QStringLiteral(".pdf"), fiche + QStringLiteral(" (2).pdf"),
                               bande + QStringLiteral(" (2).pdf")}) {
        QVERIFY2(Lit(pdf).startsWith("%PDF"), qPrintable(pdf));
        QVERIFY(QFile::remove(pdf));
    }
}

// Stored margins that would put a label off the sheet refuse that label with the reason; the
// other piece is still printed.
void TestFrmInfJ1::margeHorsFeuille_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("marge");
    QTest::addColumn<bool>("fiche");
    QTest::addColumn<bool>("bande");
    QTest::newRow("fiche à 999 mm à gauche") << QStringLiteral("Infos Marge Gauche") << QStringLiteral("999") << false << true;
    QTest::newRow("fiche à -5 mm en haut") << QStringLiteral("Infos Marge Haut") << QStringLiteral("-5") << false << true;
    QTest::newRow("titre à 40 mm en haut") << QStringLiteral("Titre Marge Haut") << QStringLiteral("40") << true << false;
    // This is the limit case: 65 mm is the largest left margin expected to pass, so neither piece
    // is refused.
    QTest::newRow("titre à 65 mm à gauche, au bord") << QStringLiteral("Titre Marge Gauche") << QStringLiteral("65") << true << true;
}

void TestFrmInfJ1::margeHorsFeuille()
{
    QFETCH(QString, valeur);
    QFETCH(QString, marge);
    QFETCH(bool, fiche);
    QFETCH(bool, bande);
    // All four margins are blanked first, so the one written below is the only one that can cause
    // a refusal.
    for (const char *v : {"Infos Marge Gauche", "Infos Marge Haut", "Titre Marge Gauche", "Titre Marge Haut"})
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QString::fromLatin1(v), QString());
    // The top margin limit of the strip is tested with the strip at this position.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Titre Position"), QStringLiteral("16"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, valeur, marge);
    Dialogues::Script script;
    // Two answers are enough in every row: a refused piece shows its refusal in place of the usual
    // question, so the count stays at two.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    {
        frminfj1 f;
        cvtest::FormRunner r(&f);
        r.click(QStringLiteral("Avery"));
        r.click(QStringLiteral("ButtonEx1"), 0);
    }
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // init doesn't clear these values for the tests that follow.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, valeur, QString());
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Titre Position"), QString());
    QCOMPARE(script.questions().size(), 2);
    // The sheet is handled first, so its refusal is dialog 0. When the sheet is accepted, a
    // refusal can only be the strip's, dialog 1. In the last row nothing is refused and the text
    // is not examined.
    const Dialogues::Question &refus = script.questions().at(fiche ? 1 : 0);
    if (!fiche || !bande) {
        QVERIFY2(refus.texte.contains(QStringLiteral("sortirait de la feuille")), qPrintable(refus.texte));
        QVERIFY2(refus.texte.contains(QStringLiteral("%1 mm").arg(marge)), qPrintable(refus.texte));
    }
    QCOMPARE(!Lit(m_pdf).isEmpty(), fiche);
    QCOMPARE(!Lit(m_pdfTitre).isEmpty(), bande);
}

// The class with Q_OBJECT is in this source file, so its moc output is included right after the
// main function.
CV_TEST_MAIN(TestFrmInfJ1)
#include "tst_frminfj1.moc"

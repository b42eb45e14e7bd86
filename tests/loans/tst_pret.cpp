// The lending window and its copy chooser on a small base: what each addition lists or tells,
// the medium chosen in the chooser, and after each validation the loan rows, the films' loan
// flags and the messages the user saw.
#include "BaseBuilder.h"
#include "Base.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "Forms.h"
#include "FrmPret.h"
#include "FrmPret2.h"
#include "Horloge.h"
#include "LcdDisplay.h"
#include "Prets.h"
#include "RecordsetModel.h"
#include "Recordset.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::prets;

namespace {

// Runs the lending window FrmPret and its chooser FrmPret2 against a base of six films that init()
// sets up before each test. A title goes in through AjoutAct(), which may list it at once, refuse
// it or open the chooser; EnregistrePrets() then writes the listed loans. Input for anything modal
// is prepared beforehand: answers to messages in a Dialogues::Script, presses in the chooser
// through whenModal(). The helpers read back the list, the loan rows, a film's pret flag and the
// messages. Globals such as RsFilms, MajListeFilms and SupportPretChoisi are shared with the
// windows and reset in init().
const QString Martin = QStringLiteral("Martin, Paul");
const QString Dartagnan = QStringLiteral("D'Artagnan, Charles");

QStringList items(FrmPret &f)
{
    QStringList out;
    for (int i = 0; i < f.liste()->count(); ++i)
        out << f.liste()->item(i)->text();
    return out;
}

// Every loan row as "title|medium|name|date|open", in insertion order.
QStringList lignes()
{
    QStringList out;
    auto rs = BaseFilms->openRecordset(
        QStringLiteral("SELECT h_titre, h_type_support, h_nom, h_date, h_encours FROM histopret ORDER BY rowid"),
        Dao::RecordsetType::Snapshot);
    for (; rs->hasCurrent(); rs->moveNext())
        out << QStringList{rs->value(QStringLiteral("h_titre")).toString(), rs->value(QStringLiteral("h_type_support")).toString(),
                           rs->value(QStringLiteral("h_nom")).toString(),
                           rs->value(QStringLiteral("h_date")).toDateTime().date().toString(Qt::ISODate),
                           rs->value(QStringLiteral("h_encours")).toString()}
                   .join(QLatin1Char('|'));
    return out;
}

// Reads movie.pret through a recordset of its own rather than RsFilms, so the shared cursor stays
// where it is and validation() can check its position afterwards.
QString drapeau(const QString &titre)
{
    return BaseFilms->openRecordset(QStringLiteral("SELECT pret FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot, {titre})
        ->value(QStringLiteral("pret"))
        .toString();
}

// The messages in the order the script holds them. Comparing the whole list also catches one
// message too many.
QStringList textes(const Dialogues::Script &s)
{
    QStringList out;
    for (const auto &q : s.questions())
        out << q.texte;
    return out;
}

// What the chooser shows, one entry per medium 1 to 6: "+" for a button that can be pressed,
// "-" for one that cannot, then the display's text (the scrolling loan whole).
QStringList etatChoix(FrmPret2 *c)
{
    // The entry for a code is at index code - 1, so the DVD, code 3, is read with at(2). A free
    // DVD gives +Support disponible; a lent one gives a minus sign, a tilde because its text
    // scrolls, then the borrower and the date.
    QStringList out;
    for (int code = PremierSupport; code <= DernierSupport; ++code) {
        auto *lcd = c->ctl<Forms::LcdDisplay>(u"LCD1", code);
        const QString t = lcd->tickerRunning() ? QStringLiteral("~") + lcd->text(1).trimmed() : lcd->text(1).trimmed();
        out << (c->control(u"chameleonButton5", code)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + t;
    }
    return out;
}

} // namespace

class TestPret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ajout_data();
    void ajout();
    void choixDuSupport_data();
    void choixDuSupport();
    void validation();
    void refus_data();
    void refus();
    void retraitDeLaListe();
    void sansEmprunteur();
    void validerListeOuverte_data();
    void validerListeOuverte();
    void listeLueAuFurEtAMesure();

private:
    QTemporaryDir m_dossier;
};

// The films cover the cases the tests need: ALIEN and EXCALIBUR have two media, BRAZIL and CUBE
// one, DUNE none, and ARNAQUE (L') brings an apostrophe and a tape flag of 2. CUBE has nothing but
// a video file, which matters when such files are not counted, and DUNE is the one film left out
// of the film list.
void TestPret::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"dvd", "1"}})
            .film(QStringLiteral("CUBE"), {{"divx", "1"}})
            .film(QStringLiteral("DUNE"), {})
            .film(QStringLiteral("ARNAQUE (L')"), {{"k7", "2"}})
            .film(QStringLiteral("EXCALIBUR"), {{"dvd", "1"}, {"dvdbr", "1"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 1)
            .k7(QStringLiteral("ALIEN"), QStringLiteral("3"), 1)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("3"), 2)
            .k7(QStringLiteral("ARNAQUE (L')"), QStringLiteral("2"), 1)
            .k7(QStringLiteral("EXCALIBUR"), QStringLiteral("3"), 3)
            .k7(QStringLiteral("EXCALIBUR"), QStringLiteral("5"), 1)
            .divx(QStringLiteral("CUBE"))
            .ligne(QStringLiteral("adresse"), {{"a_nom", Martin}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", Dartagnan}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // The shared recordset is parked on CUBE, a film validation() does not lend, so that a cursor
    // moved by the window shows up there.
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("CUBE")});
    TitreEnCours = QStringLiteral("CUBE");
    // False here so that validation() can see the flag turned on. Below, -1 is neither a medium
    // nor the 0 of a closed chooser, so choixDuSupport() can tell that the chooser wrote its
    // answer.
    MajListeFilms = false;
    SupportPretChoisi = -1;
}

void TestPret::cleanup()
{
    RsFilms.reset();
    FermeBase();
}

// Each addition on its own: the loans already out before the window opens, the titles added
// in turn, the medium pressed in the chooser when it opens (0: closed without a choice), and
// what the list holds and what the user was told.
void TestPret::ajout_data()
{
    QTest::addColumn<QStringList>("sortis");   // "title|code" lent to D'Artagnan beforehand
    QTest::addColumn<bool>("drapeauAZero");    // movie.pret put back to "0" behind the rows
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<int>("choix");            // -1: the chooser must not open
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("messages");

    const QStringList rien;
    QTest::newRow("one DVD, listed at once") << rien << false << QStringList{"BRAZIL"} << -1 << QStringList{"BRAZIL {DVD}"} << rien;
    QTest::newRow("a video file") << rien << false << QStringList{"CUBE"} << -1 << QStringList{"CUBE {DivX}"} << rien;
    QTest::newRow("a tape of the version of origin") << rien << false << QStringList{"ARNAQUE (L')"} << -1
                                                     << QStringList{"ARNAQUE (L') {K7}"} << rien;
    // A film with a single medium is named by its title alone in the duplicate message; one that
    // went through the chooser is named with its medium, as for ALIEN {K7} below.
    QTest::newRow("listed twice") << rien << false << QStringList{"BRAZIL", "BRAZIL"} << -1 << QStringList{"BRAZIL {DVD}"}
                                  << QStringList{" ' BRAZIL '  est déjà dans la liste "};
    QTest::newRow("two media, the DVD chosen") << rien << false << QStringList{"ALIEN"} << 3 << QStringList{"ALIEN {DVD}"} << rien;
    // The chooser opens for the second addition too, since the tape is only listed and not yet
    // lent; the duplicate is found after the choice.
    QTest::newRow("two media, chosen twice") << rien << false << QStringList{"ALIEN", "ALIEN"} << 1 << QStringList{"ALIEN {K7}"}
                                             << QStringList{" ' ALIEN {K7} '  est déjà dans la liste "};
    QTest::newRow("two media, chooser closed") << rien << false << QStringList{"ALIEN"} << 0 << rien << rien;
    // Having two media is what brings up the chooser, not having two free ones: with the tape lent
    // it still opens for the DVD alone. When both are out, a message takes its place.
    QTest::newRow("the tape out, the DVD chosen") << QStringList{"ALIEN|1"} << false << QStringList{"ALIEN"} << 3
                                                  << QStringList{"ALIEN {DVD}"} << rien;
    QTest::newRow("its single medium out") << QStringList{"BRAZIL|3"} << false << QStringList{"BRAZIL"} << -1 << rien
                                           << QStringList{"DVD du film est déjà en prêt."};
    QTest::newRow("both media out") << QStringList{"ALIEN|1", "ALIEN|3"} << false << QStringList{"ALIEN"} << -1 << rien
                                    << QStringList{"Tous les supports du film sont déjà en prêt."};
    // A film without a medium gets the same message as one whose media are both out.
    QTest::newRow("no medium at all") << rien << false << QStringList{"DUNE"} << -1 << rien
                                      << QStringList{"Tous les supports du film sont déjà en prêt."};
    QTest::newRow("a title that is no film") << rien << false << QStringList{"ZORRO"} << -1 << rien << rien;
    QTest::newRow("dropped with blanks around") << rien << false << QStringList{"  CUBE "} << -1 << QStringList{"CUBE {DivX}"} << rien;
    // A row left open while the film says "at home" is still a medium out: it is not offered.
    QTest::newRow("open row under a flag at home") << QStringList{"BRAZIL|3"} << true << QStringList{"BRAZIL"} << -1 << rien
                                                   << QStringList{"DVD du film est déjà en prêt."};
    // A medium out whose support was since removed does not hide the one the film still has.
    QTest::newRow("a medium out no longer flagged") << QStringList{"BRAZIL|4"} << false << QStringList{"BRAZIL"} << -1
                                                    << QStringList{"BRAZIL {DVD}"} << rien;
}

void TestPret::ajout()
{
    QFETCH(QStringList, sortis);
    QFETCH(bool, drapeauAZero);
    QFETCH(QStringList, titres);
    QFETCH(int, choix);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, messages);
    for (const QString &s : sortis) {
        const QString titre = s.section(QLatin1Char('|'), 0, 0);
        const int code = s.section(QLatin1Char('|'), 1).toInt();
        // The support is flagged only around the call to Prete(), which leaves an open loan row
        // for a medium the film no longer has.
        if (code == 4) // lent, then the support removed from the film
            BaseFilms->execute(QStringLiteral("UPDATE movie SET dvdhd = '1' WHERE titre = ?"), {titre});
        QCOMPARE(Prete(*BaseFilms, titre, code, Dartagnan, QDate(2025, 1, 2)), ResultatPret::Ajoute);
        if (code == 4)
            BaseFilms->execute(QStringLiteral("UPDATE movie SET dvdhd = '0' WHERE titre = ?"), {titre});
    }
    // Only the flag in movie is cleared; the open rows in histopret stay, so the two disagree when
    // the window opens.
    if (drapeauAZero)
        BaseFilms->execute(QStringLiteral("UPDATE movie SET pret = '0'"));

    FrmPret f;
    cvtest::FormRunner r(&f);
    Dialogues::Script s;
    // One OK per expected message, queued before the first addition because the messages come up
    // inside AjoutAct().
    for (int i = 0; i < messages.size(); ++i)
        s.repond(Dialogues::vbOK);
    int ouvertures = 0;
    for (const QString &titre : titres) {
        // The hook is set again for each title, and before AjoutAct(), which does not return while
        // the chooser is open. ALIEN added twice must therefore give two openings.
        if (choix >= 0)
            cvtest::FormRunner::whenModal([&](QWidget *w) {
                auto *c = qobject_cast<FrmPret2 *>(w);
                QVERIFY(c);
                ++ouvertures;
                if (choix == 0)
                    c->ctl<Forms::PictureButton>(u"ButtonEx1", 1)->click();
                else
                    c->ctl<Forms::PictureButton>(u"chameleonButton5", choix)->click();
            });
        f.AjoutAct(titre);
    }
    QCOMPARE(items(f), liste);
    QCOMPARE(textes(s), messages);
    QCOMPARE(ouvertures, choix >= 0 ? int(titres.size()) : 0);
    if (!liste.isEmpty())
        QCOMPARE(Forms::text(f.control(u"Frame1")),
                 liste.size() == 1 ? QStringLiteral("Liste de 1 film prêté")
                                   : QStringLiteral("Liste des %1 films prêtés").arg(liste.size()));
    QCOMPARE(lignes().size(), sortis.size()); // nothing written before validation
}

// The chooser on its own: what each line shows for a film, and what each way out answers.
void TestPret::choixDuSupport_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("sortis"); // codes lent to D'Artagnan on 2 January 2025
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("sortie");     // "button N", "Annuler", "Esc"
    QTest::addColumn<int>("reponse");

    // The six entries stand for the media 1 to 6 in order, so EXCALIBUR is free at the third place
    // (DVD) and the fifth (Blu-Ray). A lent medium keeps its line, but its button is disabled.
    const QString libre = QStringLiteral("+Support disponible"), absent = QStringLiteral("-Pas de Support");
    const QString prete = QStringLiteral("-~En prêt à 'D'Artagnan, Charles' depuis le 02/01/2025");
    QTest::newRow("DVD and Blu-Ray, the Blu-Ray taken") << "EXCALIBUR" << QStringList{}
                                                        << QStringList{absent, absent, libre, absent, libre, absent} << "button 5" << 5;
    QTest::newRow("the DVD lent, the Blu-Ray taken") << "EXCALIBUR" << QStringList{"3"}
                                                     << QStringList{absent, absent, prete, absent, libre, absent} << "button 5" << 5;
    // The press on button 3 has no effect; the test then leaves through ButtonEx1, and the answer
    // is 0 as for a cancel.
    QTest::newRow("the DVD lent, its button refused") << "EXCALIBUR" << QStringList{"3"}
                                                      << QStringList{absent, absent, prete, absent, libre, absent} << "button 3" << 0;
    QTest::newRow("tape lent, cancelled") << "ALIEN" << QStringList{"1"} << QStringList{prete, absent, libre, absent, absent, absent}
                                          << "Annuler" << 0;
    QTest::newRow("Esc") << "ALIEN" << QStringList{} << QStringList{libre, absent, libre, absent, absent, absent} << "Esc" << 0;
    // The word close matches none of the named branches and falls to the last one, a mouse click
    // on the picture imgTitleClose.
    QTest::newRow("close picture") << "ALIEN" << QStringList{} << QStringList{libre, absent, libre, absent, absent, absent}
                                   << "close" << 0;
}

void TestPret::choixDuSupport()
{
    QFETCH(QString, titre);
    QFETCH(QStringList, sortis);
    QFETCH(QStringList, lignes);
    QFETCH(QString, sortie);
    QFETCH(int, reponse);
    for (const QString &code : sortis)
        QCOMPARE(Prete(*BaseFilms, titre, code.toInt(), Dartagnan, QDate(2025, 1, 2)), ResultatPret::Ajoute);
    const auto film = LitSupportsFilm(*BaseFilms, titre);
    QVERIFY(film);
    QStringList vues;
    // Registered before ChargePret2(), which returns only once the chooser is closed. The lines
    // are captured first, before a press can close the window, and compared after the call.
    cvtest::FormRunner::whenModal([&](QWidget *w) {
        auto *c = qobject_cast<FrmPret2 *>(w);
        QVERIFY(c);
        vues = etatChoix(c);
        // The replacement applies to the file name alone, not to the folder in CV_CAPTURES: the
        // case close picture is saved as FrmPret2-close_picture.png.
        if (qEnvironmentVariableIsSet("CV_CAPTURES"))
            c->grab().save(qEnvironmentVariable("CV_CAPTURES") + QStringLiteral("/FrmPret2-%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        if (sortie.startsWith(QLatin1String("button")))
            c->ctl<Forms::PictureButton>(u"chameleonButton5", sortie.section(QLatin1Char(' '), 1).toInt())->click();
        else if (sortie == QLatin1String("Annuler"))
            c->ctl<Forms::PictureButton>(u"ButtonEx1", 1)->click();
        else if (sortie == QLatin1String("Esc"))
            QTest::keyClick(c, Qt::Key_Escape);
        else
            QTest::mouseClick(c->control(u"imgTitleClose"), Qt::LeftButton);
        // A press on a disabled button does nothing: the window is closed here as the user would.
        if (c->isVisible())
            c->ctl<Forms::PictureButton>(u"ButtonEx1", 1)->click();
    });
    QCOMPARE(FrmPret2::ChargePret2(*film), reponse);
    // The answer is given twice, as the return value and in the global, and both must agree, 0
    // included.
    QCOMPARE(SupportPretChoisi, reponse);
    QCOMPARE(vues, lignes);
}

// A borrower, a date in the past and three media of two films (the tape of the film with two
// media stays home): one row each, the films on loan, the chooser's medium kept apart.
void TestPret::validation()
{
    {
        // The clock is started before the window is built and stopped after its list has been
        // counted, so it spans the moment at which the window takes the day's date for Text2.
        cvtest::Horloge horloge;
        FrmPret f;
        cvtest::FormRunner r(&f);
        // Both figures may arrive after the window is shown, hence the waiting comparisons. The
        // count is 5 out of six films, since DUNE has no support.
        QTRY_COMPARE(Forms::text(f.control(u"frame2")), QStringLiteral("Liste des 5 films de la vidéothèque"));
        QTRY_COMPARE(f.films()->model()->rowCount(), 5);
        horloge.arrete();
        CV_COMPARE_HORLOGE(Forms::text(f.control(u"Text2")), horloge, cvtest::JourTexte);
        f.choisitEmprunteur(Martin);
        f.choisitDate(QDate(2024, 12, 25));
        QCOMPARE(Forms::text(f.control(u"Text2")), QStringLiteral("25/12/2024"));
        f.AjoutAct(QStringLiteral("BRAZIL"));
        // Set after BRAZIL, whose single medium opens no chooser, so the press on the DVD goes to
        // ALIEN.
        cvtest::FormRunner::whenModal([](QWidget *w) {
            qobject_cast<FrmPret2 *>(w)->ctl<Forms::PictureButton>(u"chameleonButton5", 3)->click();
        });
        f.AjoutAct(QStringLiteral("ALIEN"));
        f.AjoutAct(QStringLiteral("ARNAQUE (L')"));
        QCOMPARE(items(f), (QStringList{"BRAZIL {DVD}", "ALIEN {DVD}", "ARNAQUE (L') {K7}"}));
        if (qEnvironmentVariableIsSet("CV_CAPTURES"))
            r.saveScreenshot(qEnvironmentVariable("CV_CAPTURES") + QStringLiteral("/frmPret.png"));
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        f.EnregistrePrets();
        QCOMPARE(textes(s), QStringList{" Mise à jour des prêts effectuée !!! "});
        QCOMPARE(s.questions().front().titre, QStringLiteral(" Gestion des prêts "));
        QVERIFY(!f.isVisible());
    }
    // The rows follow the order of the list and carry the date chosen in the window. ARNAQUE (L')
    // is written with medium 1 although its tape flag in movie is 2.
    QCOMPARE(lignes(), (QStringList{"BRAZIL|3|Martin, Paul|2024-12-25|1", "ALIEN|3|Martin, Paul|2024-12-25|1",
                                    "ARNAQUE (L')|1|Martin, Paul|2024-12-25|1"}));
    for (const char *t : {"BRAZIL", "ALIEN", "ARNAQUE (L')"})
        QCOMPARE(drapeau(QString::fromLatin1(t)), QStringLiteral("1"));
    QCOMPARE(drapeau(QStringLiteral("CUBE")), QStringLiteral("0"));
    QVERIFY(MajListeFilms);
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("CUBE"));

    // The next lending sees the tape of ALIEN alone free, and the history of the borrower.
    MajListeFilms = false;
    FrmPret f;
    cvtest::FormRunner r(&f);
    f.choisitEmprunteur(Dartagnan);
    QCOMPARE(Forms::text(f.control(u"Label4")), QString());
    f.choisitEmprunteur(Martin);
    QCOMPARE(Forms::text(f.control(u"Label4")), QStringLiteral("3 film(s)"));
    QCOMPARE(f.ctl<QComboBox>(u"Combo1")->itemText(0), QStringLiteral("25/12/2024 - (en cours) - BRAZIL {DVD}"));
    QStringList vues;
    // ALIEN opens the chooser again because it has two media, though only its tape is free. The
    // press on medium 1 ends up as ALIEN {K7} in the list.
    cvtest::FormRunner::whenModal([&](QWidget *w) {
        auto *c = qobject_cast<FrmPret2 *>(w);
        vues = etatChoix(c);
        c->ctl<Forms::PictureButton>(u"chameleonButton5", 1)->click();
    });
    f.AjoutAct(QStringLiteral("ALIEN"));
    QCOMPARE(vues.at(0), QStringLiteral("+Support disponible"));
    QCOMPARE(vues.at(2), QStringLiteral("-~En prêt à 'Martin, Paul' depuis le 25/12/2024"));
    QCOMPARE(items(f), QStringList{"ALIEN {K7}"});
}

// What validation refuses or cannot write, with what was written afterwards.
void TestPret::refus_data()
{
    // Something missing, borrower or films, keeps the window open with nothing written. Once the
    // loans have been attempted the window closes, even if none of them could be recorded.
    QTest::addColumn<bool>("emprunteur");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QStringList>("preteAvant"); // lent to D'Artagnan while the window is open
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("ecrits");     // the rows afterwards
    QTest::addColumn<bool>("ferme");

    QTest::newRow("no borrower") << false << QStringList{"BRAZIL"} << QStringList{}
                                 << QStringList{" Vous devez sélectionner un emprunteur !!! "} << QStringList{} << false;
    QTest::newRow("empty list") << true << QStringList{} << QStringList{}
                                << QStringList{" La liste des films a prêter est vide !!! "} << QStringList{} << false;
    QTest::newRow("lent meanwhile, nothing written")
        << true << QStringList{"BRAZIL"} << QStringList{"BRAZIL"}
        << QStringList{" Aucun prêt enregistré pour : BRAZIL {DVD} (déjà en prêt ou absent de la base) "}
        << QStringList{"BRAZIL|3|D'Artagnan, Charles|2025-01-02|1"} << true;
    // A loan turned down does not stop the others: BRAZIL is left to D'Artagnan while CUBE is
    // recorded with medium 6. The success message comes first, then the one naming the film left
    // out.
    QTest::newRow("one of two lent meanwhile")
        << true << QStringList{"BRAZIL", "CUBE"} << QStringList{"BRAZIL"}
        << QStringList{" Mise à jour des prêts effectuée !!! ",
                       " Aucun prêt enregistré pour : BRAZIL {DVD} (déjà en prêt ou absent de la base) "}
        << QStringList{"BRAZIL|3|D'Artagnan, Charles|2025-01-02|1", "CUBE|6|Martin, Paul|2025-02-03|1"} << true;
}

void TestPret::refus()
{
    QFETCH(bool, emprunteur);
    QFETCH(QStringList, titres);
    QFETCH(QStringList, preteAvant);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, ecrits);
    QFETCH(bool, ferme);
    FrmPret f;
    cvtest::FormRunner r(&f);
    if (emprunteur)
        f.choisitEmprunteur(Martin);
    f.choisitDate(QDate(2025, 2, 3));
    for (const QString &t : titres)
        f.AjoutAct(t);
    // Lent after the film was listed: done earlier, AjoutAct() would already have refused it as a
    // medium on loan. Medium 3 is fixed here and fits the DVD of BRAZIL.
    for (const QString &t : preteAvant)
        QCOMPARE(Prete(*BaseFilms, t, 3, Dartagnan, QDate(2025, 1, 2)), ResultatPret::Ajoute);
    Dialogues::Script s;
    for (int i = 0; i < messages.size(); ++i)
        s.repond(Dialogues::vbOK);
    f.EnregistrePrets();
    QCOMPARE(textes(s), messages);
    QCOMPARE(lignes(), ecrits);
    QCOMPARE(f.isVisible(), !ferme);
    // A refused validation must leave the list as it was; BRAZIL is the only title in a case that
    // stays open.
    if (!ferme)
        QCOMPARE(items(f), titres.isEmpty() ? QStringList{} : QStringList{"BRAZIL {DVD}"});
    for (const QString &t : preteAvant)
        QCOMPARE(drapeau(t), QStringLiteral("1"));
}

void TestPret::retraitDeLaListe()
{
    FrmPret f;
    cvtest::FormRunner r(&f);
    f.retireSelection(); // nothing selected in an empty list: nothing happens
    f.AjoutAct(QStringLiteral("BRAZIL"));
    f.AjoutAct(QStringLiteral("CUBE"));
    QCOMPARE(Forms::text(f.control(u"Frame1")), QStringLiteral("Liste des 2 films prêtés"));
    // Row 1 is CUBE, the last one. Its removal must make the row above current, so BRAZIL is at
    // row 0 afterwards.
    f.liste()->setCurrentRow(1);
    f.retireSelection();
    QCOMPARE(items(f), QStringList{"BRAZIL {DVD}"});
    QCOMPARE(f.liste()->currentRow(), 0);
    QCOMPARE(Forms::text(f.control(u"Frame1")), QStringLiteral("Liste de 1 film prêté"));
    // A double-click in the film list adds its current film (the list fills once laid out).
    QTRY_VERIFY(f.films()->model()->rowCount() > 3);
    const QModelIndex cube = f.films()->model()->index(3, 0); // after ALIEN, ARNAQUE (L'), BRAZIL
    QCOMPARE(cube.data().toString(), QStringLiteral("CUBE"));
    f.films()->setCurrentIndex(cube);
    // Return acts on the current index, set to CUBE just above. CUBE was taken out of the list
    // earlier, so its coming back shows that a removal does not block a later addition.
    QTest::keyClick(f.films(), Qt::Key_Return);
    QCOMPARE(items(f), (QStringList{"BRAZIL {DVD}", "CUBE {DivX}"}));
}

void TestPret::sansEmprunteur()
{
    BaseFilms->execute(QStringLiteral("DELETE FROM adresse"));
    // The message comes up as the window opens, so its answer is queued before the window is
    // created.
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    FrmPret f;
    cvtest::FormRunner r(&f);
    QCOMPARE(textes(s), QStringList{"Aucuns emprunteurs référencés !!!"});
    QCOMPARE(s.questions().front().titre, QStringLiteral("Informations"));
    QCOMPARE(f.ctl<QComboBox>(u"Combo2")->count(), 0);
}

void TestPret::validerListeOuverte_data()
{
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("message");
    // Both conditions fail in this case, as no film is listed either, and a single message is
    // expected: the borrower is checked before the list.
    QTest::newRow("no borrower chosen") << QString() << " Vous devez sélectionner un emprunteur !!! ";
    QTest::newRow("a borrower chosen") << Martin << " La liste des films a prêter est vide !!! ";
}

// « Valider » clicked while the list of borrowers is open closes the list and validates: the
// borrower stays as chosen and the window says what is missing.
void TestPret::validerListeOuverte()
{
    QFETCH(QString, choisi);
    QFETCH(QString, message);
    FrmPret f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (!choisi.isEmpty())
        f.choisitEmprunteur(choisi);
    auto *noms = f.ctl<QComboBox>(u"Combo2");
    noms->showPopup();
    QTRY_VERIFY(noms->view()->isVisible());
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    QWidget *valider = f.control(u"ButtonEx1", 0);
    // The click is sent to the window handle at the button's centre in window coordinates, not to
    // the button itself, so Qt routes it as it would a user's click while the popup is open.
    const QPoint centre = valider->mapTo(&f, valider->rect().center());
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(!noms->view()->isVisible());
    QTRY_COMPARE(textes(s), QStringList{message});
    // Closing the list by this click must not pick a name from it: in the first case the text is
    // still empty.
    QCOMPARE(noms->currentText(), choisi);
    QVERIFY(f.isVisible());
    QCOMPARE(lignes(), QStringList{});
}

CV_TEST_MAIN(TestPret)
// A long collection: the film list reads a batch as it opens and the rest as it is asked for,
// in title order; the frame's caption counts every film with a support once counted.
void TestPret::listeLueAuFurEtAMesure()
{
    BaseFilms->beginTrans();
    for (int i = 0; i < 1000; ++i) {
        // Padded to four digits so that text order equals numeric order: ZZ 0000 comes after the
        // films of init() and ZZ 0999 is last.
        const QString titre = QStringLiteral("ZZ %1").arg(i, 4, 10, QLatin1Char('0'));
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, dvd) VALUES (?, '1')"), {titre});
        BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd) VALUES (?, '5', ?)"), {titre, i + 10});
    }
    BaseFilms->commitTrans();
    const bool avant = DivXDansVideotheque;
    // The setting is a global that decides which films the windows list; the guard puts it back
    // even when a failed check returns early.
    const auto remet = qScopeGuard([avant] { DivXDansVideotheque = avant; });
    for (const bool fichiers : {true, false}) {
        DivXDansVideotheque = fichiers;
        // With video files counted the total is 1005, the thousand plus five films of init();
        // without them CUBE drops out and it is 1004. DUNE counts in neither.
        const int attendus = 1000 + (fichiers ? 5 : 4);
        FrmPret f;
        cvtest::FormRunner r(&f);
        auto *modele = qobject_cast<Forms::RecordsetModel *>(f.films()->model());
        QVERIFY(modele);
        // Checked before any waiting, while only part of the rows has been read; an equal count
        // here would mean the list was loaded whole.
        QVERIFY2(modele->rowCount() < attendus, qPrintable(QString::number(modele->rowCount())));
        // The caption must reach the full total without the test asking the model for its
        // remaining rows; fetchAll() then brings the model up to the same figure.
        QTRY_COMPARE(Forms::text(f.control(u"frame2")), QStringLiteral("Liste des %1 films de la vidéothèque").arg(attendus));
        modele->fetchAll();
        QCOMPARE(modele->rowCount(), attendus);
        QCOMPARE(modele->index(0, 0).data().toString(), QStringLiteral("ALIEN"));
        QCOMPARE(modele->index(3, 0).data().toString(), fichiers ? QStringLiteral("CUBE") : QStringLiteral("EXCALIBUR"));
        QCOMPARE(modele->index(attendus - 1, 0).data().toString(), QStringLiteral("ZZ 0999"));
    }
}

#include "tst_pret.moc"

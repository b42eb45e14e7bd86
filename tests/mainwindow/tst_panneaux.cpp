// The main window's small panels and its notice: the users of the base read from real lock
// files, the four notices rising, stacking and closing, the backups panel's wording, the
// urgent notice's scroll with the number kept in the settings, and the side bar's clicks.
#include "Base.h"
#include "BarreMemo.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "EtatFenetre.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Fenetres.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "Historique.h"
#include "HttpServer.h"
#include "Commandes.h"
#include "LockFile.h"
#include "Notifications.h"
#include "Panneaux.h"
#include "Postit.h"
#include "RegKey.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Secrets.h"
#include "Telechargement.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Timer.h"
#include "VerrouFactice.h"
#include "Widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTcpServer>
#include <QtTest>

using namespace Videotheque;
using Panneaux::Avis;

Q_DECLARE_METATYPE(Panneaux::Avis)

class TestPanneaux : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void utilisateurs_data();
    void utilisateurs();
    void avisEmpiles_data();
    void avisEmpiles();
    void fermetureResserre();
    void fermetureWeb_data();
    void fermetureWeb();
    void webInterrompu_data();
    void webInterrompu();
    void animationAttente();
    void sauvegardes_data();
    void sauvegardes();
    void notification_data();
    void notification();
    void derniereNotification_data();
    void derniereNotification();
    void embleme();
    void clicsBarre_data();
    void clicsBarre();
    void rafraichissementWeb();
    void dateWeb_data();
    void dateWeb();
    void postitPlace_data();
    void postitPlace();
    void postitGlisseEtFerme();
    void postitDevant();

private:
    std::unique_ptr<Form2> fenetre();
    // Ticks every running notice timer until none runs; the order in which they settle.
    QList<Avis> faitGlisser(Form2 &f);
};

namespace {

const char *const NomsPanneaux[] = {"SSWeb", "SSChangeBase", "SSSave", "SSRegen"};
const char *const Minuteries[] = {"Timer3", "Timer4", "Timer5", "Timer2"};

QWidget *panneau(Form2 &f, Avis a)
{
    return f.control(NomsPanneaux[int(a)]);
}

bool enMouvement(Form2 &f, Avis a)
{
    return f.timer(Minuteries[int(a)])->isEnabled();
}

// Places are kept in pixels: twips agree to within one pixel.
#define QCOMPARE_TWIPS(a, b) QVERIFY2(qAbs((a) - (b)) <= 15, qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)))

int bas(const QWidget *w)
{
    return Forms::top(w) + Forms::height(w);
}

QString texte(Form2 &f, const char *nom, int index = -1)
{
    return Forms::text(f.control(nom, index));
}

} // namespace

void TestPanneaux::init()
{
    cvtest::EtatFenetreDeDepart();
    NouveauxFilmsWeb = BaseChangee = SauvegardeFaite = ConseilRegen = false;
    InfoUrgenteAAfficher = false;
    cvtest::BaseBuilder b(RepData + FichierBase);
    b.film(QStringLiteral("A"), {{"vu", "1"}, {"dvd", "1"}})
        .film(QStringLiteral("B"), {{"k7", "2"}, {"dvd", "1"}})
        .k7(QStringLiteral("A"), QStringLiteral("5"), 12, {{"face", "0"}})
        .k7(QStringLiteral("B"), QStringLiteral("5"), 13, {{"face", "1"}});
    b.ferme();
}

void TestPanneaux::cleanup()
{
    FermeBase();
    RetireFenetre(QStringLiteral("majWeb"));
}

std::unique_ptr<Form2> TestPanneaux::fenetre()
{
    auto f = std::make_unique<Form2>();
    f->resize(1280, 1024);
    f->ChargeBaseComplete();
    return f;
}

QList<Avis> TestPanneaux::faitGlisser(Form2 &f)
{
    QList<Avis> ordre;
    for (int tour = 0; tour < 2000; ++tour) {
        bool un = false;
        for (Avis a : {Avis::Web, Avis::ChangeBase, Avis::Sauvegardes, Avis::Regeneration}) {
            if (!enMouvement(f, a))
                continue;
            un = true;
            Panneaux::Tic(f, a);
            if (!enMouvement(f, a))
                ordre << a;
        }
        if (!un)
            break;
    }
    return ordre;
}

void TestPanneaux::utilisateurs_data()
{
    QTest::addColumn<QStringList>("autres");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("hauteur");
    const QString moi = Dao::LockFile::computerName();
    QTest::newRow("this computer alone") << QStringList{} << QStringList{"- " + moi + " (ce PC)"} << 1670;
    QTest::newRow("two computers") << QStringList{"SALON"} << QStringList{"- " + moi + " (ce PC)", "- SALON"} << 1870;
    QTest::newRow("five computers") << QStringList{"SALON", "BUREAU", "GRENIER", "CAVE"}
                                    << QStringList{"- " + moi + " (ce PC)", "- SALON", "- BUREAU"} << 2070;
}

// The panel names the computers of the lock file (three at most, this one marked), sized by
// their number, beside the base frame; a click on a line leaves it, one on its surface hides it.
void TestPanneaux::utilisateurs()
{
    QFETCH(QStringList, autres);
    QFETCH(QStringList, lignes);
    QFETCH(int, hauteur);
    auto f = fenetre();
    // A base of the shared folder that this test holds open the engine's way, beside others.
    FichierBase = QStringLiteral("BDD_Partagee.mdb");
    NomBase = QStringLiteral("Partagée du salon");
    QByteArray contenu = cvtest::VerrouFactice::entree(Dao::LockFile::computerName().toLatin1());
    QList<int> vivantes{0};
    for (const QString &autre : autres) {
        vivantes << int(vivantes.size());
        contenu += cvtest::VerrouFactice::entree(autre.toLatin1());
    }
    std::unique_ptr<cvtest::VerrouFactice> verrou;
    if (!autres.isEmpty())
        verrou = std::make_unique<cvtest::VerrouFactice>(RepData + QStringLiteral("BDD_Partagee.ldb"), contenu, vivantes);

    BarreMemo::lblMemo_Click(*f, 12);
    QWidget *p = f->control("SSBDDUsers");
    QVERIFY(Forms::isVisible(p));
    QCOMPARE_TWIPS(Forms::height(p), hauteur);
    QStringList vues;
    for (int i : {9, 8, 7})
        if (!texte(*f, "Label28", i).isEmpty())
            vues << texte(*f, "Label28", i);
    QCOMPARE(vues, lignes);
    // Lines left-aligned together, 50 twips apart.
    for (int i : {8, 7})
        if (!texte(*f, "Label28", i).isEmpty()) {
            QCOMPARE(Forms::left(f->control("Label28", i)), Forms::left(f->control("Label28", 9)));
            QCOMPARE_TWIPS(Forms::top(f->control("Label28", i)), bas(f->control("Label28", i + 1)) + 50);
        }
    QCOMPARE(texte(*f, "Label38"), NomBase);
    QCOMPARE(f->control("Label38")->toolTip(), RepData + FichierBase);
    const QWidget *debut = f->control("Label29", 5);
    QCOMPARE(Forms::left(f->control("Label38")), Forms::left(debut) + Forms::width(debut));
    // The base name's tooltip names the others after the click; none when this one is alone.
    QCOMPARE(f->control("lblMemo", 12)->toolTip().isEmpty(), autres.isEmpty());

    QTest::mouseClick(f->control("Label28", 9), Qt::LeftButton);
    QTest::mouseClick(f->control("Label40"), Qt::LeftButton);
    QVERIFY(Forms::isVisible(p));
    QTest::mouseClick(f->control("Image29"), Qt::LeftButton);
    QVERIFY(!Forms::isVisible(p));
    BarreMemo::grdFrame1_Click(*f, 3);
    QVERIFY(Forms::isVisible(p));
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, Forms::toPixels(Forms::height(p)) - 3));
    QVERIFY(!Forms::isVisible(p));
}

void TestPanneaux::avisEmpiles_data()
{
    QTest::addColumn<QList<Avis>>("avis");
    QTest::newRow("all four") << QList<Avis>{Avis::Web, Avis::ChangeBase, Avis::Sauvegardes, Avis::Regeneration};
    QTest::newRow("backups alone") << QList<Avis>{Avis::Sauvegardes};
    QTest::newRow("base and optimisation") << QList<Avis>{Avis::ChangeBase, Avis::Regeneration};
}

// The notices rise from below the window one after the other, bottom up; each rests on the
// status bar or on the one below, and the three upper flags are cleared when they settle.
void TestPanneaux::avisEmpiles()
{
    QFETCH(QList<Avis>, avis);
    auto f = fenetre();
    NouveauxFilmsWeb = avis.contains(Avis::Web);
    NbNouveauxFilmsWeb = 40000 % 32768; // as the counter holds it
    WebNbFilms = QStringLiteral("12 345");
    WebDerMaj = QStringLiteral("2026-12-15");
    BaseChangee = avis.contains(Avis::ChangeBase);
    SauvegardeFaite = avis.contains(Avis::Sauvegardes);
    ConseilRegen = avis.contains(Avis::Regeneration);
    NbFichiersSauves = 1;
    DateSauveBase = QStringLiteral("00/00/0000");

    Panneaux::AfficheSelonDrapeaux(*f);
    for (Avis a : avis) {
        QVERIFY(Forms::isVisible(panneau(*f, a)));
        QVERIFY(Forms::top(panneau(*f, a)) > Forms::toTwips(f->height()));
    }
    QCOMPARE(faitGlisser(*f), avis);

    int base = Forms::top(f->control("BarreEtat"));
    for (Avis a : avis) {
        QCOMPARE(bas(panneau(*f, a)), base);
        QCOMPARE(Forms::left(panneau(*f, a)) + Forms::width(panneau(*f, a)),
                 Forms::left(f->control("BarreEtat")) + Forms::left(f->control("ButtonEx1", 1)));
        base = Forms::top(panneau(*f, a));
    }
    QCOMPARE(NouveauxFilmsWeb, avis.contains(Avis::Web));
    QVERIFY(!BaseChangee && !SauvegardeFaite && !ConseilRegen);
    if (avis.contains(Avis::Web)) {
        QCOMPARE(texte(*f, "Label24"), QStringLiteral(" 15/12/2026"));
        QCOMPARE(texte(*f, "Label23"), QStringLiteral(" 12 345"));
        // Shown again while on screen, the web notice keeps its place and texts.
        const int haut = Forms::top(panneau(*f, Avis::Web));
        WebNbFilms = QStringLiteral("1");
        Panneaux::AfficheMaj(*f);
        QCOMPARE(Forms::top(panneau(*f, Avis::Web)), haut);
        QCOMPARE(texte(*f, "Label23"), QStringLiteral(" 12 345"));
    }
    if (avis.contains(Avis::ChangeBase)) {
        QCOMPARE(texte(*f, "Label28", 2), QStringLiteral(" Inconnue"));
        QCOMPARE(texte(*f, "Label28", 1), QStringLiteral(" 2"));
    }
    // The next activation finds the flags clear and takes the settled notices away.
    Panneaux::AfficheSelonDrapeaux(*f);
    for (Avis a : avis)
        QCOMPARE(Forms::isVisible(panneau(*f, a)), a == Avis::Web);
}

// Closing the change-of-base notice brings the two above it down, the backups first, in
// 10 ms steps, each onto what is below it.
void TestPanneaux::fermetureResserre()
{
    auto f = fenetre();
    BaseChangee = SauvegardeFaite = ConseilRegen = true;
    Panneaux::AfficheSelonDrapeaux(*f);
    faitGlisser(*f);
    QTest::mouseClick(f->control("Label33"), Qt::LeftButton);
    QVERIFY(!Forms::isVisible(panneau(*f, Avis::ChangeBase)));
    QCOMPARE(f->timer("Timer5")->interval(), 10);
    QCOMPARE(f->timer("Timer2")->interval(), 10);
    QCOMPARE(faitGlisser(*f), (QList<Avis>{Avis::Sauvegardes, Avis::Regeneration}));
    QCOMPARE(bas(panneau(*f, Avis::Sauvegardes)), Forms::top(f->control("BarreEtat")));
    QCOMPARE(bas(panneau(*f, Avis::Regeneration)), Forms::top(panneau(*f, Avis::Sauvegardes)));
    Panneaux::Ferme(*f, Avis::Sauvegardes);
    faitGlisser(*f);
    QCOMPARE(bas(panneau(*f, Avis::Regeneration)), Forms::top(f->control("BarreEtat")));
}

void TestPanneaux::fermetureWeb_data()
{
    QTest::addColumn<bool>("accessible");
    QTest::addColumn<int>("ouvertures");
    QTest::addColumn<int>("messages");
    QTest::newRow("server answers: the new films open once") << true << 1 << 0;
    QTest::newRow("server unreachable: told, nothing opens") << false << 0 << 2;
}

// Closing the web notice takes every notice away, those still rising too, and opens the new
// films once per arming however often it is clicked.
void TestPanneaux::fermetureWeb()
{
    QFETCH(bool, accessible);
    QFETCH(int, ouvertures);
    QFETCH(int, messages);
    auto f = fenetre();
    int ouvert = 0;
    bool attenteJouee = false;
    EnregistreFenetre(QStringLiteral("majWeb"), [&] {
        ++ouvert;
        // The busy box plays, its animation centred at its top, while the new films load.
        QWidget *boite = f->control("Picture2");
        QWidget *anim = f->control("Anim2");
        attenteJouee = Forms::isVisible(boite) && f->timer("TimerAnim2")->isEnabled()
                       && Forms::top(anim) == 90
                       && qAbs(Forms::left(anim) - (Forms::width(boite) - Forms::width(anim)) / 2) <= 15;
    });
    ServeurAccessible = accessible;
    NotifNouveautes = true;
    NbNotifNouveautes = 0;
    NouveauxFilmsWeb = BaseChangee = SauvegardeFaite = true;
    Panneaux::AfficheSelonDrapeaux(*f);
    for (int i = 0; i < 12; ++i)
        Panneaux::Tic(*f, Avis::Web);

    Dialogues::Script script;
    for (int i = 0; i < messages; ++i)
        script.repond(Dialogues::vbOK);
    QTest::mouseClick(f->control("Label25"), Qt::LeftButton);
    for (Avis a : {Avis::Web, Avis::ChangeBase, Avis::Sauvegardes})
        QVERIFY(!Forms::isVisible(panneau(*f, a)));
    QVERIFY(!enMouvement(*f, Avis::ChangeBase));
    QVERIFY(!BaseChangee);
    Panneaux::Ferme(*f, Avis::Web);
    QCOMPARE(ouvert, ouvertures);
    QCOMPARE(script.questions().size(), messages);
    if (messages)
        QCOMPARE(script.questions().first().texte,
                 QStringLiteral("Le site est actuellement inaccessible. Merci de réessayer ultérieurement"));
    QVERIFY(!Forms::isVisible(f->control("Picture2")));
    QVERIFY(!f->timer("TimerAnim2")->isEnabled());
    QCOMPARE(attenteJouee, ouvertures > 0);
}

void TestPanneaux::webInterrompu_data()
{
    QTest::addColumn<int>("tics"); // ticks of the web notice before another window takes the focus
    QTest::newRow("early in its rise") << 3;
    QTest::newRow("half way") << 8;
}

// Another window taking the focus stops the web notice's rise; the notice above it waits, and
// the next activation takes it on to its place, texts unchanged, the other settling on it.
void TestPanneaux::webInterrompu()
{
    QFETCH(int, tics);
    auto f = fenetre();
    f->show(); // the active window of the program
    WebNbFilms = QStringLiteral("812");
    NouveauxFilmsWeb = BaseChangee = true;
    Panneaux::AfficheSelonDrapeaux(*f);
    for (int i = 0; i < tics; ++i)
        Panneaux::Tic(*f, Avis::Web);
    Forms::Form autre(Forms::FormSpec{"frmAutre", "Autre", 1500, 900}, {});
    autre.showModeless();
    QVERIFY(!enMouvement(*f, Avis::Web));
    QWidget *web = panneau(*f, Avis::Web);
    QWidget *base = panneau(*f, Avis::ChangeBase);
    const int arret = Forms::top(web);
    const int hautBase = Forms::top(base);
    for (int i = 0; i < 50; ++i)
        Panneaux::Tic(*f, Avis::ChangeBase);
    QCOMPARE(Forms::top(web), arret);
    QCOMPARE(Forms::top(base), hautBase);
    QVERIFY(BaseChangee);

    Panneaux::AfficheSelonDrapeaux(*f);
    QVERIFY(enMouvement(*f, Avis::Web));
    QCOMPARE(faitGlisser(*f), (QList<Avis>{Avis::Web, Avis::ChangeBase}));
    QCOMPARE(bas(web), Forms::top(f->control("BarreEtat")));
    QCOMPARE(bas(base), Forms::top(web));
    QCOMPARE(texte(*f, "Label23"), QStringLiteral(" 812"));
    // Settled, it stays where it is at the next activations.
    Panneaux::AfficheSelonDrapeaux(*f);
    QVERIFY(!enMouvement(*f, Avis::Web));
    QCOMPARE(bas(web), Forms::top(f->control("BarreEtat")));
}

// The busy box's animation moves with time and plays only while the box is on screen.
void TestPanneaux::animationAttente()
{
    const QSize taille(280, 44);
    const QImage debut = Panneaux::ImageAttente(0, taille).toImage();
    QCOMPARE(debut.size(), taille);
    QVERIFY(Panneaux::ImageAttente(0.3, taille).toImage() != debut);
    QCOMPARE(Panneaux::ImageAttente(1.5, taille).toImage(), debut);

    auto f = fenetre();
    f->show();
    QWidget *boite = f->control("Picture2");
    Forms::setVisible(boite, true);
    QVERIFY(f->timer("TimerAnim2")->isEnabled());
    const QImage avant = f->ctl<Forms::PictureBox>("Anim2")->picture().toImage();
    QTest::qWait(200);
    QVERIFY(f->ctl<Forms::PictureBox>("Anim2")->picture().toImage() != avant);
    Forms::setVisible(boite, false);
    QVERIFY(!f->timer("TimerAnim2")->isEnabled());
}

void TestPanneaux::sauvegardes_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("bases");
    QTest::addColumn<QStringList>("ligne");
    QTest::addColumn<int>("hautLigne");
    QTest::addColumn<bool>("listeVisible");
    QTest::newRow("one base") << 1 << "Test" << QStringList{"La base de données ", "Test", "", "a été sauvegardée"} << 880 << false;
    QTest::newRow("three bases") << 3 << "Test, Tessel, Brume"
                                 << QStringList{"Les ", "3", " bases de données", " ont été sauvegardées"} << 780 << true;
    QTest::newRow("names too wide for the space") << 3 << QString(60, QLatin1Char('W'))
                                                  << QStringList{"Les ", "3", " bases de données", " ont été sauvegardées"} << 780 << false;
    // No count from the backup: the names say it, never the descriptor files lying there.
    QTest::newRow("no count, two names") << 0 << "Test, Brume"
                                         << QStringList{"Les ", "2", " bases de données", " ont été sauvegardées"} << 780 << true;
    QTest::newRow("no count, one name") << 0 << "Brume" << QStringList{"La base de données ", "Brume", "", "a été sauvegardée"} << 880 << false;
    QTest::newRow("no count, no name") << 0 << "" << QStringList{"Les", "", " bases de données", " ont été sauvegardées"} << 780 << true;
}

void TestPanneaux::sauvegardes()
{
    QFETCH(int, nombre);
    QFETCH(QString, bases);
    QFETCH(QStringList, ligne);
    QFETCH(int, hautLigne);
    QFETCH(bool, listeVisible);
    for (const char *descripteur : {"bdd_Test.dat", "BDD_Tessel.dat", "bdd_Brume.dat", "bdd_Autre.dat", "bdd_Vieille.dat"}) {
        QFile d(RepData + QString::fromLatin1(descripteur));
        QVERIFY(d.open(QIODevice::WriteOnly));
    }
    auto f = fenetre();
    NbFichiersSauves = qint16(nombre);
    SauvegardesBases = bases;
    SauvegardeFaite = true;
    Panneaux::AfficheSauvegardes(*f);
    QCOMPARE((QStringList{texte(*f, "Label29", 3), texte(*f, "Label28", 3), texte(*f, "Label28", 4), texte(*f, "Label28", 5)}),
             ligne);
    QCOMPARE(NbFichiersSauves, qint16(nombre));
    QWidget *debut = f->control("Label29", 3);
    QCOMPARE_TWIPS(Forms::top(debut), hautLigne);
    const int largeurLigne = Forms::width(debut) + Forms::width(f->control("Label28", 3)) + Forms::width(f->control("Label28", 4));
    QVERIFY(qAbs(Forms::left(debut) - (Panneaux::Largeur - largeurLigne) / 2) <= 15);
    QWidget *liste = f->control("Label31");
    QCOMPARE(Forms::isVisible(liste), listeVisible);
    const int dessus = listeVisible ? bas(liste) : bas(f->control("Label28", 3));
    QCOMPARE_TWIPS(Forms::top(f->control("Label28", 5)), dessus + 50);
    if (listeVisible)
        QVERIFY(Forms::left(liste) >= 510);
}

void TestPanneaux::notification_data()
{
    QTest::addColumn<bool>("enAttente");
    QTest::addColumn<int>("ticsAvantClic"); // -1: no click on the title
    QTest::addColumn<QString>("numeroLu");
    QTest::newRow("two passes, then read") << true << -1 << "7";
    QTest::newRow("title clicked mid-scroll") << true << 30 << "7";
    QTest::newRow("title clicked before any scroll") << true << 0 << "7";
    QTest::newRow("no notice waits") << false << 0 << "3";
}

// The notice scrolls from the close picture leftwards, 40 twips a tick, twice through; then,
// or at a click on the title, the title and its close picture come back and the notice's
// number is kept so that it waits no more.
void TestPanneaux::notification()
{
    QFETCH(bool, enAttente);
    QFETCH(int, ticsAvantClic);
    QFETCH(QString, numeroLu);
    auto f = fenetre();
    Secrets::CleReglages().setValue(QStringLiteral("Infos Ovrin"), QStringLiteral("3"));
    NumInfoUrgente = 7;
    TexteInfoUrgente = QStringLiteral("Maintenance du site cette nuit — à bientôt !");
    InfoUrgenteAAfficher = enAttente;
    QWidget *titre = f->control("lblTitle");
    const QString legende = Forms::text(titre);
    const int gauche = Forms::left(titre);
    Notifications::TicSeconde(*f);
    QCOMPARE(Forms::tag(f->object("Imgnotif")), enAttente ? QStringLiteral("1") : QStringLiteral("0"));

    QTest::mouseClick(f->control("Imgnotif"), Qt::LeftButton);
    Forms::Timer *t = f->timer("TimerNotif");
    QCOMPARE(t->isEnabled(), enAttente);
    if (ticsAvantClic < 0) {
        int tics = 0;
        int plusAGauche = gauche;
        int largeurAvis = 0;
        while (t->isEnabled() && tics < 5000) {
            Notifications::TicScroll(*f);
            ++tics;
            if (t->isEnabled()) {
                QCOMPARE(Forms::text(titre), TexteInfoUrgente);
                QVERIFY(!Forms::isVisible(f->control("imgTitleClose")));
                plusAGauche = std::min(plusAGauche, Forms::left(titre));
                largeurAvis = Forms::width(titre);
            }
        }
        const int course = Forms::left(f->control("imgTitleClose")) + largeurAvis;
        QVERIFY(plusAGauche <= -largeurAvis + 40);
        QVERIFY(qAbs(tics - 2 * course / Notifications::PasScroll) <= 2);
    } else {
        for (int i = 0; i < ticsAvantClic; ++i)
            Notifications::TicScroll(*f);
        QTest::mouseClick(titre, Qt::LeftButton);
    }
    QVERIFY(!t->isEnabled());
    QCOMPARE(Forms::text(titre), legende);
    QCOMPARE(Forms::left(titre), gauche);
    QVERIFY(Forms::isVisible(f->control("imgTitleClose")));
    QVERIFY(!InfoUrgenteAAfficher);
    QCOMPARE(Secrets::CleReglages().value(QStringLiteral("Infos Ovrin")), numeroLu);
    QCOMPARE(Forms::tag(f->object("Imgnotif")), QStringLiteral("0"));
    // Read, the bell rests.
    Notifications::TicSeconde(*f);
    QCOMPARE(Forms::tag(f->object("Imgnotif")), QStringLiteral("0"));
}

void TestPanneaux::derniereNotification_data()
{
    QTest::addColumn<bool>("joignable");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("defile"); // what the title scrolls
    QTest::addColumn<QString>("luApres"); // "Infos Ovrin" once it is read
    QTest::addColumn<QString>("connue"); // the notice read before, at start-up
    const QString aucune = QStringLiteral("Aucune notification à afficher pour le moment.");
    QTest::newRow("a notice") << true << QByteArray("4|Maintenance cette nuit") << "Maintenance cette nuit" << "4" << "";
    QTest::newRow("a notice already read") << true << QByteArray("3|Déjà lue") << "Déjà lue" << "3" << "";
    QTest::newRow("offline, nothing known") << false << QByteArray() << aucune << "1" << "";
    QTest::newRow("offline, the last notice waits again")
        << false << QByteArray() << "Maintenance cette nuit" << "4" << "Maintenance cette nuit";
    QTest::newRow("an empty notice") << true << QByteArray("4|") << aucune << "4" << "";
}

// "Afficher la dernière notification" makes the notice wait whatever the fetch found, with no
// message of its own: the bell scrolls it ("Infos Ovrin" set to 1 meanwhile), or says that
// there is none; reading it keeps its number, and no number where none is known.
void TestPanneaux::derniereNotification()
{
    QFETCH(bool, joignable);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, defile);
    QFETCH(QString, luApres);
    QFETCH(QString, connue);
    cvtest::HttpServer serveur;
    serveur.setResponse("/cinariavelta/cnranotification.txt", {200, ligne});
    if (joignable) {
        AdresseAncienSite = serveur.url();
    } else {
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress::LocalHost));
        AdresseAncienSite = QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
    }
    Secrets::CleReglages().setValue(QStringLiteral("Infos Ovrin"), QStringLiteral("5"));
    NumInfoUrgente = connue.isEmpty() ? 0 : 4;
    TexteInfoUrgente = connue;
    auto f = fenetre();
    QWidget *titre = f->control("lblTitle");
    const QString legende = Forms::text(titre);

    Dialogues::Script script;
    commandes::ExecuteCommande(*f, commandes::NumeroCommande(QStringLiteral("Afficher la dernière notification")));
    QCOMPARE(script.questions().size(), 0);
    QVERIFY(InfoUrgenteAAfficher);
    QCOMPARE(Secrets::CleReglages().value(QStringLiteral("Infos Ovrin")), QStringLiteral("1"));

    // The bell: the waiting notice scrolls through the title; a click on it reads it.
    QTest::mouseClick(f->control("Imgnotif"), Qt::LeftButton);
    QVERIFY(f->timer("TimerNotif")->isEnabled());
    Notifications::TicScroll(*f);
    QCOMPARE(Forms::text(titre), defile);
    QTest::mouseClick(titre, Qt::LeftButton);
    QCOMPARE(Secrets::CleReglages().value(QStringLiteral("Infos Ovrin")), luApres);
    QCOMPARE(Forms::text(titre), legende);
}

// The status bar's emblem counts 1 to 9, then 0, one picture a second.
void TestPanneaux::embleme()
{
    auto f = fenetre();
    QObject *embleme = f->object("Image9");
    Forms::setTag(embleme, QString());
    QStringList vus;
    for (int i = 0; i < 11; ++i) {
        Notifications::TicSeconde(*f);
        vus << Forms::tag(embleme);
    }
    QCOMPARE(vus, QString("1 2 3 4 5 6 7 8 9 0 1").split(QLatin1Char(' ')));
    QVERIFY(Notifications::ImageEmbleme(3).toImage() != Notifications::ImageEmbleme(4).toImage());
}

void TestPanneaux::clicsBarre_data()
{
    QTest::addColumn<int>("libelle");
    QTest::addColumn<bool>("souligne");
    QTest::addColumn<bool>("liste");
    QTest::newRow("Total DVD") << 5 << true << true;
    QTest::newRow("Copie") << 29 << true << true;
    QTest::newRow("Emprunteurs") << 11 << false << false;
    QTest::newRow("Nb de Films") << 13 << false << false;
    QTest::newRow("Films vus") << 22 << false << false;
}

// A caption that opens a list is underlined under the mouse and opens it; the others hide the
// open panels and open nothing. The frame itself takes the underline away.
void TestPanneaux::clicsBarre()
{
    QFETCH(int, libelle);
    QFETCH(bool, souligne);
    QFETCH(bool, liste);
    auto f = fenetre();
    QWidget *l = f->control("lblMemo", libelle);
    QWidget *arbre = f->control("SSTV2");
    Forms::setVisible(arbre, true);
    const auto bouge = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(w, &e);
    };
    bouge(l);
    QCOMPARE(l->font().underline(), souligne);
    bouge(f->control("grdFrame1", 0));
    QVERIFY(!l->font().underline());
    QTest::mouseClick(l, Qt::LeftButton);
    QCOMPARE(Forms::isVisible(arbre), liste);
    QVERIFY(!Forms::isVisible(f->control("SSBDDUsers")));
}

// The web site's refresh from the bar with a server that does not answer: the bar says so,
// nothing opens and the window goes on.
void TestPanneaux::dateWeb_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("panneau");
    QTest::addColumn<QString>("barre");
    QTest::newRow("day first, as the update list gives it")
        << "17/12/2026" << " 17/12/2026" << "Jeudi 17 Décembre 2026";
    QTest::newRow("year first") << "2026-12-17" << " 17/12/2026" << "Jeudi 17 Décembre 2026";
    QTest::newRow("not a date") << "bientôt" << " bientôt" << "Inconnue";
}

// The date of the film server's last update reads the same in the web notice and in the side
// bar, in either form the server gives it.
void TestPanneaux::dateWeb()
{
    QFETCH(QString, date);
    QFETCH(QString, panneau);
    QFETCH(QString, barre);
    auto f = fenetre();
    WebNbFilms = QStringLiteral("1520");
    WebDerMaj = date;
    NouveauxFilmsWeb = true;
    Panneaux::AfficheMaj(*f);
    QCOMPARE(texte(*f, "Label24"), panneau);
    QCOMPARE(BarreMemo::DateEnClair(WebDerMaj), barre);
}

void TestPanneaux::rafraichissementWeb()
{
    auto f = fenetre();
    int ouvert = 0;
    EnregistreFenetre(QStringLiteral("majWeb"), [&] { ++ouvert; });
    QTcpServer ferme;
    QVERIFY(ferme.listen(QHostAddress::LocalHost));
    const quint16 port = ferme.serverPort();
    ferme.close();
    AdresseServeur = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    ServeurAccessible = true;
    WebDerMaj = QStringLiteral("2026-12-01");
    for (int libelle : {18, 19, 16}) {
        BarreMemo::lblMemo_Click(*f, libelle);
        QVERIFY(!ServeurAccessible);
        QCOMPARE(texte(*f, "lblMemo", 16), QStringLiteral("Inaccessible"));
        QCOMPARE(texte(*f, "lblMemo", 19), QStringLiteral("Inconnue"));
        QCOMPARE(texte(*f, "lblMemoNb", 13), QStringLiteral("Inconnu"));
    }
    QCOMPARE(ouvert, 0);
}

void TestPanneaux::postitPlace_data()
{
    QTest::addColumn<QStringList>("reglages"); // text, X, Y; empty: never stored
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QPoint>("place"); // (-1, -1): beside the side bar, 500 from the top
    QTest::newRow("first use") << QStringList{} << false << "Tapez votre texte ici" << QPoint(0, 0);
    QTest::newRow("stored place") << QStringList{"Acheter « Brazil »\r\nlundi", "3015.5", "1200"} << true
                                  << "Acheter « Brazil »\nlundi" << QPoint(3016, 1200);
    QTest::newRow("off the screen") << QStringList{"Note", "999999", "888888"} << true << "Note" << QPoint(-1, -1);
    QTest::newRow("blank text, number then letters") << QStringList{"   ", "120abc", "x"} << false
                                                     << "Tapez votre texte ici" << QPoint(120, 0);
}

// At the window's load the note takes its stored text and place (beside the bar when off the
// screen); a hidden one writes them back, a blank text becoming the invitation to type.
void TestPanneaux::postitPlace()
{
    QFETCH(QStringList, reglages);
    QFETCH(bool, visible);
    QFETCH(QString, texte);
    QFETCH(QPoint, place);
    using RegistreVideotheque::CleReglages;
    for (const char *nom : {"Postit Text", "Postit X", "Postit Y"})
        RegistreVideotheque::EcritValeur(CleReglages, QString::fromLatin1(nom), QString());
    if (!reglages.isEmpty()) {
        RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Postit Text"), reglages.at(0));
        RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Postit X"), reglages.at(1));
        RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Postit Y"), reglages.at(2));
    }
    PostitVisible = visible;
    auto f = std::make_unique<Form2>();
    f->load();
    QWidget *note = f->control("Postit");
    QCOMPARE(Forms::isVisible(note), visible);
    QCOMPARE(Forms::text(f->control("TextPostit")), texte);
    const QWidget *barre = f->control("BarCtl1");
    const QPoint attendu = place == QPoint(-1, -1) ? QPoint(Forms::left(barre) + Forms::width(barre), 500) : place;
    QCOMPARE_TWIPS(Forms::left(note), attendu.x());
    QCOMPARE_TWIPS(Forms::top(note), attendu.y());
    if (!visible) {
        QCOMPARE(RegistreVideotheque::LitValeur(CleReglages, QStringLiteral("Postit Text")), texte);
        QCOMPARE(RegistreVideotheque::LitValeur(CleReglages, QStringLiteral("Postit X")), QString::number(Forms::left(note)));
        Postit::AffichePostit(*f, true);
        QVERIFY(Forms::isVisible(note));
        QCOMPARE(Forms::text(f->control("TextPostit")), texte);
        QCOMPARE(Forms::width(f->control("Label32")), Forms::width(note));
    }
    f->hide();
}

// The note stays in front of what the window raises after it: the poster that the record
// display places, the list panels that the list button shows.
void TestPanneaux::postitDevant()
{
    using RegistreVideotheque::CleReglages;
    RegistreVideotheque::EcritValeur(CleReglages, QStringLiteral("Postit Text"), QStringLiteral("Rendre Brazil"));
    PostitVisible = true;
    auto f = fenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QWidget *note = f->control("Postit");
    QWidget *affiche = f->control("Pic1");
    QVERIFY(Forms::isVisible(affiche));
    // The note over the poster's middle.
    note->move(affiche->geometry().center() - QPoint(note->width() / 2, note->height() / 2));
    auto devant = [&] {
        for (const QPoint p : {note->geometry().center(), note->geometry().topLeft() + QPoint(4, 4),
                               note->geometry().bottomRight() - QPoint(4, 4)}) {
            const QWidget *w = f->childAt(p);
            if (w != note && !note->isAncestorOf(w))
                return false;
        }
        return true;
    };
    QVERIFY(devant());
    f->AfficheFiche();
    QVERIFY2(devant(), "under the poster");
    f->ButtonEx1_Click(0);
    QVERIFY(Forms::isVisible(f->control("SSPanel4")));
    note->move(f->control("SSPanel4")->geometry().topLeft() + QPoint(20, 20));
    QVERIFY(devant());
    f->ButtonEx1_Click(0);
    f->ButtonEx1_Click(0);
    QVERIFY2(devant(), "under the list panel");
    f->hide();
}

// The note follows the pointer by its title bar and closes on a double-click there, its place
// stored; while its text has the focus the window's keys stay with the text.
void TestPanneaux::postitGlisseEtFerme()
{
    PostitVisible = true;
    auto f = std::make_unique<Form2>();
    f->load();
    QWidget *note = f->control("Postit");
    QWidget *titre = f->control("Label32");
    QVERIFY(Forms::isVisible(note));
    Forms::move(note, 3000, 1500);
    QTest::mousePress(titre, Qt::LeftButton, {}, QPoint(100, 8));
    QMouseEvent bouge(QEvent::MouseMove, QPointF(130, 28), titre->mapToGlobal(QPointF(130, 28)), Qt::NoButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(titre, &bouge);
    QTest::mouseRelease(titre, Qt::LeftButton, {}, QPoint(130, 28));
    QCOMPARE_TWIPS(Forms::left(note), 3000 + Forms::toTwips(30));
    QCOMPARE_TWIPS(Forms::top(note), 1500 + Forms::toTwips(20));

    // Its text is a box: the window's shortcuts never hear the keys typed there.
    auto *texte = f->ctl<QPlainTextEdit>("TextPostit");
    f->show();
    texte->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), texte);
    texte->clear();
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    QTest::keyClick(f->windowHandle(), Qt::Key_X);
    QCOMPARE(texte->toPlainText(), QStringLiteral(" x"));
    QVERIFY(f->keyPreview());
    QCOMPARE(f->previewScope(), Forms::Form::PreviewScope::OutsideBoxes);

    QTest::mouseDClick(titre, Qt::LeftButton);
    QVERIFY(!Forms::isVisible(note));
    QVERIFY(!PostitVisible);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Postit X")),
             QString::number(Forms::left(note)));
    Postit::savePostit(*f);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Postit Visible")),
             QStringLiteral("0"));
    f->hide();
}

CV_TEST_MAIN(TestPanneaux)
#include "tst_panneaux.moc"

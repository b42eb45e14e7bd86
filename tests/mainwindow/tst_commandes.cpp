// The record's commands in the real main window on a real base: the trash and printer targets
// as tables of dropped part, questions and effect; the menus' items per control and state; the
// dispatcher on every row of its table; the refusals on a base opened read-only.
#include "Cibles.h"
#include "Commandes.h"
#include "CommandesEtat.h"
#include "Menus.h"
#include "PanneauListes.h"
#include "Suppressions.h"

#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "ListesEtat.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"
#include "TestMain.h"

#include "Basic.h"
#include "Ctl.h"
#include "Form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <QTreeWidget>
#include <QtTest>

using namespace Videotheque;
using Lignes = QList<QStringList>;

namespace {

// Runs a query on the shared base and returns its rows as text, so expected rows are written as
// plain strings. BaseFilms must be non-null here: the cases call this after ouvre().
Lignes lignes(const QString &sql)
{
    return cvtest::Lignes(*BaseFilms, sql);
}

// The windows the commands open, with the printout argument when there is one.
QStringList Ouvertes;

// Names under which the commands ask for a window. init() registers a recording stub under each
// and cleanup() withdraws each, so an opening shows up in Ouvertes only if its name is in this
// list.
const QStringList Fenetres{QStringLiteral("frmRetourPret"), QStringLiteral("ImpListe.ChargeFilmsNonVu"),
                           QStringLiteral("ImpListe.ChargeFrm"), QStringLiteral("ImpListe.ChargeFrm2"),
                           QStringLiteral("ImpListe.ChargeFrm3"), QStringLiteral("ImpListe.ChargeFrm8"),
                           QStringLiteral("ImpListe.ChargePG"), QStringLiteral("Impact"), QStringLiteral("frmARCG"),
                           QStringLiteral("ImpPret"), QStringLiteral("DivxOpt"), QStringLiteral("frmAffichette"),
                           QStringLiteral("frmlies"), QStringLiteral("FrmChoixSup"), QStringLiteral("Newmov")};

// Questions as "title|text", in the order asked.
QStringList questions(const Dialogues::Script &s)
{
    // Titles go in untouched, leading space included, since several of the expected ones begin or
    // end with a blank. The icon and buttons are not in the string; cases that care read them from
    // the script itself.
    QStringList r;
    for (const Dialogues::Question &q : s.questions())
        r << q.titre + QLatin1Char('|') + q.texte;
    return r;
}

// Items as the user sees them: "!" greyed, "*" ticked, ">" in a submenu, "+" opens one.
QStringList libelles(const QList<menus::Article> &articles)
{
    // The marks come in a fixed order: ">", "+", "!", "*", then the caption. So "+!Marquer ..." is
    // a greyed item that opens a submenu, and ">-" is a separator inside one.
    QStringList r;
    for (const menus::Article &a : articles)
        r << QString(a.parent >= 0 ? QStringLiteral(">") : QString()) + (a.sousMenu ? QStringLiteral("+") : QString())
                 + (a.actif ? QString() : QStringLiteral("!")) + (a.coche ? QStringLiteral("*") : QString()) + a.libelle;
    return r;
}

} // namespace

// QtTest runs the slots in the order declared, with init() before and cleanup() after each data
// row, so a row starts from a rebuilt base. Files in the pictures folder are not rebuilt, which is
// why the order of the last slots matters.
class TestCommandes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void poubelle_data();
    void poubelle();
    void dernierFilm();
    void ficheDeLaMusique_data();
    void ficheDeLaMusique();
    void imprimante_data();
    void imprimante();
    void jaugeSousLaSouris_data();
    void jaugeSousLaSouris();
    void lectureSeule_data();
    void lectureSeule();
    void imprimanteEnLectureSeule();
    void menus_data();
    void menus();
    void menusDesFilms();
    void chaqueLibelleDesMenusEstUneCommande_data();
    void chaqueLibelleDesMenusEstUneCommande();
    void table();
    void commandes_data();
    void commandes();
    void titreQuiRessembleAUneCommande();
    void listeDesPrets_data();
    void listeDesPrets();
    void vuEnNombre_data();
    void vuEnNombre();
    // Before fichierAfficheSupprime, which leaves the film's poster unreadable.
    void clicGaucheSurLaFiche_data();
    void clicGaucheSurLaFiche();
    void fichierAfficheSupprime();

private:
    void ouvre(bool ecriture = true);
    // Empty until ouvre() creates the window and emptied again by cleanup(). A case changes
    // globals that the window reads either before ouvre() or between it and the command under
    // test.
    std::unique_ptr<Form2> m_f;
    QString m_titre; // the title as the record shows it
};

// Puts the globals the cases depend on into a known state, registers the window stubs and writes a
// new base. It creates no window: that is left to ouvre(), which a case calls with the access it
// wants.
void TestCommandes::init()
{
    RegistreVideotheque::OuvreCles();
    // The base of an earlier case has to be closed before the builder below writes to the same
    // path.
    FermeBase();
    RepData = cvtest::DossierDonnees();
    RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Essai");
    BruitageActif = false;
    ModeSelection = SelectionTous;
    MajListeFilms = SupportsModifies = RelireSelection = false;
    PremierAffichage = false;
    PoliceInterligne = 0;
    PostitVisible = false;
    TypeBarMemo = 1;
    NumBluRaySepares = NumDVDHDSepares = false;
    SupportGlisse = 0;
    TypeListe = 0;
    // The viewing history is a global that outlives a window, so without this the titles shown by
    // an earlier case would still be in it.
    for (auto &entree : Historique)
        entree = {};
    Ouvertes.clear();
    // The stub copies the name, because it runs long after the loop variable is gone, but reads
    // ArgumentImpression at the moment of opening. A printout opened with argument 3 is thus
    // recorded as "ImpListe.ChargeFrm2:3".
    for (const QString &n : Fenetres)
        EnregistreFenetre(n, [n] { Ouvertes << n + QLatin1Char(':') + QString::number(ArgumentImpression); });
    {
        // The builder lives in its own block so that it is destroyed before ouvre() loads the base
        // it wrote.
        cvtest::BaseBuilder b(RepData + FichierBase);
        // ALIEN is the film shown in nearly all cases, so it carries one of everything: two
        // directors, three supports, a rating, two trailer sources, music, a poster and a photo.
        // Its composer is empty on purpose of the rows that expect no question and no list from
        // the composers' items.
        b.film(QStringLiteral("ALIEN"), {{"real", "Scott, Ridley"}, {"real2", "Giger, H.R."}, {"annee", "1979"},
                                         {"note", "4"}, {"dvd", "1"}, {"k7", "1"}, {"divx", "1"},
                                         {"rep_ima", "ba.avi"}, {"yt_idvideo", "abc"}, {"audio_titre", "CD1"},
                                         {"wavefic", "a.mp3"}, {"affiche", "alien.jpg"}, {"photo1", "commune.jpg"},
                                         {"compositeur", ""}, {"vu", "0"}});
        // Its poster is the same file as ALIEN's photo, which lets fichierAfficheSupprime() check
        // that a shared picture stays on disk. Its rating without any support field tells "rated"
        // from "with a support" in vuEnNombre().
        b.film(QStringLiteral("BRAZIL"), {{"note", "3"}, {"vu", "0"}, {"affiche", "commune.jpg"}});
        b.film(QStringLiteral("CASABLANCA"), {{"vu", "1"}});
        // A film titled exactly like a menu command, for the case that checks that a film entry is
        // never run as a command.
        b.film(QStringLiteral("Options DivX"), {{"vu", "0"}});
        b.realisateur(QStringLiteral("ALIEN"), QStringLiteral("Scott, Ridley"));
        // ALIEN and BRAZIL share number 5 at places 1 and 2. When ALIEN leaves that disc, BRAZIL
        // must move from 2 to 1, which the trash rows read back in the ordre column.
        b.k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 3, {{"ordre", 1}});
        b.k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 3, {{"ordre", 2}});
        b.k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 7);
        b.divx(QStringLiteral("ALIEN"));
        b.lie(QStringLiteral("ALIEN"), QStringLiteral("BRAZIL"));
        // The only loan in the base: the loans list must show one root with Dupont under it, and
        // the trash has something to return.
        b.pret(QStringLiteral("ALIEN"), QStringLiteral("Dupont"), QStringLiteral("5"));
    }
}

// Creates the window, loads the base and shows ALIEN's record. Pass false to run the case against
// a base marked read-only.
void TestCommandes::ouvre(bool ecriture)
{
    // Loading and the first display run with writing allowed even for a read-only case. The flag
    // takes its requested value last, so the command under test is what meets the read-only state.
    BaseEnEcriture = true;
    m_f = std::make_unique<Form2>();
    m_f->ChargeBaseComplete();
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("ALIEN")});
    m_f->AfficheFiche();
    // Questions quote the title as displayed, which can differ from the stored one: "GRANDE
    // ILLUSION (LA)" is shown as "LA GRANDE ILLUSION". The expected texts are therefore filled
    // from the label.
    m_titre = Forms::text(m_f->control("ltitre"));
    BaseEnEcriture = ecriture;
}

void TestCommandes::cleanup()
{
    // The window goes first, while the base it works on is still open; the stubs and the base
    // follow.
    m_f.reset();
    for (const QString &n : Fenetres)
        RetireFenetre(n);
    FermeBase();
    // QtTest calls cleanup() after a failed case too, so a read-only row cannot leave the flag
    // false for the next one.
    BaseEnEcriture = true;
}

// Each row gives the dropped part, its index in a control array or -1, the answers in the order
// asked, the questions expected, then a query with the rows it must return and the windows opened.
void TestCommandes::poubelle_data()
{
    QTest::addColumn<QString>("partie");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("attendues"); // %t: the title as shown
    QTest::addColumn<QString>("requete");
    QTest::addColumn<Lignes>("apres");
    QTest::addColumn<QStringList>("ouvertes");
    const int oui = Dialogues::vbYes, non = Dialogues::vbNo, ok = Dialogues::vbOK;
    // One query reads three tables, marking k7 rows with "#" and divx rows with "*". "#BRAZIL1" is
    // BRAZIL now at place 1; no line for ALIEN and no "*" line show that its film, tape, disc and
    // video-file rows are all gone. The second answer, No, concerns the picture files.
    QTest::newRow("title, Yes, pictures kept: the film goes, its disc closed up, the first film shown")
        << "ltitre" << -1 << QList<int>{oui, non}
        << QStringList{" Suppression d'un film|Voulez-vous vraiment supprimer '%t' ?",
                       "Suppression d'un film|Voulez-vous aussi supprimer les affiches et photos correspondantes au film ?"}
        << "SELECT titre FROM movie UNION ALL SELECT '#' & titre & ordre FROM k7 UNION ALL SELECT '*' & d_titre FROM divx"
        << Lignes{{"BRAZIL"}, {"CASABLANCA"}, {"Options DivX"}, {"#BRAZIL1"}} << QStringList{};
    QTest::newRow("title, No: nothing deleted")
        << "ltitre" << -1 << QList<int>{non} << QStringList{" Suppression d'un film|Voulez-vous vraiment supprimer '%t' ?"}
        << "SELECT count(*) FROM movie" << Lignes{{"4"}} << QStringList{};
    // The second SELECT lines up dvd, k7 and the stamp under titre, id and ordre. The line "0",
    // "1", "DVD (Suppression)" therefore reads: DVD flag cleared, tape flag kept, change stamped.
    // ALIEN's row under number 1 stays and the one under number 5 goes.
    QTest::newRow("DVD: only the DVD, stamped, told")
        << "DVD" << -1 << QList<int>{oui, ok}
        << QStringList{" Suppression du support du film|Voulez-vous vraiment supprimer le DVD du film ?",
                       "Suppression du support|Suppression du support effectuée"}
        << "SELECT titre, id, ordre FROM k7 UNION ALL SELECT dvd, k7, dtmodiftxt FROM movie WHERE titre = 'ALIEN'"
        << Lignes{{"BRAZIL", "5", "1"}, {"ALIEN", "1", "1"}, {"0", "1", "DVD (Suppression)"}} << QStringList{};
    // Whichever star is dropped, the whole rating is cleared: index 2 takes the note from 4 to
    // empty, not to a lower value. No closing message follows, hence the single answer.
    QTest::newRow("a star: the rating")
        << "Etoiles" << 2 << QList<int>{oui}
        << QStringList{" Suppression de la notation|Voulez-vous vraiment supprimer la note du film '%t' ?"}
        << "SELECT note, dtmodiftxt FROM movie WHERE titre = 'ALIEN'" << Lignes{{"", "Notation (Suppression)"}}
        << QStringList{};
    // ALIEN has both rep_ima and yt_idvideo filled, which gives the plural wording; a single Yes
    // must clear the two fields together.
    QTest::newRow("trailer label, two sources: plural")
        << "VideoLabel" << -1 << QList<int>{oui, ok}
        << QStringList{" Suppression Bandes-Annonces |Voulez-vous vraiment supprimer les bandes-annonces ?",
                       "Suppression de la Bande-Annonce du film|Suppression de la vidéo effectuée"}
        << "SELECT rep_ima, yt_idvideo, dtmodiftxt FROM movie WHERE titre = 'ALIEN'"
        << Lignes{{"", "", "Bandes-Annonces (Suppression)"}} << QStringList{};
    QTest::newRow("music")
        << "Musique" << -1 << QList<int>{oui, ok}
        << QStringList{" Suppression Musique du Film |Voulez-vous vraiment supprimer les musiques du film ?",
                       "Suppression des musiques du film|Suppression des musiques effectuée"}
        << "SELECT audio_titre, wavefic FROM movie WHERE titre = 'ALIEN'" << Lignes{{"", ""}} << QStringList{};
    // filmslies must return no row at all, so the one line expected is the stamp from the second
    // SELECT.
    QTest::newRow("linked films, both ways")
        << "FilmLies" << -1 << QList<int>{oui, ok}
        << QStringList{" Suppression des films liés|Voulez-vous vraiment supprimer les films liés à '%t' ?",
                       " Suppression des films liés|Les films liés ont été supprimés. "}
        << "SELECT titre FROM filmslies UNION ALL SELECT dtmodiftxt FROM movie WHERE titre = 'ALIEN'"
        << Lignes{{"Films liés (Suppression)"}} << QStringList{};
    // The flag and the stamp are joined into one column: "0DivX (Suppression)" is divx = 0
    // followed by the stamp text. An extra line would mean that the divx row is still there.
    QTest::newRow("video file")
        << "DivX" << -1 << QList<int>{oui, ok}
        << QStringList{" Suppression d'un film|Voulez-vous vraiment supprimer le DivX '%t' ?",
                       "Suppression DivX|Suppression du support effectuée"}
        << "SELECT d_titre FROM divx UNION ALL SELECT divx & dtmodiftxt FROM movie WHERE titre = 'ALIEN'"
        << Lignes{{"0DivX (Suppression)"}} << QStringList{};
    // Dropping the loan icon stamps the film and hands over to the return window, without a
    // closing message.
    QTest::newRow("loan: stamped, the return window opened")
        << "Pret" << -1 << QList<int>{oui} << QStringList{" Annulation d'un prêt|Voulez-vous réintégrer le film ?"}
        << "SELECT dtmodiftxt FROM movie WHERE titre = 'ALIEN'" << Lignes{{"Retour prêt"}}
        << QStringList{"frmRetourPret:0"};
    // With no answer queued and no question expected, this row checks that an unhandled part is
    // ignored and the four films remain.
    QTest::newRow("a label that names no part: nothing")
        << "Lmuet" << -1 << QList<int>{} << QStringList{} << "SELECT count(*) FROM movie" << Lignes{{"4"}}
        << QStringList{};
}

void TestCommandes::poubelle()
{
    QFETCH(QString, partie);
    QFETCH(int, index);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, attendues);
    QFETCH(QString, requete);
    QFETCH(Lignes, apres);
    QFETCH(QStringList, ouvertes);
    ouvre();
    // The script must exist before the drop: it supplies the queued answers in place of a user and
    // keeps the questions for the checks below.
    Dialogues::Script s;
    for (int r : reponses)
        s.repond(r);
    cibles::DeposeSurPoubelle(*m_f, {partie, index});
    QCOMPARE(questions(s), attendues.replaceInStrings(QStringLiteral("%t"), m_titre));
    // Deletions ask with the second button, No, as the default, so a stray Enter key deletes
    // nothing. The closing messages have just an OK button and are left out of this check.
    for (const Dialogues::Question &q : s.questions())
        if (q.boutons == Dialogues::vbYesNo)
            QCOMPARE(q.boutonParDefaut, 2);
    QCOMPARE(lignes(requete), apres);
    QCOMPARE(Ouvertes, ouvertes);
    QVERIFY(!MajListeFilms); // the closing activation consumed it
}

// « Afficher la fiche du film » of the music badge's menu shows the film whose music the player
// window holds (its tag, the title as shown), not the film on screen nor the badge's own tag.
void TestCommandes::ficheDeLaMusique_data()
{
    QTest::addColumn<QString>("tagLecteur"); // the player window's tag; empty: no player loaded
    QTest::addColumn<QString>("attendu");    // the film on the record after the command
    QTest::newRow("a title without article") << "CASABLANCA" << "CASABLANCA";
    // The tag holds the displayed form, while the base stores the article at the end in brackets.
    // The command has to convert one to the other before it can find the film.
    QTest::newRow("a title shown with its article first") << "LA GRANDE ILLUSION" << "GRANDE ILLUSION (LA)";
    QTest::newRow("a film deleted since: the record stays") << "ZAZIE" << "ALIEN";
    QTest::newRow("no player window: the record stays") << "" << "ALIEN";
}

void TestCommandes::ficheDeLaMusique()
{
    QFETCH(QString, tagLecteur);
    QFETCH(QString, attendu);
    // No picture left by an earlier case: the films show without a word.
    QDir(RepImages).removeRecursively();
    // The folder itself is put back at once, empty, because the rest of the program still expects
    // RepImages to exist.
    QDir().mkpath(RepImages);
    ouvre();
    // init() builds four films and other rows rely on that number, so this fifth one exists in
    // this case alone.
    BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, vu) VALUES ('GRANDE ILLUSION (LA)', '0')"));
    // The music plays from the hidden player: the badge's tag is "1".
    Forms::setTag(m_f->control("Image2"), QStringLiteral("1"));
    // Declared outside the test so that the player window, when there is one, is still alive while
    // the command looks for it.
    std::unique_ptr<Forms::Form> lecteur;
    if (!tagLecteur.isEmpty()) {
        // A bare form with the player's name and no controls is enough, since the command is
        // checked on the tag alone.
        lecteur = std::make_unique<Forms::Form>(Forms::FormSpec{"frmmus", "Lecture de la musique du film", 3000, 2000},
                                                Forms::ControlTable{});
        lecteur->load();
        Forms::setTag(lecteur.get(), tagLecteur);
    }
    commandes::ExecuteCommande(*m_f, commandes::NumeroCommande(QStringLiteral("Afficher la fiche du film")));
    QCOMPARE(Basic::Trim(RsFilms->value(QStringLiteral("titre")).toString()), attendu);
}

void TestCommandes::dernierFilm()
{
    ouvre();
    // The base still has four films; lowering the counter alone is enough to make ALIEN the last
    // one in the eyes of the deletion.
    NbFilms = 1;
    Dialogues::Script s;
    // Yes answers the usual question and OK closes the refusal. The count below then checks that
    // the Yes had no effect on the film.
    s.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    cibles::DeposeSurPoubelle(*m_f, {QStringLiteral("ltitre")});
    QCOMPARE(questions(s).last(), QStringLiteral(" Suppression impossible|Il doit rester au moins un film dans la base"));
    QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM movie WHERE titre = 'ALIEN'")), Lignes{{"1"}});
}

// Same shape as the trash rows, without a query: what matters is the window opened, its argument
// and the list kind left in TypeListe, which init() sets to 0.
void TestCommandes::imprimante_data()
{
    QTest::addColumn<QString>("partie");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("attendues");
    QTest::addColumn<QStringList>("ouvertes");
    QTest::addColumn<int>("typeListe");
    const int oui = Dialogues::vbYes, non = Dialogues::vbNo;
    // No to the first question is not the end: it leads to the opposite list. Yes to the second
    // opens the printout with argument 2.
    QTest::newRow("seen badge, No then Yes: the unseen films")
        << "PopCorn" << QList<int>{non, oui}
        << QStringList{" Impressions films vus |Voulez-vous imprimer la liste des films 'vus' ?",
                       " Impressions films non vus |Voulez-vous imprimer la liste des films 'non vus' ?"}
        << QStringList{"ImpListe.ChargeFilmsNonVu:2"} << 0;
    QTest::newRow("seen badge, No twice: nothing")
        << "PopCorn" << QList<int>{non, non}
        << QStringList{" Impressions films vus |Voulez-vous imprimer la liste des films 'vus' ?",
                       " Impressions films non vus |Voulez-vous imprimer la liste des films 'non vus' ?"}
        << QStringList{} << 0;
    // The heading Lreal_ is dropped, but the question quotes the names held by Lreal, filled in
    // for "%Lreal" by the test. TypeListe is expected at 2 even though nothing is printed, so
    // refusing does not restore it.
    QTest::newRow("two directors: the plural question, the list kind set even on No")
        << "Lreal_" << QList<int>{non}
        << QStringList{" Impression Liste |Voulez-vous imprimer la liste des films des réalisateurs '%Lreal' ?"}
        << QStringList{} << 2;
    // ALIEN's composer is empty, so the drop must end before any question and leave TypeListe
    // alone.
    QTest::newRow("composers' heading of a film without composer: no question")
        << "Label5" << QList<int>{} << QStringList{} << QStringList{} << 0;
    QTest::newRow("year") << "lannee" << QList<int>{oui}
                          << QStringList{" Impression Liste des Films |Voulez-vous imprimer la liste des films de l'année "
                                         "%lannee ?"}
                          << QStringList{"ImpListe.ChargeFrm:5"} << 0;
    // "CD1" is the audio_titre given to ALIEN in init(); this question is also the one whose
    // default button is Yes.
    QTest::newRow("music icon: the films of its audio CD")
        << "Musique" << QList<int>{oui}
        << QStringList{" Impression Liste |Voulez-vous imprimer la liste des films du CD 'CD1' ?"}
        << QStringList{"ImpListe.ChargeFrm2:2"} << 0;
    QTest::newRow("tape icon") << "K7" << QList<int>{oui}
                               << QStringList{" Impression Liste Vidéothèque |Voulez-vous imprimer la liste de tous les "
                                              "films de la vidéothèque ?"}
                               << QStringList{"ImpListe.ChargeFrm2:3"} << 0;
    QTest::newRow("a star: the ratings") << "Etoiles" << QList<int>{oui}
                                         << QStringList{" Impression Liste des Films |Voulez-vous imprimer la liste des "
                                                        "films par notations ?"}
                                         << QStringList{"Impact:0"} << 6;
    QTest::newRow("loan icon") << "Pret" << QList<int>{oui}
                               << QStringList{" Impressions des prêts |Voulez-vous les impressions diverses des prêts ?"}
                               << QStringList{"ImpPret:0"} << 0;
}

void TestCommandes::imprimante()
{
    QFETCH(QString, partie);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, attendues);
    QFETCH(QStringList, ouvertes);
    QFETCH(int, typeListe);
    ouvre();
    Dialogues::Script s;
    for (int r : reponses)
        s.repond(r);
    // The stars form a control array, so they need an index; the other parts are single controls,
    // marked by -1.
    cibles::DeposeSurImprimante(*m_f, {partie, partie == QLatin1String("Etoiles") ? 0 : -1});
    // The placeholders are replaced by what the labels show now, so the check does not depend on
    // how names or the year are formatted on the record.
    attendues.replaceInStrings(QStringLiteral("%Lreal"), Forms::text(m_f->control("Lreal")));
    attendues.replaceInStrings(QStringLiteral("%lannee"), Forms::text(m_f->control("lannee")));
    QCOMPARE(questions(s), attendues);
    // Unlike the trash, the default is not the same everywhere: the CD question starts on its
    // first button, the others on their second. The words "du CD" tell them apart.
    for (const Dialogues::Question &q : s.questions())
        QCOMPARE(q.boutonParDefaut, q.texte.contains(QLatin1String("du CD")) ? 1 : 2);
    QCOMPARE(Ouvertes, ouvertes);
    QCOMPARE(int(TypeListe), typeListe);
}

void TestCommandes::jaugeSousLaSouris_data()
{
    // For a gauge 200 pixels wide, 0.5 presses at x = 100, in the middle, and 0.05 at x = 10, near
    // the left edge.
    QTest::addColumn<double>("ou"); // where the press is, as a share of the gauge's width
    QTest::newRow("on the count written over it") << 0.5;
    QTest::newRow("by its end") << 0.05;
}

// The selection gauge keeps the press made on it, wherever on it: its click shows the list of
// the selection's titles (and the same press starts its drag to the printer).
void TestCommandes::jaugeSousLaSouris()
{
    QFETCH(double, ou);
    ouvre();
    // The window has to be exposed before the press: the click goes through windowHandle(), which
    // exists once the window is shown.
    m_f->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f.get()));
    QWidget *jauge = m_f->control("Bar1");
    QVERIFY(jauge->isVisible());
    // Without this check the final one would also pass if the list were already open before the
    // click.
    QVERIFY(!m_f->control("SSPanel4")->isVisible());
    // Through the window, as the desktop hands the mouse over.
    const QPoint ici = jauge->mapTo(m_f.get(), QPoint(int(jauge->width() * ou), jauge->height() / 2));
    // Clicking the QWindow lets Qt pick the widget under the point. A label lying over the gauge
    // and taking the mouse would make this fail, whereas a click sent straight to the gauge would
    // miss it.
    QTest::mouseClick(m_f->windowHandle(), Qt::LeftButton, Qt::NoModifier, ici);
    // Waits and retries, because the panel need not appear within the click itself.
    QTRY_VERIFY(m_f->control("SSPanel4")->isVisible());
}

// The messages share the ending with the base name, Essai, set in init(). The beginnings differ in
// wording and in the number of line breaks, which the comparison checks exactly.
void TestCommandes::lectureSeule_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    const QString base = QStringLiteral("La base de données 'Essai' est en lecture seule.\r\n");
    QTest::newRow("trash") << "poubelle" << "Suppression impossible.\r\n\r\n" + base;
    QTest::newRow("empty support slot") << "K7Vide" << "Gestion des supports impossible.\r\n" + base;
    QTest::newRow("empty rating slot") << "EtoilesVide" << "Gestion des notations impossible.\r\n" + base;
    QTest::newRow("linked films") << "FilmVide" << "Gestion des films liés impossible.\r\n" + base;
    QTest::newRow("new film") << "Image14" << "Nouveau film impossible.\r\n\r\n" + base;
    QTest::newRow("picture deletion") << "affiche" << "Suppression impossible.\r\n\r\n" + base;
    QTest::newRow("age class") << "pg" << "Modification impossible.\r\n" + base;
    QTest::newRow("seen in bulk") << "vu" << "Modification impossible.\r\n" + base;
}

void TestCommandes::lectureSeule()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    ouvre(false);
    // Every column is kept, so a refused action that changed no more than a stamp would still be
    // caught by the comparison at the end.
    const Lignes avant = lignes(QStringLiteral("SELECT * FROM movie ORDER BY titre"));
    Dialogues::Script s;
    // One answer is enough: a refusal is a single message with OK, and it must come before any
    // confirmation question.
    s.repond(Dialogues::vbOK);
    if (action == QLatin1String("poubelle"))
        cibles::DeposeSurPoubelle(*m_f, {QStringLiteral("ltitre")});
    else if (action == QLatin1String("K7Vide"))
        cibles::K7VideClick(*m_f);
    else if (action == QLatin1String("EtoilesVide"))
        cibles::EtoilesVideClick(*m_f);
    else if (action == QLatin1String("FilmVide"))
        cibles::FilmVideClick(*m_f);
    else if (action == QLatin1String("Image14"))
        cibles::NouveauFilm(*m_f, false);
    else if (action == QLatin1String("affiche"))
        suppressions::SupprimeAffichePhotos(1, m_f.get());
    else if (action == QLatin1String("pg"))
        commandes::ChangePG(*m_f, QStringLiteral("3"));
    else
        commandes::MajVuNonVu(*m_f, 3, QStringLiteral("1"));
    QCOMPARE(s.questions().size(), 1);
    QCOMPARE(s.questions().at(0).texte, message);
    QCOMPARE(s.questions().at(0).titre, QStringLiteral("Cinaria Velta - Informations Base de données"));
    QCOMPARE(lignes(QStringLiteral("SELECT * FROM movie ORDER BY titre")), avant);
    QCOMPARE(Ouvertes, QStringList{});
}

// A drop on the printer of a read-only base prints as the menus do on that run.
void TestCommandes::imprimanteEnLectureSeule()
{
    ouvre(false);
    const Lignes avant = lignes(QStringLiteral("SELECT * FROM movie ORDER BY titre"));
    Dialogues::Script s;
    // Printing writes nothing, so the usual question is asked and accepted here, where the trash
    // would refuse; the films are compared before and after.
    s.repond(Dialogues::vbYes);
    cibles::DeposeSurImprimante(*m_f, {QStringLiteral("K7")});
    QCOMPARE(questions(s), QStringList{" Impression Liste Vidéothèque |Voulez-vous imprimer la liste de tous les films "
                                       "de la vidéothèque ?"});
    QCOMPARE(Ouvertes, QStringList{"ImpListe.ChargeFrm2:3"});
    QCOMPARE(lignes(QStringLiteral("SELECT * FROM movie ORDER BY titre")), avant);
}

void TestCommandes::menus_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("ecriture");
    QTest::addColumn<int>("interligne");
    QTest::addColumn<QStringList>("attendus");
    // Read-only greys the item that would write to the film, while the list, which only reads,
    // stays active.
    QTest::newRow("silent badge, read-only") << "Lmuet" << false << 0
                                             << QStringList{"!Muet <> Parlant", "-", "Liste des films muets"};
    // The step is 50. At 0 the increase is offered as 0->50, and the decrease is grey and loses
    // its numbers but keeps the trailing space of its caption.
    QTest::newRow("status bar, spacing 0: the decrease item grey and without numbers")
        << "BarreEtat" << true << 0
        << QStringList{"Changer la police principale", "Réinitialiser la police par défaut", "-",
                       "Augmenter l'espace vertical entre les données (0->50)",
                       "!Diminuer l'espace vertical entre les données ",
                       "Réinitialiser l'espace vertical entre les données"};
    // At -50 the range is back in the decrease caption, -50->-100, yet the item is still grey. The
    // tick on the first style comes from TypeBarMemo = 1 in init().
    QTest::newRow("side bar, spacing -50, style 1 ticked")
        << "BarCtl1" << true << -50
        << QStringList{"Affiche le postit mobile", "-", "*Affichage style 'Normal'", "Affichage style 'Argenté'",
                       "Affichage style 'Postit'", "-", "Changer la police principale",
                       "Réinitialiser la police par défaut", "-",
                       "Augmenter l'espace vertical entre les données (-50->0)",
                       "!Diminuer l'espace vertical entre les données (-50->-100)",
                       "Réinitialiser l'espace vertical entre les données"};
    // Control numbers and photo numbers are one apart: pic2 deals with photo 1, so its last items
    // must name "n°1".
    QTest::newRow("second photo") << "pic2" << true << 0
                                  << QStringList{"Grande taille <> Taille normale",
                                                 "Taille réelle + zoom",
                                                 "-",
                                                 "Ajouter / Modifier Affiche et photos",
                                                 "-",
                                                 "Imprimer en affichette ou en jaquette",
                                                 "-",
                                                 "Affiche le nom des images en infos bulles",
                                                 "-",
                                                 "Liste des films avec affiches",
                                                 "Liste des films sans affiches",
                                                 "-",
                                                 "Supprimer la photo n°1",
                                                 "Sélectionner la photo n°1 dans le gestionnaire de fichiers"};
    QTest::newRow("Blu-Ray, read-only: only the editor grey")
        << "DVDBR" << false << 0
        << QStringList{"!Modifications des Informations Blu-Ray",
                       "-",
                       "+Listes ...",
                       ">Affiche la liste de tous les films de la vidéothèque",
                       ">Affiche la liste des supports classés par dates",
                       ">-",
                       ">Affiche la liste de tous les films en Blu-Ray (Tous types)",
                       ">Affiche la liste de tous les films en Blu-Ray triés par n° (ordre croissant)",
                       ">Affiche la liste de tous les films en Blu-Ray triés par n° (ordre décroissant)",
                       ">Affiche la liste de tous les films en Blu-Ray",
                       ">Affiche la liste de tous les films en Blu-Ray 3D",
                       ">Affiche la liste de tous les films en Blu-Ray 4K",
                       ">Affiche la liste de tous les films en Blu-Ray 4K 3D",
                       ">Affiche la liste des Blu-Ray Multi-titres",
                       "-",
                       "+Impressions Listes...",
                       ">Imprime la liste de tous les films de la vidéothèque",
                       ">Imprime la liste des supports classés par dates",
                       ">-",
                       ">Imprime la liste de tous les films en Blu-Ray (Tous types)",
                       ">Imprime la liste de tous les films en Blu-Ray",
                       ">Imprime la liste de tous les films en Blu-Ray 3D",
                       ">Imprime la liste de tous les films en Blu-Ray 4K",
                       ">Imprime la liste de tous les films en Blu-Ray 4K 3D",
                       ">Imprime la liste de tous les films en Blu-Ray triée par n°",
                       "-",
                       "Imprime la jaquette Blu-Ray du film",
                       "Imprime jaquette Disque Blu-Ray"};
    // Only the parent of the marking submenu is greyed. Its entries carry no "!" of their own,
    // since they cannot be reached through a grey parent.
    QTest::newRow("seen badge, read-only: the submenu parent grey")
        << "PopCorn" << false << 0
        << QStringList{"!Film vu <> Film non vu",
                       "-",
                       "Liste des films vus",
                       "Liste des films non vus",
                       "-",
                       "+!Marquer ...",
                       ">Marquer tous les films avec supports en statut 'Vu'",
                       ">Marquer tous les films avec supports en statut 'non vu'",
                       ">-",
                       ">Marquer la totalité des films en statut 'Vu'",
                       ">Marquer la totalité des films en statut 'non vu'",
                       ">-",
                       ">Marquer tous les films avec une note en statut 'Vu'",
                       "-",
                       "Marquer les films comme 'Vu' à l'ajout d'un support",
                       "-",
                       "Imprime la liste des films vus",
                       "Imprime la liste des films non vus"};
    QTest::newRow("music icon of a film with a music file")
        << "Musique" << true << 0
        << QStringList{"Écouter la musique", "-", "Modifications des musiques", "-", "Liste des films avec Musique", "-",
                       "Liste des Musiques de films du même CD", "-", "Liste des fichiers Audio", "-",
                       "Liste des films par CD-Audio", "-",
                       "Sélectionner les fichiers dans le dossier des Musiques de Films"};
    // A control that has no menu gives an empty list.
    QTest::newRow("a control without menu") << "Poubelle" << true << 0 << QStringList{};
}

void TestCommandes::menus()
{
    QFETCH(QString, controle);
    QFETCH(bool, ecriture);
    QFETCH(int, interligne);
    QFETCH(QStringList, attendus);
    ouvre(ecriture);
    // Set once the window is loaded, so that these values are the ones in force when the menu is
    // built.
    PoliceInterligne = interligne;
    // With these two settings off, the rows expect no tick on the items about marking films as
    // seen when a support is added and about picture names in tooltips.
    VuNouveauSupport = false;
    InfosBullesImages = false;
    QCOMPARE(libelles(menus::ArticlesMenu(*m_f, controle)), attendus);
}

// The menus built from data: the viewing history on either arrow, the films added last with
// their dates written out, each word with its capital.
void TestCommandes::menusDesFilms()
{
    ouvre();
    for (auto &entree : Historique) // the history file of earlier cases left out
        entree = {};
    // Shows three films in turn, as browsing would, to fill the history. The menu must then list
    // them latest first, with the film on screen written between "->{" and "}".
    for (const char *titre : {"ALIEN", "BRAZIL", "CASABLANCA"}) {
        RsFilms->seek(QStringLiteral("="), {QString::fromLatin1(titre)});
        m_f->AfficheFiche();
    }
    const QStringList historique{"  ->{CASABLANCA}", "BRAZIL", "ALIEN"};
    for (const char *fleche : {"Image3", "Image6"}) {
        const auto articles = menus::ArticlesMenu(*m_f, QString::fromLatin1(fleche));
        QCOMPARE(libelles(articles), historique);
        QCOMPARE(articles.at(1).texte2, QStringLiteral("FilmsPrecedentSuivant2"));
    }

    // dtajout holds seconds since the epoch as text. The times are built in UTC, so 14:05 stored
    // must be written 14:05 in the menu whatever the machine's time zone.
    const auto secondes = [](QDate jour, QTime heure) {
        return QString::number(QDateTime(jour, heure, Qt::UTC).toSecsSinceEpoch());
    };
    BaseFilms->execute(QStringLiteral("UPDATE movie SET dtajout = ? WHERE titre = 'ALIEN'"),
                       {secondes(QDate(2008, 3, 3), QTime(14, 5))});
    BaseFilms->execute(QStringLiteral("UPDATE movie SET dtajout = ? WHERE titre = 'CASABLANCA'"),
                       {secondes(QDate(2008, 6, 1), QTime(9, 7))});
    // A date that is not a number keeps BRAZIL out of the list without an error. Options DivX,
    // given no date here, is not expected either, and the two others come newest first: June, then
    // March.
    BaseFilms->execute(QStringLiteral("UPDATE movie SET dtajout = 'x' WHERE titre = 'BRAZIL'"));
    QCOMPARE(libelles(menus::ArticlesMenu(*m_f, QStringLiteral("Image14"))),
             (QStringList{"Liste des 10 derniers films créés", "-", "CASABLANCA  ->{Dimanche 1 Juin 2008 09:07}",
                          "ALIEN  ->{Lundi 3 Mars 2008 14:05}"}));
}

void TestCommandes::chaqueLibelleDesMenusEstUneCommande_data()
{
    QTest::addColumn<QString>("controle");
    // One row per control with a menu; the case fails if one of them gives an empty list. A
    // control that gains a menu has to be added here to be covered.
    for (const char *c : {"Imgnotif", "BarreEtat", "BarCtl1", "pg",     "PopCorn", "Lmuet",     "Lreal",   "ltitre",
                          "lblGenre", "Pic1",      "pic2",    "Pic3",   "Label2",  "Image4",    "K7Vide",  "CDV",
                          "K7",       "DVD",       "DVDHD",   "DVDBR",  "Label5",  "Musique",   "Image5",  "lannee",
                          "lduree",   "Label7",    "Label6",  "Label3", "Video",   "Bar1",      "DBList1", "BarNBFilm",
                          "Imgson",   "ProjVide",  "SonVide", "FilmLies", "Image2", "DivX", "EtoilesVide", "Etoiles",
                          "Pret"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// A caption that no command answers would do nothing when chosen: every fixed item of every menu
// carries the number of the command of its caption.
void TestCommandes::chaqueLibelleDesMenusEstUneCommande()
{
    QFETCH(QString, controle);
    ouvre();
    // Both settings are on while the menu is built and apply to all controls in the table.
    BruitageActif = true;
    PanneauDetail = true;
    const auto articles = menus::ArticlesMenu(*m_f, controle);
    QVERIFY(!articles.isEmpty());
    // The entries skipped here have no command number to compare: separators, empty captions,
    // submenu parents, titles carried as strings, and the two headers above lists of films.
    for (const menus::Article &a : articles) {
        // Separators, submenu parents, film entries and the headers of the film entries run nothing.
        if (a.libelle == QLatin1String("-") || a.libelle.isEmpty() || a.sousMenu
            || a.donnee.typeId() == QMetaType::QString || a.libelle == QStringLiteral("Liste des 20 derniers films modifiés")
            || a.libelle == QStringLiteral("Liste des 10 derniers films créés"))
            continue;
        // The type is checked before the value: toInt() on an empty variant gives 0, which is also
        // what NumeroCommande() gives for an unknown caption, so the comparison alone could pass
        // on an item tied to nothing.
        QVERIFY2(a.donnee.typeId() == QMetaType::Int, qPrintable(a.libelle));
        QCOMPARE(a.donnee.toInt(), commandes::NumeroCommande(a.libelle));
    }
    // A failed check leaves the function before this line, in which case init() resets the flag
    // for the next row.
    BruitageActif = false;
}

// The table: numbered 1 to 228 in order, no caption twice, each caption found at its own row.
void TestCommandes::table()
{
    const auto &t = commandes::TableCommandes();
    // Adding a command means changing this count. Numbers follow position, row i holding number i
    // + 1, so a row inserted in the middle would shift the ones after it.
    QCOMPARE(int(t.size()), 228);
    QSet<QString> vus;
    for (size_t i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i].numero, int(i) + 1);
        // A row may have several captions for the same command. The set spans all rows, because a
        // caption present in two of them could lead to only one.
        for (const QString &l : t[i].libelles) {
            QVERIFY2(!vus.contains(l), qPrintable(l));
            vus.insert(l);
            QCOMPARE(commandes::NumeroCommande(l), t[i].numero);
        }
    }
    // The spacing captions contain changing numbers, so they cannot be matched whole: "(100->150)"
    // must still give 227, and the decrease caption without numbers, with its trailing space, must
    // give 228.
    QCOMPARE(commandes::NumeroCommande(QStringLiteral("Augmenter l'espace vertical entre les données (100->150)")), 227);
    QCOMPARE(commandes::NumeroCommande(QStringLiteral("Diminuer l'espace vertical entre les données ")), 228);
    // Otherwise the match is exact: a different capital or a trailing space gives 0, the answer
    // for no command, as does an empty caption.
    QCOMPARE(commandes::NumeroCommande(QStringLiteral("Affiche la liste des K7 sauf vo")), 0);
    QCOMPARE(commandes::NumeroCommande(QStringLiteral("Affiche la liste des K7 sauf Vo ")), 0);
    QCOMPARE(commandes::NumeroCommande(QString()), 0);
}

// Commands run by caption, with the windows they open and the TypeListe they leave. "Impact:6"
// with 6 shows the ratings printout passing its kind as argument too, while the actors' editor
// sets kind 1 and passes nothing.
void TestCommandes::commandes_data()
{
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QStringList>("ouvertes");
    QTest::addColumn<int>("typeListe");
    QTest::newRow("age-class printout") << "Imprime la liste des films 'Interdit aux moins de 16 ans'"
                                        << QStringList{"ImpListe.ChargePG:3"} << 0;
    QTest::newRow("ratings printout") << "Imprime la liste des films par notations" << QStringList{"Impact:6"} << 6;
    QTest::newRow("actors' editor") << "Modification des acteurs" << QStringList{"frmARCG:0"} << 1;
    QTest::newRow("composers' list of a film without composer: nothing")
        << "Liste des films des compositeurs" << QStringList{} << 0;
    QTest::newRow("the DVD library printout") << "Imprime la liste de tous les films de la vidéothèque"
                                              << QStringList{"ImpListe.ChargeFrm2:15"} << 0;
    QTest::newRow("video-file options") << "Options DivX" << QStringList{"DivxOpt:0"} << 0;
    QTest::newRow("linked films' editor") << "Modification des films liés" << QStringList{"frmlies:0"} << 0;
}

void TestCommandes::commandes()
{
    QFETCH(QString, libelle);
    QFETCH(QStringList, ouvertes);
    QFETCH(int, typeListe);
    ouvre();
    DivXDansVideotheque = false;
    // Starts from 0 so that the number recorded is this command's doing: "frmlies:0" means that it
    // left the argument alone, "ImpListe.ChargeFrm2:15" that it set 15.
    ArgumentImpression = 0;
    commandes::ExecuteCommande(*m_f, commandes::NumeroCommande(libelle));
    QCOMPARE(Ouvertes, ouvertes);
    QCOMPARE(int(TypeListe), typeListe);
}

// The loans item, « en prêt » like every other caption, runs the list of the supports on loan
// from each menu that offers it.
void TestCommandes::listeDesPrets_data()
{
    QTest::addColumn<QString>("controle");
    for (const char *c : {"Pret", "DBList1", "BarNBFilm"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestCommandes::listeDesPrets()
{
    QFETCH(QString, controle);
    ouvre();
    const QString libelle = QStringLiteral("Affiche la liste des films en prêt");
    const auto articles = menus::ArticlesMenu(*m_f, controle);
    const auto article = std::find_if(articles.begin(), articles.end(),
                                      [&](const menus::Article &a) { return a.libelle == libelle; });
    // On failure the whole menu is printed on one line, which shows at once whether the caption
    // changed or disappeared.
    QVERIFY2(article != articles.end(), qPrintable(libelles(articles).join(QLatin1Char('|'))));
    QCOMPARE(article->donnee.toInt(), commandes::NumeroCommande(libelle));
    // Goes through the menu's entry point with the item's own data, an integer here, rather than
    // through the number found by caption, so the path of a real choice is tested.
    commandes::ExecuteCommandeMenu(*m_f, article->donnee);
    QTreeWidget *vue = m_f->Listes().arbre().vue();
    QCOMPARE(vue->topLevelItemCount(), 1);
    QVERIFY2(vue->topLevelItem(0)->text(0).startsWith(QStringLiteral("Supports en prêt")),
             qPrintable(vue->topLevelItem(0)->text(0)));
    // Compares just the six letters of the borrower's name, as the line may go on with other
    // details.
    QCOMPARE(vue->topLevelItem(0)->child(0)->text(0).left(6), QStringLiteral("Dupont"));
}

// A film entry carries its title: a film named like a command is shown, the command never runs.
void TestCommandes::titreQuiRessembleAUneCommande()
{
    ouvre();
    // The data is a string, so it is taken as a title even though the same words are the caption
    // of a command. The part from "  ->{" on is decoration and must be cut off before the search,
    // leaving "Options DivX".
    commandes::ExecuteCommandeMenu(*m_f, QVariant(QStringLiteral("Options DivX  ->{Titre}")));
    QCOMPARE(TitreEnCours, QStringLiteral("Options DivX"));
    // DivxOpt is one of the recorded windows, so an empty list proves that the command of that
    // name did not run.
    QCOMPARE(Ouvertes, QStringList{});
    // An unknown title leaves the film shown.
    commandes::ExecuteCommandeMenu(*m_f, QVariant(QStringLiteral("INCONNU")));
    // A failed search must leave both the current title and the position in the recordset where
    // they were.
    QCOMPARE(TitreEnCours, QStringLiteral("Options DivX"));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("Options DivX"));
}

void TestCommandes::vuEnNombre_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Lignes>("apres"); // titre, vu, dtmodif, dtmodiftxt
    // BRAZIL stays at 0 although it has a row in k7: none of the support fields is set on its
    // film, whereas ALIEN has dvd, k7 and divx. CASABLANCA was already seen.
    QTest::newRow("films with a support seen")
        << 1 << Lignes{{"ALIEN", "1", "t0", "avant"}, {"BRAZIL", "0", "t0", "avant"}, {"CASABLANCA", "1", "t0", "avant"},
                       {"Options DivX", "0", "t0", "avant"}};
    // CASABLANCA has no support and keeps its 1, which is what separates this code from code 4,
    // where it drops to 0.
    QTest::newRow("films with a support unseen")
        << 2 << Lignes{{"ALIEN", "0", "t0", "avant"}, {"BRAZIL", "0", "t0", "avant"}, {"CASABLANCA", "1", "t0", "avant"},
                       {"Options DivX", "0", "t0", "avant"}};
    QTest::newRow("every film seen")
        << 3 << Lignes{{"ALIEN", "1", "t0", "avant"}, {"BRAZIL", "1", "t0", "avant"}, {"CASABLANCA", "1", "t0", "avant"},
                       {"Options DivX", "1", "t0", "avant"}};
    QTest::newRow("every film unseen")
        << 4 << Lignes{{"ALIEN", "0", "t0", "avant"}, {"BRAZIL", "0", "t0", "avant"}, {"CASABLANCA", "0", "t0", "avant"},
                       {"Options DivX", "0", "t0", "avant"}};
    // ALIEN is rated 4 and BRAZIL 3, so both turn to seen. Options DivX has no rating and stays at
    // 0.
    QTest::newRow("rated films seen")
        << 5 << Lignes{{"ALIEN", "1", "t0", "avant"}, {"BRAZIL", "1", "t0", "avant"}, {"CASABLANCA", "1", "t0", "avant"},
                       {"Options DivX", "0", "t0", "avant"}};
}

// No question: the status is written, the films' change stamps are left as they were, and the
// user is told.
void TestCommandes::vuEnNombre()
{
    QFETCH(int, code);
    QFETCH(Lignes, apres);
    ouvre();
    // Gives the stamps values that the program would not write itself, so finding them unchanged
    // afterwards proves that they were not touched.
    BaseFilms->execute(QStringLiteral("UPDATE movie SET dtmodif = 't0', dtmodiftxt = 'avant'"), {}, Dao::FailOnError);
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    // The value must agree with the code: 2 and 4 mark as unseen and take "0", while 1, 3 and 5
    // mark as seen and take "1".
    commandes::MajVuNonVu(*m_f, code, code == 2 || code == 4 ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(questions(s), QStringList{"Statut vu - non vu|Modifications appliquées !"});
    QCOMPARE(s.questions().at(0).icone, int(Dialogues::vbInformation));
    QCOMPARE(s.questions().at(0).boutons, int(Dialogues::vbOKOnly));
    QCOMPARE(lignes(QStringLiteral("SELECT titre, vu, dtmodif, dtmodiftxt FROM movie ORDER BY titre")), apres);
}

// The poster's file goes only when the user asks and no other film names it; a photo the film
// shares with another film stays on disk.
void TestCommandes::fichierAfficheSupprime()
{
    ouvre();
    // One byte is enough, since the case looks at whether the files exist and not at their
    // content.
    for (const char *nom : {"alien.jpg", "commune.jpg"}) {
        QFile f(QDir(RepImages).filePath(QString::fromLatin1(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Dialogues::Script s;
    // The two answers accept removing the picture from the record, then deleting its file.
    s.repond(Dialogues::vbYes).repond(Dialogues::vbYes);
    suppressions::SupprimeAffichePhotos(1, m_f.get());
    QVERIFY(!QFile::exists(QDir(RepImages).filePath(QStringLiteral("alien.jpg"))));
    // The photo moves up into the place of the deleted poster: commune.jpg goes from photo1 to
    // affiche and photo1 becomes empty. The next deletion of picture 1 therefore hits the shared
    // file.
    QCOMPARE(lignes(QStringLiteral("SELECT affiche, photo1 FROM movie WHERE titre = 'ALIEN'")), (Lignes{{"commune.jpg", ""}}));
    // A third answer is needed this time, for the message saying that the file is kept because
    // BRAZIL uses it. The record lets go of the picture all the same and, with none left, takes
    // movet.bmp.
    s.repond(Dialogues::vbYes).repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    suppressions::SupprimeAffichePhotos(1, m_f.get());
    QVERIFY(QFile::exists(QDir(RepImages).filePath(QStringLiteral("commune.jpg"))));
    QCOMPARE(lignes(QStringLiteral("SELECT affiche, photo1 FROM movie WHERE titre = 'ALIEN'")), (Lignes{{"movet.bmp", ""}}));
    QVERIFY(questions(s).last().contains(QLatin1String("un autre film l'utilise")));
}

void TestCommandes::clicGaucheSurLaFiche_data()
{
    QTest::addColumn<QString>("controle");
    // An empty value means that a list must open but its first line is not compared, as opposed to
    // "-", where nothing may open.
    QTest::addColumn<QString>("racine"); // the list's first line; "-": no list
    QTest::newRow("year") << "lannee" << "[1979]";
    QTest::newRow("\"Un film de\"") << "Lreal_" << "";
    QTest::newRow("\"Avec\" without actors: nothing to list") << "Label2" << "-";
    QTest::newRow("title") << "ltitre" << "";
}

// A left click on a label of the record opens its list, which stays open: the label lets the
// release go on to the window, whose own click (on its face only) hides the lists.
void TestCommandes::clicGaucheSurLaFiche()
{
    QFETCH(QString, controle);
    QFETCH(QString, racine);
    ouvre();
    auto &p = m_f->Listes();
    // The list must start hidden, otherwise the check after the click would prove nothing.
    QVERIFY(!Forms::isVisible(p.SSTV2()));
    QWidget *w = m_f->control(controle);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    if (racine == QLatin1String("-")) {
        QVERIFY(!Forms::isVisible(p.SSTV2()));
        return;
    }
    QVERIFY(Forms::isVisible(p.SSTV2()));
    QVERIFY(p.TV2()->topLevelItemCount() > 0);
    if (!racine.isEmpty())
        QCOMPARE(p.TV2()->topLevelItem(0)->text(0), racine);
    // A click on the window's face, outside every control, hides the list.
    QPoint vide(-1, -1);
    // Looks for a free point from the centre towards the lower right, 10 pixels at a time.
    // childAt() gives null where no child covers the window; the inner break leaves the row and
    // the test on vide.x() then ends the outer loop.
    for (int y = m_f->height() / 2; y < m_f->height() && vide.x() < 0; y += 10)
        for (int x = m_f->width() / 2; x < m_f->width(); x += 10)
            if (!m_f->childAt(QPoint(x, y))) {
                vide = QPoint(x, y);
                break;
            }
    // Fails here with a clear cause if controls fill that quarter of the window, rather than
    // clicking at (-1, -1) and blaming the list.
    QVERIFY(vide.x() >= 0);
    QTest::mouseClick(m_f.get(), Qt::LeftButton, {}, vide);
    QVERIFY(!Forms::isVisible(p.SSTV2()));
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc has to be included after it;
// without that the meta-object functions would be undefined when linking.
CV_TEST_MAIN(TestCommandes)
#include "tst_commandes.moc"

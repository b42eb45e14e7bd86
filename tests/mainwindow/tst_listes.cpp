// The lists of the main window's tree: the grammar of node texts and its click, each list on
// a small fixed collection against the tree it must show (texts, pictures, order), the quick
// search with its "Nom, Prénom" retries, similar titles, and the film table left as it was.
#include "ArbreListes.h"
#include "Base.h"
#include "BaseBuilder.h"
#include "AutreProgramme.h"
#include "Dialogues.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "ListesEtat.h"
#include "PanneauListes.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Basic.h"
#include "Ctl.h"
#include "Videotheque.h"

#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace Videotheque;

using Appel = std::function<void(Listes::Panneau &)>;
// QTest's data columns travel through Qt's meta-type system, so a std::function used with
// addColumn and QFETCH has to be declared to it. The declaration sits at global scope, before any
// test slot names the type as a column.
Q_DECLARE_METATYPE(Appel)
using Remplit = std::function<void(cvtest::BaseBuilder &)>;
// Remplit fills a builder, where Appel asks the panel for a list. A data row can therefore carry
// its own collection, written only when fenetre(remplit) runs it, long after the _data slot that
// made the row has returned.
Q_DECLARE_METATYPE(Remplit)

namespace {

// The tree as lines: two blanks per level, the text, then "#" and the picture.
void decrit(QTreeWidgetItem *n, int niveau, QStringList &out)
{
    // The indent gives the level: a root node starts at column 0, a film under a group reads "
    // 'ALIEN'", and its support lines have four blanks. Other tests rely on this to pick one
    // level, for instance by keeping the lines that start with two blanks and a quote.
    QString ligne = QString(niveau * 2, QLatin1Char(' ')) + n->text(0);
    // A node's picture is told by a number or by a key. A positive number is written first choice,
    // as in "#15"; without one the key is written, as in "#GBR" for a country. A node with neither
    // gets no "#", like "Total : 1".
    const int image = Listes::Arbre::image(n);
    const QString cle = Listes::Arbre::imageCle(n);
    if (image > 0)
        ligne += QStringLiteral(" #%1").arg(image);
    else if (!cle.isEmpty())
        ligne += QStringLiteral(" #") + cle;
    // An open node ends in " +", so the expected trees also check which groups a list leaves open:
    // with CASABLANCA current, "Note : 3" is open and "Note : 5" is closed.
    if (n->isExpanded())
        ligne += QStringLiteral(" +");
    // The node's own line goes out before those of its children, so the result reads as the tree
    // does from top to bottom, and comparing two lists compares the order of the nodes too.
    out << ligne;
    for (int i = 0; i < n->childCount(); ++i)
        decrit(n->child(i), niveau + 1, out);
}

// Flattens the whole tree of the panel into lines, root by root, through decrit. Tests compare the
// result as one list, so a node too many, a missing one or a swapped pair all show.
QStringList arbre(Listes::Panneau &p)
{
    // The lists hand over their films batch by batch, so the tree has to be read to its end before
    // it is walked. The tests compare texts with counts such as "(2)" right after this call,
    // without waiting, so they count on it for those as well.
    p.arbre().chargeTout();
    QStringList out;
    QTreeWidget *tv = p.TV2();
    for (int i = 0; i < tv->topLevelItemCount(); ++i)
        decrit(tv->topLevelItem(i), 0, out);
    return out;
}

// Finds a node by its full text at any depth. The same film can stand under several groups; the
// first match is taken. Null means no such node, and a film whose batch has not been read yet
// gives null too, so callers load the tree or have it on screen first.
QTreeWidgetItem *trouve(QTreeWidget *tv, const QString &texte)
{
    const auto l = tv->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

} // namespace

// QTest runs the private slots in the order declared, with init and cleanup around each data row;
// a slot named x_data supplies the rows of x. The tests share the program's global state (RsFilms,
// BaseFilms, TitreEnCours, TypeListe, ModeSelection), so a test that changes one of these counts
// on init to put it right for the next.
class TestListes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void grammaire_data();
    void grammaire();
    void aller_retour_data();
    void aller_retour();
    void listes_data();
    void listes();
    void clic_data();
    void clic();
    void clicHorsSelection();
    void rechercheRapide_data();
    void rechercheRapide();
    void saisieRecherche();
    void rechercheTitresEnOrdre_data();
    void rechercheTitresEnOrdre();
    void rechercheTexteLitteral_data();
    void rechercheTexteLitteral();
    void fichiersIntrouvables();
    void compteEtExistence_data();
    void compteEtExistence();
    void listesParSupport_data();
    void listesParSupport();
    void drapeauxRetires();
    void listeDejaAffichee();
    void fautesReparees_data();
    void fautesReparees();
    void ordreDates_data();
    void ordreDates();
    void ordreDatesParLots();
    void dateAjoutIllisible_data();
    void dateAjoutIllisible();
    void comptesSurLecteur();
    void ecritureDurantComptes();
    void finDeListe_data();
    void finDeListe();
    void comptesDesGroupes_data();
    void comptesDesGroupes();
    void fichiersMusiqueComptes();

private:
    void surFilm(const QString &titre);
    void collection();
    std::unique_ptr<Form2> fenetre();
    std::unique_ptr<Form2> fenetre(const Remplit &remplit); // on a base of its own
};

// Puts the globals back to one known state before each row. Several tests change them and don't
// restore them, so a setting a new test alters has to be reset here as well, or the outcome would
// depend on the order of the tests.
void TestListes::init()
{
    RegistreVideotheque::OuvreCles();
    // cleanup closes the base too; closing it here as well means the folder and file names below
    // change while no base is open.
    FermeBase();
    // RepData and FichierBase are joined with nothing between them when the builder's path is
    // made, so the folder text must end with its separator for the file to land inside it.
    RepData = cvtest::DossierDonnees();
    RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Test");
    BaseEnEcriture = true;
    BruitageActif = false;
    // In another mode a click can be turned down as outside the selection. clicHorsSelection sets
    // 5 and leaves it, and the other click tests would then meet that message.
    ModeSelection = SelectionTous;
    DivXDansVideotheque = true;
    TitreEnCours.clear();
    // fichiersIntrouvables points RepDivX at its own folder of videos; cleared here so that later
    // rows don't look there.
    RepDivX.clear();
    // ListParActeur reads TypeListe to know what to list, and drapeauxRetires ends with 5 in it.
    // From 0, a row that needs a kind has to set it itself.
    TypeListe = 0;
    PremierAffichage = false;
}

// QTest calls this even when a QVERIFY has left the test early. By then the window, a local of the
// test, is already destroyed, so the base is closed after the window that used it.
void TestListes::cleanup() { FermeBase(); }

// Five films: a DVD with a video file, a Blu-Ray 4K 3D added before 2001 on the DVD's disc
// number, a tape with a video file on a disc of files, a film whose title reads like a
// multi-title support node, and a film without support.
void TestListes::collection()
{
    // The second argument of k7 is the kind of support. Judging by the trees expected further
    // down, "5" shows as a DVD, "7" as a Blu-Ray and "1" as a tape: CASABLANCA, kind "1", number
    // 12, gives "K7 n°12 - VHS - Copie". Video files go to a table of their own through divx.
    cvtest::BaseBuilder b(RepData + FichierBase);
    // Many values are near misses on purpose of a rule. 999999999 has nine digits, so compared as
    // text it would come after 1600000000, and by value it is the oldest. "Disque A" and "disque a
    // " must make one disc, "Paul" and "paul " one borrower. DVD 3 holds two titles, which makes
    // the multi-title support, and number 12 is used by three kinds of support at once.
    b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"divx", "1"}, {"note", "5"}, {"vu", "1"}, {"annee", "1979"},
                                     {"affiche", "alien.jpg"}, {"dtajout", "1600000000"}, {"pays", "USA"},
                                     {"acteur1", "Weaver, Sigourney"}, {"real", "Scott, Ridley"},
                                     {"rep_ima", "C:\\BA\\ALIEN BA.AVI"}, {"yt_idvideo", "abc"}})
        .film(QStringLiteral("BRAZIL"), {{"dvdbr", "1"}, {"note", "3"}, {"annee", "1985"}, {"dtajout", "999999999"},
                                         {"pays", "GBR"}, {"pays2", "USA"}, {"real", "Gilliam, Terry"},
                                         {"titraf", "123"}, {"rep_dvd", "3"}})
        .film(QStringLiteral("CASABLANCA"), {{"k7", "1"}, {"divx", "1"}, {"note", "3"}, {"vu", "1"}, {"annee", "1942"},
                                             {"acteur1", "Bogart, Humphrey"}, {"acteur2", cv::Value::null()},
                                             {"acteur3", "Bergman, Ingrid"}, {"wavefic", "as time goes by.mp3"},
                                             {"wavefic2", "theme.wav"}, {"ext_mus", "MP3"}, {"audio_titre", "Classiques"},
                                             {"audio_compl", "0"}, {"audio_piste", "4"}})
        .film(QStringLiteral("DVD N°3 (LE)"), {{"dvd", "1"}, {"annee", "1979"}, {"pg", "2"}})
        .film(QStringLiteral("ZORRO"), {{"affiche", "movet.bmp"}, {"annee", "1979"}, {"muet", "1"}})
        .film(QStringLiteral("ENTRACTE"), {{"dvd", "1"}, {"annee", "1924"}, {"muet", "1"}})
        .k7(QStringLiteral("ENTRACTE"), QStringLiteral("5"), 3, {{"ordre", 2}, {"dtajout", "1600000001"}})
        .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 12, {{"stereo", "1"}, {"dtajout", "1600000000"}, {"achat", "13/09/2020"}})
        .k7(QStringLiteral("BRAZIL"), QStringLiteral("7"), 12,
            {{"ordre", 2}, {"en3D", "1"}, {"en4K", "1"}, {"face", "6"}, {"stereo", "7"}, {"dtajout", "999999999"}})
        .k7(QStringLiteral("CASABLANCA"), QStringLiteral("1"), 12,
            {{"formats", "0"}, {"source", "1"}, {"stereo", "0"}, {"ld", "1"}, {"dtajout", "1600000000"}})
        .k7(QStringLiteral("DVD N°3 (LE)"), QStringLiteral("5"), 3, {{"face", "4"}, {"stereo", "0"}, {"dtajout", "1600000001"}})
        .divx(QStringLiteral("ALIEN"), {{"hd", "3"}, {"hdlight", "1"}, {"d_vo", "3"}, {"d_ficname", "alien.mkv"},
                                        {"d_titre_dvd", "Disque A"}, {"dtajout", "1600000000"}})
        .divx(QStringLiteral("CASABLANCA"), {{"hd", "0"}, {"en4K", "0"}, {"d_titre_dvd", "disque a "}, {"dtajout", "1700000000"}})
        .acteur(QStringLiteral("ALIEN"), QStringLiteral("Weaver, Sigourney"))
        .acteur(QStringLiteral("CASABLANCA"), QStringLiteral("Bogart, Humphrey"))
        .acteur(QStringLiteral("CASABLANCA"), QStringLiteral("Bergman, Ingrid"))
        .realisateur(QStringLiteral("ALIEN"), QStringLiteral("Scott, Ridley"))
        .realisateur(QStringLiteral("BRAZIL"), QStringLiteral("Gilliam, Terry"))
        .pays(QStringLiteral("ALIEN"), QStringLiteral("USA"), QStringLiteral("Etats-Unis"))
        .pays(QStringLiteral("BRAZIL"), QStringLiteral("GBR"), QStringLiteral("Royaume-Uni"))
        .pays(QStringLiteral("BRAZIL"), QStringLiteral("USA"), QStringLiteral("Etats-Unis"))
        .pret(QStringLiteral("ALIEN"), QStringLiteral("Paul"), QStringLiteral("3"), true)
        .pret(QStringLiteral("BRAZIL"), QStringLiteral("paul "), QStringLiteral("5"), true)
        .pret(QStringLiteral("ZORRO"), QStringLiteral("Anne"), QStringLiteral("1"), false)
        .lie(QStringLiteral("ALIEN"), QStringLiteral("BRAZIL"))
        .lie(QStringLiteral("ALIEN"), QStringLiteral("ZORRO"));
    // The file is finished and closed before fenetre() has the window open the same base.
    b.ferme();
}

// Gives a window with the base loaded; from then on BaseFilms and RsFilms can be used. It is not
// shown here, and a test that depends on what is on screen calls show() itself. The base must have
// been written first, by collection() or by the other overload.
std::unique_ptr<Form2> TestListes::fenetre()
{
    auto f = std::make_unique<Form2>();
    f->ChargeBaseComplete();
    return f;
}

std::unique_ptr<Form2> TestListes::fenetre(const Remplit &remplit)
{
    {
        // The inner block ends the builder's life before the window loads the file, so the two are
        // not on the base together.
        cvtest::BaseBuilder b(RepData + FichierBase);
        remplit(b);
        b.ferme();
    }
    return fenetre();
}

// One list to check: the film that is current when it is asked for, and the call that asks for it.
// The tree it must give is not here but at the same position in Attendus.
struct Cas
{
    // This is the name of the data row, and listes_data also compares it to choose the row that
    // expects a message, so renaming a case can change what is expected of it.
    const char *nom;
    const char *filmCourant;
    // Takes the panel as an argument because the window that owns it does not exist yet when the
    // rows are made.
    Appel appel;
};

// The cases are built once, on the first call, and handed out by reference. Their order is tied to
// Attendus: a case added, removed or moved here needs the same change there.
const std::vector<Cas> &Cas_()
{
    // ListParActeur takes no argument and reads the global TypeListe, so its rows set it inside
    // the lambda, just before the call. Set any earlier, it would be wiped by init. Kind 1 gives
    // actors, 11 directors and 5 countries.
    static const std::vector<Cas> cas = {
        {"by rating, the current film's group open", "CASABLANCA", [](Listes::Panneau &q) { q.ListParEtoiles(); }},
        {"every film with a support", "ALIEN", [](Listes::Panneau &q) { q.ListParK7(0); }},
        {"DVD copies only", "ALIEN", [](Listes::Panneau &q) { q.ListParK7(121); }},
        {"tapes, picture by code", "ALIEN", [](Listes::Panneau &q) { q.ListParK7(13); }},
        {"created the same day, times read by value", "ALIEN", [](Listes::Panneau &q) { q.ListParK7(17); }},
        {"DVD by number, descending", "ALIEN", [](Listes::Panneau &q) { q.ListeSupportTries(2); }},
        {"Blu-Ray 4K and 4K 3D", "ALIEN", [](Listes::Panneau &q) { q.ListeSupportTries(17); }},
        {"multi-title DVD", "ALIEN", [](Listes::Panneau &q) { q.ListeMultititres(2); }},
        {"support counts", "ALIEN", [](Listes::Panneau &q) { q.ListeSupports(); }},
        {"supports by date, 9-digit time last", "ALIEN", [](Listes::Panneau &q) { q.ListParDatesSupports(); }},
        {"every video file", "ALIEN", [](Listes::Panneau &q) { q.ListeDivx(); }},
        {"discs of video files, case folded", "ALIEN", [](Listes::Panneau &q) { q.ListeDVDDivx(); }},
        {"video files HDLight", "ALIEN", [](Listes::Panneau &q) { q.ListeDivxHD(3); }},
        {"video files without file", "ALIEN", [](Listes::Panneau &q) { q.ListeDivxHD(10); }},
        {"same year", "ALIEN", [](Listes::Panneau &q) { q.ListParChamps(7, QStringLiteral("1979")); }},
        {"same audio CD and music types", "CASABLANCA", [](Listes::Panneau &q) { q.ListParChamps(4, QStringLiteral("Classiques")); }},
        {"actors, a Null slot passed over", "CASABLANCA", [](Listes::Panneau &q) { TypeListe = 1; q.ListParActeur(); }},
        {"directors with supports", "BRAZIL", [](Listes::Panneau &q) { TypeListe = 11; q.ListParActeur(); }},
        {"countries with their flags", "BRAZIL", [](Listes::Panneau &q) { TypeListe = 5; q.ListParActeur(); }},
        {"similar titles", "DVD N°3 (LE)", [](Listes::Panneau &q) { q.ListParTitre(); }},
        {"similar titles, a single word", "ALIEN", [](Listes::Panneau &q) { q.ListParTitre(); }},
        {"films by audio CD", "ALIEN", [](Listes::Panneau &q) { q.ListeParCD(1); }},
        {"silent films", "ALIEN", [](Listes::Panneau &q) { q.ListeAffiches(2); }},
        {"films without poster", "ALIEN", [](Listes::Panneau &q) { q.ListeAffiches(0); }},
        {"music files by type", "ALIEN", [](Listes::Panneau &q) { q.ListParExtMus(); }},
        {"supports on loan", "ALIEN", [](Listes::Panneau &q) { q.ListeParEmprunteur(); }},
        {"linked films", "ALIEN", [](Listes::Panneau &q) { q.ListeDesFilmsLies(); }},
        {"trailers by source", "ALIEN", [](Listes::Panneau &q) { q.ListBAParType(); }},
    };
    return cas;
}

// What each list shows on the collection above, in the order of Cas_().
const QStringList Attendus[] = {
    {
        QStringLiteral("Note : 3   (2) #31 +"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Note : 5   (1) #31"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
    },
    {
        QStringLiteral("Vidéothèque (Tous) (5) #32 +"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
        QStringLiteral("  'ENTRACTE' #15"),
        QStringLiteral("    DVD n°3 - Original - DTS #15"),
    },
    {
        QStringLiteral("Vidéothèque DVD (Copie) (1) #32 +"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
    },
    {
        QStringLiteral("Vidéothèque K7 + K7 Vo (1) #32 +"),
        QStringLiteral("  'CASABLANCA' #16"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
    },
    {
        QStringLiteral("Films créés le dimanche 13 septembre 2020 (1) #43 +"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
    },
    {
        QStringLiteral("DVD triés par n° (ordre décroissant) (3) #15 +"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
        QStringLiteral("  'ENTRACTE' #15"),
        QStringLiteral("    DVD n°3 - Original - DTS #15"),
    },
    {
        QStringLiteral("Blu-Ray 4K et 4K3D (1) #47 +"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
    },
    {
        QStringLiteral("DVD Multi-titres (1) #15 +"),
        QStringLiteral("  'DVD N°3' (2) #15"),
        QStringLiteral("    '01 : DVD N°3 (LE)' #35"),
        QStringLiteral("    '02 : ENTRACTE' #15"),
    },
    {
        QStringLiteral("Supports par types (7) #32 +"),
        QStringLiteral("  'NB Blu-Ray : 1' #29"),
        QStringLiteral("  'NB DVD : 3' #15"),
        QStringLiteral("  'NB DivX : 2' #14"),
        QStringLiteral("  'NB DVD HD : 0' #30"),
        QStringLiteral("  'NB K7 : 1' #16"),
        QStringLiteral("  'NB CDV : 0' #18"),
        QStringLiteral("Supports réels par types (6) #32 +"),
        QStringLiteral("  'NB réel de Blu-Ray : 1' #29"),
        QStringLiteral("  'NB réel de DVD : 2' #15"),
        QStringLiteral("  'NB réel de DivX : 2' #14"),
        QStringLiteral("  'NB réel de DVD HD : 0' #30"),
        QStringLiteral("  'NB réel de K7 : 1' #16"),
        QStringLiteral("  'NB réel de CDV : 0' #18"),
    },
    {
        QStringLiteral("Novembre 2023 (1) #43 +"),
        QStringLiteral("  'CASABLANCA' - {DivX} #14"),
        QStringLiteral("Septembre 2020 (5) #43 +"),
        QStringLiteral("  'DVD N°3 (LE)' - {DVDCopie n°3} #35"),
        QStringLiteral("  'ENTRACTE' - {DVD n°3} #15"),
        QStringLiteral("  'ALIEN' - {DivX HDLight} #49"),
        QStringLiteral("  'CASABLANCA' - {K7 n°12} #16"),
        QStringLiteral("  {Dimanche 13} =>'ALIEN' - {DVD n°12} #15"),
        QStringLiteral("Septembre 2001 (1) #43 +"),
        QStringLiteral("  'BRAZIL' - {Blu-Ray 4K 3D n°12} #48"),
        QStringLiteral("Total : 7 supports de films"),
    },
    {
        QStringLiteral("DivX (Tous types) (2) #32 +"),
        QStringLiteral("  'ALIEN' #49"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
    },
    {
        QStringLiteral("DVD Multi-titres DivX (1) #1 +"),
        QStringLiteral("  'Disque A' (2) #15"),
        QStringLiteral("    'ALIEN' #49"),
        QStringLiteral("    'CASABLANCA' #14"),
    },
    {
        QStringLiteral("DivX HDLight (1) #34 +"),
        QStringLiteral("  'ALIEN' #49"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
    },
    {
        QStringLiteral("DivX sans fichiers #32"),
    },
    {
        QStringLiteral("[1979] (3) #12 +"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
        QStringLiteral("  'ZORRO' #20"),
    },
    {
        QStringLiteral("Classiques (1) #6 +"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Films avec musique en MP3 (1) #11"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Total : 1"),
    },
    {
        QStringLiteral("Bergman, Ingrid (1) #9"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Bogart, Humphrey (1) #9"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
    },
    {
        QStringLiteral("Gilliam, Terry (1) #10 +"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
    },
    {
        QStringLiteral("Royaume-Uni (1) #GBR"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
        QStringLiteral("Etats-Unis (2) #USA"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
    },
    {
        QStringLiteral("[DVD] (1) #1"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
        QStringLiteral("[N°3] (1) #1"),
        QStringLiteral("  'DVD N°3 (LE)' #35"),
        QStringLiteral("    DVD n°3 - Source TNT - DTS #35"),
    },
    {
        QStringLiteral("[ALIEN] (1) #1 +"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
    },
    {
        QStringLiteral("Classiques (1) #6"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
    },
    {
        QStringLiteral("Films Muets (2) #33 +"),
        QStringLiteral("  'ENTRACTE' #15"),
        QStringLiteral("    DVD n°3 - Original - DTS #15"),
        QStringLiteral("  'ZORRO' #20"),
    },
    {
        QStringLiteral("Films sans affiche (1) #32 +"),
        QStringLiteral("  'ZORRO' #20"),
    },
    {
        QStringLiteral("Films avec musique en MP3 (1) #38"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Films avec musique en WAV (1) #41"),
        QStringLiteral("  'CASABLANCA' #14"),
        QStringLiteral("    K7 n°12 - VHS - Copie - Hifi Stéréo - VL #16"),
        QStringLiteral("    Divx - VF - Avi - DVD Multi-titres : 'disque a'   #14"),
        QStringLiteral("    Musique : as time goes by.mp3 #11"),
        QStringLiteral("    Musique : theme.wav #11"),
        QStringLiteral("    CD Audio : Classiques (Piste 4) #6"),
        QStringLiteral("Total : 2 fichiers pour 1 films sélectionnés"),
    },
    {
        QStringLiteral("Supports en prêt (2) #1 +"),
        QStringLiteral("  Paul (2) #19"),
        QStringLiteral("    'ALIEN {DVD}' #15"),
        QStringLiteral("    'BRAZIL {DVDBR}' #29"),
    },
    {
        QStringLiteral("Films Liés (2) #26 +"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("  'ZORRO' #20"),
    },
    {
        QStringLiteral("Bandes Annonces : Local (1) #53"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("Bandes Annonces : YouTube (1) #52"),
        QStringLiteral("  'ALIEN' #15"),
        QStringLiteral("    DVD n°12 - Original - Dolby Digital 5.1 #15"),
        QStringLiteral("    Divx HDLight 1080 - VOST - Mkv - DVD Multi-titres : 'Disque A'   #49"),
        QStringLiteral("    Bande-Annonce : Alien Ba.Avi #36"),
        QStringLiteral("    YouTube : 1 Bande-Annonce #52"),
        QStringLiteral("Bandes Annonces : Allociné (1) #51"),
        QStringLiteral("  'BRAZIL' #48"),
        QStringLiteral("    Blu-Ray 4K 3D n°12 - 2160p - Dolby Atmos #48"),
        QStringLiteral("    Allociné : 3 Bandes Annonces #51"),
    },
};

// Makes a film the current one, in RsFilms and in TitreEnCours together, as the lists and clicks
// expect to find them. If the title is missing, QVERIFY leaves this function only: TitreEnCours
// keeps its old value and the calling test goes on, marked as failed.
void TestListes::surFilm(const QString &titre)
{
    // seek looks the key up on the current index, so the index is chosen first. It stays on
    // "titre" afterwards, which is why listes() then moves to another one.
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    QVERIFY(!RsFilms->noMatch());
    TitreEnCours = titre;
}

// Joins each case with its expected tree by position and with the messages it should raise, so
// that listes() needs no special case of its own.
void TestListes::listes_data()
{
    QTest::addColumn<QString>("filmCourant");
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QStringList>("attendu");
    QTest::addColumn<QStringList>("messages");
    size_t i = 0;
    for (const Cas &c : Cas_()) {
        QStringList messages;
        // The one list here with nothing to show: its root is written but no film, and the user is
        // told. Comparing through QByteArray compares the characters, where two const char* would
        // compare addresses.
        if (QByteArray(c.nom) == "video files without file")
            messages << QStringLiteral("Aucun film sélectionné");
        // i moves on by one with each case, so row n gets Attendus[n]. Nothing else links the two,
        // hence the need for equal lengths and the same order. The film name goes through fromUtf8
        // because of titles like "DVD N°3 (LE)".
        QTest::newRow(c.nom) << QString::fromUtf8(c.filmCourant) << c.appel << Attendus[i++] << messages;
    }
}

// Each list against the tree it must show; the main window's film table keeps its index and
// its current film whatever the list reads.
void TestListes::listes()
{
    QFETCH(QString, filmCourant);
    QFETCH(Appel, appel);
    QFETCH(QStringList, attendu);
    QFETCH(QStringList, messages);
    // The base is written before the window opens it, and the current film is chosen only once the
    // window has loaded it.
    collection();
    auto f = fenetre();
    surFilm(filmCourant);
    // On another index than the title's, to see that the list gives both back.
    const Dao::Bookmark avant = RsFilms->bookmark();
    // Changing the index moves the current record, so the film is found again by its bookmark just
    // after. The list then starts from the index "annee" and the film filmCourant, and both must
    // be the same at the end.
    RsFilms->setIndex(QStringLiteral("annee"));
    RsFilms->setBookmark(avant);
    // Script answers the message boxes in place of a user and records them. One default answer is
    // queued for each message expected, and it has to be in place before the list is asked for.
    Dialogues::Script script;
    for (qsizetype i = 0; i < messages.size(); ++i)
        script.parDefaut();
    appel(f->Listes());
    QCOMPARE(arbre(f->Listes()), attendu);
    // The texts of the messages are compared as a whole list, so a message that nobody expected
    // fails the row just as a missing one does.
    QStringList poses;
    for (const auto &q : script.questions())
        poses << q.texte;
    QCOMPARE(poses, messages);
    QCOMPARE(RsFilms->index(), QStringLiteral("annee"));
    QCOMPARE(RsFilms->bookmark(), avant);
    // The panel shows when the list had something to give. In the row with a message the tree
    // holds its bare root "DivX sans fichiers", yet the panel must stay hidden.
    QCOMPARE(Forms::isVisible(f->Listes().SSTV2()), messages.isEmpty());
}

// Each row gives a node as plain texts and what it must decode to. The kind of node matters as
// much as its text: "'01 : ODYSSEE'" is a whole title on a film node, whereas on a numbered line
// "01 : " would be its place.
void TestListes::grammaire_data()
{
    using G = Listes::Genre;
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("premierEnfant");
    QTest::addColumn<int>("decode");
    QTest::addColumn<QString>("titre");
    // The column for the result is an int, so the enumerators are held as ints. Titre means a film
    // was named, Rien that the node leads nowhere, Total that it is the closing line.
    const int T = Listes::Decodage::Titre, R = Listes::Decodage::Rien, Tot = Listes::Decodage::Total;
    // Writes a row from plain literals. Each value streamed must have the very type its column was
    // declared with, hence int(g); the texts hold "°", so they are read as UTF-8.
    auto row = [](const char *nom, G g, const char *texte, const char *parent, const char *enfant, int d, const char *titre) {
        QTest::newRow(nom) << int(g) << QString::fromUtf8(texte) << QString::fromUtf8(parent) << QString::fromUtf8(enfant)
                           << d << QString::fromUtf8(titre);
    };
    // The quotes are the node's own and come off. In the film rows that follow, what is inside
    // must come out whole even if it looks like a support, a total or a numbered line.
    row("film node", G::Film, "'ALIEN'", "", "", T, "ALIEN");
    row("film titled like a DVD support", G::Film, "'DVD N°3 (LE)'", "", "", T, "DVD N°3 (LE)");
    row("film titled like a tape support", G::Film, "'K7 N°12 A LA PLAGE'", "", "", T, "K7 N°12 A LA PLAGE");
    row("film titled like a total", G::Film, "'TOTAL : RECALL'", "", "", T, "TOTAL : RECALL");
    row("film titled like a numbered line", G::Film, "'01 : ODYSSEE'", "", "", T, "01 : ODYSSEE");
    // Here the title itself holds an apostrophe and ends in "')". Cutting at the first quote met
    // after the opening one would give "HOMME (L".
    row("film with an apostrophe", G::Film, "'HOMME (L')'", "", "", T, "HOMME (L')");
    // A loan line carries the kind of support within the quotes, so "{DVD}" has to be taken off:
    // "'ALIEN {DVD}'" names the film ALIEN.
    row("loan: support word inside the quotes", G::Film, "'ALIEN {DVD}'", "", "", T, "ALIEN");
    row("numbered line, place 02", G::FilmNumerote, "'02 : ENTRACTE'", "", "", T, "ENTRACTE");
    row("numbered line, place 12", G::FilmNumerote, "'12 : ENTRACTE'", "", "", T, "ENTRACTE");
    // The rows set the bound of the place number: "02 : " and "12 : " are dropped, but "13 : " is
    // kept as part of the title, giving "13 : ENTRACTE".
    row("numbered line, place 13 keeps it", G::FilmNumerote, "'13 : ENTRACTE'", "", "", T, "13 : ENTRACTE");
    // The text "DVD N°3" names the disc, not a film, so the title comes from the first child,
    // whose own place "01 : " is dropped in turn. Without a child, as in the next row, there is
    // nothing to open.
    row("multi-title support: its first film", G::SupportMultiTitres, "'DVD N°3' (2)", "", "'01 : DVD N°3 (LE)'", T, "DVD N°3 (LE)");
    row("multi-title support without film", G::SupportMultiTitres, "'K7 N°4'", "", "", R, "");
    // The day in front and the support behind are both dropped; what remains is the title between
    // "=>'" and "' - {". A line without a day starts straight at the quote and must decode the
    // same way.
    row("dated line with a day", G::LigneDatee, "{Lundi 5} =>'TITRE' - {DVD n°12}", "", "", T, "TITRE");
    row("dated line without day", G::LigneDatee, "'TITRE' - {K7 n°3}", "", "", T, "TITRE");
    // A support line names no film, so the text of its parent is the one decoded. With no parent
    // the result is Rien.
    row("support line: its film", G::Ligne, "DVD n°12 - Original", "'ALIEN'", "", T, "ALIEN");
    row("support line without parent", G::Ligne, "DVD n°12 - Original", "", "", R, "");
    row("group", G::Groupe, "Note : 3   (2)", "", "'ALIEN'", R, "");
    // A count line has the shape of a film node and decodes as one. It does no harm because no
    // film has that title: the click looks for "NB DVD : 152" and finds none, as a row of clic
    // checks.
    row("count line reads as a title no film has", G::Film, "'NB DVD : 152'", "", "", T, "NB DVD : 152");
    // A total has its own result, distinct from Rien, and no title.
    row("total", G::Total, "Total : 7 supports de films", "", "", Tot, "");
}

// DecodeNoeud works on a plain NoeudLu, so the grammar is checked without a window, a tree or a
// base.
void TestListes::grammaire()
{
    QFETCH(int, genre);
    QFETCH(QString, texte);
    QFETCH(QString, parent);
    QFETCH(QString, premierEnfant);
    QFETCH(int, decode);
    QFETCH(QString, titre);
    Listes::NoeudLu n;
    n.genre = Listes::Genre(genre);
    n.texte = texte;
    // The row states whether there is a parent only through its text: no text, no parent. The flag
    // and the text are set together so that they can't disagree; the first child follows the same
    // rule.
    n.aUnParent = !parent.isEmpty();
    n.texteParent = parent;
    n.aDesEnfants = !premierEnfant.isEmpty();
    n.textePremierEnfant = premierEnfant;
    const Listes::Decodage d = Listes::DecodeNoeud(n);
    QCOMPARE(int(d.genre), decode);
    QCOMPARE(d.titre, titre);
}

// The titles are made of the pieces the node texts are built with: " : ", " - ", apostrophes,
// brackets, names of supports. Each is a place where a decoder could cut too early or too late.
void TestListes::aller_retour_data()
{
    QTest::addColumn<QString>("titre");
    for (const char *t : {"ALIEN", "DVD N°3 (LE)", "K7 N°1", "BLU-RAY N°2 (LE RETOUR)", "TOTAL : RECALL", "12 : SINGES",
                          "HOMME (L')", "A - B", "L'AN 01"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

// Every node text a list writes for a title decodes back to that title.
void TestListes::aller_retour()
{
    QFETCH(QString, titre);
    using G = Listes::Genre;
    // Writing and reading are checked against each other, so a change to one of the Texte...
    // functions has to come with its match in DecodeNoeud. With the title "12 : SINGES" at place
    // 12 the text holds the prefix twice, and only the first may go; with "A - B" the dated line
    // holds " - " twice.
    const std::vector<std::pair<G, QString>> textes = {
        {G::Film, Listes::TexteFilm(titre)},
        {G::FilmNumerote, Listes::TexteFilmNumerote(1, titre)},
        {G::FilmNumerote, Listes::TexteFilmNumerote(12, titre)},
        {G::LigneDatee, Listes::TexteLigneDatee(QStringLiteral("Lundi 5"), titre, QStringLiteral("DVD n°12"))},
        {G::LigneDatee, Listes::TexteLigneDatee(QString(), titre, QStringLiteral("DivX HD"))},
    };
    for (const auto &[g, t] : textes) {
        Listes::NoeudLu n;
        n.genre = g;
        n.texte = t;
        QCOMPARE(Listes::DecodeNoeud(n).titre, titre);
    }
    Listes::NoeudLu support;
    support.genre = G::SupportMultiTitres;
    // The tree shows a count after the name of a support, so " (2)" is added here to decode the
    // text as a click would meet it: "'DVD N°3' (2)".
    support.texte = Listes::TexteSupportMultiTitres(QStringLiteral("DVD N°"), QStringLiteral("3")) + QStringLiteral(" (2)");
    support.aDesEnfants = true;
    // The title under test is in the first child alone; if the support's own text were decoded,
    // the result would be "DVD N°3" for all the titles.
    support.textePremierEnfant = Listes::TexteFilmNumerote(1, titre);
    QCOMPARE(Listes::DecodeNoeud(support).titre, titre);
}

// A click on a line opens its film. When another program has deleted that film meanwhile,
// the click leaves the record as it was.
void TestListes::clic_data()
{
    // film is the one that must be current after the click, and ZORRO, where clic starts, stands
    // for "nothing opened". panneau tells whether the list is still on display afterwards.
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QString>("noeud");
    QTest::addColumn<QString>("film");
    QTest::addColumn<bool>("panneau");
    QTest::addColumn<bool>("supprime"); // the film deleted by another program before the click
    const Appel tous = [](Listes::Panneau &q) { q.ListParK7(0); };
    const Appel multi = [](Listes::Panneau &q) { q.ListeMultititres(2); };
    const Appel dates = [](Listes::Panneau &q) { q.ListParDatesSupports(); };
    const Appel prets = [](Listes::Panneau &q) { q.ListeParEmprunteur(); };
    // This local Cas hides the one at file level and has other fields. aussiSupprime asks for a
    // second row, the same click with the film deleted beforehand.
    struct Cas
    {
        const char *nom;
        Appel appel;
        QString noeud, film;
        bool panneau, aussiSupprime;
    };
    // The last three rows open nothing, yet they differ. A group or a total is no title, so the
    // list stays open (true). A count line reads as a title, so the list closes (false) even
    // though no film is found.
    const Cas cas[] = {
        {"a film titled like a support opens", tous, "'DVD N°3 (LE)'", "DVD N°3 (LE)", false, true},
        {"a support line opens its film", tous, "K7 n°12 - VHS - Copie - Hifi Stéréo - VL", "CASABLANCA", false, true},
        {"a multi-title support opens its first film", multi, "'DVD N°3' (2)", "DVD N°3 (LE)", false, true},
        {"a numbered line opens its film", multi, "'02 : ENTRACTE'", "ENTRACTE", false, false},
        {"a dated line with a day", dates, "{Dimanche 13} =>'ALIEN' - {DVD n°12}", "ALIEN", false, true},
        {"a loan", prets, "'BRAZIL {DVDBR}'", "BRAZIL", false, true},
        {"a group does nothing", [](Listes::Panneau &q) { q.ListParEtoiles(); }, "Note : 5   (1)", "ZORRO", true, false},
        {"the total does nothing", dates, "Total : 7 supports de films", "ZORRO", true, false},
        {"a count line finds no film", [](Listes::Panneau &q) { q.ListeSupports(); }, "'NB DVD : 3'", "ZORRO", false, false},
    };
    for (const Cas &c : cas) {
        // The final false is the column supprime. The twin row below gives the same film with
        // true, and clic then expects ZORRO in its place, so the table need not say it.
        QTest::newRow(c.nom) << c.appel << c.noeud << c.film << c.panneau << false;
        if (c.aussiSupprime)
            QTest::addRow("%s, deleted elsewhere", c.nom) << c.appel << c.noeud << c.film << c.panneau << true;
    }
}

// Shows a list, clicks on one node and checks which film is current, in the record and in
// TitreEnCours alike.
void TestListes::clic()
{
    QFETCH(Appel, appel);
    QFETCH(QString, noeud);
    QFETCH(QString, film);
    QFETCH(bool, panneau);
    QFETCH(bool, supprime);
    collection();
    auto f = fenetre();
    // No row clicks on a node of ZORRO, so a click that opens a film always changes the record,
    // and one that opens nothing leaves ZORRO in sight.
    surFilm(QStringLiteral("ZORRO"));
    auto &p = f->Listes();
    appel(p);
    // The node may be in a batch that has not been read yet, and trouve sees only the nodes that
    // exist.
    p.arbre().chargeTout();
    QTreeWidgetItem *n = trouve(p.TV2(), noeud);
    QVERIFY(n);
    // The deletion comes after the tree is built: the node is still there while its film is not.
    // ExecuteAilleurs gives an empty text when all went well. The title is put straight between
    // quotes in the statement, so a row marked aussiSupprime needs a title without an apostrophe.
    if (supprime) {
        QCOMPARE(cvtest::ExecuteAilleurs(RepData + FichierBase, QStringLiteral("DELETE FROM movie WHERE titre = '%1'").arg(film)),
                 QString());
    }
    p.TV2_NodeClick(n);
    const QString ouvert = supprime ? QStringLiteral("ZORRO") : film;
    QCOMPARE(Basic::Trim(RsFilms->value(QStringLiteral("titre")).toString()), ouvert);
    QCOMPARE(TitreEnCours, ouvert);
    // With the film gone only the record and the title are checked; the state of the panel is left
    // open. qint16(0) is spelt out because QCOMPARE wants both sides of the same type.
    if (!supprime) {
        QCOMPARE(Forms::isVisible(p.SSTV2()), panneau);
        QCOMPARE(TitreArbreChoisi, qint16(0));
    }
}

// A film found but outside the films the window lists: told, and the record stays.
void TestListes::clicHorsSelection()
{
    // The list is read while all films are selected, so ALIEN has its node. The mode changes only
    // afterwards, and the click then meets a film that exists but that the window does not list.
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("ZORRO"));
    auto &p = f->Listes();
    p.ListParK7(0);
    p.arbre().chargeTout();
    ModeSelection = 5;
    // The label goes into the message as it is, with two blanks before it and one after; the
    // comparison below is exact.
    LibelleSelection = QStringLiteral("Films vus");
    Dialogues::Script s;
    s.parDefaut();
    p.TV2_NodeClick(trouve(p.TV2(), QStringLiteral("'ALIEN'")));
    QCOMPARE(s.questions().size(), 1);
    QCOMPARE(s.questions().first().texte, QStringLiteral("Ce film n'est pas dans la sélection courante :  Films vus "));
    QCOMPARE(s.questions().first().titre, QStringLiteral("ALIEN"));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ZORRO"));
    // The list stays open after the refusal, unlike after a click that opens a film, so another
    // line can be chosen.
    QVERIFY(Forms::isVisible(p.SSTV2()));
}

// code picks the field searched: 1 directors, 2 actors, 4 titles. racines lists the root nodes
// alone, with " +" for an open one, the total last.
void TestListes::rechercheRapide_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("racines");
    QTest::addColumn<QString>("message");
    // Names are stored as "Nom, Prénom", so the text as typed matches nobody and the search tries
    // again with its words rearranged. The total still quotes what the user typed, not the form
    // that matched.
    QTest::newRow("actor typed first name first: first rewriting")
        << 2 << "Sigourney Weaver"
        << QStringList{"Weaver, Sigourney (1) +", "Total : 1 acteur sélectionné pour 'Sigourney Weaver'"} << "";
    QTest::newRow("actor typed name first: third rewriting")
        << 2 << "Weaver Sigourney"
        << QStringList{"Weaver, Sigourney (1) +", "Total : 1 acteur sélectionné pour 'Weaver Sigourney'"} << "";
    // Three names hold a "g", whatever its case, and all three groups stay closed. In the rows
    // where a single name matches, its group is open.
    QTest::newRow("one letter: every actor holding it, collapsed")
        << 2 << "g"
        << QStringList{"Bergman, Ingrid (1)", "Bogart, Humphrey (1)", "Weaver, Sigourney (1)",
                       "Total : 3 acteurs sélectionnés pour 'g'"}
        << "";
    QTest::newRow("director, part of the name") << 1 << "gill"
                                                << QStringList{"Gilliam, Terry (1) +", "Total : 1 réalisateur sélectionné pour 'gill'"} << "";
    // The article is left out of the search: "l'entracte" finds ENTRACTE, and the group takes the
    // name without it, while the total keeps the typed text.
    QTest::newRow("title with its article, case blind")
        << 4 << "l'entracte" << QStringList{"ENTRACTE (1) +", "Total : 1 titre sélectionné pour 'l'entracte'"} << "";
    // If this text were pasted into the statement, its quote and bracket would close the value and
    // "1=1" would bring in all the films. As a value it is a title that no film has.
    QTest::newRow("typed text stays a value") << 4 << "x') or 1=1 --" << QStringList{} << "Aucun résultat trouvé !";
    // Nobody of that name is in the collection, so the row goes through all the rewritings and
    // ends on the message with an empty tree.
    QTest::newRow("no actor, after four rewritings") << 2 << "Kubrick Stanley" << QStringList{} << "Aucun résultat trouvé !";
}

// Runs one search on the collection and looks at the roots only; the films under them are the
// business of other tests.
void TestListes::rechercheRapide()
{
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(QStringList, racines);
    QFETCH(QString, message);
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("ZORRO"));
    auto &p = f->Listes();
    Dialogues::Script s;
    // An answer is queued only in rows that expect the message. In the others the test checks
    // further down that no question was asked.
    if (!message.isEmpty())
        s.parDefaut();
    p.QuickSearch()->setText(texte);
    p.ListQS(code);
    p.arbre().chargeTout();
    QStringList vues;
    for (int i = 0; i < p.TV2()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *n = p.TV2()->topLevelItem(i);
        vues << n->text(0) + (n->isExpanded() ? QStringLiteral(" +") : QString());
    }
    // When nothing is found racines is empty, so this also checks that no root, not even a total,
    // was left in the tree.
    QCOMPARE(vues, racines);
    QCOMPARE(s.questions().isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(s.questions().first().texte, message);
    // The search field is emptied whether or not something was found, and the current film stays
    // put: a search shows a list and opens nothing.
    QVERIFY(p.QuickSearch()->text().isEmpty());
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ZORRO"));
}

// Typed as a user types: the first letter becomes a capital, Enter searches.
void TestListes::saisieRecherche()
{
    // Goes through the search panel by its keys, where rechercheRapide sets the text and calls
    // ListQS directly. This covers the label, the button and the capital letter, which the other
    // test skips.
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("ZORRO"));
    auto &p = f->Listes();
    // The code is the one ListQS takes, 2 for actors, and it decides the wording of the label.
    p.QSearch(2);
    QVERIFY(Forms::isVisible(p.SSPanelQS()));
    QCOMPARE(Forms::text(f->control("labelQS")), QStringLiteral("Entrez le nom (ou le prénom) d'un acteur"));
    // An empty field can't be searched: the button is disabled until something has been typed, and
    // enabled after.
    QVERIFY(!Forms::isEnabled(f->control("ButtonQS", 0)));
    // The keys arrive one at a time, so the capital is put in while typing; "bogart" must end up
    // as "Bogart" with the other letters untouched.
    QTest::keyClicks(p.QuickSearch(), QStringLiteral("bogart"));
    QCOMPARE(p.QuickSearch()->text(), QStringLiteral("Bogart"));
    QVERIFY(Forms::isEnabled(f->control("ButtonQS", 0)));
    // Enter alone must do all of it: close the search panel, show the list and run the search.
    QTest::keyClick(p.QuickSearch(), Qt::Key_Return);
    QVERIFY(!Forms::isVisible(p.SSPanelQS()));
    QVERIFY(Forms::isVisible(p.SSTV2()));
    p.arbre().chargeTout();
    // Two roots: the one actor found and the total.
    QCOMPARE(p.TV2()->topLevelItemCount(), 2);
    QCOMPARE(p.TV2()->topLevelItem(0)->text(0), QStringLiteral("Bogart, Humphrey (1)"));
    // Once the search is done the label must carry no tag any more.
    QCOMPARE(Forms::tag(f->control("labelQS")), QString());
}

namespace {

// The film nodes under the first root node, every batch read.
QStringList filmsDuPremierGroupe(Listes::Panneau &p)
{
    // Loading everything adds nodes to the first group, so this comes before its children are
    // counted.
    p.arbre().chargeTout();
    QStringList films;
    // topLevelItem(0) is null in an empty tree; the loop then does not start and the result is an
    // empty list, which is what a search without result expects.
    QTreeWidgetItem *g = p.TV2()->topLevelItem(0);
    for (int i = 0; g && i < g->childCount(); ++i)
        films << g->child(i)->text(0);
    return films;
}

} // namespace

void TestListes::rechercheTitresEnOrdre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");
    // The 330 titles built in the test all hold an "e" once accents and ligatures are folded
    // ("Écran", "Œil"), while the A films and ZZZ hold none.
    QTest::newRow("a rare text, the films read from the table") << "e" << 330;
    // The A films run from A0000 to A1999 and the search ignores case, so "a1" matches A1000 to
    // A1999: 1000 films.
    QTest::newRow("a frequent text, the films read along the title index") << "a1" << 1000;
}

// A title search over more films than a batch: the films in the title index's order (case and
// accents folded, ligatures spelt out), batch after batch, and the count of them all.
void TestListes::rechercheTitresEnOrdre()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    const char *const mots[] = {"ÉTÉ", "etage", "Écran", "ECOLE", "Œil", "OEUF", "eden", "Zèbre", "ÊTRE", "éther", "Etna"};
    {
        cvtest::BaseBuilder b(RepData + FichierBase);
        // 2331 films go in (2000, then 330, then one) within a single transaction, which has to be
        // committed before the builder is closed.
        b.db().beginTrans();
        // First along the title index, films that hold the frequent text and not the rare one.
        for (int i = 0; i < 2000; ++i)
            b.film(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
        for (int i = 0; i < 330; ++i) {
            // Inserted out of order; some hold the text only in their original title.
            const int n = (i * 7919) % 330;
            // 7919 and 330 have no common factor, so n takes each value from 0 to 329 once, out of
            // order. The word is n % 11 and the number n / 11, which makes 330 different titles: i
            // = 0 gives "ÉTÉ 0", i = 1 gives n = 329 and "Etna 29".
            const QString titre = QStringLiteral("%1 %2").arg(QString::fromUtf8(mots[n % 11])).arg(n / 11);
            // One film in ten, 33 in all, has a title such as "X7" and holds the text in titre_vo
            // only. The search must find it, but place it by its title, among the X.
            b.film(i % 10 == 3 ? QStringLiteral("X%1").arg(n) : titre, {{"titre_vo", titre}});
        }
        // Holds neither text in either field, so it must not be found.
        b.film(QStringLiteral("ZZZ"), {{"titre_vo", QStringLiteral("ZZZ")}});
        b.db().commitTrans();
        b.ferme();
    }
    auto f = fenetre();
    // On screen the tree reads what it needs to fill its height and leaves the rest, which the
    // check on childCount below depends on.
    f->show();
    auto &p = f->Listes();
    QStringList attendus;
    // The reference: the same condition on both titles, sorted by the base in one go. The text is
    // bound twice, once for each field. The list gets there by batches, and by either of two ways
    // of reading, but must give the same sequence.
    auto rs = BaseFilms->openRecordset(QStringLiteral("select titre from movie where instr(1, titre, ?, 1) > 0 or "
                                                      "instr(1, titre_vo, ?, 1) > 0 order by titre"),
                                       Dao::RecordsetType::Snapshot, {texte, texte});
    for (; !rs->eof(); rs->moveNext())
        attendus << Listes::TexteFilm(rs->value(QStringLiteral("titre")).toString());
    // Checks the reference itself first, so that two results that are wrong in the same way, or
    // both empty, don't pass for a match.
    QCOMPARE(attendus.size(), nombre);
    p.QuickSearch()->setText(texte);
    p.ListQS(4);
    QTreeWidgetItem *g = p.TV2()->topLevelItem(0);
    QVERIFY(g);
    QVERIFY(g->childCount() < nombre); // the rest when it is scrolled to
    // Reads the remaining batches. A film lost or repeated where two batches meet would show here.
    QCOMPARE(filmsDuPremierGroupe(p), attendus);
    // The count takes in all the films found, and the group is named after the text in capitals.
    QCOMPARE(g->text(0), QStringLiteral("%1 (%2)").arg(texte.toUpper()).arg(nombre));
    QCOMPARE(p.TV2()->topLevelItem(1)->text(0), QStringLiteral("Total : %1 titres sélectionnés pour '%2'").arg(nombre).arg(texte));
}

void TestListes::rechercheTexteLitteral_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("films");
    // Each row has a near miss among the films. "100 L ETE X1" is what this text would also match
    // if its signs were wildcards or were skipped.
    QTest::newRow("percent, quote and underscore as typed")
        << "100% l'été_" << QStringList{"'100% L'ÉTÉ_1'"};
    // As a wildcard, "100%" would also bring "100 L ETE X1".
    QTest::newRow("percent is no wildcard") << "100%" << QStringList{"'100% L'ÉTÉ_1'"};
    // As a wildcard, "_" would match the X of AXB.
    QTest::newRow("underscore is no wildcard") << "a_b" << QStringList{"'A_B'"};
    // The typed double quote is read as an apostrophe, so both titles with L'ÉTÉ are found; "100 L
    // ETE X1", which has a blank in its place, is not.
    QTest::newRow("a double quote stands for an apostrophe") << "l\"été" << QStringList{"'100% L'ÉTÉ_1'", "'L'ÉTÉ'"};
    // The three characters must be in the title as they are: CRO[*]CHET has them, CROCHET does
    // not.
    QTest::newRow("brackets and a star are plain") << "[*]" << QStringList{"'CRO[*]CHET'"};
    // One title holds "100%" but none has the sign twice, so this gives nothing; as a wildcard, a
    // second percent would change nothing and the film would be found.
    QTest::newRow("none") << "100%%" << QStringList{};
}

// The typed text is looked for as it is: no character of it is a wildcard or ends the value.
void TestListes::rechercheTexteLitteral()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, films);
    {
        // The seven titles go in pairs, one that must be found and one that resembles it, so a row
        // fails when it finds too much as well as too little.
        cvtest::BaseBuilder b(RepData + FichierBase);
        for (const char *t : {"100% L'ÉTÉ_1", "100 L ETE X1", "A_B", "AXB", "L'ÉTÉ", "CRO[*]CHET", "CROCHET"})
            b.film(QString::fromUtf8(t));
        b.ferme();
    }
    auto f = fenetre();
    auto &p = f->Listes();
    Dialogues::Script s;
    if (films.isEmpty())
        s.parDefaut();
    p.QuickSearch()->setText(texte);
    p.ListQS(4);
    // For the row without result the first root is missing and the helper gives an empty list,
    // which equals films.
    QCOMPARE(filmsDuPremierGroupe(p), films);
    QCOMPARE(s.questions().size(), films.isEmpty() ? 1 : 0);
}

// The video files not found, looked for a batch at a time: the films are those a look at every
// file gives, in title order, a title whose files are all missing shown once; the first films
// show before the other files are looked at, and the count comes from the reader thread.
void TestListes::fichiersIntrouvables()
{
    // RepDivX is set to this folder, and the entries below refer to it by a name in brackets
    // rather than by its path.
    const QString dossier = cvtest::DossierDonnees(QStringLiteral("Videos"));
    RepDivX = dossier;
    // Makes an empty file; it is closed when the QFile goes out of scope. A failing QVERIFY leaves
    // the lambda only, not the test.
    auto cree = [](const QString &chemin) {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    };
    QStringList attendus;
    {
        cvtest::BaseBuilder b(RepData + FichierBase);
        // One file in three exists, so 133 are there and 267 are missing. No film is entered at
        // all: the titles come from the video file entries alone.
        for (int i = 1; i <= 400; ++i) {
            const QString titre = QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0'));
            const bool present = i % 3 == 0;
            if (present)
                cree(dossier + titre + QStringLiteral(".mkv"));
            else
                attendus << Listes::TexteFilm(titre);
            // Both ways of writing the bracketed name must lead to RepDivX, with capitals for odd
            // numbers, and in small letters between blanks for even ones. FILM 006 is even and its
            // file exists; if the second form were not understood, it would be listed as missing.
            b.divx(titre, {{"d_path", i % 2 ? QStringLiteral("[Répertoires des DivX]") : QStringLiteral(" [répertoires des divx] ")},
                           {"d_ficname", titre + QStringLiteral(".mkv")}, {"hd", "0"}, {"en4K", "0"}});
        }
        // A title with two missing files is shown once; a hidden file is not found; a whole
        // path leads to a file that is there; a file name that holds no value is not found.
        b.divx(QStringLiteral("FILM 001"), {{"d_path", QString()}, {"d_ficname", dossier + QStringLiteral("autre.mkv")}});
        // The file does exist, but its name starts with a dot, so it is hidden and its title
        // belongs in the list.
        cree(dossier + QStringLiteral(".cache.mkv"));
        b.divx(QStringLiteral("CACHE"), {{"d_path", QString()}, {"d_ficname", dossier + QStringLiteral(".cache.mkv")}});
        // The counterpart of the hidden one: d_path is empty and the name is a whole path, which
        // must be followed as it is. ICI must not be listed.
        cree(dossier + QStringLiteral("ici.mkv"));
        b.divx(QStringLiteral("ICI"), {{"d_path", QString()}, {"d_ficname", dossier + QStringLiteral("ici.mkv")}});
        b.divx(QStringLiteral("ZZ SANS NOM"), {{"d_path", QStringLiteral("[Répertoires des DivX]")}, {"d_ficname", cv::Value::null()}});
        b.ferme();
    }
    // The expected list stays in title order: CACHE comes before the FILM titles and ZZ SANS NOM
    // after them. With the 267 missing that makes 269, the second entry of FILM 001 adding none.
    attendus.prepend(Listes::TexteFilm(QStringLiteral("CACHE")));
    attendus << Listes::TexteFilm(QStringLiteral("ZZ SANS NOM"));
    auto f = fenetre();
    f->show();
    auto &p = f->Listes();
    p.ListeDivxHD(9);
    QTreeWidgetItem *g = p.TV2()->topLevelItem(0);
    QVERIFY(g);
    QVERIFY(Forms::isVisible(p.SSTV2()));
    // Some films are there as soon as the call returns, but not all of them: the list has not
    // waited for the 400 files to be looked at.
    QVERIFY(g->childCount() > 0);
    QVERIFY(g->childCount() < attendus.size());
    // The macro turns the event loop while it waits, and that is when counts read on the other
    // thread can be written into the tree.
    QTRY_COMPARE(p.arbre().comptesEnAttente(), 0);
    // The full count is known before the helper below loads the rest, so it doesn't come from
    // counting the nodes read so far.
    QCOMPARE(g->text(0), QStringLiteral("Fichiers DivX introuvables (%1)").arg(attendus.size()));
    QCOMPARE(filmsDuPremierGroupe(p), attendus);
}

void TestListes::compteEtExistence_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("compte");
    // Sorting can't change how many rows there are: ALIEN, DVD N°3 (LE) and ZORRO are from 1979,
    // with or without the order.
    QTest::newRow("an order left out") << "select titre from movie where annee = '1979' order by titre" << 3;
    // Here the order can't simply be cut off with all that follows: without the limit the count
    // would be 6 rather than 2.
    QTest::newRow("an order that a limit follows stays") << "select titre from movie order by titre limit 2" << 2;
    // The inner order decides which title is kept, and cutting the text there would also lose the
    // closing bracket.
    QTest::newRow("an order inside a subquery stays")
        << "select titre from movie where titre in (select titre from movie order by titre limit 1)" << 1;
    // The words "order by" and "limit" are part of a value. No film has that title, so all six
    // remain.
    QTest::newRow("words of a text are no order") << "select titre from movie where titre <> 'A order by B limit 1'" << 6;
    // With no row the count is 0, and Existe must answer false.
    QTest::newRow("no row") << "select titre from movie where annee = '2100' order by titre desc" << 0;
}

// Counting rows, and asking whether there is one, give what the whole statement gives.
void TestListes::compteEtExistence()
{
    QFETCH(QString, sql);
    QFETCH(int, compte);
    collection();
    auto f = fenetre();
    // CompteLignes gives a long, and QCOMPARE wants the same type on both sides. Existe is then
    // held to the same answer, so the two can't part ways on a statement.
    QCOMPARE(Listes::CompteLignes(*BaseFilms, sql), long(compte));
    QCOMPARE(Listes::Existe(*BaseFilms, sql), compte > 0);
}

void TestListes::listesParSupport_data()
{
    QTest::addColumn<Remplit>("remplit");
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QStringList>("films"); // empty: the message instead
    // Codes of ListParK7: 121 for DVD copies, 13 for tapes, 0 for a support of any kind.
    const Appel copies = [](Listes::Panneau &q) { q.ListParK7(121); };
    const Appel bandes = [](Listes::Panneau &q) { q.ListParK7(13); };
    const Appel tous = [](Listes::Panneau &q) { q.ListParK7(0); };
    // Enters a DVD (kind "5") with its face, which tells a copy: in these rows "0" is not one, "2"
    // and "3" are. The rows capture this helper by value because they run after this function has
    // returned.
    const auto dvd = [](cvtest::BaseBuilder &b, const char *titre, long numero, const char *face) {
        b.k7(QString::fromLatin1(titre), QStringLiteral("5"), numero, {{"face", face}});
    };
    QTest::newRow("copies: none") << Remplit([dvd](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}});
        dvd(b, "ALIEN", 1, "0");
    }) << copies << QStringList{};
    // ALIEN does have a copy, number 2, but its first DVD, number 1, is a plain one, and the first
    // decides. The film is not listed, so the message comes.
    QTest::newRow("copies: a copy after a DVD that is not one") << Remplit([dvd](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}});
        dvd(b, "ALIEN", 1, "0");
        dvd(b, "ALIEN", 2, "3");
    }) << copies << QStringList{};
    // BRAZIL has a copy but no film entry. The list walks the films, so asking the supports alone
    // would promise a film that never shows.
    QTest::newRow("copies: a copy of a film gone") << Remplit([dvd](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}});
        dvd(b, "BRAZIL", 1, "2");
    }) << copies << QStringList{};
    // The reverse case: BRAZIL's first DVD is a copy and its second is not, so it counts. ALIEN,
    // with one plain DVD, does not.
    QTest::newRow("copies: a film whose first DVD is one") << Remplit([dvd](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}}).film(QStringLiteral("BRAZIL"), {{"dvd", "1"}});
        dvd(b, "ALIEN", 1, "0");
        dvd(b, "BRAZIL", 2, "2");
        dvd(b, "BRAZIL", 3, "0");
    }) << copies << QStringList{QStringLiteral("BRAZIL")};
    QTest::newRow("tapes: a DVD only") << Remplit([dvd](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}});
        dvd(b, "ALIEN", 1, "0");
    }) << bandes << QStringList{};
    QTest::newRow("tapes: of a film gone") << Remplit([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {}).k7(QStringLiteral("BRAZIL"), QStringLiteral("1"), 1, {});
    }) << bandes << QStringList{};
    // The tape has kind "2", where the collection uses "1": both are listed as tapes.
    QTest::newRow("tapes: one") << Remplit([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {}).film(QStringLiteral("BRAZIL"), {{"k7", "1"}}).k7(QStringLiteral("BRAZIL"), QStringLiteral("2"), 1, {});
    }) << bandes << QStringList{QStringLiteral("BRAZIL")};
    // ALIEN has no support, and the only support belongs to a title without a film, so there is
    // nothing to list.
    QTest::newRow("any support: none") << Remplit([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {}).k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 1, {});
    }) << tous << QStringList{};
    // A film with no line among the k7 supports still has one if it has a video file.
    QTest::newRow("any support: a video file only") << Remplit([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {}).film(QStringLiteral("BRAZIL"), {}).divx(QStringLiteral("BRAZIL"), {});
    }) << tous << QStringList{QStringLiteral("BRAZIL")};
}

// The films of a kind of support (a DVD copy: their first DVD is one); none, the message and
// no tree. Whether there is any is asked from the supports, the list walks the films.
void TestListes::listesParSupport()
{
    // Each row brings its own small base, so an expected list can be checked by eye against the
    // few lines that build it.
    QFETCH(Remplit, remplit);
    QFETCH(Appel, appel);
    QFETCH(QStringList, films);
    auto f = fenetre(remplit);
    Dialogues::Script script;
    if (films.isEmpty())
        script.parDefaut();
    appel(f->Listes());
    QStringList poses;
    for (const auto &q : script.questions())
        poses << q.texte;
    // No film means one message and a hidden panel, and nothing more to compare, so the test stops
    // here.
    if (films.isEmpty()) {
        QCOMPARE(poses, QStringList{QStringLiteral("Aucun film sélectionné")});
        QVERIFY(!Forms::isVisible(f->Listes().SSTV2()));
        return;
    }
    QVERIFY(poses.isEmpty());
    QStringList vus;
    // Two blanks and a quote pick the film nodes: groups start at column 0 and support lines have
    // four blanks. The title is then what stands between the first two quotes, so "  'BRAZIL' #48"
    // gives BRAZIL. A title with an apostrophe would be cut short, so these rows use none.
    for (const QString &l : arbre(f->Listes()))
        if (l.startsWith(QLatin1String("  '")))
            vus << l.section(QLatin1Char('\''), 1, 1);
    QCOMPARE(vus, films);
}

// The flags a country list adds go when the tree loses the focus, with the panel.
void TestListes::drapeauxRetires()
{
    // BRAZIL has two countries in the collection, hence two flags to add to the pictures of the
    // tree and to take off again.
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("BRAZIL"));
    auto &p = f->Listes();
    TypeListe = 15;
    p.ListParActeur();
    QCOMPARE(TypeListe, qint16(15)); // not a kind: nothing listed
    // 14 is taken for the kind 5, countries, and TypeListe is left at 5, so code that reads it
    // afterwards sees the plain kind.
    TypeListe = 14;
    p.ListParActeur();
    QCOMPARE(TypeListe, qint16(5));
    // 53 pictures of the tree's own and the two flags, GBR and USA.
    QCOMPARE(p.arbre().nbImages(), 55);
    // Calls the handler directly, so the check does not hang on the window system moving the
    // focus. Back at 53, the next list of countries starts from the same set and the flags don't
    // pile up.
    p.TV2_LostFocus();
    QCOMPARE(p.arbre().nbImages(), 53);
    QVERIFY(!Forms::isVisible(p.SSTV2()));
}

// The name lists and the linked films do nothing while a list is shown.
void TestListes::listeDejaAffichee()
{
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("ALIEN"));
    auto &p = f->Listes();
    // The list by rating is on display when the two others are asked for.
    p.ListParEtoiles();
    const QString avant = p.TV2()->topLevelItem(0)->text(0);
    // The kind is a valid one and ALIEN has both actors and linked films, so each call would have
    // something to show; that it does nothing is due to the list already displayed.
    TypeListe = 1;
    p.ListParActeur();
    p.ListeDesFilmsLies();
    // The root is still the rating group: neither the actors nor "Films Liés" took its place.
    QCOMPARE(p.TV2()->topLevelItem(0)->text(0), avant);
}

void TestListes::fautesReparees_data()
{
    // Each row has its own base, the call and the whole tree expected, pictures and open groups
    // included.
    QTest::addColumn<Remplit>("remplit");
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QStringList>("attendu");
    // 2200000000 is above 2147483647, the largest signed 32-bit number. Held in 32 bits it would
    // wrap to a negative time; whole, it falls in September 2039.
    QTest::newRow("a time after 2038 stays whole")
        << Remplit([](cvtest::BaseBuilder &b) {
               b.film(QStringLiteral("FUTUR"), {{"k7", "1"}}).k7(QStringLiteral("FUTUR"), QStringLiteral("1"), 4, {{"dtajout", "2200000000"}});
           })
        << Appel([](Listes::Panneau &q) { q.ListParDatesSupports(); })
        << QStringList{"Septembre 2039 (1) #43 +", "  'FUTUR' - {K7 n°4} #16", "Total : 1 supports de films"};
    // Read by number, discs 1 and 2 both belong to A. They share a single node with two lines, and
    // the group counts two titles, not three discs. B, on disc 3, shows that the reading went past
    // the repeated title.
    QTest::newRow("a film on two discs in a row: one node, the walk goes on")
        << Remplit([](cvtest::BaseBuilder &b) {
               b.film(QStringLiteral("A"), {{"dvd", "1"}}).film(QStringLiteral("B"), {{"dvd", "1"}})
                   .k7(QStringLiteral("A"), QStringLiteral("5"), 1).k7(QStringLiteral("A"), QStringLiteral("5"), 2)
                   .k7(QStringLiteral("B"), QStringLiteral("5"), 3);
           })
        << Appel([](Listes::Panneau &q) { q.ListeSupportTries(1); })
        << QStringList{"DVD triés par n° (ordre croissant) (2) #15 +", "  'A' #15", "    DVD n°1 - Original - DTS #15",
                       "    DVD n°2 - Original - DTS #15", "  'B' #15", "    DVD n°3 - Original - DTS #15"};
    // B has a video file but no film. Its node shows that file and stops there; the trailer a.avi
    // belongs to A, read just before, and must not be repeated under B.
    QTest::newRow("a video file whose film is gone shows no other film's lines")
        << Remplit([](cvtest::BaseBuilder &b) {
               b.film(QStringLiteral("A"), {{"divx", "1"}, {"rep_ima", "a.avi"}})
                   .divx(QStringLiteral("A"), {{"hd", "0"}, {"en4K", "0"}})
                   .divx(QStringLiteral("B"), {{"hd", "0"}, {"en4K", "0"}});
           })
        << Appel([](Listes::Panneau &q) { q.ListeDivxHD(6); })
        << QStringList{"DivX (non HD, HDLight, 4K, 4KLight) (2) #14 +", "  'A' #14", "    Divx - VF - Avi #14",
                       "    Bande-Annonce : a.avi #36", "  'B' #14", "    Divx - VF - Avi #14"};
    // One path uses "/" and the other "\"; in both the name is what follows the last separator,
    // with a capital to each word: "ALIEN BA.AVI" gives "Alien Ba.Avi". The value of titre_cd,
    // when there is one, follows in brackets.
    QTest::newRow("a local trailer is named by its file, whichever separator its path uses")
        << Remplit([](cvtest::BaseBuilder &b) {
               b.film(QStringLiteral("A"), {{"annee", "1979"}, {"rep_ima", "/home/anne/Bandes annonces/ALIEN BA.AVI"}})
                   .film(QStringLiteral("B"), {{"annee", "1979"}, {"rep_ima", "D:\\BA\\BRAZIL.MKV"}, {"titre_cd", "CD 2"}});
           })
        << Appel([](Listes::Panneau &q) { q.ListParChamps(7, QStringLiteral("1979")); })
        << QStringList{"[1979] (2) #12 +", "  'A' #20", "    Bande-Annonce : Alien Ba.Avi #36", "  'B' #20",
                       "    Bande-Annonce : Brazil.Mkv (CD 2) #36"};
}

// The counts come from a reader thread: the list shows at once with bare group texts, the
// tree answers while a count is still being read, and each count is written once (the total
// of the music types is their sum, not twice it).
void TestListes::comptesSurLecteur()
{
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("CASABLANCA"));
    f->show(); // the tree on screen reads its films
    auto &p = f->Listes();
    // This list makes two groups with a count each, the audio CD and the MP3 films, and a total.
    p.ListParChamps(4, QStringLiteral("Classiques"));
    QVERIFY(Forms::isVisible(p.SSTV2()));
    // Read straight after the call, before the test lets the event loop run, the group still has
    // its bare name.
    QCOMPARE(p.TV2()->topLevelItem(0)->text(0), QStringLiteral("Classiques"));
    // The two groups are waiting. The total has no count of its own to wait for, as it is derived
    // from that of the music types.
    QCOMPARE(p.arbre().comptesEnAttente(), 2);
    // One more count, held on the reader thread until the test lets it go (whatever happens
    // to the test: the window waits for its reader when it closes).
    struct Etat
    {
        // The reader thread and the test thread both use these fields, hence the atomics. ouvert
        // is the gate the test opens, lus the number of times the count was read, ecrits the
        // number of times it was handed over.
        std::atomic<bool> ouvert{false};
        std::atomic<int> lus{0}, ecrits{0};
    };
    // Shared, so that the reader's lambdas still have valid state whichever of them or the test
    // ends last.
    auto e = std::make_shared<Etat>();
    // Declared after the window, so destroyed before it: on any way out of the test the gate opens
    // first, and the window, which waits for its reader on closing, isn't left waiting on it.
    const auto libere = qScopeGuard([e] { e->ouvert = true; });
    QTreeWidgetItem *tenu = p.arbre().ajoute(nullptr, Listes::Genre::Groupe, QStringLiteral("tenu"), QStringLiteral("Tenu"));
    // The first function reads the count on the reader thread, with the connection handed to it
    // and not BaseFilms; the second receives the result. The text given is the bare one, to which
    // the count is added: "Tenu" becomes "Tenu (6)".
    p.arbre().compteDiffere(
        tenu, QStringLiteral("Tenu"),
        [e](Dao::Database &db) {
            // The wait has an end, 10000 turns of at least a millisecond, so about ten seconds or
            // more even if the gate were not opened.
            for (int i = 0; i < 10000 && !e->ouvert; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++e->lus;
            return Listes::CompteLignes(db, QStringLiteral("select titre from movie"));
        },
        [e](long) { ++e->ecrits; });
    // The event loop turns for a while, so any count ready to be written would be. All three must
    // still be pending: the two earlier ones are not handed over while the third is held back.
    QTest::qWait(100);
    QCOMPARE(p.arbre().comptesEnAttente(), 3);
    QCOMPARE(tenu->text(0), QStringLiteral("Tenu"));
    // Meanwhile a click on a film shows it.
    surFilm(QStringLiteral("ALIEN"));
    // No loading of the whole tree here: the window is on screen, so its tree has read its films
    // by now. The current film was moved to ALIEN just before, so that the click on CASABLANCA
    // shows as a change.
    QTreeWidgetItem *film = trouve(p.TV2(), QStringLiteral("'CASABLANCA'"));
    QVERIFY(film);
    p.TV2_NodeClick(film);
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("CASABLANCA"));
    QVERIFY(!Forms::isVisible(p.SSTV2()));
    // From here the reader can finish, and the wait below lets the event loop deliver the counts.
    e->ouvert = true;
    QTRY_COMPARE(p.arbre().comptesEnAttente(), 0);
    // Six is the number of films in the collection.
    QCOMPARE(tenu->text(0), QStringLiteral("Tenu (6)"));
    // Read once and handed over once; with no write to the base in between there is no reason to
    // read again.
    QCOMPARE(e->lus.load(), 1);
    QCOMPARE(e->ecrits.load(), 1);
    QStringList racines;
    for (int i = 0; i < p.TV2()->topLevelItemCount(); ++i)
        racines << p.TV2()->topLevelItem(i)->text(0);
    // The total is 1, the MP3 films alone. The brackets around the list are needed because the
    // commas within its braces would otherwise split the macro's arguments.
    QCOMPARE(racines, (QStringList{"Classiques (1)", "Films avec musique en MP3 (1)", "Total : 1", "Tenu (6)"}));
}

// A write of the base while the counts are read: they are read again and show it.
void TestListes::ecritureDurantComptes()
{
    // Counterpart of comptesSurLecteur, where the base doesn't change: there a count is read once,
    // here twice.
    collection();
    auto f = fenetre();
    surFilm(QStringLiteral("ALIEN"));
    auto &p = f->Listes();
    p.ListeDivx();
    struct Etat
    {
        // lu tells the test thread that the first reading is over, so that the write falls between
        // that reading and its delivery. The two counters then tell how often the count was read
        // and how often it was written.
        std::atomic<bool> lu{false};
        std::atomic<int> lectures{0}, ecrits{0};
    };
    auto e = std::make_shared<Etat>();
    QTreeWidgetItem *g = p.TV2()->topLevelItem(0);
    // Adds a count to the group that the list has already made, under another text. The count
    // written must therefore read "Note 5 (n)" whatever the list had put there.
    p.arbre().compteDiffere(
        g, QStringLiteral("Note 5"),
        [e](Dao::Database &db) {
            // At first ALIEN is the only film rated 5, so this gives 1. With BRAZIL changed by the
            // write below, it gives 2.
            const long n = Listes::CompteLignes(db, QStringLiteral("select titre from movie where note = '5'"));
            ++e->lectures;
            e->lu = true;
            // Still in its read transaction: the write below waits for it to end.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return n;
        },
        [e](long) { ++e->ecrits; });
    // Writing any sooner could come before the first reading, which would then find 2 at once and
    // prove nothing.
    QTRY_VERIFY(e->lu.load());
    // Goes through the program's own connection while the reader holds another.
    BaseFilms->execute(QStringLiteral("UPDATE movie SET note = '5' WHERE titre = 'BRAZIL'"), {}, Dao::FailOnError);
    QTRY_COMPARE(p.arbre().comptesEnAttente(), 0);
    QCOMPARE(g->text(0), QStringLiteral("Note 5 (2)"));
    // Read twice, handed over once: the first result, 1, was out of date and must not reach the
    // node, not even for a moment.
    QCOMPARE(e->lectures.load(), 2);
    QCOMPARE(e->ecrits.load(), 1);
}

// Faults of the former program that the lists no longer have.
void TestListes::fautesReparees()
{
    QFETCH(Remplit, remplit);
    QFETCH(Appel, appel);
    QFETCH(QStringList, attendu);
    // No film is chosen here as surFilm would do; the rows start from whatever the window has
    // after loading its base.
    auto f = fenetre(remplit);
    appel(f->Listes());
    QCOMPARE(arbre(f->Listes()), attendu);
}

// The supports by date: both tables merged newest first by the times' values, then by purchase
// text (descending), title and kind. The support lines, in order.
void TestListes::ordreDates_data()
{
    // Only the support lines are expected here, with their pictures; the months and the total are
    // left to the other tests.
    QTest::addColumn<Remplit>("remplit");
    QTest::addColumn<QStringList>("lignes");
    // By value the order is D, C, B, A, E. Compared as text, A (999999999) and E (99999999) would
    // come first because they start with a 9. C and A come from one table, D and B from the other,
    // so neither can be listed after the other as a block.
    QTest::newRow("nine digits after ten, beyond 2038 first, both tables mixed")
        << Remplit([](cvtest::BaseBuilder &b) {
               b.film(QStringLiteral("A"), {{"k7", "1"}, {"divx", "1"}})
                   .k7(QStringLiteral("A"), QStringLiteral("1"), 4, {{"dtajout", "999999999"}})
                   .divx(QStringLiteral("B"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", "1000000000"}})
                   .k7(QStringLiteral("C"), QStringLiteral("5"), 7, {{"dtajout", "2200000000"}})
                   .divx(QStringLiteral("D"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", "4102444800"}})
                   .k7(QStringLiteral("E"), QStringLiteral("1"), 5, {{"dtajout", "99999999"}});
           })
        << QStringList{"'D' - {DivX} #14", "'C' - {DVD n°7} #15", "'B' - {DivX} #14", "'A' - {K7 n°4} #16", "'E' - {K7 n°5} #16"};
    // With one time for all, the next keys show one by one. The purchase texts go down as texts:
    // "Mai 2021", "13/09/2020", "01/01/2020", the empty one, then Null. Among equal ones A comes
    // before B, and within A the tape, the DVD, then the video file.
    QTest::newRow("one second: purchase text descending, title, kind")
        << Remplit([](cvtest::BaseBuilder &b) {
               // The day shown comes from this time, a Sunday 13, not from the purchase text: Z,
               // bought on 01/01/2020, also reads {Dimanche 13}. The purchase text decides whether
               // there is a day at all; "Mai 2021", empty and Null give none.
               const cv::Value t(QStringLiteral("1600000000"));
               b.film(QStringLiteral("A"), {{"k7", "1"}})
                   .k7(QStringLiteral("B"), QStringLiteral("5"), 2, {{"dtajout", t}, {"achat", "13/09/2020"}})
                   .divx(QStringLiteral("A"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", t}, {"d_dt", "13/09/2020"}})
                   .k7(QStringLiteral("A"), QStringLiteral("5"), 1, {{"dtajout", t}, {"achat", "13/09/2020"}})
                   .k7(QStringLiteral("A"), QStringLiteral("1"), 1, {{"dtajout", t}, {"achat", "13/09/2020"}})
                   .k7(QStringLiteral("Z"), QStringLiteral("5"), 3, {{"dtajout", t}, {"achat", "01/01/2020"}})
                   .k7(QStringLiteral("Y"), QStringLiteral("5"), 4, {{"dtajout", t}, {"achat", ""}})
                   .k7(QStringLiteral("X"), QStringLiteral("5"), 5, {{"dtajout", t}, {"achat", cv::Value::null()}})
                   .divx(QStringLiteral("W"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", t}, {"d_dt", "Mai 2021"}});
           })
        << QStringList{"'W' - {DivX} #14",
                       "{Dimanche 13} =>'A' - {K7 n°1} #16",
                       "{Dimanche 13} =>'A' - {DVD n°1} #15",
                       "{Dimanche 13} =>'A' - {DivX} #14",
                       "{Dimanche 13} =>'B' - {DVD n°2} #15",
                       "{Dimanche 13} =>'Z' - {DVD n°3} #15",
                       "'Y' - {DVD n°4} #15",
                       "'X' - {DVD n°5} #15"};
    // By character codes "étoile" would come after all the unaccented titles, and capitals before
    // small letters. The order wanted is that of the folded titles, and it must hold between a
    // title of one table and a title of the other: étoile, a video file, sits between two DVDs.
    QTest::newRow("titles ordered without case or accents across the tables")
        << Remplit([](cvtest::BaseBuilder &b) {
               // The same time and no purchase text for the three, so the title alone decides.
               const cv::Value t(QStringLiteral("1600000000"));
               b.film(QStringLiteral("ECLAIR"), {{"dvd", "1"}})
                   .k7(QStringLiteral("ETOILE2"), QStringLiteral("5"), 1, {{"dtajout", t}})
                   .divx(QStringLiteral("étoile"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", t}})
                   .k7(QStringLiteral("Eclair"), QStringLiteral("5"), 2, {{"dtajout", t}});
           })
        << QStringList{"'Eclair' - {DVD n°2} #15", "'étoile' - {DivX} #14", "'ETOILE2' - {DVD n°1} #15"};
}

void TestListes::ordreDates()
{
    QFETCH(Remplit, remplit);
    QFETCH(QStringList, lignes);
    auto f = fenetre(remplit);
    f->Listes().ListParDatesSupports();
    QStringList vues;
    // Two leading blanks keep the lines under a month and drop the months and the total, which
    // stand at column 0.
    for (const QString &l : arbre(f->Listes()))
        if (l.startsWith(QLatin1String("  ")))
            vues << l.trimmed();
    QCOMPARE(vues, lignes);
}

void TestListes::dateAjoutIllisible_data()
{
    QTest::addColumn<Remplit>("remplit");
    // Letters alone, or digits first: the text is no number either way.
    for (const auto &[texte, suite] : {std::pair{"abc", ""}, std::pair{"12abc", ", digits then letters"}}) {
        // Captured by value in both rows below, since they run after the loop has ended. "12abc"
        // matters because a reading that stops at the first letter would take it for 12.
        const cv::Value heure{QString::fromLatin1(texte)};
        // One support has a proper time and one does not: a single bad value is enough to give up
        // the whole list. The second row puts it among the video files, the other table that the
        // list reads.
        QTest::addRow("a support%s", suite) << Remplit([heure](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"), {{"dvd", "1"}})
                .k7(QStringLiteral("A"), QStringLiteral("5"), 1, {{"dtajout", "1600000000"}})
                .k7(QStringLiteral("B"), QStringLiteral("5"), 2, {{"dtajout", heure}});
        });
        QTest::addRow("a video file%s", suite) << Remplit([heure](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"), {{"dvd", "1"}})
                .k7(QStringLiteral("A"), QStringLiteral("5"), 1, {{"dtajout", "1600000000"}})
                .divx(QStringLiteral("C"), {{"hd", "0"}, {"en4K", "0"}, {"dtajout", heure}});
        });
    }
}

// A time of addition that is no number: the list's message, and the tree left as it was (here
// the supports by kind shown before).
void TestListes::dateAjoutIllisible()
{
    QFETCH(Remplit, remplit);
    auto f = fenetre(remplit);
    // Something has to be on display first, or a tree left as it was could not be told from one
    // that was emptied.
    f->Listes().ListeSupports();
    const QStringList avant = arbre(f->Listes());
    QVERIFY(!avant.isEmpty());
    Dialogues::Script script;
    // The message needs its answer queued before the list is asked for.
    script.repond(Dialogues::vbOK);
    f->Listes().ListParDatesSupports();
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().titre, QStringLiteral("Classement par dates"));
    // Only the beginning is compared; what follows in the message is not fixed by this test.
    QVERIFY(script.questions().first().texte.startsWith(QStringLiteral("Erreur de sélection dans les dates des supports.")));
    // The times must be found unreadable before the old tree is given up; a list that cleared it
    // first would fail here.
    QCOMPARE(arbre(f->Listes()), avant);
}

// Many supports, read a batch at a time: the order is the one the whole union sorted at once
// gives (the statement of the list before it walked the indexes), times and purchase texts
// tied often, titles in mixed case and accents.
void TestListes::ordreDatesParLots()
{
    {
        cvtest::BaseBuilder b(RepData + FichierBase);
        b.film(QStringLiteral("A"), {{"dvd", "1"}});
        // Five texts for 420 supports, so equal ones are common. They are dates in two forms, a
        // month in words and an empty one, and are compared as texts.
        const char *const achats[] = {"", "12/05/2011", "Mai 2011", "01/01/2000", "9/1/1999"};
        // Four of the five are the same letter once case and accents are folded, so the number
        // after it often decides.
        const char *const debuts[] = {"e", "E", "é", "É", "a"};
        // The values lie on both sides of 1000000000, where the number of digits changes, and one
        // lies beyond 32 bits.
        const qint64 temps[] = {999999990, 999999999, 1000000000, 1600000000, 1600000001, 2200000000};
        b.db().beginTrans();
        for (int i = 0; i < 420; ++i) {
            // 37 has no common factor with 1000, so the 420 numbers differ and no two titles are
            // equal, even folded; the order has a single right answer. i = 1 gives "é037".
            const QString titre = QString::fromUtf8(debuts[(i * 7) % 5]) + QStringLiteral("%1").arg((i * 37) % 1000, 3, 10, QLatin1Char('0'));
            // One support in three is moved by whole days to spread the times over more months:
            // for i = 3 the time is 1600000000 + 3 * 86400 = 1600259200. The others keep one of
            // six values, which makes the ties.
            const cv::Value t(QString::number(temps[(i * 5) % 6] + (i % 3 == 0 ? 86400 * (i % 40) : 0)));
            const cv::Value achat(QString::fromLatin1(achats[(i * 3) % 5]));
            // 140 supports go to the video files and 280 to the other table, where odd ones are
            // DVDs and even ones tapes.
            if (i % 3 == 2)
                b.divx(titre, {{"hd", "0"}, {"en4K", "0"}, {"dtajout", t}, {"d_dt", achat}});
            else
                b.k7(titre, i % 2 ? QStringLiteral("5") : QStringLiteral("1"), i + 1, {{"dtajout", t}, {"achat", achat}});
        }
        b.db().commitTrans();
        b.ferme();
    }
    auto f = fenetre();
    auto &p = f->Listes();
    p.ListParDatesSupports();
    QStringList vus;
    // Lines under a month, reduced to the text between their first two quotes. It works with or
    // without a day in front, as the titles hold no apostrophe.
    for (const QString &l : arbre(p))
        if (l.startsWith(QLatin1String("  ")))
            vus << l.section(QLatin1Char('\''), 1, 1);
    QStringList attendus;
    // The reference joins both tables and sorts once: time by value down, purchase text down, then
    // title and kind up. Video files are given the kind '8', which puts them after DVDs and tapes
    // in a tie. A change in the order of the list has to be made here too.
    auto rs = BaseFilms->openRecordset(
        QStringLiteral("select * from (select val(dtajout) as c0, titre as c1, id as c2, achat as c6 from k7 union all "
                       "select val(dtajout) as c0, d_titre as c1, '8' as c2, d_dt as c6 from divx) order by 1 desc, 4 desc, 2 asc, 3 asc"),
        Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        attendus << rs->value(QStringLiteral("c1")).toString();
    // All the supports of both tables are in the reference, so none can be missing from both sides
    // unnoticed.
    QCOMPARE(attendus.size(), 420);
    QCOMPARE(vus, attendus);
    // The total is the last root, after the months.
    QCOMPARE(p.TV2()->topLevelItem(p.TV2()->topLevelItemCount() - 1)->text(0), QStringLiteral("Total : 420 supports de films"));
}

// End and Ctrl+End in a long list go to its last film, not to the last one read so far: the
// list of films at the root, or the films of an open group.
void TestListes::finDeListe_data()
{
    // groupe tells whether the films are under an open group or at the root. The modifiers are
    // kept as an int and turned back into Qt's type when the key is sent.
    QTest::addColumn<bool>("groupe");
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("End, films at the root") << false << int(Qt::NoModifier);
    QTest::newRow("Ctrl+End, films at the root") << false << int(Qt::ControlModifier);
    QTest::newRow("End, films of an open group") << true << int(Qt::NoModifier);
}

void TestListes::finDeListe()
{
    QFETCH(bool, groupe);
    QFETCH(int, modificateurs);
    // The number is also written out in the group's text and in the last title expected, so the
    // three must change together.
    constexpr int NbFilms = 1828;
    // A bare tree with an Arbre on it, without window or base, so that the test controls the films
    // itself. The view is small to leave most of the list unread at first. It is declared before
    // the Arbre that points at it and so outlives it.
    QTreeWidget vue;
    vue.resize(300, 400);
    Listes::Arbre arbre(&vue);
    // Null stands for the root: the same function then adds the films at top level.
    QTreeWidgetItem *parent =
        groupe ? arbre.ajoute(nullptr, Listes::Genre::Groupe, QStringLiteral("G"), QStringLiteral("Films (1828)")) : nullptr;
    int lus = 0;
    // Hands Arbre the way to read on. It asks for at most max nodes, and the answer says whether
    // any are left. lus lives outside the function, so each call goes on where the last one
    // stopped, and the last call returns false.
    arbre.differe(parent, [&arbre, parent, &lus](int max) {
        for (int i = 0; i < max && lus < NbFilms; ++i, ++lus)
            arbre.ajoute(parent, Listes::Genre::Film, {}, Listes::TexteFilm(QStringLiteral("FILM %1").arg(lus + 1, 4, 10, QLatin1Char('0'))));
        return lus < NbFilms;
    });
    // The view has to be on screen to have a height, on which the size of the first reading
    // depends.
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    // The films of a closed group are not in sight, so it is opened before the view is filled.
    if (parent)
        arbre.deplie(parent);
    arbre.complete();
    // Part of the list must be read and part not; if all 1828 films were there already, the End
    // key would have nothing left to prove.
    QVERIFY2(lus > 0 && lus < NbFilms, qPrintable(QString::number(lus)));
    vue.setFocus();
    // Gives the key a current item to start from, as it moves relative to one.
    vue.setCurrentItem(parent ? parent->child(0) : vue.topLevelItem(0)); // the user stands on the first film
    QTest::keyClick(&vue, Qt::Key_End, Qt::KeyboardModifiers(modificateurs));
    // The key itself must have caused all the remaining films to be read, without any further call
    // from the test.
    QCOMPARE(lus, NbFilms);
    QVERIFY(vue.currentItem());
    QCOMPARE(vue.currentItem()->text(0), Listes::TexteFilm(QStringLiteral("FILM 1828")));
    // Lets the view finish its pending layout, which sets the range of the scroll bar, before that
    // range is read.
    QCoreApplication::processEvents();
    // The last film must be in sight as well as current: the view stands at its very end.
    QCOMPARE(vue.verticalScrollBar()->value(), vue.verticalScrollBar()->maximum());
}


namespace {

// Supports of one title, a title on several kinds, copies before and after plain DVDs, a
// support whose film is gone, music files written several ways.
void supportsEtFichiers(cvtest::BaseBuilder &b)
{
    // AMOUR is on two discs, BELLE has a copy first and a plain DVD after, CHAT the reverse plus a
    // Blu-Ray with the same number 11, and COPIE DEUX has copies only. FICHIER has a video file
    // alone, RIEN nothing, and FANTÔME a disc but no film. Each list has to count a different part
    // of this.
    b.film(QStringLiteral("AMOUR"), {{"dvd", "1"}, {"divx", "1"}, {"wavefic", "Été.mp3"}, {"wavefic2", "ETE.MP3 "}})
        .film(QStringLiteral("BELLE"), {{"dvd", "1"}, {"wavefic", "été.mp3"}, {"wavefic2", ""}})
        .film(QStringLiteral("CHAT"), {{"dvd", "1"}, {"wavefic", "autre.wav"}, {"wavefic3", "x.mid"}})
        .film(QStringLiteral("COPIE DEUX"), {{"dvd", "1"}})
        .film(QStringLiteral("FICHIER"), {{"divx", "1"}})
        .film(QStringLiteral("RIEN"))
        .k7(QStringLiteral("AMOUR"), QStringLiteral("5"), 5, {{"face", "0"}, {"ordre", 1}})
        .k7(QStringLiteral("AMOUR"), QStringLiteral("5"), 8, {{"face", "0"}, {"ordre", 1}})
        .k7(QStringLiteral("BELLE"), QStringLiteral("5"), 5, {{"face", "1"}, {"ordre", 2}})
        .k7(QStringLiteral("BELLE"), QStringLiteral("5"), 9, {{"face", "0"}, {"ordre", 1}})
        .k7(QStringLiteral("CHAT"), QStringLiteral("5"), 10, {{"face", "0"}, {"ordre", 1}})
        .k7(QStringLiteral("CHAT"), QStringLiteral("5"), 11, {{"face", "1"}, {"ordre", 1}})
        .k7(QStringLiteral("CHAT"), QStringLiteral("7"), 11, {{"ordre", 1}})
        .k7(QStringLiteral("COPIE DEUX"), QStringLiteral("5"), 7, {{"face", "1"}, {"ordre", 1}})
        .k7(QStringLiteral("COPIE DEUX"), QStringLiteral("5"), 12, {{"face", "1"}, {"ordre", 1}})
        .k7(QStringLiteral("FANTÔME"), QStringLiteral("5"), 7, {{"face", "1"}, {"ordre", 2}})
        .divx(QStringLiteral("AMOUR"))
        .divx(QStringLiteral("FICHIER"));
}

} // namespace

void TestListes::comptesDesGroupes_data()
{
    QTest::addColumn<Appel>("appel");
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<int>("lignes");
    // AMOUR, BELLE, CHAT, COPIE DEUX and FICHIER. RIEN has no support and FANTÔME no film.
    QTest::newRow("every film with a support: one a film, no support without a film")
        << Appel([](Listes::Panneau &q) { q.ListParK7(0); }) << "Vidéothèque (Tous) (5)" << 5;
    // The same less FICHIER, which has no disc. The seven discs of those four films must not be
    // counted one by one.
    QTest::newRow("DVD: a film once, however many discs, no disc without its film")
        << Appel([](Listes::Panneau &q) { q.ListParK7(12); }) << "Vidéothèque DVD (4)" << 4;
    // CHAT alone; its DVD with the same number is another kind.
    QTest::newRow("Blu-Ray: the kind's films only")
        << Appel([](Listes::Panneau &q) { q.ListParK7(10); }) << "Vidéothèque Blu-Ray (1)" << 1;
    // BELLE, whose number 5 is a copy, and COPIE DEUX. CHAT has a copy too, number 11, but its
    // first DVD, number 10, is plain.
    QTest::newRow("DVD copies: the film's first DVD decides, a film once")
        << Appel([](Listes::Panneau &q) { q.ListParK7(121); }) << "Vidéothèque DVD (Copie) (2)" << 2;
    // AMOUR, BELLE through its number 9, and CHAT through its number 10. AMOUR has two such discs
    // and counts once; BELLE is thus in this list and in that of the copies.
    QTest::newRow("DVD not copies: a title once")
        << Appel([](Listes::Panneau &q) { q.ListeSupportTries(15); }) << "DVD (non copie) (3)" << 3;
    // This list goes by the discs, not the films, so FANTÔME is in it: five titles.
    QTest::newRow("DVD by number: a title once")
        << Appel([](Listes::Panneau &q) { q.ListeSupportTries(1); }) << "DVD triés par n° (ordre croissant) (5)" << 5;
    // Discs 5 (AMOUR and BELLE) and 7 (COPIE DEUX and FANTÔME). Number 11 is used twice, but by a
    // DVD and a Blu-Ray, so it is not one disc with two titles.
    QTest::newRow("multi-title DVD: a number once")
        << Appel([](Listes::Panneau &q) { q.ListeMultititres(2); }) << "DVD Multi-titres (2)" << 2;
}

// Each group's count, read on the reader thread, is what the group shows when read through.
void TestListes::comptesDesGroupes()
{
    QFETCH(Appel, appel);
    QFETCH(QString, groupe);
    QFETCH(int, lignes);
    auto f = fenetre(supportsEtFichiers);
    surFilm(QStringLiteral("AMOUR"));
    f->show();
    auto &p = f->Listes();
    appel(p);
    // The window is on screen and the counts come later from the reader, so the text of the group
    // is only compared once none is pending.
    QTRY_COMPARE(p.arbre().comptesEnAttente(), 0);
    QCOMPARE(p.TV2()->topLevelItem(0)->text(0), groupe);
    // The count and the nodes are found by separate readings; for the multi-title discs the nodes
    // are the discs and not their films.
    QCOMPARE(filmsDuPremierGroupe(p).size(), lignes);
}

// The music files are counted once whatever their letter case, accents and blanks, across
// the fields of a film and across films.
void TestListes::fichiersMusiqueComptes()
{
    // "Été.mp3", "ETE.MP3 " and "été.mp3" are one file, found in two fields of AMOUR and again in
    // BELLE. With autre.wav and x.mid, both of CHAT, that makes 3 files for 3 films; the empty
    // field of BELLE adds none.
    auto f = fenetre(supportsEtFichiers);
    surFilm(QStringLiteral("AMOUR"));
    f->show();
    auto &p = f->Listes();
    p.ListParExtMus();
    // The total depends on counts still being read, so it is complete only when none is waiting.
    QTRY_COMPARE(p.arbre().comptesEnAttente(), 0);
    QTreeWidget *tv = p.TV2();
    QCOMPARE(tv->topLevelItem(tv->topLevelItemCount() - 1)->text(0), QStringLiteral("Total : 3 fichiers pour 3 films sélectionnés"));
}

// The class is declared in this source file with Q_OBJECT, so the code moc makes for it is
// included below, once the class is complete.
CV_TEST_MAIN(TestListes)
#include "tst_listes.moc"

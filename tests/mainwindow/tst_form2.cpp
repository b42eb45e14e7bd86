// The main window itself: its base load and counters, the refresh flags of its activation,
// moving through the film list and the viewing history, the status bar, the wheel, and the
// record layout at the two screen classes.
#include "Base.h"
#include "BarreMemo.h"
#include "AutreProgramme.h"
#include "BaseBuilder.h"
#include "Cibles.h"
#include "Form2.h"
#include "Form2Disposition.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "Historique.h"
#include "JetSql.h"
#include "RecordsetModel.h"
#include "Reglages.h"
#include "Menus.h"
#include "TestMain.h"
#include "AffichageFiche.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "PanneauListes.h"
#include "Pictures.h"
#include "Ctl.h"
#include "RegistreVideotheque.h"
#include "Telechargement.h"
#include "Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMenu>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <QDialog>
#include <QFile>

#include <sqlite3.h>

#include <mutex>

#include <cmath>

using namespace Videotheque;

namespace {

QString texte(Form2 &f, const char *nom)
{
    return Forms::text(f.control(nom));
}

// Runs `travail` in the window of the run once it is shown, in its own loop (not from the
// events its activation runs), then hides it.
void dansLaFenetreDuProgramme(const std::function<void(Form2 *)> &travail)
{
    std::function<void()> etape = [&] {
        Form2 *f = Form2::Instance();
        if (!f || !f->isVisible() || QThread::currentThread()->loopLevel() < 1) {
            QTimer::singleShot(10, etape);
            return;
        }
        travail(f);
        f->hide();
    };
    QTimer::singleShot(0, etape);
    OuvreFenetre(QStringLiteral("Form2"));
}

// Every counter of the main window's state.
std::vector<qint64> compteursFenetre()
{
    return std::vector<qint64>{NbK7, NbFilmsVus, NbCDV, NbBluRay, NbDVDHD, NbDVD, NbDivX, NbFilmsBA, NbFilmsK7DivX,
                               NbFilmsMusique, NbCassettes, NbNumDVD, NbNumBluRay, NbNumDVDHD, NbBluRay3D, NbBluRay4K,
                               NbBluRay4K3D, NbBluRaySimple, NbDVDSimpleFace, NbDVDDoubleFace, NbNumDivX, NbDivXHD,
                               NbDivX4K, NbDivX4KLight, NbDivXHDLight, NbDivXSD, NbPretsEnCours, NbEmprunteurs};
}

// The statements run on `ouverte`, if given, and on the connections opened while it lives
// (the window opens its base again after a deletion), as SQLite gives their text, and the
// steps of SQLite's machine each one took once ended: a piece of work on a few films steps in
// proportion to them, not to the collection.
class InstructionsLancees
{
public:
    explicit InstructionsLancees(sqlite3 *ouverte = nullptr)
    {
        s_moi = this;
        if (ouverte)
            suit(ouverte, nullptr, nullptr);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&InstructionsLancees::suit));
    }
    ~InstructionsLancees()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&InstructionsLancees::suit));
        const std::lock_guard verrou(s_verrou);
        s_moi = nullptr;
    }
    InstructionsLancees(const InstructionsLancees &) = delete;
    InstructionsLancees &operator=(const InstructionsLancees &) = delete;
    QStringList lancees() const
    {
        const std::lock_guard verrou(s_verrou);
        return m_lancees;
    }
    // The statements that took more than `pas` steps, with their steps.
    QStringList auDela(int pas) const
    {
        const std::lock_guard verrou(s_verrou);
        QStringList r;
        for (const auto &[sql, n] : m_pas)
            if (n > pas)
                r << QStringLiteral("%1 (%2)").arg(sql).arg(n);
        return r;
    }

private:
    static int suit(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &InstructionsLancees::note, nullptr);
        return SQLITE_OK;
    }
    static int note(unsigned quoi, void *, void *st, void *x)
    {
        const std::lock_guard verrou(s_verrou);
        if (!s_moi)
            return 0;
        auto *stmt = static_cast<sqlite3_stmt *>(st);
        if (quoi == SQLITE_TRACE_STMT)
            s_moi->m_lancees.append(QString::fromUtf8(static_cast<const char *>(x)));
        else if (const int n = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1); n > 0)
            s_moi->m_pas.emplace_back(QString::fromUtf8(sqlite3_sql(stmt)), n);
        return 0;
    }
    static inline std::mutex s_verrou;
    static inline InstructionsLancees *s_moi = nullptr;
    QStringList m_lancees;
    std::vector<std::pair<QString, int>> m_pas;
};

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void compteurs_data();
    void compteurs();
    void compteursCommeLeursRequetes_data();
    void compteursCommeLeursRequetes();
    void fermetureRefusee();
    void drapeauxDeRafraichissement_data();
    void drapeauxDeRafraichissement();
    void activationSansDrapeauNeRelitPas();
    void rechargementPendantLaFiche_data();
    void rechargementPendantLaFiche();
    void titreCourantDisparu();
    void pasDansLaListe_data();
    void pasDansLaListe();
    void listeVideNeBougePas();
    void filmSupprimeAilleurs_data();
    void filmSupprimeAilleurs();
    void historique();
    void historiqueTitreSupprime();
    void barreEtat_data();
    void barreEtat();
    void molette_data();
    void molette();
    void classesEcran_data();
    void classesEcran();
    void disposition_data();
    void disposition();
    void changementPoliceNeGrossitPas();
    void minutesEntieresApresPolice();
    void ficheApresPolice_data();
    void ficheApresPolice();
    void distributionLongue_data();
    void distributionLongue();
    void legendesPencheesEntieres_data();
    void legendesPencheesEntieres();
    void interligne_data();
    void interligne();
    void zoneTitreApresPolice();
    void panneauListe();
    void apercuSupports();
    void apercuAffiche_data();
    void apercuAffiche();
    void retourAuMenu();
    void menuDeLaListe();
    void aucunMenuSansArticle();
    void finDeLaListe_data();
    void finDeLaListe();
    void apercuApresChangementAffiche();
    void barreEtatLisible_data();
    void barreEtatLisible();
    void compteursEntiers_data();
    void compteursEntiers();
    void chargeBaseEndommagee_data();
    void chargeBaseEndommagee();
    void premierAffichageSurBaseEndommagee();
    void touchesDeLaFenetre();
    void touchesDansLesBoites_data();
    void touchesDansLesBoites();
    void echapFermeLesListes_data();
    void echapFermeLesListes();
    void flechesSurLesBoutons_data();
    void flechesSurLesBoutons();
    void compteursSuiventLeVu();
    void compteursSuiventLaFiche();
    void ligneRepareeSansRecompte();
    void ecritureDepuisLeChargement_data();
    void ecritureDepuisLeChargement();
    void lectureHistorique();
    void ligneDuFilmDansLaListe();
    void ouvreurEnregistre();
    void inactiveSansVerrou();

    // Last: it leaves the program's window behind.
    void compteursEnArrierePlan();
    void compteursSurLecteursCommeLeursRequetes();
    void ligneRepareeSuivieSansRecompter();
    void suppressionPendantLesComptes();
    void suppressionGardeLaPlaceDeLaListe_data();
    void suppressionGardeLaPlaceDeLaListe();
    void suppressionSansParcourirLaCollection_data();
    void suppressionSansParcourirLaCollection();
    void ecritureSansAttendreLesComptes();
    void compteursSuiventLeChangement_data();
    void compteursSuiventLeChangement();
    void comptesApresEcrituresAilleurs_data();
    void comptesApresEcrituresAilleurs();

private:
    void base(const std::function<void(cvtest::BaseBuilder &)> &remplit);
    void troisFilms();
    void bluRayAReparer();
    std::unique_ptr<Form2> fenetre();
    std::unique_ptr<Form2> barreEtatDe(long films, long selection, const QSize &taille);
    void verifieCompteurs(const QString &cas);
};

void TestForm2::init()
{
    RegistreVideotheque::OuvreCles();
    FermeBase();
    RepData = cvtest::DossierDonnees();
    RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Test");
    BaseEnEcriture = true;
    BruitageActif = false;
    ModeSelection = SelectionTous;
    TitreEnCours.clear();
    MajListeFilms = SupportsModifies = RelireSelection = false;
    ImagesModifiees = AfficheTelechargee = false;
    PremierAffichage = false;
    PoliceNom = QStringLiteral("Times New Roman");
    PoliceTaille = 14;
    PoliceInterligne = 0;
    for (auto &entree : Historique)
        entree = {};
}

void TestForm2::cleanup()
{
    FermeBase();
}

void TestForm2::base(const std::function<void(cvtest::BaseBuilder &)> &remplit)
{
    cvtest::BaseBuilder b(RepData + FichierBase);
    remplit(b);
    b.ferme();
}

void TestForm2::troisFilms()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL")).film(QStringLiteral("CASABLANCA"));
    });
}

// ALIEN, then BRAZIL whose Blu-Ray row (3D "1", 4K "x") the record mends as it shows it.
void TestForm2::bluRayAReparer()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"))
            .film(QStringLiteral("BRAZIL"), {{"dvdbr", "1"}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("7"), 3, {{"en3D", "1"}, {"en4K", "x"}});
    });
}

std::unique_ptr<Form2> TestForm2::fenetre()
{
    auto f = std::make_unique<Form2>();
    f->ChargeBaseComplete();
    return f;
}

// The window on three films, shown at `taille`, its status bar told `films` films of which
// `selection` are listed.
std::unique_ptr<Form2> TestForm2::barreEtatDe(long films, long selection, const QSize &taille)
{
    troisFilms();
    auto f = fenetre();
    f->resize(taille);
    f->show();
    f->CentreObj();
    NbFilms = films;
    NbFilmsSelection = selection;
    RelireSelection = true;
    f->AfficheEtat();
    return f;
}

void TestForm2::compteurs_data()
{
    QTest::addColumn<bool>("serieBluRay");
    QTest::addColumn<long>("disquesBluRay");
    QTest::addColumn<bool>("fichiersVideo");
    QTest::addColumn<long>("filmsCollection");
    // "Films :" counts the films with a support row, whatever their flags say: E has a row and
    // no flag; D is a video file only, counted when video files count in the collection.
    QTest::newRow("Blu-Ray numbered with the DVD") << false << 1L << true << 5L;
    QTest::newRow("Blu-Ray with its own series") << true << 2L << false << 4L;
}

// A small collection of every kind; each counter is its query's answer.
void TestForm2::compteurs()
{
    QFETCH(bool, serieBluRay);
    QFETCH(long, disquesBluRay);
    QFETCH(bool, fichiersVideo);
    QFETCH(long, filmsCollection);
    DivXDansVideotheque = fichiersVideo;
    const auto remet = qScopeGuard([] { DivXDansVideotheque = true; });
    base([&](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("A"), {{"k7", "1"}, {"vu", "1"}, {"dvd", "1"}})
            .film(QStringLiteral("B"), {{"k7", "2"}, {"cdv", "2"}, {"dvdbr", "1"}})
            .film(QStringLiteral("C"), {{"k7", "3"}, {"divx", "1"}, {"rep_ima", "c.avi"}})
            .film(QStringLiteral("D"), {{"divx", "1"}, {"audio_titre", "Bande originale"}})
            .film(QStringLiteral("E")) // a video CD row, no flag at all
            .k7(QStringLiteral("E"), QStringLiteral("3"), 1)
            .k7(QStringLiteral("A"), QStringLiteral("1"), 4)
            .k7(QStringLiteral("B"), QStringLiteral("2"), 4)
            .k7(QStringLiteral("A"), QStringLiteral("5"), 12, {{"face", "0"}})
            .k7(QStringLiteral("B"), QStringLiteral("7"), 12,
                {{"numdvdbr", serieBluRay ? cv::Value(1) : cv::Value(0)}, {"en3D", "1"}, {"en4K", "0"}})
            .k7(QStringLiteral("C"), QStringLiteral("7"), 12,
                {{"numdvdbr", serieBluRay ? cv::Value(2) : cv::Value(0)}, {"en3D", "0"}, {"en4K", "0"}})
            .divx(QStringLiteral("C"), {{"d_titre_dvd", "Disque 1"}, {"hd", "1"}, {"hdlight", "0"}})
            .divx(QStringLiteral("D"), {{"d_titre_dvd", "Disque 1"}, {"hd", "0"}, {"en4K", "0"}})
            .divx(QStringLiteral("A"), {{"d_titre_dvd", cv::Value::null()}, {"hd", "0"}, {"en4K", "0"}})
            .pret(QStringLiteral("A"), QStringLiteral("Paul"), QStringLiteral("5"));
    });
    auto f = fenetre();
    QCOMPARE(NumBluRaySepares, serieBluRay);
    QCOMPARE(NbFilms, 5L);
    QCOMPARE(NbK7, 2L); // "3" is no version
    QCOMPARE(NbCassettes, 1L);
    QCOMPARE(NbFilmsVus, 1L);
    QCOMPARE(NbCDV, 1L);
    QCOMPARE(NbDVD, 1L);
    QCOMPARE(NbBluRay, 1L);
    QCOMPARE(NbDivX, 2L);
    QCOMPARE(NbNumDVD, 1L);
    QCOMPARE(NbNumBluRay, disquesBluRay);
    QCOMPARE(NbNumDivX, 2L); // one disc of two files, one file on its own
    QCOMPARE(NbFilmsBA, 1L);
    QCOMPARE(NbFilmsK7DivX, filmsCollection);
    QCOMPARE(NbFilmsMusique, qint32(1));
    QCOMPARE(NbPretsEnCours, qint32(1));
    QCOMPARE(NbEmprunteurs, qint32(1));
    QCOMPARE(NbDivXHD, qint32(1));
    QCOMPARE(NbDivXSD, 2L);
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRaySimple, 1L);
    QCOMPARE(NbDVDSimpleFace, 1L);
    QCOMPARE(NbDVDDoubleFace, 0L);
}

// Each counter of the window's state against the query it stands for, on the base as it is.
void TestForm2::verifieCompteurs(const QString &cas)
{
    const QString br = NumBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    const QString hd = NumDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    const auto lignes = [](const QString &sql) {
        auto rs = BaseFilms->openRecordset(QStringLiteral("select Count(*) AS cpt from (") + sql + QLatin1Char(')'),
                                           Dao::RecordsetType::Snapshot);
        return long(rs->value(QStringLiteral("cpt")).toLongLong());
    };
    const std::vector<std::pair<long, QString>> attendus{
        {NbK7, QStringLiteral("select * from movie where k7='1' or k7='2'")},
        {NbCassettes, QStringLiteral("select distinct num from k7 where id='1' or id='2'")},
        {NbFilmsVus, QStringLiteral("select * from movie where vu='1'")},
        {NbCDV, QStringLiteral("select * from movie where cdv='1' or cdv='2'")},
        {NbBluRay, QStringLiteral("select * from movie where dvdbr='1'")},
        {NbDVDHD, QStringLiteral("select * from movie where dvdhd='1'")},
        {NbDVD, QStringLiteral("select * from movie where dvd='1'")},
        {NbNumDVD, QStringLiteral("select distinct numdvd from k7 where id='5'")},
        {NbNumBluRay, QStringLiteral("select distinct ") + br + QStringLiteral(" from k7 where id='7'")},
        {NbNumDVDHD, QStringLiteral("select distinct ") + hd + QStringLiteral(" from k7 where id='6'")},
        {NbDivX, QStringLiteral("select * from movie where divx='1'")},
        {NbNumDivX, QStringLiteral("select d_titre from divx where d_titre_dvd is null or trim(d_titre_dvd)='' "
                                   "union all select distinct d_titre_dvd from divx where trim(d_titre_dvd)<>''")},
        {NbFilmsBA, QStringLiteral("select * from movie where trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') "
                                   "or trim(yt_idvideo)<>''")},
        {NbFilmsK7DivX, DivXDansVideotheque ? QStringLiteral("select * from [reck701]") : QStringLiteral("select * from [reck70]")},
        {NbFilmsMusique, QStringLiteral("select * from movie where wavefic<>'' or audio_titre<>''")},
        {NbDivXHD, QStringLiteral("select * from divx where hd>'0' and hdlight='0'")},
        {NbBluRay3D, QStringLiteral("select * from k7 where id='7' and en3D>'0' and en4K='0'")},
        {NbBluRay4K, QStringLiteral("select * from k7 where id='7' and en4K>'0' and en3D='0'")},
        {NbBluRay4K3D, QStringLiteral("select * from k7 where id='7' and en4K>'0' and en3D>'0'")},
        {NbBluRaySimple, QStringLiteral("select * from k7 where id='7' and en4K='0' and en3D='0'")},
        {NbDivX4K, QStringLiteral("select * from divx where en4K>'0' and en4KLight='0'")},
        {NbDivX4KLight, QStringLiteral("select * from divx where en4K>'0' and en4KLight='1'")},
        {NbDivXHDLight, QStringLiteral("select * from divx where HD>'0' and HDlight='1'")},
        {NbDivXSD, QStringLiteral("select * from divx where HD='0' and en4k='0'")},
        {NbDVDSimpleFace, QStringLiteral("select * from k7 where id='5' and Face = '0'")},
        {NbDVDDoubleFace, QStringLiteral("select * from k7 where id='5' and Face <> '0'")},
    };
    for (const auto &[compte, requete] : attendus) {
        const long attendu = lignes(requete);
        if (compte != attendu)
            QFAIL(qPrintable(QStringLiteral("%1 (%4): %2 instead of %3").arg(requete).arg(compte).arg(attendu).arg(cas)));
    }
}

void TestForm2::compteursCommeLeursRequetes_data()
{
    QTest::addColumn<bool>("vide");
    QTest::addColumn<bool>("seriesPropres");
    QTest::addColumn<bool>("autreSorte");
    QTest::newRow("empty base") << true << false << false;
    QTest::newRow("edge cases, Blu-Ray with the DVD") << false << false << false;
    QTest::newRow("edge cases, own series") << false << true << false;
    QTest::newRow("edge cases, a support of no listed kind") << false << true << true;
}

// The counters read in one pass agree with the query each counter stands for, on the values
// that tell them apart: empty disc numbers and faces, disc titles differing by letter case or
// blank, flags other than the versions, and no row at all; for the films of the collection,
// supports and files of no film, a support's title in another letter case, a film whose only
// support is of no listed kind, with and without video files counted.
void TestForm2::compteursCommeLeursRequetes()
{
    QFETCH(bool, vide);
    QFETCH(bool, seriesPropres);
    QFETCH(bool, autreSorte);
    const cv::Value rien = cv::Value::null();
    base([&](cvtest::BaseBuilder &b) {
        if (vide)
            return;
        b.film(QStringLiteral("A"), {{"k7", "1"}, {"vu", "1"}, {"dvd", "1"}, {"titraf", "a"}, {"rep_dvd", "1"}})
            .film(QStringLiteral("B"), {{"k7", "2"}, {"cdv", "1"}, {"dvdbr", "1"}, {"dvdhd", "1"}, {"yt_idvideo", " "}})
            .film(QStringLiteral("C"), {{"k7", "3"}, {"cdv", "3"}, {"divx", "1"}, {"yt_idvideo", "xyz"}})
            .film(QStringLiteral("D"), {{"divx", "2"}, {"wavefic", "d.mp3"}, {"vu", "0"}})
            .k7(QStringLiteral("A"), QStringLiteral("1"), 4)
            .k7(QStringLiteral("B"), QStringLiteral("2"), 4)
            .k7(QStringLiteral("C"), QStringLiteral("1"), 0, {{"num", rien}})
            .k7(QStringLiteral("D"), QStringLiteral("2"), 0, {{"num", rien}})
            .k7(QStringLiteral("A"), QStringLiteral("5"), 12, {{"face", "0"}})
            .k7(QStringLiteral("B"), QStringLiteral("5"), 12, {{"face", "1"}})
            .k7(QStringLiteral("C"), QStringLiteral("5"), 0, {{"numdvd", rien}, {"face", rien}})
            .k7(QStringLiteral("B"), QStringLiteral("7"), 12,
                {{"numdvdbr", seriesPropres ? cv::Value(3) : rien}, {"en3D", "1"}, {"en4K", "1"}})
            .k7(QStringLiteral("C"), QStringLiteral("7"), 13,
                {{"numdvdbr", seriesPropres ? cv::Value(3) : cv::Value(0)}, {"en3D", rien}, {"en4K", "1"}})
            .k7(QStringLiteral("D"), QStringLiteral("6"), 14, {{"numdvdhd", 2}})
            .divx(QStringLiteral("A"), {{"d_titre_dvd", "Disque 1"}, {"hd", "1"}, {"hdlight", "1"}})
            .divx(QStringLiteral("B"), {{"d_titre_dvd", "DISQUE 1"}, {"hd", "1"}, {"hdlight", "0"}})
            .divx(QStringLiteral("C"), {{"d_titre_dvd", "  "}, {"hd", "0"}, {"en4K", "1"}, {"en4KLight", "1"}})
            .divx(QStringLiteral("D"), {{"d_titre_dvd", rien}, {"hd", "0"}, {"en4K", "0"}})
            .pret(QStringLiteral("A"), QStringLiteral("Paul"), QStringLiteral("5"));
        b.film(QStringLiteral("F"))
            .film(QStringLiteral("G"))
            .film(QStringLiteral("H"))
            .k7(QStringLiteral("f"), QStringLiteral("1"), 4)
            .k7(QStringLiteral("Z"), QStringLiteral("5"), 12, {{"face", "0"}})
            .divx(QStringLiteral("g"), {{"d_titre_dvd", "Disque 1"}, {"hd", "0"}, {"en4K", "0"}})
            .divx(QStringLiteral("Y"), {{"d_titre_dvd", "DISQUE 1"}, {"hd", "0"}, {"en4K", "0"}});
        if (autreSorte)
            b.k7(QStringLiteral("H"), QStringLiteral("9"), 0);
    });
    for (const bool fichiers : {true, false}) {
        DivXDansVideotheque = fichiers;
        const auto remet = qScopeGuard([] { DivXDansVideotheque = true; });
        auto f = fenetre();
        if (!vide)
            QCOMPARE(NumBluRaySepares, seriesPropres);
        verifieCompteurs(QStringLiteral("files %1").arg(fichiers));
        if (QTest::currentTestFailed())
            return;
        if (!vide) {
            // The fixture does tell the cases apart.
            QCOMPARE(NbCassettes, 2L);   // 4, and the empty number
            QCOMPARE(NbNumDivX, 3L);     // "Disque 1" in either case, the blank title, the empty one
            QCOMPARE(NbDVDDoubleFace, 1L); // an empty face is neither
            QCOMPARE(NbFilmsK7DivX, fichiers ? 6L : 5L); // A to D and F; G by its file
        }
    }
}

void TestForm2::fermetureRefusee()
{
    troisFilms();
    auto f = fenetre();
    f->load();
    QVERIFY(!f->unload(Forms::UnloadMode::ControlMenu));
    QVERIFY(!f->unload(Forms::UnloadMode::Code));
    QVERIFY(f->isLoaded());
}

void TestForm2::drapeauxDeRafraichissement_data()
{
    QTest::addColumn<int>("drapeau");
    QTest::newRow("film list changed") << 0;
    QTest::newRow("supports changed") << 1;
}

// An editor's flag makes the next activation reload the base (so a film added meanwhile is
// listed and counted) and is cleared by it; the selection goes back to all films.
void TestForm2::drapeauxDeRafraichissement()
{
    QFETCH(int, drapeau);
    troisFilms();
    auto f = fenetre();
    TitreEnCours = QStringLiteral("BRAZIL");
    f->Activate();
    QCOMPARE(NbFilms, 3L);
    QVERIFY(!RelireSelection);
    QCOMPARE(BarreMemo::TexteCompteur(0), QStringLiteral("0"));

    // A film with a disc row and no flag counts in "Films :" once the base is read again.
    BaseFilms->execute(QStringLiteral("insert into movie (titre) values ('BABEL')"));
    BaseFilms->execute(QStringLiteral("insert into k7 (titre, id, numdvd) values ('BABEL', '5', 3)"));
    (drapeau == 0 ? MajListeFilms : SupportsModifies) = true;
    ModeSelection = SelectionRecherche;
    f->Activate();
    QCOMPARE(NbFilms, 4L);
    QCOMPARE(NbFilmsSelection, 4L);
    QCOMPARE(ModeSelection, SelectionTous);
    QCOMPARE(LibelleSelection, QStringLiteral("Tous les films"));
    QVERIFY(!MajListeFilms);
    QVERIFY(!SupportsModifies);
    QVERIFY(!RelireSelection);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(texte(*f, "Label27"), QStringLiteral("Tous les films"));
    QCOMPARE(texte(*f, "BarNBFilm"), QStringLiteral("4"));
    QCOMPARE(BarreMemo::TexteCompteur(0), QStringLiteral("1"));
    QVERIFY(f->modeleFilms());
    while (f->modeleFilms()->canFetchMore())
        f->modeleFilms()->fetchMore();
    QCOMPARE(f->modeleFilms()->data(f->modeleFilms()->index(1, 0)).toString(), QStringLiteral("BABEL"));
}

void TestForm2::activationSansDrapeauNeRelitPas()
{
    troisFilms();
    auto f = fenetre();
    TitreEnCours = QStringLiteral("ALIEN");
    f->Activate();
    BaseFilms->execute(QStringLiteral("insert into movie (titre) values ('ZELIG')"));
    ImagesModifiees = true;
    f->Activate();
    QCOMPARE(NbFilms, 3L);
    QVERIFY(ImagesModifiees); // left for the picture chooser to clear

    // A search window asks for its film: shown, flag cleared.
    TitreEnCours = QStringLiteral("CASABLANCA");
    RelireSelection = true;
    f->Activate();
    QVERIFY(!RelireSelection);
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("CASABLANCA"));
}

// A message box shown while the record is written (an unreadable poster) runs the events: an
// activation of the window that reloads the base meanwhile (a film saved elsewhere) must not
// pull the films' table from under the record being written. The reload comes once the record
// is written, and shows the film again. The record is shown by an activation, or by a step
// of the list (a click on a title).
void TestForm2::rechargementPendantLaFiche_data()
{
    QTest::addColumn<bool>("parActivation");
    QTest::newRow("activation") << true;
    QTest::newRow("clic dans la liste") << false;
}

void TestForm2::rechargementPendantLaFiche()
{
    QFETCH(bool, parActivation);
    {
        QFile casse(RepImages + QStringLiteral("casse.jpg"));
        QVERIFY(casse.open(QIODevice::WriteOnly));
        casse.write("ceci n'est pas une image");
    }
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"affiche", "casse.jpg"}, {"annee", "1979"}}).film(QStringLiteral("BRAZIL"));
    });
    auto f = fenetre();
    int boites = 0;
    bool rechargee = false;
    // Every box is closed as it opens; the first one sees the window activated with a reload due.
    // Two timers: a timer does not fire again inside its own handler, which the activation
    // may hold in a box of its own.
    QTimer fermeBoites, fermeImbriquees;
    const auto ferme = [&] {
        auto *boite = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        if (++boites == 1) {
            MajListeFilms = true;
            f->Activate();
            rechargee = !MajListeFilms; // the load clears it
        }
        boite->reject();
    };
    for (QTimer *t : {&fermeBoites, &fermeImbriquees}) {
        connect(t, &QTimer::timeout, this, ferme);
        t->start(5);
    }
    TitreEnCours = QStringLiteral("ALIEN");
    if (parActivation) {
        RelireSelection = true;
        f->Activate();
    } else {
        RsFilms->seek(QStringLiteral("="), {TitreEnCours});
        QVERIFY(!RsFilms->noMatch());
        f->AfficheFiche();
    }
    QTRY_VERIFY(!MajListeFilms); // reloaded once the record was written
    fermeBoites.stop();
    fermeImbriquees.stop();
    QVERIFY(boites >= 2);
    QVERIFY2(!rechargee, "the base was reloaded while the record was being written");
    QCOMPARE(Forms::text(f->control("lannee")), QStringLiteral("1979"));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
}

void TestForm2::titreCourantDisparu()
{
    troisFilms();
    TitreEnCours = QStringLiteral("METROPOLIS");
    auto f = fenetre();
    QCOMPARE(TitreEnCours, QStringLiteral("ALIEN"));
}

void TestForm2::pasDansLaListe_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("ailleurs"); // written by another program once the list is read
    QTest::addColumn<QString>("arrivee");
    QTest::newRow("next") << "ALIEN" << 18 << "" << "BRAZIL";
    QTest::newRow("next wraps to the first") << "CASABLANCA" << 18 << "" << "ALIEN";
    QTest::newRow("previous wraps to the last") << "ALIEN" << 17 << "" << "CASABLANCA";
    QTest::newRow("first") << "BRAZIL" << 19 << "" << "ALIEN";
    QTest::newRow("last") << "ALIEN" << 20 << "" << "CASABLANCA";
    // The one click goes to a film the base holds, over a title gone from it: a renamed film
    // under its new title when the list reads its row again, else the film beyond it ("|"
    // parts the films either gives).
    const QString renomme = QStringLiteral("UPDATE movie SET titre = 'ZELIG' WHERE titre = 'BRAZIL'");
    QTest::newRow("previous, that film renamed elsewhere") << "CASABLANCA" << 17 << renomme << "ZELIG|ALIEN";
    QTest::newRow("next, that film renamed elsewhere") << "ALIEN" << 18 << renomme << "ZELIG|CASABLANCA";
    QTest::newRow("previous wraps, the last film deleted elsewhere")
        << "ALIEN" << 17 << "DELETE FROM movie WHERE titre = 'CASABLANCA'" << "BRAZIL";
    QTest::newRow("first, that film deleted elsewhere") << "CASABLANCA" << 19 << "DELETE FROM movie WHERE titre = 'ALIEN'"
                                                        << "BRAZIL";
    QTest::newRow("last, that film renamed elsewhere")
        << "ALIEN" << 20 << "UPDATE movie SET titre = 'AAA' WHERE titre = 'CASABLANCA'" << "AAA|BRAZIL";
}

void TestForm2::pasDansLaListe()
{
    QFETCH(QString, depart);
    QFETCH(int, bouton);
    QFETCH(QString, ailleurs);
    QFETCH(QString, arrivee);
    troisFilms();
    auto f = fenetre();
    TitreEnCours = depart;
    RsFilms->seek(QStringLiteral("="), {depart});
    f->AfficheFiche();
    if (!ailleurs.isEmpty())
        QCOMPARE(cvtest::ExecuteAilleurs(RepData + FichierBase, ailleurs), QString());
    switch (bouton) {
    case 17: f->Image17_Click(); break;
    case 18: f->Image18_Click(); break;
    case 19: f->Image19_Click(); break;
    default: f->Image20_Click(); break;
    }
    QVERIFY2(arrivee.split(u'|').contains(TitreEnCours), qPrintable(TitreEnCours));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), TitreEnCours);
    QCOMPARE(RsSelection->value(QStringLiteral("titre")).toString(), TitreEnCours);
}

void TestForm2::listeVideNeBougePas()
{
    base([](cvtest::BaseBuilder &) {});
    auto f = fenetre();
    f->Image18_Click();
    f->Image17_Click();
    f->Image20_Click();
    QCOMPARE(TitreEnCours, QString());
    QCOMPARE(NbFilms, 0L);
}

void TestForm2::filmSupprimeAilleurs_data()
{
    QTest::addColumn<QString>("choix");
    QTest::addColumn<int>("ligne");
    QTest::newRow("Enter on the third title") << "Enter" << 2;
    QTest::newRow("double click on the third title") << "double click" << 2;
    QTest::newRow("Enter on a title far down the list") << "Enter" << 400;
}

// Another program deletes a film that the title list shows: a click on its title previews no
// other film, choosing it leaves the record as it was, and the list goes on working.
void TestForm2::filmSupprimeAilleurs()
{
    QFETCH(QString, choix);
    QFETCH(int, ligne);
    base([](cvtest::BaseBuilder &b) {
        for (int i = 0; i < 600; ++i)
            b.film(QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0')));
    });
    TitreEnCours = QStringLiteral("FILM 000");
    auto f = fenetre();
    f->show();
    f->Activate();
    const QString fiche = texte(*f, "ltitre");
    Forms::setVisible(f->control("SSPanel4"), true);
    QListView *liste = f->listeFilms();
    while (f->modeleFilms()->rowCount() <= ligne + 1)
        f->modeleFilms()->fetchMore();
    const QString supprime = QStringLiteral("FILM %1").arg(ligne, 3, 10, QLatin1Char('0'));
    QCOMPARE(f->modeleFilms()->data(f->modeleFilms()->index(ligne, 0)).toString(), supprime);
    QCOMPARE(cvtest::ExecuteAilleurs(RepData + FichierBase,
                                     QStringLiteral("DELETE FROM movie WHERE titre = '%1'").arg(supprime)),
             QString());

    liste->setFocus();
    liste->setCurrentIndex(f->modeleFilms()->index(ligne, 0));
    f->DBList1_Click();
    const QString suivant = QStringLiteral("FILM %1").arg(ligne + 1, 3, 10, QLatin1Char('0'));
    QVERIFY2(!f->control("SSPanel2")->isVisible() || texte(*f, "SSPanel2") != suivant, qPrintable(texte(*f, "SSPanel2")));
    if (choix == QLatin1String("Enter"))
        QTest::keyClick(liste, Qt::Key_Return);
    else
        f->OuvreFilmListe();
    QCOMPARE(TitreEnCours, QStringLiteral("FILM 000"));
    QCOMPARE(texte(*f, "ltitre"), fiche);
    QVERIFY(!f->control("SSPanel4")->isVisible());

    // The next title still opens its film.
    Forms::setVisible(f->control("SSPanel4"), true);
    liste->setCurrentIndex(f->modeleFilms()->index(ligne + 1, 0));
    f->OuvreFilmListe();
    QCOMPARE(TitreEnCours, suivant);
}

// A, B, C shown; back twice shows A, forward B; a new film D becomes the newest entry with the
// others behind it.
void TestForm2::historique()
{
    base([](cvtest::BaseBuilder &b) {
        for (const char *t : {"A", "B", "C", "D"})
            b.film(QString::fromLatin1(t));
    });
    auto f = fenetre();
    for (auto &entree : Historique) // the file of an earlier test's base may have filled it
        entree = {};
    auto montre = [&](const QString &t) {
        RsFilms->seek(QStringLiteral("="), {t});
        f->AfficheFiche();
    };
    montre(QStringLiteral("A"));
    montre(QStringLiteral("B"));
    montre(QStringLiteral("C"));
    QVERIFY(!f->control("Image6")->isEnabled());
    QVERIFY(f->control("Image3")->isEnabled());
    f->PasHistorique(false);
    f->PasHistorique(false);
    QCOMPARE(TitreEnCours, QStringLiteral("A"));
    QVERIFY(!f->control("Image3")->isEnabled());
    QVERIFY(f->control("Image6")->isEnabled());
    f->PasHistorique(true);
    QCOMPARE(TitreEnCours, QStringLiteral("B"));
    montre(QStringLiteral("D"));
    QCOMPARE(Historique[1][HistoriqueTitre], QStringLiteral("D"));
    QStringList suite;
    for (int i = 2; i <= 4; ++i)
        suite << Historique[i][HistoriqueTitre];
    QCOMPARE(suite, QStringList({QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    QVERIFY(!f->control("Image6")->isEnabled());
}

void TestForm2::historiqueTitreSupprime()
{
    troisFilms();
    auto f = fenetre();
    for (const char *t : {"ALIEN", "BRAZIL"}) {
        RsFilms->seek(QStringLiteral("="), {QString::fromLatin1(t)});
        f->AfficheFiche();
    }
    BaseFilms->execute(QStringLiteral("delete from movie where titre = 'ALIEN'"));
    f->PasHistorique(false);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("BRAZIL"));
}

void TestForm2::barreEtat_data()
{
    QTest::addColumn<long>("films");
    QTest::addColumn<long>("selection");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("barre");
    QTest::newRow("two of three, truncated") << 3L << 2L << "(66%)" << 2;
    QTest::newRow("more than the base") << 3L << 5L << "(166%)" << 3;
    QTest::newRow("empty base") << 0L << 0L << "(0%)" << 0;
}

void TestForm2::barreEtat()
{
    QFETCH(long, films);
    QFETCH(long, selection);
    QFETCH(QString, part);
    QFETCH(int, barre);
    Form2 f;
    NbFilms = films;
    NbFilmsSelection = selection;
    LibelleSelection = QStringLiteral("  Films vus ");
    RelireSelection = true;
    f.AfficheEtat();
    QCOMPARE(texte(f, "BarPourcent"), part);
    QCOMPARE(texte(f, "Label27"), QStringLiteral("Films vus"));
    QCOMPARE(f.ctl<Forms::TextProgressBar>("Bar1")->value(), barre);

    // Without the flag, the texts stay as they were.
    RelireSelection = false;
    NbFilms = 99;
    f.AfficheEtat();
    QCOMPARE(texte(f, "BarNBFilm"), QString::number(films));
}

void TestForm2::molette_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("ligne");
    QTest::newRow("one notch towards the user") << -120 << 6;
    QTest::newRow("three notches at once") << -360 << 8;
    QTest::newRow("half a notch still moves one row") << -60 << 6;
    QTest::newRow("one notch away from the user") << 120 << 4;
}

// The wheel moves the highlight of the film list under the pointer, whichever control has
// the focus.
void TestForm2::molette()
{
    QFETCH(int, rotation);
    QFETCH(int, ligne);
    base([](cvtest::BaseBuilder &b) {
        for (int i = 0; i < 20; ++i)
            b.film(QStringLiteral("FILM %1").arg(i, 2, 10, QLatin1Char('0')));
    });
    auto f = fenetre();
    f->show(); // loads the window, which binds a new list
    Forms::setVisible(f->control("SSPanel4"), true);
    QListView *liste = f->listeFilms();
    f->modeleFilms()->fetchMore();
    liste->setCurrentIndex(f->modeleFilms()->index(5, 0));
    f->control("ButtonEx1", 1)->setFocus();
    const QPoint dessus = liste->mapToGlobal(liste->rect().center());
    QVERIFY(f->MouseWheel(Qt::NoButton, rotation, dessus.x(), dessus.y()));
    QCOMPARE(liste->currentIndex().row(), ligne);
    QVERIFY(!f->MouseWheel(Qt::NoButton, rotation, dessus.x() + 5000, dessus.y()));
}

void TestForm2::classesEcran_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("barre");
    QTest::addColumn<double>("facteur");
    QTest::addColumn<int>("icones");
    QTest::addColumn<QString>("police");
    QTest::newRow("1024") << 1024 << false << 0 << 1.0 << 0 << "Times New Roman";
    QTest::newRow("1280") << 1280 << false << 2985 << 1.0 << 2000 << "Times New Roman";
    QTest::newRow("1440") << 1440 << true << 2985 << 1.1 << 3000 << "Arial";
    QTest::newRow("1920") << 1920 << true << 5970 << 1.2 << 3000 << "Arial";
}

void TestForm2::classesEcran()
{
    QFETCH(int, pixels);
    QFETCH(bool, large);
    QFETCH(int, barre);
    QFETCH(double, facteur);
    QFETCH(int, icones);
    QFETCH(QString, police);
    PoliceNom.clear();
    const auto c = Form2Disposition::Classe(pixels, true, 2985);
    QCOMPARE(c.large, large);
    QCOMPARE(c.decalageBarre, barre);
    QCOMPARE(c.facteur, facteur);
    QCOMPARE(c.decalageIcones, icones);
    QCOMPARE(c.police, police);
    // Off 96 dpi nothing moves.
    const auto autre = Form2Disposition::Classe(pixels, false, 2985);
    QVERIFY(!autre.enregistrementActif);
    QCOMPARE(autre.decalageBarre, 0);
}

void TestForm2::disposition_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("gaucheTitre");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("hautResume");
    QTest::addColumn<int>("bande");
    QTest::newRow("1024 x 768") << 1024 << 4470 << 6930 << 6295 << 5565;
    QTest::newRow("1280 x 1024") << 1280 << 7455 << 9915 << 6295 << 9565;
    QTest::newRow("1920 x 1080") << 1920 << 10440 << 13900 << 6955 << 11565;
}

// The record re-flowed for the screen as the window's load does it: CentreObj (which runs the
// icon rows), CentreInfos, the icon rows again.
void TestForm2::disposition()
{
    QFETCH(int, pixels);
    QFETCH(int, gaucheTitre);
    QFETCH(int, colonne);
    QFETCH(int, hautResume);
    QFETCH(int, bande);
    if (!RegistreVideotheque::PolicesNormales())
        QSKIP("the test display does not run at 96 dpi");
    Form2 f;
    f.resize(pixels, 768);
    f.CentreObj();
    f.CentreInfos();
    f.CentrageIcone();
    auto proche = [](int a, int b) { return std::abs(a - b) <= Forms::TwipsPerPixel; };
    QVERIFY2(proche(GaucheInfos, gaucheTitre), qPrintable(QString::number(GaucheInfos)));
    QVERIFY2(proche(Forms::left(f.control("lresume")), colonne),
             qPrintable(QString::number(Forms::left(f.control("lresume")))));
    QVERIFY2(proche(Forms::top(f.control("Label3")), hautResume),
             qPrintable(QString::number(Forms::top(f.control("Label3")))));
    QCOMPARE(Forms::top(f.control("lresume")), Forms::top(f.control("Label3")));
    QVERIFY2(proche(Forms::left(f.control("Image15")), bande),
             qPrintable(QString::number(Forms::left(f.control("Image15")))));
    // Every caption ends 100 twips before the value column.
    for (const char *legende : {"Label2", "Label5", "Label6", "Label7", "Label3", "lblGenre"}) {
        QWidget *l = f.control(legende);
        QVERIFY2(proche(Forms::left(l) + Forms::width(l), colonne - 100), legende);
    }
    // The navigation block: next arrow at the right edge, first and last on the band's top.
    QWidget *suivant = f.control("Image18");
    QVERIFY(proche(Forms::left(suivant) + Forms::width(suivant), Forms::toTwips(pixels)));
    QCOMPARE(Forms::top(f.control("Image19")) + Forms::height(f.control("Image19")), Forms::top(f.control("Image15")));
    QCOMPARE(Forms::top(suivant), Forms::top(f.control("Imprimante")));
    // The value labels stop 900 to 1000 twips short of the right edge.
    QWidget *resume = f.control("lresume");
    const int droite = Forms::left(resume) + Forms::width(resume);
    QVERIFY2(droite > Forms::toTwips(pixels) - 1000 - Forms::TwipsPerPixel && droite <= Forms::toTwips(pixels) - 900 + Forms::TwipsPerPixel,
             qPrintable(QString::number(droite)));
}

// A change of font lays the record out again without growing the boxes at each change.
void TestForm2::changementPoliceNeGrossitPas()
{
    if (!RegistreVideotheque::PolicesNormales())
        QSKIP("the test display does not run at 96 dpi");
    Form2 f;
    f.resize(1920, 1080);
    f.CentreObj();
    f.CentreInfos();
    f.CentrageIcone();
    PoliceNom = QStringLiteral("Verdana");
    f.CentreInfosChangePolice();
    const QSize annee = f.control("lannee")->size();
    const QSize pays = f.control("lpays", 0)->size();
    const int titre = f.control("ltitre")->font().pixelSize();
    PoliceNom = QStringLiteral("Arial");
    f.CentreInfosChangePolice();
    PoliceNom = QStringLiteral("Verdana");
    f.CentreInfosChangePolice();
    QCOMPARE(f.control("lannee")->size(), annee);
    QCOMPARE(f.control("lpays", 0)->size(), pays);
    QCOMPARE(f.control("ltitre")->font().pixelSize(), titre);
    QCOMPARE(f.control("lresume")->font().family(), Forms::substituteFace(QStringLiteral("Verdana")));
}

// After a larger record font the caption "mn" after the duration shows whole.
void TestForm2::minutesEntieresApresPolice()
{
    Form2 f;
    f.resize(1920, 1080);
    f.CentreObj();
    f.CentreInfos();
    const qint16 taille = PoliceTaille;
    PoliceTaille = 24;
    f.CentreInfosChangePolice();
    PoliceTaille = taille;
    auto *mn = f.ctl<QLabel>("Label4");
    const QFontMetrics m(mn->font());
    QVERIFY2(mn->width() >= m.horizontalAdvance(QStringLiteral("mn")) && mn->height() >= m.height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(mn->width()).arg(mn->height())
                            .arg(m.horizontalAdvance(QStringLiteral("mn"))).arg(m.height())));
}

namespace {

// The columns and rows that hold ink, against the plain background `fond`.
QRect encre(const QImage &image, QRgb fond)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fond)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The ink of a label's text drawn in its box, black on white.
QRect encreDuTexte(QLabel *l)
{
    constexpr QRgb Fond = qRgb(255, 255, 255);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    QImage image(l->size(), QImage::Format_RGB32);
    image.fill(Fond);
    l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return encre(image, Fond);
}

} // namespace

void TestForm2::legendesPencheesEntieres_data()
{
    QTest::addColumn<QString>("legende");
    QTest::addColumn<int>("taille");
    for (const char *nom : {"Lreal_", "lblGenre", "Label2", "Label5", "Label6", "Label7", "Label3"}) {
        for (const int taille : {12, 24}) {
            QTest::addRow("%s %d pt", nom, taille) << QString::fromLatin1(nom) << taille;
        }
    }
}

// The record's slanting captions show their last pixels whole whatever the record font:
// the caption drawn in its box has as much ink as in a box with room to spare.
void TestForm2::legendesPencheesEntieres()
{
    QFETCH(QString, legende);
    QFETCH(int, taille);
    Form2 f;
    f.resize(1920, 1080);
    f.CentreObj();
    f.CentreInfos();
    const qint16 avant = PoliceTaille;
    const auto remet = qScopeGuard([avant] { PoliceTaille = avant; });
    PoliceTaille = qint16(taille);
    f.CentreInfosChangePolice();
    auto *l = f.ctl<QLabel>(legende);
    QVERIFY(l->font().italic());
    const QRect dedans = encreDuTexte(l);
    // The same label with room to spare on every side its text could run over; its text keeps
    // its place from the edge it is aligned to.
    const QFontMetrics m(l->font());
    const QSize boite = l->size();
    l->resize(boite + QSize(2 * m.height(), m.height()));
    const QRect entiere = encreDuTexte(l);
    QVERIFY2(dedans.size() == entiere.size(),
             qPrintable(QStringLiteral("ink %1x%2 in a box of %3x%4, %5x%6 whole").arg(dedans.width())
                            .arg(dedans.height()).arg(boite.width()).arg(boite.height()).arg(entiere.width())
                            .arg(entiere.height())));
}

// Each row: a window size and a record font. After the change of font the caption « Un film
// de » ends before the director's name, the year and the duration show whole, and « mn »
// stands clear of the duration.
void TestForm2::ficheApresPolice_data()
{
    QTest::addColumn<QSize>("fenetre");
    QTest::addColumn<QString>("police");
    QTest::addColumn<int>("taille");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("auDepart"); // the font set before the first layout, not changed after
    for (const bool auDepart : {false, true}) {
        const char *quand = auDepart ? ", at start" : "";
        QTest::addRow("URW Gothic 22, 1600x1200%s", quand) << QSize(1600, 1200) << QStringLiteral("URW Gothic") << 22 << true << auDepart;
        QTest::addRow("URW Gothic 22, 1280x1024%s", quand) << QSize(1280, 1024) << QStringLiteral("URW Gothic") << 22 << true << auDepart;
        QTest::addRow("Liberation Serif 24, 1920x1080%s", quand) << QSize(1920, 1080) << QStringLiteral("Liberation Serif") << 24
                                                                << false << auDepart;
        QTest::addRow("DejaVu Sans 8, 1280x1024%s", quand) << QSize(1280, 1024) << QStringLiteral("DejaVu Sans") << 8 << false
                                                          << auDepart;
    }
}

void TestForm2::ficheApresPolice()
{
    QFETCH(QSize, fenetre);
    QFETCH(QString, police);
    QFETCH(int, taille);
    QFETCH(bool, gras);
    QFETCH(bool, auDepart);
    const QString nom = PoliceNom;
    const qint16 points = PoliceTaille;
    const bool avantGras = PoliceGras;
    const auto remet = qScopeGuard([&] {
        PoliceNom = nom;
        PoliceTaille = points;
        PoliceGras = avantGras;
    });
    const auto changePolice = [&] {
        PoliceNom = police;
        PoliceTaille = qint16(taille);
        PoliceGras = gras;
    };
    if (auDepart)
        changePolice();
    Form2 f;
    f.resize(fenetre);
    Forms::setText(f.control("Lreal"), QStringLiteral("Jean-Pierre Jeunet"));
    Forms::setText(f.control("lannee"), QStringLiteral("2001"));
    Forms::setText(f.control("lduree"), QStringLiteral("163"));
    f.CentreObj();
    f.CentreInfos();
    if (!auDepart) {
        changePolice();
        f.CentreInfosChangePolice();
    }
    QStringList fautes;
    QWidget *unFilmDe = f.control("Lreal_");
    QWidget *realisateur = f.control("Lreal");
    if (unFilmDe->geometry().right() >= realisateur->geometry().left())
        fautes << QStringLiteral("« Un film de » ends at %1, the name starts at %2")
                      .arg(unFilmDe->geometry().right()).arg(realisateur->geometry().left());
    // The text drawn in its box has as much ink as in a box with room to spare.
    for (const char *n : {"lannee", "lduree"}) {
        auto *l = f.ctl<QLabel>(n);
        const QRect boite = l->geometry();
        const QRect dedans = encreDuTexte(l);
        const QFontMetrics m(l->font());
        l->setGeometry(boite.adjusted(-m.height(), -m.height(), m.height(), m.height()));
        const QRect entiere = encreDuTexte(l);
        l->setGeometry(boite);
        if (dedans.size() != entiere.size())
            fautes << QStringLiteral("%1: ink %2x%3 in its box of %4x%5, %6x%7 whole").arg(QString::fromLatin1(n))
                          .arg(dedans.width()).arg(dedans.height()).arg(boite.width()).arg(boite.height())
                          .arg(entiere.width()).arg(entiere.height());
    }
    auto *duree = f.ctl<QLabel>("lduree");
    const QFontMetrics m(duree->font());
    const int finTexte = duree->geometry().center().x() + (m.horizontalAdvance(duree->text()) + 1) / 2;
    if (f.control("Label4")->geometry().left() <= finTexte)
        fautes << QStringLiteral("« mn » at %1, the duration ends at %2").arg(f.control("Label4")->geometry().left()).arg(finTexte);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" | "))));
}

// Each row: a window size. A cast of 254 characters is drawn in whole lines that end above the
// music's row, shown before or after the window takes its size.
void TestForm2::distributionLongue_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("apres"); // the film shown once the window has its size
    for (const QSize t : {QSize(1280, 1024), QSize(1600, 1200), QSize(1024, 768), QSize(1920, 1080)}) {
        QTest::addRow("%dx%d", t.width(), t.height()) << t << true;
        QTest::addRow("%dx%d, shown before the layout", t.width(), t.height()) << t << false;
    }
}

void TestForm2::distributionLongue()
{
    QFETCH(QSize, taille);
    QFETCH(bool, apres);
    QString avec = QStringLiteral("Jean-Pierre Bacri, Agnès Jaoui, Alain Chabat, Jean-Pierre Darroussin, Catherine Frot, "
                                  "Claire Nebout, Marie-Anne Chazel, Christian Clavier, Valérie Lemercier, Thierry "
                                  "Lhermitte, Josiane Balasko, Gérard Jugnot, Michel Blanc, Dominique Lavanant, Bruno Moynot");
    avec = avec.left(254);
    QCOMPARE(avec.size(), 254);
    base([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("DISTRIBUTION"), {{"avec", avec}, {"roman", "Roman"}}); });
    auto f = fenetre();
    TitreEnCours = QStringLiteral("DISTRIBUTION");
    RsFilms->seek(QStringLiteral("="), {TitreEnCours});
    if (!apres)
        f->AfficheFiche();
    f->resize(taille);
    f->CentreObj();
    f->CentreInfos();
    if (apres)
        f->AfficheFiche();
    auto *acteurs = f->ctl<QLabel>("linter");
    const QFontMetrics m(acteurs->font());
    const QRect texte = m.boundingRect(QRect(0, 0, acteurs->width(), 100000), Qt::TextWordWrap | int(acteurs->alignment()),
                                       acteurs->text());
    const int basTexte = acteurs->y() + texte.height();
    const int musique = f->control("Label5")->y();
    QVERIFY2(basTexte <= musique, qPrintable(QStringLiteral("the cast's %1 lines end at %2, « Musique » at %3")
                                                 .arg(texte.height() / m.lineSpacing()).arg(basTexte).arg(musique)));
    QVERIFY2(acteurs->y() + acteurs->height() <= musique + 1 || texte.height() <= acteurs->height(),
             qPrintable(QStringLiteral("box %1+%2").arg(acteurs->y()).arg(acteurs->height())));
    // Cut, it ends with "…" and gives the whole cast in its tooltip.
    if (acteurs->text() != avec) {
        QVERIFY2(acteurs->text().endsWith(QStringLiteral("…")), qPrintable(acteurs->text()));
        QCOMPARE(acteurs->toolTip(), avec);
    }
}

void TestForm2::interligne_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("poids");
    QTest::newRow("actors") << "linter" << 1;
    QTest::newRow("music") << "Label5" << 2;
    QTest::newRow("novel") << "lroman" << 3;
    QTest::newRow("miscellaneous") << "Ldivers" << 4;
    QTest::newRow("icon caption") << "VideoLabel" << 4;
    QTest::newRow("summary") << "lresume" << 5;
}

// The record's extra spacing moves each row by its weight.
void TestForm2::interligne()
{
    QFETCH(QString, ligne);
    QFETCH(int, poids);
    if (!RegistreVideotheque::PolicesNormales())
        QSKIP("the test display does not run at 96 dpi");
    auto haut = [&](int espacement) {
        PoliceInterligne = espacement;
        Form2 f;
        f.resize(1024, 768);
        f.CentreObj();
        f.CentreInfos();
        return Forms::top(f.control(ligne));
    };
    const int sans = haut(0);
    QCOMPARE(haut(60) - sans, 60 * poids);
}

// After a change of font the title zone starts 150 twips right of the poster shown, without
// the side bar's shift of the first layout.
void TestForm2::zoneTitreApresPolice()
{
    Form2 f;
    f.resize(1280, 1024);
    f.CentreObj();
    f.CentreInfos();
    QWidget *affiche = f.control("Pic1");
    Forms::setLeft(affiche, 2040);
    f.CentreInfosChangePolice();
    QVERIFY(std::abs(GaucheInfos - (2040 + Forms::width(affiche) + 150)) <= Forms::TwipsPerPixel);
    QCOMPARE(int(LargeurInfos), Forms::toTwips(f.width()) - Forms::left(f.control("ltitre")));
}

// The list button opens the list on the current film; Enter opens the highlighted one.
void TestForm2::panneauListe()
{
    troisFilms();
    TitreEnCours = QStringLiteral("BRAZIL");
    auto f = fenetre();
    f->show();
    f->ButtonEx1_Click(0);
    QVERIFY(!f->ToucheEspaceVu);
    QVERIFY(f->PanneauListeActif);
    QCOMPARE(texte(*f, "SSPanel4"), QStringLiteral("Liste des 3 films"));
    QListView *liste = f->listeFilms();
    QCOMPARE(liste->currentIndex().row(), 1);
    QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("BRAZIL"));

    liste->setCurrentIndex(f->modeleFilms()->index(2, 0));
    QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("CASABLANCA"));
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL")); // the preview changes no current film
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(TitreEnCours, QStringLiteral("CASABLANCA"));
    QVERIFY(f->ToucheEspaceVu);
    QVERIFY(!Forms::isVisible(f->control("SSPanel4")));
}

// Supports fill the slots in field order, empty slots stay empty.
void TestForm2::apercuSupports()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"k7", "2"}, {"dvd", "1"}, {"divx", "1"}, {"pays3", "USA"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("2"), 7)
            .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 12, {{"face", "0"}})
            .divx(QStringLiteral("ALIEN"), {{"hd", "0"}, {"en4K", "0"}});
    });
    auto f = fenetre();
    f->show();
    f->ButtonEx1_Click(0);
    auto slot = [&](int i) { return f->ctl<Forms::PictureBox>("Image16", i); };
    QCOMPARE(slot(0)->picture().toImage(), Forms::Icons().icon(QStringLiteral("k7_vo")).toImage());
    QVERIFY(slot(0)->toolTip().contains(QLatin1String("7")));
    QVERIFY(!slot(1)->picture().isNull());
    QVERIFY(!slot(2)->picture().isNull());
    for (int i = 3; i < 6; ++i)
        QVERIFY(slot(i)->picture().isNull());
    // The only country, in the third column, takes the first flag slot.
    QVERIFY(!f->ctl<Forms::PictureBox>("Image11", 0)->picture().isNull());
    QVERIFY(f->ctl<Forms::PictureBox>("Image11", 1)->picture().isNull());
}

void TestForm2::apercuAffiche_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("boite");
    QTest::newRow("twice as high as wide") << QSize(100, 200) << QSize(712, 1425);
    QTest::newRow("square") << QSize(150, 150) << QSize(1005, 1005);
    QTest::newRow("twice as wide as high") << QSize(200, 100) << QSize(1005, 502);
    QTest::newRow("huge") << QSize(4000, 6000) << QSize(950, 1425);
}

// The poster fits the preview's box of 1005 x 1425 twips with its proportions.
void TestForm2::apercuAffiche()
{
    QFETCH(QSize, image);
    QFETCH(QSize, boite);
    QImage img(image, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QVERIFY(img.save(RepImages + QStringLiteral("ALIEN.png")));
    base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN"), {{"affiche", "alien.PNG"}}); });
    auto f = fenetre();
    f->show();
    f->ButtonEx1_Click(0);
    QWidget *affiche = f->control("Image8");
    QVERIFY2(std::abs(Forms::width(affiche) - boite.width()) <= Forms::TwipsPerPixel, qPrintable(QString::number(Forms::width(affiche))));
    QVERIFY2(std::abs(Forms::height(affiche) - boite.height()) <= Forms::TwipsPerPixel, qPrintable(QString::number(Forms::height(affiche))));
}

// "Menu" hides the window, which stays loaded, with the post-it's state in the settings.
void TestForm2::retourAuMenu()
{
    troisFilms();
    auto f = fenetre();
    f->show();
    FlechesHistoriqueActives = true;
    Forms::setText(f->control("TextPostit"), QStringLiteral("Rendre BRAZIL"));
    f->ButtonEx1_Click(1);
    QVERIFY(!f->isVisible());
    QVERIFY(f->isLoaded());
    QVERIFY(!FlechesHistoriqueActives);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Postit Text")),
             QStringLiteral("Rendre BRAZIL"));
}

namespace {

// Reads and closes every popup menu opened while it lives (a menu runs its own loop). A menu
// is closed at the tick after the one that saw it: the offscreen platform gives a shown popup
// the focus through its event queue, and a menu closed before that arrives would have the
// focus go to it once closed, taking it from the window under it.
class LecteurMenus
{
public:
    LecteurMenus()
    {
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu != m_vu) {
                m_vu = menu;
                return;
            }
            ++menus;
            for (const QAction *a : menu->actions())
                articles << a->text();
            m_vu = nullptr;
            menu->close();
        });
        m_minuterie.start(10);
    }
    int menus = 0;
    QStringList articles;

private:
    QTimer m_minuterie;
    QPointer<QMenu> m_vu;
};

// The relative luminance of a colour, and the contrast of two colours (1 to 21).
double luminance(QColor c)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contraste(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// A right click on a title of the open list: the row becomes the list's current film, the
// list's own menu comes up, and the list stays open under it and after it.
void TestForm2::menuDeLaListe()
{
    troisFilms();
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->ButtonEx1_Click(0);
    QListView *liste = f->listeFilms();
    QVERIFY(liste->hasFocus());
    const QPoint ici = liste->visualRect(f->modeleFilms()->index(2, 0)).center();
    {
        LecteurMenus lecteur;
        QTest::mousePress(liste->viewport(), Qt::RightButton, {}, ici);
        QTest::mouseRelease(liste->viewport(), Qt::RightButton, {}, ici);
        QCOMPARE(lecteur.menus, 1);
        for (const char *article : {"Imprime la liste des films", "Affiche la liste des films en prêt",
                                    "Affiche le postit mobile"})
            QVERIFY2(lecteur.articles.contains(QString::fromUtf8(article)), qPrintable(lecteur.articles.join('|')));
    }
    QCOMPARE(RsSelection->value(QStringLiteral("titre")).toString(), QStringLiteral("CASABLANCA"));
    QVERIFY(Forms::isVisible(f->control("SSPanel4")));
    QVERIFY(Forms::isVisible(f->control("SSPanel2")));
    QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("CASABLANCA"));
    QVERIFY(!QApplication::activePopupWidget());

    // Closed by its button, the list opens again at the first click.
    f->ButtonEx1_Click(1);
    f->show();
    f->ButtonEx1_Click(0);
    QVERIFY(Forms::isVisible(f->control("SSPanel4")));
    QVERIFY(!QApplication::activePopupWidget());
}

// A control with nothing to offer opens no menu: an empty one would only take the next click.
void TestForm2::aucunMenuSansArticle()
{
    troisFilms();
    auto f = fenetre();
    f->show();
    LecteurMenus lecteur;
    menus::MenuXp(*f, *f->control("lresume"), QPoint(5, 5));
    QTest::qWait(30);
    QCOMPARE(lecteur.menus, 0);
}

void TestForm2::finDeLaListe_data()
{
    QTest::addColumn<int>("modificateurs");
    QTest::newRow("End") << int(Qt::NoModifier);
    QTest::newRow("Ctrl+End") << int(Qt::ControlModifier);
}

// End reaches the last film of the list, however many the list has read so far; so it does
// again once the list is closed and opened.
void TestForm2::finDeLaListe()
{
    QFETCH(int, modificateurs);
    base([](cvtest::BaseBuilder &b) {
        b.db().beginTrans();
        for (int i = 0; i < 2000; ++i)
            b.film(QStringLiteral("FILM %1").arg(i, 4, 10, QLatin1Char('0')));
        b.db().commitTrans();
    });
    auto f = fenetre();
    f->show();
    for (int fois = 0; fois < 2; ++fois) {
        f->ButtonEx1_Click(0);
        QListView *liste = f->listeFilms();
        QTest::keyClick(liste, Qt::Key_Home);
        QCOMPARE(liste->currentIndex().row(), 0);
        QTest::keyClick(liste, Qt::Key_End, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(liste->currentIndex().row(), 1999);
        QCOMPARE(liste->currentIndex().data().toString(), QStringLiteral("FILM 1999"));
        QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("FILM 1999"));
        f->Form_Click();
    }
}

// A poster changed for a film shows in the list's preview at once, as the record shows it.
void TestForm2::apercuApresChangementAffiche()
{
    QImage haute(QSize(100, 200), QImage::Format_RGB32);
    haute.fill(Qt::darkBlue);
    QVERIFY(haute.save(RepImages + QStringLiteral("haute.png")));
    QImage large(QSize(200, 100), QImage::Format_RGB32);
    large.fill(Qt::darkRed);
    QVERIFY(large.save(RepImages + QStringLiteral("large.png")));
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"affiche", "haute.png"}}).film(QStringLiteral("BRAZIL"), {{"affiche", "haute.png"}});
    });
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->ButtonEx1_Click(0);
    auto affiche = [&] { return f->ctl<Forms::PictureBox>("Image8")->picture().toImage().pixelColor(5, 5); };
    QCOMPARE(affiche(), QColor(Qt::darkBlue));
    f->Form_Click();

    // The poster window writes the current film's row and tells the main window.
    for (const QString &titre : {QStringLiteral("ALIEN"), QStringLiteral("BRAZIL")}) {
        RsFilms->seek(QStringLiteral("="), {titre});
        RsFilms->edit();
        RsFilms->setValue(QStringLiteral("affiche"), cv::Value(QStringLiteral("large.png")));
        RsFilms->update();
    }
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("ALIEN")});
    ImagesModifiees = true;
    f->Activate();
    ImagesModifiees = false;
    f->ButtonEx1_Click(0);
    QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("ALIEN"));
    QCOMPARE(affiche(), QColor(Qt::darkRed));
    QVERIFY(std::abs(Forms::height(f->control("Image8")) - 502) <= Forms::TwipsPerPixel);
    // Another film than the current one shows its new poster too.
    f->listeFilms()->setCurrentIndex(f->modeleFilms()->index(1, 0));
    QCOMPARE(texte(*f, "SSPanel2"), QStringLiteral("BRAZIL"));
    QCOMPARE(affiche(), QColor(Qt::darkRed));
}

void TestForm2::barreEtatLisible_data()
{
    QTest::addColumn<long>("films");
    QTest::addColumn<long>("selection");
    QTest::newRow("none") << 1511L << 0L;
    QTest::newRow("17 of 1,511") << 1511L << 17L;
    QTest::newRow("a third") << 1511L << 500L;
    QTest::newRow("half") << 1511L << 755L;
    QTest::newRow("all") << 1511L << 1511L;
}

// The selection's count and share stand over the gauge: every pixel under them contrasts with
// their text at 4.5:1 or more, whatever the share filled.
void TestForm2::barreEtatLisible()
{
    QFETCH(long, films);
    QFETCH(long, selection);
    const auto f = barreEtatDe(films, selection, QSize(1280, 1024));
    QWidget *barre = f->control("BarreEtat");
    // The count (right-aligned) and its share read apart, a blank between them.
    QWidget *compte = f->control("BarNBSel");
    QWidget *part = f->control("BarPourcent");
    QCOMPARE(Forms::text(part), QStringLiteral("(%1%)").arg(films ? selection * 100 / films : 0));
    const int ecart = part->geometry().left() - (compte->geometry().right() + 1);
    QVERIFY2(ecart >= part->fontMetrics().horizontalAdvance(QLatin1Char(' ')), qPrintable(QString::number(ecart)));
    for (const char *nom : {"BarNBSel", "BarPourcent"}) {
        QWidget *etiquette = f->control(nom);
        QVERIFY(etiquette->geometry().intersects(f->control("Bar1")->geometry()));
        const QColor texteCouleur = etiquette->palette().color(etiquette->foregroundRole());
        // What lies under the label, the label left out.
        etiquette->hide();
        const QImage fond = barre->grab(etiquette->geometry()).toImage();
        etiquette->show();
        double pire = 21;
        for (int y = 0; y < fond.height(); ++y)
            for (int x = 0; x < fond.width(); ++x)
                pire = std::min(pire, contraste(texteCouleur, fond.pixelColor(x, y)));
        QVERIFY2(pire >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(nom)).arg(pire, 0, 'f', 2)));
    }
}

void TestForm2::compteursEntiers_data()
{
    QTest::addColumn<long>("films");
    QTest::addColumn<long>("selection");
    QTest::addColumn<int>("largeur");
    QTest::newRow("a million, all of them") << 1000000L << 1000000L << 1280;
    QTest::newRow("a million, a few") << 1000000L << 7L << 1280;
    QTest::newRow("ten million on a small screen") << 12345678L << 9876543L << 1024;
    QTest::newRow("a small collection") << 3L << 3L << 1280;
}

// Every counter of the status bar shows all its digits, side by side and inside the bar.
void TestForm2::compteursEntiers()
{
    QFETCH(long, films);
    QFETCH(long, selection);
    QFETCH(int, largeur);
    const auto f = barreEtatDe(films, selection, QSize(largeur, 768));
    QWidget *barre = f->control("BarreEtat");
    QRect avant;
    for (const char *nom : {"BarNBSel", "BarPourcent", "BarNBFilm"}) {
        QWidget *etiquette = f->control(nom);
        const QString t = Forms::text(etiquette);
        QVERIFY2(etiquette->fontMetrics().horizontalAdvance(t) <= etiquette->width(),
                 qPrintable(QStringLiteral("%1: « %2 » in %3 px").arg(QLatin1String(nom), t).arg(etiquette->width())));
        QVERIFY2(barre->rect().contains(etiquette->geometry()), nom);
        QVERIFY2(avant.isNull() || etiquette->geometry().left() > avant.right(), nom);
        avant = etiquette->geometry();
    }
    QCOMPARE(Forms::text(f->control("BarNBFilm")), QString::number(films));
    QVERIFY(avant.right() < f->control("ButtonEx1", 0)->geometry().left());
}

void TestForm2::chargeBaseEndommagee_data()
{
    QTest::addColumn<bool>("recree");
    QTest::newRow("user declines both repairs: the second failure reaches the caller") << false;
    QTest::newRow("user recreates the base: the second load works") << true;
}

// A counting query that fails on a damaged base leads to the open-error question although the
// database itself opened; the load then runs once more.
void TestForm2::chargeBaseEndommagee()
{
    QFETCH(bool, recree);
    troisFilms();
    {
        auto db = Dao::Database::open(RepData + FichierBase);
        db->execute(QStringLiteral("DROP TABLE histopret"));
    }
    RepLib = Forms::libFolder() + QLatin1Char('/');
    Form2 f;
    Dialogues::Script script;
    if (recree) {
        script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
        f.ChargeBaseComplete();
        QVERIFY(BaseFilms);
        QVERIFY(BaseFilms->hasTable(QStringLiteral("histopret")));
    } else {
        script.repond(Dialogues::vbNo).repond(Dialogues::vbNo);
        QVERIFY_THROWS_EXCEPTION(cv::Error, f.ChargeBaseComplete());
    }
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Voulez-vous recréer cette base")));
    QCOMPARE(script.reponsesRestantes(), 0);
}

// The actors' table gone from the active base, both repairs declined: the second failure of
// the first display's load reaches the window, which comes up with its film and the list.
void TestForm2::premierAffichageSurBaseEndommagee()
{
    troisFilms();
    {
        auto db = Dao::Database::open(RepData + FichierBase);
        db->execute(QStringLiteral("DROP TABLE listact"));
    }
    RepLib = Forms::libFolder() + QLatin1Char('/');
    TitreEnCours = QStringLiteral("BRAZIL");
    Dialogues::Script script;
    script.repond(Dialogues::vbNo).repond(Dialogues::vbNo);
    Form2 f;
    f.show();
    f.Activate();
    QCOMPARE(script.reponsesRestantes(), 0);
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Voulez-vous recréer cette base")));
    QVERIFY(f.isVisible());
    QCOMPARE(texte(f, "ltitre"), QStringLiteral("BRAZIL"));
    QCOMPARE(f.modeleFilms()->rowCount() > 0 || f.modeleFilms()->canFetchMore(), true);
}

// Left and Right typed in the window step through the list; Space switches the seen mark
// only while the list panel is closed.
void TestForm2::touchesDeLaFenetre()
{
    troisFilms();
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->Activate();
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QTest::keyClick(f->windowHandle(), Qt::Key_Left);
    QTest::keyClick(f->windowHandle(), Qt::Key_Left);
    QCOMPARE(TitreEnCours, QStringLiteral("CASABLANCA"));

    auto vu = [] { return RsFilms->value(QStringLiteral("vu")).toString(); };
    const QString avant = vu();
    f->ButtonEx1_Click(0);
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    QCOMPARE(vu(), avant);
}

void TestForm2::touchesDansLesBoites_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("tape"); // what the box holds once typed in, "" for a list
    QTest::newRow("the title list") << "DBList1" << "";
    QTest::newRow("quick search of a film") << "QuickSearch 4" << "A b";
    QTest::newRow("quick search of an actor") << "QuickSearch 2" << "A b";
    QTest::newRow("the post-it") << "TextPostit" << "a b";
}

// Keys typed in a box of the window are the box's: Space, Left and Right neither switch the
// seen mark nor move to another film, and the box stays open with what was typed.
void TestForm2::touchesDansLesBoites()
{
    QFETCH(QString, boite);
    QFETCH(QString, tape);
    troisFilms();
    TitreEnCours = QStringLiteral("BRAZIL");
    const auto remet = qScopeGuard([] { PostitVisible = false; });
    PostitVisible = boite == QLatin1String("TextPostit");
    auto f = fenetre();
    f->show();
    f->Activate();
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    auto vu = [] {
        auto rs = BaseFilms->openRecordset(QStringLiteral("select titre, vu from movie order by titre"),
                                           Dao::RecordsetType::Snapshot);
        QStringList t;
        for (; !rs->eof(); rs->moveNext())
            t << rs->value(QStringLiteral("titre")).toString() + QLatin1Char('=') + rs->value(QStringLiteral("vu")).toString();
        return t;
    };
    const QStringList avant = vu();
    QWidget *cible = nullptr;
    if (boite.startsWith(QLatin1String("QuickSearch"))) {
        f->Listes().QSearch(boite.section(QLatin1Char(' '), 1).toInt());
        cible = f->Listes().QuickSearch();
    } else if (boite == QLatin1String("DBList1")) {
        f->ButtonEx1_Click(0);
        cible = f->listeFilms();
    } else {
        cible = f->control("TextPostit");
        Forms::setText(cible, QString());
    }
    QVERIFY(cible && cible->isVisible());
    cible->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), cible);
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_Space, Qt::Key_B, Qt::Key_Left, Qt::Key_Right, Qt::Key_Left,
                            Qt::Key_Space, Qt::Key_Backspace})
        QTest::keyClick(f->windowHandle(), k);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(vu(), avant);
    QVERIFY(cible->isVisible());
    QCOMPARE(QApplication::focusWidget(), cible);
    if (auto *e = qobject_cast<QLineEdit *>(cible))
        QCOMPARE(e->text(), tape);
    if (auto *e = qobject_cast<QPlainTextEdit *>(cible))
        QCOMPARE(e->toPlainText(), tape);
}

void TestForm2::echapFermeLesListes_data()
{
    QTest::addColumn<bool>("arbre"); // the tree of a list, or the title list
    QTest::newRow("the tree of the quick search's result") << true;
    QTest::newRow("the title list") << false;
}

// Escape typed in a list panel of the window closes it, the film shown staying as it was.
void TestForm2::echapFermeLesListes()
{
    QFETCH(bool, arbre);
    troisFilms();
    TitreEnCours = QStringLiteral("BRAZIL");
    auto f = fenetre();
    f->show();
    f->Activate();
    QWidget *panneau = nullptr;
    QWidget *liste = nullptr;
    if (arbre) {
        f->Listes().QuickSearch()->setText(QStringLiteral("A"));
        f->Listes().ListQS(4);
        panneau = f->Listes().SSTV2();
        liste = f->Listes().TV2();
    } else {
        f->ButtonEx1_Click(0);
        panneau = f->control("SSPanel4");
        liste = f->listeFilms();
    }
    QVERIFY(Forms::isVisible(panneau));
    liste->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), liste);
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    QVERIFY(!Forms::isVisible(panneau));
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QVERIFY(f->isVisible());
}

void TestForm2::flechesSurLesBoutons_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<bool>("depuisLeMenu");
    QTest::newRow("« Liste des Films », from the start menu") << 0 << true;
    QTest::newRow("« Menu », from the start menu") << 1 << true;
    QTest::newRow("« Liste des Films », from the launcher") << 0 << false;
    QTest::newRow("« Menu », from the launcher") << 1 << false;
}

// Right or Left on a status-bar button steps one film, however the window was opened; the
// button keeps the focus (the arrow does not move it on to the next control).
void TestForm2::flechesSurLesBoutons()
{
    QFETCH(int, bouton);
    QFETCH(bool, depuisLeMenu);
    base([](cvtest::BaseBuilder &b) {
        for (const char *t : {"ALIEN", "BRAZIL", "CASABLANCA", "DUNE", "EXCALIBUR"})
            b.film(QString::fromLatin1(t));
    });
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    const auto remet = qScopeGuard([] { FlechesHistoriqueActives = false; });
    FlechesHistoriqueActives = depuisLeMenu;
    f->show();
    f->Activate();
    QWidget *b = f->control("ButtonEx1", bouton);
    b->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), b);
    for (auto &entree : Historique)
        entree = {};
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(QApplication::focusWidget(), b);
    // One film shown, one entry in the viewing history.
    QCOMPARE(Historique[1][HistoriqueTitre], QStringLiteral("BRAZIL"));
    QCOMPARE(Historique[2][HistoriqueTitre], QString());
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(TitreEnCours, QStringLiteral("CASABLANCA"));
    QTest::keyClick(f->windowHandle(), Qt::Key_Left);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(QApplication::focusWidget(), b);
}

// A Blu-Ray row with 3D "1" and 4K "x" shows the 3D icon and counts as "4K 3D" until it is
// shown: once the record has shown it, the base holds 4K "0" and the side bar counts it a 3D.
void TestForm2::compteursSuiventLaFiche()
{
    bluRayAReparer();
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->Activate();
    f->resize(1280, 1024);
    f->AfficheCompteurs();
    const auto compteur = [&](int i) { return Forms::text(f->control("lblMemoNb", i)); };
    QCOMPARE(compteur(20), QStringLiteral("1")); // "4K 3D:" reads the stored "x" as a 4K
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRay4K3D, 0L);
    QCOMPARE(compteur(19), QStringLiteral("1")); // "3D:"
    QCOMPARE(compteur(20), QStringLiteral("0"));
    auto rs = BaseFilms->openRecordset(QStringLiteral("select en3D, en4K from k7"), Dao::RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("en4K")).toString(), QStringLiteral("0"));
}

// A DVD row whose other kinds' numbers are Null (most rows) is mended as it is shown, but the
// counts read none of those: the window does not count the whole collection again.
void TestForm2::ligneRepareeSansRecompte()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"))
            .film(QStringLiteral("BRAZIL"), {{"dvd", "1"}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 4, {{"num", cv::Value::null()}, {"numdvdbr", cv::Value::null()}});
    });
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->Activate();
    Form2::AttendsCompteurs();
    NbDVD = 999; // a recount would set it back to 1
    QTest::keyClick(f->windowHandle(), Qt::Key_Right);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    auto rs = BaseFilms->openRecordset(QStringLiteral("select num, numdvdbr, numdvd from k7"), Dao::RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("num")).toLongLong(), 0LL);
    QVERIFY(!rs->value(QStringLiteral("numdvdbr")).isNull());
    QCOMPARE(rs->value(QStringLiteral("numdvd")).toLongLong(), 4LL);
    QCOMPARE(NbDVD, 999L);
}

// Whether the window's base was written since its load (a drop then loads it again): the
// support rows the record mends as it shows them are not such a write, a seen mark is.
void TestForm2::ecritureDepuisLeChargement_data()
{
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<bool>("ecrite");
    QTest::newRow("a Blu-Ray row mended as shown") << QList<int>{Qt::Key_Right} << false;
    QTest::newRow("a seen mark") << QList<int>{Qt::Key_Space} << true;
    QTest::newRow("a row mended, then a seen mark") << QList<int>{Qt::Key_Right, Qt::Key_Space} << true;
    QTest::newRow("a seen mark, then a row mended") << QList<int>{Qt::Key_Space, Qt::Key_Right} << true;
}

void TestForm2::ecritureDepuisLeChargement()
{
    QFETCH(QList<int>, touches);
    QFETCH(bool, ecrite);
    bluRayAReparer();
    TitreEnCours = QStringLiteral("ALIEN");
    auto f = fenetre();
    f->show();
    f->Activate();
    QVERIFY(!f->BaseEcriteDepuisChargement());
    for (int touche : touches)
        QTest::keyClick(f->windowHandle(), Qt::Key(touche));
    QCOMPARE(f->BaseEcriteDepuisChargement(), ecrite);
    if (touches.contains(Qt::Key_Right)) {
        auto rs = BaseFilms->openRecordset(QStringLiteral("select en4K from k7"), Dao::RecordsetType::Snapshot);
        QCOMPARE(rs->value(QStringLiteral("en4K")).toString(), QStringLiteral("0")); // mended indeed
    }
}

// A support row whose mending changes what the counts read (a Blu-Ray "x" for 4K made "0"),
// the counts known: they move by the film's change as it shows, the mended row counted,
// without counting the collection again.
void TestForm2::ligneRepareeSuivieSansRecompter()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"))
            .film(QStringLiteral("BRAZIL"), {{"dvdbr", "1"}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("7"), 4, {{"en3D", "1"}, {"en4K", "x"}});
    });
    TitreEnCours = QStringLiteral("ALIEN");
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    long avant = -1, aussitot = -1;
    bool recompte = true;
    QString montre;
    QTimer::singleShot(0, [&] {
        Form2 *f = Form2::Instance();
        Form2::AttendsCompteurs();
        avant = NbBluRay3D; // the row is not yet a 3D Blu-Ray ("x" for 4K)
        const quint64 lances = Form2::ComptagesLances();
        QTest::keyClick(f->windowHandle(), Qt::Key_Right);
        montre = Forms::text(f->control("ltitre"));
        aussitot = NbBluRay3D;
        recompte = Form2::ComptagesLances() > lances || Form2::ComptageEnCours();
        Form2::AttendsCompteurs();
        f->hide();
    });
    OuvreFenetre(QStringLiteral("Form2"));
    QCOMPARE(avant, 0L);
    QCOMPARE(montre, QStringLiteral("BRAZIL"));
    QCOMPARE(aussitot, 1L);
    QVERIFY(!recompte);
    QVERIFY(!Form2::ComptageEnCours());
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRay4K3D, 0L);
    // What counting the collection again gives.
    Form2::CompteCollection();
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRay4K3D, 0L);
    RetireFenetre(QStringLiteral("Form2"));
}

// A film deleted from the trash while the counts run on the reader thread: the deletion does
// not wait for them (they are stopped and counted again), the film before it shows, its row
// mended as it shows, and the counts that follow are those of the films left.
void TestForm2::suppressionPendantLesComptes()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"dvdbr", "1"}})
            .film(QStringLiteral("CHINATOWN"), {{"dvd", "1"}, {"vu", "1"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 2)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("7"), 3, {{"en3D", "1"}, {"en4K", "x"}})
            .k7(QStringLiteral("CHINATOWN"), QStringLiteral("5"), 4);
    });
    TitreEnCours = QStringLiteral("CHINATOWN");
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    bool enCours = false;
    QString montre;
    long dvdAvant = -1;
    std::function<void()> etape = [&] {
        // Once the window is shown, in its own loop (not from the events its activation runs).
        Form2 *f = Form2::Instance();
        if (!f || !f->isVisible() || QThread::currentThread()->loopLevel() < 1) {
            QTimer::singleShot(10, etape);
            return;
        }
        f->Activate(); // this base loaded, whatever the window showed before
        RsFilms->seek(QStringLiteral("="), {QStringLiteral("CHINATOWN")});
        f->AfficheFiche();
        Form2::AttendsCompteurs();
        dvdAvant = NbDVD;
        f->RecompteCollection();
        enCours = Form2::ComptageEnCours();
        Dialogues::Script reponses;
        reponses.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
        Videotheque::cibles::DeposeSurPoubelle(*f, {QStringLiteral("ltitre"), -1});
        montre = Forms::text(f->control("ltitre"));
        Form2::AttendsCompteurs();
        f->hide();
    };
    QTimer::singleShot(0, etape);
    OuvreFenetre(QStringLiteral("Form2"));
    QCOMPARE(dvdAvant, 1L);
    QVERIFY(enCours);
    QCOMPARE(montre, QStringLiteral("BRAZIL"));
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    QVERIFY(!Form2::ComptageEnCours());
    QCOMPARE(NbFilms, 2L);
    QCOMPARE(NbDVD, 0L);
    QCOMPARE(NbNumDVD, 0L);
    QCOMPARE(NbFilmsVus, 0L);
    QCOMPARE(NbK7, 1L);
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRay4K3D, 0L);
    auto rs = BaseFilms->openRecordset(QStringLiteral("select count(*) as n from k7 where titre = 'CHINATOWN'"), Dao::RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("n")).toString(), QStringLiteral("0"));
    RetireFenetre(QStringLiteral("Form2"));
}

void TestForm2::suppressionGardeLaPlaceDeLaListe_data()
{
    QTest::addColumn<int>("supprime"); // its place in the list
    QTest::addColumn<int>("films");
    QTest::addColumn<bool>("ailleurs"); // another program renames the last film first
    QTest::addColumn<bool>("repare");   // the film shown next has a support row the record mends
    // Far into the list (its rowids read at once), near its start (its rows read one by one),
    // the second film (the first one shows), the last film.
    QTest::newRow("far into the list") << 700 << 900 << false << false;
    QTest::newRow("near the start") << 5 << 900 << false << false;
    QTest::newRow("second film") << 1 << 900 << false << false;
    QTest::newRow("last film") << 899 << 900 << false << false;
    // The record's write to the support rows leaves the films' list as it was.
    QTest::newRow("far into the list, the next film's support mended") << 700 << 900 << false << true;
    // The same count of films, one of them now first: the list is read again, in its new order.
    QTest::newRow("far into the list, a title renamed elsewhere") << 700 << 900 << true << false;
}

// "Oui" to a deletion from the trash, the main window on the list of all films: the film
// before shows, the list stands on it and goes on with the film after the deleted one, and
// the window finds that place without counting the titles before it nor reading the list's
// rowids again.
void TestForm2::suppressionGardeLaPlaceDeLaListe()
{
    QFETCH(int, supprime);
    QFETCH(int, films);
    QFETCH(bool, ailleurs);
    QFETCH(bool, repare);
    const int attendu = supprime == 0 ? 1 : supprime - 1;
    // Titres in their order, the rows written in another order (rowid and place differ).
    const auto titre = [](int i) { return QStringLiteral("FILM %1").arg(i, 4, 10, QLatin1Char('0')); };
    base([&](cvtest::BaseBuilder &b) {
        const auto film = [&](int i) {
            if (repare && i == attendu)
                b.film(titre(i), {{"dvd", "1"}, {"dvdbr", "1"}});
            else
                b.film(titre(i), {{"dvd", "1"}});
        };
        for (int i = films - 1; i >= 0; i -= 2)
            film(i);
        for (int i = films % 2 == 0 ? 0 : 1; i < films; i += 2)
            film(i);
        if (repare)
            b.k7(titre(attendu), QStringLiteral("7"), 3, {{"en3D", "1"}, {"en4K", "x"}});
    });
    TitreEnCours = titre(supprime);
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    QString montre, courant, apres;
    long place = -1;
    QStringList lancees;
    dansLaFenetreDuProgramme([&](Form2 *f) {
        f->Activate();
        RsFilms->seek(QStringLiteral("="), {titre(supprime)});
        f->AfficheFiche();
        Form2::AttendsCompteurs();
        if (ailleurs) {
            // The window's reads ended, so that the other program's write waits for nothing.
            BaseFilms->settleCursors();
            sqlite3 *autre = nullptr;
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(RepData + FichierBase).constData(), &autre, SQLITE_OPEN_READWRITE, nullptr),
                     SQLITE_OK);
            Dao::JetSql::registerFunctions(autre);
            const QByteArray sql = "UPDATE movie SET titre = 'AAA AILLEURS' WHERE titre = '" + titre(films - 1).toUtf8() + "'";
            sqlite3_busy_timeout(autre, 10000);
            const int rc = sqlite3_exec(autre, sql.constData(), nullptr, nullptr, nullptr);
            const QString erreur = QString::fromUtf8(sqlite3_errmsg(autre));
            sqlite3_close_v2(autre);
            QVERIFY2(rc == SQLITE_OK, qPrintable(erreur));
        }
        {
            InstructionsLancees instructions;
            Dialogues::Script reponses;
            reponses.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
            Videotheque::cibles::DeposeSurPoubelle(*f, {QStringLiteral("ltitre"), -1});
            Form2::AttendsCompteurs();
            montre = Forms::text(f->control("ltitre"));
            if (RsSelection && RsSelection->hasCurrent()) {
                courant = RsSelection->value(QStringLiteral("titre")).toString();
                lancees = instructions.lancees();
                place = RsSelection->absolutePosition();
                RsSelection->moveNext();
                apres = RsSelection->eof() ? QString() : RsSelection->value(QStringLiteral("titre")).toString();
            }
        }
    });
    QCOMPARE(montre, titre(attendu));
    QCOMPARE(courant, titre(attendu));
    // Renamed elsewhere, the last film now comes first.
    QCOMPARE(place, long(supprime - 1 + (ailleurs ? 1 : 0)));
    QCOMPARE(apres, supprime + 1 < films ? titre(supprime + 1) : QString());
    QCOMPARE(NbFilms, long(films - 1));
    for (const QString &sql : std::as_const(lancees)) {
        if (ailleurs)
            break;
        QVERIFY2(!sql.contains(QStringLiteral("titre <"), Qt::CaseInsensitive), qPrintable(sql));
        QVERIFY2(!sql.contains(QStringLiteral("cv_rowid_ FROM ("), Qt::CaseInsensitive), qPrintable(sql));
    }
    RetireFenetre(QStringLiteral("Form2"));
}

void TestForm2::suppressionSansParcourirLaCollection_data()
{
    QTest::addColumn<bool>("fichiersVideo"); // video files count among the collection's films
    // The deleted film's tape number, which every other film's DVD holds in that column: "" no
    // tape, else "0" or "null" (none, mended as the film is shown).
    QTest::addColumn<QString>("numeroK7");
    QTest::newRow("video files counted") << true << QString();
    QTest::newRow("video files apart") << false << QString();
    QTest::newRow("a tape numbered 0, as every DVD") << true << QStringLiteral("0");
    QTest::newRow("a tape without number, as every DVD") << true << QStringLiteral("null");
}

// "Oui" to a deletion on a collection of some thousand films, each with a DVD and some with a
// video file, the film shown just before: no statement of any connection, the counters'
// included, walks a number of rows in proportion to the collection, nor is the collection
// counted again, also when the film's tape holds the number every other support holds.
void TestForm2::suppressionSansParcourirLaCollection()
{
    QFETCH(bool, fichiersVideo);
    QFETCH(QString, numeroK7);
    DivXDansVideotheque = fichiersVideo;
    const auto remet = qScopeGuard([] { DivXDansVideotheque = true; });
    constexpr int films = 3000, supprime = 1500;
    const auto titre = [](int i) { return QStringLiteral("FILM %1").arg(i, 4, 10, QLatin1Char('0')); };
    const cv::Value numero = numeroK7 == QLatin1String("0") ? cv::Value(0) : cv::Value();
    base([&](cvtest::BaseBuilder &b) {
        for (int i = 0; i < films; ++i) {
            const bool k7 = i == supprime && !numeroK7.isEmpty();
            b.film(titre(i), {{"dvd", "1"}, {"divx", i % 3 == 0 ? "1" : "0"}, {"k7", k7 ? "1" : "0"}})
                .k7(titre(i), QStringLiteral("5"), i + 1, {{QStringLiteral("num"), numeroK7.isEmpty() ? cv::Value(0) : numero}});
            if (k7)
                b.k7(titre(i), QStringLiteral("1"), 0, {{QStringLiteral("num"), numero}});
            if (i % 3 == 0)
                b.divx(titre(i), {{"d_titre_dvd", QStringLiteral("Disque %1").arg(i)}, {"hd", "0"}, {"en4K", "0"}});
        }
    });
    TitreEnCours = titre(supprime - 1);
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    QStringList longues;
    quint64 lances = 0, lancesApres = 0;
    std::vector<qint64> suivis, recomptes;
    dansLaFenetreDuProgramme([&](Form2 *f) {
        f->Activate();
        RsFilms->seek(QStringLiteral("="), {titre(supprime - 1)});
        f->AfficheFiche();
        Form2::AttendsCompteurs();
        BaseFilms->settleCursors(); // the list's rowids read once, as an idle window has them
        lances = Form2::ComptagesLances();
        InstructionsLancees pas(BaseFilms->handle());
        f->Image18_Click(); // the next film, whose tape without number is mended as it is shown
        QCOMPARE(Forms::text(f->control("ltitre")), titre(supprime));
        Dialogues::Script reponses;
        reponses.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
        Videotheque::cibles::DeposeSurPoubelle(*f, {QStringLiteral("ltitre"), -1});
        Form2::AttendsCompteurs();
        lancesApres = Form2::ComptagesLances();
        longues = pas.auDela(films);
        suivis = compteursFenetre();
        Form2::CompteCollection();
        recomptes = compteursFenetre();
    });
    QCOMPARE(Forms::text(Form2::Instance() ? Form2::Instance()->control("ltitre") : nullptr), titre(supprime - 1));
    QCOMPARE(NbFilms, long(films - 1));
    QCOMPARE(lancesApres, lances); // the counters followed the mend and the deletion
    QCOMPARE(suivis, recomptes);
    QVERIFY2(longues.isEmpty(), qPrintable(longues.join(QStringLiteral("\n"))));
    RetireFenetre(QStringLiteral("Form2"));
}

void TestForm2::compteursSuiventLeChangement_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("ajout");
    QTest::addColumn<bool>("seriesPropres");
    // Deleted: supports of every kind, a tape number, a DVD number and a disc title shared with
    // other films (theirs stay counted), a tape without number beside another one.
    QTest::newRow("deleted, supports of several kinds") << QStringLiteral("ALIEN") << false << false;
    QTest::newRow("deleted, supports of several kinds, own series") << QStringLiteral("ALIEN") << false << true;
    QTest::newRow("deleted, lent") << QStringLiteral("BRAZIL") << false << false;
    QTest::newRow("deleted, seen, its DVD its own") << QStringLiteral("CHINATOWN") << false << false;
    QTest::newRow("deleted, the only tape without number") << QStringLiteral("DUNE") << false << false;
    // Its title shown with the article in front («L'AVENTURE»): its share is the stored title's.
    QTest::newRow("deleted, a title with its article") << QStringLiteral("AVENTURE (L')") << false << false;
    // The film shown next (DUNE) has its tape's Null number mended, which the counts read.
    QTest::newRow("deleted, the next film's support mended") << QStringLiteral("ERASERHEAD") << false << false;
    // Added through the window's connection: a film with supports and a loan, and a film
    // whose title already had support rows without their film.
    QTest::newRow("added, supports and a loan") << QStringLiteral("ZARDOZ") << true << false;
    QTest::newRow("added over rows left without their film") << QStringLiteral("ORPHELIN") << true << true;
    // A window that could add films, closed without one.
    QTest::newRow("nothing added") << QString() << true << false;
}

// A film deleted from the main window or added: the counters follow the change without
// counting the collection again, and hold what counting it again gives.
void TestForm2::compteursSuiventLeChangement()
{
    QFETCH(QString, titre);
    QFETCH(bool, ajout);
    QFETCH(bool, seriesPropres);
    const cv::Value rien = cv::Value::null();
    const auto br = [&](int n) { return seriesPropres ? cv::Value(n) : cv::Value(0); };
    base([&](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"k7", "1"}, {"dvd", "1"}, {"dvdbr", "1"}, {"divx", "1"}, {"cdv", "1"}, {"vu", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"k7", "2"}, {"dvdhd", "1"}, {"rep_ima", "b.avi"}})
            .film(QStringLiteral("CHINATOWN"), {{"dvd", "1"}, {"vu", "1"}, {"wavefic", "c.mp3"}})
            .film(QStringLiteral("DUNE"), {{"k7", "1"}, {"divx", "1"}})
            .film(QStringLiteral("AVENTURE (L')"), {{"dvd", "1"}, {"divx", "1"}, {"vu", "1"}})
            .k7(QStringLiteral("AVENTURE (L')"), QStringLiteral("5"), 14)
            .divx(QStringLiteral("AVENTURE (L')"), {{"d_titre_dvd", "Disque 3"}, {"hd", "1"}, {"hdlight", "0"}})
            .film(QStringLiteral("ERASERHEAD"), {{"dvd", "1"}})
            .k7(QStringLiteral("ERASERHEAD"), QStringLiteral("5"), 12)
            .k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 3)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("2"), 3)
            .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 8, {{"face", "1"}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 8, {{"face", "0"}})
            .k7(QStringLiteral("CHINATOWN"), QStringLiteral("5"), 9)
            .k7(QStringLiteral("ALIEN"), QStringLiteral("7"), 8, {{"numdvdbr", br(1)}, {"en3D", "1"}, {"en4K", "0"}})
            .k7(QStringLiteral("CHINATOWN"), QStringLiteral("7"), 10, {{"numdvdbr", br(1)}, {"en3D", "0"}, {"en4K", "1"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("3"), 1)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("6"), 11, {{"numdvdhd", 2}})
            .k7(QStringLiteral("DUNE"), QStringLiteral("1"), 0, {{"num", rien}})
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("1"), 4)
            .k7(QStringLiteral("ORPHELIN"), QStringLiteral("5"), 9)
            .divx(QStringLiteral("ALIEN"), {{"d_titre_dvd", "Disque 1"}, {"hd", "1"}, {"hdlight", "0"}})
            .divx(QStringLiteral("DUNE"), {{"d_titre_dvd", "DISQUE 1"}, {"hd", "0"}, {"en4K", "0"}})
            .divx(QStringLiteral("DUNE"), {{"d_titre_dvd", rien}, {"hd", "1"}, {"hdlight", "1"}})
            .divx(QStringLiteral("ALIEN"), {{"d_titre_dvd", "Disque 2"}, {"hd", "0"}, {"en4K", "1"}, {"en4KLight", "1"}})
            .pret(QStringLiteral("BRAZIL"), QStringLiteral("Paul"), QStringLiteral("2"))
            .pret(QStringLiteral("ALIEN"), QStringLiteral("Paul"), QStringLiteral("5"), false);
    });
    TitreEnCours = QStringLiteral("BRAZIL");
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    const auto compteurs = compteursFenetre;
    std::vector<qint64> avant, suivis, recomptes;
    quint64 lances = 0, lancesApres = 0;
    dansLaFenetreDuProgramme([&](Form2 *f) {
        f->Activate();
        if (!ajout) {
            RsFilms->seek(QStringLiteral("="), {titre});
            f->AfficheFiche(); // the film shown may have its rows mended, and counted again
        }
        Form2::AttendsCompteurs();
        avant = compteurs();
        lances = Form2::ComptagesLances();
        if (ajout && titre.isEmpty()) {
            Form2::AvantChangement({});
            Form2::ApresChangement();
            MajListeFilms = true;
            f->Activate();
        } else if (ajout) {
            Form2::AvantChangement({titre});
            const auto ecrit = [](const QString &sql, const Dao::Params &p) { BaseFilms->execute(sql, p, Dao::FailOnError); };
            ecrit(QStringLiteral("INSERT INTO movie (titre, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, divx, pret) "
                                 "VALUES (?, '1', '0', '0', '0', '1', '0', '1', '1', '1')"),
                  {titre});
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, ordre, face, en3D, en4K, achat) "
                                 "VALUES (?, '5', 0, 0, 12, 0, 0, 1, '1', NULL, NULL, 'Janvier 1980')"),
                  {titre});
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, ordre, face, en3D, en4K, achat) "
                                 "VALUES (?, '7', 0, 0, 8, 0, ?, 1, '0', '1', '1', 'Janvier 1980')"),
                  {titre, br(1)});
            ecrit(QStringLiteral("INSERT INTO divx (d_titre, d_ficname, d_nbcd, d_dt, d_titre_dvd, hd, hdlight) "
                                 "VALUES (?, 'z.avi', 1, 'Janvier 1980', 'disque 1', '1', '0')"),
                  {titre});
            ecrit(QStringLiteral("INSERT INTO histopret (h_titre, h_nom, h_type_support, h_encours) VALUES (?, 'Paul', '5', '1')"),
                  {titre});
            Form2::ApresChangement();
            MajListeFilms = true;
            f->Activate();
        } else {
            Dialogues::Script reponses;
            reponses.repond(Dialogues::vbYes).repond(Dialogues::vbNo);
            Videotheque::cibles::DeposeSurPoubelle(*f, {QStringLiteral("ltitre"), -1});
        }
        lancesApres = Form2::ComptagesLances();
        Form2::AttendsCompteurs();
        suivis = compteurs();
        Form2::CompteCollection();
        recomptes = compteurs();
    });
    QCOMPARE(NumBluRaySepares, seriesPropres);
    QCOMPARE(suivis != avant, !titre.isEmpty()); // the change moves the counters
    QCOMPARE(suivis, recomptes);
    QCOMPARE(lancesApres, lances); // nothing counted again
    QVERIFY(!MajListeFilms);
    auto reste = BaseFilms->openRecordset(QStringLiteral("select count(*) as n from movie where titre = ?"),
                                          Dao::RecordsetType::Snapshot, {titre});
    QCOMPARE(reste->value(QStringLiteral("n")).toString(), ajout && !titre.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    RetireFenetre(QStringLiteral("Form2"));
}

void TestForm2::comptesApresEcrituresAilleurs_data()
{
    QTest::addColumn<QString>("ailleurs"); // another program's statement
    QTest::addColumn<int>("ici");          // a film added by the window: 0 none, 1 before, 2 after the other program
    const QString supprime = QStringLiteral("DELETE FROM movie WHERE titre = 'BRAZIL'; DELETE FROM k7 WHERE titre = 'BRAZIL'");
    const QString ajoute = QStringLiteral(
        "INSERT INTO movie (titre, vu, dvd, k7) VALUES ('METROPOLIS', '1', '1', '0'), ('NOSFERATU', '0', '0', '1');"
        "INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('METROPOLIS', '5', 0, 40, 1), ('NOSFERATU', '1', 41, 0, 1)");
    QTest::newRow("deleted elsewhere, then a film added here") << supprime << 2;
    QTest::newRow("a film added here, then deleted elsewhere") << supprime << 1;
    QTest::newRow("deleted elsewhere, then the window activated") << supprime << 0;
    QTest::newRow("added elsewhere, then the window activated") << ajoute << 0;
    QTest::newRow("added elsewhere, then a film added here") << ajoute << 2;
}

// The counts hold what counting the base gives, after writes of another program mixed with
// the window's own, at the latest once the window is activated again.
void TestForm2::comptesApresEcrituresAilleurs()
{
    QFETCH(QString, ailleurs);
    QFETCH(int, ici);
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"vu", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"dvd", "1"}, {"k7", "1"}})
            .film(QStringLiteral("CASABLANCA"), {{"k7", "1"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 8)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 9)
            .k7(QStringLiteral("BRAZIL"), QStringLiteral("1"), 3)
            .k7(QStringLiteral("CASABLANCA"), QStringLiteral("1"), 4);
    });
    TitreEnCours = QStringLiteral("ALIEN");
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    const auto compteurs = [] {
        return std::vector<qint64>{NbFilms, NbK7, NbFilmsVus, NbDVD, NbNumDVD, NbCassettes, NbFilmsK7DivX};
    };
    std::vector<qint64> vus, recomptes;
    QString barre;
    dansLaFenetreDuProgramme([&](Form2 *f) {
        f->Activate();
        Form2::AttendsCompteurs();
        const auto ajouteIci = [] {
            Form2::AvantChangement({QStringLiteral("ZARDOZ")});
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, dvd, vu) VALUES ('ZARDOZ', '1', '1')"), {},
                               Dao::FailOnError);
            BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('ZARDOZ', '5', 0, 50, 1)"),
                               {}, Dao::FailOnError);
            Form2::ApresChangement();
            MajListeFilms = true;
        };
        if (ici == 1)
            ajouteIci();
        QCOMPARE(cvtest::ExecuteAilleurs(RepData + FichierBase, ailleurs), QString());
        if (ici == 2)
            ajouteIci();
        f->Activate();
        Form2::AttendsCompteurs();
        vus = compteurs();
        barre = Forms::text(f->control("BarNBFilm"));
        Form2::CompteCollection();
        NbFilms = RsFilms->recordCount();
        recomptes = compteurs();
    });
    auto n = BaseFilms->openRecordset(QStringLiteral("select count(*) as n from movie"), Dao::RecordsetType::Snapshot);
    const qint64 films = n->value(QStringLiteral("n")).toLongLong();
    QCOMPARE(vus.front(), films);
    QCOMPARE(barre, QString::number(films));
    QCOMPARE(vus, recomptes);
    RetireFenetre(QStringLiteral("Form2"));
}

// A write of the window while its counts run on the reader thread (a long history of loans
// keeps them reading): the write does not wait for them; they are stopped, counted again after
// it, and count what it wrote.
void TestForm2::ecritureSansAttendreLesComptes()
{
    bluRayAReparer();
    {
        sqlite3 *brut = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(RepData + FichierBase).constData(), &brut, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const auto ferme = qScopeGuard([brut] { sqlite3_close_v2(brut); });
        Dao::JetSql::registerFunctions(brut);
        QCOMPARE(sqlite3_exec(brut,
                              "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 4000000) "
                              "INSERT INTO histopret (h_titre, h_nom, h_type_support, h_encours) SELECT 'ALIEN', 'Paul', '1', '0' FROM c",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    }
    TitreEnCours = QStringLiteral("ALIEN");
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run stays from a test before: it loads this base
    long avant = -1;
    qint64 comptes = 0, ecriture = 0;
    bool enCours = false;
    std::function<void()> etape = [&] {
        Form2 *f = Form2::Instance();
        if (!f || !f->isVisible() || QThread::currentThread()->loopLevel() < 1) {
            QTimer::singleShot(10, etape);
            return;
        }
        f->Activate();
        Form2::AttendsCompteurs();
        avant = NbBluRay3D;
        QElapsedTimer t;
        t.start();
        f->RecompteCollection();
        Form2::AttendsCompteurs();
        comptes = t.elapsed(); // the counts' own time
        f->RecompteCollection();
        QThread::msleep(20); // the reader in its statements
        t.restart();
        QTest::keyClick(f->windowHandle(), Qt::Key_Right); // BRAZIL's row mended as it shows
        ecriture = t.elapsed();
        enCours = Form2::ComptageEnCours();
        Form2::AttendsCompteurs();
        f->hide();
    };
    QTimer::singleShot(0, etape);
    OuvreFenetre(QStringLiteral("Form2"));
    QCOMPARE(avant, 0L);
    QCOMPARE(TitreEnCours, QStringLiteral("BRAZIL"));
    // The counts still running once the row is written: the write did not wait for them (a
    // comparison of the two times failed on a loaded machine).
    QVERIFY2(enCours, qPrintable(QStringLiteral("%1 ms, the counts %2 ms").arg(ecriture).arg(comptes)));
    QCOMPARE(NbBluRay3D, 1L);
    QCOMPARE(NbBluRay4K3D, 0L);
    RetireFenetre(QStringLiteral("Form2"));
}

// Space marks the film seen or not: the counters beside the record follow at once.
void TestForm2::compteursSuiventLeVu()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"vu", "1"}}).film(QStringLiteral("BRAZIL"), {{"vu", "0"}});
    });
    TitreEnCours = QStringLiteral("BRAZIL");
    auto f = fenetre();
    f->show();
    f->Activate();
    f->resize(1280, 1024); // the counters show beside the record on wide screens
    f->AfficheCompteurs();
    const auto vus = [&] {
        return Forms::text(f->control("lblMemo", 22)) + Forms::text(f->control("lblMemoNb", 16));
    };
    QCOMPARE(vus(), QStringLiteral("Films vus : 1"));
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    QCOMPARE(RsFilms->value(QStringLiteral("vu")).toString(), QStringLiteral("1"));
    QCOMPARE(vus(), QStringLiteral("Films vus : 2"));
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    QCOMPARE(vus(), QStringLiteral("Films vus : 1"));
}

// The window of the run shows its first film before its counts: they come from a reader
// thread, the side bar says "…" meanwhile, and a seen mark given in the meantime is not lost.
void TestForm2::compteursEnArrierePlan()
{
    base([](cvtest::BaseBuilder &b) {
        b.film(QStringLiteral("ALIEN"), {{"vu", "1"}, {"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"vu", "0"}, {"dvd", "1"}})
            .k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 4)
            .pret(QStringLiteral("ALIEN"), QStringLiteral("Paul"), QStringLiteral("1"));
    });
    TitreEnCours = QStringLiteral("BRAZIL");
    NbK7 = NbFilmsVus = NbDVD = NbCassettes = 99;
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    bool vu = false;
    QString pendant;
    bool enCours = false;
    QTimer::singleShot(0, [&] {
        Form2 *f = Form2::Instance();
        enCours = Form2::ComptageEnCours();
        if (f->hasControl("lblMemoNb", 16))
            pendant = Forms::text(f->control("lblMemoNb", 16));
        f->ChangeVuNonVu();
        vu = !Form2::ComptageEnCours();
        f->hide();
    });
    OuvreFenetre(QStringLiteral("Form2"));
    QVERIFY(vu);
    if (enCours && !pendant.isEmpty())
        QCOMPARE(pendant, QStringLiteral("…"));
    QCOMPARE(NbFilmsVus, 2L);
    QCOMPARE(NbK7, 1L);
    QCOMPARE(NbDVD, 1L);
    QCOMPARE(NbCassettes, 1L);
    QCOMPARE(NbPretsEnCours, 1);
    QVERIFY(!Form2::ComptageEnCours());
    Form2 *f = Form2::Instance();
    if (f->hasControl("lblMemoNb", 16))
        QCOMPARE(Forms::text(f->control("lblMemoNb", 16)), QStringLiteral("2"));
    RetireFenetre(QStringLiteral("Form2"));
}

// The counts of the window of the run, on readers in parts (the collection's titles in two
// halves of the title order, the films' rows in two halves, the supports' passes apart), add
// up to each counter's query: titles equal but for case and accents on both sides of the
// middle, supports and files whose title is another film's in another case, or no film's,
// repeated and empty disc numbers, on a collection large enough to be parted.
void TestForm2::compteursSurLecteursCommeLeursRequetes()
{
    base([](cvtest::BaseBuilder &b) {
        b.db().beginTrans();
        // Two films a number, each in one of the forms of its word; its supports and files
        // under another form of it.
        const QStringList formes[] = {{QStringLiteral("Été %1"), QStringLiteral("ETE %1"), QStringLiteral("ete %1")},
                                      {QStringLiteral("Œuvre %1"), QStringLiteral("OEUVRE %1")}};
        const cv::Value rien = cv::Value::null();
        for (int i = 0; i < 1500; ++i) {
            const QString numero = QStringLiteral("%1").arg(i / 2, 4, 10, QLatin1Char('0'));
            const QStringList &mot = formes[i % 2];
            const QString titre = mot.at((i / 2) % mot.size()).arg(numero);
            const QString sur = mot.at((i / 2 + 1) % mot.size()).arg(numero);
            b.film(titre, {{"vu", i % 3 ? "1" : "0"}, {"k7", i % 4 ? "0" : "1"}, {"dvd", i % 6 ? "0" : "1"},
                           {"dvdbr", i % 7 ? "0" : "1"}, {"divx", i % 9 ? "0" : "1"}, {"wavefic", i % 11 ? "" : "m.mp3"}});
            if (i % 17)
                b.k7(sur, QStringLiteral("1"), i % 50, i % 40 ? cvtest::Champs{} : cvtest::Champs{{"num", rien}});
            if (i % 6 == 0)
                b.k7(sur, QStringLiteral("5"), i % 70, {{"face", i % 12 ? "0" : "1"}});
            if (i % 7 == 0)
                b.k7(titre, QStringLiteral("7"), i % 30, {{"numdvdbr", i % 3}, {"en3D", i % 2 ? "1" : "0"}, {"en4K", i % 5 ? "0" : "1"}});
            if (i % 13 == 0)
                b.k7(titre, QStringLiteral("6"), i % 20, {{"numdvdhd", i % 10}});
            if (i % 9 == 0)
                b.divx(sur, {{"d_titre_dvd", i % 18 ? QStringLiteral("Disque %1").arg(i % 40) : QString()}, {"hd", i % 2 ? "1" : "0"},
                              {"hdlight", "0"}, {"en4K", "0"}});
            if (i % 100 == 0)
                b.k7(QStringLiteral("Sans film %1").arg(i), QStringLiteral("5"), 7);
        }
        b.db().commitTrans();
    });
    TitreEnCours.clear();
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    MajListeFilms = true; // the window of the run may stay from a test before: it loads this base
    const quint64 avant = Form2::ComptagesLances();
    QTimer::singleShot(0, [&] {
        Form2::AttendsCompteurs();
        verifieCompteurs(QStringLiteral("counted on readers"));
        Form2::Instance()->hide();
    });
    OuvreFenetre(QStringLiteral("Form2"));
    QVERIFY(Form2::ComptagesLances() > avant);
    // The fixture does tell the cases apart: films with a support or a file in both halves.
    QVERIFY(NbFilmsK7DivX > 600);
    QVERIFY(NbFilmsK7DivX < 1500);
    RetireFenetre(QStringLiteral("Form2"));
}

// The window's creation reads rows 1 to 10 of the history file; a blank line leaves its row.
void TestForm2::lectureHistorique()
{
    QFile fichier(RepData + QStringLiteral("BDD_Test.hst"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("ALIEN\r\n\r\nCASABLANCA\r\n");
    fichier.close();
    Historique[2][HistoriqueTitre] = QStringLiteral("GARDE");
    Historique[4][HistoriqueTitre] = QStringLiteral("GARDE AUSSI");
    Form2 f;
    QCOMPARE(Historique[1][HistoriqueTitre], QStringLiteral("ALIEN"));
    QCOMPARE(Historique[2][HistoriqueTitre], QStringLiteral("GARDE"));
    QCOMPARE(Historique[3][HistoriqueTitre], QStringLiteral("CASABLANCA"));
    QCOMPARE(Historique[4][HistoriqueTitre], QStringLiteral("GARDE AUSSI"));

    // No file yet: one is made, holding a single blank line.
    QVERIFY(QFile::remove(fichier.fileName()));
    Form2 autre;
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.readAll().trimmed(), QByteArray());
    QCOMPARE(fichier.size() > 0, true);
}

// Showing any film puts the film list's row on it, accents and letter case sorted as the list
// sorts them.
void TestForm2::ligneDuFilmDansLaListe()
{
    const QStringList titres = {QStringLiteral("abc"), QStringLiteral("ÉTÉ MEURTRIER (L')"), QStringLiteral("ETOILE"),
                                QStringLiteral("Zoo"), QStringLiteral("éCOLE"), QStringLiteral("ÇA")};
    base([&](cvtest::BaseBuilder &b) {
        for (const QString &t : titres)
            b.film(t);
    });
    auto f = fenetre();
    for (const QString &t : titres) {
        RsFilms->seek(QStringLiteral("="), {t});
        QVERIFY(!RsFilms->noMatch());
        f->AfficheFiche();
        QCOMPARE(RsSelection->value(QStringLiteral("titre")).toString(), t);
    }
    // The next film is the one on the list's next row.
    const long ligne = RsSelection->absolutePosition();
    f->Image18_Click();
    QCOMPARE(RsSelection->absolutePosition(), (ligne + 1) % titres.size());
    QCOMPARE(TitreEnCours, RsSelection->value(QStringLiteral("titre")).toString());
}

// The start menu's main-window command finds the window's opener.
void TestForm2::ouvreurEnregistre()
{
    RetireFenetre(QStringLiteral("Form2"));
    Form2::Enregistre();
    QVERIFY(FenetreDisponible(QStringLiteral("form2")));
    RetireFenetre(QStringLiteral("Form2"));
}

// The window idle on a few hundred films, its film list shown part way, holds nothing on the
// base: another program writes at once without waiting, and the window reads that film next.
void TestForm2::inactiveSansVerrou()
{
    base([](cvtest::BaseBuilder &b) {
        for (int i = 0; i < 300; ++i)
            b.film(QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0')));
    });
    auto f = fenetre();
    f->load();
    QVERIFY(RsSelection && RsSelection->hasCurrent());
    // The event loop waits for events, as it does with the program idle.
    QEventLoop attente;
    QTimer::singleShot(50, &attente, &QEventLoop::quit);
    attente.exec();

    sqlite3 *autre = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(RepData + FichierBase).constData(), &autre, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    Dao::JetSql::registerFunctions(autre); // the base's column rules call them; no wait for a lock
    const int rc = sqlite3_exec(autre, "INSERT INTO movie (titre) VALUES ('ZZ AUTRE PROGRAMME')", nullptr, nullptr, nullptr);
    const QString erreur = QString::fromUtf8(sqlite3_errmsg(autre));
    sqlite3_close_v2(autre);
    QVERIFY2(rc == SQLITE_OK, qPrintable(erreur));

    RsFilms->seek(QStringLiteral("="), {QStringLiteral("ZZ AUTRE PROGRAMME")});
    QVERIFY(!RsFilms->noMatch());
    QCOMPARE(RsSelection->value(QStringLiteral("titre")).toString(), TitreEnCours);
    BaseFilms->execute(QStringLiteral("insert into movie (titre) values ('ZZ CE PROGRAMME')"), {}, Dao::FailOnError);
    MajListeFilms = true;
    f->Activate();
    QCOMPARE(NbFilmsSelection, 302L);
}

CV_TEST_MAIN(TestForm2)
#include "tst_form2.moc"

// A trailer downloaded from the film site and recorded as the film's trailer reaches the main
// window: its next activation reloads the base, the record shows the new source and the list
// of trailers by source holds the film under its local files.
#include "ArbreListes.h"
#include "Base.h"
#include "BaseBuilder.h"
#include "BandeAnnonce.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "HttpServer.h"
#include "Lecteurs.h"
#include "ListesEtat.h"
#include "PanneauListes.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "RequetesSiteFilms.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <QtTest>

using namespace Videotheque;
using Reponse = cvtest::HttpServer::Response;

namespace {

// The top groups of the tree with their films, one line each.
QStringList groupesEtFilms(Listes::Panneau &p)
{
    // The result is flat: a film follows its group, indented by two spaces. The first film of a
    // group found at index n is therefore at n + 1, which the last check relies on.
    p.arbre().chargeTout();
    QStringList out;
    QTreeWidget *tv = p.TV2();
    for (int i = 0; i < tv->topLevelItemCount(); ++i) {
        QTreeWidgetItem *g = tv->topLevelItem(i);
        out << g->text(0);
        for (int j = 0; j < g->childCount(); ++j)
            out << QStringLiteral("  ") + g->child(j)->text(0);
    }
    return out;
}

} // namespace

class TestListesApresBA : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // These settings are globals shared by the windows, so they are filled before any form is
    // built. The three folders come from the test data, since the test deletes a file in the
    // trailers folder.
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        Secrets::UtiliseTrousseau(false);
        RepData = cvtest::DossierDonnees();
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepBandesAnnonces = cvtest::DossierDonnees(QStringLiteral("Bandes Annonces"));
        FichierBase = QStringLiteral("BDD_Test.mdb");
        NomBase = QStringLiteral("Test");
        BaseEnEcriture = true;
        BruitageActif = false;
        ModeSelection = SelectionTous;
        PremierAffichage = false;
        LecteurBA = QStringLiteral("0");
    }

    // QtTest calls this after the test function even when a failed check has returned early, so
    // the base does not stay open.
    void cleanup() { FermeBase(); }

    void telechargementRecense()
    {
        cvtest::HttpServer s;
        // The site's addresses are pointed at the local server before any window uses them.
        SiteFilmsAdresseApi = s.url(QStringLiteral("/"));
        SiteFilmsUrlVideo = s.url(QStringLiteral("/_video/iblogvision.aspx?cmedia=xxxxx"));
        SiteFilmsPartenaire = QStringLiteral("100043982026");
        SiteFilmsCleSecrete = QStringLiteral("290895ecd7140e0076e32a220b96d429");
        // The code 5 is the one the second film carries in "titraf", and the single media entry
        // gives the single trailer counted further down.
        s.setResponse("/rest/v3/movie",
                      Reponse(200,
                              "{\"movie\":{\"code\":5,\"media\":[{\"class\":\"video\",\"code\":13,\"type\":{\"code\":31003},"
                              "\"title\":\"Bande-annonce VF\",\"version\":{\"code\":6001,\"$\":\"Français\"}}]}}",
                              "application/json"));
        // The video's address is wrapped as in a page: quotes as &quot; and slashes as \/. Both
        // have to be undone to reach /ba/vf.mp4.
        s.setResponse("/_video/iblogvision.aspx",
                      Reponse(200, "<div data-model=\"&quot;" + s.url(QStringLiteral("/ba/vf.mp4")).toUtf8().replace("/", "\\/")
                                       + "&quot;\"></div>",
                              "text/html"));
        // A video's first bytes (an MP4 "ftyp" box): the download keeps only a video.
        QByteArray video("\x00\x00\x00\x18" "ftypisom\x00\x00\x02\x00" "isomiso2", 24);
        // The 24 header bytes are padded with 2976 more; the total of 3000 is the size expected of
        // the file on disk.
        video.append(QByteArray(3000 - video.size(), 'v'));
        s.setResponse("/ba/vf.mp4", Reponse(200, video, "video/mp4"));
        {
            // The base is written and closed in its own block, before Form2 opens it. One film has
            // a trailer through "yt_idvideo", the other through "titraf", hence the count of 2.
            cvtest::BaseBuilder b(RepData + FichierBase);
            b.film(QStringLiteral("ALIEN"), {{"annee", "1979"}, {"yt_idvideo", "abc"}})
                .film(QStringLiteral("FABULEUX DESTIN D'AMELIE POULAIN (LE)"),
                      {{"annee", "2001"}, {"titraf", "5"}, {"rep_dvd", "1"}});
            b.ferme();
        }
        const QString titre = QStringLiteral("FABULEUX DESTIN D'AMELIE POULAIN (LE)");
        Form2 f;
        f.ChargeBaseComplete();
        TitreEnCours = titre;
        f.Activate();
        QCOMPARE(NbFilmsBA, 2L);
        QCOMPARE(Forms::tag(f.control("Video")), QStringLiteral("2")); // the film site alone
        f.Listes().ListBAParType();
        const QStringList avant = groupesEtFilms(f.Listes());
        // No local group may exist yet, otherwise finding one at the end would prove nothing about
        // the download.
        QVERIFY2(!avant.join(u'|').contains(QStringLiteral("Local")), qPrintable(avant.join(u'\n')));
        f.Listes().TV2_LostFocus();

        // The expected name is derived from the record: title in mixed case, then the year, then
        // the article moved last in lower case.
        const QString fichier =
            QDir(RepBandesAnnonces).filePath(QStringLiteral("Fabuleux Destin D'amelie Poulain (2001) (le).mp4"));
        // A copy left by an interrupted run would falsify the size check, as the removal at the
        // end is reached only when the checks before it pass.
        QFile::remove(fichier);
        {
            ba::FrmAllocine w;
            w.showModeless();
            QCOMPARE(w.bandesAnnonces().size(), 1);
            Dialogues::Script script;
            // Two questions are expected, both answered yes. A reply left over means that one was
            // not asked, and the failure then prints those that were.
            script.repond(Dialogues::vbYes).repond(Dialogues::vbYes);
            w.Telecharge();
            QStringList questions;
            for (const auto &q : script.questions())
                questions << q.texte;
            QVERIFY2(script.reponsesRestantes() == 0, qPrintable(questions.join(u'\n')));
        }
        QCOMPARE(QFileInfo(fichier).size(), qint64(3000));
        // This flag links the two windows: set once the download is recorded, it is cleared by the
        // next Activate() of the main window.
        QVERIFY(MajListeFilms);

        // The modal window closed: the main window is activated again.
        f.Activate();
        QVERIFY(!MajListeFilms);
        QCOMPARE(NbFilmsBA, 2L); // the same film, counted once
        QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), titre);
        // The tag goes from 2 to 6: the film site's 2 is kept and 4 is added for the local file.
        QCOMPARE(Forms::tag(f.control("Video")), QStringLiteral("6")); // the local file and the film site
        QCOMPARE(Forms::text(f.control("VideoLabel")), QStringLiteral("Bandes-Annonces"));
        QCOMPARE(TitreCDVideo, RepertoireBandesAnnonces);
        f.Listes().ListBAParType();
        const QStringList apres = groupesEtFilms(f.Listes());
        // The whole line has to match, count included, so a second film in the group would fail
        // here too.
        const qsizetype local = apres.indexOf(QStringLiteral("Bandes Annonces : Local (1)"));
        QVERIFY2(local >= 0, qPrintable(apres.join(u'\n')));
        QCOMPARE(apres.value(local + 1), QStringLiteral("  '") + titre + QLatin1Char('\''));
        QFile::remove(fichier);
    }
};

CV_TEST_MAIN(TestListesApresBA)
#include "tst_listesapresba.moc"

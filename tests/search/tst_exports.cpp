// The exports of a search result on real files: the text list's columns, the workbook read
// back from its sheet XML, and the new base opened and checked.
#include "CellulesXlsx.h"
#include "BaseRecherche.h"
#include "ExportRecherche.h"
#include "FenetreRecherche.h"

#include "Base.h"
#include "Collections.h"
#include "RegistreVideotheque.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "Ouvreur.h"
#include "Recordset.h"
#include "TestMain.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace Videotheque;
using namespace Videotheque::Recherche;

namespace {

// BaseFilms is the global base opened by OuvreBaseRecherche, so this works only after
// initTestCase. The caller owns the recordset and must let it go before the base is closed.
std::unique_ptr<Dao::Recordset> resultat(const QString &sql)
{
    return BaseFilms->openRecordset(sql, Dao::RecordsetType::Dynaset);
}

// The file is read without text mode, so the "\r\n" line ends stay visible to the tests. A file
// that cannot be opened reads as an empty string, which then fails the caller's comparison.
QString lit(const QString &chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

// The tests share one base and the globals of Videotheque, so each one that changes them has to
// put them back. The window is driven through ButtonEx1_Click: 0 searches, 5 opens the export
// panel on the result, 6 runs the export to its end before returning. Answers to dialogs must
// therefore be queued before the click on 6. The files named BDD_Export stay in RepData from one
// test to the next, and some tests count on that.
class TstExports : public QObject
{
    Q_OBJECT

    // The search window with ALIEN found and the new-base export panel open on "EXPORT".
    static void prepareExport(frmrecherche &f)
    {
        f.load();
        f.show();
        Forms::setText(f.control(u"reccletitre"), QStringLiteral("ALIEN"));
        // The search has to come first: the export panel opened by button 5 works on the films it
        // found.
        f.ButtonEx1_Click(0);
        f.ButtonEx1_Click(5);
        // The name is typed in capitals but the files made from it are BDD_Export.*, and the
        // descriptor says "Export".
        Forms::setText(f.control(u"tNewDB"), QStringLiteral("EXPORT"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        cvtest::OuvreBaseRecherche();
        // nouvelleBase copies the empty template base from this folder.
        RepLib = qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/');
    }
    void cleanupTestCase() { cvtest::FermeBaseRecherche(); }

    void listeTexte()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("liste.txt"));
        // Three films match, ALIEN, BLADE RUNNER and GLADIATOR in that order, so the first film
        // line is ALIEN's.
        auto rs = resultat(QStringLiteral("select * from movie where real = 'Scott, Ridley' order by titre"));
        QList<std::pair<int, int>> pas;
        QVERIFY(EcritListeTexte(*BaseFilms, *rs, chemin, [&](int r, int t) { pas << std::pair{r, t}; }));
        // The callback gets the rank of the film, counted from 1, and the total: one call for each
        // film, the last with both equal.
        QCOMPARE(pas, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        const QStringList lignes = lit(chemin).split(QStringLiteral("\r\n"));
        QCOMPARE(lignes[1], QStringLiteral("Cinaria Velta - Exportation"));
        QCOMPARE(lignes[4], QStringLiteral("Liste des 3 Films "));
        const QStringList entete = lignes[6].split(QLatin1Char('\t'));
        const QStringList souligne = lignes[7].split(QLatin1Char('\t'));
        const QStringList alien = lignes[10].split(QLatin1Char('\t'));
        QCOMPARE(lignes.size(), 14); // 10 lines, 3 films, the last line end
        // Left-out columns have no cell; every cell has the width of its heading cell.
        QVERIFY(!lignes[6].contains(QStringLiteral("DTAJOUT")));
        QVERIFY(!lignes[6].contains(QStringLiteral("WAVEFIC")));
        QCOMPARE(entete.size(), alien.size());
        // The bound i + 1 leaves the last cell out of the width comparison.
        for (int i = 0; i + 1 < entete.size(); ++i)
            QCOMPARE(alien[i].size(), entete[i].size());
        // Finds the column by its trimmed heading but returns the cell of the given line with its
        // padding, so that widths can be checked as well. The marker for a missing column cannot
        // be mistaken for an empty cell.
        auto cellule = [&](const QStringList &l, const QString &col) {
            for (int i = 0; i < entete.size(); ++i)
                if (entete[i].trimmed() == col)
                    return l[i];
            return QStringLiteral("<absente>");
        };
        QCOMPARE(cellule(alien, QStringLiteral("TITRE")).trimmed(), QStringLiteral("ALIEN"));
        // A support flag is written as the name of its column: ALIEN has dvd and k7 at "1" and
        // shows "DVD" and "K7", while dvdbr, not set for it, is blank.
        QCOMPARE(cellule(alien, QStringLiteral("DVD")).trimmed(), QStringLiteral("DVD"));
        QCOMPARE(cellule(alien, QStringLiteral("K7")).trimmed(), QStringLiteral("K7"));
        QCOMPARE(cellule(alien, QStringLiteral("DVDBR")).trimmed(), QString());
        QCOMPARE(cellule(alien, QStringLiteral("NOTE")), QStringLiteral("4   ")); // the name's width
        // The fixture gives ALIEN no summary, so the 550 characters are the fixed width of the
        // column and not the length of a text.
        QCOMPARE(cellule(alien, QStringLiteral("RESUME")).size(), 550);
        // The name is looked up among the headings even though the cells come from the underline
        // line, so this holds as long as no column is headed "----".
        QCOMPARE(cellule(souligne, QStringLiteral("----")), QStringLiteral("<absente>"));
        // The underline is as long as the name, five dashes for TITRE, then padded with blanks to
        // the cell width. The list's contains compares whole cells, padding included.
        QVERIFY(souligne.contains(QStringLiteral("-----").leftJustified(cellule(entete, QStringLiteral("TITRE")).size())));
    }

    // A list that cannot be written says why and leaves nothing of itself beside the file.
    void listeTexteRefusee_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("dossierALaPlace");
        QTest::newRow("dossier absent") << "absent/liste.txt" << false;
        QTest::newRow("un dossier à la place du fichier") << "liste.txt" << true;
    }
    void listeTexteRefusee()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, dossierALaPlace);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(fichier);
        // The folder takes the very name of the list and has a child, so it cannot be replaced by
        // a file unless its content is deleted first. The last check sees that the child is still
        // there.
        if (dossierALaPlace)
            QVERIFY(QDir().mkpath(chemin + QStringLiteral("/dedans")));
        auto rs = resultat(QStringLiteral("select * from movie order by titre"));
        QString erreur;
        // The empty braces pass no progress callback: the export has to do without one.
        QVERIFY(!EcritListeTexte(*BaseFilms, *rs, chemin, {}, &erreur));
        QVERIFY(!erreur.isEmpty());
        // Hidden files are listed too, so a temporary file left behind would show up here. Folders
        // are not counted, which lets the second row keep its own.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (dossierALaPlace)
            QVERIFY(QFileInfo(chemin + QStringLiteral("/dedans")).isDir());
    }

    void classeur()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("films.xlsx"));
        // This keeps ALIEN (1979), CASABLANCA (1942) and ÉTÉ D'AMOUR (1951), so ALIEN is on the
        // first film row.
        auto rs = resultat(QStringLiteral("select * from movie where annee < '1980' order by titre"));
        QCOMPARE(EcritClasseur(*rs, chemin, {}), QString());
        QProcess unzip;
        // The texts are kept in their cells.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, QStringLiteral("xl/worksheets/sheet1.xml")});
        // A workbook is a zip archive, and unzip -p writes one member to standard output. The wait
        // also fails when unzip cannot be started, so the test needs that command on the machine.
        QVERIFY(unzip.waitForFinished(10000));
        const QString textes = QString::fromUtf8(unzip.readAllStandardOutput());
        for (const char *t : {"Cinaria Velta - Exportation", "TITRE", "ALIEN", "CASABLANCA", "D'AMOUR", "Scott, Ridley", "DVD"})
            QVERIFY2(textes.contains(QString::fromUtf8(t)), t);
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished(10000));
        const QString feuille = QString::fromUtf8(unzip.readAllStandardOutput());
        QVERIFY(feuille.contains(QStringLiteral("r=\"C1\"")));
        // Row 4 holds the headings and the films start at row 5. With three films, a cell A8 would
        // mean a row too many.
        QVERIFY(feuille.contains(QStringLiteral("r=\"A4\"")));
        QVERIFY(feuille.contains(QStringLiteral("r=\"A7\""))); // three films, rows 5 to 7
        QVERIFY(!feuille.contains(QStringLiteral("r=\"A8\"")));

        // Numbers as numbers, times as dates, so that a spreadsheet sorts and sums them.
        const auto cellules = cvtest::CellulesXlsx(chemin);
        // Gives the number of the column, counted from 1, whose heading in row 4 is the given
        // name, or 0 if none of the first 99 has it. Columns are found by name so that their order
        // may change without touching the checks.
        const auto colonne = [&](const QString &nom) {
            for (int k = 1; k < 100; ++k)
                if (cellules.value(cvtest::RefXlsx(k, 4)).valeur == nom)
                    return k;
            return 0;
        };
        // The fixture gives the year as a string, yet its cell must not be marked as text.
        const cvtest::CelluleXlsx annee = cellules.value(cvtest::RefXlsx(colonne(QStringLiteral("ANNEE")), 5));
        QVERIFY(!annee.texte);
        QCOMPARE(annee.valeur, QStringLiteral("1979")); // ALIEN
        const cvtest::CelluleXlsx note = cellules.value(cvtest::RefXlsx(colonne(QStringLiteral("NOTE")), 5));
        QVERIFY(!note.texte);
        QCOMPARE(note.valeur, QStringLiteral("4"));
        // Added on 01/03/2020: the day number of that date, shown with a date format.
        const cvtest::CelluleXlsx ajout = cellules.value(cvtest::RefXlsx(colonne(QStringLiteral("DTAJOUT")), 5));
        QVERIFY(!ajout.texte);
        // Spreadsheet day numbers count from 30/12/1899, which makes 01/03/2020 day 43891. The
        // fixture's stamp is at noon, so the cell also has a fraction for the time, which int()
        // drops.
        QCOMPARE(int(ajout.valeur.toDouble()), int(QDate(1899, 12, 30).daysTo(QDate(2020, 3, 1))));
        QVERIFY(ajout.style > 0);
        const cvtest::CelluleXlsx titre = cellules.value(cvtest::RefXlsx(colonne(QStringLiteral("TITRE")), 5));
        QVERIFY(titre.texte);
        QCOMPARE(titre.valeur, QStringLiteral("ALIEN"));
    }

    // The window's text and workbook exports of a few hundred films: the bar is painted a few
    // times a second and at the last film, never for each film; the file holds every film.
    void barreDesExports_data()
    {
        // The number is the index of the Option1 radio button that picks the format, and it also
        // chooses how the file is read back.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("fichier texte") << 1 << "films.txt";
        QTest::newRow("fichier Excel") << 2 << "films.xlsx";
    }
    void barreDesExports()
    {
        QFETCH(int, option);
        QFETCH(QString, fichier);
        constexpr int Ajoutes = 600;
        // The recursive query counts from 1 to 600 and adds one film for each number. The zeros in
        // front, as in SERIE 0042, make the order by title the same as the order by number, so the
        // first and last films are known.
        BaseFilms->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO movie (titre, annee) SELECT printf('SERIE %04d', i), '2001' FROM n")
                               .arg(Ajoutes),
                           {}, Dao::FailOnError);
        // Runs the fixture's opening again so that the 600 films do not reach the next tests, even
        // when a check fails. Being declared before the window, the guard acts after the window is
        // destroyed, when nothing in it still uses the old recordsets.
        const auto remet = qScopeGuard([] { cvtest::OuvreBaseRecherche(); });
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(fichier);
        cvtest::Ouvreur ouvreur;
        frmrecherche f;
        f.load();
        f.show();
        Forms::setText(f.control(u"reccletitre"), QStringLiteral("SERIE"));
        f.ButtonEx1_Click(0);
        f.ButtonEx1_Click(5);
        f.ctl<QRadioButton>(u"Option1", option)->setChecked(true);
        // Each paint of the bar, with the text it shows.
        struct Peintures : QObject
        {
            QStringList textes;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // The filter sees the event before the bar does, so text() is what is about to be
                // painted. The cast holds because the filter is installed on vBar1 only.
                if (e->type() == QEvent::Paint)
                    textes << static_cast<Forms::TextProgressBar *>(o)->text();
                // Returning false lets the event go on to the bar, which still paints itself.
                return false;
            }
        } peintures;
        auto *barre = f.ctl<Forms::TextProgressBar>(u"vBar1");
        barre->installEventFilter(&peintures);
        Dialogues::Script script;
        // This is the answer to the request for a file name. It must be queued before the click,
        // which does not return until the export is over.
        script.repondTexte(chemin);
        QElapsedTimer chrono;
        chrono.start();
        f.ButtonEx1_Click(6);
        // The time is taken right after the export, and the filter removed next, so that neither
        // the limit on paints nor their count includes the checks.
        const qint64 duree = chrono.elapsed();
        barre->removeEventFilter(&peintures);
        // The finished file is handed over for opening once, and no other file is.
        QCOMPARE(ouvreur.remises(), QStringList{chemin});
        QVERIFY(!peintures.textes.isEmpty());
        QCOMPARE(peintures.textes.last(), QStringLiteral("%1/%1").arg(Ajoutes));
        // The first film, one paint for each tenth of a second the export took, the last one, and
        // one the window makes of its own.
        QVERIFY2(peintures.textes.size() <= 3 + duree / 100,
                 qPrintable(QStringLiteral("%1 peintures en %2 ms").arg(peintures.textes.size()).arg(duree)));
        if (option == 1) {
            const QString texte = lit(chemin);
            QVERIFY(texte.contains(QStringLiteral("Liste des %1 Films").arg(Ajoutes)));
            // Each title holds "SERIE " once, so the count is the number of films written, and a
            // film written twice would show.
            QCOMPARE(texte.count(QStringLiteral("SERIE ")), Ajoutes);
            QVERIFY(texte.contains(QStringLiteral("SERIE 0001")) && texte.contains(QStringLiteral("SERIE 0600")));
        } else {
            const auto cellules = cvtest::CellulesXlsx(chemin);
            // Looks for the TITRE heading in row 4. The limit of 100 ends the loop when the
            // heading is missing, and the next comparison then fails.
            int titre = 1;
            while (titre < 100 && cellules.value(cvtest::RefXlsx(titre, 4)).valeur != QLatin1String("TITRE"))
                ++titre;
            QCOMPARE(cellules.value(cvtest::RefXlsx(titre, 5)).valeur, QStringLiteral("SERIE 0001"));
            // Films start at row 5, so the 600th is on row 604 and row 605 must have no title
            // cell.
            QCOMPARE(cellules.value(cvtest::RefXlsx(titre, 4 + Ajoutes)).valeur, QStringLiteral("SERIE 0600"));
            QVERIFY(!cellules.contains(cvtest::RefXlsx(titre, 5 + Ajoutes)));
        }
    }

    void nouvelleBase_data()
    {
        QTest::addColumn<bool>("supports");
        QTest::addColumn<bool>("musiques");
        QTest::newRow("films seuls") << false << false;
        QTest::newRow("avec supports et musiques") << true << true;
    }

    void nouvelleBase()
    {
        QFETCH(bool, supports);
        QFETCH(bool, musiques);
        const QString chemin = RepData + QStringLiteral("BDD_Copie.mdb");
        // QFile::copy never overwrites, and the second data row uses the same name as the first.
        QFile::remove(chemin);
        QVERIFY(QFile::copy(RepLib + QLatin1String(NomGabarit), chemin));
        // The copy takes the permissions of the template, which may be read-only, and the test has
        // to write in it.
        QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner);
        {
            // The block closes the target and the source recordset before the file is opened again
            // read-only below.
            auto cible = Dao::Database::open(chemin);
            // An older file's rows never stay.
            cible->execute(QStringLiteral("INSERT INTO movie (titre) VALUES ('ANCIEN')"), {}, Dao::FailOnError);
            // These two films cover both options: ALIEN has a DVD and a tape, HEAT has a video CD
            // and a music file.
            auto rs = resultat(QStringLiteral("select * from movie where titre in ('ALIEN', 'HEAT') order by titre"));
            OptionsExport o;
            o.supports = supports;
            o.musiques = musiques;
            QCOMPARE(CopieVersBase(*BaseFilms, *rs, *cible, o, {}), QString());
        }
        auto base = Dao::Database::open(chemin, Dao::OpenMode::ReadOnly);
        auto films = base->openRecordset(QStringLiteral("select titre, dvd, k7, wavefic, note from movie order by titre"),
                                         Dao::RecordsetType::Snapshot);
        QStringList vus;
        for (; !films->eof(); films->moveNext()) {
            vus << films->value(QStringLiteral("titre")).toString();
            const QString titre = vus.last();
            if (titre == QLatin1String("ALIEN")) {
                // The source has dvd at "1" in both cases. When the supports are not copied the
                // flag becomes "0", so the film does not claim a support the new base lacks.
                QCOMPARE(films->value(QStringLiteral("dvd")).toString(), supports ? QStringLiteral("1") : QStringLiteral("0"));
                QCOMPARE(films->value(QStringLiteral("note")).toString(), QString()); // ratings not asked
            } else {
                // Only HEAT comes here, since the list of titles is checked below. Its music file
                // name is kept only if asked for.
                QCOMPARE(films->value(QStringLiteral("wavefic")).toString(),
                         musiques ? QStringLiteral("heat.mp3") : QString());
            }
        }
        // The ANCIEN row put in the target before the copy must be gone.
        QCOMPARE(vus, (QStringList{"ALIEN", "HEAT"}));
        auto k7 = base->openRecordset(QStringLiteral("select titre, numdvd, num from k7 order by titre, id"),
                                      Dao::RecordsetType::Snapshot);
        QStringList supportsCopies;
        for (; !k7->eof(); k7->moveNext())
            supportsCopies << k7->value(QStringLiteral("titre")).toString();
        // ALIEN comes twice, once for its DVD and once for its tape.
        QCOMPARE(supportsCopies, supports ? (QStringList{"ALIEN", "ALIEN", "HEAT"}) : QStringList());
    }

    void exportBaseRefus_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("message");
        // The name is typed in small letters and refused all the same, and the message quotes it
        // in capitals.
        QTest::newRow("nom réservé") << "tessel" << "'TESSEL' est un nom réservé ! Merci de choisir un autre nom.";
        // The active base is named "Recherche": the difference in case must not let the export
        // write over the base it reads from.
        QTest::newRow("base active") << "RECHERCHE"
                                     << "Exportation vers la base de données active impossible !\r\nChangez le nom de "
                                        "la base de destination.";
    }

    void exportBaseRefus()
    {
        QFETCH(QString, nom);
        QFETCH(QString, message);
        frmrecherche f;
        f.load();
        f.show();
        Forms::setText(f.control(u"reccletitre"), QStringLiteral("ALIEN"));
        f.ButtonEx1_Click(0);
        f.ButtonEx1_Click(5);
        Forms::setText(f.control(u"tNewDB"), nom);
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f.ButtonEx1_Click(6);
        QCOMPARE(script.questions()[0].texte, message);
        // A refusal must leave the buttons usable, so that another name can be tried without
        // closing the window.
        QVERIFY(Forms::isEnabled(f.control(u"ButtonEx1", 6)));
        QVERIFY(Forms::isEnabled(f.control(u"ButtonEx1", 7)));
    }

    void exportBaseSansProgrammeDeMaintenance()
    {
        // The copy is done and told; the regeneration that cannot start is told too, never
        // reported as a success.
        QTemporaryDir programmes;
        // An empty folder: the maintenance program will not be found there.
        RepProgramme = programmes.path() + QLatin1Char('/');
        // The marker is the file by which the maintenance program tells that it has ended. An old
        // one is put there before the export starts.
        const QString marqueur = RepData + QStringLiteral("okregen.sav");
        QFile vieux(marqueur);
        QVERIFY(vieux.open(QIODevice::WriteOnly));
        vieux.close();
        frmrecherche f;
        prepareExport(f);
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f.ButtonEx1_Click(6);
        // One message only: no BDD_Export is there yet, so there is no replacement to confirm.
        QCOMPARE(script.questions().size(), 1);
        QVERIFY(script.questions()[0].texte.contains(QStringLiteral("n'a pas pu être lancé")));
        QVERIFY(!QFile::exists(marqueur)); // a stale marker never ends the wait
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Data Export")),
                 QStringLiteral("BDD_Export.mdb"));
        // The descriptor has two lines, the name of the base and the date of its last save, all
        // zeros for a base just created. The list of bases shows that date after "Sauvegarde".
        QCOMPARE(lit(RepData + QStringLiteral("BDD_Export.dat")), QStringLiteral("Export\r\n00/00/0000\r\n"));
        auto base = Dao::Database::open(RepData + QStringLiteral("BDD_Export.mdb"), Dao::OpenMode::ReadOnly);
        auto rs = base->openRecordset(QStringLiteral("select titre from movie"), Dao::RecordsetType::Snapshot);
        QCOMPARE(rs->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
        // The global would otherwise go on naming a temporary folder that is deleted at the end of
        // this test.
        RepProgramme.clear();
    }

    // The maintenance program's marker says how the regeneration ended: a failure it reports is
    // never told as a finished export.
    void exportBaseCompteRendu_data()
    {
        QTest::addColumn<QByteArray>("marqueur");
        QTest::addColumn<QString>("message");
        // The doubled backslashes keep \r\n as written characters here; the printf of the shell
        // script turns them into a real line end in the marker.
        QTest::newRow("régénération faite") << QByteArray("ok\\r\\n") << "Exportation terminée.";
        // What follows "erreur : " is the part repeated on the last line of the message.
        QTest::newRow("régénération en échec")
            << QByteArray("erreur : base introuvable\\r\\n")
            << "Les films ont été copiés, mais la régénération de la base 'BDD_Export' a échoué :\nbase introuvable";
    }
    void exportBaseCompteRendu()
    {
        QFETCH(QByteArray, marqueur);
        QFETCH(QString, message);
        QTemporaryDir programmes;
        RepProgramme = programmes.path() + QLatin1Char('/');
        QFile script(RepProgramme + QStringLiteral("rarozo-cinaria"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script plays the maintenance program: called with ovrinexport it writes the marker,
        // and with any other first argument it ends with code 2 and writes none, so the success
        // message also proves the argument.
        script.write("#!/bin/sh\n[ \"$1\" = ovrinexport ] || exit 2\nprintf '" + marqueur + "' > '"
                     + (RepData + QStringLiteral("okregen.sav")).toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        frmrecherche f;
        prepareExport(f);
        Dialogues::Script reponses;
        // The first answer accepts the replacement of the BDD_Export left by the test before, the
        // second closes the final message. Their order is the order of the dialogs.
        reponses.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
        f.ButtonEx1_Click(6);
        QCOMPARE(reponses.questions().last().texte, message);
        // The marker is removed once read, so it cannot be taken for the answer to a later export.
        QVERIFY(!QFile::exists(RepData + QStringLiteral("okregen.sav")));
        RepProgramme.clear();
    }

    // What a program killed during the copy of the films would leave: no new base among the
    // collections, nor its file in the data folder; a base being replaced still there, whole,
    // with its descriptor. Looked at from the progress bar, painted while the copy runs.
    void exportBaseApparaitEntiere_data()
    {
        QTest::addColumn<bool>("remplacee");
        QTest::newRow("nouvelle base") << false;
        QTest::newRow("base remplacée") << true;
    }
    void exportBaseApparaitEntiere()
    {
        QFETCH(bool, remplacee);
        QTemporaryDir programmes;
        RepProgramme = programmes.path() + QLatin1Char('/');
        const auto remet = qScopeGuard([] { RepProgramme.clear(); });
        QFile script(RepProgramme + QStringLiteral("rarozo-cinaria"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // This program answers ok at once, whatever its arguments, since the test is about the
        // copy that comes before it.
        script.write("#!/bin/sh\nprintf 'ok' > '" + (RepData + QStringLiteral("okregen.sav")).toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // The files of earlier exports are removed so that each row starts from a known state.
        for (const char *ext : {".mdb", ".dat", ".hst"})
            QFile::remove(RepData + QStringLiteral("BDD_Export") + QLatin1String(ext));
        const QString ancienne = RepData + QStringLiteral("BDD_Export.mdb");
        if (remplacee) {
            // The base to replace is a copy of the search base, with its eight films, so it cannot
            // be confused with the new one, which holds ALIEN alone.
            QVERIFY(QFile::copy(RepData + FichierBase, ancienne));
            QFile dat(RepData + QStringLiteral("BDD_Export.dat"));
            QVERIFY(dat.open(QIODevice::WriteOnly));
            dat.write("Export\r\n01/01/2020\r\n");
        }
        // An element of the list has its fields parted by '|': the name, the number of films, the
        // last save. Only bases named Export are kept, in the form "8 films Sauvegarde :
        // 01/01/2020".
        const auto listeExport = [] {
            QStringList trouves;
            for (const QString &e : ListeBases(FenetreBases::Config).elements)
                if (e.startsWith(QStringLiteral("Export ")))
                    trouves << e.section(QLatin1Char('|'), 1, 1).trimmed() + QLatin1Char(' ')
                                   + e.section(QLatin1Char('|'), 2, 2).trimmed();
            return trouves;
        };
        const QStringList avant = listeExport();
        QCOMPARE(avant.size(), remplacee ? 1 : 0);

        frmrecherche f;
        prepareExport(f);
        struct Regard : QObject
        {
            std::function<void()> faire;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    faire();
                return false;
            }
        } regard;
        int vus = 0;
        QStringList pendant;
        // Each paint replaces the previous list, so the comparison made after the export is with
        // the state at the last paint.
        regard.faire = [&] {
            ++vus;
            pendant = listeExport();
            // Run by exportBaseTuee: the program is killed here, in the middle of the copy.
            if (qEnvironmentVariableIsSet("CV_TUE_PENDANT_LA_COPIE")) {
                // The line break in front puts DOSSIER: at the start of a line whatever was
                // printed before it. The flush is needed because SIGKILL lets nothing run, and
                // text still in the buffer would be lost.
                std::fprintf(stdout, "\nDOSSIER:%s\n", QFile::encodeName(RepData).constData());
                std::fflush(stdout);
                ::raise(SIGKILL);
            }
        };
        f.control(u"vBar1")->installEventFilter(&regard);
        Dialogues::Script reponses;
        // The question about replacing comes up only when the base exists, and it comes before the
        // final message.
        if (remplacee)
            reponses.repond(Dialogues::vbYes);
        reponses.repond(Dialogues::vbOK);
        f.ButtonEx1_Click(6);
        f.control(u"vBar1")->removeEventFilter(&regard);
        QCOMPARE(reponses.questions().last().texte, QStringLiteral("Exportation terminée."));
        // Without a single paint, pendant would stay empty and match avant in the new base row,
        // having proved nothing.
        QVERIFY(vus > 0);
        QCOMPARE(pendant, avant);
        QCOMPARE(listeExport(), QStringList{QStringLiteral("1 film Sauvegarde : 00/00/0000")});
        // The filter takes any name with "xport" in it, hidden ones included, so a working file
        // left under a related name would be seen.
        QCOMPARE(QDir(RepData).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("xport")),
                 (QStringList{QStringLiteral("BDD_Export.dat"), QStringLiteral("BDD_Export.hst"), QStringLiteral("BDD_Export.mdb")}));
    }

    // The same export killed with SIGKILL during the copy (this test run again in a program of
    // its own): the data folder it leaves lists no new base, and a base being replaced is there
    // whole, with its descriptor.
    void exportBaseTuee_data() { exportBaseApparaitEntiere_data(); }
    void exportBaseTuee()
    {
        QFETCH(bool, remplacee);
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CV_TUE_PENDANT_LA_COPIE"), QStringLiteral("1"));
        enfant.setProcessEnvironment(env);
        // The argument "function:row" makes the child run only that test with the current row. The
        // tag exists there because both tests share the same data function.
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("exportBaseApparaitEntiere:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(enfant.waitForFinished(120000));
        // A normal end would mean that the child never reached the kill, so there would be no
        // interrupted copy to look at.
        QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);
        QString donnees;
        for (const QByteArray &ligne : enfant.readAllStandardOutput().split('\n'))
            if (ligne.startsWith("DOSSIER:"))
                donnees = QFile::decodeName(ligne.mid(8).trimmed());
        QVERIFY2(donnees.endsWith(QLatin1Char('/')) && QFileInfo(donnees).isDir(), qPrintable(donnees));
        // The killed child could not delete its temporary folder, so its root is cut from the
        // path: up to "/cinaria-test-" and six more characters, 20 in all. From
        // "/tmp/cinaria-test-Ab12Cd/x/" this keeps "/tmp/cinaria-test-Ab12Cd".
        const QDir maison = QFileInfo(donnees.left(donnees.indexOf(QStringLiteral("/cinaria-test-"))
                                                   + int(qstrlen("/cinaria-test-XXXXXX"))))
                                .absoluteFilePath();
        const auto nettoie = qScopeGuard([maison] { QDir(maison).removeRecursively(); });
        const QString ici = RepData;
        // ListeBases reads the folder named by RepData, so the global points to the child's data
        // for a while. Guards run in reverse order: RepData is put back before the child's folder
        // is removed.
        RepData = donnees;
        const auto remet = qScopeGuard([ici] { RepData = ici; });
        QStringList exports;
        for (const QString &e : ListeBases(FenetreBases::Config).elements)
            if (e.startsWith(QStringLiteral("Export ")))
                exports << e.section(QLatin1Char('|'), 1, 2).simplified();
        // Eight films and the old date show that the base to be replaced is still the former one.
        QCOMPARE(exports, remplacee ? QStringList{QStringLiteral("8 films | Sauvegarde : 01/01/2020")} : QStringList());
        QCOMPARE(QFileInfo::exists(donnees + QStringLiteral("BDD_Export.mdb")), remplacee);
        QCOMPARE(QFileInfo::exists(donnees + QStringLiteral("BDD_Export.dat")), remplacee);
    }

    // The real maintenance program regenerates the new base: its name lists are rebuilt from
    // the films copied into it.
    void exportBaseRegenerationReelle()
    {
        // The real program must have been built in the same folder as this test.
        RepProgramme = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        QVERIFY(QFile::exists(RepProgramme + QStringLiteral("rarozo-cinaria")));
        QTemporaryDir racine;
        // The maintenance program is a process of its own and does not see the globals of this
        // one, so the folders are given to it through the settings.
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire"), racine.path() + QLatin1Char('/'));
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Data Repertoire"), RepData);
        // Without a base to replace there is no question about it, and the single answer queued
        // below is enough.
        QFile::remove(RepData + QStringLiteral("BDD_Export.mdb"));
        frmrecherche f;
        prepareExport(f);
        Dialogues::Script reponses;
        reponses.repond(Dialogues::vbOK);
        f.ButtonEx1_Click(6);
        QCOMPARE(reponses.questions().last().texte, QStringLiteral("Exportation terminée."));
        RepProgramme.clear();
        auto base = Dao::Database::open(RepData + QStringLiteral("BDD_Export.mdb"), Dao::OpenMode::ReadOnly);
        auto films = base->openRecordset(QStringLiteral("select titre, real, pays from movie"), Dao::RecordsetType::Snapshot);
        QCOMPARE(films->value(QStringLiteral("titre")).toString(), QStringLiteral("ALIEN"));
        // The regeneration keeps the film's country, counted in the new base's country table.
        QCOMPARE(films->value(QStringLiteral("pays")).toString(), QStringLiteral("USA"));
        auto pays = base->openRecordset(QStringLiteral("select lib_, nbf_ from pays where abv_ = 'USA'"), Dao::RecordsetType::Snapshot);
        QVERIFY(!pays->eof());
        QCOMPARE(pays->value(QStringLiteral("lib_")).toString(), QStringLiteral("Etats-Unis"));
        QCOMPARE(pays->value(QStringLiteral("nbf_")).toLongLong(), 1LL);
        const QString real = films->value(QStringLiteral("real")).toString();
        // The name is looked up as the regenerated film holds it, passed as a parameter, so the
        // check is that film and list agree and not that one spelling is used.
        auto noms = base->openRecordset(QStringLiteral("select lib, nbf from real where lib = ?"), Dao::RecordsetType::Snapshot,
                                        {cv::Value(real)});
        QVERIFY2(!noms->eof(), qPrintable(real));
        QCOMPARE(noms->value(QStringLiteral("nbf")).toLongLong(), 1LL);
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the .moc file must be included after
// it.
CV_TEST_MAIN(TstExports)
#include "tst_exports.moc"

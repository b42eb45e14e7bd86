/*
 * Drives the help window through real key presses and mouse clicks and checks the support request
 * it hands to the mail program. The window reads its installation folder from the registry, so a
 * test writes that value before load(); with an empty folder the window unloads itself. Page tests
 * take the help folder from frmAide::PageAccueil() and walk each document block by block, fragment
 * by fragment, to find links and pictures. Modal windows and questions hold up the call that opens
 * them, so the answers are prepared before the click or the call.
 */
#include "Courriel.h"
#include "Dialogues.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"
#include "frmAide.h"

#include "FormRunner.h"
#include "Ouvreur.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTextCursor>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTextDocument>
#include <QScrollBar>
#include <QTimer>
#include <QUrlQuery>

// The tests share no member. What passes from one to the next is the registry, so each test that
// loads the window first writes Repertoire again, and the empty value left by sansInstallation
// does not reach demande.
class TestHelp : public QObject
{
    Q_OBJECT

    void repertoire(const QString &valeur)
    {
        RegistreVideotheque::OuvreClesOutils(QStringLiteral("Aide Cinaria Velta"));
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire"), valeur);
        // demande looks for this version in the body of the mail, as the line "Version : 2.7.9".
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Version"),
                                         QStringLiteral("2.7.9"));
    }

    // The window loaded on an installation; its page viewer.
    Forms::TextPage *charge(frmAide &fenetre)
    {
        repertoire(QStringLiteral("/opt/cinaria/"));
        fenetre.load();
        // The cast gives null if the viewer is not a Forms::TextPage. QVERIFY cannot stand here
        // because it returns without a value, so the callers check the pointer before they use it.
        return dynamic_cast<Forms::TextPage *>(fenetre.Web1());
    }

private Q_SLOTS:

    void titre() { QCOMPARE(frmAide::Titre(2, 3), QStringLiteral("Aide Cinaria Velta v 2.3")); }

    // The window opens the index page of the Lib folder and follows its links.
    void pagesAide()
    {
        repertoire(QStringLiteral("/opt/cinaria/"));
        frmAide fenetre;
        fenetre.load();
        // load() may end with the window unloaded, as sansInstallation shows; the page checks
        // below need it loaded.
        QVERIFY(fenetre.isLoaded());
        cvtest::FormRunner r(&fenetre);
        QTextBrowser *web = fenetre.Web1();
        QCOMPARE(web->source().toLocalFile(), frmAide::PageAccueil());
        QCOMPARE(web->documentTitle(), QStringLiteral("Aide Cinaria Velta"));
        QVERIFY(web->toPlainText().contains(QStringLiteral("Sommaire")));
        // Tab to the first link and Enter follow it, as a reader does with the keyboard.
        web->setFocus();
        // Tab moves to the first anchor of the page, so the first link of index.htm has to be the
        // one to demarrage.htm.
        QTest::keyClick(web, Qt::Key_Tab);
        QTest::keyClick(web, Qt::Key_Return);
        QCOMPARE(web->source().fileName(), QStringLiteral("demarrage.htm"));
        QCOMPARE(web->documentTitle(), QStringLiteral("Le premier démarrage et le menu principal"));
        web->backward();
        QCOMPARE(web->source().fileName(), QStringLiteral("index.htm"));
        // Just the fixed part of the caption is compared; titre checks how the two version numbers
        // are put behind it.
        QVERIFY(fenetre.caption().startsWith(QStringLiteral("Aide Cinaria Velta v ")));
        const QString capture = QDir(QDir::tempPath()).filePath(QStringLiteral("cv-help-frmAide.png"));
        QVERIFY(r.saveScreenshot(capture));
    }

    // No page of the help scrolls sideways: a picture wider than the page is shown at its width,
    // the others as they are.
    void imagesALaLargeurDeLaPage()
    {
        repertoire(QStringLiteral("/opt/cinaria/"));
        frmAide fenetre;
        fenetre.load();
        cvtest::FormRunner r(&fenetre);
        QTextBrowser *web = fenetre.Web1();
        const QDir aide(QFileInfo(frmAide::PageAccueil()).path());
        // Counts the pictures really shown smaller. Without it the test would pass on pages where
        // the reduction never took place.
        int reduites = 0;
        // The pages are listed from the folder, so a page added to the help is checked with no
        // change here.
        for (const QString &page : aide.entryList({QStringLiteral("*.htm")})) {
            web->setSource(QUrl::fromLocalFile(aide.filePath(page)));
            // Lets the pending layout and resize events run before the scroll bar is read.
            QCoreApplication::processEvents();
            // A maximum of 0 means there is nothing to scroll to, so the whole width of the page
            // fits the viewport.
            QVERIFY2(web->horizontalScrollBar()->maximum() == 0, qPrintable(page));
            for (QTextBlock b = web->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    // A text fragment gives an image format that is not valid, and is passed over.
                    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                    if (!f.isValid())
                        continue;
                    // The picture is read twice under one name: here from the disk at its true
                    // size, then from the document's resources as the viewer serves it. A
                    // difference in width tells a reduced picture.
                    const QImage vraie(aide.filePath(f.name()));
                    const QImage montree =
                        web->document()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                    QVERIFY2(!vraie.isNull(), qPrintable(f.name()));
                    if (montree.isNull() || montree.width() == vraie.width())
                        continue; // shown as it is
                    QVERIFY2(montree.width() < web->viewport()->width(), qPrintable(f.name()));
                    // The proportions must hold within rounding: a picture of 1200 x 800 shown 600
                    // wide must be 800 * 600 / 1200 = 400 high. The height is made a double first,
                    // so that nothing is cut off by an integer division.
                    QCOMPARE(montree.height(), qRound(double(vraie.height()) * montree.width() / vraie.width()));
                    ++reduites;
                }
        }
        QVERIFY(reduites > 0); // the main window's pictures are wider than the page
    }

    // A click on a picture shown at the page's width shows it whole in a window of its own.
    void imageReduiteMontreeEntiere()
    {
        frmAide fenetre;
        auto *web = charge(fenetre);
        cvtest::FormRunner r(&fenetre);
        QVERIFY(web);
        const QDir aide(QFileInfo(frmAide::PageAccueil()).path());
        web->setSource(QUrl::fromLocalFile(aide.filePath(QStringLiteral("reglages.htm"))));
        QCoreApplication::processEvents();
        // A point on a reduced picture, in viewport coordinates, and the file name of that
        // picture. The name stays empty until one is found, and both loops below stop on it.
        QPoint ou;
        QString nom;
        for (QTextBlock b = web->document()->begin(); b.isValid() && nom.isEmpty(); b = b.next())
            for (auto it = b.begin(); !it.atEnd() && nom.isEmpty(); ++it) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                if (!f.isValid())
                    continue;
                // The cursor is put on the picture and scrolled into view first; cursorRect then
                // gives a place inside the viewport, where the click will be sent.
                QTextCursor c(web->document());
                c.setPosition(it.fragment().position());
                web->setTextCursor(c);
                web->ensureCursorVisible();
                const QRect rect = web->cursorRect(c);
                // The point lies 20 pixels right of the picture's start and halfway down its line.
                // reducedPictureAt then says whether a reduced picture is there; if not, the
                // search goes on.
                ou = rect.topLeft() + QPoint(20, rect.height() / 2);
                if (!web->reducedPictureAt(ou).isEmpty())
                    nom = f.name();
            }
        QVERIFY2(!nom.isEmpty(), "no picture of the page is shown at its width");
        QSize montree;
        // Set up before the click, because the picture's window is modal: mouseClick comes back
        // once the Escape sent from here has closed it, and montree is filled by then.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            QCOMPARE(w->objectName(), QStringLiteral("ImageEntiere"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Image en taille réelle"));
            const auto etiquettes = w->findChildren<QLabel *>();
            // Without a label montree keeps its invalid default size and the comparison after the
            // click fails.
            if (!etiquettes.isEmpty())
                montree = etiquettes.first()->pixmap().size();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, ou);
        // The window must show the size of the file on disk, not that of the reduced picture in
        // the page.
        QCOMPARE(montree, QImage(aide.filePath(nom)).size());
        // Elsewhere on the page a click shows nothing.
        QVERIFY(web->reducedPictureAt(QPoint(2, 2)).isEmpty());
    }

    // A click on a link opens its page alone, even where the new page shows a picture under the
    // pointer; a whole click on that picture then shows it.
    void lienSurUneImage()
    {
        // The test needs one point that lies on a link in index.htm and on a reduced picture in
        // fiche.htm. It collects the link's points, finds one that falls on a picture of the other
        // page, then goes back and clicks there twice.
        frmAide fenetre;
        auto *web = charge(fenetre);
        cvtest::FormRunner r(&fenetre);
        QVERIFY(web);
        const QDir aide(QFileInfo(frmAide::PageAccueil()).path());
        const QUrl sommaire = QUrl::fromLocalFile(aide.filePath(QStringLiteral("index.htm")));
        const QUrl fiche = QUrl::fromLocalFile(aide.filePath(QStringLiteral("fiche.htm")));
        web->setSource(sommaire);
        QCoreApplication::processEvents();
        // The points of the link « La fenêtre principale et la fiche d'un film ».
        QList<QPoint> lien;
        for (QTextBlock b = web->document()->begin(); b.isValid() && lien.isEmpty(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() != QLatin1String("fiche.htm"))
                    continue;
                // Cursor rectangles before the first and after the last character give the two
                // ends of the link on its line.
                QTextCursor c(web->document());
                c.setPosition(it.fragment().position());
                const QRect debut = web->cursorRect(c);
                c.setPosition(it.fragment().position() + it.fragment().length());
                const QRect fin = web->cursorRect(c);
                // One point every 3 pixels at mid-height: a link from 100 to 112 gives x = 101,
                // 104, 107 and 110. A link whose end lies left of its start gives none, which the
                // check after the loops reports.
                for (int x = debut.left() + 1; x < fin.left(); x += 3)
                    lien << QPoint(x, debut.center().y());
                // Leaves the fragments of this block; the outer loop then stops because lien is no
                // longer empty.
                break;
            }
        QVERIFY(!lien.isEmpty());
        // The second page is loaded just to ask it which of the link's points a reduced picture
        // covers.
        web->setSource(fiche);
        QCoreApplication::processEvents();
        QPoint ou;
        for (const QPoint &p : std::as_const(lien))
            if (!web->reducedPictureAt(p).isEmpty()) {
                ou = p;
                break;
            }
        QVERIFY2(!ou.isNull(), "the record's page shows no picture under the link");
        // Back to the index, so that the link is under the chosen point again when the first click
        // comes.
        web->setSource(sommaire);
        QCoreApplication::processEvents();

        int ouvertes = 0;
        QTimer guet;
        // The timer also runs inside the event loop of the modal window, so it can close it and
        // let mouseClick return. It counts the windows instead of waiting for one, because the
        // first click must open none.
        connect(&guet, &QTimer::timeout, &guet, [&] {
            if (auto *w = QApplication::activeModalWidget(); w && w->objectName() == QLatin1String("ImageEntiere")) {
                ++ouvertes;
                w->close();
            }
        });
        guet.start(5);
        QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, ou);
        // The first click has changed the page, and its release over the new picture must not
        // count as a click on it. The second click, at the same point, opens the picture.
        QCOMPARE(web->source(), fiche);
        QCOMPARE(ouvertes, 0);
        QTest::mouseClick(web->viewport(), Qt::LeftButton, {}, ou);
        QCOMPARE(ouvertes, 1);
    }

    // Every link of every page leads to a page that exists, every picture a page shows is there
    // and readable, and every page of the folder is reached from the index.
    void liensDesPages()
    {
        const QDir aide(QFileInfo(frmAide::PageAccueil()).path());
        const QStringList pages = aide.entryList({QStringLiteral("*.htm")});
        // A plain browser is enough to read the pages; this test needs neither the window nor the
        // registry.
        QTextBrowser lecteur;
        QSet<QString> atteintes{QStringLiteral("index.htm")};
        QStringList aLire{QStringLiteral("index.htm")};
        QMap<QString, QStringList> liens;
        for (const QString &page : pages) {
            lecteur.setSource(QUrl::fromLocalFile(aide.filePath(page)));
            QVERIFY2(!lecteur.documentTitle().isEmpty(), qPrintable(page));
            for (QTextBlock b = lecteur.document()->begin(); b.isValid(); b = b.next()) {
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    const QString cible = format.anchorHref();
                    // Targets with a colon, such as mailto: addresses, lead out of the help and
                    // are left aside. The others are used as file names just as they are written.
                    if (!cible.isEmpty() && !cible.contains(QLatin1Char(':'))) {
                        QVERIFY2(QFileInfo::exists(aide.filePath(cible)), qPrintable(page + " -> " + cible));
                        liens[page] << cible;
                    }
                    if (format.isImageFormat()) {
                        const QString image = format.toImageFormat().name();
                        QVERIFY2(!QImage(aide.filePath(image)).isNull(), qPrintable(page + " -> " + image));
                    }
                }
            }
        }
        // Walks the links outwards from the index. A page enters the queue when first met, so
        // pages that link to each other do not make the walk endless. The list being looped over
        // is a copy, and adding to aLire does not disturb it.
        while (!aLire.isEmpty())
            for (const QString &cible : liens.value(aLire.takeFirst()))
                if (!atteintes.contains(cible)) {
                    atteintes.insert(cible);
                    aLire << cible;
                }
        for (const QString &page : pages)
            QVERIFY2(atteintes.contains(page), qPrintable(page + " is not reached from the index"));
    }

    // Without the main program's folder the window says what to start first and unloads itself
    // before it shows.
    void sansInstallation()
    {
        repertoire(QString());
        // The script must exist before load(), which asks its question while loading; the OK given
        // here answers it.
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        frmAide fenetre;
        fenetre.load();
        QVERIFY(!fenetre.isLoaded());
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(script.questions().size(), 1);
        const Dialogues::Question &q = script.questions().constFirst();
        QCOMPARE(q.titre, QStringLiteral("Aide Cinaria Velta"));
        QVERIFY2(q.texte.contains(QStringLiteral("Lancez d'abord Cinaria Velta")), qPrintable(q.texte));
    }

    // The link carries every character of the texts, whatever they are.
    void lien_data()
    {
        // Each row is a name and an address that must come back unchanged after being packed into
        // a mailto link and read again, apart from the form of their line breaks.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("accents") << "Hélène Gaëlle Œdipe" << "helene@exemple.fr";
        QTest::newRow("reserved characters") << "A&B #1 100% ?x=y+z" << "a+b@exemple.fr";
        QTest::newRow("line breaks") << "ligne 1\nligne 2\r\nligne 3" << "x@y.fr";
        QTest::newRow("blanks only, kept as typed") << "   " << "x@y.fr";
    }
    void lien()
    {
        QFETCH(QString, nom);
        QFETCH(QString, adresse);
        // Hour, minute and second below ten show that the time is padded: 9:05:07 must come out as
        // 09:05:07.
        const QDateTime quand(QDate(2026, 12, 17), QTime(9, 5, 7));
        const QString corps = frmAide::CorpsDemande(quand, QStringLiteral("2.7.9"), QStringLiteral("Debian (64 Bits)"),
                                                    nom, adresse);
        const QString lien = frmAide::LienDemande(corps);
        QVERIFY(lien.startsWith(QStringLiteral("mailto:support@cinaria-velta.example?Subject=")));
        // Nothing of the texts may open a field or a fragment of its own.
        const QString requete = lien.mid(lien.indexOf(QLatin1Char('?')) + 1);
        // The one & left is the mark between Subject and Body. The & of the name "A&B" must be
        // percent-encoded, or it would cut the body short.
        QCOMPARE(requete.count(QLatin1Char('&')), 1);
        QVERIFY(!requete.contains(QLatin1Char('#')));
        QVERIFY(!requete.contains(QLatin1Char(' ')));
        const QUrlQuery q(QUrl(lien).query());
        QCOMPARE(q.queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded), Aide::SujetDemande);
        const QString relu = q.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded);
        // Every line break of the texts reaches the mail program as CR LF.
        QString attendu = corps;
        // The pair CR LF stands first in the pattern, so that it is replaced as one break; taken
        // as two characters it would give two line ends.
        attendu.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
        QCOMPARE(relu, attendu);
        QVERIFY(relu.endsWith(QStringLiteral("Descriptif de la demande : ")));
        // The short date, a blank and the time, as a French system writes them.
        QVERIFY2(relu.startsWith(QStringLiteral("Demande de support\r\nDate : 17/12/2026 09:05:07\r\n")), qPrintable(relu));
        QVERIFY(relu.contains(QStringLiteral("\r\nVersion : 2.7.9\r\nOS : Debian (64 Bits)\r\n\r\n")));
    }

    // The questions of the request, as the user answers them.
    void demande_data()
    {
        QTest::addColumn<QStringList>("reponses"); // "" cancels
        // Counts all dialogs shown, the closing message of a cancelled request included.
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("envoye");
        QTest::addColumn<QString>("nom");
        QTest::newRow("name and address") << QStringList{"Jean", "jean@exemple.fr"} << 2 << true << "Jean";
        // The proposed words are refused as an answer, but the check minds letter case: "votre
        // nom" is asked again, "Votre nom" is taken. With the address asked twice that makes 4
        // questions.
        QTest::newRow("proposed words asked again")
            << QStringList{"votre nom", "Votre nom", "adresse mail", "a@b.fr"} << 4 << true << "Votre nom";
        // One question and the closing message make 2; a cancelled address makes 3. No mail is
        // handed over in either case.
        QTest::newRow("name cancelled") << QStringList{""} << 2 << false << "";
        QTest::newRow("address cancelled") << QStringList{"Jean", ""} << 3 << false << "";
    }
    void demande()
    {
        QFETCH(QStringList, reponses);
        QFETCH(int, questions);
        QFETCH(bool, envoye);
        QFETCH(QString, nom);
        repertoire(QStringLiteral("/opt/cinaria/"));
        frmAide fenetre;
        fenetre.load();
        // Must be alive before the button's code runs, as it collects the links handed to the mail
        // program in place of a real one.
        cvtest::Ouvreur messagerie;
        Dialogues::Script script;
        for (const QString &r : reponses) {
            if (r.isEmpty())
                script.annule();
            else
                script.repondTexte(r);
        }
        // A cancelled request ends with a message box, which needs an answer of its own after
        // those of the row.
        if (!envoye)
            script.repond(Dialogues::vbOK);
        fenetre.ButtonEx2_Click();
        QCOMPARE(script.questions().size(), questions);
        QCOMPARE(script.questions().first().texte, QStringLiteral("Merci d'entrer votre nom : "));
        QCOMPARE(script.questions().first().titre, QStringLiteral("Demande de support "));
        QCOMPARE(script.questions().first().defaut, QStringLiteral("votre nom"));
        QCOMPARE(messagerie.remises().size(), envoye ? 1 : 0);
        if (envoye) {
            const QUrl lien(messagerie.remises().first());
            QCOMPARE(lien.scheme(), QStringLiteral("mailto"));
            const QString corps = QUrlQuery(lien.query()).queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded);
            QVERIFY(corps.contains(QStringLiteral("\r\nVersion : 2.7.9\r\n")));
            QVERIFY(corps.contains(QStringLiteral("\r\nExpéditeur : ") + nom + QStringLiteral("\r\n")));
            // In the rows that send, the last answer is the accepted address.
            QVERIFY(corps.contains(QStringLiteral("\r\nAdresse mail expéditeur : ") + reponses.last() + QStringLiteral("\r\n")));
        } else {
            QCOMPARE(script.questions().last().texte, QStringLiteral("Demande annulée par manque de renseignements."));
            QCOMPARE(script.questions().last().titre, QStringLiteral("Demande de support"));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// below, after the class.
CV_TEST_MAIN(TestHelp)
#include "tst_help.moc"

// The poster and photo chooser driven as the user drives it, on a real base and a real folder
// of pictures: names in mixed case, a missing file, the placeholder, a file that does not load.
#include "ChoixImages.h"

#include "Dialogues.h"
#include "EtatImagesMusique.h"
#include "FichiersFilm.h"
#include "Form.h"
#include "FormRunner.h"
#include "PopupMenu.h"
#include "TestMain.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QDir>
#include <QImageWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QtTest>

using namespace Videotheque;

namespace {

// Four labels of one control array. The chooser exchanges names with indexes 0 to 2, and index 3
// is there to show that it is left alone.
const Forms::ControlSpec NouveauControles[] = {
    {Forms::Kind::Label, "Limg1", 0}, {Forms::Kind::Label, "Limg1", 1},
    {Forms::Kind::Label, "Limg1", 2}, {Forms::Kind::Label, "Limg1", 3},
};

// Writes a plain picture into RepImages. The format is passed explicitly, so the content does not
// depend on the file's extension. The size matters to the tests that read it back from the
// preview, such as "40 x 30" for the default.
void EcritImage(const QString &nom, int largeur = 40, int hauteur = 30, const QByteArray &format = "jpeg")
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QImageWriter w(QDir(RepImages).filePath(nom), format);
    QVERIFY2(w.write(image), qPrintable(w.errorString()));
}

// Qt's image writer has no GIF support, so the bytes of the file are written as they stand.
void EcritGif(const QString &nom)
{
    QFile f(QDir(RepImages).filePath(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("47494638396108000600f00000ff000000000021f90400000000002c0000000008000600000206848fa9cb7d05003b"));
}

// A file of the images folder under a picture's name that holds no picture; its path.
QString EcritIllisible(const QString &nom)
{
    // RepImages ends with a slash, so folder and name can simply be joined.
    QFile f(RepImages + nom);
    if (f.open(QIODevice::WriteOnly))
        f.write("pas une image");
    return f.fileName();
}

// Reads one field of one film straight from the base. The column is put into the SQL text and the
// title is bound. A missing film gives a marker text, so it cannot be mistaken for an empty field.
QString Champ(const QString &titre, const QString &colonne)
{
    const auto l = cvtest::Lignes(QStringLiteral("SELECT [%1] FROM [movie] WHERE [titre] = ?").arg(colonne), {titre});
    return l.isEmpty() ? QStringLiteral("<aucun film>") : l.first().first();
}

// Sends a plain click and then the double-click, the order a real mouse produces. The list must
// already have a current item, which the callers set with ChoisitNom; its centre is taken in
// viewport coordinates, and so the events go to the viewport.
void doubleClic(QListWidget *liste)
{
    const QPoint p = liste->visualItemRect(liste->currentItem()).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

QStringList Noms(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

// Each test starts from the same two films and the same folder, rebuilt by init. It sets any
// shared variable the chooser reads (FormeAppelante, NumImage, FichiersImages), then calls ouvre
// and works through tabs, list, buttons and menus. Results are read from three places: the base
// through Champ, the files on disk, and the shared variables the main window uses. The film AUTRE
// exists so that renaming and deleting can be checked against a file used elsewhere.
class TestChoixImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void validation_data();
    void validation();
    void annulerNEcritRien();
    void pourLeNouveauFilm();
    void renommage_data();
    void renommage();
    void suppression_data();
    void suppression();
    void menuEtTitreLePlusProche();
    void ajustementEtFichiersAbsents();
    void imageIllisible();
    void imageIllisibleSupprimeeAuClic();

private:
    VisuAff *ouvre(cvtest::FormRunner *&runner);
    // Declared before m_runner, which holds a pointer to it: members are destroyed in reverse
    // order, so the runner goes first.
    std::unique_ptr<VisuAff> m_fenetre;
    std::unique_ptr<cvtest::FormRunner> m_runner;
};

void TestChoixImages::init()
{
    // Puts the real mouse pointer in the same place for each run, since the tests send their own
    // mouse events.
    QCursor::setPos(0, 0);
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            // The stamp starts as "avant", so a test can tell a stamp left alone from one that was
            // rewritten or emptied.
            b.film(QStringLiteral("VISITEURS (LES)"), {{QStringLiteral("affiche"), QStringLiteral("visiteurs.jpg")},
                                                       {QStringLiteral("photo1"), QStringLiteral("Scene.GIF")},
                                                       {QStringLiteral("dtmodiftxt"), QStringLiteral("avant")}});
            // VISITEURS.JPG names the same picture as the current film's poster in other letters;
            // the renaming test relies on that difference in case.
            b.film(QStringLiteral("AUTRE"), {{QStringLiteral("affiche"), QStringLiteral("Partage.jpg")},
                                             {QStringLiteral("photo2"), QStringLiteral("VISITEURS.JPG")}});
        },
        QStringLiteral("VISITEURS (LES)"));
    RepImages = cvtest::DossierDonnees() + QStringLiteral("Images/");
    // The folder is emptied because renames and deletions of an earlier row would otherwise change
    // the list, whose names and count are checked exactly.
    QDir(RepImages).removeRecursively();
    QDir().mkpath(RepImages);
    // The sizes are part of the tests: 640 x 480 and 500 x 333 are larger than the default
    // picture, and movet.bmp, the placeholder, is recognised by its 60 x 80.
    EcritImage(QStringLiteral("visiteurs.jpg"), 640, 480);
    EcritGif(QStringLiteral("Scene.GIF"));
    EcritImage(QStringLiteral("Partage.jpg"));
    EcritImage(QStringLiteral("b.jpg"));
    EcritImage(QStringLiteral("movet.bmp"), 60, 80, "bmp");
    EcritImage(QStringLiteral("grand.jpg"), 500, 333);
    // A file that is no picture, which the list must leave out: the folder holds seven files and
    // six are announced.
    QFile(QDir(RepImages).filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    // The shared variables are set to match the current film's fields. They outlive a test, so
    // they are reset for each one.
    FichiersImages = {QStringLiteral("visiteurs.jpg"), QStringLiteral("Scene.GIF"), QString(), QString()};
    NumImage = 0;
    ImagesModifiees = false;
    ChangementTitre = 0;
}

void TestChoixImages::cleanup()
{
    // Taken down in the order of dependence: the runner points to the window, and the window works
    // on the open collection. FormeAppelante is put back because pourLeNouveauFilm changes it.
    m_runner.reset();
    m_fenetre.reset();
    cvtest::FermeCollection();
    FormeAppelante = PourFiche;
}

// Opens the chooser for the test that calls it. The fixture keeps ownership of window and runner,
// so both pointers stay valid until cleanup. The shared variables have to be set beforehand, as
// the window opens on what they hold.
VisuAff *TestChoixImages::ouvre(cvtest::FormRunner *&runner)
{
    m_fenetre = std::make_unique<VisuAff>();
    m_runner = std::make_unique<cvtest::FormRunner>(m_fenetre.get());
    runner = m_runner.get();
    return m_fenetre.get();
}

// Each row: double-clicks as "tab:name" (or "tab:-" for the tab's empty button), then
// "Valider"; the three stored names, the stamp and the change code.
void TestChoixImages::validation_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("attendu");
    QTest::addColumn<QString>("marque");
    // The expected ChangementTitre. In these rows it is 0 when nothing changed, 3 for photo 1
    // alone, and 4 or 6 when several slots changed.
    QTest::addColumn<int>("code");

    QTest::newRow("rien de changé") << QStringList{} << QStringList{"visiteurs.jpg", "Scene.GIF", ""} << "avant" << 0;
    QTest::newRow("la photo 1 seule") << QStringList{"1:b.jpg"} << QStringList{"visiteurs.jpg", "b.jpg", ""}
                                      << "Photo n°1" << 3;
    QTest::newRow("affiche et photo 2") << QStringList{"0:b.jpg", "2:grand.jpg"}
                                        << QStringList{"b.jpg", "Scene.GIF", "grand.jpg"} << "Affiche/Photos" << 6;
    // Emptying tab 0 twice clears both pictures, because photo 1 moves up into the poster's place
    // after the first click. The picture then put in slot 2 ends up as the poster, since no gap is
    // left before it.
    QTest::newRow("photo 2 seule remonte") << QStringList{"0:-", "0:-", "2:b.jpg"}
                                           << QStringList{"b.jpg", "", ""} << "Affiche/Photos" << 4;
    // A film left without any picture gets the placeholder as its poster, not an empty field.
    QTest::newRow("tout vidé") << QStringList{"0:-", "0:-"} << QStringList{"movet.bmp", "", ""} << "Affiche/Photos" << 4;
    // The base already holds "Scene.GIF" and ends with the same text, yet a stamp is expected: the
    // starting name differs from the folder's spelling by case, and that counts as a change.
    QTest::newRow("la casse seule compte") << QStringList{"1:scene.gif"} << QStringList{"visiteurs.jpg", "Scene.GIF", ""}
                                           << "Photo n°1" << 3;
}

void TestChoixImages::validation()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, attendu);
    QFETCH(QString, marque);
    QFETCH(int, code);
    // Done before ouvre so that the window opens on this spelling. Comparing with a QLatin1String
    // compares the text of the tag, not the char pointers.
    if (QTest::currentDataTag() == QLatin1String("la casse seule compte"))
        FichiersImages[1] = QStringLiteral("scene.gif"); // the film names it in other letters

    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    auto *tabs = f->ctl<QTabBar>(u"SSTab1");
    auto *liste = f->ctl<QListWidget>(u"List1");
    for (const QString &a : actions) {
        // Splits at the first colon: "1:b.jpg" gives tab 1 and the name "b.jpg".
        const int tab = a.section(QLatin1Char(':'), 0, 0).toInt();
        const QString nom = a.section(QLatin1Char(':'), 1);
        tabs->setCurrentIndex(tab);
        if (nom == QLatin1String("-")) {
            r->click(QStringLiteral("PicButtn1"), tab);
            continue;
        }
        // ChoisitNom only makes the name current in the list; the double-click puts it into the
        // slot of the tab chosen above.
        QVERIFY(f->ChoisitNom(nom));
        doubleClic(liste);
    }
    // Index 0 of this button pair is "Valider" and index 1 is "Annuler".
    r->click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f->isLoaded());
    QCOMPARE((QStringList{Champ(TitreEnCours, "affiche"), Champ(TitreEnCours, "photo1"), Champ(TitreEnCours, "photo2")}),
             attendu);
    QCOMPARE(Champ(TitreEnCours, QStringLiteral("dtmodiftxt")), marque);
    QCOMPARE(int(ChangementTitre), code);
    // True for each row, even the one where nothing changed: confirming is what raises it, while
    // the stamp and the code depend on a real change.
    QVERIFY(ImagesModifiees);
    QCOMPARE(FichiersImages[0], attendu[0]);
}

// A double-click puts a picture into a slot; "Annuler" then leaves the film and its stamp.
void TestChoixImages::annulerNEcritRien()
{
    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    // The list is sorted without regard to case, so "Partage.jpg" falls between "movet.bmp" and
    // "Scene.GIF".
    QCOMPARE(Noms(f->ctl<QListWidget>(u"List1")),
             (QStringList{"b.jpg", "grand.jpg", "movet.bmp", "Partage.jpg", "Scene.GIF", "visiteurs.jpg"}));
    QCOMPARE(Forms::text(f->control(u"Label1")), QStringLiteral("6 images disponibles"));
    // The name is found whatever its case, and the slot then receives the folder's own spelling,
    // "b.jpg".
    QVERIFY(f->ChoisitNom(QStringLiteral("B.JPG")));
    auto *liste = f->ctl<QListWidget>(u"List1");
    doubleClic(liste);
    // The slot changes in the window at once; the base and the shared names wait for "Valider".
    QCOMPARE(f->Images()[0], QStringLiteral("b.jpg"));
    r->click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!f->isLoaded());
    QCOMPARE(Champ(TitreEnCours, QStringLiteral("affiche")), QStringLiteral("visiteurs.jpg"));
    QCOMPARE(Champ(TitreEnCours, QStringLiteral("dtmodiftxt")), QStringLiteral("avant"));
    QCOMPARE(FichiersImages[0], QStringLiteral("visiteurs.jpg"));
    QVERIFY(!ImagesModifiees);
}

// For the film being entered: the new-film window's labels in and out, the base untouched, a
// choice kept across a message box.
void TestChoixImages::pourLeNouveauFilm()
{
    // Loaded before the chooser opens, because in this mode the names come from the labels of this
    // form and not from the film.
    Forms::Form saisie(Forms::FormSpec{"Newmov", "Nouveau", 3000, 3000}, NouveauControles);
    saisie.load();
    Forms::setText(saisie.control(u"Limg1", 0), QStringLiteral("Partage.jpg"));
    Forms::setText(saisie.control(u"Limg1", 3), QStringLiteral("garde"));
    FormeAppelante = PourNouveauFilm;
    // Asks for tab 2 on purpose: for a new film the chooser must open on the poster all the same.
    NumImage = 2;

    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    QCOMPARE(f->ctl<QTabBar>(u"SSTab1")->currentIndex(), 0);
    QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), QStringLiteral("Partage.jpg"));
    f->ctl<QTabBar>(u"SSTab1")->setCurrentIndex(1);
    QVERIFY(f->ChoisitNom(QStringLiteral("grand.jpg")));
    // Puts the list's current name into the slot of the current tab, as a double-click does.
    r->click(QStringLiteral("Command2"));
    {
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        // Raises a message box over an unsaved choice; the check on Limg1(1) further down shows
        // that "grand.jpg" survived it.
        f->AfficheImg(RepImages + QStringLiteral("absent.jpg"));
        QCOMPARE(s.questions().size(), 1);
    }
    {
        Forms::PopupMenu::Script menus({QString()});
        f->MenuXp(f->control(u"List1"), 5, 5);
        // The search by title is missing from this menu; it is offered when the chooser works for
        // the main window's film.
        QCOMPARE(menus.menus(), (QList<QStringList>{{"Actualiser la liste", "-", "Renommer", "Supprimer"}}));
    }
    r->click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(Forms::text(saisie.control(u"Limg1", 0)), QStringLiteral("Partage.jpg"));
    QCOMPARE(Forms::text(saisie.control(u"Limg1", 1)), QStringLiteral("grand.jpg"));
    QCOMPARE(Forms::text(saisie.control(u"Limg1", 3)), QStringLiteral("garde"));
    QCOMPARE(Champ(TitreEnCours, QStringLiteral("dtmodiftxt")), QStringLiteral("avant"));
    // The current film's shared names must not take over what was chosen for the new one.
    QCOMPARE(FichiersImages[1], QStringLiteral("Scene.GIF"));
    QVERIFY(!ImagesModifiees);
}

// A rename typed in the panel: the message, what the folder and both films hold afterwards.
void TestChoixImages::renommage_data()
{
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fichierApres");
    QTest::addColumn<QStringList>("films"); // affiche of the current film, photo2 of AUTRE

    // The spaces around the typed name are dropped. AUTRE's photo 2 is written "VISITEURS.JPG" and
    // is still updated, so films are matched to the old name without regard to case.
    QTest::newRow("renommé partout") << "visiteurs.jpg" << "  les visiteurs.jpg " << "Fichier 'visiteurs.jpg' renommé en 'les visiteurs.jpg'"
                                     << "les visiteurs.jpg" << QStringList{"les visiteurs.jpg", "les visiteurs.jpg"};
    // The extension must be a dot and three characters, so ".jpeg" is refused although it is a
    // picture's extension.
    QTest::newRow("extension de quatre") << "b.jpg" << "b.jpeg" << "Vérifiez l'extension du fichier !!!" << "b.jpg"
                                         << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
    QTest::newRow("deux caractères") << "b.jpg" << "ab" << "Vérifiez l'extension du fichier !!!" << "b.jpg"
                                     << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
    // The name is refused because "grand.jpg" exists, whatever the case typed.
    QTest::newRow("nom déjà pris, autre casse") << "b.jpg" << "GRAND.JPG" << "Ce fichier existe déjà !!!" << "b.jpg"
                                                << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
    // An empty name gets the same message as a name already taken.
    QTest::newRow("nom vide") << "b.jpg" << "" << "Ce fichier existe déjà !!!" << "b.jpg"
                              << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
    // The extension is right here, so it is the folder part that causes the refusal.
    QTest::newRow("hors du dossier") << "b.jpg" << "../b.jpg"
                                     << "Le nom du fichier ne doit contenir ni dossier ni caractère spécial !!!" << "b.jpg"
                                     << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
    // The extension is checked for its length, not for being that of a picture.
    QTest::newRow("texte accepté") << "b.jpg" << "b.txt" << "Fichier 'b.jpg' renommé en 'b.txt'" << "b.txt"
                                   << QStringList{"visiteurs.jpg", "VISITEURS.JPG"};
}

void TestChoixImages::renommage()
{
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QString, message);
    QFETCH(QString, fichierApres);
    QFETCH(QStringList, films);

    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    QVERIFY(f->ChoisitNom(ancien));
    {
        // The choice is queued first, because MenuXp shows the menu and acts on the answer before
        // it returns.
        Forms::PopupMenu::Script menus({QStringLiteral("Renommer")});
        f->MenuXp(f->control(u"List1"), 5, 5);
    }
    QVERIFY(Forms::isVisible(f->control(u"SSPanel2")));
    // While the panel is open the list is locked, so the file being renamed cannot change
    // underneath it. Command3 stays disabled until the text is edited.
    QVERIFY(!f->control(u"List1")->isEnabled());
    QVERIFY(!f->control(u"Command3")->isEnabled());
    auto *texte = f->ctl<QLineEdit>(u"Text1");
    texte->selectAll();
    QTest::keyClick(texte, Qt::Key_Backspace);
    if (!nouveau.isEmpty())
        QTest::keyClicks(texte, nouveau);
    // Any edit enables the button, even one that leaves the box empty.
    QVERIFY(f->control(u"Command3")->isEnabled());
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    QTest::keyClick(texte, Qt::Key_Return);
    QCOMPARE(s.questions().size(), 1);
    QCOMPARE(s.questions().first().texte, message);
    // For a refused name fichierApres is the old name, so this also shows that the file was not
    // moved.
    QVERIFY(QFileInfo::exists(RepImages + fichierApres));
    QCOMPARE((QStringList{Champ(TitreEnCours, "affiche"), Champ("AUTRE", "photo2")}), films);
    // Success is read from the message: of the expected texts, those for a completed rename are
    // the ones starting with "Fichier". A refusal leaves the panel open for another try.
    const bool fait = message.startsWith(QLatin1String("Fichier"));
    QCOMPARE(Forms::isVisible(f->control(u"SSPanel2")), !fait);
    // "b.txt" is no longer a picture in the list, so it cannot be the current item. The one row
    // that gets here renames the poster, hence slot 0.
    if (fait && fichierApres.endsWith(QLatin1String(".jpg"))) {
        QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), fichierApres);
        QCOMPARE(f->Images()[0], fichierApres);
    }
}

// The Delete key on the list: refused for the placeholder and for a file another film names;
// the current film's own poster goes back to the placeholder.
void TestChoixImages::suppression_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("supprime");
    QTest::addColumn<QString>("affiche");

    QTest::newRow("image par défaut") << "movet.bmp" << "Suppression du fichier interdite !!!" << false << "visiteurs.jpg";
    // The refusal names the film that uses the file, so the user knows where to look.
    QTest::newRow("utilisée par un autre film") << "Partage.jpg"
                                                << "Le fichier 'Partage.jpg' est utilisé par le film 'AUTRE' : il n'est pas supprimé."
                                                << false << "visiteurs.jpg";
    // Neither film uses this file, so it is deleted without any question.
    QTest::newRow("libre") << "grand.jpg" << "" << true << "visiteurs.jpg";
}

void TestChoixImages::suppression()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    QFETCH(bool, supprime);
    QFETCH(QString, affiche);

    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    QVERIFY(f->ChoisitNom(nom));
    Dialogues::Script s;
    // No answer is queued when no message is expected; the count below then has to be 0.
    if (!message.isEmpty())
        s.repond(Dialogues::vbOK);
    QTest::keyClick(f->control(u"List1"), Qt::Key_Delete);
    QCOMPARE(s.questions().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(s.questions().first().texte, message);
    QCOMPARE(QFileInfo::exists(RepImages + nom), !supprime);
    QCOMPARE(Champ(TitreEnCours, QStringLiteral("affiche")), affiche);
    if (supprime) {
        // One file fewer than the six from init. The label's wording after a deletion differs from
        // the one shown at opening.
        QCOMPARE(Forms::text(f->control(u"Label1")), QStringLiteral("Liste des 5 affiches disponibles"));
        QCOMPARE(f->ctl<QListWidget>(u"List1")->currentRow(), 0);
    }
}

// The menu of the main window's film, and the nearest name to the bare title.
void TestChoixImages::menuEtTitreLePlusProche()
{
    // Written before the window opens, to be in the list as a weaker match for the title than
    // "visiteurs.jpg".
    EcritImage(QStringLiteral("Visit.jpg"));
    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    QVERIFY(f->ChoisitNom(QStringLiteral("b.jpg")));
    // Two answers for two calls of MenuXp, taken in order: the first chooses the search, the
    // second dismisses the menu at the end of the test.
    Forms::PopupMenu::Script menus({QStringLiteral("Rechercher le titre au plus près"), QString()});
    f->MenuXp(f->control(u"List1"), 5, 5);
    QCOMPARE(menus.menus().first(), (QStringList{"Actualiser la liste", "-", "Renommer", "Supprimer", "-",
                                                  "Rechercher le titre au plus près"}));
    QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), QStringLiteral("visiteurs.jpg"));
    QCOMPARE(Forms::text(f->control(u"Label3")), QStringLiteral("visiteurs.jpg"));
    QFile::remove(RepImages + QStringLiteral("visiteurs.jpg"));
    EcritImage(QStringLiteral("z.jpg"));
    // The search works on the names in the list, so the list is read again first. With
    // "visiteurs.jpg" gone, "Visit.jpg" is the nearest name, and "z.jpg" must not be preferred.
    f->TraiteChoixMenu(QStringLiteral("Actualiser la liste"));
    f->TraiteChoixMenu(QStringLiteral("Rechercher le titre au plus près"));
    QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), QStringLiteral("Visit.jpg"));
    // A dismissed menu does nothing.
    f->MenuXp(f->control(u"List1"), 5, 5);
    QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), QStringLiteral("Visit.jpg"));
    // No name resembles "zz", and -1 says so instead of giving an arbitrary index.
    QCOMPARE(NomLePlusProche({"abc", "x"}, QStringLiteral("zz")), -1);
}

// A picture larger than the frame fits it keeping its proportions; a small one keeps its size;
// the preview tells the file's own size; a slot whose file is missing says so.
void TestChoixImages::ajustementEtFichiersAbsents()
{
    // Removed before the window opens, so that slot 1 names a missing file. The message is
    // expected when its tab is shown, at the end of the test.
    QFile::remove(RepImages + QStringLiteral("Scene.GIF"));
    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    QCOMPARE(Forms::text(f->control(u"PicHL")), QStringLiteral("640 x 480"));
    f->ctl<QTabBar>(u"SSTab1")->setCurrentIndex(2);
    f->ChoisitNom(QStringLiteral("grand.jpg"));
    r->click(QStringLiteral("Command2"));
    QWidget *image = f->control(u"pic1", 2);
    QWidget *cadre = f->control(u"image1", 2);
    // The width is what limits this picture, and three pixels stay free on each side of the frame.
    QCOMPARE(image->width(), cadre->width() - 6);
    // The height follows in the ratio 333 to 500: a frame 306 wide would give a picture 300 wide
    // and 200 high, rounded from 199.8.
    QCOMPARE(image->height(), qRound(333.0 * (cadre->width() - 6) / 500));
    QCOMPARE(image->x(), (cadre->width() - image->width()) / 2);
    QCOMPARE(image->y(), (cadre->height() - image->height()) / 2);
    f->ChoisitNom(QStringLiteral("b.jpg"));
    r->click(QStringLiteral("Command2"));
    // 40 x 30 already fits the frame, and it is not enlarged.
    QCOMPARE(image->size(), QSize(40, 30));
    QCOMPARE(Forms::text(f->control(u"PicHL")), QStringLiteral("40 x 30"));
    cvtest::GardeCapture(r->grab(), QStringLiteral("VisuAff"));

    // Queued before the tab changes, since the message box opens during setCurrentIndex.
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    f->ctl<QTabBar>(u"SSTab1")->setCurrentIndex(1);
    QCOMPARE(s.questions().size(), 1);
    QCOMPARE(s.questions().first().texte, QStringLiteral("Fichier image introuvable !!!"));
    QCOMPARE(s.questions().first().titre, RepImages + QStringLiteral("Scene.GIF"));
}

// A file that does not load: declined, then a failed repair whose file is deleted, after which
// the placeholder is shown.
void TestChoixImages::imageIllisible()
{
    // Written before the window opens so that it is in the list. The QFile is kept just for its
    // path, to look for the file afterwards.
    const QFile casse(EcritIllisible(QStringLiteral("casse.jpg")));
    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    {
        Dialogues::Script s;
        // Declining the repair leads to a second box, a warning that is simply acknowledged; the
        // file stays on disk.
        s.repond(Dialogues::vbNo).repond(Dialogues::vbOK);
        f->ChoisitNom(QStringLiteral("casse.jpg"));
        QCOMPARE(s.questions().size(), 2);
        QVERIFY(s.questions().at(1).texte.startsWith(QLatin1String("Attention cette image")));
        QVERIFY(QFileInfo::exists(casse.fileName()));
        // No size is known: the size of the picture shown before is not kept.
        QCOMPARE(Forms::text(f->control(u"PicHL")), QStringLiteral("? x ?"));
    }
    // Moves to a readable picture first, so that choosing casse.jpg again is a real change of row.
    f->ChoisitNom(QStringLiteral("b.jpg"));
    Dialogues::Script s;
    // The first Yes accepts the repair, which fails; the second accepts the deletion of the file.
    s.repond(Dialogues::vbYes).repond(Dialogues::vbYes);
    f->ChoisitNom(QStringLiteral("casse.jpg"));
    QCOMPARE(s.questions().size(), 2);
    QVERIFY(s.questions().at(1).texte.startsWith(QStringLiteral("Réparation ou conversion impossible.")));
    QCOMPARE(s.questions().at(1).boutonParDefaut, 2);
    QVERIFY(!QFileInfo::exists(casse.fileName()));
    QCOMPARE(f->ctl<QListWidget>(u"List1")->currentItem()->text(), QStringLiteral("movet.bmp"));
    // 60 x 80 is the size init gave movet.bmp, so the placeholder was really loaded and not merely
    // selected.
    QCOMPARE(Forms::text(f->control(u"PicHL")), QStringLiteral("60 x 80"));
}

// The picture that cannot be read is clicked in the list, repaired in vain and deleted: the
// placeholder is the row selected and the name shown, not the file that came under the pointer.
void TestChoixImages::imageIllisibleSupprimeeAuClic()
{
    const QFile casse(EcritIllisible(QStringLiteral("casse.jpg")));
    cvtest::FormRunner *r = nullptr;
    VisuAff *f = ouvre(r);
    auto *liste = f->ctl<QListWidget>(u"List1");
    // value(0) gives a null pointer when the name is not found, which the next line catches.
    QListWidgetItem *item = liste->findItems(QStringLiteral("casse.jpg"), Qt::MatchExactly).value(0);
    QVERIFY(item);
    Dialogues::Script s;
    s.repond(Dialogues::vbYes).repond(Dialogues::vbYes);
    // A real click, unlike the call to ChoisitNom in the test above: the file is deleted and the
    // list changes while the list is still handling the mouse event.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
    // Lets work posted during the click run before the list is examined.
    QCoreApplication::processEvents();
    QCOMPARE(s.questions().size(), 2);
    QVERIFY(!QFileInfo::exists(casse.fileName()));
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("movet.bmp"));
    // Current item and selection are separate things in a QListWidget, so both are checked. A row
    // left selected by the click would show up here as a second or a wrong entry.
    const QList<QListWidgetItem *> choisis = liste->selectedItems();
    QCOMPARE(choisis.size(), 1);
    QCOMPARE(choisis.first()->text(), QStringLiteral("movet.bmp"));
    QCOMPARE(Forms::text(f->control(u"Label3")), QStringLiteral("movet.bmp"));
    QCOMPARE(Forms::text(f->control(u"PicHL")), QStringLiteral("60 x 80"));
}

CV_TEST_MAIN(TestChoixImages)
#include "tst_choiximages.moc"

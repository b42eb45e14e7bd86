/*
 * Drives the film record display on a form built for the purpose and checks what its controls
 * show. A typical test fills a small base through base(), moves to a film and displays it with
 * affiche(), then reads captions, tooltips, visibility, positions and pictures back from the
 * controls. The display takes no film argument: it works from shared globals such as RsFilms,
 * BaseEnEcriture and InfosBullesImages, so these have to be set before the call. init() puts the
 * common ones back to known values, and cleanup() closes the base and drops the window.
 * Data-driven tests take their rows from the function of the same name ending in _data. Pictures
 * are written into one images folder that lasts for the whole run, so the tests that make them
 * also remove them.
 */
#include "Fiche.h"

#include "../viewer/Class1.h"
#include "AffichageFiche.h"
#include "BandeAnnonce.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Form2Table.h"
#include "FrmPays.h"
#include "Pictures.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include "BaseBuilder.h"
#include "FichiersImages.h"
#include "LecteurImages.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

using namespace Videotheque;

// The viewer component as the tests build it: the record only reaches it through this
// interface, and the test viewer below stands in for the user renaming the file.
Imavu::Class1::Class1() = default;

namespace {

using Attendus = QMap<QString, QString>;

// Renames the shown picture to `nouveau` in the images folder, as the user does in the viewer.
class VisionneuseQuiRenomme : public Imavu::Class1
{
public:
    // An empty `nouveau` stands for a visit that renames nothing. `vus` is optional and stays the
    // caller's: the list has to outlive the call to VoirImage.
    explicit VisionneuseQuiRenomme(QString nouveau, QStringList *vus = nullptr)
        : m_nouveau(std::move(nouveau)), m_vus(vus)
    {
    }
    // Acts on the fields the caller filled beforehand (ChkVideotheque, FichierImage,
    // RepertoireFichiersImages) and answers through NouveauNom.
    void VoirImage(QWidget *) override
    {
        // Noted before the early return, so a visit without a rename is recorded too. A call adds
        // two entries, the token and then the file name, in the order viewerRename compares.
        if (m_vus)
            *m_vus << ChkVideotheque << FichierImage;
        // NouveauNom is left as it was, which is how the caller learns that nothing was renamed.
        if (m_nouveau.isEmpty())
            return;
        // Folder and name are simply joined, so RepertoireFichiersImages has to end with a
        // separator.
        QFile::rename(RepertoireFichiersImages + FichierImage, RepertoireFichiersImages + m_nouveau);
        NouveauNom = m_nouveau;
    }

private:
    QString m_nouveau;
    // Borrowed, may be null; never deleted here.
    QStringList *m_vus;
};

// SHA-1 of the whole contents in hexadecimal, used to show that a file did or did not change. A
// file that cannot be opened gives an empty string, so two absent files would compare equal;
// unreadablePicture checks existence as well.
QString empreinte(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
}

// The file format follows the extension of `chemin`, as no format is passed to save(). A failed
// write is recorded by QVERIFY, which returns from this helper and not from the test that called
// it.
void ecritImage(const QString &chemin, QSize taille, QColor couleur = Qt::darkCyan)
{
    // A new QImage holds undefined pixels until it is filled.
    QImage i(taille, QImage::Format_RGB32);
    i.fill(couleur);
    QVERIFY(i.save(chemin));
}

} // namespace

// Holds one window per test or data row, made by init() and destroyed by cleanup(), plus the path
// of the last base built. The helpers below dereference the window, so they are valid between
// those two calls.
class TestFiche : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms::Form> m_fenetre;
    // Kept apart from BaseFilms so that the file can still be hashed once the base is closed.
    QString m_base;

    Forms::Form &fenetre() { return *m_fenetre; }
    // An index of -1 asks for a plain control, 0 or more for a member of a control array. The
    // result is dereferenced, so the name has to exist with this type.
    QLabel &etiquette(const char *nom, int index = -1) { return *fenetre().ctl<QLabel>(nom, index); }
    Forms::PictureBox &image(const char *nom, int index = -1) { return *fenetre().ctl<Forms::PictureBox>(nom, index); }
    // Goes through Forms::isVisible because QWidget::isVisible also depends on the window being on
    // screen: it answers false for the children of a hidden window.
    bool visible(const char *nom, int index = -1) { return Forms::isVisible(fenetre().control(nom, index)); }

    // A base of the films `construit` adds, opened as the main program keeps it.
    template<class F> void base(F &&construit)
    {
        // The builder writes to the same path at each call, so the base of an earlier call has to
        // be let go first.
        fermeBase();
        cvtest::BaseBuilder b(RepData + FichierBase);
        construit(b);
        // The builder finishes with the file before the same file is opened as BaseFilms.
        b.ferme();
        m_base = b.chemin();
        BaseFilms = Dao::Database::open(m_base);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        // A seek works on the current index, so vaSur() depends on this line to find films by
        // title.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsPays = BaseFilms->openRecordset(QStringLiteral("pays"));
    }

    // The recordsets go before the database they were opened from. Calling it twice is harmless,
    // since resetting an empty pointer does nothing; a test may close the base itself and
    // cleanup() will call it again.
    void fermeBase()
    {
        RsPays.reset();
        RsFilms.reset();
        BaseFilms.reset();
    }

    // Takes the title as stored, article marker included, for instance "VISITEURS (LES)". A title
    // that is not in the base fails with the title as its message.
    void vaSur(const QString &titre)
    {
        RsFilms->seek(QStringLiteral("="), {titre});
        QVERIFY2(!RsFilms->noMatch(), qPrintable(titre));
    }

    // The film to show is the current row of RsFilms, so the seek has to come before the display.
    void affiche(const QString &titre)
    {
        vaSur(titre);
        Fiche::AfficheFiche(fenetre());
    }

    // Control name (with "(i)" for an array member) to its caption or tooltip ("bulle:").
    QString lit(const QString &cle)
    {
        // For "lpays(0)" the parenthesis is at 5 and the size is 8, so mid(6, 1) gives "0" and
        // left(5) gives "lpays". For "bulle:pg" the six-character prefix goes and the index stays
        // -1.
        QString nom = cle;
        bool bulle = false;
        if (nom.startsWith(QLatin1String("bulle:"))) {
            bulle = true;
            nom = nom.mid(6);
        }
        int index = -1;
        // Above 0 rather than 0 or more: -1 means no parenthesis, and at 0 there would be no name
        // left before it.
        if (const auto p = nom.indexOf(QLatin1Char('(')); p > 0) {
            index = nom.mid(p + 1, nom.size() - p - 2).toInt();
            nom = nom.left(p);
        }
        QWidget *w = fenetre().control(nom, index);
        // A text no row expects, so a misspelt control name fails even where the expected caption
        // is empty.
        if (!w)
            return QStringLiteral("<absent>");
        return bulle ? w->toolTip() : Forms::text(w);
    }

    // The support icons shown, left to right, as "name=tooltip".
    QStringList iconesSupports()
    {
        // Gathers the icons that are shown and sorts them by position, so that one list comparison
        // checks which are present, in what order and with which tooltip. The order of the names
        // in the loop has no bearing on the result as long as no two icons share a left edge.
        QList<QWidget *> montres;
        for (const char *nom : {"DVDBR", "DVDHD", "DVD", "DivX", "K7", "CDV"})
            if (visible(nom))
                montres << fenetre().control(nom);
        std::sort(montres.begin(), montres.end(),
                  [](QWidget *a, QWidget *b) { return Forms::left(a) < Forms::left(b); });
        QStringList l;
        // An icon without a tooltip reads as its name and a bare equals sign, such as "DivX=".
        for (QWidget *w : montres)
            l << Forms::controlName(w) + QLatin1Char('=') + w->toolTip();
        return l;
    }

    // Compares pixmap cache keys and not pixels: equal keys mean that both share the same data.
    // The control therefore has to hold the very picture kept by Forms::Icons(); a redrawn or
    // rescaled copy that looks the same would not match.
    bool montre(const char *nom, const QString &icone)
    {
        return image(nom).picture().cacheKey() == Forms::Icons().icon(icone).cacheKey();
    }

private Q_SLOTS:
    // Runs once, before the first test. base() joins RepData and FichierBase, so both have to be
    // set here.
    void initTestCase()
    {
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Fiche.mdb");
        NomBase = QStringLiteral("Fiche");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        // The placeholder has to exist on disk, as films without a readable picture show it. Its
        // 120 x 160 size is what several tests look for. The missing-poster artwork is not made
        // here: missingPosterArtwork creates it for itself.
        ecritImage(RepImages + Fiche::ImageManquante, QSize(120, 160), Qt::gray);
        BruitageActif = false;
        // The position in the list is the rating, 0 to 5; stars() expects "3 : Bon film" for a
        // rating of 3.
        LibellesEtoiles = {QStringLiteral("Nul"), QStringLiteral("Mauvais"), QStringLiteral("Moyen"),
                           QStringLiteral("Bon film"), QStringLiteral("Très bon film"), QStringLiteral("Chef d'œuvre")};
    }

    // Qt Test calls this before each test function and again for each data row, so a setting
    // changed by one row, such as a read-only base or picture tooltips, does not reach the next.
    void init()
    {
        // Positions and sizes are in twips, 15 to the pixel, so the client area set below is 19200
        // by 15360.
        m_fenetre = std::make_unique<Forms::Form>(
            Forms::FormSpec{"Form2", "Cinaria Velta", Form2LargeurDessin, Form2HauteurDessin}, Form2Controles);
        // A 1280-pixel screen: the side bar is shown and the poster may grow to 11000 twips.
        m_fenetre->setClientSize(1280 * 15, 1024 * 15);
        GaucheInfos = 6000;
        LargeurInfos = 9000;
        // The read-only rows clear this themselves, after base() has built and opened the file.
        BaseEnEcriture = true;
        // enlargeAndPutBack leaves this set if it stops halfway, and the next display would then
        // try to put back a picture of a window that is gone.
        ImageAgrandie = false;
        TitreArbreChoisi = 0;
        InfosBullesImages = false;
        ImagesRenommees = false;
        NumImage = 0;
    }

    // Runs after a failed test too, so an early return from a check leaves neither an open base
    // nor a window behind.
    void cleanup()
    {
        fermeBase();
        m_fenetre.reset();
    }

    // `champs` holds the columns written for the film and `attendus` the texts looked for, keyed
    // the way lit() reads them. Controls a row does not name are not compared.
    void record_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<cvtest::Champs>("champs");
        QTest::addColumn<Attendus>("attendus");
        const QString nulle = QStringLiteral("NULLE PART");
        const cv::Value n = cv::Value::null();
        // Null text reads as empty and Null flags as off: the film counts as not seen, and the age
        // tooltip falls back to the one for all audiences.
        QTest::newRow("Null columns everywhere")
            << nulle
            << cvtest::Champs{{"k7", n}, {"cdv", n}, {"dvd", n}, {"dvdhd", n}, {"dvdbr", n}, {"divx", n}, {"pret", n},
                              {"coulnb", n}}
            << Attendus{{"ltitre", "NULLE PART"}, {"ltitre_vo", ""}, {"lannee", ""}, {"lgenre", ""},
                        {"lblGenre", "Genre"}, {"lduree", ""}, {"bulle:lduree", ""}, {"linter", ""},
                        {"lresume", ""}, {"lcompo", ""}, {"lroman", ""}, {"Ldivers", ""}, {"lpays(0)", ""},
                        {"labv(0)", ""}, {"bulle:PopCorn", "Film non vu"},
                        {"bulle:pg", "Pour tous publics"}};
        // 44 letters and the article marker: the 50 characters of the column.
        QTest::newRow("title at the 50-character limit with an article")
            << QStringLiteral("%1 (LES)").arg(QString(44, QLatin1Char('X'))) << cvtest::Champs{}
            << Attendus{{"ltitre", QStringLiteral("LES ") + QString(44, QLatin1Char('X'))}};
        // Shows the conversions together: outer blanks are trimmed, the title of origin goes in
        // parentheses, "Name, First" becomes "First Name", 109 minutes become 1h49 (60 + 49), and
        // the country code is turned into its name through the pays table while the code itself
        // stays in labv.
        QTest::newRow("every text column")
            << nulle
            << cvtest::Champs{{"titre_vo", "  The Thing "}, {"annee", "1982"}, {"genre", "Horreur"},
                              {"genre2", "Science-fiction"}, {"duree", "109"}, {"avec", "Kurt Russell, Wilford Brimley"},
                              {"resume", "Antarctique."}, {"compositeur", "Morricone, Ennio"}, {"roman", " Who Goes There? "},
                              {"divers", "Remake"}, {"real", "Carpenter, John"}, {"pays", "USA"}, {"vu", "1"}}
            << Attendus{{"ltitre_vo", "(The Thing)"}, {"lannee", "1982"}, {"lgenre", "Horreur, Science-fiction"},
                        {"lblGenre", "Genres"}, {"lduree", "109"}, {"bulle:lduree", "1h49"},
                        {"linter", "Kurt Russell, Wilford Brimley"}, {"lresume", "Antarctique."},
                        {"lcompo", "Ennio Morricone"}, {"lroman", "Who Goes There?"}, {"Ldivers", "Remake"},
                        {"Lreal", "John Carpenter"}, {"lpays(0)", "États-Unis"}, {"labv(0)", "USA"},
                        {"bulle:PopCorn", "Film vu"}};
        // The heading and the text follow different columns: a filled genre2 is enough for the
        // plural "Genres", but a blank genre keeps the text empty.
        QTest::newRow("genre blank and genre2 set")
            << nulle << cvtest::Champs{{"genre", "  "}, {"genre2", "Drame"}}
            << Attendus{{"lgenre", ""}, {"lblGenre", "Genres"}};
        // compo2 is ignored while compositeur is empty, so the label stays blank instead of
        // showing the second name alone.
        QTest::newRow("composers: the second only after the first")
            << nulle << cvtest::Champs{{"compositeur", ""}, {"compo2", "Horner, James"}} << Attendus{{"lcompo", ""}};
        QTest::newRow("two composers")
            << nulle << cvtest::Champs{{"compositeur", "Williams, John"}, {"compo2", "Horner, James"}}
            << Attendus{{"lcompo", "John Williams et James Horner"}};
        // Blanks are not a number: they must give neither a "0" nor a "0h00" tooltip.
        QTest::newRow("blank duration keeps the label empty")
            << nulle << cvtest::Champs{{"duree", "   "}} << Attendus{{"lduree", ""}, {"bulle:lduree", ""}};
        // The pays table built by record() holds USA alone, so ZZZ finds no name; the stored code
        // is still shown beside "Inconnu".
        QTest::newRow("country code missing from the country table")
            << nulle << cvtest::Champs{{"pays", "ZZZ"}} << Attendus{{"lpays(0)", "Inconnu"}, {"labv(0)", "ZZZ"}};
        QTest::newRow("age class X")
            << nulle << cvtest::Champs{{"pg", "5"}}
            << Attendus{{"bulle:pg", "Interdit aux moins de 18 ans - Classé X"}};
    }

    // Builds a base of one film and one country, displays the film, then compares the texts its
    // row names and the placeholders common to the rows.
    void record()
    {
        QFETCH(QString, titre);
        QFETCH(cvtest::Champs, champs);
        QFETCH(Attendus, attendus);
        base([&](cvtest::BaseBuilder &b) {
            b.ligne(QStringLiteral("pays"), {{"abv_", "USA"}, {"lib_", "États-Unis"}});
            b.film(titre, champs);
        });
        affiche(titre);
        // The title as stored, and not the caption: for the row with an article the caption starts
        // with "LES " while this keeps " (LES)" at the end.
        QCOMPARE(TitreEnCours, titre);
        // The display may read other tables, but RsFilms has to be left on the film shown.
        QCOMPARE(SignetFilm, RsFilms->bookmark());
        QCOMPARE(FormeAppelante, qint16(1));
        // A message of its own, because a plain comparison inside the loop would not tell which
        // control differed.
        for (auto it = attendus.cbegin(); it != attendus.cend(); ++it)
            QVERIFY2(lit(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: « %2 » instead of « %3 »").arg(it.key(), lit(it.key()), it.value())));
        // Whatever the row lacks, the record shows its placeholders.
        QCOMPARE(FichiersImages[0], Fiche::ImageManquante);
        // No row gives a picture, a support, music, a trailer, a rating, a link or a loan, so one
        // block of checks serves them all. The poster slot and its shadow stay visible with the
        // placeholder, while the photo slot is hidden.
        QVERIFY(visible("pic1"));
        QVERIFY(visible("Shape1"));
        QVERIFY(!visible("pic2"));
        QVERIFY(visible("K7Vide"));
        QVERIFY(visible("SonVide"));
        QVERIFY(visible("ProjVide"));
        QVERIFY(visible("FilmVide"));
        QVERIFY(visible("EtoilesVide"));
        QVERIFY(!visible("Etoiles", 0));
        QVERIFY(!visible("Pret"));
        QVERIFY(visible("pg"));
        QVERIFY(visible("PopCorn"));
    }

    // The actors take the summary's width and grow down to the music heading, never
    // shrinking; with extra spacing their height follows their text, their width kept.
    void actorsLine_data()
    {
        QTest::addColumn<int>("interligne");
        QTest::newRow("no extra spacing") << 0;
        QTest::newRow("extra spacing") << 100;
    }

    // Displays a short list of actors with and without extra line spacing, since the height is
    // worked out differently in the two cases.
    void actorsLine()
    {
        QFETCH(int, interligne);
        // Read during the display, so it has to be set before affiche().
        PoliceInterligne = interligne;
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"avec", "Jean Gabin, Michèle Morgan"}}); });
        QWidget *acteurs = fenetre().control("linter");
        // A low starting height, so that reaching the music heading shows the label grew.
        Forms::setHeight(acteurs, 300);
        affiche(QStringLiteral("F"));
        // Put back before the first comparison: init() does not reset it, and a failed check would
        // carry the spacing into the next tests.
        PoliceInterligne = 0;
        QCOMPARE(Forms::width(acteurs), Forms::width(fenetre().control("lresume")));
        // Without spacing the bottom has to reach the heading at Label5, whatever the text. With
        // spacing, two names fill little height, and less than 1000 twips shows that the text and
        // not the free room sets it.
        if (interligne == 0)
            QVERIFY(Forms::top(acteurs) + Forms::height(acteurs) >= Forms::top(fenetre().control("Label5")));
        else
            QVERIFY(Forms::height(acteurs) < 1000);
        QCOMPARE(etiquette("linter").text(), QStringLiteral("Jean Gabin, Michèle Morgan"));
    }

    // When a tree node was chosen, the captions come from TitreArbre and not from the row. The two
    // titles differ on purpose, "VISITEURS II" against "VISITEURS", to tell which one was used; in
    // both captions the article moves in front.
    void recordFromTreeNode()
    {
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("VISITEURS (LES)")); });
        TitreArbreChoisi = 1;
        TitreArbre = QStringLiteral("VISITEURS II (LES)");
        affiche(QStringLiteral("VISITEURS (LES)"));
        QCOMPARE(etiquette("ltitre").text(), QStringLiteral("LES VISITEURS II"));
        QCOMPARE(Forms::text(fenetre().control("ABar1")), QStringLiteral("LES VISITEURS II"));
        // The current title stays that of the row in the base, whatever the tree shows.
        QCOMPARE(TitreEnCours, QStringLiteral("VISITEURS (LES)"));
    }

    // Emptying clears the texts and hides the support icon, but the title stays.
    void recordEmptied()
    {
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"), {{"annee", "1999"}, {"real", "Durand, Paul"}, {"k7", "1"}});
        });
        affiche(QStringLiteral("A"));
        Fiche::VideFiche(fenetre());
        QCOMPARE(etiquette("lannee").text(), QString());
        QCOMPARE(etiquette("Lreal").text(), QString());
        QVERIFY(!visible("K7"));
        QCOMPARE(etiquette("ltitre").text(), QStringLiteral("A"));
    }

    // `film` carries the flags of the film row, `k7` the rows of the support table, `divx` the
    // video file row. The flag's value picks the row's id: k7 "1" goes with id "1" and "2" with
    // "2", cdv "1" with "3" and "2" with "4", while dvd, dvdhd and dvdbr go with "5", "6" and "7".
    void supports_data()
    {
        QTest::addColumn<cvtest::Champs>("film");
        // The id has to be the first pair of each entry, because supports() takes it with front().
        QTest::addColumn<QList<cvtest::Champs>>("k7");
        QTest::addColumn<cvtest::Champs>("divx");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QStringList>("icones");
        QTest::addColumn<QStringList>("images"); // "control=icon" pairs checked
        using C = cvtest::Champs;
        // With no flag set the caption is empty, though supports() still expects the label itself
        // to be visible.
        QTest::newRow("no support") << C{} << QList<C>{} << C{} << QString() << QStringList{} << QStringList{};
        // The expected order is the order on screen, not that of the rows. The number comes from
        // num for the tape, numcdv for the video CD and numdvd for the disc kinds here. hd "0"
        // gives the video file no tooltip.
        QTest::newRow("all six kinds")
            << C{{"k7", "1"}, {"cdv", "1"}, {"dvd", "1"}, {"dvdhd", "1"}, {"dvdbr", "1"}, {"divx", "1"}}
            << QList<C>{{{"id", "1"}, {"num", 3}},     {{"id", "3"}, {"numcdv", 4}},  {{"id", "5"}, {"numdvd", 5}},
                        {{"id", "6"}, {"numdvd", 6}}, {{"id", "7"}, {"numdvd", 7}}}
            << C{{"hd", "0"}} << QStringLiteral("Supports : ")
            << QStringList{"DVDBR=Blu-Ray n°7", "DVDHD=DVD HD n°6", "DVD=DVD n°5", "DivX=", "K7=K7 n°3", "CDV=CDV n°4"}
            << QStringList{"DVDBR=dvdbr", "DVD=dvd", "DivX=divx", "K7=video_tape", "CDV=cdv"};
        // The value "2" changes both the row looked up and the icon; the tooltip text keeps the
        // same form.
        QTest::newRow("tape in the language of origin")
            << C{{"k7", "2"}} << QList<C>{{{"id", "2"}, {"num", 41}}} << C{} << QStringLiteral("Support : ")
            << QStringList{"K7=K7 n°41"} << QStringList{"K7=k7_vo"};
        QTest::newRow("video CD in the language of origin")
            << C{{"cdv", "2"}} << QList<C>{{{"id", "4"}, {"numcdv", 2}}} << C{} << QStringLiteral("Support : ")
            << QStringList{"CDV=CDV n°2"} << QStringList{"CDV=cdvvo"};
        // numdvdhd is 0 here, so the number shown is the one in numdvd, 140.
        QTest::newRow("DVD HD numbered in the DVD series")
            << C{{"dvdhd", "1"}} << QList<C>{{{"id", "6"}, {"numdvd", 140}, {"numdvdhd", 0}}} << C{}
            << QStringLiteral("Support : ") << QStringList{"DVDHD=DVD HD n°140"} << QStringList{};
        // The flag alone brings up the icon; with no row to take a number from, the tooltip stays
        // empty.
        QTest::newRow("Blu-Ray flag without its row")
            << C{{"dvdbr", "1"}} << QList<C>{} << C{} << QStringLiteral("Support : ") << QStringList{"DVDBR="}
            << QStringList{};
        // The two flags select the icon and leave the tooltip as it is for a plain Blu-Ray.
        QTest::newRow("Blu-Ray 4K 3D") << C{{"dvdbr", "1"}}
                                       << QList<C>{{{"id", "7"}, {"numdvd", 9}, {"en3D", "1"}, {"en4K", "1"}}} << C{}
                                       << QStringLiteral("Support : ") << QStringList{"DVDBR=Blu-Ray n°9"}
                                       << QStringList{"DVDBR=dvdbr4K3D"};
        // Number and icon both come from the row numbered 12: its face "1" selects dvdcopie, where
        // the row numbered 13 has face "0".
        QTest::newRow("two DVD rows: the first in index order")
            << C{{"dvd", "1"}}
            << QList<C>{{{"id", "5"}, {"numdvd", 12}, {"face", "1"}}, {{"id", "5"}, {"numdvd", 13}, {"face", "0"}}}
            << C{} << QStringLiteral("Support : ") << QStringList{"DVD=DVD n°12"} << QStringList{"DVD=dvdcopie"};
        // hd "3" reads as 1080 and hdLight changes the prefix and the icon, giving "HDLight 1080".
        QTest::newRow("video file HD Light 1080")
            << C{{"divx", "1"}} << QList<C>{} << C{{"hd", "3"}, {"hdLight", "1"}} << QStringLiteral("Support : ")
            << QStringList{"DivX=HDLight 1080"} << QStringList{"DivX=divxhdlight"};
        // The 4K flag counts here because hd is "0"; the next row shows that a non-zero hd wins
        // over both 4K flags.
        QTest::newRow("video file 4K")
            << C{{"divx", "1"}} << QList<C>{} << C{{"hd", "0"}, {"en4K", "1"}} << QStringLiteral("Support : ")
            << QStringList{"DivX=4K 2160"} << QStringList{"DivX=divx4K"};
        QTest::newRow("video file HD and 4K shows as HD")
            << C{{"divx", "1"}} << QList<C>{} << C{{"hd", "4"}, {"en4K", "1"}, {"en4kLight", "1"}}
            << QStringLiteral("Support : ") << QStringList{"DivX=HD 2160"} << QStringList{"DivX=divxhd"};
        QTest::newRow("Null numbers read 0")
            << C{{"k7", "1"}} << QList<C>{{{"id", "1"}, {"num", cv::Value::null()}, {"numcdv", cv::Value::null()}}}
            << C{} << QStringLiteral("Support : ") << QStringList{"K7=K7 n°0"} << QStringList{};
    }

    // Builds the film with its support rows beside a second film, then checks label, icons,
    // pictures and spacing in one go.
    void supports()
    {
        QFETCH(cvtest::Champs, film);
        QFETCH(QList<cvtest::Champs>, k7);
        QFETCH(cvtest::Champs, divx);
        QFETCH(QString, libelle);
        QFETCH(QStringList, icones);
        QFETCH(QStringList, images);
        const QString titre = QStringLiteral("SUPPORTS");
        base([&](cvtest::BaseBuilder &b) {
            b.film(titre, film);
            // A neighbour with a tape numbered 99: a lookup by kind alone, without the title,
            // could pick up its row.
            b.film(QStringLiteral("AUTRE"), {{"k7", "1"}});
            b.k7(QStringLiteral("AUTRE"), QStringLiteral("1"), 99);
            // front() needs a non-empty entry whose first pair is the id.
            for (const cvtest::Champs &c : k7)
                b.k7(titre, c.front().second.toString(), 0, c);
            // An empty entry means no video file row at all, which is not the same as a row full
            // of zeros.
            if (!divx.empty())
                b.divx(titre, divx);
        });
        affiche(titre);
        QCOMPARE(etiquette("lblSupport").text(), libelle);
        QVERIFY(visible("lblSupport"));
        QCOMPARE(iconesSupports(), icones);
        // The placeholder fills the places of missing supports, so it goes once the six kinds are
        // present.
        QCOMPARE(visible("K7Vide"), icones.size() < 6);
        for (const QString &paire : images) {
            const QStringList p = paire.split(QLatin1Char('='));
            // The temporary byte array lives until the end of the whole expression, so the pointer
            // taken from it is still good inside montre().
            QVERIFY2(montre(p[0].toLatin1().constData(), p[1]), qPrintable(paire));
        }
        // The icons follow the label, one step apart (on whole pixels).
        int x = Forms::left(&etiquette("lblSupport")) + Forms::width(&etiquette("lblSupport"));
        for (const QString &i : icones) {
            QWidget *w = fenetre().control(i.section(QLatin1Char('='), 0, 0));
            QVERIFY(std::abs(Forms::left(w) - x) < 15);
            // The step is the width of the DVDBR icon plus 100 twips for each icon, whatever its
            // own width. `x` adds up without rounding, hence the tolerance of just under one pixel
            // (15 twips) above.
            x += Forms::width(fenetre().control("DVDBR")) + 100;
        }
    }

    // Showing a film mends its support rows once: Null numbers become 0 and a Blu-Ray's 3D
    // and 4K flags other than "0" or "1" become "0", in the base, the first time they are shown;
    // the next showing writes nothing. On a read-only base they are read so and left as stored.
    void displayMendsSupportRowsOnce_data()
    {
        QTest::addColumn<bool>("enEcriture");
        QTest::newRow("writable base") << true;
        QTest::newRow("read-only base") << false;
    }

    // The two rows share the same damaged film; the expected display is identical, and what
    // differs is the state of the file afterwards.
    void displayMendsSupportRowsOnce()
    {
        QFETCH(bool, enEcriture);
        const QString titre = QStringLiteral("ABIMES");
        // Three support rows, each with at least one Null number. The Blu-Ray row also has a valid
        // 3D flag, "1", and an invalid 4K flag, "x", to show that the valid one is kept. The loan,
        // the link and the rating make the display go through those parts too before the file is
        // compared.
        base([&](cvtest::BaseBuilder &b) {
            b.film(titre, {{"dvdbr", "1"}, {"dvd", "1"}, {"k7", "1"}, {"pret", "1"}, {"note", "4"}});
            b.k7(titre, QStringLiteral("7"), 0,
                 {{"numdvdbr", cv::Value::null()}, {"numdvd", cv::Value::null()}, {"en3D", "1"}, {"en4K", "x"}});
            b.k7(titre, QStringLiteral("5"), 0, {{"numdvd", cv::Value::null()}, {"face", cv::Value::null()}});
            b.k7(titre, QStringLiteral("1"), 0, {{"num", cv::Value::null()}});
            b.pret(titre, QStringLiteral("Paul"), QStringLiteral("3"));
            b.lie(titre, QStringLiteral("AUTRE"));
        });
        // Changed once the base is built and open, and before the display that consults it.
        BaseEnEcriture = enEcriture;
        // Taken with the base already open, so that what opening it may write is not counted
        // against the display.
        const QString avant = empreinte(m_base);
        affiche(titre);
        QCOMPARE(iconesSupports(), (QStringList{"DVDBR=Blu-Ray n°0", "DVD=DVD n°0", "K7=K7 n°0"}));
        // The "x" counts as "0" and the "1" stands, so the icon is the 3D one without 4K, on a
        // read-only base as well.
        QVERIFY(montre("DVDBR", QStringLiteral("dvdbr3D")));
        QVERIFY(montre("DVD", QStringLiteral("dvd")));
        // Counts through a recordset of its own, which leaves the position of RsFilms alone.
        const auto compte = [](const char *condition) {
            auto rs = BaseFilms->openRecordset(QStringLiteral("select count(*) as n from k7 where ") + QLatin1String(condition),
                                               Dao::RecordsetType::Snapshot);
            return rs->value(QStringLiteral("n")).toLongLong();
        };
        // Matches the three rows, each counted once however many Nulls it has. In SQL a Null
        // tested with "not in" gives Null and not true, which is why en4K has a separate "is
        // null".
        const char *abimees = "num is null or numcdv is null or numdvd is null or numdvdbr is null or numdvdhd is null "
                              "or (id = '7' and (en3D not in ('0', '1') or en4K not in ('0', '1') or en4K is null))";
        if (!enEcriture) {
            QCOMPARE(compte(abimees), 3);
            // Closed first, so that anything written at closing time would show in the comparison.
            fermeBase();
            QCOMPARE(empreinte(m_base), avant);
            return;
        }
        QCOMPARE(compte(abimees), 0);
        // The valid 3D flag is untouched, the "x" has become "0" and the Null number 0.
        QCOMPARE(compte("id = '7' and en3D = '1' and en4K = '0' and numdvdbr = 0"), 1);
        // Written once: the next showing finds nothing to mend.
        const quint64 generation = BaseFilms->generation();
        affiche(titre);
        // The support part called by itself, without the rest of the record, has to leave the base
        // alone too.
        Fiche::AfficheK7(fenetre());
        QCOMPARE(BaseFilms->generation(), generation);
        QVERIFY(montre("DVDBR", QStringLiteral("dvdbr3D")));
    }

    // `visibles` and `caches` name controls to be shown and hidden. Each row names the icon
    // together with its "Vide" placeholder where both matter, since one takes the place of the
    // other.
    void indicators_data()
    {
        QTest::addColumn<cvtest::Champs>("champs");
        QTest::addColumn<Attendus>("attendus");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("caches");
        // A file name is enough to show the music icon, with no audio CD title needed.
        QTest::newRow("music files without an audio CD")
            << cvtest::Champs{{"wavefic", " theme.mp3 "}} << Attendus{{"MusiqueLabel", "Musique du film"}}
            << QStringList{"Musique", "MusiqueLabel"} << QStringList{"SonVide"};
        // The reverse: the CD title suffices, and a blank file name does not cancel it.
        QTest::newRow("audio CD and a blank music file")
            << cvtest::Champs{{"audio_titre", "BO"}, {"wavefic", "  "}} << Attendus{}
            << QStringList{"Musique", "MusiqueLabel"} << QStringList{"SonVide"};
        // titraf alone is not enough: rep_dvd "0" marks the link as inactive, so the placeholder
        // stays. The last row has the same page with "1" and shows the icon.
        QTest::newRow("film site page with an inactive link")
            << cvtest::Champs{{"titraf", "1234"}, {"rep_dvd", "0"}} << Attendus{} << QStringList{"ProjVide"}
            << QStringList{"Video", "VideoLabel"};
        // Two sources turn the caption into the plural "Bandes-Annonces"; the single source of the
        // next row gives the singular.
        QTest::newRow("local file and video-sharing video")
            << cvtest::Champs{{"rep_ima", "C:\\BA\\film.avi"}, {"titre_cd", "Disque 3"}, {"yt_idvideo", "abc"}}
            << Attendus{{"VideoLabel", "Bandes-Annonces"}} << QStringList{"Video", "VideoLabel"}
            << QStringList{"ProjVide"};
        QTest::newRow("film site alone")
            << cvtest::Champs{{"titraf", "1234"}, {"rep_dvd", "1"}} << Attendus{{"VideoLabel", "Bande-Annonce"}}
            << QStringList{"Video"} << QStringList{"ProjVide"};
    }

    // Displays a one-film base per row and reads the captions and visibility listed for it.
    void indicators()
    {
        QFETCH(cvtest::Champs, champs);
        QFETCH(Attendus, attendus);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, caches);
        base([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), champs); });
        affiche(QStringLiteral("F"));
        for (auto it = attendus.cbegin(); it != attendus.cend(); ++it)
            QCOMPARE(lit(it.key()), it.value());
        for (const QString &v : visibles)
            QVERIFY2(visible(v.toLatin1().constData()), qPrintable(v));
        for (const QString &c : caches)
            QVERIFY2(!visible(c.toLatin1().constData()), qPrintable(c));
    }

    // A local file and a shared video together: the tag and the icon both tell which combination
    // is available, and the file name is kept trimmed for playing.
    void trailerSources()
    {
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("F"), {{"rep_ima", " film.avi "}, {"titre_cd", cv::Value::null()}, {"yt_idvideo", "abc"}});
        });
        affiche(QStringLiteral("F"));
        QCOMPARE(Forms::tag(fenetre().control("Video")), QStringLiteral("5"));
        QVERIFY(montre("Video", QStringLiteral("BA_LY")));
        QCOMPARE(FichierVideo, QStringLiteral("film.avi"));
        // A Null disc title reads as an empty string and must not stop the display.
        QCOMPARE(TitreCDVideo, QString());
    }

    // The order of the two films matters: the second has no music and has to clear the file name
    // left by the first, or the player could be given the wrong film's music.
    void music()
    {
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"), {{"wavefic", " a.mp3 "}});
            b.film(QStringLiteral("B"));
        });
        affiche(QStringLiteral("A"));
        QCOMPARE(FichierMusique, QStringLiteral("a.mp3"));
        affiche(QStringLiteral("B"));
        QCOMPARE(FichierMusique, QString());
        QVERIFY(!visible("Musique"));
        QVERIFY(visible("SonVide"));
    }

    // Covers both ways in which the film's flag and its loan rows can disagree. PRETE has no flag
    // set but has current loans; RENDU has the flag and a loan that is over.
    void loans()
    {
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("PRETE"));
            // Loans number the supports in their own way: "3" is named a DVD and "1" a K7 in the
            // tooltip below, while id "3" in the support table is a video CD. The borrower's name
            // is stored with blanks to check that it is trimmed.
            b.pret(QStringLiteral("PRETE"), QStringLiteral("  Anne "), QStringLiteral("3"));
            // The last argument, false, marks a loan that is over; it is left out of the tooltip.
            b.pret(QStringLiteral("PRETE"), QStringLiteral("Luc"), QStringLiteral("1"), false);
            b.pret(QStringLiteral("PRETE"), QStringLiteral("Paul"), QStringLiteral("1"));
            b.film(QStringLiteral("RENDU"), {{"pret", "1"}});
            b.pret(QStringLiteral("RENDU"), QStringLiteral("Luc"), QStringLiteral("5"), false);
        });
        affiche(QStringLiteral("PRETE"));
        QVERIFY(visible("Pret"));
        QCOMPARE(image("Pret").toolTip(), QStringLiteral(" DVD en prêt à Anne depuis le 01/03/2024, K7 en prêt à Paul "
                                                         "depuis le 01/03/2024"));
        QVERIFY(montre("Pret", QStringLiteral("user_pret")));
        affiche(QStringLiteral("RENDU"));
        QVERIFY(visible("Pret"));
        // The flag alone keeps the icon visible, but no current loan adds to the tooltip, which
        // keeps just its leading blank.
        QCOMPARE(image("Pret").toolTip(), QStringLiteral(" "));
    }

    // The link is stored once, from A to B, and looked up from B, so it has to be found in both
    // directions. C has no link and shows the placeholder again after B.
    void linkedFilms()
    {
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"));
            b.film(QStringLiteral("B"));
            b.film(QStringLiteral("C"));
            b.lie(QStringLiteral("A"), QStringLiteral("B"));
        });
        affiche(QStringLiteral("B"));
        QVERIFY(visible("FilmLies"));
        QVERIFY(visible("LFilmLies"));
        QVERIFY(!visible("FilmVide"));
        affiche(QStringLiteral("C"));
        QVERIFY(!visible("FilmLies"));
        QVERIFY(visible("FilmVide"));
    }

    // `note` is a QVariant so that a row can tell an empty rating from a Null one: an invalid
    // variant stands for Null. `comptees` is the number of filled stars, or -1 when no star is to
    // be shown.
    void stars_data()
    {
        QTest::addColumn<QVariant>("note");
        QTest::addColumn<int>("comptees");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("rating 3") << QVariant(QStringLiteral("3")) << 3 << QStringLiteral("3 : Bon film");
        // Zero is a rating: the stars are shown, none of them filled, unlike a film that has no
        // rating.
        QTest::newRow("rating 0: five stars that do not count") << QVariant(QStringLiteral("0")) << 0
                                                                << QStringLiteral("0 : Nul");
        QTest::newRow("no rating") << QVariant(QString()) << -1 << QString();
        QTest::newRow("Null rating") << QVariant() << -1 << QString();
        // 9 is brought down to 5, the top of the scale, and the label follows the corrected value.
        QTest::newRow("damaged rating reads as the nearest") << QVariant(QStringLiteral("9")) << 5
                                                             << QStringLiteral("5 : Chef d'œuvre");
    }

    void stars()
    {
        QFETCH(QVariant, note);
        QFETCH(int, comptees);
        QFETCH(QString, bulle);
        base([&](cvtest::BaseBuilder &b) {
            // QVariant(QString()) is valid and stores an empty text; QVariant() is not, and stores
            // Null.
            b.film(QStringLiteral("F"), {{"note", note.isValid() ? cv::Value(note.toString()) : cv::Value::null()}});
        });
        affiche(QStringLiteral("F"));
        // The placeholder and the stars exclude each other.
        QCOMPARE(visible("EtoilesVide"), comptees < 0);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(visible("Etoiles", i), comptees >= 0);
            if (comptees < 0)
                continue;
            // Picture 0 of Image8 is the filled star and 1 the other. With a rating of 3, stars 0
            // to 2 take picture 0, stars 3 and 4 picture 1.
            const QPixmap attendue = Forms::Pays().picture(QStringLiteral("Image8"), i < comptees ? 0 : 1);
            QCOMPARE(image("Etoiles", i).picture().cacheKey(), attendue.cacheKey());
            // The tag carries the rating in force, so a stored 9 reads "5" here.
            QCOMPARE(Forms::tag(&image("Etoiles", i)), QString::number(comptees));
            QCOMPARE(image("Etoiles", i).toolTip(), bulle);
            // Each star starts exactly where the one before it ends, with no tolerance.
            if (i > 0)
                QCOMPARE(Forms::left(&image("Etoiles", i)),
                         Forms::left(&image("Etoiles", i - 1)) + Forms::width(&image("Etoiles", i - 1)));
        }
    }

    // Switches a seen film to not seen and back, then repeats the call on a read-only base. The
    // flag, the change note, the counter and the tooltip have to move together.
    void seenToggle()
    {
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"vu", "1"}}); });
        // A known starting value, so the count must go from 10 to 9 and back to 10.
        NbFilmsVus = 10;
        affiche(QStringLiteral("F"));
        Fiche::ChangeVuNonVu(fenetre());
        QCOMPARE(RsFilms->value(QStringLiteral("vu")).toString(), QStringLiteral("0"));
        QCOMPARE(RsFilms->value(QStringLiteral("dtmodiftxt")).toString(), QStringLiteral("Film non vu"));
        QCOMPARE(NbFilmsVus, 9L);
        QCOMPARE(image("PopCorn").toolTip(), QStringLiteral("Film non vu"));
        Fiche::ChangeVuNonVu(fenetre());
        QCOMPARE(RsFilms->value(QStringLiteral("vu")).toString(), QStringLiteral("1"));
        QCOMPARE(RsFilms->value(QStringLiteral("dtmodiftxt")).toString(), QStringLiteral("Film vu"));
        QCOMPARE(NbFilmsVus, 10L);

        // From here both switches have to leave the row and the counter as they are.
        BaseEnEcriture = false;
        Fiche::ChangeVuNonVu(fenetre());
        Fiche::ChangeNbCoul(fenetre());
        QCOMPARE(RsFilms->value(QStringLiteral("vu")).toString(), QStringLiteral("1"));
        QCOMPARE(RsFilms->value(QStringLiteral("coulnb")).toBool(), false);
        QCOMPARE(NbFilmsVus, 10L);
    }

    // coulnb true means black and white, as the change note and the ecran_nb icon confirm.
    void colourToggle()
    {
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"coulnb", false}}); });
        affiche(QStringLiteral("F"));
        Fiche::ChangeNbCoul(fenetre());
        QCOMPARE(RsFilms->value(QStringLiteral("coulnb")).toBool(), true);
        QCOMPARE(RsFilms->value(QStringLiteral("dtmodiftxt")).toString(), QStringLiteral("Noir et Blanc"));
        QVERIFY(montre("Image5", QStringLiteral("ecran_nb")));
    }

    void pictures_data()
    {
        QTest::addColumn<cvtest::Champs>("champs");
        QTest::addColumn<QStringList>("fichiers"); // files of the images folder, "name:WxH"
        QTest::addColumn<QStringList>("entrees");  // FichiersImages 0 to 2
        QTest::addColumn<QStringList>("visibles"); // pic1, pic2, Pic3
        QTest::addColumn<QString>("bullePhoto");   // tooltip of pic2, when shown
        // With photo1 empty, photo2 moves up into pic2 and entry 1; Pic3 stays hidden although the
        // field it normally shows is filled.
        QTest::newRow("only photo2: shown first, named in its tooltip")
            << cvtest::Champs{{"affiche", "a.png"}, {"photo2", "p2.png"}} << QStringList{"a.png:100x150", "p2.png:80x60"}
            << QStringList{"a.png", "p2.png", ""} << QStringList{"1", "1", "0"} << QStringLiteral("p2.png (80x60) ");
        // The name is compared without regard to case and counts as no photo at all, so the slot
        // is hidden and shows no placeholder.
        QTest::newRow("movet.bmp in any case is no photo")
            << cvtest::Champs{{"affiche", "a.png"}, {"photo1", "Movet.BMP"}} << QStringList{"a.png:100x150"}
            << QStringList{"a.png", "", ""} << QStringList{"1", "0", "0"} << QString();
        // The entry holds the placeholder while the tooltip keeps the stored name with the
        // placeholder's size, 120 x 160.
        QTest::newRow("missing files become the placeholder, the field's name kept in the tooltip")
            << cvtest::Champs{{"affiche", "absent.jpg"}, {"photo1", "x.jpg"}, {"photo2", "y.jpg"}} << QStringList{}
            << QStringList{"movet1.bmp", "movet1.bmp", "movet1.bmp"} << QStringList{"1", "1", "1"}
            << QStringLiteral("x.jpg (120x160) ");
        // The file is found despite its case, and the entry keeps the spelling of the base, not
        // that of the disk.
        QTest::newRow("stored name in another letter case")
            << cvtest::Champs{{"affiche", "AFFICHE.PNG"}} << QStringList{"affiche.png:90x120"}
            << QStringList{"AFFICHE.PNG", "", ""} << QStringList{"1", "0", "0"} << QString();
        QTest::newRow("name leaving the images folder")
            << cvtest::Champs{{"affiche", "../secret.png"}} << QStringList{} << QStringList{"movet1.bmp", "", ""}
            << QStringList{"1", "0", "0"} << QString();
    }

    // Makes the files of the row, displays the film and compares the three entries and the three
    // slots.
    void pictures()
    {
        QFETCH(cvtest::Champs, champs);
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, entrees);
        QFETCH(QStringList, visibles);
        QFETCH(QString, bullePhoto);
        // The picture tooltips compared below depend on this setting, which init() clears.
        InfosBullesImages = true;
        for (const QString &f : fichiers) {
            // "a.png:100x150" splits into the name and "100x150", then into 100 and 150.
            const QStringList t = f.split(QLatin1Char(':'));
            const QStringList d = t[1].split(QLatin1Char('x'));
            ecritImage(RepImages + t[0], QSize(d[0].toInt(), d[1].toInt()));
        }
        // This file really exists one level up, so the placeholder in the row for that name shows
        // that the name was refused, not that the file was missing.
        ecritImage(RepImages + QStringLiteral("../secret.png"), QSize(10, 10));
        base([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), champs); });
        affiche(QStringLiteral("F"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(FichiersImages[size_t(i)], entrees[i]);
        QCOMPARE(visible("pic1"), visibles[0] == QLatin1String("1"));
        QCOMPARE(visible("pic2"), visibles[1] == QLatin1String("1"));
        QCOMPARE(visible("Pic3"), visibles[2] == QLatin1String("1"));
        // An empty expected tooltip means that it is not checked, as pic2 is hidden in those rows.
        if (!bullePhoto.isEmpty())
            QCOMPARE(image("pic2").toolTip(), bullePhoto);
        // The folder serves the whole run: a file left here could turn up in a later row that
        // counts on its absence.
        for (const QString &f : fichiers)
            QFile::remove(RepImages + f.section(QLatin1Char(':'), 0, 0));
    }

    // A missing poster shows the missing-poster artwork, a missing photo the missing-photo one;
    // the entry keeps the placeholder's name.
    void missingPosterArtwork()
    {
        // 150 x 210 differs from the 120 x 160 placeholder, so the natural size alone tells which
        // picture each slot holds.
        ecritImage(RepImages + Fiche::AfficheManquante, QSize(150, 210), Qt::darkBlue);
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", "absent.jpg"}, {"photo1", "x.jpg"}}); });
        affiche(QStringLiteral("F"));
        QCOMPARE(FichiersImages[0], Fiche::ImageManquante);
        QCOMPARE(image("pic1").property("cvTailleNaturelle").toSize(), QSize(150, 210));
        QCOMPARE(image("pic2").property("cvTailleNaturelle").toSize(), QSize(120, 160));
        // While this file exists a missing poster shows it, and tests expecting the placeholder in
        // the poster slot would see another picture.
        QFile::remove(RepImages + Fiche::AfficheManquante);
    }

    // Three posters, one per case: smaller than the box, too wide, and far larger than the screen
    // with two photos underneath.
    void pictureSizes()
    {
        ecritImage(RepImages + QStringLiteral("petite.png"), QSize(100, 140));
        ecritImage(RepImages + QStringLiteral("large.png"), QSize(600, 300));
        ecritImage(RepImages + QStringLiteral("enorme.png"), QSize(6000, 9000));
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("PETITE"), {{"affiche", "petite.png"}});
            b.film(QStringLiteral("LARGE"), {{"affiche", "large.png"}});
            b.film(QStringLiteral("ENORME"), {{"affiche", "enorme.png"}, {"photo1", "petite.png"}, {"photo2", "large.png"}});
        });
        InfosBullesImages = true;

        // Smaller than its box: natural size, the shadow 50 twips down and right.
        affiche(QStringLiteral("PETITE"));
        // 100 x 140 pixels at 15 twips each make 1500 x 2100.
        QWidget *pic1 = fenetre().control("pic1");
        QCOMPARE(Forms::width(pic1), 1500);
        QCOMPARE(Forms::height(pic1), 2100);
        QCOMPARE(pic1->toolTip(), QStringLiteral("petite.png (100x140) "));
        // 50 twips, on whole pixels.
        QWidget *ombre = fenetre().control("Shape1");
        QVERIFY(std::abs(Forms::left(ombre) - (Forms::left(pic1) + 50)) < 15);
        QVERIFY(std::abs(Forms::top(ombre) - (Forms::top(pic1) + 50)) < 15);

        // Too wide: brought to the largest poster width, the height by the same ratio.
        affiche(QStringLiteral("LARGE"));
        // 3700 / 15 is 246.7, rounded to 247 pixels, or 3705 twips. The height is 3700 x 300 / 600
        // = 1850, which comes to 123 pixels, or 1845.
        QCOMPARE(Forms::width(pic1), 3705); // 3700 on whole pixels
        QCOMPARE(Forms::height(pic1), 1845);

        // Huge, with two photos: held to 6300 high (the 1280-pixel screen) and decoded once
        // at a reduced size, its natural size still told.
        affiche(QStringLiteral("ENORME"));
        QVERIFY(Forms::height(pic1) <= 6300 + 15);
        // Dividing by 9000 gives the meaning: the width stays within 30 twips, two pixels, of two
        // thirds of the height.
        QVERIFY(std::abs(Forms::width(pic1) * 9000 - Forms::height(pic1) * 6000) < 9000 * 30);
        QCOMPARE(pic1->toolTip(), QStringLiteral("enorme.png (6000x9000) "));
        // The pixmap is narrower than the file, which shows the reduced decoding, while the
        // tooltip still tells the size in the file.
        QVERIFY(image("pic1").picture().width() < 6000);
        QVERIFY(visible("pic2"));
        QVERIFY(visible("Pic3"));
        const QWidget *photo1 = fenetre().control("pic2");
        const QWidget *photo2 = fenetre().control("Pic3");
        // The photos are stacked under the poster, 150 twips apart, and the last has to end 200
        // twips above Image15, give or take a pixel.
        QCOMPARE(Forms::top(photo1), Forms::top(pic1) + Forms::height(pic1) + 150);
        QCOMPARE(Forms::top(photo2), Forms::top(photo1) + Forms::height(photo1) + 150);
        QVERIFY(Forms::top(photo2) + Forms::height(photo2) <= Forms::top(fenetre().control("Image15")) - 200 + 15);
    }

    // The poster's box by screen class: a tall poster reaches the largest height, a wide one
    // the largest width.
    void posterBox_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("largeur");
        QTest::newRow("1024-pixel screen") << 1024 << 8000 << 3700;
        QTest::newRow("1280-pixel screen") << 1280 << 11000 << 3700;
        QTest::newRow("1600-pixel screen") << 1600 << 11000 << 4700;
    }

    // Checks the two limits separately, with one poster that meets the height limit first and
    // another that meets the width limit first.
    void posterBox()
    {
        QFETCH(int, pixels);
        QFETCH(int, hauteur);
        QFETCH(int, largeur);
        // The wider boxes are expected at normal font size alone; the 1024-pixel row holds either
        // way.
        if (!RegistreVideotheque::PolicesNormales() && pixels > 1024)
            QSKIP("the screen does not run at 96 dots per inch");
        // 200 x 1000 pixels are 3000 x 15000 twips: at 11000 high it would be 2200 wide, within
        // the width limit, so the height decides. The other poster is 15000 wide and just 3000
        // high, so the width decides.
        ecritImage(RepImages + QStringLiteral("haute.png"), QSize(200, 1000));
        ecritImage(RepImages + QStringLiteral("large.png"), QSize(1000, 200));
        base([](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("HAUTE"), {{"affiche", "haute.png"}});
            b.film(QStringLiteral("LARGE"), {{"affiche", "large.png"}});
        });
        // The box is worked out during the display, so the window has to have its size before
        // affiche().
        fenetre().setClientSize(pixels * 15, 1024 * 15);
        QWidget *pic1 = fenetre().control("pic1");
        affiche(QStringLiteral("HAUTE"));
        QVERIFY2(std::abs(Forms::height(pic1) - hauteur) < 15, qPrintable(QString::number(Forms::height(pic1))));
        affiche(QStringLiteral("LARGE"));
        QVERIFY2(std::abs(Forms::width(pic1) - largeur) < 15, qPrintable(QString::number(Forms::width(pic1))));
        // Centred between the picture column's left edge and the captions.
        QWidget *barre = fenetre().control("ABar1");
        // The column starts after ABar1 and, above 1024 pixels, after the side bar BarCtl1 as
        // well.
        int gauche = Forms::left(barre) + Forms::width(barre);
        if (pixels > 1024)
            gauche += Forms::width(fenetre().control("BarCtl1"));
        const int droite = Forms::left(fenetre().control("Label7"));
        // The gaps on either side of the poster may differ by less than two pixels, which leaves
        // room for rounding.
        QVERIFY(std::abs((Forms::left(pic1) - gauche) - (droite - Forms::left(pic1) - Forms::width(pic1))) < 30);
    }

    // An unreadable picture: the user is asked to repair it; answering No changes no file. Only
    // a file holding no picture of a known format is offered for deletion, « Non » the default;
    // a picture of a format read by nothing here is said to be one.
    void unreadablePicture_data()
    {
        // `reponses` are given to the questions in order, and `questions` is how many have to be
        // asked; a plain message closed with OK counts as one too.
        QTest::addColumn<bool>("jpeg2000");
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("fichierGarde");
        // Refusing the repair leads straight to the message; deletion is not offered.
        QTest::newRow("no repair") << false << QList<int>{Dialogues::vbNo, Dialogues::vbOK} << 2 << true;
        QTest::newRow("repair fails, file kept")
            << false << QList<int>{Dialogues::vbYes, Dialogues::vbNo, Dialogues::vbOK} << 3 << true;
        // Accepting both the repair and the deletion ends there, with no further message.
        QTest::newRow("repair fails, file to the trash")
            << false << QList<int>{Dialogues::vbYes, Dialogues::vbYes} << 2 << false;
        // The repair fails here as well, but deletion is not proposed, because the file does hold
        // a picture.
        QTest::newRow("JPEG 2000, repair tried") << true << QList<int>{Dialogues::vbYes, Dialogues::vbOK} << 2 << true;
    }

    void unreadablePicture()
    {
        QFETCH(bool, jpeg2000);
        QFETCH(QList<int>, reponses);
        QFETCH(int, questions);
        QFETCH(bool, fichierGarde);
        const QString chemin = RepImages + QStringLiteral("casse.jpg");
        // The file is a .jpg in both cases, so the difference has to be found in its contents.
        if (jpeg2000) {
            if (!cvtest::ImageMagick())
                QSKIP("ImageMagick (convert) is not installed: no JPEG 2000 file can be made.");
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            // The "jp2:" prefix imposes the format on ImageMagick; the .jpg extension would
            // otherwise decide.
            QVERIFY(cvtest::ParImageMagick(image, QStringLiteral("jp2:") + chemin));
        } else {
            // Closed at the end of this block, so the text is on disk before the hash and the
            // display read it.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ceci n'est pas une image");
        }
        const QString avant = empreinte(chemin);
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", "casse.jpg"}}); });
        // Has to exist, with its answers ready, before the display raises its questions.
        Dialogues::Script script;
        for (int r : reponses)
            script.repond(r);
        affiche(QStringLiteral("F"));
        QCOMPARE(script.questions().size(), questions);
        QVERIFY(script.questions().first().texte.startsWith(QStringLiteral("Erreur au chargement de l'image :\n")));
        QCOMPARE(script.questions().first().titre, QStringLiteral("Erreur"));
        // For each question: if it speaks of deleting, the file must not be the JPEG 2000 one and
        // the default must be the second button.
        for (const Dialogues::Question &q : script.questions()) {
            const bool suppression = q.texte.contains(QStringLiteral("supprimer"));
            QVERIFY2(!suppression || (!jpeg2000 && q.boutonParDefaut == 2), qPrintable(q.texte));
        }
        if (jpeg2000)
            QVERIFY2(script.questions().last().texte.contains(QStringLiteral("JPEG 2000 : format non pris en charge")),
                     qPrintable(script.questions().last().texte));
        // The poster slot shows the missing-poster picture rather than nothing; the film keeps
        // its field as stored.
        QVERIFY(visible("pic1"));
        QVERIFY(visible("Shape1"));
        QCOMPARE(FichiersImages[0], Fiche::ImageManquante);
        QVERIFY(!image("pic1").picture().isNull());
        // The stored name stays even when the file went to the trash.
        QCOMPARE(RsFilms->value(QStringLiteral("affiche")).toString(), QStringLiteral("casse.jpg"));
        QCOMPARE(QFileInfo::exists(chemin), fichierGarde);
        // A repair that fails must not have altered a single byte of a file that is kept.
        if (fichierGarde)
            QCOMPARE(empreinte(chemin), avant);
        QFile::remove(chemin);
    }

    // Pictures made elsewhere, which a reader of the program decodes: shown with their natural
    // size, and no question about repairing or deleting them.
    void picturesFromElsewhere_data()
    {
        // `genre` chooses how picturesFromElsewhere makes the files. The tooltip holds the name
        // and the natural size, which also tells which file was read: the expected one is 40
        // pixels wide, the others 30.
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("champ");   // the poster field
        QTest::addColumn<QStringList>("fichiers"); // the files made in the images folder, the one to read first
        QTest::addColumn<QString>("bulle");
        // 10000 x 10000 pixels at four bytes each make 400 million bytes once decoded in full.
        QTest::newRow("10000 x 10000 JPEG, past Qt's own limit")
            << "jpeg" << "grand.jpg" << QStringList{"grand.jpg"} << "grand.jpg (10000x10000) ";
        QTest::newRow("10000 x 10000 PNG, past Qt's own limit")
            << "png" << "grand.png" << QStringList{"grand.png"} << "grand.png (10000x10000) ";
        QTest::newRow("TGA with its closing signature")
            << "tga" << "scan.tga" << QStringList{"scan.tga"} << "scan.tga (40x20) ";
        QTest::newRow("TGA of the first version")
            << "tga1" << "vieux.tga" << QStringList{"vieux.tga"} << "vieux.tga (40x20) ";
        QTest::newRow("PCX 256 colours") << "pcx" << "dessin.pcx" << QStringList{"dessin.pcx"} << "dessin.pcx (40x20) ";
        QTest::newRow("PCX true colour") << "pcx24" << "photo.PCX" << QStringList{"photo.PCX"} << "photo.PCX (40x20) ";
        QTest::newRow("HEIC photo") << "heic" << "photo.heic" << QStringList{"photo.heic"} << "photo.heic (40x20) ";
        // Names from a system that ignores case: the exact one when there, else the first in
        // name order.
        QTest::newRow("stored in capitals, two files in other cases")
            << "petite" << "GRAND.PNG" << QStringList{"Grand.png", "grand.png"} << "GRAND.PNG (40x20) ";
        // The exact name wins even with other spellings beside it. It comes first in the list
        // because the first file is the one made 40 pixels wide.
        QTest::newRow("the exact name among others") << "petite" << "grand.png"
                                                     << QStringList{"grand.png", "GRAND.PNG", "Grand.png"}
                                                     << "grand.png (40x20) ";
    }

    // Makes the files for the row, displays the film and expects no question, the right natural
    // size and a picture of reasonable width.
    void picturesFromElsewhere()
    {
        QFETCH(QString, genre);
        QFETCH(QString, champ);
        QFETCH(QStringList, fichiers);
        QFETCH(QString, bulle);
        for (const QString &f : fichiers) {
            const QString chemin = RepImages + f;
            if (genre == QLatin1String("jpeg") || genre == QLatin1String("png")) {
                QVERIFY(cvtest::ImageGeante(chemin, 10000, 10000));
            } else if (genre == QLatin1String("petite")) {
                ecritImage(chemin, QSize(f == fichiers.first() ? 40 : 30, 20));
            } else if (genre == QLatin1String("heic")) {
                if (!cvtest::ImageMagick())
                    QSKIP("ImageMagick (convert) is not installed: no HEIC file can be made.");
                QImage photo(40, 20, QImage::Format_RGB32);
                photo.fill(cvtest::Gauche);
                // The right half, x from 20 to 39, takes the second colour over the first one
                // filled in above.
                for (int y = 0; y < 20; ++y)
                    for (int x = 20; x < 40; ++x)
                        photo.setPixel(x, y, cvtest::Droite);
                QVERIFY(cvtest::ParImageMagick(photo, QStringLiteral("heic:") + chemin));
            } else {
                QFile sortie(chemin);
                QVERIFY(sortie.open(QIODevice::WriteOnly));
                // The file to be read is 40 pixels wide, the others 30.
                const int l = f == fichiers.first() ? 40 : 30;
                // The third argument of Tga, false, leaves out the closing signature. For Pcx, 8
                // and 1 give the 256-colour file, 8 and 3 the true-colour one.
                sortie.write(genre == QLatin1String("tga")    ? cvtest::Tga(l, 20)
                             : genre == QLatin1String("tga1") ? cvtest::Tga(l, 20, false)
                             : genre == QLatin1String("pcx")  ? cvtest::Pcx(l, 20, 8, 1)
                                                              : cvtest::Pcx(l, 20, 8, 3));
            }
        }
        InfosBullesImages = true;
        base([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", champ}}); });
        // Without prepared answers: it is here to record questions, and there must be none.
        Dialogues::Script script;
        affiche(QStringLiteral("F"));
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
        QCOMPARE(FichiersImages[0], champ);
        QVERIFY(visible("pic1"));
        QCOMPARE(image("pic1").toolTip(), bulle);
        QVERIFY(!image("pic1").picture().isNull());
        // The bound holds for the 10000-pixel files too, which therefore cannot be kept at full
        // size.
        QVERIFY(image("pic1").picture().width() <= 2560);
        // Limited to the two formats written pixel by pixel here, whose colours have to come back
        // exactly; JPEG and HEIC usually compress with loss.
        if (genre.startsWith(QLatin1String("tga")) || genre.startsWith(QLatin1String("pcx"))) {
            // The colours where they are: the left half and the right half.
            const QImage vue = image("pic1").picture().toImage();
            // One pixel in from the top left corner and one in from the bottom right: a picture
            // mirrored sideways, or with its red and blue exchanged, would fail.
            QCOMPARE(vue.pixelColor(1, 1).rgb(), cvtest::Gauche);
            QCOMPARE(vue.pixelColor(vue.width() - 2, vue.height() - 2).rgb(), cvtest::Droite);
        }
        for (const QString &f : fichiers)
            QFile::remove(RepImages + f);
    }

    // A PNG with one checksum byte wrong: the question says what is wrong; the repair reads it
    // all the same and writes it sound, the damaged file kept beside it.
    void pictureWithWrongChecksum()
    {
        const QString chemin = RepImages + QStringLiteral("somme.png");
        {
            // The inner block closes the file before it is hashed and displayed.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cvtest::PngChecksumFaux(40, 20, "IDAT"));
        }
        const QString avant = empreinte(chemin);
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", "somme.png"}}); });
        Dialogues::Script script;
        // One answer is enough: the repair succeeds, so no second question follows.
        script.repond(Dialogues::vbYes);
        affiche(QStringLiteral("F"));
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte,
                 QStringLiteral("Erreur au chargement de l'image :\n") + chemin
                     + QStringLiteral("\nLe fichier « ") + chemin
                     + QStringLiteral(" » est endommagé : la somme de contrôle du bloc IDAT est fausse.\n\n"
                                      "Voulez-vous que le logiciel essaye de réparer ou convertir cette image ?"));
        // The entry is the repaired file itself and not the placeholder, as the display goes on
        // with it after the repair.
        QCOMPARE(FichiersImages[0], QStringLiteral("somme.png"));
        QVERIFY(visible("pic1"));
        QCOMPARE(image("pic1").picture().size(), QSize(40, 20));
        // The damaged bytes are kept unchanged under the added extension.
        QCOMPARE(empreinte(chemin + QStringLiteral(".original")), avant);
        // Reading the repaired file again reports no defect, so the next display would not ask.
        QVERIFY(Images::Lit(chemin).defaut.isEmpty());
        QFile::remove(chemin);
        QFile::remove(chemin + QStringLiteral(".original"));
    }

    // A poster no repair can mend: Enter on the question that offers to delete it keeps it.
    void unmendablePictureKeptByDefault()
    {
        const QString chemin = RepImages + QStringLiteral("casse.jpg");
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 300 identical bytes, which form no known picture format.
            f.write(QByteArray(300, 'x'));
        }
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", "casse.jpg"}}); });
        Dialogues::Script script;
        // Yes to the repair, Enter on the offer to delete, OK on the closing message: three
        // questions, the offer being at index 1.
        script.repond(Dialogues::vbYes).parDefaut().repond(Dialogues::vbOK);
        affiche(QStringLiteral("F"));
        QCOMPARE(script.questions().size(), 3);
        const Dialogues::Question &q = script.questions().at(1);
        QVERIFY2(q.texte.endsWith(QStringLiteral("Voulez-vous supprimer cette image ?")), qPrintable(q.texte));
        QCOMPARE(q.boutonParDefaut, 2);
        QVERIFY(QFileInfo::exists(chemin));
        QFile::remove(chemin);
    }

    // Enlarges the poster, tries to enlarge a photo on top of it, then displays a film again and
    // expects the window exactly as it was.
    void enlargeAndPutBack()
    {
        // 3000 x 2000 pixels exceed the 1280 x 1024 window, so the enlarged poster has to be
        // fitted to the room.
        ecritImage(RepImages + QStringLiteral("g.png"), QSize(3000, 2000));
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), {{"affiche", "g.png"}, {"photo1", "g.png"}}); });
        affiche(QStringLiteral("F"));
        QWidget &pic1 = *fenetre().control("pic1");
        QWidget &pic2 = *fenetre().control("pic2");
        // Position and size in twips, compared as a whole once the picture is back.
        const QRect avant(Forms::left(&pic1), Forms::top(&pic1), Forms::width(&pic1), Forms::height(&pic1));
        // The music window is open: its bar, under the enlarged picture, makes way for it.
        LecteurMusiqueOuvert = true;
        QWidget *barre = fenetre().control("BarMus");
        // Set low enough in the window to lie under the enlarged poster; a bar outside its area
        // would not show that it gives way.
        Forms::setTop(barre, 3000);
        Forms::setVisible(barre, true);
        Fiche::GrandeImage(fenetre(), pic1, *fenetre().control("Shape1"));
        QVERIFY(ImageAgrandie);
        QVERIFY(!visible("Shape1"));
        QVERIFY(!visible("BarMus"));
        QVERIFY(Forms::width(&pic1) > avant.width());
        // Enlarged at its natural size (3000 x 2000 pixels) fitted into the room left of the
        // status bar and under the title, its proportions kept.
        QVERIFY(Forms::height(&pic1) <= Forms::height(&fenetre()) - Forms::height(fenetre().control("BarreEtat")));
        // Divided by 3000, this says that the height stays within 45 twips, three pixels, of two
        // thirds of the width.
        QVERIFY(std::abs(Forms::width(&pic1) * 2000 - Forms::height(&pic1) * 3000) < 3000 * 45);
        // A second picture is refused while one is enlarged: ControleAgrandi still points to the
        // poster.
        Fiche::GrandeImage(fenetre(), pic2, *fenetre().control("Shape2"));
        QVERIFY(ImageAgrandie);
        QCOMPARE(ControleAgrandi.data(), &pic1);
        // A new film puts the picture back first.
        affiche(QStringLiteral("F"));
        QVERIFY(!ImageAgrandie);
        QCOMPARE(QRect(Forms::left(&pic1), Forms::top(&pic1), Forms::width(&pic1), Forms::height(&pic1)), avant);
        QVERIFY(visible("Shape1"));
        QVERIFY(visible("BarMus"));
        // init() does not reset this one, so it is put back here.
        LecteurMusiqueOuvert = false;
        QFile::remove(RepImages + QStringLiteral("g.png"));
    }

    // `numero` is the slot opened in the viewer: 0 for the poster, 1 and 2 for the photos.
    // `champsApres` gives the fields to find in the base and `fichierApres` the file to find on
    // disk.
    void viewerRename_data()
    {
        QTest::addColumn<cvtest::Champs>("champs");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nouveau");
        QTest::addColumn<bool>("enEcriture");
        QTest::addColumn<Attendus>("champsApres");
        QTest::addColumn<QString>("fichierApres"); // the picture's file afterwards
        QTest::newRow("poster renamed")
            << cvtest::Champs{{"affiche", "vieux.png"}} << 0 << QStringLiteral(" neuf.png ") << true
            << Attendus{{"affiche", "neuf.png"}} << QStringLiteral("neuf.png");
        // Slot 1 shows photo2 when photo1 is empty, so the new name has to go back to the field
        // the picture came from and photo1 has to stay empty.
        QTest::newRow("only photo held in photo2 is renamed into photo2")
            << cvtest::Champs{{"affiche", "a.png"}, {"photo2", "vieux.png"}} << 1 << QStringLiteral("neuf.png") << true
            << Attendus{{"photo2", "neuf.png"}, {"photo1", ""}} << QStringLiteral("neuf.png");
        QTest::newRow("second photo")
            << cvtest::Champs{{"photo1", "a.png"}, {"photo2", "vieux.png"}} << 2 << QStringLiteral("neuf.png") << true
            << Attendus{{"photo2", "neuf.png"}, {"photo1", "a.png"}} << QStringLiteral("neuf.png");
        // The viewer has renamed the file by the time it returns, so the old name has to be given
        // back: the base cannot record the new one.
        QTest::newRow("read-only base: the file keeps its name")
            << cvtest::Champs{{"affiche", "vieux.png"}} << 0 << QStringLiteral("neuf.png") << false
            << Attendus{{"affiche", "vieux.png"}} << QStringLiteral("vieux.png");
        // The file takes its new spelling and the field keeps the old one, since stored names are
        // matched without regard to case.
        QTest::newRow("change of letter case only")
            << cvtest::Champs{{"affiche", "vieux.png"}} << 0 << QStringLiteral("VIEUX.png") << true
            << Attendus{{"affiche", "vieux.png"}} << QStringLiteral("VIEUX.png");
        QTest::newRow("no new name") << cvtest::Champs{{"affiche", "vieux.png"}} << 0 << QString() << true
                                     << Attendus{{"affiche", "vieux.png"}} << QStringLiteral("vieux.png");
    }

    // Opens the chosen slot with the test viewer, then compares the fields, the file on disk, the
    // rename flag and the entry.
    void viewerRename()
    {
        QFETCH(cvtest::Champs, champs);
        QFETCH(int, numero);
        QFETCH(QString, nouveau);
        QFETCH(bool, enEcriture);
        QFETCH(Attendus, champsApres);
        QFETCH(QString, fichierApres);
        for (const char *f : {"vieux.png", "a.png"})
            ecritImage(RepImages + QLatin1String(f), QSize(40, 60));
        base([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F"), champs); });
        affiche(QStringLiteral("F"));
        // The read-only state starts after the display, just before the viewer is opened.
        BaseEnEcriture = enEcriture;
        NumImage = qint16(numero);
        QStringList vus;
        Dialogues::Script script;
        if (!enEcriture)
            script.repond(Dialogues::vbOK);
        // The viewer comes from a function, so the test can supply its own. `vus` is captured by
        // address and has to outlive the call, which it does as a local declared above.
        Fiche::AfficheTailleReelle(fenetre(), [&] {
            return Fiche::Visionneuse(std::make_unique<VisionneuseQuiRenomme>(nouveau.trimmed(), &vus));
        });
        // Proves in each row, even read-only, that the viewer was opened once, with the token and
        // the old file name.
        QCOMPARE(vus, (QStringList{RegistreVideotheque::JetonVisionneuse(), QStringLiteral("vieux.png")}));
        for (auto it = champsApres.cbegin(); it != champsApres.cend(); ++it)
            QCOMPARE(RsFilms->value(it.key()).toString(), it.value());
        QVERIFY2(QFileInfo::exists(RepImages + fichierApres), qPrintable(fichierApres));
        // Rows about the photos have no poster field to compare and count as taken; the others do
        // when "neuf.png" is expected.
        const bool pris = champsApres.contains(QStringLiteral("affiche")) ? champsApres[QStringLiteral("affiche")] == QLatin1String("neuf.png")
                                                                          : true;
        // The flag is due when the base is writable and a new name was given that differs by more
        // than case: "VIEUX.png" in capitals is "VIEUX.PNG", so it does not set it.
        QCOMPARE(ImagesRenommees, pris && enEcriture && !nouveau.isEmpty() && nouveau.toUpper() != QLatin1String("VIEUX.PNG"));
        if (ImagesRenommees)
            QCOMPARE(FichiersImages[size_t(numero)], QStringLiteral("neuf.png"));
        if (!enEcriture)
            QVERIFY(script.questions().first().texte.contains(QStringLiteral("' est en lecture seule.")));
        // The names left depend on the row, so the PNG files go together; the placeholder is a
        // .bmp and stays for the next tests.
        const QDir dossier(RepImages);
        for (const QString &f : dossier.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::remove(dossier.filePath(f));
    }

    // The component as the build makes it, beside the programs: loaded by its file name and
    // created through its factory.
    void viewerLoaded()
    {
        const QString dossier = QCoreApplication::applicationDirPath();
        if (!QFileInfo::exists(QDir(dossier).filePath(Fiche::FichierVisionneuse)))
            QSKIP("the viewer component is not built in this tree");
        const Fiche::Visionneuse v = Fiche::ChargeVisionneuse(dossier);
        QVERIFY(v);
        // The token is set as the display does it; a viewer that has not been used yet holds no
        // new name.
        v->ChkVideotheque = RegistreVideotheque::JetonVisionneuse();
        QCOMPARE(v->NouveauNom, QString());
    }

    // Loading from a folder without the component gives an empty viewer, and the display turns
    // that into a single message, leaving the film as it was.
    void viewerNotAvailable()
    {
        base([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("F")); });
        affiche(QStringLiteral("F"));
        QVERIFY(!Fiche::ChargeVisionneuse(cvtest::DossierDonnees(QStringLiteral("SansVisionneuse"))));
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        Fiche::AfficheTailleReelle(fenetre(), [] { return Fiche::ChargeVisionneuse(cvtest::DossierDonnees(QStringLiteral("Vide"))); });
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte, QStringLiteral("La visionneuse d'images n'est pas disponible."));
        QCOMPARE(RsFilms->value(QStringLiteral("affiche")).toString(), QString());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output is included below, after the class it
// needs to see.
CV_TEST_MAIN(TestFiche)
#include "tst_fiche.moc"

// The side bar of the main window: the row rule of the supports frame, the width below which
// no bar is built, the counters' texts on a small base and the dates of the base frame.
#include "BarreMemo.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "EnLigne.h"
#include "EtatFenetre.h"
#include "Base.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "Historique.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Telechargement.h"
#include "Widgets.h"
#include "TestMain.h"

#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

using namespace Videotheque;

class TestBarreMemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void regleDesLignes_data();
    void regleDesLignes();
    void largeur_data();
    void largeur();
    void textesCompteurs_data();
    void textesCompteurs();
    void compteurWebEnBleuMarine();
    void compteursAuDelaDe16Bits();
    void chiffresEntiers_data();
    void chiffresEntiers();
    void compteursApresAffichage_data();
    void compteursApresAffichage();
    void dates_data();
    void dates();
    void iconesTitre_data();
    void iconesTitre();
    void decorEtLampe_data();
    void decorEtLampe();
    void decorSousLaSouris();
    void menusDeLaBarre_data();
    void menusDeLaBarre();
    void postitApresRedemarrage_data();
    void postitApresRedemarrage();

private:
    std::unique_ptr<Form2> fenetre(int largeur);
};

void TestBarreMemo::init()
{
    cvtest::EtatFenetreDeDepart();
    cvtest::BaseBuilder b(RepData + FichierBase);
    b.film(QStringLiteral("A"), {{"vu", "1"}, {"dvd", "1"}, {"dvdbr", "1"}})
        .film(QStringLiteral("B"), {{"k7", "2"}, {"cdv", "2"}, {"dvdbr", "1"}})
        .film(QStringLiteral("C"), {{"divx", "1"}, {"rep_ima", "c.avi"}})
        .k7(QStringLiteral("A"), QStringLiteral("5"), 12, {{"face", "0"}})
        .k7(QStringLiteral("A"), QStringLiteral("7"), 12, {{"en3D", "1"}, {"en4K", "0"}})
        .k7(QStringLiteral("B"), QStringLiteral("7"), 12, {{"en3D", "1"}, {"en4K", "1"}})
        .divx(QStringLiteral("C"), {{"hd", "1"}, {"hdlight", "1"}, {"en4K", "0"}})
        .pret(QStringLiteral("A"), QStringLiteral("Paul"), QStringLiteral("5"));
    b.ferme();
}

void TestBarreMemo::cleanup()
{
    FermeBase();
}

std::unique_ptr<Form2> TestBarreMemo::fenetre(int largeur)
{
    auto f = std::make_unique<Form2>();
    f->ChargeBaseComplete();
    f->resize(largeur, 1024);
    return f;
}

void TestBarreMemo::regleDesLignes_data()
{
    QTest::addColumn<double>("largeur3D");
    QTest::addColumn<double>("largeurAutres");
    QTest::newRow("narrow captions") << 300.0 << 400.0;
    QTest::newRow("wide captions") << 615.0 << 1200.0;
}

// With 16-pixel pictures and captions 195 twips high, rows stack by the row gap and the five
// right-hand counters share one column whatever their captions' widths.
void TestBarreMemo::regleDesLignes()
{
    QFETCH(double, largeur3D);
    QFETCH(double, largeurAutres);
    const BarreMemo::Mesures m{[&](int l) { return QSizeF(l == 25 ? largeur3D : largeurAutres + l, 195); },
                               [](int) { return QSizeF(240, 240); }};
    const BarreMemo::Cadre0 c = BarreMemo::DisposeCadre0(m);

    const std::pair<int, double> hauts[] = {{0, 1030},   {1, 1310},   {2, 1590},   {3, 1950},
                                            {23, 2230},  {15, 2590},  {16, 2870},  {17, 3150},
                                            {20, 3430},  {4, 3807.5}, {5, 4087.5}, {14, 4367.5},
                                            {18, 1310},  {19, 1590},  {22, 2230},  {21, 3150}, {24, 3430}};
    for (const auto &[icone, haut] : hauts)
        QCOMPARE(c.icones.at(icone).top(), haut);
    QCOMPARE(c.icones.at(14).bottom(), 4607.5); // inside the frame's 4700
    for (const auto &[icone, libelle] : {std::pair{0, 2}, {3, 5}, {15, 21}, {14, 20}, {1, 3}, {18, 25}})
        QCOMPARE(c.libelles.at(libelle).y(), c.icones.at(icone).top() + 22.5);
    for (int libelle : {2, 5, 6, 7})
        QCOMPARE(c.libelles.at(libelle).x(), 400.0);
    for (int libelle : {3, 4, 30, 23, 24, 27})
        QCOMPARE(c.libelles.at(libelle).x(), 480.0);
    for (int libelle : {21, 20})
        QCOMPARE(c.libelles.at(libelle).x(), 440.0);
    QCOMPARE(c.libelles.at(25).x(), 1930.0);

    const double colonne = 1970 + largeur3D;
    for (int compteur : {19, 20, 22, 23, 25})
        QCOMPARE(c.compteurs.at(compteur).x(), colonne);
    // Beside counters stand on their neighbour's line; the text rows touch their captions.
    QCOMPARE(c.compteurs.at(20).y(), c.compteurs.at(4).y());
    QCOMPARE(c.compteurs.at(23).y(), c.compteurs.at(24).y());
    QCOMPARE(c.compteurs.at(0).x(), 70 + largeurAutres);
    QCOMPARE(c.compteurs.at(2).x(), 400 + largeurAutres + 2 + BarreMemo::Ecart);
}

void TestBarreMemo::largeur_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("construite");
    QTest::newRow("1024 pixels: no bar") << 1024 << false;
    QTest::newRow("1025 pixels") << 1025 << true;
    QTest::newRow("1280 pixels") << 1280 << true;
    QTest::newRow("1920 pixels") << 1920 << true;
}

// The bar exists only past 1024 pixels; its rows keep their places whatever the width and
// the style, and a style is kept only when the bar is built.
void TestBarreMemo::largeur()
{
    QFETCH(int, largeur);
    QFETCH(bool, construite);
    TypeBarMemo = 1;
    auto f = fenetre(largeur);
    BarreMemo::initBarMemo(*f, 2);
    QCOMPARE(f->hasControl("grdFrame1", 0), construite);
    QCOMPARE(TypeBarMemo, qint16(construite ? 2 : 1));
    if (!construite)
        return;
    QVERIFY(Forms::isVisible(f->control("BarCtl1")));
    const QWidget *abar = f->control("ABar1");
    QCOMPARE(Forms::left(f->control("BarCtl1")), Forms::left(abar) + Forms::width(abar));
    const auto places = [&] {
        QList<QPoint> p;
        for (int i : f->arrayIndexes("lblMemoNb"))
            p << f->control("lblMemoNb", i)->pos();
        return p;
    };
    const QList<QPoint> avant = places();
    BarreMemo::initBarMemo(*f, 3);
    QCOMPARE(places(), avant);
    // Every counter of the supports frame stands right of its caption, on its line.
    for (const auto &[libelle, compteur] : {std::pair{3, 3}, {25, 19}, {31, 25}, {29, 23}}) {
        const QWidget *l = f->control("lblMemo", libelle);
        const QWidget *n = f->control("lblMemoNb", compteur);
        QVERIFY(n->x() >= l->x() + l->width());
        QCOMPARE(n->y(), l->y());
    }
}

void TestBarreMemo::textesCompteurs_data()
{
    QTest::addColumn<int>("libelle");
    QTest::addColumn<int>("compteur");
    QTest::addColumn<QString>("texte");
    QTest::newRow("supports: a film on two media counts twice") << 1 << 1 << "6";
    QTest::newRow("total Blu-Ray") << 2 << 2 << "2";
    QTest::newRow("Blu-Ray 3D") << 25 << 19 << "1";
    QTest::newRow("Blu-Ray 4K 3D") << 26 << 20 << "1";
    QTest::newRow("plain Blu-Ray") << 3 << 3 << "0";
    QTest::newRow("DVD not copies") << 30 << 24 << "1";
    QTest::newRow("HDLight files") << 31 << 25 << "1";
    QTest::newRow("trailers") << 8 << 8 << "1";
    QTest::newRow("loans") << 10 << 10 << "1";
    QTest::newRow("films of the base") << 13 << 12 << "3";
    QTest::newRow("films seen") << 22 << 16 << "1";
    QTest::newRow("web count unknown offline") << 17 << 13 << "Inconnu";
}

// The film server's count is written bold and navy, as the counts of the frames above.
void TestBarreMemo::compteurWebEnBleuMarine()
{
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, 1);
    QWidget *nb = f->control("lblMemoNb", 13);
    QCOMPARE(nb->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(nb->font().bold());
}

// The counters of a small base, each beside its caption.
void TestBarreMemo::textesCompteurs()
{
    QFETCH(int, libelle);
    QFETCH(int, compteur);
    QFETCH(QString, texte);
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, 1);
    QCOMPARE(Forms::text(f->control("lblMemoNb", compteur)), texte);
    QVERIFY(!Forms::text(f->control("lblMemo", libelle)).isEmpty());
    QCOMPARE(Forms::text(f->control("lblMemo", 12)), QStringLiteral("Test"));
    QCOMPARE(f->control("lblMemo", 12)->toolTip(), RepData + FichierBase);
    QCOMPARE(Forms::text(f->control("lblMemo", 16)), QStringLiteral("Inaccessible"));
}

// Counts that held 16 bits wrapped past 32,767; they now show the whole number.
void TestBarreMemo::compteursAuDelaDe16Bits()
{
    NbEmprunteurs = 40000;
    NbPretsEnCours = 32768;
    NbFilmsMusique = 100000;
    NbDivXHD = 65536;
    QCOMPARE(BarreMemo::TexteCompteur(11), QStringLiteral("40000"));
    QCOMPARE(BarreMemo::TexteCompteur(10), QStringLiteral("32768"));
    QCOMPARE(BarreMemo::TexteCompteur(9), QStringLiteral("100000"));
    QCOMPARE(BarreMemo::TexteCompteur(21), QStringLiteral("65536"));
    QCOMPARE(BarreMemo::TexteCompteur(26), QString());
}

void TestBarreMemo::chiffresEntiers_data()
{
    QTest::addColumn<qint64>("nombre");
    QTest::addColumn<int>("style");
    QTest::newRow("100,000 films") << qint64(100000) << 1;
    QTest::newRow("100,000 films, Postit") << qint64(100000) << 2;
    QTest::newRow("20,196 files") << qint64(20196) << 1;
    QTest::newRow("seven digits") << qint64(9999999) << 1;
    QTest::newRow("ten digits") << qint64(2147483647) << 1;
    QTest::newRow("ten digits, Argenté") << qint64(2147483647) << 3;
}

// Every counter of the bar shows all its digits, whole within its frame and short of the next
// icon on its row, at 100,000 films and well beyond; the right-hand column of the supports
// frame moves as one to make room for the counters beside it, its counters still in line.
void TestBarreMemo::chiffresEntiers()
{
    QFETCH(qint64, nombre);
    QFETCH(int, style);
    auto f = fenetre(1280);
    const long n = long(nombre);
    NbFilmsK7DivX = NbBluRay = NbBluRaySimple = NbBluRay4K = NbDVD = NbDVDHD = NbK7 = NbFilmsBA = NbCDV = NbDivX = n;
    NbFilmsVus = NbDivXSD = NbDivX4K = NbBluRay3D = NbBluRay4K3D = NbDivX4KLight = NbDVDDoubleFace = n;
    NbDVDSimpleFace = NbDivXHDLight = NbFilms = n;
    NbFilmsMusique = NbPretsEnCours = NbEmprunteurs = NbDivXHD = qint32(n);
    BarreMemo::initBarMemo(*f, style);
    QCOMPARE(f->arrayIndexes("lblMemoNb").size(), 26);
    for (int i : f->arrayIndexes("lblMemoNb")) {
        auto *compteur = f->ctl<QLabel>("lblMemoNb", i);
        if (i != 1 && i != 13) // the sum of the supports, the web site's count
            QCOMPARE(compteur->text(), QString::number(nombre));
        // Up to 100,000 films (and supports) the column beside the counters makes room for
        // their letters: none is made smaller.
        if (nombre <= 100000 && i != 1) {
            const QFont lettres = compteur->font();
            const double taille = lettres.pointSizeF() > 0 ? lettres.pointSizeF() : lettres.pixelSize();
            QVERIFY2(taille == compteur->property("cvDesignSize").toDouble(), qPrintable(QStringLiteral("lblMemoNb(%1)").arg(i)));
        }
        QWidget *cadre = compteur->parentWidget();
        const QRect r = compteur->geometry();
        QVERIFY2(r.right() < cadre->width(), qPrintable(QStringLiteral("lblMemoNb(%1)").arg(i)));
        QVERIFY2(compteur->sizeHint().width() <= r.width(), qPrintable(QStringLiteral("lblMemoNb(%1)").arg(i)));
        for (QWidget *voisin : cadre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect g = voisin->geometry();
            if (voisin == compteur || voisin->isHidden() || g.contains(r) || g.left() <= r.left()
                || g.bottom() < r.top() || g.top() > r.bottom())
                continue;
            QVERIFY2(r.right() < g.left(), qPrintable(QStringLiteral("lblMemoNb(%1) under %2 at %3")
                                                         .arg(i)
                                                         .arg(voisin->objectName())
                                                         .arg(g.left())));
        }
    }
    const int colonne = f->control("lblMemoNb", 19)->x();
    for (int i : {20, 22, 23, 25})
        QVERIFY2(std::abs(f->control("lblMemoNb", i)->x() - colonne) <= 1, qPrintable(QStringLiteral("lblMemoNb(%1)").arg(i)));
}

// Shown, the window keeps its counters fitted: at 100,000 DVDs beside copies and the other
// kinds, each counter shows its whole text short of the next icon of its row (the window's
// widening of its captions at show gave the fitted counters their full letters back).
void TestBarreMemo::compteursApresAffichage_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<long>("copie");
    QTest::addColumn<long>("autres");
    for (int l : {1280, 1600})
        for (long copie : {0L, 33355L, 100000L})
            for (long autres : {0L, 24917L})
                QTest::addRow("%d px, %ld copies, %ld of each other kind", l, copie, autres) << l << copie << autres;
}

void TestBarreMemo::compteursApresAffichage()
{
    QFETCH(int, largeur);
    QFETCH(long, copie);
    QFETCH(long, autres);
    auto f = fenetre(largeur);
    NbFilmsK7DivX = NbBluRay = NbBluRaySimple = NbBluRay4K = NbDVDHD = NbK7 = NbFilmsBA = NbCDV = NbDivX = autres;
    NbFilmsVus = NbDivXSD = NbDivX4K = NbBluRay3D = NbBluRay4K3D = NbDivX4KLight = autres;
    NbDivXHDLight = NbFilms = autres;
    NbDVD = NbDVDSimpleFace = 100000;
    NbDVDDoubleFace = copie;
    NbFilmsMusique = NbPretsEnCours = NbEmprunteurs = NbDivXHD = qint32(autres);
    BarreMemo::initBarMemo(*f, 1);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QStringList fautes;
    for (int i : f->arrayIndexes("lblMemoNb")) {
        auto *compteur = f->ctl<QLabel>("lblMemoNb", i);
        QWidget *cadre = compteur->parentWidget();
        const QRect r = compteur->geometry();
        if (r.right() >= cadre->width())
            fautes << QStringLiteral("lblMemoNb(%1) past the frame").arg(i);
        if (compteur->sizeHint().width() > r.width())
            fautes << QStringLiteral("lblMemoNb(%1) %2 narrower than its text").arg(i).arg(compteur->text());
        for (QWidget *voisin : cadre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect g = voisin->geometry();
            if (voisin == compteur || voisin->isHidden() || g.contains(r) || g.left() <= r.left()
                || g.bottom() < r.top() || g.top() > r.bottom())
                continue;
            if (r.right() >= g.left())
                fautes << QStringLiteral("lblMemoNb(%1) %2 under %3").arg(i).arg(compteur->text()).arg(voisin->objectName());
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" | "))));
}

void TestBarreMemo::dates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("texte");
    QTest::newRow("a date") << "15/12/2026" << "Mardi 15 Décembre 2026";
    QTest::newRow("first of the month") << "01/08/2025" << "Vendredi 1er Août 2025";
    QTest::newRow("never saved") << "00/00/0000" << "Inconnue";
    QTest::newRow("empty") << "" << "Inconnue";
    QTest::newRow("not a date") << "hier" << "Inconnue";
}

void TestBarreMemo::dates()
{
    QFETCH(QString, date);
    QFETCH(QString, texte);
    QCOMPARE(BarreMemo::DateEnClair(date), texte);
}

void TestBarreMemo::iconesTitre_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("visibles");
    QTest::newRow("Normal") << 1 << true;
    QTest::newRow("Postit") << 2 << false;
    QTest::newRow("Argenté") << 3 << true;
}

// Each frame's round title icon stands astride its top edge, cut to its disc: the magenta
// corners are outside its shape, its middle inside.
void TestBarreMemo::iconesTitre()
{
    QFETCH(int, style);
    QFETCH(bool, visibles);
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, style);
    for (int c = 0; c < 5; ++c) {
        QWidget *icone = f->control("Picture3", c);
        QCOMPARE(Forms::isVisible(icone), visibles);
        QCOMPARE(Forms::top(icone), Forms::top(f->control("grdFrame1", c)) - 120);
        const QRegion forme = icone->mask();
        QVERIFY(!forme.isEmpty());
        QVERIFY(!forme.contains(QPoint(0, 0)));
        QVERIFY(forme.contains(QPoint(icone->width() / 2, icone->height() / 2)));
        // No pixel the shape keeps is tinged with the magenta ground: the disc's edge is cut
        // clean, not blended into the key colour.
        const QImage image = f->ctl<Forms::PictureBox>("Picture3", c)->picture().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!forme.contains(QPoint(x, y)))
                    continue;
                const QColor p = image.pixelColor(x, y);
                const bool teinte = p.red() > p.green() + 60 && p.blue() > p.green() + 60;
                QVERIFY2(!teinte, qPrintable(QStringLiteral("frame %1, pixel (%2, %3) %4").arg(c).arg(x).arg(y).arg(p.name())));
            }
    }
}

void TestBarreMemo::decorEtLampe_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("accessible");
    QTest::addColumn<bool>("decor");
    QTest::newRow("Normal, site answering") << 1 << true << true;
    QTest::newRow("Normal, site out of reach") << 1 << false << true;
    QTest::newRow("Postit") << 2 << true << false;
    QTest::newRow("Argenté, site out of reach") << 3 << false << false;
}

// The supports frame's decoration lies behind its rows, centred on the frame's height, in the
// Normal look only; the web frame's light copies the picture of the site's state.
void TestBarreMemo::decorEtLampe()
{
    QFETCH(int, style);
    QFETCH(bool, accessible);
    QFETCH(bool, decor);
    ServeurAccessible = accessible;
    WebNbFilms = QStringLiteral("120");
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, 1);
    BarreMemo::initBarMemo(*f, style);
    QWidget *image = f->control("Image25");
    QWidget *cadre0 = f->control("grdFrame1", 0);
    QCOMPARE(image->parentWidget(), cadre0);
    QCOMPARE(Forms::isVisible(image), decor);
    QCOMPARE(Forms::left(image), 0);
    QVERIFY(qAbs(Forms::top(image) - (4700 - 1860) / 2) <= 15); // kept in pixels
    QCOMPARE(cadre0->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first(), image);

    auto *lampe = f->ctl<Forms::PictureBox>("Image28", 0);
    QCOMPARE(lampe->parentWidget(), f->control("grdFrame1", 4));
    QVERIFY(Forms::isVisible(lampe));
    QCOMPARE(Forms::left(lampe), 45);
    QCOMPARE(Forms::top(lampe), 420);
    const QImage vert = f->ctl<Forms::PictureBox>("Image28", 2)->picture().toImage();
    const QImage rouge = f->ctl<Forms::PictureBox>("Image28", 1)->picture().toImage();
    QVERIFY(vert != rouge);
    QCOMPARE(lampe->picture().toImage(), accessible ? vert : rouge);
    // The state changes with the next refresh of the counters.
    ServeurAccessible = !accessible;
    BarreMemo::AffichelblMemoNb(*f);
    QCOMPARE(lampe->picture().toImage(), accessible ? rouge : vert);
}

// Over the decoration the first rows lose their underline; the others keep it.
void TestBarreMemo::decorSousLaSouris()
{
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, 1);
    for (int i = 0; i <= 10; ++i)
        BarreMemo::lblMemo_MouseMove(*f, i);
    QWidget *image = f->control("Image25");
    QMouseEvent bouge(QEvent::MouseMove, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, {});
    QCoreApplication::sendEvent(image, &bouge);
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(f->control("lblMemo", i)->font().underline(), i > 6);
}

void TestBarreMemo::menusDeLaBarre_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("enAppuyant"); // the menu opens as the right button goes down, else as it comes up
    QTest::addColumn<QString>("article");
    QTest::newRow("decoration") << "Image25" << true << "Affichage style 'Argenté'";
    QTest::newRow("bell") << "Imgnotif" << false << "Afficher la dernière notification";
}

// The bar's controls built after the record's menus were hooked open their own menus.
void TestBarreMemo::menusDeLaBarre()
{
    QFETCH(QString, controle);
    QFETCH(bool, enAppuyant);
    QFETCH(QString, article);
    auto f = fenetre(1280);
    BarreMemo::initBarMemo(*f, 1);
    QWidget *w = f->control(controle);
    QStringList articles;
    int menus = 0;
    const auto lit = [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            ++menus;
            for (const QAction *a : menu->actions())
                articles << a->text();
            menu->close();
        }
    };
    // A menu runs its own loop: this reads and closes whatever menu is open.
    QTimer lecteur;
    QObject::connect(&lecteur, &QTimer::timeout, lit);
    lecteur.start(10);
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(menus, enAppuyant ? 1 : 0);
    QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(menus, 1);
    QVERIFY2(articles.contains(article), qPrintable(articles.join('|')));
}

void TestBarreMemo::postitApresRedemarrage_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("accents and symbols") << QStringLiteral("Rendre à Chloé — 5 € ✓");
    QTest::newRow("outside the basic plane, two lines") << QStringLiteral("Voir 😀 ce soir\nPuis « Brazil »");
}

// The post-it's text keeps every character, and its place, from one run to the next.
void TestBarreMemo::postitApresRedemarrage()
{
    QFETCH(QString, texte);
    {
        auto f = fenetre(1280);
        f->show();
        Forms::setText(f->control("TextPostit"), texte);
        Forms::move(f->control("Postit"), 3000, 900);
        f->ButtonEx1_Click(1);
    }
    FermeBase();
    auto f = fenetre(1280);
    f->show();
    QCOMPARE(Forms::text(f->control("TextPostit")), texte);
    QCOMPARE(Forms::left(f->control("Postit")), 3000);
    QCOMPARE(Forms::top(f->control("Postit")), 900);
}

CV_TEST_MAIN(TestBarreMemo)
#include "tst_barrememo.moc"

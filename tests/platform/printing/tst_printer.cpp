#include "Printer.h"
#include "Apercu.h"

#include <QComboBox>
#include <QGraphicsView>
#include "Dialogues.h"
#include "FormRunner.h"
#include "RegKey.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QScrollBar>
#include <QThread>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QLayout>
#include <QToolBar>

#include <numeric>

using namespace Impression;

// The printer facade as a user meets it on a machine without printers: real PDF files read
// back with poppler's tools (page count and size, where the drawings landed), the preview
// window, the setting of the program's printer, and failures that are told.
class TestPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void unites_data();
    void unites();
    void geometrieDesPages_data();
    void geometrieDesPages();
    void echecsDits_data();
    void echecsDits();
    void sansImprimanteVersPdf();
    void reglageImprimante();
    void dessinInterrompu();
    void apercuSansImprimante();
    void longueImpressionAnnulee();
    void apercuDesPagesVues();
    void apercuGardePeuDePages();
    void apercuDispositions();
    void apercuFinPendantLaMiseEnPage_data();
    void apercuFinPendantLaMiseEnPage();
    void apercuTouches_data();
    void apercuTouches();

private:
    static QString Sortie(const QString &programme, const QStringList &arguments);
    QTemporaryDir m_dir;
};

QString TestPrinter::Sortie(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestPrinter::initTestCase()
{
    if (!Imprimantes().isEmpty())
        QSKIP("a printer is installed: the PDF road is not the default here");
}

void TestPrinter::unites_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("pixels");
    QTest::newRow("un pouce a 600 dpi") << 25.4 << 1440.0 << 600 << 600.0;
    QTest::newRow("un centimetre a 1200 dpi") << 10.0 << 566.9291 << 1200 << 472.4409;
    QTest::newRow("boitier DVD 190 mm a 300 dpi") << 190.0 << 10771.6535 << 300 << 2244.0945;
    QTest::newRow("zero") << 0.0 << 0.0 << 72 << 0.0;
}

void TestPrinter::unites()
{
    QFETCH(double, mm);
    QFETCH(double, twips);
    QFETCH(int, dpi);
    QFETCH(double, pixels);
    QVERIFY(qAbs(MmEnTwips(mm) - twips) < 0.01);
    QVERIFY(qAbs(TwipsEnMm(twips) - mm) < 0.001);
    QVERIFY(qAbs(MmEnPixels(mm, dpi) - pixels) < 0.01);
    QVERIFY(qAbs(TwipsEnPixels(twips, dpi) - pixels) < 0.01);
    QVERIFY(qAbs(PixelsEnTwips(pixels, dpi) - twips) < 0.01);
    QVERIFY(qAbs(PixelsEnMm(pixels, dpi) - mm) < 0.001);
}

// Each page carries a black square placed in millimetres (first page) or twips (second); the
// page is rendered at 10 pixels a millimetre and the square is looked for where it was put.
void TestPrinter::geometrieDesPages_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("largeurPt");
    QTest::addColumn<double>("hauteurPt");
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << int(QPageLayout::Portrait) << 595.28 << 841.89;
    QTest::newRow("A4 paysage") << int(QPageSize::A4) << int(QPageLayout::Landscape) << 841.89 << 595.28;
    QTest::newRow("A5 portrait") << int(QPageSize::A5) << int(QPageLayout::Portrait) << 419.53 << 595.28;
    QTest::newRow("Letter paysage") << int(QPageSize::Letter) << int(QPageLayout::Landscape) << 792.0 << 612.0;
}

void TestPrinter::geometrieDesPages()
{
    QFETCH(int, papier);
    QFETCH(int, orientation);
    QFETCH(double, largeurPt);
    QFETCH(double, hauteurPt);
    const QString pdf = m_dir.filePath(QStringLiteral("geometrie %1.pdf").arg(QTest::currentDataTag()));
    Printer p;
    p.choisitPdf(pdf);
    p.setTitre(QStringLiteral("Géométrie"));
    p.setPapier(QPageSize::PageSizeId(papier));
    p.setOrientation(QPageLayout::Orientation(orientation));
    const QSizeF avant = p.tailleMm();
    QVERIFY2(p.commence(), qPrintable(p.erreur()));
    QVERIFY(p.resolution() >= 300);
    QVERIFY(qAbs(p.tailleMm().width() - largeurPt * 25.4 / 72) < 0.5);
    QVERIFY(qAbs(p.tailleMm().height() - hauteurPt * 25.4 / 72) < 0.5);
    QVERIFY(qAbs(avant.width() - p.tailleMm().width()) < 0.5);
    QVERIFY(qAbs(p.tailleTwips().width() - MmEnTwips(p.tailleMm().width())) < 1);
    p.painter().fillRect(p.rectMm(20, 30, 10, 10), Qt::black);
    p.painter().drawText(p.rectMm(40, 30, 100, 10), QStringLiteral("Première page"));
    QVERIFY(p.nouvellePage());
    p.painter().fillRect(p.rectTwips(1440, 2880, 720, 720), Qt::black);
    QVERIFY2(p.termine(), qPrintable(p.erreur()));
    QCOMPARE(p.pages(), 2);
    QCOMPARE(p.fichierPdf(), pdf);

    const QString info = Sortie(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
    const auto taille = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY(taille.hasMatch());
    QVERIFY(qAbs(taille.captured(1).toDouble() - largeurPt) < 0.5);
    QVERIFY(qAbs(taille.captured(2).toDouble() - hauteurPt) < 0.5);
    QVERIFY(Sortie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Première page")));

    // {page, left, top, side} in pixels at 254 dpi
    const struct { int page; int x, y, cote; } carres[] = {{1, 200, 300, 100}, {2, 254, 508, 127}};
    for (const auto &c : carres) {
        const QString image = m_dir.filePath(QStringLiteral("page%1").arg(c.page));
        Sortie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                            QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(c.page),
                                            QStringLiteral("-l"), QString::number(c.page), pdf, image});
        QImage page(image + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        QRect noir;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < c.x + c.cote + 20 && x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 64)
                    noir |= QRect(x, y, 1, 1);
        QVERIFY2(qAbs(noir.left() - c.x) <= 2 && qAbs(noir.top() - c.y) <= 2,
                 qPrintable(QStringLiteral("page %1: %2,%3").arg(c.page).arg(noir.left()).arg(noir.top())));
        QVERIFY(qAbs(noir.width() - c.cote) <= 2 && qAbs(noir.height() - c.cote) <= 2);
    }
}

void TestPrinter::echecsDits_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("imprimante");
    QTest::addColumn<QString>("dit");
    QTest::newRow("dossier qui est un fichier") << QStringLiteral("fichier/sous.pdf") << QString() << QStringLiteral("ne peut pas être écrit");
    QTest::newRow("imprimante absente") << QString() << QStringLiteral("Bureau") << QStringLiteral("n'est pas disponible");
    QTest::newRow("imprimante sans nom") << QString() << QString() << QStringLiteral("n'est pas disponible");
}

void TestPrinter::echecsDits()
{
    QFETCH(QString, pdf);
    QFETCH(QString, imprimante);
    QFETCH(QString, dit);
    QFile bouchon(m_dir.filePath(QStringLiteral("fichier")));
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    Printer p;
    if (!pdf.isEmpty())
        p.choisitPdf(m_dir.filePath(pdf));
    else
        p.choisitImprimante(imprimante);
    QVERIFY(!p.commence());
    QVERIFY(!p.actif());
    QVERIFY2(p.erreur().contains(dit), qPrintable(p.erreur()));
    QVERIFY(!p.imprime([](Printer &) { return true; }));
    QVERIFY(!p.erreur().isEmpty());
    QVERIFY(!p.nouvellePage());

    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    p.signaleErreur(QStringLiteral("Impression"));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte, p.erreur());
}

void TestPrinter::sansImprimanteVersPdf()
{
    Printer p;
    QVERIFY(p.versPdf());
    p.setTitre(QStringLiteral("Liste/des films"));
    const QString attendu = Systeme::DossierDocuments() + QStringLiteral("/Liste des films.pdf");
    QCOMPARE(p.fichierPdf(), attendu);
    QCOMPARE(p.nomPeripherique(), attendu);
    QVERIFY(p.imprime([](Printer &q) {
        q.painter().drawText(QPointF(q.mm(20), q.mm(20)), QStringLiteral("Bonjour"));
        return true;
    }));
    QVERIFY(QFileInfo(attendu).size() > 0);
    QVERIFY(Sortie(QStringLiteral("pdftotext"), {attendu, QStringLiteral("-")}).contains(QStringLiteral("Bonjour")));

    // Each print is a file of its own: the next ones are numbered, none replaces another.
    const auto imprime = [](Printer &q, const QString &texte) {
        return q.imprime([&](Printer &r) {
            r.painter().drawText(QPointF(r.mm(20), r.mm(20)), texte);
            return true;
        });
    };
    QVERIFY(imprime(p, QStringLiteral("Deuxième")));
    const QString deux = Systeme::DossierDocuments() + QStringLiteral("/Liste des films (2).pdf");
    QCOMPARE(p.fichierPdf(), deux);
    Printer autre;
    autre.setTitre(QStringLiteral("Liste/des films"));
    QVERIFY(imprime(autre, QStringLiteral("Troisième")));
    QCOMPARE(autre.fichierPdf(), Systeme::DossierDocuments() + QStringLiteral("/Liste des films (3).pdf"));
    QVERIFY(Sortie(QStringLiteral("pdftotext"), {attendu, QStringLiteral("-")}).contains(QStringLiteral("Bonjour")));
    QVERIFY(Sortie(QStringLiteral("pdftotext"), {deux, QStringLiteral("-")}).contains(QStringLiteral("Deuxième")));
    for (const QString &f : {attendu, deux, autre.fichierPdf()})
        QVERIFY(QFile::remove(f));
}

void TestPrinter::reglageImprimante()
{
    QCOMPARE(ImprimanteReglee(), QString());
    QVERIFY(RegleImprimante(QStringLiteral("Bureau")));
    QCOMPARE(ImprimanteReglee(), QStringLiteral("Bureau"));
    // Kept in the program's own settings file, under the main settings.
    const cv::RegKey cle = cv::RegKey::currentUser().open(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
    QCOMPARE(cle.value(QStringLiteral("Imprimante")), QStringLiteral("Bureau"));
    // A printer that is not installed is not used: the PDF stays the target.
    QCOMPARE(ImprimanteDuProgramme(), QString());
    QVERIFY(Printer().versPdf());
    QVERIFY(RegleImprimante(QString()));
}

void TestPrinter::dessinInterrompu()
{
    const QString pdf = m_dir.filePath(QStringLiteral("interrompu.pdf"));
    Printer p;
    p.choisitPdf(pdf);
    QVERIFY(!p.imprime([](Printer &q) {
        q.painter().drawText(QPointF(100, 100), QStringLiteral("début"));
        return false;
    }));
    QVERIFY(!p.erreur().isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!p.actif());
    // The same facade prints again afterwards.
    QVERIFY(p.imprime([](Printer &) { return true; }));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestPrinter::apercuSansImprimante()
{
    const QString pdf = m_dir.filePath(QStringLiteral("apercu.pdf"));
    int pagesVues = -1;
    const auto ferme = [&pagesVues] {
        cvtest::FormRunner::whenShown<QPrintPreviewDialog>([&pagesVues](QPrintPreviewDialog *d) {
            if (auto *vue = d->findChild<QPrintPreviewWidget *>())
                pagesVues = vue->pageCount();
            d->reject();
        });
    };
    Printer p;
    p.choisitPdf(pdf);
    ferme();
    QVERIFY(p.apercu([](Printer &q) {
        for (int n = 1; n <= 3; ++n) {
            if (n > 1 && !q.nouvellePage())
                return false;
            q.painter().drawText(QPointF(q.mm(20), q.mm(20)), QStringLiteral("Page %1").arg(n));
        }
        return true;
    }));
    QCOMPARE(pagesVues, 3);
    // A preview writes no file.
    QVERIFY(!QFileInfo::exists(pdf));

    ferme();
    QVERIFY(!p.apercu([](Printer &) { return false; }));
    QVERIFY(!p.erreur().isEmpty());
}

namespace {

// Numbered pages that count the ones drawn; each takes `lenteur` milliseconds.
class PagesComptees : public Pages
{
public:
    PagesComptees(int n, int lenteur = 0) : m_n(n), m_lenteur(lenteur) {}
    void miseEnPage() override { ++misesEnPage; }
    int nombre() const override { return m_n; }
    bool dessine(QPainter &pt, int page) override
    {
        dessinees.append(page);
        if (m_lenteur)
            QThread::msleep(m_lenteur);
        pt.drawText(QPointF(300, 300), QStringLiteral("Page %1").arg(page + 1));
        return true;
    }
    QList<int> dessinees;
    int misesEnPage = 0;

private:
    int m_n, m_lenteur;
};

} // namespace

// A print of many pages shows its progress, and cancelling it leaves no half-written file.
void TestPrinter::longueImpressionAnnulee()
{
    const QString pdf = m_dir.filePath(QStringLiteral("longue.pdf"));
    Printer p;
    p.choisitPdf(pdf);
    PagesComptees pages(400, 10);
    bool vue = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->isVisible()) {
                vue = true;
                QVERIFY(d->value() > 0 && d->value() < 400);
                d->cancel();
            }
        }
    });
    guet.start(100);
    QVERIFY(!p.imprime(pages));
    QVERIFY(vue);
    QVERIFY2(p.erreur().contains(QStringLiteral("annulée")), qPrintable(p.erreur()));
    QVERIFY(pages.dessinees.size() < 400);
    QVERIFY(!QFileInfo::exists(pdf));
    // A short one prints whole, without it.
    guet.stop();
    PagesComptees courtes(3);
    QVERIFY(p.imprime(courtes));
    QCOMPARE(courtes.dessinees, (QList<int>{0, 1, 2}));
    QVERIFY(Sortie(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))));
}

// The preview tells the page count at once and draws only the pages it shows: the first when
// it opens, the last when asked for it.
void TestPrinter::apercuDesPagesVues()
{
    const QString pdf = m_dir.filePath(QStringLiteral("vues.pdf"));
    Printer p;
    p.choisitPdf(pdf);
    PagesComptees pages(2000);
    QString nombre;
    QList<int> aLOuverture, apresLaDerniere;
    int courante = 0;
    cvtest::FormRunner::whenShown<Apercu>([&](Apercu *d) {
        d->grab();
        nombre = d->texteNombrePages();
        aLOuverture = pages.dessinees;
        if (auto *derniere = d->findChild<QAction *>(QStringLiteral("go-last")))
            derniere->trigger();
        d->grab();
        apresLaDerniere = pages.dessinees;
        courante = d->pageCourante();
        d->reject();
    });
    QVERIFY(p.apercu(pages));
    QCOMPARE(pages.misesEnPage, 1);
    QCOMPARE(nombre, QStringLiteral("/ 2000"));
    QVERIFY(!aLOuverture.isEmpty());
    QCOMPARE(aLOuverture.first(), 0);
    QVERIFY2(aLOuverture.size() <= 3, qPrintable(QString::number(aLOuverture.size())));
    QVERIFY(apresLaDerniere.contains(1999));
    QVERIFY(apresLaDerniere.size() <= 8);
    QCOMPARE(courante, 2000);
    QVERIFY(!QFileInfo::exists(pdf));
}

// Walking through the pages at 200% keeps the images of a few pages only: the first page, six
// pages behind, is drawn again when shown again (a dozen pages of 8 MB were held before).
void TestPrinter::apercuGardePeuDePages()
{
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("peu.pdf")));
    PagesComptees pages(20);
    int premieres = -1, proche = -1;
    cvtest::FormRunner::whenShown<Apercu>([&](Apercu *d) {
        auto *zoom = d->findChild<QComboBox *>();
        zoom->textActivated(QStringLiteral("200%"));
        d->grab();
        const qsizetype aDeuxCents = pages.dessinees.count(0);
        for (int i = 0; i < 6; ++i) {
            d->findChild<QAction *>(QStringLiteral("go-next"))->trigger();
            d->grab();
        }
        const qsizetype avant = pages.dessinees.count(5);
        d->findChild<QAction *>(QStringLiteral("go-previous"))->trigger();
        d->grab();
        proche = int(pages.dessinees.count(5) - avant); // the page just before: still held
        d->findChild<QAction *>(QStringLiteral("go-first"))->trigger();
        d->grab();
        premieres = int(pages.dessinees.count(0) - aDeuxCents);
        d->reject();
    });
    QVERIFY(p.apercu(pages));
    QCOMPARE(proche, 0);
    QCOMPARE(premieres, 1);
}

// The overview draws every page once; facing pages put the last two side by side (the first
// page stands alone on the right); back to single pages from a page of the middle, that page
// is still the one shown (the view's new scale had it take the page then in its middle);
// scrolling to the end makes the last page the current one.
void TestPrinter::apercuDispositions()
{
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("dispositions.pdf")));
    PagesComptees pages(2000);
    QList<int> toutes, vis, seuleVue;
    int courante = 0, seule = 0, apresDefilement = 0, auDebut = 0;
    cvtest::FormRunner::whenShown<Apercu>([&](Apercu *d) {
        const auto action = [d](const char *nom) {
            d->findChild<QAction *>(QString::fromLatin1(nom))->trigger();
            QApplication::processEvents();
        };
        d->resize(1130, 700);
        d->grab();
        pages.dessinees.clear();
        action("view-pages-overview");
        d->grab();
        toutes = pages.dessinees;
        action("view-pages-facing");
        pages.dessinees.clear();
        action("go-last");
        d->grab();
        vis = pages.dessinees;
        courante = d->pageCourante();
        auto *numero = d->findChild<QLineEdit *>(QStringLiteral("numeroPage"));
        numero->setText(QStringLiteral("1001"));
        Q_EMIT numero->returnPressed();
        pages.dessinees.clear();
        action("view-pages-single");
        d->grab();
        seule = d->pageCourante();
        seuleVue = pages.dessinees;
        action("go-first");
        d->grab();
        auto *defilement = d->findChild<QGraphicsView *>()->verticalScrollBar();
        defilement->setValue(defilement->maximum());
        apresDefilement = d->pageCourante();
        defilement->setValue(defilement->minimum());
        auDebut = d->pageCourante();
        d->reject();
    });
    QVERIFY(p.apercu(pages));
    std::sort(toutes.begin(), toutes.end());
    QList<int> chacune(2000);
    std::iota(chacune.begin(), chacune.end(), 0);
    QCOMPARE(toutes, chacune);
    QVERIFY2(vis.contains(1998) && vis.contains(1999), qPrintable(QString::number(vis.size())));
    QCOMPARE(courante, 2000);
    QCOMPARE(seule, 1001);
    QVERIFY(seuleVue.contains(1000));
    QCOMPARE(apresDefilement, 2000);
    QCOMPARE(auDebut, 1);
}

namespace {

// A document still being written: its pages so far, complete once `fini`.
class PagesEcrites : public Pages
{
public:
    explicit PagesEcrites(int pages) : n(pages) {}
    void miseEnPage() override {}
    int nombre() const override { return n; }
    bool dessine(QPainter &pt, int page) override
    {
        pt.drawText(QPointF(300, 300), QStringLiteral("Page %1").arg(page + 1));
        return true;
    }
    bool complet() const override { return fini; }
    int n;
    bool fini = false;
};

} // namespace

void TestPrinter::apercuFinPendantLaMiseEnPage_data()
{
    QTest::addColumn<QStringList>("demandes"); // the buttons pressed while the pages grow from 3
    QTest::addColumn<int>("pendant");          // the page shown at 40 pages, still growing
    QTest::addColumn<int>("fin");              // the page shown once the 2,128 pages are in
    QTest::newRow("last page") << QStringList{QStringLiteral("go-last")} << 40 << 2128;
    QTest::newRow("last page, then the first") << QStringList{QStringLiteral("go-last"), QStringLiteral("go-first")} << 1 << 1;
    QTest::newRow("last page, then the previous") << QStringList{QStringLiteral("go-last"), QStringLiteral("go-previous")} << 2 << 2;
    QTest::newRow("next page") << QStringList{QStringLiteral("go-next")} << 2 << 2;
}

// The last page asked while the document is still being laid out is the one shown as it grows
// and once it is whole; another page asked after it stays. The count is not given before the
// document is whole (its pages so far are not its count).
void TestPrinter::apercuFinPendantLaMiseEnPage()
{
    QFETCH(QStringList, demandes);
    QFETCH(int, pendant);
    QFETCH(int, fin);
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("encours.pdf")));
    PagesEcrites pages(3);
    const std::unique_ptr<Apercu> d = p.ouvreApercu(pages);
    QVERIFY(d);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QCOMPARE(d->texteNombrePages(), QStringLiteral("/ …"));
    // The buttons after the count stay where they are when the count comes: a click aimed
    // during the layout lands on its button.
    auto *barre = d->findChild<QToolBar *>();
    QVERIFY(barre);
    const auto places = [&] {
        QCoreApplication::sendPostedEvents();
        barre->layout()->activate();
        QList<int> x;
        for (const char *nom : {"go-next", "go-last"})
            x << barre->widgetForAction(d->findChild<QAction *>(QString::fromLatin1(nom)))->mapTo(d.get(), QPoint()).x();
        return x;
    };
    const QList<int> avant = places();
    for (const QString &nom : demandes)
        d->findChild<QAction *>(nom)->trigger();
    pages.n = 40;
    d->actualise();
    QCOMPARE(d->pageCourante(), pendant);
    QCOMPARE(d->texteNombrePages(), QStringLiteral("/ …"));
    pages.n = 2128;
    pages.fini = true;
    d->actualise();
    QCOMPARE(d->pageCourante(), fin);
    QCOMPARE(d->texteNombrePages(), QStringLiteral("/ 2128"));
    QCOMPARE(places(), avant);
    d->grab();
    QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("numeroPage"))->text(), QString::number(fin));
}

void TestPrinter::apercuTouches_data()
{
    QTest::addColumn<bool>("dansLeNumero"); // the keys typed in the page number, else in the pages
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("arrivee");
    const int ctrl = int(Qt::ControlModifier), aucun = int(Qt::NoModifier);
    QTest::newRow("End") << false << int(Qt::Key_End) << aucun << 1 << 50;
    QTest::newRow("Ctrl+End") << false << int(Qt::Key_End) << ctrl << 1 << 50;
    QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << aucun << 1 << 2;
    QTest::newRow("Page Down on the last page") << false << int(Qt::Key_PageDown) << aucun << 50 << 50;
    QTest::newRow("Home") << false << int(Qt::Key_Home) << aucun << 30 << 1;
    QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << aucun << 30 << 29;
    QTest::newRow("Ctrl+End in the number") << true << int(Qt::Key_End) << ctrl << 1 << 50;
    QTest::newRow("Page Down in the number") << true << int(Qt::Key_PageDown) << aucun << 1 << 2;
    QTest::newRow("End in the number stays the text's") << true << int(Qt::Key_End) << aucun << 7 << 7;
}

// The keys of a preview page through a whole document, wherever the focus stands.
void TestPrinter::apercuTouches()
{
    QFETCH(bool, dansLeNumero);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, depart);
    QFETCH(int, arrivee);
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("touches.pdf")));
    PagesEcrites pages(50);
    pages.fini = true;
    const std::unique_ptr<Apercu> d = p.ouvreApercu(pages);
    QVERIFY(d);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    auto *numero = d->findChild<QLineEdit *>(QStringLiteral("numeroPage"));
    numero->setText(QString::number(depart));
    Q_EMIT numero->returnPressed();
    QCOMPARE(d->pageCourante(), depart);
    QWidget *cible = dansLeNumero ? static_cast<QWidget *>(numero) : d->findChild<QGraphicsView *>();
    QTest::keyClick(cible, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(d->pageCourante(), arrivee);
}

CV_TEST_MAIN(TestPrinter)
#include "tst_printer.moc"

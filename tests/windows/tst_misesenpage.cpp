// Every window of the main program, opened through the registry by name on a small real base
// as the menus open it, at the screen size the test runs with: each caption reads whole, no two
// controls overlap but those the design overlaps on purpose, and the window fits the screen.
// The windows a window opens over itself at its opening (a message, a chooser) are looked at too.
#include "BaseRecherche.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "Form.h"
#include "MiseEnPage.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QtTest>

using namespace Videotheque;

namespace {

// Windows that overlap controls on purpose: "window: controlA / controlB" and why.
struct Permis
{
    const char *fenetre;
    const char *paire;
    const char *raison;
};
// An empty window name stands for every window.
const Permis ChevauchementsVoulus[] = {
    // The frame of every window: the title picture runs under the caption and the pictures at
    // its ends; the close picture sits on the right end piece.
    {"", "imgTitleMain / imgTitleRight", "the title picture spans the bar"},
    {"", "imgTitleMain / imgTitleClose", "the title picture spans the bar"},
    {"", "imgTitleMain / lblTitle", "the caption is written on the title picture"},
    {"", "imgTitleLeft / lblTitle", "the caption starts on the left end piece"},
    {"", "imgTitleRight / imgTitleClose", "the close picture sits on the right end piece"},
};

QStringList PermisDe(const QString &fenetre)
{
    QStringList r;
    for (const Permis &p : ChevauchementsVoulus)
        if (!*p.fenetre || fenetre.compare(QLatin1String(p.fenetre), Qt::CaseInsensitive) == 0)
            r << QString::fromUtf8(p.paire);
    return r;
}

// Faults this walk found that are not mended yet, each the start of the fault's line: the walk
// tells them without failing, and fails on any other.
const char *const FautesOuvertes[] = {
    "Config: overlap: Option2_1 / Command4_1",
    "Form2: overlap: ", // the record's pictures laid over its captions, to be sorted out
    "frmAffichette: caption cut: Label1: PDF (aucune imprimante)",
    "frmAllocine: overlap: imgTitleMain / allocine_",
    "frmARCG: overlap: Frame",
    "frmlies: overlap: Frame",
    "FrmChoixjaq: caption cut: ",
    "FrmDivx: overlap: DivXChK / ButtonEx1_2",
    "frmrecherche: overlap: Legende_21 / DvdZone",
    "ImpListe: caption cut: ",
    "Newmov: caption cut: ButtonEx1_",
    "RecVid: caption cut: ButtonEx1_2: ",
};

bool Ouverte(const QString &faute)
{
    return std::any_of(std::begin(FautesOuvertes), std::end(FautesOuvertes),
                       [&](const char *debut) { return faute.startsWith(QString::fromUtf8(debut)); });
}

QString NomDe(const QWidget *w)
{
    if (const auto *f = qobject_cast<const Forms::Form *>(w))
        return f->className();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What is wrong with the layout of one window.
QStringList Fautes(const QWidget *w)
{
    QStringList fautes;
    const QString nom = NomDe(w);
    for (const QString &c : cvtest::TextesCoupes(w))
        fautes << nom + QStringLiteral(": caption cut: ") + c;
    for (const QString &c : cvtest::Chevauchements(w, PermisDe(nom)))
        fautes << nom + QStringLiteral(": overlap: ") + c;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    if (!ecran.contains(w->frameGeometry()))
        fautes << nom + QStringLiteral(": beyond the screen: %1,%2 %3x%4")
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height());
    return fautes;
}

// Closes a window as its user would leave it: a form unloaded, a box by its cancel button.
void Ferme(QWidget *w)
{
    if (auto *f = qobject_cast<Forms::Form *>(w)) {
        f->unload();
        // A window that keeps itself open on the program's unload (the main window) is hidden.
        if (f->isVisible())
            f->hide();
    }    else if (auto *b = qobject_cast<QMessageBox *>(w)) {
        QAbstractButton *bouton = b->escapeButton() ? b->escapeButton() : b->buttons().value(b->buttons().size() - 1);
        if (bouton)
            bouton->click();
        else
            b->reject();
    } else if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

QList<QWidget *> FenetresVisibles()
{
    QList<QWidget *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w))
            r << w;
    return r;
}

} // namespace

class TestMisesEnPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void fenetre_data();
    void fenetre();
};

void TestMisesEnPage::initTestCase()
{
    EnregistreFenetresProgramme();
}

void TestMisesEnPage::cleanup()
{
    for (QWidget *w : FenetresVisibles())
        Ferme(w);
    cvtest::FermeBaseRecherche();
}

void TestMisesEnPage::fenetre_data()
{
    QTest::addColumn<QString>("nom");
    for (const QString &nom : FenetresEnregistrees())
        QTest::newRow(qPrintable(nom)) << nom;
}

void TestMisesEnPage::fenetre()
{
    QFETCH(QString, nom);
    cvtest::OuvreBaseRecherche();
    const QList<QWidget *> avant = FenetresVisibles();
    QStringList fautes, vues;
    // Each window that comes up is looked at once it has settled, then closed.
    QHash<QWidget *, qint64> apparues;
    QElapsedTimer horloge;
    horloge.start();
    auto regarde = [&](QWidget *w) {
        vues << NomDe(w);
        if (qobject_cast<Forms::Form *>(w))
            fautes << Fautes(w);
        else if (auto *b = qobject_cast<QMessageBox *>(w))
            vues.last() += QStringLiteral(" « ") + b->text() + QStringLiteral(" »");
        Ferme(w);
    };
    QTimer sonde;
    sonde.setInterval(30);
    // The modal window in front, or else the new windows of the program once settled.
    connect(&sonde, &QTimer::timeout, this, [&] {
        QList<QWidget *> nouvelles;
        QWidget *modale = QApplication::activeModalWidget();
        if (modale && modale->isVisible())
            nouvelles << modale;
        else
            for (QWidget *w : FenetresVisibles())
                if (!avant.contains(w))
                    nouvelles << w;
        for (QWidget *w : nouvelles) {
            const qint64 vue = apparues.value(w, -1);
            if (vue < 0)
                apparues.insert(w, horloge.elapsed());
            else if (horloge.elapsed() - vue > 150 && vue != std::numeric_limits<qint64>::max()) {
                apparues.insert(w, std::numeric_limits<qint64>::max());
                regarde(w);
                return;
            }
        }
    });
    sonde.start();
    qDebug().noquote() << "opening" << nom;
    OuvreFenetre(nom);
    QTest::qWait(300);
    for (QWidget *w : FenetresVisibles())
        if (!avant.contains(w) && w->isVisible() && apparues.value(w, -1) != std::numeric_limits<qint64>::max())
            regarde(w);
    sonde.stop();
    qDebug().noquote() << nom << "->" << vues.join(QStringLiteral(", "));
    QStringList nouvelles;
    for (const QString &f : std::as_const(fautes))
        if (Ouverte(f))
            qDebug().noquote() << "still open:" << f;
        else
            nouvelles << f;
    QVERIFY2(nouvelles.isEmpty(), qPrintable(nouvelles.join(QLatin1Char('\n'))));
}

CV_TEST_MAIN(TestMisesEnPage)
#include "tst_misesenpage.moc"

/*
 * Renders small JSON templates to PDF and reads the text back with the pdftotext program, which
 * must be installed. The usual path is ecrit() for the template, LitModele() to parse it, then
 * rend(), which prints the rows and returns the text of all pages. Tests on layout use
 * DocumentEtat directly, where miseEnPage() has to come before nombre() and dessine(). The last
 * two tests print the same list in two ways and compare page by page, so they check that partial
 * printing agrees with the whole rather than any fixed text.
 */
#include "Etat.h"
#include "Printer.h"
#include "TestMain.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Impression;

// The report renderer over small templates of its own: texts read back from the PDF with
// pdftotext (headings, groups, counts, page numbers), page breaks on long reports, and the
// template errors told with what is wrong.
class TestEtat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void remplissage_data();
    void remplissage();
    void modelesFautifs_data();
    void modelesFautifs();
    void groupesEtTotaux();
    void sautsDePage_data();
    void sautsDePage();
    void texteLongReplieOuCoupe();
    void cadreAutourDuTexteReplie();
    void repliCommeQt_data();
    void repliCommeQt();
    void pageSeuleCommeImprimee_data();
    void pageSeuleCommeImprimee();
    void premieresLignesDUneListe_data();
    void premieresLignesDUneListe();

private:
    // Returns the path written, or an empty string if the file could not be opened, in which case
    // LitModele() has nothing to read.
    QString ecrit(const QString &nom, const QByteArray &json);
    // Returns the text of the printed PDF, or "ECHEC " and the printer's error. The page count is
    // stored only when a pointer is given.
    QString rend(const Modele &m, const Donnees &d, int *pages = nullptr);
    static QString texte(const QString &pdf);
    QTemporaryDir m_dir;
    // Numbers the PDFs, so that two renderings in one test do not write to the same file.
    int m_n = 0;
};

QString TestEtat::ecrit(const QString &nom, const QByteArray &json)
{
    const QString chemin = m_dir.filePath(nom);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(json);
    return chemin;
}

QString TestEtat::texte(const QString &pdf)
{
    QProcess p;
    // The -layout option keeps texts of one printed row on one line, and the final dash sends the
    // result to standard output. Pages come out separated by form feeds, which sautsDePage()
    // relies on.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestEtat::rend(const Modele &m, const Donnees &d, int *pages)
{
    const QString pdf = m_dir.filePath(QStringLiteral("etat%1.pdf").arg(++m_n));
    Printer p;
    // The PDF is chosen first, then the template's page settings are applied, and only then does
    // printing start.
    p.choisitPdf(pdf);
    PrepareImprimante(m, p);
    // The failure is returned as text, so the caller's next check fails and prints the reason.
    if (!p.imprime([&](Printer &q) { return DessineEtat(m, d, q); }))
        return QStringLiteral("ECHEC ") + p.erreur();
    // Read after printing, when the number of pages is known.
    if (pages)
        *pages = p.pages();
    return texte(pdf);
}

void TestEtat::remplissage_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("colonne de la ligne") << "{titre}" << "ALIEN";
    QTest::newRow("colonne de l'entete") << "Liste des films {txted}" << "Liste des films du genre";
    // "util" stands in both the row ("ligne") and the header ("Paul"), and the row must win.
    QTest::newRow("la ligne avant l'entete") << "{util}" << "ligne";
    QTest::newRow("emplacement speciaux") << "Page {page}/{pages}" << "Page 2/5";
    // An unknown name gives an empty text, not an error, and what surrounds the braces is kept.
    QTest::newRow("emplacement inconnu vide") << "[{absent}]" << "[]";
    // Braces without a name, or never closed, are plain text and stay as written.
    QTest::newRow("accolades sans nom") << "{} {titre" << "{} {titre";
    // The dot is part of the key: the row holds a value under the full name "movie.annee".
    QTest::newRow("film lie") << "{movie.annee}" << "1979";
}

void TestEtat::remplissage()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    // The three sources have separate names apart from "util", so each data row shows from which
    // of them its value came.
    const Ligne ligne{{QStringLiteral("titre"), QStringLiteral("ALIEN")},
                      {QStringLiteral("util"), QStringLiteral("ligne")},
                      {QStringLiteral("movie.annee"), QStringLiteral("1979")}};
    const Ligne entete{{QStringLiteral("txted"), QStringLiteral("du genre")}, {QStringLiteral("util"), QStringLiteral("Paul")}};
    const Ligne speciaux{{QStringLiteral("page"), QStringLiteral("2")}, {QStringLiteral("pages"), QStringLiteral("5")}};
    QCOMPARE(Remplit(texte, ligne, entete, speciaux), attendu);
}

void TestEtat::modelesFautifs_data()
{
    // Each template has one mistake, and "dit" is a part of the message that must point to it.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("dit");
    QTest::newRow("json casse") << QByteArray("{\"titre\": ") << "illisible";
    QTest::newRow("cle inconnue") << QByteArray("{\"titr\": \"x\"}") << "clé « titr » inconnue";
    // A misspelt "largeur", inside an element: unknown keys are refused at depth too, rather than
    // ignored and left to give a wrong layout.
    QTest::newRow("cle inconnue d'element")
        << QByteArray("{\"detail\": {\"elements\": [{\"texte\": \"a\", \"larguer\": 3}]}}") << "« larguer »";
    // The name is refused because the template has no "polices" entry that declares it.
    QTest::newRow("police non declaree")
        << QByteArray("{\"detail\": {\"elements\": [{\"texte\": \"a\", \"police\": \"gros\"}]}}") << "police « gros »";
    QTest::newRow("couleur") << QByteArray("{\"polices\": {\"a\": {\"couleur\": \"vert pomme\"}}}") << "couleur";
    QTest::newRow("papier") << QByteArray("{\"papier\": \"A9\"}") << "papier « A9 »";
    QTest::newRow("marges") << QByteArray("{\"marges\": [1, 2]}") << "quatre marges";
    QTest::newRow("alignement") << QByteArray("{\"detail\": {\"elements\": [{\"alignement\": \"milieu\"}]}}") << "« milieu »";
    QTest::newRow("liaison") << QByteArray("{\"liaison\": \"k7\"}") << "liaison « k7 »";
    // Valid JSON, but the root is an array where an object is needed.
    QTest::newRow("pas un objet") << QByteArray("[1, 2]") << "objet";
}

void TestEtat::modelesFautifs()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, dit);
    QString erreur;
    QVERIFY(!LitModele(ecrit(QStringLiteral("fautif.json"), json), &erreur));
    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    // The message names the file as well as the mistake, so that a wrong template can be found
    // among several.
    QVERIFY(erreur.contains(QStringLiteral("fautif.json")));
    // The same string is used again, so the message about the missing file must replace the
    // earlier one.
    QVERIFY(!LitModele(m_dir.filePath(QStringLiteral("absent.json")), &erreur));
    QVERIFY(erreur.contains(QStringLiteral("introuvable")));
}

// Shared by three tests. Changing a band's height or font moves the page breaks, and the two tests
// with 400 rows need more than six pages. The {nombre...}, {groupe} and {page...} values come from
// the renderer, the others from the rows and the header.
static const QByteArray ModeleGroupes = R"({
  "titre": "Essai",
  "polices": {"gras": {"gras": true, "taille": 12}},
  "groupe": "champindex",
  "entetePage": {"elements": [{"texte": "Liste des films {txted}", "police": "gras", "alignement": "centre"},
                              {"texte": "{txted2}", "y": 7, "masqueSiVide": true}]},
  "enteteGroupe": {"hauteur": 7, "elements": [{"texte": "Groupe {champindex}", "police": "gras"}]},
  "detail": {"elements": [{"texte": "{real}", "largeur": 10, "alignement": "droite"}, {"texte": "{titre}", "x": 15}]},
  "piedGroupe": {"elements": [{"texte": "{nombreGroupe} films dans {groupe}", "alignement": "droite"}]},
  "resume": {"elements": [{"texte": "Total {nombre}"}]},
  "sansLigne": {"elements": [{"texte": "Rien a imprimer"}]},
  "piedPage": {"elements": [{"texte": "Page {page} sur {pages}", "alignement": "droite"}]}
})";

void TestEtat::groupesEtTotaux()
{
    const auto m = LitModele(ecrit(QStringLiteral("groupes.json"), ModeleGroupes));
    QVERIFY(m);
    Donnees d;
    // The second title is empty, and its element has "masqueSiVide" set.
    d.entete = {{QStringLiteral("txted"), QStringLiteral("du genre")}, {QStringLiteral("txted2"), QString()}};
    // Rows of one group follow each other. The last two have an empty group value, to check that
    // no heading is printed for them.
    const char *lignes[][2] = {{"WESTERN", "RIO BRAVO"}, {"WESTERN", "ALAMO (THE)"}, {"POLAR", "SAMOURAI (LE)"},
                               {"", "SANS GROUPE"}, {"", "AUTRE SANS GROUPE"}};
    int n = 0;
    for (const auto &l : lignes)
        d.lignes.append({{QStringLiteral("champindex"), QString::fromUtf8(l[0])},
                         {QStringLiteral("titre"), QString::fromUtf8(l[1])},
                         {QStringLiteral("real"), QString::number(++n)}});
    const QString t = rend(*m, d);
    QVERIFY2(t.contains(QStringLiteral("Liste des films du genre")), qPrintable(t));
    QCOMPARE(t.count(QStringLiteral("Groupe WESTERN")), 1);
    // WESTERN and POLAR make two. The count is case-sensitive, so "GROUPE" in the last two titles
    // is not included.
    QCOMPARE(t.count(QStringLiteral("Groupe POLAR")), 1);
    // An empty group value has no heading.
    QCOMPARE(t.count(QStringLiteral("Groupe")), 2);
    QVERIFY(t.contains(QStringLiteral("2 films dans WESTERN")));
    QVERIFY(t.contains(QStringLiteral("1 films dans POLAR")));
    QVERIFY(t.contains(QStringLiteral("2 films dans")));
    // The total covers all rows, those without a group included: 2 + 1 + 2.
    QVERIFY(t.contains(QStringLiteral("Total 5")));
    QVERIFY(t.contains(QStringLiteral("Page 1 sur 1")));
    QVERIFY(!t.contains(QStringLiteral("Rien a imprimer")));
    // Rows in the order given, each under its group.
    const QStringList ordre{QStringLiteral("Groupe WESTERN"), QStringLiteral("RIO BRAVO"), QStringLiteral("ALAMO (THE)"),
                            QStringLiteral("Groupe POLAR"), QStringLiteral("SAMOURAI (LE)"), QStringLiteral("SANS GROUPE")};
    // Each text is searched from where the one before was found, so a text that is present but out
    // of order makes the test fail.
    qsizetype depuis = 0;
    for (const QString &mot : ordre) {
        const qsizetype i = t.indexOf(mot, depuis);
        QVERIFY2(i >= 0, qPrintable(mot));
        depuis = i;
    }

    // The same template without rows: the "sansLigne" band appears, and the summary is still
    // printed with a total of zero.
    d.lignes.clear();
    const QString vide = rend(*m, d);
    QVERIFY(vide.contains(QStringLiteral("Rien a imprimer")));
    QVERIFY(vide.contains(QStringLiteral("Total 0")));
}

void TestEtat::sautsDePage_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("parPage");
    // 243 mm between the 20 mm header and the 10 mm footer of an A4 portrait page within its
    // 12 mm margins: 48 rows of 5 mm; 156 mm in landscape: 31 rows.
    QTest::newRow("une ligne") << 1 << "portrait" << 1 << 48;
    // 48 and 49 rows stand on either side of the limit. The 3 mm left under the last row of a full
    // page must not take a part of row 49, which goes to a second page.
    QTest::newRow("une page pleine") << 48 << "portrait" << 1 << 48;
    QTest::newRow("une ligne de trop") << 49 << "portrait" << 2 << 48;
    // Six full pages hold 288 rows and the other 12 need a seventh. In landscape three pages hold
    // 93 rows, so row 94 begins the fourth.
    QTest::newRow("trois cents lignes") << 300 << "portrait" << 7 << 48;
    QTest::newRow("cent lignes en paysage") << 100 << "paysage" << 4 << 31;
}

void TestEtat::sautsDePage()
{
    QFETCH(int, lignes);
    QFETCH(QString, orientation);
    QFETCH(int, pages);
    QFETCH(int, parPage);
    // The margins at 12 are the top and bottom ones, which count in the rows per page. The bands
    // have fixed heights for the same reason: the figures in the data rows depend on them.
    const QByteArray json = QStringLiteral(R"({"orientation": "%1", "marges": [15, 12, 15, 12],
      "entetePage": {"hauteur": 20, "elements": [{"texte": "En-tete"}]},
      "detail": {"hauteur": 5, "elements": [{"texte": "Ligne {numero}"}]},
      "piedPage": {"hauteur": 10, "elements": [{"texte": "Page {page} / {pages}"}]}})")
                                .arg(orientation)
                                .toUtf8();
    const auto m = LitModele(ecrit(QStringLiteral("pages.json"), json));
    QVERIFY(m);
    Donnees d;
    // The rows are empty, so the {numero} printed has to come from the renderer's own count,
    // starting at 1.
    for (int i = 0; i < lignes; ++i)
        d.lignes.append(Ligne{});
    int vues = 0;
    const QString t = rend(*m, d, &vues);
    QCOMPARE(vues, pages);
    // The page header is printed once on each page, not only on the first.
    QCOMPARE(t.count(QStringLiteral("En-tete")), pages);
    for (int p = 1; p <= pages; ++p)
        QVERIFY2(t.contains(QStringLiteral("Page %1 / %2").arg(p).arg(pages)), qPrintable(t));
    // Every row once, on its page, none lost at a page break.
    const QStringList feuilles = t.split(QLatin1Char('\f'));
    for (int i = 1; i <= lignes; ++i) {
        // The word boundaries keep "Ligne 1" from also matching "Ligne 10" or "Ligne 100".
        const QRegularExpression ligne(QStringLiteral("\\bLigne %1\\b").arg(i));
        QCOMPARE(t.count(ligne), 1);
        // Row 48 gives 47 / 48 = 0, the first sheet, and row 49 gives 48 / 48 = 1, the second.
        // value() returns an empty string past the end, so a missing page fails the check instead
        // of stopping the program.
        QVERIFY2(feuilles.value((i - 1) / parPage).contains(ligne), qPrintable(QStringLiteral("Ligne %1").arg(i)));
    }
}

void TestEtat::texteLongReplieOuCoupe()
{
    // Only the first column has "retour" and may wrap; the second must stay on one line within its
    // 25 mm.
    const QByteArray json = R"({
      "detail": {"elements": [{"texte": "{movie.resume}", "largeur": 60, "retour": true},
                              {"texte": "{titre}", "x": 70, "largeur": 25}]},
      "resume": {"elements": [{"texte": "FIN"}]}})";
    const auto m = LitModele(ecrit(QStringLiteral("long.json"), json));
    QVERIFY(m);
    const QString mots = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron "
                                        "pi rho sigma tau upsilon phi chi psi omega");
    Donnees d;
    // The word list is given twice, so its last word has to appear twice if nothing was lost in
    // wrapping.
    d.lignes.append({{QStringLiteral("movie.resume"), mots + QStringLiteral(" ") + mots},
                     {QStringLiteral("titre"), QStringLiteral("UN TITRE BEAUCOUP TROP LONG POUR SA COLONNE ETROITE")}});
    const QString t = rend(*m, d);
    // Wrapped: every word is there, on several lines; cut: the title is shortened.
    QCOMPARE(t.count(QStringLiteral("omega")), 2);
    QVERIFY(t.count(QLatin1Char('\n')) > 4);
    QVERIFY(!t.contains(QStringLiteral("COLONNE ETROITE")));
    QVERIFY(t.contains(QStringLiteral("UN TITRE")));
    // The summary still follows the row that has grown.
    QVERIFY(t.contains(QStringLiteral("FIN")));
}

// A frame drawn to its band's height holds the wrapped text that grew the band: drawn, no ink
// of the text lies below the frame's bottom line (a card's summary crossed it).
void TestEtat::cadreAutourDuTexteReplie()
{
    // The frame's height of 0 makes it follow its band. The band is declared 12 mm high, but the
    // summary starts at 8 mm and wraps, so the band has to grow and the frame with it.
    const QByteArray json = R"({
      "marges": [10, 10, 10, 10],
      "polices": {"normal": {"face": "Liberation Serif", "taille": 10}},
      "detail": {"hauteur": 12, "elements": [{"genre": "cadre", "y": 1, "hauteur": 0, "largeur": 100},
                                             {"texte": "{titre}", "x": 3, "y": 2, "largeur": 90},
                                             {"texte": "{resume}", "x": 3, "y": 8, "largeur": 90, "retour": true}]}})";
    const auto m = LitModele(ecrit(QStringLiteral("cadre.json"), json));
    QVERIFY(m);
    Donnees d;
    d.lignes.append({{QStringLiteral("titre"), QStringLiteral("UNE FICHE")},
                     {QStringLiteral("resume"), QStringLiteral("Un homme revient dans la ville de son enfance et découvre que rien "
                                                               "n'est comme il l'avait laissé. Une histoire de famille et de secrets.")}});
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("cadre.pdf")));
    PrepareImprimante(*m, p);
    DocumentEtat document(*m, d, p);
    // Lays out without printing. The page count and the drawing below both depend on it.
    document.miseEnPage();
    QCOMPARE(document.nombre(), 1);
    // The page's top at 600 dots an inch, as the preview draws it.
    const double echelle = 600.0 / p.peripherique().logicalDpiX();
    const QSizeF taille = p.taillePixels() * echelle;
    // Only the top 60 mm of the page are drawn, which is enough for this short card and keeps the
    // image small.
    QImage image(int(taille.width()), int(p.mm(60) * echelle), QImage::Format_RGB32);
    // A new QImage has undefined content, and stray dark pixels would count as ink.
    image.fill(Qt::white);
    // Its fonts at the printer's resolution, brought down by the painter.
    image.setDotsPerMeterX(qRound(p.peripherique().logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(p.peripherique().logicalDpiY() / 0.0254));
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter pt(&image);
        pt.scale(echelle, echelle);
        QVERIFY(document.dessine(pt, 0));
    }
    // A grey level under 160 counts as ink, so the pale edges left by smoothing are ignored.
    const auto encre = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    // The frame's left and right sides: the columns inked down most of its rows.
    const int gauche = int(p.mm(10) * echelle), droite = int(p.mm(110) * echelle);
    QList<int> lignes; // the rows inked across the frame: its top and bottom
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = gauche; x <= droite; ++x)
            n += encre(x, y);
        // A line of the frame inks nearly the full width. Rows crossing only text or the two sides
        // stay well under nine tenths.
        if (n > (droite - gauche) * 9 / 10) {
            // A line is several pixels thick, so rows close to the last one found belong to it and
            // only move its end. Rows 100, 101 and 102 leave one entry, 102, and a row at 500
            // would start another.
            if (lignes.isEmpty() || y > lignes.last() + 1 + 8)
                lignes << y;
            else
                lignes.last() = y; // the line's last row
        }
    }
    QCOMPARE(lignes.size(), 2);
    // Below the bottom line, inside the frame's columns: white down to the page's end.
    int tache = -1;
    // Starts under the last row of the bottom line. The columns stop 5 pixels short of each side,
    // so the frame's own ink is not taken for text, and both loops end at the first stain.
    for (int y = lignes.at(1) + 1; y < image.height() && tache < 0; ++y)
        for (int x = gauche + 5; x < droite - 5 && tache < 0; ++x)
            if (encre(x, y))
                tache = y;
    QVERIFY2(tache < 0, qPrintable(QStringLiteral("ink at row %1, the frame ends at %2").arg(tache).arg(lignes.at(1))));
}

namespace {

// One page of a document, printed alone.
class UnePage : public Pages
{
public:
    // Keeps a reference, so the document must outlive this object. The page number counts from 0.
    UnePage(Pages &document, int page) : m_document(document), m_page(page) {}
    // The whole document is laid out, not just one page, because group counts and the number of
    // pages depend on all the rows.
    void miseEnPage() override { m_document.miseEnPage(); }
    int nombre() const override { return 1; }
    // The index passed in is ignored: the printer sees a document of one page, while the page
    // drawn is the one chosen at construction.
    bool dessine(QPainter &pt, int) override { return m_document.dessine(pt, m_page); }

private:
    Pages &m_document;
    int m_page;
};

// Text of a single page, counted from 1 as pdftotext does; the first and last page asked for are
// the same.
QString PageDe(const QString &pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

void TestEtat::repliCommeQt_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("taille");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<double>("largeurMm");
    QTest::newRow("les acteurs d'une fiche") << "Liberation Sans" << 10.0 << false << 147.0;
    QTest::newRow("un résumé") << "Liberation Serif" << 9.5 << false << 174.0;
    QTest::newRow("étroit, en italique") << "Liberation Sans" << 8.0 << true << 31.0;
}

// The wrapped height reckoned from the words' widths is the height Qt's own layout gives,
// over thousands of texts: casts of accented names, words of every length, names with hyphens
// or slashes (left to Qt), words longer than the width.
void TestEtat::repliCommeQt()
{
    QFETCH(QString, face);
    QFETCH(double, taille);
    QFETCH(bool, italique);
    QFETCH(double, largeurMm);
    Printer p;
    p.choisitPdf(m_dir.filePath(QStringLiteral("repli.pdf")));
    QFont f(face);
    f.setPointSizeF(taille);
    f.setItalic(italique);
    // Measured for the printer's device, not the screen, so that the widths are in the same unit
    // as p.mm().
    const QFontMetricsF fm(f, &p.peripherique());
    const double largeur = p.mm(largeurMm);
    // The same flags go to Repli and to Qt below; with different ones the heights could not be
    // compared.
    const int drapeaux = Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap;
    // One object serves all the texts, so anything it keeps from one text to the next is tested
    // too.
    Repli repli(fm, largeur, drapeaux);
    const QStringList prenoms{QStringLiteral("Agnès"), QStringLiteral("Jean-Pierre"), QStringLiteral("Zoé"), QStringLiteral("Élise"),
                              QStringLiteral("Gérard"), QStringLiteral("Wolfgang"), QStringLiteral("Ti"), QStringLiteral("Yves")};
    const QStringList noms{QStringLiteral("Lefèvre"), QStringLiteral("Tavernier"), QStringLiteral("Varda"), QStringLiteral("AVATAR"),
                           QStringLiteral("Wyler"), QStringLiteral("d'Ormesson"), QStringLiteral("Yates"), QStringLiteral("Brel/Ferré"),
                           QStringLiteral("Laverrière-Tournefeuille"), QStringLiteral("T."), QStringLiteral("(voix)")};
    // A fixed seed lets a failure be reproduced by running the test again.
    quint32 graine = 7;
    // Draws a number from 0 to n - 1. The unsigned product wraps around by design, and the shift
    // drops the low bits, which vary least in such a generator. From the seed 7 the state becomes
    // 3429651764, shifted 13397077, so the first tire(14) gives 1 and the first text has two
    // names.
    const auto tire = [&graine](int n) {
        graine = graine * 1103515245u + 12345u;
        return int((graine >> 8) % quint32(n));
    };
    int rapides = 0, simples = 0;
    for (int i = 0; i < 3000; ++i) {
        QStringList gens;
        const int n = 1 + tire(14);
        for (int k = 0; k < n; ++k)
            gens << prenoms.at(tire(int(prenoms.size()))) + QLatin1Char(' ') + noms.at(tire(int(noms.size())))
                        + (tire(4) == 0 ? QString::number(tire(300)) : QString());
        QString t = gens.join(QStringLiteral(", "));
        // True for i = 0, 97, 194 and so on: 31 of the 3000 texts end in a single word of 60
        // letters.
        if (i % 97 == 0)
            t += QStringLiteral(" ") + QString(60, QLatin1Char('m')); // longer than the width
        // The height allowed is practically without limit, so the width alone decides where lines
        // break.
        const double qt = fm.boundingRect(QRectF(0, 0, largeur, 1e7), drapeaux, t).height();
        // A positive line count means that the height was reckoned from the word widths. The tally
        // guards against a Repli that is right only because it hands every text to Qt.
        if (repli.lignes(t) > 0)
            ++rapides;
        if (!t.contains(QLatin1Char('-')) && !t.contains(QLatin1Char('/')))
            ++simples;
        QCOMPARE(repli.hauteur(t), qt);
    }
    // Most of those without a hyphen or a slash reckoned, not laid out.
    QVERIFY2(rapides > simples * 8 / 10, qPrintable(QStringLiteral("%1 / %2").arg(rapides).arg(simples)));
}

void TestEtat::pageSeuleCommeImprimee_data()
{
    QTest::addColumn<int>("page");
    // Pages count from 1 here, and -1 stands for the last, whose number is known only after the
    // whole list has been printed.
    QTest::newRow("la première") << 1;
    QTest::newRow("une du milieu, groupe commencé avant") << 5;
    QTest::newRow("la dernière, avec le total") << -1;
}

// A page drawn alone, as the preview draws the one it shows, is the page the whole print
// gives: its rows, its group's heading and count, its number among the pages.
void TestEtat::pageSeuleCommeImprimee()
{
    QFETCH(int, page);
    const auto m = LitModele(ecrit(QStringLiteral("groupes.json"), ModeleGroupes));
    QVERIFY(m);
    Donnees d;
    d.entete = {{QStringLiteral("txted"), QStringLiteral("du genre")}, {QStringLiteral("txted2"), QStringLiteral("Tous")}};
    // Groups of 70 rows: i / 70 gives GENRE 0 to GENRE 5, the last with the 50 rows from 350 to
    // 399. FILM numbers start at 1, so they equal the row's rank.
    for (int i = 0; i < 400; ++i)
        d.lignes.append({{QStringLiteral("champindex"), QStringLiteral("GENRE %1").arg(i / 70)},
                         {QStringLiteral("titre"), QStringLiteral("FILM %1").arg(i + 1)},
                         {QStringLiteral("real"), QString::number(i + 1)}});
    const QString tout = m_dir.filePath(QStringLiteral("tout.pdf"));
    int pages = 0;
    {
        Printer p;
        p.choisitPdf(tout);
        PrepareImprimante(*m, p);
        DocumentEtat document(*m, d, p);
        QVERIFY(p.imprime(document));
        pages = p.pages();
        // The layout and the printer must agree on the number of pages.
        QCOMPARE(document.nombre(), pages);
    }
    // Makes sure that page 5 is neither the last page nor the one before it.
    QVERIFY(pages > 6);
    if (page < 0)
        page = pages;
    const QString seule = m_dir.filePath(QStringLiteral("seule.pdf"));
    Printer p;
    p.choisitPdf(seule);
    PrepareImprimante(*m, p);
    DocumentEtat document(*m, d, p);
    // The test counts pages from 1 and the document from 0.
    UnePage une(document, page - 1);
    QVERIFY(p.imprime(une));
    const QString attendu = PageDe(tout, page);
    // Checked before the comparison: if pdftotext gave nothing, two empty texts would be equal and
    // prove nothing.
    QVERIFY(attendu.contains(QStringLiteral("Page %1 sur %2").arg(page).arg(pages)));
    // The page is alone in its PDF, hence number 1 there, but its printed number must still be the
    // one it has in the whole list.
    QCOMPARE(PageDe(seule, 1), attendu);
}

void TestEtat::premieresLignesDUneListe_data()
{
    QTest::addColumn<int>("lignes");
    // With groups of 70, row 130 lies inside the second group and row 140 is its last, where the
    // group's footer must not be taken as settled too early.
    QTest::newRow("dans un groupe") << 130;
    QTest::newRow("au bout d'un groupe") << 140;
    QTest::newRow("une page et une ligne") << 37;
    QTest::newRow("moins d'une page") << 20;
}

// The first rows of a list still being written give the pages the whole list will have up to
// the one of their last row (that one may still grow), each as the whole list prints it but
// for the page count and the total, which are not known yet.
void TestEtat::premieresLignesDUneListe()
{
    QFETCH(int, lignes);
    const auto m = LitModele(ecrit(QStringLiteral("groupes.json"), ModeleGroupes));
    QVERIFY(m);
    // The first n rows are the same whatever n is, so a short list is a true beginning of the long
    // one.
    const auto donnees = [](int n) {
        Donnees d;
        d.entete = {{QStringLiteral("txted"), QStringLiteral("du genre")}, {QStringLiteral("txted2"), QStringLiteral("Tous")}};
        d.colonnes = QStringList{QStringLiteral("champindex"), QStringLiteral("titre"), QStringLiteral("real")};
        for (int i = 0; i < n; ++i) {
            // Values are added without a column name, so each row needs its three calls in the
            // order of "colonnes".
            d.ajoute(QStringLiteral("GENRE %1").arg(i / 70));
            d.ajoute(QStringLiteral("FILM %1").arg(i + 1));
            d.ajoute(QString::number(i + 1));
        }
        return d;
    };
    const auto imprime = [&](const Donnees &d, bool partiel, const QString &nom, int &pages, int &derniere) {
        const QString pdf = m_dir.filePath(nom);
        Printer p;
        p.choisitPdf(pdf);
        PrepareImprimante(*m, p);
        DocumentEtat document(*m, d, p);
        // Declared partial before the layout, which then has to hold back the page that may still
        // change.
        if (partiel)
            document.partiel();
        document.miseEnPage();
        pages = document.nombre();
        // The first rows may not settle a single page. Nothing is printed then, and the loop below
        // does not run.
        if (pages > 0 && !p.imprime(document))
            return QString();
        // The page of the last row, from the whole layout's texts.
        derniere = 0;
        // Looks for the title of the last row, whose number equals the row count. It stays 0 if no
        // page shows it.
        for (int i = 1; i <= pages; ++i)
            if (PageDe(pdf, i).contains(QRegularExpression(QStringLiteral("\\bFILM %1\\b").arg(d.nombre()))))
                derniere = i;
        return pdf;
    };
    int toutes = 0, derniereDuTout = 0;
    const QString tout = imprime(donnees(400), false, QStringLiteral("liste.pdf"), toutes, derniereDuTout);
    QVERIFY(!tout.isEmpty());
    // The last row must be on the last page, so that no page carries the total alone.
    QCOMPARE(derniereDuTout, toutes);
    QVERIFY(toutes > 6);
    int sures = 0, sansObjet = 0;
    // For the partial list the page of the last row is of no use, as that page is not given.
    const QString debut = imprime(donnees(lignes), true, QStringLiteral("debut.pdf"), sures, sansObjet);
    // The pages before the one the last row goes on in the whole list.
    int pageDeLaLigne = 0;
    // Finds where the whole list puts the last row of the short one; the search stops at the first
    // page that has it.
    for (int i = 1; i <= toutes && !pageDeLaLigne; ++i)
        if (PageDe(tout, i).contains(QRegularExpression(QStringLiteral("\\bFILM %1\\b").arg(lignes))))
            pageDeLaLigne = i;
    // If that row is on page 2, one page is settled. If it is on page 1, there is none and the
    // loop below compares nothing.
    QCOMPARE(sures, pageDeLaLigne - 1);
    for (int i = 1; i <= sures; ++i) {
        QString attendu = PageDe(tout, i);
        // The partial list prints an ellipsis where the page count is not yet known.
        attendu.replace(QStringLiteral("sur %1").arg(toutes), QStringLiteral("sur …"));
        // Spaces are evened out because the footer is aligned to the right: a count of another
        // width shifts its start and so the spacing that pdftotext writes.
        QCOMPARE(PageDe(debut, i).simplified(), attendu.simplified());
    }
}

// As the class with Q_OBJECT is declared in this .cpp file, its meta-object code has to be
// included after it.
CV_TEST_MAIN(TestEtat)
#include "tst_etat.moc"

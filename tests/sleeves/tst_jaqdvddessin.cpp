// The sleeve of one film held as a video file, drawn on the recording surface: the sheet, the
// title (without "ZZ" and, when asked, without its year), the record's labels aligned on their
// colons, the user's line with its support or video-file facts and the DVD number, the photos'
// band, the age class; and the lines of facts of a video file and of a disc row.
#include "JaqDivXCommun.h"
#include "JaqDvdDessin.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"
#include "Vocabulaire.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

const QSizeF A4Paysage(Cm(29.7), Cm(21));

// 3780 dots per metre is about 96 dpi, and it gives the pixels a physical size: 302 × 454 pixels
// come out at 302 / 3780 = 8 cm by 12 cm. The size checks on the drawn poster rest on this.
QImage Image(int l, int h, QColor c = Qt::darkBlue)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    i.setDotsPerMeterX(3780);
    i.setDotsPerMeterY(3780);
    return i;
}

// The full record that the drawing tests start from; a test changes a field or two on its own
// copy, so a new value here moves the expected texts of several tests at once.
DonneesJaqDvd Film()
{
    DonneesJaqDvd d;
    // Entry i holds 0x10 × i, so a colour read back names its entry: 0x80 on the labels is entry
    // 8, 0xA0 on the user's line is entry 10.
    for (int i = 3; i <= 10; ++i)
        d.couleurs[size_t(i)] = 0x000010 * i;
    FicheJaquette &f = d.fiche;
    f.titreVo = QStringLiteral("The Red Circle");
    f.genres = QStringLiteral("Policier, Drame");
    // The first of the three countries is blank on purpose; the list is then expected to start
    // with its separator, as ", USA".
    f.pays = {QString(), QStringLiteral("USA"), QString()};
    f.annee = QStringLiteral("1970");
    f.anneeFilm = QStringLiteral("1970");
    f.duree = QStringLiteral("140");
    f.realisateurs = QStringLiteral("Jean-Pierre Melville");
    f.compositeurs = QStringLiteral("Eric Demarsan");
    f.avec = QStringLiteral("Alain Delon, Bourvil, Yves Montand");
    f.roman = QStringLiteral("Scénario original");
    f.resume = QStringLiteral("Un truand évadé et un ancien policier montent un casse.");
    f.pg = QStringLiteral("3");
    // The third name is the placeholder's, so photo2 is set below and yet imagesEtAge expects one
    // photo instead of two.
    f.fichiers = {QStringLiteral("cercle.jpg"), QStringLiteral("photo1.jpg"), QStringLiteral("MoveT.bmp")};
    f.affiche = Image(302, 454); // 8 × 12 cm at 96 dpi
    f.photo1 = Image(100, 60, Qt::darkGreen);
    f.photo2 = Image(100, 60, Qt::darkRed);
    d.titreEnCours = QStringLiteral("ZZ CERCLE ROUGE (1970)");
    d.utilisateur = QStringLiteral("Claude");
    d.infos = QStringLiteral("Pal - WideScreen");
    d.numDVD = QStringLiteral("42");
    // Both sets of age pictures are filled whole, so the one chosen by the record's code is there
    // to be drawn whichever set it comes from.
    for (auto &i : d.images.pg)
        i = Image(20, 20, Qt::red);
    for (auto &i : d.images.pgblanc)
        i = Image(20, 20, Qt::white);
    return d;
}

// Compares positions in twips, bounds included; the slack of 2 absorbs the rounding of centimetres
// and font measures.
bool Proche(double a, double b, double tolerance = 2) { return std::abs(a - b) <= tolerance; }

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot of the same name. The class is declared in a .cpp, hence the .moc include at the end.
class TestJaqDvdDessin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titre_data();
    void titre();
    void fiche();
    void ligneUtilisateur_data();
    void ligneUtilisateur();
    void imagesEtAge();
    void infosDivX_data();
    void infosDivX();
    void infosK7();
};

void TestJaqDvdDessin::titre_data()
{
    // Column names and types must match the QFETCH calls of the test, which look them up by
    // variable name at run time.
    QTest::addColumn<bool>("sansAnnee");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("avec l'année") << false << "CERCLE ROUGE (1970)";
    QTest::newRow("sans l'année") << true << "CERCLE ROUGE";
}

void TestJaqDvdDessin::titre()
{
    QFETCH(bool, sansAnnee);
    QFETCH(QString, attendu);
    DonneesJaqDvd d = Film();
    d.sansAnnee = sansAnnee;
    SurfaceEnregistree s;
    ImprimJaquetteDvd(s, d, A4Paysage);
    int horizontaux = 0, tranches = 0;
    for (const OperationDessin &t : s.du(Genre::Texte)) {
        // The whole text is compared, so a title still carrying "ZZ", or its year when that was to
        // go, is not counted and the totals fall short.
        if (t.texte != attendu)
            continue;
        (t.degres == 90 ? tranches : horizontaux)++;
    }
    // Two level titles, and two turned by 90 degrees for the spines; on failure the journal lists
    // what was drawn.
    QVERIFY2(horizontaux == 2 && tranches == 2, qPrintable(s.journal()));
}

void TestJaqDvdDessin::fiche()
{
    SurfaceEnregistree s;
    ImprimJaquetteDvd(s, Film(), A4Paysage);
    // Returns null after printing the journal, so the QVERIFY on all the pointers must come before
    // the first dereference.
    const auto texte = [&](const QString &t) {
        const OperationDessin *o = s.texte(t);
        if (!o)
            qWarning("%s", qPrintable(s.journal()));
        return o;
    };
    // Plural labels for two genres; the silent and colour words follow the genres.
    const OperationDessin *genres = texte(QStringLiteral("Genres : "));
    const OperationDessin *real = texte(QStringLiteral("Réalisateur : "));
    const OperationDessin *musique = texte(QStringLiteral("Musique : "));
    const OperationDessin *annee = texte(QStringLiteral("Année : "));
    const OperationDessin *avec = texte(QStringLiteral("Avec : "));
    const OperationDessin *scenario = texte(QStringLiteral("Scénario : "));
    const OperationDessin *resume = texte(QStringLiteral("Résumé : "));
    QVERIFY(genres && real && musique && annee && avec && scenario && resume);
    QVERIFY(genres->gras);
    QCOMPARE(genres->couleur, Surface::couleurWindows(0x80));
    QVERIFY(s.texte(QStringLiteral("Policier, Drame en couleurs")));
    // The colons stand one under the other.
    QVERIFY(Proche(genres->twips.right(), real->twips.right()));
    // The labels end with their colon, so equal right edges mean aligned colons, whatever the
    // widths of the words.
    QVERIFY(Proche(musique->twips.right(), real->twips.right()));
    QVERIFY(Proche(avec->twips.right(), annee->twips.right()));
    QVERIFY(Proche(scenario->twips.right(), resume->twips.right()));
    QVERIFY(Proche(annee->twips.left(), Cm(1.35) + Cm(12.6) + 300));
    // A blank first country: the list begins with ", ".
    QVERIFY(s.texte(QStringLiteral(", USA")));
    QVERIFY(s.texte(QStringLiteral(" mn")));
}

// Support facts and DVD number are added in turn to the user's name, joined by " - ".
void TestJaqDvdDessin::ligneUtilisateur_data()
{
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("le nom seul") << false << false << "Claude";
    QTest::newRow("avec le support") << true << false << "Claude - Pal - WideScreen";
    QTest::newRow("avec le numéro") << true << true << "Claude - Pal - WideScreen - DVD n°42";
}

void TestJaqDvdDessin::ligneUtilisateur()
{
    QFETCH(bool, support);
    QFETCH(bool, numero);
    QFETCH(QString, ligne);
    DonneesJaqDvd d = Film();
    d.infosSupport = support;
    d.numero = numero;
    SurfaceEnregistree s;
    ImprimJaquetteDvd(s, d, A4Paysage);
    const OperationDessin *o = s.texte(ligne);
    QVERIFY2(o, qPrintable(s.journal()));
    const double y0 = (Cm(21) - Cm(12)) / 2;
    QVERIFY(Proche(o->twips.bottom(), y0 + Cm(11.6) - Cm(0.2)));
    QVERIFY(Proche(o->twips.center().x(), Cm(1.35) + Cm(12.6) + Cm(6.9), 3));
    QCOMPARE(o->couleur, Surface::couleurWindows(0xA0));
}

// The pictures are read by index, so the test also holds the drawing order: poster, photo, age
// class.
void TestJaqDvdDessin::imagesEtAge()
{
    SurfaceEnregistree s;
    ImprimJaquetteDvd(s, Film(), A4Paysage);
    const auto images = s.du(Genre::Image);
    // The poster, one photo (the second is the placeholder), the age class.
    QVERIFY2(images.size() == 3, qPrintable(s.journal()));
    const double x0 = Cm(1.35), y0 = (Cm(21) - Cm(12)) / 2;
    // An 8 × 12 cm poster is drawn 6.67 × 10 cm, centred on the front and 0.5 cm lower.
    QVERIFY(Proche(images[0].twips.height(), Cm(10), 3));
    QVERIFY(Proche(images[0].twips.width(), Cm(10) * 302 / 454, 3));
    QVERIFY(Proche(images[0].twips.center().x(), x0 + Cm(6), 3));
    // The front's middle is 6 cm down; with the centre at 6.5 cm, a poster 10 cm high runs from
    // 1.5 to 11.5 cm and stays inside the 12 cm.
    QVERIFY(Proche(images[0].twips.center().y(), y0 + Cm(6.5), 3));
    // A photo stays within its slot (6.9 cm when a second picture is named) and the band.
    QVERIFY(images[1].twips.width() <= Cm(6.9) - 200 + 1);
    QVERIFY(images[1].twips.left() >= x0 + Cm(12.6));
    // The age class, 350 twips square, at the back's foot.
    QVERIFY(Proche(images[2].twips.width(), 350) && Proche(images[2].twips.bottom(), y0 + Cm(11.6) - 20));
}

void TestJaqDvdDessin::infosDivX_data()
{
    // The codes are read by position, so a row needs all nine, in this order, with an empty string
    // where there is none.
    QTest::addColumn<QStringList>("codes"); // aq vo nbcd tcd1 tcd2 hd hdlight en4K en4KLight
    QTest::addColumn<QString>("ligne");
    QTest::newRow("un CD de 700 Mo") << QStringList{"4", "0", "1", "1", "", "0", "0", "0", "0"}
                                     << "1 CD 700 Mo - Bonne qualité - Langue : VF";
    QTest::newRow("HDLight 1080") << QStringList{"5", "3", "1", "0", "", "3", "1", "0", "0"}
                                  << "DivX HDLight 1080 - Très bonne qualité - Langue : VO/ST";
    // The line gives 2160 although the hd code is "0": the 4K flag alone is enough.
    QTest::newRow("4K sans résolution") << QStringList{"3", "2", "1", "0", "", "0", "0", "1", "0"}
                                        << "DivX 4K 2160 - Qualité moyenne - Langue : VO";
    // With both 4K flags set, the light wording is expected to win.
    QTest::newRow("4KLight") << QStringList{"3", "2", "1", "0", "", "0", "0", "1", "1"}
                             << "DivX 4KLight 2160 - Qualité moyenne - Langue : VO";
    // For two discs the codes are read in order, 2 giving a DVD and 0 a CD of 650; the next row
    // swaps them and the words swap too.
    QTest::newRow("un DVD puis un CD de 650") << QStringList{"2", "1", "2", "2", "0", "0", "0", "0", "0"}
                                              << "1 DVD & 1 CD (650 Mo) - Mauvaise qualité - Langue : Multi";
    QTest::newRow("un CD de 650 puis un DVD") << QStringList{"2", "1", "2", "0", "2", "0", "0", "0", "0"}
                                              << "1 CD (650 Mo) & 1 DVD - Mauvaise qualité - Langue : Multi";
    // Disc code 3 with no resolution gives no disc part, and the line must then start without a
    // stray " - ".
    QTest::newRow("disque sans genre") << QStringList{"1", "0", "1", "3", "", "0", "0", "0", "0"}
                                       << "Très mauvaise qualité - Langue : VF";
    // Unknown or empty codes leave their words out, but the language label stays.
    QTest::newRow("codes hors des tables") << QStringList{"9", "7", "", "8", "", "", "", "", ""} << "Langue : ";
}

void TestJaqDvdDessin::infosDivX()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, ligne);
    // Filled by position, so the order of the members must stay that of the codes column.
    const CodesDivX c{codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6], codes[7], codes[8]};
    QCOMPARE(LigneInfosDivX(c), ligne);
}

void TestJaqDvdDessin::infosK7()
{
    // The expected words come from the vocabulary by number, so rewording an entry there does not
    // break this test.
    const QString attendu = Chaine(51) + QStringLiteral(" - ") + Chaine(54) + QStringLiteral(" - ") + Chaine(56);
    QCOMPARE(LigneInfosK7(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")),
             attendu + QStringLiteral(" - Zone n°2"));
    // An empty zone drops the whole " - Zone n°" part, separator included.
    QCOMPARE(LigneInfosK7(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString()), attendu);
    // A code outside its list prints no word of another list.
    QCOMPARE(LigneInfosK7(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("1"), QString()),
             QStringLiteral("- ") + Chaine(54) + QStringLiteral(" - ") + Chaine(56));
}

CV_TEST_MAIN(TestJaqDvdDessin)
#include "tst_jaqdvddessin.moc"

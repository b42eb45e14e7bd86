// The routines every sleeve shares, as tables: pictures fitted into their boxes, the cast
// and the summary cut into lines measured in the surface's font (long words, long texts),
// the printed title, and the font shrinking that always stops.
#include "Decoupage.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::SurfaceEnregistree;

namespace {

// Lines are measured in Arial 12 points; a limit is given as the text that just fits it.
void Police(SurfaceEnregistree &s)
{
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12);
}

// Turns a template text into a width limit, measured on the surface that will cut the text, so the
// tables need no figures that depend on the installed face. The font must be set beforehand. The
// extra half unit lets the template itself fit despite rounding or a strict comparison.
double Limite(const SurfaceEnregistree &s, const QString &gabarit)
{
    return s.textWidth(gabarit) + 0.5;
}

} // namespace

// Each test slot runs once per row of the table built by the slot of the same name with _data
// added. The class is declared in a .cpp, so its moc output is included at the end.
class TestDecoupage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tauxW_data();
    void tauxW();
    void coupeAvec_data();
    void coupeAvec();
    void coupeHis_data();
    void coupeHis();
    void titreJaquette_data();
    void titreJaquette();
    void reduitPolice_data();
    void reduitPolice();
};

void TestDecoupage::tauxW_data()
{
    QTest::addColumn<QSizeF>("naturelle");
    QTest::addColumn<double>("wmax");
    QTest::addColumn<double>("hmax");
    QTest::addColumn<QSizeF>("ajustee");
    QTest::newRow("exactement wmax de large, moins haute: inchangée")
        << QSizeF(1200, 800) << 1200.0 << 1200.0 << QSizeF(1200, 800);
    QTest::newRow("petite image agrandie à wmax") << QSizeF(300, 200) << 1200.0 << 1200.0
                                                  << QSizeF(1200, 800);
    QTest::newRow("large image réduite à wmax") << QSizeF(4800, 1200) << 1200.0 << 1200.0
                                                << QSizeF(1200, 300);
    // At 5700 wide the height would be 8550, over 8200, so both sides shrink by 8200 / 8550 and
    // the width becomes about 5466.67.
    QTest::newRow("affiche haute: hmax l'emporte") << QSizeF(1000, 1500) << 5700.0 << 8200.0
                                                    << QSizeF(5700 * 8200.0 / 8550, 8200);
    // A default QSizeF is -1 x -1, not 0 x 0, so the three rows without a usable side expect that
    // invalid size back.
    QTest::newRow("image sans largeur: laissée de côté") << QSizeF(0, 500) << 1200.0 << 1200.0
                                                        << QSizeF();
    QTest::newRow("image sans hauteur") << QSizeF(500, 0) << 1200.0 << 1200.0 << QSizeF();
    QTest::newRow("boîte sans hauteur (bande photo vide)") << QSizeF(500, 300) << 6400.0 << 0.0
                                                          << QSizeF();
}

void TestDecoupage::tauxW()
{
    QFETCH(QSizeF, naturelle);
    QFETCH(double, wmax);
    QFETCH(double, hmax);
    QFETCH(QSizeF, ajustee);
    // Starts at a value no row accepts, so a call that leaves the ratio unwritten fails in both
    // branches below.
    double ratio = -1;
    const QSizeF taille = TauxW(naturelle, wmax, hmax, &ratio);
    QVERIFY2(qAbs(taille.width() - ajustee.width()) < 0.01
                 && qAbs(taille.height() - ajustee.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(taille.width()).arg(taille.height())));
    if (!ajustee.isEmpty()) {
        QVERIFY(ratio > 0);
        // Proportions kept.
        QVERIFY(qAbs(taille.width() / taille.height()
                     - naturelle.width() / naturelle.height()) < 1e-6);
        QVERIFY(taille.width() <= wmax + 1e-9 && taille.height() <= hmax + 1e-9);
    } else {
        QCOMPARE(ratio, 0.0);
    }
}

void TestDecoupage::coupeAvec_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("gabarit1");
    QTest::addColumn<QString>("gabarit2");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("reste");
    const QString distribution = QStringLiteral("Jean Gabin, Bourvil, Louis de Funès");
    QTest::newRow("texte vide: 0, lignes intactes")
        << QString() << QStringLiteral("x") << QStringLiteral("x") << 0
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")} << QString();
    QTest::newRow("tout sur la première ligne")
        << distribution << distribution << QStringLiteral("x") << 1
        << QStringList{distribution, QString(), QString()} << QString();
    QTest::newRow("coupée après la virgule et après le blanc")
        << distribution << QStringLiteral("Jean Gabin, ") << QStringLiteral("Bourvil, Louis de ")
        << 3 << QStringList{QStringLiteral("Jean Gabin, "), QStringLiteral("Bourvil, Louis de "),
                            QStringLiteral("Funès")}
        << QString();
    QTest::newRow("une ligne peut finir par une virgule")
        << distribution << QStringLiteral("Jean Gabin,") << distribution << 2
        << QStringList{QStringLiteral("Jean Gabin,"), QStringLiteral(" Bourvil, Louis de Funès"),
                       QString()}
        << QString();
    QTest::newRow("premier morceau plus large que Lmax1: ligne 1 vide")
        << distribution << QStringLiteral("Je") << distribution << 2
        << QStringList{QString(), distribution, QString()} << QString();
    // The three lines take the first three names. Blier has no line left and stays in the caller's
    // string, where the caller can see what was left out.
    QTest::newRow("au-delà de la troisième ligne: le reste dans Acp")
        << QStringLiteral("Gabin, Bourvil, Funès, Blier, Ventura")
        << QStringLiteral("Gabin, ") << QStringLiteral("Bourvil, ") << 3
        << QStringList{QStringLiteral("Gabin, "), QStringLiteral("Bourvil, "),
                       QStringLiteral("Funès, ")}
        << QStringLiteral("Blier, Ventura");
    // The first word fits no line. The cut must end with three empty lines and the whole text as
    // the rest, rather than loop on a word it cannot place.
    QTest::newRow("mot plus large que toute ligne: s'arrête")
        << QStringLiteral("Anticonstitutionnellement Gabin") << QStringLiteral("Gab")
        << QStringLiteral("Gabin") << 3 << QStringList{QString(), QString(), QString()}
        << QStringLiteral("Anticonstitutionnellement Gabin");
}

void TestDecoupage::coupeAvec()
{
    QFETCH(QString, texte);
    QFETCH(QString, gabarit1);
    QFETCH(QString, gabarit2);
    QFETCH(int, resultat);
    QFETCH(QStringList, lignes);
    QFETCH(QString, reste);
    SurfaceEnregistree s;
    Police(s);
    LignesAvec l;
    if (texte.isEmpty())
        l = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // CoupeAvec cuts its argument in place and leaves the rest there, so it works on a copy and
    // texte stays whole for the last check.
    QString acp = texte;
    QCOMPARE(CoupeAvec(s, acp, Limite(s, gabarit1), Limite(s, gabarit2), l), resultat);
    QCOMPARE(QStringList(l.begin(), l.end()), lignes);
    QCOMPARE(acp, reste);
    // Nothing is lost or doubled: the lines and the rest give the text back.
    if (!texte.isEmpty())
        QCOMPARE(l[0] + l[1] + l[2] + acp, texte);
}

// Unlike the cast, a summary is cut at blanks alone, may run to derniere lines, and does not hand
// back what is left over.
void TestDecoupage::coupeHis_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("gabarit1");
    QTest::addColumn<QString>("gabarit2");
    QTest::addColumn<int>("derniere");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QStringList>("lignes"); // entries 1 onwards, up to the result
    QString longue;
    QStringList mots;
    // Two digits in each word, 01 to 40, keep the words at one length, so the template "mot01 "
    // holds one word and its blank but not two.
    for (int i = 1; i <= 40; ++i)
        mots.append(QStringLiteral("mot%1").arg(i, 2, 10, QLatin1Char('0')));
    longue = mots.join(QLatin1Char(' '));
    QStringList quinze;
    for (int i = 0; i < 15; ++i)
        quinze.append(mots.at(i) + QLatin1Char(' '));
    QTest::newRow("texte vide") << QString() << QStringLiteral("x") << QStringLiteral("x")
                                << 15 << 0 << QStringList();
    QTest::newRow("une ligne") << QStringLiteral("Un flic à Paris.") << QStringLiteral("Un flic à Paris.")
                               << QStringLiteral("x") << 15 << 1
                               << QStringList{QStringLiteral("Un flic à Paris.")};
    QTest::newRow("trois lignes, chacune garde son blanc")
        << QStringLiteral("Un homme part en guerre contre la mafia")
        << QStringLiteral("Un homme part ") << QStringLiteral("en guerre contre ") << 15 << 3
        << QStringList{QStringLiteral("Un homme part "), QStringLiteral("en guerre contre "),
                       QStringLiteral("la mafia")};
    QTest::newRow("les virgules ne coupent pas")
        << QStringLiteral("Paris,Londres,Rome fin") << QStringLiteral("Paris,Londres")
        << QStringLiteral("Paris,Londres,Rome fin") << 15 << 2
        << QStringList{QString(), QStringLiteral("Paris,Londres,Rome fin")};
    QTest::newRow("premier mot plus large que Lmax1: ligne 1 vide, résultat 2")
        << QStringLiteral("Extraordinaire aventure") << QStringLiteral("Extra")
        << QStringLiteral("Extraordinaire aventure") << 15 << 2
        << QStringList{QString(), QStringLiteral("Extraordinaire aventure")};
    QTest::newRow("mot plus large que toute ligne: seul sur sa ligne, la coupe finit")
        << QStringLiteral("a Anticonstitutionnellement b") << QStringLiteral("a ")
        << QStringLiteral("abc") << 15 << 3
        << QStringList{QStringLiteral("a "), QStringLiteral("Anticonstitutionnellement "),
                       QStringLiteral("b")};
    // At one word a line, the first 15 words are kept and mot16 to mot40 are dropped; coupeHis
    // still expects the text to come back empty.
    QTest::newRow("résumé plus long que la table: 15 lignes, la fin laissée")
        << longue << QStringLiteral("mot01 ") << QStringLiteral("mot01 ") << 15 << 15 << quinze;
    QTest::newRow("table de 10 lignes (fiches de plusieurs films)")
        << longue << QStringLiteral("mot01 ") << QStringLiteral("mot01 ") << 10 << 10
        << quinze.mid(0, 10);
}

void TestDecoupage::coupeHis()
{
    QFETCH(QString, texte);
    QFETCH(QString, gabarit1);
    QFETCH(QString, gabarit2);
    QFETCH(int, derniere);
    QFETCH(int, resultat);
    QFETCH(QStringList, lignes);
    SurfaceEnregistree s;
    Police(s);
    LignesHis l;
    // Fills the table with stale text, so an entry that CoupeHis does not clear is seen in the
    // last loop. That holds for an empty text too, where CoupeAvec would leave its lines alone.
    l.fill(QStringLiteral("ancienne"));
    QString acp = texte;
    QCOMPARE(CoupeHis(s, acp, Limite(s, gabarit1), Limite(s, gabarit2), l, derniere), resultat);
    QVERIFY(acp.isEmpty());
    QStringList obtenues;
    for (int i = 1; i <= resultat; ++i)
        obtenues.append(l[i]);
    QCOMPARE(obtenues, lignes);
    // Lines of an earlier drawing never show through.
    for (int i = resultat + 1; i <= LignesHisMax; ++i)
        QVERIFY(l[i].isEmpty());
}

// titre is the title to print. montreAnnee tells whether the caption shows the film's year in
// brackets, which does not depend on sansAnnee.
void TestDecoupage::titreJaquette_data()
{
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("annee");
    QTest::addColumn<bool>("sansAnnee");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("montreAnnee");
    QTest::newRow("titre ordinaire") << QStringLiteral(" LE CERCLE ROUGE ") << QStringLiteral("1970")
                                     << false << QStringLiteral("LE CERCLE ROUGE") << false;
    QTest::newRow("ZZ, un blanc et un mot") << QStringLiteral("ZZ ALIEN") << QStringLiteral("1979")
                                            << false << QStringLiteral("ALIEN") << false;
    // The prefix is removed when a blank and a word follow it, which is not the case here. The
    // year is empty and must not count as shown.
    QTest::newRow("ZZ seul reste entier") << QStringLiteral("ZZ") << QString() << false
                                          << QStringLiteral("ZZ") << false;
    QTest::newRow("année retirée") << QStringLiteral("KING KONG (1933)") << QStringLiteral("1933")
                                   << true << QStringLiteral("KING KONG") << true;
    QTest::newRow("année gardée sans l'option") << QStringLiteral("KING KONG (1933)")
                                                << QStringLiteral("1933") << false
                                                << QStringLiteral("KING KONG (1933)") << true;
    QTest::newRow("autre année: rien ne change") << QStringLiteral("KING KONG (1976)")
                                                 << QStringLiteral("1933") << true
                                                 << QStringLiteral("KING KONG (1976)") << false;
    // The two functions differ here: removal needs a blank before the bracket, while
    // TitreMontreAnnee finds the year without one.
    QTest::newRow("année sans blanc devant: gardée") << QStringLiteral("KING KONG(1933)")
                                                     << QStringLiteral("1933") << true
                                                     << QStringLiteral("KING KONG(1933)") << true;
}

void TestDecoupage::titreJaquette()
{
    QFETCH(QString, legende);
    QFETCH(QString, annee);
    QFETCH(bool, sansAnnee);
    QFETCH(QString, titre);
    QFETCH(bool, montreAnnee);
    QCOMPARE(TitreJaquette(legende, annee, sansAnnee), titre);
    QCOMPARE(TitreMontreAnnee(legende, annee), montreAnnee);
}

void TestDecoupage::reduitPolice_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("depart");
    QTest::addColumn<double>("pas");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("limite");
    QTest::addColumn<bool>("tient");
    QTest::newRow("titre court: taille de départ") << QStringLiteral("ALIEN") << 36.0 << 1.0
                                                   << 1.0 << 7000.0 << true;
    QTest::newRow("titre long: réduit jusqu'à tenir")
        << QStringLiteral("IL ETAIT UNE FOIS DANS L'OUEST") << 36.0 << 1.0 << 1.0 << 7000.0
        << true;
    QTest::newRow("demi-points") << QStringLiteral("LA GRANDE VADROUILLE") << 40.0 << 0.5 << 8.0
                                 << 5000.0 << true;
    // The text cannot be as narrow as 0, so the size falls from 12 in steps of 1 to the minimum of
    // 2 and stops there.
    QTest::newRow("ne tient jamais: s'arrête au minimum") << QStringLiteral("TITRE") << 12.0
                                                          << 1.0 << 2.0 << 0.0 << false;
    QTest::newRow("ne tient jamais, demi-points: minimum 8") << QStringLiteral("TITRE") << 40.0
                                                             << 0.5 << 8.0 << -5.0 << false;
}

void TestDecoupage::reduitPolice()
{
    QFETCH(QString, texte);
    QFETCH(double, depart);
    QFETCH(double, pas);
    QFETCH(double, minimum);
    QFETCH(double, limite);
    QFETCH(bool, tient);
    SurfaceEnregistree s;
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(depart);
    // The callback answers true while the text is too wide. It reads the surface's current font,
    // so it sees the size ReduitPolice has just set. The starting size is not an argument: it is
    // the one set on the surface above.
    const double taille = ReduitPolice(s, pas, minimum, [&] { return s.textWidth(texte) > limite; });
    QCOMPARE(s.fontSize(), taille);
    QVERIFY(taille >= minimum);
    QVERIFY(taille <= depart);
    QCOMPARE(s.textWidth(texte) <= limite, tient);
    // Checks that shrinking stopped as early as possible. A short title taken from 36 to 35 for
    // nothing would fail here, since 36 fits. This block changes the font, so it comes after the
    // checks made at the final size.
    if (tient && taille < depart) {
        // The size just above did not fit.
        s.setFontSize(taille + pas);
        QVERIFY(s.textWidth(texte) > limite);
    }
    // Giving up is right when one more step would pass the minimum: from 2 with a step of 1, the
    // next size is 1, below 2.
    if (!tient)
        QVERIFY(taille - pas < minimum);
}

CV_TEST_MAIN(TestDecoupage)
#include "tst_decoupage.moc"

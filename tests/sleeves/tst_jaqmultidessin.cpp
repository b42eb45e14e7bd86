// The sleeves of three to twelve films drawn on the recording surface against the layouts'
// figures (disc sleeves of 3 and 4 films in each case format, the tape sleeve of 3 and 4 at
// its case sizes, the many-film disc sleeve of 5 and 12), the four-line cast cutting, films
// the base does not hold, and real A4 landscape PDF sheets read back.
#include "BaseBuilder.h"
#include "Decoupage.h"
#include "JaqMultiDessin.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Jaquettes;
using cvtest::OperationDessin;
using Genre = cvtest::OperationDessin::Genre;

namespace {

double mm(double v)
{
    return v * 1440.0 / 25.4;
}

bool Proche(double a, double b, double tolerance = 1.0)
{
    return std::abs(a - b) <= tolerance;
}

// Every slot its own colour, so each mark tells which slot coloured it.
qint64 CouleurDuSlot(int slot)
{
    return 0x010000 * (slot + 1) + 0x40;
}

QColor Couleur(int slot)
{
    return Surface::couleurWindows(CouleurDuSlot(slot));
}

void EcritImage(const QString &chemin, int w, int h, const QColor &couleur)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(couleur);
    QVERIFY(im.save(chemin));
}

QList<OperationDessin> DeCouleur(const QList<OperationDessin> &ops, const QColor &c)
{
    QList<OperationDessin> r;
    for (const OperationDessin &op : ops)
        if (op.couleur == c)
            r << op;
    return r;
}

QList<OperationDessin> Tournes(const cvtest::SurfaceEnregistree &s)
{
    QList<OperationDessin> r;
    for (const OperationDessin &op : s.du(Genre::Texte))
        if (op.degres == 90)
            r << op;
    return r;
}

// One row for each case format and count of films, with the format's figures.
void LignesParFormat(const QList<QList<double>> &formats, std::initializer_list<int> nombres)
{
    const char *noms[] = {"DVD", "DVD Slim", "Blu-Ray", "Blu-Ray Slim"};
    for (int b = 0; b < 4; ++b)
        for (int n : nombres)
            QTest::addRow("%s, %d films", noms[b], n) << b << n << formats[b];
}

const QStringList Titres{QStringLiteral("TRAIN DE NUIT (1958)"), QStringLiteral("ALIEN"), QStringLiteral("BRAZIL"),
                         QStringLiteral("VISITEURS (LES)"), QStringLiteral("DUNE"), QStringLiteral("HEAT"),
                         QStringLiteral("ZARDOZ"), QStringLiteral("SOLARIS"), QStringLiteral("STALKER"),
                         QStringLiteral("METROPOLIS"), QStringLiteral("NOSFERATU"), QStringLiteral("PLAYTIME")};

const QString Bavard = QStringLiteral("BAVARD");

} // namespace

class TestJaqMultiDessin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coupeAvecQuatreLignes_data();
    void coupeAvecQuatreLignes();
    void disqueTroisQuatre_data();
    void disqueTroisQuatre();
    void disqueFiche();
    void disqueApercu();
    void resumeDansLeCadre_data();
    void resumeDansLeCadre();
    void cassetteTroisQuatre_data();
    void cassetteTroisQuatre();
    void cassetteLigneDuBas_data();
    void cassetteLigneDuBas();
    void plusieurs_data();
    void plusieurs();
    void plusieursTitresEtLegende();
    void filmAbsentSansDonneesDuPrecedent_data();
    void filmAbsentSansDonneesDuPrecedent();
    void pdf_data();
    void pdf();

private:
    EtatJaqMulti etat(int nbFilms, int iBoitier = 0) const;
    // Sorts of sleeve: 0 three or four films on a disc, 1 on a tape, 2 many films on a disc.
    void Dessine(int sorte, Surface &s, const EtatJaqMulti &e);
    Dao::Database &base() { return m_base->db(); }
    QTemporaryDir m_dir;
    QString m_images;
    std::unique_ptr<cvtest::BaseBuilder> m_base;
};

void TestJaqMultiDessin::initTestCase()
{
    m_images = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(m_images);
    EcritImage(m_images + QStringLiteral("train.png"), 200, 300, Qt::red);
    EcritImage(m_images + QStringLiteral("MOVET.BMP"), 100, 100, Qt::gray);
    m_base = std::make_unique<cvtest::BaseBuilder>(m_dir.filePath(QStringLiteral("BDD_Test.mdb")));
    cvtest::BaseBuilder &b = *m_base;
    b.film(Titres[0], {{"annee", QStringLiteral("1958")}, {"genre", QStringLiteral("Drame")},
                       {"genre2", QStringLiteral("Policier")}, {"pays", QStringLiteral("POL")},
                       {"real", QStringLiteral("Kawalerowicz, Jerzy")}, {"compositeur", QStringLiteral("Komeda, Krzysztof")},
                       {"titre_vo", QStringLiteral("Pociag")}, {"duree", QStringLiteral("99")}, {"k7", QStringLiteral("1")},
                       {"coulnb", true}, {"avec", QStringLiteral("Lucyna Winnicka, Leon Niemczyk, Zbigniew Cybulski")},
                       {"roman", QStringLiteral("Jerzy Lutowski")},
                       {"resume", QStringLiteral("Un train de nuit file vers la Baltique.")},
                       {"affiche", QStringLiteral("Train.PNG")}});
    b.film(Titres[1], {{"annee", QStringLiteral("1979")}, {"real", QStringLiteral("Scott, Ridley")},
                       {"real2", QStringLiteral("Giger, Hans Ruedi")}, {"k7", QStringLiteral("3")},
                       {"affiche", QString()}});
    for (int i = 2; i < Titres.size(); ++i)
        b.film(Titres[i], {{"annee", QString::number(1960 + i)}, {"genre", QStringLiteral("Science-fiction")},
                           {"k7", QStringLiteral("1")}, {"affiche", QStringLiteral("absente.jpg")}});
    // A record that fills its block: version line, original title, four lines of cast and a
    // summary far longer than the frame.
    QStringList phrases;
    for (int i = 1; i <= 40; ++i)
        phrases << QStringLiteral("Phrase %1 du résumé qui raconte encore une fois toute l'histoire.").arg(i);
    b.film(Bavard, {{"annee", QStringLiteral("1975")}, {"genre", QStringLiteral("Drame")}, {"k7", QStringLiteral("3")},
                    {"titre_vo", QStringLiteral("The Talker")}, {"real", QStringLiteral("Scott, Ridley")},
                    {"avec", QStringLiteral("Alain Delon, Jean Gabin, Lino Ventura, Bourvil, Yves Montand, Simone "
                                            "Signoret, Romy Schneider, Michel Piccoli, Philippe Noiret, Annie Girardot")},
                    {"roman", QStringLiteral("Georges Simenon")}, {"resume", phrases.join(QLatin1Char(' '))}});
    b.k7(Bavard, QStringLiteral("5"), 12, {{"face", QStringLiteral("1")}, {"stereo", QStringLiteral("5")}});
    for (int i = 0; i < Titres.size(); ++i) {
        b.k7(Titres[i], QStringLiteral("5"), 12, {{"face", QStringLiteral("1")}, {"stereo", QStringLiteral("5")}});
        b.k7(Titres[i], QStringLiteral("1"), 7,
             {{"source", QStringLiteral("1")}, {"system", QStringLiteral("0")}, {"formats", QStringLiteral("0")},
              {"stereo", QStringLiteral("0")}, {"ld", QStringLiteral("0")}, {"type_k7", QStringLiteral("E240")},
              {"prix", QStringLiteral("3")}, {"repaint", QString::number(i == 0 ? 1 : 0)}});
    }
}

EtatJaqMulti TestJaqMultiDessin::etat(int nbFilms, int iBoitier) const
{
    EtatJaqMulti e;
    e.titres = Titres.mid(0, nbFilms);
    e.iNbFilms = nbFilms;
    e.iBoitier = iBoitier;
    for (int i = 0; i < SlotJaqMulti::Nombre; ++i)
        e.couleurs[static_cast<size_t>(i)] = CouleurDuSlot(i);
    for (int option : {13, 14, 15, 16, 17, 30, 31})
        e.couleurs[static_cast<size_t>(option)] = 0;
    e.utilisateur = QStringLiteral("Jean Dupont");
    e.repImages = m_images;
    e.logoSupport = QImage(40, 40, QImage::Format_RGB32);
    e.logoSupport.fill(Qt::darkBlue);
    e.bobine = ImageBobines();
    return e;
}

void TestJaqMultiDessin::Dessine(int sorte, Surface &s, const EtatJaqMulti &e)
{
    if (sorte == 0)
        ImprimJaquetteDvdTri(s, base(), e, true);
    else if (sorte == 1)
        ImprimJaquetteTri(s, base(), e, true);
    else
        ImprimJaquetteBrMulti(s, base(), e, true);
}

// The cast in four lines: a piece that does not fit its line starts the next one, the fourth
// line is the last and what does not fit it is dropped.
void TestJaqMultiDessin::coupeAvecQuatreLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("gabarit1");
    QTest::addColumn<QString>("gabarit2");
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("reste");
    QTest::newRow("deux noms") << "Ann Lee, Bob Ray" << "Ann Lee, M" << "Ann Lee, Bob RayM" << 2
                               << QStringList{"Ann Lee, ", "Bob Ray", "", ""} << "";
    QTest::newRow("premier morceau trop large") << "Wolfeschlegel, Ann" << "Ann" << "Wolfeschlegel, AnnM" << 2
                                                << QStringList{"", "Wolfeschlegel, Ann", "", ""} << "";
    QTest::newRow("quatre lignes et reste") << "Aa Bb Cc Dd Ee Ff" << "Aa M" << "Aa M" << 4
                                            << QStringList{"Aa ", "Bb ", "Cc ", "Dd "} << "Ee Ff";
    QTest::newRow("mot plus large que toute ligne") << "Aa Bbbbbbbbbbbbbbb Cc" << "Aa M" << "Aa M" << 4
                                                    << QStringList{"Aa ", "", "", ""} << "Bbbbbbbbbbbbbbb Cc";
    QTest::newRow("largeur exacte ne tient pas") << "Aa Bb" << "Aa " << "Aa Bb" << 3
                                                 << QStringList{"", "Aa ", "Bb", ""} << "";
}

void TestJaqMultiDessin::coupeAvecQuatreLignes()
{
    QFETCH(QString, texte);
    QFETCH(QString, gabarit1);
    QFETCH(QString, gabarit2);
    QFETCH(int, resultat);
    QFETCH(QStringList, lignes);
    QFETCH(QString, reste);
    cvtest::SurfaceEnregistree s;
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(10);
    LignesAvec4 l;
    QString acp = texte;
    QCOMPARE(CoupeAvec(s, acp, s.textWidth(gabarit1), s.textWidth(gabarit2), l), resultat);
    QCOMPARE(QStringList(l.begin(), l.end()), lignes);
    QCOMPARE(acp, reste);
}

void TestJaqMultiDessin::disqueTroisQuatre_data()
{
    QTest::addColumn<int>("boitier");
    QTest::addColumn<int>("films");
    QTest::addColumn<QList<double>>("format"); // W, H, S (mm), front x, upper y, lower y, D
    const QList<QList<double>> formats{{272, 182, 13, 8500, 100, 5000, 4900},
                                       {266, 183, 6, 8000, 100, 5000, 4900},
                                       {268, 148, 10, 8200, 20, 4100, 4100},
                                       {264, 147, 6, 7900, 20, 4100, 4100}};
    LignesParFormat(formats, {3, 4});
}

// The sheet, the spine's frame, each block's frames at its place, and the spine's texts.
void TestJaqMultiDessin::disqueTroisQuatre()
{
    QFETCH(int, boitier);
    QFETCH(int, films);
    QFETCH(QList<double>, format);
    EtatJaqMulti e = etat(films, boitier);
    e.sSupport = QStringLiteral("Blu-Ray");
    cvtest::SurfaceEnregistree s;
    const ResultatJaqMulti r = ImprimJaquetteDvdTri(s, base(), e, true);
    QCOMPARE(r.zoom, 1.0);
    QCOMPARE(r.sNumSupport, QStringLiteral("12"));
    const double wt = mm(format[0]), ht = mm(format[1]), st = mm(format[2]);
    const double gauche = wt / 2 - st / 2, droite = wt / 2 + st / 2;
    const auto cadres = s.du(Genre::Rectangle);
    QVERIFY2(Proche(cadres[0].twips.right(), wt) && Proche(cadres[0].twips.bottom(), ht) && cadres[0].couleur == Qt::black,
             qPrintable(s.journal()));
    const auto tranche = DeCouleur(cadres, Couleur(0));
    QCOMPARE(tranche.size(), 1);
    QVERIFY(Proche(tranche[0].twips.left(), gauche) && Proche(tranche[0].twips.right(), droite)
            && Proche(tranche[0].twips.bottom(), ht));

    const double places[4][2] = {{format[3], format[4]}, {format[3], format[5]}, {200, format[4]}, {200, format[5]}};
    for (int k = 0; k < 4; ++k) {
        const CouleursPlace &c = SlotsPlaces[static_cast<size_t>(k)];
        const auto fiche = DeCouleur(cadres, Couleur(c.cadreFiche));
        const auto titre = DeCouleur(cadres, Couleur(c.cadreTitre));
        if (k >= films) {
            QVERIFY2(fiche.isEmpty() && titre.isEmpty(), "no fourth block with three films");
            continue;
        }
        QCOMPARE(fiche.size(), 1);
        QCOMPARE(fiche[0].twips, QRectF(QPointF(places[k][0] + 100, places[k][1] + 900),
                                        QPointF(places[k][0] + 6600, places[k][1] + format[6])));
        QCOMPARE(titre.size(), 1);
        QCOMPARE(titre[0].twips, QRectF(QPointF(places[k][0] + 100, places[k][1] + 250),
                                        QPointF(places[k][0] + 6600, places[k][1] + 800)));
    }
    // Each block's support line is centred under it.
    const auto lignes = DeCouleur(s.du(Genre::Texte), Couleur(SlotJaqMulti::Utilisateur));
    QCOMPARE(lignes.count(), boitier == 0 ? films + 1 : films); // the DVD spine's number too
    for (int k = 0; k < films; ++k) {
        QCOMPARE(lignes[k].texte, QStringLiteral("Copie - Mono"));
        QVERIFY(Proche(lignes[k].twips.top(), places[k][1] + format[6] - 200));
    }

    const auto tournes = Tournes(s);
    if (boitier == 0) {
        // Both titles of a row side by side in a half of the spine; the logo at both ends,
        // the number at the foot and a rule at half height.
        QCOMPARE(tournes.size(), films);
        const double moitie = (droite - gauche) / 2;
        QVERIFY(tournes[0].twips.left() < gauche + moitie && tournes[1].twips.left() > gauche + moitie);
        QVERIFY(Proche(tournes[0].twips.top(), ht - 700) && Proche(tournes[1].twips.top(), ht - 700));
        QVERIFY(Proche(tournes[2].twips.top(), ht / 2 - 100));
        QCOMPARE(tournes[0].texte, QStringLiteral("TRAIN DE NUIT (1958)"));
        QCOMPARE(s.du(Genre::Image).count(), films + 2);
        const auto numero = lignes.last();
        QCOMPARE(numero.texte, QStringLiteral("12"));
        QVERIFY(Proche(numero.twips.top(), ht - 250));
        s.setFontName(QStringLiteral("Arial"));
        s.setFontBold(false);
        s.setFontSize(8);
        QVERIFY(Proche(numero.twips.left() + s.textWidth(QStringLiteral("12")) / 2, wt / 2, 20));
        const auto regle = DeCouleur(s.du(Genre::Ligne), Couleur(0));
        QCOMPARE(regle.size(), 1);
        QVERIFY(Proche(regle[0].twips.top(), ht / 2) && Proche(regle[0].twips.bottom(), ht / 2));
    } else {
        QCOMPARE(tournes.size(), 1);
        QCOMPARE(tournes[0].texte, QStringLiteral("Blu-Ray n°12 (multi-titres)"));
        // From the left half's column, moved right by the case's shift and down by 400 dots
        // of a 1200-dpi printer.
        const double decalage[] = {0, 50, 100, 50};
        s.setFontName(QStringLiteral("Arial"));
        s.setFontBold(false);
        s.setFontSize(tournes[0].taille);
        const double h = s.textHeight(QStringLiteral("TEST"));
        const double x = gauche + ((droite - gauche) / 2 - h) / 2 + decalage[boitier] * 1.2;
        QVERIFY2(Proche(tournes[0].twips.left(), x), qPrintable(tournes[0].enClair()));
        QVERIFY(Proche(tournes[0].twips.top(), ht - 700 + 400 * 1.2));
        QVERIFY(s.du(Genre::Ligne).isEmpty());
        QCOMPARE(s.du(Genre::Image).count(), films);
    }
}

// One block's record: the version line, the headings, the cast and summary, the poster cell.
void TestJaqMultiDessin::disqueFiche()
{
    EtatJaqMulti e = etat(4);
    e.titres = QStringList{Titres[1], Titres[0], Titres[2], Titres[3]};
    e.sansAnnee = true;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteDvdTri(s, base(), e, true);
    const QStringList t = s.textes();
    // The year taken out of the title that holds its own, on the block and the spine alike.
    QVERIFY2(t.count(QStringLiteral("TRAIN DE NUIT")) == 2, qPrintable(t.join(QLatin1Char('|'))));
    QVERIFY(t.contains(QStringLiteral("LES VISITEURS")));
    // ALIEN (k7 3) opens with the version line; TRAIN DE NUIT (k7 1) does not.
    QCOMPARE(t.count(QStringLiteral("Version Originale")), 1);
    for (const char *attendu : {"Pociag", "Drame, Policier", "Jerzy Kawalerowicz", "Krzysztof Komeda", "POL", "99",
                                "Jerzy Lutowski",
                                "Un train de nuit file vers la Baltique.", "Ridley Scott, Hans Ruedi Giger"})
        QVERIFY2(t.contains(QString::fromUtf8(attendu)), attendu);
    // The cast cut at its blanks and commas into lines that together give it whole.
    const auto ecrits = s.du(Genre::Texte);
    qsizetype k = 0;
    while (k < ecrits.size() && !(ecrits[k].texte == QStringLiteral("Avec : ") && ecrits[k].couleur == Couleur(28)))
        ++k;
    QString distribution;
    for (++k; k < ecrits.size() && ecrits[k].texte != QStringLiteral("Scénario : "); ++k)
        distribution += (distribution.isEmpty() ? QString() : QStringLiteral(" ")) + ecrits[k].texte;
    QCOMPARE(distribution, QStringLiteral("Lucyna Winnicka, Leon Niemczyk, Zbigniew Cybulski"));
    // Film 2 (TRAIN DE NUIT, right bottom): headings in slot 28, data in slot 29.
    const OperationDessin *genre = s.texte(QStringLiteral("Drame, Policier"));
    QCOMPARE(genre->couleur, Couleur(29));
    QCOMPARE(DeCouleur(s.du(Genre::Texte), Couleur(28)).first().texte, QStringLiteral("Titre Vo : "));
    // Its poster (200 x 300) fitted into 2400 x 3800: 2400 x 3600, centred in its cell.
    const auto images = s.du(Genre::Image);
    bool trouve = false;
    for (const OperationDessin &op : images)
        if (op.image == QSize(200, 300)) {
            trouve = true;
            QCOMPARE(op.twips, QRectF(8500 + 100 + (2600 - 2400) / 2, 5000 + 800 + (4000 - 3600) / 2, 2400, 3600));
        }
    QVERIFY(trouve);
    // ALIEN has no poster name: the placeholder fills its cell, never the folder.
    QCOMPARE(static_cast<int>(std::count_if(images.begin(), images.end(),
                                            [](const OperationDessin &op) { return op.image == QSize(100, 100); })),
             3);
    // The "Avec : " heading ends where "Année : " ends.
    const OperationDessin *annee = nullptr;
    const OperationDessin *avec = nullptr;
    const QList<OperationDessin> rubriques = DeCouleur(s.du(Genre::Texte), Couleur(28));
    for (const OperationDessin &op : rubriques) {
        if (op.texte == QStringLiteral("Année : "))
            annee = &op;
        if (op.texte == QStringLiteral("Avec : "))
            avec = &op;
    }
    QVERIFY(annee && avec);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(8);
    s.setFontBold(true);
    QVERIFY(Proche(annee->twips.left() + s.textWidth(QStringLiteral("Année : ")),
                   avec->twips.left() + s.textWidth(QStringLiteral("Avec : "))));
}

// The preview at 0.30: the back blocks 100 twips from the edge, unscaled; every other figure
// scaled; a custom sleeve has no support line and no number.
void TestJaqMultiDessin::disqueApercu()
{
    EtatJaqMulti e = etat(4);
    e.bPerso = true;
    cvtest::SurfaceEnregistree s;
    const ResultatJaqMulti r = ImprimJaquetteDvdTri(s, base(), e, false);
    QVERIFY(Proche(r.zoom, 0.30, 1e-6));
    const auto cadres = s.du(Genre::Rectangle);
    QVERIFY(Proche(cadres[0].twips.right(), 0.3 * mm(272)));
    QCOMPARE(DeCouleur(cadres, Couleur(2)).first().twips.topLeft(), QPointF(100 + 30, 30 + 270));
    QCOMPARE(DeCouleur(cadres, Couleur(4)).first().twips.topLeft(), QPointF(2550 + 30, 30 + 270));
    QCOMPARE(DeCouleur(cadres, Couleur(21)).first().twips.bottomRight(), QPointF(100 + 1980, 1500 + 1470));
    QVERIFY(DeCouleur(s.du(Genre::Texte), Couleur(SlotJaqMulti::Utilisateur)).isEmpty());
    QCOMPARE(Tournes(s).size(), 4);
}

void TestJaqMultiDessin::resumeDansLeCadre_data()
{
    QTest::addColumn<int>("boitier");
    QTest::addColumn<bool>("papier");
    QTest::addColumn<bool>("perso");
    const char *noms[] = {"DVD", "DVD Slim", "Blu-Ray", "Blu-Ray Slim"};
    for (int b = 0; b < 4; ++b) {
        QTest::addRow("%s, papier", noms[b]) << b << true << false;
        QTest::addRow("%s, aperçu", noms[b]) << b << false << false;
    }
    QTest::newRow("DVD personnalisée, sans ligne du bas") << 0 << true << true;
}

// A summary longer than its block stops at the record's frame, above the support line: no
// line crosses the frame or the support line.
void TestJaqMultiDessin::resumeDansLeCadre()
{
    QFETCH(int, boitier);
    QFETCH(bool, papier);
    QFETCH(bool, perso);
    EtatJaqMulti e = etat(3, boitier);
    e.titres = QStringList{Bavard, Titres[1], Titres[2]};
    e.bPerso = perso;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteDvdTri(s, base(), e, papier);
    // Film 1: its record frame in slot 4, its data in slot 12.
    const QRectF cadre = DeCouleur(s.du(Genre::Rectangle), Couleur(4)).first().twips;
    double bas = cadre.bottom();
    if (!perso) {
        const QList<OperationDessin> lignesDuBas = DeCouleur(s.du(Genre::Texte), Couleur(SlotJaqMulti::Utilisateur));
        QVERIFY(!lignesDuBas.isEmpty());
        bas = lignesDuBas.first().twips.top();
    }
    const QList<OperationDessin> donnees = DeCouleur(s.du(Genre::Texte), Couleur(12));
    QStringList resume;
    for (const OperationDessin &op : donnees) {
        s.setFontName(op.police);
        s.setFontSize(op.taille);
        s.setFontBold(op.gras);
        QVERIFY2(op.twips.top() + s.textHeight(op.texte) <= bas + 0.5,
                 qPrintable(QStringLiteral("%1 reaches %2, below %3").arg(op.enClair()).arg(op.twips.top() + s.textHeight(op.texte)).arg(bas)));
        if (op.texte.contains(QStringLiteral("Phrase")) || op.texte.contains(QStringLiteral("résumé")))
            resume << op.texte;
    }
    // The summary is there, its first lines as the room allows.
    QVERIFY2(!resume.isEmpty(), qPrintable(s.journal()));
    QVERIFY(resume.first().startsWith(QStringLiteral("Phrase 1 ")));
}

void TestJaqMultiDessin::cassetteTroisQuatre_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("pourcent");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("numero");
    QTest::newRow("3 films, 100 %, bobine, numéro") << 3 << 100 << true << true;
    QTest::newRow("4 films, 100 %, aucune image") << 4 << 100 << false << false;
    QTest::newRow("4 films, 92 %, clap, numéro") << 4 << 92 << true << true;
    QTest::newRow("3 films, 96 %") << 3 << 96 << false << false;
}

// The sheet at the case size, the blocks, the spine's frame under or without the centre
// picture, its titles centred across it, and the tape number or the reels at its foot.
void TestJaqMultiDessin::cassetteTroisQuatre()
{
    QFETCH(int, films);
    QFETCH(int, pourcent);
    QFETCH(bool, centre);
    QFETCH(bool, numero);
    EtatJaqMulti e = etat(films);
    e.pourcent = pourcent;
    e.imageCentre = centre ? ImageCentreJaqMulti(pourcent == 100 ? 0 : 1) : QImage();
    e.couleurs[SlotJaqMulti::NumeroK7] = numero ? 1 : 0;
    cvtest::SurfaceEnregistree s;
    const ResultatJaqMulti r = ImprimJaquetteTri(s, base(), e, true);
    const double z = pourcent / 100.0;
    QCOMPARE(r.zoom, z);
    QCOMPARE(r.sNumSupport, QStringLiteral("7"));
    const auto cadres = s.du(Genre::Rectangle);
    QVERIFY(Proche(cadres[0].twips.right(), 15750 * z) && Proche(cadres[0].twips.bottom(), 11400 * z));
    const double places[4][2] = {{std::floor(8900 * z), std::nearbyint(100 * z)},
                                 {std::floor(8900 * z), std::floor(5400 * z)},
                                 {0, std::nearbyint(100 * z)},
                                 {0, std::floor(5400 * z)}};
    for (int k = 0; k < 4; ++k) {
        const auto fiche = DeCouleur(cadres, Couleur(SlotsPlaces[static_cast<size_t>(k)].cadreFiche));
        const auto titre = DeCouleur(s.du(Genre::Ligne), Couleur(SlotsPlaces[static_cast<size_t>(k)].cadreTitre));
        if (k >= films) {
            QVERIFY(fiche.isEmpty() && titre.isEmpty());
            continue;
        }
        QCOMPARE(fiche.size(), 1);
        QCOMPARE(fiche[0].twips, QRectF(QPointF(places[k][0] + std::floor(100 * z), places[k][1] + std::floor(1200 * z)),
                                        QPointF(places[k][0] + std::floor(6600 * z), places[k][1] + std::floor(5200 * z))));
        QCOMPARE(titre.size(), 4);
    }
    // The spine's frame: four lines from under the centre picture (or from 250) to 10400.
    const auto tranche = DeCouleur(s.du(Genre::Ligne), Couleur(0));
    QCOMPARE(tranche.size(), 4);
    QCOMPARE(tranche[0].twips.top(), std::floor(((centre ? 950 : 0) + 250) * z));
    QCOMPARE(tranche[1].twips.bottom(), std::floor(10400 * z));
    // The titles stand side by side, the group centred across the spine.
    const auto tournes = Tournes(s);
    QCOMPARE(tournes.size(), films);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(false);
    s.setFontSize(tournes[0].taille);
    const double h = s.textHeight(QStringLiteral("TEST"));
    const double marge = tournes[0].twips.left() - 7050 * z;
    const double fin = 7050 * z + 1500 * z - (tournes[0].twips.left() + (films >= 4 ? 4 : 3) * h);
    QVERIFY2(Proche(marge, fin, 2), qPrintable(QStringLiteral("%1 / %2").arg(marge).arg(fin)));
    for (const OperationDessin &t : tournes)
        QCOMPARE(t.twips.top(), std::floor(10350 * z));
    QVERIFY(tournes[0].texte == QStringLiteral("TRAIN DE NUIT (1958)"));
    // The foot: the number in a black box, or the reels.
    const OperationDessin *n = s.texte(QStringLiteral("7"));
    const int images = static_cast<int>(s.du(Genre::Image).count());
    if (numero) {
        QVERIFY(n && n->gras && n->couleur == QColor(Qt::black));
        QCOMPARE(images, films + (centre ? 1 : 0));
    } else {
        QVERIFY(!n);
        QCOMPARE(images, films + 1 + (centre ? 1 : 0));
    }
}

void TestJaqMultiDessin::cassetteLigneDuBas_data()
{
    QTest::addColumn<int>("infos");
    QTest::addColumn<bool>("perso");
    QTest::addColumn<QStringList>("attendu"); // bottom lines in film order
    const QString k7 = QStringLiteral("Copie - Secam - VHS - Hifi Stéréo - VN E240 3 € Janvier 1980");
    QTest::newRow("option coupée") << 0 << false << QStringList{"Jean Dupont", "Jean Dupont"};
    QTest::newRow("option mise") << 1 << false << QStringList{k7, k7, k7, k7};
    QTest::newRow("sur mesure") << 1 << true << QStringList{"Jean Dupont", "Jean Dupont"};
}

// The support line under every block when asked for; the user's name under the lower ones
// otherwise (a sleeve of films picked by hand has no tape to describe). The colourised copy.
void TestJaqMultiDessin::cassetteLigneDuBas()
{
    QFETCH(int, infos);
    QFETCH(bool, perso);
    QFETCH(QStringList, attendu);
    EtatJaqMulti e = etat(4);
    e.couleurs[SlotJaqMulti::InfosSupport] = infos;
    e.bPerso = perso;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteTri(s, base(), e, true);
    QStringList bas;
    for (const OperationDessin &op : DeCouleur(s.du(Genre::Texte), Couleur(SlotJaqMulti::Utilisateur)))
        bas << op.texte;
    QCOMPARE(bas, attendu);
    QVERIFY(s.textes().contains(QStringLiteral("Drame colorisé")));
    QVERIFY(s.textes().contains(QStringLiteral("Science-fiction en couleurs")));
}

void TestJaqMultiDessin::plusieurs_data()
{
    QTest::addColumn<int>("boitier");
    QTest::addColumn<int>("films");
    QTest::addColumn<QList<double>>("format"); // W, H, S (mm), F, T, P, Wb, Hb
    const QList<QList<double>> formats{{272, 182, 13, 8200, 100, 1500, 1200, 1400},
                                       {266, 183, 6, 7700, 100, 1500, 1200, 1400},
                                       {268, 148, 10, 8000, 20, 1200, 1000, 1100},
                                       {264, 147, 6, 7600, 20, 1200, 1000, 1100}};
    LignesParFormat(formats, {5, 12});
}

// The sheet and its folds, the captions of both covers, each film's poster and title in its
// row (film 7 beside film 1), and the caption along the spine.
void TestJaqMultiDessin::plusieurs()
{
    QFETCH(int, boitier);
    QFETCH(int, films);
    QFETCH(QList<double>, format);
    const EtatJaqMulti e = etat(films, boitier);
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteBrMulti(s, base(), e, true);
    const double w = mm(format[0]), h = mm(format[1]), st = mm(format[2]);
    const auto cadres = s.du(Genre::Rectangle);
    QCOMPARE(cadres.size(), 2);
    QVERIFY(Proche(cadres[0].twips.right(), w) && Proche(cadres[0].twips.bottom(), h));
    QCOMPARE(cadres[1].couleur, Couleur(0));
    QVERIFY(Proche(cadres[1].twips.left(), w / 2 - st / 2) && Proche(cadres[1].twips.right(), w / 2 + st / 2));

    const auto legendes = DeCouleur(s.du(Genre::Texte), Couleur(1)) + DeCouleur(s.du(Genre::Texte), Couleur(3));
    QCOMPARE(legendes.size(), 2);
    QCOMPARE(legendes[0].texte, QStringLiteral("DVD n°12 (multi-titres)"));
    QCOMPARE(legendes[1].twips.left() - legendes[0].twips.left(), format[3]);
    QCOMPARE(legendes[0].twips.top(), legendes[1].twips.top());

    // Posters: one per film, each in its row's box.
    const auto images = s.du(Genre::Image);
    QCOMPARE(images.size(), films);
    const double wb = format[6], hb = format[7];
    for (int i = 1; i <= films; ++i) {
        const bool avant = i <= 6;
        const double x0 = avant ? format[3] : 100;
        const double y0 = std::nearbyint((avant ? i : i - 6) * format[5] + format[4] - format[5]);
        const QRectF boite(x0 + 100, y0 + 800, wb + 200, hb + 200);
        const QRectF a = images[i - 1].twips;
        QVERIFY2(boite.contains(a.adjusted(1, 1, -1, -1)), qPrintable(images[i - 1].enClair()));
        QVERIFY(Proche(a.center().x(), boite.center().x(), 1) && Proche(a.center().y(), boite.center().y(), 1));
    }
    const auto titresAvant = DeCouleur(s.du(Genre::Texte), Couleur(9));
    const auto titresDos = DeCouleur(s.du(Genre::Texte), Couleur(6));
    QCOMPARE(titresAvant.size(), std::min(films, 6));
    QCOMPARE(titresDos.size(), std::max(films - 6, 0));
    if (films == 12)
        QCOMPARE(images[6].twips.center().y(), images[0].twips.center().y());

    const auto tournes = Tournes(s);
    QCOMPARE(tournes.size(), 1);
    QCOMPARE(tournes[0].couleur, Couleur(5));
    QCOMPARE(tournes[0].texte, QStringLiteral("DVD n°12 (multi-titres)"));
    QVERIFY(Proche(tournes[0].twips.top(), h - 700 + 250 * 1.2, 1));
}

// Titles cut at 38 characters, the directors' heading, the year taken out, the caption of a
// custom sleeve, the back column 50 twips from the edge in the preview.
void TestJaqMultiDessin::plusieursTitresEtLegende()
{
    const QString long38 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJK");
    const QString long39 = long38 + QLatin1Char('L');
    QCOMPARE(long38.size(), 38);
    m_base->film(long38, {{"annee", QStringLiteral("2001")}});
    m_base->film(long39, {{"annee", QStringLiteral("2002")}});
    EtatJaqMulti e = etat(7);
    e.titres[4] = long38;
    e.titres[5] = long39;
    e.sansAnnee = true;
    e.bPerso = true;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteBrMulti(s, base(), e, false);
    const QStringList t = s.textes();
    QVERIFY(t.contains(long38));
    QVERIFY(t.contains(long39.left(37) + QStringLiteral("...")));
    QVERIFY(t.contains(QStringLiteral("TRAIN DE NUIT")));
    QVERIFY(t.contains(QStringLiteral("Réalisateurs : ")));
    QVERIFY(t.contains(QStringLiteral("Réalisateur : ")));
    QCOMPARE(t.count(QStringLiteral("DVD multi-titres")), 3);
    const OperationDessin *dos = nullptr;
    const QList<OperationDessin> images = s.du(Genre::Image);
    for (const OperationDessin &op : images)
        if (op.twips.left() < 1000)
            dos = &op;
    QVERIFY(dos);
    QVERIFY(dos->twips.left() >= 50 + 0.3 * 100 && dos->twips.left() < 50 + 0.3 * 1500);
}

void TestJaqMultiDessin::filmAbsentSansDonneesDuPrecedent_data()
{
    QTest::addColumn<int>("sorte"); // 0 disc of 3 or 4, 1 tape, 2 many films
    QTest::newRow("disque") << 0;
    QTest::newRow("cassette") << 1;
    QTest::newRow("plusieurs") << 2;
}

// A title the film table does not hold gets nothing: its place stays empty, and no text of
// the film before it is drawn a second time.
void TestJaqMultiDessin::filmAbsentSansDonneesDuPrecedent()
{
    QFETCH(int, sorte);
    EtatJaqMulti e = etat(sorte == 2 ? 5 : 3);
    e.titres[1] = QStringLiteral("INCONNU");
    cvtest::SurfaceEnregistree s;
    Dessine(sorte, s, e);
    const QStringList t = s.textes();
    QVERIFY(!t.join(QLatin1Char('|')).contains(QStringLiteral("INCONNU")));
    QCOMPARE(t.count(QStringLiteral("1958")), 1);
    QCOMPARE(t.count(QStringLiteral("TRAIN DE NUIT (1958)")), sorte == 2 ? 1 : 2);
    // Posters of the films found, and the DVD spine's two logos or the tape's reels.
    QCOMPARE(s.du(Genre::Image).count(), sorte == 0 ? 4 : sorte == 1 ? 3 : 4);
}

void TestJaqMultiDessin::pdf_data()
{
    QTest::addColumn<int>("sorte");
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("disque de 4, Blu-Ray") << 0 << false << QStringList{"TRAIN DE NUIT", "ALIEN", "LES VISITEURS", "Copie - Mono"};
    QTest::newRow("cassette de 4") << 1 << true << QStringList{"TRAIN DE NUIT", "BRAZIL", "Drame colorisé", "Jean Dupont"};
    QTest::newRow("disque de 12") << 2 << false << QStringList{"PLAYTIME", "NOSFERATU", "DVD n°12 (multi-titres)"};
}

// One A4 landscape sheet, its texts read back.
void TestJaqMultiDessin::pdf()
{
    QFETCH(int, sorte);
    QFETCH(bool, noirEtBlanc);
    QFETCH(QStringList, attendus);
    EtatJaqMulti e = etat(sorte == 2 ? 12 : 4, sorte == 0 ? 2 : 0);
    e.imageCentre = ImageCentreJaqMulti(2);
    e.couleurs[SlotJaqMulti::NoirEtBlanc] = noirEtBlanc ? 1 : 0;
    const QString fichier = m_dir.filePath(QStringLiteral("jaquette%1.pdf").arg(sorte));
    const ResultatImpression r = ImprimeSurPapier(QString(), QStringLiteral("Jaquette"), true, noirEtBlanc, fichier, [&](Surface &s) { Dessine(sorte, s, e); });
    QVERIFY2(r.reussi, qPrintable(r.erreur));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {fichier});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        QSKIP("pdfinfo absent");
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(i.contains(QStringLiteral("Pages:           1")), qPrintable(i));
    QVERIFY2(i.contains(QRegularExpression(QStringLiteral("Page size: +84[12](\\.[0-9]+)? x 595(\\.[0-9]+)? pts \\(A4\\)"))), qPrintable(i));
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fichier, QStringLiteral("-")});
    QVERIFY(texte.waitForFinished(30000));
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    for (const QString &a : attendus)
        QVERIFY2(contenu.contains(a), qPrintable(a + QStringLiteral(" / ") + contenu.left(2000)));
    const QString garde = qEnvironmentVariable("CV_GARDE_JAQUETTES");
    if (!garde.isEmpty())
        QFile::copy(fichier, garde + QStringLiteral("/jaquette%1.pdf").arg(sorte));
}

CV_TEST_MAIN(TestJaqMultiDessin)
#include "tst_jaqmultidessin.moc"

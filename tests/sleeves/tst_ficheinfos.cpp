// The tape information sheet of one film on the recording surface: the label positions of
// both Avery sheets, the card's frame, support line, poster, title fitting and record lines,
// the summary's six lines on screen and seven on paper, and the title strip.
#include "FicheInfos.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

constexpr double Cm = 14400.0 / 25.4; // twips

// The common film of the one-film tests. Each test takes a fresh copy and overwrites only what its
// row varies, so a value changed here moves the expectations of several tests at once.
DonneesInfos Film()
{
    DonneesInfos d;
    // Slots 0 to 8 get nine different colours, 0x10 up to 0x90. Slot 1 is 0x20 and slot 3 is 0x40,
    // so text or a line drawn with a neighbour's colour fails its comparison.
    for (int i = 0; i <= 8; ++i)
        d.options[size_t(i)] = 0x000010 * (i + 1);
    d.options[SlotsInfos::Affichette] = 1;
    d.titre = QStringLiteral("LES TONTONS FLINGUEURS");
    d.genre = QStringLiteral("Comédie");
    d.pays = QStringLiteral("FRA");
    d.annee = QStringLiteral("1963");
    d.duree = QStringLiteral("105");
    d.realisateurs = QStringLiteral("Georges Lautner");
    d.avec = QStringLiteral("Lino Ventura, Bernard Blier");
    d.resume = QStringLiteral("Un truand rangé hérite d'une affaire.");
    // The poster is taller than wide, two to three. Kept in proportion inside 2.5 by 3.5 cm, its
    // height is what limits it: 3.5 cm high gives about 2.33 cm wide.
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkBlue);
    d.affiche = affiche;
    d.infosK7 = QStringLiteral("K7 n°17 - Originale - Pal - VHS - Mono - VL E-240");
    d.numK7 = QStringLiteral("17");
    d.utilisateur = QStringLiteral("Claude");
    return d;
}

// The bound itself is accepted. The default 0.6 is meant for twips, about a thousandth of a
// centimetre, and absorbs rounding; positions compared in centimetres must pass a much smaller
// tolerance.
bool Proche(double a, double b, double t = 0.6) { return std::abs(a - b) <= t; }

// A sheet of n films; film k's colours are 0x0k0k01 + slot, each band's own.
DonneesInfosMulti Films(int n)
{
    DonneesInfosMulti d;
    // Slots 4 to 8 are shared by the whole card, with colours 0x40 to 0x80; none of them has the
    // red or green part that the films' own colours carry.
    for (int i = 4; i <= 8; ++i)
        d.options[size_t(i)] = 0x000010 * i;
    // All four bands are coloured whatever n is. Film 2 owns slots 20 to 23, and slot 23 becomes
    // 0x020200 + 3 + 1 = 0x020204, which names both the band and the slot when a comparison fails.
    for (int k = 1; k <= 4; ++k)
        for (int j = 0; j <= 3; ++j)
            d.options[size_t(10 * k + j)] = 0x010100 * k + j + 1;
    d.options[SlotsInfosMulti::Affichettes] = 1;
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkBlue);
    // Four titles are held here, so n must stay between 0 and 4.
    const char *titres[] = {"LES TONTONS FLINGUEURS", "LE CERCLE ROUGE", "ALIEN", "LA GRANDE VADROUILLE"};
    for (int k = 0; k < n; ++k) {
        // Here k counts from 0 while the colour slots count bands from 1: the film drawn in band 1
        // has the year 1960, the duration 100 and "Réalisateur0".
        FilmInfos f;
        f.titre = QString::fromLatin1(titres[k]);
        f.genre = QStringLiteral("Comédie");
        f.pays = QStringLiteral("FRA");
        f.annee = QStringLiteral("196%1").arg(k);
        f.duree = QStringLiteral("10%1").arg(k);
        f.realisateurs = QStringLiteral("Réalisateur%1").arg(k);
        // The cast is long enough to fill every line a band may give it, so the number of lines
        // drawn measures the limit and not the length of the text. It is the same for all films,
        // which lets the tests recognise any band's cast from the first film's.
        f.avec = QStringLiteral("Lino Ventura, Bernard Blier, Francis Blanche, Jean Lefebvre, Claude Rich, Robert Dalban, "
                                "Mireille Darc, Jacques Dumesnil, Pierre Bertin, Sabine Sinjen, Venantino Venantini");
        f.affiche = affiche;
        // The number at the end keeps the technical lines distinct, so a search by text finds the
        // line of one given band.
        f.infosK7 = QStringLiteral("Originale - Pal - Mono - VL %1").arg(k);
        d.films.push_back(f);
    }
    d.numK7 = QStringLiteral("17");
    d.utilisateur = QStringLiteral("Claude");
    return d;
}

} // namespace

// QtTest calls each private slot as a test and runs it once for every row built by the slot of the
// same name ending in _data. A test draws on its own recording surface, then questions the
// recorded operations, whose rectangles are in twips.
class TestFicheInfos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void etiquettes_data();
    void etiquettes();
    void fiche_data();
    void fiche();
    void resume_data();
    void resume();
    void bande_data();
    void bande();
    void ficheMulti_data();
    void ficheMulti();
    void titresMultiNeGrandissentPas();
    void ligneAnneeDansLaFiche_data();
    void ligneAnneeDansLaFiche();
    void bandeMulti_data();
    void bandeMulti();
};

// The margins mg and mh are in millimetres, the expected positions in centimetres: a left margin
// of 2.0 adds 0.2. The information labels go down a column of six before the next column, 7.9 cm
// to the right, with 4.64 cm from one label to the next.
void TestFicheInfos::etiquettes_data()
{
    QTest::addColumn<bool>("infos");
    QTest::addColumn<int>("numero");
    QTest::addColumn<double>("mg");
    QTest::addColumn<double>("mh");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("Infos 1") << true << 1 << 0.0 << 0.0 << QPointF(0, 0);
    // Label 6 is five steps down: 0.3 + 5 * 4.64 = 23.5 cm. Label 7, in the next row, goes back to
    // 0.3 cm and moves right.
    QTest::newRow("Infos 6: bas de la colonne gauche") << true << 6 << 2.0 << 3.0 << QPointF(0.2, 0.3 + 5 * 4.64);
    QTest::newRow("Infos 7: haut de la colonne droite") << true << 7 << 2.0 << 3.0 << QPointF(0.2 + 7.9, 0.3);
    QTest::newRow("Infos 12") << true << 12 << 0.0 << 0.0 << QPointF(7.9, 5 * 4.64);
    // A number below the first label gives the first one rather than a position off the sheet.
    QTest::newRow("Infos 0: la première") << true << 0 << 0.0 << 0.0 << QPointF(0, 0);
    QTest::newRow("Titre 1") << false << 1 << 5.0 << 10.0 << QPointF(0.5, 1.0);
    QTest::newRow("Titre 16") << false << 16 << 0.0 << 4.0 << QPointF(0, 0.4 + 15 * 1.7);
    // The title sheet has a single column of sixteen, 1.7 cm apart; 40 is brought back to 16,
    // which is 15 * 1.7 = 25.5 cm down.
    QTest::newRow("Titre 40: la dernière") << false << 40 << 0.0 << 0.0 << QPointF(0, 15 * 1.7);
}

void TestFicheInfos::etiquettes()
{
    QFETCH(bool, infos);
    QFETCH(int, numero);
    QFETCH(double, mg);
    QFETCH(double, mh);
    QFETCH(QPointF, position);
    // Both functions answer in centimetres, hence the tolerance of 1e-9: the default 0.6 would
    // accept a label six millimetres out of place.
    const QPointF p = infos ? PositionEtiquetteInfos(numero, mg, mh) : PositionEtiquetteTitre(numero, mg, mh);
    QVERIFY2(Proche(p.x(), position.x(), 1e-9) && Proche(p.y(), position.y(), 1e-9),
             qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

// The origin is the label's corner in centimetres. Only the row without a frame moves it, to the
// second label of the right column, so that row alone proves that the poster and the texts follow
// the origin.
void TestFicheInfos::fiche_data()
{
    QTest::addColumn<bool>("cadre");
    QTest::addColumn<bool>("affichette");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QPointF>("origine"); // cm
    QTest::newRow("papier ordinaire, avec affichette") << true << true << "LES TONTONS FLINGUEURS" << QPointF(0, 0);
    QTest::newRow("étiquette 8: sans cadre") << false << true << "LES TONTONS FLINGUEURS" << QPointF(7.9, 4.64);
    QTest::newRow("sans affichette") << true << false << "LES TONTONS FLINGUEURS" << QPointF(0, 0);
    QTest::newRow("titre très long réduit")
        << true << true << "IL ETAIT UNE FOIS LA REVOLUTION DANS L'OUEST SAUVAGE DES ETATS-UNIS D'AMERIQUE" << QPointF(0, 0);
}

void TestFicheInfos::fiche()
{
    QFETCH(bool, cadre);
    QFETCH(bool, affichette);
    QFETCH(QString, titre);
    QFETCH(QPointF, origine);
    DonneesInfos d = Film();
    d.impression = true;
    d.cadreFiche = cadre;
    d.origineFiche = origine;
    d.options[SlotsInfos::Affichette] = affichette ? 1 : 0;
    d.titre = titre;
    SurfaceEnregistree s;
    DessineFiche(s, d);
    // The origin is brought to twips once; the checks below add it to distances measured from the
    // card's corner.
    const double x0 = origine.x() * Cm, y0 = origine.y() * Cm;
    const QList<OperationDessin> cadres = s.du(Genre::Rectangle);
    // The frame and the support line go together: with the frame off, neither a rectangle nor a
    // line may be recorded.
    QCOMPARE(cadres.size(), cadre ? 1 : 0);
    if (cadre) {
        // The frame is 4.62 cm high, slightly less than the 4.64 cm from one label to the next, so
        // that consecutive cards do not overlap.
        QVERIFY(Proche(cadres[0].twips.width(), 7.62 * Cm) && Proche(cadres[0].twips.height(), 4.62 * Cm));
        QCOMPARE(cadres[0].couleur, Surface::couleurWindows(d.options[0]));
        const OperationDessin ligne = s.du(Genre::Ligne).first();
        // The line is expected at 4.32 cm, about 2449 twips, with no origin added: this holds
        // because the rows with a frame all start at (0, 0). A framed row placed elsewhere would
        // need y0 here.
        QVERIFY(Proche(ligne.twips.top(), (4.62 - 0.3) * Cm));
        QCOMPARE(ligne.couleur, Surface::couleurWindows(d.options[1]));
    } else {
        QVERIFY(s.du(Genre::Ligne).isEmpty());
    }
    // The poster: 2.5 cm wide at most, 0.2 cm from the left, centred on the label's height.
    const QList<OperationDessin> images = s.du(Genre::Image);
    // Left edge of the record's column, counted from the card's edge: 0.3 cm when there is no
    // poster to pass.
    double gauche = 0.3 * Cm;
    if (affichette) {
        QCOMPARE(images.size(), 1);
        const QRectF a = images[0].twips;
        // The one twip of slack covers the rounding of the scaled size.
        QVERIFY(a.width() <= 2.5 * Cm + 1 && a.height() <= 3.5 * Cm + 1);
        QVERIFY(Proche(a.left(), x0 + 0.2 * Cm, 1));
        QVERIFY(Proche(a.center().y(), y0 + 4.64 / 2 * Cm, 1));
        // The column follows the poster's recorded width, not its 2.5 cm limit: 0.2 cm before the
        // poster and 0.2 cm after it. A poster 2.33 cm wide puts the text at 2.73 cm.
        gauche = a.width() + 0.4 * Cm;
    } else {
        QVERIFY(images.isEmpty());
    }
    const OperationDessin *t = s.texte(titre);
    // A failed QVERIFY leaves the test function, so the pointer is read below only when the title
    // was found.
    QVERIFY(t != nullptr);
    // This is what makes the very long title shrink: one line no wider than the card and no higher
    // than 0.4 cm, about 227 twips.
    QVERIFY(t->twips.width() <= 7.62 * Cm && t->twips.height() <= 0.4 * Cm + 0.5);
    // The title is centred on the whole card, poster or not, unlike the sheet of several films,
    // where it is centred over the text column.
    QVERIFY(Proche(t->twips.center().x(), x0 + 7.62 / 2 * Cm, 1));
    QVERIFY(Proche(t->twips.top(), y0 + 0.1 * Cm, 1));
    QCOMPARE(t->couleur, Surface::couleurWindows(d.options[3]));
    // The record starts at the column and 0.6 cm down.
    const OperationDessin *genre = s.texte(QStringLiteral("Genre : "));
    QVERIFY(genre != nullptr);
    QVERIFY(Proche(genre->twips.left(), x0 + gauche, 1));
    QVERIFY(Proche(genre->twips.top(), y0 + 0.6 * Cm, 1));
    // The film's genre is only "Comédie"; the words "en couleurs" are added by the drawing, in the
    // same text operation.
    QVERIFY(s.texte(QStringLiteral("Comédie en couleurs")) != nullptr);
    // The film carries no other title than the main one, so this caption must be left out
    // altogether and not written with an empty value.
    QVERIFY(s.texte(QStringLiteral("Titre Vo : ")) == nullptr);
    // "Musique : " ends where "Réalisateur : " ends.
    QVERIFY(Proche(s.texte(QStringLiteral("Musique : "))->twips.right(), s.texte(QStringLiteral("Réalisateur : "))->twips.right(), 1));
    // Everything inside the card.
    for (const OperationDessin &op : s.du(Genre::Texte))
        QVERIFY2(op.twips.right() <= x0 + 7.62 * Cm + 1 && op.twips.bottom() <= y0 + 4.64 * Cm, qPrintable(op.enClair()));
    // The support strip text centred in the bottom 0.3 cm.
    const OperationDessin *support = s.texte(d.infosK7);
    QVERIFY(support != nullptr);
    QVERIFY(Proche(support->twips.center().x(), x0 + 7.62 / 2 * Cm, 1));
    // The text may not rise above the support line, 4.32 cm down the card, apart from one twip of
    // rounding.
    QVERIFY(support->twips.top() >= y0 + (4.62 - 0.3) * Cm - 1);
}

// One word fills one line, so nine words overflow both limits. The preview stops at six with no
// mark, paper stops at seven and marks the cut; exactly seven words on paper lose nothing and so
// get no dots.
void TestFicheInfos::resume_data()
{
    QTest::addColumn<bool>("impression");
    QTest::addColumn<int>("mots");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<bool>("points");
    QTest::newRow("aperçu: six lignes") << false << 9 << 6 << false;
    QTest::newRow("papier: sept, la dernière suivie de ...") << true << 9 << 7 << true;
    QTest::newRow("papier: sept tout juste, sans ...") << true << 7 << 7 << false;
}

void TestFicheInfos::resume()
{
    QFETCH(bool, impression);
    QFETCH(int, mots);
    QFETCH(int, lignes);
    QFETCH(bool, points);
    DonneesInfos d = Film();
    d.impression = impression;
    // Without the poster the column has its full width, and the words are sized for that width.
    d.options[SlotsInfos::Affichette] = 0;
    QStringList liste;
    // Each word has 32 characters: "Mot", one digit and 28 times the letter m. Two do not fit side
    // by side, and the digit keeps them distinct; from ten words on, the length would change.
    for (int i = 0; i < mots; ++i)
        liste.append(QStringLiteral("Mot%1%2").arg(i).arg(QString(28, QLatin1Char('m'))));
    d.resume = liste.join(QLatin1Char(' '));
    SurfaceEnregistree s;
    DessineFiche(s, d);
    QStringList ecrites;
    // Summary lines are known by their first letters. A line holding two words would count once,
    // so the expected totals also prove that each word has its own line.
    for (const OperationDessin &op : s.du(Genre::Texte))
        if (op.texte.startsWith(QLatin1String("Mot")))
            ecrites.append(op.texte);
    // The count comes first: it ends the test when nothing was written, before last() is called on
    // an empty list.
    QCOMPARE(ecrites.size(), lignes);
    QCOMPARE(ecrites.last().endsWith(QLatin1String("...")), points);
}

// The number and the user appear together, then each without the other, so neither can depend on
// the other being drawn.
void TestFicheInfos::bande_data()
{
    QTest::addColumn<bool>("impression");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<bool>("utilisateur");
    QTest::newRow("papier, numéro et utilisateur") << true << "LES TONTONS FLINGUEURS" << true << true;
    QTest::newRow("aperçu") << false << "LES TONTONS FLINGUEURS" << true << false;
    QTest::newRow("titre très long")
        << true << "IL ETAIT UNE FOIS LA REVOLUTION DANS L'OUEST SAUVAGE DES ETATS-UNIS D'AMERIQUE DU NORD" << false << true;
}

void TestFicheInfos::bande()
{
    QFETCH(bool, impression);
    QFETCH(QString, titre);
    QFETCH(bool, numero);
    QFETCH(bool, utilisateur);
    DonneesInfos d = Film();
    d.impression = impression;
    d.titre = titre;
    // The strip starts 9 cm down the page, so a vertical position that forgets the origin is far
    // off.
    d.origineBande = QPointF(0, 9);
    d.options[SlotsInfos::Numero] = numero ? 1 : 0;
    d.options[SlotsInfos::Utilisateur] = utilisateur ? 1 : 0;
    // The preview has its own strip size. The dimensions are passed to the drawing as well, and
    // each expectation below is computed from the same w and h.
    const double w = impression ? LargeurBande : LargeurBandeApercu;
    const double h = impression ? HauteurBande : HauteurBandeApercu;
    SurfaceEnregistree s;
    DessineBande(s, d, w, h);
    const OperationDessin cadre = s.du(Genre::Rectangle).first();
    QVERIFY(Proche(cadre.twips.top(), 9 * Cm) && Proche(cadre.twips.width(), w * Cm) && Proche(cadre.twips.height(), h * Cm));
    const OperationDessin *t = s.texte(titre);
    // The size is a ceiling, 24 on paper and 12 in the preview; the long title has to go lower to
    // respect the width that follows.
    QVERIFY(t->taille <= (impression ? 24 : 12));
    // A margin of 0.1 cm is kept on each side, hence the 0.2 cm taken from both dimensions.
    QVERIFY(t->twips.width() <= (w - 0.2) * Cm + 0.5 && t->twips.height() <= (h - 0.2) * Cm + 0.5);
    QVERIFY(Proche(t->twips.center().x(), w / 2 * Cm, 1) && Proche(t->twips.center().y(), (9 + h / 2) * Cm, 1));
    const OperationDessin *n = s.texte(QStringLiteral("K7 n°17"));
    // The lookup gives null for a text that was not drawn, so one comparison covers both cases:
    // present when the option is on, absent when it is off.
    QCOMPARE(n != nullptr, numero);
    if (n) {
        QVERIFY(Proche(n->twips.left(), 0.1 * Cm, 1));
        // The number sits at the bottom left, 0.1 cm from the side and 0.05 cm above the lower
        // edge.
        QVERIFY(Proche(n->twips.bottom(), (9 + h - 0.05) * Cm, 1));
        QCOMPARE(n->taille, impression ? 8.0 : 6.0);
    }
    const OperationDessin *u = s.texte(QStringLiteral("Claude"));
    QCOMPARE(u != nullptr, utilisateur);
    if (u)
        QVERIFY(Proche(u->twips.right(), (w - 0.1) * Cm, 1));
}

// A band gets lower as films are added, and lines are given up for it: with three films the genre
// goes, with four the directors too, and the cast falls from three lines to one. Without posters
// the year moves up beside the directors, which gives three films a second line of cast.
void TestFicheInfos::ficheMulti_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<bool>("affichettes");
    QTest::addColumn<bool>("genre");
    QTest::addColumn<bool>("realisateur");
    QTest::addColumn<bool>("anneeALaColonne");
    QTest::addColumn<int>("lignesAvec");
    QTest::addColumn<double>("hauteurAffiche"); // cm
    QTest::newRow("deux films, affichettes") << 2 << true << true << true << true << 3 << 2.0;
    // The poster height of 0.0 is never read in the rows without posters.
    QTest::newRow("deux films, sans affichettes") << 2 << false << true << true << false << 3 << 0.0;
    QTest::newRow("trois films, affichettes") << 3 << true << false << true << true << 1 << 1.5;
    QTest::newRow("trois films, sans affichettes: deux lignes d'acteurs") << 3 << false << false << true << false << 2 << 0.0;
    QTest::newRow("quatre films") << 4 << true << false << false << true << 1 << 1.0;
}

void TestFicheInfos::ficheMulti()
{
    QFETCH(int, films);
    QFETCH(bool, affichettes);
    QFETCH(bool, genre);
    QFETCH(bool, realisateur);
    QFETCH(bool, anneeALaColonne);
    QFETCH(int, lignesAvec);
    QFETCH(double, hauteurAffiche);
    DonneesInfosMulti d = Films(films);
    d.options[SlotsInfosMulti::Affichettes] = affichettes ? 1 : 0;
    SurfaceEnregistree s;
    DessineFicheMulti(s, d);
    // The bands share the label's full height equally: 2.32 cm for two films, about 1.55 for three
    // and 1.16 for four.
    const double bande = 4.64 / films * Cm;
    // The frame of the whole card, and a line between each two bands.
    const QList<OperationDessin> cadres = s.du(Genre::Rectangle);
    QCOMPARE(cadres.size(), 1);
    QVERIFY(Proche(cadres[0].twips.width(), 7.62 * Cm) && Proche(cadres[0].twips.height(), 4.64 * Cm));
    QCOMPARE(cadres[0].couleur, Surface::couleurWindows(d.options[SlotsInfosMulti::CadreFiche]));
    const QList<OperationDessin> lignes = s.du(Genre::Ligne);
    QCOMPARE(lignes.size(), films - 1);
    for (int j = 1; j < films; ++j) {
        // Line j - 1 is compared with the lower edge of band j, so the separations must be
        // recorded from top to bottom.
        QVERIFY2(Proche(lignes[j - 1].twips.top(), j * bande, 1), qPrintable(lignes[j - 1].enClair()));
        QCOMPARE(lignes[j - 1].couleur, Surface::couleurWindows(d.options[SlotsInfosMulti::Separation]));
    }
    const QList<OperationDessin> images = s.du(Genre::Image);
    QCOMPARE(images.size(), affichettes ? films : 0);
    const QStringList textes = s.textes();
    for (int k = 1; k <= films; ++k) {
        const FilmInfos &f = d.films[size_t(k - 1)];
        const double haut = (k - 1) * bande;
        // Without a poster the column starts at 0.2 cm here, not at the 0.3 cm of the one-film
        // sheet.
        double gauche = 0.2 * Cm;
        if (affichettes) {
            const QRectF a = images[k - 1].twips;
            // The height is exact and the width only bounded: in a band of two films, a poster 2.0
            // cm high kept in proportion is about 1.33 cm wide.
            QVERIFY(a.width() <= 1.5 * Cm + 1 && Proche(a.height(), hauteurAffiche * Cm, 1));
            QVERIFY(Proche(a.left(), 0.2 * Cm, 1) && Proche(a.center().y(), haut + bande / 2, 1));
            gauche = 0.2 * Cm + a.width() + 0.2 * Cm;
        }
        // The title centred over the text column, 0.05 cm under the band's top, in its band's colour.
        const OperationDessin *t = s.texte(f.titre);
        QVERIFY(t != nullptr);
        QVERIFY(Proche(t->twips.top(), haut + 0.05 * Cm, 1));
        // Centre of the space between the column and the card's right edge; without a poster it is
        // (0.2 + 7.62) / 2 = 3.91 cm, slightly right of the card's own centre.
        QVERIFY(Proche(t->twips.center().x(), (gauche + 7.62 * Cm) / 2, 1));
        QVERIFY(t->twips.height() <= 0.4 * Cm + 0.5);
        QCOMPARE(t->couleur, Surface::couleurWindows(d.options[size_t(10 * k)]));
        // The two spaces at the end belong to the text drawn. All films share this genre, so the
        // check tells whether the line is on the sheet, not in which band.
        QCOMPARE(textes.contains(QStringLiteral("Comédie en couleurs  ")), genre);
        QCOMPARE(s.texte(QStringLiteral("Réalisateur%1   ").arg(k - 1)) != nullptr, realisateur);
        // "Année : " at the column, or after the directors on their line.
        const auto annees = [&] {
            QList<OperationDessin> a;
            for (const OperationDessin &op : s.du(Genre::Texte))
                if (op.texte == QStringLiteral("Année : "))
                    a << op;
            return a;
        }();
        // Both outcomes are tested: at the column's left edge when the year has its own line,
        // anywhere else when it follows the directors.
        QCOMPARE(Proche(annees[k - 1].twips.left(), gauche, 1), anneeALaColonne);
        QCOMPARE(annees[k - 1].couleur, Surface::couleurWindows(d.options[size_t(10 * k + 1)]));
        // The technical line: its bottom 0.05 cm above the band's lower edge, within the column.
        const OperationDessin *infos = s.texte(f.infosK7);
        QVERIFY(infos != nullptr);
        // Measured from the lower edge of the band: for the first of two films, 2.32 - 0.05 = 2.27
        // cm.
        QVERIFY(Proche(infos->twips.bottom(), k * bande - 0.05 * Cm, 1));
        QVERIFY(infos->twips.left() >= gauche - 1 && infos->twips.right() <= 7.62 * Cm + 1);
        QCOMPARE(infos->couleur, Surface::couleurWindows(d.options[SlotsInfosMulti::Support]));
    }
    // The cast: one caption per film, the lines the count of films allows.
    int avec = 0, lignesDistribution = 0;
    // A text counts as cast when it is a piece of the full cast. Blank texts are set aside first,
    // because an empty string is contained in any string.
    for (const OperationDessin &op : s.du(Genre::Texte)) {
        if (op.texte == QLatin1String("Avec : "))
            ++avec;
        else if (!op.texte.trimmed().isEmpty() && d.films[0].avec.contains(op.texte))
            ++lignesDistribution;
    }
    QCOMPARE(avec, films);
    // Two films with three lines each give six; the total would hide a line moved from one band to
    // another.
    QCOMPARE(lignesDistribution, films * lignesAvec);
    for (const OperationDessin &op : s.du(Genre::Texte))
        QVERIFY2(op.twips.right() <= 7.62 * Cm + 1, qPrintable(op.enClair()));
}

// Each film starts from the size the title above ended with.
void TestFicheInfos::titresMultiNeGrandissentPas()
{
    DonneesInfosMulti d = Films(3);
    // Only the first title is long. The two below are short enough to be larger on their own,
    // which is what the test forbids.
    d.films[0].titre = QStringLiteral("IL ETAIT UNE FOIS LA REVOLUTION DANS L'OUEST SAUVAGE");
    SurfaceEnregistree s;
    DessineFicheMulti(s, d);
    const double premier = s.texte(d.films[0].titre)->taille;
    // The first title must really have been reduced, or the two comparisons below would prove
    // nothing.
    QVERIFY(premier < 10);
    QVERIFY(s.texte(d.films[1].titre)->taille <= premier);
    QVERIFY(s.texte(d.films[2].titre)->taille <= premier);
}

// Without posters the year, the country and the duration follow the directors on their line
// while the line fits in the card; a line that would run past its edge starts at the column
// (a three-film band then keeps one line of cast, as with posters), every text in its band.
void TestFicheInfos::ligneAnneeDansLaFiche_data()
{
    // The director's name alone decides the layout. With two films the cast keeps three lines in
    // both cases; with three, the year's own line costs one of the two lines of cast.
    QTest::addColumn<int>("films");
    QTest::addColumn<QString>("realisateurs");
    QTest::addColumn<bool>("anneeALaColonne");
    QTest::addColumn<int>("lignesAvec");
    QTest::newRow("deux films, réalisateur court") << 2 << "Luc Besson" << false << 3;
    QTest::newRow("deux films, deux réalisateurs") << 2 << "Jean-Pierre Jeunet et Marc Caro" << true << 3;
    QTest::newRow("trois films, réalisateur court") << 3 << "Luc Besson" << false << 2;
    QTest::newRow("trois films, deux réalisateurs") << 3 << "Jean-Pierre Jeunet et Marc Caro" << true << 1;
}

void TestFicheInfos::ligneAnneeDansLaFiche()
{
    QFETCH(int, films);
    QFETCH(QString, realisateurs);
    QFETCH(bool, anneeALaColonne);
    QFETCH(int, lignesAvec);
    DonneesInfosMulti d = Films(films);
    d.options[SlotsInfosMulti::Affichettes] = 0;
    // Every film gets the same directors, year, country and duration, so all bands take the same
    // layout and one expectation serves them all.
    for (FilmInfos &f : d.films) {
        f.realisateurs = realisateurs;
        f.annee = QStringLiteral("1991");
        f.pays = QStringLiteral("FRA");
        f.duree = QStringLiteral("91");
    }
    SurfaceEnregistree s;
    DessineFicheMulti(s, d);
    const double bande = 4.64 / films * Cm;
    QList<OperationDessin> annees, mn;
    int lignesDistribution = 0;
    // One pass checks the right edge of every text and sorts out the three kinds counted below.
    for (const OperationDessin &op : s.du(Genre::Texte)) {
        QVERIFY2(op.twips.right() <= 7.62 * Cm + 1, qPrintable(op.enClair()));
        if (op.texte == QStringLiteral("Année : "))
            annees << op;
        else if (op.texte == QLatin1String(" mn"))
            mn << op;
        else if (!op.texte.trimmed().isEmpty() && d.films[0].avec.contains(op.texte))
            ++lignesDistribution;
    }
    QCOMPARE(annees.size(), films);
    // The unit closes the line of the year, the country and the duration; one per film shows that
    // the line was written to its end.
    QCOMPARE(mn.size(), films);
    QCOMPARE(lignesDistribution, films * lignesAvec);
    for (int k = 1; k <= films; ++k) {
        // With the posters off the column is at 0.2 cm in every band.
        QCOMPARE(Proche(annees[k - 1].twips.left(), 0.2 * Cm, 1), anneeALaColonne);
        // The lines of a band stay above its technical line.
        const OperationDessin *infos = s.texte(d.films[size_t(k - 1)].infosK7);
        QVERIFY(infos != nullptr);
        for (const OperationDessin &op : s.du(Genre::Texte)) {
            if (op.texte.trimmed().isEmpty() || &op == infos || op.texte == d.films[size_t(k - 1)].infosK7)
                continue;
            // A text belongs to the band its top falls in: for the second of three films, from
            // about 1.55 to 3.09 cm. It must then end above that band's technical line, within one
            // twip.
            if (op.twips.top() >= (k - 1) * bande - 1 && op.twips.top() < k * bande)
                QVERIFY2(op.twips.bottom() <= infos->twips.top() + 1, qPrintable(op.enClair() + " / " + infos->enClair()));
        }
    }
}

// The frame is drawn in one row only; the two others check that the strip does without it, on a
// label and in the preview.
void TestFicheInfos::bandeMulti_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<bool>("impression");
    QTest::addColumn<bool>("cadre");
    QTest::newRow("deux films sur papier") << 2 << true << true;
    QTest::newRow("quatre films sur étiquette") << 4 << true << false;
    QTest::newRow("trois films, aperçu") << 3 << false << false;
}

void TestFicheInfos::bandeMulti()
{
    QFETCH(int, films);
    QFETCH(bool, impression);
    QFETCH(bool, cadre);
    DonneesInfosMulti d = Films(films);
    d.impression = impression;
    d.cadreBande = cadre;
    d.origineBande = QPointF(0, 9);
    d.options[SlotsInfosMulti::Numero] = 1;
    d.options[SlotsInfosMulti::Utilisateur] = 1;
    const double w = impression ? LargeurBande : LargeurBandeApercu;
    const double h = impression ? HauteurBande : HauteurBandeApercu;
    SurfaceEnregistree s;
    DessineBandeMulti(s, d, w, h);
    const QList<OperationDessin> cadres = s.du(Genre::Rectangle);
    QCOMPARE(cadres.size(), cadre ? 1 : 0);
    if (cadre)
        QVERIFY(Proche(cadres[0].twips.top(), 9 * Cm) && Proche(cadres[0].twips.height(), h * Cm));
    // The strip's height is shared equally between the titles, so the room for each depends on
    // both the output and the number of films.
    const double bande = h / films * Cm;
    for (int k = 1; k <= films; ++k) {
        const OperationDessin *t = s.texte(d.films[size_t(k - 1)].titre);
        QVERIFY(t != nullptr);
        QVERIFY(t->taille <= (impression ? 24 : 12));
        // The origin and the 0.05 cm margin come first, then one band for each film above. The
        // same margin below explains the 0.1 cm taken from the title's height.
        QVERIFY(Proche(t->twips.top(), (9 + 0.05) * Cm + (k - 1) * bande, 1));
        QVERIFY(t->twips.height() <= bande - 0.1 * Cm + 0.5);
        QVERIFY(Proche(t->twips.center().x(), w / 2 * Cm, 1));
        // On the strip a title takes the fourth colour of its film, slot 23 for film 2, and not
        // slot 20, which colours its title on the sheet.
        QCOMPARE(t->couleur, Surface::couleurWindows(d.options[size_t(10 * k + 3)]));
    }
    const OperationDessin *n = s.texte(QStringLiteral("K7 n°17"));
    QVERIFY(n != nullptr);
    QVERIFY(Proche(n->twips.left(), 0.1 * Cm, 1) && Proche(n->twips.bottom(), (9 + h - 0.05) * Cm, 1));
    QCOMPARE(n->couleur, Surface::couleurWindows(d.options[SlotsInfosMulti::Support]));
    const OperationDessin *u = s.texte(QStringLiteral("Claude"));
    QVERIFY(u != nullptr && Proche(u->twips.right(), (w - 0.1) * Cm, 1));
    // The user's name has a slot of its own, whereas the number shares the colour of the support
    // texts.
    QCOMPARE(u->couleur, Surface::couleurWindows(d.options[SlotsInfosMulti::UtilisateurBande]));
}

// The class is declared in this source file, so the output of Qt's moc has to be included after
// it.
CV_TEST_MAIN(TestFicheInfos)
#include "tst_ficheinfos.moc"

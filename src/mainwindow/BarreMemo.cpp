#include "BarreMemo.h"

#include "Ctl.h"
#include "Dessin.h"
#include "EnLigne.h"
#include "Form.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "FormeFenetre.h"
#include "Francais.h"
#include "Notifications.h"
#include "Panneaux.h"
#include "Forms.h"
#include "Reglages.h"
#include "Sauvegarde.h"
#include "Telechargement.h"
#include "Widgets.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <limits>
#include <vector>

using namespace Videotheque;

namespace BarreMemo {

namespace {

constexpr float G = Ecart;
constexpr int NbCadres = 5;
constexpr QRgb Marine = qRgb(0, 0, 128);
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr QRgb GrisFonce = qRgb(64, 64, 64);
constexpr QRgb RougeFonce = qRgb(192, 0, 0);
constexpr QRgb NuitBleue = qRgb(0, 0, 64);

} // namespace

Cadre0 DisposeCadre0(const Mesures &m)
{
    Cadre0 c;
    // An icon at (x, y), its caption o after it and centred on it, its counter one gap after.
    const auto regle = [&](int icone, int image, float x, float y, int libelle, float o, int compteur) {
        const QSizeF ti = m.image(image);
        const QSizeF tl = m.libelle(libelle);
        c.icones[icone] = QRectF(x, y, ti.width(), ti.height());
        const QPointF pl(x + ti.width() + o, y + (ti.height() - tl.height()) / 2);
        c.libelles[libelle] = pl;
        c.compteurs[compteur] = QPointF(pl.x() + tl.width() + G, pl.y());
    };
    const auto dessous = [&](int icone, float s) { return float(c.icones.at(icone).bottom()) + s; };

    // The two text rows keep their design tops; their counters touch them.
    for (const auto &[libelle, haut] : {std::pair{0, 435.f}, std::pair{1, 675.f}}) {
        c.libelles[libelle] = QPointF(70, haut);
        c.compteurs[libelle] = QPointF(70 + m.libelle(libelle).width(), haut);
    }
    regle(0, 23, 120, 675 + float(m.libelle(1).height()) + 4 * G, 2, G, 2); // Total Blu-Ray
    regle(1, 23, 200, dessous(0, G), 3, G, 3);                              // Blu-Ray
    regle(2, 26, 200, dessous(1, G), 4, G, 4);                              // Blu-Ray 4K
    regle(3, 13, 120, dessous(2, 3 * G), 5, G, 5);                          // Total DVD
    regle(23, 13, 200, dessous(3, G), 30, G, 24);                           // DVD
    regle(15, 14, 120, dessous(23, 3 * G), 21, 2 * G, 15);                  // Total DivX
    regle(16, 14, 200, dessous(15, G), 23, G, 17);                          // video files
    regle(17, 28, 200, dessous(16, G), 24, G, 18);                          // video files 4K

    // The right-hand column: every counter lands on the column of the Blu-Ray 3D counter.
    regle(18, 25, 1650, float(c.icones.at(1).top()), 25, G, 19);
    c.compteurs[19].setY(c.compteurs.at(3).y());
    const auto aDroite = [&](int icone, int image, int libelle, int compteur, int voisin, int compteurVoisin,
                             float colonne, float largeurIcone) {
        const float x = colonne - G - float(m.libelle(libelle).width()) - largeurIcone - G;
        regle(icone, image, x, float(c.icones.at(voisin).top()), libelle, G, compteur);
        c.compteurs[compteur].setY(c.compteurs.at(compteurVoisin).y());
    };
    const float colonne = float(c.compteurs.at(19).x());
    const float icone3D = float(c.icones.at(18).width());
    aDroite(19, 27, 26, 20, 2, 4, colonne, icone3D);                                   // Blu-Ray 4K 3D
    regle(20, 24, float(c.icones.at(17).left()), dessous(17, G), 27, G, 21);           // video files HD
    aDroite(21, 31, 28, 22, 17, 18, colonne, icone3D);                                 // 4KLight
    aDroite(22, 30, 29, 23, 23, 24, colonne, icone3D);                                 // DVD copies
    regle(4, 18, 120, float(c.libelles.at(27).y() + m.libelle(27).height()) + 4 * G, 6, G, 6); // DVD HD
    regle(5, 12, 120, dessous(4, G), 7, G, 7);                                         // tapes
    regle(14, 15, 120, dessous(5, G), 20, 2 * G, 14);                                  // video CDs
    // HDLight: from the 4KLight counter with its own icon's width; its counter stays on its caption.
    const float x = float(c.compteurs.at(22).x()) - G - float(m.libelle(31).width()) - float(m.image(29).width()) - G;
    regle(24, 29, x, float(c.icones.at(20).top()), 31, G, 25);
    return c;
}

bool Affichable(int largeurPixels)
{
    return largeurPixels > LargeurMinimale;
}

QString TexteCompteur(int index)
{
    // Every count is 32-bit: a collection past 32,767 films, loans or borrowers shows its number.
    const auto n = [](qint64 v) { return QString::number(v); };
    // The films and the web figures are known at once; the others come with the counts.
    if (Form2::ComptageEnCours() && index != 12 && index != 13)
        return QStringLiteral("…");
    switch (index) {
    case 0: return n(NbFilmsK7DivX);
    case 1: return n(qint64(NbBluRay) + NbDVDHD + NbDVD + NbK7 + NbCDV + NbDivX);
    case 2: return n(NbBluRay);
    case 3: return n(NbBluRaySimple);
    case 4: return n(NbBluRay4K);
    case 5: return n(NbDVD);
    case 6: return n(NbDVDHD);
    case 7: return n(NbK7);
    case 8: return n(NbFilmsBA);
    case 9: return n(NbFilmsMusique);
    case 10: return n(NbPretsEnCours);
    case 11: return n(NbEmprunteurs);
    case 12: return n(NbFilms);
    case 13: return ServeurAccessible ? WebNbFilms : QStringLiteral("Inconnu");
    case 14: return n(NbCDV);
    case 15: return n(NbDivX);
    case 16: return n(NbFilmsVus);
    case 17: return n(NbDivXSD);
    case 18: return n(NbDivX4K);
    case 19: return n(NbBluRay3D);
    case 20: return n(NbBluRay4K3D);
    case 21: return n(NbDivXHD);
    case 22: return n(NbDivX4KLight);
    case 23: return n(NbDVDDoubleFace);
    case 24: return n(NbDVDSimpleFace);
    case 25: return n(NbDivXHDLight);
    default: return {};
    }
}

QString DateEnClair(const QString &date)
{
    const QDate d = DateServeur(date);
    if (!d.isValid())
        return QStringLiteral("Inconnue");
    return Francais::DateEnTitre(d);
}

namespace {

// Captions of the rows, by `lblMemo` index, and the frame (0 to 4) that holds them.
struct Libelle
{
    int index;
    int cadre;
    const char *texte;
};
constexpr Libelle Libelles[] = {
    {0, 0, "Films : "},          {1, 0, "Supports : "},     {2, 0, "Total Blu-Ray:"},
    {3, 0, "Blu-Ray:"},          {4, 0, "4K:"},             {5, 0, "Total DVD:"},
    {6, 0, "DVD HD:"},           {7, 0, "Cassette vidéo:"}, {8, 1, "Bandes annonces : "},
    {9, 1, "Musiques : "},       {10, 2, "Supports en prêt : "}, {11, 2, "Emprunteurs : "},
    {12, 3, ""},                 {13, 3, "Nb de Films : "}, {14, 3, "Dernière sauvegarde"},
    {15, 3, ""},                 {16, 4, "En ligne"},       {17, 4, "Nb films disponibles : "},
    {18, 4, "Dernière mise à jour"}, {19, 4, ""},           {20, 0, "CDV:"},
    {21, 0, "Total DivX:"},      {22, 3, "Films vus : "},   {23, 0, "DivX:"},
    {24, 0, "4K:"},              {25, 0, "3D:"},            {26, 0, "4K 3D:"},
    {27, 0, "HD:"},              {28, 0, "4KLight:"},       {29, 0, "Copie:"},
    {30, 0, "DVD:"},             {31, 0, "HDLight:"}};

// Counters by `lblMemoNb` index: the caption (`lblMemo` index) they stand beside.
constexpr std::pair<int, int> Compteurs[] = {
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
    {9, 9},   {10, 10}, {11, 11}, {12, 13}, {13, 17}, {14, 20}, {15, 21}, {16, 22}, {17, 23},
    {18, 24}, {19, 25}, {20, 26}, {21, 27}, {22, 28}, {23, 29}, {24, 30}, {25, 31}};

// Row icons of frames 1 and 2: `Imglbl` index, picture, caption, counter.
struct LigneIcone
{
    int icone, image, libelle, compteur;
};
constexpr LigneIcone LignesMedias[] = {{10, 20, 8, 8}, {11, 17, 9, 9}};
constexpr LigneIcone LignesPrets[] = {{12, 22, 10, 10}, {13, 21, 11, 11}};

// The supports frame's rows with a row of the right-hand column beside them: the counter
// (`lblMemoNb`) on the left, and the icon, caption and counter of the row beside it.
struct Paire
{
    int compteur, icone, libelle, compteurDroite;
};
constexpr Paire Paires[] = {{3, 18, 25, 19}, {4, 19, 26, 20}, {24, 22, 29, 23}, {18, 21, 28, 22}, {21, 24, 31, 25}};

struct Cadre
{
    const char *titre;
    int hauteur;
};
constexpr Cadre Cadres[NbCadres] = {
    {"Supports", 4700}, {"Médias", 1200}, {"Prêts", 1200}, {"Base de données", 1800}, {"Site Web CNRA", 1605}};

// The row pictures, drawn here: a small case or badge with its marks, 16 x 16 pixels.
QPixmap ImageLigne(int image)
{
    struct Dessin
    {
        int image;
        QRgb fond;
        const char *marque;
    };
    static constexpr Dessin Dessins[] = {
        {12, qRgb(60, 60, 60), "K7"},    {13, qRgb(30, 70, 160), "DVD"}, {14, qRgb(120, 40, 140), "DX"},
        {15, qRgb(180, 180, 190), "CD"}, {17, qRgb(40, 130, 60), "♪"},  {18, qRgb(30, 70, 160), "HD"},
        {20, qRgb(90, 90, 90), "BA"},    {21, qRgb(150, 100, 40), "@"},  {22, qRgb(200, 120, 30), "P"},
        {23, qRgb(20, 90, 200), "BR"},   {24, qRgb(120, 40, 140), "HD"}, {25, qRgb(20, 90, 200), "3D"},
        {26, qRgb(20, 90, 200), "4K"},   {27, qRgb(20, 90, 200), "43"},  {28, qRgb(120, 40, 140), "4K"},
        {29, qRgb(120, 40, 140), "HL"},  {30, qRgb(200, 30, 30), "C"},   {31, qRgb(120, 40, 140), "4L"}};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    for (const Dessin &d : Dessins) {
        if (d.image != image)
            continue;
        QPainter peintre(&p);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setBrush(QColor(d.fond));
        peintre.setPen(QColor(d.fond).darker(140));
        peintre.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(7);
        police.setBold(true);
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        peintre.drawText(QRect(0, 1, 16, 14), Qt::AlignCenter, QString::fromUtf8(d.marque));
    }
    return p;
}

// The supports frame's decoration: a film reel and a strip of film, pale enough for the rows
// to read on it.
QPixmap ImageDecor()
{
    const int l = Forms::toPixels(2700), h = Forms::toPixels(1860);
    return Dessine(l, h, [l, h](QPainter &g) {
        const QColor trait(61, 149, 255, 38), plein(61, 149, 255, 22);
        const double r = h * 0.42;
        const QPointF c(l * 0.62, h / 2.0);
        g.setPen(QPen(trait, 3));
        g.setBrush(plein);
        g.drawEllipse(c, r, r);
        g.setBrush(Qt::white);
        g.drawEllipse(c, r * 0.16, r * 0.16);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            g.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.58, r * 0.2, r * 0.2);
        }
        // The strip leaves the reel towards the left edge, its perforations on both sides.
        const QRectF bande(0, c.y() + r * 0.55, c.x(), r * 0.45);
        g.setBrush(plein);
        g.drawRect(bande);
        g.setPen(Qt::NoPen);
        g.setBrush(trait);
        for (double x = 4; x + 5 < bande.right(); x += 11) {
            g.drawRect(QRectF(x, bande.top() + 3, 5, 4));
            g.drawRect(QRectF(x, bande.bottom() - 7, 5, 4));
        }
    });
}

// The web frame's status light: green when the site answers, dark red when it does not.
QPixmap Lampe(bool allumee)
{
    return Dessine(16, 16, [allumee](QPainter &g) {
        const QColor teinte = allumee ? QColor(40, 200, 60) : QColor(150, 20, 20);
        QRadialGradient reflet(QPointF(6, 6), 8);
        reflet.setColorAt(0, teinte.lighter(170));
        reflet.setColorAt(1, teinte);
        g.setPen(QPen(teinte.darker(160), 1));
        g.setBrush(reflet);
        g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    });
}

QLabel *etiquette(Forms::Form &f, const char *nom, int index)
{
    return qobject_cast<QLabel *>(f.controlIfAny(nom, index));
}

void couleur(QWidget *w, QRgb c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(c));
    w->setPalette(p);
}

void gras(QWidget *w, bool oui)
{
    if (!w)
        return;
    QFont police = w->font();
    police.setBold(oui);
    w->setFont(police);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->adjustSize();
}

// Builds the controls of the bar once: five frames, their captions, counters and icons.
void construit(Forms::Form &f)
{
    if (f.hasControl("grdFrame1", 0))
        return;
    using namespace Forms;
    for (int c = 0; c < NbCadres; ++c)
        f.addControl({Kind::GradientFrame, "grdFrame1", c, 60, 330, 2865, Cadres[c].hauteur, Cadres[c].titre,
                      {"Arial", 9, true}, {.container = "BarCtl1"}});
    for (const Libelle &l : Libelles)
        f.addControl({Kind::Label, "lblMemo", l.index, 0, 0, 0, 195, l.texte, {"Tahoma", 8.25},
                      {.fore = Bleu, .container = "grdFrame1", .style = Style::Transparent | Style::AutoSize,
                       .containerIndex = l.cadre}});
    for (const auto &[compteur, libelle] : Compteurs) {
        int cadre = 0;
        for (const Libelle &l : Libelles)
            if (l.index == libelle)
                cadre = l.cadre;
        f.addControl({Kind::Label, "lblMemoNb", compteur, 0, 0, 0, 195, "232", {"Tahoma", 8.25, true},
                      {.fore = RougeFonce, .container = "grdFrame1",
                       .style = Style::Transparent | Style::AutoSize, .containerIndex = cadre}});
    }
    const auto icone = [&](int index, int cadre) {
        f.addControl({Kind::Image, "Imglbl", index, 0, 0, 270, 240, nullptr, {},
                      {.container = "grdFrame1", .containerIndex = cadre}});
    };
    for (int i = 0; i <= 5; ++i)
        icone(i, 0);
    for (int i = 14; i <= 24; ++i)
        icone(i, 0);
    icone(10, 1);
    icone(11, 1);
    icone(12, 2);
    icone(13, 2);
    // The decoration behind the supports frame's rows, first so that every row stands above it.
    f.addControl({Kind::Image, "Image25", -1, 0, 0, 2700, 1860, nullptr, {},
                  {.container = "grdFrame1", .containerIndex = 0}});
    f.ctl<PictureBox>("Image25")->setPicture(ImageDecor());
    f.control("Image25")->lower();
    // The web frame's status light, and the two pictures it copies.
    f.ctl<PictureBox>("Image28", 1)->setPicture(Lampe(false));
    f.ctl<PictureBox>("Image28", 2)->setPicture(Lampe(true));
    QWidget *lampe = f.control("Image28", 0);
    lampe->setParent(f.control("grdFrame1", 4));
    Forms::move(lampe, 45, 420);
    Forms::setVisible(lampe, true);
    f.addControl({Kind::Image, "Imgnotif", -1, 2400, 435, 240, 240, nullptr, {},
                  {.container = "grdFrame1", .tooltip = "Notifications", .containerIndex = 0}});
    f.ctl<PictureBox>("Imgnotif")->setPicture(Notifications::ImageCloche(false));
    Forms::setTag(f.object("Imgnotif"), QStringLiteral("0"));
    BrancheClics(f);
}

QSizeF taille(const QWidget *w)
{
    return {double(Forms::width(w)), double(Forms::height(w))};
}

void place(QWidget *w, QPointF p)
{
    if (w)
        Forms::move(w, qRound(p.x()), qRound(p.y()));
}

void poseImage(Forms::Form &f, int icone, int image)
{
    if (auto *pb = f.ctlIfAny<Forms::PictureBox>("Imglbl", icone)) {
        const QPixmap p = ImageLigne(image);
        pb->setPicture(p);
        Forms::setWidth(pb, Forms::toTwips(p.width()));
        Forms::setHeight(pb, Forms::toTwips(p.height()));
    }
}

void disposeCadre0(Forms::Form &f)
{
    // Weights first: the layout reads the captions' widths.
    for (int libelle : {0, 1}) {
        couleur(f.control("lblMemo", libelle), Marine);
        gras(f.control("lblMemo", libelle), true);
    }
    // Group totals: bold dark grey captions, dark red counters.
    for (int libelle : {2, 5, 21}) {
        couleur(f.control("lblMemo", libelle), GrisFonce);
        gras(f.control("lblMemo", libelle), true);
    }
    const Mesures m{[&](int l) { return taille(f.control("lblMemo", l)); },
                    [](int image) {
                        const QPixmap p = ImageLigne(image);
                        return QSizeF(Forms::toTwips(p.width()), Forms::toTwips(p.height()));
                    }};
    const Cadre0 c = DisposeCadre0(m);
    static constexpr std::pair<int, int> Images[] = {{0, 23},  {1, 23},  {2, 26},  {3, 13},  {4, 18},  {5, 12},
                                                     {14, 15}, {15, 14}, {16, 14}, {17, 28}, {18, 25}, {19, 27},
                                                     {20, 24}, {21, 31}, {22, 30}, {23, 13}, {24, 29}};
    for (const auto &[icone, image] : Images)
        poseImage(f, icone, image);
    for (const auto &[icone, r] : c.icones)
        place(f.control("Imglbl", icone), r.topLeft());
    for (const auto &[libelle, p] : c.libelles) {
        QWidget *w = f.control("lblMemo", libelle);
        place(w, p);
        w->setCursor(Qt::PointingHandCursor);
    }
    for (const auto &[compteur, p] : c.compteurs) {
        place(f.control("lblMemoNb", compteur), p);
        const bool rouge = compteur <= 2 || compteur == 5 || compteur == 15; // text rows and group totals
        couleur(f.control("lblMemoNb", compteur), rouge ? RougeFonce : Marine);
    }
    // The right-hand column's places, from which the counters move it (placeColonneDroite).
    for (const Paire &p : Paires)
        for (QWidget *w : {f.control("Imglbl", p.icone), f.control("lblMemo", p.libelle),
                           f.control("lblMemoNb", p.compteurDroite)})
            w->setProperty("cvColonneX", w->x());
}

// The right-hand column of the supports frame moves as one, so that the counters beside it
// and its own show every digit: by the least it takes for all of them to fit in their
// letters, or, where the frame is too narrow for that, to where the most squeezed of them is
// squeezed least (Forms::fitToRoom then narrows and shrinks their letters). With counts of a
// few digits it stays in its place.
void placeColonneDroite(Forms::Form &f)
{
    struct Ligne
    {
        QLabel *gauche, *droite;
        QWidget *icone, *libelle;
    };
    std::vector<Ligne> lignes;
    for (const Paire &p : Paires) {
        Ligne l{etiquette(f, "lblMemoNb", p.compteur), etiquette(f, "lblMemoNb", p.compteurDroite),
                f.controlIfAny("Imglbl", p.icone), f.controlIfAny("lblMemo", p.libelle)};
        if (!l.gauche || !l.droite || !l.icone || !l.libelle || !l.icone->property("cvColonneX").isValid())
            return;
        lignes.push_back(l);
    }
    const QWidget *cadre = lignes.front().gauche->parentWidget();
    const int bord = cadre->contentsRect().right();
    // The room of the counter on the left, short of the icon beside it, and of the one on the
    // right, short of the frame's edge, with the column moved by `d` pixels; what each asks in
    // its design's letters over its room.
    const auto serrage = [&](int d) {
        double pire = 1;
        for (const Ligne &l : lignes) {
            const int gauche = l.icone->property("cvColonneX").toInt() + d - 2 - l.gauche->x() + 1;
            const int droite = bord - (l.droite->property("cvColonneX").toInt() + d) + 1;
            if (gauche <= 0 || droite <= 0)
                return std::numeric_limits<double>::infinity();
            pire = std::max({pire, double(l.gauche->width()) / gauche, double(l.droite->width()) / droite});
        }
        return pire;
    };
    for (const Ligne &l : lignes) {
        Forms::designLetters(l.gauche);
        Forms::designLetters(l.droite);
    }
    int choisi = 0;
    double meilleur = serrage(0);
    // The nearest place first, so that a tie keeps the column nearest its own.
    for (int d = 1; d <= cadre->width() && meilleur > 1; ++d)
        for (int e : {d, -d})
            if (const double s = serrage(e); s < meilleur) {
                meilleur = s;
                choisi = e;
            }
    for (const Ligne &l : lignes)
        for (QWidget *w : {l.icone, l.libelle, static_cast<QWidget *>(l.droite)})
            w->move(w->property("cvColonneX").toInt() + choisi, w->y());
}

void disposeLignes(Forms::Form &f, std::span<const LigneIcone> lignes, int titre)
{
    float haut = float(titre) + 3 * G;
    for (const LigneIcone &l : lignes) {
        poseImage(f, l.icone, l.image);
        QWidget *icone = f.control("Imglbl", l.icone);
        QWidget *libelle = f.control("lblMemo", l.libelle);
        QWidget *compteur = f.control("lblMemoNb", l.compteur);
        Forms::move(icone, 120, qRound(haut));
        const int gauche = 120 + Forms::width(icone) + int(2 * G);
        const int hautLibelle = qRound(haut + (Forms::height(icone) - Forms::height(libelle)) / 2.f);
        Forms::move(libelle, gauche, hautLibelle);
        Forms::move(compteur, gauche + Forms::width(libelle) + int(G), hautLibelle);
        couleur(compteur, Marine);
        haut += float(Forms::height(icone)) + G;
    }
}

int titreCadre(Forms::Form &f, int cadre)
{
    auto *g = f.ctl<Forms::GradientFrame>("grdFrame1", cadre);
    return Forms::toTwips(g->titleHeight());
}

void centre(Forms::Form &f, QWidget *w, int cadre)
{
    Forms::setLeft(w, (Forms::width(f.control("grdFrame1", cadre)) - Forms::width(w)) / 2);
}

void disposeCadres34(Forms::Form &f)
{
    const int t3 = titreCadre(f, 3);
    QWidget *nom = f.control("lblMemo", 12);
    Forms::setTop(nom, t3 + int(G));
    QWidget *nb = f.control("lblMemo", 13);
    Forms::setTop(nb, Forms::top(nom) + Forms::height(nom) + int(2 * G));
    Forms::setTop(f.control("lblMemoNb", 12), Forms::top(nb));
    QWidget *vus = f.control("lblMemo", 22);
    Forms::setTop(vus, Forms::top(nb) + Forms::height(nb) + int(G));
    Forms::setTop(f.control("lblMemoNb", 16), Forms::top(vus));
    QWidget *sauve = f.control("lblMemo", 14);
    Forms::setTop(sauve, Forms::top(vus) + Forms::height(nb) + int(3 * G));
    centre(f, sauve, 3);
    Forms::setTop(f.control("lblMemo", 15), Forms::top(sauve) + Forms::height(sauve) + int(G));
    for (int l : {13, 14, 22})
        couleur(f.control("lblMemo", l), NuitBleue);
    couleur(f.control("lblMemoNb", 16), NuitBleue);
    gras(nom, true);
    gras(f.control("lblMemo", 15), true);

    const int t4 = titreCadre(f, 4);
    QWidget *etat = f.control("lblMemo", 16);
    Forms::move(etat, 120, t4 + int(2 * G));
    gras(etat, true);
    etat->setToolTip(QStringLiteral("Cliquez pour mettre à jour les informations à partir su site Web"));
    QWidget *dispo = f.control("lblMemo", 17);
    Forms::move(dispo, 120, Forms::top(etat) + Forms::height(etat) + int(3 * G));
    Forms::setTop(f.control("lblMemoNb", 13), Forms::top(dispo));
    QWidget *maj = f.control("lblMemo", 18);
    Forms::setTop(maj, 1065);
    centre(f, maj, 4);
    maj->setToolTip(QStringLiteral("Cliquez pour afficher les films de la dernière mise à jour"));
    Forms::setTop(f.control("lblMemo", 19), 1065 + Forms::height(maj) + int(G));
    for (int l : {17, 18})
        couleur(f.control("lblMemo", l), NuitBleue);
    // The film server's count, bold navy as the other counts.
    couleur(f.control("lblMemoNb", 13), Marine);
    gras(f.control("lblMemoNb", 13), true);
    gras(f.control("lblMemo", 19), true);
}

// The round title icon of frame `cadre`, astride its top edge: a disc cut out of its magenta
// ground, so that the bar shows around it.
void iconeTitre(Forms::Form &f, int cadre, bool visible)
{
    if (!f.hasControl("Picture3", cadre))
        f.addControl({Forms::Kind::PictureBox, "Picture3", cadre, 60, 0, 525, 525, nullptr, {},
                      {.back = qRgb(255, 0, 255), .container = "BarCtl1"}});
    auto *icone = f.ctl<Forms::PictureBox>("Picture3", cadre);
    constexpr int Images[NbCadres] = {3, 2, 8, 1, 5};
    QImage disque(Forms::toPixels(525), Forms::toPixels(525), QImage::Format_ARGB32_Premultiplied);
    disque.fill(Qt::transparent);
    {
        QPainter g(&disque);
        const QPixmap image = Panneaux::ImageTitre(Images[cadre]);
        g.drawPixmap((disque.width() - image.width()) / 2, (disque.height() - image.height()) / 2, image);
    }
    // The disc's soft edge is not blended into the magenta ground, which the shape cuts away.
    const QColor magenta(255, 0, 255);
    icone->setPicture(QPixmap::fromImage(modGDI::SurCouleurCle(disque, magenta)));
    modGDI::FormeSelonCouleur(icone, magenta);
    const QWidget *g = f.control("grdFrame1", cadre);
    Forms::move(icone, 60, Forms::top(g) - 120);
    Forms::setVisible(icone, visible);
    icone->raise();
}

// Frame shading of the three looks; every other style number gives the Normal look.
void habille(Forms::Form &f, int style)
{
    int haut = 330;
    // The decoration goes with the Normal look only, centred on frame 0's height.
    QWidget *decor = f.control("Image25");
    Forms::move(decor, 0, (Cadres[0].hauteur - Forms::height(decor)) / 2);
    Forms::setVisible(decor, style != 2 && style != 3);
    for (int c = 0; c < NbCadres; ++c) {
        auto *g = f.ctl<Forms::GradientFrame>("grdFrame1", c);
        QWidget *barre = f.control("BarCtl1");
        Forms::move(g, 60, haut, Forms::width(barre) - 120, Cadres[c].hauteur);
        haut += Cadres[c].hauteur + 270;
        const QString titre = QString::fromUtf8(Cadres[c].titre).trimmed();
        iconeTitre(f, c, style != 2);
        if (style == 2) {
            g->setCaption(titre);
            g->setBackColours(QColor(255, 255, 192), QColor(255, 255, 192));
            g->setTitleColours(QColor(255, 236, 100), QColor(255, 236, 100));
            g->setForeColour(QColor(128, 0, 0));
            g->setRoundAngle(0);
            g->setTextPosition(1);
        } else if (style == 3) {
            g->setCaption(titre);
            g->setBackColours(QColor(216, 216, 222), Qt::white);
            g->setTitleColours(QColor(190, 190, 215), Qt::white);
            g->setForeColour(Qt::black);
            g->setBackGradient(1);
            g->setRoundAngle(5);
            g->setTextPosition(1);
        } else {
            g->setCaption(QString(12, QLatin1Char(' ')) + titre); // room for the round title icon
            g->setRoundAngle(5);
            g->setTextPosition(0);
            if (c == 0) {
                g->setBackColours(Qt::white, Qt::white);
                g->setTitleColours(QColor(61, 149, 255), Qt::white);
                g->setForeColour(Qt::white);
                g->setBackGradient(1);
            } else {
                g->setBackColours(QColor(228, 236, 249), QColor(228, 236, 249));
                g->setTitleColours(QColor(228, 236, 249), QColor(157, 185, 235));
                g->setForeColour(QColor(0, 0, 64));
                g->setBackGradient(2);
            }
        }
    }
}

int largeurPixels(const Forms::Form &f)
{
    return f.width();
}

} // namespace

void initBarMemo(Forms::Form &f, int style)
{
    if (!Affichable(largeurPixels(f)))
        return;
    TypeBarMemo = qint16(style);
    QWidget *barre = f.control("BarCtl1");
    const QWidget *bande = f.control("ABar1");
    Forms::setTop(barre, 450);
    Forms::setHeight(barre, Forms::top(f.control("BarreEtat")) - 450);
    Forms::setLeft(barre, Forms::left(bande) + Forms::width(bande));
    Forms::setVisible(barre, false);

    construit(f);
    AffichelblMemoNb(f); // the captions and counters size themselves to their texts first
    habille(f, style);
    disposeCadre0(f);
    disposeLignes(f, LignesMedias, titreCadre(f, 1));
    disposeLignes(f, LignesPrets, titreCadre(f, 2));
    f.control("lblMemo", 11)->unsetCursor(); // borrowers open nothing
    disposeCadres34(f);
    AffichelblMemoNb(f);
    // The bell stands at the end of the first row.
    QWidget *cloche = f.control("Imgnotif");
    Forms::move(cloche, Forms::width(f.control("grdFrame1", 0)) - Forms::width(cloche) * 3 / 2,
                Forms::top(f.control("lblMemoNb", 0)));
    Forms::setVisible(cloche, true);
    cloche->raise();
    Forms::setVisible(barre, true);
}

void AffichelblMemoNb(Forms::Form &f)
{
    if (!Affichable(largeurPixels(f)) || !f.hasControl("grdFrame1", 0))
        return;
    for (const auto &[compteur, libelle] : Compteurs) {
        QLabel *l = etiquette(f, "lblMemoNb", compteur);
        l->setText(TexteCompteur(compteur));
        l->adjustSize();
    }
    const auto texte = [&](int libelle, const QString &t) {
        QLabel *l = etiquette(f, "lblMemo", libelle);
        l->setText(t);
        l->adjustSize();
        return l;
    };
    QLabel *nom = texte(12, NomBase);
    nom->setToolTip(RepData + FichierBase);
    centre(f, nom, 3);

    QWidget *nb = f.control("lblMemo", 13);
    QWidget *nbFilms = f.control("lblMemoNb", 12);
    const int w3 = Forms::width(f.control("grdFrame1", 3));
    Forms::setLeft(nb, (w3 - (Forms::width(nb) + Forms::width(nbFilms))) / 2);
    Forms::move(nbFilms, Forms::left(nb) + Forms::width(nb), Forms::top(nb));
    QWidget *vus = f.control("lblMemo", 22);
    Forms::setLeft(vus, Forms::left(nb) + Forms::width(nb) - Forms::width(vus));
    Forms::setLeft(f.control("lblMemoNb", 16), Forms::left(nbFilms));

    QLabel *sauve = texte(15, DateEnClair(DateSauveBase));
    centre(f, sauve, 3);
    sauve->setToolTip(QStringLiteral("Prochaine sauvegarde automatique : ") + DateProchaineSauvegarde());

    QLabel *etat = texte(16, ServeurAccessible ? QStringLiteral("En ligne") : QStringLiteral("Inaccessible"));
    couleur(etat, ServeurAccessible ? qRgb(255, 0, 0) : qRgb(64, 0, 0));
    centre(f, etat, 4);
    auto *lampe = f.ctl<Forms::PictureBox>("Image28", 0);
    lampe->setPicture(f.ctl<Forms::PictureBox>("Image28", ServeurAccessible ? 2 : 1)->picture());
    for (int l : {18, 19}) {
        if (ServeurAccessible)
            f.control("lblMemo", l)->setCursor(Qt::PointingHandCursor);
        else
            f.control("lblMemo", l)->unsetCursor();
    }
    QWidget *dispo = f.control("lblMemo", 17);
    QWidget *nbWeb = f.control("lblMemoNb", 13);
    const int w4 = Forms::width(f.control("grdFrame1", 4));
    Forms::setLeft(dispo, (w4 - (Forms::width(dispo) + Forms::width(nbWeb))) / 2);
    Forms::setLeft(nbWeb, Forms::left(dispo) + Forms::width(dispo));
    QLabel *maj = texte(19, ServeurAccessible ? DateEnClair(WebDerMaj) : QStringLiteral("Inconnue"));
    centre(f, maj, 4);
    // Every digit shows, short of the next icon or the frame's edge.
    placeColonneDroite(f);
    for (const auto &[compteur, libelle] : Compteurs)
        Forms::fitToRoom(etiquette(f, "lblMemoNb", compteur));
}

void initBar(Forms::Form &f)
{
    if (!Affichable(largeurPixels(f)))
        return;
    Form2::CompteCollection();
    if (auto *cadre = f.controlIfAny("grdFrame1", 0))
        Forms::setHeight(cadre, 4700);
    AffichelblMemoNb(f);
}

} // namespace BarreMemo

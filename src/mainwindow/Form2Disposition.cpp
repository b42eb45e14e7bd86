// Layout of the main window: the fixed icons, the status bar and the navigation block, the
// icon rows, and the record re-flowed from its 800 x 600 design for the screen and the record
// font. All positions are in twips.

#include "Form2.h"

#include "AffichageFiche.h"
#include "Ctl.h"
#include "Form2Disposition.h"
#include "Forms.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Widgets.h"

#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using namespace Videotheque;

namespace Form2Disposition {

// With 96 dpi fonts, 1024 pixels give decalageBarre its default, factor 1.0 and no icon shift;
// 1280 gives one bar width, 1.0 and 2000; 1440 gives one bar width, 1.1 and 3000; 1920 gives two
// bar widths, 1.2 and 3000. At 800 pixels or less, or with other font sizes, enregistrementActif
// stays off and the record is not re-flowed.
ClasseEcran Classe(int largeurPixels, bool polices96, int largeurBarre)
{
    ClasseEcran c;
    c.pixels = largeurPixels;
    c.polices96 = polices96;
    c.large = polices96 && largeurPixels > 1400;
    if (polices96 && largeurPixels > 1024) {
        if (largeurPixels == 1440)
            c.decalageBarre = largeurBarre;
        else if (largeurPixels > 1400)
            c.decalageBarre = 2 * largeurBarre;
        else
            c.decalageBarre = largeurBarre;
    }
    c.decalageLarge = c.large ? 1000 : 0;
    c.facteur = largeurPixels == 1440 && polices96 ? 1.1 : (c.large ? 1.2 : 1.0);
    // A typeface chosen by the user wins over both defaults, whatever the window width.
    c.police = PoliceNom.isEmpty() ? (c.large ? QStringLiteral("Arial") : QStringLiteral("Times New Roman")) : PoliceNom;
    c.enregistrementActif = polices96 && largeurPixels > 800;
    if (c.enregistrementActif)
        c.decalageIcones = largeurPixels > 1400 ? 3000 : (largeurPixels > 1024 ? 2000 : 0);
    return c;
}

} // namespace Form2Disposition

using Form2Disposition::ClasseEcran;

namespace {

int arrondi(double twips)
{
    return int(std::nearbyint(twips)); // halves to even, like every twips conversion of the layout
}

double pointsDe(const QFont &f)
{
    // A font sized in pixels reports no point size, so the pixel size is tried first: 21 pixels
    // give 21 x 72 / 96 = 15.75 points.
    return f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : f.pointSizeF();
}

void setPoints(QWidget *w, double points)
{
    QFont f = w->font();
    // Sizes are stored as whole pixels, so a round trip through pointsDe may differ slightly: 18.9
    // points are 25.2 pixels, kept as 25. The minimum of 1 is there because Qt refuses a pixel
    // size of zero.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    w->setFont(f);
}

// The sizing model of the design's labels: an auto-sized label fits its text, keeping its
// width when it wraps.
void ajuste(QWidget *w)
{
    auto *l = qobject_cast<QLabel *>(w);
    if (!l || !l->property("cvAutoSize").toBool())
        return;
    if (l->wordWrap())
        l->resize(l->width(), std::max(1, l->heightForWidth(l->width())));
    else
        Forms::fitToText(l);
}

// A control's name among the design names, without regard to case.
bool nomParmi(const QString &nom, std::initializer_list<const char *> noms)
{
    for (const char *x : noms) {
        if (nom.compare(QLatin1String(x), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Automatic sizing switched on or off. A wrapping label is refitted here and then left
// fixed: the kit refits auto-sized labels on each new text with the width of their text,
// which would make a wrapping label one word wide.
void autoTaille(QWidget *w, bool actif)
{
    // The property must be set before the refit, since ajuste leaves a label alone when it is off.
    // Passing false keeps the present size and only stops later refits.
    w->setProperty("cvAutoSize", actif);
    if (actif)
        ajuste(w);
    if (auto *l = qobject_cast<QLabel *>(w); l && l->wordWrap())
        l->setProperty("cvAutoSize", false);
}

void echelle(QWidget *w, double f)
{
    Forms::setWidth(w, arrondi(Forms::width(w) * f));
    Forms::setHeight(w, arrondi(Forms::height(w) * f));
}

void deplace(QWidget *w, int droite, int bas)
{
    // The move is relative, so a second call shifts the control again. That is why
    // CentreInfosChangePolice, which can run many times, never uses it.
    Forms::setLeft(w, Forms::left(w) + droite);
    Forms::setTop(w, Forms::top(w) + bas);
}

// Width grows by 100 while the right edge stays short of `limite`.
void elargit(QWidget *w, int limite)
{
    // The last step may cross the limit by up to 100: with left 5000, width 3000 and limit 8000
    // the width becomes 3100. A control already past the limit keeps its width.
    while (Forms::left(w) + Forms::width(w) <= limite)
        Forms::setWidth(w, Forms::width(w) + 100);
}

// Height grows by 100 while the bottom stays above `limite`.
void allonge(QWidget *w, int limite)
{
    while (Forms::top(w) + Forms::height(w) < limite)
        Forms::setHeight(w, Forms::height(w) + 100);
}

} // namespace

// In a large window the size is PoliceTaille and `facteur` is ignored. Otherwise the current size
// is multiplied, which stays stable over repeated calls because the layouts pass 1.0 there. An
// auto-sized label is refitted at the end, so callers scale or widen it afterwards.
void Form2::appliquePoliceFiche(QWidget *w, double facteur) const
{
    const ClasseEcran c = Form2Disposition::Classe(width(), RegistreVideotheque::PolicesNormales(),
                                                   Forms::width(control("BarCtl1")));
    QFont f = w->font();
    // Read before the font is replaced, since the current size is the base of the multiplication.
    const double points = c.large ? double(PoliceTaille) : pointsDe(f) * facteur;
    f.setFamily(Forms::substituteFace(c.police));
    f.setBold(PoliceGras);
    w->setFont(f);
    setPoints(w, points);
    ajuste(w);
}

void Form2::CentreObj()
{
    const int W = Forms::toTwips(width());
    const int H = Forms::toTwips(height());
    auto icone = [this](const char *nom, const char *cle) {
        if (auto *p = ctl<Forms::PictureBox>(nom))
            p->setPicture(Forms::Icons().icon(QString::fromLatin1(cle)));
    };
    for (const auto &[nom, cle] : {std::pair{"DivX", "divx"}, {"K7", "video_tape"}, {"DVD", "dvd"}, {"DVDHD", "dvdhd"},
                                   {"DVDBR", "dvdbr"}, {"CDV", "cdv"}, {"Video", "projector5"}, {"FilmVide", "film_vide"},
                                   {"FilmLies", "films_lies"}, {"Musique", "musique"}, {"K7Vide", "new_support"},
                                   {"ProjVide", "film4"}, {"EtoilesVide", "etoiles"}, {"SonVide", "music1"},
                                   {"Jaquette", "jaq_drag"}, {"Imprimante", "prt1"}, {"Image14", "new_film"},
                                   {"Poubelle", "trash_empty"}, {"Image2", "Speakr04"}, {"Image7", "Quick"},
                                   {"Image15", "bande_cibles"}, {"Image10", "bande_etat"}, {"Image9", "bobine"},
                                   {"dice", "dice"}})
        icone(nom, cle);

    QWidget *barre = control("BarreEtat");
    Forms::setWidth(barre, W);
    QWidget *b0 = control("ButtonEx1", 0);
    QWidget *b1 = control("ButtonEx1", 1);
    // The two buttons are placed from the right edge inwards, so the second must have its place
    // before the first can be set against it.
    Forms::setLeft(b1, W - Forms::width(b1) - 100);
    Forms::setLeft(b0, Forms::left(b1) - Forms::width(b0) - 100);

    for (QWidget *etoile : controlArray("Etoiles"))
        static_cast<Forms::PictureBox *>(etoile)->setPicture(Forms::Pays().picture(QStringLiteral("Image8"), 1));

    // Four images form a block of two by two in the bottom right corner: Image18 is the anchor,
    // Image17 stands to its left, and Image20 and Image19 sit above them. CentrageIcone keeps
    // these left positions but sets the tops again from the icon band.
    QWidget *i17 = control("Image17"), *i18 = control("Image18"), *i19 = control("Image19"), *i20 = control("Image20");
    Forms::setLeft(i18, W - Forms::width(i18));
    Forms::setLeft(i20, Forms::left(i18));
    Forms::setLeft(i17, Forms::left(i18) - Forms::width(i17));
    Forms::setLeft(i19, Forms::left(i17));
    Forms::setTop(i18, H - Forms::height(barre) - Forms::height(i18));
    Forms::setTop(i17, Forms::top(i18));
    Forms::setTop(i20, Forms::top(i18) - Forms::height(i20));
    Forms::setTop(i19, Forms::top(i20));

    // The icon band ends 50 twips above the status bar. Its top has to be set before
    // CentrageIcone, which hangs the icon rows on it.
    const int B = H - Forms::height(barre) - 50;
    QWidget *bande = control("Image15");
    Forms::setTop(bande, B - Forms::height(bande));

    QWidget *bar1 = control("Bar1");
    QWidget *nbFilm = control("BarNBFilm");
    // Bar1 takes what is left between its own left edge and the buttons, never less than zero. The
    // film count then follows it after 50 twips and ends 250 before the first button.
    Forms::setWidth(bar1, std::max(0, Forms::left(b0) - Forms::width(nbFilm) - 300 - Forms::left(bar1)));
    Forms::setLeft(nbFilm, Forms::left(bar1) + Forms::width(bar1) + 50);
    // Needs the final width of Bar1, because the selection count is centred inside it.
    placePartSelection();

    QWidget *liste = control("DBList1");
    Forms::setHeight(liste, B - Forms::top(liste) - 100);

    CentrageIcone();
}

void Form2::placePartSelection()
{
    QWidget *bar1 = control("Bar1");
    QWidget *nbSel = control("BarNBSel");
    QWidget *pourcent = control("BarPourcent");
    // The count ends where its label ends (it is right-aligned); its share follows a blank
    // further, so that they read "231 (11%)", not "231(11%)".
    constexpr int EcartPart = 60;
    // The count, the gap and the percentage are centred as one group. With Bar1 at 1000 and 5000
    // wide, a count of 740 and a percentage of 600, the group is 1400 wide: the count starts at
    // 2800 and the percentage at 3600.
    Forms::setLeft(nbSel,
                   Forms::left(bar1) + (Forms::width(bar1) - (Forms::width(pourcent) + Forms::width(nbSel) + EcartPart)) / 2);
    Forms::setLeft(pourcent, Forms::left(nbSel) + Forms::width(nbSel) + EcartPart);
}

void Form2::ajusteCompteursEtat()
{
    // Never narrower than drawn, wide enough for every digit of a large collection.
    static const char *const LargeurDessinee = "largeurDessinee";
    for (const char *nom : {"BarNBFilm", "BarNBSel", "BarPourcent"}) {
        QWidget *etiquette = control(nom);
        // The drawn width is recorded on the first call only. Later calls compare with it and not
        // with an already widened label, so a label can shrink back when its number gets shorter.
        if (!etiquette->property(LargeurDessinee).isValid())
            etiquette->setProperty(LargeurDessinee, Forms::width(etiquette));
        // Measured in pixels with 4 to spare, then converted to twips. The labels are only resized
        // here; placePartSelection has to run again to recentre the pair after a change of width.
        const int texte = etiquette->fontMetrics().horizontalAdvance(Forms::text(etiquette)) + 4;
        Forms::setWidth(etiquette, std::max(etiquette->property(LargeurDessinee).toInt(), Forms::toTwips(texte)));
    }
}

void Form2::CentrageIcone()
{
    const ClasseEcran c = Form2Disposition::Classe(width(), RegistreVideotheque::PolicesNormales(),
                                                   Forms::width(control("BarCtl1")));
    QWidget *musiqueLabel = control("MusiqueLabel");
    int decalage = 0;
    if (c.enregistrementActif) {
        // MusiqueLabel is set first because the two other captions are centred on it just below,
        // and the icons in turn on their captions.
        Forms::setLeft(musiqueLabel, Forms::left(control("Label7")));
        Forms::setHeight(control("lresume"), 2500);
        decalage = c.decalageIcones;
    }
    for (const char *nom : {"LFilmLies", "VideoLabel"}) {
        QWidget *l = control(nom);
        Forms::setLeft(l, Forms::left(musiqueLabel) + (Forms::width(musiqueLabel) - Forms::width(l)) / 2);
    }
    for (const auto &[nom, legende] :
         {std::pair{"FilmLies", "LFilmLies"}, {"Video", "VideoLabel"}, {"Musique", "MusiqueLabel"}}) {
        QWidget *i = control(nom);
        QWidget *l = control(legende);
        Forms::setLeft(i, Forms::left(l) + (Forms::width(l) - Forms::width(i)) / 2);
        // The gap between icon and caption is a fifth of the caption's height: a caption at 3000
        // that is 200 high puts the bottom of its icon at 2960.
        Forms::setTop(i, Forms::top(l) - Forms::height(l) / 5 - Forms::height(i));
    }

    QWidget *bande = control("Image15");
    // The band and the icons on it move by the same amount and so keep their places relative to
    // each other. The shift is added to the current left, so it counts on the controls standing at
    // their design positions.
    Forms::setLeft(bande, Forms::left(bande) + decalage);
    for (const char *nom : {"FilmVide", "K7Vide", "ProjVide", "EtoilesVide", "SonVide", "Jaquette", "Imprimante"}) {
        QWidget *i = control(nom);
        Forms::setLeft(i, Forms::left(i) + decalage);
        Forms::setTop(i, Forms::top(bande) + (Forms::height(bande) - Forms::height(i)) / 2);
    }
    for (const char *nom : {"Image2", "Pret", "Poubelle", "Image14"})
        Forms::setLeft(control(nom), Forms::left(control(nom)) + decalage);
    // Read only after the loop above has centred the printer icon in the band, as the other icons
    // of the row take over this top.
    const int hautImprimante = Forms::top(control("Imprimante"));
    for (const char *nom : {"Image14", "Poubelle", "Image17", "Image18"})
        Forms::setTop(control(nom), hautImprimante);
    QWidget *i19 = control("Image19"), *i20 = control("Image20"), *i7 = control("Image7");
    Forms::setTop(i19, Forms::top(bande) - Forms::height(i19));
    Forms::setTop(i20, Forms::top(bande) - Forms::height(i20));
    Forms::setLeft(i7, Forms::left(i19) + Forms::width(i19) / 2 - 50);
    Forms::setTop(i7, Forms::top(i20) - (Forms::height(i7) + 50));
    Forms::setTop(control("Image2"), Forms::top(bande) - Forms::height(control("Image2")));
    Forms::setTop(control("Pret"), Forms::top(bande) - Forms::height(control("Pret")));
    QWidget *i10 = control("Image10");
    for (const char *nom : {"Image9", "Imgson"})
        Forms::setTop(control(nom), Forms::top(i10) + (Forms::height(i10) - Forms::height(control(nom))) / 2);
    QWidget *tv = control("SSTV2");
    Forms::setLeft(tv, Forms::left(bande) + (Forms::width(bande) - Forms::width(tv)) / 2);
    QWidget *poubelle = control("Poubelle"), *nouveau = control("Image14"), *de = control("dice");
    Forms::setTop(de, Forms::top(poubelle));
    // The dice continue the spacing of the row: they stand as far right of the bin as the bin's
    // right edge is from that of Image14. With the bin at 6000, 500 wide, and Image14 ending at
    // 5800, the dice go to 6000 + 6500 - 5800 = 6700.
    Forms::setLeft(de, Forms::left(poubelle) + (Forms::left(poubelle) + Forms::width(poubelle))
                           - (Forms::left(nouveau) + Forms::width(nouveau)));
}

// Title zone and history buttons, common to both layouts.
static void zoneTitre(Form2 &f, int gauchePoster, int decalageBarre)
{
    const int W = Forms::toTwips(f.width());
    QWidget *titre = f.control("ltitre");
    QWidget *vo = f.control("ltitre_vo");
    Forms::setLeft(titre, gauchePoster + 150 + decalageBarre);
    // The left edge and width of the title zone are also stored in shared 16-bit variables. The
    // width is capped at 32767 first, since a wider title, say 40000 twips, would not fit.
    GaucheInfos = qint16(Forms::left(titre));
    Forms::setWidth(titre, W - Forms::left(titre));
    Forms::setLeft(vo, Forms::left(titre) + (Forms::width(titre) - Forms::width(vo)) / 2);
    LargeurInfos = qint16(std::min(Forms::width(titre), 32767));

    QWidget *barre = f.control("BarreEtat");
    QWidget *i3 = f.control("Image3"), *i6 = f.control("Image6");
    Forms::setTop(i3, (Forms::height(barre) - Forms::height(i3)) / 2);
    Forms::setTop(i6, Forms::top(i3));
    Forms::setLeft(i6, Forms::left(i3) + Forms::width(i3));
}

// The tree-view panel's inside, after its height changed.
static void interieurListes(Form2 &f)
{
    QWidget *tv = f.control("SSTV2"), *tv2 = f.control("TV2"), *i13 = f.control("Image13");
    // The tree and the image below it share the panel: with a panel of 6000 and an image of 300,
    // the tree is 5450 high and the image starts at 5610, leaving 90 under it. SSPanel1 takes the
    // image's top, so it comes last.
    Forms::setHeight(tv2, Forms::height(tv) - 150 - Forms::height(i13) - 100);
    Forms::setTop(i13, Forms::height(tv) - 90 - Forms::height(i13));
    Forms::setWidth(i13, Forms::width(tv2));
    Forms::setTop(f.control("SSPanel1"), Forms::top(i13));
}

// The caption column against the values: every caption ends 100 twips left of `lresume`.
static void alignement(Form2 &f)
{
    QWidget *resume = f.control("lresume");
    // The left edge of `lresume` is the reference for the whole column, so it must be final before
    // this runs. The caption widths must be final too, as each left is computed from its width:
    // 900 wide against a column at 5000 gives 4000.
    const int colonne = Forms::left(resume);
    for (const char *nom : {"lcompo", "Ldivers", "lroman", "linter"})
        Forms::setLeft(f.control(nom), colonne);
    QWidget *l3 = f.control("Label3");
    // Going through another text makes the next call a real change even when the caption already
    // reads « Résumé », so that an auto-sized label can be refitted before its width is read.
    Forms::setText(l3, QStringLiteral("xxx"));
    Forms::setText(l3, QStringLiteral("Résumé"));
    Forms::setLeft(l3, colonne - (Forms::width(l3) + 100));
    Forms::setTop(resume, Forms::top(l3));
    QWidget *genre = f.control("lblGenre");
    Forms::setLeft(genre, colonne - (Forms::width(genre) + 100));
    Forms::setTop(f.control("lgenre"), Forms::top(genre));
    Forms::setLeft(f.control("lgenre"), colonne);
    for (const char *nom : {"Label7", "Label6", "Label5", "Label2"}) {
        QWidget *l = f.control(nom);
        Forms::setLeft(l, colonne - (Forms::width(l) + 100));
    }
}

// « Un film de » ends 100 twips before the director's name, on its line in a large window.
static void placeUnFilmDe(Form2 &f, bool large)
{
    QWidget *realisateur = f.control("Lreal");
    QWidget *unFilmDe = f.control("Lreal_");
    Forms::setLeft(unFilmDe, Forms::left(realisateur) - (Forms::width(unFilmDe) + 100));
    if (large)
        Forms::setTop(unFilmDe, Forms::top(realisateur));
}

// The boxes of the year and the duration as the layout made them, and the place of « mn »:
// a change of font starts from them again, so that repeated changes do not compound.
static void retientBoitesAnnee(Form2 &f)
{
    for (const char *n : {"lannee", "lduree", "Label4"})
        f.control(n)->setProperty("cvBoiteMiseEnPage", f.control(n)->geometry());
}

// In the record's font: the year and the duration grow around their centre to hold four and
// three digits whole (never less than the layout gave them), and « mn » moves
// right of the duration when it would touch it.
static void ajusteBoitesAnnee(Form2 &f)
{
    // Without a recorded box the present geometry serves as the base. This function works in
    // pixels on the widgets' geometry, not in twips.
    const auto boite = [&f](const char *n) {
        const QRect r = f.control(n)->property("cvBoiteMiseEnPage").toRect();
        return r.isValid() ? r : f.control(n)->geometry();
    };
    for (const auto &[n, chiffres] : {std::pair{"lannee", "8888"}, std::pair{"lduree", "888"}}) {
        QWidget *w = f.control(n);
        const QFontMetrics m(w->font());
        const QRect base = boite(n);
        // The sample digits are a minimum; a text with more characters than the sample is measured
        // itself.
        const QString texte = Forms::text(w).size() > qsizetype(qstrlen(chiffres)) ? Forms::text(w) : QString::fromLatin1(chiffres);
        const QSize voulu(m.horizontalAdvance(texte) + m.averageCharWidth() / 2, m.height());
        // Width and height grow independently: a base of 30 x 16 that needs 41 x 20 becomes 41 x
        // 20, while 60 x 16 becomes 60 x 20. Starting from the recorded box also lets it shrink
        // again with a smaller font.
        QRect r(QPoint(), base.size().expandedTo(voulu));
        r.moveCenter(base.center());
        w->setGeometry(r);
    }
    QWidget *duree = f.control("lduree");
    const QFontMetrics m(duree->font());
    const QString texte = Forms::text(duree).size() > 3 ? Forms::text(duree) : QStringLiteral("888");
    // The text is taken as centred in its box, so its end is the centre plus half its width:
    // centre 200 and text 25 give 213. « mn » goes half a character further right, but never left
    // of its recorded place.
    const int finTexte = duree->geometry().center().x() + (m.horizontalAdvance(texte) + 1) / 2;
    QWidget *mn = f.control("Label4");
    mn->move(std::max(boite("Label4").left(), finTexte + m.averageCharWidth() / 2), mn->y());
}

// Moves the record from its design place to the place for this window. The shifts are relative, so
// it counts on starting from the design positions. It also reads the tops of Image15 and Image7 as
// lower limits, so CentreObj, which sets them, has to come before it.
void Form2::CentreInfos()
{
    const int W = Forms::toTwips(width());
    const ClasseEcran c = Form2Disposition::Classe(width(), RegistreVideotheque::PolicesNormales(),
                                                   Forms::width(control("BarCtl1")));
    QWidget *titre = control("ltitre");
    Forms::setTop(titre, Forms::height(control("imgTitleMain")));
    QWidget *poster = control("Pic1");
    zoneTitre(*this, Forms::left(poster) + Forms::width(poster), c.decalageBarre);
    // A small window gets only the title zone; the record keeps its design layout.
    if (!c.enregistrementActif)
        return;

    // Stray blanks would count in the caption widths, and alignement places the captions by those
    // widths.
    for (const char *nom : {"Label5", "Label6", "Label3"})
        Forms::setText(control(nom), Forms::text(control(nom)).trimmed());

    const double f = c.facteur;
    const int R = 1500 + c.decalageBarre;
    const int I = PoliceInterligne;
    const int L = c.decalageLarge;
    auto large = [&](int n) { return c.large ? n : 0; };
    // The common drop of the lower part of the record: 1300, 1430 or 1560 for the factors 1.0, 1.1
    // and 1.2.
    const int bas1300 = arrondi(1300 * f);

    // Some branches touch another control: `linter` reads the top of Label5 and sets that of
    // Label2. The result therefore depends on the order in which controls() yields them.
    for (QObject *o : controls()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        const QString n = Forms::controlName(w);
        auto est = [&n](std::initializer_list<const char *> noms) { return nomParmi(n, noms); };
        if (est({"Lreal_", "Lreal"})) {
            deplace(w, R, arrondi(350 * f));
            appliquePoliceFiche(w, f);
            echelle(w, f);
        } else if (est({"lblGenre", "lgenre"})) {
            deplace(w, R + L, arrondi(1000 * f));
            appliquePoliceFiche(w, f);
            // The factor is 1.0 when the window is not large, so the genre's value gets its own
            // 1.15 to gain some room there.
            echelle(w, n == QLatin1String("lgenre") && !c.large ? 1.15 : f);
        } else if (est({"Label2"})) {
            deplace(w, R + L, bas1300 + I);
            appliquePoliceFiche(w, f);
            autoTaille(w, true);
            echelle(w, f);
        } else if (est({"linter"})) {
            deplace(w, R + L, bas1300 + I);
            appliquePoliceFiche(w, f);
            if (c.large) {
                // A box reaching the window's edge is cut back to end 100 before it: with W at
                // 28800 and left at 9000, a width of 20000 becomes 19700. The widening that
                // follows then has nothing to add.
                if (Forms::left(w) + Forms::width(w) >= W)
                    Forms::setWidth(w, W - Forms::left(w) - 100);
                elargit(w, W - 1000);
                allonge(w, Forms::top(control("Label5")) - 200);
            } else {
                autoTaille(w, true);
                Forms::setWidth(w, arrondi(Forms::width(w) * 1.15));
                ajuste(w);
                elargit(w, W - 1000);
                allonge(w, Forms::top(control("Image7")) - 200);
            }
            Forms::setTop(control("Label2"), Forms::top(w));
        } else if (est({"lannee", "Label4", "lduree", "labv", "Lmuet"})) {
            deplace(w, R + L, arrondi(450 * f));
            appliquePoliceFiche(w, f);
            echelle(w, f);
        } else if (est({"lpays"})) {
            deplace(w, R + L, arrondi(450 * f) + large(150));
            echelle(w, f);
        } else if (est({"Image4", "Image5"})) {
            deplace(w, R + L, arrondi(450 * f));
        } else if (est({"lcompo", "lroman", "Ldivers", "lresume"})) {
            // These drops must equal those of the captions in the next branch, or a value would
            // leave its caption's line: lcompo goes with Label5, lroman with Label6, Ldivers with
            // Label7 and lresume with Label3. With factor 1.2 and a line spacing of 100, lresume
            // drops by 1560 + 400 + 500 = 2460.
            const int extra = n == QLatin1String("lcompo") ? large(50) + 2 * I
                              : n == QLatin1String("lroman") ? large(200) + 3 * I
                              : n == QLatin1String("Ldivers") ? large(300) + 4 * I
                                                              : large(400) + 5 * I;
            deplace(w, R + L, bas1300 + extra);
            appliquePoliceFiche(w, f);
            autoTaille(w, true);
            if (n == QLatin1String("lresume") && c.large && Forms::left(w) + Forms::width(w) >= W)
                Forms::setWidth(w, W - Forms::left(w) - 100);
            elargit(w, W - 1000);
            allonge(w, Forms::top(control("Image7")) - 200);
        } else if (est({"Label5", "Label6", "Label7", "Label3"})) {
            const int extra = n == QLatin1String("Label5") ? large(50) + 2 * I
                              : n == QLatin1String("Label6") ? large(200) + 3 * I
                              : n == QLatin1String("Label7") ? large(300) + 4 * I
                                                             : large(400) + 5 * I;
            // No horizontal shift is needed, since alignement sets the left of these captions
            // after the loop.
            deplace(w, 0, bas1300 + extra);
            appliquePoliceFiche(w, f);
            echelle(w, f);
        } else if (est({"LFilmLies", "VideoLabel", "MusiqueLabel"})) {
            const int base = n == QLatin1String("LFilmLies") ? 1000 : n == QLatin1String("VideoLabel") ? 1200 : 1400;
            deplace(w, R + L + large(600), arrondi(base * f) + large(600) + 4 * I);
            echelle(w, f);
        } else if (est({"ltitre", "ltitre_vo"})) {
            deplace(w, 0, 250);
            setPoints(w, pointsDe(w->font()) * f);
        } else if (est({"SSTV2"})) {
            const int haut = Forms::height(control("imgTitleMain"));
            const int bande = Forms::top(control("Image15"));
            // The panel fills the space between the title image and the icon band less 100, and
            // the centring splits that into 50 above and 50 below. For 900 and 9900 the height is
            // 8900 and the top 950.
            Forms::setHeight(w, bande - 100 - haut);
            Forms::setLeft(w, (W - Forms::width(w)) / 2 + c.decalageBarre);
            Forms::setTop(w, haut + ((bande - haut) - Forms::height(w)) / 2);
            QWidget *tv2 = control("TV2");
            Forms::setLeft(tv2, 90);
            Forms::setWidth(tv2, Forms::width(w) - 180);
            interieurListes(*this);
        }
    }

    // Only after the loop, when the fonts and widths of all the record's controls are settled.
    alignement(*this);
    placeUnFilmDe(*this, c.large);
    QWidget *duree = control("lduree");
    Forms::setLeft(duree, Forms::left(duree) - 100);
    if (c.large)
        Forms::setTop(control("Label4"), Forms::top(duree));
    // Recorded after the last moves of the duration and « mn », and before the boxes are enlarged
    // for the font; otherwise the enlarged sizes would become the base of later changes.
    retientBoitesAnnee(*this);
    ajusteBoitesAnnee(*this);
}

// Applies a new record font to a layout already made by CentreInfos. It repeats fonts, sizes and
// alignment but not the shifts, so it can run any number of times without the record drifting.
void Form2::CentreInfosChangePolice()
{
    const int W = Forms::toTwips(width());
    // The bar width only feeds decalageBarre, which is not used here, so zero will do.
    const ClasseEcran c = Form2Disposition::Classe(width(), RegistreVideotheque::PolicesNormales(), 0);
    QWidget *titre = control("ltitre");
    autoTaille(titre, true);
    QWidget *poster = control("Pic1");
    zoneTitre(*this, Forms::left(poster) + Forms::width(poster), 0);
    if (!c.enregistrementActif)
        return;

    for (const char *nom : {"Label5", "Label6"})
        Forms::setText(control(nom), Forms::text(control(nom)).trimmed());
    const double f = c.facteur;
    for (QObject *o : controls()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        const QString n = Forms::controlName(w);
        auto est = [&n](std::initializer_list<const char *> noms) { return nomParmi(n, noms); };
        if (est({"Lreal_", "Lreal", "lblGenre", "lgenre", "Label3", "Label5", "Label6", "Label7"})) {
            appliquePoliceFiche(w, f);
            // For an auto-sized label, appliquePoliceFiche has just refitted the box to its text,
            // so the factor applies to the text's size and not to the result of the previous
            // change.
            echelle(w, n == QLatin1String("lgenre") && !c.large ? 1.15 : f);
        } else if (est({"lannee", "Label4", "lduree", "labv", "Lmuet"})) {
            // The boxes were scaled once by the first layout; scaling again at each change
            // of font would make them grow without end.
            QFont police = w->font();
            police.setFamily(Forms::substituteFace(c.police));
            police.setBold(PoliceGras);
            w->setFont(police);
            if (c.large)
                setPoints(w, PoliceTaille);
            // The caption "mn" is not scaled: it grows to its text in the new font.
            if (n == QLatin1String("Label4"))
                w->resize(std::max(w->width(), w->sizeHint().width()), std::max(w->height(), w->sizeHint().height()));
        } else if (est({"lpays"})) {
            // Refitted to its text first, so that the factor applies once.
            ajuste(w);
            echelle(w, f);
        } else if (est({"Label2", "linter"})) {
            appliquePoliceFiche(w, f);
            // Automatic sizing is on just for the refit to the new font. It is switched off at the
            // end of the branch, so that a new text does not undo the widened and scaled box.
            autoTaille(w, true);
            if (n == QLatin1String("linter"))
                elargit(w, W - 1000);
            Forms::setHeight(w, arrondi(Forms::height(w) * (n == QLatin1String("linter") && !c.large ? 1.15 : f)));
            // Runs for either control of the pair; as the top of `linter` does not change here,
            // their order in the loop does not matter.
            Forms::setTop(control("Label2"), Forms::top(control("linter")));
            autoTaille(w, false);
        } else if (est({"lcompo", "lroman", "Ldivers", "lresume"})) {
            appliquePoliceFiche(w, f);
            autoTaille(w, true);
            if (n == QLatin1String("lresume") && c.large && Forms::left(w) + Forms::width(w) >= W)
                Forms::setWidth(w, W - Forms::left(w) - 100);
            elargit(w, W - 1000);
            allonge(w, Forms::top(control("Image7")) - 200);
            autoTaille(w, false);
        } else if (est({"ltitre"})) {
            // From the design size, so that repeated changes of font do not compound.
            setPoints(w, 15.75 * f);
        } else if (est({"SSTV2"})) {
            // Same height as in CentreInfos; the panel's left and top are left as they stand.
            Forms::setHeight(w, Forms::top(control("Image15")) - 100 - Forms::height(control("imgTitleMain")));
            interieurListes(*this);
        }
    }
    alignement(*this);
    ajusteBoitesAnnee(*this);
    placeUnFilmDe(*this, c.large);
    // Must follow ajusteBoitesAnnee, which can raise the top of the duration when its box grows
    // around its centre, while « mn » keeps its own height on the page.
    if (c.large)
        Forms::setTop(control("Label4"), Forms::top(control("lduree")));
}

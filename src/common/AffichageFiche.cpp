/*
 * Lays the current film's record out on the named controls of a window. The display routines take
 * the film from the open RsFilms or from TitreEnCours, set texts and pictures first, then measure
 * the controls and place them, in twips, within the zone given by GaucheInfos and LargeurInfos.
 * AffichePaysAnneeDuree calls DrapeauPays for its countries, which moves the current row of
 * RsPays. EspacementVertical shifts rows by differences, so it depends on the setting
 * FontInterligne and on the exact place kept with each control it moves.
 */
#include "AffichageFiche.h"

#include "AffichageFicheOutils.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Ctl.h"
#include "FormatsTexte.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"
#include "Forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cmath>

namespace Videotheque {

using detail::controle;
using detail::ouvert;

namespace {

const QString ImageParDefaut = QStringLiteral("movet.bmp");
// Serves both as a key in the country table and as an icon name, so the two must agree.
const QString DrapeauInconnu = QStringLiteral("INC");
const QString NomPaysInconnu = QStringLiteral("Inconnu");

// Gaps of the countries line, in twips.
constexpr double EcartPays = 200;
constexpr double EcartAnnee = 400;

int arrondi(double twips) { return int(std::lround(twips)); }

// Rows move by steps of 50 twips while the window places them on whole pixels: the exact
// place is kept with the control so that going up and down again brings a row back where it
// was. A control that its window has moved meanwhile starts from where it stands.
const char *const HautExact = "cvHautExact";

double haut(const QWidget &c)
{
    const QVariant exact = c.property(HautExact);
    // The kept value counts only while it still rounds to the pixel where the control stands;
    // otherwise something else has moved the control and its real top is used.
    if (exact.isValid() && Forms::toPixels(arrondi(exact.toDouble())) == c.y())
        return exact.toDouble();
    return Forms::top(&c);
}

void placeHaut(QWidget &c, double twips)
{
    Forms::setTop(&c, arrondi(twips));
    // The unrounded value is kept, after the move, so that repeated steps do not add up rounding
    // errors. At 15 twips to the pixel, a step of 50 is 3.33 pixels and could not be recovered
    // from the position alone.
    c.setProperty(HautExact, twips);
}

// A label whose size follows its caption, as the design's AutoSize labels.
void suitTexte(QLabel &l, bool oui)
{
    // Passing false keeps the label at its present size, which lets a caller set a height of its
    // own afterwards.
    l.setProperty("cvAutoSize", oui);
    if (oui)
        l.adjustSize();
}

// The font size in points at 96 dpi, as the forms kit sizes the designs' fonts.
void taillePolice(QLabel &l, double points)
{
    QFont f = l.font();
    // 18 points give 24 pixels, and 8 points give 10.67, rounded to 11. The floor of 1 is there
    // because Qt refuses a pixel size of 0 or less.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    l.setFont(f);
}

QLabel &etiquette(Forms::Form &f, const char *nom, int index = -1)
{
    return controle<QLabel>(f, nom, index);
}

QWidget &image(Forms::Form &f, const char *nom, int index = -1)
{
    return controle<QWidget>(f, nom, index);
}

// A text field of the current film: Null reads as the empty text.
QString champ(Dao::Recordset &rs, const char *nom)
{
    return rs.value(QLatin1String(nom)).toString();
}

} // namespace

void AfficheTitre(Forms::Form &fenetre)
{
    static constexpr std::array<double, 6> taillesSuivantes{16, 14, 12, 10, 8, 6};
    QLabel &l = etiquette(fenetre, "ltitre");
    // Hidden while sizes are tried, because the loop below lets pending events run and the
    // intermediate sizes would otherwise show.
    Forms::setVisible(&l, false);
    taillePolice(l, 18);
    l.setText(ArticleDevant(TitreEnCours));
    suitTexte(l, true);
    // The width is tested before each reduction. If 18 and 16 points are too wide and 14 fits, the
    // pass for 12 stops the loop and 14 stays. If 8 is still too wide, 6 is set and kept without
    // being measured.
    for (double taille : taillesSuivantes) {
        if (Forms::width(&l) <= LargeurInfos)
            break;
        taillePolice(l, taille);
        l.adjustSize();
        QCoreApplication::processEvents();
    }
    suitTexte(l, true);
    Forms::setVisible(&l, true);
}

void AfficheRealisateurs(Forms::Form &fenetre)
{
    QLabel &lreal = etiquette(fenetre, "Lreal");
    QLabel &enTete = etiquette(fenetre, "Lreal_");
    Dao::Recordset &rs = ouvert(RsFilms);
    Forms::setVisible(&lreal, false);
    QString noms = InversePrenomNom(rs.value(QStringLiteral("real"))).toString();
    const cv::Value real2 = rs.value(QStringLiteral("real2"));
    // A second director made only of blanks counts as none, so no dangling " et " is added.
    if (!Basic::Trim(real2.toString()).isEmpty())
        noms += QStringLiteral(" et ") + InversePrenomNom(real2).toString();
    Forms::setText(&lreal, noms);
    suitTexte(lreal, true);
    // Needs the new text and size of Lreal, hence its place after suitTexte. With a zone at 5000
    // of width 8000 and labels of 3000 and 1000, the pair starts at 5000 + 4000 / 2 = 7000. A pair
    // wider than the zone starts to the left of it.
    const double gauche =
        GaucheInfos + (LargeurInfos - (Forms::width(&lreal) + Forms::width(&enTete))) / 2.0;
    Forms::setLeft(&enTete, arrondi(gauche));
    Forms::setLeft(&lreal, Forms::left(&enTete) + Forms::width(&enTete));
    Forms::setVisible(&lreal, true);
}

QString TexteDuree(const cv::Value &duree)
{
    // The fraction is dropped before the split: 125.9 becomes 125, then 2 hours and 5 minutes,
    // written 2h05. A duration of 45 gives 0h45.
    const auto minutes = qint64(Basic::Fix(duree.toDouble()));
    if (minutes == 0)
        return {};
    const qint64 heures = minutes / 60;
    const qint64 reste = minutes - 60 * heures;
    return QStringLiteral("%1h%2").arg(heures).arg(reste, 2, 10, QLatin1Char('0'));
}

void InfoBulleDuree(Forms::Form &fenetre)
{
    QLabel &lduree = etiquette(fenetre, "lduree");
    lduree.setToolTip(TexteDuree(ouvert(RsFilms).value(QStringLiteral("duree"))));
}

QString DrapeauPays(Forms::Form &fenetre, const QString &code, qint16 index)
{
    auto &drapeau = controle<Forms::PictureBox>(fenetre, "Image4", index);
    if (code.isEmpty())
        drapeau.setPicture({});
    Dao::Recordset &pays = ouvert(RsPays);
    // The index has to be chosen before the seek, which compares the code with that index's key.
    pays.setIndex(QStringLiteral("abv"));
    pays.seek(QStringLiteral("="), {Basic::Trim(code)});
    if (pays.noMatch()) {
        if (Basic::Trim(code).isEmpty()) {
            drapeau.setPicture({});
            return {};
        }
        // A code the table lacks (a country removed, a code typed in another base) is an
        // unknown country: its flag and its name, rather than a blank column.
        pays.seek(QStringLiteral("="), {DrapeauInconnu});
        // When even the INC row is absent, the icon and the constant name stand in for it, so the
        // column still has something to show.
        if (pays.noMatch()) {
            drapeau.setPicture(Forms::Icons().icon(DrapeauInconnu));
            return NomPaysInconnu;
        }
    }
    // Name and abbreviation come from the row found, not from `code`: after the fallback seek they
    // are those of INC, and the flag matches the name.
    const QString nom = Basic::Trim(champ(pays, "lib_"));
    const QString abv = Basic::Trim(champ(pays, "abv_"));
    const QPixmap icone = Forms::Icons().contains(abv) ? Forms::Icons().icon(abv)
                                                       : Forms::Icons().icon(DrapeauInconnu);
    if (!icone.isNull())
        drapeau.setPicture(icone);
    return nom;
}

void AffichePaysAnneeDuree(Forms::Form &fenetre)
{
    Dao::Recordset &rs = ouvert(RsFilms);
    QLabel &lannee = etiquette(fenetre, "lannee");
    QWidget &icone = image(fenetre, "Image5");
    QLabel &lduree = etiquette(fenetre, "lduree");
    QLabel &unite = etiquette(fenetre, "Label4");
    QLabel &muet = etiquette(fenetre, "Lmuet");
    std::array<QLabel *, 3> noms{};
    std::array<QLabel *, 3> codes{};
    std::array<Forms::PictureBox *, 3> drapeaux{};
    for (int i = 0; i < 3; ++i) {
        noms[i] = &etiquette(fenetre, "lpays", i);
        codes[i] = &etiquette(fenetre, "labv", i);
        drapeaux[i] = &controle<Forms::PictureBox>(fenetre, "Image4", i);
    }

    const bool silencieux = champ(rs, "muet") == QLatin1String("1");

    // Columns are laid out by index up to the count, so a third country without a second
    // one is written but keeps its place, as the record always did.
    const std::array<const char *, 3> champsPays{"pays", "pays2", "pays3"};
    int colonnes = 0;
    for (int i = 0; i < 3; ++i) {
        const QString code = champ(rs, champsPays[i]);
        // The first column is kept even without a country, so `colonnes` is at least 1. With FRA,
        // nothing and ITA, the count is 2: the third column gets its texts, but the loops below
        // stop at the second.
        if (i == 0 || !code.isEmpty()) {
            Forms::setText(noms[i], DrapeauPays(fenetre, code, qint16(i)));
            Forms::setText(codes[i], code);
            ++colonnes;
        } else {
            Forms::setText(noms[i], QString());
            Forms::setText(codes[i], QString());
            drapeaux[i]->setPicture({});
        }
    }

    double total = 0;
    // Runs once all the texts are set, since a column is as wide as the wider of its name and
    // flag. A name of 900 over a flag of 600 counts 1100 with the gap, a name of 400 counts 800. A
    // column with no name that is no wider than its flag adds nothing.
    for (int i = 0; i < colonnes; ++i) {
        if (Forms::width(noms[i]) > Forms::width(drapeaux[i]))
            total += Forms::width(noms[i]) + EcartPays;
        else if (!noms[i]->text().isEmpty())
            total += Forms::width(drapeaux[i]) + EcartPays;
    }
    double largeur = total + Forms::width(&lannee) + EcartAnnee + Forms::width(&icone) + EcartAnnee +
                     Forms::width(&lduree) + Forms::width(&unite);
    if (silencieux)
        largeur += Forms::width(&muet) + EcartPays;

    double x = GaucheInfos + (LargeurInfos - largeur) / 2.0;
    for (int i = 0; i < colonnes; ++i) {
        if (i > 0)
            x += EcartPays;
        Forms::setTop(noms[i], Forms::top(noms[0]));
        Forms::setTop(drapeaux[i], Forms::top(drapeaux[0]));
        const int lNom = Forms::width(noms[i]);
        const int lDrapeau = Forms::width(drapeaux[i]);
        // The wider of the two starts at x and the other is centred on it: with x at 1000, a name
        // of 900 and a flag of 600, the flag goes to 1150 and x moves on to 1900.
        if (lNom > lDrapeau) {
            Forms::setLeft(noms[i], arrondi(x));
            Forms::setLeft(drapeaux[i], arrondi(x + (lNom - lDrapeau) / 2.0));
            x += lNom;
        } else {
            Forms::setLeft(drapeaux[i], arrondi(x));
            Forms::setLeft(noms[i], arrondi(x + (lDrapeau - lNom) / 2.0));
            x += lDrapeau;
        }
    }
    x += EcartAnnee;
    Forms::setLeft(&lannee, arrondi(x));
    x += Forms::width(&lannee) + EcartAnnee;
    Forms::setLeft(&icone, arrondi(x));
    x += Forms::width(&icone) + EcartAnnee;
    Forms::setLeft(&lduree, arrondi(x));
    x += Forms::width(&lduree);
    Forms::setLeft(&unite, arrondi(x));
    x += Forms::width(&unite) + EcartPays;
    if (silencieux) {
        Forms::setLeft(&muet, arrondi(x));
        Forms::setTop(&muet, Forms::top(&lannee));
    }
    // Set for films with sound too, so that the label shown for a previous silent film disappears.
    Forms::setVisible(&muet, silencieux);
}

namespace {

// A small screen, grey or in colours, for an installation whose icon folder lacks the two
// screen icons.
QPixmap dessineEcran(bool noirEtBlanc)
{
    QPixmap p(24, 18);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    // The one-pixel outline adds a pixel to each side's length, so a rectangle 23 wide fills the
    // 24 columns of the picture.
    peintre.setPen(QColor(40, 40, 40));
    peintre.setBrush(QColor(90, 90, 90));
    peintre.drawRoundedRect(0, 0, 23, 15, 2, 2);
    peintre.drawRect(9, 15, 5, 2);
    QLinearGradient degrade(3, 3, 20, 12);
    degrade.setColorAt(0, noirEtBlanc ? QColor(235, 235, 235) : QColor(255, 210, 60));
    degrade.setColorAt(0.5, noirEtBlanc ? QColor(150, 150, 150) : QColor(220, 60, 60));
    degrade.setColorAt(1, noirEtBlanc ? QColor(60, 60, 60) : QColor(40, 90, 220));
    peintre.fillRect(3, 3, 18, 10, degrade);
    return p;
}

} // namespace

void AfficheIconeCouleur(Forms::Form &fenetre)
{
    auto &icone = controle<Forms::PictureBox>(fenetre, "Image5");
    const bool noirEtBlanc = ouvert(RsFilms).value(QStringLiteral("coulnb")).toBool();
    const QString nom = noirEtBlanc ? QStringLiteral("ecran_nb") : QStringLiteral("ecran_coul");
    // An icon already present under this name is kept. The drawn one is added only in its absence,
    // and the fetch below then serves both cases.
    if (!Forms::Icons().contains(nom))
        Forms::Icons().add(nom, dessineEcran(noirEtBlanc));
    icone.setPicture(Forms::Icons().icon(nom));
}

void EspacementVertical(Forms::Form &fenetre, qint16 action, qint32 &interligne)
{
    static constexpr qint32 Pas = 50;
    switch (action) {
    case EspacementMoins:
        interligne = std::max<qint32>(interligne - Pas, 0);
        break;
    case EspacementPlus:
        interligne += Pas;
        break;
    case EspacementZero:
        interligne = 0;
        break;
    default:
        break;
    }
    // Read before the new value is stored at the end: this is the spacing the rows show now, and
    // the moves are computed from it. An unset setting reads as 0.
    const double ancien = Basic::Fix(Basic::Val(
        RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("FontInterligne"))));

    const auto deplace = [&](int facteur, std::initializer_list<const char *> rangee) {
        for (const char *nom : rangee) {
            QWidget &c = controle<QWidget>(fenetre, nom);
            // The factor is the number of gaps above the row. Going from 100 to 150, a row of
            // factor 2 moves down by 2 × 50 = 100 and one of factor 5 by 250. When the spacing
            // does not change, the rows stay in place.
            placeHaut(c, haut(c) - double(facteur) * ancien + double(facteur) * interligne);
        }
    };
    deplace(2, {"Label5", "lcompo"});
    deplace(1, {"Label2", "linter"});
    // The actors take all the room down to the composers, and shrink back to their text only
    // once there is extra spacing.
    QLabel &acteurs = etiquette(fenetre, "linter");
    // Automatic sizing goes off before the height is set, and the height is taken after Label5 and
    // linter have both moved, so that it reflects their new distance, less a margin of 50.
    suitTexte(acteurs, false);
    Forms::setHeight(&acteurs, arrondi(haut(etiquette(fenetre, "Label5")) - haut(acteurs) - 50));
    suitTexte(acteurs, interligne > 0);
    // Keeps the composers in front of the actors' label where the two overlap.
    controle<QWidget>(fenetre, "lcompo").raise();
    deplace(3, {"Label6", "lroman"});
    deplace(4, {"Label7", "Ldivers", "FilmLies", "LFilmLies", "Video", "VideoLabel", "Musique", "MusiqueLabel"});
    deplace(5, {"Label3", "lresume"});

    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("FontInterligne"),
                                     QString::number(interligne));
}

qint16 ActiveRepaint(Forms::Form &fenetre, cv::Value &valeur)
{
    QWidget &img = controle<QWidget>(fenetre, "RepaintIMG");
    auto &chk = controle<QCheckBox>(fenetre, "RepaintCHK");
    // Done before the film is tested, so the caller's Null becomes 0 whichever result is returned.
    if (valeur.isNull())
        valeur = 0;
    // `coulnb` is true for a black-and-white film, as in AfficheIconeCouleur.
    if (ouvert(RsFilms).value(QStringLiteral("coulnb")).toBool()) {
        img.setEnabled(true);
        chk.setEnabled(true);
        switch (valeur.toLongLong()) {
        case 1:
            chk.setCheckState(Qt::Checked);
            break;
        case 2:
            chk.setCheckState(Qt::PartiallyChecked);
            break;
        default:
            chk.setCheckState(Qt::Unchecked);
            break;
        }
        return 1;
    }
    img.setEnabled(false);
    chk.setEnabled(false);
    return 0;
}

QString CheminImage(const QString &nom)
{
    if (!nom.isEmpty()) {
        // A stored name is looked up without regard to case (the bases do not keep the case of
        // the file on disk), and must stay
        // inside the images folder.
        const QString trouve = Basic::TrouveFichier(RepImages, nom);
        // The closing slash makes the prefix test stop at a whole folder name: without it, a file
        // in "images2" would pass for one in "images". Cleaning both paths resolves any ".."
        // before they are compared.
        const QString dossier = QDir::cleanPath(QDir(RepImages).absolutePath()) + QLatin1Char('/');
        if (!trouve.isEmpty() && QFileInfo(trouve).isFile() &&
            QDir::cleanPath(QFileInfo(trouve).absoluteFilePath()).startsWith(dossier))
            return trouve;
    }
    // Joined without a separator, so RepImages must end with one. The default picture's existence
    // is not checked here.
    return RepImages + ImageParDefaut;
}

} // namespace Videotheque

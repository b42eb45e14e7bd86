/*
 * Gives the sleeve windows their shared drawing helpers, setting conversions and option panel. An
 * option handler changes a Videotheque global and then calls redessine, which runs the derived
 * window's ImprimJaquette; that in turn is meant to hand its drawing to dessine.
 * Videotheque::ImpressionJaquette tells dessine whether to print or to fill the preview, and
 * SortieJaquette points at the surface only while the drawing runs. SignetFilms and CherchFilm
 * work on the program's own film table, so seeking there moves its current film.
 */
#include "JaqDivXCommun.h"
#include "Images.h"
#include "LecteurImages.h"

#include "ArticlesTitres.h"
#include "Bruitage.h"
#include "Ctl.h"
#include "Forms.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "Error.h"
#include "FenetreJaquette.h"
#include "Printer.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>

namespace Jaquettes {

// The size goes down by 2 while one more step stays at or above the minimum: from 15 with a
// minimum of 4 it stops at 5. The text can then still be wider than asked, and a start below the
// minimum is returned as it is.
double TouveTaille(Surface &s, const QString &texte, double debut, double largeurMax, double minimum)
{
    double taille = debut;
    s.setFontSize(taille);
    while (s.textWidth(texte) > largeurMax && taille - 2 >= minimum) {
        taille -= 2;
        s.setFontSize(taille);
    }
    return taille;
}

QImage ChargeImage(const QString &chemin)
{
    if (chemin.trimmed().isEmpty() || !QFileInfo(chemin).isFile())
        return {};
    return Images::Lit(chemin).image;
}

QSizeF TailleNaturelle(const QImage &image)
{
    if (image.isNull())
        return {};
    // Dots per metre times 0.0254 are dots per inch, and an inch is 1440 twips: 600 pixels at
    // 11811 dots per metre (300 dpi) give about 2880 twips.
    const double dpx = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpy = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    return {image.width() * 1440.0 / dpx, image.height() * 1440.0 / dpy};
}

QSizeF TailleReduite(const QSizeF &naturelle, double wmax, double hmax)
{
    double w = naturelle.width(), h = naturelle.height();
    if (w <= 0 || h <= 0)
        return {};
    // The height is worked out before the width it depends on is overwritten, and the second test
    // sees the reduced height. A 3000 x 4000 picture in a 2000 x 2000 box becomes 2000 x 2667,
    // then 1500 x 2000.
    if (w > wmax) {
        h = h * wmax / w;
        w = wmax;
    }
    if (h > hmax) {
        w = w * hmax / h;
        h = hmax;
    }
    return {w, h};
}

double NombreReglage(const QString &texte)
{
    static const QRegularExpression nombre(QStringLiteral(R"(^\s*([-+]?\d*(?:[.,]\d+)?))"));
    const QString lu = nombre.match(texte).captured(1).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = lu.toDouble(&ok);
    return ok ? v : 0.0;
}

// Twelve significant digits hide the binary remainder of a sum: 0.1 + 0.2 is written "0.3".
QString TexteReglage(double nombre) { return QString::number(nombre, 'g', 12); }

SignetFilms::SignetFilms()
{
    if (!Videotheque::RsFilms)
        return;
    m_index = Videotheque::RsFilms->index();
    // Without a current film there is no bookmark to take; the destructor then puts back the index
    // alone.
    if (Videotheque::RsFilms->hasCurrent())
        m_signet = Videotheque::RsFilms->bookmark();
}

SignetFilms::~SignetFilms()
{
    if (!Videotheque::RsFilms)
        return;
    // The bookmark comes last so that the saved film is where the table ends up. An exception must
    // not leave a destructor, as it would end the program.
    try {
        if (!m_index.isEmpty())
            Videotheque::RsFilms->setIndex(m_index);
        if (m_signet)
            Videotheque::RsFilms->setBookmark(*m_signet);
    } catch (const cv::Error &) {
        // The film was deleted meanwhile: the table stays where the last seek left it.
    }
}

bool CherchFilm(const QString &titre)
{
    if (!Videotheque::RsFilms || titre.isEmpty())
        return false;
    // The table stays on the "titre" index and on whatever the seek reached, so a caller that has
    // to keep the current film holds a SignetFilms around this call.
    try {
        Videotheque::RsFilms->setIndex(QStringLiteral("titre"));
        Videotheque::RsFilms->seek(QStringLiteral("="), {titre});
        return !Videotheque::RsFilms->noMatch();
    } catch (const cv::Error &) {
        return false;
    }
}

// On a landscape A4 page of 16838 x 11906 twips, x0 is about 765 and y0 about 2551. A page smaller
// than the sheet gives negative origins.
FeuilleCD::FeuilleCD(const QSizeF &page)
    : x0((page.width() - Cm(27)) / 2), y0((page.height() - Cm(12)) / 2)
{
}

void DessineFeuilleCD(Surface &s, const FeuilleCD &f, const QColor &cadreFace, const QColor &cadreDos)
{
    s.box(f.x0, f.y0, f.x0 + Cm(12), f.y0 + Cm(12), cadreFace);
    // Drawn after the front, the tray card gives its colour to the edge they share, except for the
    // last 0.4 cm, where only the front reaches.
    s.box(f.x0 + Cm(12), f.y0, f.x0 + Cm(27), f.bas(), cadreDos);
    s.line(f.dos(), f.y0, f.dos(), f.bas(), cadreDos);
    s.line(f.x0 + Cm(26.4), f.y0, f.x0 + Cm(26.4), f.bas(), cadreDos);
}

void TitresTranchesCD(Surface &s, const FeuilleCD &f, const QString &titre, double taille, const QColor &couleur)
{
    const QString t = titre.trimmed();
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(taille);
    s.setForeColor(couleur);
    // Both measures depend on the font set just above. Once the text is turned, its length runs
    // along the spine and its height across it.
    const double longueur = s.textWidth(t);
    const double epaisseur = s.textHeight(t);
    // Centred along the 11.6 cm of the spine (not 0.4 cm lower, past its middle).
    const double y = f.bas() - (Cm(11.6) - longueur) / 2;
    // The text climbs from y: a title 5 cm long starts 3.3 cm above the bottom edge. The size is
    // not fitted here, so the caller has to pass one that suits the 11.6 cm.
    for (double gauche : {f.x0 + Cm(12), f.x0 + Cm(26.4)}) {
        s.moveTo(gauche + (Cm(0.6) - epaisseur) / 2, y);
        s.printRotated(t, 90);
    }
}

void ImprimeCentre(Surface &s, const QString &texte, double gauche, double largeur, double y)
{
    // A text wider than the space sticks out equally on both sides; the width is that of the font
    // set by the caller.
    s.moveTo(gauche + (largeur - s.textWidth(texte)) / 2, y);
    s.print(texte);
}

FenetreDivX::FenetreDivX(const Forms::FormSpec &desc, Forms::ControlTable controls) : Form(desc, controls) {}

bool FenetreDivX::coche(const char16_t *nom) const { return ctl<QCheckBox>(nom)->isChecked(); }

void FenetreDivX::brancheOptions(const std::vector<int> &index, const char16_t *trait)
{
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0) {
            ImprimeEtFerme();
        } else {
            // The hook runs before unload, while the window's controls can still be read.
            avantFermeture();
            unload();
        }
    });
    // The list is captured by copy because the handler outlives this call; a swatch outside it is
    // left to the derived window.
    onClick("SSRibbon1", [this, index](int i) {
        if (std::find(index.begin(), index.end(), i) != index.end()) {
            ChoisitCouleurJaquette(*this, i);
            redessine();
        }
    });
    onClick("Command3", [this](int) {
        ChoisitImprimanteJaquette(*this);
        redessine();
    });
    onClick("Command4", [this](int) {
        if (!reglagesAdmis())
            return;
        ConfirmeSauvegardeJaquette(*this, SauveInfosJaquette());
        redessine();
    });
    onClick("Command5", [this](int) {
        if (ChoisitPoliceJaquette(*this))
            redessine();
    });
    auto *epaisseur = ctl<QSpinBox>(trait);
    epaisseur->setRange(1, 15);
    // Range and value are set before the signal is connected, so opening the window does not
    // rewrite TraitJaquette. A later change refreshes only the labels, since dessine sets the
    // preview's line width to 1.
    epaisseur->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    QObject::connect(epaisseur, &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = qint16(v);
        afficheTrait();
    });
}

void FenetreDivX::afficheCouleurs(const std::vector<int> &index)
{
    for (int i : index)
        ctl<Forms::Ribbon>(u"SSRibbon1", i)
            ->setColour(Surface::couleurWindows(Videotheque::CouleursJaquette[size_t(i)]));
}

void FenetreDivX::redessine()
{
    // m_charge starts false, so option changes draw nothing until the derived window sets it.
    if (m_charge)
        ImprimJaquette();
}

QString FenetreDivX::nomDocument() const
{
    return NomDocument(QStringLiteral("Jaquette"), SupportDocument::DivX,
                       {Videotheque::ArticleDevant(Videotheque::TitreEnCours)});
}

void FenetreDivX::dessine(bool paysage, bool noirEtBlanc, double echelle, const QSizeF &pageApercu,
                          const Dessin &dessin)
{
    if (Videotheque::ImpressionJaquette) {
        const ResultatImpression r = ImprimeSurPapier(
            Label1Imprimante(this), nomDocument(), paysage, noirEtBlanc, FichierPdfImpression, [&](Surface &s, const QSizeF &zone) {
                Videotheque::SortieJaquette = &s;
                s.setDrawWidthPoints(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
                dessin(s, zone);
            });
        // Holds a path only after a successful print; a failure clears the one left by an earlier
        // print.
        m_pdf = r.reussi ? r.fichierPdf : QString();
        SignaleImpression(r, this);
    } else {
        // The preview is the printed sheet drawn smaller: the surface's resolution is the
        // screen's times the scale, so every length and font follows, and no printer is asked.
        auto *boite = ctl<Forms::PictureBox>(u"Picture1");
        m_apercu = ImageApercu(boite->size());
        {
            // The block ends the painter before the image is turned into a pixmap. At a scale of
            // 0.5 the surface has 48 dots per inch, so 1440 twips take 48 pixels.
            QPainter peintre(&m_apercu);
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.setRenderHint(QPainter::TextAntialiasing);
            Surface s(peintre, 96.0 * echelle);
            s.setDrawWidth(1);
            Videotheque::SortieJaquette = &s;
            dessin(s, pageApercu);
        }
        boite->setPicture(QPixmap::fromImage(m_apercu));
    }
    // The next drawing is a preview again, and the pointer is cleared because the surface it named
    // no longer exists.
    Videotheque::ImpressionJaquette = false;
    Videotheque::SortieJaquette = nullptr;
}

void FenetreDivX::ImprimeEtFerme()
{
    if (!reglagesAdmis())
        return;
    Videotheque::ImpressionJaquette = true;
    Editions::Sablier(Editions::SablierActif);
    ImprimJaquette();
    // Cleared here as well, for an ImprimJaquette that returns before reaching dessine.
    Videotheque::ImpressionJaquette = false;
    Editions::Sablier(Editions::SablierInactif);
    avantFermeture();
    unload();
}

bool ChoisitCouleurJaquette(Forms::Form &f, int index, qint64 &reference)
{
    auto *ruban = f.ctl<Forms::Ribbon>(u"SSRibbon1", index);
    const auto choix = Dialogues::ChoisirCouleur(ruban->colour(), {}, &f);
    // Red sits in the low byte: red 255, green 128, blue 0 make 255 + 128 * 256 = 33023. A
    // cancelled dialog leaves the reference alone, and the swatch is repainted from it and raised
    // either way.
    if (choix)
        reference = qint64(choix->red()) | (qint64(choix->green()) << 8) | (qint64(choix->blue()) << 16);
    ruban->setColour(Surface::couleurWindows(reference));
    ruban->setValue(false);
    return bool(choix);
}

void ChoisitCouleurJaquette(Forms::Form &f, int index)
{
    ChoisitCouleurJaquette(f, index, Videotheque::CouleursJaquette[size_t(index)]);
}

void ConfirmeSauvegardeJaquette(Forms::Form &f, bool ecrit)
{
    const QString titre = QStringLiteral("Sauvegarde de la configuration");
    if (ecrit)
        Dialogues::MsgBox(QStringLiteral("La sauvegarde a été effectuée avec succès"), Dialogues::vbInformation, titre,
                          &f);
    else
        Dialogues::MsgBox(QStringLiteral("La configuration n'a pas pu être enregistrée : les réglages du programme "
                                         "ne sont pas accessibles en écriture."),
                          Dialogues::vbExclamation, titre, &f);
}

bool ChoisitPoliceJaquette(Forms::Form &f)
{
    const auto choix = Dialogues::ChoisirPolice(Forms::designFont(Videotheque::PoliceJaquette, 12), {}, &f);
    // Only the family counts: another size of the same font is not a change and is not kept.
    const bool change = choix && !choix->family().isEmpty() && choix->family() != Videotheque::PoliceJaquette;
    if (change)
        Videotheque::PoliceJaquette = choix->family();
    AffichePoliceJaquette(f);
    return change;
}

void ChoisitImprimanteJaquette(Forms::Form &f)
{
    // The choice becomes the program's printer; the system's default is never changed.
    Forms::setText(f.control(u"Label1"), Videotheque::impression::ChoixImprimante(&f));
}

void AffichePoliceJaquette(Forms::Form &f)
{
    auto *police = f.ctl<QLabel>(u"Label4");
    police->setText(Videotheque::PoliceJaquette);
    police->setFont(Forms::designFont(Videotheque::PoliceJaquette, 12));
}

void AfficheTraitJaquette(Forms::Form &f)
{
    const int t = std::clamp<int>(Videotheque::TraitJaquette, 1, 15);
    Forms::setText(f.control(u"Label5"), QString::number(t));
    Forms::setText(f.control(u"Label6"), t == 1 ? QStringLiteral("Pt") : QStringLiteral("Pts"));
}

} // namespace Jaquettes

// The film list panel: the titles of the selection and the preview of the highlighted one,
// which shows a film without making it the current film.

#include "Form2.h"

#include "Bruitage.h"
#include "Ctl.h"
#include "Fiche.h"
#include "Form2Etat.h"
#include "FormatsTexte.h"
#include "Forms.h"
#include "LecteurImages.h"
#include "Pictures.h"
#include "RecordsetModel.h"
#include "Reglages.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QDir>
#include <QFileInfo>
#include <QListView>

using namespace Videotheque;

namespace {

// The columns of a film that the preview shows.
const QString RequeteApercu = QStringLiteral(
    "select titre, real, pays, pays2, pays3, k7, dvd, dvdbr, dvdhd, cdv, divx, affiche, annee, real2 from movie "
    "where titre = ?");

// The poster box of the preview, in twips.
constexpr int LargeurAffiche = 1005;
constexpr int HauteurAffiche = 1425;

// The stored picture name as a path in the images folder (case-blind, as on Windows); the
// placeholder when the name is empty or names no file there.
QString cheminAffiche(const QString &nom)
{
    const QString n = nom.trimmed();
    // A name holding a separator, or the name "..", would lead out of the images folder, so it
    // gets the placeholder instead.
    if (!n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && n != QLatin1String("..")) {
        const QDir dossier(RepImages);
        // The exact name is tried first. The search below reads the name as a wildcard pattern and
        // ignores case, so it could pick another file when two differ only in their capitals.
        if (dossier.exists(n))
            return dossier.filePath(n);
        const QStringList trouves = dossier.entryList({n}, QDir::Files);
        if (!trouves.isEmpty())
            return dossier.filePath(trouves.first());
    }
    return QDir(RepImages).filePath(QStringLiteral("movet1.bmp"));
}

// A poster at most the size of the box, read already scaled so that a huge file costs little.
QPixmap litAffiche(const QString &chemin, QSize boite)
{
    // The limit passed on is twice `boite`: the preview's 200 x 280 reads at most 400 x 560. The
    // final size on screen comes from `tailleApercu`.
    return QPixmap::fromImage(Images::Lit(chemin, boite * 2).image);
}

// The size of a picture of `largeur` x `hauteur` fitted into the preview's poster box.
QSize tailleApercu(int largeur, int hauteur)
{
    // A picture that could not be read has no size; it gets the whole box, which also avoids a
    // division by zero.
    if (largeur <= 0 || hauteur <= 0)
        return {LargeurAffiche, HauteurAffiche};
    // The full width is tried first, and the height takes over only if the result is too tall. A
    // 6000 x 8400 picture gives 1005 x 1407, which fits; a 200 x 400 one would need 2010 in
    // height, so it becomes 712 x 1425. Rounding down keeps both sides within the box.
    const int h = int(double(hauteur) * LargeurAffiche / largeur);
    if (h <= HauteurAffiche)
        return {LargeurAffiche, h};
    return {int(double(largeur) * HauteurAffiche / hauteur), HauteurAffiche};
}

} // namespace

// Keeps the preview between the top of the list panel and the status bar. With the bar at 9000 and
// a preview 3000 high placed at 7000, it moves up to 6000.
void Form2::placeApercu()
{
    QWidget *apercu = control("SSPanel2");
    const int haut = Forms::top(control("BarreEtat"));
    if (Forms::top(apercu) + Forms::height(apercu) > haut)
        Forms::setTop(apercu, haut - Forms::height(apercu));
    else if (Forms::top(apercu) < Forms::top(control("SSPanel4")))
        Forms::setTop(apercu, Forms::top(control("SSPanel4")));
}

void Form2::DBList1_Click()
{
    if (!Forms::isVisible(control("SSPanel4")) || !RsSelection || !m_modele)
        return;
    QListView *liste = listeFilms();
    const QModelIndex courant = liste->currentIndex();
    if (!courant.isValid())
        return;
    // Each step runs on its own: a cv::Error in one, such as an unreadable poster, leaves that
    // part as it was and lets the others go on. Other exceptions still get through.
    auto etape = [](auto &&f) {
        try {
            f();
        } catch (const cv::Error &) {
        }
    };
    etape([&] { placeApercu(); });

    // The preview has to move `RsSelection` onto the highlighted row, so its position is noted
    // here and put back at the end; otherwise highlighting a film would change the selection's
    // current row.
    const bool avecSignet = RsSelection->hasCurrent();
    const Dao::Bookmark signet = avecSignet ? RsSelection->bookmark() : 0;
    bool surLaLigne = false;
    etape([&] { surLaLigne = m_modele->moveTo(*RsSelection, courant.row()); });
    if (!surLaLigne) {
        // Its film deleted meanwhile (by another program): nothing to preview.
        Forms::setVisible(control("SSPanel2"), false);
        PanneauListeActif = true;
        return;
    }
    if (RsSelection->hasCurrent()) {
        const QString titre = RsSelection->value(QStringLiteral("titre")).toString();
        // The film's row as the base holds it now: the selection's rows were read when it was
        // opened, and an editor may have changed the film since (its poster, its supports).
        std::unique_ptr<Dao::Recordset> film;
        etape([&] {
            if (BaseFilms)
                film = BaseFilms->openRecordset(RequeteApercu, Dao::RecordsetType::Snapshot, {titre});
        });
        // Falls back on the selection's own row when the query failed or found no film. `ligne`
        // refers to one of the two recordsets, so `film` must live as long as the steps that use
        // it.
        Dao::Recordset &ligne = film && film->hasCurrent() ? *film : *RsSelection;
        auto champ = [&](const char *nom) { return ligne.value(QString::fromLatin1(nom)); };
        // For the film already on the record, the director is taken from the record's label and
        // the countries from `RsFilms`, so the preview agrees with them.
        const bool filmCourant = titre.trimmed() == TitreEnCours;
        etape([&] { Forms::setText(control("SSPanel2"), titre); });
        etape([&] {
            QString real;
            if (filmCourant) {
                real = Forms::text(control("Lreal"));
            } else {
                real = InversePrenomNom(champ("real")).toString();
                const cv::Value real2 = champ("real2");
                if (!real2.isNull() && !real2.toString().trimmed().isEmpty())
                    real += QStringLiteral(", ") + InversePrenomNom(real2).toString();
            }
            Forms::setText(control("Label8"), real);
        });
        etape([&] { Forms::setText(control("Label17"), InversePrenomNom(champ("annee")).toString()); });
        etape([&] {
            const QPixmap affiche = litAffiche(cheminAffiche(champ("affiche").toString()), {200, 280});
            auto *mesure = ctl<Forms::PictureBox>("Image21");
            mesure->setPicture(affiche);
            const QSize t = tailleApercu(Forms::toTwips(affiche.width()), Forms::toTwips(affiche.height()));
            auto *image = ctl<Forms::PictureBox>("Image8");
            Forms::setWidth(image, t.width());
            Forms::setHeight(image, t.height());
            image->setPicture(affiche);
        });
        etape([&] {
            QStringList codes;
            for (const char *c : {"pays", "pays2", "pays3"}) {
                const cv::Value v = filmCourant && RsFilms && RsFilms->hasCurrent()
                                        ? RsFilms->value(QString::fromLatin1(c))
                                        : champ(c);
                if (!v.toString().trimmed().isEmpty())
                    codes << v.toString().trimmed();
            }
            // The codes were gathered without the blanks, so the flags fill from the left: with
            // only `pays2` set, its flag goes to slot 0. Clearing each slot first removes the
            // previous film's flag.
            for (int i = 0; i < 3; ++i) {
                auto *drapeau = ctl<Forms::PictureBox>("Image11", i);
                drapeau->setPicture(QPixmap());
                if (i < codes.size())
                    drapeau->setPicture(Forms::Icons().icon(codes[i]));
            }
        });
        etape([&] {
            for (int i = 0; i < 6; ++i) {
                auto *slot = ctl<Forms::PictureBox>("Image16", i);
                slot->setPicture(QPixmap());
                slot->setToolTip(QString());
            }
            const QString nu = titre.trimmed();
            // A support row mended as it was shown changed what the counts read.
            Fiche::Reparations compte{false, this == Instance(), false};
            int place = 0;
            for (const char *c : {"k7", "cdv", "dvd", "dvdhd", "dvdbr", "divx"}) {
                const QString v = champ(c).toString().trimmed();
                // Empty or non-numeric text converts to 0, so it counts as no support and uses up
                // no slot.
                if (v.toDouble() <= 0 || place > 5)
                    continue;
                Forms::PictureBox &slot = *ctl<Forms::PictureBox>("Image16", place++);
                const QString n = QString::fromLatin1(c);
                auto icone = [&](const char *nom, const char *code) {
                    slot.setPicture(Forms::Icons().icon(QString::fromLatin1(nom)));
                    slot.setToolTip(Fiche::ChercheNumSupport(nu, QString::fromLatin1(code), &compte));
                };
                if (n == QLatin1String("k7"))
                    v == QLatin1String("2") ? icone("k7_vo", "2") : icone("video_tape", "1");
                else if (n == QLatin1String("cdv"))
                    v == QLatin1String("2") ? icone("cdvvo", "4") : icone("cdv", "3");
                else if (n == QLatin1String("dvd")) {
                    Fiche::chercheDVDcopie(nu, slot, &compte);
                    slot.setToolTip(Fiche::ChercheNumSupport(nu, QStringLiteral("5"), &compte));
                } else if (n == QLatin1String("dvdhd"))
                    icone("dvdhd", "6");
                else if (n == QLatin1String("dvdbr")) {
                    // The general icon comes first: the next call receives the same slot, and in
                    // the other order `icone` would overwrite any picture set there.
                    icone("dvdbr", "7");
                    Fiche::cherchedvdbr4K3D(nu, slot, &compte);
                } else
                    Fiche::chercheDivXHD(nu, slot);
            }
            if (compte.compte)
                PorteReparations(compte);
        });
    }
    // The panel appears only once it is filled, and stays hidden while `PanneauDetail` is off.
    if (!Forms::isVisible(control("SSPanel2")) && PanneauDetail)
        Forms::setVisible(control("SSPanel2"), true);
    etape([&] {
        if (avecSignet)
            RsSelection->setBookmark(signet);
    });
    PanneauListeActif = true;
}

void Form2::OuvreFilmListe()
{
    Bruitage(1);
    choisitFilmListe();
}

// Moves `RsSelection` to the highlighted row and leaves it there, unlike the preview. Having
// nothing highlighted counts as success, with the selection left where it stands; false comes from
// a row that can't be reached.
bool Form2::selectionSurLigneCourante()
{
    QListView *liste = listeFilms();
    if (!m_modele || !RsSelection || !liste->currentIndex().isValid())
        return true;
    return m_modele->moveTo(*RsSelection, liste->currentIndex().row());
}

// Opens the film when its row is reached and goes through `Form_Click` otherwise; the list panel
// closes in both cases.
void Form2::choisitFilmListe()
{
    ToucheEspaceVu = true;
    if (selectionSurLigneCourante())
        ChercheFilm();
    else
        Form_Click();
    Forms::setVisible(control("SSPanel4"), false);
}

// While the preview is mobile it follows the mouse, held between the list panel's top and the
// status bar, and `PanneauDetailY` records the mouse's height. Once fixed, it is put back at that
// recorded height; as long as none above 0 is recorded, it stays where it is.
void Form2::DBList1_MouseMove(int y)
{
    QWidget *apercu = control("SSPanel2");
    const int haut = Forms::top(control("BarreEtat"));
    if (PanneauDetailMobile) {
        if (y + Forms::height(apercu) <= haut)
            Forms::setTop(apercu, std::max(y, Forms::top(control("SSPanel4"))));
        else
            Forms::setTop(apercu, haut - Forms::height(apercu));
        PanneauDetailY = float(y);
    } else if (PanneauDetailY > 0) {
        Forms::setTop(apercu, int(PanneauDetailY));
    }
}

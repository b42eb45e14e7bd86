/*
 * Draws the two badges and the star rating of the current row of RsFilms, and flips that row's
 * seen and colour flags. The display routines only read the row and set pictures, tooltips and
 * positions, while the two toggles write through one shared helper and then redraw the icon
 * concerned. Positions are chained: PopCorn is placed from pg, and the stars from both, so the
 * order of calls matters.
 */
#include "Fiche.h"

#include "AffichageFiche.h"
#include "FicheOutils.h"
#include "Form2.h"
#include "MarqueModif.h"

namespace Fiche {

using namespace detail;

namespace {

// Writes one field of the current film and stamps the change; the record is never left in
// edit mode.
void ecritEtMarque(const QString &champ, const cv::Value &valeur, const QString &marque)
{
    Dao::Recordset &rs = ouvert(Videotheque::RsFilms);
    try {
        rs.edit();
        rs.setValue(champ, valeur);
        rs.update();
    } catch (const cv::Error &) {
        // A failed write can leave the row in edit mode, so the edit is dropped before the error
        // goes on. The rethrow also skips the stamp here and, in the toggles, the counter and the
        // redraw.
        if (rs.editMode() != Dao::EditMode::None)
            rs.cancelUpdate();
        throw;
    }
    Videotheque::MarqueModif(marque);
}

} // namespace

void AffichePG(Forms::Form &fenetre)
{
    static const std::array<QString, 6> Classes{
        QStringLiteral("Pour tous publics"),
        QStringLiteral("Avertissement : des scènes, des propos ou des images peuvent heurter la sensibilité des "
                       "spectateurs"),
        QStringLiteral("Interdit aux moins de 12 ans"),
        QStringLiteral("Interdit aux moins de 16 ans"),
        QStringLiteral("Interdit aux moins de 18 ans"),
        QStringLiteral("Interdit aux moins de 18 ans - Classé X"),
    };
    auto &pg = image(fenetre, "pg");
    const QString classe = ouvert(Videotheque::RsFilms).value(QStringLiteral("pg")).toString();
    // Exactly one character from 0 to 5 is accepted, which keeps the index inside Classes.
    if (classe.size() == 1 && classe[0] >= QLatin1Char('0') && classe[0] <= QLatin1Char('5')) {
        const int i = classe[0].digitValue();
        pg.setPicture(magasin().picture(QStringLiteral("pg"), i));
        pg.setToolTip(Classes[size_t(i)]);
    }
    const QWidget &video = widget(fenetre, "Video");
    const QWidget &popcorn = widget(fenetre, "PopCorn");
    const QWidget &enTete = widget(fenetre, "Lreal_");
    // Centres a box as wide as PopCorn on Video, and pg's height on Lreal_. With PopCorn 480 wide
    // and Video 400, pg starts 40 to the left of Video.
    Forms::move(&pg, Forms::left(&video) - (Forms::width(&popcorn) - Forms::width(&video)) / 2,
                Forms::top(&enTete) - (Forms::height(&pg) - Forms::height(&enTete)) / 2);
    pg.setCursor(widget(fenetre, "Image5").cursor());
    Forms::setVisible(&pg, true);
}

void AffichePopcorn(Forms::Form &fenetre)
{
    auto &popcorn = image(fenetre, "PopCorn");
    // Any text but "0" counts as seen, an empty one included; ChangeVuNonVu applies the same test.
    const bool vu = ouvert(Videotheque::RsFilms).value(QStringLiteral("vu")).toString() != QLatin1String("0");
    popcorn.setPicture(magasin().picture(QStringLiteral("popcorn"), vu ? 1 : 0));
    popcorn.setToolTip(vu ? QStringLiteral("Film vu") : QStringLiteral("Film non vu"));
    const QWidget &pg = widget(fenetre, "pg");
    Forms::move(&popcorn, Forms::left(&pg) + Forms::width(&pg) + 50, Forms::top(&pg));
    popcorn.setCursor(widget(fenetre, "Image5").cursor());
    Forms::setVisible(&popcorn, true);
}

void AfficheEtoiles(Forms::Form &fenetre)
{
    const QWidget &pg = widget(fenetre, "pg");
    const QWidget &popcorn = widget(fenetre, "PopCorn");
    const QWidget &couleur = widget(fenetre, "Image5");
    auto &premiere = image(fenetre, "Etoiles", 0);
    // Centres five star widths under pg, the gap of 50 and PopCorn. With stars of 240, pg 500 and
    // PopCorn 450, the row is 1200 against 1000, so it starts 100 left of pg. AfficheFiche calls
    // AffichePG beforehand, so pg is already in place.
    Forms::move(&premiere,
                Forms::left(&pg) - (5 * Forms::width(&premiere) - (Forms::width(&pg) + Forms::width(&popcorn) + 50)) / 2,
                Forms::top(&couleur) + (Forms::height(&couleur) - Forms::height(&premiere)) / 2);

    const QString note = texte(ouvert(Videotheque::RsFilms), "note");
    QWidget &vide = widget(fenetre, "EtoilesVide");
    if (note.isEmpty()) {
        for (int i = 0; i < 5; ++i)
            Forms::setVisible(&image(fenetre, "Etoiles", i), false);
        Forms::setVisible(&vide, true);
    } else {
        // A rating outside 0 to 5 (a damaged row) shows as the nearest one.
        const int note05 = std::clamp(int(Basic::Val(note)), 0, 5);
        const QString bulle = QStringLiteral("%1 : %2").arg(note05).arg(Videotheque::LibellesEtoiles[size_t(note05)]);
        for (int i = 0; i < 5; ++i) {
            auto &etoile = image(fenetre, "Etoiles", i);
            if (i > 0) {
                const QWidget &precedente = image(fenetre, "Etoiles", i - 1);
                // Each star touches the one before it, so the loop must run upwards.
                Forms::move(&etoile, Forms::left(&precedente) + Forms::width(&precedente), Forms::top(&premiere));
            }
            // Picture 0 goes to the first note05 stars and picture 1 to the rest: a rating of 3
            // gives 0, 0, 0, 1, 1.
            etoile.setPicture(magasin().picture(QStringLiteral("Image8"), i < note05 ? 0 : 1));
            Forms::setVisible(&etoile, true);
            Forms::setTag(&etoile, QString::number(note05));
            etoile.setToolTip(bulle);
        }
        Forms::setVisible(&vide, false);
    }
    // pg goes first because PopCorn takes its position from it.
    AffichePG(fenetre);
    AffichePopcorn(fenetre);
}

void ChangeVuNonVu(Forms::Form &fenetre)
{
    using namespace Videotheque;
    if (!BaseEnEcriture)
        return;
    // The count of films seen moves by one: it must hold the whole count first.
    Form2::AttendsCompteurs();
    // Read before the write, since the old state decides both the new value and the direction of
    // the count.
    const bool etaitVu = ouvert(RsFilms).value(QStringLiteral("vu")).toString() != QLatin1String("0");
    ecritEtMarque(QStringLiteral("vu"), etaitVu ? QStringLiteral("0") : QStringLiteral("1"),
                  etaitVu ? QStringLiteral("Film non vu") : QStringLiteral("Film vu"));
    // Reached only once the write and its stamp have succeeded, so an error leaves the count
    // unchanged.
    NbFilmsVus += etaitVu ? -1 : 1;
    AffichePopcorn(fenetre);
}

void ChangeNbCoul(Forms::Form &fenetre)
{
    using namespace Videotheque;
    if (!BaseEnEcriture)
        return;
    const bool noirEtBlanc = ouvert(RsFilms).value(QStringLiteral("coulnb")).toBool();
    // The stamp names the new state: a stored true becomes false and is marked "Couleur".
    ecritEtMarque(QStringLiteral("coulnb"), !noirEtBlanc,
                  noirEtBlanc ? QStringLiteral("Couleur") : QStringLiteral("Noir et Blanc"));
    AfficheIconeCouleur(fenetre);
}

} // namespace Fiche

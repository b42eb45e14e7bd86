/*
 * Fits pictures and texts into limited room: it scales a size to a box, cuts a text into lines,
 * prepares titles and shrinks a font. The cutting functions consume `acp` from the front, piece by
 * piece, and measure widths through the Surface. They differ at the end: CoupeAvec leaves what did
 * not fit in `acp` for the caller, while CoupeHis discards it.
 */
#include "Decoupage.h"

#include "Surface.h"

#include <algorithm>

namespace Jaquettes {

QSizeF TauxW(const QSizeF &naturelle, double wmax, double hmax, double *ratio)
{
    double taux = 1;
    if (ratio != nullptr)
        *ratio = 0;
    double l = naturelle.width();
    double h = naturelle.height();
    // Written as negations so that a NaN is refused too, as well as zero and negative sizes. The
    // result is then an invalid QSizeF and the ratio stays 0.
    if (!(l > 0) || !(h > 0) || !(wmax > 0) || !(hmax > 0))
        return {};
    // The width is brought to `wmax` first, enlarging if need be, then the height is reduced if it
    // still overflows. 200 x 100 in a box of 100 x 80 gives 100 x 50 and a ratio of 2.
    if (l > wmax) {
        taux = l / wmax;
        l = wmax;
        h = h / taux;
    } else {
        taux = wmax / l;
        l = wmax;
        h = h * taux;
    }
    if (h > hmax) {
        taux = h / hmax;
        h = hmax;
        l = l / taux;
    }
    if (ratio != nullptr)
        *ratio = taux;
    return {l, h};
}

namespace {

// The piece at the front of `texte`, up to and including the first of `separateurs`.
QString Morceau(const QString &texte, bool virgule)
{
    // The separator stays with its piece, so the pieces put end to end give back the text. With
    // commas, "Dupont, Jean" yields "Dupont,", then " ", then "Jean"; without, "Dupont, " then
    // "Jean".
    qsizetype coupe = texte.indexOf(QLatin1Char(' '));
    if (virgule) {
        const qsizetype c = texte.indexOf(QLatin1Char(','));
        if (c >= 0 && (coupe < 0 || c < coupe))
            coupe = c;
    }
    return coupe < 0 ? texte : texte.left(coupe + 1);
}

// Lines 1 and 2 take the line cut so far, the later ones are appended to.
int CoupeAvecLignes(const Surface &surface, QString &acp, double lmax1, double lmax2,
                    std::span<QString> lignes)
{
    if (acp.isEmpty() || lignes.empty())
        return 0;
    const int derniere = static_cast<int>(lignes.size());
    int ligne = 1;
    QString courant;
    for (;;) {
        const QString morceau = Morceau(acp, true);
        courant += morceau;
        // The piece is tried on the current line, then on each following one.
        for (;;) {
            if (surface.textWidth(courant) < (ligne == 1 ? lmax1 : lmax2))
                break;
            if (ligne == derniere)
                return ligne; // no room left: the rest stays in acp
            ++ligne;
            courant = morceau;
        }
        QString &cible = lignes[static_cast<size_t>(ligne - 1)];
        if (ligne <= 2)
            cible = courant;
        else
            cible += morceau;
        acp.remove(0, morceau.size());
        if (acp.isEmpty())
            return ligne;
    }
}

} // namespace

int CoupeAvec(const Surface &surface, QString &acp, double lmax1, double lmax2,
              LignesAvec &lignes)
{
    return CoupeAvecLignes(surface, acp, lmax1, lmax2, lignes);
}

int CoupeAvec(const Surface &surface, QString &acp, double lmax1, double lmax2,
              LignesAvec4 &lignes)
{
    return CoupeAvecLignes(surface, acp, lmax1, lmax2, lignes);
}

// Lines are stored from index 1, and entry 0 is left empty. Returns the number of the last line
// reached, or 0 for an empty text.
int CoupeHis(const Surface &surface, QString &acp, double lmax1, double lmax2, LignesHis &lignes,
             int derniereLigne)
{
    derniereLigne = std::clamp(derniereLigne, 1, LignesHisMax);
    for (QString &l : lignes)
        l.clear();
    if (acp.isEmpty())
        return 0;
    int ligne = 1;
    QString courant;
    double limite = lmax1;
    while (!acp.isEmpty()) {
        const QString morceau = Morceau(acp, false);
        const QString essai = courant + morceau;
        if (surface.textWidth(essai) < limite) {
            courant = essai;
            lignes[ligne] = courant;
            acp.remove(0, morceau.size());
        } else if (courant.isEmpty() && ligne > 1) {
            // A word wider than a whole line: alone on its line, clipped there.
            courant = morceau;
            lignes[ligne] = courant;
            acp.remove(0, morceau.size());
        } else {
            if (ligne == derniereLigne) {
                acp.clear(); // no room left: the end of the text is dropped
                break;
            }
            ++ligne;
            limite = lmax2;
            courant.clear();
        }
    }
    return ligne;
}

QString TitreJaquette(const QString &legende, const QString &annee, bool sansAnnee)
{
    QString titre = legende.trimmed();
    // Three characters go, the prefix and the one after it: "ZZ Film" becomes "Film".
    if (titre.size() > 2 && legende.startsWith(QLatin1String("ZZ")))
        titre = titre.mid(3);
    if (sansAnnee && !annee.isEmpty() && titre.contains(QLatin1Char('(') + annee + QLatin1Char(')')))
        titre.remove(QStringLiteral(" (") + annee + QLatin1Char(')'));
    return titre;
}

bool TitreMontreAnnee(const QString &legende, const QString &annee)
{
    // Without the first test, an empty year would match a bare "()".
    return !annee.isEmpty() && legende.contains(QLatin1Char('(') + annee + QLatin1Char(')'));
}

// Stops at the first size that fits, or before going under `minimum`: from 12 by steps of 1 with a
// minimum of 10, it ends at 10 even if `tropGrand` still holds. The callback must measure with the
// surface's current font, and `pas` must be positive. The surface keeps the reduced size.
double ReduitPolice(Surface &surface, double pas, double minimum,
                    const std::function<bool()> &tropGrand)
{
    minimum = std::max(minimum, 1.0);
    while (tropGrand() && surface.fontSize() - pas >= minimum)
        surface.setFontSize(surface.fontSize() - pas);
    return surface.fontSize();
}

} // namespace Jaquettes

/*
 * Reads films by title and prints the text pieces that several sleeve drawings use. A drawing
 * takes its zoom and prepares the surface, then loads its films, then prints. The printing
 * functions share state through the surface: they start from the font and cursor left by the code
 * before them and leave theirs changed.
 */
#include "JaqMultiDessinCommun.h"

#include "Forms.h"
#include "JaqDblCommun.h"
#include "JaqMultiFilms.h"
#include "Surface.h"

#include <algorithm>
#include <cmath>

namespace Jaquettes {

double ZoomMulti(bool papier, double papierZoom)
{
    return papier ? papierZoom : static_cast<double>(0.30f);
}

QColor CouleurSlot(const EtatJaqMulti &e, int slot)
{
    return Surface::couleurWindows(e.slot(slot));
}

void PrepareSurfaceMulti(Surface &s, const EtatJaqMulti &e, bool papier)
{
    s.setUnite(Surface::Unite::Twips);
    // The line width option, held between 1 and 15, applies on paper; the preview uses 1. Font
    // name, size and bold are left for the caller to set.
    s.setDrawWidth(papier ? std::clamp(e.trait, 1, 15) : 1);
    s.setMonochrome(papier && e.noirEtBlanc());
    s.setFontItalic(false);
    s.setFontUnderline(false);
}

FilmJaquette LitFilmMulti(Dao::Database &base, const EtatJaqMulti &e, const QString &titre, bool cassette)
{
    // The tape sleeve has no year option: its titles are printed as stored.
    FilmJaquette f = cassette ? LitFilmCassette(base, titre, e.repImages, false, false)
                              : LitFilmJaquette(base, titre, e.iSupport, e.repImages, e.sansAnnee);
    if (!f.trouve)
        return f;
    // The support is looked up by the stored title found with the film, not by the title asked
    // for; a tape passes 0 as its support type.
    const SupportJaqMulti support = RecupInfosK7(base, f.titreStocke, cassette ? 0 : e.iSupport, f.versionK7);
    f.numSupport = support.sNumSupport;
    f.infosSupport = support.sInfosSupport;
    f.colorise = support.sRepaint == QLatin1String("1");
    return f;
}

void RetientSupport(ResultatJaqMulti &r, const FilmJaquette &f)
{
    r.sNumSupport = f.numSupport;
    r.sRepaint = f.colorise ? QStringLiteral("1") : QStringLiteral("0");
    r.sInfosSupport = f.infosSupport;
}

FilmsMulti LitFilmsMulti(Dao::Database &base, const EtatJaqMulti &e, int maximum, bool cassette)
{
    FilmsMulti films;
    for (int k = 0; k < NombreFilmsMulti(e, maximum); ++k) {
        FilmJaquette film = LitFilmMulti(base, e, e.titres.at(k), cassette);
        // A title not found still takes an entry, so an index in the result remains the film's
        // place on the sleeve.
        films.push_back(film.trouve ? std::optional(film) : std::nullopt);
    }
    return films;
}

double PixelsMulti(double pixels, bool papier)
{
    // On paper 400 dots give 400 × 1440 / 1200 = 480 twips.
    return papier ? pixels * 1440.0 / 1200.0 : pixels * Forms::TwipsPerPixel;
}

double AuPixel(const Surface &s, double twips)
{
    // At 96 dpi a pixel is 15 twips, so 1003 becomes 1005. A surface that reports no resolution is
    // treated as 96 dpi.
    const double parPixel = 1440.0 / (s.dpi() > 0 ? s.dpi() : 96.0);
    return std::nearbyint(twips / parPixel) * parPixel;
}

void TexteMontant(Surface &s, double x, double y, const QString &texte)
{
    s.moveTo(x, y);
    s.printRotated(texte, 90);
}

int NombreFilmsMulti(const EtatJaqMulti &e, int maximum)
{
    // A count of 4 with three titles gives 3, and a negative count gives 0, so callers may index
    // titres below the result.
    return std::clamp(std::min(e.iNbFilms, static_cast<int>(e.titres.size())), 0, maximum);
}

void ImprimeLignes(Surface &s, Ecriture &w, const LignesHis &lignes, int montre, double x, bool rognees, double bas)
{
    bool surRubrique = true;
    for (int j = 1; j <= std::min(montre, LignesHisMax); ++j) {
        const QString &ligne = lignes[static_cast<size_t>(j)];
        if (ligne.trimmed().isEmpty())
            continue;
        if (j > 1) {
            if (surRubrique)
                s.print(QString());
            s.setCurrentX(x);
        }
        const QString texte = rognees ? ligne.trimmed() : ligne;
        // Tested after the cursor has moved to the line's own row, because the height is counted
        // from there.
        if (s.currentY() + s.textHeight(texte) > bas) {
            if (surRubrique)
                s.print(QString());
            return;
        }
        w.donnee(texte);
        surRubrique = false;
    }
}

void EcritLignesFiche(Surface &s, Ecriture &w, const LignesFiche &l, double xGenre, double xAnnee, const QString &blancs)
{
    s.setCurrentX(xGenre);
    w.rubrique(QStringLiteral("Genre : "));
    w.donnee(l.genre);
    s.setCurrentX(xGenre);
    w.rubrique(QStringLiteral("Réalisateur : "));
    w.donnee(l.realisateur);
    // Shifts the shorter heading right by the difference in bold widths, so that both colons line
    // up.
    s.setCurrentX(xGenre + w.largeurGras(QStringLiteral("Réalisateur : ")) - w.largeurGras(QStringLiteral("Musique : ")));
    w.rubrique(QStringLiteral("Musique : "));
    w.donnee(l.compositeur);
    s.setCurrentX(xAnnee);
    w.rubrique(QStringLiteral("Année : "));
    // The false argument keeps the year, countries and duration on one line, which the final " mn"
    // closes: "Année : 1999 Pays : France Durée : 95 mn".
    w.donnee(l.annee, false);
    w.rubrique(blancs + QStringLiteral("Pays : "));
    w.donnee(l.pays, false);
    w.rubrique(blancs + QStringLiteral("Durée : "));
    w.donnee(l.duree, false);
    w.rubrique(QStringLiteral(" mn"), true);
}

void Cadre(Surface &s, double x1, double y1, double x2, double y2, const QColor &couleur)
{
    s.line(x1, y1, x2, y1, couleur);
    s.line(x1, y1, x1, y2, couleur);
    s.line(x2, y1, x2, y2, couleur);
    s.line(x1, y2, x2, y2, couleur);
}

void LigneDuBas(Surface &s, const EtatJaqMulti &e, double z, const QString &texte, double x, double y)
{
    s.setFontBold(false);
    s.setForeColor(CouleurSlot(e, SlotJaqMulti::Utilisateur));
    // Starts from the size the caller left and reduces it while the text is too wide. The centring
    // measures the width afterwards, so it has to come second.
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(texte) > Int(6500 * z); });
    s.moveTo(x + Int((6500 * z - s.textWidth(texte)) / 2 + 100 * z), y);
    s.print(texte);
}

} // namespace Jaquettes

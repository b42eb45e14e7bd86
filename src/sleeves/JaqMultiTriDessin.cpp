// The sleeve of three or four films on one tape: two film blocks on each half of the sheet,
// the spine between them with the centre picture at its top, the titles turned along it, and
// the tape number or a stack of reels at its foot.
#include "Basic.h"
#include "Decoupage.h"
#include "JaqDblCommun.h"
#include "JaqMultiDessin.h"
#include "JaqMultiDessinCommun.h"
#include "Surface.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Jaquettes {

namespace {

constexpr double LargeurFeuille = 15750, HauteurFeuille = 11400;

// One film's block: title in its frame, poster, record, and the bottom line.
void Bloc(Surface &s, const EtatJaqMulti &e, double z, bool papier, const FilmJaquette &film, double x, double y,
          const CouleursPlace &c, bool bas)
{
    s.box(x + Int(100 * z), y + Int(1200 * z), x + Int(6600 * z), y + Int(5200 * z), CouleurSlot(e, c.cadreFiche));

    s.setFontName(e.police);
    s.setFontBold(false);
    AjusteTitre(s, film.titre, 40 * z, Int(6000 * z), Int(850 * z));
    s.setForeColor(CouleurSlot(e, c.titre));
    s.moveTo(x + Int(100 * z + (6500 * z - s.textWidth(film.titre)) / 2),
             y + Int(250 * z + (900 * z - s.textHeight(film.titre)) / 2));
    s.print(film.titre);

    const QColor cadre = CouleurSlot(e, c.cadreTitre);
    const double g = x + Int(100 * z), d = x + Int(6600 * z), h = y + Int(250 * z), b = y + Int(1100 * z);
    Cadre(s, g, h, d, b, cadre);

    const ImageAjustee a = Ajuste(film.affiche, Int(2400 * z), Int(3800 * z));
    if (a.valide())
        s.paintPicture(a.image, x + Int(100 * z + (2600 * z - a.taille.width()) / 2),
                       y + Int(1200 * z + (4000 * z - a.taille.height()) / 2), a.taille.width(), a.taille.height());

    const double xt = Arrondi(x + 2500 * z);
    const double colonne = Int(4100 * z);
    const double ancreA = xt + Int(500 * z), ancreB = xt + Int(350 * z), m = xt + Int(200 * z);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontBold(true);
    s.setFontSize(8 * z);
    s.setCurrentY(y + Int(1300 * z));
    Ecriture w(s, CouleurSlot(e, c.rubrique), CouleurSlot(e, c.donnee));
    if (!film.version.isEmpty()) {
        s.setCurrentX(xt + (colonne - w.largeurGras(film.version)) / 2);
        w.donneeGrasse(film.version);
    }
    if (!film.titreVo.isEmpty()) {
        s.setCurrentX(ancreA + w.largeurGras(QStringLiteral("Genre : ")) - w.largeurGras(QStringLiteral("Titre Vo : ")));
        w.rubrique(QStringLiteral("Titre Vo : "));
        w.donnee(film.titreVo);
    }
    const QString couleur = film.colorise ? QStringLiteral(" colorisé") : QStringLiteral(" en ") + film.couleur;
    EcritLignesFiche(s, w, {film.premierGenre + couleur, film.realisateur, film.compositeur, film.annee, film.premierPays, film.duree},
                     ancreA, ancreB, QStringLiteral("    "));

    // Cast: up to four lines, printed as cut.
    const double lAvec1 = colonne - (Int(350 * z) + w.largeurGras(QStringLiteral("Année : ")));
    const double lAvec2 = colonne - w.largeurGras(QStringLiteral("MMMM"));
    s.setCurrentX(ancreB + w.largeurGras(QStringLiteral("Année : ")) - w.largeurGras(QStringLiteral("Avec : ")));
    w.rubrique(QStringLiteral("Avec : "));
    s.setFontBold(false);
    QString acp = film.avec;
    LignesAvec4 avec;
    const int n = CoupeAvec(s, acp, lAvec1, lAvec2, avec);
    w.donnee(n == 0 ? QString() : avec[0]);
    for (int k = 1; k < n; ++k) {
        s.setCurrentX(m);
        w.donnee(avec[static_cast<size_t>(k)]);
    }

    s.setCurrentX(m);
    w.rubrique(QStringLiteral("Scénario : "));
    w.donnee(film.roman);

    // Summary: nine lines in the preview, all on paper.
    const double lResume1 = colonne - (Int(200 * z) + w.largeurGras(QStringLiteral("Résumé : ")));
    const double lResume2 = colonne - w.largeurGras(QStringLiteral("MM"));
    s.setCurrentX(m);
    w.rubrique(QStringLiteral("Résumé : "));
    s.setFontBold(false);
    QString resume = film.resume;
    LignesHis lignes;
    const int nResume = CoupeHis(s, resume, lResume1, lResume2, lignes);
    ImprimeLignes(s, w, lignes, papier ? nResume : 9, m, false);

    // Bottom line: the support line when asked for (the upper blocks print nothing else), the
    // user's name on the lower blocks otherwise. A sleeve of films picked by hand has no tape.
    const bool infos = !e.bPerso && e.slot(SlotJaqMulti::InfosSupport) == 1;
    if (!bas && !infos)
        return;
    const QString texte = infos && (!bas || !film.infosSupport.isEmpty()) ? film.infosSupport : e.utilisateur;
    LigneDuBas(s, e, z, texte, x, y + Int(5250 * z));
}

} // namespace

QSizeF FeuilleTri(double zoom)
{
    return QSizeF(LargeurFeuille, HauteurFeuille) * zoom;
}

ResultatJaqMulti ImprimJaquetteTri(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier)
{
    const double z = ZoomMulti(papier, std::clamp(e.pourcent, 50, 100) / 100.0);
    ResultatJaqMulti r;
    r.zoom = z;
    PrepareSurfaceMulti(s, e, papier);
    s.box(0, 0, LargeurFeuille * z, HauteurFeuille * z, Qt::black);

    const bool centre = !e.imageCentre.isNull();
    const double haut = centre ? 950 : 0;
    const int colonnes = e.iNbFilms >= 4 ? 4 : 3;
    const double lh = colonnes == 3 ? 500 : 375;

    const FilmsMulti films = LitFilmsMulti(base, e, 4, true);
    const int nb = static_cast<int>(films.size());

    // One size for the spine titles: the smallest at which each fits.
    s.setFontName(e.police);
    s.setFontBold(false);
    double plusPetite = 100;
    for (const auto &film : films)
        if (film)
            plusPetite = std::min(plusPetite, AjusteTitre(s, film->titre.trimmed(), Int(40 * z), Int(9000 * z), Int(lh * z)));
    s.setFontSize(plusPetite);
    const double taille = Arrondi(plusPetite);

    if (centre) {
        const ImageAjustee c = Ajuste(e.imageCentre, Int(1200 * z), Int(1000 * z));
        if (c.valide())
            s.paintPicture(c.image, Int(7100 * z + (1410 * z - c.taille.width()) / 2),
                           Int(50 * z) + Arrondi(100 * z) + Int((Int(1100 * z) - c.taille.height()) / 2),
                           c.taille.width(), c.taille.height());
    }

    const double avantX = Int(8900 * z), hautY = Arrondi(100 * z), basY = Int(5400 * z);
    const double places[4][2] = {{avantX, hautY}, {avantX, basY}, {0, hautY}, {0, basY}};
    for (int k = 0; k < nb; ++k) {
        if (!films[static_cast<size_t>(k)])
            continue;
        const FilmJaquette &film = *films[static_cast<size_t>(k)];
        Bloc(s, e, z, papier, film, places[k][0], places[k][1], SlotsPlaces[static_cast<size_t>(k)], k % 2 == 1);
        RetientSupport(r, film);
    }

    // Foot of the spine: the tape number in its box, or the reels.
    if (!e.bPerso && e.slot(SlotJaqMulti::NumeroK7) == 1 && Basic::Val(r.sNumSupport) != 0) {
        s.setFontName(QStringLiteral("Arial"));
        s.setFontBold(true);
        s.setFontSize(8 * z);
        s.box(7050 * z, 10500 * z, 8550 * z, 10500 * z + 100 * z + s.textHeight(r.sNumSupport), Qt::black);
        s.setForeColor(Qt::black);
        s.moveTo(Int(7050 * z) + Int((1500 * z - s.textWidth(r.sNumSupport)) / 2), Int(10500 * z) + 50 * z);
        s.print(r.sNumSupport);
    } else {
        const ImageAjustee b = Ajuste(e.bobine, Int(800 * z), Int(600 * z));
        if (b.valide())
            s.paintPicture(b.image, Int(7050 * z) + (1500 * z - b.taille.width()) / 2, 10500 * z, b.taille.width(),
                           b.taille.height());
    }

    // The titles turned along the spine, side by side, the group centred across it.
    s.setFontName(e.police);
    s.setFontBold(false);
    s.setFontSize(taille);
    s.setForeColor(CouleurSlot(e, SlotJaqMulti::TexteTranche));
    const double h = s.textHeight(QStringLiteral("TEST"));
    const double x0 = 7050 * z + (1500 * z - colonnes * h) / 2;
    for (int k = 0; k < nb; ++k)
        if (films[static_cast<size_t>(k)])
            TexteMontant(s, AuPixel(s, x0 + k * h), AuPixel(s, Int(10350 * z)), films[static_cast<size_t>(k)]->titre.trimmed());

    const QColor cadre = CouleurSlot(e, SlotJaqMulti::CadreTranche);
    const double g = Int(7050 * z), d = Int(8550 * z), t = Int((haut + 250) * z), b = Int(10400 * z);
    Cadre(s, g, t, d, b, cadre);
    return r;
}

} // namespace Jaquettes

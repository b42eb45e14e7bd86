#include "FicheInfos.h"

#include "Decoupage.h"
#include "Etiquettes.h"
#include "Surface.h"

#include <algorithm>

namespace Jaquettes {

namespace {

QColor Couleur(const DonneesInfos &d, int slot) { return Surface::couleurWindows(d.options[size_t(slot)]); }

} // namespace

QPointF PositionEtiquetteInfos(int numero, double margeGaucheMm, double margeHautMm)
{
    return Videotheque::impression::RectEtiquette(Videotheque::impression::FeuilleInfos(), numero, margeGaucheMm, margeHautMm)
               .topLeft()
        / 10;
}

QPointF PositionEtiquetteTitre(int numero, double margeGaucheMm, double margeHautMm)
{
    return Videotheque::impression::RectEtiquette(Videotheque::impression::FeuilleTitres(), numero, margeGaucheMm, margeHautMm)
               .topLeft()
        / 10;
}

void DessineFiche(Surface &s, const DonneesInfos &d, double w, double h)
{
    using namespace SlotsInfos;
    s.setUnite(Surface::Unite::Centimetres);
    const double x0 = d.origineFiche.x(), y0 = d.origineFiche.y();
    if (d.cadreFiche) {
        s.box(x0, y0, x0 + w, y0 + h, Couleur(d, CadreFiche));
        s.line(x0, y0 + h - 0.3, x0 + w, y0 + h - 0.3, Couleur(d, LigneSupport));
    }
    // The poster, 0.2 cm from the left edge, centred on the label's height.
    double gauche = 0.3;
    if (d.options[Affichette] != 0) {
        const double twipsParCm = Surface::twipsParUnite(Surface::Unite::Centimetres);
        const QSizeF t = TauxW(QSizeF(d.affiche.size()), int(2.5 * twipsParCm), int(3.5 * twipsParCm));
        if (!t.isEmpty()) {
            const double l = t.width() / twipsParCm, ht = t.height() / twipsParCm;
            s.paintPicture(d.affiche, x0 + 0.2, y0 + (4.64 - ht) / 2, l, ht);
            gauche = l + 0.4;
        }
    }
    // The title, shrunk until it fits the card's width and 0.4 cm.
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(10);
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(d.titre) > w; });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(d.titre) > 0.4; });
    s.setForeColor(Couleur(d, TitreFiche));
    s.moveTo(x0 + (w - s.textWidth(d.titre)) / 2, y0 + 0.1);
    s.print(d.titre);

    // The record, line after line at 6 points.
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(6);
    const double colonne = x0 + gauche;
    auto largeurRubrique = [&](const QString &t) {
        s.setFontBold(true);
        return s.textWidth(t);
    };
    auto rubrique = [&](const QString &t, double x) {
        s.setFontBold(true);
        s.setForeColor(Couleur(d, Rubriques));
        s.setCurrentX(x);
        s.printInline(t);
    };
    auto alignee = [&](const QString &t, const QString &sur) {
        rubrique(t, colonne + largeurRubrique(sur) - largeurRubrique(t));
    };
    auto donnee = [&](const QString &t) {
        s.setFontBold(false);
        s.setForeColor(Couleur(d, Donnees));
        s.printInline(t);
    };
    auto fin = [&] { s.print(QString()); };
    s.setCurrentY(y0 + 0.6);
    if (!d.titreVo.trimmed().isEmpty()) {
        alignee(QStringLiteral("Titre Vo : "), QStringLiteral("Genre : "));
        donnee(d.titreVo.trimmed());
        fin();
    }
    const QString v = d.versionK7.trimmed();
    const bool vo = v == QLatin1String("3") || v == QLatin1String("4") || v == QLatin1String("6");
    rubrique(QStringLiteral("Genre : "), colonne);
    donnee(d.genre + QStringLiteral(" en ") + (d.noirEtBlanc ? QStringLiteral("noir et blanc") : QStringLiteral("couleurs"))
           + (vo ? QStringLiteral(" et en vo") : QString()));
    fin();
    rubrique(QStringLiteral("Réalisateur : "), colonne);
    donnee(d.realisateurs);
    fin();
    alignee(QStringLiteral("Musique : "), QStringLiteral("Réalisateur : "));
    donnee(d.compositeurs);
    fin();
    rubrique(QStringLiteral("Année : "), colonne);
    donnee(d.annee);
    rubrique(QStringLiteral("    Pays : "), s.currentX());
    donnee(d.pays);
    rubrique(QStringLiteral("    Durée : "), s.currentX());
    donnee(d.duree);
    rubrique(QStringLiteral(" mn"), s.currentX());
    fin();

    // Cast and summary, cut in the value font with limits measured in the heading font.
    const double avec1 = w - gauche - largeurRubrique(QStringLiteral("Année : MM"));
    const double avec2 = w - gauche - largeurRubrique(QStringLiteral("MMM"));
    alignee(QStringLiteral("Avec : "), QStringLiteral("Année : "));
    s.setFontBold(false);
    LignesAvec avec;
    QString acp = d.avec;
    const int n = CoupeAvec(s, acp, avec1, avec2, avec);
    for (int i = 0; i < std::max(n, 1); ++i) {
        if (i > 0)
            s.setCurrentX(colonne);
        donnee(avec[size_t(i)]);
        fin();
    }
    const double resume1 = w - gauche - largeurRubrique(QStringLiteral("Résumé : MM"));
    const double resume2 = w - gauche - largeurRubrique(QStringLiteral("MM"));
    rubrique(QStringLiteral("Résumé : "), colonne);
    s.setFontBold(false);
    LignesHis lignes;
    QString resume = d.resume;
    const int nb = CoupeHis(s, resume, resume1, resume2, lignes);
    const int dernier = std::min(nb, d.impression ? 7 : 6);
    bool ligneRubrique = true;
    for (int i = 1; i <= dernier; ++i) {
        QString ligne = lignes[size_t(i)];
        if (ligne.trimmed().isEmpty())
            continue;
        if (i > 1) {
            if (ligneRubrique)
                fin();
            s.setCurrentX(colonne);
        }
        if (i == 7 && nb > 7)
            ligne += QStringLiteral("...");
        donnee(ligne);
        fin();
        ligneRubrique = false;
    }

    // The support strip at the card's foot.
    QString support = d.infosK7;
    if (d.options[Utilisateur] != 0) {
        QString nom = d.utilisateur + QStringLiteral("  ");
        while (nom.startsWith(QLatin1Char(' ')))
            nom.remove(0, 1);
        support = nom + d.infosK7;
    }
    s.setFontBold(false);
    s.setFontSize(6);
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(support) > w; });
    s.setForeColor(Couleur(d, TexteSupport));
    s.moveTo(x0 + (w - s.textWidth(support)) / 2, y0 + (h - 0.3) + (0.3 - s.textHeight(support)) / 2);
    s.print(support);
}

void DessineBande(Surface &s, const DonneesInfos &d, double w, double h)
{
    using namespace SlotsInfos;
    s.setUnite(Surface::Unite::Centimetres);
    const double x = d.origineBande.x(), y = d.origineBande.y();
    if (d.cadreBande)
        s.box(x, y, x + w, y + h, Couleur(d, CadreTitre));
    s.setFontName(d.police);
    s.setFontBold(false);
    s.setFontItalic(false);
    s.setFontSize(d.impression ? 24 : 12);
    ReduitPolice(s, 1, 1, [&] { return s.textWidth(d.titre) > w - 0.2; });
    ReduitPolice(s, 1, 1, [&] { return s.textHeight(d.titre) > h - 0.2; });
    s.setForeColor(Couleur(d, TitreBande));
    s.moveTo(x + (w - s.textWidth(d.titre)) / 2, y + (h - s.textHeight(d.titre)) / 2);
    s.print(d.titre);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(d.impression ? 8 : 6);
    s.setForeColor(Couleur(d, UtilisateurBande));
    bool ok = false;
    const int numero = d.numK7.trimmed().toInt(&ok);
    if (d.options[Numero] != 0 && ok && numero != 0) {
        const QString texte = QStringLiteral("K7 n°") + d.numK7.trimmed();
        s.moveTo(x + 0.1, y + h - s.textHeight(texte) - 0.05);
        s.print(texte);
    }
    if (d.options[Utilisateur] != 0) {
        const QString nom = d.utilisateur.trimmed();
        s.moveTo(x + w - s.textWidth(nom) - 0.1, y + h - s.textHeight(nom) - 0.05);
        s.print(nom);
    }
}

} // namespace Jaquettes

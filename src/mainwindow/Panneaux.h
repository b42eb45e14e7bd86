#pragma once

// The small light-yellow panels of the main window: the four notices that slide up over the
// status bar at an activation (new films on the web site, change of base, backups,
// optimisation) and the panel of the computers that have the base open. Their controls are
// added to the window on first use; places are in twips.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Forms {
class Form;
}

namespace Panneaux {

constexpr int Largeur = 3675; // every panel's width

// The round title pictures of the panels and of the side bar's frames, 32 x 32 pixels.
QPixmap ImageTitre(int icone);
// The busy box's animation at `secondes` after it started, drawn to `taille` pixels.
QPixmap ImageAttente(double secondes, QSize taille);

// --- Users of the base ----------------------------------------------------------------------

struct Utilisateurs
{
    QStringList lignes; // at most three, each "- " and a computer
    int hauteur = 0;    // the panel's height for that many computers
};
// The lines of the users panel from the lock file's list (empty: this computer alone).
Utilisateurs LignesUtilisateurs(const QString &liste, const QString &cePC);
// Reads the lock file afresh, fills the panel beside the base frame of the side bar and shows it.
void AfficheBDDUsers(Forms::Form &f);

// --- Notices --------------------------------------------------------------------------------

enum class Avis { Web, ChangeBase, Sauvegardes, Regeneration }; // stacking order, lowest first

// One tick of a slide: the panel rises by its step until it has passed its place, then sinks
// 20 twips a tick until its bottom rests on the base line.
struct Glissement
{
    double haut;
    bool arrete;
};
Glissement PasGlissement(double haut, double hauteur, double base, double montee);

// The result line of the backups panel.
struct LigneSauvegarde
{
    QString debut, nombre, fin, conclusion;
    bool uneBase = false;
};
// `nbSauves` as the backup reported it (0: not reported), `bases` the saved bases' names
// joined by ", ".
LigneSauvegarde TexteSauvegardes(int nbSauves, const QString &bases);
// The film server's date, day/month/year or year first, as " dd/mm/yyyy".
QString DateMaj(const QString &webDerMaj);

void AfficheMaj(Forms::Form &f);
void AfficheChangeBase(Forms::Form &f);
void AfficheSauvegardes(Forms::Form &f);
void AfficheRegenerationBase(Forms::Form &f);
// The activation's step: each notice whose flag is set slides in, the others are hidden.
void AfficheSelonDrapeaux(Forms::Form &f);
// One tick of the notice's timer (the timers call it; tests drive it).
void Tic(Forms::Form &f, Avis avis);
// The notice clicked or left: hidden, the ones above it close the gap.
void Ferme(Forms::Form &f, Avis avis);
// Opens the web site's new films once per arming of the notice.
void OuvreMajWeb(Forms::Form &f);

// Hooks the clicks, focus and timers of every panel (once, at the window's load).
void Branche(Forms::Form &f);

} // namespace Panneaux

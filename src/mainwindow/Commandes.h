#pragma once

// The command dispatcher of the main window's menus: every menu caption names one command of
// an ordered table; the menu items carry the command's number, so that a film entry of a menu
// never runs a command whatever its title.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace Forms {
class Form;
}

namespace Videotheque::commandes {

// What a command does.
enum class Genre {
    Liste,      // a list of the tree view: `cible` the list routine, `code` its argument
    Impression, // a printout entry of the window registry, `code` its argument
    Fenetre,    // a window of the registry, shown modally
    TypeListe,  // TypeListe = `code`, then the window `cible`
    Noms,       // a name list of the current film: `cible` the record label tested (none: no
                // test), TypeListe = `code`
    Jaquette,   // a sleeve opener: `cible` the medium, `code` the mode
    Autre,      // a command of its own, named by `cible`
};

struct Commande
{
    int numero = 0;
    QStringList libelles; // the captions it answers to
    bool prefixe = false; // the caption is matched by its first characters
    Genre genre = Genre::Autre;
    QString cible;
    int code = 0;
};

// The whole table, in dispatch order.
const std::vector<Commande> &TableCommandes();

// The number of the command a caption names (exact text, or the fixed words of the two spacing
// items); 0 when it names none.
int NumeroCommande(const QString &libelle);
const Commande *CommandeNumero(int numero);

// Runs command `numero` on the current film (sound effect first).
void ExecuteCommande(Forms::Form &fenetre, int numero);

// The menu's choice: a command number runs that command; a text is read as a film title (the
// text before "  ->{"), shown when the base has it. An empty choice runs nothing.
void ExecuteCommandeMenu(Forms::Form &fenetre, const QVariant &choix);

// Shows the film named by a menu entry; false when the base has no such title.
bool AfficheTitre(Forms::Form &fenetre, const QString &texte);

// Record operations the commands share with the icons.
void ChangePG(Forms::Form &fenetre, const QString &code);
// Marks many films seen or not seen (codes 1 to 5) after asking.
bool MajVuNonVu(Forms::Form &fenetre, int code, const QString &vu);
void ChangeVuSupport();
// Shows a file of a data folder in the desktop's file manager; the folder itself when the file
// is not there (told first).
void SelAffPhoto(Forms::Form &fenetre, const QString &fichier);
void SelBAMus(Forms::Form &fenetre, const QString &fichier, const QString &dossier);
// The file manager's view of a folder or of one file selected in it.
void OuvreDossier(const QString &dossier);
void MontreFichier(const QString &chemin);

} // namespace Videotheque::commandes

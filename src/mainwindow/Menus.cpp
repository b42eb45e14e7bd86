/*
 * Turns a click on a control of the form into a popup menu and passes the chosen item on as a
 * command. The text tables are parsed once into rows by control name; for a click, the rows are
 * filtered against the current film and settings, completed from the database, and become a flat
 * list of Article, from which the QMenu is made. Submenus exist in that list only as indexes, so
 * its order must not change in between. The chosen item comes back as a QVariant holding a command
 * number or a film title; an invalid one runs nothing.
 */
#include "Menus.h"

#include "Commandes.h"
#include "FicheEtat.h"
#include "Videotheque.h"

#include "BandeAnnonce.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"

#include "Basic.h"
#include "Ctl.h"
#include "Form.h"
#include "Forms.h"
#include "Pictures.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPainter>

namespace Videotheque::menus {

namespace {

// The items of every control's menu, one line an item: icon | flags | caption [| second text].
// The icon is a position in the menu pictures, "-" none. Flags: W enabled while the base may be
// written, S while a sound output exists, T while the film database list is loaded, X never;
// P opens a submenu, > stands in the last submenu; a, v, b, 1, 2, 3 the check marks (automatic
// notices, seen on a new support, picture tooltips, side-bar style); ?cond adds the item only
// under a condition of the current film or settings. "~names" keeps the item for those controls
// of a shared table. "=hook" lines are items built from the data.
const char *const Tables = R"TABLES(
@Imgnotif
39||Afficher la dernière notification
-|a|Activer la lecture automatique des notifications|Lecture automatique des notifications
@BarreEtat BarCtl1 Image25
=postit~BarCtl1 Image25
-||-~BarCtl1 Image25
-|1|Affichage style 'Normal'~BarCtl1 Image25
-|3|Affichage style 'Argenté'~BarCtl1 Image25
-|2|Affichage style 'Postit'~BarCtl1 Image25
-||-~BarCtl1 Image25
17||Changer la police principale
21||Réinitialiser la police par défaut
-||-
=interligne
21||Réinitialiser l'espace vertical entre les données
@pg
44|W|Pour tous publics
39||Liste des films 'Pour tous publics'
19||Imprime la liste des films 'Pour tous publics'
-||-
45|W|Pour tous publics avec avertissement
39||Liste des films 'Pour tous publics avec avertissement'
19||Imprime la liste des films 'Pour tous publics avec avertissement'
-||-
46|W|Interdit aux moins de 12 ans
39||Liste des films 'Interdit aux moins de 12 ans'
19||Imprime la liste des films 'Interdit aux moins de 12 ans'
-||-
47|W|Interdit aux moins de 16 ans
39||Liste des films 'Interdit aux moins de 16 ans'
19||Imprime la liste des films 'Interdit aux moins de 16 ans'
-||-
48|W|Interdit aux moins de 18 ans
39||Liste des films 'Interdit aux moins de 18 ans'
19||Imprime la liste des films 'Interdit aux moins de 18 ans'
-||-
49|W|Interdit aux moins de 18 ans - Classé X
39||Liste des films 'Interdit aux moins de 18 ans - Classé X'
19||Imprime la liste des films 'Interdit aux moins de 18 ans - Classé X'
@PopCorn
17|W|Film vu <> Film non vu
-||-
39||Liste des films vus
39||Liste des films non vus
-||-
17|WP|Marquer ...
17|>|Marquer tous les films avec supports en statut 'Vu'
17|>|Marquer tous les films avec supports en statut 'non vu'
-|>|-
17|>|Marquer la totalité des films en statut 'Vu'
17|>|Marquer la totalité des films en statut 'non vu'
-|>|-
17|>|Marquer tous les films avec une note en statut 'Vu'
-||-
-|v|Marquer les films comme 'Vu' à l'ajout d'un support|Marquer comme 'Vu' à l'ajout d'un support
-||-
19||Imprime la liste des films vus
19||Imprime la liste des films non vus
@Image14
=recents
@Image3 Image6
=historique
@Lmuet
17|W|Muet <> Parlant
-||-
39||Liste des films muets
@Lreal Lreal_
17|W|Modification des réalisateurs
-||-
39||Liste des films des réalisateurs
39||Liste des supports des réalisateurs
-||-
0||Recherche rapide d'un réalisateur
@ltitre
17|W|Modification du titre
-||-
39||Liste des films ayant les mêmes mots
-||-
39||Liste des films muets
-||-
39||Liste des films créés le même jour
=modifiejour
-||-
0||Recherche rapide d'un film
-||-
-||
17||Liste des 20 derniers films modifiés
-||-
=modifies
@lblGenre
17|W|Modification des genres
-||-
39||Liste des films des mêmes genres
39||Liste des supports des genres
@Pic1 pic2 Pic3
11||Grande taille <> Taille normale
31||Taille réelle + zoom
-||-
21|W|Ajouter / Modifier Affiche et photos
-||-
19||Imprimer en affichette ou en jaquette
-||-
-|b|Affiche le nom des images en infos bulles
-||-
39||Liste des films avec affiches
39||Liste des films sans affiches
-||-
50||Rechercher l'affiche sur MovieCovers~Pic1
50|T|Rechercher l'affiche sur The Movie DB~Pic1
53||Supprimer l'affiche~Pic1
-||-~Pic1
20||Sélectionner l'affiche dans le gestionnaire de fichiers~Pic1
53||Supprimer la photo n°1~pic2
20||Sélectionner la photo n°1 dans le gestionnaire de fichiers~pic2
53||Supprimer la photo n°2~Pic3
20||Sélectionner la photo n°2 dans le gestionnaire de fichiers~Pic3
@Label2
18|W|Modification des acteurs
-||-
39||Liste des films par acteurs
39||Liste des supports par acteurs
-||-
0||Recherche rapide d'un acteur
@Image4
17|W|Modification des pays
-||-
39||Liste des films des pays
39||Liste des supports des pays
@K7Vide
39||Affiche la liste de tous les films de la vidéothèque
39||Affiche la liste des supports classés par dates
39||Affiche le nb de supports et nb de supports réels
39||Affiche la liste de tous les films sans supports
-||-
39||Affiche la liste de tous les films en Blu-Ray (Tous types)
39||Affiche la liste de tous les films en Blu-Ray (BR/3D)
39||Affiche la liste de tous les films en Blu-Ray (4K/4K3D)
39||Affiche la liste des Blu-Ray Multi-titres
-||-
39||Affiche la liste de tous les films en DVDHD
39||Affiche la liste des DVDHD Multi-titres
-||-
39||Affiche la liste de tous les films en DVD (Tous types)
39||Affiche la liste de tous les films en DVD
39||Affiche la liste de tous les films en DVDCopie
39||Affiche la liste des DVD Multi-titres
-||-
39||Affiche la liste de tous les films en K7
39||Affiche la liste des K7 Multi-titres
-||-
39||Affiche la liste de tous les films en DivX (Tous types)
39||Affiche la liste de tous les films en DivX 4K/4KLight
39||Affiche la liste de tous les films en DivX HD/HDLight
39||Affiche la liste des fichiers DivX introuvables
39||Affiche la liste des DivX sans fichier
39||Affiche la liste des DVD multi-titres DivX
-||-
39||Affiche la liste de tous les films en CDV
@CDV
17|W|Modifications des Informations CDV
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste de tous les CDV
39|>|Affiche la liste de tous les CDV triés par n° (ordre croissant)
39|>|Affiche la liste de tous les CDV triés par n° (ordre décroissant)
39|>|Affiche la liste des CDV sauf Vo
39|>|Affiche la liste des CDV en Vo
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste de tous les CDV
19|>|Imprime la liste de tous les CDV triée par n°
19|>|Imprime la liste des CDV sauf Vo
19|>|Imprime la liste des CDV Vo
@K7
17|W|Modifications des Informations K7
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste de toutes les K7
39|>|Affiche la liste de toutes les K7 triées par n° (ordre croissant)
39|>|Affiche la liste de toutes les K7 triées par n° (ordre décroissant)
39|>|Affiche la liste des K7 sauf Vo
39|>|Affiche la liste des K7 en Vo
39|>|Affiche la liste des K7 Multi-titres
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste de toutes les K7
19|>|Imprime la liste de toutes les K7 triée par n°
19|>|Imprime la liste des K7 sauf Vo
19|>|Imprime la liste des K7 en Vo
-||-
19||Imprime la jaquette K7 du film
19||Imprime les infos K7
@DVD
17|W|Modifications des Informations DVD
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste de tous les films en DVD (Tous types)
39|>|Affiche la liste de tous les films en DVD
39|>|Affiche la liste de tous les films en DVDCopie
39|>|Affiche la liste de tous les films en DVD triés par n° (ordre croissant)
39|>|Affiche la liste de tous les films en DVD triés par n° (ordre décroissant)
39|>|Affiche la liste des DVD Multi-titres
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste de tous les films en DVD (Tous types)
19|>|Imprime la liste de tous les films en DVD
19|>|Imprime la liste de tous les films en DVDCopie
19|>|Imprime la liste de tous les films en DVD triée par n°
-||-
19||Imprime la jaquette DVD du film
19||Imprime jaquette Disque DVD
@DVDHD
17|W|Modifications des Informations DVDHD
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste de tous les films en DVDHD
39|>|Affiche la liste de tous les films en DVDHD triés par n° (ordre croissant)
39|>|Affiche la liste de tous les films en DVDHD triés par n° (ordre décroissant)
39|>|Affiche la liste des DVDHD Multi-titres
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste de tous les films en DVDHD
19|>|Imprime la liste de tous les films en DVDHD triée par n°
-||-
19||Imprime la jaquette DVDHD du film
19||Imprime jaquette Disque DVDHD
@DVDBR
17|W|Modifications des Informations Blu-Ray|Modifications des Informations DVDBR
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste de tous les films en Blu-Ray (Tous types)
39|>|Affiche la liste de tous les films en Blu-Ray triés par n° (ordre croissant)
39|>|Affiche la liste de tous les films en Blu-Ray triés par n° (ordre décroissant)
39|>|Affiche la liste de tous les films en Blu-Ray
39|>|Affiche la liste de tous les films en Blu-Ray 3D
39|>|Affiche la liste de tous les films en Blu-Ray 4K
39|>|Affiche la liste de tous les films en Blu-Ray 4K 3D
39|>|Affiche la liste des Blu-Ray Multi-titres
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste de tous les films en Blu-Ray (Tous types)
19|>|Imprime la liste de tous les films en Blu-Ray
19|>|Imprime la liste de tous les films en Blu-Ray 3D
19|>|Imprime la liste de tous les films en Blu-Ray 4K
19|>|Imprime la liste de tous les films en Blu-Ray 4K 3D
19|>|Imprime la liste de tous les films en Blu-Ray triée par n°
-||-
19||Imprime la jaquette Blu-Ray du film|Imprime la jaquette DVDBR du film
19||Imprime jaquette Disque Blu-Ray
@Label5
17|W|Modification des compositeurs
-||-
39||Liste des films des compositeurs
37||Liste des films avec musique des compositeurs
39||Liste des supports des compositeurs
-||-
0||Recherche rapide d'un compositeur
@Musique
37||Écouter la musique
-||-
23|W|Modifications des musiques
-||-
39||Liste des films avec Musique
-||-
39||Liste des Musiques de films du même CD
-||-
39||Liste des fichiers Audio
-||-
34||Liste des films par CD-Audio
-||-
20|?wavefic|Sélectionner les fichiers dans le dossier des Musiques de Films
20|?!wavefic|Ouvrir le dossier des Musiques de Films
@Image5
17|W|Couleur <> Noir et blanc
-||-
39||Liste des films en noir et blanc
39||Liste des films en couleur
39||Liste des films avec un support colorisé
@lannee
6|W|Modification de l'année
-||-
39||Liste des films de l'année
@lduree
17|W|Modification de la durée
@Label7
17|W|Modification des Informations diverses
@Label6
17|W|Modification de Roman / Scénario
@Label3
17|W|Modification du résumé du film
@Video
38|?balocale|Voir la Bande-Annonce Locale
51|?baallocine|Voir la Bande-Annonce Allociné
52|?bayoutube|Voir la Bande-Annonce YouTube
-||-
36|W|Modification de la Bande-Annonce
-||-
39||Liste des films avec Bande-Annonce (par type)
51||Liste des films avec Bande-Annonce Allociné
52||Liste des films avec Bande-Annonce YouTube
59||Liste des films avec Bande-Annonce (Fichier)
38||Liste des films avec Bande-Annonce (Répertoire local)
-||-
39||Liste des films du même CD-Rom
-||-
39||Liste des films par CD-Rom
-||-
20|?repima|Sélectionner le fichier dans le dossier des Bandes Annonces
20|?!repima|Ouvrir le dossier des Bandes Annonces
@Bar1
39||Affiche la liste des films sélectionnés
-||-
19||Imprime la liste des films sélectionnés
@DBList1
19||Imprime la liste des films
-||-
39||Affiche la liste des films en prêt
-||-
-|?panneau|Cache le panneau 'Détails'
3|?!panneau|Affiche le panneau 'Détails'
-|?mobile|Verrouille le panneau 'Détails'
3|?!mobile|Déverrouille le panneau 'Détails'
-||-
=postit
@BarNBFilm
40||Sélectionne tous les films
-||-
39||Affiche la liste des films en prêt
-||-
19||Imprime la liste de tous les films
@Imgson
41|S?bruitage|Désactive les bruitages
41|S?!bruitage|Active les bruitages
-||-
32||Affiche le contrôle de volume
@ProjVide
39||Liste des films avec Bande-Annonce (par type)
39||Liste des films avec Bande-Annonce Allociné
39||Liste des films avec Bande-Annonce YouTube
39||Liste des films avec Bande-Annonce (Fichier)
39||Liste des films avec Bande-Annonce (Répertoire local)
-||-
36||Liste des films par CD-Rom
-||-
20||Ouvrir le dossier des Bandes Annonces
@SonVide
34||Liste des films par CD-Audio
-||-
39||Liste des films avec Musique
-||-
39||Liste des fichiers Audio
-||-
20||Ouvrir le dossier des Musiques de Films
@FilmLies
17|W|Modification des films liés
-||-
39||Affiche la liste des films liés
-||-
19||Imprime la liste des films liés
@Image2
28||Afficher la fiche du film
-||-
37||Afficher l'écran des Musiques
@DivX
38||Voir le film en DivX
-||-
36|W|Modification des Informations DivX
-||-
39|P|Listes ...
39|>|Affiche la liste de tous les films de la vidéothèque
39|>|Affiche la liste des supports classés par dates
-|>|-
39|>|Affiche la liste des films en DivX (Tous types)
39|>|Affiche la liste des films en DivX
39|>|Affiche la liste des films en DivX 4K
39|>|Affiche la liste des films en DivX 4KLight
39|>|Affiche la liste des films en DivX HD
39|>|Affiche la liste des films en DivX HDLight
39|>|Affiche la liste des DVD multi-titres DivX
-||-
19|P|Impressions Listes...
19|>|Imprime la liste de tous les films de la vidéothèque
19|>|Imprime la liste des supports classés par dates
-|>|-
19|>|Imprime la liste des films en DivX (Tous types)
19|>|Imprime la liste des films en DivX
19|>|Imprime la liste des films en DivX 4K
19|>|Imprime la liste des films en DivX 4KLight
19|>|Imprime la liste des films en DivX HD
19|>|Imprime la liste des films en DivX HDLight
-||-
19||Imprime la jaquette DivX
19||Imprime la jaquette Disque DivX
-||-
22||Options DivX
@EtoilesVide
39||Affiche la liste des films notés
39||Affiche les statistiques sur les notations
-||-
17|W|Modification des libellés de notation
-||-
19||Imprime la liste des films par notations
@Etoiles
17|W|Modification de la notation
17|W|Modification des libellés de notation
-||-
39||Affiche la liste des films notés
39||Affiche les statistiques sur les notations
-||-
19||Imprime la liste des films par notations
@Pret
39||Affiche la liste des films en prêt
-||-
18|W|Retour des prêts
-||-
19||Impressions diverses des prêts
)TABLES";

// One table row after parsing, still plain text. Conditions and flags are not evaluated here,
// because the rows are kept for the whole run while the film and the settings change from one
// click to the next.
struct Ligne
{
    // `pour` holds the names after "~" and is empty when the row serves all the controls of its
    // table. A hook row has "=" alone in `drapeaux` and the hook's name in `libelle`. `texte2` is
    // empty when the row has no fourth field; the caption then takes its place.
    QString icone, drapeaux, libelle, texte2, pour;
};

// Gives the parsed rows, keyed by control name. Keys are case sensitive, so "pic2" and "Pic1" must
// be written in the tables as the controls are named.
const QHash<QString, QList<Ligne>> &lignes()
{
    // The lambda runs on the first call only; later calls return the same hash, so a reference
    // into it stays good until the program ends.
    static const QHash<QString, QList<Ligne>> t = [] {
        QHash<QString, QList<Ligne>> r;
        // Names of the table being read, in force until the next "@" line. Rows placed before the
        // first "@" would belong to no control.
        QStringList noms;
        for (const QString &brute : QString::fromUtf8(Tables).split(QLatin1Char('\n'))) {
            // The raw string begins and ends with a line break, so the split gives an empty piece
            // at both ends.
            if (brute.isEmpty())
                continue;
            if (brute.startsWith(QLatin1Char('@'))) {
                // "@BarreEtat BarCtl1 Image25" gives three names that share the rows below. They
                // are parted by one space exactly: a second or a trailing space would add an empty
                // name.
                noms = brute.mid(1).split(QLatin1Char(' '));
                continue;
            }
            Ligne l;
            QString corps = brute;
            // The "~" part is cut off before the split on "|", or the names would stick to the
            // caption: "-||-~Pic1" must give the caption "-" and `pour` "Pic1". A caption can
            // therefore contain neither "~" nor "|".
            const qsizetype tilde = corps.indexOf(QLatin1Char('~'));
            if (tilde >= 0) {
                l.pour = corps.mid(tilde + 1);
                corps.truncate(tilde);
            }
            if (corps.startsWith(QLatin1Char('='))) {
                l.drapeaux = QStringLiteral("=");
                l.libelle = corps.mid(1);
            } else {
                const QStringList champs = corps.split(QLatin1Char('|'));
                // value() gives an empty string for a field that is not there, so a short row does
                // no harm. The row "-||" has an empty caption and becomes a blank item, not a
                // separator.
                l.icone = champs.value(0);
                l.drapeaux = champs.value(1);
                l.libelle = champs.value(2);
                l.texte2 = champs.size() > 3 ? champs.at(3) : QString();
            }
            // The row is copied to the whole table's controls, even when `pour` limits it;
            // ArticlesMenu applies that limit. A name listed in two "@" lines would get the rows
            // of both, one after the other.
            for (const QString &n : noms)
                r[n].append(l);
        }
        return r;
    }();
    return t;
}

// Reads a field of the record on which RsFilms stands, as text. Without a recordset or a current
// record the result is empty and `nul` is true, so callers handle "no film" like an empty field.
QString champFilm(const char *nom, bool *nul = nullptr)
{
    // Set before the early return, so the caller gets an answer on that path too.
    if (nul)
        *nul = true;
    if (!RsFilms || RsFilms->eof() || RsFilms->bof())
        return {};
    const cv::Value v = RsFilms->value(QString::fromLatin1(nom));
    if (nul)
        *nul = v.isNull();
    return v.toString();
}

// Evaluates the name written after "?" in a row's flags. An unknown name counts as true and keeps
// its item, which also means that its "!" form hides it.
bool condition(const QString &nom)
{
    // Two rows such as "?wavefic" and "?!wavefic" therefore show exactly one item of the pair.
    // With no current film the field is empty, and the "!" row, which opens the folder, is the one
    // shown.
    if (nom.startsWith(QLatin1Char('!')))
        return !condition(nom.mid(1));
    if (nom == QLatin1String("wavefic"))
        return !Basic::Trim(champFilm("wavefic")).isEmpty();
    if (nom == QLatin1String("repima"))
        return !Basic::Trim(champFilm("rep_ima")).isEmpty();
    // Needs both the field of the film and the global FichierVideo; the field alone is enough for
    // "repima" above.
    if (nom == QLatin1String("balocale"))
        return !Basic::Trim(champFilm("rep_ima")).isEmpty() && !Basic::Trim(FichierVideo).isEmpty();
    // Both parts are required: a film with a titraf but a rep_dvd of zero does not get the item.
    if (nom == QLatin1String("baallocine"))
        return !Basic::Trim(champFilm("titraf")).isEmpty() && Basic::Val(Basic::Trim(champFilm("rep_dvd"))) > 0;
    if (nom == QLatin1String("bayoutube"))
        return !Basic::Trim(champFilm("yt_idvideo")).isEmpty();
    if (nom == QLatin1String("panneau"))
        return PanneauDetail;
    if (nom == QLatin1String("mobile"))
        return PanneauDetailMobile;
    if (nom == QLatin1String("bruitage"))
        return BruitageActif;
    return true;
}

// Makes an ordinary item or a separator. `parent` is the index of the submenu's item in the list
// being built, or -1 for the main menu.
Article article(const QString &libelle, int icone, int parent, const QString &texte2 = QStringLiteral("\x01"))
{
    Article a;
    a.libelle = libelle;
    a.icone = icone;
    a.parent = parent;
    // "\x01" stands for "no second text given", which an empty string could not express, since a
    // caller may really want it empty. The caption is then used, except for a separator, whose
    // second text stays empty.
    a.texte2 = texte2 == QStringLiteral("\x01") ? (libelle == QLatin1String("-") ? QString() : libelle) : texte2;
    // The command is found by the caption itself, so rewording a caption here or in the tables
    // also changes what is looked up. Separators and blank items are not looked up.
    if (libelle != QLatin1String("-") && !libelle.isEmpty()) {
        const int n = commandes::NumeroCommande(libelle);
        // Without a positive number `donnee` stays invalid: the item is shown, but choosing it
        // runs nothing.
        if (n > 0)
            a.donnee = n;
    }
    return a;
}

// The caption names what the click will do, not the present state: with the postit visible it
// reads "Ferme le postit mobile".
QString postit()
{
    return (PostitVisible ? QStringLiteral("Ferme") : QStringLiteral("Affiche")) + QStringLiteral(" le postit mobile");
}

// Adds the two line-spacing items, which move by steps of 50. With PoliceInterligne at 100 the
// captions end in "(100->150)" and "(100->50)".
void interligne(QList<Article> &r)
{
    const int n = PoliceInterligne;
    r << article(QStringLiteral("Augmenter l'espace vertical entre les données (%1->%2)").arg(n).arg(n + 50), 3, -1);
    if (n != 0) {
        Article a = article(QStringLiteral("Diminuer l'espace vertical entre les données (%1->%2)").arg(n).arg(n - 50), 3, -1);
        // n is not zero in this branch, so this greys the item for a negative spacing only.
        a.actif = n > 0;
        r << a;
    } else {
        // At zero there is nothing to take away: the item stays in its place, greyed and without
        // figures. Its second text is given apart because the caption ends with a space.
        Article a = article(QStringLiteral("Diminuer l'espace vertical entre les données "), 3, -1,
                            QStringLiteral("Diminuer l'espace vertical entre les données"));
        a.actif = false;
        r << a;
    }
}

// A film entry: the title and what follows it; the item carries the title alone.
Article entreeFilm(const QString &titre, const QString &suite, int icone)
{
    // With a title "Alien" and a suffix "1979" the caption is "Alien  ->{1979}". `donnee` is the
    // title as a string, where article() stores an int, so the two kinds of item differ by the
    // type of their data.
    Article a;
    a.libelle = suite.isEmpty() ? titre : titre + QStringLiteral("  ->{") + suite + QStringLiteral("}");
    a.texte2 = titre;
    a.icone = icone;
    a.donnee = titre;
    return a;
}

// Adds a heading and the latest films by creation date. Without a database or a film it adds
// nothing, not even the heading; the list then stays empty and MenuXp opens no menu.
void recents(QList<Article> &r)
{
    if (!BaseFilms)
        return;
    // val() makes the sort numeric. Compared as text in descending order, "999" would come before
    // "1204553100".
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT TOP 10 titre, dtajout FROM movie ORDER BY val(dtajout) DESC"),
                                       Dao::RecordsetType::Snapshot);
    if (rs->eof())
        return;
    r << article(QStringLiteral("Liste des 10 derniers films créés"), 17, -1);
    r << article(QStringLiteral("-"), -1, -1);
    for (; !rs->eof(); rs->moveNext()) {
        const QString ajout = Basic::Trim(rs->value(QStringLiteral("dtajout")).toString());
        bool ok = false;
        const qint64 secondes = ajout.toLongLong(&ok);
        // A film whose dtajout is not a whole number is left out, so the menu can show fewer than
        // ten titles.
        if (!ok)
            continue;
        // dtajout counts seconds from 1 January 1970: 1204553100 gives 3 March 2008 14:05 in UTC.
        // The date and time are then copied into a QDateTime without the UTC mark, so the same
        // figures are formatted with no shift to local time.
        const QDateTime moment = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).addSecs(secondes);
        // "Lundi 3 Mars 2008 14:05": every word with its capital.
        QStringList mots = Basic::Format(cv::Value(QDateTime(moment.date(), moment.time())), QStringLiteral("dddd d mmmm yyyy hh:mm"))
                               .split(QLatin1Char(' '));
        // A piece such as "14:05" passes through unchanged, as digits have no case.
        for (QString &mot : mots)
            mot = mot.left(1).toUpper() + mot.mid(1).toLower();
        const QString date = mots.join(QLatin1Char(' '));
        r << entreeFilm(Basic::Trim(rs->value(QStringLiteral("titre")).toString()), date, 42);
    }
}

// Adds the latest modified films. The heading is an ordinary table row placed before the hook, so
// it remains even when no film follows.
void modifies(QList<Article> &r)
{
    if (!BaseFilms)
        return;
    // The sort uses the numeric dtmodif, while the suffix shown comes from the text field
    // dtmodiftxt. If that text is empty, the caption is the title alone.
    auto rs = BaseFilms->openRecordset(
        QStringLiteral("SELECT TOP 20 titre, dtmodif, dtmodiftxt FROM movie ORDER BY val(dtmodif) DESC"),
        Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        // Films never given a modification date may still fall within the 20 rows; they are passed
        // over, not replaced by others.
        if (Basic::Trim(rs->value(QStringLiteral("dtmodif")).toString()).isEmpty())
            continue;
        r << entreeFilm(Basic::Trim(rs->value(QStringLiteral("titre")).toString()),
                        Basic::Trim(rs->value(QStringLiteral("dtmodiftxt")).toString()), 42);
    }
}

// Lists the films in slots 1 to 10 of Historique. Slot 0 is not read, and the second bound stops
// the loop when the array is shorter.
void historique(QList<Article> &r)
{
    for (int i = 1; i <= 10 && i < int(Historique.size()); ++i) {
        const QString titre = Historique[size_t(i)][HistoriqueTitre];
        if (titre.isEmpty())
            continue;
        // The comparison ignores case. If the current title stands in several slots, those entries
        // are marked alike.
        const bool courant = Basic::Trim(titre).toUpper() == TitreEnCours.toUpper();
        Article a = entreeFilm(titre, {}, 39);
        if (courant) {
            // The arrow and braces surround the title here, while in the other film lists they
            // surround the suffix.
            a.libelle = QStringLiteral("  ->{") + titre + QStringLiteral("}");
            a.donnee = QVariant(); // the film shown now: nothing to do
        }
        // Replaces the title set by entreeFilm. The number is that of the slot, not of the line in
        // the menu: with slot 2 empty, the second line carries "FilmsPrecedentSuivant3".
        a.texte2 = QStringLiteral("FilmsPrecedentSuivant%1").arg(i);
        r << a;
    }
}

// Has three outcomes for the current film: no item when dtmodif is null or blank, a greyed item
// when its value is zero or less, and an active one above zero.
void modifieJour(QList<Article> &r)
{
    bool nul = true;
    const QString dt = champFilm("dtmodif", &nul);
    if (nul || Basic::Trim(dt).isEmpty())
        return;
    Article a = article(QStringLiteral("Liste des films modifiés le même jour"), 39, -1);
    a.actif = Basic::Val(dt) > 0;
    r << a;
}

// A flag can only take the item away, so several of them in one row must all be satisfied. A row
// without any of these letters is enabled.
bool actif(const QString &drapeaux)
{
    if (drapeaux.contains(QLatin1Char('X')))
        return false;
    if (drapeaux.contains(QLatin1Char('W')) && !BaseEnEcriture)
        return false;
    if (drapeaux.contains(QLatin1Char('S')) && !SonDisponible(QStringLiteral("1")))
        return false;
    // The count of films is read from the registry settings at each call, so a list loaded during
    // the session enables the item at the next opening.
    if (drapeaux.contains(QLatin1Char('T'))
        && Basic::Val(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("TheMovieDB NbFilms")))
               <= 0)
        return false;
    return true;
}

// True when a check letter of the row matches its setting. The letters 1, 2 and 3 are compared
// with the same TypeBarMemo, so at most one of the three style items is ticked.
bool coche(const QString &d)
{
    return (d.contains(QLatin1Char('a')) && InfoUrgenteNouvelle) || (d.contains(QLatin1Char('v')) && VuNouveauSupport)
           || (d.contains(QLatin1Char('b')) && InfosBullesImages) || (d.contains(QLatin1Char('1')) && TypeBarMemo == 1)
           || (d.contains(QLatin1Char('2')) && TypeBarMemo == 2) || (d.contains(QLatin1Char('3')) && TypeBarMemo == 3);
}

} // namespace

// Builds the list for one control in table order, reading the film and settings as they are now. A
// name without a table gives an empty list. The form is not used.
QList<Article> ArticlesMenu(Forms::Form &, const QString &nom)
{
    QList<Article> r;
    const auto &t = lignes();
    const auto it = t.constFind(nom);
    if (it == t.constEnd())
        return r;
    // Index in `r` of the submenu being filled, -1 while rows go to the main menu.
    int parent = -1;
    for (const Ligne &l : *it) {
        // Drops rows reserved for other controls of a shared table: BarreEtat does not get those
        // ending in "~BarCtl1 Image25".
        if (!l.pour.isEmpty() && !l.pour.split(QLatin1Char(' ')).contains(nom))
            continue;
        // A hook adds as many items as its data calls for, possibly none, and puts them in the
        // main menu. An unknown hook name adds nothing.
        if (l.drapeaux == QLatin1String("=")) {
            if (l.libelle == QLatin1String("postit"))
                r << article(postit(), 43, -1);
            else if (l.libelle == QLatin1String("interligne"))
                interligne(r);
            else if (l.libelle == QLatin1String("recents"))
                recents(r);
            else if (l.libelle == QLatin1String("modifies"))
                modifies(r);
            else if (l.libelle == QLatin1String("historique"))
                historique(r);
            else if (l.libelle == QLatin1String("modifiejour"))
                modifieJour(r);
            continue;
        }
        // All that follows "?" is the condition, so it must be the last part of the flags.
        const qsizetype q = l.drapeaux.indexOf(QLatin1Char('?'));
        if (q >= 0 && !condition(l.drapeaux.mid(q + 1)))
            continue;
        // The flags are cut at "?" because the condition's own letters would be taken for flags:
        // the "a" and "v" of "wavefic" are also check marks. "S?!bruitage" leaves just "S".
        const QString d = q >= 0 ? l.drapeaux.left(q) : l.drapeaux;
        const bool enfant = d.contains(QLatin1Char('>'));
        // An empty second text is passed as "\x01" so that article() falls back on the caption. A
        // child row met with no submenu open gets -1 and lands in the main menu.
        Article a = article(l.libelle, l.icone == QLatin1String("-") ? -1 : l.icone.toInt(), enfant ? parent : -1,
                            l.texte2.isEmpty() ? QStringLiteral("\x01") : l.texte2);
        a.actif = actif(d);
        a.coche = coche(d);
        if (d.contains(QLatin1Char('P'))) {
            a.sousMenu = true;
            // A submenu only opens its children, so any command number found for its caption is
            // dropped.
            a.donnee = QVariant();
            // Taken before the append, so it is the index this item is about to get. In the
            // PopCorn table "Marquer ..." is item 5, and the seven ">" rows after it get 5 as
            // parent. Hidden rows do not count, since they never enter `r`.
            parent = int(r.size());
        } else if (!enfant) {
            // The first row without ">" closes the submenu. A separator inside one must therefore
            // be written "-|>|-"; "-||-" would end it.
            parent = -1;
        }
        r << a;
    }
    return r;
}

// Draws the 16 x 16 picture for an icon number of the tables. A negative number means no icon and
// gives a null pixmap. The picture is painted anew at each call; only the table of tiles is kept.
QPixmap IconeMenu(int position)
{
    if (position < 0)
        return {};
    // The menu pictures by what they stand for: a coloured tile with its sign.
    struct Dessin
    {
        QColor couleur;
        // UTF-8 text of one to three characters, or empty for the printer, which is painted by
        // hand.
        const char *signe;
    };
    static const QHash<int, Dessin> dessins{
        {0, {QColor(40, 120, 200), "?"}},  {3, {QColor(90, 90, 90), "\u2195"}}, {6, {QColor(170, 110, 30), "A"}},
        {11, {QColor(60, 140, 60), "\u2922"}}, {17, {QColor(200, 140, 20), "\u270E"}}, {18, {QColor(40, 90, 170), "\u263A"}},
        {19, {QColor(80, 80, 80), ""}}, {20, {QColor(220, 180, 60), "\u25A4"}}, {21, {QColor(40, 150, 80), "+"}},
        {22, {QColor(90, 90, 150), "\u2699"}}, {23, {QColor(150, 60, 150), "\u266B"}}, {28, {QColor(40, 120, 200), "F"}},
        {31, {QColor(60, 140, 60), "1:1"}}, {32, {QColor(90, 90, 90), "\u266A"}}, {34, {QColor(150, 60, 150), "CD"}},
        {36, {QColor(170, 40, 40), "\u25B6"}}, {37, {QColor(150, 60, 150), "\u266A"}}, {38, {QColor(170, 40, 40), "\u25B6"}},
        {39, {QColor(40, 120, 200), "\u2261"}}, {40, {QColor(40, 120, 200), "\u2713"}}, {41, {QColor(90, 90, 90), "\u266C"}},
        {42, {QColor(120, 80, 40), "\u25A3"}}, {43, {QColor(230, 200, 40), "\u25A0"}}, {44, {QColor(40, 150, 80), "U"}},
        {45, {QColor(90, 170, 60), "A"}},  {46, {QColor(220, 160, 20), "12"}}, {47, {QColor(220, 110, 20), "16"}},
        {48, {QColor(200, 40, 40), "18"}}, {49, {QColor(120, 20, 20), "X"}}, {50, {QColor(40, 120, 200), "\u2315"}},
        {51, {QColor(220, 160, 20), "A"}}, {52, {QColor(220, 30, 30), "\u25B6"}}, {53, {QColor(200, 40, 40), "\u2716"}},
        {59, {QColor(170, 40, 40), "\u25A1"}},
    };
    // A number without an entry gets a grey tile with a dot, so a new icon number shows up in the
    // menu before its tile is defined.
    const Dessin d = dessins.value(position, Dessin{QColor(120, 120, 120), "\u2022"});
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(d.couleur);
    // The half-pixel inset keeps the tile within the pixmap: 0.5 + 15 = 15.5, under the 16
    // available.
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    if (position == 19) {
        // The printer: no font of the system has its sign, so it is drawn.
        g.setBrush(Qt::white);
        // Top sheet, body and bottom sheet, in white. The pen is still off, so the shapes have no
        // outline.
        g.drawRect(QRectF(5, 2.5, 6, 3.5));
        g.drawRoundedRect(QRectF(2.5, 6, 11, 5), 1, 1);
        g.drawRect(QRectF(5, 10, 6, 3.5));
        // Back to the tile's colour, for the dark bar across the bottom sheet.
        g.setBrush(d.couleur);
        g.drawRect(QRectF(5.8, 11, 4.4, 1.8));
        return p;
    }
    // Text is drawn with the pen, which was turned off for the tile; without this line no sign
    // would appear.
    g.setPen(Qt::white);
    QFont police = g.font();
    police.setPixelSize(QString::fromUtf8(d.signe).size() > 1 ? 7 : 11);
    police.setBold(true);
    g.setFont(police);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(d.signe));
    return p;
}

// Makes the QMenu from the flat list. The menu is a child of `parent`, but the caller may delete
// it earlier; its submenus go with it.
QMenu *ConstruitMenu(const QList<Article> &articles, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // Runs parallel to `articles`: entry i is the submenu opened by article i, or null when that
    // article opens none.
    QList<QMenu *> sousMenus(articles.size(), nullptr);
    for (qsizetype i = 0; i < articles.size(); ++i) {
        const Article &a = articles.at(i);
        // A parent must stand before its children, as its submenu has to exist already. The range
        // tests come first because at() may not be called with a bad index; an unusable parent
        // sends the item to the main menu.
        QMenu *cible = a.parent >= 0 && a.parent < i && sousMenus.at(a.parent) ? sousMenus.at(a.parent) : menu;
        if (a.libelle == QLatin1String("-")) {
            cible->addSeparator();
            continue;
        }
        if (a.sousMenu) {
            QMenu *sm = cible->addMenu(a.libelle);
            if (a.icone >= 0)
                sm->setIcon(QIcon(IconeMenu(a.icone)));
            // Greying the submenu closes off its children, so they need no flag of their own:
            // "Marquer ..." alone carries the W, and its items only ">".
            sm->setEnabled(a.actif);
            sousMenus[i] = sm;
            continue;
        }
        QAction *act = cible->addAction(a.libelle);
        if (a.icone >= 0)
            act->setIcon(QIcon(IconeMenu(a.icone)));
        // An item whose setting is off is not made checkable and looks like a plain one. The tick
        // is not kept from one opening to the next: coche() works it out again.
        act->setCheckable(a.coche);
        act->setChecked(a.coche);
        act->setEnabled(a.actif);
        // This is what MenuXp reads back from the chosen action; separators and submenus get none.
        act->setData(a.donnee);
    }
    return menu;
}

// Gives the menu's top left corner in the coordinates of the form. `clic` is relative to `source`,
// which must lie inside `f` for mapTo to work. Controls not named below get the menu at the click.
QPoint PositionMenu(Forms::Form &f, QWidget &source, QPoint clic)
{
    const QString nom = Forms::controlName(&source);
    // The menus of the status bar and of the support icons stand above their control.
    const int px = Forms::toPixels(1300);
    QPoint ici = source.mapTo(&f, clic);
    if (nom == QLatin1String("Imgnotif")) {
        // The click is ignored here: the menu stands at a fixed distance from the control's left
        // edge, level with its top.
        ici = source.mapTo(&f, QPoint(Forms::toPixels(400), 0));
    } else if (nom == QLatin1String("Imgson") || nom == QLatin1String("Image3") || nom == QLatin1String("Image6")
               || nom == QLatin1String("BarNBFilm") || nom == QLatin1String("Bar1")) {
        // Only the height is replaced, so the menu still follows the click sideways. BarNBFilm and
        // Bar1 are lifted by 100 units, the three pictures by 300, counted from the control's top.
        const int haut = nom.startsWith(QLatin1String("Bar")) ? Forms::toPixels(100) : Forms::toPixels(300);
        ici.setY(source.mapTo(&f, QPoint(0, 0)).y() - haut);
    } else if (nom == QLatin1String("K7Vide")) {
        ici.setY(source.mapTo(&f, QPoint(0, 0)).y() - px);
    } else if (nom == QLatin1String("K7") || nom == QLatin1String("DVD") || nom == QLatin1String("CDV")
               || nom == QLatin1String("DVDHD") || nom == QLatin1String("DVDBR") || nom == QLatin1String("DivX")) {
        // The support icons get the largest lift, 1600 units against 1300 for K7Vide.
        ici.setY(source.mapTo(&f, QPoint(0, 0)).y() - Forms::toPixels(1600));
    }
    // Keeps the menu from starting above the form: with a control 40 pixels down and a lift of
    // 100, y would be -60 and becomes 0. The horizontal position is left as it is.
    ici.setY(std::max(0, ici.y()));
    return ici;
}

// Entry point for a click on a control: builds the list, shows the menu, waits for the choice and
// runs it.
void MenuXp(Forms::Form &f, QWidget &source, QPoint clic)
{
    // The panel is hidden even if no menu follows. Forms without this control are accepted.
    if (QWidget *qs = f.controlIfAny("SSPanelQS"))
        qs->setVisible(false);
    const QList<Article> articles = ArticlesMenu(f, Forms::controlName(&source));
    // Nothing to choose: an empty menu would only take the next click without a word.
    if (articles.isEmpty())
        return;
    // Being a child of the form, the menu would otherwise live as long as the form, and one more
    // would be added at each click. The unique_ptr frees it on all the paths out of here.
    std::unique_ptr<QMenu> menu(ConstruitMenu(articles, &f));
    // exec() returns only when the menu closes, and gives null if it was dismissed without a
    // choice.
    QAction *choix = menu->exec(f.mapToGlobal(PositionMenu(f, source, clic)));
    if (!choix)
        return;
    // Copied now because `choix` belongs to the menu and is destroyed with it on the next line.
    const QVariant donnee = choix->data();
    // The menu must be gone before the command runs. If a command destroyed the form, the form
    // would delete its child menu, and the unique_ptr would then delete it a second time.
    menu.reset();
    // Invalid for blank items, for captions without a command number and for the film already
    // shown in the history: the menu just closes.
    if (donnee.isValid())
        commandes::ExecuteCommandeMenu(f, donnee);
}

} // namespace Videotheque::menus

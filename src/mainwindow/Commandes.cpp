/*
 * Runs the main window's menu commands from one static table, whose rows give a number, the
 * accepted labels, a genre, a target name and an integer code. ExecuteCommandeMenu takes a menu
 * choice: an integer goes to ExecuteCommande, which finds the row and branches on its genre, while
 * a string is a film title to show. Much of the data travels in shared variables such as
 * TypeListe, ArgumentImpression and NumChampDivers, which must be set before the window or list
 * that depends on them is opened. RsFilms supplies field values from its current row, so after an
 * update the film is sought again before the form is redrawn.
 */
#include "Commandes.h"

#include "BarreMemo.h"
#include "Cibles.h"
#include "CommandesEtat.h"
#include "Fiche.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "ListesEtat.h"
#include "Notifications.h"
#include "PanneauListes.h"
#include "Postit.h"
#include "StatsNotes.h"
#include "Suppressions.h"
#include "Videotheque.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "BandeAnnonce.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Fenetres.h"
#include "MarqueModif.h"
#include "Musique.h"
#include "Ouvreurs.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Selection.h"
#include "ServicesWeb.h"
#include "Telechargement.h"

#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Systeme.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace Videotheque::commandes {

// The target of a row is read according to its genre: a list routine, a window or print entry, a
// label control whose text must not be blank, a cover type, or a key compared in autre. Row 92,
// for example, ends in ListParK7(10). A target that liste or autre doesn't recognise raises no
// error, the comparison chain just runs out and nothing happens. Some rows accept two labels for
// one action, as 106 does.
const std::vector<Commande> &TableCommandes()
{
    // Rows must stay in number order without a gap, since CommandeNumero turns a number into a
    // position by subtracting one. A new command therefore goes at the end with the next number,
    // 229 after the present last row. The static local is built on the first call and shared
    // afterwards, so references and pointers into it stay valid for the rest of the run.
    static const std::vector<Commande> table{
        {1, {QStringLiteral("Ouvrir le dossier des Bandes Annonces")}, false, Genre::Autre, QStringLiteral("DossierBA"), 0},
        {2, {QStringLiteral("Ouvrir le dossier des Musiques de Films")}, false, Genre::Autre, QStringLiteral("DossierMusiques"), 0},
        {3, {QStringLiteral("Sélectionner les fichiers dans le dossier des Musiques de Films")}, false, Genre::Autre, QStringLiteral("SelMusique"), 0},
        {4, {QStringLiteral("Sélectionner le fichier dans le dossier des Bandes Annonces")}, false, Genre::Autre, QStringLiteral("SelBA"), 0},
        {5, {QStringLiteral("Afficher la dernière notification")}, false, Genre::Autre, QStringLiteral("DerniereNotification"), 0},
        {6, {QStringLiteral("Activer la lecture automatique des notifications")}, false, Genre::Autre, QStringLiteral("LectureAutoNotifications"), 0},
        {7, {QStringLiteral("Affiche le nb de supports et nb de supports réels")}, false, Genre::Liste, QStringLiteral("ListeSupports"), 0},
        {8, {QStringLiteral("Affiche la liste de tous les films sans supports")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 14},
        {9, {QStringLiteral("Recherche rapide d'un réalisateur")}, false, Genre::Liste, QStringLiteral("QSearch"), 1},
        {10, {QStringLiteral("Recherche rapide d'un acteur")}, false, Genre::Liste, QStringLiteral("QSearch"), 2},
        {11, {QStringLiteral("Recherche rapide d'un compositeur")}, false, Genre::Liste, QStringLiteral("QSearch"), 3},
        {12, {QStringLiteral("Recherche rapide d'un film")}, false, Genre::Liste, QStringLiteral("QSearch"), 4},
        {13, {QStringLiteral("Liste des films créés le même jour")}, false, Genre::Liste, QStringLiteral("ListParK7"), 17},
        {14, {QStringLiteral("Liste des films modifiés le même jour")}, false, Genre::Liste, QStringLiteral("ListParK7"), 18},
        {15, {QStringLiteral("Pour tous publics")}, false, Genre::Autre, QStringLiteral("ChangePG"), 0},
        {16, {QStringLiteral("Pour tous publics avec avertissement")}, false, Genre::Autre, QStringLiteral("ChangePG"), 1},
        {17, {QStringLiteral("Interdit aux moins de 12 ans")}, false, Genre::Autre, QStringLiteral("ChangePG"), 2},
        {18, {QStringLiteral("Interdit aux moins de 16 ans")}, false, Genre::Autre, QStringLiteral("ChangePG"), 3},
        {19, {QStringLiteral("Interdit aux moins de 18 ans")}, false, Genre::Autre, QStringLiteral("ChangePG"), 4},
        {20, {QStringLiteral("Interdit aux moins de 18 ans - Classé X")}, false, Genre::Autre, QStringLiteral("ChangePG"), 5},
        {21, {QStringLiteral("Liste des films 'Pour tous publics'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 8},
        {22, {QStringLiteral("Liste des films 'Pour tous publics avec avertissement'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 13},
        {23, {QStringLiteral("Liste des films 'Interdit aux moins de 12 ans'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 9},
        {24, {QStringLiteral("Liste des films 'Interdit aux moins de 16 ans'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 10},
        {25, {QStringLiteral("Liste des films 'Interdit aux moins de 18 ans'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 11},
        {26, {QStringLiteral("Liste des films 'Interdit aux moins de 18 ans - Classé X'")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 12},
        {27, {QStringLiteral("Imprime la liste des films 'Pour tous publics'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 0},
        {28, {QStringLiteral("Imprime la liste des films 'Pour tous publics avec avertissement'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 1},
        {29, {QStringLiteral("Imprime la liste des films 'Interdit aux moins de 12 ans'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 2},
        {30, {QStringLiteral("Imprime la liste des films 'Interdit aux moins de 16 ans'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 3},
        {31, {QStringLiteral("Imprime la liste des films 'Interdit aux moins de 18 ans'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 4},
        {32, {QStringLiteral("Imprime la liste des films 'Interdit aux moins de 18 ans - Classé X'")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargePG"), 5},
        {33, {QStringLiteral("Imprime la liste des films vus")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFilmsNonVu"), 1},
        {34, {QStringLiteral("Imprime la liste des films non vus")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFilmsNonVu"), 2},
        {35, {QStringLiteral("Marquer les films comme 'Vu' à l'ajout d'un support")}, false, Genre::Autre, QStringLiteral("ChangeVuSupport"), 0},
        {36, {QStringLiteral("Film vu <> Film non vu")}, false, Genre::Autre, QStringLiteral("ChangeVuNonVu"), 0},
        {37, {QStringLiteral("Liste des films vus")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 6},
        {38, {QStringLiteral("Liste des films non vus")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 7},
        {39, {QStringLiteral("Marquer tous les films avec supports en statut 'Vu'")}, false, Genre::Autre, QStringLiteral("MajVuNonVu"), 1},
        {40, {QStringLiteral("Marquer tous les films avec supports en statut 'non vu'")}, false, Genre::Autre, QStringLiteral("MajVuNonVu"), 2},
        {41, {QStringLiteral("Marquer la totalité des films en statut 'Vu'")}, false, Genre::Autre, QStringLiteral("MajVuNonVu"), 3},
        {42, {QStringLiteral("Marquer la totalité des films en statut 'non vu'")}, false, Genre::Autre, QStringLiteral("MajVuNonVu"), 4},
        {43, {QStringLiteral("Marquer tous les films avec une note en statut 'Vu'")}, false, Genre::Autre, QStringLiteral("MajVuNonVu"), 5},
        {44, {QStringLiteral("Imprime la liste des supports classés par dates")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm11"), 0},
        {45, {QStringLiteral("Affiche la liste des supports classés par dates")}, false, Genre::Liste, QStringLiteral("ListParDatesSupports"), 0},
        {46, {QStringLiteral("Rechercher l'affiche sur MovieCovers")}, false, Genre::Fenetre, QStringLiteral("Newmov.MC_Auto"), 0},
        {47, {QStringLiteral("Rechercher l'affiche sur The Movie DB")}, false, Genre::Fenetre, QStringLiteral("Newmov.TMDB_Auto"), 0},
        {48, {QStringLiteral("Sélectionner l'affiche dans le gestionnaire de fichiers")}, false, Genre::Autre, QStringLiteral("SelAffPhoto"), 1},
        {49, {QStringLiteral("Sélectionner la photo n°1 dans le gestionnaire de fichiers")}, false, Genre::Autre, QStringLiteral("SelAffPhoto"), 2},
        {50, {QStringLiteral("Sélectionner la photo n°2 dans le gestionnaire de fichiers")}, false, Genre::Autre, QStringLiteral("SelAffPhoto"), 3},
        {51, {QStringLiteral("Supprimer l'affiche")}, false, Genre::Autre, QStringLiteral("SupprimeAffichePhotos"), 1},
        {52, {QStringLiteral("Supprimer la photo n°1")}, false, Genre::Autre, QStringLiteral("SupprimeAffichePhotos"), 2},
        {53, {QStringLiteral("Supprimer la photo n°2")}, false, Genre::Autre, QStringLiteral("SupprimeAffichePhotos"), 3},
        {54, {QStringLiteral("Modification des libellés de notation")}, false, Genre::Fenetre, QStringLiteral("frmStars"), 0},
        {55, {QStringLiteral("Imprime la liste des films par notations")}, false, Genre::Impression, QStringLiteral("Impact"), 6},
        {56, {QStringLiteral("Liste des films avec un support colorisé")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 5},
        {57, {QStringLiteral("Liste des films en noir et blanc")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 3},
        {58, {QStringLiteral("Liste des films en couleur")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 4},
        {59, {QStringLiteral("Liste des films muets")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 2},
        {60, {QStringLiteral("Muet <> Parlant")}, false, Genre::Fenetre, QStringLiteral("frmtitre"), 0},
        {61, {QStringLiteral("Affiche le postit mobile")}, false, Genre::Autre, QStringLiteral("Postit"), 1},
        {62, {QStringLiteral("Ferme le postit mobile")}, false, Genre::Autre, QStringLiteral("Postit"), 0},
        {63, {QStringLiteral("Affichage style 'Argenté'")}, false, Genre::Autre, QStringLiteral("StyleBarre"), 3},
        {64, {QStringLiteral("Affichage style 'Postit'")}, false, Genre::Autre, QStringLiteral("StyleBarre"), 2},
        {65, {QStringLiteral("Affichage style 'Normal'")}, false, Genre::Autre, QStringLiteral("StyleBarre"), 1},
        {66, {QStringLiteral("Cache le panneau 'Détails'")}, false, Genre::Autre, QStringLiteral("PanneauDetail"), 0},
        {67, {QStringLiteral("Affiche le panneau 'Détails'")}, false, Genre::Autre, QStringLiteral("PanneauDetail"), 1},
        {68, {QStringLiteral("Verrouille le panneau 'Détails'")}, false, Genre::Autre, QStringLiteral("PanneauMobile"), 0},
        {69, {QStringLiteral("Déverrouille le panneau 'Détails'")}, false, Genre::Autre, QStringLiteral("PanneauMobile"), 1},
        {70, {QStringLiteral("Affiche la liste des films liés")}, false, Genre::Liste, QStringLiteral("ListeDesFilmsLies"), 0},
        {71, {QStringLiteral("Modification des films liés")}, false, Genre::Autre, QStringLiteral("EditeFilmsLies"), 0},
        {72, {QStringLiteral("Imprime la liste des films liés")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm5"), 0},
        {73, {QStringLiteral("Liste des films ayant les mêmes mots")}, false, Genre::Liste, QStringLiteral("ListParTitre"), 0},
        {74, {QStringLiteral("Modification du titre")}, false, Genre::Fenetre, QStringLiteral("frmtitre"), 0},
        {75, {QStringLiteral("Liste des films des mêmes genres")}, false, Genre::Noms, QStringLiteral("lgenre"), 4},
        {76, {QStringLiteral("Liste des supports des genres")}, false, Genre::Noms, QStringLiteral("lgenre"), 13},
        {77, {QStringLiteral("Grande taille <> Taille normale")}, false, Genre::Autre, QStringLiteral("GrandeImage"), 0},
        {78, {QStringLiteral("Ajouter / Modifier Affiche et photos")}, false, Genre::Autre, QStringLiteral("VisuAff"), 0},
        {79, {QStringLiteral("Affiche le nom des images en infos bulles")}, false, Genre::Autre, QStringLiteral("InfosBulles"), 0},
        {80, {QStringLiteral("Modification des genres")}, false, Genre::TypeListe, QStringLiteral("frmARCG"), 4},
        {81, {QStringLiteral("Modification des acteurs")}, false, Genre::TypeListe, QStringLiteral("frmARCG"), 1},
        {82, {QStringLiteral("Liste des films par acteurs")}, false, Genre::Noms, QStringLiteral("linter"), 1},
        {83, {QStringLiteral("Liste des supports par acteurs")}, false, Genre::Noms, QStringLiteral("linter"), 10},
        {84, {QStringLiteral("Modification des pays")}, false, Genre::Fenetre, QStringLiteral("frmpays"), 0},
        {85, {QStringLiteral("Liste des films des pays")}, false, Genre::Noms, QStringLiteral(""), 5},
        {86, {QStringLiteral("Liste des supports des pays")}, false, Genre::Noms, QStringLiteral(""), 14},
        {87, {QStringLiteral("Modifications des Informations K7")}, false, Genre::Autre, QStringLiteral("EditeurSupport"), 1},
        {88, {QStringLiteral("Modifications des Informations DVD")}, false, Genre::Fenetre, QStringLiteral("FrmDVD"), 0},
        {89, {QStringLiteral("Modifications des Informations DVDHD")}, false, Genre::Fenetre, QStringLiteral("FrmDVDHD"), 0},
        {90, {QStringLiteral("Modifications des Informations Blu-Ray")}, false, Genre::Fenetre, QStringLiteral("FrmBluRay"), 0},
        {91, {QStringLiteral("Modifications des Informations CDV")}, false, Genre::Autre, QStringLiteral("EditeurSupport"), 2},
        {92, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray (Tous types)")}, false, Genre::Liste, QStringLiteral("ListParK7"), 10},
        {93, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray triés par n° (ordre croissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 3},
        {94, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray triés par n° (ordre décroissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 4},
        {95, {QStringLiteral("Affiche la liste de tous les films en DVDHD")}, false, Genre::Liste, QStringLiteral("ListParK7"), 11},
        {96, {QStringLiteral("Affiche la liste de tous les films en DVDHD triés par n° (ordre croissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 5},
        {97, {QStringLiteral("Affiche la liste de tous les films en DVDHD triés par n° (ordre décroissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 6},
        {98, {QStringLiteral("Affiche la liste de tous les films en DVD (Tous types)")}, false, Genre::Liste, QStringLiteral("ListParK7"), 12},
        {99, {QStringLiteral("Affiche la liste de tous les films en DVD")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 15},
        {100, {QStringLiteral("Affiche la liste de tous les films en DVDCopie")}, false, Genre::Liste, QStringLiteral("ListParK7"), 121},
        {101, {QStringLiteral("Affiche la liste de tous les films en DVD triés par n° (ordre croissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 1},
        {102, {QStringLiteral("Affiche la liste de tous les films en DVD triés par n° (ordre décroissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 2},
        {103, {QStringLiteral("Affiche la liste des DVD Multi-titres")}, false, Genre::Liste, QStringLiteral("ListeMultititres"), 2},
        {104, {QStringLiteral("Affiche la liste des Blu-Ray Multi-titres")}, false, Genre::Liste, QStringLiteral("ListeMultititres"), 3},
        {105, {QStringLiteral("Affiche la liste des DVDHD Multi-titres")}, false, Genre::Liste, QStringLiteral("ListeMultititres"), 4},
        {106, {QStringLiteral("Affiche la liste de tous les films en K7"), QStringLiteral("Affiche la liste de toutes les K7")}, false, Genre::Liste, QStringLiteral("ListParK7"), 13},
        {107, {QStringLiteral("Affiche la liste de toutes les K7 triées par n° (ordre croissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 7},
        {108, {QStringLiteral("Affiche la liste de toutes les K7 triées par n° (ordre décroissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 8},
        {109, {QStringLiteral("Affiche la liste des K7 sauf Vo")}, false, Genre::Liste, QStringLiteral("ListParK7"), 131},
        {110, {QStringLiteral("Affiche la liste des K7 en Vo")}, false, Genre::Liste, QStringLiteral("ListParK7"), 132},
        {111, {QStringLiteral("Affiche la liste des K7 Multi-titres")}, false, Genre::Liste, QStringLiteral("ListeMultititres"), 1},
        {112, {QStringLiteral("Affiche la liste de tous les films en CDV"), QStringLiteral("Affiche la liste de tous les CDV")}, false, Genre::Liste, QStringLiteral("ListParK7"), 14},
        {113, {QStringLiteral("Affiche la liste de tous les CDV triés par n° (ordre croissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 9},
        {114, {QStringLiteral("Affiche la liste de tous les CDV triés par n° (ordre décroissant)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 10},
        {115, {QStringLiteral("Affiche la liste des CDV sauf Vo")}, false, Genre::Liste, QStringLiteral("ListParK7"), 141},
        {116, {QStringLiteral("Affiche la liste des CDV en Vo")}, false, Genre::Liste, QStringLiteral("ListParK7"), 142},
        {117, {QStringLiteral("Modification des réalisateurs")}, false, Genre::TypeListe, QStringLiteral("frmARCG"), 2},
        {118, {QStringLiteral("Liste des films des réalisateurs")}, false, Genre::Noms, QStringLiteral("Lreal"), 2},
        {119, {QStringLiteral("Liste des supports des réalisateurs")}, false, Genre::Noms, QStringLiteral("Lreal"), 11},
        {120, {QStringLiteral("Modification des compositeurs")}, false, Genre::TypeListe, QStringLiteral("frmARCG"), 3},
        {121, {QStringLiteral("Liste des films des compositeurs")}, false, Genre::Noms, QStringLiteral("lcompo"), 3},
        {122, {QStringLiteral("Liste des supports des compositeurs")}, false, Genre::Noms, QStringLiteral("lcompo"), 12},
        {123, {QStringLiteral("Écouter la musique")}, false, Genre::Autre, QStringLiteral("EcouteMusique"), 0},
        {124, {QStringLiteral("Modifications des musiques")}, false, Genre::Autre, QStringLiteral("VisuMus"), 0},
        {125, {QStringLiteral("Liste des Musiques de films du même CD")}, false, Genre::Autre, QStringLiteral("MemeCDAudio"), 4},
        {126, {QStringLiteral("Liste des fichiers Audio")}, false, Genre::Liste, QStringLiteral("ListParExtMus"), 0},
        {127, {QStringLiteral("Couleur <> Noir et blanc")}, false, Genre::Autre, QStringLiteral("ChangeNbCoul"), 0},
        {128, {QStringLiteral("Modification de l'année")}, false, Genre::Fenetre, QStringLiteral("frmannee"), 0},
        {129, {QStringLiteral("Liste des films de l'année")}, false, Genre::Autre, QStringLiteral("FilmsAnnee"), 7},
        {130, {QStringLiteral("Modification de la durée")}, false, Genre::Fenetre, QStringLiteral("frmduree"), 0},
        {131, {QStringLiteral("Modification des Informations diverses")}, false, Genre::Autre, QStringLiteral("Divers"), 1},
        {132, {QStringLiteral("Modification de Roman / Scénario")}, false, Genre::Autre, QStringLiteral("Divers"), 2},
        {133, {QStringLiteral("Modification du résumé du film")}, false, Genre::Fenetre, QStringLiteral("frmresume"), 0},
        {134, {QStringLiteral("Voir la Bande-Annonce Locale")}, false, Genre::Autre, QStringLiteral("BALocale"), 0},
        {135, {QStringLiteral("Voir la Bande-Annonce Allociné")}, false, Genre::Autre, QStringLiteral("BAAllocine"), 0},
        {136, {QStringLiteral("Voir la Bande-Annonce YouTube")}, false, Genre::Autre, QStringLiteral("BAYoutube"), 0},
        {137, {QStringLiteral("Modification de la Bande-Annonce")}, false, Genre::Autre, QStringLiteral("RecVid"), 0},
        {138, {QStringLiteral("Liste des films du même CD-Rom")}, false, Genre::Autre, QStringLiteral("MemeCDRom"), 3},
        {139, {QStringLiteral("Imprimer en affichette ou en jaquette")}, false, Genre::Autre, QStringLiteral("Affichette"), 0},
        {140, {QStringLiteral("Affiche la liste des films sélectionnés")}, false, Genre::Autre, QStringLiteral("ListeSelection"), 0},
        {141, {QStringLiteral("Imprime la liste des films sélectionnés"), QStringLiteral("Imprime la liste des films")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm3"), 0},
        {142, {QStringLiteral("Imprime la liste de tous les films de la vidéothèque")}, false, Genre::Autre, QStringLiteral("ImprimeVideotheque"), 0},
        {143, {QStringLiteral("Imprime la liste de tous les films en DVD (Tous types)")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 10},
        {144, {QStringLiteral("Imprime la liste de tous les films en DVDCopie")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 16},
        {145, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray (Tous types)")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 13},
        {146, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray 4K")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 18},
        {147, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray 4K 3D")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 19},
        {148, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 20},
        {149, {QStringLiteral("Imprime la liste de tous les films en DVD")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 21},
        {150, {QStringLiteral("Imprime la liste des films en DivX HDLight")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 22},
        {151, {QStringLiteral("Imprime la liste des films en DivX")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 23},
        {152, {QStringLiteral("Imprime la liste des films en DivX 4K")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 24},
        {153, {QStringLiteral("Imprime la liste des films en DivX 4KLight")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 25},
        {154, {QStringLiteral("Imprime la liste de tous les films en DVDHD")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 12},
        {155, {QStringLiteral("Imprime la liste de toutes les K7")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 3},
        {156, {QStringLiteral("Imprime la liste des K7 sauf Vo")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 4},
        {157, {QStringLiteral("Imprime la liste des K7 en Vo")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 6},
        {158, {QStringLiteral("Imprime la jaquette K7 du film")}, false, Genre::Jaquette, QStringLiteral("K7"), 1},
        {159, {QStringLiteral("Imprime la jaquette DVD du film")}, false, Genre::Jaquette, QStringLiteral("DVD"), 1},
        {160, {QStringLiteral("Imprime la jaquette Blu-Ray du film")}, false, Genre::Jaquette, QStringLiteral("BluRay"), 1},
        {161, {QStringLiteral("Imprime la jaquette DVDHD du film")}, false, Genre::Jaquette, QStringLiteral("DVDHD"), 1},
        {162, {QStringLiteral("Imprime jaquette Disque DVD")}, false, Genre::Jaquette, QStringLiteral("DVD"), 2},
        {163, {QStringLiteral("Imprime jaquette Disque DVDHD")}, false, Genre::Jaquette, QStringLiteral("DVDHD"), 2},
        {164, {QStringLiteral("Imprime jaquette Disque Blu-Ray")}, false, Genre::Jaquette, QStringLiteral("BluRay"), 2},
        {165, {QStringLiteral("Imprime la jaquette Disque DivX")}, false, Genre::Jaquette, QStringLiteral("DivX"), 2},
        {166, {QStringLiteral("Imprime la liste de tous les CDV")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 9},
        {167, {QStringLiteral("Imprime la liste des CDV sauf Vo")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 5},
        {168, {QStringLiteral("Imprime la liste des CDV Vo")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 7},
        {169, {QStringLiteral("Imprime les infos K7")}, false, Genre::Jaquette, QStringLiteral("K7"), 2},
        {170, {QStringLiteral("Affiche la liste de tous les films de la vidéothèque")}, false, Genre::Liste, QStringLiteral("ListParK7"), 0},
        {171, {QStringLiteral("Sélectionne tous les films")}, false, Genre::Autre, QStringLiteral("SelectionneTout"), 0},
        {172, {QStringLiteral("Imprime la liste de tous les films")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm4"), 0},
        {173, {QStringLiteral("Active les bruitages"), QStringLiteral("Désactive les bruitages")}, false, Genre::Autre, QStringLiteral("Bruitages"), 0},
        {174, {QStringLiteral("Affiche le contrôle de volume")}, false, Genre::Autre, QStringLiteral("Volume"), 0},
        {175, {QStringLiteral("Liste des films par CD-Rom")}, false, Genre::Liste, QStringLiteral("ListeParCD"), 2},
        {176, {QStringLiteral("Liste des films par CD-Audio")}, false, Genre::Liste, QStringLiteral("ListeParCD"), 1},
        {177, {QStringLiteral("Imprime la liste de toutes les K7 triée par n°")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm6"), 1},
        {178, {QStringLiteral("Imprime la liste de tous les CDV triée par n°")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm6"), 2},
        {179, {QStringLiteral("Imprime la liste de tous les films en DVD triée par n°")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm6"), 3},
        {180, {QStringLiteral("Imprime la liste de tous les films en DVDHD triée par n°")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm6"), 4},
        {181, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray triée par n°")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm6"), 5},
        {182, {QStringLiteral("Taille réelle + zoom")}, false, Genre::Autre, QStringLiteral("TailleReelle"), 0},
        {183, {QStringLiteral("Afficher la fiche du film")}, false, Genre::Autre, QStringLiteral("FicheMusique"), 0},
        {184, {QStringLiteral("Afficher l'écran des Musiques")}, false, Genre::Autre, QStringLiteral("EcranMusiques"), 0},
        {185, {QStringLiteral("Voir le film en DivX")}, false, Genre::Autre, QStringLiteral("VoirDivX"), 0},
        {186, {QStringLiteral("Modification des Informations DivX")}, false, Genre::Fenetre, QStringLiteral("FrmDivx"), 0},
        {187, {QStringLiteral("Affiche la liste des films en DivX (Tous types)"), QStringLiteral("Affiche la liste de tous les films en DivX (Tous types)")}, false, Genre::Liste, QStringLiteral("ListeDivx"), 0},
        {188, {QStringLiteral("Affiche la liste des DVD multi-titres DivX")}, false, Genre::Liste, QStringLiteral("ListeDVDDivx"), 0},
        {189, {QStringLiteral("Imprime la liste des films en DivX (Tous types)")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeDivX"), 0},
        {190, {QStringLiteral("Imprime la liste des films en DivX HD")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeDivXHD"), 0},
        {191, {QStringLiteral("Imprime la jaquette DivX")}, false, Genre::Jaquette, QStringLiteral("DivX"), 1},
        {192, {QStringLiteral("Options DivX")}, false, Genre::Fenetre, QStringLiteral("DivxOpt"), 0},
        {193, {QStringLiteral("Affiche la liste des films en prêt")}, false, Genre::Liste, QStringLiteral("ListeParEmprunteur"), 0},
        {194, {QStringLiteral("Retour des prêts")}, false, Genre::Autre, QStringLiteral("RetourPrets"), 0},
        {195, {QStringLiteral("Impressions diverses des prêts")}, false, Genre::Fenetre, QStringLiteral("ImpPret"), 0},
        {196, {QStringLiteral("Liste des films avec Musique")}, false, Genre::Liste, QStringLiteral("ListParK7"), 9},
        {197, {QStringLiteral("Liste des films avec musique des compositeurs")}, false, Genre::Noms, QStringLiteral("lcompo"), 6},
        {198, {QStringLiteral("Liste des films avec Bande-Annonce (par type)")}, false, Genre::Liste, QStringLiteral("ListBAParType"), 0},
        {199, {QStringLiteral("Liste des films avec Bande-Annonce (Fichier)")}, false, Genre::Liste, QStringLiteral("ListParK7"), 8},
        {200, {QStringLiteral("Liste des films avec Bande-Annonce Allociné")}, false, Genre::Liste, QStringLiteral("ListParK7"), 15},
        {201, {QStringLiteral("Liste des films avec Bande-Annonce YouTube")}, false, Genre::Liste, QStringLiteral("ListParK7"), 20},
        {202, {QStringLiteral("Liste des films avec Bande-Annonce (Répertoire local)")}, false, Genre::Liste, QStringLiteral("ListParK7"), 19},
        {203, {QStringLiteral("Affiche la liste des films notés")}, false, Genre::Liste, QStringLiteral("ListParEtoiles"), 0},
        {204, {QStringLiteral("Modification de la notation")}, false, Genre::Autre, QStringLiteral("Notation"), 0},
        {205, {QStringLiteral("Affiche les statistiques sur les notations")}, false, Genre::Autre, QStringLiteral("StatsEtoiles"), 0},
        {206, {QStringLiteral("Liste des films avec affiches")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 1},
        {207, {QStringLiteral("Liste des films sans affiches")}, false, Genre::Liste, QStringLiteral("ListeAffiches"), 0},
        {208, {QStringLiteral("Affiche la liste des films en DivX HD")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 2},
        {209, {QStringLiteral("Affiche la liste des films en DivX HDLight")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 3},
        {210, {QStringLiteral("Affiche la liste des films en DivX 4K")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 4},
        {211, {QStringLiteral("Affiche la liste des films en DivX 4KLight")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 5},
        {212, {QStringLiteral("Affiche la liste des films en DivX")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 6},
        {213, {QStringLiteral("Affiche la liste de tous les films en DivX 4K/4KLight")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 7},
        {214, {QStringLiteral("Affiche la liste de tous les films en DivX HD/HDLight")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 8},
        {215, {QStringLiteral("Affiche la liste des fichiers DivX introuvables")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 9},
        {216, {QStringLiteral("Affiche la liste des DivX sans fichier")}, false, Genre::Liste, QStringLiteral("ListeDivxHD"), 10},
        {217, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray (BR/3D)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 16},
        {218, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray (4K/4K3D)")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 17},
        {219, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray 3D")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 11},
        {220, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray 4K 3D")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 12},
        {221, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray 4K")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 13},
        {222, {QStringLiteral("Affiche la liste de tous les films en Blu-Ray")}, false, Genre::Liste, QStringLiteral("ListeSupportTries"), 14},
        {223, {QStringLiteral("Imprime la liste de tous les films en Blu-Ray 3D")}, false, Genre::Impression, QStringLiteral("ImpListe.ChargeFrm2"), 17},
        {224, {QStringLiteral("Changer la police principale")}, false, Genre::Autre, QStringLiteral("ChangePolice"), 0},
        {225, {QStringLiteral("Réinitialiser la police par défaut")}, false, Genre::Autre, QStringLiteral("PoliceDefaut"), 0},
        {226, {QStringLiteral("Réinitialiser l'espace vertical entre les données")}, false, Genre::Autre, QStringLiteral("Espacement"), 2},
        {227, {QStringLiteral("Augmenter l'espace vertical entre les données")}, true, Genre::Autre, QStringLiteral("Espacement"), 1},
        {228, {QStringLiteral("Diminuer l'espace vertical entre les données")}, true, Genre::Autre, QStringLiteral("Espacement"), 0},
    };
    return table;
}

// Walks the rows in table order and returns at the first label that fits, so if two rows shared a
// label the lower number would win. The comparison is case sensitive and counts accents and
// punctuation, so a label changed in a menu has to be changed in the table too.
int NumeroCommande(const QString &libelle)
{
    // Only rows 227 and 228 are marked as prefixes: their label may be followed by more text, so
    // "Augmenter l'espace vertical entre les données (3)" still gives 227. With any other row the
    // same kind of tail makes the equality fail. Each label of a row is tried before the next row.
    for (const Commande &c : TableCommandes())
        for (const QString &l : c.libelles)
            if (c.prefixe ? libelle.startsWith(l) : libelle == l)
                return c.numero;
    // Zero can mean "no such label" because the numbering starts at 1. CommandeNumero answers it
    // with a null pointer, so the result may be handed to ExecuteCommande without a test and no
    // command is run.
    return 0;
}

const Commande *CommandeNumero(int numero)
{
    const auto &t = TableCommandes();
    // Both ends are checked before the subtraction, so 0, a negative number and 229 all give null
    // instead of reading outside the table.
    if (numero < 1 || numero > int(t.size()))
        return nullptr;
    // Number 55 reads t[54], the row that prints the films by rating. The pointer leads into the
    // static table: the caller doesn't own it and may keep it.
    return &t[size_t(numero - 1)];
}

namespace {

// Gives a field of the row RsFilms stands on, converted to text. It follows the recordset and not
// TitreEnCours, so after a seek or a window that changes the film it may answer differently for
// the same name.
QString champ(const char *nom)
{
    // Without a recordset or a current row the answer is an empty string, which callers handle
    // like an empty field: SelBAMus and SelAffPhoto return quietly, and localTrailer reports a
    // missing video.
    if (!RsFilms || RsFilms->eof() || RsFilms->bof())
        return {};
    return RsFilms->value(QString::fromLatin1(nom)).toString();
}

// The current film read again after a window that may have changed it.
void relitFilm()
{
    // The title is the only key used to find the film again, so with an empty TitreEnCours the
    // recordset stays where it was.
    if (RsFilms && !TitreEnCours.isEmpty()) {
        // A seek compares its value with the key of the selected index, so the index has to be
        // chosen before the seek, whatever index was in use until then.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {Basic::Trim(TitreEnCours)});
    }
}

// Reads what the form shows, not what the table holds. A control that doesn't exist gives the same
// empty text as a blank one, and the Genre::Noms branch of ExecuteCommande stops in both cases.
QString etiquette(Forms::Form &f, const QString &nom)
{
    // The byte array is kept in a variable because constData() points into it; the pointer must
    // stay valid through both the existence test and the lookup.
    const QByteArray n = nom.toLatin1();
    return f.hasControl(n.constData()) ? Forms::text(f.control(n.constData())) : QString();
}

// Only a Form2 owns a list panel. For another kind of form the cast gives null, and callers must
// test the result before using it. The panel is returned by address and still belongs to the
// window.
Listes::Panneau *panneau(Forms::Form &f)
{
    auto *fen = qobject_cast<Form2 *>(&f);
    return fen ? &fen->Listes() : nullptr;
}

// Turns the routine name of a table row into a call on the panel. The same code number means
// different things to different routines: 10 is passed to ListParK7 by row 92, to
// ListeSupportTries by row 114 and to ListeDivxHD by row 216. Routines without a parameter ignore
// the code of their row. A new list routine needs both a table row and a branch here.
void liste(Forms::Form &f, const QString &routine, int code)
{
    // Nothing can be listed without a panel, so the command ends here without a message when the
    // form isn't a Form2.
    Listes::Panneau *p = panneau(f);
    if (!p)
        return;
    if (routine == QLatin1String("ListParK7"))
        p->ListParK7(code);
    else if (routine == QLatin1String("ListeSupportTries"))
        p->ListeSupportTries(code);
    else if (routine == QLatin1String("ListeMultititres"))
        p->ListeMultititres(code);
    else if (routine == QLatin1String("ListeAffiches"))
        p->ListeAffiches(code);
    else if (routine == QLatin1String("QSearch"))
        p->QSearch(code);
    else if (routine == QLatin1String("ListeSupports"))
        p->ListeSupports();
    else if (routine == QLatin1String("ListParDatesSupports"))
        p->ListParDatesSupports();
    else if (routine == QLatin1String("ListeDesFilmsLies"))
        p->ListeDesFilmsLies();
    else if (routine == QLatin1String("ListParTitre"))
        p->ListParTitre();
    else if (routine == QLatin1String("ListParExtMus"))
        p->ListParExtMus();
    else if (routine == QLatin1String("ListeParCD"))
        p->ListeParCD(code);
    else if (routine == QLatin1String("ListeDivx"))
        p->ListeDivx();
    else if (routine == QLatin1String("ListeDVDDivx"))
        p->ListeDVDDivx();
    else if (routine == QLatin1String("ListeDivxHD"))
        p->ListeDivxHD(code);
    else if (routine == QLatin1String("ListeParEmprunteur"))
        p->ListeParEmprunteur();
    else if (routine == QLatin1String("ListBAParType"))
        p->ListBAParType();
    else if (routine == QLatin1String("ListParEtoiles"))
        p->ListParEtoiles();
}

// The window opener receives only the entry name and a caption, so the code goes through the
// shared ArgumentImpression. It must be written before the call: row 29, for instance, leaves 2
// there and then opens ImpListe.ChargePG. The value isn't cleared afterwards and stays until the
// next print command replaces it.
void imprime(const QString &entree, int code)
{
    ArgumentImpression = code;
    OuvreFenetre(entree, QStringLiteral("Les impressions"));
}

bool fenetre(const QString &nom)
{
    return OuvreFenetre(nom);
}

// K7 and DivX have their own print functions, while the three disc types share one and are told
// apart by a support code. The mode comes from the row: 1 and 2 are the values the table uses, so
// row 162 asks for DVD with mode 2.
void jaquette(const QString &support, int mode)
{
    if (support == QLatin1String("K7")) {
        Editions::ImprimeJaquetteK7(qint16(mode));
    } else if (support == QLatin1String("DivX")) {
        Editions::ImprimeJaquetteDivX(qint16(mode));
    } else {
        // A name that is neither DVD nor DVDHD ends up as Blu-Ray. With the present table only
        // BluRay gets that far, but a new cover type added without its own test would be printed
        // as a Blu-Ray cover.
        qint16 code = support == QLatin1String("DVD")     ? Editions::SupportDVD
                      : support == QLatin1String("DVDHD") ? Editions::SupportDVDHD
                                                          : Editions::SupportBluRay;
        Editions::ImprimeJaquetteDVD(qint16(mode), code);
    }
}

// Numbers run from 0 to 2 and are clamped, so 5 gives the third picture and -1 the first, and the
// array is never read out of bounds. The result is null when the form has no control of that name,
// which callers that use the widget have to test. The names are control names and must be kept
// exactly as spelled.
QWidget *image(Forms::Form &f, int numero)
{
    static const char *const noms[] = {"Pic1", "pic2", "Pic3"};
    return f.controlIfAny(noms[std::clamp(numero, 0, 2)]);
}

// Uses the same numbering and clamping as image, so calling both with one number gives a picture
// and the frame that belongs to it, even when the number is out of range.
QWidget *cadre(Forms::Form &f, int numero)
{
    static const char *const noms[] = {"Shape1", "Shape2", "Shape3"};
    return f.controlIfAny(noms[std::clamp(numero, 0, 2)]);
}

void remetImage(Forms::Form &f)
{
    // The flag alone isn't enough: both stored pointers are dereferenced on the next line, so all
    // three are tested. When no picture is marked as enlarged the form is left untouched.
    if (ImageAgrandie && ControleAgrandi && CadreImage)
        Fiche::GrandeImage(f, *ControleAgrandi, *CadreImage);
}

// Calls the window's own activation handler directly, so the work it does on activation also
// happens when the window already has the focus. Callers set the shared state first and call this
// last. A form that isn't a Form2 is ignored.
void activation(Forms::Form &f)
{
    if (auto *fen = qobject_cast<Form2 *>(&f))
        fen->Activate();
}

void localTrailer(Forms::Form &f)
{
    // The path is taken from the rep_ima field and trimmed, since spaces around a stored path
    // would make the file test fail.
    const QString chemin = Basic::Trim(champ("rep_ima"));
    const QFileInfo fi(chemin);
    // isFile() refuses a folder as well as a missing path, so a field that holds only a directory
    // also ends in the message and nothing is launched.
    if (chemin.isEmpty() || !fi.isFile()) {
        Dialogues::MsgBox(QStringLiteral("Fichier vidéo introuvable.\n") + FichierVideo, Dialogues::vbExclamation,
                          QStringLiteral("Bande-Annonce Locale"), &f);
        return;
    }
    // The system's default program is used in three cases: the setting is "1", the video has a MOV
    // extension in upper or lower case, or no built-in player has been hooked up. The last test
    // also protects the call below, as ChargeLecteurBA may be empty.
    if (LecteurBA == QLatin1String("1") || FichierVideo.right(3).toUpper() == QLatin1String("MOV") || !ChargeLecteurBA)
        Systeme::OuvreFichier(chemin);
    else
        ChargeLecteurBA(chemin, 1);
}

void selectionneTout(Forms::Form &f)
{
    // These three variables are set before the selection is opened because OuvreSelectionFilms
    // takes no arguments, and a value left from an earlier selection would otherwise still be in
    // place when it runs.
    ModeSelection = 0;
    TitreArbreChoisi = 0;
    RelireSelection = true;
    OuvreSelectionFilms();
    // The current film becomes the one the selection stands on. When the selection is missing or
    // has no current row, the title of the film in RsFilms is used, so TitreEnCours follows a real
    // row whenever one of the two has one.
    if (RsSelection && !RsSelection->eof() && !RsSelection->bof())
        TitreEnCours = RsSelection->value(QStringLiteral("titre")).toString();
    else
        TitreEnCours = champ("titre");
    // Activation comes last because the title and the selection state have to be in place before
    // the window's handler runs.
    activation(f);
}

void changePolice(Forms::Form &f)
{
    // The dialog starts from the font in use, so confirming it without a change keeps family and
    // weight. The size is cast to a whole number because this QFont constructor takes an integer
    // point size.
    QFont initiale(PoliceNom, int(PoliceTaille));
    initiale.setBold(PoliceGras);
    const auto choix = Dialogues::ChoisirPolice(initiale, QStringLiteral("Police principale"), &f);
    // Cancelling returns before the first assignment, so the four font variables keep their values
    // and the form isn't laid out again.
    if (!choix)
        return;
    // The choice is copied into the shared font variables that the rest of the program reads. With
    // the usual rounding mode a size of 12.5 becomes 12 and 13.5 becomes 14, where adding a half
    // and truncating would give 13 and 14.
    PoliceNom = choix->family();
    // Halves go to the even size, as the settings have always rounded them.
    PoliceTaille = int(std::nearbyint(choix->pointSizeF()));
    PoliceGras = choix->bold();
    // Spacing adjusted for the previous font is dropped, so the new one starts from 0. The reset
    // has to come before CentreInfosChangePolice, which lays the information out again. The
    // default font command does the same.
    PoliceInterligne = 0;
    Dialogues::MsgBox(QStringLiteral("En cas de blocage du logiciel lié à la nouvelle police,\nréinitialisez la police par "
                                     "défaut dans la fenêtre\nMenu->Configuration, au prochain lancement."),
                      Dialogues::vbInformation, QStringLiteral("Changement de la police principale"), &f);
    if (auto *fen = qobject_cast<Form2 *>(&f))
        fen->CentreInfosChangePolice();
}

// Handles the commands that fit no common pattern. The key selects the branch and the code is
// interpreted by that branch alone: a rating class, a picture number, a switch or a style. Keys
// are compared whole and in turn, so their order doesn't matter as long as they differ. Most
// branches that open an editing window redraw the part of the form it concerns afterwards.
void autre(Forms::Form &f, const Commande &c)
{
    const QString &k = c.cible;
    const int code = c.code;
    if (k == QLatin1String("DossierBA")) {
        OuvreDossier(RepBandesAnnonces);
    } else if (k == QLatin1String("DossierMusiques")) {
        OuvreDossier(RepMusiques);
    } else if (k == QLatin1String("SelMusique")) {
        SelBAMus(f, champ("wavefic"), RepMusiques);
    } else if (k == QLatin1String("SelBA")) {
        // The field value is read at the moment of the command, from the current film. SelBAMus
        // accepts a bare file name or a full path and does nothing for an empty field.
        SelBAMus(f, champ("rep_ima"), RepBandesAnnonces);
    } else if (k == QLatin1String("DerniereNotification")) {
        Notifications::AfficheDerniere(f);
    } else if (k == QLatin1String("LectureAutoNotifications")) {
        // The flag is reversed first because both the stored value and the timer test below need
        // the new state.
        InfoUrgenteNouvelle = !InfoUrgenteNouvelle;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Infos Ovrin Auto"),
                                         InfoUrgenteNouvelle ? QStringLiteral("1") : QStringLiteral("0"));
        // The timer is started only when reading has just been switched on and a notification is
        // already waiting. Without this the waiting one wouldn't be triggered from here. Switching
        // the option off stores the choice but doesn't stop a timer that is already running.
        if (InfoUrgenteAAfficher && InfoUrgenteNouvelle)
            if (auto *t = f.ctlIfAny<QTimer>("TimerNotif"))
                t->start();
    } else if (k == QLatin1String("ChangePG")) {
        ChangePG(f, QString::number(code));
    } else if (k == QLatin1String("ChangeVuSupport")) {
        ChangeVuSupport();
    } else if (k == QLatin1String("ChangeVuNonVu")) {
        // RefuseLectureSeule answers true when the change must not be made, hence the negation.
        // The test has to come before the call, which alters the film.
        if (!suppressions::RefuseLectureSeule(QStringLiteral("Modification impossible."), 1))
            Fiche::ChangeVuNonVu(f);
    } else if (k == QLatin1String("MajVuNonVu")) {
        // The value follows from the code: 2 and 4 are the "non vu" rows and write "0", while 1, 3
        // and 5 write "1". MajVuNonVu doesn't check that the pair agrees, so the match is made
        // here.
        MajVuNonVu(f, code, code == 2 || code == 4 ? QStringLiteral("0") : QStringLiteral("1"));
    } else if (k == QLatin1String("SelAffPhoto")) {
        static const char *const champs[] = {"affiche", "photo1", "photo2"};
        // The codes start at 1 and the array at 0, so code 2 reads photo1. Nothing clamps the
        // index here; it relies on the table giving only 1, 2 or 3 for this key.
        SelAffPhoto(f, champ(champs[code - 1]));
    } else if (k == QLatin1String("SupprimeAffichePhotos")) {
        suppressions::SupprimeAffichePhotos(code, &f);
    } else if (k == QLatin1String("Postit")) {
        Postit::AffichePostit(f, code == 1);
    } else if (k == QLatin1String("StyleBarre")) {
        BarreMemo::initBarMemo(f, code);
    } else if (k == QLatin1String("PanneauDetail")) {
        // The choice is kept in the shared variable even when the form has no SSPanel2, so the
        // setting doesn't depend on the panel being there.
        PanneauDetail = code == 1;
        if (QWidget *p = f.controlIfAny("SSPanel2"))
            p->setVisible(PanneauDetail);
    } else if (k == QLatin1String("PanneauMobile")) {
        PanneauDetailMobile = code == 1;
    } else if (k == QLatin1String("EditeFilmsLies")) {
        cibles::FilmVideClick(f);
    } else if (k == QLatin1String("GrandeImage")) {
        // Picture and frame are both looked up with NumImage so that they form a pair. GrandeImage
        // takes references, so the call is skipped if either control is absent.
        QWidget *i = image(f, NumImage), *c2 = cadre(f, NumImage);
        if (i && c2)
            Fiche::GrandeImage(f, *i, *c2);
    } else if (k == QLatin1String("VisuAff")) {
        // An enlarged picture is dealt with before the image window opens, while the stored
        // control and frame still describe what is on the form.
        remetImage(f);
        fenetre(QStringLiteral("VisuAff"));
    } else if (k == QLatin1String("InfosBulles")) {
        InfosBullesImages = !InfosBullesImages;
        // The three pictures are updated at once, so the new setting shows without reloading the
        // film. The text comes from the tag of each picture, and an empty text removes the tooltip
        // in Qt.
        for (int n = 0; n < 3; ++n)
            if (QWidget *i = image(f, n))
                i->setToolTip(InfosBullesImages ? Forms::tag(i) : QString());
    } else if (k == QLatin1String("EditeurSupport")) {
        const char *drapeau = code == 1 ? "k7" : "cdv";
        // The flag is read before the editor opens, to be compared with its value afterwards. The
        // code selects the pair: 1 gives the k7 field with FrmK7, and the other value in the
        // table, 2, gives cdv with FrmCDV.
        const QString avant = champ(drapeau);
        fenetre(code == 1 ? QStringLiteral("FrmK7") : QStringLiteral("FrmCDV"));
        // The record must be read again before the comparison, otherwise the field could still
        // show the value from before the edit. The display is redrawn only when the flag differs.
        relitFilm();
        if (champ(drapeau) != avant)
            Fiche::AfficheK7(f);
    } else if (k == QLatin1String("EcouteMusique")) {
        // The setting is read from storage each time, so a change in the options applies to the
        // next command without a restart. Anything other than "1", including a missing value,
        // opens the music window.
        if (RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")) == QLatin1String("1"))
            JoueMusiqueFilm();
        else
            fenetre(QStringLiteral("frmmus"));
    } else if (k == QLatin1String("VisuMus")) {
        fenetre(QStringLiteral("VisuMus"));
        Fiche::AfficheMusique(f);
    } else if (k == QLatin1String("MemeCDAudio")) {
        // The list needs both a field code and a value to look for. This branch passes 4 with
        // TitreAudio, the next passes 3 with TitreCDVideo, and the one for the year passes 7 with
        // the text shown in the lannee label.
        if (Listes::Panneau *p = panneau(f))
            p->ListParChamps(code, TitreAudio);
    } else if (k == QLatin1String("MemeCDRom")) {
        if (Listes::Panneau *p = panneau(f))
            p->ListParChamps(code, TitreCDVideo);
    } else if (k == QLatin1String("FilmsAnnee")) {
        if (Listes::Panneau *p = panneau(f))
            p->ListParChamps(code, etiquette(f, QStringLiteral("lannee")));
    } else if (k == QLatin1String("ChangeNbCoul")) {
        if (!suppressions::RefuseLectureSeule(QStringLiteral("Modification impossible."), 1))
            Fiche::ChangeNbCoul(f);
    } else if (k == QLatin1String("Divers")) {
        // One window serves two commands, and the number tells it which text to edit: 1 for the
        // miscellaneous information, 2 for the novel or screenplay. It must be set before the
        // window opens.
        NumChampDivers = qint16(code);
        fenetre(QStringLiteral("frmdivers"));
    } else if (k == QLatin1String("BALocale")) {
        localTrailer(f);
    } else if (k == QLatin1String("BAAllocine")) {
        // The site is tried first, so a lost connection gives a message instead of an empty
        // window. When it answers, the installed function is used if there is one, and frmAllocine
        // is opened otherwise.
        if (!PingSiteFilms())
            Dialogues::MsgBox(QStringLiteral("Accès au site 'Allociné' impossible."), Dialogues::vbInformation,
                              QStringLiteral("Allociné"), &f);
        else if (OuvreBandeAnnonceSiteFilms)
            OuvreBandeAnnonceSiteFilms();
        else
            fenetre(QStringLiteral("frmAllocine"));
    } else if (k == QLatin1String("BAYoutube")) {
        // The function is optional and has to be tested before the call. It receives the video
        // identifier and title of the current film, while the fallback window is opened without
        // arguments.
        if (ChargeBaYoutube)
            ChargeBaYoutube(Basic::Trim(champ("yt_idvideo")), Basic::Trim(champ("yt_title")));
        else
            fenetre(QStringLiteral("frmBAYoutube"));
    } else if (k == QLatin1String("RecVid")) {
        fenetre(QStringLiteral("RecVid"));
        Fiche::AfficheVideo(f);
    } else if (k == QLatin1String("Affichette")) {
        // The picture to print is lent to the print window through a shared pointer for the length
        // of the call and cleared right after, so that no later print can pick up a widget that
        // has changed or gone. It is null if the form lacks that picture.
        ImageAImprimer = image(f, NumImage);
        imprime(QStringLiteral("frmAffichette"), 0);
        ImageAImprimer = nullptr;
    } else if (k == QLatin1String("ListeSelection")) {
        cibles::PanneauTitres(f);
    } else if (k == QLatin1String("ImprimeVideotheque")) {
        // The code stored in row 142 isn't used; the print code depends on a setting, 14 when DivX
        // films count as part of the library and 15 when they don't. Both go to the same print
        // entry.
        imprime(QStringLiteral("ImpListe.ChargeFrm2"), DivXDansVideotheque ? 14 : 15);
    } else if (k == QLatin1String("SelectionneTout")) {
        selectionneTout(f);
    } else if (k == QLatin1String("Bruitages")) {
        // Sound is checked first, and the change itself is left to the handler of the window's
        // sound icon, so the menu and the icon take the same path.
        if (SonDisponible(QStringLiteral("1")))
            if (auto *fen = qobject_cast<Form2 *>(&f))
                fen->Imgson_DblClick();
    } else if (k == QLatin1String("Volume")) {
        RegistreVideotheque::OuvreVolume();
    } else if (k == QLatin1String("TailleReelle")) {
        Fiche::AfficheTailleReelle(f);
    } else if (k == QLatin1String("FicheMusique")) {
        // The player window keeps the title of the film whose music it holds, as shown.
        if (Forms::Form *lecteur = ConfigOutils::FenetreChargee(QStringLiteral("frmmus"))) {
            // AfficheTitre looks for an exact index key, while this title is kept as displayed, so
            // it goes through ArticleEnFin first. Nothing happens when the player window isn't
            // loaded.
            QString titre = Basic::Trim(Forms::tag(lecteur));
            AfficheTitre(f, ArticleEnFin(titre));
        }
    } else if (k == QLatin1String("EcranMusiques")) {
        if (QWidget *lecteur = f.controlIfAny("Image2"))
            Forms::setTag(lecteur, QStringLiteral("0"));
        fenetre(QStringLiteral("frmmus"));
    } else if (k == QLatin1String("VoirDivX")) {
        cibles::DivX_DblClick(f);
    } else if (k == QLatin1String("RetourPrets")) {
        // The flag is raised only while the loan return window is open and lowered straight after,
        // so that the same window opened from elsewhere doesn't see it set. The loan display is
        // refreshed last, once returns may have been recorded.
        RetourAvantSuppression = true;
        fenetre(QStringLiteral("frmRetourPret"));
        RetourAvantSuppression = false;
        Fiche::AffichePret(f);
    } else if (k == QLatin1String("Notation")) {
        fenetre(QStringLiteral("frmnotes"));
        Fiche::AfficheEtoiles(f);
    } else if (k == QLatin1String("StatsEtoiles")) {
        StatsNotes::StatsEtoiles(f);
    } else if (k == QLatin1String("ChangePolice")) {
        changePolice(f);
    } else if (k == QLatin1String("PoliceDefaut")) {
        // All four font variables are set together: family, size 14, bold and no extra spacing.
        // Leaving one out would mix the default font with a setting of the old one. The layout is
        // redone afterwards, as with a chosen font.
        PoliceNom = QStringLiteral("Times New Roman");
        PoliceTaille = 14;
        PoliceGras = true;
        PoliceInterligne = 0;
        if (auto *fen = qobject_cast<Form2 *>(&f))
            fen->CentreInfosChangePolice();
    } else if (k == QLatin1String("Espacement")) {
        // The code gives the direction: 1 for more space, 0 for less and 2 to reset. The spacing
        // handed over is the same variable that a font change sets back to 0.
        EspacementVertical(f, qint16(code), PoliceInterligne);
    }
}

} // namespace

// Looks the row up, then lets its genre decide how target and code are used. The sound comes
// before the lookup, so it is requested even for a number that has no row. The form is passed on
// because lists, labels and pictures are found through it.
void ExecuteCommande(Forms::Form &f, int numero)
{
    Bruitage(6);
    const Commande *c = CommandeNumero(numero);
    if (!c)
        return;
    switch (c->genre) {
    case Genre::Liste:
        liste(f, c->cible, c->code);
        break;
    case Genre::Impression:
        // This print entry needs its code in TypeListe as well as in ArgumentImpression. Row 55
        // therefore stores 6 in both before the window opens.
        if (c->cible == QLatin1String("Impact"))
            TypeListe = qint16(c->code);
        imprime(c->cible, c->code);
        break;
    case Genre::Fenetre:
        fenetre(c->cible);
        break;
    case Genre::TypeListe:
        // The same editing window serves several kinds of data, and TypeListe says which one: 4
        // for genres, 1 for actors, 2 for directors, 3 for composers. Opening it before the
        // assignment would leave the kind of the previous command in force.
        TypeListe = qint16(c->code);
        fenetre(c->cible);
        break;
    case Genre::Noms:
        // A list by names makes no sense when the film shows none, so a blank label ends the
        // command. Returning before TypeListe is touched keeps its earlier value. The rows for
        // countries name no label and skip this test.
        if (!c->cible.isEmpty() && Basic::Trim(etiquette(f, c->cible)).isEmpty())
            return;
        // ListParActeur takes no argument and serves all the rows of this genre, so the kind of
        // list has to be stored first: row 82 sets 1 for films by actor and row 83 sets 10 for
        // supports by actor.
        TypeListe = qint16(c->code);
        if (Listes::Panneau *p = panneau(f))
            p->ListParActeur();
        break;
    case Genre::Jaquette:
        jaquette(c->cible, c->code);
        break;
    case Genre::Autre:
        autre(f, *c);
        break;
    }
}

// Finds a film by the exact title of a list or menu entry and shows its record. The answer is true
// only when the film was found and displayed; on false the form isn't redrawn.
bool AfficheTitre(Forms::Form &f, const QString &texte)
{
    QString titre = texte;
    // Entries may carry extra text after the title, which has to go before the search. "Vertigo
    // ->{2}" is cut at the marker and leaves "Vertigo". A text without the marker is used whole.
    const qsizetype marque = titre.indexOf(QLatin1String("  ->{"));
    if (marque >= 0)
        titre.truncate(marque);
    titre = Basic::Trim(titre);
    if (titre.isEmpty() || !RsFilms)
        return false;
    // The current position is saved because a failed seek loses it. Zero stands for having no row
    // to go back to, which happens when the recordset is at either end.
    const Dao::Bookmark signet = RsFilms->eof() || RsFilms->bof() ? 0 : RsFilms->bookmark();
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    if (RsFilms->noMatch()) {
        // Going back to the saved row keeps the recordset on the film still shown by the form, so
        // a later command doesn't read fields from nowhere. The titre index stays selected in both
        // outcomes.
        if (signet)
            RsFilms->setBookmark(signet);
        return false;
    }
    Fiche::AfficheFiche(f);
    return true;
}

// The type of the value tells a command from a film: an integer is a command number and a string
// is a title. A title made of digits, such as "1984", is therefore safe from being taken for a
// number as long as it is stored as a string. Other types only trigger the sound.
void ExecuteCommandeMenu(Forms::Form &f, const QVariant &choix)
{
    if (choix.typeId() == QMetaType::Int) {
        // This path returns without calling Bruitage because ExecuteCommande does so itself;
        // falling through would request the sound twice.
        ExecuteCommande(f, choix.toInt());
        return;
    }
    Bruitage(6);
    if (choix.typeId() == QMetaType::QString)
        AfficheTitre(f, choix.toString());
}

// Writes the rating class of the current film, its change date and the reason for the change in
// one statement, then refreshes the display from the table. The code is the text form of the row's
// number, from "0" for all audiences to "5" for the last class.
void ChangePG(Forms::Form &f, const QString &code)
{
    // The read-only test comes first, so a refusal is handled before the state of the recordset is
    // looked at. Nothing has been written when the function leaves here.
    if (suppressions::RefuseLectureSeule(QStringLiteral("Modification impossible."), 1) || !RsFilms || RsFilms->eof())
        return;
    const QString titre = Basic::Trim(TitreEnCours);
    {
        // The inner block ends the transaction before the film is read again and drawn. Values are
        // bound in the order of the question marks, so a title with an apostrophe needs no
        // escaping, and FailOnError keeps a failed update from reaching the commit.
        Dao::Transaction t(*BaseFilms);
        BaseFilms->execute(QStringLiteral("UPDATE movie SET pg = ?, dtmodif = ?, dtmodiftxt = ? WHERE titre = ?"),
                           {code, TexteHorodatage(QDateTime::currentDateTime()), QStringLiteral("Classification"), titre},
                           Dao::FailOnError);
        t.commit();
    }
    // The row is sought again after the commit so that AffichePG works on the new class and not on
    // values loaded before the update. The title is the key, so the titre index has to be the one
    // selected.
    RsFilms->seek(QStringLiteral("="), {titre});
    Fiche::AffichePG(f);
}

// Sets the seen status of many films at once. The code chooses the films and vu is written as
// given, so the caller must pass a value that suits the code. False means that nothing was
// changed, because of read-only mode or an unknown code.
bool MajVuNonVu(Forms::Form &f, int code, const QString &vu)
{
    if (suppressions::RefuseLectureSeule(QStringLiteral("Modification impossible."), 1))
        return false;
    // An unknown code must be stopped here: with no filter chosen for it, the update below would
    // run on the whole table.
    if (code < 1 || code > 5)
        return false;
    // Codes 3 and 4 leave the filter empty, so the statement has no WHERE and reaches every film.
    // Codes 1 and 2 keep films with at least one support; k7 and cdv count for any value but '0',
    // the others only for '1'. Code 5 keeps rated films, and a NULL note fails the comparison just
    // as an empty one does.
    QString filtre;
    if (code == 1 || code == 2)
        filtre = QStringLiteral(" WHERE k7 <> '0' OR dvd = '1' OR cdv <> '0' OR dvdhd = '1' OR dvdbr = '1' OR divx = '1'");
    else if (code == 5)
        filtre = QStringLiteral(" WHERE note <> ''");
    // A bulk status is no edit of the films: their change stamps stay, so the list of the last
    // changed films keeps the user's real edits.
    {
        // The transaction closes with this block, before the message box, so the database isn't
        // held while the user reads. The filter is one of the fixed texts above and can be joined
        // to the statement, while the status is bound as a value.
        Dao::Transaction t(*BaseFilms);
        BaseFilms->execute(QStringLiteral("UPDATE movie SET vu = ?") + filtre, {vu}, Dao::FailOnError);
        t.commit();
    }
    Dialogues::MsgBox(QStringLiteral("Modifications appliquées !"), Dialogues::vbInformation,
                      QStringLiteral("Statut vu - non vu"), &f);
    // The flag is raised before the activation so that the window's handler finds the request to
    // refresh its film list. In the opposite order it would wait for the next activation.
    MajListeFilms = true;
    activation(f);
    return true;
}

// Reverses the option and stores it at once, so memory and saved settings agree. The flag changes
// first because the text written is taken from its new value. No film is modified here.
void ChangeVuSupport()
{
    VuNouveauSupport = !VuNouveauSupport;
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Vu new support"),
                                     VuNouveauSupport ? QStringLiteral("1") : QStringLiteral("0"));
}

void OuvreDossier(const QString &dossier)
{
    Systeme::OuvreDossier(dossier);
}

void MontreFichier(const QString &chemin)
{
    Systeme::MontreDansGestionnaire(chemin);
}

// Shows an image of the film in the file manager. An empty field ends quietly, while a name whose
// file is missing gives a message and then opens the image folder, so the user can look for it by
// hand.
void SelAffPhoto(Forms::Form &f, const QString &fichier)
{
    const QString nom = Basic::Trim(fichier);
    if (nom.isEmpty())
        return;
    // The search may return a path that differs from the plain join of folder and name. When it
    // finds nothing the joined path is used instead, so the test below always has a full path to
    // check.
    const QString trouve = Basic::TrouveFichier(RepImages, nom);
    const QString chemin = trouve.isEmpty() ? QDir(RepImages).filePath(nom) : trouve;
    if (QFileInfo(chemin).isFile()) {
        MontreFichier(chemin);
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Fichier : \"%1\" non trouvé dans le dossier des images.").arg(nom),
                      Dialogues::vbInformation, QStringLiteral("Sélection du fichier"), &f);
    OuvreDossier(RepImages);
}

// Does the same for trailers and music, with the folder given by the caller because the two kinds
// are kept apart. The field may hold a bare name or a path that already includes the folder.
void SelBAMus(Forms::Form &f, const QString &fichier, const QString &dossier)
{
    const QString texte = Basic::Trim(fichier);
    if (texte.isEmpty())
        return;
    // With the folder "/films/ba", the text "clip.mp4" becomes "/films/ba/clip.mp4", while
    // "/films/ba/clip.mp4" is used as it is instead of being joined twice. The folder is tested
    // for emptiness because every string contains the empty one. An absolute path elsewhere also
    // survives, since QDir::filePath returns absolute names unchanged.
    const QString chemin = texte.contains(dossier) && !dossier.isEmpty() ? texte : QDir(dossier).filePath(texte);
    if (QFileInfo(chemin).isFile()) {
        MontreFichier(chemin);
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Fichier : \"%1\" non trouvé dans le dossier.").arg(texte), Dialogues::vbInformation,
                      QStringLiteral("Sélection du fichier"), &f);
    // The folder is opened only after the message is closed, so the user knows why no file is
    // selected in it.
    OuvreDossier(dossier);
}

} // namespace Videotheque::commandes

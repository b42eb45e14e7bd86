#pragma once

// The settings of the main program and the run-time state of its shell: the module variables
// of `Videotheque` that the settings loader fills at start-up and that the windows read
// directly. The shared state of the base services is in Videotheque.h, the web services'
// settings in the headers of the common routines.

#include "Telechargement.h"
#include "Videotheque.h"

#include <QString>

#include <optional>

class QWidget;

namespace Videotheque {

// --- Start-up -----------------------------------------------------------------------------

inline QString TitreAppli = QStringLiteral("Cinaria Velta");
// Horizontal pixels per inch of the screen, read once at start.
inline long &PppEcran = PixelsParPouce;
// First use: "PU" of the main settings is not "1" yet.
inline bool PremiereUtilisation = true;

// --- Main settings (subkey "Cinaria") -----------------------------------------------------

inline qint32 CouleurDegrade = 12632319; // gradient of the window captions, BGR as stored
inline QString Utilisateur;
inline QString WebNbFilmsDemarrage;      // "WebNbFilms" as found at start
inline QString WebDerMajDemarrage;       // "WebDerMaj" as found at start
inline qint16 TraitJaquette = 1;         // line width of printed sleeves, 1 to 15

inline QString RepPartage;     // shared media folder, parent of the default media folders
inline QString RepSauvegardes; // backup archives and the marker "ok.sav"

inline bool AstucesAuDemarrage = true;
inline bool PleinEcran = false;
inline QString FondEcran;
inline QString FondEcranRep;
inline QString AffichetteMnu = QStringLiteral("0");
inline QString AffichetteMnuRep;
inline QString AffichetteMnuSecondes = QStringLiteral("2");
inline bool AfficheUtilisateur = false;

inline qint16 PeriodeSauvegardes = 5;  // days between two general backups
inline qint16 SauvegardesAGarder = 10; // archives kept per base
inline qint32 JourSauvegardes = 0;     // day number of the last general backup
inline QString SauvegardesBases;       // display names saved by the last general backup

inline bool PanneauDetail = true;
inline bool PanneauDetailMobile = true;
inline float PanneauDetailY = 0;
inline bool PostitVisible = false;
inline qint16 TypeBarMemo = 1; // 1 'Normal', 2 'Postit', 3 'Argenté'

inline QString PoliceNom = QStringLiteral("Times New Roman");
inline qint16 PoliceTaille = 14;
inline bool PoliceGras = true;
inline qint32 PoliceInterligne = 0; // twips between the record's rows

inline bool VuNouveauSupport = true;
inline qint16 CouleurLed = 1; // 0 red, 1 green, 2 blue
inline bool InfosBullesImages = false;
inline bool DivXDansVideotheque = true; // "videotheque" of the subkey "FilmsDivX"

// No drive letters on this system: both are two blanks once the settings are loaded.
inline QString LecteurCD = QStringLiteral("D:");
inline QString LecteurCDDetecte = QStringLiteral("  ");
inline QString DernierCDVideo;

// --- Run-time state reset by the loader ------------------------------------------------------

inline bool NotifNouveautes = true;
inline qint16 NbNotifNouveautes = 0;
inline bool ListeDeRecherche = false;
inline qint16 DiaporamaSuivant = 0;
inline bool FondOuvert = false;
inline bool LanceurOuvert = false;
inline bool BaseChangee = false;

// --- The last general backup ----------------------------------------------------------------

inline qint16 NbFichiersSauves = 0;  // the number written in "ok.sav"
inline QString DateSauveBase;        // last backup of the active base, line 2 of its descriptor
inline bool SauvegardeFaite = false; // the main window shows its backups panel, then clears it

// --- The loader -----------------------------------------------------------------------------

// Reads every main setting into the variables above (writing some defaults back), lays out
// the folders, makes the first-run copies, reads the active base's descriptor and runs the
// backup and the regeneration when due; it asks nothing of the network. False when the
// program cannot go on (no data folder could be made or written); the user has been told why.
[[nodiscard]] bool ChargeReglages();

// The start-up's look-ups on the web, made once the start menu shows: whether the maker's
// server answers (EnLigneActif), its urgent notice, the web services' settings files and the
// daily check. They share one bound of silence (Echeance): a server that answers gets every
// look-up made, one that accepts and never answers (or a firewall that drops the packets)
// holds the program up for that long at most.
inline constexpr int DelaiWebDemarrageMs = 5000;
void ConsultationsWebDemarrage(const Echeance &echeance);

// A sound setting may be on: its text is empty or "1" and the computer has a sound output.
bool SonDisponible(const QString &texte);

// Reading rules of the stored texts.
namespace Lecture {
// "1" or empty: on. Anything else: off.
bool OuiSaufSiNon(const QString &texte);
// Only "1" is on.
bool NonSaufSiOui(const QString &texte);
// The leading decimal number of the text; nothing when it does not start with one.
std::optional<double> Decimal(const QString &texte);
// A whole-number setting: the leading number rounded; `defaut` when there is none, or when it
// lies outside [min, max] (a damaged value must not reach the windows).
qint32 Entier(const QString &texte, qint32 defaut, qint32 min, qint32 max);
} // namespace Lecture

// The main settings subkey: reads and writes, with the write-back of a default.
QString LitReglage(const QString &nom);
void EcritReglage(const QString &nom, const QString &texte);
// Says once in the run, when a write of the settings file was refused, that the settings
// changed will be lost (RegistreVideotheque::AvisReglagesNonEcrits).
void DitReglagesNonEcrits(QWidget *parent = nullptr);
// The stored text, or `defaut` written back and returned when it reads as empty.
QString LitReglageOuDefaut(const QString &nom, const QString &defaut);

} // namespace Videotheque

#pragma once

// The shared state of the main program: the module variables of `Videotheque` that the base
// services and the windows read and write directly. Routines live in their own headers
// (Base.h, Historique.h, Collections.h, Selection.h, Import.h, LireLDB.h ...).

#include "Engine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace Videotheque {

// --- The active collection -------------------------------------------------------------

// The open base; read-only for the run exactly when BaseEnEcriture is false.
inline std::unique_ptr<Dao::Database> BaseFilms;
// Table recordset on `movie`, index "titre": its current record is the current film.
inline std::unique_ptr<Dao::Recordset> RsFilms;
// The main window's film selection (snapshot on `titres` or on SQLSelection).
inline std::unique_ptr<Dao::Recordset> RsSelection;
// Table recordset on `pays`, opened by the main window's full load and by the country refresh.
inline std::unique_ptr<Dao::Recordset> RsPays;
// Scratch recordset that several windows open for one job and close again.
inline std::unique_ptr<Dao::Recordset> RsTravail;

inline QString TitreEnCours;   // title of the current film, stored form
inline QString NomBase;        // display name of the active base
inline QString FichierBase;    // its file name in RepData, such as "BDD_Principale.mdb"
inline bool BaseEnEcriture = true; // false: another computer has the base open, nothing is written

inline long NbFilms = 0;          // records of `movie`
inline long NbFilmsSelection = 0; // records of the selection bound to the main window

// --- Folders (each ends with a separator) ----------------------------------------------

inline QString RepProgramme;      // folder of the running executables
inline QString RepLib;            // the program's "Lib" folder: template and reference bases, sounds
inline QString RepData;           // the collection bases and their companion files
inline QString RepImages;         // posters and photos
inline QString RepMusiques;
inline QString RepBandesAnnonces;
inline QString RepDivX;           // the configured video-file folder
inline QString RepUtilisateur;    // the user's documents folder of the program

// --- Refresh flags read and cleared by the main window on its next activation ------------

inline bool MajListeFilms = false;    // reload the film list
inline bool SupportsModifies = false; // supports changed
inline bool RelireSelection = false;  // read the selection again
inline bool ConseilRegen = false;     // show the regeneration panel (set after a regeneration)
inline bool PremierAffichage = false; // start-up over, main window not loaded yet
// The returns window opens on the current film's borrower with its line ticked (set by the
// main window's return commands, cleared when that window closes).
inline bool RetourAvantSuppression = false;

// --- Film selection of the main window ----------------------------------------------------

inline constexpr short SelectionTous = 0;      // the stored query `titres`
inline constexpr short SelectionRecherche = 10; // the search window's SQLSelection
inline short ModeSelection = SelectionTous;
inline QString SQLSelection;
// The values bound to the `?` of SQLSelection, in order: typed criteria never become SQL text.
inline Dao::Params ParametresSelection;
inline QString LibelleSelection;
// Binds the selection to the main window's film list (`Form2.Data1`); registered by the main
// window, which sits above this layer. Called with the new RsSelection, and with nullptr just
// before RsSelection is closed, so that the list never holds a closed recordset. Unset: the
// selection is only kept in RsSelection.
inline std::function<void(Dao::Recordset *)> LieSelection;

// --- Support numbering (number series of their own for Blu-Ray and DVD HD) ----------------

inline bool NumBluRaySepares = false;
inline bool NumDVDHDSepares = false;

// --- Rating labels (entries 0 to 5) ----------------------------------------------------------

inline std::array<QString, 6> LibellesEtoiles;

// --- Title history -----------------------------------------------------------------------------

// Rows 1 to 10 are the entries, entry 1 the newest; row 0 and column 0 are never written.
inline constexpr int HistoriqueTitre = 1;  // column of the title, in stored form
inline constexpr int HistoriqueMarque = 2; // column of the marker: "*" on the film shown
inline constexpr int HistoriqueEntrees = 10;

inline std::array<std::array<QString, 3>, HistoriqueEntrees + 1> Historique;

// The lines of the history file as last read: places 1 to 20, place 0 unused.
inline constexpr int LignesHistoriqueMax = 20;
inline std::array<QString, LignesHistoriqueMax + 1> LignesHistorique;

// --- Settings the base services read -------------------------------------------------------

inline bool SauvePositionsFenetres = true;
inline bool BruitageActif = true;
inline bool MusiqueIntroActive = true;
inline long PixelsParPouce = 96;

// --- Import recordsets (open between OuvreTablesImport and FermeTablesImport) ------------

inline std::unique_ptr<Dao::Recordset> RsImportReal;
inline std::unique_ptr<Dao::Recordset> RsImportComposit;
inline std::unique_ptr<Dao::Recordset> RsImportActeur;
inline std::unique_ptr<Dao::Recordset> RsImportListAct;
inline std::unique_ptr<Dao::Recordset> RsImportAnnee;
inline std::unique_ptr<Dao::Recordset> RsImportPays;
inline std::unique_ptr<Dao::Recordset> RsImportGenre;
inline std::unique_ptr<Dao::Recordset> RsImportDivx;
inline std::unique_ptr<Dao::Recordset> RsImportHistoPret;
inline std::unique_ptr<Dao::Recordset> RsImportAdresse;
inline std::unique_ptr<Dao::Recordset> RsImportK7;
inline std::unique_ptr<Dao::Recordset> RsImportLstReal;
inline std::unique_ptr<Dao::Recordset> RsImportLstPays;
inline std::unique_ptr<Dao::Recordset> RsImportLstGenre;
inline std::unique_ptr<Dao::Recordset> RsImportLstCompo;

} // namespace Videotheque

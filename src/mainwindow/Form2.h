#pragma once

#include "Form.h"
#include "Recordset.h"

#include "NavigationHistorique.h"

#include <QHash>
#include <QString>

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Fiche { struct Reparations; }

class QListView;

namespace Forms {
class RecordsetModel;
}

namespace Listes {
class Panneau;
}

// The main window of the catalogue: the record of the current film, the film list with its
// preview, the status bar, the navigation block and the icon rows. It is created once per run,
// never unloaded (its close request is refused; leaving it hides it), and it receives the
// other windows' refresh flags on each activation.
//
// Its controls are those of the table in Form2Table.cpp, found by name (`ltitre`, `lpays`(0..2),
// `DBList1` ...); the record display routines of Fiche*.cpp reach them the same way.
//
// `Data1`, the data control of the film list, is the selection recordset
// Videotheque::RsSelection itself: its current record is the list's position. `DBList1` shows
// the column `titre` of that selection through a model that reads the rows as the list scrolls.
class Form2 : public Forms::Form
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    // The window of this run, created on first use; null before and after.
    static Form2 *Instance();
    // Registers the window's opener under "Form2" with the shell (the start menu's and the
    // launcher's main-window commands).
    static void Enregistre();

    // State of the window ----------------------------------------------------------------
    // Space switches the current film's seen mark (false while the film list panel is open).
    bool ToucheEspaceVu = true;
    // The film list panel is open with its preview.
    bool PanneauListeActif = false;
    // Pictures of `ImageList1` at the first display; the tree lists drop those they added.
    int NbImagesInitiales = 0;

    // Base, film list and counters -----------------------------------------------------------
    // Opens the base again with its recordsets, the selection, the counters and the current
    // title, then refreshes the status bar and the side bar. A failure asks the user through
    // the open-error question and the load runs once more; a second failure is thrown.
    // `comptageDiffere`: the window of the run counts its collection on a reader thread and
    // fills the side bar when the counts come (its first load, and the load again after a
    // change of the films, so the film shows at once).
    void ChargeBaseComplete(bool comptageDiffere = false);
    // The selection of all films, bound to the film list.
    void DBOpenfilms();
    // Shows the film of the film list's current row (Data1); nothing when the title is gone.
    void ChercheFilm();
    // Runs the collection counters' queries (ChargeBaseComplete's step; also for tests).
    static void CompteCollection();
    // The counters are being counted in the background; AttendsCompteurs waits for them
    // (every change of a counter waits first, so no change is lost under the counts).
    static bool ComptageEnCours();
    static void AttendsCompteurs();
    // How many counts the window has sent to the reader thread (they may have ended already).
    static quint64 ComptagesLances();
    // The counts again, and the side bar, after a write the record display made to what they
    // count (a support row mended as it was shown): on the reader thread, after the counts under
    // way if any (they may have read the rows before the write), so the film shows at once.
    void RecompteCollection();
    // After the record's mends of support rows that changed what the counts read: the counts
    // moved by the change of the film they followed (Fiche::Reparations), or counted again.
    void PorteReparations(const Fiche::Reparations &reparations);
    // Counts that follow a change of a few films (a film deleted, films added) instead of
    // counting the collection again: before the change the films' share of every count is
    // read (AvantChangement, with the films' titles); once the change is written
    // (ApresChangement), the next load of the base reads their share again and moves each
    // count by the difference. Another write of the base in between, by this program or
    // another, or counts not yet in, make that load count the collection again.
    // True when this call began following a change.
    static bool AvantChangement(const QStringList &titres);
    static void ApresChangement();
    // A film just deleted (`ligne`: its rowid), `suivant` shown next: when the list of all films
    // stood on it with every rowid read, the list read again keeps those rowids (less the
    // film's) and finds `suivant` at the place before, instead of counting the titles before it
    // and reading the rows up to it again.
    void ListeSansFilm(qint64 ligne, const QString &suivant);
    // The base was written through its connection since the window last loaded it.
    bool BaseEcriteDepuisChargement() const;
    // Another program (the maintenance program, another computer) committed a write to the
    // base since the window last loaded it: its list and counts are loaded again.
    bool BaseEcriteAilleurs() const;
    // The status bar: selection name, progress bar, counts and share.
    void AfficheEtat();
    // The counters in the side bar `BarCtl1`, shown on screens wider than 1024 pixels.
    void AfficheCompteurs();

    // The record -------------------------------------------------------------------------------
    void AfficheFiche();
    void VideFiche();
    void AfficheImages();
    void AfficheK7();
    void ChangeVuNonVu();
    // Selects `titre` in the film list and moves Data1 onto its row (the record display's
    // last step). The list itself follows when it is next shown.
    void SelectionneFilmListe(const QString &titre);

    // Activation, as the commands call it after changing the record or the base.
    void Activate();
    // Click of the window: hides the floating panels.
    void Form_Click();

    // Navigation ---------------------------------------------------------------------------
    void Image17_Click(); // previous film of the list (wraps)
    void Image18_Click(); // next film of the list (wraps)
    void Image19_Click(); // first film of the list
    void Image20_Click(); // last film of the list
    // Step through the viewing history: `plusRecent` for Image6, else Image3.
    void PasHistorique(bool plusRecent);
    void Image7_Click();   // quick search
    void Image2_DblClick(); // music icon

    // Status-bar buttons, sound icon, wheel ---------------------------------------------------
    void ButtonEx1_Click(int index);
    void ButtonEx1_KeyDown(int index, int keyCode);
    void Imgson_DblClick();
    bool MouseWheel(Qt::MouseButtons keys, int rotation, int xpos, int ypos) override;

    // Film list panel ------------------------------------------------------------------------
    void DBList1_Click();  // refreshes the preview from the highlighted row
    void OuvreFilmListe(); // opens the highlighted film
    void DBList1_MouseMove(int y);
    QListView *listeFilms() const;
    Forms::RecordsetModel *modeleFilms() const;

    // The list panel SSTV2 and the quick search: every list of the window.
    Listes::Panneau &Listes() const { return *m_listes; }

    // Layout ---------------------------------------------------------------------------------
    void CentreObj();
    void CentrageIcone();
    void CentreInfos();
    void CentreInfosChangePolice();

    // The caption of the window: product, version and the read-only notice.
    static QString Legende();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Resize() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyUp(int &keyCode, Qt::KeyboardModifiers shift) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // The events of the status-bar buttons and of the film list, through their relay.
    bool evenementControle(QObject *watched, QEvent *e);

private:
    class Relais;
    void brancheEvenements();
    void lieSelection(Dao::Recordset *rs);
    void synchroniseListe();
    bool surFilmCourant(const QString &titre);
    void pasListe(int sens);
    void chargeBaseUneFois(bool comptageDiffere);
    void lanceComptage();
    void termineComptage();
    void termineComptage(quint64 numero);
    void abandonneComptage();
    void litHistorique();
    void appliquePoliceFiche(QWidget *w, double facteur) const;
    void dessineFond();
    void placeApercu();
    // Data1's recordset on the list's highlighted row (left as it is without one); false when
    // that row's film was deleted meanwhile, the recordset then left where it was.
    bool selectionSurLigneCourante();
    // The highlighted film shown and the list closed; a film deleted meanwhile leaves the
    // record as it is.
    void choisitFilmListe();
    // The status bar's counters grown to their digits, and the selection's count and share
    // centred on the bar again.
    void ajusteCompteursEtat();
    void placePartSelection();
    void appliqueFleches(const Editions::FlechesHistorique &fleches);
    void bouton(const char *nom, const char *image);

    Forms::RecordsetModel *m_modele = nullptr; // owned by DBList1 through the Qt tree
    Relais *m_relais = nullptr;                // a child, deleted before the controls it serves
    bool m_listeAJour = false;                 // DBList1 shows Data1's row
    // The list of all films as a deletion left it (ListeSansFilm), for the next load.
    struct ListeConnue
    {
        std::shared_ptr<const std::vector<qint64>> lignes;
        long place = -1;
        QString titre;
    };
    ListeConnue m_listeConnue;
    Listes::Panneau *m_listes = nullptr;       // owned through the Qt tree
    std::future<QHash<QString, qint64>> m_comptage; // the counts under way on a reader thread
    std::weak_ptr<Dao::Database> m_lecteur;    // their connection, stopped by a write or an abandon
    quint64 m_numeroComptage = 0;              // which counts m_comptage holds
    bool m_recompteApres = false;              // counts again once those under way are in
    quint64 m_generationChargee = 0;           // BaseFilms's generation at the end of its load
    qint64 m_versionChargee = -1;              // the other connections' commits then
    bool m_comptesConnus = false;              // the counters hold the counts of the base loaded
    // The base the counters stand for: its connection's writes and other connections'
    // commits when they were counted, or when the last change they follow was written.
    quint64 m_generationComptes = 0;
    qint64 m_versionComptes = -1;
    void noteBaseComptee();
    // Changes whose counts follow them: the change of every count so far, the films of the
    // change being written and their share of every count before it, and the numbering the
    // shares were read with.
    struct Suivi
    {
        QHash<QString, qint64> ecart;
        QStringList titres;
        QHash<QString, qint64> avant;
        bool br = false, hd = false, fichiers = false;
        bool ecrit = false; // between AvantChangement and ApresChangement
    };
    std::optional<Suivi> m_suivi;
    std::optional<QHash<QString, qint64>> ecartSuivi();
    // An activation or a record's display under way (a message box of the record runs the
    // events), and an activation that came meanwhile and waits for it to end.
    bool m_activationEnCours = false;
    bool m_activationEnAttente = false;
    void activeUneFois();
};

class Form2::Relais : public QObject
{
public:
    explicit Relais(Form2 *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}
    bool eventFilter(QObject *watched, QEvent *e) override { return m_fenetre->evenementControle(watched, e); }

private:
    Form2 *m_fenetre;
};


#pragma once

#include "Database.h"
#include "FicheSaisie.h"
#include "Form.h"
#include "RechercheTitre.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QKeyEvent;
class QTreeWidgetItem;

namespace Newmov {

class Fenetre;

// A tab whose content another folder brings (the web services' tabs): made with the window, its
// controls added to the tab's page, and told each time the user chooses the tab.
class OngletExterne
{
public:
    virtual ~OngletExterne() = default;
    virtual void Choisi() = 0;
};
using FabriqueOnglet = std::function<std::unique_ptr<OngletExterne>(Fenetre &)>;
// Registered at start-up by the program, before any new-film window is made.
void EnregistreOnglet(int onglet, FabriqueOnglet fabrique);

// The new-film window: a film typed by hand on its first tab (or copied from the current film,
// or from a film found in another collection or on the publisher's film server), saved with its
// name counters and link rows. The other four tabs (import from another base, the film server,
// the cover site, the film database) belong to the import and web-service windows.
class Fenetre : public Forms::Form
{
public:
    Fenetre();
    ~Fenetre() override;

    // The opener of the registry: on a writable base, shows the window modally in the mode of
    // Videotheque::FormeAppelante (3 a copy of the current film, anything else an empty form)
    // and puts the mode back to 1 afterwards.
    static void Affiche();
    // The window currently loaded, null when none is.
    static Fenetre *Instance();

    // --- Operations other windows and tabs call ----------------------------------------------
    void VidFiche();
    void AfficheImage(const QString &fic1, const QString &fic2, const QString &fic3);
    void AjoutFilm();
    void ActiveButtonEx(bool actif);
    void CenterBTN();
    void SupprimeAffichesWebImportees();
    void AffichageTransfert(bool afficher, int genre, int panneau);
    void Anim(int depart, int panneau);
    void ChargeDerniersFilms();
    void RechercheTitreBases(const QString &texte);
    void ImportFilmRechercheDB(const QString &source, const QString &titre);
    void ImportFilmRechercheDBWeb(const QString &titre);
    void LanceRecherche(int index);
    void OuvreBaseChoisie();

    // The form's content as a film to save, and the reverse.
    FicheSaisie LitFormulaire() const;
    void RemplitFormulaire(const FicheSaisie &fiche);

    // The tab change (0 manual entry ... 4 film database).
    void ChangeOnglet(int onglet);

    // The tab a registered folder brought, null when that tab has none.
    OngletExterne *Onglet(int onglet) const;
    int OngletCourant() const { return m_ongletCourant; }

    // Bound of a wait for a page of the film server; the tests shorten it.
    int delaiServeurMs = -1;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Deactivate() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void connecte();
    void ButtonEx1_Click(int index);
    bool ToucheTitre(QKeyEvent *e);
    void ChangeTitre();
    void TitreRecoitFocus();
    bool QuitteTitre();
    // The leave rule of the title put off by a mouse press, run now if it still waits; true
    // when the title may stand.
    bool JugeTitreEnAttente();
    bool QuitteAnnee();
    void Check2_Click(int index);
    // Once "Recherche sur le site Web de Cinaria" is ticked: the publisher's update list is
    // loaded; a server out of reach is told and unticks the box.
    void VerifieServeurCinaria();
    void Check3_Click();
    void Check5_Click();
    void ComboPG_Click(int index);
    void CheckVu_Click();
    void Check1_Click();
    void PlacePays(int slot, const QString &code);
    void vtvRecFilms_DblClick(QTreeWidgetItem *noeud);
    void vtvRecFilms_LostFocus();
    void Image21_Click();
    void AnimeTransferts();

    QString m_titreJuge;             // the title the leave rule judged last, and its verdict
    bool m_titreAccepte = true;
    bool m_titreAJuger = false;      // the leave rule waits for the mouse's release
    QString m_suffixeAnnee;          // the year suffix this window put on the title
    QSet<QString> m_telechargees;    // pictures downloaded for the film being entered (full paths)
    bool m_regleEnCours = false;     // a leave rule is running (its message moves the focus)
    bool m_navigateurAffiche = false; // the search-site buttons are shown
    int m_ongletCourant = 0;
    int m_imageAnim = 0;
    std::map<int, std::unique_ptr<OngletExterne>> m_onglets;
};

// State of the window that its tabs share.
// 1: the next activation puts the focus in the title box; 2: it does not.
inline int FocusTitre = 1;
inline bool ModeAutoCouvertures = false;
inline bool ModeAutoTMDB = false;
inline bool ChoixActeursCouvertures = false;
inline int LargeurNormale = 0;
inline QString FichierImageTemp;
inline int ListeCouverturesLue = 0;
// The other base opened by the import tab; closed when the window unloads.
inline std::unique_ptr<Dao::Database> BaseImport;

// Opens the source base of the import tab: a file name of the data folder with code 1, a full
// path otherwise. The import from another base puts its own opening here (it also reads the
// base's layout and sets the tab's options); until then the base is opened read-only.
void DBOpen(const QString &base, int code);
inline std::function<void(const QString &base, int code)> OuvreurBaseImport;
// Builds the import tab on the loaded window (its controls and handlers); without it the tab
// says that the import is not available.
inline std::function<void(Fenetre &)> BrancheOngletImport;
} // namespace Newmov

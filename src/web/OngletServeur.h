#pragma once

#include "Newmov.h"

#include <QObject>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

// The film server tab (2, "Site Web Cinaria") of the new-film window: the server's state and
// update dates, the search by criteria, by update or against the whole collection, the found
// list with its check marks, the import list, the poster folder, and the import of the listed
// titles into the active base.
namespace ServeurFilms {

class OngletServeur : public QObject, public Newmov::OngletExterne
{
public:
    explicit OngletServeur(Newmov::Fenetre &fenetre);
    ~OngletServeur() override;

    // Entering the tab: the server tested, its figures and update dates shown.
    void Choisi() override;

    // The search buttons: 0 criteria, 1 films of the checked update, 3 full analysis.
    void LanceRecherche(int index);
    void RechercheWebUP();
    void RechercheWebUpSuite(QString requete);
    void Up_List(const QString &titre, int mode);
    void AjoutAct(QString titre);
    void SSCaption();
    void ButtonSatut(bool etat);
    QString RecupDtMaj() const;
    void AffichageRepBmpTmp();
    void CocheTout(int index);
    void ChoisitDossierAffiches();
    // The import of every title of the import list.
    void LanceImportation();

    // Bound of a wait for a page; the tests shorten it.
    int delaiMs = -1;

    // Registers the tab with the new-film window.
    static void Enregistre();
    // The tab of the window that is loaded, null when there is none.
    static OngletServeur *De(Newmov::Fenetre &fenetre);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void construit();
    void connecte();
    void RecupDataFilmSiteWeb();
    void List5_ItemCheck(QListWidgetItem *ligne);
    void LV1_ItemCheck(QTreeWidgetItem *item);
    void LV1_DblClick();
    void LV1_ColumnClick(int colonne);
    void VideIgnores();
    void Compteurs(int importes, int ignores);
    void CocheParCode(QTreeWidgetItem *item, bool coche);
    QWidget *c(const char *nom, int index = -1) const;
    QTreeWidget *lv1() const;
    QListWidget *liste(const char *nom) const;

    Newmov::Fenetre &m_fenetre;
    QString m_texteClique;   // the found film last clicked
    int m_sens = 0;          // sort direction of the found list, flipped by each column click
    int m_importes = 0;
    int m_ignores = 0;
};

} // namespace ServeurFilms

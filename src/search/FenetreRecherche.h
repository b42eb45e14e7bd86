#pragma once

#include "Criteres.h"

#include "Database.h"
#include "Form.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <memory>

class QListWidget;

namespace Forms {
class RecordsetModel;
}

namespace Videotheque {

// The multi-criteria search window "frmrecherche": criteria on the film record, its supports
// and its video files; the films found are shown, handed to the main window, printed or
// exported. The criteria can be saved in the settings and come back at each opening.
class frmrecherche : public Forms::Form
{
    Q_OBJECT
public:
    frmrecherche();
    ~frmrecherche() override;

    // Registers the window's opener under its class name.
    static void Enregistre();

    void RechercheSel();
    void LitRien();
    void VideFiche();
    void SauveInfosRecherche();
    void RecupInfosRecherche();
    void ChoixNom(int zone);
    void AffichePays(const QString &nom, const QString &code);
    void TrieResultat(const QString &libelle);
    void ButtonEx1_Click(int index);

    // The list's code string: two digits per selected item, in item order.
    static QString Analyse(const QListWidget *liste);
    // Selects the items a code string names (never unselects); under two characters, nothing.
    static void CocheListe(QListWidget *liste, const QString &codes);

    // The criteria as the controls show them.
    Recherche::Criteres LitCriteres() const;
    QString SQLRecherche() const { return m_sql; }
    Dao::Recordset *Resultat() const { return m_resultat.get(); }
    Recherche::Tri TriCourant() const { return m_tri; }

    // The window's copy of a result list (what DBList1 shows).
    QStringList TitresAffiches() const;

    // Exports of the export panel.
    void ExportMDB();
    void ExportTXT();
    void ExportExcel();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void branche();
    void basculeSupport(const QString &boite);
    void activePanneau(const QString &boite, bool actif);
    void ouvreResultat();
    void montreResultat();
    void choisitNom();
    void placePays();
    void placeListes();
    static void hauteursDesElements(QListWidget *liste);
    void menuTri(const QPoint &global);
    void regardRestaure(bool restaure);
    void selectionneOnglet(int index);
    void finExport();
    bool quitteDate();

    std::unique_ptr<Dao::Recordset> m_resultat; // RecData2
    std::unique_ptr<Forms::RecordsetModel> m_modele;
    std::unique_ptr<Forms::RecordsetModel> m_modeleNoms;
    QString m_sql;
    Dao::Params m_parametres;
    Recherche::Tri m_tri = Recherche::Tri::Titre;
    bool m_retourImpression = false;
    bool m_activee = false; // the first activation restored the criteria
    int m_zoneChoixNom = 0;
    int m_compteurPays = 0;
    QPointer<QLineEdit> m_dateQuittee; // the date box left, to be judged
    QList<QObject *> m_sansRetourArriere; // the number and year boxes, which Backspace leaves
    bool m_rendFocusDate = false;      // a date box is given the focus back: the box left is not judged
};

} // namespace Videotheque

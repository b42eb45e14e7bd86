#pragma once

#include "CadreEditeur.h"
#include "ListesNoms.h"

#include <memory>

class QListView;
class QListWidget;
namespace Forms {
class RecordsetModel;
}

// `frmARCG`, the editor of the actor, director, composer and genre lists (TypeListe) for the
// current film of the main window or for the film being entered (FormeAppelante 2): the
// general list of the mode's names with the films of the chosen name, the film's own list,
// and the buttons that create, rename or merge, and delete names.
class frmARCG : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmARCG();
    ~frmARCG() override;

    // Adds a name at the end of the film's list, or tells why not (list full, already there).
    // The name is trimmed in place.
    void AjoutAct(QString &nom);
    // Loads the mode's tables, captions and the general list again.
    void ChargeListeNoms();
    // The films of the current name of the general list.
    void AfficheFilmsDuNom();
    // Writes the film's list into the current film (names, links, counters, labels, stamp).
    void MajActeur();

    // The current name of the general list (empty when none); setting it selects the row of
    // that name when the list holds it.
    QString NomCourant() const;
    void ChoisitNomCourant(const QString &nom);
    // The items of the film's list, in order.
    QStringList NomsDuFilm() const;

    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool MouseWheel(Qt::MouseButtons keys, int rotation, int xpos, int ypos) override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override;
    void annule() override;

private:
    void changeNom(int index);
    void nouveauNom(const QString &saisi);
    void modifieNom(const QString &saisi);
    void supprimeNom(const QString &saisi);
    QString nomSaisi() const;
    void nomDansCases(const QString &nom);
    void selectionneDansFilm(int ligne);
    void legendeFilm();
    void legendeGenerale();
    void deplace(int sens);
    void quitteNom();
    QListWidget *listeFilm() const;
    QListView *listeGenerale() const;

    const Videotheque::ModeListe *m_mode = nullptr;
    QStringList m_champsFilm;
    QString m_nomsInitiaux;
    bool m_sauteActivation = false;
    bool m_sansMiseEnForme = false;
    bool m_choixDansFilm = false; // selectionneDansFilm is running
    std::unique_ptr<Forms::RecordsetModel> m_modele;
};

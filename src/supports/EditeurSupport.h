#pragma once

// The editor windows of a film's physical support: one window for every kind, its controls
// shown or hidden by kind (the DVD editor "FrmDVD", the DVD HD and Blu-Ray editor "FrmDVDHD",
// the tape editor "FrmK7", the video CD editor "FrmCDV"), and the support chooser
// "FrmChoixSup". Each works on the current film (TitreEnCours, RsFilms) and saves through
// supports::Enregistre.
#include "CadreEditeur.h"
#include "FicheSupport.h"

namespace Forms {
class ChoiceGroup;
}
class QListWidget;
class QTimer;
class QListWidgetItem;

namespace Videotheque::supports {

class FenetreSupport : public editeurs::CadreEditeur
{
    Q_OBJECT
public:
    // `id`: the kind shown first ("1" tape, "3" video CD, "5" DVD, "6" DVD HD, "7" Blu-Ray).
    explicit FenetreSupport(const QString &id);

    // FrmDVDHD's entry method: 1 DVD HD, 2 Blu-Ray; shows the window modally.
    static void ChargeFrm(int genre);
    // Registers the support windows with the opener registry.
    static void Enregistre();

    // Shows the stored row of the current film, or what a new support gets.
    void AffInfos();
    // Reads what the window shows into a save request; a message and nothing when a box holds
    // what cannot be stored.
    std::optional<Demande> LitDemande();
    QString id() const { return m_id; }
    // The icon resource of the disc picture `Image1` after what the window shows (kind,
    // version, source of a DVD, 3D and 4K of a Blu-Ray), and the entry of the store's small
    // support pictures shown by `Image2`.
    QString IconeSupport() const;
    int ImageSupport() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;
    bool evenementControle(QObject *controle, QEvent *e) override;

private:
    // The panel that puts the film on another support of its kind, or at another place.
    void ouvrePanneau();
    void remplitPanneau(bool parTitre);
    void supportChoisi();
    int ligneChoisie() const; // the selected line of List3, -1 when none is
    void validePanneau();
    void fermePanneau();
    void montreParGenre();
    void numerotation(bool automatique);
    void langueCochee(QListWidget *liste, QListWidgetItem *item);
    void coche4K(bool coche);
    void montreImages();
    QString idCourant() const;
    // A picker group of the attributes frame, by name.
    Forms::ChoiceGroup *groupe(QStringView nom) const;

    QString m_id;
    int m_numeroAvant = 0;
    int m_ordreAvant = 0;
    bool m_affichage = false;
    bool m_ordreImpose = false;
    QList<PlaceSupport> m_places; // the lines of the panel's list
    QString m_frappe;             // what was typed in the list within the last 2 seconds
    QTimer *m_minuterie = nullptr;
};

class FenetreChoixSupport : public editeurs::CadreEditeur
{
    Q_OBJECT
public:
    FenetreChoixSupport();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override {}

private:
    void choix(int index);
};

} // namespace Videotheque::supports

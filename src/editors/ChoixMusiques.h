#pragma once

#include "CadreEditeur.h"
#include "DisqueAudio.h"
#include "FichiersFilm.h"

class QComboBox;
class QListWidget;
namespace Media {
class Lecteur;
}

// `VisuMus`: the music of the current film, up to five files of the music folder in the
// order chosen and an audio CD reference (title, length, track or whole disc), written by
// "Valider". Files can be listened to first; the folder's files renamed and deleted with
// every film that names them.
class VisuMus : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    VisuMus();
    ~VisuMus() override;

    // The film's list as chosen so far.
    QStringList ListeFilm() const;
    // The audio CD played by the desktop's player.
    Videotheque::LectureDisque *disque() const { return m_cd; }
    // Selects `nom` in the file list (case ignored) as a click does; false when not listed.
    bool ChoisitFichier(const QString &nom);
    // Takes a file name for the film; false with the message when longer than 50 characters.
    bool ErreurLongueur(const QString &ficim);
    // Forgets the audio CD.
    void CDzero();
    void MenuXp(QWidget *controle, int x, int y);
    void ExecuteMenu(const QString &choix);
    void AffLabel1();
    Media::Lecteur *lecteur() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool evenementControle(QObject *controle, QEvent *e) override;
    void valide() override;
    void annule() override;
    void fermeture() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;

private:
    QListWidget *liste() const;
    QComboBox *combo() const;
    QStringList nomsListe() const;
    void litDossier();
    void choisitDansListe(const QString &nom);
    void SelectionneFichier(bool joue);
    void AjouteMusique();
    void AnnuleMusiques();
    void afficheListeFilm();
    void lisCD();
    void joueCD();
    void joueFichier();
    void ouvreRenommage();
    void renomme();
    void supprime();
    void rechercheTitre();
    void ecritWmp();
    void afficheCD();

    QString m_musiqueInitiale;
    bool m_listeActive = false;
    bool m_cdActif = false;
    qint32 m_dureeCD = 0;
    bool m_fichierChoisi = false;
    Videotheque::MusiquesFilm m_stockees;
    Videotheque::SommaireDisque m_disque;
    Videotheque::LectureDisque *m_cd = nullptr;
};

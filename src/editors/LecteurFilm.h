#pragma once

#include "CadreEditeur.h"

class QComboBox;
namespace Media {
class Lecteur;
}

namespace Videotheque {
class LectureDisque;

// What the player does when a file of the film's list has ended.
struct SuiteLecture
{
    enum class Action { Arret, Rejoue, Joue };
    Action action = Action::Arret;
    int index = -1;          // the entry to play (Joue)
    int indexSuivant = 0;    // the entry after it, file after file
    bool lectureDemandee = false;
};

// `tous`: file after file (else the chosen file); `uneFois`: one pass (else again and again);
// `indexSuivant` the entry to play next file after file; `lectureDemandee` the user started
// the playing and it goes on.
SuiteLecture FinDeMorceau(bool tous, bool uneFois, int nbEntrees, int indexSuivant, bool lectureDemandee);

} // namespace Videotheque

// `frmmus`: plays the current film's music files in the order of its list, the chosen file
// or all of them, once or again and again; its audio CD through the desktop's player. Closed
// while music plays, it hides and goes on, driving the main window's music bar, and unloads
// itself when the music ends.
class frmmus : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmmus();
    ~frmmus() override;

    // Stops and closes the players and empties the display.
    void TousZero();
    QStringList Liste() const;
    Media::Lecteur *lecteur() const;
    // The handlers of the file player's buttons and of the end of a file.
    void Lecture();
    void Pause();
    void Arret();
    void FinFichier();
    bool LectureDemandee() const { return m_lectureDemandee; }
    int IndexSuivant() const { return m_indexSuivant; }
    // The audio CD played by the desktop's player.
    Videotheque::LectureDisque *disque() const { return m_cd; }
    // Opens the window, or shows again the one hidden while its music plays.
    static void Ouvre();
    // The window kept loaded while its music plays hidden, else null.
    static frmmus *Cachee();
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;
    void fermeture() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;

private:
    QComboBox *combo() const;
    void chargement();
    void choisitEntree(int index);
    void ecritOptions();
    void ferme();
    void afficheProgression(qint64 position);
    void afficheProgressionCD();
    void joueCD();

    bool m_bruitageAvant = true;
    bool m_lectureDemandee = false;
    int m_indexSuivant = 0;
    Videotheque::LectureDisque *m_cd = nullptr;
};

#pragma once

#include "BandesAnnonces.h"
#include "Form.h"

#include <QList>

#include <array>

namespace Systeme {
class Fermeture;
}

namespace Media {
class LecteurVideo;
}

namespace Videotheque::ba {

// RecVid: the trailer editor of the current film, one tab per kind of trailer (a local file,
// the link to the film site, a video of the video-sharing site). "Valider" writes the fields
// of the tab shown, with the film's stamp. Local files, the film site's trailers and the
// video site's links play in the window's player.
class RecVid : public Forms::Form
{
    Q_OBJECT
public:
    enum Onglet { Local = 0, SiteFilms = 1, Partage = 2 };
    enum class ModeListe { Rien = 0, Films = 1, BandesAnnonces = 2 };

    RecVid();
    static void Affiche();

    // The film site's tab.
    void Rechercher();                           // Command2
    void DoubleClicListe();                      // List1
    void ChercheBandeAnnonceAllocine(int apresLiaison);
    const QList<FilmSite> &filmsTrouves() const { return m_films; }
    const QList<BandeAnnonceSite> &bandesAnnoncesSite() const { return m_bandes; }
    ModeListe modeListe() const { return m_mode; }
    int nbBandesAnnoncesSite() const { return m_nbBandesAnnoncesSite; }

    // The video site's tab.
    void RechercherVideos();                     // Command4
    bool AfficheYoutubeReference(int mode);
    void VideYoutube();
    void ChoisitVideo(int i);
    const QList<VideoTrouvee> &videosTrouvees() const { return m_videos; }
    const VideoTrouvee &videoChoisie() const { return m_choisie; }

    // The local file's tab.
    void PasDeVideo();

    // The player's script for the video site (a double click on the site's logo).
    void MetAJourScriptLecteur();
    Media::LecteurVideo *lecteur() const { return m_lecteur; }
    // What a click on the window's close button (the title bar's, « Annuler ») asks while the
    // window waits on the web.
    Systeme::Fermeture *fermeture() const { return m_fermeture; }

    void Valider();
    void Annuler();
    void DesactiveLiaison();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int &keyAscii) override;

private:
    void entreeOnglet(int onglet, int avant);
    void rechercheFichier();
    void voirVideo();
    // The list emptied, then the address added under its name and played.
    // `lienPartage`: a video site's link, whose stream the tool "yt-dlp" gives when the player cannot open it.
    void joueAdresse(const QString &adresse, const QString &nom, bool lienPartage = false);
    void joueElement(int i);
    void marqueFichier();
    bool enregistreFichierLocal();
    void changeLectureAuto(bool oui);
    void arreteLecteur();
    void transfert(bool montre);
    void placeBande();
    void defile(int valeur);
    void rafraichitAcces();
    QString valeurFilm(const QString &champ) const;
    QPixmap vignette(const QString &adresse, int essais);
    int onglet() const;

    QString m_fichierVideoInitial;
    QString m_titreCDInitial;
    bool m_pasDeVideo = false;
    bool m_lectureAuto = true;
    bool m_premiereActivation = true;
    int m_ongletAvant = 0;
    int m_nbBandesAnnoncesSite = 0;
    ModeListe m_mode = ModeListe::Rien;
    QList<FilmSite> m_films;
    QList<BandeAnnonceSite> m_bandes;
    QList<VideoTrouvee> m_videos;
    VideoTrouvee m_choisie;
    Media::LecteurVideo *m_lecteur = nullptr; // child
    Systeme::Fermeture *m_fermeture = nullptr; // child
};

} // namespace Videotheque::ba

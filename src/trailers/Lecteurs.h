#pragma once

#include "BandesAnnonces.h"
#include "Form.h"

#include <QList>

namespace Media {
class LecteurVideo;
}

namespace Systeme {
class Fermeture;
}

namespace Videotheque::ba {

// The look the player windows share: the gradient bar on the left edge, the player panel
// with its shadow, the bottom bar; the title bar's two logos around the caption.
void DecoreFenetreLecteur(Forms::Form &f, const QPixmap &logo, const char *nomLogo);

// frmBA: plays one video file of the disk (1 a trailer, 2 a video file) and reports its
// picture size, duration and file size under it.
class FrmBA : public Forms::Form
{
    Q_OBJECT
public:
    FrmBA();
    // Stores the file and its kind and shows the window modally.
    static void ChargeFrm(const QString &fichier, int genre);

    // The caption for a kind: "Bande-Annonce : " (kind 1, 0 and any other), "DivX : " (2).
    static QString Legende(int genre, const QString &titreAffiche);
    // The information line; the timer stops once the duration is not "00:00" and the picture
    // size is known.
    QString LigneInformations() const;

    Media::LecteurVideo *lecteur() const { return m_lecteur; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void tic();

    QString m_fichier;
    int m_genre = 0;
    bool m_active = false;
    int m_tics = 0;
    static constexpr int TicsMax = 50; // 10 seconds of the 200 ms timer
    Media::LecteurVideo *m_lecteur = nullptr; // child
};

// The video site's logo, drawn.
QPixmap LogoPartage();
// The picture beside a video format's name (the trailer editor's local tab): a strip of film
// in the format's colour, one colour for each of the eight formats.
QPixmap IconeFormatVideo(int i);

// frmAllocine: the film site's trailers of the current film; the chosen one plays in the
// window (in the desktop's browser with the setting "Lecteur BA" at "1"), and "Télécharger"
// downloads it into the trailers folder.
class FrmAllocine : public Forms::Form
{
    Q_OBJECT
public:
    FrmAllocine();
    static void Affiche();

    const QList<BandeAnnonceSite> &bandesAnnonces() const { return m_liste; }
    QString adresseVideo() const { return m_adresseVideo; }
    Media::LecteurVideo *lecteur() const { return m_lecteur; }
    // The download of the trailer chosen in the list ("Télécharger").
    void Telecharge();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void chercheBandesAnnonces();
    QString pageChoisie() const;
    // The video file the page names plays; a page that cannot be fetched is told.
    void checkMP4(const QString &page);

    QList<BandeAnnonceSite> m_liste;
    QString m_adresseVideo;
    bool m_active = false;
    Media::LecteurVideo *m_lecteur = nullptr; // child
    // Its web look-ups end at a click on its close button or « Fermer ».
    Systeme::Fermeture *m_fermeture = nullptr; // child
};

// frmBAYoutube: the video site's trailer of the current film, played from its link under the
// video's title.
class FrmBAYoutube : public Forms::Form
{
    Q_OBJECT
public:
    FrmBAYoutube();
    // The video (its id, or its whole link) and the title to show; returns when the window
    // is closed.
    static void ChargeBa(const QString &video, const QString &titre);

    Media::LecteurVideo *lecteur() const { return m_lecteur; }
    QString lien() const { return m_lien; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    QString m_lien;
    QString m_refus; // why the link is not played, told when the window shows
    Media::LecteurVideo *m_lecteur = nullptr; // child
};

} // namespace Videotheque::ba

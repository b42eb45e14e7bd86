#pragma once

#include "Lecteur.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace Media {

// A video shown in a widget (trailers, video files, web videos), with the player's tool bar
// under the picture (play or pause, stop, position, time, full screen). The pictures are drawn
// by the media library into a native window of the widget; without an X display they are not
// drawn, and the player works all the same. Without a sound device the picture plays silently.
class LecteurVideo : public QWidget
{
    Q_OBJECT
public:
    explicit LecteurVideo(QWidget *parent = nullptr);

    Lecteur &lecteur() { return *m_lecteur; }
    // The area the pictures are drawn in.
    QWidget *surface() const { return m_surface; }
    QWidget *barre() const { return m_barre; }

    // Opens the file or the address and plays it; false (and lecteur().erreur()) when it is
    // refused.
    // `lienPartage`: a video site's link (Lecteur::ajoute).
    bool ouvreEtJoue(const QString &adresse, bool lienPartage = false);
    // The size in pixels of the pictures played; an empty size while it is not known.
    QSize tailleImage() const;

    // The picture over the whole screen, and back into its window (Escape or a double click).
    void setPleinEcran(bool oui);
    bool pleinEcran() const { return m_pleinEcran; }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void metAJourBarre();
    // Gives the library the surface's native window and plays the item open.
    void joueDansSurface();

    Lecteur *m_lecteur; // child
    QWidget *m_surface; // child
    QWidget *m_barre; // child
    QToolButton *m_joue;
    QToolButton *m_arret;
    QToolButton *m_ecran;
    QSlider *m_position;
    QLabel *m_temps;
    bool m_pleinEcran = false;
    QPointer<QWidget> m_parentAvant;
    QPointer<QWidget> m_fenetreAvant; // the player's window, while over the screen
    QPointer<QWidget> m_ecranPlein; // the window over the screen that holds the player meanwhile
    QRect m_placeAvant;
    bool m_joueAuShow = false; // opened before its window was shown: plays once it is
    bool m_redessin = false; // a paused picture is to be drawn again
};

} // namespace Media

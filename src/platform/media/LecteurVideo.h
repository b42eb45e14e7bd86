#pragma once

#include "Lecteur.h"

#include <QWidget>

class QVideoWidget;

namespace Media {

// A video shown in a widget (trailers, video files). Without a sound device the picture
// plays silently.
class LecteurVideo : public QWidget
{
    Q_OBJECT
public:
    explicit LecteurVideo(QWidget *parent = nullptr);

    Lecteur &lecteur() { return *m_lecteur; }
    QVideoWidget *video() const { return m_video; }

    // Opens the file and plays it; false (and lecteur().erreur()) when it is refused.
    bool ouvreEtJoue(const QString &path);
    // The size in pixels of the pictures played: the frames shown, or before the first one
    // the size the file describes; an empty size while neither is known.
    QSize tailleImage() const;

private:
    Lecteur *m_lecteur; // child
    QVideoWidget *m_video; // child
};

} // namespace Media

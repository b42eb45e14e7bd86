#include "LecteurVideo.h"

#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

namespace Media {

LecteurVideo::LecteurVideo(QWidget *parent)
    : QWidget(parent), m_lecteur(new Lecteur(false, this)), m_video(new QVideoWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_video);
    m_lecteur->setSortieVideo(m_video);
}

QSize LecteurVideo::tailleImage() const
{
    if (const QVideoSink *sink = m_video->videoSink(); sink && sink->videoSize().isValid() && !sink->videoSize().isEmpty())
        return sink->videoSize();
    return m_lecteur->tailleVideoDecrite();
}

bool LecteurVideo::ouvreEtJoue(const QString &path)
{
    if (!m_lecteur->ouvre(path))
        return false;
    m_lecteur->joue();
    return true;
}

} // namespace Media

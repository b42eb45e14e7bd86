#pragma once

// The video-file options "DivxOpt": which player opens a video file, whether video files count
// in the DVD lists, and the folder the stored video-file paths begin with, rewritten in every
// record when the films moved to another folder or volume.
#include "CadreEditeur.h"

namespace Videotheque::supports {

// The three values of the settings subkey "FilmsDivX".
struct ReglagesDivx
{
    int programme = 0;        // "Programme": 0 the system's player, 1 the program's own
    bool videotheque = true;  // "videotheque": video files count in the DVD lists
    QString dossier;          // "Lecteur": the folder the stored paths are taken to begin with
};
ReglagesDivx LitReglagesDivx();
void EcritReglagesDivx(const ReglagesDivx &r);

class FenetreOptionsDivx : public editeurs::CadreEditeur
{
    Q_OBJECT
public:
    FenetreOptionsDivx();
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;

private:
    QString m_ancien;
};

} // namespace Videotheque::supports

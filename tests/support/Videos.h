#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Media files for the players' tests, made by the test: a video of plain-coloured pictures,
// the same as MP4 (H.264, written by the media library), and a short MIDI tune.
namespace cvtest {

// An AVI of JPEG pictures (MJPG), each picture a plain colour close to red 200, blue 60.
bool EcritAviMjpeg(const QString &chemin, QSize taille, int images);
// The same pictures in an MP4 file, transcoded by the media library; false when it cannot.
bool EcritMp4(const QString &chemin, QSize taille, int images);
// A standard MIDI file of `notes` piano notes, a quarter of a second each.
QByteArray Midi(int notes);
// Runs the media library with the instance options `options` on `source`, its output sent by
// the stream chain `sortie` (":sout=…"); true when it reached the end without error within
// `delaiMs`.
bool TraiteParLeLecteur(const QString &source, const QString &sortie, const QStringList &options, int delaiMs = 30000);
// The largest sample of a 16-bit PCM WAV file (0: silence or no such file).
int AmplitudeWav(const QString &chemin);
// The colour the screen shows at the centre of `w` (a real display: what the video layer drew
// there, outside the widgets' own painting).
QColor CouleurEcran(QWidget *w);

} // namespace cvtest

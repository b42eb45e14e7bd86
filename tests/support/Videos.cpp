/*
 * Makes small media files for the players' tests and measures what a player gave back. The AVI
 * writer lays out its RIFF blocks by hand around JPEG pictures encoded by Qt; the MP4 writer makes
 * such an AVI first, sends it through the libVLC runner and removes it. The MIDI maker returns its
 * bytes in memory. The WAV and screen functions work the other way, reducing a result to one
 * number or one colour a test can compare.
 */
#include "Videos.h"

#include "Riff.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QtEndian>

#include <vlc/vlc.h>

#include <vector>

namespace cvtest {

bool EcritAviMjpeg(const QString &chemin, QSize taille, int images)
{
    QList<QByteArray> jpegs;
    for (int i = 0; i < images; ++i) {
        QImage image(taille, QImage::Format_RGB32);
        // Green runs from 40 to 239 and never leaves the byte: picture 0 has 40, picture 1 has 43,
        // picture 67 has 40 + 201 % 200 = 41.
        image.fill(QColor(200, 40 + (i * 3) % 200, 60));
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        if (!image.save(&tampon, "JPG"))
            return false;
        jpegs << tampon.data();
    }
    const auto bloc = BlocRiff;
    quint32 plusGrand = 0;
    for (const QByteArray &j : jpegs)
        plusGrand = std::max(plusGrand, quint32(j.size()));
    const quint32 w = quint32(taille.width()), h = quint32(taille.height()), n = quint32(images), ips = 25;
    // 1000000 / 25 gives 40000 microseconds a picture. The largest JPEG bounds the buffer size
    // and, times 25, the bytes per second.
    const QByteArray avih = Le32(1000000 / ips) + Le32(plusGrand * ips) + Le32(0) + Le32(0x10) + Le32(n) + Le32(0) + Le32(1)
                            + Le32(plusGrand) + Le32(w) + Le32(h) + QByteArray(16, '\0');
    const QByteArray strh = QByteArray("vidsMJPG") + Le32(0) + Le16(0) + Le16(0) + Le32(0) + Le32(1) + Le32(ips) + Le32(0) + Le32(n)
                            + Le32(plusGrand) + Le32(0xFFFFFFFF) + Le32(0) + Le16(0) + Le16(0) + Le16(quint16(w)) + Le16(quint16(h));
    const QByteArray strf = Le32(40) + Le32(w) + Le32(h) + Le16(1) + Le16(24) + QByteArray("MJPG") + Le32(w * h * 3) + QByteArray(16, '\0');
    const QByteArray hdrl = bloc("LIST", "hdrl" + bloc("avih", avih) + bloc("LIST", "strl" + bloc("strh", strh) + bloc("strf", strf)));
    QByteArray movi = "movi", index;
    for (const QByteArray &j : jpegs) {
        // The offset is counted from the "movi" mark, so it must be read before the picture is
        // appended: the first one is at 4.
        index += QByteArray("00dc") + Le32(0x10) + Le32(quint32(movi.size())) + Le32(quint32(j.size()));
        movi += bloc("00dc", j);
    }
    const QByteArray corps = "AVI " + hdrl + bloc("LIST", movi) + bloc("idx1", index);
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(bloc("RIFF", corps)) > 0;
}

bool TraiteParLeLecteur(const QString &source, const QString &sortie, const QStringList &options, int delaiMs)
{
    // `textes` owns the UTF-8 bytes that `arguments` points into, so it must outlive the
    // libvlc_new call.
    std::vector<QByteArray> textes;
    for (const QString &o : options)
        textes.push_back(o.toUtf8());
    std::vector<const char *> arguments;
    for (const QByteArray &t : textes)
        arguments.push_back(t.constData());
    libvlc_instance_t *instance = libvlc_new(int(arguments.size()), arguments.data());
    if (!instance)
        return false;
    libvlc_media_t *media = libvlc_media_new_path(instance, QFile::encodeName(source).constData());
    bool fini = false;
    if (media) {
        libvlc_media_add_option(media, sortie.toUtf8().constData());
        libvlc_media_player_t *mp = libvlc_media_player_new_from_media(media);
        // The player keeps its own reference to the media, so this one can be given up at once.
        libvlc_media_release(media);
        if (mp && libvlc_media_player_play(mp) == 0) {
            const QDeadlineTimer fin(delaiMs);
            libvlc_state_t etat = libvlc_media_player_get_state(mp);
            while (!fin.hasExpired() && etat != libvlc_Ended && etat != libvlc_Error) {
                QThread::msleep(20);
                etat = libvlc_media_player_get_state(mp);
            }
            // When the delay runs out first, the last state read is not the end, and the answer is
            // false.
            fini = etat == libvlc_Ended;
            libvlc_media_player_stop(mp);
        }
        if (mp)
            libvlc_media_player_release(mp);
    }
    libvlc_release(instance);
    return fini;
}

bool EcritMp4(const QString &chemin, QSize taille, int images)
{
    const QString avi = chemin + QStringLiteral(".avi");
    if (!EcritAviMjpeg(avi, taille, images))
        return false;
    // An older file left here could pass the size check below after a failed run.
    QFile::remove(chemin);
    const bool ok = TraiteParLeLecteur(
        avi,
        QStringLiteral(":sout=#transcode{vcodec=h264,venc=x264{preset=ultrafast},acodec=none}:std{access=file,mux=mp4,dst='%1'}")
            .arg(chemin),
        {QStringLiteral("--quiet"), QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
    QFile::remove(avi);
    return ok && QFile(chemin).size() > 1000;
}

QByteArray Midi(int notes)
{
    const auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    // 96 ticks a quarter note, at 120 beats a minute: 24 ticks are an eighth of a second.
    QByteArray piste;
    piste += QByteArray::fromHex("00C000"); // piano
    static constexpr int Gamme[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int i = 0; i < notes; ++i) {
        const char note = char(Gamme[i % 8]);
        // The explicit length keeps the leading zero byte (no delay), where a plain C string would
        // end.
        piste += QByteArray("\x00\x90", 2) + note + char(100);
        piste += QByteArray("\x30\x80", 2) + note + char(0); // 48 ticks later
    }
    piste += QByteArray::fromHex("00FF2F00");
    // The track length is written ahead of the track, so `piste` must be complete: 7 + 8 bytes a
    // note, 39 for 4 notes.
    return QByteArray("MThd") + be32(6) + QByteArray::fromHex("000000010060") + QByteArray("MTrk") + be32(quint32(piste.size()))
        + piste;
}

int AmplitudeWav(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray d = f.readAll();
    const qsizetype data = d.indexOf("data");
    if (data < 0)
        return 0;
    int max = 0;
    // Skips the "data" mark and its 4-byte size, then reads to the end of the file; an odd last
    // byte is left out. Widening to int first lets -32768 count as 32768.
    for (qsizetype i = data + 8; i + 1 < d.size(); i += 2)
        max = std::max(max, std::abs(int(qFromLittleEndian<qint16>(d.constData() + i))));
    return max;
}

QColor CouleurEcran(QWidget *w)
{
    QScreen *ecran = w->screen();
    if (!ecran)
        return {};
    // The capture counts from the screen's own corner: global x 2000 on a screen starting at 1920
    // becomes 80.
    const QPoint centre = w->mapToGlobal(w->rect().center()) - ecran->geometry().topLeft();
    const QImage image = ecran->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

} // namespace cvtest

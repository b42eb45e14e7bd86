/*
 * Checks the media player code against files generated at start-up in a temporary directory and
 * against a loopback HTTP server. initTestCase() writes the sounds and two broken videos that the
 * tests then open by path, so it has to run first. Refusals known at once are checked on the
 * return value, while decoding failures arrive later as signals counted by a QSignalSpy and polled
 * with a time limit. Tests that depend on a sound device compare with
 * Media::PeripheriqueAudioPresent() rather than assume one, so both kinds of machine are covered.
 */
#include "TestMain.h"

#include "LecteurMusique.h"
#include "LecteurVideo.h"
#include "Riff.h"
#include "Media.h"
#include "HttpServer.h"
#include "Videos.h"
#include "Vlc.h"

#include <QAbstractButton>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtEndian>

#include <cmath>

namespace {

// A short mono 16-bit PCM WAV: a tone of `ms` milliseconds.
QByteArray wav(int ms)
{
    // At this rate wav(200) gives 8000 * 200 / 1000 = 1600 samples, which is 3200 bytes of PCM.
    constexpr int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        // A 440 Hz sine with a peak of 8000, about a quarter of the 16-bit range, so no sample can
        // overflow qint16.
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        // WAV samples are little-endian, so the low byte goes first whatever the host's byte
        // order.
        pcm.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
    }
    using cvtest::Le16;
    using cvtest::Le32;
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make the 36 added to the PCM size. For 3200 bytes of PCM the field holds
    // 3236. The byte rate and block size of 2 follow from one channel of 16 bits, and must change
    // with the format.
    return "RIFF" + Le32(36 + pcm.size()) + "WAVE" + "fmt " + Le32(16) + Le16(1) + Le16(1)
           + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16) + "data" + Le32(pcm.size()) + pcm;
}

// Returns the path so that a call can both create a file and name it. The path comes back even
// when the file could not be opened. The QFile closes on return, so the data are written out
// before the caller hands the path to a player.
QString ecrit(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
    return path;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows of a test from the slot of the same
// name ending in _data. All tests share one object and one directory, so files left by one test
// are there for the next.
class TestMedia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, which could not work without the
        // directory.
        QVERIFY(m_dir.isValid());
        m_son = ecrit(m_dir.filePath(QStringLiteral("cine_4.wav")), wav(200));
        // The ending is in capitals on purpose: the tests that open this file also check that case
        // does not matter.
        m_midi = ecrit(m_dir.filePath(QStringLiteral("theme.MID")), cvtest::Midi(8));
        // No RIFF header at all, unlike the next file, so the two fail at different depths in the
        // media library.
        m_faux = ecrit(m_dir.filePath(QStringLiteral("ba.avi")), QByteArray(4096, 'x'));
        // An AVI's outline whose stream data are noise.
        using cvtest::Le32;
        // The sizes written below agree with the bytes that follow: the list holds 4 + 8192 = 8196
        // bytes and the RIFF 4 + 12 + 8192 = 8208. Only the content of the header list is wrong,
        // which leaves the outer structure recognisable as an AVI.
        const QByteArray bruit(8192, '\x5a');
        ecrit(m_dir.filePath(QStringLiteral("abimee.avi")),
              "RIFF" + Le32(quint32(4 + 12 + bruit.size())) + "AVI " + "LIST" + Le32(quint32(4 + bruit.size())) + "hdrl"
                  + bruit);
        // Logged because several tests take a different branch without a sound device, and the log
        // then tells which one ran.
        qInfo("audio outputs: %d", int(QMediaDevices::audioOutputs().size()));
    }

    void deviceAnswerFollowsTheSystem()
    {
        QCOMPARE(Media::PeripheriqueAudioPresent(), !QMediaDevices::audioOutputs().isEmpty());
    }

    void refusedFiles_data()
    {
        // An empty refusal means that the file is accepted; otherwise it is the start of the
        // expected message.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refus");
        QTest::newRow("wav") << QStringLiteral("cine_4.wav") << QString();
        QTest::newRow("midi in capitals") << QStringLiteral("theme.MID") << QString();
        QTest::newRow("missing") << QStringLiteral("absent.mp3") << QStringLiteral("Fichier introuvable");
        // An empty name makes filePath() return the directory itself, which exists but is no file
        // and must be refused like a missing one.
        QTest::newRow("folder") << QString() << QStringLiteral("Fichier introuvable");
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, refus);
        // The answer is a message, empty when nothing is refused. Only its beginning is compared,
        // so the message may go on with details.
        const QString r = Media::RefusFichier(m_dir.filePath(name));
        if (refus.isEmpty())
            QVERIFY2(r.isEmpty(), qPrintable(r));
        else
            QVERIFY2(r.startsWith(refus), qPrintable(r));
    }

    void midiEndings_data()
    {
        // The paths name no existing file: the answer has to come from the ending alone, without
        // regard to case, and "mid" elsewhere in the name must not count.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("midi");
        QTest::newRow("mid") << QStringLiteral("a.mid") << true;
        QTest::newRow("MID") << QStringLiteral("A.MID") << true;
        QTest::newRow("midi") << QStringLiteral("a.midi") << true;
        QTest::newRow("rmi") << QStringLiteral("a.rmi") << true;
        QTest::newRow("mp3") << QStringLiteral("a.mp3") << false;
        QTest::newRow("mid in the stem") << QStringLiteral("mid.wav") << false;
    }
    void midiEndings()
    {
        QFETCH(QString, path);
        QFETCH(bool, midi);
        QCOMPARE(Media::EstMidi(path), midi);
    }

    // Without a sound device the effects do nothing and return at once; with one, a waited
    // effect returns within its bound.
    void soundEffectsAreHarmless()
    {
        // Started before the first call and not restarted, so both limits below apply to the
        // waited effect.
        QElapsedTimer t;
        t.start();
        const bool joue = Media::JoueSon(m_son, true);
        // The two seconds over the bound leave room for opening the device and for a slow machine.
        QVERIFY(t.elapsed() < Media::DureeMaxSonMs + 2000);
        if (!Media::PeripheriqueAudioPresent())
            QVERIFY(!joue && t.elapsed() < 1000);
        // Without waiting, the result tells whether the sound could be started, which for a good
        // file depends on the device alone.
        QCOMPARE(Media::JoueSon(m_son, false), Media::PeripheriqueAudioPresent());
        // A missing file and an empty path are refused even where a device is present.
        QVERIFY(!Media::JoueSon(m_dir.filePath(QStringLiteral("cine_9.wav")), true));
        QVERIFY(!Media::JoueSon(QString(), false));
    }

    void musicListRefusals()
    {
        Media::LecteurMusique lecteur;
        QSignalSpy erreurs(&lecteur, &Media::Lecteur::erreur);
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
        // The middle entry does not exist, so that the test can step onto a bad entry and then off
        // it again.
        lecteur.setListe({m_midi, m_dir.filePath(QStringLiteral("absent.mp3")), m_son});

        // A MIDI file is music like the others.
        const bool midi = lecteur.joueMorceau(0);
        QCOMPARE(midi, Media::PeripheriqueAudioPresent());
        // Without a device the refusal is complete: a message kept, one signal, and a state that
        // never leaves Arrete.
        if (!midi) {
            QCOMPARE(lecteur.derniereErreur(), Media::MessageSansPeripherique);
            QCOMPARE(erreurs.size(), 1);
            QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
        }
        erreurs.clear();

        // The index moves onto the missing file although it cannot be played. If it stayed at 0,
        // the next suivant() would try the same file again and never reach the third entry.
        QVERIFY(!lecteur.suivant());
        QVERIFY(lecteur.derniereErreur().startsWith(QStringLiteral("Fichier introuvable")));
        QCOMPARE(lecteur.index(), 1);

        const bool joue = lecteur.suivant();
        QCOMPARE(lecteur.index(), 2);
        if (!Media::PeripheriqueAudioPresent()) {
            QVERIFY(!joue);
            QCOMPARE(lecteur.derniereErreur(), Media::MessageSansPeripherique);
            QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
        } else {
            QVERIFY2(joue, qPrintable(lecteur.derniereErreur()));
        }
        // Both ends of the list are refused: after index 2 there is no next entry, and a negative
        // number is no entry.
        QVERIFY(!lecteur.suivant()); // past the end
        QVERIFY(!lecteur.joueMorceau(-1));
        lecteur.arrete();
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
    }

    void volumeBounded_data()
    {
        // The volume is held between 0 and 100: 150 is kept as 100 and -5 as 0, with no error.
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("inside") << 40 << 40;
        QTest::newRow("above") << 150 << 100;
        QTest::newRow("below") << -5 << 0;
    }
    void volumeBounded()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        Media::LecteurMusique lecteur;
        lecteur.setVolume(asked);
        QCOMPARE(lecteur.volume(), kept);
    }

    void videoMissingFileReported()
    {
        Media::LecteurVideo video;
        // Connected before the file is opened, because the error is emitted inside ouvreEtJoue()
        // itself and no event loop runs before the count is checked.
        QSignalSpy erreurs(&video.lecteur(), &Media::Lecteur::erreur);
        QVERIFY(!video.ouvreEtJoue(m_dir.filePath(QStringLiteral("absent.avi"))));
        QCOMPARE(erreurs.size(), 1);
        QVERIFY(video.lecteur().derniereErreur().startsWith(QStringLiteral("Fichier introuvable")));
        QCOMPARE(video.lecteur().etat(), Media::EtatLecture::Arrete);
    }

    void videoUndecodableFileReported_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("no video at all") << QStringLiteral("ba.avi");
        QTest::newRow("a video header over damaged data") << QStringLiteral("abimee.avi");
    }

    // A file that is not a video is reported, not thrown, within a bound: one French message
    // that says the file cannot be played, whatever the media library said and how often.
    void videoUndecodableFileReported()
    {
        QFETCH(QString, fichier);
        Media::LecteurVideo video;
        video.resize(320, 240);
        video.show();
        QSignalSpy erreurs(&video.lecteur(), &Media::Lecteur::erreur);
        const QString chemin = m_dir.filePath(fichier);
        // The file exists, so opening succeeds. That it cannot be decoded is known only once the
        // library has tried, hence the polling that follows.
        QVERIFY(video.ouvreEtJoue(chemin));
        QTRY_VERIFY_WITH_TIMEOUT(!video.lecteur().derniereErreur().isEmpty(), 15000);
        QTest::qWait(1500); // the library's later errors on the same file
        // Still one after the wait: further errors on the same file must not be signalled again.
        QCOMPARE(erreurs.size(), 1);
        QCOMPARE(erreurs.first().first().toString(), Media::MessageIllisible(chemin));
        QVERIFY(Media::MessageIllisible(chemin).contains(QStringLiteral("ne peut pas être lu")));
        video.lecteur().arrete();
        QCOMPARE(video.lecteur().etat(), Media::EtatLecture::Arrete);
        // The next file is heard of again.
        const QString autre = ecrit(m_dir.filePath(QStringLiteral("autre-") + fichier), QByteArray(2048, 'y'));
        QVERIFY(video.ouvreEtJoue(autre));
        QTRY_COMPARE_WITH_TIMEOUT(erreurs.size(), 2, 15000);
        QCOMPARE(erreurs.last().first().toString(), Media::MessageIllisible(autre));
        video.lecteur().arrete();
    }

    // The synthesiser renders a MIDI file with the program's options of the media library
    // (its sound font): the sound written out is not silence.
    void midiRendered()
    {
        // The sound font is a precondition on the machine: without one the synthesiser has no
        // instruments to render with.
        QVERIFY2(!Media::PoliceSonore().isEmpty(), "no General MIDI sound font installed");
        QVERIFY(Media::OptionsInstance().contains(QStringLiteral("--soundfont=") + Media::PoliceSonore()));
        // This local name hides the function wav() for the rest of the test.
        const QString wav = m_dir.filePath(QStringLiteral("theme-rendu.wav"));
        // The output chain converts to 16-bit stereo and writes a WAV file instead of playing, so
        // the test needs no sound device.
        QVERIFY(cvtest::TraiteParLeLecteur(
            m_midi,
            QStringLiteral(":sout=#transcode{acodec=s16l,channels=2,samplerate=22050}:std{access=file,mux=wav,dst='%1'}").arg(wav),
            Media::OptionsInstance() << QStringLiteral("--vout=dummy")));
        // A file of the right form could still be silent, so the amplitude is measured; the bound
        // of 1000 is well above rounding noise.
        QVERIFY2(cvtest::AmplitudeWav(wav) > 1000, qPrintable(QString::number(cvtest::AmplitudeWav(wav))));
    }

    // A MIDI file plays through the player to its end, its position moving, without an error
    // (sound-only players need a sound device; this one plays the sound where there is one).
    void midiPlaysToItsEnd()
    {
        Media::Lecteur lecteur(false);
        QSignalSpy erreurs(&lecteur, &Media::Lecteur::erreur);
        QSignalSpy fin(&lecteur, &Media::Lecteur::finDeLecture);
        QVERIFY(lecteur.ouvre(m_midi));
        lecteur.joue();
        QCOMPARE(lecteur.etat(), Media::EtatLecture::EnLecture);
        QTRY_VERIFY_WITH_TIMEOUT(lecteur.position() > 0, 10000);
        // The end is signalled once. Errors are counted only after it, so that the whole playback
        // is covered.
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 15000);
        QCOMPARE(erreurs.size(), 0);
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
    }

    // The playlist: items numbered as they are added, one played by its number, the list
    // emptied.
    void playlist()
    {
        const QString a = m_dir.filePath(QStringLiteral("a.avi"));
        const QString b = m_dir.filePath(QStringLiteral("b.avi"));
        // The two videos differ in picture size, which is how the test later knows which of them
        // is playing.
        QVERIFY(cvtest::EcritAviMjpeg(a, QSize(160, 120), 25));
        QVERIFY(cvtest::EcritAviMjpeg(b, QSize(320, 240), 25));
        Media::Lecteur lecteur(false);
        QSignalSpy erreurs(&lecteur, &Media::Lecteur::erreur);
        // ajoute() returns the number of the new item. One file is given as a URL and the other as
        // a plain path, since both forms must play, and the same file may be listed twice.
        QCOMPARE(lecteur.ajoute(QUrl::fromLocalFile(a).toString(), QStringLiteral("Premier")), 0);
        QCOMPARE(lecteur.ajoute(b), 1);
        QCOMPARE(lecteur.ajoute(b, QStringLiteral("Encore")), 2);
        QCOMPARE(lecteur.nbElements(), 3);
        QCOMPARE(lecteur.nomElement(0), QStringLiteral("Premier"));
        QVERIFY(lecteur.joueElement(1));
        QCOMPARE(lecteur.elementCourant(), 1);
        // The picture size is read without polling just after this, so playback must really have
        // begun.
        QTRY_VERIFY_WITH_TIMEOUT(lecteur.position() > 0, 10000);
        QCOMPARE(lecteur.tailleVideo(), QSize(320, 240));
        QVERIFY(lecteur.joueElement(0)); // a "file:" address
        // Polled, because item 1 was still playing when the switch was asked and its size may
        // remain for a moment.
        QTRY_COMPARE_WITH_TIMEOUT(lecteur.tailleVideo(), QSize(160, 120), 10000);
        QCOMPARE(erreurs.size(), 0);
        lecteur.videListe();
        QCOMPARE(lecteur.nbElements(), 0);
        // With the list emptied there is no current item, which is told by -1, and item 0 can no
        // longer be played.
        QCOMPARE(lecteur.elementCourant(), -1);
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
        QVERIFY(!lecteur.joueElement(0));
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("chemin"); // on the loopback server; empty: an unknown scheme
        QTest::addColumn<QString>("identifiants"); // put before the server's host
        QTest::addColumn<bool>("joue");
        QTest::newRow("a video") << QStringLiteral("/video/bande.mp4") << QString() << true;
        QTest::newRow("an error page") << QStringLiteral("/absente.mp4") << QString() << false;
        QTest::newRow("no module for the address") << QString() << QString() << false;
        QTest::newRow("a user and a password") << QStringLiteral("/video/bande.mp4") << QStringLiteral("user:secret@")
                                               << false;
        QTest::newRow("a user alone") << QStringLiteral("/video/bande.mp4") << QStringLiteral("secret@") << false;
    }

    // An address of the web plays as a file does; one that gives nothing playable is told in
    // one French message naming it. One naming a user or a password is not opened, and the
    // message shows neither.
    void webAddresses()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, identifiants);
        QFETCH(bool, joue);
        const QString mp4 = m_dir.filePath(QStringLiteral("bande.mp4"));
        // Written by the first row and reused by the others, as the directory lives as long as the
        // test object.
        if (!QFileInfo::exists(mp4))
            QVERIFY(cvtest::EcritMp4(mp4, QSize(320, 240), 50));
        QFile f(mp4);
        QVERIFY(f.open(QIODevice::ReadOnly));
        cvtest::HttpServer serveur;
        serveur.setResponse("/video/bande.mp4", {200, f.readAll(), "video/mp4"});
        serveur.setResponse("/absente.mp4", {404, "introuvable"});
        QString adresse = chemin.isEmpty() ? QStringLiteral("zzqx://127.0.0.1/video") : serveur.url(chemin);
        // Puts the row's user and password between the scheme and the host. With an empty value
        // the address stays as it was.
        adresse.replace(QStringLiteral("://"), QStringLiteral("://") + identifiants);
        Media::LecteurVideo video;
        QSignalSpy erreurs(&video.lecteur(), &Media::Lecteur::erreur);
        if (!identifiants.isEmpty()) {
            QVERIFY(!video.ouvreEtJoue(adresse));
            QCOMPARE(erreurs.size(), 1);
            const QString texte = erreurs.first().first().toString();
            // The expected text is built from the server's plain address, so equality proves that
            // neither the user nor the password is shown.
            QCOMPARE(texte, QStringLiteral("L'adresse « ") + serveur.url(chemin)
                                + QStringLiteral(" » contient un nom d'utilisateur ou un mot de passe : elle n'est pas lue."));
            // Leaves time for a late error or a delayed request. The empty request list then shows
            // that the server was never contacted.
            QTest::qWait(500);
            QCOMPARE(erreurs.size(), 1);
            QVERIFY(serveur.requests().isEmpty());
            return;
        }
        // True even for the addresses that fail: what the server answers is known only later,
        // through the signal.
        QVERIFY(video.ouvreEtJoue(adresse));
        if (joue) {
            QTRY_VERIFY_WITH_TIMEOUT(video.lecteur().position() > 0, 15000);
            QTRY_COMPARE_WITH_TIMEOUT(video.tailleImage(), QSize(320, 240), 10000);
            QCOMPARE(erreurs.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(erreurs.size(), 1, 15000);
            QCOMPARE(erreurs.first().first().toString(), Media::MessageIllisible(adresse));
            QVERIFY(Media::MessageIllisible(adresse).contains(adresse));
            // Half a second more, to catch a second message about the same address.
            QTest::qWait(500);
            QCOMPARE(erreurs.size(), 1);
            QCOMPARE(video.lecteur().etat(), Media::EtatLecture::Arrete);
        }
        video.lecteur().arrete();
    }

    // What the stream tool wrote when it failed (its own lines, as it writes them) is told in
    // French, and none of its words reach the message.
    void streamToolFailures_data()
    {
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<QString>("raison");
        // The closing text the tool adds to its errors. It is appended to several rows to show
        // that it has no effect on the reason found.
        const QString signaler = QStringLiteral("; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , "
                                                "filling out the appropriate issue template. Confirm you are on the latest "
                                                "version using  yt-dlp -U");
        QTest::newRow("page not found")
            << QStringLiteral("ERROR: [generic] None: Unable to download webpage: HTTP Error 404: File not found "
                              "(caused by <HTTPError 404: 'File not found'>)")
                   + signaler
            << QStringLiteral("la page est introuvable");
        // The status number is taken into the message, whereas a 404 has a wording of its own.
        QTest::newRow("server error")
            << QStringLiteral("ERROR: [generic] None: Unable to download webpage: HTTP Error 503: Service Unavailable")
                   + signaler
            << QStringLiteral("le serveur a répondu par l'erreur HTTP 503");
        // The warning line comes first and must not hide the error on the line after it.
        QTest::newRow("no video on the page")
            << QStringLiteral("WARNING: [generic] Falling back on generic information extractor\n"
                              "ERROR: Unsupported URL: http://127.0.0.1:8000/rien.html\n")
            << QStringLiteral("la page ne contient aucune vidéo");
        QTest::newRow("timed out")
            << QStringLiteral("ERROR: [generic] None: Unable to download webpage: timed out (caused by "
                              "TimeoutError('timed out'))")
                   + signaler
            << QStringLiteral("le serveur n'a pas répondu à temps");
        QTest::newRow("connection refused")
            << QStringLiteral("ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection "
                              "refused> (caused by URLError(ConnectionRefusedError(111, 'Connection refused')))")
            << QStringLiteral("le serveur a refusé la connexion");
        QTest::newRow("nothing written") << QString() << QStringLiteral("il n'a donné aucune adresse de vidéo");
        // Output that matches no known failure gets the same reason as no output at all.
        QTest::newRow("an unknown failure")
            << QStringLiteral("Traceback (most recent call last):\nKeyError: 'formats'") + signaler
            << QStringLiteral("il n'a donné aucune adresse de vidéo");
    }
    void streamToolFailures()
    {
        QFETCH(QString, sortie);
        QFETCH(QString, raison);
        // Compared whole, so no word of the tool's output can slip into the reason.
        QCOMPARE(Media::RaisonEchecOutilFlux(sortie), raison);
    }

    // The tool bar under the picture, and the picture over the whole screen and back.
    void toolBarAndFullScreen()
    {
        QWidget fenetre;
        fenetre.resize(400, 300);
        // Owned by fenetre, which deletes it at the end of the test. It must therefore be back
        // under that parent when full screen ends.
        auto *video = new Media::LecteurVideo(&fenetre);
        video->setGeometry(10, 10, 320, 240);
        fenetre.show();
        // A child counts as visible only once its ancestors are shown, hence after fenetre.show().
        QVERIFY(video->barre()->isVisible());
        QVERIFY(video->barre()->findChildren<QAbstractButton *>().size() >= 3);
        video->setPleinEcran(true);
        // In a window of its own over the screen, a window of the player's window; the player
        // itself never becomes a window.
        QVERIFY(!video->isWindow());
        QVERIFY(video->window() != &fenetre);
        QCOMPARE(video->window()->parentWidget(), &fenetre);
        QVERIFY(video->window()->isVisible());
        QVERIFY(video->pleinEcran());
        // The key is sent to the player, which must take it while it sits in the full-screen
        // window.
        QTest::keyClick(video, Qt::Key_Escape);
        QVERIFY(!video->pleinEcran());
        QCOMPARE(video->parentWidget(), &fenetre);
        // The position and size from before full screen are restored, relative to the same parent.
        QCOMPARE(video->geometry(), QRect(10, 10, 320, 240));
        // The window over the screen is gone.
        QTRY_VERIFY(fenetre.findChildren<QWidget *>(QStringLiteral("pleinEcran")).isEmpty());
    }

private:
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_son;
    QString m_midi;
    QString m_faux;
};

// The .moc file included next holds the meta-object code, which is needed here because the
// Q_OBJECT class is declared in a .cpp file.
CV_TEST_MAIN(TestMedia)
#include "tst_media.moc"

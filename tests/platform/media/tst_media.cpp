#include "TestMain.h"

#include "LecteurMusique.h"
#include "LecteurVideo.h"
#include "Riff.h"
#include "Media.h"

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
    constexpr int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        pcm.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
    }
    using cvtest::Le16;
    using cvtest::Le32;
    return "RIFF" + Le32(36 + pcm.size()) + "WAVE" + "fmt " + Le32(16) + Le16(1) + Le16(1)
           + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16) + "data" + Le32(pcm.size()) + pcm;
}

QString ecrit(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
    return path;
}

} // namespace

class TestMedia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_son = ecrit(m_dir.filePath(QStringLiteral("cine_4.wav")), wav(200));
        m_midi = ecrit(m_dir.filePath(QStringLiteral("theme.MID")), "MThd\0\0\0\x06\0\0\0\x01\0\x60");
        m_faux = ecrit(m_dir.filePath(QStringLiteral("ba.avi")), QByteArray(4096, 'x'));
        // An AVI's outline whose stream data are noise.
        using cvtest::Le32;
        const QByteArray bruit(8192, '\x5a');
        ecrit(m_dir.filePath(QStringLiteral("abimee.avi")),
              "RIFF" + Le32(quint32(4 + 12 + bruit.size())) + "AVI " + "LIST" + Le32(quint32(4 + bruit.size())) + "hdrl"
                  + bruit);
        qInfo("audio outputs: %d", int(QMediaDevices::audioOutputs().size()));
    }

    void deviceAnswerFollowsTheSystem()
    {
        QCOMPARE(Media::PeripheriqueAudioPresent(), !QMediaDevices::audioOutputs().isEmpty());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refus");
        QTest::newRow("wav") << QStringLiteral("cine_4.wav") << QString();
        QTest::newRow("midi in capitals") << QStringLiteral("theme.MID") << Media::MessageMidi;
        QTest::newRow("missing") << QStringLiteral("absent.mp3") << QStringLiteral("Fichier introuvable");
        QTest::newRow("folder") << QString() << QStringLiteral("Fichier introuvable");
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, refus);
        const QString r = Media::RefusFichier(m_dir.filePath(name));
        if (refus.isEmpty())
            QVERIFY2(r.isEmpty(), qPrintable(r));
        else
            QVERIFY2(r.startsWith(refus), qPrintable(r));
    }

    void midiEndings_data()
    {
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
        QElapsedTimer t;
        t.start();
        const bool joue = Media::JoueSon(m_son, true);
        QVERIFY(t.elapsed() < Media::DureeMaxSonMs + 2000);
        if (!Media::PeripheriqueAudioPresent())
            QVERIFY(!joue && t.elapsed() < 1000);
        QCOMPARE(Media::JoueSon(m_son, false), Media::PeripheriqueAudioPresent());
        QVERIFY(!Media::JoueSon(m_dir.filePath(QStringLiteral("cine_9.wav")), true));
        QVERIFY(!Media::JoueSon(QString(), false));
    }

    void musicListRefusals()
    {
        Media::LecteurMusique lecteur;
        QSignalSpy erreurs(&lecteur, &Media::Lecteur::erreur);
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
        lecteur.setListe({m_midi, m_dir.filePath(QStringLiteral("absent.mp3")), m_son});

        QVERIFY(!lecteur.joueMorceau(0));
        QCOMPARE(lecteur.derniereErreur(), QStringLiteral("Les fichiers MIDI ne peuvent pas être lus."));
        QCOMPARE(erreurs.size(), 1);
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);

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
        QVERIFY(!lecteur.suivant()); // past the end
        QVERIFY(!lecteur.joueMorceau(-1));
        lecteur.arrete();
        QCOMPARE(lecteur.etat(), Media::EtatLecture::Arrete);
    }

    void volumeBounded_data()
    {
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
        QVERIFY(video.ouvreEtJoue(chemin));
        QTRY_VERIFY_WITH_TIMEOUT(!video.lecteur().derniereErreur().isEmpty(), 15000);
        QTest::qWait(1500); // the library's later errors on the same file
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

private:
    QTemporaryDir m_dir;
    QString m_son;
    QString m_midi;
    QString m_faux;
};

CV_TEST_MAIN(TestMedia)
#include "tst_media.moc"

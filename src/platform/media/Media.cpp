/*
 * Plays one short sound effect at a time, measures MPEG audio by walking its frames, tells paths
 * from network addresses and words the French messages about what cannot be played. The functions
 * share no state except the single sound effect that JoueSon() reuses. JoueSon() first goes
 * through RefusFichier() and PeripheriqueAudioPresent(), then starts the sound and, if asked,
 * waits for its end. For a failed stream tool, RaisonEchecOutilFlux() turns the error output into
 * a short reason that fits the `raison` of MessageEchecOutilFlux().
 */
#include "Media.h"

#include "Systeme.h"
#include "Web.h"

#include <QAudioDevice>
#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QRegularExpression>
#include <QUrl>

#include <cstring>

namespace Media {

namespace {

// The one sound effect of the program, as the system's simple sound call had one: a new
// sound replaces the one playing. Owned by the application object.
QSoundEffect *effet()
{
    // The QPointer turns null when the application object deletes the effect, so a dangling
    // pointer is never returned. With no application object there is no owner, and the result is
    // null.
    static QPointer<QSoundEffect> instance;
    if (!instance && QCoreApplication::instance())
        instance = new QSoundEffect(QCoreApplication::instance());
    return instance;
}

} // namespace

bool PeripheriqueAudioPresent()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool EstMidi(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("mid") || ext == QLatin1String("midi")
           || ext == QLatin1String("rmi");
}

QString RefusFichier(const QString &path)
{
    // A folder is refused too, since isFile() is false for it. The empty text means the file is
    // accepted.
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("Fichier introuvable : %1").arg(QDir::toNativeSeparators(path));
    return {};
}

bool EstAdresseDistante(const QString &adresse)
{
    // A plain path such as "/tmp/a.mp3" has an empty scheme, so the size test below rejects it as
    // well as a drive letter.
    const QUrl u(adresse.trimmed(), QUrl::StrictMode);
    // A scheme of one letter is a Windows drive.
    return u.isValid() && u.scheme().size() > 1 && !u.isLocalFile();
}

QString MessageIllisible(const QString &path)
{
    if (EstAdresseDistante(path))
        return QStringLiteral("L'adresse « %1 » ne peut pas être lue : elle ne répond pas, ou le lecteur n'a pas de "
                              "module pour ce qu'elle donne.")
            .arg(Web::AdresseSansIdentifiants(path.trimmed()));
    return QStringLiteral("Le fichier « %1 » ne peut pas être lu : il est abîmé, ou son format n'est pas de ceux que "
                          "le programme sait lire.")
        .arg(QDir::toNativeSeparators(path));
}

qint64 DureeMp3(const QString &chemin)
{
    QFile f(chemin);
    // A frame header takes 4 bytes, so a shorter file cannot hold one.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 4)
        return 0;
    const qint64 n = f.size();
    // The mapping lives as long as `f` stays open, so `d` must not leave this function.
    const uchar *d = f.map(0, n);
    if (!d)
        return 0;
    // For example, tag size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257: the search starts at offset
    // 267, or 277 with a footer.
    qint64 pos = 0;
    // An ID3v2 tag first: its size is written on 7 bits a byte, a footer adds 10 bytes.
    if (n >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
        pos = 10 + ((qint64(d[6] & 0x7f) << 21) | (qint64(d[7] & 0x7f) << 14) | (qint64(d[8] & 0x7f) << 7) | (d[9] & 0x7f))
              + ((d[5] & 0x10) ? 10 : 0);
    // Rates in kbit/s, by version (MPEG-1, then the two others), layer and header index. Indexes 0
    // and 15 are rejected before the lookup, hence 14 columns read at `debit - 1`.
    static constexpr int Debits[2][3][14] = {
        {{32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    // These are the MPEG-1 rates; MPEG-2 halves them and MPEG-2.5 quarters them, so 44100 becomes
    // 22050 or 11025.
    static constexpr int Frequences[3] = {44100, 48000, 32000};
    const qint64 recherche = pos + 65536; // where a first frame is looked for
    qint64 echantillons = 0;
    int frequence = 0;
    int trames = 0;
    while (pos + 4 <= n) {
        const uchar *h = d + pos;
        const int version = (h[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        // The two layer bits count backwards: 3 gives layer 1, 1 gives layer 3, and 0 gives the
        // reserved 4.
        const int couche = 4 - ((h[1] >> 1) & 3); // 1, 2, 3 (4: reserved)
        const int debit = h[2] >> 4;
        const int indiceFrequence = (h[2] >> 2) & 3;
        const bool entete = h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && version != 1 && couche != 4 && debit != 0
                            && debit != 15 && indiceFrequence != 3;
        const int f0 = entete ? Frequences[indiceFrequence] >> (version == 3 ? 0 : version == 2 ? 1 : 2) : 0;
        // Before the first frame, a mismatch moves the search on by one byte, up to the limit.
        // After it, a bad header or another sample rate ends the count, because samples of
        // different rates cannot be added into one duration.
        if (!entete || (frequence != 0 && f0 != frequence)) {
            if (trames > 0)
                break; // the frames end: a closing tag, or what follows them
            if (++pos > recherche)
                return 0;
            continue;
        }
        const bool mpeg1 = version == 3;
        const int kbits = Debits[mpeg1 ? 0 : 1][couche - 1][debit - 1];
        const int remplissage = (h[2] >> 1) & 1;
        const int parTrame = couche == 1 ? 384 : (couche == 3 && !mpeg1) ? 576 : 1152;
        // For MPEG-1 layer 3 at 128 kbit/s and 44100 Hz, 1152 / 8 * 128 * 1000 / 44100 gives 417
        // bytes, or 418 with padding. Layer 1 counts in slots of 4 bytes, so its padding is
        // multiplied too.
        const qint64 longueur = couche == 1 ? (12LL * kbits * 1000 / f0 + remplissage) * 4
                                            : qint64(parTrame) / 8 * kbits * 1000 / f0 + remplissage;
        if (longueur < 4)
            break;
        // The encoder's header frame ("Xing", "Info") holds no sound.
        bool enTete = false;
        if (trames == 0 && couche == 3) {
            const bool mono = (h[3] >> 6) == 3;
            // The marker sits after the 4 header bytes and the side information, whose size
            // depends on version and channels: 36 bytes into an MPEG-1 stereo frame, 21 into a
            // mono one.
            const qint64 ici = pos + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
            // The bound is tested first so that memcmp never reads past the mapped file.
            enTete = ici + 4 <= n && (std::memcmp(d + ici, "Xing", 4) == 0 || std::memcmp(d + ici, "Info", 4) == 0);
        }
        if (!enTete)
            echantillons += parTrame;
        frequence = f0;
        ++trames;
        pos += longueur;
    }
    // One lone match may be chance bytes, so at least two frames are required. 1000 frames of 1152
    // samples at 44100 Hz give 1152000 * 1000 / 44100 = 26122 ms.
    return trames > 1 && frequence > 0 ? echantillons * 1000 / frequence : 0;
}

QString MessageIdentifiants(const QString &adresse)
{
    return QStringLiteral("L'adresse « %1 » contient un nom d'utilisateur ou un mot de passe : elle n'est pas lue.")
        .arg(Web::AdresseSansIdentifiants(adresse.trimmed()));
}

QString MessageSansOutilFlux(const QString &lien)
{
    return QStringLiteral("Le lien « %1 » ne peut pas être lu par le lecteur, et l'outil « yt-dlp », qui donne la vidéo "
                          "des liens du site de vidéos, n'est pas installé (paquet « yt-dlp »).")
        .arg(Web::AdresseSansIdentifiants(lien.trimmed()));
}

QString MessageEchecOutilFlux(const QString &lien, const QString &raison)
{
    return QStringLiteral("Le lien « %1 » ne peut pas être lu : l'outil « yt-dlp » n'en a pas donné la vidéo (%2).")
        .arg(Web::AdresseSansIdentifiants(lien.trimmed()), raison);
}

QString RaisonEchecOutilFlux(const QString &sortieErreur)
{
    // The tool's last error line tells what failed; its words are matched, never shown.
    const QStringList lignes = sortieErreur.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString erreur;
    // Read from the end, so the last "ERROR:" line wins. Without one, `erreur` stays empty, no
    // test below matches and the general reason is returned.
    for (auto l = lignes.crbegin(); l != lignes.crend() && erreur.isEmpty(); ++l)
        if (l->trimmed().startsWith(QLatin1String("ERROR:")))
            erreur = l->trimmed();
    const auto dit = [&erreur](const char *mots) { return erreur.contains(QLatin1String(mots), Qt::CaseInsensitive); };
    // The HTTP status is tested before the word matches: "HTTP Error 404" gives the page not
    // found, "HTTP Error 503" is quoted with its number.
    const QRegularExpression http(QStringLiteral("HTTP Error (\\d{3})"));
    if (const QRegularExpressionMatch m = http.match(erreur); m.hasMatch()) {
        const int statut = m.captured(1).toInt();
        if (statut == 404 || statut == 410)
            return QStringLiteral("la page est introuvable");
        return QStringLiteral("le serveur a répondu par l'erreur HTTP %1").arg(statut);
    }
    if (dit("timed out") || dit("timeout"))
        return QStringLiteral("le serveur n'a pas répondu à temps");
    if (dit("Connection refused"))
        return QStringLiteral("le serveur a refusé la connexion");
    if (dit("Name or service not known") || dit("name resolution") || dit("getaddrinfo") || dit("Errno -2")
        || dit("Errno -3"))
        return QStringLiteral("le serveur est introuvable");
    if (dit("Unsupported URL") || dit("No video") || dit("format is not available") || dit("no suitable")
        || dit("does not contain"))
        return QStringLiteral("la page ne contient aucune vidéo");
    return QStringLiteral("il n'a donné aucune adresse de vidéo");
}

bool JoueSon(const QString &wavPath, bool attendre)
{
    if (!RefusFichier(wavPath).isEmpty() || !PeripheriqueAudioPresent())
        return false;
    QSoundEffect *son = effet();
    if (!son)
        return false;
    son->stop();
    son->setSource(QUrl::fromLocalFile(QFileInfo(wavPath).absoluteFilePath()));
    son->setLoopCount(1);
    son->play();
    // Loading may still be under way here, so without `attendre` true means only that no error is
    // known yet.
    if (son->status() == QSoundEffect::Error)
        return false;
    if (!attendre)
        return true;

    // Loading counts as unfinished: the sound is not playing yet at that point, and would
    // otherwise look ended before it began.
    const auto fini = [son] {
        return son->status() == QSoundEffect::Error
               || (!son->isPlaying() && son->status() != QSoundEffect::Loading);
    };
    // Tested before waiting, because a sound already over would send no further signal to quit the
    // loop.
    if (!fini()) {
        const bool expire = Systeme::Attends(DureeMaxSonMs, [&](QEventLoop &loop) {
            const auto verifie = [&loop, fini] {
                if (fini())
                    loop.quit();
            };
            // Both signals are needed: a normal end changes the playing state, while a failed load
            // may change only the status. The loop is the context object, so the connections go
            // with it.
            QObject::connect(son, &QSoundEffect::playingChanged, &loop, verifie);
            QObject::connect(son, &QSoundEffect::statusChanged, &loop, verifie);
        });
        if (expire)
            son->stop();
    }
    return son->status() != QSoundEffect::Error;
}

} // namespace Media

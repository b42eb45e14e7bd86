#include "Media.h"

#include "Systeme.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace Media {

namespace {

// The one sound effect of the program, as the system's simple sound call had one: a new
// sound replaces the one playing. Owned by the application object.
QSoundEffect *effet()
{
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
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("Fichier introuvable : %1").arg(QDir::toNativeSeparators(path));
    return {};
}

bool EstAdresseDistante(const QString &adresse)
{
    const QUrl u(adresse.trimmed(), QUrl::StrictMode);
    // A scheme of one letter is a Windows drive.
    return u.isValid() && u.scheme().size() > 1 && !u.isLocalFile();
}

QString MessageIllisible(const QString &path)
{
    if (EstAdresseDistante(path))
        return QStringLiteral("L'adresse « %1 » ne peut pas être lue : elle ne répond pas, ou le lecteur n'a pas de "
                              "module pour ce qu'elle donne.")
            .arg(path.trimmed());
    return QStringLiteral("Le fichier « %1 » ne peut pas être lu : il est abîmé, ou son format n'est pas de ceux que "
                          "le programme sait lire.")
        .arg(QDir::toNativeSeparators(path));
}

QString MessageSansOutilFlux(const QString &lien)
{
    return QStringLiteral("Le lien « %1 » ne peut pas être lu par le lecteur, et l'outil « yt-dlp », qui donne la vidéo "
                          "des liens du site de vidéos, n'est pas installé (paquet « yt-dlp »).")
        .arg(lien.trimmed());
}

QString MessageEchecOutilFlux(const QString &lien, const QString &raison)
{
    return QStringLiteral("Le lien « %1 » ne peut pas être lu : l'outil « yt-dlp » n'en a pas donné la vidéo (%2).")
        .arg(lien.trimmed(), raison);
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
    if (son->status() == QSoundEffect::Error)
        return false;
    if (!attendre)
        return true;

    const auto fini = [son] {
        return son->status() == QSoundEffect::Error
               || (!son->isPlaying() && son->status() != QSoundEffect::Loading);
    };
    if (!fini()) {
        const bool expire = Systeme::Attends(DureeMaxSonMs, [&](QEventLoop &loop) {
            const auto verifie = [&loop, fini] {
                if (fini())
                    loop.quit();
            };
            QObject::connect(son, &QSoundEffect::playingChanged, &loop, verifie);
            QObject::connect(son, &QSoundEffect::statusChanged, &loop, verifie);
        });
        if (expire)
            son->stop();
    }
    return son->status() != QSoundEffect::Error;
}

} // namespace Media

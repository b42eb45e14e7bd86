#include "Media.h"

#include "Systeme.h"
#include "Web.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QRegularExpression>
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
            .arg(Web::AdresseSansIdentifiants(path.trimmed()));
    return QStringLiteral("Le fichier « %1 » ne peut pas être lu : il est abîmé, ou son format n'est pas de ceux que "
                          "le programme sait lire.")
        .arg(QDir::toNativeSeparators(path));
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
    for (auto l = lignes.crbegin(); l != lignes.crend() && erreur.isEmpty(); ++l)
        if (l->trimmed().startsWith(QLatin1String("ERROR:")))
            erreur = l->trimmed();
    const auto dit = [&erreur](const char *mots) { return erreur.contains(QLatin1String(mots), Qt::CaseInsensitive); };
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

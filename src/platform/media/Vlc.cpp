/*
 * Creates the one libVLC instance of the program on first demand, and keeps a playlist script up
 * to date in the user's VLC folder. Instance() takes its arguments from OptionsInstance(), which
 * adapts them to the audio devices, the display and the sound font found at that moment. The
 * application object then owns the holder that releases the reference.
 */
#include "Vlc.h"

#include "Media.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>

#include <vlc/vlc.h>

#include <vector>

namespace Media {

namespace {

// Holds the program's reference to the instance; each player holds its own too.
class Porteur : public QObject
{
public:
    explicit Porteur(libvlc_instance_t *instance, QObject *parent) : QObject(parent), m_instance(instance) {}
    ~Porteur() override
    {
        if (m_instance)
            libvlc_release(m_instance);
    }
    libvlc_instance_t *instance() const { return m_instance; }

private:
    libvlc_instance_t *m_instance;
};

bool SurX11()
{
    // An application without a GUI fails the cast and counts as not on X11, so it gets the dummy
    // video output.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

QString PoliceSonore()
{
    const QString choisie = qEnvironmentVariable("CINARIA_SOUNDFONT");
    // A chosen font that does not exist gives the empty text, with no fallback to the system's
    // fonts.
    if (!choisie.isEmpty())
        return QFileInfo(choisie).isFile() ? choisie : QString();
    const QDir dossier(QStringLiteral("/usr/share/sounds/sf2"));
    // The larger General MIDI fonts first: they sound better.
    for (const char *nom : {"FluidR3_GM.sf2", "TimGM6mb.sf2"})
        if (QFileInfo(dossier.filePath(QString::fromLatin1(nom))).isFile())
            return dossier.filePath(QString::fromLatin1(nom));
    // Sorted by name, so the same folder gives the same font each time.
    const QStringList autres = dossier.entryList({QStringLiteral("*.sf2")}, QDir::Files, QDir::Name);
    return autres.isEmpty() ? QString() : dossier.filePath(autres.first());
}

QStringList OptionsInstance()
{
    QStringList o{QStringLiteral("--quiet"), QStringLiteral("--no-video-title-show"), QStringLiteral("--no-stats"),
                  QStringLiteral("--no-snapshot-preview"), QStringLiteral("--no-metadata-network-access"),
                  // The pictures go through XCB only: Xlib is not made thread-safe by the program.
                  QStringLiteral("--no-xlib")};
    if (!PeripheriqueAudioPresent())
        o << QStringLiteral("--aout=dummy");
    if (!SurX11())
        o << QStringLiteral("--vout=dummy");
    if (const QString police = PoliceSonore(); !police.isEmpty())
        o << QStringLiteral("--soundfont=") + police;
    return o;
}

libvlc_instance_t *Instance()
{
    static QPointer<Porteur> porteur;
    static bool essaye = false;
    if (porteur)
        return porteur->instance();
    // Creation is tried once: after a failure, or once the holder is destroyed, the result stays
    // null. A call made before the application exists does not use up the attempt.
    if (essaye || !QCoreApplication::instance())
        return nullptr;
    essaye = true;
    const QStringList options = OptionsInstance();
    std::vector<QByteArray> textes;
    std::vector<const char *> arguments;
    // `textes` owns the bytes that `arguments` points into, so it must stay alive and unchanged
    // until libvlc_new() returns.
    for (const QString &option : options)
        textes.push_back(option.toUtf8());
    for (const QByteArray &t : textes)
        arguments.push_back(t.constData());
    libvlc_instance_t *instance = libvlc_new(int(arguments.size()), arguments.data());
    if (!instance)
        return nullptr;
    libvlc_set_user_agent(instance, "Cinaria Velta", "Cinaria Velta");
    porteur = new Porteur(instance, QCoreApplication::instance());
    return instance;
}

QString DossierScriptsListes()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("vlc/lua/playlist"));
}

IssueScript MetAJourScript(const QString &source)
{
    const QFileInfo depart(source);
    if (!depart.isFile())
        return IssueScript::SansSource;
    const QDir dossier(DossierScriptsListes());
    const QString cible = dossier.filePath(depart.fileName());
    const QFileInfo arrivee(cible);
    // Only the sizes are compared, not the contents.
    if (arrivee.isFile() && arrivee.size() == depart.size())
        return IssueScript::DejaAJour;
    // QFile::copy() refuses to overwrite, so the old copy has to go first.
    if (arrivee.exists())
        QFile::remove(cible);
    if (!dossier.mkpath(QStringLiteral(".")) || !QFile::copy(source, cible))
        return IssueScript::Echec;
    // A new QFileInfo is needed, as `arrivee` may have cached the state before the copy. The size
    // test turns a short copy into Echec.
    const QFileInfo copie(cible);
    return copie.isFile() && copie.size() == depart.size() ? IssueScript::MisAJour : IssueScript::Echec;
}

} // namespace Media

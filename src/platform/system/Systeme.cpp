#include "Systeme.h"

#include "Dialogues.h"
#include "NomsFichiers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace Systeme {

namespace {

// Players that take a list of files on their command line, the most common first.
const QStringList LecteursMedia = {
    QStringLiteral("vlc"),      QStringLiteral("celluloid"), QStringLiteral("totem"),
    QStringLiteral("mpv"),      QStringLiteral("smplayer"),  QStringLiteral("parole"),
    QStringLiteral("audacious"),
};

QString racineCinaria()
{
    return qEnvironmentVariable("CINARIA_HOME");
}

// A user folder under CINARIA_HOME, made when missing.
QString sousRacine(const QString &nom)
{
    const QString chemin = QDir::cleanPath(racineCinaria() + QLatin1Char('/') + nom);
    QDir().mkpath(chemin);
    return chemin;
}

QString sansSeparateurFinal(const QString &chemin)
{
    return chemin.isEmpty() ? chemin : QDir::cleanPath(chemin);
}

// An input event held by a wait: made again when it is given back.
using Fabrique = std::function<std::unique_ptr<QEvent>()>;

// A held event on its way back to its target.
class Enveloppe : public QEvent
{
public:
    static QEvent::Type genre()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    explicit Enveloppe(Fabrique f) : QEvent(genre()), fabrique(std::move(f)) {}
    Fabrique fabrique;
};

QWindow *fenetreDe(QObject *cible)
{
    if (!cible)
        return nullptr;
    if (cible->isWindowType())
        return static_cast<QWindow *>(cible);
    if (cible->isWidgetType())
        return static_cast<QWidget *>(cible)->window()->windowHandle();
    return nullptr;
}

// Gives one held event to its target (its parent) the way the platform gives input: not to a
// window hidden since, nor to one a modal window blocks.
class Rejeu : public QObject
{
public:
    explicit Rejeu(QObject *cible) : QObject(cible) {}

    bool event(QEvent *e) override
    {
        if (e->type() != Enveloppe::genre())
            return QObject::event(e);
        const Fabrique fabrique = std::move(static_cast<Enveloppe *>(e)->fabrique);
        deleteLater();
        QWindow *fenetre = fenetreDe(parent());
        if (!fabrique || !fenetre || !fenetre->isVisible())
            return true;
        const QWindow *modale = QGuiApplication::modalWindow();
        if (modale && modale != fenetre && !modale->isAncestorOf(fenetre))
            return true;
        if (const std::unique_ptr<QEvent> evenement = fabrique())
            QCoreApplication::sendEvent(parent(), evenement.get());
        return true;
    }
};

bool estSaisie(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// How to make an input event again as it is now. A pointer event's point belongs to its
// device, which moves it on with the next event: the mouse and the wheel are kept field by
// field and made anew just before they are given back. Touch and tablet input is not kept.
Fabrique copie(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *m = static_cast<const QMouseEvent *>(e);
        return [type = m->type(), local = m->position(), scene = m->scenePosition(), global = m->globalPosition(),
                bouton = m->button(), boutons = m->buttons(), touches = m->modifiers(),
                appareil = QPointer<const QPointingDevice>(m->pointingDevice()), temps = m->timestamp()]()
                   -> std::unique_ptr<QEvent> {
            auto c = std::make_unique<QMouseEvent>(type, local, scene, global, bouton, boutons, touches,
                                                   appareil ? appareil.data() : QPointingDevice::primaryPointingDevice());
            c->setTimestamp(temps);
            return c;
        };
    }
    case QEvent::Wheel: {
        const auto *w = static_cast<const QWheelEvent *>(e);
        return [local = w->position(), global = w->globalPosition(), pixels = w->pixelDelta(), angle = w->angleDelta(),
                boutons = w->buttons(), touches = w->modifiers(), phase = w->phase(), inverse = w->inverted(),
                source = w->source(), appareil = QPointer<const QPointingDevice>(w->pointingDevice()),
                temps = w->timestamp()]() -> std::unique_ptr<QEvent> {
            auto c = std::make_unique<QWheelEvent>(local, global, pixels, angle, boutons, touches, phase, inverse, source,
                                                   appareil ? appareil.data() : QPointingDevice::primaryPointingDevice());
            c->setTimestamp(temps);
            return c;
        };
    }
    default:
        if (e->isPointerEvent())
            return {};
        return [garde = std::shared_ptr<QEvent>(e->clone())]() { return std::unique_ptr<QEvent>(garde->clone()); };
    }
}

} // namespace

// Holds input while a wait runs, in the wait's own loop only (a modal window opened over the
// wait gets its input): what the platform lets through is kept with a copy and given back in
// its order when the wait ends, as are the held events given back by an earlier wait that
// reach this one. Only a wait that watches a closing lets the platform's input through.
class Retenue : public QObject
{
public:
    Retenue(QEventLoop &boucle, Fermeture *fermeture)
        : m_boucle(boucle), m_fermeture(fermeture), m_saisieLibre(fermeture != nullptr),
          m_niveau(QThread::currentThread()->loopLevel() + 1)
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installEventFilter(this);
    }
    ~Retenue() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeEventFilter(this);
        for (auto &[cible, fabrique] : m_retenus)
            if (cible)
                QCoreApplication::postEvent(new Rejeu(cible), new Enveloppe(std::move(fabrique)));
    }
    Retenue(const Retenue &) = delete;
    Retenue &operator=(const Retenue &) = delete;

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (QThread::currentThread()->loopLevel() != m_niveau)
            return false;
        if (e->type() == Enveloppe::genre()) {
            m_retenus.emplace_back(cible->parent(), std::move(static_cast<Enveloppe *>(e)->fabrique));
            cible->deleteLater();
            return true;
        }
        if (!m_saisieLibre || !estSaisie(e->type())
            || !(cible->isWindowType() || (cible->isWidgetType() && e->spontaneous())))
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            // No shortcut fires: the key goes to its window, and waits there.
            e->accept();
            return true;
        }
        if (m_fermeture)
            examine(cible, e);
        if (Fabrique fabrique = copie(e))
            m_retenus.emplace_back(cible, std::move(fabrique));
        if (m_fermeture && m_fermeture->m_demandee)
            m_boucle.quit();
        return true;
    }

private:
    // A click on a closing control (press and release over it), or the window manager's close.
    void examine(QObject *cible, QEvent *e)
    {
        QWidget *fenetre = m_fermeture->fenetre();
        if (!fenetre)
            return;
        auto *widget = cible->isWidgetType() ? static_cast<QWidget *>(cible) : nullptr;
        if (cible != fenetre->windowHandle() && widget != fenetre && !(widget && fenetre->isAncestorOf(widget)))
            return;
        if (e->type() == QEvent::Close) {
            m_fermeture->m_demandee = true;
            return;
        }
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
            return;
        const auto *souris = static_cast<const QMouseEvent *>(e);
        if (souris->button() != Qt::LeftButton)
            return;
        const QPoint position = widget ? widget->mapTo(fenetre, souris->position().toPoint()) : souris->position().toPoint();
        const bool dessus = m_fermeture->surControle(position);
        if (e->type() == QEvent::MouseButtonPress)
            m_fermeture->m_appui = dessus;
        else if (std::exchange(m_fermeture->m_appui, false) && dessus)
            m_fermeture->m_demandee = true;
    }

    QEventLoop &m_boucle;
    QPointer<Fermeture> m_fermeture;
    const bool m_saisieLibre; // the loop lets the platform's input through: it is held here
    const int m_niveau;
    std::vector<std::pair<QPointer<QObject>, Fabrique>> m_retenus;
};

Fermeture::Fermeture(QWidget *fenetre, const QList<QWidget *> &controles) : QObject(fenetre)
{
    for (QWidget *c : controles)
        if (c)
            m_controles << c;
    fenetre->installEventFilter(this);
}

QWidget *Fermeture::fenetre() const
{
    return qobject_cast<QWidget *>(parent());
}

bool Fermeture::surControle(const QPoint &position) const
{
    const QWidget *fenetre = this->fenetre();
    const QWidget *dessous = fenetre ? fenetre->childAt(position) : nullptr;
    if (!dessous)
        return false;
    for (const QPointer<QWidget> &c : m_controles)
        if (c && c->isVisible() && c->isEnabled() && (dessous == c || c->isAncestorOf(dessous)))
            return true;
    return false;
}

bool Fermeture::eventFilter(QObject *objet, QEvent *evenement)
{
    // A window shown again starts afresh (not the platform's own showing of it, which may come
    // while the closing is on its way).
    if (objet == parent() && evenement->type() == QEvent::Show && !evenement->spontaneous()) {
        m_demandee = false;
        m_appui = false;
    }
    return false;
}

bool Attends(int timeoutMs, const std::function<void(QEventLoop &)> &branche)
{
    return Attends(timeoutMs, branche, nullptr);
}

bool Attends(int timeoutMs, const std::function<void(QEventLoop &)> &branche, Fermeture *fermeture)
{
    if (fermeture && fermeture->demandee())
        return false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool expire = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        expire = true;
        loop.quit();
    });
    branche(loop);
    timer.start(qMax(0, timeoutMs));
    const Retenue retenue(loop, fermeture);
    // Without a closing to watch, the platform holds the input itself.
    loop.exec(fermeture ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return expire;
}

namespace {

// What the desktop's opener made of a hand-off.
struct Remise
{
    bool lance = false; // an opener was found and started
    bool fini = false;  // it ended within the bound
    int code = -1;      // its exit code when it ended
};

// A child left running past the bound is reaped once it ends, so that it leaves no zombie.
void RecueilleApres(pid_t pid)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    auto *minuterie = new QTimer(application);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, pid] {
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            minuterie->deleteLater();
    });
    minuterie->start(1000);
}

// Runs the desktop's opener on one argument, its input from /dev/null, and waits for its end
// within DelaiOuvreurMs. It is spawned rather than run through QProcess, which would stop it
// with the program: a program the opener runs in the foreground outlives the hand-off.
Remise LanceOuvreur(const QString &argument)
{
    Remise r;
    const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (ouvreur.isEmpty())
        return r;
    const QByteArray programme = QFile::encodeName(ouvreur);
    const QByteArray valeur = QFile::encodeName(argument);
    char *arguments[] = {const_cast<char *>(programme.constData()), const_cast<char *>(valeur.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return r;
    r.lance = true;
    int statut = 0;
    const auto termine = [&] { return ::waitpid(pid, &statut, WNOHANG) == pid; };
    r.fini = termine();
    if (!r.fini) {
        QTimer sondage;
        sondage.setInterval(20);
        Attends(DelaiOuvreurMs, [&](QEventLoop &boucle) {
            QObject::connect(&sondage, &QTimer::timeout, &boucle, [&] {
                if (termine()) {
                    r.fini = true;
                    boucle.quit();
                }
            });
            sondage.start();
        });
    }
    if (!r.fini) {
        RecueilleApres(pid);
        return r;
    }
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return r;
}

// Why a hand-off failed, from the opener's exit codes (xdg-open: 2 no such file, 3 no
// program for it, 4 the program failed).
QString RaisonEchec(const Remise &r)
{
    if (!r.lance)
        return QStringLiteral("Aucun programme d'ouverture n'est installé sur ce bureau "
                              "(xdg-open, du paquet xdg-utils).");
    switch (r.code) {
    case 2:
        return QStringLiteral("Le bureau ne le trouve pas.");
    case 3:
        return QStringLiteral("Aucun programme de ce bureau n'est prévu pour l'ouvrir.");
    default:
        return QStringLiteral("Le programme qui devait l'ouvrir a échoué (code %1).").arg(r.code);
    }
}

void DitEchec(const QString &texte)
{
    Dialogues::MsgBox(texte, Dialogues::vbExclamation, QStringLiteral("Ouverture impossible"));
}

bool Remet(const QString &argument, const std::function<QString(const QString &raison)> &message)
{
    const Remise r = LanceOuvreur(argument);
    if (r.lance && (!r.fini || r.code == 0))
        return true;
    DitEchec(message(RaisonEchec(r)));
    return false;
}

QString Natif(const QString &chemin)
{
    return QDir::toNativeSeparators(QDir::cleanPath(chemin));
}

} // namespace

namespace {
std::function<void()> &finImmediate()
{
    static std::function<void()> fin;
    return fin;
}
} // namespace

void FinImmediate()
{
    if (const auto &fin = finImmediate()) {
        fin();
        return;
    }
    ::_exit(0);
}

void RemplaceFinImmediate(std::function<void()> fin)
{
    finImmediate() = std::move(fin);
}

bool OuvreUrl(const QString &url)
{
    const QUrl u(url, QUrl::TolerantMode);
    if (!u.isValid() || u.isEmpty() || u.isRelative()) {
        DitEchec(QStringLiteral("L'adresse suivante n'est pas valable et ne peut pas être ouverte :\n") + url);
        return false;
    }
    if (u.isLocalFile())
        return OuvreFichier(u.toLocalFile());
    if (u.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        const QString destinataire = u.path();
        return Remet(QString::fromLatin1(u.toEncoded()), [&](const QString &raison) {
            return QStringLiteral("Le message à ") + destinataire
                   + QStringLiteral(" n'a pas pu être préparé dans le logiciel de messagerie.\n\n") + raison;
        });
    }
    return Remet(QString::fromLatin1(u.toEncoded()), [&](const QString &raison) {
        return QStringLiteral("L'adresse suivante n'a pas pu être ouverte :\n") + u.toDisplayString() + QStringLiteral("\n\n")
               + raison;
    });
}

bool OuvreFichier(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        DitEchec(QStringLiteral("Le fichier suivant est introuvable et ne peut pas être ouvert :\n") + Natif(path));
        return false;
    }
    return Remet(fi.absoluteFilePath(), [&](const QString &raison) {
        return QStringLiteral("Le fichier « ") + fi.fileName() + QStringLiteral(" » n'a pas pu être ouvert.\n\n") + raison
               + QStringLiteral("\n\nIl se trouve dans le dossier :\n") + Natif(fi.absolutePath());
    });
}

bool OuvreDossier(const QString &dossier)
{
    const QFileInfo fi(dossier);
    if (!fi.isDir()) {
        DitEchec(QStringLiteral("Le dossier suivant est introuvable et ne peut pas être ouvert :\n") + Natif(dossier));
        return false;
    }
    return Remet(fi.absoluteFilePath(), [&](const QString &raison) {
        return QStringLiteral("Le dossier suivant n'a pas pu être ouvert :\n") + Natif(fi.absoluteFilePath())
               + QStringLiteral("\n\n") + raison;
    });
}

bool MontreDansGestionnaire(const QString &chemin)
{
    const QFileInfo fi(chemin);
    if (!fi.exists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage appel = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        appel << QStringList{QUrl::fromLocalFile(fi.absoluteFilePath()).toString()} << QString();
        // A bounded wait: a file manager that does not answer leaves the folder view below.
        const QDBusMessage reponse = bus.call(appel, QDBus::Block, 3000);
        if (reponse.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return OuvreDossier(fi.absolutePath());
}

namespace {

// Whether `dossier` is the "files" folder of a freedesktop trash: the home's, or a volume's
// ".Trash/<uid>" or ".Trash-<uid>".
bool DossierDeCorbeille(const QString &dossier, const QString &corbeilleMaison)
{
    const QFileInfo files(dossier);
    if (files.fileName() != QLatin1String("files"))
        return false;
    const QFileInfo racine(files.absolutePath());
    if (QDir::cleanPath(racine.absoluteFilePath()) == QDir::cleanPath(corbeilleMaison))
        return true;
    const QString uid = QString::number(::getuid());
    return racine.fileName() == QLatin1String(".Trash-") + uid
        || (racine.fileName() == uid && QFileInfo(racine.absolutePath()).fileName() == QLatin1String(".Trash"));
}

} // namespace

// The freedesktop trash of the home, its folders made when missing; a file that cannot go
// there stays where it was and the answer says why.
Resultat VersCorbeille(const QString &path)
{
    Resultat r;
    const QFileInfo source(path);
    if (!source.exists() && !source.isSymLink()) {
        r.erreur = QStringLiteral("Fichier introuvable : %1").arg(QDir::toNativeSeparators(path));
        return r;
    }
    const auto refus = [&](const QString &raison) {
        r.ok = false;
        r.erreur = QStringLiteral("Impossible de placer %1 dans la corbeille : %2").arg(QDir::toNativeSeparators(path), raison);
        return r;
    };
    // The home's trash is made when missing (Qt makes only its last folder, and with no
    // "~/.local/share" it would put the file in "files" of the working folder).
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (donnees.isEmpty())
        return refus(QStringLiteral("la corbeille du bureau est introuvable."));
    const QString corbeille = donnees + QStringLiteral("/Trash");
    const bool existait = QFileInfo(corbeille).isDir();
    if (!QDir().mkpath(corbeille + QStringLiteral("/files")) || !QDir().mkpath(corbeille + QStringLiteral("/info")))
        return refus(QStringLiteral("le dossier « %1 » ne peut pas être créé.").arg(QDir::toNativeSeparators(corbeille)));
    if (!existait)
        QFile::setPermissions(corbeille, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile f(path);
    if (!f.moveToTrash())
        return refus(f.errorString());
    // Anywhere else than a trash, the file goes back where it was.
    const QFileInfo arrivee(f.fileName());
    if (!DossierDeCorbeille(arrivee.absolutePath(), corbeille)) {
        const QString info = QFileInfo(arrivee.absolutePath()).absolutePath() + QStringLiteral("/info/")
                             + arrivee.fileName() + QStringLiteral(".trashinfo");
        if (QFile::rename(arrivee.absoluteFilePath(), source.absoluteFilePath())) {
            QFile::remove(info);
            QDir().rmdir(QFileInfo(info).absolutePath());
            QDir().rmdir(arrivee.absolutePath());
        }
        return refus(QStringLiteral("la corbeille du bureau est introuvable."));
    }
    r.ok = true;
    return r;
}

QString NomFichierPropre(const QString &texte, const QString &defaut)
{
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    QString nom;
    nom.reserve(texte.size());
    for (const QChar c : texte)
        nom += (c.isPrint() && !interdits.contains(c)) ? c : QLatin1Char(' ');
    nom = nom.simplified();
    QString fin = QStringLiteral(". ");
    if (nom.size() > LongueurNomFichier) {
        // Cut at the last blank, unless that would leave less than half of the name.
        const qsizetype blanc = nom.lastIndexOf(QLatin1Char(' '), LongueurNomFichier);
        nom.truncate(blanc >= LongueurNomFichier / 2 ? blanc : LongueurNomFichier);
        fin += QStringLiteral(",;-");
    }
    while (!nom.isEmpty() && (nom.front() == QLatin1Char('.') || nom.front() == QLatin1Char(' ')))
        nom.remove(0, 1);
    while (!nom.isEmpty() && fin.contains(nom.back()))
        nom.chop(1);
    return nom.isEmpty() ? defaut : nom;
}

QString CheminLibre(const QString &chemin)
{
    const QFileInfo fi(chemin);
    if (!fi.exists() && !fi.isSymLink())
        return chemin;
    const QString base = fi.completeBaseName();
    const QString extension = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    const QDir dossier = fi.absoluteDir();
    for (int n = 2;; ++n) {
        const QString essai = dossier.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension));
        const QFileInfo e(essai);
        if (!e.exists() && !e.isSymLink())
            return essai;
    }
}

QString DossierDocuments()
{
    if (!racineCinaria().isEmpty())
        return sousRacine(QStringLiteral("Documents"));
    return sansSeparateurFinal(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString DossierDocumentsPartages()
{
    if (!racineCinaria().isEmpty())
        return sousRacine(QStringLiteral("Public"));
    const QString publicShare =
        QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    // Desktops without a public folder: the shared data lives with the user's documents.
    return publicShare.isEmpty() ? DossierDocuments() : sansSeparateurFinal(publicShare);
}

QString DossierConfig()
{
    if (!racineCinaria().isEmpty())
        return sousRacine(QString());
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Ovrin"));
}

QString DossierTemp()
{
    static const std::unique_ptr<QTemporaryDir> dossier = [] {
        auto d = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                 + QStringLiteral("/cinaria-velta-XXXXXX"));
        if (!d->isValid())
            qWarning("Systeme: no private temporary folder: %s", qPrintable(d->errorString()));
        return d;
    }();
    return dossier->isValid() ? dossier->path() : QString();
}

QString DossierCache()
{
    if (!racineCinaria().isEmpty())
        return sousRacine(QStringLiteral("Cache"));
    const QString chemin = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                           + QStringLiteral("/cinaria-velta"));
    QDir().mkpath(chemin);
    return chemin;
}

QString DossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

QString DossierLib()
{
    const QString lib = qEnvironmentVariable("CINARIA_LIB");
    if (!lib.isEmpty())
        return sansSeparateurFinal(lib);
    return DossierProgramme() + QStringLiteral("/lib");
}

InstanceUnique::InstanceUnique(const QString &nom)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    m_verrou = std::make_unique<QLockFile>(dossier + QLatin1Char('/') + nom + QStringLiteral(".lock"));
    // Only a dead owner makes a lock stale, never its age: a program may run for days.
    m_verrou->setStaleLockTime(0);
    m_acquise = m_verrou->tryLock(0);
}

InstanceUnique::~InstanceUnique()
{
    if (m_acquise)
        m_verrou->unlock();
}

QString InstanceUnique::fichier() const
{
    return m_verrou->fileName();
}

namespace {
QScreen *ecran()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}
} // namespace

int LargeurEcran()
{
    const QScreen *s = ecran();
    return s ? s->size().width() : 0;
}

int HauteurEcran()
{
    const QScreen *s = ecran();
    return s ? s->size().height() : 0;
}

int PixelsParPouce()
{
    const QScreen *s = ecran();
    return s ? qRound(s->logicalDotsPerInch()) : 0;
}

void RendMemoireLibre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void RendMemoireLibreBientot()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The pending hand-back is a timer of the application's own: found there, not held aside.
    const QString nom = QStringLiteral("cvRendMemoireLibre");
    auto *attente = app->findChild<QTimer *>(nom, Qt::FindDirectChildrenOnly);
    if (!attente) {
        attente = new QTimer(app);
        attente->setObjectName(nom);
        attente->setSingleShot(true);
        attente->setInterval(0);
        QObject::connect(attente, &QTimer::timeout, app, [] { RendMemoireLibre(); });
    }
    if (!attente->isActive())
        attente->start();
}

bool CopieFichier(const QString &source, const QString &cible)
{
#if defined(__linux__)
    const int de = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (de >= 0) {
        struct stat etat = {};
        const int vers = ::fstat(de, &etat) == 0
                             ? ::open(QFile::encodeName(cible).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, etat.st_mode & 07777)
                             : -1;
        if (vers < 0) {
            ::close(de);
            return false;
        }
        off_t reste = etat.st_size;
        bool bon = true;
        while (reste > 0) {
            const ssize_t n = ::copy_file_range(de, nullptr, vers, nullptr, size_t(reste), 0);
            if (n <= 0) {
                bon = false;
                break;
            }
            reste -= n;
        }
        const bool copie = bon && reste == 0;
        const bool ferme = ::close(vers) == 0;
        ::close(de);
        if (copie && ferme)
            return true;
        // A file system that does not copy by itself: the copy through memory.
        QFile::remove(cible);
    }
#endif
    return QFile::copy(source, cible);
}

QString NomOrdinateur()
{
    return QSysInfo::machineHostName();
}

QString NomUtilisateur()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    for (const char *var : {"USER", "LOGNAME"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty())
            return v;
    }
    return {};
}

bool LanceProgramme(const QString &programme, const QStringList &arguments,
                    const QString &dossierTravail)
{
    return !programme.isEmpty()
           && QProcess::startDetached(programme, arguments, dossierTravail);
}

Execution ExecuteEtAttend(const QString &programme, const QStringList &arguments, int timeoutMs,
                          const QString &dossierTravail)
{
    Execution e;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!dossierTravail.isEmpty())
        p.setWorkingDirectory(dossierTravail);
    p.start(programme, arguments);
    // A program that cannot be found fails inside start() already.
    bool echec = p.state() == QProcess::NotRunning;
    bool expire = false;
    if (!echec) {
        expire = Attends(timeoutMs, [&](QEventLoop &loop) {
            QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
            QObject::connect(&p, &QProcess::errorOccurred, &loop,
                             [&](QProcess::ProcessError err) {
                                 // A crash comes through finished() as well.
                                 if (err == QProcess::FailedToStart) {
                                     echec = true;
                                     loop.quit();
                                 }
                             });
        });
    }
    e.demarre = !echec;
    if (echec) {
        e.erreur = QStringLiteral("Impossible de lancer le programme %1.")
                       .arg(QDir::toNativeSeparators(programme));
        return e;
    }
    if (expire) {
        p.kill();
        p.waitForFinished(1000);
        e.erreur = QStringLiteral("Le programme %1 ne s'est pas terminé dans le délai imparti.")
                       .arg(QDir::toNativeSeparators(programme));
        return e;
    }
    e.termine = true;
    e.codeSortie = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (p.exitStatus() != QProcess::NormalExit)
        e.erreur = QStringLiteral("Le programme %1 s'est arrêté brutalement.")
                       .arg(QDir::toNativeSeparators(programme));
    return e;
}

bool JoueAvecLecteurSysteme(const QStringList &fichiers)
{
    if (fichiers.isEmpty())
        return false;
    for (const QString &lecteur : LecteursMedia) {
        const QString chemin = QStandardPaths::findExecutable(lecteur);
        if (!chemin.isEmpty())
            return LanceProgramme(chemin, fichiers);
    }
    return OuvreFichier(fichiers.first());
}

QString AdresseMailto(const QString &destinataire, const QString &sujet, const QString &corps)
{
    // Line breaks travel as CR LF in a mail body.
    QString texte = corps;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));

    QString adresse = QStringLiteral("mailto:")
                      + QString::fromLatin1(QUrl::toPercentEncoding(destinataire.trimmed(), "@"));
    QStringList champs;
    if (!sujet.isEmpty())
        champs << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(sujet));
    if (!texte.isEmpty())
        champs << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(texte));
    if (!champs.isEmpty())
        adresse += QLatin1Char('?') + champs.join(QLatin1Char('&'));
    return adresse;
}

bool OuvreCourriel(const QString &destinataire, const QString &sujet, const QString &corps)
{
    return OuvreUrl(AdresseMailto(destinataire, sujet, corps));
}

} // namespace Systeme

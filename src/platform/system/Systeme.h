#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QEventLoop;
class QWidget;

// What the programs ask of the desktop and of the system: opening addresses and files with
// the desktop's programs, the trash, the user's folders, the single-instance lock, the screen,
// the computer and user names, other programs, the mail client.
namespace Systeme {

// The closing of a window asked while it waits. A wait that names it holds the user's input
// back as every wait does, except that a click on one of the window's closing controls (its
// title bar's close, its « Annuler » or « Fermer », when shown and enabled) or the window
// manager's close ends the wait at once; every later wait naming it then ends before it
// starts, until the window is shown again. The input held, the closing click with it, comes
// back in its order once the wait is over: the window closes by its own handler, after the
// work that waited has given up (that work should end without letting events run).
class Fermeture : public QObject
{
public:
    // A child of `fenetre`.
    Fermeture(QWidget *fenetre, const QList<QWidget *> &controles);
    bool demandee() const { return m_demandee; }
    QWidget *fenetre() const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    friend class Retenue;
    // Whether the mouse at `position` (in the window) is over a closing control.
    bool surControle(const QPoint &position) const;
    QList<QPointer<QWidget>> m_controles;
    bool m_demandee = false;
    bool m_appui = false; // a press on a closing control, its release awaited
};

// Runs a local event loop until a signal that `branche` connects to the loop's quit() comes,
// or `timeoutMs` runs out; true when the bound ran out. Start the work before, and check that
// it is not over already: a quit() that comes before the loop runs is lost. The windows keep
// painting; user input waits until the loop ends, so a click cannot start a second operation
// inside the first. With `fermeture`, the closing of its window ends the wait too (false, and
// `fermeture->demandee()`); an asked closing makes it return at once.
bool Attends(int timeoutMs, const std::function<void(QEventLoop &)> &branche);
bool Attends(int timeoutMs, const std::function<void(QEventLoop &)> &branche, Fermeture *fermeture);

// Ends the program at once, as its process: nothing is saved and no window is unloaded.
// A test puts its own end in place (an empty function gives the process's end back).
void FinImmediate();
void RemplaceFinImmediate(std::function<void()> fin);

struct Resultat
{
    bool ok = false;
    QString erreur; // French text, empty when ok
};

// Hand-offs to the desktop: the address, file or folder goes to the desktop's opener
// ("xdg-open", run without a shell). Each says so in French when nothing could open it (no
// opener, no program for the type, a program that failed, a file that is not there): what
// could not be opened and where it lies, in a message box of the dialog facade. True when the
// opener took it. An opener still at work after `DelaiOuvreurMs` (a desktop without an opener
// of its own runs the program in the foreground) has taken it, and is left running.
inline constexpr int DelaiOuvreurMs = 3000;
// Opens an address with the desktop's program for it (browser, mail client ...).
bool OuvreUrl(const QString &url);
// Opens an existing file with the desktop's default program for its type.
bool OuvreFichier(const QString &path);
// Shows a folder in the desktop's file manager.
bool OuvreDossier(const QString &dossier);
// Shows a file selected in the desktop's file manager (the freedesktop FileManager1 service
// over the session bus), or its folder when no file manager answers; false when the file is
// not there.
bool MontreDansGestionnaire(const QString &chemin);
// Moves a file or folder to the desktop's trash.
Resultat VersCorbeille(const QString &path);

// Folders. When the environment variable CINARIA_HOME is set, every user folder lies under it
// (tests, portable use): documents in "Documents", shared documents in "Public", settings in
// the folder itself; they are created on first use there. Paths end without a separator.
QString DossierDocuments();
QString DossierDocumentsPartages();
QString DossierConfig();
// A temporary folder private to this process, made on first use and removed at exit.
QString DossierTemp();
// The user's cache folder of the program ($XDG_CACHE_HOME/cinaria-velta, "Cache" under
// CINARIA_HOME): files fetched again only when old, kept from one run to the next. Made on
// first use.
QString DossierCache();
// The folder of the running executable, and the program's "Lib" folder: `lib` beside the
// executable, or CINARIA_LIB when it is set.
QString DossierProgramme();
QString DossierLib();

// The lock that keeps a program to one instance per user: held from construction until
// destruction. A second holder, in this process or another, is refused; a lock left by a
// crashed process is taken over.
class InstanceUnique
{
public:
    // `nom` names the program ("cinaria-velta", "rarozo-cinaria" ...).
    explicit InstanceUnique(const QString &nom);
    ~InstanceUnique();
    InstanceUnique(const InstanceUnique &) = delete;
    InstanceUnique &operator=(const InstanceUnique &) = delete;

    bool acquise() const { return m_acquise; }
    QString fichier() const;

private:
    std::unique_ptr<QLockFile> m_verrou;
    bool m_acquise = false;
};

// The primary screen, in device-independent pixels, and its logical pixels per inch; 0 when
// the program has no screen.
int LargeurEcran();
int HauteurEcran();
int PixelsParPouce();

// The memory freed since (a long list's, a closed window's) handed back to the system: the
// allocator keeps what it freed for later allocations, the process's resident memory stays
// where its peak was.
void RendMemoireLibre();
// The same once the events queued now have run (a closed window's controls are gone then); a
// hand-back already queued serves for every request made before it runs.
void RendMemoireLibreBientot();

// Copies the file `source` to `cible`, which must not exist yet (as QFile::copy), by the
// system's own copy from file to file: a base of 100,000 films went through the program's
// memory in small blocks for a quarter of a second. The permissions follow. False, and no
// `cible` left, when the copy fails.
bool CopieFichier(const QString &source, const QString &cible);

// The computer's name and the user's login name.
QString NomOrdinateur();
QString NomUtilisateur();

// Starts a program with its arguments (never through a shell), without waiting.
bool LanceProgramme(const QString &programme, const QStringList &arguments,
                    const QString &dossierTravail = {});

struct Execution
{
    bool demarre = false; // the program could be started
    bool termine = false; // it ended within the bound (else it was stopped)
    int codeSortie = -1;
    QString erreur; // French text, empty when it ran and ended
};

// A bound for waiting programs that do not say how long they may take.
inline constexpr int DelaiProgrammeMs = 60000;

// Runs a program with its arguments and waits for its end, at most `timeoutMs`; the windows
// keep painting meanwhile. A program still running at the bound is stopped.
Execution ExecuteEtAttend(const QString &programme, const QStringList &arguments,
                          int timeoutMs = DelaiProgrammeMs, const QString &dossierTravail = {});

// The desktop's media player for a list of files (music of a film): the first player found
// among the usual ones, all files in one call; with none, the desktop's default program for
// the first file. False when nothing could be started.
bool JoueAvecLecteurSysteme(const QStringList &fichiers);

// A "mailto:" address: the recipient, and the subject and body percent-encoded (UTF-8, line
// breaks as CR LF, so "+", "&" and "=" survive).
QString AdresseMailto(const QString &destinataire, const QString &sujet = {},
                      const QString &corps = {});
// Opens the desktop's mail client on a new message.
bool OuvreCourriel(const QString &destinataire, const QString &sujet = {},
                   const QString &corps = {});

} // namespace Systeme

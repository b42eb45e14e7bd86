/*
 * Sends pointer and keyboard input through the X server on a display connection of its own, so
 * that it reaches the tested windows as a user's would, and reads which windows are on the screen.
 * The functions go through x(), which loads the libraries once; without them, or off the xcb
 * platform, the input functions do nothing and pile() returns an empty list. Each input step sends
 * its request with envoie(), then waits in QTest::qWait, which runs the event loop so that the
 * application can handle the event before the next one.
 */
#include "SaisieX.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QTest>
#include <QWidget>

namespace cvtest::saisiex {

namespace {

// The few calls of Xlib and of its test extension, found at run time: the tests build without
// their development files.
struct Bibliotheque
{
    using Ouvre = void *(*)(const char *);
    using Mouvement = int (*)(void *, int, int, int, unsigned long);
    using Bouton = int (*)(void *, unsigned int, int, unsigned long);
    using Touche = int (*)(void *, unsigned int, int, unsigned long);
    using CodeTouche = unsigned char (*)(void *, unsigned long);
    using Synchro = int (*)(void *, int);
    using Racine = unsigned long (*)(void *);
    using Arbre = int (*)(void *, unsigned long, unsigned long *, unsigned long *, unsigned long **, unsigned int *);
    using Nom = int (*)(void *, unsigned long, char **);
    using Libere = int (*)(void *);
    using Attributs = int (*)(void *, unsigned long, void *);
    using Traduit = int (*)(void *, unsigned long, unsigned long, int, int, int *, int *, unsigned long *);

    Bibliotheque()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        // These QLibrary objects are local, but their destructors do not unload the libraries, so
        // the resolved pointers stay valid after the constructor returns.
        QLibrary x11(QStringLiteral("X11"), 6);
        QLibrary xtst(QStringLiteral("Xtst"), 6);
        if (!x11.load() || !xtst.load())
            return;
        auto ouvre = reinterpret_cast<Ouvre>(x11.resolve("XOpenDisplay"));
        code = reinterpret_cast<CodeTouche>(x11.resolve("XKeysymToKeycode"));
        synchro = reinterpret_cast<Synchro>(x11.resolve("XSync"));
        mouvement = reinterpret_cast<Mouvement>(xtst.resolve("XTestFakeMotionEvent"));
        bouton = reinterpret_cast<Bouton>(xtst.resolve("XTestFakeButtonEvent"));
        touche = reinterpret_cast<Touche>(xtst.resolve("XTestFakeKeyEvent"));
        racine = reinterpret_cast<Racine>(x11.resolve("XDefaultRootWindow"));
        arbre = reinterpret_cast<Arbre>(x11.resolve("XQueryTree"));
        nom = reinterpret_cast<Nom>(x11.resolve("XFetchName"));
        libere = reinterpret_cast<Libere>(x11.resolve("XFree"));
        attributs = reinterpret_cast<Attributs>(x11.resolve("XGetWindowAttributes"));
        traduit = reinterpret_cast<Traduit>(x11.resolve("XTranslateCoordinates"));
        // The connection opens only when every call the input needs was found, so a non-null ecran
        // vouches for those pointers. The window-tree calls are left out of the test: pile()
        // checks them itself, and input works without them.
        if (ouvre && code && synchro && mouvement && bouton && touche)
            ecran = ouvre(nullptr);
    }
    // Sent, and taken by the server, without dropping the events queued.
    void envoie() const { synchro(ecran, 0); }

    void *ecran = nullptr; // the display connection, kept for the test's life
    CodeTouche code = nullptr;
    Synchro synchro = nullptr;
    Mouvement mouvement = nullptr;
    Bouton bouton = nullptr;
    Touche touche = nullptr;
    Racine racine = nullptr;
    Arbre arbre = nullptr;
    Nom nom = nullptr;
    Libere libere = nullptr;
    Attributs attributs = nullptr;
    Traduit traduit = nullptr;
};

// Xlib's XWindowAttributes, as its header lays it out.
struct AttributsX
{
    // XGetWindowAttributes writes the whole structure, so every field must keep its type and
    // place, even though only width, height and map_state are read here.
    int x, y, width, height, border_width, depth;
    void *visual;
    unsigned long root;
    int classe, bit_gravity, win_gravity, backing_store;
    unsigned long backing_planes, backing_pixel;
    int save_under;
    unsigned long colormap;
    int map_installed, map_state;
    long all_event_masks, your_event_mask, do_not_propagate_mask;
    int override_redirect;
    void *screen;
};
constexpr int IsViewable = 2;

// Built on the first call and kept for the process. That call must come after the QGuiApplication
// exists: before it, the platform name is empty and input would stay off for the whole run.
Bibliotheque &x()
{
    static Bibliotheque b;
    return b;
}

void appui(bool bas)
{
    x().bouton(x().ecran, 1, bas ? 1 : 0, 0);
    x().envoie();
}

QList<unsigned long> enfants(unsigned long fenetre)
{
    unsigned long racine = 0;
    unsigned long parent = 0;
    unsigned long *liste = nullptr;
    unsigned int n = 0;
    QList<unsigned long> resultat;
    // Xlib allocates the list and the caller must release it with XFree; it stays null for a
    // window without children, which gives an empty result.
    if (x().arbre(x().ecran, fenetre, &racine, &parent, &liste, &n) && liste) {
        for (unsigned int i = 0; i < n; ++i)
            resultat << liste[i];
        x().libere(liste);
    }
    return resultat;
}

QString titre(unsigned long fenetre)
{
    char *texte = nullptr;
    QString t;
    if (x().nom(x().ecran, fenetre, &texte) && texte) {
        t = QString::fromLatin1(texte); // WM_NAME, in Latin-1
        x().libere(texte);
    }
    return t;
}

// The title of the window or of the first titled window it holds (a window manager's frame).
QString titreDans(unsigned long fenetre, int profondeur)
{
    // Depth 0 looks at the window alone, so the call with 3 from pile() reaches the window and
    // three levels below it.
    if (const QString t = titre(fenetre); !t.isEmpty() || profondeur == 0)
        return t;
    for (unsigned long e : enfants(fenetre)) {
        if (const QString t = titreDans(e, profondeur - 1); !t.isEmpty())
            return t;
    }
    return {};
}

} // namespace

QList<FenetreX> pile()
{
    QList<FenetreX> fenetres;
    if (!disponible() || !x().racine || !x().arbre || !x().nom || !x().libere || !x().attributs || !x().traduit)
        return fenetres;
    x().envoie();
    const unsigned long racine = x().racine(x().ecran);
    // XQueryTree lists children from the bottom of the stack to the top, so the last entry of the
    // result is the frontmost window.
    for (unsigned long f : enfants(racine)) {
        AttributsX a{};
        // A window can vanish between the listing and this query, which then returns 0; such a
        // window is skipped, like one that is not mapped.
        if (!x().attributs(x().ecran, f, &a) || a.map_state != IsViewable)
            continue;
        const QString t = titreDans(f, 3);
        if (t.isEmpty())
            continue;
        int gauche = 0;
        int haut = 0;
        unsigned long enfant = 0;
        // Translates the window's own corner (0, 0) into root coordinates, to go with the width
        // and height read above.
        x().traduit(x().ecran, f, racine, 0, 0, &gauche, &haut, &enfant);
        fenetres.append({t, QRect(gauche, haut, a.width, a.height)});
    }
    return fenetres;
}

QStringList titresPile()
{
    QStringList titres;
    for (const FenetreX &f : pile())
        titres << f.titre;
    return titres;
}

bool disponible()
{
    return x().ecran != nullptr;
}

void deplace(QPoint point)
{
    if (!disponible())
        return;
    // Screen -1 means the screen the pointer is already on, and the last 0 asks for no delay in
    // the server.
    x().mouvement(x().ecran, -1, point.x(), point.y(), 0);
    x().envoie();
    QTest::qWait(50);
}

void clique(QPoint point, bool double_)
{
    if (!disponible())
        return;
    x().mouvement(x().ecran, -1, point.x(), point.y(), 0);
    x().envoie();
    QTest::qWait(50);
    // A double click is two full press and release pairs, the second press coming about 60 ms
    // after the first (30 held, 30 released).
    for (int fois = 0; fois < (double_ ? 2 : 1); ++fois) {
        appui(true);
        QTest::qWait(30);
        appui(false);
        QTest::qWait(30);
    }
}

void cliqueSur(QWidget *w, bool double_)
{
    if (w)
        clique(w->mapToGlobal(w->rect().center()), double_);
}

void touche(unsigned long symbole)
{
    if (!disponible())
        return;
    // XTest presses keys, not symbols, so the keysym is first turned into the keycode that the
    // current keyboard map gives it.
    const unsigned int code = x().code(x().ecran, symbole);
    x().touche(x().ecran, code, 1, 0);
    x().envoie();
    QTest::qWait(30);
    x().touche(x().ecran, code, 0, 0);
    x().envoie();
    QTest::qWait(30);
}

} // namespace cvtest::saisiex

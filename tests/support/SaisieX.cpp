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

    Bibliotheque()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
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
};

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

} // namespace

bool disponible()
{
    return x().ecran != nullptr;
}

void deplace(QPoint point)
{
    if (!disponible())
        return;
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
    const unsigned int code = x().code(x().ecran, symbole);
    x().touche(x().ecran, code, 1, 0);
    x().envoie();
    QTest::qWait(30);
    x().touche(x().ecran, code, 0, 0);
    x().envoie();
    QTest::qWait(30);
}

} // namespace cvtest::saisiex

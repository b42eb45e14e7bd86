// Takes the pictures of the help pages from the programs themselves: on a private home with a
// small demo collection, each window is opened by its name, as the menus open it, grabbed with
// QWidget::grab() once it has settled, saved as a PNG and closed again.
//
//   captures_aide [--outils] DOSSIER
//
// CINARIA_HOME names the home (tools/captures_aide.sh makes it); run it first without --outils
// (the main program's windows, which also write the settings the maintenance program reads),
// then with --outils (the maintenance program's windows).
#include "BaseBuilder.h"
#include "Basic.h"
#include "Dialogues.h"
#include "FenetresProgramme.h"
#include "FinProgramme.h"
#include "Form.h"
#include "Forms.h"
#include "Fiche.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "FrmMnu2.h"
#include "ListesEtat.h"
#include "PanneauListes.h"
#include "Panneaux.h"
#include "Postit.h"
#include "StatsNotes.h"
#include "Newmov.h"
#include "Ouvreurs.h"
#include "shell/Demarrage.h"
#include "Stars.h"

#include "FrmAnalys.h"
#include "FrmDBGrid.h"
#include "FrmEdListe.h"
#include "FrmSave.h"
#include "FrmSup.h"
#include "FrmTools.h"
#include "FrmUtils.h"
#include "FrmVerif.h"
#include "Infos.h"
#include "Outils.h"
#include "tools/Demarrage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <set>
#include <vector>

namespace {

// A further shot of a window: what to change first (a tab, a panel shown ...), how long to let
// it settle, and the part of the window to keep (the whole window when none).
struct Suite
{
    QString nom;
    // Called without a test, so each further shot must give one, even an empty lambda as
    // "barre-laterale" does; calling an empty std::function throws.
    std::function<void(QWidget *)> prepare;
    // Called after the wait, so it measures the window as `prepare` left it. An invalid rectangle
    // also means the whole window.
    std::function<QRect(QWidget *)> zone = {};
    // Milliseconds between `prepare` and the shot, spent handling events.
    int attente = 600;
};

// One picture: the window its opener shows, what is done to it before each shot, and whether
// it stays open under the next ones (the main window, the maintenance window).
struct Prise
{
    QString fichier; // without ".png"
    // Left empty when the window is already on screen: regarde() then takes the active form, as
    // for the menu.
    std::function<void()> ouvre;
    bool garde = false;
    int attente = 900; // ms from the opening to the shot: animations settle first
    // Taken in order on the same open window; each one starts from the state the one before left.
    std::vector<Suite> suites = {};
};

// The opener keeps its own copy of the window's name, because it runs long after this function has
// returned.
Prise parNom(const QString &fichier, const QString &fenetre, bool garde = false)
{
    return {fichier, [fenetre] { Videotheque::OuvreFenetre(fenetre); }, garde};
}

// The opener makes the window as a local object and stays in showModal() until the window is
// closed. The picture is therefore taken from inside that call, by the timer that suivante() sets
// before it runs the opener.
template<typename F>
Prise outil(const QString &fichier)
{
    return {fichier, [] {
                F fenetre(Forms::Form::activeForm());
                fenetre.showModal();
            }};
}

// Walks the shots one after the other; each window is grabbed once it has been shown for a
// moment, message boxes that come first are answered with their default button and logged.
class Marche : public QObject
{
public:
    Marche(QString dossier, std::vector<Prise> prises) : m_dossier(std::move(dossier)), m_prises(std::move(prises)) {}

    // Sets timers and returns at once: nothing happens until an event loop runs. The first shot
    // waits 1.5 seconds, which leaves the start-up time to show its first window.
    void demarre()
    {
        // A message box raised while a window changes tab is answered too, whoever opened it.
        auto *gardien = new QTimer(this);
        // The guard works in nested event loops as well, those of modal windows and the waiting
        // loop of regarde(), so a box that holds up a shot is answered within about 400 ms.
        connect(gardien, &QTimer::timeout, this, [] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                reponds(boite);
        });
        gardien->start(400);
        QTimer::singleShot(1500, this, [this] { suivante(); });
    }
    // Shots left out because no window came; main() makes an exit status of it.
    int manquees() const { return m_manquees; }

private:
    static void reponds(QMessageBox *boite)
    {
        std::printf("  message: %s\n", qPrintable(boite->text().simplified()));
        // A click, rather than closing the box, gives the code that waits on it a real button as
        // its answer. Without a default button the first one is taken; a box with no button gives
        // null and is left alone.
        if (QAbstractButton *b = boite->defaultButton() ? boite->defaultButton() : boite->buttons().value(0))
            b->click();
    }

    // The result serves as a snapshot too: suivante() keeps one in m_avant, where the pointers are
    // compared and not followed, since a window in it may be gone by then.
    static std::set<QWidget *> visibles()
    {
        std::set<QWidget *> r;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                r.insert(w);
        return r;
    }

    void suivante()
    {
        if (m_index >= m_prises.size()) {
            termine();
            return;
        }
        const Prise &p = m_prises[m_index];
        // Taken before the opener runs: what is visible later and not in this set is taken for the
        // window of this shot.
        m_avant = visibles();
        m_essais = 0;
        // The timer has to be set before p.ouvre(): an opener that shows a modal window does not
        // return until the window closes, and it is regarde(), called by this timer, that takes
        // the picture and closes it.
        QTimer::singleShot(p.attente, this, [this] { regarde(); });
        std::printf("%s\n", qPrintable(p.fichier));
        if (p.ouvre)
            p.ouvre();
    }

    // Looks for the window that the opener brought. A new modal window comes first, then any new
    // visible Form; without an opener, the active form is the start. When nothing is found it
    // looks again every 700 ms, six times in all: with the usual 900 ms wait, the shot is given up
    // about 4.4 seconds after the opening.
    void regarde()
    {
        const Prise &p = m_prises[m_index];
        QWidget *nouvelle = p.ouvre ? nullptr : Forms::Form::activeForm();
        if (QWidget *modale = QApplication::activeModalWidget(); modale && !m_avant.contains(modale))
            nouvelle = modale;
        for (QWidget *w : visibles())
            if (!nouvelle && !m_avant.contains(w) && qobject_cast<Forms::Form *>(w))
                nouvelle = w;
        // An answered box is not the window wanted. Forgetting it leads to the retry below, which
        // finds the window that opens once the box is gone, and each box met this way uses up one
        // of the six looks.
        if (auto *boite = qobject_cast<QMessageBox *>(nouvelle)) {
            reponds(boite);
            nouvelle = nullptr;
        }
        if (!nouvelle) {
            if (++m_essais < 6) {
                QTimer::singleShot(700, this, [this] { regarde(); });
                return;
            }
            std::printf("  no window: %s left out\n", qPrintable(p.fichier));
            // A window that does not come costs its own picture and those of its further shots;
            // the walk goes on with the next one.
            ++m_manquees;
            passe();
            return;
        }
        enregistre(nouvelle, p.fichier);
        for (const Suite &s : p.suites) {
            s.prepare(nouvelle);
            QElapsedTimer t;
            t.start();
            // Events are handled during the wait so that the change is laid out and painted and
            // panel movements reach their end; a plain sleep would photograph the window as it was
            // before.
            while (t.elapsed() < s.attente)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            enregistre(nouvelle, s.nom, s.zone ? s.zone(nouvelle) : QRect());
        }
        // A modal window that is kept open leaves its opener waiting in showModal(), and the
        // following openers then run in event loops nested inside that one.
        if (!p.garde)
            ferme(nouvelle);
        passe();
    }

    // Without a valid `zone`, the rectangle of size -1 by -1 makes grab() take the whole widget.
    // The picture and the file already there are both brought to RGB32 before they are compared,
    // because images of different formats do not compare as equal.
    void enregistre(QWidget *w, const QString &nom, QRect zone = {})
    {
        const QString chemin = QDir(m_dossier).filePath(nom + QStringLiteral(".png"));
        // At the window's own size: a shrunk main window makes its figures too small to read.
        const QImage image = w->grab(zone.isValid() ? zone : QRect(QPoint(0, 0), QSize(-1, -1)))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // A window that looks as it did keeps its picture file: only changed windows change.
        const QImage avant(chemin);
        if (!avant.isNull() && avant.convertToFormat(QImage::Format_RGB32) == image)
            return;
        if (!image.save(chemin, "PNG", 0)) // the strongest compression
            std::printf("  could not write %s\n", qPrintable(chemin));
    }

    static void ferme(QWidget *w)
    {
        if (auto *f = qobject_cast<Forms::Form *>(w))
            f->unload();
        else
            w->close();
    }

    // The pause of 300 ms lets the closed window disappear and its opener return before suivante()
    // lists the visible windows again; a window still fading would be counted as already there.
    void passe()
    {
        ++m_index;
        QTimer::singleShot(300, this, [this] { suivante(); });
    }

    // The windows kept open are closed from the top down; the program's own end follows.
    void termine()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                ferme(w);
        // The explicit exit is needed because main() turns off quitting with the last window. The
        // timer of 0 ms puts it in the next turn of the event loop, after this method has
        // returned.
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }

    QString m_dossier;
    std::vector<Prise> m_prises;
    // The shot under way. passe() alone moves it on, so regarde() and its retries keep to the same
    // entry; m_prises is not changed after construction, which keeps references to its entries
    // valid.
    size_t m_index = 0;
    // The windows visible just before the current opener ran.
    std::set<QWidget *> m_avant;
    // Looks already made for the current shot; suivante() sets it back to 0.
    int m_essais = 0;
    int m_manquees = 0;
};

// A poster drawn for the demo: a gradient, the title and the year, as a small printed bill.
void dessineAffiche(const QString &chemin, const QString &titre, int annee, QColor teinte)
{
    QImage img(300, 420, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, teinte.lighter(140));
    g.setColorAt(1, teinte.darker(220));
    // A new QImage holds undefined pixels, so the gradient must cover the whole of it before
    // anything else is drawn.
    p.fillRect(img.rect(), g);
    p.setPen(QColor(255, 255, 255, 200));
    // drawRect() draws its right and bottom edges one pixel beyond the rectangle's width and
    // height. Taking 11 there against 10 at the left and top leaves an even margin of 10 pixels.
    p.drawRect(img.rect().adjusted(10, 10, -11, -11));
    QFont f(QStringLiteral("DejaVu Serif"), 26, QFont::Bold);
    p.setFont(f);
    // The title wraps inside the frame and keeps 120 pixels free at the bottom, where the year is
    // written.
    p.drawText(img.rect().adjusted(24, 60, -24, -120), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, titre);
    f.setPointSize(18);
    f.setBold(false);
    p.setFont(f);
    p.drawText(img.rect().adjusted(24, 0, -24, -40), Qt::AlignHCenter | Qt::AlignBottom, QString::number(annee));
    // The painter has to let go of the image before it is saved, and before `img` is destroyed.
    p.end();
    img.save(chemin);
}

struct FilmDemo
{
    const char *titre;   // stored form
    const char *affiche; // as shown
    const char *vo;
    int annee;
    int duree;
    const char *realisateur;
    // Written "Surname, First name": PrepareMaison cuts at ", " to turn the name round, and a name
    // without it would come out as a space followed by the name.
    std::vector<const char *> acteurs;
    const char *genre;
    const char *pays;
    int note;
    QColor teinte;
    const char *resume;
};

// Built at the first call and shared afterwards. The order matters: the position of a film gives
// its number and its media in PrepareMaison, which also names three of the stored titles again for
// the link and the loan.
const std::vector<FilmDemo> &FilmsDemo()
{
    static const std::vector<FilmDemo> films{
        {"METROPOLIS", "Metropolis", "Metropolis", 1927, 153, "Lang, Fritz", {"Helm, Brigitte", "Fröhlich, Gustav"},
         "Science-fiction", "ALL", 5, QColor(90, 90, 140),
         "En 2026, la ville de Metropolis est partagée entre les maîtres qui vivent dans les jardins et les ouvriers "
         "qui font tourner les machines sous la terre."},
        {"GRANDE ILLUSION (LA)", "La Grande Illusion", "La Grande Illusion", 1937, 114, "Renoir, Jean",
         {"Gabin, Jean", "Fresnay, Pierre", "von Stroheim, Erich"}, "Guerre", "FRA", 5, QColor(120, 100, 70),
         "Pendant la Grande Guerre, deux officiers français prisonniers préparent leur évasion."},
        {"ATALANTE (L')", "L'Atalante", "L'Atalante", 1934, 89, "Vigo, Jean", {"Dasté, Jean", "Parlo, Dita", "Simon, Michel"},
         "Drame", "FRA", 4, QColor(60, 110, 140),
         "Jean, patron d'une péniche, épouse Juliette, qui découvre la vie sur les canaux avec le vieux Jules."},
        {"NOSFERATU", "Nosferatu", "Nosferatu, eine Symphonie des Grauens", 1922, 94, "Murnau, Friedrich Wilhelm",
         {"Schreck, Max", "von Wangenheim, Gustav"}, "Fantastique", "ALL", 4, QColor(70, 80, 60),
         "Un jeune clerc de notaire part pour les Carpates vendre une maison au comte Orlok."},
        {"TEMPS MODERNES (LES)", "Les Temps modernes", "Modern Times", 1936, 87, "Chaplin, Charlie",
         {"Chaplin, Charlie", "Goddard, Paulette"}, "Comédie", "USA", 5, QColor(150, 120, 60),
         "Un ouvrier à la chaîne perd la raison et retrouve la liberté avec une jeune orpheline."},
        {"VOYAGE DANS LA LUNE (LE)", "Le Voyage dans la Lune", "Le Voyage dans la Lune", 1902, 14, "Méliès, Georges",
         {"Méliès, Georges", "Bernon, Bleuette"}, "Science-fiction", "FRA", 4, QColor(40, 60, 120),
         "Des savants partent pour la Lune dans un obus tiré par un canon géant."},
        {"KID (THE)", "The Kid", "The Kid", 1921, 68, "Chaplin, Charlie", {"Chaplin, Charlie", "Coogan, Jackie"},
         "Comédie", "USA", 4, QColor(130, 80, 80),
         "Un vagabond recueille un enfant abandonné et l'élève dans la misère et la tendresse."},
        {"GENERAL (LE)", "Le Mécano de la General", "The General", 1926, 78, "Keaton, Buster",
         {"Keaton, Buster", "Mack, Marion"}, "Comédie", "USA", 5, QColor(100, 100, 100),
         "Pendant la guerre de Sécession, un mécanicien poursuit la locomotive qu'on lui a volée."},
    };
    return films;
}

// The demo home: the collection, its posters, the reference bases and the settings of a home
// that has been in use for a while (no first-use notice, no tip, the backup not due).
bool PrepareMaison(const QString &maison, const QString &lib)
{
    const QString racine = maison + QStringLiteral("/Documents/Cinaria Velta/");
    const QString donnees = racine + QStringLiteral("Data/");
    const QString images = maison + QStringLiteral("/Public/Cinaria Velta Partage/Images/");
    QDir().mkpath(donnees);
    QDir().mkpath(images);
    // QFile::copy() does not overwrite, so a reference base already in the home stays as it is.
    for (const char *reference : {"BDD_Tessel.mdb", "BDD_Brume.mdb"})
        QFile::copy(QDir(lib).filePath(QString::fromLatin1(reference)), donnees + QString::fromLatin1(reference));
    {
        // The block ends the life of the QSettings object, whose destructor writes the file; the
        // program started afterwards then finds these values.
        QSettings reglages(maison + QStringLiteral("/Cinaria Velta.ini"), QSettings::IniFormat);
        reglages.setValue(QStringLiteral("Cinaria/PU"), QStringLiteral("1"));
        reglages.setValue(QStringLiteral("Cinaria/Astuces du jour"), QStringLiteral("0"));
        // The last backup made today, as a day number: the next one is days away.
        reglages.setValue(QStringLiteral("Cinaria/Sauvegardes Date"),
                          QString::number(Basic::NumeroJour()));
    }
    cvtest::BaseBuilder b(donnees + QStringLiteral("BDD_Principale.mdb"));
    // Gives each film its disc number and spreads the media and the "vu" mark: of the eight films,
    // 3 and 6 also get a Blu-Ray, 4 and 8 a video file, and the odd ones are marked as seen.
    int numero = 1;
    for (const FilmDemo &f : FilmsDemo()) {
        const QString titre = QString::fromUtf8(f.titre);
        // The file name keeps the letters a to z of the stored title: "ATALANTE (L')" gives
        // "atalantel.jpg". Two titles with the same letters would share one poster, so a film
        // added to the list needs different ones.
        const QString affiche = QString::fromUtf8(f.titre).toLower().remove(QRegularExpression(QStringLiteral("[^a-z]")))
                                + QStringLiteral(".jpg");
        dessineAffiche(images + affiche, QString::fromUtf8(f.affiche), f.annee, f.teinte);
        // Turns each name round for the cast line: "Gabin, Jean" gives "Jean" and "Gabin", joined
        // as "Jean Gabin". The numbered actor fields below keep the form with the surname first.
        QStringList avec;
        for (const char *a : f.acteurs)
            avec << QString::fromUtf8(a).section(QStringLiteral(", "), 1) + QLatin1Char(' ')
                        + QString::fromUtf8(a).section(QStringLiteral(", "), 0, 0);
        const bool bluray = numero % 3 == 0, divx = numero % 4 == 0;
        cvtest::Champs champs{{QStringLiteral("titre_vo"), QString::fromUtf8(f.vo)},
                       {QStringLiteral("annee"), QString::number(f.annee)},
                       {QStringLiteral("duree"), QString::number(f.duree)},
                       {QStringLiteral("real"), QString::fromUtf8(f.realisateur)},
                       {QStringLiteral("avec"), avec.join(QStringLiteral(", "))},
                       {QStringLiteral("genre"), QString::fromUtf8(f.genre)},
                       {QStringLiteral("pays"), QString::fromLatin1(f.pays)},
                       {QStringLiteral("resume"), QString::fromUtf8(f.resume)},
                       {QStringLiteral("note"), QString::number(f.note)},
                       {QStringLiteral("vu"), QString::number(numero % 2)},
                       {QStringLiteral("affiche"), affiche},
                       {QStringLiteral("dvd"), QStringLiteral("1")},
                       {QStringLiteral("dvdbr"), bluray ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("divx"), divx ? QStringLiteral("1") : QStringLiteral("0")}};
        // The fields are numbered from 1: the actor at index 0 goes into "acteur1".
        for (size_t i = 0; i < f.acteurs.size(); ++i)
            champs.emplace_back(QStringLiteral("acteur%1").arg(i + 1), QString::fromUtf8(f.acteurs[i]));
        b.film(titre, champs);
        b.k7(titre, QStringLiteral("5"), numero, {{QStringLiteral("face"), QStringLiteral("0")},
                                                   {QStringLiteral("ordre"), 1}});
        if (bluray)
            // Blu-Ray discs share the DVD numbers until their own series is chosen.
            b.k7(titre, QStringLiteral("7"), 100 + numero, {{QStringLiteral("en3D"), QStringLiteral("0")},
                                                       {QStringLiteral("en4K"), QStringLiteral("0")},
                                                       {QStringLiteral("ordre"), 1}});
        if (divx)
            b.divx(titre, {{QStringLiteral("hd"), QStringLiteral("1")}});
        // The people, genre and country of the film are given to the builder a second time, apart
        // from the film's own record, with the same spelling as there.
        b.realisateur(titre, QString::fromUtf8(f.realisateur));
        for (const char *a : f.acteurs)
            b.acteur(titre, QString::fromUtf8(a));
        b.genre(titre, QString::fromUtf8(f.genre));
        b.pays(titre, QString::fromLatin1(f.pays));
        // One line per film with a count of 1 is right because the eight years all differ; two
        // films of the same year would give that year two lines.
        b.ligne(QStringLiteral("annee"), {{QStringLiteral("lib_"), QString::number(f.annee)}, {QStringLiteral("nbf_"), 1}});
        ++numero;
    }
    // The link and the loan name films by their stored titles, so these texts must stay the same
    // as in FilmsDemo().
    b.lie(QStringLiteral("KID (THE)"), QStringLiteral("TEMPS MODERNES (LES)"));
    b.pret(QStringLiteral("ATALANTE (L')"), QStringLiteral("Dupont, Marie"), QStringLiteral("3")); // a DVD
    // The rating labels a new base starts with.
    Videotheque::RecreeEtoiles(b.db());
    // The builder marks its countries as having no flag of their own: the demo shows theirs.
    b.db().execute(QStringLiteral("UPDATE pays SET ico_ = 0"));
    // The base is closed here, before main() starts the program that opens it.
    b.ferme();
    return true;
}

// The part of window `w` that holds the named controls ("name#index" for an element of an
// array), with a margin around them, inside the window.
QRect zoneDe(QWidget *w, std::initializer_list<const char *> noms, int marge)
{
    auto *f = qobject_cast<Forms::Form *>(w);
    QRect zone;
    for (const char *n : noms) {
        const QString nom = QString::fromLatin1(n);
        // "grdFrame1#4" is looked up as element 4 of grdFrame1; a name without "#" passes -1. A
        // window that is not a Form gives no control at all.
        QWidget *c = f ? f->controlIfAny(nom.section(QLatin1Char('#'), 0, 0),
                                         nom.contains(QLatin1Char('#')) ? nom.section(QLatin1Char('#'), 1).toInt() : -1)
                       : nullptr;
        // Unknown or hidden controls are passed over; the others are brought to the window's
        // coordinates, whatever panel holds them, and joined into one rectangle.
        if (c && c->isVisible())
            zone |= QRect(c->mapTo(w, QPoint(0, 0)), c->size());
    }
    // Without any control found the result is an invalid rectangle, for which enregistre() keeps
    // the whole window. Otherwise the margin is cut at the window's edges.
    return zone.isValid() ? zone.adjusted(-marge, -marge, marge, marge) & w->rect() : QRect();
}

// Shows the tab `onglet` of the new-film window.
std::function<void(QWidget *)> onglet(int n)
{
    // `n` is copied into the function, which runs much later. It acts on the instance of the
    // new-film window rather than on the widget it receives, and does nothing when there is none.
    return [n](QWidget *) {
        if (Newmov::Fenetre *f = Newmov::Fenetre::Instance())
            f->ChangeOnglet(n);
    };
}

// The sleeve (mode 1) or the label (mode 2) of the current film's DVD, through the opener the
// sleeve chooser calls.
Prise jaquette(const QString &fichier, qint16 mode)
{
    // The opener keeps `mode` by value, since it runs once the list of shots has long been built.
    return {fichier, [mode] {
                qint16 support = Editions::SupportDVD;
                Editions::ImprimeJaquetteDVD(mode, support);
            }};
}

// The order counts. The menu comes first, since the start-up shows it without an opener. The main
// window then stays open under all that follows, and the viewer's opener, which uses
// Form2::Instance() without a test, must come after it.
std::vector<Prise> PrisesProgramme()
{
    Prise principale = parNom(QStringLiteral("fenetre-principale"), QStringLiteral("Form2"), true);
    // These shots form a chain: each one puts away the panel that the one before opened, then
    // shows its own. Moving or removing one leaves a panel open over the next picture.
    principale.suites = {
        {QStringLiteral("barre-laterale"), [](QWidget *) {}, [](QWidget *w) { return zoneDe(w, {"grdFrame1#0", "grdFrame1#4"}, 6); }},
        {QStringLiteral("utilisateurs-base"),
         [](QWidget *w) { Panneaux::AfficheBDDUsers(*qobject_cast<Forms::Form *>(w)); },
         [](QWidget *w) { return zoneDe(w, {"SSBDDUsers", "grdFrame1#3"}, 8); }},
        {QStringLiteral("panneau-changement-base"),
         [](QWidget *w) {
             auto &f = *qobject_cast<Forms::Form *>(w);
             // The users' panel is still there from the shot before.
             Forms::setVisible(f.control("SSBDDUsers"), false);
             Panneaux::AfficheChangeBase(f);
         },
         [](QWidget *w) { return zoneDe(w, {"SSChangeBase"}, 8); }, 6000},
        {QStringLiteral("postit"),
         [](QWidget *w) {
             auto &f = *qobject_cast<Forms::Form *>(w);
             // Closes the notice of the shot before, so that the note is alone in its picture.
             Panneaux::Ferme(f, Panneaux::Avis::ChangeBase);
             Postit::AffichePostit(f, true);
             Forms::setText(f.control("TextPostit"),
                            QStringLiteral("Rendre L'Atalante à Marie samedi.\nAcheter le Blu-Ray de Metropolis."));
         },
         [](QWidget *w) { return zoneDe(w, {"Postit"}, 8); }},
        {QStringLiteral("statistiques-notes"),
         [](QWidget *w) {
             auto &f = *qobject_cast<Forms::Form *>(w);
             // The note goes before the statistics come up.
             Postit::AffichePostit(f, false);
             StatsNotes::StatsEtoiles(f);
         },
         [](QWidget *w) { return zoneDe(w, {"StatEtoiles"}, 8); }},
        {QStringLiteral("liste-etoiles"),
         [](QWidget *w) {
             StatsNotes::StatsEtoilesFerme(*qobject_cast<Forms::Form *>(w));
             Form2::Instance()->Listes().ListParEtoiles();
         }},
        {QStringLiteral("liste-acteurs"), [](QWidget *) {
             Form2::Instance()->Listes().TV2_LostFocus(); // the stars' list goes
             Videotheque::TypeListe = 1;
             Form2::Instance()->Listes().ListParActeur();
         }}};
    // One opening serves four pictures: the tab the window opens with, then tabs 1 to 3 on the
    // same window.
    Prise saisie = parNom(QStringLiteral("saisie"), QStringLiteral("Newmov"));
    saisie.suites = {{QStringLiteral("import"), onglet(1)},
                     {QStringLiteral("saisie-serveur"), onglet(2)},
                     {QStringLiteral("saisie-moviecovers"), onglet(3)}};
    return {
        {QStringLiteral("menu"), {}, true}, // shown by the start-up
        outil<Videotheque::frmMnu2>(QStringLiteral("lanceur")),
        parNom(QStringLiteral("reglages"), QStringLiteral("Config")),
        parNom(QStringLiteral("a-propos"), QStringLiteral("frmAbout")),
        parNom(QStringLiteral("astuce"), QStringLiteral("frmTip")),
        principale,
        {QStringLiteral("visionneuse"),
         [] {
             Videotheque::NumImage = 0; // the poster
             Fiche::AfficheTailleReelle(*Form2::Instance());
         }},
        parNom(QStringLiteral("recherche-rapide"), QStringLiteral("frmQuick")),
        parNom(QStringLiteral("recherche"), QStringLiteral("frmrecherche")),
        parNom(QStringLiteral("tirage"), QStringLiteral("frmDice")),
        parNom(QStringLiteral("support-dvd"), QStringLiteral("FrmDVD")),
        parNom(QStringLiteral("support-k7"), QStringLiteral("FrmK7")),
        parNom(QStringLiteral("support-bluray"), QStringLiteral("FrmBluRay")),
        parNom(QStringLiteral("choix-support"), QStringLiteral("FrmChoixSup")),
        parNom(QStringLiteral("fichier-video"), QStringLiteral("FrmDivx")),
        parNom(QStringLiteral("options-video"), QStringLiteral("DivxOpt")),
        parNom(QStringLiteral("creation-rapide"), QStringLiteral("FrmQuickSup")),
        parNom(QStringLiteral("editeur-titre"), QStringLiteral("frmtitre")),
        parNom(QStringLiteral("editeur-annee"), QStringLiteral("frmannee")),
        parNom(QStringLiteral("editeur-resume"), QStringLiteral("frmresume")),
        parNom(QStringLiteral("editeur-pays"), QStringLiteral("frmpays")),
        parNom(QStringLiteral("editeur-notes"), QStringLiteral("frmnotes")),
        parNom(QStringLiteral("editeur-etoiles"), QStringLiteral("frmStars")),
        parNom(QStringLiteral("editeur-noms"), QStringLiteral("frmARCG")),
        parNom(QStringLiteral("films-lies"), QStringLiteral("frmlies")),
        saisie,
        parNom(QStringLiteral("choix-affiche"), QStringLiteral("VisuAff")),
        parNom(QStringLiteral("import-images"), QStringLiteral("FrmRecAff")),
        parNom(QStringLiteral("musique"), QStringLiteral("VisuMus")),
        parNom(QStringLiteral("nouveautes"), QStringLiteral("majWeb")),
        parNom(QStringLiteral("impression-divers"), QStringLiteral("frmimpdiv")),
        parNom(QStringLiteral("impression-liste"), QStringLiteral("ImpListe.ChargeFrm4")),
        parNom(QStringLiteral("impression-affiche"), QStringLiteral("frmAffichette")),
        parNom(QStringLiteral("etiquettes"), QStringLiteral("FrmEtiq1")),
        parNom(QStringLiteral("prets"), QStringLiteral("FrmChoixPret")),
        parNom(QStringLiteral("pret"), QStringLiteral("frmPret")),
        parNom(QStringLiteral("retour-pret"), QStringLiteral("frmRetourPret")),
        parNom(QStringLiteral("adresses"), QStringLiteral("frmAdresse")),
        parNom(QStringLiteral("impression-prets"), QStringLiteral("ImpPret")),
        parNom(QStringLiteral("choix-jaquette"), QStringLiteral("FrmChoixjaq")),
        parNom(QStringLiteral("type-jaquette"), QStringLiteral("frmTypeJaq")),
        jaquette(QStringLiteral("jaquette-dvd"), Editions::ModeJaquette),
        jaquette(QStringLiteral("etiquette-disque"), Editions::ModeEtiquette),
        parNom(QStringLiteral("bande-annonce"), QStringLiteral("RecVid")),
    };
}

std::vector<Prise> PrisesOutils()
{
    // The maintenance window is kept open, so its showModal() lasts until termine() closes it and
    // the other tools open over it. It therefore has to be first in the list. Its windows are
    // registered inside the opener, once the event loop is running.
    Prise outils{QStringLiteral("outils"), [] {
                     Tools::EnregistreFenetresOutils();
                     frmTools fenetre;
                     fenetre.showModal();
                 },
                 true, 6000};
    return {outils,
            outil<frmSave>(QStringLiteral("outils-sauvegardes")),
            outil<frmUtils>(QStringLiteral("outils-regeneration")),
            outil<FrmAnalys>(QStringLiteral("outils-analyse")),
            outil<frmVerif>(QStringLiteral("outils-verification")),
            outil<infos>(QStringLiteral("outils-informations")),
            outil<frmEdListe>(QStringLiteral("outils-exportations")),
            outil<frmDBGrid>(QStringLiteral("outils-table")),
            outil<frmSup>(QStringLiteral("outils-suppression"))};
}

} // namespace

int main(int argc, char *argv[])
{
    Forms::preparePlatform();
    Videotheque::Application app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ovrin"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Windows close between two shots and at times none is left; without this line, the end of the
    // last one could stop the event loop with pictures still to take.
    QApplication::setQuitOnLastWindowClosed(false);
    Dialogues::TraduitDialoguesQt();
    const QStringList args = QApplication::arguments();
    const bool outils = args.contains(QStringLiteral("--outils"));
    // The folder is the last argument. With "--outils" alone, that option is the last argument;
    // its leading "-" makes the test below refuse it as a missing folder.
    const QString dossier = args.size() > 1 ? args.last() : QString();
    const QString maison = qEnvironmentVariable("CINARIA_HOME");
    if (dossier.isEmpty() || dossier.startsWith(QLatin1Char('-')) || maison.isEmpty()) {
        std::fprintf(stderr, "usage: CINARIA_HOME=HOME captures_aide [--outils] FOLDER\n");
        return 2;
    }
    QDir().mkpath(dossier);
    Marche *marche = nullptr;
    if (outils) {
        QApplication::setApplicationName(QStringLiteral("Rarozo Cinaria"));
        // Reads what the run without "--outils" left in the home. The table of bases is tried once
        // the settings have been read, as || stops at the first failure.
        if (!Videotheque::ChargeReglagesOutils() || !Videotheque::ChargeTableBases()) {
            std::fprintf(stderr, "the main program's settings are missing: run without --outils first\n");
            return 2;
        }
        Videotheque::RepLibOutils = Videotheque::RepRacineOutils + QStringLiteral("lib/");
        marche = new Marche(dossier, PrisesOutils());
    } else {
        QApplication::setApplicationName(QStringLiteral("Cinaria Velta"));
        // The home is filled before Videotheque::Main() below, so the program starts on the demo
        // collection.
        PrepareMaison(maison, QApplication::applicationDirPath() + QStringLiteral("/lib"));
        EnregistreFenetresProgramme();
        marche = new Marche(dossier, PrisesProgramme());
    }
    // Gives the walker to the application object, which deletes it on each way out that follows.
    marche->setParent(&app);
    // Comes before Videotheque::Main() so that the guard's timer is already set: a message box
    // shown during the start-up is then answered instead of waiting for someone.
    marche->demarre();
    if (!outils && !Videotheque::Main())
        return 1;
    const int fin = QApplication::exec();
    // The exit status is 0 when each window was found, 1 when at least one was left out or the
    // start-up failed, and 2 for a wrong call or missing settings. An event loop that ends with
    // its own code passes that on first.
    return fin != 0 ? fin : (marche->manquees() ? 1 : 0);
}

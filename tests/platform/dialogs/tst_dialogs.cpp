/*
 * Checks the message boxes, input boxes and choosers of Dialogues in two ways. While a Script is
 * alive it answers the questions from a queue and records them, so no window opens; without one, a
 * real dialog opens and blocks, and an action armed beforehand by whenShown reads it and closes
 * it. The language tests gather the texts a window shows and compare them with the texts Releve
 * heard go untranslated. A Script that cannot answer ends the process, so those cases run in a
 * child process started from this same program.
 */
#include "TestMain.h"

#include "Dialogues.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QTemporaryDir>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTabWidget>
#include <QStyledItemDelegate>
#include <QPrinter>
#include <QPrintDialog>
#include <QListView>
#include <QGroupBox>
#include <QFontDialog>
#include <QFontDatabase>

using namespace Dialogues;

namespace {

// A child run fails at its first question; the bound leaves room for a loaded machine.
constexpr int kChildRunMs = 30000;
// Carries the tag of the data row to the child process. The childProcess slot skips itself when
// the variable is not set, as in an ordinary run.
const char *const kChildCaseVariable = "CV_DIALOGUES_CHILD_CASE";

// How a row answers its question: with the button or text given, by keeping the default, or by
// cancelling. The columns hold it as an int, hence the casts in the rows.
enum AnswerKind { Button, Default, Cancel };

// Runs `act` on the modal dialog once it is up (polling, as exec() starts its own loop).
template<typename Dialog, typename F>
void whenShown(F act)
{
    // Must be armed before the call that opens the dialog, because that call does not return until
    // the dialog closes. For the same reason callers may capture their locals by reference, and
    // `act` has to close the dialog or the test would hang there.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, as `act` may wait in an event loop of its own and the
            // timer would then fire again on the same dialog. A modal window of another type does
            // not get here: the polling simply goes on.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}

// Installed before the program's translators, it is asked last: it hears only the texts no
// other translator answered.
struct Releve : QTranslator
{
    // Mutable because Qt calls translate through a const method, and listening is the whole
    // purpose here.
    mutable QSet<QString> manques;
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // The source text is noted and a null string returned, which tells Qt that there is no
        // translation; the window then shows the English source. That is why a noted text can be
        // looked for in the window as it stands.
        manques.insert(QString::fromUtf8(source));
        return {};
    }
    // No catalogue is loaded into this translator, so the inherited method would call it empty.
    bool isEmpty() const override { return false; }
};

// The texts of `vus` that are texts no translator answered ("%1 File" stands for "txt File").
QStringList Anglais(const QStringList &vus, const QSet<QString> &manques)
{
    QStringList anglais;
    for (QString texte : vus) {
        // The ampersand only marks a shortcut letter. It is removed on both sides, so "&Open" and
        // "Open" count as the same text.
        texte.remove(QLatin1Char('&'));
        for (const QString &manque : manques) {
            QString motif = QRegularExpression::escape(QString(manque).remove(QLatin1Char('&')));
            motif.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".+"));
            // The pattern must cover the whole text, so a French sentence that happens to contain
            // an English word is not counted. Widgets without a caption or tip give empty texts,
            // which are passed over.
            if (!texte.isEmpty() && QRegularExpression(QRegularExpression::anchoredPattern(motif)).match(texte).hasMatch())
                anglais << texte;
        }
    }
    anglais.removeDuplicates();
    return anglais;
}

// Every text a window shows, hidden parts too: captions, titles, tabs, tips, list entries.
QStringList Textes(QWidget *fenetre)
{
    QStringList vus{fenetre->windowTitle()};
    // findChildren goes down through all levels and returns hidden widgets as well, so the tabs
    // not in front are read too. The chain of casts takes the first type that fits.
    for (const QWidget *w : fenetre->findChildren<QWidget *>()) {
        vus << w->toolTip();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            vus << b->text();
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            vus << l->text();
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            vus << g->title();
        else if (const auto *t = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                vus << t->tabText(i);
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                vus << c->itemText(i);
    }
    return vus;
}

// Opens the chooser of that kind on the folder.
void choisit(int genre, const QString &dossier)
{
    // The kind comes as an int because the data rows hold it so. A value that is neither Dossier
    // nor FichierOuvrir opens the save chooser. The path chosen is dropped: callers look at the
    // window, not at the answer.
    if (genre == int(Genre::Dossier))
        ChoisirDossier(QStringLiteral("Choix"), dossier);
    else if (genre == int(Genre::FichierOuvrir))
        ChoisirFichierOuvrir(QStringLiteral("Choix"), QStringLiteral("Textes|*.txt"), dossier);
    else
        ChoisirFichierEnregistrer(QStringLiteral("Choix"), QStringLiteral("Textes|*.txt"), dossier);
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filtreQt_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("qt");
        // Each letter of a pattern becomes a pair in brackets, so .JPG and .jpg both match where
        // file names are case-sensitive. Digits stay as they are: *.mp3 gives *.[mM][pP]3 in a row
        // below.
        QTest::newRow("one entry, two patterns") << "Images|*.jpg;*.bmp" << "Images (*.[jJ][pP][gG] *.[bB][mM][pP])";
        // On Windows *.* means every file, even one without a dot. Qt would ask for the dot, so
        // the pattern becomes a plain *.
        QTest::newRow("all files") << "Images|*.jpg|Tous les fichiers|*.*"
                                   << "Images (*.[jJ][pP][gG]);;Tous les fichiers (*)";
        QTest::newRow("description without patterns") << "Bases" << "Bases (*)";
        // With no pattern part after it, the description's own bracket supplies the pattern.
        // "Bases", which has none, falls back to every file.
        QTest::newRow("description showing its patterns, none after it")
            << "Fichiers de base de données (*.mdb)" << "Fichiers de base de données (*.mdb) (*.[mM][dD][bB])";
        QTest::newRow("blanks around") << "Musique | *.mp3 ; *.wav " << "Musique (*.[mM][pP]3 *.[wW][aA][vV])";
        // The closing bracket belongs to no pattern and must be dropped, or the last one would
        // look for names ending in "gif)".
        QTest::newRow("stray bracket after the last pattern")
            << "Images|*.bmp;*.gif)" << "Images (*.[bB][mM][pP] *.[gG][iI][fF])";
        QTest::newRow("empty") << "" << "";
    }
    void filtreQt()
    {
        QFETCH(QString, windows);
        QFETCH(QString, qt);
        QCOMPARE(FiltreQt(windows), qt);
    }

    // The filter texts the windows give, shown in a real chooser over a folder of files: the
    // chooser lists what Windows would have listed, whatever the letter case of the names.
    void filtresDesFenetres_data()
    {
        QTest::addColumn<QString>("filtre");
        // The filter entry to select, counted from 0: in `videos1`, 2 is the Quick-Time entry and
        // 7, the last, is every file.
        QTest::addColumn<int>("entree");
        QTest::addColumn<QStringList>("listes");
        const QString videos1 = QStringLiteral(
            "Fichiers Vidéo (*.Avi,*.Mov,*.Mpg,*.Wmv,*.DivX,*.Mkv,*.Mp4,*.Mpeg)|*.avi;*.mov;*.mpg;*.wmv;*.divx;*.mkv;"
            "*.mp4;*.mpeg|Fichiers Vidéo for Windows (*.Avi,*.Wmv)|*.avi;*.wmv|Fichiers Quick-Time Vidéo (*.Mov)|*.Mov|"
            "Fichiers MPEG (*.Mpg,*.Mpeg)|*.mpg;*.mpeg|Fichiers DivX (*.DivX)|*.divx|Fichiers MKV (*.mkv)|*.mkv|"
            "Fichiers MP4 (*.mp4)|*.mp4|Tous les Fichiers (*.*)|*.*");
        const QString videos2 = QStringLiteral(
            "Fichiers Vidéo (*.Avi,*.Mpeg,*.DivX,*.Dat,*.Mkv,*.Mpg,*.Mp4,*.M1v)|*.avi;*.mpeg;*.dat;*.divx;*.mkv;*.mpg;"
            "*.mp4;*.m1v|Tous les fichiers (*.*)|*.*");
        const QString images = QStringLiteral(
            "Fichiers (*.BMP,*.JPG,*.JPEG,*.GIF)|*.bmp;*.jpg;*.jpeg;*.gif|Tous les fichiers (*.*)|*.*");
        const QString bases = QStringLiteral("Base de données (*.Mdb)|*.mdb|Fichiers de base de données (*.mdb)");
        // In the order of a sort that ignores letter case, since the test compares the lists in
        // order. "film.avi" comes before "FILM2.MKV" because the dot sorts before the digit.
        const QStringList tous{"AFFICHE.JPG", "anim.gif", "base.mdb", "clip.Mov", "film.avi", "FILM2.MKV",
                               "movet.bmp", "notes.txt", "photo.jpeg"};
        QTest::newRow("video files") << videos1 << 0 << QStringList{"clip.Mov", "film.avi", "FILM2.MKV"};
        // "movet.bmp" begins like the extension wanted but must stay out, and "clip.Mov" must come
        // in whatever the case of its extension.
        QTest::newRow("video files: Quick-Time") << videos1 << 2 << QStringList{"clip.Mov"};
        QTest::newRow("video files: everything") << videos1 << 7 << tous;
        QTest::newRow("video files of a film") << videos2 << 0 << QStringList{"film.avi", "FILM2.MKV"};
        QTest::newRow("settings' picture, with its stray bracket")
            << "Images (*.bmp,*.jpg,*.gif)|*.bmp;*.jpg;*.gif)" << 0
            << QStringList{"AFFICHE.JPG", "anim.gif", "movet.bmp"};
        QTest::newRow("pictures") << images << 0 << QStringList{"AFFICHE.JPG", "anim.gif", "movet.bmp", "photo.jpeg"};
        QTest::newRow("pictures: everything") << images << 1 << tous;
        QTest::newRow("bitmaps") << "Images (*.bmp)|*.bmp" << 0 << QStringList{"movet.bmp"};
        QTest::newRow("bases") << bases << 0 << QStringList{"base.mdb"};
        // The text ends on a description, with no bar and no pattern after it; *.mdb has to be
        // taken from its bracket for the list to hold the base alone.
        QTest::newRow("bases: entry with no pattern after it") << bases << 1 << QStringList{"base.mdb"};
    }
    void filtresDesFenetres()
    {
        QFETCH(QString, filtre);
        QFETCH(int, entree);
        QFETCH(QStringList, listes);
        // Holds the same nine empty files as `tous` in the rows; a name added to one must be added
        // to the other.
        QTemporaryDir dossier;
        for (const char *nom : {"AFFICHE.JPG", "anim.gif", "base.mdb", "clip.Mov", "film.avi", "FILM2.MKV",
                                "movet.bmp", "notes.txt", "photo.jpeg"}) {
            QFile f(dossier.filePath(QString::fromLatin1(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList vus;
        QStringList descriptions;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            descriptions = dialog->nameFilters();
            // value() gives an empty string when `entree` is out of range, so a filter text that
            // yields too few entries fails on the list and does not crash the run.
            dialog->selectNameFilter(dialog->nameFilters().value(entree));
            auto *modele = dialog->findChild<QFileSystemModel *>();
            const auto liste = [&] {
                QStringList noms;
                const QModelIndex racine = modele->index(dossier.path());
                for (int i = 0; i < modele->rowCount(racine); ++i)
                    noms << modele->fileName(modele->index(i, 0, racine));
                // Sorted here so that the result does not depend on the order in which the model
                // gives its rows.
                noms.sort(Qt::CaseInsensitive);
                return noms;
            };
            // The model reads the folder in the background: wait until it lists what it should.
            (void)QTest::qWaitFor([&] { return liste() == listes; }, 5000);
            // The list is read again after the wait, whether or not the wait succeeded, so that a
            // failure shows the files really listed.
            vus = liste();
            dialog->reject();
        });
        // The dialog is rejected, and a cancelled chooser gives an empty path.
        QCOMPARE(ChoisirFichierOuvrir(QStringLiteral("Choix"), filtre, dossier.path()), QString());
        QCOMPARE(vus, listes);
        // The chooser shows each entry's description as the window wrote it.
        QCOMPARE(descriptions.size(), (filtre.count(QLatin1Char('|')) + 2) / 2);
    }

    void msgBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        // Read only when the kind is Button; the other rows put 0 here.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        // Counted from 1, in the order of the box's buttons, as the script records it.
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("critical OK box") << int(vbOKOnly | vbCritical) << "Cinaria Velta" << int(Button) << int(vbOK)
                                         << int(vbOK) << int(vbOKOnly) << int(vbCritical) << 1;
        QTest::newRow("Yes/No with No as default") << int(vbYesNo | vbQuestion | vbDefaultButton2) << "Suppression"
                                                   << int(Default) << 0 << int(vbNo) << int(vbYesNo)
                                                   << int(vbQuestion) << 2;
        QTest::newRow("Yes answered") << int(vbYesNo | vbQuestion | vbDefaultButton2) << "Suppression" << int(Button)
                                      << int(vbYes) << int(vbYes) << int(vbYesNo) << int(vbQuestion) << 2;
        QTest::newRow("third button as default") << int(vbYesNoCancel | vbExclamation | vbDefaultButton3) << "T"
                                                 << int(Default) << 0 << int(vbCancel) << int(vbYesNoCancel)
                                                 << int(vbExclamation) << 3;
        // The box has two buttons and the style asks for the third as default: the first one takes
        // its place, and the answer is OK.
        QTest::newRow("default beyond the buttons is the first") << int(vbOKCancel | vbDefaultButton3) << "T"
                                                                 << int(Default) << 0 << int(vbOK) << int(vbOKCancel)
                                                                 << 0 << 1;
        QTest::newRow("retry/cancel cancelled") << int(vbRetryCancel | vbInformation) << "T" << int(Cancel) << 0
                                                << int(vbCancel) << int(vbRetryCancel) << int(vbInformation) << 1;
        // A box with OK alone has no other answer to give, so cancelling it returns OK, whereas
        // the retry/cancel box above returns Cancel.
        QTest::newRow("OK box closed answers OK") << int(vbOKOnly | vbInformation) << "T" << int(Cancel) << 0
                                                  << int(vbOK) << int(vbOKOnly) << int(vbInformation) << 1;
        QTest::newRow("abort/retry/ignore") << int(vbAbortRetryIgnore | vbCritical) << "T" << int(Button)
                                            << int(vbIgnore) << int(vbIgnore) << int(vbAbortRetryIgnore)
                                            << int(vbCritical) << 1;
    }
    void msgBox()
    {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(int, kind);
        QFETCH(int, button);
        QFETCH(int, expected);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(int, defaultButton);
        // While this object is alive, MsgBox takes its answer from it and opens no window. It must
        // therefore exist, with its answer queued, before the call.
        Script script;
        if (kind == Button)
            script.repond(button);
        else if (kind == Default)
            script.parDefaut();
        else
            script.annule();
        // The Windows line ends and the accents must reach the record unchanged, as the text is
        // compared whole.
        const QString text = QStringLiteral("Voulez-vous vraiment supprimer ce film ?\r\n\r\n« Alien »");
        QCOMPARE(MsgBox(text, style, title), expected);
        QCOMPARE(script.questions().size(), 1);
        const Question &q = script.questions().constFirst();
        QCOMPARE(q.genre, Genre::MsgBox);
        QCOMPARE(q.texte, text);
        QCOMPARE(q.titre, title);
        QCOMPARE(q.boutons, buttons);
        QCOMPARE(q.icone, icon);
        QCOMPARE(q.boutonParDefaut, defaultButton);
        // The one answer queued has been used up: a question that took none, or a wrong count of
        // answers, would show here.
        QCOMPARE(script.reponsesRestantes(), 0);
    }

    void msgBoxWithoutTitleShowsTheApplicationName()
    {
        Script script;
        script.repond(vbOK);
        MsgBox(QStringLiteral("Terminé."));
        // A box called without a title must not be nameless: the record shows the application's
        // display name in its place.
        QCOMPARE(script.questions().constFirst().titre, QGuiApplication::applicationDisplayName());
    }

    void inputBox_data()
    {
        QTest::addColumn<int>("kind"); // Button: the text below is typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("typed") << int(Button) << "Nouvelle base" << "Nouvelle base" << false;
        // The same empty text as for a cancelled box. Only the flag, false here and true there,
        // tells the two apart.
        QTest::newRow("typed empty") << int(Button) << "" << "" << false;
        QTest::newRow("default kept") << int(Default) << "" << "Ma collection" << false;
        QTest::newRow("cancelled") << int(Cancel) << "" << "" << true;
    }
    void inputBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, cancelled);
        Script script;
        if (kind == Button)
            script.repondTexte(typed);
        else if (kind == Default)
            script.parDefaut();
        else
            script.annule();
        // Starts as the opposite of what is expected, so a call that left the flag untouched would
        // fail the row.
        bool annule = !cancelled;
        QCOMPARE(InputBox(QStringLiteral("Nom de la base :"), QStringLiteral("Nouvelle base"),
                          QStringLiteral("Ma collection"), &annule),
                 expected);
        QCOMPARE(annule, cancelled);
        const Question &q = script.questions().constFirst();
        QCOMPARE(q.genre, Genre::InputBox);
        QCOMPARE(q.texte, QStringLiteral("Nom de la base :"));
        QCOMPARE(q.titre, QStringLiteral("Nouvelle base"));
        QCOMPARE(q.defaut, QStringLiteral("Ma collection"));
    }

    void choosersAreRecorded()
    {
        Script script;
        // One answer for each chooser below, in the order of the calls: a path, a refusal, the
        // default folder, a colour, then the default font and printer. Adding or moving a call
        // means changing this chain with it.
        script.repondTexte(QStringLiteral("/images/a.jpg"))
            .annule()
            .parDefaut()
            .repondCouleur(Qt::red)
            .parDefaut()
            .parDefaut();
        QCOMPARE(ChoisirFichierOuvrir(QString(), QStringLiteral("Images|*.jpg;*.bmp"), QStringLiteral("/images")),
                 QStringLiteral("/images/a.jpg"));
        QCOMPARE(ChoisirFichierEnregistrer(QStringLiteral("Exporter"), QStringLiteral("Texte|*.txt"),
                                           QStringLiteral("/export/liste.txt")),
                 QString());
        QCOMPARE(ChoisirDossier(QStringLiteral("Répertoire des images"), QStringLiteral("/images")),
                 QStringLiteral("/images"));
        QCOMPARE(ChoisirCouleur(Qt::blue, QStringLiteral("Couleur du titre")), std::optional<QColor>(QColor(Qt::red)));
        const QFont arial(QStringLiteral("Arial"), 12);
        QCOMPARE(ChoisirPolice(arial), std::optional<QFont>(arial));
        QCOMPARE(ChoisirImprimante(QStringLiteral("Bureau")), QStringLiteral("Bureau"));

        const QList<Question> &q = script.questions();
        QCOMPARE(q.size(), 6);
        QCOMPARE(q.at(0).genre, Genre::FichierOuvrir);
        // The call gave an empty title, and the open chooser then bears its standard one.
        QCOMPARE(q.at(0).titre, QStringLiteral("Ouvrir"));
        QCOMPARE(q.at(0).filtre, QStringLiteral("Images|*.jpg;*.bmp"));
        QCOMPARE(q.at(0).defaut, QStringLiteral("/images"));
        QCOMPARE(q.at(1).genre, Genre::FichierEnregistrer);
        QCOMPARE(q.at(1).titre, QStringLiteral("Exporter"));
        QCOMPARE(q.at(2).genre, Genre::Dossier);
        QCOMPARE(q.at(2).titre, QStringLiteral("Répertoire des images"));
        QCOMPARE(q.at(3).genre, Genre::Couleur);
        // The starting colour is recorded as text, in the form #rrggbb: Qt::blue has 0 red, 0
        // green and 255 blue.
        QCOMPARE(q.at(3).defaut, QStringLiteral("#0000ff"));
        QCOMPARE(q.at(4).genre, Genre::Police);
        QCOMPARE(q.at(5).genre, Genre::Imprimante);
        QCOMPARE(q.at(5).defaut, QStringLiteral("Bureau"));
    }

    void cancelledChoosersGiveNothing()
    {
        Script script;
        // Colour and font say "nothing chosen" with an empty optional, the printer with an empty
        // string; callers have to test for the form that applies.
        script.annule().annule().annule();
        QCOMPARE(ChoisirCouleur(Qt::blue), std::nullopt);
        QCOMPARE(ChoisirPolice(QFont()), std::nullopt);
        QCOMPARE(ChoisirImprimante(QStringLiteral("Bureau")), QString());
    }

    void answersGoInOrder()
    {
        Script script;
        // Buttons and texts share one queue whatever function asks, so the text "12" must stand
        // exactly between the two buttons for the InputBox call to get it.
        script.repond(vbYes).repondTexte(QStringLiteral("12")).repond(vbNo).repond(vbOK);
        QCOMPARE(MsgBox(QStringLiteral("Première ?"), vbYesNo), int(vbYes));
        QCOMPARE(InputBox(QStringLiteral("Numéro ?")), QStringLiteral("12"));
        QCOMPARE(MsgBox(QStringLiteral("Deuxième ?"), vbYesNo), int(vbNo));
        QCOMPARE(MsgBox(QStringLiteral("Fini.")), int(vbOK));
        QStringList asked;
        for (const Question &q : script.questions())
            asked.append(q.texte);
        QCOMPARE(asked, (QStringList{QStringLiteral("Première ?"), QStringLiteral("Numéro ?"),
                                     QStringLiteral("Deuxième ?"), QStringLiteral("Fini.")}));
    }

    void innerScriptAnswersFirst()
    {
        // Scripts nest: the latest one alive answers, and when it goes out of scope the one before
        // takes over again. The outer script keeps its answer, and its record holds its own
        // question only.
        Script outer;
        outer.repond(vbNo);
        {
            Script inner;
            inner.repond(vbYes);
            QCOMPARE(MsgBox(QStringLiteral("Intérieur ?"), vbYesNo), int(vbYes));
            QCOMPARE(inner.questions().size(), 1);
        }
        QCOMPARE(MsgBox(QStringLiteral("Extérieur ?"), vbYesNo), int(vbNo));
        QCOMPARE(outer.questions().size(), 1);
        QCOMPARE(outer.questions().constFirst().texte, QStringLiteral("Extérieur ?"));
    }

    void scriptFailuresEndTheProcess_data()
    {
        // A piece of the message the child must print, which proves that it ended for the reason
        // meant and not for some other.
        QTest::addColumn<QString>("why");
        QTest::newRow("no answer left") << "no answer left";
        QTest::newRow("text for a message box") << "not a button";
        QTest::newRow("button the box lacks") << "is not a button of the box";
        QTest::newRow("Yes/No box cancelled") << "cannot be cancelled";
        QTest::newRow("button for a text") << "not a text";
    }
    void scriptFailuresEndTheProcess()
    {
        QFETCH(QString, why);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The row's tag selects the case in childProcess, which compares it letter by letter.
        // Renaming a row means renaming it there too, or the child would run its last branch in
        // place of the one wanted.
        env.insert(QString::fromLatin1(kChildCaseVariable), QString::fromUtf8(QTest::currentDataTag()));
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1")); // the abort is expected
        child.setProcessEnvironment(env);
        // Both output streams are read as one, so it does not matter on which of them the message
        // was printed.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childProcess")});
        QVERIFY(child.waitForFinished(kChildRunMs));
        const QString output = QString::fromUtf8(child.readAll());
        // Either way of ending will do, by a crash or with an error code. The two checks after it
        // are the precise ones: the reason, then the question that was being asked.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(why), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("Supprimer le film ?")), qPrintable(output));
    }

    // Run by scriptFailuresEndTheProcess in a process of its own: must not come back.
    void childProcess()
    {
        const QString which = qEnvironmentVariable(kChildCaseVariable);
        // Being a slot, this also runs in every ordinary run, where ending the process would take
        // the other tests with it. Without the variable it is skipped.
        if (which.isEmpty())
            QSKIP("runs only as the child of scriptFailuresEndTheProcess");
        Script script;
        const QString prompt = QStringLiteral("Supprimer le film ?");
        // No answer is queued in this branch, so the first question already finds the queue empty.
        if (which == QLatin1String("no answer left")) {
            MsgBox(prompt, vbYesNo);
        } else if (which == QLatin1String("text for a message box")) {
            script.repondTexte(QStringLiteral("oui"));
            MsgBox(prompt, vbYesNo);
        } else if (which == QLatin1String("button the box lacks")) {
            script.repond(vbCancel);
            MsgBox(prompt, vbYesNo);
        } else if (which == QLatin1String("Yes/No box cancelled")) {
            script.annule();
            MsgBox(prompt, vbYesNo);
        } else {
            script.repond(vbOK);
            InputBox(prompt);
        }
        // Reached only if the question came back. The child then ends with an error code as well,
        // so it is the missing reason in its output that makes the parent test fail.
        QFAIL("the script let an unanswerable question through");
    }

    // A message asked by no window (a web look-up of the start-up) while a modal window is up
    // that has not the activation (the tip of the day) stands in front of that window.
    void messageSansParentDevantLaFenetreModale()
    {
        QWidget menu;
        menu.show();
        QDialog astuce;
        astuce.setWindowModality(Qt::ApplicationModal);
        QWidget *proprietaire = nullptr;
        // Runs once the event loop of astuce.exec() has started, so the message is asked while the
        // modal window is up. The captured locals are still there, as exec() returns only after
        // accept() below.
        QTimer::singleShot(0, &astuce, [&] {
            // Puts the activation on the other window. Taking the active window as the parent
            // would then give `menu`, which the modal dialog blocks.
            QApplication::setActiveWindow(&menu);
            // Asks for a QMessageBox by type: the tip is itself a modal dialog, and the polling
            // passes over it until the message is in front.
            whenShown<QMessageBox>([&](QMessageBox *box) {
                proprietaire = box->parentWidget();
                box->buttons().first()->click();
            });
            MsgBox(QStringLiteral("Notification urgente !"), vbCritical, QStringLiteral("Cinaria Velta"));
            astuce.accept();
        });
        astuce.exec();
        QCOMPARE(proprietaire, static_cast<QWidget *>(&astuce));
    }

    void realMessageBoxHasFrenchButtons()
    {
        QStringList texts;
        QString defaultText, title;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                texts.append(b->text());
            // The texts, the default and the title are read before a button is clicked, since the
            // click closes the box.
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            title = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("Non"))
                    b->click();
        });
        QCOMPARE(MsgBox(QStringLiteral("Quitter ?"), vbYesNoCancel | vbQuestion | vbDefaultButton2, QStringLiteral("Sortie")),
                 int(vbNo));
        // The order of the buttons follows the platform's style, so the captions are sorted before
        // they are compared.
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Non"), QStringLiteral("Oui")}));
        QCOMPARE(defaultText, QStringLiteral("Non"));
        QCOMPARE(title, QStringLiteral("Sortie"));
    }

    // A question that deletes a user's file: Enter typed on the box as it shows, whatever
    // default the caller asked, keeps the file.
    void questionSuppressionRefuseParDefaut_data()
    {
        QTest::addColumn<int>("style");
        // The caption of the button that must be both the default and in focus. It is the refusing
        // one, except that a caller who asks for Annuler keeps it, as that deletes nothing either.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("expected");
        QTest::newRow("yes/no, Oui asked") << int(vbYesNo | vbCritical) << "Non" << int(vbNo);
        QTest::newRow("yes/no, Non asked") << int(vbYesNo | vbQuestion | vbDefaultButton2) << "Non" << int(vbNo);
        QTest::newRow("yes/no/cancel, Oui asked") << int(vbYesNoCancel | vbQuestion) << "Non" << int(vbNo);
        QTest::newRow("yes/no/cancel, Annuler asked")
            << int(vbYesNoCancel | vbQuestion | vbDefaultButton3) << "Annuler" << int(vbCancel);
        QTest::newRow("OK/cancel, OK asked") << int(vbOKCancel | vbCritical) << "Annuler" << int(vbCancel);
    }
    void questionSuppressionRefuseParDefaut()
    {
        QFETCH(int, style);
        QFETCH(QString, focus);
        QFETCH(int, expected);
        QString focused, defaultText;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            auto *b = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            focused = b ? b->text() : QString();
            // Return goes to the widget that has the focus, as a real key press would, and to the
            // box itself when nothing has it. Default and focus are read first, because the key
            // closes the box.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        });
        QCOMPARE(QuestionSuppression(QStringLiteral("Voulez-vous supprimer cette image ?"), style,
                                     QStringLiteral("Erreur")),
                 expected);
        QCOMPARE(defaultText, focus);
        QCOMPARE(focused, focus);

        // Created only after the real box has been answered: had it been alive earlier, it would
        // have answered in the window's place. The same style is then asked again to check that a
        // scripted default refuses too.
        Script script;
        script.parDefaut();
        QCOMPARE(QuestionSuppression(QStringLiteral("Voulez-vous supprimer cette image ?"), style), expected);
        // The mask keeps the icon part of the style and leaves out the buttons and the default.
        // Moving the default to the refusing button must not change the icon asked for.
        QCOMPARE(script.questions().constFirst().icone, style & 0x70);
    }

    // A message holding a long name without blanks (a base name of 300 letters) wraps within a
    // reasonable width instead of stretching the box across the screen; every letter shows.
    void realMessageBoxWrapsALongWord()
    {
        const QString nom(300, QLatin1Char('A'));
        const QString message = QStringLiteral("La création de la base de données '") + nom
                                + QStringLiteral("' a échouée ! Vérifiez le nom !");
        int largeur = 0;
        QString texte;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            largeur = box->width();
            texte = box->text();
            box->buttons().constFirst()->click();
        });
        MsgBox(message, vbCritical, QStringLiteral("Création d'une nouvelle base de données"));
        // A width of 0 would mean that the box was never seen, so the lower bound proves that the
        // action ran.
        QVERIFY2(largeur > 0 && largeur <= 700, qPrintable(QString::number(largeur)));
        // U+200B is a blank of no width at which a line may break. Such marks may be put into the
        // text to let it wrap; with them removed, it must equal the message letter for letter.
        texte.remove(QChar(0x200B));
        QCOMPARE(texte, message);
    }

    void realInputBoxReturnsTheText()
    {
        whenShown<QInputDialog>([](QInputDialog *dialog) {
            dialog->setTextValue(QStringLiteral("Saisi"));
            dialog->accept();
        });
        // Starts true, so accepting has to reset it. The second call then starts from false, and
        // rejecting has to set it again.
        bool annule = true;
        QCOMPARE(InputBox(QStringLiteral("Nom :"), QStringLiteral("T"), QStringLiteral("x"), &annule), QStringLiteral("Saisi"));
        QVERIFY(!annule);
        whenShown<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
        QCOMPARE(InputBox(QStringLiteral("Nom :"), QStringLiteral("T"), QStringLiteral("x"), &annule), QString());
        QVERIFY(annule);
    }

    // Every word the three choosers show is French: Qt is asked for no text that its French
    // catalogue (or the program's complement to it) leaves in English.
    void choosersSpeakFrench_data()
    {
        QTest::addColumn<int>("genre");
        QTest::newRow("open") << int(Genre::FichierOuvrir);
        QTest::newRow("save") << int(Genre::FichierEnregistrer);
        QTest::newRow("folder") << int(Genre::Dossier);
    }
    void choosersSpeakFrench()
    {
        QFETCH(int, genre);
        Releve releve;
        QCoreApplication::installTranslator(&releve);
        TraduitDialoguesQt();
        QTemporaryDir dossier;
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Affiches")));
        QFile fichier(dossier.filePath(QStringLiteral("notes.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        QStringList vus;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            // The detail view shows the kind of each entry and the columns' headers too.
            dialog->setViewMode(QFileDialog::Detail);
            auto *modele = dialog->findChild<QFileSystemModel *>();
            const QModelIndex racine = modele->index(dossier.path());
            (void)QTest::qWaitFor([&] { return modele->rowCount(racine) >= (genre == int(Genre::Dossier) ? 1 : 2); }, 5000);
            // A short pause after the rows have arrived, for what the chooser still updates
            // through its event loop.
            QTest::qWait(50);
            for (int ligne = 0; ligne < modele->rowCount(racine); ++ligne)
                for (int colonne = 0; colonne < modele->columnCount(racine); ++colonne)
                    vus << modele->index(ligne, colonne, racine).data().toString();
            for (int colonne = 0; colonne < modele->columnCount(racine); ++colonne)
                vus << modele->headerData(colonne, Qt::Horizontal).toString();
            // Hidden widgets are left out here, unlike in Textes. Actions are read apart, as they
            // are not widgets: they hold the texts of the menus and shortcuts.
            for (const QWidget *w : dialog->findChildren<QWidget *>()) {
                if (!w->isVisible())
                    continue;
                vus << w->toolTip();
                if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                    vus << b->text();
                else if (const auto *l = qobject_cast<const QLabel *>(w))
                    vus << l->text();
                else if (const auto *c = qobject_cast<const QComboBox *>(w))
                    for (int i = 0; i < c->count(); ++i)
                        vus << c->itemText(i);
            }
            for (const QAction *a : dialog->findChildren<QAction *>())
                vus << a->text() << a->toolTip();
            dialog->reject();
        });
        choisit(genre, dossier.path());
        QCoreApplication::removeTranslator(&releve);
        // An empty list would hold no English text either, so this check makes sure that the
        // chooser was really read.
        QVERIFY(!vus.isEmpty());
        const QStringList anglais = Anglais(vus, releve.manques);
        QVERIFY2(anglais.isEmpty(), qPrintable(anglais.join(QStringLiteral(" | "))));
    }

    // The chooser's list writes its dates and sizes in French, and each column is wide enough for
    // its heading and its texts.
    void choosersListInFrench_data() { choosersSpeakFrench_data(); }
    void choosersListInFrench()
    {
        QFETCH(int, genre);
        TraduitDialoguesQt();
        QTemporaryDir dossier;
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Affiches")));
        QFile fichier(dossier.filePath(QStringLiteral("notes.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        // A length that is no whole number of kibibytes, about 2.93, so the text shown has a
        // decimal separator as well as a unit, and both depend on the language.
        fichier.write(QByteArray(3000, 'x'));
        // The bytes must be on disk before the date is set: written afterwards, they would change
        // the modification time again. The date needs the file still open, hence the close below
        // it.
        fichier.flush();
        // December, whose English and French short names differ.
        QVERIFY(fichier.setFileTime(QDateTime(QDate(2025, 12, 3), QTime(14, 5)), QFileDevice::FileModificationTime));
        fichier.close();
        const QLocale francais(QLocale::French, QLocale::France);
        // Faults are collected with their texts and judged together after the chooser has closed,
        // so one run names all the cut or wrongly written ones.
        QStringList fautes;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            dialog->setViewMode(QFileDialog::Detail);
            auto *vue = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(vue);
            // Taken from the view, with its own root, so the rows and columns checked are those on
            // screen.
            QAbstractItemModel *modele = vue->model();
            // The folder chooser lists the subfolder alone; the two others list the file too.
            const int attendues = genre == int(Genre::Dossier) ? 1 : 2;
            // Asked anew at each use: a QModelIndex is not meant to be kept while the event loop
            // runs, as the model may change its rows meanwhile.
            const auto racine = [&] { return vue->rootIndex(); };
            (void)QTest::qWaitFor([&] { return modele->rowCount(racine()) >= attendues; }, 5000);
            QTest::qWait(50);
            QHeaderView *entete = vue->header();
            // Every column in sight, none behind a scroll bar, unless the chooser takes nine
            // tenths of the screen already.
            const bool auPlafond = dialog->width() >= dialog->screen()->availableGeometry().width() * 9 / 10;
            if (entete->length() > vue->viewport()->width() && !auPlafond)
                fautes << QStringLiteral("columns wider than the list: %1 > %2").arg(entete->length()).arg(vue->viewport()->width());
            const QFontMetrics fm(vue->font());
            for (int colonne = 0; colonne < modele->columnCount(racine()); ++colonne) {
                const QString titre = modele->headerData(colonne, Qt::Horizontal).toString();
                if (fm.horizontalAdvance(titre) > entete->sectionSize(colonne))
                    fautes << QStringLiteral("heading cut: ") + titre;
            }
            QCOMPARE(modele->rowCount(racine()), attendues);
            for (int ligne = 0; ligne < modele->rowCount(racine()); ++ligne) {
                const QModelIndex nom = modele->index(ligne, 0, racine());
                const QString chemin = nom.data(QFileSystemModel::FilePathRole).toString();
                const QFileInfo info(chemin);
                const QString date = modele->index(ligne, 3, racine()).data().toString();
                // Compared with what a French locale gives for the file's own date, so the test
                // depends neither on the machine's language nor on its time zone.
                if (date != francais.toString(info.lastModified(), QLocale::ShortFormat))
                    fautes << QStringLiteral("date: ") + date;
                const QString taille = modele->index(ligne, 1, racine()).data().toString();
                if (info.isFile() && taille != francais.formattedDataSize(info.size()))
                    fautes << QStringLiteral("size: ") + taille;
                for (int colonne = 0; colonne < modele->columnCount(racine()); ++colonne) {
                    const QString texte = modele->index(ligne, colonne, racine()).data().toString();
                    // The name column also has to hold the icon and the indentation, so the text
                    // there has less room than the section's width. The other columns have the
                    // text alone.
                    const int marge = colonne == 0 ? vue->iconSize().width() + vue->indentation() : 0;
                    if (fm.horizontalAdvance(texte) + marge > entete->sectionSize(colonne))
                        fautes << QStringLiteral("text cut: ") + texte;
                }
            }
            dialog->reject();
        });
        choisit(genre, dossier.path());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" | "))));
    }

    // The print dialog, its options tab and the printer's properties speak French too.
    void printDialogSpeaksFrench()
    {
        Releve releve;
        QCoreApplication::installTranslator(&releve);
        TraduitDialoguesQt();
        QStringList vus;
        QPrinter imprimante;
        QPrintDialog dialog(&imprimante);
        // show() returns at once, unlike exec(), so the test itself can go on to press the button
        // that opens the properties.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        vus << Textes(&dialog);
        auto *proprietes = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(proprietes);
        // Armed before the click, which does not come back until the properties window closes. Its
        // texts join those of the first window, and all are judged together.
        whenShown<QDialog>([&](QDialog *fenetre) {
            vus << Textes(fenetre);
            fenetre->reject();
        });
        proprietes->click();
        dialog.reject();
        QCoreApplication::removeTranslator(&releve);
        // Releve cannot hear a text that was never put to the translators. For these four, an
        // English text on screen that it did not note fails here; one that it noted is caught by
        // Anglais just after.
        for (const char *anglais : {"Double Sided Printing", "Long side binding", "Printer Properties", "Advanced"})
            QVERIFY2(releve.manques.contains(QString::fromLatin1(anglais)) || !vus.contains(QString::fromLatin1(anglais)),
                     anglais);
        const QStringList anglais = Anglais(vus, releve.manques);
        QVERIFY2(anglais.isEmpty(), qPrintable(anglais.join(QStringLiteral(" | "))));
        // The opposite check: the French words must be seen, so a tab or window that was not read
        // cannot pass for a translated one.
        for (const char *francais : {"Impression recto verso", "Propriétés de l'imprimante", "Avancé"})
            QVERIFY2(vus.contains(QString::fromUtf8(francais)), francais);
    }

    // Each row: the font given to the chooser; the family and the style it opens on, and the
    // style shown (in French, as every style of its list).
    void fontChooserOpensOnTheFont_data()
    {
        QTest::addColumn<QString>("famille");
        QTest::addColumn<int>("graisse");
        QTest::addColumn<bool>("italique");
        QTest::addColumn<QString>("entree"); // as the chooser lists the family
        QTest::addColumn<QString>("style");  // the font's own name
        QTest::addColumn<QString>("montre");
        QTest::newRow("a family of one foundry") << QStringLiteral("DejaVu Sans") << int(QFont::Normal) << false
                                                 << QStringLiteral("DejaVu Sans") << QStringLiteral("Book") << QStringLiteral("Normal");
        QTest::newRow("bold italic") << QStringLiteral("DejaVu Serif") << int(QFont::Bold) << true << QStringLiteral("DejaVu Serif")
                                     << QStringLiteral("Bold Italic") << QStringLiteral("Gras italique");
        QTest::newRow("a family of two foundries, in small letters")
            << QStringLiteral("urw gothic") << int(QFont::DemiBold) << true << QStringLiteral("URW Gothic")
            << QStringLiteral("Demi Oblique") << QStringLiteral("Demi-gras oblique");
        QTest::newRow("regular") << QStringLiteral("Liberation Sans") << int(QFont::Normal) << false
                                 << QStringLiteral("Liberation Sans") << QStringLiteral("Regular") << QStringLiteral("Normal");
    }
    void fontChooserOpensOnTheFont()
    {
        QFETCH(QString, famille);
        QFETCH(int, graisse);
        QFETCH(bool, italique);
        QFETCH(QString, entree);
        QFETCH(QString, style);
        QFETCH(QString, montre);
        TraduitDialoguesQt();
        const QStringList familles = QFontDatabase::families();
        // Without the font, Qt would pick another family and the checks would mean nothing, so the
        // row is skipped. Only the beginning of the name is compared, as a family may be listed
        // with its foundry after it in brackets.
        if (std::none_of(familles.cbegin(), familles.cend(), [&](const QString &f) { return f.startsWith(entree); }))
            QSKIP(qPrintable(entree + QStringLiteral(" is not installed (tools/deps.sh installs it)")));
        QFont initiale(famille);
        initiale.setPixelSize(17); // 12.75 points at 96 dots an inch, as the windows give sizes
        initiale.setWeight(QFont::Weight(graisse));
        initiale.setItalic(italique);
        QStringList listes;
        QString champStyle;
        QFont courante;
        whenShown<QFontDialog>([&](QFontDialog *dialog) {
            courante = dialog->currentFont();
            const QList<QListView *> vues = dialog->findChildren<QListView *>();
            QVERIFY(vues.size() >= 2);
            // Position counts here: the second list and, below, the second line edit of the dialog
            // are the ones for the style.
            QListView *styles = vues.at(1);
            auto *delegue = qobject_cast<QStyledItemDelegate *>(styles->itemDelegate());
            QVERIFY(delegue);
            for (int i = 0; i < styles->model()->rowCount(); ++i)
                listes << delegue->displayText(styles->model()->index(i, 0).data(), QLocale());
            champStyle = dialog->findChildren<QLineEdit *>().value(1)->text();
            dialog->reject();
        });
        // The dialog was rejected, so no font comes back; the checks bear on what it showed on
        // opening.
        QCOMPARE(ChoisirPolice(initiale), std::nullopt);
        // A family that two foundries make is listed once for each: either is the family.
        QVERIFY2(courante.family() == entree || courante.family().startsWith(entree + QStringLiteral(" [")),
                 qPrintable(courante.family()));
        QCOMPARE(courante.styleName(), style);
        QCOMPARE(QFontInfo(courante).italic(), italique);
        // 17 pixels at 96 dots an inch are 17 × 72 / 96 = 12.75 points, which rounds to 13.
        QCOMPARE(qRound(courante.pointSizeF()), 13);
        QCOMPARE(champStyle, montre);
        QVERIFY2(listes.contains(montre), qPrintable(listes.join(QLatin1Char('|'))));
        // Whole entries are compared, so these names are faults only where an entry consists of
        // nothing else.
        for (const QString &anglais : {QStringLiteral("Regular"), QStringLiteral("Bold"), QStringLiteral("Italic"),
                                       QStringLiteral("Bold Italic"), QStringLiteral("Book"), QStringLiteral("Demi")})
            QVERIFY2(!listes.contains(anglais), qPrintable(listes.join(QLatin1Char('|'))));
    }

    // Last: the translator stays installed for the rest of the run.
    void qtDialogsSpeakFrench()
    {
        // Looks the text up directly, with no window: this is the context in which Qt keeps the
        // captions of its standard buttons.
        TraduitDialoguesQt();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }
};

CV_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

class QWidget;

// Every question the programs put to the user goes through here. In the programs each one
// shows a Qt dialog with French texts; while a test holds a Dialogues::Script, none is shown:
// the script records the question and hands back the answer the test queued.
class QFontDialog;

namespace Dialogues {

// MsgBox styles, added together as in Basic: buttons + icon + default button.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// MsgBox answers.
enum Reponse : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// A message box; `title` empty shows the application's name. Returns the button chosen.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = {}, QWidget *parent = nullptr);

// A question whose « Oui » (or « OK ») deletes a user's file or row, or writes over it: its
// default button is « Non » (« Annuler » in a box without « Non »), whatever default `style`
// asks, so that Enter or Space typed before reading keeps what is there.
int QuestionSuppression(const QString &prompt, int style, const QString &title = {}, QWidget *parent = nullptr);

// A one-line text question; the text typed, or the empty text when the user cancels
// (`annule`, when given, tells the two empty answers apart).
QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaut = {},
                 bool *annule = nullptr, QWidget *parent = nullptr);

// File choosers. `filtre` is in the Windows form "Images|*.jpg;*.bmp|Tous|*.*"; `depart` is
// the folder (or file) the chooser opens on. The chosen path, or the empty text on cancel.
// The save chooser does not ask before replacing a file: callers ask through MsgBox.
QString ChoisirFichierOuvrir(const QString &titre, const QString &filtre, const QString &depart = {},
                             QWidget *parent = nullptr);
QString ChoisirFichierEnregistrer(const QString &titre, const QString &filtre, const QString &depart = {},
                                  QWidget *parent = nullptr);
// A folder, or the empty text on cancel.
QString ChoisirDossier(const QString &titre, const QString &depart = {}, QWidget *parent = nullptr);
// A colour or a font; nothing on cancel.
std::optional<QColor> ChoisirCouleur(const QColor &initiale, const QString &titre = {}, QWidget *parent = nullptr);
// The font chooser opens on `initiale`: its family (under the name the chooser lists it), the
// style nearest its weight and slant, its size in points; styles are shown in French.
std::optional<QFont> ChoisirPolice(const QFont &initiale, const QString &titre = {}, QWidget *parent = nullptr);
// The font the chooser is given for `initiale` (see ChoisirPolice).
QFont PoliceDeDepart(const QFont &initiale);
// A font's own name of a style ("Bold Italic", "Demi Oblique") in French ("Gras italique").
QString StyleDePolice(const QString &style);
// Shows the styles of a font chooser in French.
void StylesEnFrancais(QFontDialog &dialog);
// A printer's name (`actuelle` selected at first), or the empty text on cancel.
QString ChoisirImprimante(const QString &actuelle = {}, QWidget *parent = nullptr);

// A Windows filter text as Qt's file dialogs read it: "Images|*.jpg;*.BMP|Tous les fichiers|*.*"
// -> "Images (*.[jJ][pP][gG] *.[bB][mM][pP]);;Tous les fichiers (*)". Patterns match without regard to
// letter case, as on Windows; stray brackets and blanks in a pattern are dropped; an entry
// with no pattern takes those its description shows in brackets, or every file.
QString FiltreQt(const QString &filtreWindows);

// Makes French the language of Qt's own windows: the default locale (dates, numbers, month
// names) and Qt's French texts (colour, font, printer and file dialogs). The programs' start-up
// calls it once after creating the application object.
void TraduitDialoguesQt();

enum class Genre { MsgBox, InputBox, FichierOuvrir, FichierEnregistrer, Dossier, Couleur, Police, Imprimante };

// One question as it would have been shown.
struct Question
{
    Genre genre = Genre::MsgBox;
    QString texte;           // the prompt of MsgBox and InputBox
    QString titre;           // the title as shown (the application's name when none was given)
    int boutons = vbOKOnly;  // MsgBox: vbOKOnly ... vbRetryCancel
    int icone = 0;           // MsgBox: 0, vbCritical, vbQuestion, vbExclamation or vbInformation
    int boutonParDefaut = 1; // MsgBox: 1, 2 or 3
    QString defaut;          // InputBox default, chooser's start, current printer, colour name, font
    QString filtre;          // file choosers: the filter as given
};

// Scripted answers for tests. While a Script lives, no dialog is shown: each question is
// recorded and answered with the next queued answer, in order. A question with no answer left,
// or with an answer of the wrong kind (text for a MsgBox, vbYes for an OK box ...), ends the
// test process at once with the question in the message, instead of waiting for a user.
// Scripts nest: the newest one answers.
class Script
{
public:
    Script();
    ~Script();
    Script(const Script &) = delete;
    Script &operator=(const Script &) = delete;

    Script &repond(int bouton);                   // a MsgBox answer (vbYes, vbCancel ...)
    Script &repondTexte(const QString &texte);    // InputBox text, a path, a printer's name
    Script &repondCouleur(const QColor &couleur);
    Script &repondPolice(const QFont &police);
    Script &annule();    // cancel: vbCancel (vbOK for an OK box), the empty text, no colour or font
    Script &parDefaut(); // what Enter gives: the default button, the default text, the start path,
                         // the initial colour or font, the current printer

    const QList<Question> &questions() const { return m_questions; }
    qsizetype reponsesRestantes() const { return m_answers.size(); }

    // Used by the facade: records the question and gives the next answer.
    struct Annulation
    {
    };
    struct ParDefaut
    {
    };
    using Answer = std::variant<int, QString, QColor, QFont, Annulation, ParDefaut>;
    Answer prend(const Question &question);

private:
    QList<Answer> m_answers;
    QList<Question> m_questions;
    Script *m_previous;
};

} // namespace Dialogues

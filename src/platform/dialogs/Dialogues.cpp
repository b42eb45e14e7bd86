#include "Dialogues.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QPushButton>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dialogues {

namespace {

// The script that answers in place of the user; set only while a test holds one.
Script *g_script = nullptr;

QString genreName(Genre g)
{
    switch (g) {
    case Genre::MsgBox:
        return QStringLiteral("MsgBox");
    case Genre::InputBox:
        return QStringLiteral("InputBox");
    case Genre::FichierOuvrir:
        return QStringLiteral("ChoisirFichierOuvrir");
    case Genre::FichierEnregistrer:
        return QStringLiteral("ChoisirFichierEnregistrer");
    case Genre::Dossier:
        return QStringLiteral("ChoisirDossier");
    case Genre::Couleur:
        return QStringLiteral("ChoisirCouleur");
    case Genre::Police:
        return QStringLiteral("ChoisirPolice");
    case Genre::Imprimante:
        return QStringLiteral("ChoisirImprimante");
    }
    return {};
}

[[noreturn]] void scriptFailure(const QString &why, const Question &q)
{
    qFatal("Dialogues::Script: %s for %s \"%s\" (title \"%s\")", qPrintable(why), qPrintable(genreName(q.genre)),
           qPrintable(q.texte), qPrintable(q.titre));
}

QString shownTitle(const QString &title, const QString &fallback)
{
    return title.isEmpty() ? fallback : title;
}

// Dialogs without a given parent stay over the window the user is working in.
// A box asked by no window stands over the topmost modal window when there is one (it takes
// the input then, even when the desktop has not given it the activation), else over the active
// window.
QWidget *owner(QWidget *parent)
{
    if (parent)
        return parent;
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

// The buttons of a MsgBox style, left to right.
QList<int> buttonsOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

QString buttonText(int answer)
{
    switch (answer) {
    case vbCancel:
        return QStringLiteral("Annuler");
    case vbAbort:
        return QStringLiteral("Abandonner");
    case vbRetry:
        return QStringLiteral("Réessayer");
    case vbIgnore:
        return QStringLiteral("Ignorer");
    case vbYes:
        return QStringLiteral("Oui");
    case vbNo:
        return QStringLiteral("Non");
    default:
        return QStringLiteral("OK");
    }
}

QMessageBox::ButtonRole buttonRole(int answer)
{
    switch (answer) {
    case vbCancel:
    case vbAbort:
        return QMessageBox::RejectRole;
    case vbYes:
        return QMessageBox::YesRole;
    case vbNo:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

// A run of more than 30 characters without a blank (a long name, a path) may break after
// every 30 of them, so a message wraps within its box instead of stretching it across the
// screen. The breaks are zero-width spaces: nothing shows of them.
QString avecCoupures(const QString &texte)
{
    constexpr int Longueur = 30;
    QString resultat;
    resultat.reserve(texte.size() + texte.size() / Longueur);
    int suite = 0;
    for (const QChar c : texte) {
        suite = c.isSpace() ? 0 : suite + 1;
        if (suite > Longueur) {
            resultat += QChar(0x200B);
            suite = 1;
        }
        resultat += c;
    }
    return resultat;
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A scripted answer that must be a text (InputBox, paths, printer); nullopt for a cancel.
std::optional<QString> scriptedText(const Question &q, const Script::Answer &a)
{
    if (const auto *text = std::get_if<QString>(&a))
        return *text;
    if (std::holds_alternative<Script::Annulation>(a))
        return std::nullopt;
    if (std::holds_alternative<Script::ParDefaut>(a))
        return q.defaut;
    scriptFailure(QStringLiteral("the answer queued is not a text"), q);
}

template<typename T>
std::optional<T> scriptedValue(const Question &q, const Script::Answer &a, const T &initial)
{
    if (const auto *v = std::get_if<T>(&a))
        return *v;
    if (std::holds_alternative<Script::Annulation>(a))
        return std::nullopt;
    if (std::holds_alternative<Script::ParDefaut>(a))
        return initial;
    scriptFailure(QStringLiteral("the answer queued is of another kind"), q);
}

// The chooser's list as the program writes dates and sizes: Qt's file model writes them in the
// system's locale, which may be English whatever the program speaks.
class ListeEnFrancais : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !fichiers || (index.column() != ColonneTaille && index.column() != ColonneDate))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == ColonneDate)
            return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
        return fichiers->isDir(source) ? QString() : QLocale().formattedDataSize(fichiers->size(source));
    }

    static constexpr int ColonneTaille = 1;
    static constexpr int ColonneDate = 3;
};

// The chooser as wide as its list's columns, within the screen.
void elargit(QFileDialog &dialog, const QTreeView &vue)
{
    const int manque = vue.header()->length() + 2 * vue.frameWidth()
                       + vue.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &vue) - vue.viewport()->width();
    if (manque <= 0)
        return;
    const QScreen *ecran = dialog.screen();
    const int plafond = ecran ? ecran->availableGeometry().width() * 9 / 10 : dialog.width() + manque;
    dialog.resize(std::max(dialog.width(), std::min(dialog.width() + manque, plafond)), dialog.height());
}

// The chooser's list in French, each column wide enough for its heading and the longest text
// of its kind (a file name of 30 letters, a size, a type, a date).
void prepareListe(QFileDialog &dialog)
{
    dialog.setProxyModel(new ListeEnFrancais(&dialog)); // the dialog owns it
    auto *vue = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!vue)
        return; // the desktop's own chooser
    QHeaderView *entete = vue->header();
    const QFontMetrics fm(vue->font());
    const int marge = 2 * vue->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete)
                      + vue->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, entete) + fm.averageCharWidth();
    const QLocale langue;
    const QString exemples[] = {
        QString(30, QLatin1Char('x')),
        langue.formattedDataSize(Q_INT64_C(999) * 1024 * 1024 * 1024),
        QCoreApplication::translate("QFileDialog", "Folder"),
        langue.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat),
    };
    for (int i = 0; i < entete->count(); ++i) {
        int largeur = entete->sectionSizeHint(i);
        if (i < int(std::size(exemples)))
            largeur = std::max(largeur, fm.horizontalAdvance(exemples[i]) + marge);
        entete->resizeSection(i, largeur);
    }
    // Once a folder is read, the size, type and date columns grow to what it shows (a type
    // such as « document texte brut » is longer than the examples).
    if (auto *fichiers = dialog.findChild<QFileSystemModel *>()) {
        QObject::connect(fichiers, &QFileSystemModel::directoryLoaded, vue, [vue, &dialog] {
            QHeaderView *h = vue->header();
            const QAbstractItemView *liste = vue; // where the measure of a column is public
            for (int i = 1; i < h->count(); ++i)
                h->resizeSection(i, std::max(h->sectionSize(i), liste->sizeHintForColumn(i)));
            elargit(dialog, *vue);
        });
    }
    // Once shown, with its own layout done.
    QMetaObject::invokeMethod(vue, [vue, &dialog] { elargit(dialog, *vue); }, Qt::QueuedConnection);
}

QString chooseFile(Genre genre, const QString &titre, const QString &filtre, const QString &depart, QWidget *parent)
{
    const bool save = genre == Genre::FichierEnregistrer;
    Question q;
    q.genre = genre;
    q.titre = shownTitle(titre, save ? QStringLiteral("Enregistrer sous") : QStringLiteral("Ouvrir"));
    q.defaut = depart;
    q.filtre = filtre;
    if (g_script)
        return scriptedText(q, g_script->prend(q)).value_or(QString());

    QFileDialog dialog(owner(parent), q.titre, depart, FiltreQt(filtre));
    // The descriptions as written; the patterns behind them are spelt for the matcher.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Type :"));
    prepareListe(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

Script::Script() : m_previous(g_script)
{
    g_script = this;
}

Script::~Script()
{
    g_script = m_previous;
}

Script &Script::repond(int bouton)
{
    m_answers.append(bouton);
    return *this;
}

Script &Script::repondTexte(const QString &texte)
{
    m_answers.append(texte);
    return *this;
}

Script &Script::repondCouleur(const QColor &couleur)
{
    m_answers.append(couleur);
    return *this;
}

Script &Script::repondPolice(const QFont &police)
{
    m_answers.append(police);
    return *this;
}

Script &Script::annule()
{
    m_answers.append(Annulation{});
    return *this;
}

Script &Script::parDefaut()
{
    m_answers.append(ParDefaut{});
    return *this;
}

Script::Answer Script::prend(const Question &question)
{
    m_questions.append(question);
    if (m_answers.isEmpty())
        scriptFailure(QStringLiteral("no answer left"), question);
    return m_answers.takeFirst();
}

int MsgBox(const QString &prompt, int style, const QString &title, QWidget *parent)
{
    Question q;
    q.genre = Genre::MsgBox;
    q.texte = prompt;
    q.titre = shownTitle(title, applicationTitle());
    q.boutons = (style & 7) <= vbRetryCancel ? style & 7 : vbOKOnly;
    q.icone = style & 0x70;
    const QList<int> buttons = buttonsOf(q.boutons);
    const int defaultIndex = (style >> 8) & 3;
    q.boutonParDefaut = defaultIndex < buttons.size() ? defaultIndex + 1 : 1;

    if (g_script) {
        const Script::Answer a = g_script->prend(q);
        if (const auto *answer = std::get_if<int>(&a)) {
            if (!buttons.contains(*answer))
                scriptFailure(QStringLiteral("answer %1 is not a button of the box").arg(*answer), q);
            return *answer;
        }
        if (std::holds_alternative<Script::ParDefaut>(a))
            return buttons.at(q.boutonParDefaut - 1);
        if (std::holds_alternative<Script::Annulation>(a)) {
            if (buttons.contains(vbCancel))
                return vbCancel;
            if (q.boutons == vbOKOnly)
                return vbOK;
            scriptFailure(QStringLiteral("the box cannot be cancelled"), q);
        }
        scriptFailure(QStringLiteral("the answer queued is not a button"), q);
    }

    QMessageBox box(owner(parent));
    box.setWindowTitle(q.titre);
    box.setText(avecCoupures(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
    box.setIcon(iconOf(q.icone));
    QList<QPushButton *> pushButtons;
    for (const int answer : buttons)
        pushButtons.append(box.addButton(buttonText(answer), buttonRole(answer)));
    box.setDefaultButton(pushButtons.at(q.boutonParDefaut - 1));
    // Escape closes only a box that has Cancel, or the single OK, as on Windows.
    const qsizetype cancel = buttons.indexOf(vbCancel);
    if (cancel >= 0)
        box.setEscapeButton(pushButtons.at(cancel));
    else if (q.boutons == vbOKOnly)
        box.setEscapeButton(pushButtons.constFirst());
    box.exec();
    const qsizetype chosen = pushButtons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    if (chosen >= 0)
        return buttons.at(chosen);
    return cancel >= 0 ? vbCancel : buttons.constLast();
}

int QuestionSuppression(const QString &prompt, int style, const QString &title, QWidget *parent)
{
    const QList<int> buttons = buttonsOf((style & 7) <= vbRetryCancel ? style & 7 : vbOKOnly);
    const qsizetype asked = (style >> 8) & 3;
    const int keeps = buttons.value(asked < buttons.size() ? asked : 0);
    if (keeps != vbNo && keeps != vbCancel) {
        qsizetype refus = buttons.indexOf(vbNo);
        if (refus < 0)
            refus = buttons.indexOf(vbCancel);
        if (refus >= 0)
            style = (style & ~(3 << 8)) | int(refus << 8);
    }
    return MsgBox(prompt, style, title, parent);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaut, bool *annule, QWidget *parent)
{
    Question q;
    q.genre = Genre::InputBox;
    q.texte = prompt;
    q.titre = shownTitle(title, applicationTitle());
    q.defaut = defaut;
    std::optional<QString> answer;
    if (g_script) {
        answer = scriptedText(q, g_script->prend(q));
    } else {
        QInputDialog dialog(owner(parent));
        dialog.setWindowTitle(q.titre);
        dialog.setLabelText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        dialog.setTextValue(defaut);
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Annuler"));
        if (dialog.exec() == QDialog::Accepted)
            answer = dialog.textValue();
    }
    if (annule)
        *annule = !answer.has_value();
    return answer.value_or(QString());
}

QString ChoisirFichierOuvrir(const QString &titre, const QString &filtre, const QString &depart, QWidget *parent)
{
    return chooseFile(Genre::FichierOuvrir, titre, filtre, depart, parent);
}

QString ChoisirFichierEnregistrer(const QString &titre, const QString &filtre, const QString &depart, QWidget *parent)
{
    return chooseFile(Genre::FichierEnregistrer, titre, filtre, depart, parent);
}

QString ChoisirDossier(const QString &titre, const QString &depart, QWidget *parent)
{
    Question q;
    q.genre = Genre::Dossier;
    q.titre = shownTitle(titre, QStringLiteral("Rechercher un dossier"));
    q.defaut = depart;
    if (g_script)
        return scriptedText(q, g_script->prend(q)).value_or(QString());

    QFileDialog dialog(owner(parent), q.titre, depart);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choisir"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dossier :"));
    prepareListe(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> ChoisirCouleur(const QColor &initiale, const QString &titre, QWidget *parent)
{
    Question q;
    q.genre = Genre::Couleur;
    q.titre = shownTitle(titre, QStringLiteral("Couleur"));
    q.defaut = initiale.name();
    if (g_script)
        return scriptedValue(q, g_script->prend(q), initiale);

    const QColor chosen = QColorDialog::getColor(initiale, owner(parent), q.titre);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> ChoisirPolice(const QFont &initiale, const QString &titre, QWidget *parent)
{
    Question q;
    q.genre = Genre::Police;
    q.titre = shownTitle(titre, QStringLiteral("Police"));
    q.defaut = initiale.toString();
    if (g_script)
        return scriptedValue(q, g_script->prend(q), initiale);

    QFontDialog dialog(PoliceDeDepart(initiale), owner(parent));
    dialog.setWindowTitle(q.titre);
    StylesEnFrancais(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

QString StyleDePolice(const QString &style)
{
    // Qt lists each font's own names for its styles: word by word in French.
    static const QHash<QString, QString> mots{
        {QStringLiteral("regular"), QStringLiteral("normal")},   {QStringLiteral("normal"), QStringLiteral("normal")},
        {QStringLiteral("book"), QStringLiteral("normal")},      {QStringLiteral("roman"), QStringLiteral("romain")},
        {QStringLiteral("bold"), QStringLiteral("gras")},        {QStringLiteral("italic"), QStringLiteral("italique")},
        {QStringLiteral("oblique"), QStringLiteral("oblique")},  {QStringLiteral("light"), QStringLiteral("maigre")},
        {QStringLiteral("extralight"), QStringLiteral("extra-maigre")}, {QStringLiteral("ultralight"), QStringLiteral("ultra-maigre")},
        {QStringLiteral("thin"), QStringLiteral("fin")},         {QStringLiteral("medium"), QStringLiteral("moyen")},
        {QStringLiteral("demi"), QStringLiteral("demi-gras")},   {QStringLiteral("semibold"), QStringLiteral("semi-gras")},
        {QStringLiteral("demibold"), QStringLiteral("demi-gras")}, {QStringLiteral("extrabold"), QStringLiteral("extra-gras")},
        {QStringLiteral("ultrabold"), QStringLiteral("ultra-gras")}, {QStringLiteral("heavy"), QStringLiteral("extra-gras")},
        {QStringLiteral("black"), QStringLiteral("noir")},       {QStringLiteral("condensed"), QStringLiteral("condensé")},
        {QStringLiteral("semicondensed"), QStringLiteral("semi-condensé")}, {QStringLiteral("narrow"), QStringLiteral("étroit")},
        {QStringLiteral("expanded"), QStringLiteral("élargi")},  {QStringLiteral("extended"), QStringLiteral("élargi")},
    };
    QStringList francais;
    for (const QString &mot : style.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        francais << mots.value(mot.toLower(), mot);
    // "Bold Regular" and the like: a word said twice once.
    francais.removeDuplicates();
    if (francais.size() > 1)
        francais.removeAll(QStringLiteral("normal"));
    QString texte = francais.join(QLatin1Char(' '));
    if (!texte.isEmpty())
        texte[0] = texte.at(0).toUpper();
    return texte;
}

QFont PoliceDeDepart(const QFont &initiale)
{
    const QFontInfo resolue(initiale);
    const QStringList familles = QFontDatabase::families();
    // The chooser lists a family that several foundries make as "Name [foundry]": the entry of
    // the family asked for, else of the one it resolves to.
    const auto entree = [&familles](const QString &famille) {
        for (const QString &f : familles) {
            const qsizetype crochet = f.indexOf(QStringLiteral(" ["));
            if (f.compare(famille, Qt::CaseInsensitive) == 0
                || (crochet > 0 && QStringView(f).left(crochet).compare(famille, Qt::CaseInsensitive) == 0))
                return f;
        }
        return QString();
    };
    QString famille = entree(initiale.family());
    if (famille.isEmpty())
        famille = entree(resolue.family());
    if (famille.isEmpty())
        return initiale;
    // The style nearest the font's weight, upright or slanted as it is, the normal width first.
    QString style;
    int ecart = std::numeric_limits<int>::max();
    for (const QString &s : QFontDatabase::styles(famille)) {
        // Italic or oblique: the font's own names tell one from the other, the font asked for
        // only says it is slanted.
        const bool penche = QFontDatabase::font(famille, s, 12).style() != QFont::StyleNormal;
        const int e = qAbs(QFontDatabase::weight(famille, s) - int(initiale.weight()))
                      + (penche != (initiale.style() != QFont::StyleNormal) ? 10000 : 0)
                      + (s.contains(QLatin1String("Condensed"), Qt::CaseInsensitive)
                                 || s.contains(QLatin1String("Narrow"), Qt::CaseInsensitive)
                             ? 100
                             : 0);
        if (e < ecart) {
            ecart = e;
            style = s;
        }
    }
    // Sizes are shown in points: one given in pixels is told at the screen's 96 dots an inch.
    const double points = initiale.pointSizeF() > 0 ? initiale.pointSizeF()
                          : initiale.pixelSize() > 0 ? initiale.pixelSize() * 72.0 / 96.0
                                                     : QFont().pointSizeF();
    QFont depart = QFontDatabase::font(famille, style, qMax(1, int(std::lround(points))));
    depart.setFamily(famille);
    depart.setStyleName(style);
    depart.setPointSizeF(points);
    depart.setUnderline(initiale.underline());
    depart.setStrikeOut(initiale.strikeOut());
    return depart;
}

namespace {

// Shows each style of the chooser's list in French; what the chooser reads and selects stays
// the font's own name.
class StyleFrancais : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &valeur, const QLocale &) const override
    {
        return StyleDePolice(valeur.toString());
    }
};

} // namespace

void StylesEnFrancais(QFontDialog &dialog)
{
    // The chooser's lists are made in this order: families, styles, sizes; and its fields the
    // same way above them.
    const QList<QListView *> listes = dialog.findChildren<QListView *>();
    const QList<QLineEdit *> champs = dialog.findChildren<QLineEdit *>();
    if (listes.size() < 2 || champs.size() < 2)
        return;
    listes.at(1)->setItemDelegate(new StyleFrancais(listes.at(1)));
    QLineEdit *champ = champs.at(1);
    const auto traduit = [champ] {
        const QString francais = StyleDePolice(champ->text());
        if (francais != champ->text()) {
            const QSignalBlocker bloque(champ);
            champ->setText(francais);
        }
    };
    QObject::connect(champ, &QLineEdit::textChanged, champ, traduit);
    traduit();
}

QString ChoisirImprimante(const QString &actuelle, QWidget *parent)
{
    Question q;
    q.genre = Genre::Imprimante;
    q.titre = QStringLiteral("Imprimer");
    q.defaut = actuelle.isEmpty() ? QPrinterInfo::defaultPrinterName() : actuelle;
    if (g_script)
        return scriptedText(q, g_script->prend(q)).value_or(QString());

    QPrinter printer;
    if (!q.defaut.isEmpty())
        printer.setPrinterName(q.defaut);
    QPrintDialog dialog(&printer, owner(parent));
    dialog.setWindowTitle(q.titre);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printer.printerName();
}

namespace {

// Each letter as a class of both cases: Qt's file dialogs match names case-sensitively here,
// and the filters were written for Windows, which does not.
QString sansCasse(const QString &motif)
{
    QString out;
    for (const QChar c : motif) {
        if (c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

// The patterns of one entry: "*.bmp;*.gif)" gives *.bmp and *.gif; "*.*" is every file.
QStringList motifs(const QString &texte)
{
    static const QRegularExpression separateurs(QStringLiteral("[;,\\s]+"));
    static const QRegularExpression parasites(QStringLiteral("[()\\[\\]{}]"));
    QStringList out;
    for (QString p : texte.split(separateurs, Qt::SkipEmptyParts)) {
        p.remove(parasites);
        if (p.isEmpty())
            continue;
        out.append(p == QLatin1String("*.*") ? QStringLiteral("*") : sansCasse(p));
    }
    out.removeDuplicates();
    return out;
}

} // namespace

QString FiltreQt(const QString &filtreWindows)
{
    if (filtreWindows.trimmed().isEmpty())
        return {};
    static const QRegularExpression entreParentheses(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QStringList parts = filtreWindows.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QStringList patterns = i + 1 < parts.size() ? motifs(parts.at(i + 1)) : QStringList();
        // "Fichiers de base de données (*.mdb)" with no pattern after it: what it shows.
        if (const QRegularExpressionMatch m = entreParentheses.match(description); patterns.isEmpty() && m.hasMatch())
            patterns = motifs(m.captured(1));
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QLatin1String(";;"));
}

namespace {

// The texts of the choosers that Qt's French catalogue leaves in English: the kinds of entries
// moved to a context of their own ("Folder", "%1 File" ...) are read from the file dialog's
// context, where the catalogue has them; a few words have no French there at all.
class ComplementQt : public QTranslator
{
    struct Texte
    {
        const char *contexte;
        const char *anglais;
        const char *francais;
    };
    // The print dialog's options, the printer's properties: texts newer than the catalogue.
    static constexpr Texte Manquants[] = {
        {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
        {"QPrintSettingsOutput", "Off", "Désactivée"},
        {"QPrintSettingsOutput", "Long side binding", "Reliure sur le grand côté"},
        {"QPrintSettingsOutput", "Short side binding", "Reliure sur le petit côté"},
        {"QPrintSettingsOutput", "Pages", "Pages"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
         "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         "Indiquez des pages ou des intervalles séparés par des virgules ; un intervalle s'écrit de deux numéros séparés "
         "par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
        {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
        {"QPrintPropertiesWidget", "Advanced", "Avancé"},
        {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
         "Certaines options sont incompatibles entre elles : corrigez-les."},
    };

public:
    ComplementQt(const QTranslator *catalogue, QObject *parent) : QTranslator(parent), m_catalogue(catalogue) {}

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        if (!source)
            return {};
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0 || qstrcmp(context, "QFileIconProvider") == 0)
            return m_catalogue ? m_catalogue->translate("QFileDialog", source, disambiguation, n) : QString();
        for (const auto &[contexte, anglais, francais] : Manquants)
            if (qstrcmp(context, contexte) == 0 && qstrcmp(source, anglais) == 0)
                return QString::fromUtf8(francais);
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    const QTranslator *m_catalogue;
};

} // namespace

void TraduitDialoguesQt()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Dates, numbers and month names of Qt's windows in French, whatever the system's language.
    const QLocale francais(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    auto *translator = new QTranslator(app); // the application object owns it
    // "qt" gathers the catalogues of every Qt module (base, multimedia ...).
    const bool charge = translator->load(francais, QStringLiteral("qt"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (charge)
        QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new ComplementQt(charge ? translator : nullptr, app));
    if (!charge)
        translator->deleteLater();
}

} // namespace Dialogues

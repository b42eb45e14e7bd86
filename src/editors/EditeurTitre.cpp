/*
 * Edits the current film's title, original title and silent flag, and stores them in one write.
 * Form_Load fills the controls from the film's row, key and focus handlers normalise the text
 * while it is typed, and ValideTitre checks it before anything is stored. TitreEnCours is the key
 * shared with the rest of the program: it finds the row on loading, serves as the old title during
 * the write and changes only once the write has succeeded. After a rename, the film recordset, its
 * bookmark, the selection and the open record window follow the new title, in that order.
 */
#include "EditeurTitre.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Dialogues.h"
#include "EcrituresFilm.h"
#include "EcrituresOutils.h"
#include "EtatEditeurs.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FormatsTexte.h"
#include "Francais.h"
#include "Historique.h"
#include "RegistreVideotheque.h"
#include "Selection.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 540, Hauteur = 400;
constexpr QRgb Bleu = qRgb(0, 0, 192);
const QString ReglageArticles = QStringLiteral("Articles");

constexpr auto Rang = RangeesCadre(Largeur, Hauteur, "Titre", "Valide le titre");
// The methods below find these controls by name, so renaming an entry means changing its control()
// and ctl() calls too. Each container stands before the controls that name it. Shape1 is a black
// label of SSPanel1's size, set 5 units lower and to the right, which shows as the panel's shadow.
const ControlSpec Propres[] = {
    Rang.barre,
    {Kind::Label, "Shape1", -1, 51 * P, 45 * P, 470 * P, 292 * P, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel1", -1, 46 * P, 40 * P, 470 * P, 292 * P},
    {Kind::Frame, "Frame1", -1, 12 * P, 8 * P, 446 * P, 56 * P, "Titre du film", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1"}},
    {Kind::TextBox, "Text1", -1, 10 * P, 22 * P, 426 * P, 24 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = Bleu, .container = "Frame1", .tooltip = "Titre du film"}},
    {Kind::Frame, "Frame2", -1, 12 * P, 70 * P, 446 * P, 56 * P, "Titre vo", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1"}},
    {Kind::TextBox, "Text2", -1, 10 * P, 22 * P, 426 * P, 24 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = Bleu, .container = "Frame2", .tooltip = "Titre de la version originale"}},
    {Kind::Frame, "Frame3", -1, 12 * P, 132 * P, 120 * P, 50 * P, "Film muet", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1"}},
    {Kind::CheckBox, "Check2", -1, 12 * P, 22 * P, 96 * P, 20 * P, "Muet", {"MS Sans Serif", 8.25, true},
     {.container = "Frame3"}},
    {Kind::CheckBox, "Check3", -1, 150 * P, 154 * P, 120 * P, 20 * P, "Année", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .tooltip = "Ajout de l'année dans le titre"}},
    {Kind::CheckBox, "Check1", -1, 12 * P, 192 * P, 446 * P, 20 * P,
     "Désactive la gestion automatique des articles  (Le/La/Les/Un/Des/The/An/A)", {"MS Sans Serif", 8.25},
     {.container = "SSPanel1"}},
    {Kind::Label, "Label1", -1, 12 * P, 222 * P, 150 * P, 18 * P, "Date d'ajout : ", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 165 * P, 222 * P, 290 * P, 18 * P, "Aucune", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 12 * P, 244 * P, 150 * P, 18 * P, "Dernière modification : ", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 165 * P, 244 * P, 290 * P, 18 * P, "Aucune", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 12 * P, 266 * P, 150 * P, 18 * P, "Catégorie modifiée : ", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 165 * P, 266 * P, 290 * P, 18 * P, "Aucune", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .container = "SSPanel1", .style = Style::Transparent}},
    Rang.panneau,
    Rang.valider,
    Rang.annuler,
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// A time stamp as the information lines show it: «jeudi 17 décembre 2026 01:22».
QString Horodatage(const QString &secondes)
{
    // Text that is not a number, zero and negative values all give an empty string, which makes
    // Form_Load keep «Aucune» on the line.
    bool ok = false;
    const qint64 s = secondes.trimmed().toLongLong(&ok);
    if (!ok || s <= 0)
        return {};
    // The stamps count local seconds (as written), not seconds of universal time.
    const QDateTime moment = Basic::DepuisHorodatage(s);
    return Francais::DateEnLettres(moment.date()) + QLatin1Char(' ') + moment.toString(QStringLiteral("hh:mm"));
}

} // namespace

frmtitre::frmtitre()
    : CadreEditeur({"frmtitre", "Modification du titre", Largeur * P, Hauteur * P}, Table, Variantes{},
                   qRgb(255, 0, 0))
{
    setKeyPreview(true);
    suit(control(u"Text1"));
    suit(control(u"Text2"));
    // The clicked signal answers the user only: setChecked in Form_Load does not emit it, which is
    // why loading calls articles itself.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::clicked, this, [this] { articles(true); });
    connect(ctl<QCheckBox>(u"Check3"), &QCheckBox::clicked, this, [this] { annee(); });
}

// Reads the year from the film's stored row, never from the title box, where it may be missing or
// half typed. Empty when no row has the current title.
QString frmtitre::anneeFilm() const
{
    auto film = LigneFilm(Base(), TitreEnCours);
    return film->eof() ? QString() : Texte(*film, QStringLiteral("annee"));
}

void frmtitre::Form_Load()
{
    auto film = LigneFilm(Base(), TitreEnCours);
    const bool trouve = !film->eof();
    Forms::setText(control(u"Text1"), trouve ? film->value(QStringLiteral("titre")).toString() : TitreEnCours);
    // The label of the record window, when there is one, wins over the stored column. ValideTitre
    // writes that label in parentheses, hence the removal of the surrounding marks here.
    QString vo;
    if (QWidget *etiquette = ControleFiche("ltitre_vo"))
        vo = Editions::RetireEncadrement(Forms::text(etiquette));
    else if (trouve)
        vo = Texte(*film, QStringLiteral("titre_vo"));
    Forms::setText(control(u"Text2"), vo);
    ctl<QCheckBox>(u"Check2")->setChecked(trouve && Texte(*film, QStringLiteral("muet")) == QLatin1String("1"));
    // Typing stops at 50 characters; the stored form of a leading article may make the
    // title longer, which the confirmation then refuses.
    ctl<QLineEdit>(u"Text1")->setMaxLength(60);
    ctl<QLineEdit>(u"Text2")->setMaxLength(50);
    // The original title as loaded is the reference that ValideTitreFilm receives next to the new
    // one, so it must be kept before the user can type.
    m_voAvant = vo;
    // Until Form_Activate sets it, annee does nothing.
    m_active = false;
    // Reset here so that a window closed without confirming does not leave the code of an earlier
    // change.
    ChangementTitre = ChangementAucun;
    habille();
    // The box must have its stored state before articles runs, since articles reads the box,
    // rewrites the title to match and saves the setting again.
    ctl<QCheckBox>(u"Check1")->setChecked(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageArticles)
                                          == QLatin1String("1"));
    articles(false);
    // Ticked when the title already holds the film's own year in parentheses: for 1979, «ALIEN
    // (1979)» ticks it and «ALIEN (1986)» does not. Setting it here changes no text.
    const QString an = trouve ? Texte(*film, QStringLiteral("annee")) : QString();
    ctl<QCheckBox>(u"Check3")->setChecked(!an.isEmpty()
                                          && Forms::text(control(u"Text1")).contains(QLatin1Char('(') + an + QLatin1Char(')')));
    for (const char16_t *n : {u"Label2", u"Label5", u"Label6"})
        Forms::setText(control(n), QStringLiteral("Aucune"));
    // The category of the last change is shown only with a valid modification stamp; without one,
    // both lines keep «Aucune».
    if (trouve) {
        const QString ajout = Horodatage(Texte(*film, QStringLiteral("dtajout")));
        if (!ajout.isEmpty())
            Forms::setText(control(u"Label2"), ajout);
        const QString modif = Horodatage(Texte(*film, QStringLiteral("dtmodif")));
        if (!modif.isEmpty()) {
            Forms::setText(control(u"Label5"), modif);
            Forms::setText(control(u"Label6"), Texte(*film, QStringLiteral("dtmodiftxt")));
        }
    }
}

void frmtitre::Form_Activate()
{
    activeCadre();
    auto *titre = ctl<QLineEdit>(u"Text1");
    titre->setFocus();
    titre->selectAll();
    m_active = true;
}

void frmtitre::articles(bool clic)
{
    // Ticked: the title shows its article in front; cleared: the stored form.
    const bool coche = ctl<QCheckBox>(u"Check1")->isChecked();
    QString titre = Forms::text(control(u"Text1")).trimmed();
    // The text is trimmed before the article is moved, so that a leading space cannot hide the
    // article at the start.
    Forms::setText(control(u"Text1"), coche ? ArticleDevant(titre) : ArticleEnFin(titre));
    Q_UNUSED(clic);
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageArticles,
                                     coche ? QStringLiteral("1") : QStringLiteral("0"));
}

// Adds the film's year to the title or takes it out, according to Check3, then normalises the
// result through quitteTitre as if the box had been left.
void frmtitre::annee()
{
    if (!m_active)
        return;
    const QString an = anneeFilm();
    QString titre = Forms::text(control(u"Text1")).trimmed();
    if (an.isEmpty())
        return; // a film without year has no year to put in its title
    if (ctl<QCheckBox>(u"Check3")->isChecked()) {
        if (titre.isEmpty())
            return;
        // The year is appended while the article stands in front; ArticleEnFin then builds the
        // stored form from the title and year together.
        QString avecAnnee = ArticleDevant(titre) + QStringLiteral(" (") + an + QLatin1Char(')');
        titre = ArticleEnFin(avecAnnee);
    } else {
        // The space before the parenthesis goes too, so «ALIEN (1979)» becomes «ALIEN». Every
        // occurrence of that year is removed, and other years stay.
        titre.replace(QStringLiteral(" (") + an + QLatin1Char(')'), QString());
    }
    Forms::setText(control(u"Text1"), titre);
    quitteTitre();
}

// Brings the title box to the form that is stored: capitals, no outer spaces, article moved unless
// Check1 is ticked. Pasted text does not pass through Form_KeyPress, so the capitals are applied
// again here.
void frmtitre::quitteTitre()
{
    QString titre = Forms::text(control(u"Text1")).toUpper().trimmed();
    if (!ctl<QCheckBox>(u"Check1")->isChecked())
        titre = ArticleEnFin(titre);
    Forms::setText(control(u"Text1"), titre);
}

bool frmtitre::evenementControle(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        if (watched == control(u"Text1"))
            quitteTitre();
        else if (watched == control(u"Text2"))
            Forms::setText(control(u"Text2"), Forms::text(control(u"Text2")).trimmed().toUpper());
    }
    return false;
}

// Enter walks through the window: from the title to the original title, then from there it clicks
// the first ButtonEx1. Moving the focus away from Text1 also raises its FocusOut, which runs
// quitteTitre. The key code is cleared once Enter has been used.
void frmtitre::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    if (focusWidget() == control(u"Text1")) {
        keyCode = 0;
        auto *vo = ctl<QLineEdit>(u"Text2");
        vo->setFocus();
        vo->selectAll();
    } else if (focusWidget() == control(u"Text2")) {
        keyCode = 0;
        qobject_cast<QAbstractButton *>(control(u"ButtonEx1", 0))->click();
    }
}

void frmtitre::Form_KeyPress(int &keyAscii)
{
    QWidget *focus = focusWidget();
    // A full title takes no more characters; Backspace, Enter and Escape still act.
    if (auto *titre = qobject_cast<QLineEdit *>(focus); titre && focus == control(u"Text1") && keyAscii >= 32
                                                         && titre->text().size() - titre->selectedText().size() >= 50) {
        keyAscii = 0;
        return;
    }
    if (focus == control(u"Text1") && (keyAscii == '+' || keyAscii == '&')) {
        Dialogues::MsgBox(QStringLiteral("Les caractères +& sont interdits dans le titre du film."), vbInformation,
                          QStringLiteral("Saisie du titre"), this);
        keyAscii = 0;
    } else if (focus == control(u"Text1") || focus == control(u"Text2")) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
    }
}

void frmtitre::MajPret(QString &nouveau)
{
    ecrit([&] { RenommePrets(Base(), TitreEnCours, nouveau); });
}

// Checks length, emptiness and duplicates in that order. Each refusal puts the focus back on the
// title and returns before anything is written, with the window still open.
void frmtitre::ValideTitre()
{
    // With the focus still in the title box, no FocusOut has normalised the text yet, so it is
    // done here before the checks.
    if (focusWidget() == control(u"Text1"))
        quitteTitre();
    const QString nouveau = Forms::text(control(u"Text1")).trimmed();
    if (nouveau.size() > 50) {
        Dialogues::MsgBox(QStringLiteral("Le titre est trop long !!!"), vbExclamation, QStringLiteral("Modification du titre"),
                          this);
        control(u"Text1")->setFocus();
        return;
    }
    if (nouveau.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Le titre du film ne peut pas être vide."), vbExclamation,
                          QStringLiteral("Modification du titre"), this);
        control(u"Text1")->setFocus();
        return;
    }
    const QString muet = ctl<QCheckBox>(u"Check2")->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString ancien = TitreEnCours;
    // The comparison respects case, so a stored title that differs only by its capitals counts as
    // a rename.
    const bool renomme = nouveau != ancien;
    if (renomme && TitrePrisParAutreFilm(Base(), nouveau, ancien)) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + nouveau + QStringLiteral(" '  existe déjà dans la base de données"),
                          vbExclamation, QStringLiteral(" Modification du titre d'un film"), this);
        control(u"Text1")->setFocus();
        return;
    }
    const QString vo = Forms::text(control(u"Text2")).trimmed();
    qint16 code = ChangementAucun;
    // When the write fails, the method stops before touching TitreEnCours, the recordset or any
    // other shared state, which still describe the old title.
    if (!ecrit([&] { code = ValideTitreFilm(Base(), ancien, nouveau, m_voAvant, vo, muet); }))
        return;
    ChangementTitre = code;
    if (renomme) {
        // Must come before the next line: the history is handled while TitreEnCours still holds
        // the old title.
        RetireHistorique();
        TitreEnCours = nouveau;
        // The seek needs the «titre» index, so the index in use is remembered first. Once the film
        // is found, that index is put back and the bookmark returns to the same film, which keeps
        // the browsing order the user had.
        const QString index = RsFilms && RsFilms->isOpen() ? RsFilms->index() : QStringLiteral("titre");
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {nouveau});
        if (!RsFilms->noMatch()) {
            SignetFilm = RsFilms->bookmark();
            if (!index.isEmpty() && index != QLatin1String("titre")) {
                RsFilms->setIndex(index);
                RsFilms->setBookmark(SignetFilm);
            }
        }
        // The new title is already stored at this point, so a failed reading of the selection must
        // not pass for a failed rename; it only asks for another reading later.
        try {
            OuvreSelectionFilms();
        } catch (const cv::Error &) {
            // The main window reads its selection again when it is activated.
            RelireSelection = true;
        }
        if (Forms::Form *fiche = FenetreOuverte("Form2")) {
            try {
                AfficheTitre(*fiche);
            } catch (const cv::Error &) {
                // The record is drawn again at the main window's activation.
            }
        }
    }
    // Runs after AfficheTitre so that the label is placed under the title at its redrawn height.
    // An empty original title gives an empty label, without parentheses.
    if (renomme || code == ChangementTitreVo) {
        QWidget *etiquette = ControleFiche("ltitre_vo");
        QWidget *titre = ControleFiche("ltitre");
        if (etiquette) {
            Forms::setText(etiquette, vo.isEmpty() ? QString() : QLatin1Char('(') + vo + QLatin1Char(')'));
            if (titre)
                Forms::setTop(etiquette, Forms::top(titre) + Forms::height(titre));
        }
    }
    if (ModeSelection != SelectionRecherche)
        SupportsModifies = true;
    unload();
}

void frmtitre::Enregistre()
{
    // A new window is built for each opening and destroyed when the modal display ends, so no
    // member value carries over to the next film.
    EnregistreFenetre(QStringLiteral("frmtitre"), [] { frmtitre().showModal(); });
}

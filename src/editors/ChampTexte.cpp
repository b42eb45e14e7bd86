/*
 * Edits one text field of the current film in a window whose layout depends on the genre: a
 * one-line box for the various information, the novel or script and the running time, a multi-line
 * box for the summary. Form_Load reads the field into m_charge and shows it; valide hands the new
 * text and m_charge to the write, then refreshes the main window's label and closes. The "Divers"
 * genre serves two fields, told apart by the shared NumChampDivers, which has to keep its value
 * while the window is open.
 */
#include "ChampTexte.h"

#include "AffichageFiche.h"
#include "EcrituresOutils.h"
#include "EtatEditeurs.h"
#include "Fenetres.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;

namespace {

constexpr int LargeurLigne = 470, HauteurLigne = 210;
constexpr int LargeurResume = 560, HauteurResume = 360;
// afficheLG has the figure 550 in its text as well, so the two must change together.
constexpr int MaxResume = 550;
constexpr QRgb Bleu = qRgb(0, 0, 192);

// The one-line editors: the input in a frame, in a panel with its shadow.
constexpr auto RangLigne = RangeesCadre(LargeurLigne, HauteurLigne, "Informations", "Valide les informations saisies");
// Shape1 is a black block of the panel's size set 5 pixels right and down, so only a thin edge
// shows as the shadow. Label2 stays hidden until Form_Load shows it for the running time.
const ControlSpec LigneControles[] = {
    RangLigne.barre,
    {Kind::Label, "Shape1", -1, 50 * P, 55 * P, 405 * P, 100 * P, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel1", -1, 45 * P, 50 * P, 405 * P, 100 * P},
    {Kind::Frame, "Frame2", -1, 12 * P, 10 * P, 381 * P, 78 * P, "Informations diverses", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1"}},
    {Kind::Image, "Image1", -1, 12 * P, 28 * P, 32 * P, 32 * P, nullptr, {}, {.container = "Frame2", .style = Style::Stretch}},
    {Kind::TextBox, "Text1", -1, 56 * P, 32 * P, 240 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame2"}},
    {Kind::Label, "Label2", -1, 302 * P, 36 * P, 30 * P, 18 * P, "mn", {"MS Sans Serif", 8.25, true},
     {.visible = false, .container = "Frame2", .style = Style::Transparent}},
    RangLigne.panneau,
    RangLigne.valider,
    RangLigne.annuler,
};
const auto LigneTable = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurLigne), LigneControles);

// With 560 x 360 pixels and a bottom panel of 44, the side bar is 360 - 30 - 44 = 286 high, the
// panel starts at 316, and the buttons stand at 330 and 445.
constexpr auto RangResume = RangeesCadre(LargeurResume, HauteurResume, "Résumé", "Valide le résumé");
// Label1, the character count, exists in this table only, and it ends at 36 + 280 = 316, short of
// "Valider" at 330.
const ControlSpec ResumeControles[] = {
    RangResume.barre,
    {Kind::Label, "Shape1", -1, 51 * P, 54 * P, 495 * P, 250 * P, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel1", -1, 45 * P, 48 * P, 495 * P, 250 * P},
    {Kind::Frame, "Frame2", -1, 10 * P, 8 * P, 475 * P, 232 * P, "Résumé du film", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1"}},
    {Kind::TextBox, "Text1", -1, 10 * P, 22 * P, 455 * P, 198 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.container = "Frame2", .style = Style::MultiLine}},
    RangResume.panneau,
    {Kind::Label, "Label1", -1, 36 * P, 14 * P, 280 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(0, 64, 128), .container = "SSPanel2", .style = Style::Transparent}},
    RangResume.valider,
    RangResume.annuler,
};
const auto ResumeTable = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurResume), ResumeControles);

// Takes the genre as an argument because the constructor calls it for the base class, before
// m_genre is set. The novel or script also gets the "frmdivers" form; Form_Load corrects its
// caption.
FormSpec formeDuChamp(frmChampTexte::Genre g)
{
    switch (g) {
    case frmChampTexte::Genre::Divers:
        return {"frmdivers", "Modification des Infos diverses", LargeurLigne * P, HauteurLigne * P};
    case frmChampTexte::Genre::Duree:
        return {"frmduree", "Modification de la durée", LargeurLigne * P, HauteurLigne * P};
    case frmChampTexte::Genre::Resume:
        break;
    }
    return {"frmresume", "Modification du résumé du film", LargeurResume * P, HauteurResume * P};
}

} // namespace

frmChampTexte::frmChampTexte(Genre genre)
    : CadreEditeur(formeDuChamp(genre), genre == Genre::Resume ? ControlTable(ResumeTable) : ControlTable(LigneTable),
                   Variantes{}, genre == Genre::Divers ? qRgb(255, 192, 192) : qRgb(255, 0, 0)),
      m_genre(genre)
{
    // Form_KeyDown and Form_KeyPress act on keys typed in Text1, so the window has to see them.
    setKeyPreview(true);
    if (auto *resume = ctlIfAny<QPlainTextEdit>(u"Text1")) { // the summary's box is the only multi-line one
        connect(resume, &QPlainTextEdit::textChanged, this, [this, resume] {
            // The box takes at most 550 characters, a paste included.
            const QString t = resume->toPlainText();
            // With 548 characters and 10 pasted, the text is cut from 558 to 550, at its end
            // wherever the paste went. The blocker keeps setPlainText from calling this handler
            // again, and the cursor is moved because setPlainText sends it back to the start.
            if (t.size() > MaxResume) {
                const QSignalBlocker bloque(resume);
                resume->setPlainText(t.left(MaxResume));
                resume->moveCursor(QTextCursor::End);
            }
            afficheLG();
        });
    }
}

ChampTexte frmChampTexte::champ() const
{
    switch (m_genre) {
    case Genre::Duree:
        return ChampTexte::Duree;
    case Genre::Resume:
        return ChampTexte::Resume;
    case Genre::Divers:
        break;
    }
    // Only 2 means the novel or script; any other number gives the various information.
    return NumChampDivers == 2 ? ChampTexte::Roman : ChampTexte::Divers;
}

QString frmChampTexte::texte() const
{
    return Forms::text(control(u"Text1"));
}

void frmChampTexte::Form_Load()
{
    auto film = LigneFilm(Base(), TitreEnCours);
    // A film that is not found gives an empty text rather than an error.
    m_charge = film->eof() ? QString() : film->value(NomChamp(champ())).toString();
    if (m_genre == Genre::Divers) {
        const bool roman = NumChampDivers == 2;
        setCaption(roman ? QStringLiteral("Modification Roman / Scénario") : QStringLiteral("Modification des Infos diverses"));
        Forms::setText(control(u"Frame2"), roman ? QStringLiteral("Roman / Scénario") : QStringLiteral("Informations diverses"));
        Forms::setText(control(u"ABar1"), roman ? QStringLiteral("Roman / Scénario") : QStringLiteral("Informations"));
        ctl<PictureBox>(u"Image1")->setPicture(Icone(roman ? QStringLiteral("roman") : QStringLiteral("divers")));
    } else if (m_genre == Genre::Duree) {
        Forms::setText(control(u"Frame2"), QStringLiteral("   Durée du film    "));
        Forms::setText(control(u"ABar1"), QStringLiteral("Durée"));
        Forms::setVisible(control(u"Label2"), true);
        Forms::setVisible(control(u"Image1"), false);
        Forms::move(control(u"Text1"), 140 * P, 32 * P, 60 * P);
        control(u"ButtonEx1", 0)->setToolTip(QStringLiteral("Valide le durée"));
    }
    // The summary's box is not a QLineEdit and skips this; its limit is kept by the constructor's
    // handler.
    if (auto *ligne = ctlIfAny<QLineEdit>(u"Text1"))
        ligne->setMaxLength(m_genre == Genre::Duree ? 3 : 50);
    Forms::setText(control(u"Text1"), m_charge);
    habille();
}

void frmChampTexte::Form_Activate()
{
    activeCadre();
    if (auto *ligne = ctlIfAny<QLineEdit>(u"Text1")) {
        ligne->selectAll();
        ligne->setFocus();
    } else {
        // The count is also written here, so the label is filled before anything is typed.
        afficheLG();
        control(u"Text1")->setFocus();
    }
}

void frmChampTexte::afficheLG()
{
    // The figure is the number of characters used, not of those left, without the outer spaces
    // that valide drops too: " abc " shows 3. In the one-line windows Label1 is absent and nothing
    // happens.
    if (QWidget *compteur = controlIfAny(u"Label1"))
        Forms::setText(compteur, QString::number(texte().trimmed().size()) + QStringLiteral("/550 caractères disponibles"));
}

void frmChampTexte::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (focusWidget() != control(u"Text1"))
        return;
    // Return saves in the summary too, instead of starting a new line. It goes through the
    // button's click, so the sound and the routing set up in CadreEditeur apply, and the key is
    // cleared so that the box does not receive it.
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        keyCode = 0;
        qobject_cast<QAbstractButton *>(control(u"ButtonEx1", 0))->click();
    } else if (keyCode == Qt::Key_Backspace && m_genre == Genre::Duree) {
        keyCode = 0;
    }
}

void frmChampTexte::Form_KeyPress(int &keyAscii)
{
    // The running time takes "0" to "9", ":" and ";" only.
    if (m_genre == Genre::Duree && focusWidget() == control(u"Text1") && (keyAscii < 48 || keyAscii > 59))
        keyAscii = 0;
}

void frmChampTexte::valide()
{
    const QString valeur = texte().trimmed();
    QString marque;
    // Each of the four fields sets its stamp and the name of its label on the main window, so the
    // pointer is no longer null after the switch.
    const char *libelle = nullptr;
    switch (champ()) {
    case ChampTexte::Divers:
        marque = QStringLiteral("Informations Diverses");
        libelle = "Ldivers";
        break;
    case ChampTexte::Roman:
        marque = QStringLiteral("Roman/Scénario");
        libelle = "lroman";
        break;
    case ChampTexte::Duree:
        marque = QStringLiteral("Durée");
        libelle = "lduree";
        break;
    case ChampTexte::Resume:
        marque = QStringLiteral("Résumé");
        libelle = "lresume";
        break;
    }
    // On failure ecrit has told the user; the window stays open with the text, and the main
    // window's label is left alone.
    if (!ecrit([&] { EcritChampTexte(Base(), TitreEnCours, champ(), valeur, m_charge, marque); }))
        return;
    EcritFiche(libelle, valeur);
    if (champ() == ChampTexte::Duree) {
        if (Forms::Form *fiche = FenetreOuverte("Form2")) {
            // The field is already saved at this point, so an error in the tooltip must not keep
            // the window from closing.
            try {
                InfoBulleDuree(*fiche);
            } catch (const cv::Error &) {
                // The tooltip follows at the record's next display.
            }
        }
    }
    unload();
}

void frmChampTexte::Enregistre()
{
    // The names match those in formeDuChamp. Each opening builds a new window, so Form_Load reads
    // the field afresh, and showModal keeps the temporary object alive until it closes.
    EnregistreFenetre(QStringLiteral("frmdivers"), [] { frmChampTexte(Genre::Divers).showModal(); });
    EnregistreFenetre(QStringLiteral("frmduree"), [] { frmChampTexte(Genre::Duree).showModal(); });
    EnregistreFenetre(QStringLiteral("frmresume"), [] { frmChampTexte(Genre::Resume).showModal(); });
}

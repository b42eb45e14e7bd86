/*
 * Lets the user cut a fetched cast down to eight names at most and put them in order. Form_Load
 * splits the semicolon-separated names of ChampsPageWeb slot 12 into tickable lines, and Valide
 * joins the ticked ones back into the same slot. Each tick or untick by the user goes through
 * LimiteCoches, which keeps the first eight ticked lines from the top, so the order of the lines
 * decides who stays. deplace changes that order and runs the same check again. m_valide, set by
 * Valide, is what lets the window close from its control menu.
 */
#include "ChoixActeurs.h"

#include "CadreEditeur.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "PageWeb.h"
#include "Remplissage.h"

#include <QListWidget>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 320, Hauteur = 380;
constexpr int SlotActeurs = 12;
constexpr int MaxActeurs = 8;
const QString Titre = QStringLiteral("Importation MovieCovers");

const ControlSpec Controles[] = {
    {Kind::Panel3D, "SSPanel1", -1, 0, 0, Largeur * P, Hauteur * P},
    {Kind::Frame, "Frame1", -1, 10 * P, 8 * P, 300 * P, 320 * P, "Sélectionnez et classez les 8 acteurs à garder",
     {"MS Sans Serif", 8.25, true}, {.fore = qRgb(128, 0, 0), .container = "SSPanel1"}},
    {Kind::ListBox, "List1", -1, 10 * P, 24 * P, 240 * P, 284 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "Frame1"}},
    {Kind::CommandButton, "UpDown1", 0, 258 * P, 120 * P, 30 * P, 30 * P, "▲", {}, {.container = "Frame1"}},
    {Kind::CommandButton, "UpDown1", 1, 258 * P, 160 * P, 30 * P, 30 * P, "▼", {}, {.container = "Frame1"}},
    {Kind::PictureButton, "ButtonEx1", 1, 105 * P, 338 * P, 110 * P, 30 * P, "Valider", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valider les acteurs"}},
};

} // namespace

frmMCAct::frmMCAct() : Form({"frmMCAct", "Acteurs", Largeur * P, Hauteur * P}, Controles)
{
    onClick("ButtonEx1", [this](int) { Valide(); });
    onClick("UpDown1", [this](int i) { deplace(i == 0 ? -1 : +1); });
    connect(Liste(), &QListWidget::itemChanged, this, [this] { LimiteCoches(); });
}

QListWidget *frmMCAct::Liste() const
{
    return ctl<QListWidget>(u"List1");
}

void frmMCAct::Form_Load()
{
    Editions::Sablier(Editions::SablierInactif);
    // Centred over the film preview of the new-film window when it is there.
    QWidget *apercu = nullptr;
    if (Forms::Form *nouveau = FenetreOuverte("Newmov"))
        apercu = nouveau->controlIfAny(u"Picture1");
    if (apercu) {
        const QPoint centre = apercu->mapToGlobal(apercu->rect().center());
        move(centre.x() - width() / 2, centre.y() - height() / 2);
    } else {
        CentreFenetre(this);
    }
    // The flag silences only the message: the limit itself works while the list fills. With ten
    // names, rows 0 to 7 end up ticked and rows 8 and 9 unticked, without a word.
    m_chargementEnCours = true;
    QListWidget *l = Liste();
    l->clear();
    const QString distribution =
        ChampsPageWeb && ChampsPageWeb->size() > SlotActeurs ? ChampsPageWeb->at(SlotActeurs) : QString();
    for (const QString &nom : distribution.split(QLatin1Char(';'))) {
        auto *it = new QListWidgetItem(nom.trimmed());
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        l->addItem(it);
        // Ticked only once it is in the list, because an item outside a list emits no itemChanged
        // and LimiteCoches would not run.
        it->setCheckState(Qt::Checked);
    }
    m_chargementEnCours = false;
    if (l->count() > 0) {
        l->item(0)->setCheckState(Qt::Unchecked);
        l->item(0)->setCheckState(Qt::Checked);
        l->setCurrentRow(0);
    }
}

void frmMCAct::LimiteCoches()
{
    QListWidget *l = Liste();
    int cochees = 0;
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem *it = l->item(i);
        if (it->checkState() != Qt::Checked)
            continue;
        if (++cochees <= MaxActeurs)
            continue;
        {
            // Without the blocker, unticking would emit itemChanged and enter this method again in
            // the middle of the count.
            const QSignalBlocker bloque(l);
            it->setCheckState(Qt::Unchecked);
        }
        l->viewport()->update();
        if (!m_chargementEnCours)
            Dialogues::MsgBox(QStringLiteral("8 acteurs maximum !"), vbExclamation, Titre, this);
    }
}

void frmMCAct::deplace(int sens)
{
    QListWidget *l = Liste();
    const int ligne = l->currentRow();
    const int cible = ligne + sens;
    if (ligne < 0 || cible < 0 || cible >= l->count())
        return;
    // takeItem hands the item over to this method until insertItem gives it back to the list, so
    // no return may come in between.
    QListWidgetItem *it = l->takeItem(ligne);
    {
        const QSignalBlocker bloque(l);
        it->setCheckState(Qt::Checked);
    }
    l->insertItem(cible, it);
    l->setCurrentRow(cible);
    // Moving a line also ticks it, which can make nine. With rows 0 to 7 ticked, moving row 8 up
    // pushes the old row 7 down to row 8, where it is the ninth and loses its tick.
    LimiteCoches();
}

void frmMCAct::Valide()
{
    QStringList gardes;
    for (int i = 0; i < Liste()->count(); ++i)
        if (Liste()->item(i)->checkState() == Qt::Checked)
            gardes << Liste()->item(i)->text();
    if (gardes.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Vous devez sélectionner au moins un acteur !"), vbExclamation, Titre, this);
        return;
    }
    if (!ChampsPageWeb)
        ChampsPageWeb = QStringList();
    // Index 12 needs thirteen entries, so a shorter or new list is padded with empty ones before
    // the slot is written.
    while (ChampsPageWeb->size() <= SlotActeurs)
        ChampsPageWeb->append(QString());
    (*ChampsPageWeb)[SlotActeurs] = gardes.join(QLatin1Char(';'));
    Editions::Sablier(Editions::SablierActif);
    m_valide = true;
    unload();
}

void frmMCAct::Form_QueryUnload(bool &cancel, Forms::UnloadMode mode)
{
    // Only a confirmed choice closes the window.
    if (mode == Forms::UnloadMode::ControlMenu && !m_valide)
        cancel = true;
}

void frmMCAct::Enregistre()
{
    // A new window is built for each opening, so m_valide starts at false again.
    EnregistreFenetre(QStringLiteral("frmMCAct"), [] { frmMCAct().showModal(); });
}

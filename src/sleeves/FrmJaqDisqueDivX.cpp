/*
 * Adapts a shared label window to discs of video files: it sets captions and limits by the number
 * of films and supplies the lines at the top of the label. Form_Load looks up the disc name, loads
 * the films and settings, and only then applies the limits, so that they prevail over restored
 * ticks. Colours and alignment are held in the global Videotheque::CouleursJaquette, which the DVD
 * sleeve window uses as well.
 */
#include "FrmJaqDisqueDivX.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "EtatJaquette.h"
#include "Error.h"
#include "FrmPays.h"
#include "Pictures.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Reglages.h"
#include "Surface.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>

using namespace Forms;

namespace Jaquettes {

frmjaqdisquedivx::frmjaqdisquedivx()
    : FenetreEtiquette("frmjaqdisquedivx", "Impression jaquette Disque DivX",
                       RegistreVideotheque::CleJaquetteDisqueDivX, 6)
{
}

void frmjaqdisquedivx::Affiche()
{
    frmjaqdisquedivx f;
    f.showModal();
}

// Blank slots do not count and slot 0 is not looked at: "A", blank, "B", blank gives 2. The result
// decides whether a disc name is looked up; the captions and limits go by m_nbFilms.
int frmjaqdisquedivx::CompteNBFilms()
{
    int n = 0;
    for (int i = 1; i <= 4; ++i)
        if (!Basic::Trim(Videotheque::TitresChoisis[size_t(i)]).isEmpty())
            ++n;
    return n;
}

// Finds the row of the divx table by its title index. With no open database, no row, a null name
// or a database error the result is empty, and the window still opens.
QString frmjaqdisquedivx::RecupInfosDivX(const QString &titre)
{
    if (!Videotheque::BaseFilms)
        return {};
    try {
        auto divx = Videotheque::BaseFilms->openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
        // The index has to be chosen before the seek, which searches along it.
        divx->setIndex(QStringLiteral("divxtitre"));
        divx->seek(QStringLiteral("="), {Basic::Trim(titre)});
        if (!divx->noMatch()) {
            const cv::Value v = divx->value(QStringLiteral("d_titre_dvd"));
            return v.isNull() ? QString() : v.toString();
        }
    } catch (const cv::Error &) {
        // No disc name.
    }
    return {};
}

void frmjaqdisquedivx::Form_Load()
{
    // Noted before the films are loaded, and only when there is a current record to come back to.
    if (Videotheque::RsFilms && Videotheque::RsFilms->hasCurrent())
        m_signetDepart = Videotheque::RsFilms->bookmark();
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    // With several films, the first title's row supplies the name of the disc.
    if (CompteNBFilms() > 1)
        m_titreDisque = RecupInfosDivX(Videotheque::TitresChoisis[1]);
    chargeFilms();
    InitJaquette();
    if (m_nbFilms == 1) {
        // A label of one film names no disc.
        ctl<QCheckBox>(u"Check1")->setChecked(false);
        Forms::setEnabled(control(u"Check1"), false);
    }
    // From five films on, the alignment choice is dropped. Box and slot are cleared together so
    // that they agree.
    if (m_nbFilms >= 5) {
        ctl<QCheckBox>(u"Check4")->setChecked(false);
        Videotheque::CouleursJaquette[SlotsEtiquette::Aligner] = 0;
    }
    const QString fin = m_nbFilms == 1 ? QStringLiteral(" simple") : QStringLiteral(" multi-titres");
    setCaption(QStringLiteral("Impression jaquette Disque DivX") + fin);
    Forms::setText(control(u"ABar1"), QStringLiteral("Jaquette Disque DivX") + fin);
    Forms::setText(control(u"Check1"), QStringLiteral("Imprimer titre DivX"));
    Forms::setText(control(u"Label2", 3), QStringLiteral("Titre DVD DivX"));
    Videotheque::RemplitPays();
    // The picture store's "DivX" badge.
    ctl<PictureBox>(u"Image3")->setPicture(Forms::Pays().picture(QStringLiteral("Image3"), 6));
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    m_charge = true;
    redessine();
}

// A label of one film has no disc name line, so at most two lines stand at its top; it takes 300
// where the others take 100.
double frmjaqdisquedivx::hautLignes() const { return m_nbFilms == 1 ? 300 : 100; }

// Gives the lines in order: the word DivX, the disc name, the user. The colours are read from the
// slots at each call, so a new choice shows at the next redraw.
std::vector<LigneEtiquette> frmjaqdisquedivx::lignesHaut() const
{
    const auto couleur = [](int slot) { return Surface::couleurWindows(Videotheque::CouleursJaquette[size_t(slot)]); };
    std::vector<LigneEtiquette> l;
    l.push_back({QStringLiteral("DivX"), couleur(2), 16, {}, false});
    // Both tests count, as a label of one film has the box disabled. A ticked box takes its line
    // even when no disc name was found.
    if (Forms::isEnabled(control(u"Check1")) && coche(u"Check1"))
        l.push_back({m_titreDisque, couleur(3), 16, {}, false});
    if (coche(u"Check2"))
        l.push_back({Videotheque::Utilisateur, couleur(4), 8, {}, false});
    return l;
}

} // namespace Jaquettes

/*
 * Builds the round disc label's window for one medium and supplies the texts specific to that
 * medium. The constructor turns the opener's code into m_type and two flags, and the rest of the
 * class branches on those. Form_Load looks up the disc number through the first title in
 * Videotheque::TitresChoisis, then adapts captions, pictures and check boxes. ligneNumero, entete
 * and lignesHaut later combine that state with the check boxes and the shared
 * Videotheque::CouleursJaquette, so they need a loaded window.
 */
#include "FrmJaqDvdCentral.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "EtatJaquette.h"
#include "Error.h"
#include "FrmPays.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Pictures.h"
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

namespace {

// Type 11 would fall through to "DVD" here, which is why ligneNumero deals with it before calling
// this.
const char *Mot(int type) { return type == 2 ? "DVDHD" : type == 3 ? "Blu-Ray" : "DVD"; }

} // namespace

// After this, m_type is 1, 2, 3 or 11, and the other methods rely on that. Code 101 gives type 2
// with m_perso set; code 20 matches no branch and ends as type 1.
frmjaqdvdcentral::frmjaqdvdcentral(int code)
    : FenetreEtiquette("frmjaqdvdcentral", "Impression jaquette Disque", RegistreVideotheque::CleJaquetteDisque, 12)
{
    if (code >= 100 && code <= 102) {
        m_type = code - 99;
        m_perso = true;
    } else if (code == 10) {
        m_type = 1;
        m_sansNumero = true;
    } else if (code == 11) {
        m_type = 11;
        m_sansNumero = true;
    } else {
        m_type = code == 2 || code == 3 ? code : 1;
    }
}

// The window is a local object: it lives exactly as long as the modal call and is destroyed on
// return.
void frmjaqdvdcentral::ChargeFrm(qint16 &iTypeDVD)
{
    frmjaqdvdcentral f(iTypeDVD);
    f.showModal();
}

int frmjaqdvdcentral::CompteNBFilms()
{
    // Slots count from 1, so slot 0 is ignored. A blank title is skipped rather than ending the
    // count: "A", "", "B" gives 2.
    int n = 0;
    for (int i = 1; i <= Videotheque::TitresChoisisMax; ++i)
        if (!Basic::Trim(Videotheque::TitresChoisis[size_t(i)]).isEmpty())
            ++n;
    return n;
}

QString frmjaqdvdcentral::RecupInfosK7(const QString &titre) const
{
    // A label without medium has no `k7` id to look for, so type 11 leaves before the id below is
    // computed.
    if (m_type == 11 || !Videotheque::BaseFilms || Basic::Trim(titre).isEmpty())
        return {};
    // The `k7` ids for the three media are 5, 6 and 7, so a Blu-Ray label (type 3) searches for
    // "7".
    const QString id = QString::number(4 + m_type);
    // DVD HD and Blu-Ray have a column of their own only when separate numbering is switched on;
    // otherwise they share `numdvd`.
    const QString colonne = m_type == 2 && Videotheque::NumDVDHDSepares   ? QStringLiteral("numdvdhd")
                            : m_type == 3 && Videotheque::NumBluRaySepares ? QStringLiteral("numdvdbr")
                                                                           : QStringLiteral("numdvd");
    try {
        auto k7 = Videotheque::BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
        k7->setIndex(QStringLiteral("titre"));
        const QString t = Basic::Trim(titre);
        k7->seek(QStringLiteral("="), {t});
        // The seek lands on the title's first row and the index keeps rows of one title together,
        // so the walk can stop at the first different title. Rows of another medium are passed
        // over; the first row with the right id decides the result, even when its number is null.
        for (bool ok = !k7->noMatch(); ok && !k7->eof(); k7->moveNext()) {
            if (Basic::Trim(k7->value(QStringLiteral("titre")).toString()).compare(t, Qt::CaseInsensitive) != 0)
                break;
            if (Basic::Trim(k7->value(QStringLiteral("id")).toString()) != id)
                continue;
            const cv::Value v = k7->value(colonne);
            return v.isNull() ? QString() : Basic::Trim(v.toString());
        }
    } catch (const cv::Error &) {
        // No number.
    }
    return {};
}

void frmjaqdvdcentral::Form_Load()
{
    // The current film is remembered before the loading below starts, so the bookmark holds the
    // position the window was opened on.
    if (Videotheque::RsFilms && Videotheque::RsFilms->hasCurrent())
        m_signetDepart = Videotheque::RsFilms->bookmark();
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    m_numDisque = RecupInfosK7(Videotheque::TitresChoisis[1]);
    chargeFilms();
    InitJaquette();
    Videotheque::RemplitPays();
    // Runs after InitJaquette so that the number stays off whatever the settings held. Unchecking
    // Check1 is what makes lignesHaut leave out the number line.
    if (m_type == 11) {
        setCaption(QStringLiteral("Impression jaquette Disque"));
        Forms::setText(control(u"ABar1"), QStringLiteral("Jaquette Disque"));
        ctl<QCheckBox>(u"Check1")->setChecked(false);
        Videotheque::CouleursJaquette[SlotsEtiquette::Numero] = 0;
        Forms::setEnabled(control(u"Check1"), false);
        Forms::setVisible(control(u"Image3"), false);
    } else {
        const QString mot = m_type == 1 ? QStringLiteral("DVD") : m_type == 2 ? QStringLiteral("DVD HD")
                                                                              : QStringLiteral("Blu-ray");
        const QString suffixe = m_type == 1 ? QString() : m_type == 2 ? QStringLiteral("HD") : QStringLiteral("BR");
        setCaption(QStringLiteral("Impression jaquette Disque ") + mot);
        Forms::setText(control(u"ABar1"), QStringLiteral("Jaquette Disque ") + mot);
        // The medium's badge of the picture store (DVD, HD, BD), whatever the number of films.
        ctl<PictureBox>(u"Image3")->setPicture(Forms::Pays().picture(QStringLiteral("Image3"), m_type - 1));
        const QString icone = m_type == 1 ? QStringLiteral("dvd") : m_type == 2 ? QStringLiteral("dvdhd")
                                                                                : QStringLiteral("dvdbr");
        const QPixmap p = Forms::Icons().contains(icone) ? Forms::Icons().icon(icone) : QPixmap();
        ctl<PictureBox>(u"Image4", 0)->setPicture(p);
        ctl<PictureBox>(u"Image4", 1)->setPicture(p);
        Forms::setText(control(u"Check1"), QStringLiteral("Imprimer n° DVD") + suffixe);
        Forms::setText(control(u"Label2", 3), QStringLiteral("N° DVD") + suffixe);
    }
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Forms::setText(control(u"SSFrame7"), QStringLiteral(" %1 film%2").arg(m_nbFilms).arg(m_nbFilms > 1 ? "s " : " "));
    m_charge = true;
    redessine();
}

// The order of the tests matters: the constructor sets m_sansNumero for type 11 too, so testing it
// first would print "DVD" on a label that must name no medium. A custom label gives "DVDHD
// (multi-titres)" for type 2, whatever number was found.
QString frmjaqdvdcentral::ligneNumero() const
{
    if (m_type == 11)
        return {};
    const QString mot = QString::fromLatin1(Mot(m_type));
    if (m_perso)
        return mot + QStringLiteral(" (multi-titres)");
    if (m_sansNumero)
        return mot;
    return mot + QStringLiteral(" n°") + m_numDisque;
}

QString frmjaqdvdcentral::entete() const
{
    // The heading names the label's own medium.
    switch (m_type) {
    case 2:
        return QStringLiteral("DVD HD Multi-titres");
    case 3:
        return QStringLiteral("Blu-Ray Multi-titres");
    case 11:
        return QStringLiteral("Multi-titres");
    default:
        return QStringLiteral("DVD Multi-titres");
    }
}

// Lines are returned in the order they are pushed, number before user name. With both boxes
// unchecked the list is empty.
std::vector<LigneEtiquette> frmjaqdvdcentral::lignesHaut() const
{
    const auto couleur = [](int slot) { return Surface::couleurWindows(Videotheque::CouleursJaquette[size_t(slot)]); };
    std::vector<LigneEtiquette> l;
    if (coche(u"Check1"))
        l.push_back({ligneNumero(), couleur(3), 16, {}, false});
    if (coche(u"Check2"))
        l.push_back({Videotheque::Utilisateur, couleur(4), 8, {}, false});
    return l;
}

} // namespace Jaquettes

/*
 * Carries the values shown in the settings dialog into the shared settings variables and the
 * registry, in a single pass. The registry writes are gathered in a group that stays open until
 * the dialog has unloaded, and the outcome of that group decides whether a failure message is
 * shown. A change of CD-ROM letter also rewrites the trailer paths stored in the film base. The
 * work that can run the event loop waits until the group has ended.
 */
#include "Config.h"

#include "BandeAnnonce.h"
#include "Base.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Engine.h"
#include "Fenetres.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Sauvegarde.h"
#include "Widgets.h"
#include "ConfigOutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

using namespace Forms;
using enum Dialogues::Style;
using enum Dialogues::Reponse;
using Dialogues::MsgBox;
using namespace ConfigOutils;

namespace {

// The gradient bar `ABar1` of an open window of the program.
GradientBar *BarreDe(const QString &classe)
{
    // A window that is not loaded gives null, as a missing bar would, so callers have a single
    // pointer to test.
    Form *f = FenetreChargee(classe);
    return f ? f->ctl<GradientBar>(u"ABar1") : nullptr;
}

} // namespace

// Keeps everything after the two-character drive. With `ancien` "D:" and `nouveau` "e:", the
// pattern is "D:*" and "D:/films/a.avi" becomes "E:/films/a.avi", since Mid counts from 1 and
// position 3 is the first character after the colon.
long Config::MajLecteurBandesAnnonces(Dao::Database &base, const QString &ancien, const QString &nouveau)
{
    // LIKE compares without regard to case, as the stored paths were typed; the drive comes
    // from the fixed list "C:" to "Z:", so it holds no wildcard.
    return base.execute(QStringLiteral("UPDATE movie SET rep_ima = ? & Mid(rep_ima, 3) WHERE rep_ima LIKE ?"),
                        {nouveau.toUpper(), ancien.left(2) + QLatin1Char('*')});
}

void Config::AppliqueReglages()
{
    using namespace Videotheque;
    const auto coche = [this](const char *nom) { return ctl<QCheckBox>(nom)->isChecked(); };
    // The values of the window, and its place, reach the file together in one save: a program
    // killed meanwhile finds them all old or all new.
    cv::RegKey::WriteGroup ensemble;
    {
        Sablier sablier;

        // LecteurCD takes the new letter before the trailer update below, which compares it with
        // the previous letter still shown in Combo2.
        LecteurCD = ctl<QComboBox>(u"Combo1")->currentText();
        EcritReglage(QStringLiteral("Lecteur CD-Rom"), LecteurCD);

        // A blank name is replaced, so neither the variable nor the registry receives an empty
        // user.
        Utilisateur = Forms::text(control(u"Text1")).trimmed();
        if (Utilisateur.isEmpty())
            Utilisateur = QStringLiteral("Utilisateur");
        EcritReglage(QStringLiteral("Utilisateur"), Utilisateur);

        struct Dossier
        {
            const char *boite;
            QString *variable;
            const char *reglage;
            bool images;
        };
        const Dossier dossiers[] = {
            {"Text3", &RepImages, "Repertoire Images", true},
            {"Text4", &RepMusiques, "Repertoire Musiques", false},
            {"Text2", &RepSauvegardes, "Repertoire Sauvegardes", false},
            {"Text5", &RepDivX, "Repertoire DivX", false},
            {"Text6", &RepBandesAnnonces, "Repertoire Bandes Annonces", false},
        };
        for (const Dossier &d : dossiers) {
            QString texte = Forms::text(control(d.boite)).trimmed();
            const QString reglage = QString::fromLatin1(d.reglage);
            // The box is compared with both the registry and the variable, so a folder is written
            // again when either one differs from what is shown. An unchanged folder is skipped,
            // and its images are not copied again.
            const bool change = texte != LitReglage(reglage) || texte != *d.variable;
            if (change && d.images)
                RelireSelection = true;
            // A file-system root is never taken as a media folder.
            if (!change || texte.size() <= 3)
                continue;
            *d.variable = AddSlash(texte);
            // QFile::copy does not overwrite an existing file, so each image is removed from the
            // new folder first. The names are appended directly to the path, which relies on the
            // final "/" given by AddSlash just before.
            if (d.images) {
                for (const char *image : {"movet.bmp", "movet1.bmp"}) {
                    const QString nom = QString::fromLatin1(image);
                    QFile::remove(*d.variable + nom);
                    QFile::copy(RepLib + nom, *d.variable + nom);
                }
            }
            EcritReglage(reglage, *d.variable);
        }

        const QString ancien = ctl<QComboBox>(u"Combo2")->currentText();
        // The paths are rewritten only if the letter really changed, Check2 is ticked and the new
        // letter is not empty; an empty one would strip the drive from each matching path.
        if (ancien != LecteurCD && coche("Check2") && !LecteurCD.isEmpty()) {
            try {
                // Without a film base in use, a separate connection is opened for the update and
                // closed at once; otherwise the update goes through the connection already open.
                if (PremierAffichage || !BaseFilms) {
                    auto base = Dao::Database::open(RepData + FichierBase);
                    MajLecteurBandesAnnonces(*base, ancien, LecteurCD);
                    base->close();
                } else {
                    MajLecteurBandesAnnonces(*BaseFilms, ancien, LecteurCD);
                }
            } catch (const cv::Error &) {
                // The settings are saved even when the base refuses the update.
            }
        }

        // What is kept and stored is the answer of SonDisponible, not the state of the box; an
        // unticked box hands it "0".
        MusiqueIntroActive = SonDisponible(coche("Check4") ? QString() : QStringLiteral("0"));
        EcritReglage(QStringLiteral("Musique Intro"), Bool01(MusiqueIntroActive));
        BruitageActif = SonDisponible(coche("Check1") ? QString() : QStringLiteral("0"));
        EcritReglage(QStringLiteral("Bruitage"), Bool01(BruitageActif));

        AstucesAuDemarrage = coche("Check3");
        AstucesEnAttente = false;
        EcritReglage(QStringLiteral("Message Jaquettes Personnalisées"), Bool01(coche("InfosJaqPerso")));

        const QColor degrade = ctl<Ribbon>(u"SSRibbon1")->colour();
        CouleurDegrade = CouleurAStocker(degrade);
        EcritReglage(QStringLiteral("CouleurDegrade"), QString::number(CouleurDegrade));

        LecteurBA = ctl<QRadioButton>(u"Option3", 0)->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
        EcritReglage(QStringLiteral("Lecteur BA"), LecteurBA);
        EcritReglage(QStringLiteral("Test Fenetre courante"), Bool01(coche("Check9")));

        // Windows already on screen take the new end colour now. The flags are tested before the
        // lookup, and a null bar is skipped.
        if (GradientBar *fond = FondOuvert ? BarreDe(QStringLiteral("FrmFond")) : nullptr)
            fond->setEndColour(CouleurStockee(CouleurDegrade));
        if (GradientBar *principale = PremierAffichage ? nullptr : BarreDe(QStringLiteral("Form2")))
            principale->setEndColour(CouleurStockee(CouleurDegrade));

        PleinEcran = coche("Check10");
        AfficheUtilisateur = coche("Check5");
        // A requested reset wins over the tick in Check6: saving is switched off, so the positions
        // erased below are not asked to be saved at the same time.
        SauvePositionsFenetres = coche("Check6") && !PositionsAReinitialiser;
        EcritReglage(QStringLiteral("Plein Ecran"), Bool01(PleinEcran));

        const QLabel *fond = label("Label7");
        EcritReglage(QStringLiteral("Fond Ecran"), fond->text().isEmpty() ? QStringLiteral("rien") : fond->text());
        EcritReglage(QStringLiteral("Fond Ecran Rep"),
                     fond->toolTip().isEmpty() ? QStringLiteral("rien") : fond->toolTip());
        EcritReglage(QStringLiteral("Sauve Positions Fenetres"), Bool01(SauvePositionsFenetres));
        // The held key object is replaced by an empty one, because the key it stood for has just
        // been deleted.
        if (PositionsAReinitialiser) {
            RegistreVideotheque::CleProduit.deleteKey(QStringLiteral("FenetrePos"));
            RegistreVideotheque::CleFenetrePos = {};
        }

        // The label holds the picture's name as text and its folder as tooltip. Mode "2" stores
        // these two; mode "0" or "1" stores the digit itself and "rien" as the folder.
        const QLabel *affichette = label("Label5");
        const bool unique = ModeAffichettes == QLatin1String("2");
        AffichetteMnuSecondes = PeriodeAffichettes;
        EcritReglage(QStringLiteral("AffichetteMnu"), unique ? affichette->text() : ModeAffichettes);
        EcritReglage(QStringLiteral("AffichetteMnuRep"), unique ? affichette->toolTip() : QStringLiteral("rien"));
        EcritReglage(QStringLiteral("AffichetteMnuSecondes"), PeriodeAffichettes);

        EcritReglage(QStringLiteral("AfficheUtilisateur"), Bool01(AfficheUtilisateur));
        EcritReglage(QStringLiteral("CouleurLed"), QString::number(CouleurLed));

        const QString periode = Forms::text(control(u"Label19"));
        EcritReglage(QStringLiteral("Sauvegardes Periode"), periode);
        PeriodeSauvegardes = static_cast<qint16>(Lecture::Entier(periode, PeriodeSauvegardes, 1, 30));
        const QString garder = Forms::text(control(u"Label35"));
        EcritReglage(QStringLiteral("Sauvegardes a garder"), garder);
        SauvegardesAGarder = static_cast<qint16>(Lecture::Entier(garder, SauvegardesAGarder, 1, 30));

        EcritReglage(QStringLiteral("FontName"), PoliceNom);
        EcritReglage(QStringLiteral("FontSize"), QString::number(PoliceTaille));
        EcritReglage(QStringLiteral("FontBold"), Bool01(PoliceGras));
        EcritReglage(QStringLiteral("FontInterligne"), QString::number(PoliceInterligne));

        bool nombre = false;
        const int mode = ModeAffichettes.toInt(&nombre);
        // The flag is raised here but not lowered. Text that is not a number counts as a change,
        // and in mode "2" so does another picture; "plage.jpg" and " Plage.JPG" count as the same
        // one.
        if (!nombre || mode != ModeAffichettesInitial
            || (unique && affichette->text().trimmed().toUpper() != AffichetteInitiale.trimmed().toUpper()))
            AffichettesModifiees = true;
        // In memory an unused folder is an empty string, whereas the registry holds "rien" for it.
        AffichetteMnu = unique ? affichette->text() : ModeAffichettes;
        AffichetteMnuRep = unique ? affichette->toolTip() : QString();
    }
    // Unloading comes before the group ends so that the window's place joins the same save. The
    // object outlives the unload, so the method can go on.
    unload();
    const long statut = ensemble.end();
    {
        // These let the event loop run, where the settings' own object would save the values
        // held so far: they come once the values are written.
        Sablier sablier;
        IconesDossiersMedias();
        CreeRaccourcis(1);
    }
    if (statut != cv::RegKey::Success)
        DitReglagesNonEcrits();
}

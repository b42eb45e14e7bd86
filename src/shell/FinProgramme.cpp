#include "FinProgramme.h"

#include "Demarrage.h"
#include "Dialogues.h"
#include "Error.h"
#include "Form.h"
#include "RegKey.h"
#include "Reglages.h"
#include "Sauvegarde.h"
#include "Systeme.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Videotheque {

namespace {

QString OuiNon(bool valeur)
{
    return valeur ? QStringLiteral("1") : QStringLiteral("0");
}

void SauveReglages()
{
    EcritReglage(QStringLiteral("Dernier Film"), TitreEnCours);
    EcritReglage(QStringLiteral("Infos Bulles Images"), OuiNon(InfosBullesImages));
    EcritReglage(QStringLiteral("Astuces du jour"), OuiNon(AstucesAuDemarrage));
    EcritReglage(QStringLiteral("Derniere Utilisation"),
                 QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    EcritReglage(QStringLiteral("TraitJaquette"), QString::number(TraitJaquette));
    EcritReglage(QStringLiteral("CouleurLed"), QString::number(CouleurLed));
    EcritReglage(QStringLiteral("Plein Ecran"), OuiNon(PleinEcran));
    EcritReglage(QStringLiteral("Bruitage"), OuiNon(BruitageActif));
    EcritReglage(QStringLiteral("Panneau detail"), OuiNon(PanneauDetail));
    EcritReglage(QStringLiteral("Panneau detail mobile"), OuiNon(PanneauDetailMobile));
    EcritReglage(QStringLiteral("Panneau detail Y"), QString::number(double(PanneauDetailY)));
    EcritReglage(QStringLiteral("Bar Memo"), QString::number(TypeBarMemo));
    EcritReglage(QStringLiteral("FontName"), PoliceNom);
    EcritReglage(QStringLiteral("FontSize"), QString::number(PoliceTaille));
    EcritReglage(QStringLiteral("FontBold"), OuiNon(PoliceGras));
    EcritReglage(QStringLiteral("FontInterligne"), QString::number(PoliceInterligne));
}

// The web look-ups keep their files in the program's own temporary folder, so nothing outside
// it is ever removed here.
void SupprimeFichiersTemporaires()
{
    const QDir temp(Systeme::DossierTemp());
    const QString fichier = temp.filePath(QString::fromLatin1(FichierTempSiteFilms));
    if (QFile::exists(fichier)) {
        QFile::remove(fichier);
        QCoreApplication::processEvents();
    }
    QDir jaquettes(temp.filePath(QString::fromLatin1(DossierTempJaquettes)));
    if (jaquettes.exists())
        jaquettes.removeRecursively();
}

void FermeFenetres()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget *w : fenetres) {
        QPointer<QWidget> fenetre = w;
        if (auto *form = qobject_cast<Forms::Form *>(fenetre.data()); form && form->isLoaded())
            form->unload(Forms::UnloadMode::Code);
        else if (fenetre && fenetre->isVisible())
            fenetre->close();
    }
}

} // namespace

void FinProgramme(short mode)
{
    // The values of the end of a run reach the settings file in one save, and so do the
    // windows' places as they unload: a save apiece (a first run's values are all new) kept
    // "Quitter" waiting over a second for the disk. A group never spans a turn of the event loop, where the settings' own object
    // would save what it holds.
    {
        const cv::RegKey::WriteGroup ecritures;
        SauveReglages();
        DemandeRegeneration();
    }
    SupprimeFichiersTemporaires();
    PlaceBarreTaches(-1);
    if (mode == 0)
        return;
    // Once the caller has returned: the window whose command ends the program is still running
    // its handler, and must not be unloaded under it.
    QTimer::singleShot(0, qApp, [] {
        {
            const cv::RegKey::WriteGroup places;
            FermeFenetres();
        }
        QCoreApplication::exit(0);
    });
}

QString TexteErreurFatale(const cv::Error &e)
{
    QString texte = e.description().trimmed();
    if (texte.isEmpty())
        texte = QStringLiteral("Erreur inconnue.");
    return texte + QStringLiteral("\r\n(erreur %1)").arg(e.number());
}

void FinSurErreur(const cv::Error &e)
{
    // Set from the message until the windows have been unloaded.
    static bool enCours = false;
    if (enCours)
        return;
    enCours = true;
    Dialogues::MsgBox(QStringLiteral("Une erreur oblige Cinaria Velta à se fermer :\r\n\r\n") + TexteErreurFatale(e),
                      Dialogues::vbOKOnly + Dialogues::vbCritical, TitreAppli + QStringLiteral(" - Erreur"));
    FinProgramme(-1);
    QTimer::singleShot(0, qApp, [] { enCours = false; });
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const cv::Error &e) {
        FinSurErreur(e);
    } catch (const std::exception &e) {
        FinSurErreur(cv::Error(0, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace Videotheque

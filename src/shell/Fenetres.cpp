#include "Fenetres.h"

#include "Dialogues.h"
#include "Error.h"
#include "FinProgramme.h"
#include "FrmMnu1.h"

#include <QHash>

namespace Videotheque {

namespace {

QString Cle(const QString &nom) { return nom.toLower(); }

// The shell's own start menu is always there: the start-up only has to open "frmMnu1".
QHash<QString, OuvreurFenetre> OuvreursDeBase()
{
    return {{Cle(QStringLiteral("frmMnu1")), [] { frmMnu1::Affiche(); }}};
}

QHash<QString, OuvreurFenetre> &Ouvreurs()
{
    static QHash<QString, OuvreurFenetre> ouvreurs = OuvreursDeBase();
    return ouvreurs;
}

} // namespace

void EnregistreFenetre(const QString &nom, OuvreurFenetre ouvreur)
{
    if (ouvreur)
        Ouvreurs().insert(Cle(nom), std::move(ouvreur));
    else
        RetireFenetre(nom);
}

void RetireFenetre(const QString &nom) { Ouvreurs().remove(Cle(nom)); }

bool FenetreDisponible(const QString &nom) { return Ouvreurs().contains(Cle(nom)); }

QStringList FenetresEnregistrees()
{
    QStringList noms = Ouvreurs().keys();
    noms.sort();
    return noms;
}

QString TexteFenetreAbsente(const QString &libelle)
{
    // The verb agrees with the window's name: "Les impressions ne sont pas encore disponibles".
    if (libelle.startsWith(QLatin1String("Les "), Qt::CaseInsensitive))
        return QStringLiteral("%1 ne sont pas encore disponibles dans cette version de Cinaria Velta.").arg(libelle);
    return QStringLiteral("%1 n'est pas encore disponible dans cette version de Cinaria Velta.").arg(libelle);
}

bool OuvreFenetre(const QString &nom, const QString &libelle)
{
    // A copy: the opener may register or remove windows while it runs.
    const OuvreurFenetre ouvreur = Ouvreurs().value(Cle(nom));
    if (!ouvreur) {
        Dialogues::MsgBox(TexteFenetreAbsente(libelle.isEmpty() ? QStringLiteral("La fenêtre « %1 »").arg(nom) : libelle),
                          Dialogues::vbInformation, QStringLiteral("Cinaria Velta"));
        return false;
    }
    // An error that reaches the top of a window's Load is told and ends the program in order:
    // a half-loaded window must not be left running, nor a process with no window at all.
    try {
        ouvreur();
    } catch (const cv::Error &e) {
        FinSurErreur(e);
        return false;
    } catch (const std::exception &e) {
        FinSurErreur(cv::Error(0, QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

} // namespace Videotheque

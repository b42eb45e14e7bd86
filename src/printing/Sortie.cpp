#include "Sortie.h"

#include "Brouillon.h"
#include "Dialogues.h"
#include "Engine.h"
#include "Etat.h"
#include "Printer.h"
#include "Systeme.h"
#include "Videotheque.h"

namespace Videotheque::impression {

QString CheminModele(const QString &nom)
{
    return Systeme::DossierLib() + QStringLiteral("/reports/") + nom + QStringLiteral(".json");
}

bool DessineEtat(const QString &nom, Impression::Printer &p, bool apercu, QWidget *parent, QString *erreur,
                 const Impression::Donnees *fournies)
{
    QString raison;
    const auto modele = Impression::LitModele(CheminModele(nom), &raison);
    if (!modele) {
        if (erreur)
            *erreur = raison;
        return false;
    }
    Impression::Donnees donnees;
    if (fournies) {
        donnees = *fournies;
    } else {
        BaseBrouillon brouillon;
        const bool lie = modele->liaison == QLatin1String("movie") && BaseFilms && BaseFilms->isOpen();
        const QSet<QString> noms = Impression::Emplacements(*modele);
        donnees = LitBrouillon(brouillon.base(), lie ? BaseFilms.get() : nullptr, &noms, true);
    }
    Impression::PrepareImprimante(*modele, p);
    Impression::DocumentEtat document(*modele, donnees, p);
    const bool ok = apercu ? p.apercu(document, parent) : p.imprime(document, parent);
    if (!ok && erreur)
        *erreur = p.erreur();
    return ok;
}

namespace {

bool Imprime(const QString &nom, const Impression::Donnees *donnees, bool apercu, QWidget *parent)
{
    Impression::Printer p;
    QString erreur;
    if (!DessineEtat(nom, p, apercu, parent, &erreur, donnees)) {
        Dialogues::MsgBox(erreur, Dialogues::vbExclamation, QStringLiteral("Impression"), parent);
        return false;
    }
    if (!apercu && p.versPdf())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans le "
                                         "fichier « %1 ».")
                              .arg(p.fichierPdf()),
                          Dialogues::vbInformation, QStringLiteral("Impression"), parent);
    return true;
}

} // namespace

bool ImprimeEtat(const QString &nom, bool apercu, QWidget *parent)
{
    return Imprime(nom, nullptr, apercu, parent);
}

bool ImprimeDonnees(const QString &nom, const Impression::Donnees &donnees, bool apercu, QWidget *parent)
{
    return Imprime(nom, &donnees, apercu, parent);
}

QString NomImprimanteAffiche()
{
    const QString nom = Impression::ImprimanteDuProgramme();
    return nom.isEmpty() ? QStringLiteral("PDF (aucune imprimante)") : nom;
}

QString ChoixImprimante(QWidget *parent)
{
    const QString choisie = Dialogues::ChoisirImprimante(Impression::ImprimanteDuProgramme(), parent);
    if (!choisie.isEmpty() && Impression::Imprimantes().contains(choisie))
        Impression::RegleImprimante(choisie);
    return NomImprimanteAffiche();
}

} // namespace Videotheque::impression

/*
 * Keeps a small text file beside each collection base with its display name and last backup date,
 * and puts the delivered bases in the user's data folder. InstalleBasesDepart makes sure that
 * FichierBase and NomBase name a usable base, then LitFichierBase can load the descriptor of that
 * base. Both work on the shared settings and folder paths, which must be filled in beforehand.
 */
#include "Descripteur.h"

#include "Basic.h"
#include "Collections.h"
#include "Dialogues.h"
#include "FichiersBornes.h"
#include "Reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>

namespace Videotheque {

using namespace Dialogues;

namespace {

// A copy from the Lib folder keeps the installation's read-only mode: the user's base must
// be writable.
bool CopieInscriptible(const QString &source, const QString &cible)
{
    if (!QFile::copy(source, cible))
        return false;
    // The owner's rights are added to the existing ones, so whatever the source allowed besides is
    // kept. The result is not checked: the function reports whether the copy was made.
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QString ValeurBase(const char *nom)
{
    return QStringLiteral("Base ") + QString::fromLatin1(nom);
}


} // namespace

QString CheminDescripteur(const QString &fichierBase)
{
    // Cuts the last four characters whatever they are, so the name must end in a dot and three
    // letters. RepData is joined as it stands and must already end with a separator.
    return RepData + fichierBase.left(fichierBase.size() - 4) + QStringLiteral(".dat");
}

LignesDescripteur LitLignesDescripteur(const QString &chemin)
{
    LignesDescripteur d;
    const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, Systeme::TailleMaxCompagnon);
    // An unreadable file gives the same empty result as an empty one; LitFichierBase then keeps
    // the values it had.
    if (!lue.ok())
        return d;
    QStringList lignes = Basic::LitTexte(lue.octets).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The line end that closes the file yields one empty last element, which would otherwise count
    // as a line and upset the pairing.
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    if (lignes.isEmpty())
        return d;
    if (lignes.size() == 1) {
        d.nom = lignes.at(0);
        return d;
    }
    const qsizetype paire = (lignes.size() / 2 - 1) * 2;
    d.nom = lignes.at(paire);
    d.date = lignes.at(paire + 1);
    return d;
}

bool AjouteDescripteur(const QString &chemin, const QString &nom, const QString &date)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray texte = (nom + QStringLiteral("\r\n") + date + QStringLiteral("\r\n")).toUtf8();
    // A partial write counts as a failure too.
    return fichier.write(texte) == texte.size();
}

void InstalleBasesDepart()
{
    const QString principale = QString::fromLatin1(BasePrincipale);
    // The descriptor is written only after a successful copy. It is appended, so in an older file
    // left beside a missing base the new pair comes last and wins on reading.
    if (!QFileInfo::exists(RepData + principale) && CopieInscriptible(RepLib + principale, RepData + principale))
        AjouteDescripteur(CheminDescripteur(principale), QString::fromLatin1(NomBasePrincipale),
                          QString::fromLatin1(JamaisSauvegardee));

    // Checked after the copy above, so that the base fallen back to has had its chance to be
    // installed. The choice is also saved, and the next start opens the same base.
    if (!QFileInfo::exists(RepData + FichierBase)) {
        MsgBox(QStringLiteral("Base ") + NomBase
                   + QStringLiteral(" introuvable !!!!\nLa base Principale sera sélectionnée par défaut."),
               vbCritical, QStringLiteral("ERREUR"));
        FichierBase = principale;
        NomBase = QString::fromLatin1(NomBasePrincipale);
        EcritReglage(QStringLiteral("Data Name"), NomBase);
        EcritReglage(QStringLiteral("Data BDD"), FichierBase);
    }

    bool aAnnoncer = false;
    for (const char *nom : BasesReference) {
        const QString fichier = QStringLiteral("BDD_") + QString::fromLatin1(nom) + QStringLiteral(".mdb");
        if (!QFileInfo::exists(RepLib + fichier))
            continue;
        if (QFileInfo::exists(RepData + fichier)) {
            // Copied at an earlier start and not announced yet (the notice tells of one base
            // at a time): it stays due.
            if (LitReglage(ValeurBase(nom)) != QLatin1String("2"))
                EcritReglage(ValeurBase(nom), QStringLiteral("1"));
        } else if (CopieInscriptible(RepLib + fichier, RepData + fichier))
            EcritReglage(ValeurBase(nom), QStringLiteral("2"));
        // The value is read back after the branches, so a base copied now and one still due from
        // an earlier start both count.
        aAnnoncer = aAnnoncer || LitReglage(ValeurBase(nom)) == QLatin1String("2");
    }
    // The notice tells of one base and marks it known; a second base copied at the same start
    // gets its own notice right after, so that both are announced once.
    for (size_t tour = 0; aAnnoncer && tour < std::size(BasesReference); ++tour) {
        const QString annoncee = BaseReferenceAAnnoncer();
        if (AnnonceBasesReference)
            AnnonceBasesReference();
        else
            BDDTesselBrume().showModal();
        // The loop ends when nothing is due or when the same base comes up again, which happens if
        // its notice did not mark it. With both bases due, the first round announces one and the
        // second round the other.
        const QString suivante = BaseReferenceAAnnoncer();
        aAnnoncer = !suivante.isEmpty() && suivante != annoncee;
    }

    const QString pageDeGarde = QStringLiteral("Cinaria Velta.pdg");
    // A cover page the user already has is left alone.
    if (!QFileInfo::exists(RepUtilisateur + pageDeGarde) && QFileInfo::exists(RepLib + pageDeGarde))
        QFile::copy(RepLib + pageDeGarde, RepUtilisateur + pageDeGarde);
}

void LitFichierBase()
{
    const QString chemin = CheminDescripteur(FichierBase);
    if (QFileInfo::exists(chemin)) {
        const LignesDescripteur d = LitLignesDescripteur(chemin);
        // An empty line in the descriptor leaves the current name or date in place instead of
        // erasing it.
        if (!d.nom.isEmpty())
            NomBase = d.nom;
        if (!d.date.isEmpty())
            DateSauveBase = d.date;
        return;
    }
    // A descriptor made again knows nothing of past backups: it must not pass for one made today.
    DateSauveBase = QString::fromLatin1(JamaisSauvegardee);
    AjouteDescripteur(chemin, NomBase, DateSauveBase);
}

} // namespace Videotheque

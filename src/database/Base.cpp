/*
 * Takes the collection base into use through shared globals: opening fills the database handle,
 * its recordsets, the film counts and the current title, and closing empties the handles again.
 * Opening makes one pass; if it throws, the error dialog decides whether the file is left alone,
 * replaced by the template or handed to the maintenance program, and after a repair a second pass
 * runs. Replacement works on the closed file and sets the old one aside first, so a failed copy
 * can be undone. Regeneration happens in another process, and its result comes back through a
 * marker file. Seeking the current film relies on the index chosen at opening.
 */
#include "Base.h"
#include "Maintenance.h"

#include "Dialogues.h"
#include "Historique.h"
#include "Import.h"
#include "RegistreVideotheque.h"
#include "Series.h"
#include "Upgrade.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Dialogues;

namespace Videotheque {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString TitreErreur = QStringLiteral("Erreur ouverture base de données");

// Jet numbers of a base that is there and sound but held by another program, or refused to
// this user: nothing to mend in the file.
bool estVerrouillee(long numero)
{
    switch (numero) {
    case 3006: case 3008: case 3009: case 3045: case 3050: case 3051: case 3196:
    case 3260: case 3261: case 3262: case 3356:
        return true;
    default:
        return false;
    }
}

// These numbers lead to a message about the data folder, with no offer to recreate: the file may
// simply be elsewhere.
bool estAbsente(long numero)
{
    return numero == 3024 || numero == 3044;
}

QString cheminBase()
{
    // Plain concatenation, so RepData has to end with a separator.
    return RepData + FichierBase;
}

QString nomEtFichier()
{
    return NomBase + QStringLiteral(" (") + FichierBase + QStringLiteral(")");
}

// A free name beside the base for the file a recreation replaces.
QString nomCopieRemplacee()
{
    // Drops the last four characters, so the name must carry a three-letter extension: "films.mdb"
    // gives the stem "films", then "films_remplacee_001.mdb".
    const QString souche = cheminBase().left(cheminBase().size() - 4);
    for (int n = 1; n <= 999; ++n) {
        const QString nom = souche + QStringLiteral("_remplacee_%1.mdb").arg(n, 3, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(nom))
            return nom;
    }
    // All 999 names are taken: the empty text makes RecreeBase give up before it moves anything.
    return {};
}

// The empty base was refused: the two messages before the program ends.
void annonceFinBaseVide()
{
    MsgBox(QStringLiteral("Cinaria ne peut pas démarrer avec une base vide !") + CrLf
               + QStringLiteral("Le programme va être fermé."),
           vbOKOnly + vbCritical, QStringLiteral("Base Vide"));
    MsgBox(QStringLiteral("Essayez les méthodes suivantes : ") + CrLf
               + QStringLiteral("   1) Tentez de régénérer la base avec l'utilitaire 'Rarozo Cinaria'  ") + CrLf
               + QStringLiteral("   2) Restaurez la dernière sauvegarde"),
           vbOKOnly + vbInformation, TitreErreur);
}

// Step 9: a base opened again after the main window was shown needs a current title; this
// must never fail the opening.
void prendPremierTitre()
{
    // bof and eof are both true only on a recordset without rows, where moveFirst would fail. The
    // title comes from the selection, so its first row becomes current as well.
    try {
        if (RsSelection && !(RsSelection->bof() && RsSelection->eof())) {
            RsSelection->moveFirst();
            TitreEnCours = RsSelection->value(QStringLiteral("titre")).toString();
        }
    } catch (const cv::Error &) {
        TitreEnCours.clear();
    }
}

// One pass of the opening.
OuvertureBase ouvre()
{
    // A recreated base goes round again and passes the same tests as any other; if the copied
    // template holds no film either, the question comes back. An error thrown in here, by
    // RecreeBase included, reaches the handler of OuvreBase.
    for (;;) {
        // Releases whatever an earlier opening or the previous turn still holds before the file is
        // opened again.
        FermeBase();
        BaseFilms = Dao::Database::open(cheminBase(),
                                        BaseEnEcriture ? Dao::OpenMode::Shared : Dao::OpenMode::ReadOnly);
        // A base whose upgrade was declined is read as it is.
        DeclareColonnesAbsentes(*BaseFilms);
        // The table type is what allows setIndex below and seek in PlaceFilmCourant; a snapshot
        // offers neither.
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        if (RsFilms->recordCount() > 0)
            break;
        // A base in use on another computer is not replaced from here.
        if (BaseEnEcriture
            && MsgBox(QStringLiteral("La base est vide. Voulez-vous récréer la base '") + NomBase
                          + QStringLiteral("' ?"),
                      vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("Base Vide"))
                   == vbYes) {
            RecreeBase();
            continue;
        }
        // The base is closed before the messages, so the file is not held while they wait for the
        // user.
        FermeBase();
        annonceFinBaseVide();
        Systeme::FinImmediate();
        // The second flag tells this refusal apart from an opening that failed, where both flags
        // are false.
        return {.ouverte = false, .baseVideRefusee = true};
    }

    ChargeHistorique();
    // The index orders the table by title, so moveFirst lands on the first title. The loop was
    // left with at least one film, so that row exists.
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();
    RsSelection = BaseFilms->openRecordset(QStringLiteral("titres"), Dao::RecordsetType::Snapshot);
    NbFilms = RsFilms->recordCount();
    // The selection has just been opened afresh, so its count starts equal to that of the table.
    NbFilmsSelection = NbFilms;
    RelireSelection = true;
    // A title kept from before a reopening stays as it is, and during the first display an empty
    // one stays empty.
    if (!PremierAffichage && TitreEnCours.isEmpty())
        prendPremierTitre();
    MajListeFilms = true;
    NumBluRaySepares = SeriePropre(1);
    NumDVDHDSepares = SeriePropre(2);
    return {.ouverte = true};
}

} // namespace

// May be called with nothing open, or after an opening that stopped halfway: each handle is tested
// or merely reset. Recordsets go before the database they were opened from.
void FermeBase()
{
    FermeTablesImport();
    // The list is unbound while the recordset still exists; after the reset it would be left on a
    // destroyed one. LieSelection may be unset.
    if (RsSelection && LieSelection)
        LieSelection(nullptr);
    RsTravail.reset();
    RsPays.reset();
    RsSelection.reset();
    RsFilms.reset();
    if (BaseFilms) {
        BaseFilms->close();
        BaseFilms.reset();
    }
}

OuvertureBase OuvreBase()
{
    try {
        return ouvre();
    } catch (const cv::Error &e) {
        // Closes what the failed pass had opened, because the dialog may replace the file or let
        // another program rewrite it.
        FermeBase();
        if (!ErreurOuvertureBase(e))
            return {};
    }
    // Outside the try on purpose: a second failure goes to the caller instead of bringing the same
    // dialog back in a loop.
    return ouvre();
}

bool ErreurOuvertureBase(const cv::Error &erreur)
{
    const long numero = erreur.number();
    // Locked and absent bases are sorted out first, so that the question that erases everything is
    // not asked about a file with nothing to mend.
    if (estVerrouillee(numero)) {
        MsgBox(QStringLiteral("La base de données ") + nomEtFichier()
                   + QStringLiteral(" est actuellement utilisée par un autre programme et ne peut pas être ouverte.")
                   + CrLf + CrLf
                   + QStringLiteral("Fermez l'autre programme puis relancez Cinaria Velta. La base n'a pas été modifiée."),
               vbOKOnly + vbCritical, TitreErreur);
        return false;
    }
    if (estAbsente(numero)) {
        MsgBox(QStringLiteral("Le fichier de la base de données ") + nomEtFichier()
                   + QStringLiteral(" est introuvable :") + CrLf + QDir::toNativeSeparators(cheminBase()) + CrLf
                   + CrLf
                   + QStringLiteral("Vérifiez le dossier des données dans les réglages, ou restaurez la dernière "
                                    "sauvegarde."),
               vbOKOnly + vbCritical, TitreErreur);
        return false;
    }
    const QString entete = QStringLiteral("Erreur n°(") + QString::number(numero)
                           + QStringLiteral(") pendant l'ouverture de la base de données : ") + nomEtFichier()
                           + QStringLiteral(". ") + CrLf + CrLf;
    // Both repairs below rewrite the file, so a base opened for reading stops here.
    if (!BaseEnEcriture) {
        MsgBox(entete
                   + QStringLiteral("La base est utilisée sur un autre ordinateur : elle ne peut être ni recréée ni "
                                    "régénérée depuis ce poste."),
               vbOKOnly + vbCritical, TitreErreur);
        return false;
    }
    // The second button, No, is the default: pressing Enter does not replace the base.
    if (QuestionSuppression(entete + QStringLiteral("Voulez-vous recréer cette base ?") + CrLf
                   + QStringLiteral("ATTENTION, Toutes les données seront effacées !!!"),
               vbYesNo + vbCritical + vbDefaultButton2, TitreErreur)
        == vbYes) {
        try {
            // A failure is caught here and ends in false, so OuvreBase does not try again. The
            // name is empty when there was no file to set aside, and then no message is needed.
            const QString copie = RecreeBase();
            if (!copie.isEmpty())
                MsgBox(QStringLiteral("La base a été recréée. L'ancien fichier est conservé sous le nom :") + CrLf
                           + QDir::toNativeSeparators(copie),
                       vbOKOnly + vbInformation, TitreErreur);
            return true;
        } catch (const cv::Error &e) {
            MsgBox(QStringLiteral("La base ") + nomEtFichier() + QStringLiteral(" n'a pas pu être recréée : ")
                       + e.description(),
                   vbOKOnly + vbCritical, TitreErreur);
            return false;
        }
    }
    // Reached when recreation was declined; declining this too ends the opening.
    if (MsgBox(QStringLiteral("Voulez-vous essayez de régénérer la base : ") + nomEtFichier()
                   + QStringLiteral(" ?"),
               vbYesNo + vbQuestion, TitreErreur)
        != vbYes)
        return false;
    if (!LanceRegeneration())
        return false;
    ConseilRegen = true;
    return true;
}

QString RecreeBase()
{
    // Tested before the close, so a refusal leaves the base open as it was.
    if (!BaseEnEcriture)
        throw cv::Error(3027, QStringLiteral("La base ") + nomEtFichier()
                                  + QStringLiteral(" est ouverte en lecture seule : elle ne peut pas être recréée."));
    FermeBase();
    const QString gabarit = RepLib + QString::fromLatin1(NomGabarit);
    const QString cible = cheminBase();
    // Checked before the current file is touched: without a template the base is closed but its
    // file stays in place.
    if (!QFileInfo::exists(gabarit))
        throw cv::Error(3024, QStringLiteral("Le modèle de base '") + QDir::toNativeSeparators(gabarit)
                                  + QStringLiteral("' est introuvable."));
    // An interrupted write is given back by SQLite from its journal; a base whose journal
    // cannot be applied is never replaced, or the journal would be applied to the template.
    if (QFileInfo::exists(cible) && !Dao::RecoverInterruptedWrite(cible))
        throw cv::Error(3051, QStringLiteral("La base '") + QDir::toNativeSeparators(cible)
                                  + QStringLiteral("' garde une écriture interrompue (fichier '")
                                  + QDir::toNativeSeparators(cible + QStringLiteral("-journal"))
                                  + QStringLiteral("') : elle ne peut pas être recréée tant que ce fichier est là."));
    QString copie;
    if (QFileInfo::exists(cible)) {
        copie = nomCopieRemplacee();
        // Companion files travel with the base, so a journal stays beside the data it belongs to.
        // This move also frees the target name, which QFile::copy needs since it does not
        // overwrite.
        if (copie.isEmpty() || !Dao::moveWithCompanions(cible, copie))
            throw cv::Error(3051, QStringLiteral("Le fichier '") + QDir::toNativeSeparators(cible)
                                      + QStringLiteral("' ne peut pas être mis de côté avant d'être remplacé."));
    }
    // A companion still lying here, for instance when the base file itself was gone, would be
    // taken as belonging to the new copy.
    for (const QString &reste : Dao::companionFiles(cible))
        QFile::remove(reste);
    if (!QFile::copy(gabarit, cible)) {
        // Puts the former base back under its own name before the error is thrown.
        if (!copie.isEmpty())
            Dao::moveWithCompanions(copie, cible);
        throw cv::Error(3051, QStringLiteral("Le modèle de base ne peut pas être copié vers '")
                                  + QDir::toNativeSeparators(cible) + QStringLiteral("'."));
    }
    // The template is installed read-only with the program: the copy must be writable.
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return copie;
}

bool LanceRegeneration(int delaiMs)
{
    // The fallback adds the separator that RepProgramme must already end with.
    const QString dossier = RepProgramme.isEmpty() ? Systeme::DossierProgramme() + QLatin1Char('/') : RepProgramme;
    const QString programme = dossier + QString::fromLatin1(ProgrammeMaintenance);
    const QString marqueur = RepData + QString::fromLatin1(MarqueurRegeneration);
    const QString titre = QStringLiteral("Régénération de la base");
    // A marker left by an earlier run would end the wait before this regeneration is done.
    QFile::remove(marqueur);

    switch (LanceEtAttendMarqueur(programme, {QString::fromLatin1(MotRegeneration)}, marqueur, delaiMs)) {
    case FinAttente::Marqueur: {
        // Reads the marker and removes it in one call; an empty text means success, anything else
        // is the failure to display.
        const QString erreur = LitEtRetireMarqueurRegeneration(marqueur);
        if (erreur.isEmpty())
            return true;
        // Told once: the request and the mark of an unfinished run are cleared, so the same
        // failure does not come back at every start.
        ConseilRegen = false;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Regeneration Base"),
                                         QStringLiteral("0"));
        QFile::remove(MarqueRegeneration(RepData + FichierBase));
        MsgBox(QStringLiteral("La régénération de la base '") + NomBase + QStringLiteral("' a échoué :") + CrLf + erreur + CrLf
                   + CrLf
                   + QStringLiteral("Elle ne sera pas relancée automatiquement. Vous pouvez la relancer depuis le "
                                    "programme de maintenance 'Rarozo Cinaria' (Régénération de la base)."),
               vbOKOnly + vbCritical, titre);
        return false;
    }
    case FinAttente::NonLance:
        MsgBox(QStringLiteral("Le programme de maintenance 'Rarozo Cinaria' n'a pas pu être lancé :") + CrLf
                   + QDir::toNativeSeparators(programme),
               vbOKOnly + vbCritical, titre);
        return false;
    case FinAttente::TermineSansMarqueur:
        MsgBox(QStringLiteral("Le programme de maintenance 'Rarozo Cinaria' s'est terminé sans achever la "
                              "régénération de la base '")
                   + NomBase + QStringLiteral("'."),
               vbOKOnly + vbCritical, titre);
        return false;
    // The one case that leaves the switch; its message follows, while the other cases have
    // returned.
    case FinAttente::Delai:
        break;
    }
    // Whole minutes, at least one: 1800000 ms gives 30, and 20000 ms gives 0, raised to 1.
    MsgBox(QStringLiteral("La régénération de la base '") + NomBase
               + QStringLiteral("' n'est pas terminée après %1 minute(s) : le programme de maintenance "
                                "'Rarozo Cinaria' n'a pas répondu dans le délai prévu.")
                     .arg(qMax(1, delaiMs / 60000)),
           vbOKOnly + vbCritical, titre);
    return false;
}

void PlaceFilmCourant()
{
    if (!RsFilms || !RsFilms->isOpen())
        return;
    try {
        if (!TitreEnCours.isEmpty() && RsFilms->recordCount() > 0) {
            // Looks the title up in the index set by ouvre; under another index the key would be
            // compared with another column.
            RsFilms->seek(QStringLiteral("="), {TitreEnCours});
            if (RsFilms->noMatch()) {
                // A failed seek leaves no usable current record, so the move comes before the
                // title is read.
                RsFilms->moveFirst();
                TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
            }
        } else if (TitreEnCours.isEmpty() && RsFilms->hasCurrent()) {
            // No title was kept: the record already current gives its title and the recordset does
            // not move.
            TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
        }
    } catch (const cv::Error &) {
    }
}

} // namespace Videotheque

/*
 * Runs the collections part of the settings dialog: listing the bases of a folder, then
 * activating, deleting, creating or backing them up. Each list item carries a record split by "|",
 * which AffBDD spreads over labels; activation and deletion read those labels rather than the
 * list, so a choice has to pass through AffBDD first. Choosing a folder changes the shared names
 * and refills the list, but the open base is replaced only in ouvreBDD, which ends by applying all
 * the settings. The general backup closes the open base, and each way out after that tries to
 * reopen it.
 */
#include "Config.h"

#include "Base.h"
#include "Collections.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FinProgramme.h"
#include "Pays.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Sauvegarde.h"
#include "Upgrade.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>

using namespace Forms;
using enum Dialogues::Style;
using enum Dialogues::Reponse;
using Dialogues::MsgBox;
using Dialogues::QuestionSuppression;

namespace {

// The list keeps each item whole (its file name included) and shows its first three fields.
constexpr int RoleElement = Qt::UserRole;

// Drops the fourth field, the file name, and evens out the spacing: "Films2 | a | b |
// BDD_Films2.mdb" is shown as "Films2  |  a  |  b". A record with fewer fields is shown with those
// it has.
QString Affichage(const QString &element)
{
    QStringList champs = element.split(QLatin1Char('|'));
    if (champs.size() > 3)
        champs = champs.mid(0, 3);
    for (QString &c : champs)
        c = c.trimmed();
    return champs.join(QStringLiteral("  |  "));
}

// Writes a small text file whole, or nothing.
bool EcritLignes(const QString &chemin, const QStringList &lignes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // makes commit return false, so the individual writes need no test.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &l : lignes)
        f.write((l + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

// Removes a file when present; false only when it is there and stays.
bool SupprimeSiPresent(const QString &chemin)
{
    return !QFileInfo::exists(chemin) || QFile::remove(chemin);
}

// The film the dialog's actions leave current.
void ChercheTitreEnCours()
{
    using namespace Videotheque;
    // Without films there is nothing to place, and the list is not marked for refreshing.
    // Otherwise the index must be set before seek can search on it, and a title that is not found
    // falls back to the first film.
    if (!RsFilms || RsFilms->recordCount() == 0)
        return;
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {TitreEnCours});
    if (RsFilms->noMatch())
        RsFilms->moveFirst();
    MajListeFilms = true;
}

} // namespace

void Config::RemplitListeBases()
{
    auto *liste = ctl<QListWidget>(u"ListDBCNRAv");
    const Videotheque::ListeDeBases bases = Videotheque::ListeBases(Videotheque::FenetreBases::Config);
    // Clearing the list and setting its row would emit selection signals while it is half filled.
    // With those signals blocked, AffBDD has to be called by hand below.
    const QSignalBlocker silence(liste);
    liste->clear();
    for (const QString &element : bases.elements) {
        auto *item = new QListWidgetItem(Affichage(element), liste);
        // The whole record stays with the item, since the shown text has lost the file name that
        // activation and deletion need.
        item->setData(RoleElement, element);
    }
    // A negative row means no base is selected; the labels and buttons then keep their previous
    // state.
    liste->setCurrentRow(bases.choisi);
    if (bases.choisi >= 0)
        AffBDD(bases.elements.at(bases.choisi));
}

void Config::AffBDD(const QString &element)
{
    const QStringList champs = element.split(QLatin1Char('|'));
    // A short record gives empty labels instead of an index out of range.
    const auto champ = [&champs](int i) { return i < champs.size() ? champs.at(i) : QString(); };
    Forms::setText(control(u"Label22"), champ(0).trimmed());
    Forms::setText(control(u"Label27"), champ(1).trimmed());
    // Ten characters are the length of a dd/MM/yyyy date, so any text before the date is cut off:
    // "x 05/03/2024" leaves "05/03/2024".
    Forms::setText(control(u"Label28"), champ(2).trimmed().right(10));
    Forms::setText(control(u"Label29"), champ(3));
    const QString nom = Forms::text(control(u"Label22"));
    // In the initial folder the current base can be neither activated nor deleted. In another
    // folder the name no longer matters, as a base of the same name there is a different file.
    // "Principale" can be activated like the others but not deleted.
    const bool autre = Videotheque::RepData != RepDataInitial || nom != Videotheque::NomBase;
    Forms::setEnabled(control(u"Command5"), autre);
    Forms::setEnabled(control(u"Command6"), autre && nom.trimmed() != QLatin1String("Principale"));
}

void Config::ListDBCNRAv_Click()
{
    const QListWidgetItem *item = ctl<QListWidget>(u"ListDBCNRAv")->currentItem();
    if (item)
        AffBDD(item->data(RoleElement).toString());
}

void Config::ListDBCNRAv_DblClick()
{
    // The labels are refreshed first because Command5_Click takes the name from Label22, and
    // ouvreBDD the file from Label29.
    ListDBCNRAv_Click();
    if (ctl<QListWidget>(u"ListDBCNRAv")->currentItem())
        Command5_Click();
}

void Config::Command5_Click()
{
    const QString nom = Forms::text(control(u"Label22")).trimmed();
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir activer la base '") + nom + QLatin1Char('\''),
               vbQuestion + vbYesNo, QStringLiteral("Changement Base de données"), this)
        == vbYes)
        ouvreBDD();
}

// Replaces the open base by the one shown in the labels. The order matters: the old base is closed
// while the shared names still describe it, the names are then changed, and only after that is the
// new base opened.
void Config::ouvreBDD()
{
    using namespace Videotheque;
    const QString fichier = Forms::text(control(u"Label29")).trimmed();
    const QString nom = Forms::text(control(u"Label22")).trimmed();
    EcritReglage(QStringLiteral("Data BDD"), fichier);
    EcritReglage(QStringLiteral("Data Name"), nom);
    EcritReglage(QStringLiteral("Data Repertoire"), RepData);

    FermeBase();
    FichierBase = fichier;
    NomBase = nom;
    // AddSlash modifies its argument, so it needs a named variable rather than the temporary text.
    QString dossier = Forms::text(control(u"Text7")).trimmed();
    RepData = AddSlash(dossier);
    DateSauveBase = Forms::text(control(u"Label28")).trimmed();

    // The main window refuses to unload; asking keeps it in step with a real close request.
    if (Form *principale = ConfigOutils::FenetreChargee(QStringLiteral("Form2")))
        principale->unload();

    // The same opening as at start-up; a base that cannot be used ends the program as there.
    OuvertureBase ouverte;
    try {
        // OuvreBase runs only when MiseANiveauBase succeeds. If that step returns false, or either
        // one throws, `ouverte` keeps its initial state and is handled as a failed opening below.
        if (MiseANiveauBase())
            ouverte = OuvreBase();
    } catch (const cv::Error &e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("ERREUR"), this);
    }
    if (!ouverte) {
        // A refused empty base leaves the program running; the method still returns, so no
        // settings are applied and the dialog is not unloaded from here.
        if (!ouverte.baseVideRefusee)
            FinProgramme(1);
        return;
    }
    MajTablePays();
    if (RsFilms && RsFilms->recordCount() > 0) {
        RsFilms->moveFirst();
        MajListeFilms = true;
    }
    BaseChangee = true;
    // This depends on the base just opened: rewriting the trailer paths needs a writable base and
    // a detected drive.
    Forms::setEnabled(control(u"Check2"), BaseEnEcriture && !LecteurCDDetecte.trimmed().isEmpty());
    DossierBasesChange = false;
    // Comes last because it unloads the dialog, and because its trailer update must reach the new
    // base, not the old one.
    AppliqueReglages();
}

void Config::Command6_Click()
{
    using namespace Videotheque;
    const QString fichier = Forms::text(control(u"Label29")).trimmed();
    // Removes the extension: "BDD_Films2.mdb" gives "BDD_Films2". An empty name stays empty and
    // stops the deletion below, where an empty stem would make the patterns match the files of
    // other bases.
    const QString souche = fichier.left(fichier.size() - 4);
    const QString nom = Forms::text(control(u"Label22")).trimmed();
    if (souche.isEmpty()
        || QuestionSuppression(QStringLiteral("Êtes-vous sûr de vouloir supprimer la base '") + nom + QLatin1Char('\''),
                  vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("Suppression Base de données"), this)
               != vbYes)
        return;

    bool sauvegardesSupprimees = false;
    QStringList refus;
    const QDir sauvegardes(RepSauvegardes);
    // The underscore after the stem keeps bases with similar names apart: "BDD_Films_*.sav" does
    // not take "BDD_Films2_1.sav".
    const QStringList archives = sauvegardes.entryList({souche + QStringLiteral("_*.sav")}, QDir::Files);
    if (!archives.isEmpty()
        && QuestionSuppression(QString::number(archives.size())
                      + QStringLiteral(" sauvegardes ont été trouvées. Voulez-vous les supprimer aussi ?"),
                  vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("Suppression Sauvegardes"), this)
               == vbYes) {
        // Set before the removals, yet the message that the backups are gone appears only when no
        // file was refused. Declining this question keeps the backups while the base itself is
        // still deleted.
        sauvegardesSupprimees = true;
        for (const QString &a : archives) {
            if (!QFile::remove(sauvegardes.filePath(a)))
                refus << sauvegardes.filePath(a);
        }
    }

    const QDir data(RepData);
    // The companion files share the base's stem. Those that do not exist are not counted as
    // refusals, so a base without a ".hst" or ".bak" file is deleted normally.
    QStringList fichiers;
    for (const char *extension : {".mdb", ".dat", ".hst", ".bak"})
        fichiers << souche + QLatin1String(extension);
    fichiers << data.entryList({souche + QStringLiteral("_sauve_*.mdb")}, QDir::Files);
    for (const QString &f : fichiers) {
        if (!SupprimeSiPresent(data.filePath(f)))
            refus << data.filePath(f);
    }

    if (!refus.isEmpty()) {
        MsgBox(QStringLiteral("Ces fichiers n'ont pas pu être supprimés (base ouverte sur un autre ordinateur ?) :\n")
                   + refus.join(QLatin1Char('\n')),
               vbExclamation, QStringLiteral("Suppression Base de données"), this);
    } else if (sauvegardesSupprimees) {
        MsgBox(QStringLiteral("La base de données '") + nom + QStringLiteral("' et ses sauvegardes ont été supprimées."),
               vbInformation, QStringLiteral("Suppression données et sauvegardes"), this);
    } else {
        MsgBox(QStringLiteral("Base de données '") + nom + QStringLiteral("' supprimée."), vbInformation,
               QStringLiteral("Suppression Base de données"), this);
    }
    // Refilled even after refusals, because some of the files may be gone already.
    RemplitListeBases();
}

void Config::Command7_Click()
{
    using namespace Videotheque;
    const QString titre = QStringLiteral("Création d'une nouvelle base de données");
    const QString saisi = Forms::text(control(u"tNewDB"));
    if (NomReserve(saisi)) {
        MsgBox(QStringLiteral("'") + saisi.toUpper() + QStringLiteral("' est un nom réservé ! Merci de choisir un autre nom."),
               vbInformation, titre, this);
        Forms::setText(control(u"tNewDB"), QString());
        return;
    }
    const QString nom = NomPropre(saisi.trimmed());
    if (!nom.isEmpty()) {
        // The final space makes the whole name count: "FILMS " does not match an item starting
        // with "FILMS2 ". This relies on the records having a space between the name and the first
        // "|". Both sides are in upper case, so case makes no difference.
        const QString debut = nom.toUpper() + QLatin1Char(' ');
        auto *liste = ctl<QListWidget>(u"ListDBCNRAv");
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->data(RoleElement).toString().toUpper().startsWith(debut)) {
                MsgBox(QStringLiteral("Ce nom est déjà utilisé !"), vbCritical, QStringLiteral("Erreur"), this);
                return;
            }
        }
        const QString souche = RepData + QStringLiteral("BDD_") + nom;
        // A base file already present under this name is kept as it is; only a missing one is
        // copied from the template.
        const bool base = QFileInfo::exists(souche + QStringLiteral(".mdb"))
                          || QFile::copy(RepLib + QLatin1String(NomGabarit), souche + QStringLiteral(".mdb"));
        // QFile::copy also copies the permissions, so a read-only template would give a base that
        // cannot be written.
        if (base)
            QFile::setPermissions(souche + QStringLiteral(".mdb"),
                                  QFile::permissions(souche + QStringLiteral(".mdb")) | QFileDevice::WriteOwner);
        // The steps are chained, so the first failure skips the rest. The ".dat" file receives the
        // name and an all-zero date in the dd/MM/yyyy layout, the ".hst" file a line with one
        // space.
        const bool fait = base && SupprimeSiPresent(souche + QStringLiteral(".dat"))
                          && EcritLignes(souche + QStringLiteral(".dat"), {nom, QStringLiteral("00/00/0000")})
                          && SupprimeSiPresent(souche + QStringLiteral(".hst"))
                          && EcritLignes(souche + QStringLiteral(".hst"), {QStringLiteral(" ")});
        if (!fait) {
            MsgBox(QStringLiteral("La création de la base de données '") + nom + QStringLiteral("' a échouée ! Vérifiez le nom !"),
                   vbCritical, titre, this);
            // The typed name stays in its box so that it can be corrected, unlike a reserved name,
            // which is cleared.
            return;
        }
        MsgBox(QStringLiteral("Création de la base de données '") + nom + QStringLiteral("' réussie !"), vbInformation,
               titre, this);
    }
    // An empty name creates nothing and leads straight here, so the button then just refreshes the
    // list.
    RemplitListeBases();
}

// `dossier` has to end with a separator, since file names are appended to it directly, and be
// written like RepDataInitial, since the two are compared as text. An empty path changes nothing.
void Config::ChangeDossierBases(const QString &dossier)
{
    using namespace Videotheque;
    if (dossier.isEmpty())
        return;
    const QString titre = QStringLiteral("Dossier des Bases de données");
    if (!QFileInfo(dossier).isDir()) {
        MsgBox(QStringLiteral("Le dossier des bases de données est introuvable :\n") + dossier, vbCritical, titre, this);
        return;
    }
    // Computed afresh on each call, so going back to the initial folder clears the flag.
    DossierBasesChange = dossier != RepDataInitial;
    Forms::setText(control(u"Text7"), dossier);
    control(u"Text7")->setToolTip(dossier);
    RepData = dossier;

    const QString base = dossier + QStringLiteral("BDD_Principale.mdb");
    const QString descripteur = dossier + QStringLiteral("BDD_Principale.dat");
    // Each folder needs its "Principale" base. Existing files are kept, and a missing base is
    // copied from RepLib and made writable. A failure is reported, but the folder remains
    // selected.
    bool pret = QFileInfo::exists(base) || QFile::copy(RepLib + QStringLiteral("BDD_Principale.mdb"), base);
    if (pret)
        QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::WriteOwner);
    pret = pret
           && (QFileInfo::exists(descripteur)
               || EcritLignes(descripteur, {QStringLiteral("Principale"), QStringLiteral("00/00/0000")}));
    if (!pret)
        MsgBox(QStringLiteral("La base de données 'Principale' n'a pas pu être créée dans ce dossier :\n") + dossier,
               vbExclamation, titre, this);
    // These names change in memory only; the registry is written when a base is activated. They
    // must be set before the list is refilled, because AffBDD compares the selected base with
    // NomBase and RepData.
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NomBase = QStringLiteral("Principale");
    RemplitListeBases();
}

void Config::chameleonButton5_Click()
{
    using namespace Videotheque;
    // Tested before closing anything, so this way out leaves the open base untouched.
    if (!QFileInfo(RepSauvegardes).isDir()) {
        MsgBox(QStringLiteral("Dossier des sauvegardes non trouvé !\n") + RepSauvegardes, vbCritical,
               QStringLiteral("Cinaria Velta - Sauvegardes"), this);
        return;
    }
    {
        // The inner block ends the Sablier before any message box appears. The program closes its
        // own base first, ahead of the check for bases still open in the folder.
        ConfigOutils::Sablier sablier;
        FermeBase();
    }
    // A false result and an exception end in the same message, and the exception goes no further,
    // so the callers can carry on to ChercheTitreEnCours, which accepts a missing film set.
    const auto rouvre = [] {
        try {
            if (OuvreBase())
                return;
        } catch (const cv::Error &) {
        }
        MsgBox(QStringLiteral("La base de données '") + NomBase + QStringLiteral("' n'a pas pu être rouverte."),
               vbCritical, QStringLiteral("Cinaria Velta - Sauvegarde générale"));
    };
    if (BaseOuverteDansData()) {
        MsgBox(QStringLiteral("Au moins une base de données est actuellement ouverte.\n"
                              "La sauvegarde générale n'a pas été effectuée !"),
               vbInformation, QStringLiteral("Cinaria Velta - Sauvegarde générale"), this);
        rouvre();
        // Reopening loses the position in the films, so the current title is sought again.
        ChercheTitreEnCours();
        return;
    }
    if (MsgBox(QStringLiteral("La sauvegarde de toutes les bases va être effectuée. Êtes-vous sûr ?"),
               vbInformation + vbYesNo, QStringLiteral("Sauvegardes des bases"), this)
        != vbYes) {
        rouvre();
        ChercheTitreEnCours();
        return;
    }
    // Only a backup the maintenance program confirmed is announced; its failures were told.
    const bool faite = SauvegardeGenerale();
    // Reopened whether or not the backup succeeded; only the date and the final message depend on
    // the result.
    rouvre();
    // The same ten-character form as the date AffBDD shows, for example "05/03/2024".
    if (faite)
        DateSauveBase = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    ChercheTitreEnCours();
    if (faite)
        MsgBox(QStringLiteral("Sauvegardes effectuées."), vbInformation, QStringLiteral("Sauvegardes des bases"), this);
}

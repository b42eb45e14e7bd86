#include "Sauvegarde.h"

#include "Base.h"
#include "Basic.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "Francais.h"
#include "LockFile.h"
#include "Reglages.h"
#include "Systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Videotheque {

using namespace Dialogues;

namespace {

const QString TitreSauvegarde = QStringLiteral("Cinaria Velta - Sauvegarde générale");

QString Marqueur()
{
    return RepSauvegardes + QString::fromLatin1(MarqueurSauvegarde);
}

void SupprimeMarqueur()
{
    QFile::remove(Marqueur());
    QCoreApplication::processEvents();
}

// The first item of the marker: up to a comma or the end of the line.
qint16 NombreDuMarqueur()
{
    QFile fichier(Marqueur());
    if (!fichier.open(QIODevice::ReadOnly))
        return 0;
    const QString premiere = QString::fromUtf8(fichier.readLine()).section(QLatin1Char(','), 0, 0).trimmed();
    return static_cast<qint16>(Lecture::Entier(premiere, 0, 0, 32767));
}

// The lines after the number: the bases the maintenance program could not save, with why.
QStringList BasesNonSauvees()
{
    QFile fichier(Marqueur());
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    fichier.readLine();
    QStringList lignes;
    // A few lines per base: the marker is no place for more than the bases of one folder.
    while (!fichier.atEnd() && lignes.size() < 1000) {
        const QString ligne = QString::fromUtf8(fichier.readLine(4096)).trimmed();
        if (!ligne.isEmpty())
            lignes << ligne;
    }
    return lignes;
}

void SignaleEchec(FinAttente fin, int delaiMs)
{
    QString texte;
    switch (fin) {
    case FinAttente::NonLance:
        texte = QStringLiteral("Le programme de maintenance 'Rarozo Cinaria' n'a pas pu être lancé :\n")
                + QDir::toNativeSeparators(ProgrammeMaintenanceComplet());
        break;
    case FinAttente::TermineSansMarqueur:
        texte = QStringLiteral("Le programme de maintenance 'Rarozo Cinaria' s'est terminé sans achever la "
                               "sauvegarde.");
        break;
    case FinAttente::Delai:
        texte = QStringLiteral("La sauvegarde n'est pas terminée après %1 minute(s) : le programme de maintenance "
                               "'Rarozo Cinaria' ne répond plus.")
                    .arg((delaiMs + 59999) / 60000);
        break;
    case FinAttente::Marqueur:
        return;
    }
    MsgBox(texte + QStringLiteral("\n\nLa sauvegarde générale n'a pas été effectuée !\n"
                                  "Elle sera retentée au prochain démarrage du logiciel."),
           vbCritical, TitreSauvegarde);
}

} // namespace

QString ListeBasesNonSauvees(const QStringList &erreurs)
{
    QString texte = erreurs.size() > 1 ? QStringLiteral("Ces bases n'ont pas été sauvegardées :\n")
                                       : QStringLiteral("Cette base n'a pas été sauvegardée :\n");
    for (const QString &e : erreurs)
        texte += QStringLiteral("- ") + e + QLatin1Char('\n');
    return texte;
}

bool BaseOuverteDansData()
{
    const QStringList verrous = QDir(RepData).entryList({QStringLiteral("*.ldb")}, QDir::Files | QDir::Hidden);
    return std::any_of(verrous.begin(), verrous.end(),
                       [](const QString &v) { return Dao::LockFile::inUse(RepData + v); });
}

QString ProgrammeMaintenanceComplet()
{
    return RepProgramme + QString::fromLatin1(ProgrammeMaintenance);
}

bool SauvegardeDue(qint64 jour)
{
    return jour >= qint64(PeriodeSauvegardes) + qint64(JourSauvegardes);
}

void SauvegardeAuDemarrage()
{
    if (!SauvegardeDue(Basic::NumeroJour()))
        return;
    if (!QFileInfo(VerifieDossier(RepSauvegardes, QString::fromLatin1(CodeSauvegardes))).isDir()) {
        QDir().mkpath(RepSauvegardes);
        EcritReglage(QStringLiteral("Repertoire Sauvegardes"), RepSauvegardes);
    }
    SupprimeMarqueur();
    if (BaseOuverteDansData()) {
        MsgBox(QStringLiteral("Au moins une base de données est actuellement ouverte.\n"
                              "La sauvegarde générale n'a pas été effectuée !\n"
                              "Elle sera retentée au prochain démarrage du logiciel."),
               vbInformation, TitreSauvegarde);
        return;
    }
    SauvegardeGenerale();
}

bool SauvegardeGenerale(int delaiMs)
{
    if (!QFileInfo(RepSauvegardes).isDir()) {
        MsgBox(QStringLiteral("Le dossier des 'Sauvegardes' est introuvable.\n") + QDir::toNativeSeparators(RepSauvegardes)
                   + QStringLiteral("\n\nAttention !!! Il n'a pas été possible de sauvegarder vos bases de données !"),
               vbCritical, QStringLiteral("Cinaria Velta - Erreur dossier"));
        return false;
    }
    SupprimeMarqueur();
    const FinAttente fin =
        LanceEtAttendMarqueur(ProgrammeMaintenanceComplet(), {QString::fromLatin1(MotSauvegarde)}, Marqueur(), delaiMs);
    if (fin != FinAttente::Marqueur) {
        SignaleEchec(fin, delaiMs);
        return false;
    }
    NbFichiersSauves = NombreDuMarqueur();
    const QStringList nonSauvees = BasesNonSauvees();
    // The active base's date of backup moves only when it was saved itself.
    const QString prefixe = NomBase + QStringLiteral(" : ");
    if (std::none_of(nonSauvees.begin(), nonSauvees.end(), [&](const QString &l) { return l.startsWith(prefixe); }))
        DateSauveBase = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    SupprimeMarqueur();
    SauvegardeFaite = true;
    SauvegardesBases = LitReglage(QStringLiteral("Sauvegardes Bases"));
    if (nonSauvees.isEmpty())
        return true;
    MsgBox(ListeBasesNonSauvees(nonSauvees)
               + QStringLiteral("\nLa sauvegarde générale sera retentée au prochain démarrage du logiciel."),
           vbCritical, TitreSauvegarde);
    return false;
}

void RegenerationAuDemarrage()
{
    // Asked for at the last exit, or left unfinished by a run cut short between its steps.
    if (FichierBase.size() < 3 || !(ConseilRegen || RegenerationInachevee(RepData + FichierBase)))
        return;
    // Not while another program has the base open; a lock file that a killed regeneration
    // left behind holds no entry and keeps nothing from finishing it.
    const QString verrou = RepData + FichierBase.left(FichierBase.size() - 3) + QStringLiteral("ldb");
    if (!Dao::LockFile::inUse(verrou))
        LanceRegeneration();
}

double SeuilRegeneration(long films)
{
    return 500000.0 + 4500.0 * double(films);
}

void DemandeRegeneration()
{
    // No film counted: the base was not loaded in this run (its opening failed or was declined;
    // an empty base ends the program before). Against 500,000 bytes alone any collection would
    // be taken for a grown base and regenerated at the next start.
    if (NbFilms <= 0)
        return;
    const QFileInfo base(RepData + FichierBase);
    if (!base.isFile())
        return;
    if (double(base.size()) > SeuilRegeneration(NbFilms))
        EcritReglage(QStringLiteral("Regeneration Base"), QStringLiteral("1"));
}

void LitPeriodeSauvegardes()
{
    PeriodeSauvegardes =
        static_cast<qint16>(Lecture::Entier(LitReglage(QStringLiteral("Sauvegardes Periode")), 5, 0, 32767));
    JourSauvegardes =
        Lecture::Entier(LitReglage(QStringLiteral("Sauvegardes Date")), 0, 0, std::numeric_limits<qint32>::max());
}

QString DateProchaineSauvegarde()
{
    LitPeriodeSauvegardes();
    const QDate aujourdhui = QDate::currentDate(); // read once: the count and the date of one day
    const qint64 reste = qint64(PeriodeSauvegardes) + qint64(JourSauvegardes) - Basic::NumeroJour(aujourdhui);
    return Francais::DateEnTitre(aujourdhui.addDays(reste));
}

} // namespace Videotheque

#include "Sauvegardes.h"

#include "Archive.h"
#include "Basic.h"
#include "Engine.h"
#include "Outils.h"
#include "RegistreVideotheque.h"
#include "Sauvegarde.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>

namespace Tools {

using namespace Videotheque;

namespace {

void Patiente(const std::function<void()> &patience)
{
    if (patience)
        patience();
}

bool OrdreNoms(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList FichiersSav(const QString &dossier)
{
    QStringList noms;
    for (const QString &n : QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (n.endsWith(QLatin1String(".sav"), Qt::CaseInsensitive))
            noms << n;
    std::sort(noms.begin(), noms.end(), OrdreNoms);
    return noms;
}

// The number of an archive name, -1 when it is not "<anything>_<digits>.sav".
qint64 NumeroArchive(const QString &fichier, QString *souche = nullptr)
{
    if (!fichier.endsWith(QLatin1String(".sav"), Qt::CaseInsensitive))
        return -1;
    const int trait = int(fichier.lastIndexOf(QLatin1Char('_')));
    if (trait < 0)
        return -1;
    const QString chiffres = fichier.mid(trait + 1, fichier.size() - 4 - trait - 1);
    if (chiffres.isEmpty())
        return -1;
    for (const QChar c : chiffres)
        if (!c.isDigit())
            return -1;
    bool ok = false;
    const qint64 n = chiffres.toLongLong(&ok);
    if (!ok)
        return -1;
    if (souche)
        *souche = fichier.left(trait);
    return n;
}

// What a backup or a restore cut short leaves behind, removed by the next one: only the names
// these operations make, and only those last written well before the operation that finds them
// began, so that a backup running in another program keeps its own files.
constexpr qint64 AgeMinRestesSecondes = 10 * 60;

void RetireRestes(const QString &dossier, const QRegularExpression &motif, const QDateTime &debut,
                  const std::function<bool(const QRegularExpressionMatch &)> &aGarder = {})
{
    const QDateTime limite = debut.addSecs(-AgeMinRestesSecondes);
    for (const QFileInfo &f : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        const QRegularExpressionMatch m = motif.match(f.fileName());
        if (!m.hasMatch() || f.isSymLink() || f.lastModified() >= limite || (aGarder && aGarder(m)))
            continue;
        QFile::remove(f.absoluteFilePath());
    }
}

// A backup's archive under construction: "<stem>_<n>.sav.part", and the library's own
// temporary file beside it, "<stem>_<n>.sav.part.XXXXXX".
void RetireRestesSauvegarde(const QDateTime &debut)
{
    static const QRegularExpression motif(QStringLiteral("^.+_\\d+\\.sav\\.part(\\.[^.]+)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    RetireRestes(RepSauvegardesOutils, motif, debut);
}

// A restore's copy of the base, "<stem>_restauration.mdb", with its lock file and journal; a
// base of that name (its descriptor is there) is no leftover.
void RetireRestesRestauration(const QDateTime &debut)
{
    static const QRegularExpression motif(QStringLiteral("^(.+_restauration)\\.(mdb|ldb|mdb-journal|mdb-wal|mdb-shm)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    RetireRestes(RepDataOutils, motif, debut, [](const QRegularExpressionMatch &m) {
        return QFileInfo::exists(RepDataOutils + m.captured(1) + QStringLiteral(".dat"));
    });
}

} // namespace

QString NomArchive(const QString &souche, qint64 n)
{
    return souche + QLatin1Char('_') + QString::number(n) + QStringLiteral(".sav");
}

bool EstArchiveDe(const QString &fichier, const QString &souche)
{
    QString debut;
    return NumeroArchive(fichier, &debut) >= 0 && debut.compare(souche, Qt::CaseInsensitive) == 0;
}

QStringList ArchivesDe(const QString &dossier, const QString &souche)
{
    QStringList archives;
    for (const QString &n : FichiersSav(dossier))
        if (EstArchiveDe(n, souche))
            archives << n;
    return archives;
}

int ElagueArchives(const QString &dossier, const QString &souche, int garder, const QString &epargnee,
                   const std::function<void()> &patience)
{
    if (garder <= 0)
        return 0;
    int supprimees = 0;
    QStringList archives = ArchivesDe(dossier, souche);
    archives.removeAll(epargnee);
    const int aGarderEnPlus = epargnee.isEmpty() ? garder : garder - 1;
    // At most `garder` go in one backup: a folder that holds many more (the number to keep just
    // lowered, archives copied back) shrinks over several backups, never all at once.
    for (int essais = 0; archives.size() > aGarderEnPlus && essais < garder; ++essais) {
        if (!QFile::remove(dossier + archives.takeFirst()))
            continue;
        ++supprimees;
        Patiente(patience);
    }
    return supprimees;
}

Sauvegarde SauvegardeBase(const QString &descripteur, const std::function<void()> &patience)
{
    RetireRestesSauvegarde(QDateTime::currentDateTime());
    Sauvegarde resultat;
    const QString souche = Souche(descripteur);
    const QString cheminDescripteur = RepDataOutils + descripteur;
    resultat.nom = PremiereLigne(cheminDescripteur);
    if (resultat.nom.trimmed().isEmpty()) {
        resultat.nom = NomDeSouche(souche);
        EcritDescripteur(cheminDescripteur, resultat.nom, QStringLiteral("01/01/1980"));
    }
    Patiente(patience);

    const QString base = RepDataOutils + souche + QStringLiteral(".mdb");
    if (!QFileInfo(base).isFile()) {
        resultat.erreur = QStringLiteral("La base '") + resultat.nom + QStringLiteral("' est introuvable : ")
                          + QDir::toNativeSeparators(base);
        return resultat;
    }
    // Two backups within one second would share a name: the later one takes the next second.
    qint64 n = Basic::Horodatage();
    while (QFileInfo::exists(RepSauvegardesOutils + NomArchive(souche, n)))
        ++n;
    const QString nomArchive = NomArchive(souche, n);
    resultat.erreur = Archive::CreeArchive(RepSauvegardesOutils + nomArchive, base);
    Patiente(patience);
    if (!resultat.erreur.isEmpty())
        return resultat;
    resultat.archive = nomArchive;

    ElagueArchives(RepSauvegardesOutils, souche, SauvegardesAGarderOutils, nomArchive, patience);

    // Read again after the archive: the descriptor keeps its own first line whole.
    const QString premiere = PremiereLigne(cheminDescripteur);
    if (!premiere.trimmed().isEmpty())
        resultat.nom = premiere;
    EcritDescripteur(cheminDescripteur, resultat.nom, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Patiente(patience);
    return resultat;
}

BilanSauvegardes SauveToutesBases(const std::function<void(int, int, const QString &)> &progres)
{
    BilanSauvegardes bilan;
    const QStringList descripteurs = Descripteurs(RepDataOutils);
    bilan.descripteurs = int(descripteurs.size());
    for (int i = 0; i < descripteurs.size(); ++i) {
        const QString nom = PremiereLigne(RepDataOutils + descripteurs.at(i));
        if (progres)
            progres(i + 1, bilan.descripteurs,
                    nom.trimmed().isEmpty() ? NomDeSouche(Souche(descripteurs.at(i))) : nom);
        const Sauvegarde s = SauvegardeBase(descripteurs.at(i), [] { QCoreApplication::processEvents(); });
        if (s.archive.isEmpty()) {
            bilan.erreurs << s.nom + QStringLiteral(" : ") + s.erreur;
        } else {
            bilan.noms << s.nom;
            ++bilan.archives;
        }
    }
    // The day of the last general backup puts off the next one: it moves only when every base
    // was saved, so that a failed one is tried again at the next start.
    const auto &cle = RegistreVideotheque::CleReglagesOutils;
    if (bilan.erreurs.isEmpty())
        RegistreVideotheque::EcritValeur(cle, QStringLiteral("Sauvegardes Date"), QString::number(Basic::NumeroJour()));
    RegistreVideotheque::EcritValeur(cle, QStringLiteral("Sauvegardes Bases"), bilan.noms.join(QStringLiteral(", ")));
    return bilan;
}

QString AvisBasesNonSauvees(const QStringList &erreurs, int archives)
{
    return Videotheque::ListeBasesNonSauvees(erreurs)
           + (archives > 0 ? QStringLiteral("\nLes autres bases ont été sauvegardées.") : QStringLiteral("\nAucune base n'a été sauvegardée."));
}

bool EcritMarqueurSauvegarde(int archives, const QStringList &erreurs)
{
    const QString marqueur = RepSauvegardesOutils + QString::fromLatin1(MarqueurSauvegarde);
    QFile::remove(marqueur);
    // Written whole under another name, then renamed: the main program never reads half of it.
    QSaveFile f(marqueur);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray texte = QByteArray::number(archives) + "\r\n";
    for (const QString &e : erreurs)
        texte += QString(e).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + "\r\n";
    f.write(texte);
    return f.commit();
}

QList<ArchiveListee> ListeArchives(const QString &souche, int *total)
{
    QList<ArchiveListee> liste;
    // One base's archives are those the pruning counts as its own: "BDD_Films_2_<n>.sav"
    // is no archive of "BDD_Films", although its name starts the same.
    const QStringList noms = souche.isEmpty() ? FichiersSav(RepSauvegardesOutils) : ArchivesDe(RepSauvegardesOutils, souche);
    if (total)
        *total = int(noms.size());
    const QLocale francais(QLocale::French, QLocale::France);
    for (auto it = noms.crbegin(); it != noms.crend(); ++it) {
        QString sa;
        const qint64 n = NumeroArchive(*it, &sa);
        if (n < 0)
            continue;
        const LigneBase *base = nullptr;
        for (const LigneBase &ligne : TableBasesOutils)
            if (!ligne.nom.isEmpty()
                && ligne.fichier.trimmed().compare(sa + QStringLiteral(".mdb"), Qt::CaseInsensitive) == 0) {
                base = &ligne;
                break;
            }
        if (!base)
            continue;
        ArchiveListee a;
        a.fichier = *it;
        a.nomBase = base->nom;
        a.moment = QDateTime(QDate(1970, 1, 1), QTime(0, 0)).addSecs(n);
        a.libelle = base->nom + QStringLiteral(" (") + a.moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                    + QLatin1Char(')');
        liste << a;
    }
    return liste;
}

QString RestaureArchive(const QString &archive)
{
    RetireRestesRestauration(QDateTime::currentDateTime());
    QString entree;
    QString erreur = Archive::EntreeUnique(archive, &entree);
    if (!erreur.isEmpty())
        return erreur;
    // An archive restores the base it is named after, and nothing else: another name would
    // put a stray file in the data folder and leave the base as it was.
    QString souche;
    NumeroArchive(QFileInfo(archive).fileName(), &souche);
    if (souche.isEmpty() || entree.compare(souche + QStringLiteral(".mdb"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("L'archive '") + QDir::toNativeSeparators(archive) + QStringLiteral("' contient '") + entree
               + QStringLiteral("' et non la base '") + souche + QStringLiteral(".mdb' : rien n'a été restauré.");
    // The base as the data folder spells it.
    if (const QString present = Basic::TrouveFichier(RepDataOutils, entree); !present.isEmpty())
        entree = QFileInfo(present).fileName();
    const QString cible = RepDataOutils + entree;
    if (QFileInfo::exists(cible)) {
        try {
            // Held for a moment only: the restore must not replace a base that someone has open.
            Dao::Database::open(cible, Dao::OpenMode::Exclusive)->close();
        } catch (const cv::Error &e) {
            if (e.number() == 3045 || e.number() == 3356 || e.number() == 3051)
                return QStringLiteral("La base '") + entree
                       + QStringLiteral("' est ouverte par un programme : fermez-la avant de la restaurer.");
        }
    }
    const QString temporaire = RepDataOutils + Souche(entree) + QStringLiteral("_restauration.mdb");
    erreur = Archive::ExtraitEntree(archive, entree, temporaire);
    if (!erreur.isEmpty())
        return erreur;
    try {
        auto db = Dao::Database::open(temporaire, Dao::OpenMode::ReadOnly);
        if (!db->hasTable(QStringLiteral("movie")))
            throw cv::Error(3343, QStringLiteral("la table des films manque"));
        db->close();
    } catch (const cv::Error &e) {
        QFile::remove(temporaire);
        return QStringLiteral("La sauvegarde ne contient pas une base de données valide : ") + e.description();
    }
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(temporaire).toStdString(), QFile::encodeName(cible).toStdString(), code);
    if (code) {
        QFile::remove(temporaire);
        return QStringLiteral("La base '") + QDir::toNativeSeparators(cible) + QStringLiteral("' ne peut pas être remplacée : ")
               + QString::fromLocal8Bit(code.message().c_str());
    }
    return {};
}

} // namespace Tools

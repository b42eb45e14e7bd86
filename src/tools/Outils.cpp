/*
 * Loads the program's settings into shared variables, builds the table of bases from the
 * descriptor files and opens bases. ChargeReglagesOutils must run first, because ChargeTableBases
 * looks in the data folder it sets. NomsBases and LigneDuNom then read only the table in memory.
 * Malformed descriptors are mended while the table is being filled, both in memory and on disk.
 */
#include "Outils.h"

#include "Basic.h"
#include "Collections.h"
#include "Dialogues.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "Upgrade.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>

namespace Videotheque {

namespace {

// Lets callers join folder and file name by plain concatenation. Empty text stays empty, because
// adding "/" would turn a missing setting into the root folder.
QString AvecSeparateur(QString dossier)
{
    if (!dossier.isEmpty() && !dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('/');
    return dossier;
}

QString Lit(const char *nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglagesOutils, QString::fromLatin1(nom));
}

// A folder setting: its value, or the default under the root, written back.
QString LitDefaut(const char *nom, const QString &defaut)
{
    QString valeur = Lit(nom);
    if (valeur.isEmpty()) {
        valeur = defaut;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QString::fromLatin1(nom), valeur);
    }
    return valeur;
}

// The first variable that is not blank wins. Empty text tells the caller to choose its own
// fallback.
QString TempDepuisEnvironnement()
{
    for (const char *variable : {"TEMP", "TMP", "TMPDIR"}) {
        const QString valeur = qEnvironmentVariable(variable).trimmed();
        if (!valeur.isEmpty())
            return valeur;
    }
    return {};
}

} // namespace

qint16 SauvegardesAGarder(const QString &texte)
{
    if (texte.isEmpty())
        return 10;
    const double n = Basic::Val(texte);
    // The bounds come before the cast, as converting a double out of range to qint16 is undefined:
    // 40000 becomes 32767. In the default rounding mode halves go to the even number, so 2.5 gives
    // 2 and 3.5 gives 4.
    return static_cast<qint16>(qBound(-32768.0, std::nearbyint(n), 32767.0));
}

bool ChargeReglagesOutils()
{
    BaseManquanteOutils = false;
    VidageCompletOutils = false;
    RegistreVideotheque::OuvreClesOutils(QStringLiteral("Outils"));
    RepRacineOutils = Lit("Repertoire");
    // Leaves before any default is built or written, since those paths all start from this root.
    if (RepRacineOutils.isEmpty())
        return false;
    RepRacineOutils = AvecSeparateur(RepRacineOutils);
    RepImagesOutils = AvecSeparateur(LitDefaut("Repertoire Images", RepRacineOutils + QStringLiteral("Images/")));
    RepMusiquesOutils = AvecSeparateur(LitDefaut("Repertoire Musiques", RepRacineOutils + QStringLiteral("Musiques/")));
    RepSauvegardesOutils =
        AvecSeparateur(LitDefaut("Repertoire Sauvegardes", RepRacineOutils + QStringLiteral("Sauvegardes/")));
    // This call and the next are made only to write a missing default back; no variable keeps the
    // value.
    LitDefaut("Repertoire Bandes Annonces", RepRacineOutils + QStringLiteral("Bandes Annonces/"));
    LitDefaut("Repertoire DivX", RepRacineOutils + QStringLiteral("DivX/"));
    RepDataOutils = AvecSeparateur(LitDefaut("Data Repertoire", RepRacineOutils + QStringLiteral("Data/")));
    FichierBaseOutils = LitDefaut("Data BDD", QStringLiteral("BDD_Principale.mdb"));
    RepTempOutils = TempDepuisEnvironnement();
    // The fallback is the backup folder, so that one must already be set.
    RepTempOutils = AvecSeparateur(RepTempOutils.isEmpty() ? RepSauvegardesOutils : RepTempOutils);
    BaseExportOutils = Lit("Data Export");
    NomBaseOutils = LitDefaut("Data Name", QStringLiteral("Principale"));
    SauvegardesAGarderOutils = SauvegardesAGarder(Lit("Sauvegardes a garder"));
    return true;
}

// Cuts four characters without looking at them, which suits ".dat" and ".mdb". A shorter name
// gives empty text.
QString Souche(const QString &fichier)
{
    return fichier.size() >= 4 ? fichier.left(fichier.size() - 4) : QString();
}

QString NomDeSouche(const QString &souche)
{
    return souche.mid(4);
}

QStringList Descripteurs(const QString &dossier)
{
    QStringList noms = QDir(dossier).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    // The descriptor pattern ignores letter case, as the system's file search does.
    const QStringList tous = QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    // Adds names whose extension differs in case, such as "X.DAT"; the contains test keeps a file
    // already found from being listed twice.
    for (const QString &n : tous)
        if (n.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !noms.contains(n))
            noms << n;
    // Names equal but for case are ordered by exact comparison, so the result does not depend on
    // the order the folder was read in. That order decides the row of each base.
    std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

namespace {

// A first line in the comma form: the text between its first two quotes.
bool FormeVirgules(const QString &ligne)
{
    return ligne.trimmed().startsWith(QLatin1Char('"'));
}

// For "Films anciens","15/06/2019" the second quote is at index 14, so 13 characters are taken
// from index 1: Films anciens. Without a closing quote, the rest of the line is kept.
QString NomDeLigne(const QString &ligne)
{
    if (!FormeVirgules(ligne))
        return ligne;
    const QString t = ligne.trimmed();
    const qsizetype fin = t.indexOf(QLatin1Char('"'), 1);
    return t.mid(1, fin < 0 ? -1 : fin - 1);
}

} // namespace

QString PremiereLigne(const QString &descripteur)
{
    QFile f(descripteur);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray ligne = f.readLine();
    while (ligne.endsWith('\n') || ligne.endsWith('\r'))
        ligne.chop(1);
    return NomDeLigne(Basic::LitTexte(ligne));
}

bool EcritDescripteur(const QString &descripteur, const QString &nom, const QString &date)
{
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // the former descriptor in place.
    QSaveFile f(descripteur);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((nom + QStringLiteral("\r\n") + date + QStringLiteral("\r\n")).toUtf8());
    return f.commit();
}

bool ChargeTableBases()
{
    // Clears every row first, so a reload with fewer descriptors leaves no old base behind.
    TableBasesOutils.fill({});
    const QStringList descripteurs = Descripteurs(RepDataOutils);
    if (descripteurs.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Erreur. Aucun fichier 'DAT' trouvé dans le dossier des base de données !\n")
                              + QDir::toNativeSeparators(RepDataOutils)
                              + QStringLiteral("\n\nExécutez Cinaria Velta pour recréer ce/ces fichier(s) !"),
                          Dialogues::vbCritical, QStringLiteral("Erreur dossier des base de données"));
        return false;
    }
    // The table has a fixed size: descriptors after the 51st in name order are not loaded.
    for (int i = 0; i < descripteurs.size() && i < NbLignesBases; ++i) {
        LigneBase &ligne = TableBasesOutils[size_t(i)];
        ligne.descripteur = descripteurs.at(i);
        ligne.fichier = Souche(ligne.descripteur) + QStringLiteral(".mdb");
        const QString chemin = RepDataOutils + ligne.descripteur;
        QStringList lignes;
        bool tropDeLignes = false;
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) {
            while (!f.atEnd()) {
                // Two lines are already held and the file goes on: reading stops, and the rewrite
                // below keeps only those two.
                if (lignes.size() == 2) {
                    tropDeLignes = true;
                    break;
                }
                QByteArray l = f.readLine();
                while (l.endsWith('\n') || l.endsWith('\r'))
                    l.chop(1);
                lignes << Basic::LitTexte(l);
            }
            f.close();
        }
        // value() gives empty text for a line that was not read, so short or empty files need no
        // separate case.
        ligne.nom = lignes.value(0);
        ligne.sauvegarde = lignes.value(1);
        // Ten characters is the length of a date such as 01/01/1980.
        bool malForme = tropDeLignes || ligne.nom.isEmpty() || ligne.sauvegarde.size() < 10;
        // The comma form is read as the main program reads it, then written back in two lines.
        if (FormeVirgules(ligne.nom)) {
            if (const auto d = LitDescripteur(chemin)) {
                ligne.nom = NomDeLigne(ligne.nom);
                ligne.sauvegarde = d->sauvegarde;
            }
            malForme = true;
        }
        // A descriptor in good form is never rewritten.
        if (!malForme)
            continue;
        // Only blank fields get a default. For "BDD_Films.dat" with a blank name, the stem
        // "BDD_Films" gives "Films".
        if (ligne.nom.trimmed().isEmpty())
            ligne.nom = NomDeSouche(Souche(ligne.descripteur));
        if (ligne.sauvegarde.trimmed().isEmpty())
            ligne.sauvegarde = QStringLiteral("01/01/1980");
        // The row in memory is already mended, so the table can be used even if this write fails.
        EcritDescripteur(chemin, ligne.nom, ligne.sauvegarde);
    }
    return true;
}

QStringList NomsBases()
{
    QStringList noms;
    for (const LigneBase &ligne : TableBasesOutils) {
        if (ligne.nom.trimmed().isEmpty())
            break;
        noms << ligne.nom;
    }
    return noms;
}

// The test for an empty name keeps empty text from matching an unused row. Of two equal names the
// first row wins. The pointer leads into the shared table, whose rows ChargeTableBases refills.
const LigneBase *LigneDuNom(const QString &nom)
{
    for (const LigneBase &ligne : TableBasesOutils)
        if (!ligne.nom.isEmpty() && ligne.nom == nom)
            return &ligne;
    return nullptr;
}

std::unique_ptr<Dao::Database> OuvreBaseOutils(const QString &chemin, Dao::OpenMode mode)
{
    auto db = Dao::Database::open(chemin, mode);
    // Done before the connection is handed over, so the caller's first query can already name the
    // absent columns.
    DeclareColonnesAbsentes(*db);
    return db;
}

} // namespace Videotheque

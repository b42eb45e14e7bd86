/*
 * Compares the file names stored in the movie table with the files of one folder, in both
 * directions. AnalyseRepertoire first gathers the references in a hash keyed by lower-case name,
 * then takes out of it the name of each media file it meets. What is left in the hash has no file,
 * and a file that takes nothing out is referenced by no film. The optional callback is asked
 * during both passes and can end either one early, so a result marked arretee is partial.
 */
#include "Analyse.h"

#include "Engine.h"
#include "FilesModule.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace Tools {

namespace {

// Names that differ only in case fall back on the exact comparison, so the lists come out in one
// fixed order whatever order the hash gives.
bool OrdreNoms(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

QStringList ExtensionsAnalyse(ModeAnalyse mode)
{
    if (mode == ModeAnalyse::Images)
        return {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("BMP"), QStringLiteral("GIF")};
    return {QStringLiteral("MP3"), QStringLiteral("WAV"), QStringLiteral("WMA"), QStringLiteral("MID"), QStringLiteral("M4A")};
}

int CompteFichiersAnalyse(ModeAnalyse mode, const QString &dossier)
{
    // One count per extension, with patterns such as "*.jpg", added together. The MOVET pictures
    // that AnalyseRepertoire sets aside are not filtered here.
    int n = 0;
    for (const QString &e : ExtensionsAnalyse(mode))
        n += FilesModule::CompteFichiers(dossier, QStringLiteral("*.") + e.toLower());
    return n;
}

ResultatAnalyse AnalyseRepertoire(Dao::Database &db, ModeAnalyse mode, const QString &dossier, bool lister,
                                  const SuiviAnalyse &suivi)
{
    ResultatAnalyse r;
    const bool images = mode == ModeAnalyse::Images;
    const QStringList champs = images ? QStringList{QStringLiteral("affiche"), QStringLiteral("photo1"), QStringLiteral("photo2")}
                                      : QStringList{QStringLiteral("wavefic"), QStringLiteral("wavefic2"), QStringLiteral("wavefic3"),
                                                    QStringLiteral("wavefic4"), QStringLiteral("wavefic5")};
    // Without a callback the analysis runs to its end.
    auto continuer = [&](int etape, int pourcent) { return !suivi || suivi(etape, pourcent); };

    // References, by name in lower case: the first letters met are kept.
    QHash<QString, QString> references;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT ") + champs.join(QStringLiteral(", ")) + QStringLiteral(" FROM movie"),
                                   Dao::RecordsetType::Snapshot);
        long total = 0;
        // In the DAO model the count is complete only once the last row has been reached, hence
        // the trip to the end and back; an empty set has no row to move to.
        if (!rs->eof()) {
            rs->moveLast();
            total = rs->recordCount();
            rs->moveFirst();
        }
        long k = 0;
        for (; !rs->eof(); rs->moveNext()) {
            ++k;
            for (int i = 0; i < champs.size(); ++i) {
                const cv::Value v = rs->field(i).value();
                if (v.isNull() || v.isEmpty())
                    continue;
                const QString stocke = v.toString();
                if (stocke.trimmed().isEmpty())
                    continue;
                if (images && stocke.toUpper() == QLatin1String("MOVET.BMP"))
                    continue;
                const QString nom = stocke.trimmed();
                ++r.references;
                // "Alien.jpg" in one film and "ALIEN.JPG" in another make two references but one
                // distinct key.
                const QString cle = nom.toLower();
                if (!references.contains(cle))
                    references.insert(cle, nom);
            }
            if (!continuer(0, int(100 * k / qMax(1L, total)))) {
                r.arretee = true;
                return r;
            }
        }
    }
    // Taken now, because the folder scan below empties the hash as it goes.
    r.distinctes = int(references.size());
    // Without any reference there is nothing to compare the folder with.
    if (references.isEmpty())
        return r;
    if (!continuer(1, 100)) {
        r.arretee = true;
        return r;
    }

    const QStringList extensions = ExtensionsAnalyse(mode);
    // Hidden and system files are listed too; subfolders are not entered.
    const QStringList fichiers = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    int c = 0;
    for (const QString &brut : fichiers) {
        const QString nom = FilesModule::CoupeAuNul(brut);
        ++c;
        const QString extension = QFileInfo(nom).suffix().toUpper();
        const bool pris = extensions.contains(extension)
                          && !(images && nom.left(5).compare(QLatin1String("MOVET"), Qt::CaseInsensitive) == 0);
        if (pris) {
            // The removal stands first in the condition so that it also happens when lister is
            // false; otherwise manquantes would keep names whose file is present.
            if (!references.remove(nom.trimmed().toLower()) && lister)
                r.nonReferences << nom;
        }
        // A stop here still fills and sorts the lists, so manquantes then also holds the
        // references whose files were not reached yet.
        if (!continuer(2, qBound(0, int(100 * c / qMax(1, int(fichiers.size()))), 100))) {
            r.arretee = true;
            break;
        }
    }
    r.manquantes = references.values();
    std::sort(r.manquantes.begin(), r.manquantes.end(), OrdreNoms);
    std::sort(r.nonReferences.begin(), r.nonReferences.end(), OrdreNoms);
    return r;
}

} // namespace Tools

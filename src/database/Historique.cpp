/*
 * Keeps the list of recently shown titles in step with a small text file beside the active base.
 * LignesHistorique mirrors the lines of the file and Historique holds the shorter list with its
 * markers; both are shared tables whose places count from 1. Reading goes through litFichier and
 * writing through ecritFichier, which replaces the file as a whole. ChargeHistorique comes first
 * for a base, since RetireHistorique works on the tables as they stand and does not read the file
 * again.
 */
#include "Historique.h"

#include "Basic.h"
#include "FichiersBornes.h"
#include "Videotheque.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace Videotheque {
namespace {

const QByteArray FinLigne = QByteArrayLiteral("\r\n");

bool estBlanche(const QString &ligne)
{
    return ligne.trimmed().isEmpty();
}

// The file's lines; nothing when it cannot be opened.
std::optional<QStringList> litFichier(const QString &chemin)
{
    const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, Systeme::TailleMaxCompagnon);
    if (!lue.ok())
        return std::nullopt;
    const QByteArray &contenu = lue.octets;
    QStringList lignes = Basic::LitTexte(contenu).split(QLatin1Char('\n'));
    // A final line end closes the last line rather than opening an empty one.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString &l : lignes)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lignes;
}

// Writes the lines whole or not at all: a failed write keeps the previous file.
bool ecritFichier(const QString &chemin, const QStringList &lignes)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &l : lignes) {
        f.write(l.toUtf8());
        f.write(FinLigne);
    }
    // QSaveFile remembers a failed write, so the results above need no test: commit then returns
    // false and leaves the old file in place.
    return f.commit();
}

void creeSiAbsent(const QString &chemin)
{
    if (!QFile::exists(chemin))
        ecritFichier(chemin, {QStringLiteral(" ")});
}

} // namespace

QString FichierHistorique()
{
    // Dropping three characters keeps the dot, so FichierBase must end with a three-letter
    // extension.
    return RepData + FichierBase.left(FichierBase.size() - 3) + QStringLiteral("hst");
}

bool LitLignesHistorique()
{
    const QString chemin = FichierHistorique();
    if (!QFile::exists(chemin)) {
        creeSiAbsent(chemin);
        return false;
    }
    const auto lignes = litFichier(chemin);
    if (!lignes)
        return false;
    // Emptied only after a successful read, so that a failure leaves the table alone; places
    // beyond the last line end up empty.
    LignesHistorique.fill(QString());
    for (int n = 1; n <= LignesHistoriqueMax && n <= lignes->size(); ++n)
        LignesHistorique[size_t(n)] = lignes->at(n - 1);
    return true;
}

void ChargeHistorique()
{
    if (!LitLignesHistorique())
        return;
    // Entry n mirrors line n: a blank line leaves a gap and the later titles do not move up.
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        Historique[size_t(n)][HistoriqueTitre].clear();
        Historique[size_t(n)][HistoriqueMarque].clear();
        const QString ligne = LignesHistorique[size_t(n)].trimmed();
        if (!ligne.isEmpty())
            Historique[size_t(n)][HistoriqueTitre] = ligne;
    }
}

void EcritFichierHistorique()
{
    LignesHistorique.fill(QString());
    const QString chemin = FichierHistorique();
    // Must come before the read, because LitLignesHistorique returns false when it has to create
    // the file itself, and the title would then not be added.
    creeSiAbsent(chemin);
    if (!LitLignesHistorique())
        return;
    const QString titre = TitreEnCours.trimmed();
    // An empty TitreEnCours matches any blank place, so it too leaves the file unchanged.
    for (int n = 1; n <= LignesHistoriqueMax; ++n)
        if (LignesHistorique[size_t(n)].trimmed() == titre)
            return;
    QStringList lignes{TitreEnCours};
    // Stops at place 19: with the new title in front, that makes 20 lines at most.
    for (int n = 1; n < LignesHistoriqueMax; ++n)
        if (!estBlanche(LignesHistorique[size_t(n)]))
            lignes << LignesHistorique[size_t(n)];
    ecritFichier(chemin, lignes);
}

void RetireHistorique()
{
    // Places start at 1, so 0 can mean "not found" and also keeps the search going.
    int depuis = 0;
    for (int n = 1; n <= HistoriqueEntrees && depuis == 0; ++n)
        if (Historique[size_t(n)][HistoriqueTitre] == TitreEnCours)
            depuis = n;
    if (depuis > 0) {
        // Whole entries move, so each marker stays with its title.
        for (int n = depuis; n < HistoriqueEntrees; ++n)
            Historique[size_t(n)] = Historique[size_t(n) + 1];
        Historique[HistoriqueEntrees][HistoriqueTitre].clear();
        Historique[HistoriqueEntrees][HistoriqueMarque].clear();
    }

    const QString titre = TitreEnCours.trimmed();
    depuis = 0;
    for (int n = 1; n <= LignesHistoriqueMax && depuis == 0; ++n)
        if (LignesHistorique[size_t(n)].trimmed() == titre)
            depuis = n;
    if (depuis > 0) {
        for (int n = depuis; n < LignesHistoriqueMax; ++n)
            LignesHistorique[size_t(n)] = LignesHistorique[size_t(n) + 1];
        LignesHistorique[LignesHistoriqueMax].clear();
    }

    QStringList lignes;
    for (int n = 1; n < LignesHistoriqueMax; ++n)
        if (!estBlanche(LignesHistorique[size_t(n)]))
            lignes << LignesHistorique[size_t(n)];
    ecritFichier(FichierHistorique(), lignes);
}

} // namespace Videotheque

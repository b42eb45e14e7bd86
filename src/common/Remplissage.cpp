/*
 * Helpers that windows share for filling their lists and passing choices on. The two combo loaders
 * empty their box and refill it through one query walker. The printer choice is kept as a name in
 * the settings and checked again at each reading, and the titles of a list box go to the sleeve
 * windows through the shared `TitresChoisis`.
 */
#include "Remplissage.h"

#include "AffichageFicheOutils.h"
#include "Basic.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPrinterInfo>

namespace Videotheque {

using detail::controle;

namespace {

// The non-Null values of one column of a stored query, in the query's order; `tous` is put
// in front when the query has rows.
void remplit(QComboBox &combo, const QString &requete, const QString &colonne, const QStringList &tous,
             const std::function<bool(const QString &)> &garde)
{
    auto rs = detail::base().openRecordset(requete, Dao::RecordsetType::Snapshot);
    if (rs->eof())
        return;
    combo.addItems(tous);
    for (; !rs->eof(); rs->moveNext()) {
        const cv::Value v = rs->value(colonne);
        if (!v.isNull() && garde(v.toString()))
            combo.addItem(v.toString());
    }
}

} // namespace

void ChargeComboCD(Forms::Form &fenetre, qint16 tous)
{
    auto &combo = controle<QComboBox>(fenetre, "combocd");
    combo.clear();
    // Added before the query runs, so the box has this entry even when the query has no rows; the
    // filter below then keeps it from appearing twice.
    combo.addItem(RepertoireBandesAnnonces);
    remplit(combo, QStringLiteral("titre cd"), QStringLiteral("titre_cd"),
            tous != 0 ? QStringList{QStringLiteral(" Tous les CD-Rom")} : QStringList{},
            [](const QString &titre) {
                return Basic::Trim(titre).compare(RepertoireBandesAnnonces, Qt::CaseInsensitive) != 0;
            });
}

void ChargeComboMusique(Forms::Form &fenetre, qint16 tous)
{
    auto &combo = controle<QComboBox>(fenetre, "ComboMus");
    combo.clear();
    remplit(combo, QStringLiteral("audio titre"), QStringLiteral("audio_titre"),
            tous != 0 ? QStringList{QStringLiteral(" Tous les CD-Audio"), QStringLiteral(" Tous les Fichiers Audio")}
                      : QStringList{},
            [](const QString &) { return true; });
}

// Position of the first printer whose name equals `nom`, outer blanks aside but case included; -1
// when there is none.
int TrouveImprimante(const QStringList &imprimantes, const QString &nom)
{
    const QString cherche = Basic::Trim(nom);
    for (int i = 0; i < imprimantes.size(); ++i) {
        if (Basic::Trim(imprimantes[i]) == cherche)
            return i;
    }
    return -1;
}

void ChoisitImprimante(const QString &nom)
{
    const QStringList imprimantes = QPrinterInfo::availablePrinterNames();
    const int i = TrouveImprimante(imprimantes, nom);
    // An unknown name leaves the earlier setting as it was. The system's own spelling is stored,
    // not `nom`, because ImprimanteCourante looks it up without trimming.
    if (i >= 0)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageImprimante, imprimantes[i]);
    QCoreApplication::processEvents();
}

QString ImprimanteCourante()
{
    const QString choisie = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageImprimante);
    // A chosen printer that is no longer installed gives way to the system default, but its
    // setting is not erased, so it counts again once the printer is back.
    if (!choisie.isEmpty() && QPrinterInfo::availablePrinterNames().contains(choisie))
        return choisie;
    return QPrinterInfo::defaultPrinterName();
}

void CopieListeTitres(Forms::Form &fenetre)
{
    auto &liste = controle<QListWidget>(fenetre, "List1");
    // An empty list leaves the titles already in `TitresChoisis` untouched.
    if (liste.count() == 0)
        return;
    for (int n = 1; n <= 4; ++n)
        TitresChoisis[std::size_t(n)].clear();
    // Rows count from 0 and slots from 1, so row 0 goes to slot 1; rows past the twelfth are left
    // out.
    for (int n = 1; n <= liste.count() && n <= TitresChoisisMax; ++n)
        TitresChoisis[std::size_t(n)] = liste.item(n - 1)->text();
}

} // namespace Videotheque

namespace Editions {

namespace {

// The pointer is a state of the screen, not a count: the hourglass is pushed once however
// often it is asked for, and one call takes it away.
bool sablierPose = false;

} // namespace

void Sablier(qint16 mode)
{
    if (mode == SablierActif && !sablierPose) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sablierPose = true;
    } else if (mode == SablierInactif && sablierPose) {
        QApplication::restoreOverrideCursor();
        sablierPose = false;
    }
    // Runs whatever the mode, and delivers pending events, so other handlers may run before this
    // call returns.
    QCoreApplication::processEvents();
}

} // namespace Editions

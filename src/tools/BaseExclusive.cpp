/*
 * Turns a base's display name into its file and opens that file exclusively into the shared
 * globals of the maintenance windows. OuvreBaseExclusive closes the previous base first, records
 * the new choice, then tries to open it until it succeeds, meets another kind of error or the user
 * gives up. LitFichierVerrou works from CheminBaseOutils, so that path has to be set before it is
 * called.
 */
#include "BaseExclusive.h"

#include "Dialogues.h"
#include "Engine.h"
#include "Outils.h"
#include "Systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

namespace Tools {

using namespace Videotheque;

QString FichierDuNom(const QString &nom)
{
    // The two reference names are tested first, so they never depend on the table of bases.
    if (nom == QLatin1String("Brume"))
        return QStringLiteral("BDD_Brume.mdb");
    if (nom == QLatin1String("Tessel"))
        return QStringLiteral("BDD_Tessel.mdb");
    if (const LigneBase *ligne = LigneDuNom(nom))
        return ligne->fichier;
    return {};
}

void LitFichierVerrou()
{
    UtilisateursBaseOutils.clear();
    // Only the three letters of the extension are replaced: "films.mdb" gives "films.ldb". Without
    // a readable lock file the user name stays empty.
    QFile f(CheminBaseOutils.left(CheminBaseOutils.size() - 3) + QStringLiteral("ldb"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A Jet lock entry starts with the computer name in 32 bytes, filled up with zero bytes; the
    // text is cut at the first of them.
    const QByteArray octets = f.read(32);
    const int fin = int(octets.indexOf('\0'));
    UtilisateursBaseOutils = QString::fromLocal8Bit(fin < 0 ? octets : octets.left(fin)).left(31).trimmed();
}

QString RepertoireDocuments()
{
    QString d = Systeme::DossierDocuments();
    // The last character is never removed, so a root such as "/" stays whole.
    while (d.size() > 1 && (d.endsWith(QLatin1Char('/')) || d.endsWith(QLatin1Char('\\'))))
        d.chop(1);
    return d;
}

bool OuvreBaseExclusive(const QString &nom, QWidget *fenetre, bool garderFilms)
{
    const QString fichier = FichierDuNom(nom);
    // The recordset goes before the database it was opened from. Both go even when the name turns
    // out to be unknown, so a refusal leaves no earlier base open.
    RsFilmsOutils.reset();
    BaseOutils.reset();
    if (fichier.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("La base de données '") + nom + QStringLiteral("' est inconnue."),
                          Dialogues::vbExclamation, QStringLiteral("Rarozo Cinaria"), fenetre);
        return false;
    }
    // These globals keep the new choice even if the opening fails afterwards.
    FichierBaseChoisieOutils = fichier;
    NomBaseOutils = nom;
    FichierBaseOutils = fichier;
    CheminBaseOutils = RepDataOutils + fichier;
    for (;;) {
        try {
            BaseOutils = OuvreBaseOutils(CheminBaseOutils, Dao::OpenMode::Exclusive);
            break;
        } catch (const cv::Error &e) {
            LitFichierVerrou();
            // Only these two errors lead to the retry question; any other one is shown and ends
            // the attempt.
            if (e.number() != 3356 && e.number() != 3045) {
                Dialogues::MsgBox(QStringLiteral("La base de données '") + nom + QStringLiteral("' ne peut pas être ouverte :\n")
                                      + e.description(),
                                  Dialogues::vbCritical, QStringLiteral("Rarozo Cinaria"), fenetre);
                return false;
            }
            const int reponse = Dialogues::MsgBox(
                QStringLiteral("La base de données '") + nom
                    + QStringLiteral("' est en cours d'utilisation par un autre programme !!! Fermez ce programme et cliquez "
                                     "sur ok pour continuer ou sur annuler pour quitter"),
                Dialogues::vbOKCancel + Dialogues::vbCritical,
                QStringLiteral("Erreur - Base de données déjà ouverte sur : ") + UtilisateursBaseOutils, fenetre);
            if (reponse != Dialogues::vbOK) {
                // exit only asks the event loop to end and then returns, so the caller still
                // receives false and must stop its own work.
                QCoreApplication::exit(0);
                return false;
            }
        }
    }
    // Read again, since a failed try may have left another user's name.
    LitFichierVerrou();
    try {
        RsFilmsOutils = BaseOutils->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        RsFilmsOutils->setIndex(QStringLiteral("titre"));
        const QString nombre = QString::number(RsFilmsOutils->recordCount());
        if (fenetre) {
            if (auto *compte = fenetre->findChild<QLabel *>(QStringLiteral("Label2")))
                compte->setText(nombre);
            if (!garderFilms) {
                if (auto *fin = fenetre->findChild<QLabel *>(QStringLiteral("Label9")))
                    fin->setText(nombre);
                if (auto *texte = fenetre->findChild<QLabel *>(QStringLiteral("Label10")))
                    texte->clear();
            }
        }
    } catch (const cv::Error &e) {
        // False promises that no base is open, so the base just opened is closed again.
        RsFilmsOutils.reset();
        BaseOutils.reset();
        Dialogues::MsgBox(QStringLiteral("La base de données '") + nom + QStringLiteral("' ne peut pas être lue :\n")
                              + e.description(),
                          Dialogues::vbCritical, QStringLiteral("Rarozo Cinaria"), fenetre);
        return false;
    }
    // BaseOutils stays open; only the film recordset is given up.
    if (!garderFilms)
        RsFilmsOutils.reset();
    RepLibOutils = RepRacineOutils + QStringLiteral("lib/");
    return true;
}

} // namespace Tools

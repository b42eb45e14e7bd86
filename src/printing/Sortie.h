#pragma once

#include "Etat.h"

#include <QString>

#include <memory>

class QWidget;

namespace Dao {
class Database;
}
namespace Impression {
class Printer;
}

// The report output of every list, statistics and loan printout: a template of the Lib folder
// drawn over the scratch tables into a preview window or onto the program's printer, and the
// printer choice of the printout windows.
namespace Videotheque::impression {

// The report templates, by the names the printouts know them by.
inline const QString ModeleNumeros = QStringLiteral("lstnum");
inline const QString ModeleNumerosDates = QStringLiteral("lstnumdt");
inline const QString ModeleFiches = QStringLiteral("lstfiche");
inline const QString ModeleFichesResume = QStringLiteral("lstfichehor");
inline const QString ModeleActeurs = QStringLiteral("lstact");
inline const QString ModeleDivx = QStringLiteral("lstdivx");
inline const QString ModeleCD = QStringLiteral("lstCD");
inline const QString ModeleStat = QStringLiteral("lststat");
inline const QString ModeleStatGen = QStringLiteral("lststatgen");
inline const QString ModelePret = QStringLiteral("lstpret");

// "<Lib>/reports/<nom>.json".
QString CheminModele(const QString &nom);

// Draws the template `nom` over the scratch tables (those of the active base, or the private
// ones while it is read-only): in a preview window when `apercu`, else on the program's
// printer, or into a PDF file of the documents folder when no printer is installed (the user
// is told where). A template that cannot be read or a printer that fails is told, and the
// answer is false; a preview shown, or a print done, is true.
bool ImprimeEtat(const QString &nom, bool apercu, QWidget *parent = nullptr);

// The same over data of the caller's (a report that reads no scratch table).
bool ImprimeDonnees(const QString &nom, const Impression::Donnees &donnees, bool apercu, QWidget *parent = nullptr);

// The same onto a printer set up by the caller (a chosen PDF file ...); nothing is told, the
// reason of a failure is in `erreur`. Without `donnees`, the scratch tables are read.
bool DessineEtat(const QString &nom, Impression::Printer &p, bool apercu, QWidget *parent, QString *erreur,
                 const Impression::Donnees *donnees = nullptr);

class Brouillon;

// The preview of a list opened while its rows are still being written, so that its first
// pages are on screen at once: the rows written so far read from the scratch table (on the
// writing connection: the transaction is not over), laid out, and the pages they settle shown;
// read again each time the rows have grown eightfold; the whole document once the list is
// written, then printable. The window answers while the rows are written; closing it ends
// the list (`Abandon`).
class ApercuEnCours
{
public:
    struct Abandon
    {
    };
    // Null when the rows so far fill no page yet, or the template cannot be read; `b` outlives
    // the list's writing.
    static std::unique_ptr<ApercuEnCours> ouvre(Brouillon &b, QWidget *parent);
    // The preview of the filled scratch tables of `brouillon` (which outlives it) for template
    // `nom`, on its first rows; complete() lays out the rest. Null when they are few enough to
    // be laid out at once.
    static std::unique_ptr<ApercuEnCours> premieres(const QString &nom, Dao::Database &brouillon, QWidget *parent);
    ~ApercuEnCours();
    ApercuEnCours(const ApercuEnCours &) = delete;
    ApercuEnCours &operator=(const ApercuEnCours &) = delete;

    const QString &modele() const;
    // Told the rows written so far: the window answers (every few hundredths of a second),
    // the pages grow. Throws Abandon once the window is closed.
    void suit(long lignes);
    // The list written (the scratch tables committed): the whole document shown.
    void complete();
    // Until the window is closed; false when a print from it failed (told).
    bool attend();

private:
    struct Etat;
    explicit ApercuEnCours(std::unique_ptr<Etat> etat);
    static std::unique_ptr<ApercuEnCours> ouvreSur(Dao::Database &base, const QString &nom, long limite, const QString &texte,
                                                   QWidget *parent);
    std::unique_ptr<Etat> m_etat;
};

// What the printer label of a printout window shows: the program's printer, or that the
// printouts go to PDF files.
QString NomImprimanteAffiche();

// The button "Imprimantes": the printer dialog; the printer chosen becomes the program's
// printer (the system's default printer is left alone). Returns the label's new text.
QString ChoixImprimante(QWidget *parent = nullptr);

} // namespace Videotheque::impression

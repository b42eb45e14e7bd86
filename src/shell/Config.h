#pragma once

#include "Form.h"

#include <QString>

class QLabel;

namespace Dao {
class Database;
}

// The settings dialog: the media and backup folders, the collections and their folder, the
// automatic backups, the LED colour, the posters of the start menu, sounds, full screen,
// wallpaper and gradient, window positions, the record font, the user and the trailer player,
// on one page. The launcher shows it modally; "Valider" applies and saves, "Annuler" keeps the
// registry as it was.
class Config : public Forms::Form
{
    Q_OBJECT
public:
    Config();

    // Form variables, kept while the object lives (the dialog is unloaded, not destroyed).
    QString RepDataInitial;
    QString FichierBaseInitial;
    QString NomBaseInitial;
    bool DossierBasesChange = false;
    bool PositionsAReinitialiser = false;
    QString ModeAffichettes;    // "0", "1" or "2": the chosen Option2
    QString PeriodeAffichettes; // seconds, as text
    int ModeAffichettesInitial = 0;
    QString AffichetteInitiale;
    // The wallpaper notice is given once per run, however often the dialog opens.
    static inline bool AvisFondEcranDonne = false;

    // Recolours the sample LED display: 0 red, 1 green, 2 blue; any other code black.
    void LedColor(qint16 couleur);
    // The dialog's controls into the settings variables and the registry, then unload.
    void AppliqueReglages();
    // Activates the selected base, then applies and saves as "Valider" does.
    void ouvreBDD();
    // Shows a list item in the "Base sélectionnée" labels and enables the two buttons.
    void AffBDD(const QString &element);
    // Trims the path and gives it one final "/".
    static QString AddSlash(QString &chemin);

    // The update of the trailer paths when the CD-ROM letter changed: every `rep_ima` that
    // begins with `ancien` (two characters, without regard to case) starts with `nouveau` in
    // upper case instead. The number of films changed.
    static long MajLecteurBandesAnnonces(Dao::Database &base, const QString &ancien, const QString &nouveau);

    // Names of a new base: A to Z and the digits; these three are taken by the program.
    static bool NomReserve(const QString &nom);
    // "FILMS2" -> "Films2": first letter of each word upper case, the others lower case.
    static QString NomPropre(const QString &nom);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyPress(int &keyAscii) override;
    void Form_Deactivate() override;

private:
    void ButtonEx1_Click(int index);
    void Command3_Click(int index);
    void Command4_Click(int index);
    void Option1_Click(int index);
    void Option1_Relache();
    void Option2_Click(int index);
    void SSRibbon1_Click();
    void Command1_Click();
    void Check9_Click();
    void Command2_Click();
    void Command8_Click();
    void chameleonButton5_Click();
    void ActiveBoutons(bool actifs);
    void MajDegradeTest();

    // Collections.
    void RemplitListeBases();
    void ListDBCNRAv_Click();
    void ListDBCNRAv_DblClick();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void ChangeDossierBases(const QString &dossier);

    QLabel *label(const char *nom) const;
};

namespace Videotheque {
// Registers the option windows of the shell with the window openers: "Config" (one dialog
// kept for the run, so that its variables survive), "frmAbout", "frmTip", "frmRichTxt" and the
// tribute slideshows "DiaporamaHommage". The start-up calls it before the start menu shows.
void EnregistreFenetresOptions();
} // namespace Videotheque
